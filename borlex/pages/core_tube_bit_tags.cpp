/*
 * Holds section 37's record lines: a start tag, one %s line each for depth, tube and bit, then the
 * end tag.
 */
#include "borlex/pages/core_tube_bit_tags.h"

namespace borlex {

const char* const CoreTubeBitTagTable[kCoreTubeBitTagCount] = {
    "<コアチューブビット>",
    "<コアチューブビット_下端深度>%s</コアチューブビット_下端深度>",
    "<コアチューブビット_コアチューブ名>%s</コアチューブビット_コアチューブ名>",
    "<コアチューブビット_ビット名>%s</コアチューブビット_ビット名>",
    "</コアチューブビット>",
    "",
};

}  // namespace borlex
