#include "dravix/values_not_drawn.h"

#include "common/date_text.h"
#include "common/log_account.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "dravix/log_cells.h"
#include "common/test_count.h"
#include "dravix/numeric_cell.h"
#include "dravix/readers/source_kind.h"
#include "platform/text.h"

namespace dravix {
namespace {

constexpr int kReadingRows = 50;

std::string ItemOf(const std::string& boring, char record, const char* field, const std::string& value,
                   const std::string& depth) {
  std::string item = boring.empty() ? std::string() : boring + " ";
  item += borlex::LogRecordName(record) + " " + field + " " + value;
  if (!depth.empty()) item += " (" + depth + "m)";
  return item;
}

}  // namespace

void NameValuesNotDrawn(const borlex::RecordTables& t, int sourceKind, const std::string& boring) {
  const bool totalsFromIntervals = sourceKind == kSourceTpj || sourceKind == kSourceGtj;
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  for (int i = 1; i <= borlex::kSptRows && StartsNumeric(t.C(i, kSptDepthColumn)); ++i) {
    const borlex::TestCount count = borlex::ReadTestCount(t.C(i, kSptBlowsColumn));
    const bool drawn = count.kind == borlex::TestCountKind::Empty || count.HasN() || count.BeyondScale() ||
                       count.kind == borlex::TestCountKind::SelfSinking;
    if (!drawn)
      account.Add(kAccountCountNotPlotted, ItemOf(boring, 'C', "打撃回数", count.typed, t.C(i, kSptDepthColumn)));
    // A test without a total whose interval is no count: the total was not
    // made from it (a TPJ or GTJ log sums the intervals), so its N is not plotted.
    if (!totalsFromIntervals || count.kind != borlex::TestCountKind::Empty) continue;
    static const char* const kIntervals[] = {"打撃回数 0-10cm", "打撃回数 10-20cm", "打撃回数 20-30cm"};
    for (int c = 0; c < 3; ++c) {
      const borlex::TestCount interval = borlex::ReadTestCount(t.C(i, kSptFirstTenColumn + c));
      if (interval.kind != borlex::TestCountKind::Empty && interval.kind != borlex::TestCountKind::Count)
        account.Add(kAccountCountNotPlotted, ItemOf(boring, 'C', kIntervals[c], interval.typed, t.C(i, kSptDepthColumn)));
    }
  }
  for (int i = 1; i <= kReadingRows; ++i) {
    const std::string& date = t.w(i, kWaterDateColumn);
    if (t.w(i, 1).empty() && date.empty()) break;
    // A plain number there is a value of another layout (a GTJ log's
    // level), not a date typed wrong.
    const bool number = borlex::HasNumber(borlex::ReadNumberText(date));
    if (!number && borlex::ReadDateText(date) == borlex::DateRead::NotDate)
      account.Add(kAccountDateAsTyped, ItemOf(boring, 'w', "月日", date, t.w(i, 1)));
  }
}

}  // namespace dravix
