// The members of the drawing-item family and the control-to-item map they
// share (the rock dialog's layout; a member without a control leaves its
// item alone).
#include "dravix/dialogs/item_dialogs.h"

namespace dravix {

namespace {

// The four frame-order edits; ItemEditMap ties them to block 0, items 1 to 4.
const std::vector<int> kFrameEdits{1012, 1013, 1014, 1015};
// Every control ItemEditMap puts in block 1: the four items, the four maxima, the grid, and the
// title and from/to/step edits of both rows.
const std::vector<int> kGraph1Edits{1039, 1040, 1041, 1042, 1049, 1050, 1051, 1052, 1059,
                                    1054, 1055, 1056, 1060, 1061, 1068, 1073, 1127};
// The same seventeen controls for graph 2, which is block 2 of ItemEditMap.
const std::vector<int> kGraph2Edits{1044, 1074, 1075, 1076, 1077, 1078, 1079, 1080, 1088,
                                    1083, 1084, 1085, 1089, 1090, 1091, 1082, 1128};

// Concatenates the lists in the order given, then appends more, keeping any duplicates. The slide
// member passes {1128} as more, so its dialog gets graph 2's row-2 title combo without the rest of
// graph 2.
std::vector<int> Join(std::initializer_list<const std::vector<int>*> parts, std::vector<int> more = {}) {
  std::vector<int> all;
  for (const auto* p : parts) all.insert(all.end(), p->begin(), p->end());
  all.insert(all.end(), more.begin(), more.end());
  return all;
}

// Each button puts its text into the frame edit that last had the focus. 1038 has an empty text,
// so it empties that edit.
const std::vector<FrameButton> kFrameButtons{
    {1001, "柱状図模様", "図模様"}, {1002, "岩級", "岩級"}, {1003, "グラフ１", "グラフ１"},
    {1004, "グラフ２", "グラフ２"}, {1038, "終了", ""}};

// Inserts before the last entry so that 1038 stays the last button: 1001..1004, then 1005, then
// 1038.
std::vector<FrameButton> WithSlideButton() {
  std::vector<FrameButton> b = kFrameButtons;
  b.insert(b.end() - 1, {1005, "水位変動図", "水位変動"});
  return b;
}

// Graph 1 with one N value from 0 to max in steps of 10 on row 2.
std::vector<ControlValue> NValueGraph(const char* name, const char* max, const char* step, const char* grid) {
  // Fills graph 1's first item and its maximum, both row-2 ends (0 and max), the row-2 step and
  // the grid. The name goes into both the item and the row-2 title. Example: ("Ｎｄ", "100", "20",
  // "20") gives row 2 from 0 to 100 in steps of 20.
  return {{1039, name}, {1049, max}, {1127, name}, {1060, "0"}, {1061, max}, {1068, step}, {1059, grid}};
}

// Appends b to the copy a and returns it, so the shared lists passed in are left as they are.
std::vector<ControlValue> Plus(std::vector<ControlValue> a, const std::vector<ControlValue>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Unchecks all three check boxes. A clearing preset on its own unchecks only 1030 and 1031, so
// this list is what also reaches 1047.
const std::vector<ControlValue> kChecksOff{{1030, "0"}, {1031, "0"}, {1047, "0"}};
// Graph 1 for the Swedish member. Its maxima of 400 are values TestSwedishMaximum accepts, and
// RunPreset fills them without running that test.
const std::vector<ControlValue> kSwedishGraph{{1012, "図模様"}, {1013, "グラフ１"}, {1039, "スウェーデン"},
                                              {1049, "400"},   {1073, "Wsw Nsw"},  {1054, "0"},
                                              {1055, "400"},   {1056, "100"},      {1059, "25"}};

// Fields in declaration order: kind, template id, caption, edits, checks, waterMark, swedish,
// graph names, titles, frame buttons, presets. A graph name holding "（", such as "（なし）", empties
// the item edit when picked from a graph list.
std::vector<ItemDialogKind> MakeKinds() {
  const std::vector<std::string> rockNames{"Ｎ値", "ＲＱＤ", "最大コア長", "ルジオン値", "（なし）"};
  std::vector<ItemDialogKind> kinds;
  kinds.push_back(
      {2, 140, "断面用簡略柱状図 > 作図項目 土質", Join({&kFrameEdits, &kGraph1Edits}), {1030}, true, false,
       {"Ｎ値", "（なし）"}, {"Ｎ値"}, kFrameButtons,
       {{1022, "図模様 N値50", true, Plus({{1012, "図模様"}, {1013, "グラフ１"}}, NValueGraph("Ｎ値", "50", "10", "20"))},
        {1023, "図模様 N値60", true,
         Plus({{1012, "図模様"}, {1013, "グラフ１"}}, NValueGraph("Ｎ値", "60", "10", "16.6"))},
        {1024, "―", false, {}}}});
  kinds.push_back(
      {3, 129, "断面用簡略柱状図 > 作図項目 岩盤", Join({&kFrameEdits, &kGraph1Edits, &kGraph2Edits}),
       {1030, 1031, 1047}, true, false, rockNames, {"Ｎ値", "ＲＱＤ", "最大コア長", "ルジオン値"}, kFrameButtons,
       {{1022, "図模様 岩級 N値", true,
         Plus(Plus({{1032, "-6.0"}, {1012, "図模様"}, {1013, "岩級"}, {1014, "グラフ１"}},
                   NValueGraph("Ｎ値", "50", "10", "20")),
              kChecksOff)},
        {1023, "グラフ2枚", true,
         Plus(Plus({{1032, "-6.0"}, {1012, "図模様"}, {1013, "岩級"}, {1014, "グラフ１"}, {1015, "グラフ２"},
                    {1040, "ＲＱＤ"}, {1050, "100"}, {1073, "ＲＱＤ"}, {1054, "0"}, {1055, "100"}, {1056, "50"},
                    {1044, "ルジオン値"}, {1077, "50"}, {1128, "ルジオン値"}, {1089, "0"}, {1090, "50"},
                    {1091, "25"}, {1088, "20"}},
                   NValueGraph("Ｎ値", "50", "10", "20")),
              kChecksOff)},
        {1024, "図模様 N値60", true,
         Plus(Plus({{1032, "-6.0"}, {1012, "図模様"}, {1013, "グラフ１"}}, NValueGraph("Ｎ値", "60", "10", "16.6")),
              kChecksOff)}}});
  kinds.push_back(
      {4, 142, "断面用簡略柱状図 > 作図項目 地すべり", Join({&kFrameEdits, &kGraph1Edits}, {1128}),
       {1030, 1031, 1047}, true, false, {"Ｎ値", "（なし）"}, {"Ｎ値", "水位変動"}, WithSlideButton(),
       {{1022, "水位変動", true, {{1032, "-6.0"}, {1012, "図模様"}, {1013, "水位変動"}}},
        {1023, "水位変動 N値", true,
         Plus({{1032, "-6.0"}, {1012, "図模様"}, {1013, "グラフ１"}, {1014, "水位変動"}},
              NValueGraph("Ｎ値", "50", "10", "20"))},
        {1024, "水位▽位置 -6.0", false, {{1032, "-6.0"}}}}});
  kinds.push_back(
      {5, 143, "断面用簡略柱状図 > 作図項目 スウェーデン(スクリューウエイト)",
       Join({&kFrameEdits, &kGraph1Edits, &kGraph2Edits}), {1030, 1031, 1047}, true, true,
       {"スウェーデン", "換算N値", "（なし）"}, {"Wsw Nsw", "換算N値"}, kFrameButtons,
       {{1022, "WswNsw", true, kSwedishGraph},
        {1023, "換算N値表示", true,
         Plus(kSwedishGraph,
              {{1040, "換算N値"}, {1050, "50"}, {1127, "換算N値"}, {1060, "0"}, {1061, "50"}, {1068, "10"}})},
        {1024, "グラフ2枚", true,
         Plus(kSwedishGraph, {{1014, "グラフ２"}, {1044, "換算N値"}, {1077, "50"}, {1128, "換算N値"},
                              {1089, "0"}, {1090, "50"}, {1091, "10"}, {1088, "20"}})}}});
  kinds.push_back(
      {6, 165, "断面用簡略柱状図 > 作図項目 簡易動的コーン貫入試験", Join({&kFrameEdits, &kGraph1Edits}),
       {1030, 1047}, false, false, {"Ｎｄ", "（なし）"}, {"Ｎｄ"}, kFrameButtons,
       {{1022, "Nd 最大 50", true, Plus({{1012, "図模様"}, {1013, "グラフ１"}}, NValueGraph("Ｎｄ", "50", "10", "20"))},
        {1023, "Nd 最大100", true,
         Plus({{1012, "図模様"}, {1013, "グラフ１"}}, NValueGraph("Ｎｄ", "100", "20", "20"))}}});
  return kinds;
}

}  // namespace

// The table is built on the first call and never changed, so the returned pointer, and the
// reference CItemDlg keeps, stay valid for the program's run. The search is linear, and any kind
// without a member gives null.
const ItemDialogKind* FindItemDialogKind(int kind) {
  static const std::vector<ItemDialogKind> kinds = MakeKinds();
  for (const ItemDialogKind& k : kinds)
    if (k.kind == kind) return &k;
  return nullptr;
}

// Item 10 of blocks 1 and 2 has no control, and items 19 and 20 of block 1 are reset by
// CItemDlg::OnInitDialog instead. Block 0 items 5, 6 and 8 are the check boxes, which are read and
// written apart from this map.
const std::vector<ItemEdit>& ItemEditMap() {
  static const std::vector<ItemEdit> map{
      {1012, 0, 1},  {1013, 0, 2},  {1014, 0, 3},  {1015, 0, 4},
      {1039, 1, 1},  {1040, 1, 2},  {1041, 1, 3},  {1042, 1, 4},  {1049, 1, 5},  {1050, 1, 6},
      {1051, 1, 7},  {1052, 1, 8},  {1059, 1, 9},  {1054, 1, 11}, {1055, 1, 12}, {1056, 1, 13},
      {1060, 1, 14}, {1061, 1, 15}, {1068, 1, 16}, {1073, 1, 17}, {1127, 1, 18},
      {1044, 2, 1},  {1074, 2, 2},  {1075, 2, 3},  {1076, 2, 4},  {1077, 2, 5},  {1078, 2, 6},
      {1079, 2, 7},  {1080, 2, 8},  {1088, 2, 9},  {1083, 2, 11}, {1084, 2, 12}, {1085, 2, 13},
      {1089, 2, 14}, {1090, 2, 15}, {1091, 2, 16}, {1082, 2, 17}, {1128, 2, 18},
  };
  return map;
}

}  // namespace dravix
