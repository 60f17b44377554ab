// A log's free information on its way to the exchange file: items whose
// values hold commas, quotes and "$$" arrive whole, each field written by the
// one field rule.
#include <string>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

class LogFreeInfoTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
  }
  // 柱状図 開く with the log, then the exchange file saved: its bytes.
  std::string OpenAndSave(const std::string& log) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\free.zqw", log));
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\free.zqw");
    ui::ClickControl(1016);
    EXPECT_EQ(hub.GetDlgItemText(1006), "C:\\in\\free.zqw");
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    EXPECT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0001.XML", 127).written);
    std::string xml;
    plat::fs::ReadWholeFile("C:\\in\\BED0001.XML", xml);
    return xml;
  }
};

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
  const std::string xml = OpenAndSave(log);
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
