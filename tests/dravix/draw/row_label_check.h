// The drawing check from the log's side: every row of the log tables the
// drawing was made from (class rows, layer boundaries, water readings) is
// looked up in the drawing, and its label must stand within reach of the
// row itself: inside the row's band, beside its depth's line, or on a short
// leader into it. The drawer's targets only say which texts are labels and
// in which column they stand; which rows a label reaches is measured here,
// from the row's own depths. A row with no label within reach is a fault
// unless one of the rules listed in CheckRows shares or excuses it. Rows of
// a table led as a group reach their readings through the span that joins
// the readings' lines; a class strip's rows may be read from the log file's
// own class section (ClassRowsOfSection).
//
// The drawings written while a test listens are kept with their targets and
// the rows of the tables they were drawn from (SurveyDrawingsIn).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/table_cells.h"
#include "common/test_count.h"
#include "dravix/draw/label_targets.h"
#include "dravix/draw/styled/text_columns.h"
#include "dravix/log_tables.h"
#include "dravix/numeric_cell.h"
#include "dravix/post_process.h"
#include "dravix/program_state.h"
#include "dravix/values_not_drawn.h"
#include "platform/text.h"
#include "tests/dravix/draw/drawing_text_check.h"

namespace drawing_check {

constexpr double kRoomAround = 0.2;  // of a text's height: the clearance a row needs around its text
constexpr int kClassLettersLine = 16;  // the settings' line of a simplified log's class letters

enum class RowKind { Class, Boundary, Water, Colour, Rqd, Recovery, NValue };

inline const char* KindName(RowKind k) {
  switch (k) {
    case RowKind::Class: return "class row";
    case RowKind::Boundary: return "layer boundary";
    case RowKind::Water: return "water reading";
    case RowKind::Colour: return "colour row";
    case RowKind::Rqd: return "RQD row";
    case RowKind::Recovery: return "core recovery row";
    case RowKind::NValue: return "N value";
  }
  return "row";
}

// A row of the log: the depths it covers (top == bottom for a depth's line)
// and the text that labels it (CP932).
struct SourceRow {
  RowKind kind = RowKind::Class;
  double top = 0, bottom = 0;
  std::string text;
  int lines = 1;         // the lines its label is written in
  bool notDrawn = false;  // the open named the row as not drawn
  bool unmarked = false;  // a boundary whose row asks for no depth text
};

// The number a cell starts with; false when it starts with none. (A check
// of its own: the program's number rule is what it judges.)
inline bool OwnNumber(const std::string& cell, double& value) {
  const std::size_t first = cell.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  const char* start = cell.c_str() + first;
  char* end = nullptr;
  value = std::strtod(start, &end);
  return end != start;
}

inline std::string Trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The first line of a class text: a class holding "～" or "N" is written in
// two lines, split there.
inline std::string FirstLineOfClass(const std::string& text, int* lines = nullptr) {
  for (const char* mark : {"～", "N"}) {
    const std::size_t at = plat::FindText(text, mark);
    if (at == std::string::npos) continue;
    if (lines) *lines = 2;
    return text.substr(0, at);
  }
  if (lines) *lines = 1;
  return text;
}

// A class record (its depth, its class as typed) as a row: its band runs
// from the deepest row above it (deepest, moved on) down to its depth; a
// record no deeper than that runs back up the hole and is not drawn. A
// record without a class is no row (false).
inline bool ClassRow(double depth, const std::string& typed, double& deepest, SourceRow& row) {
  row = {RowKind::Class, deepest, depth, "", 1, depth <= deepest, false};
  row.text = FirstLineOfClass(Trimmed(typed), &row.lines);
  if (row.notDrawn) row.top = row.bottom = depth;
  else deepest = depth;
  return !row.text.empty();
}

inline void AddColourRows(const dravix::LogTables& t, std::vector<SourceRow>& rows);
inline void AddCoreRows(const dravix::LogTables& t, std::vector<SourceRow>& rows);
inline void AddNValueRows(const dravix::LogTables& t, std::vector<SourceRow>& rows);

// The rows of the log tables a drawing was made from.
inline std::vector<SourceRow> RowsOf(const dravix::LogTables& t) {
  std::vector<SourceRow> rows;
  double deepest = 0;
  for (int r = 1; r < t.S.Rows(); ++r) {
    double depth = 0;
    SourceRow row;
    if (!OwnNumber(t.S(r, 1), depth)) break;
    if (ClassRow(depth, t.S(r, 8), deepest, row)) rows.push_back(row);
  }
  for (int r = 1; r < t.A.Rows(); ++r) {
    double depth = 0;
    if (!OwnNumber(t.A(r, 1), depth)) break;
    const int flags = std::atoi(t.A(r, 7).c_str());
    rows.push_back({RowKind::Boundary, depth, depth, plat::Format("%.2f", depth), 1, false, (flags & 4) == 0});
  }
  for (int r = 1; r < t.W.Rows(); ++r) {
    double level = 0;
    if (!OwnNumber(t.W(r, 1), level)) {
      if (Trimmed(t.W(r, 2)).empty()) break;
      continue;  // a dated reading without a level: judged where its drawer names it
    }
    const std::string remark = t.W(r, 3);
    if (plat::FindText(remark, "無し") != std::string::npos || plat::FindText(remark, "認") != std::string::npos)
      continue;  // a reading of no water draws no level
    const double depth = std::max(0.0, -level);  // a level above the ground is marked on the ground's line
    rows.push_back({RowKind::Water, depth, depth, plat::Format("%.2f", std::fabs(level)), 1, false, false});
  }
  AddColourRows(t, rows);
  AddCoreRows(t, rows);
  AddNValueRows(t, rows);
  return rows;
}

// The class rows of a log file's class section, read from its bytes (lines
// of "depth,...,class,...", the class in the eighth field), up to the first
// line whose depth is no number: the log as its file holds it, for a walk
// that starts from the input rather than from the tables the program read.
inline std::vector<SourceRow> ClassRowsOfSection(const std::string& section) {
  std::vector<SourceRow> rows;
  double deepest = 0;
  for (std::size_t from = 0; from < section.size();) {
    std::size_t end = section.find("\r\n", from);
    if (end == std::string::npos) end = section.size();
    const std::string line = section.substr(from, end - from);
    from = end + 2;
    std::vector<std::string> cells(1);
    for (char c : line) {
      if (c == ',') cells.emplace_back();
      else cells.back().push_back(c);
    }
    double depth = 0;
    SourceRow row;
    if (!OwnNumber(cells[0], depth)) break;
    if (ClassRow(depth, cells.size() > 7 ? cells[7] : "", deepest, row)) rows.push_back(row);
  }
  return rows;
}

// The colour rows: the colour name of each layer row (A, column 4), over the
// layer's own interval from the row above's depth, as the styled log's
// colour column writes it.
inline void AddColourRows(const dravix::LogTables& t, std::vector<SourceRow>& rows) {
  double previous = 0;
  for (int r = 1; r < t.A.Rows(); ++r) {
    double depth = 0;
    if (!OwnNumber(t.A(r, 1), depth)) break;
    const std::string text = Trimmed(t.A(r, borlex::kGeologyColourColumn));
    if (!text.empty() && text.find_first_of("\r\n") == std::string::npos)
      rows.push_back({RowKind::Colour, previous, depth, text, 1, depth <= previous, false});
    previous = depth;
  }
}

// The RQD rows (o, column 3) and core recovery rows (O, column 2): each
// value's whole part in the form its drawer writes. The styled log's core
// graph writes every value in the quantity's brackets, an RQD over its bar
// (at most a metre above its depth, never above the bar before) and a
// recovery over its run (from the row above's depth); the simplified logs'
// RQD graph writes "〔%d〕" over the run only for a row flagged 0x20 (the
// others stand unmarked: the style draws no value for them).
inline void AddCoreRows(const dravix::LogTables& t, std::vector<SourceRow>& rows) {
  const bool styled = dravix::ProgramState().conversionKind == 8;
  auto whole = [](double v) { return plat::Format("%d", plat::SaturateToInt(std::trunc(v))); };
  const std::string rqdFormat = dravix::GetBracketFormat(dravix::Settings().texts[48]);
  const std::string recoveryFormat = dravix::GetBracketFormat(dravix::Settings().texts[46]);
  double p = 0;
  bool drawn = false;
  for (int r = 1; r <= borlex::kCoreLengthRows && dravix::StartsNumeric(t.o(r, borlex::kCoreDepthColumn)); ++r) {
    double value = 0;
    if (!dravix::CoreGraphValue(t.o(r, borlex::kCoreValueColumn), true, value)) continue;
    const double d = borlex::ReadCellNumber(t.o(r, borlex::kCoreDepthColumn));
    if (styled) {
      const double top = drawn && p > d - 1.0 ? p : d - 1.0;
      rows.push_back({RowKind::Rqd, top, d, dravix::FillBracketFormat(rqdFormat, whole(value)), 1, false, false});
    } else {
      const double top = r == 1 ? d - 1.0 : borlex::ReadCellNumber(t.o(r - 1, borlex::kCoreDepthColumn));
      const bool flagged = (borlex::ReadCellInteger(t.o(r, borlex::kCoreFlagsColumn)) & 0x20) != 0;
      rows.push_back({RowKind::Rqd, std::min(top, d), d, "〔" + whole(value) + "〕", 1, false, !flagged});
    }
    p = d;
    drawn = true;
  }
  if (!styled) return;
  for (int r = 1; r <= borlex::kCoreLengthRows && dravix::StartsNumeric(t.O(r, borlex::kCoreDepthColumn)); ++r) {
    double value = 0;
    if (!dravix::CoreGraphValue(t.O(r, 2), true, value)) continue;
    const double d = borlex::ReadCellNumber(t.O(r, borlex::kCoreDepthColumn));
    const double top = r > 1 ? borlex::ReadCellNumber(t.O(r - 1, borlex::kCoreDepthColumn)) : d - 1.0;
    rows.push_back({RowKind::Recovery, std::min(top, d), d, dravix::FillBracketFormat(recoveryFormat, whole(value)), 1,
                    false, false});
  }
}

// The N values (C): each test with a count, over the interval it is drawn
// in (its penetration, at least 3 cm and at most 90). The styled log's N
// column writes the converted N ("%d" when whole, else "%.1f"), or, for a
// record without one, the count as typed (自沈, 貫入不能, 50/0, a text that
// is no count). The simplified logs' N graph writes the blows as counted
// ("50/200": the penetration in millimetres) where its labels are set
// (line 54 from 1 to 5), a word beside its point always, and a text that is
// no count only where its labels stand at the graph's edge (2 to 5); the
// rows it writes nothing for stand unmarked.
inline void AddNValueRows(const dravix::LogTables& t, std::vector<SourceRow>& rows) {
  const bool styled = dravix::ProgramState().conversionKind == 8;
  const int labels = dravix::Settings().ints[54];
  for (int r = 1; r <= borlex::kSptRows && dravix::StartsNumeric(t.C(r, borlex::kSptDepthColumn)); ++r) {
    const borlex::TestCount count = borlex::ReadTestCount(t.C(r, borlex::kSptBlowsColumn));
    if (count.kind == borlex::TestCountKind::Empty) continue;
    const bool counted = count.kind == borlex::TestCountKind::Count;
    std::string text = counted ? count.plain : count.typed;
    bool unmarked = false;
    if (styled && count.HasN()) {
      const double n = borlex::TestNValue(count, 30), whole = std::trunc(n);
      text = std::fabs(n - whole) < 0.001 ? plat::Format("%d", static_cast<int>(whole)) : plat::Format("%.1f", n);
    } else if (!styled) {
      if (counted)
        text = count.hasPenetration ? plat::Format("%d/", count.blows) + count.penetrationMillimetres
                                    : plat::Format("%d", count.blows);
      const bool word = count.kind == borlex::TestCountKind::SelfSinking ||
                        count.kind == borlex::TestCountKind::NoPenetration;
      unmarked = word ? false : counted ? labels < 1 || labels > 5 : labels < 2 || labels > 5;
    }
    const double start = borlex::ReadCellNumber(t.C(r, borlex::kSptDepthColumn));
    const double length = std::clamp(borlex::TestPenetration(count, 30) * 0.01, 0.03, 0.9);
    rows.push_back({RowKind::NValue, start, start + length, Trimmed(text), 1, false, unmarked});
  }
}

// A colour name the column wraps is written in lines, and its first line
// labels the row: the labels whose text begins a colour row's name (never
// cutting a character, as both are whole texts) stand for it too.
template <class Labels>
void AddWrappedNameLabels(Labels& labels, const std::vector<SourceRow>& rows) {
  std::vector<std::pair<std::string, typename Labels::mapped_type>> wrapped;
  for (const SourceRow& r : rows) {
    if (r.kind != RowKind::Colour || labels.count(r.text)) continue;
    typename Labels::mapped_type found;
    for (const auto& [shown, of] : labels)
      if (shown.size() >= 2 && shown.size() < r.text.size() && r.text.compare(0, shown.size(), shown) == 0)
        found.insert(found.end(), of.begin(), of.end());
    if (!found.empty()) wrapped.emplace_back(r.text, found);
  }
  for (auto& [text, found] : wrapped) labels.emplace(text, std::move(found));
}

// Sheet y of a depth: y = origin - perMetre * depth.
struct DepthScale {
  double origin = 0, perMetre = 0;
  bool known = false;
  int evidence = 0;  // the labels it was read from
  double Y(double depth) const { return origin - perMetre * depth; }
};

// The depth scale read from the drawing with the drawer's targets: a label
// of a boundary's depth ("%.2f" on that depth's line) gives a point of it,
// and a class label's band runs from the top of a run of like rows to its
// bottom. Every pair of points and every run a band may cover proposes a
// scale; the one most labels agree with is taken.
inline DepthScale DepthScaleOf(const Drawing& d, const std::vector<dravix::LabelTarget>& targets,
                               const std::vector<SourceRow>& rows) {
  std::map<std::string, const Text*> byHandle;
  for (const Text& t : d.texts) byHandle[t.handle] = &t;
  std::vector<std::pair<double, double>> points;  // depth, y
  struct Band {
    double bottom, top;
    std::vector<std::pair<double, double>> runs;  // the depths of the runs of like rows it may cover
  };
  std::vector<Band> bands;
  for (const dravix::LabelTarget& g : targets) {
    const auto it = byHandle.find(HandleText(g.text));
    if (it == byHandle.end()) continue;
    const std::string shown = Trimmed(it->second->text);
    if (g.bottom == g.top) {
      // A depth's line or a reading's mark: a boundary's depth, a reading's level.
      std::string word = shown.substr(0, shown.find(' '));
      if (!word.empty() && word[0] == '+') word.erase(0, 1);
      for (const SourceRow& r : rows)
        if ((r.kind == RowKind::Boundary && shown == r.text && g.left < g.right) ||
            (r.kind == RowKind::Water && word == r.text)) {
          points.push_back({r.top, g.bottom});
          break;
        }
      continue;
    }
    if (g.bottom >= g.top || bands.size() >= 80) continue;
    Band band{g.bottom, g.top, {}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].kind != RowKind::Class || rows[i].notDrawn || rows[i].text != shown) continue;
      for (std::size_t j = i, last = i; j < rows.size() && j < i + 20; ++j) {
        if (rows[j].notDrawn) continue;
        if (rows[j].kind != RowKind::Class || rows[j].text != shown || rows[j].top != rows[last].bottom) {
          if (j != i) break;
        }
        band.runs.push_back({rows[i].top, rows[j].bottom});
        last = j;
      }
    }
    if (!band.runs.empty()) bands.push_back(band);
  }
  if (points.size() > 80) points.resize(80);
  std::vector<DepthScale> proposed;
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j)
      if (std::fabs(points[i].first - points[j].first) >= 0.05) {
        const double per = (points[i].second - points[j].second) / (points[j].first - points[i].first);
        proposed.push_back({points[i].second + per * points[i].first, per, per > 0});
      }
  for (const Band& b : bands)
    for (const auto& [top, bottom] : b.runs) {
      const double per = (b.top - b.bottom) / (bottom - top);
      proposed.push_back({b.top + per * top, per, per > 0});
    }
  DepthScale best;
  int agreeing = 0;
  for (const DepthScale& p : proposed) {
    if (!p.known) continue;
    int agree = 0;
    for (const auto& [depth, y] : points) agree += std::fabs(p.Y(depth) - y) < 0.01;
    for (const Band& b : bands)
      agree += std::any_of(b.runs.begin(), b.runs.end(), [&](const std::pair<double, double>& run) {
        return std::fabs(p.Y(run.first) - b.top) < 0.01 && std::fabs(p.Y(run.second) - b.bottom) < 0.01;
      });
    if (agree > agreeing) agreeing = agree, best = p;
  }
  if (agreeing < 2) best.known = false;
  best.evidence = static_cast<int>(points.size() + bands.size());
  return best;
}

// A span joining the marks of several readings: an upright line within the
// column left..right. A leader ending on it reaches every reading whose
// depth's line lies within it.
constexpr double kOnSpan = 0.05;  // a leader ends this near its span

inline bool OnSpanOver(const Drawing& d, double x, double y, double left, double right, double level) {
  for (const Line& s : d.lines) {
    if (std::fabs(s.x1 - s.x2) > 1e-6 || s.x1 < left - kBandTolerance || s.x1 > right + kBandTolerance) continue;
    const double low = std::min(s.y1, s.y2), high = std::max(s.y1, s.y2);
    if (high - low < 1e-6 || std::fabs(x - s.x1) > kOnSpan || y < low - kOnSpan || y > high + kOnSpan) continue;
    if (level >= low - kBandTolerance && level <= high + kBandTolerance) return true;
  }
  return false;
}

// Whether the label (a text, with the other texts of its target stacked on
// it) reaches the place left..right, bottom..top: inside it, beside it when
// it is a depth's line or a row too thin for the text, or on a leader of at
// most kLongestLeader into it. A depth's line is reached too by a leader to
// a span of lines it lies within (a table's row led to its readings' group).
inline bool Reaches(const Drawing& d, const Text& box, double left, double bottom, double right, double top,
                    bool thin) {
  const bool line = bottom == top;
  if (!line && box.bottom >= bottom - kBandTolerance && box.top <= top + kBandTolerance &&
      box.left >= left - kBandTolerance && box.right <= right + kBandTolerance)
    return true;
  if ((line || thin) && BoxToRectangle(box, left, bottom, right, top) <= kBesideMark) return true;
  auto into = [&](double x, double y) {
    if (x < left - kBandTolerance || x > right + kBandTolerance) return false;
    if (line) return std::fabs(y - bottom) <= kBesideMark / 2 || OnSpanOver(d, x, y, left, right, bottom);
    return y >= bottom - kBandTolerance && y <= top + kBandTolerance;
  };
  for (const Line& l : d.lines) {
    if (std::hypot(l.x2 - l.x1, l.y2 - l.y1) > kLongestLeader) continue;
    if ((PointToBox(l.x1, l.y1, box) <= kLeaderReach && into(l.x2, l.y2)) ||
        (PointToBox(l.x2, l.y2, box) <= kLeaderReach && into(l.x1, l.y1)))
      return true;
  }
  return false;
}

// Each row of the log found by its label within reach. The rules that let a
// row go without a label of its own:
// - a row the open named as not drawn (a class row running back up the
//   hole has no band) is not looked for;
// - a boundary whose row asks for no depth text (its flag 4 unset) may go
//   without one, since the simplified logs write only those asked for; so
//   may a value the style does not draw: an RQD row of a simplified log
//   not flagged for its value (0x20), an N count where the simplified N
//   graph's labels are not set (a text that is no count where they do not
//   stand at the graph's edge);
// - a kind none of whose rows has a label in the drawing is a column the
//   drawing does not have (the kind or style leaves it out);
// - a class row too thin to hold its text between its lines may share the
//   label of a like row next to it (a drafter writes one label for a run of
//   like rows), where that label stands within a leader's reach of it; a
//   row that holds its text keeps its own.
// Returns the rows looked for (none where the drawing has no column of them).
// letters: the class letters' height the settings ask for, where the
// caller knows it (a crowded strip writes every letter smaller, and a row
// holds its letter only at the asked size); 0 takes the tallest drawn.
inline int CheckRows(const Drawing& d, const std::vector<dravix::LabelTarget>& targets,
                     const std::vector<SourceRow>& rows, const DepthScale& scale, std::vector<std::string>& faults,
                     double letters = 0.0) {
  std::map<std::string, const Text*> byHandle;
  for (const Text& t : d.texts) byHandle[t.handle] = &t;
  struct Label {
    const Text* text;
    Text box;  // the stack it stands in
    const dravix::LabelTarget* target;
  };
  // The labels by what they show (the first line of a class, a depth or a
  // reading's level as its first word).
  std::map<std::string, std::vector<Label>> labels;
  for (const dravix::LabelTarget& g : targets) {
    const auto it = byHandle.find(HandleText(g.text));
    if (it == byHandle.end()) continue;
    std::vector<const Text*> sameTarget;
    for (const dravix::LabelTarget& o : targets)
      if (o.text != g.text && SameTarget(o, g))
        if (const auto s = byHandle.find(HandleText(o.text)); s != byHandle.end()) sameTarget.push_back(s->second);
    std::vector<std::string> stack;
    const Text box = it->second->turned ? SetWithBlanks(*it->second) : StackOf(*it->second, sameTarget, stack);
    std::string shown = Trimmed(it->second->text);
    labels[shown].push_back({it->second, box, &g});
    const std::size_t blank = shown.find(' ');
    std::string word = shown.substr(0, blank);
    if (!word.empty() && word[0] == '+') word.erase(0, 1);
    if (word != shown) labels[word].push_back({it->second, box, &g});
  }
  AddWrappedNameLabels(labels, rows);
  std::map<RowKind, bool> shown;
  bool any = false;
  for (const SourceRow& r : rows) shown[r.kind] = shown[r.kind] || labels.count(r.text), any = any || shown[r.kind];
  if (!any) return 0;
  // A drawing with a single labelled depth has no scale to read: its rows
  // are left to the label check of what is drawn.
  if (!scale.known && scale.evidence < 2) return 0;
  if (!scale.known) {
    faults.push_back("the drawing's depths cannot be read: no boundary's depth nor class band agrees with the log");
    return 0;
  }
  // The tallest label of a kind: the height its rows must hold.
  std::map<RowKind, double> height;
  for (const SourceRow& r : rows)
    if (const auto it = labels.find(r.text); it != labels.end())
      for (const Label& l : it->second) height[r.kind] = std::max(height[r.kind], l.text->size);
  if (letters > 0.0) height[RowKind::Class] = letters;
  auto reaches = [&](const SourceRow& r, const Label& l, bool thin) {
    return Reaches(d, l.box, l.target->left, scale.Y(r.bottom), l.target->right, scale.Y(r.top), thin);
  };
  int sought = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SourceRow& r = rows[i];
    if (r.notDrawn || !shown[r.kind]) continue;
    ++sought;
    const auto it = labels.find(r.text);
    const std::vector<Label> none;
    const std::vector<Label>& candidates = it == labels.end() ? none : it->second;
    const double tall = scale.Y(r.top) - scale.Y(r.bottom);
    const double needs = height[r.kind] * (r.lines + kRoomAround + (r.lines - 1) * 0.2);
    const bool thin = r.top != r.bottom && tall < needs;
    if (std::any_of(candidates.begin(), candidates.end(), [&](const Label& l) { return reaches(r, l, thin); }))
      continue;
    if (r.unmarked) continue;
    if (thin) {
      // The like rows next to it, without a gap: one of their labels within
      // a leader's reach of this row.
      std::vector<const SourceRow*> run;
      auto like = [&](const SourceRow& o) { return o.kind == r.kind && o.text == r.text && !o.notDrawn; };
      double top = r.top;
      for (auto o = rows.rbegin(); o != rows.rend(); ++o)
        if (like(*o) && o->bottom == top) run.push_back(&*o), top = o->top;
      for (double bottom = r.bottom; const SourceRow& o : rows)
        if (like(o) && o.top == bottom) run.push_back(&o), bottom = o.bottom;
      const bool shared = std::any_of(candidates.begin(), candidates.end(), [&](const Label& l) {
        const double away = BoxToRectangle(l.box, l.target->left, scale.Y(r.bottom), l.target->right, scale.Y(r.top));
        return away <= kLongestLeader &&
               std::any_of(run.begin(), run.end(), [&](const SourceRow* o) { return reaches(*o, l, false); });
      });
      if (shared) continue;
    }
    char buf[200];
    std::snprintf(buf, sizeof buf, "%s %.2f-%.2f m \"%s\" (sheet y %.2f..%.2f%s): no label within reach",
                  KindName(r.kind), r.top, r.bottom, plat::Cp932ToUtf8(r.text).c_str(), scale.Y(r.bottom),
                  scale.Y(r.top), thin ? ", too thin for its text" : "");
    faults.push_back(buf);
  }
  return sought;
}

// The whole judgement of a drawing: Check's, and each row of the log found
// by its label.
inline Report CheckFromRows(const std::string& bytes, const std::vector<dravix::LabelTarget>& targets,
                            const std::vector<SourceRow>& rows, double letters = 0.0) {
  Report r = Check(bytes, true, targets);
  if (rows.empty()) return r;
  const Drawing d = ReadDrawing(bytes, true);
  CheckRows(d, targets, rows, DepthScaleOf(d, targets, rows), r.faults, letters);
  return r;
}

// The targets of the drawing files written while the tests listen, by the
// file's path.
inline std::string TargetKey(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(path, ec);
  return (ec ? path : p).string();
}
inline std::map<std::string, std::vector<dravix::LabelTarget>>& WrittenTargets() {
  static std::map<std::string, std::vector<dravix::LabelTarget>> targets;
  return targets;
}
// The rows of the tables each log drawing was drawn from, by the file's path
// (none for a section, whose borings' tables are gone when it is written).
inline std::map<std::string, std::vector<SourceRow>>& WrittenRows() {
  static std::map<std::string, std::vector<SourceRow>> rows;
  return rows;
}
// The class letters' height the settings asked for, by the file's path: a
// simplified log's class strip decides which rows hold their letter at that
// size, before a crowded strip writes them all smaller (0 for the other kinds).
inline std::map<std::string, double>& WrittenLetters() {
  static std::map<std::string, double> letters;
  return letters;
}
inline void ListenForTargets() {
  WrittenTargets().clear();
  WrittenRows().clear();
  WrittenLetters().clear();
  dravix::ListenToLabelTargets([](const std::string& path, const std::vector<dravix::LabelTarget>& targets) {
    WrittenTargets()[TargetKey(path)] = targets;
    const int kind = dravix::ProgramState().conversionKind;
    WrittenRows()[TargetKey(path)] = kind == 7 || kind == 9 ? std::vector<SourceRow>{} : RowsOf(dravix::Tables());
    WrittenLetters()[TargetKey(path)] = kind < 7 ? dravix::Settings().reals[kClassLettersLine] : 0.0;
  });
}
// The targets of the file at path (none when it was not drawn while listening).
inline std::vector<dravix::LabelTarget> TargetsOf(const std::filesystem::path& path) {
  const auto it = WrittenTargets().find(TargetKey(path));
  return it == WrittenTargets().end() ? std::vector<dravix::LabelTarget>{} : it->second;
}

// The rows the file at path was drawn from.
inline std::vector<SourceRow> RowsOfWritten(const std::filesystem::path& path) {
  const auto it = WrittenRows().find(TargetKey(path));
  return it == WrittenRows().end() ? std::vector<SourceRow>{} : it->second;
}
// The class letters' height asked for the file at path (0: none known).
inline double LettersOfWritten(const std::filesystem::path& path) {
  const auto it = WrittenLetters().find(TargetKey(path));
  return it == WrittenLetters().end() ? 0.0 : it->second;
}
// The whole judgement of a drawing file written while listening.
inline Report CheckWritten(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  return CheckFromRows(bytes, TargetsOf(path), RowsOfWritten(path), LettersOfWritten(path));
}

// The tally of the drawings checked by this test program, appended to a file
// beside the scratch folders so that a run's totals can be summed.
inline void Tally(int drawings, int texts, int faults, const std::vector<std::string>& found) {
  const char* base = std::getenv("BORLEX_TEST_TMP");
  const std::filesystem::path file = std::filesystem::path(base && *base ? base : "/tmp/borlex_test") /
                                     "drawing_text_check.tally";
  std::ofstream out(file, std::ios::app);
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "?";
  out << test << " " << drawings << " " << texts << " " << faults << "\n";
  for (const std::string& f : found) out << "  " << f << "\n";
}

// Every DXF file under folder checked, the graphs' grid and scale lines and
// bars judged too; the drawings, texts and faults are tallied, and with
// failing set each fault fails the running test, naming the file and the two
// texts (or the text and the line). Returns the drawings checked.
inline int SurveyDrawingsIn(const std::filesystem::path& folder, bool failing = true) {
  constexpr int kNamedPerDrawing = 20;  // a drawing lying on itself would bury the others
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) return 0;
  int drawings = 0, texts = 0, faults = 0;
  std::vector<std::string> found;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext != ".dxf") continue;
    std::ifstream in(it->path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.find("ENTITIES") == std::string::npos) continue;
    Report r = CheckFromRows(bytes, TargetsOf(it->path()), RowsOfWritten(it->path()), LettersOfWritten(it->path()));
    ++drawings;
    texts += r.texts;
    faults += static_cast<int>(r.faults.size());
    std::error_code rel;
    const std::string file = std::filesystem::relative(it->path(), folder, rel).string();
    for (const std::string& f : r.faults) found.push_back(file + ": " + f);
    if (!failing) continue;
    for (std::size_t i = 0; i < r.faults.size() && i < kNamedPerDrawing; ++i)
      ADD_FAILURE() << "illegible drawing " << file << ": " << r.faults[i];
    if (r.faults.size() > kNamedPerDrawing)
      ADD_FAILURE() << "illegible drawing " << file << ": " << r.faults.size() - kNamedPerDrawing << " faults more";
  }
  if (drawings > 0) Tally(drawings, texts, faults, found);
  return drawings;
}

}  // namespace drawing_check
