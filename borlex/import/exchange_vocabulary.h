// The element names an exchange file of any version may hold, and the value
// format the current version writes each current element with: what lets a
// reader tell an element nobody defined (named after the open) from one it
// reads or skips on purpose, and a numeric field from a text.
#pragma once

#include <functional>
#include <string_view>

#include "borlex/sections/record_format.h"
#include "common/element_reader.h"

namespace borlex {

// Calls add(name, format) for the record element, every field and every
// group tag of a format (fixed lines give AsTyped).
void ForEachElementOf(const RecordFormat& f, const std::function<void(std::string_view, ValueFormat)>& add);

// Whether an element of an exchange file is one the current version or an
// older one defines: the current records, the older readers' tables, the
// renamed and dropped elements of every version, the title and root blocks.
bool IsKnownExchangeElement(std::string_view name);

// The format the current version writes a current element's value with;
// AsTyped for an element it does not write.
ValueFormat CurrentValueFormat(std::string_view name);

// Whether a format turns what is no number into a number ("0.00", "0").
bool WritesOnlyNumbers(ValueFormat format);

// Whether an element of an exchange file (by its current name; an element
// the current version has no place for by its own) holds a number by its
// meaning: one the current version writes as a number, a depth, a
// measurement, a count, a code of a list or a classification. A value in
// full-width forms is read as its number only there; a text field (a name, a
// note, a symbol, a sample's or a registration number) keeps what was typed.
bool IsNumericExchangeField(std::string_view name);
// The kind of an element's value for OutsideValueText: Number for a numeric
// field, Date for a date ("..._年月日", its parts numbers), else Text.
ValueKind ExchangeFieldKind(std::string_view name);

}  // namespace borlex
