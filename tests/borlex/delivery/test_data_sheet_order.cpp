// The test data of a data sheet saved in its DTD's order: the order tables
// against the public DTDs read here on their own, every record of the real
// sheets given in another order, an element moved into a record that has no
// place for it, and one reordered sheet saved byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "borlex/delivery/data_sheet_files.h"
#include "borlex/delivery/data_sheet_order.h"
#include "borlex/delivery/mgmt_file.h"
#include "platform/text.h"
#include "tests/borlex/delivery/account_mutations.h"
#include "tests/borlex/delivery/data_sheet_check.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

// A DTD's content models read from its file (UTF-16 with its byte-order
// mark, as published): each element that holds elements with its children
// as the DTD writes them ("a?", "b*"), CP932; the graph part it includes
// (T_GRP_nn) read in with it. root is the first element declared.
struct DtdModels {
  std::string root;
  std::map<std::string, std::vector<std::string>> children;
};

// name is under fixtures/dtd ("older/A1204_02.DTD").
void ReadDtdInto(const std::string& file, DtdModels& models) {
  std::string text;
  ASSERT_TRUE(plat::Utf8ToCp932(DtdText(file), text));
  text = std::regex_replace(text, std::regex("<!--[\\s\\S]*?-->"), "");
  static const std::regex element("<!ELEMENT\\s+(\\S+)\\s*\\(([^)]*)\\)\\s*>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string name = (*it)[1], model = (*it)[2];
    if (models.root.empty()) models.root = name;
    if (model.find("PCDATA") != std::string::npos) continue;
    std::vector<std::string>& kids = models.children[name];
    std::string kid;
    for (char c : model + ",") {
      if (c == ',') {
        kids.push_back(kid);
        kid.clear();
      } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
        kid += c;
      }
    }
  }
  static const std::regex graph("SYSTEM\\s+\"(T_GRP_\\d\\d\\.DTD)\"");
  std::smatch m;
  if (std::regex_search(text, m, graph)) {
    DtdModels part;
    const std::size_t slash = file.rfind('/');
    ReadDtdInto((slash == std::string::npos ? "" : file.substr(0, slash + 1)) + m[1].str(), part);
    models.children.insert(part.children.begin(), part.children.end());
  }
}

DtdModels ReadDtd(const std::string& name) {
  DtdModels models;
  ReadDtdInto(name, models);
  return models;
}

// The data-sheet DTDs the tests hold, under fixtures/dtd: every kind's,
// every version.
std::vector<std::string> SheetDtds() {
  std::vector<std::string> out;
  static const std::regex kind("[AB][0-9]{4}_[0-9]{2}\\.DTD");
  for (const std::string folder : {"", "older/"})
    for (const auto& entry : std::filesystem::directory_iterator(DeliveryFixturePath("dtd/" + folder))) {
      const std::string file = entry.path().filename().string();
      if (std::regex_match(file, kind)) out.push_back(folder + file);
    }
  std::sort(out.begin(), out.end());
  return out;
}

// The direct children of the element whose start tag ends at from in a
// well-formed text: each as [where the bytes before it begin, begin, end)
// and its name; tail is where the end tag of the element begins.
struct Child {
  std::size_t lead, begin, end;
  std::string name;
};
std::vector<Child> ChildrenAt(const std::string& text, std::size_t from, std::size_t* tail = nullptr) {
  std::vector<Child> out;
  std::size_t pos = from;
  while (true) {
    const std::size_t lt = text.find('<', pos);
    if (lt == std::string::npos || text.compare(lt, 2, "</") == 0) {
      if (tail) *tail = lt;
      return out;
    }
    std::size_t n = lt + 1;
    while (text[n] != '>' && text[n] != ' ' && text[n] != '/') ++n;
    Child c{pos, lt, 0, text.substr(lt + 1, n - lt - 1)};
    // To the end tag that closes it, counting the tags between.
    int depth = 0;
    std::size_t p = lt;
    do {
      const std::size_t gt = text.find('>', p);
      const bool end = text[p + 1] == '/', empty = text[gt - 1] == '/';
      depth += end ? -1 : empty ? 0 : 1;
      p = gt + 1;
      if (depth > 0) p = text.find('<', p);
    } while (depth > 0);
    c.end = p;
    out.push_back(c);
    pos = p;
  }
}

struct Sheet {
  const char* fixture;
  const char* dtd;  // under fixtures/dtd
  int records;      // the records of its data part with children of two names or more
  int moved;        // the names of its data part's values moved
};
const Sheet kSheets[] = {
    {"TS000001.XML", "B1314_04.DTD", 72, 77},
    {"TS001001.XML", "A1204_04.DTD", 76, 135},
    {"older/TS000001_02.XML", "older/B1314_02.DTD", 48, 54},
    {"older/TS001003_02.XML", "older/A1204_02.DTD", 86, 143},
    {"older/TS001004_03.XML", "older/A1204_03.DTD", 86, 125},
    {"older/TS001005_02.XML", "older/B0051_02.DTD", 4, 14},
};

// The containers of a text's data part (試験情報 and every element in it
// holding elements), each as the place after its start tag.
std::vector<std::size_t> DataPartContainers(const std::string& text) {
  std::vector<std::size_t> out;
  const std::size_t body = text.find("<試験情報>");
  for (const Container& c : ScanTree(text).containers)
    if (c.afterStartTag > body) out.push_back(c.afterStartTag);
  return out;
}

}  // namespace

// The order tables hold each public DTD's content models as the DTD
// declares them, read here from the DTD itself: every element that holds
// elements, its children in order with their "?", "*" or "+", and the root.
TEST(DataSheetOrder, TablesAreTheContentModelsOfEveryDtd) {
  int dtds = 0;
  for (const std::string& file : SheetDtds()) {
    SCOPED_TRACE(file);
    const DtdModels dtd = ReadDtd(file);
    const DataSheetModels* table = FindDataSheetModels(file.substr(file.rfind('/') + 1), "", "");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->root, dtd.root);
    // Compared as name and whether it repeats ("*" and "+" alike).
    std::map<std::string, std::vector<std::string>> held, declared;
    for (const auto& [name, children] : table->children)
      for (const DataSheetChild& c : children) held[name].push_back(c.name + (c.repeats ? "*" : ""));
    for (const auto& [name, children] : dtd.children) {
      // The title block is read on its own; its models are not the body's.
      if (name == "標題情報" || name == "位置情報" || name == "経度" || name == "緯度" || name == "経緯度取得方法" ||
          name == "ローカル座標")
        continue;
      for (std::string c : children) {
        const bool repeats = c.back() == '*' || c.back() == '+';
        if (repeats || c.back() == '?') c.pop_back();
        declared[name].push_back(c + (repeats ? "*" : ""));
      }
    }
    EXPECT_TRUE(held == declared);
    ++dtds;
  }
  EXPECT_EQ(dtds, 33);
  // Without a DTD we hold, the kind is told by its root in the version.
  const DataSheetModels* byRoot = FindDataSheetModels("", "土の粒度試験データシート情報", "03");
  ASSERT_NE(byRoot, nullptr);
  EXPECT_EQ(byRoot, FindDataSheetModels("a1204_03.dtd", "", ""));
  EXPECT_EQ(FindDataSheetModels("X0000_04.DTD", "土の粒度試験データシート情報", "09"), nullptr);
}

// Each record of the data part of every real sheet given in another order
// (its groups of elements of one name reversed, the rows of a group in
// their order): the sheet saved is the one the sheet in order saves, byte
// for byte, without a word, valid against its DTD.
TEST(DataSheetOrder, EveryRecordInAnotherOrderIsSavedInTheDtdsOrder) {
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.fixture);
    const std::string source = ReadDeliveryFixture(sheet.fixture);
    ASSERT_FALSE(source.empty());
    const auto [plain, plainAccount] = ReadAndSaveWithHead(source, source);
    ASSERT_TRUE(XmllintAccepts(plain, "order_plain.xml", sheet.dtd));
    int records = 0;
    for (std::size_t from : DataPartContainers(source)) {
      std::size_t tail = 0;
      const std::vector<Child> children = ChildrenAt(source, from, &tail);
      std::vector<std::string> names;
      for (const Child& c : children)
        if (std::find(names.begin(), names.end(), c.name) == names.end()) names.push_back(c.name);
      if (names.size() < 2) continue;
      ++records;
      std::string reordered = source.substr(0, from);
      for (auto name = names.rbegin(); name != names.rend(); ++name)
        for (const Child& c : children)
          if (c.name == *name) reordered += source.substr(c.lead, c.end - c.lead);
      reordered += source.substr(children.back().end);
      const std::size_t line = 1 + std::count(source.begin(), source.begin() + static_cast<long>(from), '\n');
      SCOPED_TRACE("record at line " + std::to_string(line));
      ASSERT_NE(reordered, source);
      const auto [saved, account] = ReadAndSaveWithHead(source, reordered);
      EXPECT_TRUE(saved == plain);
      EXPECT_TRUE(AccountRows(account) == AccountRows(plainAccount)) << plat::Cp932ToUtf8(account.Message());
      EXPECT_TRUE(XmllintAccepts(saved, "order_reordered.xml", sheet.dtd));
    }
    EXPECT_EQ(records, sheet.records);
  }
}

// A value of the data part of every real sheet (each element name once)
// moved into a record whose model has no place for it: the open names it,
// with the line it stood on, as moved; the sheet saved has it back in its
// record, byte for byte the sheet in order saved, valid.
TEST(DataSheetOrder, AnElementInARecordWithoutItsPlaceGoesBackToItsOwn) {
  for (const Sheet& sheet : kSheets) {
    SCOPED_TRACE(sheet.fixture);
    const std::string source = ReadDeliveryFixture(sheet.fixture);
    const auto [plain, plainAccount] = ReadAndSaveWithHead(source, source);
    const DtdModels dtd = ReadDtd(sheet.dtd);
    const std::size_t body = source.find("<試験情報>");
    const Tree tree = ScanTree(source);
    std::set<std::string> seen;
    int moved = 0;
    for (std::size_t i = 0; i < tree.leaves.size(); ++i) {
      const Leaf& leaf = tree.leaves[i];
      if (leaf.valueBegin < body || leaf.valueBegin == leaf.valueEnd) continue;
      // A row goes back among its rows where it stands in the file: the
      // last of a group is taken, and moved to a record after it.
      const auto adjacent = [&](std::size_t x, std::size_t y) {
        return tree.leaves[x].path == tree.leaves[y].path &&
               source.find_first_not_of(" \t\r\n", ElementSpan(source, tree.leaves[x]).second) ==
                   ElementSpan(source, tree.leaves[y]).first;
      };
      const bool rowFollows = i + 1 < tree.leaves.size() && adjacent(i, i + 1);
      const bool row = rowFollows || (i > 0 && adjacent(i - 1, i));
      if (rowFollows) continue;
      if (!seen.insert(leaf.name).second) continue;
      // The first record after it (or the last before) whose model does not have it.
      const auto allows = [&](const Container& c) {
        const auto it = dtd.children.find(c.name);
        if (it == dtd.children.end()) return true;
        for (const std::string& k : it->second)
          if (k.substr(0, k.find_first_of("?*+")) == leaf.name) return true;
        return false;
      };
      const auto [begin, end] = ElementSpan(source, leaf);
      const Container* into = nullptr;
      for (const Container& c : tree.containers)
        if (c.afterStartTag > body && !allows(c) && (!into || into->afterStartTag < leaf.valueBegin))
          into = &c;
      if (!into || (row && into->afterStartTag < leaf.valueBegin)) continue;
      // The element's line (its indentation with it) out, in after the
      // record's start tag.
      const std::size_t lineStart = source.rfind('\n', begin);
      const std::string element = source.substr(lineStart, end - lineStart);
      std::string text = source;
      std::size_t at = into->afterStartTag;
      if (at > lineStart) {
        text.insert(at, element);
        text.erase(lineStart, element.size());
        at -= element.size();
      } else {
        text.erase(lineStart, element.size());
        text.insert(at, element);
      }
      const int line = 2 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
      SCOPED_TRACE(plat::Cp932ToUtf8(leaf.path) + " into " + plat::Cp932ToUtf8(into->path));
      const auto [saved, account] = ReadAndSaveWithHead(source, text);
      EXPECT_TRUE(saved == plain);
      auto rows = AccountRows(account);
      const auto entry = std::make_tuple(std::string(kDataSheetMovedHeading), ElementPath(into->name, leaf.name), line);
      const auto found = std::find(rows.begin(), rows.end(), entry);
      EXPECT_NE(found, rows.end()) << plat::Cp932ToUtf8(account.Message());
      if (found != rows.end()) rows.erase(found);
      EXPECT_EQ(rows.size(), AccountRows(plainAccount).size());
      EXPECT_TRUE(XmllintAccepts(saved, "order_moved.xml", sheet.dtd));
      ++moved;
    }
    EXPECT_EQ(moved, sheet.moved);
  }
}

// The body alone, by the model of the water-content test (試験情報:
// サンプル*, 平均値w; サンプル: 容器No?, ma?, mb?, mc?, w?): what each
// element given out of place becomes, and what the open says.
TEST(DataSheetOrder, ElementsOutOfPlaceInABody) {
  const DataSheetModels* models = FindDataSheetModels("A1203_04.DTD", "", "");
  ASSERT_NE(models, nullptr);
  const std::string end = "</土の含水比試験データシート情報>\r\n";
  const struct {
    const char* what;
    std::string body, expected;
    std::vector<std::tuple<std::string, std::string, int>> said;
  } cases[] = {
      {"rows in another order inside, kept in theirs",
       "<試験情報>\r\n<平均値w>20</平均値w>\r\n<サンプル>\r\n<w>1</w>\r\n<容器No>A</容器No>\r\n</サンプル>\r\n"
       "<サンプル>\r\n<mb>2</mb>\r\n<ma>3</ma>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<容器No>A</容器No>\r\n<w>1</w>\r\n</サンプル>\r\n"
       "<サンプル>\r\n<ma>3</ma>\r\n<mb>2</mb>\r\n</サンプル>\r\n<平均値w>20</平均値w>\r\n</試験情報>\r\n" + end,
       {}},
      {"a second one of a row goes to the next row that has room",
       "<試験情報>\r\n<サンプル>\r\n<ma>1</ma>\r\n<ma>2</ma>\r\n</サンプル>\r\n<サンプル>\r\n<mb>3</mb>\r\n</サンプル>\r\n"
       "</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<ma>1</ma>\r\n</サンプル>\r\n<サンプル>\r\n<ma>2</ma>\r\n<mb>3</mb>\r\n</サンプル>\r\n"
       "</試験情報>\r\n" + end,
       {{kDataSheetMovedHeading, "<サンプル>/<ma>", 14}}},
      {"a row's element out in the test goes into the row without it",
       "<試験情報>\r\n<mc>5</mc>\r\n<サンプル>\r\n<ma>1</ma>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<ma>1</ma>\r\n<mc>5</mc>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       {{kDataSheetMovedHeading, "<試験情報>/<mc>", 12}}},
      {"no place anywhere: left out, each value named",
       "<試験情報>\r\n<サンプル>\r\n<ma>1</ma>\r\n<温度>\r\n<t1>4</t1>\r\n<t2></t2>\r\n</温度>\r\n</サンプル>\r\n"
       "<平均値w>1</平均値w>\r\n<平均値w>2</平均値w>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<ma>1</ma>\r\n</サンプル>\r\n<平均値w>1</平均値w>\r\n</試験情報>\r\n" + end,
       {{kNotCarriedHeading, "<温度>/<t1>", 15}, {kNotCarriedHeading, "<試験情報>/<平均値w>", 20}}},
      {"a value of blanks or line breaks is an empty one",
       "<試験情報>\r\n<サンプル>\r\n<ma>\r\n</ma>\r\n<mb>  </mb>\r\n<mc>\t\r\n \r\n</mc>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<ma></ma>\r\n<mb></mb>\r\n<mc></mc>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       {}},
      {"a name of the model but for its letters' case is that element",
       "<試験情報>\r\n<サンプル>\r\n<W>1</W>\r\n<MA>2</MA>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<ma>2</ma>\r\n<w>1</w>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       {{kDataSheetRenamedHeading, "<サンプル>/<W>", 13}, {kDataSheetRenamedHeading, "<サンプル>/<MA>", 14}}},
      {"a double-byte character is compared whole: シ (83 56) is no upper-case プ (83 76)",
       "<試験情報>\r\n<サンプル>\r\n<w>1</w>\r\n</サンプル>\r\n<サンシル>\r\n<w>2</w>\r\n</サンシル>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<w>1</w>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       {{kNotCarriedHeading, "<サンシル>/<w>", 16}}},
      {"a name that is no XML name: left for the check before the save",
       "<試験情報>\r\n<サンプル>\r\n<w>1</w>\r\n<1a/>\r\n<ma>2</ma>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<w>1</w>\r\n<1a/>\r\n<ma>2</ma>\r\n</サンプル>\r\n</試験情報>\r\n" + end,
       {}},
      {"tags that do not balance: left as they are",
       "<試験情報>\r\n<サンプル>\r\n<w>1</w>\r\n<ma>2</ma>\r\n</試験情報>\r\n" + end,
       "<試験情報>\r\n<サンプル>\r\n<w>1</w>\r\n<ma>2</ma>\r\n</試験情報>\r\n" + end,
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OpenAccount account;
    EXPECT_EQ(BodyElementsPlaced(c.body, models, 11, account), c.expected);
    EXPECT_TRUE(AccountRows(account) == c.said) << plat::Cp932ToUtf8(account.Message());
  }
}

// Bodies made to make the ordering slow: every row with a second value that
// has no room anywhere, and every row's element out in the test itself.
TEST(DataSheetOrder, ManyElementsOutOfPlaceStayFast) {
  const DataSheetModels* models = FindDataSheetModels("A1203_04.DTD", "", "");
  ASSERT_NE(models, nullptr);
  std::string full = "<試験情報>\r\n", outside = "<試験情報>\r\n";
  for (int i = 0; i < 20000; ++i) {
    full += "<サンプル><ma>1</ma><ma>2</ma></サンプル>\r\n";
    outside += "<ma>1</ma>\r\n<サンプル><mb>1</mb></サンプル>\r\n";
  }
  for (std::string* body : {&full, &outside}) *body += "</試験情報>\r\n</土の含水比試験データシート情報>\r\n";
  const std::clock_t start = std::clock();
  OpenAccount lost, moved;
  const std::string fullPlaced = BodyElementsPlaced(full, models, 1, lost);
  const std::string outsidePlaced = BodyElementsPlaced(outside, models, 1, moved);
  const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  EXPECT_LT(seconds, 20.0);
  EXPECT_EQ(lost.CountUnder(kNotCarriedHeading), 20000);
  EXPECT_EQ(moved.CountUnder(kDataSheetMovedHeading), 20000);
  // Each into the first row with room (the one after it), its line as it stood.
  EXPECT_EQ(outsidePlaced.find("<試験情報>\r\n<サンプル>\r\n<ma>1</ma><mb>1</mb></サンプル>\r\n<サンプル>\r\n<ma>1</ma>"), 0u);
}

namespace {

// The real classification sheet (version 02) with its data part out of
// order: records in reverse, elements of each in another order, a value of
// a line break, 分類記号 in the wrong record and an element no record has.
const std::string kShuffledData =
    "\t<試験情報>\n"
    "\t\t<グラフイメージファイル名>GR0100.JPG</グラフイメージファイル名>\n"
    "\t\t<分類>\n"
    "\t\t\t<凡例記号>○</凡例記号>\n"
    "\t\t\t<地盤材料の分類>細粒分質砂質礫</地盤材料の分類>\n"
    "\t\t</分類>\n"
    "\t\t<コンシステンシー特性>\n"
    "\t\t\t<塑性指数>11.5</塑性指数>\n"
    "\t\t\t<分類記号>GFS</分類記号>\n"
    "\t\t\t<液性限界>35.4</液性限界>\n"
    "\t\t\t<塑性限界>23.9</塑性限界>\n"
    "\t\t</コンシステンシー特性>\n"
    "\t\t<粒度>\n"
    "\t\t\t<均等係数>591</均等係数>\n"
    "\t\t\t<石分>\n"
    "</石分>\n"
    "\t\t\t<最大粒径をもつ石粒子の粒径></最大粒径をもつ石粒子の粒径>\n"
    "\t\t\t<礫分>58</礫分>\n"
    "\t\t\t<粒度の備考>メモ</粒度の備考>\n"
    "\t\t\t<砂分>21</砂分>\n"
    "\t\t\t<細粒分>21</細粒分>\n"
    "\t\t\t<シルト分>17</シルト分>\n"
    "\t\t\t<最大粒径>26.5</最大粒径>\n"
    "\t\t\t<粘土分>4</粘土分>\n"
    "\t\t\t<石分の最大粒径></石分の最大粒径>\n"
    "\t\t</粒度>\n"
    "\t</試験情報>\n"
    "\t<コメント></コメント>\n"
    "</地盤材料の工学的分類データシート情報>\n";

// What 保存 writes of it: the head file made version 02, both blocks from
// the fields, the data part in the DTD's order, one element a line, CR LF.
const std::string kSavedInOrder =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE 地盤材料の工学的分類データシート情報 SYSTEM \"B0051_02.DTD\">\r\n"
    "<地盤材料の工学的分類データシート情報 DTD_version=\"02\">\r\n"
    "<標題情報 DTD_version=\"02\">\r\n"
    "<試験コード>B0051</試験コード>\r\n"
    "<試験名称>地盤材料の工学的分類</試験名称>\r\n"
    "<規格番号></規格番号>\r\n"
    "<基準番号>JGS 0051-2000</基準番号>\r\n"
    "<調査件名>平成20年度経営体育成基盤整備事業（ほ場）下舌・上黒谷2期地区委託業務第3号調査業務</調査件名>\r\n"
    "<試験開始年月日>2009-01-08</試験開始年月日>\r\n"
    "<試験終了年月日>2009-01-08</試験終了年月日>\r\n"
    "<試験者>山口 毅</試験者>\r\n"
    "<調査業者名>株式会社　キミコン</調査業者名>\r\n"
    "<発注機関名称>福井県奥越農林総合事務所</発注機関名称>\r\n"
    "<位置情報>\r\n"
    "<地点名>BV-1</地点名>\r\n"
    "<フォルダ名>BRG0001</フォルダ名>\r\n"
    "<経度>\r\n<経度_度>136</経度_度>\r\n<経度_分>28</経度_分>\r\n<経度_秒>31.1000</経度_秒>\r\n</経度>\r\n"
    "<緯度>\r\n<緯度_度>35</緯度_度>\r\n<緯度_分>56</緯度_分>\r\n<緯度_秒>35.9000</緯度_秒>\r\n</緯度>\r\n"
    "<経緯度取得方法>\r\n<経緯度取得方法_コード>02</経緯度取得方法_コード>\r\n"
    "<経緯度取得方法_説明></経緯度取得方法_説明>\r\n</経緯度取得方法>\r\n"
    "<経緯度読取精度>1</経緯度読取精度>\r\n"
    "<測地系>1</測地系>\r\n"
    "<標高>221.93</標高>\r\n"
    "<ローカル座標>\r\n<座標定義></座標定義>\r\n<座標></座標>\r\n</ローカル座標>\r\n"
    "<ローカル座標>\r\n<座標定義></座標定義>\r\n<座標></座標>\r\n</ローカル座標>\r\n"
    "<ローカル座標>\r\n<座標定義></座標定義>\r\n<座標></座標>\r\n</ローカル座標>\r\n"
    "<ローカル座標>\r\n<座標定義></座標定義>\r\n<座標></座標>\r\n</ローカル座標>\r\n"
    "<試料番号>BV-1</試料番号>\r\n"
    "<試料連番>1</試料連番>\r\n"
    "<試料採取情報>1</試料採取情報>\r\n"
    "<上端深度>2.15</上端深度>\r\n"
    "<下端深度>2.45</下端深度>\r\n"
    "</位置情報>\r\n"
    "</標題情報>\r\n"
    "\t<試験情報>\r\n"
    "\t\t<粒度>\r\n"
    "\t\t\t<石分></石分>\r\n"
    "\t\t\t<最大粒径をもつ石粒子の粒径></最大粒径をもつ石粒子の粒径>\r\n"
    "\t\t\t<礫分>58</礫分>\r\n"
    "\t\t\t<砂分>21</砂分>\r\n"
    "\t\t\t<細粒分>21</細粒分>\r\n"
    "\t\t\t<シルト分>17</シルト分>\r\n"
    "\t\t\t<粘土分>4</粘土分>\r\n"
    "\t\t\t<最大粒径>26.5</最大粒径>\r\n"
    "\t\t\t<石分の最大粒径></石分の最大粒径>\r\n"
    "\t\t\t<均等係数>591</均等係数>\r\n"
    "\t\t</粒度>\r\n"
    "\t\t<コンシステンシー特性>\r\n"
    "\t\t\t<液性限界>35.4</液性限界>\r\n"
    "\t\t\t<塑性限界>23.9</塑性限界>\r\n"
    "\t\t\t<塑性指数>11.5</塑性指数>\r\n"
    "\t\t</コンシステンシー特性>\r\n"
    "\t\t<分類>\r\n"
    "\t\t\t<地盤材料の分類>細粒分質砂質礫</地盤材料の分類>\r\n"
    "\t\t\t<分類記号>GFS</分類記号>\r\n"
    "\t\t\t<凡例記号>○</凡例記号>\r\n"
    "\t\t</分類>\r\n"
    "\t\t<グラフイメージファイル名>GR0100.JPG</グラフイメージファイル名>\r\n"
    "\t</試験情報>\r\n"
    "\t<コメント></コメント>\r\n"
    "</地盤材料の工学的分類データシート情報>\r\n";

class DataSheetOrderSaveTest : public account_mutations::AccountMutationTest {};

}  // namespace

// The shuffled sheet opened through 開く and saved through 保存: byte for
// byte the sheet in the DTD's order, valid; the open names 分類記号 as moved
// from the record it stood in, and the element no record has as lost, each
// with its line; nothing else.
TEST_F(DataSheetOrderSaveTest, AShuffledSheetIsSavedInOrderByteForByte) {
  const std::string source = ReadDeliveryFixture("older/TS001005_02.XML");
  const std::size_t data = source.find("\t<試験情報>");
  ASSERT_NE(data, std::string::npos);
  const std::string shuffled = source.substr(0, data) + kShuffledData;
  const account_mutations::Kind kind{"older/TS001005_02.XML", "TS001005.XML",
                                     account_mutations::Make<CDataSheetXmlDlg>()};
  const std::string saved = OpenAndSave(kind, shuffled);
  EXPECT_EQ(saved, kSavedInOrder);
  EXPECT_TRUE(XmllintAccepts(saved, "order_shuffled.xml", "older/B0051_02.DTD"));
  const int firstLine = 1 + static_cast<int>(std::count(source.begin(), source.begin() + static_cast<long>(data), '\n'));
  const std::vector<std::tuple<std::string, std::string, int>> expected = {
      {kDataSheetMovedHeading, "<コンシステンシー特性>/<分類記号>", firstLine + 8},
      {kNotCarriedHeading, "<粒度>/<粒度の備考>", firstLine + 18},
  };
  EXPECT_TRUE(AccountRows(account) == expected) << plat::Cp932ToUtf8(account.Message());
  // The sheet in order reads without a word and saves the same bytes.
  EXPECT_EQ(OpenAndSave(kind, source), kSavedInOrder);
  EXPECT_TRUE(account.Empty()) << plat::Cp932ToUtf8(account.Message());
}

// Every leaf of a real sheet (title, location and data part) holding only
// blanks or line breaks in turn: saved byte for byte as the sheet with that
// element empty, and read without a word more.
TEST(DataSheetOrder, AValueOfOnlyBlanksIsSavedAsAnEmptyOne) {
  const std::string source = ReadDeliveryFixture("older/TS001005_02.XML");
  ASSERT_FALSE(source.empty());
  int leaves = 0;
  for (const Leaf& leaf : ScanTree(source).leaves) {
    const std::string head = source.substr(0, leaf.valueBegin), tail = source.substr(leaf.valueEnd);
    const auto [empty, emptyAccount] = ReadAndSaveWithHead(source, head + tail);
    for (const char* blanks : {" ", "\t  ", "\r\n", "\n", " \r\n\t\r\n "}) {
      SCOPED_TRACE(plat::Cp932ToUtf8(leaf.path) + " [" + blanks + "]");
      const auto [saved, account] = ReadAndSaveWithHead(source, head + blanks + tail);
      EXPECT_EQ(saved, empty);
      const auto lines = [](auto rows) {
        for (auto& row : rows) std::get<2>(row) = 0;  // a line break moves what follows
        return rows;
      };
      EXPECT_TRUE(lines(AccountRows(account)) == lines(AccountRows(emptyAccount))) << plat::Cp932ToUtf8(account.Message());
    }
    ++leaves;
  }
  EXPECT_EQ(leaves, 52);
}
