#include "borlex/pages/water_level_tags.h"

namespace borlex {

const char* const WaterLevelTagTable[kWaterLevelTagCount] = {
    "<孔内水位>",
    "<孔内水位_測定年月日>%s</孔内水位_測定年月日>",
    "<孔内水位_削孔状況コード>%s</孔内水位_削孔状況コード>",
    "<孔内水位_削孔状況>%s</孔内水位_削孔状況>",
    "<孔内水位_孔内水位>%s</孔内水位_孔内水位>",
    "<孔内水位_水位種別備考>%s</孔内水位_水位種別備考>",
    "</孔内水位>",
    "",
};

}  // namespace borlex
