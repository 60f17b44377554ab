#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "dravix/draw/geology_column.h"
#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/dxf/patterns/pattern_codes.h"
#include "dravix/dxf/patterns/pattern_cores.h"
#include "dravix/draw/drawing_files.h"
#include "dravix/dxf/dxf_file.h"
#include "dravix/settings.h"
#include "tests/dravix/dravix_fixture.h"
#include "tests/dravix/dxf/dxf_test_file.h"

using namespace dravix;

namespace {

struct SheetBand {
  const char* name;
  PatternDrawer draw;
};

const SheetBand kBands[] = {
    {"chain code 1", DrawPattern1},
    {"circles 200", DrawCirclePattern<200>},
    {"rings 300", DrawCirclePattern<300>},
    {"rings 1400", DrawCirclePattern<1400>},
    {"circles 3500", DrawCirclePattern<3500>},
    {"rings 3600", DrawCirclePattern<3600>},
    {"rings 4400", DrawCirclePattern<4400>},
    {"well fill", DrawWellFillPattern},
    {"triangles 1100", DrawPattern1100},
    {"crosses and dots 2200", DrawPattern2200},
    {"strokes 4100", DrawPattern4100},
    {"triangles and dots 5100", DrawPattern5100},
    {"triangles and arcs 5200", DrawPattern5200},
    {"triangles and strokes 5300", DrawPattern5300},
    {"nested triangles 8300", DrawPattern5000},
    {"nested triangles and strokes 5400", DrawPattern5400},
};

// Handles and boxes of the bands drawn.
struct Drawn {
  const char* name;
  EntityHandle first, next;
  double x1, y1, x2, y2;
};

// "HANDLE XMIN YMIN XMAX YMAX" lines of tests/tools/dxf_extents.py.
std::string Extents(const std::filesystem::path& dxf) {
  return CommandOutput("/usr/bin/python3 '" TEST_SOURCE_DIR "/tools/dxf_extents.py' '" + dxf.string() + "'");
}

}  // namespace

class PatternSheet : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    ProgramState().paths.dataFolder = "C:\\PawlgGT\\Borlex2026";
    SetDefaultSystemSettings();
    WriteShippedDxfTemplates();
  }
  // What draws the log: the test's own entities.
  LogEntitiesWriter entities_;
  // Writes the log drawing to C:\<name> and renders it to <pngName>: a clean
  // audit and a picture; extents gets the boxes of its entities.
  void WriteAndRender(const std::string& name, const std::string& pngName, DxfCheck& check, std::string& extents) {
    plat::fs::FileWriter out;
    ASSERT_TRUE(out.Create("C:\\" + name));
    WriteLogDxfFile(out, 2, entities_);
    ASSERT_TRUE(out.Close());
    const std::filesystem::path dxf = root / name;
    const std::filesystem::path png = root / pngName;
    check = CheckDxf(dxf, png);
    EXPECT_EQ(check.status, 0) << check.report;
    EXPECT_TRUE(check.Has("audit clean")) << check.report;
    EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 1000u);
    extents = Extents(dxf);
  }
  // Every entity inside the band its handle falls in; every entity of the
  // bands is checked. Returns how many entities the bands hold.
  static int ExpectInBands(const std::string& extents, const std::vector<Drawn>& drawn) {
    std::istringstream lines(extents);
    std::string handle;
    double x0, y0, x1, y1;
    int checked = 0;
    while (lines >> handle >> x0 >> y0 >> x1 >> y1) {
      const EntityHandle h = static_cast<EntityHandle>(std::stoul(handle, nullptr, 16));
      for (const Drawn& d : drawn) {
        if (h < d.first || h >= d.next) continue;
        const double tolerance = 1e-4;
        EXPECT_GE(x0, d.x1 - tolerance) << d.name << " " << handle;
        EXPECT_LE(x1, d.x2 + tolerance) << d.name << " " << handle;
        EXPECT_GE(y0, d.y1 - tolerance) << d.name << " " << handle;
        EXPECT_LE(y1, d.y2 + tolerance) << d.name << " " << handle;
        ++checked;
      }
    }
    int expected = 0;
    for (const Drawn& d : drawn) expected += d.next - d.first;
    EXPECT_EQ(checked, expected);
    return expected;
  }
};

// One band per core, full and half filled, in a drawing composed with the
// templates: a clean audit, every entity inside its band, and a PNG.
TEST_F(PatternSheet, EveryCoreFullAndHalfFilledStaysInItsBand) {
  Tables().Z[45] = "20";
  std::vector<Drawn> drawn;
  entities_ = [&](plat::fs::FileWriter& out, int, const LogTables&, const SheetTransform&) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    EntityHandle h = kFirstEntityHandle;
    const double w = 12, height = 40;
    int i = 0;
    for (const SheetBand& b : kBands) {
      for (double f : {1.0, 0.5}) {
        const double x1 = 5 + i * 16, y1 = f == 1.0 ? 140 : 80;
        // The frame of the band first.
        h = WriteDxfDividedBox(out, "FRAME", h, x1, y1, x1 + w, y1 + height, 1);
        const EntityHandle first = h;
        h = b.draw(out, "S-BGD-BRG", h, x1, y1, x1 + w, y1 + height, f);
        drawn.push_back({b.name, first, h, x1, y1, x1 + w, y1 + height});
      }
      ++i;
    }
    out.Write("  0\r\nENDSEC\r\n");
  };
  DxfCheck check;
  std::string extents;
  ASSERT_NO_FATAL_FAILURE(WriteAndRender("sheet.dxf", "pattern_sheet.png", check, extents));
  EXPECT_GT(ExpectInBands(extents, drawn), 500);
}

// Every code in its own band of a 40 mm column, the group symbols and the
// code that draws nothing included: a clean audit, every code but 9900
// writes, every entity inside its band (the nested triangles, taller than
// the band, cut at its bottom), and a PNG.
TEST_F(PatternSheet, EveryCodeInItsBandOfAColumn) {
  const int kCodes[] = {1,     2,     3,     4,     5,     6,     7,     8,     10,    20,    30,    40,    50,
                        100,   200,   300,   400,   500,   600,   700,   800,   900,   1100,  1200,  1300,  1400,
                        1500,  1600,  1700,  2100,  2200,  2300,  2400,  2500,  2600,  2700,  2800,  2900,  3000,
                        3100,  3300,  3400,  3500,  3600,  3800,  4100,  4200,  4300,  4400,  4500,  4600,  4700,
                        4800,  4900,  5000,  5100,  5200,  5300,  5400,  6100,  6200,  6300,  6400,  6800,  6900,
                        8100,  8200,  8300,  8400,  8500,  8600,  8700,  9100,  9200,  9300,  9900,  10000, 10001,
                        10002, 10003, 10004, 10010, 10030, 10091, 10094};
  Tables().Z[45] = "20";
  std::vector<Drawn> drawn;
  std::vector<std::string> names;
  names.reserve(std::size(kCodes));
  entities_ = [&](plat::fs::FileWriter& out, int, const LogTables&, const SheetTransform&) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    EntityHandle h = kFirstEntityHandle;
    const double w = 40, height = 30;
    int i = 0;
    for (int code : kCodes) {
      const double x1 = 5 + (i / 18) * 50, y1 = 560 - (i % 18) * height;
      ++i;
      h = WriteDxfDividedBox(out, "FRAME", h, x1, y1, x1 + w, y1 + height, 1);
      const EntityHandle first = h;
      h = code >= 10000 && code <= 10004 ? DrawGroupSymbol(out, "S-BGD-BRG", h, code, x1, y1, x1 + w, y1 + height)
                                         : DrawGeologySymbol(out, "S-BGD-BRG", h, code, x1, y1, x1 + w, y1 + height, 1.0);
      names.push_back(std::to_string(code));
      drawn.push_back({names.back().c_str(), first, h, x1, y1, x1 + w, y1 + height});
      EXPECT_EQ(h > first, code != 9900) << code;
    }
    out.Write("  0\r\nENDSEC\r\n");
  };
  DxfCheck check;
  std::string extents;
  ASSERT_NO_FATAL_FAILURE(WriteAndRender("codes.dxf", "pattern_codes.png", check, extents));
  ExpectInBands(extents, drawn);
  const std::filesystem::path png = root / "pattern_codes.png";
  if (const char* keep = std::getenv("PATTERN_SHEET_PNG")) std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
}

// A geology column of five layers in a composed drawing: one code, two codes
// at 30 percent, two patterns side by side with a divider, a split boundary
// and the circle chains; a clean audit, every entity within the column, and
// a PNG.
TEST_F(PatternSheet, AGeologyColumnAuditsCleanAndRenders) {
  Tables().Z[45] = "11";
  Tables().Z[50] = "1";
  struct Row {
    const char *depth, *name, *split, *code, *code2, *flags, *percent;
  };
  const Row rows[] = {{"2", "sand", "", "3300", "", "4", ""},
                      {"5", "gravel", "", "2100", "4100", "4", "30"},
                      {"7", "mixed", "", "93344", "", "4", "50"},
                      {"8", "tuff", "x", "1100", "", "20", "40"},
                      {"11", "clay", "", "1", "", "4", ""}};
  int r = 1;
  for (const Row& row : rows) {
    TextTable& a = Tables().A;
    a(r, 1) = row.depth, a(r, 2) = row.name, a(r, 3) = row.split, a(r, 5) = row.code, a(r, 6) = row.code2;
    a(r, 7) = row.flags, a(r, 9) = row.percent;
    ++r;
  }
  EntityHandle next = 0;
  entities_ = [&](plat::fs::FileWriter& out, int, const LogTables& tables, const SheetTransform& sheet) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    next = DrawGeologyColumn(out, tables, sheet, "S-BGD-BRG", kFirstEntityHandle, 10, 30, 0);
    out.Write("  0\r\nENDSEC\r\n");
  };
  DxfCheck check;
  std::string extents;
  ASSERT_NO_FATAL_FAILURE(WriteAndRender("column.dxf", "geology_column.png", check, extents));
  EXPECT_TRUE(check.Has(plat::Format("entities %d", next - kFirstEntityHandle))) << check.report;
  // The column is 11 m deep at 1:100: y from 0 to 110, x from 10 to 30.
  std::istringstream lines(extents);
  std::string handle;
  double x0, y0, x1, y1;
  int checked = 0;
  while (lines >> handle >> x0 >> y0 >> x1 >> y1) {
    EXPECT_GE(x0, 10 - 1e-4) << handle;
    EXPECT_LE(x1, 30 + 1e-4) << handle;
    EXPECT_GE(y0, -1e-4) << handle;
    EXPECT_LE(y1, 110 + 1e-4) << handle;
    ++checked;
  }
  EXPECT_EQ(checked, next - kFirstEntityHandle);
}

// Fill (10030, the nested triangles 0.9 w tall) from 15.0 to 16.5 m between
// loam and talus, and below the talus a band split at 30 percent with the
// fill on its right: no pattern entity crosses a layer boundary or the split,
// a clean audit, and a PNG (PATTERN_COLUMN_PNG keeps it).
TEST_F(PatternSheet, AThinFillLayerStaysBetweenItsBoundaries) {
  Tables().Z[45] = "20";
  struct Row {
    const char *depth, *name, *code, *code2, *percent, *note;
  };
  const Row rows[] = {{"15.0", "ローム", "3300", "", "", ""},
                      {"16.5", "埋土", "10030", "", "", ""},
                      {"18.0", "崖錐堆積物", "10040", "", "", ""},
                      {"20.0", "砂礫", "2100", "10030", "30", "砂礫と埋土の互層"}};
  int r = 1;
  for (const Row& row : rows) {
    TextTable& a = Tables().A;
    a(r, 1) = row.depth, a(r, 2) = row.name, a(r, 5) = row.code, a(r, 6) = row.code2, a(r, 7) = "4";
    a(r, 9) = row.percent, a(r, 11) = row.note;
    ++r;
  }
  EntityHandle next = 0;
  entities_ = [&](plat::fs::FileWriter& out, int, const LogTables& tables, const SheetTransform& sheet) {
    out.Write("  0\r\nSECTION\r\n  2\r\nENTITIES\r\n");
    next = DrawGeologyColumn(out, tables, sheet, "S-BGD-BRG", kFirstEntityHandle, 10, 30, 0);
    out.Write("  0\r\nENDSEC\r\n");
  };
  DxfCheck check;
  std::string extents;
  ASSERT_NO_FATAL_FAILURE(WriteAndRender("fill.dxf", "fill_column.png", check, extents));
  if (const char* keep = std::getenv("PATTERN_COLUMN_PNG"))
    std::filesystem::copy_file(root / "fill_column.png", keep, std::filesystem::copy_options::overwrite_existing);
  // 20 m at 1:100: the boundaries at y = 50, 35, 20 and 0; the four boundary
  // lines come last. The split band (y 0..20) divides at x = 10 + 0.3 * 20.
  const EntityHandle patternsEnd = next - 4;
  const double kAllowed = 0.05;
  std::istringstream lines(extents);
  std::string handle;
  double x0, y0, x1, y1;
  int patterns = 0;
  while (lines >> handle >> x0 >> y0 >> x1 >> y1) {
    if (static_cast<EntityHandle>(std::stoul(handle, nullptr, 16)) >= patternsEnd) continue;
    ++patterns;
    EXPECT_GE(x0, 10 - kAllowed) << handle;
    EXPECT_LE(x1, 30 + kAllowed) << handle;
    EXPECT_GE(y0, -kAllowed) << handle;
    EXPECT_LE(y1, 200 + kAllowed) << handle;
    for (double boundary : {50.0, 35.0, 20.0})
      EXPECT_FALSE(y0 < boundary - kAllowed && y1 > boundary + kAllowed) << handle << " crosses y " << boundary;
    if (y1 <= 20 + kAllowed) {
      EXPECT_FALSE(x0 < 16 - kAllowed && x1 > 16 + kAllowed) << handle << " crosses the split";
    }
  }
  EXPECT_GT(patterns, 100);
}
