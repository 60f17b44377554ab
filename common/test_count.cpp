/*
 * Reads a penetration test's count cell into a TestCount and derives from it the converted N and
 * the density and consistency classes. ReadTestCount is the base reading, which ReadSoundingCount
 * widens for sounding cells; TestNValue and TestClassN take its result with a reference
 * penetration in centimetres, and ClassifyTest classes by TestClassN.
 */
#include "common/test_count.h"

#include <cmath>
#include <limits>

#include "common/number_text.h"
#include "platform/text.h"

namespace borlex {
namespace {

std::string_view Trimmed(std::string_view s) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

// Only ReadBlowCountText decides whether a count exists; 自沈 and 貫入不能 are looked for only in a text
// it does not read as one, and typed keeps the trimmed text in every case.
TestCount ReadTestCount(std::string_view text) {
  TestCount c;
  c.typed = std::string(Trimmed(text));
  std::string plain;
  const NumberRead read = ReadBlowCountText(text, &plain);
  if (read == NumberRead::Empty) return c;
  if (HasNumber(read)) {
    c.kind = TestCountKind::Count;
    c.plain = plain;
    // Without "/" the whole plain text is the blows, and hasPenetration stays false, so
    // TestPenetration falls back to the reference.
    const std::size_t slash = plain.find('/');
    // The rule gives digits only: a count past an int is held at its largest.
    double blows = 0;
    ReadNumberText(plain.substr(0, slash), &blows);
    c.blows = plat::SaturateToInt(blows);
    if (slash != std::string::npos) {
      const std::string pen = plain.substr(slash + 1);
      c.hasPenetration = true;
      ReadNumberText(pen, &c.penetration);
      c.penetrationMillimetres = ShiftDecimalPoint(pen, 1);
    }
    return c;
  }
  if (plat::FindText(c.typed, "自沈") != std::string::npos)
    c.kind = TestCountKind::SelfSinking;
  else if (plat::FindText(c.typed, "貫入不能") != std::string::npos)
    c.kind = TestCountKind::NoPenetration;
  else
    c.kind = TestCountKind::NotCount;
  return c;
}

TestCount ReadSoundingCount(std::string_view text) {
  TestCount c = ReadTestCount(text);
  double value = 0;
  // A text the count rule already placed is kept; only a NotCount the number rule reads goes on.
  // "12.0" passes every check and becomes 12 blows with plain "12".
  if (c.kind != TestCountKind::NotCount || !HasNumber(ReadNumberText(text, &value))) return c;
  // Digits and a point only: no sign, no exponent ("1e1" is no count).
  if (NormalizeNumberText(text).find_first_not_of("0123456789.") != std::string::npos) return c;
  if (value != std::floor(value) || value > std::numeric_limits<int>::max()) return c;
  c.kind = TestCountKind::Count;
  c.blows = static_cast<int>(value);
  c.plain = plat::Format("%d", c.blows);
  return c;
}

std::optional<double> SwedishQuantity(std::string_view load, std::string_view turns) {
  double wsw = 0, nsw = 0;
  if (!HasNumber(ReadNumberText(load, &wsw))) return std::nullopt;
  const NumberRead n = ReadNumberText(turns, &nsw);
  if (n != NumberRead::Empty && !HasNumber(n)) return std::nullopt;
  // Load "0.75" with empty turns gives 100 × 0.75 + 0 = 75.
  return 100 * wsw + nsw;
}

double TestNValue(const TestCount& count, int reference) {
  constexpr double kCeiling = 2999.99;
  if (!count.HasN()) return 0;
  const double penetration = TestPenetration(count, reference);
  // With reference 30, "50/7" gives 30 / 7 × 50 ≈ 214.3, while "50" alone is measured over the
  // reference and gives 50.
  const double n = reference / penetration * count.blows;
  return n > kCeiling ? kCeiling : n;
}

double TestPenetration(const TestCount& count, int reference) {
  return count.kind == TestCountKind::Count && count.hasPenetration ? count.penetration : reference;
}

std::optional<double> TestClassN(const TestCount& count, int reference) {
  if (count.BeyondScale()) return std::numeric_limits<double>::infinity();
  if (count.kind == TestCountKind::SelfSinking) return 0.0;
  if (count.HasN()) return TestNValue(count, reference);
  return std::nullopt;
}

std::optional<TestClasses> ClassifyTest(const TestCount& count, int reference) {
  const std::optional<double> n = TestClassN(count, reference);
  if (!n) return std::nullopt;
  static const double kDensityFrom[kDensityClassCount - 1] = {4, 10, 30, 50};        // N reaches
  static const double kConsistencyOver[kConsistencyClassCount - 1] = {2, 4, 8, 15, 30};  // N exceeds
  TestClasses c;
  // Each threshold passed adds one class: N 10 reaches 4 and 10 (density 2) and exceeds 2, 4 and 8
  // (consistency 3), and infinity passes all of them (4 and 5).
  for (double t : kDensityFrom)
    if (*n >= t) ++c.density;
  for (double t : kConsistencyOver)
    if (*n > t) ++c.consistency;
  return c;
}

int LayerClassFlag(std::string_view patternCode) {
  const double code = ReadCellNumber(patternCode);
  if (!std::isfinite(code)) return 0;
  // For "21.2", the fraction 0.2 × 10.1 ≈ 2.02, so a fraction stored just under its tenth still
  // gives its digit.
  return plat::SaturateToInt((code - std::floor(code)) * 10.1);
}

}  // namespace borlex
