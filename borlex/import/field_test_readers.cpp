#include "borlex/import/field_test_readers.h"

#include <cstdio>

#include "common/log_fields.h"
#include "common/log_readers.h"
#include "common/strings.h"
#include "common/table_cells.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int kHeaderLineLimit = 200;
constexpr int kPenetrationLineLimit = 1000;

// The text of a depth with its sign turned, "%.2f"; never "-0.00".
std::string NegatedDepth(const std::string& text) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", -plat::ParseNumber(text) + 0.0);
  return buf;
}

using Transfer = void (*)(RecordTables&);

void TransferLoadHeader(RecordTables& t) {
  auto h = [&t](int n) -> const std::string& { return t.A(n, kGeologyDepthColumn); };
  t.Z[kTitleSurveyName] = h(1);
  t.Z[kTitleBoringName] = h(2);
  for (int i = 0; i < 3; ++i) t.Z[kTitleStartDate + i] = t.Z[kTitleEndDate + i] = h(8 + i);
  t.Z[kTitleChiefEngineer] = h(11);
  t.Z[kTitleCompanyName] = h(24);
  t.E(0, kSampleTopColumn) = t.E(0, kSampleBottomColumn) = NegatedDepth(h(3));
}

void TransferPermeabilityHeader(RecordTables& t) {
  auto h = [&t](int n) -> const std::string& { return t.A(n, kGeologyDepthColumn); };
  t.Z[kTitleSurveyName] = h(1);
  t.Z[kTitleSiteAddress] = h(2);
  t.Z[kTitleBoringName] = h(3);
  for (int i = 0; i < 3; ++i) t.Z[kTitleStartDate + i] = t.Z[kTitleEndDate + i] = h(4 + i);
  t.Z[kTitleElevationCaption] = h(7);
  t.Z[kTitleCollarElevation] = h(8);
  t.Z[kTitleCompanyName] = h(32);
  t.E(0, kSampleTopColumn) = NegatedDepth(h(25));
  t.E(0, kSampleBottomColumn) = NegatedDepth(h(26));
}

void TransferConeHeader(RecordTables& t) {
  auto h = [&t](int n) -> const std::string& { return t.A(n, kGeologyDepthColumn); };
  t.Z[kTitleSurveyName] = h(1) + h(2);
  t.Z[kTitleBoringName] = h(5);
  for (int i = 0; i < 3; ++i) t.Z[kTitleStartDate + i] = t.Z[kTitleEndDate + i] = h(7 + i);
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
    transfer(t);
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
  if (IsNumericText(t.C(1, kSptBlowsColumn)) >= 1) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", plat::ParseNumber(t.C(1, kSptBlowsColumn)) * 0.01);
    t.E(0, kSampleBottomColumn) = buf;
  }
  ++cone.row;
}

void ReadPermeabilityTestLogLine(const std::string& line) { ReadPermeabilityTestLogLine(line, BoringTables()); }
void ReadLoadTestLogLine(const std::string& line) { ReadLoadTestLogLine(line, BoringTables()); }
void ReadConeTestLogLine(const std::string& line) { ReadConeTestLogLine(line, BoringTables()); }

}  // namespace borlex
