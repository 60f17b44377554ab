#include <gtest/gtest.h>

#include <clocale>
#include <climits>
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace {

using plat::CutAtCharBoundary;
using plat::FindChar;
using plat::FindText;
using plat::ReverseFindChar;
using plat::ReverseFindText;

constexpr std::size_t npos = std::string::npos;

// UTF-8 bytes of a u8 literal (the ordinary literals here are CP932).
std::string U8(const char8_t* s) { return std::string(reinterpret_cast<const char*>(s)); }

// "表" and "能" are 0x95 0x5C and 0x94 0x5C: their trail byte is '\'.
TEST(TextSearch, DelimiterOnlyAtCharacterBoundaries) {
  struct Case {
    std::string text;
    std::string delim;
    std::size_t from;
    std::size_t first;
    std::size_t last;
  } cases[] = {
      {"C:\\表\\a", "\\", 0, 2, 5},
      {"C:\\表\\a", "\\", 3, 5, 5},
      {"表能", "\\", 0, npos, npos},
      {"a\\能", "\\", 0, 1, 1},
      {"表表", "\x5C\x95", 0, npos, npos},  // trail of one and lead of the next
      {"表", "\x95", 0, npos, npos},        // a lead byte alone is not a character here
      {"x表\\表\\", "表\\", 0, 1, 4},
      {"\x95\n", "\n", 0, 1, 1},  // a lead byte before a non-trail byte stands alone
      {"", "\\", 0, npos, npos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text) + " / " + testing::PrintToString(c.delim));
    EXPECT_EQ(FindText(c.text, c.delim, c.from), c.first);
    EXPECT_EQ(ReverseFindText(c.text, c.delim), c.last);
    if (c.delim.size() == 1) {
      EXPECT_EQ(FindChar(c.text, c.delim[0], c.from), c.first);
      EXPECT_EQ(ReverseFindChar(c.text, c.delim[0]), c.last);
    }
  }
}

TEST(TextSearch, CharLengthAndBoundaries) {
  const std::string s = "a表\x95";  // a, 表, a lead byte cut off at the end
  EXPECT_EQ(plat::CharLength(s, 0), 1u);
  EXPECT_EQ(plat::CharLength(s, 1), 2u);
  EXPECT_EQ(plat::CharLength(s, 3), 1u);
  EXPECT_EQ(plat::CharLength(s, 4), 0u);
  EXPECT_TRUE(plat::IsCharBoundary(s, 1));
  EXPECT_FALSE(plat::IsCharBoundary(s, 2));
  EXPECT_TRUE(plat::IsCharBoundary(s, 4));
  EXPECT_FALSE(plat::IsCharBoundary(s, 5));
}

TEST(TextCut, NeverSplitsADoubleByteCharacter) {
  const std::string s = "ab表c";  // a b 0x95 0x5C c
  struct Case {
    const char* what;
    std::size_t limit;
    std::string kept;
  } cases[] = {
      {"zero", 0, ""},
      {"inside ASCII", 1, "a"},
      {"on the lead byte", 2, "ab"},
      {"on the trail byte", 3, "ab"},
      {"right after the character", 4, "ab表"},
      {"the whole length", 5, "ab表c"},
      {"beyond the length", 100, "ab表c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(CutAtCharBoundary(s, c.limit), c.kept);
    EXPECT_EQ(plat::CharBoundaryAtOrBefore(s, c.limit), c.kept.size());
  }
}

std::string CallFormatV(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string CallFormatV(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string out = plat::FormatV(fmt, ap);
  va_end(ap);
  return out;
}

TEST(TextFormat, OutputOfAnyLength) {
  const std::string longText(5000, 'x');
  const std::string out = plat::Format("[%s]%05d/%.2f", longText.c_str(), 42, 1.5);
  EXPECT_EQ(out, "[" + longText + "]00042/1.50");
  EXPECT_EQ(CallFormatV("%s=%d", "表", -7), "表=-7");
  EXPECT_EQ(CallFormatV("%s", longText.c_str()), longText);
  EXPECT_EQ(plat::Format("%s", ""), "");
}

TEST(TextConvert, RoundTripThroughUtf8) {
  const std::string cp932 = "表示ファイル C:\\能\\a.txt";
  const std::string utf8 = U8(u8"表示ファイル C:\\能\\a.txt");
  EXPECT_EQ(plat::Cp932ToUtf8(cp932), utf8);
  std::string back;
  EXPECT_TRUE(plat::Utf8ToCp932(utf8, back));
  EXPECT_EQ(back, cp932);
}

TEST(TextConvert, Utf8ThatCp932CannotHold) {
  struct Case {
    const char* what;
    std::string utf8;
    std::string kept;
    std::string replaced;
  } cases[] = {
      {"emoji", U8(u8"a😀b"), "ab", "a?b"},
      {"invalid byte", "a\xFF" "b", "ab", "a?b"},
      {"cut-off sequence", "a\xE8\xA1", "a", "a??"},
      {"lone continuation byte", "\x80x", "x", "?x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string out = "stale";
    EXPECT_FALSE(plat::Utf8ToCp932(c.utf8, out));
    EXPECT_EQ(out, c.kept);
    EXPECT_EQ(plat::Utf8ToCp932(c.utf8), c.kept);
    EXPECT_EQ(plat::Utf8ToCp932Replacing(c.utf8), c.replaced);
  }
}

TEST(TextConvert, Cp932BytesThatCannotBeConverted) {
  struct Case {
    std::string cp932;
    std::string utf8;
  } cases[] = {
      {"a\xA0" "b", "a?b"},        // no character at 0xA0
      {"a\x85\x40" "b", "a?b"},    // a well-formed pair that stands for nothing: one "?"
      {"\x81 x", "? x"},           // a lead byte before a blank
      {"a\x95", "a?"},             // a lead byte cut off at the end
      {"\xFF\xFD", "??"},
      {"\xB1", U8(u8"ｱ")},         // half-width katakana pass
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.cp932));
    EXPECT_EQ(plat::Cp932ToUtf8(c.cp932), c.utf8);
  }
}

// Whatever the bytes, the UTF-8 that comes out holds only characters CP932 has.
TEST(TextConvert, AnyBytesGiveConvertibleUtf8) {
  std::string all;
  for (int i = 0; i < 256; ++i)
    for (int j = 0; j < 256; ++j) all += {static_cast<char>(i), static_cast<char>(j), ' '};
  std::string back;
  EXPECT_TRUE(plat::Utf8ToCp932(plat::Cp932ToUtf8(all), back));
  EXPECT_FALSE(plat::Utf8ToCp932(all, back));
}

// Which bytes are well-formed in each encoding: what decides how an outside
// file whose declaration and bytes disagree is read.
TEST(TextConvert, WellFormedUtf8AndCp932) {
  struct Case {
    std::string bytes;
    bool utf8, cp932;
  } cases[] = {
      {"abc", true, true},
      {"\xE3\x81\x82", true, false},          // あ in UTF-8: 0x82 then starts a pair without a trail
      {"\x82\xA0", false, true},               // あ in CP932
      {"\xF0\xA0\xAE\xB7", true, true},       // U+20BB7, and a user-defined pair and two kana
      {"\xC0\xAF", false, true},               // an overlong "/"; two half-width kana in CP932
      {"\xED\xA0\x80", false, false},          // a surrogate
      {"\xE3\x81", false, true},               // cut short
      {"\x81", false, false},                   // a lead byte at the end
      {"\x80", false, false},
      {"\xA0", false, false},
      {"\xFD", false, false},
      {"\xB1\xB2", false, true},               // half-width kana
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(plat::IsWellFormedUtf8(c.bytes), c.utf8);
    EXPECT_EQ(plat::IsWellFormedCp932(c.bytes), c.cp932);
  }
}

// Characters CP932 lacks marked where they stood, each reported once.
TEST(TextConvert, MarkingWhatCp932Lacks) {
  std::vector<std::pair<std::size_t, std::size_t>> refused;
  const std::string out = plat::Utf8ToCp932Marking("a\xF0\x9F\x98\x80" "b\xFF" "c", "#",
                                                   [&](std::size_t pos, std::size_t len) { refused.emplace_back(pos, len); });
  EXPECT_EQ(out, "a#b#c");
  EXPECT_EQ(refused, (std::vector<std::pair<std::size_t, std::size_t>>{{1, 4}, {6, 1}}));
  EXPECT_EQ(plat::Utf16ToUtf8(std::string("\x3D\xD8\x00\xDE\x41\x00\x00\xDC", 8), false),
            "\xF0\x9F\x98\x80" "A\xEF\xBF\xBD");
}

TEST(TextXml, Escape) {
  struct Case {
    std::string text;
    bool attribute;
    std::string escaped;
  } cases[] = {
      {"a<b>&c\"d'", false, "a&lt;b&gt;&amp;c\"d'"},
      {"a<b>&c\"d'", true, "a&lt;b&gt;&amp;c&quot;d'"},
      {"表\\ソ", true, "表\\ソ"},
      {"", true, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(plat::XmlEscape(c.text, c.attribute), c.escaped);
    EXPECT_EQ(plat::XmlUnescape(c.escaped), c.text);
  }
}

TEST(TextXml, Unescape) {
  struct Case {
    std::string escaped;
    std::string text;
  } cases[] = {
      {"&amp;&lt;&gt;&quot;&apos;", "&<>\"'"},
      {"&#65;&#x41;&#x4a;&#127;", "AAJ\x7F"},
      {"&amp;lt;", "&lt;"},  // one pass only
      // Left as they stand:
      {"&copy; &nbsp;", "&copy; &nbsp;"},
      {"&#128;&#x80;&#xFFFFFFFFFF;&#0;", "&#128;&#x80;&#xFFFFFFFFFF;&#0;"},
      {"a & b &", "a & b &"},
      {"&#; &#x; &#65 &amp &#x4G; &#X41;", "&#; &#x; &#65 &amp &#x4G; &#X41;"},
      {"表&amp;能", "表&能"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escaped);
    EXPECT_EQ(plat::XmlUnescape(c.escaped), c.text);
  }
}

}  // namespace

namespace {

TEST(TextNumbers, ParseIntReadsTheLeadingIntegerAndSaturates) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},           {"  -7abc", -7},         {"+3", 3},   {"", 0},
      {"abc", 0},           {"12.9", 12},            {"2147483647", INT_MAX},
      {"2147483648", INT_MAX}, {"-99999999999999999999", INT_MIN}, {"\t\n 8", 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(plat::ParseInt(c.text), c.value);
  }
}

TEST(TextNumbers, ParseNumberUsesThePointWhateverTheLocale) {
  // A locale whose decimal mark is ',' must not change what a file says.
  const char* previous = setlocale(LC_NUMERIC, nullptr);
  std::string saved = previous ? previous : "C";
  setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_DOUBLE_EQ(plat::ParseNumber("12.75m"), 12.75);
  EXPECT_DOUBLE_EQ(plat::ParseNumber(" -0.5"), -0.5);
  EXPECT_DOUBLE_EQ(plat::ParseNumber("x1.5"), 0.0);
  EXPECT_DOUBLE_EQ(plat::ParseNumber(""), 0.0);
  setlocale(LC_NUMERIC, saved.c_str());
}

TEST(TextNumbers, SaturateToIntAndWholeInt) {
  EXPECT_EQ(plat::SaturateToInt(1e300), INT_MAX);
  EXPECT_EQ(plat::SaturateToInt(-1e300), INT_MIN);
  EXPECT_EQ(plat::SaturateToInt(std::nan("")), 0);
  EXPECT_EQ(plat::SaturateToInt(-3.9), -3);
  int v = 5;
  EXPECT_TRUE(plat::ParseWholeInt(" 12 ", v));
  EXPECT_EQ(v, 12);
  for (const char* bad : {"", " ", "12a", "1 2", "99999999999", "-99999999999"}) {
    SCOPED_TRACE(bad);
    v = 5;
    EXPECT_FALSE(plat::ParseWholeInt(bad, v));
    EXPECT_EQ(v, 5);
  }
}

}  // namespace

// The search compares only where the first byte matches; it must find what a
// comparison at every character boundary finds, in damaged text too.
TEST(TextSearch, SameAsComparingAtEveryBoundary) {
  auto reference = [](std::string_view s, std::string_view d, std::size_t from, bool last) {
    std::size_t found = std::string_view::npos;
    for (std::size_t p = 0; p <= s.size(); p += plat::CharLength(s, p)) {
      if (p >= from && s.substr(p, d.size()) == d) {
        std::size_t q = p;
        while (q < p + d.size()) q += plat::CharLength(s, q);
        if (q == p + d.size()) {
          found = p;
          if (!last) return found;
        }
      }
      if (p == s.size()) break;
    }
    return found;
  };
  // Bytes that make lead, trail and single-byte characters, and "\" (0x5C).
  const char alphabet[] = {'a', '<', '>', '/', '\x5C', '\x81', '\x82', '\x40', '\x9F', '\xE0', '\xFC', '\xA0'};
  std::mt19937 rng(17);
  auto text = [&](std::size_t maxLen) {
    std::string s(rng() % (maxLen + 1), ' ');
    for (char& c : s) c = alphabet[rng() % sizeof alphabet];
    return s;
  };
  for (int i = 0; i < 20000; ++i) {
    const std::string s = text(12), d = text(3);
    const std::size_t from = rng() % (s.size() + 2);
    ASSERT_EQ(FindText(s, d, from), reference(s, d, from, false)) << i;
    ASSERT_EQ(ReverseFindText(s, d), reference(s, d, 0, true)) << i;
  }
}
