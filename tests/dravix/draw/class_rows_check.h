// The rows of a rock-class strip judged from the log's own rows: each class
// row of the source is found in the drawing between its own lines (the
// strip closes every row with a line across it, so the rows' places are read
// from those lines, spaced as the rows' depths are) and its letter is looked
// for. A row that holds its letter (taller than the letter with its
// clearance) has one of its own: a label of its class that stands for no
// other row able to hold one, inside its band or led to it. A row too thin
// for it may share the label of like neighbours, when that label names it
// and stands within a leader's reach of it. A row with no label is a fault.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dravix/draw/label_targets.h"
#include "platform/text.h"
#include "tests/dravix/draw/drawing_text_check.h"
#include "tests/dravix/draw/dxf_entities.h"

namespace class_rows {

struct Row {
  double depth = 0;   // the row's bottom (m); its top is the row above's
  std::string grade;  // the class as typed (CP932); "～" or "N" parts it in two lines
};

constexpr double kReach = 10.5;     // sheet mm: a label farther from a row than a leader's reach is not its
constexpr double kInRow = 0.15;     // a text may reach this far past its row's lines
constexpr double kClearance = 0.2;  // a row holds its letter with this much room (of its height) to spare

// The first line of a class as the strip writes it.
inline std::string FirstPart(const std::string& grade, bool& twoLines) {
  for (const char* mark : {"～", "N"}) {
    const std::size_t at = plat::FindText(grade, mark);
    if (at != std::string::npos) {
      twoLines = true;
      return grade.substr(0, at);
    }
  }
  twoLines = false;
  return grade;
}

// The faults of the strip of the drawing (the bytes of a DXF or of its
// entities) against the rows, with the targets its drawer noted and the
// letters' height of the settings (drawing units); UTF-8. Empty rows (no
// class) are not judged. A drawing without such a strip is a fault of its own.
inline std::vector<std::string> Check(const std::string& bytes, const std::vector<Row>& rows,
                                      const std::vector<dravix::LabelTarget>& targets, double letterHeight) {
  std::vector<std::string> faults;
  const std::size_t section = bytes.find("\r\nENTITIES\r\n");
  const std::vector<DrawnEntity> all =
      ReadDrawnEntities(section == std::string::npos ? bytes : bytes.substr(section + 12));
  // The strip: level lines of one span, one for each row's bottom, as far
  // apart as the rows' depths (y = top - scale x depth).
  std::map<std::pair<long, long>, std::vector<double>> spans;
  for (const DrawnEntity& e : all)
    if (e.type == "LINE" && std::fabs(e.y - e.y2) < 1e-9 && e.x2 != e.x)
      spans[{std::lround(std::min(e.x, e.x2) * 1000), std::lround(std::max(e.x, e.x2) * 1000)}].push_back(e.y);
  double top = 0, scale = 0, left = 0, right = 0;
  bool found = false;
  for (auto& [span, ys] : spans) {
    if (ys.size() < rows.size() || rows.size() < 2 || found) continue;
    std::sort(ys.begin(), ys.end());
    // The first and the last row's lines among them (a frame's line may
    // share the strip's span); every other row's line where its depth says.
    auto has = [&](double y) {
      const auto at = std::lower_bound(ys.begin(), ys.end(), y - 0.01);
      return at != ys.end() && *at <= y + 0.01;
    };
    for (std::size_t a = ys.size(); a-- > 0 && !found;)
      for (std::size_t b = 0; b < a && !found; ++b) {
        const double k = (ys[a] - ys[b]) / (rows.back().depth - rows.front().depth);
        if (!(k > 0)) continue;
        const double t = ys[a] + k * rows.front().depth;
        bool fits = true;
        for (std::size_t i = 0; i < rows.size() && fits; ++i) fits = has(t - k * rows[i].depth);
        if (fits) top = t, scale = k, left = span.first / 1000.0, right = span.second / 1000.0, found = true;
      }
  }
  if (!found) return {"no strip of the rows' lines"};
  std::map<std::string, const DrawnEntity*> texts;
  for (const DrawnEntity& e : all)
    if (e.type == "TEXT") texts[e.handle] = &e;
  // A text's extent up and down, and the targets (with their texts) of the strip.
  auto extent = [](const DrawnEntity& e) {
    const double h = e.height;
    const double base = e.alignV == 2 ? e.y2 - h / 2 : e.alignV == 3 ? e.y2 - h : e.y2;
    return std::pair{base, base + h};
  };
  struct Label {
    const DrawnEntity* text;
    dravix::LabelTarget target;
  };
  std::vector<Label> labels;
  for (const dravix::LabelTarget& g : targets) {
    const auto it = texts.find(drawing_check::HandleText(g.text));
    if (it == texts.end() || g.left < left - 1e-6 || g.right > right + 1e-6) continue;
    labels.push_back({it->second, g});
  }
  std::vector<double> tops, bottoms;
  std::vector<char> holds;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    tops.push_back(top - scale * (i == 0 ? 0.0 : rows[i - 1].depth));
    bottoms.push_back(top - scale * rows[i].depth);
    bool two = false;
    FirstPart(rows[i].grade, two);
    // At the settings' size: a letter's height, of two lines 2.2 of it, and the clearance.
    holds.push_back(tops[i] - bottoms[i] >= ((two ? 2.2 : 1.0) + kClearance) * letterHeight);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].grade.empty()) continue;
    bool two = false;
    const std::string first = FirstPart(rows[i].grade, two);
    char where[96];
    std::snprintf(where, sizeof where, "row %.2f-%.2f \"%s\"", i == 0 ? 0.0 : rows[i - 1].depth, rows[i].depth,
                  plat::Cp932ToUtf8(rows[i].grade).c_str());
    std::string why = "no label of its class names it";
    bool labelled = false;
    for (const Label& l : labels) {
      if (l.text->text != first) continue;
      if (l.target.bottom > bottoms[i] + 1e-6 || l.target.top < tops[i] - 1e-6) continue;  // names other rows
      // Another row the label names that holds a letter of its own.
      bool alone = true;
      for (std::size_t j = 0; j < rows.size(); ++j)
        if (j != i && holds[j] && holds[i] && bottoms[j] >= l.target.bottom - 1e-6 && tops[j] <= l.target.top + 1e-6)
          alone = false;
      const auto [low, high] = extent(*l.text);
      const double away = std::max({0.0, low - tops[i], bottoms[i] - high});
      const bool inRow = low >= bottoms[i] - kInRow && high <= tops[i] + kInRow;
      if (!alone) {
        why = "it holds its letter, but shares the label of another row that holds one";
      } else if (holds[i] && !inRow && away > kReach) {
        why = "its label stands away from it";
      } else if (!holds[i] && away > kReach) {
        char far[64];
        std::snprintf(far, sizeof far, "the label it shares stands %.1f mm from it", away);
        why = far;
      } else {
        labelled = true;
        break;
      }
    }
    if (!labelled) faults.push_back(std::string(where) + ": " + why);
  }
  return faults;
}

// The rows of a log's class records (depth in column 1, the class in
// column 8) from lines of "depth,...,class,..." as a log file holds them.
inline std::vector<Row> RowsOfSection(const std::string& section) {
  std::vector<Row> rows;
  std::size_t from = 0;
  while (from < section.size()) {
    std::size_t end = section.find("\r\n", from);
    if (end == std::string::npos) end = section.size();
    const std::string line = section.substr(from, end - from);
    from = end + 2;
    std::vector<std::string> cells(1);
    for (char c : line) {
      if (c == ',') cells.emplace_back();
      else cells.back().push_back(c);
    }
    if (cells[0].empty()) continue;
    rows.push_back({std::atof(cells[0].c_str()), cells.size() > 7 ? cells[7] : ""});
  }
  return rows;
}

}  // namespace class_rows
