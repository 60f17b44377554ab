/*
 * Checks how the options are found, read and written. InitFoldersAndOptions takes the data folder
 * from a locator file on C:, or from a default when that file is missing or too short. It then
 * reads the 101-line options file Scs.ndx into TheOptions' ints, reals and texts, each line by its
 * own kind, and keeps defaults where the file is missing or short. SaveOptions writes the values
 * back in their normalised form. The checks also cover the one reading of the bit-set text through
 * BedXmlOptionFlagsOf and the Enter key mode that PreTranslateFormEnterKey reads at every key.
 */
#include <map>

#include "borlex/grid/form_enter.h"
#include "borlex/settings/options.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
// The folder expected when no locator file names one.
const char* kDataFolder = "C:\\PawlgGT\\Borlex2026";

// The options file as it must be written: 101 CR LF lines, those not listed empty.
std::string OptionsFileWith(std::map<int, std::string> lines) {
  std::string s;
  // Line i comes from the map when listed and is empty otherwise; each of the 101 lines ends in CR
  // LF, including the last.
  for (int i = 0; i < 101; ++i) s += (lines.count(i) ? lines[i] : std::string()) + "\r\n";
  return s;
}

// The lines that SetDefaultOptions writes and that the shipped Scs.ndx must hold; any line not set
// here is empty.
std::map<int, std::string> DefaultLines() {
  std::map<int, std::string> m;
  m[0] = "610";
  for (int i : {1, 2, 52, 54, 56, 57, 58, 63, 64, 65, 66, 67, 71, 72, 74, 82, 83, 84, 85}) m[i] = "0";
  m[53] = "1";
  m[75] = m[76] = "1.0000";
  m[77] = m[78] = "10";
  m[81] = "0.0";
  m[89] = "自沈";
  m[90] = "貫入不能";
  m[91] = "127";
  m[95] = "C:\\PawlgGT\\Borlex2026\\WdtvVKQ.mst";
  m[96] = "C:\\PawlgGT\\Borlex2026\\DdxfA.mst";
  m[98] = "地質調査技術部門";
  m[99] = "-";
  return m;
}
}  // namespace

class OptionsTest : public BorlexTest {};

TEST_F(OptionsTest, MissingOptionsFileGivesDefaultsAndMessage4006WithoutWritingIt) {
  // With defaults set and no Scs.ndx present, reading reports 4006 once with the full path and
  // keeps the defaults.
  SetDefaultOptions();
  InitFoldersAndOptions();
  EXPECT_EQ(DataFolder(), kDataFolder);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 4006);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Scs.ndx）");
  // Reading never creates the file; only SaveOptions writes it, and then with exactly the default
  // lines.
  EXPECT_FALSE(DataExists("Scs.ndx"));
  ASSERT_TRUE(SaveOptions(ThePaths().optionsPath));
  EXPECT_EQ(ReadData("Scs.ndx"), OptionsFileWith(DefaultLines()));
}

TEST_F(OptionsTest, ShippedOptionsFileHoldsTheDefaults) {
  std::string shipped;
  ASSERT_TRUE(plat::fs::ReadWholeFile(plat::fs::ToWindowsPath(std::string(TEST_SOURCE_DIR) + "/../data/Scs.ndx"), shipped));
  EXPECT_EQ(shipped, OptionsFileWith(DefaultLines()));
}

TEST_F(OptionsTest, ReadingConvertsEachLineByItsKind) {
  auto lines = DefaultLines();
  lines[1] = "2";
  lines[3] = std::string(300, 'x') + "表";  // longer than the old buffer: read whole
  lines[63] = "63";
  lines[64] = "abc";                        // not a number: 0
  lines[75] = "0";                          // below 0.00001: 1.0
  lines[81] = "2.55";
  lines[86] = "50";                         // below 100: "200"
  lines[91] = "5";                          // a one-digit bit set is kept
  lines[95] = "C:\\other\\names.mst";       // no WdtvVKQ: the default path
  lines[96] = "Z:\\ignored";                // never read
  lines[99] = "末尾";
  WriteData("Scs.ndx", OptionsFileWith(lines));
  SetDefaultOptions();
  InitFoldersAndOptions();
  EXPECT_TRUE(fe.Messages().empty());
  const Options& o = TheOptions();
  EXPECT_EQ(EnterKeyMode(), 2);
  EXPECT_EQ(o.texts[3], lines[3]);
  EXPECT_EQ(o.ints[63], 63);
  EXPECT_EQ(o.ints[64], 0);
  EXPECT_DOUBLE_EQ(o.reals[75], 1.0);
  EXPECT_DOUBLE_EQ(o.reals[81], 2.55);
  EXPECT_EQ(o.texts[86], "200");
  EXPECT_EQ(BedXmlOptionBits(), "5");
  EXPECT_EQ(GeologyMasterPath(), "C:\\PawlgGT\\Borlex2026\\WdtvVKQ.mst");
  EXPECT_EQ(DxfPatternMapPath(), "C:\\PawlgGT\\Borlex2026\\DdxfA.mst");
  EXPECT_EQ(o.texts[99], "末尾");

  // The save writes the normalised values, not the lines read: 64 as 0, 75 as 1.0000, 86 as 200,
  // and both paths rebuilt under the data folder.
  ASSERT_TRUE(SaveOptions(ThePaths().optionsPath));
  lines[64] = "0";
  lines[75] = "1.0000";
  lines[81] = "2.5";  // "%3.1f"
  lines[86] = "200";
  lines[95] = "C:\\PawlgGT\\Borlex2026\\WdtvVKQ.mst";
  lines[96] = "C:\\PawlgGT\\Borlex2026\\DdxfA.mst";
  EXPECT_EQ(ReadData("Scs.ndx"), OptionsFileWith(lines));
}

// A line is read whole: what the program writes reads back as it was; a
// line edited into what is no number reads as 0, never as its first digits.
TEST_F(OptionsTest, NumberLinesAreReadWhole) {
  struct Case {
    const char* stored;
    int asInt;
    double asReal;
    const char* line86;
  } cases[] = {
      {"12", 12, 12.0, "200"},     {" 12 ", 12, 12.0, "200"}, {"150", 150, 150.0, "150"},
      {"2.55", 2, 2.55, "200"},    {"12x", 0, 0.0, "200"},    {"150x", 0, 0.0, "200"},
      {"1e400", 0, 0.0, "200"},    {"-3", -3, -3.0, "200"},   {"", 0, 0.0, "200"},
  };
  for (const auto& c : cases) {
    auto lines = DefaultLines();
    lines[63] = c.stored;
    lines[81] = c.stored;
    lines[86] = c.stored;
    WriteData("Scs.ndx", OptionsFileWith(lines));
    // The globals are reset for each case, so one case's values cannot carry into the next.
    ThePaths() = Paths{};
    TheOptions() = Options{};
    InitFoldersAndOptions();
    EXPECT_EQ(TheOptions().ints[63], c.asInt) << c.stored;
    EXPECT_DOUBLE_EQ(TheOptions().reals[81], c.asReal) << c.stored;
    EXPECT_EQ(TheOptions().texts[86], c.line86) << c.stored;
  }
}

TEST_F(OptionsTest, BitSetLineTakes127OnlyWhenEmptyOrNotNumeric) {
  struct Case {
    const char* stored;
    const char* read;
  } cases[] = {{"0", "0"}, {"5", "5"}, {"63", "63"}, {"", "127"}, {"abc", "127"}, {"  ", "127"}, {"12x", "127"}};
  for (const auto& c : cases) {
    auto lines = DefaultLines();
    lines[91] = c.stored;
    WriteData("Scs.ndx", OptionsFileWith(lines));
    ThePaths() = Paths{};
    TheOptions() = Options{};
    InitFoldersAndOptions();
    EXPECT_EQ(BedXmlOptionBits(), c.read) << c.stored;
  }
}

// The save, the pages and the options dialog take one bit set from a text:
// its whole number by the number rule, 127 where it holds none.
TEST(BedXmlOptionFlags, OneReadingOfTheLine) {
  const struct {
    const char* text;
    int flags;
  } cases[] = {{"5", 5}, {"0", 0}, {"１２", 12}, {"12.7", 12}, {"", 127}, {"12x", 127}, {"abc", 127}};
  // Full-width digits read as their number ("１２" gives 12), and "12.7" gives 12, while "12x" holds
  // no number and gives 127.
  for (const auto& c : cases) EXPECT_EQ(BedXmlOptionFlagsOf(c.text), c.flags) << c.text;
}

TEST_F(OptionsTest, AShortOptionsFileKeepsTheDefaultsOfTheLinesItLacks) {
  WriteData("Scs.ndx", "610\r\n1\r\n");
  SetDefaultOptions();
  InitFoldersAndOptions();
  EXPECT_EQ(EnterKeyMode(), 1);
  EXPECT_EQ(TheOptions().ints[53], 1);
  EXPECT_EQ(TheOptions().texts[89], "自沈");
}

TEST_F(OptionsTest, LocatorFileOnTheWindowsDriveNamesTheDataFolder) {
  struct Case {
    std::string locator;
    std::string folder;
  } cases[] = {
      {"D:\\Data\\調査\r\n", "D:\\Data\\調査"},
      {"C:\\Work\\" + std::string(120, 'a') + "\r\n", "C:\\Work\\" + std::string(120, 'a')},  // not cut
      {"X\r\n", kDataFolder},                                                                 // too short
      {"", kDataFolder},
  };
  for (const auto& c : cases) {
    // The locator file is rewritten for each case: a 120-character path is taken whole, while "X"
    // and an empty file leave the default folder.
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\PawlgGT\\KvhBX2026.whr", c.locator));
    ThePaths() = Paths{};
    InitFoldersAndOptions();
    EXPECT_EQ(DataFolder(), c.folder) << c.locator;
    // The options path always follows the folder chosen.
    EXPECT_EQ(ThePaths().optionsPath, c.folder + "\\Scs.ndx");
  }
}

TEST_F(OptionsTest, FormEnterKeyFollowsTheModeReadAtEachKey) {
  const ui::DialogTemplate t{
      135, "A", ui::XYWH(0, 0, 200, 100),
      {{1001, ui::CtlClass::Edit, "", ui::XYWH(0, 0, 50, 20)},
       {1002, ui::CtlClass::Edit, "", ui::XYWH(0, 30, 50, 20)},
       {ui::IDOK, ui::CtlClass::Button, "OK", ui::XYWH(0, 60, 50, 20), ui::kDefPush}}};
  struct FormPage : ui::Dialog {
    using ui::Dialog::Dialog;
    // Each message goes to PreTranslateFormEnterKey first, so Enter is handled by the mode read at
    // that moment.
    bool PreTranslateMessage(ui::Msg& m) override { return PreTranslateFormEnterKey(*this, m); }
  } page(t);
  page.Create();
  TheOptions().ints[kEnterKeyModeLine] = 1;
  // In mode 1, Enter moves focus from 1001 to 1002.
  ui::PressKey(ui::VK_RETURN);
  EXPECT_EQ(page.GetFocusId(), 1002);
  TheOptions().ints[kEnterKeyModeLine] = 2;
  // In mode 2, Enter leaves focus on 1002 and does not end the dialog.
  ui::PressKey(ui::VK_RETURN);
  EXPECT_EQ(page.GetFocusId(), 1002);
  EXPECT_FALSE(page.IsEnded());
  TheOptions().ints[kEnterKeyModeLine] = 0;
  // In mode 0, Enter reaches the default button and the dialog ends with IDOK.
  ui::PressKey(ui::VK_RETURN);
  EXPECT_EQ(page.Result(), ui::IDOK);
}
