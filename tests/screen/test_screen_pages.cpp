// Pages measured in the screen's font with the values a delivery holds: every
// value in view whole, every control inside its page, the page on a
// 1366 x 768 screen.
#include <filesystem>
#include <string>

#include "borlex/pages/eng_geo_name_page.h"
#include "platform/screen/text_metrics.h"
#include "platform/ui/dialog.h"
#include "platform/text.h"
#include "platform/ui/layout.h"
#include "tests/borlex/borlex_fixture.h"

namespace {

constexpr int kScreenWidth = 1366, kScreenHeight = 768;

class ScreenPageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    // The shipped data folder: its masters fill the page's picker lists.
    std::filesystem::copy(BORLEX_DATA_DIR, root / "PawlgGT" / "Borlex2026",
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    borlex::InitFoldersAndOptions();
    fe.Reset();
    ui::SetTextMetrics(&pango);
  }
  void TearDown() override {
    ui::SetTextMetrics(nullptr);
    BorlexTest::TearDown();
  }

  // Every column of list view id holds each of its cells' texts, and all of
  // them are in view together (no horizontal scroll bar).
  void ExpectWholeInView(const ui::Dialog& dlg, int id) {
    SCOPED_TRACE("list " + std::to_string(id));
    const ui::ListViewCtl* lv = dlg.ListView(id);
    ASSERT_NE(lv, nullptr);
    for (int col = 0; col < lv->GetColumnCount(); ++col)
      for (int row = 0; row < lv->GetItemCount(); ++row) {
        const std::string text = plat::Cp932ToUtf8(lv->GetItemText(row, col));
        if (text.empty()) continue;
        EXPECT_GE(lv->GetColumnWidth(col), pango.Extent(lv->GetItemText(row, col), 0).x) << text;
      }
    EXPECT_FALSE(lv->HasHScrollBar());
  }

  screen::PangoTextMetrics pango;
};

// Page B with one layer of rock group 3 whose three sets hold nine-digit codes
// in all twelve code columns, and the shipped picker masters.
TEST_F(ScreenPageTest, PageBShowsNineDigitCodesInAllTwelveColumnsAndEveryPickerWhole) {
  const std::string p = "工学的地質区分名現場土質名";
  auto el = [&p](const std::string& name, const std::string& value) {
    return "<" + p + "_" + name + ">" + value + "</" + p + "_" + name + ">\r\n";
  };
  std::string layer = "<コア情報>\r\n<" + p + ">\r\n" + el("下端深度", "11.00") + el(p, "シルト混じり砂") +
                      el(p + "記号", "S-M") + "<" + p + "_岩石群>\r\n" + el("岩石群コード", "3");
  for (const char* set : {"1", "2", "3"}) {
    layer += "<" + p + "_岩石土コード>\r\n";
    for (const char* field : {"岩相", "岩石", "変成岩岩相", "変成岩岩石"})
      layer += el(field, std::string("59920000") + set);
    layer += "</" + p + "_岩石土コード>\r\n";
  }
  layer += "</" + p + "_岩石群>\r\n</" + p + ">\r\n";
  WriteData("Ztmp20.tmp", layer);

  borlex::CEngGeoNamePageDlg page(20);
  page.Create();
  ASSERT_TRUE(fe.Messages().empty());
  ASSERT_EQ(page.ListView(1087)->GetItemText(0, 15), "599200003");
  ExpectWholeInView(page, 1087);
  for (int picker : {1023, 1024, 1041, 1057}) {
    ExpectWholeInView(page, picker);
    // A list longer than its box scrolls.
    const ui::ListViewCtl* lv = page.ListView(picker);
    EXPECT_EQ(lv->HasVScrollBar(), lv->GetItemCount() > lv->GetCountPerPage());
  }
  EXPECT_GT(page.ListView(1024)->GetItemCount(), page.ListView(1024)->GetCountPerPage());
  // Inside the page, no caption cut, no two controls overlapping; the page on the screen.
  for (const std::string& finding : ui::LayoutFindings(page, pango)) ADD_FAILURE() << finding;
  EXPECT_LE(page.ClientRect().Width(), kScreenWidth);
  EXPECT_LE(page.ClientRect().Height(), kScreenHeight - 40);  // a title bar above it
  page.Destroy();
}

}  // namespace
