/*
 * Carries out the date rules shared by the pages with a date column. ReadYearOfDate is the single
 * year rule: WarnEarlyYear and OverwriteYear both use it, and each shows a message box when a year
 * fails. KeptYearMonth and CurrentYearText only read the grid or the clock.
 */
#include "borlex/pages/date_column.h"

#include <cmath>
#include <ctime>

#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {
// The lowest year that WarnEarlyYear and OverwriteYear accept.
constexpr int kFirstYear = 1900;
}  // namespace

std::string CurrentYearText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // tm_year counts years since 1900, which is why 1900 is added back.
  localtime_r(&now, &local);
  return plat::Format("%d", local.tm_year + 1900);
}

std::string KeptYearMonth(const ui::ListViewCtl& grid, int row, int column, bool keep) {
  // row counts from 1 while the grid counts from 0, hence row - 1 below.
  if (!keep || row < 1 || row > grid.GetItemCount()) return "";
  std::string date = grid.GetItemText(row - 1, column - 1);
  // "2008-04-11" gives "2008-04-"; a date of seven bytes or fewer gives "".
  return date.size() > 7 ? date.substr(0, 8) : std::string();
}

bool ReadYearOfDate(const std::string& date, int& year) {
  std::string text;
  // Without a "-" the whole text is taken; full-width digits become plain ones before the
  // digit-only check.
  StrBeforeOrAll(text, date, "-");
  text = NormalizeNumberText(text);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos &&
         plat::ParseWholeInt(text, year);
}

bool WarnEarlyYear(const std::string& date) {
  // A text that does not start like a number is not taken for a date and gets no warning.
  if (IsNumericText(date) < 1) return false;
  int year = 0;
  if (ReadYearOfDate(date, year) && year >= kFirstYear) return false;
  ui::MessageBoxId(kMsgDateFormat);
  return true;
}

bool OverwriteYear(ui::Dialog& dlg, int yearId, ui::ListViewCtl& grid, int column, int lastRow) {
  // The year goes into every date as the number rule reads it ("２０２０"
  // as 2020): a text it does not read ("2020x") would corrupt every date.
  const std::string year = NormalizeNumberText(dlg.GetDlgItemText(yearId));
  int value = 0;
  // A "-" in the year itself ("2020-04") is refused before any row is touched, so a refused year
  // leaves the column unchanged.
  if (year.find('-') != std::string::npos || !ReadYearOfDate(year, value) || value < kFirstYear) {
    ui::MessageBoxId(kMsgUnsuitableData);
    return false;
  }
  for (int r = 0; r < lastRow; ++r) {
    std::string date = grid.GetItemText(r, column - 1), rest;
    // Dates of five bytes or fewer, or without "-", stay as they are; "2008-04-11" with year 2019
    // becomes "2019-04-11".
    if (date.size() <= 5 || date.find('-') == std::string::npos) continue;
    StrAfter(rest, date, "-");
    grid.SetItemText(r, column - 1, year + "-" + rest);
  }
  return true;
}

}  // namespace borlex
