#include "common/log_values.h"

#include "common/date_text.h"
#include "common/log_account.h"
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
  switch (ReadDateText(field)) {
    case DateRead::Empty:
    case DateRead::Plain: return true;
    case DateRead::Repaired:
      CurrentOpenAccount().Add(kAccountDateRead, Item(record, what), LogSourceLine());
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
  for (std::size_t c = 2; c <= 5 && c < f.size(); ++c) TakeBlowCountField(f[c], record, kWhat[c - 2], emptyWhenNotCount);
}

}  // namespace borlex
