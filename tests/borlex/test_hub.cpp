/*
 * Tests the boring exchange hub and its section work files: the reset of the files, row counts per
 * section, title values shown in the hub, the New button, section buttons run through a stubbed
 * page runner, the code table read from master files, and the cutting of long observation notes.
 * Each section's work file is named Ztmp followed by ten times the section number, so section 31
 * is Ztmp310.tmp. The fixture writes Scs.ndx and sets up folders before each test, and clears the
 * page runner afterwards so that a stub set by one test does not run in the next.
 */
#include <algorithm>

#include "common/record_tables.h"
#include "borlex/exchange_hub.h"
#include "common/open_account.h"
#include "borlex/page_runner.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

class HubTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void TearDown() override {
    SetPageRunner(nullptr);
    BorlexTest::TearDown();
  }
  // Reads the count box of a section by its box number, through CountBoxId, so tests need not know
  // the control ids.
  std::string Box(ui::Dialog& d, int box) { return d.GetDlgItemText(CBoringExchangeDlg::CountBoxId(box)); }
};

namespace {
// Section 2's empty file is the core-info opening line, six lines, three identical groups of six
// lines and two closing lines: 1 + 6 + 18 + 2 = 27 lines, the count checked below.
std::string Skeleton2() {
  std::string s = "<コア情報>\r\n";
  const char* lines[] = {
      "<工学的地質区分名現場土質名>",
      "<工学的地質区分名現場土質名_下端深度></工学的地質区分名現場土質名_下端深度>",
      "<工学的地質区分名現場土質名_工学的地質区分名現場土質名></工学的地質区分名現場土質名_工学的地質区分名現場土質名>",
      "<工学的地質区分名現場土質名_工学的地質区分名現場土質名記号></工学的地質区分名現場土質名_工学的地質区分名現場土質名記号>",
      "<工学的地質区分名現場土質名_岩石群>",
      "<工学的地質区分名現場土質名_岩石群コード></工学的地質区分名現場土質名_岩石群コード>"};
  for (const char* l : lines) s += std::string(l) + "\r\n";
  for (int set = 0; set < 3; ++set)
    s += "<工学的地質区分名現場土質名_岩石土コード>\r\n"
         "<工学的地質区分名現場土質名_岩相></工学的地質区分名現場土質名_岩相>\r\n"
         "<工学的地質区分名現場土質名_岩石></工学的地質区分名現場土質名_岩石>\r\n"
         "<工学的地質区分名現場土質名_変成岩岩相></工学的地質区分名現場土質名_変成岩岩相>\r\n"
         "<工学的地質区分名現場土質名_変成岩岩石></工学的地質区分名現場土質名_変成岩岩石>\r\n"
         "</工学的地質区分名現場土質名_岩石土コード>\r\n";
  s += "</工学的地質区分名現場土質名_岩石群>\r\n</工学的地質区分名現場土質名>\r\n";
  return s;
}
}  // namespace

TEST_F(HubTest, ResetGivesTheEmptySectionFilesAndKeepsTheHeader) {
  WriteData("Ztmp0.tmp", "<?xml?>\r\n");
  WriteData("Ztmp310.tmp", "<地質時代>\r\n");
  ResetSectionFiles();
  EXPECT_EQ(ReadData("Ztmp10.tmp"), "<標題情報>\r\n</標題情報>\r\n");
  EXPECT_EQ(ReadData("Ztmp20.tmp"), Skeleton2());
  std::string two = ReadData("Ztmp20.tmp");
  EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), 27);
  // Sections 3 to 54 are checked for existence apart from their empty content.
  for (int i = 3; i <= 54; ++i) {
    EXPECT_TRUE(DataExists(plat::Format("Ztmp%d.tmp", i * 10))) << i;
    EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", i * 10)), "") << i;
  }
  EXPECT_EQ(ReadData("Ztmp0.tmp"), "<?xml?>\r\n");
  // After the reset no section counts a row, not even 1 and 2 with their skeleton tags.
  for (int s = 0; s <= 54; ++s) EXPECT_EQ(CountSectionRows(s), 0) << s;
}

// In section 9 three records count 3 though the last depth is empty, while in section 2 the empty
// 下端深度 line is not counted; a free-info block counts its text lines, three here and none when it
// is empty.
TEST_F(HubTest, CountsOfWorkFiles) {
  struct Case {
    int section;
    std::string content;
    int count;
  } cases[] = {
      {9,
       "<ルジオン試験>\r\n<ルジオン試験_上端深度>1.00</ルジオン試験_上端深度>\r\n<ルジオン試験_下端深度>2.00</ルジオン試験_下端深度>\r\n</ルジオン試験>\r\n"
       "<ルジオン試験>\r\n<ルジオン試験_下端深度>4.00</ルジオン試験_下端深度>\r\n</ルジオン試験>\r\n"
       "<ルジオン試験>\r\n<ルジオン試験_下端深度></ルジオン試験_下端深度>\r\n</ルジオン試験>\r\n",
       3},
      {54, "<フリー情報>一行目\r\n二行目\r\n三行目</フリー情報>\r\n", 3},
      {54, "<フリー情報></フリー情報>\r\n", 0},
      {54, "<フリー情報></フリー情報>\r\n<フリー情報>あ</フリー情報>\r\n", 1},
      {2, "<工学的地質区分名現場土質名_下端深度>3.00</工学的地質区分名現場土質名_下端深度>\r\n"
          "<工学的地質区分名現場土質名_下端深度></工学的地質区分名現場土質名_下端深度>\r\n", 1},
      {7, "<標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>\r\n<標準貫入試験_下端深度>x</標準貫入試験_下端深度>\r\n", 1},
      {33, "<孔内水位_孔内水位>2.5</孔内水位_孔内水位>\r\n", 1},
      {31, "_下端深度 at the start does not count\r\n", 0},
      {0, "<公開フラグ_x>1</公開フラグ_x>\r\n<公開フラグ_y></公開フラグ_y>\r\n", 1},
  };
  for (const auto& c : cases) {
    WriteData(plat::Format("Ztmp%d.tmp", c.section * 10), c.content);
    EXPECT_EQ(CountSectionRows(c.section), c.count) << c.section << ": " << c.content;
  }
  // No work file was written for section 45 in this test, and it counts 0.
  EXPECT_EQ(CountSectionRows(45), 0);  // no file
}

TEST_F(HubTest, TitleValuesFillTheHubAndCountingStopsAtTheEndTag) {
  WriteData("Ztmp10.tmp",
            "<標題情報>\r\n<調査基本情報>\r\n<調査名>県道改良工事 &amp; 橋</調査名>\r\n<調査位置住所>福井県</調査位置住所>\r\n"
            "<ボーリング名>No.1</ボーリング名>\r\n<空>\r\n</標題情報>\r\n<後>1</後>\r\n");
  CBoringExchangeDlg hub;
  hub.Create();
  // The entity &amp; is shown decoded as &.
  EXPECT_EQ(hub.GetDlgItemText(1050), "県道改良工事 & 橋");
  EXPECT_EQ(hub.GetDlgItemText(1052), "福井県");
  EXPECT_EQ(hub.GetDlgItemText(1056), "No.1");
  // Box 1 shows 3, the three elements with values: <空> has none and <後> comes after the closing
  // tag.
  EXPECT_EQ(Box(hub, 1), "3");
  EXPECT_EQ(hub.GetDlgItemText(1077), "調査名");
}

TEST_F(HubTest, NewAfterOkResetsTheFilesAndCancelKeepsThem) {
  WriteData("Ztmp0.tmp", "head\r\n");
  const std::string age = "<地質時代>\r\n<地質時代_下端深度>2.00</地質時代_下端深度>\r\n</地質時代>\r\n";
  WriteData("Ztmp310.tmp", age);
  CBoringExchangeDlg hub;
  hub.Create();
  EXPECT_EQ(Box(hub, 22), "1");
  fe.QueueAnswer(ui::IDCANCEL);
  // With the answer Cancel the work file stays but every count box 0 to 45 is emptied, after one
  // OK/Cancel question.
  ui::ClickControl(1075);
  EXPECT_EQ(ReadData("Ztmp310.tmp"), age);
  for (int b = 0; b < 46; ++b) EXPECT_EQ(Box(hub, b), "") << b;
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "現在入力中のデータをすべて削除します");
  EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::OkCancel);

  hub.SetDlgItemText(1006, "C:\\x\\BED0001.XML");
  fe.QueueAnswer(ui::IDOK);
  // With OK the section files are reset as ResetSectionFiles does, Ztmp0 is kept and the file path
  // box is cleared.
  ui::ClickControl(1075);
  EXPECT_EQ(ReadData("Ztmp310.tmp"), "");
  EXPECT_EQ(ReadData("Ztmp10.tmp"), "<標題情報>\r\n</標題情報>\r\n");
  EXPECT_EQ(ReadData("Ztmp0.tmp"), "head\r\n");
  EXPECT_EQ(hub.GetDlgItemText(1006), "");
  EXPECT_EQ(Box(hub, 22), "");
}

TEST_F(HubTest, SectionButtonsRunTheirPagesAndTheTwoChains) {
  std::vector<int> run;
  int lugeonFlag = 0, tracerFlag = 0;
  // The stub records each page code, writes a row for 310 and 510 so their counts change, and
  // returns the chain flags for 90 and 500.
  SetPageRunner([&](int code) {
    run.push_back(code);
    if (code == 310) WriteData("Ztmp310.tmp", "<地質時代_下端深度>1</地質時代_下端深度>\r\n");
    if (code == 510) WriteData("Ztmp510.tmp", "<a_測定深度>1</a_測定深度>\r\n");
    if (code == 90) return lugeonFlag;
    if (code == 500) return tracerFlag;
    return code == 20 ? -1 : 0;  // section 2 has no page yet
  });
  CBoringExchangeDlg hub;
  hub.Create();
  ui::ClickControl(1037);
  EXPECT_EQ(Box(hub, 22), "1");
  ui::ClickControl(1022);
  lugeonFlag = 1;
  ui::ClickControl(1022);
  ui::ClickControl(1017);
  EXPECT_EQ(Box(hub, 43), "0");
  tracerFlag = 1;
  ui::ClickControl(1017);
  EXPECT_EQ(Box(hub, 43), "1");
  ui::ClickControl(1039);
  ui::ClickControl(1127);
  // Traced: 1037 runs 310; 1022 runs 90 alone while its flag is 0, then 90 and 100; 1017 runs 500,
  // then 500 and 510 once its flag is 1, with box 43 going from 0 to 1; 1039 runs 20, whose stub
  // answers -1; and 1127 runs 0.
  EXPECT_EQ(run, (std::vector<int>{310, 90, 90, 100, 500, 500, 510, 20, 0}));
}

TEST_F(HubTest, CodeTableFromTheMastersWithHeadingsAndTheRowLimit) {
  WriteData("Mst\\B09DZTK2.mst", "// comment\r\n[堆積岩],,,\r\n砂岩,120000000,Ss,\r\n\r\n{x},1,2\r\n");
  WriteData("Mst\\B09ZTK1.mst", "泥岩,130000000,Ms\r\n");
  std::string many;
  for (int i = 0; i < 500; ++i) many += plat::Format("名%d,%d,S\r\n", i, i);
  WriteData("Mst\\B09H1.mst", many);
  WriteData("Mst\\B09H2.mst", "片岩,300000000,Sch\r\n");
  TextTable& t = BoringCodeTable();
  t(401, 0) = "kept";
  // The comment line and the blank line are not loaded, and row 1 holds [2] rather than the
  // bracketed heading text.
  LoadBoringCodeTable();
  EXPECT_EQ(t(1, 0), "[2]");
  EXPECT_EQ(t(2, 0), "砂岩");
  EXPECT_EQ(t(2, 1), "120000000");
  EXPECT_EQ(t(2, 2), "Ss");
  EXPECT_EQ(t(3, 0), "[2]");
  EXPECT_EQ(t(4, 0), "泥岩");
  EXPECT_EQ(t(5, 0), "名0");
  // Rows 5 to 400 hold 名0 to 名395, so 396 of the 500 names are loaded before reading stops at row
  // 400.
  EXPECT_EQ(t(400, 0), "名395");
  EXPECT_EQ(t(401, 0), "kept");  // reading stopped; H2 was never read
}

// With a limit of 1600, 1599 a's stay as they are, and 1600 b's get a space added and are listed
// with nothing cut. For the c's the limit falls inside 表, so the whole character goes and a space
// is added, listed as 1 character cut from the 1600th.
TEST_F(HubTest, LongObservationNotesAreCutOnACharacterBoundary) {
  TextTable& k = BoringTables().K;
  ClearBoringTable_K(BoringTables());
  k(1, 1) = "1.00";
  k(1, 4) = std::string(1599, 'a');
  k(2, 1) = "2.00";
  k(2, 4) = std::string(1600, 'b');
  k(3, 1) = "3.50";
  k(3, 4) = std::string(1599, 'c') + "表";  // the limit falls inside 表
  k(5, 1) = "9.00";                          // after an empty depth: not looked at
  k(5, 4) = std::string(2000, 'd');
  CurrentOpenAccount().Clear();
  EXPECT_EQ(TruncateLongObservations(1600), 2);
  EXPECT_EQ(k(1, 4), std::string(1599, 'a'));
  EXPECT_EQ(k(2, 4), std::string(1600, 'b') + " ");
  EXPECT_EQ(k(3, 4), std::string(1599, 'c') + " ");
  EXPECT_EQ(k(5, 4).size(), 2000u);
  // Each cut is named in the open's account by its depth, where the cut
  // begins and how much it took, in characters.
  EXPECT_EQ(CurrentOpenAccount().Message(),
            "許容長さ=1600バイト(全角800字)を越えた観察記事は、その後を切りました(何字目から何字):\n"
            "　観察記事 2.00m～ 切った字なし 1件\n"
            "　観察記事 3.50m～ 1600字目から1字 1件\n");
  // A larger limit cuts nothing and adds no entry to the account.
  EXPECT_EQ(TruncateLongObservations(5000), 0);
  EXPECT_EQ(CurrentOpenAccount().Entries().size(), 2u);
}
