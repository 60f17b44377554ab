// The water-level page and page Q2 learn words into the reference dictionary;
// when it is missing they say so on opening and create it on OK (200 empty
// lines and "[END]"), so that the next run can learn into it. Q7, which
// uses no dictionary, leaves it missing.
#include <string>

#include "borlex/page_runner.h"
#include "borlex/settings/options.h"
#include "common/message_ids.h"
#include "platform/fs.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

class MissingDictionaryTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("Mst\\Q2.cde", "1 泥水\r\n");
    WriteData("Mst\\Q7.cde", "1 無水\r\n");
    fe.Reset();
  }
};

TEST_F(MissingDictionaryTest, TheWaterLevelAndQ2PagesCreateAMissingDictionaryOnOk) {
  std::string created;
  for (int i = 0; i < 200; ++i) created += "\r\n";
  created += "[END]\r\n";
  const struct {
    int sectionCode;
    bool createsIt;
  } cases[] = {{330, true}, {350, true}, {400, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sectionCode);
    plat::fs::Remove(DataFolder() + "\\CommonDic.txt");
    fe.Reset();
    fe.Queue([] { ui::ClickControl(ui::IDOK); });
    RunSectionPage(c.sectionCode);
    int missingSaid = 0;
    for (const auto& m : fe.Messages()) missingSaid += m.id == kMsgFileNotFoundPath ? 1 : 0;
    EXPECT_EQ(missingSaid, c.createsIt ? 1 : 0);
    std::string bytes;
    EXPECT_EQ(plat::fs::ReadWholeFile(DataFolder() + "\\CommonDic.txt", bytes), c.createsIt);
    if (c.createsIt) {
      EXPECT_EQ(bytes, created);
    }
  }
}
