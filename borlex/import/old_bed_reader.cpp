#include "borlex/import/old_bed_reader.h"

namespace borlex {

// Reads nothing yet: older exchange files are not imported so far.
int ImportOldBedLine(const std::string&, int) { return 0; }

}  // namespace borlex
