#include "dravix/readers/stelvo_record_kinds.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "common/log_account.h"
#include "common/log_title.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/readers/stelvo_file.h"
#include "platform/text.h"

namespace dravix {

namespace {

struct Field {
  int column;
  const char* name;
};

// A record kind as the tables hold it: its rows run from row 1 while the
// depth column starts like a number; an interval's record has its lower
// depth in bottomColumn (0 for a record of one depth).
struct Kind {
  char letter;
  TextTable LogTables::*table;
  int depthColumn;
  int bottomColumn;
  std::vector<Field> fields;
};

// The kinds the file has no block for, each with the fields that hold its
// values (flag and presence columns are the program's own, no values).
const std::vector<Kind>& KindsWithoutBlock() {
  static const std::vector<Kind> kinds = {
      {'S', &LogTables::S, kClassDepthColumn, 0,
       {{2, "色調"}, {3, "硬軟"}, {4, "コア形状"}, {5, "割れ目"}, {6, "風化"}, {7, "変質"}, {kClassRockGradeColumn, "岩級"}}},
      {'O', &LogTables::O, kCoreDepthColumn, 0, {{2, "採取率"}}},
      {'o', &LogTables::o, kCoreDepthColumn, 0, {{2, "最大コア長"}, {3, "RQD"}}},
      {'P', &LogTables::P, kLugeonTopColumn, kLugeonBottomColumn,
       {{kLugeonCriticalColumn, "限界圧力"},
        {kLugeonValueColumn, "ルジオン値"},
        {5, "圧力開始点"},
        {6, "注入量開始点"},
        {kLugeonPressureScaleColumn, "圧力最大スケール"},
        {kLugeonFlowScaleColumn, "注入量最大スケール"},
        {kLugeonDetailColumn, "測定値"}}},
      {'H', &LogTables::H, kHoleDepthColumn, 0,
       {{kHoleDiameterColumn, "孔径"},
        {kHoleProtectionColumn, "孔壁保護"},
        {kHoleProtectionWhyColumn, "孔壁保護実施理由"},
        {kHoleCoreTubeColumn, "コアチューブ・ビット"}}},
      {'I', &LogTables::I, 1, 0, {{2, "土質区分"}}},
      {'V', &LogTables::V, kFaultTopColumn, kFaultBottomColumn, {{kFaultNatureColumn, "性状"}, {4, "備考"}}},
      {'v', &LogTables::v, 1, 2, {{3, "破砕度"}}},
      {'U', &LogTables::U, 1, 2, {{3, "計測機器"}}},
      {'T', &LogTables::T, kCasingDepthColumn, 0, {{kCasingKindColumn, "種別"}}},
      {'R', &LogTables::R, kTracerTopColumn, kTracerBottomColumn, {{kTracerResultColumn, "判定"}}},
      {'r', &LogTables::r, kTracerDepthColumn, 0, {{kTracerValuesColumn, "測定値"}}},
      {'e', &LogTables::e, kDensityDepthColumn, 0, {{2, "相対密度"}, {kConsistencyColumn, "相対稠度"}}},
      {'k', &LogTables::k, 1, 0, {{2, "備考"}, {3, "備考"}}},
      {'n', &LogTables::n, 1, 2, {{3, "地層岩体名"}}},
      {'m', &LogTables::m, 1, 0, {{2, "コア質量"}}},
      {'c', &LogTables::c, kSoundingDepthColumn, 0, {{kSoundingValueColumn, "測定値"}, {kSoundingFurtherColumn, "測定値2"}}},
      {'F', &LogTables::F, kFreeFirstColumn, 0, {{2, "項目2"}, {3, "項目3"}, {4, "項目4"}, {5, "項目5"}}},
      {'Y', &LogTables::Y, 1, 0, {{borlex::kRemarkTextColumn, "記事"}}},
  };
  return kinds;
}

// The fields of the kinds the file writes that its lines leave out.
const std::vector<Kind>& FieldsWithoutPlace() {
  static const std::vector<Kind> kinds = {
      {'C', &LogTables::C, kSptDepthColumn, 0, {{kSptRemarkColumn, "備考"}}},
      {'G', &LogTables::G, kInSituTopColumn, 0, {{kInSituResultColumn, "試験結果"}, {kInSituTextColumn, "記入文字"}}},
      {'J', &LogTables::J, kDrillingDepthColumn, 0,
       {{3, "削孔速度"}, {4, "給圧"}, {5, "回転数"}, {6, "送水圧"}, {kDrillingWaterSupplyColumn, "送水量"}, {8, "排水量"},
        {kDrillingWaterKindColumn, "送水種類"}}},
  };
  return kinds;
}

// A value as the item shows it: blanks around it and the "," that closes a
// value list left out, a line break as a blank.
std::string ValueText(const std::string& cell) {
  std::string v = borlex::TrimBlanks(cell);
  while (!v.empty() && v.back() == ',') v.pop_back();
  for (char& ch : v)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return borlex::TrimBlanks(v);
}

// An item under a kind's heading, which names the kind: the row's depth,
// field and value, short enough that its line keeps the value.
std::string KindItem(const std::string& depth, const std::string& field, const std::string& value) {
  return depth + "m " + field + " " + value;
}

// Whether a layer row at depth carries colour: a classification's colour
// the post-processing took into the layers is written with them.
bool ColourWithLayers(const LogTables& t, const std::string& depth, const std::string& colour) {
  const double d = borlex::ReadCellNumber(depth);
  for (int r = 1; r <= CountGeologyRows(t); ++r)
    if (std::fabs(borlex::ReadCellNumber(t.A(r, kGeologyDepthColumn)) - d) < 0.0005 &&
        t.A(r, kGeologyColourColumn) == colour)
      return true;
  return false;
}

// A row of the second water table that repeats the first's (a landslide
// log's readings copied): written with the first.
bool RepeatsWaterReading(const LogTables& t, int row) {
  for (int c = 1; c <= 8; ++c)
    if (t.w(row, c) != t.W(row, c)) return false;
  return true;
}

struct Named {
  int rows = 0;
  std::vector<std::string> items;
};

// The values of a kind's rows; withKind: each item names the kind too (for
// items under a heading that does not). An interval's lower depth is a value
// of its own; a value list (Lugeon and tracer readings) gives an item a value.
Named NameKind(const LogTables& t, const Kind& kind, bool withKind) {
  const TextTable& table = t.*(kind.table);
  Named named;
  auto add = [&](const std::string& depth, const char* field, const std::string& value) {
    named.items.push_back(withKind ? BorItem(kind.letter, field, value, depth) : KindItem(depth, field, value));
  };
  for (int r = 1; r <= table.RowLimit() && StartsNumeric(table(r, kind.depthColumn)); ++r) {
    const std::string depth = borlex::TrimBlanks(table(r, kind.depthColumn));
    const std::size_t before = named.items.size();
    if (kind.bottomColumn != 0)
      if (const std::string bottom = ValueText(table(r, kind.bottomColumn)); !bottom.empty()) add(depth, "下端深度", bottom);
    for (const Field& f : kind.fields) {
      const std::string value = ValueText(table(r, f.column));
      if (value.empty()) continue;
      if (kind.letter == 'S' && f.column == 2 && ColourWithLayers(t, table(r, kind.depthColumn), table(r, 2))) continue;
      const bool list = (kind.letter == 'P' && f.column == kLugeonDetailColumn) ||
                        (kind.letter == 'r' && f.column == kTracerValuesColumn);
      if (!list) {
        add(depth, f.name, value);
        continue;
      }
      for (std::size_t at = 0; at <= value.size();) {
        std::size_t end = value.find(',', at);  // "," is never a trail byte of CP932
        if (end == std::string::npos) end = value.size();
        if (const std::string v = borlex::TrimBlanks(value.substr(at, end - at)); !v.empty()) add(depth, f.name, v);
        at = end + 1;
      }
    }
    if (named.items.size() > before) ++named.rows;
  }
  return named;
}

// The second water table: readings the first does not repeat.
Named NameSecondWaterTable(const LogTables& t) {
  static const Field kFields[] = {{kWaterLevelColumn, "水位"}, {kWaterDateColumn, "月日"}, {kWaterRemarkColumn, "備考"}};
  Named named;
  for (int r = 1; r <= t.w.RowLimit() && StartsNumeric(t.w(r, kWaterLevelColumn)); ++r) {
    if (RepeatsWaterReading(t, r)) continue;
    const std::string level = borlex::TrimBlanks(t.w(r, kWaterLevelColumn));
    for (const Field& f : kFields)
      if (const std::string value = ValueText(t.w(r, f.column)); !value.empty())
        named.items.push_back(f.column == kWaterLevelColumn ? f.name + (" " + value) : KindItem(level, f.name, value));
    ++named.rows;
  }
  return named;
}

// Title values the file has no line for.
void NameTitleCells(const LogTables& t) {
  static const Field kCells[] = {{kTitleSurveyPurpose, "調査目的"},
                                 {kTitleSurveyObject, "調査対象"},
                                 {76, "主任技師_登録番号"},
                                 {77, "現場代理人_登録番号"},
                                 {78, "コア鑑定者_登録番号"},
                                 {79, "ボーリング責任者_登録番号"},
                                 {104, "電子納品管理者_氏名"},
                                 {105, "電子納品管理者_登録番号"}};
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  for (const Field& f : kCells)
    if (const std::string value = ValueText(t.Z[f.column]); !value.empty())
      account.Add(kAccountBorNoPlace, BorItem('Z', f.name, value, ""));
  // The drilled length has no place either, and a reader of the file makes
  // none from the layers: one the title gives is named whatever its value.
  if (const std::string length = borlex::TrimBlanks(t.Z[kTitleDrilledLength]); !length.empty())
    account.Add(kAccountBorNoPlace, BorItem('Z', "総削孔長", length, ""));
}

}  // namespace

std::string BorKindLeftOutHeading(char record, int rows, int values) {
  return plat::Format("%s の記録は .bor ファイルに入れる所がないため書きません (%d行, %d個の値).",
                      borlex::LogRecordName(record).c_str(), rows, values);
}

void NameRecordsWithoutPlace(const LogTables& t) {
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  auto enter = [&](char letter, const Named& named) {
    if (named.items.empty()) return;
    const std::string heading = BorKindLeftOutHeading(letter, named.rows, static_cast<int>(named.items.size()));
    for (const std::string& item : named.items) account.Add(heading, item);
  };
  for (const Kind& kind : KindsWithoutBlock()) enter(kind.letter, NameKind(t, kind, false));
  enter('w', NameSecondWaterTable(t));
  for (const Kind& kind : FieldsWithoutPlace())
    for (const std::string& item : NameKind(t, kind, true).items) account.Add(kAccountBorNoPlace, item);
  NameTitleCells(t);
}

}  // namespace dravix
