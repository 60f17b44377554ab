#include <gtest/gtest.h>

#include <string>

#include "dravix/converter_strings.h"
#include "tests/common/message_fixture.h"

using namespace dravix;

TEST(FloorStepDifference, DigitAtThePlaceOfTheStep) {
  const struct {
    double value;
    int step, expected;
  } cases[] = {{1234, 100, 200}, {1234, 1, 4},  {1234, 1000, 1000}, {1234, 0, 0},
               {99.9, 10, 90},   {5, 10, 0},
               {99.99999999, 10, 0}};  // the tolerance lifts it to 100
  for (const auto& c : cases) EXPECT_EQ(FloorStepDifference(c.value, c.step), c.expected) << c.value << " " << c.step;
}

TEST(Sign, OfIntegers) {
  EXPECT_EQ(Sign(-7), -1);
  EXPECT_EQ(Sign(0), 0);
  EXPECT_EQ(Sign(3), 1);
}

TEST(MidByColumns, BytesOfTheRangeAndACutCharacterAsABlank) {
  // "地" is two bytes: columns 3 and 4 of "ab地cd".
  const std::string text = "ab地cd";
  const struct {
    int start, width;
    std::string out;
    int result;
  } cases[] = {
      {1, 2, "ab", 0},         {1, 4, "ab地", 0},  {1, 3, "ab ", 0},  // lead byte at the last column
      {4, 2, " c", 0},         // trail byte whose lead lies before the start
      {3, 10, "地cd", 0},      // the range runs past the end of the text
      {1, 0, "", 1},           {2, -1, "", 1},     {7, 1, "", 1},     // beyond the text
      {6, 1, "d", 0},
  };
  for (const auto& c : cases) {
    std::string out = "old";
    EXPECT_EQ(MidByColumns(out, text, c.start, c.width), c.result) << c.start << "," << c.width;
    EXPECT_EQ(out, c.out) << c.start << "," << c.width;
  }
}

TEST(MidByColumns, LooksAtTheFirst200BytesOnly) {
  std::string text(199, 'a');
  text += "地";  // its trail byte is byte 201
  std::string out;
  EXPECT_EQ(MidByColumns(out, text, 199, 5), 0);
  EXPECT_EQ(out, "a ");
  EXPECT_EQ(MidByColumns(out, text, 201, 1), 1);
  EXPECT_EQ(out, "");
}

TEST(SplitByColumns, CountsADoubleByteCharacterAsOne) {
  const std::string text = "ab地質cd";
  EXPECT_EQ(SplitByColumns(text, 3, 1), "地");
  EXPECT_EQ(SplitByColumns(text, 2, 3), "b地質");
  EXPECT_EQ(SplitByColumns(text, 5, 9), "cd");
  EXPECT_EQ(SplitByColumns(text, 7, 1), "");
  EXPECT_EQ(SplitByColumns(text, 1, 0), "");
}

class GetDelimitedFieldTest : public HeadlessCoreTest {};

TEST_F(GetDelimitedFieldTest, EmptyFieldsCountAndMissingOnesGiveZero) {
  const struct {
    std::string text;
    int n;
    std::string out;
    int result;
  } cases[] = {{"a,,c", 2, "", 1}, {"a,,c", 3, "c", 1}, {"a,,c", 4, "", 0}, {"", 1, "", -1},
               {"a,", 2, "", 1},   {"表,x", 2, "x", 1},  // "表" ends in the byte of "\"; "," is not inside it
               {"a", 0, "", 0}};
  for (const auto& c : cases) {
    std::string out = "old";
    EXPECT_EQ(GetDelimitedField(out, c.text, c.n, ","), c.result) << c.text << " " << c.n;
    EXPECT_EQ(out, c.out) << c.text << " " << c.n;
  }
  std::string out;
  EXPECT_EQ(GetDelimitedField(out, "1 ～ 2 ～ 3", 3, " ～ "), 1);
  EXPECT_EQ(out, "3");
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(GetDelimitedFieldTest, ALongTextIsCutAt2000BytesWithANotice) {
  std::string text = "a," + std::string(1997, 'b') + "地,tail";  // the cut falls inside "地"
  std::string out;
  EXPECT_EQ(GetDelimitedField(out, text, 2, ","), 1);
  EXPECT_EQ(out, std::string(1997, 'b'));
  EXPECT_EQ(GetDelimitedField(out, text, 3, ","), 0);
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[0].text, "too many text");
}
