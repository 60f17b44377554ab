// The core photo management file COREPIC.XML: one record per photograph of
// boring cores, in the columns of the dialog's grid. The photo serial and the
// kind are not elements of their own: they live in the photo file name
// (kind letter, boring serial "%04d", photo serial "%03d", extension).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "common/open_account.h"
#include <vector>

namespace borlex {

constexpr int kCorePicColumns = 12;
// Grid columns, counted from 0.
enum CorePicColumn : int {
  kPicSerial = 0,    // ボーリング連番
  kPicPhoto = 1,     // 写真連番
  kPicKind = 2,      // "C" core photo, "R" continuous core photo
  kPicFile = 3,      // 写真ファイル名
  kPicName = 4,      // ボーリング名
  kPicTop = 5,       // コア上端深度
  kPicBottom = 6,    // コア下端深度
  kPicDate = 7,      // 撮影年月日; 撮影時間 8, 撮影日天候 9, 撮影箇所 10
  kPicComment = 11,  // ボーリングコア写真コメント
};

using CorePicRow = std::array<std::string, kCorePicColumns>;

struct CorePicFile {
  std::string guideline;  // 適用要領基準
  std::vector<CorePicRow> rows;
  std::string comment;    // コメント
};

// Whether a kind cell names the continuous core photo (it holds "R").
bool IsContinuousKind(const std::string& kind);

// The whole file: six head lines; 12 lines for each row in ascending boring
// serial, for one serial its "C" photos before its "R" photos, each kind in
// ascending photo serial (equal rows in the given order); the rows without a
// numeric serial after them in the given order; then the three trailer
// lines. A numeric serial is written "%04d" (any other serial as it stands,
// an empty one empty), the depths "%.2f". A row's
// date, time, weather and place are written as they stand: the dialog keeps
// them empty for a photo it adds as continuous, and a file's are carried.
std::string ComposeCorePicXml(const CorePicFile& file);

// The heading under which an open names a record left out for a photo file
// name too short to hold kind, serial and photo serial.
extern const char* const kShortPhotoNameHeading;

struct CorePicRead {
  bool marker = false;  // "COREPICTURE DTD_version" was found
  CorePicFile file;     // records whose photo file name has 6 bytes or more
  // What the open did not place as read, with where it stood: what has
  // no place in a row, numbers repaired or kept as no number.
  OpenAccount account;
};
// Reads any layout; each record's values by element name; the reading ends
// at <コメント>. The photo serial is bytes 5 to 7 of the file name, the kind
// its first character.
CorePicRead ReadCorePicXml(std::string_view text);

// The name proposed for a photo: kind letter + "%04d" serial + "%03d" photo,
// each read by the number rule (a text that is no number gives 0, as none).
std::string ProposedPhotoName(const std::string& kindLetter, const std::string& serial, const std::string& photo);

// Whether an extension is fit for a photo file name: 2 bytes or more, led by ".".
bool IsPhotoExtension(const std::string& extension);

// What the open of bytes (a file of this kind about to be written) would
// name, drop or change: the save names it before writing (save_judge.h).
OpenAccount CorePicSaveFindings(const std::string& bytes);

}  // namespace borlex
