// A log's dates and test counts on their way to the exchange file: each
// date field read by the one date rule (the common forms, era years,
// two-digit years, full-width digits) and written yyyy-mm-dd, or kept empty
// and named at its line; each count read by the one number rule (full-width
// digits and slash as their value), or named.
#include <string>

#include "common/log_account.h"
#include "common/open_account.h"
#include "log_open_fixture.h"
#include "platform/text.h"

using namespace borlex;
using log_xml::Blocks;
using log_xml::Said;

class LogDatesCountsTest : public LogToExchangeFileTest {};

TEST_F(LogDatesCountsTest, WaterAndDrillingDatesInEveryFormReachTheExchangeFileOrAreNamed) {
  const std::string log =
      "$$_JAPAW100\r\n"                          // 1
      "$$A\r\n"                                  // 2
      "5.00,砂\r\n"                              // 3
      "$$W\r\n"                                  // 4
      "-1.20,2008/04/11,a,3,,,,\r\n"             // 5
      "-1.30,２００８／０４／１２,b,3,,,,\r\n"   // 6
      "-1.40,20/4/15,c,3,,,,\r\n"                // 7
      "-1.50,H20/04/14,d,3,,,,\r\n"              // 8
      "-1.60,4/16,e,3,,,2008,\r\n"               // 9
      "-1.70,昨日,f,3,,,,\r\n"                   // 10
      "-1.80,平成20年4月17日,g,3,,,,\r\n"        // 11
      "$$J\r\n"                                  // 12
      "1.00,2008-04-10,,,,,,,,,\r\n"             // 13
      "2.00,Ｈ２０．４．１１,,,,,,,,,\r\n"       // 14
      "3.00,4/31,,,,,,,,,\r\n";                  // 15
  const std::string xml = OpenAndSave(log, "zqw");
  auto water = [](const char* date, const char* level, const char* remark) {
    return std::string("<孔内水位>\r\n<孔内水位_測定年月日>") + date +
           "</孔内水位_測定年月日>\r\n<孔内水位_削孔状況コード></孔内水位_削孔状況コード>\r\n"
           "<孔内水位_削孔状況></孔内水位_削孔状況>\r\n<孔内水位_孔内水位>" +
           level + "</孔内水位_孔内水位>\r\n<孔内水位_水位種別備考>" + remark +
           "</孔内水位_水位種別備考>\r\n</孔内水位>\r\n";
  };
  EXPECT_EQ(Blocks(xml, "孔内水位"),
            water("2008-04-11", "-1.20", "a") + water("2008-04-12", "-1.30", "b") +
                water("2020-04-15", "-1.40", "c") + water("2008-04-14", "-1.50", "d") +
                water("2008-04-16", "-1.60", "e") + water("", "-1.70", "f") + water("2008-04-17", "-1.80", "g"));
  auto drilling = [](const char* date, const char* depth) {
    return std::string("<削孔工程>\r\n<削孔工程_測定年月日>") + date + "</削孔工程_測定年月日>\r\n<削孔工程_削孔深度>" +
           depth + "</削孔工程_削孔深度>\r\n<削孔工程_ケーシング下端深度></削孔工程_ケーシング下端深度>\r\n</削孔工程>\r\n";
  };
  // A drilling day whose date is no date keeps its depth, the date empty.
  EXPECT_EQ(Blocks(xml, "削孔工程"),
            drilling("2008-04-10", "1.00") + drilling("2008-04-11", "2.00") + drilling("", "3.00"));
  // Read in another form: named as read (a two-digit year with the year
  // chosen); no date: named and kept empty.
  EXPECT_EQ(Said(kAccountDateRead),
            "孔内水位 月日 6\n孔内水位 月日 (20 → 2020年) 7\n孔内水位 月日 8\n孔内水位 月日 11\n削孔状況 月日 14\n");
  EXPECT_EQ(Said(kAccountNotDate), "孔内水位 月日 10\n削孔状況 月日 15\n");
}

TEST_F(LogDatesCountsTest, TestCountsInFullWidthFormsReachTheExchangeFileOrAreNamed) {
  const std::string log =
      "$$_JAPAW100\r\n"                 // 1
      "$$A\r\n"                         // 2
      "5.00,砂\r\n"                     // 3
      "$$C\r\n"                         // 4
      "1.15,１２,３,４,５,,\r\n"        // 5
      "2.15,50／7,20,20,10／7,,\r\n"    // 6
      "3.15,12x,5,5,2,,備考\r\n";       // 7
  const std::string xml = OpenAndSave(log, "zqw");
  auto spt = [](const char* depth, const char* a, const char* ap, const char* b, const char* bp, const char* c,
                const char* cp, const char* total, const char* totalp, const char* remark) {
    std::string s = "<標準貫入試験>\r\n";
    const char* names[] = {"開始深度",     "0_100打撃回数", "0_100貫入量",   "100_200打撃回数", "100_200貫入量",
                           "200_300打撃回数", "200_300貫入量", "合計打撃回数", "合計貫入量",     "備考"};
    const char* values[] = {depth, a, ap, b, bp, c, cp, total, totalp, remark};
    for (int i = 0; i < 10; ++i)
      s += std::string("<標準貫入試験_") + names[i] + ">" + values[i] + "</標準貫入試験_" + names[i] + ">\r\n";
    return s + "</標準貫入試験>\r\n";
  };
  // The third test's count is no count: never 12 blows; the test keeps its
  // depth, its 10 cm counts and its remark, the count as typed in the remark.
  EXPECT_EQ(Blocks(xml, "標準貫入試験"),
            spt("1.15", "3", "100", "4", "100", "5", "100", "12", "300", "") +
                spt("2.15", "20", "100", "20", "100", "10", "70", "50", "70", "") +
                spt("3.15", "5", "100", "5", "100", "2", "100", "", "", "備考 12x"));
  EXPECT_EQ(Said(kAccountFullWidthNumber),
            "標準貫入試験 打撃回数 5\n標準貫入試験 打撃回数 0-10cm 5\n標準貫入試験 打撃回数 10-20cm 5\n"
            "標準貫入試験 打撃回数 20-30cm 5\n標準貫入試験 打撃回数 6\n標準貫入試験 打撃回数 20-30cm 6\n");
  EXPECT_EQ(Said(kAccountCountInRemark), "標準貫入試験 打撃回数 7\n");
  EXPECT_EQ(Said(kAccountNotNumber), "");
}

// The survey's dates stand in the title as numbers, a line each: one typed
// in full-width digits is read as its value (it was left out of the date),
// a year by the title's year rule, named with the year read.
TEST_F(LogDatesCountsTest, TitleDatesInFullWidthDigitsAreReadAsTheirValue) {
  std::string log = "$$_JAPAW100\r\n$$Z\r\n";
  for (const char* line : {"調査", "事業", "住所", "発注", "No.1", "５", "４", "１０", "5", "4", "２０"})
    log += std::string(line) + "\r\n";
  log += "$$A\r\n5.00,砂\r\n";
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_NE(xml.find("<調査期間_開始年月日>2023-04-10</調査期間_開始年月日>\r\n"), std::string::npos);
  EXPECT_NE(xml.find("<調査期間_終了年月日>2023-04-20</調査期間_終了年月日>\r\n"), std::string::npos);
  EXPECT_EQ(Said(kAccountFullWidthNumber), "標題 調査期間 9\n標題 調査期間 10\n標題 調査期間 13\n");
  EXPECT_EQ(Said(kAccountDateRead), "標題 調査期間 年 (５ → 2023年) 8\n");
}
