#include "dravix/readers/stelvo_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/date_text.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/log_cells.h"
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

// The month and day of a date cell as the TPJ form writes them: a log's own
// "m/d" as it stands, a date of another form the one date rule reads
// ("2023/04/12", "H20.4.12", full-width digits) by its month and day.
std::string DatePart(const std::string& cell, bool day) {
  borlex::DateValue d;
  const borlex::DateRead read = borlex::ReadDateText(cell, &d);
  if (borlex::HasDate(read) && (d.hasYear || read == borlex::DateRead::Repaired))
    return plat::Format("%d", day ? d.day : d.month);
  return day ? After(cell, "/") : Before(cell, "/");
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
    if (!StartsNumeric(t.C(r, kSptDepthColumn))) continue;
    // The count as the count rule reads it: no count, no class (and the
    // test is not counted); 自沈 is N 0; 50/0 and 貫入不能 the densest or
    // hardest class, with no N of their own.
    const borlex::TestCount test = borlex::ReadTestCount(t.C(r, kSptBlowsColumn));
    const std::optional<double> n = borlex::TestClassN(test, 30);
    if (!n) continue;
    const double middle =
        plat::ParseNumber(t.C(r, kSptDepthColumn)) + borlex::TestPenetration(test, 30) / 100.0 / 2.0;
    if (middle < top) continue;
    if (middle > bottom) break;
    const int cls = ClassOf(*n, thresholds, count, strict);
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
  Line(out, StelvoText(z[kTitleSurveyName]));
  Line(out, "@");
  Line(out, StelvoText(z[kTitleProjectName]));
  Line(out, "@");
  Line(out, StelvoText(z[kTitleBoringName]));
  Line(out, StelvoText(z[kTitleSiteAddress]));
  for (int cell : {51, 54})
    Line(out, plat::Format("%d %d %.2f", StelvoInt(z[cell]), StelvoInt(z[cell + 1]), StelvoReal(z[cell + 2])));
  Line(out, StelvoText(z[kTitleClientName]));
  out += plat::Format("%s %d %d %d ", ConvertEraYear(z[kTitleStartDate]).c_str(), StelvoInt(z[kTitleStartDate]),
                      StelvoInt(z[kTitleStartDate + 1]), StelvoInt(z[kTitleStartDate + 2]));
  Line(out, plat::Format("%d %d %d", StelvoInt(z[kTitleEndDate]), StelvoInt(z[kTitleEndDate + 1]),
                         StelvoInt(z[kTitleEndDate + 2])));
  Line(out, StelvoText(z[kTitleCompanyName]));
  Line(out, StelvoText(z[kTitleCompanyPhone]));
  Line(out, StelvoText(z[kTitleChiefEngineer]) + " " + StelvoText(z[17]) + " " + StelvoText(z[18]) + " " +
                StelvoText(z[19]));
  Line(out,
       plat::Format("%s%1.2f %d %d %d", z[kTitleElevationCaption].c_str(), StelvoReal(z[kTitleCollarElevation]),
                    StelvoInt(z[kTitleHoleAngle]), StelvoInt(z[kTitleHoleAzimuth]), StelvoInt(z[kTitleGroundSlope])));
  for (int cell = 20; cell <= 23; ++cell) Line(out, StelvoText(z[cell]));
  if (StartsNumeric(t.W(1, kWaterLevelColumn))) {
    Line(out, plat::Format("%.2f ", plat::ParseNumber(t.W(1, kWaterLevelColumn))) +
                  StelvoText(DatePart(t.W(1, kWaterDateColumn), false)) + " " +
                  StelvoText(DatePart(t.W(1, kWaterDateColumn), true)));
  } else {
    Line(out, "9999.00 -1 -1");
  }
  const auto& ex = st.stelvoExport;
  Line(out, plat::Format("%1.2f %d %d %s", StelvoReal(ex[1]), StelvoInt(ex[3]), StelvoInt(ex[4]), ex[5].c_str()));
}

// The name field of a layer: its own name, else that of the next named row.
std::string LayerName(const LogTables& t, int row, int rows) {
  int r = row;
  while (r <= rows && t.A(r, kGeologyNameColumn).empty()) ++r;
  if (r > rows) return "@";
  std::string name = StelvoText(t.A(r, kGeologyNameColumn));
  if (!t.A(r, kGeologySecondNameColumn).empty()) name += "･" + StelvoText(t.A(r, kGeologySecondNameColumn));
  return name;
}

void WriteGeology(std::string& out, const LogTables& t, int rows, int sptRows, int noteRows) {
  static const double kDensity[] = {-9, 4, 10, 30, 50};
  static const double kConsistency[] = {-9, 2, 4, 8, 15, 30};
  int note = 1;
  double top = 0.0;
  for (int r = 1; r <= rows; ++r) {
    const double bottom = StelvoReal(t.A(r, kGeologyDepthColumn));
    const double code = plat::ParseNumber(t.A(r, kGeologyCodeColumn));
    const int sub = plat::SaturateToInt((code - std::floor(code)) * 10.1);  // a code read as nan: 0
    std::string density = "@", consistency = "@";
    if (sub == 1 || sub == 3)
      density = ClassField(FindClassRange(t, top, bottom, 1, sptRows, kDensity, 5, false), kDensityWords);
    if (sub == 2 || sub == 3)
      consistency = ClassField(FindClassRange(t, top, bottom, 1, sptRows, kConsistency, 6, true), kConsistencyWords);
    Line(out, plat::Format("%1.2f ", bottom) + LayerName(t, r, rows) + " " + StelvoText(t.A(r, kGeologyColourColumn)) +
                  " " + density + " " + consistency);
    // The notes of the layer: those starting above its bottom (the last
    // layer takes the rest); one at the layer's top is written without depth.
    for (; note <= noteRows; ++note) {
      const double start = plat::ParseNumber(t.K(note, kNoteTopColumn));
      if (r < rows && start >= bottom - kSameTop) break;
      const std::string text = StelvoText(NoteText(t.K(note, kNoteTextColumn)));
      Line(out, std::fabs(start - top) < kSameTop ? text : plat::Format("[%1.2f]", start) + text);
    }
    Line(out, "-1");
    top = bottom;
  }
  Line(out, "-1");
}

// " %d %d" of an interval's blows and penetration (10 cm when the count
// gives none), " -1 -1" when the cell is no count by the count rule: never
// the number its first digits make.
std::string BlowPair(const std::string& cell) {
  const borlex::TestCount count = borlex::ReadTestCount(cell);
  if (count.kind != borlex::TestCountKind::Count) return " -1 -1";
  return plat::Format(" %d %d", count.blows, plat::SaturateToInt(borlex::TestPenetration(count, 10)));
}

void WriteSpt(std::string& out, const LogTables& t, int rows) {
  for (int r = 1; r <= rows; ++r) {
    const borlex::TestCount count = borlex::ReadTestCount(t.C(r, kSptBlowsColumn));
    if (count.kind != borlex::TestCountKind::Count) {
      Line(out, "9999.0 9999.0 -1 -1 -1 -1 -1 -1");
      continue;
    }
    const double start = StelvoReal(t.C(r, kSptDepthColumn));
    const double end = start + borlex::TestPenetration(count, 30) / 100.0;
    Line(out, plat::Format("%1.2f %1.2f", start, end) + BlowPair(t.C(r, kSptFirstTenColumn)) +
                  BlowPair(t.C(r, kSptSecondTenColumn)) + BlowPair(t.C(r, kSptThirdTenColumn)));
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
  while (rows < borlex::kSampleRows && StartsNumeric(t.E(rows + 1, kSampleTopColumn))) ++rows;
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
    Line(out,
         plat::Format("%1.2f %1.2f ", StelvoReal(t.E(r, kSampleTopColumn)), StelvoReal(t.E(r, kSampleBottomColumn))) +
             StelvoText(t.E(r, kSampleNumberColumn)) + " " + StelvoText(t.E(r, kSampleMethodColumn)));
  Line(out, "-1");
  for (int r = 1; r <= kMaxAges && StartsNumeric(t.N(r, kAgeTopColumn)); ++r)
    Line(out, plat::Format("%1.2f %1.2f %s", StelvoReal(t.N(r, kAgeTopColumn)), StelvoReal(t.N(r, kAgeBottomColumn)),
                           StelvoText(t.N(r, kAgeNameColumn)).c_str()));
  Line(out, "-1");
  for (int r = 1; r <= kMaxDrilling && StartsNumeric(t.J(r, kDrillingDepthColumn)); ++r)
    Line(out, plat::Format("%1.2f %d %d", StelvoReal(t.J(r, kDrillingDepthColumn)),
                           StelvoInt(DatePart(t.J(r, kDrillingDateColumn), false)),
                           StelvoInt(DatePart(t.J(r, kDrillingDateColumn), true))));
  Line(out, "-1");
  Line(out, "1100 b_no " + StelvoText(t.Z[kTitleSiteCode]));
  Line(out, "1100 s_no " + StelvoText(t.Z[kTitleSecondNumber]));
  Line(out, plat::Format("1100 minw %d", StelvoInt(st.stelvoExport[2])));
  Line(out, "1100 org " + StelvoText(st.stelvoExport[6]));
  Line(out, "1100 mod " + StelvoText(st.stelvoExport[7]));
  for (int r = 1; r <= std::min(kMaxWaterLevels, CountWaterReadings(t)); ++r) {
    if (HasWaterLevel(t, r) && plat::ParseInt(t.W(r, kWaterFlagsColumn)) % 2 != 0)
      Line(out, plat::Format("1200 %.2f %d %d", -plat::ParseNumber(t.W(r, kWaterLevelColumn)),
                             StelvoInt(DatePart(t.W(r, kWaterDateColumn), false)),
                             StelvoInt(DatePart(t.W(r, kWaterDateColumn), true))));
    else if (!HasWaterLevel(t, r))  // a reading without water keeps its date
      Line(out, plat::Format("1200 9999.0 %d %d", StelvoInt(DatePart(t.W(r, kWaterDateColumn), false)),
                             StelvoInt(DatePart(t.W(r, kWaterDateColumn), true))));
    else
      Line(out, "1200 9999.0 -1 -1");
  }
  for (int r = 1; r <= kMaxTests && StartsNumeric(t.G(r, kInSituTopColumn)); ++r)
    Line(out,
         plat::Format("1300 %1.2f %1.2f %s %s", StelvoReal(t.G(r, kInSituTopColumn)), 9999.0,
                      StelvoText(t.G(r, kInSituBottomColumn)).c_str(), StelvoText(t.G(r, kInSituNameColumn)).c_str()));
  for (int r = 1; r <= sampleRows; ++r) Line(out, "1400 " + StelvoText(t.E(r, kSampleTestColumn)));
  Line(out, "-1");
  return out;
}

std::string WriteStelvoFile(plat::fs::FileWriter& out) {
  out.Write(ComposeStelvoFile(Tables()));
  return {};
}

}  // namespace dravix
