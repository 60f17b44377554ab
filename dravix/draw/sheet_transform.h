// Metres along a boring or a section and millimetres on the sheet turned into
// DXF drawing units. The sheet's y = 0 is the bottom of the drawn log or
// section; y grows upwards.
//
// The six values: SheetOriginX and SheetTopLevel below; the scale
// denominators HorizontalScale and VerticalScale of the opened source
// (OpenedSource, set by Open); the units UnitX and UnitY (settings lines 76
// and 75, drawing units per sheet millimetre).
#pragma once

namespace dravix {

struct SheetTransform {
  double originX = 0.0;   // SheetOriginX: metres along the section of what is drawn
  double topLevel = 0.0;  // SheetTopLevel: the depth or level drawn at y = 0
};

// The program-wide transform (in DravixState).
SheetTransform& TheSheetTransform();

double UnitX();
double UnitY();

// (SheetOriginX * 1000 / HorizontalScale + x) * UnitX, x in sheet millimetres.
double ToSheetX(double x);
double ScaleToSheetX(double length);  // UnitX * length
double ScaleToSheetY(double length);  // UnitY * length
// (SheetTopLevel - v) * 1000 / VerticalScale * UnitY, v in metres.
double LevelToSheetY(double v);
// a mapped from b..c onto d..e; 0 when c and b are closer than 0.000001.
double Interpolate(double a, double b, double c, double d, double e);

}  // namespace dravix
