// Cross sections read from their section file boring by boring, each boring
// drawn as a simplified log at its distance, with the elevation scales at
// both ends; and the ENTITIES writer of the single simplified logs.
#pragma once

#include <string>
#include <vector>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/draw/text_room.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// Log kinds of an embedded log by its extension: "zqw" 510, "jdw" 500,
// "bdw" 490, "gdw" 480, "sdw" 300, "pdw" 350, other 0; -1 for a name of two
// characters or fewer.
int ClassifyLogFile(const std::string& name);
// The code in text to SectionHeader cell 14 of t and what it implies to
// cells 4 and 18, by log kind.
void SplitBoringCodeValue(LogTables& t, int logKind, const std::string& text);
void ClearSectionHeader(LogTables& t);    // cells 0..18
void ClearActiveItemTable(LogTables& t);  // columns 0..32 of rows 0..2
// Where the reading of one section file stands; a new one is at the start of
// a file: no block, log kind 0.
struct SectionBlockReader {
  int number = 0;     // of the line in its block
  char marker = 0;    // third character of the last "$$" line
  int graphKind = 0;  // line 9 of kinds 70 and 72
  int logKind = 0;
};
// Files one line of a section file by its number in the current block into
// the section header and active item table of t; returns the current log
// kind.
int ParseSectionBlockLine(SectionBlockReader& reader, LogTables& t, const std::string& line, int sectionKind);

// Both write the whole section from "  0"/"SECTION" to "ENDSEC".
void WriteSimpleLogEntities(plat::fs::FileWriter& out, int kind, const LogTables& tables, const SheetTransform& sheet);
// Reads the embedded logs into tables, one after the other, each drawn at
// its distance and top level through a copy of sheet moved there.
void WriteSectionEntities(plat::fs::FileWriter& out, const std::string& path, LogTables& tables,
                          const SheetTransform& sheet);
// The scales at start and end (metres along the section); sheet has the
// section's level difference (top - bottom) as its top level. The grid
// lines between them stop short of the borings' headers and texts (keepClear,
// drawing units).
EntityHandle DrawSectionElevationScales(plat::fs::FileWriter& out, const SheetTransform& sheet,
                                        const std::string& layer, double start, double end, double top, double bottom,
                                        double step, const std::string& caption, EntityHandle handle,
                                        const std::vector<TextBox>& keepClear = {});

}  // namespace dravix
