#include "platform/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/fs.h"
#include "platform/fs_internal.h"

namespace plat::fs {

namespace {

// Writes all of bytes to fd; false on any failure.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Whether the regular file host, of size bytes.size(), holds exactly bytes.
bool HoldsBytes(const std::string& host, std::string_view bytes) {
  if (bytes.empty()) return true;
  const int fd = open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string old(bytes.size(), '\0');
  std::size_t used = 0;
  while (used < old.size()) {
    const ssize_t n = read(fd, old.data() + used, old.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    used += static_cast<std::size_t>(n);
  }
  close(fd);
  return used == old.size() && old == bytes;
}

}  // namespace

FileSet::~FileSet() { Discard(); }

bool FileSet::Add(const std::string& winPath, std::string_view bytes) {
  if (!ok_) return false;
  ok_ = false;
  const std::string target = ToHostPath(winPath);
  if (target.empty() || target.back() == '/' || internal::Faulted(winPath, WriteStage::kCreate)) return false;
  const bool faulted = internal::Faulted(winPath, WriteStage::kWrite);
  struct stat st;
  const bool exists = stat(target.c_str(), &st) == 0;
  // Only regular files are replaced; the folder must exist.
  if (exists && !S_ISREG(st.st_mode)) return false;
  if (!exists) {
    const std::string folder = target.substr(0, target.rfind('/') + 1);
    struct stat fst;
    if (stat(folder.c_str(), &fst) != 0 || !S_ISDIR(fst.st_mode)) return false;
  }
  // A write the test hook fails is never skipped.
  if (exists && !faulted && static_cast<std::size_t>(st.st_size) == bytes.size() && HoldsBytes(target, bytes))
    return ok_ = true;
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = internal::TemporaryBeside(target);
    fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? (st.st_mode & 07777) : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  bool written;
  if (faulted) {
    // A failed write stores half its bytes first, as a full disk would.
    WriteAll(fd, bytes.substr(0, bytes.size() / 2));
    written = false;
  } else {
    written = WriteAll(fd, bytes);
  }
  written = close(fd) == 0 && written;
  if (!written) {
    unlink(temp.c_str());
    return false;
  }
  pending_.push_back({std::move(temp), target});
  return ok_ = true;
}

bool FileSet::Commit() {
  if (!ok_) {
    Discard();
    return false;
  }
  if (!pending_.empty()) internal::ForgetListings();
  bool ok = true;
  for (const Pending& p : pending_) {
    // A target that cannot be removed is renamed over: still replaced whole.
    unlink(p.target.c_str());
    if (rename(p.temp.c_str(), p.target.c_str()) != 0) {
      unlink(p.temp.c_str());
      ok = false;
    }
  }
  pending_.clear();
  ok_ = true;
  return ok;
}

void FileSet::Discard() {
  if (!pending_.empty()) internal::ForgetListings();
  for (const Pending& p : pending_) unlink(p.temp.c_str());
  pending_.clear();
  ok_ = true;
}

}  // namespace plat::fs
