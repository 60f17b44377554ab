#include "common/observation_notes.h"

#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

std::string TruncateLongObservations(RecordTables& tables, int limit, BangMark bang) {
  TextTable& k = tables.K;
  int lastCut = 0;
  for (int row = 1; row <= kObservationRows && IsNumericText(k(row, kNoteTopColumn), bang) >= 1; ++row) {
    std::string& note = k(row, kNoteTextColumn);
    if (static_cast<int>(note.size()) >= limit) {
      note = plat::CutAtCharBoundary(note, static_cast<std::size_t>(limit)) + " ";
      lastCut = row;
    }
  }
  if (!lastCut) return {};
  return plat::Format("許容長さ=約%d字を越えた観察記事がありました.（ %sm～）", limit,
                      k(lastCut, kNoteTopColumn).c_str());
}

}  // namespace borlex
