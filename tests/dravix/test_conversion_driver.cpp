#include <string>
#include <vector>

#include "common/geology_names.h"
#include "dravix/conversion_hooks.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/readers/tivra_file.h"
#include "dravix/style_file.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

namespace {

// What opening the editor's log fixture names: its layer's code "abc",
// written over by the code of its name, its Lugeon test's value after a
// gap, its tracer reading's value that is no number and the one after it.
const char* const kTivraLogAccount =
    "計算した値で置き換えたため読み込めなかったデータがあります.\n"
    "　地層 第5項目 31行目 1件\n"
    "記録に必要な値がないため読み込めなかったデータがあります.\n"
    "　ルジオン試験 詳細データ 41行目 1件\n"
    "数値として読めない値があるため読み込めなかったデータがあります.\n"
    "　トレーサー検層 値 43行目 2件\n";

std::string Fixture(const std::string& path) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

class ConversionTest : public MainDialogFixture {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    std::filesystem::create_directories(root / "in");
  }
  std::string ReadIn(const std::string& name) {
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\in\\" + name, bytes);
    return bytes;
  }
};

TEST_F(ConversionTest, AnEditorLogSavedAndItsCopySavedAgainGiveTheGoldenBytes) {
  WriteIn("tivra.zqw", Fixture("borlex/import/fixtures/tivra.zqw"));
  const std::string golden = Fixture("dravix/fixtures/tivra_saved.zqw");
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindTivraFile);
    Open("C:\\in\\tivra.zqw");
    EXPECT_EQ(ProgramState().sourceFileKind, 510);
    EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "C:\\in\\tivra.zqw");
    EXPECT_EQ(d.GetDlgItemText(kIdSourcePath + 1), "$$_JAPAW100");
    SaveAs("C:\\in\\first.zqw");
    EXPECT_EQ(d.GetDlgItemText(kIdSavedPath), "C:\\in\\first.zqw");
    EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "");  // the source is cleared after a save
    Open("C:\\in\\first.zqw");
    SaveAs("C:\\in\\second.zqw");
  });
  EXPECT_EQ(ReadIn("first.zqw"), golden);
  EXPECT_EQ(ReadIn("second.zqw"), golden);
  EXPECT_EQ(ReadData("FileA.ndx"), "C:\\in\r\n\r\n");
  EXPECT_EQ(ReadData("FileA2.ndx"), "C:\\in\r\n\r\n");
  // The saved file's lists hold what was read: only the first open names.
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, std::string("C:\\in\\tivra.zqw を開きました.\n") + kTivraLogAccount);
}

TEST_F(ConversionTest, ARefusedFileLeavesTheLoadedSourceAsItWas) {
  WriteIn("tivra.zqw", Fixture("borlex/import/fixtures/tivra.zqw"));
  WriteIn("late.zqw", Lines({"1", "2", "3", "4", "5", "6", "$$_JAPAW100"}));
  WriteIn("stl.txt", Lines({"$$_JASTL100", "$$Z", "x"}));
  WriteIn("bed.xml", Fixture("borlex/import/fixtures/bed/BED0400.XML"));
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindTivraFile);
    Open("C:\\in\\tivra.zqw");
    ProgramState().source.horizontalScale = 250.0;  // as a section file would have set it
    for (const char* refused : {"C:\\in\\late.zqw", "C:\\in\\stl.txt", "C:\\in\\bed.xml"}) Open(refused);
    EXPECT_EQ(ProgramState().sourceFileKind, 510);
    EXPECT_EQ(ProgramState().source.horizontalScale, 250.0);
    EXPECT_EQ(ProgramState().source.fileTitle, "tivra");
    EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "C:\\in\\tivra.zqw");
    EXPECT_EQ(Tables().A(1, 1), "1.50");
    Open("C:\\in\\missing.zqw");
    EXPECT_EQ(Tables().A(1, 1), "1.50");
  });
  ASSERT_EQ(fe.Messages().size(), 5u);
  EXPECT_EQ(fe.Messages()[0].text, std::string("C:\\in\\tivra.zqw を開きました.\n") + kTivraLogAccount);
  // Each refused file named with the reason; an exchange file said to be one.
  const char* const refused[] = {"C:\\in\\late.zqw", "C:\\in\\stl.txt", "C:\\in\\bed.xml"};
  for (int i = 1; i < 4; ++i)
    EXPECT_EQ(fe.Messages()[i].text.rfind(std::string("読み込み出来ないファイルです\n（") + refused[i - 1] + "）\n理由：", 0), 0u)
        << plat::Cp932ToUtf8(fe.Messages()[i].text);
  EXPECT_NE(fe.Messages()[3].text.find("ボーリング交換用データ"), std::string::npos)
      << plat::Cp932ToUtf8(fe.Messages()[3].text);
  EXPECT_EQ(fe.Messages()[4].text, "ファイルが見つかりません.\n( C:\\in\\missing.zqw )");
}

// A cancelled Open forgets the source's kind (so Save As of kind 8 or 9 loads
// no editor-log style for it) and starts the section values afresh; the
// tables, the texts and the title of the loaded source stay.
TEST_F(ConversionTest, ACancelledOpenForgetsTheSourceKind) {
  WriteIn("rock.gdw", Fixture("borlex/import/fixtures/rock.gdw"));
  // Drawn as an installation draws it: the templates, the styles and the
  // editor log's defaults in place, each call of the defaults recorded.
  WriteShippedDxfTemplates();
  for (int n = 1; n <= 5; ++n) WriteData(plat::Format("Style%02d.jcs", n), Shipped(plat::Format("Style%02d.jcs", n)));
  const ConversionHooks installed = TheConversionHooks();
  InstallEditorLogDefaults();
  const auto defaults = TheConversionHooks().editorLogDefaults;
  std::vector<int> styled;
  TheConversionHooks().editorLogDefaults = [&](int kind) {
    styled.push_back(kind);
    defaults(kind);
  };
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindLogDxf);
    Open("C:\\in\\rock.gdw");
    ASSERT_EQ(ProgramState().sourceFileKind, 480);
    EXPECT_TRUE(d.GetDlgItem(kIdLogKind)->IsEnabled());
    const std::string firstDepth = Tables().A(1, 1);
    ASSERT_FALSE(firstDepth.empty());
    ProgramState().source.horizontalScale = 250.0;
    ProgramState().source.sectionPath = "C:\\in\\old.jzw";
    d.SetDlgItemText(kIdSavedPath, "C:\\in\\earlier.dxf");
    d.SetDlgItemText(kIdSourceCaption, "距離 標高 1st");
    d.CheckDlgButton(kIdPatternUpdate, 0);
    fe.QueueFileCancel();
    ui::ClickControl(kIdOpen);
    EXPECT_EQ(ProgramState().sourceFileKind, 0);
    EXPECT_EQ(ProgramState().source.horizontalScale, 100.0);
    EXPECT_EQ(ProgramState().source.sectionPath, "");
    EXPECT_EQ(ProgramState().source.fileTitle, "rock");
    EXPECT_EQ(ProgramState().patternUpdateFlag, 0);
    EXPECT_FALSE(d.GetDlgItem(kIdLogKind)->IsEnabled());
    EXPECT_EQ(d.GetDlgItemText(kIdSavedPath), " - ");
    EXPECT_EQ(d.GetDlgItemText(kIdSourceCaption), "総削孔長 m");
    EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "C:\\in\\rock.gdw");
    EXPECT_EQ(Tables().A(1, 1), firstDepth);
    SaveAs("C:\\in\\rock.dxf");
  });
  TheConversionHooks() = installed;
  // The log is drawn all the same, with the defaults of a kind not known
  // rather than on a collapsed sheet.
  EXPECT_EQ(styled, std::vector<int>{0});
  EXPECT_FALSE(ReadIn("rock.dxf").empty());
}

TEST_F(ConversionTest, SaveAsNamesTheTargetAsTyped) {
  WriteIn("tivra.zqw", Fixture("borlex/import/fixtures/tivra.zqw"));
  const struct {
    std::string typed, written;
  } cases[] = {
      {"C:\\in\\a.", "C:\\in\\a.zqw"},
      {"C:\\in\\b.txt", "C:\\in\\b.txt"},
      {"C:\\in\\c", "C:\\in\\c.zqw"},
  };
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindTivraFile);
    for (const auto& c : cases) {
      Open("C:\\in\\tivra.zqw");
      SaveAs(c.typed);
      EXPECT_EQ(d.GetDlgItemText(kIdSavedPath), c.written) << c.typed;
      EXPECT_TRUE(plat::fs::Exists(c.written)) << c.typed;
    }
    Open("C:\\in\\tivra.zqw");
    ui::ClickControl(kIdAutoFileName);  // unchecked: no name proposed
    SaveAs("C:\\in\\d.zqw");
  });
  ASSERT_GE(fe.FileDialogs().size(), 8u);
  EXPECT_EQ(fe.FileDialogs()[1].name, "tivra.zqw");
  EXPECT_EQ(fe.FileDialogs()[7].name, "");
  EXPECT_EQ(fe.FileDialogs()[0].filter,
            "JACIC版 岩盤 地すべり柱状図(jdw gdw bdw)|*.jdw;*.gdw;*.bdw;|その他の柱状図(bor gan db) "
            "|*.bor;*.gan;*.db|すべて (*.*)|*.*||");
  EXPECT_EQ(fe.FileDialogs()[1].filter,
            "Tivra(zqw)|*.zqw|JACIC版 岩盤 地すべり柱状図(jdw gdw bdw)|*.jdw;*.gdw;*.bdw;|すべて (*.*)|*.*||");
}

// A name typed without extension is written with the kind's: the overwrite
// question names that file, and No keeps it byte for byte.
TEST_F(ConversionTest, ANameWithoutExtensionAsksAboutTheFileItWillWrite) {
  WriteIn("tivra.zqw", Fixture("borlex/import/fixtures/tivra.zqw"));
  WriteIn("X.zqw", "old\r\n");
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindTivraFile);
    Open("C:\\in\\tivra.zqw");
    fe.Reset();
    fe.QueueFile("C:\\in\\X");
    fe.QueueAnswer(ui::IDNO);
    fe.QueueFileCancel();  // back in the dialog: cancelled
    ui::ClickControl(kIdSaveAs);
    ASSERT_EQ(fe.Messages().size(), 1u);
    EXPECT_EQ(fe.Messages()[0].text, "C:\\in\\X.zqw は既に存在します。\n上書きしますか?");
    EXPECT_EQ(ReadIn("X.zqw"), "old\r\n");
    Open("C:\\in\\tivra.zqw");
    fe.Reset();
    fe.QueueAnswer(ui::IDYES);
    SaveAs("C:\\in\\X");
    EXPECT_EQ(d.GetDlgItemText(kIdSavedPath), "C:\\in\\X.zqw");
  });
  EXPECT_NE(ReadIn("X.zqw"), "old\r\n");
  EXPECT_FALSE(plat::fs::Exists("C:\\in\\X"));
}

TEST_F(ConversionTest, AFailedWriteSaysSoAndKeepsTheIndexFile) {
  WriteIn("tivra.zqw", Fixture("borlex/import/fixtures/tivra.zqw"));
  WriteData("FileA2.ndx", "C:\\old\r\nkept\r\n");
  plat::fs::SetWriteFault([](const std::string& path, plat::fs::WriteStage stage) {
    return path == "C:\\in\\out.zqw" && stage == plat::fs::WriteStage::kWrite;
  });
  Run([&](ui::Dialog& d) {
    ui::ClickControl(kIdKindTivraFile);
    Open("C:\\in\\tivra.zqw");
    SaveAs("C:\\in\\out.zqw");
    EXPECT_EQ(d.GetDlgItemText(kIdSavedPath), " - ");
    EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "");
  });
  plat::fs::SetWriteFault(nullptr);
  EXPECT_FALSE(plat::fs::Exists("C:\\in\\out.zqw"));
  EXPECT_EQ(ReadData("FileA2.ndx"), "C:\\old\r\nkept\r\n");
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[0].text, std::string("C:\\in\\tivra.zqw を開きました.\n") + kTivraLogAccount);
  // The file and the reason (the write fault stands for a full disk).
  EXPECT_EQ(fe.Messages()[1].text, "保存できませんでした.\n（C:\\in\\out.zqw）\n理由：ディスクの空きが足りません");
}

TEST_F(ConversionTest, TheIndexFileKeepsItsSecondLineWhole) {
  WriteIn("tivra.zqw", Fixture("borlex/import/fixtures/tivra.zqw"));
  const std::string longLine(300, 'n');
  WriteData("FileA.ndx", "C:\\old\r\n" + longLine + "\r\n");
  Run([&](ui::Dialog&) {
    ui::ClickControl(kIdKindTivraFile);
    Open("C:\\in\\tivra.zqw");
  });
  EXPECT_EQ(fe.FileDialogs()[0].folder, "C:\\old");
  EXPECT_EQ(ReadData("FileA.ndx"), "C:\\in\r\n" + longLine + "\r\n");
}

TEST_F(ConversionTest, WithoutSptRowsTheEndDepthIsThirtyCentimetres) {
  LogTables& t = Tables();
  const std::string out = ComposeTivraFile(t);
  EXPECT_EQ(t.Z[46], "0.30");
  EXPECT_EQ(t.Z[45], "");
  EXPECT_NE(out.find("\r\n$$A_\r\n$$C_\r\n$$c_\r\n"), std::string::npos);
  EXPECT_EQ(out.substr(out.size() - 13), "$$F_\r\n,,,,,\r\n");
}
