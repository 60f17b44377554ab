#include <gtest/gtest.h>

#include "common/format_detect.h"

using namespace borlex;

TEST(FormatDetect, EverySignatureAndTheNearMisses) {
  struct Case {
    std::string line;
    int code;
  } cases[] = {
      {"<ボーリング情報 DTD_version=\"5.00\">", 205},
      {"<ボーリング情報 DTD_version=\"4.00\">", 204},
      {"<ボーリング情報 DTD_version=\"3.00\">", 203},
      {"<ボーリング情報 DTD_version=\"2.10\">", 202},
      {"<ボーリング情報 DTD_version=\"2.01\">", 201},
      {"<ボーリング情報 DTD_version=\"2.00\">", 200},
      {"<ボーリング情報 DTD_version=\"1.10\">", 209},
      {"<ボーリング情報 DTD_version=\"5.00\">\r\n", 205},  // a line end left on counts in the length only
      {"DTD_version=\"5.00\"", 205},
      {"version 5.00", 0},                                 // the bare number is no signature
      {"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", 0},
      {"$$_JAPAW100", 510},
      {"$$_JASTL1xx", 509},
      {"$$_JASTL1 $$_JAPAW1", 510},  // order of the table, not of the line
      {"$$_JPAWLG5", 500},
      {"$$_PGPAWLG5", 480},
      {"$$_BPAWLG1", 490},
      {"$$_HPAWLG1", 600},
      {"xTPJ", 2},
      // Never across half a double-byte character: a "T" or "G" after a lead
      // byte is the second byte of its character.
      {"\x83TPJ1", 0},
      {"\x83GTJ1", 0},
      {"\x83\x54TPJ1", 2},
      {"TPJ", 0},                    // 3 bytes: too short
      {"GTJ data", 3},
      {"GTJ TPJ", 2},
      {"$$_SWJPAWLG3", 300},
      {"$$_SWCPAWLG3", 302},
      {"$$_MIZPAWLG3", 20},
      {"$$_LLPAWLG3", 25},
      {"$$_PRPAWLG3", 26},
      {"$$_PDCPAWLG1", 27},
      {"$$_ZVKQZ", 73},
      {"$$_ZJPAWLG", 70},
      {"$$_ZGPAWLG", 71},
      {"$$_ZSPAWLG", 72},
      {"$$_jpawlg5", 0},             // case counts
      {"", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectDataFileFormat(c.line), c.code) << c.line;
}

TEST(FormatDetect, OnlyLinesOfFourTo127BytesAreExamined) {
  std::string sig = "$$_JAPAW100";
  EXPECT_EQ(DetectDataFileFormat(sig + std::string(127 - sig.size(), ' ')), 510);
  EXPECT_EQ(DetectDataFileFormat(sig + std::string(128 - sig.size(), ' ')), 0);
  EXPECT_EQ(DetectDataFileFormat(std::string(200, '$')), 0);
}
