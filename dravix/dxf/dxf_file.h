// A converter DXF file: the sections of the template files in the data
// folder ("\Hdr.ndx" with the sheet extents, "\Cls.ndx", "\Tbl.ndx",
// "\Blk.ndx"), the ENTITIES section of the drawing, "\Obj.ndx", then EOF.
#pragma once

#include <functional>
#include <string>

#include "platform/fs.h"

namespace dravix {

// The writers of the ENTITIES section, each writing the whole section from
// "  0"/"SECTION" to "ENDSEC". One not provided writes an empty section.
struct DxfEntityWriters {
  std::function<void(plat::fs::FileWriter& out, int kind)> simpleLog;         // kinds 2..6
  std::function<void(plat::fs::FileWriter& out)> styledLog;                   // kind 8
  std::function<void(plat::fs::FileWriter& out, const std::string& path)> section;  // kind 7
};
DxfEntityWriters& TheDxfEntityWriters();

// "  0" "SECTION" "  2" "ENTITIES" "  0" "ENDSEC".
void WriteEmptyEntitiesSection(plat::fs::FileWriter& out);

// The DXF of one log (kinds 2..6 and 8). Returns the first 16 lines of the
// header template, each ended by CR LF, or message 401's text when the header
// template is missing.
std::string WriteLogDxfFile(plat::fs::FileWriter& out, int kind);
// The DXF of a cross section read again from its file; returns as above.
std::string WriteSectionDxfFile(plat::fs::FileWriter& out, const std::string& sectionPath);

// Fills the section header and the item cells of a single log; returns its
// depth rounded up to a whole metre (12.0 gives 12, 12.3 gives 13). A log
// without a total depth (BoringTable_Z cell 45) is told so and takes cell 46;
// the styled log (kind 8) takes the deepest depth the log holds instead,
// without a message.
double CheckGeologyDepths(int kind = 0);

// The deepest depth the loaded log holds: layer bottoms, test depths and
// ends, water levels, samples, notes and cores; 0 when none.
double DeepestLogDepth();
// The depth the styled log is drawn to is known: a total depth, or a
// deepest depth. Without one it is refused with the message of
// CheckGeologyDepths, before any file is written.
bool StyledLogDepthKnown();
// The message of a log without depth.
extern const char* const kNoGeologyDepthMessage;

}  // namespace dravix
