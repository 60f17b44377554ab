// Column-drawer tests: a fresh program state with the default settings, a
// sheet whose depth 0 lies at y = 100 (1:100, so a metre is 10 units), the
// bytes a drawer writes, and expected entity texts spelled out group by
// group, apart from the entity writer.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/program_state.h"
#include "platform/fs.h"
#include "tests/dravix/dravix_fixture.h"

class ColumnDrawerTest : public DravixTest {
 protected:
  // The sheet the drawers are handed: origin 0, depth 10 m at y = 0, 1:100,
  // units 1 (the default settings').
  static constexpr dravix::SheetTransform kSheet{0.0, 10.0};

  void SetUp() override {
    DravixTest::SetUp();
    dravix::SetDefaultSystemSettings();
  }
  // The bytes draw writes from handle 1000, and the handle it returns.
  std::string Drawn(const std::function<dravix::EntityHandle(plat::fs::FileWriter&, dravix::EntityHandle)>& draw,
                    dravix::EntityHandle* next = nullptr) {
    plat::fs::FileWriter out;
    EXPECT_TRUE(out.Create("C:\\drawn.bin"));
    const dravix::EntityHandle h = draw(out, dravix::kFirstEntityHandle);
    EXPECT_TRUE(out.Close());
    if (next) *next = h;
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\drawn.bin", bytes);
    return bytes;
  }

  // Expected entities: coordinates as written ("%.6f"), heights and width
  // factors as written ("%.1f"), handles in hexadecimal.
  static std::string Join(std::initializer_list<std::string> lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
  }
  static std::string Line(const char* handle, const char* layer, const char* x1, const char* y1, const char* x2,
                          const char* y2) {
    return Join({"  0", "LINE", "  5", handle, "100", "AcDbEntity", "  8", layer, "  6", "CONTINUOUS", " 62",
                 "     0", "100", "AcDbLine", " 10", x1, " 20", y1, " 30", "0.0", " 11", x2, " 21", y2, " 31", "0.0"});
  }
  static std::string Circle(const char* handle, const char* layer, const char* x, const char* y, const char* r) {
    return Join({"  0", "CIRCLE", "  5", handle, "100", "AcDbEntity", "  8", layer, " 62", "     0", "100",
                 "AcDbCircle", " 10", x, " 20", y, " 30", "0.0", " 40", r});
  }
  // Rotation 0.0, both points at (x, y); alignH and alignV as written ("     2").
  static std::string Text(const char* handle, const char* layer, const char* x, const char* y, const char* height,
                          const std::string& text, const char* width, const char* alignH, const char* alignV) {
    return Join({"  0", "TEXT", "  5", handle, "100", "AcDbEntity", "  8", layer, " 62", "     0", "100",
                 "AcDbText", " 10", x, " 20", y, " 30", "0.0", " 40", height, "  1", text, "50", "0.0", " 41", width,
                 " 72", alignH, " 11", x, " 21", y, " 31", "0.0", "100", "AcDbText", " 73", alignV});
  }
};
