// An exchange file saved, opened with the hub and saved again gives the same
// bytes: real files of every version.
#include <random>
#include <string>
#include <vector>

#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

class BedSaveAgainTest : public HubOpenSaveTest {
 protected:
  // The hub's 保存 of the work files as they stand into path; the messages
  // it showed in said.
  void HubSave(const std::string& path) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(path);
    ui::ClickControl(ui::IDOK);
    said.clear();
    for (const auto& m : fe.Messages()) said.push_back(m.text);
  }
  static std::string Read(const std::string& path) {
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
};

// Real files of every version, and the empty new borehole, opened and saved,
// then opened and saved again: the second file is the first, byte for byte.
TEST_F(BedSaveAgainTest, RealFilesSavedTwiceGiveTheSameBytes) {
  for (const char* name : {"BED0110.XML", "BED0210.XML", "BED0300.XML", "BED0400.XML"}) {
    SCOPED_TRACE(name);
    const std::string source = ReadSourceFixture(std::string("borlex/import/fixtures/bed/") + name);
    ASSERT_FALSE(source.empty());
    const std::string first = OpenAndSave(source);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(OpenAndSave(first), first);
    EXPECT_TRUE(openEntries.empty()) << openEntries[0].heading << " " << openEntries[0].item;
  }
}

// A new borehole holding its header alone: saved, it says what the delivery
// still needs, and opened and saved again it gains no empty title or
// geology block (the reset of the open leaves them bare).
TEST_F(BedSaveAgainTest, AnEmptyNewBoreholeSaysWhatItLacksAndSavesAgainTheSame) {
  const std::string header = ComposeRecord(HeaderFragmentLines, {"1", ""});
  WriteData("Ztmp0.tmp", header);
  HubSave("C:\\in\\E.XML");
  const std::string first = Read("C:\\in\\E.XML");
  EXPECT_EQ(first, header + "</ボーリング情報>\r\n");
  bool named = false;
  for (const std::string& text : said)
    named |= text.find("<標題情報>") != std::string::npos &&
             text.find("<コア情報>の<工学的地質区分名現場土質名>") != std::string::npos;
  EXPECT_TRUE(named);
  EXPECT_EQ(OpenAndSave(first), first);
}
