// The DXF pattern mapping dialog: the map read into the grid and written back
// byte for byte, the pattern catalogue, and the checks on the fields.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "borlex/dxf_pattern_dialog.h"
#include "common/message_ids.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Control ids of the dialog's fields and buttons, passed to the ui helpers and the dialog's item
// accessors; the two list views use the ids the dialog itself declares.
enum : int { kName = 1006, kSymbol = 1117, kNumber = 1010, kDensity = 1053, kConsistency = 1054, kPath = 1116,
             kInsert = 1113, kOverwrite = 1045, kEdit = 1114, kDelete = 1025,
             kGrid = CDxfPatternDlg::kGridId, kCatalogue = CDxfPatternDlg::kCatalogueId };

// Reads a data file as shipped, in binary so its CRLF line ends survive for byte comparison; a
// missing file yields an empty string.
std::string Shipped(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/../data/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rows are name, symbol, pattern number; the digit after the point carries the two marks as bits:
// 1 for density, 2 for consistency. So "砂,S,12.3" shows 12 with both marks, and "砂岩,Ss,2100.0"
// shows neither. Brackets and braces begin heading rows.
const char* const kMap =
    "[第1分類]\r\n"
    "礫,G,100.1\r\n"
    "粘土,C,600.2\r\n"
    "砂,S,12.3\r\n"
    "砂岩,Ss,2100.0\r\n"
    "{第1分類 岩石材料その他}\r\n"
    "盛土,B,10010.0\r\n"
    "[第2分類 混じり]\r\n"
    "礫混じり,礫混じり,1.0\r\n";

}  // namespace

class DxfPatternDlgTest : public BorlexTest {
 protected:
  // The catalogue written here is one entry with no heading; tests that need another catalogue
  // overwrite it before Open. The front end is reset last so set-up messages never reach a test's
  // checks.
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("DxfPtn.ndx", "100,大きい円,礫\r\n");
    fe.Reset();
  }
  // Each call replaces any earlier dialog; Create reads the map and the catalogue and reports any
  // missing file at once.
  void Open() {
    dlg = std::make_unique<CDxfPatternDlg>();
    dlg->path = DxfPatternMapPath();
    dlg->Create();
  }
  // Grid columns: 0 name, 1 symbol, 2 density mark, 3 consistency mark, 4 pattern number without
  // its fraction.
  std::string Cell(int row, int col) { return dlg->ListView(kGrid)->GetItemText(row, col); }
  int Rows() { return dlg->ListView(kGrid)->GetItemCount(); }
  void Fields(const std::string& name, const std::string& symbol, const std::string& number, bool density = false,
              bool consistency = false) {
    dlg->SetDlgItemText(kName, name);
    dlg->SetDlgItemText(kSymbol, symbol);
    dlg->SetDlgItemText(kNumber, number);
    dlg->CheckDlgButton(kDensity, density);
    dlg->CheckDlgButton(kConsistency, consistency);
  }
  // Ids of every message shown since the last fe.Reset, in the order shown.
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::unique_ptr<CDxfPatternDlg> dlg;
};

TEST_F(DxfPatternDlgTest, TheMapIsShownWithItsMarksAndTheCatalogueBesideIt) {
  WriteData("DdxfA.mst", kMap);
  // The catalogue has a heading, a blank line and a quoted number: the blank line gives no row and
  // the quotes are stripped, so three rows result.
  WriteData("DxfPtn.ndx", "[土質]\r\n100,大きい円,礫\r\n\r\n\"600\",横線,粘土\r\n");
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(dlg->GetDlgItemText(kPath), "C:\\PawlgGT\\Borlex2026\\DdxfA.mst");
  // Nine rows: one per map line, headings included.
  ASSERT_EQ(Rows(), 9);
  EXPECT_EQ(dlg->ListView(kGrid)->GetColumnHeading(4), "ﾊﾟﾀｰﾝNo");
  EXPECT_EQ(dlg->ListView(kGrid)->GetColumnWidth(0), 128);
  const struct {
    int row;
    const char* name;
    const char* symbol;
    const char* density;
    const char* consistency;
    const char* number;
  } cases[] = {{0, "[第1分類]", "", "", "", ""},   {1, "礫", "G", "o", "", "100"},
               {2, "粘土", "C", "", "o", "600"}, {3, "砂", "S", "o", "o", "12"},
               {4, "砂岩", "Ss", "", "", "2100"}, {6, "盛土", "B", "", "", "10010"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cell(c.row, 0), c.name) << c.row;
    EXPECT_EQ(Cell(c.row, 1), c.symbol) << c.row;
    EXPECT_EQ(Cell(c.row, 2), c.density) << c.row;
    EXPECT_EQ(Cell(c.row, 3), c.consistency) << c.row;
    EXPECT_EQ(Cell(c.row, 4), c.number) << c.row;
  }
  ui::ListViewCtl* cat = dlg->ListView(kCatalogue);
  ASSERT_EQ(cat->GetItemCount(), 3);
  EXPECT_EQ(cat->GetItemText(1, 1), "大きい円");
  EXPECT_EQ(cat->GetItemText(2, 0), "600");
  // Clicking an entry copies its number into the number field; clicking the heading row is refused
  // and leaves the field as it was.
  ui::ClickItem(kCatalogue, 2, 2);
  EXPECT_EQ(dlg->GetDlgItemText(kNumber), "600");
  ui::ClickItem(kCatalogue, 0, 0);
  EXPECT_EQ(MessageIds(), std::vector<int>{kMsgCannotSpecify});
  EXPECT_EQ(dlg->GetDlgItemText(kNumber), "600");
}

// Nothing edited: OK must rebuild every heading and every mark fraction exactly as read.
TEST_F(DxfPatternDlgTest, OkWritesTheMapBackByteForByte) {
  WriteData("DdxfA.mst", kMap);
  Open();
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_EQ(ReadData("DdxfA.mst"), kMap);
}

// Neither shipped file may be changed by opening it and pressing OK.
TEST_F(DxfPatternDlgTest, TheShippedMapAndCatalogueComeBackUnchanged) {
  WriteData("DdxfA.mst", Shipped("DdxfA.mst"));
  WriteData("DxfPtn.ndx", Shipped("DxfPtn.ndx"));
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("DdxfA.mst"), Shipped("DdxfA.mst"));
  EXPECT_EQ(ReadData("DxfPtn.ndx"), Shipped("DxfPtn.ndx"));
}

// Every numbered catalogue line names a pattern the converter draws: a single
// pattern, a group code, or a composite of drawn parts.
TEST_F(DxfPatternDlgTest, TheShippedCatalogueListsDrawnPatterns) {
  WriteData("DxfPtn.ndx", Shipped("DxfPtn.ndx"));
  WriteData("DdxfA.mst", kMap);
  Open();
  // The pattern codes the converter draws alone: marks 1 to 8, overlays 10 to 60, the listed
  // hundreds, and group codes from 10000 up.
  auto drawn = [](int code) {
    if (code >= 1 && code <= 8) return true;
    if (code >= 10 && code <= 60 && code % 10 == 0) return true;  // 60: the tuffaceous overlay
    if (code % 100 != 0 || code >= 10000) {
      if (code >= 10000 && code <= 10004) return true;
      if (code >= 10010 && code <= 10070 && code % 10 == 0) return true;
      return code >= 10091 && code <= 10094;
    }
    for (int c : {100,  200,  300,  400,  500,  600,  700,  800,  900,  1100, 1200, 1300, 1400, 1500, 1600,
                  1700, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, 3100, 3200, 3300, 3400,
                  3500, 3600, 3700, 3800, 4100, 4200, 4300, 4400, 4500, 4600, 4700, 4800, 4900, 5000, 5100,
                  5200, 5300, 5400, 6100, 6200, 6300, 6400, 6500, 6600, 6700, 6800, 6900, 7100, 7200, 8100, 8200, 8300,
                  8400, 8500, 8600, 8700, 9100, 9200, 9300})
      if (c == code) return true;
    return false;
  };
  // A code from 90000 up joins two hundreds patterns: 92171 splits into 2100 and 7100. Below that
  // it splits into hundreds, tens and units, each zero or drawn: 2113 gives 2100, 10 and 3.
  auto composite = [&](int code) {
    if (code >= 90000) return drawn((code / 100 % 100) * 100) && drawn(code % 100 * 100);
    const int high = code / 100 * 100, tens = code / 10 % 10 * 10, units = code % 10;
    return (high == 0 || drawn(high)) && (tens == 0 || drawn(tens)) && (units == 0 || drawn(units));
  };
  ui::ListViewCtl* cat = dlg->ListView(kCatalogue);
  int singles = 0;
  for (int r = 0; r < cat->GetItemCount(); ++r) {
    const std::string number = cat->GetItemText(r, 0);
    if (number[0] == '[' || number[0] == '{') continue;
    const int code = plat::ParseInt(number);
    EXPECT_TRUE(drawn(code) || composite(code)) << number;
    EXPECT_FALSE(cat->GetItemText(r, 1).empty()) << number;
    EXPECT_FALSE(cat->GetItemText(r, 2).empty()) << number;
    // Only codes drawn alone are counted, so the total checks the catalogue lists all 99 of them,
    // unless one repeats while another is missing.
    if (drawn(code)) ++singles;
  }
  // every drawn code once; the last 2: siliceous mudstone 7100, volcanic breccia 7200
  EXPECT_EQ(singles, 8 + 6 + 9 + 7 + 11 + 5 + 14 + 6 + 7 + 3 + 5 + 7 + 4 + 5 + 2);
  // Every line of both files ends in CRLF, the last included, and stays under 80 bytes.
  for (const std::string& file : {Shipped("DxfPtn.ndx"), Shipped("DdxfA.mst")}) {
    std::size_t start = 0;
    while (start < file.size()) {
      const std::size_t end = file.find("\r\n", start);
      ASSERT_NE(end, std::string::npos);
      EXPECT_LT(end - start, 80u);
      start = end + 2;
    }
  }
}

// The shipped map obeys the dialog's own rules: every entry could be typed in
// again where it stands.
TEST_F(DxfPatternDlgTest, TheShippedMapKeepsTheDialogsRules) {
  WriteData("DdxfA.mst", Shipped("DdxfA.mst"));
  Open();
  const int rows = Rows();
  ASSERT_GT(rows, 40);
  for (int r = 0; r < rows; ++r) {
    const std::string name = Cell(r, 0);
    if (name[0] == '[' || name[0] == '{') continue;
    const std::string symbol = Cell(r, 1), number = Cell(r, 4);
    const bool density = Cell(r, 2) == "o", consistency = Cell(r, 3) == "o";
    // The row is selected and refilled with its own values; overwriting a row with its own name
    // must not count as a duplicate.
    ui::ClickItem(kGrid, r, 0);
    Fields(name, symbol, number, density, consistency);
    ui::ClickControl(kOverwrite);
    EXPECT_TRUE(fe.Messages().empty()) << r << " " << plat::Cp932ToUtf8(name);
    fe.Reset();
  }
  // The overwrites must encode the marks as the file did, or these bytes would differ.
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("DdxfA.mst"), Shipped("DdxfA.mst"));
}

TEST_F(DxfPatternDlgTest, InsertOverwriteAndDeleteAreWrittenOnOk) {
  WriteData("DdxfA.mst", kMap);
  Open();
  // Insert puts the new row at the selected index, pushing the selected row down.
  ui::ClickItem(kGrid, 2, 0);  // before 粘土
  Fields("シルト", "M", "500", false, true);
  ui::ClickControl(kInsert);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(2, 0), "シルト");
  // The test expects "-" for an unset mark in an inserted row, although rows read from the file
  // show an empty cell.
  EXPECT_EQ(Cell(2, 2), "-");
  EXPECT_EQ(Cell(2, 3), "o");
  EXPECT_EQ(Cell(3, 0), "粘土");
  EXPECT_EQ(dlg->GetDlgItemText(kName), "");
  EXPECT_EQ(dlg->GetFocusId(), kName);
  EXPECT_TRUE(dlg->IsChanged());
  // After the insert, 砂岩 has moved from row 4 to row 5.
  ui::ClickItem(kGrid, 5, 0);  // 砂岩, edited into the fields and overwritten
  ui::ClickControl(kEdit);
  EXPECT_EQ(dlg->GetDlgItemText(kName), "砂岩");
  EXPECT_EQ(dlg->GetDlgItemText(kNumber), "2100");
  EXPECT_FALSE(dlg->IsDlgButtonChecked(kDensity));
  dlg->SetDlgItemText(kNumber, "2200");
  dlg->CheckDlgButton(kDensity, 1);
  ui::ClickControl(kOverwrite);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(5, 4), "2200");
  // A successful overwrite leaves no row selected.
  EXPECT_EQ(dlg->ListView(kGrid)->GetNextItem(-1, ui::kLvisSelected), -1);
  ui::ClickItem(kGrid, 1, 0);  // 礫
  // Delete asks first: No keeps all ten rows, Yes removes the row.
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(kDelete);
  EXPECT_EQ(Rows(), 10);
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(kDelete);
  EXPECT_EQ(MessageIds(), (std::vector<int>{kMsgDeleteMarkedRow, kMsgDeleteMarkedRow}));
  EXPECT_EQ(fe.Messages()[0].text, "反転データの行を削除します");
  EXPECT_EQ(Rows(), 9);
  // Row 6 is now 盛土, so the insert lands just below the "{" heading, where a group code is
  // allowed.
  ui::ClickItem(kGrid, 6, 0);  // after the "{" heading
  Fields("改良土", "Im", "10094.7");
  ui::ClickControl(kInsert);
  ui::ClickControl(ui::IDOK);
  // 10094.7 is written as 10094.0: the fraction comes from the two check boxes, both clear here,
  // and never from the typed number.
  EXPECT_EQ(ReadData("DdxfA.mst"),
            "[第1分類]\r\n"
            "シルト,M,500.2\r\n"
            "粘土,C,600.2\r\n"
            "砂,S,12.3\r\n"
            "砂岩,Ss,2200.1\r\n"
            "{第1分類 岩石材料その他}\r\n"
            "改良土,Im,10094.0\r\n"
            "盛土,B,10010.0\r\n"
            "[第2分類 混じり]\r\n"
            "礫混じり,礫混じり,1.0\r\n");
}

TEST_F(DxfPatternDlgTest, FieldChecksInTheirOrder) {
  WriteData("DdxfA.mst", kMap);
  Open();
  const struct {
    int button;
    int row;  // selected before the click, -1 none
    const char* name;
    const char* number;
    int message;  // 0: accepted
  } cases[] = {
      {kInsert, 1, "[新", "", kMsgUnsuitableData},
      {kInsert, 1, "a,b", "100", kMsgUnsuitableData},
      {kInsert, 1, "", "100", kMsgNoData},
      {kInsert, 1, "泥", "", kMsgNoData},
      {kInsert, 1, "泥", "x1", kMsgUnsuitableData},
      {kInsert, 1, "泥", "-1", kMsgBadNumber},
      {kInsert, 1, "泥", "1000000", kMsgBadNumber},
      {kInsert, 1, "砂質", "5", kMsgUnsuitableData},
      {kInsert, 1, "砂質", "95", kMsgUnsuitableData},
      {kInsert, 1, "砂混じり", "15", kMsgUnsuitableData},
      {kInsert, 1, "砂岩", "2100", kMsgSameName},
      {kInsert, -1, "泥", "100", kMsgSpecifyPosition},
      {kInsert, 1, "泥", "10000", kMsgGroupPatternPlace},  // above the first "{" heading
      {kInsert, 5, "泥", "10000", kMsgGroupPatternPlace},  // at the heading itself
      {kInsert, 8, "泥", "10000", kMsgGroupPatternPlace},  // below the next "[" heading
      {kOverwrite, -1, "泥", "100", kMsgSpecifyPosition},
      {kOverwrite, 1, "砂岩", "100", kMsgSameName},
      {kOverwrite, 1, "礫", "10000", kMsgGroupPatternPlace},
  };
  // The cases run in the dialog's order of checks: "[新" with no number is refused as unsuitable,
  // not as missing data, so the character check comes before the empty check.
  for (const auto& c : cases) {
    fe.Reset();
    if (c.row >= 0) ui::ClickItem(kGrid, c.row, 0);
    Fields(c.name, "x", c.number);
    ui::ClickControl(c.button);
    EXPECT_EQ(MessageIds(), std::vector<int>{c.message}) << plat::Cp932ToUtf8(c.name) << " " << c.number;
    EXPECT_EQ(dlg->GetDlgItemText(kName), c.name);  // refused: the fields stay
    const std::string name = c.name;
    // Only the first check leaves focus on the clicked button; every later refusal moves it to the
    // name field.
    const bool pastFirstCheck = name.find_first_of("[,") == std::string::npos;
    EXPECT_EQ(dlg->GetFocusId(), pastFirstCheck ? kName : c.button) << plat::Cp932ToUtf8(c.name);
    if (c.button == kOverwrite) {
      EXPECT_EQ(dlg->ListView(kGrid)->GetNextItem(-1, ui::kLvisSelected), -1);
    }
    // Row 0 is clicked and then unselected so the next case starts with no selection, as the -1
    // cases need.
    ui::ClickItem(kGrid, 0, 0);
    dlg->ListView(kGrid)->SetItemState(0, 0, ui::kLvisSelected);
  }
  // No refused case may add a row or set the changed flag.
  EXPECT_EQ(Rows(), 9);
  EXPECT_FALSE(dlg->IsChanged());
  fe.Reset();
  // Row 7 is the "[第2分類" heading; inserting before it keeps the row inside the "{" group, so 10020
  // is accepted.
  ui::ClickItem(kGrid, 7, 0);  // just above "[第2分類", still inside the group
  Fields("表土", "Ts", "10020");
  ui::ClickControl(kInsert);
  ui::ClickItem(kGrid, 1, 0);
  Fields("砂礫", "GS", "200", true);
  ui::ClickControl(kOverwrite);  // a new name for the selected row
  ui::ClickItem(kGrid, 2, 0);
  Fields("粘土", "C", "600", false, true);
  ui::ClickControl(kOverwrite);  // the row keeps its own name
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(Cell(7, 0), "表土");
  EXPECT_EQ(Cell(1, 0), "砂礫");
}

TEST_F(DxfPatternDlgTest, TheGridsRowLimitRefusesAddingButEveryRowIsWritten) {
  // One heading and 230 entries give 231 rows, numbers 101 to 330, each with no marks.
  std::string map = "[一]\r\n";
  for (int i = 1; i <= 230; ++i) map += plat::Format("n%d,s,%d.0\r\n", i, 100 + i);
  WriteData("DdxfA.mst", map);
  Open();
  EXPECT_EQ(Rows(), 231);
  ui::ClickItem(kGrid, 1, 0);
  Fields("泥", "x", "100");
  ui::ClickControl(kInsert);
  ui::ClickItem(kGrid, 1, 0);
  // At this many rows Overwrite is refused as well as Insert.
  ui::ClickControl(kOverwrite);
  EXPECT_EQ(MessageIds(), (std::vector<int>{kMsgTooMuchData, kMsgTooMuchData}));
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("DdxfA.mst"), map);
}

TEST_F(DxfPatternDlgTest, AMissingMapIsCreatedFromItsFirstRow) {
  // The fixture never writes DdxfA.mst, so with the catalogue removed too both files are missing
  // and each gets its own message, the map first.
  plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\DxfPtn.ndx");
  Open();
  EXPECT_EQ(MessageIds(), (std::vector<int>{kMsgFileNotFoundPath, kMsgFileNotFoundPath}));
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\DdxfA.mst）");
  EXPECT_EQ(fe.Messages()[1].text, "ファイルが見つかりません\n（C:\\PawlgGT\\Borlex2026\\DxfPtn.ndx）");
  fe.Reset();
  // An empty grid has no row to overwrite, and the click shows no message.
  ui::ClickControl(kOverwrite);  // nothing to overwrite: nothing at all
  Fields("礫", "G", "100", true);
  // On an empty grid Insert needs no selected row, unlike the refusal for an unselected row in a
  // filled grid.
  ui::ClickControl(kInsert);
  EXPECT_TRUE(fe.Messages().empty());
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("DdxfA.mst"), "礫,G,100.1\r\n");
}

TEST_F(DxfPatternDlgTest, CancelAsksOnlyAfterAChange) {
  WriteData("DdxfA.mst", kMap);
  Open();
  // Unchanged, Cancel closes without asking.
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_TRUE(fe.Messages().empty());
  Open();
  ui::ClickItem(kGrid, 1, 0);
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(kDelete);
  // After the delete, Cancel asks whether to leave the changes: No keeps the dialog open; Yes
  // closes it without writing the map.
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_FALSE(dlg->IsEnded());
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(dlg->IsEnded());
  EXPECT_EQ(MessageIds(), (std::vector<int>{kMsgDeleteMarkedRow, kMsgDataChanged, kMsgDataChanged}));
  EXPECT_EQ(ReadData("DdxfA.mst"), kMap);
}

TEST_F(DxfPatternDlgTest, AFailedWriteSaysSoAndKeepsTheDialogOpen) {
  WriteData("DdxfA.mst", kMap);
  Open();
  // OK writes to the path field's text, here a folder that does not exist.
  dlg->SetDlgItemText(kPath, "C:\\PawlgGT\\none\\DdxfA.mst");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(MessageIds(), std::vector<int>{kMsgCannotSave});
  EXPECT_FALSE(dlg->IsEnded());
  EXPECT_EQ(ReadData("DdxfA.mst"), kMap);
}

// "ボ" ends in the byte of "{": only a real "[" or "{" makes a heading, and a
// heading keeps the fields it does not show. A line longer than any read
// buffer stays one row.
TEST_F(DxfPatternDlgTest, HeadingsAreCharactersAndLongLinesStayWhole) {
  const std::string longName(150, 'x');
  // The third line's symbol begins with "[", so the row acts as a heading: it shows only its name,
  // refuses Edit, and is written back whole.
  const std::string map = "ボタ,Bt,100.1\r\n" + longName + ",L,600.0\r\n見出し,[注],7.1\r\n";
  WriteData("DdxfA.mst", map);
  Open();
  ASSERT_EQ(Rows(), 3);
  EXPECT_EQ(Cell(2, 0), "見出し");
  EXPECT_EQ(Cell(2, 1), "");
  EXPECT_EQ(Cell(2, 4), "");
  // Edit on a heading row is refused with the same message as a catalogue heading.
  ui::ClickItem(kGrid, 2, 0);
  ui::ClickControl(kEdit);
  EXPECT_EQ(MessageIds(), std::vector<int>{kMsgCannotSpecify});
  fe.Reset();
  EXPECT_EQ(Cell(0, 4), "100");
  EXPECT_EQ(Cell(0, 2), "o");
  EXPECT_EQ(Cell(1, 0), longName);
  ui::ClickItem(kGrid, 0, 0);
  ui::ClickControl(kEdit);
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(dlg->GetDlgItemText(kName), "ボタ");
  EXPECT_TRUE(dlg->IsDlgButtonChecked(kDensity));
  ui::ClickControl(kOverwrite);
  EXPECT_TRUE(fe.Messages().empty());
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("DdxfA.mst"), map);
}
