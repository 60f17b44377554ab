#include "borlex/sections/work_files.h"

#include "common/strings.h"
#include "borlex/options.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"

namespace borlex {

std::string SectionWorkFilePath(int sectionCode) { return DataFolder() + plat::Format("\\Ztmp%d.tmp", sectionCode); }

bool ResetSectionFiles() {
  bool written = true;
  for (int i = 1; i <= kSectionCount; ++i) {
    std::string content;
    if (i == 1) {
      content = std::string(TitleTagTable.StartTag()) + "\r\n" + std::string(TitleTagTable.EndTag()) + "\r\n";
    } else if (i == 2) {
      // One empty record of the engineering-geology section.
      content = std::string(kCoreInfoStartTag) + "\r\n" +
                ComposeRecord(EngGeoNameTagTable, RecordValues(EngGeoNameTagTable.FieldCount()));
    }
    written &= plat::fs::WriteWholeFile(SectionWorkFilePath(i * 10), content);
  }
  return written;
}

namespace {
// Whether text occurs in line after its first character.
bool ContainsAfterFirst(const std::string& line, const char* text) {
  return !line.empty() && plat::FindText(line, text, 1) != std::string::npos;
}

}  // namespace

int CountSectionRows(int section, ui::Dialog* hub) {
  const SectionInfo* info = FindSection(section);
  if (!info) return 0;
  const char* key = info->countingText;
  plat::fs::LineReader in;
  if (!in.Open(SectionWorkFilePath(section * 10), plat::fs::LineReader::kBinary)) return 0;
  int count = 0;
  bool lookingForText = true;  // section 54: waiting for a line that holds ">"
  std::string line;
  while (in.ReadString(line, 800)) {
    std::string value = GetElementText(line, ">", "<");
    if (info->countRule == CountRule::TitleValues) {
      if (hub) {
        // Shown as typed: the work file holds the value escaped.
        std::string shown = plat::XmlUnescape(value);
        if (ContainsAfterFirst(line, "調査名")) hub->SetDlgItemText(1050, shown);
        if (ContainsAfterFirst(line, "調査位置住所")) hub->SetDlgItemText(1052, shown);
        if (ContainsAfterFirst(line, "ボーリング名")) hub->SetDlgItemText(1056, shown);
      }
      if (ContainsAfterFirst(line, "/標題情報")) break;
      if (!value.empty()) ++count;
    } else if (info->countRule == CountRule::FilledElements) {
      if (ContainsAfterFirst(line, key) && !value.empty()) ++count;
    } else if (info->countRule == CountRule::FreeText) {
      // Free text: from the first line holding ">" on, a line counts when it
      // holds text, an empty element starts the search again.
      std::string text = line;
      if (lookingForText) {
        std::size_t gt = plat::FindChar(line, '>');
        if (gt == std::string::npos) continue;
        text = line.substr(gt + 1);
        lookingForText = false;
        if (text.compare(0, 2, "</") == 0) {
          lookingForText = true;
          continue;
        }
      }
      if (!text.empty() && text[0] != '\r' && text[0] != '\n' && text.compare(0, 2, "</") != 0) ++count;
    } else {
      if (ContainsAfterFirst(line, key)) ++count;
    }
  }
  return count;
}

}  // namespace borlex
