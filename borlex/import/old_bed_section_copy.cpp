#include "borlex/import/old_bed_section_copy.h"

#include "borlex/import/old_bed_mapping.h"
#include "borlex/sections/section_table.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// The judgement tables, 標準貫入試験詳細データ, 透水試験, P波試験, S波試験 and
// the three tracer-logging sections.
constexpr int kCarriedSections[] = {8, 12, 14, 16, 18, 20, 22, 25, 26, 27, 46, 50, 51, 52};

}  // namespace

int CarriedSectionOf(const std::string& element) {
  const std::string tag = "<" + element + ">";
  for (int section : kCarriedSections)
    if (tag == SectionStartTags[section]) return section;
  return 0;
}

void SectionCopy::Take(const XmlToken& t, int formatCode, ExchangeTables& tables) {
  if (t.kind == XmlToken::Kind::Special || t.kind == XmlToken::Kind::Text) return;
  const std::string name(CurrentElementOf(formatCode, t.name));
  if (section_ == 0) {
    if (t.kind != XmlToken::Kind::Start) return;
    section_ = CarriedSectionOf(name);
    if (section_ == 0) return;
    record_ = name;
  }
  // One element per line, as the pages write them; in a judgement table a
  // "," of a value would split the page's cells.
  std::string& out = tables.carriedSections[section_];
  switch (t.kind) {
    case XmlToken::Kind::Element:
    case XmlToken::Kind::Empty: {
      const OldBedMapping* m = FindOldBedMapping(formatCode, t.name);
      std::string value = t.kind == XmlToken::Kind::Element ? XmlValueText(t.value) : std::string();
      if (m) value = ChangedValue(m->change, value);
      value = plat::XmlEscape(value);
      if (SectionTable[section_].judgeTable) value = StrReplaceAll(value, ",", "、");
      out += "<" + name + ">" + value + "</" + name + ">\r\n";
      break;
    }
    case XmlToken::Kind::Start: out += "<" + name + ">\r\n"; break;
    case XmlToken::Kind::End:
      out += "</" + name + ">\r\n";
      if (name == record_) section_ = 0;
      break;
    default: break;
  }
}

}  // namespace borlex
