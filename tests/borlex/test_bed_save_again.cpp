// An exchange file saved, opened with the hub and saved again gives the same
// bytes: real files of every version.
#include <random>
#include <string>
#include <vector>

#include "borlex/bed_open.h"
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
    // The older files' 柱状図様式 "1" (1.10, 2.10, 3.00) is a code of their
    // versions' lists, none of the current one (11, 12, 21 ...): named, kept
    // as written.
    std::vector<std::string> named;
    for (const auto& e : openEntries) named.push_back(e.heading + " " + e.item);
    EXPECT_EQ(named, std::string(name) != "BED0400.XML"
                         ? std::vector<std::string>{std::string(borlex::kAccountUnlistedCode) + " <柱状図様式> 1"}
                         : std::vector<std::string>{});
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

// An older file whose コア情報 holds a water level but no geology names:
// saved, it opens コア情報 with the one empty geology record the format needs
// before the later sections, and says so; opened and saved again it is the
// same file, and says so again.
TEST_F(BedSaveAgainTest, AFileWithoutGeologyNamesSavesAgainTheSameAndSaysWhatItLacks) {
  const std::string older =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
      "<ボーリング情報 DTD_version=\"4.00\">\r\n<標題情報>\r\n<ボーリング名>No.1</ボーリング名>\r\n</標題情報>\r\n"
      "<コア情報>\r\n<孔内水位>\r\n<孔内水位_測定年月日>2013-01-05</孔内水位_測定年月日>\r\n"
      "<孔内水位_孔内水位>1.25</孔内水位_孔内水位>\r\n</孔内水位>\r\n</コア情報>\r\n</ボーリング情報>\r\n";
  const std::string first = OpenAndSave(older);
  const std::string n = "工学的地質区分名現場土質名";
  EXPECT_NE(first.find("<コア情報>\r\n<" + n + ">\r\n<" + n + "_下端深度></" + n + "_下端深度>\r\n"), std::string::npos);
  EXPECT_NE(first.find("</" + n + ">\r\n<孔内水位>\r\n"), std::string::npos);
  for (int pass = 1; pass <= 2; ++pass) {
    SCOPED_TRACE(pass);
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\F.XML", first));
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\F.XML");
    ui::ClickControl(1034);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    HubSave("C:\\in\\G.XML");
    EXPECT_EQ(Read("C:\\in\\G.XML"), first);
    bool named = false;
    for (const std::string& text : said)
      named |= text.find("<コア情報>の<工学的地質区分名現場土質名>") != std::string::npos;
    EXPECT_TRUE(named);
  }
}
