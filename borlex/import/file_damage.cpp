#include "borlex/import/file_damage.h"

#include <utility>
#include <vector>

#include "common/element_reader.h"
#include "platform/text.h"

namespace borlex {

namespace {

// Where a token starts in text: its name or its text lies inside it.
std::size_t PositionOf(std::string_view text, const XmlToken& t) {
  const std::string_view inside = t.name.empty() ? t.value : t.name;
  if (inside.empty() || inside.data() < text.data() || inside.data() > text.data() + text.size()) return 0;
  return static_cast<std::size_t>(inside.data() - text.data());
}

// The text's length without the blanks and line ends that close it.
std::size_t TrimmedSize(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\t' || text[n - 1] == '\r' || text[n - 1] == '\n')) --n;
  return n;
}

// A tag's text cut for the message: at most 40 bytes, whole characters.
std::string Shown(std::string_view text) {
  std::string s(text.substr(0, text.find_first_of("\r\n")));
  return plat::CutAtCharBoundary(s, 40);
}

}  // namespace

FileDamage FindFileDamage(std::string_view text) {
  LineCounter lines(text);
  std::vector<std::pair<std::string_view, int>> open;  // element, line of its start tag
  ElementReader reader(text);
  XmlToken t;
  FileDamage d;
  bool rootSeen = false;
  // Text before the root: said when an element follows; a file of text
  // alone holds no XML at all.
  FileDamage textBefore;
  auto at = [&](FileDamage::Kind kind, std::string element, int line) {
    d.kind = kind;
    d.element = std::move(element);
    d.line = line;
    return d;
  };
  while (reader.Next(t)) {
    switch (t.kind) {
      case XmlToken::Kind::Start:
      case XmlToken::Kind::Element:
      case XmlToken::Kind::Empty:
        if (textBefore) return textBefore;
        if (open.empty() && rootSeen)
          return at(FileDamage::Kind::kSecondRoot, std::string(t.name), lines.LineAt(PositionOf(text, t)));
        rootSeen = true;
        if (t.kind == XmlToken::Kind::Start) open.emplace_back(t.name, lines.LineAt(PositionOf(text, t)));
        break;
      case XmlToken::Kind::End: {
        const int line = lines.LineAt(PositionOf(text, t));
        if (!open.empty() && open.back().first == t.name) {
          open.pop_back();
          break;
        }
        bool inside = false;
        for (const auto& e : open) inside = inside || e.first == t.name;
        if (inside) return at(FileDamage::Kind::kMissingEndTag, std::string(open.back().first), open.back().second);
        return at(FileDamage::Kind::kStrayEndTag, std::string(t.name), line);
      }
      case XmlToken::Kind::Text: {
        const int line = lines.LineAt(PositionOf(text, t));
        // Text is a broken tag when it starts like a tag.
        if (!t.value.empty() && t.value.front() == '<' && !t.value.starts_with("<![CDATA[")) {
          // A tag cut off by the end of the file: the file ends inside the
          // element open around it.
          if (t.value.data() + t.value.size() >= text.data() + TrimmedSize(text) && !open.empty())
            return at(FileDamage::Kind::kEndsInside, std::string(open.back().first), open.back().second);
          return at(FileDamage::Kind::kBrokenTag, Shown(t.value), line);
        }
        // Outside the root only blanks may stand (and the end-of-file mark
        // some editors leave).
        if (open.empty() && t.value.find_first_not_of(" \t\r\n\x1a") != std::string_view::npos) {
          // Named from its first byte that is not blank.
          const std::size_t first = t.value.find_first_not_of(" \t\r\n");
          const std::string_view shown = t.value.substr(first == std::string_view::npos ? 0 : first);
          const FileDamage outside = at(FileDamage::Kind::kTextOutside, Shown(shown),
                                        lines.LineAt(static_cast<std::size_t>(shown.data() - text.data())));
          if (rootSeen) return outside;
          if (!textBefore) textBefore = outside;
          d = FileDamage();
        }
        break;
      }
      default: break;
    }
  }
  if (!open.empty()) return at(FileDamage::Kind::kEndsInside, std::string(open.back().first), open.back().second);
  if (!rootSeen) return at(FileDamage::Kind::kNoElement, std::string(), 1);
  return d;
}

std::string FileDamagePlace(const FileDamage& d) {
  // A file's own name of any length: at most 40 bytes of whole characters.
  const std::string name = Shown(d.element);
  switch (d.kind) {
    case FileDamage::Kind::kNone: return std::string();
    case FileDamage::Kind::kMissingEndTag: return plat::Format("%d行目の <%s> に終了タグがありません.", d.line, name.c_str());
    case FileDamage::Kind::kStrayEndTag:
      return plat::Format("%d行目の </%s> に対応する開始タグがありません.", d.line, name.c_str());
    case FileDamage::Kind::kBrokenTag: return plat::Format("%d行目のタグ %s が壊れています.", d.line, name.c_str());
    case FileDamage::Kind::kEndsInside:
      return plat::Format("%d行目の <%s> の途中でファイルが終わっています.", d.line, name.c_str());
    case FileDamage::Kind::kTextOutside:
      return plat::Format("%d行目の文字 %s がルート要素の外にあります.", d.line, name.c_str());
    case FileDamage::Kind::kSecondRoot:
      return plat::Format("%d行目の <%s> がルート要素の後にあります.", d.line, name.c_str());
    case FileDamage::Kind::kNoElement: return "XML の要素がありません.";
  }
  return std::string();
}

std::string FileDamageMessage(const FileDamage& d) {
  if (!d) return std::string();
  return "ファイルが壊れています.\n" + FileDamagePlace(d) +
         "\n読み込めたところまでを読み込みました. 保存する前に内容を確かめて下さい.";
}

}  // namespace borlex
