// The pattern map and catalogue readers on mutated files: no crash, and what
// OK writes reads back into the same grid.
#include <memory>
#include <random>
#include <string>

#include "borlex/dxf_pattern_dialog.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

class DxfPatternFuzzTest : public BorlexTest {};

// Each round mutates the seed, opens the dialog, picks the first catalogue item and presses OK; a
// second open and OK must write identical bytes.
TEST_F(DxfPatternFuzzTest, MutatedMapsOpenAndComeBackStable) {
  WriteData("Scs.ndx", "610\r\n");
  InitFoldersAndOptions();
  const std::string seed =
      "[第1分類]\r\n礫,G,100.1\r\n\"砂,岩\",Ss,2100.3\r\n{岩石材料}\r\n盛土,B,10010.0\r\n[二]\r\n礫混じり,礫混じり,1.0\r\n";
  const char pieces[] = {',', '"', '[', '{', '\r', '\n', '\0', '\x83', '\x7B', '.', '-', '9', '\xFC', 'o'};
  // A fixed seed repeats every round's mutations, so the round number printed on failure can be
  // replayed.
  std::mt19937 rng(26);
  for (int round = 0; round < 300; ++round) {
    std::string bytes = seed;
    const int edits = 1 + static_cast<int>(rng() % 12);
    for (int e = 0; e < edits; ++e) {
      // at may equal the size, so an insert can append at the end.
      const std::size_t at = rng() % (bytes.size() + 1);
      // One character in three is any byte value; the others come from pieces.
      const char c = rng() % 3 == 0 ? static_cast<char>(rng() % 256) : pieces[rng() % sizeof(pieces)];
      // Overwrite only when at lies inside the string; otherwise insert.
      if (rng() % 2 == 0 && at < bytes.size()) bytes[at] = c;
      else bytes.insert(at, 1, c);
    }
    // Rounds 0, 50, …, 250 also get a 3000-byte line.
    if (round % 50 == 0) bytes += std::string(3000, 'x') + "\r\n";
    WriteData("DdxfA.mst", bytes);
    WriteData("DxfPtn.ndx", bytes);
    fe.Reset();
    auto first = std::make_unique<CDxfPatternDlg>();
    first->path = DxfPatternMapPath();
    first->Create();
    ui::ClickItem(CDxfPatternDlg::kCatalogueId, 0, 0);
    ui::ClickControl(ui::IDOK);
    const std::string written = ReadData("DdxfA.mst");
    auto second = std::make_unique<CDxfPatternDlg>();
    second->path = DxfPatternMapPath();
    second->Create();
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(ReadData("DdxfA.mst"), written) << round;
  }
}
