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
