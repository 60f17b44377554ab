#include "borlex/settings/options.h"

#include <cstdlib>

#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

enum class Kind { None, Int, Real, Text };

// How each line of the options file is read and written.
Kind LineKind(int line) {
  if (line == 1 || line == 2) return Kind::Int;
  if (line == 3) return Kind::Text;
  if (line >= 52 && line <= 54) return Kind::Int;
  if (line >= 56 && line <= 58) return Kind::Int;
  if (line == 59) return Kind::Text;
  if (line >= 63 && line <= 67) return Kind::Int;
  if (line == 71 || line == 72 || line == 74) return Kind::Int;
  if (line == 75 || line == 76 || line == 81) return Kind::Real;
  if (line == 77 || line == 78) return Kind::Int;
  if (line >= 82 && line <= 85) return Kind::Int;
  if (line == 86 || line == 89 || line == 90 || line == 91) return Kind::Text;
  if (line >= 95 && line <= 96) return Kind::Text;
  if (line == 98 || line == 99) return Kind::Text;
  return Kind::None;
}

// The option bits of a line that holds no number: every option.
constexpr int kDefaultOptionFlags = 127;

// The department text of line 98 (eight characters).
constexpr const char* kDepartment = "地質調査技術部門";

}  // namespace

int EnterKeyMode() { return TheOptions().ints[kEnterKeyModeLine]; }
const std::string& BedXmlOptionBits() { return TheOptions().texts[kBedXmlOptionBitsLine]; }
int BedXmlOptionFlagsOf(std::string_view text) {
  return HasNumber(ReadNumberText(text)) ? ReadCellInteger(text) : kDefaultOptionFlags;
}
int BedXmlOptionFlags() { return BedXmlOptionFlagsOf(BedXmlOptionBits()); }
const std::string& GeologyMasterPath() { return TheOptions().texts[kGeologyMasterPathLine]; }
const std::string& DxfPatternMapPath() { return TheOptions().texts[kDxfPatternMapPathLine]; }

void SetDefaultOptions() {
  Options& o = TheOptions();
  o.ints[53] = 1;
  o.ints[52] = 0;
  o.ints[54] = 0;
  o.reals[75] = 1.0;
  o.reals[76] = 1.0;
  o.ints[77] = 10;
  o.ints[78] = 10;
  o.texts[91] = "127";
  o.texts[89] = "自沈";
  o.texts[90] = "貫入不能";
  o.texts[98] = kDepartment;
  o.texts[99] = "-";
}

bool LoadOptions(const std::string& path) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return false;
  Options& o = TheOptions();
  std::string text;
  // Whole lines: an over-long line must not shift the lines after it.
  for (int line = 0; line < kOptionLines - 1 && in.ReadLine(text); ++line) {
    if (line == 0 || line == kDxfPatternMapPathLine) continue;
    switch (LineKind(line)) {
      // The lines hold what SaveOptions wrote ("%d", "%.4f"): each is read
      // whole, a line that is no number (edited by hand) as 0.
      case Kind::Int:
        o.ints[line] = ReadCellInteger(text);
        break;
      case Kind::Real:
        if (!HasNumber(ReadNumberText(text, &o.reals[line]))) o.reals[line] = 0.0;
        break;
      case Kind::Text:
        o.texts[line] = text;
        if (line == 86 && ReadCellInteger(text) < 100) o.texts[line] = "200";
        break;
      case Kind::None:
        break;
    }
  }
  return true;
}

bool SaveOptions(const std::string& path) {
  const Options& o = TheOptions();
  std::string out;
  for (int line = 0; line < kOptionLines; ++line) {
    std::string text;
    if (line == 0) {
      text = "610";
    } else {
      switch (LineKind(line)) {
        case Kind::Int: text = plat::Format("%d", o.ints[line]); break;
        case Kind::Real: text = plat::Format(line == 81 ? "%3.1f" : "%.4f", o.reals[line]); break;
        case Kind::Text: text = o.texts[line]; break;
        case Kind::None: break;
      }
    }
    out += text + "\r\n";
  }
  plat::fs::FileWriter w;
  if (!w.Create(path)) return false;
  w.Write(out);
  return w.Close();
}

void InitFoldersAndOptions() {
  Paths& p = ThePaths();
  if (!p.found) {
    const DataFolderLocation loc = FindDataFolder();
    p.windowsDrive = loc.windowsDrive;
    p.letter = loc.letter;
    p.folder = loc.folder;
    p.found = true;
  }
  p.dataFolder = p.letter + ":" + p.folder;
  p.optionsPath = p.dataFolder + "\\Scs.ndx";
  p.geologyMasterPath = p.dataFolder + "\\WdtvVKQ.mst";
  p.dxfPatternMapPath = p.dataFolder + "\\DdxfA.mst";
  p.groundTestCodePath = p.dataFolder + "\\GrndCode.ndx";
  // A file dialog with no folder of its own starts in the data folder.
  ui::FileDialog::SetFallbackFolder(p.dataFolder);

  Options& o = TheOptions();
  if (!LoadOptions(p.optionsPath)) {
    SetDefaultOptions();
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, p.optionsPath);
  }
  for (int line : {75, 76})
    if (o.reals[line] < 0.00001) o.reals[line] = 1.0;
  if (plat::FindText(o.texts[kGeologyMasterPathLine], "WdtvVKQ") == std::string::npos)
    o.texts[kGeologyMasterPathLine] = p.geologyMasterPath;
  o.texts[kDxfPatternMapPathLine] = p.dxfPatternMapPath;
  // A stored one-digit bit set ("0" to "9") is a real choice and is kept; only
  // an empty text or one that holds no number takes the default.
  if (!HasNumber(ReadNumberText(o.texts[kBedXmlOptionBitsLine])))
    o.texts[kBedXmlOptionBitsLine] = std::to_string(kDefaultOptionFlags);
}

}  // namespace borlex
