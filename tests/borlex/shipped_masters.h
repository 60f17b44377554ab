// The shipped masters (data/Mst) and common dictionary written into the data
// folder, as an installation holds them: what the pages' pick lists and code
// checks read.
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
