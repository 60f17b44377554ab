/*
 * Holds the record lines of both sections, so the page and the import write the same tags.
 */
#include "borlex/pages/color_class_tags.h"

namespace borlex {

const char* const ColorClassTagTable[kColorClassTagCount] = {
    "<色調>",
    "<色調_下端深度>%s</色調_下端深度>",
    "<色調_色調名>%s</色調_色調名>",
    "</色調>",
    "<地盤材料の工学的分類>",
    "<地盤分類_下端深度>%s</地盤分類_下端深度>",
    "<地盤分類_工学的分類記号>%s</地盤分類_工学的分類記号>",
    "</地盤材料の工学的分類>",
};

}  // namespace borlex
