// CCorePicDlg headless: photos through the fields with the kind buttons, the
// proposed name and ↓, what 追加 keeps, the key of three parts, 保存 to a
// chosen path, 開く, the exchange-file header, and option line 3 through the
// menu command.
#include <memory>
#include <string>
#include <vector>

#include "borlex/app.h"
#include "borlex/delivery/corepic_dlg.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Control ids of CCorePicDlg as used below; 1024 (追加), 1045 (上書き), 1034 (開く) and 1009 appear as
// literals in the tests.
enum : int { kSerial = 1006, kPhoto = 1010, kKindCore = 1055, kKindContinuous = 1004, kProposed = 1028,
             kCopyName = 1038, kExtension = 1050, kFile = 1011, kName = 1012, kTop = 1013, kBottom = 1014,
             kDate = 1000, kTime = 1001, kWeather = 1026, kPlace = 1047, kRowComment = 1027, kExtText = 1002,
             kComment = 1008 };

// A common dictionary with two weather words and an empty OTHRソフト section. The weather combo must
// then hold exactly 2 entries, and a save must add a new word to the front of the [天候] section.
const char* const kDic = "[天候]\r\n晴れ\r\n曇り\r\n[OTHRソフト]\r\n[END]\r\n";

std::string Head() {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE COREPICTURE SYSTEM \"CPIC0200.DTD\">\r\n"
         "<COREPICTURE DTD_version=\"2.00\">\r\n<基礎情報>\r\n<適用要領基準>土木202602-01</適用要領基準>\r\n</基礎情報>\r\n";
}
// The comment goes in unescaped, so callers pass text that is already escaped, e.g.
// "A&amp;B&lt;C&gt;" for a typed "A&B<C>".
std::string Tail(const std::string& comment) {
  return "<コメント>" + comment + "</コメント>\r\n<ソフトメーカ用TAG>2026</ソフトメーカ用TAG>\r\n</COREPICTURE>\r\n";
}
// One saved photo record in which the boring name B-1, the bottom depth 0.00 and the empty time,
// place and comment are fixed. Only the file, serial, top, date and weather vary between the
// tests.
std::string Record(const std::string& file, const std::string& serial, const std::string& top,
                   const std::string& date, const std::string& weather) {
  return "<ボーリングコア写真情報>\r\n<写真ファイル名>" + file + "</写真ファイル名>\r\n<ボーリング名>B-1</ボーリング名>\r\n"
         "<ボーリング連番>" + serial + "</ボーリング連番>\r\n<コア上端深度>" + top + "</コア上端深度>\r\n"
         "<コア下端深度>0.00</コア下端深度>\r\n<撮影年月日>" + date + "</撮影年月日>\r\n<撮影時間></撮影時間>\r\n"
         "<撮影日天候>" + weather + "</撮影日天候>\r\n<撮影箇所></撮影箇所>\r\n"
         "<ボーリングコア写真コメント></ボーリングコア写真コメント>\r\n</ボーリングコア写真情報>\r\n";
}

}  // namespace

class CorePicDlgTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\out");
    fe.Reset();
  }
  // Without the dictionary this raises 4006, which the first test checks and the others either
  // reset or leave unchecked.
  void Open() {
    dlg = std::make_unique<CCorePicDlg>();
    dlg->Create();
    ui::FocusControl(kGridId);
    ui::PressKey(ui::VK_DOWN);  // no row current: 追加 adds
  }
  // The kind radio is clicked first because the kind is part of the key that 追加 checks for
  // duplicates. 1024 is 追加.
  void Add(const std::string& serial, const std::string& photo, bool continuous, const std::string& file) {
    ui::ClickControl(continuous ? kKindContinuous : kKindCore);
    ui::TypeText(kSerial, serial);
    ui::TypeText(kPhoto, photo);
    ui::TypeText(kFile, file);
    ui::ClickControl(1024);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Text(int id) { return dlg->GetDlgItemText(id); }
  std::string Cell(int row, int col) { return dlg->ListView(kGridId)->GetItemText(row, col); }
  // Tests that expect nothing written compare this with an empty string.
  std::string Read(const std::string& path) {
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
  std::unique_ptr<CCorePicDlg> dlg;
};

TEST_F(CorePicDlgTest, KindButtonsProposedNameAndCopyDown) {
  Open();
  // Opening raises 4006 when no CommonDic.txt exists, as noted.
  EXPECT_EQ(MessageIds(), std::vector<int>{4006});  // no dictionary: said so
  fe.Reset();
  // A new dialog starts on the core kind: PictureKind 0, with the core button checked and the
  // continuous one unchecked.
  EXPECT_EQ(dlg->PictureKind(), 0);
  EXPECT_EQ(dlg->IsDlgButtonChecked(kKindCore), 1);
  EXPECT_EQ(dlg->IsDlgButtonChecked(kKindContinuous), 0);
  ui::TypeText(kSerial, "12");
  ui::TypeText(kPhoto, "3");
  // Focusing the proposed-name field builds the name from the kind letter, the serial in 4 digits
  // and the photo in 3: C + 0012 + 003 = C0012003.
  ui::FocusControl(kProposed);
  EXPECT_EQ(Text(kProposed), "C0012003");
  ui::TypeText(kExtension, ".JPG");
  // Copying appends the extension field as typed: ".JPG" gives C0012003.JPG, and nothing is said.
  ui::ClickControl(kCopyName);
  EXPECT_EQ(Text(kFile), "C0012003.JPG");
  EXPECT_TRUE(fe.Messages().empty());
  // An extension without a dot is still appended, giving C0012003JPG, but 4034 is raised;
  // ProposedNamesAndExtensions shows "JPG" is no photo extension.
  ui::TypeText(kExtension, "JPG");
  ui::ClickControl(kCopyName);
  EXPECT_EQ(Text(kFile), "C0012003JPG");
  EXPECT_EQ(MessageIds(), std::vector<int>{4034});
  // The continuous kind: the four fields of a core photo are disabled.
  ui::ClickControl(kKindContinuous);
  EXPECT_EQ(dlg->PictureKind(), 1);
  EXPECT_EQ(dlg->IsDlgButtonChecked(kKindCore), 0);
  for (int id : {kDate, kTime, kPlace, kWeather}) EXPECT_FALSE(dlg->GetDlgItem(id)->IsEnabled()) << id;
  ui::FocusControl(kProposed);
  // The same serials under the continuous kind propose R instead of C.
  EXPECT_EQ(Text(kProposed), "R0012003");
  ui::ClickControl(kKindCore);
  for (int id : {kDate, kTime, kPlace, kWeather}) EXPECT_TRUE(dlg->GetDlgItem(id)->IsEnabled()) << id;
  // Leaving the photo serial proposes the name as well.
  ui::TypeText(kPhoto, "45");
  ui::FocusControl(kName);
  EXPECT_EQ(Text(kProposed), "C0012045");
}

// Only "J" is refused when the field is left; ".webp" passes, so a single 4034 is expected. This
// matches IsPhotoExtension, where ".webp" is good and a name without a dot is bad.
TEST_F(CorePicDlgTest, ExtensionTextAndDateChecks) {
  Open();
  fe.Reset();
  ui::TypeText(kExtText, "J");
  ui::FocusControl(kName);
  ui::TypeText(kExtText, ".webp");
  ui::FocusControl(kName);
  EXPECT_EQ(MessageIds(), std::vector<int>{4034});
  fe.Reset();
  // A date before 1900 raises 4023 when the field is left; 2024-05-01 passes silently.
  ui::TypeText(kDate, "1899-12-31");
  ui::FocusControl(kName);
  EXPECT_EQ(MessageIds(), std::vector<int>{4023});
  fe.Reset();
  ui::TypeText(kDate, "2024-05-01");
  ui::FocusControl(kName);
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(CorePicDlgTest, AddKeepsTheBoringAndTheShotAndRefusesTheSamePhotoOfTheSameKind) {
  WriteData("CommonDic.txt", kDic);
  Open();
  // The two weather words of kDic fill the combo.
  EXPECT_EQ(dlg->Combo(kWeather)->GetCount(), 2);
  ui::TypeText(kName, "B-1");
  ui::TypeText(kTop, "1.5");
  ui::TypeText(kBottom, "2");
  ui::TypeText(kDate, "2024-05-01");
  ui::TypeText(kTime, "10:30");
  ui::TypeText(kWeather, "晴れ");
  ui::TypeText(kPlace, "現場");
  ui::TypeText(kRowComment, "c");
  ui::TypeText(kExtension, ".JPG");
  ui::TypeText(kSerial, "12");
  ui::TypeText(kPhoto, "3");
  ui::FocusControl(kProposed);
  ui::ClickControl(kCopyName);
  // With the proposed name copied into the file field, 追加 adds the row without any message.
  ui::ClickControl(1024);
  EXPECT_TRUE(fe.Messages().empty());
  // Column 2 holds the kind letter and column 3 the file name.
  EXPECT_EQ(Cell(0, 2), "C");
  EXPECT_EQ(Cell(0, 3), "C0012003.JPG");
  // After 追加 the per-photo fields are emptied, while the serial, boring name and the shot fields
  // (date, time, weather, place) stay for the next photo. Focus moves to control 1009.
  for (int id : {kPhoto, kFile, kTop, kBottom, kRowComment, kProposed}) EXPECT_EQ(Text(id), "") << id;
  EXPECT_EQ(Text(kSerial), "12");
  EXPECT_EQ(Text(kName), "B-1");
  EXPECT_EQ(Text(kDate), "2024-05-01");
  EXPECT_EQ(Text(kTime), "10:30");
  EXPECT_EQ(Text(kWeather), "晴れ");
  EXPECT_EQ(Text(kPlace), "現場");
  EXPECT_EQ(dlg->GetFocusId(), 1009);
  // Same serials and the same core kind as row 0, so 908 is raised with the text below and no row
  // is added.
  Add("12", "3", false, "x");   // the same photo of the same kind
  EXPECT_EQ(MessageIds(), std::vector<int>{908});
  EXPECT_EQ(fe.Messages()[0].text, "同じ ボーリング、写真連番、写真種類データがあります.\n修正なら上書きしてください.");
  // No reset comes before this, so the single 908 is still the earlier one: this add raises
  // nothing. "012"/"03" match 12/3, yet the continuous kind makes the key new, and the row lands
  // at 1 with R.
  Add("012", "03", true, "R0012003.JPG");  // the other kind: taken
  EXPECT_EQ(MessageIds(), std::vector<int>{908});
  EXPECT_EQ(Cell(1, 2), "R");
  fe.Reset();
  // A five-digit serial and a photo of -1 each give 4012, and a photo that is no number gives 903,
  // in the order the adds run.
  Add("10000", "1", false, "");
  Add("1", "x", false, "");
  Add("1", "-1", false, "");
  EXPECT_EQ(MessageIds(), (std::vector<int>{4012, 903, 4012}));
  // 上書き finds the row by serials and kind.
  fe.Reset();
  ui::ClickControl(kKindCore);
  ui::TypeText(kSerial, "12");
  ui::TypeText(kPhoto, "4");
  // Core 12/4 exists in no row, so 上書き (1045) refuses with 907.
  ui::ClickControl(1045);
  EXPECT_EQ(MessageIds(), std::vector<int>{907});
  EXPECT_EQ(fe.Messages()[0].text, "上書きできません、同じ 連番と写真種類 がありません.");
  fe.Reset();
  // The serial field still holds 12 from before. Continuous 12/3 matches row 1 only, so the new
  // comment lands in row 1 while core row 0 keeps "c".
  ui::ClickControl(kKindContinuous);
  ui::TypeText(kPhoto, "3");
  ui::TypeText(kRowComment, "new");
  ui::ClickControl(1045);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(1, 11), "new");
  EXPECT_EQ(Cell(0, 11), "c");
}

TEST_F(CorePicDlgTest, ClickingAContinuousRowSetsTheKind) {
  Open();
  // The continuous photo is added first, so it is row 0 and the core one is row 1.
  Add("1", "1", true, "R0001001.JPG");
  Add("1", "2", false, "C0001002.JPG");
  ui::ClickItem(kGridId, 0, 0);
  // Clicking the continuous row switches the dialog to kind 1 and disables the shot fields, as the
  // kind button does.
  EXPECT_EQ(dlg->PictureKind(), 1);
  EXPECT_FALSE(dlg->GetDlgItem(kDate)->IsEnabled());
  ui::ClickItem(kGridId, 1, 0);
  EXPECT_EQ(dlg->PictureKind(), 0);
  // A field left on the current row writes into it while the photo is the same.
  ui::TypeText(kRowComment, "edited");
  ui::FocusControl(kName);
  // Row 1 is current and its photo is unchanged, so leaving the comment field writes it to column
  // 11.
  EXPECT_EQ(Cell(1, 11), "edited");
  ui::ClickControl(kKindContinuous);  // another photo now: the row stays, 追加 is offered
  ui::TypeText(kRowComment, "other");
  ui::FocusControl(kName);
  EXPECT_EQ(Cell(1, 11), "edited");
  // With the kind changed, the fields no longer name row 1, and 追加 (1024) is enabled for a new
  // photo.
  EXPECT_TRUE(dlg->GetDlgItem(1024)->IsEnabled());
}

// A continuous photo of an older file may hold its shot: editing its row
// keeps it; a continuous photo added takes none of the fields kept.
TEST_F(CorePicDlgTest, AContinuousRowEditedKeepsItsShot) {
  // An older file whose continuous record carries a date and a weather.
  const std::string file = Head() + Record("R0001001.JPG", "0001", "1.00", "2024-05-01", "晴れ") + Tail("");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\IN.XML", file));
  Open();
  fe.QueueFile("C:\\out\\IN.XML");
  // Nothing has been added yet, so 開く reads the file without asking the 5002 question seen in a
  // later test.
  ui::ClickControl(1034);
  ui::ClickItem(kGridId, 0, 0);
  ASSERT_EQ(dlg->PictureKind(), 1);
  ui::TypeText(kRowComment, "edited");
  ui::ClickControl(1045);  // 上書き
  EXPECT_EQ(Cell(0, 11), "edited");
  // Columns 7 (date) and 9 (weather) keep the values read, although these fields are disabled for
  // the continuous kind.
  EXPECT_EQ(Cell(0, 7), "2024-05-01");
  EXPECT_EQ(Cell(0, 9), "晴れ");
  // The comment left in the field writes into the row as well.
  ui::ClickItem(kGridId, 0, 0);
  ui::TypeText(kRowComment, "again");
  ui::FocusControl(kName);
  EXPECT_EQ(Cell(0, 11), "again");
  EXPECT_EQ(Cell(0, 7), "2024-05-01");
  // A new continuous photo: the shot kept in the fields does not go in.
  ui::ClickControl(kKindCore);
  ui::TypeText(kDate, "2024-06-01");
  Add("2", "1", true, "R0002001.JPG");
  ASSERT_EQ(Cell(1, 3), "R0002001.JPG");
  EXPECT_EQ(Cell(1, 7), "");
  EXPECT_EQ(Cell(1, 9), "");
}

TEST_F(CorePicDlgTest, SaveWritesTheChosenPathInPhotoOrderAndLearnsTheWeather) {
  WriteData("CommonDic.txt", kDic);
  Open();
  // 雨 is not among the dictionary's words; the final check wants it added first under [天候].
  ui::TypeText(kWeather, "雨");
  ui::TypeText(kDate, "2024-05-01");
  ui::TypeText(kName, "B-1");
  // The top depth is typed only before the last add, because 追加 empties it. The first three rows
  // are therefore written with 0.00 and the fourth with 1.50.
  Add("2", "1", true, "R0002001.JPG");
  Add("1", "2", false, "C0001002.JPG");
  Add("2", "5", false, "C0002005.JPG");
  ui::TypeText(kTop, "1.5");
  Add("7", "1", false, "C0007001.JPG");
  EXPECT_TRUE(fe.Messages().empty());
  ui::TypeText(kComment, "A&B<C>");
  fe.Reset();
  // The chosen path has no extension, yet COREPIC.XML is what gets written.
  fe.QueueFile("C:\\out\\COREPIC");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  ASSERT_EQ(fe.FileDialogs().size(), 1u);
  EXPECT_EQ(fe.FileDialogs()[0].filter, "コア情報管理(COREPIC.XML)、*.XML|*.xml|すべて(*.*)|*.*||");
  // The records come out in serial order, with core before continuous within serial 2 and photo
  // order inside each kind. The continuous record has an empty date and weather, and the comment
  // is escaped.
  EXPECT_EQ(Read("C:\\out\\COREPIC.XML"),
            Head() + Record("C0001002.JPG", "0001", "0.00", "2024-05-01", "雨") +
                Record("C0002005.JPG", "0002", "0.00", "2024-05-01", "雨") + Record("R0002001.JPG", "0002", "0.00", "", "") +
                Record("C0007001.JPG", "0007", "1.50", "2024-05-01", "雨") + Tail("A&amp;B&lt;C&gt;"));
  // After the save, FilePic.ndx holds two empty lines.
  EXPECT_EQ(ReadData("FilePic.ndx"), "\r\n\r\n");
  EXPECT_EQ(ReadData("CommonDic.txt"), "[天候]\r\n雨\r\n晴れ\r\n曇り\r\n[OTHRソフト]\r\n[END]\r\n");
}

TEST_F(CorePicDlgTest, AFileThatCannotBeWrittenGives4005AndKeepsEveryRow) {
  Open();
  Add("1", "1", false, "C0001001.JPG");
  fe.Reset();
  // Every write stage to C:\out\C.XML fails. The hook is cleared right after the click, so no
  // later write in this process fails.
  plat::fs::SetWriteFault([](const std::string& path, plat::fs::WriteStage) { return path == "C:\\out\\C.XML"; });
  fe.QueueFile("C:\\out\\C.XML");
  ui::ClickControl(ui::IDOK);
  plat::fs::SetWriteFault(nullptr);
  EXPECT_FALSE(dlg->IsEnded());
  // A failed write raises 4005, keeps the dialog open with its rows, and leaves FilePic.ndx
  // unwritten.
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Cell(0, 3), "C0001001.JPG");
  EXPECT_FALSE(DataExists("FilePic.ndx"));
}

TEST_F(CorePicDlgTest, OpenAsksWhenChangedThenReplacesTheRowsAndBedTakesNameAndSerial) {
  const std::string file = Head() + Record("C0012003.JPG", "0012", "1.00", "2024-05-01", "晴れ") +
                     Record("C12.J", "0012", "", "", "") + Tail("end");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\IN.XML", file));
  Open();
  // The added row changes the grid, so 開く must ask 5002 first. A no stops before any file dialog
  // appears.
  Add("5", "1", false, "typed");
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(1034);
  EXPECT_EQ(MessageIds(), std::vector<int>{5002});
  EXPECT_TRUE(fe.FileDialogs().empty());
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  // Yes to the question followed by a cancelled file dialog must leave the typed row in place.
  fe.QueueFileCancel();
  ui::ClickControl(1034);
  EXPECT_EQ(Cell(0, 0), "5");  // no file chosen: the rows stay
  fe.Reset();
  fe.QueueAnswer(ui::IDYES);
  fe.QueueFile("C:\\out\\IN.XML");
  ui::ClickControl(1034);
  EXPECT_EQ(fe.FileDialogs()[0].filter, "コア写真管理(COREPIC.XML)、*.XML|*.xml|すべて(*.*)|*.*||");
  // After the open the grid holds 800 items, with the rows read first and empty items after them.
  EXPECT_EQ(dlg->ListView(kGridId)->GetItemCount(), 800);
  // The serial stays as written in the file ("0012"), while the photo "003" and the kind "C" are
  // taken from the file name C0012003.JPG.
  EXPECT_EQ(Cell(0, 0), "0012");
  EXPECT_EQ(Cell(0, 1), "003");
  EXPECT_EQ(Cell(0, 2), "C");
  EXPECT_EQ(Cell(1, 0), "");  // C12.J dropped
  EXPECT_EQ(Text(kComment), "end");
  // Opening stores the folder of the chosen file on the first line of FilePic.ndx.
  EXPECT_EQ(ReadData("FilePic.ndx"), "C:\\out\r\n\r\n");
  EXPECT_EQ(dlg->LastCorePicPath(), "C:\\out\\IN.XML");

  ASSERT_TRUE(plat::fs::WriteWholeFile(
      "C:\\out\\BED0009.XML", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ボーリング情報 DTD_version=\"5.00\">\r\n"
                              "<ボーリング名>No.9</ボーリング名>\r\n<ボーリング連番>9</ボーリング連番>\r\n"
                              "<経度_度>136</経度_度>\r\n</ボーリング情報>\r\n"));
  // The date is typed first so the check below can show that loading the BED file leaves it alone.
  ui::TypeText(kDate, "2024-01-01");
  fe.Reset();
  fe.QueueFile("C:\\out\\BED0009.XML");
  // The file queued for control 1009 fills the boring name and serial from the BED file, and its
  // folder and name go into FileBed.ndx.
  ui::ClickControl(1009);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Text(kName), "No.9");
  EXPECT_EQ(Text(kSerial), "9");
  EXPECT_EQ(Text(kDate), "2024-01-01");
  EXPECT_EQ(ReadData("FileBed.ndx"), "C:\\out\r\nBED0009.XML\r\n");
}

// After 開く the empty row after the photos read is the new one, as in a
// dialog without a file: a photo typed there is saved after them.
TEST_F(CorePicDlgTest, APhotoTypedAfterAnOpenIsANewOne) {
  const std::string read = Record("C0012003.JPG", "0012", "1.00", "2024-05-01", "晴れ");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\IN.XML", Head() + read + Tail("end")));
  // Unlike Open(), no down key is pressed here. The open alone must leave the empty row after the
  // record as the new entry.
  dlg = std::make_unique<CCorePicDlg>();
  dlg->Create();
  fe.QueueFile("C:\\out\\IN.XML");
  ui::ClickControl(1034);
  ui::TypeText(kSerial, "12");
  ui::TypeText(kPhoto, "4");
  ui::TypeText(kFile, "C0012004.JPG");
  ui::TypeText(kName, "B-1");
  fe.Reset();
  fe.QueueFile("C:\\out\\COREPIC.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Read("C:\\out\\COREPIC.XML"),
            Head() + read + Record("C0012004.JPG", "0012", "0.00", "", "") + Tail("end"));
}

// A photo typed after 追加 and not added is asked about at 保存: yes stops the
// save and goes back to it, writing nothing; no leaves it out.
TEST_F(CorePicDlgTest, APhotoTypedButNotAddedIsAskedAboutAtSave) {
  const std::string first = Record("C0001001.JPG", "0001", "0.00", "", "");
  struct Case {
    int answer;
    bool ended;
    std::string file;
  } cases[] = {
      {ui::IDYES, false, ""},
      {ui::IDNO, true, Head() + first + Tail("")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Removed so that a file written by an earlier case cannot satisfy this one.
    plat::fs::Remove("C:\\out\\COREPIC.XML");
    Open();
    ui::TypeText(kName, "B-1");
    Add("1", "1", false, "C0001001.JPG");
    ui::TypeText(kPhoto, "2");
    ui::TypeText(kFile, "C0001002.JPG");
    fe.Reset();
    fe.QueueAnswer(c.answer);
    // A file is queued only for no, since yes stops before any file dialog is shown.
    if (c.ended) fe.QueueFile("C:\\out\\COREPIC.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(MessageIds(), std::vector<int>{5023});
    // The question names the photo that was not added by its photo serial and file name.
    EXPECT_NE(fe.Messages()[0].text.find("\n　写真連番：2\n　ファイル名：C0001002.JPG\n"), std::string::npos)
        << fe.Messages()[0].text;
    EXPECT_EQ(dlg->IsEnded(), c.ended);
    EXPECT_EQ(Read("C:\\out\\COREPIC.XML"), c.file);
    if (!c.ended) {
      // After yes, the unadded file name is still in its field so it can be added.
      EXPECT_EQ(dlg->GetDlgItemText(kFile), "C0001002.JPG");
    }
  }
}

// A value the open kept as it stood but named (a コア上端深度 that is no
// number) is named again at 保存, with the line of the file the user opened
// (6), not of the bytes about to be written (11). As at the hub's save, yes
// stops the save and keeps the dialog; no writes the file as it is.
TEST_F(CorePicDlgTest, TheSaveQuestionGivesTheOpenedLineAndYesStops) {
  ASSERT_TRUE(plat::fs::WriteWholeFile(
      "C:\\out\\IN.XML",
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<COREPICTURE DTD_version=\"2.00\">\r\n<基礎情報>\r\n"
      "<適用要領基準>土木202602-01</適用要領基準>\r\n</基礎情報>\r\n<ボーリングコア写真情報><写真ファイル名>C0001001.JPG"
      "</写真ファイル名><ボーリング名>B-1</ボーリング名><ボーリング連番>1</ボーリング連番><コア上端深度>abc</コア上端深度>"
      "<コア下端深度>0</コア下端深度></ボーリングコア写真情報>\r\n<コメント>c</コメント>\r\n</COREPICTURE>\r\n"));
  struct Case {
    int answer;
    bool written;
  } cases[] = {{ui::IDNO, true}, {ui::IDYES, false}};  // the one left open last
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    plat::fs::Remove("C:\\out\\COREPIC.XML");
    dlg = std::make_unique<CCorePicDlg>();
    dlg->Create();
    fe.QueueFile("C:\\out\\IN.XML");
    ui::ClickControl(1034);
    fe.Reset();
    fe.QueueAnswer(c.answer);
    fe.QueueFile("C:\\out\\COREPIC.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_GE(fe.Messages().size(), 1u);
    const std::string question = fe.Messages()[0].text;
    EXPECT_NE(question.find("<コア上端深度> 6行目 1件\n"), std::string::npos) << question;
    EXPECT_EQ(question.find("11行目"), std::string::npos) << question;
    EXPECT_NE(question.find("保存を中止しますか？\n[いいえ] はこのまま保存します."), std::string::npos);
    EXPECT_EQ(dlg->IsEnded(), c.written);
    EXPECT_EQ(plat::fs::Exists("C:\\out\\COREPIC.XML"), c.written);
    if (c.written) {
      // Answering no writes abc as it stands, with the record laid out over its own lines.
      EXPECT_EQ(Read("C:\\out\\COREPIC.XML"), Head() + Record("C0001001.JPG", "0001", "abc", "", "") + Tail("c"));
    }
  }
}

// One 保存 asking both about an entry typed (5023) and about a value named at
// the open: every question's yes, the default, stops the save with what is
// typed still in the fields; only no to each writes, without the entry.
TEST_F(CorePicDlgTest, EveryQuestionOfOneSaveStopsOnYesAndTheDefaultsWriteNothing) {
  ASSERT_TRUE(plat::fs::WriteWholeFile(
      "C:\\out\\IN.XML",
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<COREPICTURE DTD_version=\"2.00\">\r\n<基礎情報>\r\n"
      "<適用要領基準>土木202602-01</適用要領基準>\r\n</基礎情報>\r\n<ボーリングコア写真情報><写真ファイル名>C0001001.JPG"
      "</写真ファイル名><ボーリング名>B-1</ボーリング名><ボーリング連番>1</ボーリング連番><コア上端深度>abc</コア上端深度>"
      "<コア下端深度>0</コア下端深度></ボーリングコア写真情報>\r\n<コメント>c</コメント>\r\n</COREPICTURE>\r\n"));
  struct Case {
    std::vector<int> answers;  // none: every box takes its default
    std::size_t asked;
    bool written;
  } cases[] = {{{}, 1, false}, {{ui::IDYES}, 1, false}, {{ui::IDNO, ui::IDYES}, 2, false}, {{ui::IDNO, ui::IDNO}, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers.size());
    plat::fs::Remove("C:\\out\\COREPIC.XML");
    dlg.reset();
    fe.Reset();  // a stopped save left its file answer queued
    dlg = std::make_unique<CCorePicDlg>();
    dlg->Create();
    fe.QueueFile("C:\\out\\IN.XML");
    ui::ClickControl(1034);
    // A file name typed but not added makes 5023 the first question, ahead of the one about abc.
    ui::TypeText(kFile, "C0001002.JPG");
    fe.Reset();
    for (int a : c.answers) fe.QueueAnswer(a);
    fe.QueueFile("C:\\out\\COREPIC.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(fe.Messages().size(), c.asked);
    EXPECT_EQ(fe.Messages()[0].id, 5023);
    EXPECT_NE(fe.Messages()[0].text.find("　ファイル名：C0001002.JPG\n"), std::string::npos) << fe.Messages()[0].text;
    for (const auto& m : fe.Messages()) {
      // The two finds differ only if the prompt is followed by one of the two button labels,
      // because both would be npos otherwise.
      EXPECT_NE(m.text.find("保存を中止しますか？\n[はい] "), m.text.find("保存を中止しますか？\n[いいえ] ")) << m.text;
      EXPECT_NE(m.text.find("保存を中止しますか？"), std::string::npos) << m.text;
    }
    EXPECT_EQ(dlg->IsEnded(), c.written);
    if (c.written) {
      EXPECT_EQ(Read("C:\\out\\COREPIC.XML"), Head() + Record("C0001001.JPG", "0001", "abc", "", "") + Tail("c"));
    } else {
      EXPECT_FALSE(plat::fs::Exists("C:\\out\\COREPIC.XML"));
      // A stopped save keeps the typed file name and the comment read from the file.
      EXPECT_EQ(dlg->GetDlgItemText(kFile), "C0001002.JPG");
      EXPECT_EQ(dlg->GetDlgItemText(kComment), "c");
    }
  }
}

class CorePicMenuTest : public CorePicDlgTest {
 protected:
  // The menu command that opens the dialog is queued first, then the body that acts on the open
  // dialog. Run then drives the frame, so inDialog always finds the dialog already shown.
  void RunMenu(std::function<void()> inDialog) {
    ui::Frame frame("Borlex2026", MainMenu());
    CBorlexView view;
    view.BindCommands(frame);
    frame.SetForm(&view);
    fe.Queue([&frame] { ASSERT_TRUE(frame.OnCommand(kCmdMgmtCorePic)); });
    fe.Queue(std::move(inDialog));
    fe.Resume();
    frame.Run();
  }
};

TEST_F(CorePicMenuTest, OptionLineThreeGoesBackAfterOkOnly) {
  WriteData("Scs.ndx", "610\r\n0\r\n0\r\nold\r\n");
  std::string shown;
  RunMenu([&] {
    shown = ui::ActiveDialog()->GetDlgItemText(kExtText);
    ui::TypeText(kExtText, ".PNG");
    ui::ClickControl(ui::IDCANCEL);
  });
  // The dialog shows the stored value, and after キャンセル Scs.ndx is left byte for byte as it was.
  EXPECT_EQ(shown, "old");
  EXPECT_EQ(ReadData("Scs.ndx"), "610\r\n0\r\n0\r\nold\r\n");
  fe.Reset();
  // Both are reset so the second run starts from Scs.ndx rather than from what the first run left
  // in memory.
  ThePaths() = Paths{};
  TheOptions() = Options{};
  // Answers the file dialog that the OK save shows.
  fe.QueueFile("C:\\out\\COREPIC.XML");
  RunMenu([&] {
    ui::TypeText(kExtText, ".JPG");
    ui::ClickControl(ui::IDOK);
  });
  std::string options = ReadData("Scs.ndx");
  std::size_t line3 = 0;
  // Skips three CRLFs: for "610\r\n0\r\n0\r\n…", line3 moves to 5, 8 and then 11, the start of the
  // fourth line.
  for (int i = 0; i < 3; ++i) line3 = options.find("\r\n", line3) + 2;
  EXPECT_EQ(options.substr(line3, 6), ".JPG\r\n");
  EXPECT_TRUE(plat::fs::Exists("C:\\out\\COREPIC.XML"));
}
