#include "borlex/delivery/data_sheet_dlg.h"

#include <algorithm>
#include <cstdio>

#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/imported_log_fields.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/result_list_combos.h"
#include "borlex/delivery/save_judge.h"
#include "borlex/delivery/xml_parser_check.h"
#include "borlex/grid/form_enter.h"
#include "borlex/settings/options.h"
#include "common/date_text.h"
#include "common/element_reader.h"
#include "common/list_helpers.h"
#include "common/machine_dependent.h"
#include "common/save_failure.h"
#include "common/message_ids.h"
#include "common/outside_text.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kTestList = 1087, kTestCode = 1039, kTestName = 1040, kJis = 1041, kJgs = 1042, kDtd = 1102, kSummary = 1015,
  kFixedText = 1090, kDateFrom = 1008, kDateTo = 1013, kSite = 1004, kSamples = 1024, kSampleSerial = 1055,
  kSampleNo = 1017, kTaking = 1050, kTop = 1006, kBottom = 1010, kMethodCode = 1005, kMethodText = 1146,
  kPrecision = 1007, kDatum = 1044, kFileName = 1083, kOpenedName = 1159, kOpen = 1034, kOpenLogs = 1016,
  kLaunch = 1038,
};

constexpr const char* kSaveFilter = "データシート交換用データ(TSnnnmmm.XML)|TS*.XML|すべて(*.*)|*.*||";
constexpr const char* kOpenFilter = "データシート交換用データ(TSnnnmmm.XML)|*.XML|すべて(*.*)|*.*||";
const ManagementIndex kTsIndex("\\FileTs.ndx");
// What 保存 says of an empty test code (message 4010's field).
constexpr const char* kTestCodeRequired =
    "試験コード: 試験を表す必須の項目です. 空のままでは納品できず, 開き直しても試験が分かりません";

// A combo offering the result list's items of its id.
ui::ControlTemplate ResultCombo(int id, ui::Rect r) { return Combo(id, r, ResultListComboItems(id)); }

std::vector<ui::ControlTemplate> Controls() {
  return {
      Label(2001, "↓クリックで選択", XYWH(10, 6, 200, 18)),
      {kTestList, CtlClass::ListView, "", XYWH(10, 26, 460, 250), ui::kSingleSel},
      Label(2002, "試験コード", XYWH(480, 30, 70, 18)),
      Field(kTestCode, XYWH(552, 26, 80, 22)),
      Label(2003, "DTD", XYWH(640, 30, 30, 18)),
      Field(kDtd, XYWH(672, 26, 80, 22)),
      Label(2004, "試験名称", XYWH(480, 56, 70, 18)),
      Field(kTestName, XYWH(552, 52, 420, 22)),
      Label(2005, "JIS番号", XYWH(480, 82, 70, 18)),
      Field(kJis, XYWH(552, 78, 150, 22)),
      Label(2006, "JGS番号", XYWH(710, 82, 60, 18)),
      Field(kJgs, XYWH(772, 78, 150, 22)),
      {kSummary, CtlClass::Edit, "", XYWH(480, 104, 492, 22), ui::kReadOnly},
      Label(2007, "調査件名", XYWH(480, 134, 70, 18)),
      Field(1000, XYWH(552, 130, 420, 22)),
      Label(2008, "試験年月日", XYWH(480, 160, 70, 18)),
      Field(kDateFrom, XYWH(552, 156, 100, 22)),
      Label(2009, "～", XYWH(656, 160, 16, 18)),
      Field(kDateTo, XYWH(674, 156, 100, 22)),
      Label(2010, "試験者", XYWH(480, 186, 70, 18)),
      Field(1003, XYWH(552, 182, 220, 22)),
      Label(2011, "調査業者名", XYWH(480, 212, 70, 18)),
      Field(1057, XYWH(552, 208, 420, 22)),
      Label(2012, "発注機関", XYWH(480, 238, 70, 18)),
      Field(1073, XYWH(552, 234, 420, 22)),
      Label(2013, "地点名", XYWH(10, 290, 60, 18)),
      Field(kSite, XYWH(72, 286, 180, 22)),
      Label(2014, "フォルダ名", XYWH(260, 290, 70, 18)),
      Field(1012, XYWH(332, 286, 120, 22)),
      Label(2015, "経度 °′”", XYWH(10, 316, 60, 18)),
      Field(1026, XYWH(72, 312, 40, 22)),
      Field(1028, XYWH(114, 312, 36, 22)),
      Field(1030, XYWH(152, 312, 80, 22)),
      Label(2016, "緯度 °′”", XYWH(240, 316, 60, 18)),
      Field(1056, XYWH(302, 312, 40, 22)),
      Field(1023, XYWH(344, 312, 36, 22)),
      Field(1027, XYWH(382, 312, 80, 22)),
      Label(2017, "取得方法", XYWH(10, 342, 60, 18)),
      ResultCombo(kMethodCode, XYWH(72, 338, 180, 120)),
      Label(2018, "補足説明", XYWH(260, 342, 60, 18)),
      ResultCombo(kMethodText, XYWH(322, 338, 250, 120)),
      Label(2019, "読取精度", XYWH(10, 368, 60, 18)),
      ResultCombo(kPrecision, XYWH(72, 364, 180, 140)),
      Label(2020, "測地系", XYWH(260, 368, 60, 18)),
      ResultCombo(kDatum, XYWH(322, 364, 180, 120)),
      Label(2021, "標高", XYWH(510, 368, 40, 18)),
      Field(1051, XYWH(552, 364, 80, 22)),
      Label(2022, "ローカル座標 定義, 座標値", XYWH(10, 394, 200, 18)),
      Field(1059, XYWH(10, 414, 150, 22)),
      Field(1060, XYWH(162, 414, 90, 22)),
      Field(1063, XYWH(260, 414, 150, 22)),
      Field(1064, XYWH(412, 414, 90, 22)),
      Field(1065, XYWH(510, 414, 150, 22)),
      Field(1066, XYWH(662, 414, 90, 22)),
      Field(1019, XYWH(760, 414, 150, 22)),
      Field(1020, XYWH(912, 414, 60, 22)),
      Label(2023, "試料連番 ←", XYWH(10, 446, 80, 18)),
      {kSamples, CtlClass::ListBox, "", XYWH(10, 466, 240, 120), ui::kVScroll},
      Label(2024, "試料連番", XYWH(260, 450, 60, 18)),
      Field(kSampleSerial, XYWH(322, 446, 60, 22)),
      Label(2025, "試料番号", XYWH(390, 450, 60, 18)),
      Field(kSampleNo, XYWH(452, 446, 100, 22)),
      Label(2026, "採取情報", XYWH(560, 450, 60, 18)),
      ResultCombo(kTaking, XYWH(622, 446, 150, 80)),
      Label(2027, "上端深度", XYWH(260, 476, 60, 18)),
      Field(kTop, XYWH(322, 472, 70, 22)),
      Label(2028, "下端深度", XYWH(400, 476, 60, 18)),
      Field(kBottom, XYWH(462, 472, 70, 22)),
      {kFixedText, CtlClass::Edit, "", XYWH(260, 500, 420, 22), ui::kDisabled},
      Button(kOpenLogs, "柱状図等 開く", XYWH(690, 498, 120, 26)),
      Label(2029, "TSnnnmmm.XML ファイル名", XYWH(260, 530, 160, 18)),
      Field(kFileName, XYWH(422, 526, 550, 22)),
      Label(kOpenedName, "", XYWH(260, 556, 300, 18)),
      Button(kOpen, "開く", XYWH(260, 590, 100, 30)),
      Button(kLaunch, "データシート", XYWH(370, 590, 130, 30)),
      {ui::IDOK, CtlClass::Button, "保存", XYWH(700, 590, 130, 30), ui::kDefPush},
      {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(840, 590, 130, 30)},
  };
}

const ui::DialogTemplate kTemplate{177, "データシート交換用データXML   [2026]", XYWH(0, 0, 990, 630), Controls()};

void RemoveFileQuietly(const std::string& path) { plat::fs::Remove(path); }

}  // namespace

SheetDate ReadSheetDate(std::string_view typed) {
  // Judged as 開く judges a date element, so that what opened without a word
  // (a day or month not given, 0000-00-00) saves without one, and what the
  // open names the save names alike.
  SheetDate out;
  ValueRepair repair;
  const std::string judged = JudgedDateText(TrimBlanks(typed), repair);
  out.inForm = !repair.dateRead && !repair.dateKept;
  if (repair.dateRead) out.written = judged;
  return out;
}

namespace {

// The fields the account of what is typed keeps: the test, then the sheet's.
std::vector<int> AccountedFields() {
  std::vector<int> ids = {kTestCode, kTestName, kJis, kJgs, kDtd};
  for (int id : DataSheetFieldIds()) ids.push_back(id);
  return ids;
}

}  // namespace

CDataSheetXmlDlg::CDataSheetXmlDlg() : ui::Dialog(kTemplate), typed_(AccountedFields()) {
  Bind(kTestList, ui::Notify::Clicked, [this] { OnClickTestList(); });
  Bind(kSamples, ui::Notify::SelChange, [this] { OnSelChangeSampleList(); });
  for (int id : {kTaking, kMethodCode, kPrecision, kDatum})
    Bind(id, ui::Notify::SelChange, [this, id] { TrimComboToCode(id); });
  for (int id : {kDateFrom, kDateTo}) Bind(id, ui::Notify::KillFocus, [this, id] { CheckDateField(id); });
  Bind(kLaunch, ui::Notify::Clicked, [this] { OnLaunchDataSheet(); });
  Bind(kOpen, ui::Notify::Clicked, [this] { OnOpen(); });
  Bind(kOpenLogs, ui::Notify::Clicked, [this] { OnOpenLogFiles(); });
}

std::string CDataSheetXmlDlg::SheetFolder() { return DataFolder() + kDataSheetProgramFolder; }
std::string CDataSheetXmlDlg::SiteFilePath() { return SheetFolder() + "\\GrndSiti.tmp"; }
std::string CDataSheetXmlDlg::RunMarkerPath() { return SheetFolder() + "\\GrndRun.tmp"; }
std::string CDataSheetXmlDlg::SheetFile(const std::string& name) const { return SheetFolder() + "\\" + name; }

bool CDataSheetXmlDlg::PreTranslateMessage(ui::Msg& msg) {
  if (PreTranslateFormEnterKey(*this, msg)) return true;
  return ui::Dialog::PreTranslateMessage(msg);
}

bool CDataSheetXmlDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  auto* list = ListView(kTestList);
  list->SetExtendedStyle(ui::kLvsExFullRowSelect);
  const struct {
    const char* heading;
    int width;
  } columns[] = {{"コード", 52}, {"試験名", 202}, {"JIS", 58}, {"JGS", 54}, {"DTD", 58}};
  for (int c = 0; c < 5; ++c) InsertListColumn(*this, c, columns[c].width, columns[c].heading, kTestList);
  const std::string codePath = ThePaths().groundTestCodePath;
  std::string bytes;
  if (!plat::fs::ReadWholeFile(codePath, bytes)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, codePath);
  } else {
    const auto rows = ReadTestKinds(bytes, [this](const std::string& code) {
      return !code.empty() && plat::fs::Exists(SheetFile(code + ".exe"));
    });
    int r = 0;
    for (const TestKind& row : rows) {
      if (list->InsertItem(r, row.marked ? row.code + " o" : row.code) < 0) {
        ui::MessageBoxId(kMsgTooMuchData);
        break;
      }
      list->SetItemText(r, 1, row.name);
      list->SetItemText(r, 2, row.jis);
      list->SetItemText(r, 3, row.jgs);
      list->SetItemText(r, 4, row.dtd);
      ++r;
    }
  }
  SetSampleListColour(kLightGrey);
  SetDlgItemText(kFixedText, "ｽｳｪｰﾃﾞﾝ ｴﾙｴﾙﾃｨ ﾌﾟﾚｼｵ 現場透水 簡易動的ｺｰﾝ");
  EnableItem(kFixedText, false);
  typed_.MarkShown(*this);
  return true;
}

bool CDataSheetXmlDlg::IsRunMarkerPresent() const { return plat::fs::CanRead(RunMarkerPath()); }

void CDataSheetXmlDlg::SetTestFields(const std::string& code, const std::string& name, const std::string& jis,
                                     const std::string& jgs) {
  SetDlgItemText(kTestCode, code);
  SetDlgItemText(kTestName, name);
  SetDlgItemText(kJis, jis.size() >= 4 ? "JIS " + jis : "");
  SetDlgItemText(kJgs, jgs.size() >= 4 ? "JGS " + jgs : "");
}

std::string CDataSheetXmlDlg::FindTestRow(const std::string& code, int fill) {
  auto* list = ListView(kTestList);
  for (int r = 0; r < list->GetItemCount(); ++r) {
    if (list->GetItemText(r, 0).find(code) == std::string::npos) continue;
    if (fill == 1) SetTestFields(code, list->GetItemText(r, 1), list->GetItemText(r, 2), list->GetItemText(r, 3));
    return list->GetItemText(r, 4);
  }
  if (fill == 1) SetTestFields("", "", "", "");
  return {};
}

std::string CDataSheetXmlDlg::DtdOpenTakes(const std::string& code) {
  std::string dtd = FindTestRow(code, 0);
  if (dtd.size() <= 2) dtd.clear();
  return dtd;
}

void CDataSheetXmlDlg::ClearFields() {
  for (int id : DataSheetFieldIds()) SetDlgItemText(id, "");
}

void CDataSheetXmlDlg::RemoveSheetTempFile(int id) {
  openedBody_.clear();
  openedVersion_.clear();
  openedName_.clear();
  openedText_.clear();
  const std::string text = GetDlgItemText(id);
  if (text.size() < 3) return;
  const std::string path = SheetFile(text + ".tmp");
  if (plat::fs::CanRead(path)) RemoveFileQuietly(path);
  SetDlgItemText(id, "");
}

void CDataSheetXmlDlg::OnClickTestList() {
  if (IsRunMarkerPresent()) {
    ui::MessageBoxId(kMsgDataSheetBusy);
    return;
  }
  auto* list = ListView(kTestList);
  const int row = GetSelectedListRow(*this, kTestList);
  if (row < 0) return;
  const std::string dtd = list->GetItemText(row, 4);
  // Another kind's test takes another body file: the one left goes with the
  // test it belongs to, but only once the user agreed when no save used it.
  if (dtd != GetDlgItemText(kDtd) &&
      !LetUnsavedBodyGo({"別の DTD の試験に変える", "削除されます", "試験を変え", "試験データを削除して, 試験を変えます."}))
    return;
  const std::string code = plat::CutAtCharBoundary(list->GetItemText(row, 0), 5);
  SetTestFields(code, list->GetItemText(row, 1), list->GetItemText(row, 2), list->GetItemText(row, 3));
  if (dtd != GetDlgItemText(kDtd)) RemoveSheetTempFile(kDtd);
  SetDlgItemText(kDtd, dtd);
}

std::string CDataSheetXmlDlg::UnsavedBodyFile() const {
  const std::string dtd = GetDlgItemText(kDtd);
  std::string body;
  if (dtd.size() <= 2 || !plat::fs::CanRead(SheetFile(dtd + ".tmp")) ||
      !plat::fs::ReadWholeFile(SheetFile(dtd + ".tmp"), body) || body == openedBody_)
    return {};
  return dtd + ".tmp";
}

bool CDataSheetXmlDlg::LetUnsavedBodyGo(const SheetBodyChange& change) {
  const std::string file = UnsavedBodyFile();
  if (file.empty()) return true;
  // はい, the first answer, is the one that loses nothing.
  return ui::MessageBoxText("データシートプログラムなどが書いた試験データ「" + file +
                                "」は, まだどのファイルにも保存していません. " + change.doing + "と, この試験データは" +
                                change.loss + ".\n" + change.notDoing + "ずに戻りますか？\n[はい] は" + change.notDoing +
                                "ずに戻ります (試験データは残ります).\n[いいえ] は" + change.done,
                            ui::MbButtons::YesNo) == ui::IDNO;
}

// The sample list is painted in its own colour.
void CDataSheetXmlDlg::SetSampleListColour(unsigned rgb) {
  sampleListColour_ = rgb;
  if (auto* list = ListBox(kSamples)) list->SetBackground(rgb);
}

void CDataSheetXmlDlg::OnSelChangeSampleList() {
  ShowPickedSample(*this, *ListBox(kSamples), {kSampleSerial, kTop, kBottom, kSampleNo, kTaking});
}

int CDataSheetXmlDlg::TrimComboToCode(int id) {
  std::string text = GetDlgItemText(id), code;
  const std::size_t blank = text.find(' ');
  if (blank != std::string::npos && blank >= 1 && StrBefore(code, text, " ") > 0) {
    SetDlgItemText(id, code);
    text = code;
  }
  return ReadCellInteger(text);
}

void CDataSheetXmlDlg::CheckDateField(int id) {
  // Focus leaving for 保存 or キャンセル: a box here would take that click
  // away. The save names the date itself, and キャンセル asks about the edit.
  if (GetFocusId() == ui::IDOK || GetFocusId() == ui::IDCANCEL) return;
  const std::string text = GetDlgItemText(id);
  if (IsNumericText(text) != 1) return;
  std::string year;
  StrBeforeOrAll(year, text, "-");
  if (ReadCellInteger(year) < 1900) ui::MessageBoxId(kMsgDateFormat);
}

void CDataSheetXmlDlg::OnLaunchDataSheet() {
  if (IsRunMarkerPresent()) {
    ui::MessageBoxId(kMsgDataSheetBusy);
    return;
  }
  const std::string dtd = GetDlgItemText(kDtd);
  if (dtd.size() <= 2) {
    ui::MessageBoxId(kMsgBadDataNamed, ui::MbButtons::Ok, "DTD名");
    return;
  }
  std::string head;
  if (!plat::fs::CanRead(SheetFile(dtd + ".ndx")) || !plat::fs::ReadWholeFile(SheetFile(dtd + ".ndx"), head) ||
      !HeadFileHasMarker(head)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, dtd + " 2026システム");
    return;
  }
  // A site file that cannot be created is skipped: the program then finds none.
  plat::fs::WriteWholeFile(SiteFilePath(),
                           SiteFileBytes(GetDlgItemText(kSite), GetDlgItemText(kSampleNo), GetDlgItemText(kTop),
                                         GetDlgItemText(kBottom), GetDlgItemText(kTestCode)));
  if (GetDlgItemText(kTestCode).size() <= 2) {
    ui::MessageBoxId(kMsgBadDataNamed, ui::MbButtons::Ok, "試験コード");
    return;
  }
  if (GetDlgItemText(kTestName).size() <= 2) {
    ui::MessageBoxId(kMsgBadDataNamed, ui::MbButtons::Ok, "試験名称");
    return;
  }
  if (plat::shell::Open(dtd + ".exe", "", SheetFolder()) <= 32)
    ui::MessageBoxId(kMsgProgramNotFound, ui::MbButtons::Ok,
                     GetDlgItemText(kTestCode) + ":" + GetDlgItemText(kTestName) + "=" + dtd);
}

namespace {

// The words of a sheet refused for its DTD: the place in the file the user
// opened where it breaks the DTD that file names; else (a sheet not opened,
// or one that follows its own DTD) the place in the file being written, said
// to be that.
std::string DtdRefusalText(const DtdCheck& written, const std::string& openedName, const DtdCheck& opened) {
  const char* const refused = "」に合わないため, 保存しませんでした.\n";
  if (opened.fault.empty())
    return "データシート交換用データが DTD「" + written.dtd + refused + "保存しようとしたファイルの " + written.fault;
  std::string text = "データシート交換用データが DTD「" + opened.dtd + refused + "開いたファイル「" + openedName +
                     "」の " + opened.fault;
  if (written.dtd != opened.dtd)
    text += "\n（DTD「" + written.dtd + "」の形に変えて保存しようとしたファイルでは " + written.fault + "）";
  return text;
}

}  // namespace

bool CDataSheetXmlDlg::ConfirmDates() {
  std::string lines;
  std::vector<std::pair<int, std::string>> read;
  for (const auto& [id, name] : {std::pair<int, const char*>{kDateFrom, "試験開始年月日"}, {kDateTo, "試験終了年月日"}}) {
    const std::string typed = StoredValueText(GetDlgItemText(id));
    const SheetDate date = ReadSheetDate(typed);
    if (date.inForm) continue;
    lines += std::string("　<") + name + "> " + typed;
    if (date.written.empty()) {
      lines += "：日付として読めません. このまま保存します\n";
    } else {
      lines += " → " + date.written + " として保存します\n";
      read.emplace_back(id, date.written);
    }
  }
  if (lines.empty()) return true;
  // One question for both, put as every question of a save is: はい (and
  // the default) stops and goes back with every field as typed, いいえ
  // saves (the dates read written yyyy-mm-dd).
  if (ui::MessageBoxText("年月日は、yyyy-mm-dd 形式にして下さい.\n" + lines + kStopTheSaveQuestion,
                         ui::MbButtons::YesNo) != ui::IDNO)
    return false;
  for (const auto& [id, text] : read) SetDlgItemText(id, text);
  return true;
}

void CDataSheetXmlDlg::OnOK() {
  const std::string dtd = GetDlgItemText(kDtd);
  if (dtd.size() <= 2) {
    ui::MessageBoxId(kMsgBadDataNamed, ui::MbButtons::Ok, "DTDコード");
    return;
  }
  // A sheet is refused without its test code: the code is the delivery's
  // required name of the test, and 開く finds the test and its data-sheet
  // program by it, so a sheet saved without one could be neither delivered
  // nor taken up again. The message says so.
  if (GetDlgItemText(kTestCode).empty()) {
    ui::MessageBoxId(kMsgBadDataNamed, ui::MbButtons::Ok, kTestCodeRequired);
    return;
  }
  // 開く takes the kind of a sheet from its 試験コード: a code it finds in
  // no test, or in another kind's, would make the sheet saved one that
  // does not open again as this kind.
  const std::string code = StoredValueText(GetDlgItemText(kTestCode));  // as it is written
  const std::string reopened = DtdOpenTakes(code);
  if (reopened != dtd) {
    ui::MessageBoxText("試験コード「" + code + "」" +
                       (reopened.empty() ? std::string("は試験の一覧にないため")
                                         : "は DTD「" + reopened + "」の試験として開かれるため") +
                       ", 保存したデータシートを DTD「" + dtd +
                       "」の試験として開くことができません. 保存しませんでした.\n試験の一覧から試験を選んでください.");
    return;
  }
  if (!ConfirmDates()) return;
  const std::string headPath = SheetFile(dtd + ".ndx"), bodyPath = SheetFile(dtd + ".tmp");
  std::string proposed = GetDlgItemText(kFileName);
  if (proposed.rfind("【", 0) == 0) proposed.clear();
  std::string head, body;
  const bool hasHead = plat::fs::CanRead(headPath) && plat::fs::ReadWholeFile(headPath, head);
  const bool hasBody = plat::fs::CanRead(bodyPath) && plat::fs::ReadWholeFile(bodyPath, body);
  DataSheetFields fields;
  for (int id : DataSheetFieldIds()) fields[id] = GetDlgItemText(id);
  // The head names the DTD of the version the body is in.
  std::string version = HeadFileVersion(head);
  if (hasBody && !openedVersion_.empty() && body == openedBody_) version = openedVersion_;
  if (version.empty()) version = "04";
  head = HeadFileOfVersion(head, version);
  const std::string asLeft =
      ComposeDataSheetXml(hasHead ? &head : nullptr, fields, hasBody ? &body : nullptr, version);
  // A file that would not be one XML document is not written: the dialog
  // stays open with its fields and the body file.
  const std::string fault = hasHead && hasBody ? XmlDocumentFault(asLeft) : std::string();
  if (!hasHead || !hasBody || !fault.empty()) {
    std::string why = !hasHead ? "「" + dtd + ".ndx」(ヘッダ) がありません"
                      : !hasBody ? "「" + dtd + ".tmp」(試験データ) がありません"
                                 : "試験データが XML になっていません: " + fault;
    ui::MessageBoxText("データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n（" + why + "）");
    return;
  }
  // Test data 開く takes whole are written as 開く gives them back: one
  // element a line, CR LF, whatever layout the program or file left, so that
  // saved, opened and saved again the sheet stays the same bytes. What 開く
  // would not take as written is named while it can be mended.
  std::string bytes = asLeft;
  if (const DataSheetRead back = ReadDataSheetXml(asLeft); back.account.Empty() && back.hasBody)
    bytes = ComposeDataSheetXml(&head, fields, &back.body, version);
  if (!ConfirmSaveFindings("データシート交換用データ", DataSheetSaveFindings(bytes, head))) return;
  std::string path, folderRead;
  // Kept open with the body file when nothing could be written.
  if (!AskManagementSavePath(kTsIndex, proposed, kSaveFilter, path, folderRead)) return;
  // A sheet that breaks the DTD it names is not written, as one that would
  // be no XML: the place it breaks it is named, and the dialog keeps the
  // body file. It is judged against the shipped public DTD of that name and
  // version, whole with its parts: whatever lies in the target folder (a
  // DTD without the parts it pulls in, none at all) changes nothing.
  const std::vector<std::string> dtdFolders = {DataFolder() + kShippedDtdFolder};
  const DtdCheck dtdCheck = CheckAgainstDtd(bytes, dtdFolders);
  if (!dtdCheck.fault.empty()) {
    // The body still the one 開く read: the place is given in that file,
    // against the DTD it names, since the lines of bytes not yet written
    // (and perhaps converted to another version) mean nothing to the user.
    const bool fromOpened = !openedText_.empty() && hasBody && body == openedBody_;
    const DtdCheck opened = fromOpened ? CheckAgainstDtd(openedText_, dtdFolders) : DtdCheck();
    ui::MessageBoxText(DtdRefusalText(dtdCheck, openedName_, opened));
    return;
  }
  if (!WriteManagementFile(path, bytes)) {
    ShowSaveFailure(kMsgCannotSave, path);
    return;
  }
  SetDlgItemText(kFileName, path);
  kTsIndex.Write(folderRead, FileNameOfPath(path));
  NameMachineDependentChars(bytes);
  RemoveFileQuietly(bodyPath);
  if (plat::fs::Exists(RunMarkerPath())) RemoveFileQuietly(RunMarkerPath());
  EndDialog(ui::IDOK);
}

bool CDataSheetXmlDlg::HasUnsavedEdits() const {
  // Test data the data-sheet program or 柱状図等 開く left, in no saved file.
  return typed_.AnyTyped(*this) || !UnsavedBodyFile().empty();
}

void CDataSheetXmlDlg::OnCancel() {
  // キャンセル and the close box drop the fields and the test data: asked
  // first when they hold what no saved file holds.
  if (HasUnsavedEdits() && !LetTypedEditsGo()) return;
  RemoveSheetTempFile(kDtd);
  if (plat::fs::Exists(RunMarkerPath())) RemoveFileQuietly(RunMarkerPath());
  EndDialog(ui::IDCANCEL);
}

void CDataSheetXmlDlg::OnOpen() {
  if (IsRunMarkerPresent()) {
    ui::MessageBoxId(kMsgDataSheetBusy);
    return;
  }
  // The fields and the test data are replaced: asked first.
  if (HasUnsavedEdits() && !LetTypedEditsGoForAnotherFile()) return;
  ListBox(kSamples)->ResetContent();
  SetSampleListColour(kLightGrey);
  ui::FileDialog dlg(true, "XML", "", kOpenFilter);
  dlg.SetInitialFolder(kTsIndex.ReadFolder());
  if (dlg.DoModal() != ui::IDOK) return;
  const std::string path = dlg.GetPathName();
  ClearFields();
  SetDlgItemText(kSummary, "");
  RemoveSheetTempFile(kDtd);
  OutsideText source;
  if (!plat::fs::CanRead(path) || !ReadOutsideFile(path, source)) {
    ui::MessageBoxId(kMsgFileNotFound);
    SetDlgItemText(kFileName, "");
    SetDlgItemText(kOpenedName, "");
    return;
  }
  DataSheetRead read = ReadDataSheetXml(source.text);
  std::string dtd;
  if (read.sawLocation) {
    dtd = DtdOpenTakes(read.codeAtLocation);
    if (dtd.empty()) {
      ui::MessageBoxId(kMsgBadDataNamed, ui::MbButtons::Ok, "DTDコード");
      dtd = "x";
    }
    // Converted to the version of the kind's head where the two DTDs agree;
    // else kept in its own.
    std::string head;
    if (!plat::fs::CanRead(SheetFile(dtd + ".ndx")) || !plat::fs::ReadWholeFile(SheetFile(dtd + ".ndx"), head)) head.clear();
    ConvertDataSheetRead(read, DataSheetWrittenVersion(dtd, read.version, HeadFileVersion(head)));
  }
  for (const auto& [id, value] : read.fields) SetDlgItemText(id, value);
  if (read.sawLocation) {
    SetDlgItemText(kDtd, dtd);
    if (read.hasBody && plat::fs::WriteWholeFile(SheetFile(dtd + ".tmp"), read.body)) {
      openedBody_ = read.body;
      // Written into the head as it stands: only a plain version ("02", "03").
      const bool plain = std::all_of(read.version.begin(), read.version.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
      });
      openedVersion_ = plain ? read.version : std::string();
      openedName_ = FileNameOfPath(path);
      openedText_ = source.text;
    }
  }
  SetDlgItemText(kSummary, read.summary);
  kTsIndex.Write(FolderOfPath(path));
  SetDlgItemText(kFileName, "");
  SetDlgItemText(kOpenedName, "");
  if (read.isDataSheet) {
    SetDlgItemText(kFileName, path);
    SetDlgItemText(kOpenedName, FileNameOfPath(path));
    // What the file holds is no edit.
    typed_.MarkShown(*this);
  } else {
    ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "データシート交換用データ");
  }
  ShowXmlOpenAccount(source, read.account);
}

}  // namespace borlex
