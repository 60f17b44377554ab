/*
 * Reads and writes judgement-table masters as comma-separated lines. Reading cuts each line into a
 * fixed number of fields with LineFields: six for the multi-item header, and eight or four for a
 * row depending on the layout. Both compose functions write the header through AppendHeader. They
 * then pad each row to the layout's field count and write it through AppendRow, which passes the
 * text fields through MasterFieldText. The OK form keeps only rows whose code reads as a number,
 * sorts them and writes the code as "%03d"; the save-as form keeps every row in table order.
 */
#include "borlex/pages/judge_table_master.h"

#include <algorithm>

#include "common/line_breaks.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {


// The first count fields of a line ("" for those it lacks), in one pass.
std::vector<std::string> LineFields(const std::string& line, int count) {
  // The vector is sized up front, so fields the line lacks stay "" and fields past count are never
  // read; a return of 0 from SplitCsvField ends the split early.
  std::vector<std::string> fields(static_cast<std::size_t>(count));
  std::string rest = line;
  for (auto& field : fields) {
    const int next = SplitCsvField(field, rest);
    if (next == 0) break;
    // Dropping the consumed characters makes the next split start at the following field.
    rest.erase(0, static_cast<std::size_t>(next));
  }
  return fields;
}

// The fields that hold free text: all but the code.
void AppendRow(std::string& out, const std::vector<std::string>& row, const std::string& code) {
  // The code is written exactly as the caller passes it: the OK form passes its "%03d" text, the
  // save-as form its converted cell.
  out += code;
  for (std::size_t f = 1; f < row.size(); ++f) out += "," + MasterFieldText(row[f]);
  out += "\r\n";
}

void AppendHeader(std::string& out, const JudgeTable& table, JudgeTableLayout layout) {
  // The single-description layout has no header line.
  if (layout != JudgeTableLayout::MultiItem) return;
  for (int i = 0; i < kJudgeItemCount; ++i) {
    if (i > 0) out += ",";
    // Missing names leave empty fields, so the header keeps six of them: two names "A" and "B"
    // give "A,B,,,,".
    if (static_cast<std::size_t>(i) < table.itemNames.size()) out += MasterFieldText(table.itemNames[i]);
  }
  out += "\r\n";
}

std::vector<std::string> Padded(const std::vector<std::string>& row, JudgeTableLayout layout) {
  std::vector<std::string> padded = row;
  // Every written row then has exactly the layout's field count: a three-field row in the single
  // layout gains an empty fourth, and extra fields are dropped.
  padded.resize(static_cast<std::size_t>(JudgeTableFieldCount(layout)));
  return padded;
}

}  // namespace

int JudgeTableFieldCount(JudgeTableLayout layout) { return layout == JudgeTableLayout::MultiItem ? 8 : 4; }

std::string MasterFieldText(const std::string& text) {
  return JudgeTableCellText(text, CellBreaks::Stored);
}

MasterReadResult ReadJudgeTableMaster(const std::string& path, JudgeTableLayout layout, JudgeTable& table) {
  // Reset first, so a file that cannot be opened leaves an empty table behind.
  table = {};
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return MasterReadResult::NotFound;
  std::vector<std::string> lines;
  std::string line;
  while (in.ReadLine(line)) lines.push_back(line);
  return ReadJudgeTableMasterLines(lines, layout, table);
}

MasterReadResult ReadJudgeTableMasterLines(const std::vector<std::string>& lines, JudgeTableLayout layout,
                                           JudgeTable& table) {
  table = {};
  const int count = JudgeTableFieldCount(layout);
  bool first = true;
  for (const std::string& line : lines) {
    if (layout == JudgeTableLayout::MultiItem && first) {
      first = false;
      table.itemNames = LineFields(line, kJudgeItemCount);
      continue;
    }
    std::vector<std::string> fields = LineFields(line, count);
    // This check runs only while no row has been kept. For example, a first line starting "1000"
    // or "0" stops the whole read.
    if (layout == JudgeTableLayout::SingleDescription && table.rows.empty()) {
      const int code = ReadCellInteger(fields[0]);
      if (code < 1 || code > 999) {
        table.rows.clear();
        return MasterReadResult::NotJudgeTable;
      }
    }
    // Other lines, such as blank ones, are skipped without error.
    if (HoldsNumberOrNumberLike(fields[0])) table.rows.push_back(std::move(fields));
  }
  return MasterReadResult::Read;
}

std::string ComposeJudgeTableMaster(const JudgeTable& table, JudgeTableLayout layout) {
  std::vector<std::size_t> order;
  for (std::size_t r = 0; r < table.rows.size(); ++r)
    if (!table.rows[r].empty() && HoldsNumberOrNumberLike(table.rows[r][0])) order.push_back(r);
  // Codes by the number rule; a code it does not read ("12x") is written as
  // typed, after the codes it reads.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return WholeNumberCellLess(table.rows[a][0], table.rows[b][0]);
  });
  std::string out;
  AppendHeader(out, table, layout);
  for (std::size_t r : order) {
    const std::vector<std::string> row = Padded(table.rows[r], layout);
    // Example: code "7" is written as "007", while a code the number rule does not read is written
    // as typed.
    const bool code = HasNumber(ReadNumberText(row[0]));
    AppendRow(out, row, code ? plat::Format("%03d", ReadCellInteger(row[0])) : row[0]);
  }
  return out;
}

std::string ComposeJudgeTableSaveAs(const JudgeTable& table, JudgeTableLayout layout) {
  std::string out;
  AppendHeader(out, table, layout);
  for (const auto& r : table.rows) {
    const std::vector<std::string> row = Padded(r, layout);
    // Unlike the OK form, the code also goes through MasterFieldText, so a comma in it becomes
    // "、".
    AppendRow(out, row, MasterFieldText(row[0]));
  }
  return out;
}

}  // namespace borlex
