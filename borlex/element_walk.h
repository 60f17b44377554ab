// Form pages of one record (the header fragment, the title block) keep their
// work file as a fixed list of element lines: lines with "%s" are fields,
// numbered from 1 in table order, the others are written unchanged. The table
// starts with an empty entry and ends at the next empty one.
#pragma once

#include <string>
#include <vector>

namespace borlex {

// Reads the field values from the lines of a text (CR LF or LF line ends).
void ParseElementFields(const std::string& text, const char* const* tags, std::vector<std::string>& values);

// Number of field lines of the table.
int CountElementFields(const char* const* tags);

// Reads the field values (index = field number, 0 unused) from a work file.
// Elements are taken one after another, also several on one line, and matched
// against the field lines forward only. False when the file cannot be opened;
// the values are then all empty.
bool ReadElementFields(const std::string& path, const char* const* tags, std::vector<std::string>& values);

// The file's bytes: every table line with its value (XML-escaped), CR LF each;
// the fields listed in sameLine share one line with the field after them.
std::string ComposeElementFields(const char* const* tags, const std::vector<std::string>& values,
                                 const std::vector<int>& sameLine = {});

// Writes the work file; false when it cannot be written.
bool WriteElementFields(const std::string& path, const char* const* tags, const std::vector<std::string>& values);

}  // namespace borlex
