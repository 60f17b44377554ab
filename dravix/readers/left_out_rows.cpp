#include "dravix/readers/left_out_rows.h"

#include "common/record_tables.h"
#include "dravix/log_tables.h"
#include "dravix/numeric_cell.h"
#include "platform/text.h"

namespace dravix {

namespace {

// The sections read one row a line whose rows the drawings show, with the
// rows their tables hold.
struct SectionLimit {
  char letter;
  int rows;
  const char* name;
};

constexpr SectionLimit kLimits[] = {
    {'A', borlex::kGeologyRows, "地層"},
    {'C', borlex::kSptRows, "標準貫入試験"},
    {'E', borlex::kSampleRows, "試料採取"},
    {'e', 200, "相対密度・相対稠度"},
    {'G', borlex::kOtherTestRows, "原位置試験"},
    {'H', borlex::kHoleRows, "孔径・孔壁保護"},
    {'I', 25, "土質区分"},
    {'J', borlex::kDrillingRows, "削孔状況"},
    {'k', 20, "備考"},
    {'N', borlex::kAgeRows, "地質時代"},
    {'n', borlex::kAgeRows, "地層・岩体区分"},
    {'m', 20, "コア質量"},
    {'O', borlex::kCoreLengthRows, "コア採取率"},
    {'o', borlex::kCoreLengthRows, "最大コア長・RQD"},
    {'P', borlex::kLugeonRows, "ルジオン試験"},
    {'R', borlex::kTracerRows, "トレーサー判定"},
    {'r', borlex::kTracerRows, "トレーサー検層"},
    {'S', borlex::kClassificationRows, "岩級・コア区分"},
    {'T', kCasingRows, "ケーシング"},
    {'U', 20, "計測機器"},
    {'V', 20, "断層・すべり面"},
    {'v', 30, "破砕度"},
    {'W', borlex::kWaterLevelRows, "孔内水位"},
    {'w', borlex::kWaterLevelRows, "水位観測"},
};

const SectionLimit* LimitOf(char letter) {
  for (const SectionLimit& l : kLimits)
    if (l.letter == letter) return &l;
  return nullptr;
}

}  // namespace

void CountLeftOutRow(LeftOutRows& left, const std::string& line) {
  if (line.find("$$") != std::string::npos) {
    left.section = line.size() > 2 ? line[2] : '_';
    left.line = 0;
    return;
  }
  const SectionLimit* limit = LimitOf(left.section);
  if (!limit) return;
  ++left.line;
  if (left.line > limit->rows && StartsNumeric(line))
    ++left.rows[static_cast<unsigned char>(left.section) & 0x7F];
}

std::string LeftOutRowsMessage(const LeftOutRows& left) {
  std::string text;
  for (const SectionLimit& l : kLimits) {
    const int n = left.rows[static_cast<unsigned char>(l.letter)];
    if (n > 0) text += plat::Format("\n %s: %d 行目から %d 行 (上限 %d 行)", l.name, l.rows + 1, n, l.rows);
  }
  return text.empty() ? text : "表の行数の上限を超えた行は作図していません。" + text;
}

}  // namespace dravix
