// The long form of the account test: every element of every real file
// changed, one at a time (every occurrence, not each distinct element once).
#include "tests/borlex/delivery/account_mutations.h"

using namespace account_mutations;

TEST_F(AccountMutationTest, EveryOccurrenceChangedIsKeptOrNamedWithItsLine) { RunAll(false); }
