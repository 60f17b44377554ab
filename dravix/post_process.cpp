#include "dravix/post_process.h"

#include "common/import_post.h"
#include "common/log_readers.h"
#include "common/observation_notes.h"
#include "common/strings.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

using borlex::RecordTables;

namespace {

constexpr int kAlternationBit = 0x100;

// A split percentage, unless the row already holds one of at least 1.
void DefaultSplit(std::string& cell, const char* value) {
  if (plat::ParseInt(cell) < 1) cell = value;
}

}  // namespace

void SplitAlternationNames(RecordTables& t) {
  const int rows = borlex::CountGeologyRows(t);
  for (int r = 1; r <= rows; ++r) {
    if (t.A(r, 3).empty()) t.A(r, 11).clear();
    t.A(r, 10) = t.A(r, 11);
    const std::string name = t.A(r, 2);
    if (name.empty()) continue;
    const std::string joining = t.A(r, 10);
    const std::size_t alt = plat::FindText(name, "互層");
    if (alt != std::string::npos) {
      const std::string head = name.substr(0, alt);
      bool split = false;
      for (const char* sep : {"･", "・"}) {
        std::string before, after;
        borlex::StrBefore(before, head, sep);
        borlex::StrAfter(after, head, sep);
        if (before.empty() && after.empty()) continue;
        t.A(r, 2) = before;
        t.A(r, 3) = after;
        t.A(r, 10) = sep;
        t.A(r, 11) = "互層";
        DefaultSplit(t.A(r, 9), "49");
        t.A(r, 7) = plat::Format("%d", plat::ParseInt(t.A(r, 7)) | kAlternationBit);
        split = true;
        break;
      }
      if (!split) {
        t.A(r, 9) = "98";
        t.A(r, 10) = " ";
        t.A(r, 11).clear();
      }
    } else if (!t.A(r, 3).empty()) {
      if (joining == "(" || joining == "（") {
        t.A(r, 10) = joining;
        t.A(r, 11) = joining == "(" ? ")" : "）";
        DefaultSplit(t.A(r, 9), "50");
      } else {
        t.A(r, 10) = joining;
        t.A(r, 11).clear();
        DefaultSplit(t.A(r, 9), "52");
      }
    }
  }
}

void PostProcessBoring(int sourceKind) {
  borlex::PostProcessSteps steps;
  steps.alternationNames = SplitAlternationNames;
  steps.olderExchangeFiles = false;
  borlex::ImportPostProcess(sourceKind, Tables(), borlex::DensityConsistencyKind(), steps);
}

std::string CheckObservationLength(int limit) {
  return borlex::TruncateLongObservations(Tables(), limit, borlex::BangMark::Accepted);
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
