#include <gtest/gtest.h>

#include <string>

#include "common/csv_quote.h"
#include "common/strings.h"

namespace {

using namespace borlex;

TEST(QuoteCsvField, QuotesOnlyWhatReadingBackWouldCut) {
  const struct {
    std::string field, written;
  } cases[] = {
      {"", ""},
      {"1.50", "1.50"},
      // Blanks or tabs at a value's ends are a log field's layout unless quoted.
      {" 砂 ", "\" 砂 \""},
      {"\t砂", "\"\t砂\""},
      {"砂 ", "\"砂 \""},
      {"砂 礫", "砂 礫"},
      {"  ", "\"  \""},  // blanks alone are a value where they were written
      {"表", "表"},      // trail byte 0x5C is no delimiter
      {"@ TPJ a$$b", "@ TPJ a$$b"},
      {"T,1", "\"T,1\""},
      {",", "\",\""},
      {"砂 \"礫\"", "\"砂 \"\"礫\"\"\""},
      {"\"", "\"\"\"\""},
      {"a\r\nb", "\"a\r\nb\""},
      {"a\nb", "\"a\nb\""},
      {"$$A", "\"$$A\""},  // a line starting so would be a record marker
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteCsvField(c.field), c.written) << c.field;
}

// A quoted comma reads back inside its field.
TEST(QuoteCsvField, ACommaReadsBackWhole) {
  const std::string line = QuoteCsvField("T,1") + "," + QuoteCsvField("0");
  std::string field;
  ASSERT_EQ(GetCsvField(field, line, 1), 1);
  EXPECT_EQ(field, "T,1");
  ASSERT_EQ(GetCsvField(field, line, 2), 1);
  EXPECT_EQ(field, "0");
}

// A doubled quote reads back as one quote of the value.
TEST(QuoteCsvField, AQuoteReadsBackWhole) {
  for (const std::string value : {"砂 \"礫\"", "\"", "a\",b"}) {
    const std::string line = QuoteCsvField(value) + ",x";
    std::string field;
    ASSERT_EQ(GetCsvField(field, line, 1), 1) << value;
    EXPECT_EQ(field, value);
    ASSERT_EQ(GetCsvField(field, line, 2), 1) << value;
    EXPECT_EQ(field, "x") << value;
  }
}

// Every value a log data file writes reads back as it was through a log's
// field rule, its padding taken for layout.
TEST(QuoteCsvField, PaddedValuesReadBackThroughTheLogRule) {
  const std::string values[] = {" 砂 ", "\t灰", "粘土\t", "a, b ", "  ", "", "x"};
  std::string line;
  for (const std::string& v : values) line += (line.empty() ? "" : ",") + QuoteCsvField(v);
  const std::vector<std::string> read = SplitCsvLine(line, -1, nullptr, true);
  ASSERT_EQ(read.size(), std::size(values));
  for (std::size_t i = 0; i < read.size(); ++i)
    EXPECT_EQ(read[i], values[i]) << i;
}

}  // namespace
