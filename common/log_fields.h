// Comma-separated fields of a log-file line, taken once per line.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// The line without a final CR LF, or else without a final LF.
std::string WithoutLineEnd(std::string line);

// Whether line is a record marker of a "$$" log: "$$" at its start, where
// the formats put it ("$$" inside a value is data).
bool IsMarkerLine(std::string_view line);

// Whether line is the signature line of a log whose signature starts its
// header ("TPJ", "GTJ"): the signature at the start of the line, before the
// file has started. Once it has, a line that starts with it (a note
// "TPJ孔の近く") is data.
bool IsSignatureLine(std::string_view line, std::string_view signature, bool started);

// The records met in one file of a "$$" log and where each goes on: a record
// marker that comes again goes on after the record's rows (it never writes
// over them), in every format. Place is what a reader counts within a record
// (a row, or the line and layer counters of a sounding record).
template <class Place>
struct RecordPlaces {
  std::array<bool, 256> seen{};
  std::array<Place, 256> next{};
  // At the marker of record entered, left being the record read so far and
  // place its position: keeps that position, and sets place to where entered
  // goes on (fresh for a record not met before). Returns whether entered
  // came before. A reader starts each file afresh (a new RecordPlaces): a
  // signature line ("$$_...") inside a file is a marker like any other, so
  // the records after it still go on after their rows.
  bool Enter(char left, char entered, Place& place, const Place& fresh) {
    const auto e = static_cast<unsigned char>(entered);
    next[static_cast<unsigned char>(left)] = place;
    const bool again = seen[e];
    seen[e] = true;
    place = again ? next[e] : fresh;
    return again;
  }
};

// Fields 1..count of line (index 0 unused; a missing field is ""), cut by
// the one field rule (SplitCsvLine). A lone opening quote is named in the
// account of the open as a row of record (with the source line) when record
// is given.
std::vector<std::string> LogLineFields(const std::string& line, int count, std::string_view record = {});

// Every field of line as LogLineFields gives them, and at least fields
// 1..count (index 0 unused; a missing field is ""): a row whose last values
// are a list of any length.
std::vector<std::string> AllLogLineFields(const std::string& line, int count, std::string_view record = {});

// Whether line holds a field after its first count fields that is not blank
// (a comma inside a value shifts every field after it; trailing commas and
// blank fields past the record are no data).
bool HasFieldPast(const std::string& line, int count);

// A list of values from field from on, read as numbers people type them
// (full-width digits, point, sign and blanks): the values come in order (the
// Lugeon detail data in pairs), so the list ends at the first field that
// holds no number, or when max values are kept.
struct ValueList {
  std::string list;   // the values kept, in plain form, each followed by ","
  int repaired = 0;   // of them, those written in full-width forms or blanks
  int afterGap = 0;   // values not kept after an empty field that ended the list
  int notNumber = 0;  // the value no number that ended the list, and the values after it
  int pastMax = 0;    // values past the max kept
};
ValueList ReadValueList(const std::vector<std::string>& fields, int from, int max);

// ReadValueList's list alone: for a list already read (the values a log
// data file writes back).
std::string NumericFieldList(const std::vector<std::string>& fields, int from, int max);

// The value list of a row of record, its values called what in the account
// of the open: every value not kept is named there (one entry per row and
// reason, its count the values), and so are the repairs.
std::string TakeValueList(const std::vector<std::string>& fields, int from, int max, std::string_view record,
                          std::string_view what);

}  // namespace borlex
