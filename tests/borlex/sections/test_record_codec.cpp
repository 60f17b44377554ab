/*
 * Checks the record codec from both sides. ComposeRecord writes a RecordFormat, built from plain,
 * repeated and joined fields and fixed lines, as escaped CRLF lines, and shapes each value by its
 * ValueFormat through FormatValue. ParseRecords and ParseSingleRecord read values back from any
 * line layout, from empty elements and from stray text. ValuesFit decides which value counts a
 * format takes. The nested pair AppendNestedRecord and ParseNestedRecords writes a block with its
 * items and reads it back as one row per item, with the block's values in front.
 */
#include <gtest/gtest.h>

#include <string>

#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"

using namespace borlex;

namespace {

// The depth field is written with Fixed2, so "1.5" goes out as "1.50"; the name field is written
// as typed but escaped.
const RecordFormat kPair{"組", {Field("組_下端深度", 1, ValueFormat::Fixed2), Field("組_名前", 2)}};
// A plain field followed by a repeated field that takes every remaining value, so the format fits
// one value or more.
const RecordFormat kRun{"列", {Field("列_番号", 1), RepeatedField("列_値")}};
// It has an empty record name, so it is a fragment framed by fixed lines; the joined field 甲
// shares its line with 乙, as the compose case below shows.
const RecordFormat kForm{"", {Fixed("<?xml version=\"1.0\"?>"), Fixed("<枠>"), JoinedField("甲"), Field("乙"),
                              Fixed("</枠>")}};

TEST(RecordCodec, ComposesFormattedEscapedLinesWithCrLf) {
  EXPECT_EQ(ComposeRecord(kPair, {"1.5", "砂&礫<表>"}),
            "<組>\r\n<組_下端深度>1.50</組_下端深度>\r\n<組_名前>砂&amp;礫&lt;表&gt;</組_名前>\r\n</組>\r\n");
  // A fragment without a record element; a joined field shares its line.
  EXPECT_EQ(ComposeRecord(kForm, {"a", "b"}), "<?xml version=\"1.0\"?>\r\n<枠>\r\n<甲>a</甲><乙>b</乙>\r\n</枠>\r\n");
}

TEST(RecordCodec, ValueFormats) {
  struct Case {
    ValueFormat format;
    const char* text;
    const char* written;
  } cases[] = {
      {ValueFormat::AsTyped, " 12.7x", " 12.7x"},
      {ValueFormat::Fixed2, "1.5", "1.50"},
      {ValueFormat::Fixed2, "", ""},
      {ValueFormat::Fixed2IfNumeric, "2", "2.00"},
      {ValueFormat::Fixed2IfNumeric, "砂", "砂"},
      {ValueFormat::Integer, "12.7", "12"},
      {ValueFormat::Integer, "-3.9", "-3"},
      {ValueFormat::Integer, " 40", "40"},
      {ValueFormat::Integer, "", ""},
      // What the number rule reads as no number, or no int holds, as typed:
      // never 0 from nothing, never a number clamped.
      {ValueFormat::Integer, "abc", "abc"},
      {ValueFormat::Integer, "99999999999", "99999999999"},
      {ValueFormat::Integer, "12x", "12x"},
      {ValueFormat::Fixed1, "3", "3.0"},
      {ValueFormat::Fixed1, "2.25", "2.2"},
      {ValueFormat::Fixed1, "0.06", "0.1"},
      {ValueFormat::Fixed1, "", ""},
      {ValueFormat::Fixed1, "kg", "kg"},
      {ValueFormat::Fixed2IfNumeric, "2,50", "2,50"},
      {ValueFormat::Fixed3, "0.1", "0.100"},
      {ValueFormat::Fixed3, "12.34567", "12.346"},
      {ValueFormat::Fixed3, "", ""},
      {ValueFormat::Fixed3, "-0.5", "-0.500"},
      {ValueFormat::Fixed3IfNotNegative, "0.5", "0.500"},
      {ValueFormat::Fixed3IfNotNegative, "0", "0.000"},
      {ValueFormat::Fixed3IfNotNegative, "-1", "-1"},
      {ValueFormat::Fixed3IfNotNegative, "-0.25", "-0.25"},
      {ValueFormat::Fixed3IfNotNegative, "", ""},
      {ValueFormat::Fixed3IfNotNegative, "不明", "不明"},
  };
  // Integer cuts toward zero ("-3.9" gives "-3"), Fixed1 writes "2.25" as "2.2",
  // Fixed3IfNotNegative leaves negatives as typed, and text that is no number passes through
  // unchanged.
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.format, c.text), c.written) << c.text;
}

// A value nobody gave stays empty in every format, also inside a record.
TEST(RecordCodec, AnEmptyValueStaysEmptyInEveryFormat) {
  // Covers every format named in this document, including Fixed1IfNumeric and Code3IfNumeric,
  // which appear only here.
  const ValueFormat formats[] = {ValueFormat::AsTyped,        ValueFormat::Fixed2,
                                 ValueFormat::Fixed2IfNumeric, ValueFormat::Integer,
                                 ValueFormat::Fixed1,          ValueFormat::Fixed1IfNumeric,
                                 ValueFormat::Fixed3,          ValueFormat::Fixed3IfNotNegative,
                                 ValueFormat::Code3IfNumeric};
  for (ValueFormat f : formats) {
    // The format's int value in the trace names the format that fails.
    SCOPED_TRACE(static_cast<int>(f));
    EXPECT_EQ(FormatValue(f, ""), "");
    const RecordFormat one{"組", {Field("組_値", 1, f)}};
    // Even inside a record an empty value is written as an empty element pair, never as 0 or 0.00.
    EXPECT_EQ(ComposeRecord(one, {""}), "<組>\r\n<組_値></組_値>\r\n</組>\r\n");
  }
}

TEST(RecordCodec, ARepeatingFieldTakesEveryValueFromItsPlace) {
  EXPECT_EQ(ComposeRecord(kRun, {"0001", "x", "y"}),
            "<列>\r\n<列_番号>0001</列_番号>\r\n<列_値>x</列_値>\r\n<列_値>y</列_値>\r\n</列>\r\n");
  // With only the plain value given, the repeated field writes no line at all.
  EXPECT_EQ(ComposeRecord(kRun, {"0002"}), "<列>\r\n<列_番号>0002</列_番号>\r\n</列>\r\n");
  // Each parsed record holds exactly the values found, so the second comes back with one value,
  // not with an empty repeat.
  const auto records = ParseRecords(kRun, ComposeRecord(kRun, {"0001", "x", "y"}) + ComposeRecord(kRun, {"0002"}));
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (RecordValues{"0001", "x", "y"}));
  EXPECT_EQ(records[1], (RecordValues{"0002"}));
}

// kPair fits exactly 2 values; kRun fits any count from 1 up, because its repeated field absorbs
// the rest.
TEST(RecordCodec, ValuesMustFitTheFormat) {
  EXPECT_TRUE(ValuesFit(kPair, 2));
  EXPECT_FALSE(ValuesFit(kPair, 1));
  EXPECT_FALSE(ValuesFit(kPair, 3));
  EXPECT_TRUE(ValuesFit(kRun, 1));
  EXPECT_TRUE(ValuesFit(kRun, 5));
  EXPECT_FALSE(ValuesFit(kRun, 0));
#ifndef NDEBUG
  // The abort on values that do not fit is expected only in builds without NDEBUG.
  EXPECT_DEATH(ComposeRecord(kPair, {"1.0"}), "do not fit");
#endif
}

TEST(RecordCodec, ReadsRecordsInAnyLayout) {
  struct Case {
    const char* name;
    std::string text;
  } cases[] = {
      {"crlf", "<組>\r\n<組_下端深度>1.00</組_下端深度>\r\n<組_名前>a</組_名前>\r\n</組>\r\n"
               "<組>\r\n<組_下端深度>2.00</組_下端深度>\r\n<組_名前>b</組_名前>\r\n</組>\r\n"},
      {"lf and indentation", "<組>\n  <組_下端深度>1.00</組_下端深度>\n  <組_名前>a</組_名前>\n</組>\n<組>\n"
                             "  <組_下端深度>2.00</組_下端深度>\n  <組_名前>b</組_名前>\n</組>\n"},
      {"cr", "<組>\r<組_下端深度>1.00</組_下端深度>\r<組_名前>a</組_名前>\r</組>\r<組>\r"
             "<組_下端深度>2.00</組_下端深度>\r<組_名前>b</組_名前>\r</組>\r"},
      {"one line", "<組><組_下端深度>1.00</組_下端深度><組_名前>a</組_名前></組><組><組_下端深度>2.00</組_下端深度>"
                   "<組_名前>b</組_名前></組>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // CRLF, LF with indentation, a lone CR and no line ends at all must each give the same two
    // records.
    const auto records = ParseRecords(kPair, c.text);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0], (RecordValues{"1.00", "a"}));
    EXPECT_EQ(records[1], (RecordValues{"2.00", "b"}));
  }
}

TEST(RecordCodec, EmptyElementsUnescapingAndStrayText) {
  // An empty element, also over two lines, reads empty; values are unescaped;
  // a line of stray text ends the record before it.
  const auto records = ParseRecords(
      kPair, "<組>\r\n<組_下端深度/>\r\n<組_名前>\r\n</組_名前>\r\n</組>\r\n<組>\r\n<組_下端深度>3</組_下端深度>\r\n"
             "garbage\r\n<組_名前>x&amp;y</組_名前>\r\n</組>\r\n");
  // The element name of the first record spans two lines and still reads empty. In the second
  // record, "garbage" ends it after the depth 3, and the name element that follows opens a third
  // record with no start tag of its own.
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], (RecordValues{"", ""}));
  EXPECT_EQ(records[1], (RecordValues{"3", ""}));
  EXPECT_EQ(records[2], (RecordValues{"", "x&y"}));
}

TEST(RecordCodec, AFormTakesItsFieldsForwardAndPassesOverTheRest) {
  // Fields are taken forward: 甲=1, the unknown 他 is skipped, 乙=2, and the later 甲 "late" stands
  // after 乙 and is not taken.
  RecordValues v = ParseSingleRecord(kForm, "<?xml version=\"1.0\"?>\n<枠><甲>1</甲><他>z</他><乙>2</乙>\n<甲>late</甲></枠>");
  EXPECT_EQ(v, (RecordValues{"1", "2"}));
  // Empty text still gives one value per field, each empty.
  EXPECT_EQ(ParseSingleRecord(kForm, ""), (RecordValues{"", ""}));
  // Any bytes: a tag cut off by the end, a lone "<".
  EXPECT_EQ(ParseSingleRecord(kForm, "<甲>v</甲><乙"), (RecordValues{"v", ""}));
  // Text made only of angle brackets yields no record and no crash.
  EXPECT_EQ(ParseRecords(kPair, "<<<>>><").size(), 0u);
}

// Two nested blocks of the same fields: their tags belong to the record, and
// the fields are taken block by block in the order they stand; a record
// written without its second block ends at its own end tag.
TEST(RecordCodec, NestedBlocksStayInTheirRecord) {
  const RecordFormat nested{"層", {Field("層_深度", 1), Fixed("<層_群>"), Fixed("<層_組>"), Field("層_値", 2),
                                   Fixed("</層_組>"), Fixed("<層_組>"), Field("層_値", 3), Fixed("</層_組>"),
                                   Fixed("</層_群>")}};
  // Omitting drops the lines from the second "<層_組>" up to, but not including, "</層_群>". That
  // removes the second block, leaving depth, one value and the closing group tag, as the expected
  // text below shows.
  const RecordFormat oneBlock = nested.Omitting(nested.FindFixedLine("<層_組>", 2), nested.FindFixedLine("</層_群>"));
  // The leading "<前>" line belongs to no record and adds none.
  const std::string text = "<前>\r\n" + ComposeRecord(nested, {"1.00", "a", "b"}) + ComposeRecord(oneBlock, {"2.00", "c"}) +
                           "<層>\n<層_深度>3.00</層_深度>\n<層_群>\n<層_組>\n<層_値/>\n</層_組>\n<層_組><層_値>d</層_値>"
                           "</層_組></層_群></層>";
  EXPECT_EQ(ComposeRecord(oneBlock, {"2.00", "c"}),
            "<層>\r\n<層_深度>2.00</層_深度>\r\n<層_群>\r\n<層_組>\r\n<層_値>c</層_値>\r\n</層_組>\r\n</層_群>\r\n</層>\r\n");
  const auto records = ParseRecords(nested, text);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], (RecordValues{"1.00", "a", "b"}));
  // The record written with one block reads its missing third value as empty.
  EXPECT_EQ(records[1], (RecordValues{"2.00", "c", ""}));
  // The first block's value is an empty element, so it reads "", and the second block gives "d".
  EXPECT_EQ(records[2], (RecordValues{"3.00", "", "d"}));
  // A format without nested blocks still ends a record at a stray start tag.
  EXPECT_EQ(ParseRecords(kPair, "<組><組_下端深度>1</組_下端深度><層_組><組_名前>x</組_名前></組>").size(), 2u);
}

TEST(RecordCodec, ComposeThenParseGivesTheValuesBack) {
  const RecordValues values{"12.35", "表\\n二行目 & <x>"};
  // A literal backslash-n, an ampersand and angle brackets are escaped on writing and unescaped on
  // reading, so the values come back unchanged.
  const auto records = ParseRecords(kPair, ComposeRecord(kPair, values));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0], values);
}

}  // namespace

TEST(RecordCodec, ValueFormatsOfNumbers) {
  struct Case {
    ValueFormat format;
    const char* text;
    const char* written;
  } cases[] = {
      {ValueFormat::Fixed2, "3", "3.00"},           {ValueFormat::Fixed2, "", ""},
      {ValueFormat::Fixed2, "abc", "abc"},         {ValueFormat::Fixed2IfNumeric, "5", "5.00"},
      {ValueFormat::Fixed2IfNumeric, "abc", "abc"}, {ValueFormat::Fixed2IfNumeric, "", ""},
      {ValueFormat::Fixed1, "1234.56", "1234.6"}, {ValueFormat::Fixed1, "", ""},
      {ValueFormat::Fixed1, "-0.04", "-0.0"}, {ValueFormat::Fixed1, "x", "x"},
      {ValueFormat::AsTyped, " 1 ", " 1 "},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatValue(c.format, c.text), c.written) << c.text;
}

// ---------------------------------------------------------------- nested records

namespace {
// One block with a start depth of 1.00 and two blows. The second blow's empty values are written
// as empty element pairs, and the first remark "a&b" is escaped.
const char kSptDetailBlock[] =
    "<標準貫入試験詳細データ>\r\n<標準貫入試験詳細データ_開始深度>1.00</標準貫入試験詳細データ_開始深度>\r\n"
    "<標準貫入試験詳細データ_打撃>\r\n<標準貫入試験詳細データ_打撃回数>1</標準貫入試験詳細データ_打撃回数>\r\n"
    "<標準貫入試験詳細データ_貫入量>100</標準貫入試験詳細データ_貫入量>\r\n"
    "<標準貫入試験詳細データ_累積貫入量>100</標準貫入試験詳細データ_累積貫入量>\r\n"
    "<標準貫入試験詳細データ_備考>a&amp;b</標準貫入試験詳細データ_備考>\r\n</標準貫入試験詳細データ_打撃>\r\n"
    "<標準貫入試験詳細データ_打撃>\r\n<標準貫入試験詳細データ_打撃回数>2</標準貫入試験詳細データ_打撃回数>\r\n"
    "<標準貫入試験詳細データ_貫入量></標準貫入試験詳細データ_貫入量>\r\n"
    "<標準貫入試験詳細データ_累積貫入量></標準貫入試験詳細データ_累積貫入量>\r\n"
    "<標準貫入試験詳細データ_備考></標準貫入試験詳細データ_備考>\r\n</標準貫入試験詳細データ_打撃>\r\n"
    "</標準貫入試験詳細データ>\r\n";
}  // namespace

TEST(NestedRecords, ABlockIsWrittenWithItsItemsAndReadBackAsOneRowPerItem) {
  std::string out;
  // The block value "1" goes out as "1.00" by the block table, and each item row becomes one blow
  // group after the block's depth.
  AppendNestedRecord(out, SptDetailTagTable, {"1"}, SptBlowTagTable, {{"1", "100", "100", "a&b"}, {"2", "", "", ""}});
  EXPECT_EQ(out, kSptDetailBlock);
  std::vector<RecordValues> rows = ParseNestedRecords(SptDetailTagTable, SptBlowTagTable, out);
  // Each item row comes back with the block's depth in front, so two blows give two five-value
  // rows.
  EXPECT_EQ(rows, (std::vector<RecordValues>{{"1.00", "1", "100", "100", "a&b"}, {"1.00", "2", "", "", ""}}));
}

TEST(NestedRecords, ItemsEndAtTheirLastFieldTheirEndTagOrARepeatedFieldAndBlocksStartEmpty) {
  const std::string text =
      // A blow without its remark ends at its group's end tag.
      "<標準貫入試験詳細データ><標準貫入試験詳細データ_開始深度>2.00</標準貫入試験詳細データ_開始深度>"
      "<標準貫入試験詳細データ_打撃><標準貫入試験詳細データ_打撃回数>1</標準貫入試験詳細データ_打撃回数>"
      "</標準貫入試験詳細データ_打撃>"
      // Without group tags a field seen already starts the next blow.
      "<標準貫入試験詳細データ_打撃回数>2</標準貫入試験詳細データ_打撃回数><x>stray</x>"
      "<標準貫入試験詳細データ_打撃回数>3</標準貫入試験詳細データ_打撃回数>"
      "<標準貫入試験詳細データ_備考/></標準貫入試験詳細データ>"
      // A block without a depth does not take the depth of the one before.
      "<標準貫入試験詳細データ><標準貫入試験詳細データ_打撃><標準貫入試験詳細データ_打撃回数>9"
      "</標準貫入試験詳細データ_打撃回数></標準貫入試験詳細データ_打撃></標準貫入試験詳細データ>";
  // The first blow ends at its group end tag. Blow 2 ends when its count field is seen again, for
  // blow 3, and <x> is passed over. The last block has no depth, so its row starts "" and not
  // "2.00".
  std::vector<RecordValues> rows = ParseNestedRecords(SptDetailTagTable, SptBlowTagTable, text);
  EXPECT_EQ(rows, (std::vector<RecordValues>{{"2.00", "1", "", "", ""},
                                              {"2.00", "2", "", "", ""},
                                              {"2.00", "3", "", "", ""},
                                              {"", "9", "", "", ""}}));
  // Empty text gives no rows, not one empty row.
  EXPECT_TRUE(ParseNestedRecords(SptDetailTagTable, SptBlowTagTable, "").empty());
}
