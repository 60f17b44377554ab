// Numbers as people type them into files: full-width digits, point, sign and
// blanks (what a Japanese input method gives by default) read as their value.
// Every reader of a numeric field goes through here, so an XML file and a log
// read "１２．４０" alike, and a field holding what is no number is told apart
// from an empty one instead of becoming 0.00 or ending a table.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

// The text with full-width digits (０-９), point (．), minus (－ −) and plus
// (＋) turned into their ASCII forms and blanks (ASCII white space
// and the full-width space) removed from both ends. Nothing else changes; a
// double-byte character is never cut. changed, when given, tells whether the
// result differs from the text by more than outer ASCII white space, so that
// a reader can name the repair.
std::string NormalizeNumberText(std::string_view text, bool* changed = nullptr);

// The one walk over a field's characters that the number, count and date
// rules share: each double-byte character `ascii` gives an ASCII form for
// (0: none) turned into it, every other byte kept, never a character cut;
// with trim, blanks (ASCII white space, the full-width space once turned)
// removed from both ends. changed tells whether a character was turned.
using FullWidthForm = char (*)(unsigned char lead, unsigned char trail);
// The ASCII form of a full-width digit or Latin letter (０..９, Ａ..Ｚ, ａ..ｚ),
// 0 for any other character: the part the date and title forms share.
char FullWidthAlnumAscii(unsigned char lead, unsigned char trail);
std::string TurnFullWidth(std::string_view text, FullWidthForm ascii, bool trim, bool& changed);

enum class NumberRead {
  Empty,     // nothing but blanks
  Plain,     // a plain decimal number as it stands (outer ASCII blanks aside)
  Repaired,  // a plain number once full-width forms or full-width blanks went
  NotNumber  // anything else: letters, NaN, inf, two points, a number out of range
};

// Reads a plain decimal number: an optional sign, digits with at most one
// point (".5", "5." and "-0.25" are numbers), optionally an exponent
// ("1.2E-3"); the whole field, nothing after it. The value must be finite.
// value is set only for Plain and Repaired.
NumberRead ReadNumberText(std::string_view text, double* value = nullptr);

// A standard penetration test's count as the logs write it: the blows, and
// after "/" the penetration in centimetres ("50/7", "15/30"), or the blows
// alone (the whole interval). The blows are a whole number, the penetration
// a decimal one; full-width digits, point, slash and blanks read as their
// ASCII forms (Repaired). plain, when given, receives the count in its plain
// form ("５０／７" gives "50/7") for Plain and Repaired.
NumberRead ReadBlowCountText(std::string_view text, std::string* plain = nullptr);

// A number with its unit "%" (or "％") after it, as a core recovery or an RQD
// is written ("95%", "９５％", "30 %"): the number without its unit, read as
// ReadNumberText reads it (Plain for "95%", Repaired where full-width forms
// went). plain, when given, receives the number in its plain form for Plain
// and Repaired. A text without the unit is read as ReadNumberText reads it.
NumberRead ReadPercentText(std::string_view text, std::string* plain = nullptr);

// Whether the result holds a value.
inline bool HasNumber(NumberRead r) { return r == NumberRead::Plain || r == NumberRead::Repaired; }

// Whether a cell counts as held where a walk takes it: a number by the rule
// ("９１０" too), or a text that starts like one ("2x"), kept as typed.
bool HoldsNumberOrNumberLike(const std::string& text);

// A table cell that holds a whole number (flag bits, a pattern code's major
// part) read by the number rule: the value's whole part, 0 for an empty cell,
// a text that is no number, or a value outside the int range.
int ReadCellInteger(std::string_view text);

// A table cell that holds a decimal number (a depth, a level, a width) read
// by the number rule: its value, 0 for an empty cell or a text that is no
// number. For cells whose reader has already refused what is no number, or
// where 0 is the value's meaning when none is given.
double ReadCellNumber(std::string_view text);
// Whether two fields hold the same number, as this rule reads them, within
// tolerance (the two depths of one record given twice); a text the rule does
// not read, an empty one included, is the same only as itself, outer blanks
// aside (never two texts' first digits).
bool SameNumberText(std::string_view a, std::string_view b, double tolerance);
// Cells holding a whole number (a test number, a code) compared by the
// number rule, by their whole parts: equal or ordered by value; a text the
// rule does not read equals only the same text and sorts after every number
// (equal among such texts, so that a stable sort keeps their order).
bool SameWholeNumberCell(std::string_view a, std::string_view b);
bool WholeNumberCellLess(std::string_view a, std::string_view b);

// A plain decimal number (sign, digits, at most one point, no exponent;
// outer ASCII blanks aside) times 10 to the power places (-9..9), by moving
// its point: every digit it gave is kept ("30.2999" and 1 give "302.999",
// "105" and -1 give "10.5"); leading zeros before the point and trailing
// zeros after it go ("150" and -1 give "15"). "" for any other text.
std::string ShiftDecimalPoint(std::string_view text, int places);

// value in format ("%.2f") when that keeps its value; a plain decimal
// number whose format would drop digits ("30.125" in "%.2f") as it stands,
// outer blanks aside; a text the number rule reads as no number ("2,50",
// "-", 401 digits) as typed, outer blanks aside. The format takes one double.
std::string FormatKeepingDigits(const char* format, std::string_view text);

}  // namespace borlex
