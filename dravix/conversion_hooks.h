// The steps of Open and Save As that other parts of the converter provide:
// the post-processing of a loaded log, the editor-log defaults and style
// file, and the writers of the drawing kinds and of the other log format.
// The post-processing is PostProcessBoring unless a test sets another; the
// others are empty until the code that provides them is built. An empty one
// does nothing.
#pragma once

#include <functional>
#include <string>

#include "dravix/log_tables.h"
#include "platform/fs.h"

namespace dravix {

struct ConversionHooks {
  // After the load pass: the fix-ups of the source kind on the tables read.
  std::function<void(int sourceKind, LogTables& tables)> postProcess;
  // Before a save of kind 8 or 9 from source kinds 2, 3, 480, 490, 500: the
  // editor-log defaults of the source kind and its style file.
  std::function<void(int sourceKind)> editorLogDefaults;
  // The writer of a conversion kind other than 2..9; returns the text shown
  // after the save. None: nothing is written.
  std::function<std::string(int conversionKind, plat::fs::FileWriter& out)> writeOther;
};

ConversionHooks& TheConversionHooks();

}  // namespace dravix
