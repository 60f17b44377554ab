/*
 * Turns numeric text typed with full-width forms into ASCII and reads it by one strict rule, on
 * which the cell readers, comparers and formatters below are built. TurnFullWidth is the shared
 * walk: it steps by plat::CharLength, and the form function passed in decides which two-byte
 * characters become ASCII. NormalizeNumberText calls it with AsciiOf and trimming. ReadNumberText
 * checks the shape of the whole normalized field before strtod, so a number that only starts the
 * field is never taken. Every other function here calls ReadNumberText and tests HasNumber, so an
 * Empty or NotNumber field never yields a value.
 */
#include "common/number_text.h"

#include <algorithm>
#include <climits>
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "common/strings.h"
#include "platform/text.h"

namespace borlex {
namespace {

// Only ASCII blanks; a full-width space is trimmed too because AsciiOf turns it into ' ' before
// the trim runs.
bool IsAsciiBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The ASCII form of a full-width character of a number, 0 for any other.
char AsciiOf(unsigned char lead, unsigned char trail) {
  // Trail bytes 0x4F..0x58 map in order to '0'..'9': trail 0x53 gives '0' + 4, which is '4'.
  if (lead == 0x82 && trail >= 0x4F && trail <= 0x58) return static_cast<char>('0' + (trail - 0x4F));
  if (lead == 0x81) {
    switch (trail) {
      case 0x44: return '.';  // ．
      case 0x7C: return '-';  // － (also what U+2212 − becomes in CP932)
      case 0x7B: return '+';  // ＋
      // Turning it into a blank lets the trim drop it at either end while still setting changed,
      // so a field padded this way reads Repaired.
      case 0x40: return ' ';  // full-width space
      default: return 0;
    }
  }
  return 0;
}

}  // namespace

// Uses the same digit range as AsciiOf, plus the two letter ranges: trail 0x62 gives 'A' + 2,
// which is 'C'.
char FullWidthAlnumAscii(unsigned char lead, unsigned char trail) {
  if (lead != 0x82) return 0;
  if (trail >= 0x4F && trail <= 0x58) return static_cast<char>('0' + (trail - 0x4F));  // ０..９
  if (trail >= 0x60 && trail <= 0x79) return static_cast<char>('A' + (trail - 0x60));  // Ａ..Ｚ
  if (trail >= 0x81 && trail <= 0x9A) return static_cast<char>('a' + (trail - 0x81));  // ａ..ｚ
  return 0;
}

// changed is reset here and set only when a character was turned, never by trimming.
std::string TurnFullWidth(std::string_view text, FullWidthForm ascii, bool trim, bool& changed) {
  std::string out;
  out.reserve(text.size());
  changed = false;
  // Character by character: a lead byte without its trail byte never takes
  // the digit, slash or blank after it.
  for (std::size_t i = 0, n = 0; i < text.size(); i += n) {
    n = plat::CharLength(text, i);
    // The form is asked only about characters CharLength counts as two bytes; any other byte is
    // copied unchanged.
    if (n == 2) {
      if (const char a = ascii(static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1])); a != 0) {
        out += a;
        changed = true;
        continue;
      }
    }
    out.append(text.substr(i, n));
  }
  if (!trim) return out;
  // Trims the turned text, so ASCII and turned full-width blanks go alike.
  std::size_t b = 0, e = out.size();
  while (b < e && IsAsciiBlank(out[b])) ++b;
  while (e > b && IsAsciiBlank(out[e - 1])) --e;
  return out.substr(b, e - b);
}

std::string NormalizeNumberText(std::string_view text, bool* changed) {
  // A full-width space, even at an end, counts as a repair; outer ASCII
  // blanks alone do not.
  bool repaired = false;
  std::string out = TurnFullWidth(text, AsciiOf, true, repaired);
  if (changed) *changed = repaired;
  return out;
}

NumberRead ReadNumberText(std::string_view text, double* value) {
  bool changed = false;
  const std::string s = NormalizeNumberText(text, &changed);
  // Empty covers a field of blanks only, full-width ones included.
  if (s.empty()) return NumberRead::Empty;
  std::size_t i = 0;
  // At most one sign: in "+-1" the loop stops at '-' with no digits, so the field is NotNumber.
  if (s[i] == '+' || s[i] == '-') ++i;
  std::size_t digits = 0, points = 0;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      ++digits;
    } else if (s[i] == '.') {
      // A second point rejects the field: "1.2.3" is never read as 1.2.
      if (++points > 1) return NumberRead::NotNumber;
    } else {
      break;
    }
  }
  // A sign or point alone ("-", ".") has no digits.
  if (digits == 0) return NumberRead::NotNumber;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exp_digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++exp_digits;
    // "1e" and "1e+" have no exponent digits and are refused rather than read as 1.
    if (exp_digits == 0) return NumberRead::NotNumber;
  }
  // Anything left over, such as letters, inner blanks or the comma of "2,50", rejects the whole
  // field.
  if (i != s.size()) return NumberRead::NotNumber;
  // errno is cleared so that an ERANGE seen below comes from this strtod; an overflow's inf fails
  // isfinite.
  errno = 0;
  const double v = std::strtod(s.c_str(), nullptr);
  if (!std::isfinite(v) || errno == ERANGE) return NumberRead::NotNumber;
  if (value) *value = v;
  // Outer ASCII blanks alone leave Plain; only a turned full-width form gives Repaired.
  return changed ? NumberRead::Repaired : NumberRead::Plain;
}

bool HoldsNumberOrNumberLike(const std::string& text) {
  // A text ReadNumberText reads, full-width digits included, counts even when IsNumericText gives
  // 0 for it.
  return IsNumericText(text) > 0 || HasNumber(ReadNumberText(text));
}

int ReadCellInteger(std::string_view text) {
  double value = 0;
  if (!HasNumber(ReadNumberText(text, &value))) return 0;
  // Truncation comes before the range check: "-3.7" gives -3, while 3e9 exceeds INT_MAX and gives
  // 0 instead of an overflowing cast.
  value = std::trunc(value);
  return value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

double ReadCellNumber(std::string_view text) {
  double value = 0;
  // Empty and NotNumber both give 0.0, the same as a written 0.
  return HasNumber(ReadNumberText(text, &value)) ? value : 0.0;
}

NumberRead ReadBlowCountText(std::string_view text, std::string* plain) {
  // The full-width slash first, at a character boundary: its bytes never
  // stand inside another character.
  bool slashChanged = false;
  // Only the full-width slash is turned here, without trimming; each part is normalized and
  // trimmed on its own below.
  const std::string t = TurnFullWidth(
      text, [](unsigned char lead, unsigned char trail) { return lead == 0x81 && trail == 0x5E ? '/' : '\0'; }, false,
      slashChanged);
  // Only the first slash splits; a second one falls into the penetration and fails digitsOnly.
  const std::size_t slash = t.find('/');
  bool blowsChanged = false, penetrationChanged = false;
  const std::string blows = NormalizeNumberText(std::string_view(t).substr(0, slash), &blowsChanged);
  std::string penetration;
  if (slash != std::string::npos)
    penetration = NormalizeNumberText(std::string_view(t).substr(slash + 1), &penetrationChanged);
  // "/5" is not Empty: its empty blows part fails digitsOnly below.
  if (blows.empty() && slash == std::string::npos) return NumberRead::Empty;
  auto digitsOnly = [](const std::string& s, bool point) {
    std::size_t points = 0;
    for (char c : s)
      if (c == '.' && point) ++points;
      else if (c < '0' || c > '9') return false;
    // With a point allowed, "7." and ".5" pass, but "." alone and "1.2.3" do not; a sign fails in
    // both parts.
    return !s.empty() && points <= 1 && s != ".";
  };
  if (!digitsOnly(blows, false)) return NumberRead::NotNumber;
  if (slash != std::string::npos && !digitsOnly(penetration, true)) return NumberRead::NotNumber;
  // Rebuilt from the normalized parts: "５０ ／ ７" gives "50/7".
  if (plain) *plain = slash == std::string::npos ? blows : blows + "/" + penetration;
  // Repaired if the slash or either part had a character turned.
  return slashChanged || blowsChanged || penetrationChanged ? NumberRead::Repaired : NumberRead::Plain;
}

NumberRead ReadPercentText(std::string_view text, std::string* plain) {
  // The unit at the end, blanks before it: what stands before it is the number.
  std::string_view number = text;
  while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) number.remove_suffix(1);
  bool unit = false;
  if (!number.empty() && number.back() == '%') {
    number.remove_suffix(1);
    unit = true;
  } else if (number.size() >= 2 && number.substr(number.size() - 2) == "％" &&
             plat::CharBoundaryAtOrBefore(number, number.size() - 2) == number.size() - 2) {
    number.remove_suffix(2);
    unit = true;
  }
  // A unit with nothing before it ("%") is NotNumber, not Empty.
  if (unit && ReadNumberText(number) == NumberRead::Empty) return NumberRead::NotNumber;
  const NumberRead read = ReadNumberText(number);
  if (plain && HasNumber(read)) *plain = NormalizeNumberText(number);
  return read;
}

std::string ShiftDecimalPoint(std::string_view text, int places) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (places < -9 || places > 9 || text.empty()) return {};
  std::string sign;
  if (text.front() == '+' || text.front() == '-') {
    if (text.front() == '-') sign = "-";
    text.remove_prefix(1);
  }
  std::string digits;
  // Stays -1 until a point is met; a second point falls to the else branch and gives "".
  std::ptrdiff_t point = -1;  // digits before the point
  for (char c : text) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '.' && point < 0) {
      point = static_cast<std::ptrdiff_t>(digits.size());
    } else {
      return {};
    }
  }
  if (digits.empty()) return {};
  if (point < 0) point = static_cast<std::ptrdiff_t>(digits.size());
  // Worked example: "105" with -1 gives point 2, whole "10" and fraction "5", so "10.5".
  point += places;
  while (point > static_cast<std::ptrdiff_t>(digits.size())) digits += '0';
  // ".5" with -2 gives point -2; three zeros go in front, giving "0005" with point 1, so "0.005".
  while (point < 1) {
    digits.insert(digits.begin(), '0');
    ++point;
  }
  std::string whole = digits.substr(0, static_cast<std::size_t>(point));
  std::string fraction = digits.substr(static_cast<std::size_t>(point));
  // Leaves at least one digit: "007" gives "7", and "000" gives "0".
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  // A zero result drops the sign: "-0.00" gives "0".
  const bool zero = whole == "0" && fraction.find_first_not_of('0') == std::string::npos;
  return (zero ? "" : sign) + whole + (fraction.empty() ? "" : "." + fraction);
}

std::string FormatKeepingDigits(const char* format, std::string_view text) {
  double value = 0;
  const NumberRead read = ReadNumberText(text, &value);
  // What the rule reads as no number ("2,50", a number past a double's
  // range) stands as typed: never its first digits, never inf.
  if (read == NumberRead::NotNumber) return TrimBlanks(text);
  const std::string formatted = plat::Format(format, value);
  // A Repaired text has no plain typed form to keep, so the formatted value stands.
  if (read != NumberRead::Plain) return formatted;
  double back = 0;
  // A Plain text is formatted only when the result reads back as the same double; "30.125" in
  // "%.2f" does not, so the text stays.
  if (HasNumber(ReadNumberText(formatted, &back)) && back == value) return formatted;
  return TrimBlanks(text);
}

bool SameNumberText(std::string_view a, std::string_view b, double tolerance) {
  double x = 0, y = 0;
  // Two empty fields compare equal here.
  if (!HasNumber(ReadNumberText(a, &x)) || !HasNumber(ReadNumberText(b, &y))) return TrimBlanks(a) == TrimBlanks(b);
  return std::fabs(x - y) <= tolerance;
}

bool SameWholeNumberCell(std::string_view a, std::string_view b) {
  double x = 0, y = 0;
  const bool na = HasNumber(ReadNumberText(a, &x)), nb = HasNumber(ReadNumberText(b, &y));
  if (na != nb) return false;
  // Texts that are not numbers are compared without trimming.
  return na ? std::trunc(x) == std::trunc(y) : a == b;
}

bool WholeNumberCellLess(std::string_view a, std::string_view b) {
  double x = 0, y = 0;
  const bool na = HasNumber(ReadNumberText(a, &x)), nb = HasNumber(ReadNumberText(b, &y));
  if (na && nb) return std::trunc(x) < std::trunc(y);
  // A number sorts before a text that is not a number; two such texts give false both ways.
  return na && !nb;
}

}  // namespace borlex
