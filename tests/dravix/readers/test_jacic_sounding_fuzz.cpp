// JACIC-edition, sounding and cone logs are outside files: mutated copies of
// real ones go through the dispatcher and the post-processing without a fault.
#include <random>
#include <utility>
#include <vector>

#include "common/log_readers.h"
#include "dravix/post_process.h"
#include "dravix/readers/source_kind.h"
#include "tests/common/fuzz_mutate.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

namespace {
// The pieces are section markers, separators, a NUL, a bare CP932 lead byte and 3000 commas,
// spliced into a real log.
std::string Mutate(std::mt19937& rng, std::string s) {
  static const std::vector<std::string> pieces = {"\r\n", "\n", ",", "$$", "$$A", "$$Z", "$$K", "$$Q", "$$R", "$$C", "$$c",
                                       "$$T", "@", "\x07", "互層", "･", "・", "(", "\x81", std::string(1, '\0'),
                                       std::string(3000, ',')};
  return MutateBytes(rng, std::move(s), pieces, 12);
}
}  // namespace

class JacicSoundingFuzzTest : public DravixTest {};

TEST_F(JacicSoundingFuzzTest, MutatedLogsAreReadAndTidied) {
  const struct {
    const char* file;
    int kinds[3];
  } sources[] = {{"borlex/import/fixtures/soil.jdw", {500, 70, 600}},
                 {"borlex/import/fixtures/rock.gdw", {480, 71, 490}},
                 {"borlex/import/fixtures/sounding.sdw", {300, 302, 75}},
                 {"dravix/fixtures/sounding_c.sdw", {302, 300, 76}},
                 {"dravix/fixtures/cone.pdw", {350, 350, 72}},
                 {"dravix/fixtures/other.hdw", {600, 500, 480}}};
  // A fixed seed replays the same 300 mutations on every run.
  std::mt19937 rng(20261215);
  for (int round = 0; round < 300; ++round) {
    const auto& src = sources[round % std::size(sources)];
    // The kind is drawn from three listed for the source, so a file is also read as a kind it is
    // not.
    const int kind = src.kinds[rng() % 3];
    const std::string bytes = Mutate(rng, ReadSourceFixture(src.file));
    // Tables and reader state are reset so each round starts clean.
    ClearBoringTables(Tables());
    borlex::ImportReaders() = {};
    std::size_t start = 0;
    while (start < bytes.size()) {
      // Lines keep their LF, and a last piece without one is still dispatched.
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      // The flag alternates 0 and 1 between rounds.
      DispatchSourceLine(kind, bytes.substr(start, end - start), static_cast<int>(round % 2));
      start = end;
    }
    PostProcessBoring(kind);
    CheckObservationLength(1600);
    // A cut note is 1600 bytes plus one blank, so 1601 is the most any row may hold.
    for (int r = 1; r <= 200; ++r) ASSERT_LE(Tables().K(r, 4).size(), 1601u);
  }
}
