// The main dialog with the shipped DXF templates and style files in place and
// the editor log's defaults installed: drawings of real logs as an
// installation makes them. Each test's PNGs go to a folder of its own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "dravix/conversion_hooks.h"
#include "dravix/style_file.h"
#include "platform/text.h"
#include "tests/dravix/main_dialog_fixture.h"

// The bytes of a file under tests/dravix/fixtures/.
inline std::string DravixFixture(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/dravix/fixtures/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class ShippedStylesFixture : public MainDialogFixture {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    WriteShippedDxfTemplates();
    for (int n = 1; n <= 5; ++n) WriteData(plat::Format("Style%02d.jcs", n), Shipped(plat::Format("Style%02d.jcs", n)));
    std::filesystem::create_directories(root / "in");
    dravix::InstallEditorLogDefaults();
    const char* base = std::getenv("BORLEX_TEST_TMP");
    pictures = std::filesystem::path(base ? base : "/tmp/borlex_test") / "pictures" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(pictures);
    std::filesystem::create_directories(pictures);
  }
  void TearDown() override {
    dravix::TheConversionHooks().editorLogDefaults = nullptr;
    MainDialogFixture::TearDown();
  }

  // The log's bytes as C:\in\<name>.zqw, saved as C:\in\<name>.dxf in the
  // editor's style (kind 8) through the main dialog; the DXF's bytes.
  std::string DrawStyledLog(const std::string& name, const std::string& log) {
    WriteIn(name + ".zqw", log);
    Run([&](ui::Dialog&) {
      ui::ClickControl(dravix::kIdKindLogDxf);
      Open("C:\\in\\" + name + ".zqw");
      SaveAs("C:\\in\\" + name + ".dxf");
    });
    std::ifstream in(root / "in" / (name + ".dxf"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // The editor log with a style's sections in front of its own.
  static std::string WithStyle(const std::string& log, const std::string& style) {
    const std::size_t first = log.find("\r\n") + 2;
    return log.substr(0, first) + style + log.substr(first);
  }

  std::filesystem::path pictures;  // the PNGs of this test's drawings
};
