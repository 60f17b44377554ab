// The hub's opens of another program's log or an older exchange file: a note
// cut at its length limit is a value changed, told with everything else the
// open found in the one message after it.
#include <string>
#include <vector>

#include "borlex/exchange_hub.h"
#include "borlex/settings/options.h"
#include "common/observation_notes.h"
#include "common/open_account.h"
#include "common/record_tables.h"
#include "common/table_cells.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

// The log with a note of over 2,000 bytes, whose 1600th byte is the first of
// a double-byte character, and one layer depth in full-width digits.
std::string LogWithLongNoteAndFullWidthDepth() {
  std::string log = ReadSourceFixture("borlex/import/fixtures/tivra.zqw");
  const std::string note = "砂混じり粘土。\r\n";
  const std::size_t at = log.find(note);
  EXPECT_NE(at, std::string::npos);
  std::string lines;
  for (int i = 0; i < 10; ++i)
    lines += std::string(i == 0 ? 102 : 101, 'a') + "あいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえおかきくけこあいうえおかきくけこ\r\n";
  log.insert(at + note.size(), lines);
  const std::size_t layer = log.find("3.20,砂岩");
  EXPECT_NE(layer, std::string::npos);
  log.replace(layer, 4, "３．２０");
  return log;
}

}  // namespace

class OpenNotesTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    fe.Reset();
  }
  // The texts of the messages of button's open of path.
  std::vector<std::string> Press(int button, const std::string& path) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(path);
    ui::ClickControl(button);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    std::vector<std::string> texts;
    for (const auto& m : fe.Messages()) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(OpenNotesTest, ALongNoteIsCutAndToldWithTheOtherRepairsInOneMessage) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\long.zqw", LogWithLongNoteAndFullWidthDepth()));
  const std::vector<std::string> said = Press(1016, "C:\\in\\long.zqw");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(kAccountFullWidthNumber), std::string::npos) << plat::Cp932ToUtf8(said[0]);
  EXPECT_NE(said[0].find(LongObservationHeading(1600) + "\n　観察記事 1.00m～ "), std::string::npos)
      << plat::Cp932ToUtf8(said[0]);
  EXPECT_EQ(said[0], CurrentOpenAccount().ShownMessage());
  // The note itself is cut at the limit, at a whole character, with a blank.
  const std::string& note = BoringTables().K(1, kNoteTextColumn);
  EXPECT_EQ(note.size(), 1600u);
  EXPECT_EQ(note.back(), ' ');
}
