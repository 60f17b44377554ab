// CBoringMgmtDlg headless: rows through the fields, 保存 to a chosen path,
// 開く, the exchange-file header, the file-name buttons, the software names
// learnt in the dictionary, and a failed save that keeps everything.
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Control ids of the dialog's fields, named so expectations read by field. The ids 1009, 1024,
// 1034, 1038 and 1039 are used bare in the tests below.
enum : int { kSerial = 1006, kName = 1010, kElevation = 1013, kLength = 1014, kDatum = 1046, kLogStyle = 1026,
             kBedFile = 1000, kBedSoft = 1050, kPdfFile = 1001, kPdfSoft = 1005, kP21File = 1047, kGuideline = 1051,
             kComment = 1008 };
const char* const kData = "C:\\PawlgGT\\Borlex2026\\";

// Dictionary text of bracketed sections ending at [END]. [XML作成ソフト] holds two names, [PDF作成ソフト]
// none and [P21作成ソフト] one. The tests check how a software name used at save is moved to the front
// of its section.
const char* const kDic =
    "[水位備考]\r\n自然水位\r\n[XML作成ソフト]\r\nA\r\nB\r\n[PDF作成ソフト]\r\n[P21作成ソフト]\r\nP\r\n[END]\r\n";

// The lines of one record with only 連番, name, elevation, length, datum and log style set.
std::string Record(const std::string& serial, const std::string& name, const std::string& elevation,
                   const std::string& length, const std::string& datum, const std::string& style,
                   const std::string& bedSoft, const std::string& p21Soft) {
  // Besides the fields the comment above names, only the exchange-data and simplified-log software
  // names vary here. Every coordinate, file name and comment element stays empty. There is one
  // element per CRLF line, in the order the saved file must match byte for byte.
  return "<ボーリング情報>\r\n<ボーリング名>" + name + "</ボーリング名>\r\n<ボーリング連番>" + serial +
         "</ボーリング連番>\r\n<経度>\r\n<経度_度></経度_度>\r\n<経度_分></経度_分>\r\n<経度_秒></経度_秒>\r\n</経度>\r\n"
         "<緯度>\r\n<緯度_度></緯度_度>\r\n<緯度_分></緯度_分>\r\n<緯度_秒></緯度_秒>\r\n</緯度>\r\n<測地系>" + datum +
         "</測地系>\r\n<孔口標高>" + elevation + "</孔口標高>\r\n<総削孔長>" + length + "</総削孔長>\r\n<柱状図区分>" +
         style + "</柱状図区分>\r\n<ボーリング交換用データ>\r\n<ボーリング交換用データファイル名></ボーリング交換用データファイル名>\r\n"
         "<ボーリング交換用データ作成ソフトウェア名>" + bedSoft + "</ボーリング交換用データ作成ソフトウェア名>\r\n"
         "</ボーリング交換用データ>\r\n<電子柱状図>\r\n<電子柱状図ファイル名></電子柱状図ファイル名>\r\n"
         "<電子柱状図作成ソフトウェア名></電子柱状図作成ソフトウェア名>\r\n</電子柱状図>\r\n<電子簡略柱状図>\r\n"
         "<電子簡略柱状図ファイル名></電子簡略柱状図ファイル名>\r\n<電子簡略柱状図作成ソフトウェア名>" + p21Soft +
         "</電子簡略柱状図作成ソフトウェア名>\r\n</電子簡略柱状図>\r\n<ボーリングコメント></ボーリングコメント>\r\n"
         "</ボーリング情報>\r\n";
}

// The fixed prolog, DOCTYPE, BORING root and 基礎情報 block. Only the 適用要領基準 value changes between
// expectations.
std::string Head(const std::string& guideline) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE BORING SYSTEM \"BRG0200.DTD\">\r\n"
         "<BORING DTD_version=\"2.00\">\r\n<基礎情報>\r\n<適用要領基準>" + guideline + "</適用要領基準>\r\n</基礎情報>\r\n";
}
// Closing part of the file: the file comment, a fixed ソフトメーカ用TAG of 2026 and the end of the root.
std::string Tail(const std::string& comment) {
  return "<コメント>" + comment + "</コメント>\r\n<ソフトメーカ用TAG>2026</ソフトメーカ用TAG>\r\n</BORING>\r\n";
}

// Header of an exchange-data file in which only 連番 varies. This lets two differently named files
// carry the same serial, as the import test needs.
std::string Bed(const std::string& serial) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ボーリング情報 DTD_version=\"5.00\">\r\n<標題情報>\r\n"
         "<ボーリング名>No.1</ボーリング名>\r\n<ボーリング連番>" + serial + "</ボーリング連番>\r\n<経度_度>136</経度_度>\r\n"
         "<経度_分>1</経度_分>\r\n<経度_秒>2</経度_秒>\r\n<緯度_度>36</緯度_度>\r\n<緯度_分>3</緯度_分>\r\n<緯度_秒>4</緯度_秒>\r\n"
         "<測地系>01</測地系>\r\n<孔口標高>12.3</孔口標高>\r\n<総削孔長>20</総削孔長>\r\n<柱状図様式>21</柱状図様式>\r\n"
         "</標題情報>\r\n</ボーリング情報>\r\n";
}

}  // namespace

class BoringMgmtDlgTest : public BorlexTest {
 protected:
  // Scs.ndx is written before InitFoldersAndOptions, and C:\out is created so the save and open
  // paths used below exist.
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
    fe.Reset();
  }
  // Replaces any dialog made earlier, so a loop can call it once per case and start from an empty
  // grid.
  void Open() {
    dlg = std::make_unique<CBoringMgmtDlg>();
    dlg->Create();
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);  // no row current: 追加 adds
  }
  // Elevation and length default to empty, which the saved file shows as 0.00. Control 1024 is
  // clicked last, after all four fields hold their text.
  void Add(const std::string& serial, const std::string& name, const std::string& elevation = "",
           const std::string& length = "") {
    ui::TypeText(kSerial, serial);
    ui::TypeText(kName, name);
    ui::TypeText(kElevation, elevation);
    ui::TypeText(kLength, length);
    ui::ClickControl(1024);
  }
  // Collects the id of each entry of fe.Messages() in order, so a whole sequence is compared in
  // one EXPECT_EQ.
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  // Column 0 holds 連番 and column 1 the name, as the expectations below read them.
  std::string Cell(int row, int col) { return dlg->ListView(kGridId)->GetItemText(row, col); }
  // A file that was never written reads as an empty string here, which the cancelled-save cases
  // compare against.
  std::string Read(const std::string& path) {
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
  std::unique_ptr<CBoringMgmtDlg> dlg;
};

// Dictionary ordering is the thread of this test. kDic lists A then B under [XML作成ソフト], so the
// combo holds 2. Saving with B typed moves B to the top of that section and keeps A after it,
// without repeating B. The other sections are written back unchanged.
TEST_F(BoringMgmtDlgTest, SaveWritesTheChosenPathInSerialOrderAndLearnsTheSoftware) {
  WriteData("CommonDic.txt", kDic);
  Open();
  EXPECT_EQ(dlg->GetDlgItemText(kGuideline), "土木202602-01");
  EXPECT_EQ(dlg->Combo(kBedSoft)->GetCount(), 2);
  ui::TypeText(kBedSoft, "B");
  // Datum and log style are typed with their code and label. Leaving the field reduces them: "01
  // 世界測地系(JGD2000)" shows as "01" and "21 岩盤" as "岩盤".
  ui::TypeText(kDatum, "01  世界測地系(JGD2000)");
  ui::TypeText(kLogStyle, "21 岩盤");
  ui::FocusControl(kSerial);
  EXPECT_EQ(dlg->GetDlgItemText(kDatum), "01");
  EXPECT_EQ(dlg->GetDlgItemText(kLogStyle), "岩盤");
  Add("3", "B-3", "7", "");
  // After an add the software name stays, while datum is cleared and focus moves to 1009. That is
  // why every saved record below carries "B".
  EXPECT_EQ(dlg->GetDlgItemText(kBedSoft), "B");  // kept for the next row
  EXPECT_EQ(dlg->GetDlgItemText(kDatum), "");
  EXPECT_EQ(dlg->GetFocusId(), 1009);
  // Elevation 3.14159 is saved as 3.14 and length 12 as 12.00, two decimals each.
  Add("1", "B-1", "3.14159", "12");
  Add("02", "B-02");
  Add("2", "B-2");  // the same integer as "02": refused
  EXPECT_EQ(MessageIds(), std::vector<int>{908});
  Add("1", "ＡＢ");  // full-width: warned, then refused as a duplicate
  EXPECT_EQ(MessageIds(), (std::vector<int>{908, 910, 908}));
  ui::TypeText(kComment, "A&B<C>");
  fe.Reset();
  // The refused entry still in the fields is asked about: no leaves it out.
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFile("C:\\out\\BORING.");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{5023});
  ASSERT_EQ(fe.FileDialogs().size(), 1u);
  EXPECT_EQ(fe.FileDialogs()[0].filter, "地質情報管理(BORING.XML)、*.XML|*.xml|すべて(*.*)|*.*||");
  // Records come out by integer 連番 (1, 02, 3), while "02" keeps the text it was typed with. The
  // path "BORING." gained XML, and the comment is escaped.
  EXPECT_EQ(Read("C:\\out\\BORING.XML"),
            Head("土木202602-01") + Record("1", "B-1", "3.14", "12.00", "", "", "B", "") +
                Record("02", "B-02", "0.00", "0.00", "", "", "B", "") +
                Record("3", "B-3", "7.00", "0.00", "01", "岩盤", "B", "") + Tail("A&amp;B&lt;C&gt;"));
  EXPECT_EQ(ReadData("FileBrg.ndx"), "\r\n\r\n");  // the folder read before (none) and no name
  EXPECT_EQ(ReadData("CommonDic.txt"),
            "[水位備考]\r\n自然水位\r\n[XML作成ソフト]\r\nB\r\nA\r\n[PDF作成ソフト]\r\n[P21作成ソフト]\r\nP\r\n[END]\r\n");
}

// A cancelled file dialog leaves the dialog open, but the typed name C is still learnt. It is put
// first, ahead of A and B.
TEST_F(BoringMgmtDlgTest, ACancelledSaveStaysOpenAndStillLearnsTypedSoftware) {
  WriteData("CommonDic.txt", kDic);
  Open();
  ui::TypeText(kBedSoft, "C");
  fe.Reset();
  // The software name alone is an entry typed: saved without it.
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFileCancel();
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), std::vector<int>{5023});
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(ReadData("CommonDic.txt"),
            "[水位備考]\r\n自然水位\r\n[XML作成ソフト]\r\nC\r\nA\r\nB\r\n[PDF作成ソフト]\r\n[P21作成ソフト]\r\nP\r\n[END]\r\n");
}

// Without a dictionary file, OK (even one whose save is cancelled) makes an
// empty one: 200 empty lines and "[END]".
TEST_F(BoringMgmtDlgTest, OkWithoutADictionaryCreatesAnEmptyOne) {
  Open();
  // With no dictionary file, 4006 is already present right after Create, before any reset.
  EXPECT_EQ(MessageIds(), std::vector<int>{4006});
  ui::TypeText(kBedSoft, "C");
  fe.Reset();
  // The software name alone is an entry typed: saved without it.
  fe.QueueAnswer(ui::IDNO);
  fe.QueueFileCancel();
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), std::vector<int>{5023});
  EXPECT_FALSE(dlg->IsEnded());
  std::string empty;
  // Two hundred CRLF pairs, then "[END]" with its own CRLF.
  for (int i = 0; i < 200; ++i) empty += "\r\n";
  EXPECT_EQ(ReadData("CommonDic.txt"), empty + "[END]\r\n");
}

TEST_F(BoringMgmtDlgTest, AFileThatCannotBeWrittenGives4005AndKeepsEveryRow) {
  Open();
  fe.Reset();
  Add("1", "B-1");
  Add("2", "B-2");
  // Only writes to this exact path fail. The fault is removed right after the click so later file
  // checks work normally.
  plat::fs::SetWriteFault([](const std::string& path, plat::fs::WriteStage) { return path == "C:\\out\\BORING.XML"; });
  fe.QueueFile("C:\\out\\BORING.XML");
  ui::ClickControl(ui::IDOK);
  plat::fs::SetWriteFault(nullptr);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Cell(1, 1), "B-2");
  // Neither the target file nor FileBrg.ndx exists afterwards. The folder is remembered only when
  // a save succeeds, and both rows stay in the grid.
  EXPECT_FALSE(plat::fs::Exists("C:\\out\\BORING.XML"));
  EXPECT_FALSE(DataExists("FileBrg.ndx"));
}

TEST_F(BoringMgmtDlgTest, OpenReadsTheRowsRemembersFolderAndPathAndAsksWhenChanged) {
  const std::string file = Head("土木201610-01") + Record("1", "B-1", "1.00", "2.00", "02", "岩盤", "S", "") +
                           Record("x", "bad", "", "", "", "", "", "") + Tail("end");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\IN.XML", file));
  Open();
  fe.Reset();
  Add("5", "typed");
  fe.QueueAnswer(ui::IDNO);
  // With a row typed, 1034 first asks 5002. Answering no opens no file dialog and leaves the grid
  // as it was.
  ui::ClickControl(1034);
  EXPECT_EQ(MessageIds(), std::vector<int>{5002});
  EXPECT_TRUE(fe.FileDialogs().empty());
  EXPECT_EQ(Cell(0, 0), "5");
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  fe.QueueFileCancel();  // cancelled: the rows stay
  // Yes followed by a cancelled file dialog also keeps the typed row.
  ui::ClickControl(1034);
  EXPECT_EQ(Cell(0, 0), "5");
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  fe.QueueFile("C:\\out\\IN.XML");
  ui::ClickControl(1034);
  EXPECT_EQ(MessageIds(), std::vector<int>{5002});
  // The grid always has 200 items, whatever the record count. After the two records read, row 2 is
  // empty.
  EXPECT_EQ(dlg->ListView(kGridId)->GetItemCount(), 200);
  EXPECT_EQ(Cell(0, 1), "B-1");
  // A record whose 連番 is no number is kept, as it stands.
  EXPECT_EQ(Cell(1, 0), "x");
  EXPECT_EQ(Cell(1, 1), "bad");
  EXPECT_EQ(Cell(2, 0), "");
  EXPECT_EQ(dlg->GetDlgItemText(kGuideline), "土木201610-01");
  EXPECT_EQ(dlg->GetDlgItemText(kComment), "end");
  // FileBrg.ndx now holds the folder of the file read on its first line and an empty second line.
  EXPECT_EQ(ReadData("FileBrg.ndx"), "C:\\out\r\n\r\n");
  EXPECT_EQ(dlg->LastBoringXmlPath(), "C:\\out\\IN.XML");
  // Saved unchanged: the same bytes, the path read proposed.
  fe.Reset();
  fe.QueueFile("C:\\out\\OUT.XML");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(fe.FileDialogs()[0].name, "C:\\out\\IN.XML");
  EXPECT_EQ(fe.FileDialogs()[0].folder, "C:\\out");
  // Saving unchanged reproduces the input, except that the empty numbers of the "x" record are now
  // written as 0.00.
  EXPECT_EQ(Read("C:\\out\\OUT.XML"), Head("土木201610-01") + Record("1", "B-1", "1.00", "2.00", "02", "岩盤", "S", "") +
                                          Record("x", "bad", "0.00", "0.00", "", "", "", "") + Tail("end"));
}

TEST_F(BoringMgmtDlgTest, OpenWithoutMarkerKeepsRowsAndAMissingFileGives201) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\NOT.XML", "<X><ボーリング情報><ボーリング連番>4</ボーリング連番></ボーリング情報></X>"));
  Open();
  fe.Reset();
  fe.QueueFile("C:\\out\\NOT.XML");
  ui::ClickControl(1034);
  // A file without the management marker gives 205 with this text. Its record is still loaded, but
  // its path is not remembered.
  ASSERT_EQ(MessageIds(), std::vector<int>{205});
  EXPECT_EQ(fe.Messages()[0].text, "管理ファイルではありません");
  EXPECT_EQ(Cell(0, 0), "4");
  EXPECT_EQ(dlg->LastBoringXmlPath(), "");
  fe.Reset();
  fe.QueueFile("C:\\out\\GONE.XML");
  ui::ClickControl(1034);
  // A path that does not exist gives 201 and leaves the rows loaded before.
  EXPECT_EQ(MessageIds(), std::vector<int>{201});
  EXPECT_EQ(Cell(0, 0), "4");
}

TEST_F(BoringMgmtDlgTest, ImportTakesTheExchangeHeaderAndProposesTheLogNames) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\BED0012.XML", Bed("12")));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\BED0013.XML", Bed("12")));
  Open();
  fe.Reset();
  fe.QueueFile("C:\\out\\BED0012.XML");
  // 1009 imports an exchange file into the fields only. Style code 21 is shown as 岩盤, and the PDF
  // and P21 names are built from serial 12 padded to four digits.
  ui::ClickControl(1009);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(fe.FileDialogs()[0].filter, "交換用ﾃﾞｰﾀﾌｧｲﾙ(BED*.XML)|*.xml|すべて(*.*)|*.*||");
  EXPECT_EQ(dlg->GetDlgItemText(kSerial), "12");
  EXPECT_EQ(dlg->GetDlgItemText(kName), "No.1");
  EXPECT_EQ(dlg->GetDlgItemText(kDatum), "01");
  EXPECT_EQ(dlg->GetDlgItemText(kLogStyle), "岩盤");
  EXPECT_EQ(dlg->GetDlgItemText(kBedFile), "BED0012.XML");
  EXPECT_EQ(dlg->GetDlgItemText(kPdfFile), "BRG0012.PDF");
  EXPECT_EQ(dlg->GetDlgItemText(kP21File), "BRG0012.P21");
  // FileBed.ndx stores the folder and the file name, one per line.
  EXPECT_EQ(ReadData("FileBed.ndx"), "C:\\out\r\nBED0012.XML\r\n");
  EXPECT_EQ(Cell(0, 0), "");  // not added
  fe.Reset();
  fe.QueueFile("C:\\out\\BED0013.XML");
  ui::ClickControl(1009);
  // A second file carrying the same 連番 12 gives 4020. The PDF name proposed earlier stays as it
  // was.
  EXPECT_EQ(MessageIds(), std::vector<int>{4020});
  EXPECT_EQ(dlg->GetDlgItemText(kPdfFile), "BRG0012.PDF");
}

TEST_F(BoringMgmtDlgTest, FileNameButtons) {
  Open();
  fe.Reset();
  ui::TypeText(kBedFile, "BED0005.XML");
  // A name already in the field is kept by 1038. Once the field is cleared, it builds BED plus the
  // serial padded to four digits, plus .XML.
  ui::ClickControl(1038);
  EXPECT_EQ(dlg->GetDlgItemText(kBedFile), "BED0005.XML");
  ui::TypeText(kBedFile, "");
  ui::TypeText(kSerial, "7");
  ui::ClickControl(1038);
  EXPECT_EQ(dlg->GetDlgItemText(kBedFile), "BED0007.XML");
  ui::ClickControl(1039);
  EXPECT_EQ(dlg->GetDlgItemText(kPdfFile), "BRG0007.PDF");
  EXPECT_TRUE(fe.Messages().empty());
  ui::TypeText(kSerial, "");
  ui::TypeText(kBedFile, "");
  // With neither serial nor name, 1038 gives 4021 and the placeholder X, shown as "X.XML".
  ui::ClickControl(1038);
  EXPECT_EQ(MessageIds(), std::vector<int>{4021});
  EXPECT_EQ(dlg->GetDlgItemText(kBedFile), "X.XML");
}

// Leaving a field writes into the row clicked, unless the 連番 typed differs.
TEST_F(BoringMgmtDlgTest, LeavingAFieldUpdatesTheCurrentRowUnlessItsSerialDiffers) {
  Open();
  Add("1", "B-1");
  // Clicking row 0 makes it current and disables 1024 until the serial typed no longer matches the
  // row.
  ui::ClickItem(kGridId, 0, 0);
  EXPECT_FALSE(dlg->GetDlgItem(1024)->IsEnabled());
  ui::TypeText(kName, "renamed");
  ui::FocusControl(kElevation);
  EXPECT_EQ(Cell(0, 1), "renamed");
  // Serial 9 differs from the row's 1, so leaving the field leaves the row untouched and enables
  // 1024 again.
  ui::TypeText(kSerial, "9");
  ui::FocusControl(kName);
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_TRUE(dlg->GetDlgItem(1024)->IsEnabled());
}

// The empty row after the entries is the new entry, with a file opened or
// without: the 連番 and name typed there are saved as a new record, every
// record read stays.
TEST_F(BoringMgmtDlgTest, TypingAfterAnOpenMakesANewEntryAsWithoutAFile) {
  const std::string first = Record("1", "B-1", "3.00", "10.00", "", "", "", "");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\IN.XML", Head("土木200406-01") + first + Tail("c")));
  const std::string typed = Record("2", "B-2", "0.00", "0.00", "", "", "", "");
  struct Case {
    bool open;
    std::string file;
  } cases[] = {
      {true, Head("土木200406-01") + first + typed + Tail("c")},
      {false, Head("土木202602-01") + typed + Tail("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.open);
    plat::fs::Remove("C:\\out\\BORING.XML");
    dlg = std::make_unique<CBoringMgmtDlg>();
    dlg->Create();
    // The reset comes after Create, so the missing-dictionary message does not reach the
    // empty-messages check below.
    fe.Reset();  // no dictionary: said so
    if (c.open) {
      fe.QueueFile("C:\\out\\IN.XML");
      ui::ClickControl(1034);
    }
    ui::TypeText(kSerial, "2");
    ui::TypeText(kName, "B-2");
    fe.QueueFile("C:\\out\\BORING.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(dlg->IsEnded());
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_EQ(Read("C:\\out\\BORING.XML"), c.file);
    fe.Reset();
  }
}

// An entry typed while no row is being typed into (after 追加) and not added
// is asked about at 保存: yes stops the save and goes back to it, no leaves it
// out.
TEST_F(BoringMgmtDlgTest, AnEntryTypedButNotAddedIsAskedAboutAtSave) {
  const std::string first = Record("1", "B-1", "0.00", "0.00", "", "", "", "");
  struct Case {
    int answer;
    bool ended;
    std::string file;
  } cases[] = {
      {ui::IDYES, false, ""},
      {ui::IDNO, true, Head("土木202602-01") + first + Tail("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    plat::fs::Remove("C:\\out\\BORING.XML");
    Open();
    Add("1", "B-1");
    ui::TypeText(kSerial, "2");
    ui::TypeText(kName, "B-2");
    fe.Reset();
    fe.QueueAnswer(c.answer);
    if (c.ended) fe.QueueFile("C:\\out\\BORING.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(MessageIds(), std::vector<int>{5023});
    // The question lists the pending entry's serial and name, each on its own line.
    EXPECT_NE(fe.Messages()[0].text.find("\n　連番：2\n　ﾎﾞ-ﾘﾝｸ名：B-2\n"), std::string::npos);
    EXPECT_EQ(dlg->IsEnded(), c.ended);
    EXPECT_EQ(Read("C:\\out\\BORING.XML"), c.file);
    if (!c.ended) {
      EXPECT_EQ(dlg->GetDlgItemText(kName), "B-2");
    }
  }
}

