// The styled log's ENTITIES: the layout values, the drawing depth, the fixed
// heading and its handles, the frame and the geology column's place, written
// through the kind-8 DXF file and checked with ezdxf.
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "dravix/draw/section/section.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log.h"
#include "dravix/draw/styled/styled_log_drawers.h"
#include "dravix/dxf/dxf_file.h"
#include "dravix/program_state.h"
#include "dravix/style_file.h"
#include "platform/text.h"
#include "tests/dravix/draw/styled_drawing_fixture.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

namespace {

// One entity of a written ENTITIES section: its type, handle and group values.
struct Entity {
  std::string type;
  int handle = 0;
  std::multimap<int, std::string> groups;
  double Real(int code) const {
    auto it = groups.find(code);
    return it == groups.end() ? 0.0 : plat::ParseNumber(it->second);
  }
};

std::vector<Entity> EntitiesOf(const std::string& dxf) {
  std::vector<std::string> lines;
  std::istringstream in(dxf);
  for (std::string l; std::getline(in, l);) {
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
  }
  std::vector<Entity> out;
  bool inEntities = false;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::atoi(lines[i].c_str());
    const std::string& value = lines[i + 1];
    if (code == 2 && value == "ENTITIES") inEntities = true;
    if (code == 0 && value == "ENDSEC") inEntities = false;
    if (!inEntities) continue;
    if (code == 0) {
      out.push_back({value, 0, {}});
    } else if (!out.empty()) {
      if (code == 5) out.back().handle = static_cast<int>(std::strtol(value.c_str(), nullptr, 16));
      out.back().groups.insert({code, value});
    }
  }
  return out;
}

}  // namespace

class StyledLogTest : public StyledDrawingTest {
 protected:
  StyledLogTest() : StyledDrawingTest("S-BGD-BRG", "S-BGD-BRG") {}
  void SetUp() override {
    StyledDrawingTest::SetUp();
    LogTables& t = Tables();
    t.Z[1] = "調査A";
    t.Z[2] = "工事B";
    t.Z[74] = "目的";
    t.Z[75] = "対象";
    t.Z[45] = "6.00";
    t.A(1, 1) = "2.00"; t.A(1, 2) = "砂"; t.A(1, 5) = "1200";
    t.A(2, 1) = "6.00"; t.A(2, 2) = "粘土"; t.A(2, 5) = "1100";
  }
  void Style(std::initializer_list<std::pair<const char*, const char*>> items) {
    TextTable& s = Tables().StyleItemTable;
    s.Clear(0, 51, 0, 21);
    s(0, 1) = "3 土質標準貫入試験";
    int row = 1;
    for (const auto& [code, width] : items) {
      s(row, 1) = code;
      s(row, 2) = width;
      ++row;
    }
  }
  // The DXF of kind 8 with its file's host path.
  std::string Save(const std::string& name) {
    const std::string path = "C:\\" + name;
    {
      plat::fs::FileWriter out;
      EXPECT_TRUE(out.Create(path));
      WriteLogDxfFile(out, 8);
      EXPECT_TRUE(out.Close());
    }
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
};

// The sheet of the drawing (its units; the counts below do not depend on
// its top level) and the drawing run's column edges for the style as the
// last drawing left it.
dravix::SheetTransform DrawingSheet() {
  return dravix::SheetTransformOf(dravix::Settings(), dravix::ProgramState().source);
}
dravix::StyledLogState DrawingRun() {
  dravix::StyledLogState state;
  state.edgeCount = dravix::BuildStyleColumnEdges(dravix::Tables(), state) + 1;
  return state;
}

// The number of entities the title block writes for the tables as they are.
int TitleBlockEntities() {
  plat::fs::FileWriter scratch;
  EXPECT_TRUE(scratch.Create("C:\\title.bin"));
  const int n = dravix::DrawLogTitleBlock(scratch, dravix::Tables(), DrawingSheet(), 0x3F2, "T", "L") - 0x3F2;
  scratch.Discard();
  return n;
}

// The number of entities the header band, its headings and scale labels
// write for the style as the last drawing left it.
int HeaderBandEntities() {
  plat::fs::FileWriter scratch;
  EXPECT_TRUE(scratch.Create("C:\\band.bin"));
  const dravix::StyledLogValues values;
  dravix::StyledLogState state = DrawingRun();
  dravix::EntityHandle h = 0;
  for (dravix::StyledDrawer drawer : {dravix::DrawHeaderBandLines, dravix::DrawColumnHeadings,
                                      dravix::DrawGraphScaleLabels})
    h = drawer(scratch, dravix::Tables(), DrawingSheet(), state, 0, 0, h, "T", "L", 0.0, values);
  scratch.Discard();
  return h;
}

// The number of entities the depth scale writes down to depth.
int DepthScaleEntities(double depth) {
  plat::fs::FileWriter scratch;
  EXPECT_TRUE(scratch.Create("C:\\scale.bin"));
  dravix::StyledLogValues values;
  values.bottom = depth;
  dravix::StyledLogState state = DrawingRun();
  const int n =
      dravix::DrawDepthScale(scratch, dravix::Tables(), DrawingSheet(), state, 1001, 0, 0, "T", "L", 0.0, values);
  scratch.Discard();
  return n;
}

TEST_F(StyledLogTest, LayoutValues) {
  LogTables& t = Tables();
  t.Z[81] = "11.0";
  t.Z[82] = "2.6";  // t0 = (2.6 - 10.8) / -4.1 = 2.0
  StyledLogLayout l = ComputeStyledLogLayout(t);
  EXPECT_NEAR(l.x0, -10.8, 1e-9);
  EXPECT_NEAR(l.t0, 2.0, 1e-9);
  EXPECT_NEAR(l.r1, l.x0 + 8.0, 1e-9);
  EXPECT_NEAR(l.r2, l.r1 - 1.2, 1e-9);
  EXPECT_NEAR(l.r3, l.r1 - 2.4, 1e-9);
  EXPECT_DOUBLE_EQ(l.v1, 5.0);
  EXPECT_DOUBLE_EQ(l.v2, 45.0);
  EXPECT_DOUBLE_EQ(l.v3, 50.0);
  EXPECT_DOUBLE_EQ(l.v4, 275.0);
  const struct {
    const char* elevation;
    double expectElevation;
    const char* angle;
    double expectAngle;
  } cases[] = {{"25.30", 25.3, "0.1", 0.0}, {"abc", -999.99, "180.5", 0.0}, {"", -999.99, "180.0", 180.0},
               {"-3", -3.0, "90", 90.0},    {"0", 0.0, "x", 0.0}};
  for (const auto& c : cases) {
    t.Z[13] = c.elevation;
    t.Z[24] = c.angle;
    l = ComputeStyledLogLayout(t);
    EXPECT_DOUBLE_EQ(l.elevation, c.expectElevation) << c.elevation;
    EXPECT_DOUBLE_EQ(l.angle, c.expectAngle) << c.angle;
  }
}

TEST(StyledLogDepth, DeepestNeedRoundedPlusOne) {
  const struct {
    double notes, section, cell37, depth;
  } cases[] = {{17.3, 12.0, 0.0, 18.0}, {17.6, 12.0, 0.0, 19.0}, {0.0, 12.0, 0.0, 13.0},
               {0.0, 12.3, 20.2, 21.0}, {0.0, 0.0, 0.0, 1.0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StyledDrawingDepth(c.notes, c.section, c.cell37), c.depth) << c.notes;
  EXPECT_DOUBLE_EQ(StyledNoteTextHeight("2.5"), 2.5);
  EXPECT_DOUBLE_EQ(StyledNoteTextHeight("0.8"), 1.8);
  EXPECT_DOUBLE_EQ(StyledNoteTextHeight("3.2"), 1.8);
  EXPECT_DOUBLE_EQ(StyledNoteTextHeight("x"), 1.8);
}

TEST_F(StyledLogTest, HeadingHandlesThenTitleBlockThenFrame) {
  Style({{"1001", "8"}, {"1003", "11"}, {"1005", "20"}, {"1006", "20"}, {"3104", "20"}});
  const std::vector<Entity> e = EntitiesOf(Save("heading.dxf"));
  ASSERT_GE(e.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(e[i].handle, 0x3E8 + i);
    EXPECT_EQ(e[i].type, i < 7 ? "TEXT" : "LINE") << i;
  }
  EXPECT_EQ(e[0].groups.find(1)->second, "3 土質標準貫入試験");
  EXPECT_EQ(e[1].groups.find(1)->second, "調査名");
  EXPECT_EQ(e[6].groups.find(1)->second, "目的 対象");
  // The title block from 0x3F2 on, then the frame.
  const int f = 10 + TitleBlockEntities() + HeaderBandEntities();
  ASSERT_GT(f, 10);
  ASSERT_GE(e.size(), static_cast<std::size_t>(f) + 21);
  EXPECT_EQ(e[10].handle, 0x3F2);
  EXPECT_EQ(e[10].type, "LINE");
  EXPECT_EQ(e[f].handle, 0x3E8 + f);
  // Six edges, two rules, three quarter lines of 3104, from depth 0 to 7.
  // The sheet it was drawn on: 6 m (cell 45) at y = 0, 1:100, millimetres.
  const SheetTransform sheet{0.0, 6.0};
  const double top = sheet.LevelToSheetY(0.0);
  const double bottom = sheet.LevelToSheetY(7.0);
  const double edges[] = {5, 13, 24, 44, 64, 84};
  for (int i = 0; i < 6; ++i) {
    EXPECT_DOUBLE_EQ(e[f + i].Real(10), edges[i]);
    EXPECT_DOUBLE_EQ(e[f + i].Real(20), top);
    EXPECT_DOUBLE_EQ(e[f + i].Real(21), bottom);
  }
  EXPECT_DOUBLE_EQ(e[f + 7].Real(20), bottom);
  for (int k = 1; k <= 3; ++k) EXPECT_DOUBLE_EQ(e[f + 7 + k].Real(10), 64 + 5 * k);
}

TEST_F(StyledLogTest, NoWidthsLeavesOneEdgeAndNoItems) {
  Style({{"1005", "x"}, {"1001", "8"}});
  const std::vector<Entity> e = EntitiesOf(Save("empty.dxf"));
  const std::size_t t = TitleBlockEntities() + HeaderBandEntities();
  EXPECT_EQ(HeaderBandEntities(), 4);  // the band's frame alone
  ASSERT_EQ(e.size(), 13u + t);
  EXPECT_DOUBLE_EQ(e[10 + t].Real(10), 5.0);
  EXPECT_DOUBLE_EQ(e[11 + t].Real(10), e[11 + t].Real(11));
  EXPECT_DOUBLE_EQ(e[12 + t].Real(10), e[12 + t].Real(11));
}

TEST_F(StyledLogTest, GeologyColumnOnlyInTheFirstOfItsItems) {
  Style({{"1001", "8"}, {"1005", "20"}, {"1009", "30"}});
  const std::vector<Entity> e = EntitiesOf(Save("geology.dxf"));
  const std::size_t t = TitleBlockEntities() + HeaderBandEntities() + DepthScaleEntities(7.0);
  ASSERT_GT(e.size(), 15u + t);  // heading, title block, band, four edges, two rules, scale, the column
  for (std::size_t i = 16 + t; i < e.size(); ++i)
    for (int code : {10, 11}) {
      if (e[i].groups.count(code) == 0) continue;
      EXPECT_GE(e[i].Real(code), 13.0 - 1e-6) << e[i].handle;
      EXPECT_LE(e[i].Real(code), 33.0 + 1e-6) << e[i].handle;
    }
}

TEST_F(StyledLogTest, ShippedStylesAuditCleanWithAPicture) {
  for (int n = 1; n <= 5; ++n) {
    const std::string file = plat::Format("Style%02d.jcs", n);
    WriteData(file, Shipped(file));
    ProgramState().logKind = n - 1;
    LoadLogStyleFile(n);
    const std::string name = plat::Format("style%d.dxf", n);
    const std::vector<Entity> e = EntitiesOf(Save(name));
    ASSERT_GT(e.size(), 12u);
    EXPECT_EQ(e[9].handle, 0x3F1);
    EXPECT_EQ(e[10].handle, 0x3F2);
    const DxfCheck check = CheckDxf(root / name, root / (name + ".png"));
    EXPECT_EQ(check.status, 0) << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << check.report;
  }
  EXPECT_TRUE(fe.Messages().empty());
}
