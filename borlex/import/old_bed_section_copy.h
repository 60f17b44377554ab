// The sections an older exchange file holds in the current form but for
// renamed elements, carried as they stand: its own judgement tables
// (硬軟区分判定表 ... 岩級区分判定表, codes 900 and above with symbols, item
// names and descriptions, which the file's classification codes keep
// referring to), the penetration test's blows, the permeability, P- and
// S-wave tests and the tracer logging. Their elements are renamed to the
// current version through the mapping.
#pragma once

#include <string>

#include "borlex/import/old_bed_mapping.h"
#include "common/element_reader.h"
#include "common/record_tables.h"

namespace borlex {

class SectionCopy {
 public:
  // Looks at the next token of a file of formatCode; the lines of a carried
  // section are appended to tables.carriedSections at its number, and the
  // root element marks the tables as read from an exchange file (row 0).
  // An element the current records do not hold is entered at place.
  // The free information's text is carried as its lines (at the section's
  // number), the text of any element the file nests in it among them: true
  // for a token inside the free information, which holds no other value.
  bool Take(const XmlToken& t, int formatCode, ExchangeTables& tables, const ReadPlace& place);
  // After the last token of a file: a record the file left open is closed.
  void Finish(ExchangeTables& tables);
  // Before another file.
  void Reset() {
    section_ = 0;
    freeDepth_ = 0;
    open_.Clear();
  }

  // Whether a section is being copied: the last token taken was its own
  // (and what reading its value repaired entered by the copy).
  bool Copying() const { return section_ != 0; }
  // Whether the tokens are inside the free information, whose inner
  // elements are its text.
  bool InFreeText() const { return freeDepth_ > 0; }

 private:
  bool TakeFreeText(const XmlToken& t, ExchangeTables& tables);

  int section_ = 0;    // the section of the record being copied; 0 none
  int freeDepth_ = 0;  // the elements open inside the free information, itself first
  TagBalance open_;    // the elements open in it, the record first
};

// The carried section whose start tag names element; 0 for any other.
int CarriedSectionOf(const std::string& element);

// Whether the records of a section come from the copy when an older
// exchange file is read (they do not go through the tables).
bool IsCarriedSection(int section);

}  // namespace borlex
