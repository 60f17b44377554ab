#include "borlex/delivery/soil_test_xml.h"

#include <algorithm>
#include <set>

#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "common/element_reader.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

const SoilTestLine kBasicBlock[] = {
    {"<基礎情報>", 0},
    {"<公開フラグ>", 0},
    {"<公開フラグ_コード>%s</公開フラグ_コード>", 1049},
    {"<公開フラグ_備考>%s</公開フラグ_備考>", 1013},
    {"</公開フラグ>", 0},
    {"</基礎情報>", 0},
};

const SoilTestLine kTitleBlock[] = {
    {"<標題情報>", 0},
    {"<調査名>%s</調査名>", 1000},
    {"<整理年月日>%s</整理年月日>", 1008},
    {"<土質試験責任者>%s</土質試験責任者>", 1003},
    {"<整理担当者>%s</整理担当者>", 1014},
    {"<調査業者名>%s</調査業者名>", 1057},
    {"<発注機関名称>%s</発注機関名称>", 1073},
};

std::vector<SoilTestLine> BuildLocationBlock() {
  std::vector<SoilTestLine> t = {{"<位置情報>", 0}, {"<地点名>%s</地点名>", kSoilTestSiteNameId}, {"<フォルダ名>%s</フォルダ名>", 1012}};
  const int position[10] = {0, 1026, 1028, 1030, 0, 0, 1056, 1023, 1027, 0};
  for (int i = 0; i < 10; ++i) t.push_back({kPositionLineTemplates[i], position[i]});
  for (SoilTestLine line : {
           SoilTestLine{"<経緯度取得方法>", 0},
           {"<経緯度取得方法_コード>%s</経緯度取得方法_コード>", 1005},
           {"<経緯度取得方法_説明>%s</経緯度取得方法_説明>", 1146},
           {"</経緯度取得方法>", 0},
           {"<経緯度読取精度>%s</経緯度読取精度>", 1007},
           {"<測地系>%s</測地系>", 1044},
           {"<標高>%s</標高>", 1051},
       })
    t.push_back(line);
  const int local[4][2] = {{1031, 1032}, {1040, 1041}, {1119, 1120}, {1133, 1134}};
  for (const auto& point : local) {
    t.push_back({"<ローカル座標>", 0});
    t.push_back({"<座標定義>%s</座標定義>", point[0]});
    t.push_back({"<座標>%s</座標>", point[1]});
    t.push_back({"</ローカル座標>", 0});
  }
  for (SoilTestLine line : {
           SoilTestLine{"<試料番号>%s</試料番号>", 1011},
           {"<試料連番>%s</試料連番>", 1055},
           {"<試料採取情報>%s</試料採取情報>", 1050},
           {"<上端深度>%s</上端深度>", 1006},
           {"<下端深度>%s</下端深度>", 1010},
           {"</位置情報>", 0},
       })
    t.push_back(line);
  return t;
}

// A group of value elements, written count times in a row.
void AddGroup(std::vector<std::string>& t, const std::string& name, std::initializer_list<const char*> values,
              int count = 1) {
  for (int i = 0; i < count; ++i) {
    t.push_back("<" + name + ">");
    for (const char* v : values) t.push_back(std::string("<") + v + ">%s</" + v + ">");
    t.push_back("</" + name + ">");
  }
}

std::vector<std::string> BuildSampleLines() {
  std::vector<std::string> t;
  AddGroup(t, "試料情報", {"試料番号", "試料連番", "試料採取情報", "上端深度", "下端深度", "試料の状態"});
  AddGroup(t, "一般", {"湿潤密度", "乾燥密度", "土粒子密度", "自然含水比", "間隙比", "飽和度"});
  AddGroup(t, "粒度", {"石分", "礫分", "砂分", "シルト分", "粘土分", "細粒分", "最大粒径", "均等係数", "D50", "D10"});
  AddGroup(t, "コンシステンシー特性", {"液性限界", "塑性限界", "塑性指数"});
  AddGroup(t, "分類", {"地盤材料の分類名", "分類記号"});
  AddGroup(t, "圧密", {"圧密試験方法コード", "圧密試験方法", "圧縮指数", "圧密降伏応力", "体積圧縮係数", "圧密係数", "圧力範囲"},
           2);
  AddGroup(t, "一軸圧縮", {"一軸圧縮強さ", "破壊ひずみ"}, 4);
  AddGroup(t, "せん断",
           {"せん断試験条件コード", "せん断試験条件", "せん断強さ_全応力", "せん断抵抗角_全応力", "せん断強さ_有効応力",
            "せん断抵抗角_有効応力"},
           2);
  AddGroup(t, "締固め", {"締固め試験方法", "最大乾燥密度", "最適含水比"});
  t.push_back("<CBR>");
  t.push_back("<CBR試験方法>%s</CBR試験方法>");
  AddGroup(t, "CBR試験", {"CBR試験_突固め回数", "膨張比", "貫入試験後含水比", "平均CBR"}, 3);
  AddGroup(t, "修正CBR試験", {"締固め度", "修正CBR"}, 2);
  t.push_back("</CBR>");
  AddGroup(t, "コーン指数", {"コーン指数試験_突固め回数", "コーン指数qc"}, 4);
  AddGroup(t, "透水", {"透水試験方法コード", "透水試験方法", "透水係数"}, 2);
  AddGroup(t, "その他", {"項目名", "試験値"}, 4);
  return t;
}

// The value part of a template line: the text between its first ">" and the next "<".
bool HoldsValue(const std::string& line) { return GetElementText(line, ">", "<").find("%s") != std::string::npos; }

std::string NameOf(const std::string& line) { return GetElementText(line, "<", ">"); }

// Serial of every sample line (0: no value).
std::vector<int> BuildSerials() {
  const auto& lines = SoilTestSampleLines();
  std::vector<int> serials(lines.size(), 0);
  int n = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (HoldsValue(lines[i])) serials[i] = ++n;
  return serials;
}

const std::vector<int>& Serials() {
  static const std::vector<int> serials = BuildSerials();
  return serials;
}

std::string Value(const SoilTestHeader& header, int control) {
  auto it = header.find(control);
  return it == header.end() ? std::string() : it->second;
}

void WriteLines(std::string& out, const SoilTestLine* lines, std::size_t count, const SoilTestHeader& header) {
  for (std::size_t i = 0; i < count; ++i) out += TemplateLine(lines[i].text, Value(header, lines[i].control));
}

bool NeedsQuotes(std::string_view v) { return v.find_first_of(",\"") != std::string_view::npos; }

}  // namespace

namespace {

// The lines of the blocks a record holds after its 97 values, by the sample
// line they follow: the end line of their group's last block.
std::map<std::size_t, std::string> MoreBlocks(const std::vector<std::string>& fields) {
  std::map<std::size_t, std::string> out;
  const auto& blocks = SoilTestGroupBlocks();
  const auto& repeatable = RepeatableSoilTestGroups();
  std::size_t f = kSoilTestFieldCount;
  while (f < fields.size()) {
    const std::string& group = fields[f];
    const auto it = blocks.find(group);
    if (it == blocks.end() || std::find(repeatable.begin(), repeatable.end(), group) == repeatable.end()) break;
    const std::vector<std::string> names = SoilTestGroupValueNames(group);
    std::string& lines = out[it->second.back().end];
    lines += TemplateLine("<" + group + ">");
    for (std::size_t n = 0; n < names.size(); ++n) {
      const std::size_t at = f + 1 + n;
      lines += ElementLine(names[n], at < fields.size() ? fields[at] : std::string());
    }
    lines += TemplateLine("</" + group + ">");
    f += 1 + names.size();
  }
  return out;
}

}  // namespace

const std::vector<SoilTestLine>& SoilTestLocationBlock() {
  static const std::vector<SoilTestLine> block = BuildLocationBlock();
  return block;
}

const std::vector<std::string>& SoilTestSampleLines() {
  static const std::vector<std::string> lines = BuildSampleLines();
  return lines;
}

int SoilTestFieldOfLine(std::size_t index) {
  const auto& serials = Serials();
  if (index >= serials.size()) return 0;
  const int serial = serials[index];
  return serial > kSampleValueCount ? serial - kSampleValueCount : 0;
}

std::string JoinSoilTestRecord(const std::vector<std::string>& fields) {
  std::string out;
  for (const std::string& f : fields) {
    if (NeedsQuotes(f)) out += "\"" + StrReplaceAll(f, "\"", "\"\"") + "\"";
    else out += f;
    out += ',';
  }
  return out;
}

// The one field rule of every comma-separated line (SplitCsvLine); a record
// of no text holds no value.
std::vector<std::string> SplitSoilTestRecord(std::string_view record) {
  if (record.empty()) return {};
  return SplitCsvLine(record);
}

std::string SoilTestRecordField(std::string_view record, int n) {
  const auto fields = SplitSoilTestRecord(record);
  if (n < 1 || n > static_cast<int>(fields.size())) return {};
  return fields[static_cast<std::size_t>(n - 1)];
}

std::string ComposeSoilTestList(const SoilTestHeader& header, const std::vector<SoilTestRow>& rows) {
  std::string out;
  out += TemplateLine(kXmlDeclarationLine);
  out += TemplateLine("<!DOCTYPE SOILTESTLIST SYSTEM \"ST0500.DTD\">");
  out += TemplateLine("<SOILTESTLIST DTD_version=\"5.00\">");
  WriteLines(out, kBasicBlock, std::size(kBasicBlock), header);
  WriteLines(out, kTitleBlock, std::size(kTitleBlock), header);
  const auto& location = SoilTestLocationBlock();
  WriteLines(out, location.data(), kLocationLinesOfList, header);
  WriteLines(out, &location[kLocationBlockLines - 1], 1, header);
  out += TemplateLine("</標題情報>");
  const auto& lines = SoilTestSampleLines();
  const auto& serials = Serials();
  // The list holds one sample or more: without a row, one empty block.
  const std::vector<SoilTestRow> none(1);
  for (const SoilTestRow& row : rows.empty() ? none : rows) {
    const std::vector<std::string> fields = SplitSoilTestRecord(row.record);
    const auto more = MoreBlocks(fields);
    out += TemplateLine("<試験情報>");
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const int serial = serials[i];
      std::string value;
      if (serial >= 1 && serial <= kSampleValueCount) {
        value = row.sample[static_cast<std::size_t>(serial - 1)];
      } else if (serial > kSampleValueCount) {
        const std::size_t f = static_cast<std::size_t>(serial - kSampleValueCount - 1);
        if (f < fields.size()) value = fields[f];
      }
      out += TemplateLine(lines[i], value);
      const auto it = more.find(i);
      if (it != more.end()) out += it->second;
    }
    out += TemplateLine("</試験情報>");
  }
  out += RepeatedElementLines("コメント", Value(header, kSoilTestCommentId));
  out += TemplateLine("</SOILTESTLIST>");
  return out;
}

namespace {

// Forward search among the value lines of a header block.
struct BlockSearch {
  const SoilTestLine* lines;
  std::size_t count;
  std::size_t next = 0;  // the line after the one matched last

  void Restart() { next = 0; }
  int Match(std::string_view name) {
    for (std::size_t i = next; i < count; ++i) {
      const std::string line = lines[i].text;
      if (!HoldsValue(line) || NameOf(line) != name) continue;
      next = i + 1;
      return lines[i].control;
    }
    return 0;
  }
};

// The lists whose 測地系 has one digit: its code as the current list codes it.
const std::vector<VersionMapping>& SoilTestListVersions() {
  static const std::vector<VersionMapping> versions = {
      {"2.10", {}, OneDigitDatumCodes()},
      {"3.00", {}, OneDigitDatumCodes()},
  };
  return versions;
}

// The local coordinates the location block holds.
constexpr int kLocalPoints = 4;

const std::set<std::string, std::less<>>& SampleValueNames() {
  static const std::set<std::string, std::less<>> names = [] {
    std::set<std::string, std::less<>> n;
    const auto& lines = SoilTestSampleLines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (Serials()[i] >= 1 && Serials()[i] <= kSampleValueCount) n.insert(NameOf(lines[i]));
    return n;
  }();
  return names;
}

// The value of name within the lines [begin, end); npos when none.
std::size_t FindValueLine(const GroupBlock& block, std::string_view name) {
  const auto& lines = SoilTestSampleLines();
  for (std::size_t i = block.begin; i < block.end; ++i)
    if (Serials()[i] > kSampleValueCount && NameOf(lines[i]) == name) return i;
  return std::string::npos;
}

// One sample being read: the blocks met, the group elements open.
struct SampleReading {
  struct Open {
    std::string group;
    std::size_t block;                      // the block the element started at
    std::map<std::string, int, std::less<>> seen;  // values of each name met in it
    bool counted = false;                   // its values beyond the blocks were counted
  };
  std::map<std::string, std::size_t, std::less<>> started;  // blocks taken of each group
  std::vector<Open> open;
  std::vector<std::string> fields;
  // The blocks after the last one of a repeatable group, by group.
  std::map<std::string, std::vector<std::vector<std::string>>, std::less<>> more;
  std::size_t nextLine = 0;  // forward search for values outside any group

  // False (the value left out) when the field holds another value already:
  // a value the list gives twice keeps its first.
  bool Set(std::size_t line, std::string value) {
    const std::size_t f = static_cast<std::size_t>(SoilTestFieldOfLine(line));
    if (fields.size() < f) fields.resize(f);
    nextLine = line + 1;
    if (!fields[f - 1].empty() && !value.empty()) return false;
    if (!value.empty()) fields[f - 1] = std::move(value);
    return true;
  }
};

}  // namespace

SoilTestValue SoilTestValueKind(std::string_view name) {
  static const std::set<std::string, std::less<>> numbers = {
      // The position and the depths.
      "経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "標高", "上端深度", "下端深度",
      // The results: the test kinds' codes, methods and conditions, 圧力範囲
      // (a range) and the other tests' 項目名 are texts.
      "湿潤密度", "乾燥密度", "土粒子密度", "自然含水比", "間隙比", "飽和度", "石分", "礫分", "砂分", "シルト分",
      "粘土分", "細粒分", "最大粒径", "均等係数", "D50", "D10", "液性限界", "塑性限界", "塑性指数", "圧縮指数",
      "圧密降伏応力", "体積圧縮係数", "圧密係数", "一軸圧縮強さ", "破壊ひずみ", "せん断強さ_全応力",
      "せん断抵抗角_全応力", "せん断強さ_有効応力", "せん断抵抗角_有効応力", "最大乾燥密度", "最適含水比",
      "CBR試験_突固め回数", "膨張比", "貫入試験後含水比", "平均CBR", "締固め度", "修正CBR",
      "コーン指数試験_突固め回数", "コーン指数qc", "透水係数", "試験値"};
  if (name == "試料連番") return SoilTestValue::Serial;
  if (IsDateElement(name)) return SoilTestValue::Date;
  if (name == "測地系" || name == "経緯度取得方法_コード" || name == "経緯度読取精度" || name == "公開フラグ_コード")
    return SoilTestValue::Code;
  return numbers.count(name) ? SoilTestValue::Number : SoilTestValue::Text;
}

std::string SoilTestValueRead(std::string_view name, std::string_view raw, std::string_view item, int line,
                              OpenAccount& account) {
  switch (SoilTestValueKind(name)) {
    case SoilTestValue::Text:
      return XmlValueText(raw);
    case SoilTestValue::Code:
      // Line breaks around a code go, one inside is kept as typed, both named.
      return CodeValueText(raw, item, line, account);
    case SoilTestValue::Serial:
      // A serial is a key: trimmed like a code, what is no number kept without a word.
      return NumericFieldValue(CodeValueText(raw, item, line, account), item, line, account, false);
    case SoilTestValue::Date:
      return DateFieldValue(XmlValueText(raw), item, line, account);
    case SoilTestValue::Number:
      break;
  }
  // A test result that is no number ("NP", non-plastic) is saved as it
  // stands, so only a repair or a number cut by a line break is named. A
  // comment inside is named where the list is read.
  ValueRepair repair;
  std::string value = OutsideValueText(raw, repair, ValueKind::Number);
  repair.markup = false;
  EnterValueRepair(account, repair, item, line);
  return value;
}

const std::vector<std::string>& RepeatableSoilTestGroups() {
  static const std::vector<std::string> groups = {"圧密", "一軸圧縮", "せん断", "CBR試験", "修正CBR試験",
                                                  "コーン指数", "透水", "その他"};
  return groups;
}

const std::map<std::string, std::vector<GroupBlock>, std::less<>>& SoilTestGroupBlocks() {
  static const std::map<std::string, std::vector<GroupBlock>, std::less<>> blocks = [] {
    std::map<std::string, std::vector<GroupBlock>, std::less<>> b;
    const auto& lines = SoilTestSampleLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (HoldsValue(line) || line.compare(0, 2, "</") == 0) continue;
      const std::string name = NameOf(line);
      const std::string endTag = "</" + name + ">";
      std::size_t end = i + 1;
      while (end < lines.size() && lines[end] != endTag) ++end;
      b[name].push_back({i, end});
    }
    return b;
  }();
  return blocks;
}

std::vector<std::string> SoilTestGroupValueNames(std::string_view group) {
  std::vector<std::string> names;
  const auto& blocks = SoilTestGroupBlocks();
  const auto it = blocks.find(group);
  if (it == blocks.end()) return names;
  const auto& lines = SoilTestSampleLines();
  for (std::size_t i = it->second[0].begin; i < it->second[0].end; ++i)
    if (Serials()[i] > kSampleValueCount) names.push_back(NameOf(lines[i]));
  return names;
}

SoilTestRead ReadSoilTestList(std::string_view text) {
  SoilTestRead out;
  BlockSearch basic{kBasicBlock, std::size(kBasicBlock)};
  BlockSearch title{kTitleBlock, std::size(kTitleBlock)};
  const auto& location = SoilTestLocationBlock();
  BlockSearch place{location.data(), kLocationLinesOfList};
  const auto& groups = SoilTestGroupBlocks();
  const auto& repeatable = RepeatableSoilTestGroups();
  enum class Head { None, Basic, Title } head = Head::None;
  bool inTest = false, inPlace = false, placeRead = false;
  // The samples read belong to a later site that differs from the first.
  bool otherSite = false;
  int localPoint = 0;
  SoilTestHeader site;  // the location of a later site, to compare
  SoilTestRow row;
  SampleReading sample;
  // A value taken into the later site or the sample being read, whose fate
  // is known only at the end of its element: named value by value when the
  // site is another, else its repair entered.
  struct Held {
    std::string item;
    int line;
    std::vector<AccountEntry> notes;
  };
  std::vector<Held> siteHeld, rowHeld;
  const auto enterNotes = [&out](const std::vector<AccountEntry>& notes) {
    for (const AccountEntry& e : notes) out.account.Add(e.heading, e.item, e.line, e.count);
  };
  ElementReader reader(text);
  // A value holding an element is read as its own text, the element named.
  ReadManagementMixedValues(reader, [&groups](std::string_view name) { return groups.find(name) != groups.end(); });
  LineCounter lineCounter(text);
  XmlToken t;
  const VersionMapping* older = nullptr;
  std::string version;
  bool commentsOnly = false;  // コメント was read: only more of it is
  std::vector<std::string_view> elements;  // those a value stands in, for its path
  while (reader.Next(t)) {
    using Kind = XmlToken::Kind;
    const bool start = t.kind == Kind::Start, end = t.kind == Kind::End;
    if (start) elements.push_back(t.name);
    if (end && !elements.empty() && elements.back() == t.name) elements.pop_back();
    // The root's version is read; any other attribute has no place.
    if (t.kind == Kind::Special) {
      EnterDeclaredAttributeDefaults(out.account, t.name, lineCounter.LineOfPointer(t.name.data()));
    } else if (!end && t.kind != Kind::Text && !t.attributes.empty()) {
      const std::size_t parents = elements.size() - (start ? 1 : 0);
      EnterAttributes(out.account, ElementPath(parents == 0 ? std::string_view{} : elements[parents - 1], t.name),
                      t.attributes, lineCounter.LineOfPointer(t.name.data()),
                      t.name == "SOILTESTLIST" ? "DTD_version" : "");
    }
    if (!reader.MixedChildren().empty())
      AccountMixedChildren(out.account, elements.empty() ? std::string_view{} : elements.back(), t.name,
                           reader.MixedChildren());
    if (commentsOnly && t.kind != Kind::Element && t.kind != Kind::Empty) continue;
    if (start && t.name == "SOILTESTLIST" && XmlAttribute(t.attributes, "DTD_version", version))
      older = FindVersionMapping(SoilTestListVersions(), version);
    if (start && t.name == "基礎情報") head = Head::Basic, basic.Restart();
    if (start && t.name == "標題情報") head = Head::Title, title.Restart();
    if (end && (t.name == "基礎情報" || t.name == "標題情報")) head = Head::None;
    if (start && t.name == "位置情報") {
      inPlace = true;
      localPoint = 0;
      site.clear();
      siteHeld.clear();
      place.Restart();
      continue;
    }
    if (end && t.name == "位置情報") {
      // The list holds one location: a later site that differs is said.
      // A later 位置情報 without values is the list's.
      if (placeRead && inPlace) {
        bool differs = false;
        for (const auto& [control, value] : site) {
          const auto it = out.header.find(control);
          differs |= (it == out.header.end() ? std::string() : it->second) != value;
        }
        otherSite = differs;
        if (differs) {
          SoilTestOtherSite other{site.count(kSoilTestSiteNameId) ? site.at(kSoilTestSiteNameId) : std::string(), {}, {}};
          for (const Held& h : siteHeld) other.values.emplace_back(h.item, h.line);
          out.left.otherSites.push_back(std::move(other));
        } else {
          for (const Held& h : siteHeld) enterNotes(h.notes);
        }
      }
      if (inPlace) placeRead = true;
      inPlace = false;
      continue;
    }
    if (start && t.name == "ローカル座標" && inPlace) ++localPoint;
    if (start && t.name == "試験情報") {
      inTest = true;
      head = Head::None;
      row = SoilTestRow();
      sample = SampleReading();
      rowHeld.clear();
      continue;
    }
    if (end && t.name == "試験情報") {
      if (!inTest) continue;
      std::vector<std::string> fields = sample.fields;
      // The blocks beyond the last of their group follow the 97 values:
      // the group's name, then its values.
      if (!sample.more.empty()) fields.resize(kSoilTestFieldCount);
      for (const std::string& group : repeatable) {
        const auto it = sample.more.find(group);
        if (it == sample.more.end()) continue;
        const std::size_t count = SoilTestGroupValueNames(group).size();
        for (std::vector<std::string> values : it->second) {
          values.resize(count);
          fields.push_back(group);
          fields.insert(fields.end(), values.begin(), values.end());
        }
      }
      row.record = JoinSoilTestRecord(fields);
      if (otherSite) {
        SoilTestOtherSite& other = out.left.otherSites.back();
        other.samples.push_back(row.sample[0]);
        for (const Held& h : rowHeld) other.values.emplace_back(h.item, h.line);
      } else {
        for (const Held& h : rowHeld) enterNotes(h.notes);
        out.rows.push_back(std::move(row));
      }
      inTest = false;
      continue;
    }
    if (inTest && start) {
      const auto g = groups.find(t.name);
      if (g != groups.end()) {
        std::size_t& taken = sample.started[std::string(t.name)];
        sample.open.push_back({std::string(t.name), taken, {}, false});
        ++taken;
        continue;
      }
    }
    if (inTest && end && !sample.open.empty() && sample.open.back().group == t.name) {
      sample.open.pop_back();
      continue;
    }
    if (t.kind != Kind::Element && t.kind != Kind::Empty) continue;
    std::string v = t.kind == Kind::Element ? XmlValueText(t.value) : std::string();
    const int valueLine = lineCounter.LineOfPointer(t.name.data());
    if (t.kind == Kind::Element && HoldsDroppedMarkup(t.value))
      out.account.Add(kAccountCommentInValue, ElementNamed(t.name), valueLine);
    const bool isSampleValue = inTest && SampleValueNames().count(t.name) > 0;
    const std::string item = ElementPath(elements.empty() ? std::string_view{} : elements.back(), t.name);
    // A number read as its value; the repair, or a value that is no number,
    // entered once the value has its place.
    std::vector<AccountEntry> notes;
    if (SoilTestValueKind(t.name) != SoilTestValue::Text && !commentsOnly) {
      OpenAccount said;
      v = SoilTestValueRead(t.name, t.kind == Kind::Element ? t.value : std::string_view{}, item, valueLine, said);
      notes = said.Entries();
    }
    const auto hold = [&](std::vector<Held>& held) {
      if (!v.empty()) held.push_back({item, valueLine, std::move(notes)});
    };
    // A value with no place in the list: counted for the save's question
    // and named after the open with its line.
    const auto leftOut = [&](int& count) {
      ++count;
      out.account.Add(kNotCarriedHeading, item, valueLine);
    };
    if (t.name == "コメント" && !inTest) {
      // The reading ends at コメント; the ones after it (the list may hold
      // several) are held with it.
      auto& held = out.header[kSoilTestCommentId];
      if (commentsOnly) held += kRepeatSeparator;
      held += v;
      commentsOnly = true;
      continue;
    }
    if (commentsOnly) {
      if (!v.empty() && t.name != "ソフトメーカ用TAG") leftOut(out.left.otherValues);
      continue;
    }
    if (inPlace && !isSampleValue) {
      const int control = place.Match(t.name);
      if (older) v = older->Code(t.name, std::move(v));
      if (localPoint > kLocalPoints) {
        if (!v.empty()) leftOut(out.left.localPoints);
      } else if (control != 0) {
        if (placeRead) hold(siteHeld);
        else enterNotes(notes);
        (placeRead ? site : out.header)[control] = std::move(v);
      } else if (!v.empty()) {
        leftOut(out.left.otherValues);  // a second one, or one out of its block's order
      }
      continue;
    }
    if (!inTest) {
      if (head == Head::Basic || head == Head::Title) {
        BlockSearch& block = head == Head::Basic ? basic : title;
        if (const int control = block.Match(t.name)) {
          // A block given twice is read as one: a value the first gave
          // stays; another value of the second copy is left out and named.
          auto [held, fresh] = out.header.try_emplace(control);
          if (fresh || held->second.empty()) {
            enterNotes(notes);  // a date read from another spelling, or kept as typed
            held->second = std::move(v);
          } else if (!v.empty() && v != held->second) leftOut(out.left.otherValues);
        } else if (!v.empty()) {
          leftOut(out.left.otherValues);
        }
      } else if (!v.empty()) {
        leftOut(out.left.otherValues);
      }
      continue;
    }
    // A sample value, inside 試料情報 or (older lists) 位置情報 or none.
    if (isSampleValue) {
      const auto& lines = SoilTestSampleLines();
      for (std::size_t i = 0; i < lines.size(); ++i)
        if (Serials()[i] >= 1 && Serials()[i] <= kSampleValueCount && NameOf(lines[i]) == t.name) {
          std::string& held = row.sample[static_cast<std::size_t>(Serials()[i] - 1)];
          // A sample value given twice keeps its first.
          if (!held.empty() && !v.empty()) {
            leftOut(out.left.values);
          } else if (!v.empty()) {
            hold(rowHeld);
            held = std::move(v);
          }
          break;
        }
      continue;
    }
    if (sample.open.empty()) {
      // Outside any group: forward search from the last value read.
      const auto& lines = SoilTestSampleLines();
      bool placed = false;
      for (std::size_t i = sample.nextLine; i < lines.size() && !placed; ++i)
        if (Serials()[i] > kSampleValueCount && NameOf(lines[i]) == t.name) {
          placed = sample.Set(i, v);
          break;
        }
      if (placed) hold(rowHeld);
      else if (!v.empty()) leftOut(out.left.values);
      continue;
    }
    // Inside a group: the n-th value of a name in one element goes to the
    // n-th block from the element's own (a list that gives all strengths,
    // then all strains, in one 一軸圧縮).
    SampleReading::Open& open = sample.open.back();
    const std::vector<GroupBlock>& blocks = groups.find(open.group)->second;
    const std::size_t block = open.block + static_cast<std::size_t>(open.seen[std::string(t.name)]++);
    std::size_t& taken = sample.started[open.group];
    if (taken < block + 1) taken = block + 1;
    if (block < blocks.size()) {
      const std::size_t line = FindValueLine(blocks[block], t.name);
      if (line != std::string::npos && sample.Set(line, v)) hold(rowHeld);
      else if (!v.empty()) leftOut(out.left.values);
      continue;
    }
    const std::vector<std::string> names = SoilTestGroupValueNames(open.group);
    std::size_t at = 0;
    while (at < names.size() && names[at] != t.name) ++at;
    const bool holds = at < names.size() &&
                       std::find(repeatable.begin(), repeatable.end(), open.group) != repeatable.end();
    if (!holds) {
      if (!v.empty()) leftOut(out.left.values);
      continue;
    }
    auto& more = sample.more[open.group];
    const std::size_t extra = block - blocks.size();
    if (more.size() < extra + 1) more.resize(extra + 1);
    if (more[extra].size() < names.size()) more[extra].resize(names.size());
    hold(rowHeld);
    more[extra][at] = std::move(v);
  }
  // A list without samples holds one block with no value at all: no row.
  if (out.rows.size() == 1) {
    const SoilTestRow& only = out.rows.front();
    const std::vector<std::string> fields = SplitSoilTestRecord(only.record);
    const auto filled = [](const std::string& v) { return !v.empty(); };
    if (std::none_of(only.sample.begin(), only.sample.end(), filled) && std::none_of(fields.begin(), fields.end(), filled))
      out.rows.clear();
  }
  return out;
}

std::vector<std::string> SoilTestLeftOutLines(const SoilTestLeftOut& left) {
  std::vector<std::string> lines;
  // The list holds the first site; each other site is named with its samples.
  for (const SoilTestOtherSite& other : left.otherSites) {
    std::string samples;
    for (const std::string& sample : other.samples)
      samples += (samples.empty() ? "" : "、") + (sample.empty() ? std::string("(試料番号なし)") : sample);
    lines.push_back(plat::Format("別の地点 %s の位置情報と試料 %d件 (一覧表は最初の地点のもの)%s%s",
                                 other.name.c_str(), static_cast<int>(other.samples.size()),
                                 samples.empty() ? "" : ": ", samples.c_str()));
  }
  if (left.localPoints > 0) lines.push_back(plat::Format("5点目以降のローカル座標の値 %d件", left.localPoints));
  if (left.values > 0) lines.push_back(plat::Format("置き場所のない試験値 %d件", left.values));
  if (left.otherValues > 0)
    lines.push_back(plat::Format("基礎情報・標題情報・位置情報の、入れる所のない値や繰り返された項目の二つ目の値 %d件",
                                 left.otherValues));
  return lines;
}

void AccountSoilTestLeftOut(const SoilTestLeftOut& left, OpenAccount& account) {
  // Every other site is named before the values of any: the box's cap then
  // hides values, never a site.
  for (const SoilTestOtherSite& other : left.otherSites)
    account.Add(kNotCarriedHeading, "別の地点 " + other.name + " の位置情報と試料", 0,
                1 + static_cast<int>(other.samples.size()));
  for (const SoilTestOtherSite& other : left.otherSites)
    for (const auto& [item, line] : other.values) account.Add(kNotCarriedHeading, item, line);
}

OpenAccount SoilTestListSaveFindings(const std::string& bytes) {
  return ReopenFindings(bytes, ReadSoilTestList, [](const SoilTestRead& back) {
    return ComposeSoilTestList(back.header, back.rows);
  });
}

}  // namespace borlex
