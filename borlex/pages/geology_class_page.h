// Page G: the geology classification sections G1 硬軟 (13), G2 コア形状 (15),
// G3 割れ目 (17), G4 風化 (19), G5 変質 (21), G6 破砕度 (23) and T1 岩級 (47):
// depth intervals with a code taken from the code list of one code group
// (01x to 08x, 9xx; each item allows some). Beside the section stands its
// judgement-table section (section code - 10). OK keeps the file's own table
// as it was read, unless the user chose another group's list or confirmed
// the 9xx editor: then the chosen list is written, after a question naming
// the file's entries it lacks. Without a table of its own, the section gets
// the current list's table once rows were entered, never for no rows. A
// section that uses 9xx codes, or whose own table does in 9xx, shows that
// table as its 9xx list from the opening on; it goes into the item's 9xx
// master only when the page is confirmed (Cancel leaves the master as it
// was). 4025, the question whether the codes fit the table, is asked only
// where the user changed a row or the table.
#pragma once

#include <string>
#include <vector>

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
  // Writes the file's own 9xx table, kept since the opening, into a master
  // (after 4005 when it cannot); nothing when the file's table holds no code.
  void ExportJudgeTable(const std::string& masterPath);
  // The 9xx master text the page holds for OK ("" when none): the file's own
  // table, until the 9xx editor writes the master.
  const std::string& PendingMaster() const { return pendingMaster_; }
  // Cuts edit id before its first blank (not at its start); the code's value.
  int TrimCodeField(int id) { return TrimComboToCode(id); }
  void MoveGroupCheck(int newButton, int oldButton);
  void OnEditJudgeTable9xx();
  // Whether OK writes the table of the current list in place of the file's:
  // the user chose another group or confirmed the 9xx editor.
  bool TableChosen() const { return currentGroup_ != startGroup_ || tableEdited_; }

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
  // The lines of a code list: the held 9xx table in place of the 9xx
  // master while one is held, else the file; false when it cannot be read.
  bool CodeListLines(const std::string& path, std::vector<std::string>& lines) const;
  // Whether OK writes the judgement-table section from the current list
  // (write) or leaves it as it is; false when the user goes back to editing.
  bool DecideJudgeTable(bool& write);
  bool HasRows() const;

  int item_;
  int dataGroup_ = 0;
  bool firstRowRead_ = false;
  int currentGroup_ = 1;
  int startGroup_ = 1;
  bool tableEdited_ = false;  // the 9xx editor was confirmed
  std::string fileTable_;     // the judgement-table section as the page found it
  std::string pendingMaster_;  // the file's 9xx table as the master holds it, for OK
  std::string stem_;
  std::string codeListPath_;
};

}  // namespace borlex
