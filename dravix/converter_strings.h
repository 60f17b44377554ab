// The converter's own text helpers: byte columns and characters of CP932
// texts, delimited fields and the digit of a value at a place.
#pragma once

#include <string>

namespace dravix {

// Longest text GetDelimitedField takes; a longer one is cut to it.
constexpr std::size_t kDelimitedTextLimit = 2000;
// Most bytes MidByColumns looks at, and its widest range.
constexpr int kMidColumnsLimit = 200;

int Sign(int value);

// FloorToStep(value, step) - FloorToStep(value, 10 step): the digit of value
// at the place of step, times step (1234 with step 100 gives 200).
int FloorStepDifference(double value, int step);

// Byte columns start..start + width - 1 (from 1) of the text's first 200
// bytes; a double-byte character the range cuts at either end becomes one
// blank. 1 with out empty when width is 0 or less or start lies beyond the
// text, else 0.
int MidByColumns(std::string& out, const std::string& text, int start, int width);

// Characters first..first + count - 1 (from 1), a double-byte character
// counting as one.
std::string SplitByColumns(const std::string& text, int first, int count);

// Field n (from 1) of text split at delimiter, empty fields counted: 1 with
// the field, 0 when there are fewer fields (out empty), -1 for an empty text.
// A text over 2000 bytes shows "too many text" and is cut at a character
// boundary.
int GetDelimitedField(std::string& out, const std::string& text, int n, const std::string& delimiter);

}  // namespace dravix
