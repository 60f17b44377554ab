// A run marker: a file present while a program runs, which another program
// tests before it starts a second one. The running program holds a lock on
// it for as long as it runs; the system drops the lock when the process ends,
// however it ends (closed, killed, crashed), so a marker left behind by a
// process that no longer runs is told from a live one and replaced. The
// marker also names the process ("pid N") for a person who looks at it.
#pragma once

#include <string>

namespace plat {

class RunMarker {
 public:
  RunMarker() = default;
  ~RunMarker();  // releases
  RunMarker(const RunMarker&) = delete;
  RunMarker& operator=(const RunMarker&) = delete;

  enum class Result { kHeld, kBusy, kFailed };
  // Creates or takes over the marker at winPath and writes firstLine (with
  // CR LF) and the process line into it. kBusy: a running process holds it
  // (nothing is changed); kFailed: it cannot be created (no folder, no
  // access); the program runs on without one.
  Result Acquire(const std::string& winPath, const std::string& firstLine);
  bool IsHeld() const { return fd_ >= 0; }
  // Removes the marker and drops the lock.
  void Release();

 private:
  int fd_ = -1;
  std::string host_;
};

// True when the marker at winPath is held by a running process. A missing
// marker, and one that no running process holds, are not.
bool IsRunMarkerLive(const std::string& winPath);

}  // namespace plat
