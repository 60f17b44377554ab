// The other documents management file OTHRFLS.XML: one record per document
// of the delivery (file name, software, content, comment), in the order the
// user gave the rows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/open_account.h"
#include <vector>

namespace borlex {

constexpr int kOthrFlsColumns = 4;
// ファイル名, ソフトウェア名, ファイル内容, その他コメント.
using OthrFlsRow = std::array<std::string, kOthrFlsColumns>;

struct OthrFlsFile {
  std::string guideline;  // 適用要領基準
  std::vector<OthrFlsRow> rows;
  std::string comment;    // コメント
};

// The whole file: six head lines, 6 lines for each row that holds a value
// (with or without its file name), in the given order (one empty record when
// no row does: the file holds one or more), then the three trailer lines.
std::string ComposeOthrFlsXml(const OthrFlsFile& file);

struct OthrFlsRead {
  bool marker = false;  // "OTHERFILES DTD_version" was found
  OthrFlsFile file;     // every record, in file order
  // What the open did not place as read, with where it stood: what has
  // no place in a row, numbers repaired or kept as no number.
  OpenAccount account;
};
// Reads any layout; each record's values by element name; the reading ends
// at <コメント>.
OthrFlsRead ReadOthrFlsXml(std::string_view text);

// What the open of bytes (a file of this kind about to be written) would
// name, drop or change: the save names it before writing (save_judge.h).
OpenAccount OthrFlsSaveFindings(const std::string& bytes);

}  // namespace borlex
