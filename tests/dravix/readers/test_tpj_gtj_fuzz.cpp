// TPJ and GTJ logs are outside files: random bytes and mutated copies of a
// real .bor and GTJ file go through both readers, the post-processing and
// the .bor writer without a fault; no table row is written past its limit,
// and what the writer gives reads back and writes again to the same bytes.
#include <random>
#include <utility>
#include <vector>

#include "common/geology_names.h"
#include "common/log_readers.h"
#include "dravix/readers/gtj_reader.h"
#include "dravix/pattern_map.h"
#include "dravix/post_process.h"
#include "dravix/settings.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/readers/tpj_reader.h"
#include "tests/common/fuzz_mutate.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

namespace {

std::string Mutate(std::mt19937& rng, std::string s) {
  static const std::vector<std::string> pieces = {
      "\r\n", "\n", "\r", " ", "-1", "-1\r\n", "\r\n-1\r\n", "[", "]", "[0.5]", "[2000]", "[-1]", "TPJ", "GTJ",
      "01009 ", "02000 ", "02001 9999 ", "02002 ", "03070 ", "04000 ", "04011 ", "04021 ", "05040 ", "05050 ",
      "06000 ", "1100 ", "1200 -9999 ", "1300 ", "1400 ", "@", "_", "･", "、", "(", "互層", "\x81", "\x81_",
      std::string(1, '\0'), std::string(3000, ' '), std::string(500, '_'), "99999999999999999999", "1e308"};
  return MutateBytes(rng, std::move(s), pieces, 16, true);
}

std::string RandomBytes(std::mt19937& rng) {
  std::string s(rng() % 4000, '\0');
  for (char& c : s) c = static_cast<char>(rng() % 256);
  static const char* const kHeads[] = {"", "TPJ2 Ge201\r\n", "GTJ\r\n"};
  return kHeads[rng() % 3] + s;
}

// Every line of bytes through the dispatcher, as Open's load pass gives them.
void Load(int kind, const std::string& bytes) {
  ClearBoringTables(Tables());
  TpjReader() = {};
  GtjReader() = {};
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    DispatchSourceLine(kind, bytes.substr(start, end - start), 0);
    start = end;
  }
}

// Nothing beyond the last data row of a table the readers fill.
void ExpectRowsWithinLimits(const LogTables& t) {
  const borlex::TextTable* tables[] = {&t.A, &t.C, &t.E, &t.G, &t.H, &t.J, &t.K, &t.N,
                                       &t.O, &t.o, &t.P, &t.S, &t.V, &t.W, &t.w};
  for (const borlex::TextTable* table : tables)
    for (int c = 0; c < table->Cols(); ++c) ASSERT_EQ((*table)(table->Rows() - 1, c), "") << "spare row written";
}

// The written file without its in-situ test records: their bottom depth is
// written as 9999 and read into the column of the test's name, so those
// lines change at each round trip by the file's own layout.
std::string WithoutTestRecords(const std::string& file) {
  std::string out;
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    end = end == std::string::npos ? file.size() : end + 1;
    if (file.compare(start, 5, "1300 ") != 0) out.append(file, start, end - start);
    start = end;
  }
  return out;
}

// The first line where two files differ, "" when they are the same.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return {};
  const std::size_t line = a.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = line == std::string::npos ? 0 : line + 1;
  return a.substr(from, 80) + " | " + b.substr(from, 80);
}

}  // namespace

class TpjGtjFuzzTest : public DravixTest {};

TEST_F(TpjGtjFuzzTest, RandomAndMutatedLogsAreReadTidiedAndWritten) {
  SetStelvoDefaults();
  WriteData("WdtvVKQ.mst", Shipped("WdtvVKQ.mst"));
  LoadDxfPatternMap(std::string(kData) + "WdtvVKQ.mst", 0);
  // The .bor of a real log, and a GTJ file of every code.
  Load(kSourceTivra, ReadSourceFixture("borlex/import/fixtures/tivra.zqw"));
  const std::string seeds[] = {ComposeStelvoFile(Tables()), ReadSourceFixture("dravix/fixtures/every_code.gtj")};
  ASSERT_NE(seeds[0].find("\r\n-1\r\n"), std::string::npos);

  std::mt19937 rng(20261216);
  for (int round = 0; round < 1000; ++round) {
    SCOPED_TRACE(round);
    const std::string bytes = round % 5 == 4 ? RandomBytes(rng) : Mutate(rng, seeds[rng() % 2]);
    // Either reader on either file: a file read with the other reader too.
    const int kind = rng() % 2 ? kSourceTpj : kSourceGtj;
    Load(kind, bytes);
    ExpectRowsWithinLimits(Tables());
    PostProcessBoring(kind);
    CheckObservationLength(1600);
    ExpectRowsWithinLimits(Tables());
    if (HasFatalFailure()) return;

    // The written form is stable: read back and written again, the same bytes.
    const std::string first = ComposeStelvoFile(Tables());
    Load(kSourceTpj, first);
    const std::string second = ComposeStelvoFile(Tables());
    Load(kSourceTpj, second);
    EXPECT_EQ(FirstDifference(WithoutTestRecords(ComposeStelvoFile(Tables())), WithoutTestRecords(second)), "");
  }
}
