#include "borlex/import/old_bed_close.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "common/date_text.h"
#include "common/element_reader.h"
#include "common/geology_names.h"
#include "common/line_breaks.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "borlex/import/old_bed_tables.h"
#include "borlex/import/old_value_converters.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr double kDepthTolerance = 0.001;
// Decimal texts of depths differ from the exact tolerance in the last bits.
constexpr double kDepthRounding = 1e-9;

bool Numeric(const std::string& text) { return IsNumericText(text) == 1; }

// Counters count on to the largest int, never past it.
int NextCount(int& counter) { return counter = counter == INT_MAX ? INT_MAX : counter + 1; }

// ---- Cell values ------------------------------------------------------------

// What a cell rule reads: the row buffer and the row being written, which
// already holds the cells written before in the same close.
struct CloseRow {
  const OldBedRowBuffer& b;
  const TextTable& table;
  int row;
  int column;
};
// Sets out and returns true to write the cell, false to leave it as it is.
using CellRule = bool (*)(std::string& out, const CloseRow& in);

struct CellWrite {
  TextTable RecordTables::*table;
  int column;
  CellRule rule;
};

template <std::size_t N>
struct FixedText {
  char text[N];
  constexpr FixedText(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
};

// Buffer cell N.
template <int N>
bool Buf(std::string& out, const CloseRow& in) {
  out = in.b[N];
  return true;
}

// Whether a text holds blanks alone: half-width, full-width and tabs.
bool BlanksAlone(std::string_view text) {
  for (std::size_t p = 0; p < text.size(); p += plat::CharLength(text, p))
    if (text[p] != ' ' && text[p] != '\t' && text.substr(p, 2) != "　") return false;
  return true;
}

// Buffer cell N as a name: one of blanks alone (a writer padding an empty
// field) is no name.
template <int N>
bool NameBuf(std::string& out, const CloseRow& in) {
  out = BlanksAlone(in.b[N]) ? std::string() : in.b[N];
  return true;
}

template <FixedText S>
bool Lit(std::string& out, const CloseRow&) {
  out = S.text;
  return true;
}

// Buffer cell N through a converter.
template <std::string (*Convert)(const std::string&), int N>
bool Conv(std::string& out, const CloseRow& in) {
  out = Convert(in.b[N]);
  return true;
}

// "A/B" of buffer cells A and B.
template <int A, int B>
bool Join(std::string& out, const CloseRow& in) {
  out = in.b[A] + "/" + in.b[B];
  return true;
}

// Likewise, written only when one of the two is not empty.
template <int A, int B>
bool Pair(std::string& out, const CloseRow& in) {
  if (in.b[A].empty() && in.b[B].empty()) return false;
  return Join<A, B>(out, in);
}

std::string Bits(int value) { return plat::Format("%d", value); }

// The cell's flag word with Bit set.
template <int Bit>
bool OrBits(std::string& out, const CloseRow& in) {
  out = Bits(ReadCellInteger(in.table(in.row, in.column)) | Bit);
  return true;
}

// The sum of the bits of the filled cells of the row: pairs of column and bit.
template <int... ColumnBit>
int FilledBits(const CloseRow& in) {
  constexpr int pairs[] = {ColumnBit...};
  int bits = 0;
  for (std::size_t i = 0; i + 1 < sizeof pairs / sizeof pairs[0]; i += 2)
    if (!in.table(in.row, pairs[i]).empty()) bits |= pairs[i + 1];
  return bits;
}

template <int... ColumnBit>
bool PresenceBits(std::string& out, const CloseRow& in) {
  out = Bits(FilledBits<ColumnBit...>(in));
  return true;
}

template <int... ColumnBit>
bool AddPresenceBits(std::string& out, const CloseRow& in) {
  out = Bits(ReadCellInteger(in.table(in.row, in.column)) | FilledBits<ColumnBit...>(in));
  return true;
}

// Bit 32 once a core tube or bit (column 6) has been merged in.
bool CoreTubeBitFlag(std::string& out, const CloseRow& in) {
  if (in.table(in.row, 6).empty()) return false;
  return OrBits<32>(out, in);
}

// The major and minor code of the geology name in column NameColumn with the
// symbol of column 8 ("%ld.%d"); the second name part only when there is one.
template <int NameColumn>
bool GeologyCode(std::string& out, const CloseRow& in) {
  const std::string& name = in.table(in.row, NameColumn);
  if (NameColumn != 2 && name.empty()) return false;
  const ComposedGeologyName g = ComposeGeologyName(name, in.table(in.row, 8));
  out = plat::Format("%ld.%d", g.major, g.minor);
  return true;
}

bool CoreTubeAndBit(std::string& out, const CloseRow& in) {
  out = ConvertCoreBitKind(in.b[2], in.b[3]);
  return true;
}

// A water level below the surface as the negative level ("%+.2f"); a level
// of 0 stays "+0.00". A reading without a level (no water) keeps none.
std::string NegatedLevel(const std::string& level) {
  double value = 0;
  if (!HasNumber(ReadNumberText(level, &value))) return level;
  return plat::Format("%+.2f", 0.0 - value + 0.0);
}

std::string YearOf(const std::string& date) { return GetDatePart(date, 1); }

// Density and consistency classes: the files before 4.00 number them 1..5,
// those from 4.00 on 10..50.
int ClassInTens(const std::string& code) {
  // Read as the number it spells (01, +1, 1.0, 1E0 alike), never by its
  // first digits: "1.5" is no class.
  double value = 0;
  if (!HasNumber(ReadNumberText(code, &value))) return 0;
  if (value < -1e6 || value > 1e6 || value != static_cast<int>(value)) return -1;
  const int n = static_cast<int>(value);
  return n >= 1 && n <= 5 ? n * 10 : n;
}
// A code outside the classes (9, other) and a text that is no number are
// kept as the file gives them.
std::string ClassColumn(const std::string& code, std::string (*convert)(const std::string&)) {
  const std::string column = convert(std::to_string(ClassInTens(code)));
  const bool kept = ClassInTens(code) != 0 || ReadNumberText(code) == NumberRead::NotNumber;
  return column.empty() && kept ? code : column;
}
std::string RelativeDensity(const std::string& code) { return ClassColumn(code, ConvertRdColumn); }
std::string RelativeConsistency(const std::string& code) { return ClassColumn(code, ConvertRcColumn); }

// A note's line breaks are the two characters "\n" in the file.
std::string NoteText(const std::string& text) { return StoredNoteToText(text); }

// ---- Conditions and buffer conversions ---------------------------------------

using CloseCondition = bool (*)(const OldBedReaderState&);

bool B1Numeric(const OldBedReaderState& r) { return Numeric(r.buffer[1]); }
bool B1OrB2Numeric(const OldBedReaderState& r) { return Numeric(r.buffer[1]) || Numeric(r.buffer[2]); }
bool B1AndB10Numeric(const OldBedReaderState& r) { return Numeric(r.buffer[1]) && Numeric(r.buffer[10]); }
bool B1NumericB2Filled(const OldBedReaderState& r) { return Numeric(r.buffer[1]) && !r.buffer[2].empty(); }
bool TwoValuesB1Numeric(const OldBedReaderState& r) { return r.storedFields >= 2 && Numeric(r.buffer[1]); }
// A water-level reading: a level, or none (no water) on a date.
bool WaterReading(const OldBedReaderState& r) {
  return Numeric(r.buffer[1]) || (r.buffer[1].empty() && !r.buffer[2].empty());
}
bool LugeonDetailNumeric(const OldBedReaderState& r) {
  return Numeric(r.buffer[3]) && Numeric(r.buffer[1]) && Numeric(r.buffer[2]);
}

// Converts the buffer copy that the close writes from.
using BufferPrep = void (*)(OldBedRowBuffer& b, const OldBedReaderState& r);

// Penetrations in millimetres (4.00 on) to centimetres, every digit kept
// ("105" is 10.5 cm, written back as 105 mm; "１０５" alike); an empty cell
// stays empty. A value the number rule does not read was emptied and named
// before; one it reads only in another form ("1.05E2") gives its value.
void MillimetresToCentimetres(OldBedRowBuffer& b, const OldBedReaderState&) {
  for (int n : {3, 5, 7, 9}) {
    if (b[n].empty()) continue;
    const std::string cm = ShiftDecimalPoint(NormalizeNumberText(b[n]), -1);
    double mm = 0;
    if (!cm.empty())
      b[n] = cm;
    else if (HasNumber(ReadNumberText(b[n], &mm)))
      b[n] = plat::Format("%.15g", mm / 10 + 0.0);
  }
}

// ---- Closes that are not a row of cells ---------------------------------------

using CustomClose = void (*)(OldBedReaderState& r, ExchangeTables& t);

// A frame line under the note whose lower depth is the frame's depth.
void MarkNoteFrame(OldBedReaderState& r, ExchangeTables& t) {
  for (int row = 1; row <= r.rowLimit && Numeric(t.K(row, kNoteBottomColumn)); ++row)
    if (SameOldBedDepth(t.K(row, kNoteBottomColumn), r.buffer[1])) {
      t.K(row, kNoteFrameColumn) = "1";
      return;
    }
}

// A pressure and injection pair appended to the list of its Lugeon test.
void AddLugeonDetail(OldBedReaderState& r, ExchangeTables& t) {
  constexpr int kLugeonRows = 30;
  // The test's number read whole: a detail of no test it can name, or of a
  // test the file does not hold, is left out, named.
  if (!HasNumber(ReadNumberText(r.buffer[3]))) {
    r.place.account->Add(kAccountNotNumber, r.sectionName, r.place.line);
    return;
  }
  for (int row = 1; row <= kLugeonRows && Numeric(t.P(row, kLugeonTopColumn)); ++row)
    if (SameNumberText(t.P(row, 0), r.buffer[3], 0)) {
      t.P(row, kLugeonDetailColumn) += r.buffer[1] + "," + r.buffer[2] + ",";
      return;
    }
  r.place.account->Add(kAccountNoPlace, r.sectionName, r.place.line);
}

void AddJudgementPair(OldBedReaderState& r, ExchangeTables&) { CloseJudgementRow(r); }

// Only the first logging record gives the measuring times.
void StoreTracerTimes(OldBedReaderState& r, ExchangeTables& t) {
  constexpr int kTracerTimesCell = 73;
  if (NextCount(r.rowCounter) == 1) t.Z[kTracerTimesCell] = r.buffer[1];
}

// The values a record left out whole held, each named by its element (a
// cell that two elements may fill, by the first).
void NameValuesLeftOut(const OldBedReaderState& r, std::span<const OldBedField> fields) {
  if (r.sectionCarried) return;
  std::vector<std::string> items;
  std::vector<int> named;
  for (const OldBedField& f : fields) {
    if (f.column <= 0 || f.column >= kOldBedBufferCells || r.buffer[f.column].empty()) continue;
    if (std::find(named.begin(), named.end(), f.column) != named.end()) continue;
    named.push_back(f.column);
    items.push_back(ElementItem({}, f.element));
  }
  r.place.account->AddRecordLeftOut(items, r.place.line);
}

void NameValuesLeftOut(const OldBedReaderState& r, int state) {
  if (const OldBedSection* section = FindOldBedSection(state)) NameValuesLeftOut(r, section->fields);
}

// A record whose values its section cannot take (a depth that is no number,
// a value it needs missing) is named with every value it held; a section
// copied as it stands keeps it.
void NoteRecordNotRead(const OldBedReaderState& r, int state) {
  if (r.sectionCarried) return;
  const bool notNumber = !r.buffer[1].empty() && !Numeric(r.buffer[1]);
  r.place.account->Add(notNumber ? kAccountNotNumber : kAccountValueMissing, r.sectionName, r.place.line);
  NameValuesLeftOut(r, state);
}

// A water reading whose level holds no number ("-", "なし": nothing was
// measured) keeps its date and remark with its level empty, never a level
// of 0.00 at the surface; the value is named.
constexpr int kWaterLevelCloseState = 1023;
constexpr int kWaterLevelWithKindCloseState = 1024;

void EmptyLevelWithoutNumber(OldBedReaderState& r) {
  std::string& level = r.buffer[1];
  if (level.empty() || HasNumber(ReadNumberText(level))) return;
  r.place.account->Add(kAccountNotNumber, "孔内水位_孔内水位", r.place.line);
  level.clear();
}

// A standard penetration test's counts and penetrations (cells 2 to 9) are
// numbers the writer of the section computes with: one the number rule does
// not read ("なし", "2,5") is left empty and named by its element, its test
// kept with every other value (never a count read by its first digits, nor a
// penetration of 0 made up from nothing).
constexpr int kSptMillimetreCloseState = 1008;
constexpr int kSptCentimetreCloseState = 1009;

void EmptySptValuesWithoutNumber(OldBedReaderState& r, int state) {
  const OldBedSection* section = FindOldBedSection(state);
  for (int n = 2; n <= 9; ++n) {
    std::string& value = r.buffer[n];
    // Cells 2, 4, 6, 8: blows, a whole count an int holds; 3, 5, 7, 9:
    // penetrations.
    double number = 0;
    const bool read = HasNumber(ReadNumberText(value, &number));
    if (value.empty() || (n % 2 == 0 ? read && HasNumber(ReadBlowCountText(value)) && std::fabs(number) < 1e9 &&
                                           value.find('/') == std::string::npos
                                     : read))
      continue;
    std::string element = r.sectionName;
    if (section)
      for (const OldBedField& f : section->fields)
        if (f.column == n) element = f.element;
    r.place.account->Add(kAccountNotNumber, element, r.place.line);
    value.clear();
  }
}

// A wall protection (cell 3 of 孔径孔壁保護) or a water supply (cell 5 of
// 送水条件) whose code does not say what the file wrote (a number of no
// code, "1,085.90") is named by its element: the code written is not it.
constexpr int kHoleCloseState = 1028;
constexpr int kWaterFeedCloseState = 1034;

void NameCodesNotAsWritten(const OldBedReaderState& r, int state) {
  const int cell = state == kHoleCloseState ? 3 : state == kWaterFeedCloseState ? 5 : 0;
  if (cell == 0 || r.sectionCarried) return;
  const HoleCode code = state == kHoleCloseState ? ReadBCode(r.buffer[cell]) : ReadWCode(r.buffer[cell]);
  if (code.asWritten) return;
  std::string element = r.sectionName;
  if (const OldBedSection* section = FindOldBedSection(state))
    for (const OldBedField& f : section->fields)
      if (f.column == cell) element = f.element;
  r.place.account->Add(kAccountNoPlace, element, r.place.line);
}

// A measuring date is read by the one date rule (states 1023 to 1026: water
// levels and drilling processes, whose buffer cell 2 holds the date), as
// every open reads a date element (JudgedDateText): the files' own forms
// stand as written, a day or month not given included (2004-12-00,
// 2004-00-00, 0000-00-00, and as the title writes such a period, 2004-12,
// 2004); another spelling (an era, 年 月 日, a two-digit year) is written as
// its day, and said. What the record cannot hold is emptied and named with
// its value: a date the rule refuses (2011-02-30, "2月7日") and a day
// without its month (2009-00-16). The record keeps its place with every
// other value, and no date is made up.
constexpr int kExcavationCloseState = 1026;

void ReadRecordDate(OldBedReaderState& r) {
  std::string& date = r.buffer[2];
  if (TrimBlanks(date).empty()) {
    date.clear();
    return;
  }
  const std::string item = r.sectionName + "_測定年月日 " + date;
  ValueRepair repair;
  const std::string judged = JudgedDateText(TrimBlanks(date), repair);
  if (repair.dateKept) {
    r.place.account->Add(kAccountNotDate, item, r.place.line);
    date.clear();
    return;
  }
  if (repair.dateRead) r.place.account->Add(kAccountDateRead, item, r.place.line);
  date = judged;
}

// ---- The close of each section ------------------------------------------------

enum class CloseMode : unsigned char { kAppend, kMergeByDepth, kCustom };

struct CloseRule {
  int state;
  CloseMode mode;
  TextTable RecordTables::*table;  // the table a merge searches by depth
  std::span<const CellWrite> cells;
  CloseCondition condition = B1Numeric;
  BufferPrep prepare = nullptr;
  CustomClose custom = nullptr;
  bool loadingTest = false;  // a written row counts as a loading-test row of G
};

using RT = RecordTables;

constexpr CellWrite kGeologyCells[] = {
    {&RT::A, 1, Buf<1>},         {&RT::A, 2, Buf<2>},          {&RT::A, 3, NameBuf<3>},
    {&RT::A, 8, Buf<8>},         {&RT::A, 7, Lit<"471">},      {&RT::A, 11, Lit<"・">},
    {&RT::A, 5, GeologyCode<2>}, {&RT::A, 6, GeologyCode<3>},
};

// A colour record whose name is empty keeps its interval: the row says so.
bool ColourFlags(std::string& out, const CloseRow& in) {
  out = Bits(ReadCellInteger(in.table(in.row, in.column)) | 32 | (in.b[2].empty() ? kGeologyNamelessColourBit : 0));
  return true;
}

constexpr CellWrite kColourCells[] = {{&RT::A, 4, Buf<2>}, {&RT::A, 7, ColourFlags}};

constexpr CellWrite kNoteCells[] = {
    {&RT::K, 1, Buf<1>}, {&RT::K, 2, Buf<2>}, {&RT::K, 4, Conv<NoteText, 4>}, {&RT::K, 5, Lit<"0">}};

constexpr CellWrite kSptCells[] = {
    {&RT::C, 1, Buf<1>},     {&RT::C, 2, Join<8, 9>}, {&RT::C, 3, Pair<2, 3>},
    {&RT::C, 4, Pair<4, 5>}, {&RT::C, 5, Pair<6, 7>}, {&RT::C, 6, Lit<"0">},
    {&RT::C, 7, Buf<10>},
};

constexpr CellWrite kLugeonCells[] = {
    {&RT::P, 0, Buf<10>}, {&RT::P, 1, Buf<1>}, {&RT::P, 2, Buf<2>}, {&RT::P, 3, Buf<3>},
    {&RT::P, 4, Buf<4>},  {&RT::P, 5, Buf<5>}, {&RT::P, 6, Buf<6>}, {&RT::P, 7, Buf<7>},
    {&RT::P, 8, Buf<8>},  {&RT::P, 9, Conv<ConvertTwoToEight, 9>},
};

// Columns 4 and 5 keep the states the file names.
constexpr CellWrite kDensityCells[] = {
    {&RT::e, 1, Buf<1>}, {&RT::e, 2, Conv<RelativeDensity, 2>}, {&RT::e, 3, Conv<RelativeConsistency, 3>},
    {&RT::e, 4, Buf<4>}, {&RT::e, 5, Buf<5>}};

constexpr CellWrite kSampleCells[] = {
    {&RT::E, 1, Buf<1>}, {&RT::E, 2, Buf<2>}, {&RT::E, 3, Buf<3>},
    {&RT::E, 4, Conv<ConvertNumberToLetterCode, 4>}, {&RT::E, 5, Buf<6>}, {&RT::E, 6, Lit<"">},
};

constexpr CellWrite kSoilClassCells[] = {{&RT::I, 1, Buf<1>}, {&RT::I, 2, Buf<2>}};

constexpr CellWrite kLoadingTestCells[] = {
    {&RT::G, 1, Buf<1>},    {&RT::G, 2, Buf<1>},    {&RT::G, 3, Lit<"孔内載荷試験">}, {&RT::G, 4, Buf<3>},
    {&RT::G, 5, Lit<"">}, {&RT::G, 6, Lit<"">}, {&RT::G, 7, Lit<"">},             {&RT::G, 8, Lit<"7">},
};

constexpr CellWrite kOtherTestCells[] = {
    {&RT::G, 1, Buf<1>},    {&RT::G, 2, Buf<2>},    {&RT::G, 3, Buf<3>},  {&RT::G, 4, Buf<4>},
    {&RT::G, 5, Lit<"">}, {&RT::G, 6, Lit<"">}, {&RT::G, 7, Lit<"">}, {&RT::G, 8, Lit<"7">},
};

constexpr CellWrite kAgeCells[] = {{&RT::N, 1, Buf<1>}, {&RT::N, 2, Buf<2>}, {&RT::N, 3, Buf<3>}};
constexpr CellWrite kStratumCells[] = {{&RT::n, 1, Buf<1>}, {&RT::n, 2, Buf<2>}, {&RT::n, 3, Buf<3>}};

// Both water-level tables; column 7 of W keeps the year the writer dates the
// reading with.
constexpr CellWrite kWaterLevelCells[] = {
    {&RT::W, 1, Conv<NegatedLevel, 1>},
    {&RT::W, 2, Conv<NormalizeOldDate, 2>},
    {&RT::W, 3, Buf<3>},
    {&RT::W, 4, Lit<"7">},
    {&RT::W, 7, Conv<YearOf, 2>},
    {&RT::W, 9, Buf<4>},
    {&RT::W, 10, Buf<5>},
    {&RT::w, 1, Buf<1>},
    {&RT::w, 2, Conv<NormalizeOldDate, 2>},
    {&RT::w, 3, Conv<NegatedLevel, 1>},
    {&RT::w, 4, Conv<NegatedLevel, 1>},
    {&RT::w, 5, Buf<3>},
    {&RT::w, 6, Lit<"">},
    {&RT::w, 7, Conv<YearOf, 2>},
    {&RT::w, 8, Lit<"">},
};

// Whether the kind's text holds the whole kind code: tens 0 to 2 (none,
// 清水位, 泥水位) and units 0 or 1 (無し), in plain digits.
bool KindTextHoldsCode(const std::string& code) {
  int n = 0;
  if (!plat::ParseWholeInt(code, n) || n < 1 || n > 99) return false;
  return n / 10 <= 2 && n % 10 <= 1;
}

// The remark the file gives; the kind code's name when it gives none.
bool WaterLevelRemark(std::string& out, const CloseRow& in) {
  out = in.b[6].empty() ? ConvertWaterLevelKind(in.b[3]) : in.b[6];
  return true;
}

// Columns 9 and 10 keep the drilling condition (code and name).
constexpr CellWrite kWaterLevelWithKindCells[] = {
    {&RT::W, 1, Conv<NegatedLevel, 1>}, {&RT::W, 2, Conv<NormalizeOldDate, 2>},
    {&RT::W, 3, WaterLevelRemark},      {&RT::W, 4, Lit<"7">},
    {&RT::W, 7, Conv<YearOf, 2>},       {&RT::W, 9, Buf<4>},
    {&RT::W, 10, Buf<5>},
};

// Columns 12 and 13 keep the year of the date and the casing depth.
constexpr CellWrite kDrillingCells[] = {{&RT::J, 1, Buf<1>},           {&RT::J, 2, Conv<NormalizeOldDate, 2>},
                                        {&RT::J, 10, Lit<"1">},        {&RT::J, 12, Conv<YearOf, 2>},
                                        {&RT::J, 13, Buf<3>}};

constexpr CellWrite kFaultZoneCells[] = {
    {&RT::V, 1, Buf<1>}, {&RT::V, 2, Buf<2>}, {&RT::V, 3, Conv<CrushTypeName, 3>}, {&RT::V, 4, Lit<"48">}};

constexpr CellWrite kHoleCells[] = {
    {&RT::H, 1, Buf<1>}, {&RT::H, 2, Buf<2>}, {&RT::H, 3, Conv<ConvertToBCode, 3>}, {&RT::H, 4, Buf<4>},
    {&RT::H, 7, PresenceBits<2, 2, 3, 4, 4, 8>}, {&RT::H, 8, Buf<5>},
};

constexpr CellWrite kCoreTubeCells[] = {{&RT::H, 6, CoreTubeAndBit}, {&RT::H, 7, CoreTubeBitFlag}};

// A value merged into a row by depth; a record holding only its depth
// writes over no value another record of the depth gave.
template <int N>
bool BufIfHeld(std::string& out, const CloseRow& in) {
  if (in.b[N].empty()) return false;
  out = in.b[N];
  return true;
}

// The row's presence word with Bit set (the record stood here, its value
// perhaps empty: the writer keeps its interval).
constexpr CellWrite kDrillingRateCells[] = {{&RT::J, 3, BufIfHeld<2>}, {&RT::J, 10, OrBits<2>}};
constexpr CellWrite kFeedPressureCells[] = {{&RT::J, 4, BufIfHeld<2>}, {&RT::J, 10, OrBits<4>}};
constexpr CellWrite kRotationCells[] = {{&RT::J, 5, BufIfHeld<2>}, {&RT::J, 10, OrBits<8>}};

constexpr CellWrite kWaterFeedCells[] = {
    {&RT::J, 6, Buf<2>}, {&RT::J, 7, Buf<3>}, {&RT::J, 8, Buf<4>}, {&RT::J, 9, Conv<ConvertToWCode, 5>},
    {&RT::J, 10, AddPresenceBits<6, 16, 7, 32, 8, 64, 9, 128>}, {&RT::J, 14, Buf<6>},
};

// Column 4 of O and o: the bits of kCoreRecordBits, which records stood at
// the row's depth (a record holding only its depth keeps its interval).
constexpr CellWrite kCoreRecoveryCells[] = {{&RT::O, 1, Buf<1>},
                                            {&RT::O, 2, Buf<2>},
                                            {&RT::O, 3, Lit<"2">},
                                            {&RT::O, 4, Lit<"64">}};
constexpr CellWrite kMaxCoreLengthCells[] = {{&RT::o, 1, Buf<1>}, {&RT::o, 2, Buf<2>}, {&RT::o, 4, OrBits<32 | 64>}};
constexpr CellWrite kRqdCells[] = {{&RT::o, 3, BufIfHeld<2>}, {&RT::o, 4, OrBits<32 | 128>}};
constexpr CellWrite kCoreMassCells[] = {{&RT::m, 1, Buf<1>}, {&RT::m, 2, Buf<2>}};
constexpr CellWrite kCrushDegreeCells[] = {{&RT::v, 1, Buf<1>}, {&RT::v, 2, Buf<2>}, {&RT::v, 3, Buf<3>}};
constexpr CellWrite kCasingCells[] = {{&RT::T, 1, Buf<1>}, {&RT::T, 2, Conv<ConvertCasingKind, 2>}};
constexpr CellWrite kInstrumentCells[] = {{&RT::U, 1, Buf<1>}, {&RT::U, 2, Buf<2>}, {&RT::U, 3, Buf<3>}};
constexpr CellWrite kTracerDetailCells[] = {{&RT::r, 1, Buf<1>}, {&RT::r, 2, Lit<"">}, {&RT::r, 3, Buf<2>}};
constexpr CellWrite kTracerResultCells[] = {{&RT::R, 1, Buf<1>}, {&RT::R, 2, Buf<2>}, {&RT::R, 3, Buf<3>}};
constexpr CellWrite kRemarkCells[] = {{&RT::k, 1, Buf<1>}, {&RT::k, 2, Buf<2>}, {&RT::k, 3, Lit<"1">}};

using M = CloseMode;

const CloseRule kCloseRules[] = {
    {1001, M::kAppend, nullptr, kGeologyCells},
    {1002, M::kAppend, nullptr, kGeologyCells},
    {1003, M::kAppend, nullptr, kGeologyCells},
    {1004, M::kAppend, nullptr, kGeologyCells},
    {1005, M::kMergeByDepth, &RT::A, kColourCells},
    {1006, M::kAppend, nullptr, kNoteCells, B1OrB2Numeric},
    {1007, M::kCustom, nullptr, {}, B1Numeric, nullptr, MarkNoteFrame},
    {1008, M::kAppend, nullptr, kSptCells, B1Numeric, MillimetresToCentimetres},
    {1009, M::kAppend, nullptr, kSptCells},
    {1010, M::kAppend, nullptr, kLugeonCells, B1AndB10Numeric},
    {1011, M::kCustom, nullptr, {}, LugeonDetailNumeric, nullptr, AddLugeonDetail},
    {1012, M::kAppend, nullptr, kDensityCells},
    {1013, M::kAppend, nullptr, kSampleCells},
    {1014, M::kAppend, nullptr, kSoilClassCells, B1NumericB2Filled},
    {1015, M::kAppend, nullptr, kLoadingTestCells, B1Numeric, nullptr, nullptr, true},
    {1016, M::kAppend, nullptr, kLoadingTestCells, B1Numeric, nullptr, nullptr, true},
    {1020, M::kAppend, nullptr, kOtherTestCells, B1Numeric, nullptr, nullptr, true},
    {1021, M::kAppend, nullptr, kAgeCells},
    {1022, M::kAppend, nullptr, kStratumCells},
    {1023, M::kAppend, nullptr, kWaterLevelCells, WaterReading},
    {1024, M::kAppend, nullptr, kWaterLevelWithKindCells, WaterReading},
    {1025, M::kAppend, nullptr, kDrillingCells, TwoValuesB1Numeric},
    {1026, M::kAppend, nullptr, kDrillingCells, TwoValuesB1Numeric},
    {1027, M::kAppend, nullptr, kFaultZoneCells},
    {1028, M::kAppend, nullptr, kHoleCells},
    {1029, M::kMergeByDepth, &RT::H, kCoreTubeCells},
    {1030, M::kMergeByDepth, &RT::J, kDrillingRateCells},
    {1031, M::kMergeByDepth, &RT::J, kDrillingRateCells},
    {1032, M::kMergeByDepth, &RT::J, kFeedPressureCells},
    {1033, M::kMergeByDepth, &RT::J, kRotationCells},
    {1034, M::kMergeByDepth, &RT::J, kWaterFeedCells, TwoValuesB1Numeric},
    {1035, M::kAppend, nullptr, kCoreRecoveryCells},
    {1036, M::kAppend, nullptr, kMaxCoreLengthCells},
    {1037, M::kMergeByDepth, &RT::o, kRqdCells},
    {1038, M::kAppend, nullptr, kCoreMassCells},
    {1051, M::kCustom, nullptr, {}, B1NumericB2Filled, nullptr, AddJudgementPair},
    {1052, M::kAppend, nullptr, kCrushDegreeCells},
    {1053, M::kAppend, nullptr, kCasingCells},
    {1054, M::kAppend, nullptr, kInstrumentCells},
    {1055, M::kCustom, nullptr, {}, B1Numeric, nullptr, StoreTracerTimes},
    {1056, M::kAppend, nullptr, kTracerDetailCells},
    {1057, M::kAppend, nullptr, kTracerResultCells},
    {1058, M::kAppend, nullptr, kRemarkCells},
};

const CloseRule* FindCloseRule(int state) {
  for (const CloseRule& rule : kCloseRules)
    if (rule.state == state) return &rule;
  return nullptr;
}

void WriteCells(std::span<const CellWrite> cells, const OldBedRowBuffer& b, ExchangeTables& t, int row) {
  std::string value;
  for (const CellWrite& c : cells) {
    TextTable& table = t.*c.table;
    if (c.rule(value, CloseRow{b, table, row, c.column})) table(row, c.column) = value;
  }
}

}  // namespace

// Notes, ages, strata, fault zones, instruments, tracer results.
bool IsIntervalState(int state) {
  for (int s : {1006, 1021, 1022, 1027, 1054, 1057})
    if (state == s) return true;
  return false;
}

std::string CrushTypeName(const std::string& code) {
  static const char* const kNames[] = {"", "シュー", "マイロ", "カタク", "角礫状", "砂・礫混じり粘土状", "粘土状"};
  // A text that is no number is no code: kept as the file gives it.
  if (ReadNumberText(code) == NumberRead::NotNumber) return code;
  const int n = ReadCellInteger(code);
  return n >= 1 && n <= 6 ? kNames[n] : "";
}

bool SameOldBedDepth(const std::string& a, const std::string& b) {
  return SameNumberText(a, b, kDepthTolerance + kDepthRounding);
}

int OldBedRowByDepth(TextTable& table, const std::string& depth, int limit, bool* isNew, std::vector<int>* taken) {
  auto tookRow = [&](int row) {
    return taken != nullptr && std::find(taken->begin(), taken->end(), row) != taken->end();
  };
  int lastSame = 0;  // the last row of the depth the section took already
  for (int row = 1; row <= limit && row < table.Rows(); ++row) {
    if (!Numeric(table(row, 1))) {
      int at = row;
      if (lastSame > 0 && lastSame + 1 < row) {
        // The repeated interval stands beside its depth, not at the end.
        at = lastSame + 1;
        for (int r = row; r > at; --r)
          for (int c = 0; c < table.Cols(); ++c) table(r, c) = std::move(table(r - 1, c));
        table.Clear(at, at, 0, table.Cols() - 1);
        for (int& t : *taken)
          if (t >= at) ++t;
      }
      table(at, 1) = depth;
      if (isNew) *isNew = true;
      if (taken != nullptr) taken->push_back(at);
      return at;
    }
    if (SameOldBedDepth(table(row, 1), depth)) {
      if (tookRow(row)) {
        lastSame = row;
        continue;
      }
      if (isNew) *isNew = false;
      if (taken != nullptr) taken->push_back(row);
      return row;
    }
  }
  return 0;
}

// The rows the records of the section being read merged into; a section
// read anew starts with none.
static std::vector<int>& MergedRows(OldBedReaderState& r, int state) {
  if (r.mergedState != state) {
    r.mergedRows.clear();
    r.mergedState = state;
  }
  return r.mergedRows;
}

void CloseOldBedRecord(int state, OldBedReaderState& r, ExchangeTables& t) {
  const CloseRule* rule = FindCloseRule(state);
  if (rule == nullptr || r.storedFields == 0) return;
  // A record whose depth is no number: the depth was named when it was read,
  // every other value is named here.
  if (r.spoiled) return NameValuesLeftOut(r, state);
  if (state == kWaterLevelCloseState || state == kWaterLevelWithKindCloseState) EmptyLevelWithoutNumber(r);
  if (state >= kWaterLevelCloseState && state <= kExcavationCloseState) ReadRecordDate(r);
  if (state == kSptMillimetreCloseState || state == kSptCentimetreCloseState) EmptySptValuesWithoutNumber(r, state);
  NameCodesNotAsWritten(r, state);
  // A record of an interval needs both its depths (the writer ends the
  // section at a row without them): one without either is left out, named.
  if (IsIntervalState(state) && (!Numeric(r.buffer[1]) || !Numeric(r.buffer[2]))) return NoteRecordNotRead(r, state);
  if (!rule->condition(r)) return NoteRecordNotRead(r, state);
  if (rule->mode == CloseMode::kCustom) {
    rule->custom(r, t);
    return;
  }
  OldBedRowBuffer converted;
  const OldBedRowBuffer* b = &r.buffer;
  if (rule->prepare) {
    converted = r.buffer;
    rule->prepare(converted, r);
    b = &converted;
  }
  int row;
  if (rule->mode == CloseMode::kAppend) {
    row = NextCount(r.rowCounter);
    if (row > r.rowLimit) return NoteLeftOut(r);
  } else {
    row = OldBedRowByDepth(t.*rule->table, (*b)[1], r.rowLimit, nullptr, &MergedRows(r, state));
    if (row == 0) return NoteLeftOut(r);
  }
  // A kind code stands as its text only where the file gives no remark, and
  // only as far as the text holds it; a record not stored was named whole.
  if (state == kWaterLevelWithKindCloseState && !r.buffer[3].empty() &&
      (!r.buffer[6].empty() || !KindTextHoldsCode(r.buffer[3])))
    r.place.NoPlace("孔内水位_水位種別コード");
  WriteCells(rule->cells, *b, t, row);
  if (rule->loadingTest) NextCount(r.loadingTestRows);
}

void CloseJudgementRow(OldBedReaderState& r) {
  if (r.storedFields == 0 || !B1NumericB2Filled(r)) return;
  const int pair = NextCount(r.rowCounter);
  if (pair <= kJudgementPairs) r.codes[pair] = {r.buffer[1], r.buffer[2]};
}

void CloseClassificationData(int kind, OldBedReaderState& r, ExchangeTables& t) {
  constexpr int kPresenceColumn = 9;
  if (r.storedFields == 0 || !B1Numeric(r)) return;
  // The code stays as the file gives it: it refers to the file's own
  // judgement table, which is carried with it, or to the standard's list.
  const std::string& value = r.buffer[2];
  const int column = OldBedKind(kind).sColumn;
  bool isNew = false;
  const int row = OldBedRowByDepth(t.S, r.buffer[1], r.rowLimit, &isNew, &MergedRows(r, OldBedKind(kind).state));
  if (row == 0) return NoteLeftOut(r);
  t.S(row, column) = value;
  const int bit = 1 << column;
  t.S(row, kPresenceColumn) = Bits(isNew ? bit | 3 : ReadCellInteger(t.S(row, kPresenceColumn)) | bit);
}

}  // namespace borlex
