#include "borlex/delivery/mgmt_file.h"

#include <algorithm>
#include <utility>

#include "borlex/settings/options.h"
#include "borlex/reference_dictionary.h"
#include "common/element_reader.h"
#include "common/index_file.h"
#include "common/machine_dependent.h"
#include "common/message_ids.h"
#include "common/outside_text.h"
#include "common/save_failure.h"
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

bool IsNumberText(const std::string& text) {
  int n = 0;
  return plat::ParseWholeInt(text, n) && n >= 0;
}

// A whole-number serial in four digits; any other text ("12a", "1.5") as it stands.
std::string FourDigitSerial(const std::string& text) {
  int n = 0;
  return plat::ParseWholeInt(text, n) && n >= 0 ? plat::Format("%04d", n) : text;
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

std::string ApplySaveAsRule(const std::string& path) { return ui::FileDialog::ApplyAddedExtension(path, "XML"); }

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
  dlg.SetAddedExtension("XML");  // the save-as rule, asked about before the overwrite
  if (dlg.DoModal() != ui::IDOK) return false;
  path = dlg.GetPathName();
  return true;
}

bool AskManagementOpenPath(const ManagementIndex& index, const char* filter, std::string& path) {
  ui::FileDialog dlg(true, "xml", "", filter);
  dlg.SetInitialFolder(index.ReadFolder());
  if (dlg.DoModal() != ui::IDOK) return false;
  path = dlg.GetPathName();
  return true;
}

namespace {

// What keeps text from being one document as far as its elements go; "".
std::string ElementFault(std::string_view text) {
  ElementReader reader(text);
  XmlToken t;
  std::vector<std::string_view> open;
  bool rootDone = false;
  while (reader.Next(t)) {
    using Kind = XmlToken::Kind;
    if (t.kind == Kind::Special) continue;
    if (t.kind == Kind::Text) {
      if (open.empty()) return rootDone ? "ルート要素の後に文字があります" : "ルート要素の前に文字があります";
      // A tag cut off ("<a" up to the next "<").
      if (t.value.front() == '<' && !t.value.starts_with("<![CDATA[")) return "途中で切れたタグがあります";
      continue;
    }
    if (rootDone) return "ルート要素の後に要素 <" + std::string(t.name) + "> があります";
    if (t.name.empty()) return "名前のないタグがあります";
    if (t.kind == Kind::Start) {
      open.push_back(t.name);
    } else if (t.kind == Kind::End) {
      if (open.empty()) return "開始タグのない </" + std::string(t.name) + "> があります";
      if (open.back() != t.name)
        return "要素 <" + std::string(open.back()) + "> が </" + std::string(t.name) + "> で閉じられています";
      open.pop_back();
    }
    rootDone = open.empty();
  }
  if (!open.empty()) return "要素 <" + std::string(open.back()) + "> が閉じていません";
  return rootDone ? "" : "要素がありません";
}

// Whether a character XML 1.0 allows.
bool IsXmlChar(unsigned long c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsNameByte(char c, bool first) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
  return letter || (!first && ((c >= '0' && c <= '9') || c == '.' || c == '-'));
}

// The fault of the reference at text[at] ("&..."); "" when it is sound.
std::string ReferenceFault(std::string_view text, std::size_t at) {
  const std::size_t semi = text.find(';', at);
  const std::size_t end = std::min(semi == std::string_view::npos ? text.size() : semi, at + 16);
  const std::string shown(text.substr(at, std::min(end + 1, text.size()) - at));
  if (semi == std::string_view::npos || semi > at + 15) return "参照になっていない「&」があります";
  const std::string_view body = text.substr(at + 1, semi - at - 1);
  if (!body.empty() && body[0] == '#') {
    const bool hex = body.size() > 1 && body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    unsigned long code = 0;
    bool ok = !digits.empty();
    for (char c : digits) {
      const int d = c >= '0' && c <= '9' ? c - '0'
                    : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
      if (d < 0) ok = false;
      else if (code <= 0x10FFFF) code = code * (hex ? 16 : 10) + static_cast<unsigned long>(d);
    }
    if (!ok || !IsXmlChar(code)) return "XML に使えない文字参照 " + shown + " があります";
    return "";
  }
  bool name = !body.empty();
  for (std::size_t i = 0; i < body.size(); ++i) name = name && IsNameByte(body[i], i == 0);
  if (!name) return "参照になっていない「&」があります";
  for (std::string_view known : {"lt", "gt", "amp", "quot", "apos"})
    if (body == known) return "";
  return "定義されていない実体参照 " + shown + " があります";
}

}  // namespace

bool IsCompleteXml(std::string_view text) { return ElementFault(text).empty(); }

std::string XmlDocumentFault(std::string_view text) {
  // Control bytes and "&" are never the second byte of a CP932 character.
  for (unsigned char c : text) {
    if (c == 0) return "NUL 文字 (0x00) があります";
    if (c < 0x20 && c != '\t' && c != '\r' && c != '\n') return plat::Format("XML に使えない制御文字 (0x%02X) があります", static_cast<unsigned>(c));
  }
  // References count in values and attributes, not in comments, CDATA,
  // the document type and processing instructions.
  static constexpr std::pair<std::string_view, std::string_view> kSkipped[] = {
      {"<!--", "-->"}, {"<![CDATA[", "]]>"}, {"<!", ">"}, {"<?", "?>"}};
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      for (const auto& [open, close] : kSkipped)
        if (text.substr(i).starts_with(open)) {
          const std::size_t end = text.find(close, i + open.size());
          i = end == std::string_view::npos ? text.size() : end + close.size() - 1;
          break;
        }
      continue;
    }
    if (text[i] != '&') continue;
    std::string fault = ReferenceFault(text, i);
    if (!fault.empty()) return fault;
  }
  return ElementFault(text);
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
    ShowSaveFailure(kMsgCannotSave, path);
    return false;
  }
  index.Write(folder);
  NameMachineDependentChars(bytes);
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
