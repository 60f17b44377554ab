/*
 * Reads the style item table and the log tables into what the styled drawers place. It finds item
 * rows by code and turns their alignment codes into a text anchor inside a column. It builds the
 * column edges by adding the rows' widths. It formats numbers by precision or as depth or level
 * text. It fills the rd and rc label lists, where each geology layer takes the classes of the
 * tests whose middles fall inside it.
 */
#include "dravix/draw/styled/style_items.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "common/number_text.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr double kDegree = 0.01745327777777778;

// printf of one real by a format the caller chose from its own fixed set.
std::string FormatReal(const char* format, double value) {
  // snprintf cuts an over-long result at the buffer's end and still ends it with a terminator.
  char buffer[64];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
  std::snprintf(buffer, sizeof buffer, format, value);
#pragma GCC diagnostic pop
  return buffer;
}

// Appends an entry when the class changed; sets the current entry's depth
// (kept 0.2 inside the layer) and class. A full list keeps its last entry.
void PutLabel(LabelList& list, int& remembered, int cls, double depth, double top, double bottom) {
  // Entries are numbered from 1, so the first class change makes entry 1; once the list is full
  // the count stays put and later classes overwrite the last entry.
  if (cls != remembered) {
    if (list.count < kLabelListCapacity) ++list.count;
    remembered = cls;
  }
  // Reached when no entry exists yet, as when the first class equals the remembered -1.
  if (list.count < 1) return;
  // Example: layer 2.0 to 5.0 with a test at 2.1 stores 2.2; one at 4.95 stores 4.8.
  if (depth < top + 0.2) depth = top + 0.2;
  if (depth > bottom - 0.2) depth = bottom - 0.2;
  list.depths[list.count] = depth;
  list.classes[list.count] = cls;
}

void ResetList(LabelList& list) {
  list.count = 0;
  list.depths.fill(0.0);
  list.classes.fill(0);
  // An empty list shows -1 in its first depth slot until PutLabel writes entry 1.
  list.depths[1] = -1.0;
}

void EndList(LabelList& list) {
  // The end mark follows the last entry; a full list gets no end mark.
  if (list.count < kLabelListCapacity) list.depths[list.count + 1] = kLabelListEnd;
}

}  // namespace

const std::array<const char*, 6> kRdLabelTexts = {"rd1", "rd2", "rd3", "rd4", "rd5", ""};
const std::array<const char*, 6> kRcLabelTexts = {"rc1", "rc2", "rc3", "rc4", "rc5", "rc5"};

int StyleCellInteger(const std::string& text) { return plat::SaturateToInt(borlex::ReadCellNumber(text)); }

int FindStyleItem(const LogTables& tables, int code) {
  const TextTable& style = tables.StyleItemTable;
  // Returns the first row from 1 to kStyleRowsLooked whose code cell is numeric and equals code,
  // or 0 when no row does.
  for (int row = 1; row <= kStyleRowsLooked; ++row)
    if (StartsNumeric(style(row, kStyleCodeColumn)) && StyleCellInteger(style(row, kStyleCodeColumn)) == code)
      return row;
  return 0;
}

int StyleItemAlignCode(const LogTables& tables, int row) {
  if (row < 1 || row > kStyleRowsLooked) return 0;
  return StyleCellInteger(tables.StyleItemTable(row, 20));
}

int AlignKindOfCode(int code) {
  // Kind 0 anchors at the left, 2 at the right and 1 in the middle (see TextAnchorX); an unknown
  // code is centred.
  switch (code) {
    case 1: case 4: case 7: case 21: case 22: case 23: case 88:
      return 0;
    case 3: case 6: case 9:
      return 2;
    default:
      return 1;
  }
}

int StyleItemAlignKind(const LogTables& tables, int row) {
  if (row < 1 || row > kStyleRowsLooked) return 1;
  return AlignKindOfCode(StyleItemAlignCode(tables, row));
}

double TextAnchorX(int kind, double left, double right) {
  // Example: left 10, right 30 gives 10.2 for kind 0, 29.8 for kind 2 and 20 otherwise.
  if (kind == 0) return left + 0.2;
  if (kind == 2) return right - 0.2;
  return (left + right) / 2;
}

int BuildStyleColumnEdges(const LogTables& tables, StyledLogState& s) {
  s.edges.fill(0.0);
  s.edges[0] = kFirstColumnEdge;
  const TextTable& style = tables.StyleItemTable;
  double x = kFirstColumnEdge;
  int n = 0;
  // Each edge is the sum of the widths so far: widths 10 and 20 after kFirstColumnEdge F give
  // edges F+10 and F+30, and the function returns 2. A non-numeric width stops the run, so later
  // rows get no edge.
  for (int row = 1; row <= kStyleRowsLooked && row < kStyleEdges; ++row) {
    if (!StartsNumeric(style(row, kStyleWidthColumn))) break;
    x += borlex::ReadCellNumber(style(row, kStyleWidthColumn));
    s.edges[row] = x;
    n = row;
  }
  return n;
}

std::string FormatByPrecision(const std::string& text, int precision) {
  if (text.empty()) return {};
  static const char* const kFormats[] = {"%g", "%.0f", "%.1f", "%.2f"};
  // A precision outside 0..3 gives empty text, and text without a number is returned trimmed.
  if (precision < 0 || precision > 3) return {};
  double value = 0;
  if (!borlex::HasNumber(borlex::ReadNumberText(text, &value))) return borlex::TrimBlanks(text);
  return FormatReal(kFormats[precision], value);
}

int FormatLevel(std::string& out, double depth, double elevation, double angle, int mode, const char* format) {
  out.clear();
  // Any mode but 1 prints the depth itself; mode 1 prints the level, and gives 0 with empty text
  // when the elevation is -999.9 or below.
  if (mode != 1) {
    out = FormatReal(format, depth);
    return 1;
  }
  if (elevation <= -999.9) return 0;
  double level = angle != 0.0 ? elevation - depth * std::cos(angle * kDegree) : elevation - depth;
  // Example: elevation 10.003 with depth 10 gives 0.003, which is set to 0 so it prints as 0.00
  // and not as a tiny sign-bearing value.
  if (std::fabs(level) < 0.005) level = 0.0;
  out = FormatReal(format, level);
  return 1;
}

int BuildRdRcLabelLists(const LogTables& t, StyledLogState& s, int layerRows, int testRows, double textHeight) {
  const int layers = std::min(layerRows, t.A.RowLimit());
  std::vector<int> flags(layers + 1, 0);
  std::vector<bool> named(layers + 1, false);
  int lastNamed = 0;
  int rows = 0;
  // Layers are read until the first row whose depth is not numeric. Only named layers get a class
  // flag.
  for (int i = 1; i <= layers && StartsNumeric(t.A(i, kGeologyDepthColumn)); ++i) {
    rows = i;
    if (t.A(i, kGeologyNameColumn).empty()) continue;
    named[i] = true;
    lastNamed = i;
    flags[i] = borlex::LayerClassFlag(t.A(i, kGeologyCodeColumn));
  }
  ResetList(s.rd);
  ResetList(s.rc);

  // The tests with a depth and a class (ClassifyTest, the one judgement of
  // every output): depth at the middle of the test.
  struct Test {
    double depth;
    borlex::TestClasses classes;
  };
  std::vector<Test> tests;
  const int testCount = std::min(testRows, CountSptRows(t));
  for (int j = 1; j <= testCount; ++j) {
    const std::string& top = t.C(j, kSptDepthColumn);
    const borlex::TestCount count = borlex::ReadTestCount(t.C(j, kSptBlowsColumn));
    const std::optional<borlex::TestClasses> classes = borlex::ClassifyTest(count, 30);
    if (!StartsNumeric(top) || !classes) continue;
    // A test stands at its top depth plus half its penetration times 0.01.
    tests.push_back({borlex::ReadCellNumber(top) + borlex::TestPenetration(count, 30) * 0.01 * 0.5, *classes});
  }

  // A layer reaches from the previous row's depth, or 0 for the first row, down to its own depth.
  // The break assumes the tests are listed by rising depth.
  for (int i = 1; i <= std::min(lastNamed, rows); ++i) {
    if (!named[i]) continue;
    const double top = i > 1 ? borlex::ReadCellNumber(t.A(i - 1, kGeologyDepthColumn)) : 0.0;
    const double bottom = borlex::ReadCellNumber(t.A(i, kGeologyDepthColumn));
    // Reset for each layer, so each layer starts new entries and its labels stay inside it.
    int rdClass = -1;
    int rcClass = -1;
    for (const Test& test : tests) {
      if (test.depth <= top) continue;
      if (test.depth > bottom) break;
      if (borlex::FlagAsksDensity(flags[i]))
        PutLabel(s.rd, rdClass, test.classes.density, test.depth, top, bottom);
      if (borlex::FlagAsksConsistency(flags[i]))
        PutLabel(s.rc, rcClass, test.classes.consistency, test.depth, top, bottom);
    }
  }
  EndList(s.rd);
  EndList(s.rc);
  return 0;
}

}  // namespace dravix
