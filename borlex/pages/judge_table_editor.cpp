/*
 * Holds the behaviour shared by the judgement-table editors. This GridPage reads and writes a
 * master file derived from stem_, set by SetItem, not a data section. LoadRows fills the grid from
 * startText_ when it holds text, else from the master file. SaveRows writes the grid back to that
 * master. 開く and 名前を付けて保存 open file dialogs in the folder kept in an index file and record the
 * folder and name chosen after a successful load or save. ShowTable is where a read table enters
 * the grid, and GridTable is where the grid becomes a table again.
 */
#include "borlex/pages/judge_table_editor.h"

#include "borlex/settings/options.h"
#include "borlex/grid/page_handlers.h"
#include "common/index_file.h"
#include "common/log_text.h"
#include "common/save_failure.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

constexpr const char* kMasterFilter = "マスタファイル(*.mst)|*.mst|すべて(*.*)|*.*||";

// One index file under the data folder, shared by 開く and Save As.
std::string IndexFilePath() { return DataFolder() + "\\FileMst.ndx"; }

}  // namespace

JudgeTableEditor::JudgeTableEditor(const ui::DialogTemplate& tmpl, const GridPageConfig& config,
                                   const JudgeTableFiles& files, int mode)
    : GridPage(tmpl, config, mode), files_(files) {
  Bind(kJudgeOpenId, ui::Notify::Clicked, [this] { OnOpenMaster(); });
  Bind(kJudgeSaveAsId, ui::Notify::Clicked, [this] { OnSaveMasterAs(); });
}

void JudgeTableEditor::DoDataExchange(ui::DataExchange& dx) {
  int mode = Mode();
  ExchangeGridPageData(dx, mode);
}

void JudgeTableEditor::SetItem(const std::string& title, const std::string& stem) {
  title_ = title;
  // E.g. stem "\Mst\G1C" becomes DataFolder() + "\Mst\G1C".
  stem_ = DataFolder() + stem;
}

int JudgeTableEditor::LoadRows() {
  // No item was set for this mode: a message and no rows.
  if (stem_.empty()) {
    ui::MessageBoxText("Error m_imenu ");
    return 0;
  }
  SetWindowText(title_);
  int rows = 0;
  // The master is read without a message, so a missing master just gives zero rows. Text that does
  // not parse as a table also gives zero rows and no message.
  if (startText_.empty()) {
    rows = ReadMaster(MasterPath(), false);
  } else {
    JudgeTable table;
    if (ReadJudgeTableMasterLines(SplitLogLines(startText_), files_.layout, table) == MasterReadResult::Read)
      rows = ShowTable(table);
  }
  // The path is shown only when rows were loaded.
  if (rows > 0) SetDlgItemText(kJudgePathEditId, MasterPath());
  return rows;
}

// An unknown mode has no master: nothing to write.
bool JudgeTableEditor::SaveRows() { return stem_.empty() || SaveMaster(MasterPath()); }

int JudgeTableEditor::ReadMaster(const std::string& path, bool report) {
  JudgeTable table;
  // A missing file is reported only when asked. A file that is not a judgement table is always
  // reported.
  switch (ReadJudgeTableMaster(path, files_.layout, table)) {
    case MasterReadResult::NotFound:
      if (report) ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
      return 0;
    case MasterReadResult::NotJudgeTable:
      ui::MessageBoxId(kMsgNotJudgeTable);
      return 0;
    case MasterReadResult::Read: break;
  }
  return ShowTable(table);
}

// Clears the fields but not the grid, so callers replacing a table empty the grid first. Each
// table row must hold ColumnCount() cells.
int JudgeTableEditor::ShowTable(const JudgeTable& table) {
  ClearFields();
  OnFieldsCleared();
  // Item names exist only in the multi-item layout.
  if (files_.layout == JudgeTableLayout::MultiItem) ShowItemNames(table.itemNames);
  int rows = 0;
  for (const auto& fields : table.rows) {
    // A row the list refuses is not counted: its cells would go to the next one.
    if (!AddListCellText(*this, rows, 0, fields[0], kGridId)) continue;
    // Cells 1 to ColumnCount() - 1 of the row just added, after its code in cell 0.
    for (int c = 2; c <= ColumnCount(); ++c) AddListCellText(*this, rows, c - 1, fields[c - 1], kGridId);
    ++rows;
  }
  return rows;
}

int JudgeTableEditor::LoadMaster(const std::string& path, bool report) {
  // The old rows go first, because ShowTable writes from row 0 without clearing.
  Grid()->DeleteAllItems();
  const int rows = ReadMaster(path, report);
  // Pads with empty rows up to the row limit, e.g. 12 rows read in the 9xx editor gives empty rows
  // 12 to 49. A refused cell ends only that row.
  for (int r = rows; r < Config().rowLimit; ++r)
    for (int c = 0; c < ColumnCount(); ++c)
      if (!AddListCellText(*this, r, c, "", kGridId)) break;
  // The count read, not including the padding.
  return rows;
}

JudgeTable JudgeTableEditor::GridTable() const {
  JudgeTable table;
  table.itemNames = ItemNames();
  auto* grid = Grid();
  // Every grid row is taken, empty padding rows included, each cell as text.
  for (int r = 0; r < grid->GetItemCount(); ++r) {
    std::vector<std::string> row;
    for (int c = 0; c < ColumnCount(); ++c) row.push_back(grid->GetItemText(r, c));
    table.rows.push_back(std::move(row));
  }
  return table;
}

bool JudgeTableEditor::SaveMaster(const std::string& path) {
  // A failed write shows the path and returns false, so SaveRows reports the failure.
  if (!plat::fs::WriteWholeFile(path, ComposeJudgeTableMaster(GridTable(), files_.layout))) {
    ShowSaveFailure(kMsgCannotSave, path);
    return false;
  }
  return true;
}

void JudgeTableEditor::OnOpenMaster() {
  ui::FileDialog dlg(true, "mst", "", kMasterFilter);
  dlg.SetInitialFolder(ReadIndexFile(IndexFilePath()));
  if (dlg.DoModal() != ui::IDOK) return;
  const std::string path = dlg.GetPathName();
  // The index is updated only when the file gave rows. The path field shows the chosen path either
  // way.
  if (LoadMaster(path, true) > 0) WriteIndexFile(IndexFilePath(), dlg.GetFolderPath(), dlg.GetFileName());
  SetDlgItemText(kJudgePathEditId, path);
}

void JudgeTableEditor::OnSaveMasterAs() {
  const std::string folder = ReadIndexFile(IndexFilePath());
  std::string proposed = GetDlgItemText(kJudgePathEditId);
  // E.g. a shown path ending "G1C9_2026.mst" is proposed as "G1C9_0000.mst".
  for (const auto& [example, replacement] : files_.exampleTails) proposed = StrReplaceAll(proposed, example, replacement);
  ui::FileDialog dlg(false, "", proposed, kMasterFilter);
  dlg.SetInitialFolder(folder);
  dlg.SetAddedExtension("mst");  // a name without extension is saved as .mst
  if (dlg.DoModal() != ui::IDOK) return;
  const std::string path = dlg.GetPathName();
  // The examples are delivered files: never overwritten, in any case of letters.
  const std::string upper = ToUpperCp932(path);
  for (const auto& tail : files_.exampleTails) {
    // E.g. tail "9_2026." refuses any path containing "9_2026.MST" in any case, and nothing is
    // written.
    if (upper.find(ToUpperCp932(tail.first + "mst")) != std::string::npos) {
      ui::MessageBoxId(kMsgUnsuitableName);
      return;
    }
  }
  // Save As composes with its own function, not the one SaveMaster uses.
  if (!plat::fs::WriteWholeFile(path, ComposeJudgeTableSaveAs(GridTable(), files_.layout))) {
    ShowSaveFailure(kMsgCannotSave, path);
    return;
  }
  // The new path is shown and recorded in the index only after a successful write.
  SetDlgItemText(kJudgePathEditId, path);
  WriteIndexFile(IndexFilePath(), folder, dlg.GetFileName());
}

void JudgeTableEditor::LoadExample(const std::string& suffix) {
  // No item means no example to load.
  if (stem_.empty()) return;
  const std::string path = stem_ + suffix;
  LoadMaster(path, true);
  // The example path is shown even when the file gave no rows.
  SetDlgItemText(kJudgePathEditId, path);
}

}  // namespace borlex
