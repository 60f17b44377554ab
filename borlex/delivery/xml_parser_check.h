// A written XML file checked by a real XML parser (libxml2) before it goes
// out: whether it is one well-formed document, and whether it follows a DTD
// given as a file. Texts are CP932 (declared Shift_JIS); the parser reads
// them as converted, so its line numbers are the text's own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// The parser's first error, "N行目: what", or "" for a well-formed document.
// Nothing outside the text is loaded (no DTD, no network).
std::string XmlParserFault(std::string_view text);

// text against the DTD its document type names (the file name of its
// SYSTEM identifier), looked for in folders in order.
struct DtdCheck {
  std::string dtd;    // the DTD's file name; "" when text names none
  bool read = false;  // the DTD was found and read
  // Where text first breaks it, "N行目: what" ("要素 <x> は DTD で宣言され
  // ていません" for an element the DTD lacks); "" when it follows it.
  std::string fault;
};
DtdCheck CheckAgainstDtd(std::string_view text, const std::vector<std::string>& folders);

}  // namespace borlex
