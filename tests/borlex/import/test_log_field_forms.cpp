// Forms of a log's lines that the field rule and the markers decide, on their
// way to the exchange file: quotes that are no quoting are read as typed, a
// row with more values than its record is named with its record and line, a
// record that comes again goes on after its rows, lines before the signature
// are named, and half a character before a note's end mark "@" leaves the
// mark and the notes after it. Every value is in the exchange file or named.
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/open_account.h"
#include "log_open_fixture.h"
#include "platform/text.h"

using namespace borlex;

class LogFieldFormsTest : public LogToExchangeFileTest {
 protected:
  // Whether the account names item (its start) under heading at line.
  static bool Named(const char* heading, const std::string& item, int line) {
    for (const AccountEntry& e : CurrentOpenAccount().Entries())
      if (e.heading == heading && e.item.rfind(item, 0) == 0 && e.line == line) return true;
    return false;
  }
  static std::string Told() { return plat::Cp932ToUtf8(CurrentOpenAccount().Message()); }
};

TEST_F(LogFieldFormsTest, EveryValueOfTheFormsIsInTheExchangeFileOrNamed) {
  const std::vector<std::string> lines = {
      "メモ 現場から",                        // 1: before the signature
      "$$_JPAWLG5",                           // 2
      "$$Z",                                  // 3
      "市道調査",                             // 4
      "$$A",                                  // 5
      "1.20,\"砂\"混じり粘土,,,,,,,,,",       // 6: quotes that are no quoting
      "2.50,\"暗灰,,灰,,,,,,,",               // 7: a lone opening quote
      "3.00,砂\"礫,粘\"土,,灰,,,,,,,x",       // 8: one value more than a layer holds
      "4.00,粘土,,,,,,,,,",                   // 9
      "$$G",                                  // 10
      "14,15,孔内載荷試験,2.50,P4,P5,P6,P7,P8",  // 11: a depth written with a comma
      "$$K",                                  // 12
      "0.50",                                 // 13
      "1.20",                                 // 14
      "記事",                                 // 15
      "一行目",                               // 16
      "\x88@",                                // 17: half a character, then the end mark
      "0",                                    // 18
      "1.20",                                 // 19
      "4.00",                                 // 20
      "記事",                                 // 21
      "二行目",                               // 22
      "@",                                    // 23
      "0",                                    // 24
      "$$A",                                  // 25: the layers again
      "5.00,砂,,,,,,,,,",                     // 26
  };
  std::string log;
  for (const std::string& l : lines) log += l + "\r\n";
  const std::string xml = OpenAndSave(log, "jdw");

  // Read as typed, quotes and all; the layer after a named row and the layer
  // of the second A record are there.
  for (const char* value : {"\"砂\"混じり粘土", "\"暗灰", "一行目", "二行目", "市道調査"})
    EXPECT_NE(xml.find(value), std::string::npos) << plat::Cp932ToUtf8(value);
  for (const char* depth : {">1.20<", ">2.50<", ">4.00<", ">5.00<"})
    EXPECT_NE(xml.find(depth), std::string::npos) << depth;
  // Both notes, each with its own text: the end mark after the half
  // character ended the first.
  EXPECT_NE(xml.find("<観察記事_上端深度>0.50</観察記事_上端深度>"), std::string::npos);
  EXPECT_NE(xml.find("<観察記事_上端深度>1.20</観察記事_上端深度>"), std::string::npos);
  // The shifted rows are not placed: no value of theirs moved to another field.
  for (const char* shifted : {"砂\"礫", "粘\"土", ">3.00<", "P8", ">14.00<", ">15.00<"})
    EXPECT_EQ(xml.find(shifted), std::string::npos) << plat::Cp932ToUtf8(shifted);

  EXPECT_TRUE(Named(kAccountNoPlace, kLineBeforeSignature, 1)) << Told();
  EXPECT_TRUE(Named(kAccountLoneQuote, LogRecordName('A'), 7)) << Told();
  EXPECT_TRUE(Named(kAccountExtraFields, LogRecordName('A'), 8)) << Told();
  EXPECT_TRUE(Named(kAccountExtraFields, LogRecordName('G'), 11)) << Told();
  // The half character is left out and named by the reading of the bytes.
  EXPECT_NE(CurrentOpenAccount().Message().find("Shift_JIS の文字にならないバイトが 1 個"), std::string::npos)
      << Told();
  // Nothing else: the quotes that are no quoting are no loss.
  EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountLoneQuote), 1) << Told();
  EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountExtraFields), 2) << Told();
}

// The checks that only Borlex's sections need are made by the reader as it
// places the row, from the fields it cut: a landslide log's reading fields
// that no section holds, a drilling row's field 11, a remark longer than its
// section writes, an in-situ test whose lower depth is no number.
TEST_F(LogFieldFormsTest, WhatNoSectionTakesIsNamedWithItsLine) {
  std::string remark;
  while (remark.size() <= 1600) remark += "長";
  const std::string log = "$$_JAPAW100\r\n"  // 1
                          "$$A\r\n"          // 2
                          "1.00,砂,,,,,,,,,\r\n"
                          "$$J\r\n"  // 4
                          "1.00,4/1,,,,,,,,,z\r\n"
                          "$$G\r\n"  // 6
                          "2.00,x,試験,結果,,,,\r\n"
                          "$$Y\r\n"  // 8
                          "1.00,2.00," + remark + ",\r\n";
  OpenAndSave(log, "zqw");
  EXPECT_TRUE(Named(kAccountNoPlace, LogRecordName('J') + " 第11項目", 5)) << Told();
  EXPECT_TRUE(Named(kAccountNotNumber, LogRecordName('G') + " 下端深度", 7)) << Told();
  EXPECT_TRUE(Named(kAccountOverLimit, LogRecordName('Y') + " 第3項目", 9)) << Told();
}
