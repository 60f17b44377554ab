#include "borlex/delivery/soil_test_xml.h"

#include "borlex/delivery/mgmt_file.h"
#include "common/element_reader.h"
#include "common/strings.h"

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
  std::vector<SoilTestLine> t = {{"<位置情報>", 0}, {"<地点名>%s</地点名>", 1004}, {"<フォルダ名>%s</フォルダ名>", 1012}};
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

// Commas and double quotes are never trail bytes of CP932.
std::vector<std::string> SplitSoilTestRecord(std::string_view record) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < record.size()) {
    std::string field;
    if (record[i] == '"') {
      ++i;
      while (i < record.size()) {
        if (record[i] == '"') {
          if (i + 1 < record.size() && record[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += record[i++];
      }
      // Anything between the closing quote and the comma belongs to the value.
      while (i < record.size() && record[i] != ',') field += record[i++];
    } else {
      while (i < record.size() && record[i] != ',') field += record[i++];
    }
    fields.push_back(std::move(field));
    if (i < record.size()) ++i;  // the comma
  }
  return fields;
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
  for (const SoilTestRow& row : rows) {
    const std::vector<std::string> fields = SplitSoilTestRecord(row.record);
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
    }
    out += TemplateLine("</試験情報>");
  }
  out += TemplateLine("<コメント>%s</コメント>", Value(header, kSoilTestCommentId));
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

enum class ReadState { Basic, Title, Location, Sample, Test, Done, Other };

}  // namespace

SoilTestRead ReadSoilTestList(std::string_view text) {
  SoilTestRead out;
  BlockSearch basic{kBasicBlock, std::size(kBasicBlock)};
  BlockSearch title{kTitleBlock, std::size(kTitleBlock)};
  BlockSearch location{SoilTestLocationBlock().data(), kLocationLinesOfList};
  const auto& lines = SoilTestSampleLines();
  const auto& serials = Serials();
  ReadState state = ReadState::Other;
  bool locationSeen = false;
  SoilTestRow row;
  std::vector<std::string> fields;
  std::size_t nextTestLine = 0;
  ElementReader reader(text);
  XmlToken t;
  while (state != ReadState::Done && reader.Next(t)) {
    using Kind = XmlToken::Kind;
    const bool start = t.kind == Kind::Start, end = t.kind == Kind::End;
    const bool value = t.kind == Kind::Element || t.kind == Kind::Empty;
    if (start && t.name == "基礎情報") {
      state = ReadState::Basic;
      basic.Restart();
      continue;
    }
    if (start && t.name == "標題情報") {
      state = ReadState::Title;
      title.Restart();
      continue;
    }
    if (start && t.name == "位置情報") {
      if (!locationSeen) state = ReadState::Location;
      locationSeen = true;
      location.Restart();
      continue;
    }
    // A second location block (as a data-sheet file has) is not read.
    if (end && t.name == "位置情報") {
      if (state == ReadState::Location) state = ReadState::Title;
      continue;
    }
    if (end && t.name == "試料情報") {
      state = ReadState::Test;
      fields.clear();
      nextTestLine = 0;
      continue;
    }
    // An older layout goes from the sample values to the tests without the end tag.
    if (start && t.name == "一般" && state == ReadState::Sample) {
      state = ReadState::Test;
      fields.clear();
      nextTestLine = 0;
      continue;
    }
    if (end && t.name == "試験情報") {
      row.record = JoinSoilTestRecord(fields);
      out.rows.push_back(std::move(row));
      row = SoilTestRow();
      fields.clear();
      state = ReadState::Other;
      continue;
    }
    if (!value) continue;
    const std::string v = t.kind == Kind::Element ? XmlValueText(t.value) : std::string();
    if (t.name == "コメント") {
      out.header[kSoilTestCommentId] = v;
      state = ReadState::Done;
      continue;
    }
    if (t.name == "試料番号") {
      row = SoilTestRow();
      fields.clear();
      state = ReadState::Sample;
    }
    switch (state) {
      case ReadState::Basic:
      case ReadState::Title:
      case ReadState::Location: {
        BlockSearch& block = state == ReadState::Basic ? basic : state == ReadState::Title ? title : location;
        if (const int control = block.Match(t.name)) out.header[control] = v;
        break;
      }
      case ReadState::Sample:
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const int serial = serials[i];
          if (serial >= 1 && serial <= kSampleValueCount && NameOf(lines[i]) == t.name) {
            row.sample[static_cast<std::size_t>(serial - 1)] = v;
            break;
          }
        }
        break;
      case ReadState::Test:
        for (std::size_t i = nextTestLine; i < lines.size(); ++i) {
          const int serial = serials[i];
          if (serial <= kSampleValueCount || NameOf(lines[i]) != t.name) continue;
          // Every field skipped keeps its place, empty.
          fields.resize(static_cast<std::size_t>(serial - kSampleValueCount - 1));
          fields.push_back(v);
          nextTestLine = i + 1;
          break;
        }
        break;
      default:
        break;
    }
  }
  return out;
}

}  // namespace borlex
