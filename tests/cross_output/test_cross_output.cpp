// Every value of a log in every output, or named. Each log fixture is read
// by this test's own reader (source_reader.h): every title value, layer,
// colour, test, rock classification, core recovery, core length, RQD, Lugeon
// value, water reading and sample it holds. The log is opened in Borlex
// (imported through the hub and saved as the exchange file) and in Dravix
// (saved as .zqw, as .bor, as a simplified log and as a styled log), and
// each output is read back by the test's own readers; each value of the log
// is looked for in each output, and where it is not there, in the messages
// of that output's open or write, which must give its field and its value as
// words of their own. A value an output holds that the log does not give is
// a difference too. Then the round trip log -> .bor -> Dravix -> .zqw ->
// Borlex, every value of the log in its exchange file or named by the .bor's
// write or one of the opens.
//
// Differences are gathered by log, fact and the way the outputs differ, one
// line each. The check fails on a line not listed in kKnown (the differences
// the programs' own rules make, each with the rule's words), and on a listed
// line that no longer happens (then the row is to be removed).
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
#include "tests/cross_output/source_reader.h"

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

// The fact families of a log, and those each output is judged on: the data
// files on every one (a value they have no place for is named when they are
// written), the drawings on the title and the names their texts give.
const std::set<std::string> kEveryFamily = {"year",   "elevation", "depth", "latitude", "longitude", "layer",
                                            "names",  "colour",    "spt",   "water",    "waterdate", "sample",
                                            "rock",   "recovery",  "corelength", "rqd", "lugeon", "class"};
struct Output {
  const char* name;
  std::set<std::string> families;
};
const Output kOutputs[] = {
    {"BED", kEveryFamily},
    {"zqw", kEveryFamily},
    // The .bor has no line for the drilled length and its reader makes none
    // from the layers: one the title gives is named when the file is written,
    // and the round trip holds it to the log's.
    {"bor", [] {
       std::set<std::string> f = kEveryFamily;
       f.erase("depth");
       return f;
     }()},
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

// One line per (family, the way the outputs differ from the source log):
// how many keys differ so, and the first of them with the log's and every
// output's value. The way is one mark per output: "=" the log's value, "n"
// not there but named by the output's messages (its field and value as words
// of their own), "-" missing, "0" empty, "*" another value, "+" a value the
// log does not give.
std::vector<std::string> SourceDifferences(const std::string& log, const std::string& reference,
                                           const xout::Source& source,
                                           const std::vector<std::pair<std::string, Facts>>& outputs,
                                           const std::map<std::string, std::string>& messages,
                                           const std::map<std::string, std::set<std::string>>& families) {
  std::map<std::string, std::vector<std::vector<std::string>>> said;
  for (const auto& [name, message] : messages) said[name] = xout::MessageWords(message);
  std::set<std::string> keys;
  for (const auto& [key, value] : source.facts) keys.insert(key);
  for (const auto& [name, facts] : outputs)
    for (const auto& [key, value] : facts) keys.insert(key);
  struct Group {
    int count = 0;
    std::string first;
  };
  std::map<std::pair<std::string, std::string>, Group> groups;
  for (const std::string& key : keys) {
    const std::string family = xout::Family(key);
    const auto s = source.facts.find(key);
    const bool given = s != source.facts.end() && !s->second.empty();
    std::string signature,
        shown = " " + reference + "=" + (s == source.facts.end() ? "-" : s->second.empty() ? "''" : s->second);
    bool differ = false;
    for (const auto& [name, facts] : outputs) {
      if (!families.at(name).count(family)) continue;
      const auto it = facts.find(key);
      const std::string value = it == facts.end() ? "-" : it->second.empty() ? "''" : it->second;
      char mark = '=';
      if (given && value != s->second)
        mark = xout::Named(said.at(name), source, key) ? 'n' : value == "-" ? '-' : value == "''" ? '0' : '*';
      else if (s == source.facts.end() && value != "-")
        mark = '+';
      else if (s != source.facts.end() && !given && value != "''")
        mark = value == "-" ? '-' : '*';
      shown += " " + name + "=" + value;
      signature += mark;
      differ |= mark != '=' && mark != 'n';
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

// The facts of an output as the log is judged: each layer name by its words
// (NameWords), the set of names met, a year drawn without its era taken for
// the log's calendar year where it is the year the log gives in its era.
void JudgeNames(Facts& facts, const xout::Source& source) {
  std::string joined;
  std::set<std::string> names;
  for (auto& [key, value] : facts) {
    if (xout::Family(key) != "layer") continue;
    value = xout::NameWords(value, source.joins);
    if (!value.empty()) names.insert(value);
  }
  for (const std::string& n : names) joined += (joined.empty() ? "" : ",") + n;
  if (!joined.empty()) facts["names"] = joined;
  const auto y = facts.find("year");
  const auto sy = source.facts.find("year");
  if (y != facts.end() && !y->second.empty() && y->second.back() == '?' && !source.eraYear.empty() &&
      sy != source.facts.end()) {
    double bare = 0, given = 0;
    if (xout::ReadNumber(y->second.substr(0, y->second.size() - 1), bare) && xout::ReadNumber(source.eraYear, given) &&
        bare == given)
      y->second = sy->second;
  }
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
                               {12, "孔口標高"}, {13, t.elevation}, {34, t.era}, {35, t.era}, {37, t.depth},
                               {45, "5.45"}}) +
                        CrLf({"$$A_", "2.00,粘土,,灰,,,,,,,", "5.45,砂,,暗灰,,,,,,,"}),
                    true});
  for (Log& l : std::vector<Log>{
      {"typed_title.zqw",
       "$$_JAPAW100\r\n" +
           Title({{1, "市道調査"}, {5, "B-1"}, {6, "5"}, {7, "4"}, {8, "1"}, {9, "5"}, {10, "4"}, {11, "3"},
                  {12, "孔口標高"}, {13, "６．６３"}, {14, "35,29,36.2"}, {15, "135,52,31.3"}, {34, "平成"},
                  {35, "平成"}, {37, "5.45"}, {45, "5.45"}}) +
           CrLf({"$$A_", "2.00,粘土,,灰,,,,,,,", "5.45,砂,,暗灰,,,,,,,"}),
       true},
      // Coordinates in full-width digits: read by the number rule everywhere.
      {"typed_coordinates.zqw",
       "$$_JAPAW100\r\n" +
           Title({{5, "B-3"}, {6, "2012"}, {7, "4"}, {8, "1"}, {13, "6.63"}, {14, "３５,２９,３６．２"},
                  {15, "１３５,52,31.3"}, {37, "5.45"}, {45, "5.45"}}) +
           CrLf({"$$A_", "2.00,粘土,,灰,,,,,,,", "5.45,砂,,暗灰,,,,,,,"}),
       true},
      {"typed_rows.zqw",
       "$$_JAPAW100\r\n" + Title({{6, "2012"}, {7, "8"}, {8, "1"}, {13, "12.50"}, {37, "6.00"}, {45, "6.00"}}) +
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

// The differences the programs' own rules make, each with the rule's words.
// A fault is never listed here: the check fails on it until it is mended.
// Remove a row when its difference no longer happens.
const std::vector<std::string> kKnown = {
    // Depths are written to the centimetre ("%.2f" in the exchange file, the
    // .bor and the .zqw as the drawing's readers take them): a colour row
    // 0.2 mm below a layer's bottom prints as 4.00 like the bottom, and the
    // two rows pair by their printed depth. The exchange file and the .zqw
    // hold the layer alone there (the colour row is a colour boundary); the
    // .bor holds the colour row's layer line too, named by the layer below.
    "b_rock.gdw colour *** x1 first colour 4.00: log=灰白 BED=暗灰 zqw=暗灰 bor=暗灰",
    "b_rock.gdw layer ==* x1 first layer 4.00: log=花崗岩 BED=花崗岩 zqw=花崗岩 bor=泥岩",
    "b_rock.gdw names ==* x1 first names: log=花崗岩,砂岩泥岩互層,泥岩 BED=花崗岩,砂岩泥岩互層,泥岩 "
    "zqw=花崗岩,砂岩泥岩互層,泥岩 bor=砂岩泥岩互層,泥岩",
    // The .bor writes one layer record per geology row, a nameless row taking
    // the name of the next row that has one, and its reader reads each record
    // as a layer: the file has no colour boundary apart from its layers, so a
    // colour boundary inside a layer is a layer line there, with its layer's
    // name, and a layer of the round trip. The exchange file keeps colours in
    // a section of their own and the .zqw writes the boundary as a nameless
    // colour-slice row, so neither has a layer there.
    "real_rock.gdw layer ==+ x58 first layer 11.00: log=- BED=- zqw=- bor=緑色岩",
    "real_rock.gdw trip layer + x58 first layer 11.00: log=- trip=緑色岩",
    "real_slide.bdw layer ==+ x108 first layer 10.00: log=- BED=- zqw=- bor=凝灰岩",
    "real_slide.bdw trip layer + x108 first layer 10.00: log=- trip=凝灰岩",
    // The simplified log's "Dep" row draws the drawing's depth: the depth line
    // (title cell 45), which an editor log gives and the .bor's reader sets
    // from the last layer's bottom, never the drilled length. This check reads
    // that row as the depth, so a log with a depth line and no drilled length
    // differs so.
    "soil.zqw depth ==+= x1 first depth: log=- BED=- zqw=- simple=8.00 styled=-",
    "rock.zqw depth ==+= x1 first depth: log=- BED=- zqw=- simple=8.00 styled=-",
    "slide.zqw depth ==+= x1 first depth: log=- BED=- zqw=- simple=8.00 styled=-",
    "sounding.zqw depth ==+= x1 first depth: log=- BED=- zqw=- simple=8.00 styled=-",
    "cone.zqw depth ==+= x1 first depth: log=- BED=- zqw=- simple=8.00 styled=-",
    "tivra_saved.zqw depth ==+= x1 first depth: log=- BED=- zqw=- simple=7.80 styled=-",
    "tivra.bor depth =+= x1 first depth: log=- zqw=- simple=7.80 styled=-",
    // A sounding log's drilled length is its header's depth line, a cone log's
    // its line 16: a text there that is no number goes into the .zqw as typed
    // and is named by the .bor's write and the styled log. The simplified log
    // draws the depth line alone, and where it reads none says so in its own
    // box (no geology depth), the value not named.
    "sounding_c.sdw depth -n x1 first depth: zqw=[機械] simple=- styled=-",
    "cone.pdw depth -n x1 first depth: zqw=[地点16] simple=- styled=-",
    // A survey year of one or two digits with no era is read by the title
    // reader's rule (令和 where that year is not after this one, else 平成 up
    // to 31; 32..68 昭和; 69..99 the 1900s): the exchange file, the .bor and
    // the styled log give it as that calendar year; the .zqw keeps it as
    // typed, which this check reads as a year of no known era.
    "tivra_saved.zqw year *=** x1 first year: log=5? BED=2023 zqw=5? bor=2023 styled=2023",
    "tivra_saved.zqw trip year * x1 first year: log=5? trip=2023",
    "b_tivra.zqw year *=** x1 first year: log=5? BED=2023 zqw=5? bor=2023 styled=2023",
    "b_tivra.zqw trip year * x1 first year: log=5? trip=2023",
    "sounding_c.sdw year ** x1 first year: zqw=10? bor=1998 styled=1998",
    // 貫入不能 in a clay layer: both writers class it on the consistency scale its
    // pattern code asks for (21.2), as the hardest class, N over 30 (one judgement,
    // ClassifyTest). The .bor names that class 固結した; the exchange file's code
    // list ends at 50 (非常に硬い) and writes N over 30 as 50, like the class below.
    // So any clay test over N 30 differs so: two code lists.
    "typed_rows.zqw class =* x1 first class words: BED=中位,軟らかい,非常に緩い,非常に硬い bor=固結した,中位,軟らかい,非常に緩い",
    // Borlex writes 相対密度稠度 only where an editor log's X list asks for it
    // (1019, 1020: judged from the tests; 1021, 1022: its e rows). A JACIC log is
    // written from e rows, which its format does not have; an editor log without
    // such an item (real_soil.zqw holds e rows but no X) gets no section. The .bor
    // classes every layer whose pattern code asks (its sub-number).
    "real_soft.jdw class -* first class words: BED=- bor=中位,軟らかい,非常に軟い,非常に密な",
    "real_soil.zqw class -* first class words: BED=- bor=緩い,固結した,中位,軟らかい,非常に硬い,非常に密な,密な",
    "soil.zqw class -* first class words: BED=- bor=緩い,中位",
    "rock.zqw class -* first class words: BED=- bor=緩い,中位",
    "slide.zqw class -* first class words: BED=- bor=緩い,中位",
    // The .bor writes each layer's density and consistency words, which its
    // reader does not read back, and holds no drawing items: the editor log's
    // item that has Borlex judge the classes from the tests (1019) stays
    // behind, so the trip's exchange file has no 相対密度稠度 section. Its tests,
    // from which the classes are judged, come back whole.
    "typed_rows.zqw trip class =- x1 first class words: BED=中位,軟らかい,非常に緩い,非常に硬い trip=-",
};

}  // namespace

TEST_F(CrossOutputTest, EveryValueOfALogIsInEveryOutputOrNamed) {
  std::map<std::string, std::set<std::string>> families;
  for (const Output& o : kOutputs) families[o.name] = o.families;
  families["trip"] = kEveryFamily;
  std::vector<std::string> found;
  std::vector<Log> logs = FixtureLogs();
  for (Log& l : TypedLogs()) logs.push_back(l);
  for (const Log& log : logs) {
    ASSERT_FALSE(log.bytes.empty()) << log.name;
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + log.name, log.bytes));
    std::vector<std::pair<std::string, Facts>> outputs;
    std::map<std::string, std::string> messages;
    std::string bed, bedMessage;
    if (log.borlex) {
      std::tie(bed, bedMessage) = Borlex(log.name);
      EXPECT_NE(bed.find("<標題情報>"), std::string::npos) << log.name;
      outputs.push_back({"BED", xout::ReadExchangeFile(bed)});
      messages["BED"] = bedMessage;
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
    messages["zqw"] = zqwMessage;
    messages["bor"] = borMessage;
    if (!simple.empty()) outputs.push_back({"simple", xout::ReadSimpleLog(simple)}), messages["simple"] = simpleMessage;
    if (!styled.empty()) outputs.push_back({"styled", xout::ReadStyledLog(styled)}), messages["styled"] = styledMessage;

    // The source as this test reads it: a log of "$$" sections, or a .bor by
    // the .bor reader above. A cross section (several borings in one file)
    // and the sounding, cone and GTJ logs are read by no reader here: their
    // outputs are set side by side with the first.
    xout::Source source;
    const std::string ext = log.name.substr(log.name.rfind('.'));
    const bool sections = log.bytes.rfind("$$", 0) == 0 && ext != ".azw" && ext != ".sdw" && ext != ".pdw";
    if (sections) source = xout::ReadSectionLog(log.bytes, ext == ".bdw");
    else if (ext == ".bor") source.facts = xout::ReadBor(log.bytes);
    const bool walked = !source.facts.empty();
    for (auto& [name, facts] : outputs) JudgeNames(facts, source);
    JudgeNames(source.facts, source);
    // The styled log's names column draws each name as one text.
    for (auto& [name, facts] : outputs) {
      if (name != "styled") continue;
      std::set<std::string> wanted, drawn;
      for (const auto& [key, value] : source.facts)
        if (xout::Family(key) == "layer" && !value.empty()) wanted.insert(value);
      if (!walked)
        for (const auto& [other, otherFacts] : outputs)
          for (const auto& [key, value] : otherFacts)
            if (xout::Family(key) == "layer" && !value.empty()) wanted.insert(value);
      for (const std::string& text : xout::DrawnTexts(styled))
        if (wanted.count(xout::NameWords(text, source.joins))) drawn.insert(xout::NameWords(text, source.joins));
      std::string joined;
      for (const std::string& n : drawn) joined += (joined.empty() ? "" : ",") + n;
      if (!joined.empty()) facts["names"] = joined;
    }
    // A style without a names column draws none.
    std::map<std::string, std::set<std::string>> logFamilies = families;
    for (const auto& [name, facts] : outputs)
      if (name == "styled" && !facts.count("names")) logFamilies["styled"].erase("names");

    // The classes (density and consistency) are judged from the tests, by
    // each writer: the class words met, BED's against the .bor's, where
    // Borlex judges classes for the log (the log's own choice: a class table
    // or the tests).
    const bool classes = log.borlex && !ClassWords(outputs.front().second).empty();
    if (log.borlex && !classes)
      for (const auto& [name, facts] : outputs)
        if (name == "bor" && !ClassWords(facts).empty())
          found.push_back(log.name + " class -* first class words: BED=- bor=" + ClassWords(facts));
    std::vector<std::pair<std::string, Facts>> classWords;
    const std::string bedClassWords = log.borlex ? ClassWords(outputs.front().second) : std::string();
    for (auto& [name, facts] : outputs) {
      const std::string words = ClassWords(facts);
      for (auto it = facts.begin(); it != facts.end();)
        it = xout::Family(it->first) == "class" ? facts.erase(it) : std::next(it);
      if (name == "BED" || name == "bor") classWords.push_back({name, classes && !words.empty() ? Facts{{"class words", words}} : Facts{}});
    }
    for (const std::string& line : Differences(log.name, classWords, families)) found.push_back(line);

    // Every reader found the log's layers: a reader that reads nothing would
    // find no difference.
    for (const auto& [name, facts] : outputs) {
      if (name == "simple" || name == "styled") continue;
      int layers = 0;
      for (const auto& [key, value] : facts) layers += xout::Family(key) == "layer";
      EXPECT_GT(layers, 0) << log.name << " " << name;
    }
    if (walked) {
      for (const std::string& line : SourceDifferences(log.name, "log", source, outputs, messages, logFamilies))
        found.push_back(line);
    } else {
      // No reader of the test's own: Dravix's .zqw stands in for the log.
      xout::Source zqwSource;
      std::vector<std::pair<std::string, Facts>> others;
      for (auto& [name, facts] : outputs) {
        facts.erase("names");
        if (name == "zqw") zqwSource.facts = facts;
        else others.push_back({name, facts});
      }
      for (const std::string& line : SourceDifferences(log.name, "zqw", zqwSource, others, messages, logFamilies))
        found.push_back(line);
    }

    // The round trip: the .bor opened in Dravix and saved as .zqw, that
    // opened in Borlex; every value of the log in its exchange file, or named
    // by the .bor's write or one of the opens.
    if (!log.borlex) continue;
    ASSERT_TRUE(walked) << log.name;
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
    Facts trip = xout::ReadExchangeFile(tripBed);
    JudgeNames(trip, source);
    // The classes the trip's exchange file judges, against the direct one's.
    const std::string tripClassWords = ClassWords(trip);
    for (auto it = trip.begin(); it != trip.end();) it = xout::Family(it->first) == "class" ? trip.erase(it) : std::next(it);
    auto words = [](const std::string& w) { return w.empty() ? Facts{} : Facts{{"class words", w}}; };
    for (const std::string& line :
         Differences(log.name + " trip", {{"BED", words(bedClassWords)}, {"trip", words(tripClassWords)}}, families))
      found.push_back(line);
    for (const std::string& line : SourceDifferences(log.name + " trip", "log", source, {{"trip", trip}},
                                                     {{"trip", borMessage + tripBorMessage + tripZqwMessage}}, families))
      found.push_back(line);
  }

  const std::set<std::string> known(kKnown.begin(), kKnown.end());
  std::string unknown;
  for (const std::string& line : found)
    if (!known.count(line)) unknown += "    \"" + Utf8(line) + "\",\n";
  EXPECT_EQ(unknown, "") << "values neither in every output nor named:";
  const std::set<std::string> all(found.begin(), found.end());
  for (const std::string& line : kKnown)
    EXPECT_TRUE(all.count(line)) << "no longer happens (remove its row): " << Utf8(line);
}
