// A value typed with blanks (space, tab) at its ends is written without them,
// since every reader of the delivery files trims them: the save names each
// such value by its element and the value as typed before anything is
// written, and the bytes written are those of the value typed without them.
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/othrfls_xml.h"
#include "borlex/delivery/save_judge.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "borlex/delivery/soil_test_xml.h"
#include "platform/ui/input.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

constexpr int kOpenButton = 1034;

// Answers the save's findings question with findingsAnswer; every other box
// takes its queued or default answer.
class Answering : public ui::Headless {
 public:
  int findingsAnswer = ui::IDYES;
  int ShowMessageBox(const ui::MessageBoxRequest& req) override {
    const int given = ui::Headless::ShowMessageBox(req);
    return req.text.find(kStopTheSaveQuestion) != std::string::npos ? findingsAnswer : given;
  }
};

struct DialogKind {
  const char* name;
  const char* fixture;  // under tests/borlex/delivery/fixtures
  std::function<std::unique_ptr<ui::Dialog>()> make;
  int commentField;
};

const DialogKind kKinds[] = {
    {"BORING", "BORING.XML", [] { return std::make_unique<CBoringMgmtDlg>(); }, kCommentFieldId},
    {"COREPIC", "COREPIC.XML", [] { return std::make_unique<CCorePicDlg>(); }, kCommentFieldId},
    {"GRNDTST", "GRNDTST.XML", [] { return std::make_unique<CGrndTstMgmtDlg>(); }, kCommentFieldId},
    {"OTHRFLS", "OTHRFLS.XML", [] { return std::make_unique<COthrFlsMgmtDlg>(); }, kCommentFieldId},
    {"土質試験結果一覧表", "STB0002.XML", [] { return std::make_unique<CSoilTestListDlg>(); }, kSoilTestCommentId},
};

}  // namespace

class EndBlanksAtSaveTest : public DeliveryDialogFixture {
 protected:
  void SetUp() override {
    DeliveryDialogFixture::SetUp();
    ui::SetFrontEnd(&answering);
    for (const DialogKind& kind : kKinds)
      ASSERT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\in\\") + kind.fixture, ReadDeliveryFixture(kind.fixture)));
  }

  // The dialog of kind with its real file opened and typed into its comment
  // field, then 保存 to C:\out\saved.XML with the findings answered answer.
  void TypeAndSave(const DialogKind& kind, const std::string& typed, int answer) {
    answering.Reset();
    plat::fs::Remove("C:\\out\\saved.XML");
    dlg = kind.make();
    dlg->Create();
    answering.QueueFile(std::string("C:\\in\\") + kind.fixture);
    ui::ClickControl(kOpenButton);
    answering.Reset();
    ASSERT_EQ(ui::TypeText(kind.commentField, typed), ui::InputResult::Ok);
    ASSERT_EQ(dlg->GetDlgItemText(kind.commentField), typed);
    answering.findingsAnswer = answer;
    answering.QueueFile("C:\\out\\saved.XML");
    ui::ClickControl(ui::IDOK);
  }

  // The whole text of the findings question that names a cut; "" for none.
  std::string CutQuestion() const {
    for (const auto& m : answering.Messages()) {
      const std::string& whole = m.wholeText.empty() ? m.text : m.wholeText;
      if (whole.find(kEndBlanksCutHeading) != std::string::npos) return whole;
    }
    return {};
  }

  std::string Saved() const {
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\out\\saved.XML", bytes);
    return bytes;
  }

  Answering answering;
  std::unique_ptr<ui::Dialog> dlg;
};

TEST_F(EndBlanksAtSaveTest, EachValueTypedWithEndBlanksIsNamedAndTheBytesAreThoseWithout) {
  const char* const typed[] = {"  note", "note  ", " \tnote ", "a.pdf "};
  for (const DialogKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    // Without blanks at its ends: nothing said, the value written.
    TypeAndSave(kind, "note", ui::IDNO);
    EXPECT_EQ(CutQuestion(), "");
    ASSERT_TRUE(dlg->IsEnded());
    const std::string plain = Saved();
    ASSERT_NE(plain.find(">note<"), std::string::npos);
    TypeAndSave(kind, "a.pdf", ui::IDNO);
    const std::string plainPdf = Saved();
    for (const char* value : typed) {
      SCOPED_TRACE(value);
      // はい, the first answer: nothing written, the value still typed.
      TypeAndSave(kind, value, ui::IDYES);
      const std::string question = CutQuestion();
      EXPECT_NE(question.find(std::string("<コメント> 「") + value + "」"), std::string::npos)
          << plat::Cp932ToUtf8(question);
      EXPECT_FALSE(dlg->IsEnded());
      EXPECT_FALSE(plat::fs::Exists("C:\\out\\saved.XML"));
      EXPECT_EQ(dlg->GetDlgItemText(kind.commentField), value);
      // いいえ: written as before, without the blanks.
      TypeAndSave(kind, value, ui::IDNO);
      EXPECT_NE(CutQuestion(), "");
      EXPECT_TRUE(dlg->IsEnded());
      EXPECT_EQ(Saved(), std::string(value).find("pdf") != std::string::npos ? plainPdf : plain);
    }
  }
}

// Every value a file is composed from is looked at, each by its own element
// within its block, and the cut is named once per value: a record's values,
// a value of a repeated element, the file's own fields.
TEST(EndBlanksCuts, NamesEachValueByItsElementAndTheValueAsTyped) {
  OthrFlsFile file{"土木202602-01", {{"a.pdf ", "ソフト", " 内容", "注記"}, {"b.pdf", "ソフト", "内容", "x\t"}}, "全体  "};
  EndBlanksCuts cuts;
  const std::string bytes = ComposeOthrFlsXml(file);
  std::string items;
  for (const AccountEntry& e : cuts.Cuts().Entries()) {
    EXPECT_EQ(e.heading, kEndBlanksCutHeading);
    items += e.item + "\n";
  }
  EXPECT_EQ(items,
            "<その他電子情報>/<電子データファイル名> 「a.pdf 」\n"
            "<電子データファイル内容> 「 内容」\n"  // with its block it would not fit an item line
            "<その他電子情報>/<その他コメント> 「x\t」\n"
            "<OTHERFILES>/<コメント> 「全体  」\n");
  // The bytes are those of the values without the blanks.
  OthrFlsFile trimmed{"土木202602-01", {{"a.pdf", "ソフト", "内容", "注記"}, {"b.pdf", "ソフト", "内容", "x"}}, "全体"};
  EXPECT_EQ(bytes, ComposeOthrFlsXml(trimmed));
}

TEST(EndBlanksCuts, AreNamedOnlyWhileOneLivesAndAfterWhatTheOpenWouldName) {
  OthrFlsFile file{"土木202602-01", {{"a.pdf", "ソフト", "内容", "注記"}}, "全体"};
  {
    EndBlanksCuts cuts;
    ComposeOthrFlsXml(file);
    EXPECT_TRUE(cuts.Cuts().Empty()) << cuts.Cuts().WholeMessage();
  }
  file.comment = "全体 ";
  const JudgedFile judged = ComposeJudged([&] { return ComposeOthrFlsXml(file); }, OthrFlsSaveFindings);
  ASSERT_EQ(judged.findings.Entries().size(), 1u);
  EXPECT_EQ(judged.findings.Entries()[0].item, "<OTHERFILES>/<コメント> 「全体 」");
  EXPECT_EQ(judged.findings.Entries()[0].line, 0);  // a value typed: no line of a file
  file.comment = "全体";
  EXPECT_EQ(judged.bytes, ComposeOthrFlsXml(file));
}

