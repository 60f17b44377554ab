// borlex_bench: times opening and saving exchange files in one process (the
// shipped example files and generated files 10 and 100 times their size), and
// whole --script runs of the program; where python3 has lxml, also lxml's parse
// and serialisation of the same files in the same run. Prints a table.
//
//   borlex_bench [--repeats N] [--program PATH] [--only TEXT] [--before BENCH]
// --only keeps the files whose label holds TEXT and leaves out lxml and the
// script runs (for a profiler); --only TextRoom times only Dravix's text layout,
// which the full run prints last. --before runs BENCH, this benchmark built from
// other sources (`./run bench` builds it from an earlier commit), in the same
// run and puts its times beside these. --report prints the times as lines of
// tab-separated fields, for --before.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bench/open_save.h"
#include "bench/processes.h"
#include "bench/text_layout.h"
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


// Times measured by another build of this benchmark (--before), by label.
struct Other {
  std::map<std::string, Case> cases;
  std::map<std::string, Pair> scripts;
  bool ran = false;
};

Other RunBefore(const std::string& bench, int repeats) {
  Other other;
  const bench::RunResult r = bench::RunProgram({bench, "--report", "--repeats", std::to_string(repeats)});
  other.ran = r.started && r.status == 0;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> f;
    std::istringstream fields(line);
    for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
    if (f.size() == 8 && f[0] == "case") {
      Case c;
      c.label = f[1];
      c.ours = {std::atof(f[2].c_str()), std::atof(f[3].c_str())};
      c.open.median = std::atof(f[4].c_str());
      c.save.median = std::atof(f[5].c_str());
      c.peakKb = std::atol(f[6].c_str());
      c.ok = f[7] == "1";
      other.cases[c.label] = c;
    } else if (f.size() == 4 && f[0] == "script") {
      other.scripts[f[1]] = {std::atof(f[2].c_str()), std::atof(f[3].c_str())};
    }
  }
  return other;
}

std::string Peak(long kb) {
  if (kb < 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", kb / 1024.0);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = 31;
  std::string program = BENCH_PROGRAM;
  std::string only, before;
  bool report = false;
  const std::string source = BENCH_SOURCE_DIR;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--peak") == 0 && i + 1 < argc) return PeakMode(argv[i + 1]);
    if (std::strcmp(argv[i], "--repeats") == 0 && i + 1 < argc) repeats = std::max(1, std::atoi(argv[++i]));
    else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) program = argv[++i];
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) only = argv[++i];
    else if (std::strcmp(argv[i], "--before") == 0 && i + 1 < argc) before = argv[++i];
    else if (std::strcmp(argv[i], "--report") == 0) report = true;
    else {
      std::fprintf(stderr,
                   "usage: borlex_bench [--repeats N] [--program PATH] [--only TEXT] [--before BENCH] [--report]\n");
      return 64;
    }
  }
  if (only == "TextRoom") {
    bench::PrintTextLayoutTimes(repeats);
    return 0;
  }
  // The other build first, while this one has not yet made its drive.
  const Other other = before.empty() || report || !only.empty() ? Other{} : RunBefore(before, repeats);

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

  const bool lxml = only.empty() && !report && bench::HaveLxml();
  if (lxml) {
    for (Case& c : cases) c.lxml = bench::LxmlTimes(source + "/bench/lxml_times.py", c.repeats, {c.host}).front();
  }

  // Whole runs of the program, wall time from the start to the exit.
  std::vector<std::pair<std::string, Pair>> scripts;
  std::string failures;
  if (only.empty()) {
    const std::string startScript = drive.Root() + "/start.script";
    const std::string openScript = drive.Root() + "/open_save.script";
    plat::fs::WriteWholeFile("C:\\start.script", "menu 57665\n");
    plat::fs::WriteWholeFile("C:\\open_save.script",
                             "menu 32771\nfile \"C:\\\\in\\\\GEN1.XML\"\nclick 1034\n"
                             "file \"C:\\\\out\\\\SCRIPT.XML\"\nclick 1\nmenu 57665\n");
    for (const auto& [label, script] : {std::pair<std::string, std::string>{"start and exit", startScript},
                                        {"open BED0400 as 5.00, save it, exit", openScript}}) {
      std::vector<double> ms;
      bool ok = true;
      for (int i = 0; i <= repeats; ++i) {
        const bench::RunResult r = bench::RunProgram({program, "--script", script});
        if (ok && !(r.started && r.status == 0)) failures += r.output;
        ok = ok && r.started && r.status == 0;
        if (i > 0) ms.push_back(r.wallMs);
      }
      scripts.emplace_back(ok ? label : label + "  FAILED", bench::BestAndMedian(ms));
    }
  }

  if (report) {
    for (const Case& c : cases)
      std::printf("case\t%s\t%.4f\t%.4f\t%.4f\t%.4f\t%ld\t%d\n", c.label.c_str(), c.ours.best, c.ours.median,
                  c.open.median, c.save.median, c.peakKb, c.ok ? 1 : 0);
    for (const auto& [label, p] : scripts) std::printf("script\t%s\t%.4f\t%.4f\n", label.c_str(), p.best, p.median);
    return 0;
  }

  const bool withBefore = other.ran;
  if (!before.empty() && !withBefore && only.empty()) std::printf("(--before %s did not run)\n", before.c_str());
  std::printf("open+save in one process, ms (best / median of N runs; open and save medians)%s\n",
              withBefore ? "; before: the other build's best / median" : "");
  std::printf("%-52s %8s %4s", "file", "KB", "N");
  if (withBefore) std::printf(" %8s %8s", "before", "bef med");
  std::printf(" %8s %8s %7s %7s %8s %8s %7s %9s\n", "best", "median", "open", "save", "lxml", "lxml med", "ratio",
              "peak MB");
  for (const Case& c : cases) {
    std::string peak = Peak(c.peakKb);
    std::printf("%-52s %8.1f %4d", c.label.c_str(), c.bytes / 1024.0, c.repeats);
    if (withBefore) {
      auto it = other.cases.find(c.label);
      const Case* b = it == other.cases.end() ? nullptr : &it->second;
      std::printf(" %8s %8s", b ? Ms(b->ours.best).c_str() : "-", b ? Ms(b->ours.median).c_str() : "-");
      if (b && b->peakKb >= 0) peak = Peak(b->peakKb) + "->" + peak;
    }
    std::printf(" %8s %8s %7s %7s %8s %8s %7s %9s%s\n", Ms(c.ours.best).c_str(), Ms(c.ours.median).c_str(),
                Ms(c.open.median).c_str(), Ms(c.save.median).c_str(), Ms(c.lxml.best).c_str(),
                Ms(c.lxml.median).c_str(), Ratio(c.ours.median, c.lxml.median).c_str(), peak.c_str(),
                c.ok ? "" : "  FAILED");
  }
  if (!lxml && only.empty()) std::printf("(lxml: /usr/bin/python3 with lxml is not installed; no ratios)\n");
  std::printf("ratio: our median over lxml's median (parse+serialise); peak MB: peak resident size of a process\nthat only starts, opens and saves that file%s\n",
              withBefore ? " (before->after)" : "");

  if (!only.empty()) return 0;
  std::printf("\n--script runs of %s, wall ms (best / median of %d runs)\n", program.c_str(), repeats);
  std::printf("%-52s", "script");
  if (withBefore) std::printf(" %8s %8s", "before", "bef med");
  std::printf(" %8s %8s\n", "best", "median");
  for (const auto& [label, p] : scripts) {
    std::printf("%-52s", label.c_str());
    if (withBefore) {
      auto it = other.scripts.find(label);
      std::printf(" %8s %8s", it == other.scripts.end() ? "-" : Ms(it->second.best).c_str(),
                  it == other.scripts.end() ? "-" : Ms(it->second.median).c_str());
    }
    std::printf(" %8s %8s\n", Ms(p.best).c_str(), Ms(p.median).c_str());
  }
  if (!failures.empty()) std::printf("%s", failures.c_str());
  bench::PrintTextLayoutTimes(repeats);
  return 0;
}
