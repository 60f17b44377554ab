// Page G: the geology classification sections G1 硬軟 (13), G2 コア形状 (15),
// G3 割れ目 (17), G4 風化 (19), G5 変質 (21), G6 破砕度 (23) and T1 岩級 (47):
// depth intervals with a code taken from the code list of one code group
// (01x to 08x, 9xx; each item allows some). Every confirmed OK also writes
// the judgement-table section (section code - 10) from the current group's
// list; a section that already uses 9xx codes is copied back into the
// item's 9xx master when the page opens.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"

namespace borlex {

class CGeologyClassPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;
  static constexpr int kListLines = 49;         // lines of a code list shown
  static constexpr std::size_t kListLineCut = 640;  // bytes of a line shown

  explicit CGeologyClassPageDlg(int sectionCode = 130);

  // 0 to 4 G1 to G5, 5 T1, 6 G6 (0 for a section code the page does not serve).
  int Item() const { return item_; }
  // The group of the first row's code as read (0 when none; 90 to 99 become 9).
  int DataGroup() const { return dataGroup_; }
  int CurrentGroup() const { return currentGroup_; }
  const std::string& CodeListPath() const { return codeListPath_; }

  // The group to use for the data group, after emptying the captions of the
  // groups the item does not allow.
  int ApplyAllowedGroups(int sectionCode);
  // Fills list box 1023 from a code list: 0 when read; 1 after message 208
  // (group 9) or 4006, the list box unchanged.
  int LoadCodeList(const std::string& path, int group);
  // Writes the judgement-table section from a code list; false after 4005.
  bool WriteJudgeTableSection(const std::string& listPath);
  // Copies the judgement-table section into a master, when it holds a code.
  void ExportJudgeTable(const std::string& masterPath);
  // Cuts edit id before its first blank (not at its start); the code's value.
  int TrimCodeField(int id) { return TrimComboToCode(id); }
  void MoveGroupCheck(int newButton, int oldButton);
  void OnEditJudgeTable9xx();

 protected:
  void OnInitPage() override;
  bool TakeLoadedRow(std::vector<std::string>& cells) override;
  bool SaveRows() override;
  // The section code in hidden edit 1076; nothing else (1003 is the 04x button).
  void DoDataExchange(ui::DataExchange& dx) override;

 private:
  void OnCodeListGroup(int group);
  void OnSelChangeCodeList();
  std::string GroupListPath(int group) const;

  int item_;
  int dataGroup_ = 0;
  bool firstRowRead_ = false;
  int currentGroup_ = 1;
  std::string stem_;
  std::string codeListPath_;
};

}  // namespace borlex
