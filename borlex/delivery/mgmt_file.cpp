/*
 * Writes and reads the management XML files of a delivery. Writing runs through TemplateLine,
 * which makes each template and value into one escaped CR LF line; ManagementFileStart,
 * ElementLine and ManagementFileEnd build on it, and while an EndBlanksCuts lives on the thread,
 * every value is also reported to it. Reading runs through ReadManagementXml, which turns
 * ElementReader tokens into records and outside elements, applies a version mapping, and enters
 * what it repaired into an OpenAccount; the AccountNotTaken helpers then add what the readers
 * leave. Save and open seed their dialogs from a last-folder index file, and XmlDocumentFault
 * explains why text is no XML document.
 */
#include "borlex/delivery/mgmt_file.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "borlex/delivery/xml_parser_check.h"
#include "borlex/import/file_damage.h"
#include "borlex/settings/options.h"
#include "borlex/reference_dictionary.h"
#include "common/element_reader.h"
#include "common/index_file.h"
#include "common/machine_dependent.h"
#include "common/message_ids.h"
#include "common/number_text.h"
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
// Five lines per axis: an opening tag, three "%s" templates for degrees, minutes and seconds, and
// a closing tag. Each goes through TemplateLine, so EndBlanksCuts sees the blocks open and close.
const char* const kPositionLineTemplates[10] = {
    "<経度>",   "<経度_度>%s</経度_度>", "<経度_分>%s</経度_分>", "<経度_秒>%s</経度_秒>", "</経度>",
    "<緯度>",   "<緯度_度>%s</緯度_度>", "<緯度_分>%s</緯度_分>", "<緯度_秒>%s</緯度_秒>", "</緯度>",
};
const char* const kSoftwareMakerTag = "2026";
const char* const kEndBlanksCutHeading = "値の前後の空白 (半角の空白とタブ) は保存されません.";

namespace {

// The innermost live EndBlanksCuts on this thread. When it is null, TemplateLine records nothing.
thread_local EndBlanksCuts* activeCuts = nullptr;

// The name of the tag line opens ("<a>", "<a x=\"1\">" give a); "" for an
// end tag, a declaration or no tag.
std::string_view StartTagName(std::string_view line) {
  // "<a>" is the shortest tag, so anything shorter, or not both starting with '<' and ending with
  // '>', opens nothing.
  if (line.size() < 3 || line[0] != '<' || line.back() != '>') return {};
  // End tags, "<?...>", "<!...>" and self-closed "<a/>" open no element, so they are not pushed as
  // blocks.
  if (line[1] == '/' || line[1] == '?' || line[1] == '!' || line[line.size() - 2] == '/') return {};
  // The name stops at the first '>' or space. "<経度_度>%s</経度_度>" gives 経度_度, because the search
  // stops at the first '>'.
  const std::size_t end = line.find_first_of("> ", 1);
  return line.substr(1, end - 1);
}

}  // namespace

// Instances form a per-thread stack. The constructor saves the enclosing instance and takes its
// place, and the destructor restores it, so nested instances must end in reverse order.
EndBlanksCuts::EndBlanksCuts() : outer_(activeCuts) { activeCuts = this; }

EndBlanksCuts::~EndBlanksCuts() { activeCuts = outer_; }

// A template without "%s" only tracks nesting: a start tag pushes its name, and an end tag pops
// when its name begins with the innermost block's name. A template with a value is checked for end
// blanks.
void EndBlanksCuts::Written(std::string_view tmpl, std::string_view value) {
  const std::size_t at = tmpl.find("%s");
  if (at == std::string_view::npos) {
    const std::string_view opened = StartTagName(tmpl);
    if (!opened.empty()) blocks_.emplace_back(opened);
    else if (tmpl.starts_with("</") && !blocks_.empty() && tmpl.substr(2, blocks_.back().size()) == blocks_.back())
      blocks_.pop_back();
    return;
  }
  // The value is cleaned as it would be on entering, then compared with its trimmed form. "12" is
  // skipped; " 12" is entered, because trimming changes it.
  const std::string clean = CleanEnteringText(value);
  if (TrimBlanks(clean) == clean) return;
  // The element the value is written into: the tag just before it.
  const std::size_t open = tmpl.rfind('<', at);
  if (open == std::string_view::npos) return;
  const std::string_view name = StartTagName(tmpl.substr(open, tmpl.find('>', open) + 1 - open));
  if (name.empty()) return;
  // The entry names the innermost open block with the element, then the value as cleaned. " 135"
  // written into 経度_度 inside 経度 is named by ElementItem("経度", "経度_度") followed by 「 135」.
  cuts_.Add(kEndBlanksCutHeading,
            ElementItem(blocks_.empty() ? std::string_view() : std::string_view(blocks_.back()), name) + " 「" + clean + "」");
}

std::string TemplateLine(std::string_view tmpl, std::string_view value) {
  // Written sees every line, including those without a value, so its block stack stays in step
  // with the file being composed.
  if (activeCuts) activeCuts->Written(tmpl, value);
  std::string line;
  const std::size_t at = tmpl.find("%s");
  if (at == std::string_view::npos) {
    line = tmpl;
  } else {
    // The reserve is only a size hint; escaping can make the value longer.
    line.reserve(tmpl.size() + value.size() + 2);
    // Only the first "%s" is replaced; the rest of the template after it is copied as it stands.
    line.append(tmpl.substr(0, at));
    // A value stays on its line: a line break becomes the stored "\n".
    line += plat::XmlEscape(StoredValueText(value));
    line.append(tmpl.substr(at + 2));
  }
  line += "\r\n";
  return line;
}

// The name goes into the template unescaped and only the value is escaped. Because the line is
// built through TemplateLine, a value with end blanks is reported under this element.
std::string ElementLine(std::string_view name, std::string_view value) {
  std::string tmpl = "<";
  tmpl.append(name).append(">%s</").append(name).append(">");
  return TemplateLine(tmpl, value);
}

// TemplateLine pushes 基礎情報 before 適用要領基準 and pops it after, so a guideline with end blanks is
// named inside 基礎情報.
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

// RepeatedElementLines writes one コメント per held value, so an empty comment still yields one empty
// element before the maker tag and the root's end tag.
std::string ManagementFileEnd(std::string_view rootElement, std::string_view comment) {
  std::string out = RepeatedElementLines("コメント", comment);
  out += ElementLine("ソフトメーカ用TAG", kSoftwareMakerTag);
  out += TemplateLine("</" + std::string(rootElement) + ">");
  return out;
}

const char kRepeatSeparator = '\x1f';

// Joining {"a","b"} gives "a" + separator + "b"; an empty vector gives "".
std::string JoinRepeated(const std::vector<std::string>& values) {
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += kRepeatSeparator;
    out += values[i];
  }
  return out;
}

// Splitting always yields at least one value: "" gives {""}, and a trailing separator gives a
// final "". So join then split gives the values back, except that an empty vector comes back as
// {""}.
std::vector<std::string> SplitRepeated(std::string_view held) {
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = held.find(kRepeatSeparator, from);
    out.emplace_back(held.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return out;
    from = at + 1;
  }
}

std::string RepeatedElementLines(std::string_view name, std::string_view held) {
  std::string out;
  for (const std::string& value : SplitRepeated(held)) out += ElementLine(name, value);
  return out;
}

// The first match in file order is returned. An absent name and an empty value both give "".
std::string ManagementXml::Outside(const std::string& name) const {
  for (const auto& [n, v] : outside)
    if (n == name) return v;
  return {};
}

std::string ManagementXml::OutsideRepeated(const std::string& name) const {
  std::vector<std::string> values;
  for (const auto& [n, v] : outside)
    if (n == name) values.push_back(v);
  return JoinRepeated(values);
}

// ParseWholeInt decides the number; a negative whole number is refused.
bool IsNumberText(const std::string& text) {
  int n = 0;
  return plat::ParseWholeInt(text, n) && n >= 0;
}

// A whole-number serial in four digits; any other text ("12a", "1.5") as it stands.
std::string FourDigitSerial(const std::string& text) {
  int n = 0;
  // "%04d" pads but never cuts: "7" gives "0007", while "12345" and "-3" stay as they are.
  return plat::ParseWholeInt(text, n) && n >= 0 ? plat::Format("%04d", n) : text;
}

// Returns the line of a value named name, or 0 when the record has none.
int ManagementRecord::LineOf(const std::string& name) const {
  const auto it = lines.find(name);
  return it == lines.end() ? 0 : it->second;
}

// lower_bound reaches the first of the equal keys, and a multimap keeps equal keys in insertion
// order, so this is the earliest value read.
std::string RecordValue(const ManagementRecord& record, const std::string& name) {
  auto it = record.values.lower_bound(name);
  return it == record.values.end() || it->first != name ? std::string() : it->second;
}

std::string RecordRepeated(const ManagementRecord& record, const std::string& name) {
  std::vector<std::string> values;
  // equal_range walks the equal keys in insertion order, so the joined field keeps file order.
  for (auto [it, end] = record.values.equal_range(name); it != end; ++it) values.push_back(it->second);
  return JoinRepeated(values);
}

const char* const kNotCarriedHeading = "このファイルには保存できないデータがあります. 保存するとなくなります.";
const char* const kNotNumberKeptHeading = "数値として読めない値があります. そのまま読み込みました.";

namespace {
// After an element named: the values after the first of one read once.
const char* const kLaterOnes = " の 2 つ目以降";
}  // namespace

// Without after, ElementItem decides the form. With after, "<parent>/" is prefixed only while the
// whole path still fits OpenAccount::kItemBytes; past that the leaf alone is named.
std::string ElementPath(std::string_view parent, std::string_view name, std::string_view after) {
  if (after.empty()) return ElementItem(parent, name);
  const std::string leaf = ElementNamed(name) + std::string(after);
  if (parent.empty()) return leaf;
  std::string path = "<" + std::string(parent) + ">/" + leaf;
  return path.size() <= OpenAccount::kItemBytes ? path : leaf;
}

// Names in repeated are never named, since the reader keeps all their values. Untaken names are
// named at every value, and taken names from their second value on, marked by kLaterOnes.
void AccountNotTaken(const ManagementRecord& record, std::string_view recordName,
                     const std::vector<std::string_view>& taken, const std::vector<std::string_view>& repeated,
                     OpenAccount& account) {
  const auto has = [](const std::vector<std::string_view>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // values and lines receive the same keys, in the same order, from each Add, so stepping both
  // iterators together pairs each value with its own line.
  auto line = record.lines.begin();
  for (auto it = record.values.begin(); it != record.values.end(); ++it, ++line) {
    const std::string& name = it->first;
    // The software maker's tags of a file read give way to ours.
    if (has(repeated, name) || name == "ソフトメーカ用TAG") continue;
    // An element holding nothing (or only blanks) loses nothing.
    if (it->second.empty()) continue;
    if (!has(taken, name)) {
      account.Add(kNotCarriedHeading, ElementPath(recordName, name), line->second);
    } else if (it != record.values.begin() && std::prev(it)->first == name) {
      account.Add(kNotCarriedHeading, ElementPath(recordName, name, kLaterOnes), line->second);
    }
  }
}

// The first 適用要領基準 is taken by the reader, and only later ones are named. コメント and the maker tag
// are never named; the line falls back to 0 when outsideLines is shorter.
void AccountOutsideNotTaken(const ManagementXml& xml, OpenAccount& account) {
  bool guideline = false;
  for (std::size_t i = 0; i < xml.outside.size(); ++i) {
    const auto& [name, value] = xml.outside[i];
    if (name == "コメント" || name == "ソフトメーカ用TAG") continue;
    if (name == "適用要領基準" && !guideline) {
      guideline = true;
      continue;
    }
    if (value.empty()) continue;
    const int line = i < xml.outsideLines.size() ? xml.outsideLines[i] : 0;
    account.Add(kNotCarriedHeading, ElementPath("", name, name == "適用要領基準" ? kLaterOnes : ""), line);
  }
}

// Each '<' is checked in turn. "a<!--x-->b" gives true, while "<![CDATA[<!--]]>" gives false
// because the CDATA section is skipped whole. An unclosed CDATA ends the scan with false.
bool HoldsDroppedMarkup(std::string_view raw) {
  for (std::size_t at = raw.find('<'); at != std::string_view::npos; at = raw.find('<', at + 1)) {
    const std::string_view rest = raw.substr(at);
    if (rest.starts_with("<![CDATA[")) {
      const std::size_t end = raw.find("]]>", at);
      if (end == std::string_view::npos) return false;
      at = end;
    } else if (rest.starts_with("<!--") || rest.starts_with("<?")) {
      return true;
    }
  }
  return false;
}

// Empty and plain values are returned untouched. A repaired number is normalized and entered under
// kAccountFullWidthNumber. A non-number is always kept, and is entered only when nameNotNumber is
// set.
std::string NumericFieldValue(const std::string& value, std::string_view item, int line, OpenAccount& account,
                              bool nameNotNumber) {
  switch (ReadNumberText(value)) {
    case NumberRead::Empty:
    case NumberRead::Plain:
      return value;
    case NumberRead::Repaired:
      account.Add(kAccountFullWidthNumber, item, line);
      return NormalizeNumberText(value);
    case NumberRead::NotNumber:
      break;
  }
  if (nameNotNumber) account.Add(kNotNumberKeptHeading, item, line);
  return value;
}

// The boundary check keeps a multibyte character whose trailing bytes happen to match from
// counting as the suffix.
bool IsDateElement(std::string_view name) {
  constexpr std::string_view kDate = "年月日";
  return name.ends_with(kDate) && plat::IsCharBoundary(name, name.size() - kDate.size());
}

// Blanks are trimmed before judging, and every repair JudgedDateText reports is entered under item
// and line.
std::string DateFieldValue(const std::string& value, std::string_view item, int line, OpenAccount& account) {
  ValueRepair repair;
  std::string date = JudgedDateText(TrimBlanks(value), repair);
  EnterValueRepair(account, repair, item, line);
  return date;
}

// "3.456" gives "3.46", an empty field gives the empty argument, and "abc" comes back as typed.
std::string TwoDecimalsOrAsTyped(const std::string& text, const char* empty) {
  double value = 0;
  switch (ReadNumberText(text, &value)) {
    case NumberRead::Plain:
    case NumberRead::Repaired:
      return plat::Format("%.2f", value);
    case NumberRead::Empty:
      return empty;
    case NumberRead::NotNumber:
      break;
  }
  return text;
}

// The first rename whose from matches is used; an unmatched name is returned as the same view.
std::string_view VersionMapping::Rename(std::string_view name) const {
  for (const ElementRename& r : renames)
    if (r.from == name) return r.to;
  return name;
}

// A change applies only when both the element and the value match, so the same code under another
// element stays as it is.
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

// The table is a function-local static, built on first use.
const std::vector<CodeChange>& OneDigitDatumCodes() {
  static const std::vector<CodeChange> codes = {
      {"測地系", "0", "00"}, {"測地系", "1", "01"}, {"測地系", "日本測地系", "00"}, {"測地系", "世界測地系", "01"}};
  return codes;
}

// Blanks here are space, tab, CR and LF. An all-blank value is only cleaned. "\n 02 \n" gives
// "02", with outerBreaks entered. " 0 2" keeps its whole text, with blanksInside entered, since a
// blank inside the code marks it as not simply padded.
std::string CodeValueText(std::string_view raw, std::string_view item, int line, OpenAccount& account) {
  const std::string text = DecodeXmlValue(raw);
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return CleanEnteringText(text);
  const std::string_view code = std::string_view(text).substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  ValueRepair repair;
  repair.blanksInside = code.find_first_of(kBlanks) != std::string_view::npos;
  repair.outerBreaks = !repair.blanksInside && code.size() != text.size();
  EnterValueRepair(account, repair, item, line);
  return CleanEnteringText(repair.outerBreaks ? code : std::string_view(text));
}

// A linear search over a fixed list. Both the English file markers and the Japanese block names
// count as blocks.
bool IsManagementBlock(std::string_view name) {
  static constexpr std::string_view kBlocks[] = {
      "BORING", "COREPICTURE", "OTHERFILES", "GRNDTEST", "SOILTESTLIST", "基礎情報", "標題情報", "ボーリング情報",
      "ボーリングコア写真情報", "デジタルコア写真情報", "その他電子情報", "試験情報", "各種試験情報",
      "試料供試体写真情報", "位置情報", "経度", "緯度", "経緯度取得方法", "ローカル座標", "ボーリング交換用データ",
      "電子柱状図", "電子簡略柱状図"};
  return std::find(std::begin(kBlocks), std::end(kBlocks), name) != std::end(kBlocks);
}

// An element is read as one mixed value unless it is a management block or the caller's predicate
// claims it. An empty std::function claims nothing.
void ReadManagementMixedValues(ElementReader& reader, std::function<bool(std::string_view)> block) {
  reader.ReadMixedValues([block = std::move(block)](std::string_view name) {
    return !IsManagementBlock(name) && !(block && block(name));
  });
}

// Each dropped child is named as parent/<name>/<child>, with the child's own line.
void AccountMixedChildren(OpenAccount& account, std::string_view parent, std::string_view name,
                          const std::vector<MixedChild>& children) {
  for (const MixedChild& child : children)
    account.Add(kAccountMixedContent, ElementPath(parent, name, "/" + ElementNamed(child.name)), child.line);
}

ManagementXml ReadManagementXml(std::string_view text, const ManagementXmlLayout& layout) {
  ManagementXml out;
  ElementReader reader(text);
  // A value holding an element is read as its own text, the element named.
  ReadManagementMixedValues(reader);
  LineCounter lines(text);
  XmlToken t;
  ManagementRecord* record = nullptr;
  const VersionMapping* mapping = nullptr;
  std::string attr;
  while (reader.Next(t)) {
    // The token's views point into text, so its position gives the line. A nameless token is
    // placed by its value.
    const int line = lines.LineOfPointer(t.name.empty() ? t.value.data() : t.name.data());
    const bool tag = t.kind == XmlToken::Kind::Start || t.kind == XmlToken::Kind::Empty ||
                     t.kind == XmlToken::Kind::Element;
    // The marker is matched before renaming, and its DTD_version chooses the mapping used for
    // every later token.
    if (tag && t.name == layout.markerElement && XmlAttribute(t.attributes, "DTD_version", attr)) {
      out.marker = true;
      out.version = attr;
      if (layout.versions) mapping = FindVersionMapping(*layout.versions, attr);
    }
    // The marker's version is read; any other attribute has no place.
    if (tag)
      EnterAttributes(out.account, ElementPath(record && t.name != layout.recordElement ? layout.recordElement : "", t.name),
                      t.attributes, line, t.name == layout.markerElement ? "DTD_version" : "");
    else if (t.kind == XmlToken::Kind::Special)
      EnterDeclaredAttributeDefaults(out.account, t.name, line);
    if (mapping) t.name = mapping->Rename(t.name);
    // Once the stop element is seen, no record stays open, and the guard below opens no new one,
    // so everything later goes to outside.
    if (out.stopped) record = nullptr;
    if (!out.stopped && !layout.recordElement.empty() && t.name == layout.recordElement) {
      if (t.kind == XmlToken::Kind::Start) {
        out.records.emplace_back();
        record = &out.records.back();
        record->line = line;
        continue;
      }
      if (t.kind == XmlToken::Kind::End) {
        record = nullptr;
        continue;
      }
    }
    // Only Element tokens (with text) and Empty tokens carry a value; start tags of blocks and end
    // tags stop here.
    if (t.kind != XmlToken::Kind::Element && t.kind != XmlToken::Kind::Empty) continue;
    const bool stop = !layout.stopElement.empty() && t.name == layout.stopElement;
    std::string name(t.name);
    const bool code = std::find(layout.codes.begin(), layout.codes.end(), name) != layout.codes.end();
    std::string value =
        t.kind != XmlToken::Kind::Element ? std::string()
        : code ? CodeValueText(t.value, ElementPath(record ? layout.recordElement : "", name), line, out.account)
               : XmlValueText(t.value);
    // Recoding follows cleaning. With OneDigitDatumCodes, " 0 " is first cleaned to "0" by
    // CodeValueText and then read as "00".
    if (mapping) value = mapping->Code(name, std::move(value));
    if (t.kind == XmlToken::Kind::Element && HoldsDroppedMarkup(t.value))
      out.account.Add(kAccountCommentInValue, ElementPath(record ? layout.recordElement : "", name), line);
    AccountMixedChildren(out.account, record ? layout.recordElement : "", name, reader.MixedChildren());
    if (record) {
      record->Add(std::move(name), std::move(value), line);
      continue;
    }
    // After the stop element only more of it (the file's later comments) is
    // read as such; anything else there stays outside, to be named.
    out.outside.emplace_back(std::move(name), std::move(value));
    out.outsideLines.push_back(line);
    out.stopped = out.stopped || stop;
  }
  return out;
}

// The part after the last backslash, or the whole path when it has none.
std::string FileNameOfPath(const std::string& path) {
  const std::size_t p = plat::ReverseFindChar(path, '\\');
  return p == std::string::npos ? path : path.substr(p + 1);
}

// "C:\d\f.xml" gives "C:\d". A path without a backslash, or with one only at the start, gives "".
std::string FolderOfPath(const std::string& path) {
  const std::size_t p = plat::ReverseFindChar(path, '\\');
  if (p == std::string::npos || p == 0) return {};
  return path.substr(0, p);
}

std::string ApplySaveAsRule(const std::string& path) { return ui::FileDialog::ApplyAddedExtension(path, "XML"); }

// DataFolder and the name are joined as they stand, so the name must carry its own leading
// separator.
std::string ManagementIndex::Path() const { return DataFolder() + indexName_; }

std::string ManagementIndex::ReadFolder() const { return ReadIndexFile(Path()); }

void ManagementIndex::Write(const std::string& folder, const std::string& fileName) const {
  WriteIndexFile(Path(), folder, fileName);
}

// folderRead is returned so the caller can write back the folder the dialog started in, not the
// one chosen.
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

// What keeps text from being one document as far as its elements go, with
// its line; "".
std::string ElementFault(std::string_view text) { return FileDamagePlace(FindFileDamage(text)); }

// Only ASCII bytes count as name bytes, and a digit, '.' or '-' cannot come first. So "&名前;" is
// refused as no reference.
bool IsNameByte(char c, bool first) {
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
  return letter || (!first && ((c >= '0' && c <= '9') || c == '.' || c == '-'));
}

// The fault of the reference at text[at] ("&..."); "" when it is sound.
std::string ReferenceFault(std::string_view text, std::size_t at) {
  // A reference must close with ';' within 15 bytes of '&'. The text shown in a message runs from
  // '&' to that ';', or over at most 16 bytes when there is none.
  const std::size_t semi = text.find(';', at);
  const std::size_t end = std::min(semi == std::string_view::npos ? text.size() : semi, at + 16);
  const std::string shown(text.substr(at, std::min(end + 1, text.size()) - at));
  if (semi == std::string_view::npos || semi > at + 15) return "参照になっていない「&」があります";
  const std::string_view body = text.substr(at + 1, semi - at - 1);
  if (!body.empty() && body[0] == '#') {
    // Only a lowercase 'x' marks hex, so in "&#X41;" the 'X' is no digit and the reference is
    // refused.
    const bool hex = body.size() > 1 && body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    bool ok = !digits.empty();
    for (char c : digits) {
      const int d = c >= '0' && c <= '9' ? c - '0'
                    : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
      if (d < 0) ok = false;
      else if (code <= 0x10FFFF) code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
    }
    if (!ok || !IsXmlChar(code)) return "XML に使えない文字参照 " + shown + " があります";
    return "";
  }
  // Any other name is accepted only as one of the five predefined entities; "&nbsp;" is named as
  // undefined.
  bool name = !body.empty();
  for (std::size_t i = 0; i < body.size(); ++i) name = name && IsNameByte(body[i], i == 0);
  if (!name) return "参照になっていない「&」があります";
  for (std::string_view known : {"lt", "gt", "amp", "quot", "apos"})
    if (body == known) return "";
  return "定義されていない実体参照 " + shown + " があります";
}

}  // namespace

bool IsCompleteXml(std::string_view text) { return ElementFault(text).empty(); }

namespace {

// Control bytes are checked over the whole text first, then each '&' outside the skipped
// constructs, then the element structure. The first fault found is returned.
std::string ReferenceOrElementFault(std::string_view text) {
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
          // i lands on the close's last byte so that the loop's ++i moves past it. An unclosed
          // construct ends the scan.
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

}  // namespace

// The parser runs only when the named checks find nothing.
std::string XmlDocumentFault(std::string_view text) {
  // The XML parser's word is final; the checks before it name the common
  // faults in the user's words (and refuse what a parser lets pass while
  // the DTD is unread: an entity no file of ours defines).
  std::string named = ReferenceOrElementFault(text);
  if (!named.empty()) return named;
  return XmlParserFault(text);
}

// When writing fails, the writer is discarded instead of closed; otherwise Close's result is the
// answer.
bool WriteManagementFile(const std::string& path, const std::string& bytes) {
  plat::fs::FileWriter out;
  if (!out.Create(path)) return false;
  if (!out.Write(bytes)) {
    out.Discard();
    return false;
  }
  return out.Close();
}

// The index is written only after the file is, with the folder read before the dialog, and the
// machine-dependent characters are named only for a written file.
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

// The chosen file's folder is recorded only when the file was read.
bool OpenManagementFile(const ManagementIndex& index, const char* filter, std::string& path, OutsideText& source) {
  if (!AskManagementOpenPath(index, filter, path)) return false;
  if (!ReadOutsideFile(path, source)) {
    ui::MessageBoxId(kMsgFileNotFound);
    return false;
  }
  index.Write(FolderOfPath(path));
  return true;
}

// lastPath is emptied first and set only when the marker was seen. Both fields are filled either
// way.
void ShowManagementFileRead(ui::Dialog& dlg, const std::string& path, bool marker, const std::string& guideline,
                            const std::string& comment, std::string& lastPath) {
  lastPath.clear();
  if (!marker) ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "管理");
  else lastPath = path;
  dlg.SetDlgItemText(kGuidelineFieldId, guideline);
  dlg.SetDlgItemText(kCommentFieldId, comment);
}

void AccountRecordsLeftOut(OpenAccount& account, const char* kind, int count) {
  account.Add(kAccountOverLimit, kind, 0, count);
}

// The message is built in a fixed order: any damage first, then the note on the bytes read, then
// the reader's own entries.
void ShowXmlOpenAccount(const OutsideText& source, const OpenAccount& read) {
  OpenAccount account;
  if (const FileDamage damage = FindFileDamage(source.text)) account.AddSentence(FileDamageMessage(damage));
  EnterOutsideTextNote(account, source);
  account.Append(read);
  ShowOpenAccount(account);
}

// Each line is indented with a full-width space. Twenty-three lines show the first twenty, then
// "ほか 3件".
std::string ListedLines(const std::vector<std::string>& lines) {
  constexpr std::size_t kShown = 20;
  std::string text;
  for (std::size_t i = 0; i < lines.size() && i < kShown; ++i) text += "　" + lines[i] + "\n";
  if (lines.size() > kShown) text += plat::Format("　ほか %zu件\n", lines.size() - kShown);
  return text;
}

// Cut so that the whole "<name>" fits a line of the open's message.
std::string ElementNamed(std::string_view name) { return ElementItem({}, name); }

// The warning is shown only when GetFullWidthAlnumTail finds a full-width tail.
void WarnFullWidthAlnum(const std::string& text) {
  if (!GetFullWidthAlnumTail(text).empty()) ui::MessageBoxId(kMsgFullWidthAlnum);
}

}  // namespace borlex
