/*
 * Checks, normalizes and orders key cells by the key's kind, converts notes between edit, cell and
 * file form, and joins and splits list cells. Depth and integer keys go through KeyValue, which
 * reads the number rule and truncates integer keys, so range checks, normalizing and sorting all
 * see the same number. A key the rule does not read is never out of range, stays as typed when
 * normalized, and sorts after every number. List cells end each value with the column's separator,
 * and ListValuesOfCell reverses ListCellFromValues under the same empty-value and limit rules.
 */
#include "borlex/grid/grid_page_values.h"

#include <cmath>

#include "common/line_breaks.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {
// Tolerance passed to SameNumberText when SameKey compares two depth keys.
constexpr double kEqualDepth = 0.000001;

// The number of a key cell by the number rule: a depth as it stands, an
// integer key by its whole part. False for a text the rule does not read.
bool KeyValue(const GridKey& key, const std::string& text, double& v) {
  if (!HasNumber(ReadNumberText(text, &v))) return false;
  // std::trunc goes toward zero: "12.7" gives 12 and "-3.5" gives -3.
  if (key.kind == KeyKind::Integer) v = std::trunc(v);
  return true;
}
}  // namespace

bool KeyIsValid(const GridKey& key, const std::string& text) {
  switch (key.kind) {
    case KeyKind::Depth:
    // Either check passing is enough, so a numeric key can be valid without KeyIsNumber holding.
    case KeyKind::Integer: return KeyIsNumber(key, text) || IsNumericText(text) > 0;
    case KeyKind::Text: return !text.empty();
    case KeyKind::None: break;
  }
  return true;
}

bool KeyIsNumber(const GridKey& key, const std::string& text) {
  double v = 0;
  // Text keys and pages without a key always pass this check.
  return (key.kind != KeyKind::Depth && key.kind != KeyKind::Integer) || KeyValue(key, text, v);
}

bool KeyOutOfRange(const GridKey& key, const std::string& text) {
  // A range with min above max counts as unset, so no key is out of it.
  if ((key.kind != KeyKind::Depth && key.kind != KeyKind::Integer) || key.min > key.max) return false;
  double v = 0;
  return KeyValue(key, text, v) && (v < key.min || v > key.max);
}

bool SecondKeyOutOfRange(const GridKey& key, const std::string& text) {
  if (key.secondMin > key.secondMax) return false;
  double v = 0;
  // Truncates for any key kind, so "7.9" is checked as 7.
  return HasNumber(ReadNumberText(text, &v)) && (std::trunc(v) < key.secondMin || std::trunc(v) > key.secondMax);
}

std::string NormalizeKey(const GridKey& key, const std::string& text) {
  // A null or empty format leaves every kind of key untouched.
  if (key.format == nullptr || *key.format == '\0') return text;
  double v = 0;
  // An unreadable numeric key falls out here as typed, so the formats only ever see a read value.
  if ((key.kind == KeyKind::Depth || key.kind == KeyKind::Integer) && !KeyValue(key, text, v)) return text;
  switch (key.kind) {
    case KeyKind::Depth: return plat::Format(key.format, v);
    case KeyKind::Integer: return plat::Format(key.format, plat::SaturateToInt(v));
    case KeyKind::Text:
    case KeyKind::None: break;
  }
  return text;
}

bool SameKey(const GridKey& key, const std::string& a, const std::string& b) {
  switch (key.kind) {
    case KeyKind::Depth: return SameNumberText(a, b, kEqualDepth);
    case KeyKind::Integer: return SameWholeNumberCell(a, b);
    case KeyKind::Text: return a == b;
    case KeyKind::None: break;
  }
  // Without a key no two rows share a key.
  return false;
}

bool KeyLess(const GridKey& key, const std::string& a, const std::string& b) {
  switch (key.kind) {
    case KeyKind::Depth:
    case KeyKind::Integer: {
      double x = 0, y = 0;
      const bool na = KeyValue(key, a, x), nb = KeyValue(key, b, y);
      if (na && nb) return x < y;
      // Exactly one side is read here: "5" before "abc" is true, "abc" before "5" is false.
      return na && !nb;
    }
    case KeyKind::Text: return a < b;
    case KeyKind::None: break;
  }
  return false;
}

bool GroupLess(const std::string& a, const std::string& b) {
  double x = 0, y = 0;
  const bool na = HasNumber(ReadNumberText(a, &x)), nb = HasNumber(ReadNumberText(b, &y));
  if (na && nb) return x < y;
  // When both are unread, unlike KeyLess, the texts fall back to plain string order.
  if (na != nb) return na;
  return a < b;
}

std::string NoteFromEdit(const std::string& text, std::size_t limit) {
  std::string note = TextToStoredNote(text);
  return limit > 0 ? CutStoredNote(note, limit) : note;
}

std::string NoteFromFile(const std::string& value, std::size_t limit) {
  std::string note = LineBreaksToStoredNote(value);
  return limit > 0 ? CutStoredNote(note, limit) : note;
}

std::string NoteToEdit(const std::string& cell) { return StoredNoteToText(cell); }

std::string CutNote(const std::string& note, std::size_t limit) { return CutStoredNote(note, limit); }

std::string ListCellFromValues(const GridColumn& column, const std::vector<std::string>& values) {
  std::string cell;
  std::size_t taken = 0;
  for (const std::string& value : values) {
    // With values {"a", "", "b"} and ";" this gives "a;b;", or "a;;b;" where places are kept; a
    // skipped empty does not count toward the limit.
    if (value.empty() && !column.listKeepsPlaces) continue;
    if (column.listLimit > 0 && taken == column.listLimit) break;
    cell += value;
    cell += column.listSeparator;
    ++taken;
  }
  return cell;
}

std::vector<std::string> ListValuesOfCell(const GridColumn& column, const std::string& cell) {
  std::vector<std::string> values;
  // With an empty separator nothing splits, so a non-empty cell is one value.
  const std::string_view sep = column.listSeparator;
  auto full = [&] { return column.listLimit > 0 && values.size() >= column.listLimit; };
  // One walk over the characters: a separator counts only where a character starts.
  std::size_t from = 0, p = 0;
  // Once the limit is reached the rest of the cell is dropped.
  while (p < cell.size() && !full()) {
    if (!sep.empty() && cell.compare(p, sep.size(), sep) == 0) {
      // "a;;b;" gives {"a", "b"}, or {"a", "", "b"} where places are kept.
      if (p > from || column.listKeepsPlaces) values.push_back(cell.substr(from, p - from));
      p += sep.size();
      from = p;
    } else {
      // Stepping by plat::CharLength keeps the walk on character starts.
      p += plat::CharLength(cell, p);
    }
  }
  // Text after the last separator becomes a final value; a trailing separator leaves from at the
  // end and adds nothing.
  if (from < cell.size() && !full()) values.push_back(cell.substr(from));
  return values;
}

}  // namespace borlex
