// Every drawing kind from hostile logs: mutated copies of real source files
// are opened through the main dialog as a user would, table cells are then
// overwritten row by row with hostile values (a file's mutations rarely reach
// deep cells), and every kind the source can give is saved: the simplified
// logs, the landslide log, the cross section, the styled log through each
// shipped style and through styles holding every item code, the editor's log
// and the .bor file. Each save must end in bounded time; each DXF written is
// a sound sequence of group code and value lines, and a sample passes
// ezdxf's audit when ezdxf is at hand.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "dravix/conversion_hooks.h"
#include "dravix/draw/section/section.h"
#include "dravix/draw/drawing_files.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/style_file.h"
#include "platform/ui/input.h"
#include "tests/common/fuzz_mutate.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

namespace {

// Ends the run with a message when one save takes longer than a drawing ever
// should: a loop driven by a file's number without a cap shows here instead
// of hanging the suite.
char g_drawing[200];

void OnDrawingTooLong(int) {
  static const char head[] = "a drawing did not end in time: ";
  (void)!write(2, head, sizeof head - 1);
  (void)!write(2, g_drawing, std::strlen(g_drawing));
  (void)!write(2, "\n", 1);
  std::abort();
}

void ArmWatchdog(const std::string& what, unsigned seconds) {
  std::snprintf(g_drawing, sizeof g_drawing, "%s", what.c_str());
  std::signal(SIGALRM, OnDrawingTooLong);
  alarm(seconds);
}

void DisarmWatchdog() { alarm(0); }

double Seconds() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

std::string Mutate(std::mt19937& rng, std::string s) {
  static const std::vector<std::string> pieces = {
      "\r\n", "\n", "\r", ",", "$$", "$$A", "$$C", "$$E", "$$G", "$$K", "$$O", "$$P", "$$W", "$$Z", "$$Z1",
      "$$Z END", "-1", "0", "999", "1e308", "-2147483649", "nan", "-", ".", "@", "@A@", "!", "互層", "\x81",
      "10010", "9900", "50/20", "0/0", std::string(1, '\0'), std::string(300, '9'), std::string(600, ',')};
  return MutateBytes(rng, std::move(s), pieces, 10, true);
}

// Values a cell read from a file can hold.
const std::vector<std::string>& HostileValues() {
  static const std::vector<std::string> values = {
      "", "-", "abc", "1e308", "-1e308", "-2147483649", "2147483648", "99999999999999999999", "nan", "inf",
      "-inf", "0", "-0", "-1", "1e-308", "0.001", "-999.99", "9999", "3e9", "1.5", "50/20", "0/0", "/", ".",
      "1,2", " ", "!", "@", "$$", "@A@1", "10010", "9900", "1100", "互層", "地\x88", "\x88", "a\r\nb", "1\r",
      "\n", std::string(300, 'x'), std::string(300, '9'), std::string(150, '\x92') + "\x92\x6e"};
  return values;
}

const char* const kTableNames = "ZACcEFGHVvIJKreNnOomPkRSTUWwYL";

borlex::TextTable& TableOf(LogTables& t, char name) {
  switch (name) {
    case 'Z': return t.Z;   case 'A': return t.A;   case 'C': return t.C;   case 'c': return t.c;
    case 'E': return t.E;   case 'F': return t.F;   case 'G': return t.G;   case 'H': return t.H;
    case 'V': return t.V;   case 'v': return t.v;   case 'I': return t.I;   case 'J': return t.J;
    case 'K': return t.K;   case 'r': return t.r;   case 'e': return t.e;   case 'N': return t.N;
    case 'n': return t.n;   case 'O': return t.O;   case 'o': return t.o;   case 'm': return t.m;
    case 'P': return t.P;   case 'k': return t.k;   case 'R': return t.R;   case 'S': return t.S;
    case 'T': return t.T;   case 'U': return t.U;   case 'W': return t.W;   case 'w': return t.w;
    case 'Y': return t.Y;   default: return t.LegendTable;
  }
}

// A plausible number for a key cell, so that the rows after it are still counted.
std::string KeyValue(std::mt19937& rng, int row) {
  static const char* const odd[] = {"1e308", "-2147483649", "99999999999", "-1", "0", "1e-9", "-0", "3e9"};
  if (rng() % 4 == 0) return odd[rng() % std::size(odd)];
  return std::to_string(row) + "." + std::to_string(rng() % 100);
}

// Overwrites cells of the loaded tables: a column row by row, a run of rows
// whole, or cells here and there.
void PokeTables(std::mt19937& rng, LogTables& t) {
  const auto& values = HostileValues();
  auto value = [&] { return values[rng() % values.size()]; };
  const int pokes = 1 + static_cast<int>(rng() % 4);
  for (int p = 0; p < pokes; ++p) {
    const char name = kTableNames[rng() % std::char_traits<char>::length(kTableNames)];
    borlex::TextTable& table = TableOf(t, name);
    const int lastRow = table.Rows() - 1;
    const int lastCol = table.Cols() - 1;
    switch (rng() % 3) {
      case 0: {  // one column, rows from 1 on, with numeric keys in column 1
        const int col = static_cast<int>(rng() % (lastCol + 1));
        const int rows = 1 + static_cast<int>(rng() % lastRow);
        for (int r = 1; r <= rows; ++r) {
          if (col != 1 && table.Cols() > 1 && rng() % 2) table(r, 1) = KeyValue(rng, r);
          table(r, col) = value();
        }
        break;
      }
      case 1: {  // a run of whole rows
        const int from = static_cast<int>(rng() % (lastRow + 1));
        const int to = std::min(lastRow, from + static_cast<int>(rng() % 40));
        for (int r = from; r <= to; ++r)
          for (int c = 0; c <= lastCol; ++c) table(r, c) = c == 1 && rng() % 2 ? KeyValue(rng, r) : value();
        break;
      }
      default:
        for (int n = static_cast<int>(rng() % 30); n >= 0; --n)
          table(static_cast<int>(rng() % (lastRow + 1)), static_cast<int>(rng() % (lastCol + 1))) = value();
    }
  }
}

// The codes the styled log draws, with group headings and graph grids.
const std::vector<int>& EveryItemCode() {
  static const std::vector<int> codes = {
      1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1015, 1019, 1020, 1021, 1022, 1023,
      1024, 1025, 1026, 1027, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043,
      1044, 1045, 1046, 1081, 1090, 2051, 2052, 2300, 2301, 2302, 3100, 3101, 3102, 3103, 3104, 3108, 3109,
      3200, 3201, 3202, 3204, 3205, 3300, 3301, 3302, 3303, 3400, 3401, 3402, 3403, 3500, 3501, 3502, 3600,
      3601, 3602, 3603, 3700, 3701, 3702, 3703, 3800, 3801, 3802, 3803, 3804, 3805, 3806, 3807, 3808, 3809,
      3810, 3811};
  return codes;
}

// A style file of up to 49 item codes drawn from every code, in a random
// order and with random widths and scale fields.
std::string EveryItemStyle(std::mt19937& rng, int part) {
  std::vector<int> codes = EveryItemCode();
  const std::size_t half = codes.size() / 2;
  std::vector<int> chosen(part == 0 ? codes.begin() : codes.begin() + half, part == 0 ? codes.begin() + half + 4 : codes.end());
  std::shuffle(chosen.begin(), chosen.end(), rng);
  static const char* const widths[] = {"0", "8", "12", "20", "40", "60", "-5", "abc", "1e308", "300"};
  static const char* const scales[] = {"@A@1", "@B@6", "@E@3", "@F@4", "@C@2", "", "@Z@9", "@A@"};
  std::string s = "$$z\r\n1 全項目様式\r\n\r\n$$X\r\n";
  for (int code : chosen) {
    const bool group = code % 100 == 0;
    s += std::to_string(code) + "," + (group ? "0" : widths[rng() % std::size(widths)]) + ",項目," +
         std::to_string(rng() % 40) + "," + std::to_string(rng() % 8) + ",1.8," + scales[rng() % std::size(scales)] +
         "," + std::to_string(rng() % 5) + "," + std::to_string(rng() % 5) + ",12,,,,,,,,,," +
         std::to_string(rng() % 8) + "," + (group ? std::to_string(1 + rng() % 3) : "") + "\r\n";
  }
  return s;
}

// What is wrong with a DXF file's structure, "" when nothing: whole CR LF
// lines in pairs, each group code a number of 0..1071, no line end inside a
// value, entity handles rising, EOF last.
std::string DxfStructureFault(const std::string& dxf) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < dxf.size()) {
    const std::size_t end = dxf.find('\n', from);
    if (end == std::string::npos) return "last line without a line end";
    if (end == from || dxf[end - 1] != '\r')
      return "a line end without CR after: " + dxf.substr(end > 160 ? end - 160 : 0, end > 160 ? 160 : end);
    std::string line = dxf.substr(from, end - from - 1);
    if (line.find('\r') != std::string::npos) return "a CR inside a line: " + line.substr(0, 160);
    lines.push_back(std::move(line));
    from = end + 1;
  }
  if (lines.size() % 2 != 0) return "an odd number of lines";
  bool inEntities = false;
  long lastHandle = -1;
  for (std::size_t i = 0; i < lines.size(); i += 2) {
    const std::string& code = lines[i];
    const std::size_t digits = code.find_first_not_of(' ');
    if (digits == std::string::npos || code.size() - digits > 4 ||
        code.find_first_not_of("0123456789", digits) != std::string::npos)
      return "line " + std::to_string(i + 1) + " is no group code: " + code.substr(0, 40);
    const int n = std::stoi(code);
    if (n > 1071) return "group code out of range at line " + std::to_string(i + 1);
    const std::string& value = lines[i + 1];
    if (n == 2 && value == "ENTITIES") inEntities = true;
    if (n == 0 && value == "ENDSEC") inEntities = false;
    if (inEntities && n == 5) {
      char* endp = nullptr;
      const long h = std::strtol(value.c_str(), &endp, 16);
      if (value.empty() || *endp != '\0') return "handle not hex at line " + std::to_string(i + 2);
      if (h <= lastHandle) return "handle " + value + " not rising at line " + std::to_string(i + 2);
      lastHandle = h;
    }
  }
  if (lines.size() < 2 || lines[lines.size() - 2] != "  0" || lines.back() != "EOF") return "no EOF at the end";
  return {};
}

bool HaveEzdxf() {
  return std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") == 0;
}

struct Source {
  const char* path;       // below tests/
  const char* name;       // as written to C:\in
  bool section;
};

const Source kSources[] = {
    {"borlex/import/fixtures/tivra.zqw", "a.zqw", false}, {"borlex/import/fixtures/soil.jdw", "a.jdw", false},
    {"borlex/import/fixtures/rock.gdw", "a.gdw", false},  {"borlex/import/fixtures/slide.bdw", "a.bdw", false},
    {"borlex/import/fixtures/sounding.sdw", "a.sdw", false},
    {"dravix/fixtures/soil.zqw", "a.zqw", false},          {"dravix/fixtures/rock.zqw", "a.zqw", false},
    {"dravix/fixtures/slide.zqw", "a.zqw", false},         {"dravix/fixtures/sounding.zqw", "a.zqw", false},
    {"dravix/fixtures/cone.zqw", "a.zqw", false},          {"dravix/fixtures/tivra_saved.zqw", "a.zqw", false},
    {"dravix/fixtures/cone.pdw", "a.pdw", false},          {"dravix/fixtures/other.hdw", "a.hdw", false},
    {"dravix/fixtures/sounding_c.sdw", "a.sdw", false},    {"dravix/fixtures/every_code.gtj", "a.gtj", false},
    {nullptr, "a.bor", false},  // the .bor the converter writes of the first log
    {"dravix/fixtures/tivra.azw", "a.azw", true},
};

}  // namespace

class DrawingsFuzzTest : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    for (const char* name : {"Scs.ndx", "Ty2.ndx", "Syx.ndx", "GrndCode.ndx", "DdxfA.mst", "WdtvVKQ.mst", "Hdr.ndx",
                             "Cls.ndx", "Tbl.ndx", "Blk.ndx", "Obj.ndx", "Sys.ndx", "Sy1.ndx", "Sy2.ndx", "Sy3.ndx",
                             "Sy4.ndx", "Sy5.ndx", "Style01.jcs", "Style02.jcs", "Style03.jcs", "Style04.jcs",
                             "Style05.jcs"})
      WriteData(name, Shipped(name));
    std::filesystem::create_directories(root / "in");
    InstallEditorLogDefaults();
    // The drawings here are of mutated files and hostile cells (depths out
    // of order, widths past the sheet, texts of hundreds of bytes): soundness
    // is what they show, not legibility. They are tallied, not failed.
    checkDrawings = false;
  }
  void TearDown() override {
    TheConversionHooks().editorLogDefaults = nullptr;
    DravixTest::TearDown();
  }
  void Run(const std::function<void()>& steps) {
    fe.Queue([&] {
      steps();
      ui::ClickControl(ui::IDCANCEL);
    });
    CDravixDlg dlg;
    dlg.DoModal();
  }
  // Open the source under the kind, poke its tables, save it as out.
  void OpenAndSave(int kind, const std::string& source, const std::string& out, std::mt19937* poke,
                   const std::string& style) {
    ui::ClickControl(kind == 7 ? kIdKindSection : kind == 8 ? kIdKindLogDxf
                                                : kind == 9 ? kIdKindTivraFile
                                                : kind == 10 ? kIdKindStelvoFile
                                                             : kIdKindSoil + kind - 2);
    fe.QueueFile(source);
    ui::ClickControl(kIdOpen);
    if (kind == 8) {
      // The log kind's style, also for sources whose save does not load one.
      WriteData("Style05.jcs", style);
      ProgramState().logKind = static_cast<int>((*poke)() % 5);
      LoadLogStyleFile(ProgramState().logKind + 1);
    }
    if (poke) PokeTables(*poke, Tables());
    // A refused source leaves nothing to save: Save As then asks no name; nor
    // does a styled log without any depth.
    const bool asksName = ui::ActiveDialog()->GetDlgItemText(kIdSourcePath).size() > 1 &&
                          !(kind == 7 && ProgramState().source.sectionPath.empty()) &&
                          !(kind == 8 && !StyledLogDepthKnown(Tables()));
    const std::size_t dialogs = fe.FileDialogs().size();
    if (asksName) fe.QueueFile(out);
    ui::ClickControl(kIdSaveAs);
    ASSERT_EQ(fe.FileDialogs().size(), dialogs + (asksName ? 1 : 0)) << "the file dialogs went out of step";
  }
};

TEST_F(DrawingsFuzzTest, EveryKindFromHostileLogsAndCellsIsDrawnSoundly) {
  // The .bor seed: the first log saved as kind 10.
  WriteData("seed.zqw", ReadSourceFixture(kSources[0].path));
  Run([&] { OpenAndSave(10, std::string(kData) + "seed.zqw", std::string(kData) + "seed.bor", nullptr, ""); });
  const std::string borSeed = ReadData("seed.bor");
  ASSERT_FALSE(borSeed.empty());

  const std::string shippedStyle5 = Shipped("Style05.jcs");
  const bool ezdxf = HaveEzdxf();
  std::vector<std::filesystem::path> samples;
  // DRAWINGS_FUZZ_SEED and DRAWINGS_FUZZ_ROUNDS run other and longer searches.
  const char* seedText = std::getenv("DRAWINGS_FUZZ_SEED");
  const char* roundsText = std::getenv("DRAWINGS_FUZZ_ROUNDS");
  std::mt19937 rng(seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20261220u);
  const int rounds = roundsText ? std::atoi(roundsText) : 48;
  const double started = Seconds();
  int saves = 0;
  for (int round = 0; round < rounds; ++round) {
    const Source& src = kSources[round % std::size(kSources)];
    const std::string seed = src.path ? ReadSourceFixture(src.path) : borSeed;
    ASSERT_FALSE(seed.empty()) << (src.path ? src.path : "a.bor");
    // Every fourth round the file as it is, so that the pokes meet real rows.
    const std::string bytes = round % 4 == 0 ? seed : Mutate(rng, seed);
    const std::string in = std::string("C:\\in\\") + src.name;
    ASSERT_TRUE(plat::fs::WriteWholeFile(in, bytes));
    std::vector<int> kinds = src.section ? std::vector<int>{7, 7, 2} : std::vector<int>{2, 3, 4, 5, 6, 8, 8, 9, 10};
    fe.Reset();
    Run([&] {
      for (int kind : kinds) {
        const std::string label = "round " + std::to_string(round) + " source " + src.name + " kind " +
                                  std::to_string(kind);
        SCOPED_TRACE(label);
        const bool dxf = kind <= 8;
        const std::string out = std::string("C:\\in\\out") + (dxf ? ".dxf" : ".txt");
        plat::fs::Remove(out);
        std::string style = rng() % 2 ? shippedStyle5 : EveryItemStyle(rng, static_cast<int>(rng() % 2));
        if (rng() % 3 == 0) style = Mutate(rng, style);
        ArmWatchdog(label, 60);
        OpenAndSave(kind, in, out, src.section && kind == 7 ? nullptr : &rng, style);
        DisarmWatchdog();
        if (HasFatalFailure()) return;
        ++saves;
        std::string written;
        if (!plat::fs::ReadWholeFile(out, written)) continue;  // nothing to save (a refused source)
        if (!dxf) continue;
        EXPECT_EQ(DxfStructureFault(written), "");
        if (ezdxf && (round % 8 == 3 || round % 17 == 16) && samples.size() < 8) {
          samples.push_back(root / ("sample" + std::to_string(samples.size()) + ".dxf"));
          std::filesystem::copy_file(root / "in" / "out.dxf", samples.back(),
                                     std::filesystem::copy_options::overwrite_existing);
        }
      }
    });
    if (HasFailure()) break;
  }
  std::printf("%d saves in %.1f s\n", saves, Seconds() - started);
  for (const auto& sample : samples) {
    // Random logs and styles crowd texts anywhere: the audit only.
    const DxfCheck check = CheckDxf(sample, {}, false);
    EXPECT_TRUE(check.Has("audit clean")) << sample << "\n" << check.report.substr(0, 2000);
  }
}
