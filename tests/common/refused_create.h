// A file whose creation the file layer refuses, as a read-only folder would
// (the tests run as the superuser, whom the system never refuses).
#pragma once

#include <string>

#include "platform/fs.h"

inline std::string& RefusedCreatePath() {
  static std::string path;
  return path;
}

inline bool RefuseCreatingThePath(const std::string& path, plat::fs::WriteStage stage) {
  return stage == plat::fs::WriteStage::kCreate && path == RefusedCreatePath();
}

// Until SetWriteFault(nullptr), creating path fails with EACCES.
inline void RefuseCreating(const std::string& path) {
  RefusedCreatePath() = path;
  plat::fs::SetWriteFault(RefuseCreatingThePath);
}
