#include "borlex/import/bed110_tokens.h"

#include "borlex/import/exchange_version.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

struct Rename {
  std::string_view element;  // 1.10
  std::string_view name200;  // 2.00; "" none
};

// From the 1.10 files as published: the elements whose names 2.00 changed.
constexpr Rename kRenames[] = {
    // ハンマー落下用具 of 2.00, which the current version no longer holds:
    // named under the file's own names.
    {"ハンマ落下用具", ""},
    {"ハンマ落下用具_コード", ""},
    {"ハンマ落下用具_名称", ""},
    {"地質柱状図様式", "柱状図様式"},
    {"掘進方位", "掘進方向"},
    {"色調_状態", "色調_色調名"},
    {"色調_コード", ""},
    {"地質区分_地質コード1", ""},
    {"地質区分_地質コード2", ""},
    {"その他原位置試験_試験方法", "その他原位置試験_試験名"},
    {"採取試料", "試料採取"},
    {"採取試料_上端深度", "試料採取_上端深度"},
    {"採取試料_下端深度", "試料採取_下端深度"},
    {"採取試料_試料番号", "試料採取_試料番号"},
    {"採取試料_採取方法コード", "試料採取_採取方法コード"},
    {"採取試料_採取方法", "試料採取_採取方法"},
    {"地盤分類", "地盤材料の工学的分類"},
    {"地層区分", "地層岩体区分"},
    {"地層区分_上端深度", "地層岩体区分_上端深度"},
    {"地層区分_下端深度", "地層岩体区分_下端深度"},
    {"地層区分_地層名", "地層岩体区分_地層岩体名"},
    {"断層区分", "断層破砕帯区分"},
    {"断層区分_上端深度", "断層破砕帯区分_上端深度"},
    {"断層区分_下端深度", "断層破砕帯区分_下端深度"},
    {"断層区分_性状", "断層破砕帯区分_性状"},
    {"孔内水位_掘削深度", ""},
    {"孔内水位_水位種別", "孔内水位_水位種別備考"},
    {"孔径孔壁保護_上端深度", ""},
    {"孔径孔壁保護_孔壁保護", "孔径孔壁保護_孔壁保護方法"},
    {"孔径孔壁保護_送水条件", ""},
};

// The soil test results of 1.10: a section 2.00 does not hold (they belong
// to the soil-test files since); each of its values is named.
constexpr std::string_view kSoilTestResults = "土質試験結果";

// Dates kept as three elements (prefix + 年, 月, 日) and their 2.00 element.
struct DateParts {
  std::string_view prefix;
  std::string_view name200;
};
constexpr DateParts kDates[] = {
    {"調査期間_開始", "調査期間_開始年月日"},
    {"調査期間_終了", "調査期間_終了年月日"},
    {"孔内水位_測定", "孔内水位_測定年月日"},
    {"掘削工程_測定", "掘削工程_測定年月日"},
};
constexpr std::string_view kPartNames[3] = {"年", "月", "日"};

std::string TwoDigits(const std::string& part) {
  if (IsNumericText(part) > 0 && part.size() == 1 && part[0] >= '0' && part[0] <= '9') return "0" + part;
  return part;
}

}  // namespace

// The version is read once, by the DOCTYPE and the attribute together.
bool IsBed110File(std::string_view text) { return ReadExchangeVersion(text).bed110; }

std::string_view Bed200NameOf110(std::string_view element) {
  for (const Rename& r : kRenames)
    if (r.element == element) return r.name200;
  if (element == kSoilTestResults ||
      (element.starts_with(kSoilTestResults) && element.substr(kSoilTestResults.size()).starts_with("_")))
    return {};
  return element;
}

std::string_view Bed110Tokens::DateOf(const XmlToken& t, int& part) {
  if (t.kind != XmlToken::Kind::Element && t.kind != XmlToken::Kind::Empty) return {};
  for (const DateParts& d : kDates) {
    if (!t.name.starts_with(d.prefix)) continue;
    for (int i = 0; i < 3; ++i)
      if (t.name.substr(d.prefix.size()) == kPartNames[i]) {
        part = i;
        return d.name200;
      }
  }
  return {};
}

std::string Bed110Tokens::JoinedDate() const {
  auto blank = [](const std::string& s) { return s.find_first_not_of(" \t") == std::string::npos; };
  if (blank(parts_[0]) && blank(parts_[1]) && blank(parts_[2])) return std::string();
  return parts_[0] + "-" + TwoDigits(parts_[1]) + "-" + TwoDigits(parts_[2]);
}

}  // namespace borlex
