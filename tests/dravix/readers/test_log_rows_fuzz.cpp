// The hunt for rows lost without a word: real logs of every format with many
// of the depth rows of their records changed at once (full-width, no number, beyond reach,
// out of order, a comma or "$$" inside, blank), rows added past the limit, in UTF-8 or
// with CR or CR CR LF line ends, read as Open reads them. Every depth row of the file is
// either in the tables or named in the account; the counts are printed.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/open_account.h"
#include "common/outside_text.h"
#include "common/strings.h"
#include "dravix/program_state.h"
#include "dravix/readers/gtj_reader.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/tpj_reader.h"
#include "platform/text.h"
#include "tests/common/log_mutations.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;
namespace lm = log_mutation;

namespace {

struct Source {
  const char* file;
  int kind;
  char letter;  // the record of the depth rows in the file
  int field;    // their depth field
  TextTable borlex::RecordTables::*table;  // where they go
  int limit;
  const char* record;  // what the account calls them
};

// Depth texts a row may be given, %s being its own depth.
const char* const kDepths[] = {"%s",  "%s",   "%s",   "FW",  "x%s", "NaN",   "inf", "1e300", "-%s",
                               "0.01", "1,%s", "",     " %s", "%s ", "9999", "10001", "%s$$C"};

}  // namespace

class LogRowsFuzzTest : public DravixTest {};

TEST_F(LogRowsFuzzTest, NoRowIsLostWithoutAWord) {
  const Source sources[] = {
      {"borlex/import/fixtures/soil.jdw", 500, 'A', 1, &borlex::RecordTables::A, 200, "地層"},
      {"borlex/import/fixtures/rock.gdw", 480, 'A', 1, &borlex::RecordTables::A, 200, "地層"},
      {"borlex/import/fixtures/slide.bdw", 490, 'A', 1, &borlex::RecordTables::A, 200, "地層"},
      {"dravix/fixtures/real_soil.zqw", 510, 'A', 1, &borlex::RecordTables::A, 200, "地層"},
      {"dravix/fixtures/real_rock.zqw", 510, 'A', 1, &borlex::RecordTables::A, 200, "地層"},
      {"dravix/fixtures/sounding_c.sdw", 302, 'A', 3, &borlex::RecordTables::c, 150, "サウンディング"},
      {"dravix/fixtures/cone.pdw", 350, 'c', 1, &borlex::RecordTables::c, 150, "サウンディング"},
      {"dravix/fixtures/every_code.gtj", 3, 0, 2, &borlex::RecordTables::A, 200, "地層"},
      // The other records: a row without its depth would end its table.
      {"dravix/fixtures/real_soil.zqw", 510, 'C', 1, &borlex::RecordTables::C, 300, "標準貫入試験"},
      {"dravix/fixtures/real_soil.zqw", 510, 'E', 1, &borlex::RecordTables::E, 200, "試料採取"},
      {"dravix/fixtures/real_soil.zqw", 510, 'I', 1, &borlex::RecordTables::I, 25, "土質区分"},
      {"dravix/fixtures/real_rock.zqw", 510, 'O', 1, &borlex::RecordTables::O, 250, "コア採取率"},
      {"dravix/fixtures/real_rock.zqw", 510, 'S', 1, &borlex::RecordTables::S, 300, "岩級・コア区分"},
      {"dravix/fixtures/real_rock.zqw", 510, 'v', 1, &borlex::RecordTables::v, 30, "破砕度"},
      {"dravix/fixtures/real_slide.zqw", 510, 'J', 1, &borlex::RecordTables::J, 200, "削孔状況"},
      {"borlex/import/fixtures/rock.gdw", 480, 'B', 1, &borlex::RecordTables::J, 200, "削孔状況"},
      {"borlex/import/fixtures/rock.gdw", 480, 'H', 1, &borlex::RecordTables::H, 100, "孔径・孔壁保護"},
  };
  std::mt19937 rng(20261213);
  long rows = 0, kept = 0, named = 0, repaired = 0, lost = 0;
  int runs = 0;
  for (int round = 0; round < 680; ++round) {
    const Source& src = sources[round % std::size(sources)];
    std::string bytes = ReadSourceFixture(src.file);
    std::vector<std::string> lines = lm::Lines(bytes);
    lm::DepthRows r = src.letter ? lm::RecordRows(lines, src.letter, src.field) : lm::PrefixedRows(lines, "02000 ", 2);
    // Rows past the limit now and then.
    if (round % 5 == 0) {
      bytes = lm::WithRowsAdded(bytes, r, src.limit + 1 + static_cast<int>(rng() % 40) - static_cast<int>(r.lines.size()));
      lines = lm::Lines(bytes);
      r = src.letter ? lm::RecordRows(lines, src.letter, src.field) : lm::PrefixedRows(lines, "02000 ", 2);
    }
    // Blank-separated fields take no blank inside a depth.
    const std::size_t choices = r.separator == ' ' ? 12 : std::size(kDepths);
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
      if (rng() % 3 != 0) continue;
      const std::string depth = lm::DepthOf(lines[r.lines[i]], r);
      const std::string pattern = kDepths[rng() % choices];
      std::string d = pattern == "FW" ? lm::FullWidth(depth) : plat::Format(pattern.c_str(), depth.c_str());
      // Blank-separated fields take no comma inside a depth either.
      if (r.separator != ',' && d.find(',') != std::string::npos) d = "x" + depth;
      lines[r.lines[i]] = lm::WithDepth(lines[r.lines[i]], r, d);
    }
    bytes = lm::Join(lines);
    if (round % 7 == 1) bytes = lm::AsUtf8(bytes);
    if (round % 7 == 2) bytes = lm::WithCrEnds(bytes);
    if (round % 7 == 3) bytes = lm::WithCrCrLfEnds(bytes);

    const std::vector<std::string> read = borlex::SplitLogLines(borlex::DecodeOutsideText(bytes).text);
    ClearBoringTables(Tables());
    borlex::ImportReaders() = {};
    TpjReader() = {};
    GtjReader() = {};
    borlex::CurrentOpenAccount().Clear();
    for (std::size_t n = 0; n < read.size(); ++n) {
      borlex::LogSourceLine() = static_cast<int>(n + 1);
      DispatchSourceLine(src.kind, read[n], 0);
    }
    const TextTable& t = Tables().*(src.table);
    // Kept: the rows a walk of the table reaches, from row 1 while the depth
    // is a number; a row after one that is not would be lost with it.
    long placed = 0;
    while (placed < t.RowLimit() && borlex::IsNumericText(t(placed + 1, 1)) >= 1) ++placed;
    long said = 0;
    for (const auto& e : borlex::CurrentOpenAccount().Entries()) {
      if (e.item.rfind(src.record, 0) != 0) continue;
      // The other values of a row left out for its depth: the row is counted
      // once, by its depth.
      if (e.heading == borlex::kAccountInRecordLeftOut) continue;
      if (e.heading == borlex::kAccountFullWidthNumber) repaired += e.count;
      else said += e.count;
    }
    const long total = static_cast<long>(r.lines.size());
    rows += total;
    kept += placed;
    named += said;
    lost += total - placed - said;
    EXPECT_EQ(placed + said, total) << src.file << " round " << round;
    ++runs;
  }
  std::printf("log rows hunt: %d runs, %ld depth rows: %ld kept, %ld named, %ld repaired and kept, %ld lost without a word\n",
              runs, rows, kept, named, repaired, lost);
  EXPECT_EQ(lost, 0);
}
