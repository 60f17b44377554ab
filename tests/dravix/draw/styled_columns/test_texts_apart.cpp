// The one-line texts of the class and layer columns set apart in crowded
// columns: every text in its row, or on a leader of at most a centimetre
// through no other text and across no other leader, judged by the drawing
// check against the rows the drawer names; and a class row running back up
// the hole, which has no band, left out of every column that draws classes.
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dravix/draw/label_targets.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/draw/styled_drawer_fixture.h"

using namespace dravix;
using V = std::vector<std::string>;

namespace {

struct Band {
  const char* depth;
  const char* text;
};

}  // namespace

// Sheet: depth d at y = 100 - 10 d, the column from x 10 to 30, texts 1.6
// high in the middle of their rows (code 5). Each case fills the class
// table's rock grade (variant 8) and the layers' colour notes (table A,
// column 4) alike, every boundary flagged or none.
TEST_F(TextColumnTest, CrowdedClassAndLayerTextsStandByTheirRows) {
  const struct Case {
    const char* what;
    std::vector<Band> rows;
    bool bounded = true;  // every row's boundary flagged
  } cases[] = {
      {"thin rows of alternating classes between thick ones",
       {{"2.00", "D"}, {"2.10", "CL"}, {"2.20", "CM"}, {"2.25", "CL"}, {"2.40", "D"}, {"2.50", "CM"}, {"2.60", "CL"},
        {"2.70", "D"}, {"2.80", "CM"}, {"2.90", "CL"}, {"3.00", "D"}, {"6.00", "CM"}}},
      {"thin rows past the last class, an empty band below",
       {{"3.00", "CM"}, {"3.05", "CH"}, {"3.10", "CL"}, {"3.15", "D"}, {"3.20", ""}, {"9.00", ""}}},
      {"thin rows at the top of the hole",
       {{"0.05", "D"}, {"0.10", "CL"}, {"0.15", "CM"}, {"0.20", "CH"}, {"4.00", "B"}}},
      {"a long run of 0.2 m rows",
       {{"1.00", "D"},  {"1.20", "CL"}, {"1.40", "CM"}, {"1.60", "CH"}, {"1.80", "CL"}, {"2.00", "CM"},
        {"2.20", "D"},  {"2.40", "CL"}, {"2.60", "CM"}, {"2.80", "CH"}, {"3.00", "CL"}, {"3.20", "CM"},
        {"3.40", "D"},  {"3.60", "CL"}, {"3.80", "CM"}, {"4.00", "CH"}, {"4.20", "CL"}, {"4.40", "CM"},
        {"4.60", "D"},  {"4.80", "CL"}, {"5.00", "CM"}, {"8.00", "CH"}}},
      {"wide texts in thin rows",
       {{"1.00", "Ⅳ～Ⅴ"}, {"1.05", "Ⅲ～Ⅳ"}, {"1.10", "Ⅱ～Ⅲ"}, {"1.15", "Ⅳ～Ⅴ"}, {"5.00", "Ⅱ"}}},
      {"wide and narrow texts alternating in thin rows",
       {{"3.00", "D"},    {"3.10", "Ⅳ～Ⅴ"}, {"3.20", "D"},    {"3.30", "Ⅲ～Ⅳ"}, {"3.40", "CL"}, {"3.50", "Ⅳ～Ⅴ"},
        {"3.60", "D"},    {"3.70", "Ⅱ～Ⅲ"}, {"3.80", "CM"},   {"6.00", "Ⅱ"}}},
      {"thin rows without boundaries between them",
       {{"1.00", "D"}, {"1.05", "CL"}, {"1.10", "CM"}, {"1.15", "CH"}, {"1.20", "CL"}, {"5.00", "CM"}},
       false},
      {"many rows past the last class",
       {{"2.00", "CL"}, {"2.05", "CM"}, {"2.10", "CH"}, {"2.12", ""}, {"2.14", ""}, {"2.16", ""}, {"2.18", ""},
        {"2.20", ""}, {"2.40", ""}, {"7.00", ""}}},
  };
  for (const Case& c : cases) {
    for (const bool layers : {false, true}) {
      Fresh();
      Style(3, 5);
      int r = 1;
      for (const Band& row : c.rows) {
        if (layers) Row(Tables().A, r, {row.depth, "", "", row.text, "", "", c.bounded ? "32" : "0"});
        else Row(Tables().S, r, {row.depth, "", "", "", "", "", "", row.text, c.bounded ? "256" : "0"});
        ++r;
      }
      LabelTargetCollector targets;
      const std::string drawn = layers ? Run(DrawStyledColumnE, 3, 0, 1.6) : Run(DrawClassificationColumn, 3, 8, 1.6);
      const std::string what = std::string(c.what) + (layers ? " (layer notes)" : " (classes)");
      const drawing_check::Report report = drawing_check::Check(drawn, true, targets.Targets());
      for (const std::string& f : report.faults) ADD_FAILURE() << what << ": " << f;
      // Every text written, each judged.
      int shown = 0;
      for (const Band& row : c.rows) shown += *row.text != '\0';
      int texts = 0;
      for (const DrawnEntity& e : ReadDrawnEntities(drawn)) {
        if (e.type != "TEXT" || e.text.empty()) continue;
        ++texts;
        // Written smaller where the column is too crowded, never below 0.9 (0.6 of 1.6, to the tenth).
        EXPECT_GE(e.height, 0.9 - 1e-9) << what << ": " << e.text;
        EXPECT_LE(e.height, 1.6 + 1e-9) << what << ": " << e.text;
      }
      EXPECT_EQ(texts, shown) << what;
      EXPECT_EQ(static_cast<int>(targets.Targets().size()), shown) << what;
    }
  }
}

// A text standing alone in its own row is written where it stood before
// any other was set apart: the thick rows' texts of a crowded column keep
// their places, only those of the thin rows move.
TEST_F(TextColumnTest, TextsStandingInTheirRowsStayWhereTheyStand) {
  Fresh();
  Style(3, 5);
  const Band rows[] = {{"2.00", "D"}, {"2.05", "CL"}, {"2.10", "CM"}, {"2.15", "CH"}, {"2.20", "CL"}, {"6.00", "CM"}};
  int r = 1;
  for (const Band& row : rows) Row(Tables().S, r++, {row.depth, "", "", "", "", "", "", row.text, "256"});
  const std::vector<DrawnEntity> drawn = ReadDrawnEntities(Run(DrawClassificationColumn, 3, 8, 1.6));
  // The middle of 0-2.00 (y 90) and of 2.20-6.00 (y 59), less 0.05 h, text top at the depth.
  const DrawnEntity* first = FindDrawnText(drawn, "D");
  ASSERT_NE(first, nullptr);
  EXPECT_NEAR(first->y2, 100 - 10 * (1.00 - 0.08), 1e-6);
  const DrawnEntity* last = nullptr;
  for (const DrawnEntity& e : drawn)
    if (e.type == "TEXT" && e.text == "CM") last = &e;
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(last->y2, 100 - 10 * (4.10 - 0.08), 1e-6);
}

// Rows 4.00005, 4.0002 and 1.00: the third runs back up the hole. Neither the
// styled log's class columns (text, boundary, depth mark and label) nor the
// density column's paired classes nor the simplified rock strip draw it; the
// rows around it are drawn as without it. (The two rows a fifth of a
// millimetre apart flag no depth label: both would read " 4.00".)
TEST_F(TextColumnTest, AClassRowRunningBackUpTheHoleIsLeftOut) {
  auto fill = [](bool withBack) {
    Fresh();
    int r = 1;
    Row(Tables().S, r++, {"4.00005", "", "Ⅳ～Ⅴ", "", "", "", "", "Ⅳ～Ⅴ", "505"});
    Row(Tables().S, r++, {"4.0002", "", "Ⅲ", "", "", "", "", "Ⅲ", "505"});
    if (withBack) Row(Tables().S, r++, {"1.00", "", "Ⅱ", "", "", "", "", "Ⅱ", "507"});
    Row(Tables().S, r++, {"6.00", "", "Ⅱ", "", "", "", "", "Ⅱ", "507"});
  };
  StyledLogValues v;
  v.row1003 = 4;
  for (const auto& [drawer, variant] :
       std::vector<std::pair<StyledDrawer, int>>{{DrawClassificationColumn, 8}, {DrawClassificationColumn, 3},
                                                 {DrawClassificationColumn, 1}, {DrawDensityClassColumn, 0}}) {
    fill(false);
    Style(3, 5);
    Style(4, 2, 30.0, 40.0);
    state.classificationHeadingDrawn = 1;
    const std::string without = Run(drawer, 3, variant, 1.6, nullptr, v);
    fill(true);
    Style(3, 5);
    Style(4, 2, 30.0, 40.0);
    state.classificationHeadingDrawn = 1;
    LabelTargetCollector targets;
    const std::string with = Run(drawer, 3, variant, 1.6, nullptr, v);
    EXPECT_EQ(Listed(with), Listed(without)) << variant;
    EXPECT_FALSE(Listed(with).empty()) << variant;
    for (const std::string& f : drawing_check::Check(with, true, targets.Targets()).faults)
      ADD_FAILURE() << variant << ": " << f;
  }
  fill(false);
  const std::string without = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawRockClassColumn(out, Tables(), Sheet(), "T", "G", h, 10, 30);
  });
  fill(true);
  LabelTargetCollector targets;
  const std::string with = Drawn([&](plat::fs::FileWriter& out, EntityHandle h) {
    return DrawRockClassColumn(out, Tables(), Sheet(), "T", "G", h, 10, 30);
  });
  EXPECT_EQ(with, without);
  for (const std::string& f : drawing_check::Check(with, true, targets.Targets()).faults) ADD_FAILURE() << f;
}

// A colour name too long for an 8 mm column (赤紫暗緑色) in a row 0.30 m and
// 0.45 m thick: its wrapped lines would hang across the row's lower line,
// so it is written smaller on one line inside the row; in a row of 0.60 m
// its two lines stand inside the row as wrapped. Judged from the rows: every
// text of a row's name inside the row's band (its lines together giving the
// name whole), no lower than 0.6 of the template's 2.0 nor narrower than
// 0.5, and the drawing check.
TEST_F(TextColumnTest, AWrappedColourNameStaysInsideItsRow) {
  for (const char* bottom : {"2.30", "2.45", "2.60"}) {
    SCOPED_TRACE(bottom);
    Fresh();
    Style(3, 5, 10.0, 18.0);
    const std::vector<std::pair<const char*, const char*>> rows = {
        {"2.00", "褐"}, {bottom, "赤紫暗緑色"}, {"3.00", "灰白"}, {"6.00", "暗灰"}};
    int r = 1;
    for (const auto& [depth, name] : rows) Row(Tables().A, r++, {depth, "", "", name, "", "", "247"});
    LabelTargetCollector targets;
    const std::string drawn = Run(DrawStyledColumnE, 3, 0, 2.0);
    for (const std::string& f : drawing_check::Check(drawn, true, targets.Targets()).faults) ADD_FAILURE() << f;
    const std::vector<DrawnEntity> all = ReadDrawnEntities(drawn);
    double top = 0;
    for (const auto& [depth, name] : rows) {
      const double bottomDepth = std::atof(depth);
      const double bandTop = 100 - 10 * top, bandBottom = 100 - 10 * bottomDepth;
      std::string shown;
      for (const DrawnEntity& e : all) {
        if (e.type != "TEXT" || plat::FindText(name, e.text) == std::string::npos) continue;
        shown += e.text;
        const double textTop = e.alignV == 3 ? e.y2 : e.alignV == 2 ? e.y2 + e.height / 2 : e.y2 + e.height;
        EXPECT_LE(textTop, bandTop + 0.15) << e.text;
        EXPECT_GE(textTop - e.height, bandBottom - 0.15) << e.text << " reaches past " << depth;
        EXPECT_GE(e.height, 0.6 * 2.0 - 1e-9) << e.text;
        EXPECT_GE(e.widthFactor, 0.5 - 1e-9) << e.text;
      }
      EXPECT_EQ(shown, name);
      top = bottomDepth;
    }
  }
}
