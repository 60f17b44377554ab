#include "borlex/pages/geologic_age_tags.h"

namespace borlex {

const char* const GeologicAgeTagTable[kGeologicAgeTagCount] = {
    "<地質時代>",
    "<地質時代_上端深度>%s</地質時代_上端深度>",
    "<地質時代_下端深度>%s</地質時代_下端深度>",
    "<地質時代_地質時代名>%s</地質時代_地質時代名>",
    "<地質時代_形成年代上限>%s</地質時代_形成年代上限>",
    "<地質時代_形成年代下限>%s</地質時代_形成年代下限>",
    "<地質時代_変成年代上限>%s</地質時代_変成年代上限>",
    "<地質時代_変成年代下限>%s</地質時代_変成年代下限>",
    "</地質時代>",
};

}  // namespace borlex
