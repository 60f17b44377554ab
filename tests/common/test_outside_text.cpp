// An outside file's bytes become CP932 text in the encoding its byte-order
// mark or declaration names, checked against the bytes; CP932 files pass
// byte for byte.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/outside_text.h"
#include "platform/text.h"

using namespace borlex;

namespace {

// The UTF-8 spelling of a CP932 literal (sources are compiled to CP932).
std::string Utf8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

std::string Utf16(const std::string& utf8, bool bigEndian) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t len = 1;
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c >= 0xF0) len = 4;
    else if (c >= 0xE0) len = 3;
    else if (c >= 0xC0) len = 2;
    std::uint32_t cp = plat::Utf8CodePoint(utf8.substr(i, len));
    i += len;
    auto unit = [&](std::uint32_t u) {
      const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
      out += bigEndian ? hi : lo;
      out += bigEndian ? lo : hi;
    };
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
  }
  return out;
}

const std::string kBody = "<ボーリング情報 DTD_version=\"3.00\">\r\n<調査名>県道～改良（その２）</調査名>\r\n</ボーリング情報>\r\n";
std::string Declared(const std::string& encoding) {
  return "<?xml version=\"1.0\" encoding=\"" + encoding + "\"?>\r\n";
}

}  // namespace

// Every spelling of the two encodings, a byte-order mark, UTF-16 of both
// byte orders: the same CP932 text, declaring Shift_JIS, and nothing to say.
TEST(OutsideText, EveryUsualEncodingGivesTheSameText) {
  const std::string expected = Declared("Shift_JIS") + kBody;
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"UTF-8", Utf8(Declared("UTF-8") + kBody)},
      {"utf-8 lower case", Utf8(Declared("utf-8") + kBody)},
      {"UTF-8 with BOM", "\xEF\xBB\xBF" + Utf8(Declared("UTF-8") + kBody)},
      {"UTF-16LE with BOM", "\xFF\xFE" + Utf16(Utf8(Declared("UTF-16") + kBody), false)},
      {"UTF-16BE with BOM", "\xFE\xFF" + Utf16(Utf8(Declared("UTF-16") + kBody), true)},
      {"EUC-JP through iconv", ""},
  };
  {
    // EUC-JP bytes of the body, made with iconv's own converter.
    std::string euc;
    FILE* p = popen(("printf '%s' '" + Utf8(Declared("EUC-JP") + kBody) + "' | iconv -f UTF-8 -t EUC-JP").c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) euc.append(buf, n);
    pclose(p);
    cases[5].bytes = euc;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OutsideText read = DecodeOutsideText(c.bytes);
    EXPECT_EQ(read.text, expected) << plat::Cp932ToUtf8(read.text);
    EXPECT_EQ(read.note, "");
  }
}

// CP932 files come through byte for byte, under every name of the encoding,
// with no declaration, and files that are not XML at all.
TEST(OutsideText, Cp932FilesPassUnchanged) {
  const std::string cases[] = {
      Declared("Shift_JIS") + kBody,
      Declared("SHIFT_JIS") + kBody,
      Declared("shift-jis") + kBody,
      Declared("Windows-31J") + kBody,
      Declared("cp932") + kBody,
      Declared("x-sjis") + kBody,
      kBody,
      "$$Z\r\n土質,1.00,粘土\r\n",  // a log file
      "",
  };
  for (const std::string& bytes : cases) {
    const OutsideText read = DecodeOutsideText(bytes);
    EXPECT_EQ(read.text, bytes);
    EXPECT_EQ(read.note, "");
  }
}

// The declaration checked against the bytes, both ways, with a message.
TEST(OutsideText, ADeclarationTheBytesContradictIsOverruledAndSaid) {
  const OutsideText utf8 = DecodeOutsideText(Utf8(Declared("shift_jis") + kBody));
  EXPECT_EQ(utf8.text, Declared("Shift_JIS") + kBody);
  EXPECT_EQ(utf8.note, "「encoding=\"shift_jis\"」と宣言されていますが、中身は UTF-8 でした。UTF-8 として読みました。");

  // Short kana in UTF-8 also form valid CP932 pairs ("あい" is E3 81 82 E3 81
  // 84): read as the UTF-8 they are, with or without a declaration.
  const std::string shortBody = "<a>あい</a>\r\n";
  for (const std::string& head : {Declared("Shift_JIS"), std::string()}) {
    const OutsideText kana = DecodeOutsideText(Utf8(head + shortBody));
    EXPECT_EQ(kana.text, (head.empty() ? "" : Declared("Shift_JIS")) + shortBody) << head;
  }

  // Unicode bytes under a Shift_JIS declaration: the message says what told
  // them, a byte-order mark or the bytes themselves.
  const std::string utf16 = Utf16(Utf8(Declared("Shift_JIS") + kBody), false);
  EXPECT_EQ(DecodeOutsideText("\xFF\xFE" + utf16).note,
            "「encoding=\"Shift_JIS\"」と宣言されていますが、UTF-16 のバイト順マークがあります。UTF-16 として読みました。");
  const OutsideText bare = DecodeOutsideText(utf16);
  EXPECT_EQ(bare.text, Declared("Shift_JIS") + kBody);
  EXPECT_EQ(bare.note, "「encoding=\"Shift_JIS\"」と宣言されていますが、中身は UTF-16 でした。UTF-16 として読みました。");

  const OutsideText sjis = DecodeOutsideText(Declared("UTF-8") + kBody);
  EXPECT_EQ(sjis.text, Declared("Shift_JIS") + kBody);
  EXPECT_EQ(sjis.note,
            "「encoding=\"UTF-8\"」と宣言されていますが、中身は Shift_JIS でした。Shift_JIS として読みました。");

  const OutsideText unknown = DecodeOutsideText(Declared("X-NO-SUCH") + kBody);
  EXPECT_EQ(unknown.text, Declared("X-NO-SUCH") + kBody);
  EXPECT_EQ(unknown.note, "文字コード「X-NO-SUCH」は読めません。Shift_JIS として読みました。");
}

// What CP932 lacks becomes 〓, each element and character named once with
// its count, and every other value stays.
TEST(OutsideText, CharactersOutsideCp932AreMarkedAndNamed) {
  const std::string bytes = Utf8(Declared("UTF-8") + "<ボーリング情報>\r\n<調査名>") + "\xF0\xA0\xAE\xB7" +
                            Utf8("野家") + "\xF0\xA0\xAE\xB7" + Utf8("</調査名>\r\n<記事 種別=\"") +
                            "\xF0\x9F\x98\x80" + Utf8("\">") + "\xD0\x96" + Utf8("礫</記事>\r\n<a><b/>x") +
                            "\xC2" + Utf8("</a>\r\n</ボーリング情報>\r\n");
  const OutsideText read = DecodeOutsideText(bytes);
  EXPECT_EQ(read.text, Declared("Shift_JIS") +
                           "<ボーリング情報>\r\n<調査名>〓野家〓</調査名>\r\n<記事 種別=\"〓\">Ж礫</記事>\r\n"
                           "<a><b/>x〓</a>\r\n</ボーリング情報>\r\n");
  EXPECT_EQ(read.note,
            "Shift_JIS に無い文字 4 字を「〓」に置き換えました:\n<調査名> U+20BB7 ×2\n<記事> U+1F600\n<a> 不正なバイト");
}

// A long list is cut with a count of the rest.
TEST(OutsideText, ManyNamedCharactersAreCounted) {
  std::string body = Utf8(Declared("UTF-8") + "<r>");
  for (int i = 0; i < 25; ++i) body += "<e" + std::to_string(i) + ">\xF0\x9F\x98\x80</e" + std::to_string(i) + ">";
  body += "</r>";
  const OutsideText read = DecodeOutsideText(body);
  EXPECT_NE(read.note.find("<e19> U+1F600"), std::string::npos);
  EXPECT_EQ(read.note.find("<e20>"), std::string::npos);
  EXPECT_NE(read.note.find("\nほか 5 件"), std::string::npos);
}

// Where the declaration is missing or wrong, the bytes decide, robust to a
// leading blank line and to a few bad bytes: those become "〓" and are named
// with their element; the rest of the file is read as what it is.
TEST(OutsideText, TheBytesDecideDespiteBlankLinesAndAFewBadBytes) {
  const std::string expected = kBody;  // CP932
  // kBody in UTF-8 with one byte of its 調査名 broken.
  const std::string utf8 = Utf8(kBody);
  std::string broken = utf8;
  const std::size_t at = broken.find(Utf8("改良"));
  ASSERT_NE(at, std::string::npos);
  broken.insert(at + Utf8("改良").size(), "\xFF");
  std::string marked = kBody;
  marked.insert(marked.find("改良") + 4, "〓");
  const std::string badByteNote = "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<調査名> 不正なバイト";
  struct Case {
    const char* what;
    std::string bytes, text, note;
  } cases[] = {
      {"UTF-8 without a declaration after a blank line", "\r\n" + utf8, "\r\n" + expected, ""},
      {"UTF-8 without a declaration after blanks and lines", "  \r\n\t\r\n" + utf8, "  \r\n\t\r\n" + expected, ""},
      {"UTF-8 with one bad byte, no declaration", broken, marked, badByteNote},
      {"UTF-8 with one bad byte after a blank line", "\r\n" + broken, "\r\n" + marked, badByteNote},
      {"UTF-8 with one bad byte, a declaration without encoding", "<?xml version=\"1.0\"?>\r\n" + broken,
       "<?xml version=\"1.0\"?>\r\n" + marked, badByteNote},
      {"UTF-8 with one bad byte, declared UTF-8", Utf8(Declared("UTF-8")) + broken, Declared("Shift_JIS") + marked,
       badByteNote},
      {"UTF-8 with one bad byte, declared shift_jis", Utf8(Declared("shift_jis")) + broken,
       Declared("Shift_JIS") + marked,
       "「encoding=\"shift_jis\"」と宣言されていますが、中身は UTF-8 でした。UTF-8 として読みました。\n" + badByteNote},
      {"CP932 after a blank line", "\r\n" + kBody, "\r\n" + kBody, ""},
      {"CP932 with one byte that is no character", [] {
         std::string b = kBody;
         b[b.find("改") + 1] = '\x20';  // the lead byte alone
         return b;
       }(),
       [] {
         std::string b = kBody;
         b.replace(b.find("改"), 2, "〓 ");
         return b;
       }(),
       "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<調査名> 不正なバイト"},
      // A lead byte whose pair with a single-byte character after it is no
      // character: half a character, the "@" after it stays.
      {"CP932 with half a character before a single-byte one", [] {
         std::string b = kBody;
         b.replace(b.find("改"), 2, "\x88@");
         return b;
       }(),
       [] {
         std::string b = kBody;
         b.replace(b.find("改"), 2, "〓@");
         return b;
       }(),
       "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<調査名> 不正なバイト"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OutsideText read = DecodeOutsideText(c.bytes);
    EXPECT_EQ(read.text, c.text) << plat::Cp932ToUtf8(read.text);
    EXPECT_EQ(read.note, c.note) << plat::Cp932ToUtf8(read.note);
  }
}

// Seven-bit and other multi-byte Japanese encodings are read like any other
// encoding iconv knows; ISO-2022-JP without a declaration is told by its
// escapes.
TEST(OutsideText, Iso2022JpAndEucJpAreRead) {
  auto iconv = [](const std::string& utf8, const char* to) {
    std::string out;
    FILE* p = popen(("printf '%s' '" + utf8 + "' | iconv -f UTF-8 -t " + to).c_str(), "r");
    if (p == nullptr) return out;
    char buf[256];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
    return out;
  };
  // "～" of kBody is no character of JIS X 0208 as iconv maps it.
  const std::string body = "<ボーリング情報 DTD_version=\"3.00\">\r\n<調査名>県道改良（その２）</調査名>\r\n</ボーリング情報>\r\n";
  const std::string jis = iconv(Utf8(Declared("ISO-2022-JP") + body), "ISO-2022-JP");
  ASSERT_FALSE(jis.empty());
  const OutsideText declared = DecodeOutsideText(jis);
  EXPECT_EQ(declared.text, Declared("Shift_JIS") + body) << plat::Cp932ToUtf8(declared.text);
  EXPECT_EQ(declared.note, "");
  const OutsideText bare = DecodeOutsideText(iconv(Utf8(body), "ISO-2022-JP"));
  EXPECT_EQ(bare.text, body);
  EXPECT_EQ(bare.note, "文字コードの宣言がありませんが、中身は ISO-2022-JP でした。ISO-2022-JP として読みました。");
  const OutsideText euc = DecodeOutsideText(iconv(Utf8(Declared("euc-jp") + body), "EUC-JP"));
  EXPECT_EQ(euc.text, Declared("Shift_JIS") + body);
  EXPECT_EQ(euc.note, "");
}

// Character and entity references: one CP932 holds stays for the element
// reader to decode; one CP932 lacks becomes "〓" and is named as a typed
// character is; one XML forbids and an entity XML does not define become
// "〓" and are named; an "&" that begins no reference is read as the
// character, written "&amp;", and named; control bytes are removed and
// named. Comments and CDATA sections stand as they are. A CP932 file and its UTF-8 twin give the same.
TEST(OutsideText, ReferencesAndControlBytesAreDecodedOrNamed) {
  struct Case {
    std::string value, text, note;
  } cases[] = {
      {"Caf&#233; B-1", "Caf〓 B-1", "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<記事> U+00E9"},
      {"&#xE9;&#x1F600;&#X41;", "〓〓&#X41;",
       "Shift_JIS に無い文字 2 字を「〓」に置き換えました:\n<記事> U+00E9\n<記事> U+1F600"},
      {"a&#0;b&#x1;c&#xD800;&#1114112;", "a〓b〓c〓〓",
       "読めない文字参照・実体参照 4 件を「〓」に置き換えました:\n<記事> &#0;\n<記事> &#x1;\n<記事> &#xD800;\n"
       "<記事> &#1114112;"},
      {"&nbsp;&copy;&nbsp;", "〓〓〓", "読めない文字参照・実体参照 3 件を「〓」に置き換えました:\n<記事> &nbsp; ×2\n<記事> &copy;"},
      {"&#12354;&#x3044;&amp;&lt;&gt;&quot;&apos;&#38;", "&#12354;&#x3044;&amp;&lt;&gt;&quot;&apos;&#38;", ""},
      {"A & B &;&#;&#x;&#12a;", "A &amp; B &amp;;&amp;#;&amp;#x;&amp;#12a;",
       "参照になっていない「&」5 字を、文字「&」として読みました:\n<記事> ×5"},
      {std::string("x\0y\x01z\x7F", 6) + "\t\r\n", "xyz\t\r\n",
       "制御文字 3 字を除きました:\n<記事> U+0000\n<記事> U+0001\n<記事> U+007F"},
      {"<![CDATA[&#233; & \x01]]><!-- &nbsp; -->", "<![CDATA[&#233; & \x01]]><!-- &nbsp; -->", ""},
      {"&#233;&nbsp;&", "〓〓&amp;",
       "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<記事> U+00E9\n"
       "読めない文字参照・実体参照 1 件を「〓」に置き換えました:\n<記事> &nbsp;\n"
       "参照になっていない「&」1 字を、文字「&」として読みました:\n<記事>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.value));
    const std::string body = "<ボーリング情報>\r\n<記事 種別=\"岩\">" + c.value + "</記事>\r\n</ボーリング情報>\r\n";
    const std::string expected =
        Declared("Shift_JIS") + "<ボーリング情報>\r\n<記事 種別=\"岩\">" + c.text + "</記事>\r\n</ボーリング情報>\r\n";
    const OutsideText cp932 = DecodeOutsideText(Declared("Shift_JIS") + body);
    EXPECT_EQ(cp932.text, expected) << plat::Cp932ToUtf8(cp932.text);
    EXPECT_EQ(cp932.note, c.note) << plat::Cp932ToUtf8(cp932.note);
    const OutsideText utf8 = DecodeOutsideText(Utf8(Declared("UTF-8") + body));
    EXPECT_EQ(utf8.text, expected) << plat::Cp932ToUtf8(utf8.text);
    EXPECT_EQ(utf8.note, c.note) << plat::Cp932ToUtf8(utf8.note);
  }
  // In an attribute, and before the first element.
  const OutsideText attribute = DecodeOutsideText("<a b=\"&#233;\"/>");
  EXPECT_EQ(attribute.text, "<a b=\"〓\"/>");
  EXPECT_EQ(attribute.note, "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<a> U+00E9");
}

// A UTF-8 byte-order mark an editor put before a Shift_JIS body: the body is
// read by its declaration and its bytes, never garbled as UTF-8, and the mark
// is named. A mark before a UTF-8 body reads as before, saying nothing.
TEST(OutsideText, AUtf8MarkBeforeAShiftJisBodyIsReadByTheBytesAndNamed) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string named =
      "UTF-8 のバイト順マークがありますが、中身は UTF-8 ではありませんでした。マークを除き、宣言と中身の文字コードで読みました。";
  struct Case {
    std::string head;      // the declaration the file carries
    std::string text;      // what reading gives
    std::string moreNote;  // what else is said
  } cases[] = {
      {Declared("Shift_JIS"), Declared("Shift_JIS") + kBody, ""},
      {"", kBody, ""},
      {Declared("UTF-8"), Declared("Shift_JIS") + kBody,
       "\n「encoding=\"UTF-8\"」と宣言されていますが、中身は Shift_JIS でした。Shift_JIS として読みました。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    const OutsideText read = DecodeOutsideText(mark + c.head + kBody);
    EXPECT_EQ(read.text, c.text);
    EXPECT_EQ(read.note, named + c.moreNote);
  }
  const OutsideText utf8 = DecodeOutsideText(mark + Utf8(Declared("UTF-8") + kBody));
  EXPECT_EQ(utf8.text, Declared("Shift_JIS") + kBody);
  EXPECT_EQ(utf8.note, "");
}
