// The one damage check of every XML file read: the kind of damage, its
// element and its line, as the open's message names them.
#include <gtest/gtest.h>

#include <string>

#include "borlex/import/file_damage.h"
#include "platform/text.h"

using namespace borlex;

TEST(FileDamage, EachKindNamedWithElementAndLine) {
  const struct {
    std::string text, place;
  } cases[] = {
      {"<?xml version=\"1.0\"?>\r\n<!DOCTYPE a SYSTEM \"a.DTD\">\r\n<a>\r\n<b>1</b><c/>\r\n<![CDATA[<x>]]></a>\r\n", ""},
      // The end-of-file mark some editors leave after the root.
      {"<a>1</a>\r\n\x1a", ""},
      {"<a>\r\n<b>\r\n<c>1</c>\r\n</a>", "2行目の <b> に終了タグがありません."},
      {"<a>\r\n<c>1</c>\r\n</b>\r\n</a>", "3行目の </b> に対応する開始タグがありません."},
      {"<a>\r\n<b 1</b>\r\n</a>", "2行目のタグ <b 1 が壊れています."},
      {"<a>\r\n<b>1</b>\r\n<c>2", "3行目の <c> の途中でファイルが終わっています."},
      {"<a>\r\n<b>1</b>\r\n<c", "1行目の <a> の途中でファイルが終わっています."},
      {"<a>1</a>\r\n\r\n後書き", "3行目の文字 後書き がルート要素の外にあります."},
      {"前書き\r\n<a>1</a>", "1行目の文字 前書き がルート要素の外にあります."},
      {"<a>1</a>\r\n<a>2</a>", "2行目の <a> がルート要素の後にあります."},
      {"試料番号,深度\r\nT-1,1.00\r\n", "XML の要素がありません."},
      {"", "XML の要素がありません."},
      // A name of any length: 40 bytes of whole characters at most.
      {"<a>\r\n<" + std::string(30, 'x') + "名前の長い要素>1</a>",
       "2行目の <" + std::string(30, 'x') + "名前の長い> に終了タグがありません."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.text));
    const FileDamage damage = FindFileDamage(c.text);
    EXPECT_EQ(static_cast<bool>(damage), !c.place.empty());
    EXPECT_EQ(FileDamagePlace(damage), c.place);
    EXPECT_EQ(FileDamageMessage(damage),
              c.place.empty() ? std::string()
                              : "ファイルが壊れています.\n" + c.place +
                                    "\n読み込めたところまでを読み込みました. 保存する前に内容を確かめて下さい.");
  }
}

// Any bytes: a place is found or none, never a read past the end.
TEST(FileDamage, AnyBytesAreChecked) {
  std::string bytes;
  for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 131 + 7) % 256);
  for (const std::string& text : {bytes, std::string(5000, '<'), std::string(5000, '>'), std::string("<a\x81"),
                                  std::string("<\x81>"), std::string("</"), std::string("<!--")})
    (void)FileDamagePlace(FindFileDamage(text));
}
