/*
 * Gives a reader of exchange files the rank of each child block in its parent, so blocks out of
 * the listed order can be told. At the root, the three blocks rank 0 to 2 by their place in
 * kRootBlocks. Under コア情報, a section ranks by its section number. Any other parent, or an unlisted
 * child, gives -1. A 1.10 file's children are first taken by their 2.00 names. Blocks that stood
 * out of order are then entered in the open account at their source lines.
 */
#include "borlex/import/exchange_order.h"

#include <string>

#include "borlex/import/bed110_tokens.h"
#include "borlex/import/old_bed_mapping.h"
#include "borlex/sections/section_table.h"
#include "borlex/sections/token_lines.h"
#include "common/element_reader.h"
#include "common/open_account.h"

namespace borlex {

namespace {

constexpr std::string_view kRoot = "ボーリング情報";
constexpr std::string_view kRootBlocks[] = {"基礎情報", "標題情報", "コア情報"};

// The sections of the earlier versions that the mapping does not rename
// (their records are read by their own tables), by the current section
// that stands in their place in the DTDs.
struct OlderSection {
  std::string_view name;
  int section;
};
constexpr OlderSection kOlderSections[] = {
    {"地質区分", 2}, {"土質岩種区分", 2}, {"岩石土区分", 2}, {"掘削工程", 34}, {"掘進速度", 36},
};

// Matches both the name mapped by CurrentElementOf and the raw name against section names
// 1..kSectionCount, then the older table; e.g. 掘削工程 ranks 34 when no current name matches it.
int SectionRank(int formatCode, std::string_view name) {
  const SectionNames& names = TheSectionNames();
  const std::string_view current = CurrentElementOf(formatCode, name);
  for (int k = 1; k <= kSectionCount; ++k)
    if (names.names[k] == current || names.names[k] == name) return k;
  for (const OlderSection& s : kOlderSections)
    if (s.name == name) return s.section;
  return -1;
}

}  // namespace

ChildRank ExchangeChildRanks(int formatCode, bool bed110) {
  return [formatCode, bed110](std::string_view parent, std::string_view child) {
    if (bed110) {
      // A 1.10 element that 2.00 has no place for (renamed "") keeps its own name, so it is ranked
      // by that.
      const std::string_view renamed = Bed200NameOf110(child);
      if (!renamed.empty()) child = renamed;
    }
    if (parent == kRoot) {
      for (int i = 0; i < 3; ++i)
        if (child == kRootBlocks[i]) return i;
      return -1;
    }
    if (parent == TheSectionNames().coreInfo) return SectionRank(formatCode, child);
    return -1;
  };
}

void EnterMovedBlocks(OpenAccount& account, const ListedOrder& order) {
  for (const ListedOrder::Moved& m : order.MovedBlocks())
    account.Add(kAccountOutOfOrder, ElementItem({}, CleanEnteringText(m.name, false)), m.line);
}

}  // namespace borlex
