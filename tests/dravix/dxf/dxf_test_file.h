// DXF tests: bytes written through a file writer, and the outside check of a
// written DXF file with tests/tools/dxf_check.py (ezdxf: audit, entity
// counts, a PNG).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/wait.h>

#include "platform/fs.h"
#include "tests/common/test_folder.h"

// The checker's report of one DXF file.
struct DxfCheck {
  int status = -1;      // 0 when ezdxf read it and its audit found nothing to fix
  std::string report;   // UTF-8 lines: "audit clean", "entities N", "count TYPE LAYER N", "text LAYER TEXT"
  bool Has(const std::string& line) const { return report.find(line + "\n") != std::string::npos; }
};

// What a shell command writes (standard error included); status gets its exit
// status, -1 when it did not run or end normally.
inline std::string CommandOutput(const std::string& command, int* status = nullptr) {
  std::string out;
  int code = -1;
  if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    const int rc = pclose(p);
    code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  if (status) *status = code;
  return out;
}

// Runs the checker on a host path; with png, renders the drawing there too.
// Without overlaps, texts printed over each other are not looked for.
inline DxfCheck CheckDxf(const std::filesystem::path& dxf, const std::filesystem::path& png = {},
                         bool overlaps = true) {
  std::string command = "/usr/bin/python3 '" TEST_SOURCE_DIR "/tools/dxf_check.py' '" + dxf.string() + "'";
  if (!png.empty()) command += " --png '" + png.string() + "'";
  if (!overlaps) command += " --no-overlap";
  DxfCheck check;
  check.report = CommandOutput(command, &check.status);
  return check;
}

class DxfTestFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = TestScratchFolder("dxf");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  // What write puts into a fresh file.
  std::string Written(const std::function<void(plat::fs::FileWriter&)>& write) {
    const std::string path = plat::fs::ToWindowsPath((dir / "out.bin").string());
    {
      plat::fs::FileWriter out;
      EXPECT_TRUE(out.Create(path));
      write(out);
      EXPECT_TRUE(out.Close());
    }
    std::ifstream in(dir / "out.bin", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path dir;
};
