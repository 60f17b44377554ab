// The Lugeon test column of the styled log: the two results as texts, the
// pressure full scale, or per test section a small pressure-flow diagram.
#pragma once

namespace dravix {

// The depth of a pressure inside a test section from top (full scale) to
// bottom (zero); 0.0 for a full scale below 0.1 or a depth outside
// -100..9999.9.
double PressureToSectionDepth(double value, double top, double bottom, double full);
// The offset of a flow across a width from the left edge (zero); 0.0 for a
// full scale below 0.1 or an offset outside -100..9999.9.
double ValueToColumnOffset(double value, double full, double width);

}  // namespace dravix
