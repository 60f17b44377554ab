// The fault and crush zones over the log column.
#include <cmath>

#include "common/number_text.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/log_cells.h"
#include "dravix/log_tables.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kZoneRows = 20;
constexpr double kInset = 1.0;  // sheet millimetres inside each edge

// The kind of a zone by its text: breccia 1, sand 2, clay 3, sheared 4,
// mylonite 5, cataclasite 6, any other 0.
int ZoneKind(const std::string& text) {
  const char* marks[] = {"角", "砂", "粘", "シ", "マ", "カ"};
  for (int k = 0; k < 6; ++k)
    if (HoldsText(text, marks[k])) return k + 1;
  return 0;
}

}  // namespace

// Every zone is closed by lines at its two depths; inside them each kind
// has its own figure: 1 diagonal hatching, 2 a dashed middle line,
// 3 horizontal lines at the quarters, 4 a cross, 5 a vertical middle line,
// 6 a dashed vertical middle line; kind 0 the two lines only.
EntityHandle DrawFaultZoneMarks(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                                const std::string& layer, EntityHandle handle, double x1, double x2) {
  const TextTable& v = tables.V;
  const double a = x1 + sheet.ScaleToSheetX(kInset);
  const double b = x2 - sheet.ScaleToSheetX(kInset);
  if (!(a < b)) return handle;  // a column narrower than its insets
  const double dash = sheet.ScaleToSheetX(1.0);
  for (int row = 1; row <= kZoneRows && StartsNumeric(v(row, kFaultTopColumn)); ++row) {
    // A zone whose top is no number is not drawn (the open named it); a
    // bottom that is none or no number makes it a line at its top.
    double top = 0, bottom = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(v(row, kFaultTopColumn), &top))) continue;
    if (!borlex::HasNumber(borlex::ReadNumberText(v(row, kFaultBottomColumn), &bottom))) bottom = top;
    const double y1 = std::fmin(sheet.LevelToSheetY(top), sheet.LevelToSheetY(bottom));
    const double y2 = std::fmax(sheet.LevelToSheetY(top), sheet.LevelToSheetY(bottom));
    const double mx = (a + b) / 2;
    const double my = (y1 + y2) / 2;
    handle = PutLine(out, layer, handle, a, y2, b, y2);
    handle = PutLine(out, layer, handle, a, y1, b, y1);
    switch (ZoneKind(v(row, kFaultNatureColumn))) {
      case 1:
        handle = WriteDxfDiagonalHatch(out, layer, handle, a, y1, b, y2);
        break;
      case 2:
        handle = WriteDxfDashedLineH(out, layer, handle, a, my, b, my, dash, dash);
        break;
      case 3:
        for (double t : {0.25, 0.5, 0.75}) {
          const double y = y1 + t * (y2 - y1);
          handle = PutLine(out, layer, handle, a, y, b, y);
        }
        break;
      case 4:
        handle = PutLine(out, layer, handle, a, y2, b, y1);
        handle = PutLine(out, layer, handle, a, y1, b, y2);
        break;
      case 5:
        handle = PutLine(out, layer, handle, mx, y1, mx, y2);
        break;
      case 6:
        handle = WriteDxfDashedLineV(out, layer, handle, mx, y1, mx, y2, dash, dash);
        break;
      default:
        break;
    }
  }
  return handle;
}

}  // namespace dravix
