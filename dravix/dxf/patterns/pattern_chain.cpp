// The diagonal chain codes 1..8 and 10..60: one walker, and per code its
// chain (first motif, step, count, lines), bottom limit and motif. A motif
// makes its own fill test and, where the code cuts or shortens at y1, its
// own bottom test.
#include <algorithm>
#include <iterator>

#include "dravix/dxf/patterns/pattern_codes.h"
#include "dravix/dxf/patterns/pattern_cores.h"

namespace dravix {

void WalkDiagonalChains(const PatternBox& box, const DiagonalChain& chain, double limit,
                        const std::function<void(int k, double x, double y)>& motif) {
  const double w = box.W();
  const double s = chain.step * w;
  const double down = (chain.down > 0 ? chain.down : chain.step) * w;
  const double pitch = chain.pitch * w;
  if (!(s > 0) || !(down > 0) || !(pitch > 0)) return;
  const int lines = std::clamp(chain.lineCount, 1, static_cast<int>(std::size(chain.lines)));
  for (double start = box.By(chain.firstB); start >= limit; start -= pitch) {
    for (int line = 0; line < lines; ++line) {
      double x = box.Ax(chain.firstA);
      double y = start - chain.lines[line] * w;
      for (int k = 0; chain.count > 0 ? k < chain.count : x > box.x1; ++k, x -= s, y -= down) {
        if (y < limit) break;
        motif(k, x, y);
      }
    }
  }
}

namespace {

constexpr double kTol = kPatternTolerance;

using ChainMotif = void (*)(PatternPen& pen, const PatternBox& box, int k, double x, double y);

struct ChainCode {
  int code;
  DiagonalChain chain;
  double limit;  // the bottom limit above y1, in widths
  ChainMotif motif;
};

// A vertical stroke from y down by length, cut at y1; nothing when it would
// have no length.
void StrokeDown(PatternPen& pen, const PatternBox& box, double x, double y, double length) {
  const double end = std::max(box.y1, y - length);
  if (y > end) pen.Line(x, y, x, end);
}

// The dash of codes 4 and 20: down to the left by 0.75 s, shortened along its
// direction to end on y1, drawn when its lower-left end is at the fill edge
// or right of it.
void Dash(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double d = std::min(0.75 * box.W() / 6, y - box.y1);
  if (d > 0 && x - d >= box.Edge() - kTol) pen.Line(x, y, x - d, y - d);
}

// The long diagonals of codes 5 and 30: from (x, y) one width to the left and
// down, cut at the fill edge and at y1.
void LongDiagonal(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  const double t = std::min({w, x - std::max(box.Edge(), box.x1), y - box.y1});
  if (t > 0) pen.Line(x, y, x - t, y - t);
}

void Motif1(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double r = box.W() / 18;
  if (x >= box.Edge() + r - kTol) pen.Circle(x, y, r);
}

// Sand-mixed: dots of the sand pattern's two sizes (w/32 and w/60) in turn
// along the chain. Sand-mixed reads as sand: its marks are no larger than
// the sand's own dots, and smaller than the circles of gravel-mixed.
void Motif2(PatternPen& pen, const PatternBox& box, int k, double x, double y) {
  const double r = box.W() / (k % 2 == 0 ? 32 : 60);
  if (x >= box.Edge() + r - kTol && y > box.y1 + r) pen.Circle(x, y, r);
}

void Motif3(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  if (x < box.Edge() + w / 36 - kTol) return;
  pen.Circle(x, y, w / 36);
  pen.Circle(x, y, w / 60);
}

void Motif6(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  if (x < box.Edge() - kTol) return;
  StrokeDown(pen, box, x - w / 22, y, w / 8);
  StrokeDown(pen, box, x + w / 22, y, w / 8);
}

// A wave: an upper half arc, then a lower half arc to its right; each only
// while it lies wholly above y1.
void WavePair(PatternPen& pen, const PatternBox& box, double left, double y, double r, bool firstDrawn,
              bool secondDrawn) {
  if (firstDrawn && y >= box.y1 - kTol) pen.Arc(left, y, r, 0, 180);
  if (secondDrawn && y - r >= box.y1 - kTol) pen.Arc(left + 2 * r, y, r, 180, 0);
}

void Motif7(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  if (x - w / 12 >= box.Edge() - kTol) WavePair(pen, box, x - w / 24, y, w / 24, true, true);
}

void Motif8(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  if (x - w / 36 < box.Edge() - kTol) return;
  pen.Ellipse(x, y, w / 22, w / 18, 0.7);
  pen.Circle(x - w / 36, y - w / 36, w / 36);
}

// Code 10: the k-th row of dots of a chain's three lines, which begin two
// rows apart: left to right, the first line's dot first.
void Motif10(PatternPen& pen, const PatternBox& box, int k, double x, double y) {
  const double w = box.W();
  const double r = w / 50;
  for (int line = 0; line < 3; ++line) {
    const int dot = k - 2 * line;  // the dot's place on its line
    if (dot < 0 || dot > 9) continue;
    const double at = x + 2 * line * w / 10;
    if (at >= box.Edge() + r - kTol) pen.Circle(at, y, r);
  }
}

// Code 40: four strokes from x + w/36 .. x + 11 w/36, those right of x2 left
// out; the group when its leftmost stroke is at the fill edge or right of it.
void Motif40(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  if (x + w / 36 < box.Edge() - kTol) return;
  for (int at : {1, 4, 8, 11}) {
    const double sx = x + at * w / 36;
    if (sx <= box.x2 + kTol) StrokeDown(pen, box, sx, y, w / 8);
  }
}

// Code 50: up to three wave pairs a row, the left arc centres 7 w/36 apart;
// pairs reaching out of the box are left out, each arc drawn when its centre
// is at the fill edge or right of it.
void Motif50(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  const double r = w / 36;
  for (int m = 0; m < 3; ++m) {
    const double c = x + 7 * m * w / 36;
    if (c - r < box.x1 - kTol || c + 3 * r > box.x2 + kTol) continue;
    WavePair(pen, box, c, y, r, c >= box.Edge() - kTol, c + 2 * r >= box.Edge() - kTol);
  }
}

// Code 60, the tuffaceous overlay: a small V (the tuff's mark, half its
// size) on the three lines of code 20, drawn whole when its left arm is at
// the fill edge or right of it and its point above y1.
void Motif60(PatternPen& pen, const PatternBox& box, int, double x, double y) {
  const double w = box.W();
  const double half = w / 24, depth = w / 12;
  if (x - half < box.Edge() - kTol || y - depth < box.y1 - kTol) return;
  pen.Line(x - half, y, x, y - depth);
  pen.Line(x, y - depth, x + half, y);
}

// first (a, b), step, count, pitch, down, lines; bottom limit; motif.
const ChainCode kChainCodes[] = {
    {1, {1.0 / 12, 1.0 / 12, 1.0 / 6, 6}, 1.0 / 18, Motif1},
    {2, {1.0 / 12, 1.0 / 12, 1.0 / 6, 0}, 1.0 / 60, Motif2},
    {3, {1.0 / 16, 1.0 / 16, 1.0 / 8, 8}, 1.0 / 36, Motif3},
    {4, {0, 0, 1.0 / 6, 6}, 0, Dash},
    {5, {0, 0, 1.0 / 6, 1}, 0, LongDiagonal},
    {6, {1.0 / 12, 0, 1.0 / 6, 6}, 0, Motif6},
    {7, {1.0 / 12, 1.0 / 12, 1.0 / 6, 6}, 0, Motif7},
    {8, {1.0 / 12, 1.0 / 12, 1.0 / 6, 6}, 1.0 / 18, Motif8},
    {10, {1.0 / 20, 3.0 / 20, 1.0 / 10, 14}, 1.0 / 50, Motif10},
    {20, {0, 1.0 / 6, 1.0 / 6, 6, 1.3, 0, 3, {0, 1.0 / 6, 1.0 / 3}}, 0, Dash},
    {30, {0, 1.0 / 8, 1.0 / 8, 1, 1.3, 0, 3, {0, 1.0 / 8, 1.0 / 4}}, 0, LongDiagonal},
    {40, {1.0 / 6, 1.0 / 6, 1.0 / 6, 6}, 0, Motif40},
    {50, {5.0 / 36, 9.0 / 40, 1.0 / 6, 8, 1.3, 0.15}, 0, Motif50},
    {60, {1.0 / 12, 1.0 / 6, 1.0 / 6, 6, 1.3, 0, 3, {0, 1.0 / 6, 1.0 / 3}}, 0, Motif60},
};

}  // namespace

EntityHandle DrawChainCode(int code, plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                           double x1, double y1, double x2, double y2, double fill) {
  const PatternBox box{x1, y1, x2, y2, fill};
  if (box.TooSmall()) return handle;
  const auto* row = std::find_if(std::begin(kChainCodes), std::end(kChainCodes),
                                 [code](const ChainCode& c) { return c.code == code; });
  if (row == std::end(kChainCodes)) return handle;
  PatternPen pen(out, layer, handle, box);
  WalkDiagonalChains(box, row->chain, y1 + row->limit * box.W(),
                     [&](int k, double x, double y) { row->motif(pen, box, k, x, y); });
  return pen.Handle();
}

EntityHandle DrawPattern1(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                          double y1, double x2, double y2, double fill) {
  return DrawChainCode(1, out, layer, handle, x1, y1, x2, y2, fill);
}

}  // namespace dravix
