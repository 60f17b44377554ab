// Tests of the styled log's item drawers: style rows set cell by cell with
// their column edges, a drawer called as the driver calls it, and what it
// wrote described one entity a line ("T|text|x|y|alignH", "L|x1|y1|x2|y2",
// "C|x|y|r", coordinates "%.2f") for tables of expected entities.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "dravix/draw/style_items.h"
#include "dravix/draw/styled_log_drawers.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

class StyledItemTest : public ColumnDrawerTest {
 protected:
  // Style rows 1..n with these widths, codes and alignment codes.
  struct StyleRow {
    const char* code;
    const char* width;
    const char* align;
  };
  void Style(std::initializer_list<StyleRow> rows) {
    int r = 1;
    for (const StyleRow& s : rows) {
      dravix::TextTable& t = dravix::Tables().StyleItemTable;
      t(r, 1) = s.code;
      t(r, 2) = s.width;
      t(r, 20) = s.align;
      ++r;
    }
    dravix::TheStyledLog().edgeCount = dravix::BuildStyleColumnEdges() + 1;
  }

  std::vector<std::string> Described(dravix::StyledDrawer drawer, int row, int variant, double height,
                                     dravix::EntityHandle* next = nullptr,
                                     const dravix::StyledLogValues& values = {}) {
    const std::string bytes = Drawn(
        [&](plat::fs::FileWriter& out, dravix::EntityHandle h) {
          return drawer(out, row, variant, h, "TX", "LN", height, values);
        },
        next);
    return Describe(bytes);
  }

  static std::string F(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v + 0.0);
    return std::string(b) == "-0.00" ? "0.00" : b;
  }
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
  static std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
  }
};
