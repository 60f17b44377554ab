#include "tests/dravix/band_drawing_fixture.h"

#include "common/log_readers.h"
#include "dravix/draw/geology_column.h"
#include "dravix/dxf/patterns/geology_symbol.h"
#include "dravix/pattern_map.h"
#include "dravix/program_state.h"
#include "dravix/readers/tivra_file.h"
#include "platform/text.h"

using namespace dravix;

void BandDrawingTest::Load(const std::string& master, int flag) {
  WriteData(master, Shipped(master));
  LoadDxfPatternMap(kData + master, flag);
  ASSERT_TRUE(fe.Messages().empty()) << master;
}

long BandDrawingTest::ReadLayer(const std::string& name, double depth, int patternUpdate) {
  ClearBoringTables(Tables());
  borlex::ImportReaders() = {};  // each layer is a log of its own
  ParseTivraLine(Tables(), "$$A", patternUpdate);
  ParseTivraLine(Tables(), plat::Format("%.2f,", depth) + name + ",,,,,,,,,", patternUpdate);
  return plat::ParseInt(Tables().A(1, 5));
}

std::vector<WrittenEntity> BandDrawingTest::Band(const std::string& name, long* code, double width, double depth) {
  const long read = ReadLayer(name, depth);
  if (code) *code = read;
  return Drawn([&](plat::fs::FileWriter& out) {
    DrawGeologyBand(out, Tables(), SheetTransform{}, "G", 1000, 1, 0, width, 0, depth, 0);
  });
}

std::vector<WrittenEntity> BandDrawingTest::Pattern(long code, double height) {
  return Drawn([&](plat::fs::FileWriter& out) {
    DrawGeologySymbol(out, "G", 1000, static_cast<int>(code), 0, -height, kBandWidth, 0, 1.0);
  });
}

std::vector<WrittenEntity> BandDrawingTest::Drawn(const std::function<void(plat::fs::FileWriter&)>& draw) {
  const std::string path = "C:\\band.bin";
  {
    plat::fs::FileWriter out;
    EXPECT_TRUE(out.Create(path));
    draw(out);
    EXPECT_TRUE(out.Close());
  }
  std::string bytes;
  EXPECT_TRUE(plat::fs::ReadWholeFile(path, bytes));
  return ReadEntities(bytes);
}
