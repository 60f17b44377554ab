// Where the texts of a drawing stand, so that a new text goes where it is
// printed over no other. A text's box is what a CAD program shows of a TEXT
// in the drawing's font (the text style's IPA Gothic, a capital the TEXT
// height tall): from the baseline up by the height; a double-byte character
// kGlyphAdvance heights wide and a single-byte one half that, times the width
// factor.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

constexpr double kGlyphAdvance = 4.0 / 3.0;  // a double-byte character's width per text height
constexpr double kTextSpacing = 0.2;         // the least room left between two texts
constexpr double kNarrowestWidth = 0.5;      // a width factor is never narrowed below this
constexpr double kLowestHeight = 0.6;        // nor a text lowered below this share of its height

// The width of text at height and width factor.
double TextWidth(const std::string& text, double height, double widthFactor);

struct TextBox {
  double left = 0, bottom = 0, right = 0, top = 0;
  bool blank = true;  // a text of blanks shows nothing and takes no room
  TextBox Lowered(double dy) const { return {left, bottom - dy, right, top - dy, blank}; }
};

// One TEXT as it will be written: at (x, y), alignment 0 left, 1 centre, 2
// right and 0 baseline, 2 middle, 3 top; rotation 0.
struct PlacedText {
  double x = 0, y = 0, height = 0, widthFactor = 1.0;
  int alignH = 0, alignV = 0;
  std::string text;

  TextBox Box() const;
  // The width factor lowered so that the text is at most width wide; in
  // tenths, as the file keeps it. Below kNarrowestWidth the height is
  // lowered instead, to no less than kLowestHeight of it (the text may then
  // stay wider than width).
  void FitWidth(double width);
  // Moved right or left by the least that brings its box within left..right
  // (left-aligned at left when it is wider).
  void KeepWithin(double left, double right);
  // One TEXT on layer with the handle.
  std::string Entity(const std::string& layer, EntityHandle handle) const;
};

// A word set between two neighbouring grid lines (sorted x, the column's
// edges among them), gap clear of both and within from..to: in the first
// room that holds it going away from its mark (rightwards: left-aligned
// going right, else right-aligned going left), narrowed to the widest room
// when none holds it; where it was when no room is left at all.
void SetBetweenGridLines(PlacedText& word, const std::vector<double>& grid, double from, double to, bool rightwards,
                         double gap);

// The boxes of the texts written so far into one part of the drawing, kept
// in the order of their tops (highest first), so that a new box is tested
// only against the boxes between its own place and where it ends up.
class TextRoom {
 public:
  TextRoom() = default;
  // Texts stand spacing apart (drawing units) instead of kTextSpacing.
  explicit TextRoom(double spacing) : spacing_(spacing) {}
  bool Free(const TextBox& box) const { return DropToFree(box) == 0.0; }
  void Take(const TextBox& box);
  // How far down (sheet units, 0 or more) box must move to stand clear of
  // every box taken, spacing apart: the least such drop.
  double DropToFree(const TextBox& box) const;

 private:
  double spacing_ = kTextSpacing;
  double tallest_ = 0.0;        // the greatest height of a box taken
  std::vector<TextBox> taken_;  // by top, highest first
  // The last box asked about and its drop: boxes are only ever added, so a
  // box of the same height range at least as wide drops at least as far
  // (texts piled at one depth then cost a search, not a walk down the pile).
  mutable TextBox asked_;
  mutable double askedDrop_ = 0.0;
};

// Blocks of text set in one lane (one above another, never side by side),
// each wanting its anchor at a sheet y of its own: a block reaches above
// its anchor by above and below it by below.
struct LaneBlock {
  double wanted = 0;  // the anchor's y where the block would stand alone
  double above = 0, below = 0;
  double placed = 0;  // the anchor's y given by SetInLane
};
// Places the blocks so that no two come closer than spacing, each as near its
// wanted place as the others allow: blocks that would overlap are joined
// into runs and each run is centred on what its members want. One sweep in
// the order of the wanted places (highest first), near-linear.
void SetInLane(std::vector<LaneBlock>& blocks, double spacing);

// The same in a lane crossed by lines (sheet y, in any order): each block
// stands between two neighbouring lines, clearance from both, spacing from
// the blocks beside it, in the order of their wanted places, with the least
// total distance from where they want to stand. False (nothing placed) when
// the room between the lines cannot hold them all. Meant for the few dozen
// texts of one column: time grows with the cube of the blocks.
bool SetBetweenLines(std::vector<LaneBlock>& blocks, std::vector<double> lines, double spacing, double clearance);

// Blocks set apart in a lane crossed by lines: each where it wants to stand
// when none reaches into another and each stands between two neighbouring
// lines, clearance from both; else between the lines (SetBetweenLines) while
// they are at most most (its search grows with the cube of the blocks) and
// the room holds them; with more, those standing clear stay and each run of
// the others between two of them is set between the lines there; else one
// above another (SetInLane).
void SetBlocksApart(std::vector<LaneBlock>& blocks, const std::vector<double>& lines, double spacing,
                    double clearance, std::size_t most = SIZE_MAX);

// Blocks set apart in a lane crossed by lines, each between two neighbouring
// lines (clearance from both), spacing from the blocks beside it, in the
// order of their wanted places, and each at most reach[i] from its wanted
// place; the least total distance from the wanted places, tried at steps of
// step. False (nothing placed) when no such placement is found.
bool SetWithinReach(std::vector<LaneBlock>& blocks, const std::vector<double>& lines, double spacing, double clearance,
                    const std::vector<double>& reach, double step);

// The rows of one column, from the top, as like neighbours share labels: a
// row's band (sheet y), whether it can hold its text clear of its lines,
// whether it shows a text at all, and whether its text is that of the row
// above, which it touches.
struct LikeRow {
  double top = 0, bottom = 0;
  bool holds = true;
  bool shown = true;
  bool likeAbove = false;
};
// One label standing for the rows first..last: at the middle of row at.
struct SharedLabel {
  std::size_t first = 0, last = 0, at = 0;
};
// The labels of the shown rows, like neighbouring rows sharing one only
// where a row cannot hold its own: a row that holds its text keeps its own
// label (a run holds at most one such row, and its label stands in it); a
// row that cannot joins a like neighbour's run while the run's label (in
// its holding row, else in its tallest) lies within reach (sheet units) of
// every row it stands for. In the order of the rows.
std::vector<SharedLabel> ShareLikeRows(const std::vector<LikeRow>& rows, double reach);

// A leader line from a text to what it labels (drawing units).
struct Leader {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// The leader from a mark at (x, y) to the middle of the side of a text's box
// nearer the mark, ending gap short of the box.
Leader LeaderTo(double x, double y, const TextBox& box, double gap);
// Whether the leaders can be told apart on the sheet: no two cross or come
// closer than apart anywhere (a pen's width: closer, two leaders print as one).
bool LeadersKeepApart(const std::vector<Leader>& leaders, double apart);
// Whether the leader runs through the box shrunk by inset on every side.
bool LeaderThrough(const Leader& leader, const TextBox& box, double inset);

}  // namespace dravix
