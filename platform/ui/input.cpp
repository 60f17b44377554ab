/*
 * Drives the active dialog as a person would, for tests and scripts. Each function finds the
 * active dialog, checks the target control, sends mouse, key or text calls to the dialog or
 * control, and reports an InputResult. Find checks window, control, visibility and enabled state
 * in that order, so a control both hidden and disabled reports Hidden. Each action that goes
 * through ends in Done, which calls CloseEndedModeless before reporting Ok. KeyFromName turns a
 * script's key name into a virtual key and a modifier mask.
 */
#include "platform/ui/input.h"

#include <algorithm>
#include <utility>

#include "platform/ui/dialog.h"

namespace ui {

namespace {
InputResult Find(int id, Dialog*& d, Control*& c) {
  d = ActiveDialog();
  if (!d) return InputResult::NoWindow;
  c = d->GetDlgItem(id);
  if (!c) return InputResult::NoControl;
  if (!c->IsVisible()) return InputResult::Hidden;
  if (!c->IsEnabled()) return InputResult::Disabled;
  return InputResult::Ok;
}

InputResult Done() {
  CloseEndedModeless();
  return InputResult::Ok;
}
}  // namespace

InputResult ClickControl(int id) {
  Dialog* d;
  Control* c;
  InputResult r = Find(id, d, c);
  if (r != InputResult::Ok) return r;
  CtlClass k = c->Class();
  if (k != CtlClass::Button && k != CtlClass::CheckBox && k != CtlClass::RadioButton) return InputResult::BadArgument;
  // Goes through the dialog's MouseDown at the control's center instead of calling the control, so
  // whatever the dialog does with a press at that point happens.
  d->MouseDown(c->GetRect().Center());
  return Done();
}

InputResult FocusControl(int id) {
  Dialog* d;
  Control* c;
  InputResult r = Find(id, d, c);
  if (r != InputResult::Ok) return r;
  if (!c->CanFocus()) return InputResult::BadArgument;
  d->SetFocus(c);
  return Done();
}

InputResult TypeText(int id, const std::string& text) {
  Dialog* d;
  Control* c;
  InputResult r = Find(id, d, c);
  if (r != InputResult::Ok) return r;
  if (auto* e = dynamic_cast<EditCtl*>(c)) {
    // Focus is set before the read-only check, so a read-only edit still ends up focused.
    d->SetFocus(e);
    if (e->IsReadOnly()) return InputResult::ReadOnly;
    // When the focus did not land on the edit, no text is typed and the result is still Ok.
    if (d->GetFocus() != e) return Done();
    // Selecting 0 to -1 takes the whole text, so ReplaceSel replaces all of it, as typing over a
    // selection does.
    e->SetSel(0, -1);
    e->ReplaceSel(text);
    return Done();
  }
  if (auto* cb = dynamic_cast<ComboCtl*>(c)) {
    d->SetFocus(cb);
    // A drop-list-only box takes no typing: the text must match an entry exactly, else
    // BadArgument.
    if (cb->IsDropListOnly()) {
      int n = cb->FindStringExact(text);
      if (n < 0) return InputResult::BadArgument;
      cb->Pick(n);
      return Done();
    }
    if (d->GetFocus() == cb) cb->TypeText(text);
    return Done();
  }
  return InputResult::BadArgument;
}

InputResult PressKey(int vk, bool shift, unsigned mods) {
  Dialog* d = ActiveDialog();
  if (!d) return InputResult::NoWindow;
  d->KeyDown(vk, shift, mods);
  return Done();
}

InputResult TypeChars(const std::string& text) {
  Dialog* d = ActiveDialog();
  if (!d) return InputResult::NoWindow;
  d->Chars(text);
  return Done();
}

InputResult SelectEntry(int id, int n) {
  Dialog* d;
  Control* c;
  InputResult r = Find(id, d, c);
  if (r != InputResult::Ok) return r;
  if (auto* cb = dynamic_cast<ComboCtl*>(c)) {
    // The range is checked before focusing, so an out-of-range n changes nothing.
    if (n < 0 || n >= cb->GetCount()) return InputResult::BadArgument;
    d->SetFocus(cb);
    if (d->GetFocus() == cb) cb->Pick(n);
    return Done();
  }
  if (auto* lb = dynamic_cast<ListBoxCtl*>(c)) {
    if (n < 0 || n >= lb->GetCount()) return InputResult::BadArgument;
    d->SetFocus(lb);
    if (d->GetFocus() == lb) lb->Pick(n);
    return Done();
  }
  return InputResult::BadArgument;
}

namespace {
InputResult ItemClick(int id, int row, int col, bool dbl) {
  Dialog* d;
  Control* c;
  InputResult r = Find(id, d, c);
  if (r != InputResult::Ok) return r;
  auto* lv = dynamic_cast<ListViewCtl*>(c);
  // A list view with no columns still accepts column 0, through the max with 1.
  if (!lv || row < 0 || row >= lv->GetItemCount() || col < 0 || col >= std::max(1, lv->GetColumnCount()))
    return InputResult::BadArgument;
  // A person scrolls the cell into view first.
  lv->EnsureVisible(row);
  lv->EnsureColumnVisible(col);
  Rect cell = lv->GetSubItemRect(row, col);
  // The cell is clipped to the visible width; a cell with nothing visible is BadArgument.
  int left = std::max(cell.left, 0), right = std::min(cell.right, lv->VisibleWidth());
  if (right <= left) return InputResult::BadArgument;
  Point o = lv->ClientOrigin();
  // At most 20 pixels into the visible part, vertically centered: left 0, right 100, top 40,
  // height 16 give o.x+20, o.y+48.
  Point p{o.x + left + std::min((right - left) / 2, 20), o.y + cell.top + cell.Height() / 2};
  d->MouseDown(p);
  // The second press comes only when the first left the same dialog active and not ended, e.g. not
  // after a click that opened another dialog.
  if (dbl && ActiveDialog() == d && !d->IsEnded()) d->MouseDown(p, true);
  return Done();
}
}  // namespace

InputResult ClickItem(int id, int row, int col) { return ItemClick(id, row, col, false); }
InputResult DblClickItem(int id, int row, int col) { return ItemClick(id, row, col, true); }

InputResult MovePointer(int id) {
  Dialog* d = ActiveDialog();
  if (!d) return InputResult::NoWindow;
  // Unlike Find, a hidden or disabled control is still a target for the pointer.
  Control* c = d->GetDlgItem(id);
  if (!c) return InputResult::NoControl;
  d->MouseMove(c->GetRect().Center());
  return Done();
}

InputResult MovePointerTo(Point clientPt) {
  Dialog* d = ActiveDialog();
  if (!d) return InputResult::NoWindow;
  d->MouseMove(clientPt);
  return Done();
}

InputResult TurnWheel(int id, int notches) {
  Dialog* d;
  Control* c;
  InputResult r = Find(id, d, c);
  if (r != InputResult::Ok) return r;
  const Point p = c->GetRect().Center();
  d->MouseMove(p);
  // The wheel turns only when the move left the same dialog active and not ended.
  if (ActiveDialog() == d && !d->IsEnded()) d->MouseWheel(p, 0, notches);
  return Done();
}

InputResult CloseActive() {
  Dialog* d = ActiveDialog();
  if (!d) return InputResult::NoWindow;
  d->CloseBox();
  return Done();
}

bool KeyFromName(const std::string& name, int& vk, unsigned& mods) {
  mods = 0;
  std::string n = name;
  // Repeats until no prefix is stripped, so any order works: "CTRL+SHIFT+TAB" gives Ctrl|Shift and
  // "TAB"; a bare "SHIFT+" is not stripped and fails.
  for (bool again = true; again;) {
    again = false;
    for (const auto& [prefix, mod] : {std::pair<const char*, unsigned>{"SHIFT+", kModShift}, {"CTRL+", kModCtrl},
                                      {"ALT+", kModAlt}}) {
      const std::string p = prefix;
      if (n.size() > p.size() && n.rfind(p, 0) == 0) {
        mods |= mod;
        n = n.substr(p.size());
        again = true;
      }
    }
  }
  // Only uppercase letters and digits; their virtual key codes equal their ASCII codes.
  if (n.size() == 1 && ((n[0] >= 'A' && n[0] <= 'Z') || (n[0] >= '0' && n[0] <= '9'))) {
    vk = n[0];
    return true;
  }
  static const struct {
    const char* name;
    int vk;
  } keys[] = {{"RETURN", VK_RETURN}, {"ENTER", VK_RETURN}, {"TAB", VK_TAB},      {"ESCAPE", VK_ESCAPE},
              {"UP", VK_UP},         {"DOWN", VK_DOWN},    {"LEFT", VK_LEFT},    {"RIGHT", VK_RIGHT},
              {"HOME", VK_HOME},     {"END", VK_END},      {"DELETE", VK_DELETE}, {"BACK", VK_BACK},
              {"PRIOR", VK_PRIOR},   {"NEXT", VK_NEXT},    {"SPACE", ' '},       {"INSERT", VK_INSERT}};
  for (const auto& k : keys)
    if (n == k.name) {
      vk = k.vk;
      return true;
    }
  // "F1" to "F12" map onto consecutive codes, F5 giving VK_F1+4; "F0", "F13" or "F1X" fail.
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'F') {
    int f = 0;
    for (std::size_t i = 1; i < n.size(); ++i) {
      if (n[i] < '0' || n[i] > '9') return false;
      f = f * 10 + (n[i] - '0');
    }
    if (f >= 1 && f <= 12) {
      vk = VK_F1 + f - 1;
      return true;
    }
  }
  return false;
}

}  // namespace ui
