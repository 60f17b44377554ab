// One log, one reading in every output. Each log fixture is opened in
// Borlex (imported through the hub and saved as the exchange file) and in
// Dravix (saved as .zqw, as .bor, as a simplified log and as a styled log);
// every output is read back by this test's own readers and the facts of one
// log are set side by side: the title's year, elevation, depth and
// coordinates, each layer's name and colour, each test's counts, the
// classes, the water readings and the samples. Then the round trip
// log -> .bor -> Dravix -> .zqw -> Borlex, which keeps every value or names
// it in the messages of its opens.
//
// Differences are gathered by log, fact and the way the outputs differ, one
// line each; the lines known today are listed with the fault they show. The
// check fails on a line not listed, and on a listed line that no longer
// happens (then the row is to be removed).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/program_state.h"
#include "borlex/settings/options.h"
#include "borlex/strings.h"
#include "common/log_readers.h"
#include "common/open_account.h"
#include "common/record_tables.h"
#include "dravix/conversion_hooks.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "dravix/strings.h"
#include "dravix/style_file.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/filedialog.h"
#include "platform/ui/headless.h"
#include "platform/ui/input.h"
#include "tests/common/test_folder.h"
#include "tests/cross_output/output_readers.h"

namespace {
std::string HostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

class CrossOutputTest : public ::testing::Test {
 protected:
  static constexpr const char* kData = "C:\\PawlgGT\\Borlex2026\\";
  void SetUp() override {
    root = TestScratchFolder("cross");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026");
    std::filesystem::create_directories(root / "in");
    setenv("BORLEX_DRIVE_C", root.c_str(), 1);
    for (const char* name : {"Scs.ndx", "Sys.ndx", "Sy1.ndx", "Sy2.ndx", "Sy3.ndx", "Sy4.ndx", "Sy5.ndx", "Ty2.ndx",
                             "Syx.ndx", "GrndCode.ndx", "DdxfA.mst", "WdtvVKQ.mst", "Hdr.ndx", "Cls.ndx", "Tbl.ndx",
                             "Blk.ndx", "Obj.ndx", "Style01.jcs", "Style02.jcs", "Style03.jcs", "Style04.jcs",
                             "Style05.jcs"})
      ASSERT_TRUE(plat::fs::WriteWholeFile(kData + std::string(name),
                                           HostFile(std::string(TEST_SOURCE_DIR) + "/../data/" + name)));
  }
  void TearDown() override {
    dravix::TheConversionHooks().editorLogDefaults = nullptr;
    ui::SetFrontEnd(nullptr);
  }

  // Dravix's main dialog: opens C:\in\<source> for the kind of button and
  // saves C:\in\<out>; the saved bytes and the open's whole message.
  std::pair<std::string, std::string> Dravix(const std::string& source, int button, int logKind,
                                             const std::string& out) {
    dravix::ResetProgramState();
    // As an installation draws: the editor log's defaults and the shipped styles.
    dravix::InstallEditorLogDefaults();
    borlex::CurrentOpenAccount().Clear();
    plat::fs::Remove("C:\\in\\" + out);
    ui::SetFrontEnd(&fe);
    ui::ResetCursor();
    dravix::RegisterStrings();
    fe.Reset();
    std::string message;
    fe.Queue([&] {
      ui::ClickControl(button);
      if (logKind >= 0) dravix::ProgramState().logKind = logKind;
      fe.QueueFile("C:\\in\\" + source);
      ui::ClickControl(dravix::kIdOpen);
      message = borlex::CurrentOpenAccount().WholeMessage();
      fe.QueueFile("C:\\in\\" + out);
      ui::ClickControl(dravix::kIdSaveAs);
      ui::ClickControl(ui::IDCANCEL);
    });
    dravix::CDravixDlg dlg;
    dlg.DoModal();
    std::string saved;
    plat::fs::ReadWholeFile("C:\\in\\" + out, saved);
    return {saved, message};
  }
  // Borlex's hub: 柱状図 開く of C:\in\<source>, then the exchange file saved.
  std::pair<std::string, std::string> Borlex(const std::string& source) {
    borlex::ResetProgramState();
    borlex::BoringTables() = borlex::ExchangeTables();
    borlex::ImportReaders() = borlex::ImportReaderStates();
    borlex::DensityConsistencyKind() = 0;
    borlex::CurrentOpenAccount().Clear();
    ui::SetFrontEnd(&fe);
    ui::ResetCursor();
    ui::FileDialog::ForgetRunFolders();
    borlex::RegisterStrings();
    borlex::InitFoldersAndOptions();
    fe.Reset();
    borlex::CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\" + source);
    ui::ClickControl(1016);
    const std::string message = borlex::CurrentOpenAccount().WholeMessage();
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    plat::fs::Remove("C:\\in\\BED0001.XML");
    borlex::WriteBoringExchangeFile("C:\\in\\BED0001.XML", 127);
    std::string xml;
    plat::fs::ReadWholeFile("C:\\in\\BED0001.XML", xml);
    return {xml, message};
  }

  std::filesystem::path root;
  ui::Headless fe;
};


namespace {

using xout::Facts;

// The outputs of one log and the fact families each gives.
struct Output {
  const char* name;
  std::set<std::string> families;
};
const Output kOutputs[] = {
    {"BED",
     {"year", "elevation", "depth", "latitude", "longitude", "layer", "names", "colour", "spt", "class", "water",
      "waterdate", "sample"}},
    {"zqw",
     {"year", "elevation", "depth", "latitude", "longitude", "layer", "names", "colour", "spt", "water", "waterdate",
      "sample"}},
    {"bor",
     {"year", "elevation", "latitude", "longitude", "layer", "names", "colour", "spt", "class", "water", "waterdate",
      "sample"}},
    {"simple", {"elevation", "depth"}},
    {"styled", {"year", "elevation", "depth", "latitude", "longitude", "names"}},
};

std::string Utf8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

// The class words of every layer, as one sorted list: the exchange file
// gives a class per change, the .bor a word or a range per layer.
std::string ClassWords(const Facts& facts) {
  std::set<std::string> words;
  for (const auto& [key, value] : facts) {
    if (xout::Family(key) != "class") continue;
    std::string v = value;
    for (const std::string sep : {"|", "～"})
      for (std::size_t p = v.find(sep); p != std::string::npos; p = v.find(sep)) v.replace(p, sep.size(), "\n");
    for (const std::string& w : xout::Split(v, '\n'))
      if (!w.empty()) words.insert(w);
  }
  std::string out;
  for (const std::string& w : words) out += (out.empty() ? "" : ",") + w;
  return out;
}

// One line per (family, the way the outputs differ): how many keys differ
// so, and the first of them with every output's value. Outputs without the
// key show "-", an empty value "''". The way they differ is one mark per
// output against the first: "=" the same, "-" missing, "0" empty, "*" other.
// A value in brackets is a text the test's readers take for no number.
std::vector<std::string> Differences(const std::string& log, const std::vector<std::pair<std::string, Facts>>& outputs,
                                     const std::map<std::string, std::set<std::string>>& families) {
  std::set<std::string> keys;
  for (const auto& [name, facts] : outputs)
    for (const auto& [key, value] : facts) keys.insert(key);
  struct Group {
    int count = 0;
    std::string first;
  };
  std::map<std::pair<std::string, std::string>, Group> groups;
  for (const std::string& key : keys) {
    const std::string family = xout::Family(key);
    std::string reference, signature, shown;
    bool haveReference = false, differ = false;
    for (const auto& [name, facts] : outputs) {
      if (!families.at(name).count(family)) continue;
      const auto it = facts.find(key);
      const std::string value = it == facts.end() ? "-" : it->second.empty() ? "''" : it->second;
      shown += " " + name + "=" + value;
      if (!haveReference) {
        reference = value, haveReference = true;
        signature += "=";
        continue;
      }
      const char mark = value == reference ? '=' : value == "-" ? '-' : value == "''" ? '0' : '*';
      signature += mark;
      differ |= mark != '=';
    }
    if (!differ) continue;
    Group& g = groups[{family, signature}];
    if (g.count++ == 0) g.first = key + ":" + shown;
  }
  std::vector<std::string> lines;
  for (const auto& [id, g] : groups)
    lines.push_back(log + " " + id.first + " " + id.second + " x" + std::to_string(g.count) + " first " + g.first);
  return lines;
}

// A log of the check: its file below tests/ (or a text written here), and
// whether Borlex opens its kind.
struct Log {
  std::string name;
  std::string bytes;
  bool borlex;
};

std::string SourceFile(const std::string& path) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string CrLf(std::initializer_list<std::string> lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

// An editor log's title: lines 1..45 with the given cells.
std::string Title(const std::map<int, std::string>& cells) {
  std::string s = "$$Z_\r\n";
  for (int i = 1; i <= 45; ++i) s += (cells.count(i) ? cells.at(i) : std::string()) + "\r\n";
  return s;
}

// Logs written here for values people type: a title with an era and an
// elevation in full-width digits; a nameless layer above a named one, tests
// that sank under the rod's weight or could not be driven, a sample without
// its bottom and a water reading without a level, with the classes judged
// from the tests.
std::vector<Log> TypedLogs() {
  // Titles as people type them: the era and year, the elevation, the depth.
  const struct {
    const char* name;
    const char* era;
    const char* year;
    const char* elevation;
    const char* depth;
  } titles[] = {
      {"title_showa.zqw", "昭和", "5", "6.63", "5.45"},    {"title_heisei33.zqw", "平成", "33", "6.63", "5.45"},
      {"title_h.zqw", "H", "5", "6.63", "5.45"},           {"title_gannen.zqw", "令和", "元", "6.63", "5.45"},
      {"title_tp.zqw", "", "2012", "T.P.6.63", "5.45m"},   {"title_unit.zqw", "", "2012", "6.63m", "GL-5.45"},
      {"title_comma.zqw", "", "2012", "6,63", "５．４５"},
  };
  std::vector<Log> logs;
  for (const auto& t : titles)
    logs.push_back({t.name,
                    "$$_JAPAW100\r\n" +
                        Title({{5, "B-2"}, {6, t.year}, {7, "4"}, {8, "1"}, {9, t.year}, {10, "4"}, {11, "3"},
                               {12, "孔口標高"}, {13, t.elevation}, {34, t.era}, {35, t.era}, {45, t.depth}}) +
                        CrLf({"$$A_", "2.00,粘土,,灰,,,,,,,", "5.45,砂,,暗灰,,,,,,,"}),
                    true});
  for (Log& l : std::vector<Log>{
      {"typed_title.zqw",
       "$$_JAPAW100\r\n" +
           Title({{1, "市道調査"}, {5, "B-1"}, {6, "5"}, {7, "4"}, {8, "1"}, {9, "5"}, {10, "4"}, {11, "3"},
                  {12, "孔口標高"}, {13, "６．６３"}, {14, "35,29,36.2"}, {15, "135,52,31.3"}, {34, "平成"},
                  {35, "平成"}, {45, "5.45"}}) +
           CrLf({"$$A_", "2.00,粘土,,灰,,,,,,,", "5.45,砂,,暗灰,,,,,,,"}),
       true},
      // Coordinates in full-width digits: read by the number rule everywhere.
      {"typed_coordinates.zqw",
       "$$_JAPAW100\r\n" +
           Title({{5, "B-3"}, {6, "2012"}, {7, "4"}, {8, "1"}, {13, "6.63"}, {14, "３５,２９,３６．２"},
                  {15, "１３５,52,31.3"}, {45, "5.45"}}) +
           CrLf({"$$A_", "2.00,粘土,,灰,,,,,,,", "5.45,砂,,暗灰,,,,,,,"}),
       true},
      {"typed_rows.zqw",
       "$$_JAPAW100\r\n" + Title({{6, "2012"}, {7, "8"}, {8, "1"}, {13, "12.50"}, {45, "6.00"}}) +
           CrLf({"$$X_", "1019,相対密度", "$$A_", "1.00,,,,,,,,,,", "3.00,砂,,灰,11.1,,,,,,", "6.00,粘土,,暗灰,21.2,,,,,,",
                 "$$C_", "1.15,自沈,自沈,,,,", "2.15,15,5,5,5,,", "4.15,貫入不能,,,,,", "5.15,3,1,1,1,,", "$$E_",
                 "1.50,,S-1,T,,", "4.00,4.80,S-2,T,,", "$$W_", "-1.20,12/08/02,孔内水位,2"}),
       true},
      })
    logs.push_back(l);
  return logs;
}

std::vector<Log> FixtureLogs() {
  std::vector<Log> logs;
  const std::pair<const char*, bool> files[] = {
      {"dravix/fixtures/real_soft.jdw", true},       {"dravix/fixtures/real_rock.gdw", true},
      {"dravix/fixtures/real_slide.bdw", true},      {"dravix/fixtures/real_rock.zqw", true},
      {"dravix/fixtures/real_slide.zqw", true},      {"dravix/fixtures/real_soil.zqw", true},
      {"dravix/fixtures/real_cone.zqw", true},       {"dravix/fixtures/real_sounding.zqw", true},
      {"dravix/fixtures/soil.zqw", true},            {"dravix/fixtures/rock.zqw", true},
      {"dravix/fixtures/slide.zqw", true},           {"dravix/fixtures/sounding.zqw", true},
      {"dravix/fixtures/cone.zqw", true},            {"dravix/fixtures/quoted_markers.zqw", true},
      {"dravix/fixtures/quoted_values.zqw", true},   {"dravix/fixtures/tivra_saved.zqw", true},
      {"borlex/import/fixtures/soil.jdw", true},     {"borlex/import/fixtures/rock.gdw", true},
      {"borlex/import/fixtures/slide.bdw", true},    {"borlex/import/fixtures/sounding.sdw", false},
      {"borlex/import/fixtures/tivra.zqw", true},    {"dravix/fixtures/sounding_c.sdw", false},
      {"dravix/fixtures/every_code.gtj", false},     {"dravix/fixtures/cone.pdw", false},
      {"dravix/fixtures/other.hdw", false},          {"dravix/fixtures/tivra.azw", false},
      {"scripts/dravix_stelvo.after/in/tivra.bor", false},
  };
  for (const auto& [path, borlex] : files) {
    const std::string p = path;
    const std::string dir = p.substr(0, p.rfind('/'));
    const std::string prefix = dir.find("borlex") != std::string::npos ? "b_" : "";
    logs.push_back({prefix + p.substr(p.rfind('/') + 1), SourceFile(p), borlex});
  }
  return logs;
}

struct Known {
  int item;  // the fault's number in the list of faults found
  const char* line;
};

// The differences found today, each with the fault it shows. Remove a row
// when its fault is mended.
const std::vector<Known> kKnown = {
  // 2: the title's elevation in the forms people type (full-width, T.P., a unit,
  // a comma): left out of BED or saved as text, drawn as text or not at all.
  // 3: colour rows split the layers of rock and landslide logs; the split-off
  // parts lose their name in the .zqw (the .bor names them, the trip gains them).
  {3, "real_rock.gdw trip layer =* x58 first layer 11.00: BED=- trip=緑色岩"},
  {3, "real_slide.bdw trip layer =* x108 first layer 10.00: BED=- trip=凝灰岩"},
  // 5: the .bor's 9999 (no value) read back as a value: an elevation, a sample's
  // bottom, a water reading at the ground; a reading the .bor writes as 9999
  // loses its level and date.
  {5, "soil.zqw water ==0 x1 first water 1: BED=-2.30 zqw=-2.30 bor=''"},
  {5, "rock.zqw water ==0 x1 first water 1: BED=-2.30 zqw=-2.30 bor=''"},
  {5, "slide.zqw water ==0 x2 first water 1: BED=-2.30 zqw=-2.30 bor=''"},
  {5, "sounding.zqw water ==0 x1 first water 1: BED=-2.30 zqw=-2.30 bor=''"},
  {5, "cone.zqw water ==0 x1 first water 1: BED=-2.30 zqw=-2.30 bor=''"},
  {5, "quoted_values.zqw water ==0 x1 first water 2: BED=[] zqw=[] bor=''"},
  {5, "tivra_saved.zqw water ==0 x1 first water 1: BED=-2.30 zqw=-2.30 bor=''"},
  {5, "b_slide.bdw water ==0 x1 first water 2: BED=[] zqw=[] bor=''"},
  {5, "b_tivra.zqw water ==0 x1 first water 1: BED=-2.30 zqw=-2.30 bor=''"},
  {5, "typed_rows.zqw water ==0 x1 first water 1: BED=-1.20 zqw=-1.20 bor=''"},
  // Not in the list of faults: found by this check (see the closing note).
  // On purpose: the .bor joins a second name that is no alternation with "･"
  // (its reader splits there), BED and the log keep the joining text the log gives.
  {0, "b_soil.jdw layer =** x2 first layer 6.00: BED=シルト(砂) zqw=シルト･砂 bor=シルト･砂"},
  {0, "b_soil.jdw names =** x1 first names: BED=シルト(砂),砂岩・泥岩互層,砂岩･頁岩互層,盛土,粘土x礫,礫互層 zqw=シルト･砂,砂岩・泥岩互層,砂岩･頁岩互層,盛土,粘土･礫,礫互層 bor=シルト･砂,砂岩・泥岩互層,砂岩･頁岩互層,盛土,粘土･礫,礫互層"},
  {0, "b_soil.jdw trip layer =* x2 first layer 6.00: BED=シルト(砂) trip=シルト･砂"},
  // The .bor has no colour boundary apart from its layers: a colour row 0.2 mm
  // below a layer's bottom is a second layer line printed 4.00, named by the
  // layer below, and this check pairs rows by printed depth (see 4.00 below).
  {3, "b_rock.gdw names ==* x1 first names: BED=花崗岩,砂岩・泥岩互層,泥岩 zqw=花崗岩,砂岩・泥岩互層,泥岩 bor=砂岩・泥岩互層,泥岩"},
  // A sample without its lower depth: Borlex leaves it out of the exchange
  // file, whose lower depth is a number its sample section is walked by, and
  // names it at the open with its line and each other value it held; Dravix
  // keeps it without one. Left.
  {0, "quoted_values.zqw sample =** x1 first sample 7.12: BED=- zqw=[] S-2 bor= S-2"},
  {0, "typed_rows.zqw sample =** x1 first sample 1.50: BED=- zqw=[] S-1 bor= S-1"},
  // The .bor holds a layer line at each colour boundary, with its layer's name;
  // BED keeps colours in a section of their own, and the .zqw writes the
  // boundary as a nameless colour-slice row, so neither has a layer there.
  {0, "real_rock.gdw layer ==* x58 first layer 11.00: BED=- zqw=- bor=緑色岩"},
  {0, "real_slide.bdw layer ==* x108 first layer 10.00: BED=- zqw=- bor=凝灰岩"},
  // A level the log does not mark is no value the .bor can hold: named when the
  // .bor is written, read back as none.
  {5, "soil.zqw trip water =* x1 first water 1: BED=-2.30 trip=[]"},
  {5, "rock.zqw trip water =* x1 first water 1: BED=-2.30 trip=[]"},
  {5, "slide.zqw trip water =* x2 first water 1: BED=-2.30 trip=[]"},
  {5, "sounding.zqw trip water =* x1 first water 1: BED=-2.30 trip=[]"},
  {5, "cone.zqw trip water =* x1 first water 1: BED=-2.30 trip=[]"},
  {5, "tivra_saved.zqw trip water =* x1 first water 1: BED=-2.30 trip=[]"},
  {5, "b_tivra.zqw trip water =* x1 first water 1: BED=-2.30 trip=[]"},
  {5, "typed_rows.zqw trip water =* x1 first water 1: BED=-1.20 trip=[]"},
  // A reading the .bor gave with its date and no level: the .zqw keeps the
  // date with no level; the .bor written again cannot hold it, and names it.
  {5, "tivra.bor water =0 x1 first water 1: zqw=[] bor=''"},
  // A colour row 0.2 mm below a layer's bottom: two rows print as 4.00 and pair
  // by their printed depth; BED and the .zqw hold the layer alone there, the
  // .bor the colour row's layer line too.
  {0, "b_rock.gdw layer ==* x1 first layer 4.00: BED=花崗岩 zqw=花崗岩 bor=泥岩"},
  // The .zqw keeps the title line as typed; every reading output reads it by the
  // number rule. 6,63 is no number: left out and named, drawn as nothing.
  {2, "title_comma.zqw elevation =*=== x1 first elevation: BED=- zqw=[6,63] bor=- simple=- styled=-"},
  {0, "typed_coordinates.zqw latitude =*== x1 first latitude: BED=35 29 36.20 zqw=[３５ ２９ ３６．２] bor=35 29 36.20 styled=35 29 36.20"},
  {0, "typed_coordinates.zqw longitude =*== x1 first longitude: BED=135 52 31.30 zqw=[１３５ 52 31.3] bor=135 52 31.30 styled=135 52 31.30"},
  // A log whose title gives no depth: the .zqw's depth line is its last
  // layer's bottom, as its writer sets it; the other outputs have none.
  {0, "quoted_markers.zqw depth =*== x1 first depth: BED=- zqw=3.00 simple=- styled=-"},
  {0, "quoted_values.zqw depth =*== x1 first depth: BED=- zqw=3.00 simple=- styled=-"},
  {0, "b_soil.jdw depth =*== x1 first depth: BED=- zqw=11.00 simple=- styled=-"},
  {0, "b_rock.gdw depth =*== x1 first depth: BED=- zqw=5.00 simple=- styled=-"},
  {0, "b_slide.bdw depth =*== x1 first depth: BED=- zqw=3.00 simple=- styled=-"},
  {0, "b_sounding.sdw depth =-- x1 first depth: zqw=0.75 simple=- styled=-"},
  {0, "b_tivra.zqw depth =*== x1 first depth: BED=- zqw=7.80 simple=- styled=-"},
  {0, "sounding_c.sdw depth =-- x1 first depth: zqw=1.00 simple=- styled=-"},
  {0, "every_code.gtj depth =-- x1 first depth: zqw=8.50 simple=- styled=-"},
  {0, "cone.pdw depth =-- x1 first depth: zqw=3.00 simple=- styled=-"},
  {0, "other.hdw depth =-- x1 first depth: zqw=6.00 simple=- styled=-"},
  {0, "tivra.azw depth =-- x1 first depth: zqw=10.00 simple=- styled=-"},
  {2, "title_tp.zqw elevation =*=== x1 first elevation: BED=6.63 zqw=[T.P.6.63] bor=6.63 simple=6.63 styled=6.63"},
  {2, "title_unit.zqw elevation =*=== x1 first elevation: BED=6.63 zqw=[6.63m] bor=6.63 simple=6.63 styled=6.63"},
  {2, "typed_title.zqw elevation =*=== x1 first elevation: BED=6.63 zqw=[６．６３] bor=6.63 simple=6.63 styled=6.63"},
  // 貫入不能 in a clay layer: both writers class it on the consistency scale its
  // pattern code asks for (21.2), as the hardest class, N over 30 (one judgement,
  // ClassifyTest). The .bor names that class 固結した; the exchange file's code
  // list ends at 50 (非常に硬い) and writes N over 30 as 50, like the class below.
  // So any clay test over N 30 differs so. Left: two code lists.
  {6, "typed_rows.zqw class =* x1 first class words: BED=中位,軟らかい,非常に緩い,非常に硬い bor=固結した,中位,軟らかい,非常に緩い"},
  // 6: Borlex writes 相対密度稠度 only where an editor log's X list asks for it
  // (1019, 1020: judged from the tests; 1021, 1022: its e rows). A JACIC log is
  // written from e rows, which its format does not have; an editor log without
  // such an item (real_soil.zqw holds e rows but no X) gets no section. The .bor
  // classes every layer whose pattern code asks. Left: the import's own rule.
  {6, "real_soft.jdw class -* first class words: BED=- bor=中位,軟らかい,非常に軟い,非常に密な"},
  {6, "real_soil.zqw class -* first class words: BED=- bor=緩い,固結した,中位,軟らかい,非常に硬い,非常に密な,密な"},
  {6, "soil.zqw class -* first class words: BED=- bor=緩い,中位"},
  {6, "rock.zqw class -* first class words: BED=- bor=緩い,中位"},
  {6, "slide.zqw class -* first class words: BED=- bor=緩い,中位"},
};

}  // namespace

TEST_F(CrossOutputTest, EveryOutputOfALogReadsAlike) {
  std::map<std::string, std::set<std::string>> families;
  for (const Output& o : kOutputs) families[o.name] = o.families;
  families["trip"] = families["BED"];
  std::vector<std::string> found;
  std::vector<Log> logs = FixtureLogs();
  for (Log& l : TypedLogs()) logs.push_back(l);
  for (const Log& log : logs) {
    ASSERT_FALSE(log.bytes.empty()) << log.name;
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + log.name, log.bytes));
    std::vector<std::pair<std::string, Facts>> outputs;
    std::string bed, bedMessage;
    if (log.borlex) {
      std::tie(bed, bedMessage) = Borlex(log.name);
      EXPECT_NE(bed.find("<標題情報>"), std::string::npos) << log.name;
      Facts f = xout::ReadExchangeFile(bed);
      outputs.push_back({"BED", f});
    }
    const auto [zqw, zqwMessage] = Dravix(log.name, dravix::kIdKindTivraFile, -1, "out.zqw");
    const auto [bor, borMessage] = Dravix(log.name, dravix::kIdKindStelvoFile, -1, "out.bor");
    const auto [simple, simpleMessage] = Dravix(log.name, dravix::kIdKindSoil, -1, "simple.dxf");
    const auto [styled, styledMessage] = Dravix(log.name, dravix::kIdKindLogDxf, 0, "styled.dxf");
    EXPECT_FALSE(zqw.empty()) << log.name;
    EXPECT_FALSE(bor.empty()) << log.name;
    // CROSS_OUTPUT_DUMP=folder keeps every output, to look at by hand.
    if (const char* dump = std::getenv("CROSS_OUTPUT_DUMP")) {
      const std::filesystem::path dir = std::filesystem::path(dump) / log.name;
      std::filesystem::create_directories(dir);
      for (const auto& [file, bytes] : {std::pair<const char*, const std::string&>{"BED0001.XML", bed}, {"out.zqw", zqw},
                                        {"out.bor", bor}, {"simple.dxf", simple}, {"styled.dxf", styled}})
        std::ofstream(dir / file, std::ios::binary) << bytes;
      std::ofstream(dir / "messages.txt", std::ios::binary) << bedMessage << zqwMessage << borMessage << simpleMessage
                                                            << styledMessage;
    }
    outputs.push_back({"zqw", xout::ReadZqw(zqw)});
    outputs.push_back({"bor", xout::ReadBor(bor)});
    if (!simple.empty()) outputs.push_back({"simple", xout::ReadSimpleLog(simple)});
    if (!styled.empty()) outputs.push_back({"styled", xout::ReadStyledLog(styled)});
    // A year drawn or written without its era ("5?") reads alike with a
    // calendar year that some era numbers so.
    for (auto& [name, facts] : outputs) {
      const auto y = facts.find("year");
      if (y == facts.end() || y->second.empty() || y->second.back() != '?') continue;
      const int bare = std::stoi(y->second.substr(0, y->second.size() - 1));
      for (const auto& [other, otherFacts] : outputs) {
        const auto o = otherFacts.find("year");
        if (o == otherFacts.end() || o->second.size() != 4 || o->second.find_first_not_of("0123456789") != std::string::npos)
          continue;
        const int year = std::stoi(o->second);
        for (const int base : {1867, 1911, 1925, 1988, 2018})
          if (year - base == bare) y->second = o->second;
      }
    }
    // The layer names as the set of names met; the styled log's texts give
    // those it draws, its names column holding each as one text, joined by
    // the texts the log gives (砂岩、泥岩互層 is the .zqw's 砂岩･泥岩互層).
    const std::map<std::string, std::string> drawnNames = xout::ZqwDrawnNames(zqw);
    std::set<std::string> allNames;
    for (const auto& [name, facts] : outputs)
      for (const auto& [key, value] : facts)
        if (xout::Family(key) == "layer" && !value.empty()) allNames.insert(value);
    for (auto& [name, facts] : outputs) {
      std::set<std::string> names;
      if (name == "styled") {
        for (const std::string& text : xout::DrawnTexts(styled)) {
          const auto joined = drawnNames.find(text);
          if (allNames.count(text)) names.insert(text);
          else if (joined != drawnNames.end()) names.insert(joined->second);
        }
      } else {
        for (const auto& [key, value] : facts)
          if (xout::Family(key) == "layer" && !value.empty()) names.insert(value);
      }
      std::string joined;
      for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
      if (!joined.empty()) facts["names"] = joined;
    }
    // A style without a names column draws none.
    std::map<std::string, std::set<std::string>> logFamilies = families;
    for (const auto& [name, facts] : outputs)
      if (name == "styled" && !facts.count("names")) logFamilies["styled"].erase("names");
    // The classes as the set of words met, where Borlex judges classes for
    // the log (the log's own choice: a class table or the tests).
    const bool classes = log.borlex && !ClassWords(outputs.front().second).empty();
    // A log Borlex judges no classes for while the .bor classes its tests.
    if (log.borlex && !classes)
      for (const auto& [name, facts] : outputs)
        if (name == "bor" && !ClassWords(facts).empty())
          found.push_back(log.name + " class -* first class words: BED=- bor=" + ClassWords(facts));
    for (auto& [name, facts] : outputs) {
      const std::string words = ClassWords(facts);
      for (auto it = facts.begin(); it != facts.end();)
        it = xout::Family(it->first) == "class" ? facts.erase(it) : std::next(it);
      if (classes && !words.empty()) facts["class words"] = words;
    }
    // Every reader found the log's layers: a reader that reads nothing would
    // find no difference.
    for (const auto& [name, facts] : outputs) {
      if (!families.at(name).count("layer")) continue;
      int layers = 0;
      for (const auto& [key, value] : facts) layers += xout::Family(key) == "layer";
      EXPECT_GT(layers, 0) << log.name << " " << name;
    }
    for (const std::string& line : Differences(log.name, outputs, logFamilies)) found.push_back(line);

    // The round trip: the .bor opened in Dravix and saved as .zqw, that
    // opened in Borlex.
    if (!log.borlex) continue;
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\trip.bor", bor));
    const auto [tripZqw, tripBorMessage] = Dravix("trip.bor", dravix::kIdKindTivraFile, -1, "trip.zqw");
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\trip.zqw", tripZqw));
    const auto [tripBed, tripZqwMessage] = Borlex("trip.zqw");
    if (const char* dump = std::getenv("CROSS_OUTPUT_DUMP")) {
      const std::filesystem::path dir = std::filesystem::path(dump) / log.name;
      std::ofstream(dir / "trip.zqw", std::ios::binary) << tripZqw;
      std::ofstream(dir / "trip_BED0001.XML", std::ios::binary) << tripBed;
      std::ofstream(dir / "trip_messages.txt", std::ios::binary) << tripBorMessage << tripZqwMessage;
    }
    Facts direct = outputs.front().second, trip = xout::ReadExchangeFile(tripBed);
    // Facts the .bor has no place for are not asked of the trip.
    for (auto it = direct.begin(); it != direct.end();) {
      const std::string family = xout::Family(it->first);
      it = family == "colour" || family == "class" || family == "depth" || family == "names" ? direct.erase(it)
                                                                                               : std::next(it);
    }
    for (auto it = trip.begin(); it != trip.end();) {
      const std::string family = xout::Family(it->first);
      it = family == "colour" || family == "class" || family == "depth" ? trip.erase(it) : std::next(it);
    }
    // A value the opens name is kept as said.
    const std::string said = tripBorMessage + tripZqwMessage;
    for (auto& [key, value] : direct) {
      const auto t = trip.find(key);
      if (t != trip.end() && t->second != value && !value.empty() && said.find(value) != std::string::npos)
        t->second = value;
    }
    for (const std::string& line : Differences(log.name + " trip", {{"BED", direct}, {"trip", trip}}, families))
      found.push_back(line);
  }

  std::set<std::string> known;
  for (const Known& k : kKnown) known.insert(k.line);
  std::string unknown;
  for (const std::string& line : found)
    if (!known.count(line)) unknown += "  {0, \"" + Utf8(line) + "\"},\n";
  EXPECT_EQ(unknown, "") << "differences not known:";
  const std::set<std::string> all(found.begin(), found.end());
  for (const Known& k : kKnown)
    EXPECT_TRUE(all.count(k.line)) << "item " << k.item << " no longer happens (remove its row): " << Utf8(k.line);
}
