// The hub's 柱状図 開く of a log, then 保存 of the exchange file: what the
// tests that follow a log to BEDnnnn.XML share.
#pragma once

#include <string>

#include "borlex/bed_save.h"
#include "common/open_account.h"
#include "borlex/exchange_hub.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/input.h"
#include "tests/borlex/borlex_fixture.h"

class LogToExchangeFileTest : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    borlex::InitFoldersAndOptions();
    fe.Reset();
    plat::fs::MakeFolders("C:\\in");
  }
  // Opens bytes as the log C:\in\log.<extension>, then saves the exchange
  // file: its bytes.
  std::string OpenAndSave(const std::string& bytes, const std::string& extension) {
    const std::string path = "C:\\in\\log." + extension;
    EXPECT_TRUE(plat::fs::WriteWholeFile(path, bytes));
    borlex::CBoringExchangeDlg hub;
    hub.Create();
    fe.Reset();
    fe.QueueFile(path);
    ui::ClickControl(1016);
    EXPECT_EQ(hub.GetDlgItemText(1006), path);
    hub.EndDialog(ui::IDCANCEL);
    ui::CloseEndedModeless();
    EXPECT_TRUE(borlex::WriteBoringExchangeFile("C:\\in\\BED0001.XML", 127).written);
    std::string xml;
    plat::fs::ReadWholeFile("C:\\in\\BED0001.XML", xml);
    return xml;
  }
};

namespace log_xml {

// Calls each(at, body, end) for every element block named tag in xml, in
// order: at its start tag, body past the start tag's line, end past the end
// tag's line.
template <class Each>
void ForEachBlock(const std::string& xml, const std::string& tag, Each each) {
  const std::string open = "<" + tag + ">\r\n", close = "</" + tag + ">\r\n";
  for (std::size_t at = xml.find(open); at != std::string::npos; at = xml.find(open, at + 1)) {
    const std::size_t end = xml.find(close, at);
    if (end == std::string::npos) break;
    each(at, at + open.size(), end + close.size());
  }
}

// The lines of the element blocks named tag in xml, in order.
inline std::string Blocks(const std::string& xml, const std::string& tag) {
  std::string out;
  ForEachBlock(xml, tag, [&](std::size_t at, std::size_t, std::size_t end) { out += xml.substr(at, end - at); });
  return out;
}

// The element blocks named tag in xml, each as its leaves "a|b|c", one a line.
inline std::string Records(const std::string& xml, const std::string& tag) {
  std::string out;
  ForEachBlock(xml, tag, [&](std::size_t, std::size_t p, std::size_t end) {
    std::string row;
    bool first = true;
    while (p < end) {
      const std::size_t gt = xml.find('>', p);
      const std::size_t lt = xml.find('<', gt);
      if (gt == std::string::npos || lt == std::string::npos || lt > end) break;
      if (xml[p + 1] != '/') {
        row += (first ? "" : "|") + xml.substr(gt + 1, lt - gt - 1);
        first = false;
      }
      p = xml.find("\r\n", lt);
      if (p == std::string::npos) break;
      p += 2;
    }
    out += row + "\n";
  });
  return out;
}

// A leaf's text with the five predefined entities read back.
inline std::string Unescape(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    static const std::pair<const char*, char> kEntities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
    bool done = false;
    for (const auto& [name, c] : kEntities)
      if (s.compare(i, std::string(name).size(), name) == 0) {
        out += c;
        i += std::string(name).size();
        done = true;
        break;
      }
    if (!done) out += s[i++];
  }
  return out;
}

// The lines of the open's account under heading, each "item line".
inline std::string Said(const char* heading) {
  std::string out;
  for (const auto& e : borlex::CurrentOpenAccount().Entries())
    if (e.heading == heading) out += plat::Format("%s %d\n", e.item.c_str(), e.line);
  return out;
}

}  // namespace log_xml
