// The rows of an editor log that its tables cannot hold: the reader keeps a
// record's rows up to its table's limit and counts the data lines it drops,
// so the drawing leaves them out; after the drawing a message names them.
#pragma once

#include <string>

#include "common/log_readers.h"

namespace dravix {

// What the reader of state dropped, record by record with its table's limit;
// empty when nothing.
std::string LeftOutRowsMessage(const borlex::LogReaderState& state);

}  // namespace dravix
