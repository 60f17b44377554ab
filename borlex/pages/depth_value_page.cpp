/*
 * Serves eight depth-value sections with one dialog template. The section code selects a row of
 * kLayouts, which sets the title, the value column and its save format, and the section whose
 * depths are offered. One GridPageConfig per layout is built at startup, and the constructor picks
 * it through IndexOf. OnInitPage titles the page, hides the value fields for a depth-only layout
 * and fills the reference list from the source section's work file. Selecting an entry in that
 * list copies it into the depth field.
 */
#include "borlex/pages/depth_value_page.h"

#include <array>

#include "common/element_reader.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kValue = 1010,
  kValueCaption = 1011,
  kReferenceLabel = 1012,
  kReferenceList = 1023,
  kReferenceTitle = 1159,
  kDepthLabel = 2001,
  kValueLabel = 2002,
};

// One section of the page, by page index.
struct DepthValueLayout {
  int sectionCode;
  const char* title;
  const char* heading;  // the value column; null: a depth only
  const char* unit;
  const char* label;          // over the reference list
  int referenceCode;          // the section whose depths are offered, 0 none
  const char* referenceName;  // the element whose values are taken: its name ends so
  ValueFormat valueFormat;
};

// Row i must match page index i of DepthValueTagTable. For example, index 1 (code 360) offers the
// 削孔工程_削孔深度 values of section 340, while S1 and S4 offer none.
const DepthValueLayout kLayouts[kDepthValuePageCount] = {
    {60, "D2 観察記事枠線", nullptr, "", "(観察記事)", 50, "下端深度", ValueFormat::AsTyped},
    {360, "Q3 削孔速度", "速度", " cm/h", "(削孔工程)", 340, "削孔工程_削孔深度", ValueFormat::Integer},
    {380, "Q5 給圧条件", "給圧", " MPa", "( 削孔速度 )", 360, "下端深度", ValueFormat::Fixed1},
    {390, "Q6 回転数", "回転数", " rpm", "( 削孔速度 )", 360, "下端深度", ValueFormat::Integer},
    {420, "S1 コア採取率", "コア採取率", " %", " ", 0, "", ValueFormat::Integer},
    {430, "S2 最大コア長", "最大コア長", " cm", "( 採取率 )", 420, "下端深度", ValueFormat::Integer},
    {440, "S3 RQD", "RQD", " %", "( 採取率 )", 420, "下端深度", ValueFormat::Integer},
    {450, "S4 コア質量", "コア質量", " kg", "", 0, "", ValueFormat::Fixed1},
};

// A code not in the table falls back to index 0, so such a page runs with the D2 layout and its
// config.
int IndexOf(int sectionCode) {
  for (int i = 0; i < kDepthValuePageCount; ++i)
    if (kLayouts[i].sectionCode == sectionCode) return i;
  return 0;
}

GridPageConfig MakeConfig(int index) {
  const DepthValueLayout& layout = kLayouts[index];
  GridPageConfig config{
      .record = &DepthValueTagTable[index],
      .columns = {{"m", layout.heading ? 50 : 100, kDepth, 1}},
      .rowLimit = CDepthValuePageDlg::kRowLimit,
      .key = DepthKey(),
      .order = SaveOrder::ByKey,
  };
  if (layout.heading) {
    GridColumn value{layout.heading, 90, kValue, 2};
    // The value is saved in the layout's format, for example Fixed1 for 給圧 and コア質量 and Integer
    // for 速度.
    value.saveFormat = layout.valueFormat;
    config.columns.push_back(value);
  }
  return config;
}

std::array<GridPageConfig, kDepthValuePageCount> MakeConfigs() {
  std::array<GridPageConfig, kDepthValuePageCount> configs;
  for (int i = 0; i < kDepthValuePageCount; ++i) configs[i] = MakeConfig(i);
  return configs;
}

// Built once; the constructor indexes it with IndexOf.
const std::array<GridPageConfig, kDepthValuePageCount> kConfigs = MakeConfigs();

// One template for all layouts: OnInitPage sets the title and captions and hides the controls a
// layout does not use.
const ui::DialogTemplate kTemplate{
    140, "Ds", XYWH(0, 0, 420, 560),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 420, 560), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(340, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {kDepthLabel, CtlClass::Static, "深度ｍ", XYWH(10, 10, 80, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 80, 22)},
        {kValueCaption, CtlClass::Edit, "", XYWH(100, 8, 130, 20), ui::kReadOnly | ui::kNoTabStop},
        {kValue, CtlClass::Edit, "", XYWH(100, 30, 100, 22)},
        {1024, CtlClass::Button, "追加", XYWH(10, 62, 70, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(90, 62, 70, 28)},
        {1025, CtlClass::Button, "削除", XYWH(170, 62, 70, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 100, 200, 400), ui::kSingleSel},
        {kReferenceList, CtlClass::ListBox, "", XYWH(250, 100, 150, 300), ui::kVScroll},
        {kReferenceTitle, CtlClass::Static, "↑参考深度　", XYWH(250, 404, 150, 18)},
        {kReferenceLabel, CtlClass::Edit, "", XYWH(250, 424, 150, 20), ui::kReadOnly | ui::kNoTabStop},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(220, 516, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(320, 516, 90, 30)},
    }};

// Whether an element name ends in name, on a character boundary.
bool EndsWithName(std::string_view element, std::string_view name) {
  // at is where the compared tail starts. The boundary check keeps a match from beginning in the
  // middle of a multi-byte character.
  if (element.size() < name.size()) return false;
  const std::size_t at = element.size() - name.size();
  return element.substr(at) == name && plat::IsCharBoundary(element, at);
}

}  // namespace

CDepthValuePageDlg::CDepthValuePageDlg(int sectionCode)
    : GridPage(kTemplate, kConfigs[IndexOf(sectionCode)], sectionCode), index_(IndexOf(sectionCode)) {
  Bind(kReferenceList, ui::Notify::SelChange, [this] { OnSelchangeReferenceDepth(); });
}

void CDepthValuePageDlg::OnInitPage() {
  const DepthValueLayout& layout = kLayouts[index_];
  SetWindowText(layout.title);
  // "速度" with unit " cm/h" gives the caption "速度 cm/h"; a depth-only layout gets an empty caption.
  SetDlgItemText(kValueCaption, layout.heading ? std::string(layout.heading) + layout.unit : std::string());
  SetDlgItemText(kReferenceLabel, layout.label);
  if (!layout.heading) {
    ShowItem(kValue, false);
    ShowItem(kValueCaption, false);
  }
  LoadReferenceDepths();
}

// The depths of the source section, in file order, at most kReferenceLimit;
// no source: no list at all; a source without a work file: an empty list.
void CDepthValuePageDlg::LoadReferenceDepths() {
  const DepthValueLayout& layout = kLayouts[index_];
  // S1 and S4 have code 0, so their list and its title are hidden; D2 reads from section 50.
  if (layout.referenceCode == 0) {
    ShowItem(kReferenceList, false);
    ShowItem(kReferenceTitle, false);
    return;
  }
  std::string text;
  // A missing or unreadable work file returns here and leaves the list shown but empty.
  if (!plat::fs::ReadWholeFile(SectionWorkFilePath(layout.referenceCode), text)) return;
  auto* list = ListBox(kReferenceList);
  ElementReader reader(text);
  XmlToken t;
  int added = 0;
  // Only matching elements count toward the limit; reading stops at kReferenceLimit entries or at
  // the end of the text.
  while (added < kReferenceLimit && reader.Next(t)) {
    // The match is on the name's tail, so "下端深度" takes any element whose name ends in it.
    if (t.kind != XmlToken::Kind::Element || !EndsWithName(t.name, layout.referenceName)) continue;
    // Values are unescaped for display, so "&amp;" shows as "&".
    list->AddString(plat::XmlUnescape(t.value));
    ++added;
  }
}

void CDepthValuePageDlg::OnSelchangeReferenceDepth() {
  auto* list = ListBox(kReferenceList);
  const int sel = list->GetCurSel();
  // No selection (-1) leaves the depth field as it is; the depth goes only into the field, not
  // into a row.
  if (sel >= 0) SetDlgItemText(kDepth, list->GetText(sel));
}

}  // namespace borlex
