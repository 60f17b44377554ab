// The geology-name masters: the DXF pattern map (drawing kinds) and the
// geology-name master (data-file kinds), read into the shared geology-name
// tables that the composer looks names up in.
#pragma once

#include <string>

namespace dravix {

// Rebuilds the shared geology-name tables from the master at path: its
// sections open with a line whose first field starts with "["; the number
// field is field 3 (flag 0, the pattern map) or field 4 (flag 1, the name
// master). Section 1 numbers above 9999 give group 1, 100..9999 group 4,
// smaller ones nothing; sections 2 and 3 give groups 2 and 3; section 4 is
// read but unused. At most 200 data lines. A missing file shows 401 with its
// path and leaves every group empty. The SPT rows serve as the collection
// area and are emptied afterwards.
void LoadDxfPatternMap(const std::string& path, int flag);

// The count of a test from its three 10 cm intervals, each read by the
// count rule (blows, optionally "/" and the penetration in cm): "%2d" for a
// full 30 cm, else "%2d/%s" with every digit of the penetration; "" when no
// interval holds a count, or one holds a text that is no count.
std::string FormatNValueText(const std::string& a, const std::string& b, const std::string& c);

}  // namespace dravix
