#include "common/observation_notes.h"

#include "common/log_account.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

std::string LongObservationHeading(int limit) {
  return plat::Format("許容長さ=約%d字を越えた観察記事がありました.", limit);
}

int TruncateLongObservations(RecordTables& tables, int limit, OpenAccount& account, BangMark bang) {
  TextTable& k = tables.K;
  int cuts = 0;
  for (int row = 1; row <= kObservationRows && IsNumericText(k(row, kNoteTopColumn), bang) >= 1; ++row) {
    std::string& note = k(row, kNoteTextColumn);
    if (static_cast<int>(note.size()) < limit) continue;
    note = plat::CutAtCharBoundary(note, static_cast<std::size_t>(limit)) + " ";
    account.Add(LongObservationHeading(limit),
                plat::Format("%s %d件目 %sm～", LogRecordName('K').c_str(), row, k(row, kNoteTopColumn).c_str()));
    ++cuts;
  }
  return cuts;
}

}  // namespace borlex
