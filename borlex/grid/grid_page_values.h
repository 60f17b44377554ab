// The values of a grid page's cells: keys by their kind, and notes, whose
// line breaks are CR LF in a multi-line edit and "\n" in cells and files.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "borlex/grid/grid_page_config.h"

namespace borlex {

// A key cell the page keeps as a row: a depth or integer that the number
// rule reads, or a text that starts like one ("12x", kept as typed); a text
// that is not empty; a page without a key takes anything.
bool KeyIsValid(const GridKey& key, const std::string& text);
// Whether the number rule reads a depth or integer key (full-width digits
// too); always for the other kinds. 追加 and 上書き take only such a key.
bool KeyIsNumber(const GridKey& key, const std::string& text);
// Whether a key the rule reads lies outside the key's range (message 4012).
bool KeyOutOfRange(const GridKey& key, const std::string& text);
// Whether the whole part of a second key column the rule reads lies outside
// its range.
bool SecondKeyOutOfRange(const GridKey& key, const std::string& text);
// The key as the grid and the file hold it: a depth "%.2f", an integer in
// the key's format, anything else, and a key the rule does not read, as typed.
std::string NormalizeKey(const GridKey& key, const std::string& text);
// Keys the rule reads compare by value; a key it does not read equals only
// the same text and sorts after every number (equal among such keys, so that
// a stable sort keeps their grid order).
bool SameKey(const GridKey& key, const std::string& a, const std::string& b);
bool KeyLess(const GridKey& key, const std::string& a, const std::string& b);
// Group cells compare as numbers when the rule reads both; numbers come first.
bool GroupLess(const std::string& a, const std::string& b);

// A cell holds a note in its stored form (common/line_breaks.h).
// The text of a note edit as a cell holds it, cut to limit bytes (0: no limit).
std::string NoteFromEdit(const std::string& text, std::size_t limit);
// A note value read from a work file (in the stored form, perhaps over
// several lines) as a cell holds it, cut to limit bytes (0: no limit).
std::string NoteFromFile(const std::string& value, std::size_t limit);
// A cell's note as a multi-line edit shows it.
std::string NoteToEdit(const std::string& cell);
// The first whole characters of a note that fit in limit bytes; a "\n" or a
// doubled backslash is never cut in half.
std::string CutNote(const std::string& note, std::size_t limit);

// A list cell from the values of a repeating field: each non-empty value
// (each value, where the list keeps places) followed by the column's
// separator, at most its limit of them.
std::string ListCellFromValues(const GridColumn& column, const std::vector<std::string>& values);
// The non-empty values of a list cell (every value, where the list keeps
// places; a separator at the end adds none), at most the column's limit.
std::vector<std::string> ListValuesOfCell(const GridColumn& column, const std::string& cell);

}  // namespace borlex
