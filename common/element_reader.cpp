#include "common/element_reader.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <set>
#include <cstdint>
#include <vector>

#include "common/date_text.h"
#include "common/line_breaks.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view TrimEnd(std::string_view s) {
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view TrimStart(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return s;
}

bool AllBlank(std::string_view s) {
  for (char c : s)
    if (!IsBlank(c)) return false;
  return true;
}

bool At(std::string_view s, std::size_t pos, std::string_view what) { return s.substr(pos, what.size()) == what; }

// delim searched character by character from pos (a character boundary):
// for delimiters that hold a byte that can be a trail byte ("]").
std::size_t FindFrom(std::string_view s, std::size_t pos, std::string_view delim) {
  for (std::size_t p = pos; p < s.size(); p += plat::CharLength(s, p))
    if (At(s, p, delim)) return p;
  return std::string_view::npos;
}

// Position after the end of the comment or CDATA section starting at pos;
// the end of the text when it is not closed.
std::size_t SkipComment(std::string_view s, std::size_t pos) {
  const std::size_t end = s.find("-->", pos + 4);
  return end == std::string_view::npos ? s.size() : end + 3;
}

// Position after the processing instruction starting at pos; the end of the
// text when it is not closed.
std::size_t SkipInstruction(std::string_view s, std::size_t pos) {
  const std::size_t end = s.find("?>", pos + 2);
  return end == std::string_view::npos ? s.size() : end + 2;
}

std::size_t SkipCdata(std::string_view s, std::size_t pos) {
  const std::size_t end = FindFrom(s, pos + 9, "]]>");
  return end == std::string_view::npos ? s.size() : end + 3;
}

// A tag's name and the attribute text behind it.
void SplitName(std::string_view inner, std::string_view& name, std::string_view& attributes) {
  std::size_t n = 0;
  while (n < inner.size() && !IsBlank(inner[n])) ++n;
  name = inner.substr(0, n);
  attributes = TrimEnd(TrimStart(inner.substr(n)));
}

std::string_view NameOf(std::string_view inner) {
  std::string_view name, attributes;
  SplitName(TrimStart(inner), name, attributes);
  return name;
}

// The ">" that ends the tag starting at lt; quoted attribute values may hold
// ">". npos when a "<" or the end of the text comes first (a broken tag).
std::size_t TagEnd(std::string_view s, std::size_t lt) {
  char quote = 0;
  for (std::size_t p = lt + 1; p < s.size(); ++p) {
    const char c = s[p];
    if (c == '<') return std::string_view::npos;
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return p;
    }
  }
  return std::string_view::npos;
}

// Decodes the reference at s[pos] ("&amp;", "&#12354;", "&#x3042;") into out;
// its length, 0 when it is not one we can turn into CP932.
std::size_t DecodeReference(std::string_view s, std::size_t pos, std::string& out) {
  static const struct {
    std::string_view name;
    char byte;
  } kEntities[] = {{"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
  for (const auto& e : kEntities)
    if (At(s, pos, e.name)) {
      out += e.byte;
      return e.name.size();
    }
  if (!At(s, pos, "&#")) return 0;
  std::size_t i = pos + 2;
  const bool hex = i < s.size() && (s[i] == 'x' || s[i] == 'X');
  if (hex) ++i;
  const std::size_t first = i;
  std::uint32_t cp = 0;
  for (; i < s.size() && s[i] != ';'; ++i) {
    const char c = s[i];
    std::uint32_t digit;
    if (c >= '0' && c <= '9') digit = static_cast<std::uint32_t>(c - '0');
    else if (hex && c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
    else if (hex && c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
    else return 0;
    cp = cp * (hex ? 16 : 10) + digit;
    if (cp > 0x10FFFF) return 0;
  }
  if (i == first || i >= s.size() || cp == 0 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  std::string utf8, cp932;
  plat::AppendUtf8(utf8, cp);
  if (!plat::Utf8ToCp932(utf8, cp932) || cp932.empty()) return 0;
  out += cp932;
  return i + 1 - pos;
}

}  // namespace

bool IsMappedCp932Pair(unsigned char lead, unsigned char trail) {
  static const std::bitset<65536> mapped = [] {
    std::bitset<65536> bits;
    for (int l = 0x81; l <= 0xFC; ++l) {
      if (!plat::IsLeadByte(static_cast<unsigned char>(l))) continue;
      for (int t = 0x40; t <= 0xFC; ++t) {
        if (!plat::IsTrailByte(static_cast<unsigned char>(t))) continue;
        const char pair[2] = {static_cast<char>(l), static_cast<char>(t)};
        if (plat::Cp932ToUtf8(std::string_view(pair, 2)) != "?") bits.set(static_cast<std::size_t>(l << 8 | t));
      }
    }
    return bits;
  }();
  return mapped.test(static_cast<std::size_t>(lead << 8 | trail));
}

bool IsXmlChar(std::uint32_t cp) {
  return cp == 0x9 || cp == 0xA || cp == 0xD || (cp >= 0x20 && cp <= 0xD7FF) || (cp >= 0xE000 && cp <= 0xFFFD) ||
         (cp >= 0x10000 && cp <= 0x10FFFF);
}

int LineCounter::LineAt(std::size_t at) {
  at = std::min(at, text_.size());
  for (; pos_ < at; ++pos_) {
    const char c = text_[pos_];
    if (c == '\n' || (c == '\r' && (pos_ + 1 >= text_.size() || text_[pos_ + 1] != '\n'))) ++line_;
  }
  return line_;
}

int LineCounter::LineOfPointer(const char* p) {
  if (p == nullptr || p < text_.data() || p > text_.data() + text_.size()) return line_;
  return LineAt(static_cast<std::size_t>(p - text_.data()));
}

std::string_view WithoutLayout(std::string_view raw) {
  auto layout = [](std::string_view blanks) { return blanks.find_first_of("\r\n") != std::string_view::npos; };
  const std::size_t first = raw.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return layout(raw) ? raw.substr(raw.size()) : raw;
  std::string_view value = raw;
  if (layout(raw.substr(0, first))) value.remove_prefix(first);
  const std::size_t last = value.find_last_not_of(" \t\r\n");
  if (layout(value.substr(last + 1))) value.remove_suffix(value.size() - last - 1);
  return value;
}

int ElementReader::Line() { return tokenLine_ > 0 ? tokenLine_ : lines_.LineAt(tokenStart_); }

namespace {

// The longest mixed value read whole: past it the element is read token by
// token, so that a file of many unclosed elements stays fast to read.
constexpr std::size_t kMixedScanLimit = 1 << 16;

}  // namespace

bool ElementReader::ReadMixed(std::string_view name, std::string_view attributes, XmlToken& token) {
  mixedValue_.clear();
  std::vector<std::string_view> children;  // the inner text of each child's tag
  const bool childText = mixedChildText_ && mixedChildText_(name);
  int depth = 0;
  std::size_t p = pos_;
  const std::size_t limit = std::min(text_.size(), pos_ + kMixedScanLimit);
  while (p < limit) {
    const std::size_t lt = text_.find('<', p);
    if (lt == std::string_view::npos || lt >= limit) break;
    if (depth == 0 || childText) mixedValue_.append(text_.substr(p, lt - p));
    const char after = lt + 1 < text_.size() ? text_[lt + 1] : '\0';
    std::size_t end = 0;
    if (after == '!' && At(text_, lt, "<!--")) end = SkipComment(text_, lt);
    else if (after == '!' && At(text_, lt, "<![CDATA[")) end = SkipCdata(text_, lt);
    else if (after == '?') end = SkipInstruction(text_, lt);
    if (end != 0) {
      // Kept raw in the value: read as a value's comments and CDATA are.
      if (depth == 0 || childText) mixedValue_.append(text_.substr(lt, end - lt));
      p = end;
      continue;
    }
    const std::size_t gt = after == '!' ? std::string_view::npos : TagEnd(text_, lt);
    if (gt == std::string_view::npos) break;
    const std::string_view inner = text_.substr(lt + 1, gt - lt - 1);
    p = gt + 1;
    if (!inner.empty() && inner.front() == '/') {
      if (depth > 0) {
        --depth;
        continue;
      }
      if (NameOf(inner.substr(1)) != name) break;
      // The element's own end tag: its text is the value.
      tokenLine_ = lines_.LineAt(tokenStart_);
      mixedChildren_.clear();
      for (std::string_view tag : children) {
        if (!tag.empty() && tag.back() == '/') tag.remove_suffix(1);  // "<b/>"
        mixedChildren_.push_back({NameOf(tag), lines_.LineOfPointer(tag.data())});
      }
      const std::string_view whole = WithoutLayout(mixedValue_);
      token = {XmlToken::Kind::Element, name, TrimEnd(whole), attributes, whole, mixedValue_};
      pos_ = p;
      return true;
    }
    if (depth == 0) children.push_back(inner);
    if (inner.empty() || inner.back() != '/') ++depth;
  }
  if (p >= text_.size() || text_.find('<', p) == std::string_view::npos) mixedExhausted_ = true;
  mixedValue_.clear();
  return false;
}

bool ElementReader::Next(XmlToken& token) {
  tokenLine_ = 0;
  mixedChildren_.clear();
  while (pos_ < text_.size()) {
    tokenStart_ = pos_;
    const std::size_t lt = text_.find('<', pos_);
    if (lt != pos_) {
      // Text up to the next tag (or the end).
      const std::size_t end = lt == std::string_view::npos ? text_.size() : lt;
      const std::string_view text = text_.substr(pos_, end - pos_);
      pos_ = end;
      if (AllBlank(text)) continue;
      tokenStart_ = end - TrimStart(text).size();
      token = {XmlToken::Kind::Text, {}, TrimEnd(text), {}, {}};
      return true;
    }
    // Most tags are elements: the markup that starts "<!" or "<?" is told
    // by its second byte before any longer comparison.
    const char second = lt + 1 < text_.size() ? text_[lt + 1] : '\0';
    if (second == '!' && At(text_, lt, "<!--")) {
      pos_ = SkipComment(text_, lt);
      continue;
    }
    if (second == '!' && At(text_, lt, "<![CDATA[")) {
      pos_ = SkipCdata(text_, lt);
      token = {XmlToken::Kind::Text, {}, text_.substr(lt, pos_ - lt), {}, {}};
      return true;
    }
    if (second == '?') {
      const std::size_t end = text_.find("?>", lt + 2);
      const std::size_t gt = end == std::string_view::npos ? text_.size() : end + 1;
      pos_ = end == std::string_view::npos ? text_.size() : end + 2;
      token = {XmlToken::Kind::Special, TrimEnd(text_.substr(lt + 1, gt - lt - 1)), {}, {}, {}};
      return true;
    }
    if (second == '!') {
      // A declaration; an internal subset in "[...]" may hold ">".
      std::size_t p = lt + 2;
      int depth = 0;
      for (; p < text_.size(); p += plat::CharLength(text_, p)) {
        const char c = text_[p];
        if (c == '[') ++depth;
        else if (c == ']' && depth > 0) --depth;
        else if (c == '>' && depth == 0) break;
      }
      const std::size_t gt = p < text_.size() ? p : text_.size();
      pos_ = p < text_.size() ? p + 1 : text_.size();
      token = {XmlToken::Kind::Special, TrimEnd(text_.substr(lt + 1, gt - lt - 1)), {}, {}, {}};
      return true;
    }
    const std::size_t gt = TagEnd(text_, lt);
    if (gt == std::string_view::npos) {
      // A tag cut off by the next "<" or the end of the text: taken as text.
      std::size_t next = text_.find('<', lt + 1);
      if (next == std::string_view::npos) next = text_.size();
      token = {XmlToken::Kind::Text, {}, TrimEnd(text_.substr(lt, next - lt)), {}, {}};
      pos_ = next;
      return true;
    }
    std::string_view inner = text_.substr(lt + 1, gt - lt - 1);
    pos_ = gt + 1;
    if (!inner.empty() && inner.front() == '/') {
      token = {XmlToken::Kind::End, NameOf(inner.substr(1)), {}, {}, {}};
      return true;
    }
    const bool empty = !inner.empty() && inner.back() == '/';
    if (empty) inner.remove_suffix(1);
    std::string_view name, attributes;
    SplitName(inner, name, attributes);
    if (empty) {
      token = {XmlToken::Kind::Empty, name, {}, attributes, {}};
      return true;
    }
    // "<a>value</a>": the value runs, past comments and CDATA sections, to the
    // next tag, which must end a.
    std::size_t q = pos_;
    while (true) {
      const std::size_t next = text_.find('<', q);
      if (next == std::string_view::npos) break;
      const char after = next + 1 < text_.size() ? text_[next + 1] : '\0';
      if (after == '!' && At(text_, next, "<!--")) {
        q = SkipComment(text_, next);
        continue;
      }
      if (after == '!' && At(text_, next, "<![CDATA[")) {
        q = SkipCdata(text_, next);
        continue;
      }
      // A processing instruction inside a value is no part of it, like a
      // comment: the element is not broken up by it. One left open ends the
      // value where it began.
      if (after == '?') {
        const std::size_t end = text_.find("?>", next + 2);
        if (end == std::string_view::npos) break;
        q = end + 2;
        continue;
      }
      // A child element after text of the value's own: mixed content, read
      // as one value where the reader asks for it.
      if (after != '/' && mixedLeaf_ && !mixedExhausted_ && !name.empty() && mixedLeaf_(name) &&
          !AllBlank(DecodeXmlValue(text_.substr(pos_, next - pos_))) && ReadMixed(name, attributes, token))
        return true;
      if (after == '/') {
        const std::size_t close = TagEnd(text_, next);
        if (close != std::string_view::npos && !name.empty() &&
            NameOf(text_.substr(next + 2, close - next - 2)) == name) {
          const std::string_view raw = text_.substr(pos_, next - pos_);
          const std::string_view whole = WithoutLayout(raw);
          token = {XmlToken::Kind::Element, name, TrimEnd(whole), attributes, whole, raw};
          pos_ = close + 1;
          return true;
        }
      }
      break;
    }
    token = {XmlToken::Kind::Start, name, {}, attributes, {}};
    return true;
  }
  return false;
}

std::string DecodeXmlValue(std::string_view raw) {
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] == '<' && At(raw, i, "<!--")) {
      i = SkipComment(raw, i);
    } else if (raw[i] == '<' && At(raw, i, "<?")) {
      i = SkipInstruction(raw, i);
    } else if (raw[i] == '<' && At(raw, i, "<![CDATA[")) {
      const std::size_t end = SkipCdata(raw, i);
      const std::size_t stop = end >= i + 12 && At(raw, end - 3, "]]>") ? end - 3 : end;
      out.append(raw.substr(i + 9, stop > i + 9 ? stop - i - 9 : 0));
      i = end;
    } else if (raw[i] == '&') {
      const std::size_t len = DecodeReference(raw, i, out);
      if (len == 0) out += raw[i++];
      else i += len;
    } else {
      const std::size_t len = plat::CharLength(raw, i);
      out.append(raw.substr(i, len));
      i += len;
    }
  }
  return out;
}

std::string CleanEnteringText(std::string_view text, bool breaksAsStored) {
  std::string out;
  out.reserve(text.size());
  bool hasBreaks = false;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (plat::IsLeadByte(c)) {
      if (plat::CharLength(text, i) == 2 && IsMappedCp932Pair(c, static_cast<unsigned char>(text[i + 1])))
        out.append(text.substr(i, 2)), i += 2;
      else
        ++i;  // an incomplete or unknown character
      continue;
    }
    if (breaksAsStored && (c == '\r' || c == '\n')) {
      // Kept here, turned into their stored form below.
      hasBreaks = true;
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // Control bytes but tab, DEL, and bytes no CP932 character begins with.
    if ((c < 0x20 && c != '\t') || c == 0x7F || c == 0x80 || c == 0xA0 || c >= 0xFD) {
      ++i;
      continue;
    }
    out += static_cast<char>(c);
    ++i;
  }
  return hasBreaks ? LineBreaksToStoredNote(out) : out;
}

std::string XmlValueText(std::string_view raw) { return CleanEnteringText(DecodeXmlValue(raw)); }

std::string StoredValueText(std::string_view value) {
  return TrimBlanks(CleanEnteringText(value));
}

bool HoldsMarkup(std::string_view raw) {
  return raw.find("<!--") != std::string_view::npos || raw.find("<?") != std::string_view::npos;
}

namespace {

// Whether a text is a date of plain digits: digits with "-" or "/" between.
bool IsDigitDate(std::string_view v) {
  return !v.empty() && v.find_first_not_of("0123456789-/") == std::string_view::npos &&
         v.find_first_of("0123456789") != std::string_view::npos;
}

}  // namespace

std::string OutsideValueText(std::string_view raw, ValueRepair& repair, ValueKind kind) {
  repair = {};
  repair.markup = HoldsMarkup(raw);
  if (kind == ValueKind::Number) {
    // Line breaks and blanks are looked at before they take their stored
    // form: around a number they go, inside one it is kept as typed.
    const std::string decoded = DecodeXmlValue(raw);
    const std::string_view inner = TrimEnd(TrimStart(decoded));
    if (inner.find_first_of(" \t\r\n\v\f") != std::string_view::npos) {
      // A number cut by them ("3\n.88"); a text with blanks is no number either way.
      std::string joined;
      for (char c : inner)
        if (!IsBlank(c)) joined += c;
      repair.blanksInside = HasNumber(ReadNumberText(joined));
    } else if (decoded.find_first_of("\r\n") != std::string::npos && !inner.empty()) {
      const std::string trimmed = CleanEnteringText(inner);
      if (HasNumber(ReadNumberText(trimmed))) {
        repair.outerBreaks = true;
        repair.fullWidth = ReadNumberText(trimmed) == NumberRead::Repaired;
        return repair.fullWidth ? NormalizeNumberText(trimmed) : trimmed;
      }
    }
  }
  std::string value = XmlValueText(raw);
  if (kind == ValueKind::Number && ReadNumberText(value) == NumberRead::Repaired) {
    value = NormalizeNumberText(value);
    repair.fullWidth = true;
  } else if (kind == ValueKind::Date) {
    bool changed = false;
    std::string date = NormalizeNumberText(value, &changed);
    if (changed && IsDigitDate(date)) {
      value = std::move(date);
      repair.fullWidth = true;
    }
    value = JudgedDateText(value, repair);
  }
  return value;
}

std::string JudgedDateText(const std::string& value, ValueRepair& repair) {
  DateValue d;
  const DateRead read = ReadDateText(value, &d);
  // A period the title writes by its year, or its year and month, when the
  // day (and month) was not given: "2000", "2000-09".
  if (ReadDatePeriod(value)) return value;
  // A date of noughts is the files' own "not given", 0000-00-00: kept so,
  // another spelling of it (0-0-0, 0年0月0日) written so and named.
  if (read == DateRead::Empty) {
    if (TrimBlanks(value).empty() || value == kNoDateGiven) return value;
    repair.dateRead = true;
    return kNoDateGiven;
  }
  if (HasDate(read) && d.hasYear && NamesItsDay(d)) {
    const std::string own = ExchangeDateText(d);
    if (read == DateRead::Plain && own == value) return value;
    repair.dateRead = true;
    return own;
  }
  repair.dateKept = true;
  return value;
}

void EnterValueRepair(OpenAccount& account, const ValueRepair& repair, std::string_view item, int line) {
  if (!repair.markup && !repair.fullWidth && !repair.outerBreaks && !repair.blanksInside && !repair.dateRead &&
      !repair.dateKept)
    return;
  // A bare element name is named as every element is.
  const std::string named = item.empty() || item.front() == '<' ? std::string(item) : ElementItem({}, item);
  if (repair.markup) account.Add(kAccountCommentInValue, named, line);
  if (repair.fullWidth) account.Add(kAccountFullWidthNumber, named, line);
  if (repair.outerBreaks) account.Add(kAccountBlanksAroundNumber, named, line);
  if (repair.blanksInside) account.Add(kAccountBlanksInNumber, named, line);
  if (repair.dateRead) account.Add(kAccountDateRead, named, line);
  if (repair.dateKept) account.Add(kAccountDateKept, named, line);
}

namespace {

// Each attribute of a tag's attribute text, raw, until each(key, raw value)
// returns false.
void WalkAttributes(std::string_view attributes,
                    const std::function<bool(std::string_view, std::string_view)>& each) {
  std::size_t p = 0;
  const std::size_t n = attributes.size();
  while (p < n) {
    while (p < n && IsBlank(attributes[p])) ++p;
    const std::size_t start = p;
    while (p < n && attributes[p] != '=' && !IsBlank(attributes[p])) ++p;
    const std::string_view key = attributes.substr(start, p - start);
    while (p < n && IsBlank(attributes[p])) ++p;
    if (p >= n || attributes[p] != '=') {
      if (p == start) ++p;  // a stray character
      continue;
    }
    ++p;
    while (p < n && IsBlank(attributes[p])) ++p;
    if (p >= n) return;
    const char quote = attributes[p];
    std::size_t end;
    if (quote == '"' || quote == '\'') {
      end = attributes.find(quote, p + 1);
      if (end == std::string_view::npos) end = n;
      ++p;
    } else {
      end = p;
      while (end < n && !IsBlank(attributes[end])) ++end;
    }
    if (!each(key, attributes.substr(p, end - p))) return;
    p = end + 1;
  }
}

std::string ShownName(std::string_view name) { return CleanEnteringText(name, false); }

}  // namespace

bool XmlAttribute(std::string_view attributes, std::string_view name, std::string& value) {
  bool found = false;
  WalkAttributes(attributes, [&](std::string_view key, std::string_view raw) {
    if (key != name) return true;
    value = XmlValueText(raw);
    found = true;
    return false;
  });
  return found;
}

std::vector<std::pair<std::string, std::string>> XmlAttributes(std::string_view attributes) {
  std::vector<std::pair<std::string, std::string>> out;
  WalkAttributes(attributes, [&](std::string_view key, std::string_view raw) {
    out.emplace_back(std::string(key), XmlValueText(raw));
    return true;
  });
  return out;
}

bool WellFormedAttributes(std::string_view attributes) {
  std::set<std::string_view> names;
  std::size_t p = 0;
  const std::size_t n = attributes.size();
  while (true) {
    const std::size_t blanks = p;
    while (p < n && IsBlank(attributes[p])) ++p;
    if (p >= n) return true;
    if (p == blanks && p > 0) return false;  // no blank between two attributes
    const std::size_t start = p;
    while (p < n && attributes[p] != '=' && !IsBlank(attributes[p]) && attributes[p] != '"' && attributes[p] != '\'')
      ++p;
    if (p == start || !names.insert(attributes.substr(start, p - start)).second) return false;
    while (p < n && IsBlank(attributes[p])) ++p;
    if (p >= n || attributes[p] != '=') return false;
    ++p;
    while (p < n && IsBlank(attributes[p])) ++p;
    if (p >= n || (attributes[p] != '"' && attributes[p] != '\'')) return false;
    const std::size_t end = attributes.find(attributes[p], p + 1);
    if (end == std::string_view::npos || attributes.substr(p, end - p).find('<') != std::string_view::npos) return false;
    p = end + 1;
  }
}

void EnterAttributes(OpenAccount& account, std::string_view item, std::string_view attributes, int line,
                     std::string_view placed) {
  if (AllBlank(attributes)) return;
  WalkAttributes(attributes, [&](std::string_view key, std::string_view raw) {
    if (key.empty() || key != placed) account.Add(kAccountAttribute, AttributeItem(item, ShownName(key), XmlValueText(raw)), line);
    return true;
  });
}

void EnterDeclaredAttributeDefaults(OpenAccount& account, std::string_view declaration, int line) {
  const std::size_t open = declaration.find('[');
  if (open == std::string_view::npos) return;
  LineCounter lines(declaration);
  // Each <!ATTLIST element (name type default)*>: a default is a quoted
  // value, after #FIXED or alone.
  for (std::size_t at = declaration.find("<!ATTLIST", open); at != std::string_view::npos;
       at = declaration.find("<!ATTLIST", at + 9)) {
    std::size_t end = at + 9;
    char quote = 0;
    for (; end < declaration.size(); ++end) {
      const char c = declaration[end];
      if (quote != 0) {
        if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == '>') {
        break;
      }
    }
    // The words of the list, a quoted value or a parenthesised group one word.
    std::vector<std::string_view> words;
    for (std::size_t p = at + 9; p < end;) {
      while (p < end && IsBlank(declaration[p])) ++p;
      if (p >= end) break;
      std::size_t q = p;
      if (declaration[p] == '"' || declaration[p] == '\'') {
        q = declaration.find(declaration[p], p + 1);
        q = q == std::string_view::npos || q > end ? end : q + 1;
      } else if (declaration[p] == '(') {
        q = declaration.find(')', p);
        q = q == std::string_view::npos || q > end ? end : q + 1;
      } else {
        while (q < end && !IsBlank(declaration[q]) && declaration[q] != '(') ++q;
      }
      words.push_back(declaration.substr(p, q - p));
      p = q;
    }
    if (words.empty()) continue;
    const std::string element = "<" + ShownName(words[0]) + ">";
    const int where = line + lines.LineAt(at) - 1;
    // name, type (NOTATION takes a group after it), default.
    for (std::size_t i = 1; i + 2 < words.size() + 1;) {
      const std::string_view name = words[i];
      std::size_t d = i + 2;
      if (i + 1 < words.size() && words[i + 1] == "NOTATION") ++d;
      if (d >= words.size()) break;
      if (words[d] == "#FIXED") ++d;
      if (d >= words.size()) break;
      const std::string_view value = words[d];
      if ((value.front() == '"' || value.front() == '\'') && name != "DTD_version") {
        std::string_view quoted = value.substr(1);
        if (!quoted.empty() && quoted.back() == value.front()) quoted.remove_suffix(1);
        account.Add(kAccountAttribute, AttributeItem(element, ShownName(name), XmlValueText(quoted)), where);
      }
      i = d + 1;
    }
  }
}

namespace {

// Whether code point cp may begin an XML name, or (start false) stand inside one.
bool IsXmlNameChar(std::uint32_t cp, bool start) {
  struct Range {
    std::uint32_t first, last;
  };
  static constexpr Range kStart[] = {{0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                                     {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                     {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
  static constexpr Range kInside[] = {{0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
  for (const Range& r : kStart)
    if (cp >= r.first && cp <= r.last) return true;
  if (start) return false;
  for (const Range& r : kInside)
    if (cp >= r.first && cp <= r.last) return true;
  return false;
}

// Whether a CP932 character means the same in the Shift_JIS our files
// declare, which a reader of them decodes: not so for the NEC and IBM rows
// (lead bytes 87, ED, EE, FA to FC), and "－", "￠", "￡", "￢" stand there
// for characters that are no name characters.
bool SameInShiftJis(int lead, int trail) {
  if (lead == 0x87 || lead == 0xED || lead == 0xEE || lead >= 0xFA) return false;
  const int pair = lead << 8 | trail;
  return pair != 0x817C && pair != 0x8191 && pair != 0x8192 && pair != 0x81CA;
}

// Which CP932 pairs are XML name characters: bit 0 may begin a name, bit 1
// may stand inside one. The symbols (the full-width space, ○, →, ①, box
// drawing...) are neither.
std::uint8_t PairNameClass(unsigned char lead, unsigned char trail) {
  static const std::vector<std::uint8_t> classes = [] {
    std::vector<std::uint8_t> bits(65536, 0);
    for (int l = 0x81; l <= 0xFC; ++l)
      for (int t = 0x40; t <= 0xFC; ++t) {
        if (!IsMappedCp932Pair(static_cast<unsigned char>(l), static_cast<unsigned char>(t)) || !SameInShiftJis(l, t))
          continue;
        const char pair[2] = {static_cast<char>(l), static_cast<char>(t)};
        const std::uint32_t cp = plat::Utf8CodePoint(plat::Cp932ToUtf8(std::string_view(pair, 2)));
        bits[static_cast<std::size_t>(l << 8 | t)] =
            static_cast<std::uint8_t>((IsXmlNameChar(cp, true) ? 1 : 0) | (IsXmlNameChar(cp, false) ? 2 : 0));
      }
    return bits;
  }();
  return classes[static_cast<std::size_t>(lead << 8 | trail)];
}

}  // namespace

bool IsCleanTagName(std::string_view name) {
  if (name.empty()) return false;
  for (std::size_t p = 0; p < name.size(); p += plat::CharLength(name, p)) {
    const bool first = p == 0;
    const unsigned char c = static_cast<unsigned char>(name[p]);
    // A pair's name class implies a mapped pair; a lead byte without its
    // trail and the bytes no character begins with are what cleaning drops.
    if (plat::CharLength(name, p) == 1 && (plat::IsLeadByte(c) || c >= 0xFD)) return false;
    if (plat::CharLength(name, p) != 1) {
      // The user-defined characters (lead bytes F0 to F9) are no name characters.
      if (c >= 0xF0 && c <= 0xF9) return false;
      if (!(PairNameClass(c, static_cast<unsigned char>(name[p + 1])) & (first ? 1 : 2))) return false;
      continue;
    }
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c >= 0xA1;  // and half-width kana
    const bool ok = letter || (!first && ((c >= '0' && c <= '9') || c == '-' || c == '.'));
    if (!ok) return false;
  }
  return true;
}

std::string TagBalance::PopLine() {
  std::string line = "</" + open_.back() + ">\r\n";
  const auto it = openCount_.find(open_.back());
  if (it != openCount_.end() && --it->second == 0) openCount_.erase(it);
  open_.pop_back();
  return line;
}

std::string TagBalance::End(std::string_view name) {
  std::string lines;
  if (openCount_.find(name) == openCount_.end()) return lines;
  // Each element closed is popped once: the whole walk stays linear.
  while (!open_.empty()) {
    const bool last = open_.back() == name;
    lines += PopLine();
    if (last) break;
  }
  return lines;
}

std::string TagBalance::CloseAll() {
  std::string lines;
  while (!open_.empty()) lines += PopLine();
  return lines;
}

}  // namespace borlex
