// CDataSheetXmlDlg: the data-sheet exchange data of one soil test. The user
// picks the test kind from the list of GrndCode.ndx, types the title and site
// fields and hands them to the data-sheet program of that kind (データシート),
// which leaves the test data in the body file "<DTD>.tmp" of the data-sheet
// folder; 保存 joins the head file, the fields and the body into
// TSnnnmmm.XML, 開く reads one back and re-creates its body file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "borlex/delivery/data_sheet_files.h"
#include "borlex/grid/typed_account.h"
#include "platform/ui/dialog.h"

namespace borlex {

// How 保存 takes a typed test date, by the rule 開く reads a date element
// with (JudgedDateText): inForm when that rule keeps it as it stands (empty,
// yyyy-mm-dd, a day or month not given as 00, 0000-00-00, a period 2004-12);
// else written holds the date the rule reads in it (a two-digit or era year,
// another separator), "" when it reads none (kept as typed).
struct SheetDate {
  bool inForm = true;
  std::string written;
};
SheetDate ReadSheetDate(std::string_view typed);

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
  // The kill-focus warning on a test date (4023); none while the focus goes
  // to 保存 or キャンセル, whose click it would take.
  void CheckDateField(int id);
  // 保存's check of the test dates: true when both are in form, or the user,
  // told which are not and how each is written, chose to save.
  bool ConfirmDates();
  // Whether the fields or the test data hold what no saved file holds.
  bool HasUnsavedEdits() const;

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
  // The name of the body file of the test shown when it holds test data no
  // saved file holds (the data-sheet program's, 柱状図等 開く's); "" else.
  std::string UnsavedBodyFile() const;
  // Before that body file goes (another test chosen, a test file read over
  // it): true when there is none, or the user, told what each answer does,
  // let it go.
  struct SheetBodyChange {
    const char* doing;     // what would remove it, as "…と" takes it: "別の DTD の試験に変える"
    const char* loss;      // what happens to it: "削除されます"
    const char* notDoing;  // the stem "…ずに戻ります" takes: "試験を変え"
    const char* done;      // what いいえ does, a sentence
  };
  bool LetUnsavedBodyGo(const SheetBodyChange& change);
  std::string SheetFile(const std::string& name) const;

  unsigned sampleListColour_ = kLightGrey;
  // The body file 開く wrote and the version it is in: a sheet kept in an
  // earlier version is saved in it while the body file holds those bytes;
  // a body the data-sheet program or 柱状図等 開く wrote is the head's.
  std::string openedBody_, openedVersion_;
  // The file 開く read, its name and text: a sheet refused at 保存 is named
  // by its place in that file, the one the user can look at.
  std::string openedName_, openedText_;
  // The fields as the dialog last showed them from no edit (its start, a
  // file opened): what is typed since.
  TypedAccount typed_;
};

}  // namespace borlex
