#include "borlex/import/old_bed_section_copy.h"

#include <set>

#include "borlex/import/exchange_vocabulary.h"
#include "borlex/import/old_bed_mapping.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "borlex/sections/token_lines.h"
#include "common/line_breaks.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// Every section whose records the versions from 2.10 on hold as the current
// one does but for renames and value changes the mapping gives; not the
// title, the penetration tests (centimetres before 4.00), the colours
// (merged into the geology rows), the notes (cut by the open), the water
// levels, the drilling records and the values merged into them.
// 工学的地質区分名現場土質名 is 岩石土区分 of 3.00; 土質岩種区分 before it has
// no rock codes and stays with the reader.
constexpr int kCarriedSections[] = {2,  6,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                    24, 25, 26, 27, 28, 29, 30, 31, 37, 41, 46, 47, 48, 49, 50, 51, 52, 53};
constexpr int kCoreInfoSection = 2;
constexpr std::string_view kRootElement = "ボーリング情報";
// The free information, the last section; its element keeps its name in
// every version.
constexpr int kFreeInfoSection = kSectionCount;

// The element names of a format: its record, its fields, its group tags.
void AddNames(const RecordFormat& f, std::set<std::string, std::less<>>& names) {
  ForEachElementOf(f, [&names](std::string_view name, ValueFormat) { names.emplace(name); });
}

// Every element the current records of the carried sections hold: an
// element of another name (a mistake of the file, or bytes that are no
// name) is not copied into a file we write.
bool IsCurrentElement(std::string_view name) {
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> n;
    for (int section : kCarriedSections)
      if (SectionTable[section].format) AddNames(*SectionTable[section].format, n);
    for (const RecordFormat& f : JudgeTableTagTemplates) AddNames(f, n);
    for (const ItemJudgeTableFormat& f : ItemJudgeTableTagTemplates) {
      n.insert(f.name);
      AddNames(f.head, n);
      AddNames(f.row, n);
    }
    AddNames(SptBlowTagTable, n);
    return n;
  }();
  return names.find(name) != names.end();
}

}  // namespace

bool IsCarriedSection(int section) {
  for (int s : kCarriedSections)
    if (s == section) return true;
  return false;
}

int CarriedSectionOf(const std::string& element) {
  const std::string tag = "<" + element + ">";
  for (int section : kCarriedSections)
    if (tag == SectionStartTags[section]) return section;
  return 0;
}

// The free information holds text only: the lines of its value, and of the
// text and the elements' values a file nests in it, in their order.
bool SectionCopy::TakeFreeText(const XmlToken& t, ExchangeTables& tables) {
  std::string& out = tables.carriedSections[kFreeInfoSection];
  if (freeDepth_ == 0) {
    if (section_ != 0 || "<" + std::string(t.name) + ">" != SectionStartTags[kFreeInfoSection]) return false;
    if (t.kind == XmlToken::Kind::Element) out += FreeTextLines(t.raw);
    if (t.kind == XmlToken::Kind::Start) freeDepth_ = 1;
    return false;
  }
  switch (t.kind) {
    case XmlToken::Kind::Start: ++freeDepth_; break;
    case XmlToken::Kind::End: return --freeDepth_ > 0;
    case XmlToken::Kind::Element: out += FreeTextLines(t.raw); break;
    case XmlToken::Kind::Text: out += FreeTextLines(t.value); break;
    default: break;
  }
  return true;
}

bool SectionCopy::Take(const XmlToken& t, int formatCode, ExchangeTables& tables, const ReadPlace& place) {
  if (TakeFreeText(t, tables)) return true;
  if (t.kind == XmlToken::Kind::Special || t.kind == XmlToken::Kind::Text) return false;
  const std::string name(CurrentElementOf(formatCode, t.name));
  // What the current version has no place for is counted by the reader.
  if (name.empty()) return false;
  // A record begins while one is open: the file lost an end tag. The open
  // record ends here; the new one is not nested in it.
  if (section_ != 0 && t.kind == XmlToken::Kind::Start && IsSectionTagName(name)) {
    tables.carriedSections[section_] += open_.CloseAll();
    section_ = 0;
  }
  if (section_ != 0 && !IsCurrentElement(name)) {
    // Named after the open when it held a value.
    if (t.kind == XmlToken::Kind::Element && !XmlValueText(t.value).empty()) place.NoPlace(CleanEnteringText(name, false));
    return false;
  }
  if (section_ == 0) {
    if (t.kind != XmlToken::Kind::Start) return false;
    if (t.name == kRootElement) tables.carriedSections[0] = "1";
    section_ = CarriedSectionOf(name);
    if (section_ == 0) return false;
  }
  // One element per line, as the pages write them.
  std::string& out = tables.carriedSections[section_];
  if (out.empty() && section_ == kCoreInfoSection) out = std::string(kCoreInfoStartTag) + "\r\n";
  if (t.kind == XmlToken::Kind::End) {
    // The copy stays well formed whatever the file's tags.
    out += open_.End(name);
    if (!open_.AnyOpen()) section_ = 0;
    return false;
  }
  if (t.kind == XmlToken::Kind::Start) open_.Start(name);
  const OldBedMapping* m = FindOldBedMapping(formatCode, t.name);
  ValueChanger change;
  std::string unmapped;  // a code no list of the current version holds, as typed
  if (m)
    change = [m, &unmapped](const std::string& value) {
      bool notMapped = false;
      std::string changed = ChangedValue(m->change, value, &notMapped);
      if (notMapped) unmapped = value;
      return changed;
    };
  std::string lines;
  ValueRepair repair;
  AppendTokenLines(lines, t, name, change, &repair, ExchangeFieldKind(name));
  EnterValueRepair(*place.account, repair, ElementItem({}, name), place.line);
  if (!unmapped.empty()) place.account->Add(kAccountUnmappedCode, ElementItem({}, name) + " " + unmapped, place.line);
  // A judgement table's commas stay as written (its work file is XML).
  out += lines;
  return false;
}

void SectionCopy::Finish(ExchangeTables& tables) {
  if (section_ != 0) tables.carriedSections[section_] += open_.CloseAll();
  section_ = 0;
  freeDepth_ = 0;
}

}  // namespace borlex
