// OTHRFLS.XML: the file byte for byte in grid order, rows without a file
// name skipped without losing the rows below, its reading, the real file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <string>

#include "borlex/delivery/othrfls_xml.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

// The expected header of every composed file, with guideline 土木202602-01 and CRLF line ends, so
// comparisons are byte for byte.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE OTHERFILES SYSTEM \"OTHR0110.DTD\">\r\n"
    "<OTHERFILES DTD_version=\"1.10\">\r\n"
    "<基礎情報>\r\n"
    "<適用要領基準>土木202602-01</適用要領基準>\r\n"
    "</基礎情報>\r\n";

// The caller passes the comment already escaped, since this is the text the writer must produce.
std::string Tail(const std::string& comment) {
  return "<コメント>" + comment + "</コメント>\r\n<ソフトメーカ用TAG>2026</ソフトメーカ用TAG>\r\n</OTHERFILES>\r\n";
}

// Each expected record always holds all four child elements, empty or not.
std::string Record(const std::string& file, const std::string& soft, const std::string& content,
                   const std::string& comment) {
  return "<その他電子情報>\r\n"
         "<電子データファイル名>" + file + "</電子データファイル名>\r\n"
         "<電子データ用ソフトウェア名>" + soft + "</電子データ用ソフトウェア名>\r\n"
         "<電子データファイル内容>" + content + "</電子データファイル内容>\r\n"
         "<その他コメント>" + comment + "</その他コメント>\r\n"
         "</その他電子情報>\r\n";
}

}  // namespace

TEST(OthrFlsXml, GridOrderAndARowWithoutFileNameKeepsItsValues) {
  OthrFlsFile file{"土木202602-01",
                   {{"Z.PDF", "Acro", "結果", ""}, {"A.PDF", "", "", "c&d"}, {"", "", "ピット柱状図", ""},
                    {"", "", "", ""}, {"B.DOC", "Word", "報告", "表"}},
                   "A&B<C>"};
  // The all-empty fourth row is left out, but the row with only a content is kept, and the rows
  // below keep their order; & < > become entities.
  EXPECT_EQ(ComposeOthrFlsXml(file), kHead + Record("Z.PDF", "Acro", "結果", "") + Record("A.PDF", "", "", "c&amp;d") +
                                          Record("", "", "ピット柱状図", "") + Record("B.DOC", "Word", "報告", "表") +
                                          Tail("A&amp;B&lt;C&gt;"));
  // The file holds one record or more: without a row, one empty record.
  const std::string none = ComposeOthrFlsXml(OthrFlsFile{"土木202602-01", {{"", "", "", ""}}, ""});
  // With no filled row, one empty record is still written.
  EXPECT_EQ(none, kHead + Record("", "", "", "") + Tail(""));
  EXPECT_TRUE(XmllintAccepts(none, "OTHRFLS_none.XML", "OTHR0110.DTD"));
  // It reads back as no row, and saves to the same bytes.
  const OthrFlsRead read = ReadOthrFlsXml(none);
  EXPECT_TRUE(read.file.rows.empty());
  // An empty row list composes to the same single empty record.
  EXPECT_EQ(ComposeOthrFlsXml(read.file), none);
}

TEST(OthrFlsXml, ReadsRecordsByNameUpToTheComment) {
  // The second record gives only a file name; the record after the comment's tail must not be
  // read.
  const std::string text = kHead + Record("A.PDF", "s", "c", "x&amp;y") +
                           "<その他電子情報><電子データファイル名>B.PDF</電子データファイル名></その他電子情報>" +
                           Tail("end") + Record("C.PDF", "", "", "");
  const OthrFlsRead read = ReadOthrFlsXml(text);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.comment, "end");
  // Two rows, because the record after コメント is ignored.
  ASSERT_EQ(read.file.rows.size(), 2u);
  // The entity in the comment reads back as a plain &.
  EXPECT_EQ(read.file.rows[0], (OthrFlsRow{"A.PDF", "s", "c", "x&y"}));
  // The missing children read as empty strings.
  EXPECT_EQ(read.file.rows[1], (OthrFlsRow{"B.PDF", "", "", ""}));
  // With another root element, marker stays false.
  EXPECT_FALSE(ReadOthrFlsXml("<OTHER><その他電子情報/></OTHER>").marker);
}

TEST(OthrFlsXml, TheRealDeliveryReadsItsRecords) {
  const std::string text = ReadDeliveryFixture("OTHRFLS.XML");
  ASSERT_FALSE(text.empty());
  const OthrFlsRead read = ReadOthrFlsXml(text);
  EXPECT_TRUE(read.marker);
  // The guideline comes from 適用要領基準 as the file gives it.
  EXPECT_EQ(read.file.guideline, "土木200406-01");
  ASSERT_EQ(read.file.rows.size(), 3u);
  EXPECT_EQ(read.file.rows[2], (OthrFlsRow{"D LIST3.PDF", "Adobe Acrobat7.0", "変状土室内CBR試験結果", ""}));
}

TEST(OthrFlsXml, ValidAgainstThePublicDtd) {
  // Holds an empty middle row and a bare & in a value.
  OthrFlsFile file{"土木202602-01", {{"A.PDF", "Acro", "結果&", ""}, {"", "", "", ""}, {"B.PDF", "", "", "c"}}, "x"};
  EXPECT_TRUE(XmllintAccepts(ComposeOthrFlsXml(file), "othrfls_dtd_check.xml", "OTHR0110.DTD"));
}

// What follows the software maker's tag is named with its line; a
// processing instruction inside a value is dropped from it and named.
TEST(OthrFlsXml, WhatFollowsTheTagAndMarkupInValuesAreNamed) {
  std::string text = kHead + Record("a.pdf", "soft", "図<?pi x?>面", "") + Tail("c");
  // The unknown element goes between the maker's tag and the root close.
  text.insert(text.find("</OTHERFILES>"), "<未知>x</未知>\r\n");
  const OthrFlsRead read = ReadOthrFlsXml(text);
  ASSERT_EQ(read.file.rows.size(), 1u);
  // The processing instruction is cut out, joining 図 and 面.
  EXPECT_EQ(read.file.rows[0][2], "図面");
  EXPECT_EQ(read.account.Message(),
            std::string(kAccountCommentInValue) + "\n　<電子データファイル内容> 10行目 1件\n" +
                "このファイルには保存できないデータがあります. 保存するとなくなります.\n　<未知> 15行目 1件\n");
}
