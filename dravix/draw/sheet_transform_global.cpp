// TRANSITIONAL: the program-wide transform, until every drawer takes its own.
#include "dravix/draw/sheet_transform.h"
#include "dravix/program_state.h"

namespace dravix {

SheetTransform& TheSheetTransform() { return ProgramState().sheet; }

// Rebuilt on each call from the settings' units and the source's scales; only the origin and top
// level come from the shared transform, so any scales or units stored in it are ignored.
SheetTransform CurrentSheet() {
  SheetTransform t = SheetTransformOf(Settings(), ProgramState().source);
  t.originX = TheSheetTransform().originX;
  t.topLevel = TheSheetTransform().topLevel;
  return t;
}

double UnitX() { return Settings().reals[kUnitXLine]; }
double UnitY() { return Settings().reals[kUnitYLine]; }
double ToSheetX(double x) { return CurrentSheet().ToSheetX(x); }
// Lengths need no origin or level, so the settings' units are read directly.
double ScaleToSheetX(double length) { return UnitX() * length; }
double ScaleToSheetY(double length) { return UnitY() * length; }
double LevelToSheetY(double v) { return CurrentSheet().LevelToSheetY(v); }

}  // namespace dravix
