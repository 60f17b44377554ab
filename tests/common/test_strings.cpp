#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>
#include <string>

#include "common/strings.h"
#include "common/test_count.h"
#include "tests/common/message_fixture.h"

namespace {

using namespace borlex;

TEST(IsNumericText, LooksAtTheFirstByteAfterWhiteSpace) {
  const struct {
    std::string text;
    int expected;
  } cases[] = {
      {"", -1},       {" \t\r\n\v\f", -1}, {" 3.5", 1}, {"-", 1},  {"+", 1},
      {".", 1},       {"12abc", 1},        {"a1", 0},   {"１２", 0},
      {"　1", 0},  // a full-width space is no white space
  };
  for (const auto& c : cases) EXPECT_EQ(IsNumericText(c.text), c.expected) << testing::PrintToString(c.text);
}

TEST(IsNumericText, LeadingBangOnlyWhenAccepted) {
  const struct {
    std::string text;
    int refused, accepted;
  } cases[] = {{"!5", 0, 1}, {"  !", 0, 1}, {"5!", 1, 1}, {"a!", 0, 0}, {" ", -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsNumericText(c.text), c.refused) << c.text;
    EXPECT_EQ(IsNumericText(c.text, BangMark::Accepted), c.accepted) << c.text;
  }
}

TEST(FloorToStep, ToleranceZeroStepAndLimits) {
  const struct {
    double value;
    int step;
    int expected;
  } cases[] = {
      {2.9999998, 1, 2}, {2.99999995, 1, 3}, {7.5, 0, 0},       {12345.6, 10, 12340},
      {-0.5, 1, -1},     {1e300, 1, INT_MAX}, {-1e300, 1, INT_MIN}, {std::nan(""), 1, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FloorToStep(c.value, c.step), c.expected) << c.value << " / " << c.step;
}

TEST(GetDecimalDigit, DigitTimesPlaceWithinRange) {
  const int places[] = {1, 10, 100, 1000, 10000};
  const struct {
    double value;
    int expected[5];
  } cases[] = {
      {12345.6, {5, 40, 300, 2000, 10000}},
      {99999.9, {9, 90, 900, 9000, 90000}},
      {99999.95, {0, 0, 0, 0, 0}},  // above 99999.9
      {0.0, {0, 0, 0, 0, 0}},
      {-3.0, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases)
    for (int i = 0; i < 5; ++i) EXPECT_EQ(GetDecimalDigit(c.value, places[i]), c.expected[i]) << c.value << " @ " << places[i];
  EXPECT_EQ(GetDecimalDigit(12345.6, 5), 0);
  EXPECT_EQ(GetDecimalDigit(12345.6, 100000), 0);
}

TEST(EraYearToAD, EraRangesAndInvalidTexts) {
  const struct {
    std::string text;
    int expected;
  } cases[] = {
      // A Reiwa year that lies after this year is a Heisei one (28 is no
      // 2046); 69..99 are two-digit Western years; eras and full-width
      // digits read by the date rule.
      {"1", 2019},  {"28", 2016}, {"29", 2017}, {"30", 2018},   {"31", 2019}, {"32", 1957},
      {"63", 1988}, {"68", 1993}, {"69", 1969}, {"2005", 2005}, {" 7", 2025}, {"5年", 2023},
      {"0", -99},   {"", -99},    {"-5", -99},  {"abc", -99},   {"７", 2025}, {".5", -99},
      {"H20", 2008}, {"令和8", 2026}, {"R8", 2026}, {"平成20年", 2008}, {"99", 1999}, {"100", -99},
  };
  for (const auto& c : cases) EXPECT_EQ(EraYearToAD(c.text), c.expected) << c.text;
}

class CheckExponentFormatTest : public HeadlessCoreTest {};

TEST_F(CheckExponentFormatTest, ResultAndMessage) {
  const struct {
    std::string text;
    int expected;
    int messageId;  // 0: no message
  } cases[] = {
      {"1.50E-3", 0, 0},    {"9.99E+2", 0, 0},    {"1.0E", 0, 0},       {"1.00Ex", 0, 0},
      {"15E-3", 2, 4017},   {"1.50e-3", 2, 4017}, {"E-3", 2, 4017},     {"abc", 2, 4017},
      {"10.0E-3", 1, 4016}, {"0.50E-3", 1, 4016}, {"abcE-3", 1, 4016}, {"-2.0E-3", 1, 4016},
      {"", -1, 0},
      // The mantissa is read whole: trailing characters make it none.
      {"1.5xE-3", 1, 4016}, {"1..5E-3", 1, 4016}, {" 1.5 E-3", 0, 0},
      {"1.ウ0", 2, 4017},  // ウ is 0x83 0x45: its trail byte is no "E"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    fe.Reset();
    EXPECT_EQ(CheckExponentFormat(c.text), c.expected);
    if (c.messageId == 0) {
      EXPECT_TRUE(fe.Messages().empty());
    } else {
      ASSERT_EQ(fe.Messages().size(), 1u);
      EXPECT_EQ(fe.Messages()[0].id, c.messageId);
      EXPECT_EQ(fe.Messages()[0].text, c.messageId == 4016 ? kText4016 : kText4017);
      EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::Ok);
    }
  }
}

TEST(StrBeforeAfter, FirstDelimiterAtACharacterBoundary) {
  const struct {
    std::string text;
    std::string delim;
    int before;
    std::string beforeOut;
    int orAll;
    std::string orAllOut;
    int after;
    std::string afterOut;
  } cases[] = {
      {"/30", "/", 0, "", 1, "/30", 1, "30"},
      {"50/10/5", "/", 2, "50", 3, "50", 3, "10/5"},
      {"50", "/", -1, "", 0, "50", 0, ""},
      {"50/", "/", 2, "50", 3, "50", 3, ""},
      {"", "/", -1, "", 0, "", 0, ""},
      {"a<>b<>c", "<>", 1, "a", 2, "a", 2, "b<>c"},
      // 表 is 0x95 0x5C: its trail byte is no "\".
      {"表\\x", "\\", 2, "表", 3, "表", 3, "x"},
      {"表x", "\\", -1, "", 0, "表x", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.delim);
    std::string out = "stale";
    EXPECT_EQ(StrBefore(out, c.text, c.delim), c.before);
    EXPECT_EQ(out, c.beforeOut);
    out = "stale";
    EXPECT_EQ(StrBeforeOrAll(out, c.text, c.delim), c.orAll);
    EXPECT_EQ(out, c.orAllOut);
    out = "stale";
    EXPECT_EQ(StrAfter(out, c.text, c.delim), c.after);
    EXPECT_EQ(out, c.afterOut);
  }
}

TEST(StrReplaceAll, LeftToRightWithoutRescanning) {
  const struct {
    std::string text, find, replacement, expected;
  } cases[] = {
      {"a,b,c", ",", ";;", "a;;b;;c"},
      {"aaa", "a", "aa", "aaaaaa"},
      {"abab", "ab", "", ""},
      {"aaa", "aa", "b", "ba"},
      {"", "a", "b", ""},
      {"abc", "", "x", "abc"},
      {"表\\表", "\\", "/", "表/表"},
  };
  for (const auto& c : cases) EXPECT_EQ(StrReplaceAll(c.text, c.find, c.replacement), c.expected) << c.text;
}

TEST(GetElementText, TagNamesAndValues) {
  const std::string line = "<地質時代_上端深度>1.50</地質時代_上端深度>";
  const struct {
    std::string line, open, close, expected;
  } cases[] = {
      {line, "<", ">", "地質時代_上端深度"},
      {line, ">", "<", "1.50"},
      {"<a/>", "<", ">", "a/"},
      {"<a/>", "<", "/>", "a"},
      {"<a></a>", ">", "<", ""},
      {"<a>1.50 \t\r\n</a>", ">", "<", "1.50"},
      {"<a>   </a>", ">", "<", ""},
      {"<a>　x　</a>", ">", "<", "　x　"},  // full-width spaces stay
      {"no tags", "<", ">", ""},
      {"<a", "<", ">", ""},
      {"a>b", "<", ">", ""},
      {"<表>", "表", ">", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetElementText(c.line, c.open, c.close), c.expected) << c.line << " " << c.open << c.close;
}

TEST(GetFullWidthAlnumTail, FromFirstDigitUnitOrLetter) {
  const struct {
    std::string text, expected;
  } cases[] = {
      {"砂礫３層", "…３層"},
      {"３層", "３層"},
      {"砂", ""},
      {"", ""},
      {"a", ""},
      {"砂ab", ""},  // half-width letters do not count
      {"シルトｂ混じり", "…ｂ混じり"},
      {"砂Ａ", "…Ａ"},
      {"Ｇ５層", "…５層"},  // digits and units before letters
      {"厚さ１０㎝", "…１０㎝"},
      {"粘土①", "…①"},
      {"ｍ", "ｍ"},
      {"砂\x87", ""},  // a lone lead byte is no ① (0x87 0x40)
  };
  for (const auto& c : cases) EXPECT_EQ(GetFullWidthAlnumTail(c.text), c.expected) << c.text;
}

TEST(ToUpperCp932, AsciiAndFullWidthLettersOnly) {
  EXPECT_EQ(ToUpperCp932("abｚａ表Z1"), "ABＺＡ表Z1");
  EXPECT_EQ(ToUpperCp932("\x83\x61\x95\x61"), "\x83\x61\x95\x61");  // trail bytes 'a' stay
}

TEST(SplitCsvField, QuotesAsCsvHasThem) {
  const struct {
    std::string text, field;
    int next;
    bool lone;
  } cases[] = {
      {"a,b", "a", 2, false},
      {"a", "a", 0, false},
      {"\"b,c\",d", "b,c", 6, false},          // a quoted field holds commas
      {"\"a\"\"b\",c", "a\"b", 7, false},      // "" inside it is one quote
      {"\"\"\"\"\"\",x", "\"\"", 7, false},      // two quotes, quoted
      {"\"\",x", "", 3, false},                 // an empty quoted field
      {"a\"b\"c,d", "a\"b\"c", 6, false},       // a quote inside a plain field is a character
      {"5\"3,d", "5\"3", 4, false},
      // Text after a closing quote: the quotes were no quoting, and stay.
      {"\"b\"x,d", "\"b\"x", 5, false},
      {"\"砂\"混じり粘土,d", "\"砂\"混じり粘土", 15, false},
      {"\"a\" ,b", "\"a\" ", 5, false},
      {"\"\"a,b", "\"\"a", 4, false},
      // A quote that closes nothing in its field: no quoting up to a later field's quote.
      {"\"暗灰,5,\"赤\",6", "\"暗灰", 6, true},
      {"\"砂,礫\"混じり,x", "\"砂", 4, true},
      {"\"a,b", "\"a", 3, true},                // a lone quote: a character, the field ends at the comma
      {"\"a\"\",b", "\"a\"\"", 5, true},        // "" at the end closes nothing
      {"\"", "\"", 0, true},
      {"\"表\",x", "表", 5, false},
      {"\"\x95\\\",x", "\x95\\", 5, false},     // a trail byte is no quote or comma
      {"a\nb,c", "a", 0, false},
      {",x", "", 1, false},
      {"", "", 0, false},
      {"表,x", "表", 3, false},
  };
  for (const auto& c : cases) {
    std::string out = "stale";
    bool lone = false;
    EXPECT_EQ(SplitCsvField(out, c.text, &lone), c.next) << c.text;
    EXPECT_EQ(out, c.field) << c.text;
    EXPECT_EQ(lone, c.lone) << c.text;
  }
}

TEST(SplitCsvLine, EveryFieldOfALineOfAnyLength) {
  const std::string longValue(12000, 'y');
  const struct {
    std::string line;
    int count;
    std::vector<std::string> fields;
    bool lone;
  } cases[] = {
      {"1.00,\"砂,礫\",\"色\"\"赤\"\"\",x", -1, {"1.00", "砂,礫", "色\"赤\"", "x"}, false},
      {"1.00,旧\"TPJ\"孔,x", -1, {"1.00", "旧\"TPJ\"孔", "x"}, false},
      {"1.00,\"暗灰,x,y", -1, {"1.00", "\"暗灰", "x", "y"}, true},
      {"1.00,\"暗灰,5,\"赤\",6", -1, {"1.00", "\"暗灰", "5", "赤", "6"}, true},
      {"1.00,\"砂\"混じり粘土,\"x\"", -1, {"1.00", "\"砂\"混じり粘土", "x"}, false},
      {"1.00,砂\"礫,粘\"土,x", -1, {"1.00", "砂\"礫", "粘\"土", "x"}, false},
      {"a,b,", -1, {"a", "b"}, false},
      {"a,,b", 2, {"a", ""}, false},
      {"", -1, {""}, false},
      {"1.00," + longValue + ",z", -1, {"1.00", longValue, "z"}, false},
  };
  for (const auto& c : cases) {
    bool lone = false;
    EXPECT_EQ(SplitCsvLine(c.line, c.count, &lone), c.fields) << c.line.substr(0, 40);
    EXPECT_EQ(lone, c.lone) << c.line.substr(0, 40);
  }
}

// A log's rows: blanks and tabs beside the commas are layout, read away from
// plain and quoted fields alike; blanks inside a value and padding of other
// lines stay.
TEST(SplitCsvLine, ALogsPaddingIsLayout) {
  const struct {
    std::string line;
    std::vector<std::string> log, plain;
  } cases[] = {
      {"3.00, 粘土, , 灰,\t453", {"3.00", "粘土", "", "灰", "453"}, {"3.00", " 粘土", " ", " 灰", "\t453"}},
      {" 1.00 ,\t砂 礫\t, x", {"1.00", "砂 礫", "x"}, {" 1.00 ", "\t砂 礫\t", " x"}},
      {"1.00, \"砂,礫\" ,x", {"1.00", "砂,礫", "x"}, {"1.00", " \"砂", "礫\" ", "x"}},
      {"1.00, \"砂\"混じり ,x", {"1.00", "\"砂\"混じり", "x"}, {"1.00", " \"砂\"混じり ", "x"}},
      {"1.00,\" 灰 \"", {"1.00", " 灰 "}, {"1.00", " 灰 "}},
      {"  ", {""}, {"  "}},
      {"a ,  ,", {"a", ""}, {"a ", "  "}},
      {"表 ,ソ\t", {"表", "ソ"}, {"表 ", "ソ\t"}},  // trail bytes 0x5C and 0x5C stay
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitCsvLine(c.line, -1, nullptr, true), c.log) << c.line;
    EXPECT_EQ(SplitCsvLine(c.line), c.plain) << c.line;
  }
  bool lone = false;
  EXPECT_EQ(SplitCsvLine("1.00, \"暗灰 ,5", -1, &lone, true), (std::vector<std::string>{"1.00", "\"暗灰", "5"}));
  EXPECT_TRUE(lone);
}

// Records marked by "$" (a site's test records): the mark starts a record
// only outside a quoted value; the fields are cut as every line's are.
TEST(SplitCsvRecords, AMarkOutsideQuotesStartsARecord) {
  using Records = std::vector<std::vector<std::string>>;
  const struct {
    std::string text;
    Records records;
  } cases[] = {
      {"$a,b,$c,", {{"a", "b"}, {"c"}}},
      {"before$a,b", {{"a", "b"}}},
      {"no mark", {}},
      {"$\"x$y\",\"1,2\",$z", {{"x$y", "1,2"}, {"z"}}},
      {"$\"色\"\"赤\"\"\",,", {{"色\"赤\"", ""}}},
      {"$a$b", {{"a"}, {"b"}}},
      {"$,,$", {{"", ""}, {}}},
      {"$", {{}}},
      // A lone opening quote is a character; the marks and commas after it still cut.
      {"$\"a,b$c", {{"\"a", "b"}, {"c"}}},
      {"$\"a\"b,c$\"d\"$", {{"\"a\"b", "c"}, {"d"}, {}}},
      // Double-byte characters whose second byte is a backslash.
      {"$ソ,表$", {{"ソ", "表"}, {}}},
      {"$a\nb,$c", {{"a"}}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCsvRecords(c.text, '$'), c.records) << c.text;
}

class GetCsvFieldTest : public HeadlessCoreTest {};

TEST_F(GetCsvFieldTest, FieldsOfALine) {
  const struct {
    std::string line;
    int n;
    int expected;
    std::string field;
  } cases[] = {
      {"a,\"b,c\",d", 1, 1, "a"}, {"a,\"b,c\",d", 2, 1, "b,c"}, {"a,\"b,c\",d", 3, 1, "d"},
      {"a,\"b,c\",d", 4, 0, ""},  {"a,\"b,c\",d", 0, 0, ""},    {"a,\"b,c\",d", -1, 0, ""},
      {"", 1, -1, ""},            {"a,b,", 2, 1, "b"},          {"a,b,", 3, 0, ""},
      {"a,,b", 2, 1, ""},         {"a,,b", 3, 1, "b"},          {"a,b\n", 2, 1, "b"},
      {"a\n,b", 2, 0, ""},        {"\n", 1, 1, ""},             {"表,能", 2, 1, "能"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line + " #" + std::to_string(c.n));
    std::string out = "stale";
    EXPECT_EQ(GetCsvField(out, c.line, c.n), c.expected);
    EXPECT_EQ(out, c.field);
  }
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(GetCsvFieldTest, LongLinesAreReadWholeWithoutAMessage) {
  // A value across the old 2600-byte cut, a double-byte character on it.
  const std::string head = "a," + std::string(2597, 'y');
  for (const std::string& tail : {std::string("表,z"), std::string(9000, 'w') + "表,z"}) {
    const std::string over = head + tail;
    std::string out;
    EXPECT_EQ(GetCsvField(out, over, 2), 1);
    EXPECT_EQ(out, head.substr(2) + tail.substr(0, tail.size() - 2));
    EXPECT_EQ(GetCsvField(out, over, 3), 1);
    EXPECT_EQ(out, "z");
  }
  EXPECT_TRUE(fe.Messages().empty());
}

// Lines of outside files reach these helpers: any bytes must be survived.
TEST_F(GetCsvFieldTest, AnyBytesAreSurvived) {
  std::mt19937 rng(1107);
  const char kFavoured[] = ",\"\n\x81\x5C<>/E";
  for (int i = 0; i < 500; ++i) {
    std::string text(rng() % 3000, '\0');
    for (char& b : text) b = static_cast<char>(rng() % 3 == 0 ? kFavoured[rng() % (sizeof kFavoured - 1)] : rng());
    std::string out;
    for (int n = 0; n < 4; ++n) {
      GetCsvField(out, text, n);
      EXPECT_LE(out.size(), text.size());
    }
    EXPECT_LE(GetElementText(text, "<", ">").size(), text.size());
    EXPECT_LE(GetFullWidthAlnumTail(text).size(), text.size() + 2);
    EXPECT_EQ(ToUpperCp932(text).size(), text.size());
    StrBefore(out, text, "/");
    StrAfter(out, text, "\\");
    StrReplaceAll(text, ",", ";;");
    TestClassN(ReadTestCount(text), 30);
    EraYearToAD(text);
  }
}

}  // namespace

TEST(TrimBlanks, OnlyBlanksAndTabsAtTheEndsGo) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {" \t ", ""}, {" 自沈 ", "自沈"}, {"\t15 (10)\t", "15 (10)"}, {"a  b", "a  b"}, {"　x　", "　x　"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(TrimBlanks(in), out) << in;
}
