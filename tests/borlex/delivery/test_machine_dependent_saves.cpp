// Machine-dependent characters in the files the dialogs save: a value holding
// one is written as typed and named in one message after the save; every
// file saved from the fixtures without one is read by a strict Shift_JIS
// reader (xmllint, whose iconv decoder refuses the NEC and IBM rows), and a
// file that holds one is refused by it and named by the save.
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "borlex/delivery/boring_mgmt_dlg.h"
#include "borlex/delivery/corepic_dlg.h"
#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/grndtst_mgmt_dlg.h"
#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/othrfls_mgmt_dlg.h"
#include "borlex/delivery/soil_test_list_dlg.h"
#include "borlex/exchange_hub.h"
#include "common/machine_dependent.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

constexpr int kOpenButton = 1034;

const char* const kHeading =
    "機種依存文字があります. 値は入力のまま保存しました.\n"
    "厳密な Shift_JIS の読み手と電子納品のチェックは受け付けません.\n";

// What xmllint says of a file: its exit code and its messages.
struct Lint {
  int status = -1;
  std::string said;
};
Lint RunXmllint(const std::string& windowsPath) {
  Lint lint;
  const std::string cmd = "xmllint --noout '" + plat::fs::ToHostPath(windowsPath) + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (p == nullptr) return lint;
  std::array<char, 512> buffer{};
  std::size_t n = 0;
  while ((n = std::fread(buffer.data(), 1, buffer.size(), p)) > 0) lint.said.append(buffer.data(), n);
  lint.status = pclose(p);
  return lint;
}

bool HaveXmllint() { return std::system("command -v xmllint >/dev/null 2>&1") == 0; }

}  // namespace

class MachineDependentSaveTest : public DeliveryDialogFixture {
 protected:

 public:
  // source opened by the dialog's 開く, a field typed (when field is not 0)
  // and saved by 保存 as out: the bytes written; the save's messages in said.
  template <class Dialog>
  std::string OpenTypeAndSave(const std::string& source, const std::string& name, const std::string& out,
                              int field = 0, const std::string& value = {}) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, source));
    auto dlg = std::make_unique<Dialog>();
    dlg->Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\" + name);
    ui::ClickControl(kOpenButton);
    if (field != 0) ui::TypeText(field, value);
    fe.Reset();
    fe.QueueFile(out);
    ClickSaveAsItIs(fe, *dlg);
    EXPECT_TRUE(dlg->IsEnded());
    said.clear();
    for (const auto& m : fe.Messages()) said.push_back(m.id >= 0 ? std::to_string(m.id) : m.text);
    std::string bytes;
    plat::fs::ReadWholeFile(out, bytes);
    return bytes;
  }

  // A boring exchange file opened through the hub and saved by its 保存.
  std::string OpenAndSaveThroughHub(const std::string& source, const std::string& name, const std::string& out) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, source));
    CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\" + name);
    ui::ClickControl(kOpenButton);
    fe.Reset();
    fe.QueueFile(out);
    ui::ClickControl(ui::IDOK);
    EXPECT_TRUE(hub.IsEnded());
    if (!hub.IsEnded()) hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    said.clear();
    for (const auto& m : fe.Messages()) said.push_back(m.id >= 0 ? std::to_string(m.id) : m.text);
    std::string bytes;
    plat::fs::ReadWholeFile(out, bytes);
    return bytes;
  }

  std::vector<std::string> said;
};

// Each kind of file a dialog saves: a field typed once plain and once with
// ①; the second file is the first with ① in that value, byte for byte, and
// only the second save names the element and the character.
TEST_F(MachineDependentSaveTest, ATypedCharacterIsWrittenAsTypedAndNamedAfterTheSave) {
  using Save = std::function<std::string(MachineDependentSaveTest&, const std::string& value, const std::string& out)>;
  auto through = [](auto* kind, const char* fixture, const char* name, int field) -> Save {
    return [=](MachineDependentSaveTest& t, const std::string& value, const std::string& out) {
      using Dialog = std::remove_pointer_t<decltype(kind)>;
      return t.OpenTypeAndSave<Dialog>(ReadDeliveryFixture(fixture), name, out, field, value);
    };
  };
  struct Case {
    const char* kind;
    Save save;
    const char* tag;      // the element of the field
    const char* element;  // its name in the message
  } cases[] = {
      {"BORING", through(static_cast<CBoringMgmtDlg*>(nullptr), "BORING.XML", "BORING.XML", kCommentFieldId),
       "コメント", "BORING/コメント"},
      {"COREPIC", through(static_cast<CCorePicDlg*>(nullptr), "COREPIC.XML", "COREPIC.XML", kCommentFieldId),
       "コメント", "COREPICTURE/コメント"},
      {"OTHRFLS", through(static_cast<COthrFlsMgmtDlg*>(nullptr), "OTHRFLS.XML", "OTHRFLS.XML", kCommentFieldId),
       "コメント", "OTHERFILES/コメント"},
      {"GRNDTST", through(static_cast<CGrndTstMgmtDlg*>(nullptr), "GRNDTST.XML", "GRNDTST.XML", kCommentFieldId),
       "コメント", "GRNDTEST/コメント"},
      {"soil-test list", through(static_cast<CSoilTestListDlg*>(nullptr), "STB0002.XML", "STB0002.XML", 1000),
       "調査名", "標題情報/調査名"},
      {"data sheet", through(static_cast<CDataSheetXmlDlg*>(nullptr), "TS000001.XML", "TS000001.XML", 1003),
       "試験者", "標題情報/試験者"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string plain = c.save(*this, "地質 調査", "C:\\out\\" + std::to_string(++n) + ".XML");
    EXPECT_TRUE(said.empty());
    const std::string marked = c.save(*this, "地質① 調査①㈱", "C:\\out\\" + std::to_string(++n) + ".XML");
    EXPECT_EQ(said, std::vector<std::string>{std::string(kHeading) + "　<" + c.element + ">　①×2　㈱\n"});
    const std::string tag = c.tag;
    const std::string from = "<" + tag + ">地質 調査</" + tag + ">";
    const std::size_t at = plain.find(from);
    ASSERT_NE(at, std::string::npos);
    std::string expected = plain;
    expected.replace(at, from.size(), "<" + tag + ">地質① 調査①㈱</" + tag + ">");
    EXPECT_EQ(marked, expected);
  }
}

// Every kind of file we write, opened from the fixtures through its dialog
// and saved through it: a strict Shift_JIS reader reads each file that the
// save did not name, without an encoding error; a file the save named is one
// it refuses (the fixtures' own values hold such characters).
TEST_F(MachineDependentSaveTest, AStrictReaderReadsEverySavedFileTheSaveDidNotName) {
  if (!HaveXmllint()) GTEST_SKIP() << "xmllint is missing: ./run test installs libxml2-utils";
  struct Saved {
    std::string source, path, bytes;
    std::vector<std::string> said;
  };
  std::vector<Saved> saved;
  auto keep = [&](const std::string& source, const std::string& path, const std::string& bytes) {
    saved.push_back({source, path, bytes, said});
  };
  const std::string bedFolder = "borlex/import/fixtures/bed/";
  for (const char* name : {"BED0110.XML", "BED0210.XML", "BED0300.XML", "BED0400.XML",
                           "BOREHOLE_FUKUI_18000210472001945-BED0002.xml", "BOREHOLE_FUKUI_BED10418000011186.xml",
                           "BOREHOLE_FUKUI_VER4_18000230652004105-BED0004.xml",
                           "BOREHOLE_KIK-NET_BED10121000020023.xml", "DELIVERY_2.10_soil.XML",
                           "DELIVERY_3.00_rock_drilling_water.XML", "DELIVERY_3.00_rock_judgement_tables.XML"}) {
    const std::string out = std::string("C:\\out\\saved_") + name;
    keep(name, out, OpenAndSaveThroughHub(ReadSourceFixture(bedFolder + name), name, out));
  }
  struct Delivery {
    const char* fixture;
    std::function<std::string(MachineDependentSaveTest&, const std::string&, const std::string&)> save;
  };
  auto with = [](auto* kind, const char* name) {
    return [=](MachineDependentSaveTest& t, const std::string& source, const std::string& out) {
      using Dialog = std::remove_pointer_t<decltype(kind)>;
      return t.OpenTypeAndSave<Dialog>(source, name, out);
    };
  };
  const Delivery deliveries[] = {
      {"BORING.XML", with(static_cast<CBoringMgmtDlg*>(nullptr), "BORING.XML")},
      {"older/BORING_1.50.XML", with(static_cast<CBoringMgmtDlg*>(nullptr), "BORING.XML")},
      {"COREPIC.XML", with(static_cast<CCorePicDlg*>(nullptr), "COREPIC.XML")},
      {"older/COREPIC_1.10.XML", with(static_cast<CCorePicDlg*>(nullptr), "COREPIC.XML")},
      {"OTHRFLS.XML", with(static_cast<COthrFlsMgmtDlg*>(nullptr), "OTHRFLS.XML")},
      {"GRNDTST.XML", with(static_cast<CGrndTstMgmtDlg*>(nullptr), "GRNDTST.XML")},
      {"STB0002.XML", with(static_cast<CSoilTestListDlg*>(nullptr), "STB0001.XML")},
      {"older/STB0001_3.00.XML", with(static_cast<CSoilTestListDlg*>(nullptr), "STB0001.XML")},
      {"older/STLIST_2.10_two_sites.XML", with(static_cast<CSoilTestListDlg*>(nullptr), "STB0001.XML")},
      {"TS001001.XML", with(static_cast<CDataSheetXmlDlg*>(nullptr), "TS001001.XML")},
      {"TS000001.XML", with(static_cast<CDataSheetXmlDlg*>(nullptr), "TS000001.XML")},
      {"older/TS001004_03.XML", with(static_cast<CDataSheetXmlDlg*>(nullptr), "TS001004.XML")},
  };
  int n = 0;
  for (const Delivery& d : deliveries) {
    const std::string out = "C:\\out\\" + std::to_string(++n) + ".XML";
    keep(d.fixture, out, d.save(*this, ReadDeliveryFixture(d.fixture), out));
  }

  int named = 0;
  for (const Saved& s : saved) {
    SCOPED_TRACE(s.source);
    ASSERT_FALSE(s.bytes.empty());
    const std::string message = MachineDependentMessage(s.bytes);
    bool saidIt = false;
    for (const std::string& text : s.said) saidIt = saidIt || (!message.empty() && text == message);
    EXPECT_EQ(saidIt, !message.empty());
    const Lint lint = RunXmllint(s.path);
    const bool encodingError = lint.said.find("encoding error") != std::string::npos;
    if (message.empty()) {
      EXPECT_FALSE(encodingError) << lint.said;
      EXPECT_EQ(lint.status, 0) << lint.said;
    } else {
      ++named;
      EXPECT_TRUE(encodingError) << plat::Cp932ToUtf8(message);
      std::printf("%s: %s", s.source.c_str(), plat::Cp932ToUtf8(message).c_str());
    }
  }
  // One fixture holds "ⅲ" (IBM row) in a boring name: that file, saved, is
  // named, and the only one.
  EXPECT_EQ(named, 1);
  for (const Saved& s : saved)
    if (s.source == "BOREHOLE_FUKUI_BED10418000011186.xml") {
      const std::string message = MachineDependentMessage(s.bytes);
      EXPECT_NE(message.find("\xFA\x42"), std::string::npos) << plat::Cp932ToUtf8(message);
    }
}
