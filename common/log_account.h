// What the log readers enter in the account of an open (common/open_account.h):
// rows past a table's limit, counted by record kind; rows the program has no
// place for; depth fields read as numbers people type (full-width digits,
// blanks), and a row whose depth is no number, lies outside any boring's
// reach or out of order, or that holds more values than its record (a comma
// inside a depth) named and not placed, so that nothing is drawn or imported
// at a depth the log does not give and no later row is lost with it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// The heading of the account under which a row with more values than its
// record holds is named.
inline constexpr const char* kAccountExtraFields =
    "記録の項目より多くの値が並んでいるため読み込めなかったデータがあります.";

// The heading under which a row with blank fields past its record's is
// named: a comma the field rule does not protect (a quote inside a value, a
// decimal comma) may have moved every later field one place; the row is read
// as its fields stand.
inline constexpr const char* kAccountBlankFieldsPast =
    "記録の項目より多くの区切り(カンマ)がある行があります. 値の位置がずれているかもしれません(並びのまま読み込みました).";

// The heading under which a standard penetration test's count that is no
// count (自沈, 貫入不能, "15(10)") is named: the test is kept with that count
// empty, the text as typed in its remark.
inline constexpr const char* kAccountCountInRemark =
    "打撃回数として読めない値を、その試験の備考に書かれたまま入れました.";

// The heading under which a computed value written over a text the row gave
// is named (a geology code over a text in the code field).
inline constexpr const char* kAccountComputedOverText =
    "計算した値で置き換えたため読み込めなかったデータがあります.";

// The heading under which a row with a lone opening quote (one that never
// closes) is named: the quote is read as a character and the row's fields
// are cut at its commas.
inline constexpr const char* kAccountLoneQuote =
    "閉じていない引用符(\")を文字として読み, カンマで値を分けて読み込んだ行があります.";

// The heading under which a row kept at its depth without a value it lacks
// is named (a layer without a name, a core row of its depth alone, a test
// without its total): the record keeps its place, that value empty.
inline constexpr const char* kAccountKeptWithoutValue =
    "値のない項目があります. その深度の記録は値のないまま読み込みました.";

// The heading under which layers out of depth order are named where the
// format lets them come in any order: every layer is kept, in depth order.
inline constexpr const char* kAccountLayersReordered =
    "深度の順序が前の行と違う層があります. すべての層を深度の順に並べて読み込みました.";

// The deepest depth a log may give, in metres.
inline constexpr double kDeepestLogDepth = 10000.0;

// The name of a log record kind by its letter ("地層" for A); "記録 x" for a
// letter without one.
std::string LogRecordName(char letter);

// The name of field (1 on) of a log record kind ("上端深度" of E); "第n項目"
// for a field without one.
std::string LogFieldName(char letter, int field);
// A value as the account names it: record, field and the value in 「」
// ("試料採取 試料番号「S-1」"), its line breaks as blanks.
std::string LogValueItem(char letter, int field, const std::string& value);

// The line of the source being read: the feeders of the readers set it, the
// readers name it.
int& LogSourceLine();

// Whether a line holds nothing but blanks (full-width ones too) and commas:
// no row, and nothing lost when it is passed over.
bool IsBlankLogRow(const std::string& line);

// One row of record past its table's limit of limit rows.
void NameRowPastLimit(std::string_view record, int limit);

// One row of record for which the program has no place (a record it does not
// read, a drawing's record in a program that draws nothing).
void NameRowWithoutPlace(std::string_view record);

// What a line before a log's signature (its header line) is named as: no
// record holds it.
inline constexpr const char* kLineBeforeSignature = "見出し行の前の行";

// The lines of a log before its signature line, lines 1..n of the file: each
// that holds anything is named with its line.
void NameLinesBeforeSignature(const std::vector<std::string>& lines);

// One row of record holding a lone opening quote (kAccountLoneQuote).
void NameLoneQuote(std::string_view record);

// Whether record's row line holds nothing past its fields fields: a row that
// does (a comma inside a depth, "1,0.25") has every field after the comma
// shifted, and is named and not placed. Blank fields past the record
// (trailing commas) are no data.
bool TakeFieldCount(const std::string& line, int fields, std::string_view record);

// Where the rows are read for Borlex's sections: a row TakeFieldCount placed
// whose fields by the field rule are more than its record's, all those past
// it blank, is named (kAccountBlankFieldsPast): a comma the field rule did
// not protect may have moved every value after it. The editor's own files
// write some records with more fields than the drawing reads, so Dravix
// names none.
void NameBlankFieldsPast(const std::string& line, int fields, std::string_view record);

// How a depth field is checked.
enum class DepthRule {
  Required,  // a row without this depth cannot be placed
  Optional,  // may be empty
  Level      // may be empty or negative (a level above the ground)
};

// Reads the depth field of record's row in place: a repaired number is
// stored in its plain form and the repair named; false (the row is not to be
// placed, and it is named) when the field is no number, or a depth below 0 or
// beyond kDeepestLogDepth.
bool TakeDepthField(std::string& field, std::string_view record, std::string_view what, DepthRule rule);

// Whether depth follows previous in a table whose rows go down the hole:
// deeper than it (strict), or not shallower (true where either is no number).
bool DepthInOrder(const std::string& depth, const std::string& previous, bool strict);

// DepthInOrder, a row out of order named (not to be placed).
bool TakeDepthOrder(const std::string& depth, const std::string& previous, std::string_view record,
                    std::string_view what, bool strict);

}  // namespace borlex
