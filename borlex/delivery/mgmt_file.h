// What the management files of the delivery (BORING.XML, COREPIC.XML,
// GRNDTST.XML, OTHRFLS.XML) and their dialogs share: the fixed lines, the
// writer of line templates, the reader of element values, the file-dialog
// rules and the last-folder index files.
//
// Written: CP932, one element per line, every line ended by CR LF, values
// XML-escaped, the file replaced atomically. Read: any layout, through the
// element tokenizer, values unescaped and cleaned where they enter.
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/element_reader.h"
#include "common/open_account.h"
#include "common/outside_text.h"

namespace ui {
class Dialog;
}

namespace borlex {

class ReferenceDictionary;

// The guideline version the dialogs put into their 適用要領基準 field.
extern const char* const kGuidelineVersionLabel;
// The first line of every management file.
extern const char* const kXmlDeclarationLine;
// The position block of a record: 経度 and 緯度 in degrees, minutes, seconds.
extern const char* const kPositionLineTemplates[10];
// The value written into ソフトメーカ用TAG.
extern const char* const kSoftwareMakerTag;

// One line from a template: "%s" (its first occurrence) replaced by the
// escaped value, then CR LF. A template without "%s" is written as it stands.
// Values of any length are written whole.
std::string TemplateLine(std::string_view tmpl, std::string_view value = {});
// One "<name>value</name>" line, the value as TemplateLine writes it.
std::string ElementLine(std::string_view name, std::string_view value);

// The heading under which a save names a value typed with blanks (space,
// tab) at its ends: every reader of an element's text trims them, so they
// are not written.
extern const char* const kEndBlanksCutHeading;

// While one lives, every value TemplateLine writes without the blanks at its
// ends is entered under kEndBlanksCutHeading: by its element (with the block
// it stands in, as the open names it) and the value as typed in 「」, so the
// save's question can name the cut before anything is written. One at a
// time, on the thread that composes the file.
class EndBlanksCuts {
 public:
  EndBlanksCuts();
  ~EndBlanksCuts();
  EndBlanksCuts(const EndBlanksCuts&) = delete;
  EndBlanksCuts& operator=(const EndBlanksCuts&) = delete;

  const OpenAccount& Cuts() const { return cuts_; }

  // Called by TemplateLine for every line it writes.
  void Written(std::string_view tmpl, std::string_view value);

 private:
  OpenAccount cuts_;
  std::vector<std::string> blocks_;  // the elements open at the line written
  EndBlanksCuts* outer_ = nullptr;
};

// The lines of a management file up to the end of 基礎情報: the XML
// declaration, the document type line, the root's start line and
// 適用要領基準.
std::string ManagementFileStart(std::string_view doctypeLine, std::string_view rootStartLine,
                                std::string_view guideline);
// The lines after the records: コメント, ソフトメーカ用TAG and the root's end tag.
std::string ManagementFileEnd(std::string_view rootElement, std::string_view comment);

// The values of an element a file may repeat (コメント, ボーリングコメント,
// 位置情報コメント, 各種試験コメント) held in the one field that shows them:
// joined by kRepeatSeparator, a control byte that no value holds (they are
// removed where values enter), and written back one element each, in order.
extern const char kRepeatSeparator;
std::string JoinRepeated(const std::vector<std::string>& values);
std::vector<std::string> SplitRepeated(std::string_view held);
// One ElementLine per value a field holds; one empty element for an empty field.
std::string RepeatedElementLines(std::string_view name, std::string_view held);

// One record of a management file: its elements by name, each name's values
// in file order, with the line each stood on (the n-th line of a name is that
// of its n-th value).
struct ManagementRecord {
  std::multimap<std::string, std::string> values;
  std::multimap<std::string, int> lines;
  int line = 0;  // of the record's start tag

  void Add(std::string name, std::string value, int at) {
    lines.emplace(name, at);
    values.emplace(std::move(name), std::move(value));
  }
  // The line of the first value of name; 0 when absent.
  int LineOf(const std::string& name) const;
};

// The values read from a management file. A record runs from the start tag
// of the record element to its end tag; inside it every element is taken by
// its name, whatever the order, the indentation or the elements missing.
// Elements outside the records are kept in order.
struct ManagementXml {
  bool marker = false;  // the marker element with its DTD_version attribute was seen
  std::string version;  // that attribute's value
  bool stopped = false; // the stop element was reached: after it only more of it was read
  std::vector<std::pair<std::string, std::string>> outside;
  std::vector<int> outsideLines;  // the line of each element outside
  std::vector<ManagementRecord> records;
  // What the reading itself repaired: comments and processing instructions
  // dropped from values. A reader's account starts from it.
  OpenAccount account;

  // The first value of an element outside the records; "" when absent.
  std::string Outside(const std::string& name) const;
  // Every value of an element outside the records, as one field holds them.
  std::string OutsideRepeated(const std::string& name) const;
};

// What an earlier version of a file names or codes otherwise than the
// version written: one table per version, kept as data. An element named
// `from` is read as `to`; a value `from` of `element` is read as `to`.
struct ElementRename {
  std::string_view from, to;
};
struct CodeChange {
  std::string_view element, from, to;
};
struct VersionMapping {
  std::string_view version;  // the marker's DTD_version
  std::vector<ElementRename> renames;
  std::vector<CodeChange> codes;

  std::string_view Rename(std::string_view name) const;
  std::string Code(std::string_view element, std::string value) const;
};
// The mapping of version among mappings; null when it has none.
const VersionMapping* FindVersionMapping(const std::vector<VersionMapping>& mappings, std::string_view version);

// 測地系 of the versions that coded it with one digit or a word ("0", "1",
// "日本測地系", "世界測地系"), as the current two-digit codes.
// (A function: the version tables of other files are built from it when the
// program starts.)
const std::vector<CodeChange>& OneDigitDatumCodes();

struct ManagementXmlLayout {
  std::string_view markerElement;  // "BORING": its tag holds the attribute DTD_version
  std::string_view recordElement;  // "ボーリング情報"; empty: no records
  std::string_view stopElement;    // "コメント": read, then the reading ends; empty: none
  // The earlier versions this file is read from (element names as the
  // version written, codes as it codes them); null: none.
  const std::vector<VersionMapping>* versions = nullptr;
  // The elements holding a code (測地系): read by CodeValueText.
  std::vector<std::string_view> codes = {};
};

// A code's value (測地系 "02") as an open takes it: line breaks or blanks
// around the code removed, one with a line break or blank inside kept as
// typed, each named in account with item and line; one in full-width digits
// is text, kept as typed without a word.
std::string CodeValueText(std::string_view raw, std::string_view item, int line, OpenAccount& account);

ManagementXml ReadManagementXml(std::string_view text, const ManagementXmlLayout& layout);

// Whether an element of a management file or soil-test list is a block of
// others (the root, a record, 位置情報, 経度 ...), never one value.
bool IsManagementBlock(std::string_view name);
// Mixed content of the management files and soil-test lists: every element
// but the blocks (and those block names) whose text before its first child
// is not blank is read as one value, its own text with no line break added
// (ElementReader::ReadMixedValues).
void ReadManagementMixedValues(ElementReader& reader, std::function<bool(std::string_view)> block = {});
// Enters in account the child elements of a value read as mixed content
// (element name in parent): dropped with their text, the value's own text read.
void AccountMixedChildren(OpenAccount& account, std::string_view parent, std::string_view name,
                          const std::vector<MixedChild>& children);

// What every management file read holds besides its records: whether the
// marker was seen, 適用要領基準 and コメント.
template <class Read>
void TakeManagementBasics(const ManagementXml& xml, Read& read) {
  read.marker = xml.marker;
  read.file.guideline = xml.Outside("適用要領基準");
  read.file.comment = xml.OutsideRepeated("コメント");
}

// Whether a record holds any value: a record without one is the empty record
// a file holds when it has none; any other is kept, serial or not.
template <class Row>
bool HoldsAnyValue(const Row& row) {
  for (const auto& value : row)
    if (!value.empty()) return true;
  return false;
}

// Whether text is a whole number, 0 or more (blanks around it allowed).
bool IsNumberText(const std::string& text);
// A serial written "%04d" when the text is a whole number; any other text
// ("12a", "1.5", the empty one) as it stands (a serial the file did not hold
// is not made up, nor one it held changed).
std::string FourDigitSerial(const std::string& text);
// The order records are written in: those whose serial (column
// serialColumn) is a number sorted by before (equal ones in their order),
// then those without one in their order. No record goes or merges.
template <class Row, class Before>
std::vector<std::size_t> SerialOrder(const std::vector<Row>& rows, std::size_t serialColumn, Before before) {
  std::vector<std::size_t> numbered, other;
  for (std::size_t i = 0; i < rows.size(); ++i)
    (IsNumberText(rows[i][serialColumn]) ? numbered : other).push_back(i);
  std::stable_sort(numbered.begin(), numbered.end(),
                   [&](std::size_t a, std::size_t b) { return before(rows[a], rows[b]); });
  numbered.insert(numbered.end(), other.begin(), other.end());
  return numbered;
}

// The first value of name in a record; "" when absent.
std::string RecordValue(const ManagementRecord& record, const std::string& name);
// Every value of name in a record, as one field holds them.
std::string RecordRepeated(const ManagementRecord& record, const std::string& name);
// The heading under which an open names what a file held and the file we
// write has no place for.
extern const char* const kNotCarriedHeading;
// The heading of a numeric field holding what is no number: kept as it
// stands, so that nothing is lost, and named.
extern const char* const kNotNumberKeptHeading;

// An element as the account names it: "<parent>/<name>" and after; when
// that is too long for a line of the message, "<name>" and after alone (the
// line tells where).
std::string ElementPath(std::string_view parent, std::string_view name, std::string_view after = {});

// What a record (element recordName) held that its reader leaves, entered
// into account with path and line: the later values of an element read once
// (a name of taken, not of repeated) and the elements it has no place for.
void AccountNotTaken(const ManagementRecord& record, std::string_view recordName,
                     const std::vector<std::string_view>& taken, const std::vector<std::string_view>& repeated,
                     OpenAccount& account);
// What a file held outside its records that its reader leaves: a second
// 適用要領基準 and any element but コメント holding a value (a value of a
// record whose start tag is missing among them, and whatever follows the
// stop element but more of it).
void AccountOutsideNotTaken(const ManagementXml& xml, OpenAccount& account);

// Whether a raw element value holds a comment or a processing instruction
// (outside its CDATA sections): markup the value read drops.
bool HoldsDroppedMarkup(std::string_view raw);

// A numeric field's value as an open takes it: a plain number or an empty
// field as it stands; a number written with full-width digits, point, sign
// or blanks as its plain form, the repair entered; anything else kept as it
// stands (the writer keeps it too, never 0.00) and, with nameNotNumber,
// entered (a serial is a key kept as typed: "12a" is no fault).
std::string NumericFieldValue(const std::string& value, std::string_view item, int line, OpenAccount& account,
                              bool nameNotNumber = true);
// Whether an element holds a date: its name ends with 年月日.
// A date field's value as an open takes it (JudgedDateText, its blanks at
// either end trimmed): a date in another spelling (平成21年12月17日,
// H14-10-01, 2009/12/17) as "yyyy-mm-dd", one that is no calendar day
// (0000-00-00, 2015-02-29) kept as typed, each entered under item at line.
bool IsDateElement(std::string_view name);
std::string DateFieldValue(const std::string& value, std::string_view item, int line, OpenAccount& account);
// "%.2f" of a field's number (full-width forms read as their value); an
// empty field as empty; what is no number as it stands.
std::string TwoDecimalsOrAsTyped(const std::string& text, const char* empty = "");


// The Save-As rule: a trailing "." is cut; a file name without extension gets
// ".XML"; another extension stays.
std::string ApplySaveAsRule(const std::string& path);

// The folder part of a path (before its file name, without a trailing "\").
std::string FolderOfPath(const std::string& path);
// The file name of a path (after its last "\").
std::string FileNameOfPath(const std::string& path);

// The last-folder index file DataFolder + indexName ("\FileBrg.ndx"): Save
// runs in the folder read before its dialog and writes that folder back with
// an empty name; Open runs there too and writes the chosen folder with an
// empty name.
class ManagementIndex {
 public:
  explicit ManagementIndex(const char* indexName) : indexName_(indexName) {}
  std::string Path() const;
  std::string ReadFolder() const;
  void Write(const std::string& folder, const std::string& fileName = {}) const;

 private:
  const char* indexName_;
};

// The Save-As dialog of a management file: default name, the index file's
// folder, overwrite prompt; the chosen path after the Save-As rule, or false
// when cancelled. folderRead is the folder the index file gave.
bool AskManagementSavePath(const ManagementIndex& index, const std::string& defaultName, const char* filter,
                           std::string& path, std::string& folderRead);
// The Open dialog (default extension "xml"); false when cancelled.
bool AskManagementOpenPath(const ManagementIndex& index, const char* filter, std::string& path);

// 保存 of a management dialog: asks for the path (the Save-As and index
// rules), writes bytes atomically, records the folder and names the
// machine-dependent characters written (common/machine_dependent.h); message
// 4005 when the file cannot be written. True when it was written.
bool SaveManagementFile(const ManagementIndex& index, const std::string& defaultName, const char* filter,
                        const std::string& bytes);
// 開く of a management dialog: asks for the file (index rule) and reads it
// into source (its text, and the note of its encoding for the message after
// the open), recording its folder; message 201 when it cannot be read. False
// when cancelled or unread.
bool OpenManagementFile(const ManagementIndex& index, const char* filter, std::string& path, OutsideText& source);
// The ids of the 適用要領基準 and コメント fields of the management dialogs.
constexpr int kGuidelineFieldId = 1051;
constexpr int kCommentFieldId = 1008;
// What 開く of a management dialog shows of the file read at path: its
// 適用要領基準 and コメント in their fields; lastPath (the next Save-As's
// default) becomes path only when the file had its marker, else it is emptied
// and the file is said not to be a management file.
void ShowManagementFileRead(ui::Dialog& dlg, const std::string& path, bool marker, const std::string& guideline,
                            const std::string& comment, std::string& lastPath);
// Enters how many records of kind a file held beyond the grid's rows.
void AccountRecordsLeftOut(OpenAccount& account, const char* kind, int count);
// The one message after the open of an XML file read as source: that it is
// damaged and where (element and line) when its structure breaks, what the
// reading of its bytes found (encoding, characters CP932 lacks), then what
// the reader entered in read (records past the grid's rows among them).
// Nothing is shown for a whole file read without a word.
void ShowXmlOpenAccount(const OutsideText& source, const OpenAccount& read = {});
// Lines of a message, each indented on its own line: the first twenty, then
// how many more, so that a damaged file's box fits the screen.
std::string ListedLines(const std::vector<std::string>& lines);
// An element of a file read, as a message names it: "<name>", a long name
// cut to 38 bytes of whole characters (the whole fits a line of the
// open's message).
std::string ElementNamed(std::string_view name);

// Whether text is one XML document as far as its elements go: one root
// element, every start tag closed by its own end tag in order, no broken tag
// and no text outside the root (FindFileDamage finds nothing).
bool IsCompleteXml(std::string_view text);
// Why text would not be an XML document, as a message names it ("" when
// it would): a character XML forbids (a NUL or another control byte, a
// character reference to one such as "&#0;"), an "&" that is no predefined
// or character reference, or what IsCompleteXml refuses (an element left
// open, an end tag of another element ..., with its line); then whatever an
// XML parser refuses (a duplicate attribute, "]]>" in text, "--" in a
// comment ...: xml_parser_check.h).
std::string XmlDocumentFault(std::string_view text);

// Writes bytes into path, replacing the file atomically; false (the old file
// whole) when it cannot be created or written.
bool WriteManagementFile(const std::string& path, const std::string& bytes);

// Message 910 as a warning when text holds full-width alphanumerics.
void WarnFullWidthAlnum(const std::string& text);

}  // namespace borlex
