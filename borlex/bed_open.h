// Opening a boring exchange file (開く) or another program's log file
// (柱状図 開く) from the hub: a current-version file is split into the section
// work files by start tags; an older version or a log file goes through the
// import into the record tables and out as current-version work files.
#pragma once

#include <string>
#include <string_view>
#include <vector>


namespace borlex {

class CBoringExchangeDlg;
class OpenAccount;

// A file's lines, each with its line end as read.
std::vector<std::string> SplitLinesKeepingEnds(const std::string& bytes);

// Splits a current-version file into the section work files by the sections'
// start tags, element by element whatever the file's layout; each work file
// gets its lines as the pages and the import write them: one element per
// line, CR LF (the title's regional grid codes on one line), the free
// information one line per line of its text, a value with the blanks that
// stood before its end tag on its line. Sections the file does not hold are
// left as ResetSectionFiles leaves them. The work files are written together:
// when one cannot be written, all stay as they were and the result is false.
// An element whose name cannot be written again (a prefixed name "x:y", a
// symbol) is left out with its value and entered in account by name and
// line, and so is each value whose reading repaired it (a number in
// full-width forms read as its value, a comment dropped from it).
bool SplitCurrentBedFile(std::string_view text, OpenAccount* account = nullptr);

// The heading under which the split names the elements it left out.
inline constexpr const char* kSplitUnwritableName = "要素名を書き込めないため読み込めなかったデータがあります.";


// Takes the publication flag of a file's 基礎情報 block into the header
// fragment, so that saving the file again keeps it: its code in full-width
// digits read as its number, named in the open's account unless the reader
// of an older file met the element and named it already (named false).
// False when the fragment could not be written.
// A file without a publication flag code is given "1" (公開可), and one that
// states no standards the current ones: the format needs both; each value
// filled in is named in the open's account, with the page that changes it.
bool TakeHeaderFromFile(std::string_view text, bool named = false);

// The headings under which the values filled in are named.
inline constexpr const char* kAccountFilledFlag =
    "ファイルにない公開フラグを補いました. 「0 基礎情報」のページで変えられます.";
// The heading under which a code none of its list (公開フラグ_コード,
// 調査目的, 調査対象 ...) is named: read as written.
inline constexpr const char* kAccountUnlistedCode =
    "コードの一覧にない値があります. 書かれたまま読み込みました. 「0 基礎情報」「A 標題情報」のページで選び直して下さい.";
inline constexpr const char* kAccountFilledStandards =
    "ファイルに適用規格がないため、現行の規格を補いました. 保存するファイルに書かれます(ページでは変えられません).";

// The format code of an exchange file by its version (ReadExchangeVersion:
// the DTD its DOCTYPE names and the root's DTD_version together); 0 when the
// text does not begin like one. note (when given) receives, on a line of its
// own, how the version was read where the two did not say the same.
int DetectExchangeFile(std::string_view bytes, std::string* note = nullptr);

// Whether the import has a reader for a format code.
bool HasImportReader(int code);

// The hub's two buttons. Work files holding an edit that is in no saved
// file are replaced only after the user said yes. A file that cannot be read
// or is not recognised is named with the reason, and nothing changes: the
// data, the path shown and the name 保存 proposes stay together. After a
// successful open the hub shows its counts before any message.
void OpenBoringExchangeFile(CBoringExchangeDlg& hub);
void OpenLogFile(CBoringExchangeDlg& hub);

}  // namespace borlex
