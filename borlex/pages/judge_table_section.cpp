#include "borlex/pages/judge_table_section.h"

#include <algorithm>

#include "common/element_reader.h"
#include "common/line_breaks.h"
#include "common/strings.h"
#include "borlex/pages/judge_table_master.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "platform/fs.h"

namespace borlex {

namespace {

RecordValues CsvFields(const std::string& line, int count) {
  RecordValues fields(static_cast<std::size_t>(count));
  for (int n = 1; n <= count; ++n) GetCsvField(fields[static_cast<std::size_t>(n - 1)], line, n);
  return fields;
}

// A value as a master field holds it: its line breaks become blanks before
// the cleaning, which would drop them.
std::string MasterValue(const XmlToken& t) {
  if (t.kind == XmlToken::Kind::Empty) return " ";
  std::string v = DecodeXmlValue(t.value);
  v = StrReplaceAll(StrReplaceAll(StrReplaceAll(v, "\r\n", " "), "\n", " "), "\r", " ");
  return JudgeTableCellText(CleanEnteringText(v, false), CellBreaks::Kept);
}

bool IsValueToken(const XmlToken& t) {
  return t.kind == XmlToken::Kind::Element || t.kind == XmlToken::Kind::Empty;
}

}  // namespace

bool ReadCodeListLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  plat::fs::LineReader in;
  if (!in.Open(path, plat::fs::LineReader::kText)) return false;
  std::string line;
  while (in.ReadLine(line)) lines.push_back(line);
  return true;
}

std::string ComposeJudgeTableSection(int item, const std::vector<std::string>& lines) {
  std::string out;
  if (!IsMultiItemTable(item)) {
    if (item < 0 || item >= kJudgeTableItemCount) return out;
    const RecordFormat& format = JudgeTableTagTemplates[item];
    for (const std::string& line : lines)
      if (!line.empty()) AppendRecord(out, format, CsvFields(line, format.FieldCount()));
    return out;
  }
  if (lines.empty()) return out;
  const ItemJudgeTableFormat& table = ItemJudgeTableTagTemplates[item - kRockClassItem];
  const std::size_t count = std::min<std::size_t>(lines.size(), kItemTableListLines);
  AppendRecord(out, table.head, CsvFields(lines[0], table.head.FieldCount()));
  for (std::size_t i = 1; i < count; ++i) AppendRecord(out, table.row, CsvFields(lines[i], table.row.FieldCount()));
  out += table.endTag;
  out += "\r\n";
  return out;
}

std::string ComposeExportedMaster(int item, std::string_view sectionText, int& records) {
  records = 0;
  const bool multi = IsMultiItemTable(item);
  if (!multi && (item < 0 || item >= kJudgeTableItemCount)) return {};
  const RecordFormat& format =
      multi ? ItemJudgeTableTagTemplates[item - kRockClassItem].row : JudgeTableTagTemplates[item];
  const std::string nameTag = multi ? std::string(ItemJudgeTableTagTemplates[item - kRockClassItem].name) + "_項目名"
                                    : std::string();
  std::string out, header;
  int names = 0;
  bool headerWritten = false;
  RecordValues values(static_cast<std::size_t>(format.FieldCount()));
  int last = 0;  // the field matched last in this record
  ElementReader reader(sectionText);
  XmlToken t;
  while (reader.Next(t)) {
    if (t.kind == XmlToken::Kind::Start && t.name == format.Element()) {
      if (multi && !headerWritten) {
        out += header + "\r\n";
        headerWritten = true;
      }
      values.assign(values.size(), std::string());
      last = 0;
    } else if (t.kind == XmlToken::Kind::End && t.name == format.Element()) {
      if (IsNumericText(values[0]) > 0) {
        for (const std::string& v : values) out += v + ",";
        out += "\r\n";
        ++records;
      }
      values.assign(values.size(), std::string());
      last = 0;
    } else if (IsValueToken(t) && multi && t.name == nameTag) {
      if (names < kJudgeItemCount) {
        header += MasterValue(t) + ",";
        ++names;
      }
    } else if (IsValueToken(t)) {
      for (int k = last + 1; k <= format.FieldCount(); ++k)
        if (t.name == format.FieldAt(k).text) {
          values[static_cast<std::size_t>(k - 1)] = MasterValue(t);
          last = k;
          break;
        }
    }
  }
  return out;
}

}  // namespace borlex
