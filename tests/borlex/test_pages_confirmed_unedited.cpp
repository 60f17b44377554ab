// A page opened and confirmed with OK, nothing edited, changes nothing: real
// exchange files and logs opened with the hub, every page run and confirmed
// in turn, and the file saved after each page holds the same leaves with the
// same values (numbers by value) as the plain open and save, and no file but
// the page's own work files (and the 9xx master a file's own 9xx table joins)
// changed; a page cancelled changes no file at all. The data folder
// holds the shipped masters, as an installation does, so that a page that
// wrote a master's table in place of the file's would show.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/page_runner.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/shipped_masters.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

using Leaves = std::vector<std::pair<std::string, std::string>>;

// The first differences of two files' leaves, readable; "" when they agree.
std::string LeafDifferences(const Leaves& before, const Leaves& after) {
  std::string out;
  int shown = 0;
  const std::size_t n = std::max(before.size(), after.size());
  for (std::size_t i = 0; i < n && shown < 6; ++i) {
    const bool hasA = i < before.size(), hasB = i < after.size();
    if (hasA && hasB && before[i].first == after[i].first && SameXmlValue(before[i].second, after[i].second))
      continue;
    out += "  " + (hasA ? plat::Cp932ToUtf8(before[i].first + " = " + before[i].second) : std::string("(none)")) +
           "\n    now " + (hasB ? plat::Cp932ToUtf8(after[i].first + " = " + after[i].second) : std::string("(none)")) +
           "\n";
    ++shown;
  }
  if (!out.empty() && before.size() != after.size())
    out += plat::Format("  leaves: %zu before, %zu now\n", before.size(), after.size());
  return out;
}

// The exchange files and logs the tests hold, with the hub button that opens each.
std::vector<std::pair<std::filesystem::path, int>> RealFiles() {
  std::vector<std::pair<std::filesystem::path, int>> files;
  const std::string fixtures = std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/";
  for (const char* folder : {"bed", "utf8"})
    for (const auto& entry : std::filesystem::directory_iterator(fixtures + folder)) {
      std::string ext = entry.path().extension().string();
      std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
      if (ext == ".xml") files.emplace_back(entry.path(), 1034);
    }
  for (const char* log : {"tivra.zqw", "soil.jdw", "rock.gdw", "slide.bdw"}) files.emplace_back(fixtures + log, 1016);
  std::sort(files.begin(), files.end());
  return files;
}

// The files added, removed or changed, one a line; "" when none.
std::string ChangedFiles(const std::map<std::string, std::string>& before,
                         const std::map<std::string, std::string>& after) {
  std::string out;
  for (const auto& [name, bytes] : after) {
    const auto it = before.find(name);
    if (it == before.end()) out += "  added " + name + "\n";
    else if (it->second != bytes) out += "  changed " + name + "\n";
  }
  for (const auto& [name, bytes] : before)
    if (!after.count(name)) out += "  removed " + name + "\n";
  return out;
}

std::vector<std::string> Lines(const std::string& text);

// Of each file changed, its first line that differs, before and now (UTF-8).
std::string FirstChangedLines(const std::map<std::string, std::string>& before,
                              const std::map<std::string, std::string>& after) {
  std::string out;
  for (const auto& [name, bytes] : after) {
    const auto it = before.find(name);
    if (it == before.end() || it->second == bytes) continue;
    const std::vector<std::string> a = Lines(it->second), b = Lines(bytes);
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    out += "\n  " + name + plat::Format(" line %zu: ", i + 1) + (i < a.size() ? plat::Cp932ToUtf8(a[i]) : "(none)") +
           "\n    now " + (i < b.size() ? plat::Cp932ToUtf8(b[i]) : "(none)") + plat::Format(" (%zu lines before, %zu now)", a.size(), b.size());
  }
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

}  // namespace

class PagesConfirmedUneditedTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteShippedMasters();
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
  }
  // Opens a file with the hub's button (開く or 柱状図 開く).
  void Open(const std::string& path, int button) {
    WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"1", ""}));
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(path);
    ui::ClickControl(button);
    EXPECT_EQ(hub.GetDlgItemText(1006), path);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
  // The saved file's leaves that hold a value: a page writes the elements of
  // its whole record, where an older file's section may have left empty ones out.
  Leaves SavedLeaves(int optionBits) {
    EXPECT_TRUE(WriteBoringExchangeFile("C:\\in\\S.XML", optionBits).written);
    std::string bytes;
    plat::fs::ReadWholeFile("C:\\in\\S.XML", bytes);
    // Records in any order: a page writes its rows in its own order (by
    // depth), where a log's import may have kept the log's.
    Leaves leaves;
    for (auto& leaf : XmlLeaves(bytes)) {
      if (leaf.second.empty()) continue;
      std::string path;
      for (std::size_t i = 0; i < leaf.first.size(); ++i) {
        if (leaf.first[i] == '[') i = leaf.first.find(']', i);
        else path += leaf.first[i];
      }
      leaves.emplace_back(std::move(path), std::move(leaf.second));
    }
    std::sort(leaves.begin(), leaves.end());
    return leaves;
  }
};

// Every page of the section table, the header and the detail pages included,
// in section order, on every real file; with the judgement tables switched on
// (options 127) and off (0), where the save takes every table written.
TEST_F(PagesConfirmedUneditedTest, EveryPageConfirmedWithoutAnEditKeepsEveryValueOfRealFiles) {
  const auto files = RealFiles();
  ASSERT_GE(files.size(), 18u);
  for (const int optionBits : {127, 0}) {
    for (const auto& [file, button] : files) {
      SCOPED_TRACE(file.filename().string() + plat::Format(" options %d", optionBits));
      const std::string path = "C:\\in\\" + file.filename().string();
      ASSERT_TRUE(plat::fs::WriteWholeFile(path, ReadSourceFixture(
                                                     std::filesystem::relative(file, TEST_SOURCE_DIR).string())));
      Open(path, button);
      const Leaves plain = SavedLeaves(optionBits);
      ASSERT_GT(plain.size(), 10u);
      Leaves before = plain;
      int pages = 0;
      for (const SectionInfo& s : SectionTable) {
        if (!s.page) continue;
        ++pages;
        const bool watched = optionBits == 127;  // once per file: a snapshot per page is slow
        const auto held = watched ? FilesUnder(root) : std::map<std::string, std::string>{};
        fe.Reset();
        fe.Queue([] { ui::ClickControl(ui::IDOK); });
        RunSectionPage(s.number * 10);
        // Beyond the page's own work files, nothing new: no master, setting,
        // index file or dictionary changed, but the 9xx master a file's own
        // 9xx table joins on OK.
        std::string others;
        for (const std::string& line : Lines(watched ? ChangedFiles(held, FilesUnder(root)) : std::string()))
          if (line.find("/Ztmp") == std::string::npos && !line.ends_with("C9.mst")) others += line + "\n";
        EXPECT_EQ(others, "") << "after the page of section " << s.number;
        const std::string said = fe.TranscriptText();
        EXPECT_TRUE(said.ends_with(" IDOK\n") && said.find("open at end") == std::string::npos)
            << "section " << s.number << "\n" << plat::Cp932ToUtf8(said);
        // A classification asks nothing, whether its first code fits a group
        // or not: the question guards a change.
        for (const GeologyClassItem& item : GeologyClassTagTable)
          if (item.sectionCode == s.number * 10) {
            EXPECT_TRUE(fe.Messages().empty()) << "section " << s.number << "\n" << plat::Cp932ToUtf8(said);
          }
        // Each page's own change, once.
        Leaves after = SavedLeaves(optionBits);
        const std::string diff = LeafDifferences(before, after);
        EXPECT_TRUE(diff.empty()) << "after the page of section " << s.number << ":\n" << diff;
        before = std::move(after);
      }
      EXPECT_EQ(pages, 47);
      EXPECT_EQ(LeafDifferences(plain, before), "");
    }
  }
}

// Every page opened and cancelled, on every real file, leaves every file as
// it was, byte for byte: work files, masters, settings, index files and the
// dictionary (no page writes on opening or on Cancel).
TEST_F(PagesConfirmedUneditedTest, EveryPageCancelledLeavesEveryFileAsItWas) {
  const auto files = RealFiles();
  ASSERT_GE(files.size(), 18u);
  int pages = 0;
  for (const auto& [file, button] : files) {
    SCOPED_TRACE(file.filename().string());
    const std::string path = "C:\\in\\" + file.filename().string();
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, ReadSourceFixture(
                                                   std::filesystem::relative(file, TEST_SOURCE_DIR).string())));
    Open(path, button);
    const auto before = FilesUnder(root);
    for (const SectionInfo& s : SectionTable) {
      if (!s.page) continue;
      ++pages;
      fe.Reset();
      fe.Queue([] { ui::ClickControl(ui::IDCANCEL); });
      RunSectionPage(s.number * 10);
      const auto after = FilesUnder(root);
      EXPECT_EQ(ChangedFiles(before, after), "") << "after the page of section " << s.number;
    }
  }
  EXPECT_EQ(pages, 47 * static_cast<int>(files.size()));
}

// The page round trip of the work files: real files opened and saved, the
// saved file opened again (its sections split into the work files as our own
// save wrote them; one with a water level without a date, as older files keep
// it), then every page opened and confirmed with OK in turn. First pass: no
// page drops or adds a record of any section (a page that does not show a
// record it read would lose it on an OK that edited nothing). Second pass:
// the work files as the pages wrote them come back byte for byte.
TEST_F(PagesConfirmedUneditedTest, EveryPageConfirmedWithoutAnEditKeepsEveryRecordAndItsOwnBytes) {
  const std::string fixtures = std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/";
  const std::vector<std::pair<std::string, int>> files = {
      {"bed/DELIVERY_3.00_rock_drilling_water.XML", 1034}, {"bed/BED0110.XML", 1034}, {"bed/BED0210.XML", 1034},
      {"rock.gdw", 1016}, {"tivra.zqw", 1016}};
  const std::filesystem::path folder = root / "PawlgGT" / "Borlex2026";
  const auto workFiles = [&folder] {
    std::map<std::string, std::string> held;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      if (entry.path().filename().string().starts_with("Ztmp")) {
        std::ifstream in(entry.path(), std::ios::binary);
        held[entry.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
      }
    return held;
  };
  // The records of each work file: its lines that are a section's start tag.
  const auto records = [](const std::map<std::string, std::string>& held) {
    std::map<std::string, int> count;
    for (const auto& [name, bytes] : held) {
      const int code = std::atoi(name.c_str() + 4);
      const SectionInfo* s = FindSection(code / 10);
      if (!s || code == 0) continue;
      for (const std::string& line : Lines(bytes))
        if (line == std::string(s->startTag) + "\r") ++count[name];
    }
    return count;
  };
  const std::string dateless =
      "<孔内水位>\r\n<孔内水位_測定年月日></孔内水位_測定年月日>\r\n<孔内水位_削孔状況コード></孔内水位_削孔状況コード>\r\n"
      "<孔内水位_削孔状況></孔内水位_削孔状況>\r\n<孔内水位_孔内水位>3.20</孔内水位_孔内水位>\r\n"
      "<孔内水位_水位種別備考></孔内水位_水位種別備考>\r\n</孔内水位>\r\n";
  bool datelessPut = false;
  for (const auto& [file, button] : files) {
    SCOPED_TRACE(file);
    const std::string path = "C:\\in\\" + std::filesystem::path(file).filename().string();
    ASSERT_TRUE(plat::fs::WriteWholeFile(path, ReadSourceFixture("borlex/import/fixtures/" + file)));
    Open(path, button);
    ASSERT_TRUE(WriteBoringExchangeFile("C:\\in\\S.XML", 127).written);
    std::string saved;
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\in\\S.XML", saved));
    const std::size_t level = saved.find("</孔内水位>\r\n");
    if (level != std::string::npos) {
      saved.insert(level + std::string("</孔内水位>\r\n").size(), dateless);
      ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\S.XML", saved));
      datelessPut = true;
    }
    Open("C:\\in\\S.XML", 1034);
    for (const int pass : {1, 2}) {
      auto before = workFiles();
      for (const SectionInfo& s : SectionTable) {
        if (!s.page) continue;
        fe.Reset();
        fe.Queue([] { ui::ClickControl(ui::IDOK); });
        RunSectionPage(s.number * 10);
        auto after = workFiles();
        if (pass == 1) {
          EXPECT_EQ(records(after), records(before)) << "after the page of section " << s.number;
        } else {
          EXPECT_EQ(ChangedFiles(before, after), "") << "after the page of section " << s.number
                                                     << FirstChangedLines(before, after);
        }
        before = std::move(after);
      }
    }
  }
  EXPECT_TRUE(datelessPut);
}
