// CDataSheetXmlDlg: the data-sheet exchange data of one soil test. The user
// picks the test kind from the list of GrndCode.ndx, types the title and site
// fields and hands them to the data-sheet program of that kind (データシート),
// which leaves the test data in the body file "<DTD>.tmp" of the data-sheet
// folder; 保存 joins the head file, the fields and the body into
// TSnnnmmm.XML, 開く reads one back and re-creates its body file.
#pragma once

#include <string>
#include <vector>

#include "borlex/delivery/data_sheet_files.h"
#include "platform/ui/dialog.h"

namespace borlex {

class CDataSheetXmlDlg : public ui::Dialog {
 public:
  static constexpr unsigned kWhite = 0xFFFFFF;
  static constexpr unsigned kLightGrey = 0xEFEFEF;

  CDataSheetXmlDlg();

  bool OnInitDialog() override;
  bool PreTranslateMessage(ui::Msg& msg) override;
  void OnOK() override;      // 保存
  void OnCancel() override;  // the body file and a left marker removed
  void OnClickTestList();
  void OnSelChangeSampleList();
  void OnLaunchDataSheet();
  void OnOpen();
  // 柱状図等 開く: a test file or borehole log into the fields; a test file
  // becomes the body file of its kind.
  void OnOpenLogFiles();
  int TrimComboToCode(int id);
  void CheckDateField(int id);

  // The DTD code of the first row whose code column holds code ("" matches
  // the first row); fill: the test fields are set from that row.
  std::string FindTestRow(const std::string& code, int fill);
  // The DTD code 開く takes for a sheet whose 試験コード is code; "" when
  // it would refuse the sheet. The save asks the same, so that a sheet it
  // writes opens again as the kind it was saved as.
  std::string DtdOpenTakes(const std::string& code);
  void SetTestFields(const std::string& code, const std::string& name, const std::string& jis,
                     const std::string& jgs);
  void ClearFields();
  bool IsRunMarkerPresent() const;

  // The data-sheet folder and its files.
  static std::string SheetFolder();
  static std::string SiteFilePath();
  static std::string RunMarkerPath();
  unsigned SampleListColour() const { return sampleListColour_; }
  void SetSampleListColour(unsigned rgb);

 protected:
  void DoDataExchange(ui::DataExchange&) override {}

 private:
  void RemoveSheetTempFile(int id);
  std::string SheetFile(const std::string& name) const;

  unsigned sampleListColour_ = kLightGrey;
  // The body file 開く wrote and the version it is in: a sheet kept in an
  // earlier version is saved in it while the body file holds those bytes;
  // a body the data-sheet program or 柱状図等 開く wrote is the head's.
  std::string openedBody_, openedVersion_;
};

}  // namespace borlex
