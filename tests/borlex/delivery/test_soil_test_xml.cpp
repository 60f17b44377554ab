// STxnnnn.XML: the line tables and the derived field numbers, the record
// with values that hold commas, the writer against lines written out by
// hand, the reader's forward search (two 圧密 blocks, a missing element, a
// second 位置情報), a real delivery's list, and bytes of any kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/soil_test_xml.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

std::string Lines(const std::vector<std::string>& lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The location block of a list file as the format describes it, written out by hand.
const std::vector<std::string> kLocation = {
    "<位置情報>", "<地点名>BV-1</地点名>", "<フォルダ名>BRG0001</フォルダ名>", "<経度>", "<経度_度>136</経度_度>",
    "<経度_分>23</経度_分>", "<経度_秒>53.8572</経度_秒>", "</経度>", "<緯度>", "<緯度_度>36</緯度_度>",
    "<緯度_分>0</緯度_分>", "<緯度_秒>20.6885</緯度_秒>", "</緯度>", "<経緯度取得方法>",
    "<経緯度取得方法_コード>01</経緯度取得方法_コード>", "<経緯度取得方法_説明></経緯度取得方法_説明>",
    "</経緯度取得方法>", "<経緯度読取精度>4</経緯度読取精度>", "<測地系>02</測地系>", "<標高>108.34</標高>",
    "<ローカル座標>", "<座標定義>X</座標定義>", "<座標>1.5</座標>", "</ローカル座標>", "<ローカル座標>",
    "<座標定義></座標定義>", "<座標></座標>", "</ローカル座標>", "<ローカル座標>", "<座標定義></座標定義>",
    "<座標></座標>", "</ローカル座標>", "<ローカル座標>", "<座標定義></座標定義>", "<座標></座標>",
    "</ローカル座標>", "</位置情報>"};

SoilTestHeader Header() {
  return {{1049, "1"},    {1013, ""},       {1000, "調査A&B"}, {1008, "2026-02-01"}, {1003, "責任者"},
          {1014, "担当"}, {1057, "業者"},   {1073, "発注"},    {1004, "BV-1"},       {1012, "BRG0001"},
          {1026, "136"},  {1028, "23"},     {1030, "53.8572"}, {1056, "36"},         {1023, "0"},
          {1027, "20.6885"}, {1005, "01"},  {1146, ""},        {1007, "4"},          {1044, "02"},
          {1051, "108.34"},  {1031, "X"},   {1032, "1.5"},     {1047, "コメント<1>"}};
}

}  // namespace

TEST(SoilTestXml, TablesAndDerivedFieldNumbers) {
  const auto& block = SoilTestLocationBlock();
  ASSERT_EQ(block.size(), 42u);
  EXPECT_STREQ(block[0].text, "<位置情報>");
  EXPECT_STREQ(block[35].text, "</ローカル座標>");
  EXPECT_STREQ(block[36].text, "<試料番号>%s</試料番号>");
  EXPECT_EQ(block[40].control, 1010);
  EXPECT_STREQ(block[41].text, "</位置情報>");
  const auto& lines = SoilTestSampleLines();
  ASSERT_EQ(lines.size(), 163u);
  EXPECT_EQ(lines.front(), "<試料情報>");
  EXPECT_EQ(lines.back(), "</その他>");
  // Field numbers by element, as the format's element table gives them.
  auto fieldOf = [&](const std::string& line, int occurrence) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == line && --occurrence == 0) return SoilTestFieldOfLine(i);
    return -1;
  };
  EXPECT_EQ(fieldOf("<試料の状態>%s</試料の状態>", 1), 0);
  EXPECT_EQ(fieldOf("<湿潤密度>%s</湿潤密度>", 1), 1);
  EXPECT_EQ(fieldOf("<石分>%s</石分>", 1), 7);
  EXPECT_EQ(fieldOf("<D10>%s</D10>", 1), 16);
  EXPECT_EQ(fieldOf("<圧密試験方法コード>%s</圧密試験方法コード>", 2), 29);
  EXPECT_EQ(fieldOf("<破壊ひずみ>%s</破壊ひずみ>", 4), 43);
  EXPECT_EQ(fieldOf("<CBR試験方法>%s</CBR試験方法>", 1), 59);
  EXPECT_EQ(fieldOf("<修正CBR>%s</修正CBR>", 2), 75);
  EXPECT_EQ(fieldOf("<透水係数>%s</透水係数>", 2), 89);
  EXPECT_EQ(fieldOf("<項目名>%s</項目名>", 1), 90);
  EXPECT_EQ(fieldOf("<試験値>%s</試験値>", 4), 97);
  EXPECT_EQ(fieldOf("<CBR>", 1), 0);
}

TEST(SoilTestXml, RecordValuesWithCommasAndQuotesKeepTheirPlaces) {
  const std::vector<std::string> fields = {"1.5", "", "pH, EC", "a\"b", "\"", "ｿ,"};
  const std::string record = JoinSoilTestRecord(fields);
  EXPECT_EQ(record, "1.5,,\"pH, EC\",\"a\"\"b\",\"\"\"\",\"ｿ,\",");
  EXPECT_EQ(SplitSoilTestRecord(record), fields);
  EXPECT_EQ(SoilTestRecordField(record, 4), "a\"b");
  EXPECT_EQ(SoilTestRecordField(record, 7), "");
  EXPECT_EQ(SoilTestRecordField("1,2", 2), "2");  // the last comma may be missing
  EXPECT_EQ(SplitSoilTestRecord("\"open").size(), 1u);  // an unclosed quote ends the record
  // "ソ" has the trail byte 0x5C, never taken for a delimiter.
  EXPECT_EQ(SplitSoilTestRecord("ソ,表")[1], "表");
}

TEST(SoilTestXml, WritesHeadLocationRowsAndComment) {
  std::vector<SoilTestRow> rows(2);
  rows[0].sample = {"S-1", "1", "0", "1.00", "1.45", "1"};
  rows[0].record = "1.9,1.5,,,,,,69.3,";  // shorter than 97 values
  const std::string text = ComposeSoilTestList(Header(), rows);
  const std::string head = Lines({"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>",
                                  "<!DOCTYPE SOILTESTLIST SYSTEM \"ST0500.DTD\">", "<SOILTESTLIST DTD_version=\"5.00\">",
                                  "<基礎情報>", "<公開フラグ>", "<公開フラグ_コード>1</公開フラグ_コード>",
                                  "<公開フラグ_備考></公開フラグ_備考>", "</公開フラグ>", "</基礎情報>", "<標題情報>",
                                  "<調査名>調査A&amp;B</調査名>", "<整理年月日>2026-02-01</整理年月日>",
                                  "<土質試験責任者>責任者</土質試験責任者>", "<整理担当者>担当</整理担当者>",
                                  "<調査業者名>業者</調査業者名>", "<発注機関名称>発注</発注機関名称>"}) +
                           Lines(kLocation) + "</標題情報>\r\n";
  ASSERT_EQ(text.substr(0, head.size()), head);
  const std::string block1 = Lines({"<試験情報>", "<試料情報>", "<試料番号>S-1</試料番号>", "<試料連番>1</試料連番>",
                                    "<試料採取情報>0</試料採取情報>", "<上端深度>1.00</上端深度>",
                                    "<下端深度>1.45</下端深度>", "<試料の状態>1</試料の状態>", "</試料情報>", "<一般>",
                                    "<湿潤密度>1.9</湿潤密度>", "<乾燥密度>1.5</乾燥密度>", "<土粒子密度></土粒子密度>"});
  EXPECT_EQ(text.substr(head.size(), block1.size()), block1);
  EXPECT_NE(text.find("<石分></石分>\r\n<礫分>69.3</礫分>\r\n<砂分></砂分>\r\n"), std::string::npos);
  // Two blocks of 165 lines, the second all empty.
  EXPECT_EQ(CountOf(text, "\r\n"), static_cast<int>(16 + 37 + 1 + 2 * 165 + 2));
  EXPECT_EQ(CountOf(text, "<試験情報>"), 2);
  EXPECT_EQ(CountOf(text, "<圧密>"), 4);
  EXPECT_EQ(CountOf(text, "<その他>"), 8);
  EXPECT_EQ(CountOf(text, "ソフトメーカ用TAG"), 0);
  EXPECT_EQ(CountOf(text, "<上端深度>"), 2);  // never in the location block
  const std::string tail = "</試験情報>\r\n<コメント>コメント&lt;1&gt;</コメント>\r\n</SOILTESTLIST>\r\n";
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST(SoilTestXml, ReadingWhatWasWrittenGivesTheSameBytes) {
  std::vector<SoilTestRow> rows(3);
  rows[0].sample = {"S-1", "1", "0", "1.00", "1.45", "1"};
  std::vector<std::string> fields(97);
  for (int i = 0; i < 97; ++i) fields[static_cast<std::size_t>(i)] = std::to_string(i + 1);
  fields[89] = "pH, EC";
  fields[90] = "\"7\"";
  rows[0].record = JoinSoilTestRecord(fields);
  rows[2].sample = {"S-3", "", "", "", "", ""};
  rows[2].record = ",,x<y,";
  const std::string text = ComposeSoilTestList(Header(), rows);
  const SoilTestRead read = ReadSoilTestList(text);
  ASSERT_EQ(read.rows.size(), 3u);
  EXPECT_EQ(SoilTestRecordField(read.rows[0].record, 90), "pH, EC");
  EXPECT_EQ(SoilTestRecordField(read.rows[0].record, 91), "\"7\"");
  EXPECT_EQ(read.header.at(1000), "調査A&B");
  EXPECT_EQ(ComposeSoilTestList(read.header, read.rows), text);
}

// The list we write is well-formed (its version has no public DTD), with
// markup characters in the head, a sample and a record.
TEST(SoilTestXml, WellFormedForXmllint) {
  std::vector<SoilTestRow> rows(2);
  rows[0].sample = {"S<1>&", "1", "0", "1.00", "1.45", "1"};
  rows[0].record = "1.9,\"a<b&c\",,,,,,69.3,";
  EXPECT_TRUE(XmllintAccepts(ComposeSoilTestList(Header(), rows), "soil_test_check.xml"));
}

TEST(SoilTestXml, ForwardSearchFillsTheSecondConsolidationAndKeepsPlaces) {
  const std::string text =
      "<SOILTESTLIST DTD_version=\"5.00\"><試験情報><試料情報><試料番号>A</試料番号></試料情報>"
      "<粒度><礫分>8</礫分><砂分>9</砂分></粒度>"  // no 石分
      "<圧密><圧密試験方法コード>c1</圧密試験方法コード><圧力範囲>p1</圧力範囲></圧密>"
      "<圧密><圧密試験方法コード>c2</圧密試験方法コード><圧力範囲>p2</圧力範囲></圧密>"
      "<石分>late</石分>"  // before a field already read: ignored
      "<試験値/></試験情報><コメント/><試験情報><試料情報><試料番号>B</試料番号></試料情報></試験情報>";
  const SoilTestRead read = ReadSoilTestList(text);
  ASSERT_EQ(read.rows.size(), 1u);  // nothing after コメント
  const std::string& r = read.rows[0].record;
  EXPECT_EQ(SoilTestRecordField(r, 7), "");
  EXPECT_EQ(SoilTestRecordField(r, 8), "8");
  EXPECT_EQ(SoilTestRecordField(r, 22), "c1");
  EXPECT_EQ(SoilTestRecordField(r, 28), "p1");
  EXPECT_EQ(SoilTestRecordField(r, 29), "c2");
  EXPECT_EQ(SoilTestRecordField(r, 35), "p2");
  EXPECT_EQ(SplitSoilTestRecord(r).size(), 91u);  // up to the first 試験値
  EXPECT_EQ(read.header.at(1047), "");
}

TEST(SoilTestXml, OnlyTheFirstLocationBlockIsRead) {
  const std::string text =
      "<標題情報><調査名>N</調査名><位置情報><地点名>P1</地点名><標高>1</標高></位置情報>"
      "<位置情報><地点名>P2</地点名><試料番号>x</試料番号></位置情報></標題情報>";
  const SoilTestRead read = ReadSoilTestList(text);
  EXPECT_EQ(read.header.at(1000), "N");
  EXPECT_EQ(read.header.at(1004), "P1");
  EXPECT_EQ(read.header.at(1051), "1");
}

TEST(SoilTestXml, ReadsARealDeliveryList) {
  const std::string text = ReadDeliveryFixture("STB0002.XML");
  ASSERT_FALSE(text.empty());
  const SoilTestRead read = ReadSoilTestList(text);
  EXPECT_EQ(read.header.at(1049), "1");
  EXPECT_EQ(read.header.at(1000), "道路改良工事 地質調査業務委託02-02-02-09");
  EXPECT_EQ(read.header.count(1003), 0u);  // this version has no 土質試験責任者
  EXPECT_EQ(read.header.at(1030), "53.8572");
  EXPECT_EQ(read.header.at(1044), "02");
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[1].sample[0], "BV-2-2");
  EXPECT_EQ(read.rows[1].sample[4], "3.25");
  const std::string& r = read.rows[1].record;
  EXPECT_EQ(SoilTestRecordField(r, 8), "67.9");
  EXPECT_EQ(SoilTestRecordField(r, 12), "");  // 細粒分 absent
  EXPECT_EQ(SoilTestRecordField(r, 13), "26.5");
  EXPECT_EQ(SoilTestRecordField(r, 16), "0.088");
  EXPECT_EQ(SoilTestRecordField(r, 20), "粘性土まじり砂質礫");
  EXPECT_EQ(SoilTestRecordField(r, 21), "GS-Cs");
}

TEST(SoilTestXml, AnyBytesAreReadWithoutHarm) {
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  for (const std::string& text : {bytes, std::string("<試料番号>\x82"), std::string("<試験情報></試験情報>"),
                                  std::string("<<<>>></></"), std::string(3000, '<')})
    (void)ReadSoilTestList(text);
}

// What the list we write has no place for is counted for the message after
// the open: a later site's location that differs, local coordinates after
// the fourth, the values of a second block of a group that comes once.
TEST(SoilTestXml, WhatHasNoPlaceIsCounted) {
  std::string local;
  for (int i = 1; i <= 6; ++i)
    local += "<ローカル座標><座標定義>d" + std::to_string(i) + "</座標定義><座標></座標></ローカル座標>";
  const std::string text =
      "<SOILTESTLIST DTD_version=\"2.10\"><標題情報><調査名>N</調査名></標題情報>"
      "<試験情報><位置情報><地点名>P1</地点名><測地系>0</測地系>" + local + "<試料番号>a</試料番号></位置情報>"
      "<一般><湿潤密度>1.8</湿潤密度></一般><一般><湿潤密度>1.9</湿潤密度></一般></試験情報>"
      "<試験情報><位置情報><地点名>P1</地点名><測地系>0</測地系><試料番号>b</試料番号></位置情報></試験情報>"
      "<試験情報><位置情報><地点名>P2</地点名><試料番号>c</試料番号></位置情報></試験情報>"
      "<試験情報><位置情報><地点名>P1</地点名><測地系>0</測地系><試料番号>d</試料番号></位置情報></試験情報></SOILTESTLIST>";
  const SoilTestRead read = ReadSoilTestList(text);
  // The second 試験情報 is at the first site: its sample is a row; the third
  // is at another: its sample is not put under the first, but named; the
  // fourth is at the first again.
  ASSERT_EQ(read.rows.size(), 3u);
  EXPECT_EQ(read.rows[2].sample[0], "d");
  EXPECT_EQ(read.header.at(1004), "P1");
  EXPECT_EQ(read.header.at(1044), "00");  // 2.10's one-digit code
  EXPECT_EQ(read.header.at(1134), "");    // the fourth point's 座標
  EXPECT_EQ(read.rows[1].sample[0], "b");
  EXPECT_EQ(SoilTestRecordField(read.rows[0].record, 1), "1.8");
  ASSERT_EQ(read.left.otherSites.size(), 1u);
  EXPECT_EQ(read.left.otherSites[0].name, "P2");
  EXPECT_EQ(read.left.otherSites[0].samples, std::vector<std::string>{"c"});
  // Its values, each with its element (all on line 1).
  const std::vector<std::pair<std::string, int>> values = {{"<位置情報>/<地点名>", 1}, {"<位置情報>/<試料番号>", 1}};
  EXPECT_EQ(read.left.otherSites[0].values, values);
  EXPECT_EQ(read.left.localPoints, 2);
  EXPECT_EQ(read.left.values, 1);
}

// A list holds one sample or more: a list without a row writes one empty block.
TEST(SoilTestXml, AListWithoutRowsWritesOneEmptyBlock) {
  const std::string text = ComposeSoilTestList(Header(), {});
  EXPECT_EQ(CountOf(text, "<試験情報>"), 1);
  EXPECT_TRUE(XmllintAccepts(text, "soil_test_empty.xml"));
  // It reads back as no row, and saves to the same bytes.
  const SoilTestRead read = ReadSoilTestList(text);
  EXPECT_TRUE(read.rows.empty());
  EXPECT_EQ(ComposeSoilTestList(read.header, read.rows), text);
}

namespace {

// A list read and saved: the bytes written and the open's account (the
// other sites entered as the dialog enters them).
std::pair<std::string, OpenAccount> ReadAndSaveList(const std::string& text) {
  SoilTestRead read = ReadSoilTestList(text);
  AccountSoilTestLeftOut(read.left, read.account);
  return {ComposeSoilTestList(read.header, read.rows), read.account};
}

int LineOf(const std::string& text, std::size_t at) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

}  // namespace

// Every numeric leaf of the real lists written with full-width digits, point
// and minus, one at a time: the position, 標高, the depths, 試料連番 and the
// results read as their value (the list saved as the plain one is) and
// named once with their line; the codes so written are texts, kept as
// typed. The later site of the 2.10 list, which the list cannot hold, is
// named value by value whatever its digits.
TEST(SoilTestXml, FullWidthNumbersReadInTheNumericFieldsOnly) {
  const std::set<std::string> numbers = {
      "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "標高", "試料連番", "上端深度", "下端深度",
      "湿潤密度", "乾燥密度", "土粒子密度", "自然含水比", "間隙比", "飽和度", "礫分", "砂分", "シルト分", "粘土分",
      "最大粒径", "均等係数", "D50", "D10", "液性限界", "塑性限界", "塑性指数", "せん断強さ_全応力",
      "せん断抵抗角_全応力"};
  const struct {
    const char* fixture;
    int numbers, texts, leftOut;
  } cases[] = {
      {"STB0002.XML", 25, 8, 0},
      {"older/STB0001_3.00.XML", 31, 5, 0},
      {"older/STLIST_2.10_two_sites.XML", 16, 5, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string source = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(source.empty());
    // The 2.10 list's second 試験情報 is at another site.
    const bool twoSites = c.leftOut > 0;
    const int otherSite = twoSites ? LineOf(source, source.find("<試験情報>", source.find("<試験情報>") + 1)) : 0;
    const FullWidthTally t = ExpectFullWidthNumbersRead(
        source, ReadAndSaveList, [&](const Leaf& leaf) { return numbers.count(leaf.name) > 0; },
        [&](const Leaf& leaf) { return otherSite > 0 && leaf.line > otherSite; });
    EXPECT_EQ(t.numbers, c.numbers);
    EXPECT_EQ(t.texts, c.texts);
    EXPECT_EQ(t.leftOut, c.leftOut);
  }
}

// A name or a sample number written in full-width digits is a text: kept as
// typed, nothing said.
TEST(SoilTestXml, ATextInFullWidthDigitsStaysAsTyped) {
  ExpectTextsKeptAsTyped(ReadDeliveryFixture("STB0002.XML"), {"<試料番号>", "<地点名>", "<分類記号>"}, FullWidth("12.5"),
                         ReadAndSaveList);
}

// The later site of a list is named value by value: each value it held,
// with its element and line, after the line naming the site.
TEST(SoilTestXml, AnotherSiteIsNamedValueByValue) {
  const std::string source = ReadDeliveryFixture("older/STLIST_2.10_two_sites.XML");
  const auto [saved, account] = ReadAndSaveList(source);
  const std::size_t second = source.find("<試験情報>", source.find("<試験情報>") + 1);
  ASSERT_NE(second, std::string::npos);
  const int from = LineOf(source, second);
  // Every value of the second site, and nothing else.
  std::vector<int> expected;
  for (const Leaf& leaf : ScanTree(source).leaves)
    if (leaf.line > from && leaf.valueEnd > leaf.valueBegin) expected.push_back(leaf.line);
  ASSERT_EQ(expected.size(), 28u);
  std::vector<int> named;
  for (const AccountEntry& e : account.Entries())
    if (e.line > 0) named.push_back(e.line);
  EXPECT_EQ(named, expected);
  ASSERT_FALSE(account.Entries().empty());
  EXPECT_EQ(account.Entries()[0].item, "別の地点 B.No.2 の位置情報と試料");
  EXPECT_EQ(account.Entries()[1].item, "<位置情報>/<地点名>");
  EXPECT_EQ(account.Entries()[1].line, 74);
  EXPECT_EQ(account.Entries().back().item, "<分類>/<分類記号>");
  EXPECT_EQ(account.Entries().back().line, 130);
  // None of its values is a row of the first.
  EXPECT_EQ(saved.find("B.No.2"), std::string::npos);
}

// A numeric field holding what is no number ("NP", a typo) keeps it as
// typed without a word: it is saved as it stands. What the reading changed
// is named: full-width digits read as the number, a number cut by a line
// break kept as typed (joined, it would be another number). A 試料連番 that
// is none is a key, kept without a word.
TEST(SoilTestXml, WhatIsNoNumberIsKeptAsTypedAndOnlyAChangeIsNamed) {
  const std::string text =
      "<SOILTESTLIST DTD_version=\"5.00\">\r\n<試験情報>\r\n<試料情報>\r\n<試料番号>a</試料番号>\r\n"
      "<試料連番>A1</試料連番>\r\n<上端深度>1.O0</上端深度>\r\n<下端深度>１．５</下端深度>\r\n</試料情報>\r\n"
      "<コンシステンシー特性>\r\n<塑性指数>NP</塑性指数>\r\n<液性限界>4\r\n2.5</液性限界>\r\n"
      "</コンシステンシー特性>\r\n</試験情報>\r\n</SOILTESTLIST>\r\n";
  const SoilTestRead read = ReadSoilTestList(text);
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0].sample[1], "A1");
  EXPECT_EQ(read.rows[0].sample[3], "1.O0");
  EXPECT_EQ(read.rows[0].sample[4], "1.5");
  EXPECT_EQ(SoilTestRecordField(read.rows[0].record, 19), "NP");
  std::vector<std::tuple<std::string, std::string, int>> named;
  for (const AccountEntry& e : read.account.Entries()) named.emplace_back(e.heading, e.item, e.line);
  EXPECT_EQ(named, (std::vector<std::tuple<std::string, std::string, int>>{
                       {kAccountFullWidthNumber, "<試料情報>/<下端深度>", 7},
                       {kAccountBlanksInNumber, "<コンシステンシー特性>/<液性限界>", 11}}));
}

// The codes of a list's location (測地系, 経緯度取得方法_コード): line breaks
// or blanks around one removed and named, inside one kept as typed and
// named, an element inside one named and its own text kept; the line the
// list is written again with, byte for byte.
TEST(SoilTestXml, ACodeWithLineBreaksOrAnElementIsKeptOrTrimmedAndNamed) {
  const std::string real = ReadDeliveryFixture("STB0002.XML");
  ASSERT_FALSE(real.empty());
  const CodeBreakCase cases[] = {
      {"測地系", 1044, " \t02\r\n", "02", kAccountBlanksAroundNumber},
      {"測地系", 1044, "0\r\n2", "0\\n2", kAccountBlanksInNumber},
      {"測地系", 1044, "0<b>1</b>2", "02", kAccountMixedContent},
      {"経緯度取得方法_コード", 1005, " 01 ", "01", kAccountBlanksAroundNumber},
      {"経緯度取得方法_コード", 1005, "0 1", "0 1", kAccountBlanksInNumber},
  };
  for (const auto& c : cases) {
    const std::string open = "<" + std::string(c.element) + ">";
    const auto [text, at] = WithFirstValue(real, c.element, c.raw);
    ASSERT_NE(at, 0) << c.element;
    const int line = at + (std::string(c.raw).starts_with("\r\n") && c.heading == kAccountMixedContent ? 1 : 0);
    const SoilTestRead read = ReadSoilTestList(text);
    EXPECT_EQ(read.header.at(c.control), c.held) << c.raw;
    int named = 0;
    for (const AccountEntry& e : read.account.Entries())
      named += e.heading == c.heading && e.line == line && e.item.find(c.element) != std::string::npos;
    EXPECT_EQ(named, 1) << c.raw;
    EXPECT_EQ(read.account.Entries().size(), 1u) << c.raw;
    EXPECT_NE(ComposeSoilTestList(read.header, read.rows).find(open + c.held + "</" + c.element + ">\r\n"),
              std::string::npos)
        << c.raw;
  }
}

// A sample's 試料連番 is a key kept as typed: line breaks around it removed
// and named, one inside kept and named, never a row lost or moved.
TEST(SoilTestXml, ASerialWithLineBreaksIsKeptOrTrimmedAndNamed) {
  const std::string real = ReadDeliveryFixture("older/STB0001_3.00.XML");
  ASSERT_FALSE(real.empty());
  const std::string open = "<試料連番>";
  const std::size_t at = real.find(open);
  ASSERT_NE(at, std::string::npos);
  const std::size_t end = real.find("</", at);
  const std::string serial = real.substr(at + open.size(), end - at - open.size());
  ASSERT_EQ(serial, "001");
  const struct {
    const char* raw;
    const char* held;
    const char* heading;
  } cases[] = {
      {" \t001\r\n", "001", kAccountBlanksAroundNumber},
      {"0\r\n01", "0\\n01", kAccountBlanksInNumber},
  };
  const std::size_t rows = ReadSoilTestList(real).rows.size();
  for (const auto& c : cases) {
    std::string text = real;
    text.replace(at + open.size(), end - at - open.size(), c.raw);
    const SoilTestRead read = ReadSoilTestList(text);
    ASSERT_EQ(read.rows.size(), rows) << c.raw;
    EXPECT_EQ(read.rows[0].sample[1], c.held) << c.raw;
    ASSERT_EQ(read.account.Entries().size(), 1u) << c.raw;
    EXPECT_EQ(read.account.Entries()[0].heading, c.heading) << c.raw;
  }
}
