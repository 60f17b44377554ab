// The layout of a section's records in its work file, as data: the record
// element, then its lines in file order. A field line is one element holding
// a value ("<name>value</name>"); a fixed line is written as it stands (a
// nested start or end tag, a declaration, an element with a fixed value).
// The pages, the form pages and the import read and compose records with the
// one codec of record_codec.h from these formats.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// How a value goes into the file. An empty value is written empty in every
// format: a value nobody gave is never written as a number.
// A number is what the one number rule reads (ReadNumberText); every format
// writes what that rule cannot read as typed, never by its first digits.
enum class ValueFormat : unsigned char {
  AsTyped,          // the text itself (XML-escaped, as every value)
  Fixed2,           // "%.2f" of its number
  Fixed2IfNumeric,  // "%.2f" of its number (pages keep a text here as typed)
  Integer,          // "%d" of its number, a fraction cut toward zero
  Fixed1,           // "%.1f" (also "%3.1f": never narrower) of its number
  Fixed1IfNumeric,  // "%.1f" of its number (pages keep a text here as typed)
  Fixed3,           // "%.3f" (also "%5.3f": never narrower) of its number
  Fixed3IfNotNegative,  // "%.3f" of a number of at least 0, else as typed
  Code3IfNumeric,   // "%03d" of its number's whole part
};

struct RecordLine {
  enum class Kind : unsigned char { Fixed, Field };
  Kind kind = Kind::Fixed;
  const char* text = "";  // Fixed: the whole line; Field: the element name
  int column = 0;         // Field: the grid column (from 1) it fills; 0 none
  ValueFormat format = ValueFormat::AsTyped;
  bool repeats = false;   // Field: once per value (the last field only)
  bool joinNext = false;  // no line end after it: the next line follows on it

  bool IsField() const { return kind == Kind::Field; }
};

// A field line: element name, grid column, value format.
constexpr RecordLine Field(const char* name, int column = 0, ValueFormat format = ValueFormat::AsTyped) {
  return {RecordLine::Kind::Field, name, column, format, false, false};
}
// A field line that occurs once per value (time steps of the tracer logging),
// filling grid column column with all its values.
constexpr RecordLine RepeatedField(const char* name, int column = 0) {
  return {RecordLine::Kind::Field, name, column, ValueFormat::AsTyped, true, false};
}
// A field line followed, on the same line, by the next line.
constexpr RecordLine JoinedField(const char* name) {
  return {RecordLine::Kind::Field, name, 0, ValueFormat::AsTyped, false, true};
}
constexpr RecordLine Fixed(const char* line) { return {RecordLine::Kind::Fixed, line}; }

class RecordFormat {
 public:
  // element: the record element ("地質時代"), written as the record's first
  // and last line; empty for a fragment without one (the header fragment).
  RecordFormat(const char* element, std::initializer_list<RecordLine> lines);
  RecordFormat(const char* element, std::vector<RecordLine> lines);

  const char* Element() const { return element_; }
  std::string_view StartTag() const { return start_; }
  std::string_view EndTag() const { return end_; }
  // The lines between the start and end tag.
  const std::vector<RecordLine>& Lines() const { return lines_; }
  // Field lines, numbered from 1 in file order.
  int FieldCount() const { return static_cast<int>(fields_.size()); }
  const RecordLine& FieldAt(int number) const { return lines_[fields_[number - 1]]; }
  // The field number that fills grid column c, 0 when none does.
  int FieldOfColumn(int column) const;
  // The same format without its lines [from, to): a record written with
  // fewer nested blocks than the page holds.
  RecordFormat Omitting(std::size_t from, std::size_t to) const;
  // The same format writing every value as it is given (values formatted
  // beforehand by their writer).
  RecordFormat Verbatim() const;
  // The index of the n-th (from 1) fixed line that reads text, or Lines().size().
  std::size_t FindFixedLine(std::string_view text, int n = 1) const;
  // Whether the last field repeats once per value.
  bool LastFieldRepeats() const { return !fields_.empty() && lines_[fields_.back()].repeats; }

 private:
  const char* element_;
  std::string start_;
  std::string end_;
  std::vector<RecordLine> lines_;
  std::vector<std::size_t> fields_;  // index into lines_ of field n + 1
};

}  // namespace borlex
