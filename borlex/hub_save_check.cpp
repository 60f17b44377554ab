#include "borlex/hub_save_check.h"

#include "borlex/sections/section_table.h"
#include "borlex/sections/work_files.h"
#include "common/message_ids.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {
// The hub's name of a section: its button's caption, else its element.
std::string SectionName(const SectionInfo& s) {
  if (s.caption && *s.caption) return s.caption;
  return GetElementText(s.startTag, "<", ">");
}
}  // namespace

std::string SectionsShortOfHub(const ui::Dialog& hub) {
  std::string lines;
  for (const SectionInfo& s : SectionTable) {
    if (s.countBox < 0) continue;
    // The box shows the count the hub wrote ("%d"); an emptied box (after
    // 新規作成) shows nothing to keep.
    int shown = 0;
    if (!plat::ParseWholeInt(hub.GetDlgItemText(kCountBoxIds[s.countBox]), shown) || shown <= 0) continue;
    const bool exists = plat::fs::Exists(SectionWorkFilePath(s.number * 10));
    const int held = exists ? CountSectionRows(s.number) : 0;
    if (held >= shown) continue;
    lines += "　" + SectionName(s) + plat::Format("：画面 %d件 → ", shown) +
             (exists ? plat::Format("作業データ %d件", held) : std::string("作業データなし")) + "\n";
  }
  return lines;
}

bool ConfirmSectionsAsShown(const ui::Dialog& hub) {
  const std::string shortOf = SectionsShortOfHub(hub);
  if (shortOf.empty()) return true;
  const std::string list = shortOf.substr(0, shortOf.size() - 1);  // its last line break is the message's
  return ui::MessageBoxId(kMsgSectionsGone, ui::MbButtons::YesNo, list) == ui::IDNO;
}

}  // namespace borlex
