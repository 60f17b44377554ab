// A log's free information on its way to the exchange file: items whose
// values hold commas, quotes and "$$" arrive whole, each field written by the
// one field rule.
#include <string>
#include <vector>

#include "common/open_account.h"
#include "common/strings.h"
#include "log_open_fixture.h"
#include "platform/text.h"

using namespace borlex;

class LogFreeInfoTest : public LogToExchangeFileTest {};

TEST_F(LogFreeInfoTest, ItemsHoldingCommasQuotesAndMarkersReachTheExchangeFileWhole) {
  const std::string log =
      "$$_JAPAW100\r\n"
      "$$A\r\n"
      "1.00,砂\r\n"
      "$$F\r\n"
      "フリー情報,項目,内容,,\r\n"
      "1,\"湧水,多い\",\"色\"\"赤\"\"\",\"$$A 印\",a$$b\r\n"
      "2,<x> & y,,,\r\n"
      "$$C\r\n";
  const std::string xml = OpenAndSave(log, "zqw");
  EXPECT_TRUE(CurrentOpenAccount().Empty()) << plat::Cp932ToUtf8(CurrentOpenAccount().Message());
  // The element as the file holds it, byte for byte (CP932, CR LF).
  const std::string expected =
      "<フリー情報>\r\n"
      "1,\"湧水,多い\",\"色\"\"赤\"\"\",\"$$A 印\",a$$b,\r\n"
      "2,&lt;x&gt; &amp; y,,,,\r\n"
      "</フリー情報>\r\n";
  const std::size_t at = xml.find("<フリー情報>");
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(xml.substr(at, expected.size()), expected) << plat::Cp932ToUtf8(xml.substr(at, 200));
  // Read back by the one rule, each value is what the log held.
  const std::size_t first = at + std::string("<フリー情報>\r\n").size();
  const std::string item = xml.substr(first, xml.find("\r\n", first) - first);
  EXPECT_EQ(SplitCsvLine(item), (std::vector<std::string>{"1", "湧水,多い", "色\"赤\"", "$$A 印", "a$$b"}));
}
