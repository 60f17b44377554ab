// The relative density and consistency of a log's tests on their way to the
// exchange file: a test whose count is a word (自沈, 貫入不能) goes to its
// remark and is still classed by that word, as the drawings class it: 自沈
// the loosest and softest, 貫入不能 the densest and hardest.
#include <string>

#include "borlex/import/section_writer.h"
#include "common/log_account.h"
#include "common/open_account.h"
#include "common/record_tables.h"
#include "log_open_fixture.h"
#include "platform/text.h"

using namespace borlex;
using log_xml::Records;
using log_xml::Said;

class LogClassesTest : public LogToExchangeFileTest {};

namespace {

// A log of one layer of geology code `code` (its first decimal: 1 density,
// 2 consistency, 3 both) with four tests, the classes taken from the tests
// (item 1019).
std::string LogWithTests(const std::string& signature, const std::string& code) {
  return signature + "\r\n"                 // 1
         "$$A\r\n"                          // 2
         "5.00,砂質粘土,,," + code + "\r\n"  // 3
         "$$C\r\n"                          // 4
         "1.00,自沈,自沈,,,,\r\n"           // 5
         "2.00,貫入不能,,,,,\r\n"           // 6
         "3.00,ハンマー自沈,,,,,\r\n"       // 7
         "4.00,15(10),,,,,\r\n"             // 8: no count, no class
         "$$X\r\n"                          // 9
         "1019\r\n";                        // 10
}

}  // namespace

// Worked out by hand: each test's middle at its start + 15 cm (no
// penetration given: the full 30 cm); 自沈 N 0 gives density 10 (N under 4)
// and consistency 10 (N up to 2); 貫入不能 is past every threshold: 50 and
// 50. Three runs of one test each in the layer, three entries.
TEST_F(LogClassesTest, ATestWhoseCountIsAWordIsClassedByItInEveryLayerKind) {
  struct Case {
    const char* code;
    const char* classes;  // depth|density|state|consistency|state
  } cases[] = {
      {"1.1", "1.15|10|||\n2.15|50|||\n3.15|10|||\n"},
      {"1.2", "1.15|||10|\n2.15|||50|\n3.15|||10|\n"},
      {"1.3", "1.15|10||10|\n2.15|50||50|\n3.15|10||10|\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const std::string xml = OpenAndSave(LogWithTests("$$_JAPAW100", c.code), "zqw");
    EXPECT_EQ(Records(xml, "相対密度稠度"), c.classes);
    // The words stay in the tests' remarks, their counts empty.
    EXPECT_EQ(Records(xml, "標準貫入試験"),
              "1.00|||||||||自沈 0-10cm 自沈\n"
              "2.00|||||||||貫入不能\n"
              "3.00|||||||||ハンマー自沈\n"
              "4.00|||||||||15(10)\n");
    EXPECT_EQ(Said(kAccountCountInRemark),
              "標準貫入試験 打撃回数 5\n標準貫入試験 打撃回数 0-10cm 5\n標準貫入試験 打撃回数 6\n"
              "標準貫入試験 打撃回数 7\n標準貫入試験 打撃回数 8\n");
  }
}

// Every log reader keeps the word a test is classed by when it moves it to
// the remark: the depth relation of the tables it fills classes 自沈 and
// 貫入不能, whatever the log's kind.
TEST_F(LogClassesTest, EveryLogReaderKeepsTheWordATestIsClassedBy) {
  struct Case {
    const char* signature;
    const char* extension;
  } cases[] = {
      {"$$_JAPAW100", "zqw"}, {"$$_JPAWLG5", "jdw"}, {"$$_PGPAWLG5", "gdw"},
      {"$$_BPAWLG1", "bdw"},  {"$$_HPAWLG100", "hdw"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    OpenAndSave(LogWithTests(c.signature, "1.3"), c.extension);
    const TextTable& spt = BoringTables().C;
    EXPECT_EQ(spt(1, kSptBlowsColumn), "");
    EXPECT_EQ(spt(1, kSptRemarkColumn), "自沈 0-10cm 自沈");
    DepthRelation rel;
    EXPECT_EQ(RelateGeologyToSpt(BoringTables(), 200, rel), 4);
    const double depths[] = {1.15, 2.15, 3.15};
    const int density[] = {1, 5, 1}, consistency[] = {1, 6, 1};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(rel.density[i + 1].depth, depths[i], 1e-9) << i;
      EXPECT_EQ(rel.density[i + 1].cls, density[i]) << i;
      EXPECT_NEAR(rel.consistency[i + 1].depth, depths[i], 1e-9) << i;
      EXPECT_EQ(rel.consistency[i + 1].cls, consistency[i]) << i;
    }
    EXPECT_DOUBLE_EQ(rel.density[4].depth, -99.9);
    EXPECT_DOUBLE_EQ(rel.consistency[4].depth, -99.9);
  }
}
