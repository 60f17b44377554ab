// A test of the main dialog and the dialogs it opens: the shipped data folder,
// the active dialog's controls, the messages shown and the lines written.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dravix/dialogs/main_dialog.h"
#include "platform/ui/input.h"
#include "tests/dravix/dravix_fixture.h"

class MainDialogFixture : public DravixTest {
 protected:
  void SetUp() override {
    DravixTest::SetUp();
    WriteShippedDialogData();
  }
  // Runs the main dialog with the queued steps, then the closing Cancel.
  void Run() {
    fe.Queue([] { ui::ClickControl(ui::IDCANCEL); });
    dravix::CDravixDlg dlg;
    dlg.DoModal();
  }
  // Runs the main dialog: the steps run inside it, then Cancel.
  void Run(const std::function<void(ui::Dialog&)>& steps) {
    fe.Queue([&] {
      steps(*ui::ActiveDialog());
      ui::ClickControl(ui::IDCANCEL);
    });
    dravix::CDravixDlg dlg;
    dlg.DoModal();
  }
  // Opens and saves through the main dialog's buttons and the file dialog.
  void Open(const std::string& path) {
    fe.QueueFile(path);
    ui::ClickControl(dravix::kIdOpen);
  }
  void SaveAs(const std::string& path) {
    fe.QueueFile(path);
    ui::ClickControl(dravix::kIdSaveAs);
  }
  // A source file in the folder C:\in.
  void WriteIn(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, bytes));
  }
  static ui::Dialog* D() { return ui::ActiveDialog(); }
  static std::string Text(int id) { return D()->GetDlgItemText(id); }
  static int Checked(int id) { return D()->IsDlgButtonChecked(id); }
  std::vector<int> MessageIds() const {
    std::vector<int> ids;
    for (const auto& m : fe.Messages()) ids.push_back(m.id);
    return ids;
  }
  // Line n (from 0) of a file of the data folder, without its CR LF.
  std::string Line(const std::string& file, int n) {
    const std::string bytes = ReadData(file);
    std::size_t at = 0;
    for (int i = 0; i < n; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(at, bytes.find("\r\n", at) - at);
  }
};
