// The depth-keyed pages Q1, H, F and I/R: their work files byte for byte
// after the user's steps, the key rule at the grid's edges, the check of
// typed moduli, and what each page adds to the engine.
#include <functional>
#include <memory>

#include "borlex/pages/density_consistency_page.h"
#include "borlex/pages/drilling_process_page.h"
#include "borlex/pages/load_test_page.h"
#include "borlex/pages/permeability_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// The section code picks the page class: 340 for Q1, 240 for H and 110 for F. Every other code,
// including 250, 410 and 990, gets the permeability page, which sets its own mode from the code.
std::unique_ptr<GridPage> MakePage(int sectionCode) {
  switch (sectionCode) {
    case 340: return std::make_unique<CDrillingProcessPageDlg>(sectionCode);
    case 240: return std::make_unique<CLoadTestPageDlg>(sectionCode);
    case 110: return std::make_unique<CDensityConsistencyPageDlg>(sectionCode);
    default: return std::make_unique<CPermeabilityPageDlg>(sectionCode);
  }
}

// Records as the files hold them, written out by hand.
std::string Q1(const std::string& date, const std::string& depth, const std::string& casing) {
  // Expected drilling-process record: date, drilled depth and casing depth, inserted unchanged.
  return "<削孔工程>\r\n<削孔工程_測定年月日>" + date + "</削孔工程_測定年月日>\r\n<削孔工程_削孔深度>" + depth +
         "</削孔工程_削孔深度>\r\n<削孔工程_ケーシング下端深度>" + casing + "</削孔工程_ケーシング下端深度>\r\n</削孔工程>\r\n";
}

// Expected load-test record. The three moduli default to empty, because most cases leave them
// blank.
std::string H(const std::string& depth, const std::string& code, const std::string& method, const std::string& pattern,
              const std::string& initial, const std::string& yield, const std::string& m1 = "",
              const std::string& m2 = "", const std::string& m3 = "") {
  return "<孔内載荷試験>\r\n<孔内載荷試験_試験深度>" + depth + "</孔内載荷試験_試験深度>\r\n<孔内載荷試験_試験方法コード>" +
         code + "</孔内載荷試験_試験方法コード>\r\n<孔内載荷試験_試験方法>" + method +
         "</孔内載荷試験_試験方法>\r\n<孔内載荷試験_載荷パターン>" + pattern +
         "</孔内載荷試験_載荷パターン>\r\n<孔内載荷試験_初期圧>" + initial + "</孔内載荷試験_初期圧>\r\n<孔内載荷試験_降伏圧>" +
         yield + "</孔内載荷試験_降伏圧>\r\n<孔内載荷試験_変形係数>" + m1 +
         "</孔内載荷試験_変形係数>\r\n<孔内載荷試験_割線弾性係数>" + m2 +
         "</孔内載荷試験_割線弾性係数>\r\n<孔内載荷試験_接線弾性係数>" + m3 + "</孔内載荷試験_接線弾性係数>\r\n</孔内載荷試験>\r\n";
}

// Expected density/consistency record, holding two code-and-state pairs after the depth.
std::string F(const std::string& depth, const std::string& dc, const std::string& ds, const std::string& cc,
              const std::string& cs) {
  return "<相対密度稠度>\r\n<相対密度稠度_下端深度>" + depth + "</相対密度稠度_下端深度>\r\n<相対密度_コード>" + dc +
         "</相対密度_コード>\r\n<相対密度_状態>" + ds + "</相対密度_状態>\r\n<相対稠度_コード>" + cc +
         "</相対稠度_コード>\r\n<相対稠度_状態>" + cs + "</相対稠度_状態>\r\n</相対密度稠度>\r\n";
}

std::string IR(const std::string& element, const std::string& codeName, const std::string& textName,
               const std::string& fifthName, const std::string& upper, const std::string& lower,
               const std::string& code, const std::string& text, const std::string& fifth) {
  const std::string p = element + "_";
  return "<" + element + ">\r\n<" + p + "上端深度>" + upper + "</" + p + "上端深度>\r\n<" + p + "下端深度>" + lower +
         "</" + p + "下端深度>\r\n<" + p + codeName + ">" + code + "</" + p + codeName + ">\r\n<" + p + textName + ">" +
         text + "</" + p + textName + ">\r\n<" + p + fifthName + ">" + fifth + "</" + p + fifthName + ">\r\n</" +
         element + ">\r\n";
}
std::string I(const std::string& upper, const std::string& lower, const std::string& code, const std::string& text,
              const std::string& k) {
  return IR("透水試験", "試験コード", "試験方法", "透水係数", upper, lower, code, text, k);
}
// R records use a different element, and a remark as the fifth field.
std::string R(const std::string& upper, const std::string& lower, const std::string& code, const std::string& text,
              const std::string& remark) {
  return IR("断層破砕帯区分", "性状コード", "性状", "備考", upper, lower, code, text, remark);
}

}  // namespace

class DepthKeyedPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  void Open(int sectionCode) {
    page = MakePage(sectionCode);
    page->Create();
  }
  // Lets go of the empty row that is current at opening, so that 追加 adds.
  void OpenForAdding(int sectionCode) {
    Open(sectionCode);
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);
    ASSERT_EQ(page->CurrentRow(), 0);
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  // Text of one grid cell. Column 0 is the depth key, as the last test shows.
  std::string Cell(int row, int col) { return page->ListView(1087)->GetItemText(row, col); }
  std::unique_ptr<GridPage> page;
};

// ---------------------------------------------------------------- work files

TEST_F(DepthKeyedPageTest, WorkFilesAfterAddingOverwritingDeletingAndCellEdits) {
  using ui::ClickControl;
  using ui::TypeText;
  // When before is empty, no work file is written, so the page opens on no file at all.
  struct Case {
    const char* name;
    int section;
    std::string before;  // the work file at opening
    std::function<void()> steps;
    std::string after;
  } cases[] = {
      {"Q1 rows in depth order, the casing fixed when numeric", 340, "",
       [] {
         // Three rows are added out of depth order. A numeric casing "5" is stored as "5.00",
         // while "abc" is kept as typed. The third row types only a depth, so its date and casing
         // are empty, because each add clears the fields.
         TypeText(1006, "5"), TypeText(1010, "5"), TypeText(1011, "2015-04-01"), ClickControl(1024);
         TypeText(1006, "3"), TypeText(1010, "abc"), TypeText(1011, ""), ClickControl(1024);
         TypeText(1006, "4"), ClickControl(1024);
       },
       Q1("", "3.00", "abc") + Q1("", "4.00", "") + Q1("2015-04-01", "5.00", "5.00")},
      {"Q1 overwrite, delete and a cell edit", 340, Q1("x", "2.00", "1") + Q1("y", "1.00", "") + Q1("z", "3", "q"),
       [] {
         // 1045 replaces every field of the 1.00 row (y). Row 2 (z) is then deleted. The typed
         // ".5" is appended to row 0's casing cell, so "1" becomes 1.5 and is stored as "1.50".
         TypeText(1006, "1"), TypeText(1010, "7"), TypeText(1011, "2016-01-01"), ClickControl(1045);
         ui::ClickItem(1087, 2, 0), ClickControl(1025);
         ui::DblClickItem(1087, 0, 1), ui::TypeChars(".5"), ui::PressKey(ui::VK_RETURN);
       },
       Q1("2016-01-01", "1.00", "7.00") + Q1("x", "2.00", "1.50")},
      {"H pressures %3.1f, a blank one kept blank, the method cut to its code", 240, "",
       [] {
         // Entry 2 gives code 13 and entry 3 gives 99. Pressures are written with one decimal
         // (1234.56 becomes 1234.6, 7 becomes 7.0), a blank pressure stays blank, the modulus is
         // kept as typed, and the method text is escaped.
         TypeText(1006, "12"), ui::SelectEntry(1026, 2), TypeText(1011, "1234.56"), TypeText(1013, "2.5E+04");
         ClickControl(1024);
         TypeText(1006, "2.5"), ui::SelectEntry(1026, 3), TypeText(1010, "孔内 & 試験"), ui::SelectEntry(1050, 1);
         TypeText(1012, "7"), ClickControl(1024);
       },
       H("2.50", "99", "孔内 &amp; 試験", "繰り返し載荷", "", "7.0") + H("12.00", "13", "", "", "1234.6", "", "2.5E+04")},
      {"F codes cut, state texts whole", 110, F("1.00", "10", "a b", "20", ""),
       [] {
         // Entry 3 gives code "30" and pattern entry 0 gives "00", and state texts keep their
         // blanks. The overwrite at 1.00 with entry 7 leaves both codes empty and replaces the old
         // consistency code "20".
         TypeText(1006, "3"), ui::SelectEntry(1026, 3), TypeText(1010, "中 ぐらい"), ui::SelectEntry(1050, 0);
         ClickControl(1024);
         TypeText(1006, "1"), ui::SelectEntry(1026, 7), TypeText(1010, "b"), ClickControl(1045);
       },
       F("1.00", "", "b", "", "") + F("3.00", "30", "中 ぐらい", "00", "")},
      {"I code 20, a blank lower depth kept blank", 250, "",
       [] {
         // Entry 4 gives code "20", and the coefficient is kept as typed. The first row's lower
         // depth is never typed and stays blank rather than becoming 0.00.
         TypeText(1006, "8"), ui::SelectEntry(1026, 4), TypeText(1012, "1.5E-05"), ClickControl(1024);
         TypeText(1006, "2"), TypeText(1010, "3.5"), TypeText(1011, "注水"), ClickControl(1024);
       },
       I("2.00", "3.50", "", "注水", "") + I("8.00", "", "20", "", "1.5E-05")},
      {"R through the fault zone format", 410, R("1.00", "2.00", "7", "", "old"),
       [] {
         // Upper 0.5 and lower 1 become "0.50" and "1.00", entry 3 gives code "4", and the new row
         // is written before the existing 1.00 record.
         TypeText(1006, "0.5"), TypeText(1010, "1"), ui::SelectEntry(1026, 3), TypeText(1013, "幅 1m"), ClickControl(1024);
       },
       R("0.50", "1.00", "4", "", "幅 1m") + R("1.00", "2.00", "7", "", "old")},
  };
  // Each case opens a fresh page on its own section's file. fe is reset at the end so one case's
  // messages do not leak into the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = "Ztmp" + std::to_string(c.section) + ".tmp";
    if (!c.before.empty()) WriteData(file, c.before);
    OpenForAdding(c.section);
    c.steps();
    // Every step must pass without a message before OK is pressed.
    EXPECT_EQ(MessageIds(), std::vector<int>{});
    ui::ClickControl(ui::IDOK);
    ui::ClickControl(ui::IDOK);  // the first only ends a cell edit, when one is under way
    ASSERT_TRUE(page->IsEnded());
    EXPECT_EQ(ReadData(file), c.after);
    fe.Reset();
  }
}

// ---------------------------------------------------------------- keys at the edges

TEST_F(DepthKeyedPageTest, OnlyQ1KeepsEditingAtTheFirstAndLastRow) {
  struct Case {
    int section;
    int rows;
    bool keeps;
  } cases[] = {{340, 200, true}, {240, 100, false}, {110, 300, false}, {250, 100, false}, {410, 100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    Open(c.section);
    ASSERT_EQ(page->ListView(1087)->GetItemCount(), c.rows);
    ui::DblClickItem(1087, 0, 1);
    ASSERT_TRUE(page->IsEditing());
    ui::PressKey(ui::VK_UP);
    EXPECT_EQ(page->IsEditing(), c.keeps);
    // Scrolls the last line into view so the double click reaches it.
    page->ListView(1087)->EnsureVisible(c.rows - 1);
    ui::DblClickItem(1087, c.rows - 1, 1);
    ASSERT_TRUE(page->IsEditing());
    // CurrentRow counts from 1, so editing the last of 200 lines reads 200, while 0 means no row
    // is current.
    EXPECT_EQ(page->CurrentRow(), c.rows);
    ui::PressKey(ui::VK_DOWN);
    EXPECT_EQ(page->IsEditing(), c.keeps);
    // Pressing down on the last line never moves past it, whether or not editing continues.
    EXPECT_EQ(page->CurrentRow(), c.rows);
    // Cancel closes the page without writing, so the next section opens on an unchanged data
    // folder.
    page->EndDialog(ui::IDCANCEL);
  }
}

// ---------------------------------------------------------------- moduli

TEST_F(DepthKeyedPageTest, ModuliAndCoefficientsAreCheckedAndKeptAsTyped) {
  // "2.5E+04" and empty text pass. The two-digit mantissas shown give 4016. A missing point,
  // mantissa or exponent, or a lower-case "e", gives 4017.
  struct Case {
    const char* text;
    int message;  // 0: none
  } cases[] = {{"2.5E+04", 0},  {"25.0E+03", 4016}, {"12.5E-5", 4016}, {"25E+03", 4017},
               {"E+03", 4017},  {"2.5", 4017},      {"1.5e-05", 4017}, {"", 0}};
  struct Field {
    int section;
    int id;
    int column;
  } fields[] = {{240, 1013, 6}, {240, 1014, 7}, {240, 1000, 8}, {250, 1012, 4}};
  for (const auto& f : fields) {
    Open(f.section);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(f.id) + " " + c.text);
      fe.Reset();
      ui::TypeText(1006, "1");
      ui::TypeText(f.id, c.text);
      // The check runs when focus leaves the field, so moving to the depth field triggers it.
      ui::FocusControl(1006);
      EXPECT_EQ(MessageIds(), c.message ? std::vector<int>{c.message} : std::vector<int>{});
      // Even refused text stays in the field and in the current row, unchanged.
      EXPECT_EQ(page->GetDlgItemText(f.id), c.text);
      EXPECT_EQ(Cell(0, f.column), c.text);  // the current row takes it as typed
    }
    page->EndDialog(ui::IDCANCEL);
  }
  // R's remark is not checked.
  Open(410);
  ui::TypeText(1013, "2.5");
  ui::FocusControl(1006);
  EXPECT_TRUE(fe.Messages().empty());
}

// ---------------------------------------------------------------- H, F, I/R

TEST_F(DepthKeyedPageTest, TheLoadTestMethodComboSendsTheFocusByItsCode) {
  Open(240);
  // Code 99 is the only entry that sends focus to the method text field 1010.
  ui::SelectEntry(1026, 3);  // "99 その他 ": on to the method text
  EXPECT_EQ(page->GetFocusId(), 1010);
  EXPECT_EQ(page->GetDlgItemText(1026), "99");
  ui::SelectEntry(1026, 2);  // any other: on to the loading pattern
  EXPECT_EQ(page->GetDlgItemText(1026), "13");
  EXPECT_EQ(page->GetFocusId(), 1050);
  ui::SelectEntry(1050, 0);  // a pattern picked: on to the next field
  EXPECT_EQ(page->GetFocusId(), 1011);
  // The pattern combo keeps its whole entry text, while the method combo is cut to its code.
  EXPECT_EQ(page->GetDlgItemText(1050), "単調載荷");
}

TEST_F(DepthKeyedPageTest, ThePermeabilityPageTakesItsModeFromTheSectionCode) {
  struct Case {
    int section;
    const char* title;
    const char* fifth;
    int shown, hidden;
    const char* codeLabel;
    int entries;  // in the code list, the empty last one included
    const char* first;
  } cases[] = {{250, "I 透水試験", "透水係数", 1012, 1013, "試験方法コード", 8, "01 非定常法（回復法）単孔JGS1314-2012"},
               {410, "R 断層破砕帯区分", "備考", 1013, 1012, "コード", 9, "1 シュードタキライト化"},
               {990, "I 透水試験", "透水係数", 1012, 1013, "試験方法コード", 8, "01 非定常法（回復法）単孔JGS1314-2012"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    Open(c.section);
    EXPECT_EQ(page->GetWindowText(), c.title);
    EXPECT_EQ(page->ListView(1087)->GetColumnHeading(4), c.fifth);
    EXPECT_TRUE(page->GetDlgItem(c.shown)->IsVisible());
    EXPECT_FALSE(page->GetDlgItem(c.hidden)->IsVisible());
    EXPECT_EQ(page->GetDlgItemText(1149), c.codeLabel);
    auto* combo = page->Combo(1026);
    ASSERT_EQ(combo->GetCount(), c.entries);
    EXPECT_EQ(combo->GetLBText(0), c.first);
    EXPECT_EQ(combo->GetLBText(c.entries - 1), "");
    page->EndDialog(ui::IDCANCEL);
  }
  // Label and hint of the coefficient go with it.
  Open(410);
  EXPECT_FALSE(page->GetDlgItem(1150)->IsVisible());
  EXPECT_FALSE(page->GetDlgItem(1189)->IsVisible());
  EXPECT_TRUE(page->GetDlgItem(1188)->IsVisible());
}

// After an add, the row gets code "20", every field clears (the combo too), focus returns to the
// depth field and no row is current. Clicking the row brings its code back, and deleting it clears
// the fields again.
TEST_F(DepthKeyedPageTest, AfterAddOverwriteOrDeleteThePermeabilityFieldsAreEmptyComboIncluded) {
  OpenForAdding(250);
  ui::TypeText(1006, "1");
  ui::SelectEntry(1026, 4);
  ui::ClickControl(1024);
  EXPECT_EQ(Cell(0, 2), "20");
  EXPECT_EQ(page->GetDlgItemText(1026), "");
  EXPECT_EQ(page->GetFocusId(), 1006);
  EXPECT_EQ(page->CurrentRow(), 0);
  ui::ClickItem(1087, 0, 0);
  EXPECT_EQ(page->GetDlgItemText(1026), "20");
  ui::ClickControl(1025);
  EXPECT_EQ(page->GetDlgItemText(1026), "");
  EXPECT_EQ(page->GetDlgItemText(1006), "");
}

// A work file that cannot be written keeps each page open with message 4005.
TEST_F(DepthKeyedPageTest, AFileThatCannotBeWrittenKeepsThePageOpen) {
  for (int section : {340, 240, 110, 250, 410}) {
    SCOPED_TRACE(section);
    const std::string file = "Ztmp" + std::to_string(section) + ".tmp";
    // Writing a file beneath the work file's name leaves a folder at that path, so the page cannot
    // write its file there.
    WriteData(file + "\\blocker", "");  // a folder where the file should be
    fe.Reset();
    OpenForAdding(section);
    ui::TypeText(1006, "1");
    ui::FocusControl(1010);  // leaving the key field with no current row enables 追加
    ui::ClickControl(1024);
    // The add itself only changes the grid, so it raises no message; the write is attempted only
    // on OK.
    EXPECT_EQ(MessageIds(), std::vector<int>{});
    fe.Reset();
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(MessageIds(), std::vector<int>{4005});
    EXPECT_FALSE(page->IsEnded());
    // The row added before the failed write is still in the grid, with its depth formatted as
    // "1.00".
    EXPECT_EQ(Cell(0, 0), "1.00");
    page->EndDialog(ui::IDCANCEL);
  }
}
