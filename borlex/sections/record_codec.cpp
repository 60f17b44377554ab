#include "borlex/sections/record_codec.h"

#include <cassert>

#include "common/element_reader.h"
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

// Walks the field candidates of a text: elements, empty elements and start
// tags (a start tag without its value reads as empty). Calls field(number,
// value) for a match after the last one, other() for anything else.
template <typename OnField, typename OnOther>
void WalkFields(const RecordFormat& format, std::string_view text, int& last, OnField field, OnOther other,
                bool stopWhenComplete = false) {
  ElementReader reader(text);
  XmlToken t;
  const int count = format.FieldCount();
  while (reader.Next(t)) {
    // Fields are taken forward only: after the last one nothing more can be.
    if (stopWhenComplete && last == count && !format.LastFieldRepeats()) return;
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
      field(found, t.kind == XmlToken::Kind::Element ? DecodeXmlValue(t.value) : std::string());
    } else {
      other();
    }
  }
}

}  // namespace

std::string FormatValue(ValueFormat format, const std::string& text) {
  switch (format) {
    case ValueFormat::Fixed2: return plat::Format("%.2f", plat::ParseNumber(text));
    case ValueFormat::Fixed2IfNumeric:
      return IsNumericText(text) >= 1 ? plat::Format("%.2f", plat::ParseNumber(text)) : text;
    case ValueFormat::Integer: return plat::Format("%d", plat::ParseInt(text));
    case ValueFormat::Fixed1: return plat::Format("%.1f", plat::ParseNumber(text));
    case ValueFormat::AsTyped: break;
  }
  return text;
}

bool ValuesFit(const RecordFormat& format, std::size_t valueCount) {
  const std::size_t fields = static_cast<std::size_t>(format.FieldCount());
  if (format.LastFieldRepeats()) return valueCount + 1 >= fields;
  return valueCount == fields;
}

void AppendRecord(std::string& out, const RecordFormat& format, const RecordValues& values) {
  assert(ValuesFit(format, values.size()) && "values do not fit the record format");
  static const std::string kNone;
  if (!format.StartTag().empty()) {
    out += format.StartTag();
    out += "\r\n";
  }
  std::size_t next = 0;  // the next value
  for (const RecordLine& line : format.Lines()) {
    if (!line.IsField()) {
      out += line.text;
    } else if (line.repeats) {
      // One line per value; no value, no line.
      if (next >= values.size()) continue;
      for (; next < values.size(); ++next) {
        AppendElement(out, line.text, FormatValue(line.format, values[next]));
        if (next + 1 < values.size()) out += "\r\n";
      }
    } else {
      const std::string& value = next < values.size() ? values[next] : kNone;
      ++next;
      AppendElement(out, line.text, FormatValue(line.format, value));
    }
    if (!line.joinNext) out += "\r\n";
  }
  if (!format.EndTag().empty()) {
    out += format.EndTag();
    out += "\r\n";
  }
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
