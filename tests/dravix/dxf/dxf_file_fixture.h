// A DXF file written to "C:\out.dxf" with the data folder at its default
// place and the default system settings.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "dravix/settings.h"
#include "platform/fs.h"
#include "tests/dravix/dravix_fixture.h"

class DxfFileFixture : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    dravix::ProgramState().paths.dataFolder = "C:\\PawlgGT\\Borlex2026";
    dravix::SetDefaultSystemSettings();
  }
  // Runs write into "C:\out.dxf"; returns its bytes, and the text write gives
  // (what Save As shows) in shown.
  std::string Save(const std::function<std::string(plat::fs::FileWriter&)>& write, std::string* shown = nullptr) {
    plat::fs::FileWriter out;
    EXPECT_TRUE(out.Create("C:\\out.dxf"));
    const std::string text = write(out);
    EXPECT_TRUE(out.Close());
    if (shown) *shown = text;
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\out.dxf", bytes);
    return bytes;
  }
  std::filesystem::path OutPath() const { return root / "out.dxf"; }
};
