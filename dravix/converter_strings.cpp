/*
 * Text helpers for double-byte texts and two number helpers. MidByColumns and SplitByColumns step
 * over double-byte characters using the platform's lead-byte and character-length checks.
 * GetDelimitedField walks a text field by field.
 */
#include "dravix/converter_strings.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/strings.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

int Sign(int value) { return value > 0 ? 1 : (value < 0 ? -1 : 0); }

int FloorStepDifference(double value, int step) {
  return borlex::FloorToStep(value, step) - borlex::FloorToStep(value, 10 * step);
}

int MidByColumns(std::string& out, const std::string& text, int start, int width) {
  out.clear();
  const std::string_view s = std::string_view(text).substr(0, kMidColumnsLimit);
  const int size = static_cast<int>(s.size());
  width = std::min(width, kMidColumnsLimit);
  if (width <= 0 || start > size) return 1;
  enum class Byte { Single, Lead, Trail };
  // Each byte is marked single, lead or trail before slicing, so a column can tell whether it
  // splits a character. A lead byte that is the last byte gets no trail.
  std::vector<Byte> kind(s.size(), Byte::Single);
  for (std::size_t p = 0; p < s.size(); ++p) {
    if (plat::IsLeadByte(static_cast<unsigned char>(s[p]))) {
      kind[p] = Byte::Lead;
      if (p + 1 < s.size()) kind[++p] = Byte::Trail;
    }
  }
  const int first = std::max(start, 1);
  // Example: start 0 and width 3 on a 5-byte text give columns 1..2, because the range is clipped
  // at column 1.
  const int last = std::min(start + width - 1, size);
  for (int col = first; col <= last; ++col) {
    const std::size_t p = static_cast<std::size_t>(col - 1);
    const bool cutTrail = kind[p] == Byte::Trail && col == first;
    // A lead byte is cut when the range ends on it or no trail follows it. Each cut half becomes
    // one blank, so the width is kept.
    const bool cutLead = kind[p] == Byte::Lead && (col == last || p + 1 >= s.size() || kind[p + 1] != Byte::Trail);
    out += (cutTrail || cutLead) ? ' ' : s[p];
  }
  return 0;
}

std::string SplitByColumns(const std::string& text, int first, int count) {
  std::string out;
  int number = 1;
  const int end = first + count;  // one past the last character wanted
  // number counts characters while p steps by each character's byte length. The loop stops at the
  // text's end or after character first + count - 1.
  for (std::size_t p = 0; p < text.size() && number < end; ++number) {
    const std::size_t n = plat::CharLength(text, p);
    if (number >= first) out.append(text, p, n);
    p += n;
  }
  return out;
}

int GetDelimitedField(std::string& out, const std::string& text, int n, const std::string& delimiter) {
  out.clear();
  if (text.empty()) return -1;
  std::string whole = text;
  if (whole.size() > kDelimitedTextLimit) {
    ui::MessageBoxText("too many text");
    whole = plat::CutAtCharBoundary(whole, kDelimitedTextLimit);
  }
  // The length check runs before n and delimiter are checked, so an invalid n still shows the
  // message.
  if (n < 1 || delimiter.empty()) return 0;
  std::size_t from = 0;
  for (int field = 1;; ++field) {
    const std::size_t found = plat::FindText(whole, delimiter, from);
    const std::size_t end = found == std::string::npos ? whole.size() : found;
    if (field == n) {
      out = whole.substr(from, end - from);
      return 1;
    }
    if (found == std::string::npos) return 0;
    from = end + delimiter.size();
  }
}

}  // namespace dravix
