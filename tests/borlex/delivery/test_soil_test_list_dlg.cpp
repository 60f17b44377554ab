// CSoilTestListDlg headless: samples through the fields into the row of
// their number, records handed back by the data sheet, rows moved with their
// records, the one-time delete question, Save kept open when nothing was
// written, 開く of a written list, and the messages of the grid.
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/soil_test_list_dlg.h"
#include "borlex/delivery/soil_test_xml.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kNo = 1083, kSampleNo = 1011, kSerial = 1055, kTaking = 1050, kTop = 1006, kBottom = 1010,
             kState = 1077, kRecord = 1063, kFileName = 1042, kUp = 1048, kDown = 1053, kDelete = 1025,
             kOverwrite = 1045, kTestData = 1038, kOpen = 1034, kLocalCoord = 1039 };

}  // namespace

class SoilTestListDlgTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
    CSoilTestListDlg::ForgetDeleteConfirmation();
    CSoilTestListDlg::runSoilTestData = nullptr;
    CSoilTestListDlg::runLocalCoord = nullptr;
    fe.Reset();
  }
  void TearDown() override {
    CSoilTestListDlg::runSoilTestData = nullptr;
    CSoilTestListDlg::runLocalCoord = nullptr;
    BorlexTest::TearDown();
  }
  void Open() {
    dlg = std::make_unique<CSoilTestListDlg>();
    dlg->Create();
  }
  // One sample through the fields, with a record from the data sheet.
  void Add(const std::string& no, const std::string& sample, const std::string& record = "") {
    if (!record.empty()) {
      CSoilTestListDlg::runSoilTestData = [record](SoilTestDataHandOver& d) {
        d.record = record;
        return ui::IDOK;
      };
      ui::ClickControl(kTestData);
    }
    ui::TypeText(kNo, no);
    ui::TypeText(kSampleNo, sample);
    ui::TypeText(kSerial, no);
    ui::TypeText(kTop, "1.00");
    ui::TypeText(kBottom, "1.45");
    ui::ClickControl(kOverwrite);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Cell(int row, int col) { return dlg->ListView(kGridId)->GetItemText(row, col); }
  std::string Data(int row) { return dlg->ListView(kGridId)->GetItemData(row); }
  std::string Read(const std::string& path) {
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
  std::unique_ptr<CSoilTestListDlg> dlg;
};

TEST_F(SoilTestListDlgTest, StartsWith200NumberedRowsAndRowOneCurrent) {
  Open();
  auto* grid = dlg->ListView(kGridId);
  ASSERT_EQ(grid->GetItemCount(), 200);
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Cell(199, 0), "200");
  EXPECT_EQ(dlg->GetDlgItemText(kNo), "1");
  EXPECT_EQ(dlg->CurrentRow(), 1);
  EXPECT_EQ(dlg->LastSampleRow(), 0);
}

TEST_F(SoilTestListDlgTest, AddOverwriteTakesTheRowOfTheNumberWithItsRecord) {
  Open();
  const std::string record = std::string(48, '1') + ",試験,値,";  // the preview cuts inside 試
  Add("3", "S-3", record);
  EXPECT_TRUE(MessageIds().empty());
  EXPECT_EQ(Cell(2, 1), "S-3");
  EXPECT_EQ(Data(2), record);
  EXPECT_EQ(Cell(2, 7), std::string(48, '1') + ", …");
  EXPECT_FALSE(dlg->NotYetAdded());
  EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), "");
  EXPECT_EQ(dlg->GetDlgItemText(kNo), "2");  // one row with text
  EXPECT_EQ(dlg->GetFocusId(), kSampleNo);
  // The row shows its record again in the field.
  ui::ClickItem(kGridId, 2, 1);
  EXPECT_EQ(dlg->GetDlgItemText(kRecord), record);
  EXPECT_EQ(dlg->GetDlgItemText(kNo), "3");
}

TEST_F(SoilTestListDlgTest, FieldChecks) {
  Open();
  struct Case {
    std::string no, sample, serial, top;
    int message;
  } cases[] = {
      {"", "", "", "", 903}, {"1", "", "1", "1", 4013}, {"x", "S", "1", "1", 903}, {"1", "S", "", "1", 903},
      {"1", "S", "1", "a", 903}, {"0", "S", "1", "1", 4012}, {"10000", "S", "1", "1", 4012}, {"201", "S", "1", "1", 907},
  };
  for (const Case& c : cases) {
    fe.Reset();
    ui::TypeText(kNo, c.no);
    ui::TypeText(kSampleNo, c.sample);
    ui::TypeText(kSerial, c.serial);
    ui::TypeText(kTop, c.top);
    ui::TypeText(kBottom, c.top.empty() ? "" : "2");
    ui::ClickControl(kOverwrite);
    EXPECT_EQ(MessageIds(), std::vector<int>{c.message}) << c.no << " " << c.sample;
  }
  EXPECT_EQ(fe.Messages().back().text, "上書きできません、同じ No. がありません.");
  EXPECT_EQ(dlg->LastSampleRow(), 0);
}

TEST_F(SoilTestListDlgTest, CombosAreCutToTheirCodeAndUpdateTheCurrentRow) {
  Open();
  Add("1", "S-1");
  ui::ClickItem(kGridId, 0, 1);
  ui::TypeText(kState, "3 クラック");
  ui::FocusControl(kTaking);
  EXPECT_EQ(dlg->GetDlgItemText(kState), "3");
  EXPECT_EQ(Cell(0, 6), "3");
  ui::TypeText(1049, "1 公開可");
  ui::TypeText(1146, "許容範囲30” x");
  ui::FocusControl(1000);
  EXPECT_EQ(dlg->GetDlgItemText(1049), "1");
  EXPECT_EQ(dlg->GetDlgItemText(1146), "許容範囲30” x");  // a free explanation
}

TEST_F(SoilTestListDlgTest, RowsMoveWithTheirRecords) {
  Open();
  Add("1", "S-1", "a,");
  Add("2", "S-2", "b,");
  ui::ClickItem(kGridId, 1, 1);
  ui::ClickControl(kUp);
  EXPECT_EQ(Cell(0, 0), "2");
  EXPECT_EQ(Cell(0, 1), "S-2");
  EXPECT_EQ(Data(0), "b,");
  EXPECT_EQ(Data(1), "a,");
  ui::ClickControl(kDown);
  EXPECT_EQ(Data(1), "b,");
  EXPECT_EQ(Cell(1, 0), "2");
  EXPECT_TRUE(dlg->IsChanged());
  ui::ClickItem(kGridId, 199, 1);
  ui::ClickControl(kDown);  // the last row stays
  EXPECT_EQ(dlg->ListView(kGridId)->GetItemCount(), 200);
}

TEST_F(SoilTestListDlgTest, DeleteAsksOnceAndKeepsTheNumber) {
  Open();
  Add("1", "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶ", "a,");
  Add("2", "S-2", "b,");
  ui::ClickItem(kGridId, 0, 1);
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(kDelete);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "No.1 ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴ … 削除します");
  EXPECT_EQ(Cell(0, 1), "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶ");
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(kDelete);
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Cell(0, 1), "");
  EXPECT_EQ(Data(0), "");
  ui::ClickItem(kGridId, 1, 1);
  fe.Reset();
  ui::ClickControl(kDelete);  // not asked again
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(dlg->LastSampleRow(), 0);
}

TEST_F(SoilTestListDlgTest, DoubleClickOnTheRecordPointsToTheButton) {
  Open();
  ui::DblClickItem(kGridId, 0, 7);
  ASSERT_EQ(MessageIds(), std::vector<int>{133});
  EXPECT_EQ(fe.Messages()[0].text, "リスト表内では編集できません.\n「土質試験データ入力」ボタン で編集してください.");
}

TEST_F(SoilTestListDlgTest, SaveWritesRowsUpToTheLastOneAndReadsBackTheSame) {
  Open();
  Add("1", "S-1", "1.9,");
  Add("3", "S-3", "\"pH, EC\",");  // a value with a comma, quoted
  ui::TypeText(1000, "調査");
  fe.Reset();
  fe.QueueFile("C:\\out\\st0001.");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  ASSERT_EQ(fe.FileDialogs().size(), 1u);
  EXPECT_EQ(fe.FileDialogs()[0].filter, "試験結果一覧表(STx.XML)|st*.xml|すべて(*.*)|*.*||");
  const std::string text = Read("C:\\out\\st0001.XML");
  ASSERT_FALSE(text.empty());
  const SoilTestRead read = ReadSoilTestList(text);
  ASSERT_EQ(read.rows.size(), 3u);  // row 2 empty, written too
  EXPECT_EQ(read.rows[1].sample[0], "");
  EXPECT_EQ(SoilTestRecordField(read.rows[2].record, 1), "pH, EC");
  EXPECT_EQ(ReadData("FileSt.ndx"), "\r\n\r\n");
  // 開く of that file, then 保存 again: the same bytes.
  Open();
  fe.Reset();
  fe.QueueFile("C:\\out\\st0001.XML");
  ui::ClickControl(kOpen);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(dlg->GetDlgItemText(kFileName), "C:\\out\\st0001.XML");
  EXPECT_EQ(dlg->GetDlgItemText(kNo), "4");
  EXPECT_EQ(dlg->GetDlgItemText(1000), "調査");
  EXPECT_EQ(Data(2), read.rows[2].record);
  EXPECT_EQ(ReadData("FileSt.ndx"), "C:\\out\r\nst0001.XML\r\n");
  fe.QueueFile("C:\\out\\again");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  EXPECT_EQ(Read("C:\\out\\again.XML"), text);
}

TEST_F(SoilTestListDlgTest, NothingWrittenKeepsTheDialogOpenWithItsRows) {
  Open();
  Add("1", "S-1", "a,");
  fe.Reset();
  fe.QueueFileCancel();
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(Data(0), "a,");
  fe.QueueFile("C:\\nofolder\\st.xml");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Cell(0, 1), "S-1");
}

TEST_F(SoilTestListDlgTest, ARecordNotYetAddedIsAskedForOnSave) {
  Open();
  CSoilTestListDlg::runSoilTestData = [](SoilTestDataHandOver& d) {
    EXPECT_EQ(d.sampleNumber, "S-9");
    EXPECT_EQ(d.top, "2.5");
    d.record = "r,";
    return ui::IDOK;
  };
  ui::TypeText(kSampleNo, "S-9");
  ui::TypeText(kTop, "2.5");
  ui::ClickControl(kTestData);
  EXPECT_EQ(dlg->GetDlgItemText(kRecord), "r,");
  EXPECT_TRUE(dlg->NotYetAdded());
  EXPECT_EQ(dlg->LastSampleRow(), 0);  // the grid changes only through 追加 上書き
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(dlg->IsEnded());
  ASSERT_EQ(MessageIds(), std::vector<int>{132});
  EXPECT_NE(fe.Messages()[0].text.find("試験情報"), std::string::npos);
  EXPECT_TRUE(fe.FileDialogs().empty());
}

TEST_F(SoilTestListDlgTest, LocalCoordinatesGoOutAndComeBackOnOk) {
  Open();
  dlg->SetDlgItemText(1031, "X");  // hidden: kept for the sub-dialog
  CSoilTestListDlg::runLocalCoord = [](CSoilTestListDlg::LocalCoords& t) {
    EXPECT_EQ(t[0], "X");
    t[7] = "4.0";
    return ui::IDCANCEL;
  };
  ui::ClickControl(kLocalCoord);
  EXPECT_EQ(dlg->GetDlgItemText(1134), "");
  CSoilTestListDlg::runLocalCoord = [](CSoilTestListDlg::LocalCoords& t) {
    t[7] = "4.0";
    return ui::IDOK;
  };
  ui::ClickControl(kLocalCoord);
  EXPECT_EQ(dlg->GetDlgItemText(1134), "4.0");
}

TEST_F(SoilTestListDlgTest, OpeningAFileThatCannotBeReadChangesNothing) {
  Open();
  Add("1", "S-1", "a,");
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  fe.QueueFile("C:\\out\\missing.xml");
  ui::ClickControl(kOpen);
  EXPECT_EQ(MessageIds(), (std::vector<int>{130, 205}));
  EXPECT_EQ(fe.Messages()[1].text, "試験結果ファイルではありません");
  EXPECT_EQ(Data(0), "a,");
}

TEST_F(SoilTestListDlgTest, CancelWithChangesAsks) {
  Open();
  Add("1", "S-1");
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(dlg->IsEnded());
}
