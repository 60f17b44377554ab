// run_measured PROGRAM ARGS...: runs the program and then prints, on a line of
// its own, "@measured WALL_MS CPU_MS PAGE_FAULTS PEAK_KB" for it alone.
//
// The benchmark runs programs through this small process rather than straight
// from its own: a process's peak resident size counts that of the process it
// was started from (the size of the memory it shared until its exec), and
// the benchmark itself is large.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>

namespace {
double NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) * 1000.0 + static_cast<double>(ts.tv_nsec) / 1e6;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: run_measured PROGRAM ARGS...\n");
    return 64;
  }
  std::fflush(stdout);
  const double t0 = NowMs();
  const pid_t pid = fork();
  if (pid < 0) return 70;
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  int status = 0;
  rusage u{};
  if (wait4(pid, &status, 0, &u) != pid) return 70;
  const double wall = NowMs() - t0;
  const double cpu = (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
  std::printf("\n@measured %.4f %.4f %ld %ld\n", wall, cpu, u.ru_minflt + u.ru_majflt, u.ru_maxrss);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 70;
}
