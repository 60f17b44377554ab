// How deep the observation notes reach when laid out in their column, before
// the drawing depth is fixed.
#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kMaxLineBytes = 250;
constexpr int kMaxNoteLines = 199;

// The lines of a note in lines of lineBytes bytes: a leading CR LF is an
// empty line; a part up to the next CR or LF (or the whole rest when that
// part is empty) of 1..lineBytes bytes is a line, its CR LF going with it; a
// longer part gives its first lineBytes bytes, one more when the last
// character would be cut. At most 199 lines.
int CountNoteLines(std::string_view text, std::size_t lineBytes) {
  int lines = 0;
  while (!text.empty() && lines < kMaxNoteLines) {
    ++lines;
    if (text.starts_with("\r\n")) {
      text.remove_prefix(2);
      continue;
    }
    std::size_t part = text.find_first_of("\r\n");
    if (part == 0 || part == std::string_view::npos) part = text.size();
    if (part <= lineBytes) {
      text.remove_prefix(part);
      if (text.starts_with("\r\n")) text.remove_prefix(2);
      continue;
    }
    std::size_t take = 0;
    while (take < lineBytes) take += plat::CharLength(text, take);
    text.remove_prefix(take);
  }
  return lines;
}

}  // namespace

double FindNoteTextEndDepth(const LogTables& tables, double height, double width) {
  const double bytes = width + 0.5;
  // A column narrower than one byte lays no note out: the notes are not
  // drawn, so they need no depth.
  if (!(bytes >= 1.0)) return 0.0;
  const std::size_t lineBytes = bytes >= kMaxLineBytes ? kMaxLineBytes : static_cast<std::size_t>(bytes);
  const borlex::TextTable& k = tables.K;
  double e = 0.0;
  double result = 0.0;
  for (int r = 1; r <= borlex::kObservationRows && StartsNumeric(k(r, kNoteTopColumn)); ++r) {
    const double t = borlex::ReadCellNumber(k(r, kNoteTopColumn));
    const double b = borlex::ReadCellNumber(k(r, kNoteBottomColumn));
    const double s = t > e + kNoteGap ? t : e + kNoteGap;
    const std::string text = RemoveTrailingBlanks(k(r, kNoteTextColumn));
    const double block = text.empty() ? (height + 0.1) * 0.1
                                      : (CountNoteLines(text, lineBytes) + 1) * height * 0.1;
    e = b - s < block ? s + block : b;
    result = e;
  }
  return result;
}

}  // namespace dravix
