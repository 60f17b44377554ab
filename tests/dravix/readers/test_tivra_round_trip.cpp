// A log data file (.zqw) written by Dravix comes back unchanged: every log the
// tests hold, of every format Dravix reads, opened and saved as a data file
// through the main dialog, then that file opened and saved again, gives the
// same bytes; the style file of the log and the codes and symbols of its
// layers are in the first file already.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "common/log_title.h"
#include "common/table_cells.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/readers/tivra_file.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

// Every log file under tests/ by format; the paths are below tests/.
const struct {
  const char* path;
  int kind;  // the source kind Open finds
} kLogs[] = {
    {"borlex/import/fixtures/soil.jdw", 500},
    {"borlex/import/fixtures/rock.gdw", 480},
    {"scripts/dravix_styled_rock_tests.before/in/rock_tests.gdw", 480},
    {"borlex/import/fixtures/slide.bdw", 490},
    {"dravix/fixtures/other.hdw", 600},
    {"borlex/import/fixtures/sounding.sdw", 300},
    {"dravix/fixtures/sounding_c.sdw", 302},
    {"dravix/fixtures/cone.pdw", 350},
    {"scripts/dravix_stelvo.after/in/tivra.bor", 2},
    {"dravix/fixtures/every_code.gtj", 3},
    {"dravix/fixtures/tivra.azw", 73},
    {"borlex/import/fixtures/tivra.zqw", 510},
    {"dravix/fixtures/tivra_saved.zqw", 510},
    {"dravix/fixtures/soil.zqw", 510},
    {"dravix/fixtures/rock.zqw", 510},
    {"dravix/fixtures/slide.zqw", 510},
    {"dravix/fixtures/sounding.zqw", 510},
    {"dravix/fixtures/cone.zqw", 510},
    {"dravix/fixtures/real_soil.zqw", 510},
    {"dravix/fixtures/real_rock.zqw", 510},
    {"dravix/fixtures/real_slide.zqw", 510},
    {"dravix/fixtures/real_sounding.zqw", 510},
    {"dravix/fixtures/real_cone.zqw", 510},
    {"scripts/dravix_styled_intervals.before/in/styled.zqw", 510},
    {"scripts/dravix_styled_spt_names.before/in/styled.zqw", 510},
};

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The lines of a section of a data file ("$$A_" up to the next marker),
// without their CR LF.
std::vector<std::string> SectionLines(const std::string& file, const std::string& marker) {
  std::vector<std::string> lines;
  std::size_t at = file.find("\r\n" + marker + "\r\n");
  if (at == std::string::npos) return lines;
  at += marker.size() + 4;
  while (at < file.size() && file.compare(at, 2, "$$") != 0) {
    const std::size_t end = file.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Line n (from 1) of a file, without its CR LF.
std::string LineOf(const std::string& file, int n) {
  std::size_t at = 0;
  for (int i = 1; i < n; ++i) at = file.find("\r\n", at) + 2;
  return file.substr(at, file.find("\r\n", at) - at);
}

// The first line (from 1) where two files differ, with both versions; ""
// when they are the same bytes.
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return {};
  std::size_t at = 0;
  int line = 1;
  while (at < a.size() && at < b.size()) {
    const std::size_t endA = a.find("\r\n", at), endB = b.find("\r\n", at);
    if (endA != endB || a.compare(at, endA - at, b, at, endB - at) != 0) break;
    if (endA == std::string::npos) break;
    at = endA + 2;
    ++line;
  }
  return plat::Format("line %d: [%s] [%s]", line, a.substr(at, a.find("\r\n", at) - at).c_str(),
                      b.substr(at, b.find("\r\n", at) - at).c_str());
}

}  // namespace

class TivraRoundTripTest : public ShippedStylesFixture {
 protected:
  struct Saved {
    int kind = 0;
    std::string first, second;
    std::size_t fromMessage = 0, toMessage = 0;  // the messages the open of the log showed
  };
  // Opens the log as C:\in\<name> and saves it as a data file, then opens
  // that file and saves it again: with the pattern-update box as given and,
  // when one is given, the log kind whose style a log without one takes.
  Saved SaveTwice(const std::string& name, const std::string& bytes, int update = 1, int logKind = -1) {
    WriteIn(name, bytes);
    for (const char* written : {"first.zqw", "second.zqw"}) std::filesystem::remove(root / "in" / written);
    Saved saved;
    Run([&](ui::Dialog& d) {
      ui::ClickControl(kIdKindTivraFile);
      d.CheckDlgButton(kIdPatternUpdate, update);
      if (logKind >= 0) ProgramState().logKind = logKind;
      saved.fromMessage = fe.Messages().size();
      Open("C:\\in\\" + name);
      saved.toMessage = fe.Messages().size();
      saved.kind = ProgramState().sourceFileKind;
      SaveAs("C:\\in\\first.zqw");
      Open("C:\\in\\first.zqw");
      SaveAs("C:\\in\\second.zqw");
    });
    plat::fs::ReadWholeFile("C:\\in\\first.zqw", saved.first);
    plat::fs::ReadWholeFile("C:\\in\\second.zqw", saved.second);
    return saved;
  }
};

TEST_F(TivraRoundTripTest, EveryLogSavedAsADataFileComesBackByteForByte) {
  for (int update : {1, 0}) {
    for (const auto& log : kLogs) {
      const std::string bytes = ReadSourceFixture(log.path);
      ASSERT_FALSE(bytes.empty()) << log.path;
      const std::size_t before = fe.Messages().size();
      const Saved saved = SaveTwice(FileName(log.path), bytes, update);
      // The open of a log tells, in one message, what its tables do not take
      // (the hand-made logs hold such rows and values on purpose); the saved
      // file holds what was read, and its own open tells nothing.
      EXPECT_EQ(saved.fromMessage, before) << log.path;
      EXPECT_LE(saved.toMessage - saved.fromMessage, 1u) << log.path;
      for (std::size_t m = saved.toMessage; m < fe.Messages().size(); ++m)
        ADD_FAILURE() << log.path << ": " << fe.Messages()[m].id << " " << fe.Messages()[m].text;
      EXPECT_EQ(saved.kind, log.kind) << log.path;
      ASSERT_EQ(saved.first.rfind("$$_JAPAW100\r\n$$z_\r\n", 0), 0u) << log.path;
      EXPECT_EQ(FirstDifference(saved.second, saved.first), "") << log.path << " update " << update;
    }
  }
}

// A data file Dravix wrote, opened and saved once, is the same file.
TEST_F(TivraRoundTripTest, ADataFileSavedOnceIsTheSameFile) {
  for (const char* path : {"dravix/fixtures/tivra_saved.zqw", "scripts/dravix_open.after/in/out.zqw"}) {
    const std::string bytes = ReadSourceFixture(path);
    EXPECT_EQ(FirstDifference(SaveTwice(FileName(path), bytes).first, bytes), "") << path;
  }
}

// A log without a style of its own is saved with the style of the chosen log
// kind: its title (line 3) and its file (line 4) are kept when the file comes
// back.
TEST_F(TivraRoundTripTest, TheStyleFileOfTheLogIsKept) {
  const struct {
    const char* path;
    int logKind;
    const char* title;
    const char* style;
  } cases[] = {
      {"borlex/import/fixtures/soil.jdw", 1, "ボーリング柱状図（オールコア）", "C:\\PawlgGT\\Borlex2026\\Style02.jcs"},
      {"borlex/import/fixtures/rock.gdw", 0, "ボーリング柱状図（岩盤）", "C:\\PawlgGT\\Borlex2026\\Style01.jcs"},
      {"borlex/import/fixtures/slide.bdw", 3, "ボーリング柱状図（地すべり・オールコア）",
       "C:\\PawlgGT\\Borlex2026\\Style04.jcs"},
  };
  for (const auto& c : cases) {
    const Saved saved = SaveTwice(FileName(c.path), ReadSourceFixture(c.path), 1, c.logKind);
    for (const std::string* file : {&saved.first, &saved.second}) {
      EXPECT_EQ(LineOf(*file, 3), c.title) << c.path;
      EXPECT_EQ(LineOf(*file, 4), c.style) << c.path;
      EXPECT_EQ(LineOf(*file, 7), "$$X_") << c.path;
    }
    EXPECT_EQ(FirstDifference(saved.second, saved.first), "") << c.path;
  }
}

// The layers of a sounding and a cone log carry their codes and symbols in
// the first data file, as reading a data file names them: from the name when
// the patterns are to be updated from the name masters (the check box, on at
// start), else the file's own code kept and the symbol added.
TEST_F(TivraRoundTripTest, SoundingAndConeLayersAreNamedInTheFirstFile) {
  const struct {
    const char* path;
    int update;
    std::vector<std::string> layers;
  } cases[] = {
      {"borlex/import/fixtures/sounding.sdw", 1, {"0.50,砂質土,,,1310.1,,4,SF,,,", "0.75,粘性土,,,700.2,,4,Cs,,,"}},
      {"borlex/import/fixtures/sounding.sdw", 0, {"0.50,砂質土,,,3,,4,SF,,,", "0.75,粘性土,,,4,,4,Cs,,,"}},
      {"dravix/fixtures/cone.pdw", 1, {"1.20,表土,,,10020.0,,,Ts,,,", "3.00,砂礫,,,1600.1,,,GS,,,"}},
      {"dravix/fixtures/cone.pdw", 0, {"1.20,表土,,,10020.0,,,Ts,,,", "3.00,砂礫,,,1600.1,,,GS,,,"}},
  };
  for (const auto& c : cases) {
    const Saved saved = SaveTwice(FileName(c.path), ReadSourceFixture(c.path), c.update);
    EXPECT_EQ(SectionLines(saved.first, "$$A_"), c.layers) << c.path << " update " << c.update;
    EXPECT_EQ(FirstDifference(saved.second, saved.first), "") << c.path << " update " << c.update;
  }
}

// Latitude and longitude of a cone log's header stay in the data file.
TEST_F(TivraRoundTripTest, AConeLogKeepsItsLatitudeAndLongitude) {
  const Saved saved = SaveTwice("cone.pdw", ReadSourceFixture("dravix/fixtures/cone.pdw"));
  const std::vector<std::string> title = SectionLines(saved.first, "$$Z_");
  ASSERT_GE(title.size(), 15u);
  EXPECT_EQ(title[13], "35,1,1");
  EXPECT_EQ(title[14], "139,2,2");
  EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
}

// Values holding commas, a comma-and-quote title, "TPJ", "@" and long text,
// a sample without its lower depth, a water reading without a level and the
// remarks: the data file quotes each value that needs it, writes every
// reading and the remarks, and comes back byte for byte.
TEST_F(TivraRoundTripTest, ValuesHoldingCommasComeBackWhole) {
  const std::string log = ReadSourceFixture("dravix/fixtures/quoted_values.zqw");
  ASSERT_FALSE(log.empty());
  const Saved saved = SaveTwice("quoted_values.zqw", log, 0);
  EXPECT_EQ(saved.toMessage, saved.fromMessage);  // nothing to name
  std::string layerNote;
  for (int i = 0; i < 1000; ++i) layerNote += "長";
  EXPECT_EQ(SectionLines(saved.first, "$$A_"),
            (std::vector<std::string>{"1.50,\"砂,礫\",,\"層の記事, TPJ @ 付\",100.0,,,Sa,,,",
                                      "3.00,粘土,," + layerNote + ",200.0,,,Cs,,,"}));
  EXPECT_EQ(SectionLines(saved.first, "$$E_"),
            (std::vector<std::string>{"1.00,1.50,\"T,1\",,,0", "7.125,,S-2,,,0"}));
  EXPECT_EQ(SectionLines(saved.first, "$$G_"), (std::vector<std::string>{"2.00,2.50,\"試験,a\",結果,,,,"}));
  EXPECT_EQ(SectionLines(saved.first, "$$W_"),
            (std::vector<std::string>{"-1.20,4/10,,3,,,2023,", ",4/11,水位無し,0,,,2023,", "-2.00,4/12,,3,,,2023,"}));
  EXPECT_EQ(SectionLines(saved.first, "$$F_"),
            (std::vector<std::string>{"\"自由,記入\",b,c,d,e,", "1,\"項目,1\",x,y,z,"}));
  EXPECT_EQ(SectionLines(saved.first, "$$Y_"), (std::vector<std::string>{"1.00,2.00,\"記事, その1\","}));
  // The title line is one value: written as read.
  EXPECT_EQ(SectionLines(saved.first, "$$Z_").at(0), "北部地区, \"TPJ\" 調査 @ 旧TPJ孔の近く");
  // The remarks come last, after the free information.
  const std::string remarksLast = "$$F_\r\n\"自由,記入\",b,c,d,e,\r\n1,\"項目,1\",x,y,z,\r\n$$Y_\r\n1.00,2.00,\"記事, その1\",\r\n";
  ASSERT_GE(saved.first.size(), remarksLast.size());
  EXPECT_EQ(saved.first.substr(saved.first.size() - remarksLast.size()), remarksLast);
  EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
}

// A value holding a double quote (doubled in the file), "$$" inside a value
// or at its start, and a line longer than 2,600 bytes come back whole.
TEST_F(TivraRoundTripTest, ValuesHoldingQuotesAndMarkersComeBackWhole) {
  const std::string log = ReadSourceFixture("dravix/fixtures/quoted_markers.zqw");
  ASSERT_FALSE(log.empty());
  const Saved saved = SaveTwice("quoted_markers.zqw", log, 0);
  EXPECT_EQ(saved.toMessage, saved.fromMessage);  // nothing to name
  std::string longNote;
  for (int i = 0; i < 1400; ++i) longNote += "長";
  EXPECT_EQ(SectionLines(saved.first, "$$A_"),
            (std::vector<std::string>{"1.50,\"砂 \"\"礫\"\"\",,a$$b,100.0,,,Sa,,,",
                                      "3.00,粘土,," + longNote + ",200.0,,,Cs,,,"}));
  EXPECT_EQ(SectionLines(saved.first, "$$G_"), (std::vector<std::string>{"2.00,2.50,\"$$試験\",x,,,,"}));
  EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
}

// A landslide log's reading without a level (its depth cell empty) is in the
// data file with its date, and the readings after it too.
TEST_F(TivraRoundTripTest, ALandslideReadingWithoutALevelIsWrittenWithItsDate) {
  const Saved saved = SaveTwice("slide.bdw", ReadSourceFixture("borlex/import/fixtures/slide.bdw"));
  EXPECT_EQ(SectionLines(saved.first, "$$W_"),
            (std::vector<std::string>{"-2.50,5/10,地下水位,7,地下水位,,2005,", ",5/11,z,7,z,,2005,"}));
  EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
}

// Every row the tables hold after an open is a line of the data file: the
// walks of the writer go on past any row a reader took (a sample without its
// lower depth, a reading without a level). Counted over every log the tests
// hold: rows held, rows written.
TEST_F(TivraRoundTripTest, EveryRowTheTablesHoldIsInTheDataFile) {
  struct Record {
    char letter;
    borlex::TextTable LogTables::*table;
    int limit;
  };
  const Record records[] = {
      {'A', &LogTables::A, 200}, {'C', &LogTables::C, 300}, {'c', &LogTables::c, 150}, {'E', &LogTables::E, 200},
      {'e', &LogTables::e, 200}, {'G', &LogTables::G, 100}, {'H', &LogTables::H, 100}, {'I', &LogTables::I, 25},
      {'J', &LogTables::J, 200}, {'k', &LogTables::k, 20},  {'N', &LogTables::N, 20},  {'n', &LogTables::n, 20},
      {'m', &LogTables::m, 20},  {'O', &LogTables::O, 250}, {'o', &LogTables::o, 250}, {'P', &LogTables::P, 30},
      {'R', &LogTables::R, 40},  {'r', &LogTables::r, 40},  {'S', &LogTables::S, 300}, {'T', &LogTables::T, 30},
      {'U', &LogTables::U, 20},  {'V', &LogTables::V, 20},  {'v', &LogTables::v, 30},  {'W', &LogTables::W, 50},
      {'w', &LogTables::w, 50},  {'Y', &LogTables::Y, 200},
  };
  std::vector<std::pair<std::string, std::string>> logs;
  for (const auto& log : kLogs) logs.emplace_back(log.path, ReadSourceFixture(log.path));
  for (const char* path : {"dravix/fixtures/quoted_values.zqw", "dravix/fixtures/quoted_markers.zqw"})
    logs.emplace_back(path, ReadSourceFixture(path));
  int held = 0, written = 0;
  for (const auto& [path, bytes] : logs) {
    WriteIn(FileName(path), bytes);
    std::map<char, int> rows;
    Run([&](ui::Dialog&) {
      ui::ClickControl(kIdKindTivraFile);
      Open("C:\\in\\" + FileName(path));
      const LogTables& t = Tables();
      for (const Record& r : records) {
        const borlex::TextTable& table = t.*(r.table);
        for (int row = 1; row <= r.limit; ++row) {
          bool any = false;
          for (int c = 1; c < table.Cols() && !any; ++c) any = !borlex::IsBlankLogRow(table(row, c));
          if (any) ++rows[r.letter];
        }
      }
      SaveAs("C:\\in\\first.zqw");
    });
    std::string file;
    plat::fs::ReadWholeFile("C:\\in\\first.zqw", file);
    for (const Record& r : records) {
      const int lines = static_cast<int>(SectionLines(file, std::string("$$") + r.letter + "_").size());
      held += rows[r.letter];
      written += lines;
      EXPECT_EQ(lines, rows[r.letter]) << path << " " << r.letter;
    }
  }
  std::printf("[ rows ] %zu logs: %d rows held, %d written\n", logs.size(), held, written);
  EXPECT_EQ(written, held);
}

// A log's test counts in full-width digits or with a full-width slash come
// to the data file in their plain form (the repair named: Dravix drew no
// N-value mark for them and took 50／7 for 50 blows over 30 cm); dates in
// other forms than the log's own stay as typed (Dravix draws the cell's
// text and reads it as a date by the one date rule where it needs a day).
// The data file reads back the same.
// The end depth of the last test (title cell 46) takes the penetration the
// count rule reads: every digit of a decimal one, the full 30 cm where the
// count gives none (a text that is no count), never its first digits.
TEST_F(TivraRoundTripTest, TheLastTestEndsWhereItsCountSays) {
  const std::pair<const char*, const char*> cases[] = {
      {"50/7.9", "10.08"}, {"15/10cm", "10.30"}, {"12x", "10.30"}, {"50/0", "10.00"},
      {"自沈", "10.30"},  {"", "10.30"},         {"20", "10.30"},
  };
  for (const auto& [count, end] : cases) {
    LogTables& t = Tables();
    ClearBoringTables(t);
    t.C(1, 1) = "10.00";
    t.C(1, 2) = count;
    EXPECT_EQ(SetSptEndDepth(t), 1);
    EXPECT_EQ(t.Z[46], end) << plat::Cp932ToUtf8(count);
  }
}

TEST_F(TivraRoundTripTest, CountsAndDatesInOtherFormsComeBackAsTheRulesReadThem) {
  const std::string log =
      "$$_JAPAW100\r\n$$A\r\n5.00,砂,,,,,,,,,\r\n"
      "$$C\r\n1.15,１２,３,４,５,,\r\n2.15,50／7,20,20,10／7,,\r\n"
      "$$J\r\n1.00,2008/04/11,,,,,,,,,\r\n2.00,Ｈ２０．４．１２,,,,,,,,,\r\n"
      "$$W\r\n-1.20,H20/04/14,,3,,,2008,\r\n";
  const Saved saved = SaveTwice("forms.zqw", log, 0);
  EXPECT_EQ(SectionLines(saved.first, "$$C_"), (std::vector<std::string>{"1.15,12,3,4,5,,", "2.15,50/7,20,20,10/7,,"}));
  EXPECT_EQ(SectionLines(saved.first, "$$J_"),
            (std::vector<std::string>{"1.00,2008/04/11,,,,,,,,,", "2.00,Ｈ２０．４．１２,,,,,,,,,"}));
  EXPECT_EQ(SectionLines(saved.first, "$$W_"), (std::vector<std::string>{"-1.20,H20/04/14,,3,,,2008,"}));
  EXPECT_GT(saved.toMessage, saved.fromMessage);  // the counts read from full-width forms are named
  EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
}

// A TPJ log's reading whose level is no number stays in the data file as
// typed, and the readings after it too (the data file's own open names it).
TEST_F(TivraRoundTripTest, AWaterLevelThatIsNoNumberIsKeptWithTheReadingsAfterIt) {
  std::string tpj = "TPJ2 Ge201\r\n調査\r\n@\r\nNo.1\r\n@\r\n発注者\r\n_\r\n";
  for (int line = 7; line <= 20; ++line) tpj += "@\r\n";
  tpj += "3.00 砂 @ @ @\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n-1\r\n";
  tpj += "1200 1.50 9 29\r\n1200 不明 9 30\r\n1200 2.40 10 1\r\n-1\r\n";
  const Saved saved = SaveTwice("levels.tpj", tpj, 0);
  const std::vector<std::string> lines = SectionLines(saved.first, "$$W_");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, lines[1].find(',')), "不明");
  EXPECT_EQ(lines[2].substr(0, lines[2].find(',')), "-2.40");
}

// The forms the field rule and the markers decide, through the open of a log
// into a data file and back: quotes that are no quoting stay in the value, a
// row with one value more than its record is named with its record and line
// and not placed (no value of it moves to another field), a record that
// comes again goes on after its rows, lines before the signature are named,
// and half a character before a note's end mark leaves the mark and the notes
// after it. The data file comes back byte for byte.
TEST_F(TivraRoundTripTest, TheFormsOfTheFieldRuleComeBackOrAreNamed) {
  const std::vector<std::string> lines = {
      "メモ 現場から",                         // 1: before the signature
      "$$_JPAWLG5",                            // 2
      "$$A",                                   // 3
      "1.20,\"砂\"混じり粘土,,,,,,,,,",        // 4: quotes that are no quoting
      "2.50,\"暗灰,,灰,,,,,,,",                // 5: a lone opening quote
      "3.00,砂\"礫,粘\"土,,灰,,,,,,,x",        // 6: one value more than a layer holds
      "4.00,粘土,,,,,,,,,",                    // 7
      "$$K",                                   // 8
      "0.50", "1.20", "記事", "一行目", "\x88@", "0",  // 9-14: half a character, then the end mark
      "1.20", "4.00", "記事", "二行目", "@", "0",      // 15-20
      "$$A",                                          // 21: the layers again
      "5.00,砂,,,,,,,,,",                             // 22
  };
  std::string log;
  for (const std::string& l : lines) log += l + "\r\n";
  WriteIn("forms.jdw", log);
  std::vector<borlex::AccountEntry> told;
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindTivraFile);
    Open("C:\\in\\forms.jdw");
    told = borlex::CurrentOpenAccount().Entries();
  });
  const auto named = [&](const char* heading, const std::string& item, int line) {
    for (const auto& e : told)
      if (e.heading == heading && e.item.rfind(item, 0) == 0 && e.line == line) return true;
    return false;
  };
  EXPECT_TRUE(named(borlex::kAccountNoPlace, borlex::kLineBeforeSignature, 1));
  EXPECT_TRUE(named(borlex::kAccountLoneQuote, borlex::LogRecordName('A'), 5));
  EXPECT_TRUE(named(borlex::kAccountExtraFields, borlex::LogRecordName('A'), 6));

  const Saved saved = SaveTwice("forms.jdw", log, 0);
  std::vector<std::string> depths;
  for (const std::string& layer : SectionLines(saved.first, "$$A_")) depths.push_back(layer.substr(0, layer.find(',')));
  EXPECT_EQ(depths, (std::vector<std::string>{"1.20", "2.50", "4.00", "5.00"}));
  const std::vector<std::string> layers = SectionLines(saved.first, "$$A_");
  ASSERT_EQ(layers.size(), 4u);
  EXPECT_EQ(layers[0].rfind("1.20,\"\"\"砂\"\"混じり粘土\",", 0), 0u) << plat::Cp932ToUtf8(layers[0]);
  EXPECT_EQ(layers[1].rfind("2.50,\"\"\"暗灰\",,灰,", 0), 0u) << plat::Cp932ToUtf8(layers[1]);
  EXPECT_EQ(SectionLines(saved.first, "$$K_"),
            (std::vector<std::string>{"0.50", "1.20", "記事", "一行目", "\x07", "0", "1.20", "4.00", "記事", "二行目",
                                      "\x07", "0"}));
  EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
}

// A sounding or cone log whose record marker comes again: the rows after it
// go on after the rows before it, which stay.
TEST_F(TivraRoundTripTest, ARecordThatComesAgainGoesOnAfterItsRows) {
  const struct {
    const char* path;
    std::string more;
    const char* section;
    std::vector<std::string> depths;
  } cases[] = {
      {"dravix/fixtures/cone.pdw", "$$A\r\n4.50,粘土,,,,,,,,,\r\n$$c\r\n0.30,7\r\n", "$$A_", {"1.20", "3.00", "4.50"}},
      {"dravix/fixtures/cone.pdw", "$$A\r\n4.50,粘土,,,,,,,,,\r\n$$c\r\n0.30,7\r\n", "$$c_", {"0.10", "0.20", "0.30"}},
      {"borlex/import/fixtures/sounding.sdw", "$$A\r\n1.00,0,1.00,0,30,,,,砂,5,w\r\n", "$$c_",
       {"0.25", "0.50", "0.75", "1.00"}},
      {"borlex/import/fixtures/sounding.sdw", "$$A\r\n1.00,0,1.00,0,30,,,,砂,5,w\r\n", "$$A_",
       {"0.50", "0.75", "1.00"}},
  };
  for (const auto& c : cases) {
    const std::string name = FileName(c.path);
    const Saved saved = SaveTwice(name, ReadSourceFixture(c.path) + c.more, 0);
    std::vector<std::string> depths;
    for (const std::string& row : SectionLines(saved.first, c.section)) depths.push_back(row.substr(0, row.find(',')));
    EXPECT_EQ(depths, c.depths) << c.path << " " << c.section;
    EXPECT_EQ(FirstDifference(saved.second, saved.first), "") << c.path;
  }
}

// A TPJ file whose note line starts with the signature: the line is a note,
// and every layer after it is read.
TEST_F(TivraRoundTripTest, ANoteLineStartingWithTheSignatureIsANote) {
  std::string bor = ReadSourceFixture("scripts/dravix_stelvo.after/in/tivra.bor");
  const std::string note = "ファイル状の亀裂あり\r\n";
  const std::size_t at = bor.find(note);
  ASSERT_NE(at, std::string::npos);
  bor.insert(at + note.size(), "TPJ2 孔の近くで湧水\r\n");
  const Saved saved = SaveTwice("tivra.bor", bor, 0);
  std::vector<std::string> depths;
  for (const std::string& row : SectionLines(saved.first, "$$A_")) depths.push_back(row.substr(0, row.find(',')));
  EXPECT_EQ(depths, (std::vector<std::string>{"1.50", "3.20", "5.00", "6.00", "7.80"}));
  EXPECT_NE(saved.first.find("TPJ2 孔の近くで湧水"), std::string::npos);
  EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
}

// A JACIC log's title in the forms people give it, saved as a data file: its
// title lines go as typed (the era lines too), so that a reader of the data
// file reads the year the log states, the year the .bor of the same tables
// writes in its era.
TEST_F(TivraRoundTripTest, TheTitlesEraAndNumbersComeBackAsTyped) {
  const struct {
    const char* era;
    const char* year;
    const char* elevation;
    const char* depth;
    int western;
    const char* borDate;  // the .bor's date line
    const char* borElevation;
  } cases[] = {
      {"平成", "5", "６．６３", "GL-5.45", 1993, "平成 5 4 1 5 6 30", "孔口標高6.63 -1 -1 -1"},
      {"昭和", "5", "6.63m", "5.45m", 1930, "昭和 5 4 1 5 6 30", "孔口標高6.63 -1 -1 -1"},
      {"平成", "33", "T.P.6.63", "５．４５", 2021, "令和 3 4 1 3 6 30", "孔口標高6.63 -1 -1 -1"},
      // One era for the line: the end (令和元年6月30日) in the start's, 平成31.
      {"令和", "元", "6,63", "5,45", 2019, "平成 31 4 1 31 6 30", "孔口標高9999.00 -1 -1 -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.era) + c.year));
    std::string log = "$$_PGPAWLG5\r\n$$Z\r\n題1\r\n題2\r\n題3\r\n題4\r\nNo.1\r\n";
    log += std::string(c.year) + "\r\n4\r\n1\r\n" + c.year + "\r\n6\r\n30\r\n孔口標高\r\n" + c.elevation + "\r\n";
    for (int line = 16; line <= 35; ++line) log += "\r\n";
    log += std::string(c.era) + "\r\n" + c.era + "\r\n\r\n" + c.depth + "\r\n";
    log += "$$A\r\n5.00,花崗岩,,,,,,,,,\r\n";
    const Saved saved = SaveTwice("title.gdw", log, 0);
    const std::vector<std::string> title = SectionLines(saved.first, "$$Z_");
    ASSERT_GE(title.size(), 37u);
    EXPECT_EQ(title[5], c.year);
    EXPECT_EQ(title[12], c.elevation);
    EXPECT_EQ(title[33], c.era);
    EXPECT_EQ(title[34], c.era);
    EXPECT_EQ(title[36], c.depth);
    EXPECT_EQ(FirstDifference(saved.second, saved.first), "");
    // The data file's title read back: the year the log states, and the
    // .bor's date and elevation of it.
    LogTables& t = Tables();
    ClearBoringTables(t);
    for (std::size_t i = 0; i < title.size() && i < static_cast<std::size_t>(borlex::kTitleRows); ++i)
      t.Z[static_cast<int>(i) + 1] = title[i];
    EXPECT_EQ(borlex::ReadLogTitleDate(t.Z, borlex::kTitleStartDate).year, c.western);
    const std::string bor = ComposeStelvoFile(t);
    EXPECT_NE(bor.find("\r\n" + std::string(c.borDate) + "\r\n"), std::string::npos) << plat::Cp932ToUtf8(bor);
    EXPECT_NE(bor.find("\r\n" + std::string(c.borElevation) + "\r\n"), std::string::npos);
  }
}
