// Dravix's open of a log says what it found in one message: the encoding the
// log was read in and the notes cut at their length limit together, a cross
// section's encoding alone.
#include <string>
#include <vector>

#include "common/observation_notes.h"
#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
#include "platform/text.h"
#include "tests/common/log_mutations.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

namespace {

const char* const kNotShiftJis = "Shift_JIS ではなく UTF-8 でした";

// The editor's log with a note of over 2,000 bytes.
std::string LogWithLongNote() {
  std::string log = ReadSourceFixture("borlex/import/fixtures/tivra.zqw");
  const std::string note = "砂混じり粘土。\r\n";
  const std::size_t at = log.find(note);
  EXPECT_NE(at, std::string::npos);
  std::string lines;
  for (int i = 0; i < 10; ++i) lines += std::string(100, 'a') + std::string(50, 'b') + "\r\n";
  log.insert(at + note.size(), lines);
  return log;
}

}  // namespace

class DravixOpenMessageTest : public MainDialogFixture {
 protected:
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

TEST_F(DravixOpenMessageTest, TheEncodingAndACutNoteAreToldInOneMessage) {
  const std::vector<std::string> said = OpenAs(log_mutation::AsUtf8(LogWithLongNote()), kIdKindLogDxf);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(kNotShiftJis), std::string::npos) << plat::Cp932ToUtf8(said[0]);
  EXPECT_NE(said[0].find(borlex::LongObservationHeading(1600) + "\n　観察記事 1件目 1.00m～ 1件\n"), std::string::npos)
      << plat::Cp932ToUtf8(said[0]);
  EXPECT_EQ(said[0], borlex::CurrentOpenAccount().Message());
}

TEST_F(DravixOpenMessageTest, ACrossSectionsEncodingIsToldOnceAtTheOpen) {
  const std::vector<std::string> said =
      OpenAs(log_mutation::AsUtf8(ReadSourceFixture("dravix/fixtures/tivra.azw")), kIdKindSection);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(kNotShiftJis), std::string::npos) << plat::Cp932ToUtf8(said[0]);
}
