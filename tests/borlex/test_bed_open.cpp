#include <fstream>
#include <sstream>

#include "borlex/bed_open.h"
#include "borlex/bed_save.h"
#include "common/strings.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/exchange_hub.h"
#include "borlex/header_page.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {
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

TEST_F(BedOpenTest, TheSplitFollowsTheStartTagsForwardOnly) {
  std::string file = ComposeRecord(HeaderFragmentLines, {"1", ""}) + kTitle + "<コア情報>\r\n" +
                     "<工学的地質区分名現場土質名>\r\n</工学的地質区分名現場土質名>\r\n" + kJudge + kAge +
                     "<色調>\r\n<色調_下端深度>1.00</色調_下端深度>\r\n</色調>\r\n"  // after 31: into 31's file
                     + "</コア情報>\r\n</ボーリング情報>\r\n";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\mixed.xml", file));
  Press(1034, "C:\\in\\mixed.xml");
  EXPECT_EQ(ReadData("Ztmp10.tmp"), kTitle);
  EXPECT_EQ(ReadData("Ztmp20.tmp"), "<コア情報>\r\n<工学的地質区分名現場土質名>\r\n</工学的地質区分名現場土質名>\r\n");
  EXPECT_EQ(ReadData("Ztmp120.tmp"), StrReplaceAll(kJudge, ",", "、"));  // commas only in judgement tables
  EXPECT_EQ(ReadData("Ztmp310.tmp"), kAge + "<色調>\r\n<色調_下端深度>1.00</色調_下端深度>\r\n</色調>\r\n");
  EXPECT_EQ(ReadData("Ztmp40.tmp"), "");
  EXPECT_NE(ReadData("Ztmp10.tmp").find("県道, 改良"), std::string::npos);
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
       1034, {"4007"}, true},
      {"odd.xml", "<ボーリング情報 DTD_version=\"1.10\">\r\n</ボーリング情報>\r\n", 1034, {"4009"}, true},
      {"text.txt", "no marker\r\n", 1034, {"4008"}, false},
      {"soil.jdw", ReadHost(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/soil.jdw"), 1034, {"203"}, true},
      {"new.xml", "<ボーリング情報 DTD_version=\"5.00\">\r\n", 1016,
       {"ボーリング交換用XMLファイルです.\n柱状図ファイルではありません"}, true},
      {"old2.xml", "<ボーリング情報 DTD_version=\"3.00\">\r\n", 1016, {"4007"}, false},
      {"text2.txt", "no marker\r\n", 1016, {"4008"}, false},
  };
  for (const auto& c : cases) {
    std::string path = std::string("C:\\in\\") + c.name;
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, c.content));
    std::string shown = Press(c.button, path);
    std::vector<std::string> got;
    for (const auto& m : fe.Messages()) got.push_back(m.id >= 0 && m.id != 205 ? std::to_string(m.id) : m.text);
    EXPECT_EQ(got, c.messages) << c.name;
    EXPECT_EQ(shown, c.pathShown ? path : "") << c.name;
  }
  EXPECT_EQ(Press(1034, "C:\\in\\missing.xml"), "");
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
  // A log kind with no reader: 4008, nothing changed, the folder not remembered.
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\stl.zqw", "$$_JASTL100\r\n$$A\r\n1.00,砂\r\n"));
  Press(1016, "C:\\in\\stl.zqw");
  EXPECT_EQ(Ids(), std::vector<std::string>{"4008"});
  EXPECT_EQ(AllSections(), before);
  EXPECT_FALSE(DataExists("FileBtk.ndx"));
}

TEST_F(BedOpenTest, LogFilesOfEachKindGiveTheirWorkFiles) {
  for (const char* name : {"tivra.zqw", "soil.jdw", "rock.gdw", "slide.bdw"}) {
    ResetSectionFiles();
    std::string src = std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + name;
    std::string path = std::string("C:\\in\\") + name;
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, ReadHost(src)));
    EXPECT_EQ(Press(1016, path), path) << name;
    EXPECT_TRUE(fe.Messages().empty()) << name;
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
  EXPECT_EQ(Ids(), std::vector<std::string>{"4007"});
  EXPECT_NE(counts[2], "0");  // geology layers came in
  EXPECT_NE(ReadData("Ztmp20.tmp").find("砂岩"), std::string::npos);
}
