#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <memory>

#include "tests/platform/scratch.h"
#include "platform/fs.h"

namespace {

namespace fs = plat::fs;
namespace sfs = std::filesystem;

std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

// An absolute ASCII host path as drive Z reads it.
std::string OnDriveZ(std::string host) {
  for (char& ch : host)
    if (ch == '/') ch = '\\';
  return "Z:" + host;
}

// A fresh scratch folder for one test, with drive C inside it. The process's
// folder starts in drive C's "work" folder and is put back afterwards.
class FsTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<Scratch>("fs");
    scratch_ = dir_->Path();
    driveC_ = scratch_ + "/drive_c";
    sfs::create_directories(driveC_ + "/work");
    oldCwd_ = sfs::current_path().string();
    ASSERT_EQ(chdir((driveC_ + "/work").c_str()), 0);
  }

  void TearDown() override {
    EXPECT_EQ(chdir(oldCwd_.c_str()), 0);
    dir_.reset();
  }

  // Writes a file through the host, creating its folders.
  static void Put(const std::string& host, const std::string& bytes) {
    sfs::create_directories(sfs::path(host).parent_path());
    std::ofstream(host, std::ios::binary) << bytes;
  }

  static std::string Get(const std::string& host) {
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::unique_ptr<Scratch> dir_;
  std::string scratch_, driveC_, oldCwd_;
};

TEST_F(FsTest, WindowsPathsMapToHostPaths) {
  const std::string c = driveC_;
  struct Case {
    std::string win;
    std::string host;
  } cases[] = {
      {"C:\\a\\b.txt", c + "/a/b.txt"},
      {"c:\\a\\b.txt", c + "/a/b.txt"},
      {"C:/a/b.txt", c + "/a/b.txt"},
      {"C:\\", c},
      {"C:\\..\\..\\x", c + "/x"},  // never above the root
      {"C:\\a\\.\\b\\..\\c", c + "/a/c"},
      {"C:\\表\\ソ.txt", c + "/" + U8(u8"表/ソ.txt")},  // 0x5C trail bytes are no separators
      {"Z:\\", "/"},
      {"z:\\no_such_top_folder\\f", "/no_such_top_folder/f"},
      {"D:\\a", ""},
      {"", ""},
      {"\\\\server\\share\\x", ""},
      {"rel\\x.txt", c + "/work/rel/x.txt"},
      {".\\a\\..\\b", c + "/work/b"},
      {"..\\up", c + "/up"},
      {"\\top.txt", c + "/top.txt"},  // the current drive's root
      {"C:rel", c + "/work/rel"},     // drive C's current folder
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.win);
    EXPECT_EQ(fs::ToHostPath(k.win), k.host);
  }
}

TEST_F(FsTest, CurrentFolderOnEitherDrive) {
  EXPECT_EQ(fs::CurrentFolder(), "C:\\work");
  EXPECT_EQ(fs::WindowsFolder(), "C:\\WINDOWS");

  ASSERT_EQ(chdir(scratch_.c_str()), 0);
  EXPECT_EQ(fs::CurrentFolder(), OnDriveZ(scratch_));
  EXPECT_EQ(fs::ToHostPath("\\etc"), "/etc");
  EXPECT_EQ(fs::ToHostPath("x.txt"), scratch_ + "/x.txt");

  EXPECT_TRUE(fs::SetCurrentFolder("c:\\WORK"));
  EXPECT_EQ(fs::CurrentFolder(), "C:\\work");
  EXPECT_FALSE(fs::SetCurrentFolder("C:\\missing"));
  EXPECT_FALSE(fs::SetCurrentFolder("D:\\"));
}

TEST_F(FsTest, HostPathsMapToWindowsPaths) {
  struct Case {
    std::string host;
    std::string win;
  } cases[] = {
      {driveC_, "C:\\"},
      {driveC_ + "/", "C:\\"},
      {driveC_ + "/work/" + U8(u8"表.txt"), "C:\\work\\表.txt"},
      {driveC_ + "/work/../x", "C:\\x"},
      {"x", "C:\\work\\x"},
      {"/", "Z:\\"},
      {"/usr/bin", "Z:\\usr\\bin"},
      {driveC_ + "_other/a", OnDriveZ(driveC_ + "_other/a")},
      {"/a/" + U8(u8"😀"), "Z:\\a\\?"},  // a name CP932 cannot hold
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.host);
    EXPECT_EQ(fs::ToWindowsPath(k.host), k.win);
  }
}

// Drive C reached through a link still reads as drive C from the real folders.
TEST_F(FsTest, DriveCThroughALink) {
  sfs::create_symlink(driveC_, scratch_ + "/link");
  setenv("BORLEX_DRIVE_C", (scratch_ + "/link").c_str(), 1);
  EXPECT_EQ(fs::CurrentFolder(), "C:\\work");
  EXPECT_EQ(fs::ToHostPath("C:\\work\\a"), scratch_ + "/link/work/a");
}

TEST_F(FsTest, DefaultDriveCUnderHome) {
  const std::string oldHome = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  unsetenv("BORLEX_DRIVE_C");
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(fs::DriveCRoot(), "/home/someone/.local/share/borlex/drive_c");
  setenv("HOME", oldHome.c_str(), 1);
}

TEST_F(FsTest, NamesMatchWithoutRegardToCase) {
  Put(driveC_ + "/mst/O1.cde", "x");
  struct Case {
    std::string win;
    std::string host;
  } cases[] = {
      {"\\Mst\\o1.CDE", driveC_ + "/mst/O1.cde"},
      {"C:\\MST\\New.txt", driveC_ + "/mst/New.txt"},   // missing: kept as written
      {"C:\\Nope\\O1.CDE", driveC_ + "/Nope/O1.CDE"},
      {"C:\\mst\\O1.cde", driveC_ + "/mst/O1.cde"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.win);
    EXPECT_EQ(fs::ToHostPath(k.win), k.host);
  }
  EXPECT_TRUE(fs::Exists("c:\\MST\\o1.cde"));
  EXPECT_TRUE(fs::IsFolder("C:\\mSt"));
  EXPECT_FALSE(fs::IsFolder("C:\\mst\\o1.cde"));
  std::string bytes;
  EXPECT_TRUE(fs::ReadWholeFile("C:\\MST\\O1.CDE", bytes));
  EXPECT_EQ(bytes, "x");
}

TEST_F(FsTest, ListFolderWithPatterns) {
  for (const char* name : {"a.xml", "B.XML", "c.zqw", "d.txt", "noext", "_u.xml"})
    Put(driveC_ + "/list/" + name, "");
  Put(driveC_ + "/list/" + U8(u8"表.xml"), "");
  sfs::create_directories(driveC_ + "/list/sub.xml");
  using Names = std::vector<std::string>;
  struct Case {
    std::string pattern;
    bool withFolders;
    Names names;
  } cases[] = {
      {"*.xml;*.zqw;", false, {"a.xml", "B.XML", "c.zqw", "_u.xml", "表.xml"}},
      {"*.XML", true, {"a.xml", "B.XML", "sub.xml", "_u.xml", "表.xml"}},
      {"?.xml", false, {"a.xml", "B.XML", "表.xml"}},  // "?" is one character, 表 too
      {"*.*", false, {"a.xml", "B.XML", "c.zqw", "d.txt", "noext", "_u.xml", "表.xml"}},
      {"noext; *.txt", false, {"d.txt", "noext"}},
      {"", false, {}},
      {";", false, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.pattern);
    EXPECT_EQ(fs::ListFolder("C:\\LIST", k.pattern, k.withFolders), k.names);
  }
  EXPECT_EQ(fs::ListFolder("C:\\missing", "*"), Names{});
  EXPECT_EQ(fs::ListFolder("C:\\list\\a.xml", "*"), Names{});
}

// Paths and patterns of any bytes are taken apart without harm.
TEST_F(FsTest, AnyBytesInPathsAndPatterns) {
  const char pieces[] = {'\\', '/', ':', '.', '*', '?', ';', 'C', 'z', '@', '\x95', '\x81', '\xFF', '\0'};
  std::mt19937 rng(11);
  for (int i = 0; i < 3000; ++i) {
    std::string path, pattern;
    for (unsigned n = rng() % 12; n > 0; --n) path += pieces[rng() % sizeof pieces];
    for (unsigned n = rng() % 8; n > 0; --n) pattern += pieces[rng() % sizeof pieces];
    const std::string host = fs::ToHostPath(path);
    if (!host.empty()) {
      EXPECT_EQ(host[0], '/');
    }
    fs::MatchPattern(path, pattern);
    fs::ToWindowsPath(host);
  }
}

TEST(FsPattern, DoubleByteCharactersCompareExactly) {
  // ア is 0x83 0x41 and ヂ 0x83 0x61: their trail bytes look like 'A' and 'a'.
  EXPECT_TRUE(fs::MatchPattern("ア.txt", "ア*"));
  EXPECT_FALSE(fs::MatchPattern("ヂ.txt", "ア*"));
  EXPECT_FALSE(fs::MatchPattern("表.txt", "??.txt"));
  EXPECT_TRUE(fs::MatchPattern("ABC.Txt", "a*c.t?T"));
  EXPECT_TRUE(fs::MatchPattern("abcabd", "*abd"));
  EXPECT_FALSE(fs::MatchPattern("abc", "abc?"));
}

// Writes bytes into C:\in.txt and reads them back piece by piece.
class LineReaderTest : public FsTest {
 protected:
  std::vector<std::string> Pieces(const std::string& bytes, fs::LineReader::Mode mode, std::size_t n) {
    Put(driveC_ + "/in.txt", bytes);
    fs::LineReader r;
    EXPECT_TRUE(r.Open("C:\\in.txt", mode));
    std::vector<std::string> out;
    std::string piece = "stale";
    while (r.ReadString(piece, n)) out.push_back(piece);
    EXPECT_EQ(piece, "");
    return out;
  }

  std::vector<std::string> Lines(const std::string& bytes, fs::LineReader::Mode mode) {
    Put(driveC_ + "/in.txt", bytes);
    fs::LineReader r;
    EXPECT_TRUE(r.Open("C:\\in.txt", mode));
    std::vector<std::string> out;
    std::string line;
    while (r.ReadLine(line)) out.push_back(line);
    return out;
  }
};

using Strings = std::vector<std::string>;
constexpr auto kText = fs::LineReader::kText;
constexpr auto kBinary = fs::LineReader::kBinary;

TEST_F(LineReaderTest, LongLineArrivesInBufferPieces) {
  const std::string x1999(1999, 'x');
  const std::string bytes = x1999 + "\r\ntail";
  const std::string x799(799, 'x'), x401(401, 'x');
  EXPECT_EQ(Pieces(bytes, kText, 800), (Strings{x799, x799, x401 + "\n", "tail"}));
  EXPECT_EQ(Pieces(bytes, kBinary, 800), (Strings{x799, x799, x401 + "\r\n", "tail"}));
}

TEST_F(LineReaderTest, ReadStringCases) {
  struct Case {
    const char* what;
    std::string bytes;
    fs::LineReader::Mode mode;
    std::size_t n;
    Strings pieces;
  } cases[] = {
      {"CR LF is one character in text mode", "ab\r\ncd", kText, 4, {"ab\n", "cd"}},
      {"and two in binary mode", "ab\r\ncd", kBinary, 4, {"ab\r", "\n", "cd"}},
      {"a full buffer before CR LF", "abc\r\n", kText, 4, {"abc", "\n"}},
      {"a lone CR stays", "a\rb\r", kText, 80, {"a\rb\r"}},
      {"0x1A is no end of file", "a\x1A" "b\nc", kText, 80, {"a\x1A" "b\n", "c"}},
      {"empty lines", "\n\r\n\n", kText, 80, {"\n", "\n", "\n"}},
      {"empty file", "", kText, 80, {}},
      {"buffer of 1: one byte a call", "ab\n", kText, 1, {"a", "b", "\n"}},
      {"buffer of 0: the same", "a\r\n", kText, 0, {"a", "\n"}},
      {"buffer of 2", "ab", kBinary, 2, {"a", "b"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(Pieces(k.bytes, k.mode, k.n), k.pieces);
  }
}

TEST_F(LineReaderTest, ReadLineWholeLines) {
  const std::string x5000(5000, 'x');
  struct Case {
    std::string bytes;
    fs::LineReader::Mode mode;
    Strings lines;
  } cases[] = {
      {x5000 + "\r\nlast", kText, {x5000, "last"}},
      {x5000 + "\r\nlast", kBinary, {x5000, "last"}},
      {"a\n\r\nb\n", kBinary, {"a", "", "b"}},
      {"a\rb\r\r\n", kText, {"a\rb\r"}},
      {"a\rb\r\r\n", kBinary, {"a\rb\r"}},
      {"", kText, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::PrintToString(k.bytes.substr(0, 20)));
    EXPECT_EQ(Lines(k.bytes, k.mode), k.lines);
  }
}

// Random bytes, random buffers: the pieces put together are the file itself
// (binary) or the file with CR LF made LF (text), and no piece is too long.
TEST_F(LineReaderTest, AnyBytesReadBackWhole) {
  std::mt19937 rng(7);
  std::string bytes;
  for (int i = 0; i < 20000; ++i) {
    const unsigned r = rng() % 10;
    bytes += r < 2 ? '\r' : r < 4 ? '\n' : static_cast<char>(rng());
  }
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
  for (std::size_t n : {2u, 3u, 17u, 4096u}) {
    for (auto mode : {kText, kBinary}) {
      std::string joined;
      for (const std::string& p : Pieces(bytes, mode, n)) {
        EXPECT_LE(p.size(), n - 1);
        joined += p;
      }
      EXPECT_EQ(joined, mode == kText ? text : bytes);
    }
  }
}

TEST_F(FsTest, ReaderRefusesWhatIsNoFile) {
  fs::LineReader r;
  std::string s;
  EXPECT_FALSE(r.ReadString(s, 80));
  EXPECT_FALSE(r.ReadLine(s));
  EXPECT_FALSE(r.Open("C:\\work", kText));
  EXPECT_FALSE(r.Open("C:\\missing.txt", kText));
  EXPECT_FALSE(r.IsOpen());
  EXPECT_FALSE(fs::ReadWholeFile("C:\\work", s));
}

TEST_F(FsTest, WriterCreatesWritesAndReports) {
  Put(driveC_ + "/out.bin", "old content that is longer");
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  {
    fs::FileWriter w;
    ASSERT_TRUE(w.Create("C:\\OUT.BIN"));
    EXPECT_TRUE(w.Write("ab\r\n"));
    EXPECT_TRUE(w.Write(all));
    EXPECT_TRUE(w.Close());
    EXPECT_FALSE(w.IsOpen());
  }
  EXPECT_EQ(Get(driveC_ + "/out.bin"), "ab\r\n" + all);
  {
    fs::FileWriter w;  // closed by its destructor
    ASSERT_TRUE(w.Create("C:\\new.bin"));
    w.Write("x");
  }
  EXPECT_EQ(Get(driveC_ + "/new.bin"), "x");
  EXPECT_TRUE(fs::WriteWholeFile("C:\\whole.bin", all));
  std::string back;
  EXPECT_TRUE(fs::ReadWholeFile("c:\\WHOLE.BIN", back));
  EXPECT_EQ(back, all);
}

// A writer in memory keeps every byte, however many, reaches no file and
// forgets them when it is made a file's writer.
TEST_F(FsTest, AWriterInMemoryKeepsItsBytes) {
  std::string big(200 * 1024, 'x');  // past the buffer a file's writer flushes at
  fs::FileWriter w;
  w.CreateInMemory();
  EXPECT_TRUE(w.IsOpen());
  EXPECT_TRUE(w.Write("ab\r\n"));
  EXPECT_TRUE(w.Write(big));
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(w.Bytes(), "ab\r\n" + big);
  EXPECT_TRUE(sfs::is_empty(driveC_ + "/work"));  // the current folder, and nothing beside it
  EXPECT_EQ(std::distance(sfs::directory_iterator(driveC_), sfs::directory_iterator()), 1);
  ASSERT_TRUE(w.Create("C:\\after.bin"));
  EXPECT_EQ(w.Bytes(), "");
  EXPECT_TRUE(w.Write("z"));
  EXPECT_TRUE(w.Close());
  EXPECT_EQ(Get(driveC_ + "/after.bin"), "z");
}

// A whole file replaces the old one under its own name (whatever case the
// path is written in) and leaves nothing else in the folder; a failed
// replacement leaves the old file as it was.
TEST_F(FsTest, WholeFileReplacesTheOldOneAtomically) {
  Put(driveC_ + "/d/Dic.txt", "old\r\n");
  EXPECT_TRUE(fs::WriteWholeFile("C:\\D\\DIC.TXT", "new\r\n"));
  EXPECT_EQ(Get(driveC_ + "/d/Dic.txt"), "new\r\n");
  EXPECT_TRUE(fs::WriteWholeFile("C:\\d\\empty.txt", ""));
  EXPECT_EQ(Get(driveC_ + "/d/empty.txt"), "");
  std::vector<std::string> names;
  for (const auto& e : sfs::directory_iterator(driveC_ + "/d")) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Dic.txt", "empty.txt"}));
  EXPECT_FALSE(fs::WriteWholeFile("C:\\d\\Dic.txt\\x", "y"));
  EXPECT_EQ(Get(driveC_ + "/d/Dic.txt"), "new\r\n");
}

TEST_F(FsTest, WriterFailuresAreReported) {
  Put(driveC_ + "/file.txt", "x");
  for (const char* path : {"D:\\x.txt", "C:\\file.txt\\x.txt", "C:\\work", "C:\\no\\such\\folder\\x.txt"}) {
    SCOPED_TRACE(path);
    fs::FileWriter w;
    EXPECT_FALSE(w.Create(path));
    EXPECT_FALSE(w.Write("x"));
    EXPECT_FALSE(w.Close());
    EXPECT_FALSE(fs::WriteWholeFile(path, "x"));
  }
}

TEST_F(FsTest, RemoveRenameMakeFolders) {
  Put(driveC_ + "/f.txt", "1");
  Put(driveC_ + "/g.txt", "2");
  EXPECT_FALSE(fs::Remove("C:\\work"));  // files only
  EXPECT_TRUE(fs::IsFolder("C:\\work"));
  EXPECT_FALSE(fs::Remove("C:\\missing.txt"));

  EXPECT_FALSE(fs::Rename("C:\\f.txt", "C:\\G.TXT"));  // the target exists
  EXPECT_TRUE(fs::Rename("C:\\F.TXT", "C:\\h.txt"));
  EXPECT_FALSE(fs::Exists("C:\\f.txt"));
  EXPECT_EQ(Get(driveC_ + "/h.txt"), "1");
  EXPECT_FALSE(fs::Rename("C:\\missing.txt", "C:\\x.txt"));

  EXPECT_TRUE(fs::Remove("C:\\H.txt"));
  EXPECT_FALSE(fs::Exists("C:\\h.txt"));

  EXPECT_TRUE(fs::MakeFolders("C:\\Work\\a\\b\\c"));
  EXPECT_TRUE(sfs::is_directory(driveC_ + "/work/a/b/c"));
  EXPECT_TRUE(fs::MakeFolders("C:\\work\\a"));
  EXPECT_FALSE(fs::MakeFolders("C:\\g.txt\\sub"));
}

TEST_F(FsTest, EveryOperationFailsOnAnUnknownDrive) {
  std::string s;
  fs::LineReader r;
  EXPECT_EQ(fs::ToHostPath("Q:\\x"), "");
  EXPECT_FALSE(fs::Exists("Q:\\"));
  EXPECT_FALSE(fs::IsFolder("Q:\\"));
  EXPECT_FALSE(fs::Remove("Q:\\x"));
  EXPECT_FALSE(fs::Rename("Q:\\x", "C:\\y"));
  EXPECT_FALSE(fs::MakeFolders("Q:\\x"));
  EXPECT_FALSE(fs::ReadWholeFile("Q:\\x", s));
  EXPECT_FALSE(r.Open("Q:\\x", kBinary));
  EXPECT_TRUE(fs::ListFolder("Q:\\", "*").empty());
}

}  // namespace

namespace {
// Fails every write to a path holding "fail" part-way, and creates of paths
// holding "nocreate".
bool InjectedFault(const std::string& winPath, fs::WriteStage stage) {
  if (stage == fs::WriteStage::kCreate) return winPath.find("nocreate") != std::string::npos;
  return winPath.find("fail") != std::string::npos;
}

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

TEST_F(FsTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  Put(driveC_ + "/fail.xml", "old bytes\r\n");
  Put(driveC_ + "/nocreate.xml", "kept\r\n");
  fs::SetWriteFault(InjectedFault);
  {
    fs::FileWriter w;
    ASSERT_TRUE(w.Create("C:\\fail.xml"));
    EXPECT_FALSE(w.Write(std::string(4096, 'x')));
    EXPECT_FALSE(w.Write("more"));
    EXPECT_FALSE(w.Close());
  }
  EXPECT_FALSE(fs::WriteWholeFile("C:\\fail.xml", "new"));
  EXPECT_FALSE(fs::WriteWholeFile("C:\\nocreate.xml", "new"));
  EXPECT_FALSE(fs::WriteWholeFile("C:\\work\\fail-new.xml", "new"));
  fs::SetWriteFault(nullptr);
  EXPECT_EQ(Get(driveC_ + "/fail.xml"), "old bytes\r\n");
  EXPECT_EQ(Get(driveC_ + "/nocreate.xml"), "kept\r\n");
  EXPECT_EQ(Entries(driveC_), (std::vector<std::string>{"fail.xml", "nocreate.xml", "work"}));
  EXPECT_TRUE(Entries(driveC_ + "/work").empty());
}

TEST_F(FsTest, TheTargetChangesOnlyWhenTheWriterCloses) {
  Put(driveC_ + "/t.txt", "old");
  chmod((driveC_ + "/t.txt").c_str(), 0640);
  {
    fs::FileWriter w;
    ASSERT_TRUE(w.Create("C:\\T.TXT"));  // the existing entry, in another case
    w.Write("new content");
    EXPECT_EQ(Get(driveC_ + "/t.txt"), "old");
    EXPECT_EQ(Entries(driveC_).size(), 3u);  // the temporary file beside it
    w.Discard();
  }
  EXPECT_EQ(Get(driveC_ + "/t.txt"), "old");
  EXPECT_EQ(Entries(driveC_), (std::vector<std::string>{"t.txt", "work"}));
  EXPECT_TRUE(fs::WriteWholeFile("C:\\t.txt", "new"));
  EXPECT_EQ(Get(driveC_ + "/t.txt"), "new");
  struct stat st;
  ASSERT_EQ(stat((driveC_ + "/t.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replaced file keeps its permissions
  EXPECT_EQ(Entries(driveC_), (std::vector<std::string>{"t.txt", "work"}));
}

// A folder listed to match a name in another case is listed again once it
// changed, by this process or another one.
TEST_F(FsTest, ACaseMatchSeesNamesMadeAfterTheFolderWasListed) {
  Put(driveC_ + "/old/Early.txt", "e");
  // The folder changed long ago: its listing is kept.
  const timespec past[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(utimensat(AT_FDCWD, (driveC_ + "/old").c_str(), past, 0), 0);
  EXPECT_EQ(fs::ToHostPath("C:\\old\\EARLY.TXT"), driveC_ + "/old/Early.txt");
  EXPECT_EQ(fs::ToHostPath("C:\\old\\late.txt"), driveC_ + "/old/late.txt");
  Put(driveC_ + "/old/Late.txt", "l");  // by another program
  EXPECT_EQ(fs::ToHostPath("C:\\old\\late.txt"), driveC_ + "/old/Late.txt");
  // This process's own changes, even within the file system's clock step.
  ASSERT_EQ(utimensat(AT_FDCWD, (driveC_ + "/old").c_str(), past, 0), 0);
  EXPECT_EQ(fs::ToHostPath("C:\\old\\mine.txt"), driveC_ + "/old/mine.txt");
  ASSERT_TRUE(fs::WriteWholeFile("C:\\old\\Mine.txt", "m"));
  EXPECT_EQ(fs::ToHostPath("C:\\old\\MINE.TXT"), driveC_ + "/old/Mine.txt");
  ASSERT_TRUE(fs::Remove("C:\\old\\mine.txt"));
  EXPECT_EQ(fs::ToHostPath("C:\\old\\MINE.TXT"), driveC_ + "/old/MINE.TXT");
  ASSERT_TRUE(fs::MakeFolders("C:\\old\\Sub"));
  EXPECT_EQ(fs::ToHostPath("C:\\OLD\\sub\\x"), driveC_ + "/old/Sub/x");
}

TEST_F(FsTest, AFileHoldingTheSameBytesIsNotReplaced) {
  Put(driveC_ + "/same.txt", "same\r\n");
  Put(driveC_ + "/fail.txt", "same\r\n");
  auto inode = [&](const std::string& name) {
    struct stat st{};
    stat((driveC_ + "/" + name).c_str(), &st);
    return st.st_ino;
  };
  const auto before = inode("same.txt");
  EXPECT_TRUE(fs::WriteWholeFileIfDifferent("C:\\same.txt", "same\r\n"));
  EXPECT_EQ(inode("same.txt"), before);
  EXPECT_TRUE(fs::WriteWholeFileIfDifferent("C:\\same.txt", "sane\r\n"));
  EXPECT_NE(inode("same.txt"), before);
  EXPECT_EQ(Get(driveC_ + "/same.txt"), "sane\r\n");
  EXPECT_TRUE(fs::WriteWholeFileIfDifferent("C:\\new.txt", ""));
  EXPECT_TRUE(sfs::exists(driveC_ + "/new.txt"));
  // A write the test hook fails fails even with the same bytes.
  fs::SetWriteFault(InjectedFault);
  EXPECT_FALSE(fs::WriteWholeFileIfDifferent("C:\\fail.txt", "same\r\n"));
  fs::SetWriteFault(nullptr);
  EXPECT_EQ(Get(driveC_ + "/fail.txt"), "same\r\n");
}

namespace {
std::vector<std::pair<fs::Call, std::string>> g_calls;
void Record(fs::Call call, const std::string& host) { g_calls.emplace_back(call, host); }
int CallsOf(fs::Call call) {
  return static_cast<int>(std::count_if(g_calls.begin(), g_calls.end(), [call](const auto& c) { return c.first == call; }));
}
}  // namespace

// Within an operation a folder is listed once and its listing answers every
// name, in any case; what this process creates, replaces or removes is seen
// at once; what someone else does is seen from the next operation on (or once
// the operation is told to forget). Outside an operation nothing is kept.
TEST_F(FsTest, AnOperationKeepsWhatItSawExact) {
  Put(driveC_ + "/Data/Old.txt", "old");
  fs::SetCallHook(Record);
  {
    const fs::Operation operation;
    g_calls.clear();
    EXPECT_FALSE(fs::Exists("C:\\data\\a.txt"));
    EXPECT_FALSE(fs::Exists("C:\\DATA\\b.txt"));
    EXPECT_EQ(fs::ToHostPath("C:\\data\\OLD.TXT"), driveC_ + "/Data/Old.txt");
    EXPECT_EQ(CallsOf(fs::Call::kList), 2);  // drive C's root and Data, once each
    ASSERT_TRUE(fs::WriteWholeFile("C:\\data\\New.txt", "new"));
    EXPECT_EQ(fs::ToHostPath("C:\\DATA\\new.TXT"), driveC_ + "/Data/New.txt");
    std::string bytes;
    ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\new.txt", bytes));
    EXPECT_EQ(bytes, "new");
    ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\old.txt", bytes));
    ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\old.txt", bytes));
    fs::LineReader reader;
    ASSERT_TRUE(reader.Open("C:\\data\\old.txt", fs::LineReader::kText));
    EXPECT_EQ(CallsOf(fs::Call::kRead), 1);  // old.txt, once; new.txt as written
    ASSERT_TRUE(fs::Remove("C:\\data\\new.txt"));
    EXPECT_FALSE(fs::Exists("C:\\data\\NEW.txt"));
    ASSERT_TRUE(fs::MakeFolders("C:\\data\\Sub\\Deep"));
    EXPECT_EQ(fs::ToHostPath("C:\\data\\SUB\\deep\\x"), driveC_ + "/Data/Sub/Deep/x");
    EXPECT_EQ(CallsOf(fs::Call::kList), 2);
    EXPECT_LE(std::count(g_calls.begin(), g_calls.end(), std::make_pair(fs::Call::kStat, driveC_ + "/Data/Old.txt")), 1);

    // Someone else: unseen until the operation forgets.
    Put(driveC_ + "/Data/Other.txt", "o");
    EXPECT_FALSE(fs::Exists("C:\\data\\other.txt"));
    {
      const fs::Operation nested;  // part of the running one
      EXPECT_FALSE(fs::Exists("C:\\data\\other.txt"));
    }
    fs::ForgetSeen();
    EXPECT_TRUE(fs::Exists("C:\\data\\other.txt"));
    sfs::remove(driveC_ + "/Data/Old.txt");
  }
  // Between operations, and outside one, what someone else did is seen.
  {
    const fs::Operation operation;
    EXPECT_FALSE(fs::Exists("C:\\data\\old.txt"));
  }
  Put(driveC_ + "/Data/Old.txt", "again");
  std::string bytes;
  ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\OLD.txt", bytes));
  EXPECT_EQ(bytes, "again");
  Put(driveC_ + "/Data/Old.txt", "and again");
  ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\OLD.txt", bytes));
  EXPECT_EQ(bytes, "and again");
  fs::SetCallHook(nullptr);
}

// A link to a folder is removed as a file: what was seen through it goes too.
TEST_F(FsTest, AnOperationForgetsWhatItSawThroughARemovedLink) {
  Put(driveC_ + "/Real/f.txt", "f");
  sfs::create_directory_symlink(driveC_ + "/Real", driveC_ + "/link");
  const fs::Operation operation;
  EXPECT_TRUE(fs::Exists("C:\\link\\f.txt"));
  EXPECT_TRUE(fs::Exists("C:\\link\\F.TXT"));  // lists the folder through the link
  ASSERT_TRUE(fs::Remove("C:\\link"));
  EXPECT_FALSE(fs::Exists("C:\\link\\f.txt"));
  EXPECT_FALSE(fs::Exists("C:\\link\\F.TXT"));
  EXPECT_TRUE(fs::Exists("C:\\real\\f.txt"));
}

// What an operation wrote whole is taken again by a later operation with one
// stat, while the file is the one written; a change by someone else, even to
// bytes of the same length, is seen. Outside an operation the file is read.
TEST_F(FsTest, ALaterOperationTakesWhatThisProcessWroteWhileUnchanged) {
  const std::string host = driveC_ + "/Data/w.txt";
  Put(driveC_ + "/Data/keep", "");
  fs::SetCallHook(Record);
  {
    const fs::Operation operation;
    ASSERT_TRUE(fs::WriteWholeFile("C:\\data\\w.txt", "written\r\n"));
  }
  std::string bytes;
  {
    const fs::Operation operation;
    g_calls.clear();
    ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\w.txt", bytes));
    EXPECT_EQ(bytes, "written\r\n");
    EXPECT_EQ(CallsOf(fs::Call::kOpen) + CallsOf(fs::Call::kRead), 0);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), std::make_pair(fs::Call::kStat, host)), 1);
  }
  g_calls.clear();
  ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\w.txt", bytes));  // outside an operation
  EXPECT_EQ(CallsOf(fs::Call::kRead), 1);

  // Someone else rewrites it in place with as many bytes, or replaces it (a
  // moment later: file times may be as coarse as a clock tick).
  usleep(30000);
  {
    std::fstream f(host, std::ios::in | std::ios::out | std::ios::binary);
    f << "WRITTEN\r\n";
  }
  {
    const fs::Operation operation;
    ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\w.txt", bytes));
    EXPECT_EQ(bytes, "WRITTEN\r\n");
    ASSERT_TRUE(fs::WriteWholeFile("C:\\data\\w.txt", "again\r\n"));
  }
  Put(driveC_ + "/Data/other.txt", "other\r\n");
  sfs::rename(driveC_ + "/Data/other.txt", host);
  {
    const fs::Operation operation;
    ASSERT_TRUE(fs::ReadWholeFile("C:\\data\\w.txt", bytes));
    EXPECT_EQ(bytes, "other\r\n");
    ASSERT_TRUE(fs::WriteWholeFile("C:\\data\\w.txt", "gone\r\n"));
  }
  sfs::remove(host);
  {
    const fs::Operation operation;
    EXPECT_FALSE(fs::ReadWholeFile("C:\\data\\w.txt", bytes));
  }
  fs::SetCallHook(nullptr);
}

// A probe opens and closes a file without reading it; a folder or a missing
// file cannot be opened for reading.
TEST_F(FsTest, CanReadOpensWithoutReading) {
  Put(driveC_ + "/Data/f.txt", "f");
  fs::SetCallHook(Record);
  g_calls.clear();
  EXPECT_TRUE(fs::CanRead("C:\\data\\F.TXT"));
  EXPECT_EQ(CallsOf(fs::Call::kOpen), 1);
  EXPECT_EQ(CallsOf(fs::Call::kClose), 1);
  EXPECT_EQ(CallsOf(fs::Call::kRead), 0);
  EXPECT_FALSE(fs::CanRead("C:\\data"));
  EXPECT_FALSE(fs::CanRead("C:\\data\\missing.txt"));
  EXPECT_FALSE(fs::CanRead("Q:\\f.txt"));
  fs::SetCallHook(nullptr);
}

// A target that exists but is no regular file is refused at once with its
// reason: a pipe nobody reads would hold the write for ever, and a device
// cannot be replaced.
TEST_F(FsTest, WriterRefusesPipesAndDevices) {
  ASSERT_EQ(mkfifo((driveC_ + "/pipe.xml").c_str(), 0666), 0);
  std::vector<std::string> targets = {"C:\\pipe.xml"};
  for (const char* dev : {"/dev/null", "/dev/full"})
    if (access(dev, W_OK) == 0) targets.push_back(OnDriveZ(dev));
  for (const std::string& path : targets) {
    SCOPED_TRACE(path);
    fs::FileWriter w;
    EXPECT_FALSE(w.Create(path));
    EXPECT_EQ(fs::LastWriteError(), fs::kNotRegularFile);
    EXPECT_FALSE(w.Write("x"));
    EXPECT_FALSE(w.Close());
    EXPECT_FALSE(fs::WriteWholeFile(path, "x"));
    EXPECT_EQ(fs::LastWriteError(), fs::kNotRegularFile);
    EXPECT_FALSE(fs::WriteWholeFileIfDifferent(path, "x"));
  }
  EXPECT_EQ(Entries(driveC_), (std::vector<std::string>{"pipe.xml", "work"}));
}

// The temporary file beside a long name fits wherever the name itself fits:
// names up to the file system's 255 bytes, in ASCII and in kanji (three
// bytes each on the host), save whole and leave nothing else behind.
TEST_F(FsTest, LongNamesSaveWithTheirTemporaryFileBeside) {
  const std::string kanji = "\x8A\xBF";  // one CP932 kanji, three bytes in the host's UTF-8
  struct Case {
    std::string name;       // as the program names it (CP932)
    std::size_t hostBytes;  // its length on the host
  } cases[] = {
      {std::string(247, 'a') + ".XML", 251},
      {std::string(251, 'b') + ".XML", 255},
      {[&] { std::string n; for (int i = 0; i < 82; ++i) n += kanji; return n + "1.X"; }(), 249},
      {[&] { std::string n; for (int i = 0; i < 83; ++i) n += kanji; return n + "ab.XML"; }(), 255},
      {"short.xml", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hostBytes);
    const std::string path = "C:\\work\\" + c.name;
    const std::string host = fs::ToHostPath(path);
    ASSERT_EQ(host.size() - host.rfind('/') - 1, c.hostBytes);
    for (const std::string bytes : {"first\r\n", "second\r\n"}) {
      ASSERT_TRUE(fs::WriteWholeFile(path, bytes));
      EXPECT_EQ(Get(host), bytes);
      fs::FileWriter w;
      ASSERT_TRUE(w.Create(path));
      w.Write(bytes + bytes);
      ASSERT_TRUE(w.Close());
      EXPECT_EQ(Get(host), bytes + bytes);
    }
    EXPECT_EQ(Entries(driveC_ + "/work"), (std::vector<std::string>{host.substr(host.rfind('/') + 1)}));
    std::filesystem::remove(host);
  }
}
