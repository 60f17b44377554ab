#include "common/log_account.h"

#include "common/log_fields.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

struct RecordName {
  char letter;
  const char* name;
};

// The records of the editor's and the JACIC logs by letter.
constexpr RecordName kRecords[] = {
    {'A', "地層"},           {'C', "標準貫入試験"},     {'c', "サウンディング"}, {'E', "試料採取"},
    {'e', "相対密度・相対稠度"}, {'F', "自由記入"},     {'G', "原位置試験"},     {'H', "孔径・孔壁保護"},
    {'I', "土質区分"},       {'J', "削孔状況"},         {'K', "観察記事"},       {'k', "備考"},
    {'N', "地質時代"},       {'n', "地層・岩体区分"},   {'m', "コア質量"},       {'O', "コア採取率"},
    {'o', "最大コア長・RQD"}, {'P', "ルジオン試験"},    {'Q', "トレーサー検層"}, {'R', "トレーサー判定"},
    {'r', "トレーサー検層"}, {'S', "岩級・コア区分"},   {'T', "ケーシング"},     {'t', "凡例"},
    {'U', "計測機器"},       {'V', "断層・すべり面"},   {'v', "破砕度"},         {'W', "孔内水位"},
    {'w', "水位観測"},       {'X', "作図項目"},         {'Y', "記事"},           {'Z', "標題"},
    {'z', "作図様式"},
};

// The place of a row: its record kind and field.
std::string Item(std::string_view record, std::string_view what) {
  std::string item(record);
  if (!what.empty()) item += " " + std::string(what);
  return item;
}

}  // namespace

std::string LogRecordName(char letter) {
  for (const RecordName& r : kRecords)
    if (r.letter == letter) return r.name;
  const unsigned char b = static_cast<unsigned char>(letter);
  return b >= 0x21 && b <= 0x7E ? plat::Format("記録 %c", letter) : plat::Format("記録 0x%02X", b);
}

int& LogSourceLine() {
  static int line = 0;
  return line;
}

bool IsBlankLogRow(const std::string& line) {
  return NormalizeNumberText(line).find_first_not_of(", \t") == std::string::npos;
}

void NameRowPastLimit(std::string_view record, int limit) {
  CurrentOpenAccount().Add(kAccountOverLimit, plat::Format("%s (上限 %d行)", std::string(record).c_str(), limit),
                           LogSourceLine());
}

void NameRowWithoutPlace(std::string_view record) {
  CurrentOpenAccount().Add(kAccountNoPlace, record, LogSourceLine());
}

void NameLinesBeforeSignature(const std::vector<std::string>& lines) {
  for (std::size_t n = 0; n < lines.size(); ++n)
    if (!IsBlankLogRow(lines[n]))
      CurrentOpenAccount().Add(kAccountNoPlace, kLineBeforeSignature, static_cast<int>(n) + 1);
}

void NameLoneQuote(std::string_view record) {
  CurrentOpenAccount().Add(kAccountLoneQuote, record, LogSourceLine());
}

bool TakeFieldCount(const std::string& line, int fields, std::string_view record) {
  if (!HasFieldPast(line, fields)) return true;
  CurrentOpenAccount().Add(kAccountExtraFields, plat::Format("%s (%d項目)", std::string(record).c_str(), fields),
                           LogSourceLine());
  return false;
}

void NameBlankFieldsPast(const std::string& line, int fields, std::string_view record) {
  if (static_cast<int>(SplitCsvLine(line, -1, nullptr, true).size()) > fields && !HasFieldPast(line, fields))
    CurrentOpenAccount().Add(kAccountBlankFieldsPast, plat::Format("%s (%d項目)", std::string(record).c_str(), fields),
                             LogSourceLine());
}

bool TakeDepthField(std::string& field, std::string_view record, std::string_view what, DepthRule rule) {
  double value = 0;
  const NumberRead read = ReadNumberText(field, &value);
  switch (read) {
    case NumberRead::Empty:
      if (rule != DepthRule::Required) {
        field.clear();
        return true;
      }
      [[fallthrough]];
    case NumberRead::NotNumber:
      CurrentOpenAccount().Add(kAccountNotNumber, Item(record, what), LogSourceLine());
      return false;
    case NumberRead::Plain:
    case NumberRead::Repaired: break;
  }
  if ((value < 0 && rule != DepthRule::Level) || value > kDeepestLogDepth || value < -kDeepestLogDepth) {
    CurrentOpenAccount().Add(kAccountOutOfRange, Item(record, what), LogSourceLine());
    return false;
  }
  if (read == NumberRead::Repaired) {
    field = NormalizeNumberText(field);
    CurrentOpenAccount().Add(kAccountFullWidthNumber, Item(record, what), LogSourceLine());
  } else {
    field = NormalizeNumberText(field);  // outer blanks only
  }
  return true;
}

bool DepthInOrder(const std::string& depth, const std::string& previous, bool strict) {
  double d = 0, p = 0;
  if (!HasNumber(ReadNumberText(depth, &d)) || !HasNumber(ReadNumberText(previous, &p))) return true;
  return strict ? d > p : d >= p;
}

bool TakeDepthOrder(const std::string& depth, const std::string& previous, std::string_view record,
                    std::string_view what, bool strict) {
  if (DepthInOrder(depth, previous, strict)) return true;
  CurrentOpenAccount().Add(kAccountOutOfRange, Item(record, what), LogSourceLine());
  return false;
}

}  // namespace borlex
