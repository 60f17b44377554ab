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
// (values XML-escaped, CR LF), then the body bytes unchanged (nothing when
// body is null).
std::string ComposeDataSheetXml(const std::string* head, const DataSheetFields& fields, const std::string* body);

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
};

// An earlier version of the data sheets and the one it is read as: 03 and 04
// differ only in the version attributes and in the codes of 測地系, so a
// body of 03 becomes one of 04 with every value (its DTD_version attributes
// say 04) and the file we write is valid against the DTD its head names.
struct DataSheetVersion {
  std::string_view version, readAs;
};
const std::vector<DataSheetVersion>& DataSheetVersions();
DataSheetRead ReadDataSheetXml(std::string_view text);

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
