// The texts of a drawing that carry no target, read from entities written
// out by hand: any angle counts, a text of blanks shows nothing, and only the
// ENTITIES section is read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dravix/draw/untargeted_texts.h"

namespace {

std::string Text(const char* handle, double x, double y, double rotation, const char* text) {
  return plat::Format("  0\r\nTEXT\r\n  5\r\n%s\r\n 10\r\n%.2f\r\n 20\r\n%.2f\r\n 40\r\n2.00\r\n 50\r\n%.1f\r\n  1\r\n%s\r\n",
                      handle, x, y, rotation, text);
}

}  // namespace

TEST(UntargetedTexts, EveryShownTextWithoutATargetAtAnyAngle) {
  const std::string bytes = "  0\r\nSECTION\r\n  2\r\nBLOCKS\r\n" + Text("1F", 0, 0, 0, "BLOCK") +
                            "  0\r\nENDSEC\r\n  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + Text("A", 10, 40, 0, "CM") +
                            Text("B", 10, 30, 0, "D") + Text("C", 10, 20, 45, "12/05/11") +
                            Text("D", 10, 10, 0, "   ") + Text("E", 10, 5, 90, "CL") + "  0\r\nENDSEC\r\n";
  const std::vector<dravix::LabelTarget> targets = {{0xA, 8, 39, 18, 42, false}, {0xE, 8, 4, 18, 8, false}};
  std::vector<std::string> handles;
  for (const DrawnEntity& e : drawing_check::UntargetedTexts(bytes, targets)) handles.push_back(e.handle);
  EXPECT_EQ(handles, (std::vector<std::string>{"B", "C"}));
  EXPECT_NE(drawing_check::ListTexts(drawing_check::UntargetedTexts(bytes, targets)).find("\"12/05/11\" [C]"),
            std::string::npos);
  // Without targets every shown text counts; bytes without entities have none.
  EXPECT_EQ(drawing_check::UntargetedTexts(bytes, {}).size(), 4u);
  EXPECT_TRUE(drawing_check::UntargetedTexts("  0\r\nEOF\r\n", {}).empty());
}
