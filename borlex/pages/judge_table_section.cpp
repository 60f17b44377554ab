/*
 * Turns the lines of a code list into judgement-table section text, and walks such text back into
 * master lines or code/symbol entries. ComposeJudgeTableSection picks the record format by item
 * index: G1 to G5 use one record format per line, while T1 and G6 use a head record, row records
 * and an end tag. WalkJudgeTable feeds ElementReader tokens to three callbacks (item name, record
 * start, record end). ComposeExportedMaster and JudgeTableEntries are built on that walk.
 * EntriesNotIn compares two entry lists by code value through CodeKey.
 */
#include "borlex/pages/judge_table_section.h"

#include <algorithm>
#include <set>

#include "common/element_reader.h"
#include "common/line_breaks.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/pages/judge_table_master.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {

RecordValues CsvFields(const std::string& line, int count) {
  RecordValues fields(static_cast<std::size_t>(count));
  // GetCsvField counts fields from 1, so field n fills slot n-1.
  for (int n = 1; n <= count; ++n) GetCsvField(fields[static_cast<std::size_t>(n - 1)], line, n);
  return fields;
}

// A value as a master field holds it: its line breaks become blanks before
// the cleaning, which would drop them.
std::string MasterValue(const XmlToken& t) {
  // An empty element becomes a single blank rather than "", so the field is not empty in the
  // master.
  if (t.kind == XmlToken::Kind::Empty) return " ";
  std::string v = DecodeXmlValue(t.value);
  // CR LF is replaced before the lone LF and CR, so one line break becomes one blank rather than
  // two.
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
    // An index outside the single-description items yields an empty section.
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
  // The end tag is written once, after all rows.
  out += table.endTag;
  out += "\r\n";
  return out;
}

namespace {

// Walks the records of a judgement-table section: name(value) for each item
// name (T1, G6), start() at each record's start, end(values) at its end with
// the values of its fields as a master holds them.
template <typename OnName, typename OnStart, typename OnEnd>
bool WalkJudgeTable(int item, std::string_view sectionText, OnName name, OnStart start, OnEnd end) {
  const bool multi = IsMultiItemTable(item);
  // For an unknown single item, no callback runs and false is returned.
  if (!multi && (item < 0 || item >= kJudgeTableItemCount)) return false;
  const RecordFormat& format =
      multi ? ItemJudgeTableTagTemplates[item - kRockClassItem].row : JudgeTableTagTemplates[item];
  // The item-name elements are named after the table: its name followed by "_項目名".
  const std::string nameTag = multi ? std::string(ItemJudgeTableTagTemplates[item - kRockClassItem].name) + "_項目名"
                                    : std::string();
  RecordValues values(static_cast<std::size_t>(format.FieldCount()));
  // A value element matches only fields after the last one matched. For example, once field 2 is
  // filled, a later element named as field 1 in the same record is ignored.
  int last = 0;  // the field matched last in this record
  ElementReader reader(sectionText);
  XmlToken t;
  while (reader.Next(t)) {
    // Values and the field position are reset at both the start and the end of a record, so values
    // found outside records never reach end().
    if (t.kind == XmlToken::Kind::Start && t.name == format.Element()) {
      start();
      values.assign(values.size(), std::string());
      last = 0;
    } else if (t.kind == XmlToken::Kind::End && t.name == format.Element()) {
      end(values);
      values.assign(values.size(), std::string());
      last = 0;
    } else if (IsValueToken(t) && multi && t.name == nameTag) {
      name(MasterValue(t));
    } else if (IsValueToken(t)) {
      for (int k = last + 1; k <= format.FieldCount(); ++k)
        if (t.name == format.FieldAt(k).text) {
          values[static_cast<std::size_t>(k - 1)] = MasterValue(t);
          last = k;
          break;
        }
    }
  }
  return true;
}

// A code compared by value when the number rule reads it ("013" is "13").
std::string CodeKey(const std::string& code) {
  // Example: "013" and "13" both give "13"; text the number rule does not read is compared as it
  // stands.
  return HasNumber(ReadNumberText(code)) ? std::to_string(ReadCellInteger(code)) : code;
}

}  // namespace

std::string ComposeExportedMaster(int item, std::string_view sectionText, int& records) {
  records = 0;
  const bool multi = IsMultiItemTable(item);
  std::string out, header;
  int names = 0;
  bool headerWritten = false;
  WalkJudgeTable(
      item, sectionText,
      [&](const std::string& name) {
        // Only the first six names reach the header; later name elements are dropped.
        if (names < kJudgeItemCount) {
          header += name + ",";
          ++names;
        }
      },
      [&] {
        // The header is written at the first record's start, so the names must come before it. A
        // section with no record writes no header.
        if (multi && !headerWritten) {
          out += header + "\r\n";
          headerWritten = true;
        }
      },
      [&](const RecordValues& values) {
        // A record whose code IsNumericText does not rate above 0 is left out and not counted.
        if (IsNumericText(values[0]) <= 0) return;
        // Every value, the last included, is followed by a comma, so each line ends in ",".
        for (const std::string& v : values) out += v + ",";
        out += "\r\n";
        ++records;
      });
  return out;
}

std::vector<JudgeTableEntry> JudgeTableEntries(int item, std::string_view sectionText) {
  std::vector<JudgeTableEntry> entries;
  WalkJudgeTable(
      item, sectionText, [](const std::string&) {}, [] {},
      [&](const RecordValues& values) { entries.push_back({values[0], values.size() > 1 ? values[1] : ""}); });
  return entries;
}

std::vector<JudgeTableEntry> EntriesNotIn(const std::vector<JudgeTableEntry>& before,
                                          const std::vector<JudgeTableEntry>& after) {
  std::set<std::string> kept;
  // A set of code keys, so duplicate codes in after count once.
  for (const JudgeTableEntry& e : after) kept.insert(CodeKey(e.code));
  std::vector<JudgeTableEntry> lost;
  // Entries keep the order of before, and a duplicated code there is reported once per entry.
  for (const JudgeTableEntry& e : before)
    if (!kept.count(CodeKey(e.code))) lost.push_back(e);
  return lost;
}

}  // namespace borlex
