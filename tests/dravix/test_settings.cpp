#include <string>
#include <vector>

#include "dravix/data_folder.h"
#include "dravix/item_table_file.h"
#include "dravix/settings.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

namespace {
std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t p; (p = bytes.find("\r\n", from)) != std::string::npos; from = p + 2)
    lines.push_back(bytes.substr(from, p - from));
  return lines;
}
}  // namespace

class SettingsTest : public DravixTest {
 protected:
  // The shipped options and system settings in place, read as at start-up.
  void StartWithShippedFiles() {
    WriteData("Scs.ndx", Shipped("Scs.ndx"));
    WriteData("Sys.ndx", Shipped("Sys.ndx"));
    InitDataFolder();
  }
  std::string SavedSystemSettings() {
    EXPECT_TRUE(SaveSettingsFile(std::string(kData) + "Out.ndx"));
    return ReadData("Out.ndx");
  }
};

TEST_F(SettingsTest, ShippedFilesComeBackByteForByte) {
  StartWithShippedFiles();
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(SavedSystemSettings(), Shipped("Sys.ndx"));

  // A simplified-log file: lines 0..100 only; 101..160 are the items in use.
  WriteData("Sy3.ndx", Shipped("Sy3.ndx"));
  ASSERT_TRUE(LoadSettingsFile(4, false));
  Tables().ActiveItemTable.Clear(0, 2, 0, 33);
  EXPECT_EQ(SavedSystemSettings(), Shipped("Sy3.ndx"));

  WriteData("Ty2.ndx", Shipped("Ty2.ndx"));
  ASSERT_TRUE(LoadCadLogSettings(8));
  ASSERT_TRUE(SaveCadLogSettings(std::string(kData) + "OutTy2.ndx"));
  EXPECT_EQ(ReadData("OutTy2.ndx"), Shipped("Ty2.ndx"));

  WriteData("Syx.ndx", Shipped("Syx.ndx"));
  ASSERT_TRUE(LoadItemTable(ProgramState().paths.itemTable));
  ASSERT_TRUE(SaveItemTable(std::string(kData) + "OutSyx.ndx"));
  EXPECT_EQ(ReadData("OutSyx.ndx"), Shipped("Syx.ndx"));
}

TEST_F(SettingsTest, EveryShippedSettingsFileHas161Lines) {
  for (const char* name : {"Sys.ndx", "Sy1.ndx", "Sy2.ndx", "Sy3.ndx", "Sy4.ndx", "Sy5.ndx", "Ty2.ndx"}) {
    const auto lines = SplitLines(Shipped(name));
    ASSERT_EQ(lines.size(), 161u) << name;
    EXPECT_EQ(lines[0], "610") << name;
  }
}

TEST_F(SettingsTest, AShortFileChangesOnlyTheLinesItHolds) {
  StartWithShippedFiles();
  const auto before = SplitLines(Shipped("Sys.ndx"));
  // 50 lines: every numeric line "7", every text line its own text.
  const std::vector<int> reals = {1, 2, 3, 4, 6, 7, 8, 9, 14, 15, 16, 27, 30};
  const std::vector<int> ints = {10, 19, 20, 28, 29, 31, 32, 33, 41, 42, 44, 45, 46, 47, 48};
  const std::vector<int> texts = {17, 18, 21, 22, 23, 24, 25, 26, 35, 36, 37};
  std::vector<std::string> file(50, "9");
  file[0] = "610";
  file[43] = "1";  // shares its value with line 61
  std::vector<std::string> expected = before;
  for (int n : reals) file[n] = "7", expected[n] = "7.0";
  for (int n : ints) file[n] = "7", expected[n] = "7";
  for (int n : texts) file[n] = plat::Format("T%d", n), expected[n] = file[n];
  std::string bytes;
  for (const auto& l : file) bytes += l + "\r\n";
  WriteData("Sys.ndx", bytes);
  ASSERT_TRUE(LoadSettingsFile(kSystemSettingsKind, true));
  EXPECT_EQ(SplitLines(SavedSystemSettings()), expected);
}

TEST_F(SettingsTest, NumbersTextsAndTheSwedishMaximum) {
  StartWithShippedFiles();
  auto lines = SplitLines(Shipped("Sys.ndx"));
  const struct {
    const char* l30;
    const char* l31;
    const char* l86;
    double real30;
    int int31;
    const char* text86;
  } cases[] = {{"abc", "abc", "50", 0.0, 0, "800"},     {"-6.0", "-6.0", "200", -6.0, -6, "200"},
               {" 2.5x", "!3", "abc", 2.5, 0, "800"},   {"", "", "", 0.0, 0, "800"},
               {"1e2", "99999999999", "100", 100.0, 2147483647, "100"}};
  for (const auto& c : cases) {
    lines[30] = c.l30;
    lines[31] = c.l31;
    lines[86] = c.l86;
    std::string bytes;
    for (const auto& l : lines) bytes += l + "\r\n";
    WriteData("Sys.ndx", bytes);
    ASSERT_TRUE(LoadSettingsFile(kSystemSettingsKind, true));
    EXPECT_DOUBLE_EQ(Settings().reals[30], c.real30) << c.l30;
    EXPECT_EQ(Settings().ints[31], c.int31) << c.l31;
    EXPECT_EQ(Settings().texts[86], c.text86) << c.l86;
  }
}

TEST_F(SettingsTest, PathsComeOnlyFromTheirOwnFilesAndALongLineShiftsNothing) {
  WriteData("Scs.ndx", Shipped("Scs.ndx"));
  auto lines = SplitLines(Shipped("Sys.ndx"));
  const std::string longMap = "D:\\" + std::string(300, 'x') + "\\DdxfA.mst";
  lines[95] = "D:\\Elsewhere\\WdtvVKQ.mst";  // written, never read back
  lines[96] = longMap;
  lines[98] = "部門";
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  WriteData("Sys.ndx", bytes);
  InitDataFolder();
  EXPECT_EQ(Settings().texts[95], "C:\\PawlgGT\\Borlex2026\\WdtvVKQ.mst");
  EXPECT_EQ(Settings().texts[96], longMap);
  EXPECT_EQ(Settings().texts[98], "部門");
  EXPECT_EQ(Tables().ActiveItemTable(0, 1), "図模様");

  // Line 96 of a simplified-log file is not read; lines past 100 neither.
  std::vector<std::string> sy(161, "");
  sy[0] = "610";
  sy[96] = "E:\\DdxfA.mst";
  sy[101] = "changed";
  bytes.clear();
  for (const auto& l : sy) bytes += l + "\r\n";
  WriteData("Sy1.ndx", bytes);
  ASSERT_TRUE(LoadSettingsFile(2, false));
  EXPECT_EQ(Settings().texts[96], longMap);
  EXPECT_EQ(Tables().ActiveItemTable(0, 1), "図模様");
  ASSERT_TRUE(LoadSettingsFile(2, true));
  EXPECT_EQ(Tables().ActiveItemTable(0, 1), "changed");
}

TEST_F(SettingsTest, MissingSystemSettingsGiveTheDefaultsAndAMessage) {
  InitDataFolder();
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 401);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません.\n( C:\\PawlgGT\\Borlex2026\\Sys.ndx )");
  const ConversionSettings& s = Settings();
  EXPECT_DOUBLE_EQ(s.reals[1], 8.0);
  EXPECT_DOUBLE_EQ(s.reals[30], -6.0);
  EXPECT_EQ(s.ints[31], 30);
  EXPECT_EQ(s.texts[24], "S-BGD-BRG");
  EXPECT_EQ(s.texts[86], "200");
  EXPECT_EQ(s.texts[95], "C:\\PawlgGT\\Borlex2026\\WdtvVKQ.mst");  // no options file either
  EXPECT_EQ(s.texts[96], "C:\\PawlgGT\\Borlex2026\\DdxfA.mst");
  EXPECT_EQ(s.sectionLayer, "S-TTL-GRD");
  // A missing simplified-log file changes nothing and says nothing.
  EXPECT_FALSE(LoadSettingsFile(3, false));
  EXPECT_FALSE(LoadSettingsFile(8, true));
  EXPECT_FALSE(LoadCadLogSettings(7));
  EXPECT_EQ(fe.Messages().size(), 1u);
  EXPECT_DOUBLE_EQ(s.reals[1], 8.0);
}

TEST_F(SettingsTest, RepairsAfterALoad) {
  std::vector<std::string> lines(161, "");
  lines[0] = "610";
  lines[75] = "0";
  lines[76] = "-1";
  lines[17] = "L";
  lines[18] = "MyLayer";
  lines[91] = "1";
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  WriteData("Sys.ndx", bytes);
  InitDataFolder();
  const ConversionSettings& s = Settings();
  EXPECT_DOUBLE_EQ(s.reals[75], 1.0);
  EXPECT_DOUBLE_EQ(s.reals[76], 1.0);
  EXPECT_EQ(s.texts[17], "S-BGD-BRG");
  EXPECT_EQ(s.texts[18], "MyLayer");
  EXPECT_EQ(s.texts[91], "127");
}

TEST_F(SettingsTest, AFileThatCannotBeWrittenIsReported) {
  StartWithShippedFiles();
  EXPECT_FALSE(SaveSettingsFile("C:\\NoSuchFolder\\Sys.ndx"));
  EXPECT_FALSE(SaveCadLogSettings("C:\\NoSuchFolder\\Ty2.ndx"));
  EXPECT_FALSE(SaveItemTable("C:\\NoSuchFolder\\Syx.ndx"));
}

TEST_F(SettingsTest, TheLocatorNamesTheDataFolder) {
  const struct {
    std::string line;
    std::string folder;
  } cases[] = {{"D:\\Work\\Data\r\n", "D:\\Work\\Data"},
               {"C\r\n", "C:\\PawlgGT\\Borlex2026"},
               {"C:\\\r\n", "C:\\PawlgGT\\Borlex2026"},  // a folder of one character
               {"", "C:\\PawlgGT\\Borlex2026"}};
  for (const auto& c : cases) {
    ResetProgramState();
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\PawlgGT\\KvhBX2026.whr", c.line));
    InitDataFolder();
    EXPECT_EQ(ProgramState().paths.dataFolder, c.folder) << c.line;
    EXPECT_EQ(ProgramState().paths.systemSettings, c.folder + "\\Sys.ndx");
    EXPECT_EQ(ProgramState().paths.simpleLogSettings[4], c.folder + "\\Sy5.ndx");
  }
}

TEST_F(SettingsTest, StelvoDefaults) {
  Tables().Z[31] = "盛土";
  SetStelvoDefaults();
  const DravixState& st = ProgramState();
  const std::array<std::string, 8> texts = {"TPJ2 Ge201", "10.0", "0.0", "-1", "50", "soilpat.asg", "盛土", "盛土"};
  EXPECT_EQ(st.stelvoExport, texts);
  const std::array<int, 21> list = {0, 1, 0, 2, 0, 5, 3, 14, 15, 4, 6, 39, 40, 16, 13, 20, 21, 22, 23, 0, 0};
  EXPECT_EQ(st.titleLineList, list);
}
