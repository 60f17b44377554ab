// Judgement-table masters: the user's own tables of 9xx codes of the geology
// classification items, in the data folder's Mst folder, CP932 with CR LF.
//
// Multi-item layout (T1 rock class, G6 fracture zone degree): line 1 the six
// item names, then rows of eight fields: code, 区分 or 記号, 説明1 to 説明6.
// Single-description layout (G1 to G5): no header; rows of four fields: code,
// 記号, 区分, 説明, line breaks of the description written as "\n".
#pragma once

#include <string>
#include <vector>

namespace borlex {

enum class JudgeTableLayout { MultiItem, SingleDescription };

constexpr int kJudgeItemCount = 6;  // item names of the multi-item layout

// Fields of a row: 8 (multi-item) or 4 (single description).
int JudgeTableFieldCount(JudgeTableLayout layout);

struct JudgeTable {
  std::vector<std::string> itemNames;          // multi-item: six names
  std::vector<std::vector<std::string>> rows;  // each of JudgeTableFieldCount fields
};

enum class MasterReadResult {
  Read,
  NotFound,       // the file cannot be opened
  NotJudgeTable,  // single description: a line before the first row has no code 1 to 999
};

// Reads a master whole: every line, whatever its length. Multi-item: line 1 is
// always the header; a later line is a row when its first field starts like a
// number. Single description: the same rows, but until the first row every
// line must start with a code from 1 to 999, or reading stops with nothing
// (NotJudgeTable). Fields are taken as comma-separated fields (a comma in
// double quotes does not split; quotes are dropped), so trailing commas, as
// the classification page's export writes, are harmless. "\n" in a
// description stays the two characters.
MasterReadResult ReadJudgeTableMaster(const std::string& path, JudgeTableLayout layout, JudgeTable& table);
// The same from the lines of a master held in memory (never NotFound).
MasterReadResult ReadJudgeTableMasterLines(const std::vector<std::string>& lines, JudgeTableLayout layout,
                                           JudgeTable& table);

// The master as OK writes it: the header (multi-item), then every row whose
// code starts like a number, in ascending code order (equal codes in table
// order), the code "%03d" of its integer value. Commas in the names and the
// text fields are written as "、" and line breaks in a description as "\n",
// so that the file reads back as it was written.
std::string ComposeJudgeTableMaster(const JudgeTable& table, JudgeTableLayout layout);

// The file as 名前を付けて保存 writes it: the header (multi-item), then every
// row in table order, empty ones included, the code as it stands; commas and
// line breaks as in ComposeJudgeTableMaster.
std::string ComposeJudgeTableSaveAs(const JudgeTable& table, JudgeTableLayout layout);

// A free-text field as a master holds it: CR LF (or a lone LF) as "\n",
// "," as "、".
std::string MasterFieldText(const std::string& text);

}  // namespace borlex
