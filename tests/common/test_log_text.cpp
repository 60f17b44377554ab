// A log read whole: line ends of every kind, encodings told from the bytes,
// and paths that are no file refused before they are opened.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/log_text.h"
#include "platform/fs.h"
#include "tests/common/encoded_twins.h"
#include "tests/common/test_folder.h"

using namespace borlex;

TEST(SplitLogLines, EveryLineEndEndsALine) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V lines;
  } cases[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\r\nb", {"a", "", "b"}},
      // A CR LF written once more through a text-mode write, every line so:
      // one line end.
      {"a\r\r\nb\r\r\n", {"a", "b"}},
      {"a\r\r\n\r\r\nb", {"a", "", "b"}},
      // Anywhere else a bare CR ends its line and the CR LF after it the
      // empty line that follows.
      {"a\r\r\r\nb", {"a", "", "", "b"}},
      {"t1\r\r\nt3\r\nt4\r\n", {"t1", "", "t3", "t4"}},
      {"t1\r\nt2\r\r\nt4\nt5\rt6", {"t1", "t2", "", "t4", "t5", "t6"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\r", {""}},
      {"\r\r", {"", ""}},
      {"\r\n", {""}},
      {"", {}},
      {"x", {"x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLogLines(c.text), c.lines) << c.text;
}

class ReadLogTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = TestScratchFolder("log_text");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  std::string Win(const std::string& name) { return plat::fs::ToWindowsPath((folder / name).string()); }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::filesystem::path folder;
};

TEST_F(ReadLogTextTest, TheEncodingIsToldFromTheBytes) {
  // "$$_JPAWLG5", a layer "1.20,砂礫" in CP932 bytes.
  const std::string sjis = "$$_JPAWLG5\r\n$$A\r\n1.20,\x8D\xBB\x9A\xA3\r\n";
  const std::string utf8 = IconvBytes(sjis, "CP932", "UTF-8");
  ASSERT_NE(utf8, sjis);
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"Shift_JIS", sjis},
      {"UTF-8", utf8},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + utf8},
      {"UTF-16", IconvBytes(sjis, "CP932", "UTF-16")},
  };
  for (const Case& c : cases) {
    Write("log.jdw", c.bytes);
    LogText text;
    std::string refusal;
    ASSERT_EQ(ReadLogText(Win("log.jdw"), text, refusal), LogOpen::Read) << c.what;
    EXPECT_EQ(text.lines, (std::vector<std::string>{"$$_JPAWLG5", "$$A", "1.20,\x8D\xBB\x9A\xA3"})) << c.what;
  }
}

TEST_F(ReadLogTextTest, APathThatIsNoFileIsRefusedWithItsReason) {
  std::filesystem::create_directories(folder / "dir.zqw");
  ASSERT_EQ(::mkfifo((folder / "pipe.zqw").c_str(), 0600), 0);
  struct Case {
    std::string path;
    LogOpen result;
    std::string what;
  } cases[] = {
      {Win("dir.zqw"), LogOpen::Refused, "フォルダ"},
      {Win("pipe.zqw"), LogOpen::Refused, "名前付きパイプ"},
      {"Z:\\dev\\null", LogOpen::Refused, "デバイス"},
      {Win("missing.zqw"), LogOpen::Missing, ""},
  };
  for (const Case& c : cases) {
    LogText text;
    std::string refusal;
    EXPECT_EQ(ReadLogText(c.path, text, refusal), c.result) << c.path;
    EXPECT_EQ(refusal, c.what.empty() ? "" : c.path + "\nは" + c.what + "です. 通常のファイルではないため開きません.");
    EXPECT_TRUE(text.lines.empty());
  }
}

// Half a double-byte character (a lead byte that makes no character with the
// byte after it) never takes a single-byte mark with it: the note's end mark
// "@", a letter stay themselves, the half character is left out and named, as
// a byte that makes no character always is; a whole character (a full-width
// blank is 0x81 0x40) is kept.
TEST_F(ReadLogTextTest, HalfACharacterNeverTakesTheMarkAfterIt) {
  const struct {
    std::string line, read;
    bool named;
  } cases[] = {
      {"\x88@", "@", true},                 // 0x8840 is no character of the code page
      {"\x82@,x", "@,x", true},
      {"\x88" "A,b", "A,b", true},
      {"a\x88,b", "a,b", true},             // no trail byte after it
      {"\x81@", "\x81@", false},              // a full-width blank
      {"\x88\x9F@", "\x88\x9F@", false},      // a character, then the mark
  };
  for (const auto& c : cases) {
    Write("log.jdw", "$$_JPAWLG5\r\n" + c.line + "\r\n");
    LogText text;
    std::string refusal;
    ASSERT_EQ(ReadLogText(Win("log.jdw"), text, refusal), LogOpen::Read);
    ASSERT_EQ(text.lines.size(), 2u);
    EXPECT_EQ(text.lines[1], c.read) << c.line;
    EXPECT_EQ(!text.note.empty(), c.named) << c.line;
  }
}
