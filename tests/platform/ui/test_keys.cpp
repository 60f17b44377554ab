// The standard keys of a desktop program on the window model: editing keys
// with Ctrl (select all, copy, cut, paste, undo, word moves), a double click
// selecting a word, Alt+Down and F4 on drop-down lists, and the wheel as a
// script turns it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/input.h"
#include "platform/ui/msgbox.h"
#include "platform/ui/text_metrics.h"
#include "tests/platform/ui/headless_fixture.h"

namespace {

// Ids of the seven controls in the template below; Selected treats kDropDown as the only id whose
// text lives in a combo's edit part.
constexpr int kEdit = 10, kMulti = 11, kDropList = 12, kDropDown = 13, kList = 14, kView = 15, kReadOnly = 16;
// Width in pixels of one half-width column under the fixed text metrics; it turns column counts
// into x offsets for the double click and the simple combo's scroll columns.
constexpr int kW = ui::FixedTextMetrics::kCharWidth;

// The list box is 4 * 16 + 4 high, room for four 16-pixel rows, and holds ten entries, so its top
// index can reach 10 - 4 = 6 when the wheel scrolls it; the read-only edit starts with a path so
// its text can be checked for being unchanged.
ui::DialogTemplate KeysTemplate() {
  return {801, "keys", ui::XYWH(0, 0, 420, 320),
          {{kEdit, ui::CtlClass::Edit, "", ui::XYWH(10, 10, 300, 22)},
           {kMulti, ui::CtlClass::Edit, "", ui::XYWH(10, 40, 300, 60), ui::kMultiLine | ui::kWantReturn},
           {kDropList, ui::CtlClass::ComboBox, "", ui::XYWH(10, 110, 150, 120), ui::kDropDownList,
            {"01", "02", "03"}},
           {kDropDown, ui::CtlClass::ComboBox, "", ui::XYWH(170, 110, 150, 120), ui::kDropDown, {"a", "b"}},
           {kList, ui::CtlClass::ListBox, "", ui::XYWH(10, 240, 100, 4 * 16 + 4), 0,
            {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}},
           {kView, ui::CtlClass::ListView, "", ui::XYWH(200, 200, 180, 100)},
           {kReadOnly, ui::CtlClass::Edit, "C:\\work\\data", ui::XYWH(10, 300, 300, 18), ui::kReadOnly}}};
}

// Each test gets a created dialog whose notifications append to events, carrying the control's
// text as it is when the notification fires, so a test can check both which changes were reported
// and in what order.
class KeysTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dlg.Create();
    for (int id : {kDropList, kDropDown})
      dlg.Bind(id, ui::Notify::SelChange, [this, id] { events.push_back("sel " + dlg.GetDlgItemText(id)); });
    dlg.Bind(kEdit, ui::Notify::Change, [this] { events.push_back("change " + dlg.GetDlgItemText(kEdit)); });
  }
  // The dialog is ended and destroyed before the base fixture tears down, the reverse of SetUp.
  void TearDown() override {
    dlg.EndDialog(ui::IDCANCEL);
    dlg.Destroy();
    HeadlessTest::TearDown();
  }
  // The press carries no control id, so it acts on whichever control has the focus; TypeText and
  // FocusControl are what move the focus here.
  void Key(int vk, unsigned mods = 0) { ui::PressKey(vk, false, mods); }
  void Ctrl(int vk) { Key(vk, ui::kModCtrl); }
  // The selection can run backwards, with the caret before the anchor, so the two ends are ordered
  // first. For example, "depth 1.50 m" with anchor 11 and caret 6 gives substr(6, 5) = "1.50 ".
  std::string Selected(int id) const {
    const ui::TextEditState& st = id == kDropDown ? dlg.Combo(id)->EditState() : dlg.Edit(id)->State();
    const std::size_t lo = std::min(st.selStart, st.selEnd), hi = std::max(st.selStart, st.selEnd);
    return st.text.substr(lo, hi - lo);
  }
  ui::Dialog dlg{KeysTemplate()};
  std::vector<std::string> events;
};

// Ctrl+A selects the whole text from any caret position, here End, and typed characters then
// replace the selection rather than being inserted.
TEST_F(KeysTest, CtrlASelectsAllAndTypingThenReplacesTheText) {
  ui::TypeText(kEdit, "新第三紀");
  ui::FocusControl(kEdit);
  Key(ui::VK_END);
  Ctrl('A');
  EXPECT_EQ(Selected(kEdit), "新第三紀");
  ui::TypeChars("中新世");
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "中新世");
  // In a drop-down's edit part as well.
  ui::TypeText(kDropDown, "abc");
  Ctrl('A');
  ui::TypeChars("x");
  EXPECT_EQ(dlg.GetDlgItemText(kDropDown), "x");
}

TEST_F(KeysTest, CopyCutPasteAndUndoGoThroughTheClipboard) {
  ui::TypeText(kEdit, "砂礫 粘土");
  Key(ui::VK_HOME);
  // Two Shift+Right presses select exactly the two characters before the space.
  for (int i = 0; i < 2; ++i) Key(ui::VK_RIGHT, ui::kModShift);  // two double-byte characters
  EXPECT_EQ(Selected(kEdit), "砂礫");
  Ctrl('C');
  EXPECT_EQ(fe.ClipboardText(), "砂礫");
  Key(ui::VK_END);
  Ctrl('V');
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "砂礫 粘土砂礫");
  Ctrl('Z');
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "砂礫 粘土");
  Ctrl('Z');  // a second undo redoes
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "砂礫 粘土砂礫");
  Ctrl('A');
  Ctrl('X');
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "");
  EXPECT_EQ(fe.ClipboardText(), "砂礫 粘土砂礫");
  // Shift+Insert pastes; a single line takes the first line only.
  fe.SetClipboardText("一行目\r\n二行目");
  Key(ui::VK_INSERT, ui::kModShift);
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "一行目");
  ui::FocusControl(kMulti);
  Ctrl('V');
  EXPECT_EQ(dlg.GetDlgItemText(kMulti), "一行目\r\n二行目");
  // Only kEdit has a Change binding, so the paste into kMulti adds no event and the last one is
  // still from the Shift+Insert paste.
  EXPECT_EQ(events.back(), "change 一行目");
}

// Backspace ends the run of typing. The first undo therefore takes back only the "4" typed after
// it, giving "12", and the second undo puts it back.
TEST_F(KeysTest, TypingIsUndoneAsOneAndUndoRestoresTheSelection) {
  ui::FocusControl(kEdit);
  ui::TypeChars("1");
  ui::TypeChars("2");
  ui::TypeChars("3");
  Key(ui::VK_BACK);
  ui::TypeChars("4");
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "124");
  Ctrl('Z');
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "12");
  Ctrl('Z');
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "124");
}

// Ctrl+X on the read-only edit still copies the whole selection, but neither the cut, the paste
// nor Delete changes the text.
TEST_F(KeysTest, AReadOnlyEditCopiesButKeepsItsText) {
  ui::FocusControl(kReadOnly);
  Ctrl('A');
  Ctrl('X');
  Ctrl('V');
  Key(ui::VK_DELETE);
  EXPECT_EQ(dlg.GetDlgItemText(kReadOnly), "C:\\work\\data");
  EXPECT_EQ(fe.ClipboardText(), "C:\\work\\data");
}

TEST_F(KeysTest, ShiftAndCtrlMoveTheCaretAndTheSelection) {
  ui::TypeText(kEdit, "depth 1.50 m");
  Key(ui::VK_HOME);
  // From Home, Ctrl+Right lands after "depth ", at offset 6, so Shift+End then selects from there
  // to the end.
  Key(ui::VK_RIGHT, ui::kModCtrl);
  Key(ui::VK_END, ui::kModShift);
  EXPECT_EQ(Selected(kEdit), "1.50 m");
  Key(ui::VK_LEFT, ui::kModCtrl | ui::kModShift);
  EXPECT_EQ(Selected(kEdit), "1.50 ");
  Key(ui::VK_HOME, ui::kModShift);
  EXPECT_EQ(Selected(kEdit), "depth ");
  Key(ui::VK_END, ui::kModCtrl);
  ui::TypeChars("!");
  EXPECT_EQ(dlg.GetDlgItemText(kEdit), "depth 1.50 m!");
}

TEST_F(KeysTest, ADoubleClickSelectsTheWordUnderThePointer) {
  ui::TypeText(kEdit, "ab 新第三紀 cd");
  const ui::EditCtl* e = dlg.Edit(kEdit);
  // Each point aims at the middle of a column and 2 pixels below the text origin. Double-byte
  // characters take two columns: "ab " fills columns 0 to 2, 新第三紀 fills 3 to 10, the space is 11
  // and "cd" is 12 and 13. So column 10 is the second half of 紀, and column 40, past the end,
  // still finds "cd".
  const ui::Point o = e->View().TextOrigin(e->State(), e->TextArea(), false);
  const struct {
    int column;  // half-width columns from the text's left
    const char* word;
  } cases[] = {{0, "ab"}, {1, "ab"}, {2, " "}, {4, "新第三紀"}, {10, "新第三紀"}, {12, "cd"}, {40, "cd"}};
  for (const auto& c : cases) {
    const ui::Point p{o.x + c.column * kW + kW / 2, o.y + 2};
    dlg.MouseDown(p);
    dlg.MouseUp(p);
    // The second press is passed true, which makes the pair a double click rather than two single
    // clicks.
    dlg.MouseDown(p, true);
    dlg.MouseUp(p);
    EXPECT_EQ(Selected(kEdit), c.word) << c.column;
  }
}

TEST_F(KeysTest, AltDownAndF4OpenADropDownAndEscClosesItWithoutAChange) {
  // Selecting an entry also focuses the list and fires a SelChange; clearing events afterwards
  // lets the loop prove that opening and Esc fire none.
  ui::SelectEntry(kDropList, 1);
  events.clear();
  for (int vk : {ui::VK_DOWN, ui::VK_F4}) {
    // unsigned{} gives both arms of the conditional the same unsigned type.
    const unsigned mods = vk == ui::VK_DOWN ? unsigned{ui::kModAlt} : 0u;
    Key(vk, mods);
    EXPECT_TRUE(dlg.Combo(kDropList)->GetDroppedState()) << vk;
    EXPECT_EQ(dlg.GetDlgItemText(kDropList), "02") << vk;
    Key(ui::VK_ESCAPE);
    EXPECT_FALSE(dlg.Combo(kDropList)->GetDroppedState()) << vk;
    EXPECT_EQ(dlg.GetDlgItemText(kDropList), "02") << vk;
    EXPECT_EQ(dlg.GetFocusId(), kDropList) << vk;
    EXPECT_TRUE(dlg.IsOpen() && !dlg.IsEnded());  // Esc was the list's, not the dialog's
  }
  EXPECT_TRUE(events.empty());
  // Moved in the open list, Esc goes back to what it was opened on.
  Key(ui::VK_DOWN, ui::kModAlt);
  // Moving inside the open list changes the text and fires SelChange at once. Esc then restores
  // "02" and fires a second SelChange, hence the two events.
  Key(ui::VK_DOWN);
  EXPECT_EQ(dlg.GetDlgItemText(kDropList), "03");
  Key(ui::VK_ESCAPE);
  EXPECT_EQ(dlg.GetDlgItemText(kDropList), "02");
  EXPECT_EQ(events, (std::vector<std::string>{"sel 03", "sel 02"}));
  // Alt+Up closes; Enter keeps the choice.
  Key(ui::VK_DOWN, ui::kModAlt);
  Key(ui::VK_UP, ui::kModAlt);
  EXPECT_FALSE(dlg.Combo(kDropList)->GetDroppedState());
  Key(ui::VK_F4);
  // F4 opens the list on "02", Up moves to "01", and Enter closes it keeping that choice.
  Key(ui::VK_UP);
  Key(ui::VK_RETURN);
  EXPECT_FALSE(dlg.Combo(kDropList)->GetDroppedState());
  EXPECT_EQ(dlg.GetDlgItemText(kDropList), "01");
  // A drop-down with an edit gets its typed text back.
  ui::TypeText(kDropDown, "typed");
  Key(ui::VK_DOWN, ui::kModAlt);
  Key(ui::VK_DOWN);
  EXPECT_EQ(dlg.GetDlgItemText(kDropDown), "a");
  Key(ui::VK_ESCAPE);
  EXPECT_EQ(dlg.GetDlgItemText(kDropDown), "typed");
}

// None of these modified keys opens the list or changes it, and neither Ctrl+Return nor Ctrl+Esc
// ends the dialog.
TEST_F(KeysTest, OtherAltAndCtrlKeysChangeNothing) {
  ui::SelectEntry(kDropList, 0);
  Key(ui::VK_RIGHT, ui::kModAlt);
  Key('X', ui::kModAlt);
  Key(ui::VK_DOWN, ui::kModCtrl);
  EXPECT_EQ(dlg.GetDlgItemText(kDropList), "01");
  EXPECT_FALSE(dlg.Combo(kDropList)->GetDroppedState());
  Key(ui::VK_RETURN, ui::kModCtrl);
  Key(ui::VK_ESCAPE, ui::kModCtrl);
  EXPECT_FALSE(dlg.IsEnded());
}

TEST_F(KeysTest, TheWheelScrollsAListBoxAndAListView) {
  ui::ListViewCtl* lv = dlg.ListView(kView);
  lv->InsertColumn(0, "n", 60);
  for (int i = 0; i < 20; ++i) lv->InsertItem(i, std::to_string(i));
  // One notch moves three rows, 0 to 3. Five more notches would reach 18 but stop at 10 - 4 = 6,
  // the top of the last full page.
  EXPECT_EQ(ui::TurnWheel(kList, 1), ui::InputResult::Ok);
  EXPECT_EQ(dlg.ListBox(kList)->GetTopIndex(), 3);
  EXPECT_EQ(ui::TurnWheel(kList, 5), ui::InputResult::Ok);
  EXPECT_EQ(dlg.ListBox(kList)->GetTopIndex(), 6);  // no further than the last page
  ui::TurnWheel(kList, -1);
  EXPECT_EQ(dlg.ListBox(kList)->GetTopIndex(), 3);
  // The list view moves three rows a notch as well: two notches take its twenty rows from 0 to 6,
  // and one back gives 3.
  ui::TurnWheel(kView, 2);
  EXPECT_EQ(lv->GetTopIndex(), 6);
  ui::TurnWheel(kView, -1);
  EXPECT_EQ(lv->GetTopIndex(), 3);
}

}  // namespace

namespace {

TEST_F(HeadlessTest, ALongEntryOfASimpleComboListIsReachedByItsSidewaysScrollBarAndTheWheel) {
  constexpr int kHelp = 20;
  ui::Dialog dlg({802, "help", ui::XYWH(0, 0, 300, 200),
                  {{kHelp, ui::CtlClass::ComboBox, "", ui::XYWH(10, 10, 200, 150), ui::kSimple | ui::kVScroll,
                    {"short", std::string(60, 'x') + "END"}}}});
  dlg.Create();
  ui::ComboCtl* cb = dlg.Combo(kHelp);
  const ui::ComboLayout p = cb->Layout();
  ASSERT_TRUE(p.hScrollBar);
  EXPECT_FALSE(p.scrollBar);  // two entries fit
  // The column count is a rounded-up division: the width in pixels of the 63 bytes plus 4, divided
  // by kListColumn.
  EXPECT_EQ(p.columns, (63 * kW + 4 + ui::kListColumn - 1) / ui::kListColumn);
  EXPECT_LE(p.Rows().bottom, p.HScrollBar().top);
  // The right arrow, then the track beyond the thumb, then the wheel sideways.
  const ui::ScrollParts bar = ui::VScrollGeometry(ui::Transposed(p.HScrollBar()), p.columns, p.columnsShown, 0);
  dlg.MouseDown(ui::Transposed(bar.down.Center()));
  dlg.MouseUp({0, 0});
  EXPECT_EQ(cb->ListLeft(), 1);
  for (int page = 0; page < 2; ++page) {  // a page each
    // The far end of the transposed track lies beyond the thumb, so each click moves one page; two
    // pages reach the last left column, columns - columnsShown.
    dlg.MouseDown(ui::Transposed(ui::Point{bar.track.left + 2, bar.track.bottom - 1}));
    dlg.MouseUp({0, 0});
  }
  EXPECT_EQ(cb->ListLeft(), p.columns - p.columnsShown);  // the end of the long line shows
  dlg.MouseWheel(p.Rows().Center(), -1, 0);
  // One notch back moves the list five columns toward the start.
  EXPECT_EQ(cb->ListLeft(), p.columns - p.columnsShown - 5);
  EXPECT_EQ(cb->GetCurSel(), -1);  // scrolling picks nothing
  dlg.EndDialog(ui::IDCANCEL);
  dlg.Destroy();
}

}  // namespace

// A message box copies its whole text with Ctrl+C or Ctrl+Insert, as a
// Windows message box does; other keys, and Ctrl with Alt, are not taken.
TEST_F(HeadlessTest, MessageBoxKeysCopyTheText) {
  const std::string text = "読み込み出来ないファイルです\n（C:\\in\\EMPTY.XML）";
  struct Case {
    int message, vk;
    unsigned mods;
    bool copies;
  } cases[] = {
      {ui::WM_KEYDOWN, 'C', ui::kModCtrl, true},
      {ui::WM_KEYDOWN, ui::VK_INSERT, ui::kModCtrl, true},
      {ui::WM_KEYDOWN, 'C', ui::kModCtrl | ui::kModShift, true},
      {ui::WM_KEYDOWN, 'C', 0, false},
      {ui::WM_KEYDOWN, 'C', ui::kModCtrl | ui::kModAlt, false},
      {ui::WM_KEYDOWN, 'V', ui::kModCtrl, false},
      {ui::WM_CHAR, 'C', ui::kModCtrl, false},
  };
  for (const Case& c : cases) {
    // The clipboard is reset for each case, so a case that copies nothing shows "before"
    // unchanged.
    fe.SetClipboardText("before");
    ui::Msg msg;
    msg.message = c.message;
    msg.wParam = c.vk;
    msg.mods = c.mods;
    // Ctrl+C, Ctrl+Insert and Ctrl+Shift+C copy; a plain C, Ctrl+Alt+C, Ctrl+V and a WM_CHAR
    // message with Ctrl do not, and MessageBoxKey returns whether it copied.
    EXPECT_EQ(ui::MessageBoxKey(msg, text), c.copies) << c.vk << " " << c.mods;
    EXPECT_EQ(fe.ClipboardText(), c.copies ? text : "before") << c.vk << " " << c.mods;
  }
}
