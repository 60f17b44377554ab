/*
 * Holds section 34's record lines: a start tag, the date, drilled-depth and casing-bottom lines
 * with one %s each, then the end tag.
 */
#include "borlex/pages/drilling_process_tags.h"

namespace borlex {

const char* const DrillingProcessTagTable[kDrillingProcessTagCount] = {
    "<削孔工程>",
    "<削孔工程_測定年月日>%s</削孔工程_測定年月日>",
    "<削孔工程_削孔深度>%s</削孔工程_削孔深度>",
    "<削孔工程_ケーシング下端深度>%s</削孔工程_ケーシング下端深度>",
    "</削孔工程>",
    "",
};

}  // namespace borlex
