// What Open leaves for Save As and the drawings: the source's title and the
// values of a cross-section source.
#pragma once

#include <string>

namespace dravix {

struct OpenedSource {
  std::string fileTitle;          // SourceFileTitle: the name without extension
  std::string sectionPath;        // SectionSourcePath: a cross-section file, read again at save time
  double horizontalScale = 100.0; // of the SheetTransform
  double verticalScale = 100.0;
  double sectionTopLevel = 10.0;
  double sectionBottomLevel = -10.0;
  double sectionTickStep = 10.0;
  std::string sectionCaption;
  double sectionLength = 10.0;
};

}  // namespace dravix
