/*
 * Defines the section 10 record lines: a start tag, three one-value field lines and an end tag.
 */
#include "borlex/pages/lugeon_detail_tags.h"

namespace borlex {

const char* const LugeonDetailTagTable[kLugeonDetailTagCount] = {
    "<ルジオン試験詳細データ>",
    "<ルジオン試験詳細データ_試験番号>%s</ルジオン試験詳細データ_試験番号>",
    "<ルジオン試験詳細データ_有効圧力>%s</ルジオン試験詳細データ_有効圧力>",
    "<ルジオン試験詳細データ_注入量>%s</ルジオン試験詳細データ_注入量>",
    "</ルジオン試験詳細データ>",
};

}  // namespace borlex
