// Dravix's open of a log says what it found in one message: the encoding the
// log was read in with what its readers repaired, a cross section's encoding
// alone.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/values_not_drawn.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "tests/common/log_mutations.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

namespace {

const char* const kNotShiftJis = "Shift_JIS ではなく UTF-8 でした";

}  // namespace

class DravixOpenMessageTest : public MainDialogFixture {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    std::filesystem::create_directories(root / "in");
  }
  // The texts of the messages shown by opening bytes as the source of the
  // kind of button.
  std::vector<std::string> OpenAs(const std::string& bytes, int button) {
    WriteIn("log.txt", bytes);
    fe.Reset();
    Run([&](ui::Dialog&) {
      ui::ClickControl(button);
      Open("C:\\in\\log.txt");
    });
    std::vector<std::string> texts;
    for (const auto& m : fe.Messages()) texts.push_back(m.text);
    return texts;
  }
};

// The log's encoding and a layer depth in full-width digits: one message,
// the account's.
TEST_F(DravixOpenMessageTest, TheEncodingAndARepairAreToldInOneMessage) {
  std::string log = ReadSourceFixture("borlex/import/fixtures/tivra.zqw");
  const std::size_t layer = log.find("3.20,砂岩");
  ASSERT_NE(layer, std::string::npos);
  log.replace(layer, 4, "３．２０");
  const std::vector<std::string> said = OpenAs(log_mutation::AsUtf8(log), kIdKindLogDxf);
  ASSERT_EQ(said.size(), 1u);
  // After the line naming the file.
  const std::size_t named = borlex::CurrentOpenAccount().ShownMessage().size() - borlex::CurrentOpenAccount().Message().size();
  EXPECT_EQ(said[0].find(kNotShiftJis), named + 13u) << plat::Cp932ToUtf8(said[0]);
  EXPECT_NE(said[0].find(borlex::kAccountFullWidthNumber), std::string::npos) << plat::Cp932ToUtf8(said[0]);
  EXPECT_EQ(said[0], borlex::CurrentOpenAccount().ShownMessage());
}

TEST_F(DravixOpenMessageTest, ACrossSectionsEncodingIsToldOnceAtTheOpen) {
  const std::vector<std::string> said =
      OpenAs(log_mutation::AsUtf8(ReadSourceFixture("dravix/fixtures/tivra.azw")), kIdKindSection);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(kNotShiftJis), std::string::npos) << plat::Cp932ToUtf8(said[0]);
}

namespace {

// "item line" of each entry under heading, a line each.
std::string Said(const char* heading) {
  std::string out;
  for (const auto& e : borlex::CurrentOpenAccount().Entries())
    if (e.heading == heading) out += e.item + " " + std::to_string(e.line) + "\n";
  return out;
}

}  // namespace

// The conversion to the log data file names what the readers and the
// post-processing changed, as Borlex's import of the same log does: a row
// whose fields moved (a quote inside a name cut a comma), the text that then
// stood where the code stands and was written over, a cone layer whose depth
// had a decimal comma (not placed), and the sounding values not plotted.
TEST_F(DravixOpenMessageTest, TheLogDataFileConversionNamesWhatItChanged) {
  const std::string log =
      "$$_JAPAW100\r\n"                            // 1
      "$$A\r\n"                                    // 2
      "4.50,砂\"礫,粘\"土,,灰,,,,,,,,\r\n"         // 3: a quote inside cuts a comma
      "9.00,粘土,,暗灰,,,,,,,\r\n";                // 4
  OpenAs(log, kIdKindTivraFile);
  EXPECT_EQ(Said(borlex::kAccountBlankFieldsPast), "地層 (11項目) 3\n");
  EXPECT_EQ(Said(borlex::kAccountComputedOverText), "地層 第5項目 3\n");

  std::string cone = ReadSourceFixture("dravix/fixtures/cone.pdw");
  const std::size_t layer = cone.find("3.00,砂礫");
  ASSERT_NE(layer, std::string::npos);
  cone.replace(layer, 4, "3,00");
  const std::size_t reading = cone.find("0.20,5");
  ASSERT_NE(reading, std::string::npos);
  cone.replace(reading, 6, "0.20,12x\r\n0.30,12.0");
  WriteIn("cone.pdw", cone);
  fe.Reset();
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindTivraFile);
    Open("C:\\in\\cone.pdw");
    SaveAs("C:\\in\\M.zqw");
  });
  const int line = static_cast<int>(std::count(cone.begin(), cone.begin() + static_cast<long>(layer), '\n')) + 1;
  EXPECT_EQ(Said(borlex::kAccountNotNumber), "地層 下端深度 " + std::to_string(line) + "\n");
  EXPECT_EQ(Said(kAccountSoundingCountNotPlotted), "サウンディング 打撃回数 12x (0.20m) 0\n");
  std::string saved;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\M.zqw", saved));
  EXPECT_EQ(saved.find("\r\n3,00"), std::string::npos);
  EXPECT_EQ(saved.find("\r\n3.00,00"), std::string::npos);
  EXPECT_NE(saved.find("\r\n1.20,表土"), std::string::npos);
}
