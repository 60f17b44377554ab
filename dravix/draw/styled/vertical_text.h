// The small text routines the styled log shares: a character counter that
// knows the two-byte characters, a centred text, a vertical text spread over a
// sheet box, and the vertical text between two depths, one TEXT a character.
// Each TEXT takes one handle; every routine returns the next free handle.
#pragma once

#include <string>

#include "dravix/draw/sheet_transform.h"
#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// Characters of text; a lead byte and its follower count once (a lead byte
// in the last place counts alone).
int CountTextCharacters(const std::string& text);

// One TEXT centred at (x1 + x2) / 2, first point y1, second point y2.
EntityHandle DrawCentredText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                             double y1, double x2, double y2, double height, double rotation, double widthFactor,
                             int alignV, const std::string& text);

// The text down the sheet box (top y above bottom y), one TEXT a character,
// placed by byte position with a step of at least 0.1.
EntityHandle DrawVerticalTextInBox(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle,
                                   double x1, double topY, double x2, double bottomY, double height,
                                   const std::string& text);

// The text written downwards between two depths at a pitch of 0.1 height:
// mode 0 ends at the bottom, 3 starts at the top, 2 (and any other) centred,
// 99 centred or laid flat above the bottom when it does not fit. "ー" and "－"
// become "｜"; small katakana move right. endDepth: where the text ends, at
// least the bottom depth.
EntityHandle DrawVerticalText(double& endDepth, plat::fs::FileWriter& out, const SheetTransform& sheet,
                              EntityHandle handle, const std::string& layer, double x1, double topDepth, double x2,
                              double bottomDepth, double height, const std::string& text, int mode);

}  // namespace dravix
