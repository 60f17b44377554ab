// The hunt for a record lost for one of its values on Borlex's way from a log
// to the exchange file. Logs of both formats (the editor's own .zqw, which is
// also Dravix's log data file, and a JACIC .gdw) are drawn at random: every
// record the sections take (layers, tests, drilling days, water readings,
// core values) with every field in forms people type and forms that are no
// value (counts that are no count, dates that are no date, a year in an era
// or two digits, a core value with its unit or in words, empty keys, rows
// with a blank field too many, rows of their depth alone, layers without a
// name and out of order, fields padded with blanks and tabs, every mix of
// line ends with empty lines among the rows, the title's survey dates with
// their years in every form). Each is opened by the hub's 柱状図 開く and
// saved as BEDnnnn.XML. The test reads its source with its own table of what
// each form is, and the saved file with its own scan of the elements: every
// value is in the record of its depth (as typed, or converted as the test's
// own table says), or its line is named in the open's account; a record
// whose depth is readable is never left out. A log whose fields are padded
// saves to the same bytes as the same log without the padding. The counts
// are printed.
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
  bool repaired = false;  // named as read in another form
};

DateForm DateFormOf(std::mt19937& rng, bool withYear) {
  static const struct {
    const char* text;
    const char* year;  // its value, "" when the form holds none, "-" no date
    const char* md;
  } kDates[] = {{"4/12", "", "04-12"},          {"2008/04/11", "2008", "04-11"}, {"H20/4/14", "2008", "04-14"},
                {"2008/00/00", "2008", "00-00"}, {"", "", ""},                  {"4/31", "-", ""},
                {"2008/4/12 9:30", "-", ""},    {"昨日", "-", ""},              {"0/0", "", ""},
                {"２００８／４／１３", "2008", "04-13"}, {"08/4/15", "2008", "04-15"}, {"2/29", "", "02-29"},
                {"H8/4/12", "1996", "04-12"},   {"65/4/12", "1965", "04-12"}, {"R3.4.12", "2021", "04-12"}};
  static const struct {
    const char* text;
    const char* value;  // "" none, "-" no year (named)
  } kYears[] = {{"", ""},         {"2005", "2005"}, {"H17", "2005"}, {"平成17", "2005"}, {"05", "2005"},
                {"去年", "-"},     {"2004", "2004"}, {"65", "1965"}, {"R3", "2021"},     {"令和3", "2021"},
                {"９９", "1999"}};
  const auto& d = kDates[rng() % std::size(kDates)];
  const auto& y = withYear ? kYears[rng() % std::size(kYears)] : kYears[0];
  DateForm f{d.text, y.text, "", false};
  // A year in another form than four ASCII digits (an era, two digits,
  // full-width) is named as read; so is a date in another form.
  const auto plainYear = [](const std::string& t) {
    return t.size() == 4 && t.find_first_not_of("0123456789") == std::string::npos;
  };
  f.repaired = (!f.year.empty() && std::string(y.value) != "-" && !plainYear(f.year)) ||
               (std::string(d.year) != "-" && !std::string(d.year).empty() && !plainYear(f.date.substr(0, 4)));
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
  std::string text;   // as drawn: padded, its line ends mixed
  std::string plain;  // the same rows unpadded, each line ending CR LF
  bool padded = false;
  std::vector<Value> values;
};

struct Builder {
  std::mt19937& rng;
  Log log;
  int line = 0;
  bool blank = false;   // the last row holds nothing but commas and blanks: no row, nothing lost
  bool padded = false;  // fields padded with blanks and tabs beside their commas
  int ends = 0;         // 0 CR LF, 1 LF, 2 a bare CR, 3 each line's end at random
  // One line, with the line end of the log's mix (the plain twin ends CR LF).
  void Add(const std::string& l, const std::string& plain) {
    static const char* const kEnds[] = {"\r\n", "\n", "\r"};
    const char* end = kEnds[ends == 3 ? rng() % 3 : ends];
    // A bare CR then an empty line ended by LF is a CR LF: no reader could
    // tell them apart. The empty line ends CR LF there.
    if (l.empty() && !log.text.empty() && log.text.back() == '\r' && end[0] == '\n') end = "\r\n";
    log.text += l + end;
    log.plain += plain + "\r\n";
    ++line;
    blank = plain.find_first_not_of(", \t") == std::string::npos;
  }
  void Add(const std::string& l) { Add(l, l); }
  // A row of fields, each padded where the log is; sometimes an empty line
  // before it (no row: a bare CR before it must not swallow it). tail is
  // appended as it is.
  void Row(const std::vector<std::string>& fields, const std::string& tail = "") {
    if (rng() % 10 == 0) Add("");
    static const char* const kPads[] = {"", " ", "\t", "  ", " \t"};
    std::string text, plain;
    for (std::size_t i = 0; i < fields.size(); ++i) {
      const std::string sep = i == 0 ? "" : ",";
      plain += sep + fields[i];
      text += sep + (padded ? kPads[rng() % 5] + fields[i] + kPads[rng() % 5] : fields[i]);
    }
    Add(text + tail, plain + tail);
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
  // Whether a row is its depth alone (every other field missing).
  bool Alone() { return rng() % 8 == 0; }
  void V(const std::string& record, const std::string& depth, const std::string& leaf, const std::string& saved,
         bool named, bool inText = false) {
    if (!blank) log.values.push_back({line, record, depth, leaf, saved, inText, named, false});
  }
  void Key(const std::string& record, const std::string& depth, bool named) {
    if (!blank) log.values.push_back({line, record, depth, "", "", false, named, true});
  }
};

// A title survey year form: its text, the year it is (0 none: the date is
// left out and named), and whether it is named as read in another form.
struct TitleYear {
  const char* text;
  int year;
  bool named;
};
const TitleYear kTitleYears[] = {
    {"2008", 2008, false}, {"H20", 2008, true},  {"平成20年", 2008, true}, {"令和3", 2021, true},
    {"R3", 2021, true},    {"Ｈ２０", 2008, true}, {"3", 2021, false},      {"99", 1999, false},
    // An era year of two digits whose 令和 year lies after this year is 平成's.
    {"20", 2008, false},   {"", 0, true},        {"去年", 0, true},
};

Log DrawLog(std::mt19937& rng, bool jacic) {
  Builder b{rng, {}, 0};
  b.padded = rng() % 3 == 0;
  b.ends = static_cast<int>(rng() % 4);
  b.log.padded = b.padded;
  b.Add(jacic ? "$$_PGPAWLG5" : "$$_JAPAW100");
  // The title: its lines stand by their place; an empty line among them
  // keeps every later line where it is. The survey's start and end dates.
  b.Add("$$Z");
  for (int i = 1; i <= 5; ++i) b.Add(i == 3 && rng() % 2 ? "" : plat::Format("題%d", i));
  for (const char* leaf : {"調査期間_開始年月日", "調査期間_終了年月日"}) {
    const TitleYear& y = kTitleYears[rng() % std::size(kTitleYears)];
    const int month = 1 + static_cast<int>(rng() % 12), day = 1 + static_cast<int>(rng() % 28);
    b.Add(y.text);
    const int yearLine = b.line;
    b.Add(std::to_string(month));
    b.Add(std::to_string(day));
    b.log.values.push_back({yearLine, "調査期間", "", leaf,
                            y.year == 0 ? "" : plat::Format("%04d-%02d-%02d", y.year, month, day), false, y.named,
                            false});
  }
  // Layers: a name, a second name, a colour; some without either name, some
  // of their depth alone; two may stand out of order.
  b.Add("$$A");
  double depth = 0;
  const int layers = 1 + static_cast<int>(rng() % 4);
  struct Layer {
    std::vector<std::string> fields;
    std::string tail;
    double depth;
    bool named, keyNamed;
    std::string name, second, colour;
  };
  std::vector<Layer> drawn;
  for (int i = 0; i < layers; ++i) {
    depth += 0.5 + (rng() % 20) * 0.25;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    static const char* const kNames[] = {"砂", "シルト", "粘土", "礫", ""};
    const bool alone = b.Alone();
    const std::string name = alone ? "" : kNames[rng() % std::size(kNames)];
    const std::string second = !alone && rng() % 3 == 0 ? "礫" : "";
    const std::string colour = alone || rng() % 4 == 0 ? "" : (rng() % 2 ? "灰" : "茶");
    const std::string tail = b.Tail(named);
    std::vector<std::string> fields{d};
    if (!alone) fields.insert(fields.end(), {name, second, colour, "", "", "", "", "", "", ""});
    drawn.push_back({fields, tail, depth, named, d.empty(), name, second, colour});
    if (d.empty()) depth -= 0.5;  // the next layer may lie where this one was meant
  }
  // Two layers swapped: a JACIC log keeps both (in depth order, named); the
  // editor's log names the shallower and leaves it out.
  if (drawn.size() >= 2 && rng() % 4 == 0) {
    const std::size_t at = rng() % (drawn.size() - 1);
    std::swap(drawn[at], drawn[at + 1]);
  }
  for (const Layer& l : drawn) {
    b.Row(l.fields, l.tail);
    const std::string at = plat::Format("%.2f", l.depth);
    // Every layer whose depth reads keeps its boundary; one without its
    // first name is named (by its second, or its name empty).
    b.Key("工学的地質区分名現場土質名", at, l.keyNamed);
    const std::string shown = l.name.empty() ? l.second : l.name;
    b.V("工学的地質区分名現場土質名", at, "工学的地質区分名現場土質名_工学的地質区分名現場土質名", shown,
        l.named || l.name.empty(), true);
    if (!l.colour.empty()) b.V("色調", at, "色調_色調名", l.colour, l.named);
  }
  // Standard penetration tests.
  b.Add("$$C");
  depth = 0;
  const int tests = static_cast<int>(rng() % 5);
  for (int i = 0; i < tests; ++i) {
    depth += 1.0 + (rng() % 4) * 0.5;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    const bool alone = b.Alone();
    const Count total = alone ? Count{} : CountForm(rng, true);
    Count tens[3];
    if (!alone) tens[0] = CountForm(rng, false), tens[1] = CountForm(rng, false), tens[2] = CountForm(rng, false);
    const std::string remark = !alone && rng() % 2 ? plat::Format("r%d", b.line + 1) : "";
    const std::string tail = b.Tail(named);
    if (alone)
      b.Row({d}, tail);
    else
      b.Row({d, total.text, tens[0].text, tens[1].text, tens[2].text, "", remark}, tail);
    const std::string at = plat::Format("%.2f", depth);
    const std::string r = "標準貫入試験";
    b.Key(r, at, d.empty());
    const bool fullWidth = total.text.find('\x82') != std::string::npos;
    // An empty total is named too (the test kept without it).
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
    const bool alone = b.Alone();
    const DateForm date = alone ? DateForm{} : DateFormOf(rng, false);
    const std::string rate = !alone && !jacic && rng() % 2 ? plat::Format("%d.5", static_cast<int>(rng() % 9)) : "";
    const std::string tail = b.Tail(named);
    if (alone)
      b.Row({d}, tail);
    else
      b.Row({d, date.date, rate, "", "", "", "", "", "", "", ""}, tail);
    const std::string at = plat::Format("%.2f", depth);
    b.Key("削孔工程", at, d.empty());
    b.V("削孔工程", at, "削孔工程_測定年月日", date.saved, named || date.named || date.repaired);
    if (!rate.empty()) b.V("削孔速度", at, "削孔速度_削孔速度", rate, named);
  }
  // Water readings: a level, a date, a remark, the year.
  b.Add("$$W");
  const int readings = static_cast<int>(rng() % 4);
  for (int i = 0; i < readings; ++i) {
    const std::string level = plat::Format("-%d.%02d", i + 1, static_cast<int>(rng() % 100));
    bool named = false;
    const bool alone = b.Alone();
    const DateForm date = alone ? DateForm{} : DateFormOf(rng, true);
    const std::string remark = alone ? "" : plat::Format("w%d", b.line + 1);
    const std::string tail = b.Tail(named);
    if (alone)
      b.Row({level}, tail);
    else
      b.Row({level, date.date, remark, "3", "", "", date.year, ""}, tail);
    b.Key("孔内水位", level, false);
    b.V("孔内水位", level, "孔内水位_測定年月日", date.saved, named || date.named || date.repaired);
    b.V("孔内水位", level, "孔内水位_水位種別備考", remark, named);
  }
  // Core recovery, maximum core length and RQD: a row of its depth alone
  // keeps its intervals, named.
  b.Add("$$O");
  depth = 0;
  const int cores = static_cast<int>(rng() % 4);
  for (int i = 0; i < cores; ++i) {
    depth += 1.0;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    const bool alone = b.Alone();
    const Percent p = alone ? Percent{} : PercentForm(rng, true);
    const std::string tail = b.Tail(named);
    if (alone)
      b.Row({d}, tail);
    else
      b.Row({d, p.text, "", ""}, tail);
    const std::string at = plat::Format("%.2f", depth);
    if (!p.text.empty() || alone) {
      b.Key("コア採取率", at, d.empty());
      b.V("コア採取率", at, "コア採取率_採取率", p.saved, named || p.named || alone);
    }
  }
  b.Add("$$o");
  depth = 0;
  for (int i = 0; i < cores; ++i) {
    depth += 1.0;
    bool named = false;
    const std::string d = b.DepthField(depth, named);
    const bool alone = b.Alone();
    const Percent length = alone ? Percent{} : PercentForm(rng, false);
    const Percent rqd = alone ? Percent{} : PercentForm(rng, true);
    const std::string tail = b.Tail(named);
    if (alone)
      b.Row({d}, tail);
    else
      b.Row({d, length.text, rqd.text, ""}, tail);
    const std::string at = plat::Format("%.2f", depth);
    const bool none = length.text.empty() && rqd.text.empty();
    if (!length.text.empty() || none) {
      b.Key("最大コア長", at, d.empty());
      b.V("最大コア長", at, "最大コア長_コア長", length.saved, named || length.named || none);
    }
    if (!rqd.text.empty() || none) {
      b.Key("RQD", at, d.empty());
      b.V("RQD", at, "RQD_RQD", rqd.saved, named || rqd.named || none);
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

// A log as the failure shows it: its line ends written out.
std::string Shown(const std::string& text) {
  std::string out;
  for (const char c : text) out += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n\n") : std::string(1, c);
  return plat::Cp932ToUtf8(out);
}

struct Counts {
  long runs = 0, values = 0, kept = 0, named = 0, silent = 0, recordsLost = 0;
  long layoutRuns = 0, layoutChanged = 0;  // logs padded or with mixed line ends, saved against their plain twins
};

}  // namespace

class LogRecordsHuntTest : public LogToExchangeFileTest {};

TEST_F(LogRecordsHuntTest, EveryRecordAndValueOfBothLogFormatsIsSavedOrNamed) {
  int rounds = 80;
  if (const char* env = std::getenv("LOG_RECORDS_HUNT_ROUNDS")) rounds = std::max(1, std::atoi(env));
  std::mt19937 rng(20261214);
  Counts c;
  for (int round = 0; round < rounds; ++round) {
    const bool jacic = round % 2 == 1;
    const Log log = DrawLog(rng, jacic);
    const std::string xml = OpenAndSave(log.text, jacic ? "gdw" : "zqw");
    std::map<int, int> said;
    const auto entries = CurrentOpenAccount().Entries();
    for (const auto& e : entries) ++said[e.line];
    // Padding and line ends are layout: the plain twin saves the same bytes.
    if (log.padded || (log.text != log.plain && round % 3 == 0)) {
      ++c.layoutRuns;
      const std::string twin = OpenAndSave(log.plain, jacic ? "gdw" : "zqw");
      if (twin != xml) {
        ++c.layoutChanged;
        ADD_FAILURE() << (jacic ? "gdw" : "zqw") << ": the padded or line-end-mixed log saved other bytes\n"
                      << Shown(log.text);
      }
    }
    std::map<std::string, std::vector<Block>> blocks;
    ++c.runs;
    for (const Value& v : log.values) {
      if (!blocks.count(v.record)) blocks[v.record] = BlocksOf(xml, v.record);
      const Block* found = nullptr;
      for (const Block& b : blocks[v.record]) {
        const auto at = b.find(DepthLeaf(v.record));
        if (v.depth.empty() || (at != b.end() && at->second == v.depth)) found = &b;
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
        std::string saidHere;
      for (const auto& e : entries)
        saidHere += plat::Format("%d %s / %s\n", e.line, e.heading.c_str(), e.item.c_str());
      ADD_FAILURE() << (jacic ? "gdw" : "zqw") << " line " << v.line << ": " << plat::Cp932ToUtf8(v.leaf) << " at "
                      << v.depth << " expected '" << plat::Cp932ToUtf8(v.saved) << "'\nsaid:\n" << plat::Cp932ToUtf8(saidHere)
                      << (found ? "" : " (no record)") << "\n"
                      << Shown(log.text);
      }
      // What the test's table says is named is named at its line.
      if (v.named) {
        EXPECT_TRUE(named) << (jacic ? "gdw" : "zqw") << " line " << v.line << ": " << plat::Cp932ToUtf8(v.leaf)
                           << "\n" << Shown(log.text);
      }
    }
  }
  std::printf("log records hunt: %ld runs, %ld values: %ld kept, %ld named, %ld silent; %ld records lost for one field; "
              "%ld padded or line-end-mixed logs saved against their plain twins, %ld changed\n",
              c.runs, c.values, c.kept, c.named, c.silent, c.recordsLost, c.layoutRuns, c.layoutChanged);
  EXPECT_EQ(c.layoutChanged, 0);
  EXPECT_EQ(c.silent, 0);
  EXPECT_EQ(c.recordsLost, 0);
}
