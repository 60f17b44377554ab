// Where the parts of controls lie, as the window model places them; the
// screen draws them there. Model pixels, dialog client coordinates.
#pragma once

#include "platform/ui/combo_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/list_view.h"
#include "platform/ui/scroll_bar.h"

namespace screen {

using ui::ComboEntryAt;
using ui::ComboGeometry;
using ui::ComboLayout;
using ui::KeepRowVisible;
using ui::kComboFieldHeight;
using ui::kListRowHeight;
using ui::kScrollBarWidth;
using ui::ScrollParts;
using ui::TopForThumb;
using ui::VScrollGeometry;

}  // namespace screen
