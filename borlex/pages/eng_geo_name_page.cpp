/*
 * Page B records, for each layer depth, a rock or soil name, its symbol, the rock group and up to
 * three sets of four codes. Four picker lists, loaded from code master files, put a picked code
 * into the matching field of the current set. Each picker's name and symbol can be appended to the
 * layer's or can replace them. The rock group enables sets 2 and 3, and choosing a set by its
 * radio button enables it in any case. On save, ComposeSectionFile writes a leading <コア情報> line
 * and, under option bit 0x40, leaves out sets 2 and 3 when they hold no code.
 */
#include "borlex/pages/eng_geo_name_page.h"

#include <algorithm>

#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/strings.h"
#include "borlex/settings/options.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kRockGroup = 1026,
  kName = 1010,
  kSymbol = 1011,
  // 999 rather than 1024, the 追加 id of the other pages, because 1024 is the list of kPickers[1];
  // the config therefore names the three buttons itself.
  kAdd = 999,
  kOverwrite = 1045,
  kDeleteRow = 1025,
};

// The four code fields (岩相, 岩石, 変成岩岩相, 変成岩岩石) of sets 1 to 3.
constexpr int kSetFields[3][4] = {{1013, 1014, 1000, 1001}, {1047, 1027, 1028, 1002}, {1003, 1008, 1015, 1029}};
// Radio buttons for sets 1 to 3; the first starts the radio group.
constexpr int kSetRadios[3] = {1055, 1004, 1005};
// Records written with set 2 or 3 only when it holds a code.
constexpr int kOnlyFilledSetsBit = 0x40;

// A picker list, its master and the controls around it.
struct Picker {
  int listId;
  const char* master;  // in DataFolder + "\mst"
  int nameWidth;
  int nameEdit;
  int symbolEdit;
  int appendButton;   // ＋
  int replaceButton;  // ↑
};

// Picker k fills field k of the current set's kSetFields row: 0 岩相, 1 岩石, 2 変成岩岩相, 3 変成岩岩石.
constexpr Picker kPickers[4] = {
    {1023, "\\B09ZTK1.mst", 108, 1048, 1050, 1037, 1020},
    {1024, "\\B09DZTK2.mst", 108, 1051, 1052, 1043, 1021},
    {1041, "\\B09H1.mst", 154, 1151, 1056, 1018, 1022},
    {1057, "\\B09H2.mst", 108, 1152, 1058, 1019, 1033},
};

GridColumn Column(const char* heading, int width, int fieldId) { return {heading, width, fieldId, 1}; }

// Grid order is depth, name, symbol, group, then set 1 at indexes 4..7, set 2 at 8..11 and set 3
// at 12..15. ComposeSectionFile and OnGridClicked depend on these positions.
const GridPageConfig kConfig{
    .record = &EngGeoNameTagTable,
    .columns =
        {
            Column("m", 40, kDepth),
            Column("岩石土名", 120, kName),
            Column("記号", 50, kSymbol),
            {"群", 26, kRockGroup, 1, false, 0, ValueFormat::AsTyped, true, true, true},
            Column("1岩相", 70, 1013),
            Column("1岩石", 70, 1014),
            Column("1変-岩相", 70, 1000),
            Column("1変-岩石", 70, 1001),
            Column("2岩相", 68, 1047),
            Column("2岩石", 68, 1027),
            Column("2変-岩相", 68, 1028),
            Column("2変-岩石", 68, 1002),
            Column("3岩相", 64, 1003),
            Column("3岩石", 64, 1008),
            Column("3変-岩相", 64, 1015),
            Column("3変-岩石", 64, 1029),
        },
    .rowLimit = CEngGeoNamePageDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
    .addButton = kAdd,
    .deleteButton = kDeleteRow,
    .overwriteButton = kOverwrite,
    .detailFlag = false,  // 1003 is the 岩相 of set 3
};

// One picker's controls, at x: name and symbol, ＋ and ↑, the list. Each
// list is as wide as its four columns with a nine-digit code, its longest
// shipped name and its scroll bar, so that no code is cut; the grid holds its
// sixteen columns with nine-digit codes in all twelve; the page fits a
// 1366 x 768 screen.
#define PICKER_CONTROLS(p, x, w)                                                                  \
  {p.nameEdit, CtlClass::Edit, "", XYWH(x, 432, w - 56, 22)},                                     \
      {p.symbolEdit, CtlClass::Edit, "", XYWH(x + w - 52, 432, 52, 22), ui::kReadOnly},             \
      {p.appendButton, CtlClass::Button, "＋", XYWH(x, 458, 40, 24)},                               \
      {p.replaceButton, CtlClass::Button, "↑", XYWH(x + 44, 458, 40, 24)},                          \
  {                                                                                               \
    p.listId, CtlClass::ListView, "", XYWH(x, 486, w, 164), ui::kSingleSel                        \
  }

// The pickers sit side by side: 10+310 ends before 326, 326+316 before 648, 648+340 before 994,
// and 994+294 ends at 1288, inside the 1300-wide page.
const ui::DialogTemplate kTemplate{
    139, "B 工学的地質区分名 現場土質名", XYWH(0, 0, 1300, 696),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 1300, 696), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(1220, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度 m", XYWH(10, 10, 60, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 60, 22)},
        {2002, CtlClass::Static, "岩石群", XYWH(80, 10, 150, 18)},
        {kRockGroup, CtlClass::ComboBox, "", XYWH(80, 30, 150, 110), ui::kDropDown,
         {"1  単一種の岩石", "2  互層", "3  混在岩", ""}},
        {2003, CtlClass::Static, "岩石土名", XYWH(240, 10, 260, 18)},
        {kName, CtlClass::Edit, "", XYWH(240, 30, 260, 22)},
        {2004, CtlClass::Static, "記号", XYWH(510, 10, 90, 18)},
        {kSymbol, CtlClass::Edit, "", XYWH(510, 30, 90, 22)},
        {2005, CtlClass::Static, "岩相", XYWH(50, 60, 120, 18)},
        {2006, CtlClass::Static, "岩石", XYWH(176, 60, 120, 18)},
        {2007, CtlClass::Static, "変成岩岩相", XYWH(302, 60, 120, 18)},
        {2008, CtlClass::Static, "変成岩岩石", XYWH(428, 60, 120, 18)},
        {kSetRadios[0], CtlClass::RadioButton, "1", XYWH(10, 80, 36, 22), ui::kAuto | ui::kGroup},
        {kSetFields[0][0], CtlClass::Edit, "", XYWH(50, 80, 120, 22)},
        {kSetFields[0][1], CtlClass::Edit, "", XYWH(176, 80, 120, 22)},
        {kSetFields[0][2], CtlClass::Edit, "", XYWH(302, 80, 120, 22)},
        {kSetFields[0][3], CtlClass::Edit, "", XYWH(428, 80, 120, 22)},
        {kSetRadios[1], CtlClass::RadioButton, "2", XYWH(10, 106, 36, 22), ui::kAuto},
        {kSetFields[1][0], CtlClass::Edit, "", XYWH(50, 106, 120, 22)},
        {kSetFields[1][1], CtlClass::Edit, "", XYWH(176, 106, 120, 22)},
        {kSetFields[1][2], CtlClass::Edit, "", XYWH(302, 106, 120, 22)},
        {kSetFields[1][3], CtlClass::Edit, "", XYWH(428, 106, 120, 22)},
        {kSetRadios[2], CtlClass::RadioButton, "3", XYWH(10, 132, 36, 22), ui::kAuto},
        {kSetFields[2][0], CtlClass::Edit, "", XYWH(50, 132, 120, 22)},
        {kSetFields[2][1], CtlClass::Edit, "", XYWH(176, 132, 120, 22)},
        {kSetFields[2][2], CtlClass::Edit, "", XYWH(302, 132, 120, 22)},
        {kSetFields[2][3], CtlClass::Edit, "", XYWH(428, 132, 120, 22)},
        {kAdd, CtlClass::Button, "追加", XYWH(620, 80, 80, 28), ui::kGroup},
        {kOverwrite, CtlClass::Button, "上書き", XYWH(710, 80, 80, 28)},
        {kDeleteRow, CtlClass::Button, "行削除", XYWH(800, 80, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 166, 1280, 256), ui::kSingleSel},
        PICKER_CONTROLS(kPickers[0], 10, 310),
        PICKER_CONTROLS(kPickers[1], 326, 316),
        PICKER_CONTROLS(kPickers[2], 648, 340),
        PICKER_CONTROLS(kPickers[3], 994, 294),
        {ui::IDOK, CtlClass::Button, "OK", XYWH(1090, 658, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "キャンセル", XYWH(1190, 658, 100, 30)},
    }};

#undef PICKER_CONTROLS

// A text with '[' or '{' is a heading. In the lists a heading shows "－－－" as its symbol and has no
// code, and OnPick refuses it.
bool IsHeading(const std::string& text) {
  return plat::FindChar(text, '[') != std::string::npos || plat::FindChar(text, '{') != std::string::npos;
}

// Checks the four fields from index from on; callers pass 8 and 12, the first fields of sets 2 and
// 3, after padding the record to 16 values.
bool AnyFilled(const RecordValues& values, std::size_t from) {
  for (std::size_t i = from; i < from + 4; ++i)
    if (!values[i].empty()) return true;
  return false;
}

}  // namespace

CEngGeoNamePageDlg::CEngGeoNamePageDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  // set is captured by value, so each radio's handler keeps its own set number.
  for (int set = 1; set <= 3; ++set)
    Bind(kSetRadios[set - 1], ui::Notify::Clicked, [this, set] { SetCurrentSet(set); });
  // Each picker binds three handlers by index k: a click in its list picks, ＋ appends and ↑
  // replaces.
  for (int k = 0; k < 4; ++k) {
    Bind(kPickers[k].listId, ui::Notify::Clicked, [this, k] { OnPick(k); });
    Bind(kPickers[k].appendButton, ui::Notify::Clicked, [this, k] { TakePickerName(k, true); });
    Bind(kPickers[k].replaceButton, ui::Notify::Clicked, [this, k] { TakePickerName(k, false); });
  }
}

void CEngGeoNamePageDlg::OnInitPage() {
  // With rock group 1 the rule below disables sets 2 and 3, so a new page starts with set 1 only.
  SetCurrentSet(1);
  SetDlgItemText(kRockGroup, "1");
  ApplyRockGroupRule();
  for (const Picker& p : kPickers) {
    ListView(p.listId)->SetExtendedStyle(ui::kLvsExFullRowSelect);
    InsertListColumn(*this, 0, p.nameWidth, "名称", p.listId);
    InsertListColumn(*this, 1, 48, "記号", p.listId);
    InsertListColumn(*this, 2, 75, "コード", p.listId);
    InsertListColumn(*this, 3, 24, "-", p.listId);
    // For example, the first picker reads DataFolder() followed by \mst\B09ZTK1.mst.
    LoadCodeMasterList(DataFolder() + "\\mst" + p.master, p.listId);
  }
}

void CEngGeoNamePageDlg::LoadCodeMasterList(const std::string& path, int listId) {
  ListView(listId)->SetExtendedStyle(ui::kLvsExFullRowSelect);
  plat::fs::LineReader in;
  // A master that cannot be opened shows its path in a message box and leaves its list empty.
  if (!in.Open(path, plat::fs::LineReader::kText)) {
    ui::MessageBoxText(path);
    return;
  }
  std::string line;
  // New entries go after any rows the list already holds.
  int row = ListView(listId)->GetItemCount();
  // Whole lines: a long master line stays one entry.
  while (in.ReadLine(line)) {
    // Blank lines and lines starting with "//" are skipped.
    if (line.empty() || line.compare(0, 2, "//") == 0) continue;
    std::string name, code, symbol, fourth;
    // Field 1 is the name. Fields 2, 3 and 4 are the code, the symbol and a fourth value, shown in
    // list columns 2, 1 and 3.
    GetCsvField(name, line, 1);
    if (IsHeading(line)) {
      symbol = "－－－";
    } else {
      GetCsvField(code, line, 2);
      GetCsvField(symbol, line, 3);
      GetCsvField(fourth, line, 4);
    }
    // When the name cannot be added, the line is dropped and row does not advance, so the next
    // entry takes the same row.
    if (!AddListCellText(*this, row, 0, name, listId)) continue;
    AddListCellText(*this, row, 1, symbol, listId);
    AddListCellText(*this, row, 2, code, listId);
    AddListCellText(*this, row, 3, fourth, listId);
    ++row;
  }
}

void CEngGeoNamePageDlg::EnableSet(int set, bool on) {
  // set counts from 1.
  for (int id : kSetFields[set - 1]) EnableItem(id, on);
}

void CEngGeoNamePageDlg::ApplyRockGroupRule() {
  // A code of 1 disables sets 2 and 3, 2 disables set 3 only, and any other value enables both.
  const int code = TrimComboToCode(kRockGroup);
  EnableSet(2, code != 1);
  EnableSet(3, code != 1 && code != 2);
}

void CEngGeoNamePageDlg::SetCurrentSet(int set) {
  // currentSet_ selects the kSetFields row that OnPick writes.
  currentSet_ = set;
  for (int s = 1; s <= 3; ++s) CheckDlgButton(kSetRadios[s - 1], s == set ? 1 : 0);
  // A set chosen for the pickers takes codes even where the rock group has none.
  if (set >= 2) EnableSet(set, true);
  // After a set change, ＋ and ↑ have nothing to take until a new pick.
  ClearPickerEdits();
}

void CEngGeoNamePageDlg::ClearPickerEdits() {
  for (const Picker& p : kPickers) {
    SetDlgItemText(p.nameEdit, "");
    SetDlgItemText(p.symbolEdit, "");
  }
}

bool CEngGeoNamePageDlg::OnLeaveField(int column) {
  // Column 4, counted from 1, is the group column.
  if (column == 4) ApplyRockGroupRule();
  return true;
}

void CEngGeoNamePageDlg::OnGridClicked(int row) {
  if (row < 1) return;
  // Grid column 3, counted from 0, is the group. A row with no group from 1 to 3 keeps the current
  // enabling; otherwise the rule reads the combo, not this cell.
  const std::string group = Grid()->GetItemText(row - 1, 3);
  if (group == "1" || group == "2" || group == "3") ApplyRockGroupRule();
  ClearPickerEdits();
}


// A picked entry's code goes into the picker's field of the current set, its
// name and symbol into the picker's edits; a heading cannot be picked.
void CEngGeoNamePageDlg::OnPick(int picker) {
  const Picker& p = kPickers[picker];
  // With no selection (-1) nothing is copied, but the row is still updated from the fields.
  const int sel = GetSelectedListRow(*this, p.listId);
  if (sel >= 0) {
    auto* list = ListView(p.listId);
    const std::string name = list->GetItemText(sel, 0);
    if (IsHeading(name)) {
      ui::MessageBoxId(kMsgCannotSpecify);
      return;
    }
    SetDlgItemText(p.nameEdit, name);
    SetDlgItemText(p.symbolEdit, list->GetItemText(sel, 1));
    // For example, picker 2 with set 3 current writes its code into field 1015.
    SetDlgItemText(kSetFields[currentSet_ - 1][picker], list->GetItemText(sel, 2));
  }
  UpdateRowFromFields();
}

// ＋ appends the picker's name and symbol to the layer's, ↑ replaces them.
void CEngGeoNamePageDlg::TakePickerName(int picker, bool append) {
  const Picker& p = kPickers[picker];
  // With ＋, a layer name "砂" and a picked name "礫" give "砂礫"; ↑ gives "礫".
  const std::string name = GetDlgItemText(p.nameEdit), symbol = GetDlgItemText(p.symbolEdit);
  SetDlgItemText(kName, append ? GetDlgItemText(kName) + name : name);
  SetDlgItemText(kSymbol, append ? GetDlgItemText(kSymbol) + symbol : symbol);
  // The row changes only when the grid has a current cell; otherwise only the fields change.
  if (HasCurrentCell()) UpdateRowFromFields();
}

// "<コア情報>" opens the element that the exchange file closes after its last
// section. An empty grid still writes one empty layer with all three sets.
std::string CEngGeoNamePageDlg::ComposeSectionFile(const std::vector<RecordValues>& records) const {
  std::string out = std::string(kCoreInfoStartTag) + "\r\n";
  if (records.empty()) {
    // The empty record has FieldCount values, all empty, and is written with the full table.
    AppendRecord(out, EngGeoNameTagTable, RecordValues(static_cast<std::size_t>(EngGeoNameTagTable.FieldCount())));
    return out;
  }
  // With bit 0x40 set, sets 2 and 3 are written only when they hold a code; without it they are
  // always written.
  const int bits = BedXmlOptionFlags();
  const bool onlyFilled = (bits & kOnlyFilledSetsBit) != 0;
  for (RecordValues values : records) {
    // values is a copy of each record, so the padding leaves the caller's records alone; values
    // past index 15 are never written.
    values.resize(std::max<std::size_t>(values.size(), 16));  // a short record reads as empty sets
    const bool set2 = !onlyFilled || AnyFilled(values, 8);
    const bool set3 = !onlyFilled || AnyFilled(values, 12);
    // The first set always, the second (8..11) and third (12..15) as kept.
    RecordValues kept;
    kept.reserve(16);
    for (std::size_t i = 0; i < 16; ++i)
      if (i < 8 || (i < 12 ? set2 : set3)) kept.push_back(values[i]);
    // kept goes out with the same two flags that chose its values. With the bit set, set 2 empty
    // and set 3 filled, kept holds 12 values: 0..7 and 12..15.
    AppendRecord(out, EngGeoNameRecord(set2, set3), kept);
  }
  return out;
}

}  // namespace borlex
