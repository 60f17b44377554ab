#include "platform/screen/dialog_paint.h"

#include <algorithm>
#include <numbers>
#include <vector>

#include "platform/screen/geometry.h"
#include "platform/screen/pictures.h"
#include "platform/screen/paint.h"
#include "platform/text.h"

namespace screen {

namespace {

using ui::Rect;
constexpr double kPi = std::numbers::pi;

Rect Deflate(const Rect& r, int d) { return {r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// ---------------------------------------------------------------- parts drawn by several controls

void PaintScrollBar(cairo_t* cr, const Rect& bar, int total, int perPage, int top) {
  if (bar.Width() <= 0 || bar.Height() <= 0) return;
  const ScrollParts s = VScrollGeometry(bar, total, perPage, top);
  FillRect(cr, bar, 0xEAE8E4);
  const bool scrolls = s.thumb.Height() > 0;
  for (const auto& [r, dir] : {std::pair{s.up, Arrow::Up}, std::pair{s.down, Arrow::Down}}) {
    FillRect(cr, r, colour::kFace);
    Frame3D(cr, r, Bevel::Button);
    DrawArrow(cr, r, dir, scrolls ? colour::kText : colour::kGrayText);
  }
  if (scrolls) {
    FillRect(cr, s.thumb, colour::kFace);
    Frame3D(cr, s.thumb, Bevel::Button);
  }
}

// A horizontal bar: the vertical one drawn with x and y exchanged.
void PaintHScrollBar(cairo_t* cr, const Rect& bar, int total, int shown, int left) {
  cairo_save(cr);
  cairo_matrix_t swap;
  cairo_matrix_init(&swap, 0, 1, 1, 0, 0, 0);
  cairo_transform(cr, &swap);
  PaintScrollBar(cr, ui::Transposed(bar), total, shown, left);
  cairo_restore(cr);
}

// A caption with its "&" mark underlined.
struct Caption {
  std::string text;
  int underline = -1, underlineEnd = -1;
  explicit Caption(const std::string& cp932) {
    text = Text::Mnemonic(plat::Cp932ToUtf8(cp932), &underline, &underlineEnd);
  }
};

void DrawCaption(cairo_t* cr, Text& t, const Caption& c, int x, int y, bool enabled,
                 std::uint32_t rgb = colour::kText) {
  t.UnderlineRange(c.underline, c.underlineEnd);
  if (enabled) t.Draw(cr, x, y, rgb);
  else t.DrawDisabled(cr, x, y);
}

struct FieldText {
  ui::TextEditState state;  // the model's text, selection and caret (CP932 offsets)
  ui::TextView view;        // how far the model has scrolled it
  bool multiLine = false;
  std::string composition;  // input under way, shown at the caret
};

// Draws editable text with selection, composition and caret into area, placed
// where the model has scrolled it.
void PaintFieldText(cairo_t* cr, const Rect& area, const FieldText& f, bool focused, bool enabled, bool active,
                    PaintResult& out) {
  const std::string& text = f.state.text;
  std::size_t lo = std::min(f.state.selStart, f.state.selEnd), hi = std::max(f.state.selStart, f.state.selEnd);
  lo = std::min(lo, text.size());
  hi = std::min(hi, text.size());
  ui::TextEditState shown = f.state;
  ui::TextView view = f.view;
  std::size_t caret = std::min(f.state.selEnd, text.size());
  std::size_t compStart = 0, compEnd = 0;
  const bool composing = focused && !f.composition.empty();
  if (composing) {
    // The composition stands where the selection will be replaced; a copy of
    // the view follows its end, the model's stays as it is.
    shown.text = text.substr(0, lo) + f.composition + text.substr(hi);
    compStart = lo;
    compEnd = lo + f.composition.size();
    caret = compEnd;
    shown.selStart = shown.selEnd = caret;
    view.FollowCaret(shown, area, f.multiLine);
  }
  // A one-line field shows a text of several lines on its one line, as the
  // model measures it.
  Text t(cr, plat::Cp932ToUtf8(f.multiLine ? shown.text : ui::OneLineText(shown.text)));
  if (f.multiLine) t.Wrap(std::max(1, area.Width()));
  const int caretIndex = static_cast<int>(Utf8Index(shown.text, caret));
  const ui::Point o = view.TextOrigin(shown, area, f.multiLine);
  if (composing) {
    t.UnderlineRange(static_cast<int>(Utf8Index(shown.text, compStart)),
                     static_cast<int>(Utf8Index(shown.text, compEnd)));
  } else if (focused && lo < hi) {
    t.HighlightRange(static_cast<int>(Utf8Index(shown.text, lo)), static_cast<int>(Utf8Index(shown.text, hi)),
                     colour::kSelection, colour::kSelectionText);
  }
  Clip clip(cr, area);
  t.Draw(cr, o.x, o.y, enabled ? colour::kText : colour::kGrayText);
  if (focused && active && enabled) {
    // The caret itself is drawn by the window, as its blink has it.
    const Rect c = t.CursorAt(caretIndex).Offset(o.x, o.y);
    out.hasCaret = true;
    out.caret = c;
    out.caretShown = {std::max(c.left, area.left), std::max(c.top, area.top), std::min(c.left + 1, area.right),
                      std::min(c.bottom, area.bottom)};
  }
}

// ---------------------------------------------------------------- controls

void PaintStatic(cairo_t* cr, const ui::Control& c) {
  const Rect r = c.GetRect();
  const Caption cap(c.GetText());
  Text t(cr, cap.text);
  t.Wrap(r.Width());
  Clip clip(cr, r);
  DrawCaption(cr, t, cap, r.left, r.top, c.IsEnabled());
}

// Our own pictures: the icon, or the main window's ground section.
void PaintPicture(cairo_t* cr, const ui::Control& c) { DrawPictureControl(cr, c.GetRect()); }

void PaintPushButton(cairo_t* cr, const ui::ButtonCtl& b, bool focused, bool isDefault, bool active) {
  Rect r = b.GetRect();
  FillRect(cr, r, colour::kFace);
  if (isDefault) {
    Edge(cr, r, colour::kText, colour::kText);
    r = Deflate(r, 1);
  }
  Frame3D(cr, r, Bevel::Button);
  const Caption cap(b.GetText());
  Text t(cr, cap.text);
  const Rect inner = Deflate(r, 2);
  Clip clip(cr, inner);
  DrawCaption(cr, t, cap, inner.left + (inner.Width() - t.Width()) / 2, inner.top + (inner.Height() - t.Height()) / 2,
              b.IsEnabled());
  if (focused && active) FocusRect(cr, Deflate(r, 3));
}

void PaintCheck(cairo_t* cr, const ui::ButtonCtl& b, bool focused, bool active) {
  const Rect r = b.GetRect();
  const int cy = (r.top + r.bottom) / 2;
  const bool radio = b.Class() == ui::CtlClass::RadioButton;
  const bool on = b.GetCheck() != 0;
  const std::uint32_t mark = b.IsEnabled() ? colour::kText : colour::kGrayText;
  if (radio) {
    const double x = r.left + 6.5, y = cy + 0.5;
    cairo_set_line_width(cr, 1);
    auto arc = [&](double radius, double from, double to, std::uint32_t rgb) {
      SetColour(cr, rgb);
      cairo_new_path(cr);
      cairo_arc(cr, x, y, radius, from, to);
      cairo_stroke(cr);
    };
    SetColour(cr, b.IsEnabled() ? colour::kWindow : colour::kFace);
    cairo_arc(cr, x, y, 5, 0, 2 * kPi);
    cairo_fill(cr);
    arc(5.5, 0.75 * kPi, 1.75 * kPi, colour::kShadow);
    arc(5.5, -0.25 * kPi, 0.75 * kPi, colour::kHighlight);
    arc(4.5, 0.75 * kPi, 1.75 * kPi, colour::kDarkShadow);
    arc(4.5, -0.25 * kPi, 0.75 * kPi, colour::kFace);
    if (on) {
      SetColour(cr, mark);
      cairo_arc(cr, x, y, 2, 0, 2 * kPi);
      cairo_fill(cr);
    }
  } else {
    const Rect box{r.left, cy - 6, r.left + 13, cy + 7};
    FillRect(cr, box, b.IsEnabled() ? colour::kWindow : colour::kFace);
    Frame3D(cr, box, Bevel::Sunken);
    if (on) {
      SetColour(cr, mark);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, box.left + 3, box.top + 6);
      cairo_line_to(cr, box.left + 5.5, box.top + 8.5);
      cairo_line_to(cr, box.left + 10, box.top + 3.5);
      cairo_stroke(cr);
    }
  }
  const Caption cap(b.GetText());
  Text t(cr, cap.text);
  const int x = r.left + 17, y = cy - t.Height() / 2;
  {
    Clip clip(cr, {x - 1, r.top, r.right, r.bottom});
    DrawCaption(cr, t, cap, x, y, b.IsEnabled());
  }
  if (focused && active) FocusRect(cr, {x - 2, y - 1, std::min(r.right, x + t.Width() + 2), y + t.Height() + 1});
}

void PaintGroup(cairo_t* cr, const ui::Control& c) {
  const Rect r = c.GetRect();
  const Caption cap(c.GetText());
  Text t(cr, cap.text);
  const int th = t.Height();
  Frame3D(cr, {r.left, r.top + th / 2, r.right, r.bottom}, Bevel::Etched);
  if (cap.text.empty()) return;
  const int x = r.left + 8;
  FillRect(cr, {x - 2, r.top, std::min(r.right - 4, x + t.Width() + 2), r.top + th}, colour::kFace);
  Clip clip(cr, {x, r.top, r.right - 6, r.top + th});
  DrawCaption(cr, t, cap, x, r.top, c.IsEnabled());
}

void PaintEdit(cairo_t* cr, const ui::Dialog& dlg, const ui::EditCtl& e, bool focused, bool active,
               PaintResult& out) {
  const Rect r = e.GetRect();
  const bool plain = e.IsEnabled() && !e.IsReadOnly();
  FillRect(cr, r, plain ? colour::kWindow : colour::kFace);
  Frame3D(cr, r, Bevel::Sunken);
  if (e.IsMultiLine() && e.HasStyle(ui::kVScroll)) {
    const Rect inner = Deflate(r, 2);
    PaintScrollBar(cr, {inner.right - kScrollBarWidth, inner.top, inner.right, inner.bottom}, 0, 0, 0);
  }
  FieldText f;
  f.state = e.State();
  f.view = e.View();
  f.multiLine = e.IsMultiLine();
  f.composition = dlg.Composition();
  // A read-only field shows its selection but no caret to type at.
  PaintResult field;
  PaintFieldText(cr, e.TextArea(), f, focused, e.IsEnabled(), active, e.IsReadOnly() ? field : out);
}

void PaintComboList(cairo_t* cr, const ui::ComboCtl& c, const ComboLayout& p, bool focused) {
  if (p.list.Height() <= 0) return;
  FillRect(cr, p.list, colour::kWindow);
  if (p.border == 2) Frame3D(cr, p.list, Bevel::Sunken);
  else Edge(cr, p.list, colour::kText, colour::kText);
  const int count = c.GetCount();
  const int top = c.ListTop();
  const Rect rows = p.Rows();
  {
    Clip clip(cr, rows);
    for (int i = top, y = rows.top; i < count && y < rows.bottom; ++i, y += kListRowHeight) {
      const Rect row{rows.left, y, rows.right, y + kListRowHeight};
      const bool sel = i == c.GetCurSel();
      Text t(cr, plat::Cp932ToUtf8(c.GetLBText(i)));
      if (sel) FillRect(cr, row, colour::kSelection);
      const std::uint32_t rgb = !c.IsEnabled() ? colour::kGrayText : sel ? colour::kSelectionText : colour::kText;
      t.Draw(cr, row.left + 2 - c.ListLeft() * ui::kListColumn, row.top + (kListRowHeight - t.Height()) / 2, rgb);
      if (sel && focused && p.border == 2) FocusRect(cr, row);
    }
  }
  if (p.scrollBar) PaintScrollBar(cr, p.ScrollBar(), count, p.rows, top);
  if (p.hScrollBar) PaintHScrollBar(cr, p.HScrollBar(), p.columns, p.columnsShown, c.ListLeft());
}

void PaintCombo(cairo_t* cr, const ui::Dialog& dlg, const ui::ComboCtl& c, bool focused, bool active,
                PaintResult& out) {
  const ComboLayout p = c.Layout();
  const bool dropped = c.GetDroppedState();

  const bool enabled = c.IsEnabled();
  FillRect(cr, p.field, enabled ? colour::kWindow : colour::kFace);
  Frame3D(cr, p.field, Bevel::Sunken);
  Rect area = Deflate(p.field, 2);
  if (!c.IsSimple()) {
    area.right = p.arrow.left;
    FillRect(cr, p.arrow, colour::kFace);
    Frame3D(cr, p.arrow, dropped ? Bevel::Pushed : Bevel::Button);
    DrawArrow(cr, dropped ? p.arrow.Offset(1, 1) : p.arrow, Arrow::Down, enabled ? colour::kText : colour::kGrayText);
  }
  if (c.IsDropListOnly()) {
    const Rect hl = Deflate(area, 1);
    Text t(cr, plat::Cp932ToUtf8(c.GetText()));
    const bool mark = focused && !dropped;
    if (mark) FillRect(cr, hl, colour::kSelection);
    Clip clip(cr, hl);
    t.Draw(cr, hl.left + 2, hl.top + (hl.Height() - t.Height()) / 2,
           !enabled ? colour::kGrayText : mark ? colour::kSelectionText : colour::kText);
    if (mark && active) FocusRect(cr, hl);
  } else {
    FieldText f;
    f.state = c.EditState();
    f.view = c.View();
    f.composition = dlg.Composition();
    PaintFieldText(cr, c.EditArea(), f, focused, enabled, active, out);
  }
  if (c.IsSimple()) PaintComboList(cr, c, p, focused);
}

void PaintListBox(cairo_t* cr, const ui::ListBoxCtl& lb, bool focused, bool active) {
  const Rect r = lb.GetRect();
  FillRect(cr, r, lb.HasBackground() ? lb.Background() : colour::kWindow);
  Frame3D(cr, r, Bevel::Sunken);
  const Rect bar = lb.ScrollBarRect(), hbar = lb.HScrollBarRect();
  Rect rows = Deflate(r, 2);
  if (bar.Width() > 0) rows.right = bar.left;
  if (hbar.Height() > 0) rows.bottom = hbar.top;
  {
    Clip clip(cr, rows);
    const int rh = lb.RowHeight();
    for (int i = lb.GetTopIndex(), y = rows.top; i < lb.GetCount() && y < rows.bottom; ++i, y += rh) {
      const Rect row{rows.left, y, rows.right, y + rh};
      const bool sel = i == lb.GetCurSel();
      if (sel) FillRect(cr, row, colour::kSelection);
      Text t(cr, plat::Cp932ToUtf8(lb.GetText(i)));
      const std::uint32_t rgb = !lb.IsEnabled() ? colour::kGrayText : sel ? colour::kSelectionText : colour::kText;
      t.Draw(cr, row.left + 2 - lb.GetLeftColumn() * ui::kListColumn, row.top + (rh - t.Height()) / 2, rgb);
      if (focused && active && (sel || (lb.GetCurSel() < 0 && i == lb.GetTopIndex()))) FocusRect(cr, row);
    }
  }
  if (bar.Width() > 0) PaintScrollBar(cr, bar, lb.GetCount(), lb.RowsPerPage(), lb.GetTopIndex());
  if (hbar.Height() > 0) {
    PaintHScrollBar(cr, hbar, lb.Columns(), lb.ColumnsShown(), lb.GetLeftColumn());
    if (bar.Width() > 0) FillRect(cr, {bar.left, hbar.top, bar.right, hbar.bottom}, colour::kFace);
  }
}

void PaintListView(cairo_t* cr, const ui::ListViewCtl& lv, bool focused, bool active) {
  using LV = ui::ListViewCtl;
  const Rect r = lv.GetRect();
  FillRect(cr, r, colour::kWindow);
  const Rect client = Frame3D(cr, r, Bevel::Sunken);
  const Rect hbar = lv.HScrollBarRect();
  const Rect view{client.left, client.top, client.left + lv.VisibleWidth(),
                  hbar.Height() > 0 ? hbar.top : client.bottom};
  const int cols = lv.GetColumnCount();
  const bool grid = (lv.GetExtendedStyle() & ui::kLvsExGridLines) != 0;
  const bool fullRow = (lv.GetExtendedStyle() & ui::kLvsExFullRowSelect) != 0;
  const bool enabled = lv.IsEnabled();
  {
    Clip clip(cr, view);
    const ui::Point o = lv.ClientOrigin();
    // Header.
    int x = o.x - lv.GetScrollX();
    const Rect header{view.left, view.top, view.right, view.top + LV::kHeaderHeight};
    FillRect(cr, header, colour::kFace);
    for (int c = 0; c < cols; ++c) {
      const Rect cell{x, header.top, x + lv.GetColumnWidth(c), header.bottom};
      Frame3D(cr, cell, Bevel::Button);
      Text t(cr, plat::Cp932ToUtf8(lv.GetColumnHeading(c)));
      Clip cellClip(cr, {cell.left + 2, cell.top, cell.right - 4, cell.bottom});
      if (enabled) t.Draw(cr, cell.left + 6, cell.top + (cell.Height() - t.Height()) / 2, colour::kText);
      else t.DrawDisabled(cr, cell.left + 6, cell.top + (cell.Height() - t.Height()) / 2);
      x = cell.right;
    }
    if (x < header.right) Frame3D(cr, {x, header.top, header.right + 2, header.bottom}, Bevel::Button);

    // Rows, from the model's own rectangles.
    const int count = lv.GetItemCount();
    for (int row = lv.GetTopIndex(); row < count; ++row) {
      const Rect item = lv.GetItemRect(row).Offset(o.x, o.y);
      if (item.top >= view.bottom) break;
      const bool sel = lv.GetItemState(row, ui::kLvisSelected) != 0;
      const Rect label = lv.GetSubItemRect(row, 0).Offset(o.x, o.y);
      // A full-row selection reaches across the filler past the last column.
      const Rect mark = fullRow ? Rect{item.left, item.top, std::max(item.right, view.right), item.bottom} : label;
      const std::uint32_t selBack = focused ? colour::kSelection : colour::kFace;
      const std::uint32_t selText = focused ? colour::kSelectionText : colour::kText;
      if (sel) FillRect(cr, {mark.left, mark.top, mark.right, mark.bottom - (grid ? 1 : 0)}, selBack);
      for (int c = 0; c < std::max(1, cols); ++c) {
        const Rect cell = lv.GetSubItemRect(row, c).Offset(o.x, o.y);
        if (cell.right <= view.left || cell.left >= view.right) continue;
        const std::string text = lv.GetItemText(row, c);
        if (text.empty()) continue;
        Text t(cr, plat::Cp932ToUtf8(text));
        Clip cellClip(cr, {cell.left + 1, cell.top, cell.right - 3, cell.bottom});
        const bool inMark = sel && (fullRow || c == 0);
        const int tx = cell.left + (c == 0 ? 4 : 6), ty = cell.top + (cell.Height() - t.Height()) / 2;
        if (!enabled) t.Draw(cr, tx, ty, colour::kGrayText);
        else t.Draw(cr, tx, ty, inMark ? selText : colour::kText);
      }
      if (focused && active && lv.GetItemState(row, ui::kLvisFocused)) FocusRect(cr, mark);
    }
    if (grid) {
      const int top = view.top + LV::kHeaderHeight;
      for (int y = top + LV::kRowHeight - 1; y < view.bottom; y += LV::kRowHeight)
        HLine(cr, view.left, view.right, y, colour::kGrid);
      int gx = o.x - lv.GetScrollX();
      for (int c = 0; c < cols; ++c) {
        gx += lv.GetColumnWidth(c);
        VLine(cr, gx - 1, top, view.bottom, colour::kGrid);
      }
    }
  }
  const Rect bar = lv.ScrollBarRect();
  if (bar.Width() > 0) PaintScrollBar(cr, bar, lv.GetItemCount(), lv.GetCountPerPage(), lv.GetTopIndex());
  if (hbar.Height() > 0) {
    constexpr int step = LV::kHScrollStep;
    PaintHScrollBar(cr, hbar, lv.HSteps(), lv.VisibleWidth() / step, lv.GetScrollX() / step);
    if (bar.Width() > 0) FillRect(cr, {bar.left, hbar.top, bar.right, hbar.bottom}, colour::kFace);
  }
}

void PaintCanvas(cairo_t* cr, const ui::CanvasCtl& c) {
  const Rect r = c.GetRect();
  FillRect(cr, r, colour::kWindow);
  Clip clip(cr, r);
  // Colours are the platform's 0x00BBGGRR.
  auto rgb = [](std::uint32_t bgr) { return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF); };
  for (const auto& s : c.Shapes()) {
    if (s.kind == ui::CanvasCtl::Shape::Fill) {
      FillRect(cr, s.r.Offset(r.left, r.top), rgb(s.color));
      continue;
    }
    SetColour(cr, rgb(s.color));
    cairo_set_line_width(cr, 1);
    cairo_move_to(cr, r.left + s.r.left + 0.5, r.top + s.r.top + 0.5);
    cairo_line_to(cr, r.left + s.r.right + 0.5, r.top + s.r.bottom + 0.5);
    cairo_stroke(cr);
  }
}

}  // namespace

// ---------------------------------------------------------------- dialog

PaintResult PaintDialog(cairo_t* cr, const ui::Dialog& dlg, bool active) {
  PaintResult out;
  FillRect(cr, dlg.ClientRect(), colour::kFace);
  const ui::Control* focus = dlg.GetFocus();
  // The default-looking button: the focused push button, else the default one.
  const ui::Control* defButton = nullptr;
  if (focus && focus->Class() == ui::CtlClass::Button) defButton = focus;
  for (const auto& c : dlg.Controls())
    if (!defButton && c->Class() == ui::CtlClass::Button && c->HasStyle(ui::kDefPush) && c->IsVisible())
      defButton = c.get();

  // Larger controls first, so a control laid over another (an editor over a
  // grid cell, labels in a group box) shows on top, as the model's hit test has it.
  std::vector<const ui::Control*> order;
  for (const auto& c : dlg.Controls())
    if (c->IsVisible()) order.push_back(c.get());
  std::stable_sort(order.begin(), order.end(), [](const ui::Control* a, const ui::Control* b) {
    const Rect ra = a->GetRect(), rb = b->GetRect();
    return static_cast<long>(ra.Width()) * ra.Height() > static_cast<long>(rb.Width()) * rb.Height();
  });

  for (const ui::Control* c : order) {
    const bool focused = c == focus;
    switch (c->Class()) {
      case ui::CtlClass::Static:
        PaintStatic(cr, *c);
        break;
      case ui::CtlClass::Picture:
        PaintPicture(cr, *c);
        break;
      case ui::CtlClass::GroupBox:
        PaintGroup(cr, *c);
        break;
      case ui::CtlClass::Button:
        if (auto* b = dynamic_cast<const ui::ButtonCtl*>(c)) PaintPushButton(cr, *b, focused, c == defButton, active);
        break;
      case ui::CtlClass::CheckBox:
      case ui::CtlClass::RadioButton:
        if (auto* b = dynamic_cast<const ui::ButtonCtl*>(c)) PaintCheck(cr, *b, focused, active);
        break;
      case ui::CtlClass::Edit:
        if (auto* e = dynamic_cast<const ui::EditCtl*>(c)) PaintEdit(cr, dlg, *e, focused, active, out);
        break;
      case ui::CtlClass::ComboBox:
        if (auto* cb = dynamic_cast<const ui::ComboCtl*>(c)) PaintCombo(cr, dlg, *cb, focused, active, out);
        break;
      case ui::CtlClass::ListBox:
        if (auto* lb = dynamic_cast<const ui::ListBoxCtl*>(c)) PaintListBox(cr, *lb, focused, active);
        break;
      case ui::CtlClass::ListView:
        if (auto* lv = dynamic_cast<const ui::ListViewCtl*>(c)) PaintListView(cr, *lv, focused, active);
        break;
      case ui::CtlClass::Canvas:
        if (auto* cv = dynamic_cast<const ui::CanvasCtl*>(c)) PaintCanvas(cr, *cv);
        break;
    }
  }
  // Open drop-down lists lie over everything.
  for (const ui::Control* c : order) {
    auto* cb = dynamic_cast<const ui::ComboCtl*>(c);
    if (!cb || cb->IsSimple() || !cb->GetDroppedState()) continue;
    PaintComboList(cr, *cb, cb->Layout(), c == focus);
  }
  return out;
}

}  // namespace screen
