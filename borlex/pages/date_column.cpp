#include "borlex/pages/date_column.h"

#include <ctime>

#include "common/message_ids.h"
#include "common/strings.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {
constexpr double kFirstYear = 1900;
}  // namespace

std::string CurrentYearText() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return plat::Format("%d", local.tm_year + 1900);
}

std::string KeptYearMonth(const ui::ListViewCtl& grid, int row, int column, bool keep) {
  if (!keep || row < 1 || row > grid.GetItemCount()) return "";
  std::string date = grid.GetItemText(row - 1, column - 1);
  return date.size() > 7 ? date.substr(0, 8) : std::string();
}

bool WarnEarlyYear(const std::string& date) {
  if (IsNumericText(date) < 1) return false;
  std::string year;
  StrBeforeOrAll(year, date, "-");
  if (plat::ParseNumber(year) >= kFirstYear) return false;
  ui::MessageBoxId(kMsgDateFormat);
  return true;
}

bool OverwriteYear(ui::Dialog& dlg, int yearId, ui::ListViewCtl& grid, int column, int lastRow) {
  const std::string year = dlg.GetDlgItemText(yearId);
  if (plat::ParseNumber(year) < kFirstYear) {
    ui::MessageBoxId(kMsgUnsuitableData);
    return false;
  }
  for (int r = 0; r < lastRow; ++r) {
    std::string date = grid.GetItemText(r, column - 1), rest;
    if (date.size() <= 5 || date.find('-') == std::string::npos) continue;
    StrAfter(rest, date, "-");
    grid.SetItemText(r, column - 1, year + "-" + rest);
  }
  return true;
}

}  // namespace borlex
