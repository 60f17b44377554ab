// What the log readers enter in the account: depth fields as people type
// them, and rows that cannot be placed named with their record and line.
#include <gtest/gtest.h>

#include <string>

#include "common/log_account.h"
#include "common/open_account.h"

using namespace borlex;

TEST(TakeDepthField, ReadsAsTypedAndNamesWhatItCannotPlace) {
  struct Case {
    const char* field;
    DepthRule rule;
    bool placed;
    const char* stored;   // the field afterwards, when placed
    // A full-width field is still placed but also entered, as "１２．４０" shows. An empty field is
    // refused under Required and placed as "" under Optional.
    const char* heading;  // what is entered, nullptr for nothing
  } cases[] = {
      {"12.40", DepthRule::Required, true, "12.40", nullptr},
      {" 12.40 ", DepthRule::Required, true, "12.40", nullptr},
      {"１２．４０", DepthRule::Required, true, "12.40", kAccountFullWidthNumber},
      {"　12.40", DepthRule::Required, true, "12.40", kAccountFullWidthNumber},
      {"0", DepthRule::Required, true, "0", nullptr},
      {"10000", DepthRule::Required, true, "10000", nullptr},
      {"NaN", DepthRule::Required, false, nullptr, kAccountNotNumber},
      {"inf", DepthRule::Required, false, nullptr, kAccountNotNumber},
      {"x12.40", DepthRule::Required, false, nullptr, kAccountNotNumber},
      {"12.40m", DepthRule::Required, false, nullptr, kAccountNotNumber},
      {"", DepthRule::Required, false, nullptr, kAccountNotNumber},
      {"", DepthRule::Optional, true, "", nullptr},
      {"-0.50", DepthRule::Required, false, nullptr, kAccountOutOfRange},
      {"10000.01", DepthRule::Required, false, nullptr, kAccountOutOfRange},
      {"1e300", DepthRule::Required, false, nullptr, kAccountOutOfRange},
      {"-0.50", DepthRule::Level, true, "-0.50", nullptr},
      {"－０．５０", DepthRule::Level, true, "-0.50", kAccountFullWidthNumber},
  };
  for (const Case& c : cases) {
    // Clearing before each case keeps entries left by earlier cases out of the count checked
    // below.
    CurrentOpenAccount().Clear();
    LogSourceLine() = 12;
    // The field is copied because TakeDepthField rewrites it in place when placed, so " 12.40 " is
    // left as "12.40".
    std::string field = c.field;
    EXPECT_EQ(TakeDepthField(field, "地層", "下端深度", c.rule), c.placed) << c.field;
    if (c.placed) {
      EXPECT_EQ(field, c.stored) << c.field;
    }
    const auto& entries = CurrentOpenAccount().Entries();
    if (c.heading == nullptr) {
      EXPECT_TRUE(entries.empty()) << c.field;
    } else {
      // ASSERT ends this case before entries[0] is read when the count is wrong.
      ASSERT_EQ(entries.size(), 1u) << c.field;
      EXPECT_EQ(entries[0].heading, c.heading) << c.field;
      // The item joins the record and field names passed to TakeDepthField with one space.
      EXPECT_EQ(entries[0].item, "地層 下端深度");
      EXPECT_EQ(entries[0].line, 12);
    }
  }
}

TEST(TakeDepthOrder, ARowAboveTheOneBeforeIsNamed) {
  struct Case {
    const char* depth;
    const char* previous;
    // With strict true a depth equal to the previous one is refused ("1.00" after "1.00"). With
    // false equality passes but a smaller depth is still refused.
    bool strict;
    bool placed;
  } cases[] = {
      {"2.00", "1.00", true, true},  {"1.00", "1.00", true, false}, {"1.00", "1.00", false, true},
      {"0.50", "1.00", false, false}, {"0.50", "", true, true},     {"0.50", "x", true, true},
  };
  for (const Case& c : cases) {
    CurrentOpenAccount().Clear();
    EXPECT_EQ(TakeDepthOrder(c.depth, c.previous, "地層", "下端深度", c.strict), c.placed) << c.depth << c.previous;
    // A refused order makes exactly one out-of-range entry. An empty or non-numeric previous depth
    // ("" or "x") places the row and enters nothing.
    EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountOutOfRange), c.placed ? 0 : 1);
  }
}

TEST(NameRowPastLimit, RowsOfAKindAreCountedInOneLine) {
  CurrentOpenAccount().Clear();
  for (int line = 60; line < 70; ++line) {
    LogSourceLine() = line;
    NameRowPastLimit(LogRecordName('W'), 50);
  }
  LogSourceLine() = 400;
  NameRowPastLimit(LogRecordName('A'), 200);
  EXPECT_EQ(CurrentOpenAccount().Message(),
            "表に入りきらないため読み込めなかったデータがあります.\n"
            "　孔内水位 (上限 50行) 60行目 10件\n"
            "　地層 (上限 200行) 400行目 1件\n");
  // A record letter with no name of its own is shown as "記録" followed by the letter.
  EXPECT_EQ(LogRecordName('#'), "記録 #");
}

TEST(TakeFieldCount, ARowWithAValuePastItsRecordIsNamedAndNotPlaced) {
  struct Case {
    const char* line;
    // This is the number of fields the record holds. In "1,0.25,0,0,10,,,,,,a" the "a" is the
    // eleventh field, so the row is placed with 11 and refused with 10.
    int fields;
    bool placed;
  } cases[] = {
      {"0.25,12", 2, true},
      {"0.25,12,", 2, true},            // a trailing comma
      {"0.25,12,,,", 2, true},          // several
      {"0.25,12, ,\x81\x40", 2, true},  // blank fields, a full-width blank too
      {"0.25,", 2, true},               // fewer fields than the record
      {"", 2, true},
      {"\"1,0\",12", 2, true},          // a comma inside quotes separates nothing
      {"1,0.25,12", 2, false},          // a comma inside the depth
      {"0.25,12,x", 2, false},
      {"0.25,12,,,x", 2, false},
      {"1,0.25,0,0,10,,,,,,a", 10, false},
      {"0.50,0,0.25,0,10,,,,,,a", 11, true},
  };
  for (const Case& c : cases) {
    CurrentOpenAccount().Clear();
    LogSourceLine() = 7;
    // Trailing commas, blank fields (a full-width blank 0x81 0x40 among them) and commas inside
    // quotes never count as a value past the record.
    EXPECT_EQ(TakeFieldCount(c.line, c.fields, "サウンディング"), c.placed) << c.line;
    const auto& entries = CurrentOpenAccount().Entries();
    if (c.placed) {
      EXPECT_TRUE(entries.empty()) << c.line;
    } else {
      ASSERT_EQ(entries.size(), 1u) << c.line;
      EXPECT_EQ(entries[0].heading, kAccountExtraFields);
      // The item is the record name with its field count in parentheses, e.g. "サウンディング (2項目)" for
      // two fields.
      EXPECT_EQ(entries[0].item, "サウンディング (" + std::to_string(c.fields) + "項目)");
      EXPECT_EQ(entries[0].line, 7);
    }
  }
}

// Where Borlex reads for its sections: a row with blank fields past its
// record by the field rule (a trailing comma ends the last field) is named.
TEST(NameBlankFieldsPast, ARowLongerThanItsRecordIsNamedThoughItsExtraFieldsAreBlank) {
  const struct {
    const char* line;
    bool named;
  } cases[] = {{"0.25,12", false}, {"0.25,12,", false}, {"0.25,12,,", true}, {"0.25,12, ,\x81\x40", true},
               {"0.25,12,x", false}};  // a value past the record: TakeFieldCount's
  for (const auto& c : cases) {
    borlex::CurrentOpenAccount().Clear();
    borlex::LogSourceLine() = 4;
    // With two fields, "0.25,12," gives no entry, because its one trailing comma only ends the
    // last field. "0.25,12,," leaves a blank third field and is named.
    borlex::NameBlankFieldsPast(c.line, 2, "サウンディング");
    const auto& entries = borlex::CurrentOpenAccount().Entries();
    // A nonblank value past the record, as in "0.25,12,x", makes no entry here.
    ASSERT_EQ(entries.size(), c.named ? 1u : 0u) << c.line;
    if (c.named) {
      EXPECT_EQ(entries[0].heading, borlex::kAccountBlankFieldsPast);
      EXPECT_EQ(entries[0].item, "サウンディング (2項目)");
      EXPECT_EQ(entries[0].line, 4);
    }
  }
}
