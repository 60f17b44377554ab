// The wall-protection and water-supply codes read from a log's or an older
// file's numbers and words, and whether each says what its text said.
#include <gtest/gtest.h>

#include "common/hole_codes.h"

using namespace borlex;

TEST(HoleCodes, AWholeNumberGivesItsCodeAnyOtherTextIsReadByItsWords) {
  struct Case {
    const char* text;
    const char* b;
    bool bAsWritten;
    const char* w;
    bool wAsWritten;
  } cases[] = {
      {"1", "B1", true, "w1", true},
      {"２", "B2", true, "w2", true},       // full-width: its value
      {" 3 ", "B3", true, "w3", true},
      {"2.0", "B2", true, "w2", true},
      {"9", "B9", true, "w9", true},
      {"4", "B4", false, "w4", true},
      {"5", "B4", false, "w5", true},
      {"6", "B4", false, "", false},
      {"0", "B4", false, "", false},
      {"-1", "B4", false, "", false},
      {"１２", "B4", false, "", false},
      {"2x", "B9", false, "w9", false},     // starts like a number: no code number
      {"1.5", "B9", false, "w9", false},
      {"3 泥水", "B1", true, "w3", true},   // read by its words
      {"NaN", "B9", false, "w9", false},
      {"泥水", "B1", true, "w3", true},
      {"ケーシング", "B2", true, "w9", false},
      {"セメント", "B3", true, "w9", false},
      {"清水", "B9", false, "w2", true},
      {"無水掘り", "B9", false, "w1", true},
      {"境界", "B9", false, "w4", true},
      {"増粘", "B9", false, "w5", true},
      {"その他", "B9", true, "w9", true},   // the word for "other" is that code
      {"なし", "B9", false, "w9", false},
      {"", "", true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const HoleCode b = ReadBCode(c.text);
    const HoleCode w = ReadWCode(c.text);
    EXPECT_EQ(b.code, c.b);
    EXPECT_EQ(b.asWritten, c.bAsWritten);
    EXPECT_EQ(w.code, c.w);
    EXPECT_EQ(w.asWritten, c.wAsWritten);
    EXPECT_EQ(ConvertToBCode(c.text), c.b);
    EXPECT_EQ(ConvertToWCode(c.text), c.w);
  }
}
