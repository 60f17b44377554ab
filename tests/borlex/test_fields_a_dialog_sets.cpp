// A field a grid dialog fills or empties by its own code is not an entry
// typed. After each such path, with nothing typed, every way out (終了/OK,
// キャンセル, the close box, Esc) goes without a question about an entry not
// added (5023), a row over an entry (132) or an edit to drop (130); a page
// whose rows were added asks 130 for its rows alone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/corepic_dlg.h"
#include "borlex/pages/core_tube_bit_page.h"
#include "borlex/pages/lugeon_detail_page.h"
#include "borlex/pages/multi_section_page.h"
#include "borlex/pages/spt_detail_page.h"
#include "borlex/pages/water_level_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/common/refused_create.h"

using namespace borlex;

namespace {

enum : int { kAskClose = 130, kAskEntry = 132, kAskSave = 5023 };

const std::string kDictionaryPath = "C:\\PawlgGT\\Borlex2026\\CommonDic.txt";

const char* const kDic =
    "[水位備考]\r\n自然水位\r\n被圧\r\n[コアチューブ]\r\nシングルコアチューブ\r\n[ビット]\r\nメタルクラウン\r\n"
    "[地層岩体名]\r\n砂岩\r\n[END]\r\n";

std::string E(const std::string& name, const std::string& value) { return "<" + name + ">" + value + "</" + name + ">\r\n"; }

std::string TubeRecord(const std::string& depth, const std::string& tube, const std::string& bit) {
  return "<コアチューブビット>\r\n" + E("コアチューブビット_下端深度", depth) + E("コアチューブビット_コアチューブ名", tube) +
         E("コアチューブビット_ビット名", bit) + "</コアチューブビット>\r\n";
}

std::string LevelRecord(const std::string& date, const std::string& level, const std::string& remark) {
  return "<孔内水位>\r\n" + E("孔内水位_測定年月日", date) + E("孔内水位_削孔状況コード", "") + E("孔内水位_削孔状況", "") +
         E("孔内水位_孔内水位", level) + E("孔内水位_水位種別備考", remark) + "</孔内水位>\r\n";
}

std::string LugeonRecord(const std::string& number) {
  static const char* names[] = {"試験番号", "上端深度", "下端深度", "圧力管理方法コード", "圧力管理方法",
                                "圧力最大スケール", "注入量最大スケール", "圧力開始点", "注入量開始点",
                                "ルジオン値区分", "ルジオン値", "限界圧力"};
  const std::string values[] = {number, "1", "2", "", "", "2", "50", "", "", "", "", ""};
  std::string s = "<ルジオン試験>\r\n";
  for (int i = 0; i < 12; ++i) s += E(std::string("ルジオン試験_") + names[i], values[i]);
  return s + "</ルジオン試験>\r\n";
}

std::string Point(const std::string& number, const std::string& p, const std::string& q) {
  return "<ルジオン試験詳細データ>\r\n" + E("ルジオン試験詳細データ_試験番号", number) +
         E("ルジオン試験詳細データ_有効圧力", p) + E("ルジオン試験詳細データ_注入量", q) + "</ルジオン試験詳細データ>\r\n";
}

// One depth of blows (number, penetration), without their cumulative penetrations.
std::string SptBlock(const std::string& depth, const std::vector<std::pair<std::string, std::string>>& blows) {
  std::string s = "<標準貫入試験詳細データ>\r\n" + E("標準貫入試験詳細データ_開始深度", depth);
  for (const auto& [n, p] : blows)
    s += "<標準貫入試験詳細データ_打撃>\r\n" + E("標準貫入試験詳細データ_打撃回数", n) + E("標準貫入試験詳細データ_貫入量", p) +
         E("標準貫入試験詳細データ_累積貫入量", "") + E("標準貫入試験詳細データ_備考", "") + "</標準貫入試験詳細データ_打撃>\r\n";
  return s + "</標準貫入試験詳細データ>\r\n";
}

// The dictionary cannot be written during act's OK: the page stays open.
void OkWithTheDictionaryRefused() {
  RefuseCreating(kDictionaryPath);
  ui::ClickControl(ui::IDOK);
  plat::fs::SetWriteFault(nullptr);
}

// Leaves field id for the grid, as a Tab or a click elsewhere would.
void PassThrough(int id) {
  ui::FocusControl(id);
  ui::FocusControl(kGridId);
}

struct SetPath {
  const char* name;
  std::function<std::unique_ptr<GridPage>()> open;
  std::function<void()> act;  // nothing typed but where rowsAdded says
  bool rowsAdded = false;     // a row was added or inserted: closing asks 130 for it
};

template <class Dlg, class... Args>
std::function<std::unique_ptr<GridPage>()> Opener(Args... args) {
  return [=]() -> std::unique_ptr<GridPage> {
    auto d = std::make_unique<Dlg>(args...);
    d->Create();
    return d;
  };
}

enum class Way { Ok, Cancel, CloseBox, Esc };

}  // namespace

class FieldsADialogSetsTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
  }
  void TearDown() override {
    plat::fs::SetWriteFault(nullptr);
    BorlexTest::TearDown();
  }
};

TEST_F(FieldsADialogSetsTest, NoWayOutAsksAboutAFieldTheDialogSetItself) {
  const std::vector<SetPath> paths = {
      {"Q4: the tube and bit lent to the dictionary by an OK whose dictionary fails",
       Opener<CCoreTubeBitDlg>(),
       [] {
         ui::ClickItem(kGridId, 0, 0);
         PassThrough(1026);  // the tube shown is noted as the last one
         ui::ClickItem(kGridId, 1, 0);
         OkWithTheDictionaryRefused();
       }},
      {"P: the remark lent to the dictionary by an OK whose dictionary fails",
       Opener<CWaterLevelPageDlg>(),
       [] {
         ui::ClickItem(kGridId, 0, 0);
         PassThrough(1050);  // the remark shown is noted as the last one
         ui::ClickItem(kGridId, 1, 0);
         OkWithTheDictionaryRefused();
       }},
      {"O2: the named value given back by an OK whose dictionary fails", Opener<CMultiSectionPageDlg>(320),
       [] {
         ui::FocusControl(kGridId);
         ui::PressKey(ui::VK_DOWN);
         ui::TypeText(1006, "3");
         ui::TypeText(1010, "4");
         ui::TypeText(1026, "泥岩");
         ui::ClickControl(1024);
         OkWithTheDictionaryRefused();
       },
       true},
      {"P: 行挿入 above a row shown", Opener<CWaterLevelPageDlg>(),
       [] {
         ui::ClickItem(kGridId, 1, 0);
         ui::ClickControl(1113);
       }},
      {"E4: a test picked from the list", Opener<CLugeonDetailPageDlg>(),
       [] { ui::SelectEntry(1023, 1); }},
      {"E4: 行挿入 above a row shown", Opener<CLugeonDetailPageDlg>(),
       [] {
         ui::ClickItem(kGridId, 0, 0);
         ui::ClickControl(1113);
       },
       true},
      {"S detail: the cumulative penetration computed on leaving the penetration", Opener<CSptDetailPageDlg>(),
       [] {
         ui::ClickItem(kGridId, 0, 0);
         PassThrough(1011);
       }},
      {"COREPIC: the file name composed on leaving the extension", Opener<CCorePicDlg>(),
       [] { PassThrough(1050); }},
  };
  const struct {
    const char* name;
    Way way;
  } ways[] = {{"終了/OK", Way::Ok}, {"キャンセル", Way::Cancel}, {"close box", Way::CloseBox}, {"Esc", Way::Esc}};
  for (const SetPath& path : paths) {
    for (const auto& way : ways) {
      SCOPED_TRACE(std::string(path.name) + " / " + way.name);
      WriteData("CommonDic.txt", kDic);
      WriteData("Ztmp370.tmp", TubeRecord("1.00", "シングルコアチューブ", "メタルクラウン") +
                                   TubeRecord("2.00", "ダブルコアチューブ", "ダイヤモンドビット"));
      WriteData("Ztmp330.tmp", LevelRecord("2024-05-01", "1.00", "自然水位") + LevelRecord("2024-05-02", "2.00", "被圧"));
      WriteData("Ztmp320.tmp", "");
      WriteData("Ztmp90.tmp", LugeonRecord("0001") + LugeonRecord("0002"));
      WriteData("Ztmp100.tmp", Point("0001", "0.100", "1.00") + Point("0001", "0.200", "2.00"));
      WriteData("Ztmp80.tmp", SptBlock("1.00", {{"1", "10"}, {"2", "10"}}));
      fe.Reset();
      std::unique_ptr<GridPage> dlg = path.open();
      path.act();
      fe.Reset();
      fe.QueueAnswer(ui::IDYES);  // a close that asks 130 for added rows closes
      fe.QueueFile("C:\\out\\COREPIC.XML");  // where a delivery dialog's 保存 writes
      switch (way.way) {
        case Way::Ok: ui::ClickControl(ui::IDOK); break;
        case Way::Cancel: ui::ClickControl(ui::IDCANCEL); break;
        case Way::CloseBox: dlg->CloseBox(); break;
        case Way::Esc: ui::PressKey(ui::VK_ESCAPE); break;
      }
      std::vector<int> asked;
      std::string shown;  // every box, for the trace of a dialog left open
      for (const auto& m : fe.Messages()) {
        if (m.id == kAskClose || m.id == kAskEntry || m.id == kAskSave) asked.push_back(m.id);
        shown += std::to_string(m.id) + " " + plat::Cp932ToUtf8(m.text) + "\n";
      }
      std::vector<int> expected;
      if (path.rowsAdded && way.way != Way::Ok) expected.push_back(kAskClose);
      EXPECT_EQ(asked, expected);
      EXPECT_TRUE(dlg->IsEnded()) << shown;
      dlg.reset();
    }
  }
}
