// The about box of Dravix (template 100): its version lines and OK.
#pragma once

namespace dravix {

void RunAboutDialog();

}  // namespace dravix
