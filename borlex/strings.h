// Borlex's string table: the texts of its message boxes by id.
#pragma once

namespace borlex {

void RegisterStrings();

}  // namespace borlex
