// The sub-dialogs of the soil-test result list, headless: the data sheet's
// record in and out, its lists, composition total, Enter and Cancel, the
// second blocks, the local coordinates, and a record typed in the sheet
// reaching the written list and the dictionary.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/soil_test_code_lists.h"
#include "borlex/delivery/soil_test_data_dlg.h"
#include "borlex/delivery/soil_test_data_form.h"
#include "borlex/delivery/soil_test_xml.h"
#include "borlex/delivery/soil_test_sub_dlgs.h"
#include "common/strings.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Control ids of the data sheet, named after the field each one shows. The tests pass them to the
// dialog's item calls and to the ui helpers.
enum : int {
  kSampleNo = 1011, kRecord = 1048, kGravel = 1028, kSand = 1002, kSilt = 1003, kClay = 1008, kFines = 1074,
  kTotal = 1019, kComposition = 1127, kClassName = 1125, kClassSymbol = 1020, kConsolidationCode = 1124,
  kShearCode = 1122, kPermeabilityCode = 1044, kCompaction = 1050, kCbr = 1005, kVolume = 1072,
  kConsolidation2 = 1038, kPermeability2 = 1021, kWetDensity = 1012, kDryDensity = 1013,
};

// Reads a host file through its Windows path. A failed read is only a non-fatal expectation that
// names the path, so the test goes on with whatever bytes came back.
std::string ReadHost(const std::string& path) {
  std::string bytes;
  EXPECT_TRUE(plat::fs::ReadWholeFile(plat::fs::ToWindowsPath(path), bytes)) << path;
  return bytes;
}
// Data files are taken from the data folder beside the test sources, so the class master and the
// dictionary in these tests are the shipped ones.
std::string Shipped(const std::string& name) { return ReadHost(std::string(TEST_SOURCE_DIR) + "/../data/" + name); }

// A test-kind list with a kind of each word, one that fits both lists, and a
// line longer than any fixed buffer whose name ends in 圧密.
const std::string kTestKinds = std::string("A1216,土の一軸圧縮試験,JIS A 1216,JGS 0511,A1216_03\r\n") +
                               "A1217,土の段階載荷による圧密試験,JIS A 1217,JGS 0411,A1217_03\r\n" +
                               "A1218,土の透水試験,JIS A 1218,JGS 0311,A1218_03\r\n" +
                               "B0560,土の圧密_定体積_定圧_一面せん断試験,,JGS 0560,B0560_03\r\n" +
                               "B0551,土の中空円筒供試体によるねじりせん断試験,,JGS 0551,B0551_03\r\n" +
                               "B0531,土の三軸試験,,,\r\n" + "B0900,岩石の引張強さ試験,,,\r\n" + "X,\r\n" +
                               "Z9999," + std::string(300, 'x') + "圧密\r\n";
// This is the expected last entry of the consolidation and shear lists. When a code combo holding
// it loses focus, only the leading "99999" is left.
const std::string kOther = "99999 基準・規格外 その他";

// Collects every entry of a combo in order, so that a whole list can be compared with one vector
// equality.
std::vector<std::string> Items(ui::ComboCtl* combo) {
  std::vector<std::string> items;
  for (int i = 0; i < combo->GetCount(); ++i) items.push_back(combo->GetLBText(i));
  return items;
}

}  // namespace

// Each test gets fresh folders and options, the test-kind list written as GrndCode.ndx, the
// shipped master and dictionary, and an output folder for the written XML.
class SoilTestSubDlgsTest : public BorlexTest {
 protected:
  // Folders and options are set up before any data file is written. fe.Reset() clears the messages
  // and queued answers, so each test starts with none.
  void SetUp() override {
    BorlexTest::SetUp();
    InitFoldersAndOptions();
    WriteData("GrndCode.ndx", kTestKinds);
    WriteData("Mst\\Zbn.mst", Shipped("Mst/Zbn.mst"));
    WriteData("CommonDic.txt", Shipped("CommonDic.txt"));
    plat::fs::MakeFolders("C:\\out");
    CSoilTestListDlg::ForgetDeleteConfirmation();
    fe.Reset();
  }
  // Each call replaces the dialog, so a test can open the sheet more than once. The sample number
  // is always S-1 and the depths 1.00 to 1.45; only the record varies.
  void Open(const std::string& record = "") {
    dlg = std::make_unique<CSoilTestDataDlg>();
    dlg->data = {record, "S-1", "1.00", "1.45"};
    dlg->Create();
  }
  // Gives the ids of the messages shown, in order, so a sequence such as three 4006 reports
  // compares as one vector.
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  // Owned by the fixture and replaced on each Open.
  std::unique_ptr<CSoilTestDataDlg> dlg;
};

// The record is spread over the sheet and written back on OK. For example, "1.8,1.5," holds two
// fields and 95 empty ones are added, giving 97 commas. A quoted value such as "b,c" stays quoted.
TEST_F(SoilTestSubDlgsTest, TheRecordIsSpreadAndOkReturnsAll97FieldsAndWhatFollows) {
  struct Case {
    std::string record;
    std::string field2, field36, field97;
    std::string returned;
  };
  const std::string commas94(94, ',');
  std::string full;
  // Gives v1 to v97, each value followed by its comma, which is exactly the 97 fields of the
  // sheet.
  for (int n = 1; n <= 97; ++n) full += "v" + std::to_string(n) + ",";
  // An empty record comes back as 97 commas: every field is written, even when empty.
  const Case cases[] = {
      {"", "", "", "", std::string(97, ',')},
      {"1.8,1.5,", "1.5", "", "", "1.8,1.5," + std::string(95, ',')},
      {"a,\"b,c\",", "b,c", "", "", "a,\"b,c\"," + std::string(95, ',')},
      {full, "v2", "v36", "v97", full},
      // What the record holds beyond the sheet's fields (a third せん断) is kept.
      {full + "せん断,B0522,CU,8.90,,,,", "v2", "v36", "v97", full + "せん断,B0522,CU,8.90,,,,"},
  };
  // Each case opens a new sheet, so no value carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    Open(c.record);
    EXPECT_EQ(dlg->GetDlgItemText(kSampleNo), "S-1");
    EXPECT_EQ(dlg->GetDlgItemText(kDryDensity), c.field2);
    EXPECT_EQ(dlg->GetDlgItemText(1030), c.field36);  // the first 一軸圧縮 survives the exchange
    EXPECT_EQ(dlg->GetDlgItemText(1166), c.field97);
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(dlg->IsEnded());
    EXPECT_EQ(dlg->Result(), ui::IDOK);
    // The record handed back must match the expected one byte for byte. Sample number and depths
    // pass through unchanged.
    EXPECT_EQ(dlg->data.record, c.returned);
    EXPECT_EQ(dlg->data.sampleNumber, "S-1");
    EXPECT_EQ(dlg->data.top, "1.00");
    EXPECT_EQ(dlg->data.bottom, "1.45");
  }
  // None of the cases may raise a message.
  EXPECT_TRUE(fe.Messages().empty());
}

// The field list must not hold an id twice; sorting and then adjacent_find checks this. Every id
// in it must exist on the sheet.
TEST_F(SoilTestSubDlgsTest, EveryFieldHasItsOwnControl) {
  const auto& ids = SoilTestFieldControls();
  std::vector<int> sorted(ids.begin(), ids.end());
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  Open();
  for (int id : ids) EXPECT_NE(dlg->GetDlgItem(id), nullptr) << id;
  // These nine controls exist on the sheet but stand for no record field.
  for (int id : {1011, 1006, 1010, 1048, 1019, 1127, 1038, 1018, 1021}) {
    EXPECT_NE(dlg->GetDlgItem(id), nullptr) << id;
    EXPECT_EQ(std::count(sorted.begin(), sorted.end(), id), 0) << id;
  }
  EXPECT_EQ(dlg->GetWindowText(), "土質試験結果一覧表 > 土質試験データ");
}

// Checks the lists built from kTestKinds. The nameless "X," line appears in no list. The 300-byte
// Z9999 name is listed whole, not cut.
TEST_F(SoilTestSubDlgsTest, ListsOfTheSheet) {
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  const std::string longKind = "Z9999 " + std::string(300, 'x') + "圧密";
  EXPECT_EQ(Items(dlg->Combo(kConsolidationCode)),
            (std::vector<std::string>{"A1217 土の段階載荷による圧密試験", "B0560 土の圧密_定体積_定圧_一面せん断試験",
                                      longKind, kOther}));
  EXPECT_EQ(Items(dlg->Combo(kShearCode)),
            (std::vector<std::string>{"A1216 土の一軸圧縮試験", "B0560 土の圧密_定体積_定圧_一面せん断試験",
                                      "B0551 土の中空円筒供試体によるねじりせん断試験", "B0531 土の三軸試験",
                                      "B0900 岩石の引張強さ試験", kOther}));
  // Unlike the other code lists, the permeability entry has two blanks after its code and ends
  // with a bare "99999".
  EXPECT_EQ(Items(dlg->Combo(kPermeabilityCode)), (std::vector<std::string>{"A1218  土の透水試験", "99999"}));
  EXPECT_EQ(Items(dlg->Combo(kCompaction)), (std::vector<std::string>{"A－c", "B－c"}));
  EXPECT_EQ(Items(dlg->Combo(kCbr)), (std::vector<std::string>{"締固めた土"}));
  // The class list holds the 91 names of the shipped Zbn.mst.
  EXPECT_EQ(dlg->Combo(kClassName)->GetCount(), 91);
}

// Picking a class name writes its symbol into the symbol field, for example 粘土(高液性限界) gives CH.
TEST_F(SoilTestSubDlgsTest, APickedClassPutsItsSymbol) {
  Open();
  auto* combo = dlg->Combo(kClassName);
  const int ch = combo->FindStringExact("粘土(高液性限界)");
  ASSERT_GE(ch, 0);
  ui::SelectEntry(kClassName, ch);
  EXPECT_EQ(dlg->GetDlgItemText(kClassSymbol), "CH");
  ui::SelectEntry(kClassName, combo->FindStringExact("細粒分まじり砂質礫"));
  EXPECT_EQ(dlg->GetDlgItemText(kClassSymbol), "GS-F");
}

// The master is split line by line into name and symbol. The blank second line is skipped, so four
// lines give three classes. The 260-byte name is kept whole.
TEST_F(SoilTestSubDlgsTest, MasterLinesAreReadWhole) {
  const std::string longName = std::string(260, 'n');
  WriteData("Mst\\Zbn.mst", "礫,G\r\n\r\n" + longName + ",LONG\r\nS,S");
  std::vector<SoilClass> classes;
  ASSERT_TRUE(ReadSoilClasses("C:\\PawlgGT\\Borlex2026\\Mst\\Zbn.mst", classes));
  ASSERT_EQ(classes.size(), 3u);
  EXPECT_EQ(classes[0].name, "礫");
  EXPECT_EQ(classes[0].symbol, "G");
  EXPECT_EQ(classes[1].name, longName);
  EXPECT_EQ(classes[1].symbol, "LONG");
  EXPECT_EQ(classes[2].symbol, "S");  // the last line keeps its last byte
}

// Each missing file is reported with message 4006 and its full path, in the order master, kind
// list, dictionary. Their combos stay empty.
TEST_F(SoilTestSubDlgsTest, MissingFilesAreReportedAndLeaveTheirCombosEmpty) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\Mst\\Zbn.mst");
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\GrndCode.ndx");
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\CommonDic.txt");
  Open();
  ASSERT_EQ(MessageIds(), (std::vector<int>{4006, 4006, 4006}));
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\Mst\\Zbn.mst）");
  EXPECT_EQ(fe.Messages()[1].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\GrndCode.ndx）");
  EXPECT_EQ(fe.Messages()[2].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\CommonDic.txt）");
  for (int id : {kClassName, kConsolidationCode, kShearCode, kCompaction, kCbr})
    EXPECT_EQ(dlg->Combo(id)->GetCount(), 0) << id;
  // OK still closes the sheet, and the missing dictionary is not created.
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_FALSE(DataExists("CommonDic.txt"));
}

// A code combo keeps only the code when it loses focus. Picking kOther leaves "99999" and marks
// the sheet changed. A typed code that is not in the list, such as A1227, is kept as typed.
TEST_F(SoilTestSubDlgsTest, CodeCombosKeepTheCodeWhenLeft) {
  Open();
  ui::SelectEntry(kShearCode, dlg->Combo(kShearCode)->GetCount() - 1);
  EXPECT_EQ(dlg->GetDlgItemText(kShearCode), kOther);
  ui::FocusControl(kWetDensity);
  EXPECT_EQ(dlg->GetDlgItemText(kShearCode), "99999");
  EXPECT_TRUE(dlg->IsChanged());
  ui::SelectEntry(kPermeabilityCode, 0);
  ui::FocusControl(kWetDensity);
  EXPECT_EQ(dlg->GetDlgItemText(kPermeabilityCode), "A1218");
  ui::TypeText(kConsolidationCode, "A1227");
  ui::FocusControl(kWetDensity);
  EXPECT_EQ(dlg->GetDlgItemText(kConsolidationCode), "A1227");
  // A text beginning with a blank is kept whole: the cut only looks for a blank after the first
  // character.
  ui::TypeText(kConsolidationCode, " 99");  // no blank after the first character
  ui::FocusControl(kWetDensity);
  EXPECT_EQ(dlg->GetDlgItemText(kConsolidationCode), " 99");
}

// The record has 83 empty fields and then three values, 86 fields in all. The code A1228 loads as
// stored even though the list offers A1218. OK pads the record with 11 commas to reach 97.
TEST_F(SoilTestSubDlgsTest, A1228StoredForPermeabilityLoadsAsItIs) {
  std::string record(83, ',');
  record += "A1228,土の透水試験,1.0E-05,";
  Open(record);
  EXPECT_EQ(dlg->GetDlgItemText(kPermeabilityCode), "A1228");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(dlg->data.record, record + std::string(11, ','));
}

// The composition button adds the five parts and shows the sum to one decimal place. A value that
// is not a number is skipped: 10 + 5.5 + 4.5 gives 20.0. When nothing can be added, the total is
// empty.
TEST_F(SoilTestSubDlgsTest, CompositionTotal) {
  struct Case {
    const char* gravel;
    const char* sand;
    const char* silt;
    const char* clay;
    const char* fines;
    const char* total;
  };
  const Case cases[] = {
      {"40", "40", "", "", "20", "100.0"}, {"", "", "", "", "", ""},          {"abc", "", "", "", "", ""},
      {"12.34", "", "", "", "", "12.3"},    {"10", "x", "5.5", "4.5", "", "20.0"},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    // The total is set to "old" before each case, so an empty expected result proves the field was
    // overwritten.
    dlg->SetDlgItemText(kTotal, "old");
    const char* values[] = {c.gravel, c.sand, c.silt, c.clay, c.fines};
    const int ids[] = {kGravel, kSand, kSilt, kClay, kFines};
    for (int i = 0; i < 5; ++i) dlg->SetDlgItemText(ids[i], values[i]);
    ui::ClickControl(kComposition);
    EXPECT_EQ(dlg->GetDlgItemText(kTotal), c.total);
  }
  // Leaving the fines field also recomputes the total: 30 + 70 gives 100.0, and the sheet is
  // marked changed.
  for (int id : {kSand, kSilt, kClay}) dlg->SetDlgItemText(id, "");
  ui::TypeText(kGravel, "30");
  ui::TypeText(kFines, "70");
  ui::FocusControl(kWetDensity);  // leaving 細粒分
  EXPECT_EQ(dlg->GetDlgItemText(kTotal), "100.0");
  EXPECT_TRUE(dlg->IsChanged());
}

// Leaving the volume field checks its exponent form. "1.2" raises 4017, "12.0E-3" raises 4016,
// "1.2E-03" and an empty field raise nothing. The text is never altered.
TEST_F(SoilTestSubDlgsTest, VolumeCompressibilityGetsTheExponentWarning) {
  Open();
  const std::pair<const char*, std::vector<int>> cases[] = {
      {"1.2", {4017}}, {"12.0E-3", {4016}}, {"1.2E-03", {}}, {"", {}}};
  for (const auto& [text, ids] : cases) {
    fe.Reset();
    ui::TypeText(kVolume, text);
    ui::FocusControl(kWetDensity);
    EXPECT_EQ(MessageIds(), ids) << text;
    EXPECT_EQ(dlg->GetDlgItemText(kVolume), text);
  }
}

// Enter follows the option. Mode 0 ends the sheet, mode 1 moves focus away and mode 2 keeps it.
// Modes 1 and 2 both mark a change.
TEST_F(SoilTestSubDlgsTest, EnterFollowsTheModeAndMarksAChange) {
  for (int mode : {2, 1, 0}) {
    SCOPED_TRACE(mode);
    TheOptions().ints[kEnterKeyModeLine] = mode;
    Open();
    ui::FocusControl(kWetDensity);
    ui::PressKey(ui::VK_RETURN);
    EXPECT_EQ(dlg->IsEnded(), mode == 0);
    if (mode > 0) {
      EXPECT_EQ(dlg->GetFocusId() == kWetDensity, mode == 2);
      EXPECT_TRUE(dlg->IsChanged());
    }
  }
}

// An unchanged sheet closes on Cancel without asking. After a change, message 130 asks first: No
// keeps the sheet open, Yes ends it with IDCANCEL. The record handed back is still the one given
// in.
TEST_F(SoilTestSubDlgsTest, CancelAsksOnlyAfterAChangeAndHandsNothingBack) {
  Open("1.8,");
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());

  Open("1.8,");
  ui::TypeText(kWetDensity, "2.0");
  ui::ClickControl(kComposition);
  // The answer is queued before the click because the question is raised inside the Cancel
  // handler.
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{130});
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_EQ(dlg->Result(), ui::IDCANCEL);
  EXPECT_EQ(dlg->data.record, "1.8,");
}

// The seven ids hold the second consolidation block on the sheet. Form 205 shows them, 1171 in its
// 1026 and 1176 in its 1014. A queued callback runs while the form is open.
TEST_F(SoilTestSubDlgsTest, SecondConsolidationGoesThroughItsDialog) {
  Open();
  const int ids[] = {1171, 1172, 1170, 1173, 1174, 1175, 1176};
  for (int i = 0; i < 7; ++i) dlg->SetDlgItemText(ids[i], "h" + std::to_string(i));
  std::vector<std::string> combo;
  fe.Queue([&] {
    EXPECT_EQ(ui::ActiveDialog()->TemplateId(), 205);
    EXPECT_EQ(ui::ActiveDialog()->GetDlgItemText(1026), "h0");
    EXPECT_EQ(ui::ActiveDialog()->GetDlgItemText(1014), "h6");
    combo = Items(ui::ActiveDialog()->Combo(1026));
    ui::TypeText(1010, "0.35");
    ui::ClickControl(ui::IDCANCEL);
  });
  // Cancel in the form leaves all seven values as they were, marks nothing changed and puts focus
  // on 1030.
  ui::ClickControl(kConsolidation2);
  EXPECT_EQ(combo, Items(dlg->Combo(kConsolidationCode)));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(dlg->GetDlgItemText(ids[i]), "h" + std::to_string(i));
  EXPECT_FALSE(dlg->IsChanged());
  EXPECT_EQ(dlg->GetFocusId(), 1030);

  // OK writes the picked code and the typed value back. On the sheet's OK they land in record
  // fields 29 and 31.
  fe.Queue([] {
    ui::SelectEntry(1026, 0);
    ui::TypeText(1010, "0.35");  // leaves the combo: its code stays
    ui::ClickControl(ui::IDOK);
  });
  ui::ClickControl(kConsolidation2);
  EXPECT_EQ(dlg->GetDlgItemText(1171), "A1217");
  EXPECT_EQ(dlg->GetDlgItemText(1170), "0.35");
  EXPECT_TRUE(dlg->IsChanged());
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(SoilTestRecordField(dlg->data.record, 29), "A1217");
  EXPECT_EQ(SoilTestRecordField(dlg->data.record, 31), "0.35");
}

// Form 206 fills 1182, after which focus goes to the compaction field. Form 207 fills 1183 and
// 1185, after which focus goes to 1155.
TEST_F(SoilTestSubDlgsTest, SecondBlocksOfShearAndPermeability) {
  Open();
  fe.Queue([] {
    EXPECT_EQ(ui::ActiveDialog()->TemplateId(), 206);
    EXPECT_EQ(ui::ActiveDialog()->Combo(1026)->GetLBText(0), "A1216 土の一軸圧縮試験");
    ui::TypeText(1013, "30");
    ui::ClickControl(ui::IDOK);
  });
  ui::ClickControl(1018);
  EXPECT_EQ(dlg->GetDlgItemText(1182), "30");
  EXPECT_EQ(dlg->GetFocusId(), kCompaction);
  fe.Queue([] {
    EXPECT_EQ(ui::ActiveDialog()->TemplateId(), 207);
    EXPECT_EQ(Items(ui::ActiveDialog()->Combo(1026)), (std::vector<std::string>{"A1218  土の透水試験", "99999"}));
    ui::SelectEntry(1026, 0);
    ui::TypeText(1010, "1.0E-06");
    ui::ClickControl(ui::IDOK);
  });
  ui::ClickControl(kPermeability2);
  EXPECT_EQ(dlg->GetDlgItemText(1183), "A1218");
  EXPECT_EQ(dlg->GetDlgItemText(1185), "1.0E-06");
  EXPECT_EQ(dlg->GetFocusId(), 1155);
}

// Without the kind list, the second-block combo is empty. The form raises no message, because the
// report came at the sheet's open and fe.Reset cleared it.
TEST_F(SoilTestSubDlgsTest, SecondBlocksWithoutTheListShowNoMessage) {
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\GrndCode.ndx");
  Open();
  fe.Reset();
  int count = -1;
  fe.Queue([&] {
    count = ui::ActiveDialog()->Combo(1026)->GetCount();
    ui::ClickControl(ui::IDOK);
  });
  ui::ClickControl(kConsolidation2);
  EXPECT_EQ(count, 0);
  EXPECT_TRUE(fe.Messages().empty());
}

// The second-block forms read the same Enter option: in mode 2, Enter keeps focus and does not
// close the form.
TEST_F(SoilTestSubDlgsTest, SecondBlockFormsFollowTheEnterMode) {
  TheOptions().ints[kEnterKeyModeLine] = 2;
  Open();
  bool stayed = false;
  fe.Queue([&] {
    ui::FocusControl(1010);
    ui::PressKey(ui::VK_RETURN);
    stayed = !ui::ActiveDialog()->IsEnded() && ui::ActiveDialog()->GetFocusId() == 1010;
    ui::ClickControl(ui::IDCANCEL);
  });
  ui::ClickControl(kConsolidation2);
  EXPECT_TRUE(stayed);
}

// A typed compaction method is added to the dictionary as a line right after its [締固め試験方法]
// heading. It is also stored in record field 56.
TEST_F(SoilTestSubDlgsTest, TheDictionaryLearnsTheTypedCompactionMethod) {
  const std::string before = ReadData("CommonDic.txt");
  Open();
  ui::TypeText(kCompaction, "C－c");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(dlg->IsEnded());
  std::string expected = before;
  const std::string heading = "[締固め試験方法]\r\n";
  const std::size_t at = expected.find(heading);
  ASSERT_NE(at, std::string::npos);
  expected.insert(at + heading.size(), "C－c\r\n");
  EXPECT_EQ(ReadData("CommonDic.txt"), expected);
  EXPECT_EQ(SoilTestRecordField(dlg->data.record, 56), "C－c");
}

// Form 155 shows the list's 1031 in its 1006. Cancel hands nothing back. On OK, 1001 goes to 1134
// and 1012 to 1041, while 1031 stays unchanged. Enter in mode 2 does not close this form.
TEST_F(SoilTestSubDlgsTest, LocalCoordinatesComeBackOnlyOnOk) {
  CSoilTestListDlg list;
  InstallSoilTestSubDialogs(list);
  list.Create();
  list.SetDlgItemText(1031, "KBM");
  fe.Queue([] {
    EXPECT_EQ(ui::ActiveDialog()->TemplateId(), 155);
    EXPECT_EQ(ui::ActiveDialog()->GetDlgItemText(1006), "KBM");
    ui::TypeText(1001, "X=1.0");
    ui::ClickControl(ui::IDCANCEL);
  });
  ui::ClickControl(1039);
  EXPECT_EQ(list.GetDlgItemText(1134), "");
  TheOptions().ints[kEnterKeyModeLine] = 2;
  fe.Queue([] {
    ui::TypeText(1001, "X=1.0");
    ui::PressKey(ui::VK_RETURN);  // swallowed
    ui::TypeText(1012, "Y=2.0");
    ui::ClickControl(ui::IDOK);
  });
  ui::ClickControl(1039);
  EXPECT_EQ(list.GetDlgItemText(1134), "X=1.0");
  EXPECT_EQ(list.GetDlgItemText(1041), "Y=2.0");
  EXPECT_EQ(list.GetDlgItemText(1031), "KBM");
}

// The sheet opened from the list's 1038 does not add a row by itself. The row is added by 1045
// once the sample fields are filled. QueueFile answers the save dialog.
TEST_F(SoilTestSubDlgsTest, TypedValuesReachTheWrittenList) {
  CSoilTestListDlg list;
  InstallSoilTestSubDialogs(list);
  list.Create();
  ui::TypeText(1011, "T-1");
  fe.Queue([] {
    ui::TypeText(kGravel, "40");
    ui::TypeText(kSand, "35");
    ui::TypeText(kFines, "25");
    ui::SelectEntry(kConsolidationCode, 0);
    ui::FocusControl(kWetDensity);
    ui::ClickControl(ui::IDOK);
  });
  ui::ClickControl(1038);
  EXPECT_TRUE(list.NotYetAdded());
  ui::TypeText(1083, "1");
  ui::TypeText(1055, "1");
  ui::TypeText(1006, "1.00");
  ui::TypeText(1010, "1.45");
  ui::ClickControl(1045);
  fe.QueueFile("C:\\out\\st0001.xml");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(list.IsEnded());
  std::string xml;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\out\\st0001.xml", xml));
  for (const char* line : {"<礫分>40</礫分>\r\n", "<砂分>35</砂分>\r\n", "<細粒分>25</細粒分>\r\n",
                           "<試料番号>T-1</試料番号>\r\n"})
    EXPECT_NE(xml.find(line), std::string::npos) << line;
  // The first 圧密 block's code line must come right after its opening tag. The second block's code
  // stays empty.
  const std::string code = "<圧密試験方法コード>A1217</圧密試験方法コード>\r\n";
  const std::size_t first = xml.find("<圧密>");
  EXPECT_EQ(xml.find(code), first + std::string("<圧密>\r\n").size());
  EXPECT_NE(xml.find("<圧密試験方法コード></圧密試験方法コード>\r\n"), std::string::npos);  // the second
}

// The forms: every shown control inside the dialog, none over another (a
// combo counted by its field, group boxes around their members).
TEST_F(SoilTestSubDlgsTest, FormsHoldTheirControlsWithoutOverlap) {
  // Hidden controls and group boxes are skipped. A combo's rect includes its drop-down list, so
  // only its field height is used. Rects that merely touch do not count as overlapping.
  auto check = [](ui::Dialog& form) {
    SCOPED_TRACE(form.TemplateId());
    const ui::Rect client = form.ClientRect();
    std::vector<std::pair<int, ui::Rect>> shown;
    for (const auto& c : form.Controls()) {
      if (c->HasStyle(ui::kHidden) || c->Class() == ui::CtlClass::GroupBox) continue;
      ui::Rect r = c->GetRect();
      if (c->Class() == ui::CtlClass::ComboBox) r.bottom = r.top + ui::kComboFieldHeight;
      EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom) << c->Id();
      shown.push_back({c->Id(), r});
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const ui::Rect &a = shown[i].second, &b = shown[j].second;
        EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
            << shown[i].first << " over " << shown[j].first;
      }
  };
  Open();
  check(*dlg);
  CSoilTestLocalCoordDlg local;
  check(local);
  CConsolidation2Dlg consolidation;
  check(consolidation);
  CShear2Dlg shear;
  check(shear);
  CPermeability2Dlg permeability;
  check(permeability);
}
