// The main window's menu bar worked by keyboard and mouse, in the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/frame.h"
#include "tests/platform/ui/headless_fixture.h"

namespace {

// Three bar titles: a menu with one entry, a command sitting directly on the bar with no entries,
// and a menu whose entry 1 is a separator (id 0, no text). Each mnemonic is the character after
// "&".
std::vector<ui::MenuItem> TestMenu() {
  return {{0, "ﾌｧｲﾙ(&F)", {{57665, "終了(&X)", {}}}},
          {32771, "ボーリングXML(&B)", {}},
          {0, "ﾍﾙﾌﾟ(&H)", {{57664, "ﾊﾞｰｼﾞｮﾝ情報(&A)", {}}, {0, "", {}}, {57670, "操作＆ヘルプ(&H)", {}}}}};
}

// The fixture's single frame records commands in ran in the order they run; the table-driven tests
// build their own frames instead.
class MenuTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    for (int id : {57665, 32771, 57664, 57670}) frame.BindCommand(id, [this, id] { ran.push_back(id); });
  }
  ui::Frame frame{"main", TestMenu()};
  std::vector<int> ran;
};

// A key press: the virtual key, or a letter with or without Alt.
struct Press {
  // Only one of vk and letter is set in each press; the other stays 0.
  int vk = 0;
  char letter = 0;
  unsigned mods = 0;
};
constexpr Press F10{ui::VK_F10}, Left{ui::VK_LEFT}, Right{ui::VK_RIGHT}, Up{ui::VK_UP}, Down{ui::VK_DOWN},
    Enter{ui::VK_RETURN}, Esc{ui::VK_ESCAPE};
constexpr Press Alt(char c) { return {0, c, ui::kModAlt}; }
constexpr Press Letter(char c) { return {0, c, 0}; }

TEST_F(MenuTest, KeysOpenMoveAndRunCommands) {
  const struct {
    const char* what;
    std::vector<Press> keys;
    int open, hot;
    std::vector<int> ran;
  } cases[] = {
      {"F10 opens the first menu on its first entry", {F10}, 0, 0, {}},
      {"Alt and a mnemonic open that menu", {Alt('h')}, 2, 0, {}},
      {"Down passes over the separator", {Alt('h'), Down}, 2, 2, {}},
      {"Up goes round to the last entry", {Alt('h'), Up}, 2, 2, {}},
      {"Enter runs the marked entry", {Alt('h'), Down, Enter}, -1, -1, {57670}},
      {"a letter runs the entry of its mnemonic", {Alt('f'), Letter('x')}, -1, -1, {57665}},
      {"Right reaches a command on the bar: only marked", {F10, Right}, 1, -1, {}},
      {"Enter then runs it", {F10, Right, Enter}, -1, -1, {32771}},
      {"Left goes round to the last menu", {F10, Left}, 2, 0, {}},
      {"Alt and the mnemonic of a command on the bar run it", {Alt('b')}, -1, -1, {32771}},
      {"Esc closes", {F10, Esc}, -1, -1, {}},
      {"Alt with another mnemonic moves to that menu", {F10, Alt('H')}, 2, 0, {}},
      {"Shift+F10 is not the menu's", {{ui::VK_F10, 0, ui::kModShift}}, -1, -1, {}},
  };
  // A fresh frame is built for each case, so the bar's open and marked state never carries over
  // from the previous case.
  for (const auto& c : cases) {
    ui::Frame f{"main", TestMenu()};
    std::vector<int> got;
    for (int id : {57665, 32771, 57664, 57670}) f.BindCommand(id, [&got, id] { got.push_back(id); });
    for (const Press& k : c.keys) f.MenuKey(k.vk, k.letter, k.mods);
    EXPECT_EQ(f.MenuBar().OpenTitle(), c.open) << c.what;
    // Hot counts the separator as an entry, so Down from entry 0 and Up wrapping both land on 2.
    // It is -1 when the open title is a command with no entries.
    EXPECT_EQ(f.MenuBar().Hot(), c.hot) << c.what;
    EXPECT_EQ(got, c.ran) << c.what;
  }
}

TEST_F(MenuTest, EscInAnOpenMenuGoesBackToItsTitleAndASecondEscLeavesTheBar) {
  const struct {
    const char* what;
    std::vector<Press> keys;
    int open, marked;
    std::vector<int> ran;
  } cases[] = {
      {"Esc closes the menu and marks its title", {Alt('h'), Esc}, -1, 2, {}},
      {"a second Esc leaves the bar", {Alt('h'), Esc, Esc}, -1, -1, {}},
      {"the arrows move the mark", {Alt('h'), Esc, Right}, -1, 0, {}},
      {"Left goes round", {Alt('f'), Esc, Left}, -1, 2, {}},
      {"Down opens the marked menu on its first entry", {Alt('h'), Esc, Down}, 2, -1, {}},
      {"Enter on a marked command runs it", {Alt('f'), Esc, Right, Enter}, -1, -1, {32771}},
      {"a mnemonic without Alt opens its menu", {Alt('f'), Esc, Letter('h')}, 2, -1, {}},
      {"other keys stay with the bar", {Alt('f'), Esc, Letter('q'), {ui::VK_TAB}}, -1, 0, {}},
  };
  for (const auto& c : cases) {
    ui::Frame f{"main", TestMenu()};
    std::vector<int> got;
    for (int id : {57665, 32771, 57664, 57670}) f.BindCommand(id, [&got, id] { got.push_back(id); });
    bool used = true;
    // MenuKey is called before the && so that every key is still sent after one is refused; used
    // records whether all of them were taken.
    for (const Press& k : c.keys) used = f.MenuKey(k.vk, k.letter, k.mods) && used;
    EXPECT_TRUE(used) << c.what;
    EXPECT_EQ(f.MenuBar().OpenTitle(), c.open) << c.what;
    EXPECT_EQ(f.MenuBar().MarkedTitle(), c.marked) << c.what;
    EXPECT_EQ(got, c.ran) << c.what;
  }
  // Once the bar is left, keys are the form's again; a press off the bar leaves it too.
  frame.MenuKey(0, 'h', ui::kModAlt);
  frame.MenuKey(ui::VK_ESCAPE, 0, 0);
  // A press off the bar, title -1, is not taken and clears the marked title. Down afterwards goes
  // to the form.
  EXPECT_FALSE(frame.MenuPress(-1, false, -1));
  EXPECT_EQ(frame.MenuBar().MarkedTitle(), -1);
  EXPECT_FALSE(frame.MenuKey(ui::VK_DOWN, 0, 0));
}

TEST_F(MenuTest, AClosedMenuLeavesKeysToTheFormAndAnOpenOneTakesThemAll) {
  EXPECT_FALSE(frame.MenuKey(0, 'x', 0));
  EXPECT_FALSE(frame.MenuKey(ui::VK_DOWN, 0, 0));
  EXPECT_FALSE(frame.MenuKey(0, 'q', ui::kModAlt));  // no such mnemonic
  // F10 opens the bar. From then on Tab and a letter with no mnemonic are taken as well, yet
  // nothing runs.
  EXPECT_TRUE(frame.MenuKey(ui::VK_F10, 0, 0));
  EXPECT_TRUE(frame.MenuKey(ui::VK_TAB, 0, 0));
  EXPECT_TRUE(frame.MenuKey(0, 'q', 0));
  EXPECT_TRUE(frame.MenuBar().IsOpen());
  EXPECT_TRUE(ran.empty());
}

TEST_F(MenuTest, MouseOpensMarksAndChoosesWhereTheFrontEndFindsThePointer) {
  EXPECT_FALSE(frame.MenuPress(-1, false, -1));  // not on the bar: the form's
  EXPECT_TRUE(frame.MenuPress(2, false, -1));
  EXPECT_EQ(frame.MenuBar().OpenTitle(), 2);
  EXPECT_EQ(frame.MenuBar().Hot(), -1);
  // The last argument is the entry under the pointer, and it becomes the hot entry.
  frame.MenuHover(-1, true, 2);
  EXPECT_EQ(frame.MenuBar().Hot(), 2);
  frame.MenuHover(0, false, -1);  // over another title: its menu opens
  EXPECT_EQ(frame.MenuBar().OpenTitle(), 0);
  // A release outside any entry leaves the menu open; a release on entry 0 of the File menu runs
  // 57665 and closes it.
  frame.MenuRelease(-1);  // up outside any entry: still open
  EXPECT_TRUE(frame.MenuBar().IsOpen());
  frame.MenuRelease(0);
  EXPECT_EQ(ran, (std::vector<int>{57665}));
  EXPECT_FALSE(frame.MenuBar().IsOpen());

  EXPECT_TRUE(frame.MenuPress(0, false, -1));
  EXPECT_TRUE(frame.MenuPress(0, false, -1));  // its title again closes it
  EXPECT_FALSE(frame.MenuBar().IsOpen());
  EXPECT_TRUE(frame.MenuPress(1, false, -1));  // a command on the bar runs at once
  EXPECT_EQ(ran, (std::vector<int>{57665, 32771}));
}

TEST(MenuMnemonic, TheCharacterAfterASingleAmpersand) {
  EXPECT_EQ(ui::MnemonicOf("ﾍﾙﾌﾟ(&h)"), 'H');
  // "&&" is a literal ampersand and is skipped, so the mnemonic comes from "&x". A letter is
  // returned in upper case.
  EXPECT_EQ(ui::MnemonicOf("A&&B &x"), 'X');
  // The full-width ＆ is not an ampersand. An ampersand followed by a double-byte character, or
  // with nothing after it, gives no mnemonic.
  EXPECT_EQ(ui::MnemonicOf("操作＆ヘルプ"), 0);
  EXPECT_EQ(ui::MnemonicOf("&表"), 0);
  EXPECT_EQ(ui::MnemonicOf("end&"), 0);
}

}  // namespace
