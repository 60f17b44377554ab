#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/element_reader.h"
#include "common/open_account.h"

using namespace borlex;

namespace {

// Tokens as "E name=value", "S name", "/ name", "0 name", "? text", "T text".
std::vector<std::string> Tokens(std::string_view text) {
  std::vector<std::string> out;
  ElementReader r(text);
  XmlToken t;
  while (r.Next(t)) {
    switch (t.kind) {
      case XmlToken::Kind::Element: out.push_back("E " + std::string(t.name) + "=" + DecodeXmlValue(t.value)); break;
      case XmlToken::Kind::Start: out.push_back("S " + std::string(t.name)); break;
      case XmlToken::Kind::End: out.push_back("/ " + std::string(t.name)); break;
      case XmlToken::Kind::Empty: out.push_back("0 " + std::string(t.name)); break;
      case XmlToken::Kind::Special: out.push_back("? " + std::string(t.name)); break;
      case XmlToken::Kind::Text: out.push_back("T " + DecodeXmlValue(t.value)); break;
    }
  }
  return out;
}

using V = std::vector<std::string>;

}  // namespace

TEST(ElementReader, TheSameElementsWhateverTheLayout) {
  const V expected = {"S 公開フラグ", "E 公開フラグ_コード=0", "E 公開フラグ_備考=社内", "/ 公開フラグ"};
  for (const char* text : {
           "<公開フラグ>\r\n<公開フラグ_コード>0</公開フラグ_コード>\r\n<公開フラグ_備考>社内</公開フラグ_備考>\r\n</公開フラグ>\r\n",
           "<公開フラグ>\n<公開フラグ_コード>0</公開フラグ_コード>\n<公開フラグ_備考>社内</公開フラグ_備考>\n</公開フラグ>",
           "<公開フラグ>\r<公開フラグ_コード>0</公開フラグ_コード>\r<公開フラグ_備考>社内</公開フラグ_備考>\r</公開フラグ>\r",
           "<公開フラグ><公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>社内</公開フラグ_備考></公開フラグ>",
           "  <公開フラグ >\r\n\t<公開フラグ_コード\t>0</公開フラグ_コード >\r\n    <公開フラグ_備考>社内</ 公開フラグ_備考>"
           "</公開フラグ\r\n>",
           "<!-- a comment <with> tags -->\r\n<公開フラグ><!-- -->\r\n<公開フラグ_コード><!-- why -->0</公開フラグ_コード>"
           "<公開フラグ_備考><![CDATA[社内]]></公開フラグ_備考></公開フラグ>",
           "<公開フラグ>\r\n<公開フラグ_コード>&#48;</公開フラグ_コード>\r\n<公開フラグ_備考>&#x793E;&#20869;</公開フラグ_備考>\r\n"
           "</公開フラグ>\r\n",
       }) {
    EXPECT_EQ(Tokens(text), expected) << text;
  }
}

TEST(ElementReader, NamesMatchWhole) {
  // The end of 公開フラグ is not found inside 公開フラグ_コード.
  EXPECT_EQ(Tokens("<公開フラグ><公開フラグ_コード>0</公開フラグ_コード></公開フラグ>"),
            (V{"S 公開フラグ", "E 公開フラグ_コード=0", "/ 公開フラグ"}));
  EXPECT_EQ(Tokens("<a>1</ab>"), (V{"S a", "T 1", "/ ab"}));
  EXPECT_EQ(Tokens("<ab>1</a>"), (V{"S ab", "T 1", "/ a"}));
}

TEST(ElementReader, EmptyElementsInEveryForm) {
  EXPECT_EQ(Tokens("<a/><b />\r\n<c>\r\n</c>\r\n<d></d>"), (V{"0 a", "0 b", "E c=", "E d="}));
}

TEST(ElementReader, SpecialsCdataAndReferences) {
  EXPECT_EQ(Tokens("<?xml version='1.0' encoding='Shift_JIS'?>\r\n<!DOCTYPE r SYSTEM \"R.DTD\" [<!ENTITY e \"x\">]>"
                   "<r a='1>2'><v><![CDATA[a<b & ]]]]>&amp;&lt;&#x3042;&#9999999;&bogus;</v></r>"),
            (V{"? ?xml version='1.0' encoding='Shift_JIS'?", "? !DOCTYPE r SYSTEM \"R.DTD\" [<!ENTITY e \"x\">]",
               "S r", "E v=a<b & ]]&<あ&#9999999;&bogus;", "/ r"}));
}

TEST(ElementReader, BrokenTextNeverReadsPastTheEnd) {
  for (const char* text : {"<", "<a", "<a>", "<a>x</", "<a>x</a", "<!--", "<![CDATA[x", "<?x", "<!DOCTYPE [", "<a b='>",
                           "&#", "<a>&#x;</a>", "\x82", "<a>\x82</a>", "<<<>>>"}) {
    std::vector<std::string> t = Tokens(text);
    (void)t;
  }
  EXPECT_EQ(Tokens("<a <b>1</b>"), (V{"T <a", "E b=1"}));
}

TEST(ElementReader, Attributes) {
  ElementReader r("<ボーリング情報 DTD_version='5.00' other = \"x &amp; y\">");
  XmlToken t;
  ASSERT_TRUE(r.Next(t));
  EXPECT_EQ(t.name, "ボーリング情報");
  std::string v;
  ASSERT_TRUE(XmlAttribute(t.attributes, "DTD_version", v));
  EXPECT_EQ(v, "5.00");
  ASSERT_TRUE(XmlAttribute(t.attributes, "other", v));
  EXPECT_EQ(v, "x & y");
  EXPECT_FALSE(XmlAttribute(t.attributes, "DTD", v));
  EXPECT_FALSE(XmlAttribute("= x=", "x", v));
}

TEST(ElementReader, EnteringTextIsCleaned) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"砂\x82", "砂"},                  // a lone lead byte at the end
      {"a\x01" "b\x7f" "c\td", "abc\td"},  // control bytes but tab
      {"一\r\n二\n三\r四", "一\\n二\\n三\\n四"},
      {"\x82 A", " A"},                  // a lead byte before a byte that cannot be a trail byte
      {"\x82\x41", "A"},                // a pair that is no character: its lead byte goes
      {"\xfd\xfe\xff\x80\xa0ｱ", "ｱ"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanEnteringText(c.in), c.out) << c.in;
}

// Every control byte but tab leaves; line breaks have their own rule above.
TEST(ElementReader, EveryControlByteButTabIsRemoved) {
  for (int c = 0x00; c <= 0x1F; ++c) {
    if (c == '\r' || c == '\n') continue;
    const std::string in = std::string("a") + static_cast<char>(c) + "b";
    EXPECT_EQ(CleanEnteringText(in), c == '\t' ? in : "ab") << "byte " << c;
  }
  EXPECT_EQ(CleanEnteringText("a\x7f" "b"), "ab");
}

TEST(ElementReader, LinearInItsInput) {
  std::string line;
  for (int i = 0; i < 20000; ++i) line += "<色調><色調_下端深度>1.00</色調_下端深度><色調_色調名>暗灰</色調_色調名></色調>";
  ElementReader r(line);
  XmlToken t;
  int n = 0;
  while (r.Next(t)) ++n;
  EXPECT_EQ(n, 80000);
}

TEST(ElementReader, CleanTagNames) {
  struct Case {
    std::string name;
    bool clean;
  } cases[] = {
      {"孔内水位_測定年月日", true}, {"RQD_RQD", true},      {"P波試験", true},     {"ｺｰﾄﾞ", true},
      {"工学的&地質", false},       {"a b", false},          {"a\"b", false},       {"", false},
      {"\x95>", false},             {"\xF3\x95名", false},   {"a\x01", false},
      // What xmllint takes for a name: no digit, "-" or "." first, no symbol
      // (the full-width space, ○, →, ①, box drawing) anywhere, and nothing
      // the declared Shift_JIS does not hold as CP932 does (Ⅰ, 髙, －).
      {"1a", false},                {"-a", false},           {".a", false},         {"a1-b.c", true},
      {"１番", true},               {"ａ", true},            {"\x81\x40名", false}, {"名\x81\x40", false},
      {"○印", false},               {"印→", false},          {"①", false},          {"罫─", false},
      {"ボーリング名", true},       {"地点・々", true},      {"Ｎ値", true},        {"ｱ1", true},
      {"a:b", false},               {"×", false},            {"温度℃", true},      {"Ⅰ類", false},
      {"髙橋", false},              {"－a", false},          {"￢", false},         {"ＡＢ＼", true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsCleanTagName(c.name), c.clean) << c.name;
}

TEST(ElementReader, TagsAreWrittenBalanced) {
  TagBalance b;
  b.Start("a");
  b.Start("b");
  b.Start("c");
  EXPECT_EQ(b.End("x"), "");                       // closes nothing open: dropped
  EXPECT_EQ(b.End("b"), "</c>\r\n</b>\r\n");       // and what was left open inside it
  EXPECT_TRUE(b.AnyOpen());
  EXPECT_EQ(b.CloseAll(), "</a>\r\n");
  EXPECT_FALSE(b.AnyOpen());
  EXPECT_EQ(b.End("a"), "");  // A name open twice: an end tag closes the inner one first.
  b.Start("a");
  b.Start("b");
  b.Start("a");
  EXPECT_EQ(b.End("a"), "</a>\r\n");
  EXPECT_EQ(b.End("a"), "</b>\r\n</a>\r\n");
  EXPECT_EQ(b.End("a"), "");
  b.Start("a");
  b.Clear();
  EXPECT_EQ(b.End("a"), "");
  EXPECT_FALSE(b.AnyOpen());
}

// A comment or a processing instruction inside a value is no part of it:
// the element stays one element, and its value reads without them.
TEST(ElementReader, CommentsAndInstructionsInsideAValueLeaveOneElement) {
  for (const char* text : {"<r><v>室<!-- c -->内</v></r>", "<r><v>室<?pi x?>内</v></r>",
                           "<r><v><?pi?>室内<!--c--></v></r>", "<r><v>室\r\n<!-- two\r\nlines -->内</v></r>"}) {
    const V tokens = Tokens(text);
    ASSERT_EQ(tokens.size(), 3u) << text;
    EXPECT_EQ(tokens[1].substr(0, 4), "E v=") << text;
  }
  EXPECT_EQ(DecodeXmlValue("室<?pi x?>内"), "室内");
  EXPECT_EQ(DecodeXmlValue("室<!-- c -->内"), "室内");
}

// The line a token begins on, whatever the line ends; linear over the walk.
TEST(ElementReader, TellsTheLineOfEachToken) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    const std::string e = end;
    const std::string text = "<?xml?>" + e + "<r>" + e + e + "<a>1</a><b>2" + e + "</b>" + e + "text" + e + "</r>";
    ElementReader r(text);
    XmlToken t;
    std::vector<int> lines;
    while (r.Next(t)) lines.push_back(r.Line());
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 4, 4, 6, 7})) << (e == "\r" ? "CR" : e == "\n" ? "LF" : "CR LF");
  }
}

// A value of an outside file: in a numeric field a number in full-width
// forms read as its value (in a date field a date of them as its date), in a
// text field the digits kept as typed; markup
// dropped from both, each change told; anything else as XmlValueText gives it.
TEST(ElementReader, OutsideValuesReadFullWidthNumbersOfNumericFieldsAndDropMarkup) {
  struct Case {
    const char* raw;
    ValueKind kind;
    const char* value;
    bool fullWidth, markup;
  } cases[] = {
      {"２．８０", ValueKind::Number, "2.80", true, false},
      {"－１２．５", ValueKind::Number, "-12.5", true, false},
      {"　１．２３　", ValueKind::Number, "1.23", true, false},
      {"1.23", ValueKind::Number, "1.23", false, false},
      {"１２<!-- c -->０", ValueKind::Number, "120", true, true},
      {"室<!-- c -->内", ValueKind::Number, "室内", false, true},
      {"室<?pi?>内", ValueKind::Number, "室内", false, true},
      {"ＮＸ－１", ValueKind::Number, "ＮＸ－１", false, false},  // no number: as written
      {"２００１－０５－０１", ValueKind::Number, "２００１－０５－０１", false, false},
      {"", ValueKind::Number, "", false, false},
      // A text field: full-width digits are what was typed, not a repair.
      {"１", ValueKind::Text, "１", false, false},
      {"　１．２３　", ValueKind::Text, "　１．２３　", false, false},
      {"１２<!-- c -->０", ValueKind::Text, "１２０", false, true},
      {"1.23", ValueKind::Text, "1.23", false, false},
      {"室<!-- c -->内", ValueKind::Text, "室内", false, true},
      // A date field: a date of full-width digits and minus signs.
      {"２００１－０５－２０", ValueKind::Date, "2001-05-20", true, false},
      {"2001-05-20", ValueKind::Date, "2001-05-20", false, false},
      {"平成１３年５月", ValueKind::Date, "平成１３年５月", false, false},
      {"２００１－０５－２０", ValueKind::Text, "２００１－０５－２０", false, false},
  };
  for (const Case& c : cases) {
    ValueRepair repair;
    EXPECT_EQ(OutsideValueText(c.raw, repair, c.kind), c.value) << c.raw;
    EXPECT_EQ(repair.fullWidth, c.fullWidth) << c.raw;
    EXPECT_EQ(repair.markup, c.markup) << c.raw;
  }
}

// A comment or processing instruction inside a value is no part of it, and
// never cuts the element in two; one between elements stays a token.
TEST(ElementReader, MarkupInsideAValueIsDropped) {
  EXPECT_EQ(Tokens("<a>x<?pi y?>z</a>"), (V{"E a=xz"}));
  EXPECT_EQ(Tokens("<a>室<!-- c -->内</a>"), (V{"E a=室内"}));
  EXPECT_EQ(Tokens("<a><?pi?></a>"), (V{"E a="}));
  EXPECT_EQ(Tokens("<r><?pi?><a>v</a></r>"), (V{"S r", "? ?pi?", "E a=v", "/ r"}));
  // An instruction left open ends the value where it began.
  EXPECT_EQ(Tokens("<a>x<?pi"), (V{"S a", "T x", "? ?pi"}));
}

namespace {

// Tokens read with mixed values for the names leaf calls values: as Tokens,
// each mixed value followed by "+ child@line" for each child element.
std::vector<std::string> MixedTokens(std::string_view text, const std::function<bool(std::string_view)>& leaf,
                                     const std::function<bool(std::string_view)>& childText = {}) {
  std::vector<std::string> out;
  ElementReader r(text);
  r.ReadMixedValues(leaf, childText);
  XmlToken t;
  while (r.Next(t)) {
    if (t.kind == XmlToken::Kind::Element) out.push_back("E " + std::string(t.name) + "=" + DecodeXmlValue(t.value));
    else if (t.kind == XmlToken::Kind::Start) out.push_back("S " + std::string(t.name));
    else if (t.kind == XmlToken::Kind::End) out.push_back("/ " + std::string(t.name));
    else if (t.kind == XmlToken::Kind::Text) out.push_back("T " + DecodeXmlValue(t.value));
    else if (t.kind == XmlToken::Kind::Empty) out.push_back("0 " + std::string(t.name));
    for (const MixedChild& c : r.MixedChildren())
      out.push_back("+ " + std::string(c.name) + "@" + std::to_string(c.line));
    if (t.kind == XmlToken::Kind::Element && !r.MixedChildren().empty())
      out.push_back("line " + std::to_string(r.Line()));
  }
  return out;
}

}  // namespace

TEST(ElementReader, MixedContentOfALeafIsOneValueWithItsChildrenTold) {
  const auto leaf = [](std::string_view n) { return n == "ma" || n == "b"; };
  struct Case {
    const char* text;
    V tokens;
  } cases[] = {
      {"<r><ma>7<b>6</b>.20</ma></r>", {"S r", "E ma=7.20", "+ b@1", "line 1", "/ r"}},
      {"<r>\r\n<ma>7<![CDATA[6]]><x/>.20\r\n<y>a<z>1</z></y>!</ma>\r\n</r>",
       {"S r", "E ma=76.20\r\n!", "+ x@2", "+ y@3", "line 2", "/ r"}},
      // Blank text before the child: a record, read token by token.
      {"<ma>\r\n<b>6</b>x</ma>", {"S ma", "E b=6", "T x", "/ ma"}},
      // Not a leaf: token by token.
      {"<r>7<b>6</b></r>", {"S r", "T 7", "E b=6", "/ r"}},
      // No end tag of its own: token by token, nothing lost.
      {"<ma>7<b>6</b>.20</mx>", {"S ma", "T 7", "E b=6", "T .20", "/ mx"}},
      {"<ma>7<b>6</b>", {"S ma", "T 7", "E b=6"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MixedTokens(c.text, leaf), c.tokens) << c.text;
  // Without the leaf test, as before.
  EXPECT_EQ(Tokens("<ma>7<b>6</b>.20</ma>"), (V{"S ma", "T 7", "E b=6", "T .20", "/ ma"}));
}

// A free text whose inner elements are its text: their text stays in the
// value where it stands, at any depth, no line break added; the children
// are told all the same.
TEST(ElementReader, AFreeTextKeepsItsChildrensTextInPlace) {
  const auto leaf = [](std::string_view n) { return n == "f" || n == "ma"; };
  const auto childText = [](std::string_view n) { return n == "f"; };
  struct Case {
    const char* text;
    V tokens;
  } cases[] = {
      {"<f>ab<b>c<c>d</c></b><e/>g</f>", {"E f=abcdg", "+ b@1", "+ e@1", "line 1"}},
      {"<f>a\r\n<b>x<!-- n --><![CDATA[<y>]]></b>\r\nz</f>", {"E f=a\r\nx<y>\r\nz", "+ b@2", "line 1"}},
      // Another field: its own text only.
      {"<ma>ab<b>c</b>g</ma>", {"E ma=abg", "+ b@1", "line 1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(MixedTokens(c.text, leaf, childText), c.tokens) << c.text;
}

TEST(ElementReader, EveryAttributeIsListedAndEachButThePlacedOneEntered) {
  EXPECT_EQ(XmlAttributes(" a=\"1 &amp; 2\" b = '&#x3042;' c=x"),
            (std::vector<std::pair<std::string, std::string>>{{"a", "1 & 2"}, {"b", "\x82\xA0"}, {"c", "x"}}));
  OpenAccount account;
  EnterAttributes(account, "<r>", "DTD_version=\"5.00\" id='7'", 3, "DTD_version");
  EnterAttributes(account, "<v>", "DTD_version=\"5.00\"", 4);
  EnterAttributes(account, "<w>", "  ", 5);
  ASSERT_EQ(account.Entries().size(), 2u);
  EXPECT_EQ(account.Entries()[0].item, "<r>の属性 id=\"7\"");
  EXPECT_EQ(account.Entries()[0].line, 3);
  EXPECT_EQ(account.Entries()[0].heading, kAccountAttribute);
  EXPECT_EQ(account.Entries()[1].item, "<v>の属性 DTD_version=\"5.00\"");
}

TEST(ElementReader, AttributeDefaultsOfAnInternalSubsetAreNamed) {
  OpenAccount account;
  EnterDeclaredAttributeDefaults(account,
                                 "!DOCTYPE r SYSTEM \"r.dtd\" [\n"
                                 "<!ATTLIST r DTD_version CDATA #FIXED \"5.00\">\n"
                                 "<!ATTLIST v unit CDATA \"m\" kind (a|b) 'a' note CDATA #IMPLIED\n"
                                 "   id ID #REQUIRED fixed CDATA #FIXED \"z\">\n"
                                 "<!ATTLIST w n NOTATION (p|q) \"p\">\n]",
                                 10);
  std::vector<std::string> items;
  for (const auto& e : account.Entries()) items.push_back(e.item + "@" + std::to_string(e.line));
  EXPECT_EQ(items, (std::vector<std::string>{"<v>の属性 unit=\"m\"@12", "<v>の属性 kind=\"a\"@12",
                                             "<v>の属性 fixed=\"z\"@12", "<w>の属性 n=\"p\"@14"}));
  OpenAccount none;
  EnterDeclaredAttributeDefaults(none, "!DOCTYPE r SYSTEM \"r.dtd\"", 1);
  EnterDeclaredAttributeDefaults(none, "?xml version=\"1.0\"", 1);
  EXPECT_TRUE(none.Empty());
}

TEST(ElementReader, ANumberWithBlanksInsideIsKeptAsTypedAndOneWithBreaksAroundIsRead) {
  struct Case {
    const char* raw;
    ValueKind kind;
    const char* value;
    bool around, inside;
  } cases[] = {
      {"3\n.88", ValueKind::Number, "3\\n.88", false, true},
      {"1\r\n4.5", ValueKind::Number, "1\\n4.5", false, true},
      {"3 .88", ValueKind::Number, "3 .88", false, true},
      {"\r\n  3.88", ValueKind::Number, "3.88", true, false},
      {"\n\x82\x52\x81\x44\x82\x57\x82\x57", ValueKind::Number, "3.88", true, false},
      {"3.88", ValueKind::Number, "3.88", false, false},
      // A text in a numeric field, blanks and all: no number cut.
      {"n/a 1", ValueKind::Number, "n/a 1", false, false},
      {"3\n.88", ValueKind::Text, "3\\n.88", false, false},
  };
  for (const Case& c : cases) {
    ValueRepair repair;
    EXPECT_EQ(OutsideValueText(c.raw, repair, c.kind), c.value) << c.raw;
    EXPECT_EQ(repair.outerBreaks, c.around) << c.raw;
    EXPECT_EQ(repair.blanksInside, c.inside) << c.raw;
  }
}

// A value on a line of its own: the line break and indentation after the
// start tag and before the end tag are layout; blanks on the value's own
// line with no line break among them stay the value's.
TEST(ElementReader, AValueOnALineOfItsOwnIsReadWithoutItsLayout) {
  struct Case {
    const char* text;
    const char* whole;  // the value with its trailing blanks
  } cases[] = {
      {"<a>\r\n\t\t\tC0001001.JPG\r\n\t\t</a>", "C0001001.JPG"},
      {"<a>\n   C0001001.JPG\n</a>", "C0001001.JPG"},
      {"<a>\rC0001001.JPG\r</a>", "C0001001.JPG"},
      {"<a>  \r\n\tC0001001.JPG  \r\n</a>", "C0001001.JPG"},
      {"<a>\r\n\r\n\tC0001001.JPG\r\n\r\n</a>", "C0001001.JPG"},
      {"<a>\r\n\tC0001001.JPG</a>", "C0001001.JPG"},
      {"<a>C0001001.JPG\r\n\t</a>", "C0001001.JPG"},
      {"<a> 粘土 </a>", " 粘土 "},
      {"<a>\r\n\t 粘土 </a>", "粘土 "},
      {"<a> </a>", " "},
      {"<a>\r\n\t\t</a>", ""},
      {"<a>\r\n\t1行目\r\n\t2行目\r\n</a>", "1行目\r\n\t2行目"},
      {"<a>\r\n\t<!-- c -->3.88\r\n</a>", "<!-- c -->3.88"},
  };
  for (const Case& c : cases) {
    ElementReader r(c.text);
    XmlToken t;
    ASSERT_TRUE(r.Next(t)) << c.text;
    ASSERT_EQ(t.kind, XmlToken::Kind::Element) << c.text;
    EXPECT_EQ(t.whole, c.whole) << c.text;
    // The text between the tags stays at hand as it stands.
    const std::string_view text(c.text);
    EXPECT_EQ(t.raw, text.substr(3, text.size() - 7)) << c.text;
  }
  // A value of mixed content likewise.
  ElementReader r("<v>\r\n\t7<b>6</b>.20\r\n</v>");
  r.ReadMixedValues([](std::string_view) { return true; });
  XmlToken t;
  ASSERT_TRUE(r.Next(t));
  EXPECT_EQ(t.value, "7.20");
}

// Numbers and dates set on lines of their own are read as they stand, with
// no word about the layout.
TEST(ElementReader, ANumberOrDateOnALineOfItsOwnIsReadWithoutAWord) {
  for (const char* text : {"<a>\r\n\t\t3.88\r\n\t</a>", "<a>\n3.88\n</a>", "<a>\t\r\n 3.88</a>"}) {
    ElementReader r(text);
    XmlToken t;
    ASSERT_TRUE(r.Next(t));
    ValueRepair repair;
    EXPECT_EQ(OutsideValueText(t.whole, repair, ValueKind::Number), "3.88") << text;
    EXPECT_FALSE(repair.outerBreaks || repair.blanksInside || repair.fullWidth) << text;
  }
  ElementReader r("<d>\r\n\t\t2009-12-17\r\n\t</d>");
  XmlToken t;
  ASSERT_TRUE(r.Next(t));
  ValueRepair repair;
  EXPECT_EQ(OutsideValueText(t.whole, repair, ValueKind::Date), "2009-12-17");
  EXPECT_FALSE(repair.dateRead || repair.dateKept);
}

// A date field's value judged by the date rule: another spelling becomes
// the files' own form and is said; what is no calendar day is kept as typed
// and said; the files' own forms pass without a word.
TEST(ElementReader, ADateFieldIsJudgedByTheDateRule) {
  struct Case {
    const char* value;
    const char* kept;
    bool read, keptAsTyped;
  } cases[] = {
      {"2009-12-17", "2009-12-17", false, false},
      {"2002-04-00", "2002-04-00", false, false},
      {"2002-00-00", "2002-00-00", false, false},
      {"0000-04-12", "0000-04-12", false, false},
      {"2000-09", "2000-09", false, false},
      {"2000", "2000", false, false},
      {"2000-13", "2000-13", false, true},
      {"", "", false, false},
      {"平成21年12月17日", "2009-12-17", true, false},
      {"H14-10-01", "2002-10-01", true, false},
      {"2009/12/17", "2009-12-17", true, false},
      {"2009-1-7", "2009-01-07", true, false},
      {"09-12-17", "2009-12-17", true, false},
      {"２００９－１２－１７", "2009-12-17", false, false},  // full-width: said as such
      // The files' own "not given": kept, silent; other spellings of it
      // written so and said (never a year 2000 from a 0).
      {"0000-00-00", "0000-00-00", false, false},
      {"0-0-0", "0000-00-00", true, false},
      {"0年0月0日", "0000-00-00", true, false},
      {"2015-02-29", "2015-02-29", false, true},
      {"2011-13-01", "2011-13-01", false, true},
      {"2011-00-05", "2011-00-05", false, true},
      {"12/17", "12/17", false, true},
      {"不明", "不明", false, true},
  };
  for (const Case& c : cases) {
    ValueRepair repair;
    EXPECT_EQ(OutsideValueText(c.value, repair, ValueKind::Date), c.kept) << c.value;
    EXPECT_EQ(repair.dateRead, c.read) << c.value;
    EXPECT_EQ(repair.dateKept, c.keptAsTyped) << c.value;
    OpenAccount account;
    EnterValueRepair(account, repair, "<調査期間_開始年月日>", 7);
    EXPECT_EQ(account.CountUnder(kAccountDateRead), c.read ? 1 : 0) << c.value;
    EXPECT_EQ(account.CountUnder(kAccountDateKept), c.keptAsTyped ? 1 : 0) << c.value;
  }
}
