// The soil-property chart reader and the fields shown of an imported log:
// specimens at one depth joined into one sample, the record of a sample,
// the method codes, the signature, the room left; dates and pick lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "borlex/delivery/imported_log_fields.h"
#include "borlex/delivery/soil_chart_reader.h"
#include "borlex/delivery/soil_test_xml.h"

using namespace borlex;

namespace {

// Reads the fixture whole and in binary, so its CRLF line ends and Japanese bytes reach the reader
// exactly as stored.
std::string Fixture(const char* name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/delivery/fixtures/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TEST(SoilChartReader, SpecimensAtOneDepthShareARowOfAtMostFour) {
  // The second argument is the count of rows left for samples; the fixture's three samples fit in
  // 200, so none is counted as left out.
  const SoilChartRead read = ReadSoilChart(Fixture("chart.dow"), 200);
  EXPECT_TRUE(read.signature);
  EXPECT_EQ(read.samplesLeftOut, 0);
  // Title values are keyed by the ids of the soil test list dialog's fields, and the date keeps
  // the chart's own unpadded spelling.
  EXPECT_EQ(read.title.at(1000), "北部土性図調査");
  EXPECT_EQ(read.title.at(1004), "T-1");
  EXPECT_EQ(read.title.at(1003), "土性次郎");
  EXPECT_EQ(read.title.at(1051), "15.5");
  EXPECT_EQ(read.title.at(1008), "2023-4-10");
  ASSERT_EQ(read.samples.size(), 3u);  // the line with a depth "abc" gives no row
  EXPECT_EQ(read.samples[0].sampleNumber, "S-1");
  EXPECT_EQ(read.samples[0].top, "1.00");
  EXPECT_EQ(read.samples[0].bottom, "1.80");
  // Written out by hand from the chart line's values.
  const std::string first =
      "v4,v5,v6,v7,v8,v9,v10,v11,v12,v13,v14,v15,v16,,,,45.2,22.1,-1,粘土(高液性限界),CH,A1217,段階載荷,1.2,3.4,"
      ",,,,,,,,,,10,1.0,11,2.0,12,3.0,,,B0521,ＵＵ三軸,c35,c36,c37,c38,"
      ",,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,,c40,,,,,,,";
  // The whole record is compared: a comma-separated line that SplitSoilTestRecord cuts into 97
  // fields.
  EXPECT_EQ(read.samples[0].record, first);
  EXPECT_EQ(SplitSoilTestRecord(first).size(), 97u);
  // Four specimens at 3.00 fill every slot; the fifth starts a row of its own.
  const std::string& second = read.samples[1].record;
  EXPECT_EQ(SoilTestRecordField(second, 17), "-1");
  EXPECT_EQ(SoilTestRecordField(second, 22), "A1227");
  EXPECT_EQ(SoilTestRecordField(second, 44), "B0523");
  // Fields 38, 40 and 42 hold 21, 22 and 23, since f steps by two while v steps by one.
  for (int f = 38, v = 21; f <= 42; f += 2, ++v) EXPECT_EQ(SoilTestRecordField(second, f), std::to_string(v));
  EXPECT_EQ(SoilTestRecordField(second, 43), "7");
  const std::string& third = read.samples[2].record;
  EXPECT_EQ(read.samples[2].sampleNumber, "S-3");
  EXPECT_EQ(SoilTestRecordField(third, 22), "99999");
  EXPECT_EQ(SoilTestRecordField(third, 44), "B0524");
  // The third sample carries consolidation code 99999, the code given when no method text matches,
  // and fields 38 to 43 all stay empty; the failing field number is streamed with the failure.
  for (int f = 38; f <= 43; ++f) EXPECT_EQ(SoilTestRecordField(third, f), "") << f;
}

TEST(SoilChartReader, MethodCodesAreTriedInOrder) {
  const struct {
    const char* text;
    const char* consolidation;
    const char* shear;
  } cases[] = {
      {"", "", ""},
      {"段階載荷", "A1217", "99999"},
      {"定ひずみ速度", "A1227", "99999"},
      {"ＵＵ三軸", "99999", "B0521"},
      {"ＣＵ三軸－ｂａｒ", "99999", "B0523"},
      {"ＣＵ三軸", "99999", "B0522"},
      {"ＣＤ三軸", "99999", "B0524"},
      {"一面せん断", "99999", "99999"},
  };
  // ＣＵ三軸－ｂａｒ must give B0523, not the B0522 of the shorter ＣＵ三軸 it begins with, so the longer text
  // has to be tried first. Empty text gives empty codes, and text matching nothing, such as 一面せん断,
  // gives 99999 for both.
  for (const auto& c : cases) {
    EXPECT_EQ(ConsolidationMethodCode(c.text), c.consolidation) << c.text;
    EXPECT_EQ(ShearConditionCode(c.text), c.shear) << c.text;
  }
}

TEST(SoilChartReader, WithoutTheSignatureNothingIsRead) {
  // A different first line yields no samples even though a $$D data line follows. LF-only line
  // ends and an extra line before $$D still pass, and empty input reads nothing.
  const SoilChartRead read = ReadSoilChart("$$_DSXPAWLG3\r\n$$D\r\n1,1.00,2.00\r\n", 200);
  EXPECT_FALSE(read.signature);
  EXPECT_TRUE(read.samples.empty());
  EXPECT_TRUE(ReadSoilChart("$$_DSJPAWLG3\nx\n$$D\n1,1.00,2.00\n", 200).signature);
  EXPECT_TRUE(ReadSoilChart("", 200).samples.empty());
}

// The samples past the rows left are counted, a sample's further specimens
// with it.
TEST(SoilChartReader, CountsTheSamplesNoRowIsLeftFor) {
  // S4b shares the depth 4.00 with S4, so both are one sample. With three rows left, S4 (with S4b)
  // and S5 are left out, counting 2; with five rows, nothing is left out.
  std::string chart = "$$_DSCPAWLG3\r\n$$D\r\n";
  for (int i = 1; i <= 5; ++i) {
    chart += "S" + std::to_string(i) + "," + std::to_string(i) + ".00,x\r\n";
    if (i == 4) chart += "S4b,4.00,x\r\n";
  }
  const SoilChartRead read = ReadSoilChart(chart, 3);
  EXPECT_EQ(read.samplesLeftOut, 2);
  ASSERT_EQ(read.samples.size(), 3u);
  EXPECT_EQ(read.samples[2].sampleNumber, "S3");
  EXPECT_EQ(ReadSoilChart(chart, 5).samplesLeftOut, 0);
}

TEST(SoilChartReader, AtMost144SpecimenLinesARecord) {
  std::string chart = "$$_DSCPAWLG3\r\n$$D\r\n";
  // Each of the 150 lines has its own depth, yet only 144 samples come back even with 200 rows
  // left.
  for (int i = 1; i <= 150; ++i) chart += "S,"  + std::to_string(i) + ".00\r\n";
  EXPECT_EQ(ReadSoilChart(chart, 200).samples.size(), 144u);
}

// Era year 5 gives 2023 and 30 gives 2018, while a four-digit year passes as it is. Full-width
// digits read as ordinary ones. A day that is not a whole number, such as 1日 or an empty day,
// gives 00, and so does 150.
TEST(ImportedLogFields, DateFromEraYearMonthAndDay) {
  const struct {
    const char *year, *month, *day, *date;
  } cases[] = {
      {"5", "4", "1", "2023-04-01"},  {"5", "x", "1", "2023-01"},   {"5", "", "10", "2023-10"},
      {"0", "4", "1", "0000-04-01"},  {"30", "12", "31", "2018-12-31"}, {"2023", "4", "", "2023-04-00"},
      // Read whole by the number rule: no month or day from first digits.
      {"5", "4x", "1", "2023-01"},    {"5", "４", "１", "2023-04-01"}, {"5", "4", "1日", "2023-04-00"},
      {"5", "4.5", "1", "2023-01"},   {"5", "4", "150", "2023-04-00"},
  };
  for (const auto& c : cases) EXPECT_EQ(ImportedDate(c.year, c.month, c.day), c.date) << c.year << c.month;
}

TEST(ImportedLogFields, SampleLinesOfNumericRows) {
  ExchangeTables t;
  t.E(1, 1) = "1.5";
  t.E(1, 2) = "2";
  t.E(1, 3) = "P-1";
  t.E(1, 6) = "1";
  t.E(3, 1) = "12.25";
  t.E(3, 2) = "13.1";
  t.E(3, 3) = "T-2";
  // Depths are padded to five characters with two decimals: 1.5 becomes " 1.50" and 13.1 becomes
  // "13.10". With true, only the line of table row 1 comes back.
  EXPECT_EQ(ImportedSampleLines(t, false), (std::vector<std::string>{" 1.50, 2.00,P-1,1", "12.25,13.10,T-2,"}));
  EXPECT_EQ(ImportedSampleLines(t, true), (std::vector<std::string>{" 1.50, 2.00,P-1,1"}));
}

// Depths with more than two decimals (7.125, 10.0001) keep every digit, and an empty bottom stays
// empty. Values holding a comma or quote are quoted, with inner quotes doubled.
TEST(ImportedLogFields, SampleLinesCarryTheValuesWhole) {
  const struct {
    const char *top, *bottom, *number, *flag, *line;
  } cases[] = {
      {"7.125", "7.5", "T,1", "0", "7.125, 7.50,\"T,1\",0"},
      {"1", "", "S-2", "1", " 1.00,,S-2,1"},
      {"10.0001", "12.3456", "a\"b", "", "10.0001,12.3456,\"a\"\"b\","},
      {"2", "3", "P", "x,y", " 2.00, 3.00,P,\"x,y\""},
  };
  for (const auto& c : cases) {
    ExchangeTables t;
    t.E(1, 1) = c.top;
    t.E(1, 2) = c.bottom;
    t.E(1, 3) = c.number;
    t.E(1, 6) = c.flag;
    EXPECT_EQ(ImportedSampleLines(t, true), std::vector<std::string>{c.line}) << c.line;
  }
}
