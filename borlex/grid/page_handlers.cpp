/*
 * Thin handlers the section pages share, each a single dialog call, two calls, or nothing at all.
 */
#include "borlex/grid/page_handlers.h"

namespace borlex {

void ExchangeGridPageData(ui::DataExchange& dx, int& sectionCode) { dx.Text(1076, sectionCode); }

void MoveFocusToNextControl(ui::Dialog& page) { page.NextDlgCtrl(); }

void RequestDetailPage(ui::Dialog& page) {
  page.SetDlgItemText(1003, "1");
  page.OnOK();
}

void OnDestroyGridPage(ui::Dialog&) {}

}  // namespace borlex
