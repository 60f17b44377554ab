#include <gtest/gtest.h>

#include "platform/ui/input.h"
#include "platform/text.h"
#include "platform/ui/script.h"

TEST(ScriptParse, ArgumentsQuotesAndSkippedLines) {
  std::vector<int> bad;
  // Scripts are UTF-8: a 0x5C byte is always a backslash there.
  auto cmds = ui::ParseScript(plat::Cp932ToUtf8(
      "# comment\n\n  type 1001 \"a \\\"b\\\" \\\\ c\"\r\nfile C:\\work\\x.xml\nfile \"C:\\表\"\nchars \"open\n"), &bad);
  ASSERT_EQ(cmds.size(), 4u);
  EXPECT_TRUE(cmds[3].unclosedQuote);
  EXPECT_FALSE(cmds[0].unclosedQuote);
  EXPECT_EQ(cmds[0].line, 3);
  EXPECT_EQ(cmds[0].args, (std::vector<std::string>{"type", "1001", "a \"b\" \\ c"}));
  EXPECT_EQ(cmds[1].args[1], "C:\\work\\x.xml");
  EXPECT_EQ(plat::Utf8ToCp932(cmds[2].args[1]), "C:\\表");
  EXPECT_EQ(bad, std::vector<int>{6});
}

TEST(ScriptParse, KeyNames) {
  struct Case {
    const char* name;
    int vk;
    unsigned mods;
  } cases[] = {{"RETURN", ui::VK_RETURN, 0},
               {"SHIFT+TAB", ui::VK_TAB, ui::kModShift},
               {"F1", ui::VK_F1, 0},
               {"F12", ui::VK_F12, 0},
               {"BACK", ui::VK_BACK, 0},
               {"DELETE", ui::VK_DELETE, 0},
               {"CTRL+A", 'A', ui::kModCtrl},
               {"ALT+DOWN", ui::VK_DOWN, ui::kModAlt},
               {"CTRL+SHIFT+END", ui::VK_END, ui::kModCtrl | ui::kModShift},
               {"SHIFT+INSERT", ui::VK_INSERT, ui::kModShift}};
  for (const auto& c : cases) {
    int vk = 0;
    unsigned mods = 99;
    ASSERT_TRUE(ui::KeyFromName(c.name, vk, mods)) << c.name;
    EXPECT_EQ(vk, c.vk) << c.name;
    EXPECT_EQ(mods, c.mods) << c.name;
  }
  int vk;
  unsigned mods;
  for (const char* bad : {"F13", "return", "CTRL+", "CTRL+a", "AB"}) EXPECT_FALSE(ui::KeyFromName(bad, vk, mods)) << bad;
}
