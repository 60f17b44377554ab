// A soil log whose tests hold the records an engineer looks for first (自沈,
// 0/45, 50/3, 50/0, 貫入不能) and totals that are no count, drawn as a
// simplified log and through the shipped Style03, and a landslide log whose
// readings are dated in forms the date rule does not read: every DXF audit
// clean, the words and the records as typed drawn, nothing plotted from a
// count's first digits, what is not plotted named after the open. The PNGs
// stay in the test's folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "dravix/values_not_drawn.h"
#include "platform/ui/input.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/dxf/dxf_test_file.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

// The totals that are no count, each at its own test depth from 6.15 m.
const char* const kNoCounts[] = {"12.5", "15(10)", "5回", "2+1", "10以上", "30cm", "1e1"};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The fixtures' soil log 14 m deep, its tests replaced.
std::string SpecialTestsLog() {
  std::string log = DravixFixture("soil.zqw");
  log = Replaced(log, "8.00\r\n8.00\r\n$$A", "14.00\r\n14.00\r\n$$A");
  log = Replaced(log, "8.00,砂岩", "14.00,砂岩");
  std::string tests = "$$C\r\n1.15,自沈,,,,,\r\n2.15,0/45,0/45,,,,\r\n3.15,50/3,50/3,,,,\r\n4.15,50/0,50/0,,,,\r\n"
                      "5.15,貫入不能,,,,,\r\n";
  double depth = 6.15;
  for (const char* c : kNoCounts) {
    tests += plat::Format("%.2f,%s,,,,,\r\n", depth, c);
    depth += 1.0;
  }
  tests += "13.15,10/30,3,3,4,,\r\n";
  const std::size_t c = log.find("$$C\r\n"), w = log.find("$$W");
  log.replace(c, w - c, tests);
  return log;
}

}  // namespace

class SptRecordsDrawnTest : public ShippedStylesFixture {
 protected:
  // Saves the opened source as name in kind: the audit clean, a PNG and the
  // DXF beside it; the entities.
  std::vector<DrawnEntity> Draw(const std::string& source, const std::string& name, int kind) {
    Run([&](ui::Dialog&) {
      ui::ClickControl(kind == 8 ? kIdKindLogDxf : kIdKindSoil + kind - 2);
      ProgramState().logKind = 0;
      Open("C:\\in\\" + source);
      account = borlex::CurrentOpenAccount();
      SaveAs("C:\\in\\" + name);
    });
    const std::filesystem::path dxf = root / "in" / name;
    const DxfCheck check = CheckDxf(dxf, pictures / (name + ".png"));
    EXPECT_EQ(check.status, 0) << name << "\n" << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << name;
    std::filesystem::copy_file(dxf, pictures / name, std::filesystem::copy_options::overwrite_existing);
    std::ifstream in(dxf, std::ios::binary);
    return ReadDrawnEntities(std::string(std::istreambuf_iterator<char>(in), {}));
  }

  static std::vector<std::string> Texts(const std::vector<DrawnEntity>& all) {
    std::vector<std::string> out;
    for (const DrawnEntity& e : all)
      if (e.type == "TEXT") out.push_back(e.text);
    return out;
  }
  static bool Holds(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  }
  // No circle (a plotted point) right of minX (the graph's axis, left of
  // which the geology patterns' circles lie) between the sheet y of two
  // depths' texts.
  static void ExpectNoPointBetween(const std::vector<DrawnEntity>& all, double minX, double top, double bottom,
                                   const std::string& name) {
    for (const DrawnEntity& e : all) {
      if (e.type == "CIRCLE" && e.x >= minX) {
        EXPECT_FALSE(e.y < top && e.y > bottom) << name << " a point at y " << e.y;
      }
    }
  }

  borlex::OpenAccount account;
};

TEST_F(SptRecordsDrawnTest, SimplifiedLogAndStyle03DrawTheRecordsAndNoFirstDigits) {
  const std::string log = SpecialTestsLog();
  WriteIn("spt.zqw", log);
  WriteIn("spt_Style03.zqw", WithStyle(log, Shipped("Style03.jcs")));

  // The simplified log: 自沈 and 貫入不能 written at their points; the
  // depth ticks 6 and 12 (right-aligned) bound the no counts' tests, where
  // nothing is plotted.
  const auto simple = Draw("spt.zqw", "spt_kind2.dxf", 2);
  const auto simpleTexts = Texts(simple);
  for (const char* word : {"自沈", "貫入不能"}) EXPECT_TRUE(Holds(simpleTexts, word)) << word;
  const DrawnEntity* six = nullptr;
  const DrawnEntity* thirteen = nullptr;
  for (const DrawnEntity& e : simple) {
    if (e.type != "TEXT" || e.alignH != 2) continue;
    if (e.text == "6") six = &e;
    if (e.text == "13") thirteen = &e;
  }
  ASSERT_NE(six, nullptr);
  ASSERT_NE(thirteen, nullptr);
  // From 6.1 m to 12.5 m, where the no counts' tests stand.
  // 自沈's word stands 0.8 mm right of the axis.
  const DrawnEntity* selfSinking = FindDrawnText(simple, "自沈");
  ASSERT_NE(selfSinking, nullptr);
  const double metre = (six->y - thirteen->y) / 7;
  ExpectNoPointBetween(simple, selfSinking->x - 1.0, six->y - 0.1 * metre, thirteen->y + 0.5 * metre, "simplified");
  // What is not plotted is named after the open, the words are not.
  EXPECT_EQ(account.CountUnder(kAccountCountNotPlotted), 7) << account.WholeMessage();
  const std::string message = account.WholeMessage();
  for (const char* c : kNoCounts) EXPECT_NE(message.find(c), std::string::npos) << c;
  EXPECT_EQ(message.find("自沈"), std::string::npos) << message;
  EXPECT_EQ(message.find("貫入不能"), std::string::npos) << message;

  // With the labels at the graph's start edge (settings line 54 = 2): the
  // words and 50/0 as labels, the no counts as typed in the labels' lane, and
  // no label made of a count's first digits.
  std::string settings = Shipped("Sy1.ndx");
  std::size_t at = 0;
  for (int line = 0; line < 54; ++line) at = settings.find("\r\n", at) + 2;
  settings.replace(at, settings.find("\r\n", at) - at, "2");
  WriteData("Sy1.ndx", settings);
  const auto labelled = Draw("spt.zqw", "spt_kind2_labels.dxf", 2);
  std::vector<std::string> labels;
  for (const DrawnEntity& e : labelled)
    if (e.type == "TEXT" && e.alignH == 0 && e.alignV == 2) labels.push_back(e.text);
  for (const char* t : {"自沈", "0/450", "50/30", "50/0", "貫入不能", "12.5", "15(10)", "5回", "2+1", "10以上", "30cm",
                        "1e1", "10/300"})
    EXPECT_TRUE(Holds(labels, t)) << t;
  for (const char* t : {"12", "15", "5", "2", "10", "30", "1"}) EXPECT_FALSE(Holds(labels, t)) << t;

  // Style03: the N column holds each record as typed where it has no N, no
  // "3000.0" from 50/0, and the plot no point at the no counts.
  const auto styled = Draw("spt_Style03.zqw", "spt_Style03.dxf", 8);
  const auto styledTexts = Texts(styled);
  for (const char* t : {"自沈", "貫入不能", "50/0", "12.5", "15(10)", "5回", "2+1", "10以上", "30cm", "1e1"})
    EXPECT_TRUE(Holds(styledTexts, t)) << t;
  EXPECT_FALSE(Holds(styledTexts, "3000.0"));
  EXPECT_TRUE(Holds(styledTexts, "500")) << "50/3";
  const DrawnEntity* from = nullptr;
  const DrawnEntity* to = nullptr;
  for (const DrawnEntity& e : styled) {
    if (e.type != "TEXT") continue;
    if (e.text == " 6.15") from = &e;
    if (e.text == "12.15") to = &e;
  }
  ASSERT_NE(from, nullptr);
  ASSERT_NE(to, nullptr);
  // 自沈's word stands 4.0 mm right of its mark on the axis.
  const DrawnEntity* word = FindDrawnText(styled, "自沈");
  ASSERT_NE(word, nullptr);
  const double styledMetre = (from->y - to->y) / 6;
  ExpectNoPointBetween(styled, word->x - 4.5, from->y, to->y - 0.35 * styledMetre, "Style03");
}

TEST_F(SptRecordsDrawnTest, LandslideChartDatesTheRuleCannotReadStandAsTyped) {
  std::string log = DravixFixture("slide.zqw");
  log = Replaced(log, "2.40,05/11,", "2.40,04/13朝,");
  log = Replaced(log, "2.80,06/12,", "2.80,4/31,");
  WriteIn("slide_dates.zqw", log);
  const auto all = Draw("slide_dates.zqw", "slide_dates.dxf", 4);
  const auto texts = Texts(all);
  for (const char* t : {" 03/04/10", " 03/04/13朝", " 03/4/31", " 03/07/13"}) EXPECT_TRUE(Holds(texts, t)) << t;
  for (const char* t : {" 03/00/00", " 03/04/13"}) EXPECT_FALSE(Holds(texts, t)) << t;
  EXPECT_EQ(account.CountUnder(kAccountDateAsTyped), 2) << account.WholeMessage();
}
