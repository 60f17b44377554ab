// The judgement-table editors: CJudgeTableDlg (T1, G6) and CJudgeTable9xxDlg
// (G1 to G5), headless, with the masters checked byte for byte.
#include <memory>

#include "borlex/pages/judge_table_9xx_dlg.h"
#include "borlex/pages/judge_table_dlg.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// One id can carry two names here: kSecond and kSymbol are both 1010, kD1 and kClass 1011, kD2 and
// kDescription 1012. The T1 and G6 tests use the first names of each pair, and the 9xx tests use
// the second.
enum : int { kCode = 1006, kSecond = 1010, kD1 = 1011, kD2 = 1012, kD3 = 1013, kSymbol = 1010, kClass = 1011,
             kDescription = 1012 };
// The data folder. Paths given to WriteData and ReadData are relative, and the editors report the
// same files as this folder joined with that relative path.
const char* const kData = "C:\\PawlgGT\\Borlex2026\\";
}  // namespace

class JudgeTableEditorTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    // The masters are written below Mst, so the folder must exist before any OK. The 4005 test
    // removes it again.
    plat::fs::MakeFolders(std::string(kData) + "Mst");
    fe.Reset();
  }
  template <class Dlg>
  Dlg* Open(int mode) {
    // page owns the dialog, so it outlives this call. A second Open in a test destroys the first
    // dialog. The raw pointer returned keeps the concrete type.
    auto dlg = std::make_unique<Dlg>(mode);
    Dlg* raw = dlg.get();
    page = std::move(dlg);
    page->Create();
    return raw;
  }
  // Lets go of the empty row that is current at opening, so that 追加 adds.
  void ReleaseCurrentRow() {
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  // d1 defaults to empty and is still typed, which clears any earlier text. Control 1024 is 追加.
  void AddRow(const std::string& code, const std::string& second, const std::string& d1 = "") {
    ui::TypeText(kCode, code);
    ui::TypeText(kSecond, second);
    ui::TypeText(kD1, d1);
    ui::ClickControl(1024);
  }
  // Gives the message ids in the order shown, and an empty vector when nothing was shown.
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Cell(int row, int col) { return page->ListView(kGridId)->GetItemText(row, col); }
  int Rows() { return page->ListView(kGridId)->GetItemCount(); }
  std::unique_ptr<JudgeTableEditor> page;
};

// ---------------------------------------------------------------- T1 and G6

TEST_F(JudgeTableEditorTest, RockClassEditorOpensOnItsMasterWithTitleAndSecondColumn) {
  // A multi-item master opens with a line of six item names. Each row after it holds the code, the
  // second column and six descriptions.
  WriteData("Mst\\T1C9.mst", "色調,硬軟,風化,割れ目,コア,備考\r\n910,A,青灰,,,,,\r\n920,B,,,,,,\r\n");
  Open<CJudgeTableDlg>(5);
  EXPECT_EQ(page->GetWindowText(), "T1S 岩級区分判定表");
  EXPECT_EQ(page->GetDlgItemText(1076), "5");
  EXPECT_EQ(page->ListView(kGridId)->GetColumnHeading(1), "区分");
  EXPECT_EQ(page->GetDlgItemText(1159), "区分");
  EXPECT_TRUE(page->GetDlgItem(1019)->IsVisible());
  // The two rows read are padded to 25 grid rows. CurrentRow 3 is the first empty row after them.
  EXPECT_EQ(Rows(), 25);
  EXPECT_EQ(Cell(1, 1), "B");
  EXPECT_EQ(page->GetDlgItemText(1027), "色調");
  EXPECT_EQ(page->GetDlgItemText(1015), "備考");
  EXPECT_EQ(page->GetDlgItemText(1047), std::string(kData) + "Mst\\T1C9.mst");
  EXPECT_EQ(page->CurrentRow(), 3);
  EXPECT_TRUE(fe.Messages().empty());

  // Mode 6 opens G6 in place of T1, and the grid replaces the one from mode 5.
  Open<CJudgeTableDlg>(6);  // no master: an empty grid, no message
  EXPECT_EQ(page->GetWindowText(), "G6S 破砕度判定表");
  EXPECT_EQ(page->ListView(kGridId)->GetColumnHeading(1), "記号");
  EXPECT_FALSE(page->GetDlgItem(1019)->IsVisible());
  EXPECT_EQ(page->GetDlgItemText(1047), "");
  EXPECT_EQ(page->CurrentRow(), 1);
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(JudgeTableEditorTest, CodesFrom900To999AreTakenAndOkWritesThemSorted) {
  Open<CJudgeTableDlg>(5);
  ReleaseCurrentRow();
  struct Case {
    const char* code;
    std::vector<int> messages;
  } cases[] = {{"", {903}}, {"899", {4012}}, {"1000", {4012}}, {"!950", {903}}, {"abc", {903}},
               {"999", {}}, {"900", {}},     {"950", {}},      {"950", {908}}};
  for (const Case& c : cases) {
    fe.Reset();
    AddRow(c.code, std::string(c.code).empty() ? "" : "X", std::string(c.code).empty() ? "" : "a,b");
    EXPECT_EQ(MessageIds(), c.messages) << c.code;
  }
  EXPECT_EQ(fe.Messages().back().text, "同じ コードデータがあります.\n修正なら上書きしてください.");
  ui::TypeText(1027, "色調");
  ui::TypeText(1002, "風化,変質");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  // Commas inside a cell or an item name become 、 so the comma-separated line keeps its shape.
  // Rows come out sorted by code: 900, 950, 999.
  EXPECT_EQ(ReadData("Mst\\T1C9.mst"),
            "色調,,風化、変質,,,\r\n900,X,a、b,,,,,\r\n950,X,a、b,,,,,\r\n999,X,a、b,,,,,\r\n");
}

TEST_F(JudgeTableEditorTest, AThirtyRowMasterLoadsWholeRefusesMoreAndKeepsEveryRowAfterDelete) {
  std::string master = "1,2,3,4,5,6\r\n";
  // Thirty rows, codes 930 to 959, more than the 25 the grid is padded to.
  for (int i = 0; i < 30; ++i) master += std::to_string(930 + i) + ",S,,,,,,\r\n";
  WriteData("Mst\\T1C9.mst", master);
  Open<CJudgeTableDlg>(5);
  EXPECT_EQ(Rows(), 30);
  EXPECT_EQ(Cell(29, 0), "959");
  // With every row filled, no row is current, and 追加 meets the full grid with 902.
  EXPECT_EQ(page->CurrentRow(), 0);
  AddRow("901", "A");
  EXPECT_EQ(MessageIds(), (std::vector<int>{902}));
  // The row refused is still typed: the click asks (132), No lets it go.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_EQ(MessageIds(), (std::vector<int>{132}));
  // Deleting row 0 (930) moves each row up one. The grid keeps 30 rows, with the last now empty.
  ui::ClickControl(1025);
  EXPECT_EQ(Cell(28, 0), "959");
  EXPECT_EQ(Cell(29, 0), "");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  std::string expected = "1,2,3,4,5,6\r\n";
  for (int i = 1; i < 30; ++i) expected += std::to_string(930 + i) + ",S,,,,,,\r\n";
  EXPECT_EQ(ReadData("Mst\\T1C9.mst"), expected);
}

TEST_F(JudgeTableEditorTest, TheFirstOverLongDescriptionIsCutOnACharacterWithMessage4033) {
  Open<CJudgeTableDlg>(5);
  ReleaseCurrentRow();
  std::string d1 = "a";
  // Each 岩 takes two bytes here, so d1 is 1 + 2 × 125 = 251 bytes. Cutting at 202 would split a
  // character, so the cell keeps 201 bytes: a and 100 岩.
  for (int i = 0; i < 125; ++i) d1 += "岩";  // 251 bytes: the cut at 202 falls inside a character
  const std::string d3(250, 'z');
  ui::TypeText(kCode, "910");
  ui::TypeText(kD1, d1);
  ui::TypeText(kD3, d3);
  ui::ClickControl(1024);
  ASSERT_EQ(MessageIds(), (std::vector<int>{4033}));
  EXPECT_EQ(fe.Messages()[0].text, "文字数を減らして下さい ( 説明1行目 202字以下[a岩岩岩岩岩 …]  )");
  EXPECT_EQ(Cell(0, 2), d1.substr(0, 201));
  EXPECT_EQ(Cell(0, 4), d3);  // a later one of the same row stays as typed
}

TEST_F(JudgeTableEditorTest, AMasterThatCannotBeWrittenGives4005AndKeepsTheEditorOpen) {
  plat::fs::Remove(std::string(kData) + "Mst");
  // Removing the folder tree as well leaves no Mst folder at all.
  std::filesystem::remove_all(root / "PawlgGT" / "Borlex2026" / "Mst");
  Open<CJudgeTableDlg>(6);
  ReleaseCurrentRow();
  AddRow("910", "cl");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), (std::vector<int>{4005}));
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(Cell(0, 0), "910");
}

TEST_F(JudgeTableEditorTest, SaveAsProposesTheExamplesOwnNameRefusesExampleNamesAndWritesTheGridAsItStands) {
  WriteData("Mst\\T1C91_2026.mst", "色調,硬軟,,,,\r\n920,B,x,,,,,\r\n910,A,,,,,,\r\n");
  WriteData("FileMst.ndx", "C:\\work\r\nold.mst\r\n");
  Open<CJudgeTableDlg>(5);
  // Control 1018 loads the example in file order, so 920 stays first.
  ui::ClickControl(1018);
  EXPECT_EQ(Cell(0, 0), "920");
  EXPECT_EQ(page->GetDlgItemText(1047), std::string(kData) + "Mst\\T1C91_2026.mst");

  fe.QueueFile(std::string(kData) + "Mst\\t1c91_2026");  // no extension: ".mst" is added
  fe.QueueAnswer(ui::IDYES);  // the question names the example's file
  ui::ClickControl(1039);
  ASSERT_EQ(fe.FileDialogs().size(), 1u);
  // The proposal swaps the example's suffix for _0000. The start folder is the first line of
  // FileMst.ndx.
  EXPECT_EQ(fe.FileDialogs()[0].name, std::string(kData) + "Mst\\T1C91_0000.mst");
  EXPECT_EQ(fe.FileDialogs()[0].folder, "C:\\work");
  EXPECT_EQ(fe.FileDialogs()[0].filter, "マスタファイル(*.mst)|*.mst|すべて(*.*)|*.*||");
  // -1 is the platform's own overwrite question, answered Yes. 4031 then refuses the example's
  // name anyway, compared without regard to case, and the example keeps its bytes.
  EXPECT_EQ(MessageIds(), (std::vector<int>{-1, 4031}));
  EXPECT_EQ(fe.Messages()[0].text, std::string(kData) + "Mst\\t1c91_2026.mst は既に存在します。\n上書きしますか?");
  EXPECT_EQ(ReadData("Mst\\T1C91_2026.mst"), "色調,硬軟,,,,\r\n920,B,x,,,,,\r\n910,A,,,,,,\r\n");

  fe.Reset();
  ui::ClickItem(kGridId, 0, 0);
  ui::TypeText(kD2, "p,q");
  ui::ClickControl(1045);
  fe.QueueFile(std::string(kData) + "Mine");
  ui::ClickControl(1039);
  EXPECT_TRUE(fe.Messages().empty());
  std::string expected = "色調,硬軟,,,,\r\n920,B,x,p、q,,,,\r\n910,A,,,,,,\r\n";
  // Save-as writes all 25 grid rows, empty ones as bare commas, where OK writes only filled rows.
  for (int i = 2; i < 25; ++i) expected += ",,,,,,,\r\n";
  EXPECT_EQ(ReadData("Mine.mst"), expected);
  EXPECT_EQ(page->GetDlgItemText(1047), std::string(kData) + "Mine.mst");
  // Only the file name line of FileMst.ndx changes; the folder line stays as it was.
  EXPECT_EQ(ReadData("FileMst.ndx"), "C:\\work\r\nMine.mst\r\n");
  EXPECT_EQ(Cell(0, 0), "920");  // neither sorted nor reloaded

  // "Mine" again: Mine.mst exists, and No keeps it.
  const std::string mine = ReadData("Mine.mst");
  ui::TypeText(kD2, "changed");
  ui::ClickControl(1045);
  fe.Reset();
  fe.QueueFile(std::string(kData) + "Mine");
  fe.QueueAnswer(ui::IDNO);
  // No to the overwrite question reopens the file dialog, and the queued cancel ends it.
  fe.QueueFileCancel();
  ui::ClickControl(1039);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, std::string(kData) + "Mine.mst は既に存在します。\n上書きしますか?");
  EXPECT_EQ(ReadData("Mine.mst"), mine);
  fe.Reset();

  // A folder that does not exist makes the write fail with 4005, as OK does with no Mst folder.
  fe.QueueFile("C:\\no\\such\\folder\\x.mst");
  ui::ClickControl(1039);
  EXPECT_EQ(MessageIds(), (std::vector<int>{4005}));

  // OK still writes the item's master, sorted; "changed", typed after the
  // row was let go, is stored nowhere: OK asks (5023), No saves without it.
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), (std::vector<int>{5023}));
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Mst\\T1C9.mst"), "色調,硬軟,,,,\r\n910,A,,,,,,\r\n920,B,x,p、q,,,,\r\n");
}

TEST_F(JudgeTableEditorTest, OpenLoadsTheChosenFileAndRemembersItsFolderOnlyWhenRowsWereRead) {
  // The second item name, b, is expected in control 1028 after loading.
  WriteData("Other\\mine.mst", "a,b,c,d,e,f\r\n930,CH,,,,,,\r\n");
  Open<CJudgeTableDlg>(5);
  fe.QueueFile(std::string(kData) + "Other\\gone.mst");
  ui::ClickControl(1038);
  // A missing file gives 4006, loads nothing and leaves FileMst.ndx unwritten.
  EXPECT_EQ(MessageIds(), (std::vector<int>{4006}));
  EXPECT_EQ(fe.Messages()[0].text, std::string("ファイルが見つかりません\n（") + kData + "Other\\gone.mst）");
  EXPECT_FALSE(DataExists("FileMst.ndx"));
  fe.QueueFile(std::string(kData) + "Other\\mine.mst");
  ui::ClickControl(1038);
  EXPECT_EQ(Cell(0, 1), "CH");
  EXPECT_EQ(Rows(), 25);
  EXPECT_EQ(page->GetDlgItemText(1028), "b");
  EXPECT_EQ(ReadData("FileMst.ndx"), std::string(kData) + "Other\r\nmine.mst\r\n");
  EXPECT_EQ(page->GetDlgItemText(1047), std::string(kData) + "Other\\mine.mst");
  fe.QueueFileCancel();
  ui::ClickControl(1038);
  // The third file dialog starts in the folder remembered from the successful load. Cancelling it
  // keeps the grid.
  EXPECT_EQ(fe.FileDialogs()[2].folder, std::string(kData) + "Other");
  EXPECT_EQ(Cell(0, 1), "CH");
}

TEST_F(JudgeTableEditorTest, AnUnknownModeSaysSoAndWritesNothing) {
  // Mode 7 is neither 5 nor 6. The message comes at opening, and OK then ends the dialog with
  // nothing written below Mst.
  Open<CJudgeTableDlg>(7);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "Error m_imenu ");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_TRUE(plat::fs::ListFolder(std::string(kData) + "Mst", "*").empty());
}

// ---------------------------------------------------------------- G1 to G5

TEST_F(JudgeTableEditorTest, NineXxEditorKeepsMultiLineDescriptionsAndWritesThemWithBackslashN) {
  Open<CJudgeTable9xxDlg>(0);
  EXPECT_EQ(page->GetWindowText(), "G1 硬軟区分判定表");
  // The 9xx editor pads its grid to 50 rows.
  EXPECT_EQ(Rows(), 50);
  ReleaseCurrentRow();
  for (const char* code : {"901", "905", "903"}) {
    ui::TypeText(kCode, code);
    ui::TypeText(kSymbol, "A");
    ui::TypeText(kClass, "極硬");
    ui::FocusControl(kDescription);
    ui::TypeChars("一行目,");
    // In the description box, Return adds a line break rather than confirming the dialog.
    ui::PressKey(ui::VK_RETURN);  // a line break, not the dialog's Enter
    ui::TypeChars(code);
    ui::ClickControl(1024);
  }
  EXPECT_TRUE(fe.Messages().empty());
  // The grid shows a line break as the two characters \n. The comma stays a comma until the master
  // is written.
  EXPECT_EQ(Cell(1, 3), "一行目,\\n905");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Mst\\G1C9.mst"),
            "901,A,極硬,一行目、\\n901\r\n903,A,極硬,一行目、\\n903\r\n905,A,極硬,一行目、\\n905\r\n");
  Open<CJudgeTable9xxDlg>(0);  // reads back as written
  EXPECT_EQ(Cell(0, 3), "一行目、\\n901");
  ui::ClickItem(kGridId, 0, 0);
  // Loading turns \n in the file back into a real line break in the box, while the grid cell keeps
  // the \n.
  EXPECT_EQ(page->GetDlgItemText(kDescription), "一行目、\r\n901");
}

TEST_F(JudgeTableEditorTest, NineXxDescriptionOverSixHundredBytesIsCutWithMessage4033) {
  // Mode 3 is one of G1 to G5; the 600-byte description limit is checked here with it.
  Open<CJudgeTable9xxDlg>(3);
  ReleaseCurrentRow();
  ui::TypeText(kCode, "950");
  ui::TypeText(kDescription, std::string(700, 'w'));
  ui::ClickControl(1024);
  ASSERT_EQ(MessageIds(), (std::vector<int>{4033}));
  EXPECT_EQ(fe.Messages()[0].text, "文字数を減らして下さい ( 説明 600字以下 )");
  // Single-byte text, so the cut falls at exactly 600 bytes.
  EXPECT_EQ(Cell(0, 3), std::string(600, 'w'));
}

TEST_F(JudgeTableEditorTest, NineXxRefusesAMultiItemFileWith204AndLoadsSixtyRows) {
  WriteData("Mst\\T1C91_2026.mst", "色調,1,2,3,4,5\r\n910,A,,,,,,\r\n");
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += std::to_string(900 + i) + ",s,k,d\r\n";
  WriteData("Mst\\G5C9_2026.mst", sixty);
  // Mode 4 works with the G5C9 files.
  Open<CJudgeTable9xxDlg>(4);
  fe.QueueFile(std::string(kData) + "Mst\\T1C91_2026.mst");
  ui::ClickControl(1038);
  // A file whose first line holds six item names is refused with 204. Nothing is loaded and no
  // folder is remembered.
  EXPECT_EQ(MessageIds(), (std::vector<int>{204}));
  EXPECT_EQ(Cell(0, 0), "");
  EXPECT_FALSE(DataExists("FileMst.ndx"));
  ui::ClickControl(1018);
  // All sixty example rows load, past the 50-row padding.
  EXPECT_EQ(Rows(), 60);
  EXPECT_EQ(Cell(59, 0), "959");
  EXPECT_EQ(page->GetDlgItemText(1047), std::string(kData) + "Mst\\G5C9_2026.mst");
  // Save-as proposes the user's own name and refuses the example's.
  fe.Reset();
  fe.QueueFile(std::string(kData) + "Mst\\G5C9_2026.MST");
  ui::ClickControl(1039);
  EXPECT_EQ(fe.FileDialogs()[0].name, std::string(kData) + "Mst\\G5C9_0000.mst");
  EXPECT_EQ(MessageIds().back(), 4031);  // after the platform's own overwrite question
  fe.QueueFile(std::string(kData) + "Mst\\G5C9_0000.mst");
  ui::ClickControl(1039);
  // Saved as the user's own name, the sixty rows come back byte for byte, with no padding rows
  // added.
  EXPECT_EQ(ReadData("Mst\\G5C9_0000.mst"), sixty);
}
