// Page B survives any bytes in its work file and in the four B09 masters, and
// what it writes it reads back as it wrote it.
#include <random>

#include "borlex/pages/eng_geo_name_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
std::string RandomBytes(std::mt19937& rng, std::size_t n) {
  static const std::string pieces[] = {"<", ">", "</", "/>", "\r\n", "\n", "&amp;", "&", ",", "[", "{", "//",
                                       "工学的地質区分名現場土質名", "工学的地質区分名現場土質名_岩相", "_岩石群",
                                       "_岩石土コード", "_下端深度", "<コア情報>", "2.50", "\x95", "\x5C", "\0", " "};
  std::string s;
  while (s.size() < n) {
    if (rng() % 3 == 0) s += static_cast<char>(rng() % 256);
    else s += pieces[rng() % (sizeof pieces / sizeof pieces[0])];
  }
  return s;
}

// A layer with all three sets, for random bytes to be put into.
std::string Layer() {
  const std::string p = "工学的地質区分名現場土質名";
  auto el = [&](const std::string& n, const std::string& v) { return "<" + p + "_" + n + ">" + v + "</" + p + "_" + n + ">\r\n"; };
  std::string s = "<コア情報>\r\n<" + p + ">\r\n" + el("下端深度", "1.00") + el(p, "砂&amp;礫") + el(p + "記号", "S") + "<" + p +
                  "_岩石群>\r\n" + el("岩石群コード", "2");
  for (const char* code : {"1", "2", "3"})
    s += "<" + p + "_岩石土コード>\r\n" + el("岩相", code) + el("岩石", "") + el("変成岩岩相", "") + el("変成岩岩石", code) +
         "</" + p + "_岩石土コード>\r\n";
  return s + "</" + p + "_岩石群>\r\n</" + p + ">\r\n";
}
}  // namespace

class EngGeoNamePageFuzzTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
  }
  void OpenPickAndSave() {
    {
      CEngGeoNamePageDlg page(20);
      page.Create();
      for (int list : {1023, 1024, 1041, 1057})
        if (page.ListView(list)->GetItemCount() > 0) ui::ClickItem(list, 0, 0);
      // A code picked into the fields of no row is an entry not added: the
      // row click asks (132) and is answered to let it go, so that OK saves.
      if (page.TypedEntryPending()) fe.QueueAnswer(ui::IDNO);
      ui::ClickItem(1087, 0, 0);
      EXPECT_FALSE(page.TypedEntryPending());
      ui::ClickControl(ui::IDOK);
    }
    ui::CloseEndedModeless();
  }
};

TEST_F(EngGeoNamePageFuzzTest, ThePageSurvivesAnyBytesAndReadsBackWhatItWrote) {
  std::mt19937 rng(20260521);
  for (int round = 0; round < 30; ++round) {
    const std::size_t n = 1 + rng() % (round % 4 == 0 ? 6000 : 400);
    std::string work = Layer() + Layer();
    if (round % 2) work.insert(rng() % work.size(), RandomBytes(rng, n % 200));
    else work = RandomBytes(rng, n);
    WriteData("Ztmp20.tmp", work);
    for (const char* master : {"B09ZTK1", "B09DZTK2", "B09H1", "B09H2"})
      WriteData(plat::Format("Mst\\%s.mst", master), RandomBytes(rng, n));
    fe.Reset();
    OpenPickAndSave();
    const std::string first = ReadData("Ztmp20.tmp");
    {
      CEngGeoNamePageDlg page(20);
      page.Create();
      ui::ClickControl(ui::IDOK);
    }
    ui::CloseEndedModeless();
    EXPECT_EQ(ReadData("Ztmp20.tmp"), first) << "round " << round;
  }
}
