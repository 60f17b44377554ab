/*
 * One page class serves two sections, chosen by the code passed to its constructor. Code 40 writes
 * colour records to Ztmp40.tmp and offers the words of Mst\C0.mst. Code 300 writes soil-class
 * records to Ztmp300.tmp and offers Mst\N0.mst. Picking an entry in list box 1023 appends that
 * word to the value field. SetUp installs two small word lists so each test knows the list's
 * contents, and the tests check the written bytes, the messages and what the list shows.
 */
#include <string>
#include <vector>

#include "borlex/pages/color_soil_class_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
enum : int { kDepth = 1006, kValue = 1010, kWords = 1023 };

// Expected colour record; depth and name are inserted unchanged.
std::string Colour(const std::string& depth, const std::string& name) {
  return "<色調>\r\n<色調_下端深度>" + depth + "</色調_下端深度>\r\n<色調_色調名>" + name + "</色調_色調名>\r\n</色調>\r\n";
}
// Expected soil-class record, with the same two-field shape under different tag names.
std::string SoilClass(const std::string& depth, const std::string& symbol) {
  return "<地盤材料の工学的分類>\r\n<地盤分類_下端深度>" + depth + "</地盤分類_下端深度>\r\n<地盤分類_工学的分類記号>" +
         symbol + "</地盤分類_工学的分類記号>\r\n</地盤材料の工学的分類>\r\n";
}
}  // namespace

class ColorSoilClassPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    // The first line starts with "//" so the tests can show that such lines are listed like any
    // other word.
    WriteData("Mst\\C0.mst", "// colours\r\n暗灰\r\n褐\r\n");
    WriteData("Mst\\N0.mst", "GS-F\r\nCH\r\n");
    fe.Reset();
  }
  void OpenForAdding(int code) {
    page = std::make_unique<CColorSoilClassDlg>(code);
    page->Create();
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  // Collects every entry of list box 1023 in display order, for whole-list comparisons.
  std::vector<std::string> Words() {
    std::vector<std::string> words;
    auto* list = page->ListBox(kWords);
    for (int i = 0; i < list->GetCount(); ++i) words.push_back(list->GetText(i));
    return words;
  }
  ui::ListViewCtl* Grid() { return page->ListView(1087); }
  std::unique_ptr<CColorSoilClassDlg> page;
};

// The picks append to the typed text: "淡" followed by entries 1 and 2. The rows are written
// shallowest first, and the soil-class file is never created.
TEST_F(ColorSoilClassPageTest, ColourRowsGoToTheirWorkFileWithPicksJoined) {
  OpenForAdding(40);
  EXPECT_EQ(page->GetWindowText(), "C 色調");
  EXPECT_EQ(page->GetDlgItemText(1028), "色調");
  EXPECT_EQ(Grid()->GetItemCount(), 300);
  EXPECT_EQ(Grid()->GetColumnHeading(1), "色調");
  EXPECT_EQ(Words(), (std::vector<std::string>{"// colours", "暗灰", "褐"}));  // comment lines too
  ui::TypeText(kDepth, "3");
  ui::TypeText(kValue, "淡");
  ui::SelectEntry(kWords, 1);
  ui::SelectEntry(kWords, 2);
  EXPECT_EQ(page->GetDlgItemText(kValue), "淡暗灰褐");
  ui::ClickControl(1024);
  ui::TypeText(kDepth, "1.5");
  ui::TypeText(kValue, "灰");
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ReadData("Ztmp40.tmp"), Colour("1.50", "灰") + Colour("3.00", "淡暗灰褐"));
  EXPECT_FALSE(DataExists("Ztmp300.tmp"));
}

// The existing 4.00 record is kept, and the new 2.00 row is written before it.
TEST_F(ColorSoilClassPageTest, SoilClassRowsGoToTheirWorkFile) {
  WriteData("Ztmp300.tmp", SoilClass("4.00", "CH"));
  OpenForAdding(300);
  EXPECT_EQ(page->GetWindowText(), "N 地盤材料の工学的分類");
  EXPECT_EQ(page->GetDlgItemText(1028), "分類記号");
  EXPECT_EQ(Grid()->GetItemText(0, 1), "CH");
  ui::TypeText(kDepth, "2");
  ui::SelectEntry(kWords, 0);
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp300.tmp"), SoilClass("2.00", "GS-F") + SoilClass("4.00", "CH"));
}

// With N0.mst removed, opening raises exactly one message, 4006. Its text ends with the missing
// path in parentheses after a newline. The list is empty, but a value typed by hand is still
// written.
TEST_F(ColorSoilClassPageTest, AMissingWordListIsSaidAndThePageStillWorks) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Mst\\N0.mst");
  OpenForAdding(300);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4006);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Mst\\N0.mst）");
  EXPECT_TRUE(Words().empty());
  ui::TypeText(kDepth, "1");
  ui::TypeText(kValue, "SF");
  ui::ClickControl(1024);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp300.tmp"), SoilClass("1.00", "SF"));
}

// The first line is 300 bytes long and ends with a bare LF. It still counts as one whole word.
// Changing master[0] makes the second entry read "W1", so the list is 249 entries: the long line,
// then W1 to w248, with w249 and w250 left out.
TEST_F(ColorSoilClassPageTest, TheWordListShowsAtMost249WholeLines) {
  std::string master;
  for (int i = 1; i <= 250; ++i) master += plat::Format("w%d\r\n", i);
  master[0] = 'W';
  const std::string longLine(300, 'x');
  WriteData("Mst\\C0.mst", longLine + "\n" + master);
  OpenForAdding(40);
  auto words = Words();
  ASSERT_EQ(words.size(), 249u);
  EXPECT_EQ(words[0], longLine);
  EXPECT_EQ(words[1], "W1");
  EXPECT_EQ(words.back(), "w248");
}

// 300 rows fill the colour grid, so adding a 301st gives message 902 and nothing else.
TEST_F(ColorSoilClassPageTest, The301stRowIsRefused) {
  std::string full;
  for (int i = 1; i <= 300; ++i) full += Colour(plat::Format("%d.00", i), "灰");
  WriteData("Ztmp40.tmp", full);
  page = std::make_unique<CColorSoilClassDlg>(40);
  page->Create();
  ui::TypeText(kDepth, "301");
  ui::TypeText(kValue, "灰");
  ui::ClickControl(1024);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 902);
}

// The shipped word lists: whole CR LF lines that the list shows in full, one
// word each.
TEST_F(ColorSoilClassPageTest, TheShippedWordListsFitTheList) {
  // Each case pairs a section code with its shipped file and the word that must come first in that
  // file.
  struct Case {
    int code;
    const char* file;
    const char* first;
  } cases[] = {{40, "C0.mst", "暗灰"}, {300, "N0.mst", "GS-F"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::string shipped;
    // Reads the real word list from the source tree's data/Mst folder, not the test data folder.
    ASSERT_TRUE(plat::fs::ReadWholeFile(
        plat::fs::ToWindowsPath(std::string(TEST_SOURCE_DIR) + "/../data/Mst/" + c.file), shipped));
    ASSERT_GE(shipped.size(), 2u);
    // The file must end in CR LF, so the loop below sees every line, the last one included.
    EXPECT_EQ(shipped.substr(shipped.size() - 2), "\r\n");
    int lines = 0;
    // at moves past each CR LF found and lines counts them. Any text after the last CR LF would
    // not be counted.
    for (std::size_t at = 0, end; (end = shipped.find("\r\n", at)) != std::string::npos; at = end + 2, ++lines) {
      const std::string word = shipped.substr(at, end - at);
      EXPECT_FALSE(word.empty());
      EXPECT_LE(word.size(), 199u);
      // Each word must be free of blanks, tabs and line-break bytes. On failure the line index is
      // printed.
      EXPECT_EQ(word.find_first_of(" \t\n\r"), std::string::npos) << lines;
      EXPECT_NE(word.compare(0, 2, "//"), 0);
    }
    EXPECT_LE(lines, CColorSoilClassDlg::kWordLimit);
    // Installs the shipped file as the page's word list. The page must then show exactly as many
    // entries as the file has lines, so no line is split or dropped.
    WriteData(std::string("Mst\\") + c.file, shipped);
    OpenForAdding(c.code);
    ASSERT_EQ(static_cast<int>(Words().size()), lines);
    EXPECT_EQ(Words()[0], c.first);
  }
}
