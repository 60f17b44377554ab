/*
 * Drives the title information page through simulated typing, clicks, list picks and focus moves,
 * and checks three things: what the page shows, which messages fe records, and the Ztmp10.tmp work
 * file it writes on OK. SetUp sets Enter mode 0, empties the Z table of the shared boring tables
 * and resets fe, so each test starts with no descriptions and no messages. Open builds a new page,
 * which reads the work file if there is one. Tests reopen the page to check that what was written
 * reads back.
 */
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/record_tables.h"
#include "borlex/pages/title_page.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// Every field in file order: its control and the text typed. The file that
// results follows below.
struct FieldEntry {
  int id;
  const char* typed;
};
// Typed in array order, and each typing is asserted Ok. The file below shows what is kept: combo
// texts such as "02  世界測地系(JGD2011)" store only their code, minutes 7 become 07, and 12.3 becomes
// 12.30 while -1.005 keeps its three places. The empty 1065/1066 pair still gives an empty third
// ローカル座標 block.
const FieldEntry kCompleteTitle[] = {
    {1002, "国道1号線改良工事"},
    {1000, "地質調査業務 A&B <第2工区>"},
    {1026, "01 道路"},
    {1050, "01 構造物基礎"},
    {1004, "No.1"},
    {1074, "3"},
    {1055, "1"},
    {1025, "139"},
    {1028, "7"},
    {1030, "50.1234"},
    {1056, "35"},
    {1023, "40"},
    {1024, "45.5"},
    {1005, "01 測量(GNSS測量含む)"},
    {1146, "許容範囲30”"},
    {1007, "4  1/10000秒(約3mm)まで（小数部4桁）"},
    {1044, "02  世界測地系(JGD2011)"},
    {1059, "X座標"},
    {1060, "-12345.678"},
    {1063, "Y座標"},
    {1064, "23456.789"},
    {1065, ""},
    {1066, ""},
    {1071, "Z"},
    {1072, "10"},
    {1001, "岡山県岡山市北区表町1丁目"},
    {1035, "5133"},
    {1036, "46"},
    {1037, "11"},
    {1073, "国土交通省"},
    {1067, "12345678"},
    {1008, "2023-04-01"},
    {1011, "2023-06-30"},
    {1057, "株式会社テスト地質"},
    {1058, "03-1234-5678"},
    {1003, "山田太郎"},
    {1039, "12345"},
    {1014, "鈴木一郎"},
    {1040, "23456"},
    {1015, "佐藤花子"},
    {1041, "34567"},
    {1016, "田中次郎"},
    {1042, "45678"},
    {1021, "高橋三郎"},
    {1118, "G-0001"},
    {1051, "12.3"},
    {1061, "30"},
    {1045, "12 土質（標準貫入試験）"},
    {1052, "90"},
    {1053, "0"},
    {1054, "-1.005"},
    {1062, "YBM-05"},
    {1068, "5.5"},
    {1046, "1  ｹｰｼﾝｸﾞ方式"},
    {1022, "NFAD-8"},
    {1029, "8"},
    {1047, "PS"},
    {1027, "MG-15"},
    {1032, "100"},
    {1048, "L/min"},
    {1049, "3 陸上"},
    {1069, "陸上櫓"},
};

// Compared after CrLfText. The survey name's &, < and > appear escaped, and the three grid codes
// share one line.
const char* const kCompleteTitleFile = R"(<標題情報>
<調査基本情報>
<事業工事名>国道1号線改良工事</事業工事名>
<調査名>地質調査業務 A&amp;B &lt;第2工区&gt;</調査名>
<調査目的>01</調査目的>
<調査対象>01</調査対象>
<ボーリング名>No.1</ボーリング名>
<ボーリング総数>3</ボーリング総数>
<ボーリング連番>1</ボーリング連番>
</調査基本情報>
<経度緯度情報>
<経度_度>139</経度_度>
<経度_分>07</経度_分>
<経度_秒>50.1234</経度_秒>
<緯度_度>35</緯度_度>
<緯度_分>40</緯度_分>
<緯度_秒>45.5</緯度_秒>
<取得方法コード>01</取得方法コード>
<取得方法説明>許容範囲30”</取得方法説明>
<読取精度コード>4</読取精度コード>
<測地系>02</測地系>
</経度緯度情報>
<ローカル座標>
<座標定義>X座標</座標定義>
<座標>-12345.678</座標>
</ローカル座標>
<ローカル座標>
<座標定義>Y座標</座標定義>
<座標>23456.789</座標>
</ローカル座標>
<ローカル座標>
<座標定義></座標定義>
<座標></座標>
</ローカル座標>
<ローカル座標>
<座標定義>Z</座標定義>
<座標>10</座標>
</ローカル座標>
<調査位置>
<調査位置住所>岡山県岡山市北区表町1丁目</調査位置住所>
<コード1次>5133</コード1次><コード2次>46</コード2次><コード3次>11</コード3次>
</調査位置>
<発注機関>
<発注機関名称>国土交通省</発注機関名称>
<テクリスコード>12345678</テクリスコード>
</発注機関>
<調査期間>
<調査期間_開始年月日>2023-04-01</調査期間_開始年月日>
<調査期間_終了年月日>2023-06-30</調査期間_終了年月日>
</調査期間>
<調査会社>
<調査会社_名称>株式会社テスト地質</調査会社_名称>
<調査会社_TEL>03-1234-5678</調査会社_TEL>
<調査会社_主任技師_氏名>山田太郎</調査会社_主任技師_氏名>
<調査会社_主任技師_地質調査技士登録番号>12345</調査会社_主任技師_地質調査技士登録番号>
<調査会社_現場代理人_氏名>鈴木一郎</調査会社_現場代理人_氏名>
<調査会社_現場代理人_地質調査技士登録番号>23456</調査会社_現場代理人_地質調査技士登録番号>
<調査会社_コア鑑定者_氏名>佐藤花子</調査会社_コア鑑定者_氏名>
<調査会社_コア鑑定者_地質調査技士登録番号>34567</調査会社_コア鑑定者_地質調査技士登録番号>
<調査会社_ボーリング責任者_氏名>田中次郎</調査会社_ボーリング責任者_氏名>
<調査会社_ボーリング責任者_地質調査技士登録番号>45678</調査会社_ボーリング責任者_地質調査技士登録番号>
<調査会社_電子納品管理者_氏名>高橋三郎</調査会社_電子納品管理者_氏名>
<調査会社_電子納品管理者_地質情報管理士登録番号>G-0001</調査会社_電子納品管理者_地質情報管理士登録番号>
</調査会社>
<ボーリング基本情報>
<孔口標高>12.30</孔口標高>
<総削孔長>30.00</総削孔長>
<柱状図様式>12</柱状図様式>
<角度>90.00</角度>
<方位>0.00</方位>
<地盤勾配>-1.005</地盤勾配>
</ボーリング基本情報>
<試錐機>
<試錐機_名称>YBM-05</試錐機_名称>
<試錐機_能力>5.5</試錐機_能力>
<試錐機_方法>1</試錐機_方法>
</試錐機>
<エンジン>
<エンジン_名称>NFAD-8</エンジン_名称>
<エンジン_能力>8</エンジン_能力>
<エンジン_単位>PS</エンジン_単位>
</エンジン>
<ポンプ>
<ポンプ_名称>MG-15</ポンプ_名称>
<ポンプ_能力>100</ポンプ_能力>
<ポンプ_単位>L/min</ポンプ_単位>
</ポンプ>
<櫓種類>
<櫓種類コード>3</櫓種類コード>
<櫓種類名称>陸上櫓</櫓種類名称>
</櫓種類>
</標題情報>
)";

// Text with LF line ends as the work file's CR LF.
std::string CrLfText(const std::string& text) {
  // Puts a '\r' before each '\n', so "a\nb\n" becomes "a\r\nb\r\n". A '\r' already in the text is
  // copied as well, giving "\r\r\n", so pass LF text only.
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// A work file with the given element lines inside the title block.
std::string TitleFile(const std::string& lines) { return CrLfText("<標題情報>\n" + lines + "</標題情報>\n"); }

// 1033, the mesh code display, and 1038, the seconds button, have no entry in kCompleteTitle; the
// display is computed and not stored.
enum : int {
  kPurpose = 1026,
  kTarget = 1050,
  kSerial = 1055,
  kLonDeg = 1025,
  kLonMin = 1028,
  kLonSec = 1030,
  kLatDeg = 1056,
  kLatMin = 1023,
  kLatSec = 1024,
  kGridCode1 = 1035,
  kMeshCode = 1033,
  kSecondsButton = 1038,
  kStart = 1008,
  kEnd = 1011,
};

}  // namespace

class TitlePageTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    // Mode 0 makes Enter end the page, as EnterKeyFollowsTheSetting checks.
    TheOptions().ints[kEnterKeyModeLine] = 0;
    // With Z empty, a bare code reads back as "01 " with nothing after the blank;
    // BareImportedCodesGetTheImportedDescription fills Z itself.
    ClearBoringTable_Z(BoringTables());
    fe.Reset();
  }
  void TearDown() override {
    // Cleared again so that Z entries a test set do not stay in the tables for whatever runs next.
    ClearBoringTable_Z(BoringTables());
    BorlexTest::TearDown();
  }
  void Open() {
    page = std::make_unique<CTitleInfoPageDlg>();
    page->Create();
  }
  std::vector<int> MessageIds() {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  std::string Text(int id) { return page->GetDlgItemText(id); }
  // Opens the page, types the serial number and the given fields, confirms.
  void SaveWith(const std::vector<std::pair<int, std::string>>& fields) {
    Open();
    // The serial is typed first so that the warning seen in MissingSerialAndEarlyDatesWarn does
    // not come up.
    ui::TypeText(kSerial, "1");
    for (const auto& [id, text] : fields) ui::TypeText(id, text);
    ui::ClickControl(ui::IDOK);
  }
  // The "\n" before and the "\r\n" after make this match a whole line only, never part of a longer
  // line or the file's first line.
  bool FileHasLine(const std::string& line) {
    return ReadData("Ztmp10.tmp").find("\n" + line + "\r\n") != std::string::npos;
  }
  std::unique_ptr<CTitleInfoPageDlg> page;
};

TEST_F(TitlePageTest, ACompleteTitleIsWrittenAndReadBackUnchanged) {
  Open();
  for (const auto& f : kCompleteTitle) ASSERT_EQ(ui::TypeText(f.id, f.typed), ui::InputResult::Ok) << f.id;
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDOK);
  EXPECT_TRUE(fe.Messages().empty());
  const std::string expected = CrLfText(kCompleteTitleFile);
  EXPECT_EQ(ReadData("Ztmp10.tmp"), expected);

  // Reopened, every field shows its stored value; the codes on one line too.
  Open();
  EXPECT_EQ(Text(1000), "地質調査業務 A&B <第2工区>");
  EXPECT_EQ(Text(1001), "岡山県岡山市北区表町1丁目");
  EXPECT_EQ(Text(kGridCode1), "5133");
  EXPECT_EQ(Text(1036), "46");
  EXPECT_EQ(Text(1037), "11");
  EXPECT_EQ(Text(1069), "陸上櫓");
  EXPECT_EQ(Text(kLonMin), "07");
  EXPECT_EQ(Text(1054), "-1.005");  // every digit typed: "%.2f" would drop one
  EXPECT_EQ(Text(kPurpose), "01 ");  // a bare code with no imported description
  // Confirming the reopened page unedited must write the same bytes, so everything shown is enough
  // to rewrite the file.
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp10.tmp"), expected);
}

TEST_F(TitlePageTest, AMissingWorkFileOpensEmptyWithoutAMessage) {
  ASSERT_FALSE(DataExists("Ztmp10.tmp"));
  Open();
  EXPECT_TRUE(fe.Messages().empty());
  for (const auto& f : kCompleteTitle) EXPECT_EQ(Text(f.id), "") << f.id;
  EXPECT_EQ(Text(kMeshCode), "");
  // With nothing read, focus starts on 1002, the first field of kCompleteTitle.
  EXPECT_EQ(page->GetFocusId(), 1002);
}

// The blanks at a value's ends are the value's: a page confirmed unedited
// writes them back as they were.
TEST_F(TitlePageTest, ReadsValuesAcrossLinesAndKeepsTheirBlanks) {
  // The reader must handle two elements on one line, an empty self-closing element, and a second
  // 調査名 after later fields that does not replace the first. It must also read the grid codes from
  // one line.
  WriteData("Ztmp10.tmp", TitleFile("<調査名>ABC  </調査名><ボーリング名>B-1</ボーリング名>\n"
                                    "<経度_度/>\n"
                                    "<緯度_度>35</緯度_度>\n"
                                    "<調査名>ignored, an earlier field</調査名>\n"
                                    "<コード1次>5339</コード1次><コード2次>46</コード2次><コード3次>11</コード3次>\n"));
  Open();
  EXPECT_EQ(Text(1000), "ABC  ");
  EXPECT_EQ(Text(1004), "B-1");
  EXPECT_EQ(Text(kLonDeg), "");
  EXPECT_EQ(Text(kLatDeg), "35");
  EXPECT_EQ(Text(kGridCode1), "5339");
  EXPECT_EQ(Text(1036), "46");
  EXPECT_EQ(Text(1037), "11");
}

TEST_F(TitlePageTest, LatLonToMeshCode) {
  // The first code can be traced: 35°40'45" is 35.6792°, and times 1.5 that is 53.52, giving 53.
  // Then 139°45'50" is 139.7639°, and less 100 that gives 39. The digits 4, 6, 1, 1 are the
  // comment's q, v, r, w. The last six rows pin the edges: 0 for a latitude or longitude under 1,
  // with -0.5 and NaN included, and -1 for a latitude of -1 or a longitude of -2.
  struct Case {
    double latitude, longitude;
    int code;
  } cases[] = {
      {35 + 40 / 60.0 + 45 / 3600.0, 139 + 45 / 60.0 + 50 / 3600.0, 53394611},  // p 53 u 39 q 4 v 6 r 1 w 1
      {26.2125, 127.6811, 39272554},
      {43.0686, 141.3508, 64414288},
      {0.99, 139.5, 0},
      {35.5, 0.5, 0},
      {-0.5, 139.5, 0},
      {-1, 139.5, -1},
      {35.5, -2, -1},
      {std::nan(""), 139.5, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(LatLonToMeshCode(c.latitude, c.longitude), c.code) << c.latitude << " " << c.longitude;
}

TEST_F(TitlePageTest, TheMeshCodeFollowsThePosition) {
  struct Case {
    const char* latDeg;
    const char* lonDeg;
    const char* shown;
  } cases[] = {
      {"35", "139", "53394611"},
      {"0", "139", ""},   // below 1 degree: no code
      {"35", "0", ""},
      {"-3", "139", ""},
  };
  // Each case reopens the page, types longitude before latitude and then leaves the latitude
  // seconds; a degree of 0 or -3 gives an empty display.
  for (const auto& c : cases) {
    Open();
    ui::TypeText(kLonDeg, c.lonDeg);
    ui::TypeText(kLonMin, "45");
    ui::TypeText(kLonSec, "50");
    ui::TypeText(kLatDeg, c.latDeg);
    ui::TypeText(kLatMin, "40");
    ui::TypeText(kLatSec, "45");
    ui::FocusControl(1005);  // leaving the latitude seconds
    EXPECT_EQ(Text(kMeshCode), c.shown) << c.latDeg << " " << c.lonDeg;
  }
  // A field that is not a number leaves the display as it was; entering the
  // first grid code or the display itself computes it again.
  Open();
  page->SetDlgItemText(kMeshCode, "x");
  for (int id : {kLonDeg, kLonMin, kLonSec, kLatDeg, kLatMin}) ui::TypeText(id, "1");
  // An empty latitude seconds is not a number, so the marker "x" set above stays.
  ui::TypeText(kLatSec, "");
  ui::FocusControl(kGridCode1);
  EXPECT_EQ(Text(kMeshCode), "x");
  ui::TypeText(kLatSec, "45");
  ui::TypeText(kLonDeg, "139");
  ui::TypeText(kLatDeg, "35");
  ui::TypeText(kLonMin, "45");
  ui::TypeText(kLatMin, "40");
  ui::TypeText(kLonSec, "50");
  // Once all six fields are numbers, entering the first grid code recomputes the display.
  ui::FocusControl(kGridCode1);
  EXPECT_EQ(Text(kMeshCode), "53394611");
  ui::TypeText(kSerial, "1");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(ReadData("Ztmp10.tmp").find("53394611"), std::string::npos);  // shown, not stored
}

TEST_F(TitlePageTest, SecondsButtonWritesFourDecimals) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"5", "5.0000"}, {"12.34567", "12.3457"}, {" 7", "7.0000"}, {"abc", "abc"}, {"", ""},
               {"12,5", "12,5"}, {"2026/13/8", "2026/13/8"}, {"１２．５", "12.5000"}};
  // One click of 1038 formats both seconds. Numbers, even with a leading blank or in full-width
  // digits, become four rounded decimals, so 12.34567 gives 12.3457. "12,5", a date and empty text
  // stay as typed.
  for (const auto& c : cases) {
    Open();
    ui::TypeText(kLonSec, c.typed);
    ui::TypeText(kLatSec, c.typed);
    ui::ClickControl(kSecondsButton);
    EXPECT_EQ(Text(kLonSec), c.shown) << c.typed;
    EXPECT_EQ(Text(kLatSec), c.shown) << c.typed;
  }
}

TEST_F(TitlePageTest, OkNormalisesMinutesAndDecimals) {
  struct Case {
    int id;
    const char* typed;
    const char* line;
  } cases[] = {
      {kLonMin, "7", "<経度_分>07</経度_分>"},
      {kLonMin, "７", "<経度_分>07</経度_分>"},
      // Read by the number rule: what is no whole number of minutes is kept
      // as typed, never its first digits.
      {kLatMin, "7.9", "<緯度_分>7.9</緯度_分>"},
      {kLatMin, "7分", "<緯度_分>7分</緯度_分>"},
      {kLatMin, "45", "<緯度_分>45</緯度_分>"},
      {kLatMin, "abc", "<緯度_分>abc</緯度_分>"},
      // Every digit typed kept: "%.2f" only where it drops none.
      {1051, "12.345", "<孔口標高>12.345</孔口標高>"},
      {1051, "12.5", "<孔口標高>12.50</孔口標高>"},
      {1051, "１２．５", "<孔口標高>12.50</孔口標高>"},
      {1051, "12,5", "<孔口標高>12,5</孔口標高>"},
      {1051, "2026/13/8", "<孔口標高>2026/13/8</孔口標高>"},
      {1051, "", "<孔口標高></孔口標高>"},
      {1061, "30m", "<総削孔長>30m</総削孔長>"},
      {1061, "abc", "<総削孔長>abc</総削孔長>"},
      {1052, "-90", "<角度>-90.00</角度>"},
      {1053, "180", "<方位>180.00</方位>"},
      {1054, ".5", "<地盤勾配>0.50</地盤勾配>"},
      {1045, "21", "<柱状図様式>21</柱状図様式>"},  // a code, not a number to format
      {kLonSec, "5", "<経度_秒>5</経度_秒>"},        // seconds only through the button
  };
  // Each case is a fresh page and save. Whole minutes get two digits, so 7 or ７ gives 07. Decimals
  // take "%.2f" only when no typed digit is lost, so 12.345 stays while .5 gives 0.50, and text
  // such as 30m or abc stays.
  for (const auto& c : cases) {
    SaveWith({{c.id, c.typed}});
    EXPECT_TRUE(page->IsEnded()) << c.typed;
    EXPECT_TRUE(FileHasLine(c.line)) << c.line;
  }
}

TEST_F(TitlePageTest, MissingSerialAndEarlyDatesWarnButTheTitleIsSaved) {
  struct Case {
    const char* serial;
    const char* start;
    const char* end;
    std::vector<int> messages;
  } cases[] = {
      {"1", "2023-04-01", "2023-06-30", {}},
      {"", "2023-04-01", "", {4021}},
      {"No.1", "", "", {4021}},
      {"1", "23-04-01", "", {4023}},                // an era year
      {"1", "1899-12-31", "23-06-30", {4023, 4023}},
      {"1", "R5-04-01", "20230401", {}},            // not numeric; a year with no "-" is the whole text
      {"", "1900", "5", {4021, 4023}},
  };
  // Per the table, 4021 comes with a serial that is empty or "No.1". 4023 comes once per date
  // whose year, meaning the text before the first "-" or all of it, is a number under 1900. So 23,
  // 1899 and 5 warn, while 1900 and 20230401 do not, nor does R5, which is not a number.
  for (const auto& c : cases) {
    fe.Reset();
    Open();
    ui::TypeText(kSerial, c.serial);
    ui::TypeText(kStart, c.start);
    ui::TypeText(kEnd, c.end);
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(MessageIds(), c.messages) << c.serial << " " << c.start << " " << c.end;
    EXPECT_TRUE(page->IsEnded());
    EXPECT_EQ(page->Result(), ui::IDOK);
    // The start date is saved as typed despite any warning.
    EXPECT_TRUE(FileHasLine(std::string("<調査期間_開始年月日>") + c.start + "</調査期間_開始年月日>"));
  }
}

TEST_F(TitlePageTest, CodeCombosKeepTheirCodeWhenLeft) {
  struct Case {
    int id;
    const char* typed;
    const char* kept;
  } cases[] = {
      {kPurpose, "01 道路", "01"},
      {kTarget, "22 自然斜面", "22"},
      {1005, "03 GNSSシステム", "03"},
      {1007, "1  1/10秒(約3m)まで　（小数部1桁）", "1"},
      {1044, "00  日本測地系(旧測地系)", "00"},
      {1045, "99 その他", "99"},
      {1046, "  ", "  "},  // a blank first: unchanged
      {1049, "9 その他", "9"},
      {kPurpose, " 01 道路", " 01 道路"},
      {kPurpose, "01", "01"},
      {1146, "1/1000地形図を0.1mm単位で読み取り", "1/1000地形図を0.1mm単位で読み取り"},  // not a code
      {1047, "PS 30", "PS 30"},
  };
  // Focus moves to 1002 to leave the combo. Only the digits before the first blank are kept, so "1
  // 1/10秒…" leaves "1". A leading blank, letters first as in "PS 30", or no blank at all leaves
  // the text whole.
  for (const auto& c : cases) {
    Open();
    ui::TypeText(c.id, c.typed);
    ui::FocusControl(1002);
    EXPECT_EQ(Text(c.id), c.kept) << c.id << " " << c.typed;
  }
  // OK cuts a combo that still has the focus.
  SaveWith({{kPurpose, "01 道路"}});
  EXPECT_TRUE(FileHasLine("<調査目的>01</調査目的>"));
}

TEST_F(TitlePageTest, PickingFromAListMovesTheFocusOn) {
  struct Case {
    int id;
    int entry;
    const char* text;
    int next;
  } cases[] = {
      {kPurpose, 0, "01", kTarget},
      {kTarget, 21, "99", 1004},
      {1005, 3, "09", 1146},
      {1146, 1, "1/1000地形図を0.1mm単位で読み取り", 1059},
      {1007, 4, "4", 1059},
      {1044, 2, "02", 1059},
      {1045, 0, "11", 1052},
      {1046, 4, "  ", 1022},
      {1047, 0, "PS", 1027},
      {1048, 0, "L/min", 1049},
      {1049, 2, "3", 1069},
  };
  // After the pick the combo shows only the code, so entry 21 of kTarget shows "99". Focus jumps
  // to the listed control, which can skip fields: 1007 and 1044 both go to 1059.
  for (const auto& c : cases) {
    Open();
    ui::SelectEntry(c.id, c.entry);
    EXPECT_EQ(page->GetFocusId(), c.next) << c.id;
    EXPECT_EQ(Text(c.id), c.text) << c.id;
  }
  // Typing into the edit part does not move on.
  Open();
  ui::TypeText(kPurpose, "02");
  EXPECT_EQ(page->GetFocusId(), kPurpose);
}

TEST_F(TitlePageTest, ComboListsEndWithTheirEmptyEntries) {
  struct Case {
    int id;
    int count;
    int empties;  // trailing entries that are empty or blank
  } cases[] = {
      {kPurpose, 19, 0}, {kTarget, 23, 1}, {1005, 5, 1}, {1146, 4, 1}, {1007, 6, 1}, {1044, 5, 1},
      {1045, 6, 0},      {1046, 6, 2},     {1047, 2, 1}, {1048, 4, 3}, {1049, 5, 0},
  };
  Open();
  for (const auto& c : cases) {
    auto* combo = page->Combo(c.id);
    ASSERT_NE(combo, nullptr) << c.id;
    EXPECT_EQ(combo->GetCount(), c.count) << c.id;
    for (int i = 0; i < c.count; ++i) {
      // Both "" and "  " count as blank, and all blank entries must come after the other entries.
      bool blank = combo->GetLBText(i).find_first_not_of(' ') == std::string::npos;
      EXPECT_EQ(blank, i >= c.count - c.empties) << c.id << " entry " << i;
    }
  }
  EXPECT_EQ(page->Combo(1046)->GetLBText(4), "  ");
  EXPECT_EQ(page->Combo(1146)->GetLBText(0), "許容範囲30”");
}

TEST_F(TitlePageTest, BareImportedCodesGetTheImportedDescription) {
  // Z[74] gives the purpose description and Z[75] the target one, as the expected texts show.
  BoringTables().Z[74] = "道路";
  BoringTables().Z[75] = "構造物基礎";
  struct Case {
    const char* stored;
    const char* purpose;
    const char* target;
  } cases[] = {
      {"01", "01 道路", "01 構造物基礎"},
      {"1", "1 道路", "1 構造物基礎"},
      {"999", "999 道路", "999 構造物基礎"},
      {"1234", "1234", "1234"},
      {"01 道路", "01 道路", "01 道路"},
      {"", "", ""},
  };
  // Codes of one to three characters gain a blank and the description. "1234", a code already
  // described, and an empty value show as stored.
  for (const auto& c : cases) {
    WriteData("Ztmp10.tmp", TitleFile(std::string("<調査目的>") + c.stored + "</調査目的>\n<調査対象>" + c.stored +
                                      "</調査対象>\n"));
    Open();
    EXPECT_EQ(Text(kPurpose), c.purpose) << c.stored;
    EXPECT_EQ(Text(kTarget), c.target) << c.stored;
  }
  WriteData("Ztmp10.tmp", TitleFile("<調査目的>01</調査目的>\n<ボーリング連番>1</ボーリング連番>\n"));
  Open();
  ui::ClickControl(ui::IDOK);
  // The save writes the bare code, not the shown description.
  EXPECT_TRUE(FileHasLine("<調査目的>01</調査目的>"));
}

TEST_F(TitlePageTest, AWorkFileThatCannotBeWrittenKeepsThePageOpen) {
  // A directory in the work file's place makes writing it fail.
  std::filesystem::create_directories(root / "PawlgGT" / "Borlex2026" / "Ztmp10.tmp");
  Open();
  ui::TypeText(kSerial, "1");
  ui::TypeText(1000, "調査");
  ui::TypeText(kLatMin, "7");
  ui::ClickControl(ui::IDOK);
  // After the failed write and its 4005, the page and its typing stay open for another OK.
  EXPECT_FALSE(page->IsEnded());
  EXPECT_EQ(MessageIds(), std::vector<int>{4005});
  EXPECT_EQ(Text(1000), "調査");

  std::filesystem::remove(root / "PawlgGT" / "Borlex2026" / "Ztmp10.tmp");
  ui::ClickControl(ui::IDOK);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_TRUE(FileHasLine("<調査名>調査</調査名>"));
  // The minutes typed before the failed OK are written as 07 by the second OK.
  EXPECT_TRUE(FileHasLine("<緯度_分>07</緯度_分>"));
}

TEST_F(TitlePageTest, CancelLeavesTheWorkFile) {
  const std::string before = TitleFile("<調査名>A</調査名>\n");
  WriteData("Ztmp10.tmp", before);
  Open();
  ui::TypeText(1000, "B");
  ui::ClickControl(ui::IDCANCEL);
  EXPECT_TRUE(page->IsEnded());
  EXPECT_EQ(page->Result(), ui::IDCANCEL);
  EXPECT_EQ(ReadData("Ztmp10.tmp"), before);
}

TEST_F(TitlePageTest, EnterKeyFollowsTheSetting) {
  struct Case {
    int mode;
    int focus;  // after Enter in the first field; 0 when the page closed
  } cases[] = {{0, 0}, {1, 1000}, {2, 1002}};
  // Enter is pressed in 1002: mode 0 ends the page, mode 1 moves focus to 1000, and mode 2 leaves
  // it on 1002.
  for (const auto& c : cases) {
    TheOptions().ints[kEnterKeyModeLine] = c.mode;
    Open();
    ui::TypeText(kSerial, "1");
    ui::FocusControl(1002);
    ui::PressKey(ui::VK_RETURN);
    EXPECT_EQ(page->IsEnded(), c.focus == 0) << c.mode;
    if (c.focus != 0) {
      EXPECT_EQ(page->GetFocusId(), c.focus) << c.mode;
    }
  }
}
