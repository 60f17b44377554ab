#include "dravix/app.h"

#include "platform/ui/dialog.h"

namespace dravix {

namespace {
const ui::DialogTemplate kMainTemplate{102, "データ変換 Dravix", ui::XYWH(0, 0, 420, 300),
                                       {
                                           {ui::IDOK, ui::CtlClass::Button, "OK", ui::XYWH(240, 260, 80, 26), ui::kDefPush},
                                           {ui::IDCANCEL, ui::CtlClass::Button, "ｷｬﾝｾﾙ", ui::XYWH(330, 260, 80, 26)},
                                       }};
}  // namespace

void RunApplication() {
  ui::Dialog dlg(kMainTemplate);
  dlg.DoModal();
}

}  // namespace dravix
