#include "common/log_values.h"

#include "common/date_text.h"
#include "common/log_account.h"
#include "common/strings.h"
#include "common/number_text.h"
#include "common/open_account.h"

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

}  // namespace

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
