// Editor logs and name masters are outside files: mutated copies of real
// ones go through the readers, the writer and Open without a fault, and
// what is written reads back to the same bytes.
#include <random>
#include <utility>
#include <vector>

#include "dravix/pattern_map.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/tivra_file.h"
#include "tests/common/fuzz_mutate.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

namespace {
std::string Mutate(std::mt19937& rng, std::string s) {
  static const std::vector<std::string> pieces = {"\r\n", "\n", "\r", ",", "$$", "$$K", "$$A", "$$z", "$$X", "$$F", "$$Z",
                                       "\"", "\x07", "1021", "!", "[", "{", "10010.1", "地質", "\x95",
                                       std::string(1, '\0'), std::string(3000, 'x')};
  return MutateBytes(rng, std::move(s), pieces, 12);
}

// Every line of bytes through the dispatcher, as Open's load pass gives them.
void Load(const std::string& bytes, int flag) {
  ClearBoringTables(Tables());
  borlex::ImportReaders().tivra = {};
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    end = end == std::string::npos ? bytes.size() : end + 1;
    DispatchSourceLine(kSourceTivra, bytes.substr(start, end - start), flag);
    start = end;
  }
}
}  // namespace

class SourceReadersFuzzTest : public DravixTest {};

TEST_F(SourceReadersFuzzTest, MutatedLogsAndMastersAreReadWrittenAndReadBack) {
  std::mt19937 rng(20261214);
  const std::string log = ReadSourceFixture("borlex/import/fixtures/tivra.zqw");
  const std::string master = Shipped("DdxfA.mst");
  for (int round = 0; round < 150; ++round) {
    fe.Reset();
    WriteData("m.mst", Mutate(rng, master));
    LoadDxfPatternMap(std::string(kData) + "m.mst", static_cast<int>(round % 2));
    Load(Mutate(rng, log), static_cast<int>(round % 2));
    const std::string first = ComposeTivraFile(Tables());
    // The written form is stable: read back and written again, the same bytes.
    Load(first, 0);
    const std::string second = ComposeTivraFile(Tables());
    Load(second, 0);
    EXPECT_EQ(ComposeTivraFile(Tables()), second) << "round " << round;
  }
}
