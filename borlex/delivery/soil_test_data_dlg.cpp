/*
 * Runs the data sheet of one sample. The list hands over a record, sample number and depths
 * through data; OnInitDialog spreads the record's fields into one control each, and OnOK joins the
 * controls back into the hidden record edit that the exchange returns. Three second blocks are
 * edited in their own dialogs, which read and write hidden edits of the sheet. changed_ is set by
 * edits of combos, totals, the Enter key and confirmed second blocks, and OnCancel asks before
 * discarding when it is set.
 */
#include "borlex/delivery/soil_test_data_dlg.h"

#include <iterator>
#include <string>
#include <vector>

#include "borlex/delivery/soil_test_code_lists.h"
#include "borlex/delivery/soil_test_data_form.h"
#include "borlex/delivery/soil_test_sub_dlgs.h"
#include "borlex/grid/form_enter.h"
#include "borlex/settings/options.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using namespace soil_test_form;

namespace {

// The two combos filled from and saved back to the reference dictionary, each with its heading in
// the dictionary.
const std::vector<DictionaryCombo> kDictionaryCombos = {{kCompactionMethod, "締固め試験方法"},
                                                        {kCbrMethod, "CBR試験方法"}};

// Runs a second block on the hidden fields ids; its OK writes them back.
template <class Block, std::size_t N>
bool RunSecondBlock(ui::Dialog& sheet, const int (&ids)[N]) {
  // block.values is indexed in the order of ids; values go in before DoModal and come back only on
  // OK, so a cancelled block leaves the sheet's hidden fields as they were.
  Block block;
  for (std::size_t i = 0; i < N; ++i) block.values[i] = sheet.GetDlgItemText(ids[i]);
  if (block.DoModal() != ui::IDOK) return false;
  for (std::size_t i = 0; i < N; ++i) sheet.SetDlgItemText(ids[i], block.values[i]);
  return true;
}

}  // namespace

CSoilTestDataDlg::CSoilTestDataDlg() : ui::Dialog(SoilTestDataTemplate()) {
  // Leaving any of the three code combos trims its text to the code and marks the sheet changed.
  for (int id : {kConsolidationCode, kShearCode, kPermeabilityCode})
    Bind(id, ui::Notify::KillFocus, [this, id] { OnLeaveCodeCombo(id); });
  Bind(kClassName, ui::Notify::SelChange, [this] { OnClassPicked(); });
  Bind(kComposition, ui::Notify::Clicked, [this] { UpdateCompositionTotal(); });
  // The total is recomputed on leaving silt, clay or fines and on the 組成 button; leaving gravel or
  // sand does not update it.
  for (int id : {kSilt, kClay, kFines}) Bind(id, ui::Notify::KillFocus, [this] { UpdateCompositionTotal(); });
  Bind(kVolumeCompressibility, ui::Notify::KillFocus,
       [this] { CheckExponentFormat(GetDlgItemText(kVolumeCompressibility)); });
  Bind(kConsolidation2, ui::Notify::Clicked, [this] { OnConsolidation2(); });
  Bind(kShear2, ui::Notify::Clicked, [this] { OnShear2(); });
  Bind(kPermeability2, ui::Notify::Clicked, [this] { OnPermeability2(); });
}

void CSoilTestDataDlg::DoDataExchange(ui::DataExchange& dx) {
  dx.Text(kRecord, data.record);
  dx.Text(kSampleNo, data.sampleNumber);
  dx.Text(kTop, data.top);
  dx.Text(kBottom, data.bottom);
}

// The record is spread after the exchange, which would otherwise overwrite
// the fields it shares with the form.
bool CSoilTestDataDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  const std::vector<std::string> fields = SplitSoilTestRecord(GetDlgItemText(kRecord));
  const auto& controls = SoilTestFieldControls();
  // Controls beyond the record's field count are set to empty, so a short record leaves no text in
  // the later controls.
  for (std::size_t n = 0; n < controls.size(); ++n) SetDlgItemText(controls[n], n < fields.size() ? fields[n] : "");
  LoadClasses();
  LoadTestKinds();
  FillDictionaryCombos(*this, dictionary_, kDictionaryCombos);
  // Reset after spreading and loading, so the sheet opens as unchanged whatever those steps did.
  changed_ = false;
  return true;
}

void CSoilTestDataDlg::LoadClasses() {
  const std::string path = SoilClassMasterPath();
  std::vector<SoilClass> classes;
  if (!ReadSoilClasses(path, classes)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return;
  }
  auto* combo = Combo(kClassName);
  for (const SoilClass& c : classes) {
    const int index = combo->AddString(c.name);
    // A negative index means the combo did not add the item; the rest are skipped, and item data
    // is set only for added items.
    if (index < 0) break;
    combo->SetItemData(index, c.symbol);
  }
}

// The list is reported once when it cannot be read; both combos stay empty.
void CSoilTestDataDlg::LoadTestKinds() {
  const std::string& path = ThePaths().groundTestCodePath;
  // Each pair is a combo and the words that pick its test kinds from the one shared list file.
  const std::pair<int, const std::vector<std::string>*> lists[] = {{kConsolidationCode, &ConsolidationTestWords()},
                                                                   {kShearCode, &ShearTestWords()}};
  for (const auto& [id, words] : lists) {
    std::vector<std::string> items;
    if (!ReadTestKindItems(path, *words, items)) {
      ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
      return;
    }
    auto* combo = Combo(id);
    for (const std::string& item : items)
      if (combo->AddString(item) < 0) break;
  }
}

void CSoilTestDataDlg::OnLeaveCodeCombo(int id) {
  TrimComboToCode(*this, id);
  changed_ = true;
}

void CSoilTestDataDlg::OnClassPicked() {
  auto* combo = Combo(kClassName);
  const int sel = combo->GetCurSel();
  // The symbol kept as item data of the picked name is copied into 分類記号; with no selection the
  // symbol is left alone.
  if (sel >= 0) SetDlgItemText(kClassSymbol, combo->GetItemData(sel));
}

void CSoilTestDataDlg::UpdateCompositionTotal() {
  SetDlgItemText(kCompositionTotal, "");
  double sum = 0;
  bool any = false;
  for (int id : {kGravel, kSand, kSilt, kClay, kFines}) {
    const std::string text = GetDlgItemText(id);
    // A text the number rule does not read ("30x") adds nothing.
    double value = 0;
    if (!HasNumber(ReadNumberText(text, &value))) continue;
    sum += value;
    any = true;
  }
  // Example: gravel "10", sand "20.5" and the rest empty give 30.5, shown as "30.5"; when none
  // reads as a number the total stays empty from the clearing above.
  if (any) SetDlgItemText(kCompositionTotal, plat::Format("%.1f", sum));
  changed_ = true;
}

void CSoilTestDataDlg::OnConsolidation2() {
  if (RunSecondBlock<CConsolidation2Dlg>(*this, kConsolidation2Ids)) changed_ = true;
  // Focus moves on to the next group's first control whether or not the block was confirmed.
  GotoDlgCtrl(kFirstStrength);
}

void CSoilTestDataDlg::OnShear2() {
  if (RunSecondBlock<CShear2Dlg>(*this, kShear2Ids)) changed_ = true;
  GotoDlgCtrl(kCompactionMethod);
}

void CSoilTestDataDlg::OnPermeability2() {
  if (RunSecondBlock<CPermeability2Dlg>(*this, kPermeability2Ids)) changed_ = true;
  GotoDlgCtrl(kOtherItem1);
}

bool CSoilTestDataDlg::PreTranslateMessage(ui::Msg& msg) {
  // An Enter key handled as a move between form fields counts as an edit.
  if (PreTranslateFormEnterKey(*this, msg)) {
    changed_ = true;
    return true;
  }
  return ui::Dialog::PreTranslateMessage(msg);
}

// The record of all 97 values, then the blocks it held beyond them as they
// were; a dictionary that cannot be rewritten (4005) keeps the sheet open.
void CSoilTestDataDlg::OnOK() {
  std::vector<std::string> fields;
  for (int id : SoilTestFieldControls()) fields.push_back(GetDlgItemText(id));
  const std::vector<std::string> held = SplitSoilTestRecord(GetDlgItemText(kRecord));
  // Example: 97 controls and a held record of 100 fields: fields 98 to 100 are appended unchanged,
  // so values the form has no control for survive the save.
  if (held.size() > fields.size()) fields.insert(fields.end(), held.begin() + static_cast<long>(fields.size()), held.end());
  SetDlgItemText(kRecord, JoinSoilTestRecord(fields));
  // The joined record is already written to the hidden edit, so when the dictionary save fails the
  // sheet stays open with the new record in place.
  if (!SaveDictionaryCombos(*this, dictionary_, kDictionaryCombos)) return;
  changed_ = false;
  ui::Dialog::OnOK();
}

void CSoilTestDataDlg::OnCancel() {
  // Any answer but yes keeps the sheet open.
  if (changed_ && ui::MessageBoxId(kMsgDataChanged, ui::MbButtons::YesNo) != ui::IDYES) return;
  changed_ = false;
  ui::Dialog::OnCancel();
}

void InstallSoilTestSubDialogs(CSoilTestListDlg& list) {
  // Each runner builds a fresh dialog per call and returns its modal result, copying the texts in
  // and out through the named member.
  list.runLocalCoord = [](CSoilTestListDlg::LocalCoords& texts) {
    CSoilTestLocalCoordDlg dlg;
    return RunWithTexts(dlg, texts, &CSoilTestLocalCoordDlg::texts);
  };
  list.runSoilTestData = [](SoilTestDataHandOver& data) {
    CSoilTestDataDlg dlg;
    return RunWithTexts(dlg, data, &CSoilTestDataDlg::data);
  };
}

}  // namespace borlex
