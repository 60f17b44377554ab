// GRNDTST.XML: the file byte for byte, the records of a site written while
// present, 標高 as "%.2f", protected values in the record text and Ysj.tmp,
// reading by forward search (empty values per site, sites after 200
// dropped), the real delivery's file, well-formed for xmllint.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "borlex/delivery/grndtst_xml.h"
#include "borlex/delivery/mgmt_file.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE GRNDTEST SYSTEM \"GTST0300.DTD\">\r\n"
    "<GRNDTEST DTD_version=\"3.00\">\r\n"
    "<基礎情報>\r\n"
    "<適用要領基準>土木202602-01</適用要領基準>\r\n"
    "</基礎情報>\r\n";

std::string Tail(const std::string& comment) {
  return "<コメント>" + comment + "</コメント>\r\n<ソフトメーカ用TAG>bx2026</ソフトメーカ用TAG>\r\n</GRNDTEST>\r\n";
}

std::string E(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">\r\n";
}

// The site lines: name, folder, elevation as written, the rest given.
std::string SiteHead(const std::string& name, const std::string& folder, const std::string& elevation,
                     const std::string& longitude = "") {
  return "<試験情報>\r\n" + E("地点名", name) + E("フォルダ名", folder) + E("ボーリング交換用データファイル名", "") +
         E("電子土質試験結果一覧表ファイル名", "") + E("土質試験結果一覧表データファイル名", "") +
         "<位置情報>\r\n<経度>\r\n" + E("経度_度", longitude) + E("経度_分", "") + E("経度_秒", "") +
         "</経度>\r\n<緯度>\r\n" + E("緯度_度", "") + E("緯度_分", "") + E("緯度_秒", "") + "</緯度>\r\n" +
         E("測地系", "") + E("標高", elevation) + E("位置情報コメント", "") + "</位置情報>\r\n";
}

// One block; pdf, pdf software, exchange software, photo 3 name and comment given.
std::string Block(const std::string& pdf, const std::string& pdfSoft, const std::string& xmlSoft,
                  const std::string& photo3 = "", const std::string& comment = "") {
  std::string s = "<各種試験情報>\r\n" + E("電子データシートファイル名", pdf) + E("電子データシート作成ソフトウェア名", pdfSoft) +
                  E("データシート交換用データファイル名", "") + E("データシート交換用データ作成ソフトウェア名", xmlSoft);
  for (const char* n : {"データ説明書ファイル名", "試験コード", "規格番号", "基準番号", "試験名称", "試料番号", "試料採取情報",
                        "試験上端深度", "試験下端深度", "試験開始年月日", "試験終了年月日", "試験者"})
    s += E(n, "");
  for (int p = 1; p <= 4; ++p)
    s += "<試料供試体写真情報>\r\n" + E("デジタル試料供試体写真ファイル名", p == 3 ? photo3 : "") + E("写真内容", "") +
         "</試料供試体写真情報>\r\n";
  return s + E("各種試験コメント", comment) + "</各種試験情報>\r\n";
}

const std::string kSiteEnd = "</試験情報>\r\n";

GrndTstSite Site(const std::string& name, const std::string& folder, const std::string& elevation,
                 const std::string& records = "") {
  GrndTstSite s;
  s.values[0] = name;
  s.values[1] = folder;
  s.values[kElevationColumn - 1] = elevation;
  s.records = records;
  return s;
}

}  // namespace

TEST(GrndTstXml, FieldMapNumbersTheValueLines) {
  const auto& t = GrndTstTemplates();
  const auto& map = GrndTstFieldMap();
  ASSERT_EQ(t.size(), 68u);
  EXPECT_EQ(map[5], -1);
  EXPECT_EQ(map[8], 1);
  EXPECT_EQ(map[26], 14);
  EXPECT_EQ(map[29], 15);
  EXPECT_EQ(map[61], 39);
  EXPECT_EQ(map[64], 40);
  EXPECT_EQ(map[65], 41);
  EXPECT_EQ(map[28], 0);
  EXPECT_EQ(map[63], 0);
}

TEST(GrndTstXml, FileByteForByte) {
  GrndTstFile file{"土木202602-01", "A&B", {}};
  GrndTstSite one = Site("BV-1", "BRG0001", "12.3");
  one.values[5] = "136";
  one.records = "$TS001001.PDF,Soft,,X<1>,,,,,,,,,,,,,,,,,S0010013.JPG,,,,c,";
  file.sites = {one, Site("", "", ""), Site("B<2>", "", "abc")};
  const std::string expected = kHead + SiteHead("BV-1", "BRG0001", "12.30", "136") +
                               Block("TS001001.PDF", "Soft", "X&lt;1&gt;", "S0010013.JPG", "c") + kSiteEnd +
                               SiteHead("B&lt;2&gt;", "", "abc") + Block("", "", "") + kSiteEnd + Tail("A&amp;B");
  const std::string bytes = ComposeGrndTst(file);
  EXPECT_EQ(bytes, expected);
  // Read and written again: the same bytes.
  const GrndTstRead read = ReadGrndTst(bytes);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(ComposeGrndTst(read.file), bytes);
  EXPECT_EQ(read.file.sites[0].values[kElevationColumn - 1], "12.30");
}

TEST(GrndTstXml, NoSitesGiveHeadAndTrailer) {
  EXPECT_EQ(ComposeGrndTst(GrndTstFile{"土木202602-01", "", {Site("", "", "")}}), kHead + Tail(""));
}

// A record without file names (its serial) is a record of its own; only a
// record without any value is not written, and the records after it are.
TEST(GrndTstXml, RecordsWithoutFileNamesAreKeptAndEmptyOnesSkipped) {
  GrndTstFile file{"土木202602-01", "", {Site("S", "", "", "$a,,,x,$,,,y,")}};
  EXPECT_EQ(ComposeGrndTst(file), kHead + SiteHead("S", "", "") + Block("a", "", "x") + Block("", "", "y") + kSiteEnd + Tail(""));
  file.sites[0].records = "$a,$,$b,";
  EXPECT_EQ(ComposeGrndTst(file), kHead + SiteHead("S", "", "") + Block("a", "", "") + Block("b", "", "") + kSiteEnd + Tail(""));
}

TEST(GrndTstXml, ElevationIsWrittenWithTwoDecimalsWhenNumeric) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"12.3", "12.30"}, {"abc", "abc"}, {"-1", "-1.00"}, {"", ""}, {" 5", "5.00"},
               // No number by the rule: as typed, never by its first digits.
               {"2,50", "2,50"}, {"1,002.50", "1,002.50"}, {"12m", "12m"}, {"１２．３", "12.30"}};
  for (const Case& c : cases) EXPECT_EQ(ElevationText(c.in), c.out) << c.in;
  const std::string huge(401, '9');
  EXPECT_EQ(ElevationText(huge), huge);
}

TEST(GrndTstXml, ValuesWithSeparatorsKeepTheirFieldsAndRecords) {
  const TestRecord fields = {"TS001001.PDF", "a,b", "q\"x\"", "$5", "", "end"};
  const std::string text = JoinTestRecord(fields) + JoinTestRecord({"TS001002.PDF"});
  EXPECT_EQ(text, "$TS001001.PDF,\"a,b\",\"q\"\"x\"\"\",\"$5\",,end,$TS001002.PDF,");
  const auto records = SplitSiteTestRecords(text);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], fields);
  EXPECT_EQ(records[1], TestRecord{"TS001002.PDF"});
  // Through the file and back.
  GrndTstFile file{"g", "", {Site("S", "", "", text)}};
  const GrndTstRead read = ReadGrndTst(ComposeGrndTst(file));
  ASSERT_EQ(read.file.sites.size(), 1u);
  const auto again = SplitSiteTestRecords(read.file.sites[0].records);
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(TestRecordField(again[0], 2), "a,b");
  EXPECT_EQ(TestRecordField(again[0], 3), "q\"x\"");
  EXPECT_EQ(TestRecordField(again[0], 4), "$5");
  EXPECT_EQ(TestRecordField(again[0], 6), "end");
  // Ysj.tmp carries them whole.
  const std::string temp = ComposeTestInfoTempFromSite(read.file.sites[0].records);
  EXPECT_EQ(SplitSiteTestRecords(SiteTextFromTestInfoTemp(temp)), again);
}

TEST(GrndTstXml, TestInfoTempFileFromASite) {
  // Every record holding a value, with file names or without; an empty one is skipped.
  EXPECT_EQ(ComposeTestInfoTempFromSite("$a,,,x,$b,$,,,y,$,$c,"), "$a,,,x,\r\n$b,\r\n$,,,y,\r\n$c,\r\n");
  EXPECT_EQ(ComposeTestInfoTempFromSite("$,,,x,$b,"), "$,,,x,\r\n$b,\r\n");
  EXPECT_EQ(ComposeTestInfoTempFromSite(""), "");
  std::string many;
  for (int i = 0; i < 450; ++i) many += "$p,";
  std::string expected;
  for (int i = 0; i < 399; ++i) expected += "$p,\r\n";
  EXPECT_EQ(ComposeTestInfoTempFromSite(many), expected);
  EXPECT_EQ(SiteTextFromTestInfoTemp("$a,\r\n$b,\r\n"), "$a,$b,");
}

TEST(GrndTstXml, ReadingStartsEverySiteEmptyAndGoesForwardOnly) {
  const std::string text =
      "<GRNDTEST DTD_version=\"3.00\"><基礎情報><適用要領基準>G</適用要領基準></基礎情報>"
      "<試験情報><地点名>A</地点名><フォルダ名>F</フォルダ名><位置情報><標高>5.00</標高></位置情報>"
      "<各種試験情報><電子データシートファイル名>P</電子データシートファイル名><試験者>T</試験者>"
      "<試料供試体写真情報><写真内容>c1</写真内容></試料供試体写真情報>"
      "<試料供試体写真情報><デジタル試料供試体写真ファイル名>F2</デジタル試料供試体写真ファイル名></試料供試体写真情報>"
      "</各種試験情報></試験情報>"
      "<試験情報><フォルダ名>G</フォルダ名><地点名>late</地点名><位置情報></位置情報><各種試験情報/></試験情報>"
      "<コメント>x &amp; y</コメント><試験情報><地点名>after</地点名></試験情報></GRNDTEST>";
  const GrndTstRead read = ReadGrndTst(text);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.guideline, "G");
  EXPECT_EQ(read.file.comment, "x & y");
  ASSERT_EQ(read.file.sites.size(), 2u);
  EXPECT_EQ(read.file.sites[0].values[0], "A");
  EXPECT_EQ(read.file.sites[0].records, "$P,,,,,,,,,,,,,,,T,,c1,F2,");
  // The second site lacks 標高 and its 地点名 stands out of order: both empty.
  EXPECT_EQ(read.file.sites[1].values[0], "");
  EXPECT_EQ(read.file.sites[1].values[1], "G");
  EXPECT_EQ(read.file.sites[1].values[kElevationColumn - 1], "");
  EXPECT_EQ(read.file.sites[1].records, "");
  EXPECT_FALSE(ReadGrndTst("<GRNDTEST><試験情報/></GRNDTEST>").marker);
}

TEST(GrndTstXml, SitesAfterTheTwoHundredthAreDropped) {
  std::string text = "<GRNDTEST DTD_version=\"3.00\">";
  for (int i = 1; i <= 203; ++i) text += "<試験情報><地点名>" + std::to_string(i) + "</地点名></試験情報>";
  const GrndTstRead read = ReadGrndTst(text + "</GRNDTEST>");
  ASSERT_EQ(read.file.sites.size(), 200u);
  EXPECT_EQ(read.file.sites[199].values[0], "200");
  EXPECT_EQ(read.sitesDropped, 3);
}

TEST(GrndTstXml, ReadsTheRealDelivery) {
  const std::string text = ReadDeliveryFixture("GRNDTST.XML");
  ASSERT_FALSE(text.empty());
  const GrndTstRead read = ReadGrndTst(text);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.guideline, "土木201610-01");
  ASSERT_FALSE(read.file.sites.empty());
  const GrndTstSite& first = read.file.sites[0];
  EXPECT_EQ(first.values[0], "R2 BV-2");
  EXPECT_EQ(first.values[1], "BRG0002");
  EXPECT_EQ(first.values[7], "53.8572");
  EXPECT_EQ(first.values[11], "02");
  EXPECT_EQ(first.values[12], "108.34");
  const auto records = SplitSiteTestRecords(first.records);
  ASSERT_GE(records.size(), 2u);
  EXPECT_EQ(TestRecordField(records[0], 1), "TS001001.PDF");
  EXPECT_EQ(TestRecordField(records[0], 5), "");  // no データ説明書ファイル名 in version 2.00
  EXPECT_EQ(TestRecordField(records[0], 6), "A1204");
  EXPECT_EQ(TestRecordField(records[0], 16), "南　茂樹");
  EXPECT_EQ(TestRecordField(records[0], 17), "S0010011.JPG");
  EXPECT_EQ(TestRecordField(records[0], 19), "S0010012.JPG");
  EXPECT_EQ(TestRecordField(records[0], 20), "試験中試料状況");
  EXPECT_EQ(TestRecordField(records[1], 6), "B0051");
  EXPECT_EQ(TestRecordField(records[1], 7), "");
  EXPECT_EQ(TestRecordField(records[1], 17), "");
}

TEST(GrndTstXml, WellFormedForXmllint) {
  GrndTstFile file{"土木202602-01", "c&d", {Site("A<&>", "BRG0001", "1", "$TS001001.PDF,\"a,b\",,$TS001002.PDF,")}};
  EXPECT_TRUE(XmllintAccepts(ComposeGrndTst(file), "grndtst_check.xml"));
}

// A photo's values go to the photo of their block whichever is missing; the
// photos after the fourth follow the record's 25 fields and are written back
// after the fourth photo.
TEST(GrndTstXml, PhotosByTheirBlockAndAfterTheFourth) {
  std::string text = "<GRNDTEST DTD_version=\"2.00\"><試験情報><地点名>A</地点名><各種試験情報>"
                     "<電子データシートファイル名>TS001001.PDF</電子データシートファイル名>";
  const char* photos[][2] = {{"P1.JPG", nullptr}, {nullptr, "内容2"}, {"P3.JPG", "内容3"},
                             {"P4.JPG", "内容4"}, {"P5.JPG", nullptr}, {nullptr, "内容6"}};
  for (const auto& p : photos) {
    text += "<試料供試体写真情報>";
    if (p[0]) text += std::string("<デジタル試料供試体写真ファイル名>") + p[0] + "</デジタル試料供試体写真ファイル名>";
    if (p[1]) text += std::string("<写真内容>") + p[1] + "</写真内容>";
    text += "</試料供試体写真情報>";
  }
  text += "<各種試験コメント>c</各種試験コメント></各種試験情報></試験情報><コメント/></GRNDTEST>";
  const GrndTstRead read = ReadGrndTst(text);
  ASSERT_EQ(read.file.sites.size(), 1u);
  const auto records = SplitSiteTestRecords(read.file.sites[0].records);
  ASSERT_EQ(records.size(), 1u);
  const std::vector<std::string> expected = {"P1.JPG", "", "", "内容2", "P3.JPG", "内容3", "P4.JPG", "内容4", "c",
                                             "P5.JPG", "", "", "内容6"};
  ASSERT_EQ(records[0].size(), 29u);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(records[0][16 + i], expected[i]) << i;
  const std::string written = ComposeGrndTst(read.file);
  const std::string fifth =
      "<写真内容>内容4</写真内容>\r\n</試料供試体写真情報>\r\n<試料供試体写真情報>\r\n"
      "<デジタル試料供試体写真ファイル名>P5.JPG</デジタル試料供試体写真ファイル名>\r\n<写真内容></写真内容>\r\n"
      "</試料供試体写真情報>\r\n<試料供試体写真情報>\r\n<デジタル試料供試体写真ファイル名></デジタル試料供試体写真ファイル名>\r\n"
      "<写真内容>内容6</写真内容>\r\n</試料供試体写真情報>\r\n<各種試験コメント>c</各種試験コメント>\r\n";
  EXPECT_NE(written.find(fifth), std::string::npos);
  EXPECT_EQ(ComposeGrndTst(ReadGrndTst(written).file), written);
}

// Every numeric leaf of the real file written with full-width digits, point
// and minus, one at a time: the position, 標高 and the test depths read as
// their value (the file saved as the plain one is) and named once with
// their line; a code, a sample number or a name so written kept as typed.
TEST(GrndTstXml, FullWidthNumbersReadInTheNumericFieldsOnly) {
  const std::string source = ReadDeliveryFixture("GRNDTST.XML");
  ASSERT_FALSE(source.empty());
  const std::set<std::string> numbers = {"経度_度", "経度_分", "経度_秒", "緯度_度",      "緯度_分",
                                         "緯度_秒", "標高",    "試験上端深度", "試験下端深度"};
  const auto readAndSave = [](const std::string& text) {
    const GrndTstRead read = ReadGrndTst(text);
    return std::make_pair(ComposeGrndTst(read.file), read.account);
  };
  const FullWidthTally t =
      ExpectFullWidthNumbersRead(source, readAndSave, [&](const Leaf& leaf) { return numbers.count(leaf.name) > 0; });
  EXPECT_EQ(t.numbers, 45);
  EXPECT_EQ(t.texts, 13);
  // A sample number and a site name in full-width digits stay as typed.
  ExpectTextsKeptAsTyped(source, {"<試料番号>", "<地点名>"}, FullWidth("12"), readAndSave);
}

// A test depth that is no number is kept as typed and named with its line.
TEST(GrndTstXml, ATestDepthThatIsNoNumberIsKeptAndNamed) {
  const std::string text =
      "<GRNDTEST DTD_version=\"3.00\">\r\n<試験情報>\r\n<地点名>A</地点名>\r\n<各種試験情報>\r\n"
      "<試験上端深度>2.O0</試験上端深度>\r\n<試験下端深度>\x82\x52.00</試験下端深度>\r\n</各種試験情報>\r\n"
      "</試験情報>\r\n</GRNDTEST>\r\n";
  const GrndTstRead read = ReadGrndTst(text);
  ASSERT_EQ(read.file.sites.size(), 1u);
  const auto records = SplitSiteTestRecords(read.file.sites[0].records);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(TestRecordField(records[0], 12), "2.O0");
  EXPECT_EQ(TestRecordField(records[0], 13), "3.00");
  ASSERT_EQ(read.account.Entries().size(), 2u);
  EXPECT_EQ(read.account.Entries()[0].heading, kNotNumberKeptHeading);
  EXPECT_EQ(read.account.Entries()[0].item, "<各種試験情報>/<試験上端深度>");
  EXPECT_EQ(read.account.Entries()[0].line, 5);
  EXPECT_EQ(read.account.Entries()[1].heading, kAccountFullWidthNumber);
  EXPECT_EQ(read.account.Entries()[1].line, 6);
}
