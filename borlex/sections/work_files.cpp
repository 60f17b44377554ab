#include "borlex/sections/work_files.h"

#include <algorithm>

#include "common/strings.h"
#include "borlex/settings/options.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "platform/file_set.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"

namespace borlex {

std::string SectionWorkFilePath(int sectionCode) {
  return DataFolder() + "\\Ztmp" + std::to_string(sectionCode) + ".tmp";
}

std::string ResetSectionContent(int section) {
  if (section == 1)
    return std::string(TitleTagTable.StartTag()) + "\r\n" + std::string(TitleTagTable.EndTag()) + "\r\n";
  // One empty record of the engineering-geology section.
  if (section == 2)
    return std::string(kCoreInfoStartTag) + "\r\n" +
           ComposeRecord(EngGeoNameTagTable, RecordValues(EngGeoNameTagTable.FieldCount()));
  return std::string();
}

bool WriteSectionFile(int sectionCode, std::string_view bytes) {
  return plat::fs::WriteWholeFileIfDifferent(SectionWorkFilePath(sectionCode), bytes);
}

bool WriteAllSectionFiles(const std::function<std::string(int section)>& contentOf) {
  plat::fs::FileSet set;
  for (int n = 1; n <= kSectionCount; ++n)
    if (!set.Add(SectionWorkFilePath(n * 10), contentOf(n))) return false;
  return set.Commit();
}

bool ResetSectionFiles() {
  bool written = true;
  for (int i = 1; i <= kSectionCount; ++i) written &= WriteSectionFile(i * 10, ResetSectionContent(i));
  return written;
}

namespace {
std::string EditMarkerPath() { return DataFolder() + "\\BedEdit.tmp"; }
}  // namespace

bool WorkFilesEdited() { return plat::fs::Exists(EditMarkerPath()); }

void MarkWorkFilesEdited() {
  if (!WorkFilesEdited()) plat::fs::WriteWholeFile(EditMarkerPath(), "1\r\n");
}

void ClearWorkFilesEdited() {
  if (WorkFilesEdited()) plat::fs::Remove(EditMarkerPath());
}

namespace {
std::string SourceRecordPath() { return DataFolder() + "\\BedFile.tmp"; }
// Longer than any path a file dialog gives: such a record is no path.
constexpr std::size_t kMaxSourcePath = 1024;
}  // namespace

std::string WorkSourcePath() {
  std::string bytes;
  if (!plat::fs::ReadWholeFile(SourceRecordPath(), bytes) || bytes.size() > kMaxSourcePath + 2) return {};
  const std::size_t end = bytes.find_first_of("\r\n");
  std::string path = bytes.substr(0, end);
  // Only a whole path of printable CP932 text on the first line counts.
  if (path.empty() || !plat::IsWellFormedCp932(path)) return {};
  for (unsigned char c : path)
    if (c < 0x20 || c == 0x7F) return {};
  return path;
}

bool SetWorkSourcePath(const std::string& winPath) {
  return plat::fs::WriteWholeFileIfDifferent(SourceRecordPath(), winPath + "\r\n");
}

void ClearWorkSourcePath() {
  if (plat::fs::Exists(SourceRecordPath())) plat::fs::Remove(SourceRecordPath());
}

std::string WorkFilesSnapshot() {
  std::string all, bytes;
  for (int i = 0; i <= kSectionCount; ++i) {
    bytes.clear();
    const bool read = plat::fs::ReadWholeFile(SectionWorkFilePath(i * 10), bytes);
    // Each file's presence and length first: no two sets of files give the
    // same snapshot.
    all += plat::Format("%d:%zu:", read ? 1 : 0, bytes.size());
    all += bytes;
  }
  return all;
}

namespace {
// Whether text occurs in line after its first character.
bool ContainsAfterFirst(std::string_view line, const char* text) {
  return !line.empty() && plat::FindText(line, text, 1) != std::string::npos;
}

// The pieces a line reader with a buffer of 800 bytes returns: up to and
// including the next "\n", at most 799 bytes.
class Pieces {
 public:
  explicit Pieces(std::string_view bytes) : bytes_(bytes) {}
  bool Next(std::string_view& piece) {
    if (pos_ >= bytes_.size()) return false;
    std::size_t end = bytes_.find('\n', pos_);
    end = end == std::string_view::npos ? bytes_.size() : end + 1;
    end = std::min(end, pos_ + 799);
    piece = bytes_.substr(pos_, end - pos_);
    pos_ = end;
    return true;
  }

 private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

}  // namespace

int CountSectionRows(int section, ui::Dialog* hub) {
  const SectionInfo* info = FindSection(section);
  if (!info) return 0;
  const char* key = info->countingText;
  // Read whole, counted in memory.
  std::string bytes;
  if (!plat::fs::ReadWholeFile(SectionWorkFilePath(section * 10), bytes)) return 0;
  Pieces in(bytes);
  int count = 0;
  bool lookingForText = true;  // section 54: waiting for a line that holds ">"
  std::string_view line;
  while (in.Next(line)) {
    // The line's value, taken only by the rules that look at it.
    auto value = [&line] { return GetElementText(line, ">", "<"); };
    if (info->countRule == CountRule::TitleValues) {
      const std::string titleValue = value();
      if (hub) {
        // Shown as typed: the work file holds the value escaped.
        std::string shown = plat::XmlUnescape(titleValue);
        if (ContainsAfterFirst(line, "調査名")) hub->SetDlgItemText(1050, shown);
        if (ContainsAfterFirst(line, "調査位置住所")) hub->SetDlgItemText(1052, shown);
        if (ContainsAfterFirst(line, "ボーリング名")) hub->SetDlgItemText(1056, shown);
      }
      if (ContainsAfterFirst(line, "/標題情報")) break;
      if (!titleValue.empty()) ++count;
    } else if (info->countRule == CountRule::FilledElements) {
      if (ContainsAfterFirst(line, key) && !value().empty()) ++count;
    } else if (info->countRule == CountRule::FreeText) {
      // Free text: from the first line holding ">" on, a line counts when it
      // holds text, an empty element starts the search again.
      std::string_view text = line;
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
