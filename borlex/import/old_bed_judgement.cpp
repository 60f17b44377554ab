/*
 * Copies an older file's judgement tables, token by token, into the text of their judgement-table
 * section, each element renamed to its current name. Take waits for a start tag that names a
 * judgement-table section, then appends each element, start tag and end tag as one line until that
 * table's own end tag returns it to waiting.
 */
#include "borlex/import/old_bed_judgement.h"

#include "borlex/import/old_bed_mapping.h"
#include "borlex/sections/section_table.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

int JudgementSectionOf(const std::string& element) {
  const std::string tag = "<" + element + ">";
  for (const SectionInfo& s : SectionTable)
    if (s.judgeTable && tag == s.startTag) return s.number;
  return 0;
}

void JudgementTableCopy::Take(const XmlToken& t, int formatCode, ExchangeTables& tables) {
  if (t.kind == XmlToken::Kind::Special || t.kind == XmlToken::Kind::Text) return;
  const std::string name(CurrentElementOf(formatCode, t.name));
  if (section_ == 0) {
    if (t.kind != XmlToken::Kind::Start) return;
    section_ = JudgementSectionOf(name);
    if (section_ == 0) return;
    table_ = name;
  }
  // One element per line, as the page writes them; a "," of a value would
  // split the page's cells.
  std::string& out = tables.judgementTables[section_];
  switch (t.kind) {
    case XmlToken::Kind::Element:
    case XmlToken::Kind::Empty: {
      // An empty element still writes an open and close pair, with an empty value.
      const std::string value = t.kind == XmlToken::Kind::Element ? XmlValueText(t.value) : std::string();
      out += "<" + name + ">" + StrReplaceAll(plat::XmlEscape(value), ",", "、") + "</" + name + ">\r\n";
      break;
    }
    case XmlToken::Kind::Start: out += "<" + name + ">\r\n"; break;
    case XmlToken::Kind::End:
      out += "</" + name + ">\r\n";
      // End tags of the table's rows do not stop the copy; only the table's own end tag does.
      if (name == table_) section_ = 0;
      break;
    default: break;
  }
}

}  // namespace borlex
