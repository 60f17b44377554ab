#include "dravix/draw/geology_column.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/geology_names.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "dravix/converter_strings.h"
#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/dxf/patterns/pattern_codes.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/log_cells.h"
#include "dravix/log_tables.h"
#include "dravix/numeric_cell.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kBoundaryFlag = 0x04;       // the boundary line, or its left part when split
constexpr int kRightBoundaryFlag = 0x10;  // the right part of a split boundary line
constexpr int kNoMorePart = -1;

// The percentage of a split boundary line: a number of 1..99 by the number
// rule, otherwise (none, no number, out of range) 50.
double BoundaryPercentage(const std::string& cell) {
  double p = 0;
  return borlex::HasNumber(borlex::ReadNumberText(cell, &p)) && p >= 1 && p <= 99 ? p : 50;
}

// The percentage of the left part: 100 when column 9 is not numeric, else as
// the boundary's (a text the number rule does not read splits the band evenly).
double BandPercentage(const std::string& cell) {
  if (borlex::IsNumericText(cell) < 1) return 100;
  return BoundaryPercentage(cell);
}

EntityHandle VerticalLine(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                          EntityHandle handle, double x, double bottom, double top) {
  const double sx = sheet.ToSheetX(x);
  out.Write(DxfLine(layer, handle, sx, sheet.LevelToSheetY(bottom), sx, sheet.LevelToSheetY(top)));
  return handle + 1;
}

// The overlays a composite code has no place for, drawn over its band with
// its parts: the quality marks of further admixtures of the name of the pass
// (column 2, or column 3 for the right part), where the pass's code is the
// one that name composes to (a code the file gives of its own is drawn as it is).
std::vector<long> NameOverlays(const LogTables& t, int row, int pass, int code) {
  const std::string& name = t.A(row, pass == 1 ? kGeologyNameColumn : kGeologySecondNameColumn);
  if (name.empty()) return {};
  borlex::ComposedGeologyName g = borlex::ComposeGeologyName(name, "");
  if (g.major != code) return {};
  return std::move(g.extraOverlays);
}

// The marks of one half of a side-by-side code that the code has no place
// for: the tens and units of the code its name composes to, and its further
// overlays, where that code's main pattern is the half's part.
std::vector<long> HalfMarks(const borlex::ComposedGeologyName& g, long part) {
  const long drawn = borlex::GeologyPatternOf(g.major);
  if (drawn < 100 || drawn > 9999 || drawn / 100 * 100 != part) return {};
  std::vector<long> marks;
  for (long mark : {drawn / 10 % 10 * 10, drawn % 10})
    if (mark != 0) marks.push_back(mark);
  marks.insert(marks.end(), g.extraOverlays.begin(), g.extraOverlays.end());
  return marks;
}

// A fill alternation (盛土（シルト混り砂礫）・シルト混り砂礫互層) drawn by its
// side-by-side code: the marks of each half's own name that the code leaves
// out (the fill's silt mark, the gravel's), so each half is drawn as its name
// says, as with each half's own code. The halves are the row's two names of
// an alternation, or the parts of the one name that holds it whole. No marks
// for an alternation without a fill, whose halves are drawn as the code gives.
struct AlternationMarks {
  std::vector<long> left, right;
};
AlternationMarks FillAlternationMarks(const LogTables& t, int row, int code) {
  std::string first = t.A(row, kGeologyNameColumn), second = t.A(row, kGeologySecondNameColumn);
  if (second.empty()) {
    const std::string whole = first;
    if (!borlex::AlternationParts(whole, first, second)) return {};
  } else if (plat::FindText(t.A(row, kGeologyJoinAfterColumn), "互層") == std::string::npos) {
    return {};
  }
  const borlex::ComposedGeologyName a = borlex::ComposeGeologyName(first, "");
  const borlex::ComposedGeologyName b = borlex::ComposeGeologyName(second, "");
  if (!a.fill && !b.fill) return {};
  return {HalfMarks(a, FloorStepDifference(code, 1000) + FloorStepDifference(code, 100)),
          HalfMarks(b, (FloorStepDifference(code, 10) + FloorStepDifference(code, 1)) * 100)};
}

}  // namespace

bool IsLayerSlice(const TextTable& a, int row) {
  return a(row, kGeologyNameColumn).empty() && borlex::ReadCellInteger(a(row, kGeologyCodeColumn)) < 1;
}

namespace {

bool PartDraws(int part) {
  if (part <= 0) return false;
  const PatternDrawer draw = FindGeologySymbolDrawer(part);
  return draw != nullptr && draw != DrawPatternNone;
}

}  // namespace

bool CodeDrawsPattern(int code) {
  if (code < 1) return false;
  switch (GetGeologyCodeCategory(code)) {
    case 3: {
      const int main = FloorStepDifference(code, 1000) + FloorStepDifference(code, 100);
      if (main != 0) return PartDraws(main);
      return PartDraws(FloorStepDifference(code, 10)) || PartDraws(FloorStepDifference(code, 1));
    }
    case 4:
      return PartDraws(code);
    case 6:
      return PartDraws(FloorStepDifference(code, 1000) + FloorStepDifference(code, 100)) &&
             PartDraws((FloorStepDifference(code, 10) + FloorStepDifference(code, 1)) * 100);
    case 0:
      return false;
    default:  // a group symbol
      return true;
  }
}

EntityHandle DrawBandSymbol(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, int code,
                            double x1, double y1, double x2, double y2, double fill) {
  if (code >= 10000 && code <= 10004) return DrawGroupSymbol(out, layer, handle, code, x1, y1, x2, y2);
  return DrawGeologySymbol(out, layer, handle, code, x1, y1, x2, y2, fill);
}

int GetGeologyCodeCategory(int code) {
  if (code < 0) return 0;
  if (code >= 10000 && code <= 10004) return 7 + (code - 10000);
  switch (FloorStepDifference(code, 10000)) {
    case 10000:
      return 4;
    case 90000:
      return 6;
    default:
      return 3;
  }
}

EntityHandle DrawGeologyBand(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                             const std::string& layer, EntityHandle handle, int row, double x1, double x2, double top,
                             double bottom, int groupMode, const GeologySymbolDrawer& symbol) {
  const double w = x2 - x1;
  double share = BandPercentage(t.A(row, kGeologyShareColumn)) * 0.01;
  double rest = 1.0 - share;
  const int code = borlex::ReadCellInteger(t.A(row, kGeologyCodeColumn));
  if (code < 1) return -1;
  const int code2 = borlex::ReadCellInteger(t.A(row, kGeologySecondCodeColumn));
  const int passes = code2 >= 1 ? 2 : 1;
  bool divider = true;
  if (borlex::ReadCellInteger(t.Z[50]) <= 0 &&
      (plat::FindText(t.A(row, kGeologyJoinAfterColumn), "互層") != std::string::npos || code >= 90001))
    divider = false;
  const int category = GetGeologyCodeCategory(code);
  const bool group = category >= 7 && category <= 11;
  EntityHandle h = handle;

  if (group) {
    share = rest = 0.5;
    int first = 0, last = 0, kind = 0;
    FindLayerGroupExtent(t, row, borlex::kGeologyRows, first, last, kind, groupMode);
    if (kind == 1 || kind == 2) {
      const double groupTop = borlex::ReadCellNumber(t.A(first, kGeologyDepthColumn));
      const double groupBottom = borlex::ReadCellNumber(t.A(last, kGeologyDepthColumn));
      double right = x2;
      if (kind == 2) {
        right = x1 + w / 2;
        h = VerticalLine(out, sheet, layer, h, right, groupBottom, groupTop);
      }
      h = symbol(out, layer, h, code, sheet.ToSheetX(x1), sheet.LevelToSheetY(groupBottom), sheet.ToSheetX(right),
                 sheet.LevelToSheetY(groupTop), 0.0);
    }
  }

  double xs = x1 + share * w;
  for (int pass = 1; pass <= passes; ++pass) {
    if (pass == 1 && group) continue;  // the group symbol stands for the first pass
    const int passCode = pass == 1 ? code : code2;
    const double xa = pass == 1 ? x1 - rest * w : x1;
    const double xb = pass == 1 ? xa + w : x2;
    const double fill = pass == 1 ? share : rest;
    if (pass == 1) xs = xb;
    int cat = GetGeologyCodeCategory(passCode);
    const bool composite = cat == 3;
    AlternationMarks marks;
    if (cat == 6 && pass == 1) marks = FillAlternationMarks(t, row, passCode);
    while (cat != kNoMorePart) {
      int part = 0;
      double pa = xa, pb = xb, partFill = fill;
      int next = kNoMorePart;
      switch (cat) {
        case 3:
          part = FloorStepDifference(passCode, 1000) + FloorStepDifference(passCode, 100);
          next = 2;
          break;
        case 2:
          part = FloorStepDifference(passCode, 10);
          next = 1;
          break;
        case 1:
          part = FloorStepDifference(passCode, 1);
          break;
        case 4:
          part = passCode;
          break;
        case 6:
          part = FloorStepDifference(passCode, 1000) + FloorStepDifference(passCode, 100);
          pa = x1 - rest * w;
          pb = xs = pa + w;
          next = 5;
          break;
        case 5:
          part = (FloorStepDifference(passCode, 10) + FloorStepDifference(passCode, 1)) * 100;
          pa = x1;
          pb = x2;
          // The right part fills what the left one leaves (an alternation's
          // 49 per cent leaves 51, a share of 30 leaves 70), not a strip as
          // wide as the left part with a blank between them; without a share
          // both cover the whole band.
          if (rest > 0) partFill = rest;
          break;
        default:  // 0, and a group code as a second code: nothing
          break;
      }
      if (cat == 0 || (cat >= 7 && cat <= 11)) break;
      // A part of 0 draws nothing (no pattern has code 0) but still counts.
      h = symbol(out, layer, h, part, sheet.ToSheetX(pa), sheet.LevelToSheetY(bottom), sheet.ToSheetX(pb),
                 sheet.LevelToSheetY(top), partFill);
      if (x1 + 0.1 < xs && xs < x2 - 0.1 && divider) h = VerticalLine(out, sheet, layer, h, xs, bottom, top);
      if (cat == 6 || cat == 5) {
        // Where both halves cover the whole band a mark both names give is drawn once.
        const std::vector<long>& left = marks.left;
        for (long mark : cat == 6 ? left : marks.right) {
          if (cat == 5 && rest <= 0 && std::find(left.begin(), left.end(), mark) != left.end()) continue;
          h = symbol(out, layer, h, static_cast<int>(mark), sheet.ToSheetX(pa), sheet.LevelToSheetY(bottom),
                     sheet.ToSheetX(pb), sheet.LevelToSheetY(top), partFill);
        }
      }
      cat = next;
    }
    if (composite)
      for (long overlay : NameOverlays(t, row, pass, passCode))
        h = symbol(out, layer, h, static_cast<int>(overlay), sheet.ToSheetX(xa), sheet.LevelToSheetY(bottom),
                   sheet.ToSheetX(xb), sheet.LevelToSheetY(top), fill);
  }
  return h;
}

EntityHandle DrawGeologyColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                               const std::string& layer, EntityHandle handle, double x1, double x2, int groupMode,
                               const GeologySymbolDrawer& symbol) {
  const int rows = CountGeologyRows(t);
  EntityHandle h = handle;
  double top = 0.0;
  for (int row = 1; row <= rows; ++row) {
    const double bottom = borlex::ReadCellNumber(t.A(row, kGeologyDepthColumn));
    const EntityHandle r = DrawGeologyBand(out, t, sheet, layer, h, row, x1, x2, top, bottom, groupMode, symbol);
    if (r >= h) {
      h = r;
      top = bottom;
    } else if (!IsLayerSlice(t.A, row)) {
      top = bottom;
    }
  }
  for (int row = 1; row <= rows; ++row) {
    const double y = sheet.LevelToSheetY(borlex::ReadCellNumber(t.A(row, kGeologyDepthColumn)));
    const int flags = borlex::ReadCellInteger(t.A(row, kGeologyFlagsColumn));
    if (t.A(row, kGeologySecondNameColumn).empty()) {
      if (flags & kBoundaryFlag) {
        out.Write(DxfLine(layer, h++, sheet.ToSheetX(x1), y, sheet.ToSheetX(x2), y));
      }
      continue;
    }
    const double xs = x1 + BoundaryPercentage(t.A(row, kGeologyShareColumn)) * (x2 - x1) * 0.01;
    if (flags & kBoundaryFlag) out.Write(DxfLine(layer, h++, sheet.ToSheetX(x1), y, sheet.ToSheetX(xs), y));
    if (flags & kRightBoundaryFlag) out.Write(DxfLine(layer, h++, sheet.ToSheetX(xs), y, sheet.ToSheetX(x2), y));
  }
  return h;
}

void NameLayersWithoutPattern(const borlex::RecordTables& t, const std::string& boring) {
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  const std::string prefix = boring.empty() ? std::string() : boring + " ";
  std::string top = "0.00";
  for (int i = 1; i <= borlex::kGeologyRows && StartsNumeric(t.A(i, kGeologyDepthColumn)); ++i) {
    // A slice of a colour or class row belongs to the layer below it.
    if (IsLayerSlice(t.A, i)) continue;
    const std::string& bottom = t.A(i, kGeologyDepthColumn);
    const std::string span = " (" + top + "-" + bottom + "m)";
    const std::string& name = t.A(i, kGeologyNameColumn);
    if (!name.empty() && !CodeDrawsPattern(borlex::ReadCellInteger(t.A(i, kGeologyCodeColumn))))
      account.Add(kAccountLayerWithoutPattern, prefix + name + span);
    // The second name has a part of the band only where a share gives the first one less than all.
    const std::string& second = t.A(i, kGeologySecondNameColumn);
    if (!second.empty() && borlex::IsNumericText(t.A(i, kGeologyShareColumn)) >= 1 &&
        !CodeDrawsPattern(borlex::ReadCellInteger(t.A(i, kGeologySecondCodeColumn))))
      account.Add(kAccountLayerWithoutPattern, prefix + second + span);
    top = bottom;
  }
}

}  // namespace dravix
