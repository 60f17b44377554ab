/*
 * Table-driven checks of the old-value converters: each case pairs a converter with an input text
 * and the exact text it must return, and any mismatch is reported with the case's label and input.
 * A second table checks taking the year, month or day out of a date text by part number. A third
 * checks how a core tube name and a bit name are shortened and joined. Results are compared byte
 * for byte, so blanks and full-width characters matter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "borlex/import/old_value_converters.h"

using namespace borlex;

// The cases pin down both the mappings and the fallbacks. An unknown water-level code such as 0,
// 30 or abc gives an empty text. An unknown casing code gives empty for 5 but returns 3x
// unchanged. An empty or unreadable number for the letter code gives A.
TEST(OldValueConverters, OneArgumentConverters) {
  using Converter = std::function<std::string(const std::string&)>;
  // name only labels a failure message; several cases share a label, so the input streamed after
  // it tells them apart.
  struct Case {
    const char* name;
    Converter convert;
    std::string in, out;
  } cases[] = {
      {"date", NormalizeOldDate, "2003-04-05", "04/05"},
      {"date", NormalizeOldDate, "0000-04-05", "04/05"},
      {"date", NormalizeOldDate, "1899-04-05", "1899/04/05"},
      {"date", NormalizeOldDate, "04-05", "04/05"},
      {"date", NormalizeOldDate, "2003-", "2003/"},            // under 6 bytes: kept whole
      {"date", NormalizeOldDate, "2003年04月05日", "04月05日"},  // 5 characters, not 5 bytes
      {"date", NormalizeOldDate, "", ""},
      {"date", NormalizeOldDate, "2002-2-7", "02/07"},
      {"date", NormalizeOldDate, "2002/12/7", "12/07"},
      {"empty", ConvertToEmpty, "abc", ""},
      {"letter", ConvertNumberToLetterCode, "100", "-"},
      {"letter", ConvertNumberToLetterCode, "250", "T"},
      {"letter", ConvertNumberToLetterCode, "300", "D"},
      {"letter", ConvertNumberToLetterCode, "807", "F"},
      {"letter", ConvertNumberToLetterCode, "5", "A"},
      {"letter", ConvertNumberToLetterCode, "", "A"},
      {"water", ConvertWaterLevelKind, "1", "水位無し"},
      {"water", ConvertWaterLevelKind, "10", "清水位"},
      {"water", ConvertWaterLevelKind, "11", "清水位無し"},
      {"water", ConvertWaterLevelKind, "20", "泥水位"},
      {"water", ConvertWaterLevelKind, "21", "泥水位無し"},
      {"water", ConvertWaterLevelKind, "0", ""},
      {"water", ConvertWaterLevelKind, "30", ""},
      {"water", ConvertWaterLevelKind, "abc", ""},
      {"water", ConvertWaterLevelKind, "1e400", ""},
      {"B", ConvertToBCode, "5", "B4"},
      {"B", ConvertToBCode, "1", "B1"},
      {"B", ConvertToBCode, "9", "B9"},
      {"B", ConvertToBCode, "泥水", "B1"},
      {"B", ConvertToBCode, "ケーシング", "B2"},
      {"B", ConvertToBCode, "セメント", "B3"},
      {"B", ConvertToBCode, "なし", "B9"},
      {"B", ConvertToBCode, "", ""},
      {"W", ConvertToWCode, "3", "w3"},
      {"W", ConvertToWCode, "9", "w9"},
      {"W", ConvertToWCode, "7", ""},
      {"W", ConvertToWCode, "無水掘り", "w1"},
      {"W", ConvertToWCode, "清水", "w2"},
      {"W", ConvertToWCode, "泥水", "w3"},
      {"W", ConvertToWCode, "境界", "w4"},
      {"W", ConvertToWCode, "増粘", "w5"},
      {"W", ConvertToWCode, "その他", "w9"},
      {"W", ConvertToWCode, "", ""},
      {"rd", ConvertRdColumn, "30", "rd3"},
      {"rd", ConvertRdColumn, "35", ""},
      {"rd", ConvertRdColumn, "60", ""},
      {"rc", ConvertRcColumn, "50", "rc5"},
      {"rc", ConvertRcColumn, "0", ""},
      {"casing", ConvertCasingKind, "1", "保孔管なし"},
      {"casing", ConvertCasingKind, "4", "遮水区間"},
      {"casing", ConvertCasingKind, "9", "その他"},
      {"casing", ConvertCasingKind, "5", ""},
      {"eight", ConvertTwoToEight, "2", "8"},
      {"eight", ConvertTwoToEight, "8", ""},
      // Codes and dates are read whole by the rules, never by their first digits.
      {"date", NormalizeOldDate, "H15/04/05", "H15/04/05"},
      {"date", NormalizeOldDate, "20030405", "20030405"},
      {"letter", ConvertNumberToLetterCode, "250x", "A"},
      {"letter", ConvertNumberToLetterCode, "２５０", "T"},
      {"water", ConvertWaterLevelKind, "11x", ""},
      {"water", ConvertWaterLevelKind, "１０", "清水位"},
      {"casing", ConvertCasingKind, "3x", "3x"},
      {"casing", ConvertCasingKind, "３", "無孔区間"},
      {"eight", ConvertTwoToEight, "2x", ""},
  };
  // EXPECT_EQ keeps going after a mismatch, so one run reports every failing case instead of
  // stopping at the first.
  for (const auto& c : cases) EXPECT_EQ(c.convert(c.in), c.out) << c.name << " " << c.in;
}

// Part 1 is the four-digit year, 2 the month and 3 the day, the last two padded to two digits, so
// 2002-2-7 gives 02 for part 2. These give an empty text: part 4, a two-digit year, mixed
// separators, month 13, or a missing day.
TEST(OldValueConverters, DateParts) {
  struct Case {
    std::string text;
    int part;
    std::string out;
  } cases[] = {
      {"2003-04-05", 1, "2003"}, {"2003-04-05", 2, "04"}, {"2003-04-05", 3, "05"}, {"2003-04-05", 4, ""},
      // Month and day without their leading zeros; a text that is no date.
      {"2003-04-5", 1, "2003"}, {"2002-2-7", 1, "2002"}, {"2002-2-7", 2, "02"}, {"2002/2/17", 3, "17"},
      {"2002-2/7", 1, ""},      {"02-2-7", 1, ""},      {"2002-13-7", 2, ""}, {"2003-4", 1, ""},
      {"２００３-4-5", 1, "２０"}, {"２００３-4-5", 2, ""},  // a character cut at either end is left out
      {"x２００３-4-5", 2, "０"},
  };
  // The text and the part number are both streamed, so a failure names the exact case.
  for (const auto& c : cases) EXPECT_EQ(GetDatePart(c.text, c.part), c.out) << c.text << " " << c.part;
}

// The joins drop a trailing コアチューブ from the tube and a trailing クラウン from the bit. A "/" goes
// between them only when both remain, and either name stands alone when the other is empty.
TEST(OldValueConverters, CoreBitKind) {
  struct Case {
    std::string tube, bit, out;
  } cases[] = {
      {"シングルコアチューブ", "メタルクラウン", "シングル/メタル"},
      {"シングル", "", "シングル"},
      {"コアチューブ", "ダイヤモンドクラウン", "コアチューブ/ダイヤモンド"},  // "コア" at the start keeps the whole
      {"", "メタルクラウン", "メタル"},
      {"", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertCoreBitKind(c.tube, c.bit), c.out);
}
