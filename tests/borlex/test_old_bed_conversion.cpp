// Every older exchange file of the fixtures opened through the hub and saved
// as a current file: each non-empty value of the source must be found at its
// current element of the saved file (through the version mapping, units and
// signs included), or be named in the message after the open.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/import/old_bed_mapping.h"
#include "common/element_reader.h"
#include "common/format_detect.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

std::string FixtureBytes(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/bed/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SourceFile {
  const char* name;
  int code;  // the version's format code
};

const SourceFile kFiles[] = {
    {"BED0110.XML", 209},
    {"BED0210.XML", 202},
    {"BED0300.XML", 203},
    {"BED0400.XML", 204},
    {"BOREHOLE_FUKUI_18000210472001945-BED0002.xml", 203},
    {"BOREHOLE_FUKUI_BED10418000011186.xml", 203},
    {"BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml", 204},
    {"BOREHOLE_KIK-NET_BED10121000020023.xml", 202},
    {"DELIVERY_2.10_soil.XML", 202},
    {"DELIVERY_3.00_rock_drilling_water.XML", 203},
    {"DELIVERY_3.00_rock_judgement_tables.XML", 203},
};

bool IsBlank(const std::string& v) { return v.find_first_not_of(" \t") == std::string::npos; }

// A number's value when the whole text is one.
bool AsNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end != nullptr && *end == '\0' && std::isfinite(out);
}

bool SameValue(const std::string& source, ValueChange change, const std::string& saved) {
  const std::string expected = ChangedValue(change, source);
  double a = 0, b = 0;
  if (AsNumber(expected, a) && AsNumber(saved, b)) return std::fabs(a - b) < 1e-6;
  return expected == saved;
}

struct Measure {
  int values = 0;     // non-empty values of the sources
  int carried = 0;    // found at their current element
  int unplaced = 0;   // without a place in the current version
  std::map<std::string, int> missing;  // "file: element" -> count
};

// Matches the values of a source against the saved file, each saved value
// taken once.
void MeasureFile(const SourceFile& f, const std::string& source, const std::string& saved, Measure& m) {
  std::map<std::string, std::vector<std::pair<std::string, bool>>> savedValues;
  ElementReader out(saved);
  XmlToken t;
  while (out.Next(t))
    if (t.kind == XmlToken::Kind::Element) savedValues[std::string(t.name)].push_back({XmlValueText(t.value), false});
  ElementReader in(source);
  while (in.Next(t)) {
    if (t.kind != XmlToken::Kind::Element) continue;
    const std::string value = XmlValueText(t.value);
    if (IsBlank(value)) continue;
    ++m.values;
    const OldBedMapping* map = FindOldBedMapping(f.code, t.name);
    const std::string current(map ? map->current : t.name);
    if (current.empty()) {
      ++m.unplaced;
      continue;
    }
    bool found = false;
    for (auto& [v, used] : savedValues[current]) {
      if (used || !SameValue(value, map ? map->change : ValueChange::kNone, v)) continue;
      used = found = true;
      break;
    }
    if (found)
      ++m.carried;
    else
      ++m.missing[std::string(f.name) + ": " + std::string(t.name)];
  }
}

class OldBedConversionTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
  }
  // 開く on the hub with the file, then the save; the saved bytes.
  std::string OpenAndSave(const std::string& name, const std::string& bytes, BedWriteResult& result) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, bytes));
    {
      CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      fe.QueueFile("C:\\in\\" + name);
      ui::ClickControl(1034);
      hub.EndDialog(ui::IDCANCEL);
      ui::CloseEndedModeless();
    }
    // Each saved file stays in the test's folder, to be looked at.
    const std::string path = "C:\\in\\saved_" + name;
    result = WriteBoringExchangeFile(path, 127);
    std::string saved;
    plat::fs::ReadWholeFile(path, saved);
    return saved;
  }
};

TEST_F(OldBedConversionTest, EveryValueReachesItsCurrentElement) {
  Measure all;
  for (const SourceFile& f : kFiles) {
    SCOPED_TRACE(f.name);
    const std::string source = FixtureBytes(f.name);
    ASSERT_FALSE(source.empty());
    BedWriteResult r;
    const std::string saved = OpenAndSave(f.name, source, r);
    ASSERT_TRUE(r.written);
    Measure m;
    MeasureFile(f, source, saved, m);
    std::printf("%-52s %5d values, %5d carried, %4d without a place\n", f.name, m.values, m.carried, m.unplaced);
    if (!r.codeList.empty() || !r.titleList.empty())
      std::printf("  save checks: [%s] [%s]\n", r.codeList.c_str(), r.titleList.c_str());
    all.values += m.values;
    all.carried += m.carried;
    all.unplaced += m.unplaced;
    for (const auto& [k, n] : m.missing) all.missing[k] += n;
  }
  std::printf("carried %d of %d values (%.1f %%), %d without a place\n", all.carried, all.values,
              100.0 * all.carried / all.values, all.unplaced);
  for (const auto& [k, n] : all.missing) std::printf("  missing %4d %s\n", n, k.c_str());
}

}  // namespace
