// borlex_bench: times opening and saving exchange files in one process (the
// shipped example files and generated files 10 and 100 times their size), and
// whole --script runs of the program; where python3 has lxml, also lxml's parse
// and serialisation of the same files in the same run. Prints a table.
//
//   borlex_bench [--repeats N] [--program PATH] [--only TEXT]
// --only keeps the files whose label holds TEXT and leaves out lxml and the
// script runs (for a profiler).
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/open_save.h"
#include "bench/processes.h"
#include "platform/fs.h"

namespace {

namespace fsys = std::filesystem;
using bench::Pair;

struct Case {
  std::string label, win, host;
  std::size_t bytes = 0;
  int repeats = 0;
  Pair ours, open, save, lxml;
  long peakKb = -1;
  bool ok = true;
};

long MaxRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

// --peak WINPATH: one open+save in a fresh process; prints the peak resident
// size in KB.
int PeakMode(const std::string& win) {
  bench::StartProgram();
  const bench::OpenSaveTime t = bench::OpenAndSave(win, "C:\\out\\peak.XML");
  std::printf("%ld %d\n", MaxRssKb(), t.ok ? 1 : 0);
  return 0;
}

// The peak resident size of a fresh process opening and saving win, KB; -1
// when that failed.
long PeakKb(const std::string& win) {
  char self[4096];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return -1;
  self[n] = '\0';
  const bench::RunResult r = bench::RunProgram({self, "--peak", win});
  long kb = -1;
  int ok = 0;
  return r.started && std::sscanf(r.output.c_str(), "%ld %d", &kb, &ok) == 2 && ok ? kb : -1;
}

std::string Ms(double v) {
  if (v < 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, v < 10 ? "%.2f" : v < 100 ? "%.1f" : "%.0f", v);
  return buf;
}

std::string Ratio(double ours, double theirs) {
  if (ours < 0 || theirs <= 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1fx", ours / theirs);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = 31;
  std::string program = BENCH_PROGRAM;
  std::string only;
  const std::string source = BENCH_SOURCE_DIR;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--peak") == 0 && i + 1 < argc) return PeakMode(argv[i + 1]);
    if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc) repeats = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) program = argv[++i];
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
    else {
      std::fprintf(stderr, "usage: borlex_bench [--repeats N] [--program PATH] [--only TEXT]\n");
      return 64;
    }
  }

  bench::BenchDrive drive(source + "/data");
  if (drive.Root().empty()) {
    std::fprintf(stderr, "borlex_bench: cannot make a drive C under /tmp\n");
    return 1;
  }
  bench::StartProgram();

  std::vector<Case> cases;
  std::vector<fsys::path> fixtures;
  for (const auto& e : fsys::directory_iterator(source + "/tests/borlex/import/fixtures/bed")) {
    std::string ext = e.path().extension().string();
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (ext == ".xml") fixtures.push_back(e.path());
  }
  std::sort(fixtures.begin(), fixtures.end());
  for (const fsys::path& p : fixtures) {
    Case c;
    c.label = p.filename().string();
    c.win = drive.AddInput(p.string(), c.label);
    c.host = drive.HostOf(c.label);
    cases.push_back(c);
  }
  // The example of the newest older version saved as a current-version file,
  // and that file 10 and 100 times over.
  const std::string example = drive.AddInput(source + "/tests/borlex/import/fixtures/bed/BED0400.XML", "EX.XML");
  bench::OpenAndSave(example, "C:\\out\\EX500.XML");
  std::string current;
  plat::fs::ReadWholeFile("C:\\out\\EX500.XML", current);
  for (int times : {1, 10, 100}) {
    Case c;
    c.label = times == 1 ? "BED0400 as 5.00" : "BED0400 as 5.00 x" + std::to_string(times);
    const std::string name = "GEN" + std::to_string(times) + ".XML";
    c.win = drive.WriteInput(name, bench::ScaleBedFile(current, times));
    c.host = drive.HostOf(name);
    cases.push_back(c);
  }

  if (!only.empty())
    cases.erase(std::remove_if(cases.begin(), cases.end(),
                               [&](const Case& c) { return c.label.find(only) == std::string::npos; }),
                cases.end());
  for (Case& c : cases) {
    c.bytes = static_cast<std::size_t>(fsys::file_size(c.host));
    c.repeats = c.bytes > 1000000 ? std::max(3, repeats / 4) : repeats;
    std::vector<double> total, open, save;
    bench::OpenAndSave(c.win, "C:\\out\\OUT.XML");  // warm-up
    for (int i = 0; i < c.repeats; ++i) {
      const bench::OpenSaveTime t = bench::OpenAndSave(c.win, "C:\\out\\OUT.XML");
      c.ok = c.ok && t.ok;
      total.push_back(t.openMs + t.saveMs);
      open.push_back(t.openMs);
      save.push_back(t.saveMs);
    }
    c.ours = bench::BestAndMedian(total);
    c.open = bench::BestAndMedian(open);
    c.save = bench::BestAndMedian(save);
    if (only.empty() && c.label.rfind("BED0400 as 5.00", 0) == 0) c.peakKb = PeakKb(c.win);
  }

  const bool lxml = only.empty() && bench::HaveLxml();
  if (lxml) {
    std::vector<std::string> hosts;
    for (const Case& c : cases) hosts.push_back(c.host);
    std::vector<Pair> times;
    for (const Case& c : cases) {
      const std::vector<Pair> one = bench::LxmlTimes(source + "/bench/lxml_times.py", c.repeats, {c.host});
      times.push_back(one.front());
    }
    for (std::size_t i = 0; i < cases.size(); ++i) cases[i].lxml = times[i];
  }

  std::printf("open+save in one process, ms (best / median of N runs; open and save medians)\n");
  std::printf("%-52s %8s %4s %8s %8s %7s %7s %8s %8s %7s %9s\n", "file", "KB", "N", "best", "median", "open",
              "save", "lxml", "lxml med", "ratio", "peak MB");
  for (const Case& c : cases) {
    char peak[32] = "-";
    if (c.peakKb >= 0) std::snprintf(peak, sizeof peak, "%.1f", c.peakKb / 1024.0);
    std::printf("%-52s %8.1f %4d %8s %8s %7s %7s %8s %8s %7s %9s%s\n", c.label.c_str(), c.bytes / 1024.0, c.repeats,
                Ms(c.ours.best).c_str(), Ms(c.ours.median).c_str(), Ms(c.open.median).c_str(),
                Ms(c.save.median).c_str(), Ms(c.lxml.best).c_str(), Ms(c.lxml.median).c_str(),
                Ratio(c.ours.median, c.lxml.median).c_str(), peak, c.ok ? "" : "  FAILED");
  }
  if (!lxml && only.empty()) std::printf("(lxml: /usr/bin/python3 with lxml is not installed; no ratios)\n");
  std::printf("ratio: our median over lxml's median (parse+serialise); peak MB: peak resident size of a process\nthat only starts, opens and saves that file\n");

  if (!only.empty()) return 0;
  // Whole runs of the program, wall time from the start to the exit.
  const std::string startScript = drive.Root() + "/start.script";
  const std::string openScript = drive.Root() + "/open_save.script";
  plat::fs::WriteWholeFile("C:\\start.script", "menu 57665\n");
  plat::fs::WriteWholeFile("C:\\open_save.script",
                           "menu 32771\nfile \"C:\\\\in\\\\GEN1.XML\"\nclick 1034\n"
                           "file \"C:\\\\out\\\\SCRIPT.XML\"\nclick 1\nmenu 57665\n");
  std::printf("\n--script runs of %s, wall ms (best / median of %d runs)\n", program.c_str(), repeats);
  std::printf("%-52s %8s %8s\n", "script", "best", "median");
  for (const auto& [label, script] : {std::pair<std::string, std::string>{"start and exit", startScript},
                                      {"open BED0400 as 5.00, save it, exit", openScript}}) {
    std::vector<double> ms;
    bool ok = true;
    std::string failure;
    for (int i = 0; i <= repeats; ++i) {
      const bench::RunResult r = bench::RunProgram({program, "--script", script});
      if (ok && !(r.started && r.status == 0)) failure = r.output;
      ok = ok && r.started && r.status == 0;
      if (i > 0) ms.push_back(r.wallMs);
    }
    const Pair p = bench::BestAndMedian(ms);
    std::printf("%-52s %8s %8s%s\n", label.c_str(), Ms(p.best).c_str(), Ms(p.median).c_str(), ok ? "" : "  FAILED");
    if (!ok) std::printf("%s", failure.c_str());
  }
  return 0;
}
