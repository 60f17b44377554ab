#include "borlex/import/exchange_vocabulary.h"

#include <map>
#include <set>
#include <string>

#include "borlex/import/old_bed_mapping.h"
#include "borlex/import/old_bed_tables.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// The endings of the names of fields that hold a number although the current
// version writes them as typed (a page or a list of codes gives them): the
// depths and measurements, the counts and the test and logging numbers that
// key their records, the codes of the title's lists and of the rock types
// and ages. A name holding "コード" is a code as well.
constexpr std::string_view kNumberEndings[] = {
    "深度",   "標高",     "削孔長",   "コア長",       "角度",       "方位",     "勾配",   "_度",
    "_分",    "_秒",      "座標",     "速度",         "採取率",     "質量",     "RQD",    "回転数",
    "給圧",   "孔径",     "能力",     "圧",           "圧力",       "量",       "開始点", "最大スケール",
    "ルジオン値", "ルジオン値区分", "水位", "測定時間", "濃度",       "比抵抗値", "係数",   "打撃回数",
    "総数",   "連番",     "試験番号", "検層番号",     "年代上限",   "年代下限", "岩相",   "岩石",
    "測地系", "調査目的", "調査対象", "柱状図様式",   "試錐機_方法",
};

// Whether a name ends with ending at a character's start.
bool EndsWithText(std::string_view name, std::string_view ending) {
  return name.ends_with(ending) && plat::IsCharBoundary(name, name.size() - ending.size());
}

struct Vocabulary {
  std::map<std::string, ValueFormat, std::less<>> formats;  // current elements
  std::map<std::string, int, std::less<>> known;            // every version's
  std::set<std::string, std::less<>> classCodes;            // a classification's code field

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
    for (const GeologyClassItem& item : GeologyClassTagTable) {
      ForEachElementOf(item.format, current);
      classCodes.emplace(item.format.FieldAt(item.format.FieldCount()).text);
    }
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

bool IsNumericExchangeField(std::string_view name) {
  if (name.empty()) return false;
  if (CurrentValueFormat(name) != ValueFormat::AsTyped) return true;
  if (TheVocabulary().classCodes.contains(name)) return true;
  if (plat::FindText(name, "コード") != std::string_view::npos) return true;
  for (std::string_view ending : kNumberEndings)
    if (EndsWithText(name, ending)) return true;
  return false;
}

ValueKind ExchangeFieldKind(std::string_view name) {
  if (IsNumericExchangeField(name)) return ValueKind::Number;
  return EndsWithText(name, "年月日") ? ValueKind::Date : ValueKind::Text;
}

}  // namespace borlex
