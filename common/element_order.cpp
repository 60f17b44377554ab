#include "common/element_order.h"

#include <algorithm>
#include <climits>
#include <map>

#include "common/element_reader.h"

namespace borlex {

namespace {

// An element (with its whole content) or a token standing alone.
struct Node {
  std::string_view name;
  std::size_t begin = 0, end = 0;
  // An element's content lies between its start tag and its end tag.
  std::size_t contentBegin = 0, contentEnd = 0;
  int line = 0, endLine = 0;
  std::size_t parent = 0;
  std::vector<std::size_t> children;
  bool element = false;
  bool tagged = false;  // an element of the text (a start tag, a value, an empty one): it has a place
  bool moves = false;  // its children or those of an element inside it move
};

}  // namespace

ListedOrder::ListedOrder(std::string_view text, const ChildRank& rank) : source_(text) {
  // The tree of the text: node 0 stands for the whole text.
  std::vector<Node> nodes(1);
  nodes[0].end = nodes[0].contentEnd = text.size();
  nodes[0].line = 1;
  std::vector<std::size_t> open = {0};
  std::map<std::string_view, int, std::less<>> openCount;
  ElementReader reader(text);
  XmlToken t;
  while (reader.Next(t)) {
    if (t.kind == XmlToken::Kind::End) {
      if (const auto it = openCount.find(t.name); it != openCount.end() && it->second > 0) {
        // Ends its element and every element left open inside it.
        while (open.size() > 1) {
          Node& n = nodes[open.back()];
          open.pop_back();
          --openCount[n.name];
          n.contentEnd = reader.TokenBegin();
          n.endLine = reader.Line();
          n.end = n.name == t.name ? reader.TokenEnd() : reader.TokenBegin();
          if (n.name == t.name) break;
        }
        continue;
      }
      // An end tag that ends nothing stands alone.
    }
    Node n;
    n.name = t.name;
    n.begin = reader.TokenBegin();
    n.end = n.contentBegin = n.contentEnd = reader.TokenEnd();
    n.line = n.endLine = reader.Line();
    n.parent = open.back();
    n.element = t.kind == XmlToken::Kind::Start;
    // An end tag that ends nothing keeps its name but is no block of that name.
    n.tagged = n.element || t.kind == XmlToken::Kind::Element || t.kind == XmlToken::Kind::Empty;
    nodes.push_back(n);
    nodes[open.back()].children.push_back(nodes.size() - 1);
    if (n.element) {
      open.push_back(nodes.size() - 1);
      ++openCount[t.name];
    }
  }
  // What the text leaves open runs to its end.
  for (std::size_t k = 1; k < open.size(); ++k) {
    nodes[open[k]].end = nodes[open[k]].contentEnd = text.size();
    nodes[open[k]].endLine = 0;
  }

  // Each element's children by their listed place; one not listed keeps the
  // place of the child before it.
  std::vector<std::vector<std::size_t>> order(nodes.size());
  for (std::size_t p = 0; p < nodes.size(); ++p) {
    const Node& parent = nodes[p];
    if (!parent.element || parent.children.size() < 2) continue;
    std::vector<std::pair<int, std::size_t>> keyed;
    keyed.reserve(parent.children.size());
    int key = INT_MIN, highest = INT_MIN;
    bool moved = false;
    std::string_view lastMoved;
    for (std::size_t c : parent.children) {
      const Node& child = nodes[c];
      const int r = child.tagged ? rank(parent.name, child.name) : -1;
      if (r >= 0) {
        key = r;
        if (r < highest) {
          moved = true;
          // A run of records of one name is one block.
          if (child.name != lastMoved) moved_.push_back({std::string(child.name), child.line});
          lastMoved = child.name;
        } else {
          lastMoved = {};
        }
        highest = std::max(highest, r);
      }
      keyed.emplace_back(key, c);
    }
    if (!moved) continue;
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    order[p].reserve(keyed.size());
    for (const auto& k : keyed) order[p].push_back(k.second);
    // The element and those around it are written stretch by stretch.
    for (std::size_t q = p; !nodes[q].moves; q = nodes[q].parent) {
      nodes[q].moves = true;
      if (q == 0) break;
    }
  }
  if (moved_.empty()) return;
  std::sort(moved_.begin(), moved_.end(), [](const Moved& a, const Moved& b) { return a.line < b.line; });

  // The text again, stretch by stretch; without a stack of calls, whatever the
  // depth. Each stretch is followed by a line end, so that it begins a line.
  std::vector<std::pair<std::size_t, int>> starts;  // offset in ordered_, line in the source
  auto copy = [&](std::size_t from, std::size_t to, int line) {
    if (to <= from) return;
    starts.emplace_back(ordered_.size(), line);
    ordered_.append(text.substr(from, to - from));
    ordered_ += "\r\n";
  };
  struct Frame {
    std::size_t node, next;
  };
  std::vector<Frame> stack = {{0, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    const Node& n = nodes[f.node];
    const std::vector<std::size_t>& kids = order[f.node].empty() ? n.children : order[f.node];
    if (f.next < kids.size()) {
      const Node& c = nodes[kids[f.next++]];
      if (!c.moves) {
        copy(c.begin, c.end, c.line);
        continue;
      }
      copy(c.begin, c.contentBegin, c.line);
      stack.push_back({static_cast<std::size_t>(&c - nodes.data()), 0});
      continue;
    }
    if (f.node != 0) copy(n.contentEnd, n.end, n.endLine);
    stack.pop_back();
  }
  LineCounter lines(ordered_);
  for (const auto& [offset, line] : starts) stretches_.push_back({lines.LineAt(offset), line});
}

int ListedOrder::SourceLine(int line) const {
  if (stretches_.empty()) return line;
  auto it = std::upper_bound(stretches_.begin(), stretches_.end(), line,
                             [](int l, const Stretch& p) { return l < p.line; });
  if (it == stretches_.begin()) return line;
  --it;
  return it->sourceLine + (line - it->line);
}

std::vector<MixedChild> SourceLines(std::vector<MixedChild> children, const ListedOrder& order) {
  for (MixedChild& c : children) c.line = order.SourceLine(c.line);
  return children;
}

}  // namespace borlex
