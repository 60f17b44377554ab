// One Borlex per data folder: the running program holds its marker, a second
// start on that folder says so and ends touching nothing, and the work of a
// program that was killed is offered back at the next start.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "borlex/app.h"
#include "borlex/sections/work_files.h"
#include "common/message_ids.h"
#include "platform/run_marker.h"
#include "platform/ui/input.h"
#include "tests/borlex/main_window_fixture.h"

extern char** environ;

using namespace borlex;

namespace {

constexpr const char* kMarker = "C:\\PawlgGT\\Borlex2026\\BorlexRun.tmp";

// One borehole as the work files hold it while the user works on it.
const std::string kHeader =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0500.DTD\">\r\n"
    "<ボーリング情報 DTD_version=\"5.00\">\r\n<基礎情報>\r\n<公開フラグ_電子納品>1</公開フラグ_電子納品>\r\n"
    "</基礎情報>\r\n";
const std::string kTitle =
    "<標題情報>\r\n<調査基本情報>\r\n<調査名>県道改良</調査名>\r\n<ボーリング総数>1</ボーリング総数>\r\n"
    "<ボーリング連番>1</ボーリング連番>\r\n</調査基本情報>\r\n</標題情報>\r\n";
const std::string kCoreInfo =
    "<コア情報>\r\n<工学的地質区分名現場土質名>\r\n<工学的地質区分名現場土質名_下端深度>12.00"
    "</工学的地質区分名現場土質名_下端深度>\r\n</工学的地質区分名現場土質名>\r\n";
const std::string kColour = "<色調>\r\n<色調_下端深度>12.00</色調_下端深度>\r\n<色調_色調名>褐</色調_色調名>\r\n</色調>\r\n";
const std::string kAge =
    "<地質時代>\r\n<地質時代_下端深度>12.00</地質時代_下端深度>\r\n<地質時代_地質時代名>完新世</地質時代_地質時代名>\r\n"
    "</地質時代>\r\n";

// Every file under a folder, by its path below it, with its bytes.
std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    files[std::filesystem::relative(e.path(), root).string()] = s.str();
  }
  return files;
}

struct Finished {
  int status = -1;         // exit status, -1 when it did not exit
  std::string transcript;  // its standard output
};

// Runs the built program with --script on a script of no commands, on the
// drive C this process has; waits for it.
Finished RunProgram(const std::string& program, const std::string& script) {
  Finished f;
  int out[2];
  if (pipe(out) != 0) return f;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string flag = "--script";
  std::string path = script;
  std::string name = program;
  char* argv[] = {name.data(), flag.data(), path.data(), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return f;
  }
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) f.transcript.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  f.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return f;
}

std::string ReadHost(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

class RunMarkerStartTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    plat::fs::MakeFolders("C:\\out");
    InitFoldersAndOptions();  // the work files' folder, for a test that writes them before a start
  }
  // The borehole's work files and the mark of an edit no saved file holds.
  void WriteBorehole() {
    ResetSectionFiles();
    WriteData("Ztmp0.tmp", kHeader);
    WriteData("Ztmp10.tmp", kTitle);
    WriteData("Ztmp20.tmp", kCoreInfo);
    WriteData("Ztmp40.tmp", kColour);
    WriteData("Ztmp310.tmp", kAge);
    MarkWorkFilesEdited();
  }
  // What the exchange file of that borehole holds, every section in order.
  static std::string WholeBorehole() {
    return kHeader + kTitle + kCoreInfo + kColour + kAge + "</コア情報>\r\n</ボーリング情報>\r\n";
  }
  std::vector<int> Ids() const {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::function<void()> Menu(int id) {
    return [this, id] { ASSERT_TRUE(framePtr->OnCommand(id)); };
  }
  std::filesystem::path DataFolderHost() const { return root / "PawlgGT" / "Borlex2026"; }
  std::string MarkerText(long pid) const { return "BorlexRun\r\npid " + std::to_string(pid) + "\r\n"; }
};

// A running program holds its marker, naming its process; it goes with the
// program's end.
TEST_F(RunMarkerStartTest, TheRunningProgramHoldsTheMarkerAndLetsItGoAtItsEnd) {
  bool live = false;
  std::string bytes;
  Run({[&] {
    live = plat::IsRunMarkerLive(kMarker);
    bytes = ReadData("BorlexRun.tmp");
  }});
  EXPECT_TRUE(live);
  EXPECT_EQ(bytes, MarkerText(getpid()));
  EXPECT_FALSE(DataExists("BorlexRun.tmp"));
  EXPECT_FALSE(plat::IsRunMarkerLive(kMarker));
}

// The built program started a second time on the data folder of a running
// one: it says so and ends, and every file of the drive stays byte for byte
// (the running program's work files, its edit mark, its marker); the
// running program then saves the whole borehole.
TEST_F(RunMarkerStartTest, ASecondProgramOnTheSameFolderTellsAndTouchesNothing) {
  const std::string script = (root / "second.script").string();
  std::ofstream(script) << "# a second start, nothing more\n";
  Finished second;
  std::map<std::string, std::string> before, after;
  Run({[&] { WriteBorehole(); }, Menu(kCmdBoringXml),
       [&] {
         before = FilesUnder(root);
         second = RunProgram(BORLEX_PROGRAM, script);
         after = FilesUnder(root);
       },
       [&] {
         fe.QueueFile("C:\\out\\BED0001.XML");
         ui::ClickControl(ui::IDOK);
       }});
  EXPECT_EQ(second.status, 0) << second.transcript;
  // The transcript is UTF-8; the message as the string table holds it.
  EXPECT_EQ(second.transcript,
            plat::Cp932ToUtf8("open main \"Borlex2026\"\n"
                              "message 5021 \"Borlexは既に起動しています（データフォルダ C:\\PawlgGT\\Borlex2026）.\\n"
                              "起動中のBorlexの画面で作業を続けてください.\\nこのBorlexは終了します.\" OK -> OK (default)\n"
                              "close main\nend\n"));
  ASSERT_FALSE(before.empty());
  EXPECT_EQ(after, before);
  EXPECT_EQ(before.at("PawlgGT/Borlex2026/BorlexRun.tmp"), MarkerText(getpid()));
  EXPECT_EQ(before.at("PawlgGT/Borlex2026/Ztmp40.tmp"), kColour);
  // The running program's save: no question, every section.
  EXPECT_TRUE(fe.Messages().empty()) << fe.Messages()[0].text;
  EXPECT_EQ(ReadHost(root / "out" / "BED0001.XML"), WholeBorehole());
}

// A program killed while it holds the data folder leaves its marker file
// behind, but no lock: the next start takes the marker over and offers the
// killed program's edit back; はい keeps every work file and the hub counts
// them.
TEST_F(RunMarkerStartTest, AfterAKilledProgramTheNextStartOffersItsWorkBack) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    close(ready[0]);
    Run({[&] {
      WriteBorehole();
      const char ok = plat::IsRunMarkerLive(kMarker) ? 'y' : 'n';
      if (write(ready[1], &ok, 1) != 1) _exit(1);
      for (;;) pause();
    }});
    _exit(1);
  }
  close(ready[1]);
  char ok = 'n';
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  close(ready[0]);
  ASSERT_EQ(ok, 'y');
  const auto working = FilesUnder(DataFolderHost());

  // While it runs, a start in this process is refused and changes nothing.
  Run({});
  EXPECT_EQ(Ids(), std::vector<int>{kMsgBorlexRunning});
  EXPECT_EQ(FilesUnder(DataFolderHost()), working);

  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EQ(ReadData("BorlexRun.tmp"), MarkerText(first));  // left behind, held by nobody

  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  std::string colourCount, ageCount, marker;
  Run({Menu(kCmdBoringXml), [&] {
         colourCount = ui::ActiveDialog()->GetDlgItemText(1121);
         ageCount = ui::ActiveDialog()->GetDlgItemText(1153);
         marker = ReadData("BorlexRun.tmp");
       },
       [] { ui::ClickControl(ui::IDCANCEL); }});
  EXPECT_EQ(Ids(), std::vector<int>{kMsgUnsavedAtStart});
  EXPECT_EQ(colourCount, "1");
  EXPECT_EQ(ageCount, "1");
  EXPECT_EQ(marker, MarkerText(getpid()));
  auto now = FilesUnder(DataFolderHost());
  now.erase("BorlexRun.tmp");
  auto then = working;
  then.erase("BorlexRun.tmp");
  EXPECT_EQ(now, then);
}

// Marker files no running program holds never lock the user out: whatever
// they hold, the start goes on as after any ended run.
TEST_F(RunMarkerStartTest, AMarkerNoRunningProgramHoldsLocksNobodyOut) {
  const pid_t ended = fork();
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const std::string cases[] = {MarkerText(ended), "", "BorlexRun\r\n", std::string("\x81\x00pid 1\r\n", 9)};
  for (const std::string& marker : cases) {
    WriteBorehole();
    WriteData("BorlexRun.tmp", marker);
    fe.Reset();
    fe.QueueAnswer(ui::IDNO);  // the leftovers of that run are not wanted
    Run({});
    EXPECT_EQ(Ids(), std::vector<int>{kMsgUnsavedAtStart}) << marker;
    EXPECT_FALSE(DataExists("Ztmp40.tmp")) << marker;
    EXPECT_TRUE(DataExists("Ztmp0.tmp"));
    EXPECT_FALSE(DataExists("BorlexRun.tmp")) << marker;
  }
}
