// Open and Save As of the main dialog: one source log in, one converted file out.
#include <array>
#include <cmath>
#include <vector>

#include "common/index_file.h"
#include "common/save_failure.h"
#include "common/log_account.h"
#include "common/log_readers.h"
#include "common/log_text.h"
#include "common/open_account.h"
#include "common/open_failure.h"
#include "common/outside_text.h"
#include "common/message_ids.h"
#include "common/number_text.h"
#include "common/observation_notes.h"
#include "common/strings.h"
#include "dravix/draw/geology_column.h"
#include "dravix/readers/stelvo_file.h"
#include "dravix/values_not_drawn.h"
#include "dravix/conversion_hooks.h"
#include "dravix/draw/drawing_files.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/log_cells.h"
#include "dravix/post_process.h"
#include "dravix/program_state.h"
#include "dravix/settings.h"
#include "dravix/readers/source_kind.h"
#include "dravix/readers/tivra_file.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/msgbox.h"

namespace dravix {

namespace {

// Filter pieces of the file dialogs.
constexpr const char* kFilterA = "Tivra(zqw)|*.zqw|JACIC版 岩盤 地すべり柱状図(jdw gdw bdw)|*.jdw;*.gdw;*.bdw;|";
constexpr const char* kFilterS = "スウェ-デン(sdw)|*.sdw|";
constexpr const char* kFilterP = "簡易動的コーン貫入(pdw)|*.pdw|";
constexpr const char* kFilterX =
    "Tivra断面図(azw)|*.azw|JACIC版v7 岩盤v7 スウェ-デンv5断面図(jzw gzw szw)|*.jzw;*.gzw;*.szw|";
constexpr const char* kFilterJ =
    "JACIC版 岩盤 地すべり柱状図(jdw gdw bdw)|*.jdw;*.gdw;*.bdw;|その他の柱状図(bor gan db) |*.bor;*.gan;*.db|";
constexpr const char* kFilterO = "その他の柱状図(bor gan db) |*.bor;*.gan;*.db|";
constexpr const char* kFilterD = "DXF形式(*.dxf)|*.dxf|";
constexpr const char* kFilterZ = "すべて (*.*)|*.*||";

// The kind's filter piece; every filter ends with piece Z.
struct KindFiles {
  const char* openIndex;
  const char* openFilter;
  const char* saveIndex;
  const char* saveFilter;
  const char* extension;
};

// Conversion kinds 2..10.
const KindFiles kKindFiles[] = {
    {"\\FileVJ.ndx", kFilterA, "\\FileVJ2.ndx", kFilterD, ".dxf"},
    {"\\FileVG.ndx", kFilterA, "\\FileVG2.ndx", kFilterD, ".dxf"},
    {"\\FileVB.ndx", kFilterA, "\\FileVB2.ndx", kFilterD, ".dxf"},
    {"\\FileVS.ndx", kFilterS, "\\FileVS2.ndx", kFilterD, ".dxf"},
    {"\\FileVP.ndx", kFilterP, "\\FileVP2.ndx", kFilterD, ".dxf"},
    {"\\FileU.ndx", kFilterX, "\\FileU2.ndx", kFilterD, ".dxf"},
    {"\\FileW.ndx", kFilterA, "\\FileW2.ndx", kFilterD, ".dxf"},
    {"\\FileA.ndx", kFilterJ, "\\FileA2.ndx", kFilterA, ".zqw"},
    {"\\FileN.ndx", kFilterA, "\\FileN2.ndx", kFilterO, ".bor"},
};

const KindFiles& FilesOf(int kind) { return kKindFiles[kind >= 2 && kind <= 10 ? kind - 2 : 0]; }

// An index file's two lines, read whole.
struct IndexLines {
  std::string folder, second;
};

IndexLines ReadIndexLines(const std::string& path) {
  IndexLines lines;
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kBinary)) return lines;
  if (in.ReadLine(lines.folder)) in.ReadLine(lines.second);
  return lines;
}

void RewriteIndexFile(const std::string& path, const std::string& folder, const IndexLines& old) {
  borlex::WriteIndexFile(path, folder, old.second);
}

bool IsSectionKind(int kind) { return kind >= kSourceSectionJacic && kind <= kSourceSectionTivra; }
bool IsAccepted(int kind) {
  // 509 is recognised but has no reader: refused like the unknown ones.
  return kind == kSourceTpj || kind == kSourceGtj || IsSectionKind(kind) ||
         (kind >= 300 && kind <= 799 && kind != kSourceJastl);
}
bool HasScale(double scale) { return scale > 0 && std::isfinite(scale); }
bool TakesTitleTexts(int kind) {
  switch (kind) {
    case 2: case 3: case 300: case 302: case 350: case 480: case 490: case 500: case 510: return true;
    default: return false;
  }
}
bool HasEditorLogKind(int kind) { return kind == 2 || kind == 3 || kind == 480 || kind == 490 || kind == 500; }

constexpr std::size_t kFirstPassLines = 200;
constexpr std::size_t kSignatureLines = 6;

// What the first pass found.
struct FirstPass {
  int kind = 0;
  std::string signature;
  std::array<std::string, 4> info;
  std::string lastDistance;
  OpenedSource section;  // header values of a cross-section file
  std::vector<std::string> unread;  // the header's values the number rule does not read, for the account
};

// The header record of a cross-section file: scales, levels, tick step,
// caption. A value that is no number is 0 (a scale of 0 refuses the file).
void ReadSectionHeader(const std::string& line, FirstPass& p) {
  OpenedSource& s = p.section;
  static const char* const kNames[] = {"横縮尺", "縦縮尺", "上端標高", "下端標高", "目盛間隔"};
  std::string f;
  double* values[] = {&s.horizontalScale, &s.verticalScale, &s.sectionTopLevel, &s.sectionBottomLevel,
                      &s.sectionTickStep};
  for (int n = 1; n <= 5; ++n) {
    borlex::GetCsvField(f, line, n);
    double value = 0;
    if (borlex::ReadNumberText(f, &value) == borlex::NumberRead::NotNumber)
      p.unread.push_back(std::string("断面図の見出し ") + kNames[n - 1] + " " + borlex::TrimBlanks(f));
    *values[n - 1] = value;
  }
  borlex::GetCsvField(s.sectionCaption, line, 12);
}

// Reads the signature and what the dialog shows.
void RunFirstPass(const std::vector<std::string>& lines, FirstPass& p) {
  // Every reader starts the file afresh: the signature line of a TPJ or GTJ
  // file starts its header only in a reader that has not started one.
  borlex::ImportReaders() = {};
  ProgramState().tpjReader = {};
  ProgramState().gtjReader = {};
  std::size_t counter = 0;  // lines of the pass; a block of a section file starts it again
  std::size_t lineNo = 0;
  int blocks = 0;
  while (counter < kFirstPassLines && lineNo < lines.size()) {
    const std::string& line = lines[lineNo];
    ++counter;
    ++lineNo;
    borlex::LogSourceLine() = static_cast<int>(lineNo);
    if (p.kind == 0 && lineNo <= kSignatureLines) {
      p.kind = DetectSourceFileKind(line);
      p.signature = line;
      // Tables are cleared only for a file that will be taken.
      if (p.kind > 0 && IsAccepted(p.kind)) ClearBoringTables(Tables());
    }
    if (p.kind > 0 && IsAccepted(p.kind)) DispatchSourceLine(p.kind, line, 0);
    if (!IsSectionKind(p.kind)) continue;
    if (line.rfind("$$Z END", 0) == 0) break;
    if (line.rfind("$$Z", 0) == 0) {
      ++blocks;
      counter = 2;
      continue;
    }
    if (blocks == 0) {
      if (lineNo == 2) ReadSectionHeader(line, p);
      continue;
    }
    if (counter == 3) p.lastDistance = line;
    if (blocks == 2) {
      if (counter == 3) p.info[3] = line + "m  ";
      if (counter == 5) p.info[1] = line;
      if (counter == 9) p.info[2] = p.info[3] + line + "m";
    }
  }
}

// The writers of the drawing kinds and of the editor's log file.
std::string WriteKind(int kind, plat::fs::FileWriter& out) {
  DravixState& st = ProgramState();
  if (kind == 9) return WriteTivraFile(out);
  if (kind == 7) return WriteSectionDxfFile(out, st.source.sectionPath);
  if (kind != 8) st.tables.SectionHeader[kHeaderGroupMode] = st.tables.Z[kTitleGroupMode];
  return WriteLogDxfFile(out, kind);
}

}  // namespace

void CDravixDlg::OnOpen() {
  DravixState& st = ProgramState();
  const KindFiles& files = FilesOf(st.conversionKind);
  const std::string indexPath = st.paths.dataFolder + files.openIndex;
  const IndexLines index = ReadIndexLines(indexPath);
  ui::FileDialog dlg(true, "zqw", "", std::string(files.openFilter) + kFilterZ);
  dlg.SetInitialFolder(index.folder);
  // A cancelled Open keeps the loaded tables and their texts, but no source
  // kind: a later Save As of kind 8 or 9 takes no style of the old source.
  // The section values start afresh, as for any Open; the title stays with
  // the tables it names, so that Save As does not propose a bare extension.
  if (dlg.DoModal() != ui::IDOK) {
    const std::string title = st.source.fileTitle;
    st.source = OpenedSource();
    st.source.fileTitle = title;
    st.patternUpdateFlag = IsDlgButtonChecked(kIdPatternUpdate);
    SetSourceCaption(0, kIdSourceCaption);
    EnableItem(kIdLogKind, false);
    SetDlgItemText(kIdSavedPath, " - ");
    st.sourceFileKind = 0;
    return;
  }
  SetDlgItemText(kIdWriterText, "");
  const std::string path = dlg.GetPathName();
  const std::string folder = dlg.GetFolderPath();

  // A folder, a pipe or a device is refused before it is opened: a pipe
  // would wait for a writer for good.
  borlex::LogText text;
  std::string refusal;
  switch (borlex::ReadLogText(path, text, refusal)) {
    case borlex::LogOpen::Refused: ui::MessageBoxText(refusal, ui::MbButtons::Ok); return;
    case borlex::LogOpen::Missing: ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, path); return;
    case borlex::LogOpen::Read: break;
  }
  FirstPass first;
  RunFirstPass(text.lines, first);
  const int kind = first.kind;
  // A file not taken is named with the reason; the source opened before
  // stays as it was.
  if (!IsAccepted(kind)) {
    std::string bytes;
    for (const std::string& line : text.lines) {
      bytes += line;
      bytes += "\n";
      if (bytes.size() > 4096) break;
    }
    borlex::ShowOpenFailure(borlex::kMsgDxUnreadableFile, path,
                            borlex::UnrecognisedFileReason(bytes, kind, "柱状図ファイルや断面図ファイル"));
    return;
  }
  // A scale that is not a positive number would put every coordinate at
  // infinity.
  if (IsSectionKind(kind) && !(HasScale(first.section.horizontalScale) && HasScale(first.section.verticalScale))) {
    borlex::ShowOpenFailure(borlex::kMsgDxUnreadableFile, path, "断面図の縮尺が正の数ではありません");
    return;
  }

  // Taken: the values of the last source give way to this one's.
  OpenedSource& src = st.source;
  src = IsSectionKind(kind) ? first.section : OpenedSource();
  src.fileTitle = dlg.GetFileTitle();
  st.patternUpdateFlag = IsDlgButtonChecked(kIdPatternUpdate);
  SetSourceCaption(0, kIdSourceCaption);
  std::array<std::string, 4> info = first.info;
  if (TakesTitleTexts(kind)) {
    const LogTables& t = Tables();
    info = {t.Z[kTitleSurveyName], t.Z[kTitleBoringName], t.Z[kTitleDrilledLength], t.Z[33]};
  } else if (IsSectionKind(kind)) {
    static const char* const kSectionNames[] = {" JACIC版断面図", " 岩盤断面図", " スゥエーデン断面図", " Tivra断面図"};
    info[0] = kSectionNames[kind - kSourceSectionJacic];
    info[3] = " 0.0 ～ " + first.lastDistance + "m";
    SetSourceCaption(1, kIdSourceCaption);
  } else {
    info = {};
  }
  SetDlgItemText(kIdSourcePath, path);
  SetDlgItemText(kIdSourcePath + 1, first.signature);
  for (int i = 0; i < 4; ++i) SetDlgItemText(kIdSourcePath + 2 + i, info[i]);

  borlex::ImportReaders().tivra = {};
  // The account is of this reading alone (the first pass read some lines
  // too), what the decoding found first.
  borlex::CurrentOpenAccount().Clear();
  borlex::CurrentOpenAccount().SetSource(path);
  borlex::EnterOutsideTextNote(borlex::CurrentOpenAccount(), {{}, text.note});
  if (IsSectionKind(kind)) {
    src.sectionPath = path;
    double length = 0;
    if (borlex::ReadNumberText(first.lastDistance, &length) == borlex::NumberRead::NotNumber)
      first.unread.push_back("断面図 距離 " + borlex::TrimBlanks(first.lastDistance));
    src.sectionLength = length >= 10 ? length : 10.0;
    for (const std::string& item : first.unread) borlex::CurrentOpenAccount().Add(borlex::kAccountNotNumber, item);
  } else {
    ClearBoringTables(Tables());
    borlex::ImportReaders() = {};
    // The TPJ and GTJ readers start afresh too: the first pass left them
    // inside the file, and lines before its header are no rows of it.
    st.tpjReader = {};
    st.gtjReader = {};
    borlex::DensityConsistencyKind() = 0;
    for (std::size_t n = 0; n < text.lines.size(); ++n) {
      borlex::LogSourceLine() = static_cast<int>(n + 1);
      DispatchSourceLine(kind, text.lines[n], st.patternUpdateFlag);
    }
    if (TheConversionHooks().postProcess) TheConversionHooks().postProcess(kind, st.tables);
    CheckObservationLength(1600);
    // What the output chosen cannot hold: a data file writes, a drawing draws.
    if (st.conversionKind == 10)
      NameValuesNotWritten(st.tables);
    else
      NameValuesNotDrawn(st.tables, kind);
    if (st.conversionKind <= 8) NameGraphValuesNotDrawn(st.tables, kind);
    if (st.conversionKind <= 8 && st.conversionKind != 7) NameTitleValuesNotDrawn(st.tables, st.conversionKind == 8);
    if (st.conversionKind <= 8) NameLayersWithoutPattern(st.tables);
  }
  // What the open could not place or cut, and what the decoding found: told once.
  borlex::ShowOpenAccount();

  RewriteIndexFile(indexPath, folder, index);
  if (st.conversionKind == 7 && !IsSectionKind(kind)) ui::MessageBoxId(borlex::kMsgDxOpenSectionFile);
  EnableItem(kIdLogKind, (st.conversionKind == 8 || st.conversionKind == 9) && HasEditorLogKind(kind));
  SetDlgItemText(kIdSavedPath, " - ");
  st.sourceFileKind = kind;
}

void CDravixDlg::OnSaveAs() {
  DravixState& st = ProgramState();
  if (GetDlgItemText(kIdSourcePath).size() <= 1 &&
      ui::MessageBoxId(borlex::kMsgDxNoSourceData, ui::MbButtons::YesNo) == ui::IDYES)
    return;
  const int kind = st.conversionKind;
  // A cross section is drawn from its file read again: without one there is
  // nothing to draw, and one gone since Open leaves no file either.
  if (kind == 7 && st.source.sectionPath.empty()) {
    ui::MessageBoxId(borlex::kMsgDxOpenSectionFile);
    return;
  }
  if (kind == 7) {
    plat::fs::LineReader probe;
    if (!probe.Open(st.source.sectionPath, plat::fs::LineReader::kBinary)) {
      ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, st.source.sectionPath);
      return;
    }
  }
  // A styled log with no depth at all would be a sheet of nothing: refused
  // before a name is asked.
  if (kind == 8 && !StyledLogDepthKnown(st.tables)) {
    ui::MessageBoxText(kNoGeologyDepthMessage);
    return;
  }
  const KindFiles& files = FilesOf(kind);
  const std::string extension = kind >= 2 && kind <= 10 ? files.extension : ".txt";
  const std::string indexPath = st.paths.dataFolder + files.saveIndex;
  const IndexLines index = ReadIndexLines(indexPath);
  const std::string name = IsDlgButtonChecked(kIdAutoFileName) ? st.source.fileTitle + extension : "";
  ui::FileDialog dlg(false, "", name, std::string(files.saveFilter) + kFilterZ);
  dlg.SetInitialFolder(index.folder);
  // A name without extension is written with the kind's: asked about so.
  dlg.SetAddedExtension(extension.substr(1));
  if (dlg.DoModal() == ui::IDOK) {
    const std::string path = dlg.GetPathName();
    const std::string folder = dlg.GetFolderPath();
    // The editor's own log brings its layout and style; any log drawn in the
    // editor's style that lacks them (a log of another kind, one whose kind a
    // cancelled Open forgot) is drawn with the defaults too rather than on a
    // collapsed sheet without columns.
    const bool defaults = HasEditorLogKind(st.sourceFileKind) || kind == 8;
    if ((kind == 8 || kind == 9) && defaults && TheConversionHooks().editorLogDefaults)
      TheConversionHooks().editorLogDefaults(st.sourceFileKind);
    plat::fs::FileWriter out;
    bool written = false;
    std::string text;
    const bool ownWriter = kind >= 2 && kind <= 9;
    const bool hasWriter = ownWriter || TheConversionHooks().writeOther;
    // A cross section reads its borings as it draws them: what they could
    // not place is told after the drawing.
    if (kind == 7) borlex::CurrentOpenAccount().Clear();
    if (hasWriter) {
      written = out.Create(path);
      if (written) text = ownWriter ? WriteKind(kind, out) : TheConversionHooks().writeOther(kind, out);
    }
    // A save counts once the file is whole on disk.
    if (out.IsOpen()) written = out.Close();
    if (!written && hasWriter) {
      borlex::ShowSaveFailure(borlex::kMsgDxCannotSave, path);
    } else if (written) {
      SetDlgItemText(kIdWriterText, text);
      SetDlgItemText(kIdSavedPath, path);
      RewriteIndexFile(indexPath, folder, index);
      // A cross section reads its borings while it is drawn: told after the drawing.
      if (kind == 7) borlex::ShowOpenAccount();
    }
  }
  // A source is converted once: it has to be opened again.
  ClearSource();
  if (kind == 7) LoadSettingsFile(kSystemSettingsKind, true);
}

}  // namespace dravix
