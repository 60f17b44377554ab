// A rock or landslide log whose layers fill the layer table, with colours of
// classification rows that are merged into the layers after the reading: at
// depths of layers (kept in those rows) and at depths of none (no row left
// for them). Shared by the tests of Borlex's log import and of Dravix's open:
// every colour is kept in its layer or named, none lost without a word.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/record_tables.h"
#include "tests/common/log_mutations.h"

namespace log_mutation {

struct Colour {
  std::string depth, colour;
};

// The colours of the classification rows of a log (their second field), in order.
inline std::vector<Colour> ClassificationColours(const std::string& bytes) {
  const std::vector<std::string> lines = Lines(bytes);
  std::vector<Colour> colours;
  for (std::size_t i : RecordRows(lines, 'S').lines) {
    const auto [from, to] = FieldSpan(lines[i], ',', 2);
    if (to > from) colours.push_back({DepthOf(lines[i], RecordRows(lines, 'S')), lines[i].substr(from, to - from)});
  }
  return colours;
}

// The log with its layers brought to layers rows and, after its last
// classification row, one row of a colour at each of depths.
inline std::string WithLayersAndColours(const std::string& base, int layers, const std::vector<Colour>& added) {
  const DepthRows a = RecordRows(Lines(base), 'A');
  std::vector<std::string> lines = Lines(WithRowsAdded(base, a, layers - static_cast<int>(a.lines.size())));
  const std::size_t last = RecordRows(lines, 'S').lines.back();
  std::vector<std::string> rows;
  for (const Colour& c : added) rows.push_back(c.depth + "," + c.colour + ",,,,,,,");
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(last + 1), rows.begin(), rows.end());
  return Join(lines);
}

// How many of colours a layer of the tables holds: a layer of the same depth
// (within 0.0001) whose colour is the row's.
inline int ColoursKept(const borlex::TextTable& layers, const std::vector<Colour>& colours) {
  const auto depth = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
  int kept = 0;
  for (const Colour& c : colours)
    for (int r = 1; r <= layers.RowLimit(); ++r)
      if (!layers(r, 1).empty() && std::fabs(depth(layers(r, 1)) - depth(c.depth)) < 0.0001 &&
          layers(r, 4) == c.colour) {
        ++kept;
        break;
      }
  return kept;
}

}  // namespace log_mutation
