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

// out = era + year + month + day as the title reader reads the date
// (borlex::ReadLogTitleDate): the era and year the date lies in by the
// calendar ("平成5年", an era's first year "元年" unless typed as 1), month
// "%d月", day "%d日", an empty part its unit alone; a date the date rule does
// not read, and a month or day that is no number, as typed, whole.
void FormatEraDate(std::string& out, const std::string& era, const std::string& year, const std::string& month,
                   const std::string& day);

}  // namespace dravix
