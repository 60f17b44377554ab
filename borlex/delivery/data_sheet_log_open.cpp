// 柱状図等 開く of the data-sheet dialog: a field-data program's test file or
// a borehole log read into Borlex's record tables, the test kind taken from
// the file, the test file copied as the body file of its kind, and the
// title, site, depth and sample fields shown from the tables.
#include <cstdio>

#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/imported_log_fields.h"
#include "borlex/import/field_test_readers.h"
#include "borlex/import/import_dispatch.h"
#include "borlex/settings/options.h"
#include "common/format_detect.h"
#include "common/index_file.h"
#include "common/log_account.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/message_ids.h"
#include "common/open_account.h"
#include "common/record_tables.h"
#include "common/swedish_reader.h"
#include "common/table_cells.h"
#include "platform/fs.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/list_box.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

enum : int { kDtd = 1102, kTop = 1006, kBottom = 1010, kDateTo = 1013, kSamples = 1024, kFileName = 1083,
             kOpenedName = 1159 };

constexpr const char* kLogIndex = "\\FileJdw.ndx";
constexpr const char* kFilter =
    "Tivra ｽｳｪｰﾃﾞﾝ (.zqw, .sdw)|*.zqw;*.sdw|JACIC版 岩盤(.jdw, .gdw)|*.jdw;*.gdw|"
    "ｴﾙｴﾙﾃｨ ﾌﾟﾚｼｵ 透水 ｽｳｪｰﾃﾞﾝ 簡易動的ｺｰﾝ|*.ldw;*.prw;*.mdw;*.sdw;*.pdw|すべて(*.*)|*.*||";

using LineReader = void (*)(const std::string&);

void ReadSwedishLine(const std::string& line) { ImportSwedishLine(line, BoringTables()); }

// The test code and line reader of a test file's format; none for others.
struct TestFileKind {
  int format;
  const char* testCode;
  LineReader reader;
};

constexpr TestFileKind kTestFileKinds[] = {
    {kFormatPermeabilityLog, "B1314", ReadPermeabilityTestLogLine},
    {kFormatLateralLoadLog, "B1531", ReadLoadTestLogLine},
    {kFormatPressuremeterLog, "B1531", ReadLoadTestLogLine},
    {kFormatConeLog, "B1433", ReadConeTestLogLine},
    {kFormatSwedishJ, "A1221", ReadSwedishLine},
    {kFormatSwedishC, "A1221", ReadSwedishLine},
};

const TestFileKind* FindTestFileKind(int code) {
  for (const TestFileKind& k : kTestFileKinds)
    if (k.format == code) return &k;
  return nullptr;
}

// CR LF, LF and a lone CR end a line alike; each line's number is where the
// readers name what they do not place.
void ForEachLine(const std::string& text, LineReader reader) {
  // A file is read from its first line: nothing of an earlier file goes on.
  ImportReaders() = {};
  int n = 0;
  for (const std::string& line : SplitLogLines(text)) {
    LogSourceLine() = ++n;
    reader(line);
  }
}

}  // namespace

// Only the test files and borehole logs are read; any other file (a boring
// exchange file, a cross-section file) gives 4008 and changes nothing. Row 0
// of the sample table is emptied too, so a short header shows no depths of
// an earlier file.
void CDataSheetXmlDlg::OnOpenLogFiles() {
  ui::FileDialog dlg(true, "zqw", "", kFilter);
  dlg.SetInitialFolder(ReadIndexFile(DataFolder() + kLogIndex));
  if (dlg.DoModal() != ui::IDOK) return;
  const std::string path = dlg.GetPathName();
  OutsideText source;
  int code = 0;
  if (!ReadChosenLog(path, source, code)) return;
  const std::string& bytes = source.text;
  const TestFileKind* kind = FindTestFileKind(code);
  if (!kind && !IsLogFormat(code)) {
    ui::MessageBoxId(kMsgUnreadableFile);
    return;
  }
  // A test file becomes the body file of its kind: test data no save used
  // in that file are not written over unasked.
  if (kind && UnsavedBodyFile() == std::string(kind->testCode) + ".tmp" &&
      !LetUnsavedBodyGo({"このファイルを読み込む", "読み込むファイルで置き換えられます", "ファイルを読み込ま",
                         "試験データをこのファイルで置き換えて, 読み込みます."}))
    return;
  SetSampleListColour(kWhite);
  ClearFields();
  ExchangeTables& t = BoringTables();
  if (kind) {
    FindTestRow(kind->testCode, 1);
    SetDlgItemText(kDtd, kind->testCode);
    if (!plat::fs::WriteWholeFile(SheetFile(std::string(kind->testCode) + ".tmp"), bytes)) {
      ui::MessageBoxId(kMsgCannotRun);
      return;
    }
  }
  // One account of this open: what the readers could not place, told once.
  CurrentOpenAccount().Clear();
  CurrentOpenAccount().SetSource(path);
  EnterOutsideTextNote(CurrentOpenAccount(), source);
  ClearExchangeTables(t);
  t.E.Clear(0, 0, 0, t.E.Cols() - 1);
  if (kind) ForEachLine(bytes, kind->reader);
  else ImportParseText(code, bytes, 1, LogRowUse::PickLists);
  if (code == kFormatSwedishJ || code == kFormatSwedishC) {
    SetDlgItemText(kTop, "0.00");
    SetDlgItemText(kBottom, t.Z[kTitleGeologyBottom]);
  } else if (kind) {
    SetDlgItemText(kTop, t.E(0, kSampleTopColumn));
    SetDlgItemText(kBottom, t.E(0, kSampleBottomColumn));
  }
  ImportPostProcess(code);
  ShowImportedTitle(*this, t);
  SetDlgItemText(kDateTo, ImportedDate(t.Z, kTitleEndDate));
  auto* samples = ListBox(kSamples);
  samples->ResetContent();
  for (const std::string& line : ImportedSampleLines(t, true)) samples->AddString(line);
  WriteIndexFile(DataFolder() + kLogIndex, dlg.GetFolderPath(), dlg.GetFileName());
  SetDlgItemText(kOpenedName, "");
  SetDlgItemText(kFileName, "【" + dlg.GetFileName() + "】");
  ShowOpenAccount();
}

}  // namespace borlex
