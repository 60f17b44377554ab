#include "common/element_reader.h"

namespace borlex {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool AllBlank(std::string_view s) {
  for (char c : s)
    if (!IsBlank(c)) return false;
  return true;
}

}  // namespace

bool ElementReader::Next(XmlToken& token) {
  while (pos_ < text_.size()) {
    const std::size_t lt = text_.find('<', pos_);
    if (lt != pos_) {
      // Text up to the next tag (or the end).
      const std::size_t end = lt == std::string_view::npos ? text_.size() : lt;
      const std::string_view text = text_.substr(pos_, end - pos_);
      pos_ = end;
      if (AllBlank(text)) continue;
      token = {XmlToken::Kind::Text, {}, TrimEnd(text)};
      return true;
    }
    const std::size_t gt = text_.find('>', lt + 1);
    if (gt == std::string_view::npos) {
      // A tag cut off by the end of the text: taken as text.
      token = {XmlToken::Kind::Text, {}, TrimEnd(text_.substr(lt))};
      pos_ = text_.size();
      return true;
    }
    const std::string_view inner = text_.substr(lt + 1, gt - lt - 1);
    pos_ = gt + 1;
    if (!inner.empty() && (inner.front() == '?' || inner.front() == '!')) {
      token = {XmlToken::Kind::Special, TrimEnd(inner), {}};
      return true;
    }
    if (!inner.empty() && inner.front() == '/') {
      token = {XmlToken::Kind::End, TrimEnd(inner.substr(1)), {}};
      return true;
    }
    if (!inner.empty() && inner.back() == '/') {
      token = {XmlToken::Kind::Empty, TrimEnd(inner.substr(0, inner.size() - 1)), {}};
      return true;
    }
    const std::string_view name = TrimEnd(inner);
    // "<a>value</a>": the value runs to the next tag, which must end a.
    const std::size_t next = text_.find('<', pos_);
    if (next != std::string_view::npos && next + 1 < text_.size() && text_[next + 1] == '/') {
      const std::size_t close = text_.find('>', next + 2);
      if (close != std::string_view::npos && TrimEnd(text_.substr(next + 2, close - next - 2)) == name) {
        token = {XmlToken::Kind::Element, name, TrimEnd(text_.substr(pos_, next - pos_))};
        pos_ = close + 1;
        return true;
      }
    }
    token = {XmlToken::Kind::Start, name, {}};
    return true;
  }
  return false;
}

}  // namespace borlex
