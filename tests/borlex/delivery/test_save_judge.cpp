// The judge a save asks before writing: what the open of the same kind would
// name, drop or change is named at the save; a value is written as it reads
// back (no blanks at either end: the dialogs' saves name that cut, see
// test_end_blanks_at_save.cpp); a block given twice reads as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "borlex/delivery/corepic_xml.h"
#include "borlex/delivery/grndtst_xml.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/othrfls_xml.h"
#include "borlex/delivery/save_judge.h"
#include "borlex/delivery/soil_test_xml.h"
#include "common/element_reader.h"

using namespace borlex;

namespace {

CorePicRow Photo(const std::string& serial, const std::string& file, const std::string& top = "1.00") {
  CorePicRow row;
  row[kPicSerial] = serial;
  row[kPicPhoto] = "1";
  row[kPicKind] = "C";
  row[kPicFile] = file;
  row[kPicName] = "B-1";
  row[kPicTop] = top;
  row[kPicBottom] = "2.00";
  return row;
}

}  // namespace

// The writer stores a value without the blanks at its ends, since every
// reader trims them: what is written reads back, and a second save gives the
// same bytes. The cut is not silent: a dialog's save composes inside
// EndBlanksCuts and names each such value before writing.
TEST(SaveJudge, ValuesAreStoredWithoutTheBlanksEveryReaderTrims) {
  struct Case {
    const char* typed;
    const char* stored;
  } cases[] = {
      {"調査名  ", "調査名"}, {"a.pdf  ", "a.pdf"}, {"\t B-1 \t", "B-1"}, {"  ", ""},
      {"a  b", "a  b"},      {"　全角　", "　全角　"},  // a full-width blank is text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(StoredValueText(c.typed), c.stored);
    EXPECT_EQ(ElementLine("調査名", c.typed), std::string("<調査名>") + c.stored + "</調査名>\r\n");
  }
  // Saved, read and saved again: the same bytes.
  OthrFlsFile file{"土木202602-01", {{"a.pdf  ", "ソフト ", " 内容", "コメント  "}}, "全体  "};
  const std::string bytes = ComposeOthrFlsXml(file);
  EXPECT_EQ(ComposeOthrFlsXml(ReadOthrFlsXml(bytes).file), bytes);
  EXPECT_TRUE(OthrFlsSaveFindings(bytes).Empty());
}

// Every photo the open would leave out or change is named at the save, with
// the heading the open names it under; a sound photo is not.
TEST(SaveJudge, CorePicEntriesTheOpenWouldDropAreNamedAtTheSave) {
  struct Case {
    const char* what;
    CorePicRow row;
    std::string heading;  // "" when nothing is to be named
  } cases[] = {
      {"a sound photo", Photo("1", "C0001001.JPG"), ""},
      {"追加 never pressed: no file name", Photo("1", ""), kShortPhotoNameHeading},
      {"a file name 2", Photo("1", "2"), kShortPhotoNameHeading},
      {"a depth C:\\x", Photo("1", "C0001001.JPG", "C:\\x"), kNotNumberKeptHeading},
      {"a depth of 300 characters", Photo("1", "C0001001.JPG", std::string(300, '9') + "x"), kNotNumberKeptHeading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = ComposeCorePicXml(CorePicFile{"土木202602-01", {c.row}, ""});
    const OpenAccount findings = CorePicSaveFindings(bytes);
    if (c.heading.empty()) {
      EXPECT_TRUE(findings.Empty()) << findings.WholeMessage();
      continue;
    }
    ASSERT_FALSE(findings.Empty());
    EXPECT_EQ(findings.Entries()[0].heading, c.heading);
    EXPECT_GT(findings.Entries()[0].line, 0);
    // The question names the file and, as the hub's, asks whether to stop
    // the save; no writes it as it is.
    const std::string question = SaveFindingsQuestion("COREPIC.XML", findings);
    EXPECT_NE(question.find("COREPIC.XML"), std::string::npos);
    EXPECT_NE(question.find(c.heading), std::string::npos);
    EXPECT_NE(question.find("保存を中止しますか？\n[いいえ] はこのまま保存します."), std::string::npos);
  }
}

// A kind letter that the file name contradicts: the open takes the kind from
// the name, so the file written again would stand in another order. Named
// by the element and line where the two first differ.
TEST(SaveJudge, ARewriteThatWouldDifferIsNamedWithItsLine) {
  CorePicRow second = Photo("1", "R0001002.JPG");
  second[kPicPhoto] = "2";
  CorePicRow first = Photo("1", "C0001009.JPG");
  first[kPicKind] = "R";  // typed in the grid: the name says C
  first[kPicPhoto] = "9";
  const std::string bytes = ComposeCorePicXml(CorePicFile{"土木202602-01", {first, second}, ""});
  const OpenAccount findings = CorePicSaveFindings(bytes);
  ASSERT_EQ(findings.Entries().size(), 1u);
  EXPECT_EQ(findings.Entries()[0].heading, kRewriteDiffersHeading);
  EXPECT_EQ(findings.Entries()[0].item, "<写真ファイル名>");
  EXPECT_EQ(findings.Entries()[0].line, 8);

  OpenAccount none;
  AccountRewriteDiffers("a\r\n<b>1</b>\r\n", "a\r\n<b>1</b>\r\n", none);
  EXPECT_TRUE(none.Empty());
  AccountRewriteDiffers("a\r\n<b>1</b>\r\n", "a\r\n", none);
  ASSERT_EQ(none.Entries().size(), 1u);
  EXPECT_EQ(none.Entries()[0].item, "<b>");
  EXPECT_EQ(none.Entries()[0].line, 2);
}

// A site whose 地点名 is blank is written and read back as a site.
TEST(SaveJudge, AGrndTstSiteWithABlankNameReadsBack) {
  GrndTstSite named, blank;
  named.values[0] = "BV-1";
  blank.values[0] = "  ";
  blank.values[1] = "BRG0002";
  const std::string bytes = ComposeGrndTst(GrndTstFile{"土木202602-01", "", {named, blank}});
  const GrndTstRead read = ReadGrndTst(bytes);
  ASSERT_EQ(read.file.sites.size(), 2u);
  EXPECT_EQ(read.file.sites[1].values[1], "BRG0002");
  EXPECT_TRUE(GrndTstSaveFindings(bytes).Empty()) << GrndTstSaveFindings(bytes).WholeMessage();
}

// A soil-test list whose 標題情報 is given twice: the first copy's values
// stay, another value of the second is named with its line, never put in
// the first's place.
TEST(SaveJudge, ASoilTestListsSecondTitleBlockDoesNotReplaceTheFirst) {
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<SOILTESTLIST DTD_version=\"5.00\">\r\n"
      "<標題情報>\r\n<調査名>一つ目</調査名>\r\n<整理年月日></整理年月日>\r\n</標題情報>\r\n"
      "<標題情報>\r\n<調査名>二つ目</調査名>\r\n<整理年月日>2026-02-01</整理年月日>\r\n</標題情報>\r\n"
      "<コメント></コメント>\r\n</SOILTESTLIST>\r\n";
  const SoilTestRead read = ReadSoilTestList(text);
  EXPECT_EQ(read.header.at(1000), "一つ目");
  EXPECT_EQ(read.header.at(1008), "2026-02-01");  // the first left it empty
  // A title value, not a test value: counted and worded as such.
  EXPECT_EQ(read.left.values, 0);
  EXPECT_EQ(read.left.otherValues, 1);
  bool named = false;
  for (const AccountEntry& e : read.account.Entries())
    named |= e.item.find("調査名") != std::string::npos && e.line == 8;
  EXPECT_TRUE(named) << read.account.WholeMessage();
}

// The question gives the lines of the file the user opened: each finding
// takes the line of the same entry of that open (the n-th of a kind for the
// n-th); one the open did not name, or any without an opened file, names
// no line, since the lines of bytes not yet written mean nothing to the user.
TEST(SaveJudge, FindingsTakeTheLinesOfTheFileOpened) {
  OpenAccount opened;
  opened.Add(kNotNumberKeptHeading, "<孔口標高>", 8);
  opened.Add(kNotNumberKeptHeading, "<孔口標高>", 30);
  opened.Add(kAccountFullWidthNumber, "<総削孔長>", 9);
  OpenAccount findings;
  findings.Add(kNotNumberKeptHeading, "<孔口標高>", 21);
  findings.Add(kNotNumberKeptHeading, "<孔口標高>", 54);
  findings.Add(kNotNumberKeptHeading, "<総削孔長>", 22);  // not named so by the open
  findings.Add(kRewriteDiffersHeading, "<測地系>", 20);
  struct Case {
    const char* what;
    const OpenAccount* opened;
    std::vector<int> lines;
  } cases[] = {
      {"a file opened", &opened, {8, 30, 0, 0}},
      {"no file opened", nullptr, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OpenAccount shown = FindingsAtOpenedLines(findings, c.opened);
    ASSERT_EQ(shown.Entries().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(shown.Entries()[i].line, c.lines[i]) << i;
      EXPECT_EQ(shown.Entries()[i].item, findings.Entries()[i].item) << i;
      EXPECT_EQ(shown.Entries()[i].heading, findings.Entries()[i].heading) << i;
    }
  }
}

// The words of the question: the headings say what the open would do; the
// sentence before them claims nothing of its own; the last lines ask, as
// the hub's save does, whether to stop (yes) or save as it is (no).
TEST(SaveJudge, TheQuestionAsksWhetherToStopAsTheHubDoes) {
  OpenAccount findings;
  findings.Add(kNotNumberKeptHeading, "<孔口標高>", 8);
  EXPECT_EQ(SaveFindingsQuestion("BORING.XML", findings),
            "BORING.XML をこのまま保存して開き直すと、次のようになります.\n"
            "数値として読めない値があります. そのまま読み込みました.\n"
            "　<孔口標高> 8行目 1件\n"
            "\n保存を中止しますか？\n[いいえ] はこのまま保存します.");
}

// What a soil-test list's open left out is worded by what it was: a title
// value given twice is no test value.
TEST(SaveJudge, ARepeatedTitleValueIsNotCalledATestValue) {
  SoilTestLeftOut left;
  left.otherValues = 2;
  left.values = 1;
  EXPECT_EQ(SoilTestLeftOutLines(left),
            (std::vector<std::string>{
                "置き場所のない試験値 1件",
                "基礎情報・標題情報・位置情報の、入れる所のない値や繰り返された項目の二つ目の値 2件"}));
}
