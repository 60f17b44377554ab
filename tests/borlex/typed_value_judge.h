// The first save of a random run judged against what the run typed or picked:
// the run records each value it put into a control; at 保存 it keeps those
// the dialog still holds (the field shows it, or a row of its grid column
// holds it: a value overwritten, in a row deleted or in an entry abandoned
// is held no more); after the save each of those must stand in its element
// of the file written, as typed or in a form the writers save it in, or be
// named by the save's messages. One neither found nor named is lost silently.
//
// The file is read by the tests' own element scanner (ScanTree), not by the
// program's reader.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/text.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/borlex/save_reopen_tally.h"

namespace save_runs {

// A value the run put into a control, and where the file keeps it: the
// elements a value of that control is written into (any of them).
struct TypedValue {
  int control = 0;
  std::string text;
  std::vector<std::string> elements;
  bool code = false;  // a code list: its code (the text before the first blank) may be what is kept
  // The number forms its writer gives the value besides those of every
  // writer ("%.1f"; "%d", "%04d": of the whole part, a fraction cut).
  std::vector<std::string> forms = {};
};

namespace typed_detail {

inline bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The blanks at either end of a value gone: half-width blanks, tabs, line
// breaks and the full-width blank (CP932 81 40), whole characters only.
inline std::string Trimmed(const std::string& s) {
  std::size_t begin = 0, end = 0;
  std::vector<std::pair<std::size_t, std::size_t>> chars;  // each character's bytes
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size() ? 2 : 1;
    chars.emplace_back(i, n);
    i += n;
  }
  auto blank = [&](std::size_t k) {
    const auto [at, n] = chars[k];
    if (n == 2) return s[at] == '\x81' && s[at + 1] == '\x40';
    return s[at] == ' ' || s[at] == '\t' || s[at] == '\r' || s[at] == '\n';
  };
  std::size_t first = 0, last = chars.size();
  while (first < last && blank(first)) ++first;
  while (last > first && blank(last - 1)) --last;
  if (first == last) return {};
  begin = chars[first].first;
  end = chars[last - 1].first + chars[last - 1].second;
  return s.substr(begin, end - begin);
}

// Full-width digits, point, minus and plus as half-width ones.
inline std::string HalfWidthNumber(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (IsLeadByte(c) && i + 1 < s.size()) {
      const unsigned char d = static_cast<unsigned char>(s[i + 1]);
      if (c == 0x82 && d >= 0x4F && d <= 0x58) out += static_cast<char>('0' + (d - 0x4F));
      else if (c == 0x81 && d == 0x44) out += '.';
      else if (c == 0x81 && d == 0x7C) out += '-';
      else if (c == 0x81 && d == 0x7B) out += '+';
      else out += s.substr(i, 2);
      ++i;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

inline bool ReadsAsNumber(const std::string& s, double& value) {
  if (s.empty()) return false;
  char* end = nullptr;
  value = std::strtod(s.c_str(), &end);
  return *end == 0 && std::isfinite(value) && s.find_first_of("xXnNiI") == std::string::npos;
}

// The five predefined references decoded; character references kept.
inline std::string Decoded(const std::string& raw) {
  static const std::pair<const char*, char> refs[] = {
      {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
  std::string out;
  for (std::size_t i = 0; i < raw.size();) {
    bool done = false;
    if (raw[i] == '&')
      for (const auto& [ref, c] : refs)
        if (raw.compare(i, std::char_traits<char>::length(ref), ref) == 0) {
          out += c;
          i += std::char_traits<char>::length(ref);
          done = true;
          break;
        }
    if (!done) out += raw[i++];
  }
  return out;
}

// The first bytes of text, at most n, not cutting a character.
inline std::string Head(const std::string& text, std::size_t n) {
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t len = IsLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + len > n) break;
    i += len;
  }
  return text.substr(0, i);
}

}  // namespace typed_detail

// Whether saved (a value as the file holds it) keeps typed: as typed, its
// line breaks as the two characters "\n" where a writer keeps them so, with
// its blanks at either end trimmed, as a number in the forms the writers give
// one (full-width digits, point and sign as half-width ones, a serial "%04d",
// two decimals of a number the writer formats, and the forms of its own
// writer: every digit typed is kept or rounded by those rules alone), or, for
// a code list, as the code the entry begins with.
inline bool KeepsTyped(const std::string& saved, const std::string& typed, bool code,
                       const std::vector<std::string>& forms = {}) {
  using namespace typed_detail;
  const std::string s = XmlLineEnds(saved), t = XmlLineEnds(typed);
  if (s == t) return true;
  std::string escaped;
  for (char ch : t) escaped += ch == '\n' ? std::string("\\n") : std::string(1, ch);
  if (s == escaped) return true;
  const std::string trimmed = Trimmed(t);
  if (s == trimmed) return true;
  const std::string half = HalfWidthNumber(trimmed);
  double y = 0;
  if (ReadsAsNumber(half, y)) {
    if (s == half) return true;
    char form[64];
    std::snprintf(form, sizeof form, "%.2f", y);
    if (s == form) return true;
    if (y == std::floor(y) && y >= 0 && y < 1e9) {
      std::snprintf(form, sizeof form, "%04d", static_cast<int>(y));
      if (s == form) return true;
    }
    for (const std::string& f : forms) {
      if (f.empty()) continue;
      if (f.back() == 'd' && std::fabs(y) < 1e9)
        std::snprintf(form, sizeof form, f.c_str(), static_cast<int>(std::trunc(y)));
      else if (f.back() == 'f')
        std::snprintf(form, sizeof form, f.c_str(), y);
      else
        continue;
      if (s == form) return true;
    }
  }
  if (code) {
    const std::size_t blank = trimmed.find(' ');
    if (blank != std::string::npos && blank > 0 && s == trimmed.substr(0, blank)) return true;
  }
  return false;
}

// Whether the value is worth judging: it holds more than blanks.
inline bool Judged(const TypedValue& v) { return !typed_detail::Trimmed(v.text).empty(); }

// The values of elements of a file written, by element name (every value).
inline std::multimap<std::string, std::string> ElementValues(const std::string& written) {
  std::multimap<std::string, std::string> out;
  const Tree tree = ScanTree(written);
  for (const Leaf& leaf : tree.leaves)
    out.emplace(leaf.name, typed_detail::Decoded(written.substr(leaf.valueBegin, leaf.valueEnd - leaf.valueBegin)));
  // An element written empty as "<a/>" is no leaf of the scanner: nothing to find there.
  return out;
}

// Whether a message of the save names the value: holds it (its blanks
// trimmed), or the first 40 bytes of a long one, as a word of its own: not
// within a longer number or ASCII word ("1" is not named by "2013" or
// "F12.XML"), read by characters (the second byte of "：" is no letter).
inline bool NamedBy(const std::vector<std::string>& messages, const std::string& typed) {
  const std::string whole = typed_detail::Trimmed(typed);
  const std::string t = typed_detail::Head(whole, 40);
  if (t.empty()) return false;
  // The head of a long value goes on in the message as the value does.
  const bool cut = t.size() < whole.size();
  auto joins = [](char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return u < 0x80 && (std::isalnum(u) || c == '.' || c == '-' || c == '_');
  };
  for (const std::string& m : messages)
    for (std::size_t at = m.find(t); at != std::string::npos; at = m.find(t, at + 1)) {
      if (!plat::IsCharBoundary(m, at)) continue;
      const bool before = at > 0 && plat::IsCharBoundary(m, at - 1) && joins(m[at - 1]) && joins(t.front());
      const bool after = !cut && at + t.size() < m.size() && joins(m[at + t.size()]) && joins(t.back());
      if (!before && !after) return true;
    }
  return false;
}

// Judges the values held at 保存 against the file written and the save's
// messages; counts them into c (checked: held at 保存; kept: found in their
// element; named: by the save's messages; silent: neither) and returns those
// lost silently, each as "control (element): text".
inline std::vector<std::string> JudgeTyped(const std::vector<TypedValue>& held, const std::string& written,
                                           const std::vector<std::string>& messages, Counts& c) {
  const auto values = ElementValues(written);
  std::vector<std::string> lost;
  // Judged once per control, element and text: the hub's pages share
  // control ids, each writing its own elements.
  std::set<std::tuple<int, std::string, std::string>> seen;
  for (const TypedValue& v : held) {
    if (!Judged(v) || !seen.insert({v.control, v.elements.empty() ? "" : v.elements[0], v.text}).second) continue;
    ++c.typedChecked;
    bool found = false;
    for (const std::string& element : v.elements) {
      const auto [from, to] = values.equal_range(element);
      for (auto it = from; it != to && !found; ++it) found = KeepsTyped(it->second, v.text, v.code, v.forms);
    }
    if (found) {
      ++c.typedKept;
    } else if (NamedBy(messages, v.text)) {
      ++c.typedNamed;
    } else {
      ++c.typedSilent;
      lost.push_back(std::to_string(v.control) + " (" + plat::Cp932ToUtf8(v.elements.empty() ? "" : v.elements[0]) +
                     "): \"" + plat::Cp932ToUtf8(typed_detail::Head(v.text, 60)) + "\"");
    }
  }
  return lost;
}

}  // namespace save_runs
