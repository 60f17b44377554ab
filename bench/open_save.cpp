/*
 * Builds a private drive C under /tmp and drives the exchange hub with no window, to time opening
 * and saving. BenchDrive's constructor copies the data folder in, makes in and out, and sets
 * BORLEX_DRIVE_C in this process's environment, so the drive is made before StartProgram runs.
 * StartProgram installs one shared headless front end. Each OpenAndSave then makes a fresh hub and
 * times two clicks: the open click gets the queued input name and the OK click gets the output
 * name. ScaleBedFile makes larger inputs by repeating runs of records.
 */
#include "bench/open_save.h"

#include <stdlib.h>

#include <filesystem>

#include "bench/processes.h"
#include "borlex/exchange_hub.h"
#include "borlex/settings/options.h"
#include "borlex/program_state.h"
#include "borlex/sections/work_files.h"
#include "borlex/strings.h"
#include "platform/fs.h"
#include "platform/ui/cursor.h"
#include "platform/ui/dialog.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"

namespace bench {

namespace fsys = std::filesystem;

BenchDrive::BenchDrive(const std::string& dataFolder) {
  char name[] = "/tmp/borlex_bench.XXXXXX";
  // If mkdtemp fails, root_ stays empty: the caller sees an empty Root() and the destructor
  // removes nothing.
  if (mkdtemp(name) == nullptr) return;
  root_ = name;
  const fsys::path data = fsys::path(root_) / "PawlgGT" / "Borlex2026";
  fsys::create_directories(data);
  fsys::copy(dataFolder, data, fsys::copy_options::recursive | fsys::copy_options::overwrite_existing);
  fsys::create_directories(fsys::path(root_) / "in");
  fsys::create_directories(fsys::path(root_) / "out");
  setenv("BORLEX_DRIVE_C", root_.c_str(), 1);
}

BenchDrive::~BenchDrive() {
  std::error_code ec;
  if (!root_.empty()) fsys::remove_all(root_, ec);
}

std::string BenchDrive::HostOf(const std::string& name) const { return root_ + "/in/" + name; }

std::string BenchDrive::AddInput(const std::string& hostPath, const std::string& name) {
  fsys::copy_file(hostPath, HostOf(name), fsys::copy_options::overwrite_existing);
  return "C:\\in\\" + name;
}

std::string BenchDrive::WriteInput(const std::string& name, const std::string& bytes) {
  plat::fs::WriteWholeFile("C:\\in\\" + name, bytes);
  return "C:\\in\\" + name;
}

namespace {
ui::Headless& FrontEnd() {
  // A function-local static made on first use, so the front end StartProgram registers is the same
  // one whose queue OpenAndSave fills.
  static ui::Headless fe;
  return fe;
}

}  // namespace

void StartProgram() {
  borlex::ResetProgramState();
  ui::SetFrontEnd(&FrontEnd());
  ui::ResetCursor();
  borlex::RegisterStrings();
  borlex::InitFoldersAndOptions();
}

OpenSaveTime OpenAndSave(const std::string& winIn, const std::string& winOut) {
  ui::Headless& fe = FrontEnd();
  OpenSaveTime t;
  // Each run starts from the empty sections of 新規作成, not from the same
  // file's sections still in place, as when the files of a campaign are
  // opened one after another.
  borlex::ResetSectionFiles();
  borlex::CBoringExchangeDlg hub;
  hub.Create();
  // Reset drops answers left over from an earlier call, so the name queued next is the one the
  // open click receives.
  fe.Reset();
  fe.QueueFile(winIn);
  const double t0 = NowMs();
  ui::ClickControl(1034);
  const double t1 = NowMs();
  const bool opened = hub.GetDlgItemText(1006) == winIn;
  fe.Reset();
  fe.QueueFile(winOut);
  // The header page, when the opened file gave no header, is confirmed.
  fe.Queue([] { ui::ClickControl(ui::IDOK); });
  ui::ClickControl(ui::IDOK);
  const double t2 = NowMs();
  // A hub that did not end is ended with IDCANCEL, so it is not left open when the next call makes
  // a new one.
  const bool saved = hub.IsEnded();
  if (!saved) hub.EndDialog(ui::IDCANCEL);
  ui::CloseEndedModeless();
  t.openMs = t1 - t0;
  t.saveMs = t2 - t1;
  t.ok = opened && saved;
  return t;
}

// Splits the lines between the <コア情報> line and </コア情報> into top-level blocks by tracking depth. A
// block's tag is its first line up to '>', attributes included. Consecutive blocks with the same
// tag form a run, and each run is written times times when the tag changes. Example, times 2:
// blocks <A>,<A>,<B> give <A><A><A><A><B><B>. If the tags are missing or out of order, the input
// comes back unchanged.
std::string ScaleBedFile(const std::string& bytes, int times) {
  // Our own files hold one element a line: records are the blocks one level
  // below <コア情報>; a run of blocks of one tag is a section.
  const std::string open = "<コア情報>", close = "</コア情報>";
  const std::size_t begin = bytes.find(open);
  const std::size_t end = bytes.rfind(close);
  if (begin == std::string::npos || end == std::string::npos || end < begin) return bytes;
  const std::size_t bodyStart = bytes.find('\n', begin) + 1;
  std::string out = bytes.substr(0, bodyStart);
  std::string run, runTag, block, blockTag;
  int depth = 0;
  auto flushRun = [&] {
    for (int i = 0; i < times; ++i) out += run;
    run.clear();
  };
  for (std::size_t p = bodyStart; p < end;) {
    std::size_t nl = bytes.find('\n', p);
    nl = nl == std::string::npos ? end : nl + 1;
    const std::string line = bytes.substr(p, nl - p);
    p = nl;
    const bool isEnd = line.compare(0, 2, "</") == 0;
    const std::size_t gt = line.find('>');
    // A line opens a level only if it starts with '<' and holds no second '<', so a one-line
    // <x>v</x> leaves depth alone.
    const bool isStart = !isEnd && line[0] == '<' && gt != std::string::npos &&
                         line.find('<', 1) == std::string::npos;
    if (depth == 0) blockTag = gt != std::string::npos ? line.substr(0, gt + 1) : line;
    block += line;
    if (isStart) ++depth;
    if (isEnd && depth > 0) --depth;
    if (depth == 0) {
      if (blockTag != runTag) flushRun();
      runTag = blockTag;
      run += block;
      block.clear();
    }
  }
  run += block;
  flushRun();
  out += bytes.substr(end);
  return out;
}

}  // namespace bench
