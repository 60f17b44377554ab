// The listed order of an exchange file's blocks, of every version: in the
// root 基礎情報, 標題情報, コア情報; in コア情報 the sections in the order of the
// section table, which is the order of every earlier version's DTD too, its
// sections taken by their current names. Every reader of an exchange file
// reads the blocks in this order, wherever the file has them.
#pragma once

#include <cstddef>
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

// A block of the root that the file gives a second time (a second コア情報):
// the first is read as the file's; the second copy is named whole, at its
// line, under this heading, and none of it is read over the first.
inline constexpr const char* kAccountSecondBlock =
    "同じブロックが二度書かれているため、二つ目のブロックを読み込めなかったデータがあります.";
inline constexpr std::string_view kCoreInfoBlock = "コア情報";

// Counts the root's blocks as a reader meets them, to tell a second copy:
// SecondCopy(name, depth), for a start tag with the count of the elements
// open around it (1 inside the root), is true for the start of a second
// コア情報 of the root.
class RootBlockCopies {
 public:
  bool SecondCopy(std::string_view name, std::size_t depth) {
    if (depth != 1 || name != kCoreInfoBlock) return false;
    return seen_++ > 0;
  }

 private:
  int seen_ = 0;
};

}  // namespace borlex
