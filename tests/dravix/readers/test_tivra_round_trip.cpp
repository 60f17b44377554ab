// A log data file (.zqw) written by Dravix comes back unchanged: every log the
// tests hold, of every format Dravix reads, opened and saved as a data file
// through the main dialog, then that file opened and saved again, gives the
// same bytes; the style file of the log and the codes and symbols of its
// layers are in the first file already.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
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
