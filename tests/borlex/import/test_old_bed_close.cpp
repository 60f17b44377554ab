// The cell rules of an older file's record close, read by the number rule.
#include <gtest/gtest.h>

#include "borlex/import/old_bed_close.h"
#include "borlex/import/old_bed_reader.h"

using namespace borlex;

namespace {

// Codes are read as whole numbers, so full-width, padded and "3.0" forms give the name of 3; codes
// with no name, like 7, 0 or empty, give empty text, and a code that is not a number comes back as
// typed.
TEST(OldBedClose, FaultZoneCodesAreReadWholeAndATextIsKept) {
  const struct {
    const char *code, *name;
  } cases[] = {
      {"1", "シュー"}, {"６", "粘土状"}, {" 3 ", "カタク"}, {"3.0", "カタク"},
      {"7", ""},       {"0", ""},       {"", ""},         {"3x", "3x"},
  };
  for (const auto& c : cases) EXPECT_EQ(CrushTypeName(c.code), c.name) << c.code;
}

// 1.501 matches 1.5 but 1.502 does not, and full-width digits are read as digits; a depth that is
// not a number matches only the same text, and an empty depth does not match 0.
TEST(OldBedClose, DepthsAreTheSameByTheirValues) {
  const struct {
    const char *a, *b;
    bool same;
  } cases[] = {
      {"1.5", "1.501", true}, {"1.5", "1.502", false}, {"１．５", "1.5", true},
      {"1.5x", "1.5", false}, {"1.5x", "1.5x", true},  {"", "0", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SameOldBedDepth(c.a, c.b), c.same) << c.a << " " << c.b;
}

}  // namespace
