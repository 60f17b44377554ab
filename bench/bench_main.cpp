// borlex_bench: times opening and saving exchange files in one process (the
// shipped example files and generated files 10 and 100 times their size), and
// whole --script runs of the program (with their page faults, peak memory and
// system calls); where python3 has lxml, also lxml's parse and serialisation
// of the same files, and its whole process, in the same run. Prints tables.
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
#include "bench/script_runs.h"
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
  const bench::RunResult r = bench::RunMeasured({self, "--peak", win});
  long kb = -1;
  int ok = 0;
  // The process's own count holds the benchmark's size; run_measured's does not.
  return r.started && std::sscanf(r.output.c_str(), "%ld %d", &kb, &ok) == 2 && ok ? r.peakKb : -1;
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
  std::map<std::string, bench::ScriptRun> scripts;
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
    } else if (bench::ScriptRun run; bench::ParseScriptReport(f, run)) {
      other.scripts[run.label] = run;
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

  // Whole runs of the program, from the start to the exit: starting alone,
  // and opening and saving the example, the older example saved as the
  // current version, and the files 10 and 100 times its size.
  std::vector<bench::ScriptRun> scripts;
  if (only.empty()) {
    const std::string lxmlScript = !report && bench::HaveLxml() ? source + "/bench/lxml_times.py" : std::string();
    plat::fs::WriteWholeFile("C:\\start.script", "menu 57665\n");
    scripts.push_back(
        bench::RunScriptCase(program, {"start and exit", drive.Root() + "/start.script", "", repeats}, ""));
    const std::pair<std::string, std::string> opens[] = {
        {"open BED0400 as 5.00, save it, exit", "GEN1.XML"},
        {"open BED0400 (4.00), save it as 5.00, exit", "EX.XML"},
        {"open BED0400 as 5.00 x10, save it, exit", "GEN10.XML"},
        {"open BED0400 as 5.00 x100, save it, exit", "GEN100.XML"}};
    for (const auto& [label, name] : opens) {
      const std::string script = "open_" + name + ".script";
      plat::fs::WriteWholeFile("C:\\" + script, "menu 32771\nfile \"C:\\\\in\\\\" + name +
                                                     "\"\nclick 1034\nfile \"C:\\\\out\\\\SCRIPT.XML\"\nclick 1\nmenu 57665\n");
      const std::string input = drive.HostOf(name);
      const int n = fsys::file_size(input) > 1000000 ? std::max(3, repeats / 4) : repeats;
      scripts.push_back(bench::RunScriptCase(program, {label, drive.Root() + "/" + script, input, n}, lxmlScript));
    }
  }

  if (report) {
    for (const Case& c : cases)
      std::printf("case\t%s\t%.4f\t%.4f\t%.4f\t%.4f\t%ld\t%d\n", c.label.c_str(), c.ours.best, c.ours.median,
                  c.open.median, c.save.median, c.peakKb, c.ok ? 1 : 0);
    for (const bench::ScriptRun& run : scripts) std::printf("%s\n", bench::ScriptReportLine(run).c_str());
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
  bench::PrintScriptRuns(program, repeats, scripts, withBefore ? &other.scripts : nullptr);
  bench::PrintTextLayoutTimes(repeats);
  return 0;
}
