// The boring management file BORING.XML: one record per borehole, in the
// columns of the dialog's grid; and the header of a boring exchange file
// BEDnnnn.XML that the dialog takes into its fields.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/open_account.h"
#include <vector>

namespace borlex {

constexpr int kBoringColumns = 19;
// Grid columns, counted from 0.
enum BoringColumn : int {
  kBrgSerial = 0,      // ボーリング連番
  kBrgName = 1,        // ボーリング名
  kBrgLonDeg = 2,      // 経度 degrees, minutes, seconds: 2, 3, 4
  kBrgLatDeg = 5,      // 緯度: 5, 6, 7
  kBrgDatum = 8,       // 測地系
  kBrgElevation = 9,   // 孔口標高
  kBrgLength = 10,     // 総削孔長
  kBrgLogStyle = 11,   // 柱状図区分
  kBrgBedFile = 12,    // then its software 13; PDF 14, 15; P21 16, 17
  kBrgComment = 18,    // ボーリングコメント
};

using BoringRow = std::array<std::string, kBoringColumns>;

struct BoringFile {
  std::string guideline;  // 適用要領基準
  std::vector<BoringRow> rows;
  std::string comment;    // コメント (JoinRepeated when several)
};

// The line templates of the file, in order; those holding "%s" take a value.
const std::vector<std::string>& BoringTagTable();

// The whole file: six head lines, 31 lines for each row in ascending integer
// value of its 連番 (equal values in the given order, the 連番 as typed; the
// rows without a numeric 連番 after them in the given order), 孔口標高 and
// 総削孔長 "%.2f", then the three trailer lines.
std::string ComposeBoringXml(const BoringFile& file);

struct BoringRead {
  bool marker = false;  // "BORING DTD_version" was found
  BoringFile file;      // every record holding a value, in file order
  // What the open did not place as read, with where it stood: what has
  // no place in a row, numbers repaired or kept as no number.
  OpenAccount account;
};
// Reads any layout; each record's values by element name; the reading ends
// at <コメント> (the ones that follow it read too). Repeated ボーリングコメント
// and コメント are held in their one field (JoinRepeated).
BoringRead ReadBoringXml(std::string_view text);

// The header of a boring exchange file: the values of BoringBedTagTable.
constexpr int kBedHeaderValues = 12;
struct BedHeader {
  bool marker = false;  // "ボーリング情報 DTD_version"
  std::array<std::string, kBedHeaderValues> values;  // ボーリング名, ボーリング連番, ... 柱状図様式
};
const std::array<const char*, kBedHeaderValues>& BoringBedTagTable();
BedHeader ReadBedHeader(std::string_view text);

// The 柱状図様式 code of an exchange file as the 柱状図区分 name; a code of no
// style, or a text that is no whole number, as it stands.
std::string ConvertLogStyleCode(const std::string& code);

// The base name a file-name button proposes from its prefix, the serial and
// the field's current name. serialMissing: the serial was empty or no whole
// number ("12a") and the name was not kept (message 4021).
std::string MakeFileName(const std::string& prefix, const std::string& serial, const std::string& current,
                         bool& serialMissing);

// What the open of bytes (a file of this kind about to be written) would
// name, drop or change: the save names it before writing (save_judge.h).
OpenAccount BoringSaveFindings(const std::string& bytes);

}  // namespace borlex
