#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <memory>

#include "tests/platform/scratch.h"
#include "platform/fs.h"
#include "platform/shell.h"

namespace {

namespace sfs = std::filesystem;
using plat::shell::Open;

// A scratch folder with a work folder ("work") and a folder for PATH ("bin");
// PATH, drive C and the hooks are put back afterwards.
class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<Scratch>("shell");
    scratch_ = dir_->Path();
    work_ = scratch_ + "/work";
    bin_ = scratch_ + "/bin";
    sfs::create_directories(work_);
    sfs::create_directories(bin_);
    oldPath_ = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin";
    winWork_ = plat::fs::ToWindowsPath(work_);
  }

  void TearDown() override {
    plat::shell::SetOpenHandler(nullptr);
    plat::shell::SetOpenObserver(nullptr);
    setenv("PATH", oldPath_.c_str(), 1);
    dir_.reset();
  }

  static void Put(const std::string& host, const std::string& bytes, bool executable) {
    std::ofstream(host, std::ios::binary) << bytes;
    chmod(host.c_str(), executable ? 0755 : 0644);
  }

  // The contents of a file once it appears (the started program writes it
  // elsewhere and moves it in place); empty after a few seconds without it.
  static std::string WaitFor(const std::string& host) {
    for (int i = 0; i < 250 && !sfs::exists(host); ++i)
      usleep(20000);  // <chrono> does not build with CP932 literals (its "µs")
    std::ifstream in(host, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // A script that writes its arguments, one a line, and its folder to out.
  static std::string RecordingScript(const std::string& out) {
    return "#!/bin/sh\n"
           "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out + ".part'\n"
           "printf 'cwd=%s\\n' \"$(pwd -P)\" >> '" + out + ".part'\n"
           "mv '" + out + ".part' '" + out + "'\n";
  }

  std::unique_ptr<Scratch> dir_;
  std::string scratch_, work_, bin_, winWork_, oldPath_;
};

TEST_F(ShellTest, ProgramInWorkFolderStartsThere) {
  Put(work_ + "/prog.exe", RecordingScript(scratch_ + "/ran.txt"), true);
  EXPECT_EQ(Open("PROG.EXE", "one \"two  words\" three", winWork_), 42);
  // The double fork leaves no child of ours behind, running or dead.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
  EXPECT_EQ(WaitFor(scratch_ + "/ran.txt"), "one\ntwo  words\nthree\ncwd=" + work_ + "\n");
}

TEST_F(ShellTest, ProgramOnPath) {
  // "MyTool.exe" is found on PATH as "mytool".
  Put(bin_ + "/mytool", RecordingScript(scratch_ + "/ran.txt"), true);
  setenv("PATH", (bin_ + ":" + oldPath_).c_str(), 1);
  EXPECT_EQ(Open("MyTool.exe", "", winWork_), 42);
  EXPECT_EQ(WaitFor(scratch_ + "/ran.txt"), "cwd=" + work_ + "\n");
}

TEST_F(ShellTest, FailuresToStart) {
  Put(work_ + "/garbage.exe", "\x7F\x01\x02 not a program\n", true);
  Put(work_ + "/plain.exe", "#!/bin/sh\n", false);
  struct Case {
    std::string file;
    int result;
  } cases[] = {
      {"no_such_program_zq.exe", 2},
      {"no_such_program_zq", 2},
      {"C:\\nowhere\\x.exe", 2},
      {"garbage.exe", 2},  // exec refuses it
      {"plain.exe", 2},    // not executable
      {"missing_document.txt", 2},
      {"D:\\doc.txt", 2},
      {"", 2},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    EXPECT_EQ(Open(k.file, "", winWork_), k.result);
  }
}

TEST_F(ShellTest, DocumentGoesToTheOpener) {
  Put(work_ + "/Report.txt", "r", false);
  // No opener on PATH.
  setenv("PATH", bin_.c_str(), 1);
  EXPECT_EQ(Open("report.TXT", "", winWork_), 31);
  // A stand-in opener that records what it was given.
  Put(bin_ + "/xdg-open", RecordingScript(scratch_ + "/opened.txt"), true);
  setenv("PATH", (bin_ + ":" + oldPath_).c_str(), 1);
  EXPECT_EQ(Open("report.TXT", "ignored", winWork_), 42);
  EXPECT_EQ(WaitFor(scratch_ + "/opened.txt"), work_ + "/Report.txt\ncwd=" + work_ + "\n");
}

TEST_F(ShellTest, HandlerAndObserver) {
  struct Call {
    std::string file, params, work;
    int result;
  };
  std::vector<Call> handled, observed;
  plat::shell::SetOpenHandler([&](const std::string& f, const std::string& p, const std::string& w) {
    handled.push_back({f, p, w, 0});
    return 33;
  });
  plat::shell::SetOpenObserver([&](const std::string& f, const std::string& p, const std::string& w, int r) {
    observed.push_back({f, p, w, r});
  });
  EXPECT_EQ(Open("表.xml", "-a", "C:\\w"), 33);
  ASSERT_EQ(handled.size(), 1u);
  EXPECT_EQ(handled[0].file, "表.xml");
  EXPECT_EQ(handled[0].params, "-a");
  EXPECT_EQ(handled[0].work, "C:\\w");

  plat::shell::SetOpenHandler(nullptr);  // the real start again
  EXPECT_EQ(Open("no_such_program_zq.exe", "", winWork_), 2);
  EXPECT_EQ(handled.size(), 1u);
  ASSERT_EQ(observed.size(), 2u);
  EXPECT_EQ(observed[0].file, "表.xml");
  EXPECT_EQ(observed[0].result, 33);
  EXPECT_EQ(observed[1].file, "no_such_program_zq.exe");
  EXPECT_EQ(observed[1].work, winWork_);
  EXPECT_EQ(observed[1].result, 2);
}

}  // namespace
