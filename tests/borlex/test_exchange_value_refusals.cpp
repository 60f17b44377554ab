// What the open of an exchange file does with a value the rules cannot read,
// a version written otherwise, a block given twice and a header value the
// file does not give: each real file changed in one place, opened with the
// hub's 開く and saved. The value refused costs that value alone, its record
// written with every other value; what was refused, read otherwise or filled
// in is named in the box after the open.
#include <gtest/gtest.h>

#include <string>

#include "borlex/bed_open.h"
#include "borlex/import/exchange_order.h"
#include "borlex/sections/record_codec.h"
#include "common/format_detect.h"
#include "common/observation_notes.h"
#include "common/record_tables.h"
#include "common/table_cells.h"
#include "common/open_account.h"
#include "platform/text.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

std::string Fixture(const char* name) { return ReadSourceFixture(std::string("borlex/import/fixtures/bed/") + name); }

// text with the first from replaced by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << plat::Cp932ToUtf8(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

class ExchangeValueRefusalsTest : public HubOpenSaveTest {
 protected:
  // Whether the account of the last open holds an entry under heading whose
  // item holds part.
  bool Said(const std::string& heading, const std::string& part) const {
    for (const AccountEntry& e : openEntries)
      if (e.heading == heading && e.item.find(part) != std::string::npos) return true;
    return false;
  }
};

// A drilling day and a water reading whose date is no calendar day keep
// their record with every other value; the date is left empty and named.
TEST_F(ExchangeValueRefusalsTest, ADateThatIsNoCalendarDayCostsTheDateNotTheRecord) {
  std::string file = Fixture("DELIVERY_3.00_rock_drilling_water.XML");
  file = Replaced(file, "<掘削工程_測定年月日>2013-01-05<", "<掘削工程_測定年月日>2011-02-30<");
  file = Replaced(file, "<掘削工程_測定年月日>2013-01-06<", "<掘削工程_測定年月日>0000-00-00<");
  std::string saved = OpenAndSave(file);
  EXPECT_NE(saved.find("<削孔工程_測定年月日></削孔工程_測定年月日>\r\n<削孔工程_削孔深度>5.00</削孔工程_削孔深度>\r\n"
                       "<削孔工程_ケーシング下端深度>2.00</削孔工程_ケーシング下端深度>"),
            std::string::npos);
  EXPECT_NE(saved.find("<削孔工程_削孔深度>11.00</削孔工程_削孔深度>\r\n<削孔工程_ケーシング下端深度>8.00<"),
            std::string::npos);
  EXPECT_EQ(Count(saved, "<削孔工程_測定年月日></削孔工程_測定年月日>"), 1);
  // The files' own "not given" is kept as written, as every open keeps it.
  EXPECT_EQ(Count(saved, "<削孔工程_測定年月日>0000-00-00</削孔工程_測定年月日>"), 1);
  EXPECT_TRUE(Said(kAccountNotDate, "掘削工程"));

  // A 4.00 water reading: its date emptied, named.
  file = Replaced(Fixture("BED0400.XML"), "<孔内水位_測定年月日>2001-05-20<", "<孔内水位_測定年月日>2001-02-30<");
  saved = OpenAndSave(file);
  EXPECT_NE(saved.find("<孔内水位_測定年月日></孔内水位_測定年月日>\r\n<孔内水位_削孔状況コード>1<"), std::string::npos);
  EXPECT_TRUE(Said(kAccountNotDate, "孔内水位"));

  // A date of another form the rule reads is written as its day, and said.
  file = Replaced(Fixture("DELIVERY_3.00_rock_drilling_water.XML"), "<掘削工程_測定年月日>2013-01-05<",
                  "<掘削工程_測定年月日>H25.1.5<");
  saved = OpenAndSave(file);
  EXPECT_NE(saved.find("<削孔工程_測定年月日>2013-01-05</削孔工程_測定年月日>\r\n<削孔工程_削孔深度>5.00<"),
            std::string::npos);
  EXPECT_TRUE(Said(kAccountDateRead, "掘削工程"));
}

// The save's formatters judge by the number rule: what it reads as no
// number stands as typed, never by its first digits, never inf.
TEST(ExchangeFormatters, WhatTheNumberRuleCannotReadIsWrittenAsTyped) {
  const std::string huge(401, '9');
  struct Case {
    ValueFormat format;
    std::string in, out;
  } cases[] = {
      {ValueFormat::Fixed2IfNumeric, "2,50", "2,50"},
      {ValueFormat::Fixed2IfNumeric, "1,002.50", "1,002.50"},
      {ValueFormat::Fixed2IfNumeric, huge, huge},
      {ValueFormat::Fixed2IfNumeric, "2.5", "2.50"},
      {ValueFormat::Fixed2IfNumeric, "２．５", "2.50"},
      {ValueFormat::Fixed2, "abc", "abc"},
      {ValueFormat::Fixed2, huge, huge},
      {ValueFormat::Fixed1IfNumeric, "3,5", "3,5"},
      {ValueFormat::Integer, "12x", "12x"},
      {ValueFormat::Integer, "12.7", "12"},
      {ValueFormat::Code3IfNumeric, "1,2", "1,2"},
      {ValueFormat::Code3IfNumeric, "7", "007"},
      {ValueFormat::Fixed3IfNotNegative, "-1", "-1"},
      {ValueFormat::Fixed3, "1e999", "1e999"},
      {ValueFormat::Fixed2, "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatValue(c.format, c.in), c.out) << plat::Cp932ToUtf8(c.in);
}

// A drilling record's casing depth "2,50" or "1,002.50" is saved as typed;
// a value that is no number in a field that holds only numbers costs that
// value alone (named), not its record; a record whose depth is no number is
// left out, named whole.
TEST_F(ExchangeValueRefusalsTest, ANumberIsNeverReadByItsFirstDigitsAndCostsOnlyItself) {
  std::string file = Fixture("DELIVERY_3.00_rock_drilling_water.XML");
  file = Replaced(file, "<掘削工程_ケーシング下端深度>2.00<", "<掘削工程_ケーシング下端深度>2,50<");
  file = Replaced(file, "<掘削工程_ケーシング下端深度>8.00<", "<掘削工程_ケーシング下端深度>1,002.50<");
  std::string saved = OpenAndSave(file);
  EXPECT_NE(saved.find("<削孔工程_削孔深度>5.00</削孔工程_削孔深度>\r\n<削孔工程_ケーシング下端深度>2,50<"),
            std::string::npos);
  EXPECT_NE(saved.find("<削孔工程_削孔深度>11.00</削孔工程_削孔深度>\r\n<削孔工程_ケーシング下端深度>1,002.50<"),
            std::string::npos);

  // The depth of a drilling record holds no number: the record is left out
  // and named whole; the others stay.
  const std::string plain = OpenAndSave(Fixture("DELIVERY_3.00_rock_drilling_water.XML"));
  file = Replaced(Fixture("DELIVERY_3.00_rock_drilling_water.XML"), "<掘削工程_掘進深度>5.00<",
                  "<掘削工程_掘進深度>5,00<");
  saved = OpenAndSave(file);
  EXPECT_EQ(Count(saved, "<削孔工程>"), Count(plain, "<削孔工程>") - 1);
  EXPECT_TRUE(Said(kAccountNotNumber, "掘削工程_掘進深度"));
}

// The version is read from the DOCTYPE's DTD and the attribute together.
TEST(ExchangeVersion, TheDoctypeAndTheAttributeAreReadTogetherAndADisagreementIsSaid) {
  const std::string doctype = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
                              "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">\r\n";
  struct Case {
    std::string root;
    int code;
    bool said;
  } cases[] = {
      {"<ボーリング情報 DTD_version=\"3.00\">", kFormatBed300, false},
      {"<ボーリング情報 DTD_version=\" 3.00 \">", kFormatBed300, true},
      {"<ボーリング情報 DTD_version=\"3.0\">", kFormatBed300, true},
      {"<ボーリング情報 DTD_version=\"\">", kFormatBed300, true},
      {"<ボーリング情報>", kFormatBed300, true},
      {"<ボーリング情報 DTD_version=\"4.00\">", kFormatBed300, true},
      {"<ボーリング情報 DTD_version=\"2.10\">", kFormatBed300, true},
  };
  for (const Case& c : cases) {
    std::string note;
    EXPECT_EQ(DetectExchangeFile(doctype + c.root + "\r\n</ボーリング情報>\r\n", &note), c.code)
        << plat::Cp932ToUtf8(c.root);
    EXPECT_EQ(note.find("BED0300.DTD") != std::string::npos, c.said) << plat::Cp932ToUtf8(c.root + " " + note);
  }
  // Without a DOCTYPE the attribute alone tells, read by its number.
  std::string note;
  EXPECT_EQ(DetectExchangeFile("<ボーリング情報 DTD_version=\"4.0\">\r\n</ボーリング情報>", &note), kFormatBed400);
  EXPECT_NE(note.find("4.00"), std::string::npos);
  EXPECT_EQ(DetectExchangeFile("<ボーリング情報 DTD_version=\"7.00\">\r\n</ボーリング情報>"), kFormatBedOther);
  // A DTD named in lower case and with a folder.
  EXPECT_EQ(DetectExchangeFile("<!DOCTYPE ボーリング情報 SYSTEM 'dtd/bed0210.dtd'>\r\n"
                               "<ボーリング情報 DTD_version=\"2.10\">\r\n</ボーリング情報>"),
            kFormatBed210);
}

// The root and the DOCTYPE are found after any number of comments and
// processing instructions, before the DOCTYPE or between it and the root.
TEST(ExchangeVersion, TheRootIsFoundAfterAnyNumberOfCommentsAndInstructions) {
  for (int n : {0, 1, 6, 7, 8, 40}) {
    std::string before, between;
    for (int i = 0; i < n; ++i) {
      before += "<?pi" + std::to_string(i) + " x?>\r\n<!-- " + std::to_string(i) + " -->\r\n";
      between += "<?style type=\"text/xsl\" href=\"a.xsl\"?>\r\n";
    }
    const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + before +
                             "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">\r\n" + between;
    std::string note;
    // The DOCTYPE decides over a missing attribute: no version lost.
    EXPECT_EQ(DetectExchangeFile(head + "<ボーリング情報>\r\n</ボーリング情報>\r\n", &note), kFormatBed300) << n;
    EXPECT_EQ(DetectExchangeFile(head + "<ボーリング情報 DTD_version=\"3.00\">\r\n</ボーリング情報>\r\n"),
              kFormatBed300)
        << n;
    EXPECT_EQ(DetectExchangeFile(before + "<ボーリング情報 DTD_version=\"2.10\">\r\n</ボーリング情報>\r\n"),
              kFormatBed210)
        << n;
  }
}

// A real file whose attribute is written otherwise saves the same values as
// the file itself, and the open says how it read the version.
TEST_F(ExchangeValueRefusalsTest, AFileWhoseVersionAttributeIsWrittenOtherwiseSavesTheSameValues) {
  const std::string file = Fixture("BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml");
  const std::string plain = OpenAndSave(file);
  for (const char* attribute : {" 4.00 ", "4.0", "", "3.00"}) {
    const std::string saved =
        OpenAndSave(Replaced(file, "DTD_version=\"4.00\"", std::string("DTD_version=\"") + attribute + "\""));
    EXPECT_EQ(ElementValuesOf(saved), ElementValuesOf(plain)) << attribute;
    bool told = false;
    for (const AccountEntry& e : openEntries) told = told || e.heading.find("BED0400.DTD") != std::string::npos;
    EXPECT_TRUE(told) << attribute;
  }
}

// コア情報 given twice: the first is read whole, the copy named at its line.
TEST_F(ExchangeValueRefusalsTest, ASecondCoreInformationBlockIsNamedAndTheFirstIsReadWhole) {
  for (const char* name : {"DELIVERY_2.10_soil.XML", "BOREHOLE_KIK-NET_BED10121000020023.xml"}) {
    const std::string file = Fixture(name);
    const std::string plain = OpenAndSave(file);
    const std::size_t start = file.find("<コア情報>");
    const std::size_t end = file.find("</コア情報>") + std::string("</コア情報>").size();
    ASSERT_NE(start, std::string::npos);
    std::string twice = file;
    twice.insert(end, file.substr(start, end - start));
    const std::string saved = OpenAndSave(twice);
    EXPECT_EQ(ElementValuesOf(saved), ElementValuesOf(plain)) << name;
    EXPECT_TRUE(Said(kAccountSecondBlock, "<コア情報>")) << name;
    // The current file saved holds it twice too.
    std::string current = plain;
    const std::size_t cs = current.find("<コア情報>");
    const std::size_t ce = current.find("</コア情報>") + std::string("</コア情報>\r\n").size();
    current.insert(ce, current.substr(cs, ce - cs));
    EXPECT_EQ(ElementValuesOf(OpenAndSave(current)), ElementValuesOf(plain)) << name;
    EXPECT_TRUE(Said(kAccountSecondBlock, "<コア情報>")) << name;
  }
}

// The publication flag and the standards a file does not give are filled
// in, as the format needs, and named with the page that changes them.
TEST_F(ExchangeValueRefusalsTest, AHeaderValueFilledInIsNamedWithWhereItIsChanged) {
  // 2.10 states neither.
  std::string saved = OpenAndSave(Fixture("DELIVERY_2.10_soil.XML"));
  EXPECT_NE(saved.find("<公開フラグ_コード>1</公開フラグ_コード>"), std::string::npos);
  EXPECT_NE(saved.find("<適用規格>JIS A 0205-2019</適用規格>"), std::string::npos);
  EXPECT_TRUE(Said(kAccountFilledFlag, "<公開フラグ_コード> 1"));
  EXPECT_TRUE(Said(kAccountFilledStandards, "JIS A 0205-2019"));
  EXPECT_TRUE(Said(kAccountFilledStandards, "JIS A 0206-2023"));
  EXPECT_NE(std::string(kAccountFilledFlag).find("0 基礎情報"), std::string::npos);
  // 4.00 states both: nothing is filled in, nothing said.
  saved = OpenAndSave(Fixture("BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml"));
  EXPECT_NE(saved.find("<適用規格>JIS A 0205-2012</適用規格>"), std::string::npos);
  EXPECT_FALSE(Said(kAccountFilledFlag, ""));
  EXPECT_FALSE(Said(kAccountFilledStandards, ""));
}

// A note cut at its byte limit is named with where the cut begins and how
// much it took, in characters the user counts (a double-byte one is one).
TEST(LongNotes, ACutSaysWhereAndHowMuchInCharacters) {
  ExchangeTables tables;
  tables.K(1, kNoteTopColumn) = "2.50";
  std::string note;
  for (int i = 0; i < 1029; ++i) note += "表";
  tables.K(1, kNoteTextColumn) = note;
  OpenAccount account;
  EXPECT_EQ(TruncateLongObservations(tables, 1600, account), 1);
  EXPECT_EQ(tables.K(1, kNoteTextColumn).size(), 1601u);
  ASSERT_EQ(account.Entries().size(), 1u);
  EXPECT_EQ(account.Entries()[0].item, "観察記事 2.50m～ 801字目から229字");
  EXPECT_NE(account.Entries()[0].heading.find("1600バイト(全角800字)"), std::string::npos);
}

}  // namespace

// A second layer name of blanks alone, as writers that pad an empty field
// write it, is no second name: the file saves as the one whose second names
// are empty, and says nothing of it.
TEST_F(ExchangeValueRefusalsTest, ASecondLayerNameOfBlanksAloneIsNoSecondName) {
  const std::string file = Fixture("DELIVERY_2.10_soil.XML");
  const std::string empty = "<土質岩種区分_土質岩種区分2></土質岩種区分_土質岩種区分2>";
  ASSERT_EQ(Count(file, empty), 2);
  const std::string plain = OpenAndSave(file);
  const auto plainEntries = openEntries;
  for (const char* blanks : {" ", "  ", "\t", "　"}) {
    SCOPED_TRACE(plat::Cp932ToUtf8(blanks));
    std::string padded = file;
    for (std::size_t at = padded.find(empty); at != std::string::npos; at = padded.find(empty, at + 1))
      padded.insert(at + empty.find("</"), blanks);
    EXPECT_EQ(OpenAndSave(padded), plain);
    EXPECT_EQ(openEntries.size(), plainEntries.size());
  }
  EXPECT_EQ(plain.find("・ <"), std::string::npos);
}

// A date of the title or of a record written in another spelling is saved
// as its day and named; one that is no calendar day is saved as typed and
// named; none (0000-00-00) silently.
TEST_F(ExchangeValueRefusalsTest, EveryDateOfACurrentFileIsJudgedByTheDateRule) {
  const std::string current = OpenAndSave(Fixture("DELIVERY_3.00_rock_drilling_water.XML"));
  ASSERT_NE(current.find("<削孔工程_測定年月日>2013-01-05<"), std::string::npos);
  const std::string start = "<調査期間_開始年月日>";
  const std::size_t at = current.find(start);
  ASSERT_NE(at, std::string::npos);
  const std::string startValue = current.substr(at + start.size(), current.find('<', at + start.size()) - at - start.size());
  // What the file's other values have the open name (its older chart form
  // code) is named whatever the dates hold.
  OpenAndSave(current);
  std::vector<std::string> others;
  for (const AccountEntry& e : openEntries) others.push_back(e.heading + e.item);
  struct Case {
    const char* form;
    const char* saved;
    const char* heading;
  } cases[] = {
      {"平成21年12月17日", "2009-12-17", kAccountDateRead},
      {"H14-10-01", "2002-10-01", kAccountDateRead},
      {"\r\n\t\t2009-12-17\r\n\t", "2009-12-17", nullptr},
      // The files' own "not given": kept so, silent; another spelling of it
      // written so, named (never a year 2000 from a 0).
      {"0000-00-00", "0000-00-00", nullptr},
      {"0年0月0日", "0000-00-00", kAccountDateRead},
      {"2015-02-29", "2015-02-29", kAccountDateKept},
      {"2011-13-01", "2011-13-01", kAccountDateKept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.form));
    std::string file = Replaced(current, start + startValue + "<", start + c.form + "<");
    file = Replaced(file, "<削孔工程_測定年月日>2013-01-05<", std::string("<削孔工程_測定年月日>") + c.form + "<");
    const std::string saved = OpenAndSave(file);
    EXPECT_NE(saved.find(start + c.saved + "<"), std::string::npos);
    EXPECT_NE(saved.find(std::string("<削孔工程_測定年月日>") + c.saved + "<"), std::string::npos);
    if (c.heading) {
      EXPECT_TRUE(Said(c.heading, "調査期間_開始年月日"));
      EXPECT_TRUE(Said(c.heading, "削孔工程_測定年月日"));
    } else {
      std::vector<std::string> named;
      for (const AccountEntry& e : openEntries) named.push_back(e.heading + e.item);
      EXPECT_EQ(named, others);
    }
  }
}
