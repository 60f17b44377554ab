// A log row left out whole because its depth cannot be read names every
// other value it held, each by its field, beside its depth named by what
// was wrong with it.
#include <string>

#include "common/log_account.h"
#include "common/open_account.h"
#include "log_open_fixture.h"
#include "platform/text.h"

using namespace borlex;
using log_xml::Records;
using log_xml::Said;

class LogRowsLeftOutTest : public LogToExchangeFileTest {};

TEST_F(LogRowsLeftOutTest, ARowLeftOutForItsDepthNamesEveryValueItHeld) {
  const std::string log =
      "$$_JAPAW100\r\n"                // 1
      "$$A\r\n"                        // 2
      "9.00,砂\r\n"                    // 3
      "$$C\r\n"                        // 4
      "x,15,5,5,5,,礫\r\n"             // 5: no start depth
      "2.15,10,3,3,4,,\r\n"            // 6
      "NaN,,,,,,\r\n"                  // 7: a depth alone
      "$$E\r\n"                        // 8
      "1.00,1.x,P-1,,,\r\n"            // 9: no lower depth
      "$$P\r\n"                        // 10
      ",3.00,1.5,10,0.5,2,,,,\r\n";    // 11: no upper depth
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_EQ(Records(xml, "標準貫入試験"), "2.15|3|100|3|100|4|100|10|300|\n");
  EXPECT_EQ(plat::Cp932ToUtf8(Said(kAccountInRecordLeftOut)),
            plat::Cp932ToUtf8("標準貫入試験 第2項目 5\n標準貫入試験 第3項目 5\n標準貫入試験 第4項目 5\n"
                              "標準貫入試験 第5項目 5\n標準貫入試験 第7項目 5\n"
                              "試料採取 第3項目 9\n"
                              "ルジオン試験 第3項目 11\nルジオン試験 第4項目 11\nルジオン試験 第5項目 11\n"
                              "ルジオン試験 第6項目 11\n"));
}
