#include "borlex/delivery/mgmt_file.h"

#include <utility>

#include "borlex/settings/options.h"
#include "borlex/reference_dictionary.h"
#include "common/element_reader.h"
#include "common/index_file.h"
#include "common/message_ids.h"
#include "common/outside_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

const char* const kGuidelineVersionLabel = "土木202602-01";
const char* const kXmlDeclarationLine = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";
const char* const kPositionLineTemplates[10] = {
    "<経度>",   "<経度_度>%s</経度_度>", "<経度_分>%s</経度_分>", "<経度_秒>%s</経度_秒>", "</経度>",
    "<緯度>",   "<緯度_度>%s</緯度_度>", "<緯度_分>%s</緯度_分>", "<緯度_秒>%s</緯度_秒>", "</緯度>",
};
const char* const kSoftwareMakerTag = "2026";

std::string TemplateLine(std::string_view tmpl, std::string_view value) {
  std::string line;
  const std::size_t at = tmpl.find("%s");
  if (at == std::string_view::npos) {
    line = tmpl;
  } else {
    line.reserve(tmpl.size() + value.size() + 2);
    line.append(tmpl.substr(0, at));
    // A value stays on its line: a line break becomes the stored "\n".
    line += plat::XmlEscape(CleanEnteringText(value));
    line.append(tmpl.substr(at + 2));
  }
  line += "\r\n";
  return line;
}

std::string ElementLine(std::string_view name, std::string_view value) {
  std::string tmpl = "<";
  tmpl.append(name).append(">%s</").append(name).append(">");
  return TemplateLine(tmpl, value);
}

std::string ManagementFileStart(std::string_view doctypeLine, std::string_view rootStartLine,
                                std::string_view guideline) {
  std::string out = TemplateLine(kXmlDeclarationLine);
  out += TemplateLine(doctypeLine);
  out += TemplateLine(rootStartLine);
  out += TemplateLine("<基礎情報>");
  out += ElementLine("適用要領基準", guideline);
  out += TemplateLine("</基礎情報>");
  return out;
}

std::string ManagementFileEnd(std::string_view rootElement, std::string_view comment) {
  std::string out = ElementLine("コメント", comment);
  out += ElementLine("ソフトメーカ用TAG", kSoftwareMakerTag);
  out += TemplateLine("</" + std::string(rootElement) + ">");
  return out;
}

std::string ManagementXml::Outside(const std::string& name) const {
  for (const auto& [n, v] : outside)
    if (n == name) return v;
  return {};
}

std::string RecordValue(const std::map<std::string, std::string>& record, const std::string& name) {
  auto it = record.find(name);
  return it == record.end() ? std::string() : it->second;
}

std::string_view VersionMapping::Rename(std::string_view name) const {
  for (const ElementRename& r : renames)
    if (r.from == name) return r.to;
  return name;
}

std::string VersionMapping::Code(std::string_view element, std::string value) const {
  for (const CodeChange& c : codes)
    if (c.element == element && c.from == value) return std::string(c.to);
  return value;
}

const VersionMapping* FindVersionMapping(const std::vector<VersionMapping>& mappings, std::string_view version) {
  for (const VersionMapping& m : mappings)
    if (m.version == version) return &m;
  return nullptr;
}

const std::vector<CodeChange>& OneDigitDatumCodes() {
  static const std::vector<CodeChange> codes = {
      {"測地系", "0", "00"}, {"測地系", "1", "01"}, {"測地系", "日本測地系", "00"}, {"測地系", "世界測地系", "01"}};
  return codes;
}

ManagementXml ReadManagementXml(std::string_view text, const ManagementXmlLayout& layout) {
  ManagementXml out;
  ElementReader reader(text);
  XmlToken t;
  std::map<std::string, std::string>* record = nullptr;
  const VersionMapping* mapping = nullptr;
  std::string attr;
  while (reader.Next(t)) {
    const bool tag = t.kind == XmlToken::Kind::Start || t.kind == XmlToken::Kind::Empty ||
                     t.kind == XmlToken::Kind::Element;
    if (tag && t.name == layout.markerElement && XmlAttribute(t.attributes, "DTD_version", attr)) {
      out.marker = true;
      out.version = attr;
      if (layout.versions) mapping = FindVersionMapping(*layout.versions, attr);
    }
    if (mapping) t.name = mapping->Rename(t.name);
    if (!layout.recordElement.empty() && t.name == layout.recordElement) {
      if (t.kind == XmlToken::Kind::Start) {
        out.records.emplace_back();
        record = &out.records.back();
        continue;
      }
      if (t.kind == XmlToken::Kind::End) {
        record = nullptr;
        continue;
      }
    }
    if (t.kind != XmlToken::Kind::Element && t.kind != XmlToken::Kind::Empty) continue;
    std::string name(t.name);
    std::string value = t.kind == XmlToken::Kind::Element ? XmlValueText(t.value) : std::string();
    if (mapping) value = mapping->Code(name, std::move(value));
    if (record) {
      record->emplace(std::move(name), std::move(value));
      continue;
    }
    const bool stop = !layout.stopElement.empty() && t.name == layout.stopElement;
    out.outside.emplace_back(std::move(name), std::move(value));
    if (stop) {
      out.stopped = true;
      break;
    }
  }
  return out;
}

std::string FileNameOfPath(const std::string& path) {
  const std::size_t p = plat::ReverseFindChar(path, '\\');
  return p == std::string::npos ? path : path.substr(p + 1);
}

std::string FolderOfPath(const std::string& path) {
  const std::size_t p = plat::ReverseFindChar(path, '\\');
  if (p == std::string::npos || p == 0) return {};
  return path.substr(0, p);
}

std::string ApplySaveAsRule(const std::string& path) {
  std::string out = path;
  if (!out.empty() && out.back() == '.' && plat::IsCharBoundary(out, out.size() - 1)) out.pop_back();
  if (plat::ReverseFindChar(FileNameOfPath(out), '.') == std::string::npos) out += ".XML";
  return out;
}

std::string ManagementIndex::Path() const { return DataFolder() + indexName_; }

std::string ManagementIndex::ReadFolder() const { return ReadIndexFile(Path()); }

void ManagementIndex::Write(const std::string& folder, const std::string& fileName) const {
  WriteIndexFile(Path(), folder, fileName);
}

bool AskManagementSavePath(const ManagementIndex& index, const std::string& defaultName, const char* filter,
                           std::string& path, std::string& folderRead) {
  folderRead = index.ReadFolder();
  ui::FileDialog dlg(false, "", defaultName, filter);
  dlg.SetInitialFolder(folderRead);
  if (dlg.DoModal() != ui::IDOK) return false;
  path = ApplySaveAsRule(dlg.GetPathName());
  return true;
}

bool AskManagementOpenPath(const ManagementIndex& index, const char* filter, std::string& path) {
  ui::FileDialog dlg(true, "xml", "", filter);
  dlg.SetInitialFolder(index.ReadFolder());
  if (dlg.DoModal() != ui::IDOK) return false;
  path = dlg.GetPathName();
  return true;
}

bool IsCompleteXml(std::string_view text) {
  ElementReader reader(text);
  XmlToken t;
  std::vector<std::string_view> open;
  bool rootDone = false;
  while (reader.Next(t)) {
    using Kind = XmlToken::Kind;
    if (t.kind == Kind::Special) continue;
    if (t.kind == Kind::Text) {
      // Text outside the root, or a tag cut off ("<a" up to the next "<").
      if (open.empty() || (t.value.front() == '<' && !t.value.starts_with("<![CDATA["))) return false;
      continue;
    }
    if (rootDone || t.name.empty()) return false;
    if (t.kind == Kind::Start) {
      open.push_back(t.name);
    } else if (t.kind == Kind::End) {
      if (open.empty() || open.back() != t.name) return false;
      open.pop_back();
    }
    rootDone = open.empty();
  }
  return rootDone;
}

bool WriteManagementFile(const std::string& path, const std::string& bytes) {
  plat::fs::FileWriter out;
  if (!out.Create(path)) return false;
  if (!out.Write(bytes)) {
    out.Discard();
    return false;
  }
  return out.Close();
}

bool SaveManagementFile(const ManagementIndex& index, const std::string& defaultName, const char* filter,
                        const std::string& bytes) {
  std::string path, folder;
  if (!AskManagementSavePath(index, defaultName, filter, path, folder)) return false;
  if (!WriteManagementFile(path, bytes)) {
    ui::MessageBoxId(kMsgCannotSave);
    return false;
  }
  index.Write(folder);
  return true;
}

bool OpenManagementFile(const ManagementIndex& index, const char* filter, std::string& path, std::string& text) {
  if (!AskManagementOpenPath(index, filter, path)) return false;
  OutsideText source;
  if (!ReadOutsideFile(path, source)) {
    ui::MessageBoxId(kMsgFileNotFound);
    return false;
  }
  text = std::move(source.text);
  ShowOutsideTextNote(source);
  index.Write(FolderOfPath(path));
  return true;
}

void ShowManagementFileRead(ui::Dialog& dlg, const std::string& path, bool marker, const std::string& guideline,
                            const std::string& comment, std::string& lastPath) {
  lastPath.clear();
  if (!marker) ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "管理");
  else lastPath = path;
  dlg.SetDlgItemText(kGuidelineFieldId, guideline);
  dlg.SetDlgItemText(kCommentFieldId, comment);
}

void ReportRecordsLeftOut(const char* kind, int count) {
  if (count > 0)
    ui::MessageBoxText(plat::Format("表に入りきらないため読み込めなかったデータがあります.\n　%s %d件\n", kind, count));
}

void ReportNotCarried(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  std::string text = "このファイルには保存できないデータがあります. 保存するとなくなります.\n";
  for (const std::string& line : lines) text += "　" + line + "\n";
  ui::MessageBoxText(text);
}

void WarnFullWidthAlnum(const std::string& text) {
  if (!GetFullWidthAlnumTail(text).empty()) ui::MessageBoxId(kMsgFullWidthAlnum);
}

}  // namespace borlex
