// What every sub-dialog of the converter shares: the Enter-key handling of
// the program, a flowing layout that builds a template from a list of
// controls, radio groups given by their ids, and tables that tie controls to
// settings lines so that a dialog's values go in and out in one place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dravix/settings.h"
#include "platform/ui/dialog.h"

namespace dravix {

// The converter's message pre-translation: a Return key-down under the
// program's EnterKeyMode (1 moves on and swallows it, 2 swallows it; 0
// leaves it to the default button).
bool PreTranslateEnterKey(ui::Dialog& dlg, ui::Msg& msg);

// A dialog of the converter.
class DravixDialog : public ui::Dialog {
 public:
  using ui::Dialog::Dialog;
  bool PreTranslateMessage(ui::Msg& msg) override { return PreTranslateEnterKey(*this, msg); }
};

// Places controls left to right in lines, from the top; OK and Cancel at the
// bottom right. Labels get ids of their own from 3000 on.
class FlowLayout {
 public:
  FlowLayout(int templateId, std::string caption, int width);
  void Label(const std::string& text, int w);
  // Radio buttons: kGroup starts a group; every control but a label ends one.
  void Add(int id, ui::CtlClass cls, const std::string& text, int w, std::uint32_t style = 0,
           std::vector<std::string> items = {});
  // Radio buttons of one group.
  void Radios(const std::vector<int>& ids, const std::vector<std::string>& captions, int w);
  void Heading(const std::string& text);  // a line of its own
  // A taller control (a list box) on a line of its own.
  void Block(int id, ui::CtlClass cls, int w, int h, std::vector<std::string> items = {});
  void NewLine();
  ui::DialogTemplate Finish();

 private:
  void Place(int w);
  ui::DialogTemplate tmpl_;
  int width_;
  int x_ = 8;
  int y_ = 8;
  int nextLabel_ = 3000;
  ui::Rect slot_;
};

// Radio groups by their ids: the index of the checked one (-1 none), and
// checking one index (others unchecked; out of range: none).
int RadioIndex(const ui::Dialog& dlg, const std::vector<int>& ids);
void SetRadioIndex(ui::Dialog& dlg, const std::vector<int>& ids, int index);

// A control (or radio group) and the settings line it edits. A layer is a
// text that names a DXF layer.
enum class SettingKind { Int, Real, Text, Layer, Check, Radio };
constexpr int kSectionLayerLine = -1;  // the cross-section layer (no file line)

struct SettingControl {
  SettingKind kind;
  int line;
  std::vector<int> ids;            // one control; a radio group in order
  int decimals = 1;                // how a real is shown
  bool simpleOnly = false;         // not in the cross-section style dialog
};

// Shows the values of the lines in the controls, and takes them back. A
// control the dialog lacks is passed over; a radio group with none checked
// leaves its line as it was.
void ShowSettings(ui::Dialog& dlg, const std::vector<SettingControl>& table, const ConversionSettings& values);
void TakeSettings(const ui::Dialog& dlg, const std::vector<SettingControl>& table, ConversionSettings& values);

// A value a button puts into a control: an edit or combo takes the text; a
// check box "1" or "0"; a radio button "1" checks it and unchecks the rest of
// its group (found in table), "0" unchecks it.
struct ControlValue {
  int id;
  const char* text;
  bool simpleOnly = false;
};
void ApplyValues(ui::Dialog& dlg, const std::vector<SettingControl>& table, const std::vector<ControlValue>& values,
                 bool simpleDialog = true);

// True when every layer control of table (those the dialog has) holds a
// name DXF accepts. Otherwise the first offending control is named in a
// message with the characters DXF forbids that it holds, takes the focus,
// and the result is false: the dialog stays open.
bool LayerNamesValid(ui::Dialog& dlg, const std::vector<SettingControl>& table);
// True when every number control of table (those the dialog has) is empty
// or holds a number by the number rule. Otherwise the first that does not is
// asked for again (ui::AskForNumber) and the result is false: the dialog
// stays open, nothing typed is thrown away.
bool NumbersValid(ui::Dialog& dlg, const std::vector<SettingControl>& table);
// The same for one edit.
bool NumberValid(ui::Dialog& dlg, int id);

}  // namespace dravix
