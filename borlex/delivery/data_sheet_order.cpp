#include "borlex/delivery/data_sheet_order.h"

#include <algorithm>

#include "borlex/delivery/data_sheet_tables.h"
#include "borlex/delivery/mgmt_file.h"
#include "common/element_reader.h"
#include "platform/text.h"

namespace borlex {

const char* const kDataSheetMovedHeading = "DTD で置けない所にあった要素を、置ける所に移して読み込みました.";
const char* const kDataSheetRenamedHeading =
    "DTD にない要素名を、大文字と小文字だけが違う DTD の要素名として読み込みました.";

namespace {

struct ModelIndex {
  std::vector<DataSheetModels> models;
  std::map<std::string, std::size_t, std::less<>> byDtd;  // "A1204_04" (upper case) -> models
};

std::vector<std::string_view> Split(std::string_view text, char at) {
  std::vector<std::string_view> out;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(at), text.size());
    if (end > 0) out.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return out;
}

void AddModels(DataSheetModels& into, std::string_view text, bool rootFirst) {
  for (std::string_view line : Split(text, '\n')) {
    const std::vector<std::string_view> words = Split(line, ' ');
    if (words.empty()) continue;
    if (rootFirst && into.root.empty()) into.root = std::string(words[0]);
    auto& children = into.children[std::string(words[0])];
    for (std::size_t i = 1; i < words.size(); ++i) {
      std::string_view w = words[i];
      const bool repeats = w.ends_with('*') || w.ends_with('+');
      if (repeats || w.ends_with('?')) w.remove_suffix(1);
      children.push_back({std::string(w), repeats});
    }
  }
}

// A CP932 text with its ASCII letters in upper case; the bytes of a
// double-byte character are left as they are.
std::string Upper(std::string_view s) {
  std::string out(s);
  for (std::size_t i = 0; i < out.size(); i += plat::CharLength(out, i))
    if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
  return out;
}

const ModelIndex& Index() {
  static const ModelIndex index = [] {
    ModelIndex ix;
    std::string_view graph;
    for (const DataSheetModelTable& t : DataSheetModelTables())
      if (!t.dtds.empty() && t.dtds[0].starts_with("T_GRP")) graph = t.models;
    for (const DataSheetModelTable& t : DataSheetModelTables()) {
      if (t.dtds.empty() || t.dtds[0].starts_with("T_")) continue;
      DataSheetModels m;
      AddModels(m, t.models, true);
      // The graph part, for the kinds that include it.
      bool usesGraph = false;
      for (const auto& [name, children] : m.children)
        for (const DataSheetChild& c : children) usesGraph |= c.name == "グラフ";
      if (usesGraph && !m.children.count("グラフ")) AddModels(m, graph, false);
      ix.models.push_back(std::move(m));
      for (std::string_view dtd : t.dtds) ix.byDtd[Upper(dtd)] = ix.models.size() - 1;
    }
    return ix;
  }();
  return index;
}

// One element of a body: where it stands and what it holds.
struct Node {
  std::string_view name;
  std::size_t lead = 0;        // the bytes before it, since its previous sibling (or its parent's start tag)
  std::size_t begin = 0;       // its "<"
  std::size_t startEnd = 0;    // after its start tag
  std::size_t valueBegin = 0, valueEnd = 0;  // a leaf's value
  std::size_t innerEnd = 0;    // a container's: after its last child (its tail up to end follows)
  std::size_t end = 0;         // after its end tag
  bool leaf = false, blank = false;
  int line = 0;
  int parent = -1;
  std::vector<int> children;
  std::string rename;  // the name it is written with, when its own differs in case
};

bool AllBlank(std::string_view s) { return s.find_first_not_of(" \t\r\n") == std::string_view::npos; }

class BodyTree {
 public:
  BodyTree(std::string_view body, std::string_view rootName) : body_(body) {
    nodes_.push_back({});
    nodes_[0].name = rootName;
    nodes_[0].end = body.size();
  }

  // False when the tags do not balance.
  bool Read(int firstLine) {
    ElementReader reader(body_);
    LineCounter lines(body_);
    std::vector<int> open = {0};
    XmlToken t;
    using Kind = XmlToken::Kind;
    const auto at = [&](std::string_view part) { return static_cast<std::size_t>(part.data() - body_.data()); };
    const auto after = [&](std::string_view part) { return at(part) + part.size(); };
    while (reader.Next(t)) {
      if (t.kind == Kind::Text || t.kind == Kind::Special) continue;
      // A name that is no XML name is left for the check before the save.
      if (!IsCleanTagName(t.name)) return false;
      const std::size_t lt = body_.rfind('<', at(t.name));
      if (lt == std::string_view::npos) return false;
      if (t.kind == Kind::End) {
        const std::size_t gt = body_.find('>', after(t.name));
        if (open.size() == 1) break;  // the root's end tag: what follows is the root's tail
        Node& n = nodes_[static_cast<std::size_t>(open.back())];
        if (n.name != t.name || gt == std::string_view::npos) return false;
        n.innerEnd = n.children.empty() ? n.startEnd : nodes_[static_cast<std::size_t>(n.children.back())].end;
        n.end = gt + 1;
        if (n.children.empty() && AllBlank(body_.substr(n.startEnd, lt - n.startEnd))) {
          n.leaf = n.blank = true;
          n.valueBegin = n.startEnd;
          n.valueEnd = lt;
        }
        open.pop_back();
        continue;
      }
      Node n;
      n.name = t.name;
      n.parent = open.back();
      const Node& parent = nodes_[static_cast<std::size_t>(n.parent)];
      n.lead = parent.children.empty() ? parent.startEnd : nodes_[static_cast<std::size_t>(parent.children.back())].end;
      n.begin = lt;
      n.line = firstLine + lines.LineAt(lt) - 1;
      const std::size_t tagEnd = body_.find('>', t.attributes.empty() ? after(t.name) : after(t.attributes));
      if (tagEnd == std::string_view::npos) return false;
      n.startEnd = tagEnd + 1;
      if (t.kind == Kind::Element) {
        n.leaf = true;
        n.valueBegin = at(t.raw);
        n.valueEnd = after(t.raw);
        n.blank = AllBlank(t.raw);
        const std::size_t gt = body_.find('>', n.valueEnd);
        if (gt == std::string_view::npos) return false;
        n.end = gt + 1;
      } else if (t.kind == Kind::Empty) {
        n.leaf = true;
        n.valueBegin = n.valueEnd = n.end = n.startEnd;
      }
      const int id = static_cast<int>(nodes_.size());
      nodes_[static_cast<std::size_t>(n.parent)].children.push_back(id);
      const bool container = t.kind == Kind::Start;
      nodes_.push_back(std::move(n));
      if (container) open.push_back(id);
    }
    if (open.size() != 1) return false;
    firstParent_.resize(nodes_.size());
    subtreeEnd_.resize(nodes_.size());
    for (std::size_t id = nodes_.size(); id-- > 0;) {
      firstParent_[id] = nodes_[id].parent;
      const std::vector<int>& kids = nodes_[id].children;
      subtreeEnd_[id] = kids.empty() ? static_cast<int>(id) + 1 : subtreeEnd_[static_cast<std::size_t>(kids.back())];
    }
    Node& root = nodes_[0];
    root.innerEnd = root.children.empty() ? 0 : nodes_[static_cast<std::size_t>(root.children.back())].end;
    return true;
  }

  // Each record's elements in the order of models; what has no place there
  // moved or left out.
  void Order(const DataSheetModels& models, OpenAccount& account) {
    struct Misplaced {
      int node, from;
    };
    std::vector<Misplaced> misplaced;
    counts_.assign(nodes_.size(), {});
    for (std::size_t id = 0; id < nodes_.size(); ++id) {
      Node& n = nodes_[id];
      const auto model = models.children.find(n.name);
      if (model == models.children.end()) continue;
      // A record holding nothing but blanks may take an element moved.
      if (n.leaf && !n.blank) continue;
      if (n.leaf) {
        n.leaf = false;
        n.innerEnd = n.valueBegin;
      }
      const std::vector<DataSheetChild>& rules = model->second;
      std::vector<int>& count = counts_[id];
      count.assign(rules.size(), 0);
      // The title block is written before the body.
      if (id == 0)
        for (std::size_t r = 0; r < rules.size(); ++r)
          if (rules[r].name == "標題情報") count[r] = 1;
      std::vector<std::pair<std::size_t, int>> kept;
      for (int c : n.children) {
        Node& child = nodes_[static_cast<std::size_t>(c)];
        std::size_t r = RuleOf(rules, child.name);
        // A name the model has but for the case of its letters ("点_中心点Y"
        // for "点_中心点y") is that element.
        if (r == rules.size()) {
          r = RuleOfAnyCase(rules, child.name);
          if (r < rules.size() && (rules[r].repeats || count[r] == 0)) {
            child.rename = rules[r].name;
            account.Add(kDataSheetRenamedHeading, ElementPath(n.name, child.name), child.line);
          }
        }
        if (r == rules.size() || (!rules[r].repeats && count[r] > 0)) {
          misplaced.push_back({c, static_cast<int>(id)});
          continue;
        }
        ++count[r];
        kept.emplace_back(r, c);
      }
      std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      n.children.clear();
      for (const auto& k : kept) n.children.push_back(k.second);
      for (std::size_t r = 0; r < rules.size(); ++r)
        if (rules[r].repeats || count[r] == 0) allowing_[rules[r].name][static_cast<int>(id)] = {r, rules[r].repeats};
    }
    // In the order of the body: an element before the elements in it.
    std::sort(misplaced.begin(), misplaced.end(), [](const Misplaced& a, const Misplaced& b) { return a.node < b.node; });
    // An element waiting for its place, or left out, takes no other: what
    // went into it would go with it.
    std::vector<bool> dropped(nodes_.size(), false), waiting(nodes_.size(), false);
    for (const Misplaced& m : misplaced) waiting[static_cast<std::size_t>(m.node)] = true;
    for (const Misplaced& m : misplaced) {
      waiting[static_cast<std::size_t>(m.node)] = false;
      if (Inside(m.from, dropped)) continue;  // left out with an element around it
      Node& n = nodes_[static_cast<std::size_t>(m.node)];
      const std::string path = ElementPath(nodes_[static_cast<std::size_t>(m.from)].name, n.name);
      const int to = PlaceFor(m.node, m.from, dropped, waiting);
      if (to >= 0) {
        Insert(m.node, to, models);
        account.Add(kDataSheetMovedHeading, path, n.line);
        continue;
      }
      dropped[static_cast<std::size_t>(m.node)] = true;
      // Each value it held, with its line.
      for (std::size_t id = static_cast<std::size_t>(m.node); id < nodes_.size() && nodes_[id].begin < n.end; ++id) {
        const Node& v = nodes_[id];
        if (!v.leaf || v.blank || v.valueBegin == v.valueEnd) continue;
        if (XmlValueText(body_.substr(v.valueBegin, v.valueEnd - v.valueBegin)).empty()) continue;
        const std::string_view parent =
            id == static_cast<std::size_t>(m.node) ? nodes_[static_cast<std::size_t>(m.from)].name
                                                   : nodes_[static_cast<std::size_t>(v.parent)].name;
        account.Add(kNotCarriedHeading, ElementPath(parent, v.name), v.line);
      }
    }
  }

  std::string Write() const {
    std::string out;
    out.reserve(body_.size());
    Emit(0, out);
    return out;
  }

 private:
  static std::size_t RuleOf(const std::vector<DataSheetChild>& rules, std::string_view name) {
    std::size_t r = 0;
    while (r < rules.size() && rules[r].name != name) ++r;
    return r;
  }

  // The one rule whose name is name but for the case of ASCII letters;
  // rules.size() when none or several are.
  static std::size_t RuleOfAnyCase(const std::vector<DataSheetChild>& rules, std::string_view name) {
    std::size_t found = rules.size();
    for (std::size_t r = 0; r < rules.size(); ++r) {
      if (Upper(rules[r].name) != Upper(name)) continue;
      if (found != rules.size()) return rules.size();
      found = r;
    }
    return found;
  }

  // Whether id, or an element around it, is left out.
  bool Inside(int id, const std::vector<bool>& dropped) const {
    for (; id > 0; id = nodes_[static_cast<std::size_t>(id)].parent)
      if (dropped[static_cast<std::size_t>(id)]) return true;
    return false;
  }

  // The element nearest to from in the file that allows node and has room
  // for it: the first in the body within the innermost element around from
  // (from itself first) that holds one; -1 when none.
  int PlaceFor(int node, int from, const std::vector<bool>& dropped, const std::vector<bool>& waiting) const {
    const auto it = allowing_.find(nodes_[static_cast<std::size_t>(node)].name);
    if (it == allowing_.end()) return -1;
    for (int around = from; around >= 0; around = firstParent_[static_cast<std::size_t>(around)]) {
      int looked = 0;
      for (auto c = it->second.lower_bound(around);
           c != it->second.end() && c->first < subtreeEnd_[static_cast<std::size_t>(around)]; ++c) {
        // Those inside elements still to be placed are passed over: a bound
        // keeps a body made of them from taking long.
        if (++looked > kCandidatesLooked) break;
        if (Within(c->first, node) || Inside(c->first, dropped) || Inside(c->first, waiting)) continue;
        return c->first;
      }
    }
    return -1;
  }

  // Whether id stands inside node (or is node).
  bool Within(int id, int node) const {
    for (; id >= 0; id = nodes_[static_cast<std::size_t>(id)].parent)
      if (id == node) return true;
    return false;
  }

  void Insert(int node, int to, const DataSheetModels& models) {
    Node& target = nodes_[static_cast<std::size_t>(to)];
    const std::vector<DataSheetChild>& rules = models.children.find(target.name)->second;
    const std::size_t r = RuleOf(rules, nodes_[static_cast<std::size_t>(node)].name);
    ++counts_[static_cast<std::size_t>(to)][r];
    if (!rules[r].repeats) allowing_.find(nodes_[static_cast<std::size_t>(node)].name)->second.erase(to);
    // After the elements of earlier rules, and among those of its own name
    // where it stood in the body: back in its own record, a row takes its
    // place among the rows again.
    const std::size_t begin = nodes_[static_cast<std::size_t>(node)].begin;
    auto pos = target.children.begin();
    for (; pos != target.children.end(); ++pos) {
      const Node& c = nodes_[static_cast<std::size_t>(*pos)];
      const std::size_t cr = RuleOf(rules, c.name);
      if (cr > r || (cr == r && c.begin > begin)) break;
    }
    target.children.insert(pos, node);
    nodes_[static_cast<std::size_t>(node)].parent = to;
  }

  void Emit(int id, std::string& out) const {
    const Node& n = nodes_[static_cast<std::size_t>(id)];
    // The start tag, and what follows the value or the last child (the end tag).
    std::string start(body_.substr(n.begin, n.startEnd - n.begin));
    const bool leaf = n.leaf || (n.blank && n.children.empty());
    const std::size_t endFrom = leaf ? n.valueEnd : n.innerEnd;
    std::string end(body_.substr(endFrom, n.end - endFrom));
    if (!n.rename.empty()) {
      start.replace(start.find(n.name), n.name.size(), n.rename);
      if (const std::size_t at = end.rfind(n.name); at != std::string::npos) end.replace(at, n.name.size(), n.rename);
    }
    out += start;
    if (leaf) {
      if (!n.blank) out.append(body_.substr(n.valueBegin, n.valueEnd - n.valueBegin));
    } else {
      for (int c : n.children) {
        const Node& child = nodes_[static_cast<std::size_t>(c)];
        out.append(body_.substr(child.lead, child.begin - child.lead));
        Emit(c, out);
      }
    }
    out += end;
  }

  static constexpr int kCandidatesLooked = 4096;
  std::string_view body_;
  std::vector<Node> nodes_;
  std::vector<std::vector<int>> counts_;  // per element, how many of each child of its model it holds
  // name -> the elements whose model has it and that have room for it: its rule there
  struct Allowing {
    std::size_t rule;
    bool repeats;
  };
  std::map<std::string_view, std::map<int, Allowing>, std::less<>> allowing_;
  std::vector<int> firstParent_;  // each element's parent as the body has it
  std::vector<int> subtreeEnd_;   // after the last element inside it (elements are numbered in the body's order)
};

}  // namespace

const DataSheetModels* FindDataSheetModels(std::string_view dtdFile, std::string_view root, std::string_view version) {
  const ModelIndex& ix = Index();
  std::string stem = Upper(dtdFile);
  if (stem.ends_with(".DTD")) stem.resize(stem.size() - 4);
  if (const auto it = ix.byDtd.find(stem); !stem.empty() && it != ix.byDtd.end()) return &ix.models[it->second];
  if (root.empty() || version.empty()) return nullptr;
  for (const auto& [dtd, i] : ix.byDtd)
    if (ix.models[i].root == root && dtd.ends_with("_" + std::string(version))) return &ix.models[i];
  return nullptr;
}

std::string BodyElementsPlaced(std::string_view body, const DataSheetModels* models, int firstLine,
                               OpenAccount& account) {
  BodyTree tree(body, models ? std::string_view(models->root) : std::string_view{});
  if (!tree.Read(firstLine)) return std::string(body);
  if (models) tree.Order(*models, account);
  return tree.Write();
}

}  // namespace borlex
