#include <gtest/gtest.h>

#include "common/element_reader.h"
#include "common/line_breaks.h"

using namespace borlex;

// A typed text and its stored form: line breaks as "\n", a typed backslash
// before an "n" or a line break doubled, every other byte as it stands.
TEST(LineBreaks, TypedTextAndItsStoredFormGoBothWays) {
  struct Case {
    std::string typed, stored;
  } cases[] = {
      {"", ""},
      {"砂質\r\n表n&<硬>", "砂質\\n表n&<硬>"},   // the trail byte of 表 is no backslash
      {"一行目\r\n\r\n三行目", "一行目\\n\\n三行目"},
      {"C:\\new", "C:\\\\new"},                  // a typed backslash and n stay so
      {"C:\\data\\x", "C:\\data\\x"},            // other backslashes stand as they are
      {"a\\\\n", "a\\\\\\\\n"},
      {"a\\\r\nb", "a\\\\\\nb"},                 // a backslash ending a line
      {"a\\", "a\\"},
      {"\r\n", "\\n"},
      {"表\\n", "表\\\\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextToStoredNote(c.typed), c.stored) << c.typed;
    EXPECT_EQ(StoredNoteToText(c.stored), c.typed) << c.stored;
  }
  // LF and CR alone are line breaks too.
  EXPECT_EQ(TextToStoredNote("a\nb\rc"), "a\\nb\\nc");
  EXPECT_EQ(StoredNoteToText("a\\nb\\nc"), "a\r\nb\r\nc");
}

// A value read from a file is already stored: its "\n" stay line breaks and
// its own line breaks join them.
TEST(LineBreaks, AValueOverSeveralLinesOfAFileIsStoredOnOne) {
  EXPECT_EQ(LineBreaksToStoredNote("一行目\\n二行目\r\n三行目\n"), "一行目\\n二行目\\n三行目\\n");
  EXPECT_EQ(LineBreaksToStoredNote("C:\\\\new\r\nx"), "C:\\\\new\\nx");
  EXPECT_EQ(StoredNoteToText(LineBreaksToStoredNote("a\\\r\nb")), "a\\\r\nb");
  // The same when a value enters from an outside file.
  EXPECT_EQ(CleanEnteringText("a\\\r\nb\x01"), "a\\\\\\nb");
  EXPECT_EQ(CleanEnteringText("a\r\nb", false), "ab");
}

TEST(LineBreaks, ACutNeverEndsInsideALineBreakOrADoubledBackslash) {
  struct Case {
    std::string stored;
    std::size_t limit;
    std::string cut;
  } cases[] = {
      {"abcde\\nx", 6, "abcde"},     // half a "\n"
      {"abcde\\nx", 7, "abcde\\n"},
      {"ab\\\\nx", 3, "ab"},         // inside a typed backslash and n
      {"ab\\\\nx", 4, "ab"},
      {"ab\\\\nx", 5, "ab\\\\n"},
      {"ab\\cd", 3, "ab\\"},        // a lone backslash is a character
      {"abcdef表", 7, "abcdef"},
      {"ab表\\n", 4, "ab表"},        // the trail byte of 表 is no backslash
      {"short", 10, "short"},
  };
  for (const Case& c : cases) EXPECT_EQ(CutStoredNote(c.stored, c.limit), c.cut) << c.stored << " " << c.limit;
}

// A judgement-table value in a cell of its page's comma-separated lines: a
// "," would split the cell; the master files hold a line break as "\n", the
// work-file lines keep what they hold.
TEST(LineBreaks, AJudgementTableValueFitsOneCell) {
  struct Case {
    std::string value;
    CellBreaks breaks;
    std::string cell;
  } cases[] = {
      {"砂,礫,粘土", CellBreaks::Kept, "砂、礫、粘土"},
      {"砂,礫,粘土", CellBreaks::Stored, "砂、礫、粘土"},
      {"<a>x,y</a>\r\n", CellBreaks::Kept, "<a>x、y</a>\r\n"},
      {"一行目,\r\n二行目\n三", CellBreaks::Stored, "一行目、\\n二行目\\n三"},
      {"a\rb", CellBreaks::Stored, "a\rb"},
      {"ソ表,", CellBreaks::Kept, "ソ表、"},
      {"", CellBreaks::Stored, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeTableCellText(c.value, c.breaks), c.cell) << c.value;
}
