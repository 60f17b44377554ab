// Geology pattern tests: the entities a drawer wrote, read back from their
// DXF text, and the drawing of one drawer into memory.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "dravix/dxf/patterns/pattern_pen.h"
#include "tests/dravix/dxf/dxf_test_file.h"

// One entity as written: its type, handle, layer and the values of its
// coordinate groups in file order ("10", "20", "11", "21", "40", "50", "51").
struct WrittenEntity {
  std::string type, handle, layer;
  std::vector<std::pair<std::string, std::string>> values;
  double Get(const std::string& code) const {
    for (const auto& [c, v] : values)
      if (c == code) return std::strtod(v.c_str(), nullptr);
    return 0;
  }
  // "LINE 1.000000 2.000000 3.000000 4.000000": type and coordinates as written.
  std::string Text() const {
    std::string s = type;
    for (const auto& [c, v] : values) s += " " + v;
    return s;
  }
};

// The entities of DXF text (pairs of lines ended by CR LF); a "999" comment
// becomes an entity of type "#" holding its text.
inline std::vector<WrittenEntity> ReadEntities(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t p = 0; p < bytes.size();) {
    const std::size_t e = bytes.find("\r\n", p);
    if (e == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF";
      break;
    }
    lines.push_back(bytes.substr(p, e - p));
    p = e + 2;
  }
  std::vector<WrittenEntity> out;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const std::string& code = lines[i];
    const std::string& value = lines[i + 1];
    if (code == "999") {
      out.push_back({"#", "", "", {{"", value}}});
    } else if (code == "  0") {
      out.push_back({value, "", "", {}});
    } else if (!out.empty()) {
      if (code == "  5") out.back().handle = value;
      else if (code == "  8") out.back().layer = value;
      else if (code == " 10" || code == " 20" || code == " 11" || code == " 21" || code == " 40" || code == " 50" ||
               code == " 51")
        out.back().values.push_back({code.substr(1), value});
    }
  }
  return out;
}

class PatternTest : public DxfTestFile {
 protected:
  // What draw writes; its result in *next.
  std::string Draw(dravix::PatternDrawer draw, dravix::EntityHandle handle, double x1, double y1, double x2, double y2,
                   double fill, dravix::EntityHandle* next = nullptr) {
    dravix::EntityHandle result = 0;
    const std::string bytes =
        Written([&](plat::fs::FileWriter& out) { result = draw(out, "G", handle, x1, y1, x2, y2, fill); });
    if (next) *next = result;
    return bytes;
  }
};
