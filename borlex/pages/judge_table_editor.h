// What the two judgement-table editors share: a grid page whose rows live in
// the item's judgement-table master instead of a work file. The mode (the
// item) is given at construction and exchanged with hidden edit 1076; OK
// writes the item's master (stem + "9.mst") whatever was opened meanwhile;
// 開く, 名前を付けて保存 and the example buttons only fill the grid or write
// the chosen file, remembering the folder in "\FileMst.ndx".
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "borlex/grid/grid_page.h"
#include "borlex/pages/judge_table_master.h"

namespace borlex {

// Controls both editors have.
enum JudgeTableEditorId : int {
  kJudgePathEditId = 1047,  // read-only: the file last loaded or saved
  kJudgeOpenId = 1038,
  kJudgeSaveAsId = 1039,
  kJudgeExample1Id = 1018,
};

struct JudgeTableFiles {
  JudgeTableLayout layout;
  // Tails of the example names ("91_2026.") and what save-as proposes in
  // their place ("91_0000."); a path holding a tail + "mst" is refused.
  std::vector<std::pair<std::string, std::string>> exampleTails;
};

class JudgeTableEditor : public GridPage {
 public:
  JudgeTableEditor(const ui::DialogTemplate& tmpl, const GridPageConfig& config, const JudgeTableFiles& files,
                   int mode);

  int Mode() const { return SectionCode(); }
  // DataFolder + "\Mst\T1C" and so on; "" for a mode the editor does not know.
  const std::string& Stem() const { return stem_; }
  // The item's master, which OK writes; "" for an unknown mode.
  std::string MasterPath() const { return stem_.empty() ? std::string() : stem_ + "9.mst"; }

  // The table the editor opens with in place of the master's bytes, as a
  // master holds it (what the classification page holds for the master);
  // "" reads the master. OK writes the master either way.
  void StartFrom(std::string masterText) { startText_ = std::move(masterText); }

  // Fills the grid (and the item names) from path and pads it with empty
  // rows to the row limit; with report, a missing file gives 4006. A file of
  // the other layout gives 204. Returns the rows read.
  int LoadMaster(const std::string& path, bool report);
  // Writes the grid into path as OK does; false after message 4005.
  bool SaveMaster(const std::string& path);
  void OnOpenMaster();
  void OnSaveMasterAs();
  // Loads stem + suffix ("91_2026.mst") with report and shows its path.
  void LoadExample(const std::string& suffix);

 protected:
  // The item of the mode: its window title and stem (below the data folder).
  void SetItem(const std::string& title, const std::string& stem);
  int LoadRows() override;
  bool SaveRows() override;
  // The mode in hidden edit 1076; nothing else (1003 is an item name here).
  void DoDataExchange(ui::DataExchange& dx) override;
  // The six item names of the multi-item layout.
  virtual void ShowItemNames(const std::vector<std::string>&) {}
  virtual std::vector<std::string> ItemNames() const { return {}; }

 private:
  int ReadMaster(const std::string& path, bool report);
  // Fills the grid (not padded) from a table read: the rows the list takes.
  int ShowTable(const JudgeTable& table);
  JudgeTable GridTable() const;

  const JudgeTableFiles& files_;
  std::string title_;
  std::string stem_;
  std::string startText_;
};

}  // namespace borlex
