#include "borlex/import/file_damage.h"

#include <utility>
#include <vector>

#include "common/element_reader.h"
#include "platform/text.h"

namespace borlex {

namespace {

// Line numbers of positions met in increasing order; CR LF, LF and CR end a
// line.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : text_(text) {}
  int LineAt(std::size_t pos) {
    for (; at_ < pos && at_ < text_.size(); ++at_) {
      if (text_[at_] == '\n' || (text_[at_] == '\r' && (at_ + 1 >= text_.size() || text_[at_ + 1] != '\n'))) ++line_;
    }
    return line_;
  }
  int LastLine() { return LineAt(text_.size()); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
};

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
  while (reader.Next(t)) {
    switch (t.kind) {
      case XmlToken::Kind::Start: open.emplace_back(t.name, lines.LineAt(PositionOf(text, t))); break;
      case XmlToken::Kind::End: {
        const int line = lines.LineAt(PositionOf(text, t));
        if (!open.empty() && open.back().first == t.name) {
          open.pop_back();
          break;
        }
        bool inside = false;
        for (const auto& e : open) inside = inside || e.first == t.name;
        if (inside) {
          d.kind = FileDamage::Kind::kMissingEndTag;
          d.element = std::string(open.back().first);
          d.line = open.back().second;
        } else {
          d.kind = FileDamage::Kind::kStrayEndTag;
          d.element = std::string(t.name);
          d.line = line;
        }
        return d;
      }
      case XmlToken::Kind::Text:
        // Text is only a broken tag when it starts like a tag.
        if (!t.value.empty() && t.value.front() == '<' && !t.value.starts_with("<![CDATA[")) {
          const int line = lines.LineAt(PositionOf(text, t));
          // A tag cut off by the end of the file: the file ends inside the
          // element open around it.
          if (t.value.data() + t.value.size() >= text.data() + TrimmedSize(text) && !open.empty()) {
            d.kind = FileDamage::Kind::kEndsInside;
            d.element = std::string(open.back().first);
            d.line = open.back().second;
          } else {
            d.kind = FileDamage::Kind::kBrokenTag;
            d.element = Shown(t.value);
            d.line = line;
          }
          return d;
        }
        break;
      default: break;
    }
  }
  if (!open.empty()) {
    d.kind = FileDamage::Kind::kEndsInside;
    d.element = std::string(open.back().first);
    d.line = open.back().second;
  }
  return d;
}

std::string FileDamageMessage(const FileDamage& d) {
  // A file's own name of any length: at most 40 bytes of whole characters.
  const std::string name = Shown(d.element);
  std::string where;
  switch (d.kind) {
    case FileDamage::Kind::kNone: return std::string();
    case FileDamage::Kind::kMissingEndTag:
      where = plat::Format("%d行目の <%s> に終了タグがありません.", d.line, name.c_str());
      break;
    case FileDamage::Kind::kStrayEndTag:
      where = plat::Format("%d行目の </%s> に対応する開始タグがありません.", d.line, name.c_str());
      break;
    case FileDamage::Kind::kBrokenTag:
      where = plat::Format("%d行目のタグ %s が壊れています.", d.line, name.c_str());
      break;
    case FileDamage::Kind::kEndsInside:
      where = plat::Format("%d行目の <%s> の途中でファイルが終わっています.", d.line, name.c_str());
      break;
  }
  return "ファイルが壊れています.\n" + where + "\n読み込めたところまでを読み込みました. 保存する前に内容を確かめて下さい.";
}

}  // namespace borlex
