#include "borlex/sections/record_codec.h"

#include <cassert>

#include "borlex/sections/value_blanks.h"
#include "common/element_reader.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace {

void AppendElement(std::string& out, std::string_view name, const std::string& value) {
  out += '<';
  out += name;
  out += '>';
  // Whatever a value holds, the file stays valid CP932 and well-formed XML.
  out += plat::XmlEscape(CleanEnteringText(value));
  out += "</";
  out += name;
  out += '>';
}

// Whether a start or end tag is one of the format's fixed lines: a nested
// block's own tag, which belongs to the record.
bool IsFixedTag(const RecordFormat& format, const XmlToken& t) {
  if (t.kind != XmlToken::Kind::Start && t.kind != XmlToken::Kind::End) return false;
  const std::size_t open = t.kind == XmlToken::Kind::End ? 2 : 1;
  for (const RecordLine& line : format.Lines()) {
    if (line.IsField()) continue;
    const std::string_view fixed = line.text;
    if (fixed.size() == t.name.size() + open + 1 && fixed.substr(open, t.name.size()) == t.name &&
        fixed.substr(0, open) == std::string_view("</", open) && fixed.back() == '>')
      return true;
  }
  return false;
}

// Walks the field candidates of a text: elements, empty elements and start
// tags (a start tag without its value reads as empty). Calls field(number,
// value) for a match after the last one, other() for anything else but the
// tags of the format's nested blocks, which are passed over.
template <typename OnField, typename OnOther>
void WalkFields(const RecordFormat& format, std::string_view text, int& last, OnField field, OnOther other,
                bool stopWhenComplete = false) {
  ElementReader reader(text);
  XmlToken t;
  const int count = format.FieldCount();
  while (reader.Next(t)) {
    // Fields are taken forward only: after the last one nothing more can be.
    if (stopWhenComplete && last == count && !format.LastFieldRepeats()) return;
    if (IsFixedTag(format, t)) continue;
    const bool candidate =
        t.kind == XmlToken::Kind::Element || t.kind == XmlToken::Kind::Empty || t.kind == XmlToken::Kind::Start;
    int found = 0;
    if (candidate) {
      // A repeating last field takes its element again and again.
      const int from = last == count && format.LastFieldRepeats() ? count : last + 1;
      for (int k = from; k <= count && !found; ++k)
        if (t.name == format.FieldAt(k).text) found = k;
    }
    if (found) {
      last = found;
      field(found, ExchangeValue(t));
    } else {
      other();
    }
  }
}

// A number's whole part (cut toward zero) in format; a number no int holds
// as typed.
std::string WholeOrAsTyped(const char* format, double value, const std::string& text) {
  if (!(value > -2147483648.0 && value < 2147483648.0)) return text;
  return plat::Format(format, static_cast<int>(value));
}

}  // namespace

std::string FormatValue(ValueFormat format, const std::string& text) {
  // An empty cell stays empty: writing it as 0 would turn "not given" into a
  // measured zero, and a page closed without an edit would change the file.
  if (text.empty() || format == ValueFormat::AsTyped) return text;
  // The one number rule tells a number: what it cannot read ("2,50", a
  // number past the range of a double) is written as typed, never taken by
  // its first digits nor written as 0 or inf; its reader named it.
  double value = 0;
  if (!HasNumber(ReadNumberText(text, &value))) return text;
  switch (format) {
    case ValueFormat::Fixed2:
    case ValueFormat::Fixed2IfNumeric: return plat::Format("%.2f", value);
    case ValueFormat::Integer: return WholeOrAsTyped("%d", value, text);
    case ValueFormat::Fixed1:
    case ValueFormat::Fixed1IfNumeric: return plat::Format("%.1f", value);
    case ValueFormat::Fixed3: return plat::Format("%.3f", value);
    case ValueFormat::Fixed3IfNotNegative: return value >= 0 ? plat::Format("%.3f", value) : text;
    case ValueFormat::Code3IfNumeric: return WholeOrAsTyped("%03d", value, text);
    case ValueFormat::AsTyped: break;
  }
  return text;
}

std::string FormatValue(ValueFormat format, const std::string& text, RecordDigits digits) {
  std::string formatted = FormatValue(format, text);
  double read = 0, written = 0;
  if (digits == RecordDigits::Formatted || ReadNumberText(text, &read) != NumberRead::Plain) return formatted;
  if (HasNumber(ReadNumberText(formatted, &written)) && written == read) return formatted;
  return TrimBlanks(text);
}

bool ValuesFit(const RecordFormat& format, std::size_t valueCount) {
  const std::size_t fields = static_cast<std::size_t>(format.FieldCount());
  if (format.LastFieldRepeats()) return valueCount + 1 >= fields;
  return valueCount == fields;
}

namespace {

// The lines of a record between its start and end tag.
void AppendLines(std::string& out, const RecordFormat& format, const RecordValues& values, RecordDigits digits) {
  static const std::string kNone;
  std::size_t next = 0;  // the next value
  for (const RecordLine& line : format.Lines()) {
    if (!line.IsField()) {
      out += line.text;
    } else if (line.repeats) {
      // One line per value; no value, no line.
      if (next >= values.size()) continue;
      for (; next < values.size(); ++next) {
        AppendElement(out, line.text, FormatValue(line.format, values[next], digits));
        if (next + 1 < values.size()) out += "\r\n";
      }
    } else {
      const std::string& value = next < values.size() ? values[next] : kNone;
      ++next;
      AppendElement(out, line.text, FormatValue(line.format, value, digits));
    }
    if (!line.joinNext) out += "\r\n";
  }
}

void AppendTag(std::string& out, std::string_view tag) {
  if (tag.empty()) return;
  out += tag;
  out += "\r\n";
}

}  // namespace

void AppendRecord(std::string& out, const RecordFormat& format, const RecordValues& values, RecordDigits digits) {
  assert(ValuesFit(format, values.size()) && "values do not fit the record format");
  AppendTag(out, format.StartTag());
  AppendLines(out, format, values, digits);
  AppendTag(out, format.EndTag());
}

void AppendNestedRecord(std::string& out, const RecordFormat& block, const RecordValues& blockValues,
                        const RecordFormat& item, const std::vector<RecordValues>& items) {
  assert(ValuesFit(block, blockValues.size()) && "values do not fit the record format");
  AppendTag(out, block.StartTag());
  AppendLines(out, block, blockValues, RecordDigits::Formatted);
  for (const RecordValues& values : items) AppendRecord(out, item, values);
  AppendTag(out, block.EndTag());
}

std::string ComposeRecord(const RecordFormat& format, const RecordValues& values) {
  std::string out;
  AppendRecord(out, format, values);
  return out;
}

std::vector<RecordValues> ParseRecords(const RecordFormat& format, std::string_view text) {
  std::vector<RecordValues> records;
  const int count = format.FieldCount();
  RecordValues values(static_cast<std::size_t>(count));
  int last = 0;
  int matched = 0;
  bool repeatedSeen = false;
  auto close = [&] {
    // A repeating field without a value has no place of its own.
    if (format.LastFieldRepeats() && !repeatedSeen) values.pop_back();
    if (matched > 0) records.push_back(std::move(values));
    values.assign(static_cast<std::size_t>(count), std::string());
    matched = 0;
    last = 0;
    repeatedSeen = false;
  };
  WalkFields(
      format, text, last,
      [&](int k, std::string value) {
        ++matched;
        if (format.FieldAt(k).repeats) {
          // The first value takes the field's place, later ones follow it.
          if (repeatedSeen) values.push_back(std::move(value));
          else values[k - 1] = std::move(value);
          repeatedSeen = true;
          return;
        }
        values[k - 1] = std::move(value);
        if (k == count) close();
      },
      close);
  close();
  return records;
}

std::vector<RecordValues> ParseNestedRecords(const RecordFormat& block, const RecordFormat& item,
                                             std::string_view text) {
  std::vector<RecordValues> records;
  const std::size_t blockCount = static_cast<std::size_t>(block.FieldCount());
  const int itemCount = item.FieldCount();
  RecordValues blockValues(blockCount), itemValues(static_cast<std::size_t>(itemCount));
  int last = 0;  // the item field matched last
  auto finishItem = [&] {
    if (last > 0) {
      RecordValues values = blockValues;
      values.insert(values.end(), itemValues.begin(), itemValues.end());
      records.push_back(std::move(values));
    }
    itemValues.assign(static_cast<std::size_t>(itemCount), std::string());
    last = 0;
  };
  auto fieldOf = [](const RecordFormat& format, std::string_view name) {
    for (int k = 1; k <= format.FieldCount(); ++k)
      if (name == format.FieldAt(k).text) return k;
    return 0;
  };
  ElementReader reader(text);
  XmlToken t;
  while (reader.Next(t)) {
    using Kind = XmlToken::Kind;
    const bool tag = t.kind == Kind::Start || t.kind == Kind::End;
    if (tag && (t.name == block.Element() || t.name == item.Element())) {
      finishItem();
      if (t.kind == Kind::Start && t.name == block.Element()) blockValues.assign(blockCount, std::string());
      continue;
    }
    if (t.kind != Kind::Element && t.kind != Kind::Empty && t.kind != Kind::Start) continue;
    std::string value = ExchangeValue(t);
    if (const int b = fieldOf(block, t.name)) {
      finishItem();
      blockValues[static_cast<std::size_t>(b - 1)] = std::move(value);
    } else if (const int k = fieldOf(item, t.name)) {
      if (k <= last) finishItem();
      itemValues[static_cast<std::size_t>(k - 1)] = std::move(value);
      last = k;
      if (k == itemCount) finishItem();
    }
  }
  finishItem();
  return records;
}

RecordValues ParseSingleRecord(const RecordFormat& format, std::string_view text) {
  RecordValues values(static_cast<std::size_t>(format.FieldCount()));
  int last = 0;
  WalkFields(
      format, text, last, [&](int k, std::string value) { values[k - 1] = std::move(value); }, [] {}, true);
  return values;
}

bool ReadRecords(const std::string& path, const RecordFormat& format, std::vector<RecordValues>& records) {
  records.clear();
  std::string text;
  if (!plat::fs::ReadWholeFile(path, text)) return false;
  records = ParseRecords(format, text);
  return true;
}

bool ReadNestedRecords(const std::string& path, const RecordFormat& block, const RecordFormat& item,
                       std::vector<RecordValues>& records) {
  records.clear();
  std::string text;
  if (!plat::fs::ReadWholeFile(path, text)) return false;
  records = ParseNestedRecords(block, item, text);
  return true;
}

bool ReadSingleRecord(const std::string& path, const RecordFormat& format, RecordValues& values) {
  std::string text;
  if (!plat::fs::ReadWholeFile(path, text)) {
    values.assign(static_cast<std::size_t>(format.FieldCount()), std::string());
    return false;
  }
  values = ParseSingleRecord(format, text);
  return true;
}

}  // namespace borlex
