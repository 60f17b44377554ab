#include <gtest/gtest.h>

#include "dravix/draw/sheet_transform.h"
#include "dravix/program_state.h"
#include "dravix/settings.h"

using namespace dravix;

class SheetTransformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProgramState();
    SetDefaultSystemSettings();  // units 1.0
  }
  // The transform of the settings and the opened source, at origin 20 m and
  // top level 15 m.
  static SheetTransform Sheet() { return SheetTransformOf(Settings(), ProgramState().source).At(20).WithTopLevel(15); }
};

TEST_F(SheetTransformTest, OneMetreIsTenUnitsAtOneToHundred) {
  SheetTransform sheet = SheetTransformOf(Settings(), ProgramState().source).At(20);
  EXPECT_DOUBLE_EQ(sheet.ToSheetX(5), 205.0);
  EXPECT_DOUBLE_EQ(sheet.ToSheetX(0), 200.0);
  sheet = sheet.WithTopLevel(15);
  EXPECT_DOUBLE_EQ(sheet.LevelToSheetY(3), 120.0);
  EXPECT_DOUBLE_EQ(sheet.LevelToSheetY(15), 0.0);
  EXPECT_DOUBLE_EQ(sheet.ScaleToSheetX(7), 7.0);
  EXPECT_DOUBLE_EQ(sheet.ScaleToSheetY(7), 7.0);
}

TEST_F(SheetTransformTest, UnitsAndScalesApply) {
  Settings().reals[kUnitXLine] = 2;
  EXPECT_DOUBLE_EQ(Sheet().ToSheetX(5), 410.0);  // the origin part doubles too
  EXPECT_DOUBLE_EQ(Sheet().ScaleToSheetX(7), 14.0);
  EXPECT_DOUBLE_EQ(Sheet().LevelToSheetY(3), 120.0);
  Settings().reals[kUnitYLine] = 0.5;
  EXPECT_DOUBLE_EQ(Sheet().LevelToSheetY(3), 60.0);
  EXPECT_DOUBLE_EQ(Sheet().ScaleToSheetY(7), 3.5);
  ProgramState().source.horizontalScale = 200;
  ProgramState().source.verticalScale = 500;
  EXPECT_DOUBLE_EQ(Sheet().ToSheetX(5), 210.0);
  EXPECT_DOUBLE_EQ(Sheet().LevelToSheetY(3), 12.0);
}

TEST_F(SheetTransformTest, AUnitOfZeroReadsAsOne) {
  Settings().reals[kUnitXLine] = 0;
  Settings().reals[kUnitYLine] = 0.000001;
  ValidateSettings();
  EXPECT_DOUBLE_EQ(Sheet().unitX, 1.0);
  EXPECT_DOUBLE_EQ(Sheet().unitY, 1.0);
}

TEST_F(SheetTransformTest, AScaleOfZeroOrBelowDrawsAtOneToHundred) {
  for (double scale : {0.0, -50.0}) {
    ProgramState().source.horizontalScale = scale;
    ProgramState().source.verticalScale = scale;
    EXPECT_DOUBLE_EQ(Sheet().ToSheetX(5), 205.0) << scale;
    EXPECT_DOUBLE_EQ(Sheet().LevelToSheetY(3), 120.0) << scale;
  }
}

TEST(Interpolate, MapsOneIntervalOntoAnother) {
  struct Case {
    double a, b, c, d, e, expected;
  };
  const Case cases[] = {
      {5, 0, 10, 100, 200, 150},   {5, 3, 3, 100, 200, 0},      {0, 0, 10, 100, 200, 100},
      {15, 0, 10, 100, 200, 250},  {5, 10, 0, 100, 200, 150},   {5, 0, 10, 200, 100, 150},
      {1, 1, 1.0000005, 7, 9, 0},  {2, 0, 4, -10, 10, 0},
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(Interpolate(c.a, c.b, c.c, c.d, c.e), c.expected) << c.a << " " << c.b << " " << c.c;
}
