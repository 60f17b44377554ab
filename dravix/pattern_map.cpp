#include "dravix/pattern_map.h"

#include <algorithm>
#include <cmath>

#include "common/geology_names.h"
#include "common/message_ids.h"
#include "common/strings.h"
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
  const double value = plat::ParseNumber(number);
  g.names[next] = rows(r, kNameColumn);
  g.texts[next] = rows(r, kTextColumn);
  g.codes[next] = plat::ParseInt(number);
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

  auto sectionOf = [&](int r) { return plat::ParseInt(rows(r, kSectionColumn)); };
  auto codeOf = [&](int r) { return plat::ParseInt(rows(r, kNumberColumn)); };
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
  auto numeric = [](const std::string& s) { return borlex::IsNumericText(s) >= 1; };
  if (!numeric(a) && !numeric(b) && !numeric(c)) return {};
  long long blows = 0, penetration = 0;  // wide: three saturated counts cannot overflow
  // Blows before "/" and the penetration after it: none after it counts 10,
  // a part that is no number counts nothing; without "/" a full 10 cm.
  auto add = [&](const std::string& s) {
    const std::size_t slash = plat::FindChar(s, '/');
    if (slash == std::string::npos) {
      blows += plat::ParseInt(s);
      penetration += 10;
      return;
    }
    blows += plat::ParseInt(s.substr(0, slash));
    const std::string after = s.substr(slash + 1);
    if (after.empty())
      penetration += 10;
    else if (numeric(after))
      penetration += plat::ParseInt(after);
  };
  if (numeric(a)) add(a);
  if (numeric(b)) add(b);
  if (numeric(c)) add(c);
  const int shown = static_cast<int>(std::clamp(blows, -9LL, 999LL));
  if (penetration == 30) return plat::Format("%2d", shown);
  return plat::Format("%2d/%lld", shown, penetration);
}

}  // namespace dravix
