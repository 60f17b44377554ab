#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/dxf_file.h"
#include "dravix/dxf/entity_writer.h"
#include "tests/dravix/dravix_fixture.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

class DxfFileTest : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    ProgramState().paths.dataFolder = "C:\\PawlgGT\\Borlex2026";
    SetDefaultSystemSettings();
  }
  void TearDown() override {
    TheDxfEntityWriters() = {};
    DravixTest::TearDown();
  }
  void ShipTemplates() {
    for (const char* name : {"Hdr.ndx", "Cls.ndx", "Tbl.ndx", "Blk.ndx", "Obj.ndx"}) WriteData(name, Shipped(name));
  }
  // Runs write into "C:\out.dxf"; returns its bytes.
  std::string Save(const std::function<std::string(plat::fs::FileWriter&)>& write, std::string* shown = nullptr) {
    plat::fs::FileWriter out;
    EXPECT_TRUE(out.Create("C:\\out.dxf"));
    const std::string text = write(out);
    EXPECT_TRUE(out.Close());
    if (shown) *shown = text;
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\out.dxf", bytes);
    return bytes;
  }
  std::filesystem::path OutPath() const { return root / "out.dxf"; }
  // The extents and limits the header got: the lines after " 10"/" 20" of
  // $EXTMAX and $LIMMAX.
  static std::string ValueAfter(const std::string& bytes, const std::string& variable, const std::string& code) {
    const std::size_t v = bytes.find("\r\n" + variable + "\r\n");
    const std::size_t c = bytes.find("\r\n" + code + "\r\n", v);
    if (v == std::string::npos || c == std::string::npos) return "?";
    const std::size_t from = c + code.size() + 4;
    return bytes.substr(from, bytes.find("\r\n", from) - from);
  }
};

TEST_F(DxfFileTest, TemplatesAreCopiedThroughTheirFirstEndsecLine) {
  WriteData("Hdr.ndx", Lines({"  0", "SECTION", " 10", "&EXTMAX10", " 20", "&EXTMAX20", "&LIMMAX10 x", "&LIMMAX20",
                              "  0", "ENDSEC", "  0", "SECTION"}));
  WriteData("Cls.ndx", "a\r\n0\r\n\r\nb\nlast without line end");  // no ENDSEC: copied whole
  WriteData("Tbl.ndx", Lines({"t", "  0", "ENDSEC", "  0", "SECTION", "  2", "MORE", "  0", "ENDSEC"}));
  WriteData("Obj.ndx", "o\nENDSEC extra\nafter\n");
  Tables().Z[45] = "12.3";
  std::string shown;
  const std::string bytes = Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 3); }, &shown);
  EXPECT_EQ(bytes, Lines({"  0", "SECTION", " 10", "260.0", " 20", "140.0", "420.0", "420.0", "  0", "ENDSEC",  //
                          "a", "0", "", "b", "last without line end",                                         //
                          "t", "  0", "ENDSEC",                                                                //
                          "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC",                                //
                          "o", "ENDSEC extra",                                                                 //
                          "  0", "EOF"}));
  EXPECT_EQ(shown, Lines({"  0", "SECTION", " 10", "&EXTMAX10", " 20", "&EXTMAX20", "&LIMMAX10 x", "&LIMMAX20", "  0",
                          "ENDSEC"}));
  EXPECT_TRUE(fe.Messages().empty());
}

TEST_F(DxfFileTest, AMissingHeaderIsSaidAndTheRestIsWritten) {
  WriteData("Tbl.ndx", Lines({"  0", "ENDSEC"}));
  Tables().Z[45] = "5";
  std::string shown;
  const std::string bytes = Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 2); }, &shown);
  EXPECT_EQ(bytes, Lines({"  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0", "EOF"}));
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].id, 401);
  EXPECT_EQ(fe.Messages()[0].text, "ファイルが見つかりません.\n( DxfSystem )");
  EXPECT_EQ(shown, "ファイルが見つかりません.\n( DxfSystem )");
}

TEST_F(DxfFileTest, TheShownTextIsTheFirstSixteenHeaderLines) {
  ShipTemplates();
  Tables().Z[45] = "10";
  std::string shown;
  Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 2); }, &shown);
  EXPECT_EQ(shown, Lines({"  0", "SECTION", "  2", "HEADER", "  9", "$ACADVER", "  1", "AC1015", "  9",
                          "$DWGCODEPAGE", "  3", "ANSI_932", "  9", "$INSUNITS", " 70", "     4"}));
}

TEST_F(DxfFileTest, GeologyDepthCellsAndRounding) {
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
    EXPECT_DOUBLE_EQ(CheckGeologyDepths(), c.depth) << c.z45;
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

TEST_F(DxfFileTest, AStyledLogWithoutTotalDepthTakesTheDeepestItHolds) {
  LogTables& t = Tables();
  EXPECT_DOUBLE_EQ(DeepestLogDepth(), 0.0);
  EXPECT_FALSE(StyledLogDepthKnown());
  t.A(1, 1) = "3.20", t.A(2, 1) = "7.80";
  t.C(1, 1) = "8.15";
  t.W(1, 1) = "-9.40";  // a reading 9.40 m below the ground
  t.W(2, 1) = "2.00";   // one above it counts for nothing
  t.K(1, 1) = "1.00", t.K(1, 2) = "8.60";
  EXPECT_DOUBLE_EQ(DeepestLogDepth(), 9.4);
  EXPECT_TRUE(StyledLogDepthKnown());
  t.Z[45] = "", t.Z[46] = "";
  // Kind 8 takes it without a word; the simplified logs keep their message.
  EXPECT_DOUBLE_EQ(CheckGeologyDepths(8), 10);
  EXPECT_EQ(t.SectionHeader[8], "9.40");
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_DOUBLE_EQ(CheckGeologyDepths(2), 1);
  EXPECT_EQ(fe.Messages().size(), 1u);
}

TEST_F(DxfFileTest, TheStyledLogIsDrawnInSheetMillimetres) {
  ShipTemplates();
  Settings().reals[kUnitXLine] = 2.5;
  Settings().reals[kUnitYLine] = 4;
  ProgramState().sourceFileKind = 510;
  Tables().Z[45] = "49.5";
  TheSheetTransform().originX = 33;
  double unitX = 0, unitY = 0, origin = -1, top = -1;
  TheDxfEntityWriters().styledLog = [&](plat::fs::FileWriter& out) {
    unitX = UnitX();
    unitY = UnitY();
    origin = TheSheetTransform().originX;
    top = TheSheetTransform().topLevel;
    WriteEmptyEntitiesSection(out);
  };
  const std::string bytes = Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 8); });
  EXPECT_EQ(unitX, 1.0);
  EXPECT_EQ(unitY, 1.0);
  EXPECT_EQ(origin, 0.0);
  EXPECT_EQ(top, 50.0);
  EXPECT_EQ(Settings().reals[kUnitXLine], 2.5);
  EXPECT_EQ(Settings().reals[kUnitYLine], 4.0);
  EXPECT_EQ(Tables().SectionHeader[13], "510");
  EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 10"), "260.0");
  EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 20"), "510.0");
  EXPECT_EQ(ValueAfter(bytes, "$LIMMAX", " 10"), "420.0");
  EXPECT_EQ(ValueAfter(bytes, "$LIMMAX", " 20"), "530.0");
  // A simplified log keeps its units: 50 m at 4 units a millimetre.
  const std::string simple = Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 2); });
  EXPECT_EQ(ValueAfter(simple, "$EXTMAX", " 20"), "2010.0");
}

TEST_F(DxfFileTest, SectionSheetsScaleLengthAndLevelsOntoTheSheet) {
  ShipTemplates();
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
    TheDxfEntityWriters().section = [&](plat::fs::FileWriter& out, const std::string& p) {
      path = p;
      WriteEmptyEntitiesSection(out);
    };
    const std::string bytes = Save([&](plat::fs::FileWriter& out) { return WriteSectionDxfFile(out, s.sectionPath); });
    EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 10"), c.x) << c.length;
    EXPECT_EQ(ValueAfter(bytes, "$EXTMAX", " 20"), c.y) << c.length;
    EXPECT_EQ(path, "C:\\in\\x.azw");
    EXPECT_EQ(TheSheetTransform().originX, 0.0);
    EXPECT_EQ(TheSheetTransform().topLevel, c.top - c.bottom);
  }
}

// Every kind of entity in one file with the shipped templates: ezdxf reads
// it, its audit finds nothing, the counts are those written, the Japanese
// text reads back, and the drawing renders.
TEST_F(DxfFileTest, AComposedDrawingAuditsCleanAndRenders) {
  ShipTemplates();
  Tables().Z[45] = "20";
  const std::string kanji = "地質柱状図 ａ";
  TheDxfEntityWriters().simpleLog = [&](plat::fs::FileWriter& out, int) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    const std::string frame = "S-BGD-BRG", text = "S-BGD-BRG-HTXT", grid = "S-TTL-GRD";
    int h = kFirstEntityHandle;
    h = WriteDxfDividedBox(out, frame, h, 10, 0, 90, 200, 4);        // 7 LINEs
    h = WriteDxfDiagonalHatch(out, frame, h, 10, 150, 30, 190);      // w 20, 40 high: 5 LINEs
    h = WriteDxfDashedLineH(out, grid, h, 0, 100, 100, 0, 3, 2);     // 20 LINEs
    h = WriteDxfDashedLineV(out, grid, h, 95, 0, 0, 50, 5, 5);       // 5 LINEs
    out.Write(DxfDotLine(grid, h++, 0, 120, 100, 120));
    out.Write(DxfCircle(frame, h++, 50, 60, 8));
    out.Write(DxfArc(frame, h++, 50, 30, 10, 0, 180));
    out.Write(DxfEllipse(frame, h++, 70, 60, 10, 0, 0.5));  // major axis relative to the centre
    out.Write(DxfText(text, h++, 12, 205, 12, 205, 5, kanji, 0, 1, 0, 0));
    out.Write(DxfText(text, h++, 50, 80, 50, 80, 3.5, "N=12", 0, 1, 1, 2));
    out.Write(DxfText(text, h++, 5, 20, 5, 20, 3, "GL-2.00m", 90, 0.8, 0, 0));
    out.Write("  0\r\nENDSEC\r\n");
  };
  Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 2); });
  const std::filesystem::path png = root / "composed.png";
  const DxfCheck check = CheckDxf(OutPath(), png);
  EXPECT_EQ(check.status, 0) << check.report;
  EXPECT_TRUE(check.Has("audit clean")) << check.report;
  EXPECT_TRUE(check.Has("entities 44")) << check.report;
  EXPECT_TRUE(check.Has("count LINE S-BGD-BRG 12")) << check.report;
  EXPECT_TRUE(check.Has("count LINE S-TTL-GRD 26")) << check.report;
  EXPECT_TRUE(check.Has("count CIRCLE S-BGD-BRG 1")) << check.report;
  EXPECT_TRUE(check.Has("count ARC S-BGD-BRG 1")) << check.report;
  EXPECT_TRUE(check.Has("count ELLIPSE S-BGD-BRG 1")) << check.report;
  EXPECT_TRUE(check.Has("count TEXT S-BGD-BRG-HTXT 3")) << check.report;
  EXPECT_TRUE(check.Has("text S-BGD-BRG-HTXT " + plat::Cp932ToUtf8(kanji))) << check.report;
  EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 1000u);
}

TEST_F(DxfFileTest, TheShippedTemplatesAloneAuditClean) {
  ShipTemplates();
  Tables().Z[45] = "15";
  Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 2); });
  const DxfCheck check = CheckDxf(OutPath());
  EXPECT_EQ(check.status, 0) << check.report;
  EXPECT_TRUE(check.Has("audit clean")) << check.report;
  EXPECT_TRUE(check.Has("entities 0")) << check.report;
}

// The checker fails a file whose audit has to mend something.
TEST_F(DxfFileTest, TheCheckerFailsAFileTheAuditMends) {
  ShipTemplates();
  Tables().Z[45] = "15";
  TheDxfEntityWriters().simpleLog = [&](plat::fs::FileWriter& out, int) {
    std::string line = DxfLine("0", kFirstEntityHandle, 0, 0, 1, 1);
    line.replace(line.find("CONTINUOUS"), 10, "NOSUCHTYPE");  // an undefined linetype
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n" + line + "  0\r\nENDSEC\r\n");
  };
  Save([](plat::fs::FileWriter& out) { return WriteLogDxfFile(out, 2); });
  const DxfCheck check = CheckDxf(OutPath());
  EXPECT_EQ(check.status, 1) << check.report;
  EXPECT_FALSE(check.Has("audit clean")) << check.report;
}
