/*
 * Starts other processes and collects what they cost. RunProgram spawns argv[0] with standard
 * input and error on /dev/null, reads its output through a pipe, and takes times, page faults and
 * peak size from wait4. RunMeasured runs the same command through the BENCH_MEASURE helper and
 * takes those numbers from the helper's last @measured line instead. CountSystemCalls, HaveLxml
 * and LxmlTimes are RunProgram with strace or python3 in front, and BestAndMedian reduces repeated
 * times.
 */
#include "bench/processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <time.h>
#include <cstdio>
#include <cstdlib>
#include <sstream>

extern char** environ;

namespace bench {

double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}

RunResult RunProgram(const std::vector<std::string>& argv) {
  RunResult r;
  int pipeFds[2];
  // Both pipe ends close on exec, so the child holds the write end only as its dup'd standard
  // output. Once the parent closes its own copy, read returns 0 when that output is closed.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return r;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const double t0 = NowMs();
  // posix_spawn does no PATH search, so argv[0] must be a path; passing environ hands on variables
  // set here, such as BORLEX_DRIVE_C.
  const int err = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (err == 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) r.output.append(buf, static_cast<std::size_t>(n));
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    r.wallMs = NowMs() - t0;
    r.pageFaults = usage.ru_minflt + usage.ru_majflt;
    r.peakKb = usage.ru_maxrss;
    r.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
              (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    r.started = true;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(pipeFds[0]);
  return r;
}

RunResult RunMeasured(const std::vector<std::string>& argv) {
  std::vector<std::string> args = {BENCH_MEASURE};
  args.insert(args.end(), argv.begin(), argv.end());
  RunResult r = RunProgram(args);
  // rfind takes the helper's last marker, which it prints after the child ends. The child's own
  // output above the marker is kept and the marker line is cut off. A missing marker counts as not
  // started.
  const std::size_t at = r.output.rfind("\n@measured ");
  double wall = 0, cpu = 0;
  long faults = 0, peak = 0;
  if (at == std::string::npos ||
      std::sscanf(r.output.c_str() + at, "\n@measured %lf %lf %ld %ld", &wall, &cpu, &faults, &peak) != 4) {
    r.started = false;
    return r;
  }
  r.output.resize(at);
  r.wallMs = wall;
  r.cpuMs = cpu;
  r.pageFaults = faults;
  r.peakKb = peak;
  return r;
}

SystemCalls CountSystemCalls(const std::vector<std::string>& argv, std::size_t top) {
  SystemCalls calls;
  const char* strace = "/usr/bin/strace";
  if (access(strace, X_OK) != 0) return calls;
  char out[] = "/tmp/borlex_bench_strace.XXXXXX";
  const int fd = mkstemp(out);
  if (fd < 0) return calls;
  close(fd);
  // -f also counts the calls of processes the program starts; the summary goes to the temp file.
  std::vector<std::string> args = {strace, "-c", "-f", "-o", out, "--"};
  args.insert(args.end(), argv.begin(), argv.end());
  const RunResult r = RunProgram(args);
  std::FILE* f = r.started && r.status == 0 ? std::fopen(out, "r") : nullptr;
  if (f != nullptr) {
    // Lines of "% time, seconds, usecs/call, calls[, errors], name", by time;
    // the last one is the total.
    std::vector<std::pair<std::string, long>> rows;
    char line[512];
    while (std::fgets(line, sizeof line, f) != nullptr) {
      std::istringstream fields(line);
      std::vector<std::string> w;
      for (std::string x; fields >> x;) w.push_back(x);
      // Header and separator lines are skipped by the field count and the leading digit; the
      // fourth field is the call count.
      if (w.size() < 5 || !std::isdigit(static_cast<unsigned char>(w[0][0]))) continue;
      const long n = std::atol(w[3].c_str());
      if (w.back() == "total")
        calls.total = n;
      else
        rows.emplace_back(w.back(), n);
    }
    std::fclose(f);
    // A stable sort, so equal counts keep strace's order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    if (rows.size() > top) rows.resize(top);
    calls.top = rows;
  }
  unlink(out);
  return calls;
}

bool HaveLxml() {
  if (access("/usr/bin/python3", X_OK) != 0) return false;
  const RunResult r = RunProgram({"/usr/bin/python3", "-c", "import lxml.etree"});
  return r.started && r.status == 0;
}

std::vector<Pair> LxmlTimes(const std::string& script, int repeats, const std::vector<std::string>& hostFiles) {
  std::vector<std::string> argv = {"/usr/bin/python3", script, std::to_string(repeats)};
  argv.insert(argv.end(), hostFiles.begin(), hostFiles.end());
  const RunResult r = RunProgram(argv);
  // Entries left unfilled keep Pair's -1 defaults; lines are matched to files by position.
  std::vector<Pair> out(hostFiles.size());
  std::istringstream lines(r.output);
  std::string line;
  for (std::size_t i = 0; i < out.size() && std::getline(lines, line); ++i) {
    double best = 0, median = 0;
    if (std::sscanf(line.c_str(), "%lf %lf", &best, &median) == 2) out[i] = {best, median};
  }
  return out;
}

// Example: {5, 1, 3, 2} sorts to 1 2 3 5, giving best 1 and median (2+3)/2 = 2.5; an empty list
// gives {-1, -1}.
Pair BestAndMedian(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  const std::size_t n = ms.size();
  return {ms.front(), n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2};
}

}  // namespace bench
