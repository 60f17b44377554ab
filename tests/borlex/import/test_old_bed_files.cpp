// The public exchange files of versions 1.10 to 4.00 and a few real ones,
// opened as the hub's 開く opens an older file and saved as a current file;
// then mutated and read again under the sanitizers.
#include <cstdlib>
#include <filesystem>
#include <random>

#include "borlex/bed_save.h"
#include "common/import_post.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/exchange_hub.h"
#include "borlex/header_page.h"
#include "borlex/import/old_bed_reader.h"
#include "borlex/import/section_writer.h"
#include "borlex/settings/options.h"
#include "import_support.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;
using namespace import_test;

namespace {

// The element that holds one record of each kind counted, per version.
struct Fixture {
  const char* file;
  int code;              // what the detector finds on the first lines
  int readAs;            // the code the file is read with
  const char* geology;   // one geology layer of this version
};

const Fixture kFixtures[] = {
    {"BED0110.XML", 209, 209, "地質区分"},
    {"BED0210.XML", 202, 202, "土質岩種区分"},
    {"BED0300.XML", 203, 203, "岩石土区分"},
    {"BED0400.XML", 204, 204, "工学的地質区分名現場土質名"},
    {"BOREHOLE_FUKUI_18000210472001945-BED0002.xml", 203, 203, "岩石土区分"},
    {"BOREHOLE_FUKUI_BED10418000011186.xml", 203, 203, "岩石土区分"},
    {"BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml", 204, 204, "工学的地質区分名現場土質名"},
    // Written without line breaks: the root tag stands on a line longer than
    // the detector examines, so the hub does not recognise the file. It is
    // read here with the code of its version.
    {"BOREHOLE_KIK-NET_BED10121000020023.xml", 0, 202, "土質岩種区分"},
};

std::string FixtureBytes(const Fixture& f) { return ReadBytes(FixturePath(std::string("bed/") + f.file)); }

// Occurrences of the start tag "<name>".
int CountStartTags(const std::string& bytes, const std::string& name) {
  const std::string tag = "<" + name + ">";
  int n = 0;
  for (std::size_t p = bytes.find(tag); p != std::string::npos; p = bytes.find(tag, p + tag.size())) ++n;
  return n;
}

// Water-level readings: 孔内水位 elements whose level element holds a value.
// (A reading without a level, "no water" in the files before 4.00, is no
// level the current version can hold.)
int CountWaterLevels(const std::string& bytes) {
  const std::string start = "<孔内水位>", level = "<孔内水位_孔内水位>", end = "</孔内水位>";
  int n = 0;
  for (std::size_t p = bytes.find(start); p != std::string::npos; p = bytes.find(start, p + 1)) {
    const std::size_t stop = bytes.find(end, p);
    const std::size_t at = bytes.find(level, p);
    if (at == std::string::npos || at > stop) continue;
    const std::size_t value = at + level.size();
    if (value < bytes.size() && bytes[value] != '<') ++n;
  }
  return n;
}

struct Counts {
  int geology, spt, waterLevels, notes;
  bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Counts& c) {
  return out << "geology " << c.geology << ", SPT " << c.spt << ", water levels " << c.waterLevels << ", notes "
             << c.notes;
}

Counts CountRecords(const std::string& bytes, const std::string& geology) {
  return {CountStartTags(bytes, geology), CountStartTags(bytes, "標準貫入試験"), CountWaterLevels(bytes),
          CountStartTags(bytes, "観察記事")};
}

class OldBedFileTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    // The work files go into this test's data folder, nowhere else.
    ASSERT_EQ(DataFolder(), "C:\\PawlgGT\\Borlex2026");
    FreshImport();
  }
  // Tables and reader states as at start-up.
  void FreshImport() {
    BoringTables() = ExchangeTables();
    ImportReaders() = ImportReaderStates();
    OldBedReader() = OldBedReaderState();
    DensityConsistencyKind() = 0;
  }

  // 開く up to the import: detection on the first 10 lines, the tables
  // emptied once a code is found, every line from the detecting one on to the
  // dispatch. readAs stands in for a code the detector does not find.
  int Open(const std::vector<std::string>& lines, int readAs) {
    int code = 0;
    std::size_t first = 0;
    for (std::size_t i = 0; i < lines.size() && i < 10 && code <= 0; ++i) {
      code = DetectDataFileFormat(lines[i]);
      first = i;
    }
    if (code <= 0) {
      code = readAs;
      first = 0;
    }
    ClearExchangeTables(BoringTables());
    ClearBoringTable_X(BoringTables());
    // As 開く reads a file: its whole text from the detecting line on.
    std::string text;
    for (std::size_t i = first; i < lines.size(); ++i) text += lines[i];
    ImportParseText(code, text);
    return code;
  }

  // The rest of 開く and then 保存: post-processing, the sections' work
  // files, the header fragment and the file. Returns the saved bytes.
  std::string ImportAndSave(int code) {
    ImportPostProcess(code);
    TruncateLongObservations(1600);
    for (int section = 1; section <= 54; ++section) EXPECT_TRUE(WriteImportedSection(section)) << section;
    WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"1", ""}));
    const BedWriteResult r = WriteBoringExchangeFile("C:\\PawlgGT\\Borlex2026\\BED9999.XML", 127);
    EXPECT_TRUE(r.written);
    return ReadData("BED9999.XML");
  }

  // Well-formed XML by xmllint. The file is declared Shift_JIS; libxml2's
  // Shift_JIS refuses the CP932 extension characters that real files hold
  // (ⅲ), so the check reads it as CP932.
  bool WellFormed(const std::string& bytes, std::string& errors) {
    std::string checked = bytes;
    const std::string declared = "encoding=\"Shift_JIS\"";
    const std::size_t at = checked.find(declared);
    if (at != std::string::npos && at < checked.find('\n')) checked.replace(at, declared.size(), "encoding=\"CP932\"");
    const std::filesystem::path file = root / "wellformed.xml";
    const std::filesystem::path log = root / "xmllint.log";
    std::ofstream(file, std::ios::binary) << checked;
    const std::string command = "xmllint --noout '" + file.string() + "' 2>'" + log.string() + "'";
    const int rc = std::system(command.c_str());
    errors = ReadBytes(log.string());
    return rc == 0;
  }
};

TEST_F(OldBedFileTest, FixturesAreDetectedAsTheirVersion) {
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.file);
    const std::vector<std::string> lines = SplitLines(FixtureBytes(f));
    ASSERT_FALSE(lines.empty());
    int code = 0;
    for (std::size_t i = 0; i < lines.size() && i < 10 && code <= 0; ++i) code = DetectDataFileFormat(lines[i]);
    EXPECT_EQ(code, f.code);
  }
}

TEST_F(OldBedFileTest, EachFixtureSavedAsACurrentFileKeepsItsRecords) {
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.file);
    FreshImport();
    const std::string source = FixtureBytes(f);
    const int code = Open(SplitLines(source), f.readAs);
    ASSERT_EQ(code, f.readAs);
    const std::string saved = ImportAndSave(code);
    ASSERT_FALSE(saved.empty());
    std::string errors;
    EXPECT_TRUE(WellFormed(saved, errors)) << errors;
    EXPECT_NE(saved.find("<ボーリング情報 DTD_version=\"5.00\">"), std::string::npos);
    const Counts expected = CountRecords(source, f.geology);
    EXPECT_GT(expected.geology, 0);
    EXPECT_EQ(CountRecords(saved, "工学的地質区分名現場土質名"), expected);
    EXPECT_TRUE(fe.Messages().empty());
  }
}

TEST_F(OldBedFileTest, FixtureValuesArriveInTheTables) {
  // A few values of each version, read by hand from the files.
  struct Case {
    const char* file;
    std::vector<Cell> cells;
  } cases[] = {
      {"BED0110.XML", {{"A", 1, 1, "1.80"}, {"C", 1, 1, "0.35"}, {"W", 2, 1, "-0.65"}, {"Z", 5, 0, "B-2"}}},
      // Its first reading has no level (no water).
      {"BED0210.XML",
       {{"W", 1, 1, ""}, {"W", 1, 2, "05/20"}, {"W", 1, 3, "水位無し"}, {"W", 2, 1, "-5.05"}, {"W", 2, 3, "清水位"},
        {"W", 2, 7, "2001"}, {"Z", 24, 0, "15"}}},
      {"BED0400.XML",
       {{"C", 1, 3, "1/15"}, {"W", 2, 1, "-5.05"}, {"G", 2, 4, "2.47E+04"}, {"Z", 73, 0, "5,10,15,30,60,90,"}}},
      {"BOREHOLE_FUKUI_BED10418000011186.xml",
       {{"A", 1, 2, "玉石混りシルト"}, {"C", 1, 2, "60/20"}, {"W", 1, 1, "-100.00"}, {"Z", 5, 0, "織田3-4-(ⅲ)-B"}}},
      {"BOREHOLE_KIK-NET_BED10121000020023.xml", {{"A", 2, 2, "砂岩"}, {"K", 1, 4, "所々に転石あり。"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    FreshImport();
    const Fixture* f = nullptr;
    for (const Fixture& x : kFixtures)
      if (std::string(x.file) == c.file) f = &x;
    ASSERT_NE(f, nullptr);
    Open(SplitLines(FixtureBytes(*f)), f->readAs);
    const CellMap actual = Snapshot(BoringTables());
    for (const Cell& cell : c.cells) {
      auto it = actual.find({cell.table, cell.row, cell.col});
      EXPECT_EQ(it == actual.end() ? "" : it->second, cell.value)
          << cell.table << "(" << cell.row << "," << cell.col << ")";
    }
  }
}

// ---- Mutated files -------------------------------------------------------------------

// Bytes that steer the reader: tag brackets, slashes, line ends, CP932 lead
// and trail bytes.
const char kSteeringBytes[] = {'<', '>', '/', '\r', '\n', ' ', '\0', '&', ';', '0', '.',
                               '-', '\x81', '\x40', '\x5C', '\x95', '\xE8', '\xFC', '\xFF'};

class Mutator {
 public:
  // Lines grow to about this many bytes at most.
  static constexpr std::size_t kLongLine = 40000;
  static constexpr std::size_t kRepeatedLine = 2000;

  explicit Mutator(unsigned seed) : rng_(seed) {}
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  char Byte() { return Below(2) ? kSteeringBytes[Below(sizeof kSteeringBytes)] : static_cast<char>(Below(256)); }
  int AnyLine(const std::vector<std::string>& lines) { return Below(static_cast<int>(lines.size())); }

  std::vector<std::string> Mutate(std::vector<std::string> lines) {
    if (lines.empty()) return lines;
    switch (Below(6)) {
      case 0: {  // bytes flipped
        std::string bytes = JoinLines(lines);
        for (int k = 1 + Below(40); k > 0; --k) bytes[Below(static_cast<int>(bytes.size()))] = Byte();
        return SplitLines(bytes);
      }
      case 1:  // lines cut, through characters and tags
        for (int k = 1 + Below(30); k > 0; --k) {
          std::string& l = lines[AnyLine(lines)];
          l.resize(Below(static_cast<int>(l.size()) + 1));
        }
        return lines;
      case 2: {  // a line repeated past every row limit
        const std::string l = lines[AnyLine(lines)].substr(0, kRepeatedLine);
        lines.insert(lines.begin() + AnyLine(lines), 310, l);
        return lines;
      }
      case 3:  // tags repeated within lines
        for (int k = 1 + Below(20); k > 0; --k) {
          std::string& l = lines[AnyLine(lines)];
          const std::string once = l.substr(0, l.find_last_not_of("\r\n") + 1);
          for (int n = Below(300); n > 0 && l.size() + once.size() <= kLongLine; --n) l.insert(0, once);
        }
        return lines;
      case 4: {  // lines joined into one
        const int from = AnyLine(lines);
        const int to = std::min<int>(static_cast<int>(lines.size()), from + 1 + Below(400));
        std::string joined;
        for (int i = from; i < to && joined.size() <= kLongLine; ++i)
          joined += lines[i].substr(0, lines[i].find_last_not_of("\r\n") + 1);
        lines.erase(lines.begin() + from, lines.begin() + to);
        lines.insert(lines.begin() + from, joined + "\r\n");
        return lines;
      }
      default:  // lines shuffled
        std::shuffle(lines.begin(), lines.end(), rng_);
        return lines;
    }
  }

 private:
  std::mt19937 rng_;
};

// The spare row past each table's row limit is never written.
void ExpectNothingPastTheLimits(const ExchangeTables& t) {
  const std::pair<const char*, const TextTable*> tables[] = {
      {"Z", &t.Z}, {"A", &t.A}, {"C", &t.C}, {"E", &t.E}, {"G", &t.G}, {"H", &t.H}, {"V", &t.V}, {"v", &t.v},
      {"I", &t.I}, {"J", &t.J}, {"K", &t.K}, {"r", &t.r}, {"e", &t.e}, {"N", &t.N}, {"n", &t.n}, {"O", &t.O},
      {"o", &t.o}, {"m", &t.m}, {"P", &t.P}, {"k", &t.k}, {"R", &t.R}, {"S", &t.S}, {"T", &t.T}, {"U", &t.U},
      {"W", &t.W}, {"w", &t.w}};
  for (const auto& [name, table] : tables)
    for (int c = 0; c < table->Cols(); ++c) ASSERT_EQ((*table)(table->Rows() - 1, c), "") << name << " column " << c;
}

TEST_F(OldBedFileTest, MutatedFixturesAreReadWithoutAFault) {
  Mutator m(20260212);
  const int codes[] = {200, 202, 203, 204, 205, 209};
  for (const Fixture& f : kFixtures) {
    SCOPED_TRACE(f.file);
    const std::vector<std::string> lines = SplitLines(FixtureBytes(f));
    for (int trial = 0; trial < 12; ++trial) {
      const std::vector<std::string> mutated = m.Mutate(m.Mutate(lines));
      const int code = codes[m.Below(static_cast<int>(std::size(codes)))];
      BoringTables() = ExchangeTables();
      const int read = Open(mutated, code);
      ExpectNothingPastTheLimits(BoringTables());
      ImportPostProcess(read);
      ExpectNothingPastTheLimits(BoringTables());
      for (int section = 1; section <= 54; ++section)
        ComposeImportedSection(section, BoringTables(), DensityConsistencyKind());
      fe.Reset();  // messages of the mutated files
    }
  }
}

}  // namespace
