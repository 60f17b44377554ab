// The columns of a shipped style as a drawing lays them out, read from the
// style file's bytes, for tests that look into one column of a drawing.
#pragma once

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

struct ItemColumn {
  double left = 0, right = 0;
};

// The columns of a style file by item code: widths added up from x 5.0 in
// the order of the items.
inline std::map<int, ItemColumn> StyleColumns(const std::string& style) {
  std::map<int, ItemColumn> columns;
  std::istringstream in(style);
  std::string line;
  bool items = false;
  double x = 5.0;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("$$", 0) == 0) {
      items = line == "$$X";
      continue;
    }
    if (!items || line.empty()) continue;
    const int code = std::atoi(line.c_str());
    const double width = std::atof(line.c_str() + line.find(',') + 1);
    columns[code] = {x, x + width};
    x += width;
  }
  return columns;
}
