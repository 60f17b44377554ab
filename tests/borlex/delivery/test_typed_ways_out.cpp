// What is typed into a delivery dialog survives every way out of it. Each
// dialog starts from a real delivery file opened by its 開く; a marker is
// typed into one of its fields (every field the user can type into, one at a
// time), then the dialog is left by one way: a click on row 1, 開く, キャンセル,
// the close box, Esc or 保存, each question answered each way. The marker is
// kept (the field, a row of the grid or the file saved holds it), or a
// question is asked (130 before the dialog or its file is dropped, 132 before
// a row is shown over an entry, 5023 at 保存; the last two name the marker)
// and its answer does what it says.
#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/data_sheet_files.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "common/list_helpers.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

enum : int { kOpenButton = 1034, kAskDropped = 130, kAskEntry = 132, kAskSave = 5023 };

// A front end that answers the questions of this test by their message id;
// every other box takes its queued or default answer.
class Answering : public ui::Headless {
 public:
  std::map<int, int> answers;
  int ShowMessageBox(const ui::MessageBoxRequest& req) override {
    const int given = ui::Headless::ShowMessageBox(req);
    const auto it = answers.find(req.id);
    return it == answers.end() ? given : it->second;
  }
};

struct DialogKind {
  const char* name;
  const char* fixture;  // under tests/borlex/delivery/fixtures
  std::function<std::unique_ptr<ui::Dialog>()> make;
  // The fields the user types into; a dialog of a grid gives them itself.
  std::vector<int> fields;
  // Fields that hold a date: typed a date, since leaving one that is not
  // warns (4023).
  std::vector<int> dates;
};

// The data sheet's test fields, then the sheet's own.
std::vector<int> DataSheetFields() {
  std::vector<int> ids = {1039, 1040, 1041, 1042, 1102};
  for (int id : DataSheetFieldIds()) ids.push_back(id);
  return ids;
}

const DialogKind kKinds[] = {
    {"BORING", "BORING.XML", [] { return std::make_unique<CBoringMgmtDlg>(); }, {}, {}},
    {"COREPIC", "COREPIC.XML", [] { return std::make_unique<CCorePicDlg>(); }, {}, {1000}},
    {"GRNDTST", "GRNDTST.XML", [] { return std::make_unique<CGrndTstMgmtDlg>(); }, {}, {}},
    {"OTHRFLS", "OTHRFLS.XML", [] { return std::make_unique<COthrFlsMgmtDlg>(); }, {}, {}},
    {"土質試験結果一覧表", "STB0002.XML", [] { return std::make_unique<CSoilTestListDlg>(); }, {}, {1008}},
    {"データシート", "TS001001.XML", [] { return std::make_unique<CDataSheetXmlDlg>(); }, DataSheetFields(),
     {1008, 1013}},
};

enum class Way { RowClick, Open, Cancel, CloseBox, Esc, Save };

struct WayOut {
  const char* name;
  Way way;
  int question;  // the question this way asks, when it asks
  std::vector<int> answers;
};

const WayOut kWays[] = {
    {"row 1 clicked", Way::RowClick, kAskEntry, {ui::IDYES, ui::IDNO}},
    {"開く", Way::Open, kAskDropped, {ui::IDYES, ui::IDNO}},
    {"キャンセル", Way::Cancel, kAskDropped, {ui::IDYES, ui::IDNO}},
    {"close box", Way::CloseBox, kAskDropped, {ui::IDYES, ui::IDNO}},
    {"Esc", Way::Esc, kAskDropped, {ui::IDYES, ui::IDNO}},
    {"保存", Way::Save, kAskSave, {ui::IDYES, ui::IDNO, ui::IDCANCEL}},
};

const char* AnswerName(int answer) {
  return answer == ui::IDYES ? "はい" : answer == ui::IDNO ? "いいえ" : "キャンセル";
}

}  // namespace

class TypedWaysOutTest : public DeliveryDialogFixture, public ::testing::WithParamInterface<std::size_t> {
 protected:
  void SetUp() override {
    DeliveryDialogFixture::SetUp();
    ui::SetFrontEnd(&answering);
    for (const DialogKind& kind : kKinds)
      ASSERT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\in\\") + kind.fixture, ReadDeliveryFixture(kind.fixture)));
  }

  // The dialog of kind with its real file opened: no edit yet.
  void Start(const DialogKind& kind) {
    answering.Reset();
    answering.answers.clear();
    dlg = kind.make();
    dlg->Create();
    answering.QueueFile(std::string("C:\\in\\") + kind.fixture);
    ui::ClickControl(kOpenButton);
    grid = dynamic_cast<GridPage*>(dlg.get());
    answering.Reset();
  }

  std::vector<int> Fields(const DialogKind& kind) {
    if (!kind.fields.empty()) return kind.fields;
    std::vector<int> ids;
    for (const GridColumn& col : grid->Config().columns)
      if (col.fieldId != 0) ids.push_back(col.fieldId);
    for (int id : grid->Config().fileFields) ids.push_back(id);
    return ids;
  }

  // Whether a cell or the item data of the grid holds text.
  bool GridHolds(const std::string& text) const {
    if (!grid) return false;
    auto* list = grid->ListView(kGridId);
    for (int r = 0; r < list->GetItemCount(); ++r) {
      if (list->GetItemData(r).find(text) != std::string::npos) return true;
      for (int c = 0; c < static_cast<int>(grid->Config().columns.size()); ++c)
        if (list->GetItemText(r, c).find(text) != std::string::npos) return true;
    }
    return false;
  }

  std::string Saved() const {
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\out\\saved.XML", bytes);
    return bytes;
  }

  // The questions of this test the way out asked, in order.
  std::vector<const ui::MessageBoxRequest*> Questions() const {
    std::vector<const ui::MessageBoxRequest*> asked;
    for (const auto& m : answering.Messages())
      if (m.id == kAskDropped || m.id == kAskEntry || m.id == kAskSave) asked.push_back(&m);
    return asked;
  }

  void Leave(const WayOut& way, const DialogKind& kind) {
    switch (way.way) {
      case Way::RowClick: ui::ClickItem(kGridId, 0, 0); break;
      case Way::Open:
        answering.QueueFile(std::string("C:\\in\\") + kind.fixture);
        ui::ClickControl(kOpenButton);
        break;
      case Way::Cancel: ui::ClickControl(ui::IDCANCEL); break;
      case Way::CloseBox: dlg->CloseBox(); break;
      case Way::Esc: ui::PressKey(ui::VK_ESCAPE); break;
      case Way::Save:
        answering.QueueFile("C:\\out\\saved.XML");
        ui::ClickControl(ui::IDOK);
        break;
    }
  }

  Answering answering;
  std::unique_ptr<ui::Dialog> dlg;
  GridPage* grid = nullptr;
};

TEST_P(TypedWaysOutTest, AMarkerTypedIntoAnyFieldIsKeptOrAskedAboutByEveryWayOut) {
  {
    const DialogKind& kind = kKinds[GetParam()];
    int typedFields = 0;
    Start(kind);
    const std::vector<int> fields = Fields(kind);
    for (int field : fields) {
      const bool date = std::find(kind.dates.begin(), kind.dates.end(), field) != kind.dates.end();
      const std::string marker = date ? "2031-07-19" : "80917";
      bool typeable = true;
      for (const WayOut& way : kWays) {
        if (way.way == Way::RowClick && !grid) continue;
        // A way that asks nothing is left once: its answers would repeat it.
        bool unasked = false;
        for (int answer : way.answers) {
          if (unasked) break;
          SCOPED_TRACE(std::string(kind.name) + " / field " + std::to_string(field) + " / " + way.name + " / " +
                       AnswerName(answer));
          plat::fs::Remove("C:\\out\\saved.XML");
          Start(kind);
          const int selectedBefore = grid ? GetSelectedListRow(*grid, kGridId) : -1;
          if (ui::TypeText(field, marker) != ui::InputResult::Ok) {
            typeable = false;
            break;
          }
          ASSERT_EQ(dlg->GetDlgItemText(field), marker);
          answering.answers[way.question] = answer;
          Leave(way, kind);
          const auto questions = Questions();
          const bool fieldHolds = dlg->GetDlgItemText(field) == marker;
          if (questions.empty()) {
            unasked = true;
            // Unasked, the marker is kept: the dialog holds it, or the file saved.
            if (dlg->IsEnded()) {
              EXPECT_EQ(way.way, Way::Save) << "the dialog closed without a question";
              EXPECT_NE(Saved().find(marker), std::string::npos) << "saved without the marker, unasked";
            } else {
              EXPECT_TRUE(fieldHolds || GridHolds(marker)) << "the marker is gone, unasked";
            }
            continue;
          }
          ASSERT_EQ(questions.size(), 1u);
          const ui::MessageBoxRequest& q = *questions[0];
          ASSERT_EQ(q.id, way.question) << plat::Cp932ToUtf8(q.text);
          if (q.id != kAskDropped) {  // the entry is named
            EXPECT_NE(q.text.find(marker), std::string::npos) << plat::Cp932ToUtf8(q.text);
          }
          switch (way.way) {
            case Way::RowClick:
              if (answer == ui::IDYES) {  // back to the entry: the row is not shown
                EXPECT_TRUE(fieldHolds);
                EXPECT_EQ(GetSelectedListRow(*grid, kGridId), selectedBefore);
              } else {
                EXPECT_EQ(GetSelectedListRow(*grid, kGridId), 0);
              }
              break;
            case Way::Open:
              if (answer == ui::IDNO) {
                EXPECT_TRUE(fieldHolds);
                EXPECT_TRUE(answering.FileDialogs().empty());
              } else {
                EXPECT_EQ(answering.FileDialogs().size(), 1u);
              }
              break;
            case Way::Cancel:
            case Way::CloseBox:
            case Way::Esc:
              EXPECT_EQ(dlg->IsEnded(), answer == ui::IDYES);
              if (answer == ui::IDNO) {
                EXPECT_TRUE(fieldHolds);
              }
              break;
            case Way::Save:
              if (answer == ui::IDCANCEL) {  // back, nothing written
                EXPECT_FALSE(dlg->IsEnded());
                EXPECT_TRUE(fieldHolds);
                EXPECT_FALSE(plat::fs::Exists("C:\\out\\saved.XML"));
              } else if (answer == ui::IDNO) {  // written without it
                EXPECT_TRUE(dlg->IsEnded());
                EXPECT_TRUE(plat::fs::Exists("C:\\out\\saved.XML"));
              } else if (dlg->IsEnded()) {  // added, then written
                EXPECT_NE(Saved().find(marker), std::string::npos);
              } else {  // added, or refused by the entry's own checks: still there
                EXPECT_TRUE(fieldHolds || GridHolds(marker));
              }
              break;
          }
        }
        if (!typeable) break;
      }
      typedFields += typeable ? 1 : 0;
    }
    EXPECT_GT(typedFields, 0) << kind.name;
  }
}

std::string KindTestName(const ::testing::TestParamInfo<std::size_t>& param) {
  static const char* const kNames[] = {"Boring", "CorePic", "GrndTst", "OthrFls", "SoilTestList", "DataSheet"};
  return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TypedWaysOutTest, ::testing::Range<std::size_t>(0, std::size(kKinds)),
                         KindTestName);
