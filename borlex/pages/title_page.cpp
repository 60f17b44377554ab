/*
 * Edits a boring's title record in one dialog of code combos and text fields. OnInitDialog fills
 * each control from the section's work file through TitleFieldControls, and OnOK reads the
 * controls back in the same field order, normalises a few of them and rewrites the whole file.
 * While being edited, the combos in kCodeCombos can show "code description", but they are cut back
 * to the code when focus leaves them and again on OK, so the file gets only codes. The latitude
 * and longitude parts feed LatLonToMeshCode, and the read-only mesh code field shows the result.
 */
#include "borlex/pages/title_page.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/record_tables.h"
#include "common/save_failure.h"
#include "common/strings.h"
#include "borlex/grid/form_enter.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/pages/date_column.h"
#include "borlex/sections/header_codes.h"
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
  // Indices into the values vector of OnOK, which holds field k at index k, so field k is the k-th
  // value ComposeTitleFile hands to ComposeRecord.
  kSerialField = 7,
  kLonMinField = 9,
  kLatMinField = 12,
  kStartDateField = 32,
  kEndDateField = 33,
};
// Field numbers written with two decimals on OK by NumberInFormat: "3" becomes "3.00", and an
// empty field stays empty.
const int kTwoDecimalFields[] = {46, 47, 49, 50, 51};

// The combos whose text is cut to its code.
const int kCodeCombos[] = {kPurpose, kTarget, kMethod, kPrecision, kDatum, kLogStyle, kRigMethod, kTowerCode};

// Cells of the import's title table that describe a bare purpose and target code.
constexpr int kPurposeTextCell = 74;
// Indices into the Z table of BoringTables(), read by OnInitDialog for the purpose and target
// combos only.
constexpr int kTargetTextCell = 75;

// A combo's list: the items of element's codes, then (tail) one empty entry
// (-1) or an entry of two blanks and an empty one (-2).
std::vector<std::string> CodeItems(const char* element, int tail) {
  std::vector<std::string> items = HeaderCodeItems(element);
  // A tail of -2 passes both tests and gets the two-blank entry and then the empty one; -1 passes
  // only the second test; 0 or any positive tail adds nothing.
  if (tail == -2) items.push_back("  ");
  if (tail < 0) items.push_back("");
  return items;
}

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
         CodeItems("調査目的", 0)},
        {2005, kLabel, "調査対象", XYWH(20, 105, 95, 18)},
        {kTarget, kCombo, "", XYWH(118, 102, 317, 22), kDrop,
         CodeItems("調査対象", -1)},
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
         CodeItems("取得方法コード", -1)},
        {2019, kLabel, "取得方法説明", XYWH(20, 295, 95, 18)},
        {kMethodNote, kCombo, "", XYWH(118, 292, 317, 22), kDrop,
         {"許容範囲30”", "1/1000地形図を0.1mm単位で読み取り", "RTK-GNSS位置情報サービス", ""}},
        {2020, kLabel, "読取精度", XYWH(20, 321, 95, 18)},
        {kPrecision, kCombo, "", XYWH(118, 318, 317, 22), kDrop,
         CodeItems("読取精度コード", -1)},
        {2021, kLabel, "測地系", XYWH(20, 347, 95, 18)},
        {kDatum, kCombo, "", XYWH(118, 344, 317, 22), kDrop,
         CodeItems("測地系", -1)},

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
         CodeItems("柱状図様式", 0)},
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
         CodeItems("試錐機_方法", -2)},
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
         CodeItems("櫓種類コード", 0)},
        {2072, kLabel, "名称", XYWH(730, 613, 40, 18)},
        {kTowerName, kEdit, "", XYWH(772, 610, 108, 22)},

        {ui::IDOK, CtlClass::Button, "OK", XYWH(250, 612, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "キャンセル", XYWH(350, 612, 90, 30)},
    }};

// Only a result of exactly 1 counts; any other value IsNumericText returns makes OnOK warn about
// the serial number.
bool StartsNumerically(const std::string& text) { return IsNumericText(text) == 1; }

// A minute field as the page writes it: a whole number 0..99 in two digits,
// anything else as typed.
std::string TwoDigitMinutes(const std::string& text) {
  double value = 0;
  // For example, "5" and "5.0" become "05", while "5.5", "120", "-3" and "" are returned
  // unchanged.
  if (!HasNumber(ReadNumberText(text, &value)) || value < 0 || value > 99 || value != std::floor(value)) return text;
  return plat::Format("%02d", static_cast<int>(value));
}

// A number field in format when the number rule reads a number in it
// (FormatKeepingDigits); an empty one stays empty.
std::string NumberInFormat(const char* format, const std::string& text) {
  return ReadNumberText(text) == NumberRead::Empty ? text : FormatKeepingDigits(format, text);
}

// The part of x above floor(x).
double Fraction(double x) { return x - std::floor(x); }

// The work file's bytes for the 62 values (index = field number).
std::string ComposeTitleFile(const std::vector<std::string>& values) {
  // Skipping index 0 makes field 1 the record's first value.
  return ComposeRecord(TitleTagTable, RecordValues(values.begin() + 1, values.end()));
}

}  // namespace

int LatLonToMeshCode(double latitude, double longitude) {
  // A coordinate at or below -1 gives -1, and anything else below 1 (0, -0.5) gives 0;
  // UpdateMeshCode shows neither.
  if (latitude <= -1 || longitude <= -1) return -1;
  if (latitude < 1 || longitude < 1) return 0;
  // Not-a-number and positions too far out for the code fail the range checks
  // below and give 0; nothing is converted to int before them.
  const double p = std::floor(latitude * 1.5);
  // For 35.6875 N, 139.75 E: latitude × 1.5 = 53.53125 gives p = 53 and a = 0.53125 × 8 = 4.25, so
  // q = 4 and r = floor(0.25 × 10) = 2.
  const double a = Fraction(latitude * 1.5) * 8;
  const double q = std::floor(a);
  const double r = std::floor((a - q) * 10);
  const double u = std::floor(longitude - 100);
  // Continuing the example: longitude − 100 = 39.75 gives u = 39 and b = 0.75 × 8 = 6, so v = 6
  // and w = 0.
  const double b = Fraction(longitude - 100) * 8;
  const double v = std::floor(b);
  const double w = std::floor((b - v) * 10);
  // The example gives first = 53 × 100 + 39 = 5339 and second = 4000 + 600 + 20 + 0 = 4620, so the
  // code is 53394620.
  double first = std::floor(p * 100 + u);
  double second = std::floor(q * 1000 + v * 100 + r * 10 + w);
  // A part outside 0..9999 becomes 0 by itself, so the other part still shows in the code.
  if (!(first >= 0 && first <= 9999)) first = 0;
  if (!(second >= 0 && second <= 9999)) second = 0;
  const double code = first * 10000 + second;
  // This final check also keeps the cast below within int.
  if (!(code >= 0 && code <= 99999999)) return 0;
  return static_cast<int>(code);
}

CTitleInfoPageDlg::CTitleInfoPageDlg() : ui::Dialog(kTemplate) {
  // Leaving any code combo cuts its text at the first blank, so an item picked as "code
  // description" keeps only its code.
  for (int id : kCodeCombos) Bind(id, ui::Notify::KillFocus, [this, id] { KeepCodeOnly(id); });
  // Picking an item moves focus on. The target, precision, method note and tower code combos jump
  // to a fixed control rather than the next one.
  for (int id : {kPurpose, kMethod, kDatum, kLogStyle, kRigMethod, kEngineUnit, kPumpUnit})
    Bind(id, ui::Notify::SelChange, [this] { MoveFocusToNextControl(*this); });
  Bind(kTarget, ui::Notify::SelChange, [this] { SetFocus(kBoringName); });
  Bind(kPrecision, ui::Notify::SelChange, [this] { SetFocus(kFirstLocalDefinition); });
  Bind(kMethodNote, ui::Notify::SelChange, [this] { SetFocus(kFirstLocalDefinition); });
  Bind(kTowerCode, ui::Notify::SelChange, [this] { SetFocus(kTowerName); });
  Bind(kSecondsButton, ui::Notify::Clicked, [this] { OnSeconds(); });
  // The mesh code is recomputed only when the latitude seconds field loses focus or when the first
  // grid code field or the mesh code field gets focus. An edit to another part shows only after
  // one of these events.
  Bind(kLatSec, ui::Notify::KillFocus, [this] { UpdateMeshCode(); });
  Bind(kGridCode1, ui::Notify::SetFocus, [this] { UpdateMeshCode(); });
  Bind(kMeshCode, ui::Notify::SetFocus, [this] { UpdateMeshCode(); });
}

bool CTitleInfoPageDlg::PreTranslateMessage(ui::Msg& msg) {
  // The form's Enter handling goes first; when it takes the message, the base dialog never sees
  // it.
  if (PreTranslateFormEnterKey(*this, msg)) return true;
  return ui::Dialog::PreTranslateMessage(msg);
}

bool CTitleInfoPageDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  RecordValues values;
  // A missing work file leaves every field empty, without a message.
  ReadSingleRecord(SectionWorkFilePath(sectionCode), TitleTagTable, values);
  // Field k goes to the control TitleFieldControls[k] with values[k - 1], because the read values
  // start at index 0 while fields count from 1.
  for (int k = 1; k <= kTitleFieldCount; ++k) SetDlgItemText(TitleFieldControls[k], values[k - 1]);
  // A bare imported code gets the description the import kept for it.
  const ExchangeTables& tables = BoringTables();
  const std::pair<int, int> described[] = {{kPurpose, kPurposeTextCell}, {kTarget, kTargetTextCell}};
  for (const auto& [id, cell] : described) {
    std::string code = GetDlgItemText(id);
    // The length is counted in bytes. A text of 1 to 3 bytes gets a blank and the kept description
    // appended; a longer text stays as read. The appended description is cut off again when the
    // combo loses focus or on OK, so only the code is saved.
    if (!code.empty() && code.size() <= 3) SetDlgItemText(id, code + " " + tables.Z[cell]);
  }
  return true;
}

void CTitleInfoPageDlg::KeepCodeOnly(int comboId) {
  std::string text = GetDlgItemText(comboId);
  std::size_t blank = plat::FindChar(text, ' ');
  // For example, "12 abc" becomes "12". A text with no blank, or with a blank in front (blank ==
  // 0), stays whole, so the two-blank entry CodeItems adds for tail -2 is left unchanged.
  if (blank != std::string::npos && blank > 0) SetDlgItemText(comboId, text.substr(0, blank));
}

void CTitleInfoPageDlg::OnSeconds() {
  // Only a number the number rule reads: "12,5" stays as typed, never 12.0000.
  for (int id : {kLonSec, kLatSec}) {
    double value = 0;
    // For example, "12.5" becomes "12.5000" and "7" becomes "7.0000"; an empty field is left as it
    // is.
    if (HasNumber(ReadNumberText(GetDlgItemText(id), &value))) SetDlgItemText(id, plat::Format("%.4f", value));
  }
}

void CTitleInfoPageDlg::UpdateMeshCode() {
  const int ids[6] = {kLatDeg, kLatMin, kLatSec, kLonDeg, kLonMin, kLonSec};
  double part[6];
  for (int i = 0; i < 6; ++i)
    if (!HasNumber(ReadNumberText(GetDlgItemText(ids[i]), &part[i]))) return;
  // The minutes are divided by 60 and the seconds by 3600: 35° 41′ 15″ gives 35 + 0.683333 +
  // 0.0041667 = 35.6875.
  const double latitude = part[0] + part[1] * 0.016666666666666666 + part[2] * 0.0002777777777777778;
  const double longitude = part[3] + part[4] * 0.016666666666666666 + part[5] * 0.0002777777777777778;
  const int code = LatLonToMeshCode(latitude, longitude);
  // Both 0 and -1 clear the field, so a position the code rejects shows nothing.
  SetDlgItemText(kMeshCode, code > 0 ? plat::Format("%d", code) : std::string());
}

void CTitleInfoPageDlg::OnOK() {
  // Cutting the combos first means the values read below, and so the file, hold codes without
  // descriptions.
  for (int id : kCodeCombos) KeepCodeOnly(id);
  // One slot more than the field count, with index 0 unused, so field numbers index the vector
  // directly.
  std::vector<std::string> values(kTitleFieldCount + 1);
  for (int k = 1; k <= kTitleFieldCount; ++k) values[k] = GetDlgItemText(TitleFieldControls[k]);

  // Warnings only: the page is saved all the same.
  if (!StartsNumerically(values[kSerialField])) ui::MessageBoxId(kMsgNoSerialNumber);
  // The number fields by the number rule: a number written in its form
  // ("5" as "05", "12.5" as "12.50"), anything it does not read ("12,5",
  // "2026/13/8") kept as typed, never its first digits.
  for (int k : {kLonMinField, kLatMinField}) values[k] = TwoDigitMinutes(values[k]);
  // The dates are only passed to WarnEarlyYear; no line here assigns them.
  for (int k : {kStartDateField, kEndDateField}) WarnEarlyYear(values[k]);
  for (int k : kTwoDecimalFields) values[k] = NumberInFormat("%.2f", values[k]);

  // A work file that cannot be written is reported and the page stays open.
  if (!plat::fs::WriteWholeFile(SectionWorkFilePath(sectionCode), ComposeTitleFile(values))) {
    ShowSaveFailure(kMsgCannotSave, SectionWorkFilePath(sectionCode));
    return;
  }
  // The dialog closes only after the work file was written.
  EndDialog(ui::IDOK);
}

}  // namespace borlex
