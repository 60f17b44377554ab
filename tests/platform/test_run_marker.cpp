/*
 * Tests plat::RunMarker and plat::IsRunMarkerLive against a marker file under a scratch drive C
 * folder. Acquiring writes a tag line and the holder's process id, and a second Acquire reports
 * busy without changing the file. Leaving the holder's scope removes the file. A marker naming an
 * ended process, or holding no usable id line, counts as not live and can be taken over. Two
 * helpers fork a child: one keeps the marker held until it is killed, the other ends at once and
 * is reaped.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/fs.h"
#include "platform/run_marker.h"
#include "tests/platform/scratch.h"

namespace {

// The tests expect this Windows path to resolve to drive_c/Data/DravixRun.tmp in the scratch
// folder, which is the file HostMarker reads.
constexpr const char* kMarker = "C:\\Data\\DravixRun.tmp";

class RunMarkerTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::make_unique<Scratch>("marker");
    // The marker's folder must exist beforehand, since Acquire in a missing folder gives kFailed,
    // as the last test shows.
    std::filesystem::create_directories(dir_->Path() + "/drive_c/Data");
  }
  std::string HostMarker() const { return dir_->Path() + "/drive_c/Data/DravixRun.tmp"; }
  std::string MarkerBytes() const {
    std::ifstream in(HostMarker(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteMarker(const std::string& bytes) const { std::ofstream(HostMarker(), std::ios::binary) << bytes; }
  std::unique_ptr<Scratch> dir_;
};

// A process that takes the marker and waits until it is killed; returns its
// id once the marker is held.
pid_t StartHolder() {
  // The pipe makes the parent block until the child has tried Acquire, so the liveness check right
  // after StartHolder cannot run before the marker is held.
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(ready[0]);
    plat::RunMarker m;
    const char ok = m.Acquire(kMarker, "BxRun") == plat::RunMarker::Result::kHeld ? 'y' : 'n';
    if (write(ready[1], &ok, 1) != 1) _exit(1);
    // The child never returns into the test runner and keeps its marker held by a running process
    // until the parent sends SIGKILL.
    for (;;) pause();
  }
  close(ready[1]);
  char ok = 'n';
  // If the child exits before writing, read sees end of file and returns 0, so the caller gets -1.
  const bool got = read(ready[0], &ok, 1) == 1;
  close(ready[0]);
  return got && ok == 'y' ? pid : -1;
}

// The id of a process that has ended.
pid_t EndedProcess() {
  const pid_t pid = fork();
  if (pid == 0) _exit(0);
  // Reaping the child means its id names no running process when it is written into a marker.
  waitpid(pid, nullptr, 0);
  return pid;
}

TEST_F(RunMarkerTest, HeldWhileTheProcessRunsAndGoneAfterTheRelease) {
  EXPECT_FALSE(plat::IsRunMarkerLive(kMarker));
  {
    plat::RunMarker m;
    ASSERT_EQ(m.Acquire(kMarker, "BxRun"), plat::RunMarker::Result::kHeld);
    // The expected layout is the tag, CRLF, then "pid " and the decimal id, then CRLF.
    EXPECT_EQ(MarkerBytes(), "BxRun\r\npid " + std::to_string(getpid()) + "\r\n");
    EXPECT_TRUE(plat::IsRunMarkerLive(kMarker));
    // A second start in any process finds it busy and changes nothing.
    plat::RunMarker second;
    EXPECT_EQ(second.Acquire(kMarker, "Other"), plat::RunMarker::Result::kBusy);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_TRUE(plat::IsRunMarkerLive(kMarker));
    EXPECT_EQ(MarkerBytes(), "BxRun\r\npid " + std::to_string(getpid()) + "\r\n");
  }
  EXPECT_FALSE(std::filesystem::exists(HostMarker()));
  EXPECT_FALSE(plat::IsRunMarkerLive(kMarker));
}

TEST_F(RunMarkerTest, AKilledHolderLeavesAStaleMarkerThatIsTakenOver) {
  const pid_t holder = StartHolder();
  ASSERT_GT(holder, 0);
  EXPECT_TRUE(plat::IsRunMarkerLive(kMarker));
  plat::RunMarker m;
  EXPECT_EQ(m.Acquire(kMarker, "BxRun"), plat::RunMarker::Result::kBusy);
  // SIGKILL ends the holder without any release, which leaves its file behind.
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  // The file stays behind, naming the killed process; nobody holds it.
  EXPECT_EQ(MarkerBytes(), "BxRun\r\npid " + std::to_string(holder) + "\r\n");
  EXPECT_FALSE(plat::IsRunMarkerLive(kMarker));
  ASSERT_EQ(m.Acquire(kMarker, "BxRun"), plat::RunMarker::Result::kHeld);
  EXPECT_EQ(MarkerBytes(), "BxRun\r\npid " + std::to_string(getpid()) + "\r\n");
}

TEST_F(RunMarkerTest, LeftoverMarkersOfEndedProcessesAreNotLive) {
  // The last case passes length 8 because the literal holds a NUL byte, which would otherwise end
  // the string early.
  const std::string cases[] = {
      "BxRun\r\npid " + std::to_string(EndedProcess()) + "\r\n",
      "BxRun\r\n",  // an older marker without a process line
      "",
      std::string("\xff\x00pid \r\n", 8),
  };
  for (const std::string& bytes : cases) {
    WriteMarker(bytes);
    EXPECT_FALSE(plat::IsRunMarkerLive(kMarker)) << bytes;
    plat::RunMarker m;
    EXPECT_EQ(m.Acquire(kMarker, "BxRun"), plat::RunMarker::Result::kHeld) << bytes;
  }
}

TEST_F(RunMarkerTest, AMarkerThatCannotBeCreatedIsAFailureNotABusyOne) {
  plat::RunMarker m;
  EXPECT_EQ(m.Acquire("C:\\NoSuchFolder\\DravixRun.tmp", "BxRun"), plat::RunMarker::Result::kFailed);
  EXPECT_FALSE(m.IsHeld());
  EXPECT_FALSE(plat::IsRunMarkerLive("C:\\NoSuchFolder\\DravixRun.tmp"));
}

}  // namespace
