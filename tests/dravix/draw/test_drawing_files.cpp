// The DXF files of the drawings: the log made ready (depth, section-header
// cells), the sheet's extent and the transform the drawers are handed.
#include <string>

#include "dravix/draw/drawing_files.h"
#include "dravix/dxf/dxf_file.h"
#include "dravix/log_cells.h"
#include "tests/dravix/dxf/dxf_file_fixture.h"

using namespace dravix;

class DrawingFilesTest : public DxfFileFixture {
 protected:
  // The value after the group code of a header variable.
  static std::string ValueAfter(const std::string& bytes, const std::string& variable, const std::string& code) {
    const std::size_t v = bytes.find("\r\n" + variable + "\r\n");
    const std::size_t c = bytes.find("\r\n" + code + "\r\n", v);
    if (v == std::string::npos || c == std::string::npos) return "?";
    const std::size_t from = c + code.size() + 4;
    return bytes.substr(from, bytes.find("\r\n", from) - from);
  }
};

TEST_F(DrawingFilesTest, GeologyDepthCellsAndRounding) {
  struct Case {
    const char* z45;
    const char* z46;
    double depth;
    bool message;
  };
  const Case cases[] = {
      {"12.0", "", 12, false}, {"12.3", "", 13, false}, {"12.0009", "", 12, false}, {"12.0011", "", 13, false},
      {"0", "", 1, false},
      {"", "7.5", 8, true},    {"abc", "20", 20, true}, {"", "", 1, true},
  };
  for (const Case& c : cases) {
    fe.Reset();
    LogTables& t = Tables();
    t.Z[5] = "No.1";
    t.Z[12] = "12.50";
    t.Z[13] = "KB";
    t.Z[45] = c.z45;
    t.Z[46] = c.z46;
    t.SectionHeader[2] = t.SectionHeader[5] = t.SectionHeader[18] = "x";
    Settings().reals[kWaterMarkLine] = -6.04;
    Settings().ints[43] = 1;
    Settings().ints[42] = 0;
    Settings().ints[62] = 3;
    Settings().ints[63] = -2;
    EXPECT_DOUBLE_EQ(CheckGeologyDepths(Tables(), Settings()), c.depth) << c.z45;
    const TextTable& h = t.SectionHeader;
    EXPECT_EQ(h[1], "0");
    EXPECT_EQ(h[2], "");
    EXPECT_EQ(h[3], "No.1");
    EXPECT_EQ(h[4], "-6.0");
    EXPECT_EQ(h[5], "");
    EXPECT_EQ(h[6], "12.50");
    EXPECT_EQ(h[7], "KB");
    EXPECT_EQ(h[8], c.message ? c.z46 : c.z45);
    EXPECT_EQ(h[14], "8");
    EXPECT_EQ(h[18], "");
    EXPECT_EQ(t.ActiveItemTable(0, 7), "1");
    EXPECT_EQ(t.ActiveItemTable(0, 8), "0");
    EXPECT_EQ(t.ActiveItemTable(0, 9), "3");
    EXPECT_EQ(t.ActiveItemTable(0, 10), "-2");
    ASSERT_EQ(fe.Messages().size(), c.message ? 1u : 0u) << c.z45;
    if (c.message) {
      EXPECT_EQ(fe.Messages()[0].text, "地質深度がありません\n 変換元の柱状図で確認して下さい");
    }
  }
}

TEST_F(DrawingFilesTest, AStyledLogWithoutTotalDepthTakesTheDeepestItHolds) {
  LogTables& t = Tables();
  EXPECT_DOUBLE_EQ(DeepestLogDepth(t), 0.0);
  EXPECT_FALSE(StyledLogDepthKnown(t));
  t.A(1, 1) = "3.20", t.A(2, 1) = "7.80";
  t.C(1, 1) = "8.15";
  t.W(1, 1) = "-9.40";  // a reading 9.40 m below the ground
  t.W(2, 1) = "2.00";   // one above it counts for nothing
  t.K(1, 1) = "1.00", t.K(1, 2) = "8.60";
  EXPECT_DOUBLE_EQ(DeepestLogDepth(t), 9.4);
  EXPECT_TRUE(StyledLogDepthKnown(t));
  t.Z[45] = "", t.Z[46] = "";
  // Kind 8 takes it without a word; the simplified logs keep their message.
  EXPECT_DOUBLE_EQ(CheckGeologyDepths(Tables(), Settings(), 8), 10);
  EXPECT_EQ(t.SectionHeader[8], "9.40");
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_DOUBLE_EQ(CheckGeologyDepths(Tables(), Settings(), 2), 1);
  EXPECT_EQ(fe.Messages().size(), 1u);
}

TEST_F(DrawingFilesTest, TheStyledLogIsDrawnInSheetMillimetres) {
  WriteShippedDxfTemplates();
  Settings().reals[kUnitXLine] = 2.5;
  Settings().reals[kUnitYLine] = 4;
  ProgramState().sourceFileKind = 510;
  Tables().Z[45] = "49.5";
  SheetTransform drawn{-1, -1, -1, -1, -1, -1};
  int drawnKind = 0;
  const LogEntitiesWriter entities = [&](plat::fs::FileWriter& out, int kind, const LogTables&,
                                         const SheetTransform& sheet) {
    drawn = sheet;
    drawnKind = kind;
    WriteEmptyEntitiesSection(out);
  };
  const std::string bytes = Save([&](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 8, entities); });
  EXPECT_EQ(drawnKind, 8);
  EXPECT_EQ(drawn.unitX, 1.0);
  EXPECT_EQ(drawn.unitY, 1.0);
  EXPECT_EQ(drawn.originX, 0.0);
  EXPECT_EQ(drawn.topLevel, 50.0);
  EXPECT_EQ(Settings().reals[kUnitXLine], 2.5);
  EXPECT_EQ(Settings().reals[kUnitYLine], 4.0);
  EXPECT_EQ(Tables().SectionHeader[13], "510");
  // Nothing drawn: the sheet of 260 by the depth (50 m) and 10 mm.
  EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 10"), "260.0");
  EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 20"), "510.0");
  EXPECT_EQ(ValueAfter(bytes, "$EXTMIN", " 10"), "0.0");
  EXPECT_EQ(ValueAfter(bytes, "$EXTMIN", " 20"), "0.0");
  EXPECT_EQ(ValueAfter(bytes, "$LIMMAX", " 10"), "420.0");
  EXPECT_EQ(ValueAfter(bytes, "$LIMMAX", " 20"), "530.0");
  // A simplified log keeps its units: 50 m at 4 units a millimetre.
  const std::string simple = Save([&](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 2, entities); });
  EXPECT_EQ(ValueAfter(simple, "$EXTMAX", " 20"), "2010.0");
  EXPECT_EQ(drawn.unitX, 2.5);
  EXPECT_EQ(drawn.unitY, 4.0);
}

TEST_F(DrawingFilesTest, SectionSheetsScaleLengthAndLevelsOntoTheSheet) {
  WriteShippedDxfTemplates();
  struct Case {
    double length, top, bottom, hScale, vScale;
    const char* x;
    const char* y;
  };
  const Case cases[] = {
      {0, 10, -10, 100, 100, "260.0", "250.0"},     // 20 m: 200 mm + 50
      {10, 0, 0, 100, 100, "260.0", "200.0"},       // a flat section: at least 200
      {80, 30, -10, 100, 200, "800.0", "250.0"},    // 80 m at 1:100; 40 m at 1:200
      {80, 30, -10, 0, 0, "800.0", "450.0"},        // a scale of 0 draws at 1:100
  };
  for (const Case& c : cases) {
    OpenedSource& s = ProgramState().source;
    s.sectionLength = c.length;
    s.sectionTopLevel = c.top;
    s.sectionBottomLevel = c.bottom;
    s.horizontalScale = c.hScale;
    s.verticalScale = c.vScale;
    s.sectionPath = "C:\\in\\x.azw";
    std::string path;
    SheetTransform drawn;
    const SectionEntitiesWriter entities = [&](plat::fs::FileWriter& out, const std::string& p, LogTables&,
                                               const SheetTransform& sheet) {
      path = p;
      drawn = sheet;
      WriteEmptyEntitiesSection(out);
    };
    const std::string bytes =
        Save([&](plat::fs::FileWriter& out) { return WriteSectionDxfFile(out, s.sectionPath, entities); });
    EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 10"), c.x) << c.length;
    EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 20"), c.y) << c.length;
    EXPECT_EQ(path, "C:\\in\\x.azw");
    EXPECT_EQ(drawn.originX, 0.0);
    EXPECT_EQ(drawn.topLevel, c.top - c.bottom);
    EXPECT_EQ(drawn.horizontalScale, c.hScale);
    EXPECT_EQ(drawn.verticalScale, c.vScale);
  }
}

TEST_F(DrawingFilesTest, EveryKindsExtentsEncloseWhatItDraws) {
  // A drawing that reaches past its sheet on every side (a section's scale
  // labels left of 0, a far boring, a flag above the top): the header's
  // extents are the sheet joined with what was drawn, 1 beyond it.
  WriteShippedDxfTemplates();
  Tables().Z[45] = "12.0";
  auto draw = [](plat::fs::FileWriter& out) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    out.Write(DxfLine("S-TTL-GRD", 1000, -13.75, -5.0, 813.75, 240.0));
    out.Write(DxfCircle("S-TTL-GRD", 1001, 100.0, 600.0, 4.0));
    out.Write("  0\r\nENDSEC\r\n");
  };
  for (int kind : {2, 3, 4, 5, 6, 7, 8}) {
    std::string bytes;
    if (kind == 7) {
      ProgramState().source.sectionPath = "C:\\in\\x.azw";
      const SectionEntitiesWriter entities = [&](plat::fs::FileWriter& out, const std::string&, LogTables&,
                                                 const SheetTransform&) { draw(out); };
      bytes = Save([&](plat::fs::FileWriter& out) { return WriteSectionDxfFile(out, "C:\\in\\x.azw", entities); });
    } else {
      const LogEntitiesWriter entities = [&](plat::fs::FileWriter& out, int, const LogTables&,
                                             const SheetTransform&) { draw(out); };
      bytes = Save([&](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, kind, entities); });
    }
    EXPECT_EQ(ValueAfter(bytes, "$EXTMIN", " 10"), "-14.8") << kind;
    EXPECT_EQ(ValueAfter(bytes, "$EXTMIN", " 20"), "-6.0") << kind;
    EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 10"), "814.8") << kind;
    EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 20"), "605.0") << kind;
    // The entities themselves are written as drawn, after the header.
    EXPECT_NE(bytes.find(DxfLine("S-TTL-GRD", 1000, -13.75, -5.0, 813.75, 240.0)), std::string::npos) << kind;
    EXPECT_LT(bytes.find("$EXTMAX"), bytes.find("ENTITIES")) << kind;
  }
}

// The drawers only read the tables: what the log keeps of a drawing is done
// before they are called. The styled log leaves the last test's end depth in
// cell 46; a simplified log with the in-situ strip placed gives a test without
// a bottom its top depth.
TEST_F(DrawingFilesTest, TheLogIsPreparedBeforeItsDrawers) {
  WriteShippedDxfTemplates();
  Settings().ints[kTestMarkLine] = 1;  // the in-situ strip placed
  for (int kind : {8, 2}) {
    LogTables& t = Tables();
    ClearBoringTables(t);
    t.Z[kTitleGeologyBottom] = "8.00";
    t.C(1, kSptDepthColumn) = "5.00", t.C(1, kSptBlowsColumn) = "12";
    t.G(1, kInSituTopColumn) = "2.00";
    std::string cell46, bottom;
    const LogEntitiesWriter entities = [&](plat::fs::FileWriter& out, int, const LogTables& tables,
                                           const SheetTransform&) {
      cell46 = tables.Z[kTitleSptBottom];
      bottom = tables.G(1, kInSituBottomColumn);
      WriteEmptyEntitiesSection(out);
    };
    Save([&](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, kind, entities); });
    EXPECT_EQ(cell46, kind == 8 ? "5.30" : "") << kind;
    EXPECT_EQ(bottom, kind == 8 ? "" : "2.00") << kind;
  }
}
