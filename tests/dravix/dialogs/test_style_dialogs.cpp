#include <string>

#include "dravix/dialogs/main_dialog.h"
#include "platform/ui/input.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

class StyleDialogTest : public MainDialogFixture {};

constexpr int kKindRadio[] = {0, 0, 1000, 1001, 1002, 1003, 1004};
constexpr int kStyleButton[] = {0, 0, 1029, 1039, 1040, 1048, 1052};

TEST_F(StyleDialogTest, CaptionAndNValueLabelFollowTheKind) {
  const struct {
    int kind;
    const char* caption;
    const char* label;
  } cases[] = {{2, "簡略柱状図 > 様式 土質", "N値"}, {4, "簡略柱状図 > 様式 地すべり", "N値"},
               {5, "簡略柱状図 > 様式 スウエーデン", "換算N値(Nd)"},
               {6, "簡略柱状図 > 様式 簡易動的コーン貫入試験", "換算N値(Nd)"}};
  for (const auto& c : cases) {
    fe.Reset();
    fe.Queue([&] { ui::ClickControl(kKindRadio[c.kind]); });
    fe.Queue([&] { ui::ClickControl(kStyleButton[c.kind]); });
    fe.Queue([&] {
      EXPECT_EQ(D()->GetWindowText(), c.caption);
      EXPECT_EQ(Text(1190), c.label);
      EXPECT_EQ(Text(1049), std::to_string(c.kind));
      ui::ClickControl(ui::IDCANCEL);
    });
    Run();
  }
}

TEST_F(StyleDialogTest, ExampleButtonsFillTheirTables) {
  fe.Queue([] { ui::ClickControl(1029); });
  fe.Queue([&] {
    ui::TypeText(1096, "3.0");
    ui::ClickControl(1046);
    const std::pair<int, const char*> guideline[] = {
        {1083, "6"}, {1097, "6"}, {1084, "15"}, {1095, "15"}, {1096, "3.0"}, {1012, "5"}, {1013, "2.5"},
        {1014, "2.5"}, {1018, "0"}, {1019, "26"}, {1020, "20"}, {1017, " "}, {1029, "="}, {1038, "Dep."}};
    for (const auto& [id, text] : guideline) EXPECT_EQ(Text(id), text) << id;
    for (int id : {1031, 1077, 1039, 1081, 1036}) EXPECT_EQ(Checked(id), 1) << id;
    for (int id : {1041, 1016, 1078, 1071, 1080}) EXPECT_EQ(Checked(id), 0) << id;
    ui::ClickControl(1045);
    const std::pair<int, const char*> example[] = {
        {1083, "8"}, {1097, "8"}, {1084, "20"}, {1095, "20"}, {1096, "1.0"}, {1065, "1.0"}, {1012, "4"},
        {1013, "2.5"}, {1014, "2"}, {1018, "20"}, {1019, "20"}, {1020, "25"}, {1042, "1"}, {1043, "1"},
        {1115, "1"}, {1116, "1"}, {1117, "1.4"}, {1017, "："}, {1029, "："}, {1038, "Dep"}};
    for (const auto& [id, text] : example) EXPECT_EQ(Text(id), text) << id;
    for (int id : {1041, 1068, 1078, 1071, 1075, 1080, 1106, 1006, 1009, 1186, 1047}) EXPECT_EQ(Checked(id), 1) << id;
    for (int id : {1031, 1016, 1146, 1069, 1070, 1021, 1022, 1039, 1081, 1036}) EXPECT_EQ(Checked(id), 0) << id;
    ui::ClickControl(ui::IDCANCEL);
  });
  Run();
}

TEST_F(StyleDialogTest, SubdividedLayersInBothStates) {
  fe.Queue([] { ui::ClickControl(1005); });
  fe.Queue([] { ui::ClickControl(1049); });
  fe.Queue([&] {
    EXPECT_EQ(D()->TemplateId(), 132);
    for (int id : {1021, 1022, 1023, 1024, 1186, 1047, 1049}) EXPECT_EQ(D()->GetDlgItem(id), nullptr) << id;
    EXPECT_EQ(Text(1120), "S-TTL-GRD");
    ui::ClickControl(1146);
    const std::pair<int, const char*> on[] = {{1112, "S-BGD-BRG-HTXT"}, {1114, "S-BGD-BRG-NDTA"},
                                              {1118, "S-BGD-BRG-NTXT"}, {1119, "S-BGD-BRG-TDTA"},
                                              {1120, "S-TTL-GRID"},     {1059, "S-BGD-BRG-HTXT"},
                                              {1113, "S-BGD-BRG"}};
    for (const auto& [id, text] : on) EXPECT_EQ(Text(id), text) << id;
    ui::ClickControl(1146);
    for (int id : {1112, 1113, 1114, 1118, 1119, 1059}) EXPECT_EQ(Text(id), "S-BGD-BRG") << id;
    EXPECT_EQ(Text(1120), "S-TTL-GRID");
    // The example's "最大打撃回数" only clears the other two here.
    D()->CheckDlgButton(1068, 0);
    D()->CheckDlgButton(1070, 1);
    ui::ClickControl(1045);
    EXPECT_EQ(Checked(1068), 0);
    EXPECT_EQ(Checked(1070), 0);
    ui::TypeText(1042, "2");
    ui::ClickControl(ui::IDOK);
  });
  Run();
  EXPECT_EQ(Settings().sectionLayer, "S-TTL-GRID");  // for the session
  EXPECT_EQ(MessageIds(), std::vector<int>{406});
  EXPECT_EQ(Line("Sys.ndx", 76), "2.0000");
  EXPECT_EQ(Line("Sys.ndx", 20), "0");
}

TEST_F(StyleDialogTest, AfterOkEachKindKeepsItsOwnLines) {
  const struct {
    int kind;
    const char* file;
  } cases[] = {{2, "Sy1.ndx"}, {5, "Sy4.ndx"}, {6, "Sy5.ndx"}};
  for (const auto& c : cases) {
    fe.Reset();
    fe.Queue([&] { ui::ClickControl(kKindRadio[c.kind]); });
    fe.Queue([&] {
      Settings().texts[87] = "2";
      Settings().ints[88] = 1;
      Settings().ints[70] = 0;
      ui::ClickControl(kStyleButton[c.kind]);
    });
    fe.Queue([&] {
      ui::ClickControl(1008);  // plot depth "前深さとの中間"
      ui::TypeText(1083, "7.5");
      ui::ClickControl(ui::IDOK);
    });
    Run();
    EXPECT_EQ(Settings().ints[70], c.kind == 5 ? 1 : 0) << c.kind;
    EXPECT_EQ(Settings().texts[87], c.kind == 6 ? "" : "2") << c.kind;
    EXPECT_EQ(Settings().ints[88], c.kind == 6 ? 0 : 1) << c.kind;
    EXPECT_EQ(Line(c.file, 1), "7.5") << c.kind;
    EXPECT_EQ(Line(c.file, 88), c.kind == 6 ? "0" : "1") << c.kind;
  }
}

TEST_F(StyleDialogTest, LandslideScaleTextAndAFailedSave) {
  fe.QueueAnswer(ui::IDYES);
  fe.Queue([] { ui::ClickControl(1002); });
  fe.Queue([] { ui::ClickControl(1040); });
  fe.Queue([&] {
    ui::TypeText(1014, "2.5");
    ProgramState().paths.simpleLogSettings[2] = "C:\\NoSuchFolder\\Sy3.ndx";
    ui::ClickControl(ui::IDOK);
  });
  Run();
  EXPECT_EQ(MessageIds(), (std::vector<int>{395, 404}));
  EXPECT_EQ(Settings().reals[16], 2.0);
  EXPECT_EQ(ReadData("Sy3.ndx"), Shipped("Sy3.ndx"));
}

// The Swedish plot depth (and the N-value part beside it) shows for the
// Swedish log only; the strip widths are closed to the sounding and cone
// logs, which have no samples or in-situ tests. Hidden or disabled, the
// controls keep the settings' values, saved as they came.
TEST_F(StyleDialogTest, SwedishControlsAndStripWidthsFollowTheKind) {
  const int swedish[] = {1032, 1033, 1149, 1057, 1047, 1008, 1058, 1009, 1010};
  for (int kind = 2; kind <= 6; ++kind) {
    fe.Reset();
    fe.Queue([&] { ui::ClickControl(kKindRadio[kind]); });
    fe.Queue([&] {
      Settings().reals[68] = 3.5;
      ui::ClickControl(kStyleButton[kind]);
    });
    fe.Queue([&] {
      for (int id : swedish) {
        ASSERT_NE(D()->GetDlgItem(id), nullptr) << id;
        EXPECT_EQ(D()->GetDlgItem(id)->IsVisible(), kind == 5) << kind << " " << id;
      }
      for (int id : {1115, 1116}) EXPECT_EQ(D()->GetDlgItem(id)->IsEnabled(), kind < 5) << kind << " " << id;
      EXPECT_EQ(Text(1115), "3.5");
      ui::ClickControl(ui::IDOK);
    });
    Run();
    EXPECT_EQ(Settings().reals[68], 3.5) << kind;
  }
  // The cross section draws borings of every kind: nothing hidden there.
  fe.Reset();
  fe.Queue([] { ui::ClickControl(1005); });
  fe.Queue([] { ui::ClickControl(1049); });
  fe.Queue([&] {
    for (int id : {1057, 1009, 1010}) EXPECT_TRUE(D()->GetDlgItem(id)->IsVisible()) << id;
    for (int id : {1115, 1116}) EXPECT_TRUE(D()->GetDlgItem(id)->IsEnabled()) << id;
    ui::ClickControl(ui::IDCANCEL);
  });
  Run();
}

TEST_F(StyleDialogTest, ALayerNameDxfForbidsIsRefusedWithItsCharacters) {
  fe.Queue([] { ui::ClickControl(kKindRadio[2]); });
  fe.Queue([] { ui::ClickControl(kStyleButton[2]); });
  fe.Queue([&] {
    ui::TypeText(1112, "S:BGD*<1");
    ui::ClickControl(ui::IDOK);
    // Refused: the dialog stays open on the name, nothing saved yet.
    EXPECT_EQ(D()->TemplateId(), 130);
    EXPECT_EQ(ReadData("Sy1.ndx"), Shipped("Sy1.ndx"));
    ui::TypeText(1112, "S-BGD-表");  // a trail byte 0x5C is no backslash
    ui::ClickControl(ui::IDOK);
  });
  Run();
  ASSERT_FALSE(fe.Messages().empty());
  EXPECT_EQ(fe.Messages()[0].text, "レイヤ名に使えない文字があります\n < : *");
  EXPECT_EQ(Line("Sy1.ndx", 22), "S-BGD-表");
}
