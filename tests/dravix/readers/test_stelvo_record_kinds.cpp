// The .bor file has no block for classifications, core recovery, RQD,
// Lugeon tests and the other record kinds of a log, and no field for some
// values of the kinds it writes: each such value is named, by kind, depth,
// field and value, when the log is to be written as a .bor file, and the
// file's bytes are those it holds without them.
#include <string>
#include <vector>

#include "common/open_account.h"
#include "common/table_cells.h"
#include "dravix/program_state.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/readers/stelvo_record_kinds.h"
#include "tests/dravix/dravix_fixture.h"

namespace {

using dravix::LogTables;
using dravix::TextTable;
using namespace borlex::table_cells;

struct Cell {
  char table;
  int row, column;
  const char* text;
};

TextTable& TableOf(LogTables& t, char table) {
  switch (table) {
    case 'S': return t.S;
    case 'O': return t.O;
    case 'o': return t.o;
    case 'P': return t.P;
    case 'H': return t.H;
    case 'V': return t.V;
    case 'e': return t.e;
    case 'c': return t.c;
    case 'w': return t.w;
    case 'W': return t.W;
    case 'C': return t.C;
    case 'G': return t.G;
    case 'J': return t.J;
    default: return t.A;
  }
}

class StelvoRecordKindsTest : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    dravix::SetStelvoDefaults();
  }
  // One layer, one test: a log the file holds whole.
  LogTables& Base() {
    LogTables& t = dravix::Tables();
    t.A(1, kGeologyDepthColumn) = "5.00";
    t.A(1, kGeologyNameColumn) = "砂岩";
    t.A(1, kGeologyColourColumn) = "灰";
    t.C(1, kSptDepthColumn) = "1.15";
    t.C(1, kSptBlowsColumn) = "12";
    for (int c = kSptFirstTenColumn; c <= kSptThirdTenColumn; ++c) t.C(1, c) = "4";
    return t;
  }
  static std::vector<std::pair<std::string, std::string>> Named() {
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(dravix::Tables());
    std::vector<std::pair<std::string, std::string>> out;
    for (const auto& e : borlex::CurrentOpenAccount().Entries()) out.emplace_back(e.heading, e.item);
    return out;
  }
};

}  // namespace

// Each kind without a block: every value of its rows named under the kind's
// heading, which counts its rows and values; nothing of it in the file.
TEST_F(StelvoRecordKindsTest, EveryKindWithoutABlockIsNamedByDepthFieldAndValue) {
  const struct Case {
    char kind;
    std::vector<Cell> cells;
    int rows;
    std::vector<std::string> items;
  } cases[] = {
      {'S',
       {{'S', 1, 1, "0.70"}, {'S', 1, 3, "E"}, {'S', 1, 4, "VIII"}, {'S', 1, 6, "ε"}, {'S', 1, 8, "D"},
        {'S', 2, 1, "2.00"}, {'S', 2, 2, "褐淡茶"}, {'S', 2, 5, "d"}, {'S', 2, 7, "2"}, {'S', 2, 8, "CL"}},
       2,
       {"0.70m 硬軟 E", "0.70m コア形状 VIII", "0.70m 風化 ε", "0.70m 岩級 D", "2.00m 色調 褐淡茶", "2.00m 割れ目 d",
        "2.00m 変質 2", "2.00m 岩級 CL"}},
      {'O', {{'O', 1, 1, "1.00"}, {'O', 1, 2, "95"}, {'O', 1, 4, "0"}}, 1, {"1.00m 採取率 95"}},
      {'o',
       {{'o', 1, 1, "1.00"}, {'o', 1, 2, "25"}, {'o', 1, 3, "10"}, {'o', 2, 1, "2.00"}, {'o', 2, 3, "0"}},
       2,
       {"1.00m 最大コア長 25", "1.00m RQD 10", "2.00m RQD 0"}},
      {'P',
       {{'P', 1, 1, "6.00"}, {'P', 1, 2, "11.00"}, {'P', 1, 4, "4.5"}, {'P', 1, 5, "0.20"}, {'P', 1, 7, "1.0"},
        {'P', 1, 10, "0.20,0.90,0.39,1.76,"}},
       1,
       {"6.00m 下端深度 11.00", "6.00m ルジオン値 4.5", "6.00m 圧力開始点 0.20", "6.00m 圧力最大スケール 1.0",
        "6.00m 測定値 0.20", "6.00m 測定値 0.90", "6.00m 測定値 0.39", "6.00m 測定値 1.76"}},
      {'H', {{'H', 1, 1, "3.00"}, {'H', 1, 2, "66"}, {'H', 1, 6, "HQ/メタル"}}, 1,
       {"3.00m 孔径 66", "3.00m コアチューブ・ビット HQ/メタル"}},
      {'V', {{'V', 1, 1, "4.00"}, {'V', 1, 2, "4.50"}, {'V', 1, 3, "粘土化"}}, 1, {"4.00m 下端深度 4.50", "4.00m 性状 粘土化"}},
      {'e', {{'e', 1, 1, "2.00"}, {'e', 1, 2, "緩い"}}, 1, {"2.00m 相対密度 緩い"}},
      {'c', {{'c', 1, 1, "0.25"}, {'c', 1, 2, "7"}}, 1, {"0.25m 測定値 7"}},
      // Readings of the second water table the first does not repeat.
      {'w', {{'w', 1, 1, "-3.10"}, {'w', 1, 2, "10/01"}}, 1, {"水位 -3.10", "-3.10m 月日 10/01"}},
  };
  const std::string clean = dravix::ComposeStelvoFile(Base());
  for (const Case& c : cases) {
    dravix::ResetProgramState();
    dravix::SetStelvoDefaults();
    LogTables& t = Base();
    for (const Cell& cell : c.cells) TableOf(t, cell.table)(cell.row, cell.column) = cell.text;
    EXPECT_EQ(dravix::ComposeStelvoFile(t), clean) << c.kind;
    const auto named = Named();
    const std::string heading =
        dravix::BorKindLeftOutHeading(c.kind, c.rows, static_cast<int>(c.items.size()));
    std::vector<std::string> items;
    for (const auto& [h, item] : named) {
      EXPECT_EQ(h, heading) << c.kind << " " << item;
      items.push_back(item);
    }
    EXPECT_EQ(items, c.items) << c.kind;
  }
}

// A test's remark, an in-situ test's result and a drilling row's feed: the
// kinds are written, these fields have no place in their lines.
TEST_F(StelvoRecordKindsTest, FieldsTheWrittenKindsLinesLeaveOutAreNamed) {
  LogTables& t = Base();
  EXPECT_TRUE(Named().empty());
  t.C(1, kSptRemarkColumn) = "礫あたり";
  t.G(1, kInSituTopColumn) = "3.00";
  t.G(1, kInSituBottomColumn) = "3.50";
  t.G(1, kInSituNameColumn) = "孔内載荷";
  t.G(1, kInSituResultColumn) = "E=12MPa";
  t.J(1, kDrillingDepthColumn) = "2.00";
  t.J(1, kDrillingDateColumn) = "4/12";
  t.J(1, kDrillingWaterSupplyColumn) = "20";
  t.Z[borlex::kTitleSurveyPurpose] = "3";
  const std::vector<std::pair<std::string, std::string>> expected{
      {dravix::kAccountBorNoPlace, "標準貫入試験 1.15m 備考 礫あたり"},
      {dravix::kAccountBorNoPlace, "原位置試験 3.00m 試験結果 E=12MPa"},
      {dravix::kAccountBorNoPlace, "削孔状況 2.00m 送水量 20"},
      {dravix::kAccountBorNoPlace, "標題 調査目的 3"}};
  EXPECT_EQ(Named(), expected);
}

// What the file holds another way is not named: a classification's colour
// the layers took at their depth, the second water table's copy of the
// first. The drilled length has no line and its reader makes none from the
// layers: one the title gives is named, the last layer's bottom too.
TEST_F(StelvoRecordKindsTest, ValuesTheFileHoldsOtherwiseAreNotNamed) {
  LogTables& t = Base();
  t.S(1, kClassDepthColumn) = "5.00";
  t.S(1, 2) = "灰";
  t.W(1, kWaterLevelColumn) = "-2.30";
  t.W(1, kWaterDateColumn) = "4/12";
  t.W(1, kWaterFlagsColumn) = "3";
  for (int c = 1; c <= 8; ++c) t.w(1, c) = t.W(1, c);
  EXPECT_TRUE(Named().empty());
  t.Z[kTitleDrilledLength] = "5.00";
  EXPECT_EQ(Named(), (std::vector<std::pair<std::string, std::string>>{{dravix::kAccountBorNoPlace, "標題 総削孔長 5.00"}}));
  t.Z[kTitleDrilledLength] = "6.50";
  t.S(1, 2) = "暗灰";
  const std::vector<std::pair<std::string, std::string>> expected{
      {dravix::BorKindLeftOutHeading('S', 1, 1), "5.00m 色調 暗灰"},
      {dravix::kAccountBorNoPlace, "標題 総削孔長 6.50"}};
  EXPECT_EQ(Named(), expected);
}

// A rock log's hundreds of values in one box: every kind's heading with its
// counts and first item shows, whatever the cap on item lines.
TEST_F(StelvoRecordKindsTest, TheBoxShowsEveryKindWithItsCountsAndFirstItem) {
  LogTables& t = Base();
  for (int r = 1; r <= 60; ++r) {
    t.S(r, kClassDepthColumn) = plat::Format("%d.00", r);
    t.S(r, 3) = "C";
    t.S(r, kClassRockGradeColumn) = "CM";
    t.O(r, kCoreDepthColumn) = plat::Format("%d.00", r);
    t.O(r, 2) = "100";
  }
  t.P(1, kLugeonTopColumn) = "6.00";
  t.P(1, kLugeonBottomColumn) = "11.00";
  t.P(1, kLugeonValueColumn) = "4.5";
  Named();
  const std::string box = borlex::CurrentOpenAccount().Message();
  for (const std::string& line :
       {dravix::BorKindLeftOutHeading('S', 60, 120), std::string("　1.00m 硬軟 C 1件"),
        dravix::BorKindLeftOutHeading('O', 60, 60), std::string("　1.00m 採取率 100 1件"),
        dravix::BorKindLeftOutHeading('P', 1, 2), std::string("　6.00m 下端深度 11.00 1件")})
    EXPECT_NE(box.find(line + "\n"), std::string::npos) << plat::Cp932ToUtf8(line) << "\n" << plat::Cp932ToUtf8(box);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries().size(), 182u);
}
