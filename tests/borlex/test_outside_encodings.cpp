// Exchange files in the encoding their publishers hold them (UTF-8, a
// declaration of shift_jis over UTF-8 bytes, UTF-16): opened with the hub's
// 開く and saved, each gives the bytes its Shift_JIS twin gives.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "common/outside_text.h"
#include "platform/ui/input.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/encoded_twins.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

using OutsideEncodingTest = HubOpenSaveTest;

TEST_F(OutsideEncodingTest, PublishedUtf8ExchangeFilesSaveAsTheirTwins) {
  struct Case {
    const char* fixture;
    const char* note;  // what the open says of the encoding
    int values;        // at least this many values reach the saved file
  } cases[] = {
      {"utf8/BED0003_3.00_as_published.XML", nullptr, 900},
      {"utf8/BED0001_declares_shift_jis.xml",
       "「encoding=\"shift_jis\"」と宣言されていますが、中身は UTF-8 でした。UTF-8 として読みました。", 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string published = ReadSourceFixture(std::string("borlex/import/fixtures/") + c.fixture);
    ASSERT_FALSE(published.empty());
    const std::string twin = ShiftJisTwin(published);
    const std::string fromTwin = OpenAndSave(twin);
    // The note of the reading leads the one message after the open.
    std::vector<std::string> expectedSaid = said;
    const std::string opened = Opened();
    if (c.note) {
      if (expectedSaid.size() > 1) expectedSaid.back().insert(opened.size(), std::string(c.note) + "\n");
      else expectedSaid.push_back(opened + c.note + "\n");
    }
    const std::string fromPublished = OpenAndSave(published);
    EXPECT_EQ(said, expectedSaid);
    EXPECT_TRUE(fromPublished == fromTwin);
    EXPECT_GE(CountValues(fromPublished), c.values);
    std::printf("%s: %d values in the published file, %d in the file saved from it\n", c.fixture,
                CountValues(published), CountValues(fromPublished));
    if (!c.note) {
      // The same file as UTF-16 with its byte-order mark.
      EXPECT_TRUE(OpenAndSave(Utf16WithBom(published)) == fromTwin);
      EXPECT_EQ(said, expectedSaid);
    }
  }
}

// Characters CP932 lacks: marked, named once after the open, every other
// value kept.
TEST_F(OutsideEncodingTest, CharactersOutsideShiftJisAreNamedAfterTheOpen) {
  const std::string published = ReadSourceFixture("borlex/import/fixtures/utf8/BED0003_3.00_as_published.XML");
  const std::string fromTwin = OpenAndSave(ShiftJisTwin(published));
  const std::vector<std::string> twinSaid = said;
  std::string odd = published;
  const std::string tag = plat::Cp932ToUtf8("<ボーリング名>");
  const std::size_t at = odd.find(tag);
  ASSERT_NE(at, std::string::npos);
  odd.insert(at + tag.size(), "\xF0\xA0\xAE\xB7");
  const std::string saved = OpenAndSave(odd);
  // The note leads the one message after the open.
  ASSERT_EQ(said.size(), std::max<std::size_t>(twinSaid.size(), 2));
  EXPECT_EQ(said.back(), Opened() + "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<ボーリング名> U+20BB7\n" +
                             (twinSaid.size() > 1 ? twinSaid.back().substr(Opened().size()) : std::string()));
  std::string expected = fromTwin;
  const std::size_t w = expected.find("<ボーリング名>");
  ASSERT_NE(w, std::string::npos);
  expected.insert(w + std::string("<ボーリング名>").size(), "〓");
  EXPECT_TRUE(saved == expected);
}

// A current file with references, an "&" that begins none, a NUL byte or an
// element of a prefixed name in its values: references CP932 holds are
// decoded and written back as Shift_JIS, the others become "〓"; each thing
// changed is named after the open, and the file saves well-formed.
TEST_F(OutsideEncodingTest, ReferencesAndOddBytesInACurrentFileAreDecodedOrNamed) {
  // A current-version file: the 4.00 example opened and saved.
  const std::string current = OpenAndSave(ReadSourceFixture("borlex/import/fixtures/bed/BED0400.XML"));
  const std::string name = "<ボーリング名>B-2</ボーリング名>";
  ASSERT_NE(current.find(name), std::string::npos);
  const std::string inName = "<ボーリング名>";
  struct Case {
    std::string value;  // in the opened file's ボーリング名, before "B-2"
    std::string saved;  // in the saved one
    std::string said;   // the open's last message ("" none)
  } cases[] = {
      {"&#12354;&#x3044;&#65;&amp;&lt;", "あいA&amp;&lt;", ""},
      {"Caf&#233; ", "Caf〓 ", "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<ボーリング名> U+00E9"},
      {"&#x1F600;&#0;&nbsp;", "〓〓〓",
       "Shift_JIS に無い文字 1 字を「〓」に置き換えました:\n<ボーリング名> U+1F600\n"
       "読めない文字参照・実体参照 2 件を「〓」に置き換えました:\n<ボーリング名> &#0;\n<ボーリング名> &nbsp;"},
      {"A & ", "A &amp; ", "参照になっていない「&」1 字を、文字「&」として読みました:\n<ボーリング名>"},
      {std::string("x\0y", 3), "xy", "制御文字 1 字を除きました:\n<ボーリング名> U+0000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.saved));
    std::string in = current;
    in.insert(in.find(name) + inName.size(), c.value);
    const std::string saved = OpenAndSave(in);
    std::string expected = current;
    expected.insert(expected.find(name) + inName.size(), c.saved);
    EXPECT_TRUE(saved == expected) << plat::Cp932ToUtf8(saved.substr(0, 2000));
    if (c.said.empty()) {
      EXPECT_TRUE(said.empty());
    } else {
      ASSERT_FALSE(said.empty());
      EXPECT_EQ(said.back(), Opened() + c.said + "\n") << plat::Cp932ToUtf8(said.back());
    }
  }
  // An element of a prefixed name cannot be written again: left out and named.
  std::string in = current;
  in.insert(in.find(name) + name.size(), "<x:y>v</x:y><a:b/>");
  const int line = 1 + static_cast<int>(std::count(in.begin(), in.begin() + static_cast<long>(in.find(name)), '\n'));
  EXPECT_TRUE(OpenAndSave(in) == current);
  bool told = false;
  for (const std::string& s : said)
    told = told || s == Opened() + plat::Format("要素名を書き込めないため読み込めなかったデータがあります.\n　<x:y> %d行目 1件\n"
                                     "　<a:b> %d行目 1件\n",
                                     line, line);
  EXPECT_TRUE(told);
}
