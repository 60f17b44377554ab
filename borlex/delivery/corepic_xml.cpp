#include "borlex/delivery/corepic_xml.h"

#include <algorithm>

#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

const char* const kRecordElement = "ボーリングコア写真情報";

// The value elements of a record in file order, each with its grid column.
struct RecordElement {
  const char* name;
  int column;
};
constexpr RecordElement kRecordElements[] = {
    {"写真ファイル名", kPicFile}, {"ボーリング名", kPicName},   {"ボーリング連番", kPicSerial},
    {"コア上端深度", kPicTop},    {"コア下端深度", kPicBottom}, {"撮影年月日", kPicDate},
    {"撮影時間", kPicDate + 1},   {"撮影日天候", kPicDate + 2}, {"撮影箇所", kPicDate + 3},
    {"ボーリングコア写真コメント", kPicComment},
};

// 1.10 names the record デジタルコア写真情報 and its comment コア写真コメント.
const std::vector<VersionMapping> kCorePicVersions = {
    {"1.10", {{"デジタルコア写真情報", kRecordElement}, {"コア写真コメント", "ボーリングコア写真コメント"}}, {}},
};

// The order of the file: serial, then "C" before "R", then photo serial.
bool SavesBefore(const CorePicRow& a, const CorePicRow& b) {
  const int sa = ReadCellInteger(a[kPicSerial]), sb = ReadCellInteger(b[kPicSerial]);
  if (sa != sb) return sa < sb;
  const bool ra = IsContinuousKind(a[kPicKind]), rb = IsContinuousKind(b[kPicKind]);
  if (ra != rb) return rb;
  return ReadCellInteger(a[kPicPhoto]) < ReadCellInteger(b[kPicPhoto]);
}

// Bytes [from, from + count) of text, widened so that no character is cut.
std::string WholeChars(const std::string& text, std::size_t from, std::size_t count) {
  std::size_t begin = 0;
  while (begin < from && begin < text.size()) {
    const std::size_t next = begin + plat::CharLength(text, begin);
    if (next > from) break;
    begin = next;
  }
  std::size_t end = begin;
  while (end < text.size() && end < from + count) end += plat::CharLength(text, end);
  return text.substr(begin, std::min(end, text.size()) - begin);
}

}  // namespace

const char* const kShortPhotoNameHeading =
    "写真ファイル名が 6 バイトに満たないため, 読み込まなかったボーリングコア写真情報があります.";

bool IsContinuousKind(const std::string& kind) { return kind.find('R') != std::string::npos; }

std::string ComposeCorePicXml(const CorePicFile& file) {
  std::string out = ManagementFileStart("<!DOCTYPE COREPICTURE SYSTEM \"CPIC0200.DTD\">",
                                        "<COREPICTURE DTD_version=\"2.00\">", file.guideline);
  std::vector<std::size_t> order = SerialOrder(file.rows, kPicSerial, SavesBefore);
  // The file holds one photo or more: without a row, one empty record, which
  // reads back as no row (its file name is too short).
  const bool none = file.rows.empty();
  if (none) order.push_back(0);
  for (std::size_t r : order) {
    CorePicRow row = none ? CorePicRow{} : file.rows[r];
    if (!none) {
      row[kPicSerial] = FourDigitSerial(row[kPicSerial]);
      row[kPicTop] = TwoDecimalsOrAsTyped(row[kPicTop], "0.00");
      row[kPicBottom] = TwoDecimalsOrAsTyped(row[kPicBottom], "0.00");
    }
    out += TemplateLine(std::string("<") + kRecordElement + ">");
    for (const RecordElement& e : kRecordElements) out += ElementLine(e.name, row[e.column]);
    out += TemplateLine(std::string("</") + kRecordElement + ">");
  }
  out += ManagementFileEnd("COREPICTURE", file.comment);
  return out;
}

CorePicRead ReadCorePicXml(std::string_view text) {
  const ManagementXml xml = ReadManagementXml(text, {"COREPICTURE", kRecordElement, "コメント", &kCorePicVersions});
  CorePicRead read;
  read.account = xml.account;
  TakeManagementBasics(xml, read);
  std::vector<std::string_view> taken;
  for (const RecordElement& e : kRecordElements) taken.push_back(e.name);
  for (const auto& record : xml.records) {
    CorePicRow row;
    for (const RecordElement& e : kRecordElements) {
      row[e.column] = RecordValue(record, e.name);
      if (e.column == kPicSerial || e.column == kPicTop || e.column == kPicBottom)
        row[e.column] = NumericFieldValue(row[e.column], ElementPath(kRecordElement, e.name), record.LineOf(e.name),
                                          read.account, e.column != kPicSerial);
      if (e.column == kPicDate)
        row[e.column] = DateFieldValue(row[e.column], ElementPath(kRecordElement, e.name), record.LineOf(e.name),
                                       read.account);
    }
    AccountNotTaken(record, kRecordElement, taken, {}, read.account);
    const std::string& name = row[kPicFile];
    // A name too short to hold kind, serial and photo serial is no photo;
    // one holding any value is named (the empty record is a file's way of
    // holding none).
    if (name.size() < 6) {
      if (HoldsAnyValue(row))
        read.account.Add(kShortPhotoNameHeading,
                         "連番 " + row[kPicSerial] + " コア " + row[kPicTop] + "〜" + row[kPicBottom] + "m",
                         record.line);
      continue;
    }
    row[kPicPhoto] = WholeChars(name, 5, 3);
    row[kPicKind] = WholeChars(name, 0, 1);
    read.file.rows.push_back(std::move(row));
  }
  AccountOutsideNotTaken(xml, read.account);
  return read;
}

std::string ProposedPhotoName(const std::string& kindLetter, const std::string& serial, const std::string& photo) {
  return kindLetter + plat::Format("%04d", ReadCellInteger(serial)) + plat::Format("%03d", ReadCellInteger(photo));
}

bool IsPhotoExtension(const std::string& extension) { return extension.size() >= 2 && extension[0] == '.'; }

OpenAccount CorePicSaveFindings(const std::string& bytes) {
  return ReopenFindings(bytes, ReadCorePicXml, [](const CorePicRead& back) { return ComposeCorePicXml(back.file); });
}

}  // namespace borlex
