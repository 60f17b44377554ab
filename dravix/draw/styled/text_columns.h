// What the styled log's text columns share besides the style column and its
// pen: the cell of one or two texts, the choice of writing by a text's first
// character, and small text helpers.
#pragma once

#include <string>

#include "dravix/draw/styled/style_column.h"
#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

constexpr double kNoteGap = 0.03;  // an observation note starts this far below the previous one

// The text without its trailing blanks.
std::string RemoveTrailingBlanks(const std::string& text);

// A bracket format (one "%s", from GetBracketFormat) with text in its slot.
std::string FillBracketFormat(const std::string& format, const std::string& text);

// One text, or two, in the interval upper..lower: both texts in one line
// joined by a blank when the interval is shorter than two lines, else the
// first above and the second below; either flag draws the boundary at the
// lower depth, led down to the end. outDepth: where the texts end.
EntityHandle DrawPairedColumnText(double& outDepth, plat::fs::FileWriter& out, const SheetTransform& sheet, int row,
                                  EntityHandle handle, const std::string& textLayer, const std::string& lineLayer,
                                  double height, double leftX, double rightX, double anchorX, double upperDepth,
                                  double lowerDepth, int alignCode, int alignKind, int mode, const std::string& first,
                                  const std::string& second, int flag, int secondFlag);

// 99 for an empty text, doubleByte when its first byte is a lead byte,
// else singleByte.
int ChooseByFirstCharacter(const std::string& text, int singleByte, int doubleByte);

}  // namespace dravix
