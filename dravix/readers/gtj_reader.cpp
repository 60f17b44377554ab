// The field layout of the records other than 2000 is not fixed by the file's
// description beyond the table and columns each fills: their fields are taken
// in the order of the columns listed (field 1 to the first column listed and
// so on).
#include "dravix/readers/gtj_reader.h"

#include <algorithm>
#include <vector>

#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/pattern_map.h"
#include "dravix/program_state.h"
#include "dravix/readers/tpj_reader.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kMaxTitleLines = 20;
constexpr int kFaultRows = 20;  // V rows a classification record fills

// What a line of code holds that the reader has no place for: a record it
// does not read, a title code without a cell.
std::string RecordItem(int code) { return plat::Format("記録 %05d", code); }

std::string Text(const std::string& values, int n) { return ConvertBlankFieldText(BlankField(values, n)); }

// A record filling listed columns of one table from fields 1, 2, ...
struct PlainRecord {
  int code;
  char state;
  TextTable LogTables::*table;
  int limit;
  int columns[10];  // ends at 0 (column 0 is never listed here)
  char kind;        // the table's letter, for what an open names
};

const PlainRecord kPlainRecords[] = {
    {3000, 'D', &LogTables::o, 250, {1, 2, 3, 4}, 'o'},
    {3010, 'E', &LogTables::O, 250, {1, 2, 3, 4}, 'O'},
    {3020, 'F', &LogTables::W, 50, {1, 2, 3, 4}, 'W'},
    {3030, 'G', &LogTables::G, 100, {1, 2, 3, 6}, 'G'},
    {3040, 'H', &LogTables::E, 200, {1, 2, 3}, 'E'},
    {3050, 'I', &LogTables::N, 20, {1, 2, 3}, 'N'},
    {4011, 'N', &LogTables::P, 30, {10}, 'P'},
    {5000, 'Q', &LogTables::J, 200, {1, 2, 3, 4, 5, 6, 7, 8, 9}, 'J'},
    {5010, 'R', &LogTables::H, 100, {1, 2, 3, 4}, 'H'},
    {5020, 'S', &LogTables::J, 200, {1, 3, 4, 5}, 'J'},
    {5030, 'T', &LogTables::H, 100, {1, 6}, 'H'},
    {5040, 'U', &LogTables::J, 200, {1, 6, 7, 8, 9}, 'J'},
    {5060, 'W', &LogTables::H, 100, {1, 2, 3}, 'H'},
};

const PlainRecord* FindPlain(int code) {
  for (const PlainRecord& p : kPlainRecords)
    if (p.code == code) return &p;
  return nullptr;
}

char StateOf(int code) {
  if (code >= 1000 && code <= 1099) return 'Z';
  if (const PlainRecord* p = FindPlain(code)) return p->state;
  switch (code) {
    case 2000: return 'A';
    case 2001: return 'B';
    case 2002: return 'C';
    case 3070: return 'K';
    case 4000: return 'L';
    case 4010: return 'M';
    case 5050: return 'V';
    default: return 0;
  }
}

bool Ignored(int code) { return code == 3060 || code == 4020 || code == 4030 || code == 4021 || code == 4031 || code >= 6000; }

void EndTitle(GtjReaderState& s, LogTables& t) {
  if (s.titleDone) return;
  s.titleDone = true;
  SetSignatoryTitles(t);
}

void StoreTitle(GtjReaderState& s, LogTables& t, int code, const std::string& v) {
  auto cells = [&](int first, int count) {
    for (int i = 0; i < count; ++i) t.Z[first + i] = Text(v, 1 + i);
  };
  const std::string text = ConvertBlankFieldText(v);
  switch (code) {
    case 1000: t.Z[kTitleSurveyName] = text; break;
    case 1001: t.Z[kTitleSurveyName] += text; break;
    case 1002: t.Z[kTitleProjectName] = text; break;
    case 1003: t.Z[kTitleProjectName] += text; break;
    case 1004: t.Z[kTitleBoringName] = text; break;
    case 1005: t.Z[kTitleSiteAddress] = text; break;
    case 1006: cells(51, 3); break;
    case 1007: cells(54, 3); break;
    case 1008: t.Z[kTitleClientName] = text; break;
    case 1009:
      t.Z[kTitleDateLead] = Text(v, 1);
      for (int i = 0; i < 5; ++i) t.Z[6 + i] = Text(v, 2 + i);
      break;
    case 1010: t.Z[kTitleCompanyName] = text; break;
    case 1011: t.Z[kTitleCompanyPhone] = text; break;
    case 1012: cells(16, 4); break;
    case 1013:
      // elevation, the text before it, then cells 24..26
      t.Z[kTitleCollarElevation] = Text(v, 1);
      t.Z[kTitleElevationCaption] = Text(v, 2);
      for (int i = 0; i < 3; ++i) t.Z[24 + i] = Text(v, 3 + i);
      break;
    case 1014: t.Z[kTitleDrillingMachine] = text; break;
    case 1015: t.Z[kTitleEngine] = text; break;
    case 1016: t.Z[kTitlePump] = text; break;
    case 1018:
      t.Z[kTitleSiteCode] = Text(v, 1);
      t.Z[kTitleSecondNumber] = Text(v, 2);
      break;
    default:
      if (!borlex::IsBlankLogRow(v)) borlex::NameRowWithoutPlace(RecordItem(code));
      break;
  }
  if (++s.titleLines >= kMaxTitleLines) EndTitle(s, t);
}

void StoreRecord(GtjReaderState& s, LogTables& t, const std::string& v) {
  const int r = s.row;
  switch (s.state) {
    case 'A': {
      if (r > borlex::kGeologyRows) {
        borlex::NameRowPastLimit("地層", borlex::kGeologyRows);
        break;
      }
      // A layer whose depth cannot be placed is named and gives its row to
      // the next; the layers are sorted by depth afterwards.
      std::string depth = BlankField(v, 1);
      if (!borlex::TakeDepthField(depth, "地層", "下端深度", borlex::DepthRule::Required)) {
        --s.row;
        break;
      }
      StoreGeologyLayer(t, r, depth, Text(v, 2));
      break;
    }
    case 'B': {
      // 2001 and 2002 alternate, one layer each: the rows run on by layer.
      const int row = s.classificationRow + 1;
      if (row > borlex::kClassificationRows) {
        borlex::NameRowPastLimit(borlex::LogRecordName('S'), borlex::kClassificationRows);
        break;
      }
      for (int c = 0; c <= 9; ++c) t.S(row, c) = Text(v, 1 + c);
      // A layer's fault zone, when it has one, is the next zone row: a layer
      // without one leaves no empty row, at which every walk would end, and a
      // zone whose top is no depth is named.
      bool fault = false;
      for (int c = 1; c <= 4; ++c) fault = fault || !Text(v, 11 + c - 1).empty();
      std::string top = Text(v, 11);
      if (fault && s.faultRows >= kFaultRows) {
        borlex::NameRowPastLimit(borlex::LogRecordName('V'), kFaultRows);
      } else if (fault && borlex::TakeDepthField(top, borlex::LogRecordName('V'), "上端深度",
                                                 borlex::DepthRule::Required)) {
        ++s.faultRows;
        t.V(s.faultRows, 1) = top;
        for (int c = 2; c <= 4; ++c) t.V(s.faultRows, c) = Text(v, 11 + c - 1);
      }
      s.classificationRow = row;
      break;
    }
    case 'C': {
      // One note per 2001 record, as many lines as it announced.
      if (s.noteRow == 0) {
        const int n = s.notes + 1;
        if (n > borlex::kObservationRows) {
          borlex::NameRowPastLimit(borlex::LogRecordName('K'), borlex::kObservationRows);
          break;
        }
        // A note line without the classification record that gives its row.
        if (n > s.classificationRow) {
          if (!borlex::IsBlankLogRow(ConvertBlankFieldText(v)))
            borlex::CurrentOpenAccount().Add(borlex::kAccountValueMissing, borlex::LogRecordName('K'),
                                             borlex::LogSourceLine());
          break;
        }
        s.noteRow = s.notes = n;
        s.noteLines = 0;
        t.K(n, kNoteTopColumn) = n == 1 ? "0.00" : t.K(n - 1, kNoteBottomColumn);
        t.K(n, kNoteBottomColumn) = t.S(n, kClassDepthColumn);
      }
      const int n = s.noteRow;
      t.K(n, kNoteTextColumn) += ConvertBlankFieldText(v) + kCrLf;
      if (++s.noteLines >= borlex::ReadCellInteger(t.S(n, 0))) {
        t.S(n, 0).clear();
        s.noteRow = 0;
      }
      break;
    }
    case 'K': {
      const int row = s.classificationRow + r;  // continuing after the 2001 rows
      if (row > borlex::kClassificationRows) {
        borlex::NameRowPastLimit(borlex::LogRecordName('S'), borlex::kClassificationRows);
        break;
      }
      t.S(row, kClassDepthColumn) = Text(v, 1);
      t.S(row, kClassRockGradeColumn) = Text(v, 2);
      t.S(row, kClassBitsColumn) = Text(v, 3);
      break;
    }
    case 'L': {
      if (r > borlex::kSptRows) {
        borlex::NameRowPastLimit(borlex::LogRecordName('C'), borlex::kSptRows);
        break;
      }
      std::string depth = BlankField(v, 1);
      const std::string record = borlex::LogRecordName('C');
      if (!borlex::TakeDepthField(depth, record, "深度", borlex::DepthRule::Required) ||
          (r > 1 && !borlex::TakeDepthOrder(depth, t.C(r - 1, kSptDepthColumn), record, "深度", false))) {
        --s.row;
        break;
      }
      t.C(r, kSptDepthColumn) = depth;
      for (int i = 0; i < 3; ++i) t.C(r, 3 + i) = IntervalBlowCount(BlankField(v, 6 + i), BlankField(v, 3 + i));
      t.C(r, kSptBlowsColumn) =
          FormatNValueText(t.C(r, kSptFirstTenColumn), t.C(r, kSptSecondTenColumn), t.C(r, kSptThirdTenColumn));
      break;
    }
    case 'M':
      if (r > borlex::kLugeonRows) {
        borlex::NameRowPastLimit(borlex::LogRecordName('P'), borlex::kLugeonRows);
        break;
      }
      for (int c = 0; c <= 8; ++c) t.P(r, c) = Text(v, 1 + c);
      break;
    case 'N': {
      // A Lugeon test's detail values, blank-separated: its list, each value
      // kept or named.
      if (r > borlex::kLugeonRows) {
        borlex::NameRowPastLimit(borlex::LogRecordName('P'), borlex::kLugeonRows);
        break;
      }
      std::vector<std::string> fields{""};
      for (std::size_t i = 0; i < v.size();) {
        if (v[i] == ' ') {
          ++i;
          continue;
        }
        const std::size_t end = std::min(v.find(' ', i), v.size());
        fields.push_back(ConvertBlankFieldText(v.substr(i, end - i)));
        i = end;
      }
      t.P(r, kLugeonDetailColumn) =
          borlex::TakeValueList(fields, 1, kLugeonValueListMax, borlex::LogRecordName('P'), "詳細データ");
      break;
    }
    case 'V':
      if (r > borlex::kWaterLevelRows) {
        borlex::NameRowPastLimit(borlex::LogRecordName('w'), borlex::kWaterLevelRows);
        break;
      }
      t.J(r, kDrillingDepthColumn) = Text(v, 1);
      t.J(r, kDrillingDateColumn) = Text(v, 2);
      {
        static const int kColumns[] = {1, 2, 3, 4, 5, 8};
        for (int i = 0; i < 6; ++i) t.w(r, kColumns[i]) = Text(v, 3 + i);
      }
      break;
    default: {
      const PlainRecord* p = FindPlain(s.code);
      if (!p) break;
      const int row = s.state == 'U' ? s.drillingRow + r : r;
      if (row > p->limit) {
        borlex::NameRowPastLimit(borlex::LogRecordName(p->kind), p->limit);
        break;
      }
      for (int i = 0; i < 10 && p->columns[i] > 0; ++i) (t.*(p->table))(row, p->columns[i]) = Text(v, 1 + i);
      if (s.code == 5000) s.drillingRow = row;
      break;
    }
  }
}

// A line read while the reader ignores lines: of a record it does not read
// (named by that record's code), a title line past the title, or any line
// before the first record.
void NameIgnoredLine(const GtjReaderState& s, int code, const std::string& values) {
  if (borlex::IsBlankLogRow(values)) return;
  if (code >= 1000 && code <= 1099 && s.titleLines >= kMaxTitleLines)
    borlex::NameRowPastLimit(borlex::LogRecordName('Z'), kMaxTitleLines);
  else if (code == 0 && s.state == 'Z')
    borlex::NameRowWithoutPlace(borlex::LogRecordName('Z'));  // a line without a code in the title
  else
    borlex::NameRowWithoutPlace(RecordItem(code != 0 ? code : s.code));
}

}  // namespace

GtjReaderState& GtjReader() { return ProgramState().gtjReader; }

void ParseGtjLine(const std::string& line) { ParseGtjLine(line, GtjReader(), Tables()); }

void ParseGtjLine(const std::string& line, GtjReaderState& s, LogTables& t) {
  // The signature starts the header line of a file; "GTJ" inside a value or
  // at the start of a later line is data.
  if (borlex::IsSignatureLine(line, "GTJ", s.headerRead)) {
    s = {};
    s.state = 'Z';
    s.headerRead = true;
    return;
  }
  if (line.empty()) return;
  // The record code: the first field of the first five characters, a whole
  // number; 0 (no code) for anything else.
  int code = 0;
  if (!plat::ParseWholeInt(BlankField(line.substr(0, 5), 1), code)) code = 0;
  const std::size_t blank = line.find(' ');
  const std::string values = blank == std::string::npos ? std::string() : line.substr(blank + 1);
  if (s.state == 'Z' && !s.titleDone) {
    if (code >= 1000 && code <= 1099) {
      StoreTitle(s, t, code, values);
      if (s.titleDone) s.state = 0;
      return;
    }
    if (code > 1099) EndTitle(s, t);
  }
  if (code != s.code && code != 0 && s.code != 0) s.codeRows[s.code] = s.row;
  if (Ignored(code)) {
    s.state = 0;
    s.code = code;
    NameIgnoredLine(s, code, values);
    return;
  }
  const char state = StateOf(code);
  if (state == 0 || state == 'Z') {
    // Not a code of the table: the lines continue the current record.
    if (s.state == 0 || s.state == 'Z') {
      NameIgnoredLine(s, code, code == 0 ? line : values);
      return;
    }
  } else if (code != s.code) {
    const bool keepsRow = code == 2001 || code == 2002 || code == 3070 || code == 4010 || code == 5040;
    if (!keepsRow || state != s.state) s.row = s.codeRows[code];
    s.state = state;
    s.code = code;
  }
  ++s.row;
  StoreRecord(s, t, values);
}

}  // namespace dravix
