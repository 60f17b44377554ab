// Each kind's real files changed one place at a time, each distinct element
// once: every value kept in the file saved or named in the open's account
// with its element and line.
#include "tests/borlex/delivery/account_mutations.h"

using namespace account_mutations;

TEST_F(AccountMutationTest, EveryChangedValueIsKeptOrNamedWithItsLine) { RunAll(true); }
