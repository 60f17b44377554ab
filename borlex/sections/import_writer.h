// What a section's import writer receives and writes: the section table names
// one writer per section (borlex/import/section_writer.h defines them).
#pragma once

#include <string>

#include "borlex/sections/record_codec.h"
#include "common/record_tables.h"

namespace borlex {

// What a section's import writer reads: the tables, the section, and the
// layout of section 11 the import found.
struct ImportSource {
  const ExchangeTables& tables;
  int section;
  int densityConsistencyKind;
};

// The work file being composed: records through the record codec, and the
// free-information lines as they stand; every line ended by CR LF.
class WorkFile {
 public:
  void Line(const std::string& line) {
    bytes_ += line;
    bytes_ += "\r\n";
  }
  // Numbers of an exchange file keep every digit they were read with (a
  // log's are written in the fields' formats).
  explicit WorkFile(RecordDigits digits = RecordDigits::Formatted) : digits_(digits) {}
  void Record(const RecordFormat& format, const RecordValues& values) { AppendRecord(bytes_, format, values, digits_); }
  std::string& Bytes() { return bytes_; }

 private:
  std::string bytes_;
  RecordDigits digits_;
};

using ImportWriter = void (*)(WorkFile& out, const ImportSource& source);

}  // namespace borlex
