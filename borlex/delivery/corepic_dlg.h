// CCorePicDlg: the core photo management file COREPIC.XML, one grid row per
// photograph (at most 800), edited through the fields or in the cells. The
// kind buttons choose a core photo ("C") or a continuous core photo ("R",
// without date, time, weather and place); the photo file name is proposed
// from the kind and the two serials; 開く reads a COREPIC.XML, "BEDx．XML 開く"
// takes the boring name and serial of an exchange file, 保存 writes the file.
// The weather words are learnt in the reference dictionary on every save.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"
#include "common/open_account.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

class CCorePicDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 800;

  CCorePicDlg();

  // Edit 1002: the text of option line 3, checked as an extension; the
  // caller puts it in before and takes it back after IDOK.
  std::string photoExtensionText;
  // 0: core photo "C", 1: continuous core photo "R"; -1 before the dialog ran.
  int PictureKind() const { return pictureKind_; }

  bool SaveCorePicXml();
  void OnOpenCorePic();
  void OnOpenBedXml();
  void OnKindCore();
  void OnKindContinuous();
  void UpdatePhotoFileName();
  void OnCopyFileName();

  const std::string& LastCorePicPath() const { return lastPath_; }
  bool ValidateFields(int count, MessageMode mode) override;

 protected:
  void OnInitPage() override;
  bool SaveRows() override { return SaveCorePicXml(); }
  void DoDataExchange(ui::DataExchange& dx) override;
  bool OnLeaveField(int column) override;
  // A row takes its fields on leaving only: whether it is still the same
  // photo is decided there.
  bool RowTakesTyping(int) const override { return false; }
  void OnFieldsRead() override;
  void OnFieldsCleared() override;
  void OnRowShown(int row, int column) override;
  int FindSameRecord(int lastRow) const override;
  int FindOverwriteRow(int lastRow) const override;
  int FocusAfterEntry(bool) const override;

 private:
  const char* KindLetter() const;
  // The row of rows 1..lastRow with the serials and the kind of the fields; 0: none.
  int FindPhotoRow(int lastRow) const;
  void SetKind(int kind);
  // Leaving a field: the current row takes the fields when it holds the same
  // photo (or none); another photo offers 追加 instead.
  void OnFieldChanged();

  int pictureKind_ = -1;
  // The fields show a continuous row (its own shot values), not values kept
  // for the next core photo.
  bool fieldsOfContinuousRow_ = false;
  std::string lastPath_;
  // What the last open of a file named, with its lines: the save's question
  // gives the lines of that file.
  OpenAccount opened_;
  ReferenceDictionary dictionary_;
};

// The menu command's run of the dialog: text is option line 3 in and the
// dialog's edit 1002 out; returns the dialog's result.
int RunCorePicDialog(std::string& text);

}  // namespace borlex
