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
