#include "common/open_account.h"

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
  const std::string leaf = "<" + plat::CutAtCharBoundary(name, OpenAccount::kItemBytes - 2) + ">";
  if (parent.empty()) return leaf;
  std::string path = "<" + std::string(parent) + ">/" + leaf;
  return path.size() <= OpenAccount::kItemBytes ? path : leaf;
}

std::string OpenAccount::Message() const {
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
  std::string text;
  std::size_t shown = 0, hidden = 0;
  for (const auto& [heading, items] : groups) {
    // A sentence of its own is always told.
    if (items.size() == 1 && items.front().item.empty()) {
      text += heading + "\n";
      continue;
    }
    if (shown >= kShownLines) {
      hidden += items.size();
      continue;
    }
    text += heading + "\n";
    for (const auto& it : items) {
      if (it.item.empty()) continue;
      if (shown >= kShownLines) {
        ++hidden;
        continue;
      }
      ++shown;
      text += "　" + plat::CutAtCharBoundary(it.item, kItemBytes);
      if (it.line > 0) text += plat::Format(" %d行目", it.line);
      text += plat::Format(" %d件\n", it.count);
    }
  }
  if (hidden > 0) text += plat::Format("　ほか %zu件\n", hidden);
  return text;
}

std::string OpenAccount::ShownMessage() const {
  if (entries_.empty()) return std::string();
  // The file first, so that the box says what it is about.
  return (source_.empty() ? std::string() : source_ + " を開きました.\n") + Message();
}

OpenAccount& CurrentOpenAccount() {
  static OpenAccount account;
  return account;
}

void ShowOpenAccount(const OpenAccount& account) {
  if (&account != &CurrentOpenAccount()) CurrentOpenAccount() = account;
  if (!account.Empty()) ui::MessageBoxText(account.ShownMessage(), ui::MbButtons::Ok);
}

}  // namespace borlex
