#include "borlex/import/field_test_readers.h"

#include <string>

#include "common/date_text.h"
#include "common/log_account.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/log_values.h"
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

using Transfer = void (*)(RecordTables&, int);

// Header lines first..first+2 (year, month, day) judged as the test date and
// given to the title's start and end dates alike.
void TransferDate(RecordTables& t, int first, int transferLine) {
  std::string date[3];
  for (int i = 0; i < 3; ++i) date[i] = t.A(first + i, kGeologyDepthColumn);
  TakeHeaderDate(date, HeaderSourceLine(first, transferLine), "見出し 試験年月日");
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
