// Other processes the benchmark runs: the program with a script, lxml through
// python3, and itself for one open+save whose peak memory is measured.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace bench {

struct RunResult {
  bool started = false;
  int status = -1;      // exit status
  double wallMs = 0;    // from the spawn to the end of the wait
  std::string output;   // standard output
  long pageFaults = 0;  // minor and major, of the process and its children
  long peakKb = 0;      // peak resident size
  double cpuMs = 0;     // user and system time
};

// Runs argv[0] with argv (standard input and error closed, output captured).
// Page faults, peak size and user and system time are those of the process
// and its children; the peak counts the benchmark's own size (see RunMeasured).
RunResult RunProgram(const std::vector<std::string>& argv);
// RunProgram through run_measured: wall and user and system time, page faults
// and peak resident size of that process alone.
RunResult RunMeasured(const std::vector<std::string>& argv);

// The system calls of a whole run of argv under strace -c -f: the total, and
// "name count" pairs of the most frequent ones (at most top); total -1 when
// strace is not installed or the run failed.
struct SystemCalls {
  long total = -1;
  std::vector<std::pair<std::string, long>> top;
};
SystemCalls CountSystemCalls(const std::vector<std::string>& argv, std::size_t top);

// Whether /usr/bin/python3 can import lxml.
bool HaveLxml();

// lxml's parse+serialise of each file: best and median ms (negative: n/a).
struct Pair {
  double best = -1, median = -1;
};
std::vector<Pair> LxmlTimes(const std::string& script, int repeats, const std::vector<std::string>& hostFiles);

// Best and median of a list of times.
Pair BestAndMedian(std::vector<double> ms);

}  // namespace bench

namespace bench {
// Milliseconds on the monotonic clock (<chrono> does not build for CP932).
double NowMs();
}  // namespace bench
