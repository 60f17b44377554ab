#include "borlex/delivery/imported_log_fields.h"

#include <algorithm>
#include <cstdio>

#include "common/csv_quote.h"
#include "common/date_text.h"
#include "common/format_detect.h"
#include "common/log_text.h"
#include "common/log_title.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "common/table_cells.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

bool ReadChosenLog(const std::string& path, OutsideText& source, int& code) {
  // A pipe would wait for a writer for good.
  if (const std::string refusal = RefusalOfPath(path); !refusal.empty()) {
    ui::MessageBoxText(refusal, ui::MbButtons::Ok);
    return false;
  }
  if (!ReadOutsideFile(path, source)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return false;
  }
  const std::string& text = source.text;
  code = DetectDataFileFormat(text.substr(0, std::min(text.find_first_of("\r\n"), text.size())));
  return true;
}

bool IsLogFormat(int code) {
  return code == kFormatJacicRock || code == kFormatJacicLandslide || code == kFormatJacicSoil ||
         code == kFormatTivra || code == kFormatJacicHarbour;
}

namespace {

std::string ImportedDate(const std::string& era, const std::string& eraYear, const std::string& month,
                         const std::string& day) {
  // A file that gives no date shows none ("0000-00" would be saved as one).
  if (TrimBlanks(eraYear).empty() && TrimBlanks(month).empty() && TrimBlanks(day).empty()) return std::string();
  char buf[64];
  std::string date;
  const LogTitleDate read = ReadLogTitleDate(era, eraYear, month, day);
  // A day the calendar does not have is shown as typed, never as another day.
  const int year = HasDate(read.read) || read.noSuchDay ? read.year : -1;
  if (year < 0) {
    date = "0000-";
  } else {
    std::snprintf(buf, sizeof buf, "%04d-", year);
    date = buf;
  }
  // Month and day by the title's date-part rule: "4x" and "4.5" are no month.
  if (const int m = ReadDatePartText(month); m >= 1) {
    std::snprintf(buf, sizeof buf, "%02d-", m);
    date += buf;
  }
  std::snprintf(buf, sizeof buf, "%02d", std::max(ReadDatePartText(day), 0));
  return date + buf;
}

}  // namespace

std::string ImportedDate(const std::string& eraYear, const std::string& month, const std::string& day) {
  return ImportedDate(std::string(), eraYear, month, day);
}

std::string ImportedDate(const TextTable& z, int first) {
  return ImportedDate(TitleEraCell(z, first), z[first], z[first + 1], z[first + 2]);
}

namespace {

// A depth as a list line or an edit shows it: format (two decimals) when that
// says its value, else the number as read, every digit kept; a depth not
// given stays empty.
std::string DepthText(const std::string& cell, const char* format) {
  const std::string depth = NormalizeNumberText(cell);
  if (depth.empty()) return depth;
  // A text the number rule does not read ("12x") shows as typed.
  return FormatKeepingDigits(format, depth);
}

}  // namespace

std::vector<std::string> ImportedSampleLines(const RecordTables& t, bool stopAtGap) {
  std::vector<std::string> lines;
  for (int r = 1; r <= kSampleRows; ++r) {
    if (IsNumericText(t.E(r, kSampleTopColumn)) < 1) {
      if (stopAtGap) break;
      continue;
    }
    lines.push_back(DepthText(t.E(r, kSampleTopColumn), "%5.2f") + "," +
                    DepthText(t.E(r, kSampleBottomColumn), "%5.2f") + "," +
                    QuoteCsvField(t.E(r, kSampleNumberColumn)) + "," + QuoteCsvField(t.E(r, kSampleFlagsColumn)));
  }
  return lines;
}

void ShowImportedTitle(ui::Dialog& dlg, const RecordTables& t) {
  const struct {
    int id;
    int cell;
  } fields[] = {{1000, 1},  {1003, 16}, {1057, 39}, {1073, 4},  {1004, 5},  {1026, 54},
                {1028, 55}, {1030, 56}, {1056, 51}, {1023, 52}, {1027, 53}, {1051, 13}};
  for (const auto& f : fields) dlg.SetDlgItemText(f.id, t.Z[f.cell]);
  dlg.SetDlgItemText(1008, ImportedDate(t.Z, kTitleStartDate));
}

void ShowPickedSample(ui::Dialog& dlg, const ui::ListBoxCtl& list, const SampleFieldIds& ids) {
  const int sel = list.GetCurSel();
  if (sel < 0) {
    for (int id : {ids.top, ids.bottom, ids.number, ids.taking}) dlg.SetDlgItemText(id, "");
    return;
  }
  const std::string item = list.GetText(sel);
  std::string top, bottom, number, taking;
  GetCsvField(top, item, 1);
  GetCsvField(bottom, item, 2);
  GetCsvField(number, item, 3);
  GetCsvField(taking, item, 4);
  dlg.SetDlgItemText(ids.serial, std::to_string(sel + 1));
  dlg.SetDlgItemText(ids.top, DepthText(top, "%.2f"));
  dlg.SetDlgItemText(ids.bottom, DepthText(bottom, "%.2f"));
  dlg.SetDlgItemText(ids.number, number);
  if (double flag = 0; HasNumber(ReadNumberText(taking, &flag))) {
    if (flag == 0 || flag == 1) dlg.SetDlgItemText(ids.taking, flag == 0 ? "0" : "1");
  }
}

}  // namespace borlex
