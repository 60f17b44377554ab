/*
 * Edits the test records of one site as grid rows, one row per test. The fields above the grid are
 * filled from the handed-over sample list and a test-kinds file, and an entry is added to the grid
 * from them. GridPage calls the overrides in turn: LoadRows fills the grid when the page opens,
 * then ValidateFields, OnRowStoring and OnRowAdded run around each add, and RowSavesBefore orders
 * the rows for SaveRows. The sample and test serials build a TS name, which names the PDF, XML and
 * photo files. Record fields beyond the grid's columns travel as each row's item data and are
 * appended again when saving.
 */
#include "borlex/delivery/test_info_dlg.h"

#include <algorithm>
#include <utility>

#include "borlex/delivery/dialog_controls.h"
#include "borlex/delivery/grndtst_xml.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/settings/options.h"
#include "borlex/reference_dictionary.h"
#include "common/element_reader.h"
#include "common/save_failure.h"
#include "common/list_helpers.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

// Each field id is also the id of its grid column in MakeConfig, which ties a column to its edit
// field. The photo content combos use the bare ids 1044, 1046, 1048 and 1049, both here and in
// MakeConfig and Controls, so those ids must be kept equal in all three places.
enum : int {
  kSampleSerial = 1006, kTestSerial = 1010, kPdfName = 1011, kPdfSoft = 1005, kXmlName = 1012, kXmlSoft = 1007,
  kDescription = 1146, kCode = 1013, kJis = 1014, kJgs = 1000, kTestName = 1001, kSampleNo = 1047, kTaking = 1026,
  kTop = 1027, kBottom = 1028, kStart = 1002, kEnd = 1003, kTester = 1008, kPhoto1 = 1065, kPhoto2 = 1066,
  kPhoto3 = 1019, kPhoto4 = 1020, kComment = 1015, kAutoIncrement = 1081, kTsName = 1083, kPhotoBase = 1064,
  kTestKinds = 1050, kSamples = 1023, kUpKind = 1031, kPdfButton = 1038, kXmlButton = 1039, kPhotoButton1 = 1018,
  kPhotoButton2 = 1021, kPhotoButton3 = 1022, kPhotoButton4 = 1030, kDisplayNo = 1076, kSiteName = 1029,
};

// Columns are counted from 1 in MakeConfig order: 3 is the PDF name, 13 is 採取情報, and 16 and 17 are
// the start and end dates. SaveRows reads grid index c - 1, so a record starts at grid index 2.
constexpr int kFirstRecordColumn = 3, kTakingColumn = 13, kStartColumn = 16, kEndColumn = 17;
constexpr std::size_t kSampleLineLimit = 99, kTestKindLimit = 250;
constexpr const char* kSerialName = " 連番 ";

const std::vector<DictionaryCombo> kDictionaryCombos = {
    {kPdfSoft, "PDF作成ソフト"}, {kXmlSoft, "XML作成ソフト"}, {kDescription, "データ説明書"}};

const std::vector<std::string> kPhotoContents = {"試験前試料状況", "試験後試料状況", "試験前供試体状況",
                                                 "試験後供試体状況"};

// The column list and the key: rows are keyed by the sample serial, with the test serial as the
// second column. Each serial must be from 0 to 9999.
GridPageConfig MakeConfig() {
  auto col = [](const char* heading, int width, int id, bool kept = false) {
    GridColumn c{heading, width, id, 1};
    c.keptByClear = kept;
    return c;
  };
  GridColumn taking = col("採取情報", 32, kTaking, true);
  taking.codeCombo = true;
  GridKey key = IntegerKey("連番", "", 0, 9999);
  key.secondColumn = 2;
  key.secondMin = 0;
  key.secondMax = 9999;
  return GridPageConfig{
      .columns =
          {
              col("試料", 40, kSampleSerial, true), col("試験", 40, kTestSerial),
              col("電子データ", 86, kPdfName), col("ソフト", 56, kPdfSoft, true),
              col("交換用 XML", 86, kXmlName), col("ソフト", 56, kXmlSoft, true),
              col("説明書", 50, kDescription), col("コード", 50, kCode),
              col("JIS", 80, kJis), col("JGS", 80, kJgs),
              col("名称", 80, kTestName), col("試料番号", 60, kSampleNo, true),
              taking, col("上深度", 48, kTop, true),
              col("下深度", 48, kBottom, true), col("始 年月日", 72, kStart, true),
              col("終 年月日", 72, kEnd, true), col("試験者", 62, kTester, true),
              col("写真フｧイル名", 86, kPhoto1), col("内容", 58, 1044),
              col("写真フｧイル名", 86, kPhoto2), col("内容", 58, 1046),
              col("写真フｧイル名", 86, kPhoto3), col("内容", 58, 1048),
              col("写真フｧイル名", 86, kPhoto4), col("内容", 58, 1049),
              col("コメント", 100, kComment),
          },
      .rowLimit = CTestInfoDlg::kRowLimit,
      .key = key,
      .order = SaveOrder::ByPage,
      .detailFlag = false,
  };
}

const GridPageConfig kConfig = MakeConfig();

// The hidden edits 1017 and 1063 receive the handed-over sample list and records in OnInitPage.
// They are not shown to the user.
std::vector<ui::ControlTemplate> Controls() {
  std::vector<ui::ControlTemplate> c = {
      {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 1000, 700), ui::kHidden},
      Label(2001, "表示No", XYWH(10, 8, 50, 18)),
      {kDisplayNo, CtlClass::Edit, "", XYWH(62, 4, 40, 22), ui::kReadOnly},
      Label(2002, "地点名", XYWH(110, 8, 50, 18)),
      {kSiteName, CtlClass::Edit, "", XYWH(162, 4, 160, 22), ui::kReadOnly},
      Label(2003, "試料情報 →", XYWH(740, 8, 90, 18)),
      {kSamples, CtlClass::ListBox, "", XYWH(740, 28, 250, 120), ui::kVScroll},
      {1017, CtlClass::Edit, "", XYWH(0, 0, 10, 10), ui::kHidden | ui::kNoTabStop},
      {1063, CtlClass::Edit, "", XYWH(12, 0, 10, 10), ui::kHidden | ui::kNoTabStop},
      Label(2004, "試料連番", XYWH(10, 36, 60, 18)),
      Field(kSampleSerial, XYWH(10, 56, 50, 22)),
      Label(2005, "試験連番", XYWH(64, 36, 60, 18)),
      Field(kTestSerial, XYWH(64, 56, 50, 22)),
      {kAutoIncrement, CtlClass::CheckBox, "自動増分", XYWH(118, 58, 80, 18), ui::kAuto},
      {kTsName, CtlClass::Edit, "", XYWH(200, 56, 90, 22)},
      {kPhotoBase, CtlClass::Edit, "", XYWH(294, 56, 90, 22), ui::kReadOnly},
      Button(kPdfButton, "PDF", XYWH(10, 86, 40, 22)),
      Field(kPdfName, XYWH(54, 86, 110, 22)),
      Combo(kPdfSoft, XYWH(168, 86, 120, 120)),
      Button(kXmlButton, "XML", XYWH(292, 86, 40, 22)),
      Field(kXmlName, XYWH(336, 86, 110, 22)),
      Combo(kXmlSoft, XYWH(450, 86, 120, 120)),
      Label(2006, "説明書", XYWH(576, 90, 50, 18)),
      Combo(kDescription, XYWH(628, 86, 100, 120)),
      Label(2007, "試験", XYWH(10, 118, 40, 18)),
      Combo(kTestKinds, XYWH(52, 114, 260, 200)),
      Button(kUpKind, "↑", XYWH(316, 114, 30, 22)),
      Field(kCode, XYWH(350, 114, 60, 22)),
      Field(kJis, XYWH(414, 114, 100, 22)),
      Field(kJgs, XYWH(518, 114, 100, 22)),
      Field(kTestName, XYWH(622, 114, 110, 22)),
      Label(2008, "試料番号", XYWH(10, 146, 60, 18)),
      Field(kSampleNo, XYWH(72, 142, 80, 22)),
      Combo(kTaking, XYWH(156, 142, 140, 80), {"0 乱れの少ない試料", "1 乱した試料", ""}),
      Label(2009, "深度", XYWH(300, 146, 40, 18)),
      Field(kTop, XYWH(342, 142, 56, 22)),
      Field(kBottom, XYWH(402, 142, 56, 22)),
      Label(2010, "年月日", XYWH(462, 146, 50, 18)),
      Field(kStart, XYWH(514, 142, 80, 22)),
      Field(kEnd, XYWH(598, 142, 80, 22)),
      Label(2011, "試験者", XYWH(10, 174, 50, 18)),
      Field(kTester, XYWH(72, 170, 100, 22)),
      Label(2012, "コメント", XYWH(180, 174, 60, 18)),
      Field(kComment, XYWH(242, 170, 300, 22)),
  };
  const int photoButtons[4] = {kPhotoButton1, kPhotoButton2, kPhotoButton3, kPhotoButton4};
  const int photoNames[4] = {kPhoto1, kPhoto2, kPhoto3, kPhoto4};
  const int photoContents[4] = {1044, 1046, 1048, 1049};
  // The four photo groups are placed 245 wide, so they start at x = 10, 255, 500 and 745. Each
  // group has a button, a name field and a content combo.
  for (int i = 0; i < 4; ++i) {
    const int x = 10 + i * 245;
    c.push_back(Button(photoButtons[i], "＊", XYWH(x, 200, 24, 22)));
    c.push_back(Field(photoNames[i], XYWH(x + 26, 200, 100, 22)));
    c.push_back(Combo(photoContents[i], XYWH(x + 128, 200, 110, 120), kPhotoContents));
  }
  for (ui::ControlTemplate t : {
           Button(1024, "追加", XYWH(10, 230, 80, 28)),
           Button(1045, "上書き", XYWH(96, 230, 80, 28)),
           Button(1025, "削除", XYWH(182, 230, 80, 28)),
           {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
           {kGridId, CtlClass::ListView, "", XYWH(10, 266, 980, 370), ui::kSingleSel},
           {ui::IDOK, CtlClass::Button, "OK", XYWH(700, 646, 130, 32), ui::kDefPush},
           {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(840, 646, 130, 32)},
       })
    c.push_back(t);
  return c;
}

// The template is built once, at static initialisation, from Controls().
const ui::DialogTemplate kTemplate{158, "各種試験情報", XYWH(0, 0, 1000, 700), Controls()};

// Takes count bytes from from, then drops bytes from the end until the cut does not end inside a
// multibyte character. A start at or past the end gives an empty string.
std::string Cut(const std::string& text, std::size_t from, std::size_t count) {
  if (from >= text.size()) return {};
  std::string out = text.substr(from, count);
  while (!out.empty() && !plat::IsCharBoundary(text, from + out.size())) out.pop_back();
  return out;
}

// The key of a row as Ysj.tmp orders it: serial 0 after every other.
std::pair<int, int> SaveKey(const std::string& sample, const std::string& test) {
  // Mapping 0 to 9999, the highest serial allowed, puts a 0 row together with any real 9999 row;
  // the test serial then orders them. For example, ("0", "3") gives (9999, 3).
  const int s = ReadCellInteger(sample);
  return {s == 0 ? 9999 : s, ReadCellInteger(test)};
}

}  // namespace

// Leaving the test-kinds combo, or pressing ↑, copies the chosen kind into its fields and, when a
// cell is current, into the row. Focus entering or leaving the TS name rebuilds it and checks the
// serials.
CTestInfoDlg::CTestInfoDlg(const TestInfoHandOver& given) : GridPage(kTemplate, kConfig, 0), given_(given) {
  Bind(kPdfButton, ui::Notify::Clicked, [this] { OnFileName(kPdfName, ".PDF"); });
  Bind(kXmlButton, ui::Notify::Clicked, [this] { OnFileName(kXmlName, ".XML"); });
  Bind(kPhotoButton1, ui::Notify::Clicked, [this] { OnPhotoName(kPhoto1, "1.JPG", true); });
  Bind(kPhotoButton2, ui::Notify::Clicked, [this] { OnPhotoName(kPhoto2, "2.JPG", true); });
  Bind(kPhotoButton3, ui::Notify::Clicked, [this] { OnPhotoName(kPhoto3, "3.JPG", false); });
  Bind(kPhotoButton4, ui::Notify::Clicked, [this] { OnPhotoName(kPhoto4, "4.JPG", false); });
  Bind(kSamples, ui::Notify::SelChange, [this] { OnSelectSample(); });
  Bind(kTestKinds, ui::Notify::SelChange, [this] { OnSelectTestKind(); });
  auto kindDone = [this] {
    OnSelectTestKind();
    if (HasCurrentCell()) UpdateRowFromFields();
  };
  Bind(kTestKinds, ui::Notify::KillFocus, kindDone);
  Bind(kUpKind, ui::Notify::Clicked, kindDone);
  for (auto code : {ui::Notify::SetFocus, ui::Notify::KillFocus})
    Bind(kTsName, code, [this] {
      MakeTsName();
      CheckSerials();
    });
}

// Both dates start as the handed-over arranged date. The serials start at 1 only when the grid has
// no filled row. The dictionary combos are filled after the lists are loaded.
void CTestInfoDlg::OnInitPage() {
  SetDlgItemText(kDisplayNo, std::to_string(given_.displayNo));
  SetDlgItemText(kSiteName, given_.siteName);
  SetDlgItemText(1063, given_.records);
  SetDlgItemText(1017, given_.sampleList);
  SetDlgItemText(kStart, given_.arrangedDate);
  SetDlgItemText(kEnd, given_.arrangedDate);
  SetDlgItemText(kTester, given_.arrangedPerson);
  CheckDlgButton(kAutoIncrement, 1);
  if (GetLastFilledRow() == 0) {
    SetDlgItemText(kSampleSerial, "1");
    SetDlgItemText(kTestSerial, "1");
  }
  LoadSampleLines();
  LoadTestKinds();
  ReferenceDictionary dictionary;
  FillDictionaryCombos(*this, dictionary, kDictionaryCombos);
}

// A missing or unreadable work file gives 0 rows. Only the first record of each line is used. Its
// field f goes to grid index f + 1, and any fields past kTestRecordFields are stored joined as the
// row's item data.
int CTestInfoDlg::LoadRows() {
  std::string text;
  if (!plat::fs::ReadWholeFile(CGrndTstMgmtDlg::TestInfoTempPath(), text)) return 0;
  int rows = 0;
  std::size_t start = 0;
  while (start < text.size() && rows < kRowLimit) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Lines of 5 bytes or fewer, blank ones included, are skipped.
    if (line.size() <= 5) continue;
    const auto records = SplitSiteTestRecords(line);
    if (records.empty()) continue;
    const TestRecord& record = records.front();
    const std::string pdf = TestRecordField(record, 1);
    std::string sample = "0", test = "0";
    const std::size_t ts = pdf.find("TS");
    // A name without the TS pattern keeps its text; its serials are 0.
    if (pdf.size() > 7 && ts != std::string::npos) {
      sample = Cut(pdf, ts + 2, 3);
      test = Cut(pdf, ts + 5, 3);
    }
    // When column 0 cannot be added, loading stops, and only the rows added so far are counted.
    if (!AddListCellText(*this, rows, 0, sample, kGridId)) break;
    AddListCellText(*this, rows, 1, test, kGridId);
    for (int f = 1; f <= kTestRecordFields; ++f)
      AddListCellText(*this, rows, f + 1, TestRecordField(record, f), kGridId);
    if (record.size() > static_cast<std::size_t>(kTestRecordFields))
      Grid()->SetItemData(rows, JoinTestRecord(TestRecord(record.begin() + kTestRecordFields, record.end())));
    ++rows;
  }
  return rows;
}

bool CTestInfoDlg::RowSavesBefore(int a, int b) const {
  auto* grid = Grid();
  return SaveKey(grid->GetItemText(a, 0), grid->GetItemText(a, 1)) <
         SaveKey(grid->GetItemText(b, 0), grid->GetItemText(b, 1));
}

// Only rows whose sample serial reads as a number are written. The stable sort keeps grid order
// among rows with equal keys. Each line is the row's grid record followed by its item-data fields,
// ended by CRLF.
bool CTestInfoDlg::SaveRows() {
  auto* grid = Grid();
  std::vector<int> rows;
  for (int r = 0; r < grid->GetItemCount(); ++r)
    if (IsNumericText(grid->GetItemText(r, 0)) >= 1) rows.push_back(r);
  std::stable_sort(rows.begin(), rows.end(), [this](int a, int b) { return RowSavesBefore(a, b); });
  std::string out;
  for (int r : rows) {
    TestRecord record;
    for (int c = kFirstRecordColumn; c <= ColumnCount(); ++c) record.push_back(grid->GetItemText(r, c - 1));
    for (const TestRecord& more : SplitSiteTestRecords(grid->GetItemData(r)))
      record.insert(record.end(), more.begin(), more.end());
    out += JoinTestRecord(record) + "\r\n";
  }
  // On a failed write the page stays marked changed and the dictionary is left as it was.
  if (!WriteManagementFile(CGrndTstMgmtDlg::TestInfoTempPath(), out)) {
    ShowSaveFailure(kMsgCannotSave, CGrndTstMgmtDlg::TestInfoTempPath());
    return false;
  }
  ReferenceDictionary dictionary;
  // The typed software names are stored only when the dictionary loads.
  if (LoadReferenceDictionary(dictionary)) SaveDictionaryCombos(*this, dictionary, kDictionaryCombos);
  SetChanged(false);
  return true;
}

void CTestInfoDlg::OnCancel() {
  // Rows changed, or an entry typed and not added: the one account asks.
  if (HoldsUnsavedEdits() && !LetTypedEditsGo()) return;
  SetChanged(false);
  EndDialog(ui::IDCANCEL);
}

// RowBuffer is indexed by the 1-based column: b[1] and b[2] are the serials, b[3] is the PDF name
// and b[11] is 名称. A Silent mode rejects without any message.
bool CTestInfoDlg::ValidateFields(int, MessageMode mode) {
  const bool show = mode != MessageMode::Silent;
  const auto& b = RowBuffer();
  bool any = false;
  for (std::size_t c = 1; c < b.size(); ++c) any |= !b[c].empty();
  if (!any || IsNumericText(b[1]) < 1 || IsNumericText(b[2]) < 1) {
    if (show) ui::MessageBoxId(kMsgNoOrBadData);
    return false;
  }
  for (std::size_t c : {1u, 2u}) {
    // Read whole by the number rule: "12x" is no serial.
    double v = 0;
    if (!HasNumber(ReadNumberText(b[c], &v)) || v < 0 || v > 9999) {
      if (show) ui::MessageBoxId(kMsgBadNumber);
      return false;
    }
  }
  // The same rule LoadRows uses to find serials: a name of more than 7 bytes that holds "TS".
  if (b[3].size() <= 7 || b[3].find("TS") == std::string::npos) {
    if (show) ui::MessageBoxId(kMsgBadName);
    return false;
  }
  if (show) WarnFullWidthAlnum(b[11]);
  return true;
}

// Keeps the test serial as typed before the add, so that OnRowAdded can step from it.
void CTestInfoDlg::OnRowStoring() { addedTestSerial_ = FieldValue(2); }

void CTestInfoDlg::OnRowAdded() {
  // A new test: no photos after the fourth, whatever an emptied row held.
  Grid()->SetItemData(CurrentRow() - 1, "");
  // With auto increment checked, "5" becomes "6". Otherwise the field is cleared for the next
  // entry.
  SetDlgItemText(kTestSerial, IsDlgButtonChecked(kAutoIncrement)
                                  ? std::to_string(static_cast<long long>(ReadCellInteger(addedTestSerial_)) + 1)
                                  : std::string());
}

bool CTestInfoDlg::OnLeaveField(int column) {
  if (column == 1 || column == 2) MakeTsName();
  if (column == kTakingColumn) TrimComboToCode(kTaking);
  if (column == kStartColumn) CheckDate(kStart);
  if (column == kEndColumn) CheckDate(kEnd);
  // Returning false for the test-kind columns keeps a typed value out of the row.
  return !FromTestKinds(column);
}

// Sample 1 and test 2 give "TS001002", and the photo base drops the leading T to give "S001002".
// When either serial does not read as a number, both are cleared.
void CTestInfoDlg::MakeTsName() {
  const std::string sample = GetDlgItemText(kSampleSerial), test = GetDlgItemText(kTestSerial);
  if (HasNumber(ReadNumberText(sample)) && HasNumber(ReadNumberText(test))) {
    const std::string name = plat::Format("TS%03d%03d", ReadCellInteger(sample), ReadCellInteger(test));
    SetDlgItemText(kTsName, name);
    SetDlgItemText(kPhotoBase, name.substr(1));
  } else {
    SetDlgItemText(kTsName, "");
    SetDlgItemText(kPhotoBase, "");
  }
}

bool CTestInfoDlg::CheckSerials() {
  // Both serials must be positive numbers; otherwise a message names the serial field.
  if (IsNumericText(GetDlgItemText(kSampleSerial)) > 0 && IsNumericText(GetDlgItemText(kTestSerial)) > 0) return true;
  ui::MessageBoxId(kMsgBadDataNamed, ui::MbButtons::Ok, kSerialName);
  return false;
}

void CTestInfoDlg::OnFileName(int target, const char* extension) {
  MakeTsName();
  CheckSerials();
  // Written even when the check fails. An empty TS name then leaves just the extension, for
  // example ".PDF".
  SetDlgItemText(target, GetDlgItemText(kTsName) + extension);
}

// The buttons for photos 3 and 4 pass false and so reuse the current photo base as it stands. For
// example, "S001002" with "3.JPG" gives "S0010023.JPG".
void CTestInfoDlg::OnPhotoName(int target, const char* suffix, bool makeName) {
  if (makeName) MakeTsName();
  SetDlgItemText(target, GetDlgItemText(kPhotoBase) + suffix);
  CheckSerials();
}

void CTestInfoDlg::CheckDate(int id) {
  const std::string text = GetDlgItemText(id);
  // Empty or non-numeric text is not checked.
  if (IsNumericText(text) <= 0) return;
  std::string year;
  // The year is the text before the first "-", or all of it when there is none. A value below 1900
  // only warns; the field keeps its value.
  StrBeforeOrAll(year, text, "-");
  if (ReadCellInteger(year) < 1900) ui::MessageBoxId(kMsgDateFormat);
}

void CTestInfoDlg::OnSelectSample() {
  auto* list = ListBox(kSamples);
  const int sel = list->GetCurSel();
  if (sel < 0) return;
  const std::string line = list->GetText(sel);
  // A sample line's fields 1 to 5 go, in this order, to the sample number, the top and bottom
  // depths, the sample serial and the taking code. The test serial restarts at 1 for the new
  // sample.
  const int ids[5] = {kSampleNo, kTop, kBottom, kSampleSerial, kTaking};
  for (int i = 0; i < 5; ++i) {
    std::string v;
    GetCsvField(v, line, i + 1);
    SetDlgItemText(ids[i], v);
  }
  SetDlgItemText(kTestSerial, "1");
  MakeTsName();
}

void CTestInfoDlg::OnSelectTestKind() {
  auto* combo = Combo(kTestKinds);
  const int sel = combo->GetCurSel();
  if (sel < 0) return;
  const std::string line = combo->GetLBText(sel);
  std::string v;
  GetCsvField(v, line, 1);
  SetDlgItemText(kCode, v);
  GetCsvField(v, line, 2);
  SetDlgItemText(kTestName, v);
  GetCsvField(v, line, 3);
  // A JIS or JGS value shorter than 2 bytes is shown as empty.
  SetDlgItemText(kJis, v.size() < 2 ? "" : v);
  GetCsvField(v, line, 4);
  SetDlgItemText(kJgs, v.size() < 2 ? "" : v);
}

// Reads at most 250 lines, blank ones included, and each one is cleaned before it is added. A
// missing file shows its path and leaves the combo empty.
void CTestInfoDlg::LoadTestKinds() {
  const std::string path = ThePaths().groundTestCodePath;
  std::string text;
  if (!plat::fs::ReadWholeFile(path, text)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return;
  }
  auto* combo = Combo(kTestKinds);
  std::size_t start = 0, lines = 0;
  while (start < text.size() && lines < kTestKindLimit) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    combo->AddString(CleanEnteringText(line, false));
    ++lines;
  }
}

// The sample list in groups of five values; an all-empty group ends it.
void CTestInfoDlg::LoadSampleLines() {
  auto* list = ListBox(kSamples);
  list->ResetContent();
  const std::string& text = given_.sampleList;
  if (text.empty()) return;
  for (std::size_t line = 0; line < kSampleLineLimit; ++line) {
    std::string out;
    bool any = false;
    for (int f = 1; f <= 5; ++f) {
      std::string v;
      GetCsvField(v, text, static_cast<int>(line * 5) + f);
      any |= !v.empty();
      out += v + ",";
    }
    if (!any) break;
    list->AddString(out);
  }
}

// Returns whatever DoModal returns.
int RunTestInfoDialog(const TestInfoHandOver& given) {
  CTestInfoDlg dlg(given);
  return dlg.DoModal();
}

}  // namespace borlex
