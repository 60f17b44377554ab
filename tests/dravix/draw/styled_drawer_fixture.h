// Tests of the styled log's item drawers on the column-drawer sheet (depth 0
// at y = 100, a metre 10 units): style rows set cell by cell with their
// column edges built as the drawing builds them, a drawer called as the
// driver calls it from handle 1000, and what it wrote read back or described
// one entity a line. The fixtures below differ only in how their tests spell
// the style and which description they compare.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/log_tables.h"
#include "platform/text.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

// The column-drawer sheet (depth 0 at y = 100) with the settings' units and
// the source's scales, as a drawing hands it to its drawers.
inline dravix::SheetTransform ColumnTestSheet() {
  return dravix::SheetTransformOf(dravix::Settings(), dravix::ProgramState().source).WithTopLevel(10.0);
}

class StyledDrawerTest : public ColumnDrawerTest {
 protected:
  static dravix::SheetTransform Sheet() { return ColumnTestSheet(); }

  // Cell of a style row.
  static std::string& Cell(int row, int col) { return dravix::Tables().StyleItemTable(row, col); }
  // Style row: its code, width and alignment code; the edges rebuilt.
  void StyleRow(int row, const std::string& code, const std::string& width, const std::string& align = "") {
    Cell(row, 1) = code;
    Cell(row, 2) = width;
    Cell(row, 20) = align;
    BuildEdges();
  }
  // The column edges from the style rows' widths, and their count, as the
  // drawing builds them.
  void BuildEdges() { state.edgeCount = dravix::BuildStyleColumnEdges(dravix::Tables(), state) + 1; }

  // The bytes drawer wrote on the row from handle 1000; next gets the handle
  // it returned.
  std::string Run(dravix::StyledDrawer drawer, int row, int variant, double height,
                  dravix::EntityHandle* next = nullptr, const dravix::StyledLogValues& values = {},
                  const std::string& textLayer = "T", const std::string& lineLayer = "L") {
    return Drawn(
        [&](plat::fs::FileWriter& out, dravix::EntityHandle h) {
          return drawer(out, dravix::Tables(), Sheet(), state, row, variant, h, textLayer, lineLayer, height, values);
        },
        next);
  }

  // Entities one a line with their layers: "T|text|x|y|alignH|layer",
  // "L|x1|y1|x2|y2|layer", "C|x|y|layer", coordinates "%.2f".
  static std::vector<std::string> Describe(const std::string& bytes) {
    std::vector<std::string> out;
    for (const DrawnEntity& e : ReadDrawnEntities(bytes)) {
      if (e.type == "TEXT")
        out.push_back("T|" + e.text + "|" + F(e.x) + "|" + F(e.y) + "|" + std::to_string(e.alignH) + "|" + e.layer);
      else if (e.type == "LINE")
        out.push_back("L|" + F(e.x) + "|" + F(e.y) + "|" + F(e.x2) + "|" + F(e.y2) + "|" + e.layer);
      else if (e.type == "CIRCLE")
        out.push_back("C|" + F(e.x) + "|" + F(e.y) + "|" + e.layer);
      else
        out.push_back(e.type);
    }
    return out;
  }
  // Entities one a line without layers: "TEXT x y text", "LINE x1 y1 x2 y2".
  static std::vector<std::string> Listed(const std::string& bytes) {
    std::vector<std::string> out;
    for (const DrawnEntity& e : ReadDrawnEntities(bytes)) {
      if (e.type == "TEXT") out.push_back(plat::Format("TEXT %.2f %.2f %s", e.x, e.y, e.text.c_str()));
      else if (e.type == "LINE") out.push_back(plat::Format("LINE %.2f %.2f %.2f %.2f", e.x, e.y, e.x2, e.y2));
      else out.push_back(e.type);
    }
    return out;
  }
  // "%.2f" without a negative zero.
  static std::string F(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v + 0.0);
    return std::string(b) == "-0.00" ? "0.00" : b;
  }
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
  static std::vector<DrawnEntity> Of(const std::vector<DrawnEntity>& all, const std::string& type) {
    std::vector<DrawnEntity> out;
    for (const auto& e : all)
      if (e.type == type) out.push_back(e);
    return out;
  }
  static std::vector<std::string> Texts(const std::vector<DrawnEntity>& all) {
    std::vector<std::string> texts;
    for (const auto& e : all)
      if (e.type == "TEXT") texts.push_back(e.text);
    return texts;
  }
  static int Count(const std::string& bytes, const std::string& what) {
    int n = 0;
    for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
    return n;
  }
  // Dotted and solid LINEs of written bytes.
  static int DotLines(const std::string& bytes) { return Count(bytes, "LINE\r\n  5\r\n") - SolidLines(bytes); }
  static int SolidLines(const std::string& bytes) { return Count(bytes, "\r\n  6\r\nCONTINUOUS\r\n"); }

  // The drawing run the drawers are handed.
  dravix::StyledLogState state;
};

// Style rows 1..n given as code, width and alignment code; layers "TX" and "LN".
class StyledItemTest : public StyledDrawerTest {
 protected:
  struct StyleRowCells {
    const char* code;
    const char* width;
    const char* align;
  };
  void Style(std::initializer_list<StyleRowCells> rows) {
    int r = 1;
    for (const StyleRowCells& s : rows) StyleRow(r++, s.code, s.width, s.align);
  }
  std::vector<std::string> Described(dravix::StyledDrawer drawer, int row, int variant, double height,
                                     dravix::EntityHandle* next = nullptr,
                                     const dravix::StyledLogValues& values = {}) {
    return Describe(Run(drawer, row, variant, height, next, values, "TX", "LN"));
  }
};

// A style of item codes and widths from x = 5 and a header band whose line i
// lies at y = 164 - 4 i (line 1 at 160, line 13 at 112, rows 4 high);
// drawers run by item code over depth 0..bottom, layers "TX" and "LN".
class StyledItemsTest : public StyledDrawerTest {
 protected:
  void SetUp() override {
    StyledDrawerTest::SetUp();
    dravix::ConversionSettings& s = dravix::Settings();
    s.reals[dravix::kUnitXLine] = s.reals[dravix::kUnitYLine] = 1.0;
    for (int i = 1; i <= 13; ++i) state.headerRowLines[i] = 164.0 - 4.0 * i;
    Style({});
  }
  // Rows 1.. of the style: code and width; every other row cleared.
  void Style(std::initializer_list<std::pair<const char*, const char*>> items) {
    Style(std::vector<std::pair<const char*, const char*>>(items));
  }
  void Style(const std::vector<std::pair<const char*, const char*>>& items) {
    dravix::Tables().StyleItemTable.Clear(0, 51, 0, 21);
    int row = 1;
    for (const auto& [code, width] : items) StyleRow(row++, code, width);
    BuildEdges();
  }
  std::vector<DrawnEntity> Draw(dravix::StyledDrawer drawer, int rowOrCode, double bottom,
                                dravix::EntityHandle* next = nullptr, int variant = 0, double height = 1.6) {
    dravix::StyledLogValues values;
    values.top = top;
    values.bottom = bottom;
    values.elevation = elevation;
    values.row1002 = dravix::FindStyleItem(dravix::Tables(), 1002);
    values.row1003 = dravix::FindStyleItem(dravix::Tables(), 1003);
    return ReadDrawnEntities(Run(drawer, rowOrCode, variant, height, next, values, "TX", "LN"));
  }

  double top = 0.0;
  double elevation = dravix::kNoLevel;
};

// One record item's style row (code 9999; row 1 from x 5 to 25 unless set
// otherwise); earlier rows without a width get 10.
class StyledColumnTest : public StyledDrawerTest {
 protected:
  void SetUp() override {
    StyledDrawerTest::SetUp();
    Style(1, "20");
  }
  void Style(int row, const std::string& width, const std::string& align = "") {
    for (int r = 1; r < row; ++r)
      if (Cell(r, 2).empty()) Cell(r, 2) = "10";
    StyleRow(row, "9999", width, align);
  }
  std::vector<DrawnEntity> Entities(dravix::StyledDrawer drawer, int row, int variant, double height,
                                    dravix::EntityHandle* next = nullptr,
                                    const dravix::StyledLogValues& values = {}) {
    return ReadDrawnEntities(Run(drawer, row, variant, height, next, values));
  }
};

// Text columns: style rows whose columns run from x 10 to 30 unless set
// otherwise (depth d at y = 100 - 10 d), listed without layers so that
// running ends and kinked boundaries stand in the expected lists.
class TextColumnTest : public StyledDrawerTest {
 protected:
  // A fresh program state (empty tables) on the same sheet.
  static void Fresh() {
    dravix::ResetProgramState();
    dravix::SetDefaultSystemSettings();
  }
  // Style row row with the alignment code: a column from left to right, the
  // rows before it widened or closed up to reach left.
  void Style(int row, int code, double left = 10.0, double right = 30.0) {
    for (int r = 1; r < row; ++r)
      if (Cell(r, 2).empty()) Cell(r, 2) = "0";
    BuildEdges();
    if (row > 1) {
      const double reach = left - state.edges[row - 1];
      Cell(row - 1, 2) = plat::Format("%g", plat::ParseNumber(Cell(row - 1, 2)) + reach);
    }
    StyleRow(row, Cell(row, 1), plat::Format("%g", right - left), std::to_string(code));
  }
  // One table row from column 1 on.
  static void Row(borlex::TextTable& t, int row, std::initializer_list<const char*> cells) {
    int c = 1;
    for (const char* cell : cells) t(row, c++) = cell;
  }
  // What drawer writes for style row 3 (or row) at height.
  std::vector<std::string> Draw(dravix::StyledDrawer drawer, int variant, double height,
                                const dravix::StyledLogValues& values = {}, int row = 3,
                                dravix::EntityHandle* next = nullptr) {
    return Listed(Run(drawer, row, variant, height, next, values));
  }
  // A boundary of the 10..30 column from y at the edges to pushed inside.
  static std::vector<std::string> Leader(const char* y, const char* pushed) {
    return {std::string("LINE 10.00 ") + y + " 10.60 " + pushed, std::string("LINE 10.60 ") + pushed + " 29.40 " + pushed,
            std::string("LINE 29.40 ") + pushed + " 30.00 " + y};
  }
  static std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
  }
};
