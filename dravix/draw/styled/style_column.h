// The column of a style row as every styled-log drawer sees it: whether the
// row has a drawable column, its edges, alignment and text anchor, and a pen
// that writes into it (texts, lines across, boundary leaders, paired texts,
// flagged cells) and keeps the running handle.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/text_room.h"
#include "dravix/dxf/entity_writer.h"
#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

constexpr int kLastDrawnStyleRow = 49;  // an item in style row 50 is drawn as absent
constexpr double kBoundarySlant = 0.6;  // slant width of a pushed boundary
constexpr int kMaxBoxStrips = 2000;     // a divided box of a 1000 mm column

// The last built edge's number n, 0..50.
int StyledLastEdgeNumber(const StyledLogState& state);
// The right edge of the whole log: the last built edge (edge 0 when none).
double StyledLastEdge(const StyledLogState& state);
// The left and right edges of a style row's column: true for rows 1..50
// that lie within the built edges (a row after the first non-numeric width
// has no column). Headings, scale labels and the header band take row 50.
bool StyledColumnEdges(const StyledLogState& state, int row, double& left, double& right);
// The rule for an item's column: style rows 1..49 within the built edges.
// Any other row is an absent item and its drawer writes nothing.
bool IsDrawnStyleRow(const StyledLogState& state, int row);

struct StyleColumn {
  double left = 0.0;
  double right = 0.0;
  double anchor = 0.0;
  int code = 0;  // StyleItemAlignCode
  int kind = 1;  // StyleItemAlignKind
};
// The column of a drawn style row with the row's alignment; all zero (kind
// 1) for a row that is not drawn.
StyleColumn StyleColumnOfRow(const LogTables& tables, const StyledLogState& state, int row);

// Writes into the column of one style row, read from the tables and the
// drawing run's edges and placed by the sheet transform, with one text
// height and pair of layers; handle is the running handle.
class ColumnPen {
 public:
  ColumnPen(plat::fs::FileWriter& writer, const LogTables& logTables, const SheetTransform& transform,
            const StyledLogState& run, int styleRow, EntityHandle first, const std::string& texts,
            const std::string& lines, double textHeight);

  // False for a row that is not drawn (IsDrawnStyleRow): write nothing.
  bool Present() const { return IsDrawnStyleRow(state, row); }
  // Column 2 of the item's style row as an integer.
  int WidthValue() const;
  // The strips of the column's finely divided box: twice WidthValue, 0 to
  // kMaxBoxStrips (a width past any sheet would loop for ever and overflow).
  int BoxStrips() const;

  // The text through DrawColumnText between the depths by mode; the depth
  // at which the text ends. A one-line text moves down below the ones this
  // pen wrote before where it would stand on them.
  double Text(double upper, double lower, int mode, const std::string& text);
  // The same within a part of the column: its edges and text anchor.
  double TextAt(double left, double right, double anchor, double upper, double lower, int mode,
                const std::string& text);
  // Two texts in one interval (DrawPairedColumnText); returns the end.
  double Paired(double upper, double lower, const std::string& first, const std::string& second, int flag,
                int secondFlag);
  // One LINE on the line layer from the left to the right edge at depth.
  void Across(double depth);
  // The boundary at depth, led down to where a text pushed it (three LINEs).
  void Boundary(double depth, double pushed);
  // One cell of a column whose rows flag their boundary: write draws the
  // text and returns its end; an empty flagged cell reaches from the running
  // end to its depth; an empty cell without the flag leaves no trace. The
  // flag draws the boundary at the depth. Returns the new running end.
  template <class Write>
  double FlaggedCell(double running, double depth, const std::string& text, bool flagged, Write write) {
    double end = running;
    if (!text.empty()) end = write();
    else if (flagged) end = running > depth ? running : depth;
    else return running;
    if (flagged) Boundary(depth, end);
    return end;
  }
  // "%5.2f" of the depth, through FormatLevel in depth mode.
  static std::string DepthText(double depth, double elevation, double angle);

  plat::fs::FileWriter& out;
  const LogTables& tables;
  SheetTransform sheet;
  const StyledLogState& state;
  int row;
  EntityHandle handle;
  const std::string& textLayer;
  const std::string& lineLayer;
  double height;
  StyleColumn column;
  TextRoom room;  // the texts written at depth lines
};

// The depth texts of a column at the lines they stand by (a test's or a
// sample's top and bottom). Texts of lines close together would print over
// each other or across the next line: they are noted first, set apart
// between the lines, each as near its own as the others allow, and written
// in the order noted, one moved led to its line.
class BoundaryTextsApart {
 public:
  // The frame's top and bottom lines (sheet y) the texts stand between; a
  // bottom not below the top leaves the room below the last line open.
  BoundaryTextsApart(double frameTop, double frameBottom);
  // A text wanting its place by the line at lineY; a line without a text.
  void Add(double lineY, const PlacedText& text);
  void Line(double lineY);
  // A text wanting its place where it stands, led (when moved) to markY,
  // which is no line (the middle of a row too thin for the text, the row
  // reaching from rowTopY down to rowBottomY).
  void AddAt(double markY, const PlacedText& text, double rowTopY, double rowBottomY);
  void SetApart();
  // Whether every text set apart stands between two lines (false where the
  // room between them could not hold the texts and they were set one
  // above another across the lines).
  bool BetweenLines() const;
  // After SetApart, for the texts of rows (AddAt) in a column from left to
  // right: where one stands neither in its row nor on a leader of at most
  // about a centimetre from the column's edge through no other text and
  // across no other leader, its leader is drawn from the other edge; when
  // that is not enough the texts are set again, each within that reach of
  // its row, those standing in their rows kept there where the others allow,
  // and where leaders would still run through the texts they pass, the
  // texts led are set at the left of the column's texts.
  // False, the placement of SetApart kept, when no such placement is found.
  bool KeepNearRows(double left, double right);
  // The next text noted, where it was set, with its leader when it moved;
  // what it labels is noted (NoteLabelTarget).
  void Write(ColumnPen& pen, PlacedText text);

 private:
  std::vector<LaneBlock> blocks_;
  std::vector<double> lines_, lineOf_;
  std::vector<std::pair<double, double>> labels_;  // what each text labels: its row's sheet y top and bottom
  std::vector<PlacedText> texts_;                  // each text where it wants to stand
  std::vector<char> ofRow_;                        // whether it labels a row (AddAt), not a line
  std::vector<char> side_;                         // its leader's edge: 0 the roomier, 1 left, 2 right

  TextBox BoxOf(std::size_t k) const;
  bool Led(std::size_t k) const;
  Leader LeaderOf(std::size_t k, double left, double right) const;
  // Whether each text of a row stands by it (see KeepNearRows).
  std::vector<char> NearRows(double left, double right) const;
  // The leaders' edges chosen, in order, so that none is longer than about a
  // centimetre, runs through a text or crosses one chosen before it.
  void ChooseSides(double left, double right);
  std::size_t next_ = 0;
  bool openBelow_ = false;
};

// One row of a column of one-line texts: its depths, its text, whether a
// line is drawn at its bottom, and whether a text of blanks is still written.
struct RowText {
  double top = 0.0, bottom = 0.0;
  std::string text;
  bool line = false;
  bool blankWritten = true;
};
// The rows' texts each where it stands alone in its row, and those of rows
// too thin for them, which would reach across a boundary line or print over
// the next, set apart between the column's lines (the frame's top and
// bottom, sheet y, among them), each as near its own as the others allow and
// led to the middle of its row (KeepNearRows); the line at each row's bottom
// drawn after its text. Where the column is too crowded for every text to
// stand by its row, like texts of neighbouring rows share one label, then
// the column's texts are written smaller. False, with nothing written, when
// a text takes more than one line or the room between the lines cannot hold
// the texts.
bool WriteRowTextsApart(ColumnPen& pen, const std::vector<RowText>& rows, double frameTop, double frameBottom);

}  // namespace dravix
