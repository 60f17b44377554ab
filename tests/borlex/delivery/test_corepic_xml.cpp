// COREPIC.XML: the file byte for byte (order, numbers, the continuous kind,
// escaping), its reading in any layout, and the real delivery's file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <string>
#include <vector>

#include "borlex/delivery/corepic_xml.h"
#include "borlex/delivery/mgmt_file.h"
#include "tests/borlex/delivery/delivery_xml_check.h"

using namespace borlex;

namespace {

// The header ComposeCorePicXml must write, 6 CRLF lines, which is why line counts below start with
// 6.
const std::string kHead =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!DOCTYPE COREPICTURE SYSTEM \"CPIC0200.DTD\">\r\n"
    "<COREPICTURE DTD_version=\"2.00\">\r\n"
    "<基礎情報>\r\n"
    "<適用要領基準>土木202602-01</適用要領基準>\r\n"
    "</基礎情報>\r\n";

// The comment is inserted as given; the trailer is 3 lines.
std::string Tail(const std::string& comment) {
  return "<コメント>" + comment + "</コメント>\r\n<ソフトメーカ用TAG>2026</ソフトメーカ用TAG>\r\n</COREPICTURE>\r\n";
}

// Ten strings in the order of the record's elements. Record({}) gives the all-empty record written
// for a file without rows.
struct Rec {
  std::string file, name, serial, top, bottom, date, time, weather, place, comment;
};

// Each record is 12 lines: the open tag, ten elements and the close tag.
std::string Record(const Rec& r) {
  return "<ボーリングコア写真情報>\r\n"
         "<写真ファイル名>" + r.file + "</写真ファイル名>\r\n"
         "<ボーリング名>" + r.name + "</ボーリング名>\r\n"
         "<ボーリング連番>" + r.serial + "</ボーリング連番>\r\n"
         "<コア上端深度>" + r.top + "</コア上端深度>\r\n"
         "<コア下端深度>" + r.bottom + "</コア下端深度>\r\n"
         "<撮影年月日>" + r.date + "</撮影年月日>\r\n"
         "<撮影時間>" + r.time + "</撮影時間>\r\n"
         "<撮影日天候>" + r.weather + "</撮影日天候>\r\n"
         "<撮影箇所>" + r.place + "</撮影箇所>\r\n"
         "<ボーリングコア写真コメント>" + r.comment + "</ボーリングコア写真コメント>\r\n"
         "</ボーリングコア写真情報>\r\n";
}

// CorePicRow fields run serial, photo, kind, file, name, top, bottom, date, time, weather, place,
// comment, as the expected row in the read test shows.
CorePicRow Row(const std::string& serial, const std::string& photo, const std::string& kind, const std::string& file,
               const std::string& top = "1.5", const std::string& bottom = "2") {
  return {serial, photo, kind, file, "B-1", top, bottom, "2024-05-01", "10:30", "晴れ", "現場", ""};
}

// Counts CRLF pairs; the search resumes 2 bytes past each one.
int Lines(const std::string& text) {
  int n = 0;
  for (std::size_t p = 0; (p = text.find("\r\n", p)) != std::string::npos; p += 2) ++n;
  return n;
}

}  // namespace

// Five rows in no order, including an empty top, a bottom that is no number, and depths needing
// rounding or padding.
TEST(CorePicXml, SerialThenCoreBeforeContinuousThenPhotoSerial) {
  CorePicFile file{"土木202602-01",
                   {Row("2", "1", "R", "R0002001.JPG"), Row("1", "2", "C", "C0001002.JPG"),
                    Row("2", "5", "C", "C0002005.JPG"), Row("7", "1", "C", "C0007001.JPG", "", "abc"),
                    Row("1", "1", "C", "C0001001.JPG", "3.14159", "12")},
                   "A&B<C>"};
  const Rec c{"", "B-1", "", "1.50", "2.00", "2024-05-01", "10:30", "晴れ", "現場", ""};
  auto with = [](Rec r, const std::string& name, const std::string& serial) {
    r.file = name;
    r.serial = serial;
    return r;
  };
  Rec first = with(c, "C0001001.JPG", "0001");
  // Depths are written with two decimals: 3.14159 becomes 3.14, 12 becomes 12.00 and 1.5 becomes
  // 1.50.
  first.top = "3.14";
  first.bottom = "12.00";
  Rec seventh = with(c, "C0007001.JPG", "0007");
  // An empty top is written as 0.00.
  seventh.top = "0.00";
  seventh.bottom = "abc";  // what is no number is written as it stands, never 0.00
  // The continuous photo writes what its cells hold, as any other (a file's date is carried).
  const Rec continuous = with(c, "R0002001.JPG", "0002");
  // Serial 1's photos 1 and 2 come first, then serial 2 with core photo 5 ahead of continuous
  // photo 1, then serial 7.
  const std::string expected = kHead + Record(first) + Record(with(c, "C0001002.JPG", "0001")) +
                               Record(with(c, "C0002005.JPG", "0002")) + Record(continuous) + Record(seventh) +
                               Tail("A&amp;B&lt;C&gt;");
  const std::string bytes = ComposeCorePicXml(file);
  EXPECT_EQ(bytes, expected);
  // 6 header lines + 5 records × 12 + 3 trailer lines = 69.
  EXPECT_EQ(Lines(bytes), 6 + 5 * 12 + 3);
}

TEST(CorePicXml, ReadTakesPhotoSerialAndKindFromTheFileNameAndDropsShortNames) {
  // The second record is dropped for its short name, and the record placed after the closing tag
  // is not read, leaving 2 rows.
  const std::string text = kHead +
                           Record({"C0012003.JPG", "B-12", "12", "1.00", "2.00", "2024-05-01", "", "", "", "x&amp;y"}) +
                           Record({"C12.J", "short", "12", "", "", "", "", "", "", ""}) +
                           Record({"R0012004.JPG", "B-12", "0012", "", "", "", "", "", "", ""}) + Tail("end") +
                           Record({"C0012009.JPG", "after", "12", "", "", "", "", "", "", ""});
  const CorePicRead read = ReadCorePicXml(text);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.guideline, "土木202602-01");
  EXPECT_EQ(read.file.comment, "end");
  ASSERT_EQ(read.file.rows.size(), 2u);
  const CorePicRow first = {"12", "003", "C", "C0012003.JPG", "B-12", "1.00", "2.00", "2024-05-01", "", "", "",
                            "x&y"};
  EXPECT_EQ(read.file.rows[0], first);
  EXPECT_EQ(read.file.rows[1][kPicSerial], "0012");
  EXPECT_EQ(read.file.rows[1][kPicPhoto], "004");
  EXPECT_EQ(read.file.rows[1][kPicKind], "R");
  // A text with another root element gives no marker.
  EXPECT_FALSE(ReadCorePicXml("<COREPIC><ボーリングコア写真情報/></COREPIC>").marker);
}

TEST(CorePicXml, ARecordLackingAnElementLosesNothingAfterIt) {
  std::string second = Record({"C0001002.JPG", "B-1", "1", "1.00", "2.00", "", "", "", "", ""});
  const std::string gone = "<撮影時間></撮影時間>\r\n";
  // The second record loses its 撮影時間 element entirely.
  second.erase(second.find(gone), gone.size());
  const std::string text = kHead + Record({"C0001001.JPG", "B-1", "1", "", "", "", "", "", "", ""}) + second +
                           Record({"C0001003.JPG", "B-1", "1", "", "", "", "", "", "", ""}) + Tail("");
  const CorePicRead read = ReadCorePicXml(text);
  ASSERT_EQ(read.file.rows.size(), 3u);
  // The records after the shortened one are still read with their own photos.
  EXPECT_EQ(read.file.rows[1][kPicPhoto], "002");
  EXPECT_EQ(read.file.rows[2][kPicPhoto], "003");
}

// A double-byte character across the photo serial's bytes is taken whole.
TEST(CorePicXml, ANameWithDoubleByteCharactersIsNeverCut) {
  const std::string text = kHead + Record({"C000表表.JPG", "B", "1", "", "", "", "", "", "", ""}) +
                           Record({"表0001001.JPG", "B", "1", "", "", "", "", "", "", ""}) + Tail("");
  const CorePicRead read = ReadCorePicXml(text);
  ASSERT_EQ(read.file.rows.size(), 2u);
  EXPECT_EQ(read.file.rows[0][kPicPhoto], "表表");
  EXPECT_EQ(read.file.rows[1][kPicKind], "表");
}

TEST(CorePicXml, ProposedNamesAndExtensions) {
  EXPECT_EQ(ProposedPhotoName("C", "12", "3"), "C0012003");
  EXPECT_EQ(ProposedPhotoName("R", "", ""), "R0000000");
  // Read whole by the number rule, never by first digits.
  EXPECT_EQ(ProposedPhotoName("C", "１２", " 3 "), "C0012003");
  // "12x" is no number as a whole, so the serial becomes 0000.
  EXPECT_EQ(ProposedPhotoName("C", "12x", "3"), "C0000003");
  // An extension must start with a dot followed by at least one more character, so "." and "J."
  // fail.
  for (const char* good : {".JPG", ".webp", ".j"}) EXPECT_TRUE(IsPhotoExtension(good)) << good;
  for (const char* bad : {"JPG", ".", "", "J."}) EXPECT_FALSE(IsPhotoExtension(bad)) << bad;
}

TEST(CorePicXml, TheRealDeliveryReadsItsRecords) {
  const std::string text = ReadDeliveryFixture("COREPIC.XML");
  ASSERT_FALSE(text.empty());
  const CorePicRead read = ReadCorePicXml(text);
  EXPECT_TRUE(read.marker);
  EXPECT_EQ(read.file.guideline, "土木201610-01");
  ASSERT_EQ(read.file.rows.size(), 3u);
  // On read the bottom keeps its text and the serial "1" stays unpadded, while photo and kind
  // still come from the file name.
  EXPECT_EQ(read.file.rows[1][kPicBottom], "10.03");
  EXPECT_EQ(read.file.rows[1][kPicPhoto], "002");
  EXPECT_EQ(read.file.rows[2][kPicKind], "R");
  EXPECT_EQ(read.file.rows[2][kPicSerial], "1");
}

// Valid against the public DTD of the delivery.
TEST(CorePicXml, ValidAgainstThePublicDtd) {
  CorePicFile file{"土木202602-01", {Row("2", "1", "R", "R0002001.JPG"), Row("1", "1", "C", "C0001001.JPG")}, "A&B<C>"};
  EXPECT_TRUE(XmllintAccepts(ComposeCorePicXml(file), "corepic_dtd_check.xml", "CPIC0200.DTD"));
}

// The DTD wants one photo or more: a file without rows holds one empty
// record, valid, and read back as no row.
TEST(CorePicXml, NoRowGivesOneEmptyRecordThatReadsBackAsNone) {
  // No rows give the 6 + 12 + 3 = 21 lines of one empty record. Reading that back yields no row,
  // and composing the result again gives the same bytes.
  const std::string bytes = ComposeCorePicXml(CorePicFile{"土木202602-01", {}, ""});
  EXPECT_EQ(bytes, kHead + Record({}) + Tail(""));
  EXPECT_EQ(Lines(bytes), 6 + 12 + 3);
  EXPECT_TRUE(XmllintAccepts(bytes, "corepic_empty_dtd_check.xml", "CPIC0200.DTD"));
  const CorePicRead read = ReadCorePicXml(bytes);
  EXPECT_TRUE(read.file.rows.empty());
  EXPECT_EQ(ComposeCorePicXml(read.file), bytes);
}

// Serials in four digits only when they are whole numbers: any other text is
// the file's own and stays as it stands.
TEST(CorePicXml, OnlyWholeNumberSerialsTakeFourDigits) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"1", "0001"}, {" 12 ", "0012"}, {"0012", "0012"}, {"12a", "12a"},
               {"1.5", "1.5"}, {"-3", "-3"},   {"", ""},         {"No.1", "No.1"}};
  for (const auto& c : cases) EXPECT_EQ(FourDigitSerial(c.in), c.out) << c.in;
}
