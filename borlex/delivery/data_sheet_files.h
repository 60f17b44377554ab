// The data-sheet exchange file TSnnnmmm.XML and the files of the data-sheet
// folder it is made from: the test-kind list (GrndCode.ndx), the head file
// "<DTD>.ndx" with its marker line, the site file GrndSiti.tmp handed to a
// data-sheet program, and the body file "<DTD>.tmp" it leaves behind.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/open_account.h"

namespace borlex {

// One row of the test list.
struct TestKind {
  std::string code;  // field 1
  std::string name;  // field 2
  std::string jis;   // field 3 after its first "JIS "
  std::string jgs;   // field 4 after its first "JGS "
  std::string dtd;   // the first five bytes of field 5
  bool marked = false;  // a data-sheet program serves it: " o" after the code
};

constexpr int kTestKindLimit = 250;
// The code after which no row is marked.
constexpr const char* kLastMarkedTestCode = "B1931";

// The rows of the test-kind list, at most kTestKindLimit, empty lines
// skipped. hasProgram(code) tells whether "<code>.exe" is in the data-sheet
// folder; a row without a program is still marked when its DTD is the code
// of the last row that had one (such a row does not become that reference).
// No row after the one coded kLastMarkedTestCode is marked.
std::vector<TestKind> ReadTestKinds(std::string_view bytes, const std::function<bool(const std::string&)>& hasProgram);

// True when one of the first 20 lines of a head file holds "BORLEX2026" or
// "BORLEX2017".
bool HeadFileHasMarker(std::string_view bytes);

// GrndSiti.tmp: the five texts, each followed by CR LF.
std::string SiteFileBytes(const std::string& site, const std::string& sampleNo, const std::string& top,
                          const std::string& bottom, const std::string& testCode);

// A template line and the control that fills its "%s" (0: none).
struct DataSheetLine {
  const char* text;
  int control;
};
// The 標題情報 lines: entries 0 to 10 before the location block, entry 11
// after it.
constexpr int kDataSheetTitleEntries = 12;
const std::vector<DataSheetLine>& DataSheetTitleTemplate();
// The 42 lines of the location block with this dialog's controls.
const std::vector<DataSheetLine>& DataSheetLocationLines();
// The control of 測地系.
constexpr int kDataSheetDatumId = 1044;
// Every control the two tables fill, in file order.
std::vector<int> DataSheetFieldIds();

// Controls of the fields (id -> text).
using DataSheetFields = std::map<int, std::string>;

// The whole file: the head up to its marker line (all of it when it has
// none; nothing when head is null), the title block with the location block
// (values XML-escaped, CR LF; 標題情報's DTD_version is version), then the
// body bytes unchanged (nothing when body is null).
std::string ComposeDataSheetXml(const std::string* head, const DataSheetFields& fields, const std::string* body,
                                std::string_view version = "04");

// The DTD_version of the root a head file names ("04", "03"); "" when none.
std::string HeadFileVersion(std::string_view head);
// A head file made to name version: the DTD of its document type line
// ("A1204_04.DTD" -> "A1204_02.DTD") and the root's DTD_version. The root
// element is the same in every version of a kind.
std::string HeadFileOfVersion(const std::string& head, std::string_view version);

// What a TSnnnmmm.XML gives back.
struct DataSheetRead {
  bool isDataSheet = false;       // 標題情報 with DTD_version among its first elements
  DataSheetFields fields;         // the values found, unescaped
  bool sawLocation = false;       // the location block began
  std::string codeAtLocation;     // 試験コード as read when it began
  bool hasBody = false;           // 試験情報 was met after it
  std::string body;               // the body, one element per line, CR LF
  std::string summary;            // ",v1,v2..." from the first body lines
  std::string version;            // DTD_version of 標題情報 as the file had it
  // What the open did not place as read, with its line: values before the
  // body that found no field (a second one of an element, one out of the
  // head's order), comments and processing instructions dropped from values.
  OpenAccount account;
};

// The data-sheet kinds a sheet of an earlier version is converted for:
// those whose DTD of that version declares the same elements as the DTD of
// version `to` (content models and attributes equal but for the version
// numbers; the root, 標題情報 and グラフ carry them). A converted sheet
// changes its DTD_version attributes and the one-digit 測地系 codes and
// nothing else. Kept as data, from comparing the public DTDs; a kind not
// listed (its DTDs differ, or its version-04 DTD is not public) stays in the
// version it came in.
struct DataSheetConversion {
  std::string_view from, to;
  std::vector<std::string_view> kinds;  // the first five bytes of their DTD names
};
const std::vector<DataSheetConversion>& DataSheetConversions();

// The version a sheet read in version is written in, for kind (its DTD code,
// "A1204") whose head file is of headVersion: headVersion when the two are
// equal or a conversion serves the kind; else its own version. A sheet
// without a version is the head's.
std::string DataSheetWrittenVersion(std::string_view kind, std::string_view version, std::string_view headVersion);

// A sheet read made one of version to (a conversion of DataSheetConversions):
// the body's DTD_version attributes and 測地系's one-digit codes.
void ConvertDataSheetRead(DataSheetRead& read, std::string_view to);

// A sheet written again from what its open read: head (the head file as the
// save gives it), the fields, the body in the open's layout (one element a
// line, CR LF), the version read.
std::string ComposeDataSheetRead(const DataSheetRead& read, const std::string& head);

// What the open would not take as written of a sheet's bytes (the save's
// judge, save_judge.h): its account, and where the sheet composed again from
// what it read would differ.
OpenAccount DataSheetSaveFindings(const std::string& bytes, const std::string& head);

// Reads a sheet in the version it is in (nothing converted): the location
// block's numbers as the soil-test list reads them (SoilTestValueKind), the
// body through BodyNumbersRead and its dates through BodyDatesRead.
DataSheetRead ReadDataSheetXml(std::string_view text);

// Whether a body leaf holds words by its name (…名, …名称, …記号, …者,
// …天候, …状況, …コメント, …記載, …備考): kept as typed, even when it
// reads as a number.
bool IsWordLeaf(std::string_view name);
// A body with every leaf value that is a number written with full-width
// digits, point, sign or blanks in plain digits ("１２．３" as "12.3"), each
// entered into account with its element and line (firstLine: the body's
// first line in the file); everything else byte for byte. The body's leaves
// are the test's values; which of them hold numbers is its kind's, so a
// value that is no number is kept without a word, and a word leaf
// (IsWordLeaf) is never read as a number.
std::string BodyNumbersRead(std::string_view body, int firstLine, OpenAccount& account);

// Whether a body leaf holds a date: its name ends with 年月日 (採取年月日,
// 圧密過程_測定時刻_年月日, 年月日), or it is 測定日, 測定開始日 or 試験日
// (the monitoring and consolidation sheets' days).
bool IsSheetDateElement(std::string_view name);
// A body with every date leaf (IsSheetDateElement) judged by the date rule
// as the title's dates are (JudgedDateText): a date in another spelling
// (平成21年12月17日, H20/4/6, 08/4/6, full-width digits) written
// "yyyy-mm-dd", one that is no calendar day (0000-00-00, 2015-02-29,
// 2011-13-01, a month and day without a year) kept as typed, each entered
// into account with its element and line (firstLine: the body's first line
// in the file). The blanks and line breaks around a value stay.
std::string BodyDatesRead(std::string_view body, int firstLine, OpenAccount& account);

// A body with each CDATA section replaced by the text it holds, escaped
// ("7<![CDATA[6]]>.20" as "76.20"): a value with one stays one value on its
// line when the body is cut into element lines.
std::string BodyCdataAsText(std::string_view body);

// A body with the attributes of its elements dropped but DTD_version (the
// only one the sheets' DTDs declare), each dropped one entered into account
// with its element and line (firstLine: the body's first line in the file).
// A tag whose attributes are no XML keeps them: the sheet is not saved.
std::string BodyAttributesRead(std::string_view body, int firstLine, OpenAccount& account);

// A body with the comments and processing instructions that stand inside a
// value dropped (text beside them, or between a start tag and an end tag);
// dropped(at) is told the place of each. Those between elements stay.
std::string DropMarkupInValues(std::string_view body, const std::function<void(std::size_t)>& dropped);

// The non-blank lines of a text whatever its line ends (CR LF, LF or CR): a
// line break inside a value (a line ending in the text after a start tag)
// keeps the value on one line with what follows, joined by CR LF.
std::vector<std::string> BodyLines(std::string_view text);

// One line of a body as element lines: a line of one element (or of no
// element) stays as it is; a line of several is cut between them, a start
// tag, its value and its end tag staying together, blanks between elements
// dropped. Values are never cut.
std::vector<std::string> SplitBodyLine(std::string_view line);

}  // namespace borlex
