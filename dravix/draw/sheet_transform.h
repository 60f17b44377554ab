// Metres along a boring or a section and millimetres on the sheet turned into
// DXF drawing units. The sheet's y = 0 is the bottom of the drawn log or
// section; y grows upwards.
//
// A drawing builds one transform (SheetTransformOf) and hands it to every
// drawer as a value; a drawer that draws at another origin or top level
// takes a copy with them changed (At, WithTopLevel).
#pragma once

namespace dravix {

struct ConversionSettings;
struct OpenedSource;

struct SheetTransform {
  double originX = 0.0;           // metres along the section of what is drawn
  double topLevel = 0.0;          // the depth or level drawn at y = 0
  double horizontalScale = 100.0; // scale denominators of the opened source
  double verticalScale = 100.0;
  double unitX = 1.0;             // drawing units per sheet millimetre (settings line 76)
  double unitY = 1.0;             // (settings line 75)

  // (originX * 1000 / horizontalScale + x) * unitX, x in sheet millimetres.
  double ToSheetX(double x) const;
  double ScaleToSheetX(double length) const { return unitX * length; }
  double ScaleToSheetY(double length) const { return unitY * length; }
  // (topLevel - v) * 1000 / verticalScale * unitY, v in metres.
  double LevelToSheetY(double v) const;

  SheetTransform At(double origin) const {
    SheetTransform t = *this;
    t.originX = origin;
    return t;
  }
  SheetTransform WithTopLevel(double level) const {
    SheetTransform t = *this;
    t.topLevel = level;
    return t;
  }
};

// The transform of the settings' units and the source's scales, at origin 0
// and top level 0.
SheetTransform SheetTransformOf(const ConversionSettings& settings, const OpenedSource& source);

// a mapped from b..c onto d..e; 0 when c and b are closer than 0.000001.
double Interpolate(double a, double b, double c, double d, double e);


}  // namespace dravix
