// Every fixture, mutated in many ways, through detection, every reader and the
// post-processing: nothing may fault (the tests run under the sanitizers) and
// no table is written past its row limit.
#include <random>

#include "common/geology_names.h"
#include "common/import_post.h"
#include "borlex/import/old_value_converters.h"
#include "common/swedish_reader.h"
#include "import_support.h"

using namespace borlex;
using namespace import_test;

namespace {

const char* const kFixtures[] = {"tivra.zqw", "soil.jdw", "rock.gdw", "slide.bdw", "sounding.sdw"};
const int kReaderCodes[] = {510, 480, 490, 500, 600, 205};
const int kPostCodes[] = {510, 480, 490, 500, 600, 205, 110, 3, 2, 300};

// Bytes that steer the readers: line ends, separators, markers, note ends,
// CP932 lead and trail bytes.
const char kSpecialBytes[] = {'\0', '\n', '\r', ',', '"', '$', '@', '\x07', '-', '.', '0', '9',
                              '\x81', '\x40', '\x82', '\xA0', '\xE8', '\xFC', '\x5C', '\xFF'};

class Mutator {
 public:
  explicit Mutator(unsigned seed) : rng_(seed) {}

  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(rng_() % static_cast<unsigned>(n)); }

  char Byte() {
    if (Below(3) == 0) return kSpecialBytes[Below(sizeof kSpecialBytes)];
    return static_cast<char>(Below(256));
  }

  std::string RandomLine(int maxLength) {
    std::string s;
    const int n = Below(maxLength + 1);
    for (int i = 0; i < n; ++i) s += Byte();
    if (Below(4) == 0) s = "$$" + std::string(1, Byte()) + s;
    return s + "\r\n";
  }

  // Lines after the first (the signature), so the file is still recognised.
  int DataLine(const std::vector<std::string>& lines) { return 1 + Below(static_cast<int>(lines.size()) - 1); }

  std::vector<std::string> Mutate(std::vector<std::string> lines) {
    if (lines.size() < 2) return lines;
    switch (Below(6)) {
      case 0: {  // bytes flipped, anywhere in the file
        std::string bytes = JoinLines(lines);
        for (int k = 1 + Below(20); k > 0; --k) bytes[Below(static_cast<int>(bytes.size()))] = Byte();
        return SplitLines(bytes);
      }
      case 1:  // lines cut, through characters and line ends
        for (int k = 1 + Below(10); k > 0; --k) {
          std::string& l = lines[DataLine(lines)];
          l.resize(Below(static_cast<int>(l.size()) + 1));
        }
        return lines;
      case 2:  // lines of random bytes
        for (int k = 1 + Below(10); k > 0; --k)
          lines.insert(lines.begin() + DataLine(lines), RandomLine(Below(2) ? 40 : 3000));
        return lines;
      case 3:  // over-long lines
        for (int k = 1 + Below(4); k > 0; --k) {
          std::string& l = lines[DataLine(lines)];
          l.insert(0, std::string(2590 + Below(20), Below(2) ? ',' : '1'));
          if (Below(2)) l.insert(Below(static_cast<int>(l.size())), "\x82\xA0\x82");
        }
        return lines;
      case 4:  // data lines shuffled among the markers
        std::shuffle(lines.begin() + 1, lines.end(), rng_);
        return lines;
      default: {  // a line repeated many times
        const std::string l = lines[DataLine(lines)];
        lines.insert(lines.begin() + DataLine(lines), 320, l);
        return lines;
      }
    }
  }

 private:
  std::mt19937 rng_;
};

// Every data line of the file repeated past the largest row limit, so every
// record of the fixture overflows its table.
std::vector<std::string> RepeatPastEveryLimit(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    const bool marker = l.find("$$") != std::string::npos;
    out.insert(out.end(), marker ? 1 : 305, l);
  }
  return out;
}

// A record of every letter, each with a few random lines.
std::vector<std::string> EveryLetter(Mutator& m, const std::string& signature) {
  std::vector<std::string> out = {signature};
  for (int letter = 0; letter < 256; ++letter) {
    out.push_back("$$" + std::string(1, static_cast<char>(letter)) + "\r\n");
    for (int k = 0; k < 8; ++k) out.push_back(m.RandomLine(60));
  }
  return out;
}

// The spare row past each table's row limit is never written.
void ExpectNothingPastTheLimits(const ExchangeTables& t, const char* stage) {
  const std::pair<const char*, const TextTable*> tables[] = {
      {"Z", &t.Z}, {"A", &t.A}, {"C", &t.C}, {"c", &t.c}, {"E", &t.E}, {"F", &t.F}, {"G", &t.G}, {"H", &t.H},
      {"V", &t.V}, {"v", &t.v}, {"I", &t.I}, {"J", &t.J}, {"K", &t.K}, {"r", &t.r}, {"e", &t.e}, {"N", &t.N},
      {"n", &t.n}, {"O", &t.O}, {"o", &t.o}, {"m", &t.m}, {"P", &t.P}, {"k", &t.k}, {"R", &t.R}, {"S", &t.S},
      {"T", &t.T}, {"U", &t.U}, {"W", &t.W}, {"w", &t.w}, {"Y", &t.Y}, {"X", &t.X}};
  for (const auto& [name, table] : tables)
    for (int c = 0; c < table->Cols(); ++c)
      ASSERT_EQ((*table)(table->Rows() - 1, c), "") << stage << ": table " << name << " column " << c;
}

class ImportFuzz : public ImportTest {
 protected:
  // The hub's road, then every reader and every post-processing on the same lines.
  void Run(const std::vector<std::string>& lines) {
    const int code = ImportLines(lines);
    ImportPostProcess(code);
    ExpectNothingPastTheLimits(BoringTables(), "hub");

    for (int reader : kReaderCodes) {
      ClearExchangeTables(BoringTables());
      for (const auto& l : lines) ImportParseLine(reader, l);
      ExpectNothingPastTheLimits(BoringTables(), "reader");
      // Each format's fix-ups, one after the other on what the last left.
      for (int post : kPostCodes) ImportPostProcess(post);
      ExpectNothingPastTheLimits(BoringTables(), "post-processing");
    }

    ExchangeTables swedish;
    for (const auto& l : lines) ImportSwedishLine(l, swedish);
    ExpectNothingPastTheLimits(swedish, "Swedish");
    fe.Reset();
  }
};

}  // namespace

TEST_F(ImportFuzz, MutatedFixturesThroughDetectionReadingAndPostProcessing) {
  Mutator m(20260117);
  for (const char* file : kFixtures) {
    SCOPED_TRACE(file);
    const std::vector<std::string> lines = SplitLines(ReadBytes(FixturePath(file)));
    ASSERT_GT(lines.size(), 2u);
    Run(RepeatPastEveryLimit(lines));
    Run(EveryLetter(m, lines[0]));
    for (int trial = 0; trial < 40; ++trial) Run(m.Mutate(m.Mutate(lines)));
  }
}

TEST_F(ImportFuzz, ConvertersAndComposerTakeAnyBytes) {
  Mutator m(7);
  GeologyNameTables names;
  const char* const words[] = {"砂", "砂岩", "砂質土", "礫混じり", "シルト質", "", "互層", "り"};
  for (int i = 1; i <= 8; ++i) {
    names.names[i] = words[i - 1];
    names.texts[i] = words[i - 1];
    names.codes[i] = 1000 + i;
    names.flags[i] = i;
  }
  names.ranges[1] = {1, 2};
  names.ranges[2] = {3, 4};
  names.ranges[3] = {5, 5};
  names.ranges[4] = {0, 250};
  for (int i = 0; i < 3000; ++i) {
    std::string a = m.RandomLine(30), b = m.RandomLine(12);
    if (m.Below(2)) a.insert(m.Below(static_cast<int>(a.size())), m.Below(2) ? "互層" : "混り");
    if (m.Below(2)) a.insert(m.Below(static_cast<int>(a.size())), m.Below(2) ? "・" : "\xA5");
    for (const GeologyNameTables* tables : {&GeologyNames(), &names}) {
      const ComposedGeologyName g = ComposeGeologyName(a, b, *tables);
      EXPECT_LE(g.name.size(), 3 * a.size() + 64);
    }
    for (auto* convert : {NormalizeOldDate, ConvertToEmpty, ConvertNumberToLetterCode, ConvertWaterLevelKind,
                          ConvertToBCode, ConvertToWCode, ConvertRdColumn, ConvertRcColumn, ConvertCasingKind,
                          ConvertTwoToEight})
      convert(a);
    for (int part = 0; part <= 4; ++part) GetDatePart(a, part);
    ConvertCoreBitKind(a, b);
  }
}
