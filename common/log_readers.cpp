#include "common/log_readers.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "common/date_text.h"
#include "common/geology_names.h"
#include "common/import_post.h"
#include "common/log_account.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "common/table_cells.h"
#include "common/log_fields.h"
#include "common/log_title.h"
#include "common/log_values.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr char kBell = 0x07;

// Lines of the X record (layout items) read at the most.
constexpr int kDensityItemRows = 50;

// Fields of the editor log's drawing records, whatever a program keeps of
// them: a row with a value past them has its fields shifted.
constexpr int kStyleItemFields = 21;  // X
constexpr int kLegendFields = 10;     // t

// Cells of the first line of a JACIC Q and R record.
constexpr int kTracerValueCell = 73;
constexpr int kTracerJudgementCell = 80;

// X item codes that choose the density/consistency layout.
int DensityLayoutOfItem(int item) {
  if (item == 1021 || item == 1022) return 1;
  if (item == 1019 || item == 1020) return 2;
  return 0;
}

template <class Tables>
struct PlainRecord {
  char letter;
  TextTable Tables::*table;
  int limit;
  int fields;
  char kind;  // the table's letter: what the record is named and how its depths are read
};

// The editor log's records that are plain rows of the shared tables; T, t
// and the X records depend on the program (TivraTargets).
const PlainRecord<RecordTables> kTivraPlain[] = {
    {'C', &RecordTables::C, 300, 7, 'C'},   {'c', &RecordTables::c, 150, 4, 'c'}, {'E', &RecordTables::E, 200, 6, 'E'},
    {'e', &RecordTables::e, 200, 3, 'e'},   {'G', &RecordTables::G, 100, 8, 'G'}, {'H', &RecordTables::H, 100, 7, 'H'},
    {'I', &RecordTables::I, 25, 2, 'I'},    {'J', &RecordTables::J, 200, 11, 'J'}, {'k', &RecordTables::k, 20, 3, 'k'},
    {'N', &RecordTables::N, 20, 3, 'N'},    {'n', &RecordTables::n, 20, 3, 'n'},  {'m', &RecordTables::m, 20, 2, 'm'},
    {'O', &RecordTables::O, 250, 4, 'O'},   {'o', &RecordTables::o, 250, 4, 'o'}, {'R', &RecordTables::R, 40, 3, 'R'},
    {'S', &RecordTables::S, 300, 9, 'S'},   {'U', &RecordTables::U, 20, 3, 'U'},
    {'V', &RecordTables::V, 20, 4, 'V'},    {'v', &RecordTables::v, 30, 3, 'v'},  {'W', &RecordTables::W, 50, 8, 'W'},
    {'Y', &RecordTables::Y, 200, 4, 'Y'},
};

const PlainRecord<RecordTables> kJacicPlain[] = {
    {'B', &RecordTables::J, 200, 11, 'J'}, {'C', &RecordTables::C, 300, 7, 'C'}, {'c', &RecordTables::c, 150, 4, 'c'},
    {'E', &RecordTables::E, 200, 6, 'E'},  {'G', &RecordTables::G, 100, 8, 'G'}, {'H', &RecordTables::H, 100, 7, 'H'},
    {'S', &RecordTables::S, 300, 9, 'S'},  {'U', &RecordTables::U, 20, 3, 'U'}, {'V', &RecordTables::V, 20, 4, 'V'},
    {'W', &RecordTables::W, 50, 8, 'W'},   {'r', &RecordTables::k, 20, 3, 'k'},
};

// The depth fields of the plain tables. Every walk of both programs (the
// sections Borlex writes, the post-processing, Dravix's drawings, its editor
// log and log data file) goes down a table from row 1 while column 1 holds a
// number: a row without one would end the table and take every later row
// with it, so it is named and not placed. Where column 2 is an interval's
// lower depth, Borlex's sections also end at a row without it; Dravix draws
// such a row from its upper depth, so there only a lower depth that is given
// must be a number.
struct DepthFields {
  char kind;
  DepthRule first;
  bool interval = false;  // column 2 is the lower depth
  bool ordered = false;   // rows go down the hole in order (checked against the row before)
  bool strict = false;    // deeper than the row before (layer bottoms), else not shallower
};

constexpr DepthRule kDepth = DepthRule::Required;
constexpr DepthRule kLevel = DepthRule::Level;

constexpr DepthFields kDepthFields[] = {
    {'A', kDepth, false, true, true}, {'C', kDepth, false, true}, {'c', kDepth, false, true},
    {'E', kDepth, true},  {'e', kDepth}, {'G', kDepth}, {'H', kDepth},       {'I', kDepth},
    {'J', kDepth},        {'k', kDepth}, {'N', kDepth, true}, {'n', kDepth, true}, {'m', kDepth},
    {'O', kDepth},        {'o', kDepth}, {'R', kDepth, true}, {'S', kDepth},       {'T', kDepth},
    {'U', kDepth, true},  {'V', kDepth, true}, {'v', kDepth, true}, {'Y', kDepth, true},
    // A water level may lie above the ground; a reading without a level (no
    // water on its date) has none.
    {'W', kLevel},        {'w', kLevel},
};

const DepthFields* FindDepthFields(char kind) {
  for (const DepthFields& d : kDepthFields)
    if (d.kind == kind) return &d;
  return nullptr;
}

template <class Tables, std::size_t N>
const PlainRecord<Tables>* FindPlain(const PlainRecord<Tables> (&records)[N], char letter) {
  for (const auto& r : records)
    if (r.letter == letter) return &r;
  return nullptr;
}

// A marker line starts with "$$" ("$$" inside a value is data); from 3 bytes
// on it starts the record named by its third byte. True when the line is a
// marker or a too short "$$" line, which are never data. A record that comes
// again in the same file goes on after its rows instead of writing over them
// (RecordPlaces); each file is read by a reader started afresh.
bool TakeMarker(LogReaderState& s, const std::string& line) {
  if (!IsMarkerLine(line)) return false;
  if (line.size() >= 3) {
    s.repeatedRecord = s.records.Enter(s.letter, line[2], s.row, 1);
    s.letter = line[2];
    s.column = 1;
    s.freeHeadRead = s.repeatedRecord;
  }
  return true;
}

// Whether the current row is past limit; a line with data past it is named.
bool PastLimit(LogReaderState& s, char kind, int limit, const std::string& line) {
  if (s.row <= limit) return false;
  if (!IsBlankLogRow(line)) NameRowPastLimit(LogRecordName(kind), limit);
  return true;
}

// The values of a row left out whole for its depth, each by its field (1 to
// fields) and value: its depths too (one that could be read is named
// nowhere else; the one that could not, under what was wrong with it, has
// its text here), so the record is named whole.
void NameValuesLeftOut(const std::vector<std::string>& f, std::size_t fields, char kind) {
  std::vector<std::string> items;
  for (std::size_t c = 1; c <= fields && c < f.size(); ++c)
    if (!IsBlankLogRow(f[c])) items.push_back(LogValueItem(kind, static_cast<int>(c), f[c]));
  CurrentOpenAccount().AddRecordLeftOut(items, LogSourceLine());
}

// Whether the row's depths may be placed: read as numbers (a repair stored in
// f), within reach and, where the table's rows go down the hole, in order
// after the row before in table. A row that may not is named.
bool TakeRowDepth(const LogReaderState& s, std::vector<std::string>& f, char kind, const TextTable& table, int row) {
  const DepthFields* d = FindDepthFields(kind);
  if (d == nullptr) return true;
  const std::string record = LogRecordName(kind);
  const char* what = kind == 'A'                  ? "下端深度"
                     : d->interval                  ? "上端深度"
                     : d->first == DepthRule::Level ? "水位"
                                                    : "深度";
  // A landslide log's water reading gives its depth in field 3 (the
  // post-processing makes it the level): a row with it or its date is a
  // reading, whatever field 1 holds.
  if (kind == 'W' && s.format == 490) {
    if (!TakeDepthField(f[3], record, what, DepthRule::Level)) return false;
    if (!f[3].empty() || !IsBlankLogRow(f[2])) return true;
    CurrentOpenAccount().Add(kAccountValueMissing, record + " " + what, LogSourceLine());
    return false;
  }
  if (!TakeDepthField(f[1], record, what, d->first)) return false;
  // A reading without a level is one only with its date. Both programs keep
  // a water reading (W) so; a second-table row (w) without its depth only
  // Borlex's sections place.
  if (d->first == DepthRule::Level && f[1].empty() && (!(s.forSections || kind == 'W') || IsBlankLogRow(f[2]))) {
    CurrentOpenAccount().Add(kAccountValueMissing, record + " " + what, LogSourceLine());
    return false;
  }
  if (d->interval && !TakeDepthField(f[2], record, "下端深度",
                                     s.forSections ? DepthRule::Required : DepthRule::Optional))
    return false;
  if (!d->ordered || row <= 1) return true;
  // Where the layers may come in any order (the JACIC logs), a layer out of
  // order is kept and the post-processing puts the layers in depth order;
  // a soil or harbour log's is named (a rock or landslide log's layers come
  // in any order by their format). Elsewhere it is named and not placed.
  if (kind == 'A' && s.layersInAnyOrder) {
    if ((s.format == 500 || s.format == 600) && !DepthInOrder(f[1], table(row - 1, 1), d->strict))
      CurrentOpenAccount().Add(kAccountLayersReordered, record + " " + what, LogSourceLine());
    return true;
  }
  return TakeDepthOrder(f[1], table(row - 1, 1), record, what, d->strict);
}

// The values Borlex's sections write as numbers ("%d"): a core recovery,
// a maximum core length and an RQD; Dravix draws them as their text. A
// recovery and an RQD are percentages: "95%" is 95.
struct NumberField {
  char kind;
  int column;
  const char* what;
  bool percent;
};
constexpr NumberField kNumberFields[] = {
    {'O', 2, "採取率", true}, {'o', 2, "最大コア長", false}, {'o', 3, "RQD", true}};

// A water reading's year field (field 7 of every log's W row).
constexpr int kWaterYearField = 7;

// The counts, numbers and dates of a row, by the one number and date rule.
// Borlex writes a water reading's and a drilling day's date (column 2) into
// the exchange file: a text that is no date is named and emptied, before the
// depth is looked at (a reading without a level is one by its date); a
// reading's year field is read by the same rule, and a day its year does not
// hold (29 February) is no date. Dravix draws these cells as the text they
// hold and reads them as dates by the same rule where it needs a day.
// Returns the columns (bit 1 << column) whose number was refused and emptied:
// the record keeps its place with that value empty.
int TakeRowValues(const LogReaderState& s, std::vector<std::string>& f, char kind) {
  int refused = 0;
  if (kind == 'C') TakeSptCounts(f, LogRecordName(kind), s.forSections);
  for (const NumberField& n : kNumberFields)
    if (n.kind == kind) {
      const bool read = n.percent ? TakePercentField(f[n.column], LogRecordName(kind), n.what, s.forSections)
                                  : TakeNumberField(f[n.column], LogRecordName(kind), n.what, s.forSections);
      if (!read && s.forSections) refused |= 1 << n.column;
    }
  // A JACIC soil log's hole rows give the drilling rows their dates (column 2).
  const bool dated = kind == 'W' || kind == 'J' || (kind == 'H' && s.format == 500);
  if (!s.forSections || !dated) return refused;
  const bool date = TakeDateField(f[2], LogRecordName(kind), "月日", true);
  if (kind != 'W' || f.size() <= kWaterYearField) return refused;
  int year = 0, typed = -1;
  switch (ReadYearText(f[kWaterYearField], &year, &typed)) {
    case DateRead::Empty:
    case DateRead::Plain: break;
    case DateRead::Repaired:
      CurrentOpenAccount().Add(kAccountDateRead, LogRecordName(kind) + " 年" + ChosenYearNote(typed, year),
                               LogSourceLine());
      break;
    case DateRead::NotDate:
      CurrentOpenAccount().Add(kAccountNotDate, LogRecordName(kind) + " 年", LogSourceLine());
      break;
  }
  if (date && ReadLogDate(f[2], f[kWaterYearField]) == DateRead::NotDate) {
    CurrentOpenAccount().Add(kAccountNotDate, LogRecordName(kind) + " 月日", LogSourceLine());
    f[2].clear();
  }
  return refused;
}

// What Borlex's sections cannot take of a placed row, by the file's format
// (0: every format) and the row's table.
struct SectionField {
  int format;
  char kind;
  int field;
};

// Fields the tables keep (Dravix draws some of them) but no section of the
// exchange file holds. A landslide log's water reading: its field 3 becomes
// the level and field 5 the remark; the post-processing writes the level and
// the marks over fields 1 and 4. A drilling row's field 11: the rock and
// landslide logs' column moves give it to the presence bits, which are
// computed anew; no section of any log's drilling rows takes it.
constexpr SectionField kFieldsWithoutSection[] = {{490, 'W', 1}, {490, 'W', 4}, {0, 'J', 11}};

// An in-situ test's lower depth, which the readers of the drawings leave
// alone: field 7 of a soil log's row (the post-processing moves it to column
// 2), field 2 of every other log's. Its section writes only a test with both
// depths.
constexpr SectionField kRequiredSectionDepths[] = {{500, 'G', 7}, {0, 'G', 2}};

bool OfFormat(const SectionField& f, const LogReaderState& s, char kind) {
  return f.kind == kind && (f.format == 0 || f.format == s.format);
}

// Where the rows are read for Borlex's sections, what of the row just placed
// in row of table (kind) no section will write is named with the line: a
// value without a section, a remark past the section's limit, an in-situ
// test's lower depth that is no number (one in full-width digits is read as
// its value).
void TakeRowForSections(const LogReaderState& s, char kind, TextTable& table, int row, int refused) {
  if (!s.forSections) return;
  // The records a row holds even where a value of it was refused or is
  // missing: a core value refused keeps its interval (its value empty), a
  // drilling row is a day of the drilling process whatever its date holds.
  if ((kind == 'O' || kind == 'o') && refused != 0) table(row, kCoreHeldColumn) = plat::Format("%d", refused);
  if (kind == 'J') table(row, kDrillingRecordColumn) = "1";
  // A layer without its first name keeps its boundary, named by what there
  // is; one without either name keeps it with its name empty. A row our own
  // data file marks as a colour slice is a colour boundary inside the layer
  // below it, no layer: it has no name to lose.
  const bool colourSlice =
      kind == 'A' && IsColourSlice(table, row) && IsBlankLogRow(table(row, kGeologySecondNameColumn));
  if (kind == 'A' && IsBlankLogRow(table(row, kGeologyNameColumn)) && !colourSlice) {
    table(row, kGeologyNameColumn).clear();
    if (IsBlankLogRow(table(row, kGeologySecondNameColumn))) {
      std::string& flags = table(row, kGeologyFlagsColumn);
      flags = plat::Format("%d", ReadCellInteger(flags) | kGeologyNamelessLayerBit);
    }
    CurrentOpenAccount().Add(kAccountKeptWithoutValue, LogRecordName(kind) + " 岩石土名", LogSourceLine());
  }
  // A core row of its depth alone keeps its intervals, their values empty.
  if (kind == 'O' || kind == 'o') {
    const int last = kind == 'O' ? 2 : 3;
    bool none = true;
    for (int c = 2; c <= last; ++c) none = none && IsBlankLogRow(table(row, c));
    if (none) {
      int held = ReadCellInteger(table(row, kCoreHeldColumn));
      for (int c = 2; c <= last; ++c) held |= 1 << c;
      table(row, kCoreHeldColumn) = plat::Format("%d", held);
      CurrentOpenAccount().Add(kAccountKeptWithoutValue,
                               LogRecordName(kind) + (kind == 'O' ? " 採取率" : " 最大コア長・RQD"), LogSourceLine());
    }
  }
  for (const SectionField& f : kFieldsWithoutSection)
    if (OfFormat(f, s, kind) && !IsBlankLogRow(table(row, f.field)))
      CurrentOpenAccount().Add(kAccountNoPlace, LogRecordName(kind) + plat::Format(" 第%d項目", f.field),
                               LogSourceLine());
  if (kind == 'Y' && table(row, kRemarkTextColumn).size() > kRemarkContentLimit)
    CurrentOpenAccount().Add(kAccountOverLimit,
                             LogRecordName(kind) + plat::Format(" 第%d項目 (上限 %zuバイト)", kRemarkTextColumn,
                                                                kRemarkContentLimit),
                             LogSourceLine());
  for (const SectionField& f : kRequiredSectionDepths)
    if (OfFormat(f, s, kind)) {
      TakeDepthField(table(row, f.field), LogRecordName(kind), "下端深度", DepthRule::Required);
      return;
    }
}

// Fields 1..fields into the current row while it is within limit, it holds
// no value past them and its depth can be placed. Returns the row written, 0
// when the line was not. A blank line in a table of depths is no row: it
// would end the table.
int StorePlain(LogReaderState& s, char kind, TextTable& table, int limit, int fields, const std::string& line) {
  if (FindDepthFields(kind) != nullptr && IsBlankLogRow(line)) return 0;
  if (PastLimit(s, kind, limit, line)) return 0;
  if (!TakeFieldCount(line, fields, LogRecordName(kind))) return 0;
  NameBlankFieldsPast(line, fields, LogRecordName(kind));
  std::vector<std::string> f = LogLineFields(line, fields, LogRecordName(kind));
  const int refused = TakeRowValues(s, f, kind);
  if (!TakeRowDepth(s, f, kind, table, s.row)) {
    NameValuesLeftOut(f, fields, kind);
    return 0;
  }
  for (int c = 1; c <= fields; ++c) table(s.row, c) = f[c];
  if (kind == 'C') table(s.row, kSptClassCountColumn) = f.size() > kSptClassCountColumn ? f[kSptClassCountColumn] : "";
  TakeRowForSections(s, kind, table, s.row, refused);
  return s.row++;
}

void StoreTitleLine(LogReaderState& s, RecordTables& t, const std::string& line) {
  // A title line's place is its line number: a second title record cannot go
  // on after the first.
  if (s.repeatedRecord) {
    if (!IsBlankLogRow(line)) CurrentOpenAccount().Add(kAccountRepeated, LogRecordName('Z'), LogSourceLine());
    return;
  }
  if (s.row > kTitleRows) {
    if (!IsBlankLogRow(line)) NameRowPastLimit(LogRecordName('Z'), kTitleRows);
    return;
  }
  t.Z[s.row] = line;
  if (s.row == 1) s.titleLine = LogSourceLine();
  // The survey's dates stand a line each (era year, month, day): the month
  // and day as numbers; the year, whose era a later line gives, is read
  // once the title is whole (TakeLogTitle).
  if (s.row > kTitleStartDate && s.row <= kTitleEndDate + 2 && s.row != kTitleEndDate)
    TakeNumberField(t.Z[s.row], LogRecordName('Z'), "調査期間", false);
  // Where Borlex reads, a date without its year is none: named, not written
  // as a month and day alone (a year that is no year was named as such).
  if (s.forSections && (s.row == kTitleStartDate + 2 || s.row == kTitleEndDate + 2)) {
    const int first = s.row - 2;
    const bool yearMissing =
        IsBlankLogRow(t.Z[first]) && (!IsBlankLogRow(t.Z[first + 1]) || !IsBlankLogRow(t.Z[first + 2]));
    if (yearMissing)
      CurrentOpenAccount().Add(kAccountValueMissing, LogRecordName('Z') + " 調査期間 年", LogSourceLine() - 2);
    // A month or day that is no whole number is left out of the date; a
    // day without its month leaves the date out (written without the month
    // it would name another day).
    const int month = ReadDatePartText(t.Z[first + 1]), day = ReadDatePartText(t.Z[first + 2]);
    if (!yearMissing && (month == kDatePartNone || (month == kDatePartEmpty && day > 0)))
      CurrentOpenAccount().Add(kAccountNotDate, LogRecordName('Z') + " 調査期間 月", LogSourceLine() - 1);
    if (!yearMissing && day == kDatePartNone)
      CurrentOpenAccount().Add(kAccountNotDate, LogRecordName('Z') + " 調査期間 日", LogSourceLine());
  }
  if (s.row == 15) SplitCoordinateLines(t);
  ++s.row;
}

// A geology layer, named as NameGeologyLayer says.
void StoreGeologyLine(LogReaderState& s, RecordTables& t, const std::string& line, int patternUpdate = 0) {
  if (s.row <= kGeologyRows && NameGeologyDepthWithComma(line)) return;
  const int row = StorePlain(s, 'A', t.A, kGeologyRows, 11, line);
  if (row == 0) return;
  NameCodeOverText(t, row);
  NameGeologyLayer(t, row, patternUpdate);
}

// Row 0 takes the record's head line, rows 1..20 its items.
void StoreFreeLine(LogReaderState& s, RecordTables& t, const std::string& line) {
  if (!s.freeHeadRead) {
    s.freeHeadRead = true;
    if (!TakeFieldCount(line, 5, LogRecordName('F'))) return;
    const std::vector<std::string> f = LogLineFields(line, 5, LogRecordName('F'));
    for (int c = 1; c <= 5; ++c) t.F(0, c) = f[c];
    return;
  }
  StorePlain(s, 'F', t.F, kFreeRows, 5, line);
}

// The text an end line of a note holds besides its end mark: the line
// without its BEL bytes and, for a JACIC note, without an "@" that ends it
// ("二行目@" gives 二行目); "" when nothing but blanks and the mark is left.
// A line with "@" inside its text ("a@b", "@補足") is kept whole.
std::string TextOfNoteEndLine(const std::string& line, bool atAlsoEnds) {
  std::string text;
  for (char c : line)
    if (c != kBell) text += c;
  if (atAlsoEnds) {
    std::size_t last = std::string::npos;
    for (std::size_t p = 0; p < text.size(); p += plat::CharLength(text, p))
      if (text[p] == '@') last = p;
    if (last != std::string::npos && IsBlankLogRow(text.substr(last + 1))) text.erase(last);
  }
  return IsBlankLogRow(text) ? std::string() : text;
}

// A note spans lines: three whole lines for columns 1..3 (its top and bottom
// depths first), text lines joined with CR LF in column 4 up to an end line,
// one whole line for column 5. The depths are read as numbers people type
// them; a note whose depth is no number (blank, "4,50") is named and gives its
// row to the next, as every walk of the notes ends at such a row. Where the
// rows are read for Borlex's sections the bottom depth is required too.
// Notes past the table's rows are walked alike and named, one per note, at
// the first line that holds anything: a note whose end line never comes
// before the next marker is named too. A placed note that never ends keeps
// its text in column 4 (its column 5 line was never written): nothing lost.
void StoreNoteLine(LogReaderState& s, RecordTables& t, const std::string& line, bool atAlsoEnds) {
  const bool placed = s.row <= kObservationRows;
  if (s.column == 1) s.noteNamed = s.noteRefused = false;
  const bool kept = placed && !s.noteRefused;
  const bool end = s.column == 4 && (plat::FindChar(line, kBell) != std::string::npos ||
                                     (atAlsoEnds && plat::FindChar(line, '@') != std::string::npos));
  if (!placed && !s.noteNamed && !end && !IsBlankLogRow(line)) {
    NameRowPastLimit(LogRecordName('K'), kObservationRows);
    s.noteNamed = true;
  }
  switch (s.column) {
    case 4:
      if (end) {
        ++s.column;
        if (const std::string text = TextOfNoteEndLine(line, atAlsoEnds); kept && !text.empty())
          t.K(s.row, kNoteTextColumn) += text + "\r\n";
      } else if (kept) {
        t.K(s.row, kNoteTextColumn) += line + "\r\n";
      }
      return;
    case 5:
      s.column = 1;
      if (kept) t.K(s.row, kNoteFrameColumn) = line;
      if (!s.noteRefused) ++s.row;
      return;
    default:
      if (kept) {
        std::string value = line;
        if (s.column == kNoteTopColumn || s.column == kNoteBottomColumn) {
          const DepthRule rule = s.column == kNoteTopColumn || s.forSections ? DepthRule::Required
                                                                            : DepthRule::Optional;
          if (!TakeDepthField(value, LogRecordName('K'), s.column == kNoteTopColumn ? "上端深度" : "下端深度", rule)) {
            s.noteRefused = true;
            for (int c = kNoteTopColumn; c <= kNoteFrameColumn; ++c) t.K(s.row, c).clear();
          }
        }
        if (!s.noteRefused) t.K(s.row, s.column) = value;
      }
      ++s.column;
      return;
  }
}

// Whether the top and bottom depths (fields 1 and 2) of record's row may be
// placed; repairs stored in f. Both programs walk these tables up to the
// first row without them: a row that has none is named, not placed.
bool TakeIntervalDepths(std::vector<std::string>& f, char record) {
  const std::string name = LogRecordName(record);
  if (TakeDepthField(f[1], name, "上端深度", DepthRule::Required) &&
      TakeDepthField(f[2], name, "下端深度", DepthRule::Required))
    return true;
  NameValuesLeftOut(f, f.size(), record);
  return false;
}

// A Lugeon test: fields 1..9, then its detail values (pressure, injection
// pairs) from field 10 on. A blank line is no test.
void StoreLugeonLine(LogReaderState& s, RecordTables& t, const std::string& line) {
  constexpr int kListFrom = 10, kListMax = kLugeonValueListMax;
  if (IsBlankLogRow(line) || PastLimit(s, 'P', kLugeonRows, line)) return;
  std::vector<std::string> f = AllLogLineFields(line, kListFrom, LogRecordName('P'));
  if (!TakeIntervalDepths(f, 'P')) return;
  for (int c = 1; c <= 10; ++c) t.P(s.row, c) = f[c];
  t.P(s.row, kLugeonDetailColumn) = TakeValueList(f, kListFrom, kListMax, LogRecordName('P'), "詳細データ");
  ++s.row;
}

// A row of a record the reader has no table for, or a line before the
// first marker (the signature line).
void NameRowOfNoRecord(const LogReaderState& s, const std::string& line) {
  if (!IsBlankLogRow(line)) NameRowWithoutPlace(s.letter == 0 ? kLineBeforeSignature : LogRecordName(s.letter));
}

// A row of the drawing's records (z, X, t) past the rows a program keeps: past
// its table's limit where it draws, without a place where it does not.
void NameDrawingRow(const TivraTargets& to, char letter, int limit, const std::string& line) {
  if (IsBlankLogRow(line)) return;
  if (to.keepsDrawing)
    NameRowPastLimit(LogRecordName(letter), limit);
  else
    NameRowWithoutPlace(LogRecordName(letter));
}

// A tracer reading into row of the tracer table: its depth from field 1, its
// values from field from on; false (named) when its depth cannot be placed.
bool TakeTracerRow(TextTable& r, int row, std::vector<std::string>& f, int from) {
  const std::string name = LogRecordName('r');
  if (!TakeDepthField(f[1], name, "深度", DepthRule::Required)) {
    NameValuesLeftOut(f, f.size(), 'r');
    return false;
  }
  r(row, kTracerDepthColumn) = f[1];
  r(row, kTracerValuesColumn) = TakeValueList(f, from, kTracerValueListMax, name, "値");
  return true;
}

// The editor's tracer reading: depth, start mark, then its values.
void StoreTivraTracerLine(LogReaderState& s, RecordTables& t, const std::string& line) {
  constexpr int kListFrom = 3;
  if (IsBlankLogRow(line) || PastLimit(s, 'r', kTracerRows, line)) return;
  std::vector<std::string> f = AllLogLineFields(line, kListFrom, LogRecordName('r'));
  if (!TakeTracerRow(t.r, s.row, f, kListFrom)) return;
  t.r(s.row, kTracerStartColumn) = f[2];
  ++s.row;
}

// A JACIC tracer reading (line 2 on of Q: row s.row - 1): depth, values.
void StoreJacicTracerLine(LogReaderState& s, RecordTables& t, const std::string& line) {
  constexpr int kListFrom = 2;
  if (IsBlankLogRow(line) || PastLimit(s, 'r', kTracerRows, line)) return;
  std::vector<std::string> f = AllLogLineFields(line, kListFrom, LogRecordName('r'));
  if (!TakeTracerRow(t.r, s.row - 1, f, kListFrom)) return;
  t.r(s.row - 1, kTracerStartColumn) = "0";
  ++s.row;
}

// A JACIC tracer judgement (line 2 on of R: row s.row - 1): top, bottom, result.
void StoreJacicJudgementLine(LogReaderState& s, RecordTables& t, const std::string& line) {
  if (IsBlankLogRow(line) || PastLimit(s, 'R', kTracerRows, line)) return;
  if (!TakeFieldCount(line, 3, LogRecordName('R'))) return;
  std::vector<std::string> f = LogLineFields(line, 3, LogRecordName('R'));
  if (!TakeIntervalDepths(f, 'R')) return;
  for (int c = 1; c <= 3; ++c) t.R(s.row - 1, c) = f[c];
  ++s.row;
}

}  // namespace

void SplitCoordinateLines(RecordTables& t) {
  const std::vector<std::string> latitude = LogLineFields(t.Z[kTitleLatitudeLine], 3);
  const std::vector<std::string> longitude = LogLineFields(t.Z[kTitleLongitudeLine], 3);
  for (int i = 0; i < 3; ++i) {
    t.Z[kTitleLatitude + i] = latitude[i + 1];
    t.Z[kTitleLongitude + i] = longitude[i + 1];
  }
}

void TakeCoordinateLines(RecordTables& t) {
  const std::pair<int, int> coordinates[] = {{kTitleLatitudeLine, kTitleLatitude}, {kTitleLongitudeLine, kTitleLongitude}};
  for (const auto& [line, first] : coordinates) {
    bool given = false;
    for (int i = 0; i < 3; ++i) given = given || !IsBlankLogRow(t.Z[first + i]);
    if (given) continue;
    const std::vector<std::string> parts = LogLineFields(t.Z[line], 3);
    for (int i = 0; i < 3; ++i) t.Z[first + i] = parts[i + 1];
  }
}

bool NameGeologyDepthWithComma(const std::string& line) {
  if (IsBlankLogRow(line)) return false;
  const std::vector<std::string> f = LogLineFields(line, 2);
  if (!HasNumber(ReadNumberText(f[2]))) return false;
  CurrentOpenAccount().Add(kAccountNotNumber, LogRecordName('A') + " 下端深度", LogSourceLine());
  return true;
}

void NameCodeOverText(const RecordTables& t, int row, const std::string& depth) {
  const std::string& code = t.A(row, kGeologyCodeColumn);
  if (t.A(row, kGeologyNameColumn).empty() || IsBlankLogRow(code) || IsNumericText(code) >= 1) return;
  std::string item = LogRecordName('A') + plat::Format(" 第%d項目", kGeologyCodeColumn);
  if (!depth.empty()) item += " " + code + " (" + depth + "m)";
  CurrentOpenAccount().Add(kAccountComputedOverText, item, depth.empty() ? LogSourceLine() : 0);
}

void NameGeologyLayer(RecordTables& t, int row, int patternUpdate) {
  if (!t.A(row, kGeologyNameColumn).empty()) {
    if (patternUpdate == 0) {
      const ComposedGeologyName g = ComposeGeologyName(t.A(row, kGeologyNameColumn), t.A(row, kGeologyCodeColumn));
      if (IsNumericText(t.A(row, kGeologyCodeColumn)) < 1)
        t.A(row, kGeologyCodeColumn) = plat::Format("%ld.%d", g.major, g.minor);
      if (t.A(row, kGeologySymbolColumn).empty()) t.A(row, kGeologySymbolColumn) = g.name;
    } else {
      const ComposedGeologyName g = ComposeGeologyName(t.A(row, kGeologyNameColumn), "");
      t.A(row, kGeologySymbolColumn) = g.name;
      t.A(row, kGeologyCodeColumn) = plat::Format("%ld.%d", g.major, g.minor);
    }
  }
  if (patternUpdate != 0 && !t.A(row, kGeologySecondNameColumn).empty())
    t.A(row, kGeologySecondCodeColumn) =
        plat::Format("%ld", ComposeGeologyName(t.A(row, kGeologySecondNameColumn), "").major);
}

TivraTargets BorlexTivraTargets(ExchangeTables& t) { return {t, t.X, 1, 1, t.t, 1, 1, 20, 1, false, true}; }

int ParseTivraLine(const std::string& line, int patternUpdate, const TivraTargets& to) {
  LogReaderState& s = ImportReaders().tivra;
  RecordTables& t = to.tables;
  s.forSections = to.forSections;
  s.format = 510;
  if (TakeMarker(s, line)) {
    // The signature line starts a file: a layout found in an earlier file does not carry over.
    if (line.size() >= 3 && line[2] == '_') s.densityCandidate = 0;
    return s.densityCandidate;
  }
  switch (s.letter) {
    case 'Z': StoreTitleLine(s, t, line); break;
    case 'A': StoreGeologyLine(s, t, line, patternUpdate); break;
    case 'F': StoreFreeLine(s, t, line); break;
    case 'K': StoreNoteLine(s, t, line, false); break;
    case 'P': StoreLugeonLine(s, t, line); break;
    case 'r': StoreTivraTracerLine(s, t, line); break;
    case 'T': StorePlain(s, 'T', t.T, to.casingRows, 2, line); break;
    case 't':
      // The legend is the drawing's: a program that draws nothing keeps the
      // first field of its first row and names the other rows.
      if (to.keepsDrawing) {
        StorePlain(s, 't', to.legend, to.legendRows, to.legendFields, line);
      } else if (s.row <= to.legendRows) {
        if (!TakeFieldCount(line, kLegendFields, LogRecordName('t'))) break;
        const std::vector<std::string> f = LogLineFields(line, to.legendFields, LogRecordName('t'));
        for (int c = 1; c <= to.legendFields; ++c) to.legend(s.row, c) = f[c];
        ++s.row;
      } else {
        NameDrawingRow(to, 't', to.legendRows, line);
      }
      break;
    case 'z':
      // The style's head lines (its title, then its file) into row 0.
      if (s.row <= to.styleHeadLines) {
        to.styleItems(0, s.row) = line;
        if (s.row == 1) s.densityCandidate = 0;
        ++s.row;
      } else {
        NameDrawingRow(to, 'z', to.styleHeadLines, line);
      }
      break;
    case 'X': {
      // The first rows choose the density/consistency layout, whatever a
      // program keeps of them.
      const std::vector<std::string> f =
          LogLineFields(line, to.styleFields, s.row <= to.styleRows ? LogRecordName('X') : std::string());
      if (s.row <= kDensityItemRows && s.densityCandidate == 0)
        s.densityCandidate = DensityLayoutOfItem(ReadCellInteger(f[1]));
      if (s.row > to.styleRows) {
        NameDrawingRow(to, 'X', to.styleRows, line);
      } else {
        // A row whose fields are shifted is named and gives its place to the next.
        if (!TakeFieldCount(line, std::max(kStyleItemFields, to.styleFields), LogRecordName('X'))) break;
        for (int c = 1; c <= to.styleFields; ++c) to.styleItems(s.row, c) = f[c];
      }
      ++s.row;
      break;
    }
    case 'w':
      // The second water table (observation readings: a depth, a date,
      // levels and marks of the drawing) has no element of the exchange
      // file: read for Borlex's sections, each row is named.
      if (to.forSections)
        NameRowOfNoRecord(s, line);
      else
        StorePlain(s, 'w', t.w, kWaterLevelRows, 8, line);
      break;
    default:
      if (const auto* plain = FindPlain(kTivraPlain, s.letter))
        StorePlain(s, plain->kind, t.*(plain->table), plain->limit, plain->fields, line);
      else
        NameRowOfNoRecord(s, line);
      break;
  }
  return s.densityCandidate;
}

int ImportTivraLine(const std::string& line, ExchangeTables& t) { return ParseTivraLine(line, 0, BorlexTivraTargets(t)); }

void ParseJacicLine(const std::string& line, int patternUpdate, RecordTables& t, bool forSections, int format) {
  LogReaderState& s = ImportReaders().jacic;
  s.layersInAnyOrder = true;
  s.forSections = forSections;
  s.format = format;
  if (TakeMarker(s, line)) return;
  switch (s.letter) {
    case 'Z': StoreTitleLine(s, t, line); break;
    case 'A': StoreGeologyLine(s, t, line, patternUpdate); break;
    // The casing rows the program's table holds.
    case 'T': StorePlain(s, 'T', t.T, t.T.RowLimit(), 2, line); break;
    case 'F': StoreFreeLine(s, t, line); break;
    case 'P': StoreLugeonLine(s, t, line); break;
    case 'K': StoreNoteLine(s, t, line, true); break;
    case 'N':
      if (const int row = StorePlain(s, 'N', t.N, kAgeRows, 3, line); row != 0)
        for (int c = 1; c <= 3; ++c) t.n(row, c) = t.N(row, c);
      break;
    case 'O':
      if (const int row = StorePlain(s, 'O', t.O, kCoreLengthRows, 4, line);
          row != 0 && IsNumericText(t.O(row, kCoreValueColumn)) < 1)
        t.O(row, kCoreValueColumn) = "2";
      break;
    case 'o':
      if (const int row = StorePlain(s, 'o', t.o, kCoreLengthRows, 4, line);
          row != 0 && IsNumericText(t.o(row, kCoreFlagsColumn)) < 1)
        t.o(row, kCoreFlagsColumn) = "1";
      break;
    // The first line of Q and R is their heading, the next ones their rows.
    case 'Q':
      if (s.row == 1) {
        t.Z[kTracerValueCell] = line;
        ++s.row;
      } else {
        StoreJacicTracerLine(s, t, line);
      }
      break;
    case 'R':
      if (s.row == 1) {
        t.Z[kTracerJudgementCell] = line;
        ++s.row;
      } else {
        StoreJacicJudgementLine(s, t, line);
      }
      break;
    default:
      if (const auto* plain = FindPlain(kJacicPlain, s.letter))
        StorePlain(s, plain->kind, t.*(plain->table), plain->limit, plain->fields, line);
      else
        NameRowOfNoRecord(s, line);
      break;
  }
}

void ImportJacicLine(const std::string& line, RecordTables& t) { ParseJacicLine(line, 0, t, true); }

void ParseKind75Line(const std::string& line, RecordTables& t) {
  LogReaderState& s = ImportReaders().kind75;
  if (TakeMarker(s, line)) return;
  switch (s.letter) {
    case 'Z': StoreTitleLine(s, t, line); break;
    case 'A': StoreGeologyLine(s, t, line, 1); break;
    case 'C':
      if (const int row = StorePlain(s, 'C', t.C, kSptRows, 7, line); row > t.c.RowLimit()) {
        NameRowPastLimit(LogRecordName('c'), t.c.RowLimit());
      } else if (row != 0) {
        t.c(row, kSoundingDepthColumn) = t.C(row, kSptDepthColumn);
        t.c(row, kSoundingValueColumn) = t.C(row, kSptSecondTenColumn);
        t.c(row, kSoundingFurtherColumn) = t.C(row, kSptThirdTenColumn);
        t.c(row, kSoundingBreakColumn) = t.C(row, kSptBreakColumn);
      }
      break;
    default: NameRowOfNoRecord(s, line); break;
  }
}

void TakeLogTitle(int formatCode, RecordTables& t) {
  const ImportReaderStates& readers = ImportReaders();
  const LogReaderState* read = formatCode == 510 ? &readers.tivra
                               : formatCode == 480 || formatCode == 490 || formatCode == 500 || formatCode == 600
                                   ? &readers.jacic
                                   : nullptr;
  if (!read || !read->forSections) return;
  TakeCoordinateLines(t);
  OpenAccount& account = CurrentOpenAccount();
  // A coordinate's parts stand on its line (14 or 15).
  const auto lineOf = [&](int cell) {
    const int line = cell >= kTitleLongitude && cell < kTitleLongitude + 3 ? kTitleLongitudeLine
                     : cell >= kTitleLatitude && cell < kTitleLatitude + 3 ? kTitleLatitudeLine
                                                                            : cell;
    return read->titleLine > 0 ? read->titleLine + line - 1 : 0;
  };
  const std::string title = LogRecordName('Z');
  for (int first : {kTitleStartDate, kTitleEndDate}) {
    const LogTitleDate d = ReadLogTitleDate(t.Z, first);
    if (d.read == DateRead::Repaired)
      account.Add(kAccountDateRead, title + " 調査期間 年" + plat::Format(" (%s → %d年)", d.typed.c_str(), d.year),
                  lineOf(first));
    else if (d.noSuchDay)
      account.Add(kAccountNotDate, title + " 調査期間 " + TypedTitleDate(t.Z, first), lineOf(first));
    else if (d.read == DateRead::NotDate)
      account.Add(kAccountNotDate, title + " 調査期間 年", lineOf(first));
  }
  for (const TitleNumberField& n : kTitleNumberFields) {
    const std::string& cell = t.Z[n.cell];
    const TitleNumber v = n.read(cell);
    const std::string item = title + " " + n.name;
    if (v.read == NumberRead::Repaired)
      account.Add(v.unitOrPrefix ? kAccountUnitRead : kAccountFullWidthNumber, item + TitleNumberNote(cell, v),
                  lineOf(n.cell));
    else if (v.read == NumberRead::NotNumber)
      account.Add(kAccountNotNumber, item + " " + TrimBlanks(cell), lineOf(n.cell));
  }
}

}  // namespace borlex
