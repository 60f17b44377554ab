/*
 * Builds one page from a single template for either section; the section code picks the layout and
 * grid config. Code 300 shows section 30 and any other code shows section 4. On opening, the page
 * sets the caption and value heading and reads the master word list from the data folder. A word
 * picked in that list is appended to the value field, from which the grid engine takes the rows.
 */
#include "borlex/pages/color_soil_class_page.h"

#include "common/message_ids.h"
#include "borlex/settings/options.h"
#include "borlex/sections/record_formats.h"
#include "platform/fs.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kValue = 1010,
  kWordList = 1023,
  kValueHeading = 1028,
};

struct ColorClassLayout {
  const char* caption;
  const char* heading;
  const char* master;  // below the data folder
};

const ColorClassLayout kLayouts[2] = {
    {"C 色調", "色調", "\\Mst\\C0.mst"},
    {"N 地盤材料の工学的分類", "分類記号", "\\Mst\\N0.mst"},
};

// Only 300 selects the classification layout; every other code, the default 40 included, falls
// back to colour.
int IndexOf(int sectionCode) { return sectionCode == 300 ? 1 : 0; }

GridPageConfig MakeConfig(int index) {
  return {
      .record = &ColorClassTagTable[index],
      .columns = {{"m", 48, kDepth, 1}, {kLayouts[index].heading, 80, kValue, 2}},
      .rowLimit = CColorSoilClassDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
  };
}

// Both configs are built once at static initialisation; the constructor only picks one of them by
// the section code.
const GridPageConfig kConfigs[2] = {MakeConfig(0), MakeConfig(1)};

const ui::DialogTemplate kTemplate{
    138, "C", XYWH(0, 0, 440, 560),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 440, 560), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(360, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "深度 m", XYWH(10, 10, 80, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 80, 22)},
        {kValueHeading, CtlClass::Edit, "", XYWH(100, 8, 120, 20), ui::kReadOnly | ui::kNoTabStop},
        {kValue, CtlClass::Edit, "", XYWH(100, 30, 220, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 62, 70, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(90, 62, 70, 28)},
        {1025, CtlClass::Button, "削除", XYWH(170, 62, 70, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 100, 200, 400), ui::kSingleSel},
        {kWordList, CtlClass::ListBox, "", XYWH(230, 100, 190, 380), ui::kVScroll},
        {2002, CtlClass::Static, "↑クリック", XYWH(230, 484, 190, 18)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(230, 516, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(330, 516, 90, 30)},
    }};

}  // namespace

CColorSoilClassDlg::CColorSoilClassDlg(int sectionCode)
    : GridPage(kTemplate, kConfigs[IndexOf(sectionCode)], sectionCode), index_(IndexOf(sectionCode)) {
  Bind(kWordList, ui::Notify::SelChange, [this] { OnSelchangeWord(); });
}

void CColorSoilClassDlg::OnInitPage() {
  const ColorClassLayout& layout = kLayouts[index_];
  SetWindowText(layout.caption);
  SetDlgItemText(kValueHeading, layout.heading);
  // The master path is joined to the data folder, for example the data folder followed by
  // "\Mst\N0.mst" for section 30.
  LoadWordList(DataFolder() + layout.master);
}

// Every line as it stands, comment lines too, at most kWordLimit; whole lines,
// so that a long one is not cut into two words.
void CColorSoilClassDlg::LoadWordList(const std::string& path) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kBinary)) {
    // A master that cannot be opened shows a message naming the path, and the word list is not
    // filled.
    ui::MessageBoxId(kMsgFileNotFoundPath, ui::MbButtons::Ok, path);
    return;
  }
  auto* list = ListBox(kWordList);
  // Cleared first, so that a second load does not add its lines after the earlier ones.
  list->ResetContent();
  std::string line;
  // Reading stops after kWordLimit lines (249) or at the end of the file, whichever comes first.
  for (int n = 0; n < kWordLimit && in.ReadLine(line); ++n) list->AddString(line);
}

void CColorSoilClassDlg::OnSelchangeWord() {
  auto* list = ListBox(kWordList);
  const int sel = list->GetCurSel();
  // The word is appended to what the field already holds, so picking "a" and then "b" on an empty
  // value gives "ab". A change with no selection (sel -1) does nothing.
  if (sel >= 0) SetDlgItemText(kValue, GetDlgItemText(kValue) + list->GetText(sel));
}

}  // namespace borlex
