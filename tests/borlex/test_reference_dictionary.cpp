// The reference dictionary file: whole lines kept however many, items by
// their headings, the learning rewrite, "[END]" and the refusal to rewrite a
// dictionary that was not read.
#include <string>
#include <vector>

#include "borlex/reference_dictionary.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

using Words = std::vector<std::string>;

const char* const kDic =
    "// 参考データ\r\n"
    "[コアチューブ]\r\n"
    "T2-101\r\n"
    "// 単管\r\n"
    "\r\n"
    "T6-101\r\n"
    "[ビット径]\r\n"
    "66\r\n"
    "[ビット]\r\n"
    "メタル\r\n"
    "ダイヤモンド\r\n"
    "[END]\r\n"
    "after the end\r\n";

}  // namespace

class ReferenceDictionaryTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
  }
  bool Load(const std::string& bytes) {
    WriteData("CommonDic.txt", bytes);
    return dic.Load(ReferenceDictionaryPath());
  }
  ReferenceDictionary dic;
};

TEST_F(ReferenceDictionaryTest, ItemsAndWordsByTheirHeadings) {
  ASSERT_TRUE(Load(kDic));
  EXPECT_EQ(ReferenceDictionaryPath(), "C:\\PawlgGT\\Borlex2026\\CommonDic.txt");
  EXPECT_EQ(dic.Lines().size(), 12u);  // nothing after "[END]"
  EXPECT_EQ(dic.ItemNames(), (Words{"コアチューブ", "ビット径", "ビット"}));
  EXPECT_EQ(dic.Words("コアチューブ"), (Words{"T2-101", "", "T6-101"}));
  EXPECT_EQ(dic.Words("ビット"), (Words{"メタル", "ダイヤモンド"}));  // not the words of [ビット径]
  EXPECT_EQ(dic.Words("END"), Words{});
  EXPECT_FALSE(dic.HasItem("水位備考"));
}

// "]" is looked for by characters: the trail byte of ゾ (0x83 0x5D) is no "]".
TEST_F(ReferenceDictionaryTest, AnItemNameKeepsItsDoubleByteCharacters) {
  ASSERT_TRUE(Load("[ゾーン]\r\na\r\n[他 // 注]\r\nb\r\n[未完\r\nc"));
  EXPECT_EQ(dic.ItemNames(), (Words{"ゾーン", "未完"}));
  EXPECT_EQ(dic.Words("ゾーン"), Words{"a"});
  EXPECT_EQ(dic.Words("未完"), Words{"c"});  // a last line without its line end is whole
}

TEST_F(ReferenceDictionaryTest, AWordPutFirstLeadsItsListAndNothingElseChanges) {
  struct Case {
    const char* item;
    const char* word;
    const char* expected;
  } cases[] = {
      {"コアチューブ", "T6-101",
       "// 参考データ\r\n[コアチューブ]\r\nT6-101\r\nT2-101\r\n\r\n[ビット径]\r\n66\r\n[ビット]\r\nメタル\r\n"
       "ダイヤモンド\r\n[END]\r\n"},
      {"コアチューブ", "新チューブ",
       "// 参考データ\r\n[コアチューブ]\r\n新チューブ\r\nT2-101\r\n\r\nT6-101\r\n[ビット径]\r\n66\r\n[ビット]\r\n"
       "メタル\r\nダイヤモンド\r\n[END]\r\n"},
      {"ビット", "", "// 参考データ\r\n[コアチューブ]\r\nT2-101\r\n// 単管\r\n\r\nT6-101\r\n[ビット径]\r\n66\r\n"
                    "[ビット]\r\n\r\nメタル\r\nダイヤモンド\r\n[END]\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ASSERT_TRUE(Load(kDic));
    EXPECT_TRUE(dic.PutWordFirst(c.item, c.word));
    EXPECT_TRUE(dic.Save());
    EXPECT_EQ(ReadData("CommonDic.txt"), c.expected);
  }
  ASSERT_TRUE(Load(kDic));
  EXPECT_FALSE(dic.PutWordFirst("水位備考", "x"));  // a list is never created
  EXPECT_EQ(dic.Compose(), std::string(kDic).substr(0, std::string(kDic).find("after")));
}

// The words of an item standing under two headings are read together and
// written back under the first.
TEST_F(ReferenceDictionaryTest, AnItemUnderTwoHeadingsIsWrittenUnderTheFirst) {
  ASSERT_TRUE(Load("[A]\r\na1\r\n[B]\r\nb1\r\n[A]\r\n// x\r\na2\r\n[END]\r\n"));
  EXPECT_EQ(dic.Words("A"), (Words{"a1", "a2"}));
  EXPECT_TRUE(dic.PutWordFirst("A", "a2"));
  EXPECT_EQ(dic.Compose(), "[A]\r\na2\r\na1\r\n[B]\r\nb1\r\n[A]\r\n[END]\r\n");
}

// No fixed count: a dictionary of 450 lines (empty ones among them) keeps
// every line, and one without "[END]" gets it after its last line, unpadded.
TEST_F(ReferenceDictionaryTest, EveryLineIsKeptAndEndIsAddedWhenMissing) {
  std::string body = "[コアチューブ]\r\nT2\r\n[ビット]\r\n";
  for (int i = 4; i <= 449; ++i) body += i % 7 == 0 ? std::string("\r\n") : "w" + std::to_string(i) + "\r\n";
  ASSERT_TRUE(Load(body + "[END]\r\n"));
  EXPECT_EQ(dic.Lines().size(), 450u);
  EXPECT_TRUE(dic.PutWordFirst("コアチューブ", "T2"));
  EXPECT_TRUE(dic.Save());
  EXPECT_EQ(ReadData("CommonDic.txt"), body + "[END]\r\n");
  ASSERT_TRUE(Load(body));
  EXPECT_TRUE(dic.Save());
  EXPECT_EQ(ReadData("CommonDic.txt"), body + "[END]\r\n");
  ASSERT_TRUE(Load(""));
  EXPECT_EQ(dic.Compose(), "[END]\r\n");
}

TEST_F(ReferenceDictionaryTest, ADictionaryThatWasNotReadIsNeverWritten) {
  EXPECT_FALSE(dic.Load(ReferenceDictionaryPath()));
  EXPECT_FALSE(dic.IsLoaded());
  EXPECT_FALSE(dic.Save());
  EXPECT_FALSE(DataExists("CommonDic.txt"));
  // A folder in its place cannot be read either.
  plat::fs::MakeFolders(ReferenceDictionaryPath());
  EXPECT_FALSE(dic.Load(ReferenceDictionaryPath()));
  EXPECT_FALSE(dic.Save());
}

// The shipped dictionary heads every list the pages and dialogs read (a list
// whose heading is missing is never created by their rewrite) and ends with
// "[END]"; the core tube and bit lists hold names.
TEST_F(ReferenceDictionaryTest, TheShippedDictionaryHeadsEveryListThePagesRead) {
  std::string shipped;
  ASSERT_TRUE(plat::fs::ReadWholeFile(plat::fs::ToWindowsPath(std::string(TEST_SOURCE_DIR) + "/../data/CommonDic.txt"),
                                      shipped));
  ASSERT_TRUE(Load(shipped));
  for (const char* item : {"コアチューブ", "ビット", "孔壁保護理由", "水位備考", "XML作成ソフト", "PDF作成ソフト",
                           "P21作成ソフト", "データ説明書", "P波試験起振方式", "S波試験起振方式", "その他原位置試験",
                           "地層岩体名", "計測機器", "流動層検層結果", "天候", "締固め試験方法", "CBR試験方法",
                           "OTHRソフト"})
    EXPECT_TRUE(dic.HasItem(item)) << item;
  EXPECT_FALSE(dic.Words("コアチューブ").empty());
  EXPECT_FALSE(dic.Words("ビット").empty());
  EXPECT_EQ(dic.Lines().back(), "[END]");
  EXPECT_EQ(dic.Compose(), shipped);  // CR LF lines, nothing after "[END]"
}
