// Delivery XML tests: the real delivery's files and their public DTDs
// checked in under fixtures/, and xmllint run on bytes we wrote.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/common/source_fixture.h"
#include "tests/common/test_folder.h"

// The path and the bytes of a file under tests/borlex/delivery/fixtures/.
inline std::string DeliveryFixturePath(const std::string& name) {
  return std::string(TEST_SOURCE_DIR) + "/borlex/delivery/fixtures/" + name;
}
inline std::string ReadDeliveryFixture(const std::string& name) {
  return ReadSourceFixture("borlex/delivery/fixtures/" + name);
}

// True when xmllint accepts bytes written to a scratch file named name:
// well-formed, and valid against fixtures/dtd/<dtd> when dtd is given.
// A missing xmllint is a failure: ./run test installs it.
inline bool XmllintAccepts(const std::string& bytes, const std::string& name, const std::string& dtd = "") {
  if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
    ADD_FAILURE() << "xmllint is missing: ./run test installs libxml2-utils";
    return false;
  }
  const std::filesystem::path folder = TestScratchFolder("xmllint");
  std::filesystem::create_directories(folder);
  const std::string path = (folder / name).string();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  std::string cmd = "xmllint --noout ";
  if (!dtd.empty()) cmd += "--dtdvalid '" + DeliveryFixturePath("dtd/" + dtd) + "' ";
  cmd += "'" + path + "'";
  return std::system(cmd.c_str()) == 0;
}
