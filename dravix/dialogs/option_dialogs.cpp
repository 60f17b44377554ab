/*
 * Builds the templates of four option dialogs with FlowLayout and gives each dialog a class that
 * moves values between its controls and a public field or a ConversionSettings copy. The
 * key-option and log-kind dialogs map a zero-based index onto a row of radio buttons. The CAD-log
 * and section-item dialogs go through a table of SettingControl rows: ShowSettings fills the
 * controls in OnInitDialog, and TakeSettings reads them back in OnOK once the checks pass. Button
 * 1045 of these two dialogs writes preset control values through ApplyValues, and the settings
 * copy changes only on OK.
 */
#include "dravix/dialogs/option_dialogs.h"

#include <algorithm>

#include "platform/text.h"

namespace dravix {

using ui::CtlClass;

namespace {

// Radio i of this list stands for mode i, in list order.
const std::vector<int> kKeyRadios{1000, 1001, 1002};
const std::vector<int> kLogKindRadios{1000, 1001, 1002, 1003, 1004};

ui::DialogTemplate KeyOptionTemplate() {
  FlowLayout f(157, "データ変換 > オプション > キーの動作", 460);
  f.Heading("Enterキー (Returnキー)");
  f.Label("データ入力画面での動作", 440);
  f.NewLine();
  f.Add(1000, CtlClass::RadioButton, "Windows標準", 130, ui::kGroup);
  f.Label("OKボタンクリックと同じ", 300);
  f.NewLine();
  f.Add(1001, CtlClass::RadioButton, "次に移動", 130);
  f.Label("次の入力欄に移動", 300);
  f.NewLine();
  f.Add(1002, CtlClass::RadioButton, "確定のみ", 130);
  f.Label("OKボタンや次 に移動しない", 300);
  f.NewLine();
  f.Label("漢字変換やドロップダウン選択等では常にWindowsの", 440);
  f.Label("標準動作になります", 440);
  f.Label("データ変換メニュー内のオプション", 440);
  return f.Finish();
}

// The five radios give indexes 0..4, which are the values of CLogKindDlg::kind.
ui::DialogTemplate LogKindTemplate() {
  FlowLayout f(163, "柱状図の種類", 360);
  f.Heading("変換保存する「Tivra柱状図」の種類");
  f.Radios(kLogKindRadios,
           {"1 岩盤柱状図", "2 土質オールコア", "3 土質標準貫入試験", "4 地すべりオールコア", "5 地すべり標準貫入試験"},
           330);
  return f.Finish();
}

// ------------------------------------------------------------ styled log

const std::vector<std::string> kBrackets{"《　》", "(　)", "〔　〕", "［　］", "　…無し"};
// These are the three choices of each decimal-places row, with the first choice labelled as text.
const std::vector<std::string> kDigits{"文字", "0", "1"};

const std::vector<SettingControl>& CadLogTable() {
  static const std::vector<SettingControl> t{
      {SettingKind::Check, 50, {1030}},
      {SettingKind::Radio, 51, {1065, 1066}},
      {SettingKind::Radio, 57, {1077, 1078, 1079}},
      {SettingKind::Radio, 58, {1071, 1039, 1073}},
      {SettingKind::Radio, 67, {1074, 1075, 1076}},
      {SettingKind::Radio, 70, {1000, 1001}},
      {SettingKind::Text, 59, {1026}},
      {SettingKind::Real, 81, {1014}},
      {SettingKind::Radio, 82, {1090, 1091, 1092}},
      {SettingKind::Radio, 83, {1080, 1082, 1085}},
      {SettingKind::Radio, 84, {1087, 1088, 1089}},
      {SettingKind::Text, 45, {1056}},
      {SettingKind::Text, 46, {1055}},
      {SettingKind::Text, 47, {1057}},
      {SettingKind::Text, 48, {1176}},
      {SettingKind::Check, 19, {1146}},
      {SettingKind::Layer, 17, {1012}},
      {SettingKind::Layer, 18, {1013}},
      {SettingKind::Radio, 60, {1006, 1007}},
  };
  return t;
}

// These are the values written by button 1045, with one entry for each CadLogTable row and exactly
// one radio id set to "1" per radio row. The text size "1.8" is the same fallback that
// OnCadLogSettings uses.
const std::vector<ControlValue> kCadLogDefaults{
    {1030, "0"}, {1065, "1"}, {1078, "1"}, {1039, "1"}, {1075, "1"}, {1001, "1"},
    {1026, "1.8"}, {1014, "1.0"}, {1092, "1"}, {1085, "1"}, {1089, "1"},
    {1056, "《　》"}, {1055, "(　)"}, {1057, "　…無し"}, {1176, "〔　〕"},
    {1146, "0"}, {1012, "S-BGD-BRG"}, {1013, "S-BGD-BRG"}, {1006, "1"},
};

ui::DialogTemplate CadLogTemplate() {
  FlowLayout f(133, "データ変換 > CAD用柱状図の設定 Tivra柱状図", 700);
  f.Add(1030, CtlClass::CheckBox, "土質・地質名にｱﾙﾌｧﾍﾞｯﾄ記号をつける", 400);
  f.NewLine();
  f.Label("最大打撃回数", 150);
  f.Radios({1065, 1066}, {"50回", "60回"}, 80);
  f.NewLine();
  f.Label("グラフシンボル", 150);
  f.Radios({1077, 1078, 1079}, {"○", "―", "― と ○"}, 90);
  f.NewLine();
  f.Label("Ｎ値 深度(下)印刷位置", 150);
  f.Radios({1071, 1039, 1073}, {"深度線の上", "深度線の下", "表示しない"}, 110);
  f.NewLine();
  f.Label("試料 深度(下)印刷位置", 150);
  f.Radios({1074, 1075, 1076}, {"深度線の上", "深度線の下", "表示しない"}, 110);
  f.NewLine();
  f.Label("削孔状況 月日表示形式", 150);
  f.Radios({1000, 1001}, {"mm/dd", "m月d日"}, 110);
  f.NewLine();
  f.Label("観察記事 活字サイズ", 150);
  f.Add(1026, CtlClass::ComboBox, "", 70, ui::kDropDown, {"1.5", "1.8", "2.0", "2.5", "3.0"});
  f.Label("mm", 30);
  f.NewLine();
  f.Label("ﾙｼﾞｵﾝ値定義圧力 Pe=", 150);
  f.Add(1014, CtlClass::Edit, "", 70);
  f.Label("MPa", 40);
  f.NewLine();
  // This is a heading row only; the three radio rows below it each choose the digits of one value.
  f.Label("小数以下表示桁数", 150);
  f.NewLine();
  f.Label("ﾙｼﾞｵﾝ Pmax", 150);
  f.Radios({1090, 1091, 1092}, kDigits, 70);
  f.NewLine();
  f.Label("給圧", 150);
  f.Radios({1080, 1082, 1085}, kDigits, 70);
  f.NewLine();
  f.Label("送水圧", 150);
  f.Radios({1087, 1088, 1089}, kDigits, 70);
  f.Heading("グラフ内のデータ表示 かっこ種別");
  f.Label("限界圧力", 80);
  f.Add(1056, CtlClass::ComboBox, "", 80, ui::kDropDown, kBrackets);
  f.Label("コア採取率", 80);
  f.Add(1055, CtlClass::ComboBox, "", 80, ui::kDropDown, kBrackets);
  f.NewLine();
  f.Label("最大コア長", 80);
  f.Add(1057, CtlClass::ComboBox, "", 80, ui::kDropDown, kBrackets);
  f.Label("RQD", 80);
  f.Add(1176, CtlClass::ComboBox, "", 80, ui::kDropDown, kBrackets);
  f.NewLine();
  f.Label("レイヤ", 60);
  f.Add(1146, CtlClass::CheckBox, "細分する", 100);
  f.Label("文字", 40);
  f.Add(1012, CtlClass::Edit, "", 160);
  f.Label("線画", 40);
  f.Add(1013, CtlClass::Edit, "", 160);
  f.NewLine();
  f.Label("グラフグリッド 線種 N値 ルジオン コア", 260);
  f.Radios({1006, 1007}, {"―", "…"}, 60);
  f.NewLine();
  // This button is bound to SetDefaults in the CCadLogDlg constructor.
  f.Add(1045, CtlClass::Button, "標準の設定", 120);
  return f.Finish();
}

// ------------------------------------------------------------ cross-section items

const std::vector<std::string> kSwedishMaxima{"200", "400", "800"};
const std::vector<std::string> kOverScale{"0 そのまま", "1 最大値で止める", "2 最大値で止め >表示",
                                          "3 最大値で止め →表示"};

const std::vector<SettingControl>& SectionItemTable() {
  // Line 85 is counted from 1; the dialog shows and takes it itself.
  static const std::vector<SettingControl> t{
      {SettingKind::Text, 86, {1026}},
      {SettingKind::Text, 87, {1055}},
      {SettingKind::Radio, 88, {1003, 1004}},
  };
  return t;
}
const std::vector<int> kLoadRadios{1000, 1001, 1002};

ui::DialogTemplate SectionItemTemplate() {
  FlowLayout f(131, "データ変換 > 断面図 > 作図項目", 560);
  f.Heading("断面図にスウェーデンデータを含む場合の設定");
  f.Label("作図グラフ", 120);
  f.Radios(kLoadRadios, {"WswNsw", "換算N値", "WswNsw と 換算N値"}, 130);
  f.NewLine();
  f.Label("最大値", 120);
  f.Add(1026, CtlClass::ComboBox, "", 90, ui::kDropDown, kSwedishMaxima);
  f.NewLine();
  f.Label("最大値超過時の処理", 120);
  f.Add(1055, CtlClass::ComboBox, "", 200, ui::kDropDown, kOverScale);
  f.NewLine();
  f.Label("WswNa無効文字データの扱い", 170);
  f.Radios({1003, 1004}, {"次の有効デ-タ使用", "スキップ"}, 140);
  f.NewLine();
  f.Add(1045, CtlClass::Button, "設定 例", 100);
  return f.Finish();
}

}  // namespace

// ------------------------------------------------------------ CKeyOptionDlg

CKeyOptionDlg::CKeyOptionDlg() : DravixDialog(KeyOptionTemplate()) {}

// Checks the radio whose index equals the caller's mode before the dialog is shown.
bool CKeyOptionDlg::OnInitDialog() {
  DravixDialog::OnInitDialog();
  SetRadioIndex(*this, kKeyRadios, mode);
  return true;
}

// A negative index, meaning no radio was found checked, keeps the previous mode, yet the dialog
// still closes with IDOK.
void CKeyOptionDlg::OnOK() {
  const int index = RadioIndex(*this, kKeyRadios);
  if (index >= 0) mode = index;
  EndDialog(ui::IDOK);
}

// ------------------------------------------------------------ CLogKindDlg

CLogKindDlg::CLogKindDlg() : DravixDialog(LogKindTemplate()) {}

bool CLogKindDlg::OnInitDialog() {
  DravixDialog::OnInitDialog();
  SetRadioIndex(*this, kLogKindRadios, kind);
  return true;
}

// As with the key option, a negative index keeps the previous kind and still ends with IDOK.
void CLogKindDlg::OnOK() {
  const int index = RadioIndex(*this, kLogKindRadios);
  if (index >= 0) kind = index;
  EndDialog(ui::IDOK);
}

// ------------------------------------------------------------ CCadLogDlg

CCadLogDlg::CCadLogDlg() : DravixDialog(CadLogTemplate()) {
  Bind(1045, ui::Notify::Clicked, [this] { SetDefaults(); });
  Bind(1146, ui::Notify::Clicked, [this] { OnSubdivide(); });
}

bool CCadLogDlg::OnInitDialog() {
  DravixDialog::OnInitDialog();
  ShowSettings(*this, CadLogTable(), values);
  return true;
}

// Layer names are checked first and numbers only when they pass; a failure returns with the dialog
// still open and values untouched.
void CCadLogDlg::OnOK() {
  if (!LayerNamesValid(*this, CadLogTable()) || !NumbersValid(*this, CadLogTable())) return;
  TakeSettings(*this, CadLogTable(), values);
  // The text size holds three characters at most.
  values.texts[59] = plat::CutAtCharBoundary(values.texts[59], 3);
  EndDialog(ui::IDOK);
}

void CCadLogDlg::SetDefaults() { ApplyValues(*this, CadLogTable(), kCadLogDefaults); }

// Each click rewrites both layer fields: only the text layer follows the check box, and the line
// layer returns to its base name either way.
void CCadLogDlg::OnSubdivide() {
  SetDlgItemText(1012, IsDlgButtonChecked(1146) ? "S-BGD-BRG-HTXT" : "S-BGD-BRG");
  SetDlgItemText(1013, "S-BGD-BRG");
}

// ------------------------------------------------------------ CSectionItemDlg

CSectionItemDlg::CSectionItemDlg() : DravixDialog(SectionItemTemplate()) {
  Bind(1045, ui::Notify::Clicked, [this] { SetExample(); });
}

bool CSectionItemDlg::OnInitDialog() {
  DravixDialog::OnInitDialog();
  SetRadioIndex(*this, kLoadRadios, std::max(values.ints[85] - 1, 0));
  ShowSettings(*this, SectionItemTable(), values);
  return true;
}

// This dialog has no layer fields, so only the numbers are checked. The radio choice is stored
// one-based, matching OnInitDialog.
void CSectionItemDlg::OnOK() {
  if (!NumbersValid(*this, SectionItemTable())) return;
  const int choice = RadioIndex(*this, kLoadRadios);
  if (choice >= 0) values.ints[85] = choice + 1;
  TakeSettings(*this, SectionItemTable(), values);
  EndDialog(ui::IDOK);
}

void CSectionItemDlg::SetExample() {
  ApplyValues(*this, SectionItemTable(), {{1026, "400"}, {1055, "2 最大値で止め >表示"}, {1004, "1"}});
  SetRadioIndex(*this, kLoadRadios, 0);
}

}  // namespace dravix
