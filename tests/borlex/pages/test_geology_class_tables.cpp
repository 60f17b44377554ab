// The judgement tables beside the geology classification sections: a file's
// own table stays as it was read when the page is confirmed, in every group
// the page starts in, edited rows or not; a group the user chooses replaces
// it, after a question naming the entries the chosen list lacks; no table
// is written for a classification without rows that had none. Expected
// work files are composed here, element by element.
#include <memory>
#include <string>
#include <vector>

#include "borlex/pages/geology_class_page.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

enum : int { kDepth = 1006, kLower = 1010, kCode = 1011, kEdit9xx = 1038, kExample1 = 1018 };
const int kGroupButtons[10] = {0, 1055, 1001, 1002, 1003, 1004, 1005, 1110, 1047, 1019};

struct Item {
  const char* label;
  int section;
  const char* record;   // the classification record's element
  const char* name;     // G1 to G5: the name before 区分判定表; T1, G6: the table's element
  bool multi;           // T1, G6: six item names and six descriptions
  const char* stem;     // the code lists below the data folder
  const char* groups;   // the groups 1 to 9 the item allows: '1' allowed
};

const Item kItems[] = {
    {"G1", 130, "硬軟区分", "硬軟", false, "Mst\\G1C", "111111001"},
    {"G2", 150, "ボーリングコアの形状区分", "ボーリングコアの形状", false, "Mst\\G2C", "101000001"},
    {"G3", 170, "割れ目の状態区分", "割れ目の状態", false, "Mst\\G3C", "111111101"},
    {"G4", 190, "風化の程度区分", "風化の程度", false, "Mst\\G4C", "111011111"},
    {"G5", 210, "熱水変質の程度区分", "熱水変質の程度", false, "Mst\\G5C", "111000001"},
    {"T1", 470, "岩級区分", "岩級区分判定表", true, "Mst\\T1C", "000000001"},
    {"G6", 230, "破砕度", "破砕度判定表", true, "Mst\\G6C", "000000001"},
};

std::string El(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">\r\n";
}

// One classification row at depth 1.00 (G6: 0.50 to 1.00).
std::string DataRow(const Item& item, const std::string& code) {
  const std::string r = item.record;
  std::string s = "<" + r + ">\r\n";
  if (std::string(item.label) == "G6") s += El(r + "_上端深度", "0.50");
  s += El(r + "_下端深度", "1.00") + El(r + "_" + r, code);
  return s + "</" + r + ">\r\n";
}

struct Entry {
  std::string code, symbol, text;
};

// A judgement-table section as the exchange file gives it.
std::string Table(const Item& item, const std::vector<Entry>& entries) {
  std::string s;
  if (!item.multi) {
    const std::string t = std::string(item.name) + "区分判定表";
    for (const Entry& e : entries)
      s += "<" + t + ">\r\n" + El(t + "_コード", e.code) + El(t + "_記号", e.symbol) + El(t + "_区分", "区分" + e.code) +
           El(t + "_説明", e.text) + "</" + t + ">\r\n";
    return s;
  }
  const std::string t = item.name;
  s = "<" + t + ">\r\n";
  for (const char* n : {"色調", "硬軟", "風化", "割れ目", "コア", "備考"}) s += El(t + "_項目名", n);
  for (const Entry& e : entries) {
    s += "<" + t + "_判定>\r\n" + El(t + "_コード", e.code) + El(t + "_記号", e.symbol);
    for (int d = 1; d <= 6; ++d) s += El(t + "_説明", d == 1 ? e.text : "");
    s += "</" + t + "_判定>\r\n";
  }
  return s + "</" + t + ">\r\n";
}

// A code list's lines holding entries, in the master layout of the item.
std::string List(const Item& item, const std::vector<Entry>& entries) {
  std::string s = item.multi ? "色調,硬軟,風化,割れ目,コア,備考\r\n" : "";
  for (const Entry& e : entries)
    s += e.code + "," + e.symbol + "," + (item.multi ? e.text + ",,,,," : "区分" + e.code + "," + e.text) + "\r\n";
  return s;
}

// The engineer's own table, as a delivered file holds it.
const std::vector<Entry> kOwn = {{"911", "A", "極硬 ハンマーで叩くと金属音。D.B で2cm/min以下。"},
                                 {"913", "C", "中硬 ハンマーで容易に割れる。"},
                                 {"970", "DH", "軟 指で崩れる。"}};
// The shipped list of group g and the user's 9xx master.
std::vector<Entry> GroupEntries(int g) {
  if (g == 9) return {{"901", "M", "マスタの説明"}};
  return {{plat::Format("0%d1", g), "L", plat::Format("%d群の説明", g)}};
}
// A row code of group g.
std::string CodeOf(int g) { return g == 9 ? "911" : plat::Format("0%d1", g); }

std::string SectionFile(const Item& item, int code) { return plat::Format("Ztmp%d.tmp", code == 0 ? item.section : code); }
std::string TableFile(const Item& item) { return plat::Format("Ztmp%d.tmp", item.section - 10); }

}  // namespace

class GeologyClassTablesTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
  }
  // Every list of the item, and a table of the file's own beside rows of
  // group g (none when rows is false).
  void Prepare(const Item& item, int g, bool rows) {
    for (int l = 1; l <= 9; ++l)
      if (item.groups[l - 1] == '1') WriteData(plat::Format("%s%d.mst", item.stem, l), List(item, GroupEntries(l)));
    if (item.multi) WriteData(std::string(item.stem) + "91_2026.mst", List(item, {{"990", "E", "例"}}));
    WriteData(SectionFile(item, 0), rows ? DataRow(item, CodeOf(g)) : "");
    WriteData(TableFile(item), Table(item, kOwn));
  }
  void Open(const Item& item) {
    page = std::make_unique<CGeologyClassPageDlg>(item.section);
    page->Create();
  }
  // A second row typed in: an edit of the rows.
  void AddRow(const Item& item, int g) {
    ui::FocusControl(1087);
    ui::PressKey(ui::VK_DOWN);  // no row current: 追加 adds
    ui::TypeText(kDepth, "2");
    if (item.section == 230) ui::TypeText(kLower, "3");
    ui::TypeText(kCode, CodeOf(g));
    ui::ClickControl(1024);
  }
  std::unique_ptr<CGeologyClassPageDlg> page;
};

// Every item, every group it may start in (rows of that group, and T1 and
// G6 also without rows or with a code of letters), with and without a row
// typed: OK leaves the file's table byte for byte and asks nothing.
TEST_F(GeologyClassTablesTest, AFilesOwnTableSurvivesOkInEveryStartingGroup) {
  int cases = 0;
  for (const Item& item : kItems) {
    for (int g = 1; g <= 9; ++g) {
      if (item.groups[g - 1] != '1') continue;
      for (const bool edit : {false, true}) {
        SCOPED_TRACE(plat::Format("%s group %d%s", item.label, g, edit ? " edited" : ""));
        Prepare(item, g, true);
        fe.Reset();
        Open(item);
        ASSERT_EQ(page->CurrentGroup(), g);
        if (edit) AddRow(item, g);
        ui::ClickControl(ui::IDOK);
        ASSERT_TRUE(page->IsEnded());
        EXPECT_TRUE(fe.Messages().empty()) << fe.Messages()[0].text;
        EXPECT_EQ(ReadData(TableFile(item)), Table(item, kOwn));
        // The data and the 9xx master agree: a page that starts in 9xx took
        // the file's table into the master.
        if (g == 9) {
          EXPECT_NE(ReadData(std::string(item.stem) + "9.mst").find("970,DH,"), std::string::npos);
        }
        ++cases;
      }
    }
    if (!item.multi) continue;
    for (const char* code : {"", "CH"}) {
      SCOPED_TRACE(plat::Format("%s rows '%s'", item.label, code));
      Prepare(item, 9, *code != 0);
      if (*code) WriteData(SectionFile(item, 0), DataRow(item, code));
      fe.Reset();
      Open(item);
      // The file's own 9xx table is the 9xx list, not the example; the
      // master takes it only when the page is confirmed.
      EXPECT_EQ(page->ListBox(1023)->GetCount(), 3);
      EXPECT_EQ(ReadData(std::string(item.stem) + "9.mst"), List(item, GroupEntries(9)));
      // A code of letters fits no group, but nothing was changed: nothing asked.
      ui::ClickControl(ui::IDOK);
      ASSERT_TRUE(page->IsEnded());
      EXPECT_TRUE(fe.Messages().empty());
      EXPECT_NE(ReadData(std::string(item.stem) + "9.mst").find("913,C,"), std::string::npos);
      EXPECT_EQ(ReadData(TableFile(item)), Table(item, kOwn));
      ++cases;
    }
  }
  EXPECT_EQ(cases, 2 * 32 + 4);  // 32 allowed groups of the seven items
}

// G1 to G5: another group's button; T1 and G6 (9xx only): the 9xx editor
// confirmed after taking its example. OK names the file's entries the
// chosen list lacks; Yes writes the chosen table, No goes back to editing
// with nothing written.
TEST_F(GeologyClassTablesTest, ChoosingAnotherGroupReplacesTheTableAfterNamingWhatItLacks) {
  int cases = 0;
  for (const Item& item : kItems) {
    for (int g = 1; g <= 9; ++g) {
      if (item.groups[g - 1] != '1') continue;
      for (int h = 1; h <= 9; ++h) {
        if (item.groups[h - 1] != '1' || (h == g && !item.multi)) continue;
        for (const int answer : {ui::IDYES, ui::IDNO}) {
          SCOPED_TRACE(plat::Format("%s from %d to %d answer %d", item.label, g, h, answer));
          Prepare(item, g, true);
          Open(item);
          std::vector<Entry> chosen = GroupEntries(h);
          if (item.multi) {
            fe.Queue([] { ui::ClickControl(kExample1); });
            fe.Queue([] { ui::ClickControl(ui::IDOK); });
            ui::ClickControl(kEdit9xx);
            chosen = {{"990", "E", "例"}};
          } else {
            ui::ClickControl(kGroupButtons[h]);
          }
          ASSERT_EQ(page->CurrentGroup(), h);
          fe.Reset();
          // The row's code no longer fits the group: No to 4025 goes on.
          const bool mismatch = g != h;
          if (mismatch) fe.QueueAnswer(ui::IDNO);
          fe.QueueAnswer(answer);
          ui::ClickControl(ui::IDOK);
          ASSERT_EQ(fe.Messages().size(), mismatch ? 2u : 1u);
          EXPECT_EQ(fe.Messages().back().text,
                    "選んだ判定表に次のコードがありません. ファイルの判定表から除いてよいですか？\n"
                    "　911 A\n　913 C\n　970 DH\n[いいえ] は修正、編集に戻ります.");
          EXPECT_EQ(page->IsEnded(), answer == ui::IDYES);
          EXPECT_EQ(ReadData(TableFile(item)), Table(item, answer == ui::IDYES ? chosen : kOwn));
          EXPECT_EQ(ReadData(SectionFile(item, 0)), DataRow(item, CodeOf(g)));
          ++cases;
        }
      }
    }
  }
  EXPECT_EQ(cases, 2 * (42 + 6 + 56 + 56 + 12 + 1 + 1));  // pairs of allowed groups
}

// Entries the chosen list holds too (by value: 13 is 013) are not named;
// a chosen list that holds them all asks nothing.
TEST_F(GeologyClassTablesTest, OnlyTheEntriesTheChosenListLacksAreNamed) {
  const Item& item = kItems[0];
  Prepare(item, 1, true);
  WriteData(TableFile(item), Table(item, {{"011", "A", "x"}, {"13", "B", "y"}, {"970", "DH", "z"}}));
  WriteData("Mst\\G1C2.mst", "011,A,x,x\r\n013,B,y,y\r\n");
  Open(item);
  ui::ClickControl(kGroupButtons[2]);
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);  // 4025: the row's 011 is no 02x code
  fe.QueueAnswer(ui::IDYES);
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[1].text,
            "選んだ判定表に次のコードがありません. ファイルの判定表から除いてよいですか？\n　970 DH\n"
            "[いいえ] は修正、編集に戻ります.");
  WriteData(TableFile(item), Table(item, {{"011", "A", "x"}}));
  Open(item);
  ui::ClickControl(kGroupButtons[2]);
  fe.Reset();
  fe.QueueAnswer(ui::IDNO);
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(fe.Messages().size(), 1u);  // 4025 only
  EXPECT_TRUE(page->IsEnded());
}

// When the section gets a table: (rows, a table of the file's own, a row
// typed, a group chosen).
TEST_F(GeologyClassTablesTest, ATableIsWrittenOnlyForRowsOrWhereTheFileHadOne) {
  struct Case {
    bool rows, ownTable, typed, chosen;
    const char* result;  // "own", "list" (the 01x list), "chosen" (02x), "none"
  } cases[] = {
      {false, false, false, false, "none"}, {false, false, false, true, "none"},
      {true, false, false, false, "none"},  {true, false, true, false, "list"},
      {true, false, false, true, "chosen"}, {false, true, false, false, "own"},
      {true, true, true, false, "own"},     {false, true, false, true, "chosen"},
  };
  const Item& item = kItems[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Format("rows %d own %d typed %d chosen %d", c.rows, c.ownTable, c.typed, c.chosen));
    Prepare(item, 1, c.rows);
    if (!c.ownTable) plat::fs::Remove("C:\\PawlgGT\\Borlex2026\\" + TableFile(item));
    Open(item);
    if (c.typed) AddRow(item, 1);
    if (c.chosen) ui::ClickControl(kGroupButtons[2]);
    if ((c.rows || c.typed) && c.chosen) fe.QueueAnswer(ui::IDNO);  // 4025 (01x rows under 02x): go on
    if (c.ownTable && c.chosen) fe.QueueAnswer(ui::IDYES);           // the entries 02x lacks go
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page->IsEnded());
    const std::string r = c.result;
    if (r == "none")
      EXPECT_FALSE(DataExists(TableFile(item)));
    else
      EXPECT_EQ(ReadData(TableFile(item)),
                Table(item, r == "own" ? kOwn : r == "list" ? GroupEntries(1) : GroupEntries(2)));
    fe.Reset();
  }
}
