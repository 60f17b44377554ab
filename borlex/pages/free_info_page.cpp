#include "borlex/pages/free_info_page.h"

#include "common/message_ids.h"
#include "common/save_failure.h"
#include "common/strings.h"
#include "borlex/grid/page_handlers.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

const char* const FreeInfoTagTemplate = "<フリー情報>%s</フリー情報>";

namespace {

constexpr int kSectionCodeEdit = 1076;  // hidden
// Lines after the start-tag line that are read.
constexpr int kLinesRead = 988;
constexpr std::size_t kFullWidthShown = 60;

const ui::DialogTemplate kTemplate{
    168, "Z フリー情報", XYWH(0, 0, 600, 460),
    {
        {kSectionCodeEdit, CtlClass::Edit, "", XYWH(520, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "記事　", XYWH(10, 10, 100, 18)},
        {CFreeInfoPageDlg::kTextId, CtlClass::Edit, "", XYWH(10, 30, 580, 370),
         ui::kMultiLine | ui::kWantReturn | ui::kVScroll},
        {CFreeInfoPageDlg::kCheckFullWidthId, CtlClass::Button, "英数字チェック", XYWH(10, 416, 130, 30)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(400, 416, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(500, 416, 90, 30)},
    }};

// The next line of text from pos, without its line end (CR LF, LF or CR).
bool NextLine(std::string_view text, std::size_t& pos, std::string_view& line) {
  if (pos >= text.size()) return false;
  std::size_t end = pos;
  while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
  line = text.substr(pos, end - pos);
  pos = end;
  if (pos < text.size() && text[pos] == '\r') ++pos;
  if (pos < text.size() && text[pos] == '\n') ++pos;
  return true;
}

}  // namespace

std::string ReadFreeInfoText(std::string_view file) {
  const std::string tag = GetElementText(FreeInfoTagTemplate, "<", ">");
  std::size_t pos = 0;
  std::string_view view;
  std::string content;
  bool started = false;
  while (NextLine(file, pos, view)) {
    const std::string line(view);
    if (GetElementText(line, "<", ">") == tag) {
      const std::size_t gt = plat::FindChar(line, '>');
      content = line.substr(gt + 1);
      started = true;
      break;
    }
    if (GetElementText(line, "<", "/>") == tag) return {};
  }
  if (!started) return {};
  // The start tag's own line is a line of the text only when something
  // follows the tag; every other line is one, empty ones too, up to the end
  // tag, whose line is one when text stands before it.
  std::string text;
  int lines = 0;
  auto take = [&](const std::string& line) {
    if (lines++ > 0) text += "\r\n";
    text += plat::XmlUnescape(line);
  };
  for (int n = 0; n <= kLinesRead; ++n) {
    if (n > 0) {
      if (!NextLine(file, pos, view)) break;
      content.assign(view);
    }
    const std::size_t end = plat::FindText(content, "</");
    const std::string taken = end == std::string::npos ? content : content.substr(0, end);
    const bool tagLine = n == 0 || end != std::string::npos;
    if (!tagLine || !taken.empty()) take(taken);
    if (end != std::string::npos) break;
  }
  return text;
}

std::string ComposeFreeInfoFile(const std::string& text) {
  const std::string tag = GetElementText(FreeInfoTagTemplate, "<", ">");
  std::string file = "<" + tag + ">\r\n";
  std::size_t pos = 0;
  std::string_view line;
  while (NextLine(text, pos, line)) file += plat::XmlEscape(line) + "\r\n";
  // A text ending with a line break ends with an empty line.
  if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) file += "\r\n";
  return file + "</" + tag + ">\r\n";
}

CFreeInfoPageDlg::CFreeInfoPageDlg(int sectionCode) : ui::Dialog(kTemplate), sectionCode_(sectionCode) {
  Bind(kTextId, ui::Notify::Change, [this] { changed_ = true; });
  Bind(kCheckFullWidthId, ui::Notify::Clicked, [this] { OnCheckFullWidth(); });
}

void CFreeInfoPageDlg::DoDataExchange(ui::DataExchange& dx) { dx.Text(kSectionCodeEdit, sectionCode_); }

bool CFreeInfoPageDlg::OnInitDialog() {
  ui::Dialog::OnInitDialog();
  changed_ = false;
  std::string file;
  std::string text;
  if (plat::fs::ReadWholeFile(SectionWorkFilePath(sectionCode_), file)) text = ReadFreeInfoText(file);
  SetDlgItemText(kTextId, text);
  return true;
}

void CFreeInfoPageDlg::OnOK() {
  if (!plat::fs::WriteWholeFile(SectionWorkFilePath(sectionCode_), ComposeFreeInfoFile(GetDlgItemText(kTextId)))) {
    ShowSaveFailure(kMsgCannotSave, SectionWorkFilePath(sectionCode_));
    return;
  }
  EndDialog(ui::IDOK);
}

void CFreeInfoPageDlg::OnCancel() {
  if (changed_ && ui::MessageBoxId(kMsgDataChanged, ui::MbButtons::YesNo) != ui::IDYES) return;
  EndDialog(ui::IDCANCEL);
}

void CFreeInfoPageDlg::OnCheckFullWidth() {
  const std::string tail = GetFullWidthAlnumTail(StrReplaceAll(GetDlgItemText(kTextId), "\r\n", ", "));
  std::string message = " 全角英数字";
  if (tail.empty()) message += " 無し　";
  else message += "が含まれています.\r\n" + plat::CutAtCharBoundary(tail, kFullWidthShown) + "\r\n";
  ui::MessageBoxText(message);
}

}  // namespace borlex
