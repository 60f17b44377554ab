// The shipped masters (data/Mst), common dictionary and public DTDs
// (data/DTD) written into the data folder, as an installation holds them:
// what the pages' pick lists, code checks and the saves' DTD checks read.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/fs.h"
#include "tests/common/source_fixture.h"

inline void WriteShippedMasters() {
  const std::string data = "C:\\PawlgGT\\Borlex2026\\";
  const std::filesystem::path shipped = std::filesystem::path(TEST_SOURCE_DIR) / ".." / "data";
  plat::fs::MakeFolders(data + "Mst");
  for (const auto& entry : std::filesystem::directory_iterator(shipped / "Mst")) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(plat::fs::WriteWholeFile(data + "Mst\\" + name, ReadSourceFixture("../data/Mst/" + name)));
  }
  EXPECT_TRUE(plat::fs::WriteWholeFile(data + "CommonDic.txt", ReadSourceFixture("../data/CommonDic.txt")));
}

// The public DTDs the program ships (data/DTD), into the data folder's DTD.
inline void WriteShippedDtds() {
  const std::string folder = "C:\\PawlgGT\\Borlex2026\\DTD\\";
  const std::filesystem::path shipped = std::filesystem::path(TEST_SOURCE_DIR) / ".." / "data" / "DTD";
  plat::fs::MakeFolders(folder.substr(0, folder.size() - 1));
  for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(plat::fs::WriteWholeFile(folder + name, ReadSourceFixture("../data/DTD/" + name)));
  }
}
