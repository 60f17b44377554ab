/*
 * Names log record kinds and fields for messages, and enters in the current open account the rows
 * a reader refuses or repairs. Each entry carries LogSourceLine(), one counter shared by every
 * reader, so a feeder must set it before a row is checked. The depth checks read a field as a
 * number, classify it, range-check it and rewrite it in plain form. The order checks compare two
 * such fields.
 */
#include "common/log_account.h"

#include "common/log_fields.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

// Looked up linearly, so the first match wins. Two letters ('Q' and 'r') share one name, and only
// the letter tells them apart.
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

// Keyed by letter and field together. Gaps such as 'G' 5 or 'K' 3 fall back to the numbered name
// in LogFieldName.
struct FieldName {
  char letter;
  int field;
  const char* name;
};

// The fields of the records a reader may leave out whole, by letter and
// field (1 on); a field not listed is named by its number.
constexpr FieldName kFields[] = {
    {'A', 1, "下端深度"},   {'A', 2, "岩石土名"},     {'A', 3, "第二の岩石土名"}, {'A', 4, "色調名"},
    {'A', 5, "模様コード"}, {'A', 6, "第二の模様コード"}, {'A', 7, "作図フラグ"}, {'A', 8, "記号"},
    {'A', 9, "割合"},       {'A', 10, "前の結び"},    {'A', 11, "後の結び"},
    {'C', 1, "開始深度"},   {'C', 2, "打撃回数"},     {'C', 3, "0_10cm"},       {'C', 4, "10_20cm"},
    {'C', 5, "20_30cm"},    {'C', 6, "改行"},         {'C', 7, "備考"},
    {'c', 1, "深度"},       {'c', 2, "測定値"},       {'c', 3, "第二の測定値"}, {'c', 4, "区切り"},
    {'E', 1, "上端深度"},   {'E', 2, "下端深度"},     {'E', 3, "試料番号"},     {'E', 4, "採取方法"},
    {'E', 5, "試験名"},     {'E', 6, "作図フラグ"},
    {'e', 1, "下端深度"},   {'e', 2, "相対密度"},     {'e', 3, "相対稠度"},
    {'G', 1, "上端深度"},   {'G', 2, "下端深度"},     {'G', 3, "試験名"},       {'G', 4, "試験結果"},
    {'G', 6, "記入文字"},   {'G', 7, "文字位置"},     {'G', 8, "作図フラグ"},
    {'H', 1, "下端深度"},   {'H', 2, "孔径"},         {'H', 3, "孔壁保護"},     {'H', 4, "孔壁保護の理由"},
    {'H', 5, "送水"},       {'H', 6, "コアチューブ・ビット"}, {'H', 7, "作図フラグ"},
    {'I', 1, "深度"},       {'I', 2, "土質区分"},
    {'J', 1, "深度"},       {'J', 2, "月日"},
    {'K', 1, "上端深度"},   {'K', 2, "下端深度"},     {'K', 4, "記事"},         {'K', 5, "枠線"},
    {'N', 1, "上端深度"},   {'N', 2, "下端深度"},     {'N', 3, "地質時代"},
    {'n', 1, "上端深度"},   {'n', 2, "下端深度"},     {'n', 3, "地層・岩体区分"},
    {'O', 1, "深度"},       {'o', 1, "深度"},
    {'P', 1, "上端深度"},   {'P', 2, "下端深度"},     {'P', 3, "限界圧力"},     {'P', 4, "ルジオン値"},
    {'P', 5, "圧力開始点"}, {'P', 6, "注入量開始点"},
    {'P', 7, "圧力最大スケール"}, {'P', 8, "注入量最大スケール"}, {'P', 9, "作図フラグ"}, {'P', 10, "詳細データ"},
    {'R', 1, "上端深度"},   {'R', 2, "下端深度"},     {'R', 3, "判定結果"},
    {'r', 1, "深度"},       {'r', 2, "開始"},         {'r', 3, "値"},
    {'S', 1, "深度"},       {'S', 2, "色調"},         {'S', 8, "岩級区分"},
    {'T', 1, "深度"},       {'T', 2, "ケーシング"},
    {'V', 1, "上端深度"},   {'V', 2, "下端深度"},     {'V', 3, "破砕の性状"},
    {'W', 1, "水位"},       {'W', 2, "月日"},         {'W', 3, "備考"},         {'W', 4, "作図フラグ"},
    {'W', 7, "年"},
    {'w', 1, "水位"},       {'w', 2, "月日"},         {'w', 3, "備考"},
    {'Y', 1, "上端深度"},   {'Y', 2, "下端深度"},     {'Y', 3, "記事"},
};

// The place of a row: its record kind and field.
std::string Item(std::string_view record, std::string_view what) {
  // Item("X", "Y") gives "X Y". An empty what gives the record name alone, with no trailing blank.
  std::string item(record);
  if (!what.empty()) item += " " + std::string(what);
  return item;
}

}  // namespace

std::string LogRecordName(char letter) {
  for (const RecordName& r : kRecords)
    if (r.letter == letter) return r.name;
  // The cast keeps bytes 0x80 and above positive. A printable ASCII letter shows as itself ("記録
  // B"); anything else, such as byte 0x05 or a lead byte of a double-byte character, shows as two
  // hex digits ("記録 0x05"), so no control byte or half character reaches a message.
  const unsigned char b = static_cast<unsigned char>(letter);
  return b >= 0x21 && b <= 0x7E ? plat::Format("記録 %c", letter) : plat::Format("記録 0x%02X", b);
}

std::string LogFieldName(char letter, int field) {
  for (const FieldName& f : kFields)
    if (f.letter == letter && f.field == field) return f.name;
  // A pair missing from kFields, for example 'K' with field 3, gives "第3項目".
  return plat::Format("第%d項目", field);
}

std::string LogValueItem(char letter, int field, const std::string& value) {
  // One line: the line breaks of a note as blanks.
  std::string shown = TrimBlanks(value);
  // CR and LF each become one blank, so a CR LF inside a note shows as two blanks.
  for (char& ch : shown)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return LogRecordName(letter) + " " + LogFieldName(letter, field) + "「" + shown + "」";
}

int& LogSourceLine() {
  // A function-local static, created once, is shared by every caller. It is returned by reference
  // so a feeder can assign it: LogSourceLine() = n.
  static int line = 0;
  return line;
}

bool IsBlankLogRow(const std::string& line) {
  // The line is normalized first, so the blank forms NormalizeNumberText turns into plain ones
  // count as blanks here.
  return NormalizeNumberText(line).find_first_not_of(", \t") == std::string::npos;
}

void NameRowPastLimit(std::string_view record, int limit) {
  // The limit goes into the entry's text: record "X" with limit 100 gives "X (上限 100行)".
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
  // Nothing but blanks past the record's fields: nothing is entered, and the row may be placed.
  if (!HasFieldPast(line, fields)) return true;
  CurrentOpenAccount().Add(kAccountExtraFields, plat::Format("%s (%d項目)", std::string(record).c_str(), fields),
                           LogSourceLine());
  return false;
}

void NameBlankFieldsPast(const std::string& line, int fields, std::string_view record) {
  // A split with -1 takes every field. With fields 3, "1,2,3,," splits into 5 fields, none holding
  // data past the third, so it is named. "1,2,3" splits into 3 and is not. A row with data past
  // its fields is left to HasFieldPast's other caller.
  if (static_cast<int>(SplitCsvLine(line, -1, nullptr, true).size()) > fields && !HasFieldPast(line, fields))
    CurrentOpenAccount().Add(kAccountBlankFieldsPast, plat::Format("%s (%d項目)", std::string(record).c_str(), fields),
                             LogSourceLine());
}

bool TakeDepthField(std::string& field, std::string_view record, std::string_view what, DepthRule rule) {
  double value = 0;
  const NumberRead read = ReadNumberText(field, &value);
  switch (read) {
    case NumberRead::Empty:
      // An empty optional or level depth is cleared and accepted. An empty required one falls
      // through and is named as no number.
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
  // A negative depth passes only under Level. Both rules keep it within ±kDeepestLogDepth: -3
  // passes as a level and is named as an Optional depth; 10000.5 fails under every rule.
  if ((value < 0 && rule != DepthRule::Level) || value > kDeepestLogDepth || value < -kDeepestLogDepth) {
    CurrentOpenAccount().Add(kAccountOutOfRange, Item(record, what), LogSourceLine());
    return false;
  }
  // Both branches store the plain form; only a repaired read is named.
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
  // When either field is empty or no number, no order can be judged, and the row is let through.
  if (!HasNumber(ReadNumberText(depth, &d)) || !HasNumber(ReadNumberText(previous, &p))) return true;
  // Equal depths split the two modes: 2.0 after 2.0 fails strict and passes otherwise.
  return strict ? d > p : d >= p;
}

bool TakeDepthOrder(const std::string& depth, const std::string& previous, std::string_view record,
                    std::string_view what, bool strict) {
  // An out-of-order row is named under the out-of-range heading and not placed.
  if (DepthInOrder(depth, previous, strict)) return true;
  CurrentOpenAccount().Add(kAccountOutOfRange, Item(record, what), LogSourceLine());
  return false;
}

}  // namespace borlex
