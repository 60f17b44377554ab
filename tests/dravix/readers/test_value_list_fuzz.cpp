// The hunt for values lost without a word in the value lists of log rows:
// real logs with their Lugeon (P), tracer (r, JACIC Q) and judgement (JACIC R)
// rows changed at once (values full-width, no number, emptied, many more than
// a list holds; depths full-width, no number, beyond reach; rows past the
// limit), read by Borlex's import and by Dravix's open. Every row is placed
// or named at its line; of a placed row every value is in its list (as a
// plain number) or named at its line; the counts are printed.
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/log_readers.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/shared_state.h"
#include "dravix/post_process.h"
#include "dravix/readers/source_kind.h"
#include "platform/text.h"
#include "tests/common/log_mutations.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;
namespace lm = log_mutation;

namespace {

// A record whose rows the hunt changes.
struct Record {
  char letter;
  char table;       // 'P', 'r' or 'R'
  int depths;       // depth fields from field 1
  int listFrom;     // the field its values start at; 0: none
  bool heading;     // its first line is a heading, not a row
  int limit;        // rows of the table
};

constexpr Record kTivraRecords[] = {{'P', 'P', 2, 10, false, 30}, {'r', 'r', 1, 3, false, 40}};
constexpr Record kJacicRecords[] = {
    {'P', 'P', 2, 10, false, 30}, {'Q', 'r', 1, 2, true, 39}, {'R', 'R', 2, 0, true, 39}};

struct Source {
  const char* file;
  bool jacic;
};

const Source kSources[] = {
    {"borlex/import/fixtures/soil.jdw", true},  {"dravix/fixtures/other.hdw", true},
    {"borlex/import/fixtures/tivra.zqw", false}, {"dravix/fixtures/real_rock.zqw", false},
    {"dravix/fixtures/tivra_saved.zqw", false},
};

// The test's own reading of a row: its comma-separated fields (the fixtures
// quote nothing; a comma is never a trail byte), from 1.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> f{""};
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = line.find(',', from);
    f.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
    if (comma == std::string::npos) return f;
    from = comma + 1;
  }
}

std::string Joined(const std::vector<std::string>& f) {
  std::string line;
  for (std::size_t i = 1; i < f.size(); ++i) line += (i > 1 ? "," : "") + f[i];
  return line;
}

// Blanks only: ASCII blanks and full-width spaces.
bool IsBlank(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == ' ' || text[i] == '\t') {
      ++i;
    } else if (text.compare(i, 2, "\x81\x40") == 0) {
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

int ValuesOf(const std::string& line, int listFrom) {
  if (listFrom == 0) return 0;
  const std::vector<std::string> f = Fields(line);
  int n = 0;
  for (std::size_t i = static_cast<std::size_t>(listFrom); i < f.size(); ++i) n += IsBlank(f[i]) ? 0 : 1;
  return n;
}

const char* const kDepths[] = {"FW", "x%s", "NaN", "1e300", "-%s", "", " %s ", "10001", "%s", "%s"};
const char* const kValues[] = {"FW", "x", "", "NaN", "\x81\x40%s\x81\x40", "%sm", "1..2", "%s"};

std::string Changed(std::mt19937& rng, const std::string& text, const char* const* patterns, std::size_t n) {
  const std::string p = patterns[rng() % n];
  return p == "FW" ? lm::FullWidth(text) : plat::Format(p.c_str(), text.c_str());
}

}  // namespace

class ValueListFuzzTest : public DravixTest {};

TEST_F(ValueListFuzzTest, NoValueIsLostWithoutAWord) {
  std::mt19937 rng(20261214);
  long rowsIn = 0, rowsPlaced = 0, rowsNamed = 0, values = 0, kept = 0, named = 0, repaired = 0, lost = 0;
  int runs = 0;
  for (int round = 0; round < 100; ++round) {
    const Source& src = kSources[round % std::size(kSources)];
    std::vector<std::string> lines = lm::Lines(ReadSourceFixture(src.file));
    const Record* records = src.jacic ? kJacicRecords : kTivraRecords;
    const std::size_t recordCount = src.jacic ? std::size(kJacicRecords) : std::size(kTivraRecords);
    // Rows past a limit now and then: copies of a record's last row.
    if (round % 6 == 0) {
      const Record& rec = records[rng() % recordCount];
      const lm::DepthRows rows = lm::RecordRows(lines, rec.letter);
      if (rows.lines.size() > (rec.heading ? 1u : 0u)) {
        const std::string row = lines[rows.lines.back()];
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(rows.lines.back()) + 1,
                     static_cast<std::size_t>(rec.limit) + 5, row);
      }
    }
    // Which line is a row of which record, after the changes.
    std::vector<const Record*> rowOf(lines.size(), nullptr);
    for (std::size_t k = 0; k < recordCount; ++k) {
      const Record& rec = records[k];
      const lm::DepthRows rows = lm::RecordRows(lines, rec.letter);
      for (std::size_t i = rec.heading ? 1 : 0; i < rows.lines.size(); ++i) {
        std::string& line = lines[rows.lines[i]];
        rowOf[rows.lines[i]] = &rec;
        std::vector<std::string> f = Fields(line);
        if (rng() % 3 == 0) {
          const int d = 1 + static_cast<int>(rng() % static_cast<unsigned>(rec.depths));
          if (static_cast<int>(f.size()) > d) f[d] = Changed(rng, f[d], kDepths, std::size(kDepths));
        }
        if (rec.listFrom > 0 && rng() % 2 == 0) {
          // Values changed, and now and then many more of them.
          for (std::size_t v = static_cast<std::size_t>(rec.listFrom); v < f.size(); ++v)
            if (rng() % 4 == 0) f[v] = Changed(rng, f[v], kValues, std::size(kValues));
          if (rng() % 3 == 0) {
            const int more = static_cast<int>(rng() % 100);
            for (int m = 0; m < more; ++m) f.push_back(plat::Format("%d.%02d", m / 10, m % 100));
          }
        }
        line = Joined(f);
      }
    }
    for (const bool dravixReads : {false, true}) {
      borlex::ImportReaders() = {};
      borlex::CurrentOpenAccount().Clear();
      ClearBoringTables(Tables());
      borlex::BoringTables() = borlex::ExchangeTables();
      for (std::size_t n = 0; n < lines.size(); ++n) {
        borlex::LogSourceLine() = static_cast<int>(n + 1);
        if (dravixReads)
          DispatchSourceLine(src.jacic ? 500 : 510, lines[n], 0);
        else if (src.jacic)
          borlex::ImportJacicLine(lines[n], borlex::BoringTables());
        else
          borlex::ImportTivraLine(lines[n], borlex::BoringTables());
      }
      // Dravix's tables as a data file takes them.
      if (dravixReads) TakeDataFileForm(Tables(), 0);
      const borlex::RecordTables& t =
          dravixReads ? static_cast<const borlex::RecordTables&>(Tables()) : borlex::BoringTables();
      // What the account says of each line: the row named, values named.
      std::vector<bool> rowNamed(lines.size() + 1, false);
      std::vector<int> valuesNamed(lines.size() + 1, 0);
      for (const auto& e : borlex::CurrentOpenAccount().Entries()) {
        if (e.line < 1 || e.line > static_cast<int>(lines.size())) continue;
        if (e.heading == borlex::kAccountFullWidthNumber) {
          repaired += e.count;
        } else if (e.item.find("詳細データ") != std::string::npos || e.item.find(" 値") != std::string::npos) {
          valuesNamed[static_cast<std::size_t>(e.line)] += e.count;
        } else {
          rowNamed[static_cast<std::size_t>(e.line)] = true;
        }
      }
      int placedIn[3] = {0, 0, 0};  // rows placed so far in P, r, R
      for (std::size_t n = 0; n < lines.size(); ++n) {
        const Record* rec = rowOf[n];
        if (rec == nullptr || IsBlank(lines[n]) || lines[n].find_first_not_of(", ") == std::string::npos) continue;
        const int v = ValuesOf(lines[n], rec->listFrom);
        ++rowsIn;
        values += v;
        if (rowNamed[n + 1]) {
          ++rowsNamed;
          named += v;
          continue;
        }
        const int which = rec->table == 'P' ? 0 : rec->table == 'r' ? 1 : 2;
        const int row = ++placedIn[which];
        const TextTable& table = rec->table == 'P' ? t.P : rec->table == 'r' ? t.r : t.R;
        ASSERT_LE(row, table.RowLimit()) << src.file;
        // The row is where the next placed row goes, with its depth.
        const std::string depth = table(row, 1);
        const bool placed = borlex::ReadNumberText(depth) == borlex::NumberRead::Plain;
        EXPECT_TRUE(placed) << src.file << " line " << n + 1 << " " << lines[n];
        if (!placed) {
          lost += 1 + v;
          continue;
        }
        ++rowsPlaced;
        int inList = 0;
        if (rec->listFrom > 0) {
          const std::string& list = table(row, rec->table == 'P' ? 10 : 3);
          for (const std::string& value : Fields(list)) {
            if (value.empty()) continue;
            ++inList;
            EXPECT_EQ(borlex::ReadNumberText(value), borlex::NumberRead::Plain) << value;
          }
        }
        kept += inList;
        named += valuesNamed[n + 1];
        const int silent = v - inList - valuesNamed[n + 1];
        lost += silent;
        EXPECT_EQ(silent, 0) << src.file << (dravixReads ? " Dravix" : " Borlex") << " round " << round
                             << " line " << n + 1 << ": " << lines[n];
      }
      ++runs;
    }
  }
  std::printf("value list hunt: %d runs, %ld rows (%ld placed, %ld named), %ld values: %ld kept, %ld named, "
              "%ld repaired and kept, %ld lost without a word\n",
              runs, rowsIn, rowsPlaced, rowsNamed, values, kept, named, repaired, lost);
  EXPECT_EQ(lost, 0);
  EXPECT_GT(named, 0);
  EXPECT_GT(rowsNamed, 0);
}
