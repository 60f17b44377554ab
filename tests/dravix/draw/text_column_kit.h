// Text-column drawer tests: style rows whose columns run from x 10 to 30
// (depth d at y = 100 - 10 d), and what a drawer wrote as a list of lines
// "TEXT x y text" and "LINE x1 y1 x2 y2" with two decimals, so that running
// ends and kinked boundaries stand in the expected lists.
#pragma once

#include <string>
#include <vector>

#include "dravix/draw/style_items.h"
#include "dravix/draw/styled_log_drawers.h"
#include "dravix/log_tables.h"
#include "platform/text.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/dxf_entities.h"

class TextColumnTest : public ColumnDrawerTest {
 protected:
  void SetUp() override {
    ColumnDrawerTest::SetUp();
    dravix::TheStyledLog().classificationHeadingDrawn = 0;
  }
  void TearDown() override {
    dravix::TheStyledLog().classificationHeadingDrawn = 0;
    ColumnDrawerTest::TearDown();
  }
  // A fresh program state (empty tables) on the same sheet.
  static void Fresh() {
    dravix::ResetProgramState();
    dravix::SetDefaultSystemSettings();
    dravix::TheSheetTransform() = {0.0, 10.0};
  }
  // Style row row: a column from left to right with the alignment code.
  static void Style(int row, int code, double left = 10.0, double right = 30.0) {
    dravix::Tables().StyleItemTable(row, 20) = std::to_string(code);
    dravix::TheStyledLog().edges[row - 1] = left;
    dravix::TheStyledLog().edges[row] = right;
  }
  // One table row from column 1 on.
  static void Row(borlex::TextTable& t, int row, std::initializer_list<const char*> cells) {
    int c = 1;
    for (const char* cell : cells) t(row, c++) = cell;
  }
  static std::vector<std::string> Listed(const std::string& bytes) {
    std::vector<std::string> out;
    for (const DrawnEntity& e : ReadDrawnEntities(bytes)) {
      if (e.type == "TEXT") out.push_back(plat::Format("TEXT %.2f %.2f %s", e.x, e.y, e.text.c_str()));
      else if (e.type == "LINE") out.push_back(plat::Format("LINE %.2f %.2f %.2f %.2f", e.x, e.y, e.x2, e.y2));
      else out.push_back(e.type);
    }
    return out;
  }
  // What drawer writes for style row 3 (or row) at height.
  std::vector<std::string> Draw(dravix::StyledDrawer drawer, int variant, double height,
                                const dravix::StyledLogValues& values = {}, int row = 3,
                                dravix::EntityHandle* next = nullptr) {
    return Listed(Drawn(
        [&](plat::fs::FileWriter& out, dravix::EntityHandle h) {
          return drawer(out, row, variant, h, "T", "L", height, values);
        },
        next));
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
