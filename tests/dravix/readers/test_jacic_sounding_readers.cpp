// JACIC-edition, sounding and cone logs read through the dispatcher into the
// log tables, and tidied by the post-processing of their kind.
#include <string>
#include <vector>

#include "common/log_fields.h"
#include "common/import_post.h"
#include "common/log_readers.h"
#include "common/observation_notes.h"
#include "common/open_account.h"
#include "dravix/conversion_hooks.h"
#include "dravix/post_process.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/readers/tivra_file.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"
#include "tests/dravix/log_snapshot.h"

using namespace dravix;
using namespace log_snapshot;

namespace {

std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

// As Open's load pass reads a file: the kind from its first line, every line
// to the dispatcher.
int Load(const std::vector<std::string>& lines, int flag = 0) {
  ClearBoringTables(Tables());
  // The sounding reader's work row (row 0 of A) outlives the clear; each
  // snapshot starts without it.
  Tables().A.Clear(0, 0, 0, 11);
  borlex::ImportReaders() = {};
  borlex::DensityConsistencyKind() = 0;
  const int kind = lines.empty() ? 0 : DetectSourceFileKind(borlex::WithoutLineEnd(lines[0]));
  for (const auto& l : lines) DispatchSourceLine(kind, l, flag);
  return kind;
}

struct SnapshotCase {
  const char* file;
  int kind;
  std::vector<Cell> read;     // every non-empty cell after reading
  std::vector<Cell> changes;  // what PostProcessBoring changes ("" removes)
};

const Cell kTitleDefaults[] = {{"Z", 71, 0, "1"}, {"Z", 72, 0, "1000"}};

std::vector<Cell> WithTitleDefaults(std::vector<Cell> changes) {
  changes.insert(changes.begin(), std::begin(kTitleDefaults), std::end(kTitleDefaults));
  return changes;
}

}  // namespace

class JacicSoundingReaderTest : public DravixTest {};

TEST_F(JacicSoundingReaderTest, FixtureLogsBeforeAndAfterPostProcessing) {
  const SnapshotCase cases[] = {
#include "tests/dravix/readers/jacic_sounding_snapshots.inc"
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const int kind = Load(FileLines(ReadSourceFixture(c.file)));
    ASSERT_EQ(kind, c.kind);
    const CellMap read = ToMap(c.read);
    EXPECT_EQ(Diff(read, Snapshot(Tables())), "") << "after reading";
    PostProcessBoring(kind);
    EXPECT_EQ(Diff(Apply(read, WithTitleDefaults(c.changes)), Snapshot(Tables())), "") << "after post-processing";
    EXPECT_EQ(borlex::DensityConsistencyKind(), 1);
  }
}

TEST_F(JacicSoundingReaderTest, OpenInstallsThePostProcessing) {
  EXPECT_TRUE(TheConversionHooks().postProcess != nullptr);
}

TEST_F(JacicSoundingReaderTest, AlternationNamesAreSplitByTheConvertersRules) {
  const struct {
    const char* name;
    const char* second;
    const char* joining;  // column 11 as read
    const char* split;    // column 9 as read
    std::vector<const char*> after;  // columns 2, 3, 7, 9, 10, 11
  } cases[] = {
      {"砂･泥互層", "", "", "", {"砂", "泥", "256", "49", "･", "互層"}},
      {"砂・泥互層", "", "", "", {"砂", "泥", "256", "49", "・", "互層"}},
      // the half-width dot is tried first
      {"砂・礫･泥互層", "", "", "", {"砂・礫", "泥", "256", "49", "･", "互層"}},
      {"砂･泥互層", "", "", "30", {"砂", "泥", "256", "30", "･", "互層"}},
      // what follows 互層 stays after it
      {"砂・シルト互層（有機質）", "", "", "", {"砂", "シルト", "256", "49", "・", "互層（有機質）"}},
      {"砂泥互層", "", "", "", {"砂泥互層", "", "", "98", " ", ""}},
      {"砂泥互層", "", "", "30", {"砂泥互層", "", "", "98", " ", ""}},
      {"砂", "礫", "(", "", {"砂", "礫", "", "50", "(", ")"}},
      {"砂", "礫", "（", "", {"砂", "礫", "", "50", "（", "）"}},
      {"砂", "礫", "混り", "", {"砂", "礫", "", "52", "混り", ""}},
      {"砂", "礫", "(", "7", {"砂", "礫", "", "7", "(", ")"}},
      // a share by the number rule: below 1 gives way, a full-width one
      // stands, and one that is no number stays as written
      {"砂", "礫", "(", "0.5", {"砂", "礫", "", "50", "(", ")"}},
      {"砂", "礫", "(", "３０", {"砂", "礫", "", "３０", "(", ")"}},
      {"砂･泥互層", "", "", "約30", {"砂", "泥", "256", "約30", "･", "互層"}},
      // no second name: the joining text goes, nothing else changes
      {"砂", "", "(", "", {"砂", "", "", "", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogTables& t = Tables();
    ClearBoringTables(t);
    t.A(1, 1) = "1.00";
    t.A(1, 2) = c.name;
    t.A(1, 3) = c.second;
    t.A(1, 9) = c.split;
    t.A(1, 11) = c.joining;
    SplitAlternationNames(t);
    const int cols[] = {2, 3, 7, 9, 10, 11};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.A(1, cols[i]), c.after[i]) << "column " << cols[i];
  }
}

// What the alternation step writes over is named by field after the open: a
// share the log gave an alternation no dot splits, a second name the split
// replaces. A joining text with no second name joins nothing.
TEST_F(JacicSoundingReaderTest, ValuesTheAlternationStepWritesOverAreNamed) {
  const struct {
    const char* name;
    const char* second;
    const char* joining;
    const char* split;
    const char* named;  // the account's item line, "" for none
  } cases[] = {
      {"砂泥互層", "", "", "30", "　地層 第9項目 1件\n"},
      {"砂泥互層", "", "", "0", ""},
      {"砂･泥互層", "礫", "", "", "　地層 第3項目 1件\n"},
      {"砂泥互層", "礫", "x", "", "　地層 第11項目 1件\n"},
      {"砂", "", "(", "", ""},
      {"砂", "礫", "(", "7", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.split);
    LogTables& t = Tables();
    ClearBoringTables(t);
    t.A(1, 1) = "1.00";
    t.A(1, 2) = c.name;
    t.A(1, 3) = c.second;
    t.A(1, 9) = c.split;
    t.A(1, 11) = c.joining;
    borlex::CurrentOpenAccount().Clear();
    SplitAlternationNames(t);
    const std::string named = c.named;
    EXPECT_EQ(borlex::CurrentOpenAccount().Message(),
              named.empty() ? "" : std::string(borlex::kAccountNoPlace) + "\n" + named);
  }
}

// An alternation's name with a text after 互層 goes whole into the data
// files: the .zqw keeps the text after 互層 with it, the .bor writes the name
// as the log gives it.
TEST_F(JacicSoundingReaderTest, TheTextAfterAnAlternationGoesIntoEveryDataFile) {
  const int kind = Load({"$$_JPAWLG5\r\n", "$$A\r\n", "2.00,砂・シルト互層（有機質）,,灰,,,,,,,\r\n"});
  PostProcessBoring(kind);
  const std::string zqw = ComposeTivraFile(Tables());
  EXPECT_NE(zqw.find("\r\n$$A_\r\n2.00,砂,シルト,灰,0.0,,256,/,49,・,互層（有機質）\r\n$$C_\r\n"), std::string::npos)
      << zqw;
  const std::string bor = ComposeStelvoFile(Tables());
  EXPECT_NE(bor.find("\r\n2.00 砂・シルト互層（有機質） 灰 "), std::string::npos) << bor;
}

TEST_F(JacicSoundingReaderTest, TheAlternationBitJoinsTheFlagsOfTheRow) {
  LogTables& t = Tables();
  t.A(1, 1) = "1.00";
  t.A(1, 2) = "砂･泥互層";
  t.A(1, 7) = "36";
  SplitAlternationNames(t);
  EXPECT_EQ(t.A(1, 7), "292");
}

TEST_F(JacicSoundingReaderTest, TheEditorLogKeepsItsLayoutAndTitleCells) {
  LogTables& t = Tables();
  t.Z[71] = "2";
  t.Z[72] = "500";
  t.A(1, 1) = "1.00";
  t.A(1, 2) = "砂泥互層";
  borlex::DensityConsistencyKind() = 2;
  PostProcessBoring(kSourceTivra);
  EXPECT_EQ(t.Z[71], "2");
  EXPECT_EQ(t.Z[72], "500");
  EXPECT_EQ(t.A(1, 9), "");
  EXPECT_EQ(borlex::DensityConsistencyKind(), 2);
  PostProcessBoring(kSourceCone);
  EXPECT_EQ(t.Z[71], "1");
  EXPECT_EQ(t.Z[72], "1000");
  EXPECT_EQ(t.A(1, 9), "98");
  EXPECT_EQ(borlex::DensityConsistencyKind(), 1);
}

// A log may give its coordinates on its title lines 14 and 15 alone, the
// cells 51-56 of its later lines holding nothing (empty, blanks, a full-width
// blank): the data files and drawings, which write them from cells 51-56,
// take them from their lines. A coordinate the cells do give stands.
TEST_F(JacicSoundingReaderTest, CoordinatesOnTheirLinesAloneAreKept) {
  for (const char* signature : {"$$_JAPAW100", "$$_JPAWLG5"}) {
    for (const char* nothing : {"", " ", "　", ","}) {
      SCOPED_TRACE(std::string(signature) + " [" + nothing + "]");
      std::vector<std::string> lines = {std::string(signature) + "\r\n", "$$Z\r\n"};
      for (int cell = 1; cell <= 56; ++cell)
        lines.push_back(cell == 14   ? "35,29,36.2\r\n"
                        : cell == 15 ? "139,4,30.25\r\n"
                        : cell >= 51 ? std::string(nothing) + "\r\n"
                                     : "\r\n");
      lines.push_back("$$A\r\n");
      lines.push_back("5.00,砂\r\n");
      const int kind = Load(lines);
      PostProcessBoring(kind);
      const auto& z = Tables().Z;
      EXPECT_EQ(z[51] + "|" + z[52] + "|" + z[53], "35|29|36.2");
      EXPECT_EQ(z[54] + "|" + z[55] + "|" + z[56], "139|4|30.25");
    }
  }
  // Cells the title gives stand over its line.
  std::vector<std::string> lines = {"$$_JAPAW100\r\n", "$$Z\r\n"};
  for (int cell = 1; cell <= 56; ++cell)
    lines.push_back(cell == 14 ? "35,29,36.2\r\n" : cell == 51 ? "36\r\n" : "\r\n");
  PostProcessBoring(Load(lines));
  EXPECT_EQ(Tables().Z[51] + "|" + Tables().Z[52] + "|" + Tables().Z[53], "36||");
}

TEST_F(JacicSoundingReaderTest, FullWidthRomanNumeralsBecomeLatin) {
  LogTables& t = Tables();
  t.S(1, 1) = "1.00";
  t.S(1, 4) = "Ⅸ～Ⅹ";
  t.S(2, 1) = "2.00";
  t.S(2, 4) = "Ⅳ";
  borlex::ConvertFullWidthRomanNumerals(t);
  EXPECT_EQ(t.S(1, 4), "IX～X");
  EXPECT_EQ(t.S(2, 4), "IV");
}

TEST_F(JacicSoundingReaderTest, BracketFormatsInTheirOrder) {
  const std::pair<const char*, const char*> cases[] = {
      {"無(", "%s"},         {"((　))", "((%s))"}, {"(　)", "(%s)"}, {"[　]", "[%s]"}, {"{　}", "{%s}"},
      {"《　》", "《%s》"}, {"〔　〕", "〔%s〕"}, {"", "%s"},       {"　…", "%s"}};
  for (const auto& [style, format] : cases) EXPECT_EQ(GetBracketFormat(style), format) << style;
}

TEST_F(JacicSoundingReaderTest, ObservationNotesAreCutAtTheLimit) {
  LogTables& t = Tables();
  t.K(1, 1) = "1.00";
  t.K(1, 4) = std::string(1599, 'a');
  borlex::CurrentOpenAccount().Clear();
  EXPECT_EQ(CheckObservationLength(1600), 0);
  EXPECT_EQ(t.K(1, 4).size(), 1599u);
  EXPECT_TRUE(borlex::CurrentOpenAccount().Empty());
  t.K(1, 4) = std::string(1700, 'a');
  EXPECT_EQ(CheckObservationLength(1600), 1);
  EXPECT_EQ(t.K(1, 4), std::string(1600, 'a') + " ");
  // The cut is a value changed: named in the open's account.
  EXPECT_EQ(borlex::CurrentOpenAccount().CountUnder(borlex::LongObservationHeading(1600)), 1);
}

TEST_F(JacicSoundingReaderTest, ShortHeadersFillNoTitleCellAndNoLayer) {
  const struct {
    int kind;
    const char* signature;
    int headerLines;
  } cases[] = {{kSourceSwedishJ, "$$_SWJPAWLG3", 33}, {kSourceSwedishC, "$$_SWCPAWLG3", 33},
               {kSourceCone, "$$_PDCPAWLG1", 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    std::vector<std::string> lines = {c.signature, "$$Z"};
    for (int i = 1; i <= c.headerLines; ++i) lines.push_back(std::to_string(i) + ".00,x");
    lines.push_back("$$C");
    ASSERT_EQ(Load(lines), c.kind);
    EXPECT_EQ(Diff({}, Snapshot(Tables())), "");
  }
}

TEST_F(JacicSoundingReaderTest, FullHeadersFillTheirTitleCells) {
  std::vector<std::string> swedish = {"$$_SWJPAWLG3", "$$Z"};
  for (int i = 1; i <= 35; ++i) swedish.push_back("h" + std::to_string(i));
  Load(swedish);
  const CellMap titles = ToMap({{"Z", 1, 0, "h1h2"},   {"Z", 5, 0, "h5"},   {"Z", 6, 0, "h7"},   {"Z", 7, 0, "h8"},
                                {"Z", 8, 0, "h9"},     {"Z", 9, 0, "h7"},   {"Z", 10, 0, "h8"},  {"Z", 11, 0, "h9"},
                                {"Z", 12, 0, "h12"},   {"Z", 13, 0, "h13"}, {"Z", 14, 0, "h14"}, {"Z", 15, 0, "h15"},
                                {"Z", 39, 0, "h29"},   {"Z", 45, 0, "h32"}, {"Z", 37, 0, "h32"}, {"Z", 33, 0, "h33"}});
  EXPECT_EQ(Diff(titles, Snapshot(Tables())), "");

  std::vector<std::string> cone = {"$$_PDCPAWLG1", "$$Z"};
  for (int i = 1; i <= 34; ++i) cone.push_back("h" + std::to_string(i));
  Load(cone);
  const CellMap coneTitles = ToMap({{"Z", 1, 0, "h1h2"},   {"Z", 5, 0, "h5"},   {"Z", 12, 0, "h12"},
                                    {"Z", 13, 0, "h13"},   {"Z", 14, 0, "h14"}, {"Z", 15, 0, "h15"},
                                    {"Z", 45, 0, "h32"},   {"Z", 37, 0, "h16"}, {"Z", 33, 0, "h33"}});
  EXPECT_EQ(Diff(coneTitles, Snapshot(Tables())), "");
}

TEST_F(JacicSoundingReaderTest, SoundingLinesAddLayersOnlyWhenTheyNameOne) {
  // variant J names a layer in fields 9 and 10, variant C in fields 7 and 8
  const struct {
    int kind;
    const char* signature;
    const char* unnamed;
    const char* named;
  } cases[] = {{kSourceSwedishJ, "$$_SWJPAWLG3", "1.00,0,0.25,0,12,,粘土,1,,,x", "1.00,0,0.50,0,24,,,,砂,3,y"},
               {kSourceSwedishC, "$$_SWCPAWLG3", "1.00,0,0.25,0,12,,,,粘土,1,x", "1.00,0,0.50,0,24,,砂,3,,,y"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    Load({c.signature, "$$A", c.unnamed, c.named});
    const CellMap expected = ToMap({
        {"c", 1, 1, "0.25"}, {"c", 1, 2, "1.00"}, {"c", 1, 3, "12"}, {"c", 1, 4, "x"},
        {"c", 2, 1, "0.50"}, {"c", 2, 2, "1.00"}, {"c", 2, 3, "24"}, {"c", 2, 4, "y"},
        {"A", 1, 1, "0.50"}, {"A", 1, 2, "砂"},   {"A", 1, 5, "3"},  {"A", 1, 7, "4"},
    });
    CellMap actual = Snapshot(Tables());
    // row 0 is the work row of the last line
    std::erase_if(actual, [](const auto& cell) { return std::get<0>(cell.first) == "A" && std::get<1>(cell.first) == 0; });
    EXPECT_EQ(Diff(expected, actual), "");
  }
}

TEST_F(JacicSoundingReaderTest, JacicSectionsOfTheConverter) {
  // a K note ends at a line holding "@" (its text kept); Q and R begin with their titles;
  // the casing rows are those of the converter's table
  std::vector<std::string> lines = {"$$_HPAWLG100", "$$K", "1.00", "2.00", "h", "text", "end@", "tail",
                                    "$$Q",          "title Q", "1.5,1,2", "$$R", "title R", "2.5,3.0,b", "$$T"};
  for (int i = 1; i <= 32; ++i) lines.push_back(std::to_string(i) + ".0,x");
  Load(lines);
  LogTables& t = Tables();
  EXPECT_EQ(t.K(1, 4), "text\r\nend\r\n");  // the end line's text is kept, its mark is not
  EXPECT_EQ(t.K(1, 5), "tail");
  EXPECT_EQ(t.Z[73], "title Q");
  EXPECT_EQ(t.r(1, 1), "1.5");
  EXPECT_EQ(t.r(1, 2), "0");
  EXPECT_EQ(t.r(1, 3), "1,2,");
  EXPECT_EQ(t.Z[80], "title R");
  EXPECT_EQ(t.R(1, 3), "b");
  EXPECT_EQ(t.T(30, 1), "30.0");
  EXPECT_EQ(t.T(31, 1), "");
}

TEST_F(JacicSoundingReaderTest, PatternUpdateGivesLayersTheCodesOfTheirNames) {
  const std::vector<std::string> lines = {"$$_JPAWLG500", "$$A", "1.00,砂,礫,,77.0,,,自前,,,"};
  Load(lines, 0);
  EXPECT_EQ(Tables().A(1, 5), "77.0");
  EXPECT_EQ(Tables().A(1, 8), "自前");
  Load(lines, 1);
  EXPECT_NE(Tables().A(1, 5), "77.0");
  EXPECT_NE(Tables().A(1, 8), "自前");
  EXPECT_FALSE(Tables().A(1, 6).empty());
}

TEST_F(JacicSoundingReaderTest, SectionSoundingBoringsCopyPenetrationRows) {
  std::vector<std::string> lines = {"$$Z", "title", "$$A", "1.00,砂,,,,,,,,,", "$$C"};
  for (int i = 1; i <= 152; ++i) lines.push_back(std::to_string(i) + ".0,2,3,4,5,6,7");
  for (const auto& l : lines) DispatchSourceLine(kSourceSectionSwedishJ, l, 0);
  LogTables& t = Tables();
  EXPECT_EQ(t.Z[1], "title");
  EXPECT_FALSE(t.A(1, 5).empty());
  EXPECT_EQ(t.C(152, 7), "7");
  EXPECT_EQ(t.c(150, 1), "150.0");
  EXPECT_EQ(t.c(150, 2), "4");
  EXPECT_EQ(t.c(150, 3), "5");
  EXPECT_EQ(t.c(150, 4), "6");
  EXPECT_EQ(t.c(151, 1), "");
}
