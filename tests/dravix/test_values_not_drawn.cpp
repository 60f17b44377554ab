// What the graphs do not plot is named after the open, by record, field,
// value as typed and depth: a cone's blows the count rule does not read, a
// Swedish sounding's load or half-turns the number rule does not read, and a
// test without a total whose 10-cm counts are read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/open_account.h"
#include "dravix/log_tables.h"
#include "dravix/readers/source_kind.h"
#include "dravix/values_not_drawn.h"

using dravix::LogTables;

namespace {

using Named = std::vector<std::pair<std::string, std::string>>;  // heading, item

Named Name(const LogTables& t, int kind) {
  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotDrawn(t, kind);
  Named out;
  for (const auto& e : borlex::CurrentOpenAccount().Entries()) out.emplace_back(e.heading, e.item);
  borlex::CurrentOpenAccount().Clear();
  return out;
}

}  // namespace

TEST(ValuesNotDrawn, ConeBlowsTheCountRuleDoesNotRead) {
  auto t = std::make_unique<LogTables>();
  const char* const blows[] = {"10", "12.0", "１２", "自沈", "", "12x", "12回", "5+1", "10以上", "1O", "約12", "12.5"};
  int row = 1;
  for (const char* b : blows) {
    t->c(row, 1) = std::to_string(row) + ".00";
    t->c(row, 2) = b;
    ++row;
  }
  const char* h = dravix::kAccountSoundingCountNotPlotted;
  const Named expected = {{h, "サウンディング 打撃回数 12x (6.00m)"},   {h, "サウンディング 打撃回数 12回 (7.00m)"},
                          {h, "サウンディング 打撃回数 5+1 (8.00m)"},   {h, "サウンディング 打撃回数 10以上 (9.00m)"},
                          {h, "サウンディング 打撃回数 1O (10.00m)"},   {h, "サウンディング 打撃回数 約12 (11.00m)"},
                          {h, "サウンディング 打撃回数 12.5 (12.00m)"}};
  EXPECT_EQ(Name(*t, dravix::kSourceCone), expected);
  // The same table of another kind's log is no cone's.
  EXPECT_EQ(Name(*t, dravix::kSourceJacicSoil), Named{});
}

TEST(ValuesNotDrawn, SwedishLoadAndHalfTurnsTheNumberRuleDoesNotRead) {
  auto t = std::make_unique<LogTables>();
  const struct {
    const char* depth;
    const char* load;
    const char* turns;
  } rows[] = {{"0.25", "1.00", "12"},  {"0.50", "1.00", "１２"}, {"0.75", "1.00", "12x"}, {"1.00", "1.00", "10以上"},
              {"1.25", "", "5"},       {"1.50", "1O", ""},       {"1.75", "0.75", ""},    {"2.00", "1.00", "16.7"},
              {"2.25", "x", "5+1"}};
  int row = 1;
  for (const auto& r : rows) {
    t->c(row, 1) = r.depth;
    t->c(row, 2) = r.load;
    t->c(row, 3) = r.turns;
    ++row;
  }
  const char* h = dravix::kAccountSoundingValueNotPlotted;
  const Named expected = {{h, "サウンディング 半回転数Nsw 12x (0.75m)"},
                          {h, "サウンディング 半回転数Nsw 10以上 (1.00m)"},
                          {h, "サウンディング 荷重Wsw 1O (1.50m)"},
                          {h, "サウンディング 荷重Wsw x (2.25m)"},
                          {h, "サウンディング 半回転数Nsw 5+1 (2.25m)"}};
  for (int kind : {dravix::kSourceSwedishJ, dravix::kSourceSwedishC, dravix::kSourceSectionSwedishJ,
                   dravix::kSourceSectionSwedishC})
    EXPECT_EQ(Name(*t, kind), expected) << kind;
}

TEST(ValuesNotDrawn, CoreValuesTheNumberRuleDoesNotRead) {
  auto t = std::make_unique<LogTables>();
  t->O(1, 1) = "1.00", t->O(1, 2) = "95%";
  t->O(2, 1) = "2.00", t->O(2, 2) = "9x";
  t->O(3, 1) = "3.00", t->O(3, 2) = "";
  t->o(1, 1) = "1.00", t->o(1, 2) = "約40", t->o(1, 3) = "80%";
  t->o(2, 1) = "2.00", t->o(2, 2) = "35", t->o(2, 3) = "-";
  const char* h = dravix::kAccountSoundingValueNotPlotted;
  const Named expected = {{h, "コア採取率 採取率 9x (2.00m)"},
                          {h, "最大コア長・RQD 最大コア長 約40 (1.00m)"},
                          {h, "最大コア長・RQD RQD - (2.00m)"}};
  EXPECT_EQ(Name(*t, dravix::kSourceJacicSoil), expected);
}

// A test without its total: named when a 10-cm count is read (the graph
// plots the total alone), not when the intervals are empty too; a TPJ log's
// interval that is no count is named for itself, once.
TEST(ValuesNotDrawn, AnEmptyTotalWithItsIntervalsRead) {
  auto t = std::make_unique<LogTables>();
  const struct {
    const char* depth;
    const char* total;
    const char* first;
    const char* second;
    const char* third;
  } rows[] = {{"1.15", "10", "3", "3", "4"}, {"2.15", "", "3", "4", "5"}, {"3.15", "", "", "", ""},
              {"4.15", "", "50/5", "", ""},  {"5.15", "", "12x", "", ""}, {"6.15", "", "１", "", ""}};
  int row = 1;
  for (const auto& r : rows) {
    t->C(row, 1) = r.depth;
    t->C(row, 2) = r.total;
    t->C(row, 3) = r.first;
    t->C(row, 4) = r.second;
    t->C(row, 5) = r.third;
    ++row;
  }
  const char* m = dravix::kAccountTotalMissing;
  EXPECT_EQ(Name(*t, dravix::kSourceJacicSoil), (Named{{m, "標準貫入試験 打撃回数 (2.15m)"},
                                                        {m, "標準貫入試験 打撃回数 (4.15m)"},
                                                        {m, "標準貫入試験 打撃回数 (6.15m)"}}));
  EXPECT_EQ(Name(*t, dravix::kSourceTpj), (Named{{m, "標準貫入試験 打撃回数 (2.15m)"},
                                                 {m, "標準貫入試験 打撃回数 (4.15m)"},
                                                 {dravix::kAccountCountNotPlotted, "標準貫入試験 打撃回数 0-10cm 12x (5.15m)"},
                                                 {m, "標準貫入試験 打撃回数 (6.15m)"}}));
}

// A sounding log's test rows hold no counts by the 10 cm: an empty total
// there is not named for them.
TEST(ValuesNotDrawn, ASoundingLogsEmptyTotalIsNotNamedForItsIntervals) {
  auto t = std::make_unique<LogTables>();
  t->C(1, 1) = "1.00";
  t->C(1, 3) = "0.75";
  t->C(1, 4) = "12";
  for (int kind : {dravix::kSourceSwedishJ, dravix::kSourceSwedishC, dravix::kSourceSectionSwedishJ,
                   dravix::kSourceSectionSwedishC, dravix::kSourceCone})
    EXPECT_EQ(Name(*t, kind), Named{}) << kind;
}

// The strips place a rock class, a fault zone and a water mark by their
// depths and levels: one the number rule does not read places nothing and
// is named; a landslide reading's level that is no number is not plotted
// (its text stands as typed) and is named.
TEST(ValuesNotDrawn, DepthsAndLevelsTheStripsDoNotPlace) {
  auto t = std::make_unique<LogTables>();
  t->S(1, 1) = "2.00", t->S(2, 1) = "4.0m", t->S(3, 1) = "５．００";
  t->V(1, 1) = "1.00", t->V(1, 2) = "1.5x";
  t->V(2, 1) = "3.00", t->V(2, 2) = "";
  t->W(1, 1) = "1.20", t->W(2, 1) = "2.4x", t->W(2, 2) = "4/12";
  // A level that does not start like a number ends none of the readings.
  t->W(3, 1) = "不明", t->W(3, 2) = "4/13", t->W(4, 1) = "3.1x";
  t->w(1, 1) = "1.20", t->w(1, 2) = "4/10";
  t->w(2, 1) = "1.4x", t->w(2, 2) = "4/11";
  t->w(3, 1) = "", t->w(3, 2) = "4/12";
  const std::string depth = dravix::kAccountDepthNotDrawn, level = dravix::kAccountLevelNotPlotted;
  EXPECT_EQ(Name(*t, dravix::kSourceTivra), (Named{{depth, "岩級・コア区分 深度 4.0m"},
                                                   {depth, "断層・すべり面 下端深度 1.5x"},
                                                   {depth, "孔内水位 水位 2.4x"},
                                                   {depth, "孔内水位 水位 不明"},
                                                   {depth, "孔内水位 水位 3.1x"},
                                                   {level, "水位観測 水位 1.4x"}}));
}

// The title's values the title reader does not read, which the header and the
// title block draw as nothing: named once each, by field and value; a value
// read from another form (a unit, a prefix, full-width digits) is drawn, not
// named here.
TEST(ValuesNotDrawn, TitleValuesTheTitleReaderDoesNotRead) {
  auto t = std::make_unique<LogTables>();
  t->Z[13] = "T.P.6.63";
  t->Z[45] = "GL-5.45";
  t->Z[51] = "３５", t->Z[52] = "29", t->Z[53] = "36.2";
  borlex::CurrentOpenAccount().Clear();
  dravix::NameTitleValuesNotDrawn(*t, true);
  EXPECT_TRUE(borlex::CurrentOpenAccount().Entries().empty());

  t->Z[13] = "6,63";
  t->Z[37] = "約5";
  t->Z[55] = "4x";
  dravix::NameTitleValuesNotDrawn(*t, false);  // a simplified log: its depth told in its own message
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries().size(), 2u);
  borlex::CurrentOpenAccount().Clear();
  dravix::NameTitleValuesNotDrawn(*t, true);
  Named out;
  for (const auto& e : borlex::CurrentOpenAccount().Entries()) out.emplace_back(e.heading, e.item);
  borlex::CurrentOpenAccount().Clear();
  const std::string h = dravix::kAccountTitleValueNotDrawn;
  EXPECT_EQ(out, (Named{{h, "標題 孔口標高 6,63"}, {h, "標題 総削孔長 約5"}, {h, "標題 経度_分 4x"}}));
}

// A survey date the date rule does not read (a day the calendar does not
// have, a year that is no year, a month that is no number) is drawn as typed
// in the styled log's title block, and named so, as a water reading's date is.
TEST(ValuesNotDrawn, TitleDatesTheDateRuleDoesNotRead) {
  const struct {
    const char *era, *year, *month, *day, *named;
  } cases[] = {
      {"平成", "25", "2", "29", "標題 調査期間 平成25年2月29日"},
      {"", "2012", "13", "1", "標題 調査期間 2012年13月1日"},
      {"平成", "5x", "4", "1", "標題 調査期間 平成5x年4月1日"},
      {"平成", "5", "4月", "1", "標題 調査期間 平成5年4月1日"},
      {"平成", "24", "2", "29", ""},
      {"", "", "", "", ""},
  };
  for (const auto& c : cases) {
    auto t = std::make_unique<LogTables>();
    t->Z[35] = c.era, t->Z[9] = c.year, t->Z[10] = c.month, t->Z[11] = c.day;
    borlex::CurrentOpenAccount().Clear();
    dravix::NameTitleValuesNotDrawn(*t, false);  // a simplified log draws no dates
    EXPECT_TRUE(borlex::CurrentOpenAccount().Entries().empty()) << c.named;
    dravix::NameTitleValuesNotDrawn(*t, true);
    Named out;
    for (const auto& e : borlex::CurrentOpenAccount().Entries()) out.emplace_back(e.heading, e.item);
    borlex::CurrentOpenAccount().Clear();
    const Named expected = *c.named ? Named{{dravix::kAccountDateAsTyped, c.named}} : Named{};
    EXPECT_EQ(out, expected) << c.named;
  }
}

// A class row whose depth lies above the row drawn before it runs back up the
// hole and has no band: named once by its depth and class (the rock grade, or
// the first class the row holds), the rows after it judged against the last
// row drawn; a depth the number rule does not read is judged by no row.
TEST(ValuesNotDrawn, ClassRowsRunningBackUpTheHole) {
  auto t = std::make_unique<LogTables>();
  const char* const rows[][3] = {{"4.00005", "", "Ⅳ～Ⅴ"}, {"4.0002", "", "Ⅲ"}, {"1.00", "", "Ⅱ"},
                                 {"3.00", "CL", ""},      {"4.0x", "", "D"},   {"4.50", "", "CM"},
                                 {"4.50", "", "CH"}};
  for (int r = 1; r <= 7; ++r) t->S(r, 1) = rows[r - 1][0], t->S(r, 3) = rows[r - 1][1], t->S(r, 8) = rows[r - 1][2];
  EXPECT_EQ(dravix::ClassRowsRunningBack(t->S), (std::vector<bool>{false, false, false, true, true, false, false, false}));
  const std::string back = dravix::kAccountClassRowAbove;
  EXPECT_EQ(back, "深度が前の行より浅いため, 図示しない岩級区分があります.");
  // Named for the drawings only: a data file keeps the rows as typed.
  EXPECT_EQ(Name(*t, dravix::kSourceTivra), (Named{{dravix::kAccountDepthNotDrawn, "岩級・コア区分 深度 4.0x"}}));
  borlex::CurrentOpenAccount().Clear();
  dravix::NameGraphValuesNotDrawn(*t, dravix::kSourceTivra);
  Named graphs;
  for (const auto& e : borlex::CurrentOpenAccount().Entries()) graphs.emplace_back(e.heading, e.item);
  borlex::CurrentOpenAccount().Clear();
  EXPECT_EQ(graphs, (Named{{back, "岩級・コア区分 深度 Ⅱ (1.00m)"}, {back, "岩級・コア区分 深度 CL (3.00m)"}}));
}

// A water reading with its date and no level has no mark in any drawing: a
// drawing's open names it by its date; a data file, which writes it, does not.
TEST(ValuesNotDrawn, AReadingWithItsDateAndNoLevel) {
  auto t = std::make_unique<LogTables>();
  t->W(1, 1) = "1.20", t->W(1, 2) = "4/10";
  t->W(2, 1) = " ", t->W(2, 2) = "4/12";
  t->W(3, 1) = "", t->W(3, 2) = "4/13";
  t->W(4, 1) = "3.40", t->W(4, 2) = "";
  EXPECT_EQ(Name(*t, dravix::kSourceTpj), Named{});
  borlex::CurrentOpenAccount().Clear();
  dravix::NameGraphValuesNotDrawn(*t, dravix::kSourceTpj);
  Named named;
  for (const auto& e : borlex::CurrentOpenAccount().Entries()) named.push_back({e.heading, e.item});
  const std::string dry = dravix::kAccountReadingWithoutLevel;
  EXPECT_EQ(named, (Named{{dry, "孔内水位 月日 4/12"}, {dry, "孔内水位 月日 4/13"}}));
}
