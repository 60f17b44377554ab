// The judge of the random save runs: a value typed is kept in the forms the
// writers give it, found in its own element only, named by a save's message,
// or lost silently.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/borlex/typed_value_judge.h"

TEST(TypedValueJudgeTest, TheFormsAValueIsKeptIn) {
  struct Case {
    const char* saved;
    const char* typed;
    bool code;
    bool kept;
  } cases[] = {
      {"abc", "abc", false, true},
      {"B-1", "  B-1", false, true},
      {"砂礫", "砂礫　", false, true},        // a full-width blank at the end
      {"0012", "12", false, true},            // a serial
      {"3000.00", "3000.001", false, true},   // two decimals of a number the writer formats
      {"12.5", "１２．５", false, true},      // full-width digits and point
      {"02", "02  世界測地系(JGD2011)", true, true},
      {"2.5", "2.50", false, false},          // a digit typed gone
      {"02", "02  世界測地系(JGD2011)", false, false},
      {"ab", "abc", false, false},
      {"", "x", false, false},
      {"12:3", "12:30", false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(save_runs::KeepsTyped(c.saved, c.typed, c.code), c.kept) << c.saved << " / " << c.typed;
  // Line breaks as the two characters a writer keeps them as.
  EXPECT_TRUE(save_runs::KeepsTyped("一行目\\n二行目", "一行目\r\n二行目", false));
  // The forms of a value's own writer: a key "%04d", one decimal, a whole part.
  EXPECT_TRUE(save_runs::KeepsTyped("0038", "38.32", false, {"%04d"}));
  EXPECT_TRUE(save_runs::KeepsTyped("7.0", "7", false, {"", "%.1f"}));
  EXPECT_TRUE(save_runs::KeepsTyped("12", "１２．５", false, {"%d"}));
  EXPECT_FALSE(save_runs::KeepsTyped("0038", "38.32", false));
  EXPECT_FALSE(save_runs::KeepsTyped("7.1", "7", false, {"%.1f"}));
}

TEST(TypedValueJudgeTest, AValueIsFoundInItsElementOrNamedElseLostSilently) {
  const std::string written =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<R>\r\n<a>A&amp;B&lt;C&gt;</a>\r\n<b>x</b>\r\n<c></c>\r\n</R>\r\n";
  const std::vector<save_runs::TypedValue> held = {
      {1, "A&B<C>", {"a"}, false},  // kept, decoded
      {2, "x", {"b"}, false},       // kept
      {3, "x", {"c"}, false},       // in another element only: lost
      {4, "長い名前", {"c"}, false}, // named by the save
      {5, " ", {"c"}, false},       // blanks alone: nothing to judge
      {2, "x", {"b"}, false},       // typed twice, judged once
  };
  save_runs::Counts c;
  const auto lost = save_runs::JudgeTyped(held, written, {"次の値は保存されません: 長い名前"}, c);
  EXPECT_EQ(c.typedChecked, 4);
  EXPECT_EQ(c.typedKept, 2);
  EXPECT_EQ(c.typedNamed, 1);
  EXPECT_EQ(c.typedSilent, 1);
  ASSERT_EQ(lost.size(), 1u);
  EXPECT_EQ(lost[0], "3 (c): \"x\"");
}

// A value is named only as a word of its own, never inside a longer number,
// path or ASCII word of a message.
TEST(TypedValueJudgeTest, AShortValueIsNamedOnlyAsAWordOfItsOwn) {
  const struct {
    const char* typed;
    const char* message;
    bool named;
  } cases[] = {
      {"1", "C:\\out\\F12.XML に保存しました", false},
      {"1", "2013年 保存", false},
      {"12", "値 12 は保存されません", true},
      {"B", "BED0001.XML", false},
      {"B", "区分 B: 一覧にないコード", true},
      {"長い名前", "次の値は保存されません: 長い名前です", true},
      // After a full-width colon: its second byte is no letter before the value.
      {"12", "　測地：12\n", true},
      {"F", "　測地：12", false},
      // A long value is named by its head, which goes on as the value does.
      {"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", "名：xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx", true},
  };
  for (const auto& c : cases) EXPECT_EQ(save_runs::NamedBy({c.message}, c.typed), c.named) << c.typed << " " << c.message;
}
