// A converter DXF file: the sections of the template files in the data
// folder ("\Hdr.ndx" with the sheet extents, "\Cls.ndx", "\Tbl.ndx",
// "\Blk.ndx"), the ENTITIES section the caller writes, "\Obj.ndx", then EOF.
// What is drawn, and how far the sheet reaches, is the drawing's business.
#pragma once

#include <functional>
#include <string>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// The DXF file around an ENTITIES section: writeEntities writes the whole
// section, from "  0"/"SECTION" to "ENDSEC". Returns the first 16 lines of
// the header template, each ended by CR LF, or message 401's text (also
// shown) when the header template is missing.
std::string WriteDxfFile(plat::fs::FileWriter& out, const std::string& dataFolder, double extentX, double extentY,
                         const std::function<void()>& writeEntities);
// The same with the extents' lower corner where the drawing reaches.
std::string WriteDxfFile(plat::fs::FileWriter& out, const std::string& dataFolder, const SheetExtents& extents,
                         const std::function<void()>& writeEntities);

// "  0" "SECTION" "  2" "ENTITIES" "  0" "ENDSEC".
void WriteEmptyEntitiesSection(plat::fs::FileWriter& out);

}  // namespace dravix
