/*
 * Reads and writes the drawing item file behind the drawing item table and the shared key-mode and
 * log-kind values, and copies one kind's column of that table into the active item table.
 */
#include "dravix/item_table_file.h"

#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/program_state.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace dravix {

using borlex::GetCsvField;

bool LoadItemTable(const std::string& path) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return false;
  DravixState& st = ProgramState();
  std::string line, field;
  while (in.ReadLine(line)) {
    // Lines before the first "$$X" header are skipped, and only that header and the fifteen lines
    // after it are read; with no header the function returns true and leaves everything as it was.
    if (plat::FindText(line, "$$X") == std::string::npos) continue;
    st.enterKeyMode = 1;
    st.logKind = 0;
    // A field that is no number keeps the default.
    if (GetCsvField(field, line, 2) == 1 && borlex::HasNumber(borlex::ReadNumberText(field)))
      st.enterKeyMode = borlex::ReadCellInteger(field);
    if (GetCsvField(field, line, 3) == 1 && borlex::HasNumber(borlex::ReadNumberText(field)))
      st.logKind = borlex::ReadCellInteger(field) - 1;
    TextTable& items = st.tables.DrawingItemTable;
    for (int column = 1; column <= kItemColumns; ++column)
      for (int block = 0; block < kItemBlocks; ++block) {
        // A file that ends early keeps what was read and still returns true.
        if (!in.ReadLine(line)) return true;
        for (int i = 1; i <= kBlockItems; ++i) {
          GetCsvField(field, line, i);
          items(ItemRow(block, i), column) = field;
        }
      }
    break;
  }
  return true;
}

bool SaveItemTable(const std::string& path) {
  const DravixState& st = ProgramState();
  const TextTable& items = st.tables.DrawingItemTable;
  std::string out = plat::Format("$$X,%d,%d\r\n", st.enterKeyMode, st.logKind + 1);
  for (int column = 1; column <= kItemColumns; ++column)
    for (int block = 0; block < kItemBlocks; ++block) {
      for (int i = 1; i <= kBlockItems; ++i) {
        if (i > 1) out += ",";
        out += items(ItemRow(block, i), column);
      }
      out += "\r\n";
    }
  return plat::fs::WriteWholeFile(path, out);
}

void CopyKindItemColumn(int kind) {
  if (kind < 2 || kind > 6) return;
  LogTables& t = Tables();
  for (int block = 0; block < kItemBlocks; ++block)
    for (int i = 0; i <= kBlockItems; ++i) t.ActiveItemTable(block, i) = t.DrawingItemTable(ItemRow(block, i), kind - 1);
}

}  // namespace dravix
