/*
 * Builds the form of the local-coordinate dialog and of the three second-block dialogs (圧密 2, せん断
 * 2, 透水 2), and ties their texts to control ids in a fixed order. The templates are made once,
 * when the program starts, from the id tables below. A second block's values[0] is the code combo
 * and values[i] is field kSecondBlockIds[i-1]. When the combo loses focus, its text is cut down to
 * the code. 圧密 and せん断 fill their combo from the test-code file when the dialog opens, while 透水
 * gets its items in the template.
 */
#include "borlex/delivery/soil_test_sub_dlgs.h"

#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/soil_test_code_lists.h"
#include "borlex/grid/form_enter.h"
#include "borlex/settings/options.h"
#include "common/number_text.h"
#include "platform/text.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

constexpr int kCodeCombo = 1026;
// The fields of a second block after its code combo, in member order.
constexpr int kSecondBlockIds[] = {1006, 1010, 1011, 1012, 1013, 1014};
// The local-coordinate points: definition and coordinate of points 1 to 4.
constexpr int kLocalCoordIds[8] = {1006, 1010, 1011, 1012, 1013, 1014, 1000, 1001};

ui::DialogTemplate LocalCoordTemplate() {
  std::vector<ui::ControlTemplate> c = {
      Label(2001, "座標定義", XYWH(60, 8, 150, 18)),
      Label(2002, "座標値", XYWH(220, 8, 150, 18)),
  };
  for (int p = 0; p < 4; ++p) {
    // Rows lie 28 apart, so point 4 sits at y=114 and ends at 136, above the buttons at 150.
    const int y = 30 + p * 28;
    c.push_back(Label(2003 + p, plat::Format("%d", p + 1).c_str(), XYWH(10, y + 4, 40, 18)));
    c.push_back(Field(kLocalCoordIds[2 * p], XYWH(60, y, 150, 22)));
    c.push_back(Field(kLocalCoordIds[2 * p + 1], XYWH(220, y, 150, 22)));
  }
  c.push_back({ui::IDOK, CtlClass::Button, "OK", XYWH(190, 150, 86, 28), ui::kDefPush});
  c.push_back({ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(284, 150, 86, 28)});
  return {155, "土質試験結果一覧表 > ローカル座標", XYWH(0, 0, 380, 188), c};
}

// A second block's form: the code combo, then one labelled field a line.
ui::DialogTemplate SecondBlockTemplate(int id, const char* caption, const std::vector<const char*>& labels,
                                       std::vector<std::string> codeItems) {
  std::vector<ui::ControlTemplate> c = {
      Label(2001, "試験方法", XYWH(10, 12, 110, 18)),
      {kCodeCombo, CtlClass::ComboBox, "", XYWH(124, 8, 260, 160), ui::kDropDown | ui::kVScroll,
       std::move(codeItems)},
  };
  int y = 36;
  // Label i gets field kSecondBlockIds[i], so a form takes at most six labels; 圧密 2 uses all six,
  // and y ends at 36+28·6=204.
  for (std::size_t i = 0; i < labels.size(); ++i, y += 28) {
    c.push_back(Label(2002 + static_cast<int>(i), labels[i], XYWH(10, y + 4, 110, 18)));
    // Only the first field, the method or condition text, is given the full width.
    c.push_back(Field(kSecondBlockIds[i], XYWH(124, y, i == 0 ? 260 : 120, 22)));
  }
  c.push_back({ui::IDOK, CtlClass::Button, "OK", XYWH(204, y + 6, 86, 28), ui::kDefPush});
  c.push_back({ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(298, y + 6, 86, 28)});
  return {id, caption, XYWH(0, 0, 394, y + 44), c};
}

const ui::DialogTemplate kLocalCoordTemplate = LocalCoordTemplate();
const ui::DialogTemplate kConsolidation2Template = SecondBlockTemplate(
    205, "圧密試験 2",
    {"その他", "圧縮指数", "圧密降伏応力 (kN/㎡)", "体積圧縮係数", "圧密係数 (c㎡/d)", "圧力範囲 (kN/㎡)"}, {});
const ui::DialogTemplate kShear2Template = SecondBlockTemplate(
    206, "せん断 2", {"試験条件", "全応力Ｃ (kN/㎡)", "φ (゜)", "有効応力ｃ' (kN/㎡)", "φ' (゜)"}, {});
const ui::DialogTemplate kPermeability2Template =
    SecondBlockTemplate(207, "透水係数 2", {"試験方法", "透水係数 (m/s)"}, PermeabilityTestItems());

}  // namespace

int TrimComboToCode(ui::Dialog& dlg, int id) {
  std::string text = dlg.GetDlgItemText(id);
  // The search starts after the first character, so a leading blank is not taken as the cut;
  // "99999 基準・規格外 その他" cuts at 5, giving "99999" and 99999. Text without a blank is not written
  // back.
  const std::size_t blank = text.empty() ? std::string::npos : plat::FindChar(text, ' ', 1);
  if (blank != std::string::npos) {
    text.resize(blank);
    dlg.SetDlgItemText(id, text);
  }
  return ReadCellInteger(text);
}

CSoilTestLocalCoordDlg::CSoilTestLocalCoordDlg() : ui::Dialog(kLocalCoordTemplate) {}

bool CSoilTestLocalCoordDlg::PreTranslateMessage(ui::Msg& msg) {
  if (PreTranslateFormEnterKey(*this, msg)) return true;
  return ui::Dialog::PreTranslateMessage(msg);
}

void CSoilTestLocalCoordDlg::DoDataExchange(ui::DataExchange& dx) {
  for (std::size_t i = 0; i < texts.size(); ++i) dx.Text(kLocalCoordIds[i], texts[i]);
}

CSoilTestSecondBlockDlg::CSoilTestSecondBlockDlg(const ui::DialogTemplate& tmpl, Codes codes, bool formEnterKey)
    : ui::Dialog(tmpl), codes_(codes), formEnterKey_(formEnterKey) {
  // The combo plus one field per label, e.g. せん断 2 gives 1+5=6, the same as kFields.
  int fields = 0;
  for (const auto& c : tmpl.controls)
    if (c.cls == CtlClass::Edit || c.cls == CtlClass::ComboBox) ++fields;
  values.resize(static_cast<std::size_t>(fields));
  Bind(kCodeCombo, ui::Notify::KillFocus, [this] { TrimComboToCode(*this, kCodeCombo); });
}

// The test kinds of the list; a list that cannot be read leaves the combo
// empty, without a message.
bool CSoilTestSecondBlockDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  // 透水's items are already in its template, so it reads no file.
  if (codes_ != Codes::Permeability) {
    std::vector<std::string> items;
    ReadTestKindItems(ThePaths().groundTestCodePath,
                      codes_ == Codes::Consolidation ? ConsolidationTestWords() : ShearTestWords(), items);
    auto* combo = Combo(kCodeCombo);
    for (const std::string& item : items)
      if (combo->AddString(item) < 0) break;
  }
  return true;
}

bool CSoilTestSecondBlockDlg::PreTranslateMessage(ui::Msg& msg) {
  // 透水 2 is built with formEnterKey false, so the Enter key is not routed through
  // PreTranslateFormEnterKey.
  if (formEnterKey_ && PreTranslateFormEnterKey(*this, msg)) return true;
  return ui::Dialog::PreTranslateMessage(msg);
}

void CSoilTestSecondBlockDlg::DoDataExchange(ui::DataExchange& dx) {
  for (std::size_t i = 0; i < values.size(); ++i) dx.Text(i == 0 ? kCodeCombo : kSecondBlockIds[i - 1], values[i]);
}

CConsolidation2Dlg::CConsolidation2Dlg() : CSoilTestSecondBlockDlg(kConsolidation2Template, Codes::Consolidation, true) {}
CShear2Dlg::CShear2Dlg() : CSoilTestSecondBlockDlg(kShear2Template, Codes::Shear, true) {}
CPermeability2Dlg::CPermeability2Dlg() : CSoilTestSecondBlockDlg(kPermeability2Template, Codes::Permeability, false) {}

}  // namespace borlex
