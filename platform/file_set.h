// Files written as one set, for files that no later run of the program reads
// (it removes them when it starts), so that what must be guarded against is
// a failure while it runs, not a power cut.
//
// Each file is written whole under a temporary name beside its target; only
// Commit puts them in place, each target removed and the new file renamed to
// its name. A failure before Commit leaves every target as it was. Removing
// the target first, rather than renaming over it as FileWriter does, spares
// the file system from writing the new data out at once (ext4 does so for a
// rename over a file, to keep the old or the new bytes through a power cut),
// which is most of the cost of many small files. A target that already holds
// exactly the new bytes is left alone.
#pragma once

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
    bool exists = false;       // the target existed
    std::shared_ptr<const std::string> bytes;
  };
  std::vector<Pending> pending_;
  bool ok_ = true;
};

}  // namespace plat::fs
