#include <gtest/gtest.h>

#include <string>

#include "common/open_account.h"
#include "common/observation_notes.h"
#include "tests/common/message_fixture.h"

namespace {

using namespace borlex;

TEST(OpenAccount, GroupsByHeadingAndItemWithFirstLineAndCount) {
  OpenAccount a;
  EXPECT_EQ(a.Message(), "");
  a.Add(kAccountNoPlace, "<標題情報>/<旧項目>", 12);
  a.Add(kAccountOverLimit, "水位", 0, 10);
  a.Add(kAccountNoPlace, "<標題情報>/<旧項目>", 30);
  a.Add(kAccountNoPlace, "<コア>/<X>", 0);
  a.Add(kAccountOverLimit, "水位", 0, 0);  // nothing to tell
  EXPECT_EQ(a.Message(), std::string(kAccountNoPlace) + "\n" +
                             "　<標題情報>/<旧項目> 12行目 2件\n"
                             "　<コア>/<X> 1件\n" +
                             kAccountOverLimit + "\n" + "　水位 10件\n");
  EXPECT_EQ(a.CountUnder(kAccountNoPlace), 3);
  EXPECT_EQ(a.Entries().size(), 4u);
}

TEST(OpenAccount, ShowsTwentyItemsCountsTheRestAndCutsLongNamesWhole) {
  OpenAccount a;
  for (int i = 0; i < 25; ++i) a.Add(kAccountNoPlace, "<要素" + std::to_string(i) + ">");
  a.Add(kAccountRepeated, "<調査名>");
  // 41 bytes: 20 double-byte characters and one more byte.
  a.Add(kAccountNoPlace, "あいうえおかきくけこさしすせそたちつてとx");
  const std::string m = a.Message();
  // The later heading keeps its first line of the twenty.
  EXPECT_NE(m.find("<要素18> 1件"), std::string::npos);
  EXPECT_EQ(m.find("<要素19>"), std::string::npos);
  EXPECT_NE(m.find(std::string(kAccountRepeated) + "\n　<調査名> 1件\n"), std::string::npos);
  EXPECT_NE(m.find("　ほか 7件\n" + std::string(kAccountWholeListHint) + "\n"), std::string::npos);  // 6 + the long one
  // A name longer than a line is shown whole: it is what the line gives.
  OpenAccount b;
  b.Add(kAccountNoPlace, "あいうえおかきくけこさしすせそたちつて" "と" "な");
  EXPECT_EQ(b.Message(), std::string(kAccountNoPlace) + "\n　あいうえおかきくけこさしすせそたちつてとな 1件\n");
}

}  // namespace

namespace {

// A sentence of its own (an entry without an item) is told whole, in its
// place among the headings, even after the item lines' cap.
TEST(OpenAccount, SentencesAreToldWholeWhateverTheCap) {
  OpenAccount a;
  a.Add("ファイルが壊れています.\n<a> 3行目", "");
  for (int i = 0; i < 22; ++i) a.Add(kAccountNoPlace, "<要素" + std::to_string(i) + ">", i + 1);
  a.Add("UTF-8 のバイト順マークがあります。", "");
  a.Add("UTF-8 のバイト順マークがあります。", "");
  const std::string m = a.Message();
  EXPECT_EQ(m.find("ファイルが壊れています.\n<a> 3行目\n" + std::string(kAccountNoPlace) + "\n　<要素0> 1行目 1件\n"), 0u);
  EXPECT_NE(m.find("　<要素19> 20行目 1件\nUTF-8 のバイト順マークがあります。\n　ほか 2件\n"), std::string::npos) << m;
  EXPECT_EQ(m.find("UTF-8 のバイト順マークがあります。"), m.rfind("UTF-8 のバイト順マークがあります。"));
}

}  // namespace

namespace {

// A sentence enters without the line ends it closes with, an empty one not at
// all; another account's entries follow this one's, its own appended twice.
TEST(OpenAccount, SentencesAndAppendedAccounts) {
  OpenAccount a;
  a.AddSentence("ファイルが壊れています.\n<a> 3行目\r\n\n");
  a.AddSentence("");
  a.AddSentence("\n");
  OpenAccount b;
  b.Add(kAccountOverLimit, "試験情報", 0, 2);
  a.Append(b);
  EXPECT_EQ(a.Message(), "ファイルが壊れています.\n<a> 3行目\n" + std::string(kAccountOverLimit) + "\n　試験情報 2件\n");
  a.Append(a);
  EXPECT_EQ(a.Entries().size(), 4u);
  EXPECT_EQ(a.CountUnder(kAccountOverLimit), 4);
}

}  // namespace

// The box after an open names its file in its first line; the account's
// entries follow as Message() lists them. Clear forgets the file.
TEST(OpenAccount, TheShownMessageNamesTheFileFirst) {
  OpenAccount a;
  a.SetSource("C:\\in\\BED0400.XML");
  EXPECT_EQ(a.ShownMessage(), "");  // nothing entered: no box
  a.Add(kAccountNoPlace, "<ハンマー落下用具_コード>", 71);
  EXPECT_EQ(a.ShownMessage(), "C:\\in\\BED0400.XML を開きました.\n" + a.Message());
  a.Clear();
  a.Add(kAccountNoPlace, "<a>", 1);
  EXPECT_EQ(a.ShownMessage(), a.Message());
}

// Every reader names an element in one form: "<parent>/<name>", or "<name>"
// alone when there is no parent or the path would not fit a line.
TEST(OpenAccount, ElementsAreNamedInOneForm) {
  struct Case {
    const char* parent;
    const char* name;
    const char* want;
  } cases[] = {
      {"", "ハンマー落下用具_コード", "<ハンマー落下用具_コード>"},
      {"ハンマ落下用具", "ハンマ落下用具_コード", "<ハンマ落下用具>/<ハンマ落下用具_コード>"},
      {"観察記事記事記事記事記事", "観察記事_下端深度", "<観察記事_下端深度>"},  // the path would pass 40 bytes
  };
  for (const Case& c : cases) EXPECT_EQ(ElementItem(c.parent, c.name), c.want) << c.name;
}

// A file whose lines are full: the twenty lines go to the first kinds, yet
// every later kind of loss shows its first item, not only a larger
// 「ほか N件」; the whole list, every item of every heading, is what Ctrl+C
// copies from the box.
TEST(OpenAccount, EveryKindOfLossShowsItsFirstItemUnderTheCap) {
  OpenAccount a;
  for (int i = 0; i < 30; ++i) a.Add(kAccountOverLimit, "<観察記事>/<観察記事_記事" + std::to_string(i) + ">", 100 + i);
  for (int i = 0; i < 4; ++i) a.Add(kAccountNotNumber, "<標準貫入試験>/<打撃回数" + std::to_string(i) + ">", 200 + i);
  a.Add(LongObservationHeading(1600), "備考 3行目 12.50m", 0);
  a.Add(kAccountRepeated, "<備考>/<備考_備考内容>", 812);
  const std::string m = a.Message();
  // 4 headings: one line each, the 16 more to the first in order.
  const std::string want = std::string(kAccountOverLimit) + "\n" + [] {
    std::string lines;
    for (int i = 0; i < 17; ++i) lines += "　<観察記事>/<観察記事_記事" + std::to_string(i) + "> " + std::to_string(100 + i) + "行目 1件\n";
    return lines;
  }() + kAccountNotNumber + "\n　<標準貫入試験>/<打撃回数0> 200行目 1件\n" + LongObservationHeading(1600) +
                           "\n　備考 3行目 12.50m 1件\n" + kAccountRepeated +
                           "\n　<備考>/<備考_備考内容> 812行目 1件\n　ほか 16件\n" + kAccountWholeListHint + "\n";
  EXPECT_EQ(m, want);
  std::size_t lines = 0;
  for (char c : m) lines += c == '\n';
  EXPECT_EQ(lines, 4u + 20u + 2u);
  // The whole list: every item, in the same order, nothing counted away.
  const std::string whole = a.WholeMessage();
  EXPECT_EQ(whole.find("ほか"), std::string::npos);
  for (const AccountEntry& e : a.Entries()) EXPECT_NE(whole.find("　" + e.item + " "), std::string::npos) << e.item;
  EXPECT_LT(whole.find("<観察記事_記事29>"), whole.find(kAccountNotNumber));
  // A list that fits is the same either way.
  OpenAccount small;
  small.Add(kAccountNoPlace, "<a>", 3);
  EXPECT_EQ(small.WholeMessage(), small.Message());
}

// An item line cut at 40 bytes keeps the name it gives: the leading parts of
// the path go, "…/" in their place; the name itself, an element's or an
// attribute's, is never cut, however long; only a value after it is, at a
// whole character.
TEST(OpenAccount, AnItemLineCutsThePathNeverTheName) {
  const std::string longValue(70, 'v');
  struct Case {
    std::string item;
    std::string want;
  } cases[] = {
      // 42 bytes: the attribute 備考 lost its 考 before.
      {"<ボーリング情報>/<ボーリング名>の属性 備考", "…/<ボーリング名>の属性 備考"},
      {"<標題情報>/<調査名>", "<標題情報>/<調査名>"},  // fits: as it is
      {"<コア情報>/<観察記事>/<観察記事_下端深度_下端深度>", "…/<観察記事_下端深度_下端深度>"},
      // Parts go, one by one, until the rest fits.
      {"<ボーリング情報>/<コア情報>/<孔内水位>/<孔内水位_測定年月日>", "…/<孔内水位>/<孔内水位_測定年月日>"},
      // The name fits only without the mark: whole, without it.
      {"<a>/<あいうえおかきくけこさしすせそた>の属性", "<あいうえおかきくけこさしすせそた>の属性"},
      // A name too long by itself: whole, its path gone.
      {"<a>/<あいうえおかきくけこさしすせそたちつてとな>", "<あいうえおかきくけこさしすせそたちつてとな>"},
      {"<データシート交換用データ作成ソフトウェア>", "<データシート交換用データ作成ソフトウェア>"},
      // An attribute of a long element: the element and the attribute whole,
      // with its value.
      {"<データシート交換用データ作成ソフトウェア>の属性 xyz=\"1\"",
       "<データシート交換用データ作成ソフトウェア>の属性 xyz=\"1\""},
      {"<a>/<データシート交換用データ作成ソフトウェア>の属性 属性名=\"値\"",
       "<データシート交換用データ作成ソフトウェア>の属性 属性名=\"値\""},
      // A long value after the name: cut, at a character, the name whole.
      {"<観察記事>/<観察記事_記事> " + longValue, "<観察記事_記事> " + std::string(63, 'v') + "…"},
      {"<備考>の属性 note=\"" + std::string(63, 'v') + "あいう\"",
       "<備考>の属性 note=\"" + std::string(62, 'v') + "…"},
      // No element path: a record's kind and field, whole up to the value's limit.
      {"あいうえおかきくけこさしすせそたちつてとx", "あいうえおかきくけこさしすせそたちつてとx"},
  };
  for (const Case& c : cases) EXPECT_EQ(ItemLine(c.item), c.want) << c.item;
  OpenAccount a;
  a.Add(kAccountAttribute, "<ボーリング情報>/<ボーリング名>の属性 備考", 9);
  EXPECT_EQ(a.Message(), std::string(kAccountAttribute) + "\n　…/<ボーリング名>の属性 備考 9行目 1件\n");
  a.Clear();
  a.Add(kAccountNoPlace, ElementItem("土質試験及び地盤調査管理ファイル", "データシート交換用データ作成ソフトウェア"), 42);
  EXPECT_EQ(a.Message(), std::string(kAccountNoPlace) + "\n　<データシート交換用データ作成ソフトウェア> 42行目 1件\n");
}

// An attribute is named by its element, its whole name and its value.
TEST(OpenAccount, AnAttributeIsNamedWithItsValue) {
  EXPECT_EQ(AttributeItem("<調査名>", "x", "1"), "<調査名>の属性 x=\"1\"");
  EXPECT_EQ(AttributeItem("<a>", "", "v"), "<a>の属性 =\"v\"");  // a value without a name still shows
}

// The box after an open shows the capped list; what Ctrl+C copies from it is
// the whole list, with the file's line first.
class OpenAccountBox : public HeadlessCoreTest {};

TEST_F(OpenAccountBox, TheBoxCopiesTheWholeList) {
  OpenAccount a;
  a.SetSource("C:\\in\\BED0110.XML");
  for (int i = 0; i < 25; ++i) a.Add(kAccountNoPlace, "<要素" + std::to_string(i) + ">", i + 1);
  ShowOpenAccount(a);
  ASSERT_EQ(fe.Messages().size(), 1u);
  const ui::MessageBoxRequest& box = fe.Messages()[0];
  EXPECT_EQ(box.text, a.ShownMessage());
  EXPECT_EQ(ui::CopiedText(box), a.WholeShownMessage());
  EXPECT_EQ(ui::CopiedText(box).find("C:\\in\\BED0110.XML を開きました.\n"), 0u);
  EXPECT_NE(ui::CopiedText(box).find("<要素24> 25行目 1件\n"), std::string::npos);
  // A list that fits: the box's text is all there is.
  OpenAccount b;
  b.Add(kAccountNoPlace, "<a>", 1);
  ShowOpenAccount(b);
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[1].wholeText, "");
  EXPECT_EQ(ui::CopiedText(fe.Messages()[1]), b.ShownMessage());
}
