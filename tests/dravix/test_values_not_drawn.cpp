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
  // The first 10 cm is also the value a qu graph plots: "12x" is no point there.
  EXPECT_EQ(Name(*t, dravix::kSourceJacicSoil),
            (Named{{m, "標準貫入試験 打撃回数 (2.15m)"},
                   {m, "標準貫入試験 打撃回数 (4.15m)"},
                   {m, "標準貫入試験 打撃回数 (6.15m)"},
                   {dravix::kAccountSoundingValueNotPlotted, "標準貫入試験 打撃回数 0-10cm 12x (5.15m)"}}));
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

// A core's, a Lugeon test's, a tracer logging's and a qu graph's values the
// number rule does not read: their graphs plot no point for them.
TEST(ValuesNotDrawn, GraphValuesTheNumberRuleDoesNotRead) {
  const char* const typed[] = {"12", "１２", "", "12x", "1O", "-", "不明"};
  const bool named[] = {false, false, false, true, true, true, true};
  const char* h = dravix::kAccountSoundingValueNotPlotted;
  for (std::size_t k = 0; k < std::size(typed); ++k) {
    const std::string v = typed[k];
    auto t = std::make_unique<LogTables>();
    t->o(1, 1) = "1.00", t->o(1, 2) = v, t->o(1, 3) = "50";
    t->o(2, 1) = "2.00", t->o(2, 2) = "30", t->o(2, 3) = v;
    t->P(1, 1) = "3.00", t->P(1, 2) = "4.00", t->P(1, 4) = v, t->P(1, 7) = "2.0", t->P(1, 10) = "0.5,10," + v + ",20,";
    t->r(1, 1) = "5.00", t->r(1, 3) = "100," + v + ",";
    t->C(1, 1) = "6.15", t->C(1, 2) = "10", t->C(1, 3) = v;
    const Named expected =
        named[k] ? Named{{h, "最大コア長・RQD 最大コア長 " + v + " (1.00m)"},
                         {h, "最大コア長・RQD RQD " + v + " (2.00m)"},
                         {h, "ルジオン試験 ルジオン値 " + v + " (3.00m)"},
                         {h, "ルジオン試験 有効圧力・注入量 " + v + " (3.00m)"},
                         {h, "トレーサー検層 測定値 " + v + " (5.00m)"},
                         {h, "標準貫入試験 打撃回数 0-10cm " + v + " (6.15m)"}}
                 : Named{};
    EXPECT_EQ(Name(*t, dravix::kSourceJacicSoil), expected) << v;
  }
  // A qu value read as a count's blows, or a word the count rule knows, was
  // never a point of a number the graph lost.
  auto t = std::make_unique<LogTables>();
  t->C(1, 1) = "1.15", t->C(1, 2) = "10", t->C(1, 3) = "10/5";
  t->C(2, 1) = "2.15", t->C(2, 2) = "0", t->C(2, 3) = "自沈";
  EXPECT_EQ(Name(*t, dravix::kSourceJacicSoil), Named{});
}
