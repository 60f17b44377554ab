/*
 * Holds the five record lines of the casing section, with each value filled into a %s.
 */
#include "borlex/pages/casing_tags.h"

namespace borlex {

const char* const CasingTagTable[kCasingTagCount] = {
    "<保孔管>",
    "<保孔管_下端深度>%s</保孔管_下端深度>",
    "<保孔管_種別コード>%s</保孔管_種別コード>",
    "<保孔管_備考>%s</保孔管_備考>",
    "</保孔管>",
};

}  // namespace borlex
