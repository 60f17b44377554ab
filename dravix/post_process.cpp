#include "dravix/post_process.h"

#include <cmath>

#include "common/import_post.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/number_text.h"
#include "common/observation_notes.h"
#include "common/strings.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

using borlex::RecordTables;

namespace {

constexpr int kAlternationBit = 0x100;

// A split percentage, unless the row already holds one of at least 1; a
// text that is no number stays as written (the drawing reads it as none).
void DefaultSplit(std::string& cell, const char* value) {
  if (borlex::NoShare(cell)) cell = value;
}

// The alternation and bracket marks of A row r (see SplitAlternationNames).
void SplitAlternationRow(TextTable& a, int r) {
  if (a(r, kGeologySecondNameColumn).empty()) a(r, kGeologyJoinAfterColumn).clear();
  a(r, kGeologyJoinBeforeColumn) = a(r, kGeologyJoinAfterColumn);
  const std::string name = a(r, kGeologyNameColumn);
  if (name.empty()) return;
  const std::string joining = a(r, kGeologyJoinBeforeColumn);
  const std::size_t alt = plat::FindText(name, "互層");
  if (alt != std::string::npos) {
    const std::string head = name.substr(0, alt);
    bool split = false;
    for (const char* sep : {"･", "・"}) {
      std::string before, after;
      borlex::StrBefore(before, head, sep);
      borlex::StrAfter(after, head, sep);
      if (before.empty() && after.empty()) continue;
      a(r, kGeologyNameColumn) = before;
      a(r, kGeologySecondNameColumn) = after;
      a(r, kGeologyJoinBeforeColumn) = sep;
      // What follows "互層" (砂・シルト互層（有機質）) stays after it: the name
      // is written and drawn whole again.
      a(r, kGeologyJoinAfterColumn) = name.substr(alt);
      DefaultSplit(a(r, kGeologyShareColumn), "49");
      a(r, kGeologyFlagsColumn) = plat::Format("%d", borlex::ReadCellInteger(a(r, kGeologyFlagsColumn)) | kAlternationBit);
      split = true;
      break;
    }
    if (!split) {
      a(r, kGeologyShareColumn) = "98";
      a(r, kGeologyJoinBeforeColumn) = " ";
      a(r, kGeologyJoinAfterColumn).clear();
    }
  } else if (!a(r, kGeologySecondNameColumn).empty()) {
    if (joining == "(" || joining == "（") {
      a(r, kGeologyJoinBeforeColumn) = joining;
      a(r, kGeologyJoinAfterColumn) = joining == "(" ? ")" : "）";
      DefaultSplit(a(r, kGeologyShareColumn), "50");
    } else {
      a(r, kGeologyJoinBeforeColumn) = joining;
      a(r, kGeologyJoinAfterColumn).clear();
      DefaultSplit(a(r, kGeologyShareColumn), "52");
    }
  }
}

}  // namespace

void SplitAlternationNames(RecordTables& t) {
  const int rows = borlex::CountGeologyRows(t);
  borlex::OverwrittenValues lost('A');
  for (int r = 1; r <= rows; ++r) {
    const borlex::GeologyRow old = borlex::GeologyRowOf(t.A, r);
    SplitAlternationRow(t.A, r);
    borlex::NoteAlternationRow(lost, old, t.A, r);
  }
  lost.Enter();
}

void PostProcessBoring(int sourceKind, borlex::RecordTables& t, int patternUpdate) {
  borlex::PostProcessSteps steps;
  steps.alternationNames = SplitAlternationNames;
  steps.olderExchangeFiles = false;
  borlex::ImportPostProcess(sourceKind, t, borlex::DensityConsistencyKind(), steps);
  TakeDataFileForm(t, patternUpdate);
}

void PostProcessBoring(int sourceKind, int patternUpdate) { PostProcessBoring(sourceKind, Tables(), patternUpdate); }

void TakeDataFileForm(RecordTables& t, int patternUpdate) {
  // Latitude and longitude are written from cells 51..56: a coordinate a
  // log gives on its line alone is taken from there.
  borlex::TakeCoordinateLines(t);
  const int rows = borlex::CountGeologyRows(t);
  for (int r = 1; r <= rows; ++r) {
    // A text in the code column of a layer no reader's code step saw (a
    // sounding line's, a TPJ or GTJ layer's) is named before it is replaced.
    borlex::NameCodeOverText(t, r, t.A(r, kGeologyDepthColumn));
    borlex::NameGeologyLayer(t, r, patternUpdate);
  }
  // A value list is written as the last fields of its row and read back as
  // its numeric fields, each followed by ",".
  auto valueLists = [](TextTable& table, int limit, int column, int max) {
    for (int r = 1; r <= limit && borlex::IsNumericText(table(r, 1)) > 0; ++r)
      table(r, column) = borlex::NumericFieldList(borlex::LogLineFields(table(r, column), max), 1, max);
  };
  valueLists(t.P, borlex::kLugeonRows, kLugeonDetailColumn, kLugeonValueListMax);
  valueLists(t.r, borlex::kTracerRows, kTracerValuesColumn, kTracerValueListMax);
}

int CheckObservationLength(int limit) {
  return borlex::TruncateLongObservations(Tables(), limit, borlex::CurrentOpenAccount(), borlex::BangMark::Accepted);
}

std::string GetBracketFormat(const std::string& style) {
  static const struct {
    const char* mark;
    const char* format;
  } kFormats[] = {{"無", "%s"},       {"((", "((%s))"}, {"(", "(%s)"},     {"[", "[%s]"},
                  {"{", "{%s}"},      {"《", "《%s》"}, {"〔", "〔%s〕"}};
  for (const auto& f : kFormats)
    if (plat::FindText(style, f.mark) != std::string::npos) return f.format;
  return "%s";
}

}  // namespace dravix
