/*
 * Builds the three settings dialogs from fixed templates and ties each one to a public field
 * through DoDataExchange. The options dialog keeps the bit set as decimal text in the hidden,
 * read-only edit 1006, which is exchanged with bits. OnInitDialog turns that text into the seven
 * check boxes, and OnOK turns the ticked boxes back into a sum in 1006 before calling the base
 * OnOK. The geology master dialog fills edit 1111, exchanged with path, from two preset buttons;
 * the key dialog exchanges its radio group with mode.
 */
#include "borlex/settings_dialogs.h"

#include <cstdlib>

#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/settings/options.h"
#include "platform/text.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// One check box of the options dialog and the bit it stands for in the set.
struct OptionBit {
  int id;
  int bit;
};
// The bits are seven distinct powers of two, 1 to 64, so each combination of ticked boxes sums to
// its own value from 0 to 127, and 127 means every box.
const OptionBit kOptionBits[] = {{1081, 1}, {1046, 2}, {1047, 4}, {1048, 8}, {1108, 16}, {1109, 32}, {1082, 64}};

const ui::DialogTemplate kOptionsTemplate{
    202, "ボーリングXML作成時のオプション", XYWH(0, 0, 560, 420),
    {
        {2001, CtlClass::GroupBox, "[ B様式 ]", XYWH(10, 10, 540, 80)},
        {2002, CtlClass::Static, "工学的地質区分名現場土質名様式", XYWH(20, 30, 300, 18)},
        {1082, CtlClass::CheckBox, "記入データがあった場合のみ生成する", XYWH(30, 62, 320, 20), ui::kAuto},
        {2003, CtlClass::Static, "工学的地質区分名現場土質名_岩石土コード2セット目以後", XYWH(20, 44, 500, 18)},
        {2004, CtlClass::GroupBox, "[ GnS、T1S様式 ]", XYWH(10, 100, 540, 210)},
        {2005, CtlClass::Static, "判定表様式", XYWH(20, 120, 200, 18)},
        {2006, CtlClass::Static, "G1～G6、T1様式に記入したコードが9xxの場合のみ各判定表を", XYWH(20, 138, 520, 18)},
        {2007, CtlClass::Static, "付属生成し、記入したコードが9xxi未満の場合は生成しない.", XYWH(20, 156, 520, 18)},
        {1081, CtlClass::CheckBox, "G1S 硬軟", XYWH(30, 180, 240, 20), ui::kAuto},
        {1046, CtlClass::CheckBox, "G2S ボーリングコアの形状", XYWH(30, 204, 240, 20), ui::kAuto},
        {1047, CtlClass::CheckBox, "G3S 割れ目の状態", XYWH(30, 228, 240, 20), ui::kAuto},
        {1048, CtlClass::CheckBox, "G4S 風化の程度", XYWH(290, 180, 240, 20), ui::kAuto},
        {1108, CtlClass::CheckBox, "G5S 熱水変質の程度", XYWH(290, 204, 240, 20), ui::kAuto},
        {1109, CtlClass::CheckBox, "G6S 破砕度", XYWH(290, 228, 240, 20), ui::kAuto},
        {1073, CtlClass::CheckBox, "T1S 岩級区分 (常に生成 T1のコードは9xx )", XYWH(30, 260, 400, 20), ui::kAuto | ui::kDisabled},
        {2008, CtlClass::GroupBox, "V2様式", XYWH(10, 320, 540, 44)},
        {2009, CtlClass::Static, "測定時間の投入前と投入直後の記入処理", XYWH(20, 340, 400, 18)},
        {1006, CtlClass::Edit, "", XYWH(440, 336, 100, 22), ui::kReadOnly | ui::kHidden},
        {1045, CtlClass::Button, "初期設定", XYWH(10, 380, 100, 28)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(360, 380, 90, 28), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(460, 380, 90, 28)},
    }};

const ui::DialogTemplate kGeoMasterTemplate{
    175, "地質マスタファイル", XYWH(0, 0, 520, 230),
    {
        {2001, CtlClass::Static, "地質マスタファイル", XYWH(10, 10, 200, 18)},
        {1111, CtlClass::Edit, "", XYWH(10, 30, 500, 24)},
        {2002, CtlClass::Static, "メニュー「データ変換」で、Tivra柱状図、Stelvo形式に変換する", XYWH(10, 64, 500, 18)},
        {2003, CtlClass::Static, "場合、土質地質名と柱状図模様記号の対応を補完するファイル名", XYWH(10, 82, 500, 18)},
        {2004, CtlClass::Static, "Borlex2026の標準設定　", XYWH(10, 116, 260, 18)},
        {1033, CtlClass::Button, "Borlex2026", XYWH(280, 110, 120, 28)},
        {2005, CtlClass::Static, "Tivra柱状図 で使用中のものを利用　", XYWH(10, 152, 260, 18)},
        {1039, CtlClass::Button, "Tivra", XYWH(280, 146, 120, 28)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(320, 192, 90, 28), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "Cancel", XYWH(420, 192, 90, 28)},
    }};

const ui::DialogTemplate kKeyBehaviorTemplate{
    217, "キーの動作", XYWH(0, 0, 440, 250),
    {
        {2001, CtlClass::GroupBox, "Enterキー (Returnキー)", XYWH(10, 10, 420, 150)},
        {2002, CtlClass::Static, "データ入力画面での動作", XYWH(20, 30, 300, 18)},
        {1055, CtlClass::RadioButton, "Windows標準", XYWH(30, 56, 150, 20), ui::kAuto | ui::kGroup},
        {2003, CtlClass::Static, "OKボタンクリックと同じ", XYWH(190, 58, 230, 18)},
        {1001, CtlClass::RadioButton, "次に移動", XYWH(30, 86, 150, 20), ui::kAuto},
        {2004, CtlClass::Static, "次の入力欄に移動", XYWH(190, 88, 230, 18)},
        {1002, CtlClass::RadioButton, "確定のみ", XYWH(30, 116, 150, 20), ui::kAuto},
        {2005, CtlClass::Static, "OKボタンや次に移動しない", XYWH(190, 118, 230, 18)},
        {2006, CtlClass::Static, "漢字変換やドロップダウン選択等では常にWindowsの", XYWH(10, 170, 420, 18), ui::kGroup},
        {2007, CtlClass::Static, "標準動作になります", XYWH(10, 188, 420, 18)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(240, 214, 90, 28), ui::kDefPush | ui::kGroup},
        {ui::IDCANCEL, CtlClass::Button, "Cancel", XYWH(340, 214, 90, 28)},
    }};

}  // namespace

// ---------------------------------------------------------------- options

CBoringXmlOptionsDlg::CBoringXmlOptionsDlg() : ui::Dialog(kOptionsTemplate) {
  // 初期設定 ticks all seven boxes, so OK then gives 127, the same set that BedXmlOptionFlagsOf
  // returns for a text that holds no number.
  Bind(1045, ui::Notify::Clicked, [this] {
    for (const auto& b : kOptionBits) CheckDlgButton(b.id, 1);
  });
}

void CBoringXmlOptionsDlg::DoDataExchange(ui::DataExchange& dx) { dx.Text(1006, bits); }

bool CBoringXmlOptionsDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  // Read through BedXmlOptionFlagsOf, the same rule the save uses, so an empty or non-numeric text
  // gives 127 and every box starts ticked.
  const int set = BedXmlOptionFlagsOf(GetDlgItemText(1006));
  for (const auto& b : kOptionBits) CheckDlgButton(b.id, (set & b.bit) ? 1 : 0);
  // 1073 (T1S) is disabled and always shown ticked; it has no bit in kOptionBits and never adds to
  // the sum.
  CheckDlgButton(1073, 1);
  return true;
}

void CBoringXmlOptionsDlg::OnOK() {
  // For example, with G1S (1) and G4S (8) ticked the sum is 9, which is stored as "9".
  int sum = 0;
  for (const auto& b : kOptionBits)
    if (IsDlgButtonChecked(b.id)) sum += b.bit;
  // Written into 1006 before the base OnOK, so the text there is already the new sum when the base
  // call runs.
  SetDlgItemText(1006, plat::Format("%d", sum));
  ui::Dialog::OnOK();
}

// ---------------------------------------------------------------- geology master

CGeoMasterDlg::CGeoMasterDlg() : ui::Dialog(kGeoMasterTemplate) {
  Bind(1033, ui::Notify::Clicked, [this] { SetDlgItemText(1111, DataFolder() + "\\WdtvVKQ.mst"); });
  Bind(1039, ui::Notify::Clicked, [this] {
    // Keeps only the drive of the data folder, its first two characters such as "C:", and names
    // the master file in the Tivra1 folder under \PawlgGT on that drive.
    SetDlgItemText(1111, DataFolder().substr(0, 2) + "\\PawlgGT\\Tivra1" + "\\WdtvVKQ.mst");
  });
}

void CGeoMasterDlg::DoDataExchange(ui::DataExchange& dx) { dx.Text(1111, path); }

// ---------------------------------------------------------------- key behaviour

CKeyBehaviorDlg::CKeyBehaviorDlg() : ui::Dialog(kKeyBehaviorTemplate) {}

// 1055 heads the radio group (kGroup) that holds 1055, 1001 and 1002; the next kGroup control,
// 2006, ends it.
void CKeyBehaviorDlg::DoDataExchange(ui::DataExchange& dx) { dx.Radio(1055, mode); }

}  // namespace borlex
