// The item, style and option buttons of the main dialog: each runs its
// sub-dialog with the current values and takes them back after OK.
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/save_failure.h"
#include "dravix/dialogs/item_dialogs.h"
#include "dravix/item_table_file.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/dialogs/option_dialogs.h"
#include "dravix/log_cells.h"
#include "dravix/pattern_map.h"
#include "dravix/program_state.h"
#include "dravix/dialogs/style_dialogs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

// Stays silent when the saver succeeds; otherwise ShowSaveFailure reports the cannot-save message
// together with the path.
void CDravixDlg::SaveSettingsOrSay(bool (*saver)(const std::string&), const std::string& path) {
  if (!saver(path)) borlex::ShowSaveFailure(borlex::kMsgDxCannotSave, path);
}

// Asks only when reals[16] is above 2.01, so 2.0 through 2.01 passes without a message. For
// example, 2.5 and Yes give 2.0, while No keeps 2.5.
void CDravixDlg::AskWaterTextSize() {
  ConversionSettings& s = Settings();
  if (s.reals[16] > 2.01 && ui::MessageBoxId(borlex::kMsgDxWaterTextOverlap, ui::MbButtons::YesNo) == ui::IDYES)
    s.reals[16] = 2.0;
}

void CDravixDlg::OnKindItems(int kind) {
  if (!FindItemDialogKind(kind)) return;
  ConversionSettings& s = Settings();
  CItemDlg dlg(kind);
  dlg.waterMark = s.reals[kWaterMarkLine];
  dlg.flagReversed = s.ints[kFlagReversedLine];
  dlg.overScale = s.texts[87];
  dlg.gapMode = s.ints[88];
  if (dlg.DoModal() != ui::IDOK) return;
  if (kind != 6) s.reals[kWaterMarkLine] = dlg.waterMark;
  s.ints[kFlagReversedLine] = dlg.flagReversed;
  if (kind == 5) {
    s.texts[87] = dlg.overScale;
    s.ints[88] = dlg.gapMode;
  }
  CopyKindItemColumn(kind);
  ProgramState().conversionKind = kind;
  itemsChanged_ = 1;
  if (kind == 4) AskWaterTextSize();
}

void CDravixDlg::OnSectionItems() {
  ConversionSettings& s = Settings();
  CSectionItemDlg dlg;
  dlg.values = s;
  if (dlg.DoModal() != ui::IDOK) return;
  for (int line : {85, 86, 87, 88}) {
    s.ints[line] = dlg.values.ints[line];
    s.texts[line] = dlg.values.texts[line];
  }
  // Mirrors the Swedish load and maximum into item table 0 with their "=S_..." tags, and into
  // table 1 as the end and step of the second graph scale.
  LogTables& t = Tables();
  t.ActiveItemTable(0, kItemSwedishLoad) = plat::Format("%d =S_iSwdKNv", s.ints[kSwedishLoadLine]);
  t.ActiveItemTable(0, kItemSwedishMax) = s.texts[kSwedishMaxLine] + " =S_sSwdMax";
  t.ActiveItemTable(1, kGraphSecondScaleEnd) = plat::Format("%d", s.ints[kSwedishLoadLine]);
  t.ActiveItemTable(1, kGraphSecondScaleStep) = s.texts[kSwedishMaxLine];
  SaveSettingsOrSay(SaveSettingsFile, ProgramState().paths.systemSettings);
  itemsChanged_ = 1;
}

// Only current kinds 2..6 have a simplified-log style; any other kind returns before a dialog is
// built.
void CDravixDlg::OnSimpleLogStyle() {
  const int kind = ProgramState().conversionKind;
  if (kind < 2 || kind > 6) return;
  ConversionSettings& s = Settings();
  CSimpleLogStyleDlg dlg(kind);
  dlg.values = s;
  if (dlg.DoModal() != ui::IDOK) return;
  const int plotDepth = s.ints[70];
  s = dlg.values;
  if (s.reals[kUnitYLine] >= 2.0 || s.reals[kUnitXLine] >= 2.0)
    ui::MessageBoxId(borlex::kMsgDxScaleNotOne, ui::MbButtons::Ok);
  if (kind == 4) AskWaterTextSize();
  if (kind != 5) s.ints[70] = plotDepth;
  if (kind == 6) {
    s.texts[87].clear();
    s.ints[88] = 0;
  }
  // Kinds 2..6 map to indexes 0..4 of the simplified-log settings paths; for example, kind 4 saves
  // to index 2.
  SaveSettingsOrSay(SaveSettingsFile, ProgramState().paths.simpleLogSettings[static_cast<std::size_t>(kind - 2)]);
}

// Unlike the simplified style, the whole settings block is taken with no line restored, and it is
// saved to the system settings file.
void CDravixDlg::OnSectionStyle() {
  ConversionSettings& s = Settings();
  CSectionStyleDlg dlg;
  dlg.values = s;
  if (dlg.DoModal() != ui::IDOK) return;
  s = dlg.values;
  // Either unit at 2.0 or above only brings an OK message; the values stay as typed and are saved.
  if (s.reals[kUnitYLine] >= 2.0 || s.reals[kUnitXLine] >= 2.0)
    ui::MessageBoxId(borlex::kMsgDxScaleNotOne, ui::MbButtons::Ok);
  SaveSettingsOrSay(SaveSettingsFile, ProgramState().paths.systemSettings);
}

void CDravixDlg::OnCadLogSettings() {
  ConversionSettings& s = Settings();
  // A text size below 1 (or none, or no number) is shown as the usual one.
  double size = 0;
  if (!borlex::HasNumber(borlex::ReadNumberText(s.texts[59], &size)) || size < 1.0) s.texts[59] = "1.8";
  CCadLogDlg dlg;
  dlg.values = s;
  if (dlg.DoModal() != ui::IDOK) return;
  s = dlg.values;
  // One above 4, or a text that is no number, gives way to the usual one.
  const borlex::NumberRead typed = borlex::ReadNumberText(s.texts[59], &size);
  // After OK only the upper limit applies, so a typed 0.5 is kept and saved here; it is shown as
  // 1.8 the next time the dialog opens.
  if (typed == borlex::NumberRead::NotNumber || (borlex::HasNumber(typed) && size > 4.0)) s.texts[59] = "1.8";
  // After saving, the DXF pattern map is reloaded from the path held in the settings and the
  // loaded source is emptied.
  SaveSettingsOrSay(SaveCadLogSettings, ProgramState().paths.cadLogSettings);
  LoadDxfPatternMap(s.texts[kDxfPatternMapPathLine], 0);
  ClearSource();
}

// Cancel leaves the program's log kind unchanged; OK takes the index from the dialog.
void CDravixDlg::OnLogKind() {
  CLogKindDlg dlg;
  dlg.kind = ProgramState().logKind;
  if (dlg.DoModal() == ui::IDOK) ProgramState().logKind = dlg.kind;
}

// Cancel leaves the Enter-key mode unchanged; OK takes the dialog's mode.
void CDravixDlg::OnKeyOption() {
  CKeyOptionDlg dlg;
  dlg.mode = ProgramState().enterKeyMode;
  if (dlg.DoModal() == ui::IDOK) ProgramState().enterKeyMode = dlg.mode;
}

}  // namespace dravix
