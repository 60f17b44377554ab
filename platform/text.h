// CP932 text helpers. Every text inside the programs is a std::string of CP932
// bytes; conversion to UTF-8 happens only at the screen, in scripts and in host
// file names.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace plat {

// A CP932 lead byte: 0x81-0x9F or 0xE0-0xFC.
inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// A byte that can follow a lead byte: 0x40-0x7E or 0x80-0xFC.
inline bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }
// Length in bytes of the character starting at pos (1 or 2; 1 for a lead byte
// at the end of the text or before a byte that cannot be a trail byte, so a
// damaged text never swallows the "\n" or "\" after it; 0 at or past the
// end). Inline: every scan of a text calls it once a character.
inline std::size_t CharLength(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return 0;
  if (IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() &&
      IsTrailByte(static_cast<unsigned char>(s[pos + 1])))
    return 2;
  return 1;
}
// True when pos is the first byte of a character (scanning from the start).
bool IsCharBoundary(std::string_view s, std::size_t pos);

// Character-aware searches: a delimiter is only found where a character starts,
// so the 0x5C trail byte of "表" is never taken for "\". npos when absent.
std::size_t FindText(std::string_view s, std::string_view delim, std::size_t from = 0);
std::size_t FindChar(std::string_view s, char c, std::size_t from = 0);
// Last occurrence starting at a character boundary.
std::size_t ReverseFindText(std::string_view s, std::string_view delim);
std::size_t ReverseFindChar(std::string_view s, char c);

// Largest character boundary <= limit: the length to keep when a text is cut at
// limit bytes without splitting a double-byte character.
std::size_t CharBoundaryAtOrBefore(std::string_view s, std::size_t limit);
// The first whole characters of s that fit in limit bytes.
std::string CutAtCharBoundary(std::string_view s, std::size_t limit);

// The integer a text begins with after leading white space, as atoi reads it,
// but held within int (saturating) instead of undefined; 0 when none.
int ParseInt(std::string_view s);
// The number a text begins with after leading white space, as atof reads it,
// but always with '.' as the decimal point whatever locale the process has
// set; 0 when none.
double ParseNumber(std::string_view s);
// A real value as int, saturated at the limits of int; NaN gives 0.
int SaturateToInt(double v);
// The whole text as an integer: blanks around it allowed, nothing else, and
// within int. False (out unchanged) otherwise.
bool ParseWholeInt(std::string_view s, int& out);

// printf-style formatting into a std::string (no length limit, C locale).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list ap);

// CP932 <-> UTF-8 (iconv). Bytes that cannot be converted become "?" in
// Cp932ToUtf8. Utf8ToCp932 returns false (and leaves out unconvertible
// characters) when the text holds a character CP932 cannot hold.
std::string Cp932ToUtf8(std::string_view s);
bool Utf8ToCp932(std::string_view s, std::string& out);
std::string Utf8ToCp932(std::string_view s);  // unconvertible characters dropped
// Each character (or malformed byte) CP932 cannot hold becomes replacement.
std::string Utf8ToCp932Replacing(std::string_view s, char replacement = '?');

// UTF-8 to CP932 where each character CP932 cannot hold, and each malformed
// byte, becomes mark; refused(pos, length) is told where each was in s.
std::string Utf8ToCp932Marking(std::string_view s, std::string_view mark,
                               const std::function<void(std::size_t, std::size_t)>& refused);
// Whether s is well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF) / well-formed CP932 (every lead byte with a trail byte, no byte
// that is no character).
bool IsWellFormedUtf8(std::string_view s);
bool IsWellFormedCp932(std::string_view s);
// The code point of the UTF-8 character s begins with (U+FFFD when it is not
// one; 0 for an empty text).
std::uint32_t Utf8CodePoint(std::string_view s);
void AppendUtf8(std::string& out, std::uint32_t cp);
// UTF-16 without its byte-order mark to UTF-8; an unpaired surrogate becomes
// U+FFFD and a last odd byte is dropped.
std::string Utf16ToUtf8(std::string_view s, bool bigEndian);
// s in the encoding iconv knows as from, as UTF-8 (a byte it refuses becomes
// U+FFFD); false when iconv does not know the encoding.
bool ConvertToUtf8(std::string_view s, const std::string& from, std::string& out);

// XML text escaping: & < > always, " in attributes. Unescape turns the five
// predefined entities and decimal/hex character references below 0x80 back
// into bytes; other references are left as they stand.
std::string XmlEscape(std::string_view s, bool attribute = false);
std::string XmlUnescape(std::string_view s);

}  // namespace plat
