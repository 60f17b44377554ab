// The codes of the header's and the title's lists (公開フラグ_コード,
// 調査目的, 調査対象 ...): a value that is none of its list's codes is named
// at the hub's 保存, as a classification code is, and again when the saved
// file is opened; the value itself is written and read as it stands.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "borlex/bed_open.h"
#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/sections/header_codes.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "common/open_account.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

class HeaderCodesTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\o");
    fe.Reset();
  }
  // The hub's button with a file answer; the texts of the messages shown
  // but the note of the blocks the file goes without (no geology names here).
  std::vector<std::string> Press(int button, const std::string& file) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(file);
    ui::ClickControl(button);
    if (!hub.IsEnded()) hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    std::vector<std::string> texts;
    for (const auto& m : fe.Messages())
      if (m.text.rfind("保存したファイルには次の情報がありません", 0) != 0) texts.push_back(m.text);
    return texts;
  }
  static std::string Title(const std::string& purpose, const std::string& object) {
    return "<標題情報>\r\n<調査基本情報>\r\n<調査名>県道改良</調査名>\r\n<調査目的>" + purpose + "</調査目的>\r\n<調査対象>" +
           object + "</調査対象>\r\n<ボーリング総数>2</ボーリング総数>\r\n<ボーリング連番>1</ボーリング連番>\r\n"
           "</調査基本情報>\r\n</標題情報>\r\n";
  }
};

TEST(HeaderCodeLists, ACodeIsOneOfItsListWrittenOrAsItsNumber) {
  struct Case {
    const char* element;
    const char* value;
    bool listed;
  } cases[] = {
      {"公開フラグ_コード", "0", true},   {"公開フラグ_コード", "1", true},   {"公開フラグ_コード", "2", false},
      {"公開フラグ_コード", "公開", false}, {"公開フラグ_コード", "可", false},   {"公開フラグ_コード", "１", false},
      {"公開フラグ_コード", "", true},    {"調査目的", "01", true},           {"調査目的", "1", true},
      {"調査目的", " 99 ", true},         {"調査目的", "18", false},          {"調査目的", "道路", false},
      {"調査目的", "01 道路", false},     {"調査対象", "22", true},           {"調査対象", "21", false},
      {"調査対象", "地すべり", false},    {"測地系", "02", true},             {"測地系", "04", false},
      {"柱状図様式", "21", true},         {"柱状図様式", "1", false},         {"櫓種類コード", "3", true},
      {"櫓種類コード", "陸上", false},    {"調査名", "道路", true},  // no list: not judged here
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsListedHeaderCode(c.element, c.value), c.listed) << c.element << " " << c.value;
}

// Words typed into the code fields: the save names each under its block and
// writes it as typed; the open of the file saved names each again, with the
// title's lines, and keeps it as written.
TEST_F(HeaderCodesTest, AWordInACodeFieldIsNamedAtTheSaveAndAtTheReopen) {
  WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"公開", ""}));
  WriteData("Ztmp10.tmp", Title("道路", "地すべり"));
  EXPECT_EQ(Press(ui::IDOK, "C:\\o\\BED0001.XML"),
            std::vector<std::string>{"<基礎情報>\n　公開フラグ_コード「公開」は一覧にないコードです.\n\n"
                                     "<標題情報>\n　調査目的「道路」は一覧にないコードです.\n"
                                     "　調査対象「地すべり」は一覧にないコードです.\n\n"});
  std::string saved;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\o\\BED0001.XML", saved));
  for (const char* line : {"<公開フラグ_コード>公開</公開フラグ_コード>\r\n", "<調査目的>道路</調査目的>\r\n",
                           "<調査対象>地すべり</調査対象>\r\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line;
  const auto lineOf = [&saved](const std::string& text) {
    return static_cast<int>(std::count(saved.begin(), saved.begin() + static_cast<long>(saved.find(text)), '\n')) + 1;
  };

  ResetSectionFiles();
  Press(1034, "C:\\o\\BED0001.XML");
  std::vector<std::tuple<std::string, int>> named;
  for (const AccountEntry& e : CurrentOpenAccount().Entries())
    if (e.heading == kAccountUnlistedCode) named.emplace_back(e.item, e.line);
  EXPECT_EQ(named, (std::vector<std::tuple<std::string, int>>{{"<調査目的> 道路", lineOf("<調査目的>")},
                                                              {"<調査対象> 地すべり", lineOf("<調査対象>")},
                                                              {"<公開フラグ_コード> 公開", 0}}));
  EXPECT_NE(ReadData("Ztmp10.tmp").find("<調査目的>道路</調査目的>"), std::string::npos);
  EXPECT_NE(ReadData("Ztmp0.tmp").find("<公開フラグ_コード>公開</公開フラグ_コード>"), std::string::npos);
}

// Codes of their lists, written with or without the leading zero, and empty
// codes name nothing.
TEST_F(HeaderCodesTest, CodesOfTheirListsNameNothing) {
  int n = 0;
  for (const auto& [flag, purpose, object] : {std::tuple<const char*, const char*, const char*>{"0", "01", "13"},
                                              {"1", "1", "99"}, {"1", "", ""}}) {
    SCOPED_TRACE(std::string(flag) + " " + purpose + " " + object);
    const std::string file = "C:\\o\\BED000" + std::to_string(++n) + ".XML";
    WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {flag, ""}));
    WriteData("Ztmp10.tmp", Title(purpose, object));
    EXPECT_EQ(Press(ui::IDOK, file), std::vector<std::string>{});
    Press(1034, file);
    for (const AccountEntry& e : CurrentOpenAccount().Entries()) EXPECT_NE(e.heading, kAccountUnlistedCode) << e.item;
  }
}
