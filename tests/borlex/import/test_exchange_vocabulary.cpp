// The vocabulary of exchange files: every value element the public DTDs of
// the older versions declare is known (never named as an element nobody
// defined), names no DTD holds are not, and the fields the current version
// writes as numbers are told from its texts.
#include <gtest/gtest.h>

#include <string>

#include "borlex/import/exchange_vocabulary.h"
#include "platform/text.h"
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

// Which fields hold a number by their meaning, whatever format the current
// version writes them with: a value in full-width forms is read as its
// number only there (a date of such digits as its date), a text field keeps
// what was typed.
TEST(ExchangeVocabulary, FieldsHoldingNumbersByTheirMeaning) {
  constexpr ValueKind kNumber = ValueKind::Number, kDate = ValueKind::Date, kText = ValueKind::Text;
  struct Case {
    const char* element;
    ValueKind kind;
  } cases[] = {
      // Written as numbers.
      {"観察記事_下端深度", kNumber}, {"孔内載荷試験_初期圧", kNumber},
      // Written as typed, numbers all the same: levels, lengths, angles,
      // measurements, counts, the numbers that key test records.
      {"孔口標高", kNumber}, {"総削孔長", kNumber}, {"角度", kNumber}, {"緯度_秒", kNumber}, {"工学的地質区分名現場土質名_下端深度", kNumber},
      {"回転数_回転数", kNumber}, {"RQD_RQD", kNumber}, {"送水条件_送水圧", kNumber}, {"透水試験_透水係数", kNumber},
      {"標準貫入試験_0_100打撃回数", kNumber}, {"標準貫入試験詳細データ_累積貫入量", kNumber}, {"ルジオン試験_試験番号", kNumber},
      {"トレーサーによる地下水流動層検層_孔内水位", kNumber}, {"ボーリング連番", kNumber},
      // Codes: of a list, of a classification, of a rock type or an age.
      {"公開フラグ_コード", kNumber}, {"コード1次", kNumber}, {"試料採取_採取方法コード", kNumber}, {"硬軟区分_硬軟区分", kNumber},
      {"岩級区分_岩級区分", kNumber}, {"破砕度_破砕度", kNumber}, {"硬軟区分判定表_コード", kNumber}, {"調査目的", kNumber},
      {"柱状図様式", kNumber}, {"測地系", kNumber}, {"工学的地質区分名現場土質名_岩相", kNumber}, {"工学的地質区分名現場土質名_変成岩岩石", kNumber},
      {"地質時代_形成年代上限", kNumber},
      // An element without a current place, by its own name.
      {"孔内水位_水位種別コード", kNumber},
      // Texts, digits and all.
      {"試料採取_試料番号", kText}, {"調査会社_主任技師_地質調査技士登録番号", kText}, {"ボーリング名", kText},
      {"観察記事_記事", kText}, {"公開フラグ_備考", kText}, {"硬軟区分判定表_記号", kText}, {"硬軟区分判定表_区分", kText},
      {"工学的地質区分名現場土質名_工学的地質区分名現場土質名", kText}, {"調査会社_TEL", kText}, {"試錐機_名称", kText},
      {"孔内水位_測定年月日", kDate}, {"調査期間_開始年月日", kDate}, {"色調_色調名", kText}, {"座標定義", kText}, {"未定義の項目", kText}, {"", kText},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExchangeFieldKind(c.element), c.kind) << plat::Cp932ToUtf8(c.element);
    EXPECT_EQ(IsNumericExchangeField(c.element), c.kind == kNumber) << plat::Cp932ToUtf8(c.element);
  }
}
