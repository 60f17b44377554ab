// The hunt for a record lost for one of its values on Borlex's way from a log
// to the exchange file. Logs of both formats (the editor's own .zqw, which is
// also Dravix's log data file, and a JACIC .gdw) are drawn at random: every
// record the sections take (layers, tests, drilling days, water readings,
// core values) with every field in forms people type and forms that are no
// value (counts that are no count, dates that are no date, a year in an era
// or two digits, a core value with its unit or in words, empty keys, rows
// with a blank field too many). Each is opened by the hub's 柱状図 開く and
// saved as BEDnnnn.XML. The test reads its source with its own table of what
// each form is, and the saved file with its own scan of the elements: every
// value is in the record of its depth (as typed, or converted as the test's
// own table says), or its line is named in the open's account; a record
// whose depth is readable is never left out. The counts are printed.
// LOG_RECORDS_HUNT_ROUNDS sets the rounds for a long run by hand.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "log_open_fixture.h"
#include "platform/text.h"

using namespace borlex;
using log_xml::Unescape;

namespace {

// ---- The test's own reading of the saved file -------------------------------

using Block = std::map<std::string, std::string>;  // leaf name -> text

// The blocks of element tag, each its leaves by name.
std::vector<Block> BlocksOf(const std::string& xml, const std::string& tag) {
  std::vector<Block> blocks;
  const std::string open = "<" + tag + ">", close = "</" + tag + ">";
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const std::size_t end = xml.find(close, at);
    if (end == std::string::npos) break;
    Block b;
    for (std::size_t p = xml.find('<', at + open.size()); p != std::string::npos && p < end;
         p = xml.find('<', p + 1)) {
      const std::size_t gt = xml.find('>', p);
      if (gt == std::string::npos || xml[p + 1] == '/') continue;
      const std::string name = xml.substr(p + 1, gt - p - 1);
      const std::size_t lt = xml.find("</" + name + ">", gt);
      if (lt == std::string::npos || lt > end) continue;
      if (xml.find('<', gt) != lt) continue;  // not a leaf
      b[name] = Unescape(xml.substr(gt + 1, lt - gt - 1));
    }
    blocks.push_back(b);
  }
  return blocks;
}

// ---- Forms and what each becomes ---------------------------------------------

std::string FullWidthDigits(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      out += '\x82';
      out += static_cast<char>(0x4F + (c - '0'));
    } else if (c == '.') {
      out += "\x81\x44";
    } else if (c == '/') {
      out += "\x81\x5E";
    } else {
      out += c;
    }
  }
  return out;
}

// A count form: its text, and what it becomes (blows, penetration in mm) or
// moved (kept as typed in the remark).
struct Count {
  std::string text;
  std::string blows, mm;
  bool moved = false;
};

Count CountForm(std::mt19937& rng, bool total) {
  const int b = static_cast<int>(rng() % 60);
  const int cm = 1 + static_cast<int>(rng() % 29);
  const std::string full = total ? "300" : "100";
  const std::string blowText = b == 0 && !total ? "00" : std::to_string(b);
  static const char* const kNoCount[] = {"自沈", "貫入不能", "15(10)", "/30", "10/", "１０回", "12x", "-", "*"};
  switch (rng() % 8) {
    case 0: return {std::to_string(b), blowText, full};
    case 1: return {std::to_string(b) + "/" + std::to_string(cm), blowText, std::to_string(cm * 10)};
    case 2: return {FullWidthDigits(std::to_string(b) + "/" + std::to_string(cm)), blowText, std::to_string(cm * 10)};
    case 3: return {"", "", ""};
    case 4: {
      // Letters and digits at random: no count.
      std::string t = std::to_string(b);
      t.insert(rng() % (t.size() + 1), 1, "xyz(#"[rng() % 5]);
      return {t, "", "", true};
    }
    default: return {kNoCount[rng() % std::size(kNoCount)], "", "", true};
  }
}

// A date form and its year field: what the saved date is ("" empty), or
// named (a date no rule reads).
struct DateForm {
  std::string date, year;
  std::string saved;
  bool named = false;
};

DateForm DateFormOf(std::mt19937& rng, bool withYear) {
  static const struct {
    const char* text;
    const char* year;  // its value, "" when the form holds none, "-" no date
    const char* md;
  } kDates[] = {{"4/12", "", "04-12"},          {"2008/04/11", "2008", "04-11"}, {"H20/4/14", "2008", "04-14"},
                {"2008/00/00", "2008", "00-00"}, {"", "", ""},                  {"4/31", "-", ""},
                {"2008/4/12 9:30", "-", ""},    {"昨日", "-", ""},              {"0/0", "", ""},
                {"２００８／４／１３", "2008", "04-13"}, {"08/4/15", "2008", "04-15"}, {"2/29", "", "02-29"}};
  static const struct {
    const char* text;
    const char* value;  // "" none, "-" no year (named)
  } kYears[] = {{"", ""}, {"2005", "2005"}, {"H17", "2005"}, {"平成17", "2005"}, {"05", "2005"}, {"去年", "-"}, {"2004", "2004"}};
  const auto& d = kDates[rng() % std::size(kDates)];
  const auto& y = withYear ? kYears[rng() % std::size(kYears)] : kYears[0];
  DateForm f{d.text, y.text, "", false};
  if (std::string(y.value) == "-") f.named = true;  // the year field named; the date keeps no year
  if (std::string(d.year) == "-") {
    f.named = true;
    return f;
  }
  if (std::string(d.md).empty()) return f;
  std::string year = d.year;
  if (year.empty()) year = std::string(y.value) == "-" || std::string(y.value).empty() ? "0000" : y.value;
  // 29 February in a year that has none: no date.
  if (std::string(d.md) == "02-29" && year != "0000" && std::stoi(year) % 4 != 0) {
    f.named = true;
    return f;
  }
  f.saved = year + "-" + d.md;
  return f;
}

// A core percentage form: its text, what is saved, and whether it is named.
struct Percent {
  std::string text, saved;
  bool named = false;
};

Percent PercentForm(std::mt19937& rng, bool unit) {
  const std::string v = std::to_string(rng() % 101);
  switch (rng() % 6) {
    case 0: return {v, v};
    case 1: return unit ? Percent{v + "%", v} : Percent{v, v};
    case 2: return {FullWidthDigits(v) + (unit ? "％" : ""), v, true};
    case 3: return {"", ""};
    case 4: return {"多", "", true};
    default: return {v + "x", "", true};
  }
}

// ---- One log ---------------------------------------------------------------

// A value of the source and where the test looks for it.
struct Value {
  int line;
  std::string record;   // the saved element of its record
  std::string depth;    // the depth of its record as saved ("%.2f")
  std::string leaf;     // the leaf ("" for the record itself)
  std::string saved;    // what the leaf holds
  bool inText = false;  // saved is found inside the leaf's text
  bool named = false;   // the test's table says it is named
  bool key = false;     // the record itself: its block is there unless named
};

struct Log {
  std::string text;
  std::vector<Value> values;
};

struct Builder {
  std::mt19937& rng;
  Log log;
  int line = 0;
  bool blank = false;  // the last line holds nothing but commas: no row, nothing lost
  void Add(const std::string& l) {
    log.text += l + "\r\n";
    ++line;
    blank = l.find_first_not_of(',') == std::string::npos;
  }
  // A depth field: plain, in full-width digits, or empty (the row named).
  std::string DepthField(double d, bool& named) {
    const std::string plain = plat::Format("%.2f", d);
    switch (rng() % 12) {
      case 0: named = true; return "";
      case 1: named = true; return FullWidthDigits(plain);
      default: return plain;
    }
  }
  // A blank field past the record, sometimes: the row is named.
  std::string Tail(bool& named) {
    // A trailing comma ends the last field: two make one blank field more.
    if (rng() % 10 != 0) return "";
    named = true;
    return ",,";
  }
  void V(const std::string& record, const std::string& depth, const std::string& leaf, const std::string& saved,
         bool named, bool inText = false) {
    if (!blank) log.values.push_back({line, record, depth, leaf, saved, inText, named, false});
  }
  void Key(const std::string& record, const std::string& depth, bool named) {
    if (!blank) log.values.push_back({line, record, depth, "", "", false, named, true});
  }
};

Log DrawLog(std::mt19937& rng, bool jacic) {
  Builder b{rng, {}, 0};
  b.Add(jacic ? "$$_PGPAWLG5" : "$$_JAPAW100");
  // Layers: a name, a second name, a colour.
  b.Add("$$A");
  double depth = 0;
  const int layers = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < layers; ++i) {
    depth += 0.5 + (rng() % 20) * 0.25;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    static const char* const kNames[] = {"砂", "シルト", "粘土", "礫", ""};
    const std::string name = kNames[rng() % std::size(kNames)];
    const std::string second = rng() % 3 == 0 ? "礫" : "";
    const std::string colour = rng() % 4 == 0 ? "" : (rng() % 2 ? "灰" : "茶");
    const std::string tail = b.Tail(named);
    b.Add(d + "," + name + "," + second + "," + colour + ",,,,,,," + tail);
    const std::string at = plat::Format("%.2f", depth);
    const bool keyNamed = d.empty();
    if (!name.empty() || !second.empty()) {
      b.Key("工学的地質区分名現場土質名", at, keyNamed);
      // A layer without its first name is named by its second; named missing.
      b.V("工学的地質区分名現場土質名", at, "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
          name.empty() ? second : name, named || name.empty(), true);
    }
    if (!colour.empty()) b.V("色調", at, "色調_色調名", colour, named);
    if (d.empty()) depth -= 0.5;  // the next layer may lie where this one was meant
  }
  // Standard penetration tests.
  b.Add("$$C");
  depth = 0;
  const int tests = static_cast<int>(rng() % 5);
  for (int i = 0; i < tests; ++i) {
    depth += 1.0 + (rng() % 4) * 0.5;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    const Count total = CountForm(rng, true);
    Count tens[3] = {CountForm(rng, false), CountForm(rng, false), CountForm(rng, false)};
    const std::string remark = rng() % 2 ? plat::Format("r%d", b.line + 1) : "";
    const std::string tail = b.Tail(named);
    b.Add(d + "," + total.text + "," + tens[0].text + "," + tens[1].text + "," + tens[2].text + ",," + remark + tail);
    const std::string at = plat::Format("%.2f", depth);
    const std::string r = "標準貫入試験";
    b.Key(r, at, d.empty());
    const bool fullWidth = total.text.find('\x82') != std::string::npos;
    // An empty total is named too.
    b.V(r, at, "標準貫入試験_合計打撃回数", total.blows, named || total.moved || total.text.empty() || fullWidth);
    b.V(r, at, "標準貫入試験_合計貫入量", total.mm, named || total.moved || total.text.empty() || fullWidth);
    if (total.moved) b.V(r, at, "標準貫入試験_備考", total.text, named, true);
    static const char* const kTen[] = {"0_100", "100_200", "200_300"};
    for (int k = 0; k < 3; ++k) {
      const bool fw = tens[k].text.find('\x82') != std::string::npos;
      b.V(r, at, std::string("標準貫入試験_") + kTen[k] + "打撃回数", tens[k].blows, named || tens[k].moved || fw);
      b.V(r, at, std::string("標準貫入試験_") + kTen[k] + "貫入量", tens[k].mm, named || tens[k].moved || fw);
      if (tens[k].moved) b.V(r, at, "標準貫入試験_備考", tens[k].text, named, true);
    }
    if (!remark.empty()) b.V(r, at, "標準貫入試験_備考", remark, named, true);
  }
  // Drilling days: a date, a drilling rate (the editor's log).
  b.Add(jacic ? "$$B" : "$$J");
  depth = 0;
  const int days = static_cast<int>(rng() % 5);
  for (int i = 0; i < days; ++i) {
    depth += 1.0 + (rng() % 4) * 0.5;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    const DateForm date = DateFormOf(rng, false);
    const std::string rate = !jacic && rng() % 2 ? plat::Format("%d.5", static_cast<int>(rng() % 9)) : "";
    const std::string tail = b.Tail(named);
    b.Add(d + "," + date.date + "," + rate + ",,,,,,,," + tail);
    const std::string at = plat::Format("%.2f", depth);
    b.Key("削孔工程", at, d.empty());
    b.V("削孔工程", at, "削孔工程_測定年月日", date.saved,
        named || date.named || date.date.find('\x82') != std::string::npos || date.date.find('H') == 0 ||
            date.date == "08/4/15");
    if (!rate.empty()) b.V("削孔速度", at, "削孔速度_削孔速度", rate, named);
  }
  // Water readings: a level, a date, a remark, the year.
  b.Add("$$W");
  const int readings = static_cast<int>(rng() % 4);
  for (int i = 0; i < readings; ++i) {
    const std::string level = plat::Format("-%d.%02d", i + 1, static_cast<int>(rng() % 100));
    bool named = false;
    const DateForm date = DateFormOf(rng, true);
    const std::string remark = plat::Format("w%d", b.line + 1);
    const std::string tail = b.Tail(named);
    b.Add(level + "," + date.date + "," + remark + ",3,,," + date.year + "," + tail);
    b.Key("孔内水位", level, false);
    const bool repaired = date.date.find('\x82') != std::string::npos || date.date.find('H') == 0 ||
                          date.date == "08/4/15" || date.year == "H17" || date.year == "平成17" || date.year == "05";
    b.V("孔内水位", level, "孔内水位_測定年月日", date.saved, named || date.named || repaired);
    b.V("孔内水位", level, "孔内水位_水位種別備考", remark, named);
  }
  // Core recovery, maximum core length and RQD.
  b.Add("$$O");
  depth = 0;
  const int cores = static_cast<int>(rng() % 4);
  for (int i = 0; i < cores; ++i) {
    depth += 1.0;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    const Percent p = PercentForm(rng, true);
    const std::string tail = b.Tail(named);
    b.Add(d + "," + p.text + ",," + tail);
    const std::string at = plat::Format("%.2f", depth);
    if (!p.text.empty()) {
      b.Key("コア採取率", at, d.empty());
      b.V("コア採取率", at, "コア採取率_採取率", p.saved, named || p.named);
    }
  }
  b.Add("$$o");
  depth = 0;
  for (int i = 0; i < cores; ++i) {
    depth += 1.0;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    const Percent length = PercentForm(rng, false);
    const Percent rqd = PercentForm(rng, true);
    const std::string tail = b.Tail(named);
    b.Add(d + "," + length.text + "," + rqd.text + "," + tail);
    const std::string at = plat::Format("%.2f", depth);
    if (!length.text.empty()) {
      b.Key("最大コア長", at, d.empty());
      b.V("最大コア長", at, "最大コア長_コア長", length.saved, named || length.named);
    }
    if (!rqd.text.empty()) {
      b.Key("RQD", at, d.empty());
      b.V("RQD", at, "RQD_RQD", rqd.saved, named || rqd.named);
    }
  }
  return b.log;
}

// The leaf of a record's depth, by record.
std::string DepthLeaf(const std::string& record) {
  if (record == "標準貫入試験") return "標準貫入試験_開始深度";
  if (record == "削孔工程") return "削孔工程_削孔深度";
  if (record == "孔内水位") return "孔内水位_孔内水位";
  if (record == "工学的地質区分名現場土質名") return "工学的地質区分名現場土質名_下端深度";
  return record + "_下端深度";
}

struct Counts {
  long runs = 0, values = 0, kept = 0, named = 0, silent = 0, recordsLost = 0;
};

}  // namespace

class LogRecordsHuntTest : public LogToExchangeFileTest {};

TEST_F(LogRecordsHuntTest, EveryRecordAndValueOfBothLogFormatsIsSavedOrNamed) {
  int rounds = 100;
  if (const char* env = std::getenv("LOG_RECORDS_HUNT_ROUNDS")) rounds = std::max(1, std::atoi(env));
  std::mt19937 rng(20261214);
  Counts c;
  for (int round = 0; round < rounds; ++round) {
    const bool jacic = round % 2 == 1;
    const Log log = DrawLog(rng, jacic);
    const std::string xml = OpenAndSave(log.text, jacic ? "gdw" : "zqw");
    std::map<int, int> said;
    for (const auto& e : CurrentOpenAccount().Entries()) ++said[e.line];
    std::map<std::string, std::vector<Block>> blocks;
    ++c.runs;
    for (const Value& v : log.values) {
      if (!blocks.count(v.record)) blocks[v.record] = BlocksOf(xml, v.record);
      const Block* found = nullptr;
      for (const Block& b : blocks[v.record]) {
        const auto at = b.find(DepthLeaf(v.record));
        if (at != b.end() && at->second == v.depth) found = &b;
      }
      const bool named = said.count(v.line) != 0;
      if (v.key) {
        if (!found && !named) {
          ++c.recordsLost;
          ADD_FAILURE() << (jacic ? "gdw" : "zqw") << " line " << v.line << ": record " << plat::Cp932ToUtf8(v.record)
                        << " at " << v.depth << " lost";
        }
        continue;
      }
      ++c.values;
      bool kept = false;
      if (found) {
        const auto leaf = found->find(v.leaf);
        if (leaf != found->end())
          kept = v.inText ? leaf->second.find(v.saved) != std::string::npos : leaf->second == v.saved;
      }
      if (kept && !v.named) {
        ++c.kept;
      } else if (named) {
        ++c.named;
      } else {
        ++c.silent;
        ADD_FAILURE() << (jacic ? "gdw" : "zqw") << " line " << v.line << ": " << plat::Cp932ToUtf8(v.leaf) << " at "
                      << v.depth << " expected '" << plat::Cp932ToUtf8(v.saved) << "'"
                      << (found ? "" : " (no record)") << "\n"
                      << plat::Cp932ToUtf8(log.text);
      }
      // What the test's table says is named is named at its line.
      if (v.named) {
        EXPECT_TRUE(named) << (jacic ? "gdw" : "zqw") << " line " << v.line << ": " << plat::Cp932ToUtf8(v.leaf)
                           << "\n" << plat::Cp932ToUtf8(log.text);
      }
    }
  }
  std::printf("log records hunt: %ld runs, %ld values: %ld kept, %ld named, %ld silent; %ld records lost for one field\n",
              c.runs, c.values, c.kept, c.named, c.silent, c.recordsLost);
  EXPECT_EQ(c.silent, 0);
  EXPECT_EQ(c.recordsLost, 0);
}
