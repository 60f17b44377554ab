#include "dravix/readers/tpj_reader.h"

#include <cmath>

#include "common/geology_names.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_values.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/pattern_map.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

using borlex::BangMark;
using borlex::IsNumericText;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kTitleLines = 20;
constexpr int kMaxLayers = borlex::kGeologyRows;
constexpr int kMaxNotes = borlex::kObservationRows;
constexpr int kMaxSpt = borlex::kSptRows;
constexpr int kMaxSamples = borlex::kSampleRows;
constexpr int kMaxAges = borlex::kAgeRows;
constexpr int kMaxDrilling = borlex::kDrillingRows;
constexpr int kMaxWaterLevels = borlex::kWaterLevelRows;
constexpr int kMaxTests = borlex::kOtherTestRows;

std::string Field(const std::string& line, int n) { return BlankField(line, n); }

// Whether field n of a line is the number value by the number rule.
bool FieldIs(const std::string& line, int n, double value) {
  double v = 0;
  return borlex::HasNumber(borlex::ReadNumberText(Field(line, n), &v)) && v == value;
}

// A line whose first value is -1 closes a block.
bool IsEndLine(const std::string& line) { return FieldIs(line, 1, -1); }

// The writer's number of none: a depth, elevation, level or second it has no
// number for (and both depths of a test without its blow counts).
constexpr double kNoNumber = 9999.0;
std::string Text(const std::string& line, int n) { return ConvertBlankFieldText(BlankField(line, n)); }

bool IsNoNumber(const std::string& field) {
  double v = 0;
  return borlex::HasNumber(borlex::ReadNumberText(field, &v)) && v == kNoNumber;
}
// Field n of a line as a number field: empty where the writer put its none.
std::string NumberField(const std::string& line, int n) {
  std::string field = Field(line, n);
  if (IsNoNumber(field)) field.clear();
  return field;
}
// Two whole-number fields the writer wrote from one "a/b" cell (a month and
// day, or a drilling row's two numbers), each of none ("-1") left out: "a/b",
// "a" with no second, "" with neither.
std::string PairField(const std::string& line, int n) {
  const std::string a = Text(line, n), b = Text(line, n + 1);
  return b.empty() ? a : a + "/" + b;
}

// Position of the first ASCII digit, npos when none; a minus sign just before
// it belongs to the number.
std::size_t NumberStart(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x80) {
      if (i + 1 < text.size()) ++i;  // the trail byte of a double-byte character
      continue;
    }
    if (b >= '0' && b <= '9') return i > 0 && text[i - 1] == '-' ? i - 1 : i;
  }
  return std::string::npos;
}

void SplitFields(LogTables& t, int cell, int first, int count, int fromField) {
  const std::string line = t.Z[cell];
  for (int i = 0; i < count; ++i) t.Z[first + i] = Text(line, fromField + i);
}

// The stored title lines split into their cells.
void SplitTitle(LogTables& t) {
  SplitFields(t, 14, 51, 3, 1);
  SplitFields(t, 15, 54, 3, 1);
  for (int seconds : {53, 56})
    if (IsNoNumber(t.Z[seconds])) t.Z[seconds].clear();
  // The lines as the tables hold them elsewhere, comma-separated: a later
  // split of them gives the same cells.
  for (int line : {14, 15}) {
    const int first = line == 14 ? 51 : 54;
    t.Z[line] = t.Z[first] + "," + t.Z[first + 1] + "," + t.Z[first + 2];
  }
  const std::string date = t.Z[kTitleStartDate];
  t.Z[kTitleDateLead] = Text(date, 1);
  for (int i = 0; i < 6; ++i) t.Z[6 + i] = Text(date, 2 + i);
  SplitFields(t, 16, 16, 4, 1);
  const std::string elevation = t.Z[kTitleCollarElevation];
  const std::size_t start = NumberStart(elevation);
  t.Z[kTitleElevationCaption] = start == std::string::npos ? elevation : elevation.substr(0, start);
  const std::string rest = start == std::string::npos ? std::string() : elevation.substr(start);
  t.Z[kTitleCollarElevation] = NumberField(rest, 1);
  for (int i = 0; i < 3; ++i) t.Z[24 + i] = Text(rest, 2 + i);
  SetSignatoryTitles(t);
}

void StoreTitleLine(TpjReaderState& s, LogTables& t, const std::string& line) {
  ++s.line;
  const int p = s.line;
  const int cell = p <= kTitleLineEntries ? ProgramState().titleLineList[static_cast<std::size_t>(p)] : 0;
  // The boring name (cell 5) is a text field like its neighbours: an empty
  // name comes back empty, not as the "@" the writer puts for it.
  const bool converted = (cell >= 1 && cell <= 5) || (cell >= 20 && cell <= 23) || cell == 39 || cell == 40;
  if (p == 2 || p == 4) {
    t.Z[p / 2] += ConvertBlankFieldText(line);
  } else if (cell > 0) {
    t.Z[cell] = converted ? ConvertBlankFieldText(line) : line;
  }
  if (p >= kTitleLines) {
    SplitTitle(t);
    s.state = 'A';
    s.row = 0;
    s.inLayer = false;
  }
}

// Lines of a layer record after its first: observation notes.
void StoreLayerNoteLine(TpjReaderState& s, LogTables& t, const std::string& line) {
  if (!line.empty() && line[0] == '[') {
    const std::size_t close = plat::FindText(line, "]");
    if (close != std::string::npos) {
      const std::string depthText = line.substr(1, close - 1);
      double depth = 0;
      if (borlex::HasNumber(borlex::ReadNumberText(depthText, &depth)) && depth >= 0.01 && depth <= 1999) {
        if (s.note >= kMaxNotes) {
          s.layerNote = -1;  // notes beyond the table are named, not placed
          borlex::NameRowPastLimit(borlex::LogRecordName('K'), kMaxNotes);
          return;
        }
        s.layerNote = ++s.note;
        t.K(s.note, kNoteTopColumn) = plat::Format("%.2f", depth);
        t.K(s.note, kNoteTextColumn) = ConvertBlankFieldText(line.substr(close + 1)) + kCrLf;
        return;
      }
    }
  }
  if (s.layerNote == 0) {
    // A note at the layer's top is written without its depth.
    if (s.note >= kMaxNotes) {
      s.layerNote = -1;
      borlex::NameRowPastLimit(borlex::LogRecordName('K'), kMaxNotes);
      return;
    }
    s.layerNote = ++s.note;
    t.K(s.note, kNoteTopColumn) =
        s.layer > 1 ? plat::Format("%.2f", borlex::ReadCellNumber(t.A(s.layer - 1, kGeologyDepthColumn))) : "0.00";
  }
  if (s.layerNote > 0) t.K(s.layerNote, kNoteTextColumn) += ConvertBlankFieldText(line) + kCrLf;
}

// The heading the account gave the last entry: what a skipped layer's notes
// are named under.
std::string LastHeading() {
  const auto& entries = borlex::CurrentOpenAccount().Entries();
  return entries.empty() ? std::string(borlex::kAccountNotNumber) : entries.back().heading;
}

void StoreLayerLine(TpjReaderState& s, LogTables& t, const std::string& line) {
  if (s.inLayer) {
    if (line.compare(0, 2, "-1") == 0) {
      s.inLayer = false;
      return;
    }
    // The notes of a layer not placed go with it, named.
    if (!s.refusedLayer.empty()) {
      if (!line.empty())
        borlex::CurrentOpenAccount().Add(s.refusedLayer, "地層 観察記事", borlex::LogSourceLine());
      return;
    }
    if (s.layer > 0) StoreLayerNoteLine(s, t, line);
    return;
  }
  if (IsEndLine(line)) {
    s.state = 'B';
    s.row = 0;
    return;
  }
  s.inLayer = true;
  s.layerNote = 0;
  s.refusedLayer.clear();
  if (s.layer >= kMaxLayers) {
    borlex::NameRowPastLimit("地層", kMaxLayers);
    s.refusedLayer = borlex::kAccountOverLimit;
    return;
  }
  std::string depth = NumberField(line, 1);
  if (!borlex::TakeDepthField(depth, "地層", "下端深度", borlex::DepthRule::Required) ||
      (s.layer > 0 && !borlex::TakeDepthOrder(depth, t.A(s.layer, kGeologyDepthColumn), "地層", "下端深度", true))) {
    s.refusedLayer = LastHeading();
    return;
  }
  ++s.layer;
  StoreGeologyLayer(t, s.layer, depth, Text(line, 2));
  // The colour, which the writer puts after the name.
  t.A(s.layer, kGeologyColourColumn) = Text(line, 3);
}

// Rows of a list block of kind, up to the block's end line; a row past the
// limit, or whose depths (fields 1, and 2 when two) cannot be placed, is
// named. depths holds them, repaired.
bool NextRow(TpjReaderState& s, LogTables& t, const std::string& line, char next, char kind, int limit,
             int depthFields, std::string (&depths)[2]) {
  if (IsEndLine(line)) {
    s.state = next;
    s.row = 0;
    if (next == 'X' && !s.notesCompleted) {
      CompleteObservationRows(t);
      s.notesCompleted = true;
    }
    return false;
  }
  if (line.find_first_not_of(' ') == std::string::npos) return false;
  const std::string record = borlex::LogRecordName(kind);
  if (s.row >= limit) {
    borlex::NameRowPastLimit(record, limit);
    return false;
  }
  const borlex::DepthRule rule = kind == 'C' ? borlex::DepthRule::Required : borlex::DepthRule::Optional;
  depths[0] = NumberField(line, 1);
  depths[1] = depthFields == 2 ? NumberField(line, 2) : Field(line, 2);
  // The row's key: a row the writer gave no depth is left out, named.
  if (depths[0].empty() && IsNoNumber(Field(line, 1))) {
    borlex::CurrentOpenAccount().Add(borlex::kAccountValueMissing,
                                     record + (depthFields == 2 ? " 上端深度" : " 深度"), borlex::LogSourceLine());
    return false;
  }
  if (!borlex::TakeDepthField(depths[0], record, depthFields == 2 ? "上端深度" : "深度", rule)) return false;
  if (depthFields == 2 && !borlex::TakeDepthField(depths[1], record, "下端深度", rule)) return false;
  if (kind == 'C' && s.row > 0 &&
      !borlex::TakeDepthOrder(depths[0], t.C(s.row, kSptDepthColumn), record, "深度", false))
    return false;
  ++s.row;
  return true;
}

// The record lines after the drilling block. Lines of a record number the
// reader has no table for are named; the 1100 lines past the second (the
// writer's export settings, in every file it writes) have no place in the
// log and are passed over.
void StoreRecordLine(TpjReaderState& s, LogTables& t, const std::string& line) {
  if (IsEndLine(line) || borlex::IsBlankLogRow(line)) return;
  // A record number that is no whole number finds no record and is named.
  int record = 0;
  if (!plat::ParseWholeInt(Field(line, 1), record)) record = 0;
  if (record != s.record) {
    s.record = record;
    s.row = 0;
  }
  const int r = ++s.row;
  switch (record) {
    case 1100:
      if (r == 1) t.Z[kTitleSiteCode] = Text(line, 3);
      if (r == 2) t.Z[kTitleSecondNumber] = Text(line, 3);
      break;
    case 1200: {
      if (r > kMaxWaterLevels) {
        borlex::NameRowPastLimit(borlex::LogRecordName('W'), kMaxWaterLevels);
        break;
      }
      // A level of none (the writer's for a reading without water, or one
      // that is no number) is no level; a level that is no number stays as
      // written. A line of neither level nor date holds no reading.
      const std::string level = NumberField(line, 2);
      const std::string date = PairField(line, 3);
      if (borlex::TrimBlanks(level).empty() && date.empty()) {
        --s.row;
        borlex::CurrentOpenAccount().Add(borlex::kAccountValueMissing, borlex::LogRecordName('W') + " 水位",
                                         borlex::LogSourceLine());
        break;
      }
      double value = 0;
      const bool number = borlex::HasNumber(borlex::ReadNumberText(level, &value));
      t.W(r, kWaterLevelColumn) = number ? plat::Format("%.2f", -value) : level;
      t.W(r, kWaterDateColumn) = date;
      t.W(r, kWaterRemarkColumn).clear();
      t.W(r, kWaterFlagsColumn) = "3";
      break;
    }
    case 1300:
      if (r > kMaxTests) {
        borlex::NameRowPastLimit(borlex::LogRecordName('G'), kMaxTests);
        break;
      }
      t.G(r, kInSituTopColumn) = NumberField(line, 2);
      t.G(r, kInSituBottomColumn) = NumberField(line, 3);
      t.G(r, kInSituNameColumn) = Text(line, 4);
      t.G(r, kInSituResultColumn) = Text(line, 5);
      t.G(r, kInSituFlagsColumn) = "85";
      break;
    case 1400:
      if (r <= kMaxSamples)
        t.E(r, kSampleTestColumn) = Text(line, 2);
      else
        borlex::NameRowPastLimit(borlex::LogRecordName('E'), kMaxSamples);
      break;
    default: borlex::NameRowWithoutPlace(plat::Format("記録 %s", Field(line, 1).c_str())); break;
  }
}

}  // namespace

int GetBlankField(std::string& out, const std::string& line, int n) {
  out.clear();
  if (line.empty()) return -1;
  std::size_t i = 0;
  for (int field = 1;; ++field) {
    while (i < line.size() && line[i] == ' ') ++i;
    if (i >= line.size()) return 0;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ') ++i;
    if (field == n) {
      out = line.substr(start, i - start);
      return 1;
    }
  }
}

std::string BlankField(const std::string& line, int n) {
  std::string out;
  GetBlankField(out, line, n);
  return out;
}

std::string ConvertBlankFieldText(const std::string& field) {
  if (field == "@") return {};
  // The writer's "-1" for a text of none; "-1.5" or "-1x" is a text.
  if (int v = 0; plat::ParseWholeInt(field, v) && v == -1) return {};
  // "_" (0x5F) is also a trail byte of CP932 ("点" is 93 5F): only a single
  // byte "_" is a blank.
  std::string out = field;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto b = static_cast<unsigned char>(out[i]);
    if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) {
      ++i;
    } else if (b == '_') {
      out[i] = ' ';
    }
  }
  return out;
}

std::string IntervalBlowCount(const std::string& blows, const std::string& penetration) {
  std::string count = ConvertBlankFieldText(blows);
  if (count.empty()) return count;
  double cm = 0;
  if (borlex::HasNumber(borlex::ReadNumberText(penetration, &cm)) && cm != -1 && cm != 10)
    count += "/" + borlex::NormalizeNumberText(penetration);
  borlex::TakeBlowCountField(count, borlex::LogRecordName('C'), "打撃回数", false);
  return count;
}

void StoreGeologyLayer(LogTables& t, int row, const std::string& depth, const std::string& name) {
  static const char* const kJoiningMarks[] = {"･", "(", "､", "・", "（", "、"};
  t.A(row, kGeologyDepthColumn) = depth;
  std::string first = name, second, mark;
  for (const char* m : kJoiningMarks) {
    const std::size_t at = plat::FindText(name, m);
    if (at == std::string::npos) continue;
    // The full-width point lists words inside one name as well (礫・砂混じり
    // 粘土, 盛土・礫混じり粘土): it joins two names only before "互層".
    if (std::string_view(m) == "・" && plat::FindText(name.substr(at), "互層") == std::string::npos) continue;
    first = name.substr(0, at);
    second = name.substr(at + std::string(m).size());
    mark = m;
    // A bracket's closing half is the joining text after the second name,
    // put back when the name is drawn or written: not part of the name.
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"(", ")"}, {"（", "）"}})
      if (mark == open && second.size() >= close.size() &&
          plat::FindText(second, close) == second.size() - close.size())
        second.resize(second.size() - close.size());
    break;
  }
  t.A(row, kGeologyNameColumn) = first;
  t.A(row, kGeologySecondNameColumn) = second;
  t.A(row, kGeologyJoinAfterColumn) = mark;
  int flags = 144;
  if (!first.empty()) {
    const borlex::ComposedGeologyName g = borlex::ComposeGeologyName(first, "");
    t.A(row, kGeologySymbolColumn) = g.name;
    t.A(row, kGeologyCodeColumn) = plat::Format("%ld.%d", g.major, g.minor);
    flags += 103;
  }
  if (!second.empty())
    t.A(row, kGeologySecondCodeColumn) = plat::Format("%ld", borlex::ComposeGeologyName(second, "").major);
  // Every second name is drawn with its joining texts, not the alternation's
  // alone: a layer of 砂･シルト is drawn whole, not as 砂.
  if (!second.empty()) flags += 256;
  t.A(row, kGeologyFlagsColumn) = plat::Format("%d", flags);
  if (row > 1 && t.A(row - 1, kGeologyNameColumn) == first && !second.empty() &&
      !t.A(row - 1, kGeologySecondNameColumn).empty())
    t.A(row - 1, kGeologyFlagsColumn) = "16";
}

TpjReaderState& TpjReader() { return ProgramState().tpjReader; }

void ParseTpjLine(const std::string& line) { ParseTpjLine(line, TpjReader(), Tables()); }

void ParseTpjLine(const std::string& line, TpjReaderState& s, LogTables& t) {
  // The signature starts the header line of a file; "TPJ" inside a value
  // (a note "旧TPJ孔の近く") or at the start of a later line is data.
  if (borlex::IsSignatureLine(line, "TPJ", s.state != 0)) {
    s = {};
    s.state = 'Z';
    return;
  }
  switch (s.state) {
    case 'Z': StoreTitleLine(s, t, line); break;
    case 'A': StoreLayerLine(s, t, line); break;
    case 'B':
      // The line the writer gives a test without its blow counts holds no
      // depth: named, not placed as a test at 9999 m.
      if (FieldIs(line, 1, kNoNumber) && FieldIs(line, 2, kNoNumber)) {
        borlex::CurrentOpenAccount().Add(borlex::kAccountValueMissing, borlex::LogRecordName('C') + " 深度",
                                         borlex::LogSourceLine());
        break;
      }
      if (std::string d[2]; NextRow(s, t, line, 'E', 'C', kMaxSpt, 1, d)) {
        t.C(s.row, kSptDepthColumn) = d[0];
        for (int i = 0; i < 3; ++i) t.C(s.row, 3 + i) = IntervalBlowCount(Field(line, 3 + 2 * i), Field(line, 4 + 2 * i));
        t.C(s.row, kSptBlowsColumn) = FormatNValueText(t.C(s.row, kSptFirstTenColumn), t.C(s.row, kSptSecondTenColumn),
                                                       t.C(s.row, kSptThirdTenColumn));
      }
      break;
    case 'E':
      if (std::string d[2]; NextRow(s, t, line, 'N', 'E', kMaxSamples, 2, d)) {
        t.E(s.row, kSampleTopColumn) = d[0];
        t.E(s.row, kSampleBottomColumn) = d[1];
        t.E(s.row, kSampleNumberColumn) = Text(line, 3);
        t.E(s.row, kSampleMethodColumn) = Text(line, 4);
      }
      break;
    case 'N':
      if (std::string d[2]; NextRow(s, t, line, 'H', 'N', kMaxAges, 2, d)) {
        t.N(s.row, kAgeTopColumn) = d[0];
        t.N(s.row, kAgeBottomColumn) = d[1];
        t.N(s.row, kAgeNameColumn) = Text(line, 3);
      }
      break;
    case 'H':
      if (std::string d[2]; NextRow(s, t, line, 'X', 'J', kMaxDrilling, 1, d)) {
        t.J(s.row, kDrillingDepthColumn) = d[0];
        t.J(s.row, kDrillingDateColumn) = PairField(line, 2);
      }
      break;
    case 'X': StoreRecordLine(s, t, line); break;
    default:
      // Before any header line: no block to read the line into.
      if (!borlex::IsBlankLogRow(line)) borlex::NameRowWithoutPlace(borlex::kLineBeforeSignature);
      break;
  }
}

void CompleteObservationRows(LogTables& t) {
  const int notes = CountNoteRows(t, 1);
  const int layers = CountGeologyRows(t);
  const std::string bottom = layers > 0 ? t.A(layers, kGeologyDepthColumn) : std::string();
  for (int r = 1; r <= notes; ++r) {
    if (r < notes) {
      t.K(r, kNoteBottomColumn) = StartsNumeric(t.K(r + 1, kNoteTopColumn)) ? t.K(r + 1, kNoteTopColumn) : "0";
    } else {
      t.K(r, kNoteBottomColumn) = bottom;
      t.K(r, kNoteFrameColumn) = "1";
    }
    const double end = borlex::ReadCellNumber(t.K(r, kNoteBottomColumn));
    for (int a = 1; a <= layers; ++a)
      if (std::fabs(borlex::ReadCellNumber(t.A(a, kGeologyDepthColumn)) - end) < 0.002) t.K(r, kNoteFrameColumn) = "1";
  }
  t.Z[kTitleGeologyBottom] = bottom;
}

void SetSignatoryTitles(LogTables& t) {
  t.Z[41] = "主任技師";
  t.Z[42] = "現　場代理人";
  t.Z[43] = "コ　ア鑑定者";
  t.Z[44] = "ボーリング責任者";
}

}  // namespace dravix
