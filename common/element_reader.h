// One walk over the elements of an XML text, whatever its layout: CR LF, LF
// or CR line ends, indentation, several elements on a line or the whole file
// on one, an empty element over two lines, blanks inside tags, attributes in
// double or single quotes, comments, CDATA sections, entity and character
// references. Linear in the text; never reads past its end.
// Texts are CP932: "<", ">", "/", "=", quotes and blanks are never trail
// bytes, so a byte search for them is safe; "]" can be one and is searched
// for character by character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace borlex {

struct XmlToken {
  enum class Kind : unsigned char {
    Element,   // "<a>value</a>": name and raw value (layout and trailing
               // blanks removed; comments, processing instructions and CDATA
               // sections inside)
    Empty,     // "<a/>"
    Start,     // "<a>" not followed by its value and end tag
    End,       // "</a>"
    Special,   // "<?...?>", "<!DOCTYPE ...>"
    Text,      // text outside any element that is not only white space
  };
  Kind kind = Kind::Text;
  std::string_view name;   // tag name, matched whole: up to the first blank (Text: empty)
  std::string_view value;  // Element: the raw value; Text: the raw text
  std::string_view attributes;  // Start, Empty, Element: the text after the name
  std::string_view whole;  // Element: the raw value with its trailing blanks, without layout
  std::string_view raw;    // Element: the text between the tags as it stands, layout too
};

// The value of an element without its layout: a value set on a line of its
// own ("<a>\n\t\tvalue\n\t</a>", as pretty-printers write) is "value".
// Blanks at the value's start are dropped when a line break is among them
// (the break and the next line's indentation), and so are those at its end;
// blanks with no line break among them stay the value's. A value of layout
// alone is empty. A part of raw, so that places in the text stay places.
std::string_view WithoutLayout(std::string_view raw);

// The line of a place in a text, for texts read front to back: each call
// counts only the bytes since the last one (CR LF, LF and a lone CR end a
// line), so a whole read stays linear.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  // The line (from 1) of text[at]; a place before the last one asked
  // gives that one's line.
  int LineAt(std::size_t at);
  // The line of p when it points into the text; else the last line given.
  int LineOfPointer(const char* p);
  // The line of the text's end: how many lines it has.
  int LastLine() { return LineAt(text_.size()); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
};

// An element met inside the value of an element read whole (mixed content).
struct MixedChild {
  std::string_view name;
  int line = 0;
};

class ElementReader {
 public:
  explicit ElementReader(std::string_view text) : text_(text), lines_(text) {}
  // The next token; false at the end of the text. Comments are skipped, and
  // so are comments and processing instructions inside a value (the value's
  // raw text still holds them: see OutsideValueText).
  bool Next(XmlToken& token);
  // The line (from 1; CR LF, LF and CR each end one) on which the last token
  // begins.
  int Line();
  // Where the last token begins in the text, and where the text after it
  // begins.
  std::size_t TokenBegin() const { return tokenStart_; }
  std::size_t TokenEnd() const { return pos_; }

  // Mixed content read as one value: an element that leaf(name) calls a
  // value, whose text before its first child element is not blank
  // ("<a>7<b>6</b>.20</a>"), is one Element token whose value is its own
  // text ("7.20", comments and CDATA sections as they stand), without the
  // line breaks a token per piece would give; its child elements (not their
  // descendants) are told by MixedChildren until the next token. The value
  // is held by the reader and lives until the next call of Next. Of the
  // fields childText(name) names (a free text whose inner elements are its
  // text) the value holds the children's text too, where it stands.
  void ReadMixedValues(std::function<bool(std::string_view name)> leaf,
                       std::function<bool(std::string_view name)> childText = {}) {
    mixedLeaf_ = std::move(leaf);
    mixedChildText_ = std::move(childText);
  }
  const std::vector<MixedChild>& MixedChildren() const { return mixedChildren_; }

 private:
  // The content of the element whose start tag ends at pos_ read as mixed
  // content up to its end tag; false (nothing changed) when the element has
  // no end tag.
  bool ReadMixed(std::string_view name, std::string_view attributes, XmlToken& token);

  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t tokenStart_ = 0;
  LineCounter lines_;
  std::function<bool(std::string_view)> mixedLeaf_;
  std::function<bool(std::string_view)> mixedChildText_;
  std::string mixedValue_;
  std::vector<MixedChild> mixedChildren_;
  int tokenLine_ = 0;  // the line of tokenStart_ once counted for a mixed value, else 0
  bool mixedExhausted_ = false;  // a mixed read ran to the end of the text: none tried again
};

// The text of a raw value or text token: comments and processing
// instructions dropped, CDATA sections
// taken as they stand, entity and character references decoded (a character
// that CP932 cannot hold keeps its reference).
std::string DecodeXmlValue(std::string_view raw);

// A value entering from an outside file made valid text: an incomplete
// double-byte character and control bytes other than tab are removed; a line
// break (CR LF, LF or CR) becomes the two characters "\n", the stored form of
// a line break (common/line_breaks.h: a backslash before it is doubled), so
// that the value stays on one line of the files we write
// (with breaksAsStored false, line-end bytes are removed like other control
// bytes: for a line already cut from its file).
std::string CleanEnteringText(std::string_view text, bool breaksAsStored = true);

// A value as the delivery files (management files, soil-test lists, data-sheet
// heads) store it: CleanEnteringText, then without
// the blanks (space, tab) at either end, which every reader of an element's
// text trims. What is written is thus what reads back, and a file saved,
// opened and saved again gives the same bytes.
std::string StoredValueText(std::string_view value);

// Whether the CP932 pair (lead, trail) is a character of the code page.
bool IsMappedCp932Pair(unsigned char lead, unsigned char trail);

// Whether a code point is a character XML 1.0 allows.
bool IsXmlChar(std::uint32_t cp);

// DecodeXmlValue, then CleanEnteringText.
std::string XmlValueText(std::string_view raw);

class OpenAccount;

// What reading a value of an outside file changed in it.
struct ValueRepair {
  bool markup = false;     // comments or processing instructions dropped from it
  bool fullWidth = false;  // a number written in full-width forms read as its value
  bool outerBreaks = false;  // a number read once the line breaks around it went
  bool blanksInside = false;  // a number field with line breaks or blanks inside: kept as typed
  bool dateRead = false;   // a date in another spelling written as the files' own
  bool dateKept = false;   // a date field's value that is no calendar day: kept as typed
};

// A date field's value judged by the one date rule (common/date_text.h): a
// date in another spelling (an era, 年 月 日, "/", a two-digit year) becomes
// the files' own "yyyy-mm-dd" (repair.dateRead); one that is no calendar day
// (0000-00-00, 2015-02-29, 2011-13-01, a month and day without a year) is
// kept as typed (repair.dateKept). The files' own forms stand without a
// word: a whole day, a day or month not given ("2002-04-00", "2002-00-00",
// and as the title writes such a period, "2002-04", "2002") and a year not
// known ("0000-04-12"). Empty stays empty.
std::string JudgedDateText(const std::string& value, ValueRepair& repair);

// Whether a raw value holds a comment or a processing instruction.
bool HoldsMarkup(std::string_view raw);

// What a field holds by its meaning: a number (a depth, a measurement, a
// count, a code, a date part), a date of numbers ("2001-05-20"), or a text
// (a name, a note, a sample's number).
enum class ValueKind : unsigned char { Text, Number, Date };

// An outside file's element value as the program keeps it: XmlValueText, and
// in a numeric field a number written with full-width digits, point, sign or
// blanks as that number in plain digits ("２．８０" as "2.80"), in a date
// field a date of such digits and minus signs as its plain digits
// ("２００１－０５－２０" as "2001-05-20"), then judged by JudgedDateText; a
// text field keeps its digits as
// typed ("１" stays "１": no repair). A numeric field that holds a line break
// is read as its number when only the blanks around it made it none
// ("\n 3.88" as "3.88"); one with line breaks or blanks inside ("3\n.88",
// "3 .88") is never cut or joined: kept as typed. What changed in repair, or
// what was kept as typed, so that the reader enters it in the open's account.
std::string OutsideValueText(std::string_view raw, ValueRepair& repair, ValueKind kind);

// Enters the repairs of a value of item (element path, or a bare element
// name, named "<name>") met on line.
void EnterValueRepair(OpenAccount& account, const ValueRepair& repair, std::string_view item, int line);

// The value of attribute name in a tag's attribute text (double or single
// quotes, blanks around "="); false when it is not there.
bool XmlAttribute(std::string_view attributes, std::string_view name, std::string& value);

// Every attribute of a tag's attribute text, in order: (name, value with its
// references decoded, made valid text).
std::vector<std::pair<std::string, std::string>> XmlAttributes(std::string_view attributes);

// Whether a tag's attribute text is well-formed XML: each attribute a name,
// "=" and a value in quotes without "<", no name twice.
bool WellFormedAttributes(std::string_view attributes);

// Enters in account each attribute of a tag (item: the element as the
// reader names it, "<a>" or "<a>/<b>") but the one the format places
// (placed, "" for none), under kAccountAttribute: a value in an attribute is
// one the files we write have no place for.
void EnterAttributes(OpenAccount& account, std::string_view item, std::string_view attributes, int line,
                     std::string_view placed = {});

// Enters in account each attribute default that an internal subset of a
// declaration token ("!DOCTYPE a [ <!ATTLIST b c CDATA "d"> ]") gives, but
// those of DTD_version: a reader of ours applies no default, so the value a
// DTD-reading program would see is named, never applied or dropped unseen.
void EnterDeclaredAttributeDefaults(OpenAccount& account, std::string_view declaration, int line);

// Whether an outside file's tag name can be written into a file of ours as
// it stands: an XML name without ":" in whole CP932 characters, the
// user-defined ones and the symbols (the full-width space, ○, →, ①...) left
// out; of the single-byte ones letters, "_" and half-width kana, and after
// the first character digits, "-" and ".".
bool IsCleanTagName(std::string_view name);

// The start and end tags of an outside file, as we write them again, kept
// balanced: an end tag closes its element and those left open inside it,
// one that closes nothing open is dropped, and what the file leaves open is
// closed at the end. Each tag is written as a line "</name>" + CR LF.
// Linear in the tags: an end tag of an element not open is told by a count,
// not by a search of the open ones.
class TagBalance {
 public:
  void Start(std::string_view name) {
    open_.emplace_back(name);
    ++openCount_[open_.back()];
  }
  // The end-tag lines an end tag of name gives ("" when it closes nothing).
  std::string End(std::string_view name);
  // The end-tag lines of every element still open.
  std::string CloseAll();
  bool AnyOpen() const { return !open_.empty(); }
  void Clear() {
    open_.clear();
    openCount_.clear();
  }

 private:
  std::string PopLine();
  std::vector<std::string> open_;
  std::map<std::string, int, std::less<>> openCount_;  // how many of each name are open
};

}  // namespace borlex
