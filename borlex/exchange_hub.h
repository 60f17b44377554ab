// The exchange-data hub (template 133): one button per section runs that
// section's page, a box beside it shows the records of its work file; New,
// Open, log-file Open and Save work on the whole borehole.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace borlex {

class CBoringExchangeDlg : public ui::Dialog {
 public:
  CBoringExchangeDlg();
  bool OnInitDialog() override;
  void OnOK() override;

  // Refreshes count box box (0..45) from section; returns the count, or -1
  // for a box index above 45.
  int UpdateSectionCount(int box, int section);
  void UpdateAllSectionCounts();
  void OnNew();

  static int CountBoxId(int box);  // control id of count box 0..45, 0 otherwise

 private:
  void OnSectionButton(int section);
};

// Fills BoringCodeTable from the four B09 code masters in "\mst".
void LoadBoringCodeTable();

// The shared cut of long observation notes on Borlex's tables, each cut
// entered into the current open's account; how many were cut.
int TruncateLongObservations(int limit);

}  // namespace borlex
