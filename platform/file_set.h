// Files written as one set, for files that no later run of the program reads
// (it removes them when it starts), so that what must be guarded against is
// a failure while it runs, not a power cut.
//
// Each file is written whole under a temporary name beside its target; only
// Commit puts them in place, each renamed over its target, which replaces it
// whole by itself. A failure before Commit leaves every target as it was. A
// target that already holds exactly the new bytes is left alone.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace plat::fs {

class FileSet {
 public:
  FileSet() = default;
  ~FileSet();  // discards a set not committed
  FileSet(const FileSet&) = delete;
  FileSet& operator=(const FileSet&) = delete;

  // Writes bytes for winPath. False when they could not be written; the set
  // has then failed, and later files are not written.
  bool Add(const std::string& winPath, std::string bytes);
  // Puts every written file in place. True when every Add and every
  // replacement succeeded; a set that failed before changes no target.
  bool Commit();
  void Discard();  // drops the files written; every target stays as it was

 private:
  struct Pending {
    std::string temp, target;  // host paths
    std::shared_ptr<const std::string> bytes;
    bool statted = false;  // st holds the stat of the file written
    struct stat st {};
  };
  std::vector<Pending> pending_;
  bool ok_ = true;
};

}  // namespace plat::fs
