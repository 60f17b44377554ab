#include "borlex/pages/title_page.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/message_ids.h"
#include "common/record_tables.h"
#include "common/save_failure.h"
#include "common/strings.h"
#include "borlex/grid/form_enter.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kPurpose = 1026,
  kTarget = 1050,
  kBoringName = 1004,
  kLonDeg = 1025,
  kLonMin = 1028,
  kLonSec = 1030,
  kLatDeg = 1056,
  kLatMin = 1023,
  kLatSec = 1024,
  kMethod = 1005,
  kMethodNote = 1146,
  kPrecision = 1007,
  kDatum = 1044,
  kFirstLocalDefinition = 1059,
  kGridCode1 = 1035,
  kMeshCode = 1033,
  kLogStyle = 1045,
  kRigMethod = 1046,
  kEngineUnit = 1047,
  kPumpUnit = 1048,
  kTowerCode = 1049,
  kTowerName = 1069,
  kSecondsButton = 1038,
};

// Field numbers the page normalises on OK.
enum : int {
  kSerialField = 7,
  kLonMinField = 9,
  kLatMinField = 12,
  kStartDateField = 32,
  kEndDateField = 33,
};
const int kTwoDecimalFields[] = {46, 47, 49, 50, 51};

// The combos whose text is cut to its code.
const int kCodeCombos[] = {kPurpose, kTarget, kMethod, kPrecision, kDatum, kLogStyle, kRigMethod, kTowerCode};

// Cells of the import's title table that describe a bare purpose and target code.
constexpr int kPurposeTextCell = 74;
constexpr int kTargetTextCell = 75;

constexpr auto kEdit = CtlClass::Edit;
constexpr auto kCombo = CtlClass::ComboBox;
constexpr auto kLabel = CtlClass::Static;
constexpr auto kGroup = CtlClass::GroupBox;
constexpr std::uint32_t kDrop = ui::kDropDown;

// Two columns of groups; the Tab order follows the fields' order in the file.
const ui::DialogTemplate kTemplate{
    135, "A 標題情報", XYWH(0, 0, 900, 652),
    {
        {2001, kGroup, "調査基本情報", XYWH(10, 6, 435, 184)},
        {2002, kLabel, "事業工事名", XYWH(20, 27, 95, 18)},
        {1002, kEdit, "", XYWH(118, 24, 317, 22)},
        {2003, kLabel, "調査名", XYWH(20, 53, 95, 18)},
        {1000, kEdit, "", XYWH(118, 50, 317, 22)},
        {2004, kLabel, "調査目的", XYWH(20, 79, 95, 18)},
        {kPurpose, kCombo, "", XYWH(118, 76, 220, 22), kDrop,
         {"01 道路", "02 鉄道", "03 空港", "04 港湾", "05 下水道", "06 上水道", "07 工業用水", "08 河川", "09 砂防",
          "10 海岸海洋", "11 農業", "12 発送電", "13 都市計画", "14 建築", "15 土地造成", "16 資源開発",
          "17 資源備蓄.廃棄物貯蔵", "19 ダム", "99 その他"}},
        {2005, kLabel, "調査対象", XYWH(20, 105, 95, 18)},
        {kTarget, kCombo, "", XYWH(118, 102, 317, 22), kDrop,
         {"01 構造物基礎", "02 舗装路盤（道路・空港）", "03 鉄道路盤", "04 トンネル・地下空洞", "05 橋梁・高架",
          "06 ダム・溜池", "07 地上水路", "08 地下水路", "09 護岸", "10 砂防", "11 掘削・掘削のり面",
          "12 盛土・埋立て盛土のり面", "13 地すべり・斜面崩壊", "14 環境", "15 地盤沈下", "16 地震・耐震",
          "17 水資源調査", "18 地熱温泉調査", "19 資源調査", "20 岩石(土)材料調査", "22 自然斜面", "99 その他", ""}},
        {2006, kLabel, "ボーリング名", XYWH(20, 131, 95, 18)},
        {kBoringName, kEdit, "", XYWH(118, 128, 317, 22)},
        {2007, kLabel, "ボーリング総数", XYWH(20, 157, 95, 18)},
        {1074, kEdit, "", XYWH(118, 154, 60, 22)},
        {2008, kLabel, "ボーリング連番", XYWH(230, 157, 100, 18)},
        {1055, kEdit, "", XYWH(335, 154, 60, 22)},

        {2009, kGroup, "経度緯度情報", XYWH(10, 196, 435, 180)},
        {2010, kLabel, "経度", XYWH(20, 217, 95, 18)},
        {kLonDeg, kEdit, "", XYWH(118, 214, 50, 22)},
        {2011, kLabel, "°", XYWH(170, 217, 16, 18)},
        {kLonMin, kEdit, "", XYWH(188, 214, 40, 22)},
        {2012, kLabel, "′", XYWH(230, 217, 16, 18)},
        {kLonSec, kEdit, "", XYWH(248, 214, 90, 22)},
        {2013, kLabel, "″", XYWH(340, 217, 16, 18)},
        {2014, kLabel, "緯度", XYWH(20, 243, 95, 18)},
        {kLatDeg, kEdit, "", XYWH(118, 240, 50, 22)},
        {2015, kLabel, "°", XYWH(170, 243, 16, 18)},
        {kLatMin, kEdit, "", XYWH(188, 240, 40, 22)},
        {2016, kLabel, "′", XYWH(230, 243, 16, 18)},
        {kLatSec, kEdit, "", XYWH(248, 240, 90, 22)},
        {2017, kLabel, "″", XYWH(340, 243, 16, 18)},
        {kSecondsButton, CtlClass::Button, "秒", XYWH(370, 214, 62, 48)},
        {2018, kLabel, "取得方法", XYWH(20, 269, 95, 18)},
        {kMethod, kCombo, "", XYWH(118, 266, 317, 22), kDrop,
         {"01 測量(GNSS測量含む)", "02 地形図読み取り", "03 GNSSシステム", "09 その他の方法・不明", ""}},
        {2019, kLabel, "取得方法説明", XYWH(20, 295, 95, 18)},
        {kMethodNote, kCombo, "", XYWH(118, 292, 317, 22), kDrop,
         {"許容範囲30”", "1/1000地形図を0.1mm単位で読み取り", "RTK-GNSS位置情報サービス", ""}},
        {2020, kLabel, "読取精度", XYWH(20, 321, 95, 18)},
        {kPrecision, kCombo, "", XYWH(118, 318, 317, 22), kDrop,
         {"0  整数部まで", "1  1/10秒(約3m)まで　（小数部1桁）", "2  1/100秒(約30cm)まで（小数部2桁）",
          "3  1/1000秒(約3cm)まで（小数部3桁）", "4  1/10000秒(約3mm)まで（小数部4桁）", ""}},
        {2021, kLabel, "測地系", XYWH(20, 347, 95, 18)},
        {kDatum, kCombo, "", XYWH(118, 344, 317, 22), kDrop,
         {"00  日本測地系(旧測地系)", "01  世界測地系(JGD2000)", "02  世界測地系(JGD2011)", "03  世界測地系(JGD2024)",
          ""}},

        {2022, kGroup, "ローカル座標", XYWH(10, 382, 435, 138)},
        {2023, kLabel, "座標定義", XYWH(48, 398, 200, 18)},
        {2024, kLabel, "座標", XYWH(258, 398, 150, 18)},
        {2025, kLabel, "1", XYWH(24, 419, 20, 18)},
        {kFirstLocalDefinition, kEdit, "", XYWH(48, 416, 205, 22)},
        {1060, kEdit, "", XYWH(258, 416, 177, 22)},
        {2026, kLabel, "2", XYWH(24, 443, 20, 18)},
        {1063, kEdit, "", XYWH(48, 440, 205, 22)},
        {1064, kEdit, "", XYWH(258, 440, 177, 22)},
        {2027, kLabel, "3", XYWH(24, 467, 20, 18)},
        {1065, kEdit, "", XYWH(48, 464, 205, 22)},
        {1066, kEdit, "", XYWH(258, 464, 177, 22)},
        {2028, kLabel, "4", XYWH(24, 491, 20, 18)},
        {1071, kEdit, "", XYWH(48, 488, 205, 22)},
        {1072, kEdit, "", XYWH(258, 488, 177, 22)},

        {2029, kGroup, "調査位置", XYWH(10, 526, 435, 76)},
        {2030, kLabel, "住所", XYWH(20, 547, 95, 18)},
        {1001, kEdit, "", XYWH(118, 544, 317, 22)},
        {2031, kLabel, "コード 1-3次", XYWH(20, 573, 95, 18)},
        {kGridCode1, kEdit, "", XYWH(118, 570, 56, 22)},
        {1036, kEdit, "", XYWH(178, 570, 40, 22)},
        {1037, kEdit, "", XYWH(222, 570, 40, 22)},
        {2032, kLabel, "ﾒｯｼｭｺｰﾄﾞ　", XYWH(272, 573, 78, 18)},
        {kMeshCode, kEdit, "", XYWH(352, 570, 83, 22), ui::kReadOnly},

        {2040, kGroup, "発注機関", XYWH(455, 6, 435, 74)},
        {2041, kLabel, "発注機関名称", XYWH(465, 27, 100, 18)},
        {1073, kEdit, "", XYWH(568, 24, 312, 22)},
        {2042, kLabel, "テクリスコード", XYWH(465, 53, 100, 18)},
        {1067, kEdit, "", XYWH(568, 50, 150, 22)},

        {2043, kGroup, "調査期間", XYWH(455, 86, 435, 48)},
        {2044, kLabel, "開始年月日", XYWH(465, 107, 100, 18)},
        {1008, kEdit, "", XYWH(568, 104, 100, 22)},
        {2045, kLabel, "終了年月日", XYWH(680, 107, 90, 18)},
        {1011, kEdit, "", XYWH(772, 104, 100, 22)},

        {2046, kGroup, "調査会社", XYWH(455, 140, 435, 222)},
        {2047, kLabel, "名称", XYWH(465, 161, 100, 18)},
        {1057, kEdit, "", XYWH(568, 158, 312, 22)},
        {2048, kLabel, "TEL", XYWH(465, 187, 100, 18)},
        {1058, kEdit, "", XYWH(568, 184, 150, 22)},
        {2049, kLabel, "氏名", XYWH(590, 210, 130, 18)},
        {2050, kLabel, "登録番号", XYWH(726, 210, 150, 18)},
        {2051, kLabel, "主任技師", XYWH(465, 231, 122, 18)},
        {1003, kEdit, "", XYWH(590, 228, 130, 22)},
        {1039, kEdit, "", XYWH(726, 228, 154, 22)},
        {2052, kLabel, "現場代理人", XYWH(465, 257, 122, 18)},
        {1014, kEdit, "", XYWH(590, 254, 130, 22)},
        {1040, kEdit, "", XYWH(726, 254, 154, 22)},
        {2053, kLabel, "コア鑑定者", XYWH(465, 283, 122, 18)},
        {1015, kEdit, "", XYWH(590, 280, 130, 22)},
        {1041, kEdit, "", XYWH(726, 280, 154, 22)},
        {2054, kLabel, "ボーリング責任者", XYWH(465, 309, 122, 18)},
        {1016, kEdit, "", XYWH(590, 306, 130, 22)},
        {1042, kEdit, "", XYWH(726, 306, 154, 22)},
        {2055, kLabel, "電子納品管理者", XYWH(465, 335, 122, 18)},
        {1021, kEdit, "", XYWH(590, 332, 130, 22)},
        {1118, kEdit, "", XYWH(726, 332, 154, 22)},

        {2056, kGroup, "ボーリング基本情報", XYWH(455, 368, 435, 100)},
        {2057, kLabel, "孔口標高", XYWH(465, 389, 100, 18)},
        {1051, kEdit, "", XYWH(568, 386, 80, 22)},
        {2058, kLabel, "総削孔長", XYWH(664, 389, 84, 18)},
        {1061, kEdit, "", XYWH(752, 386, 80, 22)},
        {2059, kLabel, "柱状図様式", XYWH(465, 415, 100, 18)},
        {kLogStyle, kCombo, "", XYWH(568, 412, 312, 22), kDrop,
         {"11 土質（オールコア）", "12 土質（標準貫入試験）", "21 岩盤", "31 地すべり（オールコア）",
          "32 地すべり（標準貫入試験）", "99 その他"}},
        {2060, kLabel, "角度", XYWH(465, 441, 100, 18)},
        {1052, kEdit, "", XYWH(568, 438, 60, 22)},
        {2061, kLabel, "方位", XYWH(640, 441, 40, 18)},
        {1053, kEdit, "", XYWH(682, 438, 60, 22)},
        {2062, kLabel, "地盤勾配", XYWH(752, 441, 64, 18)},
        {1054, kEdit, "", XYWH(820, 438, 60, 22)},

        {2063, kGroup, "試錐機・エンジン・ポンプ", XYWH(455, 474, 435, 112)},
        {2064, kLabel, "名称", XYWH(568, 490, 150, 18)},
        {2065, kLabel, "能力", XYWH(722, 490, 70, 18)},
        {2066, kLabel, "方法・単位", XYWH(796, 490, 84, 18)},
        {2067, kLabel, "試錐機", XYWH(465, 511, 100, 18)},
        {1062, kEdit, "", XYWH(568, 508, 150, 22)},
        {1068, kEdit, "", XYWH(722, 508, 70, 22)},
        {kRigMethod, kCombo, "", XYWH(796, 508, 84, 22), kDrop,
         {"1  ｹｰｼﾝｸﾞ方式", "2  ｺｱﾁｭｰﾌﾞ方式", "3  両者併用", "9  その他", "  ", ""}},
        {2068, kLabel, "エンジン", XYWH(465, 537, 100, 18)},
        {1022, kEdit, "", XYWH(568, 534, 150, 22)},
        {1029, kEdit, "", XYWH(722, 534, 70, 22)},
        {kEngineUnit, kCombo, "", XYWH(796, 534, 84, 22), kDrop, {"PS", ""}},
        {2069, kLabel, "ポンプ", XYWH(465, 563, 100, 18)},
        {1027, kEdit, "", XYWH(568, 560, 150, 22)},
        {1032, kEdit, "", XYWH(722, 560, 70, 22)},
        {kPumpUnit, kCombo, "", XYWH(796, 560, 84, 22), kDrop, {"L/min", "", "", ""}},

        {2070, kGroup, "櫓種類", XYWH(455, 592, 435, 52)},
        {2071, kLabel, "コード", XYWH(465, 613, 100, 18)},
        {kTowerCode, kCombo, "", XYWH(568, 610, 150, 22), kDrop,
         {"1 海上鋼製櫓", "2 海上木製櫓", "3 陸上", "4 台船", "9 その他"}},
        {2072, kLabel, "名称", XYWH(730, 613, 40, 18)},
        {kTowerName, kEdit, "", XYWH(772, 610, 108, 22)},

        {ui::IDOK, CtlClass::Button, "OK", XYWH(250, 612, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "キャンセル", XYWH(350, 612, 90, 30)},
    }};

bool StartsNumerically(const std::string& text) { return IsNumericText(text) == 1; }

// The part of x above floor(x).
double Fraction(double x) { return x - std::floor(x); }

// The work file's bytes for the 62 values (index = field number).
std::string ComposeTitleFile(const std::vector<std::string>& values) {
  return ComposeRecord(TitleTagTable, RecordValues(values.begin() + 1, values.end()));
}

}  // namespace

int LatLonToMeshCode(double latitude, double longitude) {
  if (latitude <= -1 || longitude <= -1) return -1;
  if (latitude < 1 || longitude < 1) return 0;
  // Not-a-number and positions too far out for the code fail the range checks
  // below and give 0; nothing is converted to int before them.
  const double p = std::floor(latitude * 1.5);
  const double a = Fraction(latitude * 1.5) * 8;
  const double q = std::floor(a);
  const double r = std::floor((a - q) * 10);
  const double u = std::floor(longitude - 100);
  const double b = Fraction(longitude - 100) * 8;
  const double v = std::floor(b);
  const double w = std::floor((b - v) * 10);
  double first = std::floor(p * 100 + u);
  double second = std::floor(q * 1000 + v * 100 + r * 10 + w);
  if (!(first >= 0 && first <= 9999)) first = 0;
  if (!(second >= 0 && second <= 9999)) second = 0;
  const double code = first * 10000 + second;
  if (!(code >= 0 && code <= 99999999)) return 0;
  return static_cast<int>(code);
}

CTitleInfoPageDlg::CTitleInfoPageDlg() : ui::Dialog(kTemplate) {
  for (int id : kCodeCombos) Bind(id, ui::Notify::KillFocus, [this, id] { KeepCodeOnly(id); });
  for (int id : {kPurpose, kMethod, kDatum, kLogStyle, kRigMethod, kEngineUnit, kPumpUnit})
    Bind(id, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
  Bind(kTarget, ui::Notify::SelChange, [this] { SetFocus(kBoringName); });
  Bind(kPrecision, ui::Notify::SelChange, [this] { SetFocus(kFirstLocalDefinition); });
  Bind(kMethodNote, ui::Notify::SelChange, [this] { SetFocus(kFirstLocalDefinition); });
  Bind(kTowerCode, ui::Notify::SelChange, [this] { SetFocus(kTowerName); });
  Bind(kSecondsButton, ui::Notify::Clicked, [this] { OnSeconds(); });
  Bind(kLatSec, ui::Notify::KillFocus, [this] { UpdateMeshCode(); });
  Bind(kGridCode1, ui::Notify::SetFocus, [this] { UpdateMeshCode(); });
  Bind(kMeshCode, ui::Notify::SetFocus, [this] { UpdateMeshCode(); });
}

bool CTitleInfoPageDlg::PreTranslateMessage(ui::Msg& msg) {
  if (PreTranslateFormEnterKey(*this, msg)) return true;
  return ui::Dialog::PreTranslateMessage(msg);
}

bool CTitleInfoPageDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  RecordValues values;
  // A missing work file leaves every field empty, without a message.
  ReadSingleRecord(SectionWorkFilePath(sectionCode), TitleTagTable, values);
  for (int k = 1; k <= kTitleFieldCount; ++k) SetDlgItemText(TitleFieldControls[k], values[k - 1]);
  // A bare imported code gets the description the import kept for it.
  const ExchangeTables& tables = BoringTables();
  const std::pair<int, int> described[] = {{kPurpose, kPurposeTextCell}, {kTarget, kTargetTextCell}};
  for (const auto& [id, cell] : described) {
    std::string code = GetDlgItemText(id);
    if (!code.empty() && code.size() <= 3) SetDlgItemText(id, code + " " + tables.Z[cell]);
  }
  return true;
}

void CTitleInfoPageDlg::KeepCodeOnly(int comboId) {
  std::string text = GetDlgItemText(comboId);
  std::size_t blank = plat::FindChar(text, ' ');
  if (blank != std::string::npos && blank > 0) SetDlgItemText(comboId, text.substr(0, blank));
}

void CTitleInfoPageDlg::OnSeconds() {
  for (int id : {kLonSec, kLatSec}) {
    std::string text = GetDlgItemText(id);
    if (StartsNumerically(text)) SetDlgItemText(id, plat::Format("%.4f", plat::ParseNumber(text)));
  }
}

void CTitleInfoPageDlg::UpdateMeshCode() {
  const int ids[6] = {kLatDeg, kLatMin, kLatSec, kLonDeg, kLonMin, kLonSec};
  double part[6];
  for (int i = 0; i < 6; ++i) {
    std::string text = GetDlgItemText(ids[i]);
    if (!StartsNumerically(text)) return;
    part[i] = plat::ParseNumber(text);
  }
  const double latitude = part[0] + part[1] * 0.016666666666666666 + part[2] * 0.0002777777777777778;
  const double longitude = part[3] + part[4] * 0.016666666666666666 + part[5] * 0.0002777777777777778;
  const int code = LatLonToMeshCode(latitude, longitude);
  SetDlgItemText(kMeshCode, code > 0 ? plat::Format("%d", code) : std::string());
}

void CTitleInfoPageDlg::OnOK() {
  for (int id : kCodeCombos) KeepCodeOnly(id);
  std::vector<std::string> values(kTitleFieldCount + 1);
  for (int k = 1; k <= kTitleFieldCount; ++k) values[k] = GetDlgItemText(TitleFieldControls[k]);

  // Warnings only: the page is saved all the same.
  if (!StartsNumerically(values[kSerialField])) ui::MessageBoxId(kMsgNoSerialNumber);
  for (int k : {kLonMinField, kLatMinField})
    if (StartsNumerically(values[k])) values[k] = plat::Format("%02d", plat::ParseInt(values[k]));
  for (int k : {kStartDateField, kEndDateField}) {
    if (!StartsNumerically(values[k])) continue;
    std::string year;
    StrBeforeOrAll(year, values[k], "-");
    if (plat::ParseInt(year) < 1900) ui::MessageBoxId(kMsgDateFormat);
  }
  for (int k : kTwoDecimalFields)
    if (StartsNumerically(values[k])) values[k] = plat::Format("%.2f", plat::ParseNumber(values[k]));

  // A work file that cannot be written is reported and the page stays open.
  if (!plat::fs::WriteWholeFile(SectionWorkFilePath(sectionCode), ComposeTitleFile(values))) {
    ShowSaveFailure(kMsgCannotSave, SectionWorkFilePath(sectionCode));
    return;
  }
  EndDialog(ui::IDOK);
}

}  // namespace borlex
