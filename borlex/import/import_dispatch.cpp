#include "borlex/import/import_dispatch.h"

#include <vector>

#include "common/import_post.h"
#include "common/record_tables.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/open_account.h"
#include "platform/text.h"
#include "borlex/import/old_bed_reader.h"

namespace borlex {

namespace {

// A field of a log record that no section of the exchange file holds: the
// tables keep it (Dravix draws some of them), but no writer takes it. Format
// 0 stands for every log format.
struct FieldWithoutPlace {
  int format;
  char letter;  // the record as the log names it
  char kind;    // its table, by which it is named
  int field;
};

constexpr FieldWithoutPlace kFieldsWithoutPlace[] = {
    // A landslide log's reading: its field 3 becomes the level and field 5
    // the remark; the post-processing writes the level and the marks over
    // fields 1 and 4.
    {490, 'W', 'W', 1},
    {490, 'W', 'W', 4},
    // A drilling row's field 11: the rock and landslide logs' column moves
    // give it to the presence bits, which are computed anew; no section of
    // any log's drilling rows takes it.
    {510, 'J', 'J', 11},
    {0, 'B', 'J', 11},
};

// Names each field of the row just placed from line that holds a value and
// has no place in the exchange file, with the line of the source.
void NameFieldsWithoutPlace(int formatCode, char letter, const std::string& line) {
  for (const FieldWithoutPlace& f : kFieldsWithoutPlace) {
    if ((f.format != 0 && f.format != formatCode) || f.letter != letter) continue;
    const std::vector<std::string> fields = LogLineFields(line, f.field);
    if (!IsBlankLogRow(fields[static_cast<std::size_t>(f.field)]))
      CurrentOpenAccount().Add(kAccountNoPlace, LogRecordName(f.kind) + plat::Format(" 第%d項目", f.field),
                               LogSourceLine());
  }
}

// Whether the reader placed a row of its record from the line: the record
// is the same and its row went on by one.
bool RowPlaced(const LogReaderState& before, const LogReaderState& after) {
  return before.letter == after.letter && after.row == before.row + 1;
}

}  // namespace

void ImportParseLine(int formatCode, std::string line, LogRowUse use) {
  line = WithoutLineEnd(std::move(line));
  const bool forSections = use == LogRowUse::Sections;
  switch (formatCode) {
    case 510: {
      TivraTargets targets = BorlexTivraTargets(BoringTables());
      targets.forSections = forSections;
      const LogReaderState before = ImportReaders().tivra;
      if (const int kind = ParseTivraLine(line, 0, targets); kind >= 1) DensityConsistencyKind() = kind;
      if (forSections && RowPlaced(before, ImportReaders().tivra)) NameFieldsWithoutPlace(formatCode, before.letter, line);
      return;
    }
    case 480:
    case 490:
    case 500:
    case 600: {
      const LogReaderState before = ImportReaders().jacic;
      ParseJacicLine(line, 0, BoringTables(), forSections);
      if (forSections && RowPlaced(before, ImportReaders().jacic)) NameFieldsWithoutPlace(formatCode, before.letter, line);
      return;
    }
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
  ImportReaders().tivra = {};
  ImportReaders().jacic = {};
  ImportReaders().kind75 = {};
  // CR LF, LF and a lone CR end a line alike; lines are counted from the
  // first one given, firstLine being its line in the file.
  const std::vector<std::string> lines = SplitLogLines(text);
  for (std::size_t n = 0; n < lines.size(); ++n) {
    LogSourceLine() = firstLine + static_cast<int>(n);
    ImportParseLine(formatCode, lines[n], use);
  }
}

void ImportPostProcess(int formatCode) { ImportPostProcess(formatCode, BoringTables(), DensityConsistencyKind()); }

}  // namespace borlex
