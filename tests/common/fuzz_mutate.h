// Mutations of a real file for the fuzz tests of outside-file readers: 1 to
// maxEdits edits, each a piece put in, a run cut out, a byte changed or (with
// repeatLines) a line repeated up to 320 times so that lists run past their
// limits.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

inline std::string MutateBytes(std::mt19937& rng, std::string s, const std::vector<std::string>& pieces,
                               int maxEdits, bool repeatLines = false) {
  const int edits = 1 + static_cast<int>(rng() % static_cast<unsigned>(maxEdits));
  const unsigned kinds = repeatLines ? 4 : 3;
  for (int i = 0; i < edits; ++i) {
    const std::size_t at = s.empty() ? 0 : rng() % s.size();
    const unsigned kind = rng() % kinds;
    if (kind == 0) {
      s.insert(at, pieces[rng() % pieces.size()]);
    } else if (kind == 1) {
      if (!s.empty()) s.erase(at, 1 + rng() % 40);
    } else if (kind == 2 && repeatLines) {
      const std::size_t start = s.rfind('\n', at);
      const std::size_t from = start == std::string::npos ? 0 : start + 1;
      const std::size_t end = s.find('\n', at);
      const std::string line = s.substr(from, end == std::string::npos ? std::string::npos : end - from + 1);
      std::string copies;
      for (int n = 1 + static_cast<int>(rng() % 320); n > 0; --n) copies += line;
      s.insert(from, copies);
    } else if (!s.empty()) {
      s[at] = static_cast<char>(rng() % 256);
    }
  }
  return s;
}
