/*
 * Tests the depth-value page by driving CDepthValuePageDlg with simulated input against work files
 * named Ztmp<code>.tmp. Each test writes or leaves such a file, opens the page for a section code,
 * then types depths and values and clicks controls by id. It checks the grid, the messages
 * recorded in fe and the bytes written back on OK. Rec builds whole expected records, so a written
 * file is compared as one string.
 */
#include <string>
#include <vector>

#include "borlex/pages/depth_value_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Ids of the depth edit, the value edit and the reference-depth list box, as the tests below use
// them.
enum : int { kDepth = 1006, kValue = 1010, kList = 1023 };

// A record of the section element, its depth element and, unless valueName is
// empty, its value element; every line ended by CR LF.
std::string Rec(const std::string& element, const std::string& depth, const std::string& valueName = "",
                const std::string& value = "") {
  // For example, Rec("RQD", "1.00", "RQD_RQD", "80") gives four lines: <RQD>, the depth line,
  // <RQD_RQD>80</RQD_RQD>, and </RQD>. With no valueName it gives three lines.
  std::string r = "<" + element + ">\r\n<" + element + "_下端深度>" + depth + "</" + element + "_下端深度>\r\n";
  if (!valueName.empty()) r += "<" + valueName + ">" + value + "</" + valueName + ">\r\n";
  return r + "</" + element + ">\r\n";
}
}  // namespace

class DepthValuePageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    // Scs.ndx is written before the fixture initializes folders and options, and fe is then
    // cleared so that each test counts only the messages the page raises.
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open(int code) {
    // Assigning replaces any page opened earlier in the same test, so the old dialog is destroyed
    // before the new one is created.
    page = std::make_unique<CDepthValuePageDlg>(code);
    page->Create();
  }
  // Lets go of the empty row that is current at opening, so that 追加 adds.
  void OpenForAdding(int code) {
    Open(code);
    // Control 1087 is the grid. The assertion makes a following Add fail at once if the Down key
    // left some row other than 0 current.
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  void Add(const std::string& depth, const char* value) {
    ui::TypeText(kDepth, depth);
    // Leaving the depth field of no current row enables 追加.
    if (value) ui::TypeText(kValue, value);
    else ui::FocusControl(1087);
    // 1024 is the 追加 button in every add here. A null value means the section has only a depth, so
    // focus leaves the depth field through the grid instead.
    ui::ClickControl(1024);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    // Ids are collected in the order fe recorded them, so the tests compare the sequence as well
    // as the set.
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::vector<std::string> ListEntries() {
    std::vector<std::string> entries;
    auto* list = page->ListBox(kList);
    // Entries are read in list index order.
    for (int i = 0; i < list->GetCount(); ++i) entries.push_back(list->GetText(i));
    return entries;
  }
  ui::ListViewCtl* Grid() { return page->ListView(1087); }
  std::unique_ptr<CDepthValuePageDlg> page;
};

// Each section's rows go to its own work file in ascending depth, the value
// written in the section's format; a value that is no number is written 0, an
// empty one stays empty.
TEST_F(DepthValuePageTest, EachSectionWritesItsWorkFile) {
  // typed[0] and written[0] belong to the row at 2.5, and typed[1] and written[1] to the row at 1.
  // Worked formats: 12.7 is written 12 for 360, 0.45 is written 0.5 for 380, -5.5 is written -5
  // for 390, and 12.34 is written 12.3 for 450.
  struct Case {
    int code;
    const char* caption;
    const char* valueName;  // empty: a depth only
    const char* typed[2];   // the values of the rows at 2.5 and 1
    const char* written[2];
  } cases[] = {
      {60, "D2 観察記事枠線", "", {nullptr, nullptr}, {"", ""}},
      {360, "Q3 削孔速度", "削孔速度_削孔速度", {"12.7", "8"}, {"12", "8"}},
      {380, "Q5 給圧条件", "給圧条件_給圧", {"3", "0.45"}, {"3.0", "0.5"}},
      {390, "Q6 回転数", "回転数_回転数", {"120", "-5.5"}, {"120", "-5"}},
      // What is no number is written as typed, never a 0 from nothing.
      {420, "S1 コア採取率", "コア採取率_採取率", {"95", "x"}, {"95", "x"}},
      {430, "S2 最大コア長", "最大コア長_コア長", {"33.3", ""}, {"33", ""}},
      {440, "S3 RQD", "RQD_RQD", {"80", "100"}, {"80", "100"}},
      {450, "S4 コア質量", "コア質量_コア質量", {"12.34", ""}, {"12.3", ""}},
  };
  // These match the cases by position. The index i goes up with the loop, so both arrays must stay
  // in the same order.
  const char* elements[] = {"観察記事枠線", "削孔速度", "給圧条件", "回転数", "コア採取率", "最大コア長", "RQD", "コア質量"};
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string element = elements[i++];
    OpenForAdding(c.code);
    EXPECT_EQ(page->GetWindowText(), c.caption);
    // Sections with an empty valueName show only the depth column.
    EXPECT_EQ(Grid()->GetColumnCount(), *c.valueName ? 2 : 1);
    // The grid has 300 rows whatever the section holds.
    EXPECT_EQ(Grid()->GetItemCount(), 300);
    // 2.5 is added before 1, so the file order checked below shows that the write sorts rows by
    // depth.
    Add("2.5", c.typed[0]);
    Add("1", c.typed[1]);
    // Row 0 still holds the first row added, which shows that the grid keeps entry order. The
    // depth is shown with two decimals.
    EXPECT_EQ(Grid()->GetItemText(0, 0), "2.50");
    if (c.typed[0]) {
      EXPECT_EQ(Grid()->GetItemText(0, 1), c.typed[0]);  // the cell keeps what was typed
    }
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_TRUE(fe.Messages().empty());
    // The row at 1.00 comes first in the file, so it takes the values in written[1].
    EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", c.code)),
              Rec(element, "1.00", c.valueName, c.written[1]) + Rec(element, "2.50", c.valueName, c.written[0]));
  }
}

TEST_F(DepthValuePageTest, CaptionsAndTheDepthOnlyLayout) {
  Open(380);
  EXPECT_EQ(Grid()->GetColumnHeading(0), "m");
  EXPECT_EQ(Grid()->GetColumnHeading(1), "給圧");
  EXPECT_EQ(page->GetDlgItemText(1011), "給圧 MPa");
  EXPECT_EQ(page->GetDlgItemText(1012), "( 削孔速度 )");
  EXPECT_EQ(page->GetDlgItemText(1076), "380");
  // The page shows its own section code in control 1076.
  EXPECT_EQ(page->PageIndex(), 2);

  // Opening section 60 replaces the 380 page. Without a value the single column is 100 wide and
  // the value edit is hidden.
  Open(60);
  EXPECT_EQ(Grid()->GetColumnCount(), 1);
  EXPECT_EQ(Grid()->GetColumnWidth(0), 100);
  EXPECT_FALSE(page->GetDlgItem(kValue)->IsVisible());
  EXPECT_EQ(page->GetDlgItemText(1012), "(観察記事)");
}

TEST_F(DepthValuePageTest, RowsReadBackAndKeepTheirOrderOfEqualDepths) {
  // The file holds depths 5.00, 2.50, 2.5 and "x", in that order.
  WriteData("Ztmp440.tmp", Rec("RQD", "5.00", "RQD_RQD", "50") + Rec("RQD", "2.50", "RQD_RQD", "20") +
                               Rec("RQD", "2.5", "RQD_RQD", "25") + Rec("RQD", "x", "RQD_RQD", "1"));
  Open(440);
  // The grid keeps file order, so row 2 is the third record, with depth 2.5 and value 25.
  EXPECT_EQ(Grid()->GetItemText(2, 1), "25");
  // All four records fill rows 0 to 3, the "x" one included, so the first empty row, 4, is
  // current.
  EXPECT_EQ(page->CurrentRow(), 4);
  ui::ClickControl(ui::IDOK);
  // The "x" record is not written and 2.5 becomes 2.50. The two equal depths keep their file
  // order: 20 before 25.
  EXPECT_EQ(ReadData("Ztmp440.tmp"), Rec("RQD", "2.50", "RQD_RQD", "20") + Rec("RQD", "2.50", "RQD_RQD", "25") +
                                         Rec("RQD", "5.00", "RQD_RQD", "50"));
}

TEST_F(DepthValuePageTest, The301stRowIsRefused) {
  std::string full;
  // 300 records fill every grid row. This leaves no empty row, so row 0 is current at opening.
  for (int i = 1; i <= 300; ++i) full += Rec("コア採取率", plat::Format("%d.00", i), "コア採取率_採取率", "90");
  WriteData("Ztmp420.tmp", full);
  Open(420);
  EXPECT_EQ(page->CurrentRow(), 0);
  Add("301", "90");
  // Adding a 301st row raises 902, and the file written on OK is the same as the one read.
  EXPECT_EQ(MessageIds(), std::vector<int>{902});
  EXPECT_EQ(Grid()->GetItemCount(), 300);
  fe.Reset();
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp420.tmp"), full);
}

TEST_F(DepthValuePageTest, AddChecksTheDepthOnly) {
  OpenForAdding(360);
  // The depths here are empty, not a number, too large, accepted, and equal to 1 as 1.00. They
  // give 903, 903, 4012, none and 908. The values are not checked.
  Add("", "");
  Add("abc", "5");
  Add("3000.5", "5");
  Add("1", "5");
  Add("1.00", "6");
  EXPECT_EQ(MessageIds(), (std::vector<int>{903, 903, 4012, 908}));
  EXPECT_EQ(fe.Messages()[3].text, "同じ 深度データがあります.\n修正なら上書きしてください.");
}

TEST_F(DepthValuePageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  OpenForAdding(450);
  Add("1", "2");
  // A directory made at the work file's path stops the write. The page raises 4005, stays open and
  // keeps its row.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp450.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Grid()->GetItemText(0, 1), "2");
}

// ---------------------------------------------------------------- reference depths

TEST_F(DepthValuePageTest, ReferenceDepthsComeFromTheSourceSectionAndFillTheDepth) {
  // The source file for page 380 is section 360's. Its list shows these depths in file order,
  // duplicates included.
  WriteData("Ztmp360.tmp", Rec("削孔速度", "1.00", "削孔速度_削孔速度", "10") +
                               Rec("削孔速度", "2.50", "削孔速度_削孔速度", "20") +
                               Rec("削孔速度", "1.00", "削孔速度_削孔速度", "30"));
  OpenForAdding(380);
  EXPECT_EQ(ListEntries(), (std::vector<std::string>{"1.00", "2.50", "1.00"}));  // file order, duplicates kept
  ui::SelectEntry(kList, 1);
  // Picking list entry 1 copies its depth into the depth edit.
  EXPECT_EQ(page->GetDlgItemText(kDepth), "2.50");
  ui::FocusControl(kDepth);
  ui::TypeText(kValue, "4");
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  // The typed 4 is written 4.0, in section 380's format.
  EXPECT_EQ(ReadData("Ztmp380.tmp"), Rec("給圧条件", "2.50", "給圧条件_給圧", "4.0"));
}

TEST_F(DepthValuePageTest, ReferenceSourcesBySection) {
  // Page 60 takes the lower depth 1.20 from section 50. Page 360 takes the 削孔深度 7.50 from section
  // 340. Pages 430 and 440 both take the depth from section 420.
  WriteData("Ztmp50.tmp",
            "<観察記事>\r\n<観察記事_上端深度>0.00</観察記事_上端深度>\r\n<観察記事_下端深度>1.20</観察記事_下端深度>\r\n"
            "<観察記事_記事>a</観察記事_記事>\r\n</観察記事>\r\n");
  WriteData("Ztmp340.tmp", "<削孔工程>\r\n<削孔工程_年月日>2024-01-01</削孔工程_年月日>\r\n"
                           "<削孔工程_削孔深度>7.50</削孔工程_削孔深度>\r\n</削孔工程>\r\n");
  WriteData("Ztmp420.tmp", Rec("コア採取率", "3.00", "コア採取率_採取率", "90"));
  struct Case {
    int code;
    std::vector<std::string> entries;
  } cases[] = {{60, {"1.20"}}, {360, {"7.50"}}, {390, {}}, {430, {"3.00"}}, {440, {"3.00"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Open(c.code);
    EXPECT_TRUE(page->GetDlgItem(kList)->IsVisible());
    EXPECT_EQ(ListEntries(), c.entries);
  }
  EXPECT_TRUE(fe.Messages().empty());  // a missing source is no message
  // Pages 420 and 450 hide the list and control 1159.
  for (int code : {420, 450}) {
    Open(code);
    EXPECT_FALSE(page->GetDlgItem(kList)->IsVisible());
    EXPECT_FALSE(page->GetDlgItem(1159)->IsVisible());
  }
}

TEST_F(DepthValuePageTest, AtMostTwoHundredReferenceDepthsAnyLayout) {
  std::string source;
  // The records have no line breaks, so the whole file is one line.
  for (int i = 1; i <= 205; ++i) source += plat::Format("<削孔速度><削孔速度_下端深度>%d.00</削孔速度_下端深度></削孔速度>", i);
  WriteData("Ztmp360.tmp", source);
  Open(390);
  auto entries = ListEntries();
  // Of 205 source records only the first 200 are listed, in file order, so the last is 200.00.
  ASSERT_EQ(entries.size(), 200u);
  EXPECT_EQ(entries.back(), "200.00");
}

// ---------------------------------------------------------------- values as read

// A value the page read and nobody edited keeps its own digits (給圧 0.15 is
// no 0.1); a format that keeps the number still tidies it ("3" as 3.0); a
// value typed or overwritten takes the page's format.
TEST_F(DepthValuePageTest, UneditedValuesKeepTheirDigitsTypedOnesTakeTheFormat) {
  struct Case {
    int code;
    const char* element;
    const char* valueName;
    // Each pair is a depth and a value. For 380, 0.15 is kept as read, the read 3 is written 3.0
    // and its depth 3.0 as 3.00, 0.37 typed over is written 0.4, and the added 0.45 is written
    // 0.5. For 360 the depth 1.234 is written as read.
    std::vector<std::pair<std::string, std::string>> read;  // depth, value as the file holds them
    std::vector<std::pair<std::string, std::string>> confirmed;  // written by OK at once
    std::pair<std::string, std::string> added;              // typed into a new row
    std::string overwritten;                                // typed over the second row's value
    std::vector<std::pair<std::string, std::string>> written;
  } cases[] = {
      {380, "給圧条件", "給圧条件_給圧", {{"1.00", "0.15"}, {"2.00", "0.26"}, {"3.0", "3"}},
       {{"1.00", "0.15"}, {"2.00", "0.26"}, {"3.00", "3.0"}}, {"4", "0.45"}, "0.37",
       {{"1.00", "0.15"}, {"2.00", "0.4"}, {"3.00", "3.0"}, {"4.00", "0.5"}}},
      {360, "削孔速度", "削孔速度_削孔速度", {{"1.00", "12.7"}, {"1.234", "5"}},
       {{"1.00", "12.7"}, {"1.234", "5"}}, {"2", "8.9"}, "",
       {{"1.00", "12.7"}, {"1.234", "5"}, {"2.00", "8"}}},
      {450, "コア質量", "コア質量_コア質量", {{"1.00", "12.34"}, {"2.00", "0.05"}},
       {{"1.00", "12.34"}, {"2.00", "0.05"}}, {"3", "1.26"}, "7.77",
       {{"1.00", "12.34"}, {"2.00", "7.8"}, {"3.00", "1.3"}}},
      {420, "コア採取率", "コア採取率_採取率", {{"1.00", "x"}, {"2.00", "99.5"}},
       {{"1.00", "x"}, {"2.00", "99.5"}}, {"3", "95.5"}, "",
       {{"1.00", "x"}, {"2.00", "99.5"}, {"3.00", "95"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::string file, confirmed, expected;
    for (const auto& [depth, value] : c.read) file += Rec(c.element, depth, c.valueName, value);
    for (const auto& [depth, value] : c.confirmed) confirmed += Rec(c.element, depth, c.valueName, value);
    for (const auto& [depth, value] : c.written) expected += Rec(c.element, depth, c.valueName, value);
    // Both passes start from this file. The second pass reads back the file the first pass wrote.
    WriteData(plat::Format("Ztmp%d.tmp", c.code), file);
    // Confirmed at once: every value as it was.
    Open(c.code);
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", c.code)), confirmed);
    // Messages are cleared between the passes so that the check after the second OK counts only
    // that pass.
    fe.Reset();
    OpenForAdding(c.code);
    Add(c.added.first, c.added.second.c_str());
    if (!c.overwritten.empty()) {
      // Row 1, column 1 of the grid is clicked, the new value typed, and control 1045 clicked to
      // overwrite that row.
      ui::ClickItem(1087, 1, 1);
      ui::TypeText(kValue, c.overwritten);
      ui::ClickControl(1045);
    }
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", c.code)), expected);
  }
}
