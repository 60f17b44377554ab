#include "borlex/import/import_dispatch.h"

#include "common/import_post.h"
#include "common/record_tables.h"
#include "common/log_fields.h"
#include "common/log_readers.h"
#include "borlex/import/old_bed_reader.h"

namespace borlex {

void ImportParseLine(int formatCode, std::string line) {
  line = WithoutLineEnd(std::move(line));
  switch (formatCode) {
    case 510:
      if (const int kind = ImportTivraLine(line, BoringTables()); kind >= 1) DensityConsistencyKind() = kind;
      return;
    case 480:
    case 490:
    case 500:
    case 600: ImportJacicLine(line, BoringTables()); return;
    default:
      if (formatCode >= 110 && formatCode <= 209) ImportOldBedLine(line, formatCode);
      return;
  }
}

void ImportParseText(int formatCode, std::string_view text) {
  OldBedReader().renumbered.clear();
  if (formatCode >= 110 && formatCode <= 209) {
    ImportOldBedText(text, formatCode);
    return;
  }
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t nl = text.find('\n', start);
    const std::size_t end = nl == std::string_view::npos ? text.size() : nl + 1;
    ImportParseLine(formatCode, std::string(text.substr(start, end - start)));
    start = end;
  }
}

void ImportPostProcess(int formatCode) { ImportPostProcess(formatCode, BoringTables(), DensityConsistencyKind()); }

}  // namespace borlex
