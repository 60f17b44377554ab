// The strips and marks of a simplified log beside and over its columns:
// rock classes, samples, in-situ tests, layer-boundary depths, fault zones
// and water levels, from the log tables t. Edges x1 (left) and x2 (right)
// are drawing units; depths go through sheet.LevelToSheetY; sizes are the
// settings lines named. Every drawer returns the next free handle.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/text_room.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

// BoringTable_S: the class text of each interval (split at "～" or "N" into
// two lines) and a boundary line at its bottom.
EntityHandle DrawRockClassColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                 const std::string& textLayer, const std::string& lineLayer, EntityHandle handle,
                                 double x1, double x2);
// BoringTable_E: one box per sample by settings line 64 (line 65 for a
// disturbed sample): 0 plain, 1 divided in four, other values none. A sample
// without its bottom depth is drawn from its top depth.
EntityHandle DrawSampleColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                              const std::string& layer, EntityHandle handle, double x1, double x2);
// BoringTable_G by settings line 66: 0 hatched boxes, 1 boxes divided in
// four, 2 a line and the test's text (on the layer of line 21), 3 plain
// boxes. A row without a bottom depth is drawn from its top depth.
EntityHandle DrawInSituTestColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double x1, double x2);
// What the log keeps of the in-situ strip: each test row without a bottom
// depth gets its top depth there (done before the strip is drawn).
void FillInSituTestBottoms(LogTables& t);
// BoringTable_A: "%.2f" of the boundary depths flagged for it, when
// settings line 28 is set; left of x1 when the header flag points right
// (flagPointsLeft 0), right of x2 otherwise.
EntityHandle DrawLayerDepthLabels(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double x1, double x2,
                                  int flagPointsLeft);
// Those labels as DrawLayerDepthLabels sets them (none when line 28 is 0):
// each with its boundary's sheet y and whether it was moved off it (then it
// is led to it), so that a scale's metre numbers can give way to them.
struct LayerDepthLabel {
  double lineY = 0;
  PlacedText text;
  bool moved = false;
};
std::vector<LayerDepthLabel> PlaceLayerDepthLabels(const LogTables& t, const SheetTransform& sheet, double x1,
                                                   double x2, int flagPointsLeft);
// BoringTable_V: each zone's pattern over its depths, 1.0 mm inside the edges.
EntityHandle DrawFaultZoneMarks(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                const std::string& layer, EntityHandle handle, double x1, double x2);
// BoringTable_W: a mark and two short lines at x2 for each level, except
// rows whose remark says there is none ("無し") or none was found ("認"),
// and readings without a level (the readings after them are drawn).
// Levels whose marks would print over each other share one mark.
EntityHandle DrawWaterLevelColumn(plat::fs::FileWriter& out, const LogTables& t, const SheetTransform& sheet,
                                  const std::string& layer, EntityHandle handle, double x1, double x2);
// How far a mark of DrawWaterLevelColumn reaches either side of its x
// (sheet millimetres).
double WaterLevelMarkHalfWidth();
// An inverted triangle with its apex at (x, sheet.LevelToSheetY(level)),
// half-width w (drawing units) and height h (sheet millimetres); fill mode
// 1 three inner lines, 2 two, 0 the outline only.
EntityHandle DrawWaterLevelMark(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                                EntityHandle handle, double x, double level, double w, double h, int fill);

// The shape of a water-level mark at its level: the triangle above it
// (half-width, height and fill as DrawWaterLevelMark takes them), the
// level's line of half-length lineHalf, and the shorter lines under it
// (their drop below the level and half-length, drawing units).
struct WaterMarkShape {
  double triangleHalf = 0, triangleHeight = 0;
  int fill = 0;
  double lineHalf = 0;
  std::vector<std::pair<double, double>> under;
};
// Marks at levels (as LevelToSheetY takes them, any order) that would print
// over each other or come closer than gap (drawing units) share one: the
// groups of indexes into levels, each from its highest level down, in the
// order of their highest levels.
std::vector<std::vector<std::size_t>> GroupWaterLevelMarks(const SheetTransform& sheet, const WaterMarkShape& shape,
                                                           const std::vector<double>& levels, double gap);
// One mark at x for the levels of a group (highest first): the triangle on
// the highest, a line at every level and the shorter lines under the lowest.
// A group of one is the plain mark.
EntityHandle DrawSharedWaterLevelMark(plat::fs::FileWriter& out, const SheetTransform& sheet, const std::string& layer,
                                      EntityHandle handle, double x, const WaterMarkShape& shape,
                                      const std::vector<double>& levels);

}  // namespace dravix
