#include "common/import_post.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string_view>
#include <vector>

#include "common/hole_codes.h"
#include "common/log_account.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr double kNoDepthKey = 9999.9;
constexpr double kSameDepth = 0.0001;

bool Numeric(const std::string& text) { return IsNumericText(text) > 0; }

// Rows from row 1 whose column col starts like a number, at most limit.
int PresentRows(const TextTable& t, int limit, int col = 1) {
  int n = 0;
  while (n < limit && Numeric(t(n + 1, col))) ++n;
  return n;
}

std::string FormatInt(long long v) { return std::to_string(v); }

// The cell as an integer with bit set.
void SetBit(std::string& cell, int bit) { cell = FormatInt(ReadCellInteger(cell) | bit); }

// A depth the number rule reads; one it does not read sorts after every depth.
double DepthKey(const std::string& text) {
  double v = 0;
  return HasNumber(ReadNumberText(text, &v)) ? v : kNoDepthKey;
}

// Rows 1..count ascending by the depth of column 1; columns 1..lastCol move
// with the row, equal depths keep their order.
void SortRows(TextTable& t, int count, int limit, int lastCol) {
  if (count < 0) count = PresentRows(t, limit);
  count = std::min(count, limit);
  if (count < 2) return;
  std::vector<int> order(count);
  std::iota(order.begin(), order.end(), 1);
  std::vector<double> keys(count + 1);
  for (int r = 1; r <= count; ++r) keys[r] = DepthKey(t(r, 1));
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::vector<std::string> moved(static_cast<std::size_t>(count) * lastCol);
  for (int r = 1; r <= count; ++r)
    for (int c = 1; c <= lastCol; ++c) moved[(r - 1) * lastCol + (c - 1)] = std::move(t(r, c));
  for (int i = 0; i < count; ++i)
    for (int c = 1; c <= lastCol; ++c) t(i + 1, c) = std::move(moved[(order[i] - 1) * lastCol + (c - 1)]);
}

// The first row j in 1..n of t whose depth is the same as depth; 0 when none.
int RowOfDepth(const TextTable& t, int n, const std::string& depth) {
  for (int j = 1; j <= n; ++j)
    if (SameDepth(t(j, 1), depth)) return j;
  return 0;
}

// An old numeric class code of S column col, "" when it has none.
std::string ClassCode(int col, int n) {
  static const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
  switch (col) {
    case 3:
      if ((n >= 11 && n <= 15) || (n >= 21 && n <= 25)) return std::string(1, static_cast<char>('A' + n % 10 - 1));
      return {};
    case 4:
      if (n >= 11 && n <= 18) return kRoman[n - 11];
      if (n >= 31 && n <= 36) return kRoman[n - 31];
      return {};
    case 5:
      if (n >= 11 && n <= 14) return std::string(1, static_cast<char>('a' + n - 11));
      return {};
    case 6:
      if (n == 56) return "w6";
      if (n % 10 >= 1 && n % 10 <= 5 && (n / 10 == 1 || n / 10 == 2 || n / 10 == 3 || n / 10 == 5))
        return "w" + FormatInt(n % 10);
      return {};
    case 7:
      if (n >= 11 && n <= 14) return "h" + FormatInt(n - 10);
      if (n >= 21 && n <= 24) return "hm" + FormatInt(n - 20);
      return {};
    default: return {};
  }
}

// A field of a record: its kind and what it holds.
std::string FieldItem(char record, const char* what) { return LogRecordName(record) + " " + what; }

// A code cell read as people type numbers: a full-width number takes its
// plain form (so "２" is the code 2, not a text of no known code) and the
// repair is named.
void TakeCodeNumber(std::string& cell, char record, const char* what) {
  if (ReadNumberText(cell) != NumberRead::Repaired) return;
  cell = NormalizeNumberText(cell);
  CurrentOpenAccount().Add(kAccountFullWidthNumber, FieldItem(record, what));
}

// The code of an H row's cell by read; a code that does not say what the
// cell said (a word of no known kind taken as "other", a number of no code)
// is named rather than kept without a word.
std::string HoleCodeOf(std::string& cell, HoleCode (*read)(const std::string&), const char* what) {
  TakeCodeNumber(cell, 'H', what);
  HoleCode code = read(cell);
  if (!code.asWritten) CurrentOpenAccount().Add(kAccountNoPlace, FieldItem('H', what));
  return std::move(code.code);
}

// The presence bits of H row r: 2 for column 2 up to 32 for column 6.
int HoleRowBits(const TextTable& h, int r) {
  int bits = 0;
  for (int c = 2; c <= 6; ++c)
    if (!h(r, c).empty()) bits |= 1 << (c - 1);
  return bits;
}

// Turns the wall-protection and water-supply cells of H row r into codes and
// gives the row's presence bits as read: a field 7 holding them (or the bits
// recomputed after the shift) loses nothing when the shift writes over it.
std::string HoleCodesBeforeShift(RecordTables& t, int r) {
  t.H(r, kHoleProtectionColumn) = HoleCodeOf(t.H(r, kHoleProtectionColumn), ReadBCode, "孔壁保護");
  t.H(r, 5) = HoleCodeOf(t.H(r, 5), ReadWCode, "送水");
  return FormatInt(HoleRowBits(t.H, r));
}

bool Blank(const std::string& cell) { return ReadNumberText(cell) == NumberRead::Empty; }

// The alternation and bracket marks of A row r (see ComposeAlternationNames).
// keepTail: what follows "互層" in the name stays after it in column 11.
void ComposeAlternationRow(TextTable& a, int r, bool keepTail) {
  if (a(r, kGeologySecondNameColumn).empty()) a(r, kGeologyJoinAfterColumn).clear();
  a(r, kGeologyJoinBeforeColumn) = a(r, kGeologyJoinAfterColumn);
  const std::string name = a(r, kGeologyNameColumn);
  if (name.empty()) return;
  const std::string mark = a(r, kGeologyJoinBeforeColumn);
  const std::size_t alt = plat::FindText(name, "互層");
  if (alt == std::string::npos) {
    if (a(r, kGeologySecondNameColumn).empty()) return;
    if (mark == "(" || mark == "（") {
      a(r, kGeologyJoinAfterColumn) = mark == "(" ? ")" : "）";
      if (NoShare(a(r, kGeologyShareColumn))) a(r, kGeologyShareColumn) = "50";
    } else {
      if (NoShare(a(r, kGeologyShareColumn))) a(r, kGeologyShareColumn) = "52";
      a(r, kGeologyJoinAfterColumn).clear();
    }
    return;
  }
  const std::string head = name.substr(0, alt);
  bool split = false;
  for (const char* sep : {"・", "･"}) {
    std::string before, after;
    if (StrAfter(after, head, sep) == 0) continue;
    StrBeforeOrAll(before, head, sep);
    a(r, kGeologyNameColumn) = before;
    a(r, kGeologySecondNameColumn) = after;
    a(r, kGeologyJoinBeforeColumn) = sep;
    a(r, kGeologyJoinAfterColumn) = keepTail ? name.substr(alt) : "互層";
    if (NoShare(a(r, kGeologyShareColumn))) a(r, kGeologyShareColumn) = "49";
    SetBit(a(r, kGeologyFlagsColumn), 256);
    split = true;
    break;
  }
  if (!split) {
    a(r, kGeologyJoinBeforeColumn) = " ";
    a(r, kGeologyJoinAfterColumn).clear();
  }
}

}  // namespace

bool NoShare(const std::string& text) {
  double v = 0;
  const NumberRead read = ReadNumberText(text, &v);
  return read == NumberRead::Empty || (HasNumber(read) && v < 1);
}

void OverwrittenValues::Note(int field, const std::string& old, std::initializer_list<std::string_view> kept) {
  if (Blank(old)) return;
  for (std::string_view k : kept)
    if (old == k) return;
  ++counts_[field];
}

void OverwrittenValues::Enter() const {
  for (const auto& [field, rows] : counts_)
    CurrentOpenAccount().Add(kAccountNoPlace, LogRecordName(record_) + plat::Format(" 第%d項目", field), 0, rows);
}

GeologyRow GeologyRowOf(const TextTable& a, int r) {
  GeologyRow row;
  for (int c = 0; c < static_cast<int>(row.size()); ++c) row[c] = a(r, c);
  return row;
}

void NoteAlternationRow(OverwrittenValues& lost, const GeologyRow& old, const TextTable& a, int r) {
  lost.Note(kGeologySecondNameColumn, old[kGeologySecondNameColumn], {a(r, kGeologySecondNameColumn)});
  lost.Note(kGeologyJoinBeforeColumn, old[kGeologyJoinBeforeColumn], {a(r, kGeologyJoinBeforeColumn)});
  // A joining text with no second name joins nothing (the older exchange
  // files' reader writes "・" into every layer): no value goes with it.
  if (!Blank(old[kGeologySecondNameColumn]))
    lost.Note(kGeologyJoinAfterColumn, old[kGeologyJoinAfterColumn],
              {a(r, kGeologyJoinBeforeColumn), a(r, kGeologyJoinAfterColumn)});
  // A share below 1 is none: the default takes its place.
  if (!NoShare(old[kGeologyShareColumn]))
    lost.Note(kGeologyShareColumn, old[kGeologyShareColumn], {a(r, kGeologyShareColumn)});
}

bool SameDepth(const std::string& a, const std::string& b) {
  return SameNumberText(a, b, std::nextafter(kSameDepth, 0.0));
}

void SortGeologyRows(RecordTables& t, int count) { SortRows(t.A, count, kGeologyRows, 11); }
void SortHoleRows(RecordTables& t, int count) { SortRows(t.H, count, kHoleRows, t.H.Cols() - 1); }
void SortDrillingRows(RecordTables& t, int count) { SortRows(t.J, count, kDrillingRows, t.J.Cols() - 1); }
void SortCoreLengthRows(RecordTables& t, int count) { SortRows(t.o, count, kCoreLengthRows, 4); }
void SortClassificationRows(RecordTables& t, int count) { SortRows(t.S, count, kClassificationRows, 9); }

int MergeClassificationIntoGeologyRows(RecordTables& t) {
  int n = PresentRows(t.A, kGeologyRows);
  const int rows = PresentRows(t.S, kClassificationRows);
  // A colour the layer row held (its own, or one an earlier classification
  // row of its depth gave) that another takes the place of is named.
  OverwrittenValues layerColours('A'), classColours('S');
  std::vector<bool> own(static_cast<std::size_t>(n) + 1, true);
  for (int k = 1; k <= rows; ++k) {
    if (t.S(k, 2).empty()) continue;
    if (const int j = RowOfDepth(t.A, n, t.S(k, kClassDepthColumn)); j != 0) {
      std::string& colour = t.A(j, kGeologyColourColumn);
      (own[j] ? layerColours : classColours).Note(own[j] ? kGeologyColourColumn : 2, colour, {t.S(k, 2)});
      own[j] = false;
      colour = t.S(k, 2);
      SetBit(t.A(j, kGeologyFlagsColumn), 32);
    } else if (n + 1 <= kGeologyRows) {
      ++n;
      t.A(n, kGeologyDepthColumn) = t.S(k, kClassDepthColumn);
      t.A(n, kGeologyColourColumn) = t.S(k, 2);
      t.A(n, kGeologyFlagsColumn) = FormatInt(kGeologyColourSliceBit);
    } else {
      // Every layer row is taken: the colour has no layer to go to.
      NameRowPastLimit(LogRecordName('S') + "の色調", kGeologyRows);
    }
  }
  layerColours.Enter();
  classColours.Enter();
  return n;
}

bool IsColourSlice(const TextTable& a, int row) {
  return (ReadCellInteger(a(row, kGeologyFlagsColumn)) & kGeologyColourSliceBit) != 0;
}

int LayerRowOf(const TextTable& a, int row, int rows) {
  int r = row;
  while (r <= rows && IsColourSlice(a, r)) ++r;
  return r <= rows ? r : 0;
}

void MergeHoleRowsIntoDrillingRows(RecordTables& t) {
  int n = PresentRows(t.J, kDrillingRows);
  const int rows = PresentRows(t.H, kHoleRows);
  for (int r = 1; r <= rows; ++r) {
    if (t.H(r, 5).empty()) continue;
    if (const int j = RowOfDepth(t.J, n, t.H(r, kHoleDepthColumn)); j != 0) {
      t.J(j, kDrillingWaterKindColumn) = t.H(r, 5);
    } else if (n + 1 <= kDrillingRows) {
      ++n;
      t.J(n, kDrillingDepthColumn) = t.H(r, kHoleDepthColumn);
      t.J(n, kDrillingWaterKindColumn) = t.H(r, 5);
    } else {
      // Every drilling row is taken: the kind has no row to go to.
      NameRowPastLimit(LogRecordName('H') + "の送水", kDrillingRows);
    }
  }
}

void ShiftSampleColumns(RecordTables& t) {
  const int rows = PresentRows(t.E, kSampleRows);
  OverwrittenValues lost('E');
  int noKind = 0;
  for (int r = 1; r <= rows; ++r) {
    // The kind number becomes flag bits, a full-width one read as its value;
    // a text there (some programs write the sampling method) gives none, and
    // is named: the next column takes its place.
    std::string& kind = t.E(r, kSampleTestColumn);
    TakeCodeNumber(kind, 'E', "第5項目");
    double number = 0;
    if (!ReadCodeNumber(kind, &number)) {
      number = 0;
      if (!Blank(kind)) ++noKind;
    }
    const std::string flags = FormatInt(static_cast<long long>(plat::SaturateToInt(number)) + 6);
    lost.Note(kSampleFlagsColumn, t.E(r, kSampleFlagsColumn), {flags});
    t.E(r, kSampleFlagsColumn) = flags;
    t.E(r, kSampleTestColumn) = std::move(t.E(r, kSampleMethodColumn));
    t.E(r, kSampleMethodColumn).clear();
  }
  CurrentOpenAccount().Add(kAccountNotNumber, FieldItem('E', "第5項目"), 0, noKind);
  lost.Enter();
}

void MoveOtherTestColumns(RecordTables& t) {
  const int rows = PresentRows(t.G, kOtherTestRows);
  OverwrittenValues lost('G');
  for (int r = 1; r <= rows; ++r) {
    lost.Note(kInSituTextColumn, t.G(r, kInSituTextColumn), {t.G(r, kInSituResultColumn)});
    lost.Note(kInSituAlignColumn, t.G(r, kInSituAlignColumn), {t.G(r, 5)});
    lost.Note(kInSituFlagsColumn, t.G(r, kInSituFlagsColumn), {"85"});
    t.G(r, kInSituFlagsColumn) = "85";
    t.G(r, kInSituAlignColumn) = t.G(r, 5);
    t.G(r, kInSituTextColumn) = t.G(r, kInSituResultColumn);
    t.G(r, 5).clear();
    t.G(r, kInSituResultColumn).clear();
  }
  lost.Enter();
}

void RotateOtherTestColumns(RecordTables& t) {
  const int rows = PresentRows(t.G, kOtherTestRows);
  OverwrittenValues lost('G');
  for (int r = 1; r <= rows; ++r) {
    std::string old[9];
    for (int c = 1; c <= 8; ++c) old[c] = t.G(r, c);
    // Every column but the result (4) goes somewhere; the result's place
    // takes column 2.
    lost.Note(kInSituResultColumn, old[kInSituResultColumn], {old[2]});
    t.G(r, kInSituFlagsColumn) = "85";
    t.G(r, kInSituResultColumn) = old[2];
    t.G(r, kInSituBottomColumn) = old[7];
    t.G(r, kInSituAlignColumn) = old[6];
    t.G(r, kInSituTextColumn) = old[5];
    t.G(r, 5) = old[8];
  }
  lost.Enter();
}

void ConvertHoleCodesAndShiftTwo(RecordTables& t) {
  const int rows = PresentRows(t.H, kHoleRows);
  OverwrittenValues lost('H');
  for (int r = 1; r <= rows; ++r) {
    const std::string bitsAsRead = HoleCodesBeforeShift(t, r);
    const std::string old7 = t.H(r, 7);
    t.H(r, 7) = t.H(r, kHoleCoreTubeColumn);
    t.H(r, kHoleCoreTubeColumn) = t.H(r, kHoleProtectionWhyColumn);
    t.H(r, kHoleProtectionWhyColumn).clear();
    lost.Note(7, old7, {bitsAsRead, FormatInt(HoleRowBits(t.H, r)), t.H(r, 7)});
  }
  lost.Enter();
}

void ConvertHoleCodesAndShiftOne(RecordTables& t) {
  const int rows = PresentRows(t.H, kHoleRows);
  OverwrittenValues lost('H');
  for (int r = 1; r <= rows; ++r) {
    const std::string bitsAsRead = HoleCodesBeforeShift(t, r);
    const std::string old7 = t.H(r, 7);
    t.H(r, 7) = t.H(r, kHoleCoreTubeColumn);
    t.H(r, kHoleCoreTubeColumn).clear();
    lost.Note(7, old7, {bitsAsRead, FormatInt(HoleRowBits(t.H, r)), t.H(r, 7)});
  }
  lost.Enter();
}

void ShiftDrillingColumns(RecordTables& t) {
  const int rows = PresentRows(t.J, kDrillingRows);
  OverwrittenValues lost('J');
  for (int r = 1; r <= rows; ++r) {
    // Columns 3 and 4 take 5 and 6; 5..10 move up by two. Field 11 is copied
    // to 10 and also stays where it was (the presence bits take 10 later).
    lost.Note(3, t.J(r, 3), {t.J(r, 5)});
    lost.Note(4, t.J(r, 4), {t.J(r, 6)});
    for (int c = 3; c <= 8; ++c) t.J(r, c) = t.J(r, c + 2);
    t.J(r, kDrillingWaterKindColumn).clear();
    t.J(r, 10) = t.J(r, 11);
  }
  lost.Enter();
}

void CopyHoleColumnsToDrillingRows(RecordTables& t) {
  for (int r = 1; r <= kHoleRows && !t.H(r, kHoleDepthColumn).empty(); ++r) {
    // A drilling row the log gave itself is taken over by the hole row.
    if (!t.J(r, kDrillingDepthColumn).empty()) CurrentOpenAccount().Add(kAccountNoPlace, LogRecordName('J'));
    t.J(r, kDrillingDepthColumn) = t.H(r, kHoleDepthColumn);
    t.J(r, kDrillingDateColumn) = t.H(r, kHoleDiameterColumn);
    t.J(r, 10) = "1";
    t.H(r, kHoleDiameterColumn).clear();
  }
}

namespace {

// The water readings of a landslide log as read: its field 1 need not hold
// anything, its depth (field 3) or its date makes a reading.
int LandslideWaterRows(const TextTable& w) {
  int n = 0;
  while (n < w.RowLimit() && (Numeric(w(n + 1, 1)) || !IsBlankLogRow(w(n + 1, kWaterDateColumn)) ||
                              !IsBlankLogRow(w(n + 1, 3))))
    ++n;
  return n;
}

}  // namespace

void CopyWaterLevelRows(RecordTables& t) {
  const int rows = LandslideWaterRows(t.W);
  for (int r = 1; r <= rows; ++r)
    for (int c = 1; c <= 8; ++c) t.w(r, c) = t.W(r, c);
}

void FormatWaterLevelDepths(RecordTables& t) {
  const int rows = LandslideWaterRows(t.W);
  for (int r = 1; r <= rows; ++r) {
    // The depth read as typed; one that is no number or beyond reach is
    // named, not drawn as a level.
    std::string depth = t.W(r, kWaterRemarkColumn);
    double value = 0;
    const bool level = TakeDepthField(depth, LogRecordName('W'), "水位", DepthRule::Level) &&
                       HasNumber(ReadNumberText(depth, &value));
    t.W(r, kWaterLevelColumn) = level ? plat::Format("%.2f", 0.0 - value) : " ";
    t.W(r, kWaterRemarkColumn) = t.W(r, 5);
    t.W(r, kWaterFlagsColumn) = "7";
  }
}

void ConvertRomanNumerals(RecordTables& t) {
  // The NEC row and its IBM duplicates are the same characters.
  static const struct {
    std::string_view nec, ibm, latin;
  } kNumerals[] = {{"Ⅰ", "\xFA\x4A", "I"},   {"Ⅱ", "\xFA\x4B", "II"},  {"Ⅲ", "\xFA\x4C", "III"},
                   {"Ⅳ", "\xFA\x4D", "IV"},  {"Ⅴ", "\xFA\x4E", "V"},   {"Ⅵ", "\xFA\x4F", "VI"},
                   {"Ⅶ", "\xFA\x50", "VII"}, {"Ⅷ", "\xFA\x51", "VIII"}, {"Ⅸ", "\xFA\x52", "IX"},
                   {"Ⅹ", "\xFA\x53", "X"}};
  const int rows = PresentRows(t.S, kClassificationRows);
  for (int r = 1; r <= rows; ++r) {
    std::string& cell = t.S(r, 4);
    for (const auto& n : kNumerals) {
      cell = StrReplaceAll(cell, std::string(n.nec), std::string(n.latin));
      cell = StrReplaceAll(cell, std::string(n.ibm), std::string(n.latin));
    }
  }
}

void BuildHoleRowPresenceFlags(RecordTables& t, int limit, int heldField) {
  if (limit >= 1 && limit <= kHoleRows) return;
  OverwrittenValues lost('H');
  for (int r = 1; r <= kHoleRows && !t.H(r, kHoleDepthColumn).empty(); ++r) {
    std::string bits = FormatInt(HoleRowBits(t.H, r));
    lost.Note(heldField, t.H(r, 7), {bits});
    t.H(r, 7) = std::move(bits);
  }
  lost.Enter();
}

void BuildDrillingRowPresenceFlags(RecordTables& t, int limit) {
  if (limit >= 1 && limit <= kDrillingRows) return;
  for (int r = 1; r <= kDrillingRows && !t.J(r, kDrillingDepthColumn).empty(); ++r) {
    int bits = 0;
    for (int c = 2; c <= 9; ++c)
      if (!t.J(r, c).empty()) bits |= 1 << (c - 2);
    t.J(r, 10) = FormatInt(bits);
  }
}

void MarkFirstAndLastCoreLengthRows(RecordTables& t) {
  const auto qualifies = [&](int r) { return Numeric(t.o(r, kCoreDepthColumn)) && Numeric(t.o(r, kCoreValueColumn)); };
  int first = 0, last = 0;
  for (int r = 1; r <= kCoreLengthRows && first == 0; ++r)
    if (qualifies(r)) first = r;
  for (int r = kCoreLengthRows; r >= 1 && last == 0; --r)
    if (qualifies(r)) last = r;
  if (first != 0) SetBit(t.o(first, kCoreFlagsColumn), 8);
  if (last != 0) SetBit(t.o(last, kCoreFlagsColumn), 16);
}

void FillObservationStartDepths(RecordTables& t) {
  const int rows = std::max(PresentRows(t.K, kObservationRows, 2), PresentRows(t.K, kObservationRows, 1));
  std::string carried = "0.0";
  for (int r = 1; r <= rows; ++r) {
    if (!Numeric(t.K(r, kNoteTopColumn))) t.K(r, kNoteTopColumn) = carried;
    if (Numeric(t.K(r, kNoteBottomColumn))) carried = t.K(r, kNoteBottomColumn);
  }
}

void ConvertClassCodes(RecordTables& t) {
  const int rows = PresentRows(t.S, kClassificationRows);
  for (int r = 1; r <= rows; ++r) {
    for (int c = 3; c <= 7; ++c) {
      std::string& cell = t.S(r, c);
      // A code the number rule reads as a whole number; any other text stays as typed.
      double number = 0;
      if (cell.empty() || !ReadCodeNumber(cell, &number)) continue;
      const int n = plat::SaturateToInt(number);
      if (c == 7 && n < 7) continue;
      std::string code = ClassCode(c, n);
      if (!code.empty()) cell = std::move(code);
    }
  }
}

namespace {

void ComposeAlternationRows(RecordTables& t, bool keepTails) {
  const int rows = PresentRows(t.A, kGeologyRows);
  OverwrittenValues lost('A');
  for (int r = 1; r <= rows; ++r) {
    const GeologyRow old = GeologyRowOf(t.A, r);
    ComposeAlternationRow(t.A, r, keepTails);
    NoteAlternationRow(lost, old, t.A, r);
  }
  lost.Enter();
}

}  // namespace

void ComposeAlternationNames(RecordTables& t) { ComposeAlternationRows(t, false); }
void ComposeAlternationNamesKeepingTails(RecordTables& t) { ComposeAlternationRows(t, true); }

void ImportPostProcess(int formatCode, RecordTables& t, int& densityConsistencyKind, const PostProcessSteps& steps) {
  // What the fix-ups name stands on no one line of the source.
  LogSourceLine() = 0;
  if (formatCode != 510) {
    densityConsistencyKind = 1;
    if (steps.alternationNames) steps.alternationNames(t);
    t.Z[kTitleLogGraphLow] = "1";
    t.Z[kTitleLogGraphHigh] = "1000";
  }
  const auto sortGeology = [&] { SortGeologyRows(t, CountGeologyRows(t)); };
  switch (formatCode) {
    // The JACIC logs' layers may come in any order (each out of order named
    // when read): they are kept, in depth order.
    case 600: sortGeology(); return;
    case 500:
      sortGeology();
      RotateOtherTestColumns(t);
      CopyHoleColumnsToDrillingRows(t);
      return;
    case 480:
    case 490:
      MergeClassificationIntoGeologyRows(t);
      sortGeology();
      if (formatCode == 490) {
        CopyWaterLevelRows(t);
        FormatWaterLevelDepths(t);
      }
      MoveOtherTestColumns(t);
      ShiftSampleColumns(t);
      if (formatCode == 480)
        ConvertHoleCodesAndShiftTwo(t);
      else
        ConvertHoleCodesAndShiftOne(t);
      ShiftDrillingColumns(t);
      MergeHoleRowsIntoDrillingRows(t);
      SortDrillingRows(t);
      BuildDrillingRowPresenceFlags(t, 0);
      // Column 7 holds the log's field 6 since the shift.
      BuildHoleRowPresenceFlags(t, 0, kHoleCoreTubeColumn);
      ConvertRomanNumerals(t);
      return;
    case 3:
      BuildDrillingRowPresenceFlags(t, 0);
      BuildHoleRowPresenceFlags(t, 0);
      sortGeology();
      SortHoleRows(t);
      SortDrillingRows(t);
      return;
    default:
      if (steps.olderExchangeFiles && formatCode >= 110 && formatCode <= 209) {
        sortGeology();
        SortHoleRows(t);
        SortDrillingRows(t);
        SortCoreLengthRows(t);
        SortClassificationRows(t);
        MarkFirstAndLastCoreLengthRows(t);
        // The classification codes stay numeric: the current version and
        // the file's own judgement tables refer to them so.
        FillObservationStartDepths(t);
      }
      return;
  }
}

}  // namespace borlex
