// Converters from the free texts and older letter codes of imported files to
// the numeric codes the current exchange format wants. Each is a pure
// function: a text that matches nothing gives the converter's default.
#pragma once

#include <string>

namespace borlex {

// Keyword converters: the code of the first keyword, in table order, found
// anywhere in the text (a character-aware search), else the default.
std::string ConvertCasingKindCode(const std::string& text);      // 保孔管_種別コード, default "9"
std::string ConvertWallProtectionCode(const std::string& text);  // 孔壁保護コード, default "9"
std::string ConvertWaterSupplyCode(const std::string& text);     // 送水種類コード, default "9"
std::string ConvertSurveyPurpose(const std::string& text);       // 調査目的, default "99"
std::string ConvertSurveyObject(const std::string& text);        // 調査対象, default "99"
std::string ConvertCrushNatureCode(const std::string& text);     // 断層破砕帯区分_性状コード, default ""
std::string ConvertLoggingMethodCode(const std::string& text);   // 検層方法コード, default "9"

// 柱状図様式: 21 岩盤; 土質 12 with 標準, else 11; 地す 32 with 標準, else 31; 99.
std::string ConvertBoringKind(const std::string& text);

// 試料採取_採取方法コード: "100" when the text (trailing blanks removed) holds
// "-", else "999" when it holds "A", else the text unchanged.
std::string ConvertSamplingMethodCode(const std::string& text);

// Classes of the depth relation: 0..5 give "00".."50" ("99" otherwise); the
// consistency class 6 (N above 30) gives "50" as 5 does.
std::string ConvertDensityClass(int cls);
std::string ConvertConsistencyClass(int cls);

// Legacy columns "d1".."d5" and "c1".."c5" (found anywhere, as in "rd3") give
// "10".."50"; an empty text "00"; anything else "99".
std::string ConvertDensityColumn(const std::string& text);
std::string ConvertConsistencyColumn(const std::string& text);

}  // namespace borlex
