#include "dravix/draw/drawing_files.h"

#include <algorithm>
#include <cmath>

#include "common/log_title.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "dravix/draw/drawing_extents.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/section/section.h"
#include "dravix/draw/simple_log/simple_log.h"
#include "dravix/draw/styled/styled_log.h"
#include "dravix/dxf/dxf_file.h"
#include "dravix/log_cells.h"
#include "dravix/program_state.h"
#include "dravix/readers/tivra_file.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace dravix {

namespace {

constexpr double kMinSheetWidth = 260.0;
constexpr double kMinSectionHeight = 200.0;

void WriteKindEntities(plat::fs::FileWriter& out, int kind, const LogTables& tables, const SheetTransform& sheet) {
  if (kind == 8)
    WriteStyledLogEntities(out, tables, sheet);
  else
    WriteSimpleLogEntities(out, kind, tables, sheet);
}

// What the log keeps of its drawing, done before it is drawn (the drawers
// only read the tables): the styled log leaves the last test's end depth in
// cell 46; a simplified log its in-situ tests' bottom depths.
void PrepareLogTables(int kind, LogTables& t) {
  if (kind == 8)
    SetSptEndDepth(t);
  else
    PrepareSimpleLogTables(t);
}

// The DXF file around the ENTITIES section draw writes: the section is drawn
// first, so that the header's extents enclose the page the kind gives its
// sheet and every entity drawn (titles above it, scales beside it, a
// section's far borings).
std::string WriteMeasuredDxfFile(plat::fs::FileWriter& out, const std::string& dataFolder, const SheetExtents& page,
                                 const std::function<void(plat::fs::FileWriter&)>& draw) {
  plat::fs::FileWriter drawn;
  drawn.CreateInMemory();
  {
    LabelTargetCollector labels;
    draw(drawn);
    if (LabelTargetsListened()) TellLabelTargets(out.Target(), labels.Targets());
  }
  const SheetExtents extents = DrawnExtents(drawn.Bytes(), page);
  return WriteDxfFile(out, dataFolder, extents, [&] { out.Write(drawn.Bytes()); });
}

}  // namespace

const char* const kNoGeologyDepthMessage = "地質深度がありません\n 変換元の柱状図で確認して下さい";

double DeepestLogDepth(const LogTables& t) {
  double deepest = 0.0;
  auto take = [&](const TextTable& table, int rows, int column, double sign = 1.0) {
    for (int r = 1; r <= rows; ++r)
      if (double depth = 0; borlex::HasNumber(borlex::ReadNumberText(table(r, column), &depth)))
        deepest = std::max(deepest, sign * depth);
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

bool StyledLogDepthKnown(const LogTables& t) {
  return borlex::IsNumericText(t.Z[kTitleGeologyBottom]) >= 1 || DeepestLogDepth(t) > 0.0;
}

double CheckGeologyDepths(LogTables& t, const ConversionSettings& s, int kind) {
  TextTable& h = t.SectionHeader;
  h[1] = "0";
  h[kHeaderDistance] = "";
  h[kHeaderBoringName] = t.Z[kTitleBoringName];
  h[kHeaderWaterMarkWidth] = plat::Format("%.1f", s.reals[kWaterMarkLine]);
  h[kHeaderWaterLevel] = "";
  h[kHeaderElevationCaption] = t.Z[kTitleElevationCaption];
  h[kHeaderElevation] = t.Z[kTitleCollarElevation];
  h[kHeaderDepth] = t.Z[kTitleGeologyBottom];
  h[kHeaderWaterPlacement] = "8";
  h[kHeaderWaterPercent] = "";
  t.ActiveItemTable(0, kItemFlagPosition) = plat::Format("%d", s.ints[kFlagPositionLine]);
  t.ActiveItemTable(0, kItemFlagReversed) = plat::Format("%d", s.ints[kFlagReversedLine]);
  t.ActiveItemTable(0, kItemSamplePosition) = plat::Format("%d", s.ints[kSampleMarkLine]);
  t.ActiveItemTable(0, kItemTestMarkPosition) = plat::Format("%d", s.ints[kTestMarkLine]);
  // The depth as the title reader reads it ("5.45m", "GL-5.45" are 5.45); a
  // depth it does not read is none.
  const borlex::TitleNumber depth = borlex::ReadTitleDepth(h[kHeaderDepth]);
  const bool given = borlex::HasNumber(depth.read);
  if (given) h[kHeaderDepth] = depth.plain;
  if (!given && kind == 8 && DeepestLogDepth(t) > 0.0) {
    h[kHeaderDepth] = plat::Format("%.2f", DeepestLogDepth(t));
  } else if (!given) {
    ui::MessageBoxText(kNoGeologyDepthMessage);
    h[kHeaderDepth] = t.Z[kTitleSptBottom];
  }
  // trunc, not a cast to int: a depth of any size stays defined.
  return std::trunc(borlex::ReadCellNumber(h[kHeaderDepth]) - 0.001) + 1;
}

std::string WriteLogDxfFile(plat::fs::FileWriter& out, int kind) { return WriteLogDxfFile(out, kind, WriteKindEntities); }

std::string WriteLogDxfFile(plat::fs::FileWriter& out, int kind, const LogEntitiesWriter& entities) {
  DravixState& st = ProgramState();
  st.tables.SectionHeader[kHeaderSourceKind] = plat::Format("%d", st.sourceFileKind);
  const double depth = CheckGeologyDepths(st.tables, st.settings, kind);
  PrepareLogTables(kind, st.tables);
  SheetTransform sheet = SheetTransformOf(st.settings, st.source).WithTopLevel(depth);
  if (kind == 8) sheet.unitX = sheet.unitY = 1.0;  // the styled log is drawn in sheet millimetres
  const SheetExtents page{0.0, 0.0, kMinSheetWidth, depth * 10 * sheet.unitY + 10};
  return WriteMeasuredDxfFile(out, st.paths.dataFolder, page,
                              [&](plat::fs::FileWriter& drawn) { entities(drawn, kind, st.tables, sheet); });
}

std::string WriteSectionDxfFile(plat::fs::FileWriter& out, const std::string& sectionPath) {
  return WriteSectionDxfFile(out, sectionPath, WriteSectionEntities);
}

std::string WriteSectionDxfFile(plat::fs::FileWriter& out, const std::string& sectionPath,
                                const SectionEntitiesWriter& entities) {
  DravixState& st = ProgramState();
  const OpenedSource& src = st.source;
  const SheetTransform base = SheetTransformOf(st.settings, src);
  // The length and the level difference are metres: scaled onto the sheet
  // as the drawing places its borings and levels.
  const double extentX = std::max(base.At(src.sectionLength).ToSheetX(0), kMinSheetWidth);
  const SheetTransform sheet = base.WithTopLevel(src.sectionTopLevel - src.sectionBottomLevel);
  const double height = sheet.LevelToSheetY(0) + 50;
  const double extentY = height > kMinSectionHeight ? height : kMinSectionHeight;
  return WriteMeasuredDxfFile(out, st.paths.dataFolder, SheetExtents{0.0, 0.0, extentX, extentY},
                              [&](plat::fs::FileWriter& drawn) { entities(drawn, sectionPath, st.tables, sheet); });
}

}  // namespace dravix
