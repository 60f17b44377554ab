// One style column of the styled log as the record drawers use it: its
// edges, the item's alignment and text anchor, lines across it at a depth,
// texts placed into it and boundaries led to where a text pushed them. The
// running handle lives here while a drawer writes.
#pragma once

#include <string>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// Style rows 1..49 hold a drawable column; any other row is an absent item.
constexpr int kLastDrawnStyleRow = 49;

class RecordColumn {
 public:
  RecordColumn(plat::fs::FileWriter& writer, int row, EntityHandle first, const std::string& texts,
               const std::string& lines, double textHeight);

  // False for a row outside 1..49: the drawer then writes nothing.
  bool Present() const { return present_; }

  int Row() const { return row_; }
  double Left() const { return left_; }
  double Right() const { return right_; }
  int AlignCode() const { return alignCode_; }
  int AlignKind() const { return alignKind_; }
  double AnchorX() const { return anchorX_; }
  // Column 2 of the item's style row as an integer.
  int WidthValue() const;

  // One LINE on the line layer from the left to the right edge at depth.
  void Across(double depth);
  // The text through DrawColumnText between the depths by mode; the depth
  // at which the text ends.
  double Text(double upper, double lower, int mode, const std::string& text);
  // The boundary at depth led down to pushed (three LINEs, slant 0.6).
  void Leader(double depth, double pushed);
  // "%5.2f" of the depth, through FormatLevel in depth mode.
  static std::string DepthText(double depth, double elevation, double angle);

  plat::fs::FileWriter& out;
  const std::string& textLayer;
  const std::string& lineLayer;
  double height;
  EntityHandle handle;

 private:
  int row_;
  bool present_;
  double left_ = 0.0, right_ = 0.0;
  int alignCode_ = 0, alignKind_ = 1;
  double anchorX_ = 0.0;
};

// A bracket format (one "%s", from GetBracketFormat) with text in its slot.
std::string FillBracketFormat(const std::string& format, const std::string& text);

}  // namespace dravix
