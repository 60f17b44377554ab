// The drawing-item dialogs of the simplified logs, one family configured by
// data: each member edits its kind's column of the drawing item table (the
// frame order in block 0, graph 1 in block 1, graph 2 in block 2) through
// its own controls, and carries settings lines 30 and 42 (and 87, 88 for the
// Swedish sounding) between the main dialog and the drawing.
#pragma once

#include <string>
#include <vector>

#include "dravix/dialogs/dialog_kit.h"

namespace dravix {

// One member of the family.
struct ItemPreset {
  int id;
  const char* caption;
  bool clears;  // empties every item edit and unchecks 1030, 1031 first
  std::vector<ControlValue> values;
};
struct FrameButton {
  int id;
  const char* caption;
  const char* text;  // put into the focused frame edit
};
struct ItemDialogKind {
  int kind;  // conversion kind 2..6; the table column is kind - 1
  int templateId;
  const char* caption;
  std::vector<int> edits;    // the item edits it has, of the family's map
  std::vector<int> checks;   // of 1030, 1031, 1047 (items 5, 6, 8 of block 0)
  bool waterMark;            // edit 1032: settings line 30
  bool swedish;              // maxima tested; 1108, 1109; lines 87, 88
  std::vector<std::string> graphNames;  // list boxes 1110, 1111
  std::vector<std::string> titles;      // the title combos' lists
  std::vector<FrameButton> frameButtons;
  std::vector<ItemPreset> presets;
};
// Kinds 2..6; null for any other.
const ItemDialogKind* FindItemDialogKind(int kind);

// The item edit of a control: block 0..2 and item 1..32.
struct ItemEdit {
  int id;
  int block;
  int item;
};
const std::vector<ItemEdit>& ItemEditMap();

// Controls of the Swedish member for lines 87 and 88.
constexpr int kIdOverScale = 1092;
constexpr int kIdGapNext = 1093;  // 1093, 1094: line 88 = 0, 1

class CItemDlg : public DravixDialog {
 public:
  explicit CItemDlg(int kind);
  bool OnInitDialog() override;
  void OnOK() override;
  void RunPreset(int id);

  // Settings lines given before the dialog runs, taken back after OK.
  double waterMark = 0.0;  // line 30
  int flagReversed = 0;    // line 42
  std::string overScale;   // line 87 (Swedish)
  int gapMode = 0;         // line 88 (Swedish)

  int FocusedFrame() const { return focusFrame_; }
  int FocusedGraph1() const { return focusGraph1_; }
  int FocusedGraph2() const { return focusGraph2_; }

 private:
  void OnFrameButton(const char* text);
  void OnGraphList(int listId);
  void TestSwedishMaximum(int id);
  void SetQuietly(int id, const std::string& text);

  const ItemDialogKind& kind_;
  int focusFrame_ = 1;
  int focusGraph1_ = 1;
  int focusGraph2_ = 1;
  bool filling_ = false;   // texts set by the dialog itself are not tested
  std::vector<int> changed_;  // Swedish maxima the user changed, untested yet
};

class CSoilItemDlg : public CItemDlg {
 public:
  CSoilItemDlg() : CItemDlg(2) {}
};
class CRockItemDlg : public CItemDlg {
 public:
  CRockItemDlg() : CItemDlg(3) {}
};
class CSlideItemDlg : public CItemDlg {
 public:
  CSlideItemDlg() : CItemDlg(4) {}
};
class CSwedishItemDlg : public CItemDlg {
 public:
  CSwedishItemDlg() : CItemDlg(5) {}
};
class CConeItemDlg : public CItemDlg {
 public:
  CConeItemDlg() : CItemDlg(6) {}
};

}  // namespace dravix
