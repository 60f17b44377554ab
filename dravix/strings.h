// Dravix's string table: the texts of its message boxes and menu item.
#pragma once

namespace dravix {

void RegisterStrings();

}  // namespace dravix
