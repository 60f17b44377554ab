// The hunt for values lost without a word through the way a line is cut:
// real logs of every format with the text values of their rows written in
// the forms other programs and hand edits give them (a quote inside, a lone
// opening quote, a quoted value holding commas and doubled quotes, "$$",
// "TPJ" or "GTJ" inside, values of more than 2,600 and 10,000 bytes), a GTJ
// record code that comes again, and the depths of observation notes in the
// forms people type (full-width, blank, "4,50", blanks around), with CR LF or
// CR CR LF line ends; read by Borlex's import and by Dravix's open. Every
// value is in its table as the test's own reading says it should be, or its
// row is named at its line; the counts are printed.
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
#include "common/swedish_reader.h"
#include "common/table_cells.h"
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

// A text value of a record's rows and where a reader puts it.
struct Target {
  const char* file;  // "" for the TPJ log the test writes
  int kind;          // Dravix's source kind (the format code of Borlex's import)
  char letter;       // the record ("$$" logs); 0 for a blank-separated log
  int field;         // the value's field, from 1
  TextTable borlex::RecordTables::*table;
  int column;        // where the value goes
  bool borlexReads;  // Borlex's import takes the format too
};

const Target kTargets[] = {
    {"dravix/fixtures/real_soil.zqw", 510, 'A', 2, &borlex::RecordTables::A, 2, true},
    {"dravix/fixtures/real_soil.zqw", 510, 'E', 3, &borlex::RecordTables::E, 3, true},
    {"dravix/fixtures/real_soil.zqw", 510, 'G', 3, &borlex::RecordTables::G, 3, true},
    {"dravix/fixtures/real_rock.zqw", 510, 'A', 2, &borlex::RecordTables::A, 2, true},
    {"dravix/fixtures/real_slide.zqw", 510, 'J', 2, &borlex::RecordTables::J, 2, true},
    {"borlex/import/fixtures/soil.jdw", 500, 'A', 2, &borlex::RecordTables::A, 2, true},
    {"borlex/import/fixtures/soil.jdw", 500, 'G', 2, &borlex::RecordTables::G, 2, true},
    {"borlex/import/fixtures/rock.gdw", 480, 'A', 2, &borlex::RecordTables::A, 2, true},
    {"borlex/import/fixtures/rock.gdw", 480, 'E', 3, &borlex::RecordTables::E, 3, true},
    {"borlex/import/fixtures/slide.bdw", 490, 'A', 2, &borlex::RecordTables::A, 2, true},
    {"dravix/fixtures/other.hdw", 600, 'A', 2, &borlex::RecordTables::A, 2, true},
    // Borlex takes a sounding log of the other profile (its name in field 9).
    {"dravix/fixtures/sounding_c.sdw", 302, 'A', 7, &borlex::RecordTables::A, 2, false},
    {"", kSourceTpj, 0, 2, &borlex::RecordTables::A, 2, false},
    {"dravix/fixtures/every_code.gtj", kSourceGtj, 0, 3, &borlex::RecordTables::A, 2, false},
};

// A value in the forms of the hunt (tests/common/log_mutations.h).
using Form = lm::ValueForm;

// Field n (from 1) of line and the line with it replaced, by the test's own
// reading: the fixtures quote nothing; blank-separated logs separate by runs
// of blanks.
struct Span {
  std::size_t from, to;
};
Span FieldAt(const std::string& line, char separator, int n) {
  const auto [from, to] = lm::FieldSpan(line, separator, n);
  return {from, to};
}

// The indexes of the rows of target in lines.
std::vector<std::size_t> RowsOf(const Target& target, const std::vector<std::string>& lines) {
  if (target.letter != 0) return lm::RecordRows(lines, target.letter, target.field).lines;
  if (target.kind == kSourceGtj) return lm::PrefixedRows(lines, "02000 ", target.field).lines;
  // The TPJ log: its layer lines follow the 20 title lines, each ended by a "-1" line.
  std::vector<std::size_t> rows;
  for (std::size_t i = 21; i + 1 < lines.size() && lines[i] != "-1"; i += 2) rows.push_back(i);
  return rows;
}

std::string TpjLog(int layers) {
  std::string s = "TPJ2 Ge201\r\n";
  for (int line = 1; line <= 20; ++line) s += "@\r\n";
  for (int i = 1; i <= layers; ++i) s += plat::Format("%d.00 砂%d @ @ @\r\n-1\r\n", i, i);
  return s + "-1\r\n";
}

// The lines as a reader takes them, after the file's line ends.
std::vector<std::string> AsRead(const std::vector<std::string>& lines, bool crCrLf) {
  const std::string bytes = lm::Join(lines);
  return borlex::SplitLogLines(borlex::DecodeOutsideText(crCrLf ? lm::WithCrCrLfEnds(bytes) : bytes).text);
}

void ReadWith(bool dravix, const Target& t, const std::vector<std::string>& lines) {
  borlex::ImportReaders() = {};
  TpjReader() = {};
  GtjReader() = {};
  borlex::CurrentOpenAccount().Clear();
  ClearBoringTables(Tables());
  borlex::BoringTables() = borlex::ExchangeTables();
  for (std::size_t n = 0; n < lines.size(); ++n) {
    borlex::LogSourceLine() = static_cast<int>(n + 1);
    if (dravix)
      DispatchSourceLine(t.kind, lines[n], 0);
    else if (t.kind == 510)
      borlex::ImportTivraLine(lines[n], borlex::BoringTables());
    else if (t.kind == 302)
      borlex::ImportSwedishLine(lines[n], borlex::BoringTables());
    else
      borlex::ImportJacicLine(lines[n], borlex::BoringTables());
  }
}

const borlex::RecordTables& TablesRead(bool dravix) {
  return dravix ? static_cast<const borlex::RecordTables&>(Tables()) : borlex::BoringTables();
}

// Whether line holds the character c (CP932: a trail byte is no character).
bool HoldsChar(const std::string& line, char c) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto b = static_cast<unsigned char>(line[i]);
    if (line[i] == c) return true;
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ++i;
  }
  return false;
}

// The rows of the K record that begin a note (its top depth line), by the
// test's own reading: three lines, text lines up to an end line, one line.
std::vector<std::size_t> NoteStarts(const std::vector<std::string>& lines, bool jacic) {
  std::vector<std::size_t> starts;
  bool in = false;
  int column = 1;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    if (l.rfind("$$", 0) == 0) {
      in = l.size() >= 3 && l[2] == 'K';
      column = 1;
      continue;
    }
    if (!in) continue;
    if (column == 1) starts.push_back(i);
    if (column < 4) {
      ++column;
    } else if (column == 4) {
      if (HoldsChar(l, '\x07') || (jacic && HoldsChar(l, '@'))) column = 5;
    } else {
      column = 1;
    }
  }
  return starts;
}

}  // namespace

class ValueFormsFuzzTest : public DravixTest {};

TEST_F(ValueFormsFuzzTest, NoValueIsLostWithoutAWord) {
  std::mt19937 rng(20261214);
  long values = 0, kept = 0, named = 0, namedKept = 0, lost = 0, longLines = 0, veryLongLines = 0;
  int runs = 0;
  for (int round = 0; round < 1400; ++round) {
    const Target& target = kTargets[round % std::size(kTargets)];
    std::vector<std::string> lines =
        lm::Lines(*target.file ? ReadSourceFixture(target.file) : TpjLog(3 + static_cast<int>(rng() % 8)));
    const bool csv = target.letter != 0;
    const char separator = csv ? ',' : ' ';
    std::vector<std::size_t> rows = RowsOf(target, lines);
    // A GTJ code that comes again: a layer line moved after the next records.
    if (target.kind == kSourceGtj && round % 2 == 0 && rows.size() > 1) {
      const std::string moved = lines[rows.back()];
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(rows.back()));
      std::size_t at = rows.back();
      while (at < lines.size() && lines[at].rfind("03000 ", 0) != 0) ++at;
      while (at < lines.size() && lines[at].rfind("03000 ", 0) == 0) ++at;
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), moved);
      rows = RowsOf(target, lines);
    }
    // Each row's value made unique by its index, in a form of the hunt.
    std::vector<std::pair<std::size_t, Form>> changed;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      std::string& line = lines[rows[i]];
      const Span s = FieldAt(line, separator, target.field);
      if (s.from >= s.to) continue;  // no value there
      // The blank-separated readers split an alternation's name ("砂･シルト")
      // into its parts: their values are plain names.
      const std::string base =
          (csv ? line.substr(s.from, s.to - s.from) : std::string("名")) + plat::Format("%zu", i);
      const Form f = lm::ValueFormOf(base, static_cast<unsigned>(rng()), csv);
      line = line.substr(0, s.from) + f.written + line.substr(s.to);
      longLines += line.size() > 2600 ? 1 : 0;
      veryLongLines += line.size() > 10000 ? 1 : 0;
      changed.emplace_back(rows[i], f);
    }
    const std::vector<std::string> read = AsRead(lines, round % 3 == 2);
    ASSERT_EQ(read.size(), lines.size());
    for (const bool dravix : {false, true}) {
      if (!dravix && !target.borlexReads) continue;
      ReadWith(dravix, target, read);
      const TextTable& table = TablesRead(dravix).*(target.table);
      std::vector<bool> lineNamed(read.size() + 2, false);
      for (const auto& e : borlex::CurrentOpenAccount().Entries())
        if (e.line >= 1 && e.line <= static_cast<int>(read.size())) lineNamed[static_cast<std::size_t>(e.line)] = true;
      for (const auto& [at, f] : changed) {
        bool found = false;
        for (int r = 1; r <= table.RowLimit() && !found; ++r) found = table(r, target.column) == f.read;
        const bool said = lineNamed[at + 1];
        ++values;
        if (said) {
          ++named;
          namedKept += found ? 1 : 0;
        } else if (found) {
          ++kept;
        } else {
          ++lost;
          ADD_FAILURE() << (dravix ? "Dravix " : "Borlex ") << (*target.file ? target.file : "TPJ") << " line "
                        << at + 1 << ": " << f.written.substr(0, 60);
        }
        // A lone quote is named; every other form is read as CSV has it.
        EXPECT_EQ(said && f.named, f.named) << target.file << " line " << at + 1;
      }
      ++runs;
    }
  }
  std::printf("value forms hunt: %d runs, %ld values (%ld on lines over 2,600 bytes, %ld over 10,000): %ld kept, "
              "%ld named at their line (%ld of them kept as typed), %ld lost without a word\n",
              runs, values, longLines, veryLongLines, kept, named, namedKept, lost);
  EXPECT_EQ(lost, 0);
}

// The depths of observation notes in the forms people type them: each note
// is in the table (as a walk of the notes reaches it) or named.
TEST_F(ValueFormsFuzzTest, NoObservationNoteIsLostWithoutAWord) {
  const struct {
    const char* file;
    int kind;
  } sources[] = {{"dravix/fixtures/real_soil.zqw", 510}, {"borlex/import/fixtures/soil.jdw", 500},
                 {"dravix/fixtures/real_rock.zqw", 510}, {"dravix/fixtures/real_slide.zqw", 510}};
  const char* const kForms[] = {"%s", "%s", "FW", "", " %s ", "x%s", "COMMA", "\x81\x40%s", "-%s", "10001"};
  std::mt19937 rng(20261215);
  long notes = 0, kept = 0, named = 0, repaired = 0, lost = 0;
  int runs = 0;
  for (int round = 0; round < 480; ++round) {
    const auto& src = sources[round % std::size(sources)];
    std::vector<std::string> lines = lm::Lines(ReadSourceFixture(src.file));
    // More notes: the record's lines again, after it.
    const std::vector<std::size_t> first = NoteStarts(lines, src.kind != 510);
    if (first.empty()) continue;
    if (round % 4 == 0) {
      std::size_t end = first.front();
      while (end < lines.size() && lines[end].rfind("$$", 0) != 0) ++end;
      const std::vector<std::string> copy(lines.begin() + static_cast<std::ptrdiff_t>(first.front()),
                                          lines.begin() + static_cast<std::ptrdiff_t>(end));
      lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(end), copy.begin(), copy.end());
    }
    const std::vector<std::size_t> starts = NoteStarts(lines, src.kind != 510);
    for (std::size_t at : starts) {
      if (rng() % 2 != 0) continue;
      std::string& depth = lines[at];
      const std::string form = kForms[rng() % std::size(kForms)];
      if (form == "FW") {
        depth = lm::FullWidth(depth);
      } else if (form == "COMMA") {
        for (char& c : depth)
          if (c == '.') c = ',';
        if (depth.find(',') == std::string::npos) depth += ",50";
      } else {
        depth = plat::Format(form.c_str(), depth.c_str());
      }
    }
    const std::vector<std::string> read = AsRead(lines, round % 2 == 1);
    ASSERT_EQ(read.size(), lines.size());
    Target t{src.file, src.kind, 'K', 1, &borlex::RecordTables::K, 1, true};
    for (const bool dravix : {false, true}) {
      ReadWith(dravix, t, read);
      const TextTable& k = TablesRead(dravix).K;
      // Kept: the notes a walk reaches, from row 1 while the top depth (and
      // in Borlex's sections the bottom depth too) is a number.
      long placed = 0;
      while (placed < k.RowLimit() && borlex::IsNumericText(k(placed + 1, 1)) >= 1 &&
             (dravix || borlex::IsNumericText(k(placed + 1, 2)) >= 1))
        ++placed;
      long said = 0;
      for (const auto& e : borlex::CurrentOpenAccount().Entries()) {
        if (e.item.rfind("観察記事", 0) != 0) continue;
        if (e.heading == borlex::kAccountFullWidthNumber) repaired += e.count;
        else said += e.count;
      }
      const long total = std::min<long>(static_cast<long>(starts.size()), borlex::kObservationRows);
      notes += total;
      kept += placed;
      named += said;
      lost += total - placed - said;
      EXPECT_EQ(placed + said, total) << src.file << (dravix ? " Dravix" : " Borlex") << " round " << round;
      ++runs;
    }
  }
  std::printf("observation notes hunt: %d runs, %ld notes: %ld kept, %ld named, %ld repaired and kept, %ld lost "
              "without a word\n",
              runs, notes, kept, named, repaired, lost);
  EXPECT_EQ(lost, 0);
}
