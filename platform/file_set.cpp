#include "platform/file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "platform/fs.h"
#include "platform/fs_internal.h"

namespace plat::fs {

FileSet::~FileSet() { Discard(); }

bool FileSet::Add(const std::string& winPath, std::string bytes) {
  if (!ok_) return false;
  ok_ = false;
  const std::string target = ToHostPath(winPath);
  if (target.empty() || target.back() == '/' || internal::Faulted(winPath, WriteStage::kCreate)) return false;
  const bool faulted = internal::Faulted(winPath, WriteStage::kWrite);
  // Taken before the stat below, which notes a miss: only a miss known before
  // (the target absent from its listed folder) spares the look at the folder.
  const bool knownMissing = internal::KnownMissing(target);
  struct stat st;
  const bool exists = internal::StatHost(target, st);
  // Only regular files are replaced; the folder must exist.
  if (exists && !S_ISREG(st.st_mode)) return false;
  if (!exists && !knownMissing) {
    struct stat fst;
    if (internal::Stat(internal::ParentOf(target), fst) != 0 || !S_ISDIR(fst.st_mode)) return false;
  }
  auto kept = std::make_shared<const std::string>(std::move(bytes));
  // A target that already holds exactly these bytes is left alone; a write the
  // test hook fails is never skipped.
  if (exists && !faulted && static_cast<std::size_t>(st.st_size) == kept->size()) {
    if (kept->empty()) return ok_ = true;
    const auto old = internal::ReadHost(target);
    if (old && *old == *kept) return ok_ = true;
  }
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = internal::TemporaryBeside(target);
    fd = internal::Open(temp, O_WRONLY | O_CREAT | O_EXCL, exists ? (st.st_mode & 07777) : 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return false;
  bool written;
  if (faulted) {
    // A failed write stores half its bytes first, as a full disk would.
    internal::WriteAll(fd, temp, std::string_view(*kept).substr(0, kept->size() / 2));
    written = false;
  } else {
    written = internal::WriteAll(fd, temp, *kept);
  }
  Pending p{std::move(temp), target, std::move(kept)};
  // The file as written, for the bytes kept once it is in place.
  p.statted = written && internal::Seeing() && internal::Fstat(fd, p.temp, p.st) == 0;
  written = internal::Close(fd, p.temp) == 0 && written;
  if (!written) {
    internal::Unlink(p.temp);
    return false;
  }
  pending_.push_back(std::move(p));
  return ok_ = true;
}

bool FileSet::Commit() {
  if (!ok_) {
    Discard();
    return false;
  }
  bool ok = true;
  for (Pending& p : pending_) {
    if (internal::RenameHost(p.temp, p.target, false) != 0) {
      internal::Unlink(p.temp);
      ok = false;
      continue;
    }
    internal::NoteCreated(p.target, false);
    if (p.statted) internal::NoteWritten(p.target, p.st);
    internal::NoteBytes(p.target, std::move(p.bytes));
  }
  pending_.clear();
  ok_ = true;
  return ok;
}

void FileSet::Discard() {
  for (const Pending& p : pending_) internal::Unlink(p.temp);
  pending_.clear();
  ok_ = true;
}

}  // namespace plat::fs
