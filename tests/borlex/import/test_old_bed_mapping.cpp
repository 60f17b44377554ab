// The version mapping walked against the public DTDs: every value element of
// every older version reaches an element of the current record formats or is
// named as having no place, and every entry names elements that exist.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "borlex/import/old_bed_mapping.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "common/strings.h"
#include "import_support.h"

using namespace borlex;

namespace {

// Value elements by format code, from the DTDs.
std::map<int, std::set<std::string>> DtdValueElements() {
  const std::map<std::string, int> codes = {{"2.00", 200}, {"2.01", 201}, {"2.10", 202}, {"3.00", 203}, {"4.00", 204}};
  std::map<int, std::set<std::string>> out;
  for (const std::string& line : import_test::SplitLines(import_test::ReadBytes(import_test::FixturePath("dtd/value_elements.tsv")))) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    std::string element = line.substr(tab + 1);
    while (!element.empty() && (element.back() == '\r' || element.back() == '\n')) element.pop_back();
    out[codes.at(line.substr(0, tab))].insert(element);
  }
  return out;
}

void AddFormat(const RecordFormat& f, std::set<std::string>& names) {
  for (const RecordLine& line : f.Lines())
    if (line.IsField()) names.insert(line.text);
}

// The value elements the current version's records hold.
std::set<std::string> CurrentValueElements() {
  std::set<std::string> names;
  for (const SectionInfo& s : SectionTable)
    if (s.format) AddFormat(*s.format, names);
  AddFormat(HeaderFragmentLines, names);
  AddFormat(SptBlowTagTable, names);
  for (const RecordFormat& f : JudgeTableTagTemplates) AddFormat(f, names);
  for (const ItemJudgeTableFormat& f : ItemJudgeTableTagTemplates) {
    AddFormat(f.head, names);
    AddFormat(f.row, names);
  }
  for (const GeologyClassItem& item : GeologyClassTagTable) AddFormat(item.format, names);
  for (const RecordFormat& f : MultiSectionTagTable) AddFormat(f, names);
  for (const RecordFormat& f : DepthValueTagTable) AddFormat(f, names);
  for (const RecordFormat& f : ObsNotesTagTable) AddFormat(f, names);
  for (const RecordFormat& f : ColorClassTagTable) AddFormat(f, names);
  for (const RecordFormat& f : QxTagTable) AddFormat(f, names);
  names.insert("適用規格");  // fixed lines of the header, carried from the file
  names.insert("フリー情報");  // free text lines
  return names;
}

TEST(OldBedMapping, EveryValueElementOfEveryVersionHasItsCurrentElementOrNone) {
  const auto dtd = DtdValueElements();
  const std::set<std::string> current = CurrentValueElements();
  ASSERT_EQ(dtd.size(), 5u);
  for (const auto& [code, elements] : dtd) {
    for (const std::string& element : elements) {
      const std::string_view target = CurrentElementOf(code, element);
      if (target.empty()) continue;  // named as having no place
      EXPECT_TRUE(current.count(std::string(target))) << code << " " << element << " -> " << target;
    }
  }
}

TEST(OldBedMapping, EveryEntryNamesAnElementOfItsVersions) {
  const auto dtd = DtdValueElements();
  for (const OldBedMapping& m : OldBedMappings()) {
    EXPECT_LE(m.firstCode, m.lastCode) << m.element;
    bool found = false;
    for (int code = m.firstCode; code <= m.lastCode; ++code) found = found || dtd.at(code).count(std::string(m.element));
    // Entries for group elements (a table's or record's start tag) are not
    // value elements; their children are.
    const bool group = m.current.empty() ? false : !CurrentValueElements().count(std::string(m.current));
    EXPECT_TRUE(found || group) << m.element;
  }
}

TEST(OldBedMapping, ValueChangesOfTheRenames) {
  struct Case {
    ValueChange change;
    const char* value;
    const char* expected;
  } cases[] = {
      {ValueChange::kCentimetresToMillimetres, "10", "100"},
      {ValueChange::kCentimetresToMillimetres, "7.5", "75"},
      {ValueChange::kCentimetresToMillimetres, "", ""},
      {ValueChange::kNegated, "5.05", "-5.05"},
      {ValueChange::kNegated, "0", "0.00"},
      {ValueChange::kClassInTens, "0", "00"},
      {ValueChange::kClassInTens, "3", "30"},
      {ValueChange::kClassInTens, "9", "9"},    // other: kept
      {ValueChange::kClassInTens, "50", "50"},  // already of the current list
      {ValueChange::kNone, "012", "012"},
      // Only a number by the rule is converted, every digit kept; what is
      // none stays as typed, never converted by its first digits.
      {ValueChange::kCentimetresToMillimetres, "2,50", "2,50"},
      {ValueChange::kCentimetresToMillimetres, "1234.567", "12345.67"},
      {ValueChange::kCentimetresToMillimetres, "１０", "100"},
      {ValueChange::kNegated, "1,5", "1,5"},
      {ValueChange::kClassInTens, "3x", "3x"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChangedValue(c.change, c.value), c.expected) << c.value;
}

// A class code is read as the number it spells before it is mapped: every
// spelling of 1 becomes 10; what is no class of the older list stays as
// typed and, unless a code of the current list, is to be named.
TEST(OldBedMapping, AClassCodeIsReadAsTheNumberItSpells) {
  struct Case {
    const char* value;
    const char* expected;
    bool unmapped;
  } cases[] = {
      {"1", "10", false},   {"01", "10", false},   {"+1", "10", false},  {"１", "10", false},
      {"001", "10", false}, {"1.0", "10", false},  {"1E0", "10", false}, {"+001", "10", false},
      {"0", "00", false},   {"5.00", "50", false}, {"", "", false},
      {"50", "50", false},  {"99", "99", false},   // codes of the current list
      {"9", "9", true},     {"1.5", "1.5", true},  {"6", "6", true},     {"3x", "3x", true},  {"-1", "-1", true},
  };
  for (const Case& c : cases) {
    bool unmapped = !c.unmapped;
    EXPECT_EQ(ChangedValue(ValueChange::kClassInTens, c.value, &unmapped), c.expected) << c.value;
    EXPECT_EQ(unmapped, c.unmapped) << c.value;
  }
}

TEST(OldBedMapping, RenamesHoldForTheirVersionsOnly) {
  EXPECT_EQ(CurrentElementOf(203, "総掘進長"), "総削孔長");
  EXPECT_EQ(CurrentElementOf(204, "総削孔長"), "総削孔長");
  EXPECT_EQ(CurrentElementOf(203, "岩石土区分_岩石"), "工学的地質区分名現場土質名_岩石");
  EXPECT_EQ(CurrentElementOf(202, "風化区分_風化区分"), "風化の程度区分_風化の程度区分");
  EXPECT_EQ(CurrentElementOf(203, "ハンマー落下用具_名称"), "");
  EXPECT_EQ(CurrentElementOf(205, "ハンマー落下用具_名称"), "ハンマー落下用具_名称");  // 5.00: as it stands
}

}  // namespace
