// A file we wrote comes back unchanged: opened with 開く and saved again it is
// the same bytes, and the hub counts the same records after every open,
// whichever road (the import of an older file, the pages, the split of a
// current file) wrote each section.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "borlex/bed_open.h"
#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/pages/free_info_page.h"
#include "borlex/pages/judge_table_section.h"
#include "borlex/page_runner.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

// The line where two texts first differ, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b) {
  const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const std::size_t pos = static_cast<std::size_t>(at.first - a.begin());
  const std::size_t from = a.rfind('\n', pos == 0 ? 0 : pos - 1);
  const std::size_t start = from == std::string::npos ? 0 : from + 1;
  return plat::Cp932ToUtf8(a.substr(start, 200)) + "\n  vs\n" + plat::Cp932ToUtf8(b.substr(start, 200));
}

int Occurrences(const std::string& bytes, const std::string& what) {
  int n = 0;
  for (std::size_t p = bytes.find(what); p != std::string::npos; p = bytes.find(what, p + what.size())) ++n;
  return n;
}

// Values for every field of a format: a number where the field formats one,
// else a text with characters that need escaping; a repeating field twice.
RecordValues Sample(const RecordFormat& format, int seed) {
  RecordValues values;
  const int count = format.FieldCount() + (format.LastFieldRepeats() ? 1 : 0);
  for (int k = 1; k <= count; ++k) {
    const RecordLine& line = format.FieldAt(std::min(k, format.FieldCount()));
    values.push_back(line.format == ValueFormat::AsTyped ? plat::Format("値%d-%d <&>", seed, k)
                                                         : plat::Format("%d.5", seed + k));
  }
  return values;
}

std::string Records(const RecordFormat& format, int count) {
  std::string out;
  for (int r = 1; r <= count; ++r) AppendRecord(out, format, Sample(format, r));
  return out;
}

// The work files of a borehole with every section filled, as the pages write
// them: multi-line free information with an empty middle line, multi-line
// notes and remarks (one with a typed backslash and n, one ending with a
// blank), an observation of 1,601 bytes, values that need escaping.
std::vector<std::string> EverySectionFilled() {
  std::vector<std::string> work(kSectionCount + 1);
  RecordValues title = Sample(TitleTagTable, 1);
  title[26] = "5339";
  title[27] = "46";
  title[28] = "11";
  work[1] = ComposeRecord(TitleTagTable, title);
  work[2] = std::string(kCoreInfoStartTag) + "\r\n" + Records(EngGeoNameTagTable, 2);
  std::string longNote;
  while (longNote.size() < 1600) longNote += "泥";
  longNote += "x";  // 1,601 bytes
  work[5] = ComposeRecord(ObsNotesTagTable[0], {"1.00", "2.00", "一行目\\n\\n三行目 C:\\\\new &<>"}) +
            ComposeRecord(ObsNotesTagTable[0], {"2.00", "3.00", longNote});
  work[53] = ComposeRecord(ObsNotesTagTable[1], {"注 <1>", "1.00", "2.00", "備考一\\n備考二 "});
  std::string spt;
  AppendNestedRecord(spt, SptDetailTagTable, Sample(SptDetailTagTable, 1), SptBlowTagTable,
                     {Sample(SptBlowTagTable, 1), Sample(SptBlowTagTable, 2)});
  work[8] = spt;
  for (const GeologyClassItem& item : GeologyClassTagTable) {
    const int index = static_cast<int>(&item - GeologyClassTagTable);
    work[item.sectionCode / 10] = Records(item.format, 2);
    const std::vector<std::string> list =
        IsMultiItemTable(index) ? std::vector<std::string>{"硬,形,割,風,変,他", "901,CH,説1,説2,説3,説4,説5,説6"}
                                : std::vector<std::string>{"901,A,硬い,ハンマーで割れる <&>", "902,B,軟,"};
    work[item.judgeTableCode / 10] = ComposeJudgeTableSection(index, list);
  }
  for (int n = 1; n <= kSectionCount; ++n)
    if (work[n].empty() && SectionTable[n].format) work[n] = Records(*SectionTable[n].format, 2);
  work[54] = ComposeFreeInfoFile("一行目 <&>\r\n\r\n三行目 C:\\new");
  return work;
}

// The key a section's page keeps a row by, as the page writes it: a test or
// logging number, a date, else a depth.
std::string KeyOfRow(int section, int row) {
  switch (section) {
    case 9: case 10: case 50: case 51: return plat::Format("%04d", row);
    case 33: return plat::Format("2020-04-%02d", row);
    default: return plat::Format("%d.00", row);
  }
}

// The same layout with every value written as it is given: a file built from
// it holds exactly the values given, whatever the formats do with them.
RecordFormat Verbatim(const RecordFormat& format) {
  std::vector<RecordLine> lines = format.Lines();
  for (RecordLine& line : lines) line.format = ValueFormat::AsTyped;
  return RecordFormat(format.Element(), std::move(lines));
}

// The work files of a borehole whose pages' rows hold their key and nothing
// else: every depth and number column beside the key holds an empty value
// (the lower depths of 試料採取 and 地質時代 among them).
std::vector<std::string> KeysOnly() {
  std::vector<std::string> work(kSectionCount + 1);
  for (int n = 1; n <= kSectionCount; ++n) {
    const SectionInfo& s = SectionTable[n];
    if (!s.page || !s.format) continue;
    for (int row = 1; row <= (n == 1 ? 1 : 2); ++row) {  // the title is one record
      if (n == 8) {  // a test depth holding one blow, all its values empty
        AppendNestedRecord(work[n], Verbatim(SptDetailTagTable), {KeyOfRow(n, row)}, Verbatim(SptBlowTagTable),
                           {{"", "", "", ""}});
        continue;
      }
      const RecordFormat format = Verbatim(n == 2 ? EngGeoNameRecord(false, false) : *s.format);
      RecordValues values(static_cast<std::size_t>(format.FieldCount() - (format.LastFieldRepeats() ? 1 : 0)));
      const int key = format.FieldOfColumn(1);
      if (key > 0) values[static_cast<std::size_t>(key - 1)] = KeyOfRow(n, row);
      AppendRecord(work[n], format, values);
    }
  }
  work[2] = std::string(kCoreInfoStartTag) + "\r\n" + work[2];
  return work;
}

}  // namespace

class RoundTripTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
    WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"1", ""}));
  }
  // 開く on a file; the hub's counts after it.
  std::vector<std::string> Open(const std::string& path) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(path);
    ui::ClickControl(1034);
    EXPECT_EQ(hub.GetDlgItemText(1006), path);
    std::vector<std::string> counts;
    for (int b = 0; b < 46; ++b) counts.push_back(hub.GetDlgItemText(CBoringExchangeDlg::CountBoxId(b)));
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    return counts;
  }
  std::string Save(const std::string& path) {
    EXPECT_TRUE(WriteBoringExchangeFile(path, 127).written);
    std::string bytes;
    plat::fs::ReadWholeFile(path, bytes);
    return bytes;
  }
  // Open, save (S1); open S1, save (S2); open S2: S2 is S1 byte for byte and
  // the counts never change. Returns S1.
  std::string RoundTrip(const std::string& path) {
    const std::vector<std::string> counts = Open(path);
    const std::string s1 = Save("C:\\in\\S1.XML");
    EXPECT_EQ(Open("C:\\in\\S1.XML"), counts);
    const std::string s2 = Save("C:\\in\\S2.XML");
    EXPECT_TRUE(s2 == s1) << FirstDifference(s1, s2);
    EXPECT_EQ(Open("C:\\in\\S2.XML"), counts);
    return s1;
  }
};

TEST_F(RoundTripTest, EveryExchangeFileOpensAndSavesToTheSameBytesTheSecondTime) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/bed"))
    if (entry.path().extension() == ".XML" || entry.path().extension() == ".xml") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 12u);
  for (const auto& file : files) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string path = "C:\\in\\" + file.filename().string();
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, bytes));
    const std::string s1 = RoundTrip(path);
    EXPECT_NE(s1.find("<ボーリング情報 DTD_version=\"5.00\">"), std::string::npos);
    // The regional grid codes stand on one line, as the import wrote them.
    EXPECT_EQ(Occurrences(s1, "</コード1次><コード2次>"), 1);
    EXPECT_EQ(Occurrences(s1, "</コード2次><コード3次>"), 1);
  }
}

// The other programs' logs come in through 柱状図 開く; the file saved from
// them opens and saves to the same bytes.
TEST_F(RoundTripTest, AFileSavedFromALogOpensAndSavesToTheSameBytes) {
  for (const char* name : {"tivra.zqw", "soil.jdw", "rock.gdw", "slide.bdw"}) {
    SCOPED_TRACE(name);
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + name, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(bytes.empty());
    const std::string path = std::string("C:\\in\\") + name;
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, bytes));
    std::vector<std::string> counts;
    {
      CBoringExchangeDlg hub;
      hub.Create();
      fe.QueueFile(path);
      ui::ClickControl(1016);
      for (int b = 0; b < 46; ++b) counts.push_back(hub.GetDlgItemText(CBoringExchangeDlg::CountBoxId(b)));
      hub.EndDialog(ui::IDCANCEL);
      ui::CloseEndedModeless();
    }
    EXPECT_NE(counts[2], "0");  // geology layers came in
    const std::string s1 = Save("C:\\in\\S1.XML");
    EXPECT_EQ(Open("C:\\in\\S1.XML"), counts);
    const std::string s2 = Save("C:\\in\\S2.XML");
    EXPECT_TRUE(s2 == s1) << FirstDifference(s1, s2);
  }
}

TEST_F(RoundTripTest, AFileWithEverySectionFilledComesBackUnchanged) {
  const std::vector<std::string> work = EverySectionFilled();
  for (int n = 1; n <= kSectionCount; ++n) WriteData(plat::Format("Ztmp%d.tmp", n * 10), work[n]);
  const std::string s0 = Save("C:\\in\\BED0001.XML");
  // What the pages wrote stands in the file as they wrote it.
  EXPECT_NE(s0.find("<フリー情報>\r\n一行目 &lt;&amp;&gt;\r\n\r\n三行目 C:\\new\r\n</フリー情報>\r\n"),
            std::string::npos);
  EXPECT_NE(s0.find("<観察記事_記事>一行目\\n\\n三行目 C:\\\\new &amp;&lt;&gt;</観察記事_記事>\r\n"),
            std::string::npos);
  EXPECT_NE(s0.find("<備考_備考内容>備考一\\n備考二 </備考_備考内容>\r\n"), std::string::npos);
  EXPECT_NE(s0.find("<コード1次>5339</コード1次><コード2次>46</コード2次><コード3次>11</コード3次>\r\n"),
            std::string::npos);
  EXPECT_EQ(Occurrences(s0, "泥泥泥泥泥泥泥泥泥泥x</観察記事_記事>"), 1);
  for (int n = 1; n <= kSectionCount; ++n) EXPECT_TRUE(n == 3 || !work[n].empty()) << n;

  const std::string s1 = RoundTrip("C:\\in\\BED0001.XML");
  EXPECT_TRUE(s1 == s0) << FirstDifference(s0, s1);
  // Every section's work file is what the pages wrote.
  for (int n = 1; n <= kSectionCount; ++n) EXPECT_EQ(ReadData(plat::Format("Ztmp%d.tmp", n * 10)), work[n]) << n;
}

// Typed in page Z, saved, opened: the page shows the lines it was given.
TEST_F(RoundTripTest, FreeInformationTypedInThePageComesBackLineForLine) {
  ResetSectionFiles();
  {
    CFreeInfoPageDlg page(540);
    page.Create();
    ui::TypeText(CFreeInfoPageDlg::kTextId, "一行目");
    ui::PressKey(ui::VK_RETURN);
    ui::PressKey(ui::VK_RETURN);
    ui::TypeChars("三行目 \\n です");
    ui::ClickControl(ui::IDOK);
    ASSERT_TRUE(page.IsEnded());
  }
  Save("C:\\in\\BED0001.XML");
  const std::vector<std::string> counts = Open("C:\\in\\BED0001.XML");
  EXPECT_EQ(counts[42], "2");  // the hub counts the lines that hold text
  CFreeInfoPageDlg page(540);
  page.Create();
  EXPECT_EQ(page.GetDlgItemText(CFreeInfoPageDlg::kTextId), "一行目\r\n\r\n三行目 \\n です");
  ui::ClickControl(ui::IDOK);
  EXPECT_EQ(ReadData("Ztmp540.tmp"), "<フリー情報>\r\n一行目\r\n\r\n三行目 \\n です\r\n</フリー情報>\r\n");
}

// An older file with more water-level readings than the tables once held.
TEST_F(RoundTripTest, AnOlderFileKeepsAllItsWaterLevelReadings) {
  std::string file =
      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE ボーリング情報 SYSTEM \"BED0400.DTD\">\r\n"
      "<ボーリング情報 DTD_version=\"4.00\">\r\n<標題情報>\r\n<ボーリング名>No.1</ボーリング名>\r\n</標題情報>\r\n"
      "<コア情報>\r\n";
  for (int i = 1; i <= 55; ++i)
    file += plat::Format(
        "\t<孔内水位>\r\n\t\t<孔内水位_測定年月日>2013-01-%02d</孔内水位_測定年月日>\r\n"
        "\t\t<孔内水位_削孔状況コード>3</孔内水位_削孔状況コード>\r\n\t\t<孔内水位_削孔状況>作業終了時</孔内水位_削孔状況>\r\n"
        "\t\t<孔内水位_孔内水位>%d.25</孔内水位_孔内水位>\r\n\t\t<孔内水位_水位種別備考>清水位</孔内水位_水位種別備考>\r\n"
        "\t</孔内水位>\r\n",
        i % 28 + 1, i);
  file += "</コア情報>\r\n</ボーリング情報>\r\n";
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\BED0400.XML", file));
  const std::vector<std::string> counts = Open("C:\\in\\BED0400.XML");
  EXPECT_EQ(counts[24], "55");
  // "older version", then only the header values the file does not give,
  // filled in: nothing was left out.
  ASSERT_EQ(fe.Messages().size(), 2u);
  EXPECT_EQ(fe.Messages()[0].id, 4007);
  EXPECT_NE(fe.Messages()[1].text.find(kAccountFilledFlag), std::string::npos);
  EXPECT_EQ(fe.Messages()[1].text.find("読み込めなかった"), std::string::npos);
  const std::string saved = Save("C:\\in\\S1.XML");
  EXPECT_EQ(Occurrences(saved, "<孔内水位_孔内水位>"), 55);
  for (int i = 1; i <= 55; ++i)
    EXPECT_EQ(Occurrences(saved, plat::Format(">%d.25</孔内水位_孔内水位>", i)) +
                  Occurrences(saved, plat::Format(">-%d.25</孔内水位_孔内水位>", i)),
              1)
        << i;
}

// A page opened and closed with OK, nothing edited, leaves the saved file as
// it was: an empty depth or number stays empty. Every page of the section
// table that keeps records, on a file whose rows hold their key alone.
TEST_F(RoundTripTest, APageClosedWithOkUneditedLeavesTheSavedFileByteForByte) {
  const std::vector<std::string> work = KeysOnly();
  for (int n = 1; n <= kSectionCount; ++n)
    if (!work[n].empty()) WriteData(plat::Format("Ztmp%d.tmp", n * 10), work[n]);
  Save("C:\\in\\BED0001.XML");
  Open("C:\\in\\BED0001.XML");
  const std::string saved = Save("C:\\in\\S0.XML");
  EXPECT_NE(saved.find("<試料採取_上端深度>1.00</試料採取_上端深度>\r\n<試料採取_下端深度></試料採取_下端深度>\r\n"),
            std::string::npos);
  EXPECT_NE(saved.find("<地質時代_上端深度>1.00</地質時代_上端深度>\r\n<地質時代_下端深度></地質時代_下端深度>\r\n"),
            std::string::npos);
  int pages = 0;
  for (const SectionInfo& s : SectionTable) {
    if (!s.page || !s.format) continue;
    SCOPED_TRACE(s.number);
    ++pages;
    Open("C:\\in\\BED0001.XML");
    fe.Reset();
    fe.Queue([] { ui::ClickControl(ui::IDOK); });
    RunSectionPage(s.number * 10);
    const std::string said = fe.TranscriptText();  // the page ended through its OK
    EXPECT_TRUE(said.ends_with(" IDOK\n") && said.find("open at end") == std::string::npos) << said;
    const std::string again = Save("C:\\in\\S1.XML");
    EXPECT_TRUE(again == saved) << FirstDifference(saved, again);
  }
  EXPECT_EQ(pages, 46);
}
