// Text helpers shared by Borlex and Dravix: numeric tests, blow counts and
// N values, era years, exponent-form checks, text before/after/between
// delimiters, blanks at a text's ends, element values of XML lines and
// comma-separated fields.
// Texts are CP932; positions and lengths are byte counts, and every delimiter
// search is character-aware (a trail byte is never taken for a delimiter).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// Whether a leading "!" counts as the start of a number: Dravix's table walks
// accept it, the shared fix-ups and Borlex do not.
enum class BangMark { Refused, Accepted };

// -1 when the text is empty after its leading white space, 1 when its first
// byte is one of "1234567890.+-" (or "!" when accepted), 0 otherwise. Only
// that byte is looked at.
int IsNumericText(const std::string& text, BangMark bang = BangMark::Refused);

// step * floor(value / step + 0.0000001); 0 when step is 0.
int FloorToStep(double value, int step);
// The digit of value at place (1, 10, 100, 1000 or 10000) times place; 0 for
// any other place and for a value not in (0, 99999.9].
int GetDecimalDigit(double value, int place);

// Western year of a log title's survey year, as ReadTitleYearText reads it
// (an era year of one or two digits, never after this year; an era or
// four-digit year by the date rule); -99 when it reads no year.
int EraYearToAD(const std::string& text);
// The same for a year already read as a number.
int EraYearToAD(int year);

// Checks a value typed as x.xxE-x and shows the message for a wrong one:
// -1 empty; 2 no "E" or fewer than three bytes before it (message 4017);
// 1 mantissa outside [0.999999, 10) (message 4016); 0 good.
int CheckExponentFormat(const std::string& text);

// The text before the first delim. Returns its position, -1 when absent; out
// is "" when the delimiter is absent or at position 0.
int StrBefore(std::string& out, const std::string& text, const std::string& delim);
// Returns position + 1 (0 when absent); out is the text before the delimiter,
// or the whole text when it is absent or at position 0.
int StrBeforeOrAll(std::string& out, const std::string& text, const std::string& delim);
// Returns position + 1 (0 when absent); out is the text after the delimiter,
// "" when it is absent.
int StrAfter(std::string& out, const std::string& text, const std::string& delim);
// The text without the half-width blanks and tabs at its ends ("" when it
// holds nothing else); a full-width blank stays.
std::string TrimBlanks(std::string_view text);

// Every occurrence of find, left to right, replaced; replacements are not
// scanned again. An empty find leaves the text as it is.
std::string StrReplaceAll(const std::string& text, const std::string& find, const std::string& replacement);

// The text after the first open up to the first close after it, trailing
// white space removed; "" when either is missing or close follows directly.
// ("<", ">") gives the tag name of an XML line, (">", "<") its value.
std::string GetElementText(std::string_view line, std::string_view open, std::string_view close);

// Multibyte upper case: a-z and full-width ａ-ｚ become A-Z and Ａ-Ｚ.
std::string ToUpperCp932(const std::string& text);
// The text from its first full-width digit, unit or circled number, else from
// its first full-width letter (either case); prefixed with "…" when that is
// not the first character. "" when there is none or the text is under 2 bytes.
std::string GetFullWidthAlnumTail(const std::string& text);

// Comma-separated fields, the one rule of every comma-separated line of both
// programs (CSV as RFC 4180 has it): a field that starts with a double quote
// and whose closing quote ends it (a comma, the end of the text or a line
// feed right after) is quoted: it may hold commas, and "" inside it stands
// for one quote. Every other quote is a character of its field: one after
// which text follows its closing quote ("砂"混じり keeps its quotes), one
// inside a value, and an opening quote that never closes, whose field ends
// at the next comma (never at a later field's quote); loneQuote (when given)
// is set for the last, so that the reader can name the line. A line feed
// ends the text. Lines of any length are read whole; nothing typed is
// dropped.

// The first field of text into out. Returns the position after the comma
// that ends it, 0 when it ends at the end of the text or at a line feed.
int SplitCsvField(std::string& out, const std::string& text, bool* loneQuote = nullptr);
// Fields 1..count of line (every field when count is negative; fewer when
// the line holds fewer), from index 0. An empty text after the last comma is
// no field; an empty line is one empty field. With padIsLayout (a log's
// rows) the blanks and tabs beside a field's commas are layout: the field is
// read without them, a quoted one too (` "砂,礫" ,` gives 砂,礫).
std::vector<std::string> SplitCsvLine(std::string_view line, int count = -1, bool* loneQuote = nullptr,
                                      bool padIsLayout = false);
// The records of a text in which a mark outside a quoted value starts a
// record ("$a,b,$c," gives a, b and c): each record's fields cut by the one
// rule, a comma ending a field and the mark ending the record's last one;
// what stands before the first mark belongs to no record, and a record of
// no text has no field. A line feed ends the text.
std::vector<std::vector<std::string>> SplitCsvRecords(std::string_view text, char mark);
// Field n (from 1) of a comma-separated line into out: 1 found, 0 not there
// (out ""), -1 for an empty line. An empty text after the last comma is no
// field.
int GetCsvField(std::string& out, const std::string& line, int n);

}  // namespace borlex
