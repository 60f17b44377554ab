// The DXF pattern mapping dialog (settings menu): which fill pattern, print
// symbol and relative-density or consistency mark the drawing converter uses
// for a geology name, picked from the pattern catalogue beside it.
#pragma once

#include <string>

#include "borlex/dxf_pattern_file.h"
#include "platform/ui/dialog.h"

namespace borlex {

class CDxfPatternDlg : public ui::Dialog {
 public:
  static constexpr int kMaxRows = 200;  // rows that may be added to
  enum : int { kGridId = 1087, kCatalogueId = 1044 };

  CDxfPatternDlg();

  bool OnInitDialog() override;
  // Rewrites the map with every row; a failed write shows 4005 and keeps the
  // dialog open.
  void OnOK() override;
  // Asks first when something was changed.
  void OnCancel() override;
  void DoDataExchange(ui::DataExchange& dx) override;
  bool IsChanged() const { return changed_; }

  std::string path;  // the map file, set by the caller

 private:
  void OnInsert();
  void OnOverwrite();
  void OnEdit();
  void OnDelete();
  void OnClickCatalogue(const ui::NotifyInfo& info);

  void LoadMap(const std::string& file);
  void LoadCatalogue(const std::string& file);
  // Test 1 of the field checks (a name fit to be written as an entry).
  bool NameFits();
  // The remaining checks for putting the fields at row (overwrite: the
  // selected row, insert: the row that moves down); shows the failure.
  bool FieldsFit(bool overwrite, int row);
  bool PositionTakesGroupNumber(int position) const;
  DxfPatternRow FieldsRow() const;
  void PutRow(int row, const DxfPatternRow& cells);
  DxfPatternRow GridRow(int row) const;
  void ClearFields();

  bool changed_ = false;
  bool mapUnreadable_ = false;  // the map exists but could not be read
};

}  // namespace borlex
