// The hunt that draws its own forms: for each run a seeded random choice of
// a log, a row of one of its records, a field of the row and a place in it,
// and one to three insertions drawn from a set of characters and strings
// (quotes and commas of both widths, "$$", "@", line breaks, a tab, a
// blank, the first byte of a double-byte character, full-width digits, both
// slashes, the programs' signatures). The log is read by Borlex's import and
// by Dravix's open. The oracle reads every row the insertions touched by its
// own rules (its own field cut, depths and counts read as numbers people
// type, Borlex's dates as dates) and asks of each: every field is in its
// table as so read (kept), or the row is named at its line (a note that a
// value was read in another form does not name a loss); anything else is
// silent. Runs, kept, named and silent are printed by format.
//
// In the suite it runs a bounded number of runs from a fixed seed; by hand,
// BORLEX_HUNT_RUNS and BORLEX_HUNT_SEED run it at length or afresh.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/date_text.h"
#include "common/log_account.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "dravix/readers/source_kind.h"
#include "platform/text.h"
#include "tests/common/log_mutations.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/dravix_fixture.h"

using namespace dravix;
namespace lm = log_mutation;
using borlex::RecordTables;
using borlex::TextTable;

namespace {

struct Source {
  const char* file;
  int kind;              // Dravix's source kind, Borlex's format code
  bool borlexReads;      // Borlex's import takes the format too
  const char* more = "";  // records added at the end of the log
};

const Source kSources[] = {
    {"borlex/import/fixtures/tivra.zqw", 510, true,
     "$$J\r\n1.00,4/10,,,,,,,,,\r\n2.00,2008/04/11,,,,,,,,,\r\n$$W\r\n-2.50,H20/4/14,備考,,,,2008,\r\n"},
    {"dravix/fixtures/real_soil.zqw", 510, true},
    {"dravix/fixtures/real_slide.zqw", 510, true},
    {"borlex/import/fixtures/soil.jdw", 500, true,
     "$$C\r\n1.15,15/30,5,5,5,,\r\n2.15,50/25,20,20,10/5,,\r\n$$B\r\n1.00,4/10,,,,,,,,,\r\n2.00,08/04/11,,,,,,,,,\r\n"
     "$$W\r\n-1.50,4/12,備考,,,,2005,\r\n"},
    {"borlex/import/fixtures/rock.gdw", 480, true},
    {"borlex/import/fixtures/slide.bdw", 490, true},
    {"dravix/fixtures/other.hdw", 600, true},
    {"borlex/import/fixtures/sounding.sdw", 300, false},
    {"dravix/fixtures/sounding_c.sdw", 302, false},
    {"dravix/fixtures/cone.pdw", 350, false},
};

// What a column of a row holds, and so how the rules read it:
// 'D' a depth (a number, required), 'd' an interval's lower depth (required
// where Borlex reads, else a number or empty), 'L' a water level (a number
// or empty), 'N' a test's count ("15/30"; Dravix keeps a text such as 自沈), 'n' a number Borlex's sections
// write as one (Dravix keeps a text that is none as typed), 'T' a date (Borlex's sections;
// Dravix keeps the cell as text), 't' text as cut, 'x' not compared (the
// reader computes it: a geology layer's code and composed name, a JACIC
// core row's default).
struct RecordSpec {
  char letter;
  TextTable RecordTables::*table;
  int fields;         // of the line
  const char* kinds;  // one a column, from column 1
  const int* from = nullptr;  // the field of each column, when not its own
};

using RT = RecordTables;

const RecordSpec kTivraRecords[] = {
    {'A', &RT::A, 11, "Dtttxttxttt"}, {'C', &RT::C, 7, "DNNNNtt"},     {'c', &RT::c, 4, "Dttt"},
    {'E', &RT::E, 6, "Ddtttt"},       {'e', &RT::e, 3, "Dtt"},         {'G', &RT::G, 8, "Dttttttt"},
    {'H', &RT::H, 7, "Dtttttt"},      {'I', &RT::I, 2, "Dt"},          {'J', &RT::J, 11, "DTttttttttt"},
    {'k', &RT::k, 3, "Dtt"},          {'N', &RT::N, 3, "Ddt"},         {'n', &RT::n, 3, "Ddt"},
    {'m', &RT::m, 2, "Dt"},           {'O', &RT::O, 4, "Dntt"},        {'o', &RT::o, 4, "Dnnt"},
    {'R', &RT::R, 3, "Ddt"},          {'S', &RT::S, 9, "Dtttttttt"},   {'T', &RT::T, 2, "Dt"},
    {'U', &RT::U, 3, "Ddt"},          {'V', &RT::V, 4, "Ddtt"},        {'v', &RT::v, 3, "Ddt"},
    {'W', &RT::W, 8, "LTtttttt"},     {'w', &RT::w, 8, "LTtttttt"},    {'Y', &RT::Y, 4, "Ddtt"},
};

const RecordSpec kJacicRecords[] = {
    {'A', &RT::A, 11, "Dtttxttxttt"}, {'B', &RT::J, 11, "DTttttttttt"}, {'C', &RT::C, 7, "DNNNNtt"},
    {'c', &RT::c, 4, "Dttt"},         {'E', &RT::E, 6, "Ddtttt"},       {'G', &RT::G, 8, "Dttttttt"},
    {'H', &RT::H, 7, "Dtttttt"},      {'S', &RT::S, 9, "Dtttttttt"},    {'U', &RT::U, 3, "Ddt"},
    {'V', &RT::V, 4, "Ddtt"},         {'W', &RT::W, 8, "LTtttttt"},     {'r', &RT::k, 3, "Dtt"},
    {'N', &RT::N, 3, "Ddt"},          {'O', &RT::O, 4, "Dnxt"},         {'o', &RT::o, 4, "Dnnx"},
    {'T', &RT::T, 2, "Dt"},
};

// A sounding row fills a sounding cell row from fields 3, 1, 5 and 11.
constexpr int kSoundingFrom[] = {3, 1, 5, 11};
const RecordSpec kSoundingRecords[] = {
    {'A', &RT::c, 11, "Dttt", kSoundingFrom},
    {'C', &RT::C, 3, "DNN"},
};
const RecordSpec kConeRecords[] = {
    {'A', &RT::A, 11, "Dtttttttttt"},
    {'c', &RT::c, 2, "Dt"},
};

// The records whose rows the readers place otherwise (title lines, notes,
// value lists, the drawing's): their rows are not judged here.
bool IsOtherRecord(int kind, char letter) {
  const std::string others = kind == 510 ? "ZKPrFXzt_" : kind >= 480 && kind <= 600 ? "ZKPQRFX_" : "Z_";
  return others.find(letter) != std::string::npos;
}

const RecordSpec* FindRecord(int kind, char letter) {
  auto find = [&](const auto& records) -> const RecordSpec* {
    for (const RecordSpec& r : records)
      if (r.letter == letter) return &r;
    return nullptr;
  };
  if (kind == 510) return find(kTivraRecords);
  if (kind == 300 || kind == 302) return find(kSoundingRecords);
  if (kind == 350) return find(kConeRecords);
  return find(kJacicRecords);
}

// The insertions the runs draw from (CP932 bytes).
const char* const kInsertions[] = {
    "\"", ",", "\x81\x68" /* ” */, "\x81\x43" /* ， */, "$$", "@", "\r", "\n", "\t", " ",
    "\x82" /* the first byte of a double-byte character */, "\x82\x50\x82\x51" /* １２ */, "/", "\x81\x5E" /* ／ */,
    "$$_JAPAW100", "$$_JPAWLG500", "TPJ", "GTJ",
};

// ---- The oracle's own reading ---------------------------------------------

bool IsLead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Fields of a line: blanks and tabs beside a comma (and at either end of
// the line) are layout, not value. A field that starts with a quote and
// whose closing quote ends it (a comma or the end follows, layout aside) is
// quoted, "" inside standing for one quote; every other quote is a
// character of its field. A full-width blank is a character of its field.
std::vector<std::string> CutFields(const std::string& line) {
  const auto pad = [](char c) { return c == ' ' || c == '\t'; };
  std::vector<std::string> fields;
  std::size_t i = 0;
  for (;;) {
    while (i < line.size() && pad(line[i])) ++i;
    std::string f;
    bool quoted = false;
    if (i < line.size() && line[i] == '"') {
      std::string inner;
      std::size_t j = i + 1;
      for (; j < line.size(); ++j) {
        if (line[j] == '"' && j + 1 < line.size() && line[j + 1] == '"') {
          inner += '"';
          ++j;
        } else if (line[j] == '"') {
          break;
        } else {
          inner += line[j];
        }
      }
      std::size_t after = j + 1;
      while (after < line.size() && pad(line[after])) ++after;
      if (j < line.size() && (after >= line.size() || line[after] == ',')) {
        f = inner;
        i = after;
        quoted = true;
      }
    }
    if (!quoted) {
      while (i < line.size() && line[i] != ',') f += line[i++];
      while (!f.empty() && pad(f.back())) f.pop_back();
    }
    fields.push_back(f);
    if (i >= line.size()) break;
    ++i;  // the comma
  }
  return fields;
}

bool IsBlankText(const std::string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == ' ' || c == '\t' || c == ',') continue;
    if (c == 0x81 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0x40) {
      ++i;
      continue;
    }
    return false;
  }
  return true;
}

// The cell a column's field is to become, or false when the rules cannot
// place it (the row is then to be named).
bool ExpectedCell(char kind, const std::string& field, bool borlex, std::string& cell) {
  switch (kind) {
    case 'D':
    case 'd':
    case 'L': {
      double v = 0;
      const borlex::NumberRead r = borlex::ReadNumberText(field, &v);
      if (r == borlex::NumberRead::Empty && (kind == 'L' || (kind == 'd' && !borlex))) {
        cell.clear();
        return true;
      }
      if (!borlex::HasNumber(r) || v > borlex::kDeepestLogDepth || (kind != 'L' && v < 0)) return false;
      cell = borlex::NormalizeNumberText(field);
      return true;
    }
    case 'N': {
      const borlex::NumberRead r = borlex::ReadBlowCountText(field, &cell);
      if (r == borlex::NumberRead::Plain || (r == borlex::NumberRead::NotNumber && !borlex)) cell = field;
      return r != borlex::NumberRead::NotNumber || !borlex;
    }
    case 'n': {
      const borlex::NumberRead r = borlex::ReadNumberText(field);
      cell = r == borlex::NumberRead::Repaired ? borlex::NormalizeNumberText(field) : field;
      return r != borlex::NumberRead::NotNumber || !borlex;
    }
    case 'T':
      cell = field;
      return !borlex || borlex::ReadDateText(field) != borlex::DateRead::NotDate;
    default: cell = field; return true;
  }
}

// Whether the row's expected cells stand in a row of table.
bool FoundInTable(const TextTable& table, const std::vector<std::pair<int, std::string>>& cells) {
  for (int r = 0; r <= table.RowLimit(); ++r) {
    bool all = true;
    for (const auto& [column, value] : cells)
      if (table(r, column) != value) {
        all = false;
        break;
      }
    if (all) return true;
  }
  return false;
}

struct Counts {
  long runs = 0, rows = 0, kept = 0, named = 0, silent = 0;
};

const RecordTables& Read(bool borlexReads, int kind, const std::vector<std::string>& lines) {
  borlex::ImportReaders() = {};
  borlex::CurrentOpenAccount().Clear();
  ClearBoringTables(Tables());
  borlex::BoringTables() = borlex::ExchangeTables();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    borlex::LogSourceLine() = static_cast<int>(n + 1);
    if (!borlexReads)
      DispatchSourceLine(kind, lines[n], 0);
    else if (kind == 510)
      borlex::ImportTivraLine(lines[n], borlex::BoringTables());
    else
      borlex::ParseJacicLine(lines[n], 0, borlex::BoringTables(), true, kind);
  }
  return borlexReads ? static_cast<const RecordTables&>(borlex::BoringTables())
                     : static_cast<const RecordTables&>(Tables());
}

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

}  // namespace

class LogFormsHuntTest : public DravixTest {};

TEST_F(LogFormsHuntTest, EveryRowTheDrawnFormsTouchIsKeptOrNamed) {
  const long runs = EnvNumber("BORLEX_HUNT_RUNS", 400);
  const auto seed = static_cast<unsigned>(EnvNumber("BORLEX_HUNT_SEED", 20261214));
  std::mt19937 rng(seed);
  std::map<std::string, Counts> byFormat;
  std::vector<std::string> silentRows;
  for (long run = 0; run < runs; ++run) {
    const Source& src = kSources[rng() % std::size(kSources)];
    const std::vector<std::string> original = lm::Lines(ReadSourceFixture(src.file) + src.more);
    // A data row of a record the oracle judges.
    std::vector<std::size_t> rows;
    {
      char letter = 0;
      for (std::size_t i = 0; i < original.size(); ++i) {
        if (original[i].rfind("$$", 0) == 0) {
          if (original[i].size() >= 3) letter = original[i][2];
          continue;
        }
        if (FindRecord(src.kind, letter) && !IsBlankText(original[i])) rows.push_back(i);
      }
    }
    ASSERT_FALSE(rows.empty()) << src.file;
    const std::size_t at = rows[rng() % rows.size()];
    std::string line = original[at];
    // A field and a place in it (at a character boundary), one to three insertions there.
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < line.size(); i += IsLead(static_cast<unsigned char>(line[i])) ? 2 : 1)
      if (line[i] == ',') starts.push_back(i + 1);
    const std::size_t fieldStart = starts[rng() % starts.size()];
    std::vector<std::size_t> places;
    for (std::size_t i = fieldStart;; i += IsLead(static_cast<unsigned char>(line[i])) ? 2 : 1) {
      places.push_back(i);
      if (i >= line.size() || line[i] == ',') break;
    }
    std::size_t place = places[rng() % places.size()];
    std::string inserted;
    for (int n = 1 + static_cast<int>(rng() % 3); n > 0; --n) inserted += kInsertions[rng() % std::size(kInsertions)];
    line.insert(std::min(place, line.size()), inserted);
    std::vector<std::string> changed = original;
    changed[at] = line;
    // The lines as the programs cut the file (CR, LF and CR LF end a line).
    const std::vector<std::string> lines = borlex::SplitLogLines(lm::Join(changed));
    const std::size_t made = lines.size() + 1 - original.size();  // lines the changed row became

    for (const bool borlexReads : {true, false}) {
      if (borlexReads && !src.borlexReads) continue;
      const RecordTables& t = Read(borlexReads, src.kind, lines);
      std::map<int, std::pair<bool, bool>> said;  // line: (a loss named, a repair told)
      for (const auto& e : borlex::CurrentOpenAccount().Entries()) {
        const bool repair = e.heading == borlex::kAccountFullWidthNumber || e.heading == borlex::kAccountDateRead;
        (repair ? said[e.line].second : said[e.line].first) = true;
      }
      Counts& c = byFormat[plat::Format("%s %d", borlexReads ? "Borlex" : "Dravix", src.kind)];
      ++c.runs;
      // The record of the changed row, then every line it became and, when one
      // of them is a marker, the lines after it up to the log's next marker.
      char letter = 0;
      for (std::size_t i = 0; i < at; ++i)
        if (lines[i].rfind("$$", 0) == 0 && lines[i].size() >= 3) letter = lines[i][2];
      bool markerMade = false;
      for (std::size_t i = at; i < lines.size(); ++i) {
        const bool changedLine = i < at + made;
        if (!changedLine && (!markerMade || lines[i].rfind("$$", 0) == 0)) break;
        const std::string& l = lines[i];
        if (l.rfind("$$", 0) == 0) {
          if (l.size() >= 3) letter = l[2];
          markerMade = true;
          continue;
        }
        if (IsBlankText(l) || IsOtherRecord(src.kind, letter)) continue;
        ++c.rows;
        const int lineNo = static_cast<int>(i + 1);
        if (said[lineNo].first) {
          ++c.named;
          continue;
        }
        const RecordSpec* spec = FindRecord(src.kind, letter);
        // Borlex's sections have no place for the editor's observation readings.
        if (borlexReads && src.kind == 510 && letter == 'w') spec = nullptr;
        bool placeable = spec != nullptr;
        std::vector<std::pair<int, std::string>> cells;
        if (spec) {
          const std::vector<std::string> f = CutFields(l);
          for (std::size_t k = spec->fields; k < f.size(); ++k)
            if (!IsBlankText(f[k])) placeable = false;
          for (int col = 1; placeable && spec->kinds[col - 1] != '\0'; ++col) {
            const char kind = spec->kinds[col - 1];
            if (kind == 'x') continue;
            const int field = spec->from ? spec->from[col - 1] : col;
            const std::string value = static_cast<std::size_t>(field) <= f.size() ? f[field - 1] : std::string();
            std::string cell;
            if (!ExpectedCell(borlexReads || kind != 'T' ? kind : 't', value, borlexReads, cell))
              placeable = false;
            cells.push_back({col, cell});
          }
          // A water reading without its level is one by its date.
          if (placeable && spec->kinds[0] == 'L' && cells[0].second.empty() && IsBlankText(cells[1].second))
            placeable = false;
        }
        if (placeable && FoundInTable(t.*(spec->table), cells)) {
          ++c.kept;
          continue;
        }
        ++c.silent;
        if (silentRows.size() < 40)
          silentRows.push_back(plat::Format("%s %s line %d record %c: ", borlexReads ? "Borlex" : "Dravix", src.file,
                                            lineNo, letter ? letter : '?') +
                               plat::Cp932ToUtf8(l.substr(0, 80)) + " [" + std::to_string(l.size()) + " bytes]");
      }
    }
  }
  Counts all;
  for (const auto& [format, c] : byFormat) {
    std::printf("forms hunt (seed %u), %s: %ld runs, %ld rows: %ld kept, %ld named, %ld silent\n", seed,
                format.c_str(), c.runs, c.rows, c.kept, c.named, c.silent);
    all.runs += c.runs;
    all.rows += c.rows;
    all.kept += c.kept;
    all.named += c.named;
    all.silent += c.silent;
  }
  std::printf("forms hunt (seed %u), all: %ld runs, %ld rows: %ld kept, %ld named, %ld silent\n", seed, all.runs,
              all.rows, all.kept, all.named, all.silent);
  std::string list;
  for (const std::string& s : silentRows) list += s + "\n";
  EXPECT_EQ(all.silent, 0) << list;
}
