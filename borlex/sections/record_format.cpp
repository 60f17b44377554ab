/*
 * Builds a format's derived state once, in the constructor: its start and end tags and an index of
 * the lines that are fields, which FieldAt uses to map field numbers to lines. Omitting and
 * Verbatim copy the lines and go through the same constructor, so their tags and field index are
 * rebuilt to match.
 */
#include "borlex/sections/record_format.h"

#include <utility>

namespace borlex {

RecordFormat::RecordFormat(const char* element, std::initializer_list<RecordLine> lines)
    : RecordFormat(element, std::vector<RecordLine>(lines)) {}

RecordFormat::RecordFormat(const char* element, std::vector<RecordLine> lines)
    : element_(element), lines_(std::move(lines)) {
  // An empty element leaves both tags empty, so a fragment is written without them.
  if (element_[0] != '\0') {
    start_ = std::string("<") + element_ + ">";
    end_ = std::string("</") + element_ + ">";
  }
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].IsField()) fields_.push_back(i);
}

int RecordFormat::FieldOfColumn(int column) const {
  // Column 0 means a field fills no grid column, so 0 must never match.
  if (column <= 0) return 0;
  for (int n = 1; n <= FieldCount(); ++n)
    if (FieldAt(n).column == column) return n;
  return 0;
}

RecordFormat RecordFormat::Omitting(std::size_t from, std::size_t to) const {
  std::vector<RecordLine> kept;
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (i < from || i >= to) kept.push_back(lines_[i]);
  return RecordFormat(element_, std::move(kept));
}

RecordFormat RecordFormat::Verbatim() const {
  std::vector<RecordLine> lines = lines_;
  for (RecordLine& line : lines) line.format = ValueFormat::AsTyped;
  return RecordFormat(element_, std::move(lines));
}

std::size_t RecordFormat::FindFixedLine(std::string_view text, int n) const {
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (!lines_[i].IsField() && text == lines_[i].text && --n == 0) return i;
  return lines_.size();
}

}  // namespace borlex
