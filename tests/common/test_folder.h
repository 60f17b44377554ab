// The scratch folder of the running test: BORLEX_TEST_TMP (or /tmp/borlex_test)
// / area / Suite.Test. Suite and test together, since test names repeat across
// suites and ctest runs tests side by side.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path TestScratchFolder(const std::string& area) {
  const char* base = std::getenv("BORLEX_TEST_TMP");
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no_test";
  for (char& c : name)
    if (c == '/') c = '_';  // parameterised suites and tests carry a slash
  return std::filesystem::path(base && *base ? base : "/tmp/borlex_test") / area / name;
}
