// Converters of element values of older boring exchange files to the values
// the current version expects. All are pure functions of texts.
#pragma once

#include <string>

#include "common/hole_codes.h"  // ConvertToBCode, ConvertToWCode

namespace borlex {

// "2003-04-05" gives "04/05": a date the date rule reads as written, with a
// year from 1900 on, loses its first 5 characters, one starting "0000-"
// loses those; then "-" becomes "/".
std::string NormalizeOldDate(const std::string& text);
// A date as the older files write it: a year of four digits, a month and a
// day of one or two ("2002-02-07", "2002-2-7", "2002/2/7"); false for any
// other text (its parts untouched).
bool ReadOldDate(const std::string& text, int& year, int& month, int& day);
// Of a date ReadOldDate reads: part 1 the year ("%04d"), 2 the month and 3
// the day ("%02d"). Of another text of 10 bytes or more: part 1 bytes 0..3,
// 2 bytes 5..6, 3 bytes 8..9; "" otherwise. Only whole characters are taken.
std::string GetDatePart(const std::string& text, int part);
std::string ConvertToEmpty(const std::string& text);
// Sampling method number: 100 "-", 250 "T", 300 "D", 807 "F", other "A".
std::string ConvertNumberToLetterCode(const std::string& text);
// Water level kind: tens digit 1 "清水位", 2 "泥水位"; a units digit 1 adds
// "無し" ("水位無し" alone).
std::string ConvertWaterLevelKind(const std::string& text);
// 10, 20, .. 50 give "rd1".."rd5" (relative density) or "rc1".."rc5" (consistency).
std::string ConvertRdColumn(const std::string& text);
std::string ConvertRcColumn(const std::string& text);
// Core tube and bit: the tube before "コア" and the bit before "クラウン", joined by "/".
std::string ConvertCoreBitKind(const std::string& tube, const std::string& bit);
// Casing kind number 1..4, 9 to its name; a text that is no number stays as
// given.
std::string ConvertCasingKind(const std::string& text);
// 2 gives "8", anything else "".
std::string ConvertTwoToEight(const std::string& text);

}  // namespace borlex
