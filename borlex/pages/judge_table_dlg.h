// CJudgeTableDlg: the editor of the multi-item judgement tables, T1S rock
// class (mode 5) and G6S fracture zone degree (mode 6): 25 rows of a code
// from 900 to 999, its 区分 or 記号 and six descriptions, under six item names.
#pragma once

#include <string>
#include <vector>

#include "borlex/pages/judge_table_editor.h"

namespace borlex {

class CJudgeTableDlg : public JudgeTableEditor {
 public:
  static constexpr int kRowLimit = 25;
  static constexpr std::size_t kDescriptionLimit = 202;  // bytes

  explicit CJudgeTableDlg(int mode);

  // Descriptions longer than the limit are checked before 追加 and 上書き.
  bool ValidateFields(int count, MessageMode mode) override;

 protected:
  void OnInitPage() override;
  void ShowItemNames(const std::vector<std::string>& names) override;
  std::vector<std::string> ItemNames() const override;
};

}  // namespace borlex
