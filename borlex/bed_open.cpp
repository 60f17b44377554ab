#include "borlex/bed_open.h"

#include "common/message_ids.h"
#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "common/format_detect.h"
#include "common/index_file.h"
#include "common/record_tables.h"
#include "common/strings.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/import/import_dispatch.h"
#include "common/log_readers.h"
#include "borlex/import/section_writer.h"
#include "borlex/options.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

constexpr const char* kBedFilter = "交換用ﾃﾞｰﾀﾌｧｲﾙ(BED*.XML)|*.xml|すべて(*.*)|*.*||";
constexpr const char* kLogFilter =
    "Tivra柱状図(.zqw)|*.zqw|JACIC版 岩盤 地すべり 港湾 柱状図(.jdw .gdw .bdw .hdw)|*.jdw;*.gdw;*.bdw;*.hdw;|"
    "すべて(*.*)|*.*||";

bool IsLogCode(int code) {
  return code == kFormatJacicRock || code == kFormatJacicLandslide || code == kFormatJacicSoil ||
         code == kFormatTivra || code == kFormatJacicHarbour;
}

// What the file dialog gave: the path, the name, the folder before the name.
struct Chosen {
  std::string path, name, folder, title;
};

bool ChooseFile(const char* defaultExt, const char* filter, const std::string& indexFile, Chosen& c) {
  ui::FileDialog dlg(true, defaultExt, "", filter);
  dlg.SetInitialFolder(ReadIndexFile(DataFolder() + indexFile));
  if (dlg.DoModal() != ui::IDOK) return false;
  c.path = dlg.GetPathName();
  c.name = dlg.GetFileName();
  c.title = dlg.GetFileTitle();
  c.folder = dlg.GetFolderPath();
  return true;
}

// Reads the chosen file and detects its format on its first lines. The code
// is -1 when the file cannot be read, 0 when no line carried a signature;
// first is the line that carried it.
int ReadAndDetect(const std::string& path, std::size_t detectLines, std::vector<std::string>& lines,
                  std::size_t& first) {
  std::string bytes;
  if (!plat::fs::ReadWholeFile(path, bytes)) return -1;
  lines = SplitLinesKeepingEnds(bytes);
  int code = 0;
  for (std::size_t i = 0; i < lines.size() && i < detectLines && code < 1; ++i) {
    code = DetectDataFileFormat(lines[i]);
    // Some producers write the whole file after the root start tag on one
    // line: the root tag's signature stands at the start of that long line.
    if (code < 1 && lines[i].size() > 127) code = DetectDataFileFormat(plat::CutAtCharBoundary(lines[i], 127));
    first = i;
  }
  return code;
}

void ResetWorkFiles() {
  for (int i = 1; i <= kSectionCount; ++i) plat::fs::Remove(SectionWorkFilePath(i * 10));
  ResetSectionFiles();
}

void ImportLines(int code, const std::vector<std::string>& lines, std::size_t first) {
  for (std::size_t i = first; i < lines.size(); ++i) ImportParseLine(code, lines[i]);
  ImportPostProcess(code);
  std::string warning = TruncateLongObservations(1600);
  if (warning.size() >= 2) ui::MessageBoxText(warning);
  bool written = true;
  for (int n = 1; n <= kSectionCount; ++n) written &= WriteImportedSection(n);
  if (!written) ui::MessageBoxId(kMsgCannotSave);
}

}  // namespace

std::vector<std::string> SplitLinesKeepingEnds(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t nl = bytes.find('\n', start);
    std::size_t end = nl == std::string::npos ? bytes.size() : nl + 1;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

bool HasImportReader(int code) { return (code >= 110 && code <= 209) || IsLogCode(code); }

void SplitCurrentBedFile(const std::vector<std::string>& lines) {
  std::string names[kSectionCount + 2];
  for (int k = 1; k <= kSectionCount + 1; ++k) names[k] = GetElementText(SectionStartTags[k], "<", ">");
  bool opened[56] = {};
  int j = 1;
  int current = 0;  // the section whose work file takes the lines; 0 none
  std::string out;
  auto flush = [&] {
    if (current > 0) plat::fs::WriteWholeFile(SectionWorkFilePath(current * 10), out);
    current = 0;
    out.clear();
  };
  for (const std::string& line : lines) {
    std::string tag = GetElementText(line, "<", ">");
    int match = 0;
    // Section 3's placeholder has no tag name: a line without one (a blank
    // line, a value running over several lines) never starts a section.
    if (j <= 55 && !tag.empty()) {
      if (tag == names[j]) {
        match = j;
      } else {
        for (int k = j + 1; k <= 55 && !match; ++k)
          if (tag == names[k]) match = k;
      }
    }
    if (match) {
      flush();
      j = match;
      if (j == 55 || opened[j]) {
        // The end of コア情報, or a section met a second time: dropped until
        // a later section starts.
        j = j == 55 ? 56 : j;
      } else {
        opened[j] = true;
        current = j;
        if (j == 2) out += std::string(kCoreInfoStartTag) + "\r\n";
        ++j;
      }
    }
    if (j <= 2 && plat::FindText(line, kCoreInfoStartTag) != std::string::npos) continue;
    if (current == 0) continue;
    out += SectionTable[current].judgeTable ? StrReplaceAll(line, ",", "、") : line;
  }
  flush();
}

void TakeHeaderFromFile(const std::vector<std::string>& lines) {
  // The header lines stand before the first section's start tag.
  std::string head;
  std::string firstSection = GetElementText(SectionStartTags[1], "<", ">");
  for (const std::string& line : lines) {
    if (GetElementText(line, "<", ">") == firstSection) break;
    head += line;
  }
  RecordValues values = ParseSingleRecord(HeaderFragmentLines, head);
  if (values[0].empty()) values[0] = "1";
  plat::fs::WriteWholeFile(SectionWorkFilePath(0), ComposeRecord(HeaderFragmentLines, values));
}

void OpenBoringExchangeFile(ui::Dialog& hub) {
  Chosen c;
  if (!ChooseFile("xml", kBedFilter, "\\FileBed.ndx", c)) return;
  ImportedFileName() = c.title;
  std::vector<std::string> lines;
  std::size_t first = 0;
  int code = ReadAndDetect(c.path, 10, lines, first);
  hub.SetDlgItemText(1006, "");
  // Only a file that was read and recognised replaces the borehole being entered.
  if (code == kFormatBed500) {
    ResetWorkFiles();
    ClearExchangeTables(BoringTables());
    ClearBoringTable_X(BoringTables());
    SplitCurrentBedFile(lines);
    TakeHeaderFromFile(lines);
    WriteIndexFile(DataFolder() + "\\FileBed.ndx", c.folder, c.name);
    hub.SetDlgItemText(1006, c.path);
  } else if (code >= 1 && HasImportReader(code)) {
    ResetWorkFiles();
    ClearExchangeTables(BoringTables());
    ClearBoringTable_X(BoringTables());
    ImportLines(code, lines, first);
    hub.SetDlgItemText(1006, c.path);
    if (code == kFormatBedOther) ui::MessageBoxId(kMsgUnknownDtdVersion);
    else if (IsLogCode(code)) ui::MessageBoxId(kMsgLogFileNotExchange);
    else ui::MessageBoxId(kMsgOldDtdVersion);
  } else if (code == -1) {
    ui::MessageBoxId(kMsgFileNotFound);
  } else {
    ui::MessageBoxId(kMsgUnreadableFile);
  }
}

void OpenLogFile(ui::Dialog& hub) {
  Chosen c;
  if (!ChooseFile("zqw", kLogFilter, "\\FileBtk.ndx", c)) return;
  ImportedFileName() = c.title;
  std::vector<std::string> lines;
  std::size_t first = 0;
  int code = ReadAndDetect(c.path, 7, lines, first);
  if (code >= 0) DensityConsistencyKind() = 0;
  hub.SetDlgItemText(1006, "");
  bool imported = code >= 10 && HasImportReader(code);
  if (imported) {
    ClearExchangeTables(BoringTables());
    ClearBoringTable_X(BoringTables());
    ImportLines(code, lines, first);
  }
  if (IsLogCode(code)) {
    WriteIndexFile(DataFolder() + "\\FileBtk.ndx", c.folder, c.name);
    hub.SetDlgItemText(1006, c.path);
  } else if (code == kFormatBed500) {
    hub.SetDlgItemText(1006, c.path);
    ui::MessageBoxId(kMsgNotAFileOf, ui::MbButtons::Ok, "ボーリング交換用XMLファイルです.\n柱状図");
  } else if (code >= 110 && code <= 204) {
    ui::MessageBoxId(kMsgOldDtdVersion);
  } else if (code == kFormatBedOther) {
    // Imported by the older-file reader: said so, not called unreadable.
    hub.SetDlgItemText(1006, c.path);
    ui::MessageBoxId(kMsgUnknownDtdVersion);
  } else if (code == -1) {
    ui::MessageBoxId(kMsgFileNotFound);
  } else {
    // Also a recognised log kind that no reader takes: nothing was imported.
    ui::MessageBoxId(kMsgUnreadableFile);
  }
}

}  // namespace borlex
