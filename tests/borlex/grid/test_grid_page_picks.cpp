// A new row filled as a person fills it: the depth typed first, then the
// other fields typed or picked from the page's lists, then OK (a click, or
// Enter in the last field). Every value reaches the saved work file, and a
// pick shows at once in the row being edited.
#include <functional>
#include <memory>
#include <string>

#include "borlex/pages/color_soil_class_page.h"
#include "borlex/pages/depth_value_page.h"
#include "borlex/pages/geologic_age_page.h"
#include "borlex/pages/geology_class_page.h"
#include "borlex/pages/sampling_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

std::string Colour(const std::string& depth, const std::string& name) {
  return "<色調>\r\n<色調_下端深度>" + depth + "</色調_下端深度>\r\n<色調_色調名>" + name + "</色調_色調名>\r\n</色調>\r\n";
}

std::string Age(const std::string& upper, const std::string& lower, const std::string& name,
                const std::string& f1, const std::string& f2, const std::string& m1, const std::string& m2) {
  return "<地質時代>\r\n<地質時代_上端深度>" + upper + "</地質時代_上端深度>\r\n<地質時代_下端深度>" + lower +
         "</地質時代_下端深度>\r\n<地質時代_地質時代名>" + name + "</地質時代_地質時代名>\r\n<地質時代_形成年代上限>" + f1 +
         "</地質時代_形成年代上限>\r\n<地質時代_形成年代下限>" + f2 + "</地質時代_形成年代下限>\r\n<地質時代_変成年代上限>" +
         m1 + "</地質時代_変成年代上限>\r\n<地質時代_変成年代下限>" + m2 + "</地質時代_変成年代下限>\r\n</地質時代>\r\n";
}

}  // namespace

class GridPagePickTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    WriteData("Mst\\C0.mst", "暗灰\r\n褐\r\n");
    WriteData("Mst\\O1.cde", "// ages\r\n完新世,111010000\r\n更新世,111020000\r\n");
    WriteData("Mst\\G1C1.mst", "011,A,極硬,割れない。\r\n012,B,硬,金属音。\r\n");
    WriteData("Mst\\L0.cde", "// 採取方法\r\n01,固定ピストン\r\n");
    WriteData("GrndCode.ndx", "A1202,土粒子の密度試験\r\nA1203,土の含水比試験\r\n");
    fe.Reset();
  }
  template <class Page>
  Page& Open(int sectionCode) {
    auto p = std::make_unique<Page>(sectionCode);
    Page& ref = *p;
    page = std::move(p);
    page->Create();
    return ref;
  }
  std::unique_ptr<GridPage> page;
};

// The case of the report: 35.00 typed into 深度, 褐 clicked in the list, OK.
TEST_F(GridPagePickTest, AColourPickedAfterTheDepthReachesTheRowAndTheFile) {
  Open<CColorSoilClassDlg>(40);
  ui::TypeText(1006, "35.00");
  ui::SelectEntry(1023, 1);
  EXPECT_EQ(page->GetDlgItemText(1010), "褐");
  EXPECT_FALSE(page->GetDlgItem(1024)->IsEnabled());  // the first empty row is being edited
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 1), "褐");  // at once, not at OK
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp40.tmp"), Colour("35.00", "褐"));
}

// Whichever way OK is reached, and whichever order the fields are filled in.
TEST_F(GridPagePickTest, EveryOrderOfFillingTheColourRowIsSaved) {
  struct Case {
    const char* what;
    std::function<void()> steps;
    std::string expected;
  };
  const Case cases[] = {
      {"pick, then Enter on the list",
       [] {
         ui::TypeText(1006, "35.00");
         ui::SelectEntry(1023, 1);
         ui::PressKey(ui::VK_RETURN);
       },
       Colour("35.00", "褐")},
      {"typed, then Enter in the field",
       [] {
         ui::TypeText(1006, "2");
         ui::TypeText(1010, "灰");
         ui::PressKey(ui::VK_RETURN);
       },
       Colour("2.00", "灰")},
      {"two picks, then typed, then OK",
       [] {
         ui::TypeText(1006, "4.5");
         ui::SelectEntry(1023, 0);
         ui::SelectEntry(1023, 1);
         ui::FocusControl(1010);
         ui::PressKey(ui::VK_END);
         ui::TypeChars("色");
         ui::ClickControl(ui::IDOK);
       },
       Colour("4.50", "暗灰褐色")},
      {"value first, depth last, then Enter in the depth",
       [] {
         ui::SelectEntry(1023, 0);
         ui::TypeText(1006, "7");
         ui::PressKey(ui::VK_RETURN);
       },
       Colour("7.00", "暗灰")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(root / "PawlgGT" / "Borlex2026" / "Ztmp40.tmp");
    fe.Reset();
    Open<CColorSoilClassDlg>(40);
    c.steps();
    ASSERT_TRUE(page->IsEnded());
    EXPECT_EQ(ReadData("Ztmp40.tmp"), c.expected);
    page.reset();
  }
}

// A pick into a row that 追加 is to take waits for 追加: nothing is written
// into the grid before.
TEST_F(GridPagePickTest, APickForANewRecordWaitsForAdd) {
  Open<CColorSoilClassDlg>(40);
  ui::FocusControl(1087);
  ui::PressKey(ui::VK_DOWN);  // no current row: the fields make a new record
  ui::TypeText(1006, "1");
  ui::SelectEntry(1023, 1);
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 0), "");
  ui::ClickControl(1024);
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 1), "褐");
}

// A pick into a row of another depth leaves that row alone.
TEST_F(GridPagePickTest, APickNeverChangesARowOfAnotherDepth) {
  WriteData("Ztmp40.tmp", Colour("1.00", "灰"));
  Open<CColorSoilClassDlg>(40);
  ui::ClickItem(1087, 0, 0);
  ui::TypeText(1006, "2");
  ui::SelectEntry(1023, 1);
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 1), "灰");
  ui::ClickControl(ui::IDCANCEL);
}

// The geologic age page: the name and the ages picked from the code list,
// copied with the "↓" buttons, Enter in the last field.
TEST_F(GridPagePickTest, AgesPickedAndCopiedReachTheFile) {
  Open<CGeologicAgeDlg>(310);
  ui::TypeText(1006, "1");
  ui::TypeText(1010, "2");
  ui::ClickItem(1023, 1, 0);  // 更新世 into the name and 形成上限
  ui::ClickControl(1038);     // 形成上限 into 形成下限
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 2), "更新世");
  ui::ClickItem(1023, 0, 0);  // 完新世 into 変成上限
  ui::ClickControl(1039);     // into 変成下限; the focus goes to the upper depth
  ui::PressKey(ui::VK_RETURN);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp310.tmp"), Age("1.00", "2.00", "更新世", "111020000", "111020000", "111010000", "111010000"));
}

// The geology classification page: the code picked from its list.
TEST_F(GridPagePickTest, AClassCodePickedAfterTheDepthReachesTheFile) {
  Open<CGeologyClassPageDlg>(130);
  ui::TypeText(1006, "3");
  ui::SelectEntry(1023, 1);
  ui::PressKey(ui::VK_RETURN);
  ASSERT_TRUE(page->IsEnded());
  const std::string saved = ReadData("Ztmp130.tmp");
  EXPECT_NE(saved.find(">3.00<"), std::string::npos) << saved;
  EXPECT_NE(saved.find(">012<"), std::string::npos) << saved;
}

// The sampling page: the test names picked from their list into the
// multi-line field.
TEST_F(GridPagePickTest, TestNamesPickedAfterTheDepthsReachTheFile) {
  Open<CSamplingPageDlg>(290);
  ui::TypeText(1006, "1");
  ui::TypeText(1010, "1.8");
  ui::TypeText(1011, "T-1");
  ui::SelectEntry(1023, 0);
  ui::SelectEntry(1023, 1);
  EXPECT_EQ(page->ListView(1087)->GetItemText(0, 5), "土粒子の密度試験,土の含水比試験");
  ui::ClickControl(ui::IDOK);
  ASSERT_TRUE(page->IsEnded());
  const std::string saved = ReadData("Ztmp290.tmp");
  EXPECT_NE(saved.find(">T-1<"), std::string::npos) << saved;
  EXPECT_NE(saved.find(">土粒子の密度試験<"), std::string::npos) << saved;
  EXPECT_NE(saved.find(">土の含水比試験<"), std::string::npos) << saved;
}

// A depth value page: the depth picked from the reference depths, the value
// typed, Enter in the value field.
TEST_F(GridPagePickTest, ADepthPickedFromTheReferencesAndATypedValueReachTheFile) {
  WriteData("Ztmp360.tmp", "<削孔速度>\r\n<削孔速度_下端深度>2.50</削孔速度_下端深度>\r\n"
                           "<削孔速度_削孔速度>20</削孔速度_削孔速度>\r\n</削孔速度>\r\n");
  Open<CDepthValuePageDlg>(380);
  ui::SelectEntry(1023, 0);
  ui::TypeText(1010, "4");
  ui::PressKey(ui::VK_RETURN);
  ASSERT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp380.tmp"),
            "<給圧条件>\r\n<給圧条件_下端深度>2.50</給圧条件_下端深度>\r\n<給圧条件_給圧>4.0</給圧条件_給圧>\r\n</給圧条件>\r\n");
}
