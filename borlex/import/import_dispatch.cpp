#include "borlex/import/import_dispatch.h"

#include <vector>

#include "common/import_post.h"
#include "common/record_tables.h"
#include "common/table_cells.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/table_cells.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/text.h"
#include "borlex/import/old_bed_reader.h"
#include "borlex/import/section_writer.h"

namespace borlex {

void ImportParseLine(int formatCode, std::string line, LogRowUse use) {
  line = WithoutLineEnd(std::move(line));
  const bool forSections = use == LogRowUse::Sections;
  switch (formatCode) {
    case 510: {
      TivraTargets targets = BorlexTivraTargets(BoringTables());
      targets.forSections = forSections;
      if (const int kind = ParseTivraLine(line, 0, targets); kind >= 1) DensityConsistencyKind() = kind;
      return;
    }
    case 480:
    case 490:
    case 500:
    case 600: ParseJacicLine(line, 0, BoringTables(), forSections, formatCode); return;
    default:
      if (formatCode >= 110 && formatCode <= 209) ImportOldBedLine(line, formatCode);
      return;
  }
}

void ImportParseText(int formatCode, std::string_view text, int firstLine, LogRowUse use) {
  OldBedReader().renumbered.clear();
  if (formatCode >= 110 && formatCode <= 209) {
    ImportOldBedText(text, formatCode);
    return;
  }
  // A whole file: the log readers start afresh (a record met in an earlier
  // file does not go on in this one, whatever stands before its signature).
  ImportReaders() = {};
  // CR LF, LF and a lone CR end a line alike; lines are counted from the
  // first one given, firstLine being its line in the file.
  const std::vector<std::string> lines = SplitLogLines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    LogSourceLine() = firstLine + static_cast<int>(n);
    ImportParseLine(formatCode, lines[n], use);
  }
}

void ImportPostProcess(int formatCode) {
  PostProcessSteps steps;
  steps.alternationNames = ComposeAlternationNamesKeepingTails;
  ExchangeTables& t = BoringTables();
  TakeLogTitle(formatCode, t);
  // A soil log's hole rows become its drilling days: each is written with its
  // depth whatever its date holds (the rows it takes over were days too).
  int holeRows = 0;
  while (formatCode == 500 && holeRows < kHoleRows && !t.H(holeRows + 1, kHoleDepthColumn).empty()) ++holeRows;
  ImportPostProcess(formatCode, t, DensityConsistencyKind(), steps);
  for (int r = 1; r <= holeRows; ++r) t.J(r, kDrillingRecordColumn) = "1";
}

void NameDensityRowsUnused() {
  if (DensityConsistencyKind() == 1) return;
  const ExchangeTables& t = BoringTables();
  // The rows section 11 walks in its layout 1: from row 1 while the depth
  // starts like a number.
  for (int r = 1; r <= t.e.RowLimit() && IsNumericText(t.e(r, kDensityDepthColumn)) > 0; ++r)
    for (int c = 1; c <= 3; ++c)
      if (!IsBlankLogRow(t.e(r, c))) CurrentOpenAccount().Add(kAccountDensityRowsUnused, LogValueItem('e', c, t.e(r, c)));
}

}  // namespace borlex
