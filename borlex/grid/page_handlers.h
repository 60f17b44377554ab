// Handlers the section pages share: the data exchange of the grid pages, the
// focus move after a pick from a combo box, the request for a detail page and
// the destroy handler.
#pragma once

#include "platform/ui/dialog.h"

namespace borlex {

// The grid pages' data exchange: hidden edit 1076 <-> the page's integer
// (its section code, or an editor's mode) as a decimal integer.
void ExchangeGridPageData(ui::DataExchange& dx, int& sectionCode);

// A pick from a combo box's list moves the focus on to the next field.
void MoveFocusToNextControl(ui::Dialog& page);

// Button 1084 of the Lugeon and tracer pages: hidden edit 1003 := "1", then
// the page's own OK, which saves, closes and so leaves the request for the hub.
void RequestDetailPage(ui::Dialog& page);

// The destroy handler of several pages: nothing of the page is saved there.
void OnDestroyGridPage(ui::Dialog& page);

}  // namespace borlex
