// The entities of written DXF bytes read back group by group, for tests
// that count and place what a drawing wrote.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "dravix/draw/text_room.h"

struct DrawnEntity {
  std::string type, layer, text, handle, linetype;
  double x = 0, y = 0, x2 = 0, y2 = 0, rotation = 0, height = 0, widthFactor = 1.0;
  int alignH = 0, alignV = 0;
};

// Every entity of bytes (pairs of lines ended by CR LF; an entity starts at
// group 0).
inline std::vector<DrawnEntity> ReadDrawnEntities(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t end = bytes.find("\r\n", from);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(from, end - from));
    from = end + 2;
  }
  std::vector<DrawnEntity> out;
  for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
    const int code = std::atoi(lines[i].c_str());
    const std::string& v = lines[i + 1];
    if (code == 0) {
      if (v == "LINE" || v == "TEXT" || v == "CIRCLE" || v == "ARC" || v == "ELLIPSE") out.push_back({v});
      else out.push_back({"other"});
      continue;
    }
    if (out.empty()) continue;
    DrawnEntity& e = out.back();
    switch (code) {
      case 5: e.handle = v; break;
      case 6: e.linetype = v; break;
      case 8: e.layer = v; break;
      case 1: e.text = v; break;
      case 10: e.x = std::atof(v.c_str()); break;
      case 20: e.y = std::atof(v.c_str()); break;
      case 11: e.x2 = std::atof(v.c_str()); break;
      case 21: e.y2 = std::atof(v.c_str()); break;
      case 40: e.height = std::atof(v.c_str()); break;
      case 41: e.widthFactor = std::atof(v.c_str()); break;
      case 50: e.rotation = std::atof(v.c_str()); break;
      case 72: e.alignH = std::atoi(v.c_str()); break;
      case 73: e.alignV = std::atoi(v.c_str()); break;
      default: break;
    }
  }
  return out;
}

// The box of a TEXT as TextRoom measures it; a fitted text (alignment 5)
// spans its two points.
inline dravix::TextBox DrawnTextBox(const DrawnEntity& e) {
  const bool aligned = e.alignH != 0 || e.alignV != 0;
  dravix::TextBox b = dravix::PlacedText{aligned ? e.x2 : e.x, aligned ? e.y2 : e.y, e.height, e.widthFactor,
                                         e.alignH, e.alignV, e.text}
                          .Box();
  if (e.alignH == 5) b.left = std::min(e.x, e.x2), b.right = std::max(e.x, e.x2);
  return b;
}

// Whether the LINE e passes through box shrunk by inset on every side (a
// line along an edge of the box, or one that ends at it, does not).
inline bool LineCrossesBox(const DrawnEntity& e, const dravix::TextBox& box, double inset = 0.0) {
  const double left = box.left + inset, right = box.right - inset, bottom = box.bottom + inset, top = box.top - inset;
  if (left >= right || bottom >= top) return false;
  double t0 = 0.0, t1 = 1.0;
  const double dx = e.x2 - e.x, dy = e.y2 - e.y;
  // The stretch of the segment within each slab of the box (Liang-Barsky).
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {e.x - left, right - e.x, e.y - bottom, top - e.y};
  for (int k = 0; k < 4; ++k) {
    if (p[k] > -1e-12 && p[k] < 1e-12) {
      if (q[k] <= 0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, r);
    else t1 = std::min(t1, r);
    if (t0 >= t1) return false;
  }
  return true;
}

inline int CountEntities(const std::vector<DrawnEntity>& all, const std::string& type, const std::string& layer) {
  int n = 0;
  for (const auto& e : all) n += e.type == type && e.layer == layer;
  return n;
}

inline const DrawnEntity* FindDrawnText(const std::vector<DrawnEntity>& all, const std::string& text) {
  for (const auto& e : all)
    if (e.type == "TEXT" && e.text == text) return &e;
  return nullptr;
}

// The first two unrotated TEXTs whose boxes (as TextRoom measures them)
// reach more than 0.05 into each other, as "a / b"; empty when none do.
inline std::string OverlappingTexts(const std::vector<DrawnEntity>& all) {
  std::vector<std::pair<dravix::TextBox, std::string>> boxes;
  for (const DrawnEntity& e : all) {
    if (e.type != "TEXT" || e.rotation != 0) continue;
    const bool aligned = e.alignH != 0 || e.alignV != 0;
    const dravix::PlacedText t{aligned ? e.x2 : e.x, aligned ? e.y2 : e.y, e.height, e.widthFactor, e.alignH,
                               e.alignV, e.text};
    if (!t.Box().blank) boxes.push_back({t.Box(), e.text});
  }
  constexpr double kReach = 0.05;
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const dravix::TextBox &a = boxes[i].first, &b = boxes[j].first;
      if (a.left < b.right - kReach && b.left < a.right - kReach && a.bottom < b.top - kReach &&
          b.bottom < a.top - kReach)
        return boxes[i].second + " / " + boxes[j].second;
    }
  return "";
}

// The bytes with the TEXT of the handle (hexadecimal, as written) moved down
// by dy, both its points: a label a drawer might have misplaced. The bytes
// unchanged when no such text is found.
inline std::string MovedTextDown(const std::string& bytes, const std::string& handle, double dy) {
  const std::size_t at = bytes.find("TEXT\r\n  5\r\n" + handle + "\r\n");
  if (at == std::string::npos) return bytes;
  std::size_t end = bytes.find("\r\n  0\r\n", at);
  if (end == std::string::npos) end = bytes.size();
  std::string entity = bytes.substr(at, end - at);
  for (const std::string code : {"\r\n 20\r\n", "\r\n 21\r\n"}) {
    const std::size_t v = entity.find(code);
    if (v == std::string::npos) continue;
    const std::size_t from = v + code.size(), stop = entity.find("\r\n", from);
    char moved[32];
    std::snprintf(moved, sizeof moved, "%.6f", std::atof(entity.substr(from, stop - from).c_str()) - dy);
    entity.replace(from, stop - from, moved);
  }
  return bytes.substr(0, at) + entity + bytes.substr(end);
}
