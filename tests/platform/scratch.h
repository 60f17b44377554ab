// A fresh scratch folder for one test, and drive C pointed into it; drive C
// is put back when the scratch goes.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class Scratch {
 public:
  // Makes BORLEX_TEST_TMP (or the system's temp folder)/platform_core/PREFIX-XXXXXX.
  explicit Scratch(const std::string& prefix) {
    namespace sfs = std::filesystem;
    const char* tmp = std::getenv("BORLEX_TEST_TMP");
    const sfs::path base =
        sfs::path(tmp != nullptr && *tmp != '\0' ? tmp : sfs::temp_directory_path().string()) / "platform_core";
    sfs::create_directories(base);
    std::string pattern = (base / (prefix + "-XXXXXX")).string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    path_ = sfs::canonical(pattern).string();  // as the process's folder will read
    if (const char* old = std::getenv("BORLEX_DRIVE_C")) oldDriveC_ = old, hadDriveC_ = true;
    setenv("BORLEX_DRIVE_C", (path_ + "/drive_c").c_str(), 1);
  }
  ~Scratch() {
    if (hadDriveC_)
      setenv("BORLEX_DRIVE_C", oldDriveC_.c_str(), 1);
    else
      unsetenv("BORLEX_DRIVE_C");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
  std::string oldDriveC_;
  bool hadDriveC_ = false;
};
