// A file's own judgement tables (硬軟区分判定表 ... 岩級区分判定表, codes 900
// and above with their symbols, item names and descriptions) carried into
// the current judgement-table sections as they stand, their elements renamed
// to the current version: the classification codes of the file keep
// referring to them.
#pragma once

#include <string>

#include "common/element_reader.h"
#include "common/record_tables.h"

namespace borlex {

class JudgementTableCopy {
 public:
  // Looks at the next token of a file of formatCode; the lines of a
  // judgement table are appended to tables.judgementTables at its section.
  void Take(const XmlToken& t, int formatCode, ExchangeTables& tables);
  // Before another file.
  void Reset() { section_ = 0; }

 private:
  int section_ = 0;     // the section of the table being copied; 0 none
  std::string table_;   // its current element name
};

// The judgement-table section (12 ... 22, 46) whose start tag names element.
int JudgementSectionOf(const std::string& element);

}  // namespace borlex
