// The vocabulary of exchange files: every value element the public DTDs of
// the older versions declare is known (never named as an element nobody
// defined), names no DTD holds are not, and the fields the current version
// writes as numbers are told from its texts.
#include <gtest/gtest.h>

#include <string>

#include "borlex/import/exchange_vocabulary.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

TEST(ExchangeVocabulary, EveryElementOfEveryOlderDtdIsKnown) {
  const std::string list = ReadSourceFixture("borlex/import/fixtures/dtd/value_elements.tsv") +
                           ReadSourceFixture("borlex/import/fixtures/dtd/group_elements.tsv");
  ASSERT_FALSE(list.empty());
  int elements = 0;
  std::string unknown;
  for (std::size_t start = 0; start < list.size();) {
    std::size_t end = list.find('\n', start);
    if (end == std::string::npos) end = list.size();
    std::string line = list.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string element = line.substr(tab + 1);
    ++elements;
    if (!IsKnownExchangeElement(element)) unknown += line + "\n";
  }
  EXPECT_GT(elements, 1500);
  EXPECT_EQ(unknown, "");
}

TEST(ExchangeVocabulary, NamesNoVersionDefinesAreUnknown) {
  for (const char* name : {"未定義の項目", "調査名_", "観察記事_下端深度x", "x:調査名", "", "ボーリング"})
    EXPECT_FALSE(IsKnownExchangeElement(name)) << name;
  for (const char* name : {"ボーリング情報", "標題情報", "コア情報", "調査基本情報", "観察記事", "総掘進長", "地質区分"})
    EXPECT_TRUE(IsKnownExchangeElement(name)) << name;
}

TEST(ExchangeVocabulary, NumericFieldsOfTheCurrentVersion) {
  struct Case {
    const char* element;
    bool numbersOnly;
  } cases[] = {
      {"観察記事_下端深度", true}, {"色調_下端深度", true}, {"回転数_下端深度", true},
      {"観察記事_記事", false},   {"調査名", false},       {"未定義の項目", false},
  };
  for (const Case& c : cases) EXPECT_EQ(WritesOnlyNumbers(CurrentValueFormat(c.element)), c.numbersOnly) << c.element;
}
