// The relative-density ("rd") and consistency ("rc") class labels of the
// styled log, at the depths the label lists hold.
#include <array>
#include <string>

#include "dravix/draw/label_targets.h"
#include "dravix/draw/sheet_transform.h"
#include "dravix/draw/styled/style_column.h"
#include "dravix/draw/styled/style_items.h"
#include "dravix/draw/styled/styled_log_drawers.h"

namespace dravix {

namespace {

// The list's entries 1..count (entry 0 holds no label); a depth below -9.0
// ends the list, one below 0.0 is passed over.
EntityHandle DrawLabels(plat::fs::FileWriter& out, const LogTables& tables, const SheetTransform& sheet,
                        const StyledLogState& state, int row, EntityHandle handle, const std::string& textLayer,
                        double height, const LabelList& list, const std::array<const char*, 6>& texts) {
  if (!IsDrawnStyleRow(state, row)) return handle;
  const StyleColumn column = StyleColumnOfRow(tables, state, row);
  const int kind = column.kind;
  const double x = column.anchor;
  const int count = list.count < kLabelListCapacity ? list.count : kLabelListCapacity;
  for (int i = 1; i <= count; ++i) {
    const double d = list.depths[i];
    if (d < -9.0) break;
    if (d < 0.0) continue;
    const int cls = list.classes[i];
    const char* text = cls >= 0 && cls < static_cast<int>(texts.size()) ? texts[cls] : "";
    const double y = sheet.LevelToSheetY(d);
    // The class from its depth on: the label stands on the depth's line.
    if (std::string(text).find_first_not_of(' ') != std::string::npos)
      NoteLabelTarget({handle, column.left, y, column.right, y, false});
    out.Write(DxfText(textLayer, handle++, x, y, x, y, height, text, 0.0, 0.8, kind, 0));
  }
  return handle;
}

}  // namespace

DRAVIX_STYLED_DRAWER(DrawRdLabels) {
  return DrawLabels(out, tables, sheet, state, rowOrCode, handle, textLayer, height, state.rd, kRdLabelTexts);
}

DRAVIX_STYLED_DRAWER(DrawRcLabels) {
  return DrawLabels(out, tables, sheet, state, rowOrCode, handle, textLayer, height, state.rc, kRcLabelTexts);
}

}  // namespace dravix
