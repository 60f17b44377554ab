/*
 * Defines the demo dialog that the window-model tests drive, and a small program built around it.
 * The constructor binds handlers that append a label to `events` in the order they run, so tests
 * can check ordering from that vector alone. `OnInitDialog` fills the list view after the base
 * setup. `PreTranslateMessage` applies the Enter mode fixed at construction. `DoDataExchange`
 * moves `name` and `count` to and from their edits. `RunDemoApplication` registers the strings,
 * then builds a frame whose menu commands 100 to 102 each open a fresh dialog in Enter mode 0, 1
 * or 2.
 */
#include "tests/platform/ui/demo_dialog.h"

#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace demo {

using ui::CtlClass;
using ui::XYWH;

namespace {
// Template order is tab order; the tests Tab from kName to kKind and wrap from IDCANCEL back to
// kName. kGroup on kRadioA opens the radio group and kGroup on kSave starts the next one. The
// combo's list ends with an empty entry that counts as a third item, and its 120-high rectangle
// reaches over the list view. kDefPush makes OK the target of Enter.
const ui::DialogTemplate kTemplate{
    900, "テスト ダイアログ", XYWH(0, 0, 400, 360),
    {
        {kName, CtlClass::Edit, "", XYWH(10, 10, 150, 22)},
        {kKind, CtlClass::ComboBox, "", XYWH(170, 10, 150, 120), ui::kDropDown, {"01 道路", "02 河川", ""}},
        {kGrid, CtlClass::ListView, "", XYWH(10, 40, 300, 100)},
        {kConfirm, CtlClass::CheckBox, "確認", XYWH(10, 150, 80, 20), ui::kAuto},
        {kRadioA, CtlClass::RadioButton, "甲", XYWH(100, 150, 50, 20), ui::kAuto | ui::kGroup},
        {kRadioB, CtlClass::RadioButton, "乙", XYWH(160, 150, 50, 20), ui::kAuto},
        {kSave, CtlClass::Button, "保存", XYWH(10, 180, 80, 26), ui::kGroup},
        {kAsk, CtlClass::Button, "質問", XYWH(100, 180, 80, 26)},
        {kNote, CtlClass::Edit, "", XYWH(10, 215, 300, 60), ui::kMultiLine | ui::kWantReturn | ui::kVScroll},
        {kInfo, CtlClass::Button, "情報", XYWH(190, 180, 80, 26)},
        {kChild, CtlClass::Button, "子", XYWH(280, 180, 60, 26)},
        {kCount, CtlClass::Edit, "", XYWH(10, 285, 60, 22)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(220, 320, 80, 26), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(310, 320, 80, 26)},
    }};

// The nested dialog opened by kChild's handler; ChildTemplate exposes it to tests.
const ui::DialogTemplate kChildTemplate{
    901, "子", XYWH(0, 0, 200, 100),
    {
        {kChildEdit, CtlClass::Edit, "", XYWH(10, 10, 180, 22)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(20, 60, 70, 26), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(110, 60, 70, 26)},
    }};
}  // namespace

const ui::DialogTemplate& ChildTemplate() { return kChildTemplate; }

void RegisterStrings() {
  // The 4006 text has a %1 slot that MessageBoxId fills with its extra argument, as kInfo's
  // handler does with a path.
  ui::RegisterString(kQuestionId, "データが変更されましたが、終了してよいのですか？");
  ui::RegisterString(4006, "ファイルが見つかりません\n（%1）");
}

// The three-argument `Save` handler and the two message-box handlers all run inside a click, so
// any queued answers must be in place before the click.
DemoDialog::DemoDialog(int enterMode) : ui::Dialog(kTemplate), enterMode_(enterMode) {
  Bind(kName, ui::Notify::KillFocus, [this] {
    events.push_back("kill 1001");
    // Disabling Save here, before the click is delivered, makes the click that took the focus from
    // kName get refused.
    if (disableSaveOnKill) EnableItem(kSave, false);
  });
  Bind(kName, ui::Notify::SetFocus, [this] { events.push_back("set 1001"); });
  Bind(kSave, ui::Notify::Clicked, [this] {
    events.push_back("click 1007");
    // `false` asks for a save dialog with default extension `xml`. On cancel the handler returns
    // early, leaving `savedPath` and the name edit unchanged.
    ui::FileDialog fd(false, "xml", "BED0001.XML", "交換用ﾃﾞｰﾀﾌｧｲﾙ(BED*.XML)|*.xml|すべて(*.*)|*.*||");
    fd.SetInitialFolder("C:\\work");
    if (fd.DoModal() != ui::IDOK) return;
    savedPath = fd.GetPathName();
    // The file title is the name without folder or extension, e.g. "BED0001" for
    // "C:\work\BED0001.xml".
    SetDlgItemText(kName, fd.GetFileTitle());
  });
  Bind(kAsk, ui::Notify::Clicked, [this] {
    // Without a queued answer the YesNo box takes its default, which the tests show as YES.
    int r = ui::MessageBoxId(kQuestionId, ui::MbButtons::YesNo);
    events.push_back(r == ui::IDYES ? "yes" : "no");
  });
  Bind(kInfo, ui::Notify::Clicked, [] { ui::MessageBoxId(4006, ui::MbButtons::Ok, "C:\\表\\x.txt"); });
  Bind(kChild, ui::Notify::Clicked, [this] {
    ui::Dialog child(kChildTemplate);
    int r = child.DoModal();
    // The result and the child's edit text are read after the nested DoModal returns, e.g. "child
    // 1 値" after OK.
    events.push_back("child " + std::to_string(r) + " " + child.GetDlgItemText(kChildEdit));
  });
  Bind(kGrid, ui::Notify::Clicked, [this](const ui::NotifyInfo& n) {
    events.push_back("grid click " + std::to_string(n.item) + " " + std::to_string(n.subItem));
  });
  Bind(kGrid, ui::Notify::DblClk, [this](const ui::NotifyInfo& n) {
    events.push_back("grid dblclk " + std::to_string(n.item) + " " + std::to_string(n.subItem));
  });
  // By the time SelChange runs, the combo's text already holds the newly picked entry.
  Bind(kKind, ui::Notify::SelChange, [this] { events.push_back("kind " + GetDlgItemText(kKind)); });
}

bool DemoDialog::OnInitDialog() {
  // The base call comes first; the tests show it already exchanges data into the single-line
  // edits.
  ui::Dialog::OnInitDialog();
  auto* grid = ListView(kGrid);
  grid->SetExtendedStyle(ui::kLvsExGridLines | ui::kLvsExFullRowSelect);
  grid->InsertColumn(0, "上端 m", 56);
  grid->InsertColumn(1, "名称", 120);
  const char* rows[][2] = {{"1.00", "砂"}, {"2.50", "粘土"}, {"", ""}};
  for (int i = 0; i < 3; ++i) {
    grid->InsertItem(i, rows[i][0]);
    grid->SetItemText(i, 1, rows[i][1]);
  }
  return true;
}

// Every Enter is counted. Only modes 1 and 2, and only for a message with a target, consume it by
// returning true. Mode 0 returns false so Enter still reaches the default button.
bool DemoDialog::PreTranslateMessage(ui::Msg& msg) {
  if (msg.message == ui::WM_KEYDOWN && msg.wParam == ui::VK_RETURN) {
    ++enterSeen;
    if (enterMode_ != 0 && msg.target != 0) {
      if (enterMode_ == 1) NextDlgCtrl();
      return true;
    }
  }
  return false;
}

void DemoDialog::DoDataExchange(ui::DataExchange& dx) {
  dx.Text(kName, name);
  dx.Text(kCount, count);
}

// `mode` is captured by value, so each menu command opens a dialog with its own Enter mode.
// `formView` stays alive until `Run` returns because the frame only keeps its address.
void RunDemoApplication() {
  RegisterStrings();
  ui::Frame frame("UI Demo", {{0, "ﾃｽﾄ(&T)", {{100, "通常(&N)", {}}, {101, "次へ(&M)", {}}, {102, "無視(&S)", {}}}},
                              {0, "ﾌｧｲﾙ(&F)", {{ui::Frame::kExitCommand, "終了(&X)", {}}}}});
  for (int mode = 0; mode < 3; ++mode)
    frame.BindCommand(100 + mode, [mode] {
      DemoDialog dlg(mode);
      dlg.DoModal();
    });
  const ui::DialogTemplate form{100, "", XYWH(0, 0, 200, 60), {{1, CtlClass::Static, "demo", XYWH(10, 10, 100, 20)}}};
  ui::Dialog formView(form);
  frame.SetForm(&formView);
  frame.Run();
}

}  // namespace demo
