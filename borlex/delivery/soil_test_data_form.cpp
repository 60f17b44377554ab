/*
 * Builds the dialog template of the soil-test data sheet in code and maps each of the 97 record
 * fields to its control. MakeTemplate lays groups of rows into four columns with Place, which
 * gives labels, headings, group boxes and static cells ids from a running counter, while edits,
 * combos and buttons keep the ids the groups name. Second-block values are added as hidden edits
 * that the sheet's second dialogs read and write. The template is built once, on the first call of
 * SoilTestDataTemplate.
 */
#include "borlex/delivery/soil_test_data_form.h"

#include <algorithm>
#include <string>
#include <vector>

#include "borlex/delivery/soil_test_code_lists.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;
using namespace soil_test_form;

namespace {

// The controls of fields 1 to 97.
constexpr std::array<int, kSoilTestFieldCount> kFieldControls = {
    1012, 1013, 1014, 1000, 1001, 1047,                                          // 一般
    1027, 1028, 1002, 1003, 1008, 1074, 1015, 1029, 1059, 1060,                  // 粒度
    1063, 1064, 1065, 1125, 1020,                                                // コンシステンシー, 分類
    1124, 1069, 1070, 1071, 1072, 1026, 1066,                                    // 圧密 1
    1171, 1172, 1170, 1173, 1174, 1175, 1176,                                    // 圧密 2
    1030, 1039, 1031, 1040, 1032, 1041, 1033, 1042,                              // 一軸圧縮 1-4
    1122, 1061, 1034, 1035, 1036, 1037,                                          // せん断 1
    1177, 1178, 1179, 1180, 1181, 1182,                                          // せん断 2
    1050, 1111, 1112,                                                            // 締固め
    1005, 1115, 1116, 1117, 1118, 1119, 1120, 1121, 1123, 1126, 1128, 1129, 1130,  // CBR
    1131, 1132, 1133, 1134,                                                      // 修正CBR
    1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142,                              // コーン指数 1-4
    1044, 1153, 1154,                                                            // 透水 1
    1183, 1184, 1185,                                                            // 透水 2
    1155, 1160, 1161, 1162, 1163, 1164, 1165, 1166,                              // その他 1-4
};

enum class Kind { Edit, Combo, Button, Static };

// One control in a row; Static cells take their id from the label counter, so their own id is not
// used.
struct Cell {
  int id;
  Kind kind = Kind::Edit;
  int width = 0;  // 0: the group's cell width
  const char* text = "";
  // Items fixed in the template; empty for combos filled when the sheet opens.
  std::vector<std::string> items = {};
};

struct Row {
  const char* label;
  std::vector<Cell> cells;
};

struct Group {
  const char* title;
  std::vector<const char*> headings;  // over the cells, or none
  std::vector<Row> rows;
  // labelWidth is the label column before the cells; cellWidth the width of any cell that gives
  // none.
  int labelWidth = 96;
  int cellWidth = 64;
};

// kColumnWidth is the step between the four columns; each group box is 8 narrower, leaving a gap
// between columns.
constexpr int kRowHeight = 24, kColumnWidth = 244, kGroupsTop = 40;
// Labels, headings and group boxes take ids from here on, in the order placed.
constexpr int kFirstLabelId = 3000;

Cell ComboCell(int id, int width, std::vector<std::string> items = {}) {
  return {id, Kind::Combo, width, "", std::move(items)};
}
Cell ButtonCell(int id, const char* text, int width) { return {id, Kind::Button, width, text}; }

// Puts the group at (x, y) and returns the y below it; its labels take their
// ids from labelId on.
int Place(const Group& g, int x, int y, std::vector<ui::ControlTemplate>& out, int& labelId) {
  // Example: a group with headings and 3 rows is 22 + (1 + 3) * 24 = 118 high, and the next group
  // starts 6 below it, at y + 124.
  const int headingRows = g.headings.empty() ? 0 : 1;
  const int height = 22 + (headingRows + static_cast<int>(g.rows.size())) * kRowHeight;
  out.push_back({labelId++, CtlClass::GroupBox, g.title, XYWH(x, y, kColumnWidth - 8, height)});
  // The first row starts 18 below the box top, under its title.
  int cy = y + 18;
  if (headingRows) {
    int cx = x + 6 + g.labelWidth;
    for (const char* h : g.headings) {
      out.push_back({labelId++, CtlClass::Static, h, XYWH(cx, cy + 2, g.cellWidth, 18)});
      // Headings step by cellWidth + 4, as cells do, so each sits over its column when the cells
      // use the group's width.
      cx += g.cellWidth + 4;
    }
    cy += kRowHeight;
  }
  for (const Row& r : g.rows) {
    out.push_back({labelId++, CtlClass::Static, r.label, XYWH(x + 6, cy + 3, g.labelWidth - 4, 18)});
    int cx = x + 6 + g.labelWidth;
    for (const Cell& c : r.cells) {
      const int w = c.width ? c.width : g.cellWidth;
      switch (c.kind) {
        case Kind::Edit: out.push_back({c.id, CtlClass::Edit, "", XYWH(cx, cy, w, 22)}); break;
        case Kind::Combo:
          out.push_back({c.id, CtlClass::ComboBox, "", XYWH(cx, cy, w, 160), ui::kDropDown | ui::kVScroll, c.items});
          break;
        case Kind::Button: out.push_back({c.id, CtlClass::Button, c.text, XYWH(cx, cy, w, 22)}); break;
        // A Static cell takes the next label id; its Cell id is not read.
        case Kind::Static: out.push_back({labelId++, CtlClass::Static, c.text, XYWH(cx, cy + 3, w, 18)}); break;
      }
      cx += w + 4;
    }
    cy += kRowHeight;
  }
  return y + height + 6;
}

// Each column starts again at kGroupsTop, below the sample header; the return is the y below its
// last group.
int PlaceColumn(const std::vector<Group>& groups, int x, std::vector<ui::ControlTemplate>& out, int& labelId) {
  int y = kGroupsTop;
  for (const Group& g : groups) y = Place(g, x, y, out, labelId);
  return y;
}

// Row n is labelled numbers[n] and holds the first perRow ids of ids[n]; count must not exceed 4,
// the size of numbers.
std::vector<Row> Numbered(int count, const int (*ids)[4], int perRow) {
  static const char* const numbers[] = {"1", "2", "3", "4"};
  std::vector<Row> rows;
  for (int n = 0; n < count; ++n) {
    Row r{numbers[n], {}};
    for (int k = 0; k < perRow; ++k) r.cells.push_back({ids[n][k]});
    rows.push_back(std::move(r));
  }
  return rows;
}

ui::DialogTemplate MakeTemplate() {
  // Labels take ids in placement order from kFirstLabelId, so adding a label shifts the ids of
  // every label placed after it.
  int labelId = kFirstLabelId;
  std::vector<ui::ControlTemplate> c = {
      {labelId++, CtlClass::Static, "試料番号", XYWH(8, 12, 60, 18)},
      {kSampleNo, CtlClass::Edit, "", XYWH(70, 8, 100, 22), ui::kReadOnly},
      {labelId++, CtlClass::Static, "深度 m", XYWH(180, 12, 50, 18)},
      {kTop, CtlClass::Edit, "", XYWH(232, 8, 60, 22), ui::kReadOnly},
      {labelId++, CtlClass::Static, "～", XYWH(296, 12, 16, 18)},
      {kBottom, CtlClass::Edit, "", XYWH(314, 8, 60, 22), ui::kReadOnly},
      {kRecord, CtlClass::Edit, "", XYWH(390, 8, 10, 22), ui::kHidden | ui::kNoTabStop},
  };
  // Each table has rows of four so Numbered takes one shape; entries beyond perRow are zero and
  // not read.
  const int strengths[4][4] = {{1030, 1039}, {1031, 1040}, {1032, 1041}, {1033, 1042}};
  const int cbr[3][4] = {{1115, 1116, 1117, 1118}, {1119, 1120, 1121, 1123}, {1126, 1128, 1129, 1130}};
  const int modified[2][4] = {{1131, 1132}, {1133, 1134}};
  const int cones[4][4] = {{1135, 1136}, {1137, 1138}, {1139, 1140}, {1141, 1142}};
  const int others[4][4] = {{1155, 1160}, {1161, 1162}, {1163, 1164}, {1165, 1166}};

  // Narrow labels and cells let four heading columns fit: cells start at x + 46 and four of 44
  // with gaps of 4 end at x + 234, inside the 236-wide box, as does the 188-wide method combo.
  Group cbrGroup{"CBR", {"回数", "膨張比", "含水比", "平均CBR"}, {}, 40, 44};
  cbrGroup.rows.push_back({"方法", {ComboCell(kCbrMethod, 188)}});
  for (Row& r : Numbered(3, cbr, 4)) cbrGroup.rows.push_back(std::move(r));
  Group modifiedGroup{"修正CBR", {"締固め度", "修正CBR"}, Numbered(2, modified, 2), 40, 64};

  // First column at x 8: the general, grain size and consistency values.
  PlaceColumn(
      {
          {"一般",
           {},
           {{"湿潤密度 g/cm3", {{1012}}}, {"乾燥密度 g/cm3", {{1013}}}, {"土粒子密度 g/cm3", {{1014}}},
            {"自然含水比 %", {{1000}}}, {"間隙比", {{1001}}}, {"飽和度 %", {{1047}}}},
           120},
          {"粒度",
           {},
           {{"石分 %", {{1027}}}, {"礫分 %", {{kGravel}}}, {"砂分 %", {{kSand}}}, {"シルト分 %", {{kSilt}}},
            {"粘土分 %", {{kClay}}}, {"細粒分 %", {{kFines}}}, {"最大粒径 mm", {{1015}}}, {"均等係数", {{1029}}},
            {"D50 mm", {{1059}}}, {"D10 mm", {{1060}}},
            {"計 %", {{kCompositionTotal}, ButtonCell(kComposition, "組成", 44)}}},
           120},
          {"コンシステンシー",
           {},
           {{"液性限界 %", {{1063}}}, {"塑性限界 %", {{1064}}}, {"塑性指数", {{1065}}}},
           120},
      },
      8, c, labelId);
  // Second column: classification, consolidation and unconfined compression.
  PlaceColumn(
      {
          {"分類", {}, {{"分類名", {ComboCell(kClassName, 150)}}, {"分類記号", {{kClassSymbol}}}}, 70},
          {"圧密",
           {},
           {{"試験方法", {ComboCell(kConsolidationCode, 150)}},
            {"その他", {{1069, Kind::Edit, 150}}},
            {"圧縮指数", {{1070}}},
            {"圧密降伏応力", {{1071}, {0, Kind::Static, 60, "kN/㎡"}}},
            {"体積圧縮係数", {{kVolumeCompressibility}}},
            {"圧密係数", {{1026}, {0, Kind::Static, 60, "c㎡/d"}}},
            {"圧力範囲", {{1066}, {0, Kind::Static, 60, "kN/㎡"}}},
            {"", {ButtonCell(kConsolidation2, "圧密 2", 70)}}},
           80},
          {"一軸圧縮", {"qu kN/㎡", "εf %"}, Numbered(4, strengths, 2), 40, 80},
      },
      8 + kColumnWidth, c, labelId);
  // Third column: shear, compaction, CBR and modified CBR.
  PlaceColumn(
      {
          {"せん断",
           {},
           {{"試験条件", {ComboCell(kShearCode, 150)}},
            {"その他", {{1061, Kind::Edit, 150}}},
            {"全応力Ｃ", {{1034}, {0, Kind::Static, 60, "kN/㎡"}}},
            {"φ", {{1035}, {0, Kind::Static, 60, "゜"}}},
            {"有効応力ｃ'", {{1036}, {0, Kind::Static, 60, "kN/㎡"}}},
            {"φ'", {{1037}, {0, Kind::Static, 60, "゜"}}},
            {"", {ButtonCell(kShear2, "せん断 2", 70)}}},
           80},
          {"締固め",
           {},
           {{"試験方法", {ComboCell(kCompactionMethod, 150)}}, {"最大乾燥密度", {{1111}}}, {"最適含水比", {{1112}}}},
           80},
          cbrGroup,
          modifiedGroup,
      },
      8 + 2 * kColumnWidth, c, labelId);
  // Only the fourth column's bottom sizes the dialog, with 640 as its least value below.
  const int bottom = PlaceColumn(
      {
          {"コーン指数", {"回数", "qc kN/㎡"}, Numbered(4, cones, 2), 40, 80},
          {"透水",
           {},
           {{"試験方法", {ComboCell(kPermeabilityCode, 150, PermeabilityTestItems())}},
            {"その他", {{1153, Kind::Edit, 150}}},
            {"透水係数 m/s", {{1154}}},
            {"", {ButtonCell(kPermeability2, "透水 2", 70)}}},
           80},
          {"その他", {"項目名", "試験値"}, Numbered(4, others, 2), 40, 90},
      },
      8 + 3 * kColumnWidth, c, labelId);
  // The second blocks, edited through their own dialogs.
  int x = 400;
  // Hidden edits one unit wide at x 400, 401, …, so every second-block value has a control for
  // GetDlgItemText and SetDlgItemText.
  for (int id : kConsolidation2Ids) c.push_back({id, CtlClass::Edit, "", XYWH(x++, 8, 1, 22), ui::kHidden | ui::kNoTabStop});
  for (int id : kShear2Ids) c.push_back({id, CtlClass::Edit, "", XYWH(x++, 8, 1, 22), ui::kHidden | ui::kNoTabStop});
  for (int id : kPermeability2Ids) c.push_back({id, CtlClass::Edit, "", XYWH(x++, 8, 1, 22), ui::kHidden | ui::kNoTabStop});
  // Example: a bottom of 600 gives a height of 640 + 44 = 684, and the OK and Cancel buttons sit
  // at y 646.
  const int height = std::max(bottom, 640) + 44;
  c.push_back({ui::IDOK, CtlClass::Button, "OK", XYWH(4 * kColumnWidth - 200, height - 38, 90, 30), ui::kDefPush});
  c.push_back({ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(4 * kColumnWidth - 100, height - 38, 90, 30)});
  // The width covers four columns plus the margin: 4 * 244 + 8 = 984.
  return {156, "土質試験結果一覧表 > 土質試験データ", XYWH(0, 0, 4 * kColumnWidth + 8, height), c};
}

}  // namespace

// Element n is the control of record field n + 1; OnInitDialog and OnOK of the sheet rely on this
// order.
const std::array<int, kSoilTestFieldCount>& SoilTestFieldControls() { return kFieldControls; }

const ui::DialogTemplate& SoilTestDataTemplate() {
  // Built on the first call; later calls return the same template.
  static const ui::DialogTemplate tmpl = MakeTemplate();
  return tmpl;
}

}  // namespace borlex
