#include <gtest/gtest.h>

#include <string>

#include "common/open_account.h"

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
  // 41 bytes: 20 double-byte characters and one more byte; the cut keeps 20.
  a.Add(kAccountNoPlace, "あいうえおかきくけこさしすせそたちつてとx");
  const std::string m = a.Message();
  EXPECT_NE(m.find("<要素19> 1件"), std::string::npos);
  EXPECT_EQ(m.find("<要素20>"), std::string::npos);
  EXPECT_EQ(m.find(kAccountRepeated), std::string::npos);
  EXPECT_NE(m.find("　ほか 7件\n"), std::string::npos);  // 5 + the long one + the repeated one
  OpenAccount b;
  b.Add(kAccountNoPlace, "あいうえおかきくけこさしすせそたちつて" "と" "な");
  EXPECT_EQ(b.Message(), std::string(kAccountNoPlace) + "\n　あいうえおかきくけこさしすせそたちつてと 1件\n");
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
