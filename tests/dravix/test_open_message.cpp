// Dravix's open of a log says what it found in one message: the encoding the
// log was read in with what its readers repaired, a cross section's encoding
// alone.
#include <filesystem>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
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
