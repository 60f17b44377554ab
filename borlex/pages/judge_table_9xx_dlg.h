// CJudgeTable9xxDlg: the editor of the single-description judgement tables
// G1 to G5 (modes 0 to 4): 50 rows of a code from 900 to 999, 記号, 区分 and
// a description of several lines, kept in its row with line breaks as "\n".
#pragma once

#include "borlex/pages/judge_table_editor.h"

namespace borlex {

class CJudgeTable9xxDlg : public JudgeTableEditor {
 public:
  static constexpr int kRowLimit = 50;
  static constexpr std::size_t kDescriptionLimit = 600;  // bytes

  explicit CJudgeTable9xxDlg(int mode);

  // A description longer than the limit is checked before 追加 and 上書き.
  bool ValidateFields(int count, MessageMode mode) override;
};

}  // namespace borlex
