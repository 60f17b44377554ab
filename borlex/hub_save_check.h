// Before 保存: what the hub shows against what the work files hold now. A
// section whose count box shows records that its work file no longer holds
// (the file removed or emptied by anything outside the hub) is named, and the
// user decides; no file is written with fewer sections than the hub shows
// without a word.
#pragma once

#include <string>

namespace ui {
class Dialog;
}

namespace borlex {

// One line per section whose count box in hub shows more records than its
// work file holds now ("　色調：画面 12件 → 作業データなし"); "" when every
// count holds.
std::string SectionsShortOfHub(const ui::Dialog& hub);

// True when the save may go on: every count holds, or the user, told which
// sections fell short, chose to save without them. The first answer (Enter)
// keeps the save from writing.
bool ConfirmSectionsAsShown(const ui::Dialog& hub);

}  // namespace borlex
