#include "dravix/values_not_drawn.h"

#include "common/date_text.h"
#include "common/log_account.h"
#include "common/log_title.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "dravix/log_cells.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/numeric_cell.h"
#include "dravix/readers/source_kind.h"
#include "platform/text.h"

namespace dravix {
namespace {

constexpr int kReadingRows = 50;
constexpr int kSoundingRows = 150;  // the rows the sounding graphs walk

std::string ItemOf(const std::string& boring, char record, const char* field, const std::string& value,
                   const std::string& depth) {
  std::string item = boring.empty() ? std::string() : boring + " ";
  item += borlex::LogRecordName(record) + " " + field;
  if (!value.empty()) item += " " + value;
  if (!depth.empty()) item += " (" + depth + "m)";
  return item;
}

// The sounding table's values the graphs do not plot: a cone's blows by the
// count rule of its graphs, a Swedish sounding's load and half-turns by the
// number rule (SwedishQuantity).
void NameSoundingValues(const borlex::RecordTables& t, int sourceKind, const std::string& boring) {
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  if (sourceKind == kSourceCone) {
    for (int i = 1; i <= kSoundingRows && StartsNumeric(t.c(i, kSoundingDepthColumn)); ++i) {
      const borlex::TestCount count = borlex::ReadSoundingCount(t.c(i, kSoundingValueColumn));
      const bool drawn = count.kind == borlex::TestCountKind::Empty || count.HasN() || count.BeyondScale() ||
                         count.kind == borlex::TestCountKind::SelfSinking;
      if (!drawn)
        account.Add(kAccountSoundingCountNotPlotted,
                    ItemOf(boring, 'c', "打撃回数", count.typed, t.c(i, kSoundingDepthColumn)));
    }
    return;
  }
  const bool swedish = sourceKind == kSourceSwedishJ || sourceKind == kSourceSwedishC ||
                       sourceKind == kSourceSectionSwedishJ || sourceKind == kSourceSectionSwedishC;
  if (!swedish) return;
  for (int i = 1; i <= kSoundingRows; ++i) {
    const std::string& depth = t.c(i, kSoundingDepthColumn);
    const std::string& load = t.c(i, kSoundingValueColumn);
    const std::string& turns = t.c(i, kSoundingFurtherColumn);
    if (depth.empty() && load.empty()) break;
    if (depth.empty() || load.empty() || borlex::SwedishQuantity(load, turns)) continue;
    const borlex::NumberRead l = borlex::ReadNumberText(load);
    const borlex::NumberRead n = borlex::ReadNumberText(turns);
    if (!borlex::HasNumber(l))
      account.Add(kAccountSoundingValueNotPlotted, ItemOf(boring, 'c', "荷重Wsw", borlex::TrimBlanks(load), depth));
    if (n != borlex::NumberRead::Empty && !borlex::HasNumber(n))
      account.Add(kAccountSoundingValueNotPlotted, ItemOf(boring, 'c', "半回転数Nsw", borlex::TrimBlanks(turns), depth));
  }
}

// The core graphs' values the number rule does not read (a recovery and an
// RQD with their unit "%" allowed): that depth has no point or bar.
void NameCoreValues(const borlex::RecordTables& t, const std::string& boring) {
  struct Field {
    char record;
    const borlex::TextTable& table;
    int column;
    const char* what;
    bool percent;
  };
  const Field fields[] = {{'O', t.O, 2, "採取率", true}, {'o', t.o, 2, "最大コア長", false}, {'o', t.o, 3, "RQD", true}};
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  for (const Field& f : fields)
    for (int i = 1; i <= borlex::kCoreLengthRows && StartsNumeric(f.table(i, kCoreDepthColumn)); ++i) {
      const std::string& value = f.table(i, f.column);
      if (double v = 0; !borlex::TrimBlanks(value).empty() && !CoreGraphValue(value, f.percent, v))
        account.Add(kAccountSoundingValueNotPlotted,
                    ItemOf(boring, f.record, f.what, borlex::TrimBlanks(value), f.table(i, kCoreDepthColumn)));
    }
}

// The graphs' values the number rule does not read (the core graphs' are
// NameCoreValues'): a Lugeon test's value, lower point, full scales and
// measured points, a tracer logging's values and a qu graph's value. Their
// graphs and columns plot no point for that depth. A qu value is also read as a count's
// blows, and a word such as 自沈 is no value it was ever plotted from; one
// the test's account already named (an interval of a log whose totals are
// the sums of its intervals, its total empty) is not named twice.
void NameGraphValues(const borlex::RecordTables& t, bool totalsFromIntervals, const std::string& boring) {
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  auto name = [&](char record, const char* field, const std::string& value, const std::string& depth) {
    account.Add(kAccountSoundingValueNotPlotted, ItemOf(boring, record, field, borlex::TrimBlanks(value), depth));
  };
  auto notNumber = [](const std::string& cell) {
    return borlex::ReadNumberText(cell) == borlex::NumberRead::NotNumber;
  };
  static const struct {
    int column;
    const char* field;
  } kLugeonValues[] = {{kLugeonValueColumn, "ルジオン値"}, {5, "圧力開始点"}, {6, "注入量開始点"},
                       {kLugeonPressureScaleColumn, "圧力最大スケール"}, {kLugeonFlowScaleColumn, "注入量最大スケール"}};
  for (int i = 1; i <= borlex::kLugeonRows && StartsNumeric(t.P(i, kLugeonTopColumn)) &&
                  StartsNumeric(t.P(i, kLugeonBottomColumn));
       ++i) {
    const std::string& depth = t.P(i, kLugeonTopColumn);
    for (const auto& v : kLugeonValues)
      if (notNumber(t.P(i, v.column))) name('P', v.field, t.P(i, v.column), depth);
    // The detail values' pairs are plotted up to the first with a field that
    // is no number.
    std::string p, q;
    for (int k = 0; k < kLugeonPlotPoints; ++k) {
      borlex::GetCsvField(p, t.P(i, kLugeonDetailColumn), 2 * k + 1);
      borlex::GetCsvField(q, t.P(i, kLugeonDetailColumn), 2 * k + 2);
      if (!borlex::HasNumber(borlex::ReadNumberText(p)) || !borlex::HasNumber(borlex::ReadNumberText(q))) {
        if (notNumber(p) || notNumber(q)) name('P', "有効圧力・注入量", notNumber(p) ? p : q, depth);
        break;
      }
    }
  }
  // A tracer logging's values, a curve each, on its logarithmic graph.
  for (int i = 1; i <= borlex::kTracerRows && StartsNumeric(t.r(i, kTracerDepthColumn)); ++i) {
    std::string value;
    for (int k = 1; k <= kTracerCurves && borlex::GetCsvField(value, t.r(i, kTracerValuesColumn), k) == 1; ++k)
      if (notNumber(value)) name('r', "測定値", value, t.r(i, kTracerDepthColumn));
  }
  for (int i = 1; i <= borlex::kSptRows && StartsNumeric(t.C(i, kSptDepthColumn)); ++i) {
    const std::string& cell = t.C(i, kSptFirstTenColumn);
    if (totalsFromIntervals && borlex::ReadTestCount(t.C(i, kSptBlowsColumn)).kind == borlex::TestCountKind::Empty)
      continue;
    double value = 0;
    if (!QuGraphValue(cell, value) && borlex::ReadTestCount(cell).kind == borlex::TestCountKind::NotCount)
      name('C', "打撃回数 0-10cm", cell, t.C(i, kSptDepthColumn));
  }
}

}  // namespace

bool CoreGraphValue(const std::string& cell, bool percent, double& value) {
  if (!percent) return borlex::HasNumber(borlex::ReadNumberText(cell, &value));
  std::string plain;
  return borlex::HasNumber(borlex::ReadPercentText(cell, &plain)) &&
         borlex::HasNumber(borlex::ReadNumberText(plain, &value));
}

bool QuGraphValue(const std::string& cell, double& value) {
  if (borlex::HasNumber(borlex::ReadNumberText(cell, &value))) return true;
  const borlex::TestCount count = borlex::ReadTestCount(cell);
  if (count.kind != borlex::TestCountKind::Count) return false;
  value = count.blows;
  return true;
}

void NameGraphValuesNotDrawn(const borlex::RecordTables& t, int sourceKind, const std::string& boring) {
  NameGraphValues(t, sourceKind == kSourceTpj || sourceKind == kSourceGtj, boring);
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  // A water reading with its date and no level (a .bor's 9999 among them)
  // has no place to be marked at: named by its date.
  for (int i = 1; i <= CountWaterReadings(t); ++i)
    if (borlex::TrimBlanks(t.W(i, kWaterLevelColumn)).empty())
      account.Add(kAccountReadingWithoutLevel,
                  ItemOf(boring, 'W', "月日", borlex::TrimBlanks(t.W(i, kWaterDateColumn)), ""));
  // A class row running back up the hole: named by its depth and class.
  const std::vector<bool> back = ClassRowsRunningBack(t.S);
  for (std::size_t i = 1; i < back.size(); ++i) {
    if (!back[i]) continue;
    const int r = static_cast<int>(i);
    std::string grade = borlex::TrimBlanks(t.S(r, kClassRockGradeColumn));
    for (int c = 3; c < kClassRockGradeColumn && grade.empty(); ++c) grade = borlex::TrimBlanks(t.S(r, c));
    account.Add(kAccountClassRowAbove, ItemOf(boring, 'S', "深度", grade, borlex::TrimBlanks(t.S(r, kClassDepthColumn))));
  }
}

void NameTitleValuesNotDrawn(const borlex::RecordTables& t, bool titleBlock) {
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  for (const borlex::TitleNumberField& f : borlex::kTitleNumberFields)
    if ((titleBlock || f.cell != kTitleDrilledLength) && f.read(t.Z[f.cell]).read == borlex::NumberRead::NotNumber)
      account.Add(kAccountTitleValueNotDrawn, ItemOf("", 'Z', f.name, borlex::TrimBlanks(t.Z[f.cell]), ""));
  if (!titleBlock) return;
  // The survey's dates: one the date rule does not read (a year that is no
  // year, a day the calendar does not have, a month or day that is no
  // number) is drawn as typed.
  for (int first : {kTitleStartDate, kTitleEndDate}) {
    const borlex::LogTitleDate d = borlex::ReadLogTitleDate(t.Z, first);
    if (d.read == borlex::DateRead::NotDate || d.month == borlex::kDatePartNone || d.day == borlex::kDatePartNone)
      account.Add(kAccountDateAsTyped, ItemOf("", 'Z', "調査期間", borlex::TypedTitleDate(t.Z, first), ""));
  }
}

std::vector<bool> ClassRowsRunningBack(const borlex::TextTable& s) {
  std::vector<bool> back(1);
  bool any = false;
  double last = 0;
  for (int r = 1; r <= s.RowLimit() && StartsNumeric(s(r, kClassDepthColumn)); ++r) {
    double depth = 0;
    const bool read = borlex::HasNumber(borlex::ReadNumberText(s(r, kClassDepthColumn), &depth));
    back.push_back(read && any && depth < last);
    if (read && !back.back()) any = true, last = depth;
  }
  return back;
}

void NameValuesNotDrawn(const borlex::RecordTables& t, int sourceKind, const std::string& boring) {
  const bool totalsFromIntervals = sourceKind == kSourceTpj || sourceKind == kSourceGtj;
  // A sounding log's test rows hold no counts by the 10 cm.
  const bool sounding = sourceKind == kSourceSwedishJ || sourceKind == kSourceSwedishC ||
                        sourceKind == kSourceSectionSwedishJ || sourceKind == kSourceSectionSwedishC ||
                        sourceKind == kSourceCone;
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  for (int i = 1; i <= borlex::kSptRows && StartsNumeric(t.C(i, kSptDepthColumn)); ++i) {
    const borlex::TestCount count = borlex::ReadTestCount(t.C(i, kSptBlowsColumn));
    const bool drawn = count.kind == borlex::TestCountKind::Empty || count.HasN() || count.BeyondScale() ||
                       count.kind == borlex::TestCountKind::SelfSinking;
    if (!drawn)
      account.Add(kAccountCountNotPlotted, ItemOf(boring, 'C', "打撃回数", count.typed, t.C(i, kSptDepthColumn)));
    // A test without a total whose interval is no count: the total was not
    // made from it (a TPJ or GTJ log sums the intervals), so its N is not plotted.
    if (count.kind != borlex::TestCountKind::Empty) continue;
    static const char* const kIntervals[] = {"打撃回数 0-10cm", "打撃回数 10-20cm", "打撃回数 20-30cm"};
    bool intervalNamed = false, intervalRead = false;
    for (int c = 0; c < 3; ++c) {
      const borlex::TestCount interval = borlex::ReadTestCount(t.C(i, kSptFirstTenColumn + c));
      intervalRead |= interval.kind == borlex::TestCountKind::Count;
      if (!totalsFromIntervals || interval.kind == borlex::TestCountKind::Empty ||
          interval.kind == borlex::TestCountKind::Count)
        continue;
      account.Add(kAccountCountNotPlotted, ItemOf(boring, 'C', kIntervals[c], interval.typed, t.C(i, kSptDepthColumn)));
      intervalNamed = true;
    }
    // Counts by the 10 cm with no total: the N graph plots the total alone,
    // as Borlex keeps the test without it, and says so.
    if (intervalRead && !intervalNamed && !sounding)
      account.Add(kAccountTotalMissing, ItemOf(boring, 'C', "打撃回数", "", t.C(i, kSptDepthColumn)));
  }
  NameSoundingValues(t, sourceKind, boring);
  // Depths and levels the strips place their marks by.
  auto depth = [&](char record, const char* field, const std::string& cell) {
    if (borlex::ReadNumberText(cell) == borlex::NumberRead::NotNumber)
      account.Add(kAccountDepthNotDrawn, ItemOf(boring, record, field, borlex::TrimBlanks(cell), ""));
  };
  for (int i = 1; i <= t.S.RowLimit() && StartsNumeric(t.S(i, kClassDepthColumn)); ++i)
    depth('S', "深度", t.S(i, kClassDepthColumn));
  for (int i = 1; i <= t.V.RowLimit() && StartsNumeric(t.V(i, kFaultTopColumn)); ++i) {
    depth('V', "上端深度", t.V(i, kFaultTopColumn));
    depth('V', "下端深度", t.V(i, kFaultBottomColumn));
  }
  for (int i = 1; i <= CountWaterReadings(t); ++i) depth('W', "水位", t.W(i, kWaterLevelColumn));
  NameCoreValues(t, boring);
  for (int i = 1; i <= kReadingRows; ++i) {
    const std::string& date = t.w(i, kWaterDateColumn);
    if (t.w(i, 1).empty() && date.empty()) break;
    // A plain number there is a value of another layout (a GTJ log's
    // level), not a date typed wrong.
    const bool number = borlex::HasNumber(borlex::ReadNumberText(date));
    if (!number && borlex::ReadDateText(date) == borlex::DateRead::NotDate)
      account.Add(kAccountDateAsTyped, ItemOf(boring, 'w', "月日", date, t.w(i, 1)));
    if (borlex::ReadNumberText(t.w(i, 1)) == borlex::NumberRead::NotNumber)
      account.Add(kAccountLevelNotPlotted, ItemOf(boring, 'w', "水位", borlex::TrimBlanks(t.w(i, 1)), ""));
  }
}

}  // namespace dravix
