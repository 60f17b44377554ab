#include "borlex/bed_save.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "common/message_ids.h"
#include "common/save_failure.h"
#include "borlex/bed_open.h"
#include "borlex/header_page.h"
#include "borlex/pages/judge_table_section.h"
#include "common/element_reader.h"
#include "common/index_file.h"
#include "common/machine_dependent.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/settings/options.h"
#include "borlex/sections/header_codes.h"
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

constexpr int kCodeLinesShown = 20;

// The check of a classification section's item codes, record by record: a
// code that is empty, no number, or (where the file holds the item's
// judgement table) not among the table's codes is named by section, row,
// depth and value.
class CodeCheck {
 public:
  CodeCheck(int section, const GeologyClassItem& item, const std::vector<JudgeTableEntry>* table)
      : section_(section), table_(table) {
    start_ = GetElementText(item.format.StartTag(), "<", ">");
    depthTag_ = item.format.FieldAt(1).text;
    codeTag_ = item.format.FieldAt(item.format.FieldCount()).text;
  }

  void Line(const std::string& tag, std::string_view piece, std::string& list, int& lines) {
    if (tag == start_) {
      ++row_;
      depth_.clear();
      codeSeen_ = false;
    } else if (tag == depthTag_) {
      depth_ = plat::XmlUnescape(ValueOf(piece));
    } else if (tag == codeTag_) {
      // A code line without its record's start line is a row of its own.
      if (codeSeen_ || row_ == 0) ++row_;
      codeSeen_ = true;
      const std::string value = plat::XmlUnescape(ValueOf(piece));
      std::string what;
      if (value.empty()) what = "コードが未記入";
      else if (!HasNumber(ReadNumberText(value))) what = "コード「" + plat::CutAtCharBoundary(value, 30) + "」は数値ではありません";
      else if (!InTable(value)) what = "コード「" + value + "」はファイルの判定表にありません";
      if (what.empty() || ++lines > kCodeLinesShown) return;
      list += plat::Format("%s %d行目", SectionStartTags[section_], row_);
      if (!depth_.empty()) list += " " + depth_ + "m";
      list += "：" + what + "\n";
    }
  }

 private:
  bool InTable(const std::string& value) const {
    if (!table_ || table_->empty()) return true;
    // Codes read by the number rule: "12x" in the table is no code 12.
    const int code = ReadCellInteger(value);
    for (const JudgeTableEntry& e : *table_)
      if (HasNumber(ReadNumberText(e.code)) && ReadCellInteger(e.code) == code) return true;
    return false;
  }

  int section_;
  const std::vector<JudgeTableEntry>* table_;
  std::string start_, depthTag_, codeTag_, depth_;
  int row_ = 0;
  bool codeSeen_ = false;
};

// The classification item whose judgement table section holds, or -1.
int ItemOfJudgeTable(int section) {
  for (int k = 0; k < kGeologyClassItemCount; ++k)
    if (GeologyClassTagTable[k].judgeTableCode == section * 10) return k;
  return -1;
}

}  // namespace

namespace {
// The name of a file without folder and extension.
std::string TitleOf(const std::string& path) {
  const std::size_t sep = plat::ReverseFindChar(path, '\\');
  std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
  const std::size_t dot = plat::ReverseFindChar(name, '.');
  return dot == std::string::npos ? name : name.substr(0, dot);
}

// Only dots and blanks make no title.
bool IsFileTitle(const std::string& title) { return title.find_first_not_of(". ") != std::string::npos; }
}  // namespace

std::string ImportedFileName() { return TitleOf(WorkSourcePath()); }

SaveProposal ProposeSaveName(const std::string& indexFolder) {
  // The save's own folder, where no file gives one.
  const std::string own = plat::fs::IsFolder(indexFolder) ? indexFolder : DataFolder();
  const std::string source = WorkSourcePath();
  const std::string title = TitleOf(source);
  if (IsFileTitle(title)) {
    const std::size_t sep = plat::ReverseFindChar(source, '\\');
    std::string folder = sep == std::string::npos ? std::string() : source.substr(0, sep);
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    // The file's folder while it is there.
    return {plat::fs::IsFolder(folder) ? folder : own, title + ".XML"};
  }
  for (int n = 1; n <= 9999; ++n) {
    const std::string name = plat::Format("BED%04d.XML", n);
    if (!plat::fs::Exists(own + "\\" + name)) return {own, name};
  }
  return {own, "BED0001.XML"};
}

bool HasFileTitle(const std::string& fileName) { return IsFileTitle(TitleOf(fileName)); }

bool IncludeJudgeTable(int sectionCode, int optionBits) {
  const SectionInfo* s = sectionCode % 10 == 0 ? FindSection(sectionCode / 10) : nullptr;
  if (s && s->judgeSwitch) {
    if (!(optionBits & s->judgeSwitch)) return true;
    plat::fs::LineReader in;
    if (!in.Open(SectionWorkFilePath(sectionCode), plat::fs::LineReader::kBinary)) return false;
    std::string line;
    for (int n = 0; n < 49 && in.ReadLine(line); ++n)
      if (plat::FindText(TagName(line), "表_コード") != std::string::npos)
        return ReadCellInteger(ValueOf(line)) >= 900;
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
  // The judgement tables the file holds, by item: the codes its sections
  // may use.
  std::vector<JudgeTableEntry> tables[kGeologyClassItemCount];
  int codeLines = 0;
  // The blocks every exchange file needs: the title, and the geology names
  // that open コア情報. Where they hold no value (never made, or as a reset
  // leaves them) the save says so.
  // The geology names as a reset leaves them (コア情報 opened, one empty
  // record) are written only to open the later sections: an empty borehole
  // saves without them whether its work files were reset or never made, so
  // its second save equals its first.
  bool laterSections = false;
  for (int i = 4; i <= kSectionCount && !laterSections; ++i) {
    std::string bytes;
    laterSections = IncludeJudgeTable(i * 10, optionBits) &&
                    plat::fs::ReadWholeFile(SectionWorkFilePath(i * 10), bytes) && !bytes.empty();
  }
  bool hasTitle = false, hasGeologyNames = false;
  for (int i = 0; i <= kSectionCount; ++i) {
    if (i == 3 || !IncludeJudgeTable(i * 10, optionBits)) continue;
    std::string bytes;
    if (!plat::fs::ReadWholeFile(SectionWorkFilePath(i * 10), bytes)) continue;
    if (i == 1) hasTitle = !bytes.empty() && bytes != ResetSectionContent(1);
    if (i == 2) {
      hasGeologyNames = bytes != ResetSectionContent(2) && plat::FindText(bytes, SectionStartTags[2]) != std::string::npos;
      if (!hasGeologyNames && !laterSections) continue;
      // コア情報 opened without a record (the import of a file without
      // geology names leaves it so) is written as a reset leaves it: the
      // later sections need one record before them, and the file opened
      // again gets that same reset, so its second save equals its first.
      if (bytes.empty() || bytes == std::string(kCoreInfoStartTag) + "\r\n") bytes = ResetSectionContent(2);
    }
    ++result.copied;
    if (i == 0) copied0 = true;
    if (i == 2) copied2 = true;
    if (const int k = ItemOfJudgeTable(i); k >= 0) tables[k] = JudgeTableEntries(k, bytes);
    // A classification section's item code (its last field) must be a number,
    // and one of the file's own table where it holds one.
    const GeologyClassItem* item = FindGeologyClassItem(i);
    std::optional<CodeCheck> codes;
    if (item) codes.emplace(i, *item, &tables[item - GeologyClassTagTable]);
    for (std::size_t start = 0; start < bytes.size();) {
      std::size_t end = bytes.find('\n', start);
      end = end == std::string::npos ? bytes.size() : end + 1;
      const std::string_view piece = std::string_view(bytes).substr(start, end - start);
      start = end;
      // The tag name only where a check looks at it.
      const bool checksTitle = i == 1 && titleMessages < 2;
      const std::string tag = codes || checksTitle || i <= 1 ? TagName(piece) : std::string();
      if (codes) codes->Line(tag, piece, result.codeList, codeLines);
      // A code of the header's and the title's lists (公開フラグ, 調査目的,
      // 調査対象 ...) that is none of its list: named, as a classification
      // code is; the value is written as it stands.
      if (i <= 1 && IsHeaderCodeElement(tag)) {
        const std::string value = DecodeXmlValue(ValueOf(piece));
        if (!IsListedHeaderCode(tag, value))
          (i == 0 ? result.headerList : result.titleList) +=
              "　" + tag + "「" + plat::CutAtCharBoundary(value, 30) + "」は一覧にないコードです.\n";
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
  if (codeLines > kCodeLinesShown) result.codeList += plat::Format("　ほか %d件\n", codeLines - kCodeLinesShown);
  if (!hasTitle) result.lacking += "　" + std::string(SectionStartTags[1]) + "\n";
  if (!hasGeologyNames) result.lacking += "　" + std::string(kCoreInfoStartTag) + "の<工学的地質区分名現場土質名>\n";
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
  int flags = BedXmlOptionFlags();
  std::string indexPath = DataFolder() + "\\FileBee.ndx";
  std::string folder = ReadIndexFile(indexPath);
  const SaveProposal proposal = ProposeSaveName(folder);
  ui::FileDialog dlg(false, "", proposal.name, kFilter);
  dlg.SetInitialFolder(proposal.folder);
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
  // ".XML" alone would be a file the file dialogs do not show.
  if (!HasFileTitle(name)) {
    ui::MessageBoxId(kMsgNoFileTitle);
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
  // The edit is in a saved file now, and the data belong to it: a record
  // that cannot be written must not name the earlier file.
  ClearWorkFilesEdited();
  if (!SetWorkSourcePath(path)) ClearWorkSourcePath();
  hub.SetDlgItemText(1006, path);
  WriteIndexFile(indexPath, folder, name);
  if (!r.fullWidth.empty()) ui::MessageBoxText("全角英数字があります \n" + r.fullWidth);
  if (!r.headerList.empty() || !r.titleList.empty() || !r.codeList.empty()) {
    // Each list under the section its rows are in: the publication flag
    // under 基礎情報, the title's numbers and codes under 標題情報, the
    // classification codes under コア情報.
    std::string text;
    if (!r.headerList.empty()) text += "<基礎情報>\n" + r.headerList + "\n";
    if (!r.titleList.empty()) text += std::string(SectionStartTags[1]) + "\n" + r.titleList + "\n";
    if (!r.codeList.empty())
      text += std::string(kCoreInfoStartTag) + "\n" + r.codeList + " コードが未記入または異常です.\n";
    ui::MessageBoxText(text);
  }
  if (!r.lacking.empty())
    ui::MessageBoxText("保存したファイルには次の情報がありません（電子納品には必要です）.\n" + r.lacking);
  if (!r.machineDependent.empty()) ui::MessageBoxText(r.machineDependent);
  hub.EndDialog(ui::IDOK);
}

}  // namespace borlex
