// The one reader and composer of work-file records. A record is written as
// its format says: the start tag, one line per field line or fixed line, the
// end tag, each line ended by CR LF; values are formatted by their field's
// ValueFormat and XML-escaped. Reading walks the elements of any layout and
// matches them against the format's fields in order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "borlex/sections/record_format.h"

namespace borlex {

// The values of one record: element n - 1 is field n. A repeating last field
// holds its values from its own place to the end.
using RecordValues = std::vector<std::string>;

// The text a value is written as, before escaping; an empty value stays empty.
std::string FormatValue(ValueFormat format, const std::string& text);

// How a record's numbers are written: in their fields' formats, or (values
// read from an outside file) in them only where the number stays the same:
// a plain number the format would change ("30.125" as "%.2f", "85.5" as an
// integer) keeps every digit it was read with.
enum class RecordDigits : unsigned char { Formatted, KeptAsRead };
std::string FormatValue(ValueFormat format, const std::string& text, RecordDigits digits);

// Whether values fit the format: exactly one per field, or, when the last
// field repeats, one per other field and any number for it.
bool ValuesFit(const RecordFormat& format, std::size_t valueCount);

// Appends one record to out. Values that do not fit the format are a
// programming error: asserted, and in a release build a missing value is
// written empty and an extra one dropped.
void AppendRecord(std::string& out, const RecordFormat& format, const RecordValues& values,
                  RecordDigits digits = RecordDigits::Formatted);
std::string ComposeRecord(const RecordFormat& format, const RecordValues& values);

// Appends one block record whose fields are followed by item records nested
// in it (the blow groups of one test depth), then the block's end tag.
void AppendNestedRecord(std::string& out, const RecordFormat& block, const RecordValues& blockValues,
                        const RecordFormat& item, const std::vector<RecordValues>& items);

// Every record of a work file's text, in file order. A record ends after its
// last field, or at an element that is none of its fields after the one
// matched last (its end tag, the next start tag, stray text). The start and
// end tags of the format's nested blocks (its fixed lines) belong to the
// record and are passed over; fields of the same name in several blocks are
// taken in the order they stand. Records in which no field was found are left
// out. Values are unescaped.
std::vector<RecordValues> ParseRecords(const RecordFormat& format, std::string_view text);

// Every item record of a text of nested records, in file order, each with
// the values of the block that holds it: the block's fields, then the item's.
// A block's values hold for its items and are emptied when the next block
// starts. An item ends at its last field, at its end tag, at the next item or
// block, at a field it has had already and at a block field; an item without
// a field is left out. Other elements are passed over. Values are unescaped.
std::vector<RecordValues> ParseNestedRecords(const RecordFormat& block, const RecordFormat& item,
                                             std::string_view text);
bool ReadNestedRecords(const std::string& path, const RecordFormat& block, const RecordFormat& item,
                       std::vector<RecordValues>& records);

// The one record of a form's work file: each element is matched against the
// fields after the one matched last, other elements are passed over. Fields
// not found are empty.
RecordValues ParseSingleRecord(const RecordFormat& format, std::string_view text);

// Reads a work file; false (and no records, or empty values) when it cannot be
// read.
bool ReadRecords(const std::string& path, const RecordFormat& format, std::vector<RecordValues>& records);
bool ReadSingleRecord(const std::string& path, const RecordFormat& format, RecordValues& values);

}  // namespace borlex
