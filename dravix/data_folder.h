// Dravix's data folder, the paths built from it and the settings read at
// start-up.
#pragma once

namespace dravix {

// The folder lookup runs once per run; the paths are built at every call.
// The first call also reads line 95 of Borlex's options file and the whole
// system settings file: without it the defaults, and message 401 with its
// path. Then ValidateSettings.
void InitDataFolder();

}  // namespace dravix
