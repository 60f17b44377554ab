#include "borlex/import/old_bed_reader.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/element_reader.h"
#include "common/format_detect.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "borlex/import/bed110_tokens.h"
#include "borlex/import/exchange_order.h"
#include "borlex/import/exchange_vocabulary.h"
#include "borlex/import/old_bed_close.h"
#include "borlex/import/old_bed_mapping.h"
#include "borlex/import/old_bed_tables.h"
#include "borlex/import/old_value_converters.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/token_lines.h"
#include "borlex/sections/value_blanks.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kTitleState = 1000;
constexpr int kSptMillimetreState = 1008;
constexpr int kSptCentimetreState = 1009;
constexpr int kWaterLevelState = 1023;
constexpr int kWaterLevelWithKindState = 1024;
constexpr int kCrushTableState = 1051;
constexpr int kFirstClassState = 1040;
constexpr int kLastClassState = 1050;
constexpr int kClassRowLimit = 300;
constexpr int kClassBufferWidth = 10;

constexpr int kRootBufferWidth = 120;
constexpr int kCursorLimit = 120;
constexpr int kTitleElements = 9;
constexpr int kTitleCellLimit = 120;

// The missing-table count from which the end of the file shows the message;
// rock-class data without their table count past it at once.
constexpr int kMissingTableMessage = 500;
constexpr int kMissingRockClassTable = 501;

constexpr std::string_view kRootStart = "<ボーリング情報";
constexpr std::string_view kRootEnd = "</ボーリング情報";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// White space at the end cut; a trail byte is never white space.
std::string TrimEnd(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && IsBlank(s[n - 1])) --n;
  return std::string(s.substr(0, n));
}

// A plain byte search first: most lines hold none of the texts tested, and
// only a text found as bytes can stand at a character boundary.
bool Contains(std::string_view line, std::string_view text) {
  return plat::FindText(line, text) != std::string_view::npos;
}

// The value of an element line as the reader took it, the blanks at its ends
// with it (GetElementText would cut those at its end).
std::string LineValue(const std::string& L) {
  const std::size_t open = plat::FindText(L, ">");
  if (open == std::string::npos) return {};
  const std::size_t close = plat::FindText(L, "<", open + 1);
  if (close == std::string::npos) return {};
  return plat::XmlUnescape(L.substr(open + 1, close - open - 1));
}

// Whether the line holds text as a start tag: a text listed without its "<"
// ("孔内載荷試験>") is not taken from an end tag, whose line would otherwise
// restart the record it closes.
bool HoldsStartTag(std::string_view line, std::string_view text) {
  if (plat::FindText(line, text) == std::string_view::npos) return false;
  const bool needsNoSlash = !text.starts_with('<');
  for (std::size_t p = 0; p < line.size(); p += plat::CharLength(line, p))
    if (line.substr(p).starts_with(text) && (!needsNoSlash || p == 0 || line[p - 1] != '/')) return true;
  return false;
}

// The shape of a tag text, taken once per text: "<name>" with no other "<"
// or ">", "name>" with no other ">", or another text.
enum class TagShape : unsigned char { kWhole, kOpenEnded, kOther };

TagShape ShapeOf(std::string_view text) {
  if (text.size() < 2 || text.back() != '>') return TagShape::kOther;
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == '>' || (text[i] == '<' && text.front() == '<')) return TagShape::kOther;
  return text.front() == '<' ? TagShape::kWhole : TagShape::kOpenEnded;
}

// One line looked at for every start tag: the text from each "<" to the next
// ">", and the places of ">". A whole tag occurs in the line exactly where it
// equals one of those pieces, and a "<" always stands at a character
// boundary; an open-ended one can only end at a ">".
class LineTags {
 public:
  LineTags() = default;

  // Looks at another line; the storage of the last one is reused.
  void Assign(std::string_view line) {
    line_ = line;
    tags_.clear();
    closes_.clear();
    for (std::size_t p = 0; p < line.size(); ++p) {
      if (line[p] == '>') {
        closes_.push_back(p);
      } else if (line[p] == '<') {
        const std::size_t close = line.find('>', p + 1);
        if (close != std::string_view::npos) tags_.push_back(line.substr(p, close - p + 1));
      }
    }
  }

  // The text from each "<" to the next ">", in order.
  const std::vector<std::string_view>& Tags() const { return tags_; }

  // Contains(line, text).
  bool Contains(std::string_view text, TagShape shape) const {
    return shape == TagShape::kWhole ? HoldsTag(text) : borlex::Contains(line_, text);
  }

  // HoldsStartTag(line, text).
  bool HoldsStartTag(std::string_view text, TagShape shape) const {
    if (shape == TagShape::kWhole) return HoldsTag(text);
    if (shape == TagShape::kOther) return borlex::HoldsStartTag(line_, text);
    for (std::size_t close : closes_) {
      if (close + 1 < text.size()) continue;
      const std::size_t p = close + 1 - text.size();
      if (line_.substr(p, text.size()) == text && plat::IsCharBoundary(line_, p) && (p == 0 || line_[p - 1] != '/'))
        return true;
    }
    return false;
  }

 private:
  bool HoldsTag(std::string_view text) const {
    for (std::string_view tag : tags_)
      if (tag == text) return true;
    return false;
  }

  std::string_view line_;
  std::vector<std::string_view> tags_;
  std::vector<std::size_t> closes_;
};

int Saturated(int value, int add) { return value > INT_MAX - add ? INT_MAX : value + add; }

// ---- Start tags -------------------------------------------------------------

// The water-level elements before 4.00 (掘削状況 and a kind code).
bool WaterLevelsWithKindCode(int formatCode) { return formatCode == 110 || (formatCode >= 200 && formatCode <= 203); }

bool MillimetrePenetrations(int formatCode) { return formatCode == 204 || formatCode == 205; }

// A start tag's element name: "<色調>" and "孔内載荷試験>" give 色調, 孔内載荷試験.
std::string TagName(std::string_view text) {
  if (text.starts_with('<')) text.remove_prefix(1);
  if (text.ends_with('>')) text.remove_suffix(1);
  return std::string(text);
}

void EnterSection(OldBedReaderState& r, int state, int rowLimit, int bufferWidth, int rowCounter = 0) {
  r.rowCounter = rowCounter;
  r.state = state;
  r.rowLimit = rowLimit;
  r.bufferWidth = bufferWidth;
}

struct KindTags {
  std::array<std::string, kOldBedClassKinds + 1> judgement;  // "<kind判定表>"
  std::array<std::string, kOldBedClassKinds + 1> data;       // "<kind>"
  std::array<TagShape, kOldBedClassKinds + 1> judgementShape, dataShape;
};

const KindTags& ClassKindTags() {
  static const KindTags tags = [] {
    KindTags k;
    for (int i = 1; i <= kOldBedClassKinds; ++i) {
      const std::string name = OldBedKind(i).name;
      k.judgement[i] = "<" + name + "判定表>";
      k.data[i] = "<" + name + ">";
      k.judgementShape[i] = ShapeOf(k.judgement[i]);
      k.dataShape[i] = ShapeOf(k.data[i]);
    }
    return k;
  }();
  return tags;
}

// The first kind whose tag the line holds; 0 when none.
int FindKind(const LineTags& line, const std::array<std::string, kOldBedClassKinds + 1>& tags,
             const std::array<TagShape, kOldBedClassKinds + 1>& shapes) {
  for (int i = 1; i <= kOldBedClassKinds; ++i)
    if (line.Contains(tags[i], shapes[i])) return i;
  return 0;
}

void TakeJudgementTable(OldBedReaderState& r, int kind) {
  const int state = OldBedKind(kind).state;
  if (r.state == state) return;
  EnterSection(r, state, kClassRowLimit, kClassBufferWidth);
  r.sectionName = std::string(OldBedKind(kind).name) + "判定表";
  r.sectionCarried = true;
  r.judgementKind = kind;
  r.codes = {};
}

void TakeClassData(OldBedReaderState& r, int kind) {
  if (kind != r.judgementKind) {
    r.missingTables = Saturated(r.missingTables, kind == kRockClassKind ? kMissingRockClassTable : 1);
    r.judgementKind = kind;
    r.codes = {};
  }
  // Also when data of the kind come back after another section.
  if (const int state = OldBedKind(kind).state; r.state != state) {
    r.state = state;
    r.rowLimit = kClassRowLimit;
    r.bufferWidth = kClassBufferWidth;
  }
  r.sectionName = OldBedKind(kind).name;
  r.sectionCarried = true;
  if (kind != r.dataKind) {
    r.dataKind = kind;
    r.rowCounter = 0;
    r.rowLimit = kClassRowLimit;
    r.bufferWidth = kClassBufferWidth;
  }
}

void TakeStartTag(OldBedReaderState& r, const OldBedStartTag& tag, int formatCode) {
  int state = tag.state;
  if (tag.rule == StartRule::kSpt)
    state = MillimetrePenetrations(formatCode) ? kSptMillimetreState : kSptCentimetreState;
  if (tag.rule == StartRule::kWaterLevel)
    state = WaterLevelsWithKindCode(formatCode) ? kWaterLevelWithKindState : kWaterLevelState;
  if (r.state == state) return;
  const int previous = r.state;
  r.sectionName = TagName(tag.text);
  r.sectionCarried = CarriedSectionOf(std::string(CurrentElementOf(formatCode, r.sectionName))) != 0;
  EnterSection(r, state, tag.rowLimit, tag.bufferWidth,
               tag.rule == StartRule::kAfterLoadingTests ? r.loadingTestRows : 0);
  if (tag.rule == StartRule::kCrushTable || (tag.rule == StartRule::kCrushData && previous != kCrushTableState))
    r.codes = {};
}

// The start tags indexed once: a tag of whole shape is found by the line's
// own tags (a lookup per tag of the line, not a comparison per start tag);
// the others, and the classification rules, are tested one by one.
struct StartTagIndex {
  std::unordered_map<std::string_view, std::vector<std::size_t>> whole;  // in table order
  std::vector<std::size_t> others;
  std::vector<TagShape> shapes;
  // The classification kinds by their tags, when every one is of whole shape.
  std::unordered_map<std::string_view, int> judgementKinds, dataKinds;
  bool kindsByTag = true;
  StartTagIndex() {
    const KindTags& k = ClassKindTags();
    for (int i = kOldBedClassKinds; i >= 1; --i) {  // the first kind wins
      kindsByTag = kindsByTag && k.judgementShape[i] == TagShape::kWhole && k.dataShape[i] == TagShape::kWhole;
      judgementKinds[k.judgement[i]] = i;
      dataKinds[k.data[i]] = i;
    }
    const std::span<const OldBedStartTag> table = OldBedStartTags();
    for (std::size_t i = 0; i < table.size(); ++i) {
      const std::string_view text = table[i].text ? table[i].text : "";
      shapes.push_back(table[i].text ? ShapeOf(text) : TagShape::kOther);
      const bool classRule = table[i].rule == StartRule::kJudgementTable || table[i].rule == StartRule::kClassData;
      if (!classRule && shapes[i] == TagShape::kWhole)
        whole[text].push_back(i);
      else
        others.push_back(i);
    }
  }
};

// Tests the line against every start tag in order; each match takes effect,
// so the last one wins.
void ApplyStartTags(const std::string& line, int formatCode, OldBedReaderState& r) {
  static const StartTagIndex index;
  const std::span<const OldBedStartTag> table = OldBedStartTags();
  // Storage kept from line to line: a file has thousands of lines.
  static thread_local LineTags tags;
  static thread_local std::vector<std::size_t> hits;
  tags.Assign(line);
  hits.clear();
  const KindTags& kindTags = ClassKindTags();
  // The start tags the line holds, and the kinds it names, before any takes
  // effect: what a line holds does not depend on the state.
  for (std::string_view tag : tags.Tags())
    if (const auto it = index.whole.find(tag); it != index.whole.end())
      hits.insert(hits.end(), it->second.begin(), it->second.end());
  // The first kind whose tag the line holds; 0 when none.
  auto kindOf = [&](const std::unordered_map<std::string_view, int>& byTag,
                    const std::array<std::string, kOldBedClassKinds + 1>& kindTexts,
                    const std::array<TagShape, kOldBedClassKinds + 1>& shapes) {
    if (!index.kindsByTag) return FindKind(tags, kindTexts, shapes);
    int kind = 0;
    for (std::string_view tag : tags.Tags())
      if (const auto it = byTag.find(tag); it != byTag.end() && (kind == 0 || it->second < kind)) kind = it->second;
    return kind;
  };
  int kinds[2] = {0, 0};
  for (std::size_t i : index.others) {
    const OldBedStartTag& tag = table[i];
    if (tag.rule == StartRule::kJudgementTable) {
      kinds[0] = kindOf(index.judgementKinds, kindTags.judgement, kindTags.judgementShape);
      if (kinds[0] != 0) hits.push_back(i);
    } else if (tag.rule == StartRule::kClassData) {
      kinds[1] = kindOf(index.dataKinds, kindTags.data, kindTags.dataShape);
      if (kinds[1] != 0) hits.push_back(i);
    } else if (tags.HoldsStartTag(tag.text, index.shapes[i])) {
      hits.push_back(i);
    }
  }
  if (hits.empty()) return;
  std::sort(hits.begin(), hits.end());
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  for (std::size_t i : hits) {
    const OldBedStartTag& tag = table[i];
    if (tag.rule == StartRule::kJudgementTable)
      TakeJudgementTable(r, kinds[0]);
    else if (tag.rule == StartRule::kClassData)
      TakeClassData(r, kinds[1]);
    else
      TakeStartTag(r, tag, formatCode);
    r.cursor = 0;
    r.storedFields = 0;
  }
}

// ---- Element scanning ----------------------------------------------------------

// Moves L past the element whose tag name is tag (a "<tag>value</tag>" or an
// empty "<tag/>"); false when the line is done.
bool AdvancePastElement(std::string& L, const std::string& tag) {
  std::string rest;
  if (StrAfter(rest, L, tag) == 0) return false;
  L = rest;
  const std::size_t empty = plat::FindText(L, "/>");
  std::size_t close = plat::FindChar(L, '>');
  if (empty != std::string::npos && empty <= close) {
    L.erase(0, empty + 2);
    return true;
  }
  if (close == std::string::npos) return false;
  L.erase(0, close + 1);
  if (StrAfter(rest, L, tag) == 0) return false;
  L = rest;
  close = plat::FindChar(L, '>');
  if (close == std::string::npos) return false;
  L.erase(0, close + 1);
  return true;
}

void EmptyBuffer(OldBedReaderState& r) {
  for (int c = 0; c <= r.bufferWidth && c < kOldBedBufferCells; ++c) r.buffer[c].clear();
  r.spoiled = false;
}

// Whether the value being read goes into buffer cell column. A value that
// holds no number (named when it was read) costs itself alone: it is left
// out of its cell, and its record is read with every other value; only in
// a depth that keys the record (cell 1; cell 2 of an interval) does it leave
// the record out.
bool KeepsValue(OldBedReaderState& r, int column) {
  if (!r.spoilsRecord) return true;
  // An interval's lower depth (cell 2) keys it too.
  if (column == 1 || (column == 2 && IsIntervalState(r.state))) r.spoiled = true;
  return false;
}

// A field of the record met again after later fields (a field the table
// takes once, before the cursor): its own value when its cell is empty (the
// file gives the fields in another order); nothing when it repeats the value
// held; after later fields of the record, the start of the next record whose
// start and end tags the file lost (the record held is closed); right after
// itself, a second value the record has no place for, named after the open
// (a section copied as it stands keeps it).
// The tag it was found by; nullptr when the element is no such field.
template <class Close>
const std::string* TakeEarlierField(const std::string& L, const std::string& tag, const std::string& emptyTag,
                      std::span<const OldBedField> fields, OldBedReaderState& r, Close close) {
  const std::size_t before = std::min<std::size_t>(static_cast<std::size_t>(std::max(r.cursor, 0)), fields.size());
  // A field the table also lists further on is that one.
  for (std::size_t i = before; i < fields.size() && fields[i].column != kRecordClose; ++i)
    if (fields[i].element == tag || fields[i].element == emptyTag) return nullptr;
  std::size_t at = before;
  for (std::size_t i = 0; i < before && at == before; ++i) {
    const OldBedField& f = fields[i];
    if (f.column > 0 && f.column < kOldBedBufferCells && !f.repeated && (f.element == tag || f.element == emptyTag))
      at = i;
  }
  if (at == before) return nullptr;
  const std::string* found = fields[at].element == tag ? &tag : &emptyTag;
  const OldBedField& f = fields[at];
  const std::string value = f.element == tag ? LineValue(L) : std::string();
  std::string& cell = r.buffer[f.column];
  if (value.empty() || value == cell) return found;
  if (cell.empty()) {
    if (!KeepsValue(r, f.column)) return found;
    cell = value;
    r.storedFields = Saturated(r.storedFields, 1);
    return found;
  }
  bool laterHeld = false;
  for (std::size_t i = at + 1; i < before; ++i)
    if (fields[i].column > 0 && fields[i].column < kOldBedBufferCells && !r.buffer[fields[i].column].empty())
      laterHeld = true;
  if (!laterHeld) {
    // A copied section keeps the second value itself.
    if (!r.sectionCarried)
      r.place.account->Add(kAccountRepeated, plat::CutAtCharBoundary(f.element, 80), r.place.line);
    return found;
  }
  close();
  EmptyBuffer(r);
  r.cursor = static_cast<int>(at + 1);
  if (!KeepsValue(r, f.column)) return found;
  r.buffer[f.column] = value;
  r.storedFields = 1;
  return found;
}

// Matches the elements of a line against a field table from the cursor on:
// a value goes into its buffer cell, the record's start tag empties the
// buffer, and an element that matches nothing up to the last entry closes the
// record. Reads up to elementsPerLine elements.
template <class Close>
void ScanElements(std::string L, std::span<const OldBedField> fields, int elementsPerLine, bool skipsShortLines,
                  OldBedReaderState& r, Close close) {
  if (skipsShortLines && L.size() < 2) return;
  for (int n = 0; n < elementsPerLine; ++n) {
    if (n > 0 && L.size() < 2) return;
    if (r.cursor > kCursorLimit) return;
    std::string tag = GetElementText(L, "<", ">");
    const std::string emptyTag = GetElementText(L, "<", "/>");
    if (const std::string* earlier = TakeEarlierField(L, tag, emptyTag, fields, r, close)) {
      if (elementsPerLine == 1 || !AdvancePastElement(L, *earlier)) return;
      continue;
    }
    const OldBedField* matched = nullptr;
    std::string value;
    for (std::size_t i = static_cast<std::size_t>(r.cursor); i < fields.size(); ++i) {
      const OldBedField& f = fields[i];
      if (f.column == kRecordClose) {
        close();
        r.cursor = 0;
        r.storedFields = 0;
        r.spoiled = false;
        break;
      }
      if (f.element == tag) {
        if (f.column == kRecordStart) {
          r.storedFields = 0;
          EmptyBuffer(r);
          break;
        }
        value = LineValue(L);
      } else if (!emptyTag.empty() && f.element == emptyTag) {
        tag = emptyTag;
      } else {
        continue;
      }
      matched = &f;
      r.cursor = static_cast<int>(f.repeated ? i : i + 1);
      break;
    }
    if (matched != nullptr) {
      if (matched->column == kIgnored) return;
      if (!value.empty() && matched->column > 0 && matched->column < kOldBedBufferCells &&
          KeepsValue(r, matched->column)) {
        r.storedFields = Saturated(r.storedFields, 1);
        std::string& cell = r.buffer[matched->column];
        if (matched->repeated)
          cell += value + ",";
        else
          cell = value;
      }
    }
    if (elementsPerLine == 1 || !AdvancePastElement(L, tag)) return;
  }
}

// ---- Title --------------------------------------------------------------------

// "90.0" and "90.00" become "90"; a fraction that is not zero stays.
std::string WithoutZeroFraction(const std::string& value) {
  const std::size_t p = plat::FindText(value, ".0");
  if (p == std::string::npos || p == 0) return value;
  if (value.find_first_not_of('0', p + 1) != std::string::npos) return value;
  return value.substr(0, p);
}

void StoreTitleValue(const OldBedTitleField& f, const std::string& value, ExchangeTables& t) {
  constexpr int kCodeCell = 27;
  constexpr int kSecondCodeCell = 58;
  constexpr int kThirdCodeCell = 59;
  if (f.cell > kTitleCellLimit) return;
  t.Z[f.cell] = value;
  switch (f.rule) {
    case TitleRule::kStore: break;
    case TitleRule::kDateParts:
      for (int part = 1; part <= 3; ++part) t.Z[f.cell + part - 1] = GetDatePart(value, part);
      break;
    case TitleRule::kNoValue: t.Z[f.cell].clear(); break;
    case TitleRule::kWithoutZeroFraction: t.Z[f.cell] = WithoutZeroFraction(value); break;
    case TitleRule::kAppendCodes: t.Z[kCodeCell] += t.Z[kSecondCodeCell] + t.Z[kThirdCodeCell]; break;
  }
}

// Every title element of the current version also keeps its value, under
// its current name, for the title writer: the fields the cells above have no
// room for (codes, counts, machines) come through whole. A repeated element
// (the local coordinates) takes the next field of its name. False when every
// field of its name holds another value already: a second 調査名 the title
// has no place for, kept out of the cells too (the first one stands).
bool CarryTitleValue(int formatCode, const std::string& element, const std::string& value, ExchangeTables& t) {
  if (value.empty()) return true;
  const std::string_view name = CurrentElementOf(formatCode, element);
  // The next free field of the name first: a repeated element (the local
  // coordinates) giving the same value again ("9999999" in each block) is
  // another block's value, not a repeat.
  for (int f = 1; f <= kTitleFieldCount; ++f)
    if (TitleTagTable.FieldAt(f).text == name && t.titleFields[f].empty()) {
      t.titleFields[f] = value;
      return true;
    }
  bool held = true;  // no field of the name, or one holds this very value
  for (int f = 1; f <= kTitleFieldCount; ++f) {
    if (TitleTagTable.FieldAt(f).text != name) continue;
    held = false;
    if (t.titleFields[f] == value) return true;
  }
  return held;
}

// Title elements go straight into their cells, empty values too; every
// element is looked up in the whole table. A title element repeated with
// another value is named, and its first value stays.
void ReadTitle(std::string L, int formatCode, const OldBedReaderState& r, ExchangeTables& t) {
  if (L.size() < 2) return;
  for (int n = 0; n < kTitleElements && L.size() >= 2; ++n) {
    std::string tag = GetElementText(L, "<", ">");
    const std::string emptyTag = GetElementText(L, "<", "/>");
    if (emptyTag.empty() && !CarryTitleValue(formatCode, tag, LineValue(L), t)) {
      r.place.account->Add(kAccountRepeated, "<標題情報>/<" + tag + ">", r.place.line);
      if (!AdvancePastElement(L, tag)) return;
      continue;
    }
    for (const OldBedTitleField& f : OldBedTitleFields()) {
      if (f.element == tag) {
        StoreTitleValue(f, LineValue(L), t);
        break;
      }
      if (!emptyTag.empty() && f.element == emptyTag) {
        StoreTitleValue(f, std::string(), t);
        tag = emptyTag;
        break;
      }
    }
    if (!AdvancePastElement(L, tag)) return;
  }
}

// ---- Lines --------------------------------------------------------------------

void ResetForFile(OldBedReaderState& r) {
  r.state = kTitleState;
  r.sectionCarried = false;
  r.cursor = 0;
  r.rowCounter = 0;
  r.loadingTestRows = 0;
  r.judgementKind = -1;
  r.dataKind = -1;
  r.bufferWidth = kRootBufferWidth;
  r.missingTables = 0;
  r.mergedRows.clear();
  r.mergedState = 0;
  r.carriedSections.Reset();
  r.renumbered.clear();
  r.spoiled = false;
}

// Rows of the classification kind last seen: judgement rows while its data
// have not begun, data rows after.
void ReadClassification(const std::string& line, OldBedReaderState& r, ExchangeTables& t) {
  const int kind = r.judgementKind;
  if (kind < 1 || kind > kOldBedClassKinds) return;
  if (kind != r.dataKind)
    ScanElements(line, OldBedJudgementFields(kind), 1, true, r, [&] { CloseJudgementRow(r); });
  else
    ScanElements(line, OldBedClassDataFields(kind), 1, true, r, [&] { CloseClassificationData(kind, r, t); });
}

void ReadLine(std::string_view raw, int formatCode, OldBedReaderState& r, ExchangeTables& t) {
  const std::string line = TrimEnd(raw);
  if (Contains(line, kRootEnd)) {
    r.state = 0;
    if (r.missingTables >= kMissingTableMessage) r.place.account->Add("判定表データがありません", "", r.place.line);
    return;
  }
  if (Contains(line, kRootStart)) {
    ResetForFile(r);
    return;
  }
  ApplyStartTags(line, formatCode, r);
  if (r.state == kTitleState) {
    ReadTitle(line, formatCode, r, t);
  } else if (r.state >= kFirstClassState && r.state <= kLastClassState) {
    ReadClassification(line, r, t);
  } else if (const OldBedSection* s = FindOldBedSection(r.state)) {
    ScanElements(line, s->fields, s->elementsPerLine, s->skipsShortLines, r,
                 [&] { CloseOldBedRecord(r.state, r, t); });
  }
}

// An element's value as the reader takes it: in a numeric field a number in
// full-width forms as its value, comments and processing instructions out
// of it. The field is the current one the element fills (an element without
// a place is read by its own name: the reader may still convert it). What
// was repaired is entered unless the section copy took the element and
// entered it already. notNumber tells a value that a field the current
// version writes as a number cannot hold (it would be written 0.00, or end
// the section's rows).
// A number cut by a line break or a blank ("1\n4.5") is no number either:
// read by its first digits it would move its record. filed: the element as
// the file names it, for the account.
std::string ReadValue(const XmlToken& t, std::string_view filed, int formatCode, bool entered, const ReadPlace& place,
                      bool& notNumber, bool& cutNumber) {
  const std::string_view current = CurrentElementOf(formatCode, t.name);
  ValueRepair repair;
  const ValueKind kind = ExchangeFieldKind(current.empty() ? t.name : current);
  // A text keeps the blanks at its ends; around a number or a date they go.
  std::string value = OutsideValueText(kind == ValueKind::Text ? ExchangeRawValue(t) : t.value, repair, kind);
  // A record's measuring date is judged at its record's close, which keeps
  // its record when the date cannot be read.
  const std::string_view judged = current.empty() ? t.name : current;
  if (judged.ends_with("測定年月日") && plat::IsCharBoundary(judged, judged.size() - std::string_view("測定年月日").size()))
    repair.dateKept = false;
  cutNumber = repair.blanksInside && !entered;
  if (cutNumber) repair.blanksInside = false;  // named as no number, not as kept
  if (!entered) EnterValueRepair(*place.account, repair, filed, place.line);
  notNumber = cutNumber ||
              (WritesOnlyNumbers(CurrentValueFormat(current)) && ReadNumberText(value) == NumberRead::NotNumber);
  return value;
}

// A token as the one-element line of a file written one element per line:
// "<a>", "<b>value</b>", "<c/>", "</a>"; empty for what is not an element.
// Built in out, whose storage serves the next token too.
void ElementLine(const XmlToken& t, const std::string& value, std::string& out) {
  out.clear();
  switch (t.kind) {
    case XmlToken::Kind::Element:
      out.append("<").append(t.name).append(">");
      out += plat::XmlEscape(value);
      out.append("</").append(t.name).append(">");
      return;
    case XmlToken::Kind::Empty: out.append("<").append(t.name).append("/>"); return;
    case XmlToken::Kind::Start: out.append("<").append(t.name).append(">"); return;
    case XmlToken::Kind::End: out.append("</").append(t.name).append(">"); return;
    case XmlToken::Kind::Special:
    case XmlToken::Kind::Text: return;
  }
}

// Element by element, whatever the text's layout: each element is read as
// the line a file written one element per line would hold.
void ReadElements(std::string_view text, int formatCode, OldBedReaderState& reader, ExchangeTables& tables) {
  std::string line, value;
  // A file of version 1.10 is read as the 2.00 file its elements stand for.
  const bool bed110 = formatCode == kFormatBedOther && IsBed110File(text);
  if (bed110) formatCode = kFormatBed200;
  // The blocks are read in their listed order wherever the file has them:
  // a colour or a drilling rate fills in the row its depth gives only once
  // the section that makes the rows is read. What stood elsewhere is named.
  const ListedOrder order(text, ExchangeChildRanks(formatCode, bed110));
  EnterMovedBlocks(*reader.place.account, order);
  // The elements open around the token, for the path an unknown one is
  // named by.
  std::vector<std::string> open;
  // The name of the token read from the file, before a 1.10 rename.
  std::string_view fileName;
  // A second copy of コア情報 is named whole and not read over the first.
  RootBlockCopies copies;
  int skipped = 0;  // the elements of the copy open
  auto read = [&](const XmlToken& t) {
    if (skipped > 0) {
      if (t.kind == XmlToken::Kind::Start) ++skipped;
      if (t.kind == XmlToken::Kind::End) --skipped;
      return;
    }
    if (t.kind == XmlToken::Kind::Start && copies.SecondCopy(t.name, open.size())) {
      reader.place.account->Add(kAccountSecondBlock, ElementItem({}, t.name), reader.place.line);
      skipped = 1;
      return;
    }
    // The free information's inner elements are its text, nothing else.
    if (reader.carriedSections.Take(t, formatCode, tables, reader.place)) return;
    const bool copied = reader.carriedSections.Copying();
    CountIfUnplaced(t, formatCode, reader.place);
    if (t.kind == XmlToken::Kind::End) {
      if (const auto it = std::find(open.rbegin(), open.rend(), t.name); it != open.rend())
        open.erase(std::next(it).base(), open.end());
    }
    const bool tag = t.kind != XmlToken::Kind::Text && t.kind != XmlToken::Kind::Special;
    if (tag && !IsKnownExchangeElement(t.name)) {
      // An element no version defines, wherever it stands, is named with
      // its value (in a copied section the copy names it) and read no
      // further: the record around it goes on as if it were not there. A
      // group of such elements is named by the values it holds.
      const bool holds = t.kind == XmlToken::Kind::Element &&
                         XmlValueText(t.value).find_first_not_of(" \t") != std::string::npos;
      if (holds && !copied)
        reader.place.account->Add(kAccountNoPlace,
                                  (open.empty() ? std::string() : "<" + CleanEnteringText(open.back(), false) + ">/") +
                                      "<" + CleanEnteringText(t.name, false) + ">",
                                  reader.place.line);
      if (t.kind == XmlToken::Kind::Start) open.emplace_back(t.name);
      return;
    }
    if (t.kind == XmlToken::Kind::Start) open.emplace_back(t.name);
    bool notNumber = false, cutNumber = false;
    // A 1.10 field is named as the file names it, not by its 2.00 name.
    const std::string_view filed = bed110 && Bed200NameOf110(fileName) == t.name ? fileName : t.name;
    if (t.kind == XmlToken::Kind::Element)
      value = ReadValue(t, filed, formatCode, copied, reader.place, notNumber, cutNumber);
    // The title's cells are kept whatever the record: a cut number is left out.
    if (cutNumber && reader.state == kTitleState) value.clear();

    // A field that holds no number costs that value alone: it is named here
    // and left empty (StoreValue), its record read with every other value.
    // Only a record whose key (its depth, buffer cell 1) is no number is left
    // out, named whole.
    if (notNumber && !copied) {
      reader.place.account->Add(kAccountNotNumber, ElementItem({}, filed), reader.place.line);
      // The title's cells have no key: the value alone is left out.
      if (reader.state == kTitleState) value.clear();
    }
    reader.spoilsRecord = notNumber && !copied;
    ElementLine(t, value, line);
    if (!line.empty()) ReadLine(line, formatCode, reader, tables);
    reader.spoilsRecord = false;
  };
  ElementReader elements(order.Text());
  // A field holding text and an element is one value, the element named
  // (a 1.10 field by the 2.00 name it is read as); the free information's
  // inner elements are its text.
  const auto readAs = [bed110](std::string_view name) { return bed110 ? Bed200NameOf110(name) : name; };
  const auto freeText = [&reader, readAs](std::string_view name) {
    return reader.carriedSections.InFreeText() || IsFreeTextName(readAs(name));
  };
  elements.ReadMixedValues(
      [readAs, freeText, formatCode](std::string_view name) {
        if (freeText(name)) return true;
        name = readAs(name);
        return !name.empty() &&
               (IsSectionFieldName(name) || IsSectionFieldName(CurrentElementOf(formatCode, name)) ||
                plat::FindText(name, "_") != std::string_view::npos) &&
               IsKnownExchangeElement(name);
      },
      freeText);
  Bed110Tokens older;
  XmlToken t;
  bool rootSeen = false;
  while (elements.Next(t)) {
    reader.place.line = order.SourceLine(elements.Line());
    fileName = t.name;
    // Attributes have no place in the tables; the root's version is read.
    if (t.kind == XmlToken::Kind::Special) {
      EnterDeclaredAttributeDefaults(*reader.place.account, t.name, reader.place.line);
    } else if (t.kind != XmlToken::Kind::Text && t.kind != XmlToken::Kind::End) {
      EnterAttributes(*reader.place.account, "<" + CleanEnteringText(t.name, false) + ">", t.attributes,
                      reader.place.line, rootSeen ? "" : "DTD_version");
      rootSeen = true;
    }
    EnterMixedChildren(*reader.place.account, t.name, SourceLines(elements.MixedChildren(), order),
                       freeText(t.name));
    if (bed110)
      older.Put(t, reader.place, read);
    else
      read(t);
  }
  if (bed110) older.Finish(read);
}

}  // namespace

int ImportOldBedLine(const std::string& line, int formatCode) {
  return ImportOldBedLine(line, formatCode, OldBedReader(), BoringTables());
}

int ImportOldBedLine(const std::string& line, int formatCode, OldBedReaderState& reader, ExchangeTables& tables) {
  ReadElements(line, formatCode, reader, tables);
  return 0;
}

void ImportOldBedText(std::string_view text, int formatCode) {
  ImportOldBedText(text, formatCode, OldBedReader(), BoringTables());
}

void ImportOldBedText(std::string_view text, int formatCode, OldBedReaderState& reader, ExchangeTables& tables) {
  ReadElements(text, formatCode, reader, tables);
  reader.carriedSections.Finish(tables);
  reader.renumbered = RenumberOwnJudgementCodes(tables);
  // The codes changed are told whole, as one sentence of the account.
  if (std::string report = RenumberedCodesReport(reader.renumbered); !report.empty()) {
    report.pop_back();
    reader.place.account->Add(report, "");
  }
}

}  // namespace borlex
