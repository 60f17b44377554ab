// The soil-test result list STxnnnn.XML: its line templates (the location
// block shared with the data-sheet exchange file), the per-sample record of
// 97 test values, the writer and the reader.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// One template line and the control whose text fills its "%s" (0: none).
struct SoilTestLine {
  const char* text;
  int control;
};

// The 位置情報 block: 42 lines, "<位置情報>" to "</位置情報>". The list file
// writes lines 0 to kLocationLinesOfList - 1 and the last one; the
// data-sheet file writes them all.
constexpr int kLocationBlockLines = 42;
constexpr int kLocationLinesOfList = 36;
const std::vector<SoilTestLine>& SoilTestLocationBlock();

// The 163 lines of one sample, "<試料情報>" to the fourth "</その他>".
const std::vector<std::string>& SoilTestSampleLines();
// The record field (1..97) of sample line index; 0 for a line without a
// value or one of the six sample values. Derived from the lines: the n-th
// line holding a value has serial n, and its field is n - 6.
int SoilTestFieldOfLine(std::size_t index);

constexpr int kSoilTestFieldCount = 97;
constexpr int kSampleValueCount = 6;  // 試料番号 ... 試料の状態

// The record of one sample: its test values, each followed by a comma. A
// value holding a comma or a double quote is quoted ("a,b" as "\"a,b\""),
// so that every later value keeps its place.
std::string JoinSoilTestRecord(const std::vector<std::string>& fields);
// The values of a record, as many as it holds.
std::vector<std::string> SplitSoilTestRecord(std::string_view record);
// Value n (from 1) of a record; "" when the record ends before it.
std::string SoilTestRecordField(std::string_view record, int n);

struct SoilTestRow {
  std::array<std::string, kSampleValueCount> sample;  // grid columns 1-6
  std::string record;
};

// The header: control id -> text, for every control a template names
// (1047 the comment).
using SoilTestHeader = std::map<int, std::string>;
constexpr int kSoilTestCommentId = 1047;

// The whole file: CP932 bytes, CR LF, values XML-escaped; one block of every
// row, empty values as empty elements.
std::string ComposeSoilTestList(const SoilTestHeader& header, const std::vector<SoilTestRow>& rows);

struct SoilTestRead {
  SoilTestHeader header;  // only the values found
  std::vector<SoilTestRow> rows;
};

// Reads a list of any layout: the header values by forward search within
// their block, the first 位置情報 only, each sample's values by name, its
// test values by forward search (skipped ones stay empty), up to コメント.
SoilTestRead ReadSoilTestList(std::string_view text);

}  // namespace borlex
