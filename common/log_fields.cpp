/*
 * Splits log lines into field vectors indexed from 1 through SplitCsvLine, tells marker and
 * signature lines apart from data, and reads the trailing numeric lists of a row. ReadValueList
 * only counts what it drops or repairs. TakeValueList turns those counts into account entries
 * against the shared LogSourceLine.
 */
#include "common/log_fields.h"

#include <algorithm>

#include "common/log_account.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

// CR LF is tested first so both characters go. A lone trailing CR stays.
std::string WithoutLineEnd(std::string line) {
  if (line.size() >= 2 && line.compare(line.size() - 2, 2, "\r\n") == 0)
    line.resize(line.size() - 2);
  else if (!line.empty() && line.back() == '\n')
    line.pop_back();
  return line;
}

bool IsMarkerLine(std::string_view line) { return line.size() >= 2 && line[0] == '$' && line[1] == '$'; }

bool IsSignatureLine(std::string_view line, std::string_view signature, bool started) {
  // substr clamps, so a line shorter than the signature simply compares unequal.
  return !started && line.substr(0, signature.size()) == signature;
}

namespace {

// Fields 1..count of line, or every field it holds when all is set; at least
// count + 1 entries. A lone quote is named as a row of record when one is
// given.
std::vector<std::string> SplitLogLine(const std::string& line, int count, bool all, std::string_view record) {
  bool loneQuote = false;
  // Blanks and tabs beside a log field's commas are its layout.
  std::vector<std::string> split = SplitCsvLine(line, all ? -1 : std::max(count, 0), &loneQuote, true);
  if (loneQuote && !record.empty()) NameLoneQuote(record);
  // count + 1 entries make fields 1..count exist; split.size() + 1 makes room for every split
  // field after the unused index 0. With count 3 and 5 fields split, the vector has 6 entries; a
  // negative count asks for at least 1.
  std::vector<std::string> fields(std::max<std::size_t>(count < 0 ? 1 : count + 1, split.size() + 1));
  // Shifted by one so field n sits at index n.
  std::move(split.begin(), split.end(), fields.begin() + 1);
  return fields;
}

}  // namespace

std::vector<std::string> LogLineFields(const std::string& line, int count, std::string_view record) {
  return SplitLogLine(line, count, false, record);
}

std::vector<std::string> AllLogLineFields(const std::string& line, int count, std::string_view record) {
  return SplitLogLine(line, count, true, record);
}

bool HasFieldPast(const std::string& line, int count) {
  const std::vector<std::string> fields = SplitCsvLine(line, -1, nullptr, true);
  // The split is indexed from 0, so index count is the field after the first count. With count 2,
  // "1,2,3" finds "3" and answers true.
  for (std::size_t i = static_cast<std::size_t>(std::max(count, 0)); i < fields.size(); ++i)
    if (!IsBlankLogRow(fields[i])) return true;
  return false;
}

ValueList ReadValueList(const std::vector<std::string>& fields, int from, int max) {
  ValueList v;
  const int end = static_cast<int>(fields.size());
  // Values that are there (not blank) among fields [first, end).
  const auto valuesFrom = [&](int first) {
    int n = 0;
    // Any field that is not empty counts, numbers or not.
    for (int i = std::max(first, 0); i < end; ++i) n += ReadNumberText(fields[i]) == NumberRead::Empty ? 0 : 1;
    return n;
  };
  int kept = 0;
  for (int i = std::max(from, 0); i < end; ++i) {
    // The limit is checked before the field is read, so with max 0 every value present counts as
    // past the limit.
    if (kept == max) {
      v.pastMax = valuesFrom(i);
      return v;
    }
    const NumberRead read = ReadNumberText(fields[i]);
    if (read == NumberRead::Empty) {
      // The empty field ends the list and is not itself counted: "1","2","","3" gives list "1,2,"
      // and afterGap 1.
      v.afterGap = valuesFrom(i + 1);
      return v;
    }
    if (read == NumberRead::NotNumber) {
      // The field that is no number counts as 1, plus every later field that is not empty.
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
  // The limit goes into the item, so "X Y (上限 20個)" tells how many values the row may hold.
  account.Add(kAccountOverLimit, plat::Format("%s (上限 %d個)", item.c_str(), max), LogSourceLine(), v.pastMax);
  return std::move(v.list);
}

}  // namespace borlex
