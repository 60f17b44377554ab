// The bytes of a file checked in under tests/, by its path below tests/
// (empty when it is missing).
#pragma once

#include <fstream>
#include <iterator>
#include <string>

inline std::string ReadSourceFixture(const std::string& path) {
  std::ifstream in(std::string(TEST_SOURCE_DIR) + "/" + path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
