// The header readers of the field-data programs' test files: the title cells
// and the depths at the transfer line, the cone's penetration record.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "borlex/import/field_test_readers.h"
#include "common/shared_state.h"

using namespace borlex;

namespace {

std::string Fixture(const char* name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/delivery/fixtures/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void ReadAll(const std::string& bytes, void (*reader)(const std::string&, RecordTables&), RecordTables& t) {
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) reader(line + "\n", t);
}

}  // namespace

TEST(FieldTestReaders, PermeabilityHeaderTurnsTheDepthsSign) {
  ExchangeTables t;
  ReadAll(Fixture("permeability.prw"), ReadPermeabilityTestLogLine, t);
  EXPECT_EQ(t.Z[1], "透水試験調査");
  EXPECT_EQ(t.Z[3], "令和工事");
  EXPECT_EQ(t.Z[5], "P-1 地点");
  EXPECT_EQ(t.Z[6] + t.Z[7] + t.Z[8], "567");
  EXPECT_EQ(t.Z[9] + t.Z[10] + t.Z[11], "567");
  EXPECT_EQ(t.Z[12], "8.50");
  EXPECT_EQ(t.Z[13], "12.30");
  EXPECT_EQ(t.Z[39], "透水会社");
  EXPECT_EQ(t.E(0, 1), "12.50");
  EXPECT_EQ(t.E(0, 2), "13.00");
  EXPECT_EQ(t.A(33, 1), "");  // lines after the transfer line are not stored
}

TEST(FieldTestReaders, LoadHeaderAtLine26) {
  ExchangeTables t;
  ReadAll(Fixture("load.ldw"), ReadLoadTestLogLine, t);
  EXPECT_EQ(t.Z[1], "水平載荷試験");
  EXPECT_EQ(t.Z[5], "L-1");
  EXPECT_EQ(t.Z[6] + "/" + t.Z[7] + "/" + t.Z[8], "5/4/1");
  EXPECT_EQ(t.Z[16], "載荷太郎");
  EXPECT_EQ(t.Z[39], "載荷会社");
  EXPECT_EQ(t.E(0, 1), "5.25");
  EXPECT_EQ(t.E(0, 2), "5.25");
}

TEST(FieldTestReaders, ConeBottomFromTheLastNumericPenetration) {
  ExchangeTables t;
  ReadAll(Fixture("cone.mdw"), ReadConeTestLogLine, t);
  EXPECT_EQ(t.Z[1], "簡易動的コーン");
  EXPECT_EQ(t.Z[5], "C-1");
  EXPECT_EQ(t.Z[16], "コーン花子");
  EXPECT_EQ(t.Z[12], "10.0");
  EXPECT_EQ(t.Z[13], "20.5");
  EXPECT_EQ(t.Z[39], "コーン会社");
  EXPECT_EQ(t.E(0, 1), "0.00");
  // The last line's "abc" keeps the depth of the line before.
  EXPECT_EQ(t.E(0, 2), "3.50");
  EXPECT_EQ(t.C(1, 1), "3");
}

TEST(FieldTestReaders, AShortHeaderLeavesTheCellsAlone) {
  ExchangeTables t;
  t.Z[1] = "before";
  ReadAll("$$_MIZPAWLG3\n$$Z\nshort\nheader\n", ReadPermeabilityTestLogLine, t);
  EXPECT_EQ(t.Z[1], "before");
  EXPECT_EQ(t.E(0, 1), "");
  // A zero depth is shown without a sign.
  std::string header = "$$Z\n";
  for (int i = 1; i <= 32; ++i) header += (i == 25 ? "0" : "x") + std::string("\n");
  ReadAll(header, ReadPermeabilityTestLogLine, t);
  EXPECT_EQ(t.E(0, 1), "0.00");
}

TEST(FieldTestReaders, TheStateIsResetWithTheSharedState) {
  ExchangeTables t;
  ReadLoadTestLogLine("$$Z\r\n", t);
  ReadLoadTestLogLine("first\r\n", t);
  EXPECT_EQ(t.A(1, 1), "first");
  ResetSharedState();
  // No record has begun since the reset: a line outside one is not stored.
  ExchangeTables u;
  ReadLoadTestLogLine("stray\r\n", u);
  EXPECT_EQ(u.A(1, 1), "");
  EXPECT_EQ(u.A(2, 1), "");
}
