// The title block of the styled borehole log: a ruled table of six rows from
// x 5 to x 275 with its fixed labels, the boring's title values and the three
// angle dials.
#pragma once

#include <string>

#include "dravix/dxf/entity_writer.h"
#include "platform/fs.h"

namespace dravix {

// An engineer's title in its label strip, fitted between (x1, y) and (x2, y):
// one line at y2, or split into two, the first at the middle of y1 and y2.
EntityHandle DrawTitleCellText(plat::fs::FileWriter& out, const std::string& layer, EntityHandle handle, double x1,
                               double y1, double x2, double y2, double height, const std::string& text);

// out = era + year + month + day: a numeric year "%d年" ("元年" for 0), month
// "%d月", day "%d日"; a part that is not a number keeps its first two bytes
// (never half a character).
void FormatEraDate(std::string& out, const std::string& era, const std::string& year, const std::string& month,
                   const std::string& day);

}  // namespace dravix
