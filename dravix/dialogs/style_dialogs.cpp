/*
 * Builds one template for the simplified-log style dialog (template 130) and the cross-section
 * style dialog (template 132), adding the simplified-log controls only when simple is true.
 * StyleTable ties each control to a settings line. CStyleDlg hides or disables controls by kind in
 * OnInitDialog, shows the values through ShowSettings, and reads them back in OnOK after the layer
 * and number checks. Two preset tables fill controls from the example and guideline buttons, the
 * layer check box rewrites the layer names, and two arrow buttons swap the labels of the elevation
 * and depth separator combos.
 */
#include "dravix/dialogs/style_dialogs.h"

#include <iterator>

#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

using ui::CtlClass;

namespace {

// These labels are shared by the three position rows; label i goes with the i-th id of each of the
// three id lists below.
const std::vector<std::string> kFramePositions{"模様 左", "模様 右", "岩級 左", "岩級 右",
                                               "グラフ1 左", "グラフ1 右", "グラフ2 左", "グラフ2 右"};
// The choice is given by position in this list, not by id value: 1196 and 1197 are the seventh and
// eighth choices.
const std::vector<int> kFlagPosition{1000, 1001, 1002, 1003, 1004, 1005, 1196, 1197};
const std::vector<int> kSamplePosition{1088, 1089, 1090, 1091, 1121, 1122, 1123, 1124};
const std::vector<int> kTestPosition{1092, 1093, 1094, 1125, 1126, 1129, 1130, 1131};
const std::vector<int> kPlacement{1186, 1187};
const std::vector<int> kMaxBlows{1068, 1069, 1070};
const std::vector<int> kSymbol{1077, 1078, 1079};
const std::vector<int> kValueShown{1071, 1039, 1072, 1073, 1085, 1086};
const std::vector<int> kUndisturbed{1074, 1075, 1076};
const std::vector<int> kDisturbed{1080, 1081, 1082};
const std::vector<int> kInSitu{1036, 1037, 1106, 1107};
const std::vector<int> kPlotDepth{1047, 1008};
const std::vector<int> kGridLine{1006, 1007};
const std::vector<int> kPartN{1009, 1010};

const std::vector<SettingControl>& StyleTable() {
  using K = SettingKind;
  static const std::vector<SettingControl> t{
      {K::Real, 1, {1083}}, {K::Real, 2, {1097}}, {K::Real, 3, {1084}}, {K::Real, 4, {1095}},
      {K::Real, 6, {1096}}, {K::Real, 7, {1063}}, {K::Real, 8, {1064}}, {K::Real, 9, {1065}},
      {K::Int, 31, {1018}}, {K::Int, 32, {1019}}, {K::Int, 33, {1020}},
      {K::Check, 44, {1021}, 1, true}, {K::Check, 45, {1022}, 1, true},
      {K::Radio, 48, kPlacement, 1, true},
      {K::Text, 35, {1017}}, {K::Text, 36, {1029}}, {K::Text, 37, {1038}},
      {K::Check, 41, {1016}},
      {K::Radio, 52, kMaxBlows}, {K::Radio, 53, kSymbol}, {K::Radio, 54, kValueShown},
      {K::Real, 68, {1115}}, {K::Radio, 64, kUndisturbed}, {K::Radio, 65, kDisturbed},
      {K::Real, 69, {1116}}, {K::Radio, 66, kInSitu},
      {K::Radio, 70, kPlotDepth, 1, true},
      {K::Check, 28, {1031}}, {K::Check, 29, {1041}},
      {K::Real, 27, {1117}},
      {K::Real, 15, {1012}}, {K::Real, 14, {1013}}, {K::Real, 16, {1014}},
      {K::Radio, 43, kFlagPosition, 1, true}, {K::Radio, 62, kSamplePosition}, {K::Radio, 63, kTestPosition},
      {K::Check, 20, {1146}},
      {K::Layer, 22, {1112}}, {K::Layer, 24, {1113}}, {K::Layer, 25, {1114}}, {K::Layer, 23, {1118}},
      {K::Layer, 26, {1119}}, {K::Layer, 21, {1059}}, {K::Layer, kSectionLayerLine, {1120}},
      {K::Radio, 60, kGridLine}, {K::Radio, 58, kPartN},
      {K::Real, 76, {1042}, 4}, {K::Real, 75, {1043}, 4},
  };
  return t;
}

// These are the values written by button 1045, including every frame width and gap and the scale
// factors 1042 and 1043; it writes no layer field and no flag-position radio.
const std::vector<ControlValue> kExample{
    {1083, "8"}, {1097, "8"}, {1084, "20"}, {1095, "20"},
    {1096, "1.0"}, {1063, "1.0"}, {1064, "1.0"}, {1065, "1.0"},
    {1012, "4"}, {1013, "2.5"}, {1014, "2"},
    {1018, "20"}, {1019, "20"}, {1020, "25"},
    {1042, "1"}, {1043, "1"}, {1115, "1"}, {1116, "1"}, {1117, "1.4"},
    {1017, "："}, {1029, "："}, {1038, "Dep"},
    {1031, "0"}, {1041, "1"}, {1016, "0"}, {1146, "0"},
    {1068, "1", true}, {1069, "0"}, {1070, "0"},
    {1078, "1"}, {1071, "1"}, {1075, "1"}, {1080, "1"}, {1106, "1"}, {1006, "1"}, {1009, "1"},
    {1021, "0", true}, {1022, "0", true}, {1186, "1", true}, {1047, "1", true},
};

// These are the values written by button 1046. Compared with kExample, it leaves the gaps, the
// strip and text-offset widths, the scale factors and most radios as they are.
const std::vector<ControlValue> kGuideline{
    {1083, "6"}, {1097, "6"}, {1084, "15"}, {1095, "15"},
    {1012, "5"}, {1013, "2.5"}, {1014, "2.5"},
    {1018, "0"}, {1019, "26"}, {1020, "20"},
    {1017, " "}, {1029, "="}, {1038, "Dep."},
    {1031, "1"}, {1041, "0"}, {1016, "0"},
    {1077, "1"}, {1039, "1"}, {1081, "1"}, {1036, "1"},
};

// Adds only a label; an empty label with a width serves as an indent, as at the column header and
// the disturbed-sample row.
void Row(FlowLayout& f, const char* label, int lw) { f.Label(label, lw); }

// The simplified caption appends GetSimpleLogKindName, so a kind outside 2..6 leaves the caption
// ending in a space.
ui::DialogTemplate StyleTemplate(bool simple, int kind) {
  FlowLayout f(simple ? 130 : 132,
               simple ? "簡略柱状図 > 様式 " + GetSimpleLogKindName(kind) : std::string("データ変換 > 断面図 > 様式"), 820);
  if (simple) {
    Row(f, "種類", 40);
    f.Add(1049, CtlClass::Edit, "", 40, ui::kReadOnly);
    f.NewLine();
  }
  f.Heading("作図枠幅");
  Row(f, "", 60);
  for (const char* c : {"柱状図模様", "岩級", "グラフ1", "グラフ2"}) f.Label(c, 90);
  f.NewLine();
  Row(f, "幅", 60);
  for (int id : {1083, 1097, 1084, 1095}) f.Add(id, CtlClass::Edit, "", 90);
  f.NewLine();
  Row(f, "左隙間", 60);
  for (int id : {1096, 1063, 1064, 1065}) f.Add(id, CtlClass::Edit, "", 90);
  f.NewLine();
  Row(f, "旗 角度(°)", 80);
  f.Add(1018, CtlClass::Edit, "", 50);
  Row(f, "高さ", 36);
  f.Add(1019, CtlClass::Edit, "", 50);
  Row(f, "長さ(mm)", 60);
  f.Add(1020, CtlClass::Edit, "", 50);
  if (simple) {
    f.Add(1021, CtlClass::CheckBox, "緯度", 60);
    f.Add(1022, CtlClass::CheckBox, "経度", 60);
    f.Radios(kPlacement, {"ボーリング名の下", "深度の下"}, 130);
  }
  f.NewLine();
  f.Add(1188, CtlClass::Static, "標高", 40);
  Row(f, "区切り文字", 70);
  f.Add(1017, CtlClass::ComboBox, "", 60, ui::kDropDown, {"：", " ", "=", ":"});
  f.Add(1189, CtlClass::Static, "深度", 40);
  Row(f, "区切り文字", 70);
  f.Add(1029, CtlClass::ComboBox, "", 60, ui::kDropDown, {"：", " ", "=", ":"});
  if (simple) {
    f.Add(1191, CtlClass::Button, "標高↑", 60);
    f.Add(1192, CtlClass::Button, "深度↑", 60);
  }
  Row(f, "項目名", 50);
  f.Add(1038, CtlClass::ComboBox, "", 70, ui::kDropDown, {"Dep", "Dep.", "深度"});
  f.NewLine();
  f.Add(1016, CtlClass::CheckBox, "ボーリング名にNo.をつける", 240);
  f.NewLine();
  f.Add(1190, CtlClass::Static, "N値", 110);
  Row(f, "最大打撃回数", 90);
  f.Radios(kMaxBlows, {"50回", "60回", "70回"}, 60);
  Row(f, "グラフシンボル", 100);
  f.Radios(kSymbol, {"○", "―", "― と ○"}, 70);
  f.NewLine();
  Row(f, "値の表示", 70);
  f.Radios(kValueShown, {"表示しない", "○の横", "内 0回側", "内 最大値側", "外 0回側", "外 最大値側"}, 100);
  f.NewLine();
  Row(f, "試料 幅(mm)", 90);
  f.Add(1115, CtlClass::Edit, "", 50);
  Row(f, "乱さない試料", 90);
  f.Radios(kUndisturbed, {"□ 白抜き", "■ 黒塗り", "模様なし"}, 90);
  f.NewLine();
  Row(f, "", 146);
  Row(f, "乱した試料", 90);
  f.Radios(kDisturbed, {"□ 白抜き", "■ 黒塗り", "模様なし"}, 90);
  f.NewLine();
  Row(f, "原位置試験 幅(mm)", 120);
  f.Add(1116, CtlClass::Edit, "", 50);
  f.Radios(kInSitu, {"// 斜線", "■ 黒塗り", "記号", "模様なし"}, 90);
  f.NewLine();
  if (simple) {
    f.Add(1032, CtlClass::Static, "スウェーデン", 90);
    f.Add(1033, CtlClass::Static, "プロット深度", 90);
    f.Radios(kPlotDepth, {"貫入深さ位置", "前深さとの中間"}, 130);
    f.NewLine();
  }
  Row(f, "深度表示", 70);
  f.Add(1031, CtlClass::CheckBox, "地質深度", 100);
  f.Add(1041, CtlClass::CheckBox, "1m毎目盛り", 110);
  Row(f, "図枠から 文字まで(mm)", 150);
  f.Add(1117, CtlClass::Edit, "", 50);
  f.NewLine();
  Row(f, "文字高さ(mm) ボーリング名", 180);
  f.Add(1012, CtlClass::Edit, "", 50);
  Row(f, "旗・深度など", 90);
  f.Add(1013, CtlClass::Edit, "", 50);
  Row(f, "目盛り・値", 80);
  f.Add(1014, CtlClass::Edit, "", 50);
  f.NewLine();
  f.Heading("旗 試料 原位置試験記号 の表示位置");
  // Each of the three rows gets the same eight kFramePositions labels over its own id list.
  const struct {
    const char* label;
    const std::vector<int>* ids;
  } positions[] = {{"旗", &kFlagPosition}, {"試料", &kSamplePosition}, {"原位置試験", &kTestPosition}};
  for (const auto& p : positions) {
    Row(f, p.label, 80);
    f.Radios(*p.ids, kFramePositions, 84);
    f.NewLine();
  }
  Row(f, "レイヤ", 50);
  f.Add(1146, CtlClass::CheckBox, "細分する　", 100);
  const struct {
    const char* label;
    int id;
  } layers[] = {{"旗・深度の文字", 1112}, {"枠線 図模様", 1113}, {"グラフ線", 1114}, {"グラフ文字", 1118},
                {"試験", 1119},          {"文字", 1059},        {"断面図", 1120}};
  // Two pairs beside the check box, then three a line: a label never ends a
  // line without its field.
  for (std::size_t i = 0; i < std::size(layers); ++i) {
    Row(f, layers[i].label, 110);
    f.Add(layers[i].id, CtlClass::Edit, "", 140);
    // Breaks after index 1 and after index 4, which gives rows 0-1, 2-4 and 5-6; the last row ends
    // at the NewLine after the loop.
    if (i == 1 || i == 4) f.NewLine();
  }
  f.NewLine();
  Row(f, "グラフグリッド線種", 130);
  f.Radios(kGridLine, {"―", "…"}, 50);
  // The spacers 1149 and 1058 exist only in the simplified template, and HideSwedishControls hides
  // them along with the N-value part.
  if (simple) f.Add(1149, CtlClass::Static, "", 10);
  f.Add(1057, CtlClass::Static, "N値(%部)", 80);
  f.Radios(kPartN, {"換算値", "打撃回数"}, 90);
  if (simple) f.Add(1058, CtlClass::Static, "", 10);
  f.NewLine();
  Row(f, "倍率 X=", 60);
  f.Add(1042, CtlClass::Edit, "", 70);
  Row(f, "Z=", 30);
  f.Add(1043, CtlClass::Edit, "", 70);
  f.NewLine();
  f.Add(1045, CtlClass::Button, "設定 例", 100);
  f.Add(1046, CtlClass::Button, "要領 例", 100);
  return f.Finish();
}

}  // namespace

// Matches the kinds 2..6 of the simplified dialog; the name appears in its caption.
std::string GetSimpleLogKindName(int kind) {
  switch (kind) {
    case 2: return "土質";
    case 3: return "岩盤";
    case 4: return "地すべり";
    case 5: return "スウエーデン";
    case 6: return "簡易動的コーン貫入試験";
    default: return "";
  }
}

// Buttons 1191 and 1192 change only the two static labels. Which settings line each separator
// combo reads and writes stays the same.
CStyleDlg::CStyleDlg(bool simpleLog, int kind) : DravixDialog(StyleTemplate(simpleLog, kind)), simple_(simpleLog), kind_(kind) {
  Bind(1045, ui::Notify::Clicked, [this] { SetExample(); });
  Bind(1046, ui::Notify::Clicked, [this] { SetGuideline(); });
  Bind(1146, ui::Notify::Clicked, [this] { OnSubdivide(); });
  Bind(1191, ui::Notify::Clicked, [this] {
    SetDlgItemText(1188, "標高");
    SetDlgItemText(1189, "深度");
  });
  Bind(1192, ui::Notify::Clicked, [this] {
    SetDlgItemText(1188, "深度");
    SetDlgItemText(1189, "標高");
  });
}

// For a simplified log, edit 1049 shows the kind number, and kinds 5 and 6 relabel the N-value
// heading. The hiding and disabling happen before ShowSettings, which then runs over every table
// row.
bool CStyleDlg::OnInitDialog() {
  DravixDialog::OnInitDialog();
  if (simple_) {
    SetDlgItemText(1049, plat::Format("%d", kind_));
    if (kind_ == 5 || kind_ == 6) SetDlgItemText(1190, "換算N値(Nd)");
    // The plot depth is kept for the Swedish log only; its controls stay
    // hidden (their values untouched) for the other kinds.
    if (kind_ != 5) HideSwedishControls();
    // Swedish sounding and cone logs have no samples or in-situ tests to strip.
    if (kind_ == 5 || kind_ == 6) DisableStripWidths();
  }
  ShowSettings(*this, StyleTable(), values);
  return true;
}

// Layer names are checked before numbers; a failure keeps the dialog open and leaves values as
// given.
void CStyleDlg::OnOK() {
  if (!LayerNamesValid(*this, StyleTable()) || !NumbersValid(*this, StyleTable())) return;
  TakeSettings(*this, StyleTable(), values);
  EndDialog(ui::IDOK);
}

// The presets change only controls; values changes only when OK passes its checks.
void CStyleDlg::SetExample() { ApplyValues(*this, StyleTable(), kExample, simple_); }
void CStyleDlg::SetGuideline() { ApplyValues(*this, StyleTable(), kGuideline, simple_); }

// When checked, five fields get subdivided names (1112 and 1059 share one), and 1113 keeps the
// base name in both states. Edit 1120 is always reset to its own grid name, whatever the check.
void CStyleDlg::OnSubdivide() {
  const bool on = IsDlgButtonChecked(1146) != 0;
  const struct {
    int id;
    const char* on;
  } layers[] = {{1112, "S-BGD-BRG-HTXT"}, {1114, "S-BGD-BRG-NDTA"}, {1118, "S-BGD-BRG-NTXT"},
                {1119, "S-BGD-BRG-TDTA"}, {1059, "S-BGD-BRG-HTXT"}, {1113, "S-BGD-BRG"}};
  for (const auto& l : layers) SetDlgItemText(l.id, on ? l.on : "S-BGD-BRG");
  SetDlgItemText(1120, "S-TTL-GRID");
}

// Called only for simplified dialogs of kinds other than 5; the GetDlgItem test skips any id that
// the dialog lacks.
void CStyleDlg::HideSwedishControls() {
  for (int id : {1032, 1033, 1149, 1057, 1047, 1008, 1058, 1009, 1010})
    if (GetDlgItem(id)) ShowItem(id, false);
}

// These are the sample and in-situ test width edits; they stay visible but cannot be edited.
void CStyleDlg::DisableStripWidths() {
  for (int id : {1115, 1116}) EnableItem(id, false);
}

}  // namespace dravix
