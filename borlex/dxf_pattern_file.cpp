#include "borlex/dxf_pattern_file.h"

#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {

std::string Field(const std::string& line, int n) {
  std::string out;
  GetCsvField(out, line, n);
  return out;
}

bool HasMark(const std::string& cell) { return plat::FindChar(cell, 'o') != std::string::npos; }

// A field read from quotes keeps them, so that its comma stays inside it.
std::string CsvField(const std::string& cell) {
  return plat::FindChar(cell, ',') != std::string::npos ? "\"" + cell + "\"" : cell;
}

}  // namespace

bool IsPatternGroupHeading(const std::string& text) {
  return plat::FindChar(text, '[') != std::string::npos || plat::FindChar(text, '{') != std::string::npos;
}

DxfPatternRow DxfPatternRowFromLine(const std::string& line) {
  DxfPatternRow row;
  row.name = Field(line, 1);
  if (IsPatternGroupHeading(line)) {
    row.heading = line;
    return row;
  }
  row.symbol = Field(line, 2);
  const std::string code = Field(line, 3);
  double value = 0;
  const NumberRead read = ReadNumberText(code, &value);
  // A code the number rule does not read ("12x") is shown and kept as it
  // stands, never cut to its first digits.
  if (read == NumberRead::NotNumber) row.number = TrimBlanks(code);
  if (HasNumber(read)) {
    const int number = ReadCellInteger(code);
    const int flag = plat::SaturateToInt((value - number) * 10 + 0.1);
    row.number = plat::Format("%d", number);
    if (flag & 1) row.density = "o";
    if (flag & 2) row.consistency = "o";
  }
  return row;
}

std::string DxfPatternLineFromRow(const DxfPatternRow& row) {
  // The whole heading line: its other fields are not shown but kept.
  if (!row.heading.empty()) return row.heading;
  if (IsPatternGroupHeading(row.name)) return row.name;
  std::string line = CsvField(row.name) + "," + CsvField(row.symbol) + ",";
  const NumberRead read = ReadNumberText(row.number);
  if (HasNumber(read)) {
    const int flag = (HasMark(row.density) ? 1 : 0) + (HasMark(row.consistency) ? 2 : 0);
    line += plat::Format("%d.%d", ReadCellInteger(row.number), flag);
  } else if (read == NumberRead::NotNumber) {
    line += CsvField(TrimBlanks(row.number));
  }
  return line;
}

bool ReadPatternFileLines(const std::string& path, std::vector<std::string>& lines) {
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return false;
  std::string line;
  while (in.ReadLine(line))
    if (!line.empty()) lines.push_back(line);
  return true;
}

bool WriteDxfPatternMap(const std::string& path, const std::vector<DxfPatternRow>& rows) {
  plat::fs::FileWriter out;
  if (!out.Create(path)) return false;
  for (const DxfPatternRow& row : rows) out.Write(DxfPatternLineFromRow(row) + "\r\n");
  return out.Close();
}

std::vector<std::string> PatternCatalogueCells(const std::string& line) {
  if (IsPatternGroupHeading(line)) return {Field(line, 1), "", ""};
  return {Field(line, 1), Field(line, 2), Field(line, 3)};
}

}  // namespace borlex
