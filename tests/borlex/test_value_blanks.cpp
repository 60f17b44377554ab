// Blanks at a value's ends in the boring exchange file: half-width, full-width
// and tabs, before and after the text, belong to the value on every road. A
// file opened and saved keeps them; a page confirmed without an edit keeps
// them; what is typed is saved as typed, and opened again the page shows it
// and saves it the same. A number keeps its value: its format drops the
// blanks around it, once. Judged by the bytes of the files saved, against
// lines written out here.
#include <string>
#include <utility>
#include <vector>

#include "borlex/header_page.h"
#include "common/strings.h"
#include "borlex/page_runner.h"
#include "borlex/pages/free_info_page.h"
#include "borlex/pages/geologic_age_page.h"
#include "borlex/pages/obs_notes_page.h"
#include "borlex/pages/title_page.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

// Values with blanks at their ends, and one without.
const std::vector<std::string> kValues = {
    "調査名  ", "  調査名", "調査名　", "　調査名　", "調査\t名\t", "\t 調査名　 \t", "調査名",
};

enum : int { kUpper = 1006, kLower = 1010, kAgeName = 1011, kNote = 1011, kRemark = 1006, kSurveyName = 1000 };

// A record of 地質時代 as the page writes it.
std::string AgeRecord(const std::string& upper, const std::string& lower, const std::string& name) {
  return "<地質時代>\r\n<地質時代_上端深度>" + upper + "</地質時代_上端深度>\r\n<地質時代_下端深度>" + lower +
         "</地質時代_下端深度>\r\n<地質時代_地質時代名>" + name +
         "</地質時代_地質時代名>\r\n<地質時代_形成年代上限></地質時代_形成年代上限>\r\n"
         "<地質時代_形成年代下限></地質時代_形成年代下限>\r\n<地質時代_変成年代上限></地質時代_変成年代上限>\r\n"
         "<地質時代_変成年代下限></地質時代_変成年代下限>\r\n</地質時代>\r\n";
}

// A record of 観察記事 as the page writes it.
std::string NoteRecord(const std::string& note) {
  return "<観察記事>\r\n<観察記事_上端深度>1.00</観察記事_上端深度>\r\n<観察記事_下端深度>2.00</観察記事_下端深度>\r\n"
         "<観察記事_記事>" +
         note + "</観察記事_記事>\r\n</観察記事>\r\n";
}

std::string Header(const std::string& remark) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
         "<!DOCTYPE ボーリング情報 SYSTEM \"BED0500.DTD\">\r\n"
         "<ボーリング情報 DTD_version=\"5.00\">\r\n"
         "<基礎情報>\r\n"
         "<適用規格>JIS A 0205-2019</適用規格>\r\n"
         "<適用規格>JIS A 0206-2023</適用規格>\r\n"
         "<公開フラグ>\r\n"
         "<公開フラグ_コード>1</公開フラグ_コード>\r\n"
         "<公開フラグ_備考>" +
         remark +
         "</公開フラグ_備考>\r\n"
         "</公開フラグ>\r\n"
         "</基礎情報>\r\n";
}

// The empty record of 工学的地質区分名現場土質名 a new borehole holds.
std::string EmptyGeologyNames() {
  const std::string n = "工学的地質区分名現場土質名";
  auto element = [&n](const std::string& field) { return "<" + n + "_" + field + "></" + n + "_" + field + ">\r\n"; };
  std::string rock = "<" + n + "_岩石土コード>\r\n" + element("岩相") + element("岩石") + element("変成岩岩相") +
                     element("変成岩岩石") + "</" + n + "_岩石土コード>\r\n";
  return "<" + n + ">\r\n" + element("下端深度") + element(n) + element(n + "記号") + "<" + n + "_岩石群>\r\n" +
         element("岩石群コード") + rock + rock + rock + "</" + n + "_岩石群>\r\n</" + n + ">\r\n";
}

// The first line where two texts differ, readable (UTF-8).
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const std::size_t from = at == 0 ? 0 : a.rfind('\n', at - 1);
  const std::size_t start = from == std::string::npos || at == 0 ? 0 : from + 1;
  return plat::Cp932ToUtf8(a.substr(start, 120)) + "\n  vs\n" + plat::Cp932ToUtf8(b.substr(start, 120));
}

#define EXPECT_SAME_BYTES(a, b)          \
  do {                                   \
    const std::string x = (a), y = (b);  \
    EXPECT_TRUE(x == y) << FirstDifference(x, y); \
  } while (0)

// The free information as the page writes it: v as its first line.
std::string FreeInfo(const std::string& v) {
  return v.empty() ? std::string() : "<フリー情報>\r\n" + v + "\r\n二行目\r\n</フリー情報>\r\n";
}

// A current file holding v in the header's remark, the survey name, a note
// a geologic age name and the free information, in the layout our save
// writes.
std::string FileWith(const std::string& v, const std::string& lower = "2.00") {
  return Header(v) + "<標題情報>\r\n<調査基本情報>\r\n<調査名>" + v + "</調査名>\r\n</調査基本情報>\r\n</標題情報>\r\n" +
         "<コア情報>\r\n" + EmptyGeologyNames() + NoteRecord(v) + AgeRecord("1.00", lower, v) + FreeInfo(v) +
         "</コア情報>\r\n</ボーリング情報>\r\n";
}

std::string Shown(const std::string& v) { return "[" + plat::Cp932ToUtf8(v) + "]"; }

}  // namespace

class ValueBlanksTest : public HubOpenSaveTest {
 protected:
  // 開く on bytes: the work files hold the file's sections.
  void Open(const std::string& bytes) {
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\BED0001.XML", bytes));
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\BED0001.XML");
    ui::ClickControl(1034);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
  std::string Save() {
    EXPECT_TRUE(WriteBoringExchangeFile("C:\\in\\S.XML", 127).written);
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\in\\S.XML", bytes);
    return bytes;
  }
  // The page of a section run and confirmed with OK, nothing edited.
  void ConfirmUnedited(int sectionCode) {
    fe.Reset();
    fe.Queue([] { ui::ClickControl(ui::IDOK); });
    RunSectionPage(sectionCode);
  }
  // Opened, every page of the file's sections confirmed unedited, saved.
  std::string OpenConfirmSave(const std::string& bytes, const std::vector<int>& pages) {
    Open(bytes);
    for (int code : pages) ConfirmUnedited(code);
    return Save();
  }
};

// Opened and saved, the file is what it was, byte for byte; every page
// confirmed without an edit changes nothing of it.
TEST_F(ValueBlanksTest, AFileOpenedAndSavedOrConfirmedUneditedKeepsTheBlanksOfItsValues) {
  for (const std::string& v : kValues) {
    SCOPED_TRACE(Shown(v));
    const std::string file = FileWith(v);
    EXPECT_SAME_BYTES(OpenAndSave(file), file);
    for (int code : {0, 50, 310, 540}) {
      SCOPED_TRACE(code);
      EXPECT_SAME_BYTES(OpenConfirmSave(file, {code}), file);
    }
    // The title page writes every field of its record: the survey name
    // stands as the file held it, and the page's file opens and confirms to
    // the same bytes.
    const std::string titled = OpenConfirmSave(file, {10});
    EXPECT_SAME_BYTES(OpenConfirmSave(titled, {0, 10, 50, 310, 540}), titled);
  }
}

// What the pages show is what the file holds.
TEST_F(ValueBlanksTest, ThePagesShowTheValueAsTheFileHoldsIt) {
  for (const std::string& v : kValues) {
    SCOPED_TRACE(Shown(v));
    Open(FileWith(v));
    {
      CBasicInfoDlg page;
      page.Create();
      EXPECT_EQ(page.GetDlgItemText(kRemark), v);
      page.EndDialog(ui::IDCANCEL);
    }
    {
      CTitleInfoPageDlg page;
      page.Create();
      EXPECT_EQ(page.GetDlgItemText(kSurveyName), v);
      page.EndDialog(ui::IDCANCEL);
    }
    {
      CObsNotesPageDlg page(50);
      page.Create();
      EXPECT_EQ(page.ListView(1087)->GetItemText(0, 2), v);
      page.EndDialog(ui::IDCANCEL);
    }
    {
      CGeologicAgeDlg page(310);
      page.Create();
      EXPECT_EQ(page.ListView(1087)->GetItemText(0, 2), v);
      page.EndDialog(ui::IDCANCEL);
    }
    {
      CFreeInfoPageDlg page(540);
      page.Create();
      EXPECT_EQ(page.GetDlgItemText(CFreeInfoPageDlg::kTextId), v + "\r\n二行目");
      page.EndDialog(ui::IDCANCEL);
    }
    ui::CloseEndedModeless();
  }
}

// Typed into the fields of every page and confirmed: the saved file holds
// the value as typed; opened again, every page confirmed without an edit,
// and saved, it is the same file.
TEST_F(ValueBlanksTest, WhatIsTypedIsSavedAsTypedAndComesBackTheSame) {
  for (const std::string& v : kValues) {
    SCOPED_TRACE(Shown(v));
    Open(FileWith(""));
    {
      CBasicInfoDlg page;
      page.Create();
      ui::TypeText(kRemark, v);
      ui::ClickControl(ui::IDOK);
      ASSERT_TRUE(page.IsEnded());
    }
    {
      CTitleInfoPageDlg page;
      page.Create();
      ui::TypeText(kSurveyName, v);
      ui::ClickControl(ui::IDOK);
      ASSERT_TRUE(page.IsEnded());
    }
    {
      CObsNotesPageDlg page(50);
      page.Create();
      ui::ClickItem(1087, 0, 0);
      ui::TypeText(kNote, v);
      ui::ClickControl(1045);  // 上書き
      ui::ClickControl(ui::IDOK);
      ASSERT_TRUE(page.IsEnded());
    }
    {
      CGeologicAgeDlg page(310);
      page.Create();
      ui::ClickItem(1087, 0, 0);
      ui::TypeText(kAgeName, v);
      ui::ClickControl(1045);
      ui::ClickControl(ui::IDOK);
      ASSERT_TRUE(page.IsEnded());
    }
    {
      CFreeInfoPageDlg page(540);
      page.Create();
      ui::TypeText(CFreeInfoPageDlg::kTextId, v + "\r\n二行目");
      ui::ClickControl(ui::IDOK);
      ASSERT_TRUE(page.IsEnded());
    }
    ui::CloseEndedModeless();
    const std::string first = Save();
    EXPECT_NE(first.find(FreeInfo(v)), std::string::npos);
    EXPECT_NE(first.find(Header(v)), std::string::npos);
    EXPECT_NE(first.find("<調査名>" + v + "</調査名>\r\n"), std::string::npos);
    EXPECT_NE(first.find(NoteRecord(v)), std::string::npos);
    EXPECT_NE(first.find(AgeRecord("1.00", "2.00", v)), std::string::npos);
    EXPECT_SAME_BYTES(OpenConfirmSave(first, {0, 10, 50, 310, 540}), first);
  }
}

// Typed into a cell of the grid and confirmed: the same. A tab cannot be
// typed there (it ends the cell edit).
TEST_F(ValueBlanksTest, WhatIsTypedIntoACellIsSavedAsTypedAndComesBackTheSame) {
  for (const std::string& v : kValues) {
    if (v.find('\t') != std::string::npos) continue;
    SCOPED_TRACE(Shown(v));
    Open(FileWith(""));
    {
      CGeologicAgeDlg page(310);
      page.Create();
      ui::DblClickItem(1087, 0, 2);
      ASSERT_TRUE(page.Edit(1200)->IsVisible());
      ui::TypeChars(v);
      page.MouseDown(page.GetDlgItem(kUpper)->GetRect().Center());
      EXPECT_EQ(page.ListView(1087)->GetItemText(0, 2), v);
      ui::ClickControl(ui::IDOK);
      ASSERT_TRUE(page.IsEnded());
    }
    ui::CloseEndedModeless();
    const std::string first = Save();
    EXPECT_NE(first.find(AgeRecord("1.00", "2.00", v)), std::string::npos);
    EXPECT_SAME_BYTES(OpenConfirmSave(first, {310}), first);
  }
}

// A number with blanks around it: the open keeps it as the file holds it
// (a full-width blank is read away with the number's full-width forms, and
// named), the page writes its number in the field's format, and from then on
// every save is the same.
TEST_F(ValueBlanksTest, ANumberWithBlanksAroundItKeepsItsValueAndSavesTheSameTheSecondTime) {
  const std::pair<const char*, const char*> cases[] = {
      {" 2.5 ", " 2.5 "}, {"2.5  ", "2.5  "}, {"\t2.5", "\t2.5"}, {"2.5　", "2.5"}, {"　2.5　", "2.5"}};
  for (const auto& [lower, opened] : cases) {
    SCOPED_TRACE(Shown(lower));
    const std::string file = FileWith("名", lower);
    const std::string plain = OpenAndSave(file);
    EXPECT_SAME_BYTES(plain, FileWith("名", opened));
    EXPECT_SAME_BYTES(OpenAndSave(plain), plain);
    const std::string confirmed = OpenConfirmSave(file, {310});
    EXPECT_SAME_BYTES(confirmed, FileWith("名", "2.50"));
    EXPECT_SAME_BYTES(OpenConfirmSave(confirmed, {310}), confirmed);
  }
  Open(FileWith(""));
  {
    CGeologicAgeDlg page(310);
    page.Create();
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ui::TypeText(kUpper, " 3.5 ");
    ui::TypeText(kLower, "4\t");
    ui::TypeText(kAgeName, "名");
    ui::ClickControl(1024);
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page.IsEnded());
  }
  ui::CloseEndedModeless();
  const std::string first = Save();
  EXPECT_NE(first.find(AgeRecord("3.50", "4.00", "名")), std::string::npos);
  EXPECT_SAME_BYTES(OpenConfirmSave(first, {310}), first);
}

// An older file (4.00) converted on opening: its texts keep the blanks at
// their ends as well, and the file saved from it opens, confirms and saves
// to the same bytes.
TEST_F(ValueBlanksTest, AnOlderFileKeepsTheBlanksOfItsTexts) {
  for (const std::string& v : kValues) {
    SCOPED_TRACE(Shown(v));
    const std::string older =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
        "<ボーリング情報 DTD_version=\"4.00\">\r\n<標題情報>\r\n<調査名>" + v +
        "</調査名>\r\n<ボーリング名>No.1</ボーリング名>\r\n</標題情報>\r\n<コア情報>\r\n"
        "\t<孔内水位>\r\n\t\t<孔内水位_測定年月日>2013-01-05</孔内水位_測定年月日>\r\n"
        "\t\t<孔内水位_削孔状況コード>3</孔内水位_削孔状況コード>\r\n\t\t<孔内水位_削孔状況>作業終了時</孔内水位_削孔状況>\r\n"
        "\t\t<孔内水位_孔内水位>1.25</孔内水位_孔内水位>\r\n\t\t<孔内水位_水位種別備考>" + v +
        "</孔内水位_水位種別備考>\r\n\t</孔内水位>\r\n</コア情報>\r\n</ボーリング情報>\r\n";
    const std::string first = OpenAndSave(older);
    EXPECT_NE(first.find("<調査名>" + v + "</調査名>\r\n"), std::string::npos);
    EXPECT_NE(first.find("<孔内水位_水位種別備考>" + v + "</孔内水位_水位種別備考>\r\n"), std::string::npos);
    EXPECT_SAME_BYTES(OpenAndSave(first), first);
    EXPECT_SAME_BYTES(OpenConfirmSave(first, {0, 330}), first);
    const std::string titled = OpenConfirmSave(first, {10});
    EXPECT_NE(titled.find("<調査名>" + v + "</調査名>\r\n"), std::string::npos);
    EXPECT_SAME_BYTES(OpenConfirmSave(titled, {0, 10, 330}), titled);
  }
}

// A log (the editor's .zqw) opened with 柱状図 開く: its texts keep the blanks
// at their ends, and the file saved from it opens and saves to the same bytes.
TEST_F(ValueBlanksTest, ALogKeepsTheBlanksOfItsTexts) {
  const std::string log = ReadSourceFixture("borlex/import/fixtures/tivra.zqw");
  ASSERT_FALSE(log.empty());
  for (const std::string& v : kValues) {
    SCOPED_TRACE(Shown(v));
    std::string bytes = log;
    for (const std::string& text : {std::string("北部地区地質調査"), std::string("砂岩・泥岩互層")})
      bytes.replace(bytes.find(text), text.size(), v);
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\LOG.zqw", bytes));
    WriteData("Ztmp0.tmp", Header(""));  // a log brings no header
    {
      CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      fe.QueueFile("C:\\in\\LOG.zqw");
      ui::ClickControl(1016);
      hub.EndDialog(ui::IDCANCEL);
      ui::CloseEndedModeless();
    }
    const std::string first = Save();
    EXPECT_NE(first.find("<調査名>" + v + "</調査名>\r\n"), std::string::npos);
    // A layer's name is a field of its row: the blanks and tabs beside its
    // commas are the row's layout (a full-width blank is the value's).
    EXPECT_NE(first.find("<工学的地質区分名現場土質名_工学的地質区分名現場土質名>" + borlex::TrimBlanks(v) +
                         "</工学的地質区分名現場土質名_工学的地質区分名現場土質名>\r\n"),
              std::string::npos);
    EXPECT_SAME_BYTES(OpenAndSave(first), first);
  }
}
