// Logs as engineers hand them in (a soil log of eight layers to 20 m with a
// test every metre, refusals, samples, water readings and notes under a full
// title; a rock log with core recovery, RQD, crush degrees and Lugeon tests; a
// landslide log with five dated water levels; a sounding and a cone log),
// opened and saved through the main dialog in every simplified-log kind and
// in the editor's style with every shipped style. Every drawing must pass
// tests/tools/dxf_check.py: ezdxf's audit and no text printed over another.
// The PNGs stay in the test's folder for a reader to look at.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dravix/conversion_hooks.h"
#include "dravix/draw/section/section.h"
#include "dravix/draw/drawing_files.h"
#include "dravix/style_file.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/draw/dxf_entities.h"
#include "tests/dravix/dxf/dxf_test_file.h"
#include "tests/dravix/shipped_styles_fixture.h"

using namespace dravix;

namespace {

const char* const kLogs[] = {"real_soil", "real_rock", "real_slide", "real_sounding", "real_cone"};

// A section in the editor's own format through three of the realistic logs
// (soil, rock, landslide) at 20, 55 and 90 m of a 110 m line, levels 40 to
// 0 m: each boring's block as the editor writes it (the first boring's block
// of tivra.azw: a log column and an N-value graph), its name, elevation and
// depth its own, and its log from its layers on.
std::string RealisticSection() {
  const std::string tivra = DravixFixture("tivra.azw");
  const std::size_t from = tivra.find("$$Z1\r\n") + 6;
  std::vector<std::string> block;
  for (std::size_t at = from; at < tivra.find("$$A", from);) {
    const std::size_t end = tivra.find("\r\n", at);
    block.push_back(tivra.substr(at, end - at));
    at = end + 2;
  }
  const struct {
    const char* log;
    const char* name;
    const char* distance;
    const char* elevation;
    const char* depth;
  } borings[] = {{"real_soil", "B-1", "20", "35.50", "20.00"},
                 {"real_rock", "B-2", "55", "33.00", "20.00"},
                 {"real_slide", "B-3", "90", "38.00", "25.00"}};
  std::string section = "$$_ZVKQZ\r\n100,100,40,0,5,,,,,,,標高(m),0\r\n$$Z\r\n0\r\n";
  int n = 0;
  for (const auto& b : borings) {
    std::vector<std::string> lines = block;
    lines[0] = b.distance;
    lines[1] = std::string(b.log) + ".zqw";
    lines[2] = b.name;
    lines[6] = b.elevation;
    lines[7] = b.depth;
    section += plat::Format("$$Z%d\r\n", ++n);
    for (const std::string& line : lines) section += line + "\r\n";
    const std::string log = DravixFixture(std::string(b.log) + ".zqw");
    section += log.substr(log.find("$$A\r\n"));
  }
  return section + "$$Z\r\n110\r\n$$Z END\r\n";
}

}  // namespace

class RealisticLogTest : public ShippedStylesFixture {
 protected:
  // Saves the log in kind (and style, for kind 8) and checks the drawing.
  void Draw(const std::string& log, int kind, int style) {
    const std::string name = kind == 8 ? plat::Format("%s_style%d.dxf", log.c_str(), style)
                                       : plat::Format("%s_kind%d.dxf", log.c_str(), kind);
    SaveAndCheck(kind == 8 ? kIdKindLogDxf : kIdKindSoil + kind - 2, log + ".zqw", name, style - 1);
  }
  // Opens source from C:\in with the kind button (and the log kind, when
  // one is given) and saves it as name there; the drawing passes the checker
  // and its extents enclose every entity.
  void SaveAndCheck(int kindButton, const std::string& source, const std::string& name, int logKind = -1) {
    Run([&](ui::Dialog&) {
      ui::ClickControl(kindButton);
      if (logKind >= 0) ProgramState().logKind = logKind;
      Open("C:\\in\\" + source);
      SaveAs("C:\\in\\" + name);
    });
    ASSERT_TRUE(std::filesystem::exists(root / "in" / name)) << name;
    const DxfCheck check = CheckDxf(root / "in" / name, pictures / (name + ".png"));
    EXPECT_EQ(check.status, 0) << name << "\n" << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << name;
    ExpectExtentsEncloseEntities(root / "in" / name, name);
  }
};

TEST_F(RealisticLogTest, EveryLogInEveryKindIsCleanAndReadable) {
  for (const char* log : kLogs) {
    WriteIn(std::string(log) + ".zqw", DravixFixture(std::string(log) + ".zqw"));
    for (int kind = 2; kind <= 6; ++kind) Draw(log, kind, 1);
  }
  EXPECT_TRUE(fe.Messages().empty()) << (fe.Messages().empty() ? "" : plat::Cp932ToUtf8(fe.Messages()[0].text));
}

TEST_F(RealisticLogTest, SectionsAreCleanAndTheirExtentsEncloseThem) {
  // The scales at both ends, the flags above the borings and the far
  // borings lie outside the 260 by 200 sheet the section starts from.
  WriteIn("real_section.azw", RealisticSection());
  WriteIn("tivra.azw", DravixFixture("tivra.azw"));
  for (const char* section : {"real_section", "tivra"})
    SaveAndCheck(kIdKindSection, std::string(section) + ".azw", std::string(section) + ".dxf");
  EXPECT_TRUE(fe.Messages().empty()) << (fe.Messages().empty() ? "" : plat::Cp932ToUtf8(fe.Messages()[0].text));
}

TEST_F(RealisticLogTest, TheSoundingScaleShowsEveryLabelApart) {
  // The Swedish scale 0 to 400 by 100 crowds its end: 400 stands at 0.92 of
  // the column, 2.3 mm from 300. Both are written, left to right, apart.
  WriteIn("real_sounding.zqw", DravixFixture("real_sounding.zqw"));
  Draw("real_sounding", 5, 1);
  std::string bytes;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\real_sounding_kind5.dxf", bytes));
  const std::vector<DrawnEntity> all = ReadDrawnEntities(bytes);
  const std::string& layer = ProgramState().settings.texts[22];
  std::vector<TextBox> boxes;
  for (const char* label : {"0", "100", "200", "300", "400"}) {
    int found = 0;
    for (const DrawnEntity& e : all) {
      // A depth tick "0" stands at the top, centred on it; labels stand on their row.
      if (e.type != "TEXT" || e.layer != layer || e.text != label || e.alignV != 1) continue;
      ++found;
      const bool aligned = e.alignH != 0 || e.alignV != 0;
      boxes.push_back(
          PlacedText{aligned ? e.x2 : e.x, aligned ? e.y2 : e.y, e.height, e.widthFactor, e.alignH, e.alignV, e.text}
              .Box());
    }
    EXPECT_EQ(found, 1) << label;
  }
  ASSERT_EQ(boxes.size(), 5u);
  for (std::size_t i = 1; i < boxes.size(); ++i)
    EXPECT_GE(boxes[i].left, boxes[i - 1].right + 0.5) << "label " << i << " is not apart from the one before";
}

TEST_F(RealisticLogTest, EveryLogWithEveryShippedStyleIsCleanAndReadable) {
  // An editor log without a style of its own is drawn in its own form: each
  // style is handed in as the log's own sections.
  for (const char* log : kLogs) {
    const std::string bytes = DravixFixture(std::string(log) + ".zqw");
    const std::size_t first = bytes.find("\r\n") + 2;
    for (int style = 1; style <= 5; ++style) {
      WriteIn(std::string(log) + ".zqw",
              bytes.substr(0, first) + Shipped(plat::Format("Style%02d.jcs", style)) + bytes.substr(first));
      Draw(log, 8, style);
    }
  }
  EXPECT_TRUE(fe.Messages().empty()) << (fe.Messages().empty() ? "" : plat::Cp932ToUtf8(fe.Messages()[0].text));
}

TEST_F(RealisticLogTest, AnEditorLogWithoutLayoutOrStyleIsDrawnInFull) {
  // soil.zqw brings no style rows and no layout cells: drawn with the log
  // kind's style and the editor's layout, not as one strip of texts.
  WriteIn("soil.zqw", DravixFixture("soil.zqw"));
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindLogDxf);
    ProgramState().logKind = 2;
    Open("C:\\in\\soil.zqw");
    SaveAs("C:\\in\\soil.dxf");
  });
  const DxfCheck check = CheckDxf(root / "in" / "soil.dxf", pictures / "soil.png");
  EXPECT_EQ(check.status, 0) << check.report;
  // The title of its own form (a soil log with its tests), a column heading,
  // and the depth scale down to 8 m.
  for (const char* text : {" ボーリング柱状図（土質）", " 柱", " 状", " 8"})
    EXPECT_NE(check.report.find(plat::Cp932ToUtf8(text) + "\n"), std::string::npos) << text << "\n" << check.report;
  EXPECT_TRUE(fe.Messages().empty()) << (fe.Messages().empty() ? "" : plat::Cp932ToUtf8(fe.Messages()[0].text));
}

TEST_F(RealisticLogTest, ALogWithoutAnyDepthIsRefusedBeforeANameIsAsked) {
  // A title and nothing else: no total depth, no layer, test or reading.
  std::string title = "$$_JAPAW100\r\n$$Z\r\nempty\r\n";
  for (int i = 2; i <= 46; ++i) title += "\r\n";
  WriteIn("empty.zqw", title);
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindLogDxf);
    Open("C:\\in\\empty.zqw");
    ui::ClickControl(kIdSaveAs);
  });
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "地質深度がありません\n 変換元の柱状図で確認して下さい");
  EXPECT_EQ(fe.FileDialogs().size(), 1u);  // the Open only
  for (const auto& f : std::filesystem::directory_iterator(root / "in"))
    EXPECT_NE(f.path().extension(), ".dxf") << f.path();
}
