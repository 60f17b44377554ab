#include "borlex/exchange_hub.h"

#include "borlex/bed_open.h"
#include "borlex/bed_save.h"
#include "common/record_tables.h"
#include "common/strings.h"
#include "borlex/options.h"
#include "borlex/pages/page_runner.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/frontend.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

const int kCountBoxIds[46] = {1083, 1119, 1120, 1121, 1123, 1126, 1128, 1129, 1130, 1131, 1132, 1133,
                              1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142, 1152, 1153, 1154,
                              1155, 1111, 1112, 1115, 1116, 1117, 1118, 1059, 1060, 1160, 1061, 1069,
                              1070, 1071, 1072, 1063, 1064, 1065, 1066, 1047, 1161, 1162};

// A section button: the page it runs (by section code) and the count box it
// refreshes afterwards.
struct SectionButton {
  int id;
  const char* caption;
  int code;
  int box;
  int section;
};

const SectionButton kButtons[] = {
    {1127, "基礎情報", 0, 0, 0},         {1038, "標題情報", 10, 1, 1},       {1039, "地質土質名", 20, 2, 2},
    {1018, "色調", 40, 3, 4},            {1019, "観察記事", 50, 4, 5},       {1020, "記事枠線", 60, 5, 6},
    {1021, "標準貫入試験", 70, 6, 7},    {1044, "標準貫入詳細", 80, 7, 8},   {1022, "ルジオン", 90, 8, 9},
    {1023, "密度稠度", 110, 9, 11},      {1024, "硬軟", 130, 10, 13},        {1025, "コア形状", 150, 11, 15},
    {1026, "割れ目", 170, 12, 17},       {1027, "風化", 190, 13, 19},        {1028, "変質", 210, 14, 21},
    {1045, "破砕度", 230, 44, 23},       {1029, "孔内載荷", 240, 15, 24},    {1030, "透水試験", 250, 16, 25},
    {1031, "Ｐ波試験", 260, 17, 26},     {1032, "Ｓ波試験", 270, 18, 27},    {1033, "その他原位置", 280, 19, 28},
    {1035, "試料採取", 290, 20, 29},     {1036, "工学的分類", 300, 21, 30},  {1037, "地質時代", 310, 22, 31},
    {1043, "地層岩体", 320, 23, 32},     {1000, "孔内水位", 330, 24, 33},    {1001, "削孔工程", 340, 25, 34},
    {1002, "孔径孔壁保護", 350, 26, 35}, {1003, "削孔速度", 360, 27, 36},    {1004, "チューブビット", 370, 28, 37},
    {1005, "給圧", 380, 29, 38},         {1007, "回転数", 390, 30, 39},      {1008, "送水", 400, 31, 40},
    {1009, "断層破砕帯", 410, 32, 41},   {1010, "コア採取率", 420, 33, 42},  {1011, "最大コア長", 430, 34, 43},
    {1012, "RQD", 440, 35, 44},          {1046, "コア質量", 450, 45, 45},    {1013, "岩級", 470, 36, 47},
    {1014, "保孔管", 480, 37, 48},       {1015, "計測機器", 490, 38, 49},    {1017, "地下水検層", 500, 39, 50},
    {1040, "地下水判定", 520, 40, 52},   {1041, "備考", 530, 41, 53},        {1042, "フリー情報", 540, 42, 54},
};

constexpr int kLugeonButton = 1022;
constexpr int kTracerButton = 1017;

ui::DialogTemplate MakeTemplate() {
  ui::DialogTemplate t{133, "ボーリング交換用データ BED*.XML  [o5oo.dtd]", XYWH(0, 0, 780, 560), {}};
  auto add = [&t](int id, CtlClass cls, const char* text, ui::Rect r, std::uint32_t style = 0) {
    t.controls.push_back({id, cls, text, r, style});
  };
  add(1006, CtlClass::Edit, "", XYWH(10, 10, 760, 22), ui::kReadOnly);
  const int labels[3] = {1077, 1078, 1079}, values[3] = {1050, 1052, 1056};
  for (int i = 0; i < 3; ++i) {
    add(labels[i], CtlClass::Edit, "", XYWH(10 + i * 255, 40, 90, 22), ui::kReadOnly | ui::kNoTabStop);
    add(values[i], CtlClass::Edit, "", XYWH(102 + i * 255, 40, 158, 22), ui::kReadOnly | ui::kNoTabStop);
  }
  // Section buttons in four columns, each with its count box.
  int i = 0;
  for (const auto& b : kButtons) {
    int col = i / 12, row = i % 12;
    int x = 10 + col * 192, y = 76 + row * 34;
    add(b.id, CtlClass::Button, b.caption, XYWH(x, y, 120, 28));
    add(kCountBoxIds[b.box], CtlClass::Edit, "", XYWH(x + 124, y + 3, 40, 22), ui::kReadOnly | ui::kNoTabStop);
    if (b.id == kTracerButton)  // the detail section's count beside it
      add(kCountBoxIds[43], CtlClass::Edit, "", XYWH(x + 166, y + 3, 22, 22), ui::kReadOnly | ui::kNoTabStop);
    ++i;
  }
  add(1075, CtlClass::Button, "新規作成", XYWH(10, 516, 110, 32));
  add(1034, CtlClass::Button, "開く", XYWH(130, 516, 110, 32));
  add(1016, CtlClass::Button, "柱状図 開く", XYWH(250, 516, 110, 32));
  add(ui::IDOK, CtlClass::Button, "保存", XYWH(560, 516, 100, 32), ui::kDefPush);
  add(ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(670, 516, 100, 32));
  return t;
}

const ui::DialogTemplate& HubTemplate() {
  static const ui::DialogTemplate t = MakeTemplate();
  return t;
}

const SectionButton* FindButton(int id) {
  for (const auto& b : kButtons)
    if (b.id == id) return &b;
  return nullptr;
}

}  // namespace

int CBoringExchangeDlg::CountBoxId(int box) { return box >= 0 && box < 46 ? kCountBoxIds[box] : 0; }

CBoringExchangeDlg::CBoringExchangeDlg() : ui::Dialog(HubTemplate()) {
  for (const auto& b : kButtons) Bind(b.id, ui::Notify::Clicked, [this, id = b.id] { OnSectionButton(id); });
  Bind(1075, ui::Notify::Clicked, [this] { OnNew(); });
  Bind(1034, ui::Notify::Clicked, [this] { OpenBoringExchangeFile(*this); });
  Bind(1016, ui::Notify::Clicked, [this] { OpenLogFile(*this); });
}

bool CBoringExchangeDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  LoadBoringCodeTable();
  SetDlgItemText(1077, "調査名");
  SetDlgItemText(1078, "調査位置住所");
  SetDlgItemText(1079, "ボーリング名");
  UpdateAllSectionCounts();
  return true;
}

void CBoringExchangeDlg::OnOK() { SaveBoringExchangeFile(*this); }

int CBoringExchangeDlg::UpdateSectionCount(int box, int section) {
  int count = CountSectionRows(section, this);
  if (box > 45 || box < 0) return -1;
  SetDlgItemText(kCountBoxIds[box], plat::Format("%d", count));
  // Make sure the pointer is shown.
  for (int i = 0; i < 998; ++i) {
    int shown = ui::ShowCursor(true);
    if (shown >= 2) {
      ui::ShowCursor(false);
      ui::ShowCursor(false);
      break;
    }
    if (shown >= 0) break;
  }
  return count;
}

void CBoringExchangeDlg::UpdateAllSectionCounts() {
  const int order[][2] = {{0, 0},   {1, 1},   {2, 2},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},
                          {8, 9},   {9, 11},  {10, 13}, {11, 15}, {12, 17}, {13, 19}, {14, 21}};
  for (const auto& o : order) UpdateSectionCount(o[0], o[1]);
  for (int box = 15; box <= 35; ++box) UpdateSectionCount(box, box + 9);
  const int rest[][2] = {{36, 47}, {37, 48}, {38, 49}, {39, 50}, {40, 52}, {41, 53},
                         {42, 54}, {43, 51}, {44, 23}, {45, 45}};
  for (const auto& o : rest) UpdateSectionCount(o[0], o[1]);
}

void CBoringExchangeDlg::OnSectionButton(int id) {
  const SectionButton* b = FindButton(id);
  if (!b) return;
  int flag = RunSectionPage(b->code);
  if (flag < 0) return;  // no page for this section yet
  if (id == kLugeonButton) {
    if (flag == 1) RunSectionPage(100);
  } else if (id == kTracerButton) {
    if (flag == 1) {
      RunSectionPage(510);
      UpdateSectionCount(43, 51);
    }
  }
  ui::CurrentFrontEnd().Invalidate(*this);
  UpdateSectionCount(b->box, b->section);
}

void CBoringExchangeDlg::OnNew() {
  if (ui::MessageBoxText("現在入力中のデータをすべて削除します", ui::MbButtons::OkCancel) == ui::IDOK) {
    for (int i = 1; i <= kSectionCount; ++i) plat::fs::Remove(SectionWorkFilePath(i * 10));
    ResetSectionFiles();
    for (int id : {1050, 1052, 1056, 1006}) SetDlgItemText(id, "");
  }
  for (int id : kCountBoxIds) SetDlgItemText(id, "");
}

void LoadBoringCodeTable() {
  struct Master {
    const char* name;
    int group;
  };
  const Master masters[] = {{"\\B09DZTK2.mst", 2}, {"\\B09ZTK1.mst", 1}, {"\\B09H1.mst", 3}, {"\\B09H2.mst", 4}};
  TextTable& table = BoringCodeTable();
  int row = 0;
  for (const auto& m : masters) {
    plat::fs::LineReader in;
    if (!in.Open(DataFolder() + "\\mst" + m.name, plat::fs::LineReader::kText)) continue;
    std::string line;
    // Whole lines: a long master line is one entry, never two.
    while (in.ReadLine(line)) {
      if (line.empty() || line.compare(0, 2, "//") == 0) continue;
      std::string f1, f2, f3;
      GetCsvField(f1, line, 1);
      GetCsvField(f2, line, 2);
      GetCsvField(f3, line, 3);
      if (plat::FindChar(line, '[') != std::string::npos || plat::FindChar(line, '{') != std::string::npos)
        f1 = plat::Format("[%d]", m.group);
      ++row;
      table(row, 0) = f1;
      table(row, 1) = f2;
      table(row, 2) = f3;
      if (row >= 400) return;
    }
  }
}

std::string TruncateLongObservations(int limit) {
  TextTable& k = BoringTables().K;
  int lastCut = 0;
  for (int row = 1; row <= 200 && IsNumericText(k(row, 1)) >= 1; ++row) {
    std::string& note = k(row, 4);
    if (static_cast<int>(note.size()) >= limit) {
      note = plat::CutAtCharBoundary(note, static_cast<std::size_t>(limit)) + " ";
      lastCut = row;
    }
  }
  if (!lastCut) return {};
  return plat::Format("許容長さ=約%d字を越えた観察記事がありました.（ %sm～）", limit, k(lastCut, 1).c_str());
}

}  // namespace borlex
