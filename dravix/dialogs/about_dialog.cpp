/*
 * Shows the fixed about box modally from a static template. It closes through OK, the default push
 * button.
 */
#include "dravix/dialogs/about_dialog.h"

#include "platform/ui/dialog.h"

namespace dravix {

using ui::CtlClass;
using ui::XYWH;

namespace {
// Template 100, 320 by 120: a 48-unit picture at the left, two static version lines beside it and
// OK at the lower right.
const ui::DialogTemplate kAboutTemplate{100, "ﾊﾞｰｼﾞｮﾝ情報", XYWH(0, 0, 320, 120),
                                        {
                                            {128, CtlClass::Picture, "", XYWH(10, 10, 48, 48)},
                                            {2001, CtlClass::Static, "Dravix R000", XYWH(70, 18, 230, 18)},
                                            {2002, CtlClass::Static, "Borlex2026 Version12", XYWH(70, 42, 230, 18)},
                                            {ui::IDOK, CtlClass::Button, "OK", XYWH(230, 80, 80, 26), ui::kDefPush},
                                        }};
}  // namespace

void RunAboutDialog() {
  ui::Dialog dlg(kAboutTemplate);
  dlg.DoModal();
}

}  // namespace dravix
