#include "platform/text.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <iconv.h>

#include <cstdint>
#include <functional>
#include <locale.h>

namespace plat {

bool IsCharBoundary(std::string_view s, std::size_t pos) {
  if (pos > s.size()) return false;
  std::size_t p = 0;
  while (p < pos) p += CharLength(s, p);
  return p == pos;
}

namespace {

// True when delim lies at p and ends on a character boundary of s (p itself is
// known to be one).
bool MatchesAt(std::string_view s, std::size_t p, std::string_view delim) {
  if (s.substr(p, delim.size()) != delim) return false;
  const std::size_t end = p + delim.size();
  while (p < end) p += CharLength(s, p);
  return p == end;
}

// The first place of the bytes of d in s at or after from.
std::size_t FindBytes(std::string_view s, std::string_view d, std::size_t from) { return s.find(d, from); }

// A byte below 0x40 is never a trail byte, so wherever it stands a character
// starts (a lead byte before it is a character of its own).
bool IsAlwaysBoundary(char c) { return static_cast<unsigned char>(c) < 0x40; }

// The first character boundary at or after from (from <= s.size()).
std::size_t CharBoundaryAtOrAfter(std::string_view s, std::size_t from) {
  std::size_t p = 0;
  while (p < from) p += CharLength(s, p);
  return p;
}

}  // namespace

std::size_t FindText(std::string_view s, std::string_view delim, std::size_t from) {
  if (delim.empty()) return from <= s.size() ? CharBoundaryAtOrAfter(s, from) : std::string_view::npos;
  // A match at a boundary is a match of the bytes: a plain search first.
  std::size_t q = FindBytes(s, delim, from);
  if (q == std::string_view::npos) return q;
  // Bytes below 0x40 are whole characters wherever they stand.
  bool allLow = true;
  for (char c : delim) allLow = allLow && IsAlwaysBoundary(c);
  if (allLow) return q;
  const char first = delim[0];
  if (IsAlwaysBoundary(first)) {
    // Every place of such a byte is a boundary: only the end is checked.
    for (; q != std::string_view::npos; q = FindBytes(s, delim, q + 1))
      if (MatchesAt(s, q, delim)) return q;
    return std::string_view::npos;
  }
  // Only where the first byte matches is the whole text compared.
  for (std::size_t p = 0; p + delim.size() <= s.size(); p += CharLength(s, p))
    if (p >= from && s[p] == first && MatchesAt(s, p, delim)) return p;
  return std::string_view::npos;
}

std::size_t FindChar(std::string_view s, char c, std::size_t from) {
  return FindText(s, std::string_view(&c, 1), from);
}

std::size_t ReverseFindText(std::string_view s, std::string_view delim) {
  if (delim.empty()) return s.size();
  std::size_t found = std::string_view::npos;
  const char first = delim[0];
  if (IsAlwaysBoundary(first)) {
    for (std::size_t q = s.rfind(delim); q != std::string_view::npos; q = q == 0 ? std::string_view::npos : s.rfind(delim, q - 1))
      if (MatchesAt(s, q, delim)) return q;
    return found;
  }
  for (std::size_t p = 0; p + delim.size() <= s.size(); p += CharLength(s, p))
    if (s[p] == first && MatchesAt(s, p, delim)) found = p;
  return found;
}

std::size_t ReverseFindChar(std::string_view s, char c) {
  return ReverseFindText(s, std::string_view(&c, 1));
}

std::size_t CharBoundaryAtOrBefore(std::string_view s, std::size_t limit) {
  if (limit >= s.size()) return s.size();
  std::size_t p = 0;
  while (true) {
    const std::size_t next = p + CharLength(s, p);
    if (next > limit) return p;
    p = next;
  }
}

std::string CutAtCharBoundary(std::string_view s, std::size_t limit) {
  return std::string(s.substr(0, CharBoundaryAtOrBefore(s, limit)));
}

namespace {

locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return c;
}

}  // namespace

int ParseInt(std::string_view s) {
  const std::string text(s);
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

double ParseNumber(std::string_view s) {
  const std::string text(s);
  if (CLocale() == static_cast<locale_t>(0)) return std::strtod(text.c_str(), nullptr);
  return strtod_l(text.c_str(), nullptr, CLocale());
}

int SaturateToInt(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

bool ParseWholeInt(std::string_view s, int& out) {
  const std::size_t a = s.find_first_not_of(" \t");
  if (a == std::string_view::npos) return false;
  const std::size_t b = s.find_last_not_of(" \t");
  const std::string t(s.substr(a, b - a + 1));
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (end == t.c_str() || *end != '\0' || errno == ERANGE || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

namespace {

// Formatting runs in the C locale whatever the process has set, so numbers
// written to files always use '.'.
class CLocaleScope {
 public:
  CLocaleScope() {
    if (CLocale() != static_cast<locale_t>(0)) previous_ = uselocale(CLocale());
  }
  ~CLocaleScope() {
    if (previous_ != static_cast<locale_t>(0)) uselocale(previous_);
  }
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_ = static_cast<locale_t>(0);
};

}  // namespace

std::string FormatV(const char* fmt, va_list ap) {
  CLocaleScope cLocale;
  char small[256];
  va_list copy;
  va_copy(copy, ap);
  const int n = std::vsnprintf(small, sizeof small, fmt, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<std::size_t>(n) < sizeof small) return std::string(small, static_cast<std::size_t>(n));
  std::string out(static_cast<std::size_t>(n) + 1, '\0');
  va_copy(copy, ap);
  std::vsnprintf(out.data(), out.size(), fmt, copy);
  va_end(copy);
  out.resize(static_cast<std::size_t>(n));
  return out;
}

std::string Format(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  std::string out = FormatV(fmt, ap);
  va_end(ap);
  return out;
}

namespace {

// One conversion descriptor per thread and direction, opened on first use.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts s; skipLength(s, pos) tells how many bytes to drop at an input
  // position iconv refuses, and the replacement (possibly empty) is written
  // instead. Returns false when anything was dropped.
  template <typename Skip>
  bool Convert(std::string_view s, std::string& out, Skip skipLength, std::string_view replacement) {
    return Convert(s, out, skipLength, replacement, [](std::size_t, std::size_t) {});
  }

  // As above; refused(pos, length) is told of each input character dropped.
  template <typename Skip, typename Refused>
  bool Convert(std::string_view s, std::string& out, Skip skipLength, std::string_view replacement,
               Refused refused) {
    out.clear();
    if (!ok()) return Fallback(s, out, replacement);
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    bool clean = true;
    char* in = const_cast<char*>(s.data());
    std::size_t inLeft = s.size();
    char buf[1024];
    while (inLeft > 0) {
      char* o = buf;
      std::size_t oLeft = sizeof buf;
      const std::size_t r = iconv(cd_, &in, &inLeft, &o, &oLeft);
      const int err = errno;
      out.append(buf, static_cast<std::size_t>(o - buf));
      if (r != static_cast<std::size_t>(-1) || err == E2BIG) continue;
      // EILSEQ or EINVAL: drop the offending character and go on.
      const std::size_t pos = static_cast<std::size_t>(in - s.data());
      const std::size_t skip = skipLength(s, pos);
      refused(pos, skip);
      in += skip;
      inLeft -= skip;
      out += replacement;
      clean = false;
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    char* o = buf;
    std::size_t oLeft = sizeof buf;
    iconv(cd_, nullptr, nullptr, &o, &oLeft);
    out.append(buf, static_cast<std::size_t>(o - buf));
    return clean;
  }

 private:
  // Without iconv only ASCII passes.
  static bool Fallback(std::string_view s, std::string& out, std::string_view replacement) {
    bool clean = true;
    for (char c : s) {
      if (static_cast<unsigned char>(c) < 0x80) {
        out += c;
      } else {
        out += replacement;
        clean = false;
      }
    }
    return clean;
  }

  iconv_t cd_;
};

Converter& FromCp932() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

Converter& ToCp932() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}

// A refused CP932 input drops one character: lead and trail together when the
// pair is well formed but unmapped, else the single byte.
std::size_t Cp932SkipLength(std::string_view s, std::size_t pos) { return CharLength(s, pos); }

// A refused UTF-8 input drops a whole well-formed sequence (a character CP932
// cannot hold) or a single byte of a malformed one.
std::size_t Utf8SkipLength(std::string_view s, std::size_t pos) {
  const unsigned char c = static_cast<unsigned char>(s[pos]);
  std::size_t len = 1;
  if (c >= 0xC2 && c <= 0xDF)
    len = 2;
  else if (c >= 0xE0 && c <= 0xEF)
    len = 3;
  else if (c >= 0xF0 && c <= 0xF4)
    len = 4;
  if (pos + len > s.size()) return 1;
  for (std::size_t i = 1; i < len; ++i) {
    const unsigned char t = static_cast<unsigned char>(s[pos + i]);
    if (t < 0x80 || t > 0xBF) return 1;
  }
  return len;
}

}  // namespace

namespace {
// ASCII is the same bytes in CP932 and UTF-8 (paths and tags mostly are).
bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}
}  // namespace

std::string Cp932ToUtf8(std::string_view s) {
  if (IsAscii(s)) return std::string(s);
  std::string out;
  FromCp932().Convert(s, out, Cp932SkipLength, "?");
  return out;
}

bool Utf8ToCp932(std::string_view s, std::string& out) {
  if (IsAscii(s)) {
    out.assign(s);
    return true;
  }
  return ToCp932().Convert(s, out, Utf8SkipLength, "");
}

std::string Utf8ToCp932(std::string_view s) {
  std::string out;
  Utf8ToCp932(s, out);
  return out;
}

std::string Utf8ToCp932Replacing(std::string_view s, char replacement) {
  if (IsAscii(s)) return std::string(s);
  std::string out;
  ToCp932().Convert(s, out, Utf8SkipLength, std::string_view(&replacement, 1));
  return out;
}

std::string Utf8ToCp932Marking(std::string_view s, std::string_view mark,
                               const std::function<void(std::size_t, std::size_t)>& refused) {
  if (IsAscii(s)) return std::string(s);
  std::string out;
  ToCp932().Convert(s, out, Utf8SkipLength, mark, refused);
  return out;
}

bool IsWellFormedUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t len = Utf8SkipLength(s, i);
    if (len == 1) return false;
    const std::uint32_t cp = Utf8CodePoint(s.substr(i, len));
    // Overlong three-byte forms, surrogates and values past U+10FFFF.
    if ((len == 3 && cp < 0x800) || (cp >= 0xD800 && cp <= 0xDFFF) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
      return false;
    i += len;
  }
  return true;
}

bool IsWellFormedCp932(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == 0x80 || c == 0xA0 || c >= 0xFD) return false;
    if (IsLeadByte(c)) {
      if (i + 1 >= s.size() || !IsTrailByte(static_cast<unsigned char>(s[i + 1]))) return false;
      i += 2;
    } else {
      ++i;
    }
  }
  return true;
}

std::uint32_t Utf8CodePoint(std::string_view s) {
  if (s.empty()) return 0;
  const unsigned char c = static_cast<unsigned char>(s[0]);
  std::size_t len = 1;
  std::uint32_t cp = c;
  if (c >= 0xC0 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF7) {
    len = 4;
    cp = c & 0x07;
  } else if (c >= 0x80) {
    return 0xFFFD;
  }
  if (s.size() < len) return 0xFFFD;
  for (std::size_t i = 1; i < len; ++i) cp = cp << 6 | (static_cast<unsigned char>(s[i]) & 0x3F);
  return cp;
}

void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | cp >> 6);
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | cp >> 12);
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | cp >> 18);
    out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Utf16ToUtf8(std::string_view s, bool bigEndian) {
  std::string out;
  out.reserve(s.size() * 3 / 2);
  auto unit = [&](std::size_t i) -> std::uint32_t {
    const auto a = static_cast<unsigned char>(s[i]), b = static_cast<unsigned char>(s[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    std::uint32_t u = unit(i);
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < s.size()) {
      const std::uint32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (u >= 0xD800 && u <= 0xDFFF) u = 0xFFFD;  // an unpaired surrogate
    AppendUtf8(out, u);
  }
  return out;
}

bool ConvertToUtf8(std::string_view s, const std::string& from, std::string& out) {
  out.clear();
  Converter c("UTF-8", from.c_str());
  if (!c.ok()) return false;
  // A byte the encoding does not take stands as U+FFFD; reading goes on.
  c.Convert(s, out, [](std::string_view, std::size_t) { return std::size_t{1}; }, "\xEF\xBF\xBD");
  return true;
}

// & < > " ; and the digits and letters of a reference are all below 0x40 or are
// read only right after '&' (itself below 0x40), so none of them can be a trail
// byte: a plain byte scan is safe on CP932 text.
std::string XmlEscape(std::string_view s, bool attribute) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"':
        if (attribute)
          out += "&quot;";
        else
          out += c;
        break;
      default: out += c; break;
    }
  }
  return out;
}

namespace {

// The reference starting at s[pos] == '&': its byte and its length, or 0 when
// it is not one we turn back into a byte. Character references must name a
// value from 1 to 0x7F (a NUL byte never comes out of a text).
std::size_t ParseReference(std::string_view s, std::size_t pos, char& byte) {
  static const struct {
    std::string_view name;
    char byte;
  } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  const std::string_view rest = s.substr(pos);
  for (const auto& e : kEntities) {
    if (rest.substr(0, e.name.size()) == e.name) {
      byte = e.byte;
      return e.name.size();
    }
  }
  if (rest.size() < 4 || rest[1] != '#') return 0;
  const bool hex = rest[2] == 'x';
  std::size_t i = hex ? 3 : 2;
  const std::size_t firstDigit = i;
  unsigned value = 0;
  for (; i < rest.size() && rest[i] != ';'; ++i) {
    const char c = rest[i];
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = static_cast<unsigned>(c - '0');
    else if (hex && c >= 'a' && c <= 'f')
      digit = static_cast<unsigned>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F')
      digit = static_cast<unsigned>(c - 'A' + 10);
    else
      return 0;
    value = value * (hex ? 16 : 10) + digit;
    if (value >= 0x80) return 0;  // also keeps the value from overflowing
  }
  if (i == rest.size() || i == firstDigit || value == 0) return 0;
  byte = static_cast<char>(value);
  return i + 1;
}

}  // namespace

std::string XmlUnescape(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    char byte;
    const std::size_t len = s[i] == '&' ? ParseReference(s, i, byte) : 0;
    if (len != 0) {
      out += byte;
      i += len;
    } else {
      out += s[i++];
    }
  }
  return out;
}

}  // namespace plat
