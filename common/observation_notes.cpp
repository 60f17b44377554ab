#include "common/observation_notes.h"

#include "common/log_account.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

std::string LongObservationHeading(int limit) {
  return plat::Format("許容長さ=%dバイト(全角%d字)を越えた観察記事は、その後を切りました(何字目から何字):", limit,
                      limit / 2);
}

namespace {
// The characters of a CP932 text, as the user counts them.
int Characters(std::string_view text) {
  int n = 0;
  for (std::size_t p = 0; p < text.size(); p += plat::CharLength(text, p)) ++n;
  return n;
}
}  // namespace

int TruncateLongObservations(RecordTables& tables, int limit, OpenAccount& account, BangMark bang) {
  TextTable& k = tables.K;
  int cuts = 0;
  for (int row = 1; row <= kObservationRows && IsNumericText(k(row, kNoteTopColumn), bang) >= 1; ++row) {
    std::string& note = k(row, kNoteTextColumn);
    if (static_cast<int>(note.size()) < limit) continue;
    const int whole = Characters(note);
    note = plat::CutAtCharBoundary(note, static_cast<std::size_t>(limit));
    const int kept = Characters(note);
    note += " ";
    // Where and how much, in characters: the note of the depth loses the
    // characters from kept + 1 on.
    const std::string at = LogRecordName('K') + " " + plat::CutAtCharBoundary(k(row, kNoteTopColumn), 10) + "m～ ";
    account.Add(LongObservationHeading(limit), whole > kept ? at + plat::Format("%d字目から%d字", kept + 1, whole - kept)
                                                            : at + "切った字なし");
    ++cuts;
  }
  return cuts;
}

}  // namespace borlex
