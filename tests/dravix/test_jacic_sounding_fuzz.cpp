// JACIC-edition, sounding and cone logs are outside files: mutated copies of
// real ones go through the dispatcher and the post-processing without a fault.
#include <random>

#include "common/log_readers.h"
#include "dravix/post_process.h"
#include "dravix/source_kind.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;

namespace {
std::string Fixture(const std::string& path) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Makes 1 to 12 edits. Each edit inserts a piece, erases 1 to 40 bytes, or overwrites one byte
// with any value, including bytes that start a two-byte character.
std::string Mutate(std::mt19937& rng, std::string s) {
  static const std::string pieces[] = {"\r\n", "\n", ",", "$$", "$$A", "$$Z", "$$K", "$$Q", "$$R", "$$C", "$$c",
                                       "$$T", "@", "\x07", "互層", "･", "・", "(", "\x81", std::string(1, '\0'),
                                       std::string(3000, ',')};
  const int edits = 1 + static_cast<int>(rng() % 12);
  for (int i = 0; i < edits; ++i) {
    // On an empty string the edit goes at 0, and only an insert changes it.
    const std::size_t at = s.empty() ? 0 : rng() % s.size();
    switch (rng() % 3) {
      case 0: s.insert(at, pieces[rng() % std::size(pieces)]); break;
      case 1: if (!s.empty()) s.erase(at, 1 + rng() % 40); break;
      default: if (!s.empty()) s[at] = static_cast<char>(rng() % 256); break;
    }
  }
  return s;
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
  // The fixed seed keeps every run's mutations the same, so a failing round can be repeated.
  std::mt19937 rng(20261215);
  for (int round = 0; round < 300; ++round) {
    const auto& src = sources[round % std::size(sources)];
    // Each source is also read as kinds other than its own, so the dispatcher meets lines it does
    // not expect.
    const int kind = src.kinds[rng() % 3];
    const std::string bytes = Mutate(rng, Fixture(src.file));
    // Clearing the tables and the import readers keeps one round's state out of the next.
    ClearBoringTables(Tables());
    borlex::ImportReaders() = {};
    std::size_t start = 0;
    // Each line is passed with its '\n'. A last line with no newline is passed whole.
    while (start < bytes.size()) {
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      DispatchSourceLine(kind, bytes.substr(start, end - start), static_cast<int>(round % 2));
      start = end;
    }
    PostProcessBoring(kind);
    CheckObservationLength(1600);
    // After the length check at 1600, no K row's field 4 in rows 1..200 may pass 1601 bytes.
    for (int r = 1; r <= 200; ++r) ASSERT_LE(Tables().K(r, 4).size(), 1601u);
  }
}
