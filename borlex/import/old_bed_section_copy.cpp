#include "borlex/import/old_bed_section_copy.h"

#include <set>

#include "borlex/import/old_bed_mapping.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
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

// The element names of a format: its record, its fields, its group tags.
void AddNames(const RecordFormat& f, std::set<std::string, std::less<>>& names) {
  if (*f.Element()) names.insert(f.Element());
  for (const RecordLine& line : f.Lines()) {
    if (line.IsField()) {
      names.insert(line.text);
      continue;
    }
    std::string tag = GetElementText(line.text, "<", ">");
    if (!tag.empty() && tag.front() == '/') tag.erase(0, 1);
    if (!tag.empty()) names.insert(tag);
  }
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

void SectionCopy::Take(const XmlToken& t, int formatCode, ExchangeTables& tables, UnplacedValues& unplaced) {
  if (t.kind == XmlToken::Kind::Special || t.kind == XmlToken::Kind::Text) return;
  const std::string name(CurrentElementOf(formatCode, t.name));
  // What the current version has no place for is counted by the reader.
  if (name.empty()) return;
  if (section_ != 0 && !IsCurrentElement(name)) {
    // Named after the open when it held a value.
    if (t.kind == XmlToken::Kind::Element && !XmlValueText(t.value).empty()) ++unplaced[CleanEnteringText(name, false)];
    return;
  }
  if (section_ == 0) {
    if (t.kind != XmlToken::Kind::Start) return;
    if (t.name == kRootElement) tables.carriedSections[0] = "1";
    section_ = CarriedSectionOf(name);
    if (section_ == 0) return;
  }
  // One element per line, as the pages write them; in a judgement table a
  // "," of a value would split the page's cells.
  std::string& out = tables.carriedSections[section_];
  if (out.empty() && section_ == kCoreInfoSection) out = std::string(kCoreInfoStartTag) + "\r\n";
  switch (t.kind) {
    case XmlToken::Kind::Element:
    case XmlToken::Kind::Empty: {
      const OldBedMapping* m = FindOldBedMapping(formatCode, t.name);
      std::string value = t.kind == XmlToken::Kind::Element ? XmlValueText(t.value) : std::string();
      if (m) value = ChangedValue(m->change, value);
      value = plat::XmlEscape(value);
      if (SectionTable[section_].judgeTable) value = StrReplaceAll(value, ",", "、");
      out += "<" + name + ">" + value + "</" + name + ">\r\n";
      break;
    }
    case XmlToken::Kind::Start:
      out += "<" + name + ">\r\n";
      open_.Start(name);
      break;
    case XmlToken::Kind::End:
      // The copy stays well formed whatever the file's tags.
      out += open_.End(name);
      if (!open_.AnyOpen()) section_ = 0;
      break;
    default: break;
  }
}

void SectionCopy::Finish(ExchangeTables& tables) {
  if (section_ != 0) tables.carriedSections[section_] += open_.CloseAll();
  section_ = 0;
}

}  // namespace borlex
