// The geology classification page G1 to G6 and T1, headless: the code groups,
// the code lists, the section and its judgement-table section byte for byte,
// and the export of a 9xx judgement table into the user's master.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "borlex/bed_save.h"
#include "borlex/pages/geology_class_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {
enum : int { kDepth = 1006, kLower = 1010, kCode = 1011, kList = 1023, kEdit9xx = 1038 };
const int kGroupButtons[10] = {0, 1055, 1001, 1002, 1003, 1004, 1005, 1110, 1047, 1019};
const char* const kData = "C:\\PawlgGT\\Borlex2026\\";

std::string HardnessRow(const std::string& depth, const std::string& code) {
  return "<硬軟区分>\r\n<硬軟区分_下端深度>" + depth + "</硬軟区分_下端深度>\r\n<硬軟区分_硬軟区分>" + code +
         "</硬軟区分_硬軟区分>\r\n</硬軟区分>\r\n";
}
std::string HardnessTable(const std::string& code, const std::string& symbol, const std::string& cls,
                          const std::string& text) {
  return "<硬軟区分判定表>\r\n<硬軟区分判定表_コード>" + code + "</硬軟区分判定表_コード>\r\n<硬軟区分判定表_記号>" +
         symbol + "</硬軟区分判定表_記号>\r\n<硬軟区分判定表_区分>" + cls + "</硬軟区分判定表_区分>\r\n<硬軟区分判定表_説明>" +
         text + "</硬軟区分判定表_説明>\r\n</硬軟区分判定表>\r\n";
}
std::string RockClassRow(const std::vector<std::string>& f) {
  std::string s = "<岩級区分判定表_判定>\r\n<岩級区分判定表_コード>" + f[0] + "</岩級区分判定表_コード>\r\n<岩級区分判定表_記号>" +
                  f[1] + "</岩級区分判定表_記号>\r\n";
  for (int i = 2; i < 8; ++i) s += "<岩級区分判定表_説明>" + f[i] + "</岩級区分判定表_説明>\r\n";
  return s + "</岩級区分判定表_判定>\r\n";
}
std::string RockClassHead(const std::vector<std::string>& names) {
  std::string s = "<岩級区分判定表>\r\n";
  for (const auto& n : names) s += "<岩級区分判定表_項目名>" + n + "</岩級区分判定表_項目名>\r\n";
  return s;
}

const char* const kG1C1 = "011,A,極硬,ハンマーで容易に割れない。\r\n012,B,硬,ハンマーで金属音。\r\n";
}  // namespace

class GeologyClassPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("Mst\\G1C1.mst", kG1C1);
    fe.Reset();
  }
  void Open(int sectionCode) {
    page = std::make_unique<CGeologyClassPageDlg>(sectionCode);
    page->Create();
  }
  void OpenForAdding(int sectionCode) {
    Open(sectionCode);
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  void Add(const std::string& depth, const std::string& code) {
    ui::TypeText(kDepth, depth);
    ui::TypeText(kCode, code);
    ui::ClickControl(1024);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::vector<std::string> ListEntries() {
    std::vector<std::string> entries;
    auto* list = page->ListBox(kList);
    for (int i = 0; i < list->GetCount(); ++i) entries.push_back(list->GetText(i));
    return entries;
  }
  int CheckedGroup() {
    int checked = 0;
    for (int g = 1; g <= 9; ++g)
      if (page->IsDlgButtonChecked(kGroupButtons[g])) checked = checked ? -1 : g;
    return checked;
  }
  std::unique_ptr<CGeologyClassPageDlg> page;
};

TEST_F(GeologyClassPageTest, AnUnchangedPageConfirmedAtOnceAsksNothingAndAddsNoTable) {
  WriteData("Ztmp130.tmp", HardnessRow("2.00", "012") + HardnessRow("1.00", "011"));
  Open(130);
  EXPECT_EQ(page->GetWindowText(), "G1 硬軟");
  EXPECT_EQ(page->ListView(1087)->GetItemCount(), 300);
  EXPECT_EQ(page->ListView(1087)->GetColumnHeading(1), "コード");
  EXPECT_FALSE(page->GetDlgItem(kLower)->IsVisible());
  EXPECT_FALSE(page->GetDlgItem(1159)->IsVisible());
  EXPECT_EQ(page->CurrentGroup(), 1);
  EXPECT_EQ(CheckedGroup(), 1);
  EXPECT_EQ(page->CodeListPath(), std::string(kData) + "Mst\\G1C1.mst");
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"011  ,A,極硬,ハンマーで容易に割れない。", "012  ,B,硬,ハンマーで金属音。"}));
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp130.tmp"), HardnessRow("1.00", "011") + HardnessRow("2.00", "012"));
  // Rows without a table of their own get none nobody chose.
  EXPECT_FALSE(DataExists("Ztmp120.tmp"));
  // A row typed: the current list's table comes with the rows.
  OpenForAdding(130);
  Add("3", "012");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp130.tmp"), HardnessRow("1.00", "011") + HardnessRow("2.00", "012") + HardnessRow("3.00", "012"));
  EXPECT_EQ(ReadData("Ztmp120.tmp"), HardnessTable("011", "A", "極硬", "ハンマーで容易に割れない。") +
                                         HardnessTable("012", "B", "硬", "ハンマーで金属音。"));
}

TEST_F(GeologyClassPageTest, NumericCodesAreWrittenWithThreeDigitsOthersAsTyped) {
  OpenForAdding(130);
  Add("3", "1");
  Add("1.5", "A1");
  Add("2", "12.7");
  EXPECT_TRUE(fe.Messages().empty());
  // The first row's code A1 counts as group 0: answer No and save.
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), (std::vector<int>{4025}));
  EXPECT_EQ(ReadData("Ztmp130.tmp"),
            HardnessRow("1.50", "A1") + HardnessRow("2.00", "012") + HardnessRow("3.00", "001"));
}

TEST_F(GeologyClassPageTest, CodeGroupsFollowTheFirstCodeOnOpeningAndOnSaving) {
  WriteData("Mst\\G1C2.mst", "021,A,x,y\r\n");
  WriteData("Mst\\G2C1.mst", "011,I,棒状,z\r\n");
  struct Case {
    int section;
    const char* code;
    int group;         // after opening
    bool asksOnSave;   // confirming after a row is added asks 4025
  } cases[] = {
      {130, "011", 1, false}, {130, "9", 1, true},    {130, "18", 1, false}, {130, "19", 2, true},
      {130, "999", 1, true},  {130, "-5", 1, true},   {150, "25", 1, true},  {150, "015", 1, false},
      {130, "1e300", 1, true},
  };
  for (const Case& c : cases) {
    WriteData(plat::Format("Ztmp%d.tmp", c.section),
              c.section == 130 ? HardnessRow("1.00", c.code)
                               : "<ボーリングコアの形状区分>\r\n<ボーリングコアの形状区分_下端深度>1.00</ボーリングコアの形状区分_下端深度>\r\n"
                                 "<ボーリングコアの形状区分_ボーリングコアの形状区分>" + std::string(c.code) +
                                     "</ボーリングコアの形状区分_ボーリングコアの形状区分>\r\n</ボーリングコアの形状区分>\r\n");
    fe.Reset();
    Open(c.section);
    EXPECT_EQ(page->CurrentGroup(), c.group) << c.section << " " << c.code;
    EXPECT_EQ(CheckedGroup(), c.group) << c.code;
    // Confirmed as it was read: the rows go back as they came, nothing to ask.
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(MessageIds(), std::vector<int>{}) << c.code;
    EXPECT_TRUE(page->IsEnded()) << c.code;
    // A row added: the first code is checked against the group.
    fe.Reset();
    OpenForAdding(c.section);
    Add("5", "011");
    fe.QueueAnswer(ui::IDYES);
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(MessageIds(), c.asksOnSave ? std::vector<int>{4025} : std::vector<int>{}) << c.code;
    // Yes to 4025 goes back to editing.
    EXPECT_EQ(page->IsEnded(), !c.asksOnSave) << c.code;
  }
}

// A classification whose first code fits no group it allows (letters, a code
// below 10, a 9xx-looking code outside 900 to 999, one of another group),
// opened and confirmed without an edit: nothing is asked, the rows and the
// file's table stay byte for byte, and no table, master or other file is
// added; the first edit brings the question back.
TEST_F(GeologyClassPageTest, AnUneditedPageWhoseFirstCodeFitsNoGroupAsksNothingAndWritesNothing) {
  WriteData("Mst\\G1C2.mst", "021,A,x,y\r\n");
  WriteData("Mst\\G1C9.mst", "905,M,手作り,消さない\r\n");
  const struct {
    const char* code;
    bool ownTable;
  } cases[] = {{"A1", false}, {"009", false}, {"019", false}, {"999", false}, {"899", false}, {"-05", true}, {"A1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.code) + (c.ownTable ? " with its table" : ""));
    const std::string rows = HardnessRow("1.00", c.code) + HardnessRow("2.00", "012");
    const std::string table = HardnessTable("011", "A", "極硬", "x") + HardnessTable("013", "C", "中硬", "y");
    WriteData("Ztmp130.tmp", rows);
    if (c.ownTable)
      WriteData("Ztmp120.tmp", table);
    else
      plat::fs::Remove(std::string(kData) + "Ztmp120.tmp");
    const auto before = FilesUnder(root);
    fe.Reset();
    Open(130);
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(fe.Messages().empty()) << plat::Cp932ToUtf8(fe.Messages()[0].text);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_EQ(page->Result(), ui::IDOK);
    EXPECT_EQ(FilesUnder(root), before);
    // Another code in the second row is an edit: 4025 again.
    fe.Reset();
    Open(130);
    ui::ClickItem(1087, 1, 0);
    ui::TypeText(kCode, "013");
    ui::ClickControl(1045);
    fe.QueueAnswer(ui::IDYES);
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(MessageIds(), (std::vector<int>{4025}));
    EXPECT_FALSE(page->IsEnded());
  }
}

TEST_F(GeologyClassPageTest, GroupsTheItemDoesNotAllowHaveEmptyCaptionsAndCannotBeChosen) {
  struct Case {
    int section;
    const char* captions;  // groups 1 to 9: 1 shown, 0 empty
  } cases[] = {{130, "111111001"}, {150, "101000001"}, {170, "111111101"}, {190, "111011111"},
               {210, "111000001"}, {470, "000000001"}, {230, "000000001"}};
  for (const Case& c : cases) {
    Open(c.section);
    for (int g = 1; g <= 9; ++g)
      EXPECT_EQ(page->GetDlgItemText(kGroupButtons[g]).empty(), c.captions[g - 1] == '0') << c.section << " " << g;
  }
  // A group not allowed is not offered: its button is hidden, a click on
  // it does nothing.
  Open(150);
  fe.Reset();
  EXPECT_EQ(ui::ClickControl(kGroupButtons[2]), ui::InputResult::Hidden);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(CheckedGroup(), 1);
  EXPECT_EQ(page->CurrentGroup(), 1);
}

// A group whose list is not installed is shown greyed, its file named in the
// note above the list, and not offered; 9xx without the user's table asks
// for the button as it is labelled.
TEST_F(GeologyClassPageTest, AMissingListIsShownUnavailableAnd9xxAsksForItsTable) {
  Open(130);
  ASSERT_EQ(ListEntries().size(), 2u);
  EXPECT_EQ(page->GetDlgItemText(2005),
            "コード表が無いため選べません: 02x(G1C2.mst) 03x(G1C3.mst) 04x(G1C4.mst) 05x(G1C5.mst) 06x(G1C6.mst)");
  EXPECT_EQ(ui::ClickControl(kGroupButtons[3]), ui::InputResult::Disabled);
  EXPECT_TRUE(fe.Messages().empty());
  ui::ClickControl(kGroupButtons[9]);
  EXPECT_EQ(MessageIds(), (std::vector<int>{208}));
  EXPECT_EQ(fe.Messages()[0].text, "[9xx判定表 編集]をクリックして下さい　");
  EXPECT_EQ(CheckedGroup(), 1);
  EXPECT_EQ(page->CurrentGroup(), 1);
  EXPECT_EQ(ListEntries().size(), 2u);  // the list box keeps its entries
  // Installed, the list is offered the next time the page opens.
  WriteData("Mst\\G1C3.mst", "031,C,中硬,x\r\n");
  Open(130);
  EXPECT_EQ(page->GetDlgItemText(2005),
            "コード表が無いため選べません: 02x(G1C2.mst) 04x(G1C4.mst) 05x(G1C5.mst) 06x(G1C6.mst)");
  ui::ClickControl(kGroupButtons[3]);
  EXPECT_EQ(page->CurrentGroup(), 3);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"031  ,C,中硬,x"}));
}

TEST_F(GeologyClassPageTest, ASixtyLineListShows49EntriesAndTheSectionGetsEveryLine) {
  std::string list, expected;
  for (int i = 0; i < 60; ++i) {
    list += plat::Format("%03d,S%d,K,t&%d\r\n", 100 + i, i, i);
    expected += HardnessTable(plat::Format("%03d", 100 + i), plat::Format("S%d", i), "K", plat::Format("t&amp;%d", i));
  }
  WriteData("Mst\\G1C1.mst", list);
  OpenForAdding(130);
  ASSERT_EQ(ListEntries().size(), 49u);
  EXPECT_EQ(ListEntries()[48], "148  ,S48,K,t&48");
  Add("1", "011");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp120.tmp"), expected);
}

TEST_F(GeologyClassPageTest, ListLinesAreCutAt640BytesOnACharacterBoundary) {
  std::string line = "011,A," + std::string(633, 'x') + "極";  // the double-byte character spans bytes 639-640
  WriteData("Mst\\G1C1.mst", line + "\r\n");
  Open(130);
  ASSERT_EQ(ListEntries().size(), 1u);
  EXPECT_EQ(ListEntries()[0], "011  ,A," + std::string(633, 'x'));
}

TEST_F(GeologyClassPageTest, TakingAnEntryPutsItsCodeIntoTheFieldAndTheCurrentRow) {
  WriteData("Ztmp130.tmp", HardnessRow("1.00", "011"));
  Open(130);
  ui::ClickItem(1087, 0, 0);
  ui::SelectEntry(kList, 1);
  EXPECT_EQ(page->GetDlgItemText(kCode), "012");
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 1), "012");
  // A code typed with its text is cut when the field is left.
  ui::TypeText(kCode, "011  ,A,極硬");
  ui::FocusControl(kDepth);
  EXPECT_EQ(page->GetDlgItemText(kCode), "011");
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 1), "011");
}

// The file's own 9xx table is the 9xx list from the opening on; it joins the
// user's master when the page is confirmed, never before, so a cancelled page
// leaves the master byte for byte.
TEST_F(GeologyClassPageTest, First9xxCodeShowsTheSectionsTableAndOkWritesItIntoTheMaster) {
  const std::string master = "905,M,手作り,消さない\r\n";
  WriteData("Mst\\G1C9.mst", master);
  WriteData("Ztmp130.tmp", HardnessRow("1.00", "899") + HardnessRow("2.00", "901"));
  const std::string table = HardnessTable("901", "A", "硬い", "二行の\r\n説明, 続き") +
                            "<硬軟区分判定表>\r\n<硬軟区分判定表_コード>902</硬軟区分判定表_コード>\r\n"
                            "<硬軟区分判定表_記号/>\r\n<硬軟区分判定表_区分>R&amp;D</硬軟区分判定表_区分>\r\n"
                            "<硬軟区分判定表_説明></硬軟区分判定表_説明>\r\n</硬軟区分判定表>\r\n" +
                            HardnessTable("x", "B", "c", "d");
  WriteData("Ztmp120.tmp", table);
  const std::vector<std::string> shown = {"901  ,A,硬い,二行の 説明、 続き,", "902  , ,R&D,,"};
  // Cancelled, after another group and back: the master is as it was.
  Open(130);
  EXPECT_EQ(page->CurrentGroup(), 9);
  EXPECT_EQ(CheckedGroup(), 9);
  EXPECT_EQ(ListEntries(), shown);
  ui::ClickControl(kGroupButtons[1]);
  ui::ClickControl(kGroupButtons[9]);
  EXPECT_EQ(ListEntries(), shown);
  ui::ClickControl(ui::IDCANCEL);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Mst\\G1C9.mst"), master);
  EXPECT_TRUE(fe.Messages().empty());
  // Confirmed: nothing asked (899 / 10 is 89, outside 900 to 999, but nothing
  // was changed), the master takes the table.
  Open(130);
  EXPECT_EQ(ReadData("Mst\\G1C9.mst"), master);
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Mst\\G1C9.mst"), "901,A,硬い,二行の 説明、 続き,\r\n902, ,R&D,,\r\n");
  // The file's own table stays as it was, its line break and comma too.
  EXPECT_EQ(ReadData("Ztmp120.tmp"), table);
}

// The 9xx editor opens on the table the page holds for the master; cancelled
// there and on the page, the master is untouched; confirmed there, the
// editor writes it.
TEST_F(GeologyClassPageTest, The9xxEditorStartsFromTheFilesTableAndOnlyItsOkWritesTheMaster) {
  const std::string master = "905,M,手作り,消さない\r\n";
  WriteData("Mst\\G1C9.mst", master);
  WriteData("Ztmp130.tmp", HardnessRow("1.00", "901"));
  WriteData("Ztmp120.tmp", HardnessTable("901", "A", "硬い", "説明") + HardnessTable("902", "B", "中", "二"));
  Open(130);
  std::vector<std::string> seen;
  fe.Queue([&seen] {
    auto* grid = ui::ActiveDialog()->ListView(1087);
    for (int r = 0; r < 3; ++r) seen.push_back(grid->GetItemText(r, 0) + "," + grid->GetItemText(r, 1));
    ui::ClickControl(ui::IDCANCEL);
  });
  ui::ClickControl(kEdit9xx);
  EXPECT_EQ(seen, (std::vector<std::string>{"901,A", "902,B", ","}));
  EXPECT_EQ(page->CurrentGroup(), 9);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"901  ,A,硬い,説明,", "902  ,B,中,二,"}));
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(ReadData("Mst\\G1C9.mst"), master);
  Open(130);
  fe.Queue([] { ui::ClickControl(ui::IDOK); });
  ui::ClickControl(kEdit9xx);
  EXPECT_EQ(ReadData("Mst\\G1C9.mst"), "901,A,硬い,説明\r\n902,B,中,二\r\n");
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_EQ(ReadData("Mst\\G1C9.mst"), "901,A,硬い,説明\r\n902,B,中,二\r\n");
}

// A master the export cannot write is named with the reason when the page is
// confirmed; the section is saved all the same.
TEST_F(GeologyClassPageTest, AnExportThatCannotBeWrittenNamesTheMasterAndTheReason) {
  WriteData("Ztmp130.tmp", HardnessRow("1.00", "901"));
  WriteData("Ztmp120.tmp", HardnessTable("901", "A", "硬い", "説明"));
  plat::fs::MakeFolders(std::string(kData) + "Mst\\G1C9.mst");  // a folder of the master's name
  Open(130);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(page->CurrentGroup(), 9);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"901  ,A,硬い,説明,"}));
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(MessageIds(), (std::vector<int>{4005}));
  EXPECT_EQ(fe.Messages()[0].text, std::string("保存できませんでした\n（") + kData +
                                       "Mst\\G1C9.mst）\n理由：同じ名前のフォルダがあります");
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp130.tmp"), HardnessRow("1.00", "901"));
}

TEST_F(GeologyClassPageTest, TheExportNeverEmptiesTheMaster) {
  const std::string master = "905,M,手作り,消さない\r\n";
  WriteData("Mst\\G1C9.mst", master);
  WriteData("Ztmp130.tmp", HardnessRow("1.00", "905"));
  const char* const tables[] = {"", "<硬軟区分判定表>\r\n</硬軟区分判定表>\r\n", "\x81", nullptr};
  for (const char* table : tables) {
    if (table)
      WriteData("Ztmp120.tmp", table);
    else
      plat::fs::Remove(std::string(kData) + "Ztmp120.tmp");
    Open(130);
    EXPECT_EQ(page->CurrentGroup(), 9);
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_EQ(ReadData("Mst\\G1C9.mst"), master);
  }
}

// Nothing typed, nothing chosen: no rock-class table joins a boring without
// rock classes.
TEST_F(GeologyClassPageTest, RockClassWithoutRowsShowsTheExampleAndWritesNoTable) {
  WriteData("Mst\\T1C91_2026.mst", "色調,硬軟,,,,備考\r\n910,A,a,b,c,d,e,f\r\n");
  WriteData("Mst\\T1C9.mst", "色調,硬軟,風化,割れ目,コア,備考\r\n930,CH,青灰,硬,,,,\r\n940,CM,,,,,,\r\n");
  Open(470);
  EXPECT_EQ(page->GetWindowText(), "T1 岩級");
  EXPECT_EQ(page->CurrentGroup(), 9);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"910  ,A,a,b,c,d,e,f"}));
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp470.tmp"), "");
  EXPECT_FALSE(DataExists("Ztmp460.tmp"));
  // A row typed: the master's table comes with it.
  OpenForAdding(470);
  Add("1", "930");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp460.tmp"), RockClassHead({"色調", "硬軟", "風化", "割れ目", "コア", "備考"}) +
                                         RockClassRow({"930", "CH", "青灰", "硬", "", "", "", ""}) +
                                         RockClassRow({"940", "CM", "", "", "", "", "", ""}) + "</岩級区分判定表>\r\n");
}

TEST_F(GeologyClassPageTest, ARockClassListOfSixtyLinesGives48EntriesAnd48Records) {
  std::string list = "1,2,3,4,5,6\r\n", expected = RockClassHead({"1", "2", "3", "4", "5", "6"});
  for (int i = 0; i < 59; ++i) {
    list += plat::Format("%d,C,,,,,,\r\n", 900 + i);
    if (i < 48) expected += RockClassRow({std::to_string(900 + i), "C", "", "", "", "", "", ""});
  }
  WriteData("Mst\\T1C9.mst", list);
  WriteData("Ztmp470.tmp", "<岩級区分>\r\n<岩級区分_下端深度>1.00</岩級区分_下端深度>\r\n<岩級区分_岩級区分>930</岩級区分_岩級区分>\r\n</岩級区分>\r\n");
  OpenForAdding(470);
  EXPECT_EQ(ListEntries().size(), 48u);
  Add("2", "931");  // a row typed: the table comes with the rows
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp460.tmp"), expected + "</岩級区分判定表>\r\n");
}

TEST_F(GeologyClassPageTest, RockClassExportWritesItemNamesAndEightFields) {
  WriteData("Ztmp470.tmp", "<岩級区分>\r\n<岩級区分_下端深度>1.00</岩級区分_下端深度>\r\n<岩級区分_岩級区分>930</岩級区分_岩級区分>\r\n</岩級区分>\r\n");
  WriteData("Ztmp460.tmp", RockClassHead({"色調", "硬軟", "", "割れ目", "コア", "備考"}) +
                               "<岩級区分判定表_項目名/>\r\n" +
                               RockClassRow({"930", "CH", "a", "b", "c", "d", "e", "f"}) + "</岩級区分判定表>\r\n");
  Open(470);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"930  ,CH,a,b,c,d,e,f,"}));
  EXPECT_FALSE(DataExists("Mst\\T1C9.mst"));
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Mst\\T1C9.mst"), "色調,硬軟,,割れ目,コア,備考,\r\n930,CH,a,b,c,d,e,f,\r\n");
}

TEST_F(GeologyClassPageTest, CrushDegreeHasThreeColumnsAndWritesBothDepths) {
  OpenForAdding(230);
  EXPECT_EQ(page->GetWindowText(), "G6 破砕度");
  EXPECT_TRUE(page->GetDlgItem(kLower)->IsVisible());
  EXPECT_EQ(page->ListView(1087)->GetColumnHeading(2), "コード");
  EXPECT_EQ(page->ListView(1087)->GetColumnWidth(0), 45);
  ui::TypeText(kDepth, "1");
  ui::TypeText(kLower, "2.5");
  ui::TypeText(kCode, "910");
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), (std::vector<int>{4006}));  // no G6C91_2026.mst at opening
  EXPECT_EQ(ReadData("Ztmp230.tmp"), "<破砕度>\r\n<破砕度_上端深度>1.00</破砕度_上端深度>\r\n<破砕度_下端深度>2.50</破砕度_下端深度>\r\n"
                                     "<破砕度_破砕度>910</破砕度_破砕度>\r\n</破砕度>\r\n");
  EXPECT_EQ(ReadData("Ztmp220.tmp"), "");
}

TEST_F(GeologyClassPageTest, TheEditorButtonRunsThe9xxEditorAndSwitchesTo9xx) {
  WriteData("Mst\\G1C9.mst", "901,X,Y,Z\r\n");
  Open(130);
  fe.Queue([] { ui::ClickControl(ui::IDCANCEL); });
  ui::ClickControl(kEdit9xx);
  EXPECT_EQ(page->CurrentGroup(), 9);
  EXPECT_EQ(CheckedGroup(), 9);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"901  ,X,Y,Z"}));
  EXPECT_NE(fe.TranscriptText().find("open 169"), std::string::npos);
  Open(470);
  fe.Queue([] { ui::ClickControl(ui::IDCANCEL); });
  ui::ClickControl(kEdit9xx);
  EXPECT_NE(fe.TranscriptText().find(plat::Cp932ToUtf8("open 141 \"T1S 岩級区分判定表\"")), std::string::npos);
}

// The editor closed without a table: 9xx is not checked over a list of 01x
// codes, and OK writes the judgement table of the list shown.
TEST_F(GeologyClassPageTest, NoTableFromTheEditorKeepsTheGroupItsListAndItsCheck) {
  Open(130);
  const std::vector<std::string> before = ListEntries();
  ASSERT_FALSE(before.empty());
  fe.Queue([] { ui::ClickControl(ui::IDCANCEL); });
  ui::ClickControl(kEdit9xx);
  ASSERT_FALSE(MessageIds().empty());
  EXPECT_EQ(MessageIds().back(), 4006);  // no G1C9.mst
  EXPECT_EQ(page->CurrentGroup(), 1);
  EXPECT_EQ(CheckedGroup(), 1);
  EXPECT_EQ(ListEntries(), before);
}

TEST_F(GeologyClassPageTest, TheSaveTakesTheWrittenJudgementTableOnlyFor9xxCodesWhenItsSwitchIsOn) {
  WriteData("Mst\\G1C9.mst", "901,X,Y,Z\r\n");
  OpenForAdding(130);
  Add("1", "011");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp120.tmp"), HardnessTable("011", "A", "極硬", "ハンマーで容易に割れない。") +
                                         HardnessTable("012", "B", "硬", "ハンマーで金属音。"));
  EXPECT_FALSE(IncludeJudgeTable(120, 127));  // 011 is a standard code
  EXPECT_TRUE(IncludeJudgeTable(120, 126));   // switch off: always taken
  Open(130);
  ui::ClickControl(kGroupButtons[9]);
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);   // 4025: the row's 011 under 9xx
  fe.QueueAnswer(ui::IDYES);  // 011 and 012 leave the table
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(ReadData("Ztmp120.tmp"), HardnessTable("901", "X", "Y", "Z"));
  EXPECT_TRUE(IncludeJudgeTable(120, 127));
}

// A file whose own table was renumbered to 9xx at the open, and whose first
// row holds no code: the page opens on 9xx with the file's table as its
// list, so a code taken from the list is one the file defines; the 9xx
// editor starts from that table.
TEST_F(GeologyClassPageTest, AFilesOwn9xxTableIsTheListEvenWhenTheFirstRowHasNoCode) {
  WriteData("Ztmp120.tmp", HardnessTable("911", "A", "極硬", "x") + HardnessTable("915", "E", "極軟", "y"));
  WriteData("Ztmp130.tmp", HardnessRow("0.20", "") + HardnessRow("14.45", "915"));
  Open(130);
  EXPECT_EQ(page->CurrentGroup(), 9);
  EXPECT_EQ(CheckedGroup(), 9);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"911  ,A,極硬,x,", "915  ,E,極軟,y,"}));
  EXPECT_EQ(page->PendingMaster(), "911,A,極硬,x,\r\n915,E,極軟,y,\r\n");
}
