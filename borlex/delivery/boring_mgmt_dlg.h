// CBoringMgmtDlg: the boring management file BORING.XML, one grid row per
// borehole (at most 200), edited through the fields or in the cells. 開く
// reads a BORING.XML, "BEDx．XML 開く" takes the header of an exchange file
// into the fields, the three file-name buttons propose names from the serial
// number, 保存 writes the file. The software names are learnt in the
// reference dictionary on every save.
#pragma once

#include <string>

#include "borlex/grid/grid_page.h"
#include "common/open_account.h"
#include "borlex/reference_dictionary.h"

namespace borlex {

struct BedHeader;

// "BEDx．XML 開く" of the management dialogs: the Open dialog in the folder of
// "\FileBed.ndx", the header of the chosen exchange file read, the index
// written with its folder and name. False after a cancel, message 201 (no
// file) or message 205 (no exchange file).
bool AskBedHeader(BedHeader& bed, std::string& fileName);

class CBoringMgmtDlg : public GridPage {
 public:
  static constexpr int kRowLimit = 200;

  CBoringMgmtDlg();

  // 保存 (OK): false when the dialog stays open (Save dialog cancelled, or
  // the file could not be written: message 4005).
  bool SaveBoringXml();
  void OnOpenBoringXml();
  void OnImportBedXml();
  // The file-name buttons: prefix, the name field, the extension.
  void OnFileNameButton(const char* prefix, int fieldId, const char* extension);

  const std::string& LastBoringXmlPath() const { return lastPath_; }
  bool ValidateFields(int count, MessageMode mode) override;

 protected:
  void OnInitPage() override;
  bool SaveRows() override { return SaveBoringXml(); }
  void DoDataExchange(ui::DataExchange&) override {}
  bool OnLeaveField(int column) override;
  int FocusAfterEntry(bool) const override;

 private:
  // The log-style combo keeps the name after the code ("21 岩盤" gives 岩盤).
  void KeepLogStyleName();
  void SaveSoftwareNames();

  std::string lastPath_;
  // What the last open of a file named, with its lines: the save's question
  // gives the lines of that file.
  OpenAccount opened_;
  ReferenceDictionary dictionary_;
};

}  // namespace borlex
