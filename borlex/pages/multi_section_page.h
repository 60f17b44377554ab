// Page Ps: one page for six sections that each list depth intervals with a
// named value picked from the reference dictionary and, in four of them, one
// more value: J P波 (260), J S波 (270), K その他の原位置 (280), O2 地層･岩体区分
// (320), U2 計測機器 (490), V3 トレーサー判定結果 (520). The section code picks
// the mode: title, labels, headings, record format, word list, field count.
#pragma once

#include "borlex/grid/grid_page.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

class CMultiSectionPageDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 300;
  // Bytes a lower depth that is not a number may be typed with.
  static constexpr std::size_t kTextDepthLimit = 12;

  explicit CMultiSectionPageDlg(int sectionCode);

  // 0..5 by the section code; -1 for any other code (an empty page that
  // writes nothing).
  static int ModeOf(int sectionCode);
  // 4, or 3 for 地層岩体区分 and the tracer judgement.
  static int FieldCountOf(int mode);
  int Mode() const { return mode_; }
  const ReferenceDictionary& Dictionary() const { return dictionary_; }

  bool ValidateFields(int count, MessageMode mode) override;

 protected:
  void OnInitPage() override;
  void OnRowAdded() override;
  int LoadRows() override;
  bool SaveRows() override;

 private:
  bool TextDepthsFit();

  int mode_;
  ReferenceDictionary dictionary_;
};

}  // namespace borlex
