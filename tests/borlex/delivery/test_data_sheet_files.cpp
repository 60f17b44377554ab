// The files of the data-sheet exchange: the test-kind list and its marks, the
// head file's marker, the site file, TSnnnmmm.XML written byte for byte and
// read back, and the body split into element lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "borlex/delivery/data_sheet_files.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/xml_parser_check.h"
#include "tests/borlex/delivery/data_sheet_check.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

// The real delivery's permeability-test sheet (LF line ends, as published):
// its body: from the line of <試験情報> to the end.
std::string RealBody() {
  const std::string text = ReadDeliveryFixture("TS000001.XML");
  const std::size_t at = text.find("\t<試験情報>");
  return at == std::string::npos ? std::string() : text.substr(at);
}

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE 単孔を利用した透水試験データシート情報 SYSTEM \"B1314_04.DTD\">\r\n"
    "<単孔を利用した透水試験データシート情報 DTD_version=\"04\">\r\n"
    "BORLEX2026\r\n"
    "never copied\r\n";

DataSheetFields Fields() {
  return {
      {1039, "B1314"}, {1040, "単孔を利用した透水試験"}, {1041, ""}, {1042, "JGS 1314"}, {1000, "A&B <調査>"},
      {1008, "2021-05-25"}, {1013, "2021-05-26"}, {1003, "山本"}, {1057, "業者"}, {1073, "発注"},
      {1004, "BV-3"}, {1012, "BRG0004"}, {1026, "136"}, {1028, "23"}, {1030, "54.9593"}, {1056, "36"},
      {1023, "00"}, {1027, "21.7854"}, {1005, "01"}, {1146, "説明"}, {1007, "4"}, {1044, "02"}, {1051, "108.36"},
      {1059, "X1"}, {1060, "1.5"}, {1063, "X2"}, {1064, "2.5"}, {1065, "X3"}, {1066, "3.5"}, {1019, "X4"},
      {1020, "4.5"}, {1017, "P-1"}, {1055, "1"}, {1050, "0"}, {1006, "2.00"}, {1010, "2.50"},
  };
}

// The title and location blocks of Fields(), written out by hand.
const std::string kBlocks =
    "<標題情報 DTD_version=\"04\">\r\n"
    "<試験コード>B1314</試験コード>\r\n"
    "<試験名称>単孔を利用した透水試験</試験名称>\r\n"
    "<規格番号></規格番号>\r\n"
    "<基準番号>JGS 1314</基準番号>\r\n"
    "<調査件名>A&amp;B &lt;調査&gt;</調査件名>\r\n"
    "<試験開始年月日>2021-05-25</試験開始年月日>\r\n"
    "<試験終了年月日>2021-05-26</試験終了年月日>\r\n"
    "<試験者>山本</試験者>\r\n"
    "<調査業者名>業者</調査業者名>\r\n"
    "<発注機関名称>発注</発注機関名称>\r\n"
    "<位置情報>\r\n<地点名>BV-3</地点名>\r\n<フォルダ名>BRG0004</フォルダ名>\r\n"
    "<経度>\r\n<経度_度>136</経度_度>\r\n<経度_分>23</経度_分>\r\n<経度_秒>54.9593</経度_秒>\r\n</経度>\r\n"
    "<緯度>\r\n<緯度_度>36</緯度_度>\r\n<緯度_分>00</緯度_分>\r\n<緯度_秒>21.7854</緯度_秒>\r\n</緯度>\r\n"
    "<経緯度取得方法>\r\n<経緯度取得方法_コード>01</経緯度取得方法_コード>\r\n"
    "<経緯度取得方法_説明>説明</経緯度取得方法_説明>\r\n</経緯度取得方法>\r\n"
    "<経緯度読取精度>4</経緯度読取精度>\r\n<測地系>02</測地系>\r\n<標高>108.36</標高>\r\n"
    "<ローカル座標>\r\n<座標定義>X1</座標定義>\r\n<座標>1.5</座標>\r\n</ローカル座標>\r\n"
    "<ローカル座標>\r\n<座標定義>X2</座標定義>\r\n<座標>2.5</座標>\r\n</ローカル座標>\r\n"
    "<ローカル座標>\r\n<座標定義>X3</座標定義>\r\n<座標>3.5</座標>\r\n</ローカル座標>\r\n"
    "<ローカル座標>\r\n<座標定義>X4</座標定義>\r\n<座標>4.5</座標>\r\n</ローカル座標>\r\n"
    "<試料番号>P-1</試料番号>\r\n<試料連番>1</試料連番>\r\n<試料採取情報>0</試料採取情報>\r\n"
    "<上端深度>2.00</上端深度>\r\n<下端深度>2.50</下端深度>\r\n</位置情報>\r\n"
    "</標題情報>\r\n";

const std::string kHeadLines =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE 単孔を利用した透水試験データシート情報 SYSTEM \"B1314_04.DTD\">\r\n"
    "<単孔を利用した透水試験データシート情報 DTD_version=\"04\">\r\n";

}  // namespace

TEST(DataSheetFiles, TestListMarksProgramsAndTheirDtdUpToB1931) {
  const std::string list =
      "P0001,P,JIS A 1,JGS 0001,P0001_04\r\n"
      "X0001,X,,,P0001_03\r\n"  // DTD of P, the last with a program: marked
      "Q0001,Q,,,Q0001_04\r\n"
      "X0002,X,,,P0001_03\r\n"  // P is no longer the last with a program
      "X0003,X,,,Q0001_03\r\n"
      "X0004,X,,,X0003_03\r\n"  // X0003 was marked by its DTD only: no reference
      "B1931,B,,,B1931_03\r\n"
      "R0001,R,,,Q0001_03\r\n"  // after B1931: never, even with a program
      "Q0002,Q,,,Q0002_03\r\n";
  const std::set<std::string> programs = {"P0001", "Q0001", "Q0002", "B1931"};
  const auto rows = ReadTestKinds(list, [&](const std::string& c) { return programs.count(c) > 0; });
  ASSERT_EQ(rows.size(), 9u);
  const bool marks[] = {true, true, true, false, true, false, true, false, false};
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].marked, marks[i]) << rows[i].code;
  EXPECT_EQ(rows[0].jis, "A 1");
  EXPECT_EQ(rows[0].jgs, "0001");
  EXPECT_EQ(rows[0].dtd, "P0001");
}

TEST(DataSheetFiles, TestListHoldsAt250RowsAndKeepsOtherTexts) {
  std::string list;
  for (int i = 0; i < 300; ++i) list += "C" + std::to_string(1000 + i) + ",name,1202 JIS 9,JGS,LONGDTDNAME\r\n";
  const auto rows = ReadTestKinds(list, nullptr);
  ASSERT_EQ(rows.size(), 250u);
  EXPECT_EQ(rows[0].jis, "9");      // the text after the first "JIS "
  EXPECT_EQ(rows[0].jgs, "JGS");    // no "JGS " in it: unchanged
  EXPECT_EQ(rows[0].dtd, "LONGD");  // five bytes
  EXPECT_EQ(rows[249].code, "C1249");
}

TEST(DataSheetFiles, HeadMarkerWithinTwentyLines) {
  std::string head;
  for (int i = 0; i < 19; ++i) head += "line\r\n";
  EXPECT_TRUE(HeadFileHasMarker(head + "x BORLEX2017\r\n"));
  EXPECT_TRUE(HeadFileHasMarker(head + "BORLEX2026"));
  EXPECT_FALSE(HeadFileHasMarker(head + "line\r\nBORLEX2026\r\n"));  // line 21
  EXPECT_FALSE(HeadFileHasMarker(""));
}

TEST(DataSheetFiles, SiteFileBytes) {
  EXPECT_EQ(SiteFileBytes("地点", "P-1", "1.00", "", "B1314"), "地点\r\nP-1\r\n1.00\r\n\r\nB1314\r\n");
}

TEST(DataSheetFiles, WritesHeadBlocksAndBodyByteForByte) {
  const std::string body = "<試験情報>\r\n<a>1</a>\r\n</試験情報>\r\n</root>\r\n";
  EXPECT_EQ(ComposeDataSheetXml(&kHead, Fields(), &body), kHeadLines + kBlocks + body);
  EXPECT_EQ(ComposeDataSheetXml(nullptr, Fields(), nullptr), kBlocks);
  EXPECT_EQ(ComposeDataSheetXml(&kHead, Fields(), nullptr), kHeadLines + kBlocks);
  EXPECT_EQ(ComposeDataSheetXml(nullptr, Fields(), &body), kBlocks + body);
  // A head without a marker is copied whole, its own line ends kept.
  const std::string bare = "<?xml version=\"1.0\"?>\n<r>";
  EXPECT_EQ(ComposeDataSheetXml(&bare, Fields(), nullptr), bare + kBlocks);
}

TEST(DataSheetFiles, EmptyFieldsGiveEveryLineOfBothBlocks) {
  const std::string out = ComposeDataSheetXml(nullptr, {}, nullptr);
  std::size_t lines = 0;
  for (std::size_t p = out.find("\r\n"); p != std::string::npos; p = out.find("\r\n", p + 2)) ++lines;
  EXPECT_EQ(lines, 11u + 42u + 1u);
  EXPECT_NE(out.find("<試験者></試験者>\r\n"), std::string::npos);
  EXPECT_LT(out.find("</位置情報>"), out.find("</標題情報>"));
}

TEST(DataSheetFiles, ReadsBackEveryFieldAndTheBody) {
  // Elements of the kind the head names (any other would have no place).
  const std::string body =
      "\t<試験情報>\r\n<定常法>\r\n<定常法_試験方法スケッチ>1</定常法_試験方法スケッチ><定常法_試験記録/>"
      "<定常法_試験結果>x  </定常法_試験結果>\r\n</定常法>\r\n</試験情報>\r\n</root>\r\n";
  const DataSheetRead read = ReadDataSheetXml(ComposeDataSheetXml(&kHead, Fields(), &body));
  EXPECT_TRUE(read.isDataSheet);
  EXPECT_EQ(read.fields, Fields());
  EXPECT_TRUE(read.sawLocation);
  EXPECT_EQ(read.codeAtLocation, "B1314");
  ASSERT_TRUE(read.hasBody);
  EXPECT_EQ(read.body,
            "\t<試験情報>\r\n<定常法>\r\n<定常法_試験方法スケッチ>1</定常法_試験方法スケッチ>\r\n<定常法_試験記録/>\r\n"
            "<定常法_試験結果>x  </定常法_試験結果>\r\n</定常法>\r\n</試験情報>\r\n</root>\r\n");
  EXPECT_EQ(read.summary, ",1");
}

// A date in the test data judged at the open by the date rule, as the
// title's are: one in another spelling written "yyyy-mm-dd", one that is no
// calendar day kept as typed, each named with its element and line; the
// sheet written again holds what the open read. Of a sampling record's
// sheet (採取年月日 in 現場記録) and a monitoring sheet's (測定日, not
// ending with 年月日).
TEST(DataSheetFiles, DatesInTheTestDataByTheDateRule) {
  const struct {
    const char* typed;  // the value as the file holds it
    const char* read;   // as the body keeps it
    const char* heading;
  } cases[] = {
      {"2009-12-17", "2009-12-17", nullptr},
      {"令和8年4月6日", "2026-04-06", kAccountDateRead},
      {"R8.4.6", "2026-04-06", kAccountDateRead},
      {"H20/4/6", "2008-04-06", kAccountDateRead},
      {"08/4/6", "2008-04-06", kAccountDateRead},
      {"２００８－０４－０６", "2008-04-06", kAccountDateRead},
      {"4/6", "4/6", kAccountDateKept},
      {"2015-02-29", "2015-02-29", kAccountDateKept},
      {"0000-00-00", "0000-00-00", nullptr},  // the files' own "not given"
      {"2011-13-01", "2011-13-01", kAccountDateKept},
      {"\r\n\tH20/4/6\r\n", "\r\n\t2008-04-06\r\n", kAccountDateRead},
      {"\r\n\t2015-02-29\r\n", "\r\n\t2015-02-29\r\n", kAccountDateKept},
      {"2002-04-00", "2002-04-00", nullptr},
      {"", "", nullptr},
  };
  const struct {
    const char *root, *dtd, *before, *name, *after, *item;
  } sheets[] = {
      {"力学試験のためのサンプリングの記録データシート情報", "B1221_04.DTD", "<試験情報>\r\n<現場記録>\r\n", "採取年月日",
       "</現場記録>\r\n</試験情報>\r\n", "<現場記録>/<採取年月日>"},
      {"変位杭を用いた地表面変位測定データシート情報", "B1711_03.DTD", "<試験情報>\r\n<測定結果>\r\n<測定>\r\n", "測定日",
       "</測定>\r\n</測定結果>\r\n</試験情報>\r\n", "<測定>/<測定日>"},
  };
  for (const auto& sheet : sheets)
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(sheet.name) + " " + c.typed);
      const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE " + std::string(sheet.root) +
                               " SYSTEM \"" + sheet.dtd + "\">\r\n<" + sheet.root + " DTD_version=\"" +
                               std::string(sheet.dtd).substr(6, 2) + "\">\r\nBORLEX2026\r\n";
      const auto bodyOf = [&](const char* value) {
        return std::string(sheet.before) + "<" + sheet.name + ">" + value + "</" + sheet.name + ">\r\n" + sheet.after +
               "</" + sheet.root + ">\r\n";
      };
      const std::string typedBody = bodyOf(c.typed);
      const std::string text = ComposeDataSheetXml(&head, Fields(), &typedBody);
      const DataSheetRead read = ReadDataSheetXml(text);
      EXPECT_EQ(read.body, bodyOf(c.read));
      const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(
                                                                           text.find(std::string("<") + sheet.name + ">")),
                                                       '\n'));
      if (c.heading) {
        ASSERT_EQ(read.account.Entries().size(), 1u);
        EXPECT_EQ(read.account.Entries()[0].heading, c.heading);
        EXPECT_EQ(read.account.Entries()[0].item, sheet.item);
        EXPECT_EQ(read.account.Entries()[0].line, line);
      } else {
        EXPECT_TRUE(read.account.Empty());
      }
      // Written again: the body as read, after the head and the blocks.
      const std::string again = ComposeDataSheetRead(read, head);
      EXPECT_EQ(again.substr(again.size() - bodyOf(c.read).size()), bodyOf(c.read));
    }
}

// The test data begin with 試験情報 also when it holds nothing: written over
// two lines, on one line or as an empty element. Read as no body, a sheet
// saved so would be one its second save refuses (no test data).
TEST(DataSheetFiles, AnEmptyTestDataIsTheBody) {
  const struct {
    const char* what;
    std::string body;
    std::string read;
  } cases[] = {
      {"over two lines", "<試験情報>\r\n</試験情報>\r\n</root>\r\n", "<試験情報></試験情報>\r\n</root>\r\n"},
      {"on one line", "<試験情報></試験情報>\r\n</root>\r\n", "<試験情報></試験情報>\r\n</root>\r\n"},
      {"empty", "<試験情報/>\r\n</root>\r\n", "<試験情報/>\r\n</root>\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DataSheetRead read = ReadDataSheetXml(ComposeDataSheetXml(&kHead, Fields(), &c.body));
    EXPECT_EQ(read.fields, Fields());
    ASSERT_TRUE(read.hasBody);
    EXPECT_EQ(read.body, c.read);
    EXPECT_TRUE(read.account.Empty()) << read.account.Message();
  }
}

TEST(DataSheetFiles, EmptyElementEmptiesAndAnyOrderIsRead) {
  const std::string text =
      "<r>\r\n<標題情報 DTD_version=\"04\">\r\n<試験コード>A1204</試験コード>\r\n<試験者/>\r\n"
      "<発注機関名称>発注</発注機関名称>\r\n<調査件名>late</調査件名>\r\n</標題情報>\r\n</r>\r\n";
  const DataSheetRead read = ReadDataSheetXml(text);
  EXPECT_TRUE(read.isDataSheet);
  EXPECT_EQ(read.fields.at(1003), "");
  EXPECT_EQ(read.fields.at(1000), "late");  // after 発注機関名称: still its own field
  EXPECT_TRUE(read.account.Entries().empty());
  EXPECT_FALSE(read.hasBody);
}

TEST(DataSheetFiles, AFileOfAnotherKindIsNoDataSheet) {
  const DataSheetRead read = ReadDataSheetXml("<SOILTESTLIST DTD_version=\"5.00\">\r\n<標題情報>\r\n</SOILTESTLIST>");
  EXPECT_FALSE(read.isDataSheet);
  EXPECT_FALSE(ReadDataSheetXml("\x81\x82<<>>&&\0\xff").isDataSheet);
}

TEST(DataSheetFiles, BodyLinesSplitIntoElements) {
  const struct {
    std::string line;
    std::vector<std::string> pieces;
  } cases[] = {
      {"\t\t<定常法>", {"\t\t<定常法>"}},
      {"\t<a>1</a>", {"\t<a>1</a>"}},
      {"<a>1</a><b>2</b>", {"<a>1</a>", "<b>2</b>"}},
      {"\t<a>x  </a> <b>2</b>", {"\t<a>x  </a>", "<b>2</b>"}},  // trailing blanks kept
      {"<e/><a>1</a>", {"<e/>", "<a>1</a>"}},
      {"<g><a>1</a></g>", {"<g>", "<a>1</a>", "</g>"}},  // nested on one line
      {"<試験情報><a>1</a></試験情報>", {"<試験情報>", "<a>1</a>", "</試験情報>"}},
      {"<a k=\"v\">1</a><b>", {"<a k=\"v\">1</a>", "<b>"}},
      {"plain text", {"plain text"}},
      {"<a>1</b>", {"<a>", "1", "</b>"}},  // mismatched: nothing lost
  };
  for (const auto& c : cases) EXPECT_EQ(SplitBodyLine(c.line), c.pieces) << c.line;
}

// A real B1314 body after our blocks: well-formed and valid against the
// public DTD, and read back whole.
TEST(DataSheetFiles, RealBodyValidAgainstThePublicDtd) {
  const std::string body = RealBody();
  ASSERT_FALSE(body.empty());
  const std::string bytes = ComposeDataSheetXml(&kHead, Fields(), &body);
  EXPECT_TRUE(XmllintAccepts(bytes, "ts_dtd_check.xml", "B1314_04.DTD"));
  const DataSheetRead read = ReadDataSheetXml(bytes);
  EXPECT_EQ(read.fields, Fields());
  // One element a line: the real body's lines with CR LF.
  std::string expected;
  std::istringstream in(body);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) expected += line + "\r\n";
  EXPECT_EQ(read.body, expected);
}

// Every line end reads the same; a line break inside a value keeps the value
// on its line, joined by CR LF.
TEST(DataSheetFiles, BodyLinesOfEveryLayout) {
  const std::vector<std::string> expected = {"<試験情報>", "\t<a>1</a>", "<b>x\r\ny</b>", "<c>", "p", "q", "</c>",
                                             "</試験情報>"};
  for (const char* end : {"\r\n", "\n", "\r"}) {
    const std::string e = end;
    const std::string text = "<試験情報>" + e + "\t<a>1</a>" + e + e + "<b>x" + e + "y</b>" + e + "<c>" + e + "p" + e +
                             "q" + e + "</c>" + e + "</試験情報>" + e;
    EXPECT_EQ(BodyLines(text), expected) << (e == "\r" ? "CR" : e == "\n" ? "LF" : "CR LF");
  }
  // A lone CR inside a value of a CR LF file.
  EXPECT_EQ(BodyLines("<a>1\r2</a>\r\n<b/>\r\n"), (std::vector<std::string>{"<a>1\r\n2</a>", "<b/>"}));
}

TEST(DataSheetFiles, CompleteXmlAndAnyBytes) {
  EXPECT_TRUE(IsCompleteXml("<?xml version=\"1.0\"?>\r\n<!DOCTYPE a SYSTEM \"a.DTD\">\r\n<a><b>1</b><c/><![CDATA[<x>]]></a>\r\n"));
  for (const char* text : {"", "<a>", "<a><b></a></b>", "<a></a><b/>", "x<a/>", "<a>1</a>y", "<a><b</a>",
                           "<a>\r\n1,2,3\r\n", "</a>"})
    EXPECT_FALSE(IsCompleteXml(text)) << text;
  std::string bytes;
  for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  for (const std::string& text : {bytes, std::string(3000, '<'), std::string(3000, '\r'), std::string("<標題情報 DTD_version=\"03\">\r")})
    (void)ReadDataSheetXml(text), (void)IsCompleteXml(text), (void)BodyLines(text);
}

namespace {

// The declarations of a DTD: "ELEMENT name" or "ATTLIST name" -> the rest
// without blanks, every fixed version number ("02", "03", "04") as "VV".
// Comments are left out.
std::map<std::string, std::string> Declarations(const std::string& name) {
  std::string text = DtdText(name);
  for (std::size_t c = text.find("<!--"); c != std::string::npos; c = text.find("<!--", c))
    text.erase(c, text.find("-->", c) == std::string::npos ? std::string::npos : text.find("-->", c) + 3 - c);
  std::map<std::string, std::string> out;
  for (const char* kind : {"ELEMENT", "ATTLIST"}) {
    const std::string open = std::string("<!") + kind;
    for (std::size_t p = text.find(open); p != std::string::npos; p = text.find(open, p + 1)) {
      const std::size_t end = text.find('>', p);
      std::istringstream in(text.substr(p + open.size(), end - p - open.size()));
      std::string element, word, rest;
      in >> element;
      while (in >> word) rest += word;
      for (const char* v : {"\"02\"", "\"03\"", "\"04\""})
        for (std::size_t q = rest.find(v); q != std::string::npos; q = rest.find(v)) rest.replace(q, 4, "\"VV\"");
      out[std::string(kind) + " " + element] += rest;
    }
  }
  return out;
}

}  // namespace

// Every kind with a public DTD of version 04 and one of an earlier version:
// the two element lists compared; a sheet of the earlier version is
// converted to 04 exactly where they agree, else it stays in its version.
TEST(DataSheetFiles, ConversionOnlyWhereTheDtdsAgree) {
  const std::string folder = DeliveryFixturePath("dtd");
  std::vector<std::string> kinds;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.size() == 12 && name.substr(5) == "_04.DTD" && (name[0] == 'A' || name[0] == 'B')) kinds.push_back(name.substr(0, 5));
  }
  std::sort(kinds.begin(), kinds.end());
  int withThree = 0, agreeing = 0;
  for (const std::string& kind : kinds) {
    const auto current = Declarations(kind + "_04.DTD");
    ASSERT_GT(current.size(), 3u) << kind;
    for (const char* version : {"02", "03"}) {
      SCOPED_TRACE(kind + " " + version);
      const std::string older = "older/" + kind + "_" + version + ".DTD";
      if (!std::filesystem::exists(DeliveryFixturePath("dtd/" + older))) {
        // No public DTD to compare with: the sheet stays as it came.
        EXPECT_EQ(DataSheetWrittenVersion(kind, version, "04"), version);
        continue;
      }
      if (std::string(version) == "03") ++withThree;
      const bool agree = Declarations(older) == current;
      agreeing += agree;
      EXPECT_EQ(DataSheetWrittenVersion(kind, version, "04"), agree ? "04" : version);
    }
  }
  // The shared parts differ only in their version attributes.
  for (const char* part : {"T_GRP", "T_IND"})
    for (const char* version : {"02", "03"})
      EXPECT_EQ(Declarations(std::string("older/") + part + "_" + version + ".DTD"), Declarations(std::string(part) + "_04.DTD"))
          << part << version;
  // Every public pair of the deliveries is here: 11 kinds with 03 and 04;
  // 16 pairs agree (11 of 03, 5 of 02).
  EXPECT_EQ(withThree, 11);
  EXPECT_EQ(agreeing, 16);
  // A kind whose 04 DTD is not public stays in its own version; a sheet of
  // the head's version, or without one, is the head's.
  EXPECT_EQ(DataSheetWrittenVersion("A1217", "03", "03"), "03");
  EXPECT_EQ(DataSheetWrittenVersion("A1217", "02", "03"), "02");
  EXPECT_EQ(DataSheetWrittenVersion("A1217", "04", "03"), "04");
  EXPECT_EQ(DataSheetWrittenVersion("A1204", "", "04"), "04");
}

// The head of another version names that version's DTD and root version.
TEST(DataSheetFiles, HeadOfAnotherVersion) {
  EXPECT_EQ(HeadFileVersion(kHead), "04");
  EXPECT_EQ(HeadFileOfVersion(kHead, "02"),
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
            "<!DOCTYPE 単孔を利用した透水試験データシート情報 SYSTEM \"B1314_02.DTD\">\r\n"
            "<単孔を利用した透水試験データシート情報 DTD_version=\"02\">\r\n"
            "BORLEX2026\r\n"
            "never copied\r\n");
  EXPECT_EQ(HeadFileOfVersion(kHead, "04"), kHead);
  EXPECT_EQ(HeadFileVersion("<?xml version=\"1.0\"?>\r\n<a>\r\n"), "");
  const std::string body = "<試験情報>\r\n<x/>\r\n</試験情報>\r\n</単孔を利用した透水試験データシート情報>\r\n";
  EXPECT_NE(ComposeDataSheetXml(&kHead, Fields(), &body, "02").find("<標題情報 DTD_version=\"02\">\r\n<試験コード>"),
            std::string::npos);
}

// A sheet converted: the version attributes of its body and the one-digit
// 測地系 code; a sheet kept: nothing changes.
TEST(DataSheetFiles, ConvertingARead) {
  DataSheetRead read;
  read.version = "02";
  read.fields[kDataSheetDatumId] = "1";
  read.body = "<グラフ DTD_version=\"02\">\r\n<v>DTD_version=\"02\"</v>\r\n";
  DataSheetRead kept = read;
  ConvertDataSheetRead(kept, "02");
  EXPECT_EQ(kept.body, read.body);
  EXPECT_EQ(kept.fields, read.fields);
  ConvertDataSheetRead(read, "04");
  EXPECT_EQ(read.version, "04");
  EXPECT_EQ(read.fields[kDataSheetDatumId], "01");
  EXPECT_EQ(read.body.find("DTD_version=\"04\">"), 8u);
}

// Why a text would not be XML, named.
TEST(DataSheetFiles, WhatKeepsATextFromBeingXml) {
  const struct {
    std::string text, fault;
  } cases[] = {
      {"<a><b>1</b><c/>&lt;&#x3042;&#12354;</a>", ""},
      {"<?xml version=\"1.0\"?><!DOCTYPE a SYSTEM \"a&.DTD\"><a><!-- & --><![CDATA[&]]></a>", ""},
      {std::string("<a>1\0</a>", 9), "NUL 文字 (0x00) があります"},
      {"<a>\x01</a>", "XML に使えない制御文字 (0x01) があります"},
      {"<a>&#0;</a>", "XML に使えない文字参照 &#0; があります"},
      {"<a>&#x1F;</a>", "XML に使えない文字参照 &#x1F; があります"},
      {"<a>&#xD800;</a>", "XML に使えない文字参照 &#xD800; があります"},
      {"<a>&#;</a>", "XML に使えない文字参照 &#; があります"},
      {"<a>A & B</a>", "参照になっていない「&」があります"},
      {"<a>&nbsp;</a>", "定義されていない実体参照 &nbsp; があります"},
      {"<a><b>1</a>", "1行目の <b> に終了タグがありません."},
      {"<a>\r\n<b>1</b>", "1行目の <a> の途中でファイルが終わっています."},
      {"<a/>\r\n<b/>", "2行目の <b> がルート要素の後にあります."},
      {"<a/>\r\nx", "2行目の文字 x がルート要素の外にあります."},
      {"</a>", "1行目の </a> に対応する開始タグがありません."},
      {"", "XML の要素がありません."},
  };
  for (const auto& c : cases) EXPECT_EQ(XmlDocumentFault(c.text), c.fault) << c.text;
}

// What only an XML parser tells: the tags balance, yet the text is no XML.
// Each is refused with the parser's line.
TEST(DataSheetFiles, WhatAnXmlParserRefusesThoughTheTagsBalance) {
  const struct {
    const char* text;
    const char* line;
  } cases[] = {
      {"<a>\r\n<b>x ]]> y</b>\r\n</a>", "2行目: "},
      {"<a>\r\n<b c=\"1\" c=\"2\"/>\r\n</a>", "2行目: "},
      {"<a>\r\n<!-- x -- y -->\r\n</a>", "2行目: "},
      {"<a>\r\n<b c=1/>\r\n</a>", "2行目: "},
      {"<a>\r\n<b c/>\r\n</a>", "2行目: "},
      {"<a>\r\n<1b>x</1b>\r\n</a>", "2行目: "},
      {"<a>\r\n<?xml version=\"1.0\"?>\r\n</a>", "2行目: "},
      {"<a>\r\n<!DOCTYPE a SYSTEM \"a.DTD\">\r\n</a>", "2行目: "},
      {"<a>\r\n<b>1</b c=\"2\">\r\n</a>", "2行目: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string fault = XmlDocumentFault(c.text);
    EXPECT_EQ(fault.rfind(c.line, 0), 0u) << plat::Cp932ToUtf8(fault);
    EXPECT_NE(XmlParserFault(c.text), "");
  }
  // A document the parser takes: CP932 text of any kind, references, CDATA.
  EXPECT_EQ(XmlParserFault("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<a b='1'>①髙&amp;&#x3042;<![CDATA[<x>]]><!-- c --></a>\r\n"), "");
}

// A comment or processing instruction inside a body value is dropped from
// it and named with its line; one between elements stays where it is.
TEST(DataSheetFiles, MarkupInsideABodyValueIsDroppedAndNamed) {
  const struct {
    const char* body;
    const char* kept;
    int dropped;
  } cases[] = {
      {"<a>室<!-- c -->内試料保管棚</a>", "<a>室内試料保管棚</a>", 1},
      {"<a>x<?pi y?></a>", "<a>x</a>", 1},
      {"<a><!-- c --></a>", "<a></a>", 1},
      {"<a>1<!--x--><!--y-->2</a>", "<a>12</a>", 2},
      {"<a>\r\n<!-- between -->\r\n<b>v</b>\r\n</a>", "<a>\r\n<!-- between -->\r\n<b>v</b>\r\n</a>", 0},
      {"<a><![CDATA[<!-- kept -->]]></a>", "<a><![CDATA[<!-- kept -->]]></a>", 0},
      {"<a>表<!-- unclosed", "<a>表", 1},
  };
  for (const auto& c : cases) {
    std::vector<std::size_t> at;
    EXPECT_EQ(DropMarkupInValues(c.body, [&](std::size_t p) { at.push_back(p); }), c.kept) << c.body;
    EXPECT_EQ(static_cast<int>(at.size()), c.dropped) << c.body;
  }
  // Read whole: the value stays on its line, and the account names it.
  const std::string body =
      "\t<試験情報>\r\n<定常法>\r\n<定常法_試験方法スケッチ>室<!-- c -->内試料保管棚</定常法_試験方法スケッチ>\r\n"
      "</定常法>\r\n</試験情報>\r\n</root>\r\n";
  const std::string text = ComposeDataSheetXml(&kHead, Fields(), &body);
  const DataSheetRead read = ReadDataSheetXml(text);
  EXPECT_EQ(read.body,
            "\t<試験情報>\r\n<定常法>\r\n<定常法_試験方法スケッチ>室内試料保管棚</定常法_試験方法スケッチ>\r\n"
            "</定常法>\r\n</試験情報>\r\n</root>\r\n");
  ASSERT_EQ(read.account.Entries().size(), 1u);
  const AccountEntry& e = read.account.Entries()[0];
  EXPECT_EQ(e.heading, kAccountCommentInValue);
  EXPECT_EQ(e.line, 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(text.find("<定常法_試験方法スケッチ>")), '\n')));
}

namespace {

// A sheet read and saved without its head: the bytes written and the
// open's account.
std::pair<std::string, OpenAccount> ReadAndSaveSheet(const std::string& text) {
  const DataSheetRead read = ReadDataSheetXml(text);
  return {ComposeDataSheetXml(nullptr, read.fields, &read.body, read.version), read.account};
}

}  // namespace

// Every numeric leaf of the real sheets written with full-width digits,
// point and minus, one at a time: the location's position, 標高, depths and
// 試料連番 and every value of the body read as their value (the sheet saved
// as the plain one is) and named once with their line; a code of the
// location so written kept as typed.
TEST(DataSheetFiles, FullWidthNumbersReadInTheNumericFieldsOnly) {
  const std::set<std::string> location = {"経度_度", "経度_分", "経度_秒", "緯度_度",  "緯度_分",
                                          "緯度_秒", "標高",    "試料連番", "上端深度", "下端深度"};
  const struct {
    const char* fixture;
    int numbers, texts;
  } cases[] = {{"TS000001.XML", 227, 3}, {"TS001001.XML", 272, 4}, {"older/TS001004_03.XML", 279, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string source = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(source.empty());
    const std::size_t body = source.find("<試験情報>");
    ASSERT_NE(body, std::string::npos);
    const int bodyLine = 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(body), '\n'));
    const FullWidthTally t = ExpectFullWidthNumbersRead(source, ReadAndSaveSheet, [&](const Leaf& leaf) {
      return leaf.line > bodyLine || location.count(leaf.name) > 0;
    });
    EXPECT_EQ(t.numbers, c.numbers);
    EXPECT_EQ(t.texts, c.texts);
  }
}

// A name, a title or a word of the body written in full-width digits is a
// text: kept as typed, nothing said.
TEST(DataSheetFiles, ATextInFullWidthDigitsStaysAsTyped) {
  ExpectTextsKeptAsTyped(ReadDeliveryFixture("TS000001.XML"), {"<地点名>", "<調査件名>", "<定常法_天候>"},
                         FullWidth("12.5"), ReadAndSaveSheet);
  EXPECT_TRUE(IsWordLeaf("分散剤名"));
  EXPECT_TRUE(IsWordLeaf("土質名称"));
  EXPECT_TRUE(IsWordLeaf("室内記録_担当者"));
  EXPECT_FALSE(IsWordLeaf("名"));
  EXPECT_FALSE(IsWordLeaf("容器No"));
  EXPECT_TRUE(IsWordLeaf("撮影日天候"));
  EXPECT_FALSE(IsWordLeaf("定常法_流量"));
}

namespace {

const struct {
  const char* fixture;
  const char* dtd;
  int swaps;
} kSheets[] = {{"TS000001.XML", "B1314_04.DTD", 23}, {"TS001001.XML", "A1204_04.DTD", 26}};

}  // namespace

// Two neighbouring elements of a record of the title or the location block
// (標題情報, 位置情報, 経度, 緯度, 経緯度取得方法, each ローカル座標) swapped,
// each pair in turn, and two of its containers swapped: the sheet is read
// whole, without a word, and saved in its DTD's order, byte for byte as the
// sheet in order is saved, valid against the DTD.
TEST(DataSheetFiles, ElementsOfARecordInAnotherOrderAreSavedInTheDtdsOrder) {
  for (const auto& sheet : kSheets) {
    SCOPED_TRACE(sheet.fixture);
    const std::string source = ReadDeliveryFixture(sheet.fixture);
    ASSERT_FALSE(source.empty());
    const auto [plain, plainAccount] = ReadAndSaveWithHead(source, source);
    ASSERT_TRUE(XmllintAccepts(plain, "ts_order_plain.xml", sheet.dtd));
    const std::size_t body = source.find("<試験情報>");
    std::vector<std::string> swapped;
    const std::vector<Leaf> leaves = ScanTree(source).leaves;
    for (std::size_t i = 0; i + 1 < leaves.size(); ++i) {
      const Leaf &a = leaves[i], &b = leaves[i + 1];
      if (b.valueEnd > body) break;
      const auto parent = [](const Leaf& l) { return l.path.substr(0, l.path.size() - l.name.size()); };
      if (parent(a) != parent(b)) continue;
      const auto [a0, a1] = ElementSpan(source, a);
      const auto [b0, b1] = ElementSpan(source, b);
      if (source.find_first_not_of(" \t\r\n", a1) != b0) continue;  // not neighbours
      swapped.push_back(source.substr(0, a0) + source.substr(b0, b1 - b0) + source.substr(a1, b0 - a1) +
                        source.substr(a0, a1 - a0) + source.substr(b1));
    }
    // The containers 経度 and 緯度 swapped, and 経緯度取得方法 put first.
    const auto block = [&](const std::string& name) {
      const std::size_t begin = source.find("<" + name + ">");
      const std::string end = "</" + name + ">";
      return std::make_pair(begin, source.find(end, begin) + end.size());
    };
    const auto [lon0, lon1] = block("経度");
    const auto [lat0, lat1] = block("緯度");
    const auto [way0, way1] = block("経緯度取得方法");
    const auto [site0, site1] = block("地点名");
    swapped.push_back(source.substr(0, lon0) + source.substr(lat0, lat1 - lat0) + source.substr(lon1, lat0 - lon1) +
                      source.substr(lon0, lon1 - lon0) + source.substr(lat1));
    swapped.push_back(source.substr(0, site0) + source.substr(way0, way1 - way0) + source.substr(site0, way0 - site0) +
                      source.substr(way1));
    EXPECT_EQ(static_cast<int>(swapped.size()), sheet.swaps);
    for (std::size_t n = 0; n < swapped.size(); ++n) {
      SCOPED_TRACE(n);
      ASSERT_NE(swapped[n], source);
      const auto [saved, account] = ReadAndSaveWithHead(source, swapped[n]);
      EXPECT_TRUE(saved == plain);
      EXPECT_TRUE(AccountRows(account) == AccountRows(plainAccount)) << plat::Cp932ToUtf8(account.Message());
      EXPECT_TRUE(XmllintAccepts(saved, "ts_order_swapped.xml", sheet.dtd));
    }
  }
}

// An element the DTD does not allow where it stands in the title or the
// location block is named with its line; the sheet saved is the one
// without it, valid.
TEST(DataSheetFiles, AnElementNotAllowedThereIsNamedWithItsLine) {
  const struct {
    const char* after;    // the element goes on the line after this text's line
    const char* element;  // what is put there
    const char* named;
  } cases[] = {
      {"<試験名称>", "<試験名称>second</試験名称>", "<試験名称>"},
      {"<調査件名>", "<地点名>title</地点名>", "<地点名>"},
      {"<地点名>", "<調査件名>place</調査件名>", "<調査件名>"},
      {"<経度_分>", "<緯度_度>9</緯度_度>", "<緯度_度>"},
      {"<座標定義>", "<標高>5</標高>", "<標高>"},
      {"<下端深度>", "<定常法_天候>晴れ</定常法_天候>", "<定常法_天候>"},
  };
  for (const auto& sheet : kSheets) {
    const std::string source = ReadDeliveryFixture(sheet.fixture);
    ASSERT_FALSE(source.empty());
    const auto [plain, plainAccount] = ReadAndSaveWithHead(source, source);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(sheet.fixture) + " " + c.element);
      const std::size_t at = source.find("\n", source.find(c.after)) + 1;
      const std::string text = source.substr(0, at) + c.element + "\r\n" + source.substr(at);
      const int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(at), '\n'));
      const auto [saved, account] = ReadAndSaveWithHead(source, text);
      EXPECT_TRUE(saved == plain);
      auto expected = AccountRows(plainAccount);
      for (auto& row : expected)
        if (std::get<2>(row) >= line) ++std::get<2>(row);
      expected.emplace_back(kNotCarriedHeading, c.named, line);
      auto rows = AccountRows(account);
      std::sort(rows.begin(), rows.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_TRUE(rows == expected) << plat::Cp932ToUtf8(account.Message());
      EXPECT_TRUE(XmllintAccepts(saved, "ts_order_named.xml", sheet.dtd));
    }
  }
}

// The location block's codes read as the soil-test list reads them: line
// breaks or blanks around a code removed, one inside kept as typed, each
// named at its line; the saved line holds what was kept.
TEST(DataSheetFiles, ACodeWithLineBreaksIsTrimmedOrKeptAndNamed) {
  const std::string real = ReadDeliveryFixture("TS000001.XML");
  ASSERT_FALSE(real.empty());
  const CodeBreakCase cases[] = {
      {"測地系", kDataSheetDatumId, " \t01\r\n", "01", kAccountBlanksAroundNumber},
      {"測地系", kDataSheetDatumId, "0\r\n1", "0\\n1", kAccountBlanksInNumber},
      {"経緯度取得方法_コード", 1005, " 01 ", "01", kAccountBlanksAroundNumber},
      {"経緯度取得方法_コード", 1005, "0\n1", "0\\n1", kAccountBlanksInNumber},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    const std::string open = "<" + std::string(c.element) + ">";
    const auto [text, line] = WithFirstValue(real, c.element, c.raw);
    ASSERT_NE(line, 0) << c.element;
    const DataSheetRead read = ReadDataSheetXml(text);
    ASSERT_TRUE(read.fields.count(c.control));
    EXPECT_EQ(read.fields.at(c.control), c.held);
    ASSERT_EQ(read.account.Entries().size(), 1u) << plat::Cp932ToUtf8(read.account.Message());
    const AccountEntry& e = read.account.Entries().front();
    EXPECT_EQ(e.heading, c.heading);
    EXPECT_EQ(e.line, line);
    EXPECT_NE(e.item.find(c.element), std::string::npos);
    EXPECT_NE(ComposeDataSheetXml(nullptr, read.fields, &read.body).find(open + c.held + "</" + c.element + ">\r\n"),
              std::string::npos);
  }
}
