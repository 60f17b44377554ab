// An exchange file's tokens as the lines of our work files, one element per
// line as the pages write them: the open of a current file and the copy of
// an older file's carried sections write them alike.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "borlex/sections/section_table.h"
#include "common/element_reader.h"
#include "common/open_account.h"

namespace borlex {

// The tag names of the sections 1 to 54 and of the end of the core
// information (kSectionCount + 1), taken once.
struct SectionNames {
  std::string names[kSectionCount + 2];
  std::string coreInfo;
  SectionNames();
};
const SectionNames& TheSectionNames();

// Whether name is the start tag of a section (and so of its records).
bool IsSectionTagName(std::string_view name);

// Whether an element is a field of some section's records: a value, which
// may hold mixed content, never a record or a group.
bool IsSectionFieldName(std::string_view name);

// Whether an element is the free information: a free text whose inner
// elements are its text.
bool IsFreeTextName(std::string_view name);

// Enters in account the child elements of a value read as mixed content
// (the value of element name): dropped with their text, or, with textKept
// (in the free information), their tags dropped and their text kept.
void EnterMixedChildren(OpenAccount& account, std::string_view name, const std::vector<MixedChild>& children,
                        bool textKept);

// A change of an element's cleaned value on its way into our lines (an older
// file's units): the value read in, the value written out.
using ValueChanger = std::function<std::string(const std::string&)>;

// A token as lines of our own files: one element per line, CR LF, the value
// cleaned and escaped (blanks before the end tag kept when they stand on the
// value's own line); an empty record ("<a></a>", "<a/>", or over two lines)
// as the two lines of its start and end tags; the free information one line
// per line of its text, and text outside elements one line per line of text.
// Specials give nothing. The tags are written with name (an older file's
// element under its current name), or the token's own when name is empty;
// change, when given, turns an element's value before it is escaped.
// repair, when given, is set to what reading the element's value changed
// (OutsideValueText: in a field of kind Number a number in full-width forms
// read as its value; comments and processing instructions dropped), for the
// open's account.
void AppendTokenLines(std::string& out, const XmlToken& t, std::string_view name = {},
                      const ValueChanger& change = {}, ValueRepair* repair = nullptr,
                      ValueKind kind = ValueKind::Text);

}  // namespace borlex
