#include "platform/run_marker.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/fs.h"

namespace plat {

namespace {

// The process a marker names on its line "pid N"; 0 when none.
long NamedProcess(int fd) {
  char buf[256];
  const ssize_t n = pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return 0;
  buf[n] = '\0';
  for (const char* p = buf; *p; ++p) {
    if ((p == buf || p[-1] == '\n') && p[0] == 'p' && p[1] == 'i' && p[2] == 'd' && p[3] == ' ') {
      char* end = nullptr;
      const long pid = std::strtol(p + 4, &end, 10);
      return end != p + 4 && pid > 0 ? pid : 0;
    }
  }
  return 0;
}

bool ProcessRuns(long pid) { return pid > 0 && (kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM); }

}  // namespace

RunMarker::~RunMarker() { Release(); }

RunMarker::Result RunMarker::Acquire(const std::string& winPath, const std::string& firstLine) {
  Release();
  const std::string host = fs::ToHostPath(winPath);
  if (host.empty()) return Result::kFailed;
  // Written in place, not replaced: the lock belongs to this file.
  int fd = -1;
  for (int attempt = 0; attempt < 10 && fd < 0; ++attempt) {
    fd = open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return Result::kFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const bool busy = errno == EWOULDBLOCK;
      close(fd);
      return busy ? Result::kBusy : Result::kFailed;
    }
    // A holder that released between the open and the lock removed the
    // file: the lock is on a file nobody sees. Take the one at the path.
    struct stat held, named;
    if (fstat(fd, &held) != 0 || stat(host.c_str(), &named) != 0 || held.st_ino != named.st_ino ||
        held.st_dev != named.st_dev) {
      close(fd);
      fd = -1;
    }
  }
  if (fd < 0) return Result::kFailed;
  const std::string text = firstLine + "\r\npid " + std::to_string(getpid()) + "\r\n";
  if (ftruncate(fd, 0) != 0 || pwrite(fd, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
    close(fd);
    return Result::kFailed;
  }
  fd_ = fd;
  host_ = host;
  fs::ForgetSeen();  // created behind the file layer's back
  return Result::kHeld;
}

void RunMarker::Release() {
  if (fd_ < 0) return;
  // Removed while still locked, so no other process takes a marker that is
  // about to go.
  unlink(host_.c_str());
  close(fd_);
  fd_ = -1;
  host_.clear();
  fs::ForgetSeen();
}

bool IsRunMarkerLive(const std::string& winPath) {
  const std::string host = fs::ToHostPath(winPath);
  if (host.empty()) return false;
  const int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool live;
  if (flock(fd, LOCK_SH | LOCK_NB) == 0) {
    live = false;  // nobody holds it: its process has ended
  } else if (errno == EWOULDBLOCK) {
    live = true;
  } else {
    // A file system without locks: the process the marker names decides.
    live = ProcessRuns(NamedProcess(fd));
  }
  close(fd);
  return live;
}

}  // namespace plat
