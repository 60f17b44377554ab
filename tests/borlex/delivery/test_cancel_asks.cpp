// キャンセル and the close box of the management dialogs and the soil-test
// list: every edit is asked about before it is dropped (message 130: no keeps
// the dialog open with the edit, yes closes), whether or not the grid holds a
// row; a dialog closed without an edit asks nothing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Control ids shared by the dialogs under test; the soil-test list keeps its comment elsewhere,
// which is why DialogKind carries its own commentId.
enum : int { kComment = 1008, kGuideline = 1051, kOpen = 1034, kAdd = 1024, kDelete = 1025 };

// A BORING.XML with one boring, B-1 with serial 1, and guideline 土木200406-01; the second test
// opens it and expects B-1 in row 0, column 1 before making its edit.
const char* const kBoringFile =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<BORING DTD_version=\"2.00\">\r\n<基礎情報>\r\n"
    "<適用要領基準>土木200406-01</適用要領基準>\r\n</基礎情報>\r\n<ボーリング情報>\r\n<ボーリング名>B-1</ボーリング名>\r\n"
    "<ボーリング連番>1</ボーリング連番>\r\n</ボーリング情報>\r\n<コメント>c</コメント>\r\n</BORING>\r\n";

// Lets one loop drive the same three edits through every dialog: make builds a fresh dialog,
// typeEntry fills the fields of an entry without adding it, and commentId names the comment field
// to type into.
struct DialogKind {
  const char* name;
  std::function<std::unique_ptr<GridPage>()> make;
  // Types an entry into the fields (no row is being typed into).
  std::function<void()> typeEntry;
  int commentId;
};

// The field ids typed by typeEntry differ per dialog, so each kind brings its own. Only the
// soil-test list uses 1047 as its comment field.
const DialogKind kKinds[] = {
    {"BORING", [] { return std::make_unique<CBoringMgmtDlg>(); },
     [] {
       ui::TypeText(1006, "3");
       ui::TypeText(1010, "B-3");
     },
     kComment},
    {"COREPIC", [] { return std::make_unique<CCorePicDlg>(); },
     [] {
       ui::TypeText(1006, "1");
       ui::TypeText(1010, "2");
       ui::TypeText(1011, "C0001002.JPG");
     },
     kComment},
    {"OTHRFLS", [] { return std::make_unique<COthrFlsMgmtDlg>(); }, [] { ui::TypeText(1006, "A.PDF"); }, kComment},
    {"土質試験結果一覧表", [] { return std::make_unique<CSoilTestListDlg>(); },
     [] {
       ui::TypeText(1011, "S-1");
       ui::TypeText(1006, "1.00");
     },
     1047},
};

}  // namespace

class CancelAsksTest : public BorlexTest {
 protected:
  // Writes a one-line Scs.ndx and the output folder before the folders and options are set up. The
  // final reset keeps setup messages out of every expectation.
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
    fe.Reset();
  }
  // Pressing down in the grid leaves no row current, so the typed fields count as a new entry
  // rather than an edit of a row. The reset drops whatever the dialog said while it was being
  // created.
  void Create(const DialogKind& kind) {
    dlg = kind.make();
    dlg->Create();
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);  // no row is being typed into
    fe.Reset();
  }
  // Keeps the ids in the order they were raised, so a test can require exactly one question,
  // {130}, rather than merely that 130 was among them.
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  // The two ways of closing that every case runs, so the close box and キャンセル are held to the same
  // rules.
  void Close(bool closeBox) {
    if (closeBox) dlg->CloseBox();
    else ui::ClickControl(ui::IDCANCEL);
  }
  std::unique_ptr<GridPage> dlg;
};

TEST_F(CancelAsksTest, EveryEditIsAskedAboutByCancelAndTheCloseBox) {
  struct Edit {
    const char* what;
    std::function<void(const DialogKind&)> make;  // empty: no edit
  } edits[] = {
      {"nothing edited", nullptr},
      {"a comment typed, no row", [](const DialogKind& k) { ui::TypeText(k.commentId, "メモ"); }},
      {"an entry typed, not added", [](const DialogKind& k) { k.typeEntry(); }},
  };
  // 4 kinds × 3 edits × 2 ways of closing gives 24 cases. Each one builds its own dialog through
  // Create, so nothing carries over between cases.
  for (const DialogKind& kind : kKinds)
    for (const Edit& edit : edits)
      for (bool closeBox : {false, true}) {
        SCOPED_TRACE(std::string(kind.name) + " / " + edit.what + (closeBox ? " / close box" : " / キャンセル"));
        Create(kind);
        if (edit.make) edit.make(kind);
        // Resetting after the edit means only what the close raises is counted.
        fe.Reset();
        if (!edit.make) {
          Close(closeBox);
          EXPECT_TRUE(dlg->IsEnded());
          EXPECT_TRUE(fe.Messages().empty());
          continue;
        }
        // The first close is answered no: the dialog must stay open after asking 130 once. The
        // second close is answered yes and must ask again, which shows that the no did not clear
        // the edit.
        fe.QueueAnswer(ui::IDNO);
        Close(closeBox);
        EXPECT_FALSE(dlg->IsEnded());
        EXPECT_EQ(MessageIds(), std::vector<int>{130});
        fe.Reset();
        fe.QueueAnswer(ui::IDYES);
        Close(closeBox);
        EXPECT_TRUE(dlg->IsEnded());
        EXPECT_EQ(MessageIds(), std::vector<int>{130});
      }
}

// A file opened is no edit; its rows all deleted, or its 適用要領基準
// changed, are.
TEST_F(CancelAsksTest, AnOpenedFileIsNoEditButEmptyingItIs) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\BORING.XML", kBoringFile));
  struct Case {
    const char* what;
    std::function<void()> edit;
    bool asks;
  } cases[] = {
      {"opened only", [] {}, false},
      {"its one row deleted",
       [] {
         // Selects the file's only row before deleting it, which leaves the grid empty.
         ui::ClickItem(kGridId, 0, 0);
         ui::ClickControl(kDelete);
       },
       true},
      {"適用要領基準 changed", [] { ui::TypeText(kGuideline, "土木202602-01"); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dlg = std::make_unique<CBoringMgmtDlg>();
    dlg->Create();
    // The queued path answers the file dialog that kOpen shows.
    fe.QueueFile("C:\\out\\BORING.XML");
    ui::ClickControl(kOpen);
    // ASSERT so that a failed open stops the case instead of judging an edit made to an empty
    // dialog.
    ASSERT_EQ(dlg->ListView(kGridId)->GetItemText(0, 1), "B-1");
    c.edit();
    fe.Reset();
    // The no is queued in every case. When the dialog asks, the no keeps it open; when it does not
    // ask, the answer goes unused and the dialog ends, so IsEnded must equal !asks.
    fe.QueueAnswer(ui::IDNO);
    ui::ClickControl(ui::IDCANCEL);
    EXPECT_EQ(dlg->IsEnded(), !c.asks);
    EXPECT_EQ(MessageIds(), c.asks ? std::vector<int>{130} : std::vector<int>{});
  }
}
