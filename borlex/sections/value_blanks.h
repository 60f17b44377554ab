// Blanks at the ends of a value of the boring exchange file (BEDnnnn.XML and
// its work files): half-width blanks, full-width blanks and tabs before or
// after a value's text belong to the value. The open of a file, the pages,
// the save and the import of older files take them as they stand and write
// them as given, so that what a file holds or a user typed reads back the
// same, and a page confirmed without an edit changes nothing. Two things are
// not the value's: blanks before a line break that sets the end tag on a
// line of its own (the file's layout), and the blanks around a number in a
// field written as a number, which its format drops (" 1.5 " as "1.50").
// The management files keep another rule (StoredValueText trims).
#pragma once

#include <string>
#include <string_view>

#include "common/element_reader.h"

namespace borlex {

// The raw text of an element token's value, its blanks at both ends as the
// file holds them (but those before a line break at its end); empty for a
// token that is no element with a value.
std::string_view ExchangeRawValue(const XmlToken& t);

// ExchangeRawValue with its references decoded (DecodeXmlValue).
std::string ExchangeValue(const XmlToken& t);

}  // namespace borlex
