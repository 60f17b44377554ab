// Simplified logs of the five kinds and a cross section saved through the
// main dialog from small source files: the DXF byte for byte against its
// reviewed golden file, ezdxf's audit, entity counts on the layers of
// settings lines 21-26 and a PNG; and the refusals of a section file.
#include <filesystem>
#include <fstream>
#include <string>

#include "dravix/conversion_hooks.h"
#include "dravix/draw/section/section.h"
#include "dravix/draw/drawing_files.h"
#include "dravix/style_file.h"
#include "dravix/dialogs/main_dialog.h"
#include "platform/ui/input.h"
#include "common/open_account.h"
#include "tests/dravix/main_dialog_fixture.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/dravix/fixtures/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Settings lines 21..26 on layers of their own, so that counts tell them apart.
const char* const kLayers[] = {"S-BGD-BRG-TDTA", "S-BGD-BRG-HTXT", "S-BGD-BRG-NTXT",
                               "S-BGD-BRG",      "S-BGD-BRG-NDTA", "S-TTL-GRID"};

std::string WithOwnLayers(const std::string& settings) {
  std::string out;
  int line = 0;
  for (std::size_t from = 0; from < settings.size(); ++line) {
    std::size_t end = settings.find("\r\n", from);
    if (end == std::string::npos) end = settings.size();
    out += line >= 21 && line <= 26 ? std::string(kLayers[line - 21]) : settings.substr(from, end - from);
    out += "\r\n";
    from = end + 2;
  }
  return out;
}

}  // namespace

class SimpleLogDxfTest : public MainDialogFixture {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    WriteShippedDxfTemplates();
    for (const char* name : {"Sys.ndx", "Sy1.ndx", "Sy2.ndx", "Sy3.ndx", "Sy4.ndx", "Sy5.ndx"})
      WriteData(name, WithOwnLayers(Shipped(name)));
    std::filesystem::create_directories(root / "in");
    InstallEditorLogDefaults();
  }
  void TearDown() override {
    TheConversionHooks().editorLogDefaults = nullptr;
    MainDialogFixture::TearDown();
  }
};

TEST_F(SimpleLogDxfTest, EveryKindGivesItsGoldenDrawing) {
  const struct {
    int kind;
    const char* source;
    const char* golden;
    std::vector<std::string> counts;
  } cases[] = {
      {2, "soil.zqw", "soil.dxf",
       {"count LINE S-BGD-BRG 23", "count LINE S-BGD-BRG-NDTA 12", "count CIRCLE S-BGD-BRG-NDTA 10",
        "count TEXT S-BGD-BRG-HTXT 10", "count TEXT S-BGD-BRG-TDTA 9"}},  // metres 0..7 and the bottom's 8
      {3, "rock.zqw", "rock.dxf", {"count TEXT S-BGD-BRG-NTXT 4", "count LINE S-BGD-BRG-NDTA 15"}},
      {4, "slide.zqw", "slide.dxf",
       {"count TEXT S-BGD-BRG-NTXT 10", "count LINE S-TTL-GRID 17", "count LINE S-BGD-BRG-NDTA 101"}},
      {5, "sounding.zqw", "sounding.dxf", {"count TEXT S-BGD-BRG-HTXT 9", "count LINE S-BGD-BRG-NDTA 18"}},  // 0..400
      {6, "cone.zqw", "cone.dxf", {"count TEXT S-BGD-BRG-HTXT 10", "count CIRCLE S-BGD-BRG-NDTA 16"}},
  };
  for (const auto& c : cases) {
    WriteIn(c.source, Fixture(c.source));
    const std::string out = std::string("C:\\in\\") + c.golden;
    Run([&](ui::Dialog&) {
      ui::ClickControl(kIdKindSoil + c.kind - 2);
      Open(std::string("C:\\in\\") + c.source);
      SaveAs(out);
    });
    std::string bytes;
    ASSERT_TRUE(plat::fs::ReadWholeFile(out, bytes)) << c.golden;
    EXPECT_TRUE(bytes == Fixture(c.golden)) << c.golden << " differs from its golden file";
    const std::filesystem::path png = root / (std::string(c.golden) + ".png");
    const DxfCheck check = CheckDxf(root / "in" / c.golden, png);
    EXPECT_EQ(check.status, 0) << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << check.report;
    for (const auto& line : c.counts) EXPECT_TRUE(check.Has(line)) << c.golden << ": " << line << "\n" << check.report;
    EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 1000u) << c.golden;
  }
}

TEST_F(SimpleLogDxfTest, ACrossSectionGivesItsGoldenDrawing) {
  WriteIn("tivra.azw", Fixture("tivra.azw"));
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindSection);
    Open("C:\\in\\tivra.azw");
    SaveAs("C:\\in\\section.dxf");
  });
  std::string bytes;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\section.dxf", bytes));
  EXPECT_TRUE(bytes == Fixture("section.dxf")) << "section.dxf differs from its golden file";
  const DxfCheck check = CheckDxf(root / "in" / "section.dxf", root / "section.png");
  EXPECT_TRUE(check.Has("audit clean")) << check.report;
  EXPECT_TRUE(check.Has("count TEXT S-TTL-GRD 8")) << check.report;
  // The +10 m line stops short of No.B-2's flag: two pieces.
  EXPECT_TRUE(check.Has("count LINE S-TTL-GRD 12")) << check.report;
}

// The section header's levels and step and the last distance by the number
// rule: a value that is no number is 0 (the length its least) and named in
// the message after the open, never read by its first digits.
TEST_F(SimpleLogDxfTest, ASectionHeaderValueThatIsNoNumberIsNamed) {
  std::string odd = Fixture("tivra.azw");
  odd.replace(odd.find("100,100,10,-10,10,"), 18, "100,100,10m,-10,１０,");
  WriteIn("odd.azw", odd);
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindSection);
    Open("C:\\in\\odd.azw");
    EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "C:\\in\\odd.azw");
  });
  ASSERT_EQ(fe.Messages().size(), 1u);
  const std::string& shown = fe.Messages()[0].text;
  EXPECT_NE(shown.find(borlex::kAccountNotNumber), std::string::npos) << plat::Cp932ToUtf8(shown);
  EXPECT_NE(shown.find("断面図の見出し 上端標高 10m"), std::string::npos) << plat::Cp932ToUtf8(shown);
  EXPECT_EQ(shown.find("目盛間隔"), std::string::npos) << plat::Cp932ToUtf8(shown);  // full-width: read
  EXPECT_DOUBLE_EQ(ProgramState().source.sectionTopLevel, 0.0);
  EXPECT_DOUBLE_EQ(ProgramState().source.sectionTickStep, 10.0);
}

TEST_F(SimpleLogDxfTest, ASectionFileMissingOrWithoutScaleWritesNothing) {
  WriteIn("tivra.azw", Fixture("tivra.azw"));
  std::string flat = Fixture("tivra.azw");
  flat.replace(flat.find("100,100,"), 8, "0,100,");
  WriteIn("flat.azw", flat);
  std::string nan = Fixture("tivra.azw");
  nan.replace(nan.find("100,100,"), 8, "100,nan,");
  WriteIn("nan.azw", nan);
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindSection);
    fe.QueueAnswer(ui::IDNO);
    ui::ClickControl(kIdSaveAs);  // nothing opened: 394, and no file dialog
    for (const char* refused : {"C:\\in\\flat.azw", "C:\\in\\nan.azw"}) {
      Open(refused);
      EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "") << refused;
    }
    Open("C:\\in\\tivra.azw");
    ASSERT_TRUE(std::filesystem::remove(root / "in" / "tivra.azw"));
    SaveAs("C:\\in\\gone.dxf");  // read again at save time: 401
  });
  EXPECT_EQ(fe.FileDialogs().size(), 3u);  // the three Opens: neither refused save asks for a name
  EXPECT_FALSE(plat::fs::Exists("C:\\in\\gone.dxf"));
  std::vector<std::string> texts;
  for (const auto& m : fe.Messages()) texts.push_back(m.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"変換元ファイルを開いて下さい. データが空です\n変換、保存を中止しますか？",
                                             "断面図ファイルを開いてください.",
                                             "読み込み出来ないファイルです\n（C:\\in\\flat.azw）\n"
                                             "理由：断面図の縮尺が正の数ではありません",
                                             "読み込み出来ないファイルです\n（C:\\in\\nan.azw）\n"
                                             "理由：断面図の縮尺が正の数ではありません",
                                             "ファイルが見つかりません.\n( C:\\in\\tivra.azw )"}));
}
