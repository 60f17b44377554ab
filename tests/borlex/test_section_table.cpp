/*
 * Checks the fixed section table against its lookups and record formats: each row is found by its
 * own number and agrees with the start-tag array, a format's record element and grid columns match
 * its section, buttons and count boxes are not shared, and judgement tables and detail pages sit
 * beside the sections they belong to.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"

using namespace borlex;

namespace {

TEST(SectionTable, EachRowIsItsSectionAndItsFormatIsItsElement) {
  for (const SectionInfo& s : SectionTable) {
    SCOPED_TRACE(s.number);
    EXPECT_EQ(&s, FindSection(s.number));
    EXPECT_STREQ(SectionStartTags[s.number], s.startTag);
    // Rows with no format, and sections 0 and 1, have no record element to compare.
    if (!s.format || s.number < 2) continue;
    // The record element of a section's format is the section's element.
    EXPECT_EQ(s.format->StartTag(), std::string(s.startTag));
    EXPECT_GE(s.format->FieldCount(), 1);
  }
  // Index 55 of the tag array holds a closing tag, yet FindSection(55) gives null: the array runs
  // past the table's rows.
  EXPECT_STREQ(SectionStartTags[55], "</コア情報>");
  EXPECT_STREQ(SectionStartTags[56], "");
  EXPECT_EQ(FindSection(-1), nullptr);
  EXPECT_EQ(FindSection(55), nullptr);
}

TEST(SectionTable, ButtonsAndCountBoxesAreEachUsedOnce) {
  std::set<int> buttons, boxes;
  int buttonCount = 0, boxCount = 0;
  for (const SectionInfo& s : SectionTable) {
    if (s.button) {
      ++buttonCount;
      buttons.insert(s.button);
      // A row with a button must also have a count box; a negative countBox means none.
      EXPECT_GE(s.countBox, 0) << s.number;
    }
    if (s.countBox >= 0) {
      ++boxCount;
      boxes.insert(s.countBox);
      EXPECT_LT(s.countBox, kCountBoxCount);
    }
  }
  EXPECT_EQ(buttonCount, 45);
  EXPECT_EQ(static_cast<int>(buttons.size()), buttonCount);
  // Every box is below kCountBoxCount, none repeats and there are kCountBoxCount of them, so each
  // index from 0 up is used exactly once.
  EXPECT_EQ(boxCount, kCountBoxCount);
  EXPECT_EQ(static_cast<int>(boxes.size()), boxCount);
}

TEST(SectionTable, GridFormatsNameTheirColumnsOnceAndInOrder) {
  for (const SectionInfo& s : SectionTable) {
    if (!s.format || s.number <= 2) continue;
    SCOPED_TRACE(s.number);
    std::set<int> columns;
    for (int n = 1; n <= s.format->FieldCount(); ++n) {
      const RecordLine& f = s.format->FieldAt(n);
      // Column 0 marks a field with no grid column.
      if (f.column == 0) continue;
      EXPECT_TRUE(columns.insert(f.column).second);
      // FieldOfColumn must give back the field number, counted from 1, that FieldAt was asked for.
      EXPECT_EQ(s.format->FieldOfColumn(f.column), n);
    }
  }
}

TEST(SectionTable, JudgementTablesFollowTheirClassificationAndCarryTheirSwitch) {
  // Each pair is {table's section, switch bit}; the classification follows at the next number with
  // code ten times the table's, e.g. 12 gives item 13 with code 120.
  const int bits[][2] = {{12, 1}, {14, 2}, {16, 4}, {18, 8}, {20, 16}, {22, 32}, {46, 0}};
  for (const auto& b : bits) {
    const SectionInfo& s = SectionTable[b[0]];
    EXPECT_TRUE(s.judgeTable) << b[0];
    EXPECT_EQ(s.judgeSwitch, b[1]);
    EXPECT_EQ(s.button, 0);
    const GeologyClassItem* item = FindGeologyClassItem(b[0] + 1);
    ASSERT_NE(item, nullptr) << b[0];
    EXPECT_EQ(item->judgeTableCode, b[0] * 10);
    EXPECT_EQ(SectionTable[b[0] + 1].format, &item->format);
  }
  int judgeTables = 0;
  for (const SectionInfo& s : SectionTable) judgeTables += s.judgeTable;
  EXPECT_EQ(judgeTables, 7);
}

TEST(SectionTable, DetailPagesFollowTheirTests) {
  // A detail page takes the section after its test; 51 has a count box, 10 has none.
  EXPECT_EQ(SectionTable[9].detailSection, 10);
  EXPECT_EQ(SectionTable[50].detailSection, 51);
  EXPECT_EQ(SectionTable[51].countBox, 43);
  EXPECT_EQ(SectionTable[10].countBox, -1);
}

}  // namespace
