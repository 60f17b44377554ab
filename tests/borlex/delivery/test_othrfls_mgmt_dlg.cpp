// COthrFlsMgmtDlg headless: documents through the fields, the file-name
// checks and the question of a duplicate name, the boxes that empty the
// fields, ↑ and ↓, 保存 in grid order, 開く putting rows in front.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

enum : int { kFileName = 1006, kSoftware = 1026, kContent = 1011, kOtherComment = 1012, kComment = 1008,
             kUp = 1046, kDown = 1048, kClearSoftware = 1081, kClearContent = 1047, kClearOtherComment = 1108 };

const char* const kDic = "[天候]\r\n晴れ\r\n[OTHRソフト]\r\nAcro\r\n[END]\r\n";

std::string Head(const std::string& guideline) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE OTHERFILES SYSTEM \"OTHR0110.DTD\">\r\n"
         "<OTHERFILES DTD_version=\"1.10\">\r\n<基礎情報>\r\n<適用要領基準>" + guideline + "</適用要領基準>\r\n</基礎情報>\r\n";
}
std::string Tail(const std::string& comment) {
  return "<コメント>" + comment + "</コメント>\r\n<ソフトメーカ用TAG>2026</ソフトメーカ用TAG>\r\n</OTHERFILES>\r\n";
}
std::string Record(const std::string& file, const std::string& soft, const std::string& content,
                   const std::string& comment) {
  return "<その他電子情報>\r\n<電子データファイル名>" + file + "</電子データファイル名>\r\n<電子データ用ソフトウェア名>" + soft +
         "</電子データ用ソフトウェア名>\r\n<電子データファイル内容>" + content + "</電子データファイル内容>\r\n<その他コメント>" +
         comment + "</その他コメント>\r\n</その他電子情報>\r\n";
}

}  // namespace

class OthrFlsDlgTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteData("CommonDic.txt", kDic);
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
    fe.Reset();
  }
  void Open() {
    dlg = std::make_unique<COthrFlsMgmtDlg>();
    dlg->Create();
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);
  }
  void Add(const std::string& file, const std::string& soft = "", const std::string& content = "",
           const std::string& comment = "") {
    ui::TypeText(kFileName, file);
    ui::TypeText(kSoftware, soft);
    ui::TypeText(kContent, content);
    ui::TypeText(kOtherComment, comment);
    ui::ClickControl(1024);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Text(int id) { return dlg->GetDlgItemText(id); }
  std::string Cell(int row, int col) { return dlg->ListView(kGridId)->GetItemText(row, col); }
  std::string Read(const std::string& path) {
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
  std::unique_ptr<COthrFlsMgmtDlg> dlg;
};

TEST_F(OthrFlsDlgTest, AddChecksTheNameAndAsksAboutADuplicateBothWays) {
  Open();
  EXPECT_EQ(dlg->Combo(kSoftware)->GetCount(), 1);
  Add("AB", "Acro");
  Add("");
  EXPECT_EQ(MessageIds(), (std::vector<int>{4027, 903}));
  fe.Reset();
  Add("A.PDF", "Acro", "結果", "c");
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(0, 0), "A.PDF");
  // Only the file name is emptied while the boxes are clear.
  EXPECT_EQ(Text(kFileName), "");
  EXPECT_EQ(Text(kSoftware), "Acro");
  EXPECT_EQ(Text(kContent), "結果");
  EXPECT_EQ(Text(kOtherComment), "c");
  EXPECT_EQ(dlg->GetFocusId(), kFileName);
  fe.QueueAnswer(ui::IDYES);
  Add("A.PDF", "x");
  ASSERT_EQ(MessageIds(), std::vector<int>{4002});
  EXPECT_EQ(fe.Messages()[0].text,
            "「ファイル名」が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）");
  EXPECT_EQ(Cell(1, 0), "");
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  Add("A.PDF", "y");
  EXPECT_EQ(MessageIds(), std::vector<int>{4002});
  EXPECT_EQ(Cell(1, 0), "A.PDF");
  EXPECT_EQ(Cell(1, 1), "y");
  fe.Reset();
  Add("ＡＢＣ.PDF");
  EXPECT_EQ(MessageIds(), std::vector<int>{910});
  EXPECT_EQ(Cell(2, 0), "ＡＢＣ.PDF");
}

TEST_F(OthrFlsDlgTest, TheBoxesEmptyTheirFieldsAndOverwriteTakesTheSelectedRow) {
  Open();
  for (int box : {kClearSoftware, kClearContent, kClearOtherComment}) ui::ClickControl(box);
  Add("A.PDF", "Acro", "結果", "c");
  for (int id : {kFileName, kSoftware, kContent, kOtherComment}) EXPECT_EQ(Text(id), "") << id;
  Add("B.PDF");
  fe.Reset();
  ui::TypeText(kFileName, "C.PDF");
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{904});  // no row selected
  fe.Reset();
  // The row shown over the name typed is asked about: no lets it go.
  fe.QueueAnswer(ui::IDNO);
  ui::ClickItem(kGridId, 1, 0);
  EXPECT_EQ(MessageIds(), std::vector<int>{132});
  EXPECT_EQ(Text(kFileName), "B.PDF");
  fe.Reset();
  ui::TypeText(kFileName, "A.PDF");
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{4002});
  // What the fields hold now, after the refused overwrite, is row A's every
  // value: a row click loses nothing, and asks nothing.
  fe.Reset();
  ui::ClickItem(kGridId, 1, 0);
  EXPECT_TRUE(MessageIds().empty());
  fe.Reset();
  ui::TypeText(kFileName, "B2.PDF");
  ui::TypeText(kContent, "新");
  ui::ClickControl(1045);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(1, 0), "B2.PDF");
  EXPECT_EQ(Cell(1, 2), "新");
  EXPECT_EQ(Cell(0, 0), "A.PDF");
}

TEST_F(OthrFlsDlgTest, UpAndDownMoveTheSelectedRowAndSaveWritesGridOrderPastAnEmptyName) {
  Open();
  Add("A.PDF", "Acro");
  Add("B.PDF", "Word");
  Add("C.PDF");
  Add("D.PDF");
  ui::ClickItem(kGridId, 0, 0);
  ui::ClickControl(kUp);  // the first row stays
  EXPECT_EQ(Cell(0, 0), "A.PDF");
  ui::ClickControl(kDown);
  EXPECT_EQ(Cell(0, 0), "B.PDF");
  EXPECT_EQ(Cell(1, 0), "A.PDF");
  ui::ClickItem(kGridId, 3, 0);
  ui::ClickControl(kDown);  // the last filled row stays
  EXPECT_EQ(Cell(3, 0), "D.PDF");
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(2, 0), "D.PDF");
  EXPECT_EQ(Cell(3, 0), "C.PDF");
  // The third row loses its file name in its cell.
  ui::DblClickItem(kGridId, 2, 0);
  ui::TypeText(kCellEditorId, "");
  ui::FocusControl(kComment);
  ASSERT_EQ(Cell(2, 0), "");
  ui::TypeText(kComment, "A&B<C>");
  ui::TypeText(kSoftware, "Word");
  fe.Reset();
  // The software typed alone is an entry the third row does not hold: saved
  // without it.
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFile("C:\\out\\OTHRFLS.");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{5023});
  EXPECT_EQ(fe.FileDialogs()[0].filter, "その他管理(OTHRFLS.XML)、*.XML|*.xml|すべて(*.*)|*.*||");
  EXPECT_EQ(Read("C:\\out\\OTHRFLS.XML"), Head("土木202602-01") + Record("B.PDF", "Word", "", "") +
                                              Record("A.PDF", "Acro", "", "") + Record("C.PDF", "", "", "") +
                                              Tail("A&amp;B&lt;C&gt;"));
  EXPECT_EQ(ReadData("FileOth.ndx"), "\r\n\r\n");
  EXPECT_EQ(ReadData("CommonDic.txt"), "[天候]\r\n晴れ\r\n[OTHRソフト]\r\nWord\r\nAcro\r\n[END]\r\n");
}

TEST_F(OthrFlsDlgTest, OpenPutsTheRowsInFrontTwiceAndCancelAsksOnlyAfterChanges) {
  ASSERT_TRUE(plat::fs::WriteWholeFile(
      "C:\\out\\IN.XML", Head("土木200406-01") + Record("X.PDF", "s", "c", "") + Record("Y.PDF", "", "", "k") +
                             Tail("end")));
  Open();
  for (int pass = 0; pass < 2; ++pass) {
    fe.QueueFile("C:\\out\\IN.XML");
    ui::ClickControl(1034);
  }
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(dlg->ListView(kGridId)->GetItemCount(), 200);
  const std::vector<std::string> names = {"X.PDF", "Y.PDF", "X.PDF", "Y.PDF", ""};
  for (int r = 0; r < 5; ++r) EXPECT_EQ(Cell(r, 0), names[r]) << r;
  EXPECT_EQ(Cell(1, 3), "k");
  EXPECT_EQ(Text(kComment), "end");
  EXPECT_EQ(Text(1051), "土木200406-01");
  EXPECT_EQ(dlg->LastOthrFlsPath(), "C:\\out\\IN.XML");
  EXPECT_EQ(ReadData("FileOth.ndx"), "C:\\out\r\n\r\n");
  // Reading changes nothing to be asked about.
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());

  Open();
  Add("A.PDF");
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_FALSE(dlg->IsEnded());
}

TEST_F(OthrFlsDlgTest, AFileThatCannotBeWrittenGives4005AndKeepsEveryRow) {
  Open();
  Add("A.PDF");
  fe.Reset();
  plat::fs::SetWriteFault([](const std::string& path, plat::fs::WriteStage) { return path == "C:\\out\\O.XML"; });
  fe.QueueFile("C:\\out\\O.XML");
  ui::ClickControl(ui::IDOK);
  plat::fs::SetWriteFault(nullptr);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Cell(0, 0), "A.PDF");
}

// A cell edit ended by a click on another field (コメント of the file) leaves the focus in that field: what is typed next goes
// there. In every dialog built on the grid page.
TEST_F(OthrFlsDlgTest, ACellEditEndedByAClickOnAFieldLeavesTheFocusThere) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<borlex::GridPage>()> make;
    int field;
  } cases[] = {
      {"OTHRFLS コメント", [] { return std::make_unique<borlex::COthrFlsMgmtDlg>(); }, kComment},
      {"COREPIC コメント", [] { return std::make_unique<borlex::CCorePicDlg>(); }, kComment},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto page = c.make();
    page->Create();
    auto* grid = page->ListView(1087);
    grid->SetItemText(0, 0, "1");
    grid->SetItemText(0, 3, "a");
    ui::DblClickItem(1087, 0, 3);
    ASSERT_TRUE(page->Edit(1200)->IsVisible());
    ui::TypeChars("b");
    page->MouseDown(page->GetDlgItem(c.field)->GetRect().Center());
    EXPECT_EQ(page->GetFocusId(), c.field);
    ui::TypeChars("typed");
    EXPECT_NE(page->GetDlgItemText(c.field).find("typed"), std::string::npos);
    EXPECT_EQ(grid->GetItemText(0, 3).find("typed"), std::string::npos);
    page->EndDialog(ui::IDCANCEL);
  }
}

// A real file opened as a user opens it (no key pressed in the grid first):
// the empty row after its entries is the one being typed into, so a file name
// and a content typed make a new entry and every stored one stays as read.
// A stored row takes the typing only once the user chose it. Without a file
// the empty first row is the new entry, the same way.
TEST_F(OthrFlsDlgTest, TypingAfterOpeningARealFileMakesANewEntryUnlessARowWasChosen) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\IN.XML", ReadDeliveryFixture("OTHRFLS.XML")));
  const std::string stored[3] = {Record("D LIST1.PDF", "Adobe Acrobat7.0", "簡易動的コーン貫入試験結果", ""),
                                 Record("D LIST2.PDF", "Adobe Acrobat7.0", "ピット柱状図", ""),
                                 Record("D LIST3.PDF", "Adobe Acrobat7.0", "変状土室内CBR試験結果", "")};
  const std::string typed = Record("OTHRS004.PDF", "", "孔内水平載荷試験データシート", "");
  struct Case {
    const char* what;
    bool open;
    int chosen;  // the row clicked before typing; -1: none
    std::string file;
  } cases[] = {
      {"the empty row after the entries", true, -1,
       Head("土木200406-01") + stored[0] + stored[1] + stored[2] + typed + Tail("")},
      {"the first row chosen", true, 0,
       Head("土木200406-01") + Record("OTHRS004.PDF", "Adobe Acrobat7.0", "孔内水平載荷試験データシート", "") +
           stored[1] + stored[2] + Tail("")},
      {"no file opened", false, -1, Head("土木202602-01") + typed + Tail("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::fs::Remove("C:\\out\\OTHRFLS.XML");
    dlg = std::make_unique<COthrFlsMgmtDlg>();
    dlg->Create();
    if (c.open) {
      fe.QueueFile("C:\\out\\IN.XML");
      ui::ClickControl(1034);
      EXPECT_EQ(dlg->ListView(kGridId)->GetNextItem(-1, ui::kLvisSelected), 3);
    }
    if (c.chosen >= 0) ui::ClickItem(kGridId, c.chosen, 0);
    ui::TypeText(kFileName, "OTHRS004.PDF");
    ui::TypeText(kContent, "孔内水平載荷試験データシート");
    fe.QueueFile("C:\\out\\OTHRFLS.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(dlg->IsEnded());
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_EQ(Read("C:\\out\\OTHRFLS.XML"), c.file);
    fe.Reset();
  }
}

// An entry typed after 追加 (no row is being typed into) and not added is
// asked about at 保存: yes stops the save and goes back with the fields as
// typed, writing nothing; no saves without it.
TEST_F(OthrFlsDlgTest, AnEntryTypedButNotAddedIsAskedAboutAtSave) {
  struct Case {
    int answer;
    bool ended;
    std::string file;
  } cases[] = {
      {ui::IDYES, false, ""},
      {ui::IDNO, true, Head("土木202602-01") + Record("A.PDF", "", "", "") + Tail("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    plat::fs::Remove("C:\\out\\OTHRFLS.XML");
    Open();
    Add("A.PDF");
    ui::TypeText(kFileName, "B.PDF");
    ui::TypeText(kContent, "表");
    fe.Reset();
    fe.QueueAnswer(c.answer);
    if (c.ended) fe.QueueFile("C:\\out\\OTHRFLS.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(MessageIds(), std::vector<int>{5023});
    EXPECT_EQ(fe.Messages()[0].text,
              "入力中の項目がまだ一覧に追加されていません.\n　ファイル名：B.PDF\n　内容：表\n"
              "保存を中止しますか？\n[はい] は保存せずに戻ります（追加してから保存できます）.\n[いいえ] は追加せずに保存します.");
    EXPECT_EQ(dlg->IsEnded(), c.ended);
    EXPECT_EQ(Read("C:\\out\\OTHRFLS.XML"), c.file);
    if (!c.ended) {
      EXPECT_EQ(Text(kFileName), "B.PDF");
    }
  }
}
