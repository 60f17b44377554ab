#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/machine_dependent.h"
#include "platform/text.h"

using namespace borlex;

namespace {

using Chars = std::vector<std::pair<std::string, int>>;

// The elements found, as "name: char×n char...".
std::vector<std::string> Found(const std::vector<std::string_view>& parts) {
  MachineDependentFinder finder;
  for (std::string_view part : parts) finder.Add(part);
  std::vector<std::string> out;
  for (const MachineDependentElement& e : finder.Elements()) {
    std::string line = e.name + ":";
    for (const auto& [c, n] : e.chars) line += " " + c + (n > 1 ? "×" + std::to_string(n) : "");
    out.push_back(line);
  }
  return out;
}

using V = std::vector<std::string>;

const char* const kDeclaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";

}  // namespace

// Each block's edge codes, in and out, and pairs whose trail byte has the
// value of an extension's lead byte.
TEST(MachineDependent, TheExtensionBlocksAndTheirEdges) {
  struct Case {
    const char* bytes;
    std::size_t length;  // at position 0
    int found;           // characters counted in the whole text
  } cases[] = {
      {"\x87\x40", 2, 1},      // ① first of the NEC special row
      {"\x87\x9C", 2, 1},      // ∪ last of it
      {"\x86\xFC", 0, 0},      // the row before (unassigned, no extension)
      {"\x88\x9F", 0, 0},      // 亜, the first kanji after it
      {"\xEC\xFC", 0, 0},      // before the NEC-selected IBM rows
      {"\xED\x40", 2, 1},      // their first
      {"\xEE\xFC", 2, 1},      // their last (＂)
      {"\xEF\x40", 0, 0},      // after them
      {"\xF0\x40", 2, 1},      // user-defined area
      {"\xF9\xFC", 2, 1},
      {"\xFA\x40", 2, 1},      // ⅰ first of the IBM rows
      {"\xFC\x4B", 2, 1},      // their last
      {"\x87", 0, 0},          // a lone lead byte is no character
      {"\x87\x3F", 0, 0},      // nor one before a byte that cannot follow it
      {"\x82\x87\x40", 0, 0},  // ｇ then "@": 0x87 as a trail byte
      {"\x81\x87\x40", 0, 0},  // ∞ then "@"
      {"\x88\xED\x40", 0, 0},  // a kanji whose trail byte is 0xED, then "@"
      {"\x88\xFA\x40", 0, 0},  // one whose trail byte is 0xFA
      {"\x95\x5C\x87\x40", 0, 1},  // 表 then ①
      {"a\x87\x40\x87\x40", 0, 2},
  };
  for (const Case& c : cases) {
    const std::string text = c.bytes;
    SCOPED_TRACE(plat::Format("%s", plat::Cp932ToUtf8(text).c_str()));
    EXPECT_EQ(MachineDependentCharAt(text, 0), c.length);
    MachineDependentFinder finder;
    finder.Add("<a>" + text + "</a>");
    const auto elements = finder.Elements();
    int n = 0;
    for (const auto& e : elements)
      for (const auto& ch : e.chars) n += ch.second;
    EXPECT_EQ(n, c.found);
    EXPECT_EQ(finder.Found(), c.found > 0);
  }
}

TEST(MachineDependent, EachElementWithEachCharacterOnceAndItsCount) {
  const std::string xml = std::string(kDeclaration) +
                          "<ボーリング情報 DTD_version=\"4.00\">\r\n<標題情報>\r\n<調査基本情報>\r\n"
                          "<調査名>県道①号 ①② ㈱</調査名>\r\n<ボーリング名>B-1</ボーリング名>\r\n</調査基本情報>\r\n"
                          "</標題情報>\r\n</ボーリング情報>\r\n";
  EXPECT_EQ(Found({xml}), V{"調査基本情報/調査名: ①×2 ② ㈱"});
  EXPECT_EQ(MachineDependentMessage(xml),
            "機種依存文字があります. 値は入力のまま保存しました.\n"
            "厳密な Shift_JIS の読み手と電子納品のチェックは受け付けません.\n"
            "　<調査基本情報/調査名>　①×2　②　㈱\n");
}

// A row among same-named rows is named by its place; the names do not
// depend on how the text is cut into parts (a work file at a time).
TEST(MachineDependent, RowsAreNumberedWhateverTheParts) {
  const std::string head = "<ボーリング情報>\r\n<コア情報>\r\n";
  std::string rows;
  for (const char* name : {"粘土", "砂①", "礫㈱"})
    rows += std::string("<岩石土区分>\r\n<岩石土区分_岩石土名>") + name + "</岩石土区分_岩石土名>\r\n</岩石土区分>\r\n";
  const std::string notes = "<観察記事>\r\n<観察記事_記事>Ⅳ層</観察記事_記事>\r\n</観察記事>\r\n";
  const std::string tail = "</コア情報>\r\n</ボーリング情報>\r\n";
  const V expected = {"岩石土区分(2)/岩石土区分_岩石土名: ①", "岩石土区分(3)/岩石土区分_岩石土名: ㈱",
                      "観察記事/観察記事_記事: Ⅳ"};
  EXPECT_EQ(Found({head + rows + notes + tail}), expected);
  EXPECT_EQ(Found({head, rows, notes, tail}), expected);
  EXPECT_EQ(Found({head, rows, notes}), expected);  // the rows' parent never closed
}

// Attributes and text belong to their element; a comment or a broken tag
// to no element, gathered in one entry.
TEST(MachineDependent, AttributesTextAndWhatLiesOutsideTheElements) {
  const std::string xml = std::string(kDeclaration) +
                          "<!-- ①の説明 -->\r\n<root>\r\n<a note=\"㈲\">x<b>y</b>②</a>\r\n<!-- ① -->\r\n</root>\r\n";
  EXPECT_EQ(Found({xml}), (V{"root/a: ㈲ ②", "（要素の外）: ①×2"}));
  EXPECT_EQ(Found({"<!-- ① -->", "<a>x</a>", "<!-- ① -->"}), V{"（要素の外）: ①×2"});
  // A user-defined character is shown by its code.
  EXPECT_EQ(Found({"<a>\xF0\x40</a>"}), V{"a: 外字F040"});
}

TEST(MachineDependent, NothingToNameGivesNoMessage) {
  const std::string xml = std::string(kDeclaration) +
                          "<r>\r\n<a>表示 ∞ ｇ＠ 院 ～ ＼</a>\r\n<b x=\"一\"/>\r\n<!-- 注 -->\r\n</r>\r\n";
  MachineDependentFinder finder;
  finder.Add(xml);
  EXPECT_FALSE(finder.Found());
  EXPECT_EQ(finder.Message(), "");
  EXPECT_EQ(MachineDependentMessage(""), "");
  EXPECT_EQ(MachineDependentMessage("<a>\x87"), "");  // a lone lead byte at the end
}

// Many elements: the first ten, then how many more; many characters in one
// element: the first eight, then "…".
TEST(MachineDependent, TheMessageStaysShort) {
  std::string xml = "<r>\r\n";
  for (int i = 0; i < 13; ++i) xml += "<v>①</v>\r\n";
  xml += "<w>①②③④⑤⑥⑦⑧⑨⑩</w>\r\n</r>\r\n";
  const std::string message = MachineDependentMessage(xml);
  std::string expected =
      "機種依存文字があります. 値は入力のまま保存しました.\n"
      "厳密な Shift_JIS の読み手と電子納品のチェックは受け付けません.\n";
  for (int i = 1; i <= 10; ++i) expected += plat::Format("　<r/v(%d)>　①\n", i);
  expected += "　他 4 件\n";
  EXPECT_EQ(message, expected);
  EXPECT_EQ(Found({xml}).back(), "r/w: ① ② ③ ④ ⑤ ⑥ ⑦ ⑧ ⑨ ⑩");
}
