// The shared reading of management files: lines of any line end, element
// paths that fit the message, markup a value drops, numbers as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "borlex/delivery/boring_xml.h"
#include "borlex/delivery/grndtst_xml.h"
#include "borlex/delivery/mgmt_file.h"

using namespace borlex;

TEST(MgmtFile, LinesOfEveryLineEnd) {
  const std::string text = "a\r\nb\nc\rd\r\n\r\ne";
  LineCounter lines(text);
  const struct {
    char at;
    int line;
  } cases[] = {{'a', 1}, {'b', 2}, {'c', 3}, {'d', 4}, {'e', 6}};
  for (const auto& c : cases) EXPECT_EQ(lines.LineAt(text.find(c.at)), c.line) << c.at;
  // A place before the last one asked, or outside the text, gives the last line.
  EXPECT_EQ(lines.LineAt(0), 6);
  EXPECT_EQ(lines.LineOfPointer(nullptr), 6);
}

TEST(MgmtFile, ElementPathFitsALineOfTheMessage) {
  EXPECT_EQ(ElementPath("ボーリング情報", "孔口標高"), "<ボーリング情報>/<孔口標高>");
  EXPECT_EQ(ElementPath("", "孔口標高"), "<孔口標高>");
  // Too long with its parent: the element alone, the line tells where.
  EXPECT_EQ(ElementPath("その他電子情報", "電子データファイル内容"), "<電子データファイル内容>");
  EXPECT_EQ(ElementPath("ボーリング情報", "ボーリング名", " の 2 つ目以降"), "<ボーリング名> の 2 つ目以降");
}

TEST(MgmtFile, MarkupAValueDrops) {
  const struct {
    const char* raw;
    bool holds;
  } cases[] = {
      {"室<!-- c -->内", true}, {"x<?pi?>", true}, {"plain", false}, {"<![CDATA[<!-- no -->]]>", false},
      {"<![CDATA[a]]><!--c-->", true}, {"<![CDATA[unclosed <!--", false}, {"a &lt;!-- b", false},
  };
  for (const auto& c : cases) EXPECT_EQ(HoldsDroppedMarkup(c.raw), c.holds) << c.raw;
}

TEST(MgmtFile, NumericFieldsAsAnOpenTakesThem) {
  const struct {
    const char* value;
    const char* taken;
    const char* heading;  // nullptr: nothing entered
    const char* twoDecimals;
  } cases[] = {
      {"12.5", "12.5", nullptr, "12.50"},
      {"", "", nullptr, ""},
      {"１２．５", "12.5", kAccountFullWidthNumber, "12.50"},
      {"－３", "-3", kAccountFullWidthNumber, "-3.00"},
      {"12m", "12m", kNotNumberKeptHeading, "12m"},
      {"nan", "nan", kNotNumberKeptHeading, "nan"},
  };
  for (const auto& c : cases) {
    OpenAccount account;
    EXPECT_EQ(NumericFieldValue(c.value, "<x>", 7, account), c.taken) << c.value;
    if (c.heading) {
      ASSERT_EQ(account.Entries().size(), 1u) << c.value;
      EXPECT_EQ(account.Entries()[0].heading, c.heading);
      EXPECT_EQ(account.Entries()[0].line, 7);
    } else {
      EXPECT_TRUE(account.Empty()) << c.value;
    }
    EXPECT_EQ(TwoDecimalsOrAsTyped(c.value), c.twoDecimals) << c.value;
  }
  EXPECT_EQ(TwoDecimalsOrAsTyped("", "0.00"), "0.00");
}

// A code (測地系) with line breaks or blanks: around it removed and named,
// inside it kept as typed and named; full-width digits are its text, kept
// without a word. Through BORING.XML and GRNDTST.XML, read and written again:
// the line each writes, byte for byte.
TEST(MgmtFile, ACodeWithLineBreaksIsTrimmedOrKeptAndNamed) {
  const struct {
    const char* raw;      // as the file holds it
    const char* written;  // the line written again
    const char* heading;  // named under; "" for nothing said
  } cases[] = {
      {"02", "<測地系>02</測地系>\r\n", ""},
      {" \t02\r\n", "<測地系>02</測地系>\r\n", kAccountBlanksAroundNumber},
      {" 01\t", "<測地系>01</測地系>\r\n", kAccountBlanksAroundNumber},
      {"0\r\n2", "<測地系>0\\n2</測地系>\r\n", kAccountBlanksInNumber},
      {"0 2", "<測地系>0 2</測地系>\r\n", kAccountBlanksInNumber},  // a line of its own is layout
      {"\x82\x4f\x82\x51", "<測地系>\x82\x4f\x82\x51</測地系>\r\n", ""},  // "０２"
  };
  for (const auto& c : cases) {
    OpenAccount account;
    CodeValueText(c.raw, "<位置情報>/<測地系>", 7, account);
    if (*c.heading == '\0') {
      EXPECT_TRUE(account.Empty()) << c.written;
    } else {
      ASSERT_EQ(account.Entries().size(), 1u) << c.written;
      EXPECT_EQ(account.Entries()[0].heading, c.heading) << c.written;
      EXPECT_EQ(account.Entries()[0].item, "<位置情報>/<測地系>") << c.written;
      EXPECT_EQ(account.Entries()[0].line, 7) << c.written;
    }
    const std::string boring = "<BORING DTD_version=\"2.00\">\r\n<ボーリング情報>\r\n<ボーリング名>B-1</ボーリング名>\r\n"
                               "<測地系>" + std::string(c.raw) + "</測地系>\r\n</ボーリング情報>\r\n</BORING>\r\n";
    const BoringRead b = ReadBoringXml(boring);
    EXPECT_NE(ComposeBoringXml(b.file).find(c.written), std::string::npos) << c.written;
    EXPECT_EQ(b.account.Entries().size(), *c.heading == '\0' ? 0u : 1u) << c.written;
    const std::string grndtst = "<GRNDTEST DTD_version=\"3.00\">\r\n<試験情報>\r\n<地点名>A</地点名>\r\n<位置情報>\r\n"
                                "<測地系>" + std::string(c.raw) + "</測地系>\r\n</位置情報>\r\n</試験情報>\r\n</GRNDTEST>\r\n";
    const GrndTstRead g = ReadGrndTst(grndtst);
    EXPECT_NE(ComposeGrndTst(g.file).find(c.written), std::string::npos) << c.written;
    ASSERT_EQ(g.account.Entries().size(), *c.heading == '\0' ? 0u : 1u) << c.written;
    if (*c.heading != '\0') {
      EXPECT_EQ(g.account.Entries()[0].line, 5) << c.written;
    }
  }
}

// A value holding an element in a management file: its own text read as one
// value, no line break added, the element named with the record and line;
// a block (a record, 位置情報) is never read as one value.
TEST(MgmtFile, AValueHoldingAnElementIsItsOwnTextAndTheElementNamed) {
  const std::string text =
      "<OTHERFILES DTD_version=\"1.00\">\r\n<その他電子情報>\r\n"
      "<その他電子情報ファイル名>OTH<!-- c -->0<b>x</b>001<c/>.PDF</その他電子情報ファイル名>\r\n"
      "<ファイル内容>報告書<d>\r\n<e>y</e></d>\r\n</ファイル内容>\r\n"
      "</その他電子情報>\r\n</OTHERFILES>\r\n";
  const ManagementXml xml = ReadManagementXml(text, {"OTHERFILES", "その他電子情報", "コメント"});
  ASSERT_EQ(xml.records.size(), 1u);
  EXPECT_EQ(RecordValue(xml.records[0], "その他電子情報ファイル名"), "OTH0001.PDF");
  EXPECT_EQ(RecordValue(xml.records[0], "ファイル内容"), "報告書");
  std::vector<std::string> named;
  for (const auto& e : xml.account.Entries())
    if (e.heading == kAccountMixedContent) named.push_back(e.item + " " + std::to_string(e.line));
  // A path too long for a line of the message names the value alone.
  EXPECT_EQ(named, (std::vector<std::string>{"<その他電子情報ファイル名>/<b> 3", "<その他電子情報ファイル名>/<c> 3",
                                             "<その他電子情報>/<ファイル内容>/<d> 4"}));
  EXPECT_TRUE(IsManagementBlock("位置情報"));
  EXPECT_FALSE(IsManagementBlock("測地系"));
}
