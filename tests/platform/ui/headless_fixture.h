// A fresh headless front end for each test.
#pragma once

#include <gtest/gtest.h>

#include "platform/text.h"
#include "platform/ui/cursor.h"
#include "platform/ui/headless.h"
#include "tests/platform/ui/demo_dialog.h"

// Literals are CP932; transcripts and scripts are UTF-8.
inline std::string U8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::SetFrontEnd(&fe);
    ui::ResetCursor();
    demo::RegisterStrings();
  }
  void TearDown() override { ui::SetFrontEnd(nullptr); }
  ui::Headless fe;
};
