// The shared reading of management files: lines of any line end, element
// paths that fit the message, markup a value drops, numbers as typed.
#include <gtest/gtest.h>

#include <string>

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
