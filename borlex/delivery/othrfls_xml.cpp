#include "borlex/delivery/othrfls_xml.h"

#include <algorithm>

#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"

namespace borlex {

namespace {

const char* const kRecordElement = "その他電子情報";
// The value elements of a record, in file and column order.
const char* const kValueElements[kOthrFlsColumns] = {
    "電子データファイル名", "電子データ用ソフトウェア名", "電子データファイル内容", "その他コメント"};

}  // namespace

std::string ComposeOthrFlsXml(const OthrFlsFile& file) {
  std::string out = ManagementFileStart("<!DOCTYPE OTHERFILES SYSTEM \"OTHR0110.DTD\">",
                                        "<OTHERFILES DTD_version=\"1.10\">", file.guideline);
  // A row without a file name still holds its other values; only a row
  // with no value at all is no record. The file holds at least one.
  std::vector<const OthrFlsRow*> rows;
  for (const OthrFlsRow& row : file.rows)
    for (const std::string& value : row)
      if (!value.empty()) {
        rows.push_back(&row);
        break;
      }
  const OthrFlsRow empty{};
  if (rows.empty()) rows.push_back(&empty);
  for (const OthrFlsRow* row : rows) {
    out += TemplateLine(std::string("<") + kRecordElement + ">");
    for (int c = 0; c < kOthrFlsColumns; ++c) out += ElementLine(kValueElements[c], (*row)[c]);
    out += TemplateLine(std::string("</") + kRecordElement + ">");
  }
  out += ManagementFileEnd("OTHERFILES", file.comment);
  return out;
}

OthrFlsRead ReadOthrFlsXml(std::string_view text) {
  const ManagementXml xml = ReadManagementXml(text, {"OTHERFILES", kRecordElement, "コメント"});
  OthrFlsRead read;
  read.account = xml.account;
  TakeManagementBasics(xml, read);
  const std::vector<std::string_view> taken(std::begin(kValueElements), std::end(kValueElements));
  for (const auto& record : xml.records) {
    OthrFlsRow row;
    for (int c = 0; c < kOthrFlsColumns; ++c) row[c] = RecordValue(record, kValueElements[c]);
    AccountNotTaken(record, kRecordElement, taken, {}, read.account);
    // A record with no value at all is the one a file without rows holds: no row.
    if (std::any_of(row.begin(), row.end(), [](const std::string& v) { return !v.empty(); }))
      read.file.rows.push_back(std::move(row));
  }
  AccountOutsideNotTaken(xml, read.account);
  return read;
}

OpenAccount OthrFlsSaveFindings(const std::string& bytes) {
  return ReopenFindings(bytes, ReadOthrFlsXml, [](const OthrFlsRead& back) { return ComposeOthrFlsXml(back.file); });
}

}  // namespace borlex
