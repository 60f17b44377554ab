#include <gtest/gtest.h>

#include <string>

#include "common/number_text.h"

namespace {

using namespace borlex;

TEST(ReadNumberText, TellsPlainRepairedEmptyAndNoNumber) {
  const struct {
    std::string text;
    NumberRead read;
    double value;
  } cases[] = {
      {"12.40", NumberRead::Plain, 12.40},
      {"  -0.25\t", NumberRead::Plain, -0.25},
      {".5", NumberRead::Plain, 0.5},
      {"5.", NumberRead::Plain, 5.0},
      {"+3", NumberRead::Plain, 3.0},
      {"1.2E-3", NumberRead::Plain, 0.0012},
      {"１２．４０", NumberRead::Repaired, 12.40},
      {"－１．２３", NumberRead::Repaired, -1.23},
      {"＋０．５", NumberRead::Repaired, 0.5},
      {"１2.4０", NumberRead::Repaired, 12.40},
      {"　2.80　", NumberRead::Repaired, 2.80},  // full-width blanks around
      {"", NumberRead::Empty, 0},
      {" \t ", NumberRead::Empty, 0},
      {"　", NumberRead::Empty, 0},
      {"NaN", NumberRead::NotNumber, 0},
      {"nan", NumberRead::NotNumber, 0},
      {"inf", NumberRead::NotNumber, 0},
      {"-Infinity", NumberRead::NotNumber, 0},
      {"x12.40", NumberRead::NotNumber, 0},
      {"12.40m", NumberRead::NotNumber, 0},
      {"1.2.3", NumberRead::NotNumber, 0},
      {"1 2", NumberRead::NotNumber, 0},
      {"-", NumberRead::NotNumber, 0},
      {".", NumberRead::NotNumber, 0},
      {"1e", NumberRead::NotNumber, 0},
      {"1e999", NumberRead::NotNumber, 0},
      {"0x10", NumberRead::NotNumber, 0},
      {"１，２", NumberRead::NotNumber, 0},
      {"砂", NumberRead::NotNumber, 0},
  };
  for (const auto& c : cases) {
    double v = -999;
    EXPECT_EQ(ReadNumberText(c.text, &v), c.read) << c.text;
    if (HasNumber(c.read)) EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    else EXPECT_EQ(v, -999) << c.text;
  }
}

TEST(NormalizeNumberText, LeavesOtherDoubleByteCharactersWhole) {
  bool changed = true;
  // "表" is 0x95 0x5C and "ソ" 0x83 0x5C: their trail bytes are no characters of their own.
  EXPECT_EQ(NormalizeNumberText("表ソ1", &changed), "表ソ1");
  EXPECT_FALSE(changed);
  // A lead byte at the very end is kept as it is, never read past.
  const std::string cut = std::string("1") + static_cast<char>(0x82);
  EXPECT_EQ(NormalizeNumberText(cut, &changed), cut);
  EXPECT_EQ(ReadNumberText(cut), NumberRead::NotNumber);
  // A lead byte before a digit, slash or blank is half a character: those
  // stay themselves (a count "5/7" with a stray byte keeps its slash).
  const std::string stray = std::string("5") + static_cast<char>(0x82) + "/7";
  EXPECT_EQ(NormalizeNumberText(stray, &changed), stray);
  EXPECT_FALSE(changed);
  EXPECT_EQ(ReadBlowCountText(stray), NumberRead::NotNumber);
  EXPECT_EQ(NormalizeNumberText(" ３ ", &changed), "3");
  EXPECT_TRUE(changed);
}

}  // namespace

namespace {

// A number times a power of ten by moving its point: every digit it gave is
// kept; anything but a plain decimal gives "".
TEST(NumberText, ShiftDecimalPoint) {
  struct Case {
    const char* text;
    int places;
    const char* out;
  } cases[] = {
      {"30.2999", 1, "302.999"}, {"30", 1, "300"},   {"3.5", 1, "35"},     {"0.5", 1, "5"},
      {"105", -1, "10.5"},       {"150", -1, "15"},  {"5", -1, "0.5"},     {"0.05", -1, "0.005"},
      {" 30.20 ", 1, "302"},     {"-1.25", 1, "-12.5"}, {"-0", 1, "0"},   {"+7", -1, "0.7"},
      {".5", 1, "5"},            {"5.", 1, "50"},    {"", 1, ""},          {"-", 1, ""},
      {"1.2E3", 1, ""},          {"1.2.3", 1, ""},   {"３０", 1, ""},      {"30", 10, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(borlex::ShiftDecimalPoint(c.text, c.places), c.out) << c.text;
}

// A format that would change the number leaves a plain number as it stands.
TEST(NumberText, FormatKeepingDigits) {
  struct Case {
    const char* format;
    const char* text;
    const char* out;
  } cases[] = {
      {"%.2f", "1.2", "1.20"},      {"%.2f", "30.125", "30.125"}, {"%.1f", "0.02", "0.02"},
      {"%.1f", "3", "3.0"},         {"%.0f", "85.5", "85.5"},     {"%.0f", "85", "85"},
      {"%.2f", " 4.005 ", "4.005"}, {"%.2f", "", "0.00"},
      // No number by the rule: as typed, never by its first digits nor inf.
      {"%.2f", "-", "-"},           {"%.2f", "2,50", "2,50"},     {"%.2f", " 1,002.50 ", "1,002.50"},
      {"%.0f", "12x", "12x"},       {"%.2f", "１．５", "1.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(borlex::FormatKeepingDigits(c.format, c.text), c.out) << c.text;
  const std::string huge(401, '9');
  EXPECT_EQ(borlex::FormatKeepingDigits("%.2f", huge), huge);
}

}  // namespace

namespace {

using namespace borlex;

// A test's count: blows, and after a slash (half or full width) the
// penetration; full-width digits read as their value; anything else is no
// count, never its first digits.
TEST(ReadBlowCountText, ReadsCountsInEveryFormOrTellsNoCount) {
  const struct {
    std::string text;
    NumberRead read;
    const char* plain;
  } cases[] = {
      {"15/30", NumberRead::Plain, "15/30"},
      {"50/7", NumberRead::Plain, "50/7"},
      {"12", NumberRead::Plain, "12"},
      {"0", NumberRead::Plain, "0"},
      {"50/0", NumberRead::Plain, "50/0"},
      {"10/5.5", NumberRead::Plain, "10/5.5"},
      {" 15 / 30 ", NumberRead::Plain, "15/30"},
      {"50／7", NumberRead::Repaired, "50/7"},
      {"５０／７", NumberRead::Repaired, "50/7"},
      {"１２", NumberRead::Repaired, "12"},
      {"１0/２", NumberRead::Repaired, "10/2"},
      {"", NumberRead::Empty, ""},
      {"　", NumberRead::Empty, ""},
      {"12x", NumberRead::NotNumber, ""},
      {"-", NumberRead::NotNumber, ""},
      {"-3", NumberRead::NotNumber, ""},
      {"12.5", NumberRead::NotNumber, ""},
      {"/30", NumberRead::NotNumber, ""},
      {"50/", NumberRead::NotNumber, ""},
      {"50/7/2", NumberRead::NotNumber, ""},
      {"50/7cm", NumberRead::NotNumber, ""},
      {"50/1e1", NumberRead::NotNumber, ""},
      {"自沈", NumberRead::NotNumber, ""},
      {"12\x82", NumberRead::NotNumber, ""},  // half a character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::string plain = "untouched";
    EXPECT_EQ(ReadBlowCountText(c.text, &plain), c.read);
    if (HasNumber(c.read)) {
      EXPECT_EQ(plain, c.plain);
    }
  }
}

}  // namespace

namespace {

using namespace borlex;

// A core recovery or RQD with its unit is read as its number.
TEST(ReadPercentText, ReadsANumberWithItsUnit) {
  const struct {
    const char* text;
    NumberRead read;
    const char* plain;
  } cases[] = {
      {"95%", NumberRead::Plain, "95"},       {"95", NumberRead::Plain, "95"},
      {"30 %", NumberRead::Plain, "30"},      {"９５％", NumberRead::Repaired, "95"},
      {"85.5%", NumberRead::Plain, "85.5"},   {"%", NumberRead::NotNumber, ""},
      {"", NumberRead::Empty, ""},            {"95%%", NumberRead::NotNumber, ""},
      {"多", NumberRead::NotNumber, ""},      {"9５%", NumberRead::Repaired, "95"},
  };
  for (const auto& c : cases) {
    std::string plain;
    EXPECT_EQ(ReadPercentText(c.text, &plain), c.read) << c.text;
    EXPECT_EQ(plain, c.plain) << c.text;
  }
}

// A flag or code cell: its whole part by the number rule, 0 for what holds no int.
TEST(ReadCellInteger, ReadsTheWholeCell) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"260", 260}, {" 4 ", 4}, {"3.10", 3}, {"-1", -1},   {"１２", 12},
      {"", 0},      {"x", 0},   {"4x", 0},   {"1e20", 0}, {"2147483647", 2147483647},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadCellInteger(c.text), c.value) << c.text;
}

// A decimal cell: its value by the number rule, 0 for none or what is no number.
TEST(ReadCellNumber, ReadsTheWholeCell) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12.50", 12.5}, {" -3.25 ", -3.25}, {"１２．５", 12.5}, {".5", 0.5}, {"1.2E1", 12.0},
      {"", 0},         {"12.5m", 0},       {"1O", 0},         {"nan", 0},  {"1e999", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadCellNumber(c.text), c.value) << c.text;
}

TEST(SameNumberText, NumbersWithinToleranceTextsAsThemselves) {
  const struct {
    const char *a, *b;
    double tolerance;
    bool same;
  } cases[] = {
      {"7", "0007", 0, true},        {"7", "7.0", 0, true},       {"7", "7.5", 0, false},
      {"１２．５", "12.5", 0, true}, {"2.000", "2.001", 0.001, true}, {"2.000", "2.002", 0.001, false},
      {"7x", "7", 0, false},         {"7x", " 7x ", 0, true},     {"", "0", 0, false},
      {"", "", 0, true},             {"abc", "abd", 1, false},    {"1.5", "1.5000001", 0.000001, true},
      {"1.5", "1.51", 0.000001, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameNumberText(c.a, c.b, c.tolerance), c.same) << c.a << " " << c.b;
    EXPECT_EQ(SameNumberText(c.b, c.a, c.tolerance), c.same) << c.b << " " << c.a;
  }
}

// Whole-number cells (test numbers, codes) by the rule: by their whole
// parts; a text it does not read equals only itself and follows every number.
TEST(WholeNumberCells, CompareByTheRule) {
  const struct {
    const char *a, *b;
    bool same, less;
  } cases[] = {
      {"0012", "12", true, false}, {"12.7", "12", true, false}, {"１２", "12", true, false},
      {"3", "12", false, true},    {"12x", "12", false, false}, {"12", "12x", false, true},
      {"ab", "ab", true, false},   {"ab", "b", false, false},   {"", "", true, false},
      {"", "0", false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SameWholeNumberCell(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_EQ(WholeNumberCellLess(c.a, c.b), c.less) << c.a << " " << c.b;
  }
}

}  // namespace
