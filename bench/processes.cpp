#include "bench/processes.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
  const int err = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (err == 0) {
    char buf[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) r.output.append(buf, static_cast<std::size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    r.wallMs = NowMs() - t0;
    r.started = true;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(pipeFds[0]);
  return r;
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
  std::vector<Pair> out(hostFiles.size());
  std::istringstream lines(r.output);
  std::string line;
  for (std::size_t i = 0; i < out.size() && std::getline(lines, line); ++i) {
    double best = 0, median = 0;
    if (std::sscanf(line.c_str(), "%lf %lf", &best, &median) == 2) out[i] = {best, median};
  }
  return out;
}

Pair BestAndMedian(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  const std::size_t n = ms.size();
  return {ms.front(), n % 2 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2};
}

}  // namespace bench
