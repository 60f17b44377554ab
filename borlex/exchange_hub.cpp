#include "borlex/exchange_hub.h"

#include "borlex/bed_open.h"
#include "borlex/bed_save.h"
#include "borlex/hub_save_check.h"
#include "common/observation_notes.h"
#include "common/record_tables.h"
#include "common/strings.h"
#include "borlex/settings/options.h"
#include "borlex/page_runner.h"
#include "borlex/sections/section_table.h"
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
  for (const SectionInfo& s : SectionTable) {
    if (!s.button) continue;
    int col = i / 12, row = i % 12;
    int x = 10 + col * 192, y = 76 + row * 34;
    add(s.button, CtlClass::Button, s.caption, XYWH(x, y, 120, 28));
    // A detail section with a count of its own shows it beside its button;
    // both boxes share the column's width, within the path field's margin.
    const SectionInfo* detail = s.detailSection ? FindSection(s.detailSection) : nullptr;
    const bool twoBoxes = detail && detail->countBox >= 0;
    add(kCountBoxIds[s.countBox], CtlClass::Edit, "", XYWH(x + 124, y + 3, twoBoxes ? 28 : 40, 22),
        ui::kReadOnly | ui::kNoTabStop);
    if (twoBoxes)
      add(kCountBoxIds[detail->countBox], CtlClass::Edit, "", XYWH(x + 154, y + 3, 22, 22),
          ui::kReadOnly | ui::kNoTabStop);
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

}  // namespace

int CBoringExchangeDlg::CountBoxId(int box) { return box >= 0 && box < kCountBoxCount ? kCountBoxIds[box] : 0; }

CBoringExchangeDlg::CBoringExchangeDlg() : ui::Dialog(HubTemplate()) {
  for (const SectionInfo& s : SectionTable)
    if (s.button) Bind(s.button, ui::Notify::Clicked, [this, n = s.number] { OnSectionButton(n); });
  Bind(1075, ui::Notify::Clicked, [this] { OnNew(); });
  Bind(1034, ui::Notify::Clicked, [this] {
    OpenBoringExchangeFile(*this);
    UpdateAllSectionCounts();
  });
  Bind(1016, ui::Notify::Clicked, [this] {
    OpenLogFile(*this);
    UpdateAllSectionCounts();
  });
}

bool CBoringExchangeDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  LoadBoringCodeTable();
  SetDlgItemText(1077, "調査名");
  SetDlgItemText(1078, "調査位置住所");
  SetDlgItemText(1079, "ボーリング名");
  // The file the data belong to, whenever they came from one.
  SetDlgItemText(1006, WorkSourcePath());
  UpdateAllSectionCounts();
  return true;
}

// A section the hub counts whose work file went meanwhile is named before
// anything is written; stopped there, the hub stays open as it was.
void CBoringExchangeDlg::OnOK() {
  if (ConfirmSectionsAsShown(*this)) SaveBoringExchangeFile(*this);
}

int CBoringExchangeDlg::UpdateSectionCount(int box, int section) {
  int count = CountSectionRows(section, this);
  if (box >= kCountBoxCount || box < 0) return -1;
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
  // The title's values are shown again from the title's work file: a title
  // without them shows none, not those of the borehole before.
  for (int id : {1050, 1052, 1056}) SetDlgItemText(id, "");
  for (const SectionInfo& s : SectionTable)
    if (s.countBox >= 0) UpdateSectionCount(s.countBox, s.number);
}

void CBoringExchangeDlg::OnSectionButton(int section) {
  const SectionInfo& s = SectionTable[section];
  // A page that changed a work file leaves an edit no saved file holds.
  const std::string before = WorkFilesSnapshot();
  struct MarkIfChanged {
    const std::string& before;
    ~MarkIfChanged() {
      if (WorkFilesSnapshot() != before) MarkWorkFilesEdited();
    }
  } mark{before};
  int flag = RunSectionPage(s.number * 10);
  if (flag < 0) return;  // no page for this section yet
  // A page that asked for its details: the detail page follows, and its count
  // is refreshed when it has one.
  if (s.detailSection && flag == 1) {
    RunSectionPage(s.detailSection * 10);
    const SectionInfo& detail = SectionTable[s.detailSection];
    if (detail.countBox >= 0) UpdateSectionCount(detail.countBox, detail.number);
  }
  ui::CurrentFrontEnd().Invalidate(*this);
  UpdateSectionCount(s.countBox, s.number);
}

void CBoringExchangeDlg::OnNew() {
  if (ui::MessageBoxText("現在入力中のデータをすべて削除します", ui::MbButtons::OkCancel) == ui::IDOK) {
    for (int i = 1; i <= kSectionCount; ++i) plat::fs::Remove(SectionWorkFilePath(i * 10));
    ResetSectionFiles();
    ClearWorkFilesEdited();
    ClearWorkSourcePath();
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
      if (row >= table.RowLimit()) return;
    }
  }
}

int TruncateLongObservations(int limit) {
  return TruncateLongObservations(BoringTables(), limit, CurrentOpenAccount());
}

}  // namespace borlex
