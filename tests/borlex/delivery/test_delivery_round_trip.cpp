// Real deliveries' management, soil-test and data-sheet files, of the
// current and the earlier versions, opened through their dialog's 開く and
// saved through 保存: every element value of the source is found in the file
// written at its place (compared after parsing, the versions' renames and
// code changes mapped), what has no place is said in one message, and the
// file written is valid against the public DTD it names where one is at hand.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "common/strings.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/common/encoded_twins.h"

using namespace borlex;

namespace {

constexpr int kOpenButton = 1034;

// A step of a path replaced: "a/b[0]/c" with step "b[0]" made "x[0]".
std::string ReplaceStep(std::string path, const std::string& from, const std::string& to) {
  const std::size_t p = path.find("/" + from);
  if (p != std::string::npos) path.replace(p + 1, from.size(), to);
  return path;
}

std::string WithLineEnds(const std::string& text, const std::string& ends) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += ends;
    else if (c != '\r') out += c;
  }
  return out;
}

}  // namespace

class DeliveryRoundTripTest : public DeliveryDialogFixture {
 protected:

  // source opened by the dialog's 開く and saved by 保存 as name: the bytes
  // written; the messages the open showed in opened.
  template <class Dialog>
  std::string OpenAndSave(const std::string& source, const std::string& name) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, source));
    auto dlg = std::make_unique<Dialog>();
    dlg->Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\" + name);
    ui::ClickControl(kOpenButton);
    opened.clear();
    for (const auto& m : fe.Messages()) opened.push_back(m.text);
    fe.Reset();
    const std::string out = "C:\\out\\" + std::to_string(++saves) + name;
    fe.QueueFile(out);
    // A list that lost sites at its open is saved only when the user says
    // so again (answered no to stopping the save here).
    if (!opened.empty()) fe.QueueAnswer(ui::IDNO);
    ui::ClickControl(ui::IDOK);
    saveSaid.clear();
    for (const auto& m : fe.Messages()) {
      saveSaid.push_back(m.text);
      if (!m.text.starts_with("開いたときに読み込めなかった次のデータは保存されず") || opened.empty())
        ADD_FAILURE() << "save said: " << plat::Cp932ToUtf8(m.text);
    }
    EXPECT_TRUE(dlg->IsEnded());
    std::string bytes;
    plat::fs::ReadWholeFile(out, bytes);
    return bytes;
  }

  std::vector<std::string> opened;
  std::vector<std::string> saveSaid;
  int saves = 0;
};

// BORING.XML: 1.50 calls the length 掘進長 and codes 測地系 with one digit.
TEST_F(DeliveryRoundTripTest, BoringFilesOfBothVersions) {
  struct Case {
    const char* fixture;
    LeafMapping map;
  } cases[] = {
      {"BORING.XML", nullptr},
      {"older/BORING_1.50.XML",
       [](const std::string& path, const std::string& value) {
         std::string v = value;
         if (path.find("/測地系[") != std::string::npos && v.size() == 1) v = "0" + v;
         return std::make_optional(std::make_pair(RenameStep(path, "掘進長", "総削孔長"), v));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string source = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(source.empty());
    const std::string written = OpenAndSave<CBoringMgmtDlg>(source, "BORING.XML");
    EXPECT_TRUE(opened.empty());
    EXPECT_GT(ExpectEveryLeafCarried(source, written, {{"ボーリング情報", "ボーリング連番"}}, c.map), 70);
    EXPECT_EQ(written.find("<総削孔長>0.00</総削孔長>"), std::string::npos);
    // Codes compared as texts too: 1.50's "1" is the current "01".
    EXPECT_EQ(written.find("<測地系>1</測地系>"), std::string::npos);
    EXPECT_NE(written.find("<柱状図区分>岩盤</柱状図区分>"), std::string::npos);
    EXPECT_TRUE(XmllintAccepts(written, "BORING_written.XML", "BRG0200.DTD"));
  }
}

// COREPIC.XML: 1.10's records are デジタルコア写真情報 with コア写真コメント;
// the file is written by serial, "C" before "R".
TEST_F(DeliveryRoundTripTest, CorePictureFilesOfBothVersions) {
  const std::map<std::string, std::string> keys = {{"ボーリングコア写真情報", "写真ファイル名"},
                                                   {"デジタルコア写真情報", "写真ファイル名"}};
  struct Case {
    const char* fixture;
    std::vector<std::string> said;
  } cases[] = {
      {"COREPIC.XML", {}},
      // Its continuous photos carry a date: kept, as the current version has its place.
      {"older/COREPIC_1.10.XML", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string source = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(source.empty());
    const std::string written = OpenAndSave<CCorePicDlg>(source, "COREPIC.XML");
    EXPECT_EQ(opened, c.said);
    EXPECT_GT(ExpectEveryLeafCarried(
                  source, written, keys,
                  [](const std::string& path, const std::string& value) -> std::optional<std::pair<std::string, std::string>> {
                    if (path.find("{R") != std::string::npos && path.find("/撮影") != std::string::npos) return std::nullopt;
                    std::string p = RenameStep(path, "デジタルコア写真情報", "ボーリングコア写真情報");
                    p = RenameStep(p, "コア写真コメント", "ボーリングコア写真コメント");
                    return std::make_pair(p, value);
                  }),
              25);
    EXPECT_TRUE(XmllintAccepts(written, "COREPIC_written.XML", "CPIC0200.DTD"));
  }
}

// A real 1.10 file whose five photos have no ボーリング連番: five records
// written, in the file's order, each with its values and its serial empty.
TEST_F(DeliveryRoundTripTest, CorePicturesWithoutSerialsStayApartInTheirOrder) {
  const std::string source = ReadDeliveryFixture("older/COREPIC_1.10_without_serials.XML");
  ASSERT_FALSE(source.empty());
  const std::string written = OpenAndSave<CCorePicDlg>(source, "COREPIC.XML");
  EXPECT_TRUE(opened.empty());
  std::vector<std::string> names;
  for (const auto& [path, value] : XmlLeaves(written))
    if (path.find("/写真ファイル名[") != std::string::npos) names.push_back(value);
  EXPECT_EQ(names, (std::vector<std::string>{"R0001001.JPG", "R0002001.JPG", "C0001001.JPG", "C0001002.JPG",
                                             "C0002001.JPG"}));
  EXPECT_EQ(ExpectEveryLeafCarried(source, written, {{"ボーリングコア写真情報", "写真ファイル名"}, {"デジタルコア写真情報", "写真ファイル名"}},
                                   [](const std::string& path, const std::string& value) {
                                     std::string p = RenameStep(path, "デジタルコア写真情報", "ボーリングコア写真情報");
                                     p = RenameStep(p, "コア写真コメント", "ボーリングコア写真コメント");
                                     return std::make_optional(std::make_pair(p, value));
                                   }),
            51);
  EXPECT_EQ(written.find("<ボーリング連番>0000</ボーリング連番>"), std::string::npos);
  EXPECT_TRUE(XmllintAccepts(written, "COREPIC_written.XML", "CPIC0200.DTD"));
  // Saved again: the same bytes.
  EXPECT_EQ(OpenAndSave<CCorePicDlg>(written, "COREPIC.XML"), written);
}

// BORING.XML with a record without 連番 and two of the same 連番: each kept,
// the numbered ones by 連番 (equal ones in their order), the other after them.
TEST_F(DeliveryRoundTripTest, BoringsWithoutOrWithEqualSerialsStayApart) {
  const std::string real = ReadDeliveryFixture("BORING.XML");
  ASSERT_FALSE(real.empty());
  const std::size_t start = real.find("<ボーリング情報>"), end = real.find("</ボーリング情報>");
  ASSERT_NE(end, std::string::npos);
  const std::string record = real.substr(start, real.find('\n', end) + 1 - start);
  auto with = [&](const std::string& name, const std::string& serial) {
    std::string r = record;
    const std::size_t n = r.find("<ボーリング名>"), ne = r.find("</ボーリング名>");
    r.replace(n, ne - n, "<ボーリング名>" + name);
    const std::size_t s = r.find("<ボーリング連番>"), se = r.find("</ボーリング連番>");
    r.replace(s, se - s, "<ボーリング連番>" + serial);
    return r;
  };
  const std::size_t last = real.find('\n', real.rfind("</ボーリング情報>")) + 1;
  const std::string source = real.substr(0, start) + with("B-X", "") + with("B-5a", "5") + with("B-2", "2") +
                             with("B-5b", "5") + real.substr(last);
  const std::string written = OpenAndSave<CBoringMgmtDlg>(source, "BORING.XML");
  EXPECT_TRUE(opened.empty());
  std::vector<std::string> names;
  for (const auto& [path, value] : XmlLeaves(written))
    if (path.find("/ボーリング名[") != std::string::npos) names.push_back(value);
  EXPECT_EQ(names, (std::vector<std::string>{"B-2", "B-5a", "B-5b", "B-X"}));
  EXPECT_GT(ExpectEveryLeafCarried(source, written, {{"ボーリング情報", "ボーリング名"}}, nullptr), 70);
  EXPECT_TRUE(XmllintAccepts(written, "BORING_written.XML", "BRG0200.DTD"));
}

// OTHRFLS.XML, and a record without ファイル名 between two others.
TEST_F(DeliveryRoundTripTest, OtherFilesKeepARecordWithoutFileName) {
  const std::string real = ReadDeliveryFixture("OTHRFLS.XML");
  ASSERT_FALSE(real.empty());
  std::string mutated = real;
  const std::size_t second = mutated.find("<その他電子情報>", mutated.find("</その他電子情報>"));
  ASSERT_NE(second, std::string::npos);
  mutated.insert(second,
                 "<その他電子情報>\n<電子データファイル名></電子データファイル名>\n"
                 "<電子データ用ソフトウェア名>Excel</電子データ用ソフトウェア名>\n"
                 "<電子データファイル内容>ピット柱状図</電子データファイル内容>\n</その他電子情報>\n");
  for (const std::string& source : {real, mutated}) {
    const std::string written = OpenAndSave<COthrFlsMgmtDlg>(source, "OTHRFLS.XML");
    EXPECT_TRUE(opened.empty());
    EXPECT_GT(ExpectEveryLeafCarried(source, written, {}, nullptr), 5);
    EXPECT_TRUE(XmllintAccepts(written, "OTHRFLS_written.XML", "OTHR0110.DTD"));
  }
}

// GRNDTST.XML, and a test with six specimen photos: the grid's record holds
// four; the others follow it and are written back.
TEST_F(DeliveryRoundTripTest, GroundTestFileKeepsEveryPhoto) {
  const std::string real = ReadDeliveryFixture("GRNDTST.XML");
  ASSERT_FALSE(real.empty());
  std::string mutated = real;
  const std::size_t at = mutated.find("</試料供試体写真情報>");
  ASSERT_NE(at, std::string::npos);
  std::string photos;
  for (int n = 3; n <= 6; ++n)
    photos += "<試料供試体写真情報><デジタル試料供試体写真ファイル名>P" + std::to_string(n) +
              ".JPG</デジタル試料供試体写真ファイル名><写真内容>写真" + std::to_string(n) +
              "</写真内容></試料供試体写真情報>\n";
  mutated.insert(mutated.find('\n', at) + 1, photos);
  for (const std::string& source : {real, mutated}) {
    const std::string written = OpenAndSave<CGrndTstMgmtDlg>(source, "GRNDTST.XML");
    for (const auto& m : opened) ADD_FAILURE() << plat::Cp932ToUtf8(m);
    EXPECT_TRUE(opened.empty());
    EXPECT_GT(ExpectEveryLeafCarried(source, written, {}, nullptr), 20);
    // The version written has no public DTD.
    EXPECT_TRUE(XmllintAccepts(written, "GRNDTST_written.XML"));
  }
  const std::string written = OpenAndSave<CGrndTstMgmtDlg>(mutated, "GRNDTST.XML");
  EXPECT_NE(written.find("<デジタル試料供試体写真ファイル名>P6.JPG</デジタル試料供試体写真ファイル名>\r\n<写真内容>写真6</写真内容>"),
            std::string::npos);
}

// Soil-test lists of 4.00, 3.00 (three せん断) and 2.10 (two sites; the
// sample values inside 位置情報, no 石分).
TEST_F(DeliveryRoundTripTest, SoilTestListsOfEveryVersion) {
  const std::string datum = "/測地系[";
  auto oneDigitDatum = [datum](const std::string& path, std::string value) {
    if (path.find(datum) != std::string::npos && value.size() == 1) value = "0" + value;
    return value;
  };
  struct Case {
    const char* fixture;
    LeafMapping map;
    std::vector<std::string> said;
  } cases[] = {
      {"STB0002.XML", nullptr, {}},
      {"older/STB0001_3.00.XML",
       [&](const std::string& path, const std::string& value) {
         return std::make_optional(std::make_pair(path, oneDigitDatum(path, value)));
       },
       {}},
      {"older/STLIST_2.10_two_sites.XML",
       [&](const std::string& path, const std::string& value) -> std::optional<std::pair<std::string, std::string>> {
         static const std::vector<std::string> sample = {"試料番号", "試料連番", "試料採取情報", "上端深度", "下端深度"};
         // The second site's location and sample are not put under the first.
         if (path.find("/試験情報[1]/") != std::string::npos) return std::nullopt;
         if (path.find("/試験情報[") != std::string::npos && path.find("/位置情報[0]/") != std::string::npos) {
           for (const std::string& name : sample)
             if (path.find("/位置情報[0]/" + name + "[0]") != std::string::npos)
               return std::make_pair(ReplaceStep(path, "位置情報[0]", "試料情報[0]"), value);
           const std::string p = ReplaceStep(path, "試験情報[0]", "標題情報[0]");
           return std::make_pair(p, oneDigitDatum(p, value));
         }
         if (path.find("/試料の状態[0]") != std::string::npos)
           return std::make_pair(ReplaceStep(path, "試料の状態[0]", "試料情報[0]/試料の状態[0]"), value);
         return std::make_pair(path, value);
       },
       // The site, then its values one by one with their lines.
       {"このファイルには保存できないデータがあります. 保存するとなくなります.\n"
        "　別の地点 B.No.2 の位置情報と試料 2件\n"
        "　<位置情報>/<地点名> 74行目 1件\n"
        "　<位置情報>/<フォルダ名> 75行目 1件\n"
        "　<経度>/<経度_度> 77行目 1件\n"
        "　<経度>/<経度_分> 78行目 1件\n"
        "　<経度>/<経度_秒> 79行目 1件\n"
        "　<緯度>/<緯度_度> 82行目 1件\n"
        "　<緯度>/<緯度_分> 83行目 1件\n"
        "　<緯度>/<緯度_秒> 84行目 1件\n"
        "　<経緯度取得方法>/<経緯度取得方法_コード> 87行目 1件\n"
        "　<位置情報>/<経緯度読取精度> 90行目 1件\n"
        "　<位置情報>/<測地系> 91行目 1件\n"
        "　<位置情報>/<標高> 92行目 1件\n"
        "　<位置情報>/<試料番号> 105行目 1件\n"
        "　<位置情報>/<試料連番> 106行目 1件\n"
        "　<位置情報>/<試料採取情報> 107行目 1件\n"
        "　<位置情報>/<上端深度> 108行目 1件\n"
        "　<位置情報>/<下端深度> 109行目 1件\n"
        "　<試験情報>/<試料の状態> 111行目 1件\n"
        "　<一般>/<土粒子密度> 115行目 1件\n"
        "　ほか 9件\n"
        "　(全件は Ctrl+C でコピーできます)\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    const std::string source = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(source.empty());
    const std::string written = OpenAndSave<CSoilTestListDlg>(source, "STB0001.XML");
    EXPECT_EQ(opened, c.said);
    EXPECT_EQ(saveSaid.size(), c.said.size());
    EXPECT_GT(ExpectEveryLeafCarried(source, written, {}, c.map), 40);
    EXPECT_TRUE(XmllintAccepts(written, "ST_written.XML"));
    EXPECT_EQ(written.find("<測地系>1</測地系>"), std::string::npos);
    // No sample of the second site is written as one of the first.
    EXPECT_EQ(written.find("B.No.2 P2-1"), std::string::npos);
  }
}

// 2.10 gives all strengths, then all strains, in one 一軸圧縮: each pair
// keeps its own block.
TEST_F(DeliveryRoundTripTest, OlderUnconfinedCompressionPairsStayPaired) {
  std::string source = ReadDeliveryFixture("older/STLIST_2.10_two_sites.XML");
  const std::size_t at = source.find("</分類>");
  ASSERT_NE(at, std::string::npos);
  source.insert(source.find('\n', at) + 1,
                "<一軸圧縮><一軸圧縮強さ>45.4</一軸圧縮強さ><一軸圧縮強さ>48.5</一軸圧縮強さ>"
                "<破壊ひずみ>3.99</破壊ひずみ><破壊ひずみ>3.69</破壊ひずみ></一軸圧縮>\n");
  const std::string written = OpenAndSave<CSoilTestListDlg>(source, "STB0001.XML");
  const std::string pair = "<一軸圧縮>\r\n<一軸圧縮強さ>%s</一軸圧縮強さ>\r\n<破壊ひずみ>%s</破壊ひずみ>\r\n</一軸圧縮>\r\n";
  EXPECT_NE(written.find(plat::Format(pair.c_str(), "45.4", "3.99") + plat::Format(pair.c_str(), "48.5", "3.69") +
                         plat::Format(pair.c_str(), "", "")),
            std::string::npos);
}

// Data sheets: 04 of two kinds, and 03, whose body is written as 04 (the
// two versions differ only in their version attributes and 測地系 codes).
// Every line layout reads the same: LF, CR LF, CR only, one line, a lone CR
// inside a value.
TEST_F(DeliveryRoundTripTest, DataSheetsOfBothVersionsInEveryLayout) {
  struct Case {
    const char* fixture;
    const char* dtd;
  } cases[] = {
      {"TS001001.XML", "A1204_04.DTD"},
      {"TS000001.XML", "B1314_04.DTD"},
      {"older/TS001004_03.XML", "A1204_04.DTD"},
  };
  auto map = [](const std::string& path, const std::string& value) {
    std::string v = value;
    if (path.find("/測地系[") != std::string::npos && v.size() == 1) v = "0" + v;
    return std::make_optional(std::make_pair(path, v));
  };
  for (const Case& c : cases) {
    const std::string real = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(real.empty());
    std::string loneCr = WithLineEnds(real, "\r\n");
    // A CR inside the first value of the body of two characters or more.
    std::size_t v = loneCr.find("<試験情報>");
    for (v = loneCr.find('>', v + 1); v != std::string::npos; v = loneCr.find('>', v + 1)) {
      const std::size_t lt = loneCr.find('<', v);
      if (lt > v + 2 && loneCr[lt + 1] == '/') break;
    }
    ASSERT_NE(v, std::string::npos);
    loneCr.insert(v + 2, "\r");
    const std::string layouts[] = {real, WithLineEnds(real, "\r\n"), WithLineEnds(real, "\r"),
                                   WithLineEnds(real, ""), loneCr};
    for (const std::string& source : layouts) {
      SCOPED_TRACE(std::string(c.fixture) + " layout " + std::to_string(&source - layouts));
      const std::string written = OpenAndSave<CDataSheetXmlDlg>(source, "TS000001.XML");
      EXPECT_TRUE(opened.empty());
      EXPECT_GT(ExpectEveryLeafCarried(source, written, {}, map), 40);
      EXPECT_TRUE(XmllintAccepts(written, "TS_written.XML", c.dtd));
      EXPECT_EQ(written.find("DTD_version=\"03\""), std::string::npos);
      EXPECT_EQ(written.find("<測地系>1</測地系>"), std::string::npos);
    }
  }
}

// Data sheets of every version, each saved valid against the DTD its file
// names: converted to 04 where the kind's DTDs of the two versions agree
// (A1204 of 02 and 03), else kept in the version it came in with the head of
// that version (B1314 and B0051 of 02, whose 04 renamed elements); a kind
// whose head is of 03 (its 04 DTD not public) keeps an 03 sheet in 03 and a
// 04 sheet in 04. Every value is kept.
TEST_F(DeliveryRoundTripTest, DataSheetsValidAgainstTheDtdTheyName) {
  struct Case {
    const char* fixture;
    const char* headDtd;  // the kind's head file names it
    const char* written;  // the version written
    const char* dtd;      // under fixtures/dtd
  } cases[] = {
      {"TS001001.XML", "A1204_04.DTD", "04", "A1204_04.DTD"},
      {"TS000001.XML", "B1314_04.DTD", "04", "B1314_04.DTD"},
      {"older/TS001004_03.XML", "A1204_04.DTD", "04", "A1204_04.DTD"},
      {"older/TS001003_02.XML", "A1204_04.DTD", "04", "A1204_04.DTD"},
      {"older/TS000001_02.XML", "B1314_04.DTD", "02", "older/B1314_02.DTD"},
      {"older/TS001005_02.XML", "B0051_04.DTD", "02", "older/B0051_02.DTD"},
      {"older/TS001004_03.XML", "A1204_03.DTD", "03", "older/A1204_03.DTD"},
      {"TS001001.XML", "A1204_03.DTD", "04", "A1204_04.DTD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " with " + c.headDtd);
    const std::string source = ReadDeliveryFixture(c.fixture);
    ASSERT_FALSE(source.empty());
    const std::string kind = std::string(c.headDtd).substr(0, 5);
    const char* rootName = kind == "A1204" ? "土の粒度試験データシート情報"
                       : kind == "B1314" ? "単孔を利用した透水試験データシート情報"
                                         : "地盤材料の工学的分類データシート情報";
    WriteData("A2026\\" + kind + ".ndx", SheetHead(rootName, c.headDtd));
    const bool converted = source.find(std::string("DTD_version=\"") + c.written + "\"") == std::string::npos;
    const std::string written = OpenAndSave<CDataSheetXmlDlg>(source, "TS000001.XML");
    EXPECT_TRUE(opened.empty());
    const std::string dtdName = std::string(c.dtd).substr(std::string(c.dtd).rfind('/') + 1);
    EXPECT_NE(written.find("SYSTEM \"" + dtdName + "\">"), std::string::npos);
    // Every version attribute says the version written.
    for (std::size_t p = written.find("DTD_version=\""); p != std::string::npos; p = written.find("DTD_version=\"", p + 1))
      EXPECT_EQ(written.substr(p + 13, 3), std::string(c.written) + "\"");
    EXPECT_GT(ExpectEveryLeafCarried(source, written, {},
                                     [&](const std::string& path, const std::string& value) {
                                       std::string v = value;
                                       if (converted && path.find("/測地系[") != std::string::npos && v.size() == 1)
                                         v = "0" + v;
                                       return std::make_optional(std::make_pair(path, v));
                                     }),
              30);
    EXPECT_TRUE(XmllintAccepts(written, "TS_written.XML", c.dtd));
  }
  WriteData("A2026\\A1204.ndx", SheetHead("土の粒度試験データシート情報", "A1204_04.DTD"));
}

// A body that is not XML (an element left open) is refused with the reason:
// nothing written, the dialog open, the body file kept.
TEST_F(DeliveryRoundTripTest, ADataSheetBodyThatIsNotXmlIsRefused) {
  const std::string real = ReadDeliveryFixture("TS001001.XML");
  ASSERT_FALSE(real.empty());
  const std::size_t value = real.find("</試験者>");
  ASSERT_NE(value, std::string::npos);
  const std::size_t body = real.find("<試験情報>");
  const std::size_t inBody = real.find("</", body + 20);
  // A NUL and "&#0;" never reach the body: the open removes the one and marks
  // the other, names both, and the sheet saves.
  const struct {
    std::string source, said;
  } repaired[] = {
      {real.substr(0, inBody) + std::string(1, '\0') + real.substr(inBody), "制御文字 1 字を除きました:"},
      {real.substr(0, inBody) + "&#0;" + real.substr(inBody), "読めない文字参照・実体参照 1 件を「〓」に置き換えました:"},
  };
  for (const auto& c : repaired) {
    SCOPED_TRACE(c.said);
    const std::string written = OpenAndSave<CDataSheetXmlDlg>(c.source, "TS000001.XML");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].starts_with(c.said)) << plat::Cp932ToUtf8(opened[0]);
    EXPECT_FALSE(written.empty());
  }
  const struct {
    std::string source, reason;
  } cases[] = {
      {real.substr(0, real.rfind("</")), "3行目の <土の粒度試験データシート情報> の途中でファイルが終わっています."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\bad.XML", c.source));
    auto dlg = std::make_unique<CDataSheetXmlDlg>();
    dlg->Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\bad.XML");
    ui::ClickControl(kOpenButton);
    const std::string bodyFile = ReadData("A2026\\A1204.tmp");
    fe.Reset();
    fe.QueueFile("C:\\out\\bad.XML");
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(fe.Messages().size(), 1u);
    EXPECT_EQ(fe.Messages()[0].text, "データシート交換用データとして正しい XML にならないため, 保存しませんでした.\n（"
                                     "試験データが XML になっていません: " + c.reason + "）");
    EXPECT_TRUE(fe.FileDialogs().empty());
    EXPECT_FALSE(dlg->IsEnded());
    EXPECT_FALSE(plat::fs::Exists("C:\\out\\bad.XML"));
    EXPECT_EQ(ReadData("A2026\\A1204.tmp"), bodyFile);
  }
}

// Files as their publishers hold them, in UTF-8: each opened through its
// dialog and saved gives the bytes its Shift_JIS twin gives, with as many
// values as the file holds; COREPIC and OTHRFLS are made UTF-8 here from the real files.
TEST_F(DeliveryRoundTripTest, Utf8FilesSaveAsTheirShiftJisTwins) {
  WriteData("GrndCode.ndx", std::string(kDeliveryGrndCodes) + "A1225,土の湿潤密度試験,JIS A 1225,JGS 0191,A1225_04\r\n");
  WriteData("A2026\\A1225.ndx", ReadSourceFixture("../data/A2026/A1225.ndx"));
  auto check = [&](auto open, const std::string& published, const std::string& name) {
    SCOPED_TRACE(name);
    ASSERT_FALSE(published.empty());
    const std::string twin = ShiftJisTwin(published);
    ASSERT_FALSE(twin.empty());
    const std::string fromTwin = open(twin, name);
    const std::vector<std::string> twinSaid = opened;
    const std::string fromPublished = open(published, name);
    EXPECT_EQ(opened, twinSaid);
    EXPECT_TRUE(fromPublished == fromTwin);
    EXPECT_GE(CountValues(fromPublished), CountValues(published));
    std::printf("%s: %d values in the published file, %d in the file saved from it\n", name.c_str(),
                CountValues(published), CountValues(fromPublished));
  };
  auto utf8 = [](const char* name) { return ReadDeliveryFixture(std::string("utf8/") + name); };
  check([&](const std::string& s, const std::string& n) { return OpenAndSave<CBoringMgmtDlg>(s, n); },
        utf8("BORING_1.50_as_published.XML"), "BORING.XML");
  check([&](const std::string& s, const std::string& n) { return OpenAndSave<CGrndTstMgmtDlg>(s, n); },
        utf8("GRNDTST_as_published.XML"), "GRNDTST.XML");
  check([&](const std::string& s, const std::string& n) { return OpenAndSave<CSoilTestListDlg>(s, n); },
        utf8("STB0002_as_published.XML"), "STB0002.XML");
  check([&](const std::string& s, const std::string& n) { return OpenAndSave<CDataSheetXmlDlg>(s, n); },
        utf8("TS001001_03_as_published.XML"), "TS001001.XML");
  check([&](const std::string& s, const std::string& n) { return OpenAndSave<CCorePicDlg>(s, n); },
        Utf8Twin(ReadDeliveryFixture("older/COREPIC_1.10.XML")), "COREPIC.XML");
  check([&](const std::string& s, const std::string& n) { return OpenAndSave<COthrFlsMgmtDlg>(s, n); },
        Utf8Twin(ReadDeliveryFixture("OTHRFLS.XML")), "OTHRFLS.XML");
}

// A UTF-16 file with its byte-order mark opens like its twin; a UTF-8 file
// holding characters CP932 lacks keeps every other value and names them in
// one message.
TEST_F(DeliveryRoundTripTest, Utf16AndCharactersOutsideShiftJis) {
  const std::string published = ReadDeliveryFixture("utf8/BORING_1.50_as_published.XML");
  const std::string twin = ShiftJisTwin(published);
  const std::string fromTwin = OpenAndSave<CBoringMgmtDlg>(twin, "BORING.XML");
  EXPECT_TRUE(OpenAndSave<CBoringMgmtDlg>(Utf16WithBom(published), "BORING.XML") == fromTwin);
  EXPECT_TRUE(opened.empty());

  std::string odd = published;
  const std::string name = plat::Cp932ToUtf8("<ボーリング名>H24BV-1");
  const std::size_t at = odd.find(name);
  ASSERT_NE(at, std::string::npos);
  odd.insert(at + name.size(), "\xF0\xA0\xAE\xB7\xF0\x9F\x98\x80");  // 𠮷 and an emoji
  const std::string written = OpenAndSave<CBoringMgmtDlg>(odd, "BORING.XML");
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], "Shift_JIS に無い文字 2 字を「〓」に置き換えました:\n<ボーリング名> U+20BB7\n<ボーリング名> U+1F600\n");
  std::string expected = fromTwin;
  const std::size_t w = expected.find("<ボーリング名>H24BV-1");
  ASSERT_NE(w, std::string::npos);
  expected.insert(w + std::string("<ボーリング名>H24BV-1").size(), "〓〓");
  EXPECT_TRUE(written == expected);
}

// Every management, soil-test and data-sheet 保存: a name typed without its
// extension is saved as .XML, so the overwrite question names X.XML; No keeps
// it byte for byte and goes back to the file dialog, Yes replaces it.
class SaveOverwriteTest : public DeliveryRoundTripTest {
 protected:
  template <class Dialog>
  void ExpectAskedAboutTheXmlFile(const char* fixture, const std::string& name) {
    SCOPED_TRACE(fixture);
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, ReadDeliveryFixture(fixture)));
    const std::string old = "<?xml version=\"1.0\"?>\r\n<old/>\r\n";
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\out\\X.XML", old));
    auto dlg = std::make_unique<Dialog>();
    dlg->Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\" + name);
    ui::ClickControl(kOpenButton);
    fe.Reset();
    fe.QueueFile("C:\\out\\X");
    fe.QueueAnswer(ui::IDNO);
    fe.QueueFileCancel();
    ui::ClickControl(ui::IDOK);
    ASSERT_EQ(fe.Messages().size(), 1u);
    EXPECT_EQ(fe.Messages()[0].text, "C:\\out\\X.XML は既に存在します。\n上書きしますか?");
    EXPECT_FALSE(dlg->IsEnded());
    std::string bytes;
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\out\\X.XML", bytes));
    EXPECT_EQ(bytes, old);
    EXPECT_FALSE(plat::fs::Exists("C:\\out\\X"));

    fe.Reset();
    fe.QueueFile("C:\\out\\X");
    fe.QueueAnswer(ui::IDYES);
    ui::ClickControl(ui::IDOK);
    EXPECT_EQ(fe.Messages().size(), 1u);
    EXPECT_TRUE(dlg->IsEnded());
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\out\\X.XML", bytes));
    EXPECT_NE(bytes, old);
    EXPECT_FALSE(plat::fs::Exists("C:\\out\\X"));
  }
};

TEST_F(SaveOverwriteTest, BoringFile) { ExpectAskedAboutTheXmlFile<CBoringMgmtDlg>("BORING.XML", "BORING.XML"); }
TEST_F(SaveOverwriteTest, CorePictureFile) { ExpectAskedAboutTheXmlFile<CCorePicDlg>("COREPIC.XML", "COREPIC.XML"); }
TEST_F(SaveOverwriteTest, OtherFilesFile) { ExpectAskedAboutTheXmlFile<COthrFlsMgmtDlg>("OTHRFLS.XML", "OTHRFLS.XML"); }
TEST_F(SaveOverwriteTest, GroundTestFile) { ExpectAskedAboutTheXmlFile<CGrndTstMgmtDlg>("GRNDTST.XML", "GRNDTST.XML"); }
TEST_F(SaveOverwriteTest, SoilTestList) { ExpectAskedAboutTheXmlFile<CSoilTestListDlg>("STB0002.XML", "STB0001.XML"); }
TEST_F(SaveOverwriteTest, DataSheet) { ExpectAskedAboutTheXmlFile<CDataSheetXmlDlg>("TS001001.XML", "TS000001.XML"); }
