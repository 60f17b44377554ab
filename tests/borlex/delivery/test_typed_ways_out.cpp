// What is typed into a dialog or a page survives every way out of it. Each
// delivery dialog starts from a real delivery file opened by its 開く (BORING
// and COREPIC also new, no file opened); each page of the hub starts on a
// real exchange file opened by the hub. A marker is typed into one of its
// fields (every field the user can type into, one at a time), then the
// dialog is left by one way: a key that moves the list's row (Up, Down, Home,
// End, Page Down), a double click on an empty row and then a click on row 1,
// a click on row 1, 開く, キャンセル, the close box, Esc or 保存 (a page's OK),
// each question answered each way. The marker is kept (the field, a row of
// the grid or the file saved holds it), or a question is asked (130 before
// the dialog is closed, 5002 before another file replaces it, 132 before a
// row is shown over an entry, 5023 at 保存; the last two name the marker),
// its words say what each of its buttons does, and the answer does that.
#include <algorithm>
#include <filesystem>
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
#include "borlex/exchange_hub.h"
#include "borlex/page_runner.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "common/list_helpers.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/borlex/shipped_masters.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

enum : int { kOpenButton = 1034, kAskClose = 130, kAskEntry = 132, kAskOtherFile = 5002, kAskSave = 5023 };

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

// What each question says its buttons do, and whether an answer keeps what
// was typed (goes back to it) or lets it go.
struct Words {
  int id;
  std::vector<const char*> says;  // every one of them is in the text
  std::vector<int> keeping;       // the answers that go back to the edit
};

const Words kWords[] = {
    {kAskClose, {"終了してよいのですか", "[はい] は保存せずに終了します", "捨てられます", "[いいえ] は終了せずに戻ります"},
     {ui::IDNO}},
    {kAskOtherFile, {"このデータを捨てて、ほかのファイルを開いてよいですか"}, {ui::IDNO}},
    {kAskEntry, {"[はい] は入力中のデータに戻ります", "[いいえ] は入力中のデータを捨てて"}, {ui::IDYES}},
    {kAskSave, {"保存を中止しますか", "[はい] は保存せずに戻ります", "[いいえ] は追加せずに保存します"},
     {ui::IDYES, ui::IDCANCEL}},
};

const Words& WordsOf(int id) {
  for (const Words& w : kWords)
    if (w.id == id) return w;
  return kWords[0];
}

bool Keeps(int id, int answer) {
  const auto& keeping = WordsOf(id).keeping;
  return std::find(keeping.begin(), keeping.end(), answer) != keeping.end();
}

enum class Way { RowKey, DblClickThenRowClick, RowClick, Open, Cancel, CloseBox, Esc, Save };

struct WayOut {
  const char* name;
  Way way;
  int question;  // the question this way asks, when it asks
  std::vector<int> answers;
  int key = 0;  // RowKey
};

const WayOut kWays[] = {
    {"Down in the list", Way::RowKey, kAskEntry, {ui::IDYES, ui::IDNO}, ui::VK_DOWN},
    {"Up in the list", Way::RowKey, kAskEntry, {ui::IDYES, ui::IDNO}, ui::VK_UP},
    {"Home in the list", Way::RowKey, kAskEntry, {ui::IDYES, ui::IDNO}, ui::VK_HOME},
    {"End in the list", Way::RowKey, kAskEntry, {ui::IDYES, ui::IDNO}, ui::VK_END},
    {"Page Down in the list", Way::RowKey, kAskEntry, {ui::IDYES, ui::IDNO}, ui::VK_NEXT},
    {"double click on an empty row, then row 1 clicked", Way::DblClickThenRowClick, kAskEntry,
     {ui::IDYES, ui::IDNO}},
    {"row 1 clicked", Way::RowClick, kAskEntry, {ui::IDYES, ui::IDNO}},
    {"開く", Way::Open, kAskOtherFile, {ui::IDYES, ui::IDNO}},
    {"キャンセル", Way::Cancel, kAskClose, {ui::IDYES, ui::IDNO}},
    {"close box", Way::CloseBox, kAskClose, {ui::IDYES, ui::IDNO}},
    {"Esc", Way::Esc, kAskClose, {ui::IDYES, ui::IDNO}},
    {"保存", Way::Save, kAskSave, {ui::IDYES, ui::IDNO, ui::IDCANCEL}},
};

// The questions of this test a way out asked, in order.
std::vector<ui::MessageBoxRequest> Questions(const ui::Headless& fe) {
  std::vector<ui::MessageBoxRequest> asked;
  for (const auto& m : fe.Messages())
    if (m.id == kAskClose || m.id == kAskEntry || m.id == kAskOtherFile || m.id == kAskSave) asked.push_back(m);
  return asked;
}

bool IsGridWay(Way way) { return way == Way::RowKey || way == Way::DblClickThenRowClick || way == Way::RowClick; }

const char* AnswerName(int answer) {
  return answer == ui::IDYES ? "はい" : answer == ui::IDNO ? "いいえ" : "キャンセル";
}

// Whether a cell or the item data of the grid holds text.
bool GridHolds(GridPage* grid, const std::string& text) {
  if (!grid) return false;
  auto* list = grid->ListView(kGridId);
  for (int r = 0; r < list->GetItemCount(); ++r) {
    if (list->GetItemData(r).find(text) != std::string::npos) return true;
    for (int c = 0; c < static_cast<int>(grid->Config().columns.size()); ++c)
      if (list->GetItemText(r, c).find(text) != std::string::npos) return true;
  }
  return false;
}

// The fields of a grid page the user types into: its column fields, then
// the fields of its file.
std::vector<int> GridFields(const GridPage& grid) {
  std::vector<int> ids;
  for (const GridColumn& col : grid.Config().columns)
    if (col.fieldId != 0) ids.push_back(col.fieldId);
  for (int id : grid.Config().fileFields) ids.push_back(id);
  return ids;
}

// Leaves the active dialog by a way that needs no file: the grid's ways,
// キャンセル, the close box, Esc and 保存 (the file dialog of a save is
// queued by the caller).
void LeaveBy(const WayOut& way, ui::Dialog& dlg, GridPage* grid) {
  switch (way.way) {
    case Way::RowKey:
      ui::FocusControl(kGridId);
      ui::PressKey(way.key);
      break;
    case Way::DblClickThenRowClick: {
      const int empty = grid->GetLastFilledRow();  // the first row holding nothing (from 0)
      ui::DblClickItem(kGridId, std::min(empty, grid->ListView(kGridId)->GetItemCount() - 1), 0);
      ui::ClickItem(kGridId, 0, 0);
      break;
    }
    case Way::RowClick: ui::ClickItem(kGridId, 0, 0); break;
    case Way::Open: break;
    case Way::Cancel: ui::ClickControl(ui::IDCANCEL); break;
    case Way::CloseBox: dlg.CloseBox(); break;
    case Way::Esc: ui::PressKey(ui::VK_ESCAPE); break;
    case Way::Save: ui::ClickControl(ui::IDOK); break;
  }
}

// What the way left of the marker, as the dialog and the files show it.
struct Outcome {
  std::vector<ui::MessageBoxRequest> questions;
  bool fieldHolds = false;  // the field typed into still shows the marker
  bool gridHolds = false;
  bool ended = false;
  bool saved = false;       // a file was written by the save
  bool savedHolds = false;  // and it holds the marker
  std::size_t fileDialogs = 0;
};

// The judgement of one way out with one answer: unasked, the marker is kept;
// asked, every question is the way's, its words say what each button does
// (132 and 5023 name the marker), and the answer does what the words say.
void Judge(const WayOut& way, int answer, const std::string& marker, const Outcome& o) {
  if (o.questions.empty()) {
    if (o.ended) {
      EXPECT_EQ(way.way, Way::Save) << "the dialog closed without a question";
      EXPECT_TRUE(o.savedHolds) << "saved without the marker, unasked";
    } else {
      EXPECT_TRUE(o.fieldHolds || o.gridHolds) << "the marker is gone, unasked";
    }
    return;
  }
  for (const ui::MessageBoxRequest& q : o.questions) {
    ASSERT_EQ(q.id, way.question) << plat::Cp932ToUtf8(q.text);
    for (const char* words : WordsOf(q.id).says)
      EXPECT_NE(q.text.find(words), std::string::npos)
          << "the question does not say " << plat::Cp932ToUtf8(words) << ":\n" << plat::Cp932ToUtf8(q.text);
    if (q.id == kAskEntry || q.id == kAskSave) {
      EXPECT_NE(q.text.find(marker), std::string::npos) << plat::Cp932ToUtf8(q.text);
    }
  }
  const int id = way.question;
  if (Keeps(id, answer)) {  // back to the edit: nothing dropped, nothing done
    EXPECT_FALSE(o.ended);
    EXPECT_TRUE(o.fieldHolds) << "back to the edit, but the field lost the marker";
    EXPECT_FALSE(o.saved);
    EXPECT_EQ(o.fileDialogs, 0u);
    return;
  }
  switch (id) {
    case kAskClose: EXPECT_TRUE(o.ended) << "yes closes"; break;
    case kAskOtherFile: EXPECT_EQ(o.fileDialogs, 1u) << "yes goes on to the file"; break;
    case kAskEntry: EXPECT_FALSE(o.fieldHolds) << "no drops the entry"; break;
    case kAskSave:
      EXPECT_TRUE(o.ended) << "no saves without the entry";
      EXPECT_TRUE(o.saved);
      break;
  }
}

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

// A dialog of a kind, started on its real file or new.
struct Start {
  std::size_t kind;
  bool opened;
};

const Start kStarts[] = {{0, true}, {0, false}, {1, true}, {1, false}, {2, true},
                         {3, true}, {4, true},  {5, true}};

}  // namespace

class TypedWaysOutTest : public DeliveryDialogFixture, public ::testing::WithParamInterface<std::size_t> {
 protected:
  void SetUp() override {
    DeliveryDialogFixture::SetUp();
    ui::SetFrontEnd(&answering);
    for (const DialogKind& kind : kKinds)
      ASSERT_TRUE(plat::fs::WriteWholeFile(std::string("C:\\in\\") + kind.fixture, ReadDeliveryFixture(kind.fixture)));
  }

  // The dialog of kind, with its real file opened or new: no edit yet.
  void Begin(const DialogKind& kind, bool opened) {
    answering.Reset();
    answering.answers.clear();
    dlg = kind.make();
    dlg->Create();
    if (opened) {
      answering.QueueFile(std::string("C:\\in\\") + kind.fixture);
      ui::ClickControl(kOpenButton);
    }
    grid = dynamic_cast<GridPage*>(dlg.get());
    answering.Reset();
  }

  std::string Saved() const {
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\out\\saved.XML", bytes);
    return bytes;
  }


  void Leave(const WayOut& way, const DialogKind& kind) {
    if (way.way == Way::Open) {
      answering.QueueFile(std::string("C:\\in\\") + kind.fixture);
      ui::ClickControl(kOpenButton);
      return;
    }
    if (way.way == Way::Save) answering.QueueFile("C:\\out\\saved.XML");
    LeaveBy(way, *dlg, grid);
  }

  Answering answering;
  std::unique_ptr<ui::Dialog> dlg;
  GridPage* grid = nullptr;
};

TEST_P(TypedWaysOutTest, AMarkerTypedIntoAnyFieldIsKeptOrAskedAboutByEveryWayOut) {
  const Start start = kStarts[GetParam()];
  const DialogKind& kind = kKinds[start.kind];
  int typedFields = 0;
  Begin(kind, start.opened);
  const std::vector<int> fields = kind.fields.empty() ? GridFields(*grid) : kind.fields;
  for (int field : fields) {
    const bool date = std::find(kind.dates.begin(), kind.dates.end(), field) != kind.dates.end();
    const std::string marker = date ? "2031-07-19" : "80917";
    bool typeable = true;
    for (const WayOut& way : kWays) {
      if (IsGridWay(way.way) && !grid) continue;
      // A way that asks nothing is left once: its answers would repeat it.
      bool unasked = false;
      for (int answer : way.answers) {
        if (unasked) break;
        SCOPED_TRACE(std::string(kind.name) + (start.opened ? "" : " (new)") + " / field " + std::to_string(field) +
                     " / " + way.name + " / " + AnswerName(answer));
        plat::fs::Remove("C:\\out\\saved.XML");
        Begin(kind, start.opened);
        if (ui::TypeText(field, marker) != ui::InputResult::Ok) {
          typeable = false;
          break;
        }
        ASSERT_EQ(dlg->GetDlgItemText(field), marker);
        answering.answers[way.question] = answer;
        Leave(way, kind);
        Outcome o;
        o.questions = Questions(answering);
        o.fieldHolds = dlg->GetDlgItemText(field) == marker;
        o.gridHolds = GridHolds(grid, marker);
        o.ended = dlg->IsEnded();
        o.saved = plat::fs::Exists("C:\\out\\saved.XML");
        o.savedHolds = Saved().find(marker) != std::string::npos;
        o.fileDialogs = way.way == Way::Open ? answering.FileDialogs().size() : 0;
        unasked = o.questions.empty();
        Judge(way, answer, marker, o);
        // A row click let go shows row 1.
        if (way.way == Way::RowClick && !unasked && !Keeps(way.question, answer)) {
          EXPECT_EQ(GetSelectedListRow(*grid, kGridId), 0);
        }
      }
      if (!typeable) break;
    }
    typedFields += typeable ? 1 : 0;
  }
  EXPECT_GT(typedFields, 0) << kind.name;
}

std::string StartTestName(const ::testing::TestParamInfo<std::size_t>& param) {
  static const char* const kNames[] = {"Boring", "NewBoring", "CorePic", "NewCorePic",
                                       "GrndTst", "OthrFls", "SoilTestList", "DataSheet"};
  return kNames[param.param];
}

INSTANTIATE_TEST_SUITE_P(Dialogs, TypedWaysOutTest, ::testing::Range<std::size_t>(0, std::size(kStarts)),
                         StartTestName);

// The hub's pages, every one of the section table, on a real exchange file:
// the same marker, the same ways out (a page's 保存 is its OK, which writes
// its work file), the same judgement. The page's work files are put back
// after each run.
class TypedWaysOutPagesTest : public BorlexTest, public ::testing::WithParamInterface<std::size_t> {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteShippedMasters();
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    ui::SetFrontEnd(&answering);
    const std::string file = "borlex/import/fixtures/bed/DELIVERY_3.00_rock_drilling_water.XML";
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\BED.XML", ReadSourceFixture(file)));
    WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"1", ""}));
    CBoringExchangeDlg hub;
    hub.Create();
    answering.Reset();
    answering.QueueFile("C:\\in\\BED.XML");
    ui::ClickControl(1034);
    ASSERT_EQ(hub.GetDlgItemText(1006), "C:\\in\\BED.XML");
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }

  // Every work file of the data folder, by name.
  std::map<std::string, std::string> WorkFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(root / "PawlgGT" / "Borlex2026")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("Ztmp", 0) != 0) continue;
      std::string bytes;
      plat::fs::ReadWholeFile("C:\\PawlgGT\\Borlex2026\\" + name, bytes);
      files[name] = bytes;
    }
    return files;
  }

  // The work files as held, where now differs.
  void PutBack(const std::map<std::string, std::string>& held, const std::map<std::string, std::string>& now) {
    for (const auto& [name, bytes] : held)
      if (const auto it = now.find(name); it == now.end() || it->second != bytes) WriteData(name, bytes);
    for (const auto& [name, bytes] : now)
      if (!held.count(name)) plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\" + name);
  }

  // Runs the page of sectionCode: step acts on it while it is open; the page
  // is closed without saving if the step left it open. Whether it was a grid
  // page.
  bool RunPage(int sectionCode, const std::function<void(GridPage&)>& step) {
    bool isGrid = false;
    answering.Queue([&] {
      ui::Dialog* page = ui::ActiveDialog();
      if (auto* grid = dynamic_cast<GridPage*>(page)) {
        isGrid = true;
        step(*grid);
      }
      if (page && !page->IsEnded()) page->EndDialog(ui::IDCANCEL);
    });
    RunSectionPage(sectionCode);
    return isGrid;
  }

  Answering answering;
};

// Fields whose typing a page does not keep, as its Part makes it: the
// Part's words.
struct PartDifference {
  int section;
  int field;
  const char* words;
};

const PartDifference kPartDifferences[] = {
    {51, 1011,
     "Reading the fields (`ReadFields`): the three field values of the depth grid from 1006, 1010, 1011, then "
     "column 3 is replaced by `CTracerDetailPageDlg::JoinListColumn` of the time grid, column 2"},
};

bool PartTakesNoTyping(int section, int field) {
  for (const PartDifference& d : kPartDifferences)
    if (d.section == section && d.field == field) return true;
  return false;
}

TEST_P(TypedWaysOutPagesTest, AMarkerTypedIntoAnyFieldOfThePageIsKeptOrAskedAboutByEveryWayOut) {
  const SectionInfo& s = SectionTable[GetParam()];
  if (!s.page) GTEST_SKIP() << "section " << s.number << " has no page";
  const auto held = WorkFiles();
  const std::string marker = "80917";
  const int code = s.number * 10;
  std::vector<int> fields;
  if (!RunPage(code, [&](GridPage& page) { fields = GridFields(page); })) GTEST_SKIP() << "a form page";
  int typedFields = 0;
  for (int field : fields) {
    if (PartTakesNoTyping(s.number, field)) continue;
    bool typeable = true;
    for (const WayOut& way : kWays) {
      if (way.way == Way::Open) continue;  // a page opens no file
      bool unasked = false;
      for (int answer : way.answers) {
        if (unasked || !typeable) break;
        SCOPED_TRACE(std::string(s.caption) + " (section " + std::to_string(s.number) + ") / field " +
                     std::to_string(field) + " / " + way.name + " / " + AnswerName(answer));
        answering.Reset();
        answering.answers.clear();
        answering.answers[way.question] = answer;
        Outcome o;
        RunPage(code, [&](GridPage& page) {
          // A field the page passes by (the focus moves on) or fills itself
          // takes no typing.
          if (ui::TypeText(field, marker) != ui::InputResult::Ok || page.GetFocusId() != field ||
              page.GetDlgItemText(field) != marker) {
            typeable = false;
            return;
          }
          answering.Reset();
          LeaveBy(way, page, &page);
          o.questions = Questions(answering);
          o.fieldHolds = page.GetDlgItemText(field) == marker;
          o.gridHolds = GridHolds(&page, marker);
          o.ended = page.IsEnded();
        });
        if (!typeable) break;
        const auto after = WorkFiles();
        o.saved = after != held;
        for (const auto& [name, bytes] : after) o.savedHolds |= bytes.find(marker) != std::string::npos;
        // A page's OK writes its work file, with or without a change.
        if (way.way != Way::Save) {
          EXPECT_FALSE(o.saved) << "a way out that is no save wrote a work file";
        }
        if (way.way == Way::Save && o.ended) o.saved = true;
        unasked = o.questions.empty();
        Judge(way, answer, marker, o);
        PutBack(held, after);
      }
    }
    typedFields += typeable ? 1 : 0;
  }
  EXPECT_GT(typedFields, 0) << s.caption;
}

std::string SectionTestName(const ::testing::TestParamInfo<std::size_t>& param) {
  return "Section" + std::to_string(SectionTable[param.param].number);
}

INSTANTIATE_TEST_SUITE_P(Pages, TypedWaysOutPagesTest, ::testing::Range<std::size_t>(0, std::size(SectionTable)),
                         SectionTestName);
