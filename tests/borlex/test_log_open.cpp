// The hub's 柱状図 開く over every log format Borlex imports, changed the ways
// other programs and hand edits change logs: every layer is imported or named
// in the one message after the open, none at a depth the log does not give.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "common/log_account.h"
#include "common/open_account.h"
#include "common/record_tables.h"
#include "common/shared_state.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/common/classification_merge.h"
#include "tests/common/log_mutations.h"

using namespace borlex;
namespace lm = log_mutation;

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Depth and name of each layer the tables hold, in order.
std::vector<std::string> Layers() {
  const ExchangeTables& t = BoringTables();
  std::vector<std::string> rows;
  for (int r = 1; r <= t.A.RowLimit(); ++r)
    if (!t.A(r, 1).empty()) rows.push_back(t.A(r, 1) + "|" + t.A(r, 2));
  return rows;
}

}  // namespace

class LogOpenTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
  }
  // 柱状図 開く with the file: the hub's path edit afterwards.
  std::string OpenLog(const std::string& path) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(path);
    ui::ClickControl(1016);
    const std::string shown = hub.GetDlgItemText(1006);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    return shown;
  }
  // The layers imported from bytes, and the account's counts under each heading.
  struct Outcome {
    std::vector<std::string> layers;
    int overLimit, notNumber, outOfRange, fullWidth;
    bool accountShown, opened;
  };
  Outcome Import(const std::string& bytes) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\log.jdw", bytes));
    Outcome o{};
    o.opened = OpenLog("C:\\in\\log.jdw") == "C:\\in\\log.jdw";
    o.layers = Layers();
    const OpenAccount& a = CurrentOpenAccount();
    o.overLimit = lm::RowsUnder(a, kAccountOverLimit);
    o.notNumber = lm::RowsUnder(a, kAccountNotNumber);
    o.outOfRange = lm::RowsUnder(a, kAccountOutOfRange);
    o.fullWidth = lm::RowsUnder(a, kAccountFullWidthNumber);
    for (const auto& m : fe.Messages())
      if (!a.Empty() && m.text == a.ShownMessage()) o.accountShown = true;
    return o;
  }
};

TEST_F(LogOpenTest, EveryLayerOfEveryLogIsImportedOrNamed) {
  const char* const files[] = {"borlex/import/fixtures/soil.jdw", "borlex/import/fixtures/rock.gdw",
                               "borlex/import/fixtures/slide.bdw", "borlex/import/fixtures/tivra.zqw",
                               "dravix/fixtures/real_soil.zqw"};
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const std::string base = Fixture(file);
    const std::vector<std::string> lines = lm::Lines(base);
    const lm::DepthRows rows = lm::RecordRows(lines, 'A');
    ASSERT_GE(rows.lines.size(), 2u);
    const std::string depth = lm::DepthOf(lines[rows.lines[1]], rows);
    const Outcome whole = Import(base);
    ASSERT_TRUE(whole.opened);
    // Every layer in (a rock log merges its classification depths in too).
    ASSERT_GE(whole.layers.size(), rows.lines.size());
    // The soil and rock logs' in-situ tests hold no lower depth (field 7 of
    // the one, 2 of the other): each is named.
    const int ownNotNumber = std::string(file).ends_with(".jdw") || std::string(file).ends_with(".gdw") ? 1 : 0;
    EXPECT_EQ(whole.notNumber, ownNotNumber);
    EXPECT_EQ(whole.overLimit + whole.notNumber + whole.outOfRange + whole.fullWidth, ownNotNumber);
    const std::vector<std::string> without = lm::WithoutDepth(whole.layers, depth);
    ASSERT_EQ(without.size() + 1, whole.layers.size());
    struct Mutation {
      const char* what;
      std::string bytes;
      bool kept;
      int Outcome::*named;
    };
    std::vector<Mutation> mutations = {
        {"full-width", lm::WithDepthOfRow(base, rows, 1, lm::FullWidth(depth)), true, &Outcome::fullWidth},
        {"x", lm::WithDepthOfRow(base, rows, 1, "x" + depth), false, &Outcome::notNumber},
        {"NaN", lm::WithDepthOfRow(base, rows, 1, "NaN"), false, &Outcome::notNumber},
        {"inf", lm::WithDepthOfRow(base, rows, 1, "inf"), false, &Outcome::notNumber},
        {"comma", lm::WithDepthOfRow(base, rows, 1, "1," + depth), false, &Outcome::notNumber},
        {"1e300", lm::WithDepthOfRow(base, rows, 1, "1e300"), false, &Outcome::outOfRange},
        {"negative", lm::WithDepthOfRow(base, rows, 1, "-" + depth), false, &Outcome::outOfRange},
        {"UTF-8", lm::AsUtf8(base), true, nullptr},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + lm::AsUtf8(base), true, nullptr},
        {"CR", lm::WithCrEnds(base), true, nullptr},
        {"LF", lm::Join(lines, "\n"), true, nullptr},
    };
    // The editor's log keeps its layers in order; a JACIC log's are sorted
    // after the reading.
    if (std::string(file).ends_with(".zqw"))
      mutations.push_back({"out of order", lm::WithDepthOfRow(base, rows, 1, "0.01"), false, &Outcome::outOfRange});
    for (const Mutation& m : mutations) {
      SCOPED_TRACE(m.what);
      const Outcome o = Import(m.bytes);
      EXPECT_TRUE(o.opened);
      EXPECT_EQ(o.layers, m.kept ? whole.layers : without);
      EXPECT_EQ(o.overLimit + o.notNumber + o.outOfRange + o.fullWidth - ownNotNumber, m.named ? 1 : 0);
      if (m.named) {
        EXPECT_EQ(o.*(m.named) - whole.*(m.named), 1);
        EXPECT_TRUE(o.accountShown);
      }
    }
    // 207 layers for a table of 200 (and the rock log's colour at 4.0002,
    // which then finds no layer row to go to).
    const std::string name(file);
    const int ownColoursAtNoLayer = name.ends_with(".gdw") ? 1 : 0;
    const Outcome many = Import(lm::WithRowsAdded(base, rows, 207 - static_cast<int>(rows.lines.size())));
    EXPECT_EQ(many.layers.size(), 200u);
    EXPECT_EQ(many.overLimit, 7 + ownColoursAtNoLayer);
    EXPECT_TRUE(many.accountShown);
    // Rows past the limit after the merge: a rock or landslide log's
    // classification colours go into its layers after the reading. With the
    // layers filling the table, a colour at a layer's depth is kept there and
    // one at no layer's depth is named: none lost without a word.
    if (!name.ends_with(".gdw") && !name.ends_with(".bdw")) continue;
    const std::string merged =
        lm::WithLayersAndColours(base, 200, {{"0.55", "緑"}, {"10.00", "青"}, {"99.99", "黒"}, {"12.30", "白"}});
    const std::vector<lm::Colour> colours = lm::ClassificationColours(merged);
    const Outcome m = Import(merged);
    // The added 0.55 and 99.99 lie at no layer's depth.
    const int pastLimit = ownColoursAtNoLayer + 2;
    EXPECT_TRUE(m.opened);
    EXPECT_EQ(m.layers.size(), 200u);
    EXPECT_EQ(m.overLimit, pastLimit);
    EXPECT_EQ(lm::ColoursKept(BoringTables().A, colours), static_cast<int>(colours.size()) - pastLimit);
    EXPECT_TRUE(m.accountShown);
  }
}

TEST_F(LogOpenTest, RowsPastEachLimitAreCountedByKindInOneMessage) {
  // 60 water readings for 50, 320 penetration tests for 300, 210 samples for 200.
  std::string log = "$$_JPAWLG5\r\n$$A\r\n1.00,砂\r\n$$W\r\n";
  for (int i = 1; i <= 60; ++i) log += plat::Format("%.2f,2023/04/10\r\n", 0.1 * i);
  log += "$$C\r\n";
  for (int i = 1; i <= 320; ++i) log += plat::Format("%.2f,10/30\r\n", 0.1 * i);
  log += "$$E\r\n";
  for (int i = 1; i <= 210; ++i) log += plat::Format("%.2f,%.2f,S-%d\r\n", 0.1 * i, 0.1 * i + 0.05, i);
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\many.jdw", log));
  EXPECT_EQ(OpenLog("C:\\in\\many.jdw"), "C:\\in\\many.jdw");
  const std::string expected =
      "表に入りきらないため読み込めなかったデータがあります.\n"
      "　孔内水位 (上限 50行) 55行目 10件\n"
      "　標準貫入試験 (上限 300行) 366行目 20件\n"
      "　試料採取 (上限 200行) 587行目 10件\n";
  bool shown = false;
  for (const auto& m : fe.Messages()) shown = shown || m.text == CurrentOpenAccount().Source() + " を開きました.\n" + expected;
  EXPECT_TRUE(shown);
  EXPECT_EQ(BoringTables().C(300, 1), "30.00");
}

TEST_F(LogOpenTest, APathThatIsNoFileIsRefusedAtOnce) {
  const std::string fifo = plat::fs::ToHostPath("C:\\in") + "/pipe.jdw";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(OpenLog("C:\\in\\pipe.jdw"), "");
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_EQ(fe.Messages()[0].text, "C:\\in\\pipe.jdw\nは名前付きパイプです. 通常のファイルではないため開きません.");
}

TEST_F(LogOpenTest, TheLegendRowsOfAnEditorLogAreNamedOnceWithTheirCount) {
  const std::string base = Fixture("borlex/import/fixtures/tivra.zqw");
  std::vector<std::string> lines = lm::Lines(base);
  const lm::DepthRows legend = lm::RecordRows(lines, 't');
  ASSERT_EQ(legend.lines.size(), 2u);
  // The legend as the editor writes it: twelve rows of ten fields, a blank one
  // among them.
  std::vector<std::string> rows;
  for (int i = 1; i <= 12; ++i) rows.push_back(i == 7 ? ",,,,,,,,," : plat::Format("%d,凡例%d,,,,,,,,", i, i));
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(legend.lines[0]),
              lines.begin() + static_cast<std::ptrdiff_t>(legend.lines[1]) + 1);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(legend.lines[0]), rows.begin(), rows.end());
  const Outcome whole = Import(base);
  const Outcome o = Import(lm::Join(lines));
  EXPECT_TRUE(o.opened);
  EXPECT_EQ(o.layers, whole.layers);
  EXPECT_EQ(BoringTables().t(1, 1), "1");
  int legendRows = 0;
  for (const auto& e : CurrentOpenAccount().Entries())
    if (e.item == "凡例") {
      EXPECT_EQ(e.heading, kAccountNoPlace);
      legendRows += e.count;
    }
  EXPECT_EQ(legendRows, 10);  // rows 2 to 12 but the blank one
  // One line for them all in the one message after the open.
  const std::string line = plat::Format("　凡例 %zu行目 10件\n", legend.lines[0] + 2);
  const std::string message = CurrentOpenAccount().Message();
  EXPECT_EQ(message.rfind(kAccountNoPlace, 0), 0u) << message;
  EXPECT_NE(message.find(line), std::string::npos) << message;
  EXPECT_EQ(message.find("凡例"), message.rfind("凡例"));
  EXPECT_TRUE(o.accountShown);
}

// A drilling row whose depth is no number, between two that have one: the
// rows after it are imported and written, it is named in the one message.
TEST_F(LogOpenTest, ARowWithoutItsDepthInAnyRecordLeavesTheRowsAfterIt) {
  std::vector<std::string> lines = lm::Lines(Fixture("borlex/import/fixtures/rock.gdw"));
  const lm::DepthRows drilling = lm::RecordRows(lines, 'B');
  ASSERT_EQ(drilling.lines.size(), 2u);
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(drilling.lines[1]), "x1.50,4/08,,,7.0,1.0,20,0.3,10,5,");
  const Outcome o = Import(lm::Join(lines));
  EXPECT_TRUE(o.opened);
  EXPECT_EQ(o.notNumber, 2);  // with the fixture's in-situ test, which has no lower depth
  EXPECT_NE(CurrentOpenAccount().Message().find(plat::Format("　削孔状況 深度 %zu行目 1件", drilling.lines[1] + 1)),
            std::string::npos)
      << CurrentOpenAccount().Message();
  const std::string process = ReadData("Ztmp340.tmp");
  EXPECT_NE(process.find("-04-09<"), std::string::npos) << process;
  EXPECT_NE(process.find("-04-10<"), std::string::npos) << process;
  EXPECT_EQ(process.find("-04-08<"), std::string::npos) << process;
}

TEST_F(LogOpenTest, RowsOfRecordsAJacicLogHasNoTableForAreNamed) {
  // soil.jdw closes with a row of the layout items (X); an end record and
  // rows of two records the import has no table for are added.
  const std::string base = Fixture("borlex/import/fixtures/soil.jdw");
  const Outcome whole = Import(base);
  const std::string added = base + "$$e\r\n1.00,2.00,緩い\r\n\r\n$$k\r\n1.00,備考,x\r\n$$$\r\n";
  const Outcome o = Import(added);
  EXPECT_TRUE(o.opened);
  EXPECT_EQ(o.layers, whole.layers);
  // The rows added are named with the log's own, under the heading of rows
  // without a place.
  const std::string message = CurrentOpenAccount().Message();
  const std::string noPlace = std::string(kAccountNoPlace) + "\n";
  const std::size_t at = message.find(noPlace);
  ASSERT_NE(at, std::string::npos) << message;
  EXPECT_EQ(message.substr(at + noPlace.size()),
            "　作図項目 44行目 1件\n"
            "　相対密度・相対稠度 46行目 1件\n"
            "　備考 49行目 1件\n"
            "　原位置試験 第4項目 1件\n");
  EXPECT_TRUE(o.accountShown);
}

// An editor's rock log whose first Lugeon test has a top depth that is no
// number and whose second has a detail value mistyped: the later tests are
// imported (as from the log without the first test and with the second's
// values up to the mistyped one), the message names both.
TEST_F(LogOpenTest, ALugeonTestWithoutADepthIsNamedAndTheLaterTestsAreImported) {
  const std::vector<std::string> lines = lm::Lines(Fixture("dravix/fixtures/real_rock.zqw"));
  const lm::DepthRows tests = lm::RecordRows(lines, 'P');
  ASSERT_EQ(tests.lines.size(), 3u);
  const std::size_t first = tests.lines[0], second = tests.lines[1];
  const std::size_t typo = lines[second].find(",5.20,") + 1;
  ASSERT_NE(typo, std::string::npos + 1);
  std::vector<std::string> mutated = lines;
  mutated[first] = "x" + lines[first];
  mutated[second] = lines[second].substr(0, typo) + "5.2O" + lines[second].substr(typo + 4);
  std::vector<std::string> cleaned = lines;
  cleaned[second] = lines[second].substr(0, typo);
  cleaned.erase(cleaned.begin() + static_cast<std::ptrdiff_t>(first));

  // The Lugeon sections' work files after an import, and what the account says of the tests.
  const auto import = [&](const std::vector<std::string>& log, std::vector<AccountEntry>* named) {
    Import(lm::Join(log));
    for (const auto& e : CurrentOpenAccount().Entries())
      if (e.item.rfind("ルジオン試験", 0) == 0 && e.heading != kAccountInRecordLeftOut) named->push_back(e);
    return ReadData("Ztmp90.tmp") + ReadData("Ztmp100.tmp");
  };
  std::vector<AccountEntry> none, named;
  const std::string expected = import(cleaned, &none);
  EXPECT_TRUE(none.empty());
  EXPECT_NE(expected.find("<ルジオン試験_上端深度>11.00</ルジオン試験_上端深度>"), std::string::npos);
  EXPECT_NE(expected.find("<ルジオン試験_上端深度>16.00</ルジオン試験_上端深度>"), std::string::npos);
  EXPECT_NE(expected.find("<ルジオン試験詳細データ_注入量>3.10</ルジオン試験詳細データ_注入量>"), std::string::npos);
  EXPECT_EQ(import(mutated, &named), expected);
  ASSERT_EQ(named.size(), 2u);
  // The test left out is named whole: every value it held, its depths
  // included, in the line's order, each after its field's name.
  std::vector<std::string> values;
  for (std::size_t p = 0, comma = 0; comma != std::string::npos; p = comma + 1) {
    comma = mutated[first].find(',', p);
    std::string field = mutated[first].substr(p, comma == std::string::npos ? std::string::npos : comma - p);
    field.erase(0, std::min(field.size(), field.find_first_not_of(" \r")));
    field.erase(field.find_last_not_of(" \r") + 1);
    if (!field.empty()) values.push_back("「" + field + "」");
  }
  std::vector<std::string> leftOut;
  for (const auto& e : CurrentOpenAccount().Entries())
    if (e.heading == kAccountInRecordLeftOut && e.line == static_cast<int>(first) + 1) leftOut.push_back(e.item);
  ASSERT_EQ(leftOut.size(), values.size());
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(leftOut[i].rfind("ルジオン試験 ", 0), 0u) << plat::Cp932ToUtf8(leftOut[i]);
    EXPECT_EQ(leftOut[i].substr(leftOut[i].size() - std::min(leftOut[i].size(), values[i].size())), values[i])
        << plat::Cp932ToUtf8(leftOut[i]);
  }
  EXPECT_EQ(leftOut[0], "ルジオン試験 上端深度" + values[0]);
  EXPECT_EQ(named[0].heading, kAccountNotNumber);
  EXPECT_EQ(named[0].item, "ルジオン試験 上端深度");
  EXPECT_EQ(named[0].line, static_cast<int>(first) + 1);
  EXPECT_EQ(named[1].heading, kAccountNotNumber);
  EXPECT_EQ(named[1].item, "ルジオン試験 詳細データ");
  EXPECT_EQ(named[1].line, static_cast<int>(second) + 1);
  EXPECT_EQ(named[1].count, 9);
  const std::string message = CurrentOpenAccount().Message();
  EXPECT_NE(message.find(plat::Format("　ルジオン試験 上端深度 %zu行目 1件\n", first + 1)), std::string::npos) << message;
  EXPECT_NE(message.find(plat::Format("　ルジオン試験 詳細データ %zu行目 9件\n", second + 1)), std::string::npos)
      << message;
  bool shown = false;
  for (const auto& m : fe.Messages()) shown = shown || m.text == CurrentOpenAccount().ShownMessage();
  EXPECT_TRUE(shown);
}

// A rock log's post-processing moves the columns of its drilling, hole,
// in-situ test and sample rows: what the moves write over (the drilling
// rows' fields 3 and 4 among them) is named by record kind and field in the
// one message after the open.
TEST_F(LogOpenTest, ValuesTheColumnMovesOfARockLogWriteOverAreNamedInTheOneMessage) {
  const Outcome o = Import(Fixture("borlex/import/fixtures/rock.gdw"));
  EXPECT_TRUE(o.opened);
  const std::string expected =
      "数値として読めない値があるため読み込めなかったデータがあります.\n"
      "　原位置試験 下端深度 13行目 1件\n"
      "現行の形式に入れる所がないため読み込めなかったデータがあります.\n"
      "　削孔状況 第11項目 20行目 1件\n"
      "　原位置試験 第6項目 1件\n"
      "　原位置試験 第7項目 1件\n"
      "　原位置試験 第8項目 1件\n"
      "　試料採取 第6項目 1件\n"
      "　孔径・孔壁保護 第7項目 1件\n"
      "　削孔状況 第3項目 2件\n"
      "　削孔状況 第4項目 2件\n"
      "　孔径・孔壁保護 第6項目 1件\n";
  EXPECT_EQ(CurrentOpenAccount().Message(), expected);
  EXPECT_TRUE(o.accountShown);
  // The drilling rows as the moves leave them: fields 5 and 6 in 3 and 4.
  EXPECT_EQ(BoringTables().J(1, 3), "8.0");
  EXPECT_EQ(BoringTables().J(1, 4), "1.5");

  // Without values in the fields the moves write over or no section holds,
  // and with the in-situ test's lower depth in its field, nothing is told.
  std::string clean = Fixture("borlex/import/fixtures/rock.gdw");
  for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
           {",x6,x7,x8", ",,,"}, {",2,x", ",2,"}, {",シングル,x", ",,"}, {",j3,j4,", ",,,"}, {",k11", ","},
           {"3.00,孔内載荷試験,3.50", "3.00,3.50,孔内載荷試験"}}) {
    for (std::size_t at = clean.find(from); at != std::string::npos; at = clean.find(from, at + to.size()))
      clean.replace(at, from.size(), to);
  }
  const Outcome quiet = Import(clean);
  EXPECT_TRUE(quiet.opened);
  EXPECT_EQ(CurrentOpenAccount().Message(), "");
}

// A log data file whose values hold commas, quotes, "TPJ", "@" and long text
// comes into Borlex whole: every value is in the exchange file saved from it
// (commas and quotes as XML writes them) or named in the one message.
TEST_F(LogOpenTest, ValuesHoldingCommasAndQuotesReachTheExchangeFile) {
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\quoted.zqw", Fixture("dravix/fixtures/quoted_values.zqw")));
  ASSERT_EQ(OpenLog("C:\\in\\quoted.zqw"), "C:\\in\\quoted.zqw");
  const OpenAccount account = CurrentOpenAccount();
  ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\B.XML", 127).written);
  std::string xml;
  plat::fs::ReadWholeFile("C:\\in\\B.XML", xml);
  std::string longColour;
  for (int i = 0; i < 1000; ++i) longColour += "長";
  for (const std::string& value :
       {std::string(">北部地区, \"TPJ\" 調査 @ 旧TPJ孔の近く</"), std::string(">砂,礫</"),
        std::string(">層の記事, TPJ @ 付</"), ">" + longColour + "</", std::string(">T,1</"),
        std::string(">試験,a</"), std::string(">結果</"), std::string(">記事, その1"),
        std::string("<孔内水位_測定年月日>2023-04-11</孔内水位_測定年月日>"), std::string("水位無し")})
    EXPECT_NE(xml.find(value), std::string::npos) << plat::Cp932ToUtf8(value);
  // The sample without its lower depth is named, with its line, and the
  // record left out with every value it held, its upper depth first; nothing else.
  ASSERT_EQ(account.Entries().size(), 4u) << plat::Cp932ToUtf8(account.Message());
  EXPECT_EQ(account.Entries()[0].item, "試料採取 下端深度");
  EXPECT_EQ(account.Entries()[0].line, 9);
  const std::vector<std::string> record = {"試料採取 上端深度「7.125」", "試料採取 試料番号「S-2」",
                                           "試料採取 作図フラグ「0」"};
  for (std::size_t i = 0; i < record.size(); ++i) {
    EXPECT_EQ(account.Entries()[i + 1].heading, kAccountInRecordLeftOut);
    EXPECT_EQ(account.Entries()[i + 1].item, record[i]) << plat::Cp932ToUtf8(account.Entries()[i + 1].item);
    EXPECT_EQ(account.Entries()[i + 1].line, 9);
  }
}

