/*
 * Implements the window model's dialogs: a process-wide stack of open dialogs, controls built from
 * a template that the screen's font may scale, data exchange between controls and members, focus
 * and Tab movement, handler dispatch, and keyboard and mouse routing. Create pushes the dialog on
 * the stack and runs OnInitDialog; DoModal wraps Create with the front end's modal loop, then
 * Destroy, which fires Notify::Destroy and pops the dialog. Each input entry point offers the
 * message to PreTranslateMessage, falls back to the dialog's default handling and then to the
 * control, and ends with AfterInput. Handlers are kept by control id and code and run between
 * BeforeHandler and AfterHandler.
 */
#include "platform/ui/dialog.h"

#include <algorithm>
#include <cstdlib>

#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/frontend.h"
#include "platform/ui/layout.h"
#include "platform/ui/msgbox.h"

namespace ui {

namespace {
// Open dialogs in the order they were opened; the back one is the active dialog. Create pushes,
// and Destroy and the destructor erase.
std::vector<Dialog*>& Stack() {
  static std::vector<Dialog*> stack;
  return stack;
}

// Used only to centre a new dialog in Create.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;

// Push buttons, check boxes, radio buttons and group boxes share ButtonCtl; Static, Picture and
// any other class become StaticCtl.
std::unique_ptr<Control> MakeControl(Dialog* owner, const ControlTemplate& t) {
  switch (t.cls) {
    case CtlClass::Button:
    case CtlClass::CheckBox:
    case CtlClass::RadioButton:
    case CtlClass::GroupBox:
      return std::make_unique<ButtonCtl>(owner, t);
    case CtlClass::Edit:
      return std::make_unique<EditCtl>(owner, t);
    case CtlClass::ComboBox:
      return std::make_unique<ComboCtl>(owner, t);
    case CtlClass::ListBox:
      return std::make_unique<ListBoxCtl>(owner, t);
    case CtlClass::ListView:
      return std::make_unique<ListViewCtl>(owner, t);
    case CtlClass::Canvas:
      return std::make_unique<CanvasCtl>(owner, t);
    default:
      return std::make_unique<StaticCtl>(owner, t);
  }
}

}  // namespace

Dialog* ActiveDialog() { return Stack().empty() ? nullptr : Stack().back(); }
const std::vector<Dialog*>& OpenDialogs() { return Stack(); }

// ---------------------------------------------------------------- DataExchange

void DataExchange::Text(int id, std::string& value) {
  // After the first field fails, every later call returns at once, so only one message is shown
  // and the focus stays on the bad field.
  if (failed_) return;
  // Saving copies the control into the member; loading copies the member into the control.
  if (save_) value = dlg_.GetDlgItemText(id);
  else dlg_.SetDlgItemText(id, value);
}

// Shows the message, then puts the focus on the field and selects an edit's text, as GotoDlgCtrl
// does.
void AskForNumber(Dialog& dlg, int id) {
  MessageBoxText("数値を入力してください。");
  dlg.GotoDlgCtrl(id);
}

void DataExchange::Text(int id, int& value) {
  if (failed_) return;
  if (!save_) {
    dlg_.SetDlgItemText(id, std::to_string(value));
    return;
  }
  // On failure the exchange is marked failed, so UpdateData returns false and OnOK leaves the
  // dialog open.
  if (!plat::ParseWholeInt(dlg_.GetDlgItemText(id), value)) {
    MessageBoxText("整数を入力してください。");
    dlg_.GotoDlgCtrl(id);
    failed_ = true;
  }
}

void DataExchange::Text(int id, double& value) {
  if (failed_) return;
  if (!save_) {
    // Fifteen significant digits, so 0.1 shows as "0.1" and 1e20 as "1e+20".
    dlg_.SetDlgItemText(id, plat::Format("%.15g", value));
    return;
  }
  std::string s = dlg_.GetDlgItemText(id);
  char* end = nullptr;
  // strtod skips leading blanks and leaves end just past the number; trailing spaces and tabs are
  // skipped next.
  double v = std::strtod(s.c_str(), &end);
  while (end && (*end == ' ' || *end == '\t')) ++end;
  // Blank text must be tested on its own: for "" strtod stops at the terminator, so the leftover
  // test alone would accept it as 0. "3.5 " passes with 3.5; "3.5x" and "abc" leave text behind
  // and fail.
  if (s.find_first_not_of(" \t") == std::string::npos || (end && *end != '\0')) {
    AskForNumber(dlg_, id);
    failed_ = true;
    return;
  }
  // The member changes only when the whole text is a number.
  value = v;
}

void DataExchange::Check(int id, int& value) {
  if (failed_) return;
  // Saving stores the button's check state; an id that is no button gives 0.
  if (save_) value = dlg_.IsDlgButtonChecked(id);
  else dlg_.CheckDlgButton(id, value);
}

// Walks the template from firstId up to the next control that starts a group; nothing happens when
// firstId is not found.
void DataExchange::Radio(int firstId, int& value) {
  if (failed_) return;
  const auto& ctls = dlg_.Controls();
  auto it = std::find_if(ctls.begin(), ctls.end(), [&](const auto& c) { return c->Id() == firstId; });
  if (it == ctls.end()) return;
  if (save_) value = -1;
  int index = 0;
  for (auto i = it; i != ctls.end(); ++i) {
    // The first control usually carries kGroup itself, so the test starts from the one after it.
    if (i != it && ((*i)->GetStyle() & kGroup)) break;
    // Other controls inside the group (labels) are passed over.
    auto* b = dynamic_cast<ButtonCtl*>(i->get());
    // Only radio buttons are counted, so a label between them does not shift the index: radio,
    // label, radio, radio gives the last one index 2.
    if (!b || b->Class() != CtlClass::RadioButton) continue;
    if (save_) {
      // With several checked, the first one is kept.
      if (b->GetCheck() && value < 0) value = index;
    } else {
      // Loading unchecks every other radio button; -1 or an index past the group unchecks them
      // all.
      b->SetCheck(index == value ? 1 : 0);
    }
    ++index;
  }
}

// ---------------------------------------------------------------- Dialog

namespace {
// The screen's font sizes the dialog unit; the fixed measure keeps pixels.
DialogTemplate Shown(const DialogTemplate& tmpl, DialogUnit* unit) {
  // When the font sizes dialogs, FitTemplate scales the template and writes the unit; otherwise
  // both stay as they are.
  const TextMetrics& m = CurrentTextMetrics();
  return m.SizesDialogs() ? FitTemplate(tmpl, m, unit) : tmpl;
}
}  // namespace

// unit_ is declared before tmpl_, so it is constructed before Shown writes to it; reordering those
// members would let unit_'s own initialisation run after that write.
Dialog::Dialog(const DialogTemplate& tmpl) : tmpl_(Shown(tmpl, &unit_)), caption_(tmpl.caption) {}

// Also removes a dialog still open, so the stack keeps no pointer to it.
Dialog::~Dialog() {
  auto& st = Stack();
  st.erase(std::remove(st.begin(), st.end(), this), st.end());
}

// Focus and capture are cleared because they point into the controls just dropped.
void Dialog::CreateControls() {
  controls_.clear();
  focus_ = nullptr;
  capture_ = nullptr;
  for (const auto& t : tmpl_.controls) controls_.push_back(MakeControl(this, t));
}

// Destroy erases from the stack being walked, so the walk starts again after each one. Modal
// dialogs are left to DoModal and child forms stay open.
void CloseEndedModeless() {
  for (bool again = true; again;) {
    again = false;
    for (Dialog* d : Stack()) {
      if (d->IsEnded() && !d->IsModal() && !d->IsChildForm()) {
        d->Destroy();
        again = true;
        break;
      }
    }
  }
}

// Each way the window model runs the program's code (a dialog's start, a
// handler, a command, a key or mouse message the dialog may take) is one
// operation of the file layer, or part of the one that runs.
bool Dialog::Create() {
  // A second Create while open changes nothing.
  if (open_) return false;
  const plat::fs::Operation operation;
  CreateControls();
  caption_ = tmpl_.caption;
  open_ = true;
  ended_ = false;
  result_ = 0;
  composition_.clear();
  // A 400 by 300 client area starts at (440, 362); one larger than the screen is clamped to 0.
  origin_ = {std::max(0, (kScreenWidth - tmpl_.rect.Width()) / 2), std::max(0, (kScreenHeight - tmpl_.rect.Height()) / 2)};
  // Pushed before OnInitDialog, so the dialog is already the active one while it initialises.
  Stack().push_back(this);
  CurrentFrontEnd().WindowOpened(*this);
  bool defaultFocus = OnInitDialog();
  CurrentFrontEnd().WindowReady(*this);
  // True from OnInitDialog puts the focus on the first tab stop, whatever the
  // dialog did with it meanwhile.
  if (defaultFocus && !ended_) {
    // The Tab order is taken after OnInitDialog, so controls it disabled or hid there are passed
    // over.
    auto order = TabOrder();
    if (!order.empty()) {
      SetFocus(order.front());
      if (auto* e = dynamic_cast<EditCtl*>(order.front())) e->SetSel(0, -1);
    }
  }
  return true;
}

int Dialog::DoModal() {
  // Returns -1 for a dialog already open, leaving it untouched.
  if (open_) return -1;
  modal_ = true;
  Create();
  // OnInitDialog may already have ended the dialog; then the loop is not run.
  if (!ended_) CurrentFrontEnd().RunModalLoop(*this);
  modal_ = false;
  // A loop that returns without EndDialog counts as Cancel.
  if (!ended_) EndDialog(IDCANCEL);
  Destroy();
  return result_;
}

void Dialog::EndDialog(int result) {
  // The first result wins; later calls change nothing.
  if (ended_) return;
  ended_ = true;
  composition_.clear();
  result_ = result;
}

// Does nothing for a closed dialog. The Destroy notification fires while it is still open and on
// the stack.
void Dialog::Destroy() {
  if (!open_) return;
  Fire(0, Notify::Destroy);
  open_ = false;
  auto& st = Stack();
  st.erase(std::remove(st.begin(), st.end(), this), st.end());
  CurrentFrontEnd().WindowClosed(*this, result_);
}

bool Dialog::OnInitDialog() {
  // Loads the members into the controls.
  UpdateData(false);
  return true;
}

void Dialog::OnOK() {
  // A field that fails validation keeps the dialog open.
  if (!UpdateData(true)) return;
  EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

bool Dialog::PreTranslateMessage(Msg&) { return false; }

bool Dialog::SysCommand(int id) {
  const plat::fs::Operation operation;
  // Only ids appended with AppendSystemMenu reach OnSysCommand.
  for (const auto& item : systemMenu_)
    if (item.first == id) {
      OnSysCommand(id);
      return true;
    }
  return false;
}

bool Dialog::UpdateData(bool save) {
  // Returns false when a field failed; the fields after it were not exchanged.
  DataExchange dx(*this, save);
  DoDataExchange(dx);
  return !dx.Failed();
}

Control* Dialog::GetDlgItem(int id) const {
  // With duplicate ids the first control in template order wins.
  for (const auto& c : controls_)
    if (c->Id() == id) return c.get();
  return nullptr;
}

std::string Dialog::GetDlgItemText(int id) const {
  Control* c = GetDlgItem(id);
  // An unknown id gives an empty string.
  return c ? c->GetText() : std::string();
}

void Dialog::SetDlgItemText(int id, const std::string& text) {
  if (Control* c = GetDlgItem(id)) c->SetText(text);
}

void Dialog::EnableItem(int id, bool on) {
  if (Control* c = GetDlgItem(id)) c->Enable(on);
}

void Dialog::ShowItem(int id, bool on) {
  if (Control* c = GetDlgItem(id)) {
    c->Show(on);
  }
}

// Button finds only ButtonCtl controls, so any other class or an unknown id reads as 0.
int Dialog::IsDlgButtonChecked(int id) const {
  auto* b = Button(id);
  return b ? b->GetCheck() : 0;
}

void Dialog::CheckDlgButton(int id, int state) {
  if (auto* b = Button(id)) b->SetCheck(state);
}

// Works by id range rather than by group, and touches every ButtonCtl in it, check boxes included.
void Dialog::CheckRadioButton(int first, int last, int id) {
  for (const auto& c : controls_) {
    if (c->Id() < first || c->Id() > last) continue;
    if (auto* b = dynamic_cast<ButtonCtl*>(c.get())) b->SetCheck(c->Id() == id ? 1 : 0);
  }
}

// Focus moves first, then the old control hears of the loss and the new one of
// the gain; a handler that moves the focus again wins.
void Dialog::SetFocus(Control* c) {
  // Setting the control that already has the focus sends no notifications.
  if (c == focus_) return;
  Control* old = focus_;
  focus_ = c;
  // A composition under way belongs to the old control and is dropped.
  composition_.clear();
  // If the old control's kill-focus handler moves the focus, the serial changes and the gain below
  // is skipped: focus goes A to B, A's handler sets C, and B never hears of a gain that is no
  // longer true.
  unsigned serial = ++focusSerial_;
  if (old) {
    old->OnFocus(false);
    Fire(old->Id(), Notify::KillFocus);
  }
  if (serial != focusSerial_ || !c) return;
  c->OnFocus(true);
  Fire(c->Id(), Notify::SetFocus);
}

void Dialog::GotoDlgCtrl(int id) {
  Control* c = GetDlgItem(id);
  if (!c) return;
  SetFocus(c);
  // The text is selected only if the focus really landed on the edit; a handler may have moved it.
  if (auto* e = dynamic_cast<EditCtl*>(c); e && focus_ == e) e->SetSel(0, -1);
}

// Controls in template order that are tab stops and can take the focus now.
std::vector<Control*> Dialog::TabOrder() const {
  std::vector<Control*> order;
  for (const auto& c : controls_)
    if (c->IsTabStop() && c->CanFocus()) order.push_back(c.get());
  return order;
}

void Dialog::NextDlgCtrl(bool previous) {
  auto order = TabOrder();
  if (order.empty()) return;
  // Happens when nothing has the focus or the focused control is not a tab stop, such as an
  // unmarked radio button.
  auto it = std::find(order.begin(), order.end(), focus_);
  Control* next;
  if (it == order.end()) {
    // From a control outside the Tab order, go on from its place in the template.
    next = previous ? order.back() : order.front();
    if (focus_) {
      auto pos = std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.get() == focus_; });
      if (!previous) {
        // The next tab stop after the focused control in the template; if there is none, it wraps
        // to the first.
        for (auto i = pos; i != controls_.end(); ++i)
          if (std::find(order.begin(), order.end(), i->get()) != order.end()) { next = i->get(); break; }
      } else {
        // The nearest tab stop before it; if there is none, it wraps to the last.
        for (auto i = pos; i != controls_.begin();) {
          --i;
          if (std::find(order.begin(), order.end(), i->get()) != order.end()) { next = i->get(); break; }
        }
      }
    }
  } else {
    std::size_t k = static_cast<std::size_t>(it - order.begin());
    // Adding the size before subtracting keeps the unsigned index from wrapping: with 3 stops and
    // k = 0, Shift+Tab gives (0 + 3 - 1) % 3 = 2.
    next = previous ? order[(k + order.size() - 1) % order.size()] : order[(k + 1) % order.size()];
  }
  SetFocus(next);
  if (auto* e = dynamic_cast<EditCtl*>(next); e && focus_ == e) e->SetSel(0, -1);
}

void Dialog::MoveInGroup(Control* from, int step) {
  // Arrow keys move among the buttons of one group (and check a radio button).
  auto pos = std::find_if(controls_.begin(), controls_.end(), [&](const auto& c) { return c.get() == from; });
  if (pos == controls_.end()) return;
  auto first = pos;
  while (first != controls_.begin() && !((*first)->GetStyle() & kGroup)) --first;
  auto last = pos + 1;
  while (last != controls_.end() && !((*last)->GetStyle() & kGroup)) ++last;
  std::vector<Control*> group;
  for (auto i = first; i != last; ++i)
    if ((*i)->CanFocus()) group.push_back(i->get());
  auto it = std::find(group.begin(), group.end(), from);
  if (group.size() < 2 || it == group.end()) return;
  std::size_t k = static_cast<std::size_t>(it - group.begin());
  // In a group of 3 at position 0, step -1 gives position 2; the arrows wrap around the group.
  Control* next = group[(k + group.size() + step) % group.size()];
  SetFocus(next);
  // An automatic radio button is checked by a click, as if the user had clicked it.
  if (next->Class() == CtlClass::RadioButton && next->HasStyle(kAuto)) next->OnClick({}, false);
}

void Dialog::Bind(int id, Notify code, std::function<void()> handler) {
  // The handler is wrapped to take the info and ignore it. Binding the same id and code again
  // replaces the old handler.
  handlers_[{id, code}] = [h = std::move(handler)](const NotifyInfo&) { h(); };
}

void Dialog::Bind(int id, Notify code, std::function<void(const NotifyInfo&)> handler) {
  handlers_[{id, code}] = std::move(handler);
}

bool Dialog::Fire(const NotifyInfo& info) {
  auto it = handlers_.find({info.id, info.code});
  if (it == handlers_.end()) return false;
  // The copy keeps the running handler alive when it rebinds or replaces its own map entry.
  auto handler = it->second;  // the handler may rebind itself
  const plat::fs::Operation operation;
  BeforeHandler(info);
  handler(info);
  AfterHandler(info);
  return true;
}

bool Dialog::Fire(int id, Notify code) {
  NotifyInfo info;
  info.id = id;
  info.code = code;
  // The point is the pointer's screen position.
  info.pt = GetCursorPos();
  return Fire(info);
}

void Dialog::Command(int id) {
  const plat::fs::Operation operation;
  // A bound Clicked handler also replaces the OnOK and OnCancel defaults for IDOK and IDCANCEL.
  if (Fire(id, Notify::Clicked)) return;
  if (id == IDOK) OnOK();
  else if (id == IDCANCEL) OnCancel();
}

// The first push button with kDefPush, else IDOK even when no such control exists.
int Dialog::DefaultButtonId() const {
  for (const auto& c : controls_)
    if (c->Class() == CtlClass::Button && c->HasStyle(kDefPush)) return c->Id();
  return IDOK;
}

// The control a mouse message goes to. Labels, frames, pictures and drawing
// surfaces let the mouse through, and so do disabled controls (the dialog gets
// the click). Of overlapping controls the smallest wins, so an editor laid over
// a grid cell takes the clicks on that cell.
Control* Dialog::ControlAt(Point p) const {
  Control* best = nullptr;
  long bestArea = 0;
  for (const auto& c : controls_) {
    if (!c->IsVisible() || !c->IsEnabled()) continue;
    CtlClass k = c->Class();
    if (k == CtlClass::GroupBox || k == CtlClass::Static || k == CtlClass::Picture || k == CtlClass::Canvas) continue;
    Rect r = c->HitRect();
    if (!r.Contains(p)) continue;
    // The area is taken in long so that wide controls do not overflow int. With equal areas the
    // first in template order stays, since only a smaller one replaces it.
    long area = static_cast<long>(r.Width()) * r.Height();
    if (!best || area < bestArea) {
      best = c.get();
      bestArea = area;
    }
  }
  return best;
}

void Dialog::AfterInput() {
  // A pointer moved by the program is reported to the dialog under it, as the
  // next mouse message would.
  if (TakeCursorMoved()) {
    if (Dialog* d = ActiveDialog()) {
      // Id 0 sends it to the dialog's own handler.
      NotifyInfo info{0, Notify::SetCursor};
      info.pt = GetCursorPos();
      d->Fire(info);
    }
  }
}

void Dialog::KeyDown(int vk, bool shift, unsigned mods) {
  const plat::fs::Operation operation;
  // The shift argument is folded into mods and read back, so the two always agree.
  if (shift) mods |= kModShift;
  shift = (mods & kModShift) != 0;
  // While composing, every key is used up: Enter commits, Esc drops, and the rest reach neither
  // the page nor the control.
  if (!composition_.empty()) {
    // The input method has the keyboard: Enter commits, Esc drops the text.
    if (vk == VK_RETURN) {
      std::string text = composition_;
      composition_.clear();
      // The committed text goes in as typed characters, through PreTranslateMessage; Chars runs
      // AfterInput itself.
      Chars(text);
      return;
    } else if (vk == VK_ESCAPE) {
      composition_.clear();
    }
    AfterInput();
    return;
  }
  // This skips PreTranslateMessage, so Enter closes the list rather than pressing the default
  // button.
  if (auto* cb = dynamic_cast<ComboCtl*>(focus_); cb && cb->GetDroppedState() && (vk == VK_RETURN || vk == VK_ESCAPE) &&
                                                   !(mods & (kModCtrl | kModAlt))) {
    // An open drop-down list takes Enter and Esc; the page never sees them.
    cb->OnKey(vk, shift);
    AfterInput();
    return;
  }
  Msg m;
  m.message = WM_KEYDOWN;
  m.target = GetFocusId();
  m.wParam = vk;
  m.pt = GetCursorPos();
  m.shift = shift;
  m.mods = mods;
  if (!PreTranslateMessage(m)) DefaultKey(vk, shift, mods);
  AfterInput();
}

void Dialog::DefaultKey(int vk, bool shift, unsigned mods) {
  // An ended dialog does no default handling.
  if (ended_) return;
  Control* f = focus_;
  if (mods & kModAlt) {
    // Alt+Down and Alt+Up open and close a drop-down list, as F4 does; other
    // Alt keys are the menus' and mnemonics'.
    if (auto* cb = dynamic_cast<ComboCtl*>(f); cb && !cb->IsSimple() && (vk == VK_DOWN || vk == VK_UP))
      cb->OnKey(VK_F4, false);
    return;
  }
  if (mods & kModCtrl) {
    // Ctrl+Enter and Ctrl+Esc are dropped entirely; other Ctrl keys go to the focused control.
    if (vk == VK_TAB) NextDlgCtrl(shift);  // Ctrl+Tab moves on as Tab
    else if (f && vk != VK_RETURN && vk != VK_ESCAPE) f->OnCtrlKey(vk, shift);
    return;
  }
  switch (vk) {
    case VK_TAB:
      NextDlgCtrl(shift);
      return;
    case VK_ESCAPE:
      Command(IDCANCEL);
      return;
    case VK_RETURN: {
      // Only a multi-line edit with kWantReturn takes Enter itself; in any other edit Enter
      // presses a button.
      if (auto* e = dynamic_cast<EditCtl*>(f); e && e->IsMultiLine() && e->HasStyle(kWantReturn)) {
        e->OnKey(vk, shift);
        return;
      }
      // A focused push button is pressed instead of the default one; check boxes and radio buttons
      // fall through to the default button.
      if (f && f->Class() == CtlClass::Button) {
        Command(f->Id());
        return;
      }
      int id = DefaultButtonId();
      Control* b = GetDlgItem(id);
      if (b && !b->IsEnabled()) return;  // a hidden default button is still pressed
      Command(id);
      return;
    }
    default:
      break;
  }
  if (!f) return;
  if (f->Class() == CtlClass::ListView) {
    // The page hears KeyDown first; the list view acts on the key only if the handler left the
    // focus on it.
    NotifyInfo info{f->Id(), Notify::KeyDown};
    info.vk = vk;
    Fire(info);
    if (focus_ == f) f->OnKey(vk, shift);
    return;
  }
  bool arrow = vk == VK_UP || vk == VK_DOWN || vk == VK_LEFT || vk == VK_RIGHT;
  CtlClass k = f->Class();
  // The arrows move among buttons; on other classes they go to the control.
  if (arrow && (k == CtlClass::Button || k == CtlClass::CheckBox || k == CtlClass::RadioButton)) {
    MoveInGroup(f, (vk == VK_UP || vk == VK_LEFT) ? -1 : 1);
    return;
  }
  f->OnKey(vk, shift);
}

void Dialog::Chars(const std::string& cp932) {
  const plat::fs::Operation operation;
  Msg m;
  m.message = WM_CHAR;
  m.target = GetFocusId();
  m.chars = cp932;
  m.pt = GetCursorPos();
  // An ended dialog, or one with no focus, drops the characters.
  if (!PreTranslateMessage(m) && focus_ && !ended_) focus_->OnChars(cp932);
  AfterInput();
}

void Dialog::MouseMove(Point clientPt) {
  const plat::fs::Operation operation;
  // The captured control follows the drag first, even when the pointer has left its rectangle.
  if (capture_) capture_->OnDrag(clientPt);
  Point screen = ClientToScreen(clientPt);
  SetCursorPos(screen.x, screen.y);
  // This move was made by the dialog itself and is reported just below, so AfterInput must not
  // report it again.
  TakeCursorMoved();
  NotifyInfo info{0, Notify::SetCursor};
  info.pt = screen;
  Fire(info);
  // The SetCursor handler may have ended the dialog.
  if (ended_) return AfterInput();
  Msg m;
  m.message = WM_MOUSEMOVE;
  Control* c = ControlAt(clientPt);
  m.target = c ? c->Id() : 0;
  m.pt = screen;
  if (!PreTranslateMessage(m)) {
    // The page hears MouseMove, in client coordinates, only over empty space or pass-through
    // controls.
    if (!c) {
      NotifyInfo mv{0, Notify::MouseMove};
      mv.pt = clientPt;
      Fire(mv);
    }
  }
  AfterInput();
}

ComboCtl* Dialog::DroppedCombo() const {
  for (const auto& c : controls_)
    if (auto* cb = dynamic_cast<ComboCtl*>(c.get()); cb && cb->GetDroppedState() && cb->IsVisible()) return cb;
  return nullptr;
}

void Dialog::MouseDown(Point clientPt, bool doubleClick, bool shift) {
  const plat::fs::Operation operation;
  // A new press ends any drag left over.
  ReleaseCapture();
  // An open drop-down list takes the press wherever it lands.
  if (ComboCtl* cb = DroppedCombo()) {
    // The open list takes the press even outside itself; no focus change and no SetCursor follow.
    cb->DroppedListPress(clientPt);
    return AfterInput();
  }
  // Scroll bars scroll and do nothing else.
  if (Control* c = ControlAt(clientPt); c && c->OnScrollBarPress(clientPt)) return AfterInput();
  Point screen = ClientToScreen(clientPt);
  SetCursorPos(screen.x, screen.y);
  TakeCursorMoved();
  NotifyInfo sc{0, Notify::SetCursor};
  sc.pt = screen;
  Fire(sc);
  if (ended_) return AfterInput();
  Control* c = ControlAt(clientPt);
  Msg m;
  m.message = doubleClick ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN;
  m.target = c ? c->Id() : 0;
  m.pt = screen;
  if (PreTranslateMessage(m) || ended_) return AfterInput();
  if (!c) {
    // A double click on empty space sends no notification.
    if (!doubleClick) {
      NotifyInfo info{0, Notify::LButtonDown};
      info.pt = clientPt;
      Fire(info);
    }
    return AfterInput();
  }
  // The focus moves on the press, so the old control's kill-focus handler runs
  // before the click is acted on. The click is lost when that handler showed a
  // message box (it takes the mouse) or disabled or hid the control.
  int boxes = MessageBoxesShown();
  // A control that already has the focus gets no focus notifications.
  if (c->CanFocus() && focus_ != c) SetFocus(c);
  if (ended_ || !c->IsEnabled() || !c->IsVisible()) return AfterInput();
  if (MessageBoxesShown() != boxes) return AfterInput();
  if (doubleClick) c->OnDblClick(clientPt);
  else c->OnClick(clientPt, shift);
  AfterInput();
}

void Dialog::MouseUp(Point) { ReleaseCapture(); }

void Dialog::ReleaseCapture() {
  // Cleared before OnRelease, so a ReleaseCapture made from inside OnRelease finds nothing to
  // release.
  if (Control* c = capture_) {
    capture_ = nullptr;
    c->OnRelease();
  }
}

void Dialog::MouseWheel(Point clientPt, int dx, int dy) {
  // An open drop-down list scrolls under the pointer, whatever lies beneath it.
  if (ComboCtl* cb = DroppedCombo(); cb && cb->Layout().list.Contains(clientPt)) return cb->OnWheel(clientPt, dx, dy);
  if (Control* c = ControlAt(clientPt)) c->OnWheel(clientPt, dx, dy);
}

void Dialog::Deactivate() {
  ReleaseCapture();
  for (const auto& c : controls_)
    if (auto* cb = dynamic_cast<ComboCtl*>(c.get()); cb && cb->GetDroppedState()) cb->ShowDropDown(false);
}

void Dialog::CloseBox() {
  // Goes the way of Esc through Command, but without PreTranslateMessage.
  Command(IDCANCEL);
  AfterInput();
}

std::vector<std::string> Dialog::Dump() const {
  std::vector<std::string> lines;
  // The dialog line, then the lines of each control in template order, with the focused one
  // flagged.
  lines.push_back("dialog " + std::to_string(tmpl_.id) + " " + Quote(caption_));
  for (const auto& c : controls_) c->Dump(lines, c.get() == focus_);
  return lines;
}

std::vector<std::string> Dialog::DumpControl(int id) const {
  std::vector<std::string> lines;
  // An unknown id gives no lines.
  if (Control* c = GetDlgItem(id)) c->Dump(lines, c == focus_);
  return lines;
}

}  // namespace ui
