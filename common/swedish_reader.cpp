#include "common/swedish_reader.h"

#include <span>
#include <vector>

#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/log_values.h"
#include "common/open_account.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kSoundingRows = 200;  // lines of a sounding record, and geology rows
constexpr int kPenetrationRows = 300;
constexpr int kSoundingFields = 11;  // of a sounding line

// Title cell := header line (joined directly with a second line when given).
struct HeaderCell {
  int cell;
  int line;
  int secondLine = 0;
};

// How one kind of file is read: its header and the fields of a sounding line
// that name a layer (0: the A record holds geology rows instead).
struct SoundingProfile {
  int headerLines;
  std::span<const HeaderCell> cells;
  int nameField;
  int codeField;
  // The header line of the year of the test's date, its month and day the
  // lines after: where Borlex reads, judged by the date rule
  // (TakeHeaderDate); 0 where a drawing shows the lines as typed.
  int dateLine = 0;
};

constexpr HeaderCell kBorlexCells[] = {
    {1, 1, 2}, {5, 5},   {6, 7},   {7, 8},   {8, 9},   {9, 7},
    {10, 8},   {11, 9},  {12, 12}, {13, 13}, {14, 14}, {15, 15},
    {39, 29},  {45, 32},
};
constexpr HeaderCell kSwedishCells[] = {
    {1, 1, 2}, {5, 5},   {6, 7},   {7, 8},   {8, 9},   {9, 7},  {10, 8},  {11, 9},
    {12, 12},  {13, 13}, {14, 14}, {15, 15}, {39, 29}, {45, 32}, {37, 32}, {33, 33},
};
constexpr HeaderCell kConeCells[] = {
    {1, 1, 2}, {5, 5}, {12, 12}, {13, 13}, {14, 14}, {15, 15}, {45, 32}, {37, 16}, {33, 33},
};

constexpr SoundingProfile kBorlexProfile{SwedishReaderState::kHeaderLines, kBorlexCells, 9, 10, 7};
constexpr SoundingProfile kSwedishJProfile{34, kSwedishCells, 9, 10};
constexpr SoundingProfile kSwedishCProfile{34, kSwedishCells, 7, 8};
constexpr SoundingProfile kConeProfile{33, kConeCells, 0, 0};

// The lines of a header that the next marker cuts short wait in vain: no
// title cell is filled from them, and they are named, counted.
void NameShortHeader(SwedishReaderState& s, const SoundingProfile& profile) {
  if (s.letter != 'Z' || s.at.p <= 1 || s.at.p > profile.headerLines) return;
  int lines = 0;
  for (int i = 1; i < s.at.p; ++i) lines += IsBlankLogRow(s.header[i]) ? 0 : 1;
  s.header.fill({});
  if (lines > 0)
    CurrentOpenAccount().Add(kAccountValueMissing,
                             plat::Format("%s (%d行に満たない)", LogRecordName('Z').c_str(), profile.headerLines),
                             LogSourceLine(), lines);
}

// A marker line ("$$" at its start, 3 bytes or more) names the record: a
// record met first starts its counters, one that comes again goes on after
// its rows; a shorter "$$" line is ignored. True for both.
bool TakeMarker(SwedishReaderState& s, const SoundingProfile& profile, const std::string& line) {
  if (!IsMarkerLine(line)) return false;
  if (line.size() >= 3) {
    NameShortHeader(s, profile);
    s.repeatedRecord = s.records.Enter(s.letter, line[2], s.at, {});
    s.letter = line[2];
  }
  return true;
}

// The header lines wait outside the tables, so a short header never leaves
// its lines behind as geology rows; the last line fills the title cells.
// Lines past the header's count are named.
void StoreHeaderLine(SwedishReaderState& s, const SoundingProfile& profile, RecordTables& t, const std::string& line) {
  // A header line's place is its line number: a second header cannot go on
  // after the first.
  if (s.repeatedRecord) {
    if (!IsBlankLogRow(line)) CurrentOpenAccount().Add(kAccountRepeated, LogRecordName('Z'), LogSourceLine());
    return;
  }
  if (s.at.p > profile.headerLines) {
    if (!IsBlankLogRow(line)) NameRowPastLimit(LogRecordName('Z'), profile.headerLines);
    return;
  }
  s.header[s.at.p] = line;
  if (s.at.p == profile.headerLines) {
    if (profile.dateLine > 0) {
      const int at = profile.dateLine;
      std::string date[3] = {s.header[at], s.header[at + 1], s.header[at + 2]};
      TakeHeaderDate(date, LogSourceLine() - (profile.headerLines - at), LogRecordName('Z') + " 試験年月日");
      for (int i = 0; i < 3; ++i) s.header[at + i] = date[i];
    }
    for (const HeaderCell& h : profile.cells)
      t.Z[h.cell] = h.secondLine == 0 ? s.header[h.line] : s.header[h.line] + s.header[h.secondLine];
    s.header.fill({});
  }
  ++s.at.p;
}

// Whether the depth of a row of kind may be placed (repaired in place); a
// row that may not is named. previous is the depth of the row before, ""
// for the first.
bool TakeRowDepth(std::string& depth, char kind, const std::string& previous) {
  const std::string record = LogRecordName(kind);
  if (!TakeDepthField(depth, record, "深度", DepthRule::Required)) return false;
  return previous.empty() || TakeDepthOrder(depth, previous, record, "深度", kind == 'A');
}

void StoreSoundingLine(SwedishReaderState& s, const SoundingProfile& profile, RecordTables& t,
                       const std::string& line) {
  if (IsBlankLogRow(line)) return;
  if (s.at.p > kSoundingRows || s.at.q > kSoundingRows) {
    NameRowPastLimit(LogRecordName('c'), kSoundingRows);
    return;
  }
  if (!TakeFieldCount(line, kSoundingFields, LogRecordName('c'))) return;
  std::vector<std::string> f = LogLineFields(line, kSoundingFields, LogRecordName('c'));
  if (!TakeRowDepth(f[3], 'c', s.at.p > 1 ? s.at.lastDepth : std::string())) return;
  s.at.lastDepth = f[3];
  for (int c = 1; c <= kSoundingFields; ++c) t.A(0, c) = f[c];
  if (s.at.p > t.c.RowLimit()) NameRowPastLimit(LogRecordName('c'), t.c.RowLimit());
  if (s.at.p <= t.c.RowLimit()) {
    t.c(s.at.p, kSoundingDepthColumn) = f[3];
    t.c(s.at.p, kSoundingValueColumn) = f[1];
    t.c(s.at.p, kSoundingFurtherColumn) = f[5];
    t.c(s.at.p, kSoundingBreakColumn) = f[11];
  }
  if (!f[profile.nameField].empty()) {
    t.A(s.at.q, kGeologyDepthColumn) = f[3];
    t.A(s.at.q, kGeologyNameColumn) = f[profile.nameField];
    t.A(s.at.q, kGeologyCodeColumn) = f[profile.codeField];
    t.A(s.at.q, kGeologyFlagsColumn) = "4";
    ++s.at.q;
  }
  t.A(0, 1).clear();
  ++s.at.p;
}

// Fields 1..fields into row p of table (kind) while p is within limit, the
// line holds no value past them and its depth (field 1) can be placed.
void StoreRow(SwedishReaderState& s, char kind, TextTable& table, int limit, int fields, const std::string& line) {
  if (IsBlankLogRow(line)) return;
  if (s.at.p > limit) {
    NameRowPastLimit(LogRecordName(kind), limit);
    return;
  }
  if (!TakeFieldCount(line, fields, LogRecordName(kind))) return;
  std::vector<std::string> f = LogLineFields(line, fields, LogRecordName(kind));
  if (kind == 'C') TakeSptCounts(f, LogRecordName(kind), false);
  if (!TakeRowDepth(f[1], kind, s.at.p > 1 ? table(s.at.p - 1, 1) : std::string())) return;
  for (int c = 1; c <= fields; ++c) table(s.at.p, c) = f[c];
  ++s.at.p;
}

void ReadSoundingLine(const std::string& rawLine, const SoundingProfile& profile, SwedishReaderState& s,
                      RecordTables& t) {
  const std::string line = WithoutLineEnd(rawLine);
  if (TakeMarker(s, profile, line)) return;
  const bool cone = profile.nameField == 0;
  switch (s.letter) {
    case 'Z': StoreHeaderLine(s, profile, t, line); return;
    case 'A':
      if (!cone)
        StoreSoundingLine(s, profile, t, line);
      else if (s.at.p > kGeologyRows || !NameGeologyDepthWithComma(line))
        StoreRow(s, 'A', t.A, kGeologyRows, 11, line);
      return;
    case 'C':
      if (!cone) {
        StoreRow(s, 'C', t.C, kPenetrationRows, 3, line);
        return;
      }
      break;
    case 'c':
      if (cone) {
        StoreRow(s, 'c', t.c, t.c.RowLimit(), 2, line);
        return;
      }
      break;
    default: break;
  }
  // A record the file's kind has no table for, or a line before the first
  // marker (the signature line).
  if (!IsBlankLogRow(line)) NameRowWithoutPlace(s.letter == 0 ? kLineBeforeSignature : LogRecordName(s.letter));
}

}  // namespace

void ImportSwedishLine(const std::string& line, RecordTables& t) {
  ReadSoundingLine(line, kBorlexProfile, ImportReaders().swedish, t);
}

void ParseSwedishLine(const std::string& line, char variant, RecordTables& t) {
  ReadSoundingLine(line, variant == 'J' ? kSwedishJProfile : kSwedishCProfile, ImportReaders().swedish, t);
}

void ParseConeLine(const std::string& line, RecordTables& t) {
  ReadSoundingLine(line, kConeProfile, ImportReaders().cone, t);
}

}  // namespace borlex
