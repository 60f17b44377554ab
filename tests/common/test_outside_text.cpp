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
      std::string("<a>\x82", 4),      // a lead byte at the end: left for the readers to clean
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
