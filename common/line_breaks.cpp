#include "common/line_breaks.h"

#include <vector>

#include "common/element_reader.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// The length of the line break at pos (CR LF 2, LF or CR 1), 0 when none.
std::size_t BreakAt(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  if (s[pos] == '\r') return pos + 1 < s.size() && s[pos + 1] == '\n' ? 2 : 1;
  return s[pos] == '\n' ? 1 : 0;
}

// Appends a line break after a run of backslashes already written: the run
// doubled, then "\n".
void AppendBreak(std::string& out, std::size_t run) {
  out.append(run, '\\');
  out += "\\n";
}

}  // namespace

namespace {

// The stored form of text: each line break (CR LF, LF or CR) becomes "\n"
// after the run of backslashes before it, doubled. A typed text also doubles
// a run of backslashes before an "n"; a value already stored keeps its "\n".
std::string ToStoredForm(std::string_view text, bool typed) {
  std::string out;
  out.reserve(text.size() + 8);
  std::size_t run = 0;  // backslashes just written, each a character of its own
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t br = BreakAt(text, i)) {
      AppendBreak(out, run);
      run = 0;
      i += br;
      continue;
    }
    const std::size_t len = plat::CharLength(text, i);
    if (typed && len == 1 && text[i] == 'n' && run > 0) out.append(run, '\\');  // the run before "n" doubled
    run = len == 1 && text[i] == '\\' ? run + 1 : 0;
    out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace

std::string TextToStoredNote(std::string_view text) { return ToStoredForm(text, true); }

std::string StoredNoteToText(std::string_view stored) {
  std::string out;
  out.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size();) {
    const std::size_t len = plat::CharLength(stored, i);
    if (len != 1 || stored[i] != '\\') {
      out.append(stored.substr(i, len));
      i += len;
      continue;
    }
    std::size_t end = i;
    while (end < stored.size() && stored[end] == '\\') ++end;
    const std::size_t run = end - i;
    if (end < stored.size() && stored[end] == 'n') {
      // An even run is that many backslashes halved and an "n"; an odd one
      // ends with a line break.
      out.append(run / 2, '\\');
      out += run % 2 == 1 ? "\r\n" : "n";
      i = end + 1;
    } else {
      out.append(run, '\\');
      i = end;
    }
  }
  return out;
}

std::string LineBreaksToStoredNote(std::string_view value) { return ToStoredForm(value, false); }

namespace {

bool BlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::string FreeTextLines(std::string_view raw) {
  const std::string text = DecodeXmlValue(raw);
  std::vector<std::string_view> lines;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find_first_of("\r\n", start);
    lines.push_back(std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  std::size_t first = 0, last = lines.size();
  if (BlankLine(lines.front())) ++first;
  if (last > first && BlankLine(lines.back())) --last;
  std::string out;
  for (std::size_t i = first; i < last; ++i) out += plat::XmlEscape(CleanEnteringText(lines[i], false)) + "\r\n";
  return out;
}

std::string CutStoredNote(const std::string& stored, std::size_t limit) {
  if (stored.size() <= limit) return stored;
  std::string cut = plat::CutAtCharBoundary(stored, limit);
  // A run of backslashes cut before its "n" (or inside it) would read
  // otherwise: the whole run goes.
  std::size_t start = cut.size();
  while (start > 0 && cut[start - 1] == '\\' && plat::IsCharBoundary(cut, start - 1)) --start;
  if (start < cut.size()) {
    std::size_t end = cut.size();
    while (end < stored.size() && stored[end] == '\\') ++end;
    if (end < stored.size() && stored[end] == 'n') cut.resize(start);
  }
  return cut;
}

std::string JudgeTableCellText(std::string_view value, CellBreaks breaks) {
  std::string text(value);
  if (breaks == CellBreaks::Stored) text = StrReplaceAll(StrReplaceAll(text, "\r\n", "\\n"), "\n", "\\n");
  return StrReplaceAll(text, ",", "、");
}

}  // namespace borlex
