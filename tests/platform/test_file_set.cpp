#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_set.h"
#include "platform/fs.h"
#include "tests/platform/scratch.h"

namespace {

namespace fs = plat::fs;
namespace sfs = std::filesystem;

class FileSetTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<Scratch>("fileset");
    driveC_ = dir_->Path() + "/drive_c";
    sfs::create_directories(driveC_ + "/data");
  }
  void TearDown() override { fs::SetWriteFault(nullptr); }

  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(driveC_ + "/data/" + name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(driveC_ + "/data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  ino_t Inode(const std::string& name) const {
    struct stat st{};
    stat((driveC_ + "/data/" + name).c_str(), &st);
    return st.st_ino;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : sfs::directory_iterator(driveC_ + "/data")) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::unique_ptr<Scratch> dir_;
  std::string driveC_;
};

// Fails the create of paths holding "nocreate" and the writes of paths
// holding "fail".
bool InjectedFault(const std::string& winPath, fs::WriteStage stage) {
  if (stage == fs::WriteStage::kCreate) return winPath.find("nocreate") != std::string::npos;
  return winPath.find("fail") != std::string::npos;
}

TEST_F(FileSetTest, TargetsChangeOnlyWhenTheSetIsCommitted) {
  Put("a.tmp", "old a\r\n");
  Put("same.tmp", "same\r\n");
  chmod((driveC_ + "/data/a.tmp").c_str(), 0640);
  const ino_t sameInode = Inode("same.tmp");
  fs::FileSet set;
  EXPECT_TRUE(set.Add("C:\\data\\A.TMP", "new a\r\n"));  // the existing entry, in another case
  EXPECT_TRUE(set.Add("C:\\data\\b.tmp", std::string(20000, 'b')));
  EXPECT_TRUE(set.Add("C:\\data\\empty.tmp", ""));
  EXPECT_TRUE(set.Add("C:\\data\\same.tmp", "same\r\n"));
  EXPECT_EQ(Get("a.tmp"), "old a\r\n");
  EXPECT_EQ(Entries().size(), 5u);  // a, same and three new files under temporary names
  EXPECT_TRUE(set.Commit());
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tmp", "b.tmp", "empty.tmp", "same.tmp"}));
  EXPECT_EQ(Get("a.tmp"), "new a\r\n");
  EXPECT_EQ(Get("b.tmp"), std::string(20000, 'b'));
  EXPECT_EQ(Get("empty.tmp"), "");
  EXPECT_EQ(Inode("same.tmp"), sameInode);  // holding the same bytes: left alone
  struct stat st{};
  ASSERT_EQ(stat((driveC_ + "/data/a.tmp").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(fs::ToHostPath("C:\\DATA\\B.TMP"), driveC_ + "/data/b.tmp");  // seen by later case matches
}

// Whatever step fails, no target changes and no temporary file is left.
TEST_F(FileSetTest, AFailureLeavesEveryTargetAsItWas) {
  const std::vector<std::string> failing = {"C:\\data\\fail.tmp", "C:\\data\\nocreate.tmp",
                                            "C:\\data\\nofolder\\x.tmp", "C:\\data\\folder", "Q:\\x.tmp"};
  for (const std::string& bad : failing) {
    SCOPED_TRACE(bad);
    Put("a.tmp", "old a");
    Put("fail.tmp", "old fail");
    sfs::create_directories(driveC_ + "/data/folder");
    const std::vector<std::string> before = Entries();
    fs::SetWriteFault(InjectedFault);
    fs::FileSet set;
    EXPECT_TRUE(set.Add("C:\\data\\a.tmp", "new a"));
    EXPECT_FALSE(set.Add(bad, "new"));
    EXPECT_FALSE(set.Add("C:\\data\\c.tmp", "new c"));  // the set has failed
    EXPECT_FALSE(set.Commit());
    fs::SetWriteFault(nullptr);
    EXPECT_EQ(Entries(), before);
    EXPECT_EQ(Get("a.tmp"), "old a");
    EXPECT_EQ(Get("fail.tmp"), "old fail");
  }
}

std::vector<fs::Call> g_calls;
void Record(fs::Call call, const std::string&) { g_calls.push_back(call); }

// A commit renames each new file over its target, which replaces it whole by
// itself: no target is removed first. Within an operation the bytes of a
// target just committed are known, and a later set's comparison reads nothing.
TEST_F(FileSetTest, ACommitRenamesOverTargetsWithoutRemovingThem) {
  Put("a.tmp", "old a");
  Put("b.tmp", "old b");
  g_calls.clear();
  fs::SetCallHook(Record);
  {
    const fs::Operation operation;
    fs::FileSet set;
    EXPECT_TRUE(set.Add("C:\\data\\a.tmp", "new a"));
    EXPECT_TRUE(set.Add("C:\\data\\b.tmp", "new b"));
    EXPECT_TRUE(set.Commit());
  }
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), fs::Call::kRemove), 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), fs::Call::kRename), 2);
  EXPECT_EQ(Get("a.tmp"), "new a");
  EXPECT_EQ(Get("b.tmp"), "new b");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a.tmp", "b.tmp"}));
  const ino_t inode = Inode("a.tmp");
  g_calls.clear();
  {
    const fs::Operation operation;
    fs::FileSet set;
    EXPECT_TRUE(set.Add("C:\\data\\a.tmp", "new a"));  // the same bytes: left alone
    EXPECT_TRUE(set.Commit());
  }
  fs::SetCallHook(nullptr);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), fs::Call::kRead), 0);
  EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), fs::Call::kRename), 0);
  EXPECT_EQ(Inode("a.tmp"), inode);
}

TEST_F(FileSetTest, ASetNotCommittedChangesNothing) {
  Put("a.tmp", "old a");
  {
    fs::FileSet set;
    EXPECT_TRUE(set.Add("C:\\data\\a.tmp", "new a"));
    EXPECT_TRUE(set.Add("C:\\data\\b.tmp", "new b"));
  }
  EXPECT_EQ(Entries(), std::vector<std::string>{"a.tmp"});
  EXPECT_EQ(Get("a.tmp"), "old a");
  fs::FileSet set;
  EXPECT_TRUE(set.Add("C:\\data\\a.tmp", "new a"));
  set.Discard();
  EXPECT_TRUE(set.Commit());  // an empty set
  EXPECT_EQ(Get("a.tmp"), "old a");
}

}  // namespace
