#include "common/log_fields.h"

#include <algorithm>

#include "common/log_account.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

std::string WithoutLineEnd(std::string line) {
  if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
    line.resize(line.size() - 2);
  else if (!line.empty() && line.back() == '\n')
    line.pop_back();
  return line;
}

namespace {

// Fields 1..count of line, or every field it holds when all is set; at least
// count + 1 entries.
std::vector<std::string> SplitLogLine(const std::string& line, int count, bool all) {
  std::vector<std::string> fields(count < 0 ? 1 : count + 1);
  std::string rest = line;
  if (line.size() > kCsvLineLimit) {
    std::string ignored;
    GetCsvField(ignored, line, 1);  // shows its message
    rest = plat::CutAtCharBoundary(line, kCsvLineLimit);
  }
  for (std::size_t i = 1; all || i <= static_cast<std::size_t>(std::max(count, 0)); ++i) {
    if (i >= fields.size()) fields.emplace_back();
    const int next = SplitCsvField(fields[i], rest);
    if (next == 0) break;
    rest.erase(0, static_cast<std::size_t>(next));
    if (rest.empty()) break;  // "a,b," has two fields
  }
  return fields;
}

}  // namespace

std::vector<std::string> LogLineFields(const std::string& line, int count) { return SplitLogLine(line, count, false); }

std::vector<std::string> AllLogLineFields(const std::string& line, int count) {
  return SplitLogLine(line, count, true);
}

bool HasFieldPast(const std::string& line, int count) {
  std::string rest = line.size() > kCsvLineLimit ? plat::CutAtCharBoundary(line, kCsvLineLimit) : line;
  std::string field;
  for (int i = 1;; ++i) {
    const int next = SplitCsvField(field, rest);
    if (i > count && !IsBlankLogRow(field)) return true;
    if (next == 0) return false;
    rest.erase(0, static_cast<std::size_t>(next));
    if (rest.empty()) return false;
  }
}

ValueList ReadValueList(const std::vector<std::string>& fields, int from, int max) {
  ValueList v;
  const int end = static_cast<int>(fields.size());
  // Values that are there (not blank) among fields [first, end).
  const auto valuesFrom = [&](int first) {
    int n = 0;
    for (int i = std::max(first, 0); i < end; ++i) n += ReadNumberText(fields[i]) == NumberRead::Empty ? 0 : 1;
    return n;
  };
  int kept = 0;
  for (int i = std::max(from, 0); i < end; ++i) {
    if (kept == max) {
      v.pastMax = valuesFrom(i);
      return v;
    }
    const NumberRead read = ReadNumberText(fields[i]);
    if (read == NumberRead::Empty) {
      v.afterGap = valuesFrom(i + 1);
      return v;
    }
    if (read == NumberRead::NotNumber) {
      v.notNumber = 1 + valuesFrom(i + 1);
      return v;
    }
    if (read == NumberRead::Repaired) ++v.repaired;
    v.list += NormalizeNumberText(fields[i]);
    v.list += ',';
    ++kept;
  }
  return v;
}

std::string NumericFieldList(const std::vector<std::string>& fields, int from, int max) {
  return ReadValueList(fields, from, max).list;
}

std::string TakeValueList(const std::vector<std::string>& fields, int from, int max, std::string_view record,
                          std::string_view what) {
  ValueList v = ReadValueList(fields, from, max);
  const std::string item = std::string(record) + " " + std::string(what);
  OpenAccount& account = CurrentOpenAccount();
  account.Add(kAccountFullWidthNumber, item, LogSourceLine(), v.repaired);
  account.Add(kAccountNotNumber, item, LogSourceLine(), v.notNumber);
  account.Add(kAccountValueMissing, item, LogSourceLine(), v.afterGap);
  account.Add(kAccountOverLimit, plat::Format("%s (上限 %d個)", item.c_str(), max), LogSourceLine(), v.pastMax);
  return std::move(v.list);
}

}  // namespace borlex
