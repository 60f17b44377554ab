#include <filesystem>

#include "borlex/pages/eng_geo_name_page.h"
#include "borlex/sections/work_files.h"
#include "common/message_ids.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
enum : int { kDepth = 1006, kGroup = 1026, kName = 1010, kSymbol = 1011, kAdd = 999 };
const int kSet[3][4] = {{1013, 1014, 1000, 1001}, {1047, 1027, 1028, 1002}, {1003, 1008, 1015, 1029}};

// The expected lines, written out here from the element names.
const std::string kP = "工学的地質区分名現場土質名";
std::string El(const std::string& name, const std::string& value) {
  return "<" + kP + "_" + name + ">" + value + "</" + kP + "_" + name + ">\r\n";
}
struct Codes {
  std::string facies, rock, metaFacies, metaRock;
};
std::string Set(const Codes& c) {
  return "<" + kP + "_岩石土コード>\r\n" + El("岩相", c.facies) + El("岩石", c.rock) + El("変成岩岩相", c.metaFacies) +
         El("変成岩岩石", c.metaRock) + "</" + kP + "_岩石土コード>\r\n";
}
std::string Layer(const std::string& depth, const std::string& name, const std::string& symbol,
                  const std::string& group, const std::vector<Codes>& sets) {
  std::string s = "<" + kP + ">\r\n" + El("下端深度", depth) + El(kP, name) + El(kP + "記号", symbol) + "<" + kP +
                  "_岩石群>\r\n" + El("岩石群コード", group);
  for (const Codes& c : sets) s += Set(c);
  return s + "</" + kP + "_岩石群>\r\n</" + kP + ">\r\n";
}
const std::string kCoreInfo = "<コア情報>\r\n";
const Codes kNone{};

const std::string kZtk1 =
    "// B09ZTK1\r\n[堆積物],,,\r\n段丘堆積物,100000400,Tr,\r\n崖錐堆積物,111000000,Tl,x\r\n";
const std::string kDztk2 = "[堆積岩],,,\r\n砂岩,111200002,Ss,\r\n泥岩,111300002,Ms,\r\n";
const std::string kH1 = "{変成岩相},,,\r\n砂岩・頁岩互層,111200002,Sh,\r\n";
const std::string kH2 = "片麻岩,311020000,Gn,\r\n";
}  // namespace

class EngGeoNamePageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("Mst\\B09ZTK1.mst", kZtk1);
    WriteData("Mst\\B09DZTK2.mst", kDztk2);
    WriteData("Mst\\B09H1.mst", kH1);
    WriteData("Mst\\B09H2.mst", kH2);
    fe.Reset();
  }
  void Open() {
    page = std::make_unique<CEngGeoNamePageDlg>(20);
    page->Create();
  }
  // The Down key in the grid lets go of the first empty row, so that 追加 adds.
  void OpenForAdding() {
    Open();
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  void SaveAndClose() {
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  bool SetEnabled(int set) {
    bool all = true, none = true;
    for (int id : kSet[set - 1]) {
      bool on = page->GetDlgItem(id)->IsEnabled();
      all &= on;
      none &= !on;
    }
    EXPECT_TRUE(all || none) << "set " << set << " partly enabled";
    return all;
  }
  std::string Cell(int row, int col) { return page->ListView(1087)->GetItemText(row, col); }
  std::unique_ptr<CEngGeoNamePageDlg> page;
};

TEST_F(EngGeoNamePageTest, OpensWithSixteenColumnsThreeHundredRowsAndTheFourPickers) {
  ResetSectionFiles();  // a new work file: "<コア情報>" and one empty layer, which is no row
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  auto* grid = page->ListView(1087);
  EXPECT_EQ(grid->GetItemCount(), 300);
  ASSERT_EQ(grid->GetColumnCount(), 16);
  EXPECT_EQ(grid->GetColumnHeading(3), "群");
  EXPECT_EQ(grid->GetColumnHeading(8), "2岩相");
  EXPECT_EQ(grid->GetColumnHeading(15), "3変-岩石");
  EXPECT_EQ(page->CurrentRow(), 1);
  EXPECT_EQ(page->GetDlgItemText(1076), "20");
  EXPECT_EQ(page->GetDlgItemText(kSet[2][0]), "");  // 1003 is a code field, not a detail flag
  // The rock group starts at 1: sets 2 and 3 are closed; set 1 is current.
  EXPECT_EQ(page->GetDlgItemText(kGroup), "1");
  EXPECT_TRUE(SetEnabled(1));
  EXPECT_FALSE(SetEnabled(2));
  EXPECT_FALSE(SetEnabled(3));
  EXPECT_EQ(page->IsDlgButtonChecked(1055), 1);
  // Picker 1: a heading shows "－－－" and no code; entries show name, symbol, code, fourth value.
  auto* ztk1 = page->ListView(1023);
  ASSERT_EQ(ztk1->GetItemCount(), 3);
  EXPECT_EQ(ztk1->GetColumnHeading(0), "名称");
  EXPECT_EQ(ztk1->GetColumnWidth(0), 108);
  EXPECT_EQ(page->ListView(1041)->GetColumnWidth(0), 154);
  EXPECT_EQ(ztk1->GetItemText(0, 0), "[堆積物]");
  EXPECT_EQ(ztk1->GetItemText(0, 1), "－－－");
  EXPECT_EQ(ztk1->GetItemText(0, 2), "");
  EXPECT_EQ(ztk1->GetItemText(2, 0), "崖錐堆積物");
  EXPECT_EQ(ztk1->GetItemText(2, 1), "Tl");
  EXPECT_EQ(ztk1->GetItemText(2, 2), "111000000");
  EXPECT_EQ(ztk1->GetItemText(2, 3), "x");
  EXPECT_EQ(page->ListView(1024)->GetItemCount(), 3);
  EXPECT_EQ(page->ListView(1041)->GetItemCount(), 2);
  EXPECT_EQ(page->ListView(1057)->GetItemCount(), 1);
}

TEST_F(EngGeoNamePageTest, AMissingMasterIsNamedAndThePageStillOpens) {
  std::filesystem::remove(root / "PawlgGT" / "Borlex2026" / "Mst" / "B09H1.mst");
  Open();
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "C:\\PawlgGT\\Borlex2026\\mst\\B09H1.mst");
  EXPECT_EQ(page->ListView(1041)->GetItemCount(), 0);
  EXPECT_EQ(page->ListView(1057)->GetItemCount(), 1);
  EXPECT_FALSE(page->IsEnded());
}

// An empty grid writes "<コア情報>" and one empty layer with all three sets,
// whatever the option bit says.
TEST_F(EngGeoNamePageTest, AnEmptyGridWritesOneEmptyLayerWithAllThreeSets) {
  const std::string expected = kCoreInfo + Layer("", "", "", "", {kNone, kNone, kNone});
  for (const char* bits : {"127", "63"}) {
    SCOPED_TRACE(bits);
    TheOptions().texts[kBedXmlOptionBitsLine] = bits;
    WriteData("Ztmp20.tmp", "");
    Open();
    SaveAndClose();
    EXPECT_EQ(ReadData("Ztmp20.tmp"), expected);
  }
  // The same bytes as a new work file.
  ResetSectionFiles();
  EXPECT_EQ(ReadData("Ztmp20.tmp"), expected);
}

// Bit 0x40 of option line 91 writes sets 2 and 3 only when they hold a code;
// without it every layer has all three.
TEST_F(EngGeoNamePageTest, TheOptionBitDecidesWhetherEmptySetsAreWritten) {
  const Codes a1{"100000400", "", "", ""};
  const Codes b3{"", "", "", "311020000"};
  const std::string fileIn = kCoreInfo + Layer("2.00", "砂岩", "Ss", "1", {a1, kNone, kNone}) +
                             Layer("5.00", "片麻岩", "Gn", "3", {kNone, kNone, b3});
  struct Case {
    const char* bits;
    std::string written;
  } cases[] = {
      {"127", kCoreInfo + Layer("2.00", "砂岩", "Ss", "1", {a1}) + Layer("5.00", "片麻岩", "Gn", "3", {kNone, b3})},
      {"64", kCoreInfo + Layer("2.00", "砂岩", "Ss", "1", {a1}) + Layer("5.00", "片麻岩", "Gn", "3", {kNone, b3})},
      {"63", fileIn},
      {"0", fileIn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bits);
    TheOptions().texts[kBedXmlOptionBitsLine] = c.bits;
    WriteData("Ztmp20.tmp", fileIn);
    Open();
    EXPECT_EQ(Cell(1, 15), "311020000");
    SaveAndClose();
    EXPECT_EQ(ReadData("Ztmp20.tmp"), c.written);
  }
}

// The three sets share their element names: they are read in the order they
// stand, so a second 岩相 is set 2's, whatever the layout of the file.
TEST_F(EngGeoNamePageTest, CodeSetsAreReadInTheOrderTheyStand) {
  WriteData("Ztmp20.tmp",
            kCoreInfo + Layer("1.50", "砂岩泥岩互層", "", "2", {{"111200002", "", "", ""}, {"111300002", "", "", ""}}) +
                "<" + kP + "><" + kP + "_下端深度>3.00</" + kP + "_下端深度><" + kP + "_岩石群><" + kP +
                "_岩石群コード>3</" + kP + "_岩石群コード><" + kP + "_岩石土コード><" + kP + "_岩石>x&amp;y</" + kP +
                "_岩石></" + kP + "_岩石土コード></" + kP + "_岩石群></" + kP + ">");
  Open();
  EXPECT_EQ(Cell(0, 0), "1.50");
  EXPECT_EQ(Cell(0, 3), "2");
  EXPECT_EQ(Cell(0, 4), "111200002");
  EXPECT_EQ(Cell(0, 8), "111300002");
  EXPECT_EQ(Cell(0, 12), "");
  EXPECT_EQ(Cell(1, 0), "3.00");
  EXPECT_EQ(Cell(1, 3), "3");
  EXPECT_EQ(Cell(1, 5), "x&y");
  EXPECT_EQ(Cell(2, 0), "");
  EXPECT_EQ(page->CurrentRow(), 3);
}

TEST_F(EngGeoNamePageTest, TheRockGroupOpensAndClosesTheSets) {
  Open();
  ui::SelectEntry(kGroup, 1);  // "2  互層"
  ui::FocusControl(kName);
  EXPECT_EQ(page->GetDlgItemText(kGroup), "2");
  EXPECT_TRUE(SetEnabled(2));
  EXPECT_FALSE(SetEnabled(3));
  ui::ClickControl(1005);  // set button 3 opens set 3 again
  EXPECT_TRUE(SetEnabled(3));
  EXPECT_EQ(page->CurrentSet(), 3);
  EXPECT_EQ(page->IsDlgButtonChecked(1005), 1);
  EXPECT_EQ(page->IsDlgButtonChecked(1055), 0);
  ui::TypeText(kGroup, "1");
  ui::FocusControl(kName);
  EXPECT_FALSE(SetEnabled(2));
  EXPECT_FALSE(SetEnabled(3));
  EXPECT_TRUE(SetEnabled(1));
  ui::SelectEntry(kGroup, 2);  // "3  混在岩"
  ui::FocusControl(kName);
  EXPECT_EQ(page->GetDlgItemText(kGroup), "3");
  EXPECT_TRUE(SetEnabled(2));
  EXPECT_TRUE(SetEnabled(3));
}

TEST_F(EngGeoNamePageTest, ClickingALayerAppliesItsRockGroup) {
  WriteData("Ztmp20.tmp", kCoreInfo + Layer("1.00", "a", "", "3", {kNone, kNone, kNone}) +
                              Layer("2.00", "b", "", "1", {kNone, kNone, kNone}));
  Open();
  ui::ClickItem(1087, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(kGroup), "1");
  EXPECT_FALSE(SetEnabled(2));
  ui::ClickItem(1023, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(1048), "段丘堆積物");
  ui::ClickItem(1087, 0, 0);
  EXPECT_TRUE(SetEnabled(2));
  EXPECT_TRUE(SetEnabled(3));
  EXPECT_EQ(page->GetDlgItemText(1048), "");  // the picker edits are emptied
}

TEST_F(EngGeoNamePageTest, PickersFillTheCurrentSetAndTheName) {
  OpenForAdding();
  ui::TypeText(kDepth, "4");
  ui::ClickItem(1023, 0, 0);  // a heading
  EXPECT_EQ(MessageIds(), std::vector<int>{4026});
  EXPECT_EQ(page->GetDlgItemText(kSet[0][0]), "");
  EXPECT_EQ(page->GetDlgItemText(1048), "");
  ui::ClickItem(1023, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(1048), "段丘堆積物");
  EXPECT_EQ(page->GetDlgItemText(1050), "Tr");
  EXPECT_EQ(page->GetDlgItemText(kSet[0][0]), "100000400");
  ui::ClickControl(1020);  // ↑ replaces name and symbol
  ui::ClickItem(1024, 1, 0);
  EXPECT_EQ(page->GetDlgItemText(kSet[0][1]), "111200002");
  ui::ClickControl(1043);  // ＋ appends them
  EXPECT_EQ(page->GetDlgItemText(kName), "段丘堆積物砂岩");
  EXPECT_EQ(page->GetDlgItemText(kSymbol), "TrSs");
  ui::ClickControl(1004);  // set 2: opened for the pickers, their edits emptied
  EXPECT_EQ(page->GetDlgItemText(1048), "");
  EXPECT_TRUE(SetEnabled(2));
  ui::ClickItem(1041, 0, 0);  // "{...}" is a heading too
  ui::ClickItem(1041, 1, 0);
  ui::ClickItem(1057, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kSet[1][2]), "111200002");
  EXPECT_EQ(page->GetDlgItemText(kSet[1][3]), "311020000");
  EXPECT_EQ(MessageIds(), (std::vector<int>{4026, 4026}));
  ui::SelectEntry(kGroup, 1);
  ui::ClickControl(kAdd);
  EXPECT_EQ(Cell(0, 0), "4.00");
  SaveAndClose();
  EXPECT_EQ(ReadData("Ztmp20.tmp"),
            kCoreInfo + Layer("4.00", "段丘堆積物砂岩", "TrSs", "2",
                              {{"100000400", "111200002", "", ""}, {"", "", "111200002", "311020000"}}));
}

// A pick into a layer taken from the grid goes into that layer at once.
TEST_F(EngGeoNamePageTest, APickUpdatesTheCurrentLayer) {
  WriteData("Ztmp20.tmp", kCoreInfo + Layer("1.00", "a", "", "1", {kNone, kNone, kNone}));
  Open();
  ui::ClickItem(1087, 0, 0);
  ui::ClickItem(1057, 0, 0);
  EXPECT_EQ(Cell(0, 7), "311020000");
  ui::ClickControl(1033);  // ↑ of picker 4
  EXPECT_EQ(Cell(0, 1), "片麻岩");
  EXPECT_EQ(Cell(0, 2), "Gn");
}

// A code picked while no layer is current (the empty row after the layers)
// is stored in no row: a row click asks 132 and OK asks 5023 before they drop
// it. Let go, the page writes its layers without it; kept, nothing is written.
TEST_F(EngGeoNamePageTest, ACodePickedIntoNoLayerIsAskedAboutBeforeItIsDropped) {
  const std::string file = kCoreInfo + Layer("1", "a", "", "1", {kNone, kNone, kNone});
  const std::string written = kCoreInfo + Layer("1.00", "a", "", "1", {kNone});
  struct Case {
    bool clickRow;
    int answer;  // 0: the default
    std::vector<int> asked;
    bool saved;
    std::string field;  // the picked code's field at the end
  };
  const Case cases[] = {
      {true, ui::IDNO, {kMsgNotYetAdded}, true, ""},  // the layer shows, OK saves
      {true, ui::IDYES, {kMsgNotYetAdded, kMsgEntryNotAdded}, false, "311020000"},
      {false, 0, {kMsgEntryNotAdded}, false, "311020000"},  // yes stops the save
      {false, ui::IDNO, {kMsgEntryNotAdded}, true, "311020000"},  // saved without it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "click " << c.clickRow << " answer " << c.answer);
    WriteData("Ztmp20.tmp", file);
    fe.Reset();
    Open();
    ASSERT_EQ(page->CurrentRow(), 2);
    ui::ClickItem(1057, 0, 0);
    ASSERT_EQ(page->GetDlgItemText(kSet[0][3]), "311020000");
    EXPECT_EQ(Cell(0, 7), "");
    if (c.answer != 0) fe.QueueAnswer(c.answer);
    if (c.clickRow) ui::ClickItem(1087, 0, 0);
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(MessageIds(), c.asked);
    EXPECT_EQ(page->IsEnded(), c.saved);
    EXPECT_EQ(page->GetDlgItemText(kSet[0][3]), c.field);
    EXPECT_EQ(ReadData("Ztmp20.tmp"), c.saved ? written : file);
    ui::CloseEndedModeless();
  }
}

// Two layers added with 追加 are written in depth order, values escaped.
TEST_F(EngGeoNamePageTest, AddedLayersAreWrittenInDepthOrderEscaped) {
  OpenForAdding();
  ui::TypeText(kDepth, "8");
  ui::TypeText(kName, "泥岩");
  ui::ClickControl(kAdd);
  ui::TypeText(kDepth, "2.5");
  ui::TypeText(kName, "砂&礫<層>");
  ui::SelectEntry(kGroup, 2);
  ui::FocusControl(kName);  // leaving the rock group opens set 3
  ui::TypeText(kSet[2][3], "9");
  ui::ClickControl(kAdd);
  ui::ClickControl(kAdd);  // nothing typed
  ui::TypeText(kDepth, "2.50");
  ui::ClickControl(kAdd);
  EXPECT_EQ(MessageIds(), (std::vector<int>{903, 908}));
  EXPECT_EQ(Cell(1, 1), "砂&礫<層>");
  // The depth refused is stored nowhere: OK asks (5023), No saves without it.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  SaveAndClose();
  EXPECT_EQ(MessageIds(), (std::vector<int>{5023}));
  EXPECT_EQ(ReadData("Ztmp20.tmp"), kCoreInfo + Layer("2.50", "砂&amp;礫&lt;層&gt;", "", "3", {kNone, {"", "", "", "9"}}) +
                                        Layer("8.00", "泥岩", "", "", {kNone}));
}

TEST_F(EngGeoNamePageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  OpenForAdding();
  ui::TypeText(kDepth, "1");
  ui::TypeText(kName, "砂");
  ui::ClickControl(kAdd);
  EXPECT_EQ(Cell(0, 0), "1.00");
  std::filesystem::remove(root / "PawlgGT" / "Borlex2026" / "Ztmp20.tmp");
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp20.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Cell(0, 0), "1.00");
}
