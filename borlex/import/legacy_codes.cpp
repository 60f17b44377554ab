#include "borlex/import/legacy_codes.h"


#include "platform/text.h"

namespace borlex {

namespace {

struct Keyword {
  const char* word;
  const char* code;
};

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// The code of the first keyword that occurs in text, else fallback; a text
// that holds nothing gives no code (never the fallback's "unknown").
template <std::size_t N>
std::string FirstKeyword(const std::string& text, const Keyword (&table)[N], const char* fallback) {
  if (IsBlank(text)) return std::string();
  for (const Keyword& k : table)
    if (plat::FindText(text, k.word) != std::string::npos) return k.code;
  return fallback;
}

bool Holds(const std::string& text, const char* word) { return plat::FindText(text, word) != std::string::npos; }

const Keyword kCasingKinds[] = {{"保", "1"}, {"有", "2"}, {"無孔", "3"}, {"遮", "4"}, {"そ", "9"}};

const Keyword kWallProtections[] = {{"B1", "1"}, {"B2", "2"}, {"B3", "3"}, {"B4", "9"},
                                    {"泥", "1"}, {"ケ", "2"}, {"セ", "3"}, {"そ", "9"}};

// The lower-case forms are those the log readers' water-supply conversion gives.
const Keyword kWaterSupplies[] = {{"W1", "1"}, {"w1", "1"}, {"W2", "2"}, {"w2", "2"}, {"W3", "3"}, {"w3", "3"},
                                  {"W4", "4"}, {"w4", "4"}, {"W5", "5"}, {"w5", "5"}, {"W9", "9"}, {"w9", "9"},
                                  {"無", "1"}, {"清", "2"}, {"泥", "3"}, {"界", "4"}, {"増", "5"}, {"そ", "9"}};

const Keyword kSurveyPurposes[] = {
    {"道路", "01"}, {"鉄道", "02"}, {"空港", "03"}, {"港湾", "04"}, {"下水", "05"}, {"上水", "06"}, {"工", "07"},
    {"河", "08"},   {"砂", "09"},   {"海", "10"},   {"農", "11"},   {"発送", "12"}, {"都市", "13"}, {"建築", "14"},
    {"土地", "15"}, {"開発", "16"}, {"備蓄", "17"}, {"廃棄", "17"}, {"ダム", "19"}, {"その", "99"}};

const Keyword kSurveyObjects[] = {
    {"構造", "01"}, {"舗装", "02"}, {"鉄道", "03"}, {"トン", "04"}, {"橋梁", "05"}, {"高架", "05"},
    {"ダム", "06"}, {"上水", "07"}, {"下水", "08"}, {"護岸", "09"}, {"砂防", "10"}, {"掘削", "11"},
    {"盛土", "12"}, {"地す", "13"}, {"崩壊", "13"}, {"環境", "14"}, {"地盤", "15"}, {"震", "16"},
    {"水資", "17"}, {"熱", "18"},   {"資源", "19"}, {"岩石", "20"}, {"自然", "22"}, {"その", "99"}};

const Keyword kCrushNatures[] = {{"シ", "1"}, {"マ", "2"}, {"カ", "3"},    {"角", "4"}, {"砂", "5"},
                                 {"礫", "5"}, {"粘土", "6"}, {"破", "7"}, {"そ", "9"}};

const Keyword kLoggingMethods[] = {{"0", "1"}, {"1", "2"}, {"2", "9"}};

const Keyword kDensityColumns[] = {{"d1", "10"}, {"d2", "20"}, {"d3", "30"}, {"d4", "40"}, {"d5", "50"}};
const Keyword kConsistencyColumns[] = {{"c1", "10"}, {"c2", "20"}, {"c3", "30"}, {"c4", "40"}, {"c5", "50"}};

const char* const kDensityClasses[] = {"00", "10", "20", "30", "40", "50"};
const char* const kConsistencyClasses[] = {"00", "10", "20", "30", "40", "50", "50"};

}  // namespace

std::string ConvertCasingKindCode(const std::string& text) { return FirstKeyword(text, kCasingKinds, "9"); }
std::string ConvertWallProtectionCode(const std::string& text) { return FirstKeyword(text, kWallProtections, "9"); }
std::string ConvertWaterSupplyCode(const std::string& text) { return FirstKeyword(text, kWaterSupplies, "9"); }
std::string ConvertSurveyPurpose(const std::string& text) { return FirstKeyword(text, kSurveyPurposes, "99"); }
std::string ConvertSurveyObject(const std::string& text) { return FirstKeyword(text, kSurveyObjects, "99"); }
std::string ConvertCrushNatureCode(const std::string& text) { return FirstKeyword(text, kCrushNatures, ""); }
std::string ConvertLoggingMethodCode(const std::string& text) { return FirstKeyword(text, kLoggingMethods, "9"); }

std::string ConvertBoringKind(const std::string& text) {
  if (IsBlank(text)) return std::string();
  int kind = 99;
  if (Holds(text, "岩盤"))
    kind = 21;
  else if (Holds(text, "土質"))
    kind = Holds(text, "標準") ? 12 : 11;
  else if (Holds(text, "地す"))
    kind = Holds(text, "標準") ? 32 : 31;
  return plat::Format("%d", kind);
}

std::string ConvertSamplingMethodCode(const std::string& text) {
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  if (Holds(trimmed, "-")) return "100";
  if (Holds(trimmed, "A")) return "999";
  return text;
}

std::string ConvertDensityClass(int cls) { return cls >= 0 && cls <= 5 ? kDensityClasses[cls] : "99"; }
std::string ConvertConsistencyClass(int cls) { return cls >= 0 && cls <= 6 ? kConsistencyClasses[cls] : "99"; }

std::string ConvertDensityColumn(const std::string& text) {
  return text.empty() ? "00" : FirstKeyword(text, kDensityColumns, "99");
}
std::string ConvertConsistencyColumn(const std::string& text) {
  return text.empty() ? "00" : FirstKeyword(text, kConsistencyColumns, "99");
}

}  // namespace borlex
