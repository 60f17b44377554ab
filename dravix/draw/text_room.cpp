#include "dravix/draw/text_room.h"

#include <algorithm>
#include <cmath>

#include "dravix/draw/graph_area.h"
#include "platform/text.h"

namespace dravix {

namespace {

bool Blank(const std::string& text) {
  for (std::size_t p = 0; p < text.size(); p += plat::CharLength(text, p))
    if (text[p] != ' ' && text.compare(p, 2, "\x81\x40") != 0) return false;  // "　" in CP932
  return true;
}

// The distance from (px, py) to the segment a.
double PointToLeader(double px, double py, const Leader& a) {
  const double dx = a.x2 - a.x1, dy = a.y2 - a.y1, len2 = dx * dx + dy * dy;
  const double t = len2 > 0 ? std::clamp(((px - a.x1) * dx + (py - a.y1) * dy) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - (a.x1 + t * dx), py - (a.y1 + t * dy));
}

// Which side of the line through a point (x, y) lies: +1, -1 or 0.
int Side(const Leader& a, double x, double y) {
  const double c = (a.x2 - a.x1) * (y - a.y1) - (a.y2 - a.y1) * (x - a.x1);
  return c > 1e-12 ? 1 : c < -1e-12 ? -1 : 0;
}

}  // namespace

bool LeadersKeepApart(const std::vector<Leader>& leaders, double apart) {
  for (std::size_t i = 0; i < leaders.size(); ++i)
    for (std::size_t j = i + 1; j < leaders.size(); ++j) {
      const Leader& a = leaders[i];
      const Leader& b = leaders[j];
      // Crossing: each one's ends on both sides of the other.
      if (Side(a, b.x1, b.y1) * Side(a, b.x2, b.y2) < 0 && Side(b, a.x1, a.y1) * Side(b, a.x2, a.y2) < 0)
        return false;
      // Apart: two segments that do not cross come nearest at an end of one.
      const double nearest = std::min({PointToLeader(b.x1, b.y1, a), PointToLeader(b.x2, b.y2, a),
                                       PointToLeader(a.x1, a.y1, b), PointToLeader(a.x2, a.y2, b)});
      if (nearest < apart) return false;
    }
  return true;
}

bool LeaderThrough(const Leader& l, const TextBox& box, double inset) {
  const double left = box.left + inset, right = box.right - inset, bottom = box.bottom + inset, top = box.top - inset;
  if (box.blank || left >= right || bottom >= top) return false;
  // The part of the segment within each pair of sides, narrowed side by side.
  double t0 = 0, t1 = 1;
  const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
  const double p[] = {-dx, dx, -dy, dy}, q[] = {l.x1 - left, right - l.x1, l.y1 - bottom, top - l.y1};
  for (int k = 0; k < 4; ++k) {
    if (std::fabs(p[k]) < 1e-12) {
      if (q[k] < 0) return false;
      continue;
    }
    const double u = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, u);
    else t1 = std::min(t1, u);
    if (t0 > t1) return false;
  }
  return true;
}

double TextWidth(const std::string& text, double height, double widthFactor) {
  double ems = 0;
  for (std::size_t p = 0; p < text.size();) {
    const std::size_t n = plat::CharLength(text, p);
    // A half-width katakana is one byte and half a character wide too.
    ems += n >= 2 ? 1.0 : 0.5;
    p += n;
  }
  return ems * kGlyphAdvance * height * widthFactor;
}

TextBox PlacedText::Box() const {
  TextBox b;
  b.blank = Blank(text);
  const double w = TextWidth(text, height, widthFactor);
  b.left = alignH == 1 ? x - w / 2 : alignH == 2 ? x - w : x;
  b.right = b.left + w;
  b.bottom = alignV == 2 ? y - height / 2 : alignV == 3 ? y - height : y;
  b.top = b.bottom + height;
  return b;
}

void PlacedText::FitWidth(double width) {
  const double w = TextWidth(text, height, widthFactor);
  if (!(w > width && w > 0 && width > 0)) return;
  // The file keeps a width factor and a height to one decimal: cut down, so
  // that it fits.
  const double narrowed = std::floor(widthFactor * width / w * 10 + 1e-9) / 10;
  if (narrowed >= kNarrowestWidth) {
    widthFactor = narrowed;
    return;
  }
  // Narrower than that the digits smear on paper: the text is written
  // lower instead, down to kLowestHeight of its height.
  widthFactor = std::min(widthFactor, kNarrowestWidth);
  const double lowest = std::ceil(height * kLowestHeight * 10 - 1e-9) / 10;
  const double fits = std::floor(height * width / TextWidth(text, height, widthFactor) * 10 + 1e-9) / 10;
  height = std::min(height, std::max(lowest, fits));
}

void PlacedText::KeepWithin(double left, double right) {
  if (const TextBox b = Box(); b.right > right) x -= b.right - right;
  if (const TextBox b = Box(); b.left < left) x += left - b.left;
}

std::string PlacedText::Entity(const std::string& layer, EntityHandle handle) const {
  return DxfText(layer, handle, x, y, x, y, height, text, 0.0, widthFactor, alignH, alignV);
}

// The word moved between two neighbouring grid lines (sorted x), gap
// clear of both, within from..to: in the first room that holds it going
// away from its mark (rightwards when it follows the mark, else leftwards),
// narrowed to the widest room when none holds it. A word with no room left
// at all stays where it was.
void SetBetweenGridLines(PlacedText& word, const std::vector<double>& grid, double from, double to, bool rightwards,
                         double gap) {
  struct Room {
    double left, right;
  };
  std::vector<Room> rooms;
  for (std::size_t k = 0; k + 1 < grid.size(); ++k) {
    const double l = std::max(grid[k] + gap, from), r = std::min(grid[k + 1] - gap, to);
    if (r > l) rooms.push_back({l, r});
  }
  if (!rightwards) std::reverse(rooms.begin(), rooms.end());
  if (rooms.empty()) return;
  const Room* chosen = nullptr;
  for (const Room& room : rooms)
    if (TextWidth(word.text, word.height, word.widthFactor) <= room.right - room.left) {
      chosen = &room;
      break;
    }
  if (chosen == nullptr) {
    chosen = &rooms.front();
    for (const Room& room : rooms)
      if (room.right - room.left > chosen->right - chosen->left + 1e-9) chosen = &room;
    word.FitWidth(chosen->right - chosen->left);
  }
  word.alignH = rightwards ? kAlignLeft : kAlignRight;
  word.x = rightwards ? chosen->left : chosen->right;
}


void TextRoom::Take(const TextBox& box) {
  if (box.blank) return;
  const auto at = std::upper_bound(taken_.begin(), taken_.end(), box.top,
                                   [](double top, const TextBox& t) { return top > t.top; });
  taken_.insert(at, box);
  tallest_ = std::max(tallest_, box.top - box.bottom);
}

double TextRoom::DropToFree(const TextBox& box) const {
  if (box.blank) return 0.0;
  // Lowered by dy the box meets a taken box t (one it overlaps across) for
  // every dy strictly between box.bottom - t.top - spacing and box.top -
  // t.bottom + spacing. Walked in the order of the tops, those intervals
  // come in the order of their starts: the least free drop is found where
  // the next interval starts at or below it. A box whose top is higher than
  // box.top + spacing + the tallest height lies wholly above: never met;
  // starting from a drop known to be needed, neither is one whose interval
  // ends before it.
  const bool wider = !asked_.blank && box.bottom == asked_.bottom && box.top == asked_.top &&
                     box.left <= asked_.left && box.right >= asked_.right;
  double dy = wider ? askedDrop_ : 0.0;
  const double highest = box.top + spacing_ + tallest_ - dy;
  auto t = std::lower_bound(taken_.begin(), taken_.end(), highest,
                            [](const TextBox& b, double top) { return b.top >= top; });
  for (; t != taken_.end(); ++t) {
    if (box.bottom - t->top - spacing_ >= dy) break;
    if (!(box.left < t->right + spacing_ && t->left < box.right + spacing_)) continue;
    const double past = box.top - t->bottom + spacing_;
    if (past > dy) dy = past + 1e-9;
  }
  asked_ = box;
  askedDrop_ = dy;
  return dy;
}

void SetInLane(std::vector<LaneBlock>& blocks, double spacing) {
  std::vector<std::size_t> order(blocks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return blocks[a].wanted > blocks[b].wanted; });
  // A run: members order[first..last] stacked from its top down, spacing
  // apart; its top is the mean of the tops its members want (a member wants
  // the top that puts its own anchor where it wants it).
  struct Run {
    std::size_t first, last;
    double height, wantedTopSum, top;
  };
  std::vector<Run> runs;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const LaneBlock& b = blocks[order[k]];
    Run run{k, k, b.above + b.below, b.wanted + b.above, b.wanted + b.above};
    // Joined to the runs above while it would reach into them; its members
    // then stand lower in the joined run by the height of the run above.
    while (!runs.empty() && runs.back().top - runs.back().height - spacing < run.top) {
      Run up = runs.back();
      runs.pop_back();
      const double shift = up.height + spacing;
      up.wantedTopSum += run.wantedTopSum + shift * static_cast<double>(run.last - run.first + 1);
      up.last = run.last;
      up.height += spacing + run.height;
      up.top = up.wantedTopSum / static_cast<double>(up.last - up.first + 1);
      run = up;
    }
    runs.push_back(run);
  }
  for (const Run& run : runs) {
    double y = run.top;
    for (std::size_t m = run.first; m <= run.last; ++m) {
      LaneBlock& b = blocks[order[m]];
      b.placed = y - b.above;
      y -= b.above + b.below + spacing;
    }
  }
}

bool SetBetweenLines(std::vector<LaneBlock>& blocks, std::vector<double> lines, double spacing, double clearance) {
  const std::size_t n = blocks.size();
  if (n == 0) return true;
  for (const LaneBlock& b : blocks)
    if (!std::isfinite(b.wanted) || !std::isfinite(b.above) || !std::isfinite(b.below)) return false;
  std::erase_if(lines, [](double y) { return !std::isfinite(y); });
  std::sort(lines.begin(), lines.end(), std::greater<>());
  // The rooms between neighbouring lines: where a stack of blocks may reach.
  struct Room {
    double top, bottom;
  };
  std::vector<Room> rooms;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k] - clearance > lines[k + 1] + clearance) rooms.push_back({lines[k] - clearance, lines[k + 1] + clearance});
  const std::size_t S = rooms.size();
  if (S == 0) return false;
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return blocks[a].wanted > blocks[b].wanted; });

  // cost[j][s]: the least total distance of the first j blocks (in order)
  // with block j - 1 in room s - 1; a run of blocks shares a room, set in it
  // as SetInLane sets them, then moved into the room. before[j][s]: the least
  // cost[j][s'] for s' below s, and that s'.
  constexpr double kNone = HUGE_VAL;
  const std::size_t W = S + 1;
  std::vector<double> cost((n + 1) * W, kNone), before((n + 1) * W, kNone);
  std::vector<std::size_t> runStart((n + 1) * W, 0), beforeRoom((n + 1) * W, 0);
  cost[0] = 0.0;
  auto settle = [&](std::size_t j) {
    double least = kNone;
    std::size_t at = 0;
    for (std::size_t s = 0; s < W; ++s) {
      before[j * W + s] = least;
      beforeRoom[j * W + s] = at;
      if (cost[j * W + s] < least) least = cost[j * W + s], at = s;
    }
  };
  settle(0);
  // The run of blocks i..j - 1 set free (free), its height when stacked;
  // then moved into a room (in): each as high as its place and the blocks
  // above allow, then raised where the blocks below need it.
  std::vector<LaneBlock> free, in;
  auto setFree = [&](std::size_t i, std::size_t j) {
    free.clear();
    double height = 0.0;
    for (std::size_t k = i; k < j; ++k) {
      free.push_back(blocks[order[k]]);
      height += (k > i ? spacing : 0.0) + free.back().above + free.back().below;
    }
    SetInLane(free, spacing);
    return height;
  };
  auto moveInto = [&](const Room& room) {
    in = free;
    double limit = room.top;
    for (LaneBlock& b : in) {
      b.placed = std::min(b.placed, limit - b.above);
      limit = b.placed - b.below - spacing;
    }
    double floor = room.bottom;
    for (auto b = in.rbegin(); b != in.rend(); ++b) {
      b->placed = std::max(b->placed, floor + b->below);
      floor = b->placed + b->above + spacing;
    }
    double c = 0.0;
    for (const LaneBlock& b : in) c += std::fabs(b.placed - b.wanted);
    return c;
  };
  for (std::size_t j = 1; j <= n; ++j) {
    for (std::size_t i = 0; i < j; ++i) {
      const double height = setFree(i, j);
      for (std::size_t s = 1; s <= S; ++s) {
        const Room& room = rooms[s - 1];
        if (height > room.top - room.bottom || before[i * W + s] == kNone) continue;
        const double c = before[i * W + s] + moveInto(room);
        if (c < cost[j * W + s]) cost[j * W + s] = c, runStart[j * W + s] = i;
      }
    }
    settle(j);
  }
  // The best last room, then the runs back from the last block.
  std::size_t s = 0;
  for (std::size_t r = 1; r <= S; ++r)
    if (cost[n * W + r] < kNone && (s == 0 || cost[n * W + r] < cost[n * W + s])) s = r;
  if (s == 0) return false;
  for (std::size_t j = n; j > 0;) {
    const std::size_t i = runStart[j * W + s];
    setFree(i, j);
    moveInto(rooms[s - 1]);
    for (std::size_t k = i; k < j; ++k) blocks[order[k]].placed = in[k - i].placed;
    const std::size_t previous = beforeRoom[i * W + s];
    j = i;
    s = previous;
  }
  return true;
}

namespace {

// Too many blocks for one search: each block that stands clear where it
// wants to (no line within clearance of it, its neighbours' wanted places
// spacing away) stays there, and each run of blocks between two such is set
// between the lines that lie between those two blocks, the blocks' sides
// (spacing away) closing the room. A run the room cannot hold takes in a
// standing block beside it and is tried again. A run holds fewer lines than
// the whole lane, so it may hold up to kRunsOfMost times most blocks. False
// when a longer run or one that no room holds is left.
constexpr std::size_t kRunsOfMost = 3;
bool SetRunsBetweenLines(std::vector<LaneBlock>& blocks, const std::vector<std::size_t>& order,
                         const std::vector<double>& sorted, double spacing, double clearance, std::size_t most) {
  const std::size_t n = order.size();
  std::vector<char> standing(n, 1);
  for (std::size_t k = 0; k < n; ++k) {
    const LaneBlock& b = blocks[order[k]];
    const double top = b.wanted + b.above, bottom = b.wanted - b.below;
    const auto above = std::lower_bound(sorted.begin(), sorted.end(), bottom - clearance);
    bool clear = above == sorted.end() || *above > top + clearance;
    if (k > 0) clear = clear && blocks[order[k - 1]].wanted - blocks[order[k - 1]].below >= top + spacing;
    if (k + 1 < n) clear = clear && blocks[order[k + 1]].wanted + blocks[order[k + 1]].above + spacing <= bottom;
    standing[k] = clear;
  }
  for (std::size_t k = 0; k < n; ++k)
    if (standing[k]) blocks[order[k]].placed = blocks[order[k]].wanted;
  std::size_t k = 0;
  while (k < n) {
    if (standing[k]) {
      ++k;
      continue;
    }
    std::size_t first = k, last = k;  // the run, in order: first..last
    while (last + 1 < n && !standing[last + 1]) ++last;
    for (;;) {
      if (last - first + 1 > kRunsOfMost * most) return false;
      // The room: below the standing block before the run, above the one after.
      const double roof = first > 0 ? blocks[order[first - 1]].placed - blocks[order[first - 1]].below - spacing + clearance
                                    : HUGE_VAL;
      const double floor = last + 1 < n ? blocks[order[last + 1]].placed + blocks[order[last + 1]].above + spacing - clearance
                                        : -HUGE_VAL;
      std::vector<double> within;
      if (std::isfinite(roof)) within.push_back(roof);
      if (std::isfinite(floor)) within.push_back(floor);
      for (double y : sorted)
        if (y < roof && y > floor) within.push_back(y);
      std::vector<LaneBlock> run;
      for (std::size_t j = first; j <= last; ++j) run.push_back(blocks[order[j]]);
      if (SetBetweenLines(run, within, spacing, clearance)) {
        for (std::size_t j = first; j <= last; ++j) blocks[order[j]].placed = run[j - first].placed;
        break;
      }
      if (first == 0 && last + 1 == n) return false;
      if (first > 0) standing[--first] = 0;
      if (last + 1 < n) standing[++last] = 0;
      while (last + 1 < n && !standing[last + 1]) ++last;  // a run beyond joins this one
    }
    k = last + 1;
  }
  return true;
}

}  // namespace

void SetBlocksApart(std::vector<LaneBlock>& blocks, const std::vector<double>& lines, double spacing,
                    double clearance, std::size_t most) {
  std::vector<double> sorted;
  for (double y : lines)
    if (std::isfinite(y)) sorted.push_back(y);
  std::sort(sorted.begin(), sorted.end());
  std::vector<std::size_t> order(blocks.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return blocks[a].wanted > blocks[b].wanted; });
  bool clear = true;
  for (std::size_t k = 0; k < order.size() && clear; ++k) {
    const LaneBlock& b = blocks[order[k]];
    const double top = b.wanted + b.above, bottom = b.wanted - b.below;
    if (!std::isfinite(top) || !std::isfinite(bottom)) clear = false;
    if (k + 1 < order.size()) {
      const LaneBlock& next = blocks[order[k + 1]];
      clear = clear && next.wanted + next.above + spacing <= bottom;
    }
    // No line between the block's top and bottom, nor within clearance of them.
    const auto above = std::lower_bound(sorted.begin(), sorted.end(), bottom - clearance);
    clear = clear && (above == sorted.end() || *above > top + clearance);
  }
  if (clear) {
    for (LaneBlock& b : blocks) b.placed = b.wanted;
    return;
  }
  if (blocks.size() <= most && SetBetweenLines(blocks, lines, spacing, clearance)) return;
  if (blocks.size() > most && SetRunsBetweenLines(blocks, order, sorted, spacing, clearance, most)) return;
  SetInLane(blocks, spacing);
}

bool SetWithinReach(std::vector<LaneBlock>& blocks, const std::vector<double>& lines, double spacing, double clearance,
                    const std::vector<double>& reach, double step) {
  const std::size_t n = blocks.size();
  if (n == 0) return true;
  if (reach.size() != n || !(step > 0) || !std::isfinite(step) || !std::isfinite(spacing) || !std::isfinite(clearance))
    return false;
  for (std::size_t i = 0; i < n; ++i)
    if (!std::isfinite(blocks[i].wanted) || !std::isfinite(blocks[i].above) || !std::isfinite(blocks[i].below) ||
        !std::isfinite(reach[i]) || reach[i] < 0)
      return false;
  std::vector<double> sorted;
  for (double y : lines)
    if (std::isfinite(y)) sorted.push_back(y);
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  std::vector<std::size_t> order(n);
  for (std::size_t i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return blocks[a].wanted > blocks[b].wanted; });
  // Each block's places, highest first: in every room between two
  // neighbouring lines that holds it within its reach, its wanted place
  // brought into the room, the room's ends and steps between. cost: the least
  // total distance of the blocks above it and its own with it here; from:
  // where the block above then stands.
  struct Place {
    double y, cost = HUGE_VAL;
    std::size_t from = 0;
  };
  constexpr std::size_t kMostPlaces = 2000;  // per block: a reach of 200 steps
  std::vector<std::vector<Place>> places(n);
  for (std::size_t k = 0; k < n; ++k) {
    const LaneBlock& b = blocks[order[k]];
    const double high = b.wanted + reach[order[k]], low = b.wanted - reach[order[k]];
    std::vector<Place>& at = places[k];
    for (std::size_t r = 0; r + 1 < sorted.size(); ++r) {
      const double top = std::min(sorted[r] - clearance - b.above, high);
      const double bottom = std::max(sorted[r + 1] + clearance + b.below, low);
      if (top < bottom) continue;
      at.push_back({top});
      for (double y = top - step; y > bottom && at.size() < kMostPlaces; y -= step) at.push_back({y});
      at.push_back({bottom});
      at.push_back({std::clamp(b.wanted, bottom, top)});
    }
    if (at.empty()) return false;
    std::sort(at.begin(), at.end(), [](const Place& p, const Place& q) { return p.y > q.y; });
  }
  // Down the blocks: each place takes the cheapest place of the block above
  // that stands high enough over it (the places above sorted highest first,
  // so those are a prefix; their least cost is kept as a running minimum).
  for (Place& p : places[0]) p.cost = std::fabs(p.y - blocks[order[0]].wanted);
  for (std::size_t k = 1; k < n; ++k) {
    const LaneBlock& up = blocks[order[k - 1]];
    const LaneBlock& b = blocks[order[k]];
    const std::vector<Place>& above = places[k - 1];
    std::vector<double> least(above.size());
    std::vector<std::size_t> where(above.size());
    for (std::size_t j = 0; j < above.size(); ++j) {
      least[j] = above[j].cost, where[j] = j;
      if (j > 0 && least[j - 1] <= least[j]) least[j] = least[j - 1], where[j] = where[j - 1];
    }
    for (Place& p : places[k]) {
      const double lowest = p.y + b.above + spacing + up.below;  // the block above stands at least this high
      const auto end = std::partition_point(above.begin(), above.end(),
                                            [&](const Place& q) { return q.y >= lowest - 1e-9; });
      const std::size_t count = static_cast<std::size_t>(end - above.begin());
      if (count == 0 || least[count - 1] == HUGE_VAL) continue;
      p.cost = least[count - 1] + std::fabs(p.y - b.wanted);
      p.from = where[count - 1];
    }
  }
  const std::vector<Place>& last = places[n - 1];
  std::size_t best = last.size();
  for (std::size_t j = 0; j < last.size(); ++j)
    if (last[j].cost < HUGE_VAL && (best == last.size() || last[j].cost < last[best].cost)) best = j;
  if (best == last.size()) return false;
  for (std::size_t k = n; k-- > 0;) {
    blocks[order[k]].placed = places[k][best].y;
    best = places[k][best].from;
  }
  return true;
}

std::vector<SharedLabel> ShareLikeRows(const std::vector<LikeRow>& rows, double reach) {
  std::vector<SharedLabel> labels;
  bool holder = false;  // whether the last label's run has a row that holds its text
  // How far the label at the middle of row at stands from the rows first..last.
  auto farthest = [&](std::size_t first, std::size_t last, std::size_t at) {
    const double y = (rows[at].top + rows[at].bottom) / 2;
    return std::max({0.0, rows[first].bottom - y, y - rows[last].top});
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LikeRow& r = rows[i];
    if (!r.shown) continue;
    if (!labels.empty() && r.likeAbove && labels.back().last + 1 == i && !(r.holds && holder)) {
      SharedLabel& run = labels.back();
      std::size_t at = run.at;
      if (r.holds || (!holder && r.top - r.bottom > rows[at].top - rows[at].bottom)) at = i;
      if (farthest(run.first, i, at) <= reach + 1e-9) {
        run.last = i, run.at = at;
        holder = holder || r.holds;
        continue;
      }
    }
    labels.push_back({i, i, i});
    holder = r.holds;
  }
  return labels;
}

Leader LeaderTo(double x, double y, const TextBox& box, double gap) {
  const double middle = (box.bottom + box.top) / 2;
  if (x <= box.left) return {x, y, box.left - gap, middle};
  if (x >= box.right) return {x, y, box.right + gap, middle};
  // Under or over the box: to the middle of its lower or upper side.
  const double centre = (box.left + box.right) / 2;
  return y < box.bottom ? Leader{x, y, centre, box.bottom - gap} : Leader{x, y, centre, box.top + gap};
}

}  // namespace dravix
