#include "dravix/readers/stelvo_file.h"

#include <cmath>

#include "common/strings.h"
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "platform/text.h"

namespace dravix {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kMaxAges = borlex::kAgeRows;
constexpr int kMaxDrilling = borlex::kDrillingRows;
constexpr int kMaxWaterLevels = borlex::kWaterLevelRows;
constexpr int kMaxTests = borlex::kOtherTestRows;
constexpr double kSameTop = 0.005;

void Line(std::string& out, const std::string& text) {
  out += text;
  out += kCrLf;
}

std::string Before(const std::string& text, const char* delim) {
  const std::size_t at = plat::FindText(text, delim);
  return at == std::string::npos ? text : text.substr(0, at);
}
std::string After(const std::string& text, const char* delim) {
  const std::size_t at = plat::FindText(text, delim);
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

// A note's text without the line ends that close it.
std::string NoteText(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

const char* const kDensityWords[] = {"非常に緩い", "緩い", "中位", "密な", "非常に密な"};
const char* const kConsistencyWords[] = {"非常に軟い", "軟らかい", "中位", "硬い", "非常に硬い", "固結した"};

// The class of n against thresholds: the last that n reaches (or exceeds, when strict).
int ClassOf(double n, const double* thresholds, int count, bool strict) {
  int cls = 0;
  for (int i = 0; i < count; ++i)
    if (strict ? n > thresholds[i] : n >= thresholds[i]) cls = i;
  return cls;
}

ClassRange FindClassRange(const LogTables& t, double top, double bottom, int first, int last, const double* thresholds,
                          int count, bool strict) {
  ClassRange range;
  for (int r = std::max(first, 1); r <= last && r <= borlex::kSptRows; ++r) {
    if (!StartsNumeric(t.C(r, 1)) || !StartsNumeric(t.C(r, 2))) continue;
    const double middle = plat::ParseNumber(t.C(r, 1)) + borlex::ParsePenetration(t.C(r, 2), 30) / 100.0 / 2.0;
    if (middle < top) continue;
    if (middle > bottom) break;
    const int cls = ClassOf(borlex::ConvertToNValue(t.C(r, 2), 30), thresholds, count, strict);
    range.found = true;
    range.lowest = std::min(range.lowest, cls);
    range.highest = std::max(range.highest, cls);
  }
  return range;
}

std::string ClassField(const ClassRange& range, const char* const* words) {
  if (!range.found) return "@";
  if (range.lowest == range.highest) return words[range.lowest];
  return plat::Format("%s～%s", words[range.lowest], words[range.highest]);
}

void WriteTitle(std::string& out, const LogTables& t, const DravixState& st) {
  const auto& z = t.Z;
  Line(out, StelvoText(z[1]));
  Line(out, "@");
  Line(out, StelvoText(z[2]));
  Line(out, "@");
  Line(out, StelvoText(z[5]));
  Line(out, StelvoText(z[3]));
  for (int cell : {51, 54})
    Line(out, plat::Format("%d %d %.2f", StelvoInt(z[cell]), StelvoInt(z[cell + 1]), StelvoReal(z[cell + 2])));
  Line(out, StelvoText(z[4]));
  out += plat::Format("%s %d %d %d ", ConvertEraYear(z[6]).c_str(), StelvoInt(z[6]), StelvoInt(z[7]), StelvoInt(z[8]));
  Line(out, plat::Format("%d %d %d", StelvoInt(z[9]), StelvoInt(z[10]), StelvoInt(z[11])));
  Line(out, StelvoText(z[39]));
  Line(out, StelvoText(z[40]));
  Line(out, StelvoText(z[16]) + " " + StelvoText(z[17]) + " " + StelvoText(z[18]) + " " + StelvoText(z[19]));
  Line(out, plat::Format("%s%1.2f %d %d %d", z[12].c_str(), StelvoReal(z[13]), StelvoInt(z[24]), StelvoInt(z[25]),
                         StelvoInt(z[26])));
  for (int cell = 20; cell <= 23; ++cell) Line(out, StelvoText(z[cell]));
  if (StartsNumeric(t.W(1, 1))) {
    Line(out, plat::Format("%.2f ", plat::ParseNumber(t.W(1, 1))) + StelvoText(Before(t.W(1, 2), "/")) + " " +
                  StelvoText(After(t.W(1, 2), "/")));
  } else {
    Line(out, "9999.00 -1 -1");
  }
  const auto& ex = st.stelvoExport;
  Line(out, plat::Format("%1.2f %d %d %s", StelvoReal(ex[1]), StelvoInt(ex[3]), StelvoInt(ex[4]), ex[5].c_str()));
}

// The name field of a layer: its own name, else that of the next named row.
std::string LayerName(const LogTables& t, int row, int rows) {
  int r = row;
  while (r <= rows && t.A(r, 2).empty()) ++r;
  if (r > rows) return "@";
  std::string name = StelvoText(t.A(r, 2));
  if (!t.A(r, 3).empty()) name += "･" + StelvoText(t.A(r, 3));
  return name;
}

void WriteGeology(std::string& out, const LogTables& t, int rows, int sptRows, int noteRows) {
  static const double kDensity[] = {-9, 4, 10, 30, 50};
  static const double kConsistency[] = {-9, 2, 4, 8, 15, 30};
  int note = 1;
  double top = 0.0;
  for (int r = 1; r <= rows; ++r) {
    const double bottom = StelvoReal(t.A(r, 1));
    const double code = plat::ParseNumber(t.A(r, 5));
    const int sub = plat::SaturateToInt((code - std::floor(code)) * 10.1);  // a code read as nan: 0
    std::string density = "@", consistency = "@";
    if (sub == 1 || sub == 3)
      density = ClassField(FindClassRange(t, top, bottom, 1, sptRows, kDensity, 5, false), kDensityWords);
    if (sub == 2 || sub == 3)
      consistency = ClassField(FindClassRange(t, top, bottom, 1, sptRows, kConsistency, 6, true), kConsistencyWords);
    Line(out, plat::Format("%1.2f ", bottom) + LayerName(t, r, rows) + " " + StelvoText(t.A(r, 4)) + " " + density +
                  " " + consistency);
    // The notes of the layer: those starting above its bottom (the last
    // layer takes the rest); one at the layer's top is written without depth.
    for (; note <= noteRows; ++note) {
      const double start = plat::ParseNumber(t.K(note, 1));
      if (r < rows && start >= bottom - kSameTop) break;
      const std::string text = StelvoText(NoteText(t.K(note, 4)));
      Line(out, std::fabs(start - top) < kSameTop ? text : plat::Format("[%1.2f]", start) + text);
    }
    Line(out, "-1");
    top = bottom;
  }
  Line(out, "-1");
}

// " %d %d" of a blow count and its penetration, " -1 -1" when not numeric.
std::string BlowPair(const std::string& cell) {
  if (!StartsNumeric(cell)) return " -1 -1";
  const std::size_t slash = plat::FindText(cell, "/");
  if (slash == std::string::npos) return plat::Format(" %d %d", StelvoInt(cell), 10);
  return plat::Format(" %d %d", plat::ParseInt(cell.substr(0, slash)), borlex::ParsePenetration(cell, 10));
}

void WriteSpt(std::string& out, const LogTables& t, int rows) {
  for (int r = 1; r <= rows; ++r) {
    if (!StartsNumeric(t.C(r, 2))) {
      Line(out, "9999.0 9999.0 -1 -1 -1 -1 -1 -1");
      continue;
    }
    const double start = StelvoReal(t.C(r, 1));
    const double end = start + borlex::ParsePenetration(t.C(r, 2), 30) / 100.0;
    Line(out, plat::Format("%1.2f %1.2f", start, end) + BlowPair(t.C(r, 3)) + BlowPair(t.C(r, 4)) +
                  BlowPair(t.C(r, 5)));
  }
  Line(out, "-1");
}

}  // namespace

std::string StelvoText(const std::string& cell) {
  if (cell.empty()) return "@";
  if (cell.find_first_not_of(' ') == std::string::npos) return "_";
  std::string out = cell;
  for (char& c : out)
    if (c == ' ') c = '_';  // a blank is never a trail byte of CP932
  return out;
}

int StelvoInt(const std::string& cell) { return StartsNumeric(cell) ? plat::ParseInt(cell) : -1; }

double StelvoReal(const std::string& cell) { return StartsNumeric(cell) ? plat::ParseNumber(cell) : 9999.0; }

std::string ConvertEraYear(const std::string& eraYear) {
  if (!StartsNumeric(eraYear)) return "@";
  const int year = plat::ParseInt(eraYear);
  if (year == 0) return "平成_元";
  if (year >= 1 && year <= 49) return "平成";
  if (year >= 50 && year <= 68) return "昭和";
  return "@";
}

int CountSampleRows(const LogTables& t) {
  int rows = 0;
  while (rows < borlex::kSampleRows && StartsNumeric(t.E(rows + 1, 1))) ++rows;
  return rows;
}

ClassRange FindDensityClassRange(const LogTables& t, double top, double bottom, int first, int last) {
  static const double kThresholds[] = {-9, 4, 10, 30, 50};
  return FindClassRange(t, top, bottom, first, last, kThresholds, 5, false);
}

ClassRange FindConsistencyClassRange(const LogTables& t, double top, double bottom, int first, int last) {
  static const double kThresholds[] = {-9, 2, 4, 8, 15, 30};
  return FindClassRange(t, top, bottom, first, last, kThresholds, 6, true);
}

std::string ComposeStelvoFile(const LogTables& t) {
  const DravixState& st = ProgramState();
  const int geologyRows = CountGeologyRows(t);
  const int sptRows = CountSptRows(t);
  const int noteRows = CountNoteRows(t, 1);
  const int sampleRows = CountSampleRows(t);
  std::string out;
  Line(out, st.stelvoExport[0]);
  WriteTitle(out, t, st);
  WriteGeology(out, t, geologyRows, sptRows, noteRows);
  WriteSpt(out, t, sptRows);
  for (int r = 1; r <= sampleRows; ++r)
    Line(out, plat::Format("%1.2f %1.2f ", StelvoReal(t.E(r, 1)), StelvoReal(t.E(r, 2))) + StelvoText(t.E(r, 3)) +
                  " " + StelvoText(t.E(r, 4)));
  Line(out, "-1");
  for (int r = 1; r <= kMaxAges && StartsNumeric(t.N(r, 1)); ++r)
    Line(out, plat::Format("%1.2f %1.2f %s", StelvoReal(t.N(r, 1)), StelvoReal(t.N(r, 2)), StelvoText(t.N(r, 3)).c_str()));
  Line(out, "-1");
  for (int r = 1; r <= kMaxDrilling && StartsNumeric(t.J(r, 1)); ++r)
    Line(out, plat::Format("%1.2f %d %d", StelvoReal(t.J(r, 1)), StelvoInt(Before(t.J(r, 2), "/")),
                           StelvoInt(After(t.J(r, 2), "/"))));
  Line(out, "-1");
  Line(out, "1100 b_no " + StelvoText(t.Z[27]));
  Line(out, "1100 s_no " + StelvoText(t.Z[28]));
  Line(out, plat::Format("1100 minw %d", StelvoInt(st.stelvoExport[2])));
  Line(out, "1100 org " + StelvoText(st.stelvoExport[6]));
  Line(out, "1100 mod " + StelvoText(st.stelvoExport[7]));
  for (int r = 1; r <= kMaxWaterLevels && StartsNumeric(t.W(r, 1)); ++r) {
    if (plat::ParseInt(t.W(r, 4)) % 2 != 0)
      Line(out, plat::Format("1200 %.2f %d %d", -plat::ParseNumber(t.W(r, 1)), StelvoInt(Before(t.W(r, 2), "/")),
                             StelvoInt(After(t.W(r, 2), "/"))));
    else
      Line(out, "1200 9999.0 -1 -1");
  }
  for (int r = 1; r <= kMaxTests && StartsNumeric(t.G(r, 1)); ++r)
    Line(out, plat::Format("1300 %1.2f %1.2f %s %s", StelvoReal(t.G(r, 1)), 9999.0, StelvoText(t.G(r, 2)).c_str(),
                           StelvoText(t.G(r, 3)).c_str()));
  for (int r = 1; r <= sampleRows; ++r) Line(out, "1400 " + StelvoText(t.E(r, 5)));
  Line(out, "-1");
  return out;
}

std::string WriteStelvoFile(plat::fs::FileWriter& out) {
  out.Write(ComposeStelvoFile(Tables()));
  return {};
}

}  // namespace dravix
