#include "borlex/pages/fault_zone_tags.h"

namespace borlex {

const char* const FaultZoneTagTable[kFaultZoneTagCount] = {
    "<断層破砕帯区分>",
    "<断層破砕帯区分_上端深度>%s</断層破砕帯区分_上端深度>",
    "<断層破砕帯区分_下端深度>%s</断層破砕帯区分_下端深度>",
    "<断層破砕帯区分_性状コード>%s</断層破砕帯区分_性状コード>",
    "<断層破砕帯区分_性状>%s</断層破砕帯区分_性状>",
    "<断層破砕帯区分_備考>%s</断層破砕帯区分_備考>",
    "</断層破砕帯区分>",
    "",
};

}  // namespace borlex
