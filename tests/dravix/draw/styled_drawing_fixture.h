// Tests of a whole styled log: the shipped data files in the data folder,
// the drawing writers installed, the editor log's defaults with a ground
// elevation of 25.30, texts on textLayer and lines on lineLayer, notes 1.8
// high, sheet units of 1.0.
#pragma once

#include <string>

#include "dravix/draw/section/section.h"
#include "dravix/draw/drawing_files.h"
#include "dravix/program_state.h"
#include "dravix/style_file.h"
#include "tests/dravix/dravix_fixture.h"

class StyledDrawingTest : public DravixTest {
 protected:
  StyledDrawingTest(const char* textLayer, const char* lineLayer) : textLayer_(textLayer), lineLayer_(lineLayer) {}

  void SetUp() override {
    DravixTest::SetUp();
    WriteShippedDxfTemplates();
    for (const char* name : {"DdxfA.mst", "WdtvVKQ.mst"}) WriteData(name, Shipped(name));
    dravix::InstallEditorLogDefaults();
    dravix::ProgramState().paths.dataFolder = "C:\\PawlgGT\\Borlex2026";
    dravix::ConversionSettings& s = dravix::Settings();
    s.texts[17] = textLayer_;
    s.texts[18] = lineLayer_;
    s.texts[59] = "1.8";
    s.reals[dravix::kUnitXLine] = s.reals[dravix::kUnitYLine] = 1.0;
    dravix::SetEditorLogDefaults(500);
    dravix::Tables().Z[13] = "25.30";
  }
  void TearDown() override {
    DravixTest::TearDown();
  }

 private:
  std::string textLayer_, lineLayer_;
};
