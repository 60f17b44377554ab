// What the pages with a date column share: the year of today for the year
// combo, the year and month kept for the next row, the check of a typed date's
// year, and 年 上書き, which puts one year into every date of the column.
#pragma once

#include <string>

namespace ui {
class Dialog;
class ListViewCtl;
}  // namespace ui

namespace borlex {

// "%Y" of today.
std::string CurrentYearText();
// "yyyy-mm-" of the date in row (from 1) of grid column column when keep is
// set and the date has more than 7 bytes, else "".
std::string KeptYearMonth(const ui::ListViewCtl& grid, int row, int column, bool keep);
// The year of a date typed yyyy-mm-dd: its text before the first "-" (the
// whole text without one), digits only (full-width ones read as theirs);
// false for any other ("2008/04/11", "2008x-1-2", "20.5-1-1", "2e3-1-1").
bool ReadYearOfDate(const std::string& date, int& year);
// Message 4023 when a date that starts like a number has no year
// ReadYearOfDate reads or one below 1900; true when it was shown.
bool WarnEarlyYear(const std::string& date);
// 年 上書き: the year typed into combo yearId replaces the year of every date
// of the form year-rest in column column of rows 1..lastRow, in its plain
// form; message 4011, nothing changed, when the year is no whole number the
// number rule reads or is below 1900. True when the dates were set.
bool OverwriteYear(ui::Dialog& dlg, int yearId, ui::ListViewCtl& grid, int column, int lastRow);

}  // namespace borlex
