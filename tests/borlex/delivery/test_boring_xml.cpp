// BORING.XML: the file byte for byte (order, numbers, escaping), its reading
// in any layout and the rules the management dialogs share.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "borlex/delivery/boring_xml.h"
#include "borlex/delivery/mgmt_file.h"
#include "platform/text.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

// Head of every file composed in these tests. Its 6 CRLF lines are counted in the line totals and
// line numbers below.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE BORING SYSTEM \"BRG0200.DTD\">\r\n"
    "<BORING DTD_version=\"2.00\">\r\n"
    "<基礎情報>\r\n"
    "<適用要領基準>土木202602-01</適用要領基準>\r\n"
    "</基礎情報>\r\n";

// The 3 closing lines, with the file comment escaped by the composer before it reaches here.
std::string Tail(const std::string& comment) {
  return "<コメント>" + comment + "</コメント>\r\n<ソフトメーカ用TAG>2026</ソフトメーカ用TAG>\r\n</BORING>\r\n";
}

// One record as the file holds it, written out line by line.
std::string Record(const std::string& serial, const std::string& name, const std::string& elevation,
                   const std::string& length, const std::string& comment = "") {
  return "<ボーリング情報>\r\n"
         "<ボーリング名>" + name + "</ボーリング名>\r\n"
         "<ボーリング連番>" + serial + "</ボーリング連番>\r\n"
         "<経度>\r\n<経度_度>136</経度_度>\r\n<経度_分>23</経度_分>\r\n<経度_秒>53.13</経度_秒>\r\n</経度>\r\n"
         "<緯度>\r\n<緯度_度>36</緯度_度>\r\n<緯度_分>00</緯度_分>\r\n<緯度_秒>19.83</緯度_秒>\r\n</緯度>\r\n"
         "<測地系>02</測地系>\r\n"
         "<孔口標高>" + elevation + "</孔口標高>\r\n"
         "<総削孔長>" + length + "</総削孔長>\r\n"
         "<柱状図区分>岩盤</柱状図区分>\r\n"
         "<ボーリング交換用データ>\r\n"
         "<ボーリング交換用データファイル名>BED0001.XML</ボーリング交換用データファイル名>\r\n"
         "<ボーリング交換用データ作成ソフトウェア名>SoftA</ボーリング交換用データ作成ソフトウェア名>\r\n"
         "</ボーリング交換用データ>\r\n"
         "<電子柱状図>\r\n"
         "<電子柱状図ファイル名>BRG0001.PDF</電子柱状図ファイル名>\r\n"
         "<電子柱状図作成ソフトウェア名>SoftB</電子柱状図作成ソフトウェア名>\r\n"
         "</電子柱状図>\r\n"
         "<電子簡略柱状図>\r\n"
         "<電子簡略柱状図ファイル名>BRG0001.P21</電子簡略柱状図ファイル名>\r\n"
         "<電子簡略柱状図作成ソフトウェア名>SoftC</電子簡略柱状図作成ソフトウェア名>\r\n"
         "</電子簡略柱状図>\r\n"
         "<ボーリングコメント>" + comment + "</ボーリングコメント>\r\n"
         "</ボーリング情報>\r\n";
}

BoringRow Row(const std::string& serial, const std::string& name, const std::string& elevation,
              const std::string& length, const std::string& comment = "") {
  // Field order of a row: serial, name, longitude and latitude parts (indices 2 to 7), datum,
  // elevation, length, style, the three file and software pairs, then the comment. Serial comes
  // before name here, the reverse of the file.
  return {serial, name, "136", "23", "53.13", "36", "00", "19.83", "02", elevation, length, "岩盤",
          "BED0001.XML", "SoftA", "BRG0001.PDF", "SoftB", "BRG0001.P21", "SoftC", comment};
}

// Counts CRLF pairs only, so a bare LF inside a value would not raise the total.
int Lines(const std::string& text) {
  int n = 0;
  for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++n;
  return n;
}

}  // namespace

TEST(BoringXml, RecordsInAscendingSerialWithTwoDecimalsAndEscapedValues) {
  BoringFile file{"土木202602-01",
                  {Row("3", "B-3", "7", "", "A&B<C>"), Row("1", "B-1", "3.14159", "12.5"), Row("2", "B-2", "", "abc"),
                   Row("02", "B-02", "-1.005", "20")},
                  "A&B<C>"};
  // An empty number is written 0.00; what is no number as it stands, never 0.00.
  const std::string expected = kHead + Record("1", "B-1", "3.14", "12.50") + Record("2", "B-2", "0.00", "abc") +
                               Record("02", "B-02", "-1.00", "20.00") +
                               Record("3", "B-3", "7.00", "0.00", "A&amp;B&lt;C&gt;") + Tail("A&amp;B&lt;C&gt;");
  const std::string bytes = ComposeBoringXml(file);
  EXPECT_EQ(bytes, expected);
  // 6 head lines, four records of 31 lines each and 3 tail lines give 133.
  EXPECT_EQ(Lines(bytes), 6 + 4 * 31 + 3);
}

// The DTD wants one boring or more: a file without rows holds one empty
// record, valid, and read back as no row.
TEST(BoringXml, NoRowGivesOneEmptyRecordThatReadsBackAsNone) {
  const std::string empty =
      "<ボーリング情報>\r\n<ボーリング名></ボーリング名>\r\n<ボーリング連番></ボーリング連番>\r\n"
      "<経度>\r\n<経度_度></経度_度>\r\n<経度_分></経度_分>\r\n<経度_秒></経度_秒>\r\n</経度>\r\n"
      "<緯度>\r\n<緯度_度></緯度_度>\r\n<緯度_分></緯度_分>\r\n<緯度_秒></緯度_秒>\r\n</緯度>\r\n"
      "<測地系></測地系>\r\n<孔口標高></孔口標高>\r\n<総削孔長></総削孔長>\r\n<柱状図区分></柱状図区分>\r\n"
      "<ボーリング交換用データ>\r\n<ボーリング交換用データファイル名></ボーリング交換用データファイル名>\r\n"
      "<ボーリング交換用データ作成ソフトウェア名></ボーリング交換用データ作成ソフトウェア名>\r\n"
      "</ボーリング交換用データ>\r\n"
      "<電子柱状図>\r\n<電子柱状図ファイル名></電子柱状図ファイル名>\r\n"
      "<電子柱状図作成ソフトウェア名></電子柱状図作成ソフトウェア名>\r\n</電子柱状図>\r\n"
      "<電子簡略柱状図>\r\n<電子簡略柱状図ファイル名></電子簡略柱状図ファイル名>\r\n"
      "<電子簡略柱状図作成ソフトウェア名></電子簡略柱状図作成ソフトウェア名>\r\n</電子簡略柱状図>\r\n"
      "<ボーリングコメント></ボーリングコメント>\r\n</ボーリング情報>\r\n";
  const std::string bytes = ComposeBoringXml(BoringFile{"土木202602-01", {}, ""});
  EXPECT_EQ(bytes, kHead + empty + Tail(""));
  // A single empty record gives 6 + 31 + 3 = 40 lines. Reading drops it, and composing the result
  // again gives the same bytes.
  EXPECT_EQ(Lines(bytes), 6 + 31 + 3);
  EXPECT_TRUE(XmllintAccepts(bytes, "boring_empty_dtd_check.xml", "BRG0200.DTD"));
  const BoringRead read = ReadBoringXml(bytes);
  EXPECT_TRUE(read.file.rows.empty());
  EXPECT_EQ(ComposeBoringXml(read.file), bytes);
}

TEST(BoringXml, ReadingBackGivesTheSameBytesAndTheValuesAsTyped) {
  BoringFile file{"土木202602-01", {Row("1", "B-1", "3.00", "12.50", "A&B<C>"), Row("2", "ソ表", "1.00", "2.00")},
                  "A&B<C>"};
  const std::string bytes = ComposeBoringXml(file);
  // Reading unescapes the values, so the comment comes back as "A&B<C>" and each row equals the
  // one composed.
  const BoringRead read = ReadBoringXml(bytes);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.guideline, "土木202602-01");
  EXPECT_EQ(read.file.comment, "A&B<C>");
  ASSERT_EQ(read.file.rows.size(), 2u);
  EXPECT_EQ(read.file.rows[0], file.rows[0]);
  EXPECT_EQ(read.file.rows[1], file.rows[1]);
  EXPECT_EQ(ComposeBoringXml(read.file), bytes);
}

TEST(BoringXml, ARecordLackingAnElementLosesNothingAfterIt) {
  std::string second = Record("2", "B-2", "2.00", "2.00");
  const std::string gone = "<緯度_秒>19.83</緯度_秒>\r\n";
  // Removing latitude seconds from the second record leaves its index 7 empty. Index 6 and the
  // third record are unaffected.
  second.erase(second.find(gone), gone.size());
  const std::string text = kHead + Record("1", "B-1", "1.00", "1.00") + second + Record("3", "B-3", "3.00", "3.00") +
                           Tail("end") + "<ボーリング情報><ボーリング連番>9</ボーリング連番></ボーリング情報>";
  const BoringRead read = ReadBoringXml(text);
  ASSERT_EQ(read.file.rows.size(), 3u);
  EXPECT_EQ(read.file.rows[1][kBrgSerial], "2");
  EXPECT_EQ(read.file.rows[1][7], "");
  EXPECT_EQ(read.file.rows[1][6], "00");
  EXPECT_EQ(read.file.rows[2][kBrgName], "B-3");
  EXPECT_EQ(read.file.comment, "end");  // reading ends at <コメント>
}

// A record whose 連番 is no number is a row of its own, in its place.
TEST(BoringXml, ReadsAnyLayoutAndKeepsRecordsWithoutNumericSerial) {
  // This input mixes LF, tabs, self-closing elements and 連番 before name, and it still reads. The
  // non-numeric serial "x" is kept as the first row.
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<BORING DTD_version=\"2.00\"><基礎情報>\n\t<適用要領基準>X</適用要領基準>"
      "</基礎情報>\n\t<ボーリング情報><ボーリング連番>x</ボーリング連番><ボーリング名>bad</ボーリング名></ボーリング情報>"
      "<ボーリング情報>\n\t\t<ボーリング名>good</ボーリング名><ボーリング連番>5</ボーリング連番><経度><経度_度/></経度>"
      "<ボーリングコメント\n/></ボーリング情報>";
  const BoringRead read = ReadBoringXml(text);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.guideline, "X");
  ASSERT_EQ(read.file.rows.size(), 2u);
  EXPECT_EQ(read.file.rows[0][kBrgSerial], "x");
  EXPECT_EQ(read.file.rows[0][kBrgName], "bad");
  EXPECT_EQ(read.file.rows[1][kBrgName], "good");
  // A bare BORING root with one empty record is read as lacking the marker.
  EXPECT_FALSE(ReadBoringXml("<BORING><ボーリング情報/></BORING>").marker);
}

TEST(BoringXml, TheRealDeliveryReadsAndWritesItsRecords) {
  const std::string text = ReadDeliveryFixture("BORING.XML");
  ASSERT_FALSE(text.empty());
  const BoringRead read = ReadBoringXml(text);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.guideline, "土木201610-01");
  ASSERT_GE(read.file.rows.size(), 2u);
  EXPECT_EQ(read.file.rows[0][kBrgName], "R2 BV-1");
  // Longitude seconds are read with all four decimals as written in the file.
  EXPECT_EQ(read.file.rows[0][4], "53.1311");
  EXPECT_EQ(read.file.rows[0][kBrgElevation], "118.05");
  EXPECT_EQ(read.file.rows[1][kBrgSerial], "2");
}

TEST(BoringBed, HeaderByNameWithMarker) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ボーリング情報 DTD_version=\"5.00\">\r\n<標題情報>\r\n"
      "<ボーリング名>No.12</ボーリング名>\r\n<ボーリング連番>12</ボーリング連番>\r\n<経度_度>136</経度_度>\r\n"
      "<経度_分/>\r\n<経度_秒>1.5</経度_秒>\r\n<緯度_度>36</緯度_度>\r\n<緯度_分>2</緯度_分>\r\n<緯度_秒>3</緯度_秒>\r\n"
      "<測地系>01</測地系>\r\n<孔口標高>12.3</孔口標高>\r\n<総削孔長>20</総削孔長>\r\n<柱状図様式>21</柱状図様式>\r\n";
  const BedHeader h = ReadBedHeader(text);
  EXPECT_TRUE(h.marker);
  // Values are in header order. The self-closing 経度_分 gives an empty value, and the style stays as
  // code "21" rather than a name.
  const std::array<std::string, kBedHeaderValues> expected = {"No.12", "12", "136", "", "1.5", "36",
                                                               "2",     "3",  "01",  "12.3", "20", "21"};
  EXPECT_EQ(h.values, expected);
  EXPECT_FALSE(ReadBedHeader("<ボーリング情報><ボーリング連番>1</ボーリング連番>").marker);
}

TEST(BoringBed, LogStyleCodes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", ""}, {"21", "岩盤"}, {"2", "岩盤"}, {"11", "土質（オールコア用）"}, {"12", "土質（標準貫入試験用）"},
      {"31", "地すべり（オールコア用）"}, {"32", "地すべり（標準貫入試験用）"}, {"99", "その他"}, {"45", "45"}, {"x", "x"}};
  for (const auto& [code, name] : cases) EXPECT_EQ(ConvertLogStyleCode(code), name) << code;
}

TEST(BoringBed, MakeFileNameTable) {
  struct Case {
    const char* prefix;
    const char* serial;
    const char* current;
    const char* result;
    bool missing;
  };
  const Case cases[] = {
      {"BED", "3", "BED0005.XML", "BED0005", false},  // kept: prefix and serial unused
      {"BED", "7", "", "BED0007", false},
      {"BRG", "12", "", "BRG0012", false},
      {"BED", "", "", "X", true},
      {"BED", "", "mine.XML", "mine.XML", true},
      {"BED", "x", "", "X", true},
      {"BRG", "8", "BRG12.PDF", "BRG0008", false},
  };
  for (const Case& c : cases) {
    bool missing = false;
    EXPECT_EQ(MakeFileName(c.prefix, c.serial, c.current, missing), c.result) << c.current << c.serial;
    EXPECT_EQ(missing, c.missing) << c.current << c.serial;
  }
}

TEST(ManagementFile, SaveAsRuleTable) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"C:\\x\\BORING.", "C:\\x\\BORING.XML"},  {"C:\\x\\BORING", "C:\\x\\BORING.XML"},
      {"C:\\x\\BORING.TXT", "C:\\x\\BORING.TXT"}, {"C:\\x.y\\BORING", "C:\\x.y\\BORING.XML"},
      {"C:\\x\\BORING.xml", "C:\\x\\BORING.xml"}, {"C:\\x\\表.", "C:\\x\\表.XML"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(ApplySaveAsRule(in), out) << in;
}

TEST(ManagementFile, TemplateLineEscapesAndKeepsLongValuesWhole) {
  // %s takes the escaped value and each line gains CRLF. A 5000-character value is not cut, and a
  // CRLF inside a value becomes a backslash followed by n, keeping one line per element.
  EXPECT_EQ(TemplateLine("<a>%s</a>", "x&y"), "<a>x&amp;y</a>\r\n");
  EXPECT_EQ(TemplateLine("</a>"), "</a>\r\n");
  const std::string longValue(5000, 'v');
  EXPECT_EQ(TemplateLine("<a>%s</a>", longValue), "<a>" + longValue + "</a>\r\n");
  EXPECT_EQ(TemplateLine("<a>%s</a>", "1\r\n2"), "<a>1\\n2</a>\r\n");
}

// Valid against the public DTD of the delivery.
TEST(BoringXml, ValidAgainstThePublicDtd) {
  BoringFile file{"土木202602-01", {Row("2", "B-2", "1", "2", "A&B<C>"), Row("1", "表ソ", "3", "4")}, "A&B<C>"};
  EXPECT_TRUE(XmllintAccepts(ComposeBoringXml(file), "boring_dtd_check.xml", "BRG0200.DTD"));
}

// Comments a file repeats (ボーリングコメント of a record, コメント of the
// file): read into their one field, written back byte for byte one element
// each, in order; a second value of an element read once is named.
TEST(BoringXml, RepeatedCommentsAreWrittenBackOneElementEach) {
  std::string record = Record("1", "B-1", "3.00", "12.50", "一つ目");
  record.insert(record.find("</ボーリング情報>"), "<ボーリングコメント>二つ目</ボーリングコメント>\r\n"
                                                 "<ボーリングコメント></ボーリングコメント>\r\n"
                                                 "<ボーリングコメント>四つ目 &amp;</ボーリングコメント>\r\n");
  const std::string bytes = kHead + record +
                            "<コメント>全体 1</コメント>\r\n<コメント>全体 2</コメント>\r\n"
                            "<ソフトメーカ用TAG>2026</ソフトメーカ用TAG>\r\n</BORING>\r\n";
  const BoringRead read = ReadBoringXml(bytes);
  ASSERT_EQ(read.file.rows.size(), 1u);
  // Repeats of a comment element are joined into one field. SplitRepeated gives them back in
  // order, including the empty third one, and nothing is reported as lost.
  EXPECT_EQ(SplitRepeated(read.file.rows[0][kBrgComment]), (std::vector<std::string>{"一つ目", "二つ目", "", "四つ目 &"}));
  EXPECT_EQ(SplitRepeated(read.file.comment), (std::vector<std::string>{"全体 1", "全体 2"}));
  EXPECT_TRUE(read.account.Empty());
  EXPECT_EQ(ComposeBoringXml(read.file), bytes);
  EXPECT_TRUE(XmllintAccepts(bytes, "BORING_repeated.XML", "BRG0200.DTD"));

  // A second ボーリング名 and a second 適用要領基準 have no place: named.
  std::string twice = bytes;
  twice.insert(twice.find("<ボーリング連番>"), "<ボーリング名>B-1b</ボーリング名>\r\n");
  twice.insert(twice.find("</基礎情報>"), "<適用要領基準>土木201610-01</適用要領基準>\r\n");
  // Line number of the first occurrence of marker, counted as one plus the LFs before it.
  const auto lineOf = [&](const std::string& marker) {
    return 1 + static_cast<int>(std::count(twice.begin(), twice.begin() + static_cast<long>(twice.find(marker)), '\n'));
  };
  EXPECT_EQ(ReadBoringXml(twice).account.Message(),
            plat::Format("このファイルには保存できないデータがあります. 保存するとなくなります.\n"
                         "　<ボーリング名> の 2 つ目以降 %d行目 1件\n"
                         "　<適用要領基準> の 2 つ目以降 %d行目 1件\n",
                         lineOf("<ボーリング名>B-1b"), lineOf("<適用要領基準>土木201610")));
}

// A number in a numeric field read as its value whatever digits it is
// written in, the repair named with its element and line; a field holding
// no number kept as it stands and named, never saved as 0.00.
TEST(BoringXml, NumbersInFullWidthFormsReadAsTheirValue) {
  const struct {
    const char* elevation;
    const char* read;
    const char* heading;  // nullptr: nothing named
    const char* saved;
  } cases[] = {
      {"１．２３", "1.23", kAccountFullWidthNumber, "<孔口標高>1.23</孔口標高>"},
      {"－０．５", "-0.5", kAccountFullWidthNumber, "<孔口標高>-0.50</孔口標高>"},
      {"　１２　", "12", kAccountFullWidthNumber, "<孔口標高>12.00</孔口標高>"},
      {"1.5", "1.5", nullptr, "<孔口標高>1.50</孔口標高>"},
      {"abc", "abc", kNotNumberKeptHeading, "<孔口標高>abc</孔口標高>"},
      {"1.2.3", "1.2.3", kNotNumberKeptHeading, "<孔口標高>1.2.3</孔口標高>"},
      {"", "", nullptr, "<孔口標高>0.00</孔口標高>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.elevation));
    const BoringRead read = ReadBoringXml(kHead + Record("1", "B-1", c.elevation, "12.50") + Tail(""));
    ASSERT_EQ(read.file.rows.size(), 1u);
    EXPECT_EQ(read.file.rows[0][kBrgElevation], c.read);
    if (c.heading) {
      ASSERT_EQ(read.account.Entries().size(), 1u);
      const AccountEntry& e = read.account.Entries()[0];
      EXPECT_EQ(e.heading, c.heading);
      EXPECT_EQ(e.item, "<ボーリング情報>/<孔口標高>");
      EXPECT_EQ(e.line, 21);
    } else {
      EXPECT_TRUE(read.account.Empty());
    }
    // Whatever was read is saved with two decimals, while "abc" and "1.2.3" are kept verbatim and
    // the empty value becomes 0.00.
    EXPECT_NE(ComposeBoringXml(read.file).find(std::string(c.saved) + "\r\n"), std::string::npos);
  }
  // Every numeric field: serial, the position's parts, the length.
  std::string wide = kHead + Record("１", "B-1", "3.00", "１２．５０") + Tail("");
  const std::string seconds = "<経度_秒>53.13</経度_秒>";
  wide.replace(wide.find(seconds), seconds.size(), "<経度_秒>５３．１３</経度_秒>");
  const BoringRead read = ReadBoringXml(wide);
  ASSERT_EQ(read.file.rows.size(), 1u);
  EXPECT_EQ(read.file.rows[0][kBrgSerial], "1");
  EXPECT_EQ(read.file.rows[0][kBrgLonDeg + 2], "53.13");
  EXPECT_EQ(read.file.rows[0][kBrgLength], "12.50");
  EXPECT_EQ(read.account.CountUnder(kAccountFullWidthNumber), 3);
  EXPECT_EQ(read.account.Message(), std::string(kAccountFullWidthNumber) +
                                        "\n　<ボーリング情報>/<ボーリング連番> 9行目 1件"
                                        "\n　<ボーリング情報>/<経度_秒> 13行目 1件"
                                        "\n　<ボーリング情報>/<総削孔長> 22行目 1件\n");
}
