// Each test gets a fresh drive C with the data folder C:\PawlgGT\Borlex2026,
// fresh program state, Dravix's string table and a headless front end.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dravix/program_state.h"
#include "dravix/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/headless.h"
#include "tests/common/test_folder.h"
#include "tests/dravix/draw/row_label_check.h"

class DravixTest : public ::testing::Test {
 protected:
  static constexpr const char* kData = "C:\\PawlgGT\\Borlex2026\\";

  void SetUp() override {
    root = TestScratchFolder("dravix");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026");
    setenv("BORLEX_DRIVE_C", root.c_str(), 1);
    dravix::ResetProgramState();
    ui::SetFrontEnd(&fe);
    ui::ResetCursor();
    dravix::RegisterStrings();
    drawing_check::ListenForTargets();
  }
  // Every drawing the test left in its drive C read by the legibility
  // check (its labels against what they label) and tallied; a fault fails the test unless the test draws at
  // random (checkDrawings false, saying why).
  void TearDown() override {
    ui::SetFrontEnd(nullptr);
    drawing_check::SurveyDrawingsIn(root, checkDrawings);
    dravix::ListenToLabelTargets({});
  }

  std::string ReadData(const std::string& name) {
    std::string bytes;
    plat::fs::ReadWholeFile(kData + name, bytes);
    return bytes;
  }
  void WriteData(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::fs::WriteWholeFile(kData + name, bytes));
  }
  bool DataExists(const std::string& name) { return plat::fs::Exists(kData + name); }
  // A file of the shipped data folder, as its bytes.
  static std::string Shipped(const std::string& name) {
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/../data/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The shipped files the main dialog and a conversion read, into the data folder.
  void WriteShippedDialogData() {
    for (const char* name : {"Scs.ndx", "Sys.ndx", "Sy1.ndx", "Sy2.ndx", "Sy3.ndx", "Sy4.ndx", "Sy5.ndx", "Ty2.ndx",
                             "Syx.ndx", "GrndCode.ndx", "DdxfA.mst", "WdtvVKQ.mst"})
      WriteData(name, Shipped(name));
  }
  // The shipped DXF template files a drawing is composed with, into the data folder.
  void WriteShippedDxfTemplates() {
    for (const char* name : {"Hdr.ndx", "Cls.ndx", "Tbl.ndx", "Blk.ndx", "Obj.ndx"}) WriteData(name, Shipped(name));
  }
  // Lines joined with CR LF, each ended by one.
  static std::string Lines(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
  }

  std::filesystem::path root;
  ui::Headless fe;
  bool checkDrawings = true;
};
