// Every log format Dravix opens, changed the ways other programs and hand
// edits change logs: every row is placed or named after the open (or, for a
// cross section, after the drawing that reads it), in the drawing kinds and
// the log data file alike, and no row is placed at a depth the log does not
// give.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/log_account.h"
#include "common/open_account.h"
#include "dravix/dialogs/main_dialog.h"
#include "dravix/program_state.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/common/classification_merge.h"
#include "tests/common/log_mutations.h"
#include "tests/dravix/main_dialog_fixture.h"

using namespace dravix;
namespace lm = log_mutation;

namespace {

std::string Fixture(const std::string& path) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The second form of sounding log, whose header holds one line past its 34
// (named when it is read), without that line: a clean log.
std::string CleanSoundingLog() {
  std::vector<std::string> lines = log_mutation::Lines(Fixture("dravix/fixtures/sounding_c.sdw"));
  lines.erase(lines.begin() + 36);
  return log_mutation::Join(lines);
}

// How one format is opened and where its depth rows go.
struct Format {
  const char* name;
  int kindButton;  // the drawing kind that takes it
  char table;      // 'A' layers or 'c' sounding rows
  int limit;
  std::function<lm::DepthRows(const std::vector<std::string>&)> rows;
  // The lines of one row as the file writes it (a TPJ layer ends with "-1").
  std::function<std::vector<std::string>(const std::string&)> rowLines = nullptr;
  // Of a log whose classification colours are merged into its layers after
  // the reading: how many of its own lie at no layer's depth (named once the
  // layers fill the table); -1 for the others.
  int coloursAtNoLayer = -1;
};

// Depth and first value of each row the tables hold, in order.
std::vector<std::string> Placed(char table) {
  const LogTables& t = ProgramState().tables;
  const TextTable& tt = table == 'A' ? t.A : t.c;
  std::vector<std::string> rows;
  for (int r = 1; r <= tt.RowLimit(); ++r)
    if (!tt(r, 1).empty()) rows.push_back(tt(r, 1) + "|" + tt(r, 2));
  return rows;
}

struct Outcome {
  std::vector<std::string> placed;
  int overLimit, notNumber, outOfRange, fullWidth, extraFields;
  bool accountShown;
  int coloursKept;  // of LogMutationTest::colours, in the layers of their depths
};

}  // namespace

class LogMutationTest : public MainDialogFixture {
 protected:
  void SetUp() override {
    MainDialogFixture::SetUp();
    std::filesystem::create_directories(root / "in");
  }

  // A TPJ log: the soil log written as a Stelvo file, whose lines are TPJ's.
  std::string TpjLog() {
    WriteIn("soil.jdw", Fixture("borlex/import/fixtures/soil.jdw"));
    Run([&](ui::Dialog&) {
      ui::ClickControl(kIdKindStelvoFile);
      Open("C:\\in\\soil.jdw");
      SaveAs("C:\\in\\soil.bor");
    });
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\in\\soil.bor", bytes);
    fe.Reset();
    return bytes;
  }

  // Opens bytes as the source of the kind of button (and, for a cross
  // section, draws it): what the tables and the account then hold.
  Outcome OpenAs(const std::string& bytes, int button, char table) {
    WriteIn("log.txt", bytes);
    fe.Reset();
    Outcome o{};
    Run([&](ui::Dialog&) {
      ui::ClickControl(button);
      Open("C:\\in\\log.txt");
      if (button == kIdKindSection) SaveAs("C:\\in\\log.dxf");
      o.placed = Placed(table);
      o.coloursKept = lm::ColoursKept(ProgramState().tables.A, colours);
    });
    const borlex::OpenAccount& a = borlex::CurrentOpenAccount();
    o.overLimit = lm::RowsUnder(a, borlex::kAccountOverLimit);
    o.notNumber = lm::RowsUnder(a, borlex::kAccountNotNumber);
    o.outOfRange = lm::RowsUnder(a, borlex::kAccountOutOfRange);
    o.fullWidth = lm::RowsUnder(a, borlex::kAccountFullWidthNumber);
    o.extraFields = lm::RowsUnder(a, borlex::kAccountExtraFields);
    for (const auto& m : fe.Messages())
      if (!a.Empty() && m.text == a.ShownMessage()) o.accountShown = true;
    return o;
  }

  std::vector<lm::Colour> colours;  // the classification colours OpenAs looks for
};

TEST_F(LogMutationTest, EveryRowOfEveryFormatIsPlacedOrNamed) {
  const auto record = [](char letter, int field = 1) {
    return [=](const std::vector<std::string>& l) { return lm::RecordRows(l, letter, field); };
  };
  const std::string tpj = TpjLog();
  ASSERT_EQ(tpj.rfind("TPJ", 0), 0u);
  const std::vector<std::pair<Format, std::string>> formats = {
      {{"jdw", kIdKindLogDxf, 'A', 200, record('A')}, Fixture("borlex/import/fixtures/soil.jdw")},
      {{"gdw", kIdKindLogDxf, 'A', 200, record('A'), nullptr, 1}, Fixture("borlex/import/fixtures/rock.gdw")},
      {{"bdw", kIdKindLogDxf, 'A', 200, record('A'), nullptr, 0}, Fixture("borlex/import/fixtures/slide.bdw")},
      {{"zqw", kIdKindLogDxf, 'A', 200, record('A')}, Fixture("dravix/fixtures/real_soil.zqw")},
      {{"sdw", kIdKindSoil + 3, 'c', 150, record('A', 3)}, CleanSoundingLog()},
      {{"pdw", kIdKindSoil + 4, 'c', 150, record('c')}, Fixture("dravix/fixtures/cone.pdw")},
      {{"TPJ", kIdKindLogDxf, 'A', 200, [](const std::vector<std::string>& l) {
          // A layer line follows the title lines and each layer's closing "-1".
          lm::DepthRows r;
          r.separator = ' ';
          for (std::size_t i = 21; i < l.size() && l[i].rfind("-1", 0) != 0; ++i) {
            r.lines.push_back(i);
            while (i + 1 < l.size() && l[i + 1].rfind("-1", 0) != 0) ++i;
            ++i;  // its "-1"
          }
          return r;
        },
        [](const std::string& line) { return std::vector<std::string>{line, "-1"}; }},
       tpj},
      {{"GTJ", kIdKindLogDxf, 'A', 200,
        [](const std::vector<std::string>& l) { return lm::PrefixedRows(l, "02000 ", 2); }},
       Fixture("dravix/fixtures/every_code.gtj")},
  };
  for (const auto& [f, base] : formats) {
    SCOPED_TRACE(f.name);
    const std::vector<std::string> lines = lm::Lines(base);
    const lm::DepthRows rows = f.rows(lines);
    ASSERT_GE(rows.lines.size(), 2u);
    const std::size_t n = 1;  // the row changed: one with a row above it
    const std::string depth = lm::DepthOf(lines[rows.lines[n]], rows);
    for (const int button : {f.kindButton, static_cast<int>(kIdKindTivraFile)}) {
      SCOPED_TRACE(button);
      const Outcome whole = OpenAs(base, button, f.table);
      // Every row in (a rock log merges its classification depths in too).
      ASSERT_GE(whole.placed.size(), rows.lines.size());
      EXPECT_EQ(whole.overLimit + whole.notNumber + whole.outOfRange + whole.fullWidth + whole.extraFields, 0);
      const std::vector<std::string> without = lm::WithoutDepth(whole.placed, depth);
      ASSERT_EQ(without.size() + 1, whole.placed.size());

      struct Mutation {
        const char* what;
        std::string bytes;
        bool rowKept;
        int Outcome::*named;
      };
      std::vector<Mutation> mutations = {
          {"full-width", lm::WithDepthOfRow(base, rows, n, lm::FullWidth(depth)), true, &Outcome::fullWidth},
          {"full-width blank", lm::WithDepthOfRow(base, rows, n, " " + depth + "\x81\x40"), true, &Outcome::fullWidth},
          {"x", lm::WithDepthOfRow(base, rows, n, "x" + depth), false, &Outcome::notNumber},
          {"NaN", lm::WithDepthOfRow(base, rows, n, "NaN"), false, &Outcome::notNumber},
          {"inf", lm::WithDepthOfRow(base, rows, n, "inf"), false, &Outcome::notNumber},
          {"1e300", lm::WithDepthOfRow(base, rows, n, "1e300"), false, &Outcome::outOfRange},
          {"negative", lm::WithDepthOfRow(base, rows, n, "-" + depth), false, &Outcome::outOfRange},
          {"UTF-8", lm::AsUtf8(base), true, nullptr},
          {"CR", lm::WithCrEnds(base), true, nullptr},
      };
      // TPJ and GTJ fields are blank-separated: a blank in a depth is two fields.
      if (rows.separator == ' ') mutations.erase(mutations.begin() + 1);
      // A comma inside a depth: a layer has a number where its name stands, a
      // sounding or cone row one value more than its record holds.
      if (rows.separator == ',')
        mutations.push_back({"comma", lm::WithDepthOfRow(base, rows, n, "1," + depth), false,
                             f.table == 'A' ? &Outcome::notNumber : &Outcome::extraFields});
      for (const Mutation& m : mutations) {
        SCOPED_TRACE(m.what);
        const Outcome o = OpenAs(m.bytes, button, f.table);
        EXPECT_EQ(o.placed, m.rowKept ? whole.placed : without);
        const int named = o.overLimit + o.notNumber + o.outOfRange + o.fullWidth + o.extraFields;
        EXPECT_EQ(named, m.named ? 1 : 0);
        if (m.named) {
          EXPECT_EQ(o.*(m.named), 1);
          EXPECT_TRUE(o.accountShown);
        }
      }
      // Rows past the table's limit: the limit placed, every other one named.
      const int total = f.limit + 7;
      const std::string many =
          lm::WithRowsAdded(base, rows, total - static_cast<int>(rows.lines.size()), f.rowLines);
      const Outcome o = OpenAs(many, button, f.table);
      EXPECT_EQ(o.placed.size(), static_cast<std::size_t>(f.limit));
      EXPECT_EQ(o.overLimit, total - f.limit + std::max(f.coloursAtNoLayer, 0));
      EXPECT_TRUE(o.accountShown);
      if (f.coloursAtNoLayer < 0) continue;
      // Rows past the limit after the merge: the layers fill the table, and
      // classification colours come at depths of layers (kept there) and of
      // none (no layer row left): each kept or named, none lost.
      const std::string merged =
          lm::WithLayersAndColours(base, f.limit, {{"0.55", "緑"}, {"10.00", "青"}, {"99.99", "黒"}, {"12.30", "白"}});
      colours = lm::ClassificationColours(merged);
      const Outcome m = OpenAs(merged, button, f.table);
      // The added 0.55 and 99.99 lie at no layer's depth.
      const int pastLimit = f.coloursAtNoLayer + 2;
      EXPECT_EQ(m.placed.size(), static_cast<std::size_t>(f.limit));
      EXPECT_EQ(m.overLimit, pastLimit);
      EXPECT_EQ(m.coloursKept, static_cast<int>(colours.size()) - pastLimit);
      EXPECT_TRUE(m.accountShown);
      colours.clear();
    }
  }
}

TEST_F(LogMutationTest, ACrossSectionNamesWhatItsBoringsCouldNotPlaceAfterTheDrawing) {
  const std::string base = Fixture("dravix/fixtures/tivra.azw");
  const std::vector<std::string> lines = lm::Lines(base);
  const lm::DepthRows rows = lm::RecordRows(lines, 'A');
  ASSERT_EQ(rows.lines.size(), 6u);  // three layers in each of two borings
  const std::string depth = lm::DepthOf(lines[rows.lines[1]], rows);
  struct Case {
    const char* what;
    std::string bytes;
    int Outcome::*named;
    int count;
  } cases[] = {
      {"whole", base, nullptr, 0},
      {"UTF-8", lm::AsUtf8(base), nullptr, 0},
      {"CR", lm::WithCrEnds(base), nullptr, 0},
      {"full-width", lm::WithDepthOfRow(base, rows, 1, lm::FullWidth(depth)), &Outcome::fullWidth, 1},
      {"NaN", lm::WithDepthOfRow(base, rows, 1, "NaN"), &Outcome::notNumber, 1},
      {"1e300", lm::WithDepthOfRow(base, rows, 1, "1e300"), &Outcome::outOfRange, 1},
      // The second boring's three layers and 204 more: 7 past its table.
      {"rows", lm::WithRowsAdded(base, rows, 204), &Outcome::overLimit, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(root / "in" / "log.dxf");
    const Outcome o = OpenAs(c.bytes, kIdKindSection, 'A');
    EXPECT_TRUE(std::filesystem::exists(root / "in" / "log.dxf"));
    EXPECT_EQ(o.overLimit + o.notNumber + o.outOfRange + o.fullWidth + o.extraFields, c.count);
    if (c.named) {
      EXPECT_EQ(o.*(c.named), c.count);
      EXPECT_TRUE(o.accountShown);
    }
  }
}

TEST_F(LogMutationTest, APathThatIsNoFileIsRefusedAtOnceWithItsReason) {
  std::filesystem::create_directories(root / "in" / "folder.zqw");
  const std::string fifo = (root / "in" / "pipe.zqw").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* path;
    const char* what;
  } cases[] = {{"C:\\in\\folder.zqw", "フォルダ"}, {"C:\\in\\pipe.zqw", "名前付きパイプ"}};
  for (const Case& c : cases) {
    fe.Reset();
    Run([&](ui::Dialog& d) {
      Open(c.path);
      EXPECT_EQ(d.GetDlgItemText(kIdSourcePath), "");
    });
    ASSERT_EQ(fe.Messages().size(), 1u) << c.path;
    EXPECT_EQ(fe.Messages()[0].text,
              std::string(c.path) + "\nは" + c.what + "です. 通常のファイルではないため開きません.");
  }
}

TEST_F(LogMutationTest, RowsNoTableHoldsAreNamedInEveryFormat) {
  const std::string soil = Fixture("borlex/import/fixtures/soil.jdw");
  const std::string sounding = Fixture("dravix/fixtures/sounding_c.sdw");
  const std::vector<std::string> clean = lm::Lines(CleanSoundingLog());
  ASSERT_EQ(clean[36], "$$A");
  // A comma inside the depth of a sounding row whose last fields are empty:
  // its depth, the integer part, lies above the row before.
  std::vector<std::string> shifted = clean;
  shifted.insert(std::find(shifted.begin(), shifted.end(), "$$C"), "1.50,0,0,75,0,20,,,,,,");
  const std::string cone = Fixture("dravix/fixtures/cone.pdw");
  std::vector<std::string> shiftedCone = lm::Lines(cone);
  shiftedCone.insert(shiftedCone.begin() + 40, "0,15,,");  // between 0.10 and 0.20
  // Notes of a second K record, which goes on after the log's one note: 200
  // closed and one cut by the next marker, so the last two lie past the table.
  std::string notes = "$$K\r\n";
  for (int i = 1; i <= 200; ++i) notes += "0.50\r\n1.00\r\n記事\r\n本文\r\n@\r\n0\r\n";
  notes += "0.50\r\n1.00\r\n記事\r\n本文\r\n$$W\r\n";
  std::string section = Fixture("dravix/fixtures/tivra.azw");
  section.replace(section.find("B-2.zqw"), 7, "B-2.pdw");
  const std::string noPlace = borlex::kAccountNoPlace;
  struct Case {
    const char* what;
    std::string bytes;
    int button;
    std::string heading;
    int count;
    int others = 0;  // entries under other headings
    int notPlotted = 0;  // graph values that are no number, named where the log is drawn
  } cases[] = {
      // soil.jdw holds one row of the layout items, X, which a JACIC log has
      // no table for, and an in-situ test result its column moves write over;
      // under other headings three list values (a tracer value that is no
      // number and the one after it, a Lugeon value after a gap).
      {"jdw", soil, kIdKindLogDxf, noPlace, 2, 3},
      {"jdw, rows of e", soil + "$$e\r\n1.00,2.00,緩い\r\n\r\n2.00,3.00,密な\r\n", kIdKindLogDxf, noPlace, 4, 3},
      {"jdw, notes", lm::Join(lm::Lines(soil)) + notes, kIdKindLogDxf, borlex::kAccountOverLimit, 2, 5},
      {"sdw, header", sounding, kIdKindSoil + 3, borlex::kAccountOverLimit, 1},
      {"sdw, clean", lm::Join(clean), kIdKindSoil + 3, noPlace, 0},
      {"sdw, comma", lm::Join(shifted), kIdKindSoil + 3, borlex::kAccountOutOfRange, 1},
      {"pdw, clean", cone, kIdKindSoil + 4, noPlace, 0},
      {"pdw, comma", lm::Join(shiftedCone), kIdKindSoil + 4, borlex::kAccountOutOfRange, 1},
      {"TPJ", TpjLog() + "9000 x y\r\n", kIdKindLogDxf, noPlace, 1},
      // and a list value; its Lugeon test's five values b..f plot no point
      {"GTJ", Fixture("dravix/fixtures/every_code.gtj"), kIdKindLogDxf, noPlace, 11, 1, 5},
      {"azw, a boring's cone log", section, kIdKindSection, noPlace, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const int button : {c.button, static_cast<int>(kIdKindTivraFile)}) {
      if (c.button == kIdKindSection && button != c.button) continue;
      SCOPED_TRACE(button);
      const Outcome o = OpenAs(c.bytes, button, 'A');
      const borlex::OpenAccount& a = borlex::CurrentOpenAccount();
      EXPECT_EQ(a.CountUnder(c.heading), c.count);
      int all = 0;
      for (const auto& e : a.Entries()) all += e.count;
      EXPECT_EQ(all, c.count + c.others + (button == kIdKindTivraFile ? 0 : c.notPlotted));
      EXPECT_EQ(o.accountShown, c.count > 0);
    }
  }
}

// What the column moves of a JACIC log's post-processing write over is named
// after the open, by record kind and field, in a drawing kind and the log
// data file alike: a rock log's drilling fields 3 and 4, a soil log's in-situ
// test result (field 4).
TEST_F(LogMutationTest, ValuesTheColumnMovesWriteOverAreNamedAfterTheOpen) {
  struct Case {
    const char* fixture;
    std::vector<std::string> items;
  } cases[] = {
      {"borlex/import/fixtures/rock.gdw",
       {"原位置試験 第6項目 1件", "原位置試験 第7項目 1件", "原位置試験 第8項目 1件", "試料採取 第6項目 1件",
        "孔径・孔壁保護 第7項目 1件", "削孔状況 第3項目 2件", "削孔状況 第4項目 2件", "孔径・孔壁保護 第6項目 1件"}},
      {"borlex/import/fixtures/soil.jdw", {"原位置試験 第4項目 1件"}},
  };
  for (const Case& c : cases) {
    for (const int button : {static_cast<int>(kIdKindLogDxf), static_cast<int>(kIdKindTivraFile)}) {
      SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(button));
      const Outcome o = OpenAs(Fixture(c.fixture), button, 'A');
      // Under the heading of values without a place, with what else the
      // hand-made logs hold (soil.jdw's row of layout items, its list values).
      const std::string message = borlex::CurrentOpenAccount().Message();
      const std::size_t at = message.find(std::string(borlex::kAccountNoPlace) + "\n");
      ASSERT_NE(at, std::string::npos) << message;
      for (const std::string& item : c.items)
        EXPECT_NE(message.find("　" + item + "\n", at), std::string::npos) << item << "\n" << message;
      EXPECT_TRUE(o.accountShown);
    }
  }
}
