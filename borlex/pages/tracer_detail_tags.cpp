/*
 * The section 51 element lines: an opening tag, field lines for number, depth and resistivity each
 * with "%s", a closing tag and an empty entry.
 */
#include "borlex/pages/tracer_detail_tags.h"

namespace borlex {

const char* const TracerDetailTagTable[kTracerDetailTagCount] = {
    "<トレーサーによる地下水流動層検層詳細データ>",
    "<トレーサーによる地下水流動層検層詳細データ_検層番号>%s</トレーサーによる地下水流動層検層詳細データ_検層番号>",
    "<トレーサーによる地下水流動層検層詳細データ_測定深度>%s</トレーサーによる地下水流動層検層詳細データ_測定深度>",
    "<トレーサーによる地下水流動層検層詳細データ_比抵抗値>%s</トレーサーによる地下水流動層検層詳細データ_比抵抗値>",
    "</トレーサーによる地下水流動層検層詳細データ>",
    "",
};

}  // namespace borlex
