// CGrndTstMgmtDlg and CTestInfoDlg headless: sites through the fields into
// the row of their number, rows moved with their records, the file written
// byte for byte and read again, the exchange through Ysj.tmp and its order.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/soil_test_xml.h"
#include "borlex/delivery/test_info_dlg.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kNo = 1006, kSiteName = 1010, kFolder = 1011, kBedName = 1012, kPdfList = 1040, kXmlList = 1041,
             kElevation = 1000, kRecords = 1063, kOverwrite = 1045, kUp = 1046, kTestInfo = 1038, kOpen = 1034,
             kDelete = 1025 };

// Test dialog controls.
enum : int { kSampleSerial = 1006, kTestSerial = 1010, kPdfName = 1011, kTsName = 1083, kPhotoBase = 1064,
             kPhoto1 = 1065, kPhoto4 = 1020, kComment = 1015 };

std::string Empty25From(int n) { return std::string(static_cast<std::size_t>(25 - n), ','); }

}  // namespace

// Fixture for the ground-test management dialog. It writes the data files the dialog reads when
// created: one PDF software in CommonDic.txt and one test kind in GrndCode.ndx. It also makes
// C:\out for the saves.
class GrndTstDlgTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteData("CommonDic.txt", "[PDF作成ソフト]\r\nSoftA\r\n[END]\r\n");
    WriteData("GrndCode.ndx", "A1204,土の粒度試験,JIS A 1204,JGS 0131,A1204_03\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
    // The delete question is asked once and then remembered (see DeleteAsksOnce), so it is
    // forgotten here; otherwise an earlier test's answer would silence this test's question.
    CGrndTstMgmtDlg::ForgetDeleteConfirmation();
    // Clears the messages left by setup, so MessageIds and fe.Messages() see only what the test
    // itself shows.
    fe.Reset();
  }
  void Open() {
    // Assigning a new dialog destroys the one opened before, so a test can open afresh, as the
    // save and read-again tests do.
    dlg = std::make_unique<CGrndTstMgmtDlg>();
    dlg->Create();
  }
  // Stores a site the way a user does: typing No., name and elevation, then 追加 上書き. The default
  // empty elevation also clears whatever that field held.
  void Site(const std::string& no, const std::string& name, const std::string& elevation = "") {
    ui::TypeText(kNo, no);
    ui::TypeText(kSiteName, name);
    ui::TypeText(kElevation, elevation);
    ui::ClickControl(kOverwrite);
  }
  std::vector<int> MessageIds() {
    // Ids of every message box shown since the last fe.Reset, in order. An empty vector means
    // nothing was said.
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  // Row and column are zero-based; column 0 holds the No. and column 1 the site name, so No. 7 is
  // row 6.
  std::string Cell(int row, int col) { return dlg->ListView(kGridId)->GetItemText(row, col); }
  std::string Read(const std::string& path) {
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
  // The site names of a written file, in order.
  std::vector<std::string> Names(const std::string& bytes) {
    std::vector<std::string> names;
    // ++at steps past the tag just found, so the next find cannot return the same position. Each
    // value ends at the next '<', its closing tag, because a '<' in a name is written escaped.
    for (std::size_t at = 0; (at = bytes.find("<地点名>", at)) != std::string::npos; ++at) {
      const std::size_t s = at + std::string("<地点名>").size();
      names.push_back(bytes.substr(s, bytes.find('<', s) - s));
    }
    return names;
  }
  std::unique_ptr<CGrndTstMgmtDlg> dlg;
};

TEST_F(GrndTstDlgTest, NumberChoosesTheRowAndAnUnknownNumberShows907) {
  Open();
  // The grid always holds 200 rows, numbered 1 to 200, whether or not any site was stored.
  ASSERT_EQ(dlg->ListView(kGridId)->GetItemCount(), 200);
  Site("7", "BV-7", "12.3");
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(Cell(6, 1), "BV-7");
  // The same No. again overwrites its row instead of adding one.
  Site("7", "BV-7b");
  EXPECT_EQ(Cell(6, 1), "BV-7b");
  // No. 250 is beyond the 200 rows, so no row holds it: message 907, whose text the next line
  // checks.
  Site("250", "X");
  EXPECT_EQ(MessageIds(), std::vector<int>{907});
  EXPECT_EQ(fe.Messages().back().text, "上書きできません、同じ No. がありません.");
  fe.Reset();
  ui::TypeText(kNo, "3");
  // An empty name with a valid No. is refused with 903. LastSiteRow stays 7, the No. 7 site stored
  // above.
  ui::TypeText(kSiteName, "");
  ui::ClickControl(kOverwrite);
  EXPECT_EQ(MessageIds(), std::vector<int>{903});
  EXPECT_EQ(dlg->LastSiteRow(), 7);
}

TEST_F(GrndTstDlgTest, FileNamesFromTheFolder) {
  Open();
  struct Case {
    const char* folder;
    const char* bed;
    const char* pdf;
  } cases[] = {{"BRG0012", "BED0012.XML", "STB0012.PDF"}, {"SIT0003", "", "STB0003.PDF"}, {"BRG", "", ""},
               {"XBRG12", "BED12.XML", "STB12.PDF"}};
  // Each folder is typed, then 1039 and 1019 are clicked to fill the two fields. The digits after
  // the letters carry over, e.g. BRG0012 gives BED0012.XML and STB0012.PDF, and XBRG12 keeps "12".
  // SIT0003 gets only the PDF name; BRG, with no digits, gets neither.
  for (const Case& c : cases) {
    ui::TypeText(kFolder, c.folder);
    ui::ClickControl(1039);
    ui::ClickControl(1019);
    EXPECT_EQ(dlg->GetDlgItemText(kBedName), c.bed) << c.folder;
    EXPECT_EQ(dlg->GetDlgItemText(kPdfList), c.pdf) << c.folder;
  }
  ui::TypeText(kFolder, "BRG0001");
  // Button 1021 fills the exchange XML name from the same digits: BRG0001 gives STS0001.XML.
  ui::ClickControl(1021);
  EXPECT_EQ(dlg->GetDlgItemText(kXmlList), "STS0001.XML");
}

TEST_F(GrndTstDlgTest, MovedRowsAreWrittenInGridOrderAndReadAgain) {
  Open();
  Site("1", "A");
  Site("2", "B", "12.3");
  Site("3", "C", "abc");
  // Row 2 (site C) is selected and moved up. Its No. 3 moves with it, which is what Cell(1, 0)
  // checks.
  ui::ClickItem(kGridId, 2, 1);
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(1, 0), "3");
  fe.QueueAnswer(ui::IDNO);  // 標高 abc named: saved as it is
  // The name is queued without an extension; the file read next is GRNDTST.XML.
  fe.QueueFile("C:\\out\\GRNDTST");
  ui::ClickControl(ui::IDOK);
  const std::string bytes = Read("C:\\out\\GRNDTST.XML");
  EXPECT_EQ(Names(bytes), (std::vector<std::string>{"A", "C", "B"}));
  // A numeric elevation is written with two decimals, 12.3 as 12.30; abc goes out as typed after
  // the question.
  EXPECT_NE(bytes.find("<標高>12.30</標高>"), std::string::npos);
  EXPECT_NE(bytes.find("<標高>abc</標高>"), std::string::npos);
  // Opened again and saved: the same bytes.
  Open();
  fe.QueueFile("C:\\out\\GRNDTST.XML");
  ui::ClickControl(kOpen);
  EXPECT_EQ(Cell(1, 1), "C");
  EXPECT_EQ(dlg->GetWindowText(), "土質試験及び地盤調査管理 - GRNDTST.XML");
  fe.QueueAnswer(ui::IDNO);  // named again: saved as it is
  fe.QueueFile("C:\\out\\again.XML");
  ui::ClickControl(ui::IDOK);
  // Read back, reordered and saved again, the file is byte for byte the first one. This shows the
  // grid order and the elevations survive a round trip.
  EXPECT_EQ(Read("C:\\out\\again.XML"), bytes);
}

TEST_F(GrndTstDlgTest, NoSiteShows4013AndAFailedWriteKeepsTheDialogOpen) {
  Open();
  fe.QueueFile("C:\\out\\empty.XML");
  ui::ClickControl(ui::IDOK);
  // With no site stored, 4013 is shown, but the file is still written, as the </GRNDTEST> found in
  // it shows.
  EXPECT_EQ(MessageIds(), std::vector<int>{4013});
  EXPECT_NE(Read("C:\\out\\empty.XML").find("</GRNDTEST>"), std::string::npos);
  Open();
  Site("1", "A");
  fe.Reset();
  fe.QueueFile("C:\\nofolder\\g.xml");
  ui::ClickControl(ui::IDOK);
  // A path in a folder that does not exist fails with 4005. The dialog stays open with its stored
  // row intact.
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_TRUE(dlg->IsOpen());
  EXPECT_EQ(Cell(0, 1), "A");
}

// A site typed and not stored by 追加 上書き is asked about at 保存: yes stops
// the save and goes back with the fields as typed, writing nothing; no saves
// without it.
TEST_F(GrndTstDlgTest, ASiteTypedButNotStoredIsAskedAboutAtSave) {
  struct Case {
    int answer;
    bool ended;
    std::vector<std::string> names;
  } cases[] = {{ui::IDYES, false, {}}, {ui::IDNO, true, {"A"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each case starts without the file, so a missing file (read as empty bytes) means this case
    // wrote nothing.
    plat::fs::Remove("C:\\out\\G.XML");
    Open();
    Site("1", "A");
    ui::TypeText(kNo, "2");
    ui::TypeText(kSiteName, "B");
    fe.Reset();
    fe.QueueAnswer(c.answer);
    // Only the no answer goes on to the save's file question, so only then is a path queued.
    if (c.ended) fe.QueueFile("C:\\out\\G.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(MessageIds(), std::vector<int>{5023});
    EXPECT_EQ(fe.Messages()[0].text,
              "入力中の項目がまだ一覧に追加されていません.\n　№：2\n　地点名：B\n"
              "保存を中止しますか？\n[はい] は保存せずに戻ります（追加してから保存できます）.\n[いいえ] は追加せずに保存します.");
    EXPECT_EQ(dlg->IsEnded(), c.ended);
    EXPECT_EQ(Names(Read("C:\\out\\G.XML")), c.names);
    if (!c.ended) {
      EXPECT_EQ(dlg->GetDlgItemText(kSiteName), "B");
    }
    // Destroys the dialog before the next case opens its own.
    dlg.reset();
  }
}

TEST_F(GrndTstDlgTest, DeleteAsksOnceWithTheNameAndATrailingBlank) {
  Open();
  Site("1", "A");
  Site("2", "B");
  ui::ClickItem(kGridId, 0, 1);
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(kDelete);
  ASSERT_EQ(fe.Messages().size(), 1u);
  // The question names No. and site and ends in a blank. The deleted row keeps its No. while its
  // name is cleared.
  EXPECT_EQ(fe.Messages()[0].text, "No.1 A … 削除します ");
  EXPECT_EQ(Cell(0, 1), "");
  EXPECT_EQ(Cell(0, 0), "1");
  ui::ClickItem(kGridId, 1, 1);
  // No answer is queued and none is asked for: the confirmation given once covers this second
  // delete.
  ui::ClickControl(kDelete);
  EXPECT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(Cell(1, 1), "");
}

TEST_F(GrndTstDlgTest, TheDeleteConfirmationIsResetWithTheProgramState) {
  Open();
  Site("1", "A");
  Site("2", "B");
  ui::ClickItem(kGridId, 0, 1);
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(kDelete);
  ASSERT_EQ(fe.Messages().size(), 1u);
  // Resetting the program state forgets the confirmation, so the next delete asks again. The
  // answer no leaves the row as it was.
  ResetProgramState();
  InitFoldersAndOptions();
  ui::ClickItem(kGridId, 1, 1);
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(kDelete);
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[1].text, "No.2 B … 削除します ");
  EXPECT_EQ(Cell(1, 1), "B");  // no: the row stays
}

// The records go to Ysj.tmp, the test dialog rewrites it, and they come
// back pending until 追加 上書き; a comment "a,b" survives the whole road.
TEST_F(GrndTstDlgTest, TestRecordsThroughYsjTmp) {
  Open();
  // With no site typed, the test dialog is refused with 4013.
  ui::ClickControl(kTestInfo);
  EXPECT_EQ(MessageIds(), std::vector<int>{4013});
  fe.Reset();
  std::string seen;
  // Stands in for showing the test dialog. It captures Ysj.tmp as the handover left it, drives
  // CTestInfoDlg headless, and lets its OK write Ysj.tmp back.
  dlg->runTestInfo = [&](const TestInfoHandOver& given) {
    seen = Read(CGrndTstMgmtDlg::TestInfoTempPath());
    CTestInfoDlg info(given);
    info.Create();
    ui::TypeText(kSampleSerial, "1");
    ui::TypeText(kTestSerial, "2");
    ui::ClickControl(1038);
    ui::TypeText(kComment, "a,b");
    ui::ClickControl(1024);
    ui::ClickControl(ui::IDOK);
    return ui::IDOK;
  };
  ui::TypeText(kNo, "1");
  ui::TypeText(kSiteName, "BV-1");
  ui::ClickControl(kTestInfo);
  // The typed site has no records yet, so Ysj.tmp is handed over empty.
  EXPECT_EQ(seen, "");
  // The PDF name, 23 empty fields, then the comment at field 25. The comment is quoted so its
  // comma stays inside one field.
  const std::string record = "$TS001002.PDF," + std::string(23, ',') + "\"a,b\",";
  EXPECT_EQ(Read(CGrndTstMgmtDlg::TestInfoTempPath()), record + "\r\n");
  EXPECT_EQ(dlg->GetDlgItemText(kRecords), record);
  // The records return into the records field but are only pending. Focus moves to 追加 上書き, the
  // step that stores them.
  EXPECT_TRUE(dlg->TestInfoPending());
  EXPECT_EQ(dlg->GetFocusId(), kOverwrite);
  // Saving now asks whether to go back first, as for every entry not added.
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), std::vector<int>{5023});
  EXPECT_TRUE(dlg->TestInfoPending());
  // 追加 上書き stores the pending records with the site, so the save that follows asks nothing.
  ui::ClickControl(kOverwrite);
  EXPECT_FALSE(dlg->TestInfoPending());
  fe.QueueFile("C:\\out\\g.XML");
  ui::ClickControl(ui::IDOK);
  const std::string bytes = Read("C:\\out\\g.XML");
  EXPECT_NE(bytes.find("<各種試験コメント>a,b</各種試験コメント>"), std::string::npos);
  // Read again, the test dialog gets the same line.
  Open();
  fe.QueueFile("C:\\out\\g.XML");
  ui::ClickControl(kOpen);
  ui::ClickItem(kGridId, 0, 1);
  // The second run only captures what it was handed and cancels. Ysj.tmp, rebuilt from the file
  // just read, equals the record written before.
  dlg->runTestInfo = [&](const TestInfoHandOver&) {
    seen = Read(CGrndTstMgmtDlg::TestInfoTempPath());
    return ui::IDCANCEL;
  };
  ui::ClickControl(kTestInfo);
  EXPECT_EQ(seen, record + "\r\n");
}

// The question on キャンセル comes for a typed コメント of the file too, with
// or without a site; none when nothing was typed.
TEST_F(GrndTstDlgTest, CancelAsksForATypedFileComment) {
  Open();
  fe.Reset();
  // Text typed into the file's comment field counts as unsaved input. Cancel then asks 130: no
  // stays, yes closes.
  ui::TypeText(1008, "メモ");
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_FALSE(dlg->IsEnded());
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_TRUE(dlg->IsEnded());
  Open();
  fe.Reset();
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_TRUE(dlg->IsEnded());
}

class TestInfoDlgTest : public BorlexTest {
 protected:
  // The same data as the management fixture, but GrndCode.ndx holds two test kinds, so the kind
  // combo has a second entry to select.
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteData("CommonDic.txt", "[PDF作成ソフト]\r\nSoftA\r\n[END]\r\n");
    WriteData("GrndCode.ndx", "A1204,土の粒度試験,JIS A 1204,JGS 0131,A1204_03\r\nB0051,分類,-,JGS 0051,B0051_04\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open(const std::string& ysj, TestInfoHandOver given = {}) {
    // Ysj.tmp is written before the dialog is created, because creation fills the grid from it.
    WriteData("Ysj.tmp", ysj);
    dlg = std::make_unique<CTestInfoDlg>(given);
    dlg->Create();
  }
  std::string Cell(int row, int col) { return dlg->ListView(kGridId)->GetItemText(row, col); }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::unique_ptr<CTestInfoDlg> dlg;
};

TEST_F(TestInfoDlgTest, NamesFromTheSerials) {
  Open("");
  ui::TypeText(kSampleSerial, "1");
  ui::TypeText(kTestSerial, "2");
  ui::ClickControl(1038);
  // Each serial is zero-padded to three digits: sample 1 and test 2 give TS001002, photo base
  // S001002 and TS001002.PDF.
  EXPECT_EQ(dlg->GetDlgItemText(kTsName), "TS001002");
  EXPECT_EQ(dlg->GetDlgItemText(kPhotoBase), "S001002");
  EXPECT_EQ(dlg->GetDlgItemText(kPdfName), "TS001002.PDF");
  ui::ClickControl(1018);
  ui::ClickControl(1030);
  // A photo name is the base, the photo number and .JPG: S001002 plus 1 gives S0010021.JPG.
  EXPECT_EQ(dlg->GetDlgItemText(kPhoto1), "S0010021.JPG");
  EXPECT_EQ(dlg->GetDlgItemText(kPhoto4), "S0010024.JPG");
  ui::ClickControl(1039);
  EXPECT_EQ(dlg->GetDlgItemText(1012), "TS001002.XML");
  ui::TypeText(kTestSerial, "x");
  ui::ClickControl(1039);
  ASSERT_FALSE(fe.Messages().empty());
  // A test serial that is no number, x, is refused with 4010 when the XML name is asked for.
  EXPECT_EQ(fe.Messages().back().id, 4010);
}

// コード, JIS, JGS and 名称 come from the test kinds: typed into the
// fields of a row taken from the grid, they reach the row only by 上書き,
// as leaving them does not put them there either.
TEST_F(TestInfoDlgTest, TheTestKindFieldsTypedGoIntoNoRowUntilOverwrite) {
  Open("$TS001002.PDF," + Empty25From(1) + "\r\n");
  ui::ClickItem(kGridId, 0, 0);
  for (int id : {1013, 1014, 1000, 1001}) {
    ui::FocusControl(id);
    ui::TypeChars("X");
    EXPECT_EQ(dlg->GetDlgItemText(id), "X") << id;
  }
  // Columns 7 to 10 of the row stay empty though all four fields show X.
  for (int col = 7; col <= 10; ++col) EXPECT_EQ(Cell(0, col), "") << col;
}

// An entry typed and not added is asked about at キャンセル, as rows changed
// are; with nothing typed the dialog closes without a word.
TEST_F(TestInfoDlgTest, CancelAsksAboutAnEntryTypedAndNotAdded) {
  Open("");
  ui::FocusControl(kComment);
  ui::TypeChars("1");
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(dlg->GetDlgItemText(kComment), "1");
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  EXPECT_TRUE(dlg->IsEnded());
  Open("");
  fe.Reset();
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_TRUE(dlg->IsEnded());
}

TEST_F(TestInfoDlgTest, SavedInSerialOrderWithZeroLast) {
  const std::string tail = Empty25From(1);
  Open("$TS002001.PDF," + tail + "\r\n$TS001003.PDF," + tail + "\r\n$odd.PDF,x," + Empty25From(2) +
       "\r\n$TS001002.PDF," + tail + "\r\nshort\r\n");
  // Five lines make four rows: short, with no leading $, makes none. odd.PDF gets serial 0, shown
  // in column 0.
  ASSERT_EQ(dlg->GetLastFilledRow(), 4);
  EXPECT_EQ(Cell(2, 0), "0");
  EXPECT_EQ(Cell(2, 2), "odd.PDF");  // keeps its name
  ui::ClickControl(ui::IDOK);
  // OK writes the rows sorted by sample then test serial, 001002, 001003, 002001, with the
  // serial-0 row last. The short line is not written back.
  EXPECT_EQ(ReadData("Ysj.tmp"), "$TS001002.PDF," + tail + "\r\n$TS001003.PDF," + tail + "\r\n$TS002001.PDF," + tail +
                                     "\r\n$odd.PDF,x," + Empty25From(2) + "\r\n");
}

// The grid has four photo columns: the photos after the fourth that a test
// read holds are written back after its fields, with the test they belong to.
TEST_F(TestInfoDlgTest, PhotosAfterTheFourthComeBackWithTheirTest) {
  const std::string tail = Empty25From(1);
  const std::string more = "P5.JPG,写真5,P6.JPG,\"a,b\",";
  // more is five fields past the 25 of a record: a fifth photo name and content, a sixth name, and
  // a quoted field.
  Open("$TS001002.PDF," + tail + more + "\r\n$TS001001.PDF," + tail + "\r\n");
  ASSERT_EQ(dlg->GetLastFilledRow(), 2);
  ui::ClickControl(ui::IDOK);
  // Though the rows are resorted, the extra fields leave with the TS001002 row they came in.
  EXPECT_EQ(ReadData("Ysj.tmp"), "$TS001001.PDF," + tail + "\r\n$TS001002.PDF," + tail + more + "\r\n");
}

// The photos after the fourth belong to their row, not to the text of its
// serials: 上書き keeps them however the serials are typed, a test added in
// place of a deleted one starts without them, and rows without a TS name
// (serials 0 and 0) keep each their own.
TEST_F(TestInfoDlgTest, PhotosAfterTheFourthStayWithTheirRow) {
  const std::string tail = Empty25From(1);
  const std::string p56 = "P5.JPG,写真5,P6.JPG,内容6,";
  const std::string q5 = "Q5.JPG,写真Q,";
  // Types both serials and the PDF name. The PDF name is always TS001001.PDF, which matches the
  // serials 1/1 and 001/001 the cases use.
  auto type = [](const char* sample, const char* test) {
    ui::TypeText(kSampleSerial, sample);
    ui::TypeText(kTestSerial, test);
    ui::TypeText(kPdfName, "TS001001.PDF");
  };
  struct Case {
    const char* name;
    std::string ysj;
    std::function<void()> act;
    std::string saved;
  } cases[] = {
      {"retyped serials and 上書き", "$TS001001.PDF," + tail + p56 + "\r\n",
       [&] {
         ui::ClickItem(kGridId, 0, 0);
         type("1", "1");
         ui::TypeText(kComment, "新");
         ui::ClickControl(kOverwrite);
       },
       "$TS001001.PDF," + std::string(23, ',') + "新," + p56 + "\r\n"},
      {"deleted, then added with the same serials",
       "$TS001001.PDF," + tail + p56 + "\r\n$TS001002.PDF," + tail + "\r\n",
       [&] {
         ui::ClickItem(kGridId, 0, 0);
         ui::ClickControl(kDelete);
         type("001", "001");
         ui::ClickControl(1024);
       },
       "$TS001001.PDF," + tail + "\r\n$TS001002.PDF," + tail + "\r\n"},
      {"two rows without a TS name", "$odd.PDF," + tail + p56 + "\r\n$x," + tail + q5 + "\r\n", [] {},
       "$odd.PDF," + tail + p56 + "\r\n$x," + tail + q5 + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.ysj);
    fe.Reset();
    c.act();
    // None of the actions shows a message, so each case reaches OK with its rows as expected.
    EXPECT_TRUE(fe.Messages().empty());
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(ReadData("Ysj.tmp"), c.saved);
  }
}

TEST_F(TestInfoDlgTest, KeyChecks) {
  Open("$TS001001.PDF," + Empty25From(1) + "\r\n");
  struct Case {
    const char* sample;
    const char* test;
    const char* pdf;
    bool add;
    int message;
  } cases[] = {{"1", "1", "TS001001.PDF", true, 908}, {"1", "3", "X.PDF", true, 4027},
               {"1", "3", "TS.PDF", true, 4027},      {"x", "3", "TS001003.PDF", true, 903},
               {"1", "10000", "TS001003.PDF", true, 4012}, {"1", "9", "TS001009.PDF", false, 907}};
  // Each case types serials and PDF name and then adds or overwrites; the last message must be the
  // expected one. 1/1 already exists: 908. A PDF name not matching the serials: 4027. Sample x:
  // 903. Test serial 10000: 4012. Overwriting 1/9, which no row has: 907.
  for (const Case& c : cases) {
    fe.Reset();
    ui::TypeText(kSampleSerial, c.sample);
    ui::TypeText(kTestSerial, c.test);
    ui::TypeText(kPdfName, c.pdf);
    if (c.add) dlg->InsertRowFromFields(MessageMode::Show);
    else dlg->OverwriteRowFromFields(1, 1, MessageMode::Button);
    ASSERT_FALSE(fe.Messages().empty()) << c.test;
    EXPECT_EQ(fe.Messages().back().id, c.message) << c.sample << " " << c.test << " " << c.pdf;
  }
  EXPECT_EQ(fe.Messages().back().text, "上書きできません、同じ 連番 がありません.");
}

TEST_F(TestInfoDlgTest, TestKindsAndSampleLines) {
  TestInfoHandOver given;
  // Five fields per sample, so this handover lists two samples and the list box gets two lines.
  given.sampleList = "S-1,1.00,1.45,1,0,S-2,2.00,2.45,2,1,";
  Open("", given);
  auto* list = dlg->ListBox(1023);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(list->GetText(1), "S-2,2.00,2.45,2,1,");
  list->SetCurSel(1);
  dlg->OnSelectSample();
  // Selecting the second sample fills 1047 with its name S-2 and the TS name with TS002001.
  EXPECT_EQ(dlg->GetDlgItemText(1047), "S-2");
  EXPECT_EQ(dlg->GetDlgItemText(kTsName), "TS002001");
  auto* kinds = dlg->Combo(1050);
  ASSERT_EQ(kinds->GetCount(), 2);
  kinds->SetCurSel(1);
  dlg->OnSelectTestKind();
  EXPECT_EQ(dlg->GetDlgItemText(1013), "B0051");
  // The second kind comes from the second GrndCode.ndx line; its JIS value "-" is shorter than 2
  // bytes, so the field stays empty.
  EXPECT_EQ(dlg->GetDlgItemText(1014), "");  // "-" is under 2 bytes
  EXPECT_EQ(dlg->GetDlgItemText(1000), "JGS 0051");
  EXPECT_EQ(dlg->Combo(1026)->GetLBText(1), "1 乱した試料");
}

TEST_F(GrndTstDlgTest, TheSampleListTurnsWhiteOnceAListWasRead) {
  SoilTestRow sample;
  sample.sample[0] = "T-1";
  sample.sample[3] = "1.00";
  sample.sample[4] = "1.80";
  SoilTestHeader header;
  header[1004] = "地点A";
  // A soil test list written to the path that 1018's file question is answered with below.
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\PawlgGT\\Borlex2026\\STB0001.XML", ComposeSoilTestList(header, {sample})));
  Open();
  auto* list = dlg->ListBox(1023);
  ASSERT_TRUE(list->HasBackground());
  // Before any list is read, the sample list box is gray.
  EXPECT_EQ(list->Background(), 0xEFEFEFu);  // RGB 239, 239, 239
  fe.QueueFile("C:\\PawlgGT\\Borlex2026\\STB0001.XML");
  ui::ClickControl(1018);
  // Reading the list through 1018 turns the box white. A heading line comes first, then one line
  // per sample starting with its name.
  EXPECT_EQ(list->Background(), 0xFFFFFFu);
  ASSERT_GE(list->GetCount(), 2);
  EXPECT_EQ(list->GetText(0), "  [ 試料情報 ]");
  EXPECT_EQ(list->GetText(1).substr(0, 4), "T-1,");
}
