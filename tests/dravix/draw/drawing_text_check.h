// The legibility check every drawing of the Dravix tests passes: read with a
// small DXF reader of its own (nothing of the drawing code's measures), no
// text is printed over another and no line long enough to rule the sheet
// runs across a text: a column's edge, a frame line, a boundary line drawn
// across a column, a graph's grid or scale line or a bar (ReadDrawing without
// gridLines keeps only the first three). Numbers are held to it as words
// are; a text stands clear of the lines or is led to its place. A label
// whose drawer names what it labels (a row's band, a mark) stands by it or
// on a short leader to it (CheckLabels).
//
// A text's box: the insertion or alignment point, the height, the width
// factor, the characters (a double-byte character a full em wide, a
// single-byte one half an em; the em of the drawing's Gothic font 1.35 text
// heights, its capitals the text height tall) and the rotation. A text
// turned at another angle than 0, 90, 180 or 270 degrees is measured by its
// turned rectangle: overprint between two such boxes by their projections on
// each box's sides, a line through one and a label's distance from one in
// the text's own frame. MTEXT by its insertion point, attachment, height and
// longest line.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "dravix/draw/label_targets.h"
#include "platform/text.h"

namespace drawing_check {

constexpr double kEm = 1.35;         // a full-width character's advance per text height
constexpr double kOverlap = 0.1;     // texts may touch; reaching this far into each other is an overprint
constexpr double kCrossInset = 0.1;  // a line this far inside a text's box runs through it
constexpr double kRulingLength = 8.0;  // a line at least this long (sheet mm) rules the sheet

struct Text {
  std::string text, handle;
  double left = 0, bottom = 0, right = 0, top = 0;  // the box; of a turned text, the box around its corners
  // A text turned at another angle: its rectangle from the corner (ox, oy)
  // length along (ux, uy) and height across it.
  bool turned = false;
  double ox = 0, oy = 0, ux = 1, uy = 0, length = 0, height = 0;
  double lead = 0, trail = 0;  // the blanks it is set with before and after what it shows, along it
  double size = 0, factor = 1;  // the TEXT's height and width factor as written (an MTEXT's factor 1)
};
struct Line {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string handle;
};

struct Drawing {
  std::vector<Text> texts;
  std::vector<Line> rulings;  // horizontal and vertical lines long enough to rule the sheet
  std::vector<Line> lines;    // every line, of any length and slope (the leaders among them)
};

inline bool LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The width of a line of CP932 text in text heights (blanks count, as a CAD
// program advances over them; trailing blanks are left out since they show
// nothing).
inline double Ems(const std::string& s) {
  std::string t = s;
  while (!t.empty() && t.back() == ' ') t.pop_back();
  double w = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (LeadByte(static_cast<unsigned char>(t[i])) && i + 1 < t.size()) {
      w += kEm;
      ++i;
    } else {
      w += kEm / 2;
    }
  }
  return w;
}

struct RawEntity {
  std::string type, handle, text;
  double x = 0, y = 0, x2 = 0, y2 = 0, height = 0, factor = 1.0, rotation = 0, refWidth = 0;
  int alignH = 0, alignV = 0, attach = 1;
  bool hasSecond = false;
};

// The box around a turned text's corners.
inline void SpanCorners(Text& t) {
  t.left = t.right = t.ox, t.bottom = t.top = t.oy;
  for (double along : {0.0, t.length})
    for (double across : {0.0, t.height}) {
      const double x = t.ox + along * t.ux - across * t.uy, y = t.oy + along * t.uy + across * t.ux;
      t.left = std::min(t.left, x), t.right = std::max(t.right, x);
      t.bottom = std::min(t.bottom, y), t.top = std::max(t.top, y);
    }
}

// A turned text as it is set, its blanks before and after included: where a
// label stands by what it labels.
inline Text SetWithBlanks(const Text& t) {
  if (!t.turned || (t.lead == 0 && t.trail == 0)) return t;
  Text set = t;
  set.ox -= t.lead * t.ux, set.oy -= t.lead * t.uy;
  set.length += t.lead + t.trail;
  set.lead = set.trail = 0;
  SpanCorners(set);
  return set;
}

// The box of a TEXT or MTEXT; false when it shows nothing.
inline bool BoxOf(const RawEntity& e, Text& out) {
  std::string shown = e.text;
  if (e.type == "MTEXT") {
    // The longest line; formatting codes are not used by the drawings.
    double widest = 0;
    int lines = 0;
    std::size_t from = 0;
    for (;;) {
      const std::size_t p = shown.find("\\P", from);
      widest = std::max(widest, Ems(shown.substr(from, p == std::string::npos ? p : p - from)));
      ++lines;
      if (p == std::string::npos) break;
      from = p + 2;
    }
    if (widest == 0) return false;
    const double w = widest * e.height, h = (lines * 1.667 - 0.667) * e.height;
    const int col = (e.attach - 1) % 3, row = (e.attach - 1) / 3;
    out.left = e.x - w * col / 2.0;
    out.top = e.y + h * row / 2.0;
    out.right = out.left + w;
    out.bottom = out.top - h;
  } else {
    const double w = Ems(shown) * e.height * e.factor;
    if (w == 0 || shown.find_first_not_of(' ') == std::string::npos) return false;
    const bool aligned = e.alignH != 0 || e.alignV != 0;
    double ax = aligned && e.hasSecond ? e.x2 : e.x, ay = aligned && e.hasSecond ? e.y2 : e.y;
    double along0 = 0, across0 = 0;  // the box's lower left from the anchor, along and across the text
    double width = w;
    if (e.alignH == 3 || e.alignH == 5) {  // aligned or fitted between the two points
      width = std::hypot(e.x2 - e.x, e.y2 - e.y);
      ax = e.x, ay = e.y;
    } else if (e.alignH == 1 || e.alignH == 4) {
      along0 = -w / 2;
    } else if (e.alignH == 2) {
      along0 = -w;
    }
    if (e.alignH == 4) across0 = -e.height / 2;
    else if (e.alignV == 2) across0 = -e.height / 2;
    else if (e.alignV == 3) across0 = -e.height;
    else if (e.alignV == 1) across0 = -0.2 * e.height;  // bottom: the descenders' line
    const double turn = std::fmod(std::fmod(e.rotation, 360.0) + 360.0, 360.0);
    const double a0 = along0, a1 = along0 + width, c0 = across0, c1 = across0 + e.height;
    if (std::fabs(turn) < 1e-6 || std::fabs(turn - 360) < 1e-6) {
      out = {"", "", ax + a0, ay + c0, ax + a1, ay + c1};
    } else if (std::fabs(turn - 90) < 1e-6) {
      out = {"", "", ax - c1, ay + a0, ax - c0, ay + a1};
    } else if (std::fabs(turn - 180) < 1e-6) {
      out = {"", "", ax - a1, ay - c1, ax - a0, ay - c0};
    } else if (std::fabs(turn - 270) < 1e-6) {
      out = {"", "", ax + c0, ay - a1, ax + c1, ay - a0};
    } else {
      // A turned text's box runs over what it shows: the blanks before and
      // after it are set by the alignment but show nothing (the flag's rows
      // keep off their pole by a blank).
      double s0 = a0, s1 = a1, lead = 0, trail = 0;
      if (e.alignH != 3 && e.alignH != 5) {
        const std::size_t first = shown.find_first_not_of(' '), last = shown.find_last_not_of(' ');
        const double blank = kEm / 2 * e.height * e.factor;
        lead = blank * static_cast<double>(first);
        trail = blank * static_cast<double>(shown.size() - 1 - last);
        const double start = e.alignH == 2 ? -(w + trail) : e.alignH == 0 ? 0.0 : -(w + trail) / 2;  // w holds lead
        s0 = start + lead, s1 = start + w;
      }
      const double r = turn * 3.14159265358979323846 / 180.0, ux = std::cos(r), uy = std::sin(r);
      out = {};
      out.turned = true;
      out.ux = ux, out.uy = uy, out.length = s1 - s0, out.height = c1 - c0;
      out.ox = ax + s0 * ux - c0 * uy, out.oy = ay + s0 * uy + c0 * ux;
      out.lead = lead, out.trail = trail;
      SpanCorners(out);
    }
  }
  out.text = e.text;
  out.handle = e.handle;
  out.size = e.height;
  out.factor = e.type == "MTEXT" ? 1.0 : e.factor;
  return true;
}

// The texts and ruling lines of a DXF's ENTITIES section (or of bytes that
// are only entities).
inline Drawing ReadDrawing(const std::string& bytes, bool gridLines = false) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t end = bytes.find('\n', from);
    if (end == std::string::npos) end = bytes.size();
    std::string l = bytes.substr(from, end - from);
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lines.push_back(l);
    from = end + 1;
  }
  std::size_t start = 0, stop = lines.size();
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2)
    if (std::atoi(lines[i].c_str()) == 2 && lines[i + 1] == "ENTITIES") {
      start = i + 2;
      for (std::size_t j = start; j + 1 < lines.size(); j += 2)
        if (std::atoi(lines[j].c_str()) == 0 && lines[j + 1] == "ENDSEC") {
          stop = j;
          break;
        }
      break;
    }
  std::vector<RawEntity> raw;
  for (std::size_t i = start; i + 1 < stop; i += 2) {
    const int code = std::atoi(lines[i].c_str());
    const std::string& v = lines[i + 1];
    if (code == 0) {
      raw.push_back({v});
      continue;
    }
    if (raw.empty()) continue;
    RawEntity& e = raw.back();
    const double d = std::atof(v.c_str());
    switch (code) {
      case 1: e.text = v + e.text; break;  // MTEXT: group 3 chunks come first
      case 3: e.text += v; break;
      case 5: e.handle = v; break;
      case 10: e.x = d; break;
      case 20: e.y = d; break;
      case 11: e.x2 = d, e.hasSecond = true; break;
      case 21: e.y2 = d; break;
      case 40: e.height = d; break;
      case 41: e.type == "MTEXT" ? e.refWidth = d : e.factor = d; break;
      case 50: e.rotation = d; break;
      case 71: e.attach = std::atoi(v.c_str()); break;
      case 72: e.alignH = std::atoi(v.c_str()); break;
      case 73: e.alignV = std::atoi(v.c_str()); break;
      default: break;
    }
  }
  Drawing out;
  std::vector<Line> upright;
  for (const RawEntity& e : raw) {
    if (e.type == "TEXT" || e.type == "MTEXT") {
      Text t;
      if (BoxOf(e, t)) out.texts.push_back(t);
    } else if (e.type == "LINE") {
      out.lines.push_back({e.x, e.y, e.x2, e.y2, e.handle});
      const bool level = std::fabs(e.y - e.y2) < 1e-9, up = std::fabs(e.x - e.x2) < 1e-9;
      if (!(level || up) || std::hypot(e.x2 - e.x, e.y2 - e.y) < kRulingLength) continue;
      if (level || gridLines) out.rulings.push_back({e.x, e.y, e.x2, e.y2, e.handle});
      else upright.push_back({e.x, e.y, e.x2, e.y2, e.handle});
    }
  }
  // Without gridLines only the upright lines at a column's edge rule: where
  // one line across ends and another begins (the edge between two columns),
  // and the sheet's outer sides; a graph's grid line inside a column is
  // passed over.
  std::vector<double> ends, starts, edges;
  for (const Line& l : out.rulings) {
    if (std::fabs(l.y1 - l.y2) >= 1e-9) continue;
    ends.push_back(std::max(l.x1, l.x2));
    starts.push_back(std::min(l.x1, l.x2));
  }
  std::sort(starts.begin(), starts.end());
  for (double x : ends) {
    const auto at = std::lower_bound(starts.begin(), starts.end(), x - 1e-6);
    if (at != starts.end() && *at <= x + 1e-6) edges.push_back(x);
  }
  if (!starts.empty()) edges.push_back(starts.front());
  if (!ends.empty()) edges.push_back(*std::max_element(ends.begin(), ends.end()));
  std::sort(edges.begin(), edges.end());
  for (const Line& l : upright) {
    const auto at = std::lower_bound(edges.begin(), edges.end(), l.x1 - 1e-6);
    if (at != edges.end() && *at <= l.x1 + 1e-6) out.rulings.push_back(l);
  }
  return out;
}

// A point in a text's own frame: along it from its corner, and across it.
struct Framed {
  double along = 0, across = 0;
};
inline Framed InFrame(const Text& t, double x, double y) {
  if (!t.turned) return {x - t.left, y - t.bottom};
  return {(x - t.ox) * t.ux + (y - t.oy) * t.uy, -(x - t.ox) * t.uy + (y - t.oy) * t.ux};
}
inline double LengthOf(const Text& t) { return t.turned ? t.length : t.right - t.left; }
inline double HeightOf(const Text& t) { return t.turned ? t.height : t.top - t.bottom; }

// The four corners of a text's box.
inline std::vector<std::pair<double, double>> Corners(const Text& t) {
  if (!t.turned) return {{t.left, t.bottom}, {t.right, t.bottom}, {t.right, t.top}, {t.left, t.top}};
  std::vector<std::pair<double, double>> c;
  for (const auto& [along, across] : {std::pair{0.0, 0.0}, {t.length, 0.0}, {t.length, t.height}, {0.0, t.height}})
    c.push_back({t.ox + along * t.ux - across * t.uy, t.oy + along * t.uy + across * t.ux});
  return c;
}

// How far two sets of corners reach into each other along the direction
// (dx, dy): negative when a gap parts them.
inline double Reach(const std::vector<std::pair<double, double>>& a, const std::vector<std::pair<double, double>>& b,
                    double dx, double dy) {
  double a0 = HUGE_VAL, a1 = -HUGE_VAL, b0 = HUGE_VAL, b1 = -HUGE_VAL;
  for (const auto& [x, y] : a) a0 = std::min(a0, x * dx + y * dy), a1 = std::max(a1, x * dx + y * dy);
  for (const auto& [x, y] : b) b0 = std::min(b0, x * dx + y * dy), b1 = std::max(b1, x * dx + y * dy);
  return std::min(a1 - b0, b1 - a0);
}

// Two texts reaching more than kOverlap into each other across every side
// of both boxes (two rectangles apart have a gap across one of their sides).
inline bool Overprint(const Text& a, const Text& b) {
  if (!a.turned && !b.turned)
    return a.left < b.right - kOverlap && b.left < a.right - kOverlap && a.bottom < b.top - kOverlap &&
           b.bottom < a.top - kOverlap;
  const auto ca = Corners(a), cb = Corners(b);
  for (const Text* t : {&a, &b})
    for (const auto& [dx, dy] : {std::pair{t->ux, t->uy}, std::pair{-t->uy, t->ux}})
      if (!(Reach(ca, cb, dx, dy) > kOverlap)) return false;
  return true;
}

// Whether the segment passes through the rectangle (left < right, bottom < top).
inline bool ClipsRectangle(double x1, double y1, double x2, double y2, double left, double bottom, double right,
                           double top) {
  if (left >= right || bottom >= top) return false;
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  for (const auto& [p, q] : {std::pair{-dx, x1 - left}, std::pair{dx, right - x1}, std::pair{-dy, y1 - bottom},
                             std::pair{dy, top - y1}}) {
    if (std::fabs(p) < 1e-12) {
      if (q < 0) return false;
      continue;
    }
    const double u = q / p;
    if (p < 0) t0 = std::max(t0, u);
    else t1 = std::min(t1, u);
    if (t0 > t1) return false;
  }
  return true;
}

// Whether the segment passes through the text's box shrunk by inset on
// every side.
inline bool SegmentThrough(const Line& l, const Text& b, double inset) {
  if (!b.turned)
    return ClipsRectangle(l.x1, l.y1, l.x2, l.y2, b.left + inset, b.bottom + inset, b.right - inset, b.top - inset);
  const Framed p = InFrame(b, l.x1, l.y1), q = InFrame(b, l.x2, l.y2);
  return ClipsRectangle(p.along, p.across, q.along, q.across, inset, inset, LengthOf(b) - inset,
                        HeightOf(b) - inset);
}

// Whether a ruling line runs through the box (wholly across it, end to end,
// more than kCrossInset inside its edges): a text that a column's edge or
// a line across its column passes through has left its place.
inline bool RunsThrough(const Line& l, const Text& t) {
  if (t.turned) {
    // Across a turned box a line enters by one side and leaves by another:
    // through the box shrunk by kCrossInset, neither end inside it.
    auto inside = [&](double x, double y) {
      const Framed f = InFrame(t, x, y);
      return f.along >= kCrossInset && f.along <= t.length - kCrossInset && f.across >= kCrossInset &&
             f.across <= t.height - kCrossInset;
    };
    return SegmentThrough(l, t, kCrossInset) && !inside(l.x1, l.y1) && !inside(l.x2, l.y2);
  }
  if (std::fabs(l.y1 - l.y2) < 1e-9) {
    return l.y1 > t.bottom + kCrossInset && l.y1 < t.top - kCrossInset && std::min(l.x1, l.x2) < t.left + kCrossInset &&
           std::max(l.x1, l.x2) > t.right - kCrossInset;
  }
  return l.x1 > t.left + kCrossInset && l.x1 < t.right - kCrossInset && std::min(l.y1, l.y2) < t.bottom + kCrossInset &&
         std::max(l.y1, l.y2) > t.top - kCrossInset;
}

inline std::string Describe(const Text& t) {
  char buf[160];
  std::snprintf(buf, sizeof buf, " [%s] at %.2f,%.2f..%.2f,%.2f", t.handle.c_str(), t.left, t.bottom, t.right, t.top);
  return "\"" + plat::Cp932ToUtf8(t.text) + "\"" + buf;
}

struct Report {
  int texts = 0;
  std::vector<std::string> faults;  // UTF-8
};

// Labels judged against what they label: the drawer names each label's row
// band (or mark point) from its data; where the label and its leader stand
// is read from the drawing alone. A label stands by its row when its box
// lies inside the band; else a leader (a line from beside its box to inside
// the band) of at most kLongestLeader leads it there, running through no
// other text and crossing no other leader. A value of its row's metre
// (staysInBand) stands inside the band whenever the band can hold it. A
// label of a depth's line (a boundary's depth, a reading at its level)
// stands by it as by a mark: within kBesideMark of it, or led to it; so does
// a label of a row no taller than itself, which the row cannot hold.
constexpr double kBandTolerance = 0.15;   // a box may reach this far past its band's lines
constexpr double kLongestLeader = 10.5;   // sheet mm: about a centimetre
constexpr double kLeaderReach = 0.8;      // a leader ends at most this far from its text's box
constexpr double kBesideMark = 2.0;       // a text this near its mark's point stands by it

inline double PointToBox(double x, double y, const Text& b) {
  if (b.turned) {
    const Framed f = InFrame(b, x, y);
    return std::hypot(std::max({0.0, -f.along, f.along - b.length}), std::max({0.0, -f.across, f.across - b.height}));
  }
  return std::hypot(std::max({0.0, b.left - x, x - b.right}), std::max({0.0, b.bottom - y, y - b.top}));
}

// The distance from a text's box to the rectangle left..right, bottom..top
// (a line or a point where it has no width or height): 0 where they meet.
inline double BoxToRectangle(const Text& b, double left, double bottom, double right, double top) {
  if (!b.turned)
    return std::hypot(std::max({0.0, b.left - right, left - b.right}), std::max({0.0, b.bottom - top, bottom - b.top}));
  const auto cb = Corners(b);
  const std::vector<std::pair<double, double>> cr = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  bool apart = false;
  for (const auto& [dx, dy] : {std::pair{1.0, 0.0}, {0.0, 1.0}, {b.ux, b.uy}, {-b.uy, b.ux}})
    apart = apart || Reach(cb, cr, dx, dy) < 0;
  if (!apart) return 0;
  // Apart, the nearest points are a corner of one and a side of the other.
  double d = HUGE_VAL;
  for (const auto& [x, y] : cb)
    d = std::min(d, std::hypot(std::max({0.0, left - x, x - right}), std::max({0.0, bottom - y, y - top})));
  for (const auto& [x, y] : cr) d = std::min(d, PointToBox(x, y, b));
  return d;
}

inline bool SegmentsCross(const Line& a, const Line& b) {
  auto side = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  const double d1 = side(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1), d2 = side(a.x1, a.y1, a.x2, a.y2, b.x2, b.y2);
  const double d3 = side(b.x1, b.y1, b.x2, b.y2, a.x1, a.y1), d4 = side(b.x1, b.y1, b.x2, b.y2, a.x2, a.y2);
  return ((d1 > 1e-9 && d2 < -1e-9) || (d1 < -1e-9 && d2 > 1e-9)) &&
         ((d3 > 1e-9 && d4 < -1e-9) || (d3 < -1e-9 && d4 > 1e-9));
}

inline std::string HandleText(int handle) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%X", static_cast<unsigned>(handle));
  return buf;
}

// Texts that label one and the same thing and stand one on another, side
// by side in their column (a reading's level, remark and date stacked on its
// level line), are read as one label: the stack's box is judged, and a
// leader to any of them leads them all.
constexpr double kStacked = 0.6;  // texts of one stack stand at most this far apart

inline bool SameTarget(const dravix::LabelTarget& a, const dravix::LabelTarget& b) {
  return a.left == b.left && a.bottom == b.bottom && a.right == b.right && a.top == b.top;
}

// The box of the stack the text stands in (the text's own name kept) and
// the handles of the stack's texts.
inline Text StackOf(const Text& t, const std::vector<const Text*>& sameTarget, std::vector<std::string>& members) {
  Text box = t;
  members = {t.handle};
  for (bool grown = true; grown;) {
    grown = false;
    for (const Text* s : sameTarget) {
      if (std::find(members.begin(), members.end(), s->handle) != members.end()) continue;
      const bool beside = s->left < box.right && box.left < s->right;
      const bool touching = s->bottom <= box.top + kStacked && box.bottom <= s->top + kStacked;
      if (!beside || !touching) continue;
      box.left = std::min(box.left, s->left), box.right = std::max(box.right, s->right);
      box.bottom = std::min(box.bottom, s->bottom), box.top = std::max(box.top, s->top);
      members.push_back(s->handle);
      grown = true;
    }
  }
  return box;
}

inline void CheckLabels(const Drawing& d, const std::vector<dravix::LabelTarget>& targets,
                        std::vector<std::string>& faults) {
  std::map<std::string, const Text*> byHandle;
  for (const Text& t : d.texts) byHandle[t.handle] = &t;
  std::vector<const Line*> used;  // the leaders found, each crossing no other
  for (const dravix::LabelTarget& g : targets) {
    const auto it = byHandle.find(HandleText(g.text));
    char where[160];
    std::snprintf(where, sizeof where, " labels %.2f,%.2f..%.2f,%.2f", g.left, g.bottom, g.right, g.top);
    if (it == byHandle.end()) {
      faults.push_back("label [" + HandleText(g.text) + "] is no text of the drawing;" + where);
      continue;
    }
    const Text& shown = *it->second;
    std::vector<const Text*> sameTarget;
    for (const dravix::LabelTarget& o : targets)
      if (o.text != g.text && SameTarget(o, g))
        if (const auto s = byHandle.find(HandleText(o.text)); s != byHandle.end()) sameTarget.push_back(s->second);
    // Texts of one target stacked on one another are one label; a turned
    // text is judged alone, with the blanks it is set with.
    std::vector<std::string> stack = {shown.handle};
    const Text box = shown.turned ? SetWithBlanks(shown) : StackOf(shown, sameTarget, stack);
    const bool point = g.left == g.right && g.bottom == g.top;
    // A line across its column (a depth's line, bottom == top): the text
    // stands by it as by a mark, and a leader reaches it anywhere along it.
    const bool line = !point && g.bottom == g.top;
    const double fromLine = BoxToRectangle(box, g.left, g.bottom, g.right, g.bottom);
    // Inside its band: between the row's lines and within its column.
    const bool inRows = !point && !line && box.bottom >= g.bottom - kBandTolerance && box.top <= g.top + kBandTolerance;
    const bool inColumn = box.left >= g.left - kBandTolerance && box.right <= g.right + kBandTolerance;
    const bool inBand = inRows && inColumn;
    if (g.staysInBand && !line && !inRows && g.top - g.bottom > box.top - box.bottom) {
      faults.push_back(Describe(box) + where + ": stands outside its row");
      continue;
    }
    // A row no taller than its text cannot hold it clear of its lines: the
    // text stands by it as by a depth's line.
    const bool thinRow = !point && !line && g.top - g.bottom <= box.top - box.bottom;
    const double fromRow = BoxToRectangle(box, g.left, g.bottom, g.right, g.top);
    if (inBand || (point && PointToBox(g.left, g.bottom, box) <= kBesideMark) || (line && fromLine <= kBesideMark) ||
        (thinRow && fromRow <= kBesideMark))
      continue;
    auto atTarget = [&](double x, double y) {
      if (point) return std::hypot(x - g.left, y - g.bottom) <= kBesideMark / 2;
      if (line)
        return std::fabs(y - g.bottom) <= kBesideMark / 2 && x >= g.left - kBandTolerance &&
               x <= g.right + kBandTolerance;
      return y >= g.bottom - kBandTolerance && y <= g.top + kBandTolerance && x >= g.left - kBandTolerance &&
             x <= g.right + kBandTolerance;
    };
    const Line* leader = nullptr;
    for (const Line& l : d.lines) {
      const bool fromBox = PointToBox(l.x1, l.y1, box) <= kLeaderReach && atTarget(l.x2, l.y2);
      const bool toBox = PointToBox(l.x2, l.y2, box) <= kLeaderReach && atTarget(l.x1, l.y1);
      if ((fromBox || toBox) && (!leader || std::hypot(l.x2 - l.x1, l.y2 - l.y1) <
                                                std::hypot(leader->x2 - leader->x1, leader->y2 - leader->y1)))
        leader = &l;
    }
    if (!leader) {
      char far[64];
      const double away = point ? PointToBox(g.left, g.bottom, box)
                          : line  ? fromLine
                                  : fromRow;
      std::snprintf(far, sizeof far, ": %.1f mm from it, led by no line", away);
      faults.push_back(Describe(box) + where + far);
      continue;
    }
    const double length = std::hypot(leader->x2 - leader->x1, leader->y2 - leader->y1);
    if (length > kLongestLeader) {
      char far[64];
      std::snprintf(far, sizeof far, ": its leader [%s] is %.1f mm long", leader->handle.c_str(), length);
      faults.push_back(Describe(box) + where + far);
    }
    for (const Text& other : d.texts)
      if (std::find(stack.begin(), stack.end(), other.handle) == stack.end() &&
          SegmentThrough(*leader, other, kCrossInset))
        faults.push_back(Describe(box) + where + ": its leader [" + leader->handle + "] runs through " +
                         Describe(other));
    for (const Line* l : used)
      if (l != leader && SegmentsCross(*l, *leader))
        faults.push_back(Describe(box) + where + ": its leader [" + leader->handle + "] crosses the leader [" +
                         l->handle + "]");
    used.push_back(leader);
  }
}

// Every text at least kNarrowest wide (its width factor); every label at
// least kLowest of the height its column writes its labels at: the tallest
// label noted in the column (a drawer shrinks a crowded label, never grows
// one), so that a squeezed or shrunk text that no paper reads is seen.
constexpr double kNarrowest = 0.5;
constexpr double kLowest = 0.6;

inline void CheckTextSizes(const Drawing& d, const std::vector<dravix::LabelTarget>& targets,
                           std::vector<std::string>& faults) {
  std::map<std::string, const Text*> byHandle;
  for (const Text& t : d.texts) byHandle[t.handle] = &t;
  for (const Text& t : d.texts)
    if (t.factor < kNarrowest - 1e-6) {
      char buf[64];
      std::snprintf(buf, sizeof buf, ": width factor %.2f, narrower than %.1f", t.factor, kNarrowest);
      faults.push_back(Describe(t) + buf);
    }
  std::map<std::pair<long, long>, double> tallest;  // by the column's edges
  auto columnOf = [](const dravix::LabelTarget& g) { return std::pair{std::lround(g.left * 100), std::lround(g.right * 100)}; };
  for (const dravix::LabelTarget& g : targets)
    if (const auto it = byHandle.find(HandleText(g.text)); it != byHandle.end())
      tallest[columnOf(g)] = std::max(tallest[columnOf(g)], it->second->size);
  for (const dravix::LabelTarget& g : targets) {
    const auto it = byHandle.find(HandleText(g.text));
    if (it == byHandle.end()) continue;
    const double column = tallest[columnOf(g)];
    if (it->second->size < kLowest * column - 1e-6) {
      char buf[96];
      std::snprintf(buf, sizeof buf, ": height %.2f, lower than %.1f of its column's %.2f", it->second->size,
                    kLowest, column);
      faults.push_back(Describe(*it->second) + buf);
    }
  }
}

inline Report Check(const std::string& bytes, bool gridLines = true,
                    const std::vector<dravix::LabelTarget>& targets = {}) {
  const Drawing d = ReadDrawing(bytes, gridLines);
  Report r;
  r.texts = static_cast<int>(d.texts.size());
  CheckLabels(d, targets, r.faults);
  CheckTextSizes(d, targets, r.faults);
  std::vector<std::size_t> order(d.texts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return d.texts[a].left < d.texts[b].left; });
  for (std::size_t i = 0; i < order.size(); ++i) {
    const Text& a = d.texts[order[i]];
    for (std::size_t j = i + 1; j < order.size(); ++j) {
      const Text& b = d.texts[order[j]];
      if (b.left >= a.right) break;
      if (Overprint(a, b)) r.faults.push_back(Describe(a) + " over " + Describe(b));
    }
  }
  for (const Text& t : d.texts)
    for (const Line& l : d.rulings)
      if (RunsThrough(l, t)) {
        char buf[120];
        std::snprintf(buf, sizeof buf, " crossed by the line [%s] %.2f,%.2f-%.2f,%.2f", l.handle.c_str(), l.x1, l.y1,
                      l.x2, l.y2);
        r.faults.push_back(Describe(t) + buf);
      }
  return r;
}

}  // namespace drawing_check
