// A test that opens exchange files with the hub's 開く and saves them: a
// fresh data folder with the options, the folder C:\in, a header fragment.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "common/element_reader.h"
#include "common/open_account.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

// The non-blank element values of a file, as (element, value) in CP932.
using ElementValues = std::multiset<std::pair<std::string, std::string>>;
inline ElementValues ElementValuesOf(const std::string& xml) {
  ElementValues values;
  borlex::ElementReader in(xml);
  borlex::XmlToken t;
  while (in.Next(t))
    if (t.kind == borlex::XmlToken::Kind::Element && !t.value.empty())
      values.insert({std::string(t.name), borlex::XmlValueText(t.value)});
  return values;
}

class HubOpenSaveTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    borlex::InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    fe.Reset();
  }
  // bytes opened with the hub's 開く and saved: the file written ("" when
  // the save wrote none); the open's messages in said, its account in
  // openEntries.
  std::string OpenAndSave(const std::string& bytes) {
    WriteData("Ztmp0.tmp", borlex::ComposeRecord(borlex::HeaderFragmentLines, {"1", ""}));
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\BED0001.XML", bytes));
    {
      borlex::CBoringExchangeDlg hub;
      hub.Create();
      fe.Reset();
      fe.QueueFile("C:\\in\\BED0001.XML");
      ui::ClickControl(1034);
      EXPECT_EQ(hub.GetDlgItemText(1006), "C:\\in\\BED0001.XML");
      said.clear();
      for (const auto& m : fe.Messages()) said.push_back(m.text);
      openEntries = borlex::CurrentOpenAccount().Entries();
      hub.EndDialog(ui::IDCANCEL);
      ui::CloseEndedModeless();
    }
    std::string saved;
    EXPECT_TRUE(borlex::WriteBoringExchangeFile("C:\\in\\S.XML", 127).written);
    plat::fs::ReadWholeFile("C:\\in\\S.XML", saved);
    return saved;
  }
  std::vector<std::string> said;
  std::vector<borlex::AccountEntry> openEntries;  // the account of the last open
  // The first line of the message after the last open: the file it names.
  static std::string Opened() { return borlex::CurrentOpenAccount().Source() + " を開きました.\n"; }
};
