// Every 開く of the delivery dialogs says what it found in one message: a
// file read in another encoding than it declares, damaged, and holding more
// records than the grid has rows is told so in the one box after the open,
// each thing under its heading.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "common/open_account.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "platform/ui/list_view.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

enum : int { kOpen = 1034, kImportBed = 1009, kOpenList = 1018, kOpenChart = 1019, kOpenLog = 1018,
             kOpenLogs = 1016, kGrid = 1087 };

const char* const kDamaged = "ファイルが壊れています.\n";
const char* const kReadAsUtf8 = "中身は UTF-8 でした。UTF-8 として読みました。";

// The text held as UTF-8 while its declaration still says Shift_JIS.
std::string AsUtf8(const std::string& text) { return plat::Cp932ToUtf8(text); }

// The text with an end tag that closes nothing before the root's end tag.
std::string WithStrayEndTag(const std::string& text) {
  const std::size_t last = text.rfind("</");
  EXPECT_NE(last, std::string::npos);
  return text.substr(0, last) + "</余分>\r\n" + text.substr(last);
}

// The text with its first element record repeated until it holds total.
std::string WithRecords(const std::string& text, const std::string& record, int total) {
  const std::string start = "<" + record + ">", end = "</" + record + ">";
  const std::size_t from = text.find(start);
  const std::size_t to = text.find(end, from);
  EXPECT_NE(to, std::string::npos) << plat::Cp932ToUtf8(record);
  int held = 0;
  for (std::size_t at = text.find(start); at != std::string::npos; at = text.find(start, at + 1)) ++held;
  const std::string one = text.substr(from, to + end.size() - from) + "\r\n";
  std::string more;
  for (int n = held; n < total; ++n) more += one;
  return text.substr(0, from) + more + text.substr(from);
}

template <class Dialog>
std::function<std::unique_ptr<ui::Dialog>()> Make() {
  return [] { return std::unique_ptr<ui::Dialog>(std::make_unique<Dialog>()); };
}

}  // namespace

class OpenMessageTest : public DeliveryDialogFixture {
 protected:
  // source opened as C:\in\name through button of a new dialog: the texts of
  // every message the open showed.
  std::vector<std::string> Open(const std::function<std::unique_ptr<ui::Dialog>()>& make, int button,
                                const std::string& name, const std::string& source) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, source));
    auto dlg = make();
    dlg->Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\" + name);
    ui::ClickControl(button);
    std::vector<std::string> texts;
    for (const auto& m : fe.Messages()) texts.push_back(m.text);
    rows = 0;
    if (auto* grid = dlg->ListView(kGrid))
      for (int r = 0; r < grid->GetItemCount(); ++r)
        rows += grid->GetItemText(r, 1).empty() && grid->GetItemText(r, 2).empty() ? 0 : 1;
    return texts;
  }
  int rows = 0;  // grid rows with text after the open
};

// Each open of a file with two things to tell: the one message after it
// holds both, and no other message holds either.
TEST_F(OpenMessageTest, EachOpenTellsEverythingInOneMessage) {
  const std::string boring = ReadDeliveryFixture("BORING.XML");
  const std::string bed = ReadSourceFixture("borlex/import/fixtures/bed/BED0400.XML");
  const std::string list = ReadDeliveryFixture("STB0002.XML");
  const std::string overLimit = std::string(kAccountOverLimit) + "\n";
  struct Case {
    const char* what;
    std::function<std::unique_ptr<ui::Dialog>()> make;
    int button;
    const char* name;
    std::string source;
    std::vector<std::string> told;  // each in the one message, in this order
    bool alone;                     // no other message is shown
  } cases[] = {
      {"BORING damaged", Make<CBoringMgmtDlg>(), kOpen, "BORING.XML", AsUtf8(WithStrayEndTag(boring)),
       {kDamaged, kReadAsUtf8}, true},
      {"BORING past the rows", Make<CBoringMgmtDlg>(), kOpen, "BORING.XML",
       AsUtf8(WithRecords(boring, "ボーリング情報", 203)), {kReadAsUtf8, overLimit + "　ボーリング情報 3件\n"}, true},
      {"BORING's BED", Make<CBoringMgmtDlg>(), kImportBed, "BED0001.XML", AsUtf8(WithStrayEndTag(bed)),
       {kDamaged, kReadAsUtf8}, false},
      {"COREPIC", Make<CCorePicDlg>(), kOpen, "COREPIC.XML",
       AsUtf8(WithStrayEndTag(ReadDeliveryFixture("COREPIC.XML"))), {kDamaged, kReadAsUtf8}, true},
      {"COREPIC's BED", Make<CCorePicDlg>(), kImportBed, "BED0001.XML", AsUtf8(WithStrayEndTag(bed)),
       {kDamaged, kReadAsUtf8}, false},
      {"OTHRFLS", Make<COthrFlsMgmtDlg>(), kOpen, "OTHRFLS.XML",
       AsUtf8(WithStrayEndTag(ReadDeliveryFixture("OTHRFLS.XML"))), {kDamaged, kReadAsUtf8}, true},
      {"GRNDTST past the sites", Make<CGrndTstMgmtDlg>(), kOpen, "GRNDTST.XML",
       AsUtf8(WithStrayEndTag(WithRecords(ReadDeliveryFixture("GRNDTST.XML"), "試験情報", 202))),
       {kDamaged, kReadAsUtf8, overLimit + "　試験情報 2件\n"}, true},
      {"GRNDTST's list", Make<CGrndTstMgmtDlg>(), kOpenList, "STB0002.XML", AsUtf8(WithStrayEndTag(list)),
       {kDamaged, kReadAsUtf8}, true},
      {"list past the rows", Make<CSoilTestListDlg>(), kOpen, "STB0002.XML",
       AsUtf8(WithRecords(list, "試験情報", 201)), {kReadAsUtf8, overLimit + "　試験情報 1件\n"}, true},
      {"data sheet", Make<CDataSheetXmlDlg>(), kOpen, "TS001001.XML",
       AsUtf8(WithStrayEndTag(ReadDeliveryFixture("TS001001.XML"))), {kDamaged, kReadAsUtf8}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> said = Open(c.make, c.button, c.name, c.source);
    std::vector<std::string> telling;
    for (const std::string& m : said)
      for (const std::string& t : c.told)
        if (m.find(t) != std::string::npos) {
          telling.push_back(m);
          break;
        }
    ASSERT_EQ(telling.size(), 1u) << (said.empty() ? "nothing said" : plat::Cp932ToUtf8(said.back()));
    if (c.alone) {
      EXPECT_EQ(said.size(), 1u);
    }
    // Each in the one message, in order; the account read back is that message.
    std::size_t at = 0;
    for (const std::string& t : c.told) {
      const std::size_t found = telling[0].find(t, at);
      EXPECT_NE(found, std::string::npos) << plat::Cp932ToUtf8(t) << " in\n" << plat::Cp932ToUtf8(telling[0]);
      if (found != std::string::npos) at = found + t.size();
    }
    EXPECT_EQ(CurrentOpenAccount().Message(), telling[0]);
  }
}

// A grid keeps 200 rows: the records past them are not read, and named.
TEST_F(OpenMessageTest, RowsPastTheGridAreNamedNotDropped) {
  Open(Make<CBoringMgmtDlg>(), kOpen, "BORING.XML", WithRecords(ReadDeliveryFixture("BORING.XML"), "ボーリング情報", 203));
  EXPECT_EQ(rows, 200);
  EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountOverLimit), 3);
}

// A soil chart with more samples than the list has rows left: the rows are
// filled, the rest counted in the one message after the open.
TEST_F(OpenMessageTest, AChartsSamplesPastTheRowsAreCounted) {
  std::string chart = "$$_DSCPAWLG3\r\n";
  for (int record = 0; record < 3; ++record) {
    chart += "$$D\r\n";
    for (int i = 1; i <= 70; ++i) chart += plat::Format("S%d,%d.00,%d.30\r\n", record * 70 + i, record * 70 + i, record * 70 + i);
  }
  const std::vector<std::string> said = Open(Make<CSoilTestListDlg>(), kOpenChart, "chart.dow", chart);
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0], std::string(kAccountOverLimit) + "\n　試料 10件\n");
  EXPECT_EQ(rows, 200);
}

// A log opened by the list or the data-sheet dialog: what its readers could
// not place is told in one message after the open (it was never shown), and
// only this open's.
TEST_F(OpenMessageTest, ALogsAccountIsShownOnceAfterTheOpen) {
  std::string log = ReadSourceFixture("borlex/import/fixtures/tivra.zqw");
  const std::size_t layer = log.find("3.20,砂岩");
  ASSERT_NE(layer, std::string::npos);
  log.replace(layer, 4, "３．２０");
  const std::size_t next = log.find("5.00,礫");
  ASSERT_NE(next, std::string::npos);
  log.replace(next, 4, "x5.00");
  for (const auto& [make, button] : std::vector<std::pair<std::function<std::unique_ptr<ui::Dialog>()>, int>>{
           {Make<CSoilTestListDlg>(), kOpenLog}, {Make<CDataSheetXmlDlg>(), kOpenLogs}}) {
    SCOPED_TRACE(button);
    CurrentOpenAccount().Add(kAccountNotNumber, "an earlier open's");
    const std::vector<std::string> said = Open(make, button, "log.zqw", log);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(kAccountFullWidthNumber), std::string::npos) << plat::Cp932ToUtf8(said[0]);
    EXPECT_NE(said[0].find(kAccountNotNumber), std::string::npos) << plat::Cp932ToUtf8(said[0]);
    EXPECT_EQ(said[0].find("an earlier open's"), std::string::npos);
    EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountFullWidthNumber), 1);
    // The layer, and the fixture's tracer value that is no number with the one after it.
    EXPECT_EQ(CurrentOpenAccount().CountUnder(kAccountNotNumber), 1 + 2);
  }
}

// A log in UTF-8 or with CR line ends fills the two dialogs as the plain log
// does: read in the encoding its bytes show (and that named once), its lines
// cut at a lone CR as at CR LF.
TEST_F(OpenMessageTest, ALogInUtf8OrWithCrEndsReadsAsThePlainLog) {
  const std::string plain = ReadSourceFixture("borlex/import/fixtures/tivra.zqw");
  std::string crOnly;
  for (std::size_t i = 0; i < plain.size(); ++i)
    if (!(plain[i] == '\n' && i > 0 && plain[i - 1] == '\r')) crOnly += plain[i];
  ASSERT_EQ(crOnly.find('\n'), std::string::npos);
  for (const auto& [make, button] : std::vector<std::pair<std::function<std::unique_ptr<ui::Dialog>()>, int>>{
           {Make<CSoilTestListDlg>(), kOpenLog}, {Make<CDataSheetXmlDlg>(), kOpenLogs}}) {
    SCOPED_TRACE(button);
    // The title field and the sample list each open fills.
    auto opened = [&](const std::string& bytes, std::vector<std::string>& said) {
      EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\log.zqw", bytes));
      auto dlg = make();
      dlg->Create();
      fe.Reset();
      fe.QueueFile("C:\\in\\log.zqw");
      ui::ClickControl(button);
      said.clear();
      for (const auto& m : fe.Messages()) said.push_back(m.text);
      std::string shown = dlg->GetDlgItemText(1000) + "|" + dlg->GetDlgItemText(1004);
      return shown;
    };
    std::vector<std::string> said;
    const std::string expected = opened(plain, said);
    EXPECT_EQ(expected, "北部地区地質調査|No.1");
    EXPECT_EQ(said.size(), 1u);  // the editor log's drawing rows have no place
    EXPECT_EQ(opened(crOnly, said), expected);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].find("UTF-8"), std::string::npos);
    EXPECT_EQ(opened(AsUtf8(plain), said), expected);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("UTF-8"), std::string::npos) << plat::Cp932ToUtf8(said[0]);
  }
}
