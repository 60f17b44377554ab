// What the file layer's own sources share beyond fs.h: not for callers.
#pragma once

#include <string>

#include "platform/fs.h"

namespace plat::fs::internal {

// Drops the folder listings kept for case matches (after this process
// changed a folder).
void ForgetListings();
// Whether the test hook fails this step.
bool Faulted(const std::string& winPath, WriteStage stage);
// A fresh name beside a host path for a file written before it is put there.
std::string TemporaryBeside(const std::string& host);

}  // namespace plat::fs::internal
