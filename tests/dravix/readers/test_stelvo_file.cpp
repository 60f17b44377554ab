// The .bor writer and the TPJ and GTJ readers: expected bytes written out by
// hand, the file read back, and the conversions of single fields.
#include <gtest/gtest.h>

#include "common/log_title.h"
#include "common/open_account.h"
#include "common/table_cells.h"

#include "dravix/readers/source_kind.h"
#include "dravix/readers/gtj_reader.h"
#include "dravix/pattern_map.h"
#include "dravix/program_state.h"
#include "dravix/settings.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/readers/tpj_reader.h"
#include "dravix/values_not_drawn.h"
#include "tests/dravix/dravix_fixture.h"

namespace {

using dravix::LogTables;

class StelvoTest : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    dravix::SetStelvoDefaults();
    dravix::TpjReader() = {};
    dravix::GtjReader() = {};
  }
  LogTables& Tables() { return dravix::Tables(); }

  void Fill() {
    LogTables& t = Tables();
    auto& z = t.Z;
    z[1] = "調査 業務";
    z[2] = "";
    z[3] = "   ";
    z[4] = "地点A";
    z[5] = "発注者";
    z[34] = "平成";  // the era of the date line, as a TPJ log gives it
    z[6] = "20";
    z[7] = "5";
    z[8] = "1";
    z[9] = "20";
    z[10] = "6";
    z[11] = "2";
    z[12] = "TP";
    z[13] = "12.5";
    z[16] = "a";
    z[17] = "b c";
    z[18] = "";
    z[19] = "d";
    z[20] = "会社";
    z[21] = "x";
    z[22] = "y";
    z[23] = "z";
    z[24] = "1";
    z[25] = "2";
    z[26] = "3";
    z[27] = "B-1";
    z[28] = "S1";
    z[39] = "技師";
    z[40] = "代理人";
    z[51] = "35";
    z[52] = "40";
    z[53] = "12.3";
    z[54] = "139";
    z[55] = "45";
    z[56] = "6.78";
    t.A(1, 1) = "2.00";
    t.A(1, 2) = "砂";
    t.A(1, 4) = "黄灰";
    t.A(1, 5) = "100.1";
    t.A(2, 1) = "5.00";
    t.A(2, 2) = "粘土";
    t.A(2, 3) = "シルト";
    t.A(2, 4) = "暗灰";
    t.A(2, 5) = "200.2";
    t.A(3, 1) = "8.00";
    t.A(3, 2) = "礫";
    t.A(3, 5) = "300.0";
    t.K(1, 1) = "0.00";
    t.K(1, 4) = "細砂 主体\r\n";
    t.K(2, 1) = "2.00";
    t.K(2, 4) = "粘性高い\r\n";
    t.K(3, 1) = "3.50";
    t.K(3, 4) = "貝殻混じり\r\n";
    t.K(4, 1) = "6.00";
    t.K(4, 4) = "礫径2cm";
    t.C(1, 1) = "1.15";
    t.C(1, 2) = " 3";
    t.C(1, 3) = "1";
    t.C(1, 4) = "1";
    t.C(1, 5) = "1";
    t.C(2, 1) = "3.15";
    t.C(2, 2) = "12";
    t.C(2, 3) = "4";
    t.C(2, 4) = "4";
    t.C(2, 5) = "4";
    t.C(3, 1) = "6.15";
    t.C(3, 2) = "50/20";
    t.C(3, 3) = "30";
    t.C(3, 4) = "20/10";
    t.C(3, 5) = "";
    t.E(1, 1) = "1.00";
    t.E(1, 2) = "1.80";
    t.E(1, 3) = "T-1";
    t.E(1, 4) = "乱さない";
    t.E(1, 5) = "試料 1";
    t.N(1, 1) = "0.00";
    t.N(1, 2) = "8.00";
    t.N(1, 3) = "沖積層";
    t.J(1, 1) = "1.00";
    t.J(1, 2) = "66/1";
    t.W(1, 1) = "1.20";
    t.W(1, 2) = "9/30";
    t.W(1, 4) = "3";
    t.G(1, 1) = "4.00";
    t.G(1, 2) = "孔内水平載荷";
    t.G(1, 3) = "";
  }
};

// Written out by hand from the table set of Fill.
const char kExpected[] =
    "TPJ2 Ge201\r\n"
    "調査_業務\r\n@\r\n@\r\n@\r\n発注者\r\n_\r\n"
    "35 40 12.30\r\n139 45 6.78\r\n"
    "地点A\r\n"
    "平成 20 5 1 20 6 2\r\n"
    "技師\r\n代理人\r\n"
    "a b_c @ d\r\n"
    "TP12.50 1 2 3\r\n"
    "会社\r\nx\r\ny\r\nz\r\n"
    "1.20 9 30\r\n"
    "10.00 -1 50 soilpat.asg\r\n"
    "2.00 砂 黄灰 非常に緩い @\r\n細砂_主体\r\n-1\r\n"
    "5.00 粘土･シルト 暗灰 @ 硬い\r\n粘性高い\r\n[3.50]貝殻混じり\r\n-1\r\n"
    "8.00 礫 @ @ @\r\n[6.00]礫径2cm\r\n-1\r\n"
    "-1\r\n"
    "1.15 1.45 1 10 1 10 1 10\r\n"
    "3.15 3.45 4 10 4 10 4 10\r\n"
    "6.15 6.35 30 10 20 10 -1 -1\r\n"
    "-1\r\n"
    "1.00 1.80 T-1 乱さない\r\n-1\r\n"
    "0.00 8.00 沖積層\r\n-1\r\n"
    "1.00 66 1\r\n-1\r\n"
    "1100 b_no B-1\r\n1100 s_no S1\r\n1100 minw 0\r\n1100 org @\r\n1100 mod @\r\n"
    "1200 -1.20 9 30\r\n"
    "1300 4.00 9999.00 孔内水平載荷 @\r\n"
    "1400 試料_1\r\n"
    "-1\r\n";

void ReadBack(const std::string& file) {
  dravix::ClearBoringTables(dravix::Tables());
  // A file is read by a reader started afresh, as Open does: the signature
  // starts a header only before a file has started.
  dravix::TpjReader() = {};
  std::size_t at = 0;
  while (at < file.size()) {
    std::size_t end = file.find("\r\n", at);
    if (end == std::string::npos) end = file.size();
    dravix::ParseTpjLine(file.substr(at, end - at));
    at = end + 2;
  }
}

TEST_F(StelvoTest, WritesTheFileByteForByteAndReadsItBack) {
  LogTables& t = Tables();
  Fill();
  const std::string file = dravix::ComposeStelvoFile(t);
  EXPECT_EQ(file, kExpected);

  ReadBack(file);
  const auto& z = t.Z;
  EXPECT_EQ(z[1], "調査 業務");
  EXPECT_EQ(z[2], "");
  EXPECT_EQ(z[3], " ");
  EXPECT_EQ(z[4], "地点A");
  EXPECT_EQ(z[5], "発注者");
  EXPECT_EQ(z[34], "平成");
  EXPECT_EQ(z[6], "20");
  EXPECT_EQ(z[11], "2");
  EXPECT_EQ(z[12], "TP");
  EXPECT_EQ(z[13], "12.50");
  EXPECT_EQ(z[24], "1");
  EXPECT_EQ(z[26], "3");
  EXPECT_EQ(z[16], "a");
  EXPECT_EQ(z[17], "b c");
  EXPECT_EQ(z[18], "");
  EXPECT_EQ(z[19], "d");
  for (int c : {20, 21, 22, 23}) EXPECT_FALSE(z[c].empty());
  EXPECT_EQ(z[39], "技師");
  EXPECT_EQ(z[40], "代理人");
  EXPECT_EQ(z[51], "35");
  EXPECT_EQ(z[53], "12.30");
  EXPECT_EQ(z[56], "6.78");
  EXPECT_EQ(z[41], "主任技師");
  EXPECT_EQ(z[27], "B-1");
  EXPECT_EQ(z[28], "S1");
  EXPECT_EQ(z[45], "8.00");
  EXPECT_EQ(t.A(1, 1), "2.00");
  EXPECT_EQ(t.A(1, 2), "砂");
  EXPECT_EQ(t.A(2, 2), "粘土");
  EXPECT_EQ(t.A(2, 3), "シルト");
  EXPECT_EQ(t.A(2, 11), "･");
  EXPECT_EQ(t.A(3, 1), "8.00");
  EXPECT_EQ(t.A(3, 2), "礫");
  // The colours come back after the names ("@": none).
  EXPECT_EQ(t.A(1, 4), "黄灰");
  EXPECT_EQ(t.A(2, 4), "暗灰");
  EXPECT_EQ(t.A(3, 4), "");
  EXPECT_EQ(t.K(1, 1), "0.00");
  EXPECT_EQ(t.K(1, 2), "2.00");
  EXPECT_EQ(t.K(1, 5), "1");
  EXPECT_EQ(t.K(3, 1), "3.50");
  EXPECT_EQ(t.K(3, 4), "貝殻混じり\r\n");
  EXPECT_EQ(t.K(4, 1), "6.00");
  EXPECT_EQ(t.K(4, 2), "8.00");
  EXPECT_EQ(t.C(3, 3), "30");
  EXPECT_EQ(t.C(1, 2), dravix::FormatNValueText("1", "1", "1"));
  EXPECT_EQ(t.W(1, 1), "1.20");
  EXPECT_EQ(t.E(1, 5), "試料 1");

  // Written again: the same bytes once what the file does not carry back
  // (pattern codes, the kind of water level, the test columns) is set.
  t.A(1, 5) = "100.1";
  t.A(2, 5) = "200.2";
  t.A(3, 5) = "300.0";
  t.W(1, 4) = "3";
  t.G(1, 2) = "孔内水平載荷";
  t.G(1, 3) = "";
  EXPECT_EQ(dravix::ComposeStelvoFile(t), kExpected);
}

// A water reading without a level is written with its date, and the
// readings after it too; a test without its total keeps its depth and its
// intervals; the line of a test whose depth is no number reads back as no
// test, named.
TEST_F(StelvoTest, AReadingWithoutALevelAndATestWithoutBlowCounts) {
  LogTables& t = Tables();
  Fill();
  t.W(2, 1) = " ", t.W(2, 2) = "10/1", t.W(2, 4) = "7";
  t.W(3, 1) = "2.40", t.W(3, 2) = "10/2", t.W(3, 4) = "3";
  t.C(2, 2) = "";  // no total
  EXPECT_NE(dravix::ComposeStelvoFile(t).find("\r\n1.15 1.45 1 10 1 10 1 10\r\n3.15 3.45 4 10 4 10 4 10\r\n6.15 "),
            std::string::npos);
  t.C(2, 1) = "3.15m";  // no depth
  const std::string file = dravix::ComposeStelvoFile(t);
  EXPECT_NE(file.find("\r\n1200 -1.20 9 30\r\n1200 9999.0 10 1\r\n1200 -2.40 10 2\r\n1300 "), std::string::npos);
  EXPECT_NE(file.find("\r\n1.15 1.45 1 10 1 10 1 10\r\n9999.0 9999.0 -1 -1 -1 -1 -1 -1\r\n6.15 "),
            std::string::npos);
  borlex::CurrentOpenAccount().Clear();
  ReadBack(file);
  EXPECT_EQ(t.C(1, 1), "1.15");
  EXPECT_EQ(t.C(2, 1), "6.15");
  EXPECT_EQ(t.C(3, 1), "");
  ASSERT_EQ(borlex::CurrentOpenAccount().Entries().size(), 1u);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].heading, borlex::kAccountValueMissing);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].item, "標準貫入試験 深度");
  EXPECT_EQ(t.W(3, 1), "2.40");
}

// A test line whose interval is no count reads back with that interval as
// typed and no total (never one made of its first digits), and the test is
// named after the open as one whose N is not plotted.
TEST_F(StelvoTest, AnIntervalThatIsNoCountGivesNoTotalAndIsNamed) {
  LogTables& t = Tables();
  Fill();
  std::string file = dravix::ComposeStelvoFile(t);
  const std::string line = "\r\n1.15 1.45 1 10 1 10 1 10\r\n";
  const std::size_t at = file.find(line);
  ASSERT_NE(at, std::string::npos);
  file.replace(at, line.size(), "\r\n1.15 1.45 12x 10 1 10 1 10\r\n");
  ReadBack(file);
  EXPECT_EQ(t.C(1, 3), "12x");
  EXPECT_EQ(t.C(1, 2), "");
  EXPECT_EQ(t.C(2, 2), "12");  // the next test whole
  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotDrawn(t, dravix::kSourceTpj);
  const auto& entries = borlex::CurrentOpenAccount().Entries();
  ASSERT_EQ(entries.size(), 1u) << borlex::CurrentOpenAccount().WholeMessage();
  EXPECT_EQ(entries[0].heading, dravix::kAccountCountNotPlotted);
  EXPECT_NE(entries[0].item.find("12x"), std::string::npos) << entries[0].item;
  EXPECT_NE(entries[0].item.find("0-10cm"), std::string::npos) << entries[0].item;
}

// The boring name goes out as a text field and comes back as it was: empty,
// or with its blanks.
TEST_F(StelvoTest, BoringNameReadsBackAsWritten) {
  for (const char* name : {"", "No. 1", "B-1"}) {
    LogTables& t = Tables();
    Fill();
    t.Z[5] = name;
    ReadBack(dravix::ComposeStelvoFile(t));
    EXPECT_EQ(t.Z[5], name);
    EXPECT_EQ(t.Z[3], " ");
  }
}

TEST_F(StelvoTest, ConvertsFieldsBothWays) {
  struct Case {
    const char* cell;
    const char* written;
    const char* readBack;
  } const cases[] = {
      {"", "@", ""}, {"   ", "_", " "}, {"a b", "a_b", "a b"}, {"砂 礫", "砂_礫", "砂 礫"}, {"地点 A", "地点_A", "地点 A"}, {"-1.0", "-1.0", "-1.0"}, {"-", "-", "-"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(dravix::StelvoText(c.cell), c.written) << c.cell;
    EXPECT_EQ(dravix::ConvertBlankFieldText(c.written), c.readBack) << c.cell;
  }
  EXPECT_EQ(dravix::ConvertBlankFieldText("-1"), "");
  EXPECT_EQ(dravix::ConvertBlankFieldText("_"), " ");
  EXPECT_EQ(dravix::StelvoInt("x"), -1);
  EXPECT_EQ(dravix::StelvoReal(""), 9999.0);
}

// The writer's "-1" for a text of none is the whole field: "-1.5" or "-1x"
// is a text and comes back as written, never dropped for its first digits.
TEST_F(StelvoTest, OnlyAWholeMinusOneIsATextOfNone) {
  struct Case {
    const char* field;
    const char* text;
  } const cases[] = {{"-1", ""}, {"-1.5", "-1.5"}, {"-1x", "-1x"}, {"-10", "-10"}, {"-1/2", "-1/2"}};
  for (const Case& c : cases) EXPECT_EQ(dravix::ConvertBlankFieldText(c.field), c.text) << c.field;
}

// Numbers the .bor holds as numbers are read by the number rule: a text it
// does not read goes out as none (-1, 9999), never as its first digits.
TEST_F(StelvoTest, NumbersByTheNumberRule) {
  struct Case {
    const char* cell;
    int whole;
    double real;
  } const cases[] = {{"12", 12, 12.0},       {" 12.5 ", 12, 12.5},  {"１２．５", 12, 12.5}, {"-3", -3, -3.0},
                     {"12x", -1, 9999.0},    {"12m", -1, 9999.0},   {"約12", -1, 9999.0}, {"1O", -1, 9999.0},
                     {"!3", -1, 9999.0},     {"", -1, 9999.0},      {"1,5", -1, 9999.0}};
  for (const Case& c : cases) {
    EXPECT_EQ(dravix::StelvoInt(c.cell), c.whole) << c.cell;
    EXPECT_EQ(dravix::StelvoReal(c.cell), c.real) << c.cell;
  }
}

// A title number, a depth or a water level the number rule does not read is
// written as none and named when the .bor is chosen; the clean file names
// nothing.
TEST_F(StelvoTest, NumbersTheFileCannotHoldAreNamed) {
  LogTables& t = Tables();
  Fill();
  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotWritten(t);
  EXPECT_TRUE(borlex::CurrentOpenAccount().Entries().empty());

  t.Z[13] = "12,5";
  t.Z[24] = "約30";
  t.Z[53] = "12\"";
  t.E(1, 2) = "1.80付近";
  t.W(1, 1) = "1.2x";
  const std::string file = dravix::ComposeStelvoFile(t);
  EXPECT_NE(file.find("\r\n35 40 9999.00\r\n"), std::string::npos) << plat::Cp932ToUtf8(file);
  EXPECT_NE(file.find("\r\nTP9999.00 -1 2 3\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n9999.00 -1 -1\r\n"), std::string::npos);  // the title's first reading
  EXPECT_NE(file.find("\r\n1.00 9999.00 T-1 乱さない\r\n"), std::string::npos);
  EXPECT_NE(file.find("\r\n1200 9999.0 9 30\r\n"), std::string::npos);  // the reading keeps its date
  EXPECT_EQ(file.find("1.20"), std::string::npos);
  EXPECT_EQ(file.find("12.50"), std::string::npos);

  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotWritten(t);
  std::vector<std::string> items;
  for (const auto& e : borlex::CurrentOpenAccount().Entries()) {
    EXPECT_EQ(e.heading, dravix::kAccountBorNumberLeftOut) << e.item;
    items.push_back(e.item);
  }
  const std::vector<std::string> expected{"標題 孔口標高 12,5", "標題 緯度_秒 12\"", "標題 角度 約30",
                                          "孔内水位 水位 1.2x", "試料採取 1.00m 下端深度 1.80付近"};
  EXPECT_EQ(items, expected);

  // A whole-number field given with a fraction is written by its whole part,
  // named.
  Fill();
  t.Z[borlex::kTitleHoleAngle] = "12.5";
  t.Z[borlex::kTitleLatitude + 2] = "12.5";  // seconds hold a fraction
  EXPECT_NE(dravix::ComposeStelvoFile(t).find(" 12 "), std::string::npos);
  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotWritten(t);
  ASSERT_EQ(borlex::CurrentOpenAccount().Entries().size(), 1u);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].heading, dravix::kAccountBorFractionCut);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].item, "標題 角度 12.5");
}

TEST_F(StelvoTest, BlankFields) {
  std::string out;
  EXPECT_EQ(dravix::GetBlankField(out, "", 1), -1);
  EXPECT_EQ(dravix::GetBlankField(out, "  a   bb c ", 2), 1);
  EXPECT_EQ(out, "bb");
  EXPECT_EQ(dravix::GetBlankField(out, "  a   bb c ", 4), 0);
  EXPECT_EQ(out, "");
  EXPECT_EQ(dravix::GetBlankField(out, "   ", 1), 0);
}

TEST_F(StelvoTest, NoWaterLevelAndClassRanges) {
  LogTables& t = Tables();
  const std::string file = dravix::ComposeStelvoFile(t);
  EXPECT_NE(file.find("\r\n9999.00 -1 -1\r\n"), std::string::npos);
  t.A(1, 1) = "4.00";
  t.A(1, 2) = "砂";
  t.C(1, 1) = "1.15";
  t.C(1, 2) = "3";
  t.C(2, 1) = "2.15";
  t.C(2, 2) = "12";
  const auto d = dravix::FindDensityClassRange(t, 0, 4, 1, 2);
  EXPECT_EQ(d.lowest, 0);
  EXPECT_EQ(d.highest, 2);
  const auto none = dravix::FindDensityClassRange(t, 5, 8, 1, 2);
  EXPECT_FALSE(none.found);
  EXPECT_EQ(none.lowest, 999);
  t.A(1, 5) = "100.1";
  EXPECT_NE(dravix::ComposeStelvoFile(t).find("4.00 砂 @ 非常に緩い～中位 @\r\n"), std::string::npos);
  t.A(1, 5) = "100.2";
  EXPECT_NE(dravix::ComposeStelvoFile(t).find("4.00 砂 @ @ 軟らかい～硬い\r\n"), std::string::npos);
  // A code that is no number has no class.
  for (const char* code : {"nan", "inf", "-inf", "1e308"}) {
    t.A(1, 5) = code;
    EXPECT_NE(dravix::ComposeStelvoFile(t).find("4.00 砂 @ @ @\r\n"), std::string::npos) << code;
  }
}

// Each count as the count rule reads it, through one layer asking for both
// classes; the words worked out by hand from the thresholds (density: N at
// least 4, 10, 30, 50; consistency: N above 2, 4, 8, 15, 30). A text that
// is no count gives no class; 自沈 is N 0; 50/0 and 貫入不能 are the
// densest and hardest class. A test's middle depth takes the penetration
// the rule reads, so 0/45 from 3.80 falls in the layer below.
TEST_F(StelvoTest, ClassWordsFromEveryKindOfCount) {
  struct Case {
    const char* start;
    const char* count;
    const char* classes;  // density and consistency fields of the layer
  } cases[] = {
      {"1.00", "12", "中位 硬い"},
      {"1.00", "12x", "@ @"},
      {"1.00", "15(10)", "@ @"},
      {"1.00", "5回", "@ @"},
      {"1.00", "", "@ @"},
      {"1.00", "自沈", "非常に緩い 非常に軟い"},
      {"3.80", "自沈", "非常に緩い 非常に軟い"},  // the middle 3.95, in the layer
      {"1.00", "貫入不能", "非常に密な 固結した"},
      {"3.95", "50/0", "非常に密な 固結した"},  // no penetration: the middle is the start
      {"1.00", "50/3", "非常に密な 固結した"},
      {"1.00", "0/45", "非常に緩い 非常に軟い"},
      {"3.80", "0/45", "@ @"},  // the middle 4.025, below the layer
      {"1.00", "3/30", "非常に緩い 軟らかい"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.count));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.A(1, 1) = "4.00";
    t.A(1, 2) = "砂";
    t.A(1, 5) = "100.3";
    t.C(1, 1) = c.start;
    t.C(1, 2) = c.count;
    const std::string file = dravix::ComposeStelvoFile(t);
    EXPECT_NE(file.find(std::string("\r\n4.00 砂 @ ") + c.classes + "\r\n"), std::string::npos)
        << plat::Cp932ToUtf8(file);
  }
}

// The test block: a test keeps its depth and every interval the count rule
// reads, whatever its total holds; a total alone goes out as the first
// interval, so that the file read back gives the same N; only a depth that
// is no number gives the line of a test without depth. What the file does
// not hold as typed is named by test and field, in words true of a file.
TEST_F(StelvoTest, TestLinesNeverTakeACountByItsFirstDigits) {
  using dravix::kAccountBorIntervalLeftOut, dravix::kAccountBorPenetrationCut, dravix::kAccountBorTestLeftOut,
      dravix::kAccountBorTotalAsInterval, dravix::kAccountBorWithoutTotal;
  using Note = std::pair<std::string, std::string>;
  const struct {
    const char* cells[5];  // depth, total, 0-10, 10-20, 20-30 cm
    const char* line;
    std::vector<Note> notes;
    const char* readBack;  // the total the file gives back
  } cases[] = {
      {{"1.00", "12x", "4", "4", "4"},
       "1.00 1.30 4 10 4 10 4 10",
       {{kAccountBorWithoutTotal, "標準貫入試験 1.00m 打撃回数 12x"}},
       "12"},
      {{"2.00", "50/7.9", "30", "20/7.9", "5回"},
       "2.00 2.08 30 10 20 7 -1 -1",
       {{kAccountBorPenetrationCut, "標準貫入試験 2.00m 10-20cm 20/7.9"},
        {kAccountBorIntervalLeftOut, "標準貫入試験 2.00m 20-30cm 5回"},
        {kAccountBorWithoutTotal, "標準貫入試験 2.00m 打撃回数 50/7.9"}},
       "50/17"},
      {{"3.00", "15(10)", "5", "5", "5"},
       "3.00 3.30 5 10 5 10 5 10",
       {{kAccountBorWithoutTotal, "標準貫入試験 3.00m 打撃回数 15(10)"}},
       "15"},
      {{"4.00", "自沈", "", "", ""},
       "4.00 4.30 -1 -1 -1 -1 -1 -1",
       {{kAccountBorWithoutTotal, "標準貫入試験 4.00m 打撃回数 自沈"}},
       ""},
      {{"5.00", "15", "", "", ""},
       "5.00 5.30 15 30 -1 -1 -1 -1",
       {{kAccountBorTotalAsInterval, "標準貫入試験 5.00m 打撃回数 15"}},
       "15"},
      {{"6.00", "50/0", "", "", ""},
       "6.00 6.00 50 0 -1 -1 -1 -1",
       {{kAccountBorTotalAsInterval, "標準貫入試験 6.00m 打撃回数 50/0"}},
       "50/0"},
      {{"7.00", "", "3", "4", "5"}, "7.00 7.30 3 10 4 10 5 10", {}, "12"},
      {{"8.00", "貫入不能", "", "50/2", ""},
       "8.00 8.02 -1 -1 50 2 -1 -1",
       {{kAccountBorWithoutTotal, "標準貫入試験 8.00m 打撃回数 貫入不能"}},
       "50/2"},
      {{"9.00", "10以上", "", "", ""},
       "9.00 9.30 -1 -1 -1 -1 -1 -1",
       {{kAccountBorWithoutTotal, "標準貫入試験 9.00m 打撃回数 10以上"}},
       ""},
      {{"10.00", "50/10cm", "20", "30/5", ""},
       "10.00 10.15 20 10 30 5 -1 -1",
       {{kAccountBorWithoutTotal, "標準貫入試験 10.00m 打撃回数 50/10cm"}},
       "50/15"},
      {{"11.00", "12", "１２", "", ""},
       "11.00 11.30 12 10 -1 -1 -1 -1",
       {{kAccountBorWithoutTotal, "標準貫入試験 11.00m 打撃回数 12"}},
       "12/10"},
      {{"12.00", "15", "5", "5", "5"}, "12.00 12.30 5 10 5 10 5 10", {}, "15"},
      {{"13.5", " 4", "1", "1", "2"}, "13.50 13.80 1 10 1 10 2 10", {}, " 4"},
      {{"15.00", "15", "12x", "", ""},  // an interval typed: the total is not put in its place
       "15.00 15.30 -1 -1 -1 -1 -1 -1",
       {{kAccountBorIntervalLeftOut, "標準貫入試験 15.00m 0-10cm 12x"},
        {kAccountBorWithoutTotal, "標準貫入試験 15.00m 打撃回数 15"}},
       ""},
      {{"14.00m", "10", "3", "3", "4"},
       "9999.0 9999.0 -1 -1 -1 -1 -1 -1",
       {{kAccountBorTestLeftOut, "標準貫入試験 深度 14.00m"}},
       nullptr},
  };
  LogTables& t = Tables();
  dravix::ClearBoringTables(t);
  t.A(1, 1) = "20.00";
  t.A(1, 2) = "砂";
  int row = 0;
  std::string block = "-1\r\n";  // the end of the geology block
  std::vector<Note> named;
  for (const auto& c : cases) {
    ++row;
    for (int col = 0; col < 5; ++col) t.C(row, col + 1) = c.cells[col];
    const dravix::StelvoTestLine test = dravix::ComposeStelvoTest(t, row);
    EXPECT_EQ(test.line, c.line) << c.cells[0];
    EXPECT_EQ(test.notes, c.notes) << c.cells[0];
    block += std::string(c.line) + "\r\n";
    named.insert(named.end(), c.notes.begin(), c.notes.end());
  }
  const std::string file = dravix::ComposeStelvoFile(t);
  EXPECT_NE(file.find("\r\n-1\r\n" + block + "-1\r\n"), std::string::npos) << plat::Cp932ToUtf8(file);

  // The message after the open names the same, in the same order.
  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotWritten(t);
  std::vector<Note> entries;
  for (const auto& e : borlex::CurrentOpenAccount().Entries()) entries.emplace_back(e.heading, e.item);
  EXPECT_EQ(entries, named);
  EXPECT_EQ(borlex::CurrentOpenAccount().WholeMessage().find("描きます"), std::string::npos);

  // Read back: every test with a depth, each with the total its intervals give.
  borlex::CurrentOpenAccount().Clear();
  ReadBack(file);
  int r = 0;
  for (const auto& c : cases) {
    if (!c.readBack) continue;
    ++r;
    const std::string line = c.line;
    EXPECT_EQ(t.C(r, 1), line.substr(0, line.find(' '))) << c.cells[0];
    EXPECT_EQ(t.C(r, 2), c.readBack) << c.cells[0];
  }
  EXPECT_EQ(t.C(r + 1, 1), "");
}

// The survey's dates: the era by the calendar (令和 from 2019-05-01, 平成
// from 1989-01-08), from the era the log gives or a year as the logs write
// it; the water readings' month and day by the date rule, a text that is no
// date written -1 and named, never its first digits.
TEST_F(StelvoTest, DatesByTheCalendarAndTheDateRule) {
  const struct {
    const char* lead;
    const char* year;
    const char* month;
    const char* day;
    const char* line;
    bool named;
  } titles[] = {
      {"", "8", "4", "6", "令和 8 4 6 -1 -1 -1", false},
      {"令和", "8", "4", "6", "令和 8 4 6 -1 -1 -1", false},
      {"平成", "8", "4", "6", "平成 8 4 6 -1 -1 -1", false},
      {"平成", "31", "4", "30", "平成 31 4 30 -1 -1 -1", false},
      {"平成", "31", "5", "1", "令和 1 5 1 -1 -1 -1", false},
      {"", "2026", "4", "6", "令和 8 4 6 -1 -1 -1", false},
      {"", "1989", "1", "7", "昭和 64 1 7 -1 -1 -1", false},
      {"", "31", "", "", "平成 31 -1 -1 -1 -1 -1", false},
      {"", "1", "", "", "令和 1 -1 -1 -1 -1 -1", false},
      {"", "50", "3", "3", "昭和 50 3 3 -1 -1 -1", false},
      {"", "x", "5", "1", "@ -1 5 1 -1 -1 -1", true},
      {"", "", "", "", "@ -1 -1 -1 -1 -1 -1", false},
      {"", "20", "5月", "1", "平成 20 -1 1 -1 -1 -1", true},
  };
  for (const auto& c : titles) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.lead) + c.year + "/" + c.month + "/" + c.day));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.Z[34] = c.lead;
    t.Z[6] = c.year, t.Z[7] = c.month, t.Z[8] = c.day;
    const std::string file = dravix::ComposeStelvoFile(t);
    EXPECT_NE(file.find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos) << plat::Cp932ToUtf8(file);
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(t);
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(dravix::kAccountBorDateLeftOut), c.named ? 1 : 0);
  }

  const struct {
    const char* date;
    const char* monthDay;
    bool named;
  } dates[] = {
      {"2023/04/10", " 4 10", false}, {"4/12", " 4 12", false},      {"Ｈ２０．４．１２", " 4 12", false},
      {"2008/4/31", " -1 -1", true},  {"13/1", " -1 -1", true},       {"66/1", " -1 -1", true},
      {"4/12頃", " -1 -1", true},      {"", " -1 -1", false},          {"-1/-1", " -1 -1", false},
  };
  for (const auto& c : dates) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.date));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.W(1, 1) = "1.20", t.W(1, 2) = c.date, t.W(1, 4) = "3";
    const std::string file = dravix::ComposeStelvoFile(t);
    EXPECT_NE(file.find("\r\n1200 -1.20" + std::string(c.monthDay) + "\r\n"), std::string::npos)
        << plat::Cp932ToUtf8(file);
    const std::string title = *c.date ? "1.20" + std::string(c.monthDay) : "1.20 @ @";
    EXPECT_NE(file.find("\r\n" + title + "\r\n"), std::string::npos);
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(t);
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(dravix::kAccountBorDateLeftOut), c.named ? 1 : 0);
  }

  // A drilling row's second column holds a date or a diameter or two
  // numbers: a date by the date rule, else each part by the number rule,
  // one that is no number written -1 and named.
  const struct {
    const char* cell;
    const char* line;
    int named;
  } drilling[] = {{"66", "2.00 66 -1", 0},       {"66/1", "2.00 66 1", 0},    {"６６", "2.00 66 -1", 0},
                  {"66mm", "2.00 -1 -1", 1},     {"66/x", "2.00 66 -1", 1},   {"", "2.00 -1 -1", 0},
                  {"2003/04/01", "2.00 4 1", 0}, {"04／01", "2.00 4 1", 0}, {"-1/-1", "2.00 -1 -1", 0}};
  for (const auto& c : drilling) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.cell));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.J(1, 1) = "2.00", t.J(1, 2) = c.cell;
    EXPECT_NE(dravix::ComposeStelvoFile(t).find("\r\n" + std::string(c.line) + "\r\n-1\r\n1100 "), std::string::npos);
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(t);
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(dravix::kAccountBorNumberLeftOut), c.named);
  }
}

// The date line holds one era: both dates of the survey are written in the
// start's era (the end's where the start gives no year) and read back as the
// years they are; an end that era cannot hold as a year of one or two digits
// is written as none and named, never read back as another year. A day the
// calendar does not have is no date: none whole, named.
TEST_F(StelvoTest, BothDatesOfAPeriodReadBackAsTheYearsTheyAre) {
  const struct {
    const char *era1, *y1, *m1, *d1, *era2, *y2, *m2, *d2;
    const char* line;
    int start, end;  // the Western years read back (0: none)
    const char* heading;  // what names a date ("": nothing)
  } cases[] = {
      {"平成", "31", "4", "30", "令和", "1", "5", "1", "平成 31 4 30 31 5 1", 2019, 2019, ""},
      {"平成", "31", "4", "30", "令和", "元", "5", "1", "平成 31 4 30 31 5 1", 2019, 2019, ""},
      {"昭和", "63", "12", "1", "平成", "2", "3", "1", "昭和 63 12 1 65 3 1", 1988, 1990, ""},
      {"", "2018", "12", "1", "", "2019", "6", "1", "平成 30 12 1 31 6 1", 2018, 2019, ""},
      {"", "", "", "", "令和", "2", "4", "1", "令和 -1 -1 -1 2 4 1", 0, 2020, ""},
      {"平成", "5", "4", "1", "", "", "", "", "平成 5 4 1 -1 -1 -1", 1993, 0, ""},
      {"令和", "2", "4", "1", "平成", "30", "4", "1", "令和 2 4 1 -1 -1 -1", 2020, 0, dravix::kAccountBorNoPlace},
      {"平成", "25", "2", "29", "平成", "25", "3", "1", "平成 -1 -1 -1 25 3 1", 0, 2013,
       dravix::kAccountBorDateLeftOut},
      {"平成", "24", "13", "1", "平成", "25", "3", "1", "平成 -1 -1 -1 25 3 1", 0, 2013,
       dravix::kAccountBorDateLeftOut},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.era1) + c.y1 + "/" + c.m1 + "/" + c.d1 + "~" + c.era2 + c.y2 + "/" +
                                   c.m2 + "/" + c.d2));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.Z[34] = c.era1, t.Z[6] = c.y1, t.Z[7] = c.m1, t.Z[8] = c.d1;
    t.Z[35] = c.era2, t.Z[9] = c.y2, t.Z[10] = c.m2, t.Z[11] = c.d2;
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(t);
    int named = 0;
    for (const auto& e : borlex::CurrentOpenAccount().Entries()) {
      named += e.heading == c.heading;
      EXPECT_TRUE(*c.heading) << plat::Cp932ToUtf8(e.heading + " " + e.item);
    }
    EXPECT_EQ(named, *c.heading ? 1 : 0);
    const std::string file = dravix::ComposeStelvoFile(t);
    EXPECT_NE(file.find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos) << plat::Cp932ToUtf8(file);
    ReadBack(file);
    EXPECT_EQ(borlex::ReadLogTitleDate(t.Z, 6).year, c.start);
    EXPECT_EQ(borlex::ReadLogTitleDate(t.Z, 9).year, c.end);
  }
}

// The file has no drilled length: one the title gives is named, and a file
// read back gives none (its depth line is the last layer's bottom).
TEST_F(StelvoTest, ADrilledLengthIsNamedAndNeverMadeFromTheLayers) {
  LogTables& t = Tables();
  Fill();
  t.Z[37] = "12.00";
  borlex::CurrentOpenAccount().Clear();
  dravix::NameValuesNotWritten(t);
  ASSERT_EQ(borlex::CurrentOpenAccount().CountUnder(dravix::kAccountBorNoPlace), 1);
  EXPECT_EQ(borlex::CurrentOpenAccount().Entries()[0].item, "標題 総削孔長 12.00");
  ReadBack(dravix::ComposeStelvoFile(t));
  EXPECT_EQ(t.Z[37], "");
  EXPECT_EQ(t.Z[45], "8.00");
}

// The title as the title reader reads it: the era the log states (an era
// year past its era's end as the calendar has it, 元 and 0 the era's first
// year) and the elevation in the forms people type; what is no number is
// written as none and named.
TEST_F(StelvoTest, TheTitlesEraAndElevationAsTheTitleReaderReadsThem) {
  const struct {
    const char* era;
    const char* year;
    const char* month;
    const char* day;
    const char* line;
  } dates[] = {
      {"平成", "5", "4", "1", "平成 5 4 1 -1 -1 -1"},   {"昭和", "5", "4", "1", "昭和 5 4 1 -1 -1 -1"},
      {"H", "5", "4", "1", "平成 5 4 1 -1 -1 -1"},      {"平成", "33", "4", "1", "令和 3 4 1 -1 -1 -1"},
      {"令和", "元", "5", "1", "令和 1 5 1 -1 -1 -1"},  {"平成", "元", "1", "8", "平成 1 1 8 -1 -1 -1"},
      {"平成", "0", "4", "1", "平成 1 4 1 -1 -1 -1"},   {"", "5", "4", "1", "令和 5 4 1 -1 -1 -1"},
      {"令和", "H5", "4", "1", "平成 5 4 1 -1 -1 -1"},
  };
  for (const auto& c : dates) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.era) + c.year + "/" + c.month + "/" + c.day));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.Z[34] = c.era;
    t.Z[6] = c.year, t.Z[7] = c.month, t.Z[8] = c.day;
    const std::string file = dravix::ComposeStelvoFile(t);
    EXPECT_NE(file.find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos) << plat::Cp932ToUtf8(file);
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(t);
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(dravix::kAccountBorDateLeftOut), 0);
  }
  const struct {
    const char* cell;
    const char* line;
    bool named;
  } elevations[] = {
      {"6.63", "孔口標高6.63 -1 -1 -1", false},     {"６．６３", "孔口標高6.63 -1 -1 -1", false},
      {"6.63m", "孔口標高6.63 -1 -1 -1", false},    {"T.P.6.63", "孔口標高6.63 -1 -1 -1", false},
      {"T.P.-1.2m", "孔口標高-1.20 -1 -1 -1", false}, {"6,63", "孔口標高9999.00 -1 -1 -1", true},
      {"6.63mm", "孔口標高9999.00 -1 -1 -1", true},
  };
  for (const auto& c : elevations) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.cell));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.Z[12] = "孔口標高";
    t.Z[13] = c.cell;
    EXPECT_NE(dravix::ComposeStelvoFile(t).find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos);
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(t);
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(dravix::kAccountBorNumberLeftOut), c.named ? 1 : 0);
  }
}

// The file glues the elevation's caption to its value and a reader takes the
// value from the first digit: a caption holding a digit, or ending in a sign,
// is left out and named, so the elevation reads back as written.
TEST_F(StelvoTest, TheElevationsCaptionNeverChangesTheElevationReadBack) {
  const struct {
    const char* caption;
    const char* elevation;
    const char* line;
    const char* captionBack;
    const char* elevationBack;
    bool named;
  } cases[] = {
      {"孔口標高", "35.5", "孔口標高35.50 -1 -1 -1", "孔口標高", "35.50", false},
      {"T.P.", "-0.65", "T.P.-0.65 -1 -1 -1", "T.P.", "-0.65", false},
      {"", "40", "40.00 -1 -1 -1", "", "40.00", false},
      {"12.50", "35.5", "35.50 -1 -1 -1", "", "35.50", true},
      {"標高50", "36.5", "36.50 -1 -1 -1", "", "36.50", true},
      {"10", "-40", "-40.00 -1 -1 -1", "", "-40.00", true},
      {"GL-", "5", "5.00 -1 -1 -1", "", "5.00", true},
      {"１２", "35.5", "１２35.50 -1 -1 -1", "１２", "35.50", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.caption) + "|" + c.elevation));
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    t.Z[12] = c.caption;
    t.Z[13] = c.elevation;
    const std::string file = dravix::ComposeStelvoFile(t);
    EXPECT_NE(file.find("\r\n" + std::string(c.line) + "\r\n"), std::string::npos) << plat::Cp932ToUtf8(file);
    borlex::CurrentOpenAccount().Clear();
    dravix::NameValuesNotWritten(t);
    EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(dravix::kAccountBorNoPlace), c.named ? 1 : 0);
    if (c.named) {
      EXPECT_EQ(borlex::CurrentOpenAccount().Entries().back().item,
                std::string("標題 孔口標高の前の文字 ") + c.caption);
    }
    ReadBack(file);
    EXPECT_EQ(t.Z[12], c.captionBack);
    EXPECT_EQ(t.Z[13], c.elevationBack);
  }
}

TEST_F(StelvoTest, GtjIgnoresUnknownBlocksUntilTheNextCode) {
  LogTables& t = Tables();
  const char* lines[] = {
      "GTJ 1.0",
      "01000 調査_名",
      "01006 35 40 1.5",
      "02000 2.00 砂",
      "04021 1 2 3",
      "      9.00 誤",
      "09999 9.00 誤",
      "04000 1.15 x 10 10 5 3 4 5",
      "05000 1.00 a b c d e f g h",
  };
  for (const char* l : lines) dravix::ParseGtjLine(l);
  EXPECT_EQ(t.Z[1], "調査 名");
  EXPECT_EQ(t.Z[53], "1.5");
  EXPECT_EQ(t.Z[41], "主任技師");
  EXPECT_EQ(t.A(1, 2), "砂");
  // Neither the line after 4021 nor a code of 6000 and above reaches a table.
  EXPECT_EQ(t.A(1, 1), "2.00");
  EXPECT_TRUE(t.A(2, 1).empty());
  EXPECT_EQ(t.C(1, 3), "3");
  EXPECT_EQ(t.C(1, 5), "5/5");
  EXPECT_EQ(t.J(1, 9), "h");
}

}  // namespace

// A layer's name field: an alternation is written whole as the log gives it,
// with its own point, and reads back as the alternation it was; another
// second name follows the first after "･" and reads back split there.
TEST_F(StelvoTest, EachLayerNameShapeIsWrittenAndReadBack) {
  const struct {
    const char* name;
    const char* second;
    const char* before;
    const char* after;
    const char* field;     // as written
    const char* first;     // read back: column 2
    const char* rest;      // column 3
    const char* mark;      // column 11
  } cases[] = {
      {"砂岩", "泥岩", "・", "互層", "砂岩・泥岩互層", "砂岩", "泥岩互層", "・"},
      {"砂岩", "頁岩", "･", "互層", "砂岩･頁岩互層", "砂岩", "頁岩互層", "･"},
      {"粘土", "シルト", "(", ")", "粘土･シルト", "粘土", "シルト", "･"},
      {"シルト", "砂", "", "", "シルト･砂", "シルト", "砂", "･"},
      {"盛土・礫混じり粘土", "", "", "", "盛土・礫混じり粘土", "盛土・礫混じり粘土", "", ""},
      {"礫互層", "", " ", "", "礫互層", "礫互層", "", ""},
      {"砂 岩", "泥 岩", "・", "互層", "砂_岩・泥_岩互層", "砂 岩", "泥 岩互層", "・"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    LogTables& t = Tables();
    dravix::ClearBoringTables(t);
    Fill();
    t.A(2, 2) = c.name;
    t.A(2, 3) = c.second;
    t.A(2, 10) = c.before;
    t.A(2, 11) = c.after;
    const std::string file = dravix::ComposeStelvoFile(t);
    EXPECT_NE(file.find(std::string("\r\n5.00 ") + c.field + " 暗灰 "), std::string::npos) << file;
    ReadBack(file);
    EXPECT_EQ(t.A(2, 2), c.first);
    EXPECT_EQ(t.A(2, 3), c.rest);
    EXPECT_EQ(t.A(2, 11), c.mark);
  }
}
