#include "borlex/delivery/data_sheet_files.h"

#include <algorithm>
#include <set>

#include "borlex/delivery/data_sheet_order.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "borlex/delivery/soil_test_xml.h"
#include "common/element_reader.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// The lines of a text, each without its CR LF (or LF), read whole.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = next;
  }
  return lines;
}

// The text after the first "prefix" in field, or field when there is none.
std::string AfterFirst(const std::string& field, const std::string& prefix) {
  std::string out;
  return StrAfter(out, field, prefix) > 0 ? out : field;
}

std::string FirstBytes(const std::string& text, std::size_t count) {
  if (text.size() <= count) return text;
  while (count > 0 && !plat::IsCharBoundary(text, count)) --count;
  return text.substr(0, count);
}

bool IsBlankText(std::string_view s) {
  for (char c : s)
    if (c != ' ' && c != '\t') return false;
  return true;
}

// The file name a document type declaration's system identifier gives
// ("A1204_04.DTD"); "" when it has none.
std::string SystemFileName(std::string_view doctype) {
  const std::size_t system = doctype.find("SYSTEM");
  if (system == std::string_view::npos) return {};
  const std::size_t open = doctype.find_first_of("\"'", system);
  if (open == std::string_view::npos) return {};
  const std::size_t close = doctype.find(doctype[open], open + 1);
  if (close == std::string_view::npos) return {};
  std::string_view id = doctype.substr(open + 1, close - open - 1);
  const std::size_t slash = id.find_last_of("/\\");
  return std::string(slash == std::string_view::npos ? id : id.substr(slash + 1));
}

// The element name of a template line ("" for a line without a value).
std::string_view TemplateName(const char* text) {
  std::string_view t(text);
  if (t.find("%s") == std::string_view::npos || t.size() < 2 || t[0] != '<') return {};
  const std::size_t end = t.find('>');
  return end == std::string_view::npos ? std::string_view{} : t.substr(1, end - 1);
}

// The entry of lines in [begin, end] that taken accepts, looked for after
// last first, then from begin: an element is placed by its name whatever
// its order, and written back in the template's. 0 when there is none.
int FindEntry(const std::vector<DataSheetLine>& lines, int begin, int end, int last,
              const std::function<bool(int)>& taken) {
  for (int k = std::max(begin, last + 1); k <= end; ++k)
    if (taken(k)) return k;
  for (int k = begin; k <= std::min(last, end); ++k)
    if (taken(k)) return k;
  return 0;
}

}  // namespace

std::vector<TestKind> ReadTestKinds(std::string_view bytes, const std::function<bool(const std::string&)>& hasProgram) {
  std::vector<TestKind> rows;
  std::string lastWithProgram = "xx";
  bool pastLastMarked = false;
  for (std::string_view view : Lines(bytes)) {
    if (static_cast<int>(rows.size()) >= kTestKindLimit) break;
    if (view.empty()) continue;
    const std::string line(view);
    TestKind row;
    std::string field;
    GetCsvField(row.code, line, 1);
    GetCsvField(row.name, line, 2);
    GetCsvField(field, line, 3);
    row.jis = AfterFirst(field, "JIS ");
    GetCsvField(field, line, 4);
    row.jgs = AfterFirst(field, "JGS ");
    GetCsvField(field, line, 5);
    row.dtd = FirstBytes(field, 5);
    if (!pastLastMarked) {
      if (hasProgram && hasProgram(row.code)) {
        row.marked = true;
        lastWithProgram = row.code;
      } else if (row.dtd == lastWithProgram) {
        row.marked = true;
      }
      if (row.code == kLastMarkedTestCode) pastLastMarked = true;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

bool HeadFileHasMarker(std::string_view bytes) {
  const auto lines = Lines(bytes);
  for (std::size_t i = 0; i < lines.size() && i < 20; ++i)
    if (lines[i].find("BORLEX2026") != std::string_view::npos || lines[i].find("BORLEX2017") != std::string_view::npos)
      return true;
  return false;
}

std::string SiteFileBytes(const std::string& site, const std::string& sampleNo, const std::string& top,
                          const std::string& bottom, const std::string& testCode) {
  return site + "\r\n" + sampleNo + "\r\n" + top + "\r\n" + bottom + "\r\n" + testCode + "\r\n";
}

const std::vector<DataSheetLine>& DataSheetTitleTemplate() {
  static const std::vector<DataSheetLine> lines = {
      {"<標題情報 DTD_version=\"04\">", 0},
      {"<試験コード>%s</試験コード>", 1039},
      {"<試験名称>%s</試験名称>", 1040},
      {"<規格番号>%s</規格番号>", 1041},
      {"<基準番号>%s</基準番号>", 1042},
      {"<調査件名>%s</調査件名>", 1000},
      {"<試験開始年月日>%s</試験開始年月日>", 1008},
      {"<試験終了年月日>%s</試験終了年月日>", 1013},
      {"<試験者>%s</試験者>", 1003},
      {"<調査業者名>%s</調査業者名>", 1057},
      {"<発注機関名称>%s</発注機関名称>", 1073},
      {"</標題情報>", 0},
  };
  return lines;
}

// The lines are the result list's; the controls are this dialog's
// (kDataSheetDatumId for 測地系).
const std::vector<DataSheetLine>& DataSheetLocationLines() {
  static const std::vector<DataSheetLine> lines = [] {
    const int controls[kLocationBlockLines] = {
        0,    1004, 1012,                          // 位置情報, 地点名, フォルダ名
        0,    1026, 1028, 1030, 0,                 // 経度
        0,    1056, 1023, 1027, 0,                 // 緯度
        0,    1005, 1146, 0,                       // 経緯度取得方法
        1007, 1044, 1051,                          // 読取精度, 測地系, 標高
        0,    1059, 1060, 0,    0, 1063, 1064, 0,  // ローカル座標 1, 2
        0,    1065, 1066, 0,    0, 1019, 1020, 0,  // ローカル座標 3, 4
        1017, 1055, 1050, 1006, 1010, 0,           // 試料, 深度, /位置情報
    };
    std::vector<DataSheetLine> t;
    const auto& block = SoilTestLocationBlock();
    for (int i = 0; i < kLocationBlockLines; ++i) t.push_back({block[static_cast<std::size_t>(i)].text, controls[i]});
    return t;
  }();
  return lines;
}

std::vector<int> DataSheetFieldIds() {
  std::vector<int> ids;
  for (const auto* table : {&DataSheetTitleTemplate(), &DataSheetLocationLines()})
    for (const DataSheetLine& line : *table)
      if (line.control > 0) ids.push_back(line.control);
  return ids;
}

std::string ComposeDataSheetXml(const std::string* head, const DataSheetFields& fields, const std::string* body,
                                std::string_view version) {
  std::string out;
  if (head) {
    // Lines keep their own ends; the marker line and what follows are left.
    std::size_t start = 0;
    while (start < head->size()) {
      std::size_t end = head->find('\n', start);
      end = end == std::string::npos ? head->size() : end + 1;
      const std::string_view line(head->data() + start, end - start);
      if (line.find("BORLEX2017") != std::string_view::npos || line.find("BORLEX2026") != std::string_view::npos)
        break;
      out += line;
      start = end;
    }
  }
  auto put = [&](const DataSheetLine& line) {
    const auto it = line.control > 0 ? fields.find(line.control) : fields.end();
    out += TemplateLine(line.text, it == fields.end() ? std::string_view{} : std::string_view(it->second));
  };
  const auto& title = DataSheetTitleTemplate();
  out += TemplateLine("<標題情報 DTD_version=\"%s\">", version);
  for (int k = 1; k <= 10; ++k) put(title[static_cast<std::size_t>(k)]);
  for (const DataSheetLine& line : DataSheetLocationLines()) put(line);
  put(title[11]);
  if (body) out += *body;
  return out;
}

const std::vector<DataSheetConversion>& DataSheetConversions() {
  static const std::vector<DataSheetConversion> conversions = {
      // 02 and 04 differ in the elements of A1216, B0051 (地盤材料の分類),
      // B0520, B0521 (校正係数), B1221 and B1314 (定常試験_試験方法).
      {"02", "04", {"A1202", "A1203", "A1204", "A1205", "A1225"}},
      {"03", "04", {"A1202", "A1203", "A1204", "A1205", "A1216", "A1225", "B0051", "B0520", "B0521", "B1221", "B1314"}},
  };
  return conversions;
}

std::string DataSheetWrittenVersion(std::string_view kind, std::string_view version, std::string_view headVersion) {
  if (version.empty() || version == headVersion) return std::string(headVersion);
  for (const DataSheetConversion& c : DataSheetConversions())
    if (c.from == version && c.to == headVersion && std::find(c.kinds.begin(), c.kinds.end(), kind) != c.kinds.end())
      return std::string(headVersion);
  return std::string(version);
}

namespace {

// The value of the first DTD_version="..." in text; "" when none.
std::string FirstVersionAttribute(std::string_view text, std::size_t* at = nullptr) {
  const std::string_view key = "DTD_version=";
  const std::size_t p = text.find(key);
  if (p == std::string_view::npos || p + key.size() >= text.size()) return {};
  const char quote = text[p + key.size()];
  if (quote != '"' && quote != '\'') return {};
  const std::size_t end = text.find(quote, p + key.size() + 1);
  if (end == std::string_view::npos) return {};
  if (at) *at = p + key.size() + 1;
  return std::string(text.substr(p + key.size() + 1, end - p - key.size() - 1));
}

}  // namespace

std::string HeadFileVersion(std::string_view head) { return FirstVersionAttribute(head); }

std::string HeadFileOfVersion(const std::string& head, std::string_view version) {
  std::size_t at = 0;
  const std::string current = FirstVersionAttribute(head, &at);
  if (current.empty() || current == version) return head;
  std::string out = head.substr(0, at) + std::string(version) + head.substr(at + current.size());
  // The document type line before the root names "<kind>_<version>.DTD".
  const std::string from = "_" + current + ".DTD\"", to = "_" + std::string(version) + ".DTD\"";
  const std::size_t dtd = out.rfind(from, at);
  if (dtd != std::string::npos) out.replace(dtd, from.size(), to);
  return out;
}

namespace {

// Whether line ends inside the value of its last start tag: text follows it
// and no tag comes after.
bool EndsInsideValue(std::string_view line) {
  const std::size_t lt = line.rfind('<');
  if (lt == std::string_view::npos || lt + 1 >= line.size()) return false;
  const char c = line[lt + 1];
  if (c == '/' || c == '?' || c == '!') return false;
  const std::size_t gt = line.find('>', lt);
  if (gt == std::string_view::npos || line[gt - 1] == '/') return false;
  return !IsBlankText(line.substr(gt + 1));
}

// The DTD_version attributes of a text of version from made to.
std::string WithVersion(std::string text, std::string_view from, std::string_view to) {
  for (const char* quote : {"\"", "'"}) {
    const std::string a = std::string("DTD_version=") + quote + std::string(from) + quote;
    const std::string b = std::string("DTD_version=") + quote + std::string(to) + quote;
    text = StrReplaceAll(text, a, b);
  }
  return text;
}

}  // namespace

std::vector<std::string> BodyLines(std::string_view text) {
  std::vector<std::string> lines;
  bool inValue = false;  // the last line ends inside a value
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    start = end;
    if (start < text.size()) start += text.compare(start, 2, "\r\n") == 0 ? 2 : 1;
    // Judged on the piece just taken, so that a long value stays linear.
    const bool tagged = line.find('<') != std::string_view::npos;
    if (inValue && !lines.empty()) {
      lines.back().append("\r\n").append(line);
      if (tagged) inValue = EndsInsideValue(line);
    } else if (!IsBlankText(line)) {
      lines.emplace_back(line);
      inValue = EndsInsideValue(line);
    }
  }
  return lines;
}

std::vector<std::string> SplitBodyLine(std::string_view line) {
  // The pieces as [begin, end) of the line.
  std::vector<std::pair<std::size_t, std::size_t>> pieces;
  std::size_t pos = 0;
  while (pos < line.size()) {
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos >= line.size()) break;
    std::size_t end;
    if (line[pos] != '<') {
      end = line.find('<', pos);  // text outside a tag: up to the next tag
      if (end == std::string_view::npos) end = line.size();
    } else if (line.compare(pos, 4, "<!--") == 0) {
      end = line.find("-->", pos + 4);
      end = end == std::string_view::npos ? line.size() : end + 3;
    } else {
      end = line.find('>', pos);
      end = end == std::string_view::npos ? line.size() : end + 1;
      const std::string_view tag = line.substr(pos, end - pos);
      const bool start = tag.size() > 2 && tag[1] != '/' && tag[1] != '?' && tag[1] != '!' && tag[tag.size() - 2] != '/';
      if (start) {
        // A value and the end tag of this element keep the start tag's line.
        std::size_t n = 1;
        while (n < tag.size() - 1 && tag[n] != ' ' && tag[n] != '\t' && tag[n] != '>') ++n;
        const std::string endTag = "</" + std::string(tag.substr(1, n - 1)) + ">";
        const std::size_t lt = line.find('<', end);
        if (n > 1 && lt != std::string_view::npos && line.compare(lt, endTag.size(), endTag) == 0)
          end = lt + endTag.size();
      }
    }
    pieces.emplace_back(pos, end);
    pos = end;
  }
  std::vector<std::string> out;
  if (pieces.size() <= 1) {
    out.emplace_back(line);
    return out;
  }
  // The first piece keeps the line's indentation.
  out.emplace_back(line.substr(0, pieces[0].second));
  for (std::size_t i = 1; i < pieces.size(); ++i)
    out.emplace_back(line.substr(pieces[i].first, pieces[i].second - pieces[i].first));
  return out;
}

std::string DropMarkupInValues(std::string_view body, const std::function<void(std::size_t)>& dropped) {
  std::string out;
  out.reserve(body.size());
  bool textBefore = false;  // text since the last tag kept
  bool afterStart = false;  // the last tag kept is a start tag
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::size_t i = 0;
  while (i < body.size()) {
    if (body[i] != '<') {
      if (!blank(body[i])) textBefore = true;
      out += body[i++];
      continue;
    }
    const std::string_view rest = body.substr(i);
    const bool comment = rest.starts_with("<!--"), instruction = rest.starts_with("<?");
    if (comment || instruction) {
      const std::size_t close = body.find(comment ? "-->" : "?>", i + 2);
      const std::size_t end = close == std::string_view::npos ? body.size() : close + (comment ? 3 : 2);
      std::size_t next = end;
      bool textAfter = false;
      for (; next < body.size() && body[next] != '<'; ++next) textAfter = textAfter || !blank(body[next]);
      const bool endTagNext = next + 1 < body.size() && body[next + 1] == '/';
      if (textBefore || textAfter || (afterStart && endTagNext)) {
        dropped(i);
      } else {
        out.append(body.substr(i, end - i));
        textBefore = afterStart = false;
      }
      i = end;
      continue;
    }
    if (rest.starts_with("<![CDATA[")) {
      const std::size_t close = body.find("]]>", i);
      const std::size_t end = close == std::string_view::npos ? body.size() : close + 3;
      out.append(body.substr(i, end - i));
      textBefore = true;
      i = end;
      continue;
    }
    const std::size_t gt = body.find('>', i);
    const std::size_t end = gt == std::string_view::npos ? body.size() : gt + 1;
    const std::string_view tag = body.substr(i, end - i);
    afterStart = tag.size() > 2 && tag[1] != '/' && tag[1] != '!' && tag[tag.size() - 2] != '/';
    textBefore = false;
    out.append(tag);
    i = end;
  }
  return out;
}

bool IsWordLeaf(std::string_view name) {
  for (std::string_view end : {"名", "名称", "記号", "者", "天候", "状況", "コメント", "記載", "備考"})
    if (name.size() > end.size() && name.ends_with(end) && plat::IsCharBoundary(name, name.size() - end.size()))
      return true;
  return false;
}

namespace {

// What a walk over a body is told of each token: the element it stands in
// and its line; put replaces a part of the body (parts in order, each after
// the last).
using BodyPut = std::function<void(std::string_view part, std::string text)>;
using BodyVisit =
    std::function<void(const XmlToken& token, std::string_view parent, int line, const BodyPut& put)>;

// One walk over a body's tokens (firstLine: the body's first line in the
// file): the body with the parts visit put in.
std::string WalkBody(std::string_view body, int firstLine, const BodyVisit& visit) {
  std::string out;
  std::size_t copied = 0;
  const BodyPut put = [&](std::string_view part, std::string text) {
    const std::size_t at = static_cast<std::size_t>(part.data() - body.data());
    out.append(body.substr(copied, at - copied));
    out += text;
    copied = at + part.size();
  };
  ElementReader reader(body);
  LineCounter lines(body);
  std::vector<std::string_view> open;  // the elements the token stands in
  XmlToken t;
  while (reader.Next(t)) {
    using Kind = XmlToken::Kind;
    if (t.kind == Kind::End && !open.empty() && open.back() == t.name) open.pop_back();
    const std::string_view parent = open.empty() ? std::string_view{} : open.back();
    visit(t, parent, firstLine + lines.LineOfPointer(t.name.empty() ? t.value.data() : t.name.data()) - 1, put);
    if (t.kind == Kind::Start) open.push_back(t.name);
  }
  out.append(body.substr(copied));
  return out;
}

// A part of a body with each CDATA section replaced by the text it holds,
// escaped; one inside a comment is none.
std::string CdataSectionsAsText(std::string_view part) {
  std::string out;
  std::size_t copied = 0;
  for (std::size_t at = part.find("<![CDATA["); at != std::string_view::npos; at = part.find("<![CDATA[", copied)) {
    const std::size_t comment = part.rfind("<!--", at);
    if (comment != std::string_view::npos && comment >= copied) {
      const std::size_t commentEnd = part.find("-->", comment + 4);
      if (commentEnd == std::string_view::npos) break;
      if (commentEnd > at) {
        out.append(part.substr(copied, commentEnd + 3 - copied));
        copied = commentEnd + 3;
        continue;
      }
    }
    std::size_t close = at + 9;
    while (close < part.size() && part.compare(close, 3, "]]>") != 0) close += plat::CharLength(part, close);
    out.append(part.substr(copied, at - copied));
    out += plat::XmlEscape(part.substr(at + 9, std::min(close, part.size()) - at - 9));
    copied = std::min(close + 3, part.size());
  }
  out.append(part.substr(copied));
  return out;
}

}  // namespace

std::string BodyNumbersRead(std::string_view body, int firstLine, OpenAccount& account) {
  return WalkBody(body, firstLine, [&](const XmlToken& t, std::string_view parent, int line, const BodyPut& put) {
    // A value holding markup or a reference is no number as it stands; a
    // date is read by the date rule alone.
    if (t.kind != XmlToken::Kind::Element || IsWordLeaf(t.name) || IsSheetDateElement(t.name) ||
        t.value.find_first_of("<&") != std::string_view::npos)
      return;
    // Blanks before the number stay (a line break among them keeps every
    // later line where it was).
    std::string_view number = t.value;
    while (!number.empty() && (number[0] == ' ' || number[0] == '\t' || number[0] == '\r' || number[0] == '\n'))
      number.remove_prefix(1);
    if (ReadNumberText(number) != NumberRead::Repaired) return;
    put(number, NormalizeNumberText(number));
    account.Add(kAccountFullWidthNumber, ElementPath(parent, t.name), line);
  });
}

bool IsSheetDateElement(std::string_view name) {
  return IsDateElement(name) || name == "測定日" || name == "測定開始日" || name == "試験日";
}

std::string BodyDatesRead(std::string_view body, int firstLine, OpenAccount& account) {
  return WalkBody(body, firstLine, [&](const XmlToken& t, std::string_view parent, int line, const BodyPut& put) {
    if (t.kind != XmlToken::Kind::Element || !IsSheetDateElement(t.name)) return;
    // The date between the blanks around it: a value on a line of its own
    // keeps its lines.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::string_view typed = t.value;
    while (!typed.empty() && blank(typed.front())) typed.remove_prefix(1);
    while (!typed.empty() && blank(typed.back())) typed.remove_suffix(1);
    ValueRepair repair;
    const std::string date = JudgedDateText(TrimBlanks(XmlValueText(typed)), repair);
    EnterValueRepair(account, repair, ElementPath(parent, t.name), line);
    if (repair.dateRead) put(typed, plat::XmlEscape(date));
  });
}

std::string BodyCdataAsText(std::string_view body) {
  // A CDATA section stands in a value or between elements; none in a comment.
  return WalkBody(body, 1, [](const XmlToken& t, std::string_view, int, const BodyPut& put) {
    const std::string_view part = t.kind == XmlToken::Kind::Element ? t.raw
                                  : t.kind == XmlToken::Kind::Text  ? t.value
                                                                    : std::string_view{};
    if (part.find("<![CDATA[") != std::string_view::npos) put(part, CdataSectionsAsText(part));
  });
}

std::string BodyAttributesRead(std::string_view body, int firstLine, OpenAccount& account) {
  return WalkBody(body, firstLine, [&](const XmlToken& t, std::string_view parent, int line, const BodyPut& put) {
    using Kind = XmlToken::Kind;
    if (t.kind != Kind::Start && t.kind != Kind::Empty && t.kind != Kind::Element) return;
    // Attributes that are no XML are left for the check before the save.
    if (t.attributes.empty() || !WellFormedAttributes(t.attributes)) return;
    std::string kept;
    for (const auto& [key, value] : XmlAttributes(t.attributes)) {
      if (key == "DTD_version") kept += (kept.empty() ? "" : " ") + key + "=\"" + plat::XmlEscape(value, true) + "\"";
      else account.Add(kAccountAttribute, AttributeItem(ElementPath(parent, t.name), key, value), line);
    }
    // The line breaks of what goes stay: the lines after keep their numbers.
    for (char c : t.attributes)
      if (c == '\r' || c == '\n') kept += c;
    put(t.attributes, std::move(kept));
  });
}

DataSheetRead ReadDataSheetXml(std::string_view text) {
  DataSheetRead read;
  enum class State { Title, Location } state = State::Title;
  const auto& title = DataSheetTitleTemplate();
  const auto& location = DataSheetLocationLines();
  int last = 0, titleCount = 1;
  // The containers of the location block the reading stands in: their
  // start and end lines in the template (a field of one is looked for
  // within it), and those already met.
  struct Group {
    std::string_view name;
    int begin, end;
  };
  std::vector<Group> groups;
  std::set<int> groupsMet;
  bool rootSeen = false;
  std::string dtdFile, rootName;  // the DTD the sheet names, its root element
  std::size_t bodyStart = std::string_view::npos;
  ElementReader reader(text);
  LineCounter lines(text);
  XmlToken token;
  while (reader.Next(token)) {
    using Kind = XmlToken::Kind;
    const int line = lines.LineOfPointer(token.name.empty() ? token.value.data() : token.name.data());
    if (token.kind == Kind::Element && HoldsDroppedMarkup(token.value))
      read.account.Add(kAccountCommentInValue, ElementNamed(token.name), line);
    if (token.kind == Kind::Special) {
      EnterDeclaredAttributeDefaults(read.account, token.name, line);
      if (token.name.starts_with("!DOCTYPE")) dtdFile = SystemFileName(token.name);
    }
    if (token.kind == Kind::End && !groups.empty() && groups.back().name == token.name) {
      last = groups.back().end;
      groups.pop_back();
    }
    if (token.kind == Kind::Special || token.kind == Kind::Text || token.kind == Kind::End) continue;
    // The versions of the root and of 標題情報 are placed (the head file
    // gives the root's); any other attribute has no place. The body's own
    // are read with it.
    // The test data begin with 試験情報 after the location block, also
    // when it holds nothing (written empty, or over two lines).
    const bool bodyBegins = token.name == "試験情報" && read.sawLocation &&
                            (token.kind == Kind::Start || token.kind == Kind::Element || token.kind == Kind::Empty);
    if (!bodyBegins)
      EnterAttributes(read.account, ElementNamed(token.name), token.attributes, line,
                      !rootSeen || token.name == "標題情報" ? "DTD_version" : "");
    if (!rootSeen) rootName = std::string(token.name);
    rootSeen = true;
    std::string version;
    if (titleCount <= 5 && token.name == "標題情報" && XmlAttribute(token.attributes, "DTD_version", version)) {
      read.isDataSheet = true;
      read.version = version;
    }
    if (token.name == "位置情報" && token.kind == Kind::Start) {
      state = State::Location;
      last = 0;
      read.sawLocation = true;
      const auto it = read.fields.find(1039);
      read.codeAtLocation = it == read.fields.end() ? std::string() : it->second;
      continue;
    }
    if (bodyBegins) {
      const std::size_t namePos = static_cast<std::size_t>(token.name.data() - text.data());
      const std::size_t lt = text.rfind('<', namePos);
      const std::size_t lineStart = text.rfind('\n', lt);
      const std::size_t from = lineStart == std::string_view::npos ? 0 : lineStart + 1;
      bodyStart = IsBlankText(text.substr(from, lt - from)) ? from : lt;
      break;
    }
    const auto& table = state == State::Title ? title : location;
    const int begin = groups.empty() ? 1 : groups.back().begin + 1;
    const int end = !groups.empty() ? groups.back().end - 1 : state == State::Title ? 10 : kLocationBlockLines - 2;
    if (token.kind == Kind::Start && state == State::Location) {
      const std::string startLine = "<" + std::string(token.name) + ">";
      const int g = FindEntry(table, begin, end, last, [&](int k) {
        return table[static_cast<std::size_t>(k)].text == startLine && groupsMet.count(k) == 0;
      });
      if (g > 0) {
        const std::string endLine = "</" + std::string(token.name) + ">";
        int close = g + 1;
        while (close < end && table[static_cast<std::size_t>(close)].text != endLine) ++close;
        groups.push_back({token.name, g, close});
        groupsMet.insert(g);
        last = g;
      }
      continue;
    }
    if (token.kind != Kind::Element && token.kind != Kind::Empty) continue;
    const int k = FindEntry(table, begin, end, last, [&](int e) {
      const DataSheetLine& entry = table[static_cast<std::size_t>(e)];
      return entry.control > 0 && TemplateName(entry.text) == token.name && read.fields.count(entry.control) == 0;
    });
    if (k == 0) {
      if (token.kind == Kind::Element && !XmlValueText(token.value).empty())
        read.account.Add(kNotCarriedHeading, ElementNamed(token.name), line);
      continue;
    }
    last = k;
    if (state == State::Title && titleCount <= 5) ++titleCount;
    const std::string_view raw = token.kind == Kind::Empty ? std::string_view{} : token.value;
    // The location block's numbers and codes as the soil-test list reads them.
    std::string value = state == State::Location
                            ? SoilTestValueRead(token.name, raw, ElementPath("位置情報", token.name), line, read.account)
                            : XmlValueText(raw);
    if (state == State::Title && IsDateElement(token.name))
      value = DateFieldValue(value, ElementPath("標題情報", token.name), line, read.account);
    read.fields[table[static_cast<std::size_t>(k)].control] = std::move(value);
  }
  if (bodyStart == std::string_view::npos) return read;
  read.hasBody = true;
  int counted = 0;
  // A comment or processing instruction inside a value is no part of it:
  // kept there, cutting the body into element lines would spread the value
  // over several lines.
  const int bodyLine = lines.LineAt(bodyStart);
  // CDATA sections as the text they hold, escaped: a value stays on its line.
  const std::string bodyRead = BodyAttributesRead(BodyCdataAsText(text.substr(bodyStart)), bodyLine, read.account);
  const std::string numbersRead = BodyNumbersRead(bodyRead, bodyLine, read.account);
  LineCounter bodyLines(numbersRead);
  // Dates are judged once the markup inside values went, so that the
  // comment is named where it stood.
  const std::string body = BodyDatesRead(DropMarkupInValues(numbersRead, [&](std::size_t at) {
    read.account.Add(kAccountCommentInValue, "試験情報", bodyLine + bodyLines.LineAt(at) - 1);
  }), bodyLine, read.account);
  // The test data in its DTD's order, what has no place there moved or named.
  const DataSheetModels* models = FindDataSheetModels(dtdFile, rootName, read.version);
  for (std::string& line : BodyLines(BodyElementsPlaced(body, models, bodyLine, read.account))) {
    if (line.empty()) continue;
    if (counted < 12 && read.summary.size() < 10) {
      const std::string value = GetElementText(line, ">", "<");
      if (!value.empty()) read.summary += "," + XmlValueText(value);
    }
    ++counted;
    for (const std::string& piece : SplitBodyLine(line)) read.body += piece + "\r\n";
  }
  return read;
}

void ConvertDataSheetRead(DataSheetRead& read, std::string_view to) {
  if (read.version.empty() || read.version == to) return;
  read.body = WithVersion(std::move(read.body), read.version, to);
  if (const auto datum = read.fields.find(kDataSheetDatumId); datum != read.fields.end()) {
    for (const CodeChange& c : OneDigitDatumCodes())
      if (datum->second == c.from) {
        datum->second = c.to;
        break;
      }
  }
  read.version = std::string(to);
}

std::string ComposeDataSheetRead(const DataSheetRead& read, const std::string& head) {
  return ComposeDataSheetXml(&head, read.fields, read.hasBody ? &read.body : nullptr, read.version);
}

OpenAccount DataSheetSaveFindings(const std::string& bytes, const std::string& head) {
  return ReopenFindings(bytes, ReadDataSheetXml,
                        [&head](const DataSheetRead& back) { return ComposeDataSheetRead(back, head); });
}

}  // namespace borlex
