// Whether a dialog's texts fit, as the screen front end lays them out, and the
// dialog unit that makes them fit. A template's rectangles are drawn for the
// Windows dialog font; on another font, as Windows does with a
// dialog's font, the template is scaled by a dialog unit taken from the texts
// measured in the font the dialog is shown with.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/text_metrics.h"
#include "platform/ui/types.h"

namespace ui {

class Dialog;
struct ControlTemplate;
struct DialogTemplate;

// Where a control's caption is laid out, and whether it wraps there (a label).
// Empty area: the class has no caption to fit (edits, lists, pictures).
struct CaptionBox {
  Rect area;
  bool wraps = false;
};
CaptionBox CaptionBoxOf(CtlClass cls, std::uint32_t style, const Rect& rect);

// A caption as drawn: the "&" marks go ("&&" stays one "&").
std::string CaptionText(const std::string& text);

// Pixels per template pixel across and down.
struct DialogUnit {
  double x = 1;
  double y = 1;
};
// The smallest unit from 1 up to kMaxDialogUnit that lets every caption of the
// template fit its control.
constexpr double kMaxDialogUnit = 1.6;
DialogUnit FitDialogUnit(const DialogTemplate& t, const TextMetrics& m);
DialogTemplate ScaleTemplate(const DialogTemplate& t, DialogUnit unit);
// A label whose rectangle runs into a control to its right (or below it)
// ends where that control begins: its text has to fit the room it really has.
void SettleLabels(DialogTemplate& t);
// The template as shown in the font of m: labels settled, then scaled by the
// unit that lets every caption fit (unit: that unit).
DialogTemplate FitTemplate(const DialogTemplate& t, const TextMetrics& m, DialogUnit* unit = nullptr);

// One line per fault of an open dialog's visible controls: a caption wider or
// taller than its place, two controls (group boxes aside) overlapping, a
// control outside the dialog.
std::vector<std::string> LayoutFindings(const Dialog& dlg, const TextMetrics& m);

}  // namespace ui
