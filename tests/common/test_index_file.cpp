/*
 * Tests WriteIndexFile and ReadIndexFile against real files. Each test points the drive C mapping,
 * the BORLEX_DRIVE_C variable, at its own new scratch folder, so "C:\\..." paths land there, and
 * restores the variable afterwards. The tests check the exact bytes written, how the first line is
 * cut back on reading, and that missing files, absent folders and arbitrary bytes are handled
 * quietly.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "common/index_file.h"
#include "platform/fs.h"

namespace {

using namespace borlex;
namespace sfs = std::filesystem;

// Drive C in a fresh scratch folder for each test.
class IndexFileTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("BORLEX_TEST_TMP");
    // An unset or empty BORLEX_TEST_TMP falls back to /tmp, and the base folder may already exist
    // from earlier runs.
    const sfs::path base = sfs::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") / "borlex_core";
    sfs::create_directories(base);
    std::string pattern = (base / "index-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern then holds the new unique folder's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
    // The old value is kept so TearDown can restore it rather than leave this test's folder mapped
    // as drive C.
    if (const char* old = std::getenv("BORLEX_DRIVE_C")) oldDriveC_ = old, hadDriveC_ = true;
    setenv("BORLEX_DRIVE_C", scratch_.c_str(), 1);
  }
  void TearDown() override {
    if (hadDriveC_)
      setenv("BORLEX_DRIVE_C", oldDriveC_.c_str(), 1);
    else
      unsetenv("BORLEX_DRIVE_C");
    // The error_code form keeps a failed removal from throwing during teardown.
    std::error_code ec;
    sfs::remove_all(scratch_, ec);
  }
  static std::string Bytes(const std::string& winPath) {
    std::string bytes;
    // A failed read is reported, but the test goes on and compares against an empty string.
    EXPECT_TRUE(plat::fs::ReadWholeFile(winPath, bytes)) << winPath;
    return bytes;
  }

  std::string scratch_;
  std::string oldDriveC_;
  bool hadDriveC_ = false;
};

TEST_F(IndexFileTest, WrittenByteForByteAndReadBack) {
  const struct {
    std::string folder, name, bytes;
  } cases[] = {
      {"C:\\work", "BED0001.XML", "C:\\work\r\nBED0001.XML\r\n"},
      {"C:\\表\\能力", "", "C:\\表\\能力\r\n\r\n"},  // 0x5C trail bytes kept as they are
      {"", "x.XML", "\r\nx.XML\r\n"},
  };
  // One path is reused across cases, so each write must fully replace the previous, longer
  // content.
  const std::string path = "C:\\FileBed.ndx";
  for (const auto& c : cases) {
    WriteIndexFile(path, c.folder, c.name);
    EXPECT_EQ(Bytes(path), c.bytes);  // an earlier, longer file is truncated
    EXPECT_EQ(ReadIndexFile(path), c.folder);
  }
}

// Example: 507 y's plus the two bytes of 表 fill the 509 bytes read, and there is no line end among
// them. The last character, 表 whole, is removed, leaving 507 y's, and the z never arrives.
TEST_F(IndexFileTest, ReadTakesTheFirstLineLessItsLastCharacter) {
  const struct {
    std::string bytes, expected;
  } cases[] = {
      {"C:\\work\r\nBED0001.XML\r\n", "C:\\work"},
      {"\r\nBED0001.XML\r\n", ""},
      {"C:\\work\n", "C:\\work"},
      {"C:\\work", "C:\\wor"},    // no line end: a real character goes
      {"C:\\表", "C:\\"},         // ... the whole of a double-byte one
      {"\r", ""},
      {"", ""},
      // A line over 509 bytes: the first 509 arrive, and the lead byte of 表
      // cut off at their end is dropped, not a y.
      {std::string(508, 'y') + "表\r\n", std::string(508, 'y')},
      {std::string(507, 'y') + "表z\r\n", std::string(507, 'y')},
      {std::string("\0\xff\x81\r\n", 5), std::string("\0\xff\x81", 3)},
  };
  const std::string path = "C:\\FileBtk.ndx";
  for (const auto& c : cases) {
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, c.bytes));
    EXPECT_EQ(ReadIndexFile(path), c.expected) << testing::PrintToString(c.bytes);
  }
}

TEST_F(IndexFileTest, MissingOrUncreatableFilesAreSilent) {
  // Reading a file that does not exist, or one on drive Q:, yields an empty folder.
  EXPECT_EQ(ReadIndexFile("C:\\FileMst.ndx"), "");
  EXPECT_EQ(ReadIndexFile("Q:\\FileMst.ndx"), "");
  // Writing into an absent folder creates neither the folder nor the file.
  WriteIndexFile("C:\\NoFolder\\FileMst.ndx", "C:\\work", "a.XML");
  EXPECT_FALSE(plat::fs::Exists("C:\\NoFolder\\FileMst.ndx"));
  // Nothing is checked afterward: the write only has to return.
  WriteIndexFile("Q:\\FileMst.ndx", "C:\\work", "a.XML");
}

TEST_F(IndexFileTest, AnyBytesAreSurvived) {
  // The fixed seed makes the 300 random files the same on every run.
  std::mt19937 rng(1107);
  const std::string path = "C:\\FileTs.ndx";
  for (int i = 0; i < 300; ++i) {
    std::string bytes(rng() % 1200, '\0');
    // About one byte in four is one of four special bytes, among them CR and LF, so line ends and
    // cut characters are frequent.
    for (char& b : bytes) b = static_cast<char>(rng() % 4 == 0 ? "\r\n\x81\x5C"[rng() % 4] : rng());
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, bytes));
    // The bound is the 509 bytes read less at least the one last character that is always dropped.
    EXPECT_LE(ReadIndexFile(path).size(), 508u);
  }
}

}  // namespace
