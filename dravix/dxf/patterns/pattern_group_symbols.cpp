// The group symbols of codes 10000..10004: fixed line figures over the box
// of a whole layer group, with no size test and no fill fraction.
#include "dravix/dxf/patterns/pattern_codes.h"

namespace dravix {

EntityHandle DrawGroupSymbolFigure(int code, plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double y1, double x2, double y2) {
  const double w = x2 - x1;
  PatternPen pen(out, layer, handle, PenRegion::Spanned(x1, y1, x2, y2));
  // Two parallel slants, 0.2 w apart (10003, and the first two lines of 10001
  // and 10002).
  const auto slants = [&] {
    pen.Line(x1, y1, x2 - 0.2 * w, y2);
    pen.Line(x1 + 0.2 * w, y1, x2, y2);
  };
  switch (code) {
    case 10000:
      pen.Line(x1, y1, x2, y2);
      pen.Line(x1, y2, x2, y1);
      break;
    case 10001:
      slants();
      pen.Line(x1, y2, x2, y1);
      break;
    case 10002:
      slants();
      pen.Line(x1, y2, x2 - 0.2 * w, y1);
      pen.Line(x1 + 0.2 * w, y2, x2, y1);
      break;
    case 10003:
      slants();
      break;
    case 10004:
      pen.Line(x1, y1, x2, y2);
      break;
    default:
      break;
  }
  return pen.Handle();
}

}  // namespace dravix
