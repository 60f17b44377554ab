// The hub's 柱状図 開く of a log, then 保存 of the exchange file: what the
// tests that follow a log to BEDnnnn.XML share.
#pragma once

#include <string>

#include "borlex/bed_save.h"
#include "borlex/exchange_hub.h"
#include "platform/fs.h"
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
