/*
 * Shared helpers for the settings dialogs. FlowLayout builds a dialog template by placing controls
 * left to right in 26-unit rows. A table of SettingControl entries ties controls to
 * ConversionSettings lines: ShowSettings fills a dialog, the validity checks run, then
 * TakeSettings reads the dialog back. Controls absent from a dialog are skipped throughout, so one
 * table can serve dialogs that show only part of it.
 */
#include "dravix/dialogs/dialog_kit.h"

#include <algorithm>
#include <cmath>

#include "common/enter_key.h"
#include "common/number_text.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

using ui::CtlClass;

bool PreTranslateEnterKey(ui::Dialog& dlg, ui::Msg& msg) {
  return borlex::HandleEnterKey(dlg, msg, ProgramState().enterKeyMode);
}

// ---------------------------------------------------------------- layout

namespace {
constexpr int kRowHeight = 26;
constexpr int kCtlHeight = 22;
}  // namespace

FlowLayout::FlowLayout(int templateId, std::string caption, int width) : width_(width) {
  tmpl_.id = templateId;
  tmpl_.caption = std::move(caption);
}

// Wraps only when the line already holds a control and w would pass the 8-unit right margin.
// Example: width 300, x 200 and w 100 give 300 > 292, so the control moves to x 8 on the next row.
void FlowLayout::Place(int w) {
  if (x_ > 8 && x_ + w > width_ - 8) NewLine();
  slot_ = ui::XYWH(x_, y_, w, kCtlHeight);
  x_ += w + 6;
}

void FlowLayout::NewLine() {
  x_ = 8;
  y_ += kRowHeight;
}

void FlowLayout::Label(const std::string& text, int w) {
  Place(w);
  tmpl_.controls.push_back({nextLabel_++, CtlClass::Static, text, slot_});
}

void FlowLayout::Heading(const std::string& text) {
  if (x_ > 8) NewLine();
  Label(text, width_ - 16);
  NewLine();
}

void FlowLayout::Block(int id, CtlClass cls, int w, int h, std::vector<std::string> items) {
  // Blocks always start a fresh line. They advance y_ by their own height plus 4 rather than by a
  // row, so the next control goes below them.
  if (x_ > 8) NewLine();
  ui::ControlTemplate t{id, cls, "", ui::XYWH(x_, y_, w, h), ui::kGroup};
  t.items = std::move(items);
  tmpl_.controls.push_back(std::move(t));
  y_ += h + 4;
}

void FlowLayout::Add(int id, CtlClass cls, const std::string& text, int w, std::uint32_t style,
                     std::vector<std::string> items) {
  Place(w);
  // Every class except radios and statics starts its own group. Radios instead rely on Radios
  // giving the group style to the first button of a set only.
  if (cls != CtlClass::RadioButton && cls != CtlClass::Static) style |= ui::kGroup;
  if (cls == CtlClass::CheckBox || cls == CtlClass::RadioButton) style |= ui::kAuto;
  ui::ControlTemplate t{id, cls, text, slot_, style};
  t.items = std::move(items);
  tmpl_.controls.push_back(std::move(t));
}

void FlowLayout::Radios(const std::vector<int>& ids, const std::vector<std::string>& captions, int w) {
  // A missing caption becomes empty text, so ids may outnumber captions.
  for (std::size_t i = 0; i < ids.size(); ++i)
    Add(ids[i], CtlClass::RadioButton, i < captions.size() ? captions[i] : "", w, i == 0 ? static_cast<std::uint32_t>(ui::kGroup) : 0u);
}

ui::DialogTemplate FlowLayout::Finish() {
  // OK and Cancel close the last line when it leaves them room, so that the
  // taller dialogs stay within a 1366 x 768 screen.
  if (x_ > 8 && x_ + 6 > width_ - 176) NewLine();
  if (x_ == 8) y_ += 6;
  tmpl_.controls.push_back({ui::IDOK, CtlClass::Button, "OK", ui::XYWH(width_ - 176, y_, 80, 26),
                            ui::kDefPush | ui::kGroup});
  tmpl_.controls.push_back({ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", ui::XYWH(width_ - 88, y_, 80, 26), ui::kGroup});
  // The height is the button row's y plus 36: 26 for the buttons and 10 below them.
  tmpl_.rect = ui::XYWH(0, 0, width_, y_ + 36);
  return tmpl_;
}

// ---------------------------------------------------------------- radios

int RadioIndex(const ui::Dialog& dlg, const std::vector<int>& ids) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (dlg.GetDlgItem(ids[i]) && dlg.IsDlgButtonChecked(ids[i])) return static_cast<int>(i);
  return -1;
}

void SetRadioIndex(ui::Dialog& dlg, const std::vector<int>& ids, int index) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (dlg.GetDlgItem(ids[i])) dlg.CheckDlgButton(ids[i], static_cast<int>(i) == index ? 1 : 0);
}

// ---------------------------------------------------------------- settings

namespace {

bool Present(const ui::Dialog& dlg, const SettingControl& c) {
  return std::any_of(c.ids.begin(), c.ids.end(), [&](int id) { return dlg.GetDlgItem(id) != nullptr; });
}

std::string& TextOf(ConversionSettings& v, int line) {
  // The line kSectionLayerLine maps to sectionLayer; every other line indexes the texts array
  // directly.
  return line == kSectionLayerLine ? v.sectionLayer : v.texts[static_cast<std::size_t>(line)];
}
const std::string& TextOf(const ConversionSettings& v, int line) {
  return line == kSectionLayerLine ? v.sectionLayer : v.texts[static_cast<std::size_t>(line)];
}

}  // namespace

void ShowSettings(ui::Dialog& dlg, const std::vector<SettingControl>& table, const ConversionSettings& values) {
  const ConversionSettings& v = values;
  for (const SettingControl& c : table) {
    if (!Present(dlg, c)) continue;
    const int id = c.ids.front();
    // A negative line reads slot 0 for the numeric, check and radio kinds; Text and Layer pass the
    // line itself to TextOf.
    const auto n = static_cast<std::size_t>(c.line < 0 ? 0 : c.line);
    switch (c.kind) {
      case SettingKind::Int: dlg.SetDlgItemText(id, plat::Format("%d", v.ints[n])); break;
      // Reals show with the entry's own decimal count; for example, 2.5 with 2 decimals shows
      // 2.50.
      case SettingKind::Real: dlg.SetDlgItemText(id, plat::Format("%.*f", c.decimals, v.reals[n])); break;
      case SettingKind::Text:
      case SettingKind::Layer: dlg.SetDlgItemText(id, TextOf(v, c.line)); break;
      case SettingKind::Check: dlg.CheckDlgButton(id, v.ints[n] != 0 ? 1 : 0); break;
      case SettingKind::Radio: SetRadioIndex(dlg, c.ids, v.ints[n]); break;
    }
  }
}

void TakeSettings(const ui::Dialog& dlg, const std::vector<SettingControl>& table, ConversionSettings& values) {
  for (const SettingControl& c : table) {
    if (!Present(dlg, c)) continue;
    const int id = c.ids.front();
    const auto n = static_cast<std::size_t>(c.line < 0 ? 0 : c.line);
    switch (c.kind) {
      // A number by the number rule (full-width digits as typed by an input
      // method read); an empty edit is 0. OK asks again for a text that is
      // no number (NumbersValid) before it takes the settings.
      case SettingKind::Int:
      case SettingKind::Real: {
        double value = 0;
        // A text that is no number leaves the stored value unchanged.
        if (borlex::ReadNumberText(dlg.GetDlgItemText(id), &value) == borlex::NumberRead::NotNumber) break;
        if (c.kind == SettingKind::Real) values.reals[n] = value;
        else values.ints[n] = plat::SaturateToInt(std::trunc(value));
        break;
      }
      case SettingKind::Text:
      case SettingKind::Layer: TextOf(values, c.line) = dlg.GetDlgItemText(id); break;
      case SettingKind::Check: values.ints[n] = dlg.IsDlgButtonChecked(id) ? 1 : 0; break;
      case SettingKind::Radio: {
        const int index = RadioIndex(dlg, c.ids);
        if (index >= 0) values.ints[n] = index;
        break;
      }
    }
  }
}

void ApplyValues(ui::Dialog& dlg, const std::vector<SettingControl>& table, const std::vector<ControlValue>& values,
                 bool simpleDialog) {
  for (const ControlValue& v : values) {
    if (v.simpleOnly && !simpleDialog) continue;
    ui::Control* c = dlg.GetDlgItem(v.id);
    if (!c) continue;
    const std::string text = v.text;
    if (c->Class() == CtlClass::CheckBox) {
      // A check box takes "1" as checked and any other text as unchecked.
      dlg.CheckDlgButton(v.id, text == "1" ? 1 : 0);
    } else if (c->Class() == CtlClass::RadioButton) {
      // A radio set to "1" selects itself through each Radio entry that lists it, which clears its
      // siblings. A radio listed in no such entry stays as it was.
      if (text == "1") {
        for (const SettingControl& s : table) {
          auto it = std::find(s.ids.begin(), s.ids.end(), v.id);
          if (s.kind == SettingKind::Radio && it != s.ids.end())
            SetRadioIndex(dlg, s.ids, static_cast<int>(it - s.ids.begin()));
        }
      } else {
        dlg.CheckDlgButton(v.id, 0);
      }
    } else {
      dlg.SetDlgItemText(v.id, text);
    }
  }
}

bool NumberValid(ui::Dialog& dlg, int id) {
  // An absent control or a readable number passes. Only NotNumber fails, after AskForNumber is
  // called for that control.
  if (!dlg.GetDlgItem(id) || borlex::ReadNumberText(dlg.GetDlgItemText(id)) != borlex::NumberRead::NotNumber)
    return true;
  ui::AskForNumber(dlg, id);
  return false;
}

bool NumbersValid(ui::Dialog& dlg, const std::vector<SettingControl>& table) {
  for (const SettingControl& control : table)
    if ((control.kind == SettingKind::Int || control.kind == SettingKind::Real) && Present(dlg, control) &&
        !NumberValid(dlg, control.ids.front()))
      return false;
  return true;
}

bool LayerNamesValid(ui::Dialog& dlg, const std::vector<SettingControl>& table) {
  for (const SettingControl& control : table) {
    if (control.kind != SettingKind::Layer) continue;
    const int id = control.ids.front();
    if (!dlg.GetDlgItem(id)) continue;
    const std::string bad = ForbiddenNameCharacters(dlg.GetDlgItemText(id));
    if (bad.empty()) continue;
    std::string shown;
    // Joins the forbidden characters with blanks; for example, bad "*?" shows "* ?".
    for (char c : bad) shown += std::string(shown.empty() ? "" : " ") + c;
    ui::MessageBoxText("レイヤ名に使えない文字があります\n " + shown);
    // Focus moves to the offending edit, and only the first bad layer name is reported.
    dlg.GotoDlgCtrl(id);
    return false;
  }
  return true;
}

}  // namespace dravix
