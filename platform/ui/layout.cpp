/*
 * Fits dialog templates to a font's text sizes and checks laid-out dialogs. FitTemplate first
 * trims static labels that run into other controls, then picks horizontal and vertical dialog
 * units so every visible caption fits its caption box, and scales every rectangle by them.
 * LayoutFindings measures a live dialog the same way and lists captions that do not fit and pairs
 * of visible controls that overlap. CaptionBoxOf and CaptionText define the caption area and the
 * shown text that both parts use.
 */
#include "platform/ui/layout.h"

#include <algorithm>
#include <cmath>

#include "platform/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/dialog.h"

namespace ui {

namespace {

Rect Deflate(const Rect& r, int d) { return {r.left + d, r.top + d, r.right - d, r.bottom - d}; }

// The space a check box's or radio button's mark and gap take before its text.
constexpr int kMarkWidth = 17;

bool Fits(const CaptionBox& box, const std::string& caption, const TextMetrics& m) {
  if (box.area.Width() <= 0 || box.area.Height() <= 0) return false;
  // Wrapping captions are measured at the box width, others with width 0.
  const Point e = m.Extent(caption, box.wraps ? box.area.Width() : 0);
  return e.x <= box.area.Width() && e.y <= box.area.Height();
}

bool HasCaptionBox(CtlClass cls) {
  return cls == CtlClass::Static || cls == CtlClass::Button || cls == CtlClass::CheckBox ||
         cls == CtlClass::RadioButton || cls == CtlClass::GroupBox;
}

// Hidden controls and empty captions are never measured.
bool HasCaption(const ControlTemplate& c) { return !(c.style & kHidden) && HasCaptionBox(c.cls) && !c.text.empty(); }

// Rounds to nearest with halves away from zero: 15 at a unit of 1.5 gives 23.
int Scaled(int v, double unit) { return static_cast<int>(std::lround(v * unit)); }

Rect ScaleRect(const Rect& r, DialogUnit u) {
  return {Scaled(r.left, u.x), Scaled(r.top, u.y), Scaled(r.right, u.x), Scaled(r.bottom, u.y)};
}

bool AllFit(const DialogTemplate& t, DialogUnit u, const TextMetrics& m) {
  for (const auto& c : t.controls) {
    if (!HasCaption(c)) continue;
    if (!Fits(CaptionBoxOf(c.cls, c.style, ScaleRect(c.rect, u)), CaptionText(c.text), m)) return false;
  }
  return true;
}

// Where a control stands on the dialog: a drop-down combo box by its field.
Rect Footprint(const Control& c) {
  Rect r = c.GetRect();
  // A simple combo box keeps its whole rectangle, since its list is always shown.
  if (auto* cb = dynamic_cast<const ComboCtl*>(&c); cb && !cb->IsSimple())
    r.bottom = r.top + std::min(r.Height(), kComboFieldHeight);
  return r;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A drop-down combo box stands on the dialog by its field; its rectangle
// holds the list it drops.
Rect TemplateFootprint(const ControlTemplate& c) {
  Rect r = c.rect;
  if (c.cls == CtlClass::ComboBox && (c.style & (kDropDown | kDropDownList)))
    r.bottom = r.top + std::min(r.Height(), kComboFieldHeight);
  return r;
}

std::string Describe(const Control& c) {
  return std::to_string(c.Id()) + " " + ClassName(c.Class()) + " " + plat::Cp932ToUtf8(c.GetText());
}

}  // namespace

CaptionBox CaptionBoxOf(CtlClass cls, std::uint32_t style, const Rect& r) {
  switch (cls) {
    case CtlClass::Static:
      return {r, true};
    case CtlClass::Button:
      // A default push button loses 3 pixels on each side, others 2: 0,0,80,24 gives 3,3,77,21.
      return {Deflate(r, (style & kDefPush) ? 3 : 2), false};
    case CtlClass::CheckBox:
    case CtlClass::RadioButton:
      return {{r.left + kMarkWidth, r.top, r.right, r.bottom}, false};
    case CtlClass::GroupBox:
      return {{r.left + 8, r.top, r.right - 6, r.bottom}, false};
    default:
      return {};
  }
}

std::string CaptionText(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // An '&' drops and the next character is kept as is, so "&File" gives "File" and "&&" gives
    // "&"; a double-byte character is copied whole so its second byte is never examined alone.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    else if (plat::IsLeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) out += text[i++];
    out += text[i];
  }
  return out;
}

void SettleLabels(DialogTemplate& t) {
  for (auto& label : t.controls) {
    if (label.cls != CtlClass::Static || (label.style & kHidden)) continue;
    for (const auto& other : t.controls) {
      // Group boxes are skipped, as they enclose other controls.
      if (&other == &label || (other.style & kHidden) || other.cls == CtlClass::GroupBox) continue;
      const Rect o = TemplateFootprint(other);
      Rect& r = label.rect;
      // The label's rectangle changes inside the loop, so later controls are compared with the
      // trimmed one; e.g. a label from 10 to 100 overlapping an edit starting at 60 ends at 60.
      if (!(r.left < o.right && o.left < r.right && r.top < o.bottom && o.top < r.bottom)) continue;
      if (o.left > r.left) r.right = o.left;
      else if (o.top > r.top) r.bottom = o.top;
    }
  }
}

DialogUnit FitDialogUnit(const DialogTemplate& t, const TextMetrics& m) {
  // Heights first: a line of the font in each caption's place.
  DialogUnit u;
  // "Ag" gives the height of a line with both ascenders and descenders.
  const int line = m.Extent("Ag", 0).y;
  for (const auto& c : t.controls) {
    if (!HasCaption(c) || c.cls == CtlClass::Static) continue;
    const CaptionBox box = CaptionBoxOf(c.cls, c.style, c.rect);
    const int extra = c.rect.Height() - box.area.Height();
    // E.g. a button 14 high has a caption box 10 high (extra 4); with a line of 16 the unit
    // becomes (16+4)/14, about 1.43.
    if (box.area.Height() < line && c.rect.Height() > 0)
      u.y = std::max(u.y, static_cast<double>(line + extra) / c.rect.Height());
  }
  u.y = std::min(u.y, kMaxDialogUnit);
  // Widths are tried from 1.0 in steps of 0.05 at the chosen height unit; the 0.001 keeps rounding
  // in the sums from skipping the try at the cap.
  for (double x = 1.0; x < kMaxDialogUnit + 0.001; x += 0.05) {
    u.x = std::min(x, kMaxDialogUnit);
    if (AllFit(t, u, m)) break;
  }
  return u;
}

DialogTemplate ScaleTemplate(const DialogTemplate& t, DialogUnit u) {
  DialogTemplate s = t;
  s.rect = ScaleRect(t.rect, u);
  for (auto& c : s.controls) c.rect = ScaleRect(c.rect, u);
  return s;
}

DialogTemplate FitTemplate(const DialogTemplate& t, const TextMetrics& m, DialogUnit* unit) {
  DialogTemplate settled = t;
  SettleLabels(settled);
  const DialogUnit u = FitDialogUnit(settled, m);
  if (unit) *unit = u;
  return ScaleTemplate(settled, u);
}

std::vector<std::string> LayoutFindings(const Dialog& dlg, const TextMetrics& m) {
  std::vector<std::string> findings;
  std::vector<const Control*> shown;
  for (const auto& c : dlg.Controls())
    if (c->IsVisible()) shown.push_back(c.get());
  for (const Control* c : shown) {
    if (!HasCaptionBox(c->Class())) continue;
    const CaptionBox box = CaptionBoxOf(c->Class(), c->GetStyle(), c->GetRect());
    const std::string caption = CaptionText(c->GetText());
    if (caption.empty() || Fits(box, caption, m)) continue;
    // At least 1, so a zero-width wrapping box is not measured as if it did not wrap.
    const Point e = m.Extent(caption, box.wraps ? std::max(1, box.area.Width()) : 0);
    findings.push_back("text " + Describe(*c) + ": " + std::to_string(e.x) + "x" + std::to_string(e.y) +
                       " in " + std::to_string(box.area.Width()) + "x" + std::to_string(box.area.Height()));
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    // Group boxes are left out of the overlap check, since they enclose other controls.
    if (shown[i]->Class() == CtlClass::GroupBox) continue;
    // Starting at i+1 compares each pair once.
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[j]->Class() == CtlClass::GroupBox) continue;
      if (Overlap(Footprint(*shown[i]), Footprint(*shown[j])))
        findings.push_back("overlap " + Describe(*shown[i]) + " / " + Describe(*shown[j]));
    }
  }
  return findings;
}

}  // namespace ui
