#include "borlex/pages/core_tube_bit_page.h"

#include <utility>

#include "common/element_reader.h"
#include "common/message_ids.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/work_files.h"
#include "common/save_failure.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/list_box.h"
#include "platform/ui/msgbox.h"

namespace borlex {

using ui::CtlClass;
using ui::XYWH;

namespace {

enum : int {
  kDepth = 1006,
  kTube = 1026,
  kBit = 1050,
  kLastTube = 1010,
  kLastBit = 1011,
  kReferenceDepths = 1023,
};

constexpr const char* kTubeItem = "コアチューブ";
constexpr const char* kBitItem = "ビット";
// The drilling-speed section, whose depths are offered: this page's code less 10.
constexpr int kDrillingSpeedOffset = 10;

const GridPageConfig kConfig{
    .record = &CoreTubeBitTagTable,
    .columns = {
        {" m", 54, kDepth, 1},
        {"チューブ", 172, kTube, 1},
        {"ビット", 172, kBit, 2},
    },
    .rowLimit = CCoreTubeBitDlg::kRowLimit,
    .key = DepthKey(),
    .order = SaveOrder::ByKey,
};

const ui::DialogTemplate kTemplate{
    166, "Q4 コアチューブビット", XYWH(0, 0, 620, 600),
    {
        {kPageFrameId, CtlClass::GroupBox, "", XYWH(0, 0, 620, 600), ui::kHidden},
        {kSectionCodeEditId, CtlClass::Edit, "", XYWH(540, 8, 60, 22), ui::kHidden | ui::kNoTabStop},
        {2001, CtlClass::Static, "下端 m", XYWH(10, 10, 70, 18)},
        {kDepth, CtlClass::Edit, "", XYWH(10, 30, 70, 22)},
        {2002, CtlClass::Static, "コアチューブ", XYWH(90, 10, 200, 18)},
        {kTube, CtlClass::ComboBox, "", XYWH(90, 30, 200, 200), ui::kDropDown | ui::kVScroll},
        {2003, CtlClass::Static, "ビット", XYWH(300, 10, 200, 18)},
        {kBit, CtlClass::ComboBox, "", XYWH(300, 30, 200, 200), ui::kDropDown | ui::kVScroll},
        {kLastTube, CtlClass::Edit, "", XYWH(90, 56, 200, 22), ui::kHidden | ui::kNoTabStop},
        {kLastBit, CtlClass::Edit, "", XYWH(300, 56, 200, 22), ui::kHidden | ui::kNoTabStop},
        {1024, CtlClass::Button, "追加", XYWH(10, 66, 80, 28)},
        {1045, CtlClass::Button, "上書き", XYWH(100, 66, 80, 28)},
        {1025, CtlClass::Button, "削除", XYWH(190, 66, 80, 28)},
        {kCellEditorId, CtlClass::Edit, "", XYWH(0, 0, 10, 17), ui::kHidden | ui::kNoTabStop},
        {kGridId, CtlClass::ListView, "", XYWH(10, 104, 430, 440), ui::kSingleSel},
        {kReferenceDepths, CtlClass::ListBox, "", XYWH(460, 104, 140, 380), ui::kVScroll},
        {2004, CtlClass::Static, "↑参考深度", XYWH(460, 490, 140, 18)},
        {2005, CtlClass::Static, "( 削孔速度 )", XYWH(460, 510, 140, 18)},
        {ui::IDOK, CtlClass::Button, "OK", XYWH(420, 556, 90, 30), ui::kDefPush},
        {ui::IDCANCEL, CtlClass::Button, "ｷｬﾝｾﾙ", XYWH(520, 556, 90, 30)},
    }};

// Whether an element name ends with "深度", by characters.
bool IsDepthElement(std::string_view name) {
  static const std::string_view kDepthName = "深度";
  if (name.size() < kDepthName.size()) return false;
  const std::size_t at = plat::ReverseFindText(name, kDepthName);
  return at != std::string::npos && at + kDepthName.size() == name.size();
}

}  // namespace

CCoreTubeBitDlg::CCoreTubeBitDlg(int sectionCode) : GridPage(kTemplate, kConfig, sectionCode) {
  // The combos leave the current row's update to the engine (their kill focus)
  // and leave 追加 as it is.
  Bind(kReferenceDepths, ui::Notify::SelChange, [this] {
    auto* list = ListBox(kReferenceDepths);
    const int sel = list->GetCurSel();
    if (sel >= 0) SetDlgItemText(kDepth, list->GetText(sel));
  });
}

void CCoreTubeBitDlg::OnInitPage() {
  LoadReferenceDepths();
  if (LoadReferenceDictionary(dictionary_)) {
    FillDictionaryCombo(*this, kTube, dictionary_, kTubeItem);
    FillDictionaryCombo(*this, kBit, dictionary_, kBitItem);
  }
}

// The depth elements of the drilling-speed work file, in file order; a missing
// file leaves the list empty.
void CCoreTubeBitDlg::LoadReferenceDepths() {
  std::string text;
  if (!plat::fs::ReadWholeFile(SectionWorkFilePath(SectionCode() - kDrillingSpeedOffset), text)) return;
  auto* list = ListBox(kReferenceDepths);
  ElementReader reader(text);
  XmlToken token;
  int count = 0;
  while (count < kReferenceDepthLimit && reader.Next(token)) {
    if (token.kind != XmlToken::Kind::Element || !IsDepthElement(token.name)) continue;
    if (list->AddString(plat::XmlUnescape(token.value)) < 0) break;
    ++count;
  }
}

void CCoreTubeBitDlg::ShowFieldsRead() {
  SetDlgItemText(kLastTube, RowBuffer()[2]);
  SetDlgItemText(kLastBit, RowBuffer()[3]);
}

bool CCoreTubeBitDlg::SaveRows() {
  if (!SaveSectionFile()) return false;
  // The last tube and bit are lent to the combos for the dictionary only: a
  // page kept open shows again what it showed, nothing typed by it.
  const std::string tube = GetDlgItemText(kTube), bit = GetDlgItemText(kBit);
  SetDlgItemText(kTube, GetDlgItemText(kLastTube));
  SetDlgItemText(kBit, GetDlgItemText(kLastBit));
  if (SaveDictionaryWords()) return true;
  SetDlgItemText(kTube, tube);
  SetDlgItemText(kBit, bit);
  return false;
}

// A dictionary that could not be read when the page opened is left alone; one
// that was not there is made (empty lists, nothing typed in it). The words of
// the row last taken into the fields go first, once the rows were changed:
// an empty word is no word (it would stand first in the list from then on),
// and a page confirmed without an edit reorders nothing.
bool CCoreTubeBitDlg::SaveDictionaryWords() {
  if (!dictionary_.IsLoaded()) {
    dictionary_.CreateIfMissing();
    return true;
  }
  if (IsChanged()) {
    for (const auto& [item, id] : {std::pair{kTubeItem, kTube}, std::pair{kBitItem, kBit}}) {
      const std::string word = GetDlgItemText(id);
      if (!word.empty()) dictionary_.PutWordFirst(item, word);
    }
  }
  if (dictionary_.Save()) return true;
  ShowSaveFailure(kMsgCannotSave, dictionary_.Path());
  return false;
}

}  // namespace borlex
