/*
 * Tests the message shown when saving a file fails. The fixture roots drive C in a scratch folder
 * that holds a file named a_file and a folder named out\X.XML, so target paths can meet a missing
 * folder, a file where a folder should be, or a folder where the file should be. Write faults set
 * through SetWriteFault make the create or write stage fail. For each case WriteWholeFile must
 * fail, and ShowSaveFailure must then produce exactly one message made of the registered text, the
 * path and a reason that matches the failure.
 */
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/save_failure.h"
#include "platform/fs.h"
#include "tests/common/message_fixture.h"
#include "tests/common/test_folder.h"

namespace {

class SaveFailureTest : public HeadlessCoreTest {
 protected:
  void SetUp() override {
    HeadlessCoreTest::SetUp();
    ui::RegisterString(4005, "保存できませんでした");
    root_ = TestScratchFolder("save_failure");
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "out" / "X.XML");  // a folder of the target's name
    // Makes "C:\\" paths resolve under root_, as the write of C:\a_file on the next line and the
    // out\X.XML case rely on; overwrite is on so each test's SetUp replaces the last.
    setenv("BORLEX_DRIVE_C", root_.c_str(), 1);
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\a_file", "x"));
  }
  void TearDown() override {
    // Cleared here as well, so no fault hook outlives a test that stopped early.
    plat::fs::SetWriteFault(nullptr);
    HeadlessCoreTest::TearDown();
  }
  std::filesystem::path root_;
};

// Each way a save fails in, through the one atomic writer: the message names
// the file and the reason the system gave.
TEST_F(SaveFailureTest, TheMessageNamesTheFileAndTheSystemsReason) {
  struct Case {
    const char* path;
    plat::fs::WriteFault fault;
    const char* reason;
  } cases[] = {
      {"C:\\missing\\X.XML", nullptr, "保存先のフォルダがありません"},
      {"C:\\a_file\\X.XML", nullptr, "保存先のフォルダがありません（同じ名前のファイルがあります）"},
      {"C:\\out\\X.XML", nullptr, "同じ名前のフォルダがあります"},
      {"D:\\X.XML", nullptr, "保存先のフォルダがありません"},  // no drive D
      {"C:\\ro.XML", [](const std::string&, plat::fs::WriteStage s) { return s == plat::fs::WriteStage::kCreate; },
       "書き込みが許可されていません（読み取り専用のファイルかフォルダです）"},
      {"C:\\full.XML", [](const std::string&, plat::fs::WriteStage s) { return s == plat::fs::WriteStage::kWrite; },
       "ディスクの空きが足りません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The hook gets the path and the stage; returning true for kCreate or kWrite fails that stage,
    // giving the read-only and disk-full reasons.
    plat::fs::SetWriteFault(c.fault);
    EXPECT_FALSE(plat::fs::WriteWholeFile(c.path, "<a/>\r\n"));
    plat::fs::SetWriteFault(nullptr);
    // Emptied so only this case's message is counted.
    fe.Reset();
    borlex::ShowSaveFailure(4005, c.path);
    ASSERT_EQ(fe.Messages().size(), 1u);
    EXPECT_EQ(fe.Messages()[0].id, 4005);
    EXPECT_EQ(fe.Messages()[0].text, std::string("保存できませんでした\n（") + c.path + "）\n理由：" + c.reason);
    // Whatever failed, no plain file may be left at the target; a folder, as for out\X.XML, is
    // allowed.
    EXPECT_FALSE(plat::fs::Exists(c.path) && !plat::fs::IsFolder(c.path));
  }
}

// A real read-only folder, where the system refuses (not as the superuser,
// whom it never refuses).
TEST_F(SaveFailureTest, AReadOnlyFolderIsSaidToBeOne) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  std::filesystem::create_directories(root_ / "ro");
  std::filesystem::permissions(root_ / "ro", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_FALSE(plat::fs::WriteWholeFile("C:\\ro\\X.XML", "x"));
  // Write access is restored so the next SetUp's remove_all can delete the folder.
  std::filesystem::permissions(root_ / "ro", std::filesystem::perms::owner_all);
  EXPECT_EQ(borlex::SaveFailureText(4005, "C:\\ro\\X.XML"),
            "保存できませんでした\n（C:\\ro\\X.XML）\n理由：書き込みが許可されていません（読み取り専用のファイルかフォルダです）");
}

TEST_F(SaveFailureTest, EveryErrorHasAReason) {
  // The list ends with 9999, which is no errno value, so an unknown error must also get a
  // non-empty reason.
  for (int err : {EACCES, EROFS, ENOENT, ENOSPC, EDQUOT, ENAMETOOLONG, EIO, 9999})
    EXPECT_FALSE(borlex::WriteErrorText(err).empty()) << err;
  EXPECT_EQ(borlex::WriteErrorText(EROFS), "読み取り専用のドライブです");
}

}  // namespace
