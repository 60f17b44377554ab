// Mutated exchange files and logs through 開く or 柱状図 開く and then the
// save: whatever the input, every file saved is valid CP932 and well-formed
// XML.
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

using namespace borlex;

namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/borlex/import/fixtures/" + name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Byte flips, markup and line ends put in, pieces cut out.
std::string Mutate(std::string s, std::mt19937& rng) {
  static const std::string pieces[] = {"<", ">", "</", "/>", "\r\n", "\n", "\r", "&", "&amp;", "&#x3C;", "\x82",
                                       "\x01", "\x07", "\0", "<!--", "-->", "<![CDATA[", "]]>", "'", "\"", ",",
                                       "$$", "表", "\x95"};
  const int edits = 1 + static_cast<int>(rng() % 12);
  for (int e = 0; e < edits && !s.empty(); ++e) {
    const std::size_t at = rng() % s.size();
    switch (rng() % 4) {
      case 0: s[at] = static_cast<char>(rng() % 256); break;
      case 1: s.insert(at, pieces[rng() % (sizeof pieces / sizeof pieces[0])]); break;
      case 2: s.erase(at, 1 + rng() % 40); break;
      default: s.insert(at, s.substr(rng() % s.size(), rng() % 200)); break;
    }
  }
  return s;
}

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

bool HaveXmllint() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

// The file is declared Shift_JIS; libxml2's Shift_JIS refuses the CP932
// extension characters that real files hold (Ⅵ, ①), so it is read as CP932.
bool WellFormed(const std::string& bytes, const std::string& winPath) {
  std::string checked = bytes;
  const std::string declared = "encoding=\"Shift_JIS\"";
  const std::size_t at = checked.find(declared);
  if (at != std::string::npos && at < checked.find('\n')) checked.replace(at, declared.size(), "encoding=\"CP932\"");
  if (!plat::fs::WriteWholeFile(winPath, checked)) return false;
  const std::string host = plat::fs::ToHostPath(winPath);
  return std::system(("xmllint --noout '" + host + "' >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace

class OpenSaveFuzzTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    plat::fs::MakeFolders("C:\\out");
  }
  // Opens the file through the hub's button, as a person does.
  void Open(int button, const std::string& path) {
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(path);
    ui::ClickControl(button);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
  }
};

TEST_F(OpenSaveFuzzTest, EverySaveOfAMutatedInputIsValidText) {
  const bool lint = HaveXmllint();
  struct Seed {
    const char* fixture;
    const char* name;
    int button;
  } seeds[] = {
      {"bed/BED0400.XML", "in.xml", 1034},  {"bed/BED0300.XML", "in.xml", 1034},
      {"bed/BED0210.XML", "in.xml", 1034},  {"tivra.zqw", "in.zqw", 1016},
      {"soil.jdw", "in.jdw", 1016},         {"rock.gdw", "in.gdw", 1016},
  };
  // A current-version file: the 4.00 example opened and saved.
  std::string current;
  {
    WriteData("..\\..\\in\\seed.xml", Fixture("bed/BED0400.XML"));
    Open(1034, "C:\\in\\seed.xml");
    ASSERT_TRUE(WriteBoringExchangeFile("C:\\out\\BED0001.XML", 127).written);
    ASSERT_TRUE(plat::fs::ReadWholeFile("C:\\out\\BED0001.XML", current));
  }
  std::mt19937 rng(20261212);
  int saves = 0;
  for (int round = 0; round < 14; ++round) {
    for (const Seed& seed : seeds) {
      const std::string source = round % 2 == 0 && seed.button == 1034 ? current : Fixture(seed.fixture);
      const std::string in = std::string("C:\\in\\") + seed.name;
      ASSERT_TRUE(plat::fs::WriteWholeFile(in, Mutate(source, rng)));
      Open(seed.button, in);
      // An import leaves the header to the header page: its defaults here.
      if (!DataExists("Ztmp0.tmp")) WriteData("Ztmp0.tmp", ComposeRecord(HeaderFragmentLines, {"1", ""}));
      const std::string out = plat::Format("C:\\out\\BED%04d.XML", round);
      if (!WriteBoringExchangeFile(out, 127).written) continue;
      ++saves;
      std::string bytes;
      ASSERT_TRUE(plat::fs::ReadWholeFile(out, bytes));
      SCOPED_TRACE(std::string(seed.fixture) + plat::Format(" round %d", round));
      EXPECT_TRUE(ValidCp932(bytes));
      if (lint) {
        EXPECT_TRUE(WellFormed(bytes, "C:\\out\\check.xml"));
      }
    }
  }
  EXPECT_GT(saves, 40);
}
