// Settings, item and locator files are outside files: whatever bytes they
// hold, the readers, the start-up and the writers survive them.
#include <random>

#include "dravix/data_folder.h"
#include "dravix/item_table_file.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/settings.h"
#include "platform/ui/input.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

namespace {
std::string RandomBytes(std::mt19937& rng, std::size_t n) {
  static const std::string pieces[] = {"\r\n", "\n", "\r", ",", "$$X", "\"", "610", "-6.0", "!", "8.0",
                                       "地質", "\x95", "\x5C", std::string(1, '\0'), "DdxfA", "WdtvVKQ"};
  std::string s;
  while (s.size() < n) {
    if (rng() % 3 == 0) s += static_cast<char>(rng() % 256);
    else s += pieces[rng() % (sizeof pieces / sizeof pieces[0])];
  }
  return s;
}
}  // namespace

class SettingsFuzzTest : public DravixTest {};

TEST_F(SettingsFuzzTest, ReadersAndStartUpSurviveAnyBytes) {
  std::mt19937 rng(20261213);
  for (int round = 0; round < 60; ++round) {
    ResetProgramState();
    fe.Reset();
    const std::size_t n = 1 + rng() % (round % 5 == 0 ? 12000 : 600);
    for (const char* name : {"Scs.ndx", "Sys.ndx", "Sy1.ndx", "Sy3.ndx", "Ty2.ndx", "Syx.ndx"})
      WriteData(name, RandomBytes(rng, n));
    WriteData("GrndCode.ndx", "A1221\r\n");
    if (round % 7 == 0) ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\PawlgGT\\KvhBX2026.whr", RandomBytes(rng, n)));
    else plat::fs::Remove("C:\\PawlgGT\\KvhBX2026.whr");
    fe.Queue([] {
      ui::ClickControl(1002);
      ui::ClickControl(1007);
      ui::ClickControl(1005);
      ui::ClickControl(ui::IDOK);
    });
    {
      CDravixDlg dlg;
      dlg.DoModal();
    }
    // What was read is written in the file's own shape: 161 lines.
    const std::string out = ProgramState().paths.dataFolder + "\\Out.ndx";
    if (!SaveSettingsFile(out)) continue;  // a locator may name a folder that is not there
    std::string bytes;
    ASSERT_TRUE(plat::fs::ReadWholeFile(out, bytes));
    std::size_t lines = 0;
    for (std::size_t p = 0; (p = bytes.find("\r\n", p)) != std::string::npos; p += 2) ++lines;
    EXPECT_GE(lines, 161u);  // a text setting may itself hold a lone CR
  }
}
