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
  // Each value by its field and value, the depths too: the upper depth of
  // the sample without its lower one, and a depth that is no number as typed.
  EXPECT_EQ(plat::Cp932ToUtf8(Said(kAccountInRecordLeftOut)),
            plat::Cp932ToUtf8("標準貫入試験 開始深度「x」 5\n標準貫入試験 打撃回数「15」 5\n"
                              "標準貫入試験 0_10cm「5」 5\n標準貫入試験 10_20cm「5」 5\n"
                              "標準貫入試験 20_30cm「5」 5\n標準貫入試験 備考「礫」 5\n"
                              "標準貫入試験 開始深度「NaN」 7\n"
                              "試料採取 上端深度「1.00」 9\n試料採取 下端深度「1.x」 9\n"
                              "試料採取 試料番号「P-1」 9\n"
                              "ルジオン試験 下端深度「3.00」 11\nルジオン試験 限界圧力「1.5」 11\n"
                              "ルジオン試験 ルジオン値「10」 11\nルジオン試験 圧力開始点「0.5」 11\n"
                              "ルジオン試験 注入量開始点「2」 11\n"));
}
