// The tracer groundwater-flow logging of the styled log: the judgement
// results of BoringTable_R as arrows and marks over their intervals, and the
// measured curves of BoringTable_r on a logarithmic scale.
#include "dravix/draw/styled_columns/styled_tracer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/graph_area.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/draw/text_room.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_cells.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr int kTracerRows = 40;
constexpr std::size_t kJudgementBytes = 8;
constexpr double kSmallestValue = 1e-6;

// Judgement kinds: 1 to 3 an arrow, 4 a divided box, 9 lines at both ends.
constexpr int kBoxed = 4;
constexpr int kBounded = 9;
const char* const kArrows[] = {"", "→", "↑", "↓", ""};

// A value the logarithmic graph plots: by the number rule (a text that is no
// number is none, and is named after the open), above 0.
bool Valid(const std::string& field) { return Real(field) > kSmallestValue; }

}  // namespace

int TracerJudgementKind(const std::string& judgement) {
  static const struct {
    const char* mark;
    int kind;
  } kMarks[] = {{"→", 1}, {"↑", 2}, {"↓", 3}, {"■", 4}, {"上", 2},
                {"下", 3}, {"流", 1}, {"非", 4}, {"そ", 9}};
  const std::string head = judgement.substr(0, std::min(judgement.size(), kJudgementBytes));
  for (const auto& m : kMarks)
    if (HoldsText(head, m.mark)) return m.kind;
  return 0;
}

DRAVIX_STYLED_DRAWER(DrawStyledTracerJudgementColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  const int strips = col.BoxStrips();
  const TextTable& R = tables.R;
  for (int r = 1; r <= kTracerRows && StartsNumeric(R(r, kTracerTopColumn)) && StartsNumeric(R(r, kTracerBottomColumn));
       ++r) {
    const double t = Real(R(r, kTracerTopColumn)), b = Real(R(r, kTracerBottomColumn));
    const int kind = TracerJudgementKind(R(r, kTracerResultColumn));
    if (kind >= 1 && kind <= 3) {
      const double e = std::max(col.Text(t, b, -1, kArrows[kind]), b);
      col.Across(t);
      col.Boundary(b, e);
    } else if (kind == kBoxed) {
      col.handle = WriteDxfDividedBox(out, lineLayer, col.handle, col.column.left, sheet.LevelToSheetY(t),
                                      col.column.right, sheet.LevelToSheetY(b), strips);
    } else if (kind == kBounded) {
      col.Across(t);
      col.Across(b);
    }
  }
  return col.handle;
}

DRAVIX_STYLED_DRAWER(DrawStyledTracerCurveColumn) {
  ColumnPen col(out, tables, sheet, state, rowOrCode, handle, textLayer, lineLayer, height);
  if (!col.Present()) return handle;
  const double lo = Real(tables.Z[kTitleLogGraphLow]), hi = Real(tables.Z[kTitleLogGraphHigh]);
  if (!(lo > kSmallestValue) || !(hi > kSmallestValue)) return handle;
  const double logLo = std::log10(lo), logHi = std::log10(hi);
  auto at = [&](double v) { return Interpolate(std::log10(v), logLo, logHi, col.column.left, col.column.right); };
  const TextTable& rt = tables.r;

  // Runs: row 1 and every row after one marked 1 in column 2 start one.
  std::array<bool, kTracerRows + 1> runStarts{};
  int m = 0;
  for (int i = 1; i <= kTracerRows && StartsNumeric(rt(i, kTracerDepthColumn)); ++i) {
    m = i;
    const bool starts = i == 1 || borlex::ReadCellInteger(rt(i - 1, kTracerStartColumn)) == 1;
    runStarts[static_cast<std::size_t>(i)] = starts;
    if (starts || borlex::ReadCellInteger(rt(i, kTracerStartColumn)) == 1) col.Across(Real(rt(i, kTracerDepthColumn)));
  }
  auto startsRun = [&](int i) { return runStarts[static_cast<std::size_t>(i)]; };

  std::string v;
  for (int j = 1; j <= kTracerCurves; ++j) {
    bool interrupted = true;
    double px = 0.0, py = 0.0;
    for (int i = 1; i <= m; ++i) {
      borlex::GetCsvField(v, rt(i, kTracerValuesColumn), j);
      if (!Valid(v)) {
        interrupted = true;
        continue;
      }
      const double x = at(Real(v)), y = sheet.LevelToSheetY(Real(rt(i, kTracerDepthColumn)));
      if (!startsRun(i) && !interrupted) out.Write(DxfLine(lineLayer, col.handle++, px, py, x, y));
      interrupted = false;
      px = x;
      py = y;
    }
  }

  // Labels at the first point of every run: "B.G.", "0", then the labels of
  // cell 73; a number takes the unit of cell 70. Curves that start close
  // together hang each label below the one it would cover.
  std::string label;
  TextRoom labels;
  for (int j = 1; j <= kTracerCurves; ++j) {
    if (j == 1) label = "B.G.";
    else if (j == 2) label = "0";
    else
      borlex::GetCsvField(label, tables.Z[kTitleTracerValues], j - 2);
    if (label.empty()) break;
    if (StartsNumeric(label)) label += tables.Z[70];
    for (int i = 1; i <= m; ++i) {
      if (!startsRun(i)) continue;
      borlex::GetCsvField(v, rt(i, kTracerValuesColumn), j);
      if (!Valid(v)) continue;
      PlacedText t{at(Real(v)),  sheet.LevelToSheetY(Real(rt(i, kTracerDepthColumn))) - 0.25,
                   0.5 * height, 0.8,
                   kAlignRight,  kAlignTop,
                   label};
      const double pointX = t.x, pointY = t.y + 0.25;  // the run's first point, which the label names
      t.y -= labels.DropToFree(t.Box());
      labels.Take(t.Box());
      if (!t.Box().blank) NoteLabelTarget({col.handle, pointX, pointY, pointX, pointY, false});
      out.Write(t.Entity(textLayer, col.handle++));
    }
  }

  return col.handle;
}

}  // namespace dravix
