#include "common/log_values.h"

#include "common/date_text.h"
#include "common/log_account.h"
#include "common/strings.h"
#include "common/table_cells.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "platform/text.h"

namespace borlex {
namespace {

std::string Item(std::string_view record, std::string_view what) {
  return std::string(record) + " " + std::string(what);
}

// A field that holds no number or count: named and emptied where Borlex's
// sections would take its first digits, else kept as typed without a word.
bool LeaveNotNumber(std::string& field, std::string_view record, std::string_view what, bool empty) {
  if (!empty) return false;
  CurrentOpenAccount().Add(kAccountNotNumber, Item(record, what), LogSourceLine());
  field.clear();
  return false;
}

// A month or day line of the header date by the number rule, in its plain
// form ("" for an empty line); false for what is no whole number from 0 to
// 99 (the date is then left out).
bool ReadDatePart(std::string& cell, bool& fullWidth) {
  bool repaired = false;
  const int part = ReadDatePartText(cell, &repaired);
  if (part == kDatePartNone) return false;
  fullWidth = fullWidth || repaired;
  cell = part == kDatePartEmpty ? std::string() : plat::Format("%d", part);
  return true;
}

}  // namespace

void TakeHeaderDate(std::string (&date)[3], int line, std::string_view item) {
  const std::string what(item);
  auto& account = CurrentOpenAccount();
  const auto leaveOut = [&date, &what](const char* heading, const char* part, int at) {
    CurrentOpenAccount().Add(heading, what + " " + part, at);
    for (std::string& cell : date) cell.clear();
  };
  const bool restEmpty = ReadNumberText(date[1]) == NumberRead::Empty && ReadNumberText(date[2]) == NumberRead::Empty;
  int year = 0;
  const DateRead yearRead = ReadTitleYearText(date[0], &year);
  if (yearRead == DateRead::NotDate) {
    DateValue whole;
    if (!restEmpty || !HasDate(ReadDateText(date[0], &whole))) return leaveOut(kAccountNotDate, "年", line);
    if (!whole.hasYear || whole.year == 0)
      return leaveOut(whole.month == 0 && whole.day == 0 ? kAccountNotDate : kAccountValueMissing, "年", line);
    account.Add(kAccountDateRead,
                what + plat::Format(" (%s → %s)", TrimBlanks(date[0]).c_str(),
                                                      ExchangeDateText(whole).c_str()),
                line);
    date[0] = plat::Format("%d", whole.year);
    date[1] = whole.month > 0 ? plat::Format("%d", whole.month) : std::string();
    date[2] = whole.day > 0 ? plat::Format("%d", whole.day) : std::string();
    return;
  }
  if (yearRead == DateRead::Empty) {
    // A month and day without their year are no date of the test.
    if (!restEmpty) return leaveOut(kAccountValueMissing, "年", line);
    for (std::string& cell : date) cell.clear();
    return;
  }
  bool fullWidth = false;
  if (!ReadDatePart(date[1], fullWidth)) return leaveOut(kAccountNotDate, "月", line + 1);
  if (!ReadDatePart(date[2], fullWidth)) return leaveOut(kAccountNotDate, "日", line + 2);
  const int month = ReadCellInteger(date[1]);
  const int day = ReadCellInteger(date[2]);
  if (month == 0 && day != 0) return leaveOut(kAccountNotDate, "月", line + 1);
  if (yearRead == DateRead::Repaired) {
    account.Add(kAccountDateRead,
                what + " 年" + plat::Format(" (%s → %d年)", TrimBlanks(date[0]).c_str(), year),
                line);
    date[0] = plat::Format("%d", year);
  }
  if (fullWidth) account.Add(kAccountFullWidthNumber, what, line + 1);
  if (ReadDateText(plat::Format("%04d-%02d-%02d", year, month, day)) == DateRead::NotDate)
    account.Add(kAccountDateKept, what, line);
}

bool TakeDateField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotDate) {
  DateValue d;
  switch (ReadDateText(field, &d)) {
    case DateRead::Empty:
    case DateRead::Plain: return true;
    case DateRead::Repaired:
      // A two-digit year: the words say the year chosen.
      CurrentOpenAccount().Add(kAccountDateRead, Item(record, what) + ChosenYearNote(d.typedYear, d.year),
                               LogSourceLine());
      return true;
    case DateRead::NotDate: break;
  }
  CurrentOpenAccount().Add(kAccountNotDate, Item(record, what), LogSourceLine());
  if (emptyWhenNotDate) field.clear();
  return false;
}

bool TakeBlowCountField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotCount) {
  std::string plain;
  switch (ReadBlowCountText(field, &plain)) {
    case NumberRead::Empty: field.clear(); return true;
    case NumberRead::Plain: return true;  // as typed: a data file reads back the same
    case NumberRead::Repaired:
      field = plain;
      CurrentOpenAccount().Add(kAccountFullWidthNumber, Item(record, what), LogSourceLine());
      return true;
    case NumberRead::NotNumber: break;
  }
  return LeaveNotNumber(field, record, what, emptyWhenNotCount);
}

bool TakeNumberField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotNumber) {
  switch (ReadNumberText(field)) {
    case NumberRead::Empty:
    case NumberRead::Plain: return true;
    case NumberRead::Repaired:
      field = NormalizeNumberText(field);
      CurrentOpenAccount().Add(kAccountFullWidthNumber, Item(record, what), LogSourceLine());
      return true;
    case NumberRead::NotNumber: break;
  }
  return LeaveNotNumber(field, record, what, emptyWhenNotNumber);
}

void TakeSptCounts(std::vector<std::string>& f, std::string_view record, bool emptyWhenNotCount) {
  static const char* const kWhat[] = {"打撃回数", "打撃回数 0-10cm", "打撃回数 10-20cm", "打撃回数 20-30cm"};
  static const char* const kInterval[] = {"", "0-10cm ", "10-20cm ", "20-30cm "};
  constexpr std::size_t kRemark = 7;
  // Where Borlex reads, a count that is no count (自沈, 貫入不能, "15(10)")
  // leaves its test with that count empty and goes, as typed, into the
  // test's remark, the only place of the format that holds a text.
  std::string moved;
  for (std::size_t c = 2; c <= 5 && c < f.size(); ++c) {
    const std::string typed = f[c];
    if (TakeBlowCountField(f[c], record, kWhat[c - 2], false)) {
      // The test is kept without its total.
      if (c == 2 && f[c].empty() && emptyWhenNotCount)
        CurrentOpenAccount().Add(kAccountKeptWithoutValue, Item(record, "合計打撃回数"), LogSourceLine());
      continue;
    }
    if (!emptyWhenNotCount) continue;
    CurrentOpenAccount().Add(kAccountCountInRemark, Item(record, kWhat[c - 2]), LogSourceLine());
    moved += (moved.empty() ? "" : " ") + std::string(kInterval[c - 2]) + TrimBlanks(typed);
    f[c].clear();
    // The test is classed by the count it was given, not by the emptied one.
    if (c == 2) {
      if (f.size() <= kSptClassCountColumn) f.resize(kSptClassCountColumn + 1);
      f[kSptClassCountColumn] = typed;
    }
  }
  if (moved.empty()) return;
  if (f.size() <= kRemark) f.resize(kRemark + 1);
  f[kRemark] = IsBlankLogRow(f[kRemark]) ? moved : f[kRemark] + " " + moved;
}

bool TakePercentField(std::string& field, std::string_view record, std::string_view what, bool emptyWhenNotNumber) {
  std::string plain;
  switch (ReadPercentText(field, &plain)) {
    case NumberRead::Empty: return true;
    case NumberRead::Plain: field = plain; return true;
    case NumberRead::Repaired:
      field = plain;
      CurrentOpenAccount().Add(kAccountFullWidthNumber, Item(record, what), LogSourceLine());
      return true;
    case NumberRead::NotNumber: break;
  }
  return LeaveNotNumber(field, record, what, emptyWhenNotNumber);
}

}  // namespace borlex
