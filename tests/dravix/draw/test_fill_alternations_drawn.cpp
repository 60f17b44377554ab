// Alternations of a fill with a soil, as real logs name them: 盛土（X）・X互層
// (the fill of X in beds with X). The fill half is drawn with the fill's
// triangles and the other half with X's pattern, through the shipped name
// masters, in each form a layer reaches the geology column: the name whole in
// the layer row (an editor log), the name split at its separator with the
// share an alternation takes (the other logs), and split with the pattern
// update, which gives each part its own code.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/geology_names.h"
#include "common/log_readers.h"
#include "common/number_text.h"
#include "dravix/draw/geology_column.h"
#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/post_process.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "tests/dravix/band_drawing_fixture.h"

using namespace dravix;

namespace {

constexpr long kFillDrawn = 8100;  // 盛土 (10010) is drawn with the triangles of 8100

constexpr double kEps = 1e-6;

std::multiset<std::string> Texts(const std::vector<WrittenEntity>& entities) {
  std::multiset<std::string> out;
  for (const WrittenEntity& e : entities) out.insert(e.Text());
  return out;
}

// The plain patterns a code below 10000 lays over each other: the main
// pattern (thousands and hundreds), then the tens and the units overlays.
std::vector<long> PartsOf(long code) {
  std::vector<long> parts;
  for (long part : {code / 100 * 100, code / 10 % 10 * 10, code % 10})
    if (part != 0) parts.push_back(part);
  return parts;
}

}  // namespace

class FillAlternationsDrawn : public BandDrawingTest {
 protected:
  // The band's box in drawing units (SheetTransform{}: x as given, 10 units a metre down).
  static constexpr double kLeft = 0, kRight = kBandWidth, kTop = 0, kBottom = -kBandHeight;

  // Patterns drawn alone through the symbol dispatch, each on box x1..x2 of
  // the band's height with fill fraction fill.
  std::vector<WrittenEntity> Patterns(const std::vector<long>& codes, double x1, double x2, double fill) {
    return Drawn([&](plat::fs::FileWriter& out) {
      for (long code : codes) DrawGeologySymbol(out, "G", 1000, static_cast<int>(code), x1, kBottom, x2, kTop, fill);
    });
  }
  // The band of layer row 1 as it stands in the log tables.
  std::vector<WrittenEntity> BandOfRow() {
    return Drawn([&](plat::fs::FileWriter& out) {
      DrawGeologyBand(out, Tables(), SheetTransform{}, "G", 1000, 1, kLeft, kRight, 0, kBandDepth, 0);
    });
  }
};

// Every soil of each master (a main name with a density or consistency
// digit) and the compound soils of the real names: the fill of X with X.
TEST_F(FillAlternationsDrawn, TheFillBesideEverySoilOfTheMasters) {
  // The split of an alternation gives the first part 49 per cent of the width.
  constexpr double kShare = 0.49;
  const double split = kLeft + kShare * (kRight - kLeft);
  for (const auto& [master, flag] : {std::pair{"DdxfA.mst", 0}, std::pair{"WdtvVKQ.mst", 1}}) {
    SCOPED_TRACE(master);
    Load(master, flag);
    const borlex::GeologyNameTables g = borlex::GeologyNames();
    // Each soil with the code it is drawn with alone, and the code of the
    // fill of it: the fill's own, with the mark of an admixture of the note.
    std::vector<std::tuple<std::string, long, long>> soils;
    for (int i = g.ranges[4].first; i <= g.ranges[4].last; ++i)
      if (g.flags[i] >= 1) soils.emplace_back(g.names[i], g.codes[i], 10010);
    ASSERT_GE(soils.size(), 25u);
    // Those of the real logs: silty sand, sandy gravel with silt or clay.
    soils.emplace_back("シルト質砂", 1530, 10010);  // a quality word of a note is not read
    soils.emplace_back("シルト混り砂礫", 1603, 8103);
    soils.emplace_back("粘土混り砂礫", 1604, 8104);
    soils.emplace_back("砂質シルト", 510, 10010);

    for (const auto& [soil, soilCode, fillCode] : soils) {
      const std::string name = "盛土（" + soil + "）・" + soil + "互層";
      const std::string what = plat::Cp932ToUtf8(name);
      const long soilMain = soilCode / 100 * 100;

      // The name whole: the code of the two side by side, both over the whole band.
      const long code = ReadLayer(name);
      EXPECT_EQ(code, 90000 + kFillDrawn + soilMain / 100) << what;
      std::vector<WrittenEntity> expected = Patterns({kFillDrawn, soilMain}, kLeft, kRight, 1.0);
      EXPECT_EQ(Texts(BandOfRow()), Texts(expected)) << what << " whole";

      // Split as an alternation: the fill on the left 49 per cent, the soil
      // on the rest, no divider between beds.
      ReadLayer(name);
      SplitAlternationNames(Tables());
      ASSERT_EQ(Tables().A(1, 2), "盛土（" + soil + "）") << what;
      ASSERT_EQ(Tables().A(1, 9), "49") << what;
      const std::vector<WrittenEntity> fill =
          Patterns({kFillDrawn}, kLeft - (1 - kShare) * (kRight - kLeft), split, kShare);
      const std::vector<WrittenEntity> other = Patterns({soilMain}, kLeft, kRight, 1 - kShare);
      const std::vector<WrittenEntity> band = BandOfRow();
      expected = fill;
      expected.insert(expected.end(), other.begin(), other.end());
      EXPECT_EQ(Texts(band), Texts(expected)) << what << " split";

      // With the pattern update each part takes the code of its own name:
      // the fill's, and the soil's with its overlays.
      borlex::NameGeologyLayer(Tables(), 1, 1);
      EXPECT_EQ(borlex::ReadCellInteger(Tables().A(1, 5)), fillCode) << what;
      EXPECT_EQ(borlex::ReadCellInteger(Tables().A(1, 6)), soilCode) << what;
      const std::vector<WrittenEntity> updated = BandOfRow();
      expected = Patterns(fillCode == 10010 ? std::vector<long>{kFillDrawn} : PartsOf(fillCode),
                          kLeft - (1 - kShare) * (kRight - kLeft), split, kShare);
      for (const WrittenEntity& e : Patterns(PartsOf(soilCode), kLeft, kRight, 1 - kShare)) expected.push_back(e);
      EXPECT_EQ(Texts(updated), Texts(expected)) << what << " updated";

      // Each half holds strokes, each within its part of the band.
      for (const auto& [entities, form] : {std::pair{&band, "split"}, std::pair{&updated, "updated"}}) {
        int left = 0, right = 0;
        for (const WrittenEntity& e : *entities) {
          const EntityBox x = Covered(e);
          EXPECT_TRUE(x.bottom >= kBottom - kEps && x.top <= kTop + kEps && x.left >= kLeft - kEps &&
                      x.right <= kRight + kEps)
              << what << " " << form << ": " << e.Text() << " leaves the band";
          if (x.right <= split + kEps) ++left;
          if (x.left >= split - kEps) ++right;
        }
        EXPECT_EQ(left + right, static_cast<int>(entities->size()))
            << what << " " << form << ": a stroke crosses the split";
        EXPECT_GT(left, 0) << what << " " << form << ": the fill half is blank";
        EXPECT_GT(right, 0) << what << " " << form << ": the soil half is blank";
      }
    }
  }
}
