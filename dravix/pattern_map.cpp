#include "dravix/pattern_map.h"

#include <algorithm>
#include <cmath>

#include "common/geology_names.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/program_state.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

using borlex::GeologyNameTables;

namespace {

constexpr int kMaxLines = 200;
// Columns of a collected line in the scratch rows.
constexpr int kNameColumn = 1, kTextColumn = 2, kNumberColumn = 3, kSectionColumn = 4;

// Appends collected row r as the next entry; false when the tables are full.
bool Append(GeologyNameTables& g, int& next, const TextTable& rows, int r) {
  if (next >= borlex::kGeologyNameEntries) return false;
  const std::string& number = rows(r, kNumberColumn);
  // A number that is no number gives no pattern (code 0): a layer of that
  // name is named by the drawing as one without a pattern.
  const double value = borlex::ReadCellNumber(number);
  g.names[next] = rows(r, kNameColumn);
  g.texts[next] = rows(r, kTextColumn);
  g.codes[next] = borlex::ReadCellInteger(number);
  g.flags[next] = plat::SaturateToInt((value - std::trunc(value)) * 10 + 0.1);
  ++next;
  return true;
}

}  // namespace

void LoadDxfPatternMap(const std::string& path, int flag) {
  GeologyNameTables& g = borlex::GeologyNames();
  g.Clear();
  if (path.size() <= 1) return;
  LogTables& t = Tables();
  TextTable& rows = t.C;  // scratch: name, text, number, section
  int count = 0;
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) {
    ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, path);
  } else {
    const int numberField = flag == 0 ? 3 : 4;
    int section = 0;
    std::string line;
    // Whole lines: a long line is one entry, never two.
    while (count < kMaxLines && in.ReadLine(line)) {
      if (line.size() <= 2) continue;
      std::string name, text, number;
      borlex::GetCsvField(name, line, 1);
      if (!name.empty() && name[0] == '[') {
        ++section;
        continue;
      }
      if (section < 1 || section > 4) continue;
      borlex::GetCsvField(text, line, 2);
      borlex::GetCsvField(number, line, numberField);
      ++count;
      rows(count, kNameColumn) = name;
      rows(count, kTextColumn) = text;
      rows(count, kNumberColumn) = number;
      rows(count, kSectionColumn) = plat::Format("%d", section);
    }
  }

  auto sectionOf = [&](int r) { return borlex::ReadCellInteger(rows(r, kSectionColumn)); };
  auto codeOf = [&](int r) { return borlex::ReadCellInteger(rows(r, kNumberColumn)); };
  int next = 1;
  // One pass per group: the entries it appends are its range.
  auto pass = [&](int group, auto wanted) {
    const int first = next;
    for (int r = 1; r <= count; ++r)
      if (wanted(r) && !Append(g, next, rows, r)) break;
    g.ranges[group] = {first, next - 1};
  };
  pass(1, [&](int r) { return sectionOf(r) == 1 && codeOf(r) > 9999; });
  pass(2, [&](int r) { return sectionOf(r) == 2; });
  pass(3, [&](int r) { return sectionOf(r) == 3; });
  pass(4, [&](int r) { return sectionOf(r) == 1 && codeOf(r) >= 100 && codeOf(r) <= 9999; });
  borlex::ClearBoringTable_C(t);
}

std::string FormatNValueText(const std::string& a, const std::string& b, const std::string& c) {
  // Each interval by the count rule: blows, and after "/" the penetration
  // (every digit of it), else a full 10 cm; an empty one counts nothing. An
  // interval that is no count ("12x", "5/x", 自沈) leaves the test without a
  // total: a sum of the others, or of its first digits, is no count of the test.
  long long blows = 0;  // wide: three saturated counts cannot overflow
  double penetration = 0;
  bool any = false;
  for (const std::string* interval : {&a, &b, &c}) {
    const borlex::TestCount count = borlex::ReadTestCount(*interval);
    if (count.kind == borlex::TestCountKind::Empty) continue;
    if (count.kind != borlex::TestCountKind::Count) return {};
    any = true;
    blows += count.blows;
    penetration += borlex::TestPenetration(count, 10);
  }
  if (!any) return {};
  const int shown = static_cast<int>(std::min(blows, 999LL));
  if (penetration == 30) return plat::Format("%2d", shown);
  return plat::Format("%2d/%s", shown, plat::Format("%.10g", penetration).c_str());
}

}  // namespace dravix
