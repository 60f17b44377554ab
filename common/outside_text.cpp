#include "common/outside_text.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "common/element_reader.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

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
        auto it = std::find(open.rbegin(), open.rend(), name);
        if (it != open.rend()) open.erase(std::next(it).base(), open.end());
      } else if (tag.back() != '/') {
        open.push_back(name);
      }
    }
    i = gt + 1;
  }
  return names;
}

// "〓" for every character CP932 lacks, and the lines naming them.
std::string ToCp932Naming(std::string_view utf8, std::string& named) {
  std::vector<std::size_t> positions;
  std::vector<std::uint32_t> codes;
  std::string text = plat::Utf8ToCp932Marking(utf8, kMark, [&](std::size_t pos, std::size_t len) {
    positions.push_back(pos);
    codes.push_back(len == 1 ? 0xFFFD : plat::Utf8CodePoint(utf8.substr(pos, len)));
  });
  if (positions.empty()) return text;
  const std::vector<std::string> elements = ElementsAt(utf8, positions);
  struct Seen {
    std::string element;
    std::uint32_t code;
    int count;
  };
  std::vector<Seen> seen;  // in the order first met
  std::map<std::pair<std::string, std::uint32_t>, std::size_t> indexOf;  // a hostile file holds many
  for (std::size_t k = 0; k < codes.size(); ++k) {
    // The element name is UTF-8 here; the message is CP932.
    std::string element = plat::Utf8ToCp932Replacing(elements[k], '?');
    const auto [it, added] = indexOf.try_emplace({element, codes[k]}, seen.size());
    if (added) seen.push_back({std::move(element), codes[k], 1});
    else ++seen[it->second].count;
  }
  named = plat::Format("Shift_JIS に無い文字 %zu 字を「〓」に置き換えました:", positions.size());
  for (std::size_t k = 0; k < seen.size() && k < kNamedLimit; ++k) {
    const Seen& s = seen[k];
    named += "\n<" + (s.element.empty() ? std::string("(要素の外)") : s.element) + "> ";
    named += s.code == 0xFFFD ? std::string("不正なバイト") : plat::Format("U+%04X", static_cast<unsigned>(s.code));
    if (s.count > 1) named += plat::Format(" ×%d", s.count);
  }
  if (seen.size() > kNamedLimit) named += plat::Format("\nほか %zu 件", seen.size() - kNamedLimit);
  return text;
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
  const Declaration decl = FindDeclaration(unicode ? std::string_view(utf8) : body);
  if (!unicode) {
    const Encoding declared = Classify(decl.value);
    const bool looksXml = decl.valueAt != std::string_view::npos || body.substr(0, 1) == "<";
    if (!looksXml || !HasNonAscii(body)) {
      out.text = Take(body, owned);
      return out;
    }
    if (declared == Encoding::Cp932 || declared == Encoding::None) {
      // A file that declares Shift_JIS (or nothing, as files of older
      // programs do) is CP932 unless its bytes say UTF-8: well-formed UTF-8
      // that cannot be CP932, or that holds three- or four-byte sequences
      // (kana and kanji; "あい" in UTF-8 also reads as two CP932 pairs, while
      // Japanese CP932 text is almost never well-formed UTF-8).
      const bool longSequences = std::any_of(body.begin(), body.end(), [](char b) {
        return static_cast<unsigned char>(b) >= 0xE0;
      });
      if (!plat::IsWellFormedUtf8(body) || (plat::IsWellFormedCp932(body) && !longSequences)) {
        out.text = Take(body, owned);
        return out;
      }
      if (declared == Encoding::Cp932)
        AddLine(out.note, "「encoding=\"" + plat::Utf8ToCp932Replacing(decl.value) +
                              "\"」と宣言されていますが、中身は UTF-8 でした。UTF-8 として読みました。");
      utf8 = std::string(body);
    } else if (declared == Encoding::Utf8) {
      if (!plat::IsWellFormedUtf8(body) && plat::IsWellFormedCp932(body)) {
        AddLine(out.note, "「encoding=\"" + plat::Utf8ToCp932Replacing(decl.value) +
                              "\"」と宣言されていますが、中身は Shift_JIS でした。Shift_JIS として読みました。");
        out.text = Take(body, owned);
        if (decl.valueAt != std::string_view::npos) out.text.replace(decl.valueAt, decl.value.size(), "Shift_JIS");
        return out;
      }
      utf8 = std::string(body);
    } else if (!plat::ConvertToUtf8(body, decl.value, utf8)) {
      AddLine(out.note, "文字コード「" + plat::Utf8ToCp932Replacing(decl.value) +
                            "」は読めません。Shift_JIS として読みました。");
      out.text = Take(body, owned);
      return out;
    }
  } else if (Classify(decl.value) == Encoding::Cp932) {
    AddLine(out.note, "「encoding=\"" + plat::Utf8ToCp932Replacing(decl.value) + "\"」と宣言されていますが、" +
                          (hasBom ? std::string(bomName) + " のバイト順マークがあります。"
                                  : std::string("中身は ") + bomName + " でした。") +
                          bomName + " として読みました。");
  }
  std::string named;
  out.text = ToCp932Naming(utf8, named);
  AddLine(out.note, named);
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

void ShowOutsideTextNote(const OutsideText& read) {
  if (!read.note.empty()) ui::MessageBoxText(read.note, ui::MbButtons::Ok);
}

}  // namespace borlex
