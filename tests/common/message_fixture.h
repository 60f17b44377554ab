// A headless front end for each test, with the string-table texts the core
// helpers show.
#pragma once

#include <gtest/gtest.h>

#include "platform/ui/cursor.h"
#include "platform/ui/headless.h"
#include "platform/ui/msgbox.h"

class HeadlessCoreTest : public ::testing::Test {
 protected:
  static constexpr const char* kText901 = "追加できません.";
  static constexpr const char* kText4016 = "入力データ形式が不正です。\n仮数部の範囲は 1．00～9．99";
  static constexpr const char* kText4017 = "入力データ形式が不正です。\n x．xxE-x 形式にして下さい";

  void SetUp() override {
    ui::RegisterString(901, kText901);
    ui::RegisterString(4016, kText4016);
    ui::RegisterString(4017, kText4017);
    ui::SetFrontEnd(&fe);
    ui::ResetCursor();
  }
  void TearDown() override { ui::SetFrontEnd(nullptr); }
  ui::Headless fe;
};
