// Dravix's application: its main dialog, run modally until it closes.
#pragma once

namespace dravix {

void RunApplication();

}  // namespace dravix
