// The same file in other encodings, made with iconv's own converters (the
// iconv command), independent of the program's reading: a UTF-8 file's
// Shift_JIS twin (declaration set to Shift_JIS, CP932 bytes) and UTF-8 text
// as UTF-16 with a byte-order mark.
#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/common/test_folder.h"

// bytes passed through `iconv -f from -t to`; "" when iconv fails.
inline std::string IconvBytes(const std::string& bytes, const std::string& from, const std::string& to) {
  const std::filesystem::path folder = TestScratchFolder("iconv");
  std::filesystem::create_directories(folder);
  const std::string in = (folder / "in").string(), out = (folder / "out").string();
  std::ofstream(in, std::ios::binary) << bytes;
  const std::string cmd = "iconv -f " + from + " -t " + to + " '" + in + "' > '" + out + "' 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) return "";
  std::ifstream o(out, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(o), {});
}

// The first encoding="..." value replaced by encoding.
inline std::string WithDeclaredEncoding(std::string text, const std::string& encoding) {
  const std::size_t at = text.find("encoding=\"");
  if (at == std::string::npos || at > 200) return text;
  const std::size_t from = at + 10, to = text.find('"', from);
  return text.replace(from, to - from, encoding);
}

// A UTF-8 file as the same file in Shift_JIS.
inline std::string ShiftJisTwin(const std::string& utf8) {
  return IconvBytes(WithDeclaredEncoding(utf8, "Shift_JIS"), "UTF-8", "CP932");
}

// A CP932 file as the same file in UTF-8.
inline std::string Utf8Twin(const std::string& cp932) {
  return WithDeclaredEncoding(IconvBytes(cp932, "CP932", "UTF-8"), "UTF-8");
}

// UTF-8 text as UTF-16 (little-endian) with its byte-order mark.
inline std::string Utf16WithBom(const std::string& utf8) {
  return "\xFF\xFE" + IconvBytes(utf8, "UTF-8", "UTF-16LE");
}

// The non-empty element values of an XML text ("<a>v</a>").
inline int CountValues(const std::string& xml) {
  int n = 0;
  for (std::size_t gt = xml.find('>'); gt != std::string::npos; gt = xml.find('>', gt + 1)) {
    const std::size_t lt = xml.find('<', gt);
    if (lt == std::string::npos) break;
    if (lt > gt + 1 && lt + 1 < xml.size() && xml[lt + 1] == '/' &&
        xml.find_first_not_of(" \t\r\n", gt + 1) < lt)
      ++n;
  }
  return n;
}
