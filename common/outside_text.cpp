#include "common/outside_text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/element_reader.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr std::string_view kMark = "〓";
// Past this many (element, character) pairs the message only counts the rest.
constexpr std::size_t kNamedLimit = 20;

enum class Encoding { None, Utf8, Cp932, Other };

bool HasNonAscii(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The declaration "<?xml ... ?>" at the start of the text (after blanks):
// where its encoding value stands, empty when it names none.
struct Declaration {
  std::size_t valueAt = std::string_view::npos;
  std::string value;
};

Declaration FindDeclaration(std::string_view text) {
  Declaration d;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n')) ++i;
  if (text.substr(i, 5) != "<?xml") return d;
  const std::size_t end = text.find("?>", i);
  if (end == std::string_view::npos || end - i > 400) return d;
  const std::string_view decl = text.substr(i, end - i);
  std::size_t at = decl.find("encoding");
  if (at == std::string_view::npos) return d;
  at += 8;
  while (at < decl.size() && (decl[at] == ' ' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n')) ++at;
  if (at >= decl.size() || decl[at] != '=') return d;
  ++at;
  while (at < decl.size() && (decl[at] == ' ' || decl[at] == '\t' || decl[at] == '\r' || decl[at] == '\n')) ++at;
  if (at >= decl.size() || (decl[at] != '"' && decl[at] != '\'')) return d;
  const std::size_t close = decl.find(decl[at], at + 1);
  if (close == std::string_view::npos) return d;
  d.valueAt = i + at + 1;
  d.value = std::string(decl.substr(at + 1, close - at - 1));
  return d;
}

Encoding Classify(const std::string& declared) {
  if (declared.empty()) return Encoding::None;
  const std::string n = Lower(declared);
  if (n == "utf-8" || n == "utf8") return Encoding::Utf8;
  static constexpr std::string_view kSjis[] = {"shift_jis",    "shift-jis",   "shiftjis", "sjis",      "x-sjis",
                                               "s-jis",        "cp932",       "ms932",    "windows-31j", "ms_kanji",
                                               "csshiftjis",   "cswindows31j", "x-ms-cp932", "ibm-943", "windows-932"};
  for (std::string_view s : kSjis)
    if (n == s) return Encoding::Cp932;
  return Encoding::Other;
}

// The name of the element each refused character stands in: the innermost
// open element at its place (the tag itself for a character inside a tag).
// positions are ascending offsets into utf8.
std::vector<std::string> ElementsAt(std::string_view utf8, const std::vector<std::size_t>& positions) {
  std::vector<std::string> names;
  names.reserve(positions.size());
  std::vector<std::string_view> open;
  // How many of each name are open: an end tag that closes nothing is passed
  // by without a search through the open ones.
  std::unordered_map<std::string_view, int> openCount;
  std::size_t next = 0, i = 0;
  auto current = [&]() { return open.empty() ? std::string() : std::string(open.back()); };
  while (next < positions.size()) {
    const std::size_t lt = utf8.find('<', i);
    const std::size_t stop = lt == std::string_view::npos ? utf8.size() : lt;
    while (next < positions.size() && positions[next] < stop) {
      names.push_back(current());
      ++next;
    }
    if (lt == std::string_view::npos) break;
    std::size_t gt;
    if (utf8.substr(lt, 4) == "<!--") {
      gt = utf8.find("-->", lt);
      gt = gt == std::string_view::npos ? utf8.size() : gt + 2;
    } else {
      gt = utf8.find('>', lt);
      if (gt == std::string_view::npos) gt = utf8.size();
    }
    const std::string_view tag = utf8.substr(lt + 1, gt - lt - 1);
    std::string_view name = tag;
    const bool end = !name.empty() && name[0] == '/';
    if (end) name.remove_prefix(1);
    name = name.substr(0, std::min(name.find_first_of(" \t\r\n/"), name.size()));
    while (next < positions.size() && positions[next] <= gt) {
      names.push_back(name.empty() ? current() : std::string(name));
      ++next;
    }
    if (!tag.empty() && tag[0] != '?' && tag[0] != '!') {
      if (end) {
        // An end tag closes its element and any left open inside it.
        if (auto c = openCount.find(name); c != openCount.end() && c->second > 0) {
          while (!open.empty()) {
            const std::string_view top = open.back();
            open.pop_back();
            --openCount[top];
            if (top == name) break;
          }
        }
      } else if (tag.back() != '/') {
        open.push_back(name);
        ++openCount[name];
      }
    }
    i = gt + 1;
  }
  // Places at the very end (a control byte removed there).
  while (names.size() < positions.size()) names.push_back(current());
  return names;
}

// What the reading changed in the text, each where it stands.
struct Finding {
  enum Kind { kLacking, kBadReference, kBareAmpersand, kControl, kKinds };
  std::size_t pos;    // in the text whose elements name it
  Kind kind;
  std::uint32_t code;  // kLacking, kControl: the character (U+FFFD: a malformed byte)
  std::string label;  // kBadReference: the reference as it stood
};

// The lines naming the findings, one group per kind: each element with each
// character (or reference) once, with its count. text is what the positions
// point into; its element names are UTF-8 when utf8Names.
std::string NameFindings(std::string_view text, bool utf8Names, std::vector<Finding> found) {
  if (found.empty()) return {};
  std::stable_sort(found.begin(), found.end(), [](const Finding& a, const Finding& b) { return a.pos < b.pos; });
  std::vector<std::size_t> positions;
  positions.reserve(found.size());
  for (const Finding& f : found) positions.push_back(f.pos);
  const std::vector<std::string> elements = ElementsAt(text, positions);
  struct Seen {
    std::string element, what;
    int count;
  };
  std::vector<Seen> seen[Finding::kKinds];  // in the order first met
  std::map<std::pair<std::string, std::string>, std::size_t> indexOf[Finding::kKinds];  // a hostile file holds many
  std::size_t total[Finding::kKinds] = {};
  for (std::size_t k = 0; k < found.size(); ++k) {
    const Finding& f = found[k];
    std::string element = utf8Names ? plat::Utf8ToCp932Replacing(elements[k], '?') : elements[k];
    std::string what;
    if (f.kind == Finding::kBadReference) what = utf8Names ? plat::Utf8ToCp932Replacing(f.label, '?') : f.label;
    else if (f.kind != Finding::kBareAmpersand)
      what = f.code == 0xFFFD ? std::string("不正なバイト") : plat::Format("U+%04X", static_cast<unsigned>(f.code));
    ++total[f.kind];
    const auto [it, added] = indexOf[f.kind].try_emplace({element, what}, seen[f.kind].size());
    if (added) seen[f.kind].push_back({std::move(element), std::move(what), 1});
    else ++seen[f.kind][it->second].count;
  }
  static constexpr const char* kHeads[Finding::kKinds] = {
      "Shift_JIS に無い文字 %zu 字を「〓」に置き換えました:",
      "読めない文字参照・実体参照 %zu 件を「〓」に置き換えました:",
      "参照になっていない「&」%zu 字を、文字「&」として読みました:",
      "制御文字 %zu 字を除きました:",
  };
  std::string named;
  for (int kind = 0; kind < Finding::kKinds; ++kind) {
    if (seen[kind].empty()) continue;
    if (!named.empty()) named += "\n";
    named += plat::Format(kHeads[kind], total[kind]);
    for (std::size_t k = 0; k < seen[kind].size() && k < kNamedLimit; ++k) {
      const Seen& s = seen[kind][k];
      named += "\n<" + (s.element.empty() ? std::string("(要素の外)") : s.element) + ">";
      if (!s.what.empty()) named += " " + s.what;
      if (s.count > 1) named += plat::Format(" ×%d", s.count);
    }
    if (seen[kind].size() > kNamedLimit) named += plat::Format("\nほか %zu 件", seen[kind].size() - kNamedLimit);
  }
  return named;
}

// "〓" for every character CP932 lacks in a UTF-8 text, noted in found.
std::string ToCp932Marking(std::string_view utf8, std::vector<Finding>& found) {
  return plat::Utf8ToCp932Marking(utf8, kMark, [&](std::size_t pos, std::size_t len) {
    found.push_back({pos, Finding::kLacking, len == 1 ? 0xFFFDu : plat::Utf8CodePoint(utf8.substr(pos, len)), {}});
  });
}

bool IsEntityNameByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// The reference at s[pos] ("&...;"): its length (0 when "&" begins none),
// and for a character reference its code point (0x110000 when out of range).
std::size_t ReferenceAt(std::string_view s, std::size_t pos, bool& numeric, std::uint32_t& cp) {
  std::size_t i = pos + 1;
  numeric = i < s.size() && s[i] == '#';
  cp = 0;
  if (numeric) {
    ++i;
    const bool hex = i < s.size() && (s[i] == 'x' || s[i] == 'X');
    if (hex) ++i;
    const std::size_t first = i;
    for (; i < s.size() && i - first < 16; ++i) {
      const char c = s[i];
      std::uint32_t digit;
      if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
      else if (hex && c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
      else if (hex && c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
      else break;
      cp = std::min<std::uint32_t>(cp * (hex ? 16 : 10) + digit, 0x110000);
    }
    if (i == first || i >= s.size() || s[i] != ';') return 0;
    return i + 1 - pos;
  }
  const std::size_t first = i;
  while (i < s.size() && i - first < 64 && IsEntityNameByte(s[i])) ++i;
  if (i == first || i >= s.size() || s[i] != ';' || (s[first] >= '0' && s[first] <= '9')) return 0;
  return i + 1 - pos;
}

// Whether a lead byte at i is half a character before a single-byte one: the
// pair it makes with it is no character of the code page ("\x88@"), so the
// byte after it (a note's end mark "@", a letter) stays itself.
bool IsHalfCharacterBeforeSingleByte(std::string_view s, std::size_t i) {
  if (i + 1 >= s.size()) return false;
  const auto lead = static_cast<unsigned char>(s[i]), next = static_cast<unsigned char>(s[i + 1]);
  return plat::IsLeadByte(lead) && next < 0x80 && plat::IsTrailByte(next) && !IsMappedCp932Pair(lead, next);
}

// The markup of an XML text made safe to read, in one pass: a character
// reference the program cannot keep (one XML forbids, as "&#0;") and an
// entity that is not one of the five XML predefines become "〓"; a reference
// to a character CP932 lacks becomes that character in a UTF-8 text (the
// conversion marks it, as it does a typed one) and "〓" in a CP932 text; an
// "&" that begins no reference becomes "&amp;"; control bytes other than
// tab and line ends are removed; in a CP932 text a byte that is no character
// becomes "〓". Each is noted in found, at its place in the text returned.
// Comments, CDATA sections, processing instructions and the DOCTYPE are
// passed as they stand. Returns false (text untouched) when nothing changed.
bool CheckMarkup(std::string_view text, bool utf8, std::string& out, std::vector<Finding>& found) {
  const std::string mark = utf8 ? plat::Cp932ToUtf8(kMark) : std::string(kMark);
  std::size_t copied = 0;  // text before this is in out
  bool changed = false;
  auto replace = [&](std::size_t at, std::size_t len, std::string_view with) {
    out.append(text.substr(copied, at - copied));
    out.append(with);
    copied = at + len;
    changed = true;
  };
  // Past the end of a delimited markup starting at i (the end of the text when it is not closed).
  auto skipTo = [&](std::size_t i, std::string_view end) {
    std::size_t p = i;
    for (; p < text.size(); p += utf8 ? 1 : plat::CharLength(text, p))
      if (text.substr(p, end.size()) == end) return p + end.size();
    return text.size();
  };
  std::size_t markupEnd = 0;  // the end of the comment, CDATA section... i is in
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (i >= markupEnd && c == '<' && i + 1 < text.size() && (text[i + 1] == '!' || text[i + 1] == '?')) {
      if (text.substr(i, 4) == "<!--") markupEnd = skipTo(i + 4, "-->");
      else if (text.substr(i, 9) == "<![CDATA[") markupEnd = skipTo(i + 9, "]]>");
      else if (text[i + 1] == '?') markupEnd = skipTo(i + 2, "?>");
      else {
        // A declaration; an internal subset in "[...]" may hold ">".
        int depth = 0;
        std::size_t p = i + 2;
        for (; p < text.size(); p += utf8 ? 1 : plat::CharLength(text, p)) {
          if (text[p] == '[') ++depth;
          else if (text[p] == ']' && depth > 0) --depth;
          else if (text[p] == '>' && depth == 0) break;
        }
        markupEnd = p < text.size() ? p + 1 : p;
      }
    }
    // Inside those only the bytes of a CP932 text are checked.
    const bool inMarkup = i < markupEnd;
    if (inMarkup && u < 0x80) {
      ++i;
      continue;
    }
    if (c == '&') {
      bool numeric;
      std::uint32_t cp;
      const std::size_t len = ReferenceAt(text, i, numeric, cp);
      const std::string_view ref = text.substr(i, len);
      if (len == 0) {
        // Written as the reference it stands for, so that a text kept as it
        // stands (a data sheet's body) is XML and a reader gets "&".
        replace(i, 1, "&amp;");
        found.push_back({out.size() - 5, Finding::kBareAmpersand, 0, {}});
        ++i;
        continue;
      }
      if (!numeric) {
        if (ref != "&amp;" && ref != "&lt;" && ref != "&gt;" && ref != "&quot;" && ref != "&apos;") {
          replace(i, len, mark);
          found.push_back({out.size() - mark.size(), Finding::kBadReference, 0, std::string(ref)});
        }
        i += len;
        continue;
      }
      if (!IsXmlChar(cp)) {
        replace(i, len, mark);
        found.push_back({out.size() - mark.size(), Finding::kBadReference, 0, std::string(ref)});
      } else {
        std::string ch, cp932;
        plat::AppendUtf8(ch, cp);
        if (!plat::Utf8ToCp932(ch, cp932) || cp932.empty()) {
          if (utf8) {
            replace(i, len, ch);
          } else {
            replace(i, len, mark);
            found.push_back({out.size() - mark.size(), Finding::kLacking, cp, {}});
          }
        }
      }
      i += len;
      continue;
    }
    if ((u < 0x20 && c != '\t' && c != '\r' && c != '\n') || u == 0x7F) {
      replace(i, 1, {});
      found.push_back({out.size(), Finding::kControl, u, {}});
      ++i;
      continue;
    }
    if (!utf8 && u >= 0x80) {
      // A pair of the code page, a half-width kana, or a byte that is no character.
      if (plat::IsLeadByte(u) && i + 1 < text.size() && plat::IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
        const auto next = static_cast<unsigned char>(text[i + 1]);
        if (IsHalfCharacterBeforeSingleByte(text, i)) {
          // Half a character before a single-byte one (a note's end mark
          // "@", a letter): the lead byte alone is no character, the byte
          // after it stays itself.
          replace(i, 1, mark);
          found.push_back({out.size() - mark.size(), Finding::kLacking, 0xFFFD, {}});
          ++i;
          continue;
        }
        if (!IsMappedCp932Pair(u, next)) {
          replace(i, 2, mark);
          found.push_back({out.size() - mark.size(), Finding::kLacking, 0xFFFD, {}});
        }
        i += 2;
        continue;
      }
      if (plat::IsLeadByte(u) || u == 0x80 || u == 0xA0 || u >= 0xFD) {
        replace(i, 1, mark);
        found.push_back({out.size() - mark.size(), Finding::kLacking, 0xFFFD, {}});
      }
      ++i;
      continue;
    }
    ++i;
  }
  if (!changed) return false;
  out.append(text.substr(copied));
  return true;
}

void AddLine(std::string& note, const std::string& line) {
  if (line.empty()) return;
  if (!note.empty()) note += "\n";
  note += line;
}

}  // namespace

namespace {

// body as a string: the owner's bytes moved when body is all of them.
std::string Take(std::string_view body, std::string* owned) {
  if (owned != nullptr && body.data() == owned->data() && body.size() == owned->size()) return std::move(*owned);
  return std::string(body);
}

// Counts of a text read as UTF-8: well-formed sequences of three or four
// bytes (kana, kanji), and bytes that begin no well-formed sequence.
struct Utf8Count {
  std::size_t longSequences = 0, malformed = 0;
};

Utf8Count CountUtf8(std::string_view s) {
  Utf8Count n;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    const std::size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    bool ok = len > 0 && i + len <= s.size();
    for (std::size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
    if (ok) ok = plat::IsWellFormedUtf8(s.substr(i, len));
    if (!ok) {
      ++n.malformed;
      ++i;
      continue;
    }
    if (len >= 3) ++n.longSequences;
    i += len;
  }
  return n;
}

// Whether bytes that are not all well-formed UTF-8 are UTF-8 all the same,
// with a few bad bytes: many kana or kanji for each bad byte (Japanese CP932
// read as UTF-8 is malformed at nearly every character), or more of them
// than bad bytes where the bytes are no CP932 either.
bool MostlyUtf8(const Utf8Count& n, std::string_view body) {
  return n.longSequences >= 8 * n.malformed || (n.longSequences > n.malformed && !plat::IsWellFormedCp932(body));
}

// ISO-2022-JP told by its escapes into JIS X 0208.
bool LooksIso2022Jp(std::string_view body) {
  return body.find("\x1B$B") != std::string_view::npos || body.find("\x1B$@") != std::string_view::npos;
}

char FirstNonBlank(std::string_view s) {
  for (char c : s)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return c;
  return '\0';
}

// The whole CP932 characters of s: a byte that starts none (0x80, 0xA0,
// 0xFD..0xFF) or a lead byte without its trail is left out and counted.
// Whether every byte of s is part of a whole character.
bool IsWholeCp932(std::string_view s) {
  if (!plat::IsWellFormedCp932(s)) return false;
  for (std::size_t i = 0; i < s.size(); i += plat::CharLength(s, i))
    if (IsHalfCharacterBeforeSingleByte(s, i)) return false;
  return true;
}

std::string WholeCp932Characters(std::string_view s, std::size_t& dropped) {
  std::string out;
  out.reserve(s.size());
  dropped = 0;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (plat::IsLeadByte(c)) {
      if (i + 1 < s.size() && plat::IsTrailByte(static_cast<unsigned char>(s[i + 1])) &&
          !IsHalfCharacterBeforeSingleByte(s, i)) {
        out.append(s.substr(i, 2));
        i += 2;
      } else {
        ++dropped;
        ++i;
      }
    } else if (c == 0x80 || c == 0xA0 || c >= 0xFD) {
      ++dropped;
      ++i;
    } else {
      out += s[i++];
    }
  }
  return out;
}

// A text that is no XML (another program's log): its encoding told from its
// bytes as an XML file's is where it declares none, nothing else changed (it
// has no markup, and its control bytes are its own marks). unicode: utf8
// holds the text already (a byte-order mark named bomName told it).
OutsideText DecodePlain(std::string_view body, bool unicode, std::string& utf8, const char* bomName,
                        std::string* owned) {
  OutsideText out;
  if (!unicode) {
    const Utf8Count n = CountUtf8(body);
    const bool isUtf8 = HasNonAscii(body) && (n.malformed == 0 ? n.longSequences > 0 || !plat::IsWellFormedCp932(body)
                                                                : MostlyUtf8(n, body));
    if (!isUtf8) {
      // Shift_JIS as it stands; bytes that make no character (a damaged
      // file) are left out and named, so what is read is whole text.
      if (IsWholeCp932(body)) {
        out.text = Take(body, owned);
      } else {
        std::size_t dropped = 0;
        out.text = WholeCp932Characters(body, dropped);
        AddLine(out.note, plat::Format("Shift_JIS の文字にならないバイトが %zu 個あったため、除いて読みました。", dropped));
      }
      return out;
    }
    utf8 = std::string(body);
    bomName = "UTF-8";
  }
  std::vector<Finding> found;
  out.text = ToCp932Marking(utf8, found);
  AddLine(out.note, plat::Format("文字コードは Shift_JIS ではなく %s でした。%s として読みました。", bomName, bomName));
  AddLine(out.note, NameFindings(utf8, true, std::move(found)));
  return out;
}

// The decoding; owned, when given, holds bytes and may be taken as the text
// where the file passes as it is (no copy of a large file).
OutsideText Decode(std::string_view bytes, std::string* owned) {
  OutsideText out;
  std::string utf8;  // the text when it is read as Unicode
  bool unicode = false;
  std::string_view body = bytes;
  const char* bomName = nullptr;  // the Unicode form the first bytes show
  bool hasBom = true;              // false: UTF-16 told by "<?" alone
  auto starts = [&](std::string_view p) { return bytes.substr(0, p.size()) == p; };
  using namespace std::string_view_literals;
  if (starts("\xEF\xBB\xBF")) {
    body.remove_prefix(3);
    bomName = "UTF-8";
    // An editor's mark put before a Shift_JIS body: the body is read by its
    // declaration and its bytes, as if the mark were not there.
    if (!plat::IsWellFormedUtf8(body) && !MostlyUtf8(CountUtf8(body), body)) {
      bomName = nullptr;
      AddLine(out.note, "UTF-8 のバイト順マークがありますが、中身は UTF-8 ではありませんでした。"
                        "マークを除き、宣言と中身の文字コードで読みました。");
    }
  } else if (starts("\xFF\xFE") || starts("<\0?\0"sv)) {
    hasBom = starts("\xFF\xFE");
    utf8 = plat::Utf16ToUtf8(hasBom ? bytes.substr(2) : bytes, false);
    unicode = true;
    bomName = "UTF-16";
  } else if (starts("\xFE\xFF") || starts("\0<\0?"sv)) {
    hasBom = starts("\xFE\xFF");
    utf8 = plat::Utf16ToUtf8(hasBom ? bytes.substr(2) : bytes, true);
    unicode = true;
    bomName = "UTF-16";
  }
  if (!unicode && bomName) {
    utf8 = std::string(body);
    unicode = true;
  }
  if (FirstNonBlank(unicode ? std::string_view(utf8) : body) != '<') return DecodePlain(body, unicode, utf8, bomName, owned);
  const Declaration decl = FindDeclaration(unicode ? std::string_view(utf8) : body);
  std::vector<Finding> found;
  // The text read as CP932 as it stands: only its markup checked.
  auto asCp932 = [&](bool declareShiftJis) {
    std::string checked;
    if (CheckMarkup(body, false, checked, found)) out.text = std::move(checked);
    else out.text = Take(body, owned);
    AddLine(out.note, NameFindings(out.text, false, std::move(found)));
    if (declareShiftJis && decl.valueAt != std::string_view::npos)
      out.text.replace(decl.valueAt, decl.value.size(), "Shift_JIS");
    return out;
  };
  auto declaredAs = [&](const char* held) {
    return "「encoding=\"" + plat::Utf8ToCp932Replacing(decl.value) + "\"」と宣言されていますが、中身は " + held +
           " でした。" + held + " として読みました。";
  };
  if (!unicode) {
    const Encoding declared = Classify(decl.value);
    if (declared == Encoding::Other) {
      // Any encoding iconv knows, seven-bit ones (ISO-2022-JP) too.
      if (!plat::ConvertToUtf8(body, decl.value, utf8)) {
        AddLine(out.note, "文字コード「" + plat::Utf8ToCp932Replacing(decl.value) +
                              "」は読めません。Shift_JIS として読みました。");
        return asCp932(false);
      }
    } else if (declared == Encoding::None && LooksIso2022Jp(body)) {
      plat::ConvertToUtf8(body, "ISO-2022-JP", utf8);
      AddLine(out.note, "文字コードの宣言がありませんが、中身は ISO-2022-JP でした。ISO-2022-JP として読みました。");
    } else if (!HasNonAscii(body)) {
      return asCp932(false);
    } else if (declared == Encoding::Cp932 || declared == Encoding::None) {
      // A file that declares Shift_JIS (or nothing, as files of older
      // programs do) is CP932 unless its bytes say UTF-8: well-formed UTF-8
      // that cannot be CP932, or that holds three- or four-byte sequences
      // (kana and kanji; "あい" in UTF-8 also reads as two CP932 pairs, while
      // Japanese CP932 text is almost never well-formed UTF-8), or UTF-8
      // with a few bad bytes among its kana and kanji.
      const Utf8Count n = CountUtf8(body);
      const bool isUtf8 = n.malformed == 0 ? n.longSequences > 0 || !plat::IsWellFormedCp932(body)
                                           : MostlyUtf8(n, body);
      if (!isUtf8) return asCp932(false);
      if (declared == Encoding::Cp932) AddLine(out.note, declaredAs("UTF-8"));
      utf8 = std::string(body);
    } else {  // declared UTF-8
      if (!plat::IsWellFormedUtf8(body) && plat::IsWellFormedCp932(body) && !MostlyUtf8(CountUtf8(body), body)) {
        AddLine(out.note, declaredAs("Shift_JIS"));
        return asCp932(true);
      }
      utf8 = std::string(body);
    }
  } else if (Classify(decl.value) == Encoding::Cp932) {
    AddLine(out.note, "「encoding=\"" + plat::Utf8ToCp932Replacing(decl.value) + "\"」と宣言されていますが、" +
                          (hasBom ? std::string(bomName) + " のバイト順マークがあります。"
                                  : std::string("中身は ") + bomName + " でした。") +
                          bomName + " として読みました。");
  }
  std::string checked;
  if (CheckMarkup(utf8, true, checked, found)) utf8 = std::move(checked);
  out.text = ToCp932Marking(utf8, found);
  AddLine(out.note, NameFindings(utf8, true, std::move(found)));
  // The text is CP932 now: its declaration says so, as the files we write do.
  const Declaration after = FindDeclaration(out.text);
  if (after.valueAt != std::string_view::npos) out.text.replace(after.valueAt, after.value.size(), "Shift_JIS");
  return out;
}

}  // namespace

OutsideText DecodeOutsideText(std::string_view bytes) { return Decode(bytes, nullptr); }

bool ReadOutsideFile(const std::string& winPath, OutsideText& out) {
  std::string bytes;
  if (!plat::fs::ReadWholeFile(winPath, bytes)) return false;
  out = Decode(bytes, &bytes);
  return true;
}

void EnterOutsideTextNote(OpenAccount& account, const OutsideText& read) { account.AddSentence(read.note); }

}  // namespace borlex
