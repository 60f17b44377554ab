#include "borlex/delivery/boring_xml.h"

#include <algorithm>

#include "borlex/delivery/mgmt_file.h"
#include "borlex/delivery/save_judge.h"
#include "common/hole_codes.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// Where each grid column goes in the file: the template index that takes it.
// The record's templates are entries 7 to 37; the value templates among them
// follow the file's element order, which differs from the grid's in the
// first two (ボーリング名 comes before ボーリング連番).
constexpr int kRecordFirst = 7, kRecordLast = 37;
constexpr int kGuidelineLine = 5, kCommentLine = 38, kMakerTagLine = 39;

std::vector<std::string> BuildTagTable() {
  std::vector<std::string> t = {
      "",
      kXmlDeclarationLine,
      "<!DOCTYPE BORING SYSTEM \"BRG0200.DTD\">",
      "<BORING DTD_version=\"2.00\">",
      "<基礎情報>",
      "<適用要領基準>%s</適用要領基準>",
      "</基礎情報>",
      "<ボーリング情報>",
      "<ボーリング名>%s</ボーリング名>",
      "<ボーリング連番>%s</ボーリング連番>",
  };
  for (const char* line : kPositionLineTemplates) t.emplace_back(line);
  for (const char* line : {
           "<測地系>%s</測地系>",
           "<孔口標高>%s</孔口標高>",
           "<総削孔長>%s</総削孔長>",
           "<柱状図区分>%s</柱状図区分>",
           "<ボーリング交換用データ>",
           "<ボーリング交換用データファイル名>%s</ボーリング交換用データファイル名>",
           "<ボーリング交換用データ作成ソフトウェア名>%s</ボーリング交換用データ作成ソフトウェア名>",
           "</ボーリング交換用データ>",
           "<電子柱状図>",
           "<電子柱状図ファイル名>%s</電子柱状図ファイル名>",
           "<電子柱状図作成ソフトウェア名>%s</電子柱状図作成ソフトウェア名>",
           "</電子柱状図>",
           "<電子簡略柱状図>",
           "<電子簡略柱状図ファイル名>%s</電子簡略柱状図ファイル名>",
           "<電子簡略柱状図作成ソフトウェア名>%s</電子簡略柱状図作成ソフトウェア名>",
           "</電子簡略柱状図>",
           "<ボーリングコメント>%s</ボーリングコメント>",
           "</ボーリング情報>",
           "<コメント>%s</コメント>",
           "<ソフトメーカ用TAG>%s</ソフトメーカ用TAG>",
           "</BORING>",
           "",
       })
    t.emplace_back(line);
  return t;
}

bool TakesValue(const std::string& tmpl) { return tmpl.find("%s") != std::string::npos; }

// The element name of a template line ("<a>%s</a>" gives "a").
std::string TemplateName(const std::string& tmpl) { return GetElementText(tmpl, "<", ">"); }

// The grid column of each value template of a record, in file order.
constexpr int kFileOrderColumns[kBoringColumns] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};

// An empty field is written 0.00; what is no number as it stands.
std::string TwoDecimals(const std::string& text) { return TwoDecimalsOrAsTyped(text, "0.00"); }

// The columns that hold a number: 連番, the position's six parts, 孔口標高, 総削孔長.
bool IsNumericColumn(int column) {
  return column == kBrgSerial || (column >= kBrgLonDeg && column < kBrgLatDeg + 3) || column == kBrgElevation ||
         column == kBrgLength;
}

// The current list of 柱状図区分: code and name.
constexpr std::pair<int, const char*> kLogStyles[] = {
    {11, "土質（オールコア用）"}, {12, "土質（標準貫入試験用）"},   {21, "岩盤"},
    {31, "地すべり（オールコア用）"}, {32, "地すべり（標準貫入試験用）"}, {99, "その他"}};

// The earlier versions read: 1.50 calls the boring length 掘進長 and codes
// 測地系 with one digit; a 柱状図区分 given as a code of the current list
// becomes its name, as the grid holds it. Other words stay as they stand.
std::vector<CodeChange> LogStyleCodes() {
  std::vector<CodeChange> codes = OneDigitDatumCodes();
  for (const auto& [code, name] : kLogStyles) codes.push_back({"柱状図区分", plat::Format("%d", code), name});
  return codes;
}

const std::vector<VersionMapping>& BoringVersions() {
  static const std::vector<VersionMapping> versions = {
      {"1.50", {{"掘進長", "総削孔長"}}, LogStyleCodes()},
  };
  return versions;
}

}  // namespace

const std::vector<std::string>& BoringTagTable() {
  static const std::vector<std::string> table = BuildTagTable();
  return table;
}

std::string ComposeBoringXml(const BoringFile& file) {
  const auto& t = BoringTagTable();
  std::string out;
  for (int i = 1; i <= 6; ++i) out += TemplateLine(t[i], i == kGuidelineLine ? file.guideline : std::string());
  std::vector<std::size_t> order = SerialOrder(file.rows, kBrgSerial, [](const BoringRow& a, const BoringRow& b) {
    return ReadCellInteger(a[kBrgSerial]) < ReadCellInteger(b[kBrgSerial]);
  });
  // The file holds one boring or more: without a row, one empty record, which
  // reads back as no row (it holds no value).
  const bool none = file.rows.empty();
  if (none) order.push_back(0);
  for (std::size_t r : order) {
    BoringRow row = none ? BoringRow{} : file.rows[r];
    if (!none) {
      row[kBrgElevation] = TwoDecimals(row[kBrgElevation]);
      row[kBrgLength] = TwoDecimals(row[kBrgLength]);
    }
    int value = 0;
    for (int i = kRecordFirst; i <= kRecordLast; ++i) {
      if (!TakesValue(t[i])) out += TemplateLine(t[i]);
      else if (kFileOrderColumns[value] == kBrgComment) out += RepeatedElementLines(TemplateName(t[i]), row[kFileOrderColumns[value++]]);
      else out += TemplateLine(t[i], row[kFileOrderColumns[value++]]);
    }
  }
  out += RepeatedElementLines(TemplateName(t[kCommentLine]), file.comment);
  out += TemplateLine(t[kMakerTagLine], kSoftwareMakerTag);
  out += TemplateLine(t[40]);
  return out;
}

BoringRead ReadBoringXml(std::string_view text) {
  const ManagementXml xml = ReadManagementXml(text, {"BORING", "ボーリング情報", "コメント", &BoringVersions(), {"測地系"}});
  BoringRead read;
  read.account = xml.account;
  TakeManagementBasics(xml, read);
  const auto& t = BoringTagTable();
  std::vector<std::string> names;
  for (int i = kRecordFirst; i <= kRecordLast; ++i)
    if (TakesValue(t[i])) names.push_back(TemplateName(t[i]));
  const std::vector<std::string_view> taken(names.begin(), names.end());
  for (const auto& record : xml.records) {
    BoringRow row;
    for (std::size_t v = 0; v < names.size(); ++v) {
      const int column = kFileOrderColumns[v];
      row[column] = column == kBrgComment ? RecordRepeated(record, names[v]) : RecordValue(record, names[v]);
      if (IsNumericColumn(column))
        row[column] = NumericFieldValue(row[column], ElementPath("ボーリング情報", names[v]), record.LineOf(names[v]),
                                        read.account, column != kBrgSerial);
    }
    AccountNotTaken(record, "ボーリング情報", taken, {"ボーリングコメント"}, read.account);
    // Every record holding a value is a row, with its 連番 or without one.
    if (HoldsAnyValue(row)) read.file.rows.push_back(std::move(row));
  }
  AccountOutsideNotTaken(xml, read.account);
  return read;
}

const std::array<const char*, kBedHeaderValues>& BoringBedTagTable() {
  static const std::array<const char*, kBedHeaderValues> table = {
      "ボーリング名", "ボーリング連番", "経度_度", "経度_分", "経度_秒", "緯度_度",
      "緯度_分",     "緯度_秒",       "測地系",  "孔口標高", "総削孔長", "柱状図様式",
  };
  return table;
}

BedHeader ReadBedHeader(std::string_view text) {
  const ManagementXml xml = ReadManagementXml(text, {"ボーリング情報", "", ""});
  BedHeader header;
  header.marker = xml.marker;
  for (int i = 0; i < kBedHeaderValues; ++i) header.values[i] = xml.Outside(BoringBedTagTable()[i]);
  return header;
}

std::string ConvertLogStyleCode(const std::string& code) {
  if (code.empty()) return code;
  // A 柱状図様式 of 2 is rock as well.
  // A code read whole ("2", "２"); a text that is no code stays as written.
  double number = 0;
  if (!ReadCodeNumber(code, &number)) return code;
  const int value = number == 2 ? 21 : plat::SaturateToInt(number);
  for (const auto& [known, name] : kLogStyles)
    if (known == value) return name;
  return code;
}

std::string MakeFileName(const std::string& prefix, const std::string& serial, const std::string& current,
                         bool& serialMissing) {
  serialMissing = false;
  std::string result = "X";
  if (!current.empty()) {
    std::string base;
    StrBeforeOrAll(base, current, ".");
    if (base.size() == 7 && IsNumericText(base.substr(3)) == 1) return base;
    result = current;
  }
  // A serial read whole: "12a" is none.
  if (double number = 0; ReadCodeNumber(serial, &number))
    return prefix + plat::Format("%04d", plat::SaturateToInt(number));
  serialMissing = true;
  return result;
}

OpenAccount BoringSaveFindings(const std::string& bytes) {
  return ReopenFindings(bytes, ReadBoringXml, [](const BoringRead& back) { return ComposeBoringXml(back.file); });
}

}  // namespace borlex
