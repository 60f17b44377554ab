// The order of elements, one rule for every reader: the children of an
// element are read in the order their format lists them, wherever the file
// has them. A reader written for the listed order (a record that fills in
// another's row by its depth, a header read before the title) then reads a
// file whose blocks stand in another order as it reads one in order, and the
// blocks that stood out of order are told, to be named after the open.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// The place of a child in its parent's listed order: rank(parent, child) is
// 0, 1, 2 ... for a child the format lists, or -1 for one it does not (it
// stays behind the child before it, whatever that one's place).
using ChildRank = std::function<int(std::string_view parent, std::string_view child)>;

class ListedOrder {
 public:
  // A block that stood before one listed ahead of it: the element that
  // begins it and its line in the source. A run of records of one name is
  // one block, named by its first record.
  struct Moved {
    std::string name;
    int line = 0;
  };

  // Reads text once (linear in it; never reads past its end). When no child
  // stands out of order, Text() is text itself.
  ListedOrder(std::string_view text, const ChildRank& rank);

  // The text with every ordered element's children in their listed order
  // (a child with its whole content, byte for byte; each moved stretch on
  // lines of its own).
  std::string_view Text() const { return moved_.empty() ? source_ : std::string_view(ordered_); }
  // The line of the source that a line of Text() stands for.
  int SourceLine(int line) const;
  const std::vector<Moved>& MovedBlocks() const { return moved_; }

 private:
  std::string_view source_;
  std::string ordered_;
  std::vector<Moved> moved_;
  // Where each stretch copied into Text() begins: its line there and in the
  // source, in the order of Text().
  struct Stretch {
    int line = 0, sourceLine = 0;
  };
  std::vector<Stretch> stretches_;
};

struct MixedChild;

// Mixed children met in Text(), with their lines in the source.
std::vector<MixedChild> SourceLines(std::vector<MixedChild> children, const ListedOrder& order);

}  // namespace borlex
