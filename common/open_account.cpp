#include "common/open_account.h"

#include <algorithm>
#include <map>

#include "platform/text.h"
#include "platform/ui/msgbox.h"

namespace borlex {

void OpenAccount::Add(std::string_view heading, std::string_view item, int line, int count) {
  if (count <= 0) return;
  entries_.push_back({std::string(heading), std::string(item), line, count});
}

void OpenAccount::AddSentence(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
  if (!text.empty()) Add(text, "");
}

void OpenAccount::AddRecordLeftOut(const std::vector<std::string>& valueItems, int line) {
  for (const std::string& item : valueItems) Add(kAccountInRecordLeftOut, item, line);
}

void OpenAccount::Append(const OpenAccount& other) {
  const std::vector<AccountEntry> more = other.entries_;  // other may be this account
  entries_.insert(entries_.end(), more.begin(), more.end());
}

int OpenAccount::CountUnder(std::string_view heading) const {
  int n = 0;
  for (const auto& e : entries_)
    if (e.heading == heading) n += e.count;
  return n;
}

std::string ElementItem(std::string_view parent, std::string_view name) {
  const std::string leaf = "<" + std::string(name) + ">";
  if (parent.empty()) return leaf;
  std::string path = "<" + std::string(parent) + ">/" + leaf;
  return path.size() <= OpenAccount::kItemBytes ? path : leaf;
}

std::string AttributeItem(std::string_view element, std::string_view key, std::string_view value) {
  return std::string(element) + "の属性 " + std::string(key) + "=\"" + std::string(value) + "\"";
}

namespace {

// Where the name an item gives ends: after the last "<element>" of its path,
// and after the attribute's own name when it names one ("<a>の属性 x");
// 0 for an item that is no element path (a record kind and field).
std::size_t NameEnd(std::string_view item) {
  if (item.empty() || item.front() != '<') return 0;
  // "<", ">", "/" and "=" are below 0x40: never the trail byte of a character.
  std::size_t end = item.find('>');
  if (end == std::string_view::npos) return 0;
  ++end;
  while (end + 1 < item.size() && item[end] == '/' && item[end + 1] == '<') {
    const std::size_t close = item.find('>', end);
    if (close == std::string_view::npos) break;
    end = close + 1;
  }
  constexpr std::string_view kAttribute = "の属性 ";
  if (item.substr(end, kAttribute.size()) == kAttribute) {
    end += kAttribute.size();
    const std::size_t stop = item.find_first_of("= ", end);
    end = stop == std::string_view::npos ? item.size() : stop;
  }
  return end;
}

}  // namespace

std::string ItemLine(std::string_view item) {
  constexpr std::size_t limit = OpenAccount::kItemBytes;
  if (item.size() <= limit) return std::string(item);
  constexpr std::string_view kLost = "…/";
  std::size_t from = 0;
  while (item.size() - from + kLost.size() > limit && from < item.size() && item[from] == '<') {
    const std::size_t close = item.find('>', from);
    if (close == std::string_view::npos || close + 1 >= item.size() || item[close + 1] != '/') break;
    from = close + 2;
  }
  const std::string_view rest = item.substr(from);
  if (from > 0 && rest.size() + kLost.size() <= limit) return std::string(kLost) + std::string(rest);
  if (rest.size() <= limit) return std::string(rest);  // the name whole rather than the mark of the path
  // Still too long: the name stays whole; what follows it (a value) is cut
  // at a character.
  const std::size_t nameEnd = NameEnd(rest);
  const std::string_view value = rest.substr(nameEnd);
  if (value.size() <= OpenAccount::kValueBytes) return std::string(rest);
  return std::string(rest.substr(0, nameEnd)) + plat::CutAtCharBoundary(value, OpenAccount::kValueBytes) + "…";
}

std::string OpenAccount::Message() const { return Compose(true); }

std::string OpenAccount::WholeMessage() const { return Compose(false); }

std::string OpenAccount::Compose(bool capped) const {
  if (entries_.empty()) return std::string();
  struct Item {
    std::string item;
    int line;
    int count;
  };
  // Headings and items in the order first met; an item met again adds its count.
  std::vector<std::pair<std::string, std::vector<Item>>> groups;
  std::map<std::pair<std::string, std::string>, std::pair<std::size_t, std::size_t>> where;
  for (const auto& e : entries_) {
    std::size_t g = 0;
    while (g < groups.size() && groups[g].first != e.heading) ++g;
    if (g == groups.size()) groups.push_back({e.heading, {}});
    const auto key = std::make_pair(e.heading, e.item);
    const auto it = where.find(key);
    if (it != where.end()) {
      Item& known = groups[it->second.first].second[it->second.second];
      known.count += e.count;
      if (known.line == 0) known.line = e.line;
      continue;
    }
    where[key] = {g, groups[g].second.size()};
    groups[g].second.push_back({e.item, e.line, e.count});
  }
  // How many item lines each heading shows: its first one whatever the cap,
  // then the lines the cap leaves, to the headings in order.
  std::vector<std::size_t> lines(groups.size(), 0), shownLines(groups.size(), 0);
  std::size_t headings = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    for (const Item& it : groups[g].second) lines[g] += it.item.empty() ? 0 : 1;
    if (lines[g] > 0) ++headings;
  }
  std::size_t spare = kShownLines > headings ? kShownLines - headings : 0;
  std::size_t hidden = 0;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (lines[g] == 0) continue;
    const std::size_t more = capped ? std::min(lines[g] - 1, spare) : lines[g] - 1;
    spare -= capped ? more : 0;
    shownLines[g] = 1 + more;
    hidden += lines[g] - shownLines[g];
  }
  std::string text;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    const auto& [heading, items] = groups[g];
    text += heading + "\n";
    std::size_t shown = 0;
    for (const auto& it : items) {
      if (it.item.empty() || shown == shownLines[g]) continue;
      ++shown;
      text += "　" + ItemLine(it.item);
      if (it.line > 0) text += plat::Format(" %d行目", it.line);
      text += plat::Format(" %d件\n", it.count);
    }
  }
  if (hidden > 0) text += plat::Format("　ほか %zu件\n", hidden) + kAccountWholeListHint + "\n";
  return text;
}

std::string OpenAccount::ShownMessage() const {
  if (entries_.empty()) return std::string();
  // The file first, so that the box says what it is about.
  return (source_.empty() ? std::string() : source_ + " を開きました.\n") + Message();
}

std::string OpenAccount::WholeShownMessage() const {
  if (entries_.empty()) return std::string();
  return (source_.empty() ? std::string() : source_ + " を開きました.\n") + WholeMessage();
}

OpenAccount& CurrentOpenAccount() {
  static OpenAccount account;
  return account;
}

void ShowOpenAccount(const OpenAccount& account) {
  if (&account != &CurrentOpenAccount()) CurrentOpenAccount() = account;
  // The box shows what fits the screen; Ctrl+C copies the whole list.
  if (!account.Empty()) ui::MessageBoxText(account.ShownMessage(), ui::MbButtons::Ok, account.WholeShownMessage());
}

}  // namespace borlex
