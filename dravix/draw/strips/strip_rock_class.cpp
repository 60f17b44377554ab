// The rock-class column.
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kTextHeightLine = 16;

// The class text as one or two lines: split at the first "～", else at the
// first "N" (neither kept).
void SplitClass(const std::string& text, std::string& upper, std::string& lower) {
  for (const char* mark : {"～", "N"}) {
    const std::size_t at = plat::FindText(text, mark);
    if (at == std::string::npos) continue;
    upper = text.substr(0, at);
    lower = text.substr(at + std::string(mark).size());
    return;
  }
  upper = text;
  lower.clear();
}

}  // namespace

EntityHandle DrawRockClassColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                 const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                                 double x1, double x2) {
  const TextTable& s = t.S;
  const double size = Settings().reals[kTextHeightLine];
  const double height = sheet.ScaleToSheetY(size);
  const double mid = (x1 + x2) / 2;
  double top = 0;
  for (int row = 1; row <= s.RowLimit() && StartsNumeric(s(row, kClassDepthColumn)); ++row) {
    const double depth = plat::ParseNumber(s(row, kClassDepthColumn));
    const double y = sheet.LevelToSheetY((top + depth) / 2);
    std::string upper, lower;
    SplitClass(s(row, kClassRockGradeColumn), upper, lower);
    if (lower.empty()) {
      if (!upper.empty())
        handle = PutText(out, textLayer, handle, mid, y, height, upper, 0.8, kAlignCentre, kAlignMiddle);
    } else {
      // Two lines around the middle, the first above.
      const double gap = sheet.ScaleToSheetY(0.6 * size);
      handle = PutText(out, textLayer, handle, mid, y + gap, height, upper, 0.8, kAlignCentre, kAlignMiddle);
      handle = PutText(out, textLayer, handle, mid, y - gap, height, lower, 0.8, kAlignCentre, kAlignMiddle);
    }
    const double bottom = sheet.LevelToSheetY(depth);
    handle = PutLine(out, lineLayer, handle, x1, bottom, x2, bottom);
    top = depth;
  }
  return handle;
}

}  // namespace dravix
