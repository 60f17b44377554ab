// The DXF pattern map "\DdxfA.mst" (geology name, print symbol, pattern code
// "number.flag") and the read-only pattern catalogue "\DxfPtn.ndx": lines
// into display rows and rows back into lines. Dravix reads the same map.
#pragma once

#include <string>
#include <vector>

namespace borlex {

// One row of the mapping grid. The mark cells hold "o" when the flag is set;
// a heading row has only its name.
struct DxfPatternRow {
  std::string name;
  std::string symbol;
  std::string density;      // 密度 mark
  std::string consistency;  // 稠度 mark
  std::string number;       // pattern number as shown
  std::string heading;      // a heading's whole line as read, written back as it was
};

// A line or name holding "[" or "{" (as characters, never as trail bytes).
bool IsPatternGroupHeading(const std::string& text);

// The grid row of one map line: a heading keeps its first field only; a
// pattern code 12.3 gives number "12" with both marks; a code the number
// rule does not read ("12x") is the number as it stands, without marks.
DxfPatternRow DxfPatternRowFromLine(const std::string& line);
// The map line of a grid row, without its line end: a heading row as the line
// it was read from (as its name alone when it has none), others "name,symbol,%ld.%d" (nothing after the second comma when the
// pattern cell is empty; a cell the number rule does not read as it stands);
// a name, symbol or such cell holding a comma is written in double quotes.
std::string DxfPatternLineFromRow(const DxfPatternRow& row);

// The lines of a map or catalogue file, each whole and without its line end;
// empty lines are skipped. False when the file cannot be opened.
bool ReadPatternFileLines(const std::string& path, std::vector<std::string>& lines);
// Replaces the map with one CR LF line per row, every row kept; false when
// the file could not be written (the old file then stays whole).
bool WriteDxfPatternMap(const std::string& path, const std::vector<DxfPatternRow>& rows);

// One catalogue line as its three cells (number, short display, example
// name); a heading keeps its first field only.
std::vector<std::string> PatternCatalogueCells(const std::string& line);

}  // namespace borlex
