/*
 * Carries out the save's judge in three parts. AccountRewriteDiffers finds the first byte where
 * the bytes to write and their rewrite differ, and names that place by element and line.
 * FindingsAtOpenedLines moves each finding onto the line of the file last opened.
 * ConfirmSaveFindings asks whether to stop the save.
 */
#include "borlex/delivery/save_judge.h"

#include <algorithm>
#include <map>
#include <utility>

#include "borlex/delivery/mgmt_file.h"
#include "platform/ui/msgbox.h"

namespace borlex {

const char* const kRewriteDiffersHeading = "開いて保存し直すと変わる所があります.";
const char* const kStopTheSaveQuestion = "保存を中止しますか？\n[いいえ] はこのまま保存します.";

namespace {

// The line of text holding byte at, without its line end.
std::string_view LineAround(std::string_view text, std::size_t at) {
  // Example: for text "a\nbc" with at 3, the newline is found at 1, so the line is "bc".
  std::size_t begin = text.rfind('\n', at == 0 ? 0 : at - 1);
  begin = begin == std::string_view::npos ? 0 : begin + 1;
  // Only at 0 on a leading newline can leave begin past at; the line is then empty.
  if (at < begin) begin = at;
  std::size_t end = text.find_first_of("\r\n", begin);
  if (end == std::string_view::npos) end = text.size();
  return text.substr(begin, end - begin);
}

// The element a written line holds ("<調査名>…" gives 調査名); "" for none.
std::string_view ElementOfLine(std::string_view line) {
  // "</a>" and "<a x=1>" both give a. A line not starting with '<' gives none and is reported
  // under the end-of-file label.
  if (line.size() < 2 || line[0] != '<') return {};
  std::size_t from = line[1] == '/' ? 2 : 1;
  const std::size_t end = line.find_first_of("> ", from);
  if (end == std::string_view::npos) return {};
  return line.substr(from, end - from);
}

}  // namespace

void AccountRewriteDiffers(std::string_view bytes, std::string_view again, OpenAccount& findings) {
  if (bytes == again) return;
  // When bytes is a prefix of again, at equals bytes.size(), so the last line is used.
  const auto diff = std::mismatch(bytes.begin(), bytes.end(), again.begin(), again.end());
  const std::size_t at = static_cast<std::size_t>(diff.first - bytes.begin());
  // The line number is 1 plus the newlines before at.
  const int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
  const std::string_view element = ElementOfLine(LineAround(bytes, std::min(at, bytes.size())));
  findings.Add(kRewriteDiffersHeading, element.empty() ? std::string("(ファイルの終わり)") : ElementNamed(element),
               line);
}

OpenAccount FindingsAtOpenedLines(const OpenAccount& findings, const OpenAccount* opened) {
  OpenAccount out;
  std::map<std::pair<std::string, std::string>, std::size_t> seen;
  for (const AccountEntry& e : findings.Entries()) {
    std::size_t nth = seen[{e.heading, e.item}]++;
    int line = 0;
    if (opened)
      for (const AccountEntry& o : opened->Entries())
        if (o.heading == e.heading && o.item == e.item && nth-- == 0) {
          line = o.line;
          break;
        }
    out.Add(e.heading, e.item, line, e.count);
  }
  return out;
}

// The heading of each entry says what the open would do with it: the
// sentence before the list claims nothing of its own.
std::string SaveFindingsQuestion(const char* kind, const OpenAccount& findings, bool whole) {
  return std::string(kind) + " をこのまま保存して開き直すと、次のようになります.\n" +
         (whole ? findings.WholeMessage() : findings.Message()) +
         "\n" + kStopTheSaveQuestion;
}

bool ConfirmSaveFindings(const char* kind, const OpenAccount& findings, const OpenAccount* opened) {
  // No question is asked when nothing is found. Answering いいえ returns true and lets the save
  // write. The box shows the short list, with the whole list passed as the third argument.
  if (findings.Empty()) return true;
  const OpenAccount shown = FindingsAtOpenedLines(findings, opened);
  return ui::MessageBoxText(SaveFindingsQuestion(kind, shown), ui::MbButtons::YesNo,
                            SaveFindingsQuestion(kind, shown, true)) == ui::IDNO;
}

}  // namespace borlex
