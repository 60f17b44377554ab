/*
 * Tests the free-information page, which reads the text between the フリー情報 tags of its work file
 * Ztmp540.tmp into one multi-line field and writes it back on OK. The pure functions
 * ReadFreeInfoText and ComposeFreeInfoFile are checked first on literal files. The dialog is then
 * opened through the fixture, driven by simulated typing and clicks, and its file bytes and
 * messages are compared. The fe fixture records each message and hands out queued answers, so a
 * test that expects a question queues the answer before the click.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "borlex/pages/free_info_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
constexpr int kText = 1011;
constexpr int kCheck = 1038;
// Index into TheOptions().ints; the Enter-key test stores 0, 1 and 2 here and expects the same
// behaviour each time.
constexpr int kEnterKeyMode = 1;  // option line
}  // namespace

class FreeInfoPageTest : public BorlexTest {
 protected:
  // fe is cleared after the folders and options are set up, so tests that expect no messages count
  // only what the page itself raised.
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  // Each call replaces the previous page; 540 is the page's code, which names its work file
  // Ztmp540.tmp and shows in field 1076.
  void Open() {
    page = std::make_unique<CFreeInfoPageDlg>(540);
    page->Create();
  }
  std::string Text() { return page->GetDlgItemText(kText); }
  std::unique_ptr<CFreeInfoPageDlg> page;
};

// The lines between the tags, empty ones too, joined by CR LF: the text the
// page wrote comes back as it was typed.
TEST_F(FreeInfoPageTest, ReadingTakesTheLinesUpToTheEndTag) {
  struct Case {
    const char* name;
    std::string file;
    std::string text;
  } cases[] = {
      {"own lines", "<フリー情報>\r\n一行目\r\nb,c,\r\n</フリー情報>\r\n", "一行目\r\nb,c,"},
      {"one line", "<フリー情報>abc</フリー情報>\r\n", "abc"},
      {"start line rest", "<フリー情報>abc\r\ndef</フリー情報>", "abc\r\ndef"},
      {"empty lines kept", "<フリー情報>\r\na\r\n\r\n\r\nb\r\n\r\n</フリー情報>\r\n", "a\r\n\r\n\r\nb\r\n"},
      {"LF and CR line ends", "<フリー情報>\na\rb\n</フリー情報>", "a\r\nb"},
      {"lines before the start tag", "x\r\n<他>y</他>\r\n<フリー情報>\r\na\r\n</フリー情報>", "a"},
      {"nothing after the end tag", "<フリー情報>\r\na</フリー情報>\r\nb\r\n", "a"},
      {"escaped text", "<フリー情報>\r\nx&amp;y &lt;/z&gt; \\n\r\n</フリー情報>\r\n", "x&y </z> \\n"},
      {"empty element", "<フリー情報/>\r\n<フリー情報>a</フリー情報>\r\n", ""},
      {"empty element with a blank", "<フリー情報 />\r\n", ""},
      {"empty", "<フリー情報></フリー情報>\r\n", ""},
      {"empty over two lines", "<フリー情報>\r\n</フリー情報>\r\n", ""},
      {"no start tag", "a\r\nb\r\n", ""},
      {"no file content", "", ""},
      {"no end tag", "<フリー情報>\r\na", "a"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadFreeInfoText(c.file), c.text) << c.name;
}

TEST_F(FreeInfoPageTest, ComposingWritesEachLineOfTheTextAndReadingGivesItBack) {
  struct Case {
    std::string text;
    std::string file;
  } cases[] = {
      {"", "<フリー情報>\r\n</フリー情報>\r\n"},
      {"a", "<フリー情報>\r\na\r\n</フリー情報>\r\n"},
      {"a\r\n\r\nc", "<フリー情報>\r\na\r\n\r\nc\r\n</フリー情報>\r\n"},
      {"a\r\n", "<フリー情報>\r\na\r\n\r\n</フリー情報>\r\n"},
      {"\r\n", "<フリー情報>\r\n\r\n\r\n</フリー情報>\r\n"},
      {"  字下げ\r\nC:\\new & <b>", "<フリー情報>\r\n  字下げ\r\nC:\\new &amp; &lt;b&gt;\r\n</フリー情報>\r\n"},
  };
  // Each case goes both ways: for "a\r\n" the compose step writes an extra empty line before the
  // end tag, and reading that line back gives the trailing CR LF.
  for (const auto& c : cases) {
    EXPECT_EQ(ComposeFreeInfoFile(c.text), c.file) << c.text;
    EXPECT_EQ(ReadFreeInfoText(c.file), c.text) << c.text;
  }
}

TEST_F(FreeInfoPageTest, AtMost988LinesAfterTheStartTagAreRead) {
  std::string file = "<フリー情報>\r\n", lines;
  for (int i = 1; i <= 1000; ++i) {
    file += std::to_string(i) + "\r\n";
    if (i <= 988) lines += (i > 1 ? "\r\n" : "") + std::to_string(i);
  }
  file += "</フリー情報>\r\n";
  EXPECT_EQ(ReadFreeInfoText(file), lines);
  // The rest of the start-tag line is one line more.
  EXPECT_EQ(ReadFreeInfoText("<フリー情報>" + file.substr(file.find('\n') + 1)), lines + "\r\n989");
}

// Two Enter presses leave an empty middle line; & and < > are escaped in the file and shown
// unescaped, and a second OK without an edit writes the same bytes.
TEST_F(FreeInfoPageTest, OkWritesTheTextBetweenTheTagsAndAReloadShowsTheSameLines) {
  Open();
  EXPECT_EQ(Text(), "");
  EXPECT_EQ(page->GetDlgItemText(1076), "540");
  ui::TypeText(kText, "第一段落");
  ui::PressKey(ui::VK_RETURN);
  ui::PressKey(ui::VK_RETURN);
  ui::TypeChars("A&B <c>");
  EXPECT_EQ(Text(), "第一段落\r\n\r\nA&B <c>");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDOK);
  const std::string file = "<フリー情報>\r\n第一段落\r\n\r\nA&amp;B &lt;c&gt;\r\n</フリー情報>\r\n";
  EXPECT_EQ(ReadData("Ztmp540.tmp"), file);

  Open();
  EXPECT_EQ(Text(), "第一段落\r\n\r\nA&B <c>");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp540.tmp"), file);
  Open();
  EXPECT_EQ(Text(), "第一段落\r\n\r\nA&B <c>");
  EXPECT_TRUE(fe.Messages().empty());
}

// A log's item lines as the import writes them (fields quoted by the one
// rule where they hold a comma or a quote): the page shows each line as it
// stands, and OK writes the same bytes back, so the values still read whole.
TEST_F(FreeInfoPageTest, ImportedItemLinesWithQuotedFieldsAreKeptByteForByte) {
  const std::string file =
      "<フリー情報>\r\n1,\"湧水,多い\",\"色\"\"赤\"\"\",\"$$A 印\",a$$b,\r\n2,&lt;x&gt; &amp; y,,,,\r\n</フリー情報>\r\n";
  WriteData("Ztmp540.tmp", file);
  Open();
  // Quotes, doubled quotes and $$ stay as they are; only the XML escapes of the second line are
  // decoded for display.
  EXPECT_EQ(Text(), "1,\"湧水,多い\",\"色\"\"赤\"\"\",\"$$A 印\",a$$b,\r\n2,<x> & y,,,,");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp540.tmp"), file);
}

// Whole lines, however long: no break inserted at a buffer's end.
TEST_F(FreeInfoPageTest, ALongLineRoundTripsUnchanged) {
  std::string line;
  while (line.size() < 3000) line += "花崗岩,";
  const std::string file = "<フリー情報>\r\n" + line + "\r\n\r\n</フリー情報>\r\n";
  WriteData("Ztmp540.tmp", file);
  Open();
  EXPECT_EQ(Text(), line + "\r\n");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp540.tmp"), file);
}

TEST_F(FreeInfoPageTest, EnterInTheTextIsANewLineInEveryEnterKeyMode) {
  for (int mode : {0, 1, 2}) {
    TheOptions().ints[kEnterKeyMode] = mode;
    Open();
    ui::TypeText(kText, "a");
    ui::PressKey(ui::VK_RETURN);
    EXPECT_FALSE(page->IsEnded()) << mode;
    EXPECT_EQ(Text(), "a\r\n") << mode;
    EXPECT_EQ(page->GetFocusId(), kText) << mode;
  }
}

TEST_F(FreeInfoPageTest, CancelAsksOnlyAfterTheTextChanged) {
  // Unedited, cancel ends at once with no message; after typing, question 130 is asked, No keeps
  // the page open, Yes ends it and the file is left untouched.
  WriteData("Ztmp540.tmp", "<フリー情報>\r\na\r\n</フリー情報>\r\n");
  Open();
  EXPECT_FALSE(page->IsChanged());
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());

  Open();
  ui::TypeText(kText, "b");
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_FALSE(page->IsEnded());
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 130);
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDCANCEL);
  EXPECT_EQ(ReadData("Ztmp540.tmp"), "<フリー情報>\r\na\r\n</フリー情報>\r\n");
}

TEST_F(FreeInfoPageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  Open();
  ui::TypeText(kText, "a");
  // A folder at the work file's path makes the write fail: message 4005 is shown, the page stays
  // open and the typed text is kept.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp540.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page->IsEnded());
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4005);
  EXPECT_EQ(Text(), "a");
}

TEST_F(FreeInfoPageTest, TheFullWidthCheckShowsTheTextFromItsFirstFullWidthLetterOrDigit) {
  struct Case {
    std::string text;
    std::string message;
  } cases[] = {
      {"abc\r\n漢字", " 全角英数字 無し　"},
      {"", " 全角英数字 無し　"},
      {"ＡＢ\r\ncd", " 全角英数字が含まれています.\r\nＡＢ, cd\r\n"},
      // 62 bytes from the first full-width digit: cut at 60 on a whole character.
      {"１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１", " 全角英数字が含まれています.\r\n"
                                                                       "１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０\r\n"},
      {"x１２３４５６７８９０１２３４５６７８９０１２３４５６７８９０１",
       " 全角英数字が含まれています.\r\n…１２３４５６７８９０１２３４５６７８９０１２３４５６７８９\r\n"},
  };
  // The message lists the text from the first full-width letter or digit, with line breaks shown
  // as ", ", cut to 60 bytes on a whole character. In the last case, … (2 bytes) plus 29 digits
  // (58 bytes) make those 60.
  for (const auto& c : cases) {
    fe.Reset();
    Open();
    ui::TypeText(kText, c.text);
    ui::ClickControl(kCheck);
    ASSERT_EQ(fe.Messages().size(), 1u);
    EXPECT_EQ(fe.Messages()[0].text, c.message) << c.text;
    EXPECT_EQ(Text(), c.text);
  }
}
