#include "borlex/header_page.h"

#include <vector>

#include "borlex/import/file_standards.h"
#include "common/message_ids.h"
#include "borlex/sections/header_codes.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "common/strings.h"
#include "common/save_failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {
enum : int { kCode = 1026, kRemark = 1006 };

const ui::DialogTemplate kTemplate{
    134, "0 基礎情報", XYWH(0, 0, 420, 230),
    {
        {2001, CtlClass::GroupBox, "公開フラグ", XYWH(10, 10, 400, 160)},
        {2002, CtlClass::Static, "コード", XYWH(20, 32, 120, 18)},
        {kCode, CtlClass::ComboBox, "", XYWH(20, 52, 140, 100), ui::kSimple, HeaderCodeItems("公開フラグ_コード")},
        {2003, CtlClass::Static, "備考 (理由)", XYWH(180, 32, 200, 18)},
        {kRemark, CtlClass::Edit, "", XYWH(180, 52, 220, 22)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(220, 186, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "キャンセル", XYWH(320, 186, 90, 30)},
    }};
}  // namespace

CBasicInfoDlg::CBasicInfoDlg() : ui::Dialog(kTemplate) {
  Bind(kCode, ui::Notify::KillFocus, [this] { OnKillFocusCode(); });
}

bool CBasicInfoDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  RecordValues values;
  ReadSingleRecord(SectionWorkFilePath(0), HeaderFragmentLines, values);
  SetDlgItemText(kCode, values[0]);
  SetDlgItemText(kRemark, values[1]);
  return true;
}

void CBasicInfoDlg::OnKillFocusCode() {
  std::string text = GetDlgItemText(kCode);
  std::size_t blank = plat::FindChar(text, ' ');
  if (blank != std::string::npos && blank > 0) SetDlgItemText(kCode, text.substr(0, blank));
}

void CBasicInfoDlg::OnOK() {
  RecordValues values = {GetDlgItemText(kCode), GetDlgItemText(kRemark)};
  // No code typed, or only blanks: 公開可, as the open of a file without one
  // takes it (a blank code saved would come back as "1" with a word).
  if (TrimBlanks(values[0]).empty()) values[0] = "1";
  // The standards the fragment states (an older file's own) stay: the page
  // does not show them. A fragment that cannot be written is reported and
  // the page stays open.
  std::string before;
  plat::fs::ReadWholeFile(SectionWorkFilePath(0), before);
  if (!plat::fs::WriteWholeFile(SectionWorkFilePath(0),
                                WithFileStandards(ComposeRecord(HeaderFragmentLines, values), before))) {
    ShowSaveFailure(kMsgCannotSave, SectionWorkFilePath(0));
    return;
  }
  EndDialog(ui::IDOK);
}

}  // namespace borlex
