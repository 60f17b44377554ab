/*
 * Builds each drawing-item dialog from its ItemDialogKind and moves the kind's column of the
 * shared drawing item table in and out of it. FlowLayout lays out the template from the kind's
 * edits, check boxes, buttons and presets. OnInitDialog copies table cells into the controls found
 * in ItemEditMap; OnOK writes them back and hands the settings lines to the public fields. Focus
 * handlers remember the last frame edit and graph item edit, which the frame buttons and graph
 * lists then fill. For the Swedish member, maxima the user edits are queued in changed_ and tested
 * on leaving the edit or at OK, while filling_ keeps texts the dialog sets itself out of the
 * queue.
 */
#include "dravix/dialogs/item_dialogs.h"

#include <algorithm>

#include "common/message_ids.h"
#include "common/number_text.h"
#include "dravix/dialogs/dialog_kit.h"
#include "dravix/item_table_file.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

using ui::CtlClass;

namespace {

// Index n - 1 holds the edit whose focus sets position n (1 to 4), as used by the focus handlers,
// OnFrameButton and OnGraphList.
constexpr int kFrameEdits[] = {1012, 1013, 1014, 1015};
constexpr int kGraph1Items[] = {1039, 1040, 1041, 1042};
constexpr int kGraph1Maxima[] = {1049, 1050, 1051, 1052};
constexpr int kGraph2Items[] = {1044, 1074, 1075, 1076};
// The Swedish maxima and scale ends tested when the user changes them.
constexpr int kSwedishTested[] = {1049, 1050, 1051, 1055, 1061};
const std::vector<int> kGapRadios{kIdGapNext, kIdGapNext + 1};

// Ids of one graph's controls, in the rock layout.
struct GraphIds {
  const char* heading;
  int list;
  int items[4];
  int maxima[4];
  int grid;
  int row1[4];  // title, from, to, step
  int row2[4];
  // Checking 1108 disables row 1's from edit; checking 1109 disables row 2's.
  int disable1, disable2;  // Swedish check boxes, 0 when none
};
constexpr GraphIds kGraphs[] = {
    {"グラフ１", 1110, {1039, 1040, 1041, 1042}, {1049, 1050, 1051, 1052}, 1059, {1073, 1054, 1055, 1056},
     {1127, 1060, 1061, 1068}, 1108, 1109},
    {"グラフ２", 1111, {1044, 1074, 1075, 1076}, {1077, 1078, 1079, 1080}, 1088, {1082, 1083, 1084, 1085},
     {1128, 1089, 1090, 1091}, 0, 0},
};

// 1047, and any other id, gets the flag caption.
const char* CheckCaption(int id) {
  switch (id) {
    case 1030: return "グラフ１";
    case 1031: return "グラフ２";
    default: return "旗";
  }
}

// The frame-order edits are always added; every other part depends on which ids the kind lists in
// edits.
ui::DialogTemplate ItemTemplate(const ItemDialogKind& k) {
  auto has = [&](int id) { return std::find(k.edits.begin(), k.edits.end(), id) != k.edits.end(); };
  FlowLayout f(k.templateId, k.caption, 760);
  f.Label("描画枠順", 80);
  for (int i = 0; i < 4; ++i) {
    f.Label(plat::Format("%d", i + 1), 14);
    f.Add(kFrameEdits[i], CtlClass::Edit, "", 100);
  }
  f.NewLine();
  for (const FrameButton& b : k.frameButtons) f.Add(b.id, CtlClass::Button, b.caption, 96);
  f.NewLine();
  f.Label("反転", 40);
  for (int id : k.checks) f.Add(id, CtlClass::CheckBox, CheckCaption(id), 100);
  if (k.waterMark) {
    f.NewLine();
    f.Label("水位▽表示位置 描画枠左端から", 210);
    f.Add(1032, CtlClass::Edit, "", 70);
    f.Label("mm（左方－）", 100);
  }
  for (const GraphIds& g : kGraphs) {
    // A graph gets its heading when the kind has its grid, its row-2 title or any of its items.
    // Example: the slide member lists 1128 but no other graph 2 id, so graph 2 shows only a
    // heading and one row-2 title combo.
    const bool any = std::any_of(k.edits.begin(), k.edits.end(), [&](int id) {
      return id == g.grid || id == g.row2[0] || std::find(std::begin(g.items), std::end(g.items), id) != std::end(g.items);
    });
    if (!any) continue;
    f.Heading(g.heading);
    // The list box, items, maxima and grid come only with the graph's first item edit.
    if (has(g.items[0])) {
      f.Block(g.list, CtlClass::ListBox, 160, 90, k.graphNames);
      f.Label("作図グラフ", 90);
      for (int id : g.items) f.Add(id, CtlClass::Edit, "", 110);
      f.NewLine();
      f.Label("最大値", 90);
      for (int id : g.maxima) f.Add(id, CtlClass::Edit, "", 110);
      f.NewLine();
      f.Label("グリッドきざみ", 90);
      f.Add(g.grid, CtlClass::Edit, "", 70);
      f.Label("（グラフ幅=100）%", 140);
      f.NewLine();
    }
    const int* rows[] = {g.row1, g.row2};
    const int disables[] = {g.disable1, g.disable2};
    for (int r = 0; r < 2; ++r) {
      if (!has(rows[r][0])) continue;
      f.Label(r == 0 ? "1行目" : "2行目", 50);
      f.Add(rows[r][0], CtlClass::ComboBox, "", 130, ui::kDropDown,
            std::vector<std::string>(k.titles.begin(), k.titles.end()));
      // The from, to and step edits come only with the row's from edit. The "none" box comes only
      // for the Swedish member, and only on a row that has one, which is graph 1.
      if (has(rows[r][1])) {
        const char* labels[] = {"から", "まで", "きざみ"};
        for (int i = 1; i < 4; ++i) {
          f.Add(rows[r][i], CtlClass::Edit, "", 70);
          f.Label(labels[i - 1], 44);
        }
        if (k.swedish && disables[r]) f.Add(disables[r], CtlClass::CheckBox, "なし", 60);
      }
      f.NewLine();
    }
  }
  if (k.swedish) {
    f.Label("最大値超過時の処理", 140);
    f.Add(kIdOverScale, CtlClass::ComboBox, "", 200, ui::kDropDown,
          {"0 そのまま", "1 最大値で止める", "2 最大値で止め >表示", "3 最大値で止め →表示"});
    f.NewLine();
    f.Label("WswNa無効文字データの扱い", 180);
    f.Radios(kGapRadios, {"次の有効デ-タ使用", "スキップ"}, 150);
    f.NewLine();
  }
  // Presets go last, one button each.
  for (const ItemPreset& p : k.presets) f.Add(p.id, CtlClass::Button, p.caption, 140);
  return f.Finish();
}

// Returns a reference into the shared table at the kind's column, kind - 1, so an assignment
// changes the table at once, not only on OK.
std::string& Cell(const ItemDialogKind& k, int block, int item) {
  return Tables().DrawingItemTable(ItemRow(block, item), k.kind - 1);
}

}  // namespace

// kind must be 2..6, because FindItemDialogKind returns null otherwise and the result is
// dereferenced here. Handlers are bound by id whether or not the template has that control.
CItemDlg::CItemDlg(int kind)
    : DravixDialog(ItemTemplate(*FindItemDialogKind(kind))), kind_(*FindItemDialogKind(kind)) {
  // Each focus handler records the position 1..4 that OnFrameButton and OnGraphList use later.
  for (int n = 1; n <= 4; ++n) {
    Bind(kFrameEdits[n - 1], ui::Notify::SetFocus, [this, n] { focusFrame_ = n; });
    Bind(kGraph1Items[n - 1], ui::Notify::SetFocus, [this, n] { focusGraph1_ = n; });
    Bind(kGraph2Items[n - 1], ui::Notify::SetFocus, [this, n] { focusGraph2_ = n; });
  }
  for (const FrameButton& b : kind_.frameButtons) {
    const char* text = b.text;
    Bind(b.id, ui::Notify::Clicked, [this, text] { OnFrameButton(text); });
  }
  for (int list : {1110, 1111}) Bind(list, ui::Notify::SelChange, [this, list] { OnGraphList(list); });
  for (const ItemPreset& p : kind_.presets) {
    const int id = p.id;
    Bind(id, ui::Notify::Clicked, [this, id] { RunPreset(id); });
  }
  if (kind_.swedish) {
    for (int id : kSwedishTested) {
      // A change is queued once per id, and only when the user made it.
      Bind(id, ui::Notify::Change, [this, id] {
        if (!filling_ && std::find(changed_.begin(), changed_.end(), id) == changed_.end()) changed_.push_back(id);
      });
      // Leaving the edit tests its pending change right away.
      Bind(id, ui::Notify::KillFocus, [this, id] { TestSwedishMaximum(id); });
    }
    // Checked means "none": the row's from edit is disabled.
    Bind(1108, ui::Notify::Clicked, [this] { EnableItem(1054, !IsDlgButtonChecked(1108)); });
    Bind(1109, ui::Notify::Clicked, [this] { EnableItem(1060, !IsDlgButtonChecked(1109)); });
  }
}

// The public settings fields must be set before the dialog runs, because they go into the controls
// here.
bool CItemDlg::OnInitDialog() {
  DravixDialog::OnInitDialog();
  // Opening resets the two unused items of graph 1, Cancel or not.
  Cell(kind_, 1, 19) = "0";
  Cell(kind_, 1, 20) = "0";
  // While filling_ is set, the Change notifications these texts raise are not queued.
  filling_ = true;
  for (const ItemEdit& e : ItemEditMap())
    if (GetDlgItem(e.id)) SetDlgItemText(e.id, Cell(kind_, e.block, e.item));
  const std::pair<int, int> checks[] = {{1030, 5}, {1031, 6}, {1047, 8}};
  // A cell reading 1 checks the box; anything else, including an empty cell, leaves it unchecked.
  for (const auto& [id, item] : checks)
    if (GetDlgItem(id)) CheckDlgButton(id, borlex::ReadCellInteger(Cell(kind_, 0, item)) == 1 ? 1 : 0);
  // Shown with one decimal, so -6 appears as "-6.0".
  if (kind_.waterMark) SetDlgItemText(1032, plat::Format("%.1f", waterMark));
  if (kind_.swedish) {
    SetDlgItemText(kIdOverScale, overScale);
    SetRadioIndex(*this, kGapRadios, gapMode);
  }
  filling_ = false;
  // Nothing set during filling stays queued, and every focus position starts at the first edit.
  changed_.clear();
  focusFrame_ = focusGraph1_ = focusGraph2_ = 1;
  return true;
}

void CItemDlg::OnOK() {
  // An invalid water mark is asked for again and OK stops there, before anything is written back.
  if (kind_.waterMark && !NumberValid(*this, 1032)) return;
  // Iterates over a copy because TestSwedishMaximum erases each id from changed_.
  for (int id : std::vector<int>(changed_)) TestSwedishMaximum(id);
  // The maximum of the first N-value graph item against the style's N maximum.
  for (int n = 0; n < 4; ++n) {
    // Only the first item whose text holds "Ｎ" is checked, and the search stops at the first
    // missing item edit.
    if (!GetDlgItem(kGraph1Items[n])) break;
    if (plat::FindText(GetDlgItemText(kGraph1Items[n]), "Ｎ") == std::string::npos) continue;
    // Example: ints[52] = 1 gives a limit of 60, so a maximum of 50 brings the message. The
    // message is only a warning, and OK goes on.
    const int limit = Settings().ints[52] * 10 + 50;
    if (borlex::ReadCellInteger(GetDlgItemText(kGraph1Maxima[n])) < limit)
      ui::MessageBoxId(borlex::kMsgDxGraphMaximum, ui::MbButtons::Ok);
    break;
  }
  for (const ItemEdit& e : ItemEditMap())
    if (GetDlgItem(e.id)) Cell(kind_, e.block, e.item) = GetDlgItemText(e.id);
  const std::pair<int, int> checks[] = {{1030, 5}, {1031, 6}, {1047, 8}};
  // The check boxes are stored as "1" or "0" in items 5, 6 and 8 of block 0.
  for (const auto& [id, item] : checks)
    if (GetDlgItem(id)) Cell(kind_, 0, item) = IsDlgButtonChecked(id) ? "1" : "0";
  // An empty edit is 0 (one that is no number was asked for again above).
  if (kind_.waterMark) waterMark = borlex::ReadCellNumber(GetDlgItemText(1032));
  // Without the check box, flagReversed keeps the value it was given.
  if (GetDlgItem(1047)) flagReversed = IsDlgButtonChecked(1047) ? 1 : 0;
  if (kind_.swedish) {
    overScale = GetDlgItemText(kIdOverScale);
    const int gap = RadioIndex(*this, kGapRadios);
    // An index of -1 (none checked) leaves gapMode as it was given.
    if (gap >= 0) gapMode = gap;
  }
  EndDialog(ui::IDOK);
}

// Public, so a caller can apply a preset by its button id. An id that is not among the kind's
// presets does nothing.
void CItemDlg::RunPreset(int id) {
  auto it = std::find_if(kind_.presets.begin(), kind_.presets.end(), [id](const ItemPreset& p) { return p.id == id; });
  if (it == kind_.presets.end()) return;
  // filling_ stays set so these texts are not queued, and changed_ is cleared afterwards, so
  // preset maxima skip the Swedish test.
  filling_ = true;
  if (it->clears) {
    // Empties every listed item edit; the water-mark edit 1032 is not among them.
    for (int e : kind_.edits) SetDlgItemText(e, "");
    for (int c : {1030, 1031})
      if (GetDlgItem(c)) CheckDlgButton(c, 0);
  }
  ApplyValues(*this, {}, it->values);
  filling_ = false;
  changed_.clear();
}

// focusFrame_ is 1..4, set by the focus handlers and reset to 1 by OnInitDialog. Example: with
// frame 2 focused last, the 岩級 button puts "岩級" into 1013.
void CItemDlg::OnFrameButton(const char* text) { SetDlgItemText(kFrameEdits[focusFrame_ - 1], text); }

// The target is the last focused item edit of graph 1 or graph 2. Nothing happens without the
// list, that edit or a selection, and a picked name holding "（", such as "（なし）", empties the edit.
void CItemDlg::OnGraphList(int listId) {
  ui::ListBoxCtl* list = ListBox(listId);
  const int edit = listId == 1110 ? kGraph1Items[focusGraph1_ - 1] : kGraph2Items[focusGraph2_ - 1];
  if (!list || !GetDlgItem(edit) || list->GetCurSel() < 0) return;
  const std::string text = list->GetText(list->GetCurSel());
  SetDlgItemText(edit, plat::FindText(text, "（") == std::string::npos ? text : "");
}

// Sets a text without queueing it for the Swedish test, so the test's own replacements are not
// tested again.
void CItemDlg::SetQuietly(int id, const std::string& text) {
  filling_ = true;
  SetDlgItemText(id, text);
  filling_ = false;
}

// Each queued change is tested once: the id is removed first, so a later focus loss or OK skips it
// unless the user changes it again.
void CItemDlg::TestSwedishMaximum(int id) {
  auto it = std::find(changed_.begin(), changed_.end(), id);
  if (it == changed_.end()) return;
  changed_.erase(it);
  const std::string text = GetDlgItemText(id);
  if (text.empty()) return;  // nothing typed yet: nothing to test
  double v = 0;
  // Only 200, 400 and 800 pass. Any other number, or text holding no number, brings the message
  // and becomes 800; for example, 500 becomes 800.
  if (!borlex::HasNumber(borlex::ReadNumberText(text, &v)) || (v != 200 && v != 400 && v != 800)) {
    ui::MessageBoxId(borlex::kMsgDxSwedishMaximum, ui::MbButtons::Ok);
    SetQuietly(id, "800");
  }
  // Row 1's "to" value is copied into row 1's step, whether it passed or was replaced; 400 in 1055
  // makes 1056 read 400.
  if (id == 1055) SetQuietly(1056, GetDlgItemText(1055));
}

}  // namespace dravix
