// The data files Dravix writes (.bor, .zqw), judged from outside: logs of
// every kind that carries standard penetration tests are made at random
// (fixed seed, a bounded count) from the forms people type counts in, opened
// and saved through the main dialog, and each count is looked up in the file
// saved by a reader of this test's own, which calls none of the program's
// rules. Each value is kept (the file gives it back), named (the message
// after the open names it with its test) or silent (neither); a test whose
// depth was readable and is missing from the file is lost.
#include <algorithm>
#include <cmath>
#include <cstdlib>  // getenv
#include <map>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
#include "platform/text.h"
#include "tests/common/source_fixture.h"
#include "tests/dravix/main_dialog_fixture.h"

namespace {

// ---- The test's own reading of a count ----------------------------------

// The text with full-width digits, slash and point in ASCII and the outer
// ASCII blanks gone.
std::string OwnAscii(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x80 && i + 1 < text.size()) {
      const auto t = static_cast<unsigned char>(text[i + 1]);
      if (b == 0x82 && t >= 0x4F && t <= 0x58) out += static_cast<char>('0' + t - 0x4F);
      else if (b == 0x81 && t == 0x5E) out += '/';
      else if (b == 0x81 && t == 0x44) out += '.';
      else out += text.substr(i, 2);
      ++i;
      continue;
    }
    out += text[i];
  }
  const std::size_t first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(' ') - first + 1);
}

struct OwnCount {
  bool count = false;
  long blows = 0;
  double penetration = 0;  // the reference where none is given
};

OwnCount ReadOwnCount(const std::string& text, double reference) {
  static const std::regex form("^([0-9]{1,6})(/([0-9]{1,4}(\\.[0-9]+)?))?$");
  std::smatch m;
  const std::string s = OwnAscii(text);
  OwnCount c;
  if (!std::regex_match(s, m, form)) return c;
  c.count = true;
  c.blows = std::stol(m[1].str());
  c.penetration = m[3].matched ? std::stod(m[3].str()) : reference;
  return c;
}

// ---- Forms and logs ---------------------------------------------------------

// Counts as they are typed, none holding a comma or a blank (both cut fields).
const char* const kForms[] = {"",     "0",     "3",     "12",       "50",     "15/30",  "50/10",  "50/0",
                              "0/30", "0/45",  "20/7.5", "１２",    "５０／７", "自沈",   "ロッド自沈", "貫入不能",
                              "15(10)", "50/10cm", "10以上", "12x",  "5回",    "2+1",    "12.5",   "-",
                              "1O"};
// An interval of a log that gives each as blows and centimetres apart.
const char* const kBlowForms[] = {"3", "12", "0", "50", "１２", "12x", "5回", "自沈", "貫入不能", "10以上", "-1"};

struct TypedTest {
  std::string depth;
  std::string total;                 // none in the logs of blows apart
  std::string blows[3], centimetres[3];  // the logs of blows apart
  std::string interval[3];           // as one count: "blows" or "blows/cm"
};

enum class SourceKind { Editor, Jacic, Tpj, Gtj };

std::string Depth(int i) { return plat::Format("%d.15", i); }

std::vector<TypedTest> RandomTests(std::mt19937& rng, SourceKind kind, int count) {
  std::vector<TypedTest> tests;
  auto pick = [&](const auto& list) { return std::string(list[rng() % std::size(list)]); };
  for (int i = 1; i <= count; ++i) {
    TypedTest t;
    t.depth = Depth(i);
    if (kind == SourceKind::Editor || kind == SourceKind::Jacic) {
      t.total = pick(kForms);
      for (auto& v : t.interval) v = rng() % 3 == 0 ? std::string() : pick(kForms);
      if (rng() % 4 == 0)
        for (auto& v : t.interval) v.clear();  // the total alone
    } else {
      for (int k = 0; k < 3; ++k) {
        t.blows[k] = pick(kBlowForms);
        t.centimetres[k] = t.blows[k] == "-1" ? "-1" : (rng() % 4 == 0 ? "7" : "10");
        t.interval[k] = t.blows[k] == "-1" ? "" : t.blows[k] + (t.centimetres[k] == "10" ? "" : "/" + t.centimetres[k]);
      }
    }
    tests.push_back(t);
  }
  return tests;
}

// base without its lines from the line starting with from up to the next
// starting with "$$", then the marker and rows at the end.
std::string WithRows(std::string base, const std::string& marker, const std::string& rows) {
  const std::size_t at = base.find("\r\n" + marker + "\r\n");
  if (at != std::string::npos) {
    const std::size_t next = base.find("\r\n$$", at + 2);
    base.erase(at, (next == std::string::npos ? base.size() : next) - at);
  }
  if (base.size() < 2 || base.compare(base.size() - 2, 2, "\r\n") != 0) base += "\r\n";
  return base + marker + "\r\n" + rows;
}

std::string Log(SourceKind kind, const std::vector<TypedTest>& tests) {
  std::string rows;
  switch (kind) {
    case SourceKind::Editor:
    case SourceKind::Jacic: {
      for (const auto& t : tests)
        rows += t.depth + "," + t.total + "," + t.interval[0] + "," + t.interval[1] + "," + t.interval[2] + ",,\r\n";
      const std::string base = kind == SourceKind::Editor ? ReadSourceFixture("dravix/fixtures/soil.zqw")
                                                          : ReadSourceFixture("borlex/import/fixtures/soil.jdw");
      return WithRows(base, "$$C", rows);
    }
    case SourceKind::Tpj: {
      for (const auto& t : tests)
        rows += t.depth + " " + t.depth.substr(0, t.depth.find('.')) + ".45 " + t.blows[0] + " " + t.centimetres[0] +
                " " + t.blows[1] + " " + t.centimetres[1] + " " + t.blows[2] + " " + t.centimetres[2] + "\r\n";
      std::string base = ReadSourceFixture("scripts/dravix_stelvo.after/in/tivra.bor");
      const std::size_t at = base.find("\r\n1.15 1.45 ");
      const std::size_t end = base.find("\r\n-1\r\n", at);
      return base.replace(at + 2, end + 2 - (at + 2), rows);
    }
    case SourceKind::Gtj: {
      for (const auto& t : tests)
        rows += "04000 " + t.depth + " " + t.depth.substr(0, t.depth.find('.')) + ".45 " + t.centimetres[0] + " " +
                t.centimetres[1] + " " + t.centimetres[2] + " " + t.blows[0] + " " + t.blows[1] + " " + t.blows[2] +
                "\r\n";
      std::string base = ReadSourceFixture("dravix/fixtures/every_code.gtj");
      const std::size_t at = base.find("04000 ");
      const std::size_t end = base.find("04010 ", at);
      return base.replace(at, end - at, rows);
    }
  }
  return {};
}

// ---- The test's own reading of the files saved ------------------------------

std::vector<std::string> SplitLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::vector<std::string> Split(const std::string& line, char by) {
  std::vector<std::string> f;
  std::size_t at = 0;
  while (true) {
    const std::size_t end = line.find(by, at);
    f.push_back(line.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return f;
}

// The test lines of a .bor file by their depth: the 20 title lines after
// the version, the layer records (each closed by "-1", the block by one
// more), then the tests up to "-1".
std::map<std::string, std::vector<std::string>> BorTests(const std::string& bytes) {
  const std::vector<std::string> lines = SplitLines(bytes);
  std::size_t i = 21;
  while (i < lines.size() && lines[i] != "-1") {
    while (i < lines.size() && lines[i] != "-1") ++i;
    ++i;
  }
  std::map<std::string, std::vector<std::string>> tests;
  for (++i; i < lines.size() && lines[i] != "-1"; ++i) {
    std::vector<std::string> f;
    for (const std::string& v : Split(lines[i], ' '))
      if (!v.empty()) f.push_back(v);
    if (!f.empty()) tests[f[0]] = f;
  }
  return tests;
}

// The test rows of a .zqw file by their depth.
std::map<std::string, std::vector<std::string>> ZqwTests(const std::string& bytes) {
  std::map<std::string, std::vector<std::string>> tests;
  bool inTests = false;
  for (const std::string& line : SplitLines(bytes)) {
    if (line.rfind("$$", 0) == 0) {
      inTests = line == "$$C" || line.rfind("$$C_", 0) == 0;
      continue;
    }
    if (!inTests) continue;
    const std::vector<std::string> f = Split(line, ',');
    if (!f.empty() && !f[0].empty()) tests[f[0]] = f;
  }
  return tests;
}

struct Tally {
  int kept = 0, named = 0, silent = 0, lost = 0;
  std::vector<std::string> silentItems;
};

// Whether a line of the message holds the value typed, as a word, and the test's depth.
// A count typed in full-width forms may be named in its plain form, as the
// reader stored it.
bool Named(const std::string& message, const std::string& typed, const std::string& depth) {
  for (const std::string& line : Split(message, '\n'))
    for (const std::string& form : {typed, OwnAscii(typed)})
      if (line.find(" " + form + " ") != std::string::npos && line.find(" " + depth + "m ") != std::string::npos)
        return true;
  return false;
}

void Judge(Tally& tally, bool kept, const std::string& message, const std::string& typed, const std::string& depth,
           const std::string& what) {
  if (kept) ++tally.kept;
  else if (Named(message, typed, depth)) ++tally.named;
  else {
    ++tally.silent;
    tally.silentItems.push_back(depth + " " + what + " " + plat::Cp932ToUtf8(typed));
  }
}

void JudgeBor(Tally& tally, const std::vector<TypedTest>& tests, const std::string& bor, const std::string& message) {
  const auto lines = BorTests(bor);
  for (const TypedTest& t : tests) {
    const auto found = lines.find(t.depth);
    if (found == lines.end() || found->second.size() != 8) {
      ++tally.lost;
      tally.silentItems.push_back(t.depth + " lost");
      continue;
    }
    const auto& f = found->second;
    long sumBlows = 0;
    double sumCm = 0;
    for (int k = 0; k < 3; ++k) {
      const long b = std::stol(f[2 + 2 * k]), cm = std::stol(f[3 + 2 * k]);
      if (b >= 0) sumBlows += b, sumCm += cm;
      if (t.interval[k].empty()) continue;
      const OwnCount c = ReadOwnCount(t.interval[k], 10);
      const bool kept = c.count && b == c.blows && cm == c.penetration;
      if (!c.count && !(b == -1 && cm == -1)) {  // a text that is no count written as a count
        ++tally.silent;
        tally.silentItems.push_back(t.depth + " interval written as a count " + plat::Cp932ToUtf8(t.interval[k]));
        continue;
      }
      Judge(tally, kept, message, t.interval[k], t.depth, "interval");
    }
    if (t.total.empty()) continue;
    const OwnCount total = ReadOwnCount(t.total, 30);
    const bool kept = total.count && sumBlows == total.blows && sumCm == total.penetration;
    Judge(tally, kept, message, t.total, t.depth, "total");
  }
}

void JudgeZqw(Tally& tally, const std::vector<TypedTest>& tests, const std::string& zqw, const std::string& message,
              bool totals) {
  const auto rows = ZqwTests(zqw);
  for (const TypedTest& t : tests) {
    const auto found = rows.find(t.depth);
    if (found == rows.end()) {
      ++tally.lost;
      tally.silentItems.push_back(t.depth + " lost");
      continue;
    }
    const auto& f = found->second;
    auto field = [&](std::size_t n) { return n < f.size() ? f[n] : std::string(); };
    // Kept: as typed, or the count in its plain form (full-width digits read).
    auto same = [](const std::string& typed, const std::string& written) {
      return written == typed || (!typed.empty() && written == OwnAscii(typed));
    };
    for (int k = 0; k < 3; ++k)
      if (!t.interval[k].empty())
        Judge(tally, same(t.interval[k], field(2 + k)), message, t.interval[k], t.depth, "interval");
    if (totals && !t.total.empty()) Judge(tally, same(t.total, field(1)), message, t.total, t.depth, "total");
  }
}

}  // namespace

class DataFileOracleTest : public MainDialogFixture {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    std::filesystem::create_directories(root / "in");
    checkDrawings = false;  // no drawing is made
  }
  // Opens bytes as the source of the output kind of button, saves it, and
  // gives the saved bytes and every message shown.
  std::pair<std::string, std::string> Convert(const std::string& bytes, int button, const std::string& out) {
    WriteIn("log.txt", bytes);
    fe.Reset();
    std::string message;
    Run([&](ui::Dialog&) {
      ui::ClickControl(button);
      Open("C:\\in\\log.txt");
      // The message after the open as a whole (the box shows its first items
      // and lets the whole be copied).
      message = borlex::CurrentOpenAccount().WholeMessage();
      SaveAs("C:\\in\\" + out);
    });
    std::string saved;
    plat::fs::ReadWholeFile("C:\\in\\" + out, saved);
    return {saved, message};
  }
};

TEST_F(DataFileOracleTest, EveryCountIsKeptOrNamedInEveryDataFile) {
  // In the suite two logs of each kind; DATA_FILE_ORACLE_LOGS=n runs n by hand.
  const char* logs = std::getenv("DATA_FILE_ORACLE_LOGS");
  std::mt19937 rng(logs ? static_cast<unsigned>(std::random_device{}()) : 20261215u);
  int kLogsPerKind = 2;
  if (logs) {
    kLogsPerKind = 0;
    for (const char* c = logs; *c >= '0' && *c <= '9' && kLogsPerKind < 100000; ++c) kLogsPerKind = kLogsPerKind * 10 + (*c - '0');
    kLogsPerKind = std::max(1, kLogsPerKind);
  }
  constexpr int kTestsPerLog = 14;
  const struct {
    SourceKind kind;
    const char* name;
  } sources[] = {{SourceKind::Editor, "zqw"}, {SourceKind::Jacic, "jdw"}, {SourceKind::Tpj, "tpj"}, {SourceKind::Gtj, "gtj"}};
  for (const auto& source : sources) {
    Tally bor, zqw;
    for (int n = 0; n < kLogsPerKind; ++n) {
      const std::vector<TypedTest> tests = RandomTests(rng, source.kind, kTestsPerLog);
      const std::string log = Log(source.kind, tests);
      ASSERT_FALSE(log.empty());
      const auto [borBytes, borMessage] = Convert(log, dravix::kIdKindStelvoFile, "out.bor");
      ASSERT_FALSE(borBytes.empty()) << source.name;
      JudgeBor(bor, tests, borBytes, borMessage);
      EXPECT_EQ(borMessage.find("描きます"), std::string::npos) << plat::Cp932ToUtf8(borMessage);
      const auto [zqwBytes, zqwMessage] = Convert(log, dravix::kIdKindTivraFile, "out.zqw");
      ASSERT_FALSE(zqwBytes.empty()) << source.name;
      JudgeZqw(zqw, tests, zqwBytes, zqwMessage,
               source.kind == SourceKind::Editor || source.kind == SourceKind::Jacic);
    }
    for (const auto& [output, tally] : {std::pair<const char*, const Tally&>{".bor", bor}, {".zqw", zqw}}) {
      std::string silent;
      for (const std::string& s : tally.silentItems) silent += "\n  " + s;
      std::printf("%s -> %s: kept %d, named %d, silent %d, tests lost %d\n", source.name, output, tally.kept,
                  tally.named, tally.silent, tally.lost);
      EXPECT_EQ(tally.silent, 0) << source.name << " " << output << silent;
      EXPECT_EQ(tally.lost, 0) << source.name << " " << output << silent;
      EXPECT_GT(tally.kept, 0) << source.name << " " << output;
    }
  }
}
