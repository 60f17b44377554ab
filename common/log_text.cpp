#include "common/log_text.h"

#include "common/outside_text.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {

// Why a path that is no regular file is not read; "" for a file.
std::string RefusalOf(const std::string& winPath, plat::fs::PathKind kind) {
  const char* what = nullptr;
  switch (kind) {
    case plat::fs::PathKind::Folder: what = "フォルダ"; break;
    case plat::fs::PathKind::Pipe: what = "名前付きパイプ"; break;
    case plat::fs::PathKind::Device: what = "デバイス"; break;
    case plat::fs::PathKind::Other: what = "通常のファイル以外のもの"; break;
    default: return std::string();
  }
  return plat::Format("%s\nは%sです. 通常のファイルではないため開きません.", winPath.c_str(), what);
}

}  // namespace

std::string RefusalOfPath(const std::string& winPath) { return RefusalOf(winPath, plat::fs::KindOfPath(winPath)); }

namespace {

// Whether every line end of text is CR CR LF (a CR LF written once more
// through a text-mode write): such a file ends each line so, and reading
// its CR and CR LF apart would put an empty line after every line.
bool EveryLineEndDoubled(std::string_view text) {
  bool any = false;
  for (std::size_t p = text.find_first_of("\r\n"); p != std::string_view::npos;
       p = text.find_first_of("\r\n", p)) {
    if (text.compare(p, 3, "\r\r\n") != 0) return false;
    any = true;
    p += 3;
  }
  return any;
}

}  // namespace

std::vector<std::string> SplitLogLines(std::string_view text) {
  std::vector<std::string> lines;
  const bool doubled = EveryLineEndDoubled(text);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    // CR LF, LF and a bare CR each end one line: a bare CR before an empty
    // line keeps the empty line.
    if (doubled)
      start = end + 3;
    else
      start = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
  }
  return lines;
}

LogOpen ReadLogText(const std::string& winPath, LogText& out, std::string& refusal) {
  out = LogText();
  refusal.clear();
  const plat::fs::PathKind kind = plat::fs::KindOfPath(winPath);
  if (kind == plat::fs::PathKind::Missing) return LogOpen::Missing;
  refusal = RefusalOf(winPath, kind);
  if (!refusal.empty()) return LogOpen::Refused;
  OutsideText read;
  if (!ReadOutsideFile(winPath, read)) return LogOpen::Missing;
  out.lines = SplitLogLines(read.text);
  out.note = std::move(read.note);
  return LogOpen::Read;
}

}  // namespace borlex
