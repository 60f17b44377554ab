#include <string>

#include "dravix/dialogs/main_dialog.h"
#include "platform/ui/input.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

// The main dialog runs with the shipped data folder; each test queues the
// steps that drive one of its sub-dialogs, then Run adds the closing Cancel.
class OptionDialogTest : public MainDialogFixture {};

TEST_F(OptionDialogTest, ReturnInASubDialogFollowsTheEnterKeyMode) {
  const struct {
    int mode;
    bool ends;
  } cases[] = {{0, true}, {1, false}, {2, false}};
  for (const auto& c : cases) {
    fe.Reset();
    fe.Queue([&] {
      ProgramState().enterKeyMode = c.mode;
      ui::ClickControl(kIdKeyOption);
    });
    fe.Queue([&] {
      ASSERT_EQ(D()->TemplateId(), 157);
      ui::FocusControl(1002);
      ui::PressKey(ui::VK_RETURN);
      EXPECT_EQ(D()->IsEnded(), c.ends) << c.mode;
      if (c.mode == 1) {
        EXPECT_NE(D()->GetFocusId(), 1002);
      } else if (c.mode == 2) {
        EXPECT_EQ(D()->GetFocusId(), 1002);
      }
      if (!D()->IsEnded()) ui::ClickControl(ui::IDCANCEL);
    });
    Run();
    EXPECT_EQ(ProgramState().enterKeyMode, c.mode);  // mode 0: Return was OK, nothing changed
  }
}

TEST_F(OptionDialogTest, TheStyledLogTextSizeIsKeptWithinOneToFour) {
  const struct {
    const char* typed;
    const char* stored;
  } cases[] = {{"5", "1.8"}, {"2.5", "2.5"}, {"4", "4"}, {"12345", "1.8"}, {"2x", "1.8"}, {"1O", "1.8"}};
  for (const auto& c : cases) {
    fe.Reset();
    fe.Queue([] { ui::ClickControl(1007); });
    fe.Queue([] { ui::ClickControl(1051); });
    fe.Queue([&] {
      ASSERT_EQ(D()->TemplateId(), 133);
      ui::TypeText(1026, c.typed);
      ui::ClickControl(ui::IDOK);
    });
    Run();
    EXPECT_EQ(Settings().texts[59], c.stored) << c.typed;
    EXPECT_EQ(Line("Ty2.ndx", 59), c.stored) << c.typed;
  }
}

// A number typed into a dialog's edit is read by the number rule: full-width
// digits as an input method gives them read, an empty edit is 0. A text that
// is no number is asked for again: OK leaves the dialog open on that edit,
// the setting as it was, nothing typed thrown away.
TEST_F(OptionDialogTest, NumbersTypedAreReadByTheNumberRule) {
  const struct {
    const char* typed;
    double stored;
    bool asked;
  } cases[] = {{"0.5", 0.5, false}, {"０．５", 0.5, false}, {" 3 ", 3.0, false},
               {"", 0.0, false},    {"0.5x", 2.0, true},    {"約1", 2.0, true}};
  for (const auto& c : cases) {
    fe.Reset();
    fe.Queue([] { ui::ClickControl(1007); });
    fe.Queue([] {
      Settings().reals[81] = 2.0;  // the setting before the dialog
      ui::ClickControl(1051);
    });
    fe.Queue([&] {
      ASSERT_EQ(D()->TemplateId(), 133);
      ui::TypeText(1014, c.typed);
      ui::ClickControl(ui::IDOK);
      EXPECT_EQ(D()->IsEnded(), !c.asked) << c.typed;
      if (D()->IsEnded()) return;
      EXPECT_EQ(D()->GetFocusId(), 1014);
      EXPECT_EQ(D()->GetDlgItemText(1014), c.typed);
      ui::ClickControl(ui::IDCANCEL);
    });
    Run();
    EXPECT_DOUBLE_EQ(Settings().reals[81], c.stored) << c.typed;
    bool said = false;
    for (const auto& m : fe.Messages()) said = said || m.text == "数値を入力してください。";
    EXPECT_EQ(said, c.asked) << c.typed;
  }
}

TEST_F(OptionDialogTest, StyledLogDefaultsAndSubdividedLayers) {
  Settings().texts[59] = "";
  fe.Queue([] { ui::ClickControl(1007); });
  fe.Queue([] {
    Settings().texts[59] = "0.5";  // below 1: shown as the usual size
    ui::ClickControl(1051);
  });
  fe.Queue([&] {
    EXPECT_EQ(Text(1026), "1.8");
    ui::ClickControl(1146);
    EXPECT_EQ(Text(1012), "S-BGD-BRG-HTXT");
    EXPECT_EQ(Text(1013), "S-BGD-BRG");
    ui::ClickControl(1146);
    EXPECT_EQ(Text(1012), "S-BGD-BRG");
    ui::ClickControl(1045);
    const struct {
      int id;
      int checked;
    } radios[] = {{1030, 0}, {1065, 1}, {1066, 0}, {1078, 1}, {1039, 1}, {1075, 1}, {1001, 1},
                  {1000, 0}, {1092, 1}, {1085, 1}, {1089, 1}, {1006, 1}, {1007, 0}, {1146, 0}};
    for (const auto& r : radios) EXPECT_EQ(Checked(r.id), r.checked) << r.id;
    const struct {
      int id;
      const char* text;
    } texts[] = {{1026, "1.8"}, {1014, "1.0"}, {1056, "《　》"}, {1055, "(　)"}, {1057, "　…無し"},
                 {1176, "〔　〕"}, {1012, "S-BGD-BRG"}, {1013, "S-BGD-BRG"}};
    for (const auto& t : texts) EXPECT_EQ(Text(t.id), t.text) << t.id;
    ui::ClickControl(ui::IDOK);
  });
  Run();
  EXPECT_EQ(Line("Ty2.ndx", 45), "《　》");
  EXPECT_EQ(Line("Ty2.ndx", 58), "1");
  EXPECT_EQ(Line("Ty2.ndx", 81), "1.0");
}

TEST_F(OptionDialogTest, CrossSectionItemsGoToTheActiveItemsAndTheSystemFile) {
  fe.Queue([] { ui::ClickControl(1005); });
  fe.Queue([] {
    Settings().ints[85] = 0;  // below 1: the first choice is shown
    ui::ClickControl(1028);
  });
  fe.Queue([&] {
    ASSERT_EQ(D()->TemplateId(), 131);
    EXPECT_EQ(Checked(1000), 1);
    ui::ClickControl(1045);
    EXPECT_EQ(Text(1026), "400");
    EXPECT_EQ(Text(1055), "2 最大値で止め >表示");
    EXPECT_EQ(Checked(1004), 1);
    ui::ClickControl(1002);
    ui::ClickControl(ui::IDOK);
  });
  Run();
  EXPECT_EQ(Tables().ActiveItemTable(0, 15), "3 =S_iSwdKNv");
  EXPECT_EQ(Tables().ActiveItemTable(0, 16), "400 =S_sSwdMax");
  EXPECT_EQ(Tables().ActiveItemTable(1, 15), "3");
  EXPECT_EQ(Tables().ActiveItemTable(1, 16), "400");
  const struct {
    int line;
    const char* text;
  } lines[] = {{85, "3"}, {86, "400"}, {87, "2 最大値で止め >表示"}, {88, "1"}, {115, "3 =S_iSwdKNv"},
               {116, "400 =S_sSwdMax"}, {135, "3"}, {136, "400"}};
  for (const auto& l : lines) EXPECT_EQ(Line("Sys.ndx", l.line), l.text) << l.line;
  EXPECT_EQ(MessageIds(), std::vector<int>{800});  // the items changed: Cancel asks
}
