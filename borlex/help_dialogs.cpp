#include "borlex/help_dialogs.h"

#include "common/message_ids.h"
#include "borlex/settings/options.h"
#include "common/save_failure.h"
#include "platform/fs.h"
#include "platform/shell.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {
const ui::DialogTemplate kHelpTemplate{
    148, "操作＆ヘルプ", XYWH(0, 0, 600, 440),
    {
        {1026, CtlClass::ComboBox, "", XYWH(10, 10, 580, 380), ui::kSimple | ui::kVScroll},
        {1038, CtlClass::Button, "開いて印刷", XYWH(10, 400, 120, 28)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(500, 400, 90, 28), ui::kDefPush},
    }};

const ui::DialogTemplate kAboutTemplate{
    100, "ﾊﾞｰｼﾞｮﾝ情報", XYWH(0, 0, 340, 120),
    {
        {128, CtlClass::Picture, "", XYWH(10, 10, 48, 48)},
        {1000, CtlClass::Static, " Borlex2026 Version12　R000b", XYWH(70, 24, 260, 18)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(240, 80, 90, 28), ui::kDefPush},
    }};

std::string HelpTextPath() { return DataFolder() + "\\Help.txt"; }
constexpr const char* kHelpCopyName = "Help-UTF8.txt";
}  // namespace

CHelpDlg::CHelpDlg() : ui::Dialog(kHelpTemplate) {
  Bind(1038, ui::Notify::Clicked, [this] { OnOpenAndPrint(); });
}

bool CHelpDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  plat::fs::LineReader in;
  if (!in.Open(HelpTextPath(), plat::fs::LineReader::kText)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, HelpTextPath());
    return true;
  }
  auto* list = Combo(1026);
  std::string piece;
  // Pieces of at most 159 characters, each less its last character: a long
  // line shows as several entries.
  while (in.ReadString(piece, 160)) {
    if (!piece.empty()) piece.pop_back();
    int r = list->AddString(piece);
    if (r == ui::CB_ERR || r == ui::CB_ERRSPACE) {
      ui::MessageBoxId(kMsgTooMuchData);
      break;
    }
  }
  return true;
}

// The help text opens with the desktop's text viewer, which reads UTF-8: it
// gets a UTF-8 copy beside the help text, which stays as shipped (CP932).
// Nothing to open it with gives 4032.
void CHelpDlg::OnOpenAndPrint() {
  std::string text;
  if (!plat::fs::ReadWholeFile(HelpTextPath(), text)) {
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, HelpTextPath());
    return;
  }
  const std::string copy = DataFolder() + "\\" + kHelpCopyName;
  if (!plat::fs::WriteWholeFileIfDifferent(copy, plat::Cp932ToUtf8(text))) {
    ShowSaveFailure(kMsgCannotSave, copy);
    return;
  }
  if (plat::shell::Open(kHelpCopyName, "", DataFolder()) <= 32) ui::MessageBoxId(kMsgCannotRun);
}

CBorlexAboutDlg::CBorlexAboutDlg() : ui::Dialog(kAboutTemplate) {}

}  // namespace borlex
