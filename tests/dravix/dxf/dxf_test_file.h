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
#include <sstream>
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

// The value after the group code of a header variable ("$EXTMAX", " 10").
inline std::string DxfHeaderValue(const std::string& bytes, const std::string& variable, const std::string& code) {
  const std::size_t v = bytes.find("\r\n" + variable + "\r\n");
  const std::size_t c = v == std::string::npos ? v : bytes.find("\r\n" + code + "\r\n", v);
  if (c == std::string::npos) return "?";
  const std::size_t from = c + code.size() + 4;
  return bytes.substr(from, bytes.find("\r\n", from) - from);
}

// Every entity's box (ezdxf's, tests/tools/dxf_extents.py) lies within the
// header's $EXTMIN and $EXTMAX of the DXF file; the first few that do not
// are named.
inline void ExpectExtentsEncloseEntities(const std::filesystem::path& dxf, const std::string& name) {
  std::ifstream in(dxf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  const double minX = std::atof(DxfHeaderValue(bytes, "$EXTMIN", " 10").c_str());
  const double minY = std::atof(DxfHeaderValue(bytes, "$EXTMIN", " 20").c_str());
  const double maxX = std::atof(DxfHeaderValue(bytes, "$EXTMAX", " 10").c_str());
  const double maxY = std::atof(DxfHeaderValue(bytes, "$EXTMAX", " 20").c_str());
  int status = -1;
  const std::string boxes =
      CommandOutput("/usr/bin/python3 '" TEST_SOURCE_DIR "/tools/dxf_extents.py' '" + dxf.string() + "'", &status);
  ASSERT_EQ(status, 0) << boxes;
  // Line by line: the checker's output may carry warnings (matplotlib's font
  // lookups) that must neither end the reading nor count as an entity.
  std::istringstream lines(boxes);
  std::string line;
  int outside = 0, measured = 0;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string handle;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!(fields >> handle) || handle.find_first_not_of("0123456789ABCDEFabcdef") != std::string::npos) continue;
    if (!(fields >> x0 >> y0 >> x1 >> y1)) continue;  // "none": nothing to measure
    ++measured;
    constexpr double kTolerance = 0.01;
    if (x0 < minX - kTolerance || y0 < minY - kTolerance || x1 > maxX + kTolerance || y1 > maxY + kTolerance) {
      if (++outside <= 3)
        ADD_FAILURE() << name << ": entity " << handle << " (" << x0 << " " << y0 << " " << x1 << " " << y1
                      << ") outside " << minX << " " << minY << " " << maxX << " " << maxY;
    }
  }
  EXPECT_GT(measured, 0) << name;
  EXPECT_EQ(outside, 0) << name;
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
