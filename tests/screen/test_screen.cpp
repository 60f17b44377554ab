// The parts of the screen front end that need no display: keys, captions,
// the menu bar, message boxes (run through the headless front end), file
// filters and the parts of combo boxes.
// This file is compiled for UTF-8 (it sees GTK's headers): CP932 texts are
// made with plat::Utf8ToCp932.
#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include "platform/screen/dialog_paint.h"
#include "platform/screen/file_chooser.h"
#include "platform/screen/front_end.h"
#include "platform/screen/geometry.h"
#include "platform/screen/keys.h"
#include "platform/screen/menu_bar.h"
#include "platform/screen/message_box.h"
#include "platform/screen/paint.h"
#include "platform/screen/text_metrics.h"
#include "platform/screen/work_area.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"

namespace {

std::string Cp(const char* utf8) { return plat::Utf8ToCp932(utf8); }

TEST(ScreenKeys, KeysTheModelKnowsAndKeysThatOnlyType) {
  int vk = 0;
  bool shift = false;
  ASSERT_TRUE(screen::KeyToVk(GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK, vk, shift));
  EXPECT_EQ(vk, ui::VK_TAB);
  EXPECT_TRUE(shift);
  ASSERT_TRUE(screen::KeyToVk(GDK_KEY_KP_Enter, 0, vk, shift));
  EXPECT_EQ(vk, ui::VK_RETURN);
  EXPECT_FALSE(shift);
  ASSERT_TRUE(screen::KeyToVk(GDK_KEY_F12, 0, vk, shift));
  EXPECT_EQ(vk, ui::VK_F12);
  ASSERT_TRUE(screen::KeyToVk(GDK_KEY_Page_Down, 0, vk, shift));
  EXPECT_EQ(vk, ui::VK_NEXT);
  EXPECT_FALSE(screen::KeyToVk(GDK_KEY_a, 0, vk, shift));
  EXPECT_FALSE(screen::KeyToVk(GDK_KEY_space, 0, vk, shift));  // typed, through the input method
}

TEST(ScreenCaptions, MarksAreDroppedAndTheirLetterUnderlined) {
  int at = 0, end = 0;
  EXPECT_EQ(screen::Text::Mnemonic("ﾍﾙﾌﾟ(&H)", &at, &end), "ﾍﾙﾌﾟ(H)");
  EXPECT_EQ(std::string("ﾍﾙﾌﾟ(H)").substr(at, end - at), "H");
  EXPECT_EQ(screen::Text::Mnemonic("操作＆ヘルプ", &at, &end), "操作＆ヘルプ");
  EXPECT_EQ(at, -1);
  EXPECT_EQ(screen::Text::Mnemonic("A&&B &x", &at, &end), "A&B x");
  EXPECT_EQ(at, 4);
}

TEST(ScreenCaptions, OffsetsMapBetweenCp932AndUtf8AtCharacterBoundaries) {
  const std::string text = Cp("表a\\ｱ");  // 2 + 1 + 1 + 1 bytes in CP932
  EXPECT_EQ(screen::Utf8Index(text, 2), 3u);  // after "表" (3 bytes in UTF-8)
  EXPECT_EQ(screen::Utf8Index(text, 4), 5u);
  EXPECT_EQ(screen::Cp932Offset(text, 3), 2u);
  EXPECT_EQ(screen::Cp932Offset(text, 2), 0u);  // inside "表": its start
  EXPECT_EQ(screen::Cp932Offset(text, 99), text.size());
}

std::vector<ui::MenuItem> TestMenu() {
  return {{0, Cp("ﾌｧｲﾙ(&F)"), {{57665, Cp("終了(&X)"), {}}}},
          {32771, Cp("ボーリングXML(&B)"), {}},
          {0, Cp("ﾍﾙﾌﾟ(&H)"), {{57664, Cp("ﾊﾞｰｼﾞｮﾝ情報(&A)"), {}}, {0, "", {}}, {57670, Cp("操作＆ヘルプ(&H)"), {}}}}};
}

TEST(ScreenMenuBar, TitlesAndEntriesAreFoundByPointAndByMark) {
  screen::MenuBar bar;
  bar.Layout(TestMenu());
  ASSERT_EQ(bar.TitleCount(), 3);
  EXPECT_EQ(bar.TitleForKey('h'), 2);
  EXPECT_EQ(bar.TitleForKey('Q'), -1);
  // Titles lie side by side on the bar.
  int last = -1;
  for (int x = 0; x < bar.Width(); ++x) {
    const int t = bar.TitleAt({x, 10});
    if (t >= 0) {
      EXPECT_GE(t, last);
      last = t;
    }
  }
  EXPECT_EQ(last, 2);
  EXPECT_EQ(bar.TitleAt({5, screen::kMenuBarHeight + 1}), -1);

  bar.Open(2, true);
  EXPECT_EQ(bar.Hot(), 0);
  bar.MoveHot(1);  // over the separator
  EXPECT_EQ(bar.Hot(), 2);
  bar.MoveHot(1);  // round to the top
  EXPECT_EQ(bar.Hot(), 0);
  EXPECT_EQ(bar.EntryForKey('h'), 2);

  const ui::Rect drop = bar.DropRect();
  ASSERT_GT(drop.Height(), 0);
  EXPECT_EQ(drop.top, screen::kMenuBarHeight);
  std::vector<int> found;
  for (int y = drop.top; y < drop.bottom; ++y) {
    const int e = bar.EntryAt({drop.left + 30, y});
    if (e >= 0 && (found.empty() || found.back() != e)) found.push_back(e);
  }
  EXPECT_EQ(found, (std::vector<int>{0, 2}));  // the separator is never an entry
  EXPECT_EQ(bar.Entry(2)->id, 57670);
  EXPECT_EQ(bar.Entry(1), nullptr);
  // The drop-down hangs below its title, even where it reaches past the bar:
  // it has a window of its own.
  EXPECT_EQ(bar.TitleAt({drop.left, 10}), 2);
  EXPECT_GT(drop.right, bar.Width());
}

class ScreenMessageBox : public ::testing::Test {
 protected:
  void SetUp() override { ui::SetFrontEnd(&fe); }
  void TearDown() override { ui::SetFrontEnd(nullptr); }
  int Run(ui::MbButtons buttons) {
    ui::MessageBoxRequest req;
    req.text = Cp("保存しますか?\n(A&B)");
    req.buttons = buttons;
    screen::MessageBoxDialog box(req, "Borlex2026");
    return box.DoModal();
  }
  ui::Headless fe;
};

TEST_F(ScreenMessageBox, EscapeAnswersCancelOrOkAndIsIgnoredOtherwise) {
  fe.Queue([] { ui::PressKey(ui::VK_ESCAPE); });
  EXPECT_EQ(Run(ui::MbButtons::Ok), ui::IDOK);
  fe.Queue([] { ui::PressKey(ui::VK_ESCAPE); });
  EXPECT_EQ(Run(ui::MbButtons::YesNoCancel), ui::IDCANCEL);
  // Yes/No has no answer for Esc: the box stays until a button is pressed.
  fe.Queue([] { ui::PressKey(ui::VK_ESCAPE); });
  fe.Queue([] { ui::TypeChars("n"); });
  EXPECT_EQ(Run(ui::MbButtons::YesNo), ui::IDNO);
  EXPECT_EQ(fe.PendingSteps(), 0u);
}

TEST_F(ScreenMessageBox, TheDefaultButtonHasTheFocusAndEnterPressesTheFocusedOne) {
  fe.Queue([] { ui::PressKey(ui::VK_RETURN); });
  EXPECT_EQ(Run(ui::MbButtons::YesNoCancel), ui::IDYES);
  fe.Queue([] { ui::PressKey(ui::VK_TAB); });
  fe.Queue([] { ui::PressKey(ui::VK_RETURN); });
  EXPECT_EQ(Run(ui::MbButtons::OkCancel), ui::IDCANCEL);
  fe.Queue([] { ui::ClickControl(ui::IDRETRY); });
  EXPECT_EQ(Run(ui::MbButtons::AbortRetryIgnore), ui::IDRETRY);
}

// A box that shows part of a long list (the message after an open) copies
// the whole list with Ctrl+C; any other box copies the text it shows.
TEST_F(ScreenMessageBox, CtrlCCopiesTheWholeListOfABoxThatShowsPartOfIt) {
  ui::MessageBoxRequest req;
  req.text = Cp("読み込めなかったデータがあります.\n　<a> 1行目 1件\n　ほか 1件\n");
  req.wholeText = Cp("読み込めなかったデータがあります.\n　<a> 1行目 1件\n　<b> 2行目 1件\n");
  for (const bool whole : {true, false}) {
    if (!whole) req.wholeText.clear();
    screen::MessageBoxDialog box(req, "Borlex2026");
    fe.SetClipboardText("before");
    fe.Queue([] { ui::PressKey('C', false, ui::kModCtrl); });
    fe.Queue([] { ui::PressKey(ui::VK_RETURN); });
    EXPECT_EQ(box.DoModal(), ui::IDOK);
    EXPECT_EQ(fe.ClipboardText(), whole ? req.wholeText : req.text);
  }
}

TEST_F(ScreenMessageBox, TheTextShowsWholeAndTheButtonsFitSideBySide) {
  ui::MessageBoxRequest req;
  req.text = Cp("ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Scs.ndx）");
  req.buttons = ui::MbButtons::YesNoCancel;
  screen::MessageBoxDialog box(req, "Borlex2026");
  box.Create();
  const ui::Control* text = box.GetDlgItem(screen::MessageBoxDialog::kTextId);
  ASSERT_NE(text, nullptr);
  screen::Text measured(plat::Cp932ToUtf8(req.text));
  EXPECT_GE(text->GetRect().Width(), measured.Width());
  EXPECT_GE(text->GetRect().Height(), measured.Height());
  const ui::Rect yes = box.GetDlgItem(ui::IDYES)->GetRect(), no = box.GetDlgItem(ui::IDNO)->GetRect();
  const ui::Rect cancel = box.GetDlgItem(ui::IDCANCEL)->GetRect();
  EXPECT_LT(yes.right, no.left);
  EXPECT_LT(no.right, cancel.left);
  EXPECT_GT(yes.top, text->GetRect().bottom);
  EXPECT_LE(cancel.right, box.ClientRect().right);
  EXPECT_EQ(box.GetFocusId(), ui::IDYES);
  box.EndDialog(ui::IDCANCEL);
  box.Destroy();
}

TEST(ScreenFileFilter, PatternsMatchWithoutRegardToCaseAndRefuseNamesCp932CannotHold) {
  const std::string logs = Cp("*.jdw;*.gdw;");
  EXPECT_TRUE(screen::FilterAccepts("BORE01.JDW", logs));
  EXPECT_TRUE(screen::FilterAccepts("柱状図.gdw", logs));
  EXPECT_FALSE(screen::FilterAccepts("bore01.txt", logs));
  EXPECT_FALSE(screen::FilterAccepts("\xF0\x9F\x98\x80.jdw", logs));  // an emoji
  EXPECT_TRUE(screen::FilterAccepts("README", "*.*"));
}

TEST(ScreenComboParts, APointInTheListIsTheEntryDrawnThere) {
  ui::DialogTemplate t{1, "", ui::XYWH(0, 0, 300, 200),
                       {{10, ui::CtlClass::ComboBox, "", ui::XYWH(10, 10, 150, 120), ui::kDropDown,
                         {"a", "b", "c", "d", "e", "f", "g", "h", "i"}},
                        {11, ui::CtlClass::ComboBox, "", ui::XYWH(10, 150, 150, 22), ui::kDropDownList,
                         {"x", "y"}}}};
  ui::Dialog dlg(t);
  dlg.Create();
  ui::ComboCtl* tall = dlg.Combo(10);
  screen::ComboLayout closed = screen::ComboGeometry(*tall, 200);
  EXPECT_EQ(closed.field.Height(), screen::kComboFieldHeight);
  EXPECT_EQ(closed.list.Height(), 0);
  EXPECT_TRUE(closed.field.Contains(closed.arrow.Center()));

  tall->ShowDropDown(true);
  const screen::ComboLayout p = screen::ComboGeometry(*tall, 200);
  EXPECT_EQ(p.list.top, p.field.bottom);
  EXPECT_EQ(p.rows, (120 - screen::kComboFieldHeight - 2) / screen::kListRowHeight);
  EXPECT_TRUE(p.scrollBar);
  const ui::Rect rows = p.Rows();
  EXPECT_EQ(screen::ComboEntryAt(p, 0, 9, {rows.left + 5, rows.top + 1}), 0);
  EXPECT_EQ(screen::ComboEntryAt(p, 3, 9, {rows.left + 5, rows.top + screen::kListRowHeight + 1}), 4);
  EXPECT_EQ(screen::ComboEntryAt(p, 0, 9, p.ScrollBar().Center()), -1);
  EXPECT_EQ(screen::KeepRowVisible(0, 8, p.rows, 9), 9 - p.rows);

  // A control no taller than its field drops its list below it, or above
  // when the dialog ends first.
  ui::ComboCtl* low = dlg.Combo(11);
  low->ShowDropDown(true);
  const screen::ComboLayout q = screen::ComboGeometry(*low, 200);
  EXPECT_EQ(q.rows, 2);
  EXPECT_EQ(q.list.bottom, q.field.top);
  dlg.EndDialog(ui::IDCANCEL);
  dlg.Destroy();
}

}  // namespace

TEST(ScreenWheel, SmoothScrollingAddsUpToWholeNotches) {
  double pending = 0;
  EXPECT_EQ(screen::TakeWheelNotches(pending, 0.4), 0);
  EXPECT_EQ(screen::TakeWheelNotches(pending, 0.4), 0);
  EXPECT_EQ(screen::TakeWheelNotches(pending, 0.4), 1);  // 1.2: one notch, 0.2 kept
  EXPECT_EQ(screen::TakeWheelNotches(pending, 2.0), 2);
  EXPECT_EQ(screen::TakeWheelNotches(pending, -0.5), 0);  // the other way starts afresh
  EXPECT_EQ(screen::TakeWheelNotches(pending, -0.6), -1);
  EXPECT_EQ(screen::TakeWheelNotches(pending, 1.0), 1);  // a wheel's notch as a smooth event
}

namespace {

// On the screen a list view's column holds its widest cell text in the real
// font, so that no value is cut (a nine-digit code in a column drawn for
// eight); the fixed measure of headless and script runs keeps the template's
// pixels.
TEST(ScreenListView, AColumnHoldsItsWidestCellTextInTheScreensFont) {
  const ui::DialogTemplate t{950, "grid", ui::XYWH(0, 0, 300, 200),
                             {{1087, ui::CtlClass::ListView, "", ui::XYWH(10, 10, 280, 150)}}};
  screen::PangoTextMetrics pango;
  const int margins = ui::ListViewCtl::kHeadingMargins;
  for (bool screenFont : {false, true}) {
    SCOPED_TRACE(screenFont ? "screen" : "fixed");
    if (screenFont) ui::SetTextMetrics(&pango);
    ui::Dialog dlg(t);
    dlg.Create();
    ui::ListViewCtl* lv = dlg.ListView(1087);
    lv->InsertColumn(0, "m", 20);
    lv->InsertColumn(1, "code", 30);
    lv->InsertColumn(2, "-", 0);  // a hidden column stays hidden
    lv->InsertItem(0, "11.00");
    lv->SetItemText(0, 1, "599200001");
    lv->SetItemText(0, 2, "x");
    lv->InsertItem(1, "1");
    lv->SetItemText(1, 1, "5");  // a narrower text later takes nothing away
    if (screenFont) {
      EXPECT_GE(lv->GetColumnWidth(0), pango.Extent("11.00", 0).x + margins);
      EXPECT_GE(lv->GetColumnWidth(1), pango.Extent("599200001", 0).x + margins);
      EXPECT_GT(lv->GetColumnWidth(1), 30);
    } else {
      EXPECT_EQ(lv->GetColumnWidth(0), 20);
      EXPECT_EQ(lv->GetColumnWidth(1), 30);
    }
    EXPECT_EQ(lv->GetColumnWidth(2), 0);
    dlg.Destroy();
    ui::SetTextMetrics(nullptr);
  }
}

// A file dialog GTK would make 1096 x 822 (taller than a laptop's screen)
// and any other window: never wider or taller than the work area with the
// frame, centred over its owner, moved wholly into the work area (the
// monitor's own, wherever it lies).
TEST(ScreenWorkArea, AWindowFitsAndLiesWhollyInTheWorkArea) {
  struct Case {
    const char* what;
    GdkRectangle area;
    int width, height;
    bool hasOver;
    GdkRectangle over;
    GdkRectangle expected;  // content size; the frame's corner
  } cases[] = {
      {"1366x768, too tall", {0, 0, 1366, 768}, 1096, 822, false, {}, {127, 0, 1096, 720}},
      {"1280x720, too tall", {0, 0, 1280, 720}, 1096, 822, false, {}, {84, 0, 1096, 672}},
      {"below a top panel, over its owner", {0, 27, 1366, 741}, 600, 400, true, {100, 100, 800, 600}, {192, 176, 600, 400}},
      {"owner at the bottom right", {0, 0, 1366, 768}, 600, 400, true, {1000, 600, 300, 150}, {750, 320, 600, 400}},
      {"owner above the top edge", {0, 0, 1366, 768}, 600, 400, true, {100, -300, 300, 200}, {0, 0, 600, 400}},
      {"second monitor, too wide and tall", {1366, 0, 1920, 1080}, 2000, 1200, false, {}, {1366, 0, 1904, 1032}},
      {"smaller than the area, centred", {0, 0, 1366, 768}, 400, 300, false, {}, {475, 210, 400, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GdkRectangle r = screen::FitIntoWorkArea(c.area, c.width, c.height, c.hasOver ? &c.over : nullptr);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.width, c.expected.width);
    EXPECT_EQ(r.height, c.expected.height);
    // With its frame, wholly inside.
    EXPECT_GE(r.x, c.area.x);
    EXPECT_GE(r.y, c.area.y);
    EXPECT_LE(r.x + r.width + screen::kFrameWidth, c.area.x + c.area.width);
    EXPECT_LE(r.y + r.height + screen::kFrameHeight, c.area.y + c.area.height);
  }
}

// A one-line field given a text of several lines (the converter's DXF start)
// shows it on its one line from its start, its line breaks as blanks: the
// same pixels as the text with blanks in their place, not a middle line.
TEST(ScreenPaint, AOneLineFieldShowsATextOfSeveralLinesOnItsLine) {
  const ui::DialogTemplate t{951, "field", ui::XYWH(0, 0, 340, 40),
                             {{1012, ui::CtlClass::Edit, "", ui::XYWH(10, 10, 310, 22)}}};
  auto draw = [&](const std::string& text) {
    ui::Dialog dlg(t);
    dlg.Create();
    dlg.SetDlgItemText(1012, text);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 340, 40);
    cairo_t* cr = cairo_create(image);
    screen::PaintDialog(cr, dlg, false);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    const auto* data = cairo_image_surface_get_data(image);
    std::vector<unsigned char> pixels(data, data + cairo_image_surface_get_stride(image) * 40);
    cairo_surface_destroy(image);
    dlg.Destroy();
    return pixels;
  };
  const auto lines = draw("  0\r\nSECTION\r\n  2\r\nHEADER\r\n  9\r\n$ACADVER\r\n");
  EXPECT_EQ(lines, draw("  0  SECTION    2  HEADER    9  $ACADVER  "));
  EXPECT_NE(lines, draw("  9"));
}

}  // namespace
