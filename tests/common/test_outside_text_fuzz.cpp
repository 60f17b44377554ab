// Any bytes through the decoding of outside files: no crash, no overrun, and
// what comes out is CP932 text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/outside_text.h"
#include "platform/text.h"
#include "tests/common/fuzz_mutate.h"

using namespace borlex;

namespace {
// A literal with its NUL bytes.
template <std::size_t N>
std::string Bytes(const char (&s)[N]) {
  return std::string(s, N - 1);
}
}  // namespace

TEST(OutsideTextFuzz, AnyBytesDecodeToCp932) {
  const std::string seeds[] = {
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a><b x=\"\xE3\x81\x82\">\xF0\xA0\xAE\xB7</b><!-- < --></a>\n",
      "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"shift_jis\"?><a>\xE5\xB2\xA9</a>",
      Bytes("\xFF\xFE<\0?\0x\0m\0l\0 \0?\0>\0<\0a\0>\0=\xD8\0\xDC<\0/\0a\0>\0"),
      Bytes("\xFE\xFF\0<\0a\0>\xD8\x3D\0<\0/\0a\0>"),
      "<?xml version='1.0' encoding = 'Windows-31J' ?><a>\x88\x9F</a>",
      "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><a>\xA4\xA2</a>",
  };
  const std::vector<std::string> pieces = {"\xF0", "\xE3\x81", "\x81", "<", "</", ">", "\"", "encoding=\"",
                                           "?>", "<!--", "\xFF\xFE", "\0", "\xED\xA0\x80", "UTF-16"};
  std::mt19937 rng(69);
  for (const std::string& seed : seeds) {
    for (int i = 0; i < 3000; ++i) {
      const std::string bytes = MutateBytes(rng, seed, pieces, 6);
      const OutsideText read = DecodeOutsideText(bytes);
      // A text that was decoded comes out as whole CP932 characters.
      if (read.text != bytes) {
        EXPECT_TRUE(plat::IsWellFormedCp932(read.text));
      }
    }
  }
}
