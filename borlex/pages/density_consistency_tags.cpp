/*
 * Holds section 11's record lines: a start tag, five value lines with one %s each, then the end
 * tag.
 */
#include "borlex/pages/density_consistency_tags.h"

namespace borlex {

const char* const DensityConsistencyTagTable[kDensityConsistencyTagCount] = {
    "<相対密度稠度>",
    "<相対密度稠度_下端深度>%s</相対密度稠度_下端深度>",
    "<相対密度_コード>%s</相対密度_コード>",
    "<相対密度_状態>%s</相対密度_状態>",
    "<相対稠度_コード>%s</相対稠度_コード>",
    "<相対稠度_状態>%s</相対稠度_状態>",
    "</相対密度稠度>",
};

}  // namespace borlex
