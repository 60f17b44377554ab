// Styled-log drawer tests: the column-drawer sheet (depth 0 at y = 100, a
// metre 10 units), a style of item codes and widths from x = 5, a header
// band whose line i lies at y = 164 - 4 i (line 1 at 160, line 13 at 112,
// rows 4 high), and the drawn entities read back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dravix/draw/style_items.h"
#include "dravix/draw/styled_log_drawers.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

class StyledItemsTest : public ColumnDrawerTest {
 protected:
  void SetUp() override {
    ColumnDrawerTest::SetUp();
    dravix::ConversionSettings& s = dravix::Settings();
    s.reals[dravix::kUnitXLine] = s.reals[dravix::kUnitYLine] = 1.0;
    dravix::StyledLogState& state = dravix::TheStyledLog();
    state.classificationHeadingDrawn = 0;
    for (int i = 1; i <= 13; ++i) state.headerRowLines[i] = 164.0 - 4.0 * i;
    Style({});
  }
  // Rows 1.. of the style: code and width; the edges built from them.
  void Style(std::initializer_list<std::pair<const char*, const char*>> items) {
    dravix::TextTable& t = dravix::Tables().StyleItemTable;
    t.Clear(0, 51, 0, 21);
    int row = 1;
    for (const auto& [code, width] : items) {
      t(row, 1) = code;
      t(row, 2) = width;
      ++row;
    }
    dravix::TheStyledLog().edgeCount = dravix::BuildStyleColumnEdges() + 1;
  }
  // Cell of a style row.
  static std::string& Cell(int row, int col) { return dravix::Tables().StyleItemTable(row, col); }

  // The entities a styled drawer writes over depth 0..bottom, and the
  // handle it returns.
  std::vector<DrawnEntity> Draw(dravix::StyledDrawer drawer, int rowOrCode, double bottom,
                                dravix::EntityHandle* next = nullptr, int variant = 0, double height = 1.6) {
    dravix::StyledLogValues values;
    values.top = top;
    values.bottom = bottom;
    values.elevation = elevation;
    values.row1002 = dravix::FindStyleItem(1002);
    values.row1003 = dravix::FindStyleItem(1003);
    return ReadDrawnEntities(Drawn(
        [&](plat::fs::FileWriter& out, dravix::EntityHandle h) {
          return drawer(out, rowOrCode, variant, h, "TX", "LN", height, values);
        },
        next));
  }

  static std::vector<DrawnEntity> Of(const std::vector<DrawnEntity>& all, const std::string& type) {
    std::vector<DrawnEntity> out;
    for (const auto& e : all)
      if (e.type == type) out.push_back(e);
    return out;
  }

  double top = 0.0;
  double elevation = dravix::kNoLevel;
};
