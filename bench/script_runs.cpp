/*
 * Times whole --script runs of the program and turns them into report lines and a table.
 * RunScriptCase runs the script through RunMeasured repeats+1 times and drops the first run. It
 * reduces the rest to best and median wall time and to medians of CPU, faults and peak, counts
 * system calls in one further run, and can also time lxml's whole process on the same input.
 * ScriptReportLine writes one tab-separated line and ParseScriptReport reads it back, which is how
 * another build's runs reach PrintScriptRuns as before.
 */
#include "bench/script_runs.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace bench {

namespace {

// Takes the upper middle without averaging, unlike BestAndMedian: {1, 2, 3, 4} gives 3; an empty
// list gives -1, which prints as '-'.
long Median(std::vector<long> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Uses fewer decimals as values grow: 3.141 gives 3.14, 42.5 gives 42.5, 123.4 gives 123;
// negatives print '-'.
std::string Ms(double v) {
  if (v < 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, v < 10 ? "%.2f" : v < 100 ? "%.1f" : "%.0f", v);
  return buf;
}

std::string Count(long n) { return n < 0 ? "-" : std::to_string(n); }

std::string Mb(long kb) {
  if (kb < 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", kb / 1024.0);
  return buf;
}

// "before->after", or the value alone without a before.
std::string Both(const std::string& before, const std::string& after, bool withBefore) {
  return withBefore ? before + "->" + after : after;
}

// Two decimals here; '-' when ours is unknown or theirs is not positive, so a zero lxml time never
// divides.
std::string Ratio(double ours, double theirs) {
  if (ours < 0 || theirs <= 0) return "-";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", ours / theirs);
  return buf;
}

std::string CallList(const SystemCalls& calls) {
  std::string out;
  for (const auto& [name, n] : calls.top) out += (out.empty() ? "" : " ") + name + "=" + std::to_string(n);
  return out;
}

}  // namespace

ScriptRun RunScriptCase(const std::string& program, const ScriptCase& c, const std::string& lxmlScript) {
  ScriptRun run;
  run.label = c.label;
  std::vector<double> ms, cpu;
  std::vector<long> faults, peaks;
  // Makes repeats+1 runs: the first only warms caches and is not timed, so with repeats 0 every
  // summary stays -1.
  for (int i = 0; i <= c.repeats; ++i) {
    const RunResult r = RunMeasured({program, "--script", c.script});
    const bool ok = r.started && r.status == 0;
    // Keeps the output of the first failing run only. Any failure, the warm-up included, marks the
    // case failed, but its times still count.
    if (run.ok && !ok) run.failure = r.output;
    run.ok = run.ok && ok;
    if (i == 0) continue;  // the first run warms the caches
    ms.push_back(r.wallMs);
    cpu.push_back(r.cpuMs);
    faults.push_back(r.pageFaults);
    peaks.push_back(r.peakKb);
  }
  run.wall = BestAndMedian(ms);
  run.cpuMs = BestAndMedian(cpu).median;
  run.faults = Median(faults);
  run.peakKb = Median(peaks);
  // System calls come from one extra run under strace, not from the timed runs.
  run.calls = CountSystemCalls({program, "--script", c.script}, 8);
  if (!lxmlScript.empty() && !c.input.empty()) {
    const std::string out = c.input + ".lxml-out";
    std::vector<double> lxml, lxmlCpu;
    for (int i = 0; i <= c.repeats; ++i) {
      const RunResult r = RunMeasured({"/usr/bin/python3", lxmlScript, "--process", c.input, out});
      // Any failed lxml run drops all lxml wall times, so the lxml columns show '-'.
      if (!r.started || r.status != 0) {
        lxml.clear();
        break;
      }
      if (i == 0) continue;
      lxml.push_back(r.wallMs);
      lxmlCpu.push_back(r.cpuMs);
    }
    std::remove(out.c_str());
    run.lxml = BestAndMedian(lxml);
    run.lxmlCpuMs = BestAndMedian(lxmlCpu).median;
  }
  return run;
}

std::string ScriptReportLine(const ScriptRun& run) {
  char buf[256];
  // The field order must match the indices ParseScriptReport reads: label, best, median, faults,
  // peak, call total, lxml median, ok, CPU, then the call list. The tabs at both ends make the
  // label and the list fields of their own. With an empty list, splitting on tabs yields ten
  // fields, which the reader accepts.
  std::snprintf(buf, sizeof buf, "\t%.4f\t%.4f\t%ld\t%ld\t%ld\t%.4f\t%d\t%.4f\t", run.wall.best, run.wall.median,
                run.faults, run.peakKb, run.calls.total, run.lxml.median, run.ok ? 1 : 0, run.cpuMs);
  return "script\t" + run.label + buf + CallList(run.calls);
}

bool ParseScriptReport(const std::vector<std::string>& f, ScriptRun& run) {
  // Any other line, such as a case line, is refused; numbers that fail to parse read as 0.
  if (f.size() < 10 || f[0] != "script") return false;
  run.label = f[1];
  run.wall = {std::atof(f[2].c_str()), std::atof(f[3].c_str())};
  run.faults = std::atol(f[4].c_str());
  run.peakKb = std::atol(f[5].c_str());
  run.calls.total = std::atol(f[6].c_str());
  run.lxml.median = std::atof(f[7].c_str());
  run.ok = f[8] == "1";
  run.cpuMs = std::atof(f[9].c_str());
  if (f.size() > 10) {
    std::istringstream pairs(f[10]);
    for (std::string p; pairs >> p;) {
      const std::size_t eq = p.find('=');
      if (eq != std::string::npos) run.calls.top.emplace_back(p.substr(0, eq), std::atol(p.c_str() + eq + 1));
    }
  }
  return true;
}

void PrintScriptRuns(const std::string& program, int repeats, const std::vector<ScriptRun>& runs,
                     const std::map<std::string, ScriptRun>* before) {
  const bool withBefore = before != nullptr;
  std::printf("\n--script runs of %s: wall ms (best / median of up to %d runs), lxml's process (python3\n"
              "parsing and writing the same file, median wall ms), ratio (our median over lxml's), cpu: user+system\n"
              "ms and its ratio to lxml's, page faults and peak MB (medians), system calls (one run under\n"
              "strace -c -f)%s\n",
              program.c_str(), repeats, withBefore ? "; before->after" : "");
  std::printf("%-44s", "script");
  if (withBefore) std::printf(" %8s %8s", "before", "bef med");
  std::printf(" %8s %8s %9s %11s %13s %11s %12s %11s %12s\n", "best", "median", "lxml proc", "ratio", "cpu",
              "cpu ratio", "page faults", "peak MB", "syscalls");
  std::string failures;
  for (const ScriptRun& r : runs) {
    const ScriptRun* b = nullptr;
    if (withBefore) {
      auto it = before->find(r.label);
      if (it != before->end()) b = &it->second;
    }
    const ScriptRun none;
    // A label the other build did not report is filled from a default-built ScriptRun.
    const ScriptRun& o = b ? *b : none;
    std::printf("%-44s", r.label.c_str());
    if (withBefore) std::printf(" %8s %8s", Ms(o.wall.best).c_str(), Ms(o.wall.median).c_str());
    std::printf(" %8s %8s %9s %11s %13s %11s %12s %11s %12s%s\n", Ms(r.wall.best).c_str(), Ms(r.wall.median).c_str(),
                Ms(r.lxml.median).c_str(),
                Both(Ratio(o.wall.median, r.lxml.median), Ratio(r.wall.median, r.lxml.median), withBefore).c_str(),
                Both(Ms(o.cpuMs), Ms(r.cpuMs), withBefore).c_str(),
                Both(Ratio(o.cpuMs, r.lxmlCpuMs), Ratio(r.cpuMs, r.lxmlCpuMs), withBefore).c_str(),
                Both(Count(o.faults), Count(r.faults), withBefore).c_str(),
                Both(Mb(o.peakKb), Mb(r.peakKb), withBefore).c_str(),
                Both(Count(o.calls.total), Count(r.calls.total), withBefore).c_str(), r.ok ? "" : "  FAILED");
    if (!r.ok) failures += r.failure;
  }
  // Judged from the first run alone; a total of -1 also follows a failed strace run.
  if (!runs.empty() && runs.front().calls.total < 0)
    std::printf("(system calls: /usr/bin/strace is not installed)\n");
  std::printf("most frequent system calls:\n");
  for (const ScriptRun& r : runs) {
    if (r.calls.top.empty()) continue;
    std::printf("  %s\n", r.label.c_str());
    if (withBefore) {
      auto it = before->find(r.label);
      if (it != before->end() && !it->second.calls.top.empty())
        std::printf("    before: %s\n", CallList(it->second.calls).c_str());
    }
    std::printf("    %s%s\n", withBefore ? "after:  " : "", CallList(r.calls).c_str());
  }
  if (!failures.empty()) std::printf("%s", failures.c_str());
}

}  // namespace bench
