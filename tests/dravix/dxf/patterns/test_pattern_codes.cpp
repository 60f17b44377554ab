#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/dxf/patterns/pattern_codes.h"
#include "tests/dravix/dxf/patterns/pattern_test_kit.h"

using namespace dravix;

namespace {

// Every code the symbol dispatch draws by its own pattern.
const int kCodes[] = {1,    2,    3,    4,    5,    6,    7,    8,    10,   20,   30,   40,   50,   100,  200,
                      300,  400,  500,  600,  700,  800,  900,  1100, 1200, 1300, 1400, 1500, 1600, 1700, 2100,
                      2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000, 3100, 3200, 3300, 3400, 3500, 3600,
                      3700, 3800, 4100, 4200, 4300, 4400, 4500, 4600, 4700, 4800, 4900, 5000, 5100, 5200, 5300,
                      5400, 6100, 6200, 6300, 6400, 6500, 6600, 6700, 6800, 6900, 8100, 8200, 8300, 8400, 8500,
                      8600, 8700, 9100, 9200, 9300};

const char kFixture[] = TEST_SOURCE_DIR "/dravix/dxf/patterns/fixtures/pattern_codes.txt";

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

class PatternCodes : public PatternTest {
 protected:
  // The code through the dispatch on the box (x1, y1)-(x2, y2).
  std::vector<WrittenEntity> Code(int code, double x1, double y1, double x2, double y2, double fill,
                                  EntityHandle* next = nullptr) {
    EntityHandle result = 0;
    const std::string bytes =
        Written([&](plat::fs::FileWriter& out) { result = DrawGeologySymbol(out, "G", 1000, code, x1, y1, x2, y2, fill); });
    if (next) *next = result;
    return ReadEntities(bytes);
  }
  std::vector<std::string> Texts(int code, double x1, double y1, double x2, double y2, double fill) {
    std::vector<std::string> texts;
    for (const WrittenEntity& e : Code(code, x1, y1, x2, y2, fill)) texts.push_back(e.Text());
    return texts;
  }
};

// Every code on the unit box (1 wide, 3 high) full and half filled, against
// the lists reviewed once and kept in the fixture. Set
// PATTERN_CODES_FIXTURE=write to write the fixture anew.
TEST_F(PatternCodes, EveryCodeOnTheUnitBoxAsReviewed) {
  std::string listing;
  for (int code : kCodes)
    for (double f : {1.0, 0.5}) {
      listing += "[" + std::to_string(code) + (f == 1.0 ? " f 1]\n" : " f 0.5]\n");
      for (const std::string& t : Texts(code, 0, 0, 1, 3, f)) listing += t + "\n";
    }
  const char* mode = std::getenv("PATTERN_CODES_FIXTURE");
  if (mode && std::string(mode) == "write") {
    std::ofstream(kFixture, std::ios::binary) << listing;
    GTEST_SKIP() << "fixture written";
  }
  const std::string expected = ReadFile(kFixture);
  ASSERT_FALSE(expected.empty());
  // Compared section by section, so that a difference names its code.
  std::istringstream a(listing), b(expected);
  std::string la, lb, section;
  int line = 0;
  while (true) {
    const bool ga = static_cast<bool>(std::getline(a, la)), gb = static_cast<bool>(std::getline(b, lb));
    ++line;
    if (!ga || !gb) {
      EXPECT_EQ(ga, gb) << "the listing and the fixture end at different places, line " << line;
      break;
    }
    if (lb.starts_with("[")) section = lb;
    if (la != lb) {
      ADD_FAILURE() << section << " line " << line << ": " << la << " instead of " << lb;
      break;
    }
  }
}

// The handle grows by the entities written; every code writes something on
// a column band; a box too small, or far too high, writes nothing.
TEST_F(PatternCodes, EveryCodeWritesAndCountsItsEntities) {
  for (int code : kCodes) {
    for (double f : {1.0, 0.5, 0.2}) {
      EntityHandle next = 0;
      const std::vector<WrittenEntity> es = Code(code, 3, 7, 15, 47, f, &next);
      EXPECT_EQ(next, 1000 + static_cast<EntityHandle>(es.size())) << code << " f " << f;
      for (const WrittenEntity& e : es) EXPECT_EQ(e.layer, "G") << code;
      if (f == 1.0) {
        EXPECT_GE(es.size(), 3u) << code;
      }
    }
    EntityHandle next = 0;
    EXPECT_TRUE(Code(code, 0, 0, 5e-7, 10, 1.0, &next).empty()) << code;
    EXPECT_EQ(next, 1000) << code;
    EXPECT_TRUE(Code(code, 0, 0, 10, 5e-7, 1.0, &next).empty()) << code;
    // A layer read as 1e11 m deep: nothing, at once, rather than rows for hours.
    EXPECT_TRUE(Code(code, 45, -1e12, 61, -50, 1.0, &next).empty()) << code;
    EXPECT_EQ(next, 1000) << code;
  }
  EntityHandle next = 0;
  EXPECT_TRUE(Code(9900, 3, 7, 15, 47, 1.0, &next).empty());
  EXPECT_EQ(next, 1000);
}

TEST_F(PatternCodes, TheCasesOfTheGeometry) {
  // Code 4 on 1 x 3: the third chain's last dash starts at (x2 - w/3,
  // y2 - 44 w/15) and ends on y1 at x2 - 2w/5.
  {
    const std::vector<WrittenEntity> es = Code(4, 0, 0, 1, 3, 1.0);
    ASSERT_FALSE(es.empty());
    EXPECT_EQ(es.back().Text(), "LINE 0.666667 0.066667 0.600000 0.000000");
    EXPECT_EQ(es.size(), 6u + 6u + 3u);
  }
  // Code 5 half filled: every line ends at the middle, as many as full.
  {
    const std::vector<WrittenEntity> full = Code(5, 0, 0, 10, 31, 1.0), half = Code(5, 0, 0, 10, 31, 0.5);
    ASSERT_EQ(full.size(), 3u);
    ASSERT_EQ(half.size(), full.size());
    for (const WrittenEntity& e : half) {
      EXPECT_DOUBLE_EQ(e.Get("10"), 10);
      EXPECT_DOUBLE_EQ(e.Get("11"), 5);
      EXPECT_DOUBLE_EQ(e.Get("20") - e.Get("21"), 5);
    }
  }
  // 6800 at 0.6: the large circles only; below 0.5 nothing.
  {
    const std::vector<WrittenEntity> full = Code(6800, 0, 0, 12, 36, 1.0), most = Code(6800, 0, 0, 12, 36, 0.6);
    int large = 0;
    for (const WrittenEntity& e : full) large += e.type == "CIRCLE" && e.Get("40") == 2;
    EXPECT_GT(large, 3);
    EXPECT_EQ(static_cast<int>(most.size()), large);
    for (const WrittenEntity& e : most) EXPECT_TRUE(e.type == "CIRCLE" && e.Get("40") == 2) << e.Text();
    EXPECT_TRUE(Code(6800, 0, 0, 12, 36, 0.49).empty());
    EXPECT_TRUE(Code(6900, 0, 0, 12, 36, 0.3).empty());
  }
  // 8300 on a box of height w: the lowest rows' triangles, taller than the
  // box, are cut at y1 and reach down to it.
  {
    const std::vector<WrittenEntity> es = Code(8300, 0, 0, 12, 12, 1.0);
    double lowest = 12;
    for (const WrittenEntity& e : es) lowest = std::min({lowest, e.Get("20"), e.Get("21")});
    EXPECT_EQ(lowest, 0);
  }
}

// The group symbols on a zero-width box (and a zero-height one) still write
// their lines.
TEST_F(PatternCodes, GroupSymbolsDrawOnAnyBox) {
  struct Case {
    int code;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {10000, {"LINE 0.000000 0.000000 10.000000 20.000000", "LINE 0.000000 20.000000 10.000000 0.000000"}},
      {10001,
       {"LINE 0.000000 0.000000 8.000000 20.000000", "LINE 2.000000 0.000000 10.000000 20.000000",
        "LINE 0.000000 20.000000 10.000000 0.000000"}},
      {10002,
       {"LINE 0.000000 0.000000 8.000000 20.000000", "LINE 2.000000 0.000000 10.000000 20.000000",
        "LINE 0.000000 20.000000 8.000000 0.000000", "LINE 2.000000 20.000000 10.000000 0.000000"}},
      {10003, {"LINE 0.000000 0.000000 8.000000 20.000000", "LINE 2.000000 0.000000 10.000000 20.000000"}},
      {10004, {"LINE 0.000000 0.000000 10.000000 20.000000"}},
  };
  for (const Case& c : cases) {
    const auto draw = [&](double x2, double y2, EntityHandle* next) {
      std::vector<std::string> texts;
      const std::string bytes = Written(
          [&](plat::fs::FileWriter& out) { *next = DrawGroupSymbol(out, "G", 50, c.code, 0, 0, x2, y2); });
      for (const WrittenEntity& e : ReadEntities(bytes)) texts.push_back(e.Text());
      return texts;
    };
    EntityHandle next = 0;
    EXPECT_EQ(draw(10, 20, &next), c.lines) << c.code;
    EXPECT_EQ(next, 50 + static_cast<EntityHandle>(c.lines.size()));
    EXPECT_EQ(draw(0, 20, &next).size(), c.lines.size()) << c.code;
    EXPECT_EQ(draw(10, 0, &next).size(), c.lines.size()) << c.code;
    // Not through the pattern dispatch.
    EXPECT_EQ(FindGeologySymbolDrawer(c.code), nullptr);
  }
}
