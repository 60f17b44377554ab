// Every column drawer composed into one DXF with the shipped templates,
// checked from outside with ezdxf and rendered to a PNG.
#include <cctype>
#include <filesystem>
#include <string>

#include "dravix/draw/graphs/graph_drawers.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/strips/strip_drawers.h"
#include "dravix/draw/drawing_files.h"
#include "dravix/dxf/dxf_file.h"
#include "tests/dravix/draw/column_drawer_fixture.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

namespace {

// A small log of 10 m holding something for every drawer.
void FillLog(LogTables& t) {
  t.Z[45] = "10.00";
  const char* blows[] = {"3", "5", "8/30", "12", "20", "30/30", "50/20", "50/10", "", "60/15"};
  // Ten rows, one per metre, give the borehole tables the values that the penetration, core,
  // Swedish and rock-class drawers read; blow row 9 is left empty as a gap.
  for (int r = 1; r <= 10; ++r) {
    t.C(r, 1) = plat::Format("%d.15", r - 1);
    t.C(r, 2) = blows[r - 1];
    t.C(r, 3) = plat::Format("%d", (r * 37) % 100);  // qu
    t.c(r, 1) = plat::Format("%d.00", r);
    t.c(r, 2) = r == 5 ? "" : plat::Format("%d", r % 4);  // Swedish: hundreds, with one gap
    t.c(r, 3) = plat::Format("%d", r * 20);
    t.o(r, 1) = plat::Format("%d.00", r);
    t.o(r, 2) = plat::Format("%d", 10 + r * 7);  // core length
    t.o(r, 3) = plat::Format("%d", (r * 29) % 100);  // RQD
    // A single row with a different value, so the drawer has a change to draw mid-log.
    t.o(r, 4) = r == 6 ? "40" : "32";
    t.A(r, 1) = plat::Format("%d.50", r - 1);
    t.A(r, 7) = r % 2 ? "4" : "0";
    t.S(r, 1) = plat::Format("%d.00", r);
    // The three values cycle down the rows; the check later expects "CL" and "CM" as separate
    // texts out of "CL～CM".
    t.S(r, 8) = r % 3 == 0 ? "CL～CM" : (r % 3 == 1 ? "CH" : "DNCL");
  }
  // Three intervals each: P from 2-3, 5-6 and 8-9 m, E from 2.00-2.80, 4.00-4.80 and 6.00-6.80 m,
  // and G starting at 3.50, 6.50 and 9.50 m; G's second row has no end, to exercise an open
  // interval.
  for (int r = 1; r <= 3; ++r) {
    t.P(r, 1) = plat::Format("%d.00", r * 3 - 1);
    t.P(r, 2) = plat::Format("%d.00", r * 3);
    t.P(r, 4) = r == 2 ? "15" : "4";
    t.P(r, 9) = r == 3 ? "4" : "";
    t.E(r, 1) = plat::Format("%d.00", r * 2);
    t.E(r, 2) = plat::Format("%d.80", r * 2);
    t.E(r, 6) = r == 2 ? "1" : "0";
    t.G(r, 1) = plat::Format("%d.50", r * 3);
    t.G(r, 2) = r == 2 ? "" : plat::Format("%d.00", r * 3 + 1);
  }
  // Six zone names, one per interval from r.20 to r.70 m, so each name in the list gets drawn
  // once.
  const char* zones[] = {"角礫", "砂状", "粘土状", "シーム", "マイロナイト", "カタクレーサイト"};
  for (int r = 1; r <= 6; ++r) {
    t.V(r, 1) = plat::Format("%d.20", r);
    t.V(r, 2) = plat::Format("%d.70", r);
    t.V(r, 3) = zones[r - 1];
  }
  t.c(9, 2) = "6";  // beyond the scale of 400
  // Two water levels, the second with a remark in column 3.
  t.W(1, 1) = "-2.40";
  t.W(2, 1) = "-3.00", t.W(2, 3) = "無し";
}

// A frame from x1 to x2 (sheet millimetres) over the whole log.
EntityHandle Frame(plat::fs::FileWriter& out, const SheetTransform& sheet, EntityHandle h, double x1, double x2) {
  // Level 0 and level 10 bound the frame vertically, converted to sheet y, while x1 and x2 are
  // converted with ToSheetX.
  const double top = sheet.LevelToSheetY(0), bottom = sheet.LevelToSheetY(10);
  return WriteDxfDividedBox(out, "FRAME", h, sheet.ToSheetX(x1), bottom, sheet.ToSheetX(x2), top, 1);
}

}  // namespace

class ColumnDrawersDxfTest : public ColumnDrawerTest {
 protected:
  // What draws the log: the test's own entities.
  LogEntitiesWriter entities_;
};

TEST_F(ColumnDrawersDxfTest, EveryDrawerComposedIsAuditCleanAndRenders) {
  // The data folder and the templates are set up before WriteLogDxfFile runs further down.
  ProgramState().paths.dataFolder = "C:\\PawlgGT\\Borlex2026";
  WriteShippedDxfTemplates();
  FillLog(Tables());
  ConversionSettings& s = Settings();
  s.ints[28] = 1;
  s.ints[52] = 0, s.ints[53] = 2, s.ints[54] = 2;
  s.ints[64] = 0, s.ints[65] = 1, s.ints[66] = 0;
  EntityHandle last = 0;
  // The lambda writes the whole ENTITIES section itself; each drawer takes the handle the previous
  // one returned, so handles stay unique, and the last one is kept to count entities afterwards.
  entities_ = [&](plat::fs::FileWriter& out, int, const LogTables& tables, const SheetTransform& sheet) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    const std::string T = "S-BGD-TXT", G = "S-BGD-GRF", F = "S-BGD-FRM";
    EntityHandle h = kFirstEntityHandle;
    // Each graph in a column of its own, as a log lays them out: graphs drawn
    // over each other would print their values over each other.
    for (auto [x1, x2] : {std::pair{20.0, 28.0}, {30.0, 40.0}, {45.0, 85.0}, {90.0, 130.0}, {135.0, 175.0},
                          {178.0, 181.0}, {183.0, 186.0}, {190.0, 230.0}, {235.0, 275.0}, {280.0, 320.0}})
      h = Frame(out, sheet, h, x1, x2);
    h = DrawLayerDepthLabels(out, tables, sheet, T, h, sheet.ToSheetX(20), sheet.ToSheetX(28), 0);
    h = DrawFaultZoneMarks(out, tables, sheet, F, h, sheet.ToSheetX(20), sheet.ToSheetX(28));
    h = DrawRockClassColumn(out, tables, sheet, T, G, h, sheet.ToSheetX(30), sheet.ToSheetX(40));
    h = DrawGraphColumnA(out, tables, sheet, T, G, h, sheet.ToSheetX(45), sheet.ToSheetX(85), 50, 0, 0, 0);
    h = DrawQuGraph(out, tables, sheet, T, G, h, sheet.ToSheetX(45), sheet.ToSheetX(85), 100, 1);
    h = DrawRqdGraph(out, tables, sheet, T, G, h, sheet.ToSheetX(90), sheet.ToSheetX(130), 100, 0, 1);
    h = DrawCoreLengthGraph(out, tables, sheet, T, G, h, sheet.ToSheetX(190), sheet.ToSheetX(230), 100, 1, 1);
    h = DrawLugeonGraph(out, tables, sheet, T, G, h, sheet.ToSheetX(235), sheet.ToSheetX(275), 20, 0);
    h = DrawSwedishGraph(out, tables, sheet, T, G, h, sheet.ToSheetX(135), sheet.ToSheetX(175), 400, 0, 2, 1);
    h = DrawGraphColumnB(out, tables, sheet, T, G, h, sheet.ToSheetX(280), sheet.ToSheetX(320), 50, 1);
    h = DrawGraphColumnC(out, tables, sheet, T, G, h, sheet.ToSheetX(135), sheet.ToSheetX(175), 0, 0);  // full scale 0: nothing
    h = DrawSampleColumn(out, tables, sheet, F, h, sheet.ToSheetX(178), sheet.ToSheetX(181));
    h = DrawInSituTestColumn(out, tables, sheet, F, h, sheet.ToSheetX(183), sheet.ToSheetX(186));
    h = DrawWaterLevelColumn(out, tables, sheet, F, h, sheet.ToSheetX(20), sheet.ToSheetX(16));
    h = DrawWaterLevelMark(out, sheet, F, h, sheet.ToSheetX(12), 7, sheet.ScaleToSheetX(2), 3, 1);
    h = DrawWaterLevelMark(out, sheet, F, h, sheet.ToSheetX(12), 8, sheet.ScaleToSheetX(2), 3, 2);
    last = h;
    out.Write("  0\r\nENDSEC\r\n");
  };
  {
    plat::fs::FileWriter out;
    ASSERT_TRUE(out.Create("C:\\columns.dxf"));
    WriteLogDxfFile(out, 2, entities_);
    ASSERT_TRUE(out.Close());
  }
  std::string bytes;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\columns.dxf", bytes));
  // The copy is lowercased so that a number formatted as nan or inf is caught whatever its case.
  std::string lower(bytes);
  for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  EXPECT_EQ(lower.find("nan"), std::string::npos);
  EXPECT_EQ(lower.find("inf"), std::string::npos);
  // Each fault the text check finds is reported as its own failure.
  for (const std::string& f : drawing_check::Check(bytes, true).faults) ADD_FAILURE() << f;

  const std::filesystem::path png = root / "columns.png";
  // ezdxf audits the file and renders it to a PNG, and the report lists what it found line by
  // line.
  const DxfCheck check = CheckDxf(root / "columns.dxf", png);
  EXPECT_EQ(check.status, 0) << check.report;
  EXPECT_TRUE(check.Has("audit clean")) << check.report;
  // Handles count up from kFirstEntityHandle by one per entity, so the span up to the last handle
  // is the number of entities expected.
  EXPECT_TRUE(check.Has(plat::Format("entities %d", last - kFirstEntityHandle))) << check.report;
  // Each expected line is converted with Cp932ToUtf8 before it is matched against the report.
  for (const char* line : {"text S-BGD-TXT 30/300", "text S-BGD-TXT 〔58〕", "text S-BGD-TXT 4以上", "text S-BGD-TXT 15",
                           "text S-BGD-TXT 0.50", "text S-BGD-TXT CL", "text S-BGD-TXT CM", "text S-BGD-TXT >"})
    EXPECT_TRUE(check.Has(plat::Cp932ToUtf8(line))) << line << "\n" << check.report;
  // A PNG over 1000 bytes shows something was rendered; the exists check keeps file_size from
  // being called on a missing file.
  EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 1000u);
}
