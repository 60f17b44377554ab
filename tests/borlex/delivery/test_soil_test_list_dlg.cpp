// CSoilTestListDlg headless: samples through the fields into the row of
// their number, records handed back by the data sheet, rows moved with their
// records, the one-time delete question, Save kept open when nothing was
// written, 開く of a written list, and the messages of the grid.
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "borlex/delivery/soil_test_list_dlg.h"
#include "borlex/delivery/soil_test_xml.h"
#include "common/open_account.h"
#include "platform/ui/input.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/msgbox.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/common/source_fixture.h"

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
    fe.Reset();
  }
  void Open() {
    dlg = std::make_unique<CSoilTestListDlg>();
    dlg->Create();
  }
  // One sample through the fields, with a record from the data sheet.
  void Add(const std::string& no, const std::string& sample, const std::string& record = "") {
    if (!record.empty()) {
      dlg->runSoilTestData = [record](SoilTestDataHandOver& d) {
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

// A sample typed and not stored by 追加 上書き is asked about at 保存: yes
// stops the save and goes back with the fields as typed, writing nothing; no
// saves without it.
TEST_F(SoilTestListDlgTest, ASampleTypedButNotStoredIsAskedAboutAtSave) {
  const auto samples = [](const std::string& bytes) {
    std::vector<std::string> out;
    const std::string tag = "<試料情報>\r\n<試料番号>";
    for (std::size_t at = 0; (at = bytes.find(tag, at)) != std::string::npos; ++at) {
      const std::size_t s = at + tag.size();
      out.push_back(bytes.substr(s, bytes.find('<', s) - s));
    }
    return out;
  };
  struct Case {
    int answer;
    bool ended;
    std::vector<std::string> samples;
  } cases[] = {{ui::IDYES, false, {}}, {ui::IDNO, true, {"T-1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    plat::fs::Remove("C:\\out\\ST.XML");
    Open();
    Add("1", "T-1");
    ui::TypeText(kNo, "2");
    ui::TypeText(kSampleNo, "T-2");
    ui::TypeText(kSerial, "2");
    ui::TypeText(kTop, "2.00");
    ui::TypeText(kBottom, "2.45");
    fe.Reset();
    fe.QueueAnswer(c.answer);
    if (c.ended) fe.QueueFile("C:\\out\\ST.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_FALSE(MessageIds().empty());
    EXPECT_EQ(MessageIds()[0], 5023);
    EXPECT_EQ(dlg->IsEnded(), c.ended);
    EXPECT_EQ(samples(Read("C:\\out\\ST.XML")), c.samples);
    if (!c.ended) {
      EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), "T-2");
    }
    dlg.reset();
  }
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
  Add("3", "S-3", std::string(89, ',') + "\"pH, EC\",");  // その他's 項目名 with a comma, quoted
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
  EXPECT_EQ(SoilTestRecordField(read.rows[2].record, 90), "pH, EC");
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
  dlg->runSoilTestData = [](SoilTestDataHandOver& d) {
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
  // The save asks as every dialog asks of an entry not added, はい going back.
  ASSERT_EQ(MessageIds(), std::vector<int>{5023});
  EXPECT_NE(fe.Messages()[0].text.find("r,"), std::string::npos);  // the test records typed
  EXPECT_TRUE(fe.FileDialogs().empty());
}

TEST_F(SoilTestListDlgTest, LocalCoordinatesGoOutAndComeBackOnOk) {
  Open();
  dlg->SetDlgItemText(1031, "X");  // hidden: kept for the sub-dialog
  dlg->runLocalCoord = [](CSoilTestListDlg::LocalCoords& t) {
    EXPECT_EQ(t[0], "X");
    t[7] = "4.0";
    return ui::IDCANCEL;
  };
  ui::ClickControl(kLocalCoord);
  EXPECT_EQ(dlg->GetDlgItemText(1134), "");
  dlg->runLocalCoord = [](CSoilTestListDlg::LocalCoords& t) {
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
  EXPECT_EQ(MessageIds(), (std::vector<int>{5002, 205}));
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

namespace {

std::string HostFixture(const std::string& relative) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/" + relative, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

TEST_F(SoilTestListDlgTest, LogFileFillsTheTitleAndPickList) {
  Open();
  ASSERT_TRUE(plat::fs::MakeFolders("C:\\in"));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\tivra.zqw", HostFixture("import/fixtures/tivra.zqw")));
  fe.QueueFile("C:\\in\\tivra.zqw");
  ui::ClickControl(1018);
  // The editor log's style and legend rows have no place in a borehole's
  // data: the one message after the open names them, and nothing else.
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, CurrentOpenAccount().ShownMessage());
  for (const char* row : {"作図様式", "作図項目", "凡例"})
    EXPECT_NE(fe.Messages()[0].text.find(row), std::string::npos) << row;
  const std::pair<int, const char*> expected[] = {
      {1000, "北部地区地質調査"}, {1008, "2023-04-10"}, {1003, "山田太郎"}, {1073, "国土建設事務所"},
      {1004, "No.1"}, {1026, "139"}, {1028, "45"}, {1030, "30.25"}, {1056, "35"}, {1023, "41"},
      {1027, "12.5"}, {1051, "35.5"}};
  for (const auto& [id, text] : expected) EXPECT_EQ(dlg->GetDlgItemText(id), text) << id;
  EXPECT_EQ(ReadData("FileJdw.ndx"), "C:\\in\r\ntivra.zqw\r\n");
  // A log with samples lists them; a pick fills the sample fields.
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\s.zqw", "$$_JAPAW100\r\n$$E\r\n1.5,2.25,P-1,,,1\r\n3,3.5,T-2,,,0\r\n"));
  fe.QueueFile("C:\\in\\s.zqw");
  ui::ClickControl(1018);
  auto* picks = dlg->ListBox(1046);
  ASSERT_EQ(picks->GetCount(), 2);
  picks->Pick(1);
  EXPECT_EQ(dlg->GetDlgItemText(kSerial), "2");
  EXPECT_EQ(picks->GetText(0), " 1.50, 2.25,P-1,1");
  EXPECT_EQ(dlg->GetDlgItemText(kTop), "3.00");
  EXPECT_EQ(dlg->GetDlgItemText(kBottom), "3.50");
  EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), "T-2");
  EXPECT_EQ(dlg->GetDlgItemText(kTaking), "0");
  EXPECT_EQ(Cell(0, 1), "");  // taken only through 追加 上書き
}

// A sample number holding a comma stays one value (its taking flag is not
// taken from it), a depth keeps every digit, and a sample without its lower
// depth is listed without one, with nothing named.
TEST_F(SoilTestListDlgTest, LogSamplesArePickedWhole) {
  Open();
  ASSERT_TRUE(plat::fs::MakeFolders("C:\\in"));
  ASSERT_TRUE(plat::fs::WriteWholeFile(
      "C:\\in\\s.zqw", "$$_JAPAW100\r\n$$E\r\n7.125,7.5,\"T,1\",,,0\r\n8.00,,S-2,,,1\r\n9,9.5,S-3,,,0\r\n"));
  fe.QueueFile("C:\\in\\s.zqw");
  ui::ClickControl(1018);
  EXPECT_TRUE(fe.Messages().empty());
  auto* picks = dlg->ListBox(1046);
  ASSERT_EQ(picks->GetCount(), 3);
  EXPECT_EQ(picks->GetText(0), "7.125, 7.50,\"T,1\",0");
  EXPECT_EQ(picks->GetText(1), " 8.00,,S-2,1");
  const struct {
    int pick;
    const char *top, *bottom, *number, *taking;
  } cases[] = {{0, "7.125", "7.50", "T,1", "0"}, {1, "8.00", "", "S-2", "1"}, {2, "9.00", "9.50", "S-3", "0"}};
  for (const auto& c : cases) {
    picks->Pick(c.pick);
    EXPECT_EQ(dlg->GetDlgItemText(kTop), c.top) << c.pick;
    EXPECT_EQ(dlg->GetDlgItemText(kBottom), c.bottom) << c.pick;
    EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), c.number) << c.pick;
    EXPECT_EQ(dlg->GetDlgItemText(kTaking), c.taking) << c.pick;
  }
}

TEST_F(SoilTestListDlgTest, OtherFilesThanLogsChangeNothing) {
  Open();
  ASSERT_TRUE(plat::fs::MakeFolders("C:\\in"));
  dlg->SetDlgItemText(1000, "kept");
  fe.QueueFile("C:\\in\\missing.zqw");
  ui::ClickControl(1018);
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\b.xml", "<ボーリング情報 DTD_version=\"5.00\">\r\n"));
  fe.QueueFile("C:\\in\\b.xml");
  ui::ClickControl(1018);
  EXPECT_EQ(MessageIds(), (std::vector<int>{4006, 4008}));
  EXPECT_EQ(dlg->GetDlgItemText(1000), "kept");
  EXPECT_FALSE(DataExists("FileJdw.ndx"));
}

TEST_F(SoilTestListDlgTest, SoilChartRowsAppendAfterTheRowsWithText) {
  Open();
  Add("2", "keyed", "r,");
  ASSERT_TRUE(plat::fs::MakeFolders("C:\\in"));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\chart.dow", HostFixture("delivery/fixtures/chart.dow")));
  for (int n = 0; n < 2; ++n) {
    fe.QueueFile("C:\\in\\chart.dow");
    ui::ClickControl(1019);
  }
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(dlg->GetDlgItemText(1000), "北部土性図調査");
  EXPECT_EQ(dlg->GetDlgItemText(1008), "2023-4-10");
  EXPECT_EQ(Cell(1, 1), "keyed");
  const char* samples[] = {"S-1", "S-2", "S-3", "S-1", "S-2", "S-3"};
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(Cell(r + 2, 0), std::to_string(r + 3));
    EXPECT_EQ(Cell(r + 2, 1), samples[r]) << r;
  }
  EXPECT_EQ(Cell(2, 2), "1");
  EXPECT_EQ(Cell(5, 2), "1");  // each import numbers its samples from 1
  EXPECT_EQ(Cell(2, 4), "1.00");
  EXPECT_EQ(SoilTestRecordField(Data(2), 38), "11");
  EXPECT_EQ(dlg->GetDlgItemText(kNo), "9");
  EXPECT_EQ(Cell(8, 1), "");
  EXPECT_EQ(ReadData("FileDow.ndx"), "C:\\in\r\nchart.dow\r\n");
  // The list written: the keyed row, then the six chart rows with their records.
  // The save names the date of another spelling the reopen would convert:
  // いいえ saves as it is.
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFile("C:\\out\\st0001.XML");
  ASSERT_TRUE(dlg->SaveSoilTestListXml());
  const SoilTestRead read = ReadSoilTestList(Read("C:\\out\\st0001.XML"));
  ASSERT_EQ(read.rows.size(), 8u);
  EXPECT_EQ(read.rows[1].sample[0], "keyed");
  EXPECT_EQ(read.rows[2].sample[0], "S-1");
  EXPECT_EQ(read.rows[7].sample[0], "S-3");
  EXPECT_EQ(SoilTestRecordField(read.rows[3].record, 17), "-1");
}

TEST_F(SoilTestListDlgTest, AChartWithoutItsSignatureGives4018) {
  Open();
  ASSERT_TRUE(plat::fs::MakeFolders("C:\\in"));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\x.dow", "$$_NOTACHART\r\n$$D\r\n1,1.00,2.00\r\n"));
  fe.QueueFile("C:\\in\\x.dow");
  ui::ClickControl(1019);
  EXPECT_EQ(MessageIds(), std::vector<int>{4018});
  EXPECT_EQ(Cell(0, 1), "");
  EXPECT_FALSE(DataExists("FileDow.ndx"));
}

// A real 2.10 list holding the tests of four sites: the list keeps the first
// site's; the box after the open names each other site in a line of its own,
// none of them behind 「ほか N件」, and its whole list (what Ctrl+C copies)
// names every value they held.
TEST_F(SoilTestListDlgTest, EverySiteWhoseTestsAreDroppedIsNamed) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\STLIST.XML",
                                       ReadSourceFixture("borlex/delivery/fixtures/utf8/STLIST_2.10_four_sites_as_published.XML")));
  Open();
  fe.QueueFile("C:\\out\\STLIST.XML");
  ui::ClickControl(kOpen);
  ASSERT_EQ(fe.Messages().size(), 1u);
  const ui::MessageBoxRequest& box = fe.Messages()[0];
  for (const char* site : {"BV-2", "BV-3", "BV-4"}) {
    const std::string line = "\n　別の地点 " + std::string(site) + " の位置情報と試料 ";
    EXPECT_NE(box.text.find(line), std::string::npos) << site << "\n" << plat::Cp932ToUtf8(box.text);
  }
  EXPECT_EQ(box.text.find("別の地点 BV-1 "), std::string::npos);
  EXPECT_EQ(Cell(0, 1), "P1-3");
  EXPECT_EQ(Cell(6, 1), "D1-1");
  EXPECT_EQ(Cell(7, 1), "");
  // The values the box counts away are in the whole list, each with its line.
  const std::string whole = ui::CopiedText(box);
  const int hidden = std::atoi(box.text.c_str() + box.text.find("ほか ") + std::string("ほか ").size());
  EXPECT_GT(hidden, 0);
  std::size_t lines = 0;
  for (std::size_t at = whole.find("行目 "); at != std::string::npos; at = whole.find("行目 ", at + 1)) ++lines;
  std::size_t shownLines = 0;
  for (std::size_t at = box.text.find("行目 "); at != std::string::npos; at = box.text.find("行目 ", at + 1)) ++shownLines;
  EXPECT_EQ(lines, shownLines + static_cast<std::size_t>(hidden));
}
