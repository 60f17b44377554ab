// What a drawn geology pattern looks like, told from its entities alone: the
// motifs of the legends engineers read (dots, circles, crosses, ticks,
// dashes, rules, bricks, waves), each a test on the whole drawing of a band
// `w` wide.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/dravix/dxf/patterns/pattern_test_kit.h"

enum class Look {
  Dots,              // small circles only (radius at most w/30), no rings
  Circles,           // circles (or their upper halves at the bottom) of radius w/20 or more
  LargeCircles,      // such circles, some of radius w/8 or more
  CirclesAndDots,    // circles and dots together
  Rings,             // concentric pairs of small circles
  Crosses,           // upright crosses: a vertical and a horizontal stroke through each other's middles
  Saltires,          // slanted crosses: two strokes of opposite slope through each other's middles
  CrossesAndDots,    // upright crosses among dots
  TMarks,            // a vertical stroke hanging from the middle of a horizontal one
  InvertedTMarks,    // a vertical stroke standing on the middle of a horizontal one
  LMarks,            // a vertical stroke standing on the left end of a horizontal one
  VMarks,            // two slanted strokes meeting at their lower ends
  Triangles,         // triangles standing on a horizontal base
  TrianglesAndDots,  // triangles among dots
  Dashes,            // short horizontal strokes only
  DashesAndDots,     // short horizontal strokes among dots
  Rules,             // horizontal lines across the whole band only
  DashesAndRules,    // short horizontal strokes between full rules
  Brick,             // full rules with short upright joints that alternate row by row
  VerticalStrokes,   // short upright strokes only
  FullHeightLines,   // upright lines from the top of the band to its bottom only
  Tufts,             // a short stroke down and two strokes up from one point
  Waves,             // arcs (with or without short strokes), no circles
  Fragments,         // closed angular figures (three or more sides) of several shapes, no other stroke
  FragmentsAndShears,  // such figures among loose strokes all slanted one way
  FiguresBetweenRules,  // closed angular figures and full rules, no other stroke
  CrossingStrokes,   // short strokes crossing in pairs through their middles, the pairs leaning different ways
};


inline const char* LookName(Look look) {
  static const char* const kNames[] = {
      "dots",        "circles", "large circles", "circles and dots", "rings",       "crosses",
      "saltires",    "crosses and dots", "T marks", "inverted T marks", "L marks",  "V marks",
      "triangles",   "triangles and dots", "dashes", "dashes and dots", "rules",    "dashes and rules",
      "brick",       "vertical strokes", "full-height lines", "tufts", "waves", "fragments",
      "fragments and shears", "figures between rules", "crossing strokes"};
  return kNames[static_cast<int>(look)];
}

namespace pattern_looks {

struct Segment {
  double x1, y1, x2, y2;
  double Length() const { return std::hypot(x2 - x1, y2 - y1); }
  double MidX() const { return (x1 + x2) / 2; }
  double MidY() const { return (y1 + y2) / 2; }
  // The lower end (the left one when level).
  std::pair<double, double> Low() const { return y1 < y2 || (y1 == y2 && x1 < x2) ? std::pair{x1, y1} : std::pair{x2, y2}; }
  std::pair<double, double> High() const { return y1 < y2 || (y1 == y2 && x1 < x2) ? std::pair{x2, y2} : std::pair{x1, y1}; }
  double Slope() const { return (y2 - y1) / (x2 - x1); }
};
struct Round {
  double x, y, r;
  double from = 0, to = 360;  // an arc's angles
};

struct Shapes {
  std::vector<Segment> level, upright, slanted;
  std::vector<Round> circles, arcs;
  int others = 0;
};

inline Shapes Sort(const std::vector<WrittenEntity>& drawn, double tol) {
  Shapes s;
  for (const WrittenEntity& e : drawn) {
    if (e.type == "LINE") {
      const Segment g{e.Get("10"), e.Get("20"), e.Get("11"), e.Get("21")};
      if (std::fabs(g.y1 - g.y2) < tol) s.level.push_back(g);
      else if (std::fabs(g.x1 - g.x2) < tol) s.upright.push_back(g);
      else s.slanted.push_back(g);
    } else if (e.type == "CIRCLE") {
      s.circles.push_back({e.Get("10"), e.Get("20"), e.Get("40")});
    } else if (e.type == "ARC") {
      s.arcs.push_back({e.Get("10"), e.Get("20"), e.Get("40"), e.Get("50"), e.Get("51")});
    } else {
      ++s.others;
    }
  }
  return s;
}

}  // namespace pattern_looks

// Whether the entities drawn in the band from x1, w wide and h high, look
// so; what does not in *why.
inline bool LooksLike(const std::vector<WrittenEntity>& drawn, Look look, double x1, double w, double h,
                      std::string* why = nullptr) {
  using namespace pattern_looks;
  const double tol = 1e-3;
  const Shapes s = Sort(drawn, tol);
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  auto same = [&](double ax, double ay, double bx, double by) {
    return std::fabs(ax - bx) < tol && std::fabs(ay - by) < tol;
  };
  auto concentric = [&](const std::vector<Round>& c) {
    for (std::size_t i = 0; i < c.size(); ++i)
      for (std::size_t j = i + 1; j < c.size(); ++j)
        if (same(c[i].x, c[i].y, c[j].x, c[j].y)) return true;
    return false;
  };
  const bool noLines = s.level.empty() && s.upright.empty() && s.slanted.empty();
  const bool noRounds = s.circles.empty() && s.arcs.empty();
  auto allDots = [&] {
    for (const Round& c : s.circles)
      if (c.r > w / 30 + tol) return false;
    return !s.circles.empty() && s.arcs.empty() && !concentric(s.circles);
  };
  // Circles of gravel size; a circle cut by the bottom is drawn as its upper
  // half, fewer than the whole ones.
  auto allCircles = [&] {
    for (const auto* set : {&s.circles, &s.arcs})
      for (const Round& c : *set)
        if (c.r < w / 20 - tol) return false;
    for (const Round& a : s.arcs)
      if (std::fabs(a.from) > tol || std::fabs(a.to - 180) > tol) return false;
    return s.arcs.size() < s.circles.size() && !concentric(s.circles);
  };
  auto paired = [&](const std::vector<Segment>& a, const std::vector<Segment>& b, auto&& meet) {
    for (const Segment& p : a) {
      bool found = false;
      for (const Segment& q : b) found = found || meet(p, q);
      if (!found) return false;
    }
    return !a.empty();
  };
  auto throughMiddles = [&](const Segment& p, const Segment& q) { return same(p.MidX(), p.MidY(), q.MidX(), q.MidY()); };
  auto crosses = [&] {
    return s.slanted.empty() && paired(s.upright, s.level, throughMiddles) && paired(s.level, s.upright, throughMiddles);
  };
  auto onlyLevel = [&](double minLength, double maxLength) {
    for (const Segment& g : s.level)
      if (g.Length() < minLength - tol || g.Length() > maxLength + tol) return false;
    return !s.level.empty() && s.upright.empty() && s.slanted.empty();
  };
  // Every slanted stroke a side of a triangle whose base is a level stroke.
  auto triangles = [&] {
    if (!s.upright.empty() || s.level.empty()) return false;
    for (const Segment& base : s.level) {
      int sides = 0;
      for (const Segment& g : s.slanted) {
        const auto [lx, ly] = g.Low();
        if (same(lx, ly, base.x1, base.y1) || same(lx, ly, base.x2, base.y2)) ++sides;
      }
      if (sides != 2) return false;
    }
    return s.slanted.size() == 2 * s.level.size();
  };

  // The lines in closed figures (each end meeting the end of exactly one
  // other line of the figure), the other lines, and the figures' side counts.
  auto figures = [&](std::vector<Segment>& loose, std::vector<int>& sides) {
    std::vector<Segment> lines = s.slanted;
    lines.insert(lines.end(), s.level.begin(), s.level.end());
    lines.insert(lines.end(), s.upright.begin(), s.upright.end());
    auto ends = [](const Segment& g, int i) { return i == 0 ? std::pair{g.x1, g.y1} : std::pair{g.x2, g.y2}; };
    auto partners = [&](std::size_t a, int i) {
      std::vector<std::size_t> found;
      const auto [x, y] = ends(lines[a], i);
      for (std::size_t b = 0; b < lines.size(); ++b)
        for (int j = 0; j < 2 && b != a; ++j)
          if (same(x, y, ends(lines[b], j).first, ends(lines[b], j).second)) found.push_back(b);
      return found;
    };
    std::vector<int> figure(lines.size(), -1);
    for (std::size_t a = 0; a < lines.size(); ++a) {
      if (figure[a] >= 0) continue;
      // Walk the figure from line a; closed when every end met exactly one partner.
      std::vector<std::size_t> todo{a}, members;
      bool closed = true;
      figure[a] = static_cast<int>(sides.size());
      while (!todo.empty()) {
        const std::size_t c = todo.back();
        todo.pop_back();
        members.push_back(c);
        for (int i = 0; i < 2; ++i) {
          const std::vector<std::size_t> p = partners(c, i);
          closed = closed && p.size() == 1;
          for (std::size_t b : p)
            if (figure[b] < 0) figure[b] = figure[a], todo.push_back(b);
        }
      }
      if (closed && members.size() >= 3) {
        sides.push_back(static_cast<int>(members.size()));
      } else {
        for (std::size_t m : members) loose.push_back(lines[m]);
        for (std::size_t m : members) figure[m] = -2;
      }
    }
  };

  switch (look) {
    case Look::Fragments:
    case Look::FragmentsAndShears:
    case Look::FiguresBetweenRules: {
      if (!noRounds) return fail("circles or arcs among the figures");
      std::vector<Segment> loose;
      std::vector<int> sides;
      figures(loose, sides);
      if (sides.empty()) return fail("no closed figure");
      if (look == Look::Fragments) {
        const bool shapes = std::any_of(sides.begin(), sides.end(), [&](int n) { return n != sides[0]; });
        return loose.empty() && shapes ? true : fail("not closed figures of several shapes alone");
      }
      if (look == Look::FiguresBetweenRules) {
        for (const Segment& g : loose)
          if (std::fabs(g.y1 - g.y2) > tol || g.Length() < w - tol) return fail("a stroke that is not a full rule");
        return !loose.empty() ? true : fail("no rule");
      }
      if (loose.empty()) return fail("no loose stroke among the figures");
      for (const Segment& g : loose)
        if (std::fabs(g.x1 - g.x2) < tol || std::fabs(g.y1 - g.y2) < tol || g.Slope() * loose[0].Slope() <= 0)
          return fail("loose strokes that do not all slant one way");
      return true;
    }
    case Look::CrossingStrokes: {
      if (!noRounds) return fail("circles or arcs among the strokes");
      std::vector<Segment> lines = s.slanted;
      lines.insert(lines.end(), s.level.begin(), s.level.end());
      lines.insert(lines.end(), s.upright.begin(), s.upright.end());
      // Each pair by the directions of its two strokes (degrees, 0..180).
      std::vector<std::pair<int, int>> pairs;
      for (std::size_t a = 0; a < lines.size(); ++a) {
        int met = 0;
        for (std::size_t b = 0; b < lines.size(); ++b) {
          if (b == a || !throughMiddles(lines[a], lines[b])) continue;
          ++met;
          auto angle = [](const Segment& g) {
            const int d = static_cast<int>(std::lround(std::atan2(g.y2 - g.y1, g.x2 - g.x1) * 180 / 3.14159265358979));
            return (d % 180 + 180) % 180;
          };
          if (a < b) pairs.emplace_back(std::min(angle(lines[a]), angle(lines[b])), std::max(angle(lines[a]), angle(lines[b])));
        }
        if (met != 1) return fail("a stroke that crosses no other, or several");
        if (lines[a].Length() > w / 6) return fail("a stroke longer than w/6");
      }
      std::sort(pairs.begin(), pairs.end());
      pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
      return pairs.size() >= 3 ? true : fail("pairs that all lean one way");
    }
    case Look::Dots:
      return noLines && allDots() ? true : fail("not dots alone");
    case Look::Circles:
      return noLines && allCircles() ? true : fail("not circles alone");
    case Look::LargeCircles: {
      double largest = 0;
      for (const Round& c : s.circles) largest = std::max(largest, c.r);
      return noLines && allCircles() && largest >= w / 8 - tol ? true : fail("not large circles");
    }
    case Look::CirclesAndDots: {
      int dots = 0, circles = 0;
      for (const Round& c : s.circles) (c.r <= w / 30 + tol ? dots : c.r >= w / 20 - tol ? circles : dots) += 1;
      for (const Round& c : s.circles)
        if (c.r > w / 30 + tol && c.r < w / 20 - tol) return fail("a circle between dot and gravel size");
      return noLines && s.arcs.empty() && dots > 0 && circles > 0 && !concentric(s.circles) ? true
                                                                                              : fail("not circles and dots");
    }
    case Look::Rings: {
      if (!noLines || !s.arcs.empty() || s.circles.empty()) return fail("not circles alone");
      for (const Round& c : s.circles) {
        int around = 0;
        for (const Round& d : s.circles) around += same(c.x, c.y, d.x, d.y) ? 1 : 0;
        if (around != 2 || c.r > w / 20) return fail("a circle that is not one of a small ring");
      }
      return true;
    }
    case Look::Crosses:
      return noRounds && crosses() ? true : fail("not upright crosses alone");
    case Look::CrossesAndDots:
      return crosses() && allDots() ? true : fail("not upright crosses among dots");
    case Look::Saltires: {
      auto opposite = [&](const Segment& p, const Segment& q) { return throughMiddles(p, q) && p.Slope() * q.Slope() < 0; };
      return noRounds && s.level.empty() && s.upright.empty() && paired(s.slanted, s.slanted, opposite)
                 ? true
                 : fail("not slanted crosses alone");
    }
    case Look::TMarks:
    case Look::InvertedTMarks:
    case Look::LMarks: {
      auto joint = [&](const Segment& v, const Segment& bar) {
        const auto [tx, ty] = v.High();
        const auto [bx, by] = v.Low();
        if (look == Look::TMarks) return same(tx, ty, bar.MidX(), bar.MidY());
        if (look == Look::InvertedTMarks) return same(bx, by, bar.MidX(), bar.MidY());
        return same(bx, by, std::min(bar.x1, bar.x2), bar.y1);
      };
      auto jointOfBar = [&](const Segment& bar, const Segment& v) { return joint(v, bar); };
      return noRounds && s.slanted.empty() && s.upright.size() == s.level.size() && paired(s.upright, s.level, joint) &&
                     paired(s.level, s.upright, jointOfBar)
                 ? true
                 : fail(std::string("not ") + LookName(look) + " alone");
    }
    case Look::VMarks: {
      auto meetLow = [&](const Segment& p, const Segment& q) {
        const auto [px, py] = p.Low();
        const auto [qx, qy] = q.Low();
        return p.Slope() * q.Slope() < 0 && same(px, py, qx, qy);
      };
      return noRounds && s.level.empty() && s.upright.empty() && paired(s.slanted, s.slanted, meetLow)
                 ? true
                 : fail("not V marks alone");
    }
    case Look::Triangles:
      return noRounds && triangles() ? true : fail("not triangles alone");
    case Look::TrianglesAndDots:
      return triangles() && allDots() ? true : fail("not triangles among dots");
    case Look::Dashes:
      return noRounds && onlyLevel(0, w / 3) ? true : fail("not short level strokes alone");
    case Look::DashesAndDots:
      return onlyLevel(0, w / 3) && allDots() ? true : fail("not short level strokes among dots");
    case Look::Rules:
      return noRounds && onlyLevel(w, w) ? true : fail("not full rules alone");
    case Look::DashesAndRules: {
      int dashes = 0, rules = 0;
      for (const Segment& g : s.level) (g.Length() >= w - tol ? rules : g.Length() < w / 3 ? dashes : rules) += 1;
      return noRounds && onlyLevel(0, w) && dashes > 0 && rules > 0 ? true : fail("not dashes between rules");
    }
    case Look::Brick: {
      if (!noRounds || !s.slanted.empty() || s.upright.empty()) return fail("not rules and joints");
      for (const Segment& g : s.level)
        if (g.Length() < w - tol) return fail("a rule short of the band");
      bool middle = false, quarter = false;
      for (const Segment& g : s.upright) {
        if (g.Length() > w / 4 + tol) return fail("a joint longer than a course");
        middle = middle || std::fabs(g.x1 - (x1 + w / 2)) < tol;
        quarter = quarter || std::fabs(g.x1 - (x1 + w / 4)) < tol;
      }
      return middle && quarter ? true : fail("joints that do not alternate");
    }
    case Look::VerticalStrokes: {
      for (const Segment& g : s.upright)
        if (g.Length() > w / 4 + tol) return fail("an upright stroke longer than w/4");
      return noRounds && s.level.empty() && s.slanted.empty() && !s.upright.empty() ? true : fail("not upright strokes alone");
    }
    case Look::FullHeightLines: {
      for (const Segment& g : s.upright)
        if (g.Length() < h - tol) return fail("an upright line short of the band");
      return noRounds && s.level.empty() && s.slanted.empty() && !s.upright.empty() ? true : fail("not upright lines alone");
    }
    case Look::Tufts: {
      if (!noRounds || !s.level.empty()) return fail("not strokes alone");
      for (const Segment& v : s.upright) {
        int up = 0;
        for (const Segment& g : s.slanted) up += same(g.x1, g.y1, v.x1, std::max(v.y1, v.y2)) && g.y2 > g.y1 ? 1 : 0;
        if (up != 2) return fail("a stroke down without two strokes up from its top");
      }
      return !s.upright.empty() && s.slanted.size() == 2 * s.upright.size() ? true : fail("strokes outside the tufts");
    }
    case Look::Waves: {
      for (const Segment& g : s.slanted)
        if (g.Length() > w / 4) return fail("a long stroke among the arcs");
      return !s.arcs.empty() && s.circles.empty() && s.level.empty() && s.upright.empty() && s.others == 0
                 ? true
                 : fail("not arcs");
    }
  }
  return fail("unknown look");
}
