// Every older exchange file of the fixtures opened through the hub and saved
// as a current file: each non-empty value of the source must be found at its
// current element, in the record its own record became, of the saved file
// (renames, units and signs as written here by hand from the public DTDs'
// revision notes), or be named in the message after the open.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "common/element_reader.h"
#include "common/format_detect.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

std::string FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/bed/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The versions, as bits: an expectation holds for the versions it names.
constexpr unsigned k110 = 1, k200 = 2, k210 = 4, k300 = 8, k400 = 16;
constexpr unsigned kTo210 = k110 | k200 | k210, kTo300 = kTo210 | k300, kAll = kTo300 | k400;

struct SourceFile {
  const char* name;
  unsigned version;
};

const SourceFile kFiles[] = {
    {"BED0110.XML", k110},
    {"BED0210.XML", k210},
    {"BED0300.XML", k300},
    {"BED0400.XML", k400},
    {"BOREHOLE_FUKUI_18000210472001945-BED0002.xml", k300},
    {"BOREHOLE_FUKUI_BED10418000011186.xml", k300},
    {"BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml", k400},
    {"BOREHOLE_KIK-NET_BED10121000020023.xml", k210},
    {"DELIVERY_2.10_soil.XML", k210},
    {"DELIVERY_3.00_rock_drilling_water.XML", k300},
    {"DELIVERY_3.00_rock_judgement_tables.XML", k300},
    {"DELIVERY_3.00_rock_own_judgement_codes.XML", k300},
};

// How a source value stands in the current file.
enum class Change {
  kSame,
  kNoPlace,         // the current version has none: named after the open
  kTimes10,         // centimetres to millimetres
  kNegated,         // a depth below the surface as a level
  kClassTens,       // density and consistency classes 0..5 as 00..50
  kPartOfName,      // one of the names joined into one
  kYear, kMonth, kDay,  // a part of a date kept as three elements
};

// The current element of each older element, written from the public DTDs'
// revision notes and the 1.10 files (not from the program's own tables): the
// renames as whole names, and the renamed record or group names as prefixes
// of their fields ("掘削工程_" is "削孔工程_" unless the field itself is listed).
struct Expectation {
  unsigned versions;
  const char* source;
  const char* current;  // "" none
  Change change = Change::kSame;
};

const Expectation kExpectations[] = {
    // 1.10: its own names of 2.00's elements, dates as three elements.
    {k110, "調査期間_開始年", "調査期間_開始年月日", Change::kYear},
    {k110, "調査期間_開始月", "調査期間_開始年月日", Change::kMonth},
    {k110, "調査期間_開始日", "調査期間_開始年月日", Change::kDay},
    {k110, "調査期間_終了年", "調査期間_終了年月日", Change::kYear},
    {k110, "調査期間_終了月", "調査期間_終了年月日", Change::kMonth},
    {k110, "調査期間_終了日", "調査期間_終了年月日", Change::kDay},
    {k110, "孔内水位_測定年", "孔内水位_測定年月日", Change::kYear},
    {k110, "孔内水位_測定月", "孔内水位_測定年月日", Change::kMonth},
    {k110, "孔内水位_測定日", "孔内水位_測定年月日", Change::kDay},
    {k110, "掘削工程_測定年", "削孔工程_測定年月日", Change::kYear},
    {k110, "掘削工程_測定月", "削孔工程_測定年月日", Change::kMonth},
    {k110, "掘削工程_測定日", "削孔工程_測定年月日", Change::kDay},
    {k110, "ハンマ落下用具_コード", "", Change::kNoPlace},
    {k110, "ハンマ落下用具_名称", "", Change::kNoPlace},
    {k110, "地質柱状図様式", "柱状図様式"},
    {k110, "掘進方位", "方位"},
    {k110, "地質区分", "工学的地質区分名現場土質名"},
    {k110, "地質区分_深度", "工学的地質区分名現場土質名_下端深度"},
    {k110, "地質区分_地質名称1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名", Change::kPartOfName},
    {k110, "地質区分_地質名称2", "工学的地質区分名現場土質名_工学的地質区分名現場土質名", Change::kPartOfName},
    {k110, "地質区分_地質コード1", "", Change::kNoPlace},
    {k110, "地質区分_地質コード2", "", Change::kNoPlace},
    {k110, "色調_状態", "色調_色調名"},
    {k110, "色調_コード", "", Change::kNoPlace},
    {k110, "その他原位置試験_試験方法", "その他原位置試験_試験名"},
    {k110, "採取試料_", "試料採取_"},
    {k110, "採取試料", "試料採取"},
    {k110, "地盤分類", "地盤材料の工学的分類"},
    {k110, "地盤分類_下端深度", "地盤分類_下端深度"},
    {k110, "地盤分類_工学的分類記号", "地盤分類_工学的分類記号"},
    {k110, "地層区分", "地層岩体区分"},
    {k110, "地層区分_地層名", "地層岩体区分_地層岩体名"},
    {k110, "地層区分_", "地層岩体区分_"},
    {k110, "断層区分", "断層破砕帯区分"},
    {k110, "断層区分_", "断層破砕帯区分_"},
    {k110, "孔内水位_掘削深度", "", Change::kNoPlace},
    {k110, "孔内水位_水位種別", "孔内水位_水位種別備考"},
    {k110, "孔径孔壁保護_上端深度", "", Change::kNoPlace},
    {k110, "孔径孔壁保護_孔壁保護", "孔径孔壁保護_孔壁保護方法"},
    {k110, "孔径孔壁保護_送水条件", "", Change::kNoPlace},
    {k110, "土質試験結果_", "", Change::kNoPlace},
    // 2.10: local coordinates by definition and value, the harbour codes and
    // the Lugeon loss corrections gone, 注入圧力 became 有効圧力.
    {k110 | k200, "X座標定義", "座標定義"}, {k110 | k200, "Y座標定義", "座標定義"},
    {k110 | k200, "Z座標定義", "座標定義"}, {k110 | k200, "X座標", "座標"},
    {k110 | k200, "Y座標", "座標"}, {k110 | k200, "Z座標", "座標"},
    {k110 | k200, "建設局", "", Change::kNoPlace}, {k110 | k200, "都道府県", "", Change::kNoPlace},
    {k110 | k200, "港名", "", Change::kNoPlace}, {k110 | k200, "調査者", "", Change::kNoPlace},
    {k200, "ルジオン試験_損失水頭補正値_注水管", "", Change::kNoPlace},
    {k200, "ルジオン試験_損失水頭補正値_パッカー", "", Change::kNoPlace},
    {k200, "ルジオン試験詳細データ_注入圧力", "ルジオン試験詳細データ_有効圧力"},
    // 3.00: 土質岩種区分 became 岩石土区分 (4.00: 工学的地質区分名現場土質名),
    // 地質時代 lost its code.
    // A later file that still holds the older layer table is read as 2.10's.
    {kTo210, "土質岩種区分", "工学的地質区分名現場土質名"},
    {kAll, "土質岩種区分_下端深度", "工学的地質区分名現場土質名_下端深度"},
    {kAll, "土質岩種区分_土質岩種区分1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名", Change::kPartOfName},
    {kAll, "土質岩種区分_土質岩種区分2", "工学的地質区分名現場土質名_工学的地質区分名現場土質名", Change::kPartOfName},
    {kAll, "土質岩種区分_土質岩種記号1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {kAll, "土質岩種区分_土質岩種記号2", "", Change::kNoPlace},
    {kAll, "土質岩種区分_分類コード1", "", Change::kNoPlace},
    {kAll, "土質岩種区分_分類コード2", "", Change::kNoPlace},
    {kAll, "地質時代_コード", "", Change::kNoPlace},
    {kAll, "地質時代_時代名", "地質時代_地質時代名"},
    {k300, "岩石土区分_岩石土名", "工学的地質区分名現場土質名_工学的地質区分名現場土質名"},
    {k300, "岩石土区分_岩石土記号", "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {k300, "岩石土区分_", "工学的地質区分名現場土質名_"},
    {k300, "岩石土区分", "工学的地質区分名現場土質名"},
    // 4.00: the renames its revision notes list.
    {kTo300, "調査会社_主任技師", "調査会社_主任技師_氏名"},
    {kTo300, "調査会社_現場代理人", "調査会社_現場代理人_氏名"},
    {kTo300, "調査会社_コア鑑定者", "調査会社_コア鑑定者_氏名"},
    {kTo300, "調査会社_ボーリング責任者", "調査会社_ボーリング責任者_氏名"},
    {kTo300, "総掘進長", "総削孔長"}, {kTo300, "掘進角度", "角度"}, {kTo300, "掘進方向", "方位"},
    {kTo300, "ハンマー落下用具_", "", Change::kNoPlace}, {kTo300, "N値記録用具_", "", Change::kNoPlace},
    {kTo300, "標準貫入試験_0_10打撃回数", "標準貫入試験_0_100打撃回数"},
    {kTo300, "標準貫入試験_10_20打撃回数", "標準貫入試験_100_200打撃回数"},
    {kTo300, "標準貫入試験_20_30打撃回数", "標準貫入試験_200_300打撃回数"},
    {kTo300, "標準貫入試験_0_10貫入量", "標準貫入試験_0_100貫入量", Change::kTimes10},
    {kTo300, "標準貫入試験_10_20貫入量", "標準貫入試験_100_200貫入量", Change::kTimes10},
    {kTo300, "標準貫入試験_20_30貫入量", "標準貫入試験_200_300貫入量", Change::kTimes10},
    {kTo300, "標準貫入試験_合計貫入量", "標準貫入試験_合計貫入量", Change::kTimes10},
    {kTo300, "コア形状区分_コア形状区分", "ボーリングコアの形状区分_ボーリングコアの形状区分"},
    {kTo300, "割れ目区分_割れ目区分", "割れ目の状態区分_割れ目の状態区分"},
    {kTo300, "風化区分_風化区分", "風化の程度区分_風化の程度区分"},
    {kTo300, "変質区分_変質区分", "熱水変質の程度区分_熱水変質の程度区分"},
    {kTo300, "コア形状区分判定表", "ボーリングコアの形状区分判定表"},
    {kTo300, "割れ目区分判定表", "割れ目の状態区分判定表"},
    {kTo300, "風化区分判定表", "風化の程度区分判定表"},
    {kTo300, "変質区分判定表", "熱水変質の程度区分判定表"},
    {kTo300, "コア形状区分", "ボーリングコアの形状区分"}, {kTo300, "割れ目区分", "割れ目の状態区分"},
    {kTo300, "風化区分", "風化の程度区分"}, {kTo300, "変質区分", "熱水変質の程度区分"},
    {kTo300, "孔内水平載荷試験", "孔内載荷試験"},
    {kTo300, "孔内水位_掘削状況コード", "孔内水位_削孔状況コード"},
    {kTo300, "孔内水位_掘削状況", "孔内水位_削孔状況"},
    {kTo300, "孔内水位_水位種別コード", "", Change::kNoPlace},
    {kTo300, "掘削工程_掘進深度", "削孔工程_削孔深度"},
    {kTo300, "掘削工程", "削孔工程"},
    {kTo300, "掘進速度_掘進速度", "削孔速度_削孔速度"},
    {kTo300, "掘進速度", "削孔速度"},
    {kTo300, "地下水検層試験_試験番号", "トレーサーによる地下水流動層検層_検層番号"},
    {kTo300, "地下水検層試験_掘削深度", "トレーサーによる地下水流動層検層_削孔深度"},
    {kTo300, "地下水検層試験_試験方法コード", "トレーサーによる地下水流動層検層_検層方法コード"},
    {kTo300, "地下水検層試験詳細データ_試験番号", "トレーサーによる地下水流動層検層詳細データ_検層番号"},
    {kTo300, "地下水検層試験判定結果_地下水検層結果",
     "トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果"},
    {kTo300, "地下水検層試験詳細データ", "トレーサーによる地下水流動層検層詳細データ"},
    {kTo300, "地下水検層試験判定結果", "トレーサーによる地下水流動層検層判定結果"},
    {kTo300, "地下水検層試験", "トレーサーによる地下水流動層検層"},
    {kTo300, "相対密度_コード", "相対密度_コード", Change::kClassTens},
    {kTo300, "相対稠度_コード", "相対稠度_コード", Change::kClassTens},
    // Every version: a water level below the surface is written as a level.
    {kAll, "孔内水位_孔内水位", "孔内水位_孔内水位", Change::kNegated},
};

// The current element of a source element of a version: a whole-name
// expectation first, then the longest renamed prefix (the rest of the name
// kept); the element itself when nothing is listed.
Expectation Expected(unsigned version, const std::string& element) {
  const Expectation* prefix = nullptr;
  for (const Expectation& e : kExpectations) {
    if (!(e.versions & version)) continue;
    if (element == e.source) return e;
    const std::string_view s = e.source;
    if (s.ends_with("_") && std::string_view(element).starts_with(s) &&
        (prefix == nullptr || s.size() > std::string_view(prefix->source).size()))
      prefix = &e;
    // A renamed record's name stands before each field: "地下水検層試験_上端深度".
    if (!s.ends_with("_") && element.starts_with(std::string(s) + "_") && !std::string_view(e.current).empty() &&
        (prefix == nullptr || s.size() + 1 > std::string_view(prefix->source).size()))
      prefix = &e;
  }
  if (prefix == nullptr) return {version, "", element.c_str()};
  Expectation e = *prefix;
  static thread_local std::string name;
  const std::string_view s = e.source;
  if (std::string_view(e.current).empty()) return {version, "", "", e.change};
  name = s.ends_with("_") ? std::string(e.current) + element.substr(s.size())
                          : std::string(e.current) + element.substr(s.size());
  return {version, "", name.c_str(), Change::kSame};
}

bool IsBlank(const std::string& v) { return v.find_first_not_of(" \t") == std::string::npos; }

// A number's value when the whole text is one.
bool AsNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(out);
}

// A judgement table's own codes: 9xx kept, any other number as 9 and its
// last two digits.
bool IsJudgementCode(const std::string& element) {
  return element.ends_with("判定表_コード") || element == "硬軟区分_硬軟区分" ||
         element == "ボーリングコアの形状区分_ボーリングコアの形状区分" || element == "割れ目の状態区分_割れ目の状態区分" ||
         element == "風化の程度区分_風化の程度区分" || element == "熱水変質の程度区分_熱水変質の程度区分" ||
         element == "岩級区分_岩級区分" || element == "破砕度_破砕度";
}

// The judgement table a code element refers to: "割れ目の状態区分判定表" for
// its own code and for the classification's.
std::string TableOf(const std::string& codeElement) {
  if (codeElement.ends_with("判定表_コード")) return codeElement.substr(0, codeElement.size() - std::string("_コード").size());
  return codeElement.substr(0, codeElement.find('_')) + "判定表";
}

// The codes of the file's own judgement tables that are not 9xx, by table
// (current names): they become 9 and their last two digits, in the table and
// in its classification's rows; other codes (the standard lists') stay.
std::map<std::string, std::set<int>> OwnCodes(unsigned version, const std::string& source) {
  std::map<std::string, std::set<int>> codes;
  ElementReader in(source);
  XmlToken t;
  while (in.Next(t)) {
    if (t.kind != XmlToken::Kind::Element) continue;
    const std::string current = Expected(version, std::string(t.name)).current;
    double n = 0;
    if (current.ends_with("判定表_コード") && AsNumber(XmlValueText(t.value), n) && (n < 900 || n > 999))
      codes[TableOf(current)].insert(static_cast<int>(n));
  }
  return codes;
}

std::map<std::string, std::set<int>> gOwnCodes;  // of the file being measured

bool SameValue(const std::string& element, const std::string& source, Change change, const std::string& saved) {
  double a = 0, b = 0;
  // A judgement table's text keeps its commas as written.
  std::string expected = source;
  if (IsJudgementCode(element) && AsNumber(source, a) && gOwnCodes[TableOf(element)].count(static_cast<int>(a)))
    expected = plat::Format("%03d", 900 + static_cast<int>(a) % 100);
  switch (change) {
    case Change::kPartOfName: return saved.find(expected) != std::string::npos;
    case Change::kTimes10:
      return AsNumber(source, a) && AsNumber(saved, b) ? std::fabs(a * 10 - b) < 1e-6 : source == saved;
    case Change::kNegated:
      return AsNumber(source, a) && AsNumber(saved, b) ? std::fabs(a + b) < 1e-6 : source == saved;
    case Change::kClassTens:
      if (AsNumber(source, a) && a >= 0 && a <= 5 && source.size() <= 2) return saved == plat::Format("%02d", int(a) * 10);
      break;
    case Change::kYear:
    case Change::kMonth:
    case Change::kDay: {
      // yyyy-mm-dd
      const int part = change == Change::kYear ? 0 : change == Change::kMonth ? 1 : 2;
      std::vector<std::string> parts;
      std::istringstream in(saved);
      for (std::string p; std::getline(in, p, '-');) parts.push_back(p);
      return parts.size() == 3 && AsNumber(parts[part], a) && AsNumber(source, b) && a == b;
    }
    default: break;
  }
  if (AsNumber(expected, a) && AsNumber(saved, b)) return std::fabs(a - b) < 1e-6;
  return expected == saved;
}

const std::string kFreeInfo = "フリー情報";

// The lines of a free text that hold something, blanks around them cut.
std::vector<std::string> FreeLines(std::string_view raw) {
  std::vector<std::string> lines;
  std::istringstream text(StrReplaceAll(DecodeXmlValue(raw), "\r", "\n"));
  for (std::string line; std::getline(text, line);) {
    line = CleanEnteringText(line, false);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos) lines.push_back(line.substr(first, line.find_last_not_of(" \t") - first + 1));
  }
  return lines;
}

// A record of a file: a section record under コア情報, or the whole 標題情報
// or 基礎情報, with its values (element, value) in file order; the free
// information's lines under its own name.
struct Record {
  std::string name;
  std::vector<std::pair<std::string, std::string>> values;
  bool used = false;
};

std::vector<Record> Records(const std::string& text) {
  std::vector<Record> records;
  std::vector<std::string> open;
  int freeDepth = 0;
  ElementReader in(text);
  XmlToken t;
  auto current = [&]() -> Record& {
    if (records.empty()) records.push_back({"", {}});
    return records.back();
  };
  while (in.Next(t)) {
    const std::string name(t.name);
    const bool core = open.size() == 2 && open[1] == "コア情報";
    const bool top = open.size() == 1;
    if (t.kind == XmlToken::Kind::Start) {
      if (freeDepth > 0) ++freeDepth;
      if (freeDepth == 0 && name == kFreeInfo) {
        freeDepth = 1;
        records.push_back({kFreeInfo, {}});
      } else if ((core || (top && name != "コア情報")) && freeDepth == 0) {
        records.push_back({name, {}});
      }
      open.push_back(name);
      continue;
    }
    if (t.kind == XmlToken::Kind::End) {
      if (freeDepth > 0) --freeDepth;
      if (!open.empty()) open.pop_back();
      continue;
    }
    if (t.kind != XmlToken::Kind::Element) continue;
    if (freeDepth > 0 || name == kFreeInfo) {
      if (freeDepth == 0) records.push_back({kFreeInfo, {}});
      for (const std::string& line : FreeLines(t.value)) current().values.push_back({kFreeInfo, line});
      continue;
    }
    if (core) records.push_back({name, {}});
    current().values.push_back({name, XmlValueText(t.value)});
  }
  return records;
}

struct Measure {
  int values = 0;    // non-empty values of the sources
  int carried = 0;   // found at their current element, in the record expected
  int named = 0;     // without a place in the current version, named after the open
  std::map<std::string, int> namedByElement;
  std::map<std::string, int> lost;  // "file: element" -> count
};

// Each source record is matched with the saved record of its expected name
// that holds most of its values; a value is carried when that record holds
// it at its expected element (each saved value taken once).
void MeasureFile(const SourceFile& f, const std::string& source, const std::string& saved, Measure& m) {
  gOwnCodes = OwnCodes(f.version, source);
  std::vector<Record> out = Records(saved);
  for (const Record& r : Records(source)) {
    std::vector<std::pair<std::string, std::string>> placed;  // (current element, source element)
    std::vector<const std::pair<std::string, std::string>*> values;
    for (const auto& v : r.values) {
      if (IsBlank(v.second)) continue;
      ++m.values;
      const Expectation e = Expected(f.version, v.first);
      if (e.change == Change::kNoPlace) {
        ++m.named;
        ++m.namedByElement[v.first];
        continue;
      }
      values.push_back(&v);
    }
    if (values.empty()) continue;
    const std::string recordName =
        r.name == kFreeInfo || r.name == "標題情報" || r.name == "基礎情報" ? r.name : Expected(f.version, r.name).current;
    // The best saved record of the name.
    Record* best = nullptr;
    std::vector<bool> bestFound;
    for (Record& candidate : out) {
      if (candidate.used || candidate.name != recordName) continue;
      std::vector<bool> taken(candidate.values.size(), false), found(values.size(), false);
      int n = 0;
      for (std::size_t i = 0; i < values.size(); ++i) {
        const Expectation e = Expected(f.version, values[i]->first);
        const std::string current = values[i]->first == kFreeInfo ? kFreeInfo : std::string(e.current);
        for (std::size_t k = 0; k < candidate.values.size() && !found[i]; ++k) {
          if (taken[k] || candidate.values[k].first != current) continue;
          if (!SameValue(current, values[i]->second, e.change, candidate.values[k].second)) continue;
          found[i] = true;
          // A name joined from two, and a date from three, serve them all.
          const Expectation whole = Expected(f.version, values[i]->first);
          taken[k] = whole.change == Change::kSame || whole.change == Change::kTimes10 ||
                     whole.change == Change::kNegated || whole.change == Change::kClassTens;
          ++n;
        }
      }
      if (best == nullptr || n > static_cast<int>(std::count(bestFound.begin(), bestFound.end(), true))) {
        best = &candidate;
        bestFound = found;
      }
      if (n == static_cast<int>(values.size())) break;
    }
    // The title and header are one record each; the others are used once.
    if (best && recordName != "標題情報" && recordName != "基礎情報" && recordName != kFreeInfo) best->used = true;
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (best && bestFound[i])
        ++m.carried;
      else
        ++m.lost[std::string(f.name) + ": " + values[i]->first];
    }
  }
}

// The open's account enters each value without a place by element, as many
// times as the source holds it.
std::map<std::string, int> UnplacedInAccount() {
  std::map<std::string, int> entered;
  // By element name: the account names an element "<name>".
  for (const AccountEntry& e : CurrentOpenAccount().Entries()) {
    if (e.heading != kAccountNoPlace) continue;
    const bool named = e.item.size() > 2 && e.item.front() == '<' && e.item.back() == '>' &&
                       e.item.find(">/<") == std::string::npos;
    entered[named ? e.item.substr(1, e.item.size() - 2) : e.item] += e.count;
  }
  return entered;
}

class OldBedConversionTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
  }
  // 開く on the hub with the file, then the save; the saved bytes.
  std::string OpenAndSave(const std::string& name, const std::string& bytes, BedWriteResult& result) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, bytes));
    {
      CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      fe.QueueFile("C:\\in\\" + name);
      ui::ClickControl(1034);
      hub.EndDialog(ui::IDCANCEL);
      ui::CloseEndedModeless();
    }
    // Each saved file stays in the test's folder, to be looked at.
    const std::string path = "C:\\in\\saved_" + name;
    result = WriteBoringExchangeFile(path, 127);
    std::string saved;
    plat::fs::ReadWholeFile(path, saved);
    return saved;
  }
  // Well formed by xmllint, read as CP932 (the files hold its extensions).
  bool WellFormed(const std::string& bytes) {
    const std::string host = plat::fs::ToHostPath("C:\\in\\wellformed.xml");
    plat::fs::WriteWholeFile("C:\\in\\wellformed.xml",
                             StrReplaceAll(bytes, "encoding=\"Shift_JIS\"", "encoding=\"CP932\""));
    return std::system(("xmllint --noout '" + host + "' 2>/dev/null").c_str()) == 0;
  }
};

// Notes over 1,600 bytes are cut by the open, which says so.
const std::map<std::string, int> kCutNotes = {
    {"DELIVERY_3.00_rock_drilling_water.XML: 観察記事_記事", 2},
};

// Every non-empty value of every older file reaches its current element in
// the record expected, or is named in the message after the open; per file
// the values carried, named and lost are printed (lost must be none).
TEST_F(OldBedConversionTest, EveryValueReachesItsCurrentElement) {
  Measure all;
  for (const SourceFile& f : kFiles) {
    SCOPED_TRACE(f.name);
    const std::string source = FixtureBytes(f.name);
    ASSERT_FALSE(source.empty());
    BedWriteResult r;
    const std::string saved = OpenAndSave(f.name, source, r);
    const std::vector<ui::MessageBoxRequest> messages = fe.Messages();
    ASSERT_TRUE(r.written);
    EXPECT_TRUE(WellFormed(saved));
    Measure m;
    MeasureFile(f, source, saved, m);
    // No fixture is damaged.
    for (const auto& message : messages) EXPECT_FALSE(message.text.starts_with("ファイルが壊れています"));
    // A note cut by the open, said after it, is named.
    bool cutSaid = false;
    for (const auto& message : messages) cutSaid = cutSaid || message.text.find("を越えた観察記事は") != std::string::npos;
    for (const auto& [key, n] : kCutNotes)
      if (cutSaid && m.lost.count(key) && m.lost[key] == n) {
        m.lost.erase(key);
        m.named += n;
      }
    int lost = 0;
    for (const auto& [k, n] : m.lost) lost += n;
    std::printf("%-52s %5d values: %5d carried, %4d named, %d lost\n", f.name, m.values, m.carried, m.named, lost);
    all.values += m.values;
    all.carried += m.carried;
    all.named += m.named;
    for (const auto& [k, n] : m.lost) all.lost[k] += n;
    // The open names what has no place, by element and count, in its one
    // message.
    EXPECT_EQ(UnplacedInAccount(), m.namedByElement);
    int said = 0;
    for (const auto& message : messages)
      if (message.text.find("現行の形式") != std::string::npos) ++said;
    EXPECT_EQ(said, m.namedByElement.empty() ? 0 : 1);
  }
  std::printf("all: %d values, %d carried (%.1f %%), %d named\n", all.values, all.carried,
              100.0 * all.carried / all.values, all.named);
  EXPECT_EQ(all.lost, (std::map<std::string, int>{}));
}

// A file of version 1.10 is read as the 2.00 file its elements stand for: its
// sections copied under their current names, its codes and units changed
// like 2.00's; nothing dropped, nothing written twice.
TEST_F(OldBedConversionTest, AFileOfVersion110IsReadAsThe200FileItStandsFor) {
  BedWriteResult r;
  const std::string saved = OpenAndSave("BED0110.XML", FixtureBytes("BED0110.XML"), r);
  ASSERT_TRUE(r.written);
  for (const char* held : {"<孔内載荷試験_変形係数>1308</孔内載荷試験_変形係数>",
                           "<孔内載荷試験_変形係数>24656</孔内載荷試験_変形係数>",
                           "<地質時代_地質時代名>完新世</地質時代_地質時代名>",
                           "<地質時代_地質時代名>更新世</地質時代_地質時代名>",
                           "<相対密度_コード>20</相対密度_コード>", "<標準貫入試験_0_100貫入量>150</",
                           "<P波試験_速度>100</P波試験_速度>", "<透水試験_透水係数>9.30E-04</透水試験_透水係数>"})
    EXPECT_NE(saved.find(held), std::string::npos) << held;
  EXPECT_EQ(saved.find("<相対密度_コード>2</相対密度_コード>"), std::string::npos);
  // The sections 1.10 names otherwise, and its dates of three elements.
  for (const char* held : {"<試料採取_試料番号>T004</試料採取_試料番号>", "<試料採取_採取方法>○○○○方式</試料採取_採取方法>",
                           "<地層岩体区分_地層岩体名>△△層群</地層岩体区分_地層岩体名>",
                           "<断層破砕帯区分_性状>角礫状</断層破砕帯区分_性状>", "<色調_色調名>黄褐灰</色調_色調名>",
                           "<地盤分類_工学的分類記号>CL</地盤分類_工学的分類記号>",
                           "<削孔工程_測定年月日>2001-05-01</削孔工程_測定年月日>\r\n<削孔工程_削孔深度>3.00</",
                           "<孔内水位_測定年月日>2001-05-25</孔内水位_測定年月日>",
                           "<調査期間_開始年月日>1999-05-01</調査期間_開始年月日>",
                           "<その他原位置試験_試験名>原位置ベーンせん断試験</その他原位置試験_試験名>"})
    EXPECT_NE(saved.find(held), std::string::npos) << held;
  // Each of the two ages once.
  std::size_t ages = 0;
  for (std::size_t at = saved.find("<地質時代>"); at != std::string::npos; at = saved.find("<地質時代>", at + 1)) ++ages;
  EXPECT_EQ(ages, 2u);
}

// The three regional grid codes a file gives apart are each kept as given:
// a double-byte character in the first (a 〓 the reading put for one CP932
// lacks) neither shifts its rest into the second nor pushes the third out.
// A file giving only the first keeps the eight bytes cut as before.
TEST_F(OldBedConversionTest, GridCodesGivenApartStayApart) {
  struct Case {
    const char* codes;
    const char* saved;
  } cases[] = {
      {"<コード1次>53〓9</コード1次><コード2次>65</コード2次><コード3次>43</コード3次>",
       "<コード1次>53〓9</コード1次><コード2次>65</コード2次><コード3次>43</コード3次>"},
      {"<コード1次>53396543</コード1次><コード2次></コード2次><コード3次></コード3次>",
       "<コード1次>5339</コード1次><コード2次>65</コード2次><コード3次>43</コード3次>"},
      {"<コード1次>5339</コード1次><コード2次></コード2次><コード3次>43</コード3次>",
       "<コード1次>5339</コード1次><コード2次></コード2次><コード3次>43</コード3次>"},
  };
  const std::string real = FixtureBytes("BED0110.XML");
  const std::string given = "<コード1次>5339</コード1次><コード2次>65</コード2次><コード3次>43</コード3次>";
  ASSERT_NE(real.find(given), std::string::npos);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codes);
    std::string source = real;
    source.replace(source.find(given), given.size(), c.codes);
    BedWriteResult r;
    const std::string saved = OpenAndSave("BED0110.XML", source, r);
    ASSERT_TRUE(r.written);
    EXPECT_NE(saved.find(c.saved), std::string::npos);
  }
}

// The save's checks report only what the source itself lacks: the judgement
// table delivery leaves the codes of five classifications empty.
TEST_F(OldBedConversionTest, ConvertedDeliveriesSaveWithTheChecksTheirDataDeserve) {
  struct Case {
    const char* name;
    const char* codeList;
    const char* standards;  // the file's own; the current ones for 2.10, which states none
    // Title codes of the older lists that the current lists do not hold:
    // kept as the file gives them, and named at the save.
    const char* titleList;
  } cases[] = {
      {"DELIVERY_2.10_soil.XML", "",
       "<適用規格>JIS A 0205-2019</適用規格>\r\n<適用規格>JIS A 0206-2023</適用規格>\r\n",
       "　調査対象「21」は一覧にないコードです.\n　柱状図様式「1」は一覧にないコードです.\n"},
      {"DELIVERY_3.00_rock_drilling_water.XML", "",
       "<適用規格>JIS A 0205-2008</適用規格>\r\n<適用規格>JIS A 0206-2008</適用規格>\r\n",
       "　柱状図様式「2」は一覧にないコードです.\n"},
      // Every row but the last without a code; the last rows of 風化 and
      // 変質 hold 012 and 011 beside the file's own tables of 911 to 915.
      {"DELIVERY_3.00_rock_judgement_tables.XML",
       "<硬軟区分> 1行目 2.90m：コードが未記入\n<硬軟区分> 2行目 3.40m：コードが未記入\n"
       "<硬軟区分> 3行目 4.50m：コードが未記入\n<硬軟区分> 4行目 8.20m：コードが未記入\n"
       "<ボーリングコアの形状区分> 1行目 2.90m：コードが未記入\n<ボーリングコアの形状区分> 2行目 3.40m：コードが未記入\n"
       "<ボーリングコアの形状区分> 3行目 4.50m：コードが未記入\n<ボーリングコアの形状区分> 4行目 8.20m：コードが未記入\n"
       "<割れ目の状態区分> 1行目 2.90m：コードが未記入\n<割れ目の状態区分> 2行目 3.40m：コードが未記入\n"
       "<割れ目の状態区分> 3行目 4.50m：コードが未記入\n<割れ目の状態区分> 4行目 8.20m：コードが未記入\n"
       "<風化の程度区分> 1行目 2.90m：コードが未記入\n<風化の程度区分> 2行目 3.40m：コードが未記入\n"
       "<風化の程度区分> 3行目 4.50m：コードが未記入\n"
       "<風化の程度区分> 4行目 8.20m：コード「012」はファイルの判定表にありません\n"
       "<熱水変質の程度区分> 1行目 2.90m：コードが未記入\n<熱水変質の程度区分> 2行目 3.40m：コードが未記入\n"
       "<熱水変質の程度区分> 3行目 4.50m：コードが未記入\n"
       "<熱水変質の程度区分> 4行目 8.20m：コード「011」はファイルの判定表にありません\n",
       "<適用規格>JIS A 0205-2008</適用規格>\r\n<適用規格>JIS A 0206-2008</適用規格>\r\n",
       "　柱状図様式「2」は一覧にないコードです.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BedWriteResult r;
    const std::string saved = OpenAndSave(c.name, FixtureBytes(c.name), r);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.codeList, c.codeList);
    EXPECT_EQ(r.titleList, c.titleList);
    EXPECT_EQ(r.fullWidth, "");
    EXPECT_NE(saved.find("<ボーリング情報 DTD_version=\"5.00\">\r\n<基礎情報>\r\n" + std::string(c.standards) + "<公開フラグ>"),
              std::string::npos)
        << saved.substr(0, 300);
  }
}

// A file whose own judgement tables use codes other than 9xx (011, 021 ...)
// under the older table names: every table reaches the saved file as the
// file's own, under 9xx codes, and every classification row keeps referring
// to the entry the file gave it; the save reports only the rows the source
// itself left without a code.
TEST_F(OldBedConversionTest, OwnJudgementTablesOfOtherCodesAreSavedAsTheFilesOwn) {
  const char* name = "DELIVERY_3.00_rock_own_judgement_codes.XML";
  BedWriteResult r;
  const std::string saved = OpenAndSave(name, FixtureBytes(name), r);
  ASSERT_TRUE(r.written);
  EXPECT_TRUE(WellFormed(saved));
  auto count = [&](const std::string& text) {
    std::size_t n = 0;
    for (std::size_t at = saved.find(text); at != std::string::npos; at = saved.find(text, at + 1)) ++n;
    return n;
  };
  // 5 + 8 + 4 + 5 + 4 records of the five tables and the rock class table.
  EXPECT_EQ(count("<硬軟区分判定表>\r\n"), 5u);
  EXPECT_EQ(count("<ボーリングコアの形状区分判定表>\r\n"), 8u);
  EXPECT_EQ(count("<割れ目の状態区分判定表>\r\n"), 4u);
  EXPECT_EQ(count("<風化の程度区分判定表>\r\n"), 5u);
  EXPECT_EQ(count("<熱水変質の程度区分判定表>\r\n"), 4u);
  EXPECT_EQ(count("<岩級区分判定表>\r\n"), 1u);
  EXPECT_EQ(count("<岩級区分判定表_判定>\r\n"), 6u);
  // The rows' codes and the entries they name, as the source pairs them.
  for (const char* held : {
           "<硬軟区分判定表_コード>915</硬軟区分判定表_コード>\r\n<硬軟区分判定表_記号>E</硬軟区分判定表_記号>",
           "<硬軟区分_下端深度>14.45</硬軟区分_下端深度>\r\n<硬軟区分_硬軟区分>915</硬軟区分_硬軟区分>",
           "<ボーリングコアの形状区分判定表_コード>917</ボーリングコアの形状区分判定表_コード>",
           "<ボーリングコアの形状区分_ボーリングコアの形状区分>917</ボーリングコアの形状区分_ボーリングコアの形状区分>",
           "<割れ目の状態区分_割れ目の状態区分>914</割れ目の状態区分_割れ目の状態区分>",
           "<風化の程度区分判定表_コード>925</風化の程度区分判定表_コード>",
           "<風化の程度区分_風化の程度区分>925</風化の程度区分_風化の程度区分>",
           "<熱水変質の程度区分_熱水変質の程度区分>914</熱水変質の程度区分_熱水変質の程度区分>",
           "<岩級区分_岩級区分>960</岩級区分_岩級区分>", "<岩級区分判定表_コード>960</岩級区分判定表_コード>"})
    EXPECT_NE(saved.find(held), std::string::npos) << held;
  EXPECT_EQ(saved.find(">011<"), std::string::npos);
  EXPECT_EQ(saved.find(">015<"), std::string::npos);
  // The source leaves the upper rows of every classification without a code.
  std::string codes;
  for (const char* section : {"<硬軟区分>", "<ボーリングコアの形状区分>", "<割れ目の状態区分>", "<風化の程度区分>",
                              "<熱水変質の程度区分>"})
    codes += std::string(section) + " 1行目 0.20m：コードが未記入\n" + section + " 2行目 1.50m：コードが未記入\n";
  EXPECT_EQ(r.codeList, codes + "<岩級区分> 1行目 1.50m：コードが未記入\n");
  // The open said which codes it changed.
  bool told = false;
  for (const auto& message : fe.Messages())
    told = told || (message.text.find("硬軟区分判定表 011→911, 012→912, 013→913, 014→914, 015→915\n") !=
                        std::string::npos &&
                    message.text.find("風化の程度区分判定表 021→921") != std::string::npos);
  EXPECT_TRUE(told);
}

}  // namespace

namespace {

// The values of an element in a text, in order.
std::vector<std::string> ValuesOfElement(const std::string& text, const std::string& element) {
  std::vector<std::string> values;
  ElementReader in(text);
  XmlToken t;
  while (in.Next(t))
    if ((t.kind == XmlToken::Kind::Element || t.kind == XmlToken::Kind::Empty) && t.name == element)
      values.push_back(XmlValueText(t.value));
  return values;
}

}  // namespace

// An own judgement table keeps every entry: one without a code (empty, blank
// or an empty element) is given a free 9xx code, named after the open, and
// codes of different texts ("011" and "11") stay different codes.
TEST_F(OldBedConversionTest, OwnJudgementTablesKeepEveryEntry) {
  const char* name = "DELIVERY_3.00_rock_own_judgement_codes.XML";
  const std::string source = FixtureBytes(name);
  const std::string first = "<硬軟区分判定表_コード>011</硬軟区分判定表_コード>";
  const std::string second = "<硬軟区分判定表_コード>012</硬軟区分判定表_コード>";
  ASSERT_NE(source.find(first), std::string::npos);
  ASSERT_NE(source.find(second), std::string::npos);
  struct Case {
    const char* what;
    std::string from, to;  // the source's text replaced
    std::string said;      // in the open's message
  } cases[] = {
      {"empty first code", first, "<硬軟区分判定表_コード></硬軟区分判定表_コード>", "硬軟区分判定表 (空)→900, 012→912"},
      {"blank first code", first, "<硬軟区分判定表_コード>  </硬軟区分判定表_コード>", "硬軟区分判定表 (空)→900, 012→912"},
      {"first code an empty element", first, "<硬軟区分判定表_コード/>", "硬軟区分判定表 (空)→900, 012→912"},
      {"011 and 11", second, "<硬軟区分判定表_コード>11</硬軟区分判定表_コード>", "硬軟区分判定表 011→911, 11→900, 013→913"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string in = source;
    in.replace(in.find(c.from), c.from.size(), c.to);
    BedWriteResult r;
    const std::string saved = OpenAndSave(name, in, r);
    ASSERT_TRUE(r.written);
    EXPECT_TRUE(WellFormed(saved));
    // Five entries, each with its own 9xx code, their symbols as the source's.
    const std::vector<std::string> codes = ValuesOfElement(saved, "硬軟区分判定表_コード");
    EXPECT_EQ(codes.size(), 5u);
    EXPECT_EQ(std::set<std::string>(codes.begin(), codes.end()).size(), codes.size());
    for (const std::string& code : codes) EXPECT_TRUE(code.size() == 3 && code[0] == '9') << code;
    EXPECT_EQ(ValuesOfElement(saved, "硬軟区分判定表_記号"), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    bool told = false;
    for (const auto& message : fe.Messages()) told = told || message.text.find(c.said) != std::string::npos;
    EXPECT_TRUE(told) << c.said;
  }
}

namespace {

// The second record <name> of a text: where its start tag begins and where
// its first child element ends.
struct SecondRecord {
  std::size_t start = std::string::npos, firstEnd = std::string::npos;
  std::string first;  // the first child element, whole
};

SecondRecord FindSecondRecord(const std::string& text, const std::string& name) {
  SecondRecord r;
  const std::string tag = "<" + name + ">";
  r.start = text.find(tag, text.find(tag) + 1);
  const std::size_t open = text.find('<', r.start + tag.size());
  const std::size_t gt = text.find('>', open);
  const std::string child = text.substr(open + 1, gt - open - 1);
  r.firstEnd = text.find("</" + child + ">", gt) + child.size() + 3;
  r.first = text.substr(open, r.firstEnd - open);
  return r;
}

}  // namespace

// A field a record holds once, met again in an older file: the same value is
// read once; another value right after it is named; after the record's other
// fields it begins the next record (the file lost an end and a start tag); a
// field given after later ones is its record's. No later record is lost.
TEST_F(OldBedConversionTest, ARepeatedFieldOfAnOlderFileLosesNoRecord) {
  const std::string source = FixtureBytes("BED0300.XML");
  BedWriteResult r;
  const std::string plain = OpenAndSave("BED0300.XML", source, r);
  ASSERT_TRUE(r.written);
  struct Record {
    const char* name;
    const char* value;  // a value element every record holds once in the saved file
  } records[] = {
      {"観察記事", "観察記事_記事"},         {"地層岩体区分", "地層岩体区分_地層岩体名"},
      {"掘進速度", "削孔速度_削孔速度"},     {"給圧条件", "給圧条件_給圧"},
      {"回転数", "回転数_回転数"},
  };
  const std::string named = "一つの記録に同じ項目が違う値で繰り返されているため、二つ目以降を読み込めなかったデータがあります.";
  for (const Record& rec : records) {
    const SecondRecord second = FindSecondRecord(source, rec.name);
    ASSERT_NE(second.start, std::string::npos) << rec.name;
    const std::string firstName = GetElementText(second.first, "<", ">");
    std::string other = second.first;
    other.replace(other.find('>') + 1, other.find("</") - other.find('>') - 1, "99.99");
    // The first record's end tag, up to the second's start tag.
    const std::size_t firstEnd = source.rfind(std::string("</") + rec.name + ">", second.start);
    ASSERT_NE(firstEnd, std::string::npos);
    struct Case {
      const char* what;
      std::string text;
      bool said;  // the repeated value named after the open (or kept)
    } cases[] = {
        {"the same value again", std::string(source).insert(second.firstEnd, second.first), false},
        {"another value right after", std::string(source).insert(second.firstEnd, other), true},
        {"records run together",
         std::string(source).erase(firstEnd, second.start + std::strlen(rec.name) + 2 - firstEnd), false},
        {"the first field last",
         [&] {
           std::string s = source;
           const std::size_t end = s.find(std::string("</") + rec.name + ">", second.start);
           s.insert(end, second.first);
           return s.erase(second.firstEnd - second.first.size(), second.first.size());
         }(),
         false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(rec.name) + ": " + c.what);
      const std::string saved = OpenAndSave("BED0300.XML", c.text, r);
      ASSERT_TRUE(r.written);
      EXPECT_TRUE(WellFormed(saved));
      EXPECT_EQ(ValuesOfElement(saved, rec.value), ValuesOfElement(plain, rec.value));
      bool said = false;
      for (const AccountEntry& e : CurrentOpenAccount().Entries())
        said = said || (e.heading == named && e.item == firstName && e.count == 1);
      // And the message after the open tells it.
      bool told = false;
      for (const auto& message : fe.Messages()) told = told || message.text.find(named) != std::string::npos;
      EXPECT_EQ(said, told);
      // A section copied as it stands keeps the second value instead.
      const bool kept = saved.find(">99.99<") != std::string::npos;
      EXPECT_EQ(said || kept, c.said);
      EXPECT_FALSE(said && kept);
    }
  }
}
