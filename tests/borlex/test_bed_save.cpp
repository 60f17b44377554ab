#include <cstdlib>
#include <fstream>

#include "borlex/bed_save.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/exchange_hub.h"
#include "borlex/header_page.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

class BedSaveTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void WriteSection(int code, const std::string& bytes) { WriteData(plat::Format("Ztmp%d.tmp", code), bytes); }
  std::string Header() {
    return ComposeRecord(HeaderFragmentLines, {"1", ""});
  }
  // Runs the hub's 保存 with the given file answer; true when the hub closed.
  bool Save(const std::string& answer) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(answer);
    ui::ClickControl(ui::IDOK);
    bool closed = hub.IsEnded();
    lastPath = hub.GetDlgItemText(1006);
    if (!closed) hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    return closed;
  }
  // The messages shown, but the note of the blocks the saved file goes
  // without: these work files hold no geology names (that note has its own
  // test).
  std::vector<std::string> Texts() {
    std::vector<std::string> t;
    for (const auto& m : fe.Messages())
      if (m.text.rfind("保存したファイルには次の情報がありません", 0) != 0)
        t.push_back(m.id >= 0 ? std::to_string(m.id) : m.text);
    return t;
  }
  std::string lastPath;
};

namespace {
const std::string kTitle =
    "<標題情報>\r\n<調査基本情報>\r\n<調査名>県道改良</調査名>\r\n<ボーリング総数>2</ボーリング総数>\r\n"
    "<ボーリング連番>1</ボーリング連番>\r\n</調査基本情報>\r\n</標題情報>\r\n";
const std::string kAge =
    "<地質時代>\r\n<地質時代_上端深度>1.00</地質時代_上端深度>\r\n<地質時代_下端深度>2.00</地質時代_下端深度>\r\n"
    "<地質時代_地質時代名>完新世 &amp; 更新世</地質時代_地質時代名>\r\n</地質時代>\r\n";
std::string JudgeTable(const std::string& code) {
  return "<硬軟区分判定表>\r\n<硬軟区分判定表_コード>" + code + "</硬軟区分判定表_コード>\r\n</硬軟区分判定表>\r\n";
}
const std::string kHardness =
    "<硬軟区分>\r\n<硬軟区分_下端深度>3.00</硬軟区分_下端深度>\r\n<硬軟区分_硬軟区分>901</硬軟区分_硬軟区分>\r\n</硬軟区分>\r\n";
}  // namespace

TEST_F(BedSaveTest, TheFileIsTheWorkFilesInSectionOrderWithTheClosingTags) {
  ResetSectionFiles();
  WriteSection(0, Header());
  WriteSection(10, kTitle);
  WriteSection(310, kAge);
  WriteSection(120, JudgeTable("901"));
  WriteSection(130, kHardness);
  WriteSection(460, "<岩級区分判定表>\r\n</岩級区分判定表>\r\n");
  std::string twenty = ReadData("Ztmp20.tmp");
  plat::fs::MakeFolders("C:\\PawlgGT\\out");
  ASSERT_TRUE(Save("C:\\PawlgGT\\out\\BED0001"));
  EXPECT_EQ(lastPath, "C:\\PawlgGT\\out\\BED0001.XML");
  EXPECT_TRUE(Texts().empty());
  std::string bytes;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\PawlgGT\\out\\BED0001.XML", bytes));
  EXPECT_EQ(bytes, Header() + kTitle + twenty + JudgeTable("901") + kHardness + kAge +
                       "<岩級区分判定表>\r\n</岩級区分判定表>\r\n</コア情報>\r\n</ボーリング情報>\r\n");
  // The folder read before is kept, the name of the file saved remembered.
  EXPECT_EQ(ReadData("FileBee.ndx"), "\r\nBED0001.XML\r\n");

  // An independent parser reads it as well-formed XML.
  std::string host = plat::fs::ToHostPath("C:\\PawlgGT\\out\\BED0001.XML");
  if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("xmllint --noout '" + host + "' 2>/dev/null").c_str()), 0);
  } else {
    ADD_FAILURE() << "xmllint is missing: ./run test installs libxml2-utils";
  }
}

TEST_F(BedSaveTest, FileNamesAndTheirExtensions) {
  WriteSection(0, Header());
  struct Case {
    const char* answer;
    bool closes;
    const char* saved;  // "" when nothing may be written
  } cases[] = {
      {"C:\\o\\BED0001", true, "C:\\o\\BED0001.XML"},
      {"C:\\o\\BED0002.", true, "C:\\o\\BED0002.XML"},
      {"C:\\o\\bed0003.xml", true, "C:\\o\\bed0003.xml"},
      {"C:\\o\\BED0004.txt", false, ""},
  };
  plat::fs::MakeFolders("C:\\o");
  for (const auto& c : cases) {
    EXPECT_EQ(Save(c.answer), c.closes) << c.answer;
    if (*c.saved) {
      EXPECT_TRUE(plat::fs::Exists(c.saved)) << c.answer;
      EXPECT_TRUE(Texts().empty());
    } else {
      EXPECT_EQ(Texts(), std::vector<std::string>{"4019"});
      EXPECT_FALSE(plat::fs::Exists(c.answer));
      EXPECT_FALSE(plat::fs::Exists("C:\\o\\BED0004.txt.XML"));
    }
  }
}

// A name typed without its extension is saved with .XML: the overwrite
// question is asked about that file, and No keeps it byte for byte.
TEST_F(BedSaveTest, ANameWithoutExtensionAsksBeforeTheXmlFileIsOverwritten) {
  WriteSection(0, Header());
  WriteSection(10, kTitle);
  plat::fs::MakeFolders("C:\\o");
  const std::string old = "<?xml version=\"1.0\"?>\r\n<old/>\r\n";
  for (const char* typed : {"C:\\o\\X", "C:\\o\\X."}) {
    SCOPED_TRACE(typed);
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\o\\X.XML", old));
    {
      CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      fe.QueueFile(typed);
      fe.QueueAnswer(ui::IDNO);
      fe.QueueFileCancel();  // back in the dialog: cancelled
      ui::ClickControl(ui::IDOK);
      ASSERT_EQ(fe.Messages().size(), 1u);
      EXPECT_EQ(fe.Messages()[0].text, "C:\\o\\X.XML は既に存在します。\n上書きしますか?");
      EXPECT_EQ(fe.Messages()[0].buttons, ui::MbButtons::YesNo);
      EXPECT_TRUE(hub.IsEnded());
      ui::CloseEndedModeless();
    }
    std::string bytes;
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\o\\X.XML", bytes));
    EXPECT_EQ(bytes, old);
    EXPECT_EQ(plat::fs::ListFolder("C:\\o", "*"), std::vector<std::string>{"X.XML"});
    // Yes: the file is replaced by the exchange file.
    {
      CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      fe.QueueFile(typed);
      fe.QueueAnswer(ui::IDYES);
      ui::ClickControl(ui::IDOK);
      EXPECT_EQ(Texts().size(), 1u);
      EXPECT_TRUE(hub.IsEnded());
      EXPECT_EQ(hub.GetDlgItemText(1006), "C:\\o\\X.XML");
      ui::CloseEndedModeless();
    }
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\o\\X.XML", bytes));
    EXPECT_EQ(bytes.substr(0, Header().size()), Header());
  }
}

TEST_F(BedSaveTest, CancellingTheFileDialogWritesNothingAndClosesTheHub) {
  WriteSection(0, Header());
  CBoringExchangeDlg hub;
  hub.Create();
  fe.QueueFileCancel();
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(hub.IsEnded());
  EXPECT_FALSE(DataExists("FileBee.ndx"));
}

TEST_F(BedSaveTest, SwitchedJudgementTables) {
  struct Case {
    int bits;
    const char* code;
    bool included;
  } cases[] = {{127, "901", true}, {127, "101", false}, {126, "101", true}, {126, "901", true},
               {1, "900", true},   {1, "899", false},   {1, "", false}};
  for (const auto& c : cases) {
    WriteSection(120, JudgeTable(c.code));
    EXPECT_EQ(IncludeJudgeTable(120, c.bits), c.included) << c.bits << " " << c.code;
  }
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Ztmp120.tmp");
  EXPECT_FALSE(IncludeJudgeTable(120, 127));
  EXPECT_TRUE(IncludeJudgeTable(460, 127));  // the rock-class table is not switched
}

TEST_F(BedSaveTest, FullWidthValuesAreListedEightThenAnEllipsis) {
  std::string notes;
  for (int i = 0; i < 10; ++i)
    notes += plat::Format("<観察記事_記事>砂礫%s層</観察記事_記事>\r\n", i == 0 ? "３" : "１２３４５６７８９０１２３４５６");
  WriteSection(50, notes);
  BedWriteResult r = WriteBoringExchangeFile("C:\\o\\x.xml", 127);
  std::string want = "<観察記事> 砂礫３層  \r\n";
  for (int i = 1; i < 8; ++i) want += "<観察記事> …１２３４５６７８９０１２３４  \r\n";  // 30 bytes, whole characters
  want += "    - -\r\n";
  EXPECT_EQ(r.fullWidth, want);
}

TEST_F(BedSaveTest, TitleNumbersAndClassificationCodesAreReported) {
  WriteSection(10, "<標題情報>\r\n<ボーリング総数>2</ボーリング総数>\r\n<ボーリング連番></ボーリング連番>\r\n</標題情報>\r\n");
  WriteSection(130,
               "<硬軟区分_硬軟区分></硬軟区分_硬軟区分>\r\n<硬軟区分_硬軟区分>x</硬軟区分_硬軟区分>\r\n"
               "<硬軟区分_硬軟区分>12</硬軟区分_硬軟区分>\r\n");
  WriteSection(0, Header());
  plat::fs::MakeFolders("C:\\o");
  ASSERT_TRUE(Save("C:\\o\\BED0001.XML"));
  // Each list under the section its rows are in.
  EXPECT_EQ(Texts(), std::vector<std::string>{"<標題情報>\n　ボーリング連番が異常または未記入です.\n\n"
                                              "<コア情報>\n"
                                              "<硬軟区分> 1行目：コードが未記入\n"
                                              "<硬軟区分> 2行目：コード「x」は数値ではありません\n"
                                              " コードが未記入または異常です.\n"});
  EXPECT_TRUE(plat::fs::Exists("C:\\o\\BED0001.XML"));  // the checks only report
}

// Each code the check finds is named by its section, its row among the
// section's records, the row's depth and the value: empty, no number, or a
// code the file's own judgement table does not define. A table the file
// does not hold leaves the numbers unchecked.
TEST_F(BedSaveTest, CodeCheckNamesSectionRowDepthAndValue) {
  auto row = [](const char* depth, const char* code) {
    return plat::Format("<硬軟区分>\r\n<硬軟区分_下端深度>%s</硬軟区分_下端深度>\r\n"
                        "<硬軟区分_硬軟区分>%s</硬軟区分_硬軟区分>\r\n</硬軟区分>\r\n",
                        depth, code);
  };
  std::string table;
  for (const char* code : {"911", "912", "915"})
    table += plat::Format("<硬軟区分判定表>\r\n<硬軟区分判定表_コード>%s</硬軟区分判定表_コード>\r\n"
                          "<硬軟区分判定表_記号>A</硬軟区分判定表_記号>\r\n</硬軟区分判定表>\r\n",
                          code);
  const std::string rows = row("0.20", "") + row("1.50", "013") + row("3.00", "915") + row("4.00", "A1") +
                           row("5.00", "912");
  struct Case {
    bool withTable;
    const char* want;
  } cases[] = {
      {true,
       "<硬軟区分> 1行目 0.20m：コードが未記入\n"
       "<硬軟区分> 2行目 1.50m：コード「013」はファイルの判定表にありません\n"
       "<硬軟区分> 4行目 4.00m：コード「A1」は数値ではありません\n"},
      {false,
       "<硬軟区分> 1行目 0.20m：コードが未記入\n"
       "<硬軟区分> 4行目 4.00m：コード「A1」は数値ではありません\n"},
  };
  for (const Case& c : cases) {
    ResetSectionFiles();
    WriteSection(120, c.withTable ? table : std::string());
    WriteSection(130, rows);
    // The table is written whatever its codes: its switch is off.
    BedWriteResult r = WriteBoringExchangeFile("C:\\o\\x.xml", 126);
    EXPECT_EQ(r.codeList, c.want) << c.withTable;
  }
}

// More than twenty codes: twenty lines, then how many more.
TEST_F(BedSaveTest, CodeCheckShowsTwentyLinesThenTheCount) {
  std::string rows;
  for (int i = 1; i <= 23; ++i)
    rows += plat::Format("<硬軟区分>\r\n<硬軟区分_下端深度>%d.00</硬軟区分_下端深度>\r\n"
                         "<硬軟区分_硬軟区分></硬軟区分_硬軟区分>\r\n</硬軟区分>\r\n", i);
  WriteSection(130, rows);
  BedWriteResult r = WriteBoringExchangeFile("C:\\o\\x.xml", 127);
  EXPECT_NE(r.codeList.find("<硬軟区分> 20行目 20.00m：コードが未記入\n　ほか 3件\n"), std::string::npos);
  EXPECT_EQ(r.codeList.find("21行目"), std::string::npos);
}

// Ⅳ, ㈱ (NEC row) and ⅳ (IBM row) are written as they stand, and named after
// the other checks: each element (a row by its place among its like) and
// each character once, with its count. (① is in the full-width check's list
// too: the test keeps to characters only this check names.)
TEST_F(BedSaveTest, MachineDependentCharactersAreWrittenAsTheyStandAndNamedAfterTheSave) {
  ResetSectionFiles();
  const std::string title =
      "<標題情報>\r\n<調査基本情報>\r\n<調査名>県道Ⅳ号 Ⅳ工区</調査名>\r\n<ボーリング総数>2</ボーリング総数>\r\n"
      "<ボーリング連番></ボーリング連番>\r\n</調査基本情報>\r\n<調査会社>\r\n<調査会社_名称>㈱地質</調査会社_名称>\r\n"
      "</調査会社>\r\n</標題情報>\r\n";
  std::string ages;
  for (const char* name : {"完新世", "更新世\xFA\x43"})  // ⅳ of the IBM rows
    ages += std::string("<地質時代>\r\n<地質時代_地質時代名>") + name + "</地質時代_地質時代名>\r\n</地質時代>\r\n";
  WriteSection(0, Header());
  WriteSection(10, title);
  WriteSection(310, ages);
  const std::string twenty = ReadData("Ztmp20.tmp");
  plat::fs::MakeFolders("C:\\o");
  ASSERT_TRUE(Save("C:\\o\\BED0001.XML"));
  std::string bytes;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\o\\BED0001.XML", bytes));
  EXPECT_EQ(bytes, Header() + title + twenty + ages + "</コア情報>\r\n</ボーリング情報>\r\n");
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "<標題情報>\n　ボーリング連番が異常または未記入です.\n\n",
                         "機種依存文字があります. 値は入力のまま保存しました.\n"
                         "厳密な Shift_JIS の読み手と電子納品のチェックは受け付けません.\n"
                         "　<調査基本情報/調査名>　Ⅳ×2\n"
                         "　<調査会社/調査会社_名称>　㈱\n"
                         "　<地質時代(2)/地質時代_地質時代名>　\xFA\x43\n"}));
}

TEST_F(BedSaveTest, AFileThatCannotBeWrittenIsReportedAndTheHubStaysOpen) {
  WriteSection(0, Header());
  EXPECT_FALSE(Save("D:\\nowhere\\BED0001.XML"));  // no drive D here
  EXPECT_EQ(Texts(), std::vector<std::string>{"4005"});
  EXPECT_EQ(fe.Messages()[0].text, "保存できませんでした\n（D:\\nowhere\\BED0001.XML）\n理由：保存先のフォルダがありません");
  EXPECT_EQ(lastPath, "");
  EXPECT_FALSE(DataExists("FileBee.ndx"));
  // Nothing at all to save: reported, and no empty file is left behind.
  EXPECT_EQ(WriteBoringExchangeFile("C:\\o\\BED0009.XML", 127).written, false);
  EXPECT_FALSE(plat::fs::Exists("C:\\o\\BED0009.XML"));
}

TEST_F(BedSaveTest, WithoutAHeaderTheHeaderPageRunsFirstAndItsCancelCancelsTheSave) {
  ResetSectionFiles();  // as after New: no header fragment
  WriteSection(10, kTitle);
  WriteSection(310, kAge);  // a later section: コア情報 is written
  plat::fs::MakeFolders("C:\\o");
  {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.Queue([] { ui::ClickControl(ui::IDCANCEL); });  // in the header page
    ui::ClickControl(ui::IDOK);
    EXPECT_FALSE(hub.IsEnded());
    EXPECT_TRUE(fe.FileDialogs().empty());
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_FALSE(DataExists("Ztmp0.tmp"));
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
  {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.Queue([] { ui::ClickControl(ui::IDOK); });  // the header page with its defaults
    fe.QueueFile("C:\\o\\BED0001.XML");
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(hub.IsEnded());
    ui::CloseEndedModeless();
  }
  std::string bytes;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\o\\BED0001.XML", bytes));
  EXPECT_EQ(bytes.substr(0, Header().size()), Header());  // declaration, root, code 1
  const std::string end = "</コア情報>\r\n</ボーリング情報>\r\n";
  ASSERT_GE(bytes.size(), end.size());
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
}

TEST_F(BedSaveTest, AWriteFailingPartWayLeavesTheOldFileWhole) {
  WriteSection(0, Header());
  WriteSection(10, kTitle);
  plat::fs::MakeFolders("C:\\o");
  const std::string old = "old delivery\r\n";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\o\\BED0001.XML", old));
  plat::fs::SetWriteFault([](const std::string& path, plat::fs::WriteStage stage) {
    return stage == plat::fs::WriteStage::kWrite && path.find("BED0001") != std::string::npos;
  });
  EXPECT_FALSE(Save("C:\\o\\BED0001.XML"));
  plat::fs::SetWriteFault(nullptr);
  ASSERT_FALSE(Texts().empty());
  EXPECT_EQ(Texts().back(), "4005");  // after the overwrite prompt
  std::string bytes;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\o\\BED0001.XML", bytes));
  EXPECT_EQ(bytes, old);
  EXPECT_EQ(plat::fs::ListFolder("C:\\o", "*.*"), std::vector<std::string>{"BED0001.XML"});
  std::vector<std::string> hidden;
  for (const auto& e : std::filesystem::directory_iterator(plat::fs::ToHostPath("C:\\o"))) hidden.push_back(e.path().filename());
  EXPECT_EQ(hidden, std::vector<std::string>{"BED0001.XML"});  // no temporary file left
}

TEST_F(BedSaveTest, WithoutTheHeaderTheFileEndsWithTheCoreInfoEnd) {
  ResetSectionFiles();
  WriteSection(310, kAge);
  BedWriteResult r = WriteBoringExchangeFile("C:\\o.xml", 127);
  ASSERT_TRUE(r.written);
  std::string bytes;
  plat::fs::ReadWholeFile("C:\\o.xml", bytes);
  const std::string end = "\r\n</コア情報>\r\n";
  ASSERT_GE(bytes.size(), end.size());
  EXPECT_EQ(bytes.substr(bytes.size() - end.size()), end);
}

// ---------------------------------------------------------------- the header page

class HeaderPageTest : public BedSaveTest {};

TEST_F(HeaderPageTest, OkOnAFreshFolderWritesTheElevenLines) {
  CBasicInfoDlg page;
  page.Create();
  EXPECT_EQ(page.GetDlgItemText(1026), "");
  ui::TypeText(1006, "理由 A&B <社外>");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page.IsEnded());
  EXPECT_EQ(ReadData("Ztmp0.tmp"),
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
            "<!DOCTYPE ボーリング情報 SYSTEM \"BED0500.DTD\">\r\n"
            "<ボーリング情報 DTD_version=\"5.00\">\r\n<基礎情報>\r\n"
            "<適用規格>JIS A 0205-2019</適用規格>\r\n<適用規格>JIS A 0206-2023</適用規格>\r\n<公開フラグ>\r\n"
            "<公開フラグ_コード>1</公開フラグ_コード>\r\n<公開フラグ_備考>理由 A&amp;B &lt;社外&gt;</公開フラグ_備考>\r\n"
            "</公開フラグ>\r\n</基礎情報>\r\n");
}

TEST_F(HeaderPageTest, ValuesAreReadBackAlsoWhenTheyStandOnOneLine) {
  WriteSection(0,
               "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<基礎情報>\r\n<公開フラグ>\r\n"
               "<公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>非公開 &amp; 試験</公開フラグ_備考>\r\n"
               "</公開フラグ>\r\n");
  CBasicInfoDlg page;
  page.Create();
  EXPECT_EQ(page.GetDlgItemText(1026), "0");
  EXPECT_EQ(page.GetDlgItemText(1006), "非公開 & 試験");
  ui::SelectEntry(1026, 1);
  ui::FocusControl(1006);  // leaving the combo cuts its text to the code
  EXPECT_EQ(page.GetDlgItemText(1026), "1");
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(page.IsEnded());
  EXPECT_NE(ReadData("Ztmp0.tmp").find("<公開フラグ_コード>0</公開フラグ_コード><公開フラグ_備考>"), std::string::npos);
}

TEST_F(HeaderPageTest, TheStandardsAnOlderFileStatesStay) {
  WriteSection(0, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<基礎情報>\r\n"
                  "<適用規格>JIS A 0205-2008</適用規格>\r\n<適用規格>JIS A 0206-2008</適用規格>\r\n</基礎情報>\r\n");
  CBasicInfoDlg page;
  page.Create();
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page.IsEnded());
  EXPECT_EQ(ReadData("Ztmp0.tmp"),
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
            "<!DOCTYPE ボーリング情報 SYSTEM \"BED0500.DTD\">\r\n"
            "<ボーリング情報 DTD_version=\"5.00\">\r\n<基礎情報>\r\n"
            "<適用規格>JIS A 0205-2008</適用規格>\r\n<適用規格>JIS A 0206-2008</適用規格>\r\n<公開フラグ>\r\n"
            "<公開フラグ_コード>1</公開フラグ_コード>\r\n<公開フラグ_備考></公開フラグ_備考>\r\n"
            "</公開フラグ>\r\n</基礎情報>\r\n");
}

// A code of blanks alone is no code: 公開可, as the open of a file without
// one reads it; saved as typed it would come back as "1" with a word.
TEST_F(HeaderPageTest, ACodeOfBlanksIsNoCode) {
  for (const char* typed : {"", " ", "\t ", "0"}) {
    SCOPED_TRACE(std::string("[") + typed + "]");
    CBasicInfoDlg page;
    page.Create();
    ui::TypeText(1026, typed);
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page.IsEnded());
    const std::string code = std::string(typed) == "0" ? "0" : "1";
    EXPECT_NE(ReadData("Ztmp0.tmp").find("<公開フラグ>\r\n<公開フラグ_コード>" + code + "</公開フラグ_コード>\r\n"),
              std::string::npos);
  }
}

TEST_F(HeaderPageTest, AFragmentThatCannotBeWrittenKeepsThePageOpen) {
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp0.tmp");
  CBasicInfoDlg page;
  page.Create();
  ui::ClickControl(ui::IDOK);
  EXPECT_FALSE(page.IsEnded());
  EXPECT_EQ(Texts(), std::vector<std::string>{"4005"});
}
