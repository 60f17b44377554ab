#include "borlex/bed_save.h"

#include <cstdlib>

#include "common/message_ids.h"
#include "common/save_failure.h"
#include "borlex/bed_open.h"
#include "borlex/header_page.h"
#include "common/index_file.h"
#include "common/machine_dependent.h"
#include "common/strings.h"
#include "borlex/settings/options.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

constexpr const char* kFilter = "交換用ﾃﾞｰﾀﾌｧｲﾙ(BED*.XML)|*.xml|すべて(*.*)|*.*||";

std::string TagName(std::string_view line) { return GetElementText(line, "<", ">"); }

// The text between the first ">" and the next "<".
std::string ValueOf(std::string_view line) { return GetElementText(line, ">", "<"); }

// The free text of a line of section 54, for the full-width check.
std::string FreeText(std::string_view piece) {
  std::string text(piece);
  std::size_t end = plat::FindText(text, "</フ", 1);
  if (end != std::string::npos) text = text.substr(0, end);
  std::size_t gt = plat::FindChar(text, '>');
  if (gt != std::string::npos) text = text.substr(gt + 1);
  for (char c : {'\r', '\n'}) {
    std::size_t p = plat::FindChar(text, c, 1);
    if (p != std::string::npos) text = text.substr(0, p);
  }
  return text;
}

bool EqualsNoCase(const std::string& a, const char* b) {
  std::string u = ToUpperCp932(a);
  return u == b;
}

}  // namespace

bool IncludeJudgeTable(int sectionCode, int optionBits) {
  const SectionInfo* s = sectionCode % 10 == 0 ? FindSection(sectionCode / 10) : nullptr;
  if (s && s->judgeSwitch) {
    if (!(optionBits & s->judgeSwitch)) return true;
    plat::fs::LineReader in;
    if (!in.Open(SectionWorkFilePath(sectionCode), plat::fs::LineReader::kBinary)) return false;
    std::string line;
    for (int n = 0; n < 49 && in.ReadLine(line); ++n)
      if (plat::FindText(TagName(line), "表_コード") != std::string::npos) return plat::ParseInt(ValueOf(line)) >= 900;
    return false;
  }
  return true;
}

BedWriteResult WriteBoringExchangeFile(const std::string& path, int optionBits) {
  BedWriteResult result;

  int titleMessages = 0;
  int fullWidthHits = 0;
  bool copied2 = false, copied0 = false;
  // Written work file by work file, never gathered whole; the file replaces
  // the target only when something was copied and every write succeeded.
  plat::fs::FileWriter w;
  const bool created = w.Create(path);
  MachineDependentFinder machineDependent;
  for (int i = 0; i <= kSectionCount; ++i) {
    if (i == 3 || !IncludeJudgeTable(i * 10, optionBits)) continue;
    std::string bytes;
    if (!plat::fs::ReadWholeFile(SectionWorkFilePath(i * 10), bytes)) continue;
    ++result.copied;
    if (i == 0) copied0 = true;
    if (i == 2) copied2 = true;
    // A classification section's item code (its last field) must be a number.
    const GeologyClassItem* item = FindGeologyClassItem(i);
    const char* codeTag = item ? item->format.FieldAt(item->format.FieldCount()).text : nullptr;
    bool codeReported = false;
    for (std::size_t start = 0; start < bytes.size();) {
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      const std::string_view piece = std::string_view(bytes).substr(start, end - start);
      start = end;
      // The tag name only where a check looks at it.
      const bool checksTitle = i == 1 && titleMessages < 2;
      const std::string tag = (codeTag && !codeReported) || checksTitle ? TagName(piece) : std::string();
      if (codeTag && !codeReported && tag == codeTag && IsNumericText(ValueOf(piece)) <= 0) {
        result.codeList += std::string(SectionStartTags[i]) + "\n";
        codeReported = true;
      }
      if (checksTitle) {
        for (const char* name : {"ボーリング総数", "ボーリング連番"})
          if (tag == name && IsNumericText(ValueOf(piece)) <= 0) {
            result.titleList += plat::Format("　%sが異常または未記入です.\n", name);
            ++titleMessages;
          }
      }
      std::string value = i == 54 ? FreeText(piece) : ValueOf(piece);
      std::string tail = GetFullWidthAlnumTail(value);
      if (!tail.empty()) {
        ++fullWidthHits;
        if (fullWidthHits <= 8) {
          std::string text = value.size() <= 30 ? value : tail;
          result.fullWidth += std::string(SectionStartTags[i]) + " " + plat::CutAtCharBoundary(text, 30) + "  \r\n";
        } else if (fullWidthHits == 9) {
          result.fullWidth += "    - -\r\n";
        }
      }
    }
    machineDependent.Add(bytes);
    if (created) w.Write(bytes);
  }
  if (!created) return result;
  if (result.copied == 0) {
    w.Discard();
    return result;
  }
  if (copied2) w.Write("</コア情報>\r\n");
  if (copied0) w.Write("</ボーリング情報>\r\n");
  result.written = w.Close();
  if (result.written) result.machineDependent = machineDependent.Message();
  return result;
}

void SaveBoringExchangeFile(ui::Dialog& hub) {
  // A file without its declaration and root element is no exchange file:
  // when the header fragment is missing (after New, or after opening an older
  // file or a log) the header page runs first, and its Cancel cancels the save.
  std::string header;
  if (!plat::fs::ReadWholeFile(SectionWorkFilePath(0), header) ||
      plat::FindText(header, "<ボーリング情報") == std::string::npos) {
    CBasicInfoDlg page;
    if (page.DoModal() != ui::IDOK) return;
  }
  int flags = plat::ParseInt(BedXmlOptionBits());
  std::string indexPath = DataFolder() + "\\FileBee.ndx";
  std::string folder = ReadIndexFile(indexPath);
  ui::FileDialog dlg(false, "", ImportedFileName() + ".XML", kFilter);
  dlg.SetInitialFolder(folder);
  // A name typed without extension (or with a final ".") is saved as .XML;
  // the dialog's overwrite question names that file.
  dlg.SetAddedExtension("XML");
  if (dlg.DoModal() != ui::IDOK) {
    hub.EndDialog(ui::IDOK);
    return;
  }
  const std::string path = dlg.GetPathName();
  const std::string name = dlg.GetFileName();
  if (!EqualsNoCase(dlg.GetFileExt(), "XML")) {
    ui::MessageBoxId(kMsgBadFileName);
    return;
  }
  BedWriteResult r = WriteBoringExchangeFile(path, flags);
  if (!r.written) {
    // Nothing to save, or the file could not be written (then with the file
    // and the reason): reported, and the hub stays open so that the user can
    // choose another place.
    if (r.copied == 0)
      ui::MessageBoxId(kMsgCannotSave);
    else
      ShowSaveFailure(kMsgCannotSave, path);
    return;
  }
  hub.SetDlgItemText(1006, path);
  WriteIndexFile(indexPath, folder, name);
  if (!r.fullWidth.empty()) ui::MessageBoxText("全角英数字があります \n" + r.fullWidth);
  if (!r.titleList.empty() || !r.codeList.empty()) {
    std::string text = std::string("<標題情報>") + "\n" + r.titleList;
    if (!r.titleList.empty()) text += "\n";
    text += r.codeList;
    if (!r.codeList.empty()) text += " コードが未記入または異常です.\n";
    ui::MessageBoxText(text);
  }
  if (!r.machineDependent.empty()) ui::MessageBoxText(r.machineDependent);
  hub.EndDialog(ui::IDOK);
}

}  // namespace borlex
