// Every real older exchange file of the fixtures (the public deliveries'
// files of 1.10 to 4.00), opened with the hub's 開く and saved as a current
// file, measured from outside, value by value. The source is read here by a
// walker of its own over the XML leaves (not the program's element reader);
// each older element is looked up under its current name in a table of the
// renames and unit changes between the versions, written here by hand from
// the public DTDs' revision notes and the 1.10 entry example. Every
// non-empty leaf of the source must stand in the saved file, in the record
// its own record became, with the same text, the same number or its value in
// the converted unit; or the one message after the open must name it, by
// element (or its record) and the line it stood on. Printed per file: the
// values kept, converted, named and changed without a word (must be none).
#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "common/open_account.h"
#include "platform/ui/input.h"
#include "tests/borlex/hub_open_save.h"

namespace {

// ---- The bytes as CP932 text ------------------------------------------------

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Whether the bytes are UTF-8 holding something beyond ASCII (the files
// published re-encoded, whatever their declaration says).
bool IsUtf8Text(const std::string& s) {
  bool beyondAscii = false;
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int follow = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : -1;
    if (follow < 0 || (follow > 0 && c < 0xC2)) return false;
    if (i + follow >= s.size() && follow > 0) return false;
    for (int k = 1; k <= follow; ++k)
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    beyondAscii = beyondAscii || follow > 0;
    i += follow + 1;
  }
  return beyondAscii;
}

// UTF-8 through the C library's converter to CP932 (Microsoft's table, as
// the deliveries were written); CP932 text as it is.
std::string AsCp932(std::string bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.erase(0, 3);
  if (!IsUtf8Text(bytes)) return bytes;
  iconv_t cd = iconv_open("CP932", "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
  std::string out(bytes.size() * 2 + 16, '\0');
  char* in = bytes.data();
  std::size_t inLeft = bytes.size();
  char* to = out.data();
  std::size_t outLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &to, &outLeft) != static_cast<std::size_t>(-1)) break;
    // A character CP932 lacks: "〓", as the program marks it.
    *to++ = static_cast<char>(0x81);
    *to++ = static_cast<char>(0xAC);
    outLeft -= 2;
    do {
      ++in;
      --inLeft;
    } while (inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
  }
  iconv_close(cd);
  out.resize(out.size() - outLeft);
  return out;
}

// ---- A plain walk over the elements -------------------------------------------

struct Node {
  std::string name;
  int line = 0, endLine = 0;
  std::string text;  // the element's own text, entities replaced
  std::vector<std::size_t> children;
  std::string version;  // the root's DTD_version
};

std::string Unescape(std::string_view s) {
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}};
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    bool done = false;
    if (s[i] == '&') {
      for (const auto& [from, to] : kEntities)
        if (s.substr(i).starts_with(from)) {
          out += to;
          i += std::strlen(from) - 1;
          done = true;
          break;
        }
      if (!done && s.substr(i).starts_with("&#")) {
        const std::size_t semi = s.find(';', i);
        if (semi != std::string_view::npos) {
          const std::string digits(s.substr(i + 2, semi - i - 2));
          const long code = digits.starts_with('x') ? std::strtol(digits.c_str() + 1, nullptr, 16)
                                                    : std::strtol(digits.c_str(), nullptr, 10);
          if (code > 0 && code < 0x80) {
            out += static_cast<char>(code);
            i = semi;
            done = true;
          }
        }
      }
    }
    if (!done) out += s[i];
  }
  return out;
}

// The elements of a CP932 (or ASCII) XML text; node 0 is a virtual document
// node whose one child is the root. '<', '>' and line ends are never trail
// bytes of CP932, so bytes are scanned as they are.
std::vector<Node> Walk(const std::string& s) {
  std::vector<Node> nodes(1);
  std::vector<std::size_t> open = {0};
  int line = 1;
  auto countLines = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to && k < s.size(); ++k)
      if (s[k] == '\n' || (s[k] == '\r' && (k + 1 >= s.size() || s[k + 1] != '\n'))) ++line;
  };
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '<') {
      const std::size_t next = std::min(s.find('<', i), s.size());
      nodes[open.back()].text += Unescape(std::string_view(s).substr(i, next - i));
      countLines(i, next);
      i = next;
      continue;
    }
    std::size_t end;
    if (s.compare(i, 4, "<!--") == 0) {
      end = s.find("-->", i);
      end = end == std::string::npos ? s.size() : end + 3;
    } else if (s.compare(i, 9, "<![CDATA[") == 0) {
      end = s.find("]]>", i);
      end = end == std::string::npos ? s.size() : end + 3;
      nodes[open.back()].text += s.substr(i + 9, end - 3 - i - 9);
    } else if (s.compare(i, 2, "<?") == 0) {
      end = s.find("?>", i);
      end = end == std::string::npos ? s.size() : end + 2;
    } else if (s.compare(i, 2, "<!") == 0) {
      // A declaration, its internal subset in brackets; "[" and "]" are
      // also trail bytes of CP932, so characters are stepped over whole.
      int depth = 0;
      for (end = i + 2; end < s.size(); ++end) {
        const unsigned char c = static_cast<unsigned char>(s[end]);
        if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
          ++end;
          continue;
        }
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (c == '>' && depth <= 0) break;
      }
      end = std::min(end + 1, s.size());
    } else {
      end = s.find('>', i);
      end = end == std::string::npos ? s.size() : end + 1;
      std::string tag = s.substr(i + 1, end - i - 2);
      const bool closing = tag.starts_with('/');
      const bool empty = tag.ends_with('/');
      if (closing) tag.erase(0, 1);
      if (empty) tag.pop_back();
      const std::size_t blank = tag.find_first_of(" \t\r\n");
      const std::string name = tag.substr(0, blank);
      if (closing) {
        // Up to the element it ends (a stray end tag ends nothing).
        for (std::size_t k = open.size(); k-- > 1;)
          if (nodes[open[k]].name == name) {
            int endLine = line;
            for (std::size_t j = open.size(); j-- > k;) nodes[open[j]].endLine = endLine;
            open.resize(k);
            break;
          }
      } else {
        Node n;
        n.name = name;
        n.line = line;
        n.endLine = line;
        if (const std::size_t v = tag.find("DTD_version=\""); v != std::string::npos)
          n.version = tag.substr(v + 13, tag.find('"', v + 13) - v - 13);
        nodes.push_back(n);
        nodes[open.back()].children.push_back(nodes.size() - 1);
        if (!empty) open.push_back(nodes.size() - 1);
      }
    }
    countLines(i, end);
    i = end;
  }
  return nodes;
}

std::string Trimmed(const std::string& v) {
  const std::size_t a = v.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return std::string();
  return v.substr(a, v.find_last_not_of(" \t\r\n") - a + 1);
}

// ---- Records and their leaves ------------------------------------------------

struct Leaf {
  std::string element;
  std::string value;  // trimmed
  int line = 0, endLine = 0;
};

struct Record {
  std::string name;
  int line = 0, endLine = 0;
  std::vector<Leaf> leaves;
  bool used = false;
};

const std::string kFreeInfo = "フリー情報";
const std::string kTitle = "標題情報";
const std::string kBase = "基礎情報";

// Each text line of a node and its descendants, trimmed, non-empty.
void FreeLines(const std::vector<Node>& nodes, std::size_t n, std::vector<Leaf>& out) {
  std::istringstream text(nodes[n].text);
  for (std::string l; std::getline(text, l);) {
    for (char& c : l)
      if (c == '\r') c = '\n';
    std::istringstream parts(l);
    for (std::string p; std::getline(parts, p);)
      if (!Trimmed(p).empty()) out.push_back({kFreeInfo, Trimmed(p), nodes[n].line, nodes[n].endLine});
  }
  for (std::size_t c : nodes[n].children) FreeLines(nodes, c, out);
}

void Leaves(const std::vector<Node>& nodes, std::size_t n, std::vector<Leaf>& out) {
  if (nodes[n].children.empty()) {
    out.push_back({nodes[n].name, Trimmed(nodes[n].text), nodes[n].line, nodes[n].endLine});
    return;
  }
  for (std::size_t c : nodes[n].children) Leaves(nodes, c, out);
}

// The records of a file: 基礎情報, 標題情報 and the free information whole,
// each child of コア情報 (and any other child of the root) one record.
std::vector<Record> Records(const std::vector<Node>& nodes) {
  std::vector<Record> records;
  if (nodes[0].children.empty()) return records;
  const Node& root = nodes[nodes[0].children.front()];
  auto add = [&](std::size_t n) {
    Record r{nodes[n].name, nodes[n].line, nodes[n].endLine, {}};
    if (nodes[n].name == kFreeInfo)
      FreeLines(nodes, n, r.leaves);
    else
      Leaves(nodes, n, r.leaves);
    records.push_back(r);
  };
  for (std::size_t c : root.children) {
    if (nodes[c].name != "コア情報") {
      add(c);
      continue;
    }
    for (std::size_t k : nodes[c].children) add(k);
  }
  return records;
}

// ---- The renames and unit changes between the versions --------------------

constexpr unsigned v110 = 1, v200 = 2, v201 = 4, v210 = 8, v300 = 16, v400 = 32;
constexpr unsigned upTo201 = v110 | v200 | v201, upTo210 = upTo201 | v210, upTo300 = upTo210 | v300,
                   upTo400 = upTo300 | v400;

unsigned VersionBit(const std::string& version) {
  static const std::map<std::string, unsigned> bits = {{"1.10", v110}, {"2.00", v200}, {"2.01", v201},
                                                       {"2.10", v210}, {"3.00", v300}, {"4.00", v400}};
  const auto it = bits.find(version);
  return it == bits.end() ? 0 : it->second;
}

enum class Change {
  kSame,
  kNone,          // the current version has no place: must be named
  kDate,          // a date, its parts as numbers
  kYear, kMonth, kDay,  // one part of a date held as three elements
  kCmToMm,        // penetration in centimetres, now millimetres
  kNegated,       // a water level's depth, now a level
  kClassTens,     // a density or consistency class 1..5, now 10..50
  kPartOfName,    // one of two names joined into one
  kKindText,      // a water level's kind code, now its text: tens 1 清水位, 2 泥水位; units 1 無し
};

struct Rename {
  unsigned versions;
  const char* from;  // a whole element name; ending in "_", a record's prefix
  const char* to;    // "" no place
  Change change = Change::kSame;
};

// The renames of record names stand as prefixes too ("掘削工程_" for every
// field of 掘削工程 not listed by itself).
const Rename kRenames[] = {
    // 1.10: the entry example's names of what 2.00 renamed; dates in parts.
    {v110, "調査期間_開始年", "調査期間_開始年月日", Change::kYear},
    {v110, "調査期間_開始月", "調査期間_開始年月日", Change::kMonth},
    {v110, "調査期間_開始日", "調査期間_開始年月日", Change::kDay},
    {v110, "調査期間_終了年", "調査期間_終了年月日", Change::kYear},
    {v110, "調査期間_終了月", "調査期間_終了年月日", Change::kMonth},
    {v110, "調査期間_終了日", "調査期間_終了年月日", Change::kDay},
    {v110, "孔内水位_測定年", "孔内水位_測定年月日", Change::kYear},
    {v110, "孔内水位_測定月", "孔内水位_測定年月日", Change::kMonth},
    {v110, "孔内水位_測定日", "孔内水位_測定年月日", Change::kDay},
    {v110, "掘削工程_測定年", "削孔工程_測定年月日", Change::kYear},
    {v110, "掘削工程_測定月", "削孔工程_測定年月日", Change::kMonth},
    {v110, "掘削工程_測定日", "削孔工程_測定年月日", Change::kDay},
    {v110, "ハンマ落下用具_", ""},
    {v110, "地質柱状図様式", "柱状図様式"},
    {v110, "掘進方位", "方位"},
    {v110, "地質区分", "工学的地質区分名現場土質名"},
    {v110, "地質区分_深度", "工学的地質区分名現場土質名_下端深度"},
    {v110, "地質区分_地質名称1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名", Change::kPartOfName},
    {v110, "地質区分_地質名称2", "工学的地質区分名現場土質名_工学的地質区分名現場土質名", Change::kPartOfName},
    {v110, "地質区分_地質コード1", ""},
    {v110, "地質区分_地質コード2", ""},
    {v110, "色調_状態", "色調_色調名"},
    {v110, "色調_コード", ""},
    {v110, "その他原位置試験_試験方法", "その他原位置試験_試験名"},
    {v110, "採取試料", "試料採取"},
    {v110, "採取試料_", "試料採取_"},
    {v110, "地盤分類", "地盤材料の工学的分類"},
    {v110, "地層区分", "地層岩体区分"},
    {v110, "地層区分_地層名", "地層岩体区分_地層岩体名"},
    {v110, "地層区分_", "地層岩体区分_"},
    {v110, "断層区分", "断層破砕帯区分"},
    {v110, "断層区分_", "断層破砕帯区分_"},
    {v110, "孔内水位_掘削深度", ""},
    {v110, "孔内水位_水位種別", "孔内水位_水位種別備考"},
    {v110, "孔径孔壁保護_上端深度", ""},
    {v110, "孔径孔壁保護_孔壁保護", "孔径孔壁保護_孔壁保護方法"},
    {v110, "孔径孔壁保護_送水条件", ""},
    {v110, "土質試験結果_", ""},
    // 2.10: local coordinates as definition and value, the harbour bureau's
    // items and the Lugeon loss corrections gone, 注入圧力 now 有効圧力.
    {upTo201, "X座標定義", "座標定義"},
    {upTo201, "Y座標定義", "座標定義"},
    {upTo201, "Z座標定義", "座標定義"},
    {upTo201, "X座標", "座標"},
    {upTo201, "Y座標", "座標"},
    {upTo201, "Z座標", "座標"},
    {upTo201, "港湾局指定コード", ""},
    {upTo201, "建設局", ""},
    {upTo201, "都道府県", ""},
    {upTo201, "港名", ""},
    {upTo201, "調査者", ""},
    {upTo201, "ルジオン試験_損失水頭補正値_注水管", ""},
    {upTo201, "ルジオン試験_損失水頭補正値_パッカー", ""},
    {upTo201, "ルジオン試験詳細データ_注入圧力", "ルジオン試験詳細データ_有効圧力"},
    // 3.00: 土質岩種区分 became 岩石土区分 (4.00: 工学的地質区分名現場土質名)
    // with other items; 地質時代 lost its code.
    {upTo210, "土質岩種区分", "工学的地質区分名現場土質名"},
    {upTo400, "土質岩種区分_下端深度", "工学的地質区分名現場土質名_下端深度"},
    {upTo400, "土質岩種区分_土質岩種区分1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
     Change::kPartOfName},
    {upTo400, "土質岩種区分_土質岩種区分2", "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
     Change::kPartOfName},
    {upTo400, "土質岩種区分_土質岩種記号1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {upTo400, "土質岩種区分_土質岩種記号2", ""},
    {upTo400, "土質岩種区分_分類コード1", ""},
    {upTo400, "土質岩種区分_分類コード2", ""},
    {upTo400, "地質時代_コード", ""},
    {upTo400, "地質時代_時代名", "地質時代_地質時代名"},
    {v300, "岩石土区分", "工学的地質区分名現場土質名"},
    {v300, "岩石土区分_岩石土名", "工学的地質区分名現場土質名_工学的地質区分名現場土質名"},
    {v300, "岩石土区分_岩石土記号", "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {v300, "岩石土区分_", "工学的地質区分名現場土質名_"},
    // 4.00: the renames its notes list, penetrations in millimetres.
    {upTo300, "調査会社_主任技師", "調査会社_主任技師_氏名"},
    {upTo300, "調査会社_現場代理人", "調査会社_現場代理人_氏名"},
    {upTo300, "調査会社_コア鑑定者", "調査会社_コア鑑定者_氏名"},
    {upTo300, "調査会社_ボーリング責任者", "調査会社_ボーリング責任者_氏名"},
    {upTo300, "総掘進長", "総削孔長"},
    {upTo300, "掘進角度", "角度"},
    {upTo300, "掘進方向", "方位"},
    {upTo300, "ハンマー落下用具_", ""},
    {upTo300, "N値記録用具_", ""},
    {upTo300, "標準貫入試験_0_10打撃回数", "標準貫入試験_0_100打撃回数"},
    {upTo300, "標準貫入試験_10_20打撃回数", "標準貫入試験_100_200打撃回数"},
    {upTo300, "標準貫入試験_20_30打撃回数", "標準貫入試験_200_300打撃回数"},
    {upTo300, "標準貫入試験_0_10貫入量", "標準貫入試験_0_100貫入量", Change::kCmToMm},
    {upTo300, "標準貫入試験_10_20貫入量", "標準貫入試験_100_200貫入量", Change::kCmToMm},
    {upTo300, "標準貫入試験_20_30貫入量", "標準貫入試験_200_300貫入量", Change::kCmToMm},
    {upTo300, "標準貫入試験_合計貫入量", "標準貫入試験_合計貫入量", Change::kCmToMm},
    {upTo300, "コア形状区分", "ボーリングコアの形状区分"},
    {upTo300, "コア形状区分_コア形状区分", "ボーリングコアの形状区分_ボーリングコアの形状区分"},
    {upTo300, "コア形状区分_", "ボーリングコアの形状区分_"},
    {upTo300, "コア形状区分判定表", "ボーリングコアの形状区分判定表"},
    {upTo300, "コア形状区分判定表_", "ボーリングコアの形状区分判定表_"},
    {upTo300, "割れ目区分", "割れ目の状態区分"},
    {upTo300, "割れ目区分_割れ目区分", "割れ目の状態区分_割れ目の状態区分"},
    {upTo300, "割れ目区分_", "割れ目の状態区分_"},
    {upTo300, "割れ目区分判定表", "割れ目の状態区分判定表"},
    {upTo300, "割れ目区分判定表_", "割れ目の状態区分判定表_"},
    {upTo300, "風化区分", "風化の程度区分"},
    {upTo300, "風化区分_風化区分", "風化の程度区分_風化の程度区分"},
    {upTo300, "風化区分_", "風化の程度区分_"},
    {upTo300, "風化区分判定表", "風化の程度区分判定表"},
    {upTo300, "風化区分判定表_", "風化の程度区分判定表_"},
    {upTo300, "変質区分", "熱水変質の程度区分"},
    {upTo300, "変質区分_変質区分", "熱水変質の程度区分_熱水変質の程度区分"},
    {upTo300, "変質区分_", "熱水変質の程度区分_"},
    {upTo300, "変質区分判定表", "熱水変質の程度区分判定表"},
    {upTo300, "変質区分判定表_", "熱水変質の程度区分判定表_"},
    {upTo300, "孔内水平載荷試験", "孔内載荷試験"},
    {upTo300, "孔内水平載荷試験_", "孔内載荷試験_"},
    {upTo300, "孔内水位_掘削状況コード", "孔内水位_削孔状況コード"},
    {upTo300, "孔内水位_掘削状況", "孔内水位_削孔状況"},
    {upTo300, "孔内水位_水位種別コード", "孔内水位_水位種別備考", Change::kKindText},
    {upTo300, "掘削工程", "削孔工程"},
    {upTo300, "掘削工程_掘進深度", "削孔工程_削孔深度"},
    {upTo300, "掘削工程_", "削孔工程_"},
    {upTo300, "掘進速度", "削孔速度"},
    {upTo300, "掘進速度_掘進速度", "削孔速度_削孔速度"},
    {upTo300, "掘進速度_", "削孔速度_"},
    {upTo300, "地下水検層試験", "トレーサーによる地下水流動層検層"},
    {upTo300, "地下水検層試験_試験番号", "トレーサーによる地下水流動層検層_検層番号"},
    {upTo300, "地下水検層試験_掘削深度", "トレーサーによる地下水流動層検層_削孔深度"},
    {upTo300, "地下水検層試験_試験方法コード", "トレーサーによる地下水流動層検層_検層方法コード"},
    {upTo300, "地下水検層試験_", "トレーサーによる地下水流動層検層_"},
    {upTo300, "地下水検層試験詳細データ", "トレーサーによる地下水流動層検層詳細データ"},
    {upTo300, "地下水検層試験詳細データ_試験番号", "トレーサーによる地下水流動層検層詳細データ_検層番号"},
    {upTo300, "地下水検層試験詳細データ_", "トレーサーによる地下水流動層検層詳細データ_"},
    {upTo300, "地下水検層試験判定結果", "トレーサーによる地下水流動層検層判定結果"},
    {upTo300, "地下水検層試験判定結果_地下水検層結果",
     "トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果"},
    {upTo300, "地下水検層試験判定結果_", "トレーサーによる地下水流動層検層判定結果_"},
    {upTo300, "相対密度_コード", "相対密度_コード", Change::kClassTens},
    {upTo300, "相対稠度_コード", "相対稠度_コード", Change::kClassTens},
    // 5.00: the water level as a level (below the surface negative).
    {upTo400, "孔内水位_孔内水位", "孔内水位_孔内水位", Change::kNegated},
};

struct Target {
  std::string element;  // "" no place
  Change change = Change::kSame;
};

// The current element of an element of a version: the whole name listed,
// else the longest listed prefix with the rest kept, else the element.
Target CurrentOf(unsigned version, const std::string& element) {
  const Rename* prefix = nullptr;
  for (const Rename& r : kRenames) {
    if (!(r.versions & version)) continue;
    const std::string_view from = r.from;
    if (element == from) return {r.to, std::string_view(r.to).empty() ? Change::kNone : r.change};
    if (from.ends_with('_') && element.starts_with(from) &&
        (prefix == nullptr || from.size() > std::strlen(prefix->from)))
      prefix = &r;
  }
  if (prefix == nullptr) return {element, element.ends_with("年月日") ? Change::kDate : Change::kSame};
  if (std::string_view(prefix->to).empty()) return {"", Change::kNone};
  const std::string name = prefix->to + element.substr(std::strlen(prefix->from));
  return {name, name.ends_with("年月日") ? Change::kDate : Change::kSame};
}

// ---- Comparing a value -------------------------------------------------------

bool AsNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(out) && text.find_first_of("xXnN") == std::string::npos;
}

// A date's year, month and day: digits separated by "-" or "/".
bool AsDate(const std::string& text, int parts[3]) {
  int n = 0;
  std::size_t i = 0;
  while (n < 3) {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    if (i == start) return false;
    parts[n++] = std::atoi(text.substr(start, i - start).c_str());
    if (i == text.size()) break;
    if (text[i] != '-' && text[i] != '/') return false;
    ++i;
  }
  return n == 3 && i == text.size();
}

enum class Verdict { kNo, kKept, kConverted };

// How the saved text stands for the source value.
Verdict Compare(const std::string& source, Change change, const std::string& element, const std::string& saved) {
  double a = 0, b = 0;
  int da[3], db[3];
  switch (change) {
    case Change::kPartOfName: return saved.find(source) != std::string::npos ? Verdict::kKept : Verdict::kNo;
    case Change::kKindText:
      if (AsNumber(source, a) && a >= 0 && a < 100 && a == std::floor(a) && static_cast<int>(a) % 10 <= 1 &&
          static_cast<int>(a) / 10 <= 2) {
        const int tens = static_cast<int>(a) / 10, units = static_cast<int>(a) % 10;
        std::string text = tens == 1 ? "清水位" : tens == 2 ? "泥水位" : "";
        if (units == 1) text = text.empty() ? "水位無し" : text + "無し";
        return !text.empty() && saved == text ? Verdict::kConverted : Verdict::kNo;
      }
      break;
    case Change::kCmToMm:
      if (AsNumber(source, a) && AsNumber(saved, b)) return std::fabs(a * 10 - b) < 1e-9 ? Verdict::kConverted : Verdict::kNo;
      break;
    case Change::kNegated:
      if (AsNumber(source, a) && AsNumber(saved, b)) return std::fabs(a + b) < 1e-9 ? Verdict::kConverted : Verdict::kNo;
      break;
    case Change::kClassTens: {
      // A class is the number it spells, whatever the spelling (01, +001,
      // 1.0, 1E0): 0..5 become 00..50.
      if (AsNumber(source, a) && a >= 0 && a <= 5 && a == std::floor(a)) {
        char tens[8];
        std::snprintf(tens, sizeof tens, "%02d", static_cast<int>(a) * 10);
        return saved == tens ? Verdict::kConverted : Verdict::kNo;
      }
      break;
    }
    case Change::kYear:
    case Change::kMonth:
    case Change::kDay: {
      const int part = change == Change::kYear ? 0 : change == Change::kMonth ? 1 : 2;
      return AsDate(saved, db) && AsNumber(source, a) && db[part] == a ? Verdict::kConverted : Verdict::kNo;
    }
    case Change::kDate:
      if (source == saved) return Verdict::kKept;
      if (AsDate(source, da) && AsDate(saved, db) && da[0] == db[0] && da[1] == db[1] && da[2] == db[2])
        return Verdict::kConverted;
      return Verdict::kNo;
    case Change::kSame:
    case Change::kNone: break;
  }
  if (source == saved) return Verdict::kKept;
  if (AsNumber(source, a) && AsNumber(saved, b) && a == b) return Verdict::kKept;
  // A judgement table's comma turned into "、" changes what the author
  // wrote: no conversion, a change.
  (void)element;
  return Verdict::kNo;
}

// An SPT segment not driven (0 blows, 0 cm) saved empty: the same meaning.
bool NotDriven(const std::string& element, const std::string& source) {
  double a = 0;
  return element.starts_with("標準貫入試験_") &&
         (element.ends_with("打撃回数") || element.ends_with("貫入量")) && AsNumber(source, a) && a == 0;
}

// ---- The account -------------------------------------------------------------

bool Mentions(const std::string& item, const std::string& name) {
  return !name.empty() && item.find(name) != std::string::npos;
}

// An item that is the name, or a path ending in it ("<標題情報>/<調査名>").
bool Names(const std::string& item, const std::string& name) {
  return !name.empty() && (item == name || item.ends_with("<" + name + ">"));
}

// The item lines of the box after the open, as the user reads them: one
// line per heading and item, with the line it was first met on, the item cut
// to the bytes a line shows (whole characters); sentences of their own
// whole. The cap of the box is not applied: the whole list can be read.
std::vector<borlex::AccountEntry> BoxLines(const std::vector<borlex::AccountEntry>& entries) {
  std::vector<borlex::AccountEntry> lines;
  std::map<std::pair<std::string, std::string>, std::size_t> where;
  for (const borlex::AccountEntry& e : entries) {
    std::string item = e.item;
    if (item.size() > borlex::OpenAccount::kItemBytes) {
      std::size_t cut = 0;
      for (std::size_t i = 0; i < item.size();) {
        const unsigned char c = static_cast<unsigned char>(item[i]);
        const std::size_t len = (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC) ? 2 : 1;
        if (i + len > borlex::OpenAccount::kItemBytes) break;
        i += len;
        cut = i;
      }
      item.resize(cut);
    }
    const auto key = std::make_pair(e.heading, item);
    if (const auto it = where.find(key); it != where.end()) {
      lines[it->second].count += e.count;
      continue;
    }
    where[key] = lines.size();
    lines.push_back({e.heading, item, e.line, e.count});
  }
  return lines;
}

struct Named {
  const std::vector<borlex::AccountEntry>& entries;  // the box's lines

  // The value named by its element at its line, or (outside the title and
  // header) its record named at a line of the record; a judgement code the
  // open renumbered, said as "old→new"; a note cut at its length limit.
  // The entry that names it; nullptr when none does.
  const borlex::AccountEntry* operator()(const Record& r, const Leaf& leaf, const Target& t,
                                         const std::string& currentRecord, const std::string& saved) const {
    const bool whole = r.name == kTitle || r.name == kBase;
    for (const borlex::AccountEntry& e : entries) {
      if (e.item.empty()) {
        if (!saved.empty() && Mentions(e.heading, leaf.value + "→" + saved)) return &e;
        continue;
      }
      // A line names the values at its line, or, counting more than one,
      // those of its item from its first line on.
      const auto at = [&e](int from, int to) { return (e.line >= from && e.line <= to) || (e.count > 1 && e.line <= from); };
      const bool byElement = Names(e.item, leaf.element) || Names(e.item, t.element);
      if (byElement && at(leaf.line, leaf.endLine)) return &e;
      if (whole) continue;
      const bool byRecord = Names(e.item, r.name) || Names(e.item, currentRecord);
      if ((byElement || byRecord) && at(r.line, r.endLine)) return &e;
      if (e.heading.starts_with("許容長さ=") && leaf.element == "観察記事_記事" && Mentions(e.item, "観察記事") &&
          !saved.empty() && leaf.value.starts_with(Trimmed(saved)))
        for (const Leaf& top : r.leaves)
          if (top.element == "観察記事_上端深度" && Mentions(e.item, " " + top.value + "m")) return &e;
    }
    return nullptr;
  }
};

// ---- Measuring one file ------------------------------------------------------

struct Counts {
  int values = 0, kept = 0, converted = 0, named = 0, notDriven = 0, unnamed = 0;
  int gained = 0;       // a value saved where the source's element held none
  int falseAlarms = 0;  // a box line under a loss heading naming only values kept
  std::map<std::string, int> namedUnder;  // by the heading that names them
  void Add(const Counts& o) {
    values += o.values, kept += o.kept, converted += o.converted, named += o.named, notDriven += o.notDriven,
        unnamed += o.unnamed, gained += o.gained, falseAlarms += o.falseAlarms;
    for (const auto& [heading, n] : o.namedUnder) namedUnder[heading] += n;
  }
};

// Each source record is matched with the saved record of its current name
// that holds most of its values (its first value, the key, weighs most);
// each saved value serves one source value, but a date or a joined name
// serves all its parts.
// The headings under which a line tells a value lost: a line there that
// names no value the file lost is a false alarm.
bool TellsALoss(const std::string& heading) {
  for (const char* h : {borlex::kAccountOverLimit, borlex::kAccountNoPlace, borlex::kAccountRepeated,
                        borlex::kAccountNotNumber, borlex::kAccountNotDate, borlex::kAccountValueMissing,
                        borlex::kAccountOutOfRange})
    if (heading == h) return true;
  return false;
}

void Measure(const std::string& file, const std::string& source, const std::string& saved,
             const std::vector<borlex::AccountEntry>& entries, Counts& c, std::vector<std::string>& unnamed) {
  const std::vector<Node> in = Walk(source);
  ASSERT_FALSE(in[0].children.empty()) << file;
  const unsigned version = VersionBit(in[in[0].children.front()].version);
  ASSERT_NE(version, 0u) << file << ": " << in[in[0].children.front()].version;
  std::vector<Record> out = Records(Walk(saved));
  const std::vector<borlex::AccountEntry> box = BoxLines(entries);
  const Named named{box};
  std::set<const borlex::AccountEntry*> used;
  for (const Record& r : Records(in)) {
    const bool whole = r.name == kTitle || r.name == kBase || r.name == kFreeInfo;
    const std::string currentRecord = whole ? r.name : CurrentOf(version, r.name).element;
    std::vector<const Leaf*> values;
    for (const Leaf& l : r.leaves)
      if (!l.value.empty()) values.push_back(&l);
    if (values.empty()) continue;
    auto targetOf = [&](const Leaf& l) {
      return l.element == kFreeInfo ? Target{kFreeInfo, Change::kSame} : CurrentOf(version, l.element);
    };
    struct Found {
      Verdict verdict = Verdict::kNo;
      const Leaf* saved = nullptr;
    };
    Record* best = nullptr;
    std::vector<Found> bestFound(values.size());
    std::vector<bool> bestTaken;
    int bestScore = 0;
    for (Record& candidate : out) {
      if (candidate.used || candidate.name != currentRecord) continue;
      std::vector<bool> taken(candidate.leaves.size(), false);
      std::vector<Found> found(values.size());
      int score = 0;
      for (std::size_t i = 0; i < values.size(); ++i) {
        const Target t = targetOf(*values[i]);
        if (t.change == Change::kNone) continue;
        // A value whose element the saved record holds empty is compared too.
        for (std::size_t k = 0; k < candidate.leaves.size(); ++k) {
          const Leaf& s = candidate.leaves[k];
          if (taken[k] || s.element != t.element) continue;
          const Verdict v = Compare(values[i]->value, t.change, t.element, s.value);
          if (v == Verdict::kNo) {
            if (found[i].saved == nullptr) found[i].saved = &s;
            continue;
          }
          found[i] = {v, &s};
          taken[k] = t.change != Change::kPartOfName && t.change != Change::kYear && t.change != Change::kMonth &&
                     t.change != Change::kDay;
          score += i == 0 ? 1000 : 1;
          break;
        }
      }
      if (best == nullptr || score > bestScore) {
        best = &candidate;
        bestFound = found;
        bestTaken = taken;
        bestScore = score;
      }
    }
    if (best && bestScore == 0) {
      best = nullptr;
      bestFound.assign(values.size(), Found{});
    }
    if (best && !whole) best->used = true;
    // An element the source holds empty is saved empty: a value there came
    // from nothing ("00" for a date, 0.00 for a length).
    if (best) {
      // What another value of the record fills (a kind code's text) is no
      // value from nothing.
      std::set<std::string> filled;
      for (const Leaf* v : values) filled.insert(targetOf(*v).element);
      for (const Leaf& l : r.leaves) {
        if (!l.value.empty()) continue;
        const Target t = targetOf(l);
        if (filled.count(t.element)) continue;
        if (t.change != Change::kSame && t.change != Change::kDate && t.change != Change::kCmToMm &&
            t.change != Change::kNegated)
          continue;
        for (std::size_t k = 0; k < best->leaves.size(); ++k) {
          const Leaf& s = best->leaves[k];
          if (bestTaken[k] || s.element != t.element || s.value.empty()) continue;
          bestTaken[k] = true;
          ++c.gained;
          unnamed.push_back(file + ":" + std::to_string(l.line) + " <" + l.element + "> empty -> <" + t.element +
                            "> \"" + s.value + "\" (a value from nothing)");
          break;
        }
      }
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
      const Leaf& l = *values[i];
      const Target t = targetOf(l);
      ++c.values;
      if (bestFound[i].verdict == Verdict::kKept) {
        ++c.kept;
        continue;
      }
      if (bestFound[i].verdict == Verdict::kConverted) {
        ++c.converted;
        continue;
      }
      const std::string savedText = bestFound[i].saved ? bestFound[i].saved->value : std::string();
      if (best && savedText.empty() && NotDriven(t.element, l.value)) {
        ++c.notDriven;
        continue;
      }
      if (const borlex::AccountEntry* e = named(r, l, t, currentRecord, savedText)) {
        used.insert(e);
        ++c.named;
        ++c.namedUnder[e->item.empty() ? e->heading.substr(0, e->heading.find('\n')) : e->heading];
        // OLDER_VALUES_VERBOSE=1 lists each value named, with its entry.
        if (std::getenv("OLDER_VALUES_VERBOSE"))
          std::printf("named %s:%d <%s> \"%s\" by %s %d\n", file.c_str(), l.line, l.element.c_str(), l.value.c_str(),
                      e->item.empty() ? "(sentence)" : e->item.c_str(), e->line);
        continue;
      }
      ++c.unnamed;
      unnamed.push_back(file + ":" + std::to_string(l.line) + " <" + l.element + "> \"" + l.value + "\" -> " +
                        (best ? "<" + t.element + "> \"" + savedText + "\"" : "no record " + currentRecord));
    }
  }
  for (const borlex::AccountEntry& e : box) {
    if (e.item.empty() || !TellsALoss(e.heading) || used.count(&e)) continue;
    ++c.falseAlarms;
    unnamed.push_back(file + ": false alarm: " + e.item + " " + std::to_string(e.line) + "行目 " +
                      std::to_string(e.count) + "件");
  }
}

class OlderFileValuesTest : public HubOpenSaveTest {
 protected:
  // 開く with the file, the account of the open kept, then the save.
  std::string OpenAndSave(const std::string& bytes, std::vector<borlex::AccountEntry>& entries) {
    const std::string saved = HubOpenSaveTest::OpenAndSave(bytes);
    entries = openEntries;
    return saved;
  }
};

std::vector<std::filesystem::path> OlderFiles() {
  std::vector<std::filesystem::path> files;
  for (const char* folder : {"bed", "older-real", "older-real-more"})
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + folder))
      if (e.path().extension() != ".md") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Every non-empty value of every real older file reaches the saved file as
// it stands (or converted where the unit changed), or the message after the
// open names it; none is changed or dropped without a word.
TEST_F(OlderFileValuesTest, EveryValueOfTheRealOlderFilesIsSavedOrNamed) {
  Counts all;
  std::vector<std::string> unnamed;
  const std::vector<std::filesystem::path> files = OlderFiles();
  ASSERT_EQ(files.size(), 12u + 34u + 5u);
  for (const auto& path : files) {
    const std::string name = path.parent_path().filename().string() + "/" + path.filename().string();
    SCOPED_TRACE(name);
    const std::string bytes = ReadBytes(path.string());
    std::vector<borlex::AccountEntry> entries;
    const std::string saved = OpenAndSave(bytes, entries);
    ASSERT_FALSE(saved.empty());
    // Each saved file is kept beside the test program, to be looked at.
    const std::filesystem::path keep = std::filesystem::path(TEST_BINARY_DIR) / "older_saved" / name;
    std::filesystem::create_directories(keep.parent_path());
    std::ofstream(keep, std::ios::binary) << saved;
    Counts c;
    Measure(name, AsCp932(bytes), saved, entries, c, unnamed);
    std::printf("%-66s %5d values: %5d kept %4d converted %4d named %3d not driven %3d unnamed %3d gained %3d false\n",
                name.c_str(), c.values, c.kept, c.converted, c.named, c.notDriven, c.unnamed, c.gained, c.falseAlarms);
    all.Add(c);
  }
  std::printf("all %zu files: %d values: %d kept, %d converted, %d named, %d SPT segments not driven, %d unnamed, "
              "%d gained from nothing, %d false alarms\n",
              files.size(), all.values, all.kept, all.converted, all.named, all.notDriven, all.unnamed, all.gained,
              all.falseAlarms);
  for (const auto& [heading, n] : all.namedUnder) std::printf("  named under %s: %d\n", heading.c_str(), n);
  std::string list;
  for (const std::string& u : unnamed) list += u + "\n";
  EXPECT_EQ(all.unnamed, 0) << list;
  EXPECT_EQ(all.gained, 0) << list;
  EXPECT_EQ(all.falseAlarms, 0) << list;
}

// What the box must not say of real files that lose nothing there: a
// judgement table whose entries hold nothing gains no code (no 「(空)→900」);
// a section copied whole (30 計測機器 records, more than its table's rows) is
// not said not to fit; the kind codes carried as their text are not said to
// have no place (measured by the walk above). And an empty start date is
// not written as "00".
TEST_F(OlderFileValuesTest, RealFilesLosingNothingGetNoLineForIt) {
  struct Case {
    const char* file;
    const char* notSaid;   // no heading or item holds it
    const char* notSaved;  // the saved file does not hold it
  } cases[] = {
      {"older-real-more/CBRDB_BEDCB53366649004.xml", "(空)", "<調査期間_開始年月日>00<"},
      {"older-real-more/CBRDB_BEDCB53366649004.xml", "9xx", "<硬軟区分判定表_コード>9"},
      {"older-real-more/BOREHOLE_FUKUI_18000230652000544-BED0002.xml", "計測機器", "<計測機器_備考>x<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + c.notSaid);
    const std::string bytes = ReadBytes(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + c.file);
    std::vector<borlex::AccountEntry> entries;
    const std::string saved = OpenAndSave(bytes, entries);
    ASSERT_FALSE(saved.empty());
    for (const borlex::AccountEntry& e : entries) {
      EXPECT_EQ(e.heading.find(c.notSaid), std::string::npos) << e.heading;
      EXPECT_EQ(e.item.find(c.notSaid), std::string::npos) << e.item;
    }
    EXPECT_EQ(saved.find(c.notSaved), std::string::npos);
  }
}

// The same measure over real files changed where the deliveries showed
// values changed on the way: digits a format would cut, a water level or a
// date that is none, placeholders repeated in the local coordinates, a rock
// class table of more items. Each case's text replaces the first occurrence
// of its source text (every occurrence when all is set).
TEST_F(OlderFileValuesTest, ValuesTheConversionOnceChangedAreSavedOrNamed) {
  struct Case {
    const char* file;
    const char* from;
    const char* to;
    bool all = false;
  } cases[] = {
      {"older-real/02_18000231451203801_BED0005.XML", "<送水条件_送水圧>", "<送水条件_送水圧>0.02</送水条件_送水圧><x>"},
      {"older-real/03_CBRDB_BEDCB53360541002.xml", "<標準貫入試験_合計貫入量>30</標準貫入試験_合計貫入量>",
       "<標準貫入試験_合計貫入量>30.2999</標準貫入試験_合計貫入量>"},
      {"older-real/04_18000230652004105_BED0003.XML", "<標準貫入試験_合計貫入量>", "<標準貫入試験_合計貫入量>30.25<x>"},
      {"bed/BED0400.XML", "<標準貫入試験_0_100貫入量>", "<標準貫入試験_0_100貫入量>105<x>"},
      {"older-real/01_CBRDB_BEDCB0185336020750005.xml", "<孔内水位_孔内水位>", "<孔内水位_孔内水位>なし<x>"},
      {"older-real/02_18000231451203801_BED0005.XML", "<孔内水位_孔内水位>-<", "<孔内水位_孔内水位>－<", true},
      {"older-real/01_CBRDB_BEDCB0185336020750005.xml", "2002-2-8", "H14.2.8"},
      {"older-real/01_CBRDB_BEDCB0185336020750005.xml", "<孔内水位_測定年月日>2002-03-18", "<孔内水位_測定年月日>2002年3月18日"},
      {"older-real/04_18000230652004105_BED0003.XML", "<最大コア長_下端深度>4.00", "<最大コア長_下端深度>4.005"},
      {"older-real/04_18000230652004105_BED0003.XML", "<コア採取率_採取率>", "<コア採取率_採取率>85.5<x>"},
      {"older-real/09_KKRDB_BEDKK53350296012.xml", "<座標定義></座標定義>", "<座標定義>9999999</座標定義>", true},
      {"older-real/04_18000230652004105_BED0003.XML", "<岩級区分判定表_項目名>備考</岩級区分判定表_項目名>",
       "<岩級区分判定表_項目名>備考</岩級区分判定表_項目名><岩級区分判定表_項目名>追記</岩級区分判定表_項目名>"},
      // A 3.00 class in every spelling of its number: mapped alike.
      {"bed/BED0300.XML", "<相対稠度_コード>9<", "<相対稠度_コード>1<"},
      {"bed/BED0300.XML", "<相対稠度_コード>9<", "<相対稠度_コード>001<"},
      {"bed/BED0300.XML", "<相対稠度_コード>9<", "<相対稠度_コード>1.0<"},
      {"bed/BED0300.XML", "<相対稠度_コード>9<", "<相対稠度_コード>1E0<"},
      {"bed/BED0300.XML", "<相対稠度_コード>9<", "<相対稠度_コード>+001<"},
      {"bed/BED0300.XML", "<相対密度_コード>9<", "<相対密度_コード>03<"},
      {"bed/BED0300.XML", "<相対密度_コード>9<", "<相対密度_コード>4.00<"},
  };
  Counts all;
  std::vector<std::string> unnamed;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + ": " + c.to);
    std::string source = ReadBytes(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + c.file);
    source = AsCp932(source);
    // As CP932 under its own declaration, whatever the file was published in.
    if (const std::size_t enc = source.find("encoding=\""); enc != std::string::npos && enc < 100)
      source.replace(enc + 10, source.find('"', enc + 10) - enc - 10, "Shift_JIS");
    std::string from = c.from, to = c.to;
    // "<x>" stands for the rest of the element's own value, cut away.
    if (const std::size_t x = to.find("<x>"); x != std::string::npos) {
      const std::size_t at = source.find(from);
      ASSERT_NE(at, std::string::npos);
      from = source.substr(at, source.find('<', at + from.size()) - at);
      to = to.substr(0, x);
    }
    ASSERT_NE(source.find(from), std::string::npos);
    for (std::size_t at = source.find(from); at != std::string::npos; at = source.find(from, at + to.size())) {
      source.replace(at, from.size(), to);
      if (!c.all) break;
    }
    std::vector<borlex::AccountEntry> entries;
    const std::string saved = OpenAndSave(source, entries);
    ASSERT_FALSE(saved.empty());
    const std::filesystem::path keep = std::filesystem::path(TEST_BINARY_DIR) / "older_saved" / "changed" /
                                       (std::to_string(&c - cases) + ".XML");
    std::filesystem::create_directories(keep.parent_path());
    std::ofstream(keep, std::ios::binary) << saved;
    Counts n;
    Measure(c.file, source, saved, entries, n, unnamed);
    all.Add(n);
  }
  std::printf("changed files: %d values: %d kept, %d converted, %d named, %d unnamed, %d gained, %d false alarms\n",
              all.values, all.kept, all.converted, all.named, all.unnamed, all.gained, all.falseAlarms);
  std::string list;
  for (const std::string& u : unnamed) list += u + "\n";
  EXPECT_EQ(all.unnamed, 0) << list;
  EXPECT_EQ(all.gained, 0) << list;
}

}  // namespace
