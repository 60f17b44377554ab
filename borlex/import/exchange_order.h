// The listed order of an exchange file's blocks, of every version: in the
// root 基礎情報, 標題情報, コア情報; in コア情報 the sections in the order of the
// section table, which is the order of every earlier version's DTD too, its
// sections taken by their current names. Every reader of an exchange file
// reads the blocks in this order, wherever the file has them.
#pragma once

#include <string_view>

#include "common/element_order.h"

namespace borlex {

class OpenAccount;

// The rank of child in parent (ChildRank) for a file of formatCode; a 1.10
// file's elements by the 2.00 names they are read as.
ChildRank ExchangeChildRanks(int formatCode, bool bed110 = false);

// Names each block that stood out of the listed order at its source line:
// it was read all the same.
void EnterMovedBlocks(OpenAccount& account, const ListedOrder& order);

}  // namespace borlex
