// Page Z フリー情報 (section 54, work file Ztmp540.tmp): one free text of
// several lines in one multi-line edit, written between the start and the end
// tag with its own line breaks.
#pragma once

#include <string>
#include <string_view>

#include "platform/ui/dialog.h"

namespace borlex {

// Only its tag name is used: to find the start tag and the empty element.
extern const char* const FreeInfoTagTemplate;

// The text of a free information work file: its lines from the start tag up
// to the first "</", empty ones too, at most 988 after the start-tag line,
// unescaped and joined by CR LF (the rest of the start tag's line and the
// text before the end tag are lines when they are not empty); "" without a
// start tag and for the empty element. Lines are whole, however long.
std::string ReadFreeInfoText(std::string_view file);
// The work file of a text: the start tag, each line of the text escaped (a
// text ending with a line break ends with an empty line), the end tag, each
// followed by CR LF. ReadFreeInfoText gives the text back.
std::string ComposeFreeInfoFile(const std::string& text);

class CFreeInfoPageDlg : public ui::Dialog {
 public:
  static constexpr int kTextId = 1011;
  static constexpr int kCheckFullWidthId = 1038;

  explicit CFreeInfoPageDlg(int sectionCode = 540);

  bool OnInitDialog() override;
  // Writes the work file; when it cannot be written, message 4005 and the
  // page stays open.
  void OnOK() override;
  void OnCancel() override;
  void DoDataExchange(ui::DataExchange& dx) override;

  // 英数字チェック: the text from its first full-width letter or digit.
  void OnCheckFullWidth();
  bool IsChanged() const { return changed_; }

 private:
  int sectionCode_;
  bool changed_ = false;
};

}  // namespace borlex
