// An older exchange file's own judgement tables under codes the current
// version gives another meaning: there a code below 900 names an entry of the
// standard code lists (01x to 08x), and only a table of 9xx codes is the
// file's own and written into a saved file. A table an older file holds with
// other codes (two-digit ones, "011", letters) is given free 9xx codes, and
// the codes of its classification rows follow, so that every row still
// refers to the entry the file gave it. Every entry is kept: one without a
// code is given one too (and named), and codes of different texts ("011" and
// "11") stay different.
#pragma once

#include <string>
#include <vector>

#include "common/record_tables.h"

namespace borlex {

// One table whose codes changed: its name and the codes, old to new.
struct RenumberedJudgementTable {
  std::string table;
  std::vector<std::pair<std::string, std::string>> codes;
};

// Renumbers the carried judgement tables of tables.carriedSections (sections
// 12 ... 22 and 46, one element per line) whose codes are not all 900 to 999,
// and the item codes of their classification sections with them. A row code
// the table does not hold stays as it is.
std::vector<RenumberedJudgementTable> RenumberOwnJudgementCodes(ExchangeTables& tables);

// The lines of the message after the open; "" when nothing was renumbered.
std::string RenumberedCodesReport(const std::vector<RenumberedJudgementTable>& renumbered);

}  // namespace borlex
