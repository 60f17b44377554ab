#include "platform/ui/edit.h"

#include <algorithm>

#include "platform/text.h"
#include "platform/ui/dialog.h"
#include "platform/ui/frontend.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_metrics.h"

namespace ui {

namespace {
std::size_t PrevBoundary(const std::string& s, std::size_t pos) {
  std::size_t i = 0, prev = 0;
  while (i < pos && i < s.size()) {
    prev = i;
    i += plat::CharLength(s, i);
  }
  return prev;
}
std::size_t NextBoundary(const std::string& s, std::size_t pos) {
  if (pos >= s.size()) return s.size();
  return std::min(s.size(), pos + plat::CharLength(s, pos));
}
std::size_t LineStart(const std::string& s, std::size_t pos) {
  std::size_t p = s.rfind('\n', pos == 0 ? 0 : pos - 1);
  return (p == std::string::npos || p >= pos) ? 0 : p + 1;
}
std::size_t LineEnd(const std::string& s, std::size_t pos) {
  std::size_t p = s.find("\r\n", pos);
  return p == std::string::npos ? s.size() : p;
}

// What a double click or a Ctrl+arrow takes as one word: a run of characters
// of one kind (blanks, letters and digits, other signs, full-width
// characters, half-width katakana); a line break stands alone.
enum class CharKind { Blank, Word, Sign, Wide, WideSign, HalfKana, Break };
CharKind KindAt(const std::string& s, std::size_t pos) {
  const unsigned char c = static_cast<unsigned char>(s[pos]);
  if (plat::CharLength(s, pos) >= 2) {
    const unsigned char t = pos + 1 < s.size() ? static_cast<unsigned char>(s[pos + 1]) : 0;
    if (c == 0x81 && t == 0x40) return CharKind::Blank;  // the full-width space
    if (c == 0x81) return CharKind::WideSign;
    return CharKind::Wide;
  }
  if (c == ' ' || c == '\t') return CharKind::Blank;
  if (c == '\r' || c == '\n') return CharKind::Break;
  if (c >= 0xA1 && c <= 0xDF) return CharKind::HalfKana;
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '.')
    return CharKind::Word;
  return CharKind::Sign;
}
std::size_t WordEnd(const std::string& s, std::size_t pos) {
  if (pos >= s.size()) return s.size();
  const CharKind k = KindAt(s, pos);
  if (k == CharKind::Break) return NextBoundary(s, pos);
  std::size_t e = pos;
  while (e < s.size() && KindAt(s, e) == k) e = NextBoundary(s, e);
  return e;
}
std::size_t WordStart(const std::string& s, std::size_t pos) {
  if (pos == 0) return 0;
  const CharKind k = KindAt(s, PrevBoundary(s, pos));
  if (k == CharKind::Break) return PrevBoundary(s, pos);
  std::size_t b = pos;
  while (b > 0) {
    const std::size_t p = PrevBoundary(s, b);
    if (KindAt(s, p) != k) break;
    b = p;
  }
  return b;
}
// Ctrl+Right: past this word and the blanks after it; Ctrl+Left: to the
// start of the word before the caret, blanks passed over.
std::size_t NextWord(const std::string& s, std::size_t pos) {
  std::size_t e = WordEnd(s, pos);
  while (e < s.size() && KindAt(s, e) == CharKind::Blank) e = NextBoundary(s, e);
  return e;
}
std::size_t PrevWord(const std::string& s, std::size_t pos) {
  while (pos > 0 && KindAt(s, PrevBoundary(s, pos)) == CharKind::Blank) pos = PrevBoundary(s, pos);
  return WordStart(s, pos);
}
// A single line takes the clipboard's first line, without control characters.
std::string ForOneLine(const std::string& s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); i += std::max<std::size_t>(1, plat::CharLength(s, i))) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\r' || c == '\n') break;
    if (c < 0x20 && plat::CharLength(s, i) == 1) continue;
    out.append(s, i, plat::CharLength(s, i));
  }
  return out;
}
}  // namespace

void TextEditState::SetAll(const std::string& t) {
  text = t;
  selStart = selEnd = text.size();
  canUndo_ = typing_ = false;
}

void TextEditState::Remember(bool typing) {
  if (typing && typing_ && canUndo_) return;
  undoText_ = text;
  undoStart_ = selStart;
  undoEnd_ = selEnd;
  canUndo_ = true;
  typing_ = typing;
}

void TextEditState::Type(const std::string& s) {
  Remember(true);
  ReplaceSelection(s);
}

void TextEditState::Cut() {
  if (selStart == selEnd) return;
  Remember(false);
  ReplaceSelection("");
}

void TextEditState::Paste(bool multiLine) {
  const std::string clip = CurrentFrontEnd().ClipboardText();
  const std::string s = multiLine ? clip : ForOneLine(clip);
  if (s.empty() && selStart == selEnd) return;
  Remember(false);
  ReplaceSelection(s);
}

void TextEditState::SelectWordAt(std::size_t pos) {
  pos = plat::CharBoundaryAtOrBefore(text, std::min(pos, text.size()));
  typing_ = false;
  if (pos >= text.size() && pos > 0) pos = PrevBoundary(text, pos);
  selStart = WordStart(text, pos < text.size() ? NextBoundary(text, pos) : pos);
  selEnd = WordEnd(text, pos);
}

bool TextEditState::CtrlKey(int vk, bool shift, bool multiLine, bool* used, bool readOnly) {
  *used = true;
  const std::size_t lo = std::min(selStart, selEnd), hi = std::max(selStart, selEnd);
  auto moveTo = [&](std::size_t pos) {
    typing_ = false;
    selEnd = pos;
    if (!shift) selStart = pos;
  };
  switch (vk) {
    case 'A':
      typing_ = false;
      selStart = 0;
      selEnd = text.size();
      return false;
    case 'C':
    case VK_INSERT:
      if (lo != hi) CurrentFrontEnd().SetClipboardText(text.substr(lo, hi - lo));
      return false;
    case 'X':
      if (lo == hi) return false;
      CurrentFrontEnd().SetClipboardText(text.substr(lo, hi - lo));
      if (readOnly) return false;
      Cut();
      return true;
    case 'V':
      if (readOnly) return false;
      Paste(multiLine);
      return true;
    case 'Z': {
      if (readOnly || !canUndo_) return false;
      std::swap(text, undoText_);
      std::swap(selStart, undoStart_);
      std::swap(selEnd, undoEnd_);
      typing_ = false;
      return true;
    }
    case VK_LEFT:
      moveTo(PrevWord(text, selEnd));
      return false;
    case VK_RIGHT:
      moveTo(NextWord(text, selEnd));
      return false;
    case VK_HOME:
      moveTo(0);
      return false;
    case VK_END:
      moveTo(text.size());
      return false;
    default:
      break;
  }
  *used = false;
  return false;
}

void TextEditState::ReplaceSelection(const std::string& s) {
  std::size_t a = std::min(selStart, selEnd), b = std::max(selStart, selEnd);
  a = std::min(a, text.size());
  b = std::min(b, text.size());
  text.replace(a, b - a, s);
  selStart = selEnd = a + s.size();
}

bool TextEditState::Key(int vk, bool shift, bool multiLine, bool* used, bool readOnly) {
  *used = true;
  std::size_t lo = std::min(selStart, selEnd), hi = std::max(selStart, selEnd);
  auto moveTo = [&](std::size_t pos) {
    typing_ = false;
    selEnd = pos;
    if (!shift) selStart = pos;
  };
  const bool edits = vk == VK_DELETE || vk == VK_BACK || (vk == VK_RETURN && multiLine) || vk == VK_INSERT;
  if (readOnly && edits) {
    // Shift+Delete still copies what it would cut.
    if (vk == VK_DELETE && shift && lo != hi) CurrentFrontEnd().SetClipboardText(text.substr(lo, hi - lo));
    return false;
  }
  if (vk == VK_DELETE && shift) {  // cut
    if (lo == hi) return false;
    CurrentFrontEnd().SetClipboardText(text.substr(lo, hi - lo));
    Cut();
    return true;
  }
  if (vk == VK_INSERT) {
    if (!shift) {
      *used = false;
      return false;
    }
    Paste(multiLine);  // Shift+Insert
    return true;
  }
  if (vk == VK_DELETE || vk == VK_BACK || vk == VK_RETURN) Remember(false);
  switch (vk) {
    case VK_LEFT:
      if (!shift && lo != hi) moveTo(lo);
      else moveTo(PrevBoundary(text, selEnd));
      return false;
    case VK_RIGHT:
      if (!shift && lo != hi) moveTo(hi);
      else moveTo(NextBoundary(text, selEnd));
      return false;
    case VK_HOME:
      moveTo(multiLine ? LineStart(text, selEnd) : 0);
      return false;
    case VK_END:
      moveTo(multiLine ? LineEnd(text, selEnd) : text.size());
      return false;
    case VK_DELETE:
      if (lo == hi) {
        if (lo >= text.size()) return false;
        // CR LF goes as one.
        std::size_t n = text.compare(lo, 2, "\r\n") == 0 ? 2 : NextBoundary(text, lo) - lo;
        text.erase(lo, n);
      } else {
        text.erase(lo, hi - lo);
      }
      selStart = selEnd = lo;
      return true;
    case VK_BACK:
      if (lo == hi) {
        if (lo == 0) return false;
        std::size_t from = (lo >= 2 && text.compare(lo - 2, 2, "\r\n") == 0) ? lo - 2 : PrevBoundary(text, lo);
        text.erase(from, lo - from);
        selStart = selEnd = from;
      } else {
        text.erase(lo, hi - lo);
        selStart = selEnd = lo;
      }
      return true;
    case VK_RETURN:
      if (!multiLine) break;
      ReplaceSelection("\r\n");
      return true;
    default:
      break;
  }
  *used = false;
  return false;
}

// ---------------------------------------------------------------- TextView

std::string OneLineText(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

namespace {
// What is measured: a multi-line field's text as it is, a one-line field's on its line.
std::string Measured(const TextEditState& st, bool multiLine) { return multiLine ? st.text : OneLineText(st.text); }
}  // namespace

void TextView::FollowCaret(const TextEditState& st, const Rect& area, bool multiLine) {
  const TextMetrics& m = CurrentTextMetrics();
  const int wrap = multiLine ? std::max(1, area.Width()) : 0;
  const std::string text = Measured(st, multiLine);
  const Rect c = m.CaretAt(text, wrap, std::min(st.selEnd, text.size()));
  const Point extent = m.Extent(text, wrap);
  if (multiLine) {
    if (c.top < scrollY_) scrollY_ = c.top;
    else if (c.bottom - scrollY_ > area.Height()) scrollY_ = c.bottom - area.Height();
    scrollY_ = std::clamp(scrollY_, 0, std::max(0, extent.y - area.Height()));
    scrollX_ = 0;
    return;
  }
  const int w = std::max(1, area.Width());
  if (c.left < scrollX_) scrollX_ = std::max(0, c.left - w / 4);
  else if (c.left > scrollX_ + w - 1) scrollX_ = c.left - w + 1 + w / 4;
  scrollX_ = std::clamp(scrollX_, 0, std::max(0, extent.x + 1 - w));
  scrollY_ = 0;
}

void TextView::ScrollBy(int dy, const TextEditState& st, const Rect& area) {
  const Point extent = CurrentTextMetrics().Extent(st.text, std::max(1, area.Width()));
  scrollY_ = std::clamp(scrollY_ + dy, 0, std::max(0, extent.y - area.Height()));
}

Point TextView::TextOrigin(const TextEditState& st, const Rect& area, bool multiLine) const {
  if (multiLine) return {area.left, area.top - scrollY_};
  const int h = CurrentTextMetrics().Extent(OneLineText(st.text), 0).y;
  return {area.left - scrollX_, area.top + (area.Height() - h) / 2};
}

std::size_t TextView::OffsetAt(const TextEditState& st, const Rect& area, bool multiLine, Point p) const {
  const TextMetrics& m = CurrentTextMetrics();
  const Point o = TextOrigin(st, area, multiLine);
  Point at{p.x - o.x, p.y - o.y};
  // A single line takes clicks above and below it as on it.
  const std::string text = Measured(st, multiLine);
  if (!multiLine) at.y = std::clamp(at.y, 0, m.Extent(text, 0).y - 1);
  const std::size_t pos = m.OffsetAt(text, multiLine ? std::max(1, area.Width()) : 0, at);
  return plat::CharBoundaryAtOrBefore(st.text, std::min(pos, st.text.size()));
}

std::size_t TextView::CharAt(const TextEditState& st, const Rect& area, bool multiLine, Point p) const {
  const std::size_t pos = OffsetAt(st, area, multiLine, p);
  if (pos == 0) return pos;
  const Point o = TextOrigin(st, area, multiLine);
  const Rect c = CurrentTextMetrics().CaretAt(Measured(st, multiLine), multiLine ? std::max(1, area.Width()) : 0, pos);
  // The nearest boundary right of the pointer on its line: the character before it is under the pointer.
  return c.left + o.x > p.x && c.top + o.y <= p.y ? PrevBoundary(st.text, pos) : pos;
}

void TextView::Press(TextEditState& st, const Rect& area, bool multiLine, Point p, bool shift) {
  const std::size_t pos = OffsetAt(st, area, multiLine, p);
  anchor_ = shift ? std::min(st.selStart, st.text.size()) : pos;
  st.selStart = anchor_;
  st.selEnd = pos;
  FollowCaret(st, area, multiLine);
}

void TextView::Drag(TextEditState& st, const Rect& area, bool multiLine, Point p) {
  st.selStart = std::min(anchor_, st.text.size());
  st.selEnd = OffsetAt(st, area, multiLine, p);
  FollowCaret(st, area, multiLine);
}

// ---------------------------------------------------------------- EditCtl

EditCtl::EditCtl(Dialog* owner, const ControlTemplate& t) : Control(owner, t) { edit_.SetAll(t.text); }

void EditCtl::SetText(const std::string& text) {
  edit_.text = text;
  edit_.selStart = edit_.selEnd = 0;
  Changed();
  // As on the platform, a multi-line edit does not report text set by the program.
  if (!IsMultiLine()) Fire(Notify::Change);
}

void EditCtl::SetSel(int start, int end) {
  if (start == -1) {  // no selection; the caret stays
    edit_.selStart = edit_.selEnd;
    Changed();
    return;
  }
  std::size_t n = edit_.text.size();
  std::size_t s = start < 0 ? n : std::min<std::size_t>(start, n);
  std::size_t e = end < 0 ? n : std::min<std::size_t>(end, n);
  edit_.selStart = plat::CharBoundaryAtOrBefore(edit_.text, s);
  edit_.selEnd = plat::CharBoundaryAtOrBefore(edit_.text, e);
  Changed();
}

void EditCtl::GetSel(int& start, int& end) const {
  start = static_cast<int>(std::min(edit_.selStart, edit_.selEnd));
  end = static_cast<int>(std::max(edit_.selStart, edit_.selEnd));
}

void EditCtl::ReplaceSel(const std::string& text) {
  edit_.ReplaceSelection(text);
  Changed();
  Fire(Notify::Change);
}

bool EditCtl::OnKey(int vk, bool shift) {
  if (vk == VK_RETURN && !(IsMultiLine() && HasStyle(kWantReturn))) return false;
  bool used = false;
  const bool changed = edit_.Key(vk, shift, IsMultiLine(), &used, IsReadOnly());
  if (used) Changed();
  if (changed) Fire(Notify::Change);
  return used || (IsReadOnly() && (vk == VK_DELETE || vk == VK_BACK));
}

bool EditCtl::OnCtrlKey(int vk, bool shift) {
  bool used = false;
  const bool changed = edit_.CtrlKey(vk, shift, IsMultiLine(), &used, IsReadOnly());
  if (used) Changed();
  if (changed) Fire(Notify::Change);
  return used;
}

void EditCtl::OnDblClick(Point p) {
  if (owner_->GetFocus() != this) return;
  edit_.SelectWordAt(view_.CharAt(edit_, TextArea(), IsMultiLine(), p));
  Changed();
}

void EditCtl::OnChars(const std::string& chars) {
  if (IsReadOnly()) return;
  std::string s;
  for (char c : chars) {
    // A single-line edit takes no line breaks or control characters.
    if (static_cast<unsigned char>(c) < 0x20 && !(IsMultiLine() && (c == '\r' || c == '\n' || c == '\t'))) continue;
    s += c;
  }
  if (s.empty()) return;
  edit_.Type(s);
  Changed();
  Fire(Notify::Change);
}

void EditCtl::OnFocus(bool gained) {}

Rect EditCtl::TextArea() const {
  Rect inner{rect_.left + 2, rect_.top + 2, rect_.right - 2, rect_.bottom - 2};
  if (IsMultiLine() && HasStyle(kVScroll)) inner.right -= kScrollBarWidth;
  return {inner.left + 1 + marginLeft_, inner.top + 1, inner.right - 1 - marginRight_, inner.bottom - 1};
}

void EditCtl::Changed() { view_.FollowCaret(edit_, TextArea(), IsMultiLine()); }

// The caret goes where the text was clicked, once the click gave the edit the focus.
void EditCtl::OnClick(Point p, bool shift) {
  if (owner_->GetFocus() != this) return;
  view_.Press(edit_, TextArea(), IsMultiLine(), p, shift);
  owner_->SetCapture(this);
}

void EditCtl::OnDrag(Point p) {
  if (owner_->GetFocus() == this) view_.Drag(edit_, TextArea(), IsMultiLine(), p);
}

void EditCtl::OnWheel(Point, int, int dy) {
  constexpr int kNotchLines = 3;
  if (IsMultiLine())
    view_.ScrollBy(dy * kNotchLines * CurrentTextMetrics().CaretAt("", 0, 0).Height(), edit_, TextArea());
}

void EditCtl::Dump(std::vector<std::string>& lines, bool focused) const { lines.push_back(DumpHead(focused)); }

}  // namespace ui
