// An older exchange file's dates judged as every open judges a date: the
// files' own "not given" (0000-00-00) and its other spellings, a day without
// its month, a month without its day. Each followed from the older file
// through the save to the reopen of the save, and the same value met in a
// current file.
#include <string>
#include <vector>

#include "common/open_account.h"
#include "platform/text.h"
#include "tests/borlex/hub_open_save.h"

using namespace borlex;

class OldBedDatesTest : public HubOpenSaveTest {
 protected:
  // What the last open said of element: the headings it stands under.
  std::string SaidOf(const std::string& element) const {
    std::string out;
    for (const AccountEntry& e : openEntries)
      if (e.item.find(element) != std::string::npos) out += e.heading + "\n";
    return out;
  }
  // Opens a file as it stands (no header fragment is asked for) and saves it.
  std::string Reopen(const std::string& saved) { return OpenAndSave(saved); }
};

namespace {

std::string OlderFile(const std::string& survey, const std::string& water, const std::string& drilling) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
         "<!DOCTYPE ボーリング情報 SYSTEM \"BED0300.DTD\">\r\n"
         "<ボーリング情報 DTD_version=\"3.00\">\r\n"
         "<標題情報>\r\n<調査期間>\r\n"
         "<調査期間_開始年月日>" + survey + "</調査期間_開始年月日>\r\n"
         "<調査期間_終了年月日>1988-10-00</調査期間_終了年月日>\r\n"
         "</調査期間>\r\n</標題情報>\r\n"
         "<コア情報>\r\n"
         "<岩石土区分>\r\n<岩石土区分_下端深度>5.00</岩石土区分_下端深度>\r\n"
         "<岩石土区分_岩石土名>砂</岩石土区分_岩石土名>\r\n</岩石土区分>\r\n"
         "<孔内水位>\r\n<孔内水位_測定年月日>" + water + "</孔内水位_測定年月日>\r\n"
         "<孔内水位_掘削状況コード>1</孔内水位_掘削状況コード>\r\n"
         "<孔内水位_孔内水位>1.50</孔内水位_孔内水位>\r\n</孔内水位>\r\n"
         "<掘削工程>\r\n<掘削工程_測定年月日>" + drilling + "</掘削工程_測定年月日>\r\n"
         "<掘削工程_掘進深度>3.00</掘削工程_掘進深度>\r\n</掘削工程>\r\n"
         "</コア情報>\r\n</ボーリング情報>\r\n";
}

// The value of the first element named element in xml; "?" when none.
std::string ValueOf(const std::string& xml, const std::string& element) {
  const std::string open = "<" + element + ">";
  const std::size_t at = xml.find(open);
  if (at == std::string::npos) return "?";
  const std::size_t from = at + open.size();
  return xml.substr(from, xml.find('<', from) - from);
}

}  // namespace

// Each form in each of the three dates: the value saved and what the first
// open said of it; the reopen of the save says nothing of it, and a current
// file holding the form is named where the older one is (the current
// reader keeps a refused date as typed; a record of the older file keeps
// its place with that date empty).
TEST_F(OldBedDatesTest, EveryOpenJudgesADateAlikeAndTheSaveReopensSilent) {
  const std::string notDate = std::string(kAccountNotDate) + "\n";
  const std::string read = std::string(kAccountDateRead) + "\n";
  const std::string kept = std::string(kAccountDateKept) + "\n";
  struct Case {
    const char* form;
    const char* element;  // 0 survey start, 1 water, 2 drilling
    int which;
    const char* saved;
    std::string said;  // the headings it is named under
  } cases[] = {
      // The files' own "not given": kept so, without a word.
      {"0000-00-00", "調査期間_開始年月日", 0, "0000-00-00", ""},
      {"0000-00-00", "孔内水位_測定年月日", 1, "0000-00-00", ""},
      {"0000-00-00", "掘削工程_測定年月日", 2, "0000-00-00", ""},
      // Its other spellings: never a year made from nothing.
      {"0-0-0", "調査期間_開始年月日", 0, "0000-00-00", read},
      {"0年0月0日", "調査期間_開始年月日", 0, "0000-00-00", read},
      {"0-0-0", "孔内水位_測定年月日", 1, "0000-00-00", read},
      {"0年0月0日", "掘削工程_測定年月日", 2, "0000-00-00", read},
      // A period by its year and month, or its year: one rule with the
      // title's 調査期間 and the current files, kept as written.
      {"2004-12", "調査期間_開始年月日", 0, "2004-12", ""},
      {"2004-12", "孔内水位_測定年月日", 1, "2004-12", ""},
      {"2004-12", "掘削工程_測定年月日", 2, "2004-12", ""},
      {"2004", "調査期間_開始年月日", 0, "2004", ""},
      {"2004", "孔内水位_測定年月日", 1, "2004", ""},
      {"2004", "掘削工程_測定年月日", 2, "2004", ""},
      {"2004-00-00", "孔内水位_測定年月日", 1, "2004-00-00", ""},
      {"2004-00-00", "掘削工程_測定年月日", 2, "2004-00-00", ""},
      {"2004-12-00", "掘削工程_測定年月日", 2, "2004-12-00", ""},
      // A day without its month names another day: refused at the first
      // open as at every other (a record keeps its place, the date empty).
      {"2009-00-16", "掘削工程_測定年月日", 2, "", notDate},
      {"2021-00-11", "孔内水位_測定年月日", 1, "", notDate},
      {"2009-00-16", "調査期間_開始年月日", 0, "2009-00-16", kept},
      // A month without its day, a year alone: as written, silent.
      {"1988-10-00", "調査期間_開始年月日", 0, "1988-10-00", ""},
      {"1988-10-00", "孔内水位_測定年月日", 1, "1988-10-00", ""},
      {"2021-00-00", "孔内水位_測定年月日", 1, "2021-00-00", ""},
      {"1988-10-00", "掘削工程_測定年月日", 2, "1988-10-00", ""},
  };
  // The three dates as the older file names them and as the save does.
  const char* const older[] = {"調査期間_開始年月日", "孔内水位_測定年月日", "掘削工程_測定年月日"};
  const char* const current[] = {"調査期間_開始年月日", "孔内水位_測定年月日", "削孔工程_測定年月日"};
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(std::string(c.form) + " " + c.element));
    ASSERT_EQ(std::string(c.element), older[c.which]);
    const std::string plain = "2001-02-03";
    const std::string file = OlderFile(c.which == 0 ? c.form : plain, c.which == 1 ? c.form : plain,
                                       c.which == 2 ? c.form : plain);
    const std::string saved = OpenAndSave(file);
    const std::string element = current[c.which];
    EXPECT_EQ(ValueOf(saved, element), c.saved);
    EXPECT_EQ(plat::Cp932ToUtf8(SaidOf(c.element)), plat::Cp932ToUtf8(c.said));
    // The reopen of the save says nothing of it, unless it was kept as
    // typed and named (then named again, as at the first open).
    const std::string again = Reopen(saved);
    EXPECT_EQ(SaidOf(element), c.said == kept ? c.said : "");
    EXPECT_EQ(ValueOf(again, element), c.saved);
    // A current file holding the form: named where the older one was.
    const std::string tag = "<" + element + ">";
    const std::size_t at = saved.find(tag);
    ASSERT_NE(at, std::string::npos);
    std::string withForm = saved;
    withForm.replace(at, tag.size() + std::string(c.saved).size(), tag + c.form);
    Reopen(withForm);
    EXPECT_EQ(SaidOf(element).empty(), c.said.empty());
  }
}
