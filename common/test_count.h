// A standard penetration test's count as a drawing reads it: by the one count
// rule (common/number_text.h), so that a drawing and Borlex read a cell
// alike, and the two records an engineer writes in words, 自沈 (the rod sank
// under its own weight: N is 0) and 貫入不能 (it would not go in: beyond any
// scale), told from a text that is no count.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace borlex {

enum class TestCountKind {
  Empty,          // nothing but blanks
  Count,          // blows, with or without "/" and a penetration
  SelfSinking,    // a text holding 自沈 ("ロッド自沈", "ハンマー自沈")
  NoPenetration,  // a text holding 貫入不能
  NotCount        // any other text ("12.5", "15(10)", "5回"): no count
};

struct TestCount {
  TestCountKind kind = TestCountKind::Empty;
  int blows = 0;                 // Count only
  bool hasPenetration = false;   // Count: a "/" and a penetration were given
  double penetration = 0;        // Count with "/": centimetres (may be 0 or a decimal)
  std::string plain;             // Count: the count in its plain form ("５０／７" gives "50/7")
  std::string penetrationMillimetres;  // Count with "/": every digit given, times 10 ("7.5" gives "75")
  std::string typed;             // the text without its outer blanks, as typed

  // Whether a converted N value exists: a count whose penetration is not 0.
  bool HasN() const { return kind == TestCountKind::Count && (!hasPenetration || penetration > 0); }
  // Whether it is plotted beyond any scale: 貫入不能, or blows with no
  // penetration (50/0), which has no converted N.
  bool BeyondScale() const {
    return kind == TestCountKind::NoPenetration ||
           (kind == TestCountKind::Count && hasPenetration && penetration <= 0 && blows > 0);
  }
};

TestCount ReadTestCount(std::string_view text);

// A sounding's count (a cone's blows) as its graph reads it: by the count
// rule, and a text the count rule does not read that the number rule reads
// as a whole number written in digits and a point ("12.0", "１２．０") as
// that many blows, the count spelled with a point. "12.5", "-3", "1e1",
// "12x", "約12" stay no count.
TestCount ReadSoundingCount(std::string_view text);

// A Swedish weight sounding row's plotted quantity: 100 x the load (Wsw,
// kN) + the half-turns per metre (Nsw; empty: 0), both by the number rule
// (full-width digits read; Nsw is a rate, "16.7" where a step is short).
// None when the load is empty or either is a text the rule does not read
// ("12x", "12回", "5+1", "10以上", "1O").
std::optional<double> SwedishQuantity(std::string_view load, std::string_view turns);

// reference / penetration x blows (a count without "/" taken over the
// reference), at most 2999.99; 0 for 自沈. Only for HasN() or 自沈.
double TestNValue(const TestCount& count, int reference);

// The penetration in centimetres a drawing measures the test by: the given
// one, else the reference.
double TestPenetration(const TestCount& count, int reference);

// The N a density or consistency class is judged by: the converted N, 0 for
// 自沈, and past every threshold (infinity) for a count beyond any scale
// (50/0, 貫入不能), which has no N of its own. None for an empty text, a text
// that is no count and 0/0: such a test is not classed.
std::optional<double> TestClassN(const TestCount& count, int reference);

// The relative density and consistency classes of one test, the same in
// every output of both programs: density from the loosest (0: N under 4)
// through 4, 10 and 30 to the densest (4: N 50 and over); consistency from
// the softest (0: N up to 2, N 0 and 自沈 among it) over 2, 4, 8 and 15 to
// the hardest (5: N over 30). 50/0 and 貫入不能 are the densest and hardest.
// None where TestClassN gives none.
inline constexpr int kDensityClassCount = 5;
inline constexpr int kConsistencyClassCount = 6;
struct TestClasses {
  int density = 0;
  int consistency = 0;
};
std::optional<TestClasses> ClassifyTest(const TestCount& count, int reference);

// Which scales a layer's tests are classed on, by the flag digit of the
// layer's pattern code (its first decimal: "21.2" gives 2): 1 the relative
// density (a sandy layer), 2 the consistency (a cohesive layer), 3 both; 0,
// also for a code that is no number, neither. One reading for every output
// that classes a layer's tests.
int LayerClassFlag(std::string_view patternCode);
inline bool FlagAsksDensity(int flag) { return flag == 1 || flag == 3; }
inline bool FlagAsksConsistency(int flag) { return flag == 2 || flag == 3; }

}  // namespace borlex
