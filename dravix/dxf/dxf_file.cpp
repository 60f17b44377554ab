#include "dravix/dxf/dxf_file.h"

#include <algorithm>
#include <cmath>

#include "common/message_ids.h"
#include "common/strings.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

namespace {

constexpr int kShownHeaderLines = 16;
constexpr double kMinSheetWidth = 260.0;
constexpr double kMinSectionHeight = 200.0;

// Copies the lines of a template, each ended by CR LF, through the one that
// holds "ENDSEC"; line gives what a read line becomes. False when it cannot
// be opened. The first 16 lines read are kept in shown when it is given.
template <typename Line>
bool CopyTemplate(plat::fs::FileWriter& out, const std::string& path, Line line, std::string* shown = nullptr) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kBinary)) return false;
  std::string text;
  for (int n = 0; in.ReadLine(text); ++n) {
    if (shown && n < kShownHeaderLines) *shown += text + "\r\n";
    out.Write(line(text));
    if (text.find("ENDSEC") != std::string::npos) break;
  }
  return true;
}

std::string WithLineEnd(const std::string& line) { return line + "\r\n"; }

// Slots 0..5 and the end of file; returns the text Save As shows.
std::string ComposeDxf(plat::fs::FileWriter& out, double extentX, double extentY,
                       const std::function<void()>& writeEntities) {
  const std::string& folder = ProgramState().paths.dataFolder;
  std::string shown;
  const bool header = CopyTemplate(
      out, folder + "\\Hdr.ndx", [&](const std::string& l) { return ReplaceHeaderExtents(l, extentX, extentY); },
      &shown);
  if (!header) {
    ui::MessageBoxId(borlex::kMsgDxFileNotFound, ui::MbButtons::Ok, "DxfSystem");
    shown = ui::FormatString1(borlex::kMsgDxFileNotFound, "DxfSystem");
  }
  for (const char* name : {"\\Cls.ndx", "\\Tbl.ndx", "\\Blk.ndx"}) CopyTemplate(out, folder + name, WithLineEnd);
  writeEntities();
  CopyTemplate(out, folder + "\\Obj.ndx", WithLineEnd);
  out.Write("  0\r\nEOF\r\n");
  return shown;
}

}  // namespace

DxfEntityWriters& TheDxfEntityWriters() {
  static DxfEntityWriters writers;
  return writers;
}

void WriteEmptyEntitiesSection(plat::fs::FileWriter& out) {
  out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nENDSEC\r\n");
}

const char* const kNoGeologyDepthMessage = "地質深度がありません\n 変換元の柱状図で確認して下さい";

double DeepestLogDepth() {
  const LogTables& t = Tables();
  double deepest = 0.0;
  auto take = [&](const TextTable& table, int rows, int column, double sign = 1.0) {
    for (int r = 1; r <= rows; ++r)
      if (borlex::IsNumericText(table(r, column)) >= 1)
        deepest = std::max(deepest, sign * plat::ParseNumber(table(r, column)));
  };
  take(t.A, borlex::kGeologyRows, 1);
  take(t.C, borlex::kSptRows, 1);
  take(t.W, borlex::kWaterLevelRows, 1, -1.0);  // a level below the ground is written negative
  take(t.w, borlex::kWaterLevelRows, 1);
  take(t.E, borlex::kSampleRows, 2);
  take(t.G, borlex::kOtherTestRows, 2);
  take(t.K, borlex::kObservationRows, 2);
  take(t.O, borlex::kCoreLengthRows, 1);
  take(t.o, borlex::kCoreLengthRows, 1);
  take(t.P, borlex::kLugeonRows, 2);
  return std::isfinite(deepest) ? deepest : 0.0;
}

bool StyledLogDepthKnown() {
  return borlex::IsNumericText(Tables().Z[45]) >= 1 || DeepestLogDepth() > 0.0;
}

double CheckGeologyDepths(int kind) {
  LogTables& t = Tables();
  const ConversionSettings& s = Settings();
  TextTable& h = t.SectionHeader;
  h[1] = "0";
  h[2] = "";
  h[3] = t.Z[5];
  h[4] = plat::Format("%.1f", s.reals[kWaterMarkLine]);
  h[5] = "";
  h[6] = t.Z[12];
  h[7] = t.Z[13];
  h[8] = t.Z[45];
  h[14] = "8";
  h[18] = "";
  t.ActiveItemTable(0, 7) = plat::Format("%d", s.ints[kFlagPositionLine]);
  t.ActiveItemTable(0, 8) = plat::Format("%d", s.ints[kFlagReversedLine]);
  t.ActiveItemTable(0, 9) = plat::Format("%d", s.ints[62]);
  t.ActiveItemTable(0, 10) = plat::Format("%d", s.ints[63]);
  if (borlex::IsNumericText(h[8]) < 1 && kind == 8 && DeepestLogDepth() > 0.0) {
    h[8] = plat::Format("%.2f", DeepestLogDepth());
  } else if (borlex::IsNumericText(h[8]) < 1) {
    ui::MessageBoxText(kNoGeologyDepthMessage);
    h[8] = t.Z[46];
  }
  // trunc, not a cast to int: a depth of any size stays defined.
  return std::trunc(plat::ParseNumber(h[8]) - 0.001) + 1;
}

std::string WriteLogDxfFile(plat::fs::FileWriter& out, int kind) {
  ConversionSettings& s = Settings();
  const double unitY = s.reals[kUnitYLine];
  const double unitX = s.reals[kUnitXLine];
  // The styled log is drawn in sheet millimetres.
  if (kind == 8) s.reals[kUnitYLine] = s.reals[kUnitXLine] = 1.0;
  Tables().SectionHeader[13] = plat::Format("%d", ProgramState().sourceFileKind);
  SheetTransform& sheet = TheSheetTransform();
  sheet.originX = 0;
  const double depth = CheckGeologyDepths(kind);
  sheet.topLevel = depth;
  const double extentY = depth * 10 * UnitY() + 10;
  const std::string shown = ComposeDxf(out, kMinSheetWidth, extentY, [&] {
    const DxfEntityWriters& w = TheDxfEntityWriters();
    if (kind == 8 && w.styledLog)
      w.styledLog(out);
    else if (kind != 8 && w.simpleLog)
      w.simpleLog(out, kind);
    else
      WriteEmptyEntitiesSection(out);
  });
  if (kind == 8) {
    s.reals[kUnitYLine] = unitY;
    s.reals[kUnitXLine] = unitX;
  }
  return shown;
}

std::string WriteSectionDxfFile(plat::fs::FileWriter& out, const std::string& sectionPath) {
  const OpenedSource& src = ProgramState().source;
  SheetTransform& sheet = TheSheetTransform();
  // The length and the level difference are metres: scaled onto the sheet
  // as the drawing places its borings and levels.
  sheet.originX = src.sectionLength;
  const double extentX = std::max(ToSheetX(0), kMinSheetWidth);
  sheet.originX = 0;
  sheet.topLevel = src.sectionTopLevel - src.sectionBottomLevel;
  const double height = LevelToSheetY(0) + 50;
  const double extentY = height > kMinSectionHeight ? height : kMinSectionHeight;
  return ComposeDxf(out, extentX, extentY, [&] {
    const DxfEntityWriters& w = TheDxfEntityWriters();
    if (w.section)
      w.section(out, sectionPath);
    else
      WriteEmptyEntitiesSection(out);
  });
}

}  // namespace dravix
