#include "dravix/values_not_drawn.h"

#include "common/date_text.h"
#include "common/log_account.h"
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
constexpr int kCoreRows = 250;      // the rows the core graphs walk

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
    for (int i = 1; i <= kCoreRows && StartsNumeric(f.table(i, kCoreDepthColumn)); ++i) {
      const std::string& value = f.table(i, f.column);
      const borlex::NumberRead read = f.percent ? borlex::ReadPercentText(value) : borlex::ReadNumberText(value);
      if (read != borlex::NumberRead::Empty && !borlex::HasNumber(read))
        account.Add(kAccountSoundingValueNotPlotted,
                    ItemOf(boring, f.record, f.what, borlex::TrimBlanks(value), f.table(i, kCoreDepthColumn)));
    }
}

}  // namespace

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
  for (int i = 1; i <= borlex::kWaterLevelRows; ++i)
    if (StartsNumeric(t.W(i, kWaterLevelColumn))) depth('W', "水位", t.W(i, kWaterLevelColumn));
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
