#include "common/log_fields.h"

#include "common/log_account.h"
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

std::vector<std::string> LogLineFields(const std::string& line, int count) {
  std::vector<std::string> fields(count < 0 ? 1 : count + 1);
  std::string rest = line;
  if (line.size() > kCsvLineLimit) {
    std::string ignored;
    GetCsvField(ignored, line, 1);  // shows its message
    rest = plat::CutAtCharBoundary(line, kCsvLineLimit);
  }
  for (int i = 1; i <= count; ++i) {
    const int next = SplitCsvField(fields[i], rest);
    if (next == 0) break;
    rest.erase(0, static_cast<std::size_t>(next));
    if (rest.empty()) break;  // "a,b," has two fields
  }
  return fields;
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

std::string NumericFieldList(const std::vector<std::string>& fields, int from, int max) {
  std::string list;
  for (int i = from; i < from + max && i < static_cast<int>(fields.size()); ++i) {
    if (IsNumericText(fields[i]) < 1) break;
    list += fields[i];
    list += ',';
  }
  return list;
}

}  // namespace borlex
