// A drive C set up for the delivery dialogs: the soil-test codes of three
// data-sheet kinds and the head files a data-sheet program leaves for them
// (version 04), with the folders C:\in and C:\out.
#pragma once

#include <string>

#include "borlex/settings/options.h"
#include "platform/fs.h"
#include "tests/borlex/borlex_fixture.h"

// A data-sheet head file for root naming dtd; its version is the DTD name's
// ("A1204_04.DTD": "04").
inline std::string SheetHead(const std::string& root, const std::string& dtd) {
  const std::string version = dtd.substr(6, 2);
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE " + root + " SYSTEM \"" + dtd +
         "\">\r\n<" + root + " DTD_version=\"" + version + "\">\r\nBORLEX2026\r\n";
}

// The soil-test codes (GrndCode.ndx) of the three kinds.
inline constexpr const char* kDeliveryGrndCodes =
    "A1204,土の粒度試験,JIS A 1204,JGS 0131,A1204_04\r\n"
    "B1314,単孔を利用した透水試験,,JGS 1314,B1314_04\r\n"
    "B0051,地盤材料の工学的分類,,JGS 0051,B0051_04\r\n";

class DeliveryDialogFixture : public BorlexTest {
 protected:
  void SetUp() override {
    BorlexTest::SetUp();
    WriteData("Scs.ndx", "610\r\n");
    WriteData("GrndCode.ndx", kDeliveryGrndCodes);
    WriteData("A2026\\A1204.ndx", SheetHead("土の粒度試験データシート情報", "A1204_04.DTD"));
    WriteData("A2026\\B1314.ndx", SheetHead("単孔を利用した透水試験データシート情報", "B1314_04.DTD"));
    WriteData("A2026\\B0051.ndx", SheetHead("地盤材料の工学的分類データシート情報", "B0051_04.DTD"));
    borlex::InitFoldersAndOptions();
    plat::fs::MakeFolders("C:\\in");
    plat::fs::MakeFolders("C:\\out");
    fe.Reset();
  }
};
