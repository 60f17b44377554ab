// Each kind's real files changed one place at a time: every value kept in
// the file saved or named in the open's account with its element and line.
// Slow (some 2,200 opens and saves for each distinct element once), so in
// the fuzz program.
#include "tests/borlex/delivery/account_mutations.h"

using namespace account_mutations;

TEST_F(AccountMutationTest, EveryChangedValueIsKeptOrNamedWithItsLine) { RunAll(true); }

// The long form: every occurrence of every element changed, not each
// distinct element once; run with BORLEX_ACCOUNT_EVERY=1 (and
// BORLEX_ACCOUNT_ONLY=STLIST for the kinds whose fixture names it).
TEST_F(AccountMutationTest, EveryOccurrenceChangedIsKeptOrNamedWithItsLine) {
  if (!std::getenv("BORLEX_ACCOUNT_EVERY")) GTEST_SKIP() << "set BORLEX_ACCOUNT_EVERY=1";
  RunAll(false);
}
