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
#include "common/strings.h"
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

// A judgement table's cells are comma-separated on its page: a "," of a
// value is kept as "、" (as for a current file).
bool SameValue(const std::string& element, const std::string& source, ValueChange change, const std::string& saved) {
  std::string expected = ChangedValue(change, source);
  if (element.find("判定表") != std::string::npos) expected = StrReplaceAll(expected, ",", "、");
  if (change == ValueChange::kPartOfName) return saved.find(expected) != std::string::npos;
  double a = 0, b = 0;
  if (AsNumber(expected, a) && AsNumber(saved, b)) return std::fabs(a - b) < 1e-6;
  return expected == saved;
}

struct Measure {
  int values = 0;     // non-empty values of the sources
  int carried = 0;    // found at their current element
  int unplaced = 0;   // without a place in the current version
  std::map<std::string, int> unplacedByElement;
  std::map<std::string, int> missing;  // "file: element" -> count
};

const std::string kFreeInfo = "フリー情報";

// The lines of a free text that hold something, blanks around them cut.
std::vector<std::string> FreeLines(std::string_view raw) {
  std::vector<std::string> lines;
  std::istringstream text(StrReplaceAll(DecodeXmlValue(raw), "\r", "\n"));
  for (std::string line; std::getline(text, line);) {
    line = CleanEnteringText(line, false);
    const std::size_t first = line.find_first_not_of(" \t");
    if (first != std::string::npos) lines.push_back(line.substr(first, line.find_last_not_of(" \t") - first + 1));
  }
  return lines;
}

// Matches the values of a source against the saved file, each saved value
// taken once. The free information is text of several lines: each line of a
// source's free information, and of an element the source nests in it, is
// found as a line of the saved one.
void MeasureFile(const SourceFile& f, const std::string& source, const std::string& saved, Measure& m) {
  std::map<std::string, std::vector<std::pair<std::string, bool>>> savedValues;
  ElementReader out(saved);
  XmlToken t;
  while (out.Next(t)) {
    if (t.kind != XmlToken::Kind::Element) continue;
    if (t.name == kFreeInfo)
      for (const std::string& line : FreeLines(t.value)) savedValues[kFreeInfo].push_back({line, false});
    else
      savedValues[std::string(t.name)].push_back({XmlValueText(t.value), false});
  }
  ElementReader in(source);
  int freeDepth = 0;  // elements open inside a free information
  while (in.Next(t)) {
    if (freeDepth > 0 && t.kind == XmlToken::Kind::Start) ++freeDepth;
    if (freeDepth > 0 && t.kind == XmlToken::Kind::End) --freeDepth;
    if (freeDepth == 0 && t.kind == XmlToken::Kind::Start && t.name == kFreeInfo) freeDepth = 1;
    if (t.kind != XmlToken::Kind::Element) continue;
    const std::string value = XmlValueText(t.value);
    if (IsBlank(value)) continue;
    ++m.values;
    const std::string key = std::string(f.name) + ": " + std::string(t.name);
    if (freeDepth > 0 || t.name == kFreeInfo) {
      bool all = true;
      for (const std::string& line : FreeLines(t.value)) {
        bool found = false;
        for (auto& [v, used] : savedValues[kFreeInfo]) {
          if (used || v != line) continue;
          found = used = true;
          break;
        }
        all = all && found;
      }
      if (all)
        ++m.carried;
      else
        ++m.missing[key];
      continue;
    }
    const OldBedMapping* map = FindOldBedMapping(f.code, t.name);
    const std::string current(map ? map->current : t.name);
    if (current.empty()) {
      ++m.unplaced;
      ++m.unplacedByElement[std::string(t.name)];
      continue;
    }
    // A name joined from two takes no saved value for itself alone.
    const ValueChange change = map ? map->change : ValueChange::kNone;
    bool found = false;
    for (auto& [v, used] : savedValues[current]) {
      if (used || !SameValue(current, value, change, v)) continue;
      found = true;
      used = change != ValueChange::kPartOfName;
      break;
    }
    if (found)
      ++m.carried;
    else
      ++m.missing[key];
  }
}

// The message after the open lists each value without a place, by element.
std::string UnplacedMessage(const std::map<std::string, int>& unplaced) {
  if (unplaced.empty()) return std::string();
  std::string text = "現行の形式に入れる所がないため読み込めなかったデータがあります.\n";
  for (const auto& [element, n] : unplaced) text += plat::Format("　%s %d件\n", element.c_str(), n);
  return text;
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
  // Well formed by xmllint, read as CP932 (the files hold its extensions).
  bool WellFormed(const std::string& bytes) {
    const std::string host = plat::fs::ToHostPath("C:\\in\\wellformed.xml");
    plat::fs::WriteWholeFile("C:\\in\\wellformed.xml",
                             StrReplaceAll(bytes, "encoding=\"Shift_JIS\"", "encoding=\"CP932\""));
    return std::system(("xmllint --noout '" + host + "' 2>/dev/null").c_str()) == 0;
  }
};

// What the conversion still loses: notes cut at 1600 bytes by the open.
const std::map<std::string, int> kKnownLosses = {
    {"DELIVERY_3.00_rock_drilling_water.XML: 観察記事_記事", 2},
};

TEST_F(OldBedConversionTest, EveryValueReachesItsCurrentElement) {
  Measure all, older;  // every file; the versions 2.00 to 4.00
  for (const SourceFile& f : kFiles) {
    SCOPED_TRACE(f.name);
    const std::string source = FixtureBytes(f.name);
    ASSERT_FALSE(source.empty());
    BedWriteResult r;
    const std::string saved = OpenAndSave(f.name, source, r);
    const std::vector<ui::MessageBoxRequest> messages = fe.Messages();
    ASSERT_TRUE(r.written);
    EXPECT_TRUE(WellFormed(saved));
    Measure m;
    MeasureFile(f, source, saved, m);
    std::printf("%-52s %5d values, %5d carried, %4d without a place\n", f.name, m.values, m.carried, m.unplaced);
    for (Measure* total : {&all, f.code == 209 ? nullptr : &older}) {
      if (total == nullptr) continue;
      total->values += m.values;
      total->carried += m.carried;
      total->unplaced += m.unplaced;
      for (const auto& [k, n] : m.missing) total->missing[k] += n;
    }
    if (f.code == 209) continue;  // 1.10: no mapping of its own
    // The open names what has no place, once, after the version's message.
    std::vector<std::string> texts;
    for (const auto& message : messages)
      if (message.text.starts_with("現行の形式")) texts.push_back(message.text);
    const std::string expected = UnplacedMessage(m.unplacedByElement);
    if (expected.empty())
      EXPECT_TRUE(texts.empty());
    else
      EXPECT_EQ(texts, std::vector<std::string>{expected});
  }
  std::printf("versions 2.00 to 4.00: carried %d of %d values (%.1f %%), %d without a place\n", older.carried,
              older.values, 100.0 * older.carried / older.values, older.unplaced);
  std::printf("with 1.10: carried %d of %d values (%.1f %%)\n", all.carried, all.values,
              100.0 * all.carried / all.values);
  EXPECT_EQ(older.missing, kKnownLosses);
}

// A file of a version the mapping does not name (1.10) is read as 2.00: its
// sections copied under their current names, its codes and units changed
// like 2.00's; nothing dropped, nothing written twice.
TEST_F(OldBedConversionTest, AFileOfAnUnnamedVersionIsReadAsTheOldestNamed) {
  BedWriteResult r;
  const std::string saved = OpenAndSave("BED0110.XML", FixtureBytes("BED0110.XML"), r);
  ASSERT_TRUE(r.written);
  for (const char* held : {"<孔内載荷試験_変形係数>1308</孔内載荷試験_変形係数>",
                           "<孔内載荷試験_変形係数>24656</孔内載荷試験_変形係数>",
                           "<地質時代_地質時代名>完新世</地質時代_地質時代名>",
                           "<地質時代_地質時代名>更新世</地質時代_地質時代名>",
                           "<相対密度_コード>20</相対密度_コード>", "<標準貫入試験_0_100貫入量>150</",
                           "<P波試験_速度>100</P波試験_速度>", "<透水試験_透水係数>9.30E-04</透水試験_透水係数>"})
    EXPECT_NE(saved.find(held), std::string::npos) << held;
  EXPECT_EQ(saved.find("<相対密度_コード>2</相対密度_コード>"), std::string::npos);
  // Each of the two ages once.
  std::size_t ages = 0;
  for (std::size_t at = saved.find("<地質時代>"); at != std::string::npos; at = saved.find("<地質時代>", at + 1)) ++ages;
  EXPECT_EQ(ages, 2u);
}

// The save's checks report only what the source itself lacks: the judgement
// table delivery leaves the codes of five classifications empty.
TEST_F(OldBedConversionTest, ConvertedDeliveriesSaveWithTheChecksTheirDataDeserve) {
  struct Case {
    const char* name;
    const char* codeList;
    const char* standards;  // the file's own; the current ones for 2.10, which states none
  } cases[] = {
      {"DELIVERY_2.10_soil.XML", "",
       "<適用規格>JIS A 0205-2019</適用規格>\r\n<適用規格>JIS A 0206-2023</適用規格>\r\n"},
      {"DELIVERY_3.00_rock_drilling_water.XML", "",
       "<適用規格>JIS A 0205-2008</適用規格>\r\n<適用規格>JIS A 0206-2008</適用規格>\r\n"},
      {"DELIVERY_3.00_rock_judgement_tables.XML",
       "<硬軟区分>\n<ボーリングコアの形状区分>\n<割れ目の状態区分>\n<風化の程度区分>\n<熱水変質の程度区分>\n",
       "<適用規格>JIS A 0205-2008</適用規格>\r\n<適用規格>JIS A 0206-2008</適用規格>\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BedWriteResult r;
    const std::string saved = OpenAndSave(c.name, FixtureBytes(c.name), r);
    ASSERT_TRUE(r.written);
    EXPECT_EQ(r.codeList, c.codeList);
    EXPECT_EQ(r.titleList, "");
    EXPECT_EQ(r.fullWidth, "");
    EXPECT_NE(saved.find("<ボーリング情報 DTD_version=\"5.00\">\r\n<基礎情報>\r\n" + std::string(c.standards) + "<公開フラグ>"),
              std::string::npos)
        << saved.substr(0, 300);
  }
}

}  // namespace
