// The element order of the data sheets' test data, as the public DTDs of the
// data-sheet kinds declare it (every version: 02, 03, 04), kept as data.
#pragma once

#include <string_view>
#include <vector>

namespace borlex {

// The content models shared by one or more DTDs: dtds names them without
// ".DTD" ("A1204_04"; "T_GRP_04" for the graph part most kinds include);
// models holds a line per element that holds elements: its name, then its
// children in the order the DTD gives, each with the DTD's "?", "*" or "+",
// separated by one blank. An element holding text only has no line. The
// root's line comes first (the title block among its children).
struct DataSheetModelTable {
  std::vector<std::string_view> dtds;
  std::string_view models;
};

// Every table: the kinds A (and the graph part), then the kinds B.
const std::vector<DataSheetModelTable>& DataSheetModelTables();

// The two halves, one source file each.
std::vector<DataSheetModelTable> DataSheetModelTablesA();
std::vector<DataSheetModelTable> DataSheetModelTablesB();

}  // namespace borlex
