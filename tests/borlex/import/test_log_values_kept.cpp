// A value a rule cannot read costs that value, never its record: an SPT test
// whose count is no count, a core value written with its unit, a drilling day
// without a readable date, a layer without its first name, a row whose
// fields moved, a water reading's year in an era or two digits. Each followed
// from the log through the hub's open and save to BEDnnnn.XML.
#include <string>

#include "borlex/import/import_dispatch.h"
#include "common/log_account.h"
#include "common/open_account.h"
#include "log_open_fixture.h"
#include "platform/text.h"

using namespace borlex;
using log_xml::Records;
using log_xml::Said;

class LogValuesKeptTest : public LogToExchangeFileTest {};

TEST_F(LogValuesKeptTest, ATestWhoseCountIsNoCountKeepsItsDepthCountsAndRemark) {
  const std::string log =
      "$$_JAPAW100\r\n"                     // 1
      "$$A\r\n"                             // 2
      "9.00,粘土\r\n"                       // 3
      "$$C\r\n"                             // 4
      "1.15,自沈,自沈,0,0,,\r\n"            // 5
      "2.15,貫入不能,50/3,,,,岩\r\n"        // 6
      "3.15,15(10),5,5,5,,\r\n"             // 7
      "4.15,/30,1,2,3,,\r\n"                // 8
      "5.15,10/,,,,,\r\n"                   // 9
      "6.15,１０回,3,3,4,,\r\n"             // 10
      "7.15,,3,3,4,,残り\r\n";              // 11
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Records(xml, "標準貫入試験"),
            "1.15|||00|100|00|100|||自沈 0-10cm 自沈\n"
            "2.15|50|30|||||||岩 貫入不能\n"
            "3.15|5|100|5|100|5|100|||15(10)\n"
            "4.15|1|100|2|100|3|100|||/30\n"
            "5.15|||||||||10/\n"
            "6.15|3|100|3|100|4|100|||１０回\n"
            "7.15|3|100|3|100|4|100|||残り\n");
  EXPECT_EQ(Said(kAccountCountInRemark),
            "標準貫入試験 打撃回数 5\n標準貫入試験 打撃回数 0-10cm 5\n標準貫入試験 打撃回数 6\n"
            "標準貫入試験 打撃回数 7\n標準貫入試験 打撃回数 8\n標準貫入試験 打撃回数 9\n標準貫入試験 打撃回数 10\n");
  // A test without its total is kept without it, and said so.
  EXPECT_EQ(Said(kAccountValueMissing), "");
  EXPECT_EQ(Said(kAccountKeptWithoutValue), "標準貫入試験 合計打撃回数 11\n");
}

TEST_F(LogValuesKeptTest, CoreValuesWithTheirUnitAreReadAndARefusedValueKeepsItsInterval) {
  const std::string log =
      "$$_JAPAW100\r\n"          // 1
      "$$A\r\n"                  // 2
      "9.00,砂岩\r\n"            // 3
      "$$O\r\n"                  // 4
      "1.00,95%,,\r\n"           // 5
      "2.00,８０％,,\r\n"        // 6
      "3.00,多,,\r\n"            // 7
      "$$o\r\n"                  // 8
      "1.00,20,30%,\r\n"         // 9
      "2.00,,45 %,\r\n"          // 10
      "3.00,x,-,\r\n";           // 11
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Records(xml, "コア採取率"), "1.00|95\n2.00|80\n3.00|\n");
  EXPECT_EQ(Records(xml, "最大コア長"), "1.00|20\n3.00|\n");
  EXPECT_EQ(Records(xml, "RQD"), "1.00|30\n2.00|45\n3.00|\n");
  EXPECT_EQ(Said(kAccountNotNumber), "コア採取率 採取率 7\n最大コア長・RQD 最大コア長 11\n最大コア長・RQD RQD 11\n");
  EXPECT_EQ(Said(kAccountFullWidthNumber), "コア採取率 採取率 6\n");
}

TEST_F(LogValuesKeptTest, DrillingDaysWithoutAReadableDateKeepTheirDepth) {
  const std::string log =
      "$$_JAPAW100\r\n"                        // 1
      "$$A\r\n"                                // 2
      "9.00,砂\r\n"                            // 3
      "$$J\r\n"                                // 4
      "1.00,4/10,,,,,,,,,\r\n"                 // 5
      "2.00,,1.5,,,,,,,,\r\n"                  // 6
      "3.00,2008/00/00,,,,,,,,,\r\n"           // 7
      "4.00,2008/4/12 9:30,2.0,,,,,,,,\r\n";   // 8
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Records(xml, "削孔工程"), "0000-04-10|1.00|\n|2.00|\n2008-00-00|3.00|\n|4.00|\n");
  EXPECT_EQ(Records(xml, "削孔速度"), "2.00|1.5\n4.00|2.0\n");
  EXPECT_EQ(Said(kAccountNotDate), "削孔状況 月日 8\n");
}

// A JACIC rock log: a hole row's depth the post-processing adds to the
// drilling rows is no drilling day.
TEST_F(LogValuesKeptTest, DrillingRowsAddedForHoleRowsAreNoDrillingDays) {
  const std::string log =
      "$$_PGPAWLG5\r\n"
      "$$A\r\n"
      "9.00,砂岩\r\n"
      "$$H\r\n"
      "5.00,66,泥水,,清水,,\r\n"
      "$$B\r\n"
      "1.00,,,,,,,,,,\r\n";
  const std::string xml = OpenAndSave(log, "gdw");
  EXPECT_EQ(Records(xml, "削孔工程"), "|1.00|\n");
}

TEST_F(LogValuesKeptTest, ALayerWithoutItsFirstNameKeepsItsBoundary) {
  const std::string log =
      "$$_JAPAW100\r\n"           // 1
      "$$A\r\n"                   // 2
      "2.00,砂,,茶\r\n"           // 3
      "4.50,,シルト,灰\r\n"       // 4
      "5.00,,,青\r\n"             // 5
      "9.00,粘土,,暗灰\r\n";      // 6
  const std::string xml = OpenAndSave(log, "zqw");
  const std::string names = Records(xml, "工学的地質区分名現場土質名");
  EXPECT_NE(names.find("2.00|砂|"), std::string::npos) << names;
  EXPECT_NE(names.find("4.50|シルト|"), std::string::npos) << names;
  EXPECT_NE(names.find("9.00|粘土|"), std::string::npos) << names;
  // A row without either name is a layer all the same: its boundary stands.
  EXPECT_NE(names.find("5.00||"), std::string::npos) << names;
  EXPECT_EQ(Records(xml, "色調"), "2.00|茶\n4.50|灰\n5.00|青\n9.00|暗灰\n");
  EXPECT_EQ(Said(kAccountValueMissing), "");
  EXPECT_EQ(Said(kAccountKeptWithoutValue), "地層 岩石土名 4\n地層 岩石土名 5\n");
}

TEST_F(LogValuesKeptTest, ARowWhoseFieldsMovedIsNamedAndNoCodeIsWrittenOverItsTextSilently) {
  const std::string log =
      "$$_JAPAW100\r\n"                            // 1
      "$$A\r\n"                                    // 2
      "4.50,砂\"礫,粘\"土,,灰,,,,,,,,\r\n"         // 3: a quote inside cuts a comma
      "9.00,粘土,,暗灰,,,,,,,\r\n"                 // 4
      "$$C\r\n"                                    // 5
      "14,15,10,3,3,4,,,\r\n";                    // 6: a decimal comma in the depth
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Said(kAccountBlankFieldsPast), "地層 (11項目) 3\n標準貫入試験 (7項目) 6\n");
  EXPECT_EQ(Said(kAccountComputedOverText), "地層 第5項目 3\n");
  EXPECT_NE(Records(xml, "標準貫入試験").find("14.00|"), std::string::npos);
}

TEST_F(LogValuesKeptTest, AWaterReadingsYearIsReadByTheDateRule) {
  const std::string log =
      "$$_JAPAW100\r\n"                   // 1
      "$$A\r\n"                           // 2
      "9.00,砂\r\n"                       // 3
      "$$W\r\n"                           // 4
      "-1.10,4/12,a,3,,,H17,\r\n"         // 5
      "-1.20,4/13,b,3,,,平成17,\r\n"      // 6
      "-1.30,4/14,c,3,,,05,\r\n"          // 7
      "-1.40,2/29,d,3,,,2005,\r\n"        // 8
      "-1.50,2/29,e,3,,,2004,\r\n"        // 9
      "-1.60,4/15,f,3,,,去年,\r\n"        // 10
      "-1.70,4/12,g,3,,,65,\r\n"          // 11: never 2065
      "-1.80,4/12,h,3,,,R3,\r\n"          // 12
      "-1.90,H8/4/12,i,3,,,,\r\n";        // 13
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Records(xml, "孔内水位"),
            "2005-04-12|||-1.10|a\n2005-04-13|||-1.20|b\n2005-04-14|||-1.30|c\n|||-1.40|d\n"
            "2004-02-29|||-1.50|e\n0000-04-15|||-1.60|f\n1965-04-12|||-1.70|g\n2021-04-12|||-1.80|h\n"
            "1996-04-12|||-1.90|i\n");
  // A two-digit year is named with the year chosen.
  EXPECT_EQ(Said(kAccountDateRead), "孔内水位 年 5\n孔内水位 年 6\n孔内水位 年 (05 → 2005年) 7\n"
                                    "孔内水位 年 (65 → 1965年) 11\n孔内水位 年 12\n孔内水位 月日 13\n");
  EXPECT_EQ(Said(kAccountNotDate), "孔内水位 月日 8\n孔内水位 年 10\n");
}

// A landslide log's water reading gives its depth in field 3: a row with it
// or its date is a reading whatever field 1 holds; a row of neither is named.
TEST_F(LogValuesKeptTest, ALandslideWaterReadingKeepsItsPlaceByItsDepthOrDate) {
  const std::string log =
      "$$_BPAWLG1\r\n"              // 1
      "$$A\r\n"                     // 2
      "9.00,粘土,,,,,,,,,\r\n"      // 3
      "$$W\r\n"                     // 4
      ",,2.5,,水位a,,,\r\n"         // 5
      ",5/11,,,水位b,,2005,\r\n"    // 6
      ",,,,c,,,\r\n"                // 7
      ",4/12,3.5,,水位d,,65,\r\n";  // 8
  const std::string xml = OpenAndSave(log, "bdw");
  EXPECT_EQ(Records(xml, "孔内水位"), "|||-2.50|水位a\n2005-05-11||||水位b\n1965-04-12|||-3.50|水位d\n");
  EXPECT_EQ(Said(kAccountValueMissing), "孔内水位 水位 7\n");
}

// A core row of its depth alone keeps its interval with its value empty,
// and is named as kept so.
TEST_F(LogValuesKeptTest, ACoreRowOfItsDepthAloneKeepsItsInterval) {
  const std::string log =
      "$$_PGPAWLG5\r\n"       // 1
      "$$A\r\n"               // 2
      "9.00,砂岩\r\n"         // 3
      "$$O\r\n"               // 4
      "1.00,95,,\r\n"         // 5
      "2.00\r\n"              // 6
      "3.00,80,,\r\n"         // 7
      "$$o\r\n"               // 8
      "1.00,20,30,\r\n"       // 9
      "2.00,,\r\n";           // 10
  const std::string xml = OpenAndSave(log, "gdw");
  EXPECT_EQ(Records(xml, "コア採取率"), "1.00|95\n2.00|\n3.00|80\n");
  EXPECT_EQ(Records(xml, "最大コア長"), "1.00|20\n2.00|\n");
  EXPECT_EQ(Records(xml, "RQD"), "1.00|30\n2.00|\n");
  EXPECT_EQ(Said(kAccountKeptWithoutValue), "コア採取率 採取率 6\n最大コア長・RQD 最大コア長・RQD 10\n");
}

// Blanks and tabs beside a field's commas are layout: the padded rows save
// the records of the plain ones, names and colours with their codes.
TEST_F(LogValuesKeptTest, PaddedFieldsAreReadWithoutTheirPadding) {
  const std::string plain = "$$_JAPAW100\r\n$$A\r\n3.00,砂,,灰,,,,,,,\r\n5.00,粘土,礫,茶,,,,,,,\r\n$$C\r\n1.15,15/30,5,5,5,,N値\r\n";
  const std::string padded =
      "$$_JAPAW100\r\n$$A\r\n3.00, 砂 , ,\t灰\t,,,,,,,\r\n 5.00 ,\t粘土, 礫 , 茶,,,,,,,\r\n$$C\r\n1.15 , 15/30 ,5,\t5, 5 ,, N値\r\n";
  const std::string want = OpenAndSave(plain, "zqw");
  const std::string names = Records(want, "工学的地質区分名現場土質名");
  ASSERT_NE(names.find("3.00|砂|"), std::string::npos) << names;
  const std::string got = OpenAndSave(padded, "zqw");
  EXPECT_EQ(Records(got, "工学的地質区分名現場土質名"), names);
  EXPECT_EQ(Records(got, "色調"), "3.00|灰\n5.00|茶\n");
  EXPECT_EQ(Records(got, "標準貫入試験"), Records(want, "標準貫入試験"));
  EXPECT_EQ(got, want);
}

// Layers out of depth order: a JACIC soil log keeps every one, in depth
// order, and names the row (a rock log's come in any order by its format);
// the editor's log names it and leaves it out.
TEST_F(LogValuesKeptTest, LayersOutOfOrderAreKeptInOrderOrNamed) {
  const std::string rows = "$$A\r\n3.00,砂\r\n2.50,粘土\r\n5.00,礫\r\n";
  const std::string rock = OpenAndSave("$$_PGPAWLG5\r\n" + rows, "gdw");
  EXPECT_EQ(Said(kAccountLayersReordered), "");
  EXPECT_LT(rock.find("2.50</工学的地質区分名現場土質名_下端深度>"), rock.find("3.00</工学的地質区分名現場土質名_下端深度>"));
  const std::string jacic = OpenAndSave("$$_JPAWLG5\r\n" + rows, "jdw");
  const std::string names = Records(jacic, "工学的地質区分名現場土質名");
  const std::size_t a = names.find("2.50|粘土|"), b = names.find("3.00|砂|"), c = names.find("5.00|礫|");
  ASSERT_TRUE(a != std::string::npos && b != std::string::npos && c != std::string::npos) << names;
  EXPECT_TRUE(a < b && b < c) << names;
  EXPECT_EQ(Said(kAccountLayersReordered), "地層 下端深度 4\n");
  const std::string editor = OpenAndSave("$$_JAPAW100\r\n" + rows, "zqw");
  EXPECT_EQ(Records(editor, "工学的地質区分名現場土質名").find("2.50|"), std::string::npos);
  EXPECT_EQ(Said(kAccountOutOfRange), "地層 下端深度 4\n");
}

// The title's lines stand by their place: a bare CR before an empty line
// keeps the empty line, so the survey dates stay where they are. A year in
// an era is read and named with the year; a date without its year is none.
TEST_F(LogValuesKeptTest, TitleLinesKeepTheirPlaceAndTheSurveyYearIsReadByTheDateRule) {
  const std::string log =
      "$$_JAPAW100\r\n"  // 1
      "$$Z\r\n"          // 2
      "題1\r"            // 3: a bare CR
      "\r\n"             // 4: an empty line
      "題3\n"            // 5
      "題4\r\n"          // 6
      "No.1\r"           // 7
      "H20\r\n"          // 8: start year
      "4\r\n"            // 9
      "6\r\n"            // 10
      "\r\n"             // 11: end year empty
      "4\r\n"            // 12
      "9\r\n"            // 13
      "$$A\r\n5.00,砂\r\n";
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Records(xml, "調査期間"), "2008-04-06|\n");
  EXPECT_EQ(Said(kAccountDateRead), "標題 調査期間 年 (H20 → 2008年) 8\n");
  EXPECT_EQ(Said(kAccountValueMissing), "標題 調査期間 年 11\n");
}

// The survey dates' month and day by the number rule: a day without its
// month is no date (written "2008-06" it would name June), a month or day
// that is no whole number is left out; each named with its line, in
// full-width digits read.
TEST_F(LogValuesKeptTest, TheSurveyDatesMonthAndDayAreReadByTheNumberRule) {
  const std::string log =
      "$$_JAPAW100\r\n"  // 1
      "$$Z\r\n"          // 2
      "題1\r\n題2\r\n題3\r\n題4\r\n題5\r\n"  // 3-7
      "2008\r\n"         // 8: start year
      "\r\n"             // 9: no month
      "6\r\n"            // 10
      "2009\r\n"         // 11: end year
      "x\r\n"            // 12
      "5日\r\n"          // 13
      "$$A\r\n5.00,砂\r\n";
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Records(xml, "調査期間"), "|2009-00\n");
  EXPECT_EQ(Said(kAccountNotDate), "標題 調査期間 月 9\n標題 調査期間 月 12\n標題 調査期間 日 13\n");
  const std::string wide = OpenAndSave(
      "$$_JAPAW100\r\n$$Z\r\n題1\r\n題2\r\n題3\r\n題4\r\n題5\r\n2008\r\n４\r\n６\r\n2008\r\n4\r\n\r\n$$A\r\n5.00,砂\r\n", "zqw");
  EXPECT_EQ(Records(wide, "調査期間"), "2008-04-06|2008-04-00\n");
  EXPECT_EQ(Said(kAccountNotDate), "");
}

// A log's title in the forms people give it, followed to the exchange file:
// the survey year in the era the title states (the era-year table only where
// it states none), the elevation and the drilled length by the number rule
// with their unit or prefix read; what is no number never written into these
// numeric elements. Each reading of another form named with its line.
TEST_F(LogValuesKeptTest, TheTitlesEraElevationAndDepthAreReadAsTheTitleStatesThem) {
  const struct {
    const char* era;        // line 36 (the start's) and 37 (the end's)
    const char* year;       // line 8, the end's on line 11
    const char* elevation;  // line 15
    const char* depth;      // line 39
    const char* period;     // 調査期間: start | end
    const char* collar;     // 孔口標高
    const char* drilled;    // 総削孔長
    const char* dateRead;   // said under kAccountDateRead
    const char* unitRead;   // under kAccountUnitRead
    const char* fullWidth;  // under kAccountFullWidthNumber
    const char* notNumber;  // under kAccountNotNumber
  } cases[] = {
      {"平成", "5", "6.63", "5.45", "1993-04-01|1993-06-30", "6.63", "5.45", "", "", "", ""},
      {"昭和", "5", "6.63", "5.45", "1930-04-01|1930-06-30", "6.63", "5.45", "", "", "", ""},
      {"H", "5", "6.63", "5.45", "1993-04-01|1993-06-30", "6.63", "5.45", "", "", "", ""},
      // 令和元年4月1日 is no day of 令和 (it began on 1 May): read as stated, named.
      {"令和", "元", "6.63", "5.45", "2019-04-01|2019-06-30", "6.63", "5.45",
       "標題 調査期間 年 (令和元 → 2019年) 8\n", "", "", ""},
      {"平成", "33", "６．６３", "GL-5.45", "2021-04-01|2021-06-30", "6.63", "5.45",
       "標題 調査期間 年 (平成33 → 2021年) 8\n標題 調査期間 年 (平成33 → 2021年) 11\n",
       "標題 総削孔長 (GL-5.45 → 5.45) 39\n", "標題 孔口標高 (６．６３ → 6.63) 15\n", ""},
      {"", "5", "6.63m", "5.45m", "2023-04-01|2023-06-30", "6.63", "5.45", "",
       "標題 孔口標高 (6.63m → 6.63) 15\n標題 総削孔長 (5.45m → 5.45) 39\n", "", ""},
      {"平成", "5", "T.P.6.63", "５．４５", "1993-04-01|1993-06-30", "6.63", "5.45", "",
       "標題 孔口標高 (T.P.6.63 → 6.63) 15\n", "標題 総削孔長 (５．４５ → 5.45) 39\n", ""},
      {"平成", "5", "6,63", "5,45", "1993-04-01|1993-06-30", "", "", "", "", "",
       "標題 孔口標高 6,63 15\n標題 総削孔長 5,45 39\n"},
  };
  auto leaf = [](const std::string& xml, const std::string& tag) {
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    const std::size_t at = xml.find(open);
    if (at == std::string::npos) return std::string("(none)");
    const std::size_t from = at + open.size();
    return xml.substr(from, xml.find(close, from) - from);
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.era) + c.year + " " + c.elevation + " " + c.depth));
    std::string log = "$$_JAPAW100\r\n$$Z\r\n題1\r\n題2\r\n題3\r\n題4\r\nNo.1\r\n";  // lines 1-7
    log += std::string(c.year) + "\r\n4\r\n1\r\n" + c.year + "\r\n6\r\n30\r\n";      // lines 8-13
    log += std::string("孔口標高\r\n") + c.elevation + "\r\n";                        // lines 14-15
    for (int line = 16; line <= 35; ++line) log += "\r\n";
    log += std::string(c.era) + "\r\n" + c.era + "\r\n\r\n" + c.depth + "\r\n";      // lines 36-39
    log += "$$A\r\n5.00,砂\r\n";
    const std::string xml = OpenAndSave(log, "zqw");
    EXPECT_EQ(Records(xml, "調査期間"), std::string(c.period) + "\n");
    EXPECT_EQ(leaf(xml, "孔口標高"), c.collar);
    EXPECT_EQ(leaf(xml, "総削孔長"), c.drilled);
    EXPECT_EQ(Said(kAccountDateRead), c.dateRead);
    EXPECT_EQ(Said(kAccountUnitRead), c.unitRead);
    EXPECT_EQ(Said(kAccountFullWidthNumber), c.fullWidth);
    EXPECT_EQ(Said(kAccountNotNumber), c.notNumber);
    EXPECT_EQ(Said(kAccountNotDate), "");
  }
}

// A log whose title gives no drilled length keeps 総削孔長 empty: its depth
// line (which an editor log's writer sets from the last layer) is the
// drawing's depth, never a drilled length. The coordinates by the number
// rule: full-width digits read and named, a part that is no number left out
// of its numeric element and named; given on their lines (16 and 17) alone,
// they are kept whatever the title's later lines 53-58 hold of nothing.
TEST_F(LogValuesKeptTest, NoDrilledLengthFromTheDepthLineAndTheCoordinatesOnTheirLines) {
  auto leaf = [](const std::string& xml, const std::string& tag) {
    const std::string open = "<" + tag + ">", close = "</" + tag + ">";
    const std::size_t at = xml.find(open);
    if (at == std::string::npos) return std::string("(none)");
    const std::size_t from = at + open.size();
    return xml.substr(from, xml.find(close, from) - from);
  };
  // After the depth line (47): nothing, lines 48-58 empty, or lines 53-58 blank.
  for (const char* tail : {"", "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
                           "\r\n\r\n\r\n\r\n\r\n \r\n　\r\n \r\n\t\r\n,\r\n \r\n"}) {
    SCOPED_TRACE(std::string("tail ") + tail);
    CurrentOpenAccount().Clear();
    std::string log = "$$_JAPAW100\r\n$$Z\r\n題1\r\n題2\r\n題3\r\n題4\r\nNo.1\r\n2012\r\n4\r\n1\r\n";  // lines 1-10
    log += "2012\r\n6\r\n30\r\n孔口標高\r\n6.63\r\n";                                               // lines 11-15
    log += "３５,２９,３６．２\r\n139,4x,30.25\r\n";                                                   // lines 16-17
    for (int line = 18; line <= 46; ++line) log += "\r\n";
    log += std::string("8.00\r\n") + tail + "$$A\r\n8.00,砂\r\n";  // line 47: the depth line
    const std::string xml = OpenAndSave(log, "zqw");
    EXPECT_EQ(leaf(xml, "総削孔長"), "");
    EXPECT_EQ(leaf(xml, "緯度_度") + " " + leaf(xml, "緯度_分") + " " + leaf(xml, "緯度_秒"), "35 29 36.2");
    EXPECT_EQ(leaf(xml, "経度_度") + " " + leaf(xml, "経度_分") + " " + leaf(xml, "経度_秒"), "139  30.25");
    EXPECT_EQ(Said(kAccountFullWidthNumber),
              "標題 緯度_度 (３５ → 35) 16\n標題 緯度_分 (２９ → 29) 16\n標題 緯度_秒 (３６．２ → 36.2) 16\n");
    EXPECT_EQ(Said(kAccountNotNumber), "標題 経度_分 4x 17\n");
  }
}

// A survey date the calendar does not have is judged by the date rule as a
// water reading's date is: its element (a date, never a text) is left empty
// and the date is named as typed, never written as another day.
TEST_F(LogValuesKeptTest, ATitleDateTheCalendarDoesNotHaveIsNamedNotWritten) {
  const struct {
    const char *era, *year, *month, *day, *period, *named;
  } cases[] = {
      {"平成", "25", "2", "29", "|2013-06-30", "標題 調査期間 平成25年2月29日 8\n"},
      {"平成", "24", "2", "29", "2012-02-29|2012-06-30", ""},
      {"", "2012", "13", "1", "|2012-06-30", "標題 調査期間 2012年13月1日 8\n"},
      {"令和", "2", "4", "31", "|2020-06-30", "標題 調査期間 令和2年4月31日 8\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.era) + c.year + "/" + c.month + "/" + c.day));
    CurrentOpenAccount().Clear();
    std::string log = "$$_JAPAW100\r\n$$Z\r\n題1\r\n題2\r\n題3\r\n題4\r\nNo.1\r\n";        // lines 1-7
    log += std::string(c.year) + "\r\n" + c.month + "\r\n" + c.day + "\r\n" + c.year + "\r\n6\r\n30\r\n";  // 8-13
    for (int line = 14; line <= 35; ++line) log += "\r\n";
    log += std::string(c.era) + "\r\n" + c.era + "\r\n$$A\r\n5.00,砂\r\n";  // lines 36-37: the eras
    const std::string xml = OpenAndSave(log, "zqw");
    EXPECT_EQ(Records(xml, "調査期間"), std::string(c.period) + "\n");
    EXPECT_EQ(Said(kAccountNotDate), c.named);
  }
}

// Our own data file writes a colour or class boundary inside a layer as a
// nameless row marked as a colour slice: the exchange file lists the log's
// layers (a layer without a name among them, named), the slices' colours in
// its colour section, and names no slice as a layer without a name.
TEST_F(LogValuesKeptTest, ColourSlicesOfADataFileAreColourBoundariesNotLayers) {
  const std::string log =
      "$$_JAPAW100\r\n"                               // 1
      "$$A_\r\n"                                      // 2
      "1.00,崖錐堆積物,,濃茶褐,,,453,,,,\r\n"         // 3
      "2.00,,,褐淡茶,,,2048,,,,\r\n"                  // 4
      "5.10,,,褐茶緑,,,2048,,,,\r\n"                  // 5
      "6.00,緑色岩,,淡緑褐,,,453,,,,\r\n"             // 6
      "7.00,,,灰,,,,,,,\r\n"                          // 7
      "8.00,,,黒褐,,,2048,,,,\r\n"                    // 8
      "9.00,混在岩,,淡緑,,,453,,,,\r\n";              // 9
  const std::string xml = OpenAndSave(log, "zqw");
  // Each layer's depth and name, as the section writes them.
  std::string layers;
  const std::string depthTag = "<工学的地質区分名現場土質名_下端深度>",
                    nameTag = "<工学的地質区分名現場土質名_工学的地質区分名現場土質名>";
  for (std::size_t at = xml.find(depthTag); at != std::string::npos; at = xml.find(depthTag, at + 1)) {
    const std::size_t depth = at + depthTag.size(), name = xml.find(nameTag, at) + nameTag.size();
    layers += xml.substr(depth, xml.find('<', depth) - depth) + "|" + xml.substr(name, xml.find('<', name) - name) + "\n";
  }
  EXPECT_EQ(layers, "1.00|崖錐堆積物\n6.00|緑色岩\n7.00|\n9.00|混在岩\n");
  EXPECT_EQ(Records(xml, "色調"), "1.00|濃茶褐\n2.00|褐淡茶\n5.10|褐茶緑\n6.00|淡緑褐\n7.00|灰\n8.00|黒褐\n9.00|淡緑\n");
  EXPECT_EQ(Said(kAccountKeptWithoutValue), "地層 岩石土名 7\n");
}

// What follows 互層 in an alternation's name stays in the name the data file
// gives back.
TEST_F(LogValuesKeptTest, AnAlternationsTailInADataFileStaysInItsName) {
  const std::string log =
      "$$_JAPAW100\r\n"
      "$$A_\r\n"
      "3.00,砂,シルト,,,,256,,49,・,互層（有機質）\r\n"
      "5.00,砂岩,泥岩,,,,256,,49,･,互層\r\n";
  const std::string names = Records(OpenAndSave(log, "zqw"), "工学的地質区分名現場土質名");
  EXPECT_NE(names.find("3.00|砂・シルト互層（有機質）|"), std::string::npos) << names;
  EXPECT_NE(names.find("5.00|砂岩･泥岩互層|"), std::string::npos) << names;
}

// The relative density and consistency rows of an editor log are written
// only where its item list asks for them (1021, 1022); elsewhere each value
// is named, by its field.
TEST_F(LogValuesKeptTest, DensityRowsTheLayoutDoesNotTakeAreNamed) {
  const std::string rows = "$$A_\r\n5.00,砂,,,,,,,,,\r\n$$e_\r\n3.00,2,\r\n5.00,,3\r\n";
  const std::string without = OpenAndSave("$$_JAPAW100\r\n" + rows, "zqw");
  EXPECT_EQ(Records(without, "相対密度稠度"), "");
  EXPECT_EQ(Said(kAccountDensityRowsUnused),
            "相対密度・相対稠度 下端深度「3.00」 0\n相対密度・相対稠度 相対密度「2」 0\n"
            "相対密度・相対稠度 下端深度「5.00」 0\n相対密度・相対稠度 相対稠度「3」 0\n");
  // Judged from the tests (1019): the rows are not taken either.
  OpenAndSave("$$_JAPAW100\r\n$$X_\r\n1019,相対密度\r\n" + rows, "zqw");
  EXPECT_NE(Said(kAccountDensityRowsUnused), "");
  // Taken from the rows (1021): written, nothing named.
  const std::string with = OpenAndSave("$$_JAPAW100\r\n$$X_\r\n1021,相対密度\r\n" + rows, "zqw");
  EXPECT_NE(Records(with, "相対密度稠度"), "");
  EXPECT_EQ(Said(kAccountDensityRowsUnused), "");
}
