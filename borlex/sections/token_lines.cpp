/*
 * Turns exchange-file tokens into work-file lines and tells which element names are sections,
 * fields or the free text. Section tag names are taken once from SectionStartTags, and field names
 * once from every section's RecordFormat. AppendTokenLines checks for the free text first, then
 * for blank records, then writes by token kind, splitting plain text into trimmed lines.
 */
#include "borlex/sections/token_lines.h"

#include <set>

#include "borlex/sections/value_blanks.h"
#include "common/line_breaks.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// An empty value counts as blank too, since find_first_not_of then finds nothing.
bool AllBlankValue(std::string_view v) { return XmlValueText(v).find_first_not_of(" \t") == std::string::npos; }

}  // namespace

SectionNames::SectionNames() {
  // k runs to kSectionCount + 1 so that names[55] holds the end of the core information; names[0]
  // stays empty.
  for (int k = 1; k <= kSectionCount + 1; ++k) names[k] = GetElementText(SectionStartTags[k], "<", ">");
  coreInfo = GetElementText(kCoreInfoStartTag, "<", ">");
}

const SectionNames& TheSectionNames() {
  // Built once, on first use.
  static const SectionNames names;
  return names;
}

bool IsSectionTagName(std::string_view name) {
  const SectionNames& n = TheSectionNames();
  // Stops at kSectionCount, so the core information entry in names[55] is no section tag.
  for (int k = 1; k <= kSectionCount; ++k)
    if (n.names[k] == name) return true;
  return false;
}

bool IsSectionFieldName(std::string_view name) {
  // Collected once from the Field lines of every section that has a format. std::less<> lets a
  // string_view be looked up without building a string.
  static const std::set<std::string, std::less<>> fields = [] {
    std::set<std::string, std::less<>> names;
    for (int k = 1; k <= kSectionCount; ++k)
      if (const RecordFormat* format = SectionTable[k].format)
        for (const RecordLine& line : format->Lines())
          if (line.IsField()) names.insert(line.text);
    return names;
  }();
  // A name that is both a field and a section tag counts only as a section tag.
  return fields.count(name) != 0 && !IsSectionTagName(name);
}

bool IsFreeTextName(std::string_view name) { return name == TheSectionNames().names[kSectionCount]; }

void EnterMixedChildren(OpenAccount& account, std::string_view name, const std::vector<MixedChild>& children,
                        bool textKept) {
  // Each child is entered as "<name>/<child>" with its line.
  const char* heading = textKept ? kAccountTagsInFreeText : kAccountMixedContent;
  for (const MixedChild& child : children)
    account.Add(heading, "<" + CleanEnteringText(name, false) + ">/<" + CleanEnteringText(child.name, false) + ">",
                child.line);
}

void AppendTokenLines(std::string& out, const XmlToken& t, std::string_view name, const ValueChanger& change,
                      ValueRepair* repair, ValueKind kind) {
  // Cleared first, so a caller never reads a previous token's repairs on paths that read no value.
  if (repair != nullptr) *repair = {};
  if (name.empty()) name = t.name;
  auto tag = [&out, name](const char* open, const char* close) { out.append(open).append(name).append(close); };
  // Checked before the blank-record rule, so an empty free-text element still writes its text
  // lines between its tags.
  if (t.kind == XmlToken::Kind::Element && name == TheSectionNames().names[kSectionCount]) {
    tag("<", ">\r\n");
    out += FreeTextLines(t.raw);
    tag("</", ">\r\n");
    return;
  }
  // An empty record ("<a></a>", "<a/>", or over two lines) keeps the two
  // lines of a record's start and end tags.
  if ((t.kind == XmlToken::Kind::Empty || (t.kind == XmlToken::Kind::Element && AllBlankValue(t.value))) &&
      IsSectionTagName(name)) {
    // Only section tags take this form; a blank field element falls to the Element case and keeps
    // its blanks on one line.
    tag("<", ">\r\n");
    tag("</", ">\r\n");
    return;
  }
  switch (t.kind) {
    case XmlToken::Kind::Element: {
      tag("<", ">");
      // Only a reader that enters the repairs in its account has them made.
      const std::string value =
          repair != nullptr ? OutsideValueText(ExchangeRawValue(t), *repair, kind) : XmlValueText(ExchangeRawValue(t));
      out += plat::XmlEscape(change ? change(value) : value);
      tag("</", ">\r\n");
      return;
    }
    // A self-closed element that is no record, such as "<a/>", becomes "<a></a>" on one line.
    case XmlToken::Kind::Empty:
      tag("<", ">");
      tag("</", ">\r\n");
      return;
    case XmlToken::Kind::Start: tag("<", ">\r\n"); return;
    case XmlToken::Kind::End: tag("</", ">\r\n"); return;
    case XmlToken::Kind::Special: return;
    case XmlToken::Kind::Text: break;
  }
  // Split at both CR and LF, with each piece trimmed of spaces and tabs and dropped when empty:
  // "a\r\n b" gives "a" and "b", skipping the empty piece between CR and LF.
  const std::string text = DecodeXmlValue(t.value);
  std::size_t start = 0;
  // The <= lets the last piece, after a final break or with no break at all, be read.
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    if (!line.empty()) out.append(plat::XmlEscape(CleanEnteringText(line))).append("\r\n");
    start = end + 1;
  }
}

}  // namespace borlex
