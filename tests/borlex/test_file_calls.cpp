// The file-layer calls of opening an exchange file from the hub and saving it,
// counted through the file layer's hook: each work file is written once per
// open (a temporary file renamed over it, nothing removed first) and only
// stat'ed by the save, which takes the bytes the open wrote; a folder is listed
// at most once per operation, no file is stat'ed twice; leftover work files
// are removed at start-up without being read.
#include <filesystem>
#include <map>
#include <string>

#include "borlex/app.h"
#include "borlex/exchange_hub.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;
using plat::fs::Call;

namespace {

struct Counted {
  int total = 0;
  std::map<Call, int> byCall;
  std::map<std::string, std::map<Call, int>> byPath;
};
Counted g_counted;

void Count(Call call, const std::string& host) {
  ++g_counted.total;
  ++g_counted.byCall[call];
  ++g_counted.byPath[host][call];
}

int Sum(const std::map<Call, int>& calls) {
  int n = 0;
  for (const auto& [call, count] : calls) n += count;
  return n;
}

bool IsWorkFile(const std::string& host) {
  const std::string name = host.substr(host.rfind('/') + 1);
  return name.rfind("Ztmp", 0) == 0 || name.rfind(".Ztmp", 0) == 0;
}

}  // namespace

class FileCallsTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    // The shipped data folder, as installed.
    std::filesystem::copy(std::string(TEST_SOURCE_DIR) + "/../data", root / "PawlgGT" / "Borlex2026",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "in");
    std::filesystem::create_directories(root / "out");
    std::filesystem::copy_file(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/bed/BED0400.XML",
                               root / "in" / "BED0400.XML");
    InitFoldersAndOptions();
    g_counted = {};
    plat::fs::SetCallHook(Count);
  }
  void TearDown() override {
    plat::fs::SetCallHook(nullptr);
    BorlexTest::TearDown();
  }
  // The calls of one hub click, with the answers queued.
  Counted Click(int id) {
    g_counted = {};
    ui::ClickControl(id);
    return g_counted;
  }
  // Work files touched, and the calls on the one that had the most.
  static std::pair<int, int> WorkFiles(const Counted& c) {
    int files = 0, most = 0;
    for (const auto& [path, calls] : c.byPath)
      if (IsWorkFile(path) && path.find("/.Ztmp") == std::string::npos) {
        ++files;
        most = std::max(most, Sum(calls));
      }
    return {files, most};
  }
  static int WorkFileCalls(const Counted& c) {
    int n = 0;
    for (const auto& [path, calls] : c.byPath)
      if (IsWorkFile(path)) n += Sum(calls);
    return n;
  }
  static void ExpectNoRepeatedStatOrListing(const Counted& c) {
    for (const auto& [path, calls] : c.byPath) {
      auto stat = calls.find(Call::kStat);
      EXPECT_LE(stat == calls.end() ? 0 : stat->second, 1) << "stat of " << path;
      auto list = calls.find(Call::kList);
      EXPECT_LE(list == calls.end() ? 0 : list->second, 1) << "listing of " << path;
    }
  }
};

TEST_F(FileCallsTest, OpenAndSaveTouchEachWorkFileOnce) {
  CBoringExchangeDlg hub;
  hub.Create();
  fe.Reset();
  fe.QueueFile("C:\\in\\BED0400.XML");
  Counted open = Click(1034);
  ASSERT_EQ(hub.GetDlgItemText(1006), "C:\\in\\BED0400.XML");

  fe.Reset();
  fe.QueueFile("C:\\out\\BED0400.XML");
  Counted save = Click(ui::IDOK);
  ASSERT_TRUE(hub.IsEnded());
  ui::CloseEndedModeless();
  ASSERT_TRUE(std::filesystem::exists(root / "out" / "BED0400.XML"));

  // The open writes the 54 section work files and the header fragment the
  // file's 基礎情報 fills (a temporary file each: open, write, stat, close;
  // renamed over its target) and counts their records from what it wrote.
  const auto [openFiles, openMost] = WorkFiles(open);
  EXPECT_EQ(openFiles, 55);
  EXPECT_LE(openMost, 1);  // renamed into place; nothing removed, nothing looked up again
  EXPECT_EQ(open.byCall[Call::kRemove], 0);
  // 55 files of five calls each, less the writes of the three empty ones;
  // beyond them, the exchange file read and the listings and stats of the
  // folders, and the record of the file the data belong to (BedFile.tmp,
  // five calls).
  EXPECT_LE(WorkFileCalls(open), 55 * 5 - 3);
  EXPECT_LE(open.total, 55 * 5 - 3 + 8 + 5) << "open";
  ExpectNoRepeatedStatOrListing(open);

  // The save takes each work file as the open wrote it, after one stat that
  // finds it unchanged (not section 3's), and writes the exchange file; the
  // header fragment the open wrote is there, so the header page is not asked
  // for.
  int saveFiles = 0;
  for (const auto& [path, calls] : save.byPath) {
    if (!IsWorkFile(path) || path.find("/.Ztmp") != std::string::npos || path.find("/Ztmp0.tmp") != std::string::npos)
      continue;
    ++saveFiles;
    EXPECT_LE(Sum(calls), 1) << path;
    EXPECT_EQ(calls.count(Call::kStat), 1u) << path;
  }
  EXPECT_EQ(saveFiles, 53);
  // Beyond the 53 stats: the exchange file written, FileBee.ndx read and
  // written, the header fragment and the folders looked at; the record of
  // the file the data belong to read, its folder looked at, and rewritten.
  EXPECT_LE(save.total, 53 + 19 + 6) << "save";
  EXPECT_EQ(save.byCall[Call::kRename], 3);  // the exchange file, FileBee.ndx, BedFile.tmp
  EXPECT_EQ(save.byCall[Call::kRemove], 0);
}

// Work files a run left behind are removed when the program starts: each one
// is looked up, opened and closed (whether it can be opened) and removed, not
// read.
TEST_F(FileCallsTest, LeftoverWorkFilesAreRemovedWithoutBeingRead) {
  {
    const plat::fs::Operation operation;
    ASSERT_TRUE(ResetSectionFiles());
  }
  const std::filesystem::path data = root / "PawlgGT" / "Borlex2026";
  ASSERT_TRUE(std::filesystem::exists(data / "Ztmp540.tmp"));
  g_counted = {};
  {
    const plat::fs::Operation operation;
    RemoveLeftoverWorkFiles();
  }
  for (int i = 1; i <= 54; ++i) EXPECT_FALSE(std::filesystem::exists(data / ("Ztmp" + std::to_string(i * 10) + ".tmp")));
  EXPECT_EQ(g_counted.byCall[Call::kRead], 0);
  EXPECT_EQ(g_counted.byCall[Call::kRemove], 54);
  EXPECT_LE(WorkFileCalls(g_counted), 54 * 4);
  ExpectNoRepeatedStatOrListing(g_counted);
}

// Within one operation a folder is listed once, and what this process does to
// it is seen without listing it again; between operations what someone else
// did is seen.
TEST_F(FileCallsTest, AFolderIsListedOncePerOperation) {
  const std::string data = (root / "PawlgGT" / "Borlex2026").string();
  {
    const plat::fs::Operation operation;
    g_counted = {};
    for (int i = 1; i <= 54; ++i) EXPECT_FALSE(plat::fs::Exists(SectionWorkFilePath(i * 10)));
    EXPECT_TRUE(WriteSectionFile(310, "<a>\r\n"));
    EXPECT_TRUE(plat::fs::Exists("C:\\pawlgGT\\BORLEX2026\\ztmp310.TMP"));
    std::string bytes;
    EXPECT_TRUE(plat::fs::ReadWholeFile(SectionWorkFilePath(310), bytes));
    EXPECT_EQ(bytes, "<a>\r\n");
    EXPECT_EQ(CountSectionRows(31), 0);
    EXPECT_TRUE(plat::fs::Remove(SectionWorkFilePath(310)));
    EXPECT_FALSE(plat::fs::Exists(SectionWorkFilePath(310)));
    EXPECT_EQ(g_counted.byPath[data][Call::kList], 1);
    EXPECT_EQ(g_counted.byCall[Call::kRead], 0);  // the bytes it wrote
    ExpectNoRepeatedStatOrListing(g_counted);
  }
  // Someone else makes a work file in another case: the next operation sees it.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026");
  {
    std::FILE* f = std::fopen((data + "/ZTMP310.TMP").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("x", f);
    std::fclose(f);
  }
  {
    const plat::fs::Operation operation;
    EXPECT_EQ(plat::fs::ToHostPath(SectionWorkFilePath(310)), data + "/ZTMP310.TMP");
    // And a change by someone else while it runs, once it is told so.
    std::filesystem::remove(data + "/ZTMP310.TMP");
    plat::fs::ForgetSeen();
    EXPECT_FALSE(plat::fs::Exists(SectionWorkFilePath(310)));
  }
}
