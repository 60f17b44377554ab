// Mutations inside the element values of a real file, for the tests that
// open mutated files and count the values kept, named and lost: the places
// where a value's characters stand, and characters written as references.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/text.h"

// The places inside element values ("<a>here</a>") of a text, at character
// boundaries of its encoding (CP932 or UTF-8).
inline std::vector<std::size_t> ValuePlaces(const std::string& text, bool utf8) {
  std::vector<std::size_t> places;
  bool inValue = false;
  for (std::size_t p = 0; p < text.size(); p += utf8 ? 1 : plat::CharLength(text, p)) {
    const char c = text[p];
    if (c == '>') inValue = true;
    else if (c == '<') inValue = false;
    else if (inValue && c != '\r' && c != '\n' && c != ' ' && c != '\t' &&
             (!utf8 || (static_cast<unsigned char>(c) & 0xC0) != 0x80))
      places.push_back(p);
  }
  return places;
}

// The CP932 characters of a text as character references (decimal and
// hexadecimal in turn), in up to count values chosen by rng.
inline std::string AsReferences(const std::string& cp932, std::mt19937& rng, int count) {
  std::vector<std::size_t> places = ValuePlaces(cp932, false);
  std::set<std::size_t> chosen;
  for (int i = 0; i < count && !places.empty(); ++i) chosen.insert(places[rng() % places.size()]);
  std::string out;
  bool hex = false;
  for (std::size_t p = 0; p < cp932.size();) {
    const std::size_t len = plat::CharLength(cp932, p);
    if (chosen.count(p)) {
      // From there to the end of the value, every character.
      while (p < cp932.size() && cp932[p] != '<') {
        const std::size_t n = plat::CharLength(cp932, p);
        const std::string utf8 = plat::Cp932ToUtf8(cp932.substr(p, n));
        const std::uint32_t cp = plat::Utf8CodePoint(utf8);
        // White space stays as it is: a referenced blank is no blank the
        // reader trims.
        if (cp == '&' || cp <= 0x20 || utf8 == "?") {
          out.append(cp932, p, n);
        } else {
          out += plat::Format(hex ? "&#x%X;" : "&#%u;", static_cast<unsigned>(cp));
          hex = !hex;
        }
        p += n;
      }
      continue;
    }
    out.append(cp932, p, len);
    p += len;
  }
  return out;
}

// Three odd references put in values of a CP932 text, chosen by rng among
// characters CP932 lacks, a NUL, an unknown entity and a bare ampersand.
inline std::string WithOddReferences(std::string cp932, std::mt19937& rng) {
  const std::vector<std::size_t> places = ValuePlaces(cp932, false);
  if (places.empty()) return cp932;
  std::set<std::size_t, std::greater<>> at;
  for (int n = 0; n < 3; ++n) at.insert(places[rng() % places.size()]);
  static const char* const kOdd[] = {"Caf&#233;", "&#x1F600;", "&#0;", "&nbsp;", " & "};
  for (std::size_t p : at) cp932.insert(p, kOdd[rng() % 5]);
  return cp932;
}
