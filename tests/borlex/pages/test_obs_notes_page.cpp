/*
 * These tests cover the observation-notes page in its two modes: 50 for observation notes and 530
 * for remarks. The helpers set a page up, type a row and press 1024, then press OK, and the tests
 * compare the work file Ztmp<code>.tmp with records built by Obs and Remark. These checks pin the
 * sort order, the two-decimal depths, how notes escape line breaks, backslashes and markup, what
 * reading does with incomplete records, and which messages a refused row or a failed write brings.
 */
#include <memory>
#include <string>
#include <vector>

#include "borlex/pages/obs_notes_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// Control ids as the tests use them; the title field is shown only in remarks mode.
enum : int { kUpper = 1006, kLower = 1010, kNote = 1011, kTitle = 1012, kCheck = 1038 };
// This index into TheOptions().ints holds the Enter-key setting that one test sets to 0, 1 and 2.
constexpr int kEnterKeyMode = 1;  // option line

// Builds one observation record as the page writes it, each field element on its own CR LF line in
// the order upper, lower, note.
std::string Obs(const std::string& upper, const std::string& lower, const std::string& note) {
  return "<観察記事>\r\n<観察記事_上端深度>" + upper + "</観察記事_上端深度>\r\n<観察記事_下端深度>" + lower +
         "</観察記事_下端深度>\r\n<観察記事_記事>" + note + "</観察記事_記事>\r\n</観察記事>\r\n";
}
// A remark is written title first, then both depths and the content.
std::string Remark(const std::string& title, const std::string& upper, const std::string& lower,
                   const std::string& content) {
  return "<備考>\r\n<備考_タイトル>" + title + "</備考_タイトル>\r\n<備考_上端深度>" + upper +
         "</備考_上端深度>\r\n<備考_下端深度>" + lower + "</備考_下端深度>\r\n<備考_備考内容>" + content +
         "</備考_備考内容>\r\n</備考>\r\n";
}
}  // namespace

class ObsNotesPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open(int code) {
    page = std::make_unique<CObsNotesPageDlg>(code);
    page->Create();
  }
  // A page opens with row 1 current, as the first test checks, so focusing the grid and pressing
  // Down makes row 0 current before adding; the assert stops the test if it did not.
  void OpenForAdding(int code) {
    Open(code);
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  void Add(const std::string& upper, const std::string& lower, const std::string& note, const std::string& title = "") {
    ui::TypeText(kUpper, upper);
    ui::TypeText(kLower, lower);
    ui::TypeText(kNote, note);
    // The title is typed only in remarks mode, because the field is hidden in mode 50.
    if (page->IsRemarks()) ui::TypeText(kTitle, title);
    ui::ClickControl(1024);
  }
  // A save that fails leaves the page open, so the assert stops the test there.
  void Ok() {
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Cell(int row, int col) { return page->ListView(1087)->GetItemText(row, col); }
  std::unique_ptr<CObsNotesPageDlg> page;
};

TEST_F(ObsNotesPageTest, EachModeHasItsTitleLabelsAndColumns) {
  struct Case {
    int code;
    const char* caption;
    const char* noteLabel;
    const char* titleLabel;
    bool titleShown;
    std::vector<std::string> headings;
  } cases[] = {
      {50, "D1 観察記事", "観察記事", "", false, {"m 上", "m 下", "記事"}},
      {530, "Y 備考", "備考", "タイトル", true, {"m 上", "m 下", "記事", "タイトル"}},
  };
  for (const auto& c : cases) {
    Open(c.code);
    EXPECT_EQ(page->GetWindowText(), c.caption);
    EXPECT_EQ(page->GetDlgItemText(1028), c.noteLabel);
    EXPECT_EQ(page->GetDlgItemText(1002), c.titleLabel);
    EXPECT_EQ(page->GetDlgItem(kTitle)->IsVisible(), c.titleShown);
    auto* grid = page->ListView(1087);
    ASSERT_EQ(grid->GetColumnCount(), static_cast<int>(c.headings.size()));
    for (int i = 0; i < grid->GetColumnCount(); ++i) EXPECT_EQ(grid->GetColumnHeading(i), c.headings[i]);
    EXPECT_EQ(grid->GetItemCount(), 300);
    EXPECT_EQ(page->CurrentRow(), 1);
    EXPECT_EQ(page->GetDlgItemText(1076), std::to_string(c.code));
  }
  EXPECT_TRUE(fe.Messages().empty());
}

// A note typed over two lines is one line with "\n" in the grid and the file,
// and two lines again in the note field; Enter in the note is a line break
// whatever the Enter-key setting.
TEST_F(ObsNotesPageTest, ObservationNotesAreWrittenInDepthOrderWithTheirLineBreaksAsBackslashN) {
  // The work file is removed on every pass, so each Enter-key mode starts from an empty page.
  for (int mode : {0, 1, 2}) {
    TheOptions().ints[kEnterKeyMode] = mode;
    fe.Reset();
    plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Ztmp50.tmp");
    OpenForAdding(50);
    Add("3", "4.5", "礫");
    ui::TypeText(kUpper, "1");
    ui::TypeText(kLower, "2");
    ui::TypeText(kNote, "砂質");
    ui::PressKey(ui::VK_RETURN);
    ui::TypeChars("表n&<硬>");
    EXPECT_EQ(page->GetDlgItemText(kNote), "砂質\r\n表n&<硬>") << mode;
    ui::ClickControl(1024);
    EXPECT_EQ(Cell(1, 0), "1.00");
    // In the grid the line break becomes the two characters backslash and n, while & < > stay as
    // typed; only the file escapes them as &amp;, &lt; and &gt;.
    EXPECT_EQ(Cell(1, 2), "砂質\\n表n&<硬>");
    ui::ClickItem(1087, 1, 0);
    EXPECT_EQ(page->GetDlgItemText(kNote), "砂質\r\n表n&<硬>");
    Ok();
    EXPECT_TRUE(fe.Messages().empty());
    // Rows are written in order of upper depth, so 1.00 comes before 3.00 even though it was typed
    // second; "4.5" is written "4.50".
    EXPECT_EQ(ReadData("Ztmp50.tmp"),
              Obs("1.00", "2.00", "砂質\\n表n&amp;&lt;硬&gt;") + Obs("3.00", "4.50", "礫"))
        << mode;
  }
}

TEST_F(ObsNotesPageTest, RemarksAreWrittenTitleFirstAsTyped) {
  OpenForAdding(530);
  Add("10", "12", "一行目\r\n二行目", "注 A&B");
  Add("2.5", "3", "x", "");
  Ok();
  // The order is numeric, not textual: 2.50 comes before 10.00, although "10" sorts before "2.5"
  // as text.
  EXPECT_EQ(ReadData("Ztmp530.tmp"),
            Remark("", "2.50", "3.00", "x") + Remark("注 A&amp;B", "10.00", "12.00", "一行目\\n二行目"));
}

TEST_F(ObsNotesPageTest, ReadingJoinsANoteOverSeveralLinesAndWritesItBackOnOne) {
  // The note element spans three lines and ends with a break before its closing tag; reading joins
  // the lines with backslash-n and drops that last break.
  WriteData("Ztmp50.tmp", "<観察記事>\r\n<観察記事_上端深度>1.00</観察記事_上端深度>\r\n"
                          "<観察記事_下端深度>2.00</観察記事_下端深度>\r\n"
                          "<観察記事_記事>一行目\r\n二行目\r\n三行目\r\n</観察記事_記事>\r\n</観察記事>\r\n");
  Open(50);
  EXPECT_EQ(Cell(0, 2), "一行目\\n二行目\\n三行目");
  ui::ClickItem(1087, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(kNote), "一行目\r\n二行目\r\n三行目");
  Ok();
  EXPECT_EQ(ReadData("Ztmp50.tmp"), Obs("1.00", "2.00", "一行目\\n二行目\\n三行目"));
}

// A backslash and an n typed in a note are no line break: stored with the
// backslash doubled, they come back as typed in both modes.
TEST_F(ObsNotesPageTest, ATypedBackslashAndNStayABackslashAndN) {
  for (int code : {50, 530}) {
    SCOPED_TRACE(code);
    OpenForAdding(code);
    Add("1", "2", "C:\\new\r\n表n\\");
    // The backslash in front of "new" is doubled so it cannot read as a line break, the typed CR
    // LF becomes backslash-n, and the trailing backslash stays single.
    EXPECT_EQ(Cell(0, 2), "C:\\\\new\\n表n\\");
    Ok();
    const std::string stored = "C:\\\\new\\n表n\\";
    EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", code)),
              code == 50 ? Obs("1.00", "2.00", stored) : Remark("", "1.00", "2.00", stored));
    Open(code);
    ui::ClickItem(1087, 0, 0);
    EXPECT_EQ(page->GetDlgItemText(kNote), "C:\\new\r\n表n\\");
    Ok();
    EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", code)),
              code == 50 ? Obs("1.00", "2.00", stored) : Remark("", "1.00", "2.00", stored));
  }
}

TEST_F(ObsNotesPageTest, AMissingUpperDepthIsTheLowerDepthOfTheObservationBefore) {
  // The record with "x" depths is dropped; a blank first upper depth becomes 0.00 and the blank
  // upper of "c" takes 4.50 from the row before; "6" and "7" stay unformatted, and a blank lower
  // depth is kept.
  WriteData("Ztmp50.tmp", Obs("", "1.20", "a") + Obs("x", "x", "none") + Obs("1.20", "4.50", "b") +
                              Obs("", "6", "c") + Obs("7", "", "d"));
  Open(50);
  const std::vector<std::vector<std::string>> rows = {
      {"0.00", "1.20", "a"}, {"1.20", "4.50", "b"}, {"4.50", "6", "c"}, {"7", "", "d"}};
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(Cell(static_cast<int>(r), c), rows[r][c]) << r;
  EXPECT_EQ(Cell(4, 0), "");
  // With four rows loaded the current row is 5, one past the first empty row, just as an empty
  // page opens on row 1.
  EXPECT_EQ(page->CurrentRow(), 5);
}

TEST_F(ObsNotesPageTest, ARemarkWithoutANumericUpperDepthIsNotLoaded) {
  // Unlike observations, a remark whose upper depth is blank is skipped, so "u" becomes row 0.
  WriteData("Ztmp530.tmp", Remark("t", "", "1.00", "a") + Remark("u", "2.00", "3.00", "b"));
  Open(530);
  EXPECT_EQ(Cell(0, 0), "2.00");
  EXPECT_EQ(Cell(0, 2), "b");
  EXPECT_EQ(Cell(0, 3), "u");
  EXPECT_EQ(Cell(1, 0), "");
}

// Whole lines, however long: no break inserted at a buffer's end.
TEST_F(ObsNotesPageTest, ALongNoteRoundTripsUnchanged) {
  // The note is repeated until it reaches 3000 bytes and always ends on a whole piece, so any
  // break inserted at a buffer's end would show in the comparison.
  std::string note;
  while (note.size() < 3000) note += "泥岩ab\\n";
  for (int code : {50, 530}) {
    const std::string name = "Ztmp" + std::to_string(code) + ".tmp";
    const std::string bytes = code == 50 ? Obs("0.00", "1.00", note) : Remark("", "0.00", "1.00", note);
    WriteData(name, bytes);
    Open(code);
    EXPECT_EQ(Cell(0, 2), note);
    Ok();
    EXPECT_EQ(ReadData(name), bytes) << code;
  }
}

TEST_F(ObsNotesPageTest, ANoteIsEditedInItsFieldOnly) {
  WriteData("Ztmp530.tmp", Remark("t", "1.00", "2.00", "a"));
  Open(530);
  // A double click on the note column (2) is refused with 134 and opens no in-place editor.
  ui::DblClickItem(1087, 0, 2);
  ASSERT_EQ(MessageIds(), std::vector<int>{134});
  EXPECT_EQ(fe.Messages()[0].text, "エディットボックス内で編集してください\nリスト表内では編集できません.");
  EXPECT_FALSE(page->IsEditing());
  // The depths and the title are edited in place; Enter passes the note by.
  ui::DblClickItem(1087, 0, 1);
  ASSERT_TRUE(page->IsEditing());
  ui::PressKey(ui::VK_RETURN);
  // Enter moves from the lower depth past the note; CurrentColumn counts from 1, so 4 is the
  // title, grid column 3, which the Tab below confirms.
  EXPECT_EQ(page->CurrentColumn(), 4);
  ui::TypeText(1200, "新");
  ui::PressKey(ui::VK_TAB);
  EXPECT_EQ(Cell(0, 3), "新");
  EXPECT_EQ(MessageIds(), std::vector<int>{134});
}

TEST_F(ObsNotesPageTest, AddNeedsNumericDepths) {
  struct Case {
    const char* upper;
    const char* lower;
    const char* note;
    std::vector<int> messages;
  } cases[] = {
      {"", "", "", {903}},
      {"", "1", "a", {903}},
      {"1", "", "a", {903}},
      {"1", "x", "a", {903}},
      {"3000.5", "3001", "a", {4012}},
      {"1", "2", "", {}},
  };
  // A blank or non-numeric depth gives 903 and 3000.5 gives 4012, while an empty note is accepted;
  // only an accepted row fills row 0 with "1.00".
  for (const auto& c : cases) {
    fe.Reset();
    OpenForAdding(50);
    Add(c.upper, c.lower, c.note);
    EXPECT_EQ(MessageIds(), c.messages) << c.upper << "/" << c.lower;
    EXPECT_EQ(Cell(0, 0), c.messages.empty() ? "1.00" : "") << c.upper << "/" << c.lower;
  }
  // A duplicate upper depth, and the 301st row.
  fe.Reset();
  std::string full;
  // 300 rows with upper depths 0.00 to 299.00 fill every row of the grid.
  for (int i = 0; i < 300; ++i) full += Obs(std::to_string(i) + ".00", std::to_string(i + 1) + ".00", "n");
  WriteData("Ztmp50.tmp", full);
  Open(50);
  ui::FocusControl(1087);
  ui::PressKey(ui::VK_DOWN);
  Add("5", "6", "dup");
  // "5" matches the stored 5.00, so the row is refused with 902.
  EXPECT_EQ(MessageIds(), std::vector<int>{902});
  // The row refused is still typed: the click asks (132), No lets it go.
  fe.QueueAnswer(ui::IDNO);
  // Clicking a row while the refused row is still typed asks with 132, and No answers it; after
  // 1025 the same depths are refused again, this time with 908.
  ui::ClickItem(1087, 0, 0);
  ui::ClickControl(1025);
  Add("5", "6", "dup");
  EXPECT_EQ(MessageIds(), (std::vector<int>{902, 132, 908}));
  EXPECT_EQ(fe.Messages()[2].text, "同じ 深度データがあります.\n修正なら上書きしてください.");
}

TEST_F(ObsNotesPageTest, TheFullWidthCheckListsAtMostThreeRows) {
  OpenForAdding(50);
  ui::ClickControl(kCheck);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, -1);
  EXPECT_EQ(fe.Messages()[0].text, "　全角英数字 無し　");

  fe.Reset();
  Add("1", "2", "Ａ層");
  Add("2", "3", "abc");
  // Twenty-one full-width digits take 42 bytes, and the listing cuts them to 40 bytes, the first
  // twenty characters.
  Add("3", "4", "１２３４５６７８９０１２３４５６７８９０１");  // 42 bytes: cut at 40
  Add("4", "5", "Ｂ");
  Add("5", "6", "Ｃ");
  ui::ClickControl(kCheck);
  ASSERT_EQ(fe.Messages().size(), 1u);
  // The "abc" row has no full-width text; only the first three rows that do are listed and "Ｃ" is
  // left out behind "    - -"; the upper depth is shown formatted, the lower as typed.
  EXPECT_EQ(fe.Messages()[0].text,
            "　全角英数字があります\r\n"
            "( 1.00m-2m ) Ａ層  \r\n"
            "( 3.00m-4m ) １２３４５６７８９０１２３４５６７８９０  \r\n"
            "( 4.00m-5m ) Ｂ  \r\n"
            "    - -\r\n");
}

TEST_F(ObsNotesPageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  OpenForAdding(50);
  Add("1", "2", "a");
  // A folder at the work file's path makes the write fail, so OK reports 4005 and the page stays
  // open.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp50.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
}
