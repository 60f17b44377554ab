// Alternations of a fill with a soil, as real logs name them: 盛土（X）・X互層
// (the fill of X in beds with X). The fill half is drawn with the fill's
// triangles and the other half with X's pattern, each with the marks of its
// own name, through the shipped name masters, with the pattern update off and
// on, in each form a layer reaches the geology column: the name whole in the
// layer row (an editor log), and the name split at its separator with the
// share an alternation takes (the other logs).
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

// The entities as written, in order, handles included.
std::vector<std::string> Written(const std::vector<WrittenEntity>& entities) {
  std::vector<std::string> out;
  for (const WrittenEntity& e : entities) out.push_back(e.handle + " " + e.Text());
  return out;
}

// Each code drawn once, in order.
std::vector<long> Union(std::vector<long> a, const std::vector<long>& b) {
  for (long code : b)
    if (std::find(a.begin(), a.end(), code) == a.end()) a.push_back(code);
  return a;
}

// The split of an alternation gives the first part 49 per cent of the width.
constexpr double kShare = 0.49;

}  // namespace

class FillAlternationsDrawn : public BandDrawingTest {
 protected:
  // The band's box in drawing units (SheetTransform{}: x as given, 10 units a metre down).
  static constexpr double kLeft = 0, kRight = kBandWidth, kTop = 0, kBottom = -kBandHeight;
  static constexpr double kSplit = kLeft + kShare * (kRight - kLeft);

  // Patterns drawn alone through the symbol dispatch, each on box x1..x2 of
  // the band's height with fill fraction fill.
  std::vector<WrittenEntity> Patterns(const std::vector<long>& codes, double x1, double x2, double fill) {
    return Drawn([&](plat::fs::FileWriter& out) {
      for (long code : codes) DrawGeologySymbol(out, "G", 1000, static_cast<int>(code), x1, kBottom, x2, kTop, fill);
    });
  }
  // The left half's codes on the left share, the right half's on the rest,
  // as each half's own code draws them.
  std::vector<WrittenEntity> Halves(const std::vector<long>& left, const std::vector<long>& right) {
    std::vector<WrittenEntity> out = Patterns(left, kLeft - (1 - kShare) * (kRight - kLeft), kSplit, kShare);
    for (const WrittenEntity& e : Patterns(right, kLeft, kRight, 1 - kShare)) out.push_back(e);
    return out;
  }
  // Both halves of a band: every entity inside the band, each wholly on one
  // side of the split, neither side blank.
  static void ExpectHalvesApart(const std::vector<WrittenEntity>& entities, const std::string& what) {
    int inLeft = 0, inRight = 0;
    for (const WrittenEntity& e : entities) {
      const EntityBox x = Covered(e);
      EXPECT_TRUE(x.bottom >= kBottom - kEps && x.top <= kTop + kEps && x.left >= kLeft - kEps &&
                  x.right <= kRight + kEps)
          << what << ": " << e.Text() << " leaves the band";
      if (x.right <= kSplit + kEps) ++inLeft;
      if (x.left >= kSplit - kEps) ++inRight;
    }
    EXPECT_EQ(inLeft + inRight, static_cast<int>(entities.size())) << what << ": a stroke crosses the split";
    EXPECT_GT(inLeft, 0) << what << ": the left half is blank";
    EXPECT_GT(inRight, 0) << what << ": the right half is blank";
  }
  // The band of layer row 1 as it stands in the log tables.
  std::vector<WrittenEntity> BandOfRow() {
    return Drawn([&](plat::fs::FileWriter& out) {
      DrawGeologyBand(out, Tables(), SheetTransform{}, "G", 1000, 1, kLeft, kRight, 0, kBandDepth, 0);
    });
  }
  // One layer named so, split at its alternation as the logs other than the
  // editor's are, then given its codes with the pattern update on or off.
  void ReadSplit(const std::string& name, int patternUpdate) {
    ReadLayer(name, kBandDepth, patternUpdate);
    SplitAlternationNames(Tables());
    TakeDataFileForm(Tables(), patternUpdate);
  }
};

// Every soil of each master (a main name with a density or consistency
// digit) and the compound soils of the real names: the fill of X with X.
TEST_F(FillAlternationsDrawn, TheFillBesideEverySoilOfTheMasters) {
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
      // What each half is drawn with: the fill's triangles with the mark of
      // its note's admixture, the soil's pattern with its own marks.
      const std::vector<long> fillParts = fillCode == 10010 ? std::vector<long>{kFillDrawn} : PartsOf(fillCode);
      const std::vector<long> soilParts = PartsOf(soilCode);
      std::vector<std::string> split[2];
      for (int update : {0, 1}) {
        const std::string form = what + (update ? " updated" : " not updated");

        // The name whole: the code of the two side by side, both halves over
        // the whole band, a mark both give drawn once.
        const long code = ReadLayer(name, kBandDepth, update);
        EXPECT_EQ(code, 90000 + kFillDrawn + soilMain / 100) << form;
        EXPECT_EQ(Texts(BandOfRow()), Texts(Patterns(Union(fillParts, soilParts), kLeft, kRight, 1.0)))
            << form << " whole";

        // Split as an alternation: the fill on the left 49 per cent, the soil
        // on the rest, no divider between beds. Without the update the layer
        // keeps the code of the two side by side, with it each part takes
        // the code of its own name; the drawing is the same.
        ReadSplit(name, update);
        ASSERT_EQ(Tables().A(1, 2), "盛土（" + soil + "）") << form;
        ASSERT_EQ(Tables().A(1, 9), "49") << form;
        EXPECT_EQ(borlex::ReadCellInteger(Tables().A(1, 5)), update ? fillCode : code) << form;
        EXPECT_EQ(borlex::ReadCellInteger(Tables().A(1, 6)), update ? soilCode : 0) << form;
        const std::vector<WrittenEntity> band = BandOfRow();
        EXPECT_EQ(Texts(band), Texts(Halves(fillParts, soilParts))) << form << " split";
        ExpectHalvesApart(band, form + " split");
        split[update] = Written(band);
      }
      EXPECT_EQ(split[0], split[1]) << what;
    }
  }
}

// The other forms of a fill alternation, the fill first or second, a note on
// either half, and an alternation without a fill, split as the logs split
// them, with the pattern update off and on: what each half is drawn with. An
// alternation without a fill keeps the drawing of its side-by-side code
// without the update (the main patterns alone).
TEST_F(FillAlternationsDrawn, EachHalfAsItsNameSays) {
  Load("DdxfA.mst", 0);
  const struct {
    const char* name;
    std::vector<long> left, right;                // with the update, and without it for a fill
    std::vector<long> leftNotUpdated, rightNotUpdated;  // without the update, when not the same
  } cases[] = {
      {"盛土・砂（貝殻混じり）互層", {8100}, {1500, 8}, {}, {}},
      {"砂（貝殻混じり）・盛土互層", {1500, 8}, {8100}, {}, {}},
      {"シルト質砂・埋土（礫混り砂）互層", {1500, 30}, {8300, 1}, {}, {}},
      {"盛土（シルト混り砂礫）･粘土混り砂互層", {8100, 3}, {1500, 4}, {}, {}},
      {"崖錐堆積物（礫混じり粘土）・礫混じり粘土互層", {8400, 1}, {600, 1}, {}, {}},
      {"シルト質砂・粘土混り砂礫互層", {1500, 30}, {1600, 4}, {1500}, {1600}},
      {"砂・礫互層", {1500}, {100}, {1500}, {100}},
  };
  for (const auto& c : cases) {
    const std::string what = plat::Cp932ToUtf8(c.name);
    std::vector<std::string> drawn[2];
    for (int update : {0, 1}) {
      const std::string form = what + (update ? " updated" : " not updated");
      ReadSplit(c.name, update);
      const bool plain = update == 1 || c.leftNotUpdated.empty();
      const std::vector<WrittenEntity> band = BandOfRow();
      EXPECT_EQ(Texts(band), Texts(plain ? Halves(c.left, c.right) : Halves(c.leftNotUpdated, c.rightNotUpdated)))
          << form;
      ExpectHalvesApart(band, form);
      drawn[update] = Written(band);
    }
    if (c.leftNotUpdated.empty()) {
      EXPECT_EQ(drawn[0], drawn[1]) << what;
    }
  }
}
