#include "borlex/app.h"

#include "platform/ui/dialog.h"
#include "platform/ui/frame.h"

namespace borlex {

namespace {
const ui::DialogTemplate kFormTemplate{
    101, "", ui::XYWH(0, 0, 360, 200),
    {
        {1000, ui::CtlClass::Static, "Borlex2026 Version12", ui::XYWH(20, 20, 320, 20)},
        {1001, ui::CtlClass::Static, "", ui::XYWH(20, 50, 320, 20)},
        {128, ui::CtlClass::Picture, "", ui::XYWH(20, 80, 320, 100)},
    }};
}  // namespace

void RunApplication() {
  ui::Frame frame("Borlex2026", {{0, "ﾌｧｲﾙ(&F)", {{ui::Frame::kExitCommand, "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", {}}}}});
  ui::Dialog form(kFormTemplate);
  frame.SetForm(&form);
  frame.Run();
}

}  // namespace borlex
