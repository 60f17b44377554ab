#include "borlex/import/field_test_readers.h"

#include <string>

#include "common/date_text.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kHeaderLineLimit = 200;
constexpr int kPenetrationLineLimit = 1000;
constexpr const char* kPenetrationItem = "貫入記録 貫入量";

// What the account names a header's values by.
constexpr const char* kHeaderRecord = "見出し";
constexpr const char* kTestDate = "見出し 試験年月日";

std::string HeaderItem(const char* what) { return std::string(kHeaderRecord) + " " + what; }

// The source line of header line n, read while the transfer line is.
int HeaderSourceLine(int n, int transferLine) { return LogSourceLine() - (transferLine - n); }

// A depth of the header (metres, written downwards negative) with its sign
// turned, "%.2f", never "-0.00": by the number rule, full-width forms read as
// their value and named; an empty line gives no depth, a line that is no
// number none either, named.
std::string NegatedDepth(const std::string& text, const char* what, int line) {
  double value = 0;
  switch (ReadNumberText(text, &value)) {
    case NumberRead::Empty: return std::string();
    case NumberRead::Repaired: CurrentOpenAccount().Add(kAccountFullWidthNumber, HeaderItem(what), line); break;
    case NumberRead::Plain: break;
    case NumberRead::NotNumber:
      CurrentOpenAccount().Add(kAccountNotNumber, HeaderItem(what), line);
      return std::string();
  }
  return plat::Format("%.2f", -value + 0.0);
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

// The test date of a header: its year, month and day lines (date[0..2], the
// year at source line `line`), as the title cells take them. The year is
// read as the logs write a title's (an era year of one or two digits, H20,
// 令和8, four digits), one in another form turned Western and named; a
// whole date typed on the year line with the month and day lines empty
// (令和8年4月6日, R8.4.6, H20/4/6, 08/4/6, 2026-04-06) is split into the three
// and named as read. The date is left out, and named, when its year is
// missing or no year (a month and day alone, "4/6"), or a month or day is
// no whole number, or a day stands without its month: written without them
// it would give another day. A month and day that are no day of their year
// (2015-02-29, 2011-13-01) are kept as typed and named.
void TakeHeaderDate(std::string (&date)[3], int line) {
  auto& account = CurrentOpenAccount();
  const auto leaveOut = [&date](const char* heading, const char* part, int at) {
    CurrentOpenAccount().Add(heading, std::string(kTestDate) + " " + part, at);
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
                std::string(kTestDate) + plat::Format(" (%s → %s)", TrimBlanks(date[0]).c_str(),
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
                std::string(kTestDate) + " 年" + plat::Format(" (%s → %d年)", TrimBlanks(date[0]).c_str(), year),
                line);
    date[0] = plat::Format("%d", year);
  }
  if (fullWidth) account.Add(kAccountFullWidthNumber, kTestDate, line + 1);
  if (ReadDateText(plat::Format("%04d-%02d-%02d", year, month, day)) == DateRead::NotDate)
    account.Add(kAccountDateKept, kTestDate, line);
}

using Transfer = void (*)(RecordTables&, int);

// Header lines first..first+2 (year, month, day) judged as the test date and
// given to the title's start and end dates alike.
void TransferDate(RecordTables& t, int first, int transferLine) {
  std::string date[3];
  for (int i = 0; i < 3; ++i) date[i] = t.A(first + i, kGeologyDepthColumn);
  TakeHeaderDate(date, HeaderSourceLine(first, transferLine));
  for (int i = 0; i < 3; ++i) t.Z[kTitleStartDate + i] = t.Z[kTitleEndDate + i] = date[i];
}

void TransferLoadHeader(RecordTables& t, int transferLine) {
  auto h = [&t](int n) -> const std::string& { return t.A(n, kGeologyDepthColumn); };
  t.Z[kTitleSurveyName] = h(1);
  t.Z[kTitleBoringName] = h(2);
  TransferDate(t, 8, transferLine);
  t.Z[kTitleChiefEngineer] = h(11);
  t.Z[kTitleCompanyName] = h(24);
  t.E(0, kSampleTopColumn) = t.E(0, kSampleBottomColumn) =
      NegatedDepth(h(3), "深度", HeaderSourceLine(3, transferLine));
}

void TransferPermeabilityHeader(RecordTables& t, int transferLine) {
  auto h = [&t](int n) -> const std::string& { return t.A(n, kGeologyDepthColumn); };
  t.Z[kTitleSurveyName] = h(1);
  t.Z[kTitleSiteAddress] = h(2);
  t.Z[kTitleBoringName] = h(3);
  TransferDate(t, 4, transferLine);
  t.Z[kTitleElevationCaption] = h(7);
  t.Z[kTitleCollarElevation] = h(8);
  t.Z[kTitleCompanyName] = h(32);
  t.E(0, kSampleTopColumn) = NegatedDepth(h(25), "上端深度", HeaderSourceLine(25, transferLine));
  t.E(0, kSampleBottomColumn) = NegatedDepth(h(26), "下端深度", HeaderSourceLine(26, transferLine));
}

void TransferConeHeader(RecordTables& t, int transferLine) {
  auto h = [&t](int n) -> const std::string& { return t.A(n, kGeologyDepthColumn); };
  t.Z[kTitleSurveyName] = h(1) + h(2);
  t.Z[kTitleBoringName] = h(5);
  TransferDate(t, 7, transferLine);
  t.Z[kTitleElevationCaption] = h(12);
  t.Z[kTitleCollarElevation] = h(13);
  t.Z[kTitleChiefEngineer] = h(10);
  t.Z[kTitleCompanyName] = h(29);
  t.E(0, kSampleTopColumn) = "0.00";
}

// A record line or a line of the header record; true when the line was
// taken here (the cone reader goes on with its own record).
bool ReadHeaderLine(FieldTestReaderState& s, const std::string& line, RecordTables& t, int transferLine,
                    Transfer transfer) {
  if (IsMarkerLine(line) && line.size() > 2) {
    s.letter = line[2];
    s.row = 1;
    return true;
  }
  if (s.letter != 'Z') return false;
  if (s.row > kHeaderLineLimit) return true;
  t.A(s.row, kGeologyDepthColumn) = line;
  if (s.row == transferLine) {
    transfer(t, transferLine);
    s.row = kHeaderLineLimit + 1;
  } else {
    ++s.row;
  }
  return true;
}

}  // namespace

void ReadPermeabilityTestLogLine(const std::string& line, RecordTables& t) {
  ReadHeaderLine(ImportReaders().permeabilityTest, WithoutLineEnd(line), t, 32, TransferPermeabilityHeader);
}

void ReadLoadTestLogLine(const std::string& line, RecordTables& t) {
  ReadHeaderLine(ImportReaders().loadTest, WithoutLineEnd(line), t, 26, TransferLoadHeader);
}

void ReadConeTestLogLine(const std::string& rawLine, RecordTables& t) {
  const std::string line = WithoutLineEnd(rawLine);
  FieldTestReaderState& cone = ImportReaders().coneTest;
  if (ReadHeaderLine(cone, line, t, 32, TransferConeHeader) || cone.letter != 'C') return;
  if (cone.row > kPenetrationLineLimit) return;
  GetCsvField(t.C(1, kSptDepthColumn), line, 1);
  GetCsvField(t.C(1, kSptBlowsColumn), line, 2);
  // The penetration in centimetres, by the number rule: a value that is none
  // keeps the bottom of the line before, named.
  double cm = 0;
  switch (ReadNumberText(t.C(1, kSptBlowsColumn), &cm)) {
    case NumberRead::Empty: break;
    case NumberRead::Repaired:
      CurrentOpenAccount().Add(kAccountFullWidthNumber, kPenetrationItem, LogSourceLine());
      [[fallthrough]];
    case NumberRead::Plain: t.E(0, kSampleBottomColumn) = plat::Format("%.2f", cm * 0.01); break;
    case NumberRead::NotNumber: CurrentOpenAccount().Add(kAccountNotNumber, kPenetrationItem, LogSourceLine()); break;
  }
  ++cone.row;
}

void ReadPermeabilityTestLogLine(const std::string& line) { ReadPermeabilityTestLogLine(line, BoringTables()); }
void ReadLoadTestLogLine(const std::string& line) { ReadLoadTestLogLine(line, BoringTables()); }
void ReadConeTestLogLine(const std::string& line) { ReadConeTestLogLine(line, BoringTables()); }

}  // namespace borlex
