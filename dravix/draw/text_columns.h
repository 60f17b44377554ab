// What the styled log's text columns share: the column of an item's style
// row (edges, alignment code and kind, anchor), a pen that writes a column's
// texts and boundary lines and keeps the running handle, the cell of one or
// two texts, and the choice of writing by a text's first character.
#pragma once

#include <string>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

constexpr double kBoundarySlant = 0.6;  // slant width of a pushed boundary
constexpr double kNoteGap = 0.03;        // an observation note starts this far below the previous one

// The text without its trailing blanks.
std::string RemoveTrailingBlanks(const std::string& text);

struct StyleColumn {
  double left = 0.0;
  double right = 0.0;
  double anchor = 0.0;
  int code = 0;  // StyleItemAlignCode
  int kind = 1;  // StyleItemAlignKind
};

// Style rows 1..49 hold a drawable column (edge row + 1 must exist).
bool IsDrawnStyleRow(int row);
// The column of a style row from StyleColumnEdges and the row's alignment.
StyleColumn StyleColumnOfRow(int row);

// The texts of one column with one height and pair of layers.
struct ColumnPen {
  plat::fs::FileWriter& out;
  int row;
  EntityHandle handle;
  const std::string& textLayer;
  const std::string& lineLayer;
  double height;
  StyleColumn column;

  // The text between two depths; returns the depth where it ends.
  double Text(double upper, double lower, int mode, const std::string& text);
  // Two texts in one interval (DrawPairedColumnText); returns the end.
  double Paired(double upper, double lower, const std::string& first, const std::string& second, int flag,
                int secondFlag);
  // The boundary at depth, led down to where a text pushed it.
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
};

// One text, or two, in the interval upper..lower: both texts in one line
// joined by a blank when the interval is shorter than two lines, else the
// first above and the second below; either flag draws the boundary at the
// lower depth, led down to the end. outDepth: where the texts end.
EntityHandle DrawPairedColumnText(double& outDepth, plat::fs::FileWriter& out, int row, EntityHandle handle,
                                  const std::string& textLayer, const std::string& lineLayer, double height,
                                  double leftX, double rightX, double anchorX, double upperDepth, double lowerDepth,
                                  int alignCode, int alignKind, int mode, const std::string& first,
                                  const std::string& second, int flag, int secondFlag);

// 99 for an empty text, doubleByte when its first byte is a lead byte,
// else singleByte.
int ChooseByFirstCharacter(const std::string& text, int singleByte, int doubleByte);

}  // namespace dravix
