// The DXF files of the drawings: a single log (kinds 2..6 and the styled log,
// kind 8) and a cross section (kind 7). Here the loaded log is made ready to
// draw (its depth checked, the section-header cells filled), the sheet's
// extent and its transform are fixed, and the drawers are handed the log
// tables and the transform.
#pragma once

#include <functional>
#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/log_tables.h"
#include "dravix/settings.h"
#include "platform/fs.h"

namespace dravix {

// What writes a log's ENTITIES section (the whole section).
using LogEntitiesWriter =
    std::function<void(plat::fs::FileWriter& out, int kind, const LogTables& tables, const SheetTransform& sheet)>;
// What writes a cross section's ENTITIES section from its file; it reads the
// embedded logs into the tables it is given.
using SectionEntitiesWriter = std::function<void(plat::fs::FileWriter& out, const std::string& path,
                                                 LogTables& tables, const SheetTransform& sheet)>;

// The DXF of the loaded log, drawn by the drawers of its kind (or by entities,
// for a test of the file around them). Returns the first 16 lines of the
// header template, each ended by CR LF, or message 401's text when the header
// template is missing. The styled log is drawn in sheet millimetres (units
// 1.0), whatever the settings' units.
std::string WriteLogDxfFile(plat::fs::FileWriter& out, int kind);
std::string WriteLogDxfFile(plat::fs::FileWriter& out, int kind, const LogEntitiesWriter& entities);
// The DXF of a cross section read again from its file; returns as above.
std::string WriteSectionDxfFile(plat::fs::FileWriter& out, const std::string& sectionPath);
std::string WriteSectionDxfFile(plat::fs::FileWriter& out, const std::string& sectionPath,
                                const SectionEntitiesWriter& entities);

// Fills the section header and the item cells of a single log; returns its
// depth rounded up to a whole metre (12.0 gives 12, 12.3 gives 13). A log
// without a total depth (BoringTable_Z cell 45) is told so and takes cell 46;
// the styled log (kind 8) takes the deepest depth the log holds instead,
// without a message.
double CheckGeologyDepths(LogTables& tables, const ConversionSettings& settings, int kind = 0);

// The deepest depth the loaded log holds: layer bottoms, test depths and
// ends, water levels, samples, notes and cores; 0 when none.
double DeepestLogDepth(const LogTables& tables);
// The depth the styled log is drawn to is known: a total depth, or a
// deepest depth. Without one it is refused with the message of
// CheckGeologyDepths, before any file is written.
bool StyledLogDepthKnown(const LogTables& tables);
// The message of a log without depth.
extern const char* const kNoGeologyDepthMessage;

}  // namespace dravix
