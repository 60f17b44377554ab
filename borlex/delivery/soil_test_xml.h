// The soil-test result list STxnnnn.XML: its line templates (the location
// block shared with the data-sheet exchange file), the per-sample record of
// 97 test values, the writer and the reader.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/open_account.h"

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
constexpr int kSoilTestSiteNameId = 1004;  // 地点名

// The whole file: CP932 bytes, CR LF, values XML-escaped; one block of every
// row, empty values as empty elements.
std::string ComposeSoilTestList(const SoilTestHeader& header, const std::vector<SoilTestRow>& rows);

// What a list read held that the list we write has no place for.
// A later site of an older list whose 位置情報 differs from the first's: the
// list we write holds one location, so neither that location nor the
// samples under it are taken (a sample is never put under another site).
struct SoilTestOtherSite {
  std::string name;                  // its 地点名
  std::vector<std::string> samples;  // the 試料番号 of its samples, in order
  // Each value it held: element path and line.
  std::vector<std::pair<std::string, int>> values;
};
struct SoilTestLeftOut {
  std::vector<SoilTestOtherSite> otherSites;
  int localPoints = 0;  // values of local coordinates after the fourth
  int values = 0;       // test values with no place (a block of a group that comes once)
  // Values outside the samples with no place: a repeated 基礎情報, 標題情報
  // or 位置情報 value that differs from the first, an unknown element of them,
  // a value after コメント.
  int otherValues = 0;
  bool Any() const { return !otherSites.empty() || localPoints + values + otherValues > 0; }
};

struct SoilTestRead {
  SoilTestHeader header;  // only the values found
  std::vector<SoilTestRow> rows;
  SoilTestLeftOut left;
  // The values without a place, the comments and processing instructions
  // dropped from values and the numbers repaired or kept as no number, each
  // with its element and line (AccountSoilTestLeftOut adds the other sites).
  OpenAccount account;
};

// The blocks of a group among the sample lines: [begin, end) from its start
// line to its end line.
struct GroupBlock {
  std::size_t begin, end;
};
const std::map<std::string, std::vector<GroupBlock>, std::less<>>& SoilTestGroupBlocks();
// The groups a list may hold any number of (圧密, 一軸圧縮, せん断 ...): the
// blocks beyond the record's follow its 97 values, each as the group's name
// and its values, and are written after the group's last block.
const std::vector<std::string>& RepeatableSoilTestGroups();
// The value elements of one block of group, in order.
std::vector<std::string> SoilTestGroupValueNames(std::string_view group);

// How a list reads the value of an element (the data sheet's location
// block too, which has the same elements): a number (the position, 標高,
// the depths and the test results) with full-width digits, point, sign and
// blanks read as its value, and what is no number kept as it stands and
// named; a serial (試料連番) the same, but what is no number kept without a
// word (a key); any other (names, codes, methods, remarks, 試料番号) a text
// kept as typed; a code (測地系, 経緯度取得方法_コード, 経緯度読取精度,
// 公開フラグ_コード) read by CodeValueText; a date (整理年月日) read by
// DateFieldValue.
enum class SoilTestValue { Text, Number, Serial, Code, Date };
SoilTestValue SoilTestValueKind(std::string_view name);
// An element's raw value (empty for an empty element) as SoilTestValueKind
// of name tells, what was repaired or is no number named in account under
// item at line.
std::string SoilTestValueRead(std::string_view name, std::string_view raw, std::string_view item, int line,
                              OpenAccount& account);

// Reads a list of any version (2.10 to the current) and layout: the header
// values by forward search within their block, the first 位置情報 (a later
// site's that differs is left out with its samples and named in
// left.otherSites; a later one equal to the first is the same site and its
// samples are rows), the sample values by name wherever they stand, each
// test value by name within its group element: the n-th value of a name in
// one element goes to the n-th block from the element's own; a group element
// after the last block of a repeatable group is held after the 97 values.
// Numbers as SoilTestValueKind tells. Up to コメント (the ones after it held
// with it: JoinRepeated).
SoilTestRead ReadSoilTestList(std::string_view text);

// What a list read held without a place, a line each ("what n件").
std::vector<std::string> SoilTestLeftOutLines(const SoilTestLeftOut& left);
// The other sites a list read held, each entered into the open's account
// with its position and samples, then each of its values with its element
// and line (the values without a place are entered by the reading).
void AccountSoilTestLeftOut(const SoilTestLeftOut& left, OpenAccount& account);

// What the open of bytes (a file of this kind about to be written) would
// name, drop or change: the save names it before writing (save_judge.h).
OpenAccount SoilTestListSaveFindings(const std::string& bytes);

}  // namespace borlex
