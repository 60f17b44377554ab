#include "borlex/import/import_dispatch.h"

#include <vector>

#include "common/import_post.h"
#include "common/record_tables.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/table_cells.h"
#include "common/open_account.h"
#include "platform/text.h"
#include "borlex/import/old_bed_reader.h"
#include "borlex/import/section_writer.h"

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

// A remark (record Y, field 3) longer than its section writes: named with
// its line, as what is past the limit is not written.
void NameRemarkPastLimit(char letter, const std::string& line) {
  if (letter != 'Y') return;
  constexpr int kRemarkField = 3;
  const std::vector<std::string> fields = LogLineFields(line, kRemarkField);
  if (fields[kRemarkField].size() > kRemarkContentLimit)
    CurrentOpenAccount().Add(kAccountOverLimit,
                             LogRecordName(letter) + plat::Format(" 第%d項目 (上限 %zuバイト)", kRemarkField,
                                                                  kRemarkContentLimit),
                             LogSourceLine());
}

// A depth the sections need that the readers do not check: an in-situ
// test's lower depth (field 7 of a soil log's row, which the post-processing
// moves to column 2; field 2 of every other log's). Its section writes only
// a test with both depths: a lower depth that is no number is named, one in
// full-width digits read as its value.
struct RequiredDepth {
  int format;  // 0: every other log format
  char letter;
  int field;
};

constexpr RequiredDepth kRequiredDepths[] = {{500, 'G', 7}, {0, 'G', 2}};

void TakeRequiredDepths(int formatCode, char letter, int row) {
  for (const RequiredDepth& d : kRequiredDepths) {
    if ((d.format != 0 && d.format != formatCode) || d.letter != letter) continue;
    TakeDepthField(BoringTables().G(row, d.field), LogRecordName(letter), "下端深度", DepthRule::Required);
    return;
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
      if (forSections && RowPlaced(before, ImportReaders().tivra)) {
        NameFieldsWithoutPlace(formatCode, before.letter, line);
        NameRemarkPastLimit(before.letter, line);
        TakeRequiredDepths(formatCode, before.letter, before.row);
      }
      return;
    }
    case 480:
    case 490:
    case 500:
    case 600: {
      const LogReaderState before = ImportReaders().jacic;
      ParseJacicLine(line, 0, BoringTables(), forSections);
      if (forSections && RowPlaced(before, ImportReaders().jacic)) {
        NameFieldsWithoutPlace(formatCode, before.letter, line);
        NameRemarkPastLimit(before.letter, line);
        TakeRequiredDepths(formatCode, before.letter, before.row);
      }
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

void ImportPostProcess(int formatCode) {
  PostProcessSteps steps;
  steps.alternationNames = ComposeAlternationNamesKeepingTails;
  ImportPostProcess(formatCode, BoringTables(), DensityConsistencyKind(), steps);
}

}  // namespace borlex
