// What the log readers enter in the account of an open (common/open_account.h):
// rows past a table's limit, counted by record kind; depth fields read as
// numbers people type (full-width digits, blanks), and a row whose depth is no
// number, lies outside any boring's reach or out of order named and not
// placed, so that nothing is drawn or imported at a depth the log does not
// give and no later row is lost with it.
#pragma once

#include <string>
#include <string_view>

namespace borlex {

// The deepest depth a log may give, in metres.
inline constexpr double kDeepestLogDepth = 10000.0;

// The name of a log record kind by its letter ("地層" for A); "記録 x" for a
// letter without one.
std::string LogRecordName(char letter);

// The line of the source being read: the feeders of the readers set it, the
// readers name it.
int& LogSourceLine();

// Whether a line holds nothing but blanks (full-width ones too) and commas:
// no row, and nothing lost when it is passed over.
bool IsBlankLogRow(const std::string& line);

// One row of record past its table's limit of limit rows.
void NameRowPastLimit(std::string_view record, int limit);

// How a depth field is checked.
enum class DepthRule {
  Required,  // a row without this depth cannot be placed
  Optional,  // may be empty
  Level      // may be empty or negative (a level above the ground)
};

// Reads the depth field of record's row in place: a repaired number is
// stored in its plain form and the repair named; false (the row is not to be
// placed, and it is named) when the field is no number, or a depth below 0 or
// beyond kDeepestLogDepth.
bool TakeDepthField(std::string& field, std::string_view record, std::string_view what, DepthRule rule);

// Whether depth follows previous in a table whose rows go down the hole:
// deeper than it (strict), or not shallower. A row out of order is named.
bool TakeDepthOrder(const std::string& depth, const std::string& previous, std::string_view record,
                    std::string_view what, bool strict);

}  // namespace borlex
