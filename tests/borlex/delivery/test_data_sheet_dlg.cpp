// CDataSheetXmlDlg headless: the test list and its marks, the hand-off to a
// data-sheet program through the shell (a fake that works as a program
// does: marker, body, marker removed), 保存 of TSnnnmmm.XML from the head,
// the fields and the body, and 開く of it back.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "borlex/delivery/data_sheet_dlg.h"
#include "platform/ui/input.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kTestList = 1087, kTestCode = 1039, kTestName = 1040, kJis = 1041, kJgs = 1042, kDtd = 1102,
             kSite = 1004, kSampleNo = 1017, kTop = 1006, kBottom = 1010, kTester = 1003, kFileName = 1083,
             kOpened = 1159, kSummary = 1015, kLaunch = 1038, kOpen = 1034, kSamples = 1024, kSerial = 1055,
             kTaking = 1050, kDateFrom = 1008, kDateTo = 1013, kDatum = 1044 };

const char* kCodes =
    "A1204,土の粒度試験,JIS A 1204,JGS 0131,A1204_04\r\n"
    "P0001,P試験,,,P0001_04\r\n"
    "X0001,X試験,,,P0001_04\r\n"
    "B1314,単孔を利用した透水試験,,JGS 1314,B1314_04\r\n"
    "B1315,同じDTD,,JGS 1315,B1314_04\r\n"
    "B1931,環境,,JGS 1931,B1931_03\r\n"
    "Q0001,Q試験,,,Q0001_04\r\n";

const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE 単孔を利用した透水試験データシート情報 SYSTEM \"B1314_04.DTD\">\r\n"
    "<単孔を利用した透水試験データシート情報 DTD_version=\"04\">\r\n"
    "BORLEX2026\r\n";
const std::string kBody = "<試験情報>\r\n<定常法>\r\n<定常法_試験方法スケッチ>1.5</定常法_試験方法スケッチ>\r\n</定常法>\r\n</試験情報>\r\n</単孔を利用した透水試験データシート情報>\r\n";

struct Launch {
  std::string file, params, folder;
};

}  // namespace

class DataSheetDlgTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("GrndCode.ndx", kCodes);
    WriteData("A2026\\B1314.ndx", kHead);
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
    fe.Reset();
  }
  void Open() {
    dlg = std::make_unique<CDataSheetXmlDlg>();
    dlg->Create();
  }
  // A data-sheet program: works with the marker, leaves the body.
  void FakeProgram(int result = 42) {
    plat::shell::SetOpenHandler([this, result](const std::string& f, const std::string& p, const std::string& w) {
      launches.push_back({f, p, w});
      if (result <= 32) return result;
      WriteData("A2026\\GrndRun.tmp", "");
      WriteData("A2026\\B1314.tmp", kBody);
      plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\A2026\\GrndRun.tmp");
      return result;
    });
  }
  void ChooseB1314() {
    ui::ClickItem(kTestList, 3, 1);
    ui::TypeText(kSite, "BV-3");
    ui::TypeText(kSampleNo, "P-1");
    ui::TypeText(kTop, "2.00");
    ui::TypeText(kBottom, "2.50");
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
  std::unique_ptr<CDataSheetXmlDlg> dlg;
  std::vector<Launch> launches;
};

TEST_F(DataSheetDlgTest, TestListMarksFromTheProgramsOfTheFolder) {
  for (const char* exe : {"P0001.exe", "B1314.exe", "Q0001.exe"}) WriteData(std::string("A2026\\") + exe, "");
  Open();
  auto* list = dlg->ListView(kTestList);
  ASSERT_EQ(list->GetItemCount(), 7);
  const char* col0[] = {"A1204", "P0001 o", "X0001 o", "B1314 o", "B1315 o", "B1931", "Q0001"};
  for (int r = 0; r < 7; ++r) EXPECT_EQ(list->GetItemText(r, 0), col0[r]);
  EXPECT_EQ(list->GetItemText(0, 2), "A 1204");
  EXPECT_EQ(list->GetItemText(0, 3), "0131");
  EXPECT_EQ(list->GetItemText(0, 4), "A1204");
  ui::ClickItem(kTestList, 0, 1);
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "A1204");
  EXPECT_EQ(dlg->GetDlgItemText(kJis), "JIS A 1204");
  EXPECT_EQ(dlg->GetDlgItemText(kJgs), "JGS 0131");
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "A1204");
  ui::ClickItem(kTestList, 1, 1);
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "P0001");  // " o" left out
  EXPECT_EQ(dlg->GetDlgItemText(kJis), "");
}

TEST_F(DataSheetDlgTest, MissingTestListGives4006AndAnEmptyList) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\GrndCode.ndx");
  Open();
  ASSERT_EQ(MessageIds(), std::vector<int>{4006});
  EXPECT_EQ(dlg->ListView(kTestList)->GetItemCount(), 0);
}

// The test data the data-sheet program left belong to their test: a test of
// the same DTD keeps them; another DTD's test asks first while no save used
// them, the question saying what each answer does: はい (the first) goes
// back with the test and its data as they were, いいえ removes them and
// changes the test. Test data a saved file holds go without a question.
TEST_F(DataSheetDlgTest, AnotherDtdAsksBeforeRemovingTestDataNoSaveUsed) {
  FakeProgram();
  Open();
  ChooseB1314();
  ui::ClickControl(kLaunch);
  ASSERT_TRUE(DataExists("A2026\\B1314.tmp"));
  fe.Reset();
  ui::ClickItem(kTestList, 4, 1);  // same DTD: kept without a word
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_TRUE(DataExists("A2026\\B1314.tmp"));
  fe.QueueAnswer(ui::IDYES);
  ui::ClickItem(kTestList, 0, 1);
  ASSERT_EQ(fe.Messages().size(), 1u);
  const std::string asked = fe.Messages()[0].text;
  for (const char* words : {"「B1314.tmp」", "まだどのファイルにも保存していません", "[はい] は試験を変えずに戻ります",
                            "[いいえ] は試験データを削除して, 試験を変えます"})
    EXPECT_NE(asked.find(words), std::string::npos) << plat::Cp932ToUtf8(words);
  EXPECT_TRUE(DataExists("A2026\\B1314.tmp"));
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "B1314");
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "B1315");
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickItem(kTestList, 0, 1);
  EXPECT_EQ(fe.Messages().size(), 1u);
  EXPECT_FALSE(DataExists("A2026\\B1314.tmp"));
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "A1204");
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "A1204");
  // Saved, opened again: the body file holds what the file holds.
  fe.Reset();
  ui::ClickItem(kTestList, 3, 1);
  ui::ClickControl(kLaunch);
  fe.QueueFile("C:\\out\\TS000002.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  Open();
  fe.Reset();
  fe.QueueFile("C:\\out\\TS000002.XML");
  ui::ClickControl(kOpen);
  ASSERT_TRUE(DataExists("A2026\\B1314.tmp"));
  fe.Reset();
  ui::ClickItem(kTestList, 0, 1);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_FALSE(DataExists("A2026\\B1314.tmp"));
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "A1204");
}

TEST_F(DataSheetDlgTest, HandOffWritesTheSiteFileAndStartsTheProgramInItsFolder) {
  FakeProgram();
  Open();
  ChooseB1314();
  ui::ClickControl(kLaunch);
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(ReadData("A2026\\GrndSiti.tmp"), "BV-3\r\nP-1\r\n2.00\r\n2.50\r\nB1314\r\n");
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].file, "B1314.exe");
  EXPECT_EQ(launches[0].params, "");
  EXPECT_EQ(launches[0].folder, "C:\\PawlgGT\\Borlex2026\\A2026");
  EXPECT_EQ(ReadData("A2026\\B1314.tmp"), kBody);
}

TEST_F(DataSheetDlgTest, WithoutAProgram4028AndOnlyTheSiteFile) {
  FakeProgram(2);
  Open();
  ChooseB1314();
  ui::ClickControl(kLaunch);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text,
            "次のプログラムが見つかりません、または実行できません\n[B1314:単孔を利用した透水試験=B1314]\n");
  EXPECT_TRUE(DataExists("A2026\\GrndSiti.tmp"));
  EXPECT_FALSE(DataExists("A2026\\B1314.tmp"));
  EXPECT_TRUE(dlg->IsOpen() && !dlg->IsEnded());
}

TEST_F(DataSheetDlgTest, HandOffRefusals) {
  FakeProgram();
  Open();
  // No DTD.
  ui::ClickControl(kLaunch);
  EXPECT_EQ(fe.Messages().back().text, "データがありません、または異常です\n[DTD名]");
  // A program at work.
  ChooseB1314();
  WriteData("A2026\\GrndRun.tmp", "");
  fe.Reset();
  ui::ClickControl(kLaunch);
  ui::ClickItem(kTestList, 0, 1);
  EXPECT_EQ(MessageIds(), (std::vector<int>{4030, 4030}));
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "B1314");  // the test stays
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\A2026\\GrndRun.tmp");
  // The head's marker on line 21.
  std::string head;
  for (int i = 0; i < 20; ++i) head += "<!-- -->\r\n";
  WriteData("A2026\\B1314.ndx", head + "BORLEX2026\r\n");
  fe.Reset();
  ui::ClickControl(kLaunch);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（B1314 2026システム）");
  EXPECT_TRUE(launches.empty());
  EXPECT_FALSE(DataExists("A2026\\GrndSiti.tmp"));
  // An empty 試験名称: the site file is written, nothing is started.
  WriteData("A2026\\B1314.ndx", kHead);
  ui::TypeText(kTestName, "");
  fe.Reset();
  ui::ClickControl(kLaunch);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "データがありません、または異常です\n[試験名称]");
  EXPECT_EQ(ReadData("A2026\\GrndSiti.tmp"), "BV-3\r\nP-1\r\n2.00\r\n2.50\r\nB1314\r\n");
  EXPECT_TRUE(launches.empty());
}

TEST_F(DataSheetDlgTest, SaveJoinsHeadFieldsAndBodyThenOpenRestoresThem) {
  FakeProgram();
  Open();
  ChooseB1314();
  ui::TypeText(kTester, "山本 & 外");
  ui::ClickControl(kLaunch);
  WriteData("A2026\\GrndRun.tmp", "");  // left behind
  fe.QueueFile("C:\\out\\TS000001");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(MessageIds().empty());
  ASSERT_TRUE(dlg->IsEnded());
  EXPECT_EQ(dlg->Result(), ui::IDOK);
  ASSERT_EQ(fe.FileDialogs().size(), 1u);
  EXPECT_EQ(fe.FileDialogs()[0].filter, "データシート交換用データ(TSnnnmmm.XML)|TS*.XML|すべて(*.*)|*.*||");
  const std::string written = Read("C:\\out\\TS000001.XML");
  EXPECT_EQ(written.substr(0, kHead.size() - 12), kHead.substr(0, kHead.size() - 12));
  EXPECT_NE(written.find("<試験者>山本 &amp; 外</試験者>\r\n"), std::string::npos);
  EXPECT_NE(written.find("<地点名>BV-3</地点名>\r\n"), std::string::npos);
  EXPECT_EQ(written.substr(written.size() - kBody.size()), kBody);
  EXPECT_FALSE(DataExists("A2026\\B1314.tmp"));
  EXPECT_FALSE(DataExists("A2026\\GrndRun.tmp"));
  EXPECT_EQ(ReadData("FileTs.ndx").find("TS000001.XML") != std::string::npos, true);

  // 開く in a new dialog.
  Open();
  fe.Reset();
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(kOpen);
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "B1314");
  EXPECT_EQ(dlg->GetDlgItemText(kTester), "山本 & 外");
  EXPECT_EQ(dlg->GetDlgItemText(kSite), "BV-3");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "2.50");
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "B1314");
  EXPECT_EQ(dlg->GetDlgItemText(kFileName), "C:\\out\\TS000001.XML");
  EXPECT_EQ(dlg->GetDlgItemText(kOpened), "TS000001.XML");
  EXPECT_EQ(dlg->GetDlgItemText(kSummary), ",1.5");
  EXPECT_EQ(ReadData("A2026\\B1314.tmp"), kBody);
}

std::string NotReopened(const std::string& why) {
  return "試験コード" + why + ", 保存したデータシートを DTD「B1314」の試験として開くことができません. "
         "保存しませんでした.\n試験の一覧から試験を選んでください.";
}

// A file that would not be one XML document, or would not open again as its
// kind, is refused before its path is asked: nothing written, the dialog open
// with its fields and body file.
TEST_F(DataSheetDlgTest, ASaveThatWouldNotBeXmlIsRefused) {
  struct Case {
    const char* what;
    bool head;
    std::string body;
    std::string code;
    std::string message;
  } cases[] = {
      {"no head", false, kBody, "B1314",
       "データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n（「B1314.ndx」(ヘッダ) がありません）"},
      {"no body", true, "", "B1314",
       "データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n（「B1314.tmp」(試験データ) がありません）"},
      {"a field-test body", true, "# permeability\r\n1,2.5,3\r\n", "B1314",
       "データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n（試験データが XML になっていません: 3行目の <単孔を利用した透水試験データシート情報> の途中でファイルが終わっています.）"},
      {"a body cut short", true, "<試験情報>\r\n<定常法>\r\n<値>1.5", "B1314",
       "データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n（試験データが XML になっていません: 60行目の <値> の途中でファイルが終わっています.）"},
      // The code names the test for the delivery and for 開く: a sheet
      // without it is refused, and the message says why.
      {"an empty 試験コード", true, kBody, "",
       "データがありません、または異常です\n[試験コード: 試験を表す必須の項目です. 空のままでは納品できず, "
       "開き直しても試験が分かりません]"},
      // 開く takes the kind from the code: one it finds in no test, or in
      // another kind's, would make a sheet that does not open again.
      {"a code no test has", true, kBody, "abc", NotReopened("「abc」は試験の一覧にないため")},
      {"a negative number as the code", true, kBody, "-12", NotReopened("「-12」は試験の一覧にないため")},
      {"a date as the code", true, kBody, "2024-05-01", NotReopened("「2024-05-01」は試験の一覧にないため")},
      {"another kind's code", true, kBody, "A1204",
       NotReopened("「A1204」は DTD「A1204」の試験として開かれるため")},
      {"part of another kind's code", true, kBody, "12", NotReopened("「12」は DTD「A1204」の試験として開かれるため")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.head) WriteData("A2026\\B1314.ndx", kHead);
    else plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\A2026\\B1314.ndx");
    Open();
    ui::ClickItem(kTestList, 3, 1);
    ui::TypeText(kTester, "山本");
    ui::TypeText(kTestCode, c.code);
    if (c.body.empty()) plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\A2026\\B1314.tmp");
    else WriteData("A2026\\B1314.tmp", c.body);
    fe.Reset();
    fe.QueueFile("C:\\out\\TS000009.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(fe.Messages().size(), 1u);
    EXPECT_EQ(fe.Messages()[0].text, c.message);
    EXPECT_TRUE(fe.FileDialogs().empty());
    EXPECT_FALSE(dlg->IsEnded());
    EXPECT_FALSE(plat::fs::Exists("C:\\out\\TS000009.XML"));
    EXPECT_EQ(dlg->GetDlgItemText(kTester), "山本");
    if (!c.body.empty()) {
      EXPECT_EQ(ReadData("A2026\\B1314.tmp"), c.body);
    }
    ui::ClickControl(ui::IDCANCEL);
  }
}

// Test data left in another layout (LF line ends, two elements on a line)
// are saved as 開く gives them back, one element a line with CR LF and the
// indentation kept: opened and saved again, the sheet is the same bytes.
TEST_F(DataSheetDlgTest, TestDataAreSavedInTheLayoutOpenGivesThemBack) {
  const std::string left =
      "<試験情報>\n\t<定常法>\n\t<定常法_試験条件>\n\t\t<定常法_試験方法>1</定常法_試験方法>"
      "<定常法_試験区間の長さ>0.5</定常法_試験区間の長さ>\n\t</定常法_試験条件>\n\t</定常法>\n</試験情報>\n"
      "</単孔を利用した透水試験データシート情報>\n";
  const std::string saved =
      "<試験情報>\r\n\t<定常法>\r\n\t<定常法_試験条件>\r\n\t\t<定常法_試験方法>1</定常法_試験方法>\r\n"
      "<定常法_試験区間の長さ>0.5</定常法_試験区間の長さ>\r\n\t</定常法_試験条件>\r\n\t</定常法>\r\n</試験情報>\r\n"
      "</単孔を利用した透水試験データシート情報>\r\n";
  Open();
  ChooseB1314();
  WriteData("A2026\\B1314.tmp", left);
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(MessageIds().empty());
  ASSERT_TRUE(dlg->IsEnded());
  const std::string first = Read("C:\\out\\TS000001.XML");
  ASSERT_GT(first.size(), saved.size());
  EXPECT_EQ(first.substr(first.size() - saved.size()), saved);
  Open();
  fe.Reset();
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(kOpen);
  fe.QueueFile("C:\\out\\TS000002.XML");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(Read("C:\\out\\TS000002.XML"), first);
}

// A value 開く would read otherwise than typed (標高 in full-width digits,
// read as its number) is named before the sheet is written: No keeps the
// dialog open with every field and the body; Yes writes it as typed.
TEST_F(DataSheetDlgTest, AValueOpenWouldChangeIsNamedAtTheSave) {
  Open();
  ChooseB1314();
  ui::TypeText(1051, "１２．５");
  WriteData("A2026\\B1314.tmp", kBody);
  fe.QueueAnswer(ui::IDYES);  // stop the save
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(fe.Messages().size(), 1u);
  const std::string question = fe.Messages()[0].text;
  EXPECT_NE(question.find("<位置情報>/<標高>"), std::string::npos) << plat::Cp932ToUtf8(question);
  EXPECT_NE(question.find("保存を中止しますか"), std::string::npos);
  EXPECT_TRUE(fe.FileDialogs().empty());
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_FALSE(plat::fs::Exists("C:\\out\\TS000001.XML"));
  EXPECT_EQ(ReadData("A2026\\B1314.tmp"), kBody);
  EXPECT_EQ(dlg->GetDlgItemText(1051), "１２．５");
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);  // save as it is
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  EXPECT_NE(Read("C:\\out\\TS000001.XML").find("<標高>１２．５</標高>\r\n"), std::string::npos);
}

TEST_F(DataSheetDlgTest, CancelledSaveKeepsTheDialogAndTheBody) {
  Open();
  ui::ClickItem(kTestList, 3, 1);
  WriteData("A2026\\B1314.tmp", kBody);
  fe.QueueFileCancel();
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_TRUE(DataExists("A2026\\B1314.tmp"));
  // No DTD: 4010 and still open.
  ui::TypeText(kDtd, "");
  fe.Reset();
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(fe.Messages().back().text, "データがありません、または異常です\n[DTDコード]");
  EXPECT_FALSE(dlg->IsEnded());
  // Cancel removes the body and a left marker.
  ui::TypeText(kDtd, "B1314");
  WriteData("A2026\\GrndRun.tmp", "");
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_FALSE(DataExists("A2026\\B1314.tmp"));
  EXPECT_FALSE(DataExists("A2026\\GrndRun.tmp"));
}

TEST_F(DataSheetDlgTest, OpenOfAnotherFileGives205) {
  Open();
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\ST.XML", "<SOILTESTLIST DTD_version=\"5.00\">\r\n<調査件名>x</調査件名>\r\n"));
  fe.QueueFile("C:\\out\\ST.XML");
  ui::ClickControl(kOpen);
  // Not a data sheet, and cut inside its root: both said.
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[0].text, "データシート交換用データファイルではありません");
  EXPECT_EQ(fe.Messages()[1].text,
            "ファイルが壊れています.\n1行目の <SOILTESTLIST> の途中でファイルが終わっています.\n"
            "読み込めたところまでを読み込みました. 保存する前に内容を確かめて下さい.\n");
  EXPECT_EQ(dlg->GetDlgItemText(kFileName), "");
}

TEST_F(DataSheetDlgTest, SampleListDateAndCombos) {
  Open();
  auto* samples = dlg->ListBox(kSamples);
  samples->AddString(" 1.5, 2.456,P-2,1");
  samples->AddString("3,4,P-3,7");
  samples->Pick(0);
  EXPECT_EQ(dlg->GetDlgItemText(kSerial), "1");
  EXPECT_EQ(dlg->GetDlgItemText(kTop), "1.50");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "2.456");  // every digit kept
  EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), "P-2");
  EXPECT_EQ(dlg->GetDlgItemText(kTaking), "1");
  samples->Pick(1);
  EXPECT_EQ(dlg->GetDlgItemText(kTaking), "1");  // 7 is no flag: unchanged
  dlg->Combo(kDatum)->Pick(2);
  EXPECT_EQ(dlg->GetDlgItemText(kDatum), "02");
  for (const char* date : {"1899-12-31", "2024-01-01", "", "令和"}) {
    fe.Reset();
    ui::TypeText(kDateFrom, date);
    dlg->CheckDateField(kDateFrom);
    EXPECT_EQ(fe.Messages().size(), std::string(date) == "1899-12-31" ? 1u : 0u) << date;
  }
}

// The date warning never takes the click on 保存: the save goes on to its own
// check of the dates, which names each one not written yyyy-mm-dd and how it
// will be written (a date the date rule reads, two-digit and era years too,
// as that date; one it does not read as typed). It asks as every question
// of a save does: はい, and the default, saves nothing and keeps every
// field; a second 保存 asks again, never saving a bad date without a word;
// いいえ saves, here and in the save's own check after it.
TEST_F(DataSheetDlgTest, TheDateWarningNeverTakesTheSaveClickAndTheSaveNamesTheDate) {
  const std::string question = "年月日は、yyyy-mm-dd 形式にして下さい.\n";
  const std::string tail = "保存を中止しますか？\n[いいえ] はこのまま保存します.";
  struct Case {
    const char* from;
    const char* to;
    std::string asked;    // "" for no question
    const char* written;  // the dates in the file saved
  } cases[] = {
      {"24-05-25", "", question + "　<試験開始年月日> 24-05-25 → 2024-05-25 として保存します\n" + tail,
       "<試験開始年月日>2024-05-25</試験開始年月日>\r\n<試験終了年月日></試験終了年月日>"},
      {"H6.5.2", "2024/5/26",
       question + "　<試験開始年月日> H6.5.2 → 1994-05-02 として保存します\n" +
           "　<試験終了年月日> 2024/5/26 → 2024-05-26 として保存します\n" + tail,
       "<試験開始年月日>1994-05-02</試験開始年月日>\r\n<試験終了年月日>2024-05-26</試験終了年月日>"},
      {"5/25", "2024-02-30",
       question + "　<試験開始年月日> 5/25：日付として読めません. このまま保存します\n" +
           "　<試験終了年月日> 2024-02-30：日付として読めません. このまま保存します\n" + tail,
       "<試験開始年月日>5/25</試験開始年月日>\r\n<試験終了年月日>2024-02-30</試験終了年月日>"},
      {"2024-05-25", "2024-05-26", "",
       "<試験開始年月日>2024-05-25</試験開始年月日>\r\n<試験終了年月日>2024-05-26</試験終了年月日>"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    const std::string file = "C:\\out\\TS00000" + std::to_string(++n) + ".XML";
    Open();
    ChooseB1314();
    WriteData("A2026\\B1314.tmp", kBody);
    ui::TypeText(kDateTo, c.to);
    ui::TypeText(kDateFrom, c.from);  // the focus stays in the date
    fe.Reset();
    if (!c.asked.empty()) {
      // はい, then the default: back to the dialog; nothing written.
      for (int k = 0; k < 2; ++k) {
        fe.Reset();
        if (k == 0) fe.QueueAnswer(ui::IDYES);
        fe.QueueFile(file);
        ui::ClickControl(ui::IDOK);
        ASSERT_EQ(fe.Messages().size(), 1u);
        EXPECT_EQ(fe.Messages()[0].text, c.asked);
        EXPECT_TRUE(fe.FileDialogs().empty());
        EXPECT_FALSE(dlg->IsEnded());
        EXPECT_FALSE(plat::fs::Exists(file));
        EXPECT_EQ(dlg->GetDlgItemText(kDateFrom), c.from);
        EXPECT_EQ(dlg->GetDlgItemText(kDateTo), c.to);
      }
      fe.Reset();
      fe.QueueAnswer(ui::IDNO);
      // A date kept as typed is named again by the save's own check of the
      // file: いいえ there too saves it as it is.
      fe.QueueAnswer(ui::IDNO);
    }
    fe.QueueFile(file);
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(dlg->IsEnded());
    ASSERT_EQ(fe.Messages().empty(), c.asked.empty());
    if (!c.asked.empty()) {
      EXPECT_EQ(fe.Messages()[0].text, c.asked);
    }
    EXPECT_NE(Read(file).find(c.written), std::string::npos) << plat::Cp932ToUtf8(Read(file));
  }
}

// One rule per date at the open and the save: a test date in a form 開く
// keeps without a word (a day or month not given, 0000-00-00, a period by
// its year and month) saves without a question, and the sheet saved opens
// again to the same field and saves again to the same bytes.
TEST_F(DataSheetDlgTest, ADateTheOpenKeepsSavesWithoutAQuestion) {
  const char* forms[] = {"1988-10-00", "0000-00-00", "2004-00-00", "2004-12-00", "0000-04-12",
                         "2004-12",    "2004",       "2024-05-25", ""};
  int n = 0;
  for (const char* form : forms) {
    SCOPED_TRACE(form);
    const std::string first = "C:\\out\\TS1" + std::to_string(++n) + ".XML";
    const std::string second = "C:\\out\\TS2" + std::to_string(n) + ".XML";
    Open();
    ChooseB1314();
    WriteData("A2026\\B1314.tmp", kBody);
    ui::TypeText(kDateTo, form);
    ui::TypeText(kDateFrom, form);  // the focus stays in the date
    fe.Reset();
    fe.QueueFile(first);
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(fe.Messages().empty()) << plat::Cp932ToUtf8(fe.Messages().empty() ? "" : fe.Messages()[0].text);
    ASSERT_TRUE(dlg->IsEnded());
    const std::string written = Read(first);
    EXPECT_NE(written.find(std::string("<試験開始年月日>") + form + "</試験開始年月日>\r\n<試験終了年月日>" + form +
                           "</試験終了年月日>"),
              std::string::npos);
    // Opened again: nothing said, the dates as they were; saved again: the same bytes.
    Open();
    fe.Reset();
    fe.QueueFile(first);
    ui::ClickControl(kOpen);
    EXPECT_TRUE(fe.Messages().empty()) << plat::Cp932ToUtf8(fe.Messages().empty() ? "" : fe.Messages()[0].text);
    EXPECT_EQ(dlg->GetDlgItemText(kDateFrom), form);
    EXPECT_EQ(dlg->GetDlgItemText(kDateTo), form);
    fe.Reset();
    fe.QueueFile(second);
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(fe.Messages().empty()) << plat::Cp932ToUtf8(fe.Messages().empty() ? "" : fe.Messages()[0].text);
    ASSERT_TRUE(dlg->IsEnded());
    EXPECT_EQ(Read(second), written);
  }
}

// キャンセル and the close box ask before they drop the fields typed or the
// test data a data-sheet program left (いいえ keeps the dialog with them);
// with nothing new since the start or the file opened they close at once.
TEST_F(DataSheetDlgTest, CancelAndTheCloseBoxAskBeforeDroppingEdits) {
  struct Case {
    const char* what;
    std::function<void(CDataSheetXmlDlg&)> edit;
    bool asks;
  } cases[] = {
      {"nothing typed", [](CDataSheetXmlDlg&) {}, false},
      {"a field typed", [](CDataSheetXmlDlg&) { ui::TypeText(kTester, "山本"); }, true},
      {"a test picked", [](CDataSheetXmlDlg&) { ui::ClickItem(kTestList, 3, 1); }, true},
      {"a date typed", [](CDataSheetXmlDlg&) { ui::TypeText(kDateFrom, "24-05-25"); }, true},
  };
  for (const Case& c : cases) {
    for (bool closeBox : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (closeBox ? ", close box" : ", キャンセル"));
      Open();
      c.edit(*dlg);
      fe.Reset();
      fe.QueueAnswer(ui::IDNO);
      if (closeBox) dlg->CloseBox();
      else ui::ClickControl(ui::IDCANCEL);
      EXPECT_EQ(MessageIds(), c.asks ? std::vector<int>{130} : std::vector<int>{});
      EXPECT_EQ(dlg->IsEnded(), !c.asks);
      if (!c.asks) continue;
      EXPECT_EQ(fe.Messages()[0].text,
                "データが変更されましたが、終了してよいのですか？\n[はい] は保存せずに終了します（変更と入力中のデータは捨てられます）.\n"
                "[いいえ] は終了せずに戻ります.");
      fe.Reset();
      fe.QueueAnswer(ui::IDYES);
      if (closeBox) dlg->CloseBox();
      else ui::ClickControl(ui::IDCANCEL);
      EXPECT_EQ(MessageIds(), std::vector<int>{130});
      EXPECT_TRUE(dlg->IsEnded());
    }
  }
}

TEST_F(DataSheetDlgTest, CancelAsksOverTestDataNoSavedFileHolds) {
  FakeProgram();
  Open();
  ChooseB1314();
  ui::ClickControl(kLaunch);
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  // The file opened again: nothing new, no question.
  Open();
  fe.Reset();
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(kOpen);
  fe.Reset();
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_TRUE(dlg->IsEnded());
  // Opened, then the data-sheet program leaves new test data: asked.
  Open();
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(kOpen);
  WriteData("A2026\\B1314.tmp", kBody + "<!-- more -->\r\n");
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_TRUE(DataExists("A2026\\B1314.tmp"));
}

namespace {

std::string HostFixture(const std::string& relative) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/" + relative, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

class DataSheetLogOpenTest : public DataSheetDlgTest {
 protected:
  void SetUp() override {
    DataSheetDlgTest::SetUp();
    WriteData("GrndCode.ndx", std::string(kCodes) +
                                  "A1221,スウェーデン式サウンディング試験,JIS A 1221,,A1221_04\r\n"
                                  "B1433,簡易動的コーン貫入試験,,JGS 1433,B1433_04\r\n");
  }
  void OpenFile(const std::string& fixture, const std::string& name) {
    plat::fs::MakeFolders("C:\\in");
    const std::string bytes = HostFixture(fixture);
    ASSERT_FALSE(bytes.empty());
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, bytes));
    fe.QueueFile("C:\\in\\" + name);
    ui::ClickControl(1016);
  }
  std::string Body(const std::string& code) {
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\PawlgGT\\Borlex2026\\A2026\\" + code + ".tmp", bytes);
    return bytes;
  }
};

TEST_F(DataSheetLogOpenTest, SoundingFileGivesItsTestAndABodyCopy) {
  Open();
  OpenFile("import/fixtures/sounding.sdw", "sounding.sdw");
  // Its header's 33rd line, past the 32 the data sheet reads, is named.
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "C:\\in\\sounding.sdw を開きました.\n"
                                   "表に入りきらないため読み込めなかったデータがあります.\n　標題 (上限 32行) 35行目 1件\n");
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "A1221");
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "A1221");
  EXPECT_EQ(dlg->GetDlgItemText(kJis), "JIS A 1221");
  EXPECT_EQ(dlg->GetDlgItemText(kTop), "0.00");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "手動");  // header line 32, as the file holds it
  EXPECT_EQ(dlg->GetDlgItemText(1000), "スウェーデン式サウンディング試験");
  EXPECT_EQ(dlg->GetDlgItemText(kSite), "SW-1");
  EXPECT_EQ(dlg->GetDlgItemText(kFileName), "【sounding.sdw】");
  EXPECT_EQ(Body("A1221"), HostFixture("import/fixtures/sounding.sdw"));
  EXPECT_EQ(dlg->SampleListColour(), CDataSheetXmlDlg::kWhite);
  EXPECT_EQ(ReadData("FileJdw.ndx"), "C:\\in\r\nsounding.sdw\r\n");
}

TEST_F(DataSheetLogOpenTest, PermeabilityAndConeHeadersGiveTheDepths) {
  Open();
  OpenFile("delivery/fixtures/permeability.prw", "p.prw");
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "B1314");
  EXPECT_EQ(dlg->GetDlgItemText(kTestName), "単孔を利用した透水試験");
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "B1314");
  EXPECT_EQ(dlg->GetDlgItemText(kTop), "12.50");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "13.00");
  EXPECT_EQ(dlg->GetDlgItemText(kDateFrom), "2023-06-07");
  EXPECT_EQ(dlg->GetDlgItemText(1013), "2023-06-07");
  EXPECT_EQ(dlg->GetDlgItemText(1057), "透水会社");
  EXPECT_EQ(Body("B1314"), HostFixture("delivery/fixtures/permeability.prw"));
  OpenFile("delivery/fixtures/cone.mdw", "c.mdw");
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "B1433");
  EXPECT_EQ(dlg->GetDlgItemText(kTop), "0.00");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "3.50");
  EXPECT_EQ(dlg->GetDlgItemText(kTester), "コーン花子");
  EXPECT_EQ(dlg->GetDlgItemText(kDateFrom), "2023-04-20");
  // Its last penetration line's "abc" is no number: the bottom stays the
  // line's before, the value named.
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "C:\\in\\c.mdw を開きました.\n"
                                   "数値として読めない値があるため読み込めなかったデータがあります.\n　貫入記録 貫入量 38行目 1件\n");
  fe.Reset();
  // A short header shows no depths of the file before.
  plat::fs::WriteWholeFile("C:\\in\\short.prw", "$$_MIZPAWLG3\r\n$$Z\r\n短い\r\n");
  fe.QueueFile("C:\\in\\short.prw");
  ui::ClickControl(1016);
  EXPECT_EQ(dlg->GetDlgItemText(kTop), "");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "");
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(DataSheetLogOpenTest, LogsFillTheTitleWithoutATest) {
  Open();
  OpenFile("import/fixtures/tivra.zqw", "tivra.zqw");
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "");
  EXPECT_EQ(dlg->GetDlgItemText(kDtd), "");
  EXPECT_EQ(dlg->GetDlgItemText(1000), "北部地区地質調査");
  EXPECT_EQ(dlg->GetDlgItemText(kDateFrom), "2023-04-10");
  EXPECT_EQ(dlg->GetDlgItemText(kFileName), "【tivra.zqw】");
  // An empty month: year, "-", day.
  plat::fs::WriteWholeFile("C:\\in\\m.zqw", "$$_JAPAW100\r\n$$Z\r\na\r\nb\r\nc\r\nd\r\ne\r\n5\r\n\r\n7\r\n$$E\r\n1,2,P\r\nx\r\n3,4,Q\r\n");
  fe.QueueFile("C:\\in\\m.zqw");
  ui::ClickControl(1016);
  EXPECT_EQ(dlg->GetDlgItemText(kDateFrom), "2023-07");
  auto* samples = dlg->ListBox(kSamples);
  // A row without a depth is named and not placed: it no longer ends the
  // list, the sample after it is listed.
  ASSERT_EQ(samples->GetCount(), 2);
  EXPECT_EQ(samples->GetText(0), " 1.00, 2.00,P,");
  EXPECT_EQ(samples->GetText(1), " 3.00, 4.00,Q,");
  ASSERT_FALSE(fe.Messages().empty());
  EXPECT_NE(fe.Messages().back().text.find("試料採取 上端深度 13行目"), std::string::npos) << fe.Messages().back().text;
}

TEST_F(DataSheetLogOpenTest, OtherFilesGive4008AndChangeNothing) {
  Open();
  ui::TypeText(kSite, "kept");
  plat::fs::MakeFolders("C:\\in");
  plat::fs::WriteWholeFile("C:\\in\\BED0001.XML", "<ボーリング情報 DTD_version=\"5.00\">\r\n");
  fe.QueueFile("C:\\in\\BED0001.XML");
  ui::ClickControl(1016);
  fe.QueueFile("C:\\in\\missing.sdw");
  ui::ClickControl(1016);
  EXPECT_EQ(MessageIds(), (std::vector<int>{4008, 4006}));
  EXPECT_EQ(dlg->GetDlgItemText(kSite), "kept");
  EXPECT_EQ(dlg->SampleListColour(), CDataSheetXmlDlg::kLightGrey);
  EXPECT_FALSE(DataExists("FileJdw.ndx"));
}

// A field-test header's test date as the sheet saves it, after the
// data-sheet program has left its body: a whole date in another spelling on
// the year line as its day, an era year turned Western, a date without its
// year left out (written empty), one that is no calendar day as typed; each
// named after the open with its line.
TEST_F(DataSheetLogOpenTest, AFieldTestHeadersDateIsSavedAsTheDateRuleReadsIt) {
  const struct {
    const char *year, *month, *day;
    const char* saved;  // the title's two date lines
    const char* said;   // the open's message after its first line ("" none)
  } cases[] = {
      {"R8.4.6", "", "", "2026-04-06",
       "和暦や2桁の年, 全角の数字で書かれた日付を, 西暦の年月日として読み込みました.\n"
       "　見出し 試験年月日 (R8.4.6 → 2026-04-06) 6行目 1件\n"},
      {"H20", "4", "6", "2008-04-06",
       "和暦や2桁の年, 全角の数字で書かれた日付を, 西暦の年月日として読み込みました.\n"
       "　見出し 試験年月日 年 (H20 → 2008年) 6行目 1件\n"},
      {"4/6", "", "", "",
       "記録に必要な値がないため読み込めなかったデータがあります.\n　見出し 試験年月日 年 6行目 1件\n"},
      {"2015", "2", "29", "2015-02-29",
       "日付として読めない値があります. 書かれたまま読み込みました.\n　見出し 試験年月日 6行目 1件\n"},
      {"5", "6", "7", "2023-06-07", ""},
  };
  int saves = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    Open();
    std::string file = "$$_MIZPAWLG3\r\n$$Z\r\n";
    for (int n = 1; n <= 32; ++n)
      file += std::string(n == 4 ? c.year : n == 5 ? c.month : n == 6 ? c.day : n == 25 ? "-1.5" : n == 26 ? "-2" : "x") +
              "\r\n";
    plat::fs::MakeFolders("C:\\in");
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\d.prw", file));
    fe.Reset();
    fe.QueueFile("C:\\in\\d.prw");
    ui::ClickControl(1016);
    if (*c.said) {
      ASSERT_EQ(fe.Messages().size(), 1u);
      EXPECT_EQ(fe.Messages()[0].text, std::string("C:\\in\\d.prw を開きました.\n") + c.said);
    } else {
      EXPECT_TRUE(fe.Messages().empty());
    }
    // The program has made the body.
    WriteData("A2026\\B1314.tmp", kBody);
    fe.Reset();
    const std::string out = "C:\\out\\TS00000" + std::to_string(++saves) + ".XML";
    fe.QueueFile(out);
    // A date that is no day: the save asks whether to stop rather than
    // save it as typed, then, as for any value an open would name, whether
    // to stop: one direction, いいえ saves as it is both times.
    const bool noDay = std::string(c.year) == "2015";
    if (noDay) {
      fe.QueueAnswer(ui::IDNO);
      fe.QueueAnswer(ui::IDNO);
    }
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(fe.Messages().size(), noDay ? 2u : 0u);
    const std::string written = Read(out);
    EXPECT_NE(written.find(std::string("\r\n<試験開始年月日>") + c.saved + "</試験開始年月日>\r\n<試験終了年月日>" + c.saved +
                           "</試験終了年月日>\r\n"),
              std::string::npos)
        << written;
  }
}

// A field-test file taken by 柱状図等 開く is the body file as it stands: it
// would make a file that is not XML, so 保存 refuses it and keeps the dialog.
TEST_F(DataSheetLogOpenTest, AFieldTestBodyIsNotSavedAsADataSheet) {
  Open();
  OpenFile("delivery/fixtures/permeability.prw", "p.prw");
  ASSERT_EQ(dlg->GetDlgItemText(kDtd), "B1314");
  fe.Reset();
  fe.QueueFile("C:\\out\\TS000001.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text,
            "データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n（試験データが XML になっていません: "
            "3行目の <単孔を利用した透水試験データシート情報> の途中でファイルが終わっています.）");
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_FALSE(plat::fs::Exists("C:\\out\\TS000001.XML"));
  EXPECT_EQ(dlg->GetDlgItemText(kTestCode), "B1314");
  EXPECT_EQ(Body("B1314"), HostFixture("delivery/fixtures/permeability.prw"));
}

// A sample number holding a comma stays one value, a depth keeps every
// digit, and a sample without its lower depth is listed without one.
TEST_F(DataSheetLogOpenTest, LogSamplesAreListedWhole) {
  Open();
  plat::fs::MakeFolders("C:\\in");
  plat::fs::WriteWholeFile("C:\\in\\s.zqw",
                           "$$_JAPAW100\r\n$$E\r\n7.125,7.5,\"T,1\",,,0\r\n8.00,,S-2,,,1\r\n9,9.5,S-3,,,0\r\n");
  fe.QueueFile("C:\\in\\s.zqw");
  ui::ClickControl(1016);
  EXPECT_TRUE(fe.Messages().empty());
  auto* samples = dlg->ListBox(kSamples);
  ASSERT_EQ(samples->GetCount(), 3);
  EXPECT_EQ(samples->GetText(0), "7.125, 7.50,\"T,1\",0");
  EXPECT_EQ(samples->GetText(1), " 8.00,,S-2,1");
  EXPECT_EQ(samples->GetText(2), " 9.00, 9.50,S-3,0");
  samples->Pick(0);
  EXPECT_EQ(dlg->GetDlgItemText(kTop), "7.125");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "7.50");
  EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), "T,1");
  EXPECT_EQ(dlg->GetDlgItemText(kTaking), "0");
  samples->Pick(1);
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "");
  EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), "S-2");
  EXPECT_EQ(dlg->GetDlgItemText(kTaking), "1");
}
