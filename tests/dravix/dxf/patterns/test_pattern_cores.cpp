#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/dxf/patterns/pattern_codes.h"
#include "dravix/dxf/patterns/pattern_cores.h"
#include "tests/dravix/dxf/patterns/pattern_test_kit.h"

using namespace dravix;

namespace {

// Entity texts written out line by line (layer "G").
std::string Lines(std::initializer_list<std::string> lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\r\n";
  return s;
}
std::string Circle(const std::string& handle, const std::string& x, const std::string& y, const std::string& r) {
  return Lines({"  0", "CIRCLE", "  5", handle, "100", "AcDbEntity", "  8", "G", " 62", "     0", "100", "AcDbCircle",
                " 10", x, " 20", y, " 30", "0.0", " 40", r});
}
std::string Line(const std::string& handle, const std::string& x1, const std::string& y1, const std::string& x2,
                 const std::string& y2) {
  return Lines({"  0", "LINE", "  5", handle, "100", "AcDbEntity", "  8", "G", "  6", "CONTINUOUS", " 62", "     0",
                "100", "AcDbLine", " 10", x1, " 20", y1, " 30", "0.0", " 11", x2, " 21", y2, " 31", "0.0"});
}

// A core that takes a start flag, bound to one flag, as a pattern drawer.
template <EntityHandle (*Core)(plat::fs::FileWriter&, const std::string&, EntityHandle, double, double, double, double,
                               double, int),
          int Flag>
EntityHandle FromFlag(plat::fs::FileWriter& o, const std::string& l, EntityHandle h, double x1, double y1, double x2,
                      double y2, double f) {
  return Core(o, l, h, x1, y1, x2, y2, f, Flag);
}

struct NamedDrawer {
  const char* name;
  PatternDrawer draw;
  int motif;       // entities of one motif at f = 1
  bool cutsLines;  // motifs the fill edge crosses keep their part right of it
};

// Every core (with each of its parameter rows) and the chain scheme.
const NamedDrawer kCores[] = {
    {"chain code 1", DrawPattern1, 1, false},
    {"circles 200", DrawCirclePattern<200>, 1, false},
    {"rings 300", DrawCirclePattern<300>, 2, false},
    {"rings 400", DrawCirclePattern<400>, 2, false},
    {"rings 1400", DrawCirclePattern<1400>, 2, false},
    {"circles 3300", DrawCirclePattern<3300>, 1, false},
    {"circles 3400", DrawCirclePattern<3400>, 1, false},
    {"circles 3500", DrawCirclePattern<3500>, 1, false},
    {"rings 3600", DrawCirclePattern<3600>, 2, false},
    {"rings 3800", DrawCirclePattern<3800>, 2, false},
    {"rings 4400", DrawCirclePattern<4400>, 2, false},
    {"rings 4500", DrawCirclePattern<4500>, 2, false},
    {"well fill", DrawWellFillPattern, 1, false},
    {"triangles from 3", FromFlag<DrawLinePatternCore1100, 1>, 3, true},
    {"triangles from 2", FromFlag<DrawLinePatternCore1100, 0>, 3, true},
    {"crosses", DrawLinePatternCore2100, 2, false},
    {"paired strokes", DrawLinePatternCore4100, 2, false},
    {"nested triangles from 3", FromFlag<DrawHatchPatternCore8300, 1>, 12, true},
    {"nested triangles from 2", FromFlag<DrawHatchPatternCore8300, 0>, 12, true},
    {"dot overlay", DrawCircleOverlay, 1, false},
    {"arc overlay", DrawArcOverlay, 1, false},
};

// The leftmost x of an entity as written.
double Leftmost(const WrittenEntity& e) {
  if (e.type == "LINE") return std::min(e.Get("10"), e.Get("11"));
  const double cx = e.Get("10"), r = e.Get("40");
  if (e.type == "CIRCLE") return cx - r;
  // An arc, counter-clockwise from group 50 to group 51.
  const double start = e.Get("50"), end = e.Get("51");
  const double sweep = std::fmod(end - start + 360, 360);
  if (std::fmod(180 - start + 360, 360) <= sweep) return cx - r;
  return std::min(cx + r * std::cos(start * M_PI / 180), cx + r * std::cos(end * M_PI / 180));
}

int EntityCount(const std::string& bytes) {
  int n = 0;
  for (const WrittenEntity& e : ReadEntities(bytes)) n += e.type != "#";
  return n;
}

}  // namespace

class PatternCores : public PatternTest {};

TEST_F(PatternCores, Code1OnASixByTenBoxWritesEightCircles) {
  EntityHandle next = 0;
  const std::string bytes = Draw(DrawPattern1, 100, 0, 0, 6, 10, 1.0, &next);
  EXPECT_EQ(bytes, Circle("64", "5.500000", "9.500000", "0.333333") + Circle("65", "4.500000", "8.500000", "0.333333") +
                       Circle("66", "3.500000", "7.500000", "0.333333") +
                       Circle("67", "2.500000", "6.500000", "0.333333") +
                       Circle("68", "1.500000", "5.500000", "0.333333") +
                       Circle("69", "0.500000", "4.500000", "0.333333") +
                       Circle("6A", "5.500000", "1.700000", "0.333333") +
                       Circle("6B", "4.500000", "0.700000", "0.333333"));
  EXPECT_EQ(next, 108);
  // Through the symbol dispatch the same.
  EXPECT_EQ(Draw([](plat::fs::FileWriter& o, const std::string& l, EntityHandle h, double x1, double y1, double x2,
                    double y2, double f) { return DrawGeologySymbol(o, l, h, 1, x1, y1, x2, y2, f); },
                 100, 0, 0, 6, 10, 1.0),
            bytes);
}

// One row of triangles on a box 12 wide and 3 high, half filled: the
// triangle at the edge keeps its right side and the base right of the edge.
TEST_F(PatternCores, ATriangleTheEdgeCutsKeepsItsRightPart) {
  EntityHandle next = 0;
  const std::string bytes = Draw(DrawPattern1100, 1000, 0, 0, 12, 3, 0.5, &next);
  EXPECT_EQ(bytes, Line("3E8", "6.000000", "2.250000", "6.900000", "0.750000") +
                       Line("3E9", "5.999999", "0.750000", "6.900000", "0.750000") +
                       Line("3EA", "10.000000", "2.250000", "9.100000", "0.750000") +
                       Line("3EB", "10.000000", "2.250000", "10.900000", "0.750000") +
                       Line("3EC", "9.100000", "0.750000", "10.900000", "0.750000"));
  EXPECT_EQ(next, 1005);
}

// The well fill on a box 6 wide and 4 high: rows at 2.5 and 1.0 (the next
// at -0.5 is below y1 + r), three then two circles of 0.4.
TEST_F(PatternCores, TheWellFillRowsOfThreeAndTwo) {
  EXPECT_EQ(Draw(DrawWellFillPattern, 1000, 0, 0, 6, 4, 1.0),
            Circle("3E8", "1.000000", "2.500000", "0.400000") + Circle("3E9", "3.000000", "2.500000", "0.400000") +
                Circle("3EA", "5.000000", "2.500000", "0.400000") + Circle("3EB", "2.000000", "1.000000", "0.400000") +
                Circle("3EC", "4.000000", "1.000000", "0.400000"));
  // A third filled: only the circle at x 5 lies right of 4 + r.
  EXPECT_EQ(Draw(DrawWellFillPattern, 1000, 0, 0, 6, 4, 1.0 / 3), Circle("3E8", "5.000000", "2.500000", "0.400000"));
}

TEST_F(PatternCores, ABoxTooSmallOrNotFiniteWritesNothing) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Box {
    double x1, y1, x2, y2;
  };
  const Box boxes[] = {{0, 0, 5e-7, 10}, {0, 0, 10, 5e-7}, {10, 0, 0, 10}, {0, 10, 10, 0},
                       {0, 0, nan, 10},  {0, 0, 10, inf},  {0, -inf, 10, 10}};
  for (const NamedDrawer& d : kCores)
    for (const Box& b : boxes) {
      EntityHandle next = 0;
      EXPECT_EQ(Draw(d.draw, 1234, b.x1, b.y1, b.x2, b.y2, 1.0, &next), "") << d.name;
      EXPECT_EQ(next, 1234) << d.name;
    }
  // A box lower than the first row with its margin: nothing, but on the
  // lattice of the crosses, which shows that row (a thin seam keeps its
  // strokes), cut to the box.
  for (const NamedDrawer& d : kCores) {
    const std::string drawn = Draw(d.draw, 7, 0, 0, 12, 0.3, 1.0);
    const std::string name = d.name;
    if (name == "crosses" || name == "paired strokes") {
      EXPECT_GT(EntityCount(drawn), 0) << d.name;
    } else {
      EXPECT_EQ(drawn, "") << d.name;
    }
  }
}

TEST_F(PatternCores, TheHandleGrowsByTheEntitiesWritten) {
  for (const NamedDrawer& d : kCores)
    for (double f : {1.0, 0.5, 0.01}) {
      EntityHandle next = 0;
      const std::string bytes = Draw(d.draw, 4000, 3, 7, 15, 47, f, &next);
      EXPECT_EQ(next, 4000 + EntityCount(bytes)) << d.name << " " << f;
      if (f == 1.0) {
        EXPECT_GT(EntityCount(bytes), 10) << d.name;
      }
    }
}

// A partial fill shows exactly the motifs of the full fill that lie wholly
// right of the fill edge, at the same places and in the same order; the
// cores that cut their motifs add only parts of full-fill lines right of the
// edge. Those are compared line by line: the nested triangles of the lowest
// rows are cut at y1, so their motifs hold fewer lines.
TEST_F(PatternCores, APartialFillIsTheRightPartOfTheFullLattice) {
  const double x1 = 10, y1 = 5, x2 = 22, y2 = 45;
  for (const NamedDrawer& d : kCores) {
    const std::vector<WrittenEntity> full = ReadEntities(Draw(d.draw, 1000, x1, y1, x2, y2, 1.0));
    const std::size_t motif = d.cutsLines ? 1 : d.motif;
    ASSERT_EQ(full.size() % motif, 0u) << d.name;
    for (double f : {0.5, 0.3}) {
      const double edge = x2 - (x2 - x1) * f;
      std::vector<std::string> whole;  // the full-fill entities of motifs wholly right of the edge
      for (std::size_t m = 0; m < full.size(); m += motif) {
        double left = 1e300;
        for (std::size_t k = 0; k < motif; ++k) left = std::min(left, Leftmost(full[m + k]));
        if (left >= edge - 1e-6)
          for (std::size_t k = 0; k < motif; ++k) whole.push_back(full[m + k].Text());
      }
      const std::vector<WrittenEntity> part = ReadEntities(Draw(d.draw, 1000, x1, y1, x2, y2, f));
      std::size_t j = 0;
      for (const WrittenEntity& e : part) {
        if (j < whole.size() && e.Text() == whole[j]) {
          ++j;
          continue;
        }
        bool piece = false;
        if (d.cutsLines && e.type == "LINE" && Leftmost(e) >= edge - 2e-6) {
          for (const WrittenEntity& g : full) {
            if (g.Text() == e.Text()) piece = true;  // a side of a motif the edge crosses
            // a base cut at the edge: the same line from the edge on
            if (g.type == "LINE" && g.Get("20") == g.Get("21") && e.Get("20") == g.Get("20") &&
                e.Get("21") == g.Get("21") && e.Get("11") == g.Get("11") && g.Get("10") < e.Get("10"))
              piece = true;
          }
        }
        EXPECT_TRUE(piece) << d.name << " f " << f << ": " << e.Text();
      }
      EXPECT_EQ(j, whole.size()) << d.name << " f " << f;
    }
  }
}

// The nested triangles (up to 0.9 w tall) on a box w high: rows at 11.25,
// 8.25, 5.25, 2.25 (above y1 + w/8 = 1.5) of 3, 2, 3, 2 motifs; a side
// reaching below y1 ends on it, a base below it is left out. Row 1 is whole
// (12 lines a motif), row 2 keeps 10, row 3 keeps 9 and row 4 keeps 8.
TEST_F(PatternCores, NestedTrianglesOfTheLowestRowsAreCutAtTheBottom) {
  const std::vector<WrittenEntity> es = ReadEntities(Draw(DrawPattern5000, 1000, 0, 0, 12, 12, 1.0));
  EXPECT_EQ(es.size(), 3u * 12 + 2 * 10 + 3 * 9 + 2 * 8);
  int onBottom = 0;
  for (const WrittenEntity& e : es) {
    EXPECT_GE(std::min(e.Get("20"), e.Get("21")), 0) << e.Text();
    onBottom += e.Get("21") == 0;
  }
  EXPECT_EQ(onBottom, 2 * 4 + 3 * 6 + 2 * 8);
  // The left side of the outer triangle of row 2's first motif, apex (4,
  // 8.25), half width 0.81, height 10.8: cut where it meets y1.
  const auto cut = std::find_if(es.begin(), es.end(), [](const WrittenEntity& e) {
    return e.Text() == "LINE 4.000000 8.250000 3.381250 0.000000";
  });
  EXPECT_NE(cut, es.end());
}
