#include "borlex/import/exchange_vocabulary.h"

#include <map>
#include <string>

#include "borlex/import/old_bed_mapping.h"
#include "borlex/import/old_bed_tables.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "common/strings.h"

namespace borlex {

namespace {

struct Vocabulary {
  std::map<std::string, ValueFormat, std::less<>> formats;  // current elements
  std::map<std::string, int, std::less<>> known;            // every version's

  Vocabulary() {
    auto current = [this](std::string_view name, ValueFormat format) {
      auto [it, added] = formats.emplace(std::string(name), format);
      // A name written by two formats is numeric only when both say so.
      if (!added && !WritesOnlyNumbers(format)) it->second = ValueFormat::AsTyped;
      known.emplace(std::string(name), 0);
    };
    auto older = [this](std::string_view name) {
      if (name.starts_with('<')) name.remove_prefix(1);
      if (name.ends_with('>')) name.remove_suffix(1);
      if (name.starts_with('/')) name.remove_prefix(1);
      if (!name.empty()) known.emplace(std::string(name), 0);
    };
    for (int s = 1; s <= kSectionCount; ++s) {
      if (SectionTable[s].format) ForEachElementOf(*SectionTable[s].format, current);
      older(SectionStartTags[s]);
    }
    for (const RecordFormat* f : {&HeaderFragmentLines, &TitleTagTable, &EngGeoNameTagTable, &SptTagTable,
                                  &SptDetailTagTable, &SptBlowTagTable, &LugeonTagTable, &LugeonDetailTagTable,
                                  &DensityConsistencyTagTable, &LoadTestTagTable, &PermeabilityTagTable,
                                  &SamplingTagTable, &GeologicAgeTagTable, &WaterLevelTagTable,
                                  &DrillingProcessTagTable, &CoreTubeBitTagTable, &FaultZoneTagTable,
                                  &CasingTagTable, &GwLoggingTagTable, &TracerDetailTagTable})
      ForEachElementOf(*f, current);
    for (int set = 0; set < 4; ++set) ForEachElementOf(EngGeoNameRecord(set & 1, set & 2), current);
    for (const auto* group : {&ColorClassTagTable, &ObsNotesTagTable, &QxTagTable})
      for (const RecordFormat& f : *group) ForEachElementOf(f, current);
    for (const RecordFormat& f : DepthValueTagTable) ForEachElementOf(f, current);
    for (const RecordFormat& f : MultiSectionTagTable) ForEachElementOf(f, current);
    for (const RecordFormat& f : JudgeTableTagTemplates) ForEachElementOf(f, current);
    for (const GeologyClassItem& item : GeologyClassTagTable) ForEachElementOf(item.format, current);
    for (const ItemJudgeTableFormat& f : ItemJudgeTableTagTemplates) {
      older(f.name);
      ForEachElementOf(f.head, current);
      ForEachElementOf(f.row, current);
    }
    older(kCoreInfoStartTag);
    older("ボーリング情報");
    // The older versions' groups whose fields do not carry the group's name.
    older("港湾局指定コード");
    // The older versions: the readers' tables and the mapping of every version.
    for (const OldBedStartTag& tag : OldBedStartTags())
      if (tag.text) older(tag.text);
    for (int state = 1000; state < 1100; ++state)
      if (const OldBedSection* s = FindOldBedSection(state))
        for (const OldBedField& f : s->fields) older(f.element);
    for (int kind = 1; kind <= kOldBedClassKinds; ++kind) {
      older(std::string(OldBedKind(kind).name));
      older(std::string(OldBedKind(kind).name) + "判定表");
      for (const OldBedField& f : OldBedJudgementFields(kind)) older(f.element);
      for (const OldBedField& f : OldBedClassDataFields(kind)) older(f.element);
    }
    for (const OldBedTitleField& f : OldBedTitleFields()) older(f.element);
    for (const OldBedMapping& m : OldBedMappings()) {
      older(m.element);
      older(m.current);
    }
  }
};

const Vocabulary& TheVocabulary() {
  static const Vocabulary v;
  return v;
}

}  // namespace

void ForEachElementOf(const RecordFormat& f, const std::function<void(std::string_view, ValueFormat)>& add) {
  if (*f.Element()) add(f.Element(), ValueFormat::AsTyped);
  for (const RecordLine& line : f.Lines()) {
    if (line.IsField()) {
      add(line.text, line.format);
      continue;
    }
    std::string tag = GetElementText(line.text, "<", ">");
    if (!tag.empty() && tag.front() == '/') tag.erase(0, 1);
    // "<a>value</a>" of a fixed line, and blanks or attributes after a name.
    if (const std::size_t blank = tag.find(' '); blank != std::string::npos) tag.resize(blank);
    if (!tag.empty()) add(tag, ValueFormat::AsTyped);
  }
}

bool IsKnownExchangeElement(std::string_view name) {
  const Vocabulary& v = TheVocabulary();
  if (name.empty()) return false;
  if (v.known.find(name) != v.known.end()) return true;
  // A group is named as the prefix of its fields ("ハンマー落下用具" of
  // "ハンマー落下用具_コード").
  const std::string prefix = std::string(name) + "_";
  const auto it = v.known.lower_bound(prefix);
  return it != v.known.end() && std::string_view(it->first).starts_with(prefix);
}

ValueFormat CurrentValueFormat(std::string_view name) {
  const Vocabulary& v = TheVocabulary();
  const auto it = v.formats.find(name);
  return it == v.formats.end() ? ValueFormat::AsTyped : it->second;
}

bool WritesOnlyNumbers(ValueFormat format) {
  return format == ValueFormat::Fixed2 || format == ValueFormat::Integer || format == ValueFormat::Fixed1 ||
         format == ValueFormat::Fixed3;
}

}  // namespace borlex
