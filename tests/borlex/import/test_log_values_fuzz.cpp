// The hunt for values lost without a word on Borlex's way from a log to the
// exchange file: real logs of every format Borlex imports, the values of
// their rows written in the forms of the value-forms hunt (a quote inside, a
// lone opening quote, a quoted value holding commas and doubled quotes, "$$",
// "TPJ" or "GTJ" inside, values of more than 2,600 and 10,000 bytes), with
// CR LF or CR CR LF line ends or in UTF-8; opened by the hub's 柱状図 開く and
// saved as BEDnnnn.XML. The test reads the source by its own field split and
// the saved file by its own walk over the XML leaves (the free information's
// item lines cut by its own CSV split): every value is in the file, or its
// row is named at its line in the one message after the open. The counts
// are printed by format.
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "log_open_fixture.h"
#include "platform/text.h"
#include "tests/common/log_mutations.h"
#include "tests/common/source_fixture.h"

using namespace borlex;
using log_xml::Unescape;
namespace lm = log_mutation;

namespace {

// What becomes of a field's value: in the saved file as one of its leaves
// (or an item field of the free information), or named at its line, as
// Borlex has no place for it; a depth is a leaf of its value with two
// decimals, written in the forms people type numbers.
enum class Goes { Leaf, Named, Depth };

// A field of a record's rows: the record letter of the log, the field (from
// 1), and where its value goes.
struct Field {
  char letter;
  int field;
  Goes goes;
};

struct Source {
  const char* file;
  int format;
  std::vector<Field> fields;
  // Lines added at the end of the log (records the fixture lacks).
  const char* more = "";
};

// The free information record as the editor writes it: its head line, then
// items of five fields.
constexpr const char* kFreeRecord = "$$F\r\nフリー情報,項目,内容,,\r\n1,地下水,湧水あり,備考,その他\r\n2,土質,砂,礫,粘土\r\n";

const Source kSources[] = {
    {"borlex/import/fixtures/tivra.zqw", 510,
     {{'A', 2, Goes::Leaf}, {'Y', 3, Goes::Leaf}, {'F', 1, Goes::Leaf}, {'F', 2, Goes::Leaf}, {'F', 3, Goes::Leaf}, {'F', 4, Goes::Leaf},
      {'F', 5, Goes::Leaf}}},
    {"dravix/fixtures/real_soil.zqw", 510,
     {{'A', 2, Goes::Leaf}, {'E', 3, Goes::Leaf}, {'G', 3, Goes::Leaf}, {'F', 2, Goes::Leaf}, {'F', 3, Goes::Leaf}},
     kFreeRecord},
    {"dravix/fixtures/real_rock.zqw", 510, {{'A', 2, Goes::Leaf}, {'A', 1, Goes::Depth}}},
    {"dravix/fixtures/real_slide.zqw", 510,
     {{'A', 2, Goes::Leaf}, {'W', 1, Goes::Depth}, {'J', 11, Goes::Named}, {'w', 2, Goes::Named}}},
    {"borlex/import/fixtures/soil.jdw", 500,
     {{'A', 2, Goes::Leaf}, {'G', 2, Goes::Leaf}, {'B', 11, Goes::Named}, {'F', 2, Goes::Leaf}, {'F', 4, Goes::Leaf}},
     "$$B\r\n1.00,4/10,,,,,,,,,x\r\n2.00,4/11,,,,,,,,,y\r\n$$F\r\n頭,,,,\r\n1,a,b,c,d\r\n"},
    {"borlex/import/fixtures/rock.gdw", 480,
     {{'A', 2, Goes::Leaf}, {'E', 3, Goes::Leaf}, {'B', 11, Goes::Named}, {'E', 1, Goes::Depth}}},
    {"borlex/import/fixtures/slide.bdw", 490,
     {{'A', 2, Goes::Leaf}, {'W', 1, Goes::Named}, {'W', 4, Goes::Named}, {'F', 3, Goes::Leaf}},
     "$$F\r\n頭,,,,\r\n1,a,b,c,d\r\n"},
    {"dravix/fixtures/other.hdw", 600, {{'A', 2, Goes::Leaf}, {'A', 1, Goes::Depth}}},
};

// A value in a form of the hunt.
using Form = lm::ValueForm;

// A depth as people type it: as it stands, in full-width digits, with
// blanks around; read, it is its value with two decimals.
Form DepthForm(const std::string& v, unsigned pick) {
  // Two decimals where they keep the number, else every digit typed.
  std::string read = plat::Format("%.2f", std::stod(v));
  if (std::stod(read) != std::stod(v)) read = v;
  switch (pick % 3) {
    case 0: return {v, read};
    case 1: return {lm::FullWidth(v), read};
    default: return {" " + v + " ", read};
  }
}

// ---- The test's own reading of the saved file -------------------------------

// Comma-separated fields as CSV has them: a field that starts with a quote
// runs to its closing quote, "" inside standing for one quote.
std::vector<std::string> CsvFieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    std::string f;
    if (line[i] == '"') {
      for (++i; i < line.size(); ++i) {
        if (line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"') {
          f += '"';
          ++i;
        } else if (line[i] == '"') {
          ++i;
          break;
        } else {
          f += line[i];
        }
      }
    }
    while (i < line.size() && line[i] != ',') f += line[i++];
    fields.push_back(f);
    ++i;
  }
  return fields;
}

// Every leaf's text of an XML text (an element holding no element), and the
// item fields of the free information's lines.
std::set<std::string> LeavesOf(const std::string& xml) {
  std::set<std::string> leaves;
  std::size_t at = 0;
  while ((at = xml.find('<', at)) != std::string::npos) {
    const std::size_t close = xml.find('>', at);
    if (close == std::string::npos) break;
    const std::string tag = xml.substr(at + 1, close - at - 1);
    at = close + 1;
    if (tag.empty() || tag[0] == '/' || tag[0] == '?' || tag[0] == '!' || tag.back() == '/') continue;
    const std::string name = tag.substr(0, tag.find(' '));
    const std::size_t next = xml.find('<', at);
    if (next == std::string::npos || xml.compare(next, name.size() + 3, "</" + name + ">") != 0) continue;
    const std::string text = Unescape(xml.substr(at, next - at));
    if (name == "フリー情報") {
      std::size_t from = 0;
      while (from <= text.size()) {
        std::size_t end = text.find("\r\n", from);
        if (end == std::string::npos) end = text.size();
        for (const std::string& f : CsvFieldsOf(text.substr(from, end - from))) leaves.insert(f);
        from = end + 2;
      }
    } else {
      leaves.insert(text);
      // A remark's content is written with one blank after it.
      if (name == "備考_備考内容" && !text.empty() && text.back() == ' ') leaves.insert(text.substr(0, text.size() - 1));
    }
  }
  return leaves;
}

struct Counts {
  long values = 0, kept = 0, named = 0, repaired = 0, lost = 0;
};

}  // namespace

class LogValuesFuzzTest : public LogToExchangeFileTest {};

TEST_F(LogValuesFuzzTest, EveryValueReachesTheExchangeFileOrIsNamed) {
  std::mt19937 rng(20261214);
  std::map<int, Counts> byFormat;
  for (int round = 0; round < 320; ++round) {
    const Source& src = kSources[static_cast<std::size_t>(round) % std::size(kSources)];
    std::vector<std::string> lines = lm::Lines(ReadSourceFixture(src.file) + src.more);
    // Each value made unique by its line, in a form of the hunt.
    struct Changed {
      std::size_t line;
      Form form;
      Goes goes;
      char letter;
    };
    std::vector<Changed> changed;
    // One field of each row changed: a quote that a form leaves open would
    // otherwise take a later changed field of its row into its value.
    std::map<char, std::vector<const Field*>> byLetter;
    for (const Field& f : src.fields) byLetter[f.letter].push_back(&f);
    for (const auto& [letter, fields] : byLetter) {
      const lm::DepthRows rows = lm::RecordRows(lines, letter);
      for (std::size_t n = 0; n < rows.lines.size(); ++n) {
        // The head line of the free information is no item.
        if (letter == 'F' && n == 0) continue;
        const Field& f = *fields[rng() % fields.size()];
        std::string& line = lines[rows.lines[n]];
        auto [from, to] = lm::FieldSpan(line, ',', f.field);
        // A field past the row's last: commas up to it.
        if (from >= line.size()) {
          int have = 1;
          for (char c : line) have += c == ',' ? 1 : 0;
          for (; have < f.field; ++have) line += ',';
          from = to = line.size();
        }
        const std::string value = line.substr(from, to - from);
        if (f.goes == Goes::Depth && value.empty()) continue;
        const std::string base = (value.empty() ? std::string("値") : value) + plat::Format("%zu", rows.lines[n] + 1);
        const unsigned pick = static_cast<unsigned>(rng());
        const Form form = f.goes == Goes::Depth ? DepthForm(value, pick) : lm::ValueFormOf(base, pick, true);
        line = line.substr(0, from) + form.written + line.substr(to);
        changed.push_back({rows.lines[n], form, f.goes, f.letter});
      }
    }
    std::string bytes = lm::Join(lines);
    if (round % 3 == 1) bytes = lm::WithCrCrLfEnds(bytes);
    if (round % 3 == 2) bytes = lm::AsUtf8(bytes);
    const std::string file(src.file);
    const std::string xml = OpenAndSave(bytes, file.substr(file.rfind('.') + 1));
    const std::set<std::string> leaves = LeavesOf(xml);
    std::map<int, std::vector<const AccountEntry*>> said;
    for (const auto& e : CurrentOpenAccount().Entries()) said[e.line].push_back(&e);
    Counts& c = byFormat[src.format];
    for (const Changed& ch : changed) {
      const int line = static_cast<int>(ch.line) + 1;
      bool found = ch.goes != Goes::Named && leaves.count(ch.form.read) != 0;
      // A layer's name is followed in its element by a second name the code
      // list does not know (シルト(砂)): the whole value read starts it.
      if (!found && ch.goes != Goes::Named && ch.letter == 'A' && !ch.form.read.empty()) {
        const auto at = leaves.lower_bound(ch.form.read);
        found = at != leaves.end() && at->rfind(ch.form.read, 0) == 0;
      }
      bool named = false, repaired = false;
      for (const AccountEntry* e : said[line]) {
        if (e->heading == kAccountFullWidthNumber) repaired = true;
        else named = true;
      }
      ++c.values;
      if (named) {
        ++c.named;
      } else if (found) {
        ++(repaired ? c.repaired : c.kept);
      } else {
        ++c.lost;
        ADD_FAILURE() << src.file << " line " << line << " record " << ch.letter << ": "
                      << plat::Cp932ToUtf8(ch.form.written.substr(0, 60));
      }
      // A lone quote is named; a value Borlex has no place for is named.
      if (ch.form.named || ch.goes == Goes::Named) {
        EXPECT_TRUE(named) << src.file << " line " << line;
      }
    }
  }
  Counts all;
  for (const auto& [format, c] : byFormat) {
    std::printf("log values hunt, format %d: %ld values: %ld kept, %ld named at their line, %ld repaired, %ld lost\n",
                format, c.values, c.kept, c.named, c.repaired, c.lost);
    all.values += c.values;
    all.kept += c.kept;
    all.named += c.named;
    all.repaired += c.repaired;
    all.lost += c.lost;
  }
  std::printf("log values hunt, all formats: %ld values: %ld kept, %ld named at their line, %ld repaired, %ld lost\n",
              all.values, all.kept, all.named, all.repaired, all.lost);
  EXPECT_EQ(all.lost, 0);
}
