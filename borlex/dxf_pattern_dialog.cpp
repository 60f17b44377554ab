#include "borlex/dxf_pattern_dialog.h"

#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/save_failure.h"
#include "common/strings.h"
#include "borlex/settings/options.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kName = 1006, kSymbol = 1117, kNumber = 1010, kDensity = 1053, kConsistency = 1054, kPath = 1116,
  kInsert = 1113, kOverwrite = 1045, kEdit = 1114, kDelete = 1025,
};

const ui::DialogTemplate kTemplate{
    174, "DXF変換時の地質名とDXF形式パターン", XYWH(0, 0, 820, 560),
    {
        {2001, CtlClass::Static, "地質名", XYWH(10, 10, 150, 18)},
        {kName, CtlClass::Edit, "", XYWH(10, 30, 150, 24), ui::kTabStop},
        {2002, CtlClass::Static, "印刷記号　", XYWH(170, 10, 80, 18)},
        {kSymbol, CtlClass::Edit, "", XYWH(170, 30, 80, 24), ui::kTabStop},
        {2003, CtlClass::Static, "パターンNo", XYWH(260, 10, 80, 18)},
        {kNumber, CtlClass::Edit, "", XYWH(260, 30, 80, 24), ui::kTabStop},
        {2004, CtlClass::GroupBox, "相対密度稠度の印刷", XYWH(10, 62, 200, 44)},
        {kDensity, CtlClass::CheckBox, "密度", XYWH(20, 80, 80, 20), ui::kAuto | ui::kTabStop},
        {kConsistency, CtlClass::CheckBox, "稠度", XYWH(110, 80, 80, 20), ui::kAuto | ui::kTabStop},
        {kInsert, CtlClass::Button, "↓挿入", XYWH(10, 114, 76, 28), ui::kTabStop},
        {kOverwrite, CtlClass::Button, "↓上書き", XYWH(92, 114, 76, 28), ui::kTabStop},
        {kEdit, CtlClass::Button, "↑編集", XYWH(174, 114, 76, 28), ui::kTabStop},
        {kDelete, CtlClass::Button, "削除", XYWH(256, 114, 76, 28), ui::kTabStop},
        {CDxfPatternDlg::kGridId, CtlClass::ListView, "", XYWH(10, 150, 340, 360), ui::kSingleSel | ui::kTabStop},
        {CDxfPatternDlg::kCatalogueId, CtlClass::ListView, "", XYWH(360, 30, 450, 480),
         ui::kSingleSel | ui::kTabStop},
        {kPath, CtlClass::Edit, "", XYWH(10, 520, 600, 24), ui::kTabStop},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(620, 518, 90, 28), ui::kDefPush | ui::kTabStop},
        {ui::IDCANCEL, CtlClass::Button, "Cancel", XYWH(720, 518, 90, 28), ui::kTabStop},
    }};

struct ColumnHeading {
  const char* heading;
  int width;
};
const ColumnHeading kGridColumns[] = {{"地質名", 128}, {"印刷記号", 64}, {"密度", 26}, {"稠度", 26}, {"ﾊﾟﾀｰﾝNo", 64}};
const ColumnHeading kCatalogueColumns[] = {{"ﾊﾟﾀｰﾝNo", 98}, {"略表示", 100}, {"地質名例", 220}};

// The last character of a CP932 text, "" for an empty one.
std::string LastChar(const std::string& s) {
  std::size_t pos = 0, last = 0;
  while (pos < s.size()) {
    last = pos;
    const std::size_t n = plat::CharLength(s, pos);
    pos += n > 0 ? n : 1;
  }
  return s.substr(last);
}

// Commas and quotes would split the field when the map is read again.
bool SplitsAField(const std::string& s) {
  return plat::FindChar(s, ',') != std::string::npos || plat::FindChar(s, '"') != std::string::npos;
}

}  // namespace

CDxfPatternDlg::CDxfPatternDlg() : ui::Dialog(kTemplate) {
  Bind(kInsert, ui::Notify::Clicked, [this] { OnInsert(); });
  Bind(kOverwrite, ui::Notify::Clicked, [this] { OnOverwrite(); });
  Bind(kEdit, ui::Notify::Clicked, [this] { OnEdit(); });
  Bind(kDelete, ui::Notify::Clicked, [this] { OnDelete(); });
  Bind(kCatalogueId, ui::Notify::Clicked, [this](const ui::NotifyInfo& info) { OnClickCatalogue(info); });
}

void CDxfPatternDlg::DoDataExchange(ui::DataExchange& dx) { dx.Text(kPath, path); }

bool CDxfPatternDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  ListView(kGridId)->SetExtendedStyle(ui::kLvsExGridLines | ui::kLvsExFullRowSelect);
  ListView(kCatalogueId)->SetExtendedStyle(ui::kLvsExGridLines | ui::kLvsExFullRowSelect);
  int col = 0;
  for (const ColumnHeading& c : kGridColumns) InsertListColumn(*this, col++, c.width, c.heading, kGridId);
  col = 0;
  for (const ColumnHeading& c : kCatalogueColumns) InsertListColumn(*this, col++, c.width, c.heading, kCatalogueId);
  LoadMap(GetDlgItemText(kPath));
  LoadCatalogue(DataFolder() + "\\DxfPtn.ndx");
  return true;
}

void CDxfPatternDlg::LoadMap(const std::string& file) {
  std::vector<std::string> lines;
  if (!ReadPatternFileLines(file, lines)) {
    // A map that is there but cannot be read is never overwritten.
    mapUnreadable_ = plat::fs::Exists(file);
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, file);
    return;
  }
  // Every line is shown, also beyond the rows that may be added to, so that
  // OK writes the whole map back.
  ui::ListViewCtl* grid = ListView(kGridId);
  for (const std::string& line : lines) PutRow(grid->InsertItem(grid->GetItemCount(), ""), DxfPatternRowFromLine(line));
}

void CDxfPatternDlg::LoadCatalogue(const std::string& file) {
  std::vector<std::string> lines;
  if (!ReadPatternFileLines(file, lines)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, file);
    return;
  }
  ui::ListViewCtl* list = ListView(kCatalogueId);
  for (const std::string& line : lines) {
    const std::vector<std::string> cells = PatternCatalogueCells(line);
    const int row = list->InsertItem(list->GetItemCount(), cells[0]);
    for (int c = 1; c < 3; ++c) list->SetItemText(row, c, cells[c]);
  }
}

void CDxfPatternDlg::PutRow(int row, const DxfPatternRow& cells) {
  ui::ListViewCtl* grid = ListView(kGridId);
  grid->SetItemText(row, 0, cells.name);
  grid->SetItemText(row, 1, cells.symbol);
  grid->SetItemText(row, 2, cells.density);
  grid->SetItemText(row, 3, cells.consistency);
  grid->SetItemText(row, 4, cells.number);
  grid->SetItemData(row, cells.heading);
}

DxfPatternRow CDxfPatternDlg::GridRow(int row) const {
  const ui::ListViewCtl* grid = ListView(kGridId);
  return {grid->GetItemText(row, 0), grid->GetItemText(row, 1), grid->GetItemText(row, 2),
          grid->GetItemText(row, 3), grid->GetItemText(row, 4), grid->GetItemData(row)};
}

DxfPatternRow CDxfPatternDlg::FieldsRow() const {
  return {GetDlgItemText(kName), GetDlgItemText(kSymbol), IsDlgButtonChecked(kDensity) ? "o" : "-",
          IsDlgButtonChecked(kConsistency) ? "o" : "-", GetDlgItemText(kNumber), ""};
}

void CDxfPatternDlg::ClearFields() {
  for (int id : {kName, kSymbol, kNumber}) SetDlgItemText(id, "");
  CheckDlgButton(kDensity, 0);
  CheckDlgButton(kConsistency, 0);
}

bool CDxfPatternDlg::NameFits() {
  const std::string name = GetDlgItemText(kName);
  if (IsPatternGroupHeading(name) || SplitsAField(name) || SplitsAField(GetDlgItemText(kSymbol))) {
    ui::MessageBoxId(kMsgUnsuitableData);
    return false;
  }
  return true;
}

// A group pattern number (10000 or more) stands below the first "{" heading
// and no lower than the next "[" heading; positions count from 1.
bool CDxfPatternDlg::PositionTakesGroupNumber(int position) const {
  const ui::ListViewCtl* grid = ListView(kGridId);
  int open = 0;
  for (int r = 0; r < grid->GetItemCount() && open == 0; ++r)
    if (plat::FindChar(grid->GetItemText(r, 0), '{') != std::string::npos) open = r + 1;
  if (open == 0 || position <= open) return false;
  for (int r = open; r < grid->GetItemCount(); ++r)
    if (plat::FindChar(grid->GetItemText(r, 0), '[') != std::string::npos) return position <= r + 1;
  return true;
}

bool CDxfPatternDlg::FieldsFit(bool overwrite, int row) {
  const std::string name = GetDlgItemText(kName);
  const std::string number = GetDlgItemText(kNumber);
  if (name.empty() || number.empty()) return ui::MessageBoxId(kMsgNoData), false;
  // The whole number read by the number rule: "12x" is unsuitable.
  double value = 0;
  if (!HasNumber(ReadNumberText(number, &value))) return ui::MessageBoxId(kMsgUnsuitableData), false;
  if (value < 0 || value > 999999) return ui::MessageBoxId(kMsgBadNumber), false;
  const std::string last = LastChar(name);
  if ((last == "り" && value >= 10) || (last == "質" && (value < 10 || value > 90)))
    return ui::MessageBoxId(kMsgUnsuitableData), false;
  ui::ListViewCtl* grid = ListView(kGridId);
  if (grid->GetItemCount() >= kMaxRows) return ui::MessageBoxId(kMsgTooMuchData), false;
  int same = -1;
  for (int r = 0; r < grid->GetItemCount() && same < 0; ++r)
    if (grid->GetItemText(r, 0) == name) same = r;
  if (overwrite) {
    if (row < 0) return ui::MessageBoxId(kMsgSpecifyPosition), false;
    if (same >= 0 && same != row) return ui::MessageBoxId(kMsgSameName), false;
  } else {
    if (same >= 0) return ui::MessageBoxId(kMsgSameName), false;
    // An empty grid takes its first row without a selection.
    if (row < 0 && grid->GetItemCount() > 0) return ui::MessageBoxId(kMsgSpecifyPosition), false;
  }
  if (value >= 10000 && !PositionTakesGroupNumber((row < 0 ? 0 : row) + 1))
    return ui::MessageBoxId(kMsgGroupPatternPlace), false;
  return true;
}

void CDxfPatternDlg::OnInsert() {
  if (!NameFits()) return;
  const int row = GetSelectedListRow(*this, kGridId);
  if (FieldsFit(false, row)) {
    const DxfPatternRow cells = FieldsRow();
    const int at = row < 0 ? 0 : row;
    if (AddListCellText(*this, at, 0, cells.name, kGridId)) {
      PutRow(at, cells);
      ClearFields();
      changed_ = true;
    }
  }
  GotoDlgCtrl(kName);
}

void CDxfPatternDlg::OnOverwrite() {
  ui::ListViewCtl* grid = ListView(kGridId);
  if (grid->GetItemCount() == 0) return;
  if (!NameFits()) return;
  const int row = GetSelectedListRow(*this, kGridId);
  if (FieldsFit(true, row)) {
    PutRow(row, FieldsRow());
    ClearFields();
    changed_ = true;
  }
  if (row >= 0) grid->SetItemState(row, 0, ui::kLvisSelected);
  GotoDlgCtrl(kName);
}

void CDxfPatternDlg::OnEdit() {
  const int row = GetSelectedListRow(*this, kGridId);
  if (row < 0) return;
  const DxfPatternRow cells = GridRow(row);
  if (!cells.heading.empty() || IsPatternGroupHeading(cells.name)) {
    ui::MessageBoxId(kMsgCannotSpecify);
    return;
  }
  SetDlgItemText(kName, cells.name);
  SetDlgItemText(kSymbol, cells.symbol);
  SetDlgItemText(kNumber, cells.number);
  CheckDlgButton(kDensity, plat::FindChar(cells.density, 'o') != std::string::npos ? 1 : 0);
  CheckDlgButton(kConsistency, plat::FindChar(cells.consistency, 'o') != std::string::npos ? 1 : 0);
}

void CDxfPatternDlg::OnDelete() {
  const int row = GetSelectedListRow(*this, kGridId);
  if (row < 0) return;
  if (ui::MessageBoxId(kMsgDeleteMarkedRow, ui::MbButtons::YesNo) != ui::IDYES) return;
  ListView(kGridId)->DeleteItem(row);
  ClearFields();
  changed_ = true;
}

void CDxfPatternDlg::OnClickCatalogue(const ui::NotifyInfo& info) {
  if (info.item < 0) return;
  const std::string first = ListView(kCatalogueId)->GetItemText(info.item, 0);
  if (IsPatternGroupHeading(first)) {
    ui::MessageBoxId(kMsgCannotSpecify);
    return;
  }
  // A catalogue number the number rule does not read is shown as it stands.
  SetDlgItemText(kNumber,
                 HasNumber(ReadNumberText(first)) ? plat::Format("%d", ReadCellInteger(first)) : TrimBlanks(first));
}

void CDxfPatternDlg::OnOK() {
  if (!UpdateData(true)) return;
  std::vector<DxfPatternRow> rows;
  const int count = ListView(kGridId)->GetItemCount();
  for (int r = 0; r < count; ++r) rows.push_back(GridRow(r));
  if (mapUnreadable_) {
    ShowSaveFailure(kMsgCannotSave, path, UnreadFileNotRewrittenText());
    return;
  }
  if (!WriteDxfPatternMap(path, rows)) {
    ShowSaveFailure(kMsgCannotSave, path);
    return;
  }
  changed_ = false;
  EndDialog(ui::IDOK);
}

void CDxfPatternDlg::OnCancel() {
  if (changed_ && ui::MessageBoxId(kMsgDataChanged, ui::MbButtons::YesNo) != ui::IDYES) return;
  EndDialog(ui::IDCANCEL);
}

}  // namespace borlex
