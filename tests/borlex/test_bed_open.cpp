#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "borlex/bed_open.h"
#include "borlex/bed_save.h"
#include "common/strings.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/exchange_hub.h"
#include "borlex/header_page.h"
#include "borlex/sections/work_files.h"
#include "borlex/sections/token_lines.h"
#include "common/element_reader.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// What the open names of a file that gives neither a publication flag nor
// standards: the values filled in, with where they are changed.
std::string FilledHeaderAccount() {
  return std::string(borlex::kAccountFilledFlag) + "\n　<公開フラグ_コード> 1 (公開可) 1件\n" +
         borlex::kAccountFilledStandards + "\n　<適用規格> JIS A 0205-2019 1件\n　<適用規格> JIS A 0206-2023 1件\n";
}

// What opening the JACIC soil log fixture names: its tracer reading's value
// that is no number and the one after it, its Lugeon test's value after a gap,
// its row of the layout items (X, which has no place in an exchange file) and
// its in-situ test result (field 4), which the column moves write over.
const char* const kSoilLogAccount =
    "数値として読めない値があるため読み込めなかったデータがあります.\n"
    "　原位置試験 下端深度 13行目 1件\n"
    "　トレーサー検層 値 35行目 2件\n"
    // The hole rows' dates (a diameter typed there): no date, named.
    "日付として読めない値があるため読み込めなかったデータがあります.\n"
    "　孔径・孔壁保護 月日 15行目 2件\n"
    "記録に必要な値がないため読み込めなかったデータがあります.\n"
    "　ルジオン試験 詳細データ 42行目 1件\n"
    "現行の形式に入れる所がないため読み込めなかったデータがあります.\n"
    "　作図項目 44行目 1件\n"
    "　原位置試験 第4項目 1件\n";

std::string ReadHost(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

const std::string kTitle =
    "<標題情報>\r\n<調査基本情報>\r\n<調査名>県道, 改良 &amp; 橋</調査名>\r\n<ボーリング総数>2</ボーリング総数>\r\n"
    "<ボーリング連番>1</ボーリング連番>\r\n</調査基本情報>\r\n</標題情報>\r\n";
const std::string kAge =
    "<地質時代>\r\n<地質時代_上端深度>1.00</地質時代_上端深度>\r\n<地質時代_下端深度>2.00</地質時代_下端深度>\r\n"
    "<地質時代_地質時代名>完新世</地質時代_地質時代名>\r\n</地質時代>\r\n";
const std::string kJudge =
    "<硬軟区分判定表>\r\n<硬軟区分判定表_コード>901</硬軟区分判定表_コード>\r\n"
    "<硬軟区分判定表_説明>硬い, ハンマーで割れる</硬軟区分判定表_説明>\r\n</硬軟区分判定表>\r\n";
}  // namespace

class BedOpenTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
  }
  void WriteSection(int code, const std::string& bytes) { WriteData(plat::Format("Ztmp%d.tmp", code), bytes); }
  // Clicks a hub button with a file answer; returns the hub's path edit.
  std::string Press(int button, const std::string& answer) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    if (answer == "cancel") fe.QueueFileCancel();
    else fe.QueueFile(answer);
    ui::ClickControl(button);
    std::string path = hub.GetDlgItemText(1006);
    counts.clear();
    for (int b = 0; b < 46; ++b) counts.push_back(hub.GetDlgItemText(CBoringExchangeDlg::CountBoxId(b)));
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    return path;
  }
  std::vector<std::string> Ids() {
    std::vector<std::string> t;
    for (const auto& m : fe.Messages()) t.push_back(m.id >= 0 ? std::to_string(m.id) : m.text);
    return t;
  }
  // Every section work file's bytes, in section order.
  std::string AllSections() {
    std::string s;
    for (int i = 0; i <= 54; ++i) s += plat::Format("== %d\n", i) + ReadData(plat::Format("Ztmp%d.tmp", i * 10));
    return s;
  }
  std::vector<std::string> counts;
};

TEST_F(BedOpenTest, ASavedFileOpenedAndSavedAgainIsTheSameBytes) {
  ResetSectionFiles();
  WriteSection(0, ComposeRecord(HeaderFragmentLines, {"0", "社内限り"}));
  WriteSection(10, kTitle);
  WriteSection(120, StrReplaceAll(kJudge, ",", "、"));
  WriteSection(310, kAge);
  ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0001.XML", 127).written);
  std::string first;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0001.XML", first));

  // Start from something else, then open the saved file.
  ResetSectionFiles();
  WriteSection(0, ComposeRecord(HeaderFragmentLines, {"1", ""}));
  EXPECT_EQ(Press(1034, "C:\\in\\BED0001.XML"), "C:\\in\\BED0001.XML");
  EXPECT_TRUE(fe.Messages().empty());
  EXPECT_EQ(ImportedFileName(), "BED0001");
  EXPECT_EQ(counts[22], "1");
  EXPECT_EQ(ReadData("FileBed.ndx"), "C:\\in\r\nBED0001.XML\r\n");
  ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0002.XML", 127).written);
  std::string second;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0002.XML", second));
  EXPECT_EQ(second, first);  // the publication flag came back with the header
}

// Blocks are split wherever they stand: 基礎情報 after the title and the
// sections, the title after the sections, a section after a later one go to
// their own work files, each named at its line as read; a judgement table's
// commas stay as written.
TEST_F(BedOpenTest, BlocksAndSectionsAreSplitWhereverTheyStand) {
  const std::string header = ComposeRecord(HeaderFragmentLines, {"0", "社内"});
  const std::size_t base = header.find("<基礎情報>");
  const std::string rootStart = header.substr(0, base);
  const std::string baseBlock = StrReplaceAll(header.substr(base), "JIS A 0205-2019", "JIS A 0205-2011");
  const std::string colour = "<色調>\r\n<色調_下端深度>1.00</色調_下端深度>\r\n</色調>\r\n";
  std::string file = rootStart + "<コア情報>\r\n" + "<工学的地質区分名現場土質名>\r\n</工学的地質区分名現場土質名>\r\n" +
                     kJudge + kAge + colour + "</コア情報>\r\n" + kTitle + baseBlock + "</ボーリング情報>\r\n";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\mixed.xml", file));
  Press(1034, "C:\\in\\mixed.xml");
  EXPECT_EQ(ReadData("Ztmp10.tmp"), kTitle);
  EXPECT_EQ(ReadData("Ztmp20.tmp"), "<コア情報>\r\n<工学的地質区分名現場土質名>\r\n</工学的地質区分名現場土質名>\r\n");
  EXPECT_EQ(ReadData("Ztmp120.tmp"), kJudge);  // "硬い, ハンマーで割れる" as written
  EXPECT_EQ(ReadData("Ztmp310.tmp"), kAge);
  EXPECT_EQ(ReadData("Ztmp40.tmp"), colour);
  // The file's own standard and flag, though its header stood last.
  EXPECT_NE(ReadData("Ztmp0.tmp").find("<適用規格>JIS A 0205-2011</適用規格>"), std::string::npos);
  EXPECT_NE(ReadData("Ztmp0.tmp").find("<公開フラグ_コード>0</公開フラグ_コード>"), std::string::npos);
  std::vector<std::pair<std::string, int>> moved;
  for (const AccountEntry& e : CurrentOpenAccount().Entries())
    if (e.heading == kAccountOutOfOrder) moved.emplace_back(e.item, e.line);
  const auto lineOf = [&](const std::string& text) {
    return static_cast<int>(std::count(file.begin(), file.begin() + static_cast<long>(file.find(text)), '\n')) + 1;
  };
  EXPECT_EQ(moved, (std::vector<std::pair<std::string, int>>{
                       {"<色調>", lineOf("<色調>")}, {"<標題情報>", lineOf("<標題情報>")}, {"<基礎情報>", lineOf("<基礎情報>")}}));
}

TEST_F(BedOpenTest, MessagesByKindOfFile) {
  struct Case {
    const char* name;
    std::string content;
    int button;
    std::vector<std::string> messages;
    bool pathShown;
  } cases[] = {
      {"old.xml", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ボーリング情報 DTD_version=\"4.00\">\r\n</ボーリング情報>\r\n",
       1034, {"4007", "C:\\in\\old.xml を開きました.\n" + FilledHeaderAccount()}, true},
      {"odd.xml", "<ボーリング情報 DTD_version=\"1.10\">\r\n</ボーリング情報>\r\n", 1034,
       {"4009", "C:\\in\\odd.xml を開きました.\n" + FilledHeaderAccount()}, true},
      {"text.txt", "no marker\r\n", 1034, {"4008"}, false},
      {"soil.jdw", ReadHost(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/soil.jdw"), 1034,
       {"203", std::string("C:\\in\\soil.jdw を開きました.\n") + kSoilLogAccount}, true},
      {"new.xml", "<ボーリング情報 DTD_version=\"5.00\">\r\n", 1016,
       {"ボーリング交換用XMLファイルです.\n柱状図ファイルではありません"}, true},
      // Read all the same: the data and their path go together.
      {"old2.xml", "<ボーリング情報 DTD_version=\"3.00\">\r\n", 1016, {"4007"}, true},
      {"odd2.xml", "<ボーリング情報 DTD_version=\"1.10\">\r\n</ボーリング情報>\r\n", 1016, {"4008"}, true},
      {"text2.txt", "no marker\r\n", 1016, {"4008"}, false},
  };
  // A file not read leaves the data, and the path the hub shows, those of
  // the file read before.
  std::string loaded;
  for (const auto& c : cases) {
    std::string path = std::string("C:\\in\\") + c.name;
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, c.content));
    std::string shown = Press(c.button, path);
    std::vector<std::string> got;
    for (const auto& m : fe.Messages()) got.push_back(m.id >= 0 && m.id != 205 ? std::to_string(m.id) : m.text);
    EXPECT_EQ(got, c.messages) << c.name;
    if (c.pathShown) loaded = path;
    EXPECT_EQ(shown, loaded) << c.name;
  }
  EXPECT_EQ(Press(1034, "C:\\in\\missing.xml"), loaded);
  EXPECT_EQ(Ids(), std::vector<std::string>{"201"});
}

TEST_F(BedOpenTest, NothingIsResetUntilAFileIsChosenAndRecognised) {
  ResetSectionFiles();
  WriteSection(310, kAge);
  std::string before = AllSections();
  Press(1034, "cancel");
  EXPECT_EQ(AllSections(), before);
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\text.txt", "nothing to see\r\n"));
  Press(1034, "C:\\in\\text.txt");
  EXPECT_EQ(AllSections(), before);
  Press(1034, "C:\\in\\missing.xml");
  EXPECT_EQ(AllSections(), before);
  // A log kind with no reader (509): named with the reason, its folder
  // remembered as every log kind's is; nothing changed, the path not shown.
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\stl.zqw", "$$_JASTL100\r\n$$A\r\n1.00,砂\r\n"));
  EXPECT_EQ(Press(1016, "C:\\in\\stl.zqw"), "");
  EXPECT_EQ(Ids(), std::vector<std::string>{"4008"});
  EXPECT_EQ(AllSections(), before);
  EXPECT_EQ(ReadData("FileBtk.ndx"), "C:\\in\r\nstl.zqw\r\n");
}

TEST_F(BedOpenTest, LogFilesOfEachKindGiveTheirWorkFiles) {
  // What the drawing's records hold has no place in an exchange file: named.
  // So are the values the hand-made JACIC logs hold in fields their column
  // moves write over, a landslide reading's fields 1 and 4 and a drilling
  // row's field 11; an in-situ test without its lower depth (field 7 of the
  // soil log, 2 of the rock log: both hold no number there) is not written.
  // A soil log's hole rows are its drilling days: one whose date is no date
  // is written with its depth, the date empty.
  const std::string noPlace = "現行の形式に入れる所がないため読み込めなかったデータがあります.\n";
  const std::map<std::string, std::string> told = {
      // A layer's code field holding a text ("abc") the code is written over: named.
      // A layer row of its depth alone keeps its boundary, its name empty: named.
      {"tivra.zqw", noPlace + "　作図様式 21行目 1件\n　作図項目 24行目 1件\n　凡例 58行目 1件\n" +
                        "値のない項目があります. その深度の記録は値のないまま読み込みました.\n"
                        "　地層 岩石土名 29行目 1件\n"
                        "計算した値で置き換えたため読み込めなかったデータがあります.\n　地層 第5項目 31行目 1件\n"
                        "記録に必要な値がないため読み込めなかったデータがあります.\n"
                        "　ルジオン試験 詳細データ 41行目 1件\n"
                        "数値として読めない値があるため読み込めなかったデータがあります.\n"
                        "　トレーサー検層 値 43行目 2件\n"
                        // Its density row, which no drawing item asks for.
                        "作図項目に相対密度・相対稠度の記録を使う指定(1021, 1022)がないため読み込めなかったデータがあります.\n"
                        "　相対密度・相対稠度 下端深度「1.50」 1件\n　相対密度・相対稠度 相対密度「rd2」 1件\n"},
      {"soil.jdw", kSoilLogAccount},
      {"rock.gdw", "数値として読めない値があるため読み込めなかったデータがあります.\n"
                   "　原位置試験 下端深度 13行目 1件\n" + noPlace + "　削孔状況 第11項目 20行目 1件\n"
                       "　原位置試験 第6項目 1件\n　原位置試験 第7項目 1件\n　原位置試験 第8項目 1件\n"
                       "　試料採取 第6項目 1件\n　孔径・孔壁保護 第7項目 1件\n　削孔状況 第3項目 2件\n"
                       "　削孔状況 第4項目 2件\n　孔径・孔壁保護 第6項目 1件\n"},
      {"slide.bdw", noPlace + "　孔内水位 第1項目 8行目 2件\n　孔内水位 第4項目 8行目 2件\n　孔径・孔壁保護 第6項目 1件\n"}};
  for (const char* name : {"tivra.zqw", "soil.jdw", "rock.gdw", "slide.bdw"}) {
    ResetSectionFiles();
    std::string src = std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + name;
    std::string path = std::string("C:\\in\\") + name;
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, ReadHost(src)));
    EXPECT_EQ(Press(1016, path), path) << name;
    std::vector<std::string> messages;
    for (const auto& m : fe.Messages()) messages.push_back(m.text);
    EXPECT_EQ(messages, told.count(name) ? std::vector<std::string>{path + " を開きました.\n" + told.at(name)}
                                         : std::vector<std::string>{})
        << name;
    std::string got = AllSections();
    std::string golden = std::string(TEST_SOURCE_DIR) + "/borlex/fixtures/open/" + name + ".sections";
    if (std::getenv("BORLEX_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << got;
    EXPECT_EQ(got, ReadHost(golden)) << name;
  }
  EXPECT_EQ(ReadData("FileBtk.ndx"), "C:\\in\r\nslide.bdw\r\n");
}

TEST_F(BedOpenTest, LinesWithoutATagNeverStartSectionThree) {
  std::string file = ComposeRecord(HeaderFragmentLines, {"1", ""}) + "\r\n" +
                     "<標題情報>\r\n<調査名>一行目\r\n\r\n三行目</調査名>\r\n</標題情報>\r\n<コア情報>\r\n" + kAge +
                     "</コア情報>\r\n</ボーリング情報>\r\n";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\blank.xml", file));
  Press(1034, "C:\\in\\blank.xml");
  // One element per line: the value's line breaks are stored as "\n".
  EXPECT_EQ(ReadData("Ztmp10.tmp"), "<標題情報>\r\n<調査名>一行目\\n\\n三行目</調査名>\r\n</標題情報>\r\n");
  EXPECT_EQ(ReadData("Ztmp30.tmp"), "");
  EXPECT_EQ(ReadData("Ztmp310.tmp"), kAge);
  EXPECT_EQ(ReadData("FileBed.ndx"), "C:\\in\r\nblank.xml\r\n");
}

TEST_F(BedOpenTest, AFileWrittenOnOneLineAfterItsRootTagIsRecognised) {
  std::string src = std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/bed/BOREHOLE_KIK-NET_BED10121000020023.xml";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\kik.xml", ReadHost(src)));
  EXPECT_EQ(Press(1034, "C:\\in\\kik.xml"), "C:\\in\\kik.xml");
  // The older version's message, then what the current one has no place for.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"4007",
                                             "C:\\in\\kik.xml を開きました.\n"
                                             "現行の形式に入れる所がないため読み込めなかったデータがあります.\n"
                                             "　<ハンマー落下用具_コード> 3行目 1件\n　<土質岩種区分_分類コード1> 3行目 2件\n"
                                             "　<地質時代_コード> 3行目 2件\n" + FilledHeaderAccount() +
                                             // The older file's 柱状図様式, none of the current list: kept.
                                             "コードの一覧にない値があります. 書かれたまま読み込みました. "
                                             "「0 基礎情報」「A 標題情報」のページで選び直して下さい.\n"
                                             "　<柱状図様式> 2 1件\n"}));
  EXPECT_NE(counts[2], "0");  // geology layers came in
  EXPECT_NE(ReadData("Ztmp20.tmp").find("砂岩"), std::string::npos);
}

namespace {
std::string ReplaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size()) s.replace(p, from.size(), to);
  return s;
}

// A 4.00 file around the body (the elements of the core information).
std::string OldFile(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<ボーリング情報 DTD_version=\"4.00\">\r\n<標題情報>\r\n"
         "<ボーリング名>No.1</ボーリング名>\r\n</標題情報>\r\n<コア情報>\r\n" +
         body + "</コア情報>\r\n</ボーリング情報>\r\n";
}

// Whether bytes are whole CP932 characters with no control byte but tab, CR, LF.
bool ValidCp932(const std::string& bytes) {
  for (std::size_t p = 0; p < bytes.size();) {
    const std::size_t len = plat::CharLength(bytes, p);
    const auto c = static_cast<unsigned char>(bytes[p]);
    if (len == 1 && (plat::IsLeadByte(c) || (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F))
      return false;
    p += len;
  }
  return true;
}

// Every value of a line "<a>value</a>" set on a line of its own, indented,
// and its end tag on the next, as pretty-printers write.
std::string ValuesOnTheirOwnLines(const std::string& text) {
  std::string out;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find("\r\n", start);
    end = end == std::string::npos ? text.size() : end + 2;
    const std::string line = text.substr(start, end - start);
    start = end;
    const std::size_t gt = line.find('>'), close = line.find("</");
    if (line.starts_with("<") && !line.starts_with("</") && gt != std::string::npos && close != std::string::npos &&
        close > gt + 1) {
      out += line.substr(0, gt + 1) + "\r\n\t\t\t" + line.substr(gt + 1, close - gt - 1) + "\r\n\t\t" + line.substr(close);
      continue;
    }
    out += line;
  }
  return out;
}

bool XmllintAccepts(const std::string& winPath) {
  const std::string host = plat::fs::ToHostPath(winPath);
  return std::system(("xmllint --noout '" + host + "' 2>/dev/null").c_str()) == 0;
}
}  // namespace

TEST_F(BedOpenTest, EveryLayoutOpensToTheSameWorkFilesAndSavesTheSameBytes) {
  ResetSectionFiles();
  WriteSection(0, ComposeRecord(HeaderFragmentLines, {"0", "社内 & 限り"}));
  WriteSection(10, kTitle);
  WriteSection(120, StrReplaceAll(kJudge, ",", "、"));
  WriteSection(310, kAge);
  ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0001.XML", 127).written);
  std::string canonical;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0001.XML", canonical));
  ASSERT_TRUE(XmllintAccepts("C:\\in\\BED0001.XML"));
  Press(1034, "C:\\in\\BED0001.XML");
  const std::string sections = AllSections();

  const std::string oneLine = ReplaceAll(canonical, "\r\n", "");
  struct Variant {
    const char* name;
    std::string text;
  } variants[] = {
      {"LF", ReplaceAll(canonical, "\r\n", "\n")},
      {"CR", ReplaceAll(canonical, "\r\n", "\r")},
      {"one line", oneLine},
      {"indented", ReplaceAll(canonical, "\r\n<", "\r\n\t  <")},
      {"several per line", ReplaceAll(ReplaceAll(canonical, ">\r\n</", "></"), "</標題情報>\r\n<コア情報>", "</標題情報><コア情報>")},
      {"blanks in tags", ReplaceAll(ReplaceAll(canonical, "<コア情報>", "<コア情報 >"), "</地質時代>", "</地質時代\r\n>")},
      {"comments", ReplaceAll(canonical, "<標題情報>", "<!-- title <here> -->\r\n<標題情報><!---->")},
      {"CDATA", ReplaceAll(canonical, ">完新世<", "><![CDATA[完新世]]><")},
      {"references", ReplaceAll(ReplaceAll(canonical, ">完新世<", ">&#x5B8C;&#26032;世<"), "社内 &amp; 限り", "社内 &#38; 限り")},
      {"single quotes", ReplaceAll(ReplaceAll(canonical, "DTD_version=\"5.00\"", "DTD_version='5.00'"),
                                   "version=\"1.0\" encoding=\"Shift_JIS\"", "version='1.0' encoding='Shift_JIS'")},
      {"empty elements", ReplaceAll(canonical, "<公開フラグ_備考>社内 &amp; 限り</公開フラグ_備考>",
                                    "<公開フラグ_備考>社内 &amp; 限り</公開フラグ_備考><X/>")},
      {"flag and code on one line", ReplaceAll(canonical, "<公開フラグ>\r\n<公開フラグ_コード>", "<公開フラグ><公開フラグ_コード>")},
      {"values on lines of their own", ValuesOnTheirOwnLines(canonical)},
      {"values on lines of their own, LF", ReplaceAll(ValuesOnTheirOwnLines(canonical), "\r\n", "\n")},
  };
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    ResetSectionFiles();
    WriteSection(0, ComposeRecord(HeaderFragmentLines, {"1", ""}));
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\variant.xml", v.text));
    EXPECT_EQ(Press(1034, "C:\\in\\variant.xml"), "C:\\in\\variant.xml");
    EXPECT_TRUE(fe.Messages().empty());
    EXPECT_EQ(AllSections(), sections);
    ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0002.XML", 127).written);
    std::string saved;
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0002.XML", saved));
    EXPECT_EQ(saved, canonical);
  }
}

TEST_F(BedOpenTest, AMegabyteOnOneLineOpensQuickly) {
  // A benchmark case: the time is printed, not checked.
  std::string records;
  while (records.size() < (1u << 20))
    records += "<地質時代><地質時代_上端深度>1.00</地質時代_上端深度><地質時代_下端深度>2.00</地質時代_下端深度>"
               "<地質時代_地質時代名>完新世</地質時代_地質時代名></地質時代>";
  const std::string file = ReplaceAll(ComposeRecord(HeaderFragmentLines, {"1", ""}), "\r\n", "") +
                           "<標題情報></標題情報><コア情報>" + records + "</コア情報></ボーリング情報>";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\big.xml", file));
  timespec t0{}, t1{};
  clock_gettime(CLOCK_MONOTONIC, &t0);
  EXPECT_EQ(Press(1034, "C:\\in\\big.xml"), "C:\\in\\big.xml");
  clock_gettime(CLOCK_MONOTONIC, &t1);
  const double seconds = static_cast<double>(t1.tv_sec - t0.tv_sec) + static_cast<double>(t1.tv_nsec - t0.tv_nsec) * 1e-9;
  RecordProperty("open_seconds", std::to_string(seconds));
  std::printf("1 MB on one line opened in %.3f s\n", seconds);
  EXPECT_GT(ReadData("Ztmp310.tmp").size(), file.size());
}

TEST_F(BedOpenTest, AnUnwritableDataFolderKeepsTheEarlierBoreholeAndItsPath) {
  ResetSectionFiles();
  WriteSection(0, ComposeRecord(HeaderFragmentLines, {"0", ""}));
  WriteSection(10, kTitle);
  WriteSection(310, kAge);
  SetWorkSourcePath("C:\\in\\BED0007.XML");
  const std::string before = AllSections();
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\new.xml", ComposeRecord(HeaderFragmentLines, {"1", ""}) +
                                                             "<標題情報>\r\n</標題情報>\r\n</ボーリング情報>\r\n"));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\old.xml", OldFile(kAge)));
  plat::fs::SetWriteFault([](const std::string& path, plat::fs::WriteStage) {
    return path.find("Borlex2026\\Ztmp") != std::string::npos;
  });
  for (const char* path : {"C:\\in\\new.xml", "C:\\in\\old.xml"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Press(1034, path), "C:\\in\\BED0007.XML");
    EXPECT_EQ(Ids(), std::vector<std::string>{"4005"});
    EXPECT_EQ(ImportedFileName(), "BED0007");  // a later save does not take the new name
    EXPECT_EQ(AllSections(), before);
  }
  plat::fs::SetWriteFault(nullptr);
  EXPECT_FALSE(DataExists("FileBed.ndx"));
}

// A work file that fails part-way, after others were written: the open
// changes none of them and leaves no temporary file behind.
TEST_F(BedOpenTest, AWorkFileFailingPartWayKeepsTheEarlierBoreholeWhole) {
  ResetSectionFiles();
  WriteSection(0, ComposeRecord(HeaderFragmentLines, {"0", ""}));
  WriteSection(10, kTitle);
  WriteSection(310, kAge);
  const std::string before = AllSections();
  const std::vector<std::string> entries = plat::fs::ListFolder("C:\\PawlgGT\\Borlex2026", "*.*", true);
  const std::string age = StrReplaceAll(kAge, "完新世", "更新世");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\new.xml", ComposeRecord(HeaderFragmentLines, {"1", ""}) +
                                                             "<標題情報>\r\n</標題情報>\r\n<コア情報>\r\n" + age +
                                                             "</コア情報>\r\n</ボーリング情報>\r\n"));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\old.xml", OldFile(age)));
  // Section 31's file fails while it is written, after section 1's new one.
  plat::fs::SetWriteFault([](const std::string& path, plat::fs::WriteStage stage) {
    return stage == plat::fs::WriteStage::kWrite && path.find("Ztmp310.tmp") != std::string::npos;
  });
  for (const char* path : {"C:\\in\\new.xml", "C:\\in\\old.xml"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(Press(1034, path), "");
    EXPECT_EQ(Ids(), std::vector<std::string>{"4005"});
    EXPECT_EQ(AllSections(), before);
    EXPECT_EQ(plat::fs::ListFolder("C:\\PawlgGT\\Borlex2026", "*.*", true), entries);
  }
  plat::fs::SetWriteFault(nullptr);
}

TEST_F(BedOpenTest, AnEmptyElementOverTwoLinesGivesOneRecord) {
  const std::string spt =
      "<標準貫入試験>\r\n<標準貫入試験_開始深度>1.15</標準貫入試験_開始深度>\r\n"
      "<標準貫入試験_合計打撃回数>3</標準貫入試験_合計打撃回数>\r\n<標準貫入試験_合計貫入量>450</標準貫入試験_合計貫入量>\r\n"
      "<標準貫入試験_備考>\r\n</標準貫入試験_備考>\r\n</標準貫入試験>\r\n";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\spt.xml", OldFile(spt)));
  Press(1034, "C:\\in\\spt.xml");
  EXPECT_EQ(Ids(), (std::vector<std::string>{"4007", "C:\\in\\spt.xml を開きました.\n" + FilledHeaderAccount()}));
  const std::string work = ReadData("Ztmp70.tmp");
  std::size_t n = 0;
  for (std::size_t p = 0; (p = work.find("<標準貫入試験>", p)) != std::string::npos; ++p) ++n;
  EXPECT_EQ(n, 1u);
  EXPECT_NE(work.find("<標準貫入試験_合計打撃回数>3</標準貫入試験_合計打撃回数>"), std::string::npos);
}

TEST_F(BedOpenTest, RecordsThatDoNotFitAreNamedAfterTheOpen) {
  std::string levels;
  for (int i = 1; i <= 101; ++i)
    levels += plat::Format("<孔内水位>\r\n<孔内水位_孔内水位>%d.00</孔内水位_孔内水位>\r\n"
                           "<孔内水位_測定年月日>2019-04-%02d</孔内水位_測定年月日>\r\n</孔内水位>\r\n", i, i % 28 + 1);
  const std::string file = OldFile(levels);
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\levels.xml", file));
  Press(1034, "C:\\in\\levels.xml");
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[0].id, 4007);
  // Named with the line of the record's end, where it did not fit.
  const std::size_t last = file.rfind("</孔内水位>");
  const int line = 1 + static_cast<int>(std::count(file.begin(), file.begin() + static_cast<long>(last), '\n'));
  EXPECT_EQ(fe.Messages()[1].text,
            plat::Format("C:\\in\\levels.xml を開きました.\n"
                         "表に入りきらないため読み込めなかったデータがあります.\n　孔内水位 %d行目 1件\n", line) +
                FilledHeaderAccount());
  const std::string work = ReadData("Ztmp330.tmp");
  std::size_t n = 0;
  for (std::size_t p = 0; (p = work.find("</孔内水位>", p)) != std::string::npos; ++p) ++n;
  EXPECT_EQ(n, 100u);
  EXPECT_NE(work.find(">-100.00<"), std::string::npos);  // the first 100 are kept
  EXPECT_EQ(work.find(">-101.00<"), std::string::npos);
}

TEST_F(BedOpenTest, BrokenBytesOfALogNeverReachTheSavedFile) {
  std::string log = ReadHost(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/tivra.zqw");
  // A lone lead byte at the end of the geology names' lines, a control byte inside.
  log = ReplaceAll(log, ",表土,", ",表\x01土\x82,");
  log = ReplaceAll(log, "北部地区地質調査\r\n", "北部地区\x02地質調査\x82\r\n");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\broken.zqw", log));
  EXPECT_EQ(Press(1016, "C:\\in\\broken.zqw"), "C:\\in\\broken.zqw");
  // The save runs the header page first (none exists after a log).
  {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.Queue([] { ui::ClickControl(ui::IDOK); });
    fe.QueueFile("C:\\in\\BED0003.XML");
    ui::ClickControl(ui::IDOK);
    ui::CloseEndedModeless();
  }
  std::string saved;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0003.XML", saved));
  EXPECT_TRUE(ValidCp932(saved));
  EXPECT_NE(saved.find("表土"), std::string::npos);
  EXPECT_TRUE(XmllintAccepts("C:\\in\\BED0003.XML"));
}

// Opening one file after another: the sections the next file lacks are left
// as a reset leaves them, whether it is split or imported.
TEST_F(BedOpenTest, SectionsTheNextFileLacksAreReset) {
  const std::string header = ComposeRecord(HeaderFragmentLines, {"1", ""});
  ASSERT_TRUE(plat::fs::WriteWholeFile(
      "C:\\in\\age.xml", header + kTitle + "<コア情報>\r\n" + kAge + "</コア情報>\r\n</ボーリング情報>\r\n"));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\title.xml", header + kTitle + "<コア情報>\r\n</コア情報>\r\n</ボーリング情報>\r\n"));
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\old.xml", OldFile("")));
  ResetSectionFiles();
  std::string reset[55];
  for (int i = 1; i <= 54; ++i) reset[i] = ReadData(plat::Format("Ztmp%d.tmp", i * 10));
  for (const std::string next : {"C:\\in\\title.xml", "C:\\in\\old.xml"}) {
    SCOPED_TRACE(next);
    WriteSection(120, StrReplaceAll(kJudge, ",", "、"));
    EXPECT_EQ(Press(1034, "C:\\in\\age.xml"), "C:\\in\\age.xml");
    EXPECT_EQ(ReadData("Ztmp310.tmp"), kAge);
    EXPECT_EQ(ReadData("Ztmp120.tmp"), reset[12]);
    EXPECT_EQ(ReadData("Ztmp20.tmp"), reset[2]);
    EXPECT_EQ(Press(1034, next), next);
    EXPECT_EQ(ReadData("Ztmp310.tmp").find("完新世"), std::string::npos);
    if (next.ends_with("title.xml")) {
      EXPECT_EQ(ReadData("Ztmp10.tmp").substr(0, kTitle.size()), kTitle);
      for (int i = 2; i <= 54; ++i) EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", i * 10)), reset[i]) << i;
    }
  }
}

// A tag whose name is no XML name (a digit, "-" or "." first, a full-width
// symbol, a character the declared Shift_JIS does not hold) is left out with
// its value: the saved file stays well formed, the same bytes as without it.
TEST_F(BedOpenTest, ATagThatIsNoXmlNameNeverReachesTheSavedFile) {
  ResetSectionFiles();
  WriteSection(0, ComposeRecord(HeaderFragmentLines, {"0", ""}));
  WriteSection(10, kTitle);
  WriteSection(120, StrReplaceAll(kJudge, ",", "、"));
  WriteSection(310, kAge);
  ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0001.XML", 127).written);
  std::string canonical;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0001.XML", canonical));
  const char* const names[] = {"1番", "-a", ".a", "\x81\x40名", "名○", "印→", "①", "Ⅰ類", "髙", "罫─"};
  const char* const places[] = {"</硬軟区分判定表_説明>", "</地質時代_地質時代名>", "</ボーリング連番>"};
  for (const char* name : names)
    for (const char* place : places) {
      SCOPED_TRACE(std::string(name) + " after " + place);
      const std::string mutated =
          ReplaceAll(canonical, place, std::string(place) + "<" + name + ">値</" + name + ">");
      ASSERT_NE(mutated, canonical);
      ResetSectionFiles();
      WriteSection(0, ComposeRecord(HeaderFragmentLines, {"1", ""}));
      ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\mutated.xml", mutated));
      Press(1034, "C:\\in\\mutated.xml");
      ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0002.XML", 127).written);
      EXPECT_TRUE(XmllintAccepts("C:\\in\\BED0002.XML"));
      std::string saved;
      ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0002.XML", saved));
      EXPECT_EQ(saved, canonical);
    }
}

namespace {

// Section records nested in another record of a saved file ("" when none):
// every record of a section stands directly in コア情報 (the title in the
// root).
std::string NestedRecords(const std::string& saved) {
  std::vector<std::string> open;
  std::string nested;
  ElementReader in(saved);
  XmlToken t;
  while (in.Next(t)) {
    if (t.kind == XmlToken::Kind::Start) {
      const bool section = IsSectionTagName(t.name);
      const bool placed = open.size() == 1 || (open.size() == 2 && open[1] == "コア情報");
      if (section && !placed) nested += std::string(t.name) + " in " + open.back() + "\n";
      open.emplace_back(t.name);
    } else if (t.kind == XmlToken::Kind::End && !open.empty()) {
      open.pop_back();
    }
  }
  return nested;
}

int LineOf(const std::string& text, std::size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

}  // namespace

// A damaged file is said to be damaged, with the element and line where its
// structure breaks; what it holds is read, and the file saved from it is well
// formed with no record nested where the source did not nest it.
TEST_F(BedOpenTest, ADamagedFileIsSaidToBeDamagedAndNothingIsNestedInASavedFile) {
  const std::string older = ReadHost(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/bed/BED0400.XML");
  ASSERT_FALSE(older.empty());
  // The current file of the same borehole.
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\BED0400.XML", older));
  Press(1034, "C:\\in\\BED0400.XML");
  ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\BED0500.XML", 127).written);
  std::string current;
  ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\BED0500.XML", current));

  auto without = [](std::string text, const std::string& tag) {
    const std::size_t at = text.find(tag);
    text.erase(at, tag.size());
    return text;
  };
  const std::size_t frame = older.find("<観察記事枠線>");
  const std::size_t note = current.find("<観察記事>");
  const std::size_t value = current.find("<調査名>") + std::string("<調査名>").size() + 4;
  const std::string stray = "</色調>\r\n";
  const std::size_t strayAt = current.find("<コア情報>");
  std::string withStray = current;
  withStray.insert(strayAt, stray);
  struct Case {
    const char* name;
    std::string bytes;
    std::string where;  // the message's second line
  } cases[] = {
      {"missing end tag, 4.00", without(older, "</観察記事枠線>"),
       plat::Format("%d行目の <観察記事枠線> に終了タグがありません.", LineOf(older, frame))},
      {"missing end tag, 5.00", without(current, "</観察記事>"),
       plat::Format("%d行目の <観察記事> に終了タグがありません.", LineOf(current, note))},
      {"cut in a value", current.substr(0, value),
       plat::Format("%d行目の <調査名> の途中でファイルが終わっています.", LineOf(current, value))},
      {"stray end tag", withStray, plat::Format("%d行目の </色調> に対応する開始タグがありません.", LineOf(current, strayAt))},
      // Read through the decoding of the declared encoding like any file.
      {"missing end tag, 4.00 in UTF-8",
       plat::Cp932ToUtf8(StrReplaceAll(without(older, "</観察記事枠線>"), "encoding=\"Shift_JIS\"", "encoding=\"UTF-8\"")),
       plat::Format("%d行目の <観察記事枠線> に終了タグがありません.", LineOf(older, frame))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\damaged.xml", c.bytes));
    // The hub shows the borehole before until the damaged file is opened.
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\BED0500.XML");
    ui::ClickControl(1034);
    ASSERT_NE(hub.GetDlgItemText(1056), "");
    fe.Reset();
    fe.QueueFile("C:\\in\\damaged.xml");
    ui::ClickControl(1034);
    std::vector<std::string> said;
    for (const auto& m : fe.Messages())
      if (const std::size_t at = m.text.find("ファイルが壊れています"); at != std::string::npos)
        said.push_back(m.text.substr(at));
    EXPECT_EQ(said, std::vector<std::string>{"ファイルが壊れています.\n" + c.where +
                                             "\n読み込めたところまでを読み込みました. 保存する前に内容を確かめて下さい.\n"});
    // A title cut before the borehole's name shows none, not the one before.
    if (std::string(c.name) == "cut in a value") {
      EXPECT_EQ(hub.GetDlgItemText(1052), "");
      EXPECT_EQ(hub.GetDlgItemText(1056), "");
    } else {
      EXPECT_NE(hub.GetDlgItemText(1056), "");
    }
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\saved.xml", 127).written);
    std::string saved;
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\saved.xml", saved));
    EXPECT_EQ(NestedRecords(saved), "");
    const std::string host = plat::fs::ToHostPath("C:\\in\\saved.xml");
    plat::fs::WriteWholeFile("C:\\in\\saved.xml", StrReplaceAll(saved, "encoding=\"Shift_JIS\"", "encoding=\"CP932\""));
    EXPECT_EQ(std::system(("xmllint --noout '" + host + "'").c_str()), 0);
    // What the file holds after the break is read: the records after a lost
    // end tag are all there.
    if (std::string(c.name).starts_with("missing")) {
      EXPECT_NE(saved.find("<観察記事枠線_下端深度>"), std::string::npos);
      EXPECT_NE(saved.find("<孔内水位>"), std::string::npos);
      EXPECT_NE(saved.find("<フリー情報>"), std::string::npos);
    }
  }
  // A whole file says nothing of the kind.
  fe.Reset();
  Press(1034, "C:\\in\\BED0500.XML");
  for (const auto& m : fe.Messages()) EXPECT_FALSE(m.text.starts_with("ファイルが壊れています"));
}

// A later file that still holds the older layer table (土質岩種区分 with its
// 分類コード) keeps the layers and names the codes it has no place for.
TEST_F(BedOpenTest, OlderLayerCodesInALaterFileAreNamed) {
  const std::string layers =
      "<土質岩種区分>\r\n<土質岩種区分_下端深度>0.40</土質岩種区分_下端深度>\r\n"
      "<土質岩種区分_土質岩種区分1>シルト</土質岩種区分_土質岩種区分1>\r\n"
      "<土質岩種区分_分類コード1>03100</土質岩種区分_分類コード1>\r\n</土質岩種区分>\r\n"
      "<土質岩種区分>\r\n<土質岩種区分_下端深度>1.45</土質岩種区分_下端深度>\r\n"
      "<土質岩種区分_土質岩種区分1>礫質土</土質岩種区分_土質岩種区分1>\r\n"
      "<土質岩種区分_分類コード1>02104</土質岩種区分_分類コード1>\r\n</土質岩種区分>\r\n";
  for (const char* version : {"3.00", "4.00"}) {
    SCOPED_TRACE(version);
    ResetSectionFiles();
    WriteSection(0, ComposeRecord(HeaderFragmentLines, {"1", ""}));
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\older.xml", ReplaceAll(OldFile(layers), "4.00", version)));
    Press(1034, "C:\\in\\older.xml");
    const std::string said = fe.Messages().empty() ? "" : fe.Messages().back().text;
    const std::size_t heading = said.find("現行の形式に入れる所がないため読み込めなかったデータがあります.\n");
    ASSERT_NE(heading, std::string::npos) << plat::Cp932ToUtf8(said);
    const std::size_t item = said.find("　<土質岩種区分_分類コード1> ", heading);
    ASSERT_NE(item, std::string::npos) << plat::Cp932ToUtf8(said);
    EXPECT_EQ(said.substr(said.find('\n', item) - 4, 4), " 2件") << plat::Cp932ToUtf8(said);
    EXPECT_NE(ReadData("Ztmp20.tmp").find("シルト"), std::string::npos);
    EXPECT_NE(ReadData("Ztmp20.tmp").find("礫質土"), std::string::npos);
  }
}
