// The drawing item file "\Syx.ndx": the header "$$X,<EnterKeyMode>,<LogKind
// + 1>", then for kind columns 1..5 and blocks 0..2 one line of the block's
// 32 items joined by ",". And the copy of a kind's column into the active
// item table the drawing reads.
#pragma once

#include <string>

namespace dravix {

constexpr int kItemColumns = 5;   // kinds 2..6
constexpr int kItemBlocks = 3;
constexpr int kBlockItems = 32;
// Row of item i (1..32) of block b in the drawing item table.
constexpr int ItemRow(int block, int item) { return 34 * block + item; }

// False when the file cannot be opened (nothing changes then). Lines are
// read whole; values are not checked.
bool LoadItemTable(const std::string& path);
// False when the file cannot be written.
bool SaveItemTable(const std::string& path);
// Kinds 2..6: the three blocks of the kind's column, items 0..32, into rows
// 0..2 of the active item table; other kinds do nothing.
void CopyKindItemColumn(int kind);

}  // namespace dravix
