#include <gtest/gtest.h>

#include <string>

#include "borlex/dxf_pattern_file.h"

using namespace borlex;

namespace {

// A map line read into its grid row and written back: the pattern code is
// read whole by the number rule; a code it does not read is shown and written
// back as it stands, never cut to its first digits.
TEST(DxfPatternFile, PatternCodesAreReadWholeAndWrittenBack) {
  const struct {
    const char* line;
    const char* number;
    const char* density;
    const char* consistency;
    const char* written;
  } cases[] = {
      {"砂,S,12.3", "12", "o", "o", "砂,S,12.3"},
      {"砂,S,600.0", "600", "", "", "砂,S,600.0"},
      {"砂,S,600", "600", "", "", "砂,S,600.0"},
      {"砂,S,１２．１", "12", "o", "", "砂,S,12.1"},
      {"砂,S, 12.2 ", "12", "", "o", "砂,S,12.2"},
      {"砂,S,12x", "12x", "", "", "砂,S,12x"},
      {"砂,S,x1", "x1", "", "", "砂,S,x1"},
      {"砂,S,", "", "", "", "砂,S,"},
  };
  for (const auto& c : cases) {
    const DxfPatternRow row = DxfPatternRowFromLine(c.line);
    EXPECT_EQ(row.number, c.number) << c.line;
    EXPECT_EQ(row.density, c.density) << c.line;
    EXPECT_EQ(row.consistency, c.consistency) << c.line;
    EXPECT_EQ(DxfPatternLineFromRow(row), c.written) << c.line;
  }
}

TEST(DxfPatternFile, ANumberTypedIntoTheGridIsWrittenByTheRule) {
  const struct {
    const char* number;
    const char* written;
  } cases[] = {
      {"600", "泥,M,600.1"}, {"６００", "泥,M,600.1"}, {"600.7", "泥,M,600.1"},
      {"600x", "泥,M,600x"}, {"6,00", "泥,M,\"6,00\""}, {"", "泥,M,"},
  };
  for (const auto& c : cases) {
    DxfPatternRow row;
    row.name = "泥";
    row.symbol = "M";
    row.number = c.number;
    row.density = "o";
    EXPECT_EQ(DxfPatternLineFromRow(row), c.written) << c.number;
  }
}

}  // namespace
