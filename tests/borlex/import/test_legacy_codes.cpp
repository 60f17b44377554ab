#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "borlex/import/legacy_codes.h"
#include "platform/text.h"

using namespace borlex;

namespace {

struct ConverterCase {
  const char* converter;
  std::function<std::string()> convert;
  const char* expected;
};

#define TEXT_CASE(fn, text, expected) {#fn "(" text ")", [] { return fn(text); }, expected}
#define INT_CASE(fn, value, expected) {#fn "(" #value ")", [] { return fn(value); }, expected}

const ConverterCase kCases[] = {
    // Keyword tables: the first keyword in table order wins; a text that
    // matches none gives "unknown" ("9", "99"), a text that holds nothing
    // gives no code at all.
    TEXT_CASE(ConvertSurveyPurpose, "土地開発", "15"),
    TEXT_CASE(ConvertSurveyPurpose, "廃棄物処分場", "17"),
    TEXT_CASE(ConvertSurveyPurpose, "道路改良", "01"),
    TEXT_CASE(ConvertSurveyPurpose, "", ""),
    TEXT_CASE(ConvertSurveyObject, "高架橋", "05"),
    TEXT_CASE(ConvertSurveyObject, "自然斜面", "22"),
    TEXT_CASE(ConvertSurveyObject, "地すべり", "13"),
    TEXT_CASE(ConvertSurveyObject, "", ""),
    TEXT_CASE(ConvertWallProtectionCode, "B4", "9"),
    TEXT_CASE(ConvertWallProtectionCode, "ケーシング", "2"),
    TEXT_CASE(ConvertWallProtectionCode, "B1", "1"),
    TEXT_CASE(ConvertWallProtectionCode, "", ""),
    TEXT_CASE(ConvertWallProtectionCode, " ", ""),
    TEXT_CASE(ConvertCasingKindCode, "無孔区間", "3"),
    TEXT_CASE(ConvertCasingKindCode, "有孔区間", "2"),
    TEXT_CASE(ConvertCasingKindCode, "保孔管なし", "1"),
    TEXT_CASE(ConvertCasingKindCode, "遮水区間", "4"),
    TEXT_CASE(ConvertCasingKindCode, "", ""),
    TEXT_CASE(ConvertCasingKindCode, " ", ""),
    // "＆ﾛ" holds the bytes of "保" across its two characters: no match.
    TEXT_CASE(ConvertCasingKindCode, "＆ﾛ", "9"),
    TEXT_CASE(ConvertWaterSupplyCode, "W3", "3"),
    TEXT_CASE(ConvertWaterSupplyCode, "w3", "3"),
    TEXT_CASE(ConvertWaterSupplyCode, "清水", "2"),
    TEXT_CASE(ConvertWaterSupplyCode, "泥水", "3"),
    TEXT_CASE(ConvertWaterSupplyCode, "", ""),
    TEXT_CASE(ConvertWaterSupplyCode, " ", ""),
    TEXT_CASE(ConvertCrushNatureCode, "角礫", "4"),
    TEXT_CASE(ConvertCrushNatureCode, "粘土状", "6"),
    TEXT_CASE(ConvertCrushNatureCode, "xyz", ""),
    TEXT_CASE(ConvertCrushNatureCode, "", ""),
    TEXT_CASE(ConvertLoggingMethodCode, "10", "1"),
    TEXT_CASE(ConvertLoggingMethodCode, "1", "2"),
    TEXT_CASE(ConvertLoggingMethodCode, "2", "9"),
    TEXT_CASE(ConvertLoggingMethodCode, "", ""),
    TEXT_CASE(ConvertLoggingMethodCode, " ", ""),
    // Rules of their own.
    TEXT_CASE(ConvertBoringKind, "岩盤標準", "21"),
    TEXT_CASE(ConvertBoringKind, "土質標準", "12"),
    TEXT_CASE(ConvertBoringKind, "土質", "11"),
    TEXT_CASE(ConvertBoringKind, "地すべり", "31"),
    TEXT_CASE(ConvertBoringKind, "地すべり標準", "32"),
    TEXT_CASE(ConvertBoringKind, "", ""),
    TEXT_CASE(ConvertBoringKind, "その他", "99"),
    TEXT_CASE(ConvertSurveyPurpose, "不明", "99"),
    TEXT_CASE(ConvertSamplingMethodCode, "3 ", "3 "),
    TEXT_CASE(ConvertSamplingMethodCode, "T-1", "100"),
    TEXT_CASE(ConvertSamplingMethodCode, "A1", "999"),
    TEXT_CASE(ConvertSamplingMethodCode, "", ""),
    // Classes and legacy columns.
    INT_CASE(ConvertDensityClass, 0, "00"),
    INT_CASE(ConvertDensityClass, 5, "50"),
    INT_CASE(ConvertDensityClass, 6, "99"),
    INT_CASE(ConvertDensityClass, -1, "99"),
    INT_CASE(ConvertConsistencyClass, 1, "10"),
    INT_CASE(ConvertConsistencyClass, 6, "50"),
    INT_CASE(ConvertConsistencyClass, 7, "99"),
    TEXT_CASE(ConvertDensityColumn, "", "00"),
    TEXT_CASE(ConvertDensityColumn, "d3", "30"),
    TEXT_CASE(ConvertDensityColumn, "rd5", "50"),
    TEXT_CASE(ConvertDensityColumn, "x", "99"),
    TEXT_CASE(ConvertConsistencyColumn, "rc2", "20"),
    TEXT_CASE(ConvertConsistencyColumn, "", "00"),
    TEXT_CASE(ConvertConsistencyColumn, "rd2", "99"),
};

}  // namespace

TEST(LegacyCodes, EveryConverterCase) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.converter));
    EXPECT_EQ(c.convert(), c.expected);
  }
}
