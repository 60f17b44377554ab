// Each test gets a fresh drive C with the data folder C:\PawlgGT\Borlex2026,
// fresh options and a headless front end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "borlex/settings/options.h"
#include "tests/common/test_folder.h"
#include "borlex/program_state.h"
#include "borlex/strings.h"
#include "platform/fs.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/headless.h"

class BorlexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = TestScratchFolder("borlex");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026");
    setenv("BORLEX_DRIVE_C", root.c_str(), 1);
    borlex::ResetProgramState();
    ui::SetFrontEnd(&fe);
    ui::ResetCursor();
    // Each test is one run of the program: no file dialog starts where an
    // earlier test chose a file (its folder would be looked up on this drive).
    ui::FileDialog::ForgetRunFolders();
    borlex::RegisterStrings();
  }
  void TearDown() override {
    ui::SetFrontEnd(nullptr);
    plat::shell::SetOpenHandler(nullptr);
  }
  // Bytes of a file of the data folder ("" when missing).
  std::string ReadData(const std::string& name) {
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\PawlgGT\\Borlex2026\\" + name, bytes);
    return bytes;
  }
  void WriteData(const std::string& name, const std::string& bytes) {
    std::size_t sep = plat::ReverseFindChar(name, '\\');
    if (sep != std::string::npos) plat::fs::MakeFolders("C:\\PawlgGT\\Borlex2026\\" + name.substr(0, sep));
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\PawlgGT\\Borlex2026\\" + name, bytes));
  }
  bool DataExists(const std::string& name) { return plat::fs::Exists("C:\\PawlgGT\\Borlex2026\\" + name); }

  std::filesystem::path root;
  ui::Headless fe;
};
