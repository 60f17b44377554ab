#include "common/machine_dependent.h"

#include <algorithm>

#include "common/element_reader.h"
#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

namespace {

using CharCounts = std::vector<std::pair<std::string, int>>;

bool IsMachineDependentLead(unsigned char c) {
  return c == 0x87 || c == 0xED || c == 0xEE || (c >= 0xF0 && c <= 0xFC);
}

// How the message shows a character: itself, or a user-defined one (which
// no font shows the same) by its code.
std::string Shown(std::string_view ch) {
  const auto lead = static_cast<unsigned char>(ch[0]);
  if (lead >= 0xF0 && lead <= 0xF9)
    return plat::Format("外字%02X%02X", lead, static_cast<unsigned char>(ch[1]));
  return std::string(ch);
}

void AddChar(CharCounts& chars, const std::string& ch, int n) {
  for (auto& [c, count] : chars)
    if (c == ch) {
      count += n;
      return;
    }
  chars.emplace_back(ch, n);
}

}  // namespace

std::size_t MachineDependentCharAt(std::string_view s, std::size_t pos) {
  if (pos >= s.size() || !IsMachineDependentLead(static_cast<unsigned char>(s[pos]))) return 0;
  return plat::CharLength(s, pos) == 2 ? 2 : 0;
}

void MachineDependentFinder::Count(std::string_view text, CharCounts& chars, int& total) {
  // Every such character begins with one of these bytes: a text without
  // any (most of what we write) needs no walk by characters.
  if (std::none_of(text.begin(), text.end(), [](char b) { return IsMachineDependentLead(static_cast<unsigned char>(b)); }))
    return;
  for (std::size_t p = 0; p < text.size();) {
    const auto c = static_cast<unsigned char>(text[p]);
    if (c < 0x80) {  // ASCII, most of what we write
      ++p;
      continue;
    }
    if (!IsMachineDependentLead(c)) {
      p += plat::CharLength(text, p);
      continue;
    }
    const std::size_t n = MachineDependentCharAt(text, p);
    if (n == 0) {
      p += std::max<std::size_t>(plat::CharLength(text, p), 1);
      continue;
    }
    AddChar(chars, Shown(text.substr(p, n)), 1);
    ++total;
    p += n;
  }
}

int MachineDependentFinder::CountChild(std::string_view name) {
  auto& siblings = open_.empty() ? topLevel_ : open_.back().children;
  auto it = siblings.find(name);
  if (it == siblings.end()) it = siblings.emplace(std::string(name), 0).first;
  return it->second++;
}

MachineDependentFinder::Step MachineDependentFinder::ChildStep(std::string_view name) {
  const long group = open_.empty() ? -1 : open_.back().id;
  const int index = CountChild(name);
  return Step{group, std::string(name), index};
}

void MachineDependentFinder::Close(std::size_t depth) {
  // The sibling counts of a closed element are kept only where a hit names
  // one of its children: the walk of a file without any stays cheap.
  for (std::size_t i = depth; i < open_.size(); ++i)
    if (wanted_.count(open_[i].id) != 0)
      for (const auto& [name, n] : open_[i].children) groupSizes_[{open_[i].id, name}] = n;
  open_.resize(depth);
}

int MachineDependentFinder::GroupSize(long group, const std::string& name) const {
  const std::map<std::string, int, std::less<>>* siblings = group < 0 ? &topLevel_ : nullptr;
  if (siblings == nullptr) {
    const auto size = groupSizes_.find({group, name});
    if (size != groupSizes_.end()) return size->second;
    for (const Frame& f : open_)
      if (f.id == group) siblings = &f.children;
  }
  if (siblings == nullptr) return 0;
  const auto it = siblings->find(name);
  return it == siblings->end() ? 0 : it->second;
}

void MachineDependentFinder::Record(std::vector<Step> steps, CharCounts chars) {
  // One entry an element (its attributes, value and text), and one for what
  // lies outside every element, however many parts hold it.
  auto same = [&](const Hit& hit) {
    if (hit.steps.size() != steps.size()) return false;
    for (std::size_t i = 0; i < steps.size(); ++i)
      if (hit.steps[i].group != steps[i].group || hit.steps[i].name != steps[i].name ||
          hit.steps[i].index != steps[i].index)
        return false;
    return true;
  };
  Hit* into = nullptr;
  if (steps.empty()) {
    for (Hit& hit : hits_)
      if (hit.steps.empty()) into = &hit;
  } else if (!hits_.empty() && same(hits_.back())) {
    into = &hits_.back();
  }
  if (into == nullptr) {
    for (const Step& step : steps) wanted_.insert(step.group);
    hits_.push_back(Hit{std::move(steps), std::move(chars)});
    return;
  }
  for (const auto& [c, n] : chars) AddChar(into->chars, c, n);
}

void MachineDependentFinder::Add(std::string_view xml) {
  CharCounts whole;
  int total = 0;
  Count(xml, whole, total);
  // Without any, only the element structure is followed (for the names of
  // later parts).
  CharCounts placed;
  // The element a token's characters belong to: its parent's step and its own.
  auto record = [&](std::string_view text, const std::vector<Step>& steps) {
    CharCounts chars;
    int n = 0;
    Count(text, chars, n);
    if (n == 0) return;
    for (const auto& [c, count] : chars) AddChar(placed, c, count);
    Record(steps, std::move(chars));
  };
  auto withParent = [&](const Step& step) {
    std::vector<Step> steps;
    if (!open_.empty()) steps.push_back(open_.back().step);
    steps.push_back(step);
    return steps;
  };

  ElementReader reader(xml);
  XmlToken t;
  using Kind = XmlToken::Kind;
  while (reader.Next(t)) {
    switch (t.kind) {
      case Kind::Start: {
        Step step = ChildStep(t.name);
        if (total > 0) record(t.attributes, withParent(step));
        open_.push_back(Frame{nextId_++, std::move(step), {}});
        break;
      }
      case Kind::End: {
        // An end tag closes its element and those left open inside it.
        for (std::size_t i = open_.size(); i-- > 0;)
          if (open_[i].step.name == t.name) {
            Close(i);
            break;
          }
        break;
      }
      case Kind::Element:
      case Kind::Empty: {
        if (total == 0) {  // only counted among its siblings
          CountChild(t.name);
          break;
        }
        const std::vector<Step> steps = withParent(ChildStep(t.name));
        record(t.attributes, steps);
        if (t.kind == Kind::Element) record(t.whole, steps);
        break;
      }
      case Kind::Text:
        if (total > 0 && !open_.empty()) {
          std::vector<Step> steps;
          if (open_.size() >= 2) steps.push_back(open_[open_.size() - 2].step);
          steps.push_back(open_.back().step);
          record(t.value, steps);
        }
        break;
      case Kind::Special:
        break;
    }
  }
  // What no element holds: comments, the document type, broken tags.
  CharCounts outside;
  for (const auto& [c, n] : whole) {
    int left = n;
    for (const auto& [p, m] : placed)
      if (p == c) left -= m;
    if (left > 0) outside.emplace_back(c, left);
  }
  if (!outside.empty()) Record({}, std::move(outside));
}

std::vector<MachineDependentElement> MachineDependentFinder::Elements() const {
  std::vector<MachineDependentElement> out;
  for (const Hit& hit : hits_) {
    MachineDependentElement e;
    if (hit.steps.empty()) e.name = kOutsideElements;
    for (const Step& step : hit.steps) {
      if (!e.name.empty()) e.name += "/";
      e.name += step.name;
      if (GroupSize(step.group, step.name) > 1) e.name += plat::Format("(%d)", step.index + 1);
    }
    e.chars = hit.chars;
    out.push_back(std::move(e));
  }
  return out;
}

std::string MachineDependentFinder::Message() const {
  if (hits_.empty()) return {};
  std::string text =
      "機種依存文字があります. 値は入力のまま保存しました.\n"
      "厳密な Shift_JIS の読み手と電子納品のチェックは受け付けません.\n";
  const std::vector<MachineDependentElement> elements = Elements();
  for (std::size_t i = 0; i < elements.size() && i < kListed; ++i) {
    const MachineDependentElement& e = elements[i];
    text += e.name == kOutsideElements ? "　" + e.name : "　<" + e.name + ">";
    for (std::size_t c = 0; c < e.chars.size(); ++c) {
      if (c == kCharsListed) {
        text += "　…";
        break;
      }
      text += "　" + e.chars[c].first;
      if (e.chars[c].second > 1) text += plat::Format("×%d", e.chars[c].second);
    }
    text += "\n";
  }
  if (elements.size() > kListed) text += plat::Format("　他 %zu 件\n", elements.size() - kListed);
  return text;
}

std::string MachineDependentMessage(std::string_view xml) {
  MachineDependentFinder finder;
  finder.Add(xml);
  return finder.Message();
}

void NameMachineDependentChars(std::string_view xml) {
  const std::string text = MachineDependentMessage(xml);
  if (!text.empty()) ui::MessageBoxText(text);
}

}  // namespace borlex
