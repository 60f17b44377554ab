// Styled-log record drawer tests: style rows laid out into column edges
// (row 1 from x 5 to 25 unless set otherwise), a drawer called on one row,
// and the entities it wrote read back.
#pragma once

#include <string>
#include <vector>

#include "dravix/draw/style_items.h"
#include "dravix/draw/styled_log_drawers.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

class StyledColumnTest : public ColumnDrawerTest {
 protected:
  void SetUp() override {
    ColumnDrawerTest::SetUp();
    Style(1, "20");
  }
  // Style row `row` with the width and alignment code; the edges rebuilt.
  void Style(int row, const std::string& width, const std::string& align = "") {
    dravix::TextTable& s = dravix::Tables().StyleItemTable;
    for (int r = 1; r < row; ++r)
      if (s(r, 2).empty()) s(r, 2) = "10";
    s(row, 1) = "9999";
    s(row, 2) = width;
    s(row, 20) = align;
    dravix::BuildStyleColumnEdges();
  }
  // The bytes the drawer wrote on the row from handle 1000; next gets the
  // handle it returned.
  std::string Run(dravix::StyledDrawer drawer, int row, int variant, double height,
                  dravix::EntityHandle* next = nullptr, const dravix::StyledLogValues& values = {}) {
    return Drawn(
        [&](plat::fs::FileWriter& out, dravix::EntityHandle h) {
          return drawer(out, row, variant, h, "T", "L", height, values);
        },
        next);
  }
  std::vector<DrawnEntity> Entities(dravix::StyledDrawer drawer, int row, int variant, double height,
                                    dravix::EntityHandle* next = nullptr,
                                    const dravix::StyledLogValues& values = {}) {
    return ReadDrawnEntities(Run(drawer, row, variant, height, next, values));
  }
  static int Count(const std::string& bytes, const std::string& what) {
    int n = 0;
    for (std::size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
    return n;
  }
  // Dotted and solid LINEs of written bytes.
  static int DotLines(const std::string& bytes) { return Count(bytes, "LINE\r\n  5\r\n") - SolidLines(bytes); }
  static int SolidLines(const std::string& bytes) { return Count(bytes, "\r\n  6\r\nCONTINUOUS\r\n"); }
  static std::vector<std::string> Texts(const std::vector<DrawnEntity>& all) {
    std::vector<std::string> texts;
    for (const auto& e : all)
      if (e.type == "TEXT") texts.push_back(e.text);
    return texts;
  }
};
