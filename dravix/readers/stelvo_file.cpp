#include "dravix/readers/stelvo_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/date_text.h"
#include "common/geology_names.h"
#include "common/import_post.h"
#include "common/log_account.h"
#include "common/log_title.h"
#include "common/number_text.h"
#include "common/open_account.h"
#include "common/strings.h"
#include "common/test_count.h"
#include "dravix/log_cells.h"
#include "dravix/numeric_cell.h"
#include "dravix/program_state.h"
#include "dravix/readers/stelvo_record_kinds.h"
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

// The month and day of a date cell by the one date rule ("4/12",
// "2023/04/12", "H20.4.12", full-width digits); false for a cell that is no
// date, whose month and day are never taken from its first digits.
bool ReadMonthDay(const std::string& cell, int& month, int& day) {
  borlex::DateValue d;
  if (!borlex::HasDate(borlex::ReadDateText(cell, &d))) return false;
  month = d.month;
  day = d.day;
  return true;
}

// " %d %d" of a date cell's month and day, " -1 -1" for none.
std::string MonthDayInts(const std::string& cell) {
  int month = 0, day = 0;
  if (!ReadMonthDay(cell, month, day)) return " -1 -1";
  return plat::Format(" %d %d", month, day);
}

// A whole number of a title cell by the number rule, -1 for none.
int WholeNumber(const std::string& cell) {
  double value = 0;
  if (!borlex::HasNumber(borlex::ReadNumberText(cell, &value)) || value != std::floor(value) || std::fabs(value) > 1e9)
    return -1;
  return static_cast<int>(value);
}

// The part of a drilling row's second column before or after its "/" (the
// logs give a diameter there, or two numbers): "" after when there is none.
std::string SlashPart(const std::string& cell, bool after) {
  const std::size_t at = cell.find('/');
  if (at == std::string::npos) return after ? std::string() : cell;
  return after ? cell.substr(at + 1) : cell.substr(0, at);
}

// " %d %d" of a drilling row's second column: a date's month and day, else
// its two numbers apart.
std::string DrillingPair(const std::string& cell) {
  int month = 0, day = 0;
  if (ReadMonthDay(cell, month, day)) return plat::Format(" %d %d", month, day);
  return plat::Format(" %d %d", WholeNumber(SlashPart(cell, false)), WholeNumber(SlashPart(cell, true)));
}

// The TPJ form's date of none ("-1/-1", as its reader stores a reading
// without month and day).
bool NoDateGiven(const std::string& cell) {
  return cell.empty() || cell == "-1/-1";
}

// The survey's dates as the date line holds them, read by the title reader:
// one era for both, the start's by the calendar (the end's where the start
// gives no year), each year written in it, so that the end reads back as the
// year it is (平成31年4月30日～令和元年5月1日 is 平成 31 4 30 31 5 1). A year,
// month or day not given, or a date the date rule does not read, is -1 (the
// whole date for a day the calendar does not have); an end whose year that
// era cannot hold as a year of one or two digits is -1 whole and not held.
struct TitleDates {
  std::string eraName = "@";
  int year[2] = {-1, -1}, month[2] = {-1, -1}, day[2] = {-1, -1};
  bool held[2] = {true, true};
};
TitleDates ReadTitleDates(const LogTables& t) {
  TitleDates out;
  borlex::LogTitleDate read[2];
  for (int i = 0; i < 2; ++i) {
    read[i] = borlex::ReadLogTitleDate(t.Z, i == 0 ? kTitleStartDate : kTitleEndDate);
    if (read[i].noSuchDay) continue;
    out.month[i] = read[i].month >= 0 ? read[i].month : -1;
    out.day[i] = read[i].day >= 0 ? read[i].day : -1;
  }
  const bool dated[2] = {borlex::HasDate(read[0].read) && read[0].era.name != nullptr,
                         borlex::HasDate(read[1].read) && read[1].era.name != nullptr};
  if (!dated[0] && !dated[1]) return out;
  out.eraName = dated[0] ? read[0].era.name : read[1].era.name;
  const int base = borlex::EraBaseYear(out.eraName);
  for (int i = 0; i < 2; ++i) {
    if (!dated[i]) continue;
    const int inEra = read[i].year - base;
    if (inEra >= 1 && inEra <= 99) {
      out.year[i] = inEra;
    } else {
      out.held[i] = false;
      out.month[i] = out.day[i] = -1;
    }
  }
  return out;
}

// A note's text without the line ends that close it.
std::string NoteText(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

const char* const kDensityWords[] = {"非常に緩い", "緩い", "中位", "密な", "非常に密な"};
const char* const kConsistencyWords[] = {"非常に軟い", "軟らかい", "中位", "硬い", "非常に硬い", "固結した"};

// The classes of the SPT rows first..last whose middle depth lies in the
// layer, each test classed as every output classes it (a count that is no
// count is not counted).
ClassRange FindClassRange(const LogTables& t, double top, double bottom, int first, int last, bool density) {
  ClassRange range;
  for (int r = std::max(first, 1); r <= last && r <= borlex::kSptRows; ++r) {
    double depth = 0;
    if (!borlex::HasNumber(borlex::ReadNumberText(t.C(r, kSptDepthColumn), &depth))) continue;
    const borlex::TestCount test = borlex::ReadTestCount(t.C(r, kSptBlowsColumn));
    const std::optional<borlex::TestClasses> classes = borlex::ClassifyTest(test, 30);
    if (!classes) continue;
    const double middle = depth + borlex::TestPenetration(test, 30) / 100.0 / 2.0;
    if (middle < top) continue;
    if (middle > bottom) break;
    const int cls = density ? classes->density : classes->consistency;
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

// The text before the elevation, which the file glues to it: a reader takes
// the elevation from the line's first digit (a minus just before it its
// sign), so a caption holding a digit ("12.50") or ending in a sign would
// change the elevation read back ("12.5035.50"). Such a caption is left out
// (named when the file is written); any other is written as it stands.
std::string StelvoElevationCaption(const std::string& cell) {
  for (std::size_t i = 0; i < cell.size(); i += plat::CharLength(cell, i))
    if (cell[i] >= '0' && cell[i] <= '9') return std::string();
  if (!cell.empty() && (cell.back() == '-' || cell.back() == '+')) return std::string();
  return cell;
}

void WriteTitle(std::string& out, const LogTables& t, const DravixState& st) {
  const auto& z = t.Z;
  Line(out, StelvoText(z[kTitleSurveyName]));
  Line(out, "@");
  Line(out, StelvoText(z[kTitleProjectName]));
  Line(out, "@");
  Line(out, StelvoText(z[kTitleBoringName]));
  Line(out, StelvoText(z[kTitleSiteAddress]));
  // The coordinates as the title reader reads them; a part that is none is
  // the file's none (-1, 9999).
  for (int first : {kTitleLatitude, kTitleLongitude}) {
    const borlex::TitleCoordinate c = borlex::ReadTitleCoordinate(z, first);
    const auto whole = [](const borlex::TitleNumber& n) {
      return borlex::HasNumber(n.read) ? plat::SaturateToInt(std::trunc(n.value)) : -1;
    };
    Line(out, plat::Format("%d %d %.2f", whole(c.degree), whole(c.minute),
                           borlex::HasNumber(c.second.read) ? c.second.value : 9999.0));
  }
  Line(out, StelvoText(z[kTitleClientName]));
  const TitleDates dates = ReadTitleDates(t);
  out += plat::Format("%s %d %d %d ", dates.eraName.c_str(), dates.year[0], dates.month[0], dates.day[0]);
  Line(out, plat::Format("%d %d %d", dates.year[1], dates.month[1], dates.day[1]));
  Line(out, StelvoText(z[kTitleCompanyName]));
  Line(out, StelvoText(z[kTitleCompanyPhone]));
  Line(out, StelvoText(z[kTitleChiefEngineer]) + " " + StelvoText(z[17]) + " " + StelvoText(z[18]) + " " +
                StelvoText(z[19]));
  const borlex::TitleNumber elevation = borlex::ReadTitleElevation(z[kTitleCollarElevation]);
  Line(out,
       plat::Format("%s%1.2f %d %d %d", StelvoElevationCaption(z[kTitleElevationCaption]).c_str(),
                    borlex::HasNumber(elevation.read) ? elevation.value : 9999.0,
                    StelvoInt(z[kTitleHoleAngle]), StelvoInt(z[kTitleHoleAzimuth]), StelvoInt(z[kTitleGroundSlope])));
  for (int cell = 20; cell <= 23; ++cell) Line(out, StelvoText(z[cell]));
  if (double level = 0; borlex::HasNumber(borlex::ReadNumberText(t.W(1, kWaterLevelColumn), &level))) {
    int month = 0, day = 0;
    const std::string& cell = t.W(1, kWaterDateColumn);
    const bool date = ReadMonthDay(cell, month, day);
    Line(out, plat::Format("%.2f ", level) +
                  (date ? plat::Format("%d %d", month, day) : cell.empty() ? std::string("@ @") : "-1 -1"));
  } else {
    Line(out, "9999.00 -1 -1");
  }
  const auto& ex = st.stelvoExport;
  Line(out, plat::Format("%1.2f %d %d %s", StelvoReal(ex[1]), StelvoInt(ex[3]), StelvoInt(ex[4]), ex[5].c_str()));
}

// The name field of layer row: "@" for a layer without a name (it stays
// without one when read back), the second name alone where the first is
// missing. The row's own, or for a colour slice its layer's. An alternation
// is written whole as the log gives it (砂岩・泥岩互層), so that reading it
// back finds both rocks and the alternation again, with what follows 互層
// (砂・シルト互層（有機質）); another second name
// follows the first after "･".
std::string LayerName(const LogTables& t, int row) {
  if (row == 0) return "@";
  const std::string& first = t.A(row, kGeologyNameColumn);
  const std::string& second = t.A(row, kGeologySecondNameColumn);
  if (first.empty()) return StelvoText(second);
  if (plat::FindText(t.A(row, kGeologyJoinAfterColumn), "互層") == 0)
    return StelvoText(borlex::LayerNameText(first, second, t.A(row, kGeologyJoinBeforeColumn),
                                            t.A(row, kGeologyJoinAfterColumn)));
  std::string name = StelvoText(first);
  if (!second.empty()) name += "･" + StelvoText(second);
  return name;
}

void WriteGeology(std::string& out, const LogTables& t, int rows, int sptRows, int noteRows) {
  int note = 1;
  double top = 0.0;
  for (int r = 1; r <= rows; ++r) {
    const double bottom = StelvoReal(t.A(r, kGeologyDepthColumn));
    // A colour slice is a part of the layer below it: its name and classes.
    const int layer = borlex::LayerRowOf(t.A, r, rows);
    const int flag = layer != 0 ? borlex::LayerClassFlag(t.A(layer, kGeologyCodeColumn)) : 0;
    std::string density = "@", consistency = "@";
    if (borlex::FlagAsksDensity(flag))
      density = ClassField(FindDensityClassRange(t, top, bottom, 1, sptRows), kDensityWords);
    if (borlex::FlagAsksConsistency(flag))
      consistency = ClassField(FindConsistencyClassRange(t, top, bottom, 1, sptRows), kConsistencyWords);
    Line(out, plat::Format("%1.2f ", bottom) + LayerName(t, layer) + " " + StelvoText(t.A(r, kGeologyColourColumn)) +
                  " " + density + " " + consistency);
    // The notes of the layer: those starting above its bottom (the last
    // layer takes the rest); one at the layer's top is written without depth.
    for (; note <= noteRows; ++note) {
      const double start = borlex::ReadCellNumber(t.K(note, kNoteTopColumn));
      if (r < rows && start >= bottom - kSameTop) break;
      const std::string text = StelvoText(NoteText(t.K(note, kNoteTextColumn)));
      Line(out, std::fabs(start - top) < kSameTop ? text : plat::Format("[%1.2f]", start) + text);
    }
    Line(out, "-1");
    top = bottom;
  }
  Line(out, "-1");
}

void WriteSpt(std::string& out, const LogTables& t, int rows) {
  for (int r = 1; r <= rows; ++r) Line(out, ComposeStelvoTest(t, r).line);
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

int StelvoInt(const std::string& cell) {
  double value = 0;
  if (!borlex::HasNumber(borlex::ReadNumberText(cell, &value))) return -1;
  return plat::SaturateToInt(std::trunc(value));
}

double StelvoReal(const std::string& cell) {
  double value = 0;
  return borlex::HasNumber(borlex::ReadNumberText(cell, &value)) ? value : 9999.0;
}

int CountSampleRows(const LogTables& t) {
  int rows = 0;
  while (rows < borlex::kSampleRows && StartsNumeric(t.E(rows + 1, kSampleTopColumn))) ++rows;
  return rows;
}

ClassRange FindDensityClassRange(const LogTables& t, double top, double bottom, int first, int last) {
  return FindClassRange(t, top, bottom, first, last, true);
}

ClassRange FindConsistencyClassRange(const LogTables& t, double top, double bottom, int first, int last) {
  return FindClassRange(t, top, bottom, first, last, false);
}

namespace {

// An interval's count as written: blows and whole centimetres.
struct WrittenPair {
  bool written = false;
  int blows = -1;
  int centimetres = -1;
};

WrittenPair PairOf(const borlex::TestCount& count, int reference) {
  if (count.kind != borlex::TestCountKind::Count) return {};
  return {true, count.blows, plat::SaturateToInt(std::floor(borlex::TestPenetration(count, reference)))};
}

}  // namespace

StelvoTestLine ComposeStelvoTest(const LogTables& t, int row) {
  static const char* const kIntervals[] = {"0-10cm", "10-20cm", "20-30cm"};
  StelvoTestLine test;
  const std::string& depthCell = t.C(row, kSptDepthColumn);
  const std::string depthText = borlex::NormalizeNumberText(depthCell);
  auto note = [&](const char* heading, const std::string& field, const std::string& value) {
    test.notes.emplace_back(heading, BorItem('C', field, value, depthText));
  };
  double start = 0;
  if (!borlex::HasNumber(borlex::ReadNumberText(depthCell, &start))) {
    test.line = "9999.0 9999.0 -1 -1 -1 -1 -1 -1";
    test.notes.emplace_back(kAccountBorTestLeftOut, BorItem('C', "深度", depthText, ""));
    return test;
  }
  const borlex::TestCount total = borlex::ReadTestCount(t.C(row, kSptBlowsColumn));
  WrittenPair pairs[3];
  long long blows = 0;
  double centimetres = 0, penetration = 0;
  bool anyInterval = false, anyTyped = false;
  for (int i = 0; i < 3; ++i) {
    const borlex::TestCount count = borlex::ReadTestCount(t.C(row, kSptFirstTenColumn + i));
    if (count.kind == borlex::TestCountKind::Empty) continue;
    anyTyped = true;
    if (count.kind != borlex::TestCountKind::Count) {
      note(kAccountBorIntervalLeftOut, kIntervals[i], count.typed);
      continue;
    }
    pairs[i] = PairOf(count, 10);
    if (pairs[i].centimetres != borlex::TestPenetration(count, 10))
      note(kAccountBorPenetrationCut, kIntervals[i], count.typed);
    anyInterval = true;
    blows += pairs[i].blows;
    centimetres += pairs[i].centimetres;
    penetration += borlex::TestPenetration(count, 10);
  }
  const bool totalIsCount = total.kind == borlex::TestCountKind::Count;
  if (totalIsCount && !anyTyped) {
    // The total alone: as the first interval, which gives it back as the total.
    pairs[0] = PairOf(total, 30);
    if (pairs[0].centimetres != borlex::TestPenetration(total, 30))
      note(kAccountBorPenetrationCut, "打撃回数", total.typed);
    else
      note(kAccountBorTotalAsInterval, "打撃回数", total.typed);
  } else if (totalIsCount) {
    // The file holds the intervals alone: a total they do not sum to is lost.
    if (blows != total.blows || centimetres != borlex::TestPenetration(total, 30))
      note(kAccountBorWithoutTotal, "打撃回数", total.typed);
  } else if (total.kind != borlex::TestCountKind::Empty) {
    note(kAccountBorWithoutTotal, "打撃回数", total.typed);
  }
  // The end: the total's penetration where it is a count, else the
  // intervals' read, else the whole test's.
  const double length = totalIsCount || !anyInterval ? borlex::TestPenetration(total, 30) : penetration;
  test.line = borlex::FormatKeepingDigits("%1.2f", depthCell) + plat::Format(" %1.2f", start + length / 100.0);
  for (const WrittenPair& p : pairs) test.line += plat::Format(" %d %d", p.blows, p.centimetres);
  return test;
}

void NameValuesNotWritten(const LogTables& t) {
  borlex::OpenAccount& account = borlex::CurrentOpenAccount();
  const int sptRows = CountSptRows(t);
  for (int r = 1; r <= sptRows; ++r)
    for (const auto& [heading, item] : ComposeStelvoTest(t, r).notes) account.Add(heading, item);
  auto date = [&](char record, const std::string& cell, const std::string& depth) {
    int month = 0, day = 0;
    if (!NoDateGiven(cell) && !ReadMonthDay(cell, month, day))
      account.Add(kAccountBorDateLeftOut, BorItem(record, "月日", cell, depth));
  };
  for (int r = 1; r <= std::min(kMaxWaterLevels, CountWaterReadings(t)); ++r) {
    const std::string& level = t.W(r, kWaterLevelColumn);
    const std::string& cell = t.W(r, kWaterDateColumn);
    date('W', cell, level);
    // The record holds a marked level, its month and day: the rest of a
    // reading is named.
    if (borlex::DateValue d; borlex::HasDate(borlex::ReadLogDate(cell, t.W(r, kWaterYearColumn), &d)) && d.hasYear)
      account.Add(kAccountBorNoPlace, BorItem('W', "年", plat::Format("%d", d.year), level));
    if (const std::string remark = borlex::TrimBlanks(t.W(r, kWaterRemarkColumn)); !remark.empty())
      account.Add(kAccountBorNoPlace, BorItem('W', "備考", remark, level));
    if (borlex::HasNumber(borlex::ReadNumberText(level)) && borlex::ReadCellInteger(t.W(r, kWaterFlagsColumn)) % 2 == 0)
      account.Add(kAccountBorNoPlace, BorItem('W', "水位", borlex::TrimBlanks(level), ""));
  }
  // Numbers the file holds as numbers: one the number rule does not read
  // goes out as none (-1, 9999).
  auto number = [&](char record, const char* field, const std::string& cell, const std::string& depth) {
    if (borlex::ReadNumberText(cell) == borlex::NumberRead::NotNumber)
      account.Add(kAccountBorNumberLeftOut, BorItem(record, field, borlex::TrimBlanks(cell), depth));
  };
  // The title's numbers: the elevation and the coordinates as the title
  // reader reads them ("T.P.6.63", "6.63m", "３５"), by the table every
  // output names them by; the dials' angles by the number rule. Degrees,
  // minutes and angles are written "%d".
  auto titleNumber = [&](int cell, const char* field, borlex::NumberRead read, double value, bool whole) {
    if (read == borlex::NumberRead::NotNumber)
      account.Add(kAccountBorNumberLeftOut, BorItem('Z', field, borlex::TrimBlanks(t.Z[cell]), ""));
    if (whole && borlex::HasNumber(read) && value != std::trunc(value))
      account.Add(kAccountBorFractionCut, BorItem('Z', field, borlex::TrimBlanks(t.Z[cell]), ""));
  };
  for (const borlex::TitleNumberField& n : borlex::kTitleNumberFields) {
    if (n.cell == kTitleDrilledLength) continue;  // no place in the file: named with the title cells
    const borlex::TitleNumber v = n.read(t.Z[n.cell]);
    const bool whole = n.cell == kTitleLatitude || n.cell == kTitleLatitude + 1 || n.cell == kTitleLongitude ||
                       n.cell == kTitleLongitude + 1;
    titleNumber(n.cell, n.name, v.read, v.value, whole);
  }
  static const struct {
    int cell;
    const char* field;
  } kDials[] = {{kTitleHoleAngle, "角度"}, {kTitleHoleAzimuth, "方位"}, {kTitleGroundSlope, "地盤勾配"}};
  for (const auto& n : kDials) {
    double v = 0;
    const borlex::NumberRead read = borlex::ReadNumberText(t.Z[n.cell], &v);
    titleNumber(n.cell, n.field, read, v, true);
  }
  if (const std::string& caption = t.Z[kTitleElevationCaption];
      !caption.empty() && StelvoElevationCaption(caption).empty())
    account.Add(kAccountBorNoPlace, BorItem('Z', "孔口標高の前の文字", caption, ""));
  for (int r = 1; r <= CountGeologyRows(t); ++r) number('A', "下端深度", t.A(r, kGeologyDepthColumn), "");
  for (int r = 1; r <= std::min(kMaxWaterLevels, CountWaterReadings(t)); ++r)
    number('W', "水位", t.W(r, kWaterLevelColumn), "");
  for (int r = 1; r <= CountSampleRows(t); ++r) {
    number('E', "上端深度", t.E(r, kSampleTopColumn), "");
    number('E', "下端深度", t.E(r, kSampleBottomColumn), t.E(r, kSampleTopColumn));
  }
  for (int r = 1; r <= kMaxAges && StartsNumeric(t.N(r, kAgeTopColumn)); ++r) {
    number('N', "上端深度", t.N(r, kAgeTopColumn), "");
    number('N', "下端深度", t.N(r, kAgeBottomColumn), t.N(r, kAgeTopColumn));
  }
  for (int r = 1; r <= kMaxDrilling && StartsNumeric(t.J(r, kDrillingDepthColumn)); ++r)
    number('J', "深度", t.J(r, kDrillingDepthColumn), "");
  for (int r = 1; r <= kMaxTests && StartsNumeric(t.G(r, kInSituTopColumn)); ++r)
    number('G', "上端深度", t.G(r, kInSituTopColumn), "");
  for (int r = 1; r <= kMaxDrilling && StartsNumeric(t.J(r, kDrillingDepthColumn)); ++r)
    for (bool after : {false, true}) {
      int month = 0, day = 0;
      if (ReadMonthDay(t.J(r, kDrillingDateColumn), month, day)) break;
      const std::string part = SlashPart(t.J(r, kDrillingDateColumn), after);
      double value = 0;
      if (!part.empty() && !(borlex::HasNumber(borlex::ReadNumberText(part, &value)) && value == std::floor(value)))
        account.Add(kAccountBorNumberLeftOut, BorItem('J', "第2項目", part, t.J(r, kDrillingDepthColumn)));
    }
  const TitleDates dates = ReadTitleDates(t);
  for (int i = 0; i < 2; ++i) {
    const int first = i == 0 ? kTitleStartDate : kTitleEndDate;
    if (t.Z[first].empty() && t.Z[first + 1].empty() && t.Z[first + 2].empty()) continue;
    const char* field = i == 0 ? "調査期間(開始)" : "調査期間(終了)";
    const std::string typed = borlex::TypedTitleDate(t.Z, first);
    // The line's one era cannot hold this year (its other date lies in another era).
    if (!dates.held[i])
      account.Add(kAccountBorNoPlace, BorItem('Z', field, typed, ""));
    else if (dates.year[i] < 0 || (!t.Z[first + 1].empty() && dates.month[i] < 0) ||
             (!t.Z[first + 2].empty() && dates.day[i] < 0))
      account.Add(kAccountBorDateLeftOut, BorItem('Z', field, typed, ""));
  }
  NameRecordsWithoutPlace(t);
}

std::string BorItem(char record, const std::string& field, const std::string& value, const std::string& depth) {
  return borlex::LogRecordName(record) + (depth.empty() ? "" : " " + depth + "m") + " " + field + " " + value;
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
    Line(out, plat::Format("%1.2f", StelvoReal(t.J(r, kDrillingDepthColumn))) + DrillingPair(t.J(r, kDrillingDateColumn)));
  Line(out, "-1");
  Line(out, "1100 b_no " + StelvoText(t.Z[kTitleSiteCode]));
  Line(out, "1100 s_no " + StelvoText(t.Z[kTitleSecondNumber]));
  Line(out, plat::Format("1100 minw %d", StelvoInt(st.stelvoExport[2])));
  Line(out, "1100 org " + StelvoText(st.stelvoExport[6]));
  Line(out, "1100 mod " + StelvoText(st.stelvoExport[7]));
  for (int r = 1; r <= std::min(kMaxWaterLevels, CountWaterReadings(t)); ++r) {
    double level = 0;
    const bool number = borlex::HasNumber(borlex::ReadNumberText(t.W(r, kWaterLevelColumn), &level));
    // A reading without water, a level that is no number or one the log
    // marks not (named) keeps its date.
    if (number && borlex::ReadCellInteger(t.W(r, kWaterFlagsColumn)) % 2 != 0)
      Line(out, plat::Format("1200 %.2f", -level) + MonthDayInts(t.W(r, kWaterDateColumn)));
    else
      Line(out, "1200 9999.0" + MonthDayInts(t.W(r, kWaterDateColumn)));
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
