/*
 * Builds the after-drawing message that names, record by record, the data lines the editor-log
 * reader dropped beyond each table's row limit. It reads only the reader state's dropped and
 * droppedLimit arrays, indexed by record letter.
 */
#include "dravix/readers/left_out_rows.h"

#include "platform/text.h"

namespace dravix {

namespace {

// The editor log's records by letter, in the order the message names them.
struct RecordName {
  char letter;
  const char* name;
};

constexpr RecordName kRecords[] = {
    {'A', "地層"},           {'C', "標準貫入試験"},     {'c', "サウンディング"}, {'E', "試料採取"},
    {'e', "相対密度・相対稠度"}, {'G', "原位置試験"},   {'H', "孔径・孔壁保護"}, {'I', "土質区分"},
    {'J', "削孔状況"},       {'k', "備考"},             {'N', "地質時代"},       {'n', "地層・岩体区分"},
    {'m', "コア質量"},       {'O', "コア採取率"},       {'o', "最大コア長・RQD"}, {'P', "ルジオン試験"},
    {'R', "トレーサー判定"}, {'r', "トレーサー検層"},   {'S', "岩級・コア区分"}, {'T', "ケーシング"},
    {'U', "計測機器"},       {'V', "断層・すべり面"},   {'v', "破砕度"},         {'W', "孔内水位"},
    {'w', "水位観測"},       {'Y', "記事"},
};

}  // namespace

std::string LeftOutRowsMessage(const borlex::LogReaderState& state) {
  std::string text;
  for (const RecordName& r : kRecords) {
    // The letter goes through unsigned char so the index is never negative.
    const auto i = static_cast<std::size_t>(static_cast<unsigned char>(r.letter));
    const int n = state.dropped[i];
    const int limit = state.droppedLimit[i];
    // Example: a limit of 50 with 3 dropped lines gives a line saying rows from 51, 3 rows, limit
    // 50.
    if (n > 0) text += plat::Format("\n %s: %d 行目から %d 行 (上限 %d 行)", r.name, limit + 1, n, limit);
  }
  // The heading is added only when some record dropped rows, so an empty result means nothing was
  // left out.
  return text.empty() ? text : "表の行数の上限を超えた行は作図していません。" + text;
}

}  // namespace dravix
