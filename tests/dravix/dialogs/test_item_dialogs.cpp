#include <string>

#include "dravix/dialogs/item_dialogs.h"
#include "dravix/item_table_file.h"
#include "dravix/dialogs/main_dialog.h"
#include "platform/ui/input.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;

class ItemDialogTest : public MainDialogFixture {
 protected:
  void Run() {
    fe.QueueAnswer(ui::IDNO);  // not saved on Cancel: the files stay as shipped
    MainDialogFixture::Run();
  }
  // Selects the kind, then opens its item dialog.
  void OpenItems(int kindRadio, int itemButton) {
    fe.Queue([=] { ui::ClickControl(kindRadio); });
    fe.Queue([=] { ui::ClickControl(itemButton); });
  }
  static std::string& Item(int kind, int block, int item) {
    return Tables().DrawingItemTable(ItemRow(block, item), kind - 1);
  }
};

TEST_F(ItemDialogTest, ValuesGoInAndComeBackOut) {
  OpenItems(1001, 1025);
  fe.Queue([&] {
    ASSERT_EQ(D()->TemplateId(), 129);
    EXPECT_EQ(Text(1012), "図模様");
    EXPECT_EQ(Text(1014), "グラフ１");
    EXPECT_EQ(Text(1039), "Ｎ値");
    EXPECT_EQ(Text(1049), "50");
    EXPECT_EQ(Text(1127), "Ｎ値");
    EXPECT_EQ(D()->IsDlgButtonChecked(1030), 0);
    ui::TypeText(1032, "-4.5");
    ui::ClickControl(1047);
    ui::FocusControl(1015);
    ui::ClickControl(1004);  // "グラフ２" into the focused frame edit
    ui::FocusControl(1076);
    ui::SelectEntry(1111, 3);  // "ルジオン値" into graph 2's fourth item
    ui::TypeText(1091, "25");
    ui::ClickControl(ui::IDOK);
  });
  Run();
  EXPECT_EQ(Item(3, 0, 4), "グラフ２");
  EXPECT_EQ(Item(3, 2, 4), "ルジオン値");
  EXPECT_EQ(Item(3, 2, 16), "25");
  EXPECT_EQ(Item(3, 0, 8), "1");
  EXPECT_EQ(Item(3, 0, 5), "0");
  EXPECT_EQ(Settings().reals[30], -4.5);
  EXPECT_EQ(Settings().ints[42], 1);
  EXPECT_EQ(Tables().ActiveItemTable(0, 4), "グラフ２");  // the kind's column is active again
  EXPECT_EQ(ProgramState().conversionKind, 3);
}

TEST_F(ItemDialogTest, NoneInTheListEmptiesTheFocusedGraphEdit) {
  OpenItems(1001, 1025);
  fe.Queue([&] {
    ui::FocusControl(1039);
    ui::SelectEntry(1110, 4);  // "（なし）"
    EXPECT_EQ(Text(1039), "");
    ui::FocusControl(1040);
    ui::SelectEntry(1110, 1);
    EXPECT_EQ(Text(1040), "ＲＱＤ");
    ui::ClickControl(ui::IDCANCEL);
  });
  Run();
}

TEST_F(ItemDialogTest, CancelChangesOnlyTheTwoItemsOpeningResets) {
  std::vector<std::string> before;
  fe.Queue([&] {
    ui::ClickControl(1001);
    Item(3, 1, 19) = "7";
    Item(3, 1, 20) = "8";
  });
  fe.Queue([&] { ui::ClickControl(1025); });
  fe.Queue([&] {
    for (int r = 0; r < 102; ++r) before.push_back(Item(3, 0, r) + "|" + Tables().DrawingItemTable(r, 1));
    ui::ClickControl(1023);
    ui::ClickControl(ui::IDCANCEL);
  });
  Run();
  EXPECT_EQ(Item(3, 1, 19), "0");
  EXPECT_EQ(Item(3, 1, 20), "0");
  for (int r = 0; r < 102; ++r)
    EXPECT_EQ(Item(3, 0, r) + "|" + Tables().DrawingItemTable(r, 1), before[static_cast<std::size_t>(r)]);
  EXPECT_EQ(Item(3, 0, 4), "");
}

TEST_F(ItemDialogTest, OnlyTheFirstNValueItemIsTestedAgainstTheStyleMaximum) {
  const struct {
    const char* items[2];
    const char* maxima[2];
    bool notice;
  } cases[] = {
      {{"Ｎ値", "Ｎ値"}, {"40", "100"}, true},    // first N item below 50
      {{"Ｎ値", "Ｎ値"}, {"50", "10"}, false},    // the second is not looked at
      {{"ＲＱＤ", "Ｎ値"}, {"10", "40"}, true},   // the first that holds Ｎ
      {{"ＲＱＤ", ""}, {"10", ""}, false},
  };
  for (const auto& c : cases) {
    fe.Reset();
    OpenItems(1001, 1025);
    fe.Queue([&] {
      Settings().ints[52] = 0;
      for (int i = 0; i < 2; ++i) {
        ui::TypeText(1039 + i, c.items[i]);
        ui::TypeText(1049 + i, c.maxima[i]);
      }
      ui::ClickControl(ui::IDOK);
      EXPECT_TRUE(D()->IsEnded());  // a notice: OK goes on
    });
    Run();
    EXPECT_EQ(MessageIds().front() == 397, c.notice) << c.items[0] << c.maxima[0];
  }
}

TEST_F(ItemDialogTest, EveryPresetSetsItsTable) {
  const struct {
    int radio, button, preset;
    std::vector<std::pair<int, std::string>> expected;
  } cases[] = {
      {1001, 1025, 1022, {{1032, "-6.0"}, {1012, "図模様"}, {1013, "岩級"}, {1014, "グラフ１"}, {1015, ""},
                          {1039, "Ｎ値"}, {1049, "50"}, {1127, "Ｎ値"}, {1060, "0"}, {1061, "50"}, {1068, "10"},
                          {1059, "20"}, {1044, ""}}},
      {1001, 1025, 1024, {{1013, "グラフ１"}, {1014, ""}, {1049, "60"}, {1061, "60"}, {1059, "16.6"}}},
      {1000, 1024, 1022, {{1012, "図模様"}, {1013, "グラフ１"}, {1039, "Ｎ値"}, {1049, "50"}, {1059, "20"}}},
      {1000, 1024, 1023, {{1049, "60"}, {1061, "60"}, {1059, "16.6"}}},
      {1002, 1026, 1022, {{1032, "-6.0"}, {1012, "図模様"}, {1013, "水位変動"}, {1039, ""}}},
      {1002, 1026, 1023, {{1013, "グラフ１"}, {1014, "水位変動"}, {1039, "Ｎ値"}, {1049, "50"}}},
      {1002, 1026, 1024, {{1032, "-6.0"}, {1012, "図模様"}, {1039, "Ｎ値"}}},  // only 1032
      {1003, 1027, 1022, {{1039, "スウェーデン"}, {1049, "400"}, {1073, "Wsw Nsw"}, {1054, "0"}, {1055, "400"},
                          {1056, "100"}, {1059, "25"}, {1040, ""}}},
      {1003, 1027, 1023, {{1040, "換算N値"}, {1050, "50"}, {1127, "換算N値"}, {1061, "50"}, {1068, "10"}}},
      {1003, 1027, 1024, {{1014, "グラフ２"}, {1044, "換算N値"}, {1077, "50"}, {1090, "50"}, {1088, "20"}}},
      {1004, 1050, 1022, {{1039, "Ｎｄ"}, {1049, "50"}, {1061, "50"}, {1068, "10"}, {1059, "20"}}},
      {1004, 1050, 1023, {{1049, "100"}, {1061, "100"}, {1068, "20"}}},
  };
  for (const auto& c : cases) {
    fe.Reset();
    OpenItems(c.radio, c.button);
    fe.Queue([&] {
      ui::ClickControl(c.preset);
      for (const auto& [id, text] : c.expected) EXPECT_EQ(Text(id), text) << c.button << " " << c.preset << " " << id;
      EXPECT_TRUE(fe.Messages().empty());
      ui::ClickControl(ui::IDCANCEL);
    });
    Run();
  }
}

TEST_F(ItemDialogTest, SwedishMaximaOutsideTheThreeBecome800) {
  OpenItems(1003, 1027);
  fe.Queue([&] {
    ASSERT_EQ(D()->TemplateId(), 143);
    ui::TypeText(1049, "300");
    ui::FocusControl(1012);
    EXPECT_EQ(Text(1049), "800");
    ui::TypeText(1055, "200");
    ui::FocusControl(1012);
    EXPECT_EQ(Text(1055), "200");
    EXPECT_EQ(Text(1056), "200");
    ui::TypeText(1061, "50");
    ui::PressKey(ui::VK_TAB);
    EXPECT_EQ(Text(1061), "800");
    ui::ClickControl(ui::IDOK);
  });
  Run();
  // 300 and 50; then Cancel's question of the main dialog.
  EXPECT_EQ(MessageIds(), (std::vector<int>{396, 396, 800}));
  EXPECT_EQ(Item(5, 1, 5), "800");
  EXPECT_EQ(Item(5, 1, 15), "800");
}

TEST_F(ItemDialogTest, SwedishCheckBoxesDisableTheScaleStartsAndLines87And88Travel) {
  OpenItems(1003, 1027);
  fe.Queue([&] {
    ui::ClickControl(1108);
    EXPECT_FALSE(D()->GetDlgItem(1054)->IsEnabled());
    ui::ClickControl(1109);
    EXPECT_FALSE(D()->GetDlgItem(1060)->IsEnabled());
    ui::ClickControl(1108);
    EXPECT_TRUE(D()->GetDlgItem(1054)->IsEnabled());
    ui::TypeText(kIdOverScale, "2 最大値で止め >表示");
    ui::ClickControl(1094);
    ui::ClickControl(ui::IDOK);
  });
  Run();
  EXPECT_EQ(Settings().texts[87], "2 最大値で止め >表示");
  EXPECT_EQ(Settings().ints[88], 1);
}

TEST_F(ItemDialogTest, TheLandslideItemsOfferTheSmallerScaleText) {
  const struct {
    double size;
    int answer;
    double after;
    bool asked;
  } cases[] = {{2.5, ui::IDYES, 2.0, true}, {2.5, ui::IDNO, 2.5, true}, {2.0, ui::IDYES, 2.0, false}};
  for (const auto& c : cases) {
    fe.Reset();
    if (c.asked) fe.QueueAnswer(c.answer);
    fe.Queue([] { ui::ClickControl(1002); });
    fe.Queue([&] {
      Settings().reals[16] = c.size;
      ui::ClickControl(1026);
    });
    fe.Queue([&] {
      ASSERT_EQ(D()->TemplateId(), 142);
      ui::FocusControl(1013);
      ui::ClickControl(1005);
      EXPECT_EQ(Text(1013), "水位変動");
      ui::ClickControl(ui::IDOK);
    });
    Run();
    EXPECT_EQ(Settings().reals[16], c.after);
    EXPECT_EQ(!fe.Messages().empty() && fe.Messages()[0].id == 395, c.asked);
  }
}
