/*
 * Defines the eight lines of the 試料採取 record; the six field lines follow the sampling page's
 * column order, each wrapping one %s.
 */
#include "borlex/pages/sampling_tags.h"

namespace borlex {

const char* const SamplingTagTable[kSamplingTagCount] = {
    "<試料採取>",
    "<試料採取_上端深度>%s</試料採取_上端深度>",
    "<試料採取_下端深度>%s</試料採取_下端深度>",
    "<試料採取_試料番号>%s</試料採取_試料番号>",
    "<試料採取_採取方法コード>%s</試料採取_採取方法コード>",
    "<試料採取_採取方法>%s</試料採取_採取方法>",
    "<試料採取_試験名>%s</試料採取_試験名>",
    "</試料採取>",
};

}  // namespace borlex
