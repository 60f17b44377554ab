// 保存 writes what the hub shows: a section whose work file lost the records
// its count box shows (removed or emptied under the open hub) is named before
// anything is written, and the first answer writes nothing.
#include <filesystem>

#include "borlex/app.h"
#include "borlex/exchange_hub.h"
#include "borlex/sections/work_files.h"
#include "common/message_ids.h"
#include "platform/ui/input.h"
#include "tests/borlex/main_window_fixture.h"

using namespace borlex;

namespace {
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0500.DTD\">\r\n"
    "<ボーリング情報 DTD_version=\"5.00\">\r\n<基礎情報>\r\n<公開フラグ_電子納品>1</公開フラグ_電子納品>\r\n"
    "</基礎情報>\r\n";
const std::string kTitle =
    "<標題情報>\r\n<調査基本情報>\r\n<調査名>県道改良</調査名>\r\n<ボーリング総数>1</ボーリング総数>\r\n"
    "<ボーリング連番>1</ボーリング連番>\r\n</調査基本情報>\r\n</標題情報>\r\n";
const std::string kColour =
    "<色調>\r\n<色調_下端深度>3.00</色調_下端深度>\r\n<色調_色調名>灰</色調_色調名>\r\n</色調>\r\n"
    "<色調>\r\n<色調_下端深度>12.00</色調_下端深度>\r\n<色調_色調名>褐</色調_色調名>\r\n</色調>\r\n";
const std::string kColourFirst = kColour.substr(0, kColour.size() / 2);
const std::string kAge =
    "<地質時代>\r\n<地質時代_下端深度>12.00</地質時代_下端深度>\r\n<地質時代_地質時代名>完新世</地質時代_地質時代名>\r\n"
    "</地質時代>\r\n";
const std::string kQuestionHead = "次の項目の作業データが画面の件数より少なくなっています.\n（ほかのプログラムで消された可能性があります）\n";
const std::string kQuestionTail = "\nこのまま保存すると、これらのデータはファイルに入りません.\n保存を中止しますか？\n[いいえ] はこのまま保存します.";
}  // namespace

class HubSaveCheckTest : public HubEditTest {
 protected:
  void WriteBorehole() {
    ResetSectionFiles();
    WriteData("Ztmp0.tmp", kHeader);
    WriteData("Ztmp10.tmp", kTitle);
    WriteData("Ztmp40.tmp", kColour);
    WriteData("Ztmp310.tmp", kAge);
  }
  // The messages shown, but the note that the file goes without geology
  // names (this borehole holds none; that note has its own test).
  std::vector<ui::MessageBoxRequest> Shown() {
    std::vector<ui::MessageBoxRequest> shown;
    for (const auto& m : fe.Messages())
      if (m.text.rfind("保存したファイルには次の情報がありません", 0) != 0) shown.push_back(m);
    return shown;
  }
  std::string Saved() {
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\out\\BED0001.XML", bytes);
    return bytes;
  }
};

// Whatever took the records away under the open hub, 保存 names each section
// with what the hub shows and what is left, and Enter (はい) writes nothing
// and keeps the hub as it was.
TEST_F(HubSaveCheckTest, ASectionGoneUnderTheHubIsNamedAndNothingIsWritten) {
  struct Case {
    const char* what;
    std::function<void()> change;
    std::string named;  // "" when nothing is short
  } cases[] = {
      {"nothing changed", [] {}, ""},
      {"the colour file removed", [] { plat::fs::Remove(SectionWorkFilePath(40)); },
       "　色調：画面 2件 → 作業データなし"},
      {"the colour file emptied", [this] { WriteData("Ztmp40.tmp", ""); },
       "　色調：画面 2件 → 作業データ 0件"},
      {"one colour record left", [this] { WriteData("Ztmp40.tmp", kColourFirst); },
       "　色調：画面 2件 → 作業データ 1件"},
      {"more colour records", [this] { WriteData("Ztmp40.tmp", kColour + kColourFirst); }, ""},
      // What a start-up's removal of leftover work files leaves.
      {"every section file removed", [] { RemoveLeftoverWorkFiles(); },
       "　標題情報：画面 3件 → 作業データなし\n　色調：画面 2件 → 作業データなし\n　地質時代：画面 1件 → 作業データなし"},
      {"the header removed", [] { plat::fs::Remove(SectionWorkFilePath(0)); },
       "　基礎情報：画面 1件 → 作業データなし"},
  };
  for (const Case& c : cases) {
    WriteBorehole();
    plat::fs::Remove("C:\\out\\BED0001.XML");
    fe.Reset();
    CBoringExchangeDlg hub;
    hub.Create();
    ASSERT_EQ(hub.GetDlgItemText(1121), "2");
    c.change();
    fe.QueueFile("C:\\out\\BED0001.XML");
    ui::ClickControl(ui::IDOK);
    if (c.named.empty()) {
      EXPECT_TRUE(Shown().empty()) << c.what;
      EXPECT_TRUE(hub.IsEnded()) << c.what;
      EXPECT_FALSE(Saved().empty()) << c.what;
    } else {
      ASSERT_EQ(fe.Messages().size(), 1u) << c.what;
      EXPECT_EQ(fe.Messages()[0].id, kMsgSectionsGone) << c.what;
      EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::YesNo) << c.what;
      EXPECT_EQ(fe.Messages()[0].text, kQuestionHead + c.named + kQuestionTail) << c.what;
      EXPECT_TRUE(fe.FileDialogs().empty()) << c.what;
      EXPECT_FALSE(plat::fs::Exists("C:\\out\\BED0001.XML")) << c.what;
      EXPECT_FALSE(hub.IsEnded()) << c.what;
      EXPECT_EQ(hub.GetDlgItemText(1121), "2") << c.what;  // the counts stay as they were
      hub.EndDialog(ui::IDCANCEL);
    }
    ui::CloseEndedModeless();
  }
}

// The work files go from under the hub; いいえ to the
// question is the user's choice to save what is left, and the file holds
// exactly that; nothing else was written before the answer.
TEST_F(HubSaveCheckTest, NoToTheQuestionSavesWhatIsLeft) {
  WriteBorehole();
  CBoringExchangeDlg hub;
  hub.Create();
  plat::fs::Remove(SectionWorkFilePath(40));
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFile("C:\\out\\BED0001.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].id, kMsgSectionsGone);
  EXPECT_TRUE(hub.IsEnded());
  ui::CloseEndedModeless();
  const std::string core = ResetSectionContent(2);
  EXPECT_EQ(Saved(), kHeader + kTitle + core + kAge + "</コア情報>\r\n</ボーリング情報>\r\n");
}
