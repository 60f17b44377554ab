#include "borlex/import/section_writer.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "common/csv_quote.h"
#include "common/date_text.h"
#include "common/element_reader.h"
#include "common/geology_names.h"
#include "common/line_breaks.h"
#include "common/log_title.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "borlex/import/legacy_codes.h"
#include "borlex/import/old_bed_section_copy.h"
#include "common/log_readers.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "borlex/sections/section_table.h"
#include "borlex/sections/work_files.h"
#include "common/table_cells.h"
#include "common/test_count.h"
#include "platform/fs.h"
#include "platform/text.h"

namespace borlex {

namespace import_writers {

// Depths of the import are compared within this.
constexpr double kDepthTolerance = 0.0001;
// Repeats of 測定時間 and 比抵抗値 per record; the tracer pages read 100.
constexpr int kTimeStepLimit = 100;

bool Numeric(const std::string& text) { return IsNumericText(text) > 0; }

bool IsBlankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

// Whether the tables were read from an exchange file (not from a log).
bool FromExchangeFile(const ExchangeTables& t) { return t.carriedSections[0] == "1"; }

// A value that is one number as a whole ("12", "-0.5"): a file's "0.2～0.4"
// or "-" starts like one but is kept as it stands, never cut to its number.
bool WholeNumber(const std::string& text) { return ReadNumberText(text) == NumberRead::Plain; }

// A number in the section's format; a number the format would cut keeps
// every digit the source gave ("30.125" as a depth, "0.02" as a pressure of
// "%.1f"), as a whole number keeps its fraction ("85.5" as a rate).
// A cell that holds nothing gives nothing, never 0.00: a Lugeon value or a
// pressure the log does not give is no measured zero.
std::string Real(const char* format, const std::string& text) {
  double value = 0;
  return ReadNumberText(text, &value) == NumberRead::Empty ? std::string() : FormatKeepingDigits(format, text);
}
std::string Depth(const std::string& text) { return Real("%.2f", text); }
std::string Integer(const std::string& text) { return Real("%.0f", text); }

std::string TrimmedRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Before(const std::string& text, const char* delim) {
  std::string out;
  StrBeforeOrAll(out, text, delim);
  return out;
}

// The text after delim; found tells whether delim occurs.
std::string After(const std::string& text, const char* delim, bool* found = nullptr) {
  std::string out;
  const int pos = StrAfter(out, text, delim);
  if (found) *found = pos > 0;
  return out;
}

// The fields of a comma-separated text, at most limit.
std::vector<std::string> CsvFields(const std::string& text, int limit) {
  if (text.empty()) return {};
  return SplitCsvLine(text, limit);
}

// ---- Section 1 -------------------------------------------------------------

// "yyyy-mm-dd" of a survey date of the title, as the title reader reads its
// era, year, month and day: a month not given is left out ("2002-00" where
// neither is), a day not given gives "00". A date without its year, or with
// a day but no month (written "yyyy-dd" it would name another day), is none
// (its reader names it): empty.
std::string TitleDate(const TextTable& z, int first) {
  const LogTitleDate d = ReadLogTitleDate(z, first);
  const int year = HasDate(d.read) ? d.year : -1, month = d.month, day = d.day;
  if (year < 0 || (month < 0 && day > 0)) return std::string();
  std::string s = plat::Format("%04d-", year);
  if (month >= 0) s += plat::Format("%02d-", month);
  return s + plat::Format("%02d", day < 0 ? 0 : day);
}

// Characters of a fixed byte range [from, to) of text, the ends moved back to
// character boundaries so that no double-byte character is cut.
std::string ByteRange(const std::string& text, std::size_t from, std::size_t to) {
  const std::size_t b = plat::CharBoundaryAtOrBefore(text, from);
  const std::size_t e = plat::CharBoundaryAtOrBefore(text, to);
  return e > b ? text.substr(b, e - b) : std::string();
}

void WriteTitle(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& z = t.Z;
  // Values by field number of TitleTagTable; fields filled from cell Z 0,
  // which no reader fills, stay empty.
  std::vector<std::string> v(kTitleFieldCount + 1);
  v[1] = z[kTitleProjectName];
  v[2] = z[kTitleSurveyName];
  v[3] = ConvertSurveyPurpose(z[kTitleSurveyPurpose]);
  v[4] = ConvertSurveyObject(z[kTitleSurveyObject]);
  v[5] = z[kTitleBoringName];
  // The coordinates by the title reader: full-width digits read, a part
  // that is no number left out (named by the open).
  const TitleCoordinate longitude = ReadTitleCoordinate(z, kTitleLongitude);
  const TitleCoordinate latitude = ReadTitleCoordinate(z, kTitleLatitude);
  v[8] = TitleCoordinate::Text(longitude.degree);
  v[9] = TitleCoordinate::Text(longitude.minute);
  v[10] = TitleCoordinate::Text(longitude.second);
  v[11] = TitleCoordinate::Text(latitude.degree);
  v[12] = TitleCoordinate::Text(latitude.minute);
  v[13] = TitleCoordinate::Text(latitude.second);
  v[26] = z[kTitleSiteAddress];
  // The codes' fixed bytes; what pads a shorter code is no code.
  const std::string codes = z[kTitleSiteCode] + "        ";
  v[27] = TrimmedRight(ByteRange(codes, 0, 4));
  v[28] = TrimmedRight(ByteRange(codes, 4, 6));
  v[29] = TrimmedRight(ByteRange(codes, 6, 8));
  v[30] = z[kTitleClientName];
  v[32] = TitleDate(z, kTitleStartDate);
  v[33] = TitleDate(z, kTitleEndDate);
  const int company[] = {39, 40, 16, 76, 17, 77, 18, 78, 19, 79, 104, 105};
  for (int i = 0; i < 12; ++i) v[34 + i] = z[company[i]];
  // Numbers by the title reader: a unit, a prefix or full-width digits read,
  // a text that is no number never written into these numeric elements.
  v[46] = TitleNumberText(ReadTitleElevation(z[kTitleCollarElevation]), "%.2f");
  v[47] = TitleNumberText(ReadDrilledLength(z), "%.2f");
  v[48] = ConvertBoringKind(t.X(0, 1));
  v[49] = Depth(z[kTitleHoleAngle]);
  const double angle = ReadCellNumber(z[kTitleHoleAngle]);
  if (angle > 0.001 && angle < 179.99999) v[50] = Depth(z[kTitleHoleAzimuth]);
  v[51] = Depth(z[kTitleGroundSlope]);
  v[52] = z[kTitleDrillingMachine];
  v[55] = z[kTitleEngine];
  v[58] = z[kTitlePump];
  // An older exchange file's own title values stand over what the cells
  // give (a code kept as the file gives it, never a default over it); the
  // mesh code is composed from the cells as above.
  // A file giving the three codes apart keeps each as it gives it: composed
  // from their bytes, a code holding a double-byte character would shift
  // the next one and push the last out.
  constexpr int kMeshFields[] = {27, 28, 29};
  const bool codesApart = !t.titleFields[kMeshFields[1]].empty() || !t.titleFields[kMeshFields[2]].empty();
  for (int f = 1; f <= kTitleFieldCount; ++f) {
    const bool mesh = f == kMeshFields[0] || f == kMeshFields[1] || f == kMeshFields[2];
    if (!t.titleFields[f].empty() && (!mesh || codesApart)) v[f] = t.titleFields[f];
    if (mesh && codesApart && t.titleFields[f].empty()) v[f].clear();
  }

  // The page's format holds four local coordinate blocks (fields 18 to 25);
  // the import writes the first, and the others when a file holds them.
  static const RecordFormat kImportTitle = TitleTagTable.Omitting(
      TitleTagTable.FindFixedLine("<ローカル座標>", 2), TitleTagTable.FindFixedLine("</ローカル座標>", 4) + 1);
  RecordValues values(v.begin() + 1, v.end());
  bool moreBlocks = false;
  for (int f = 20; f <= 25; ++f) moreBlocks = moreBlocks || !v[f].empty();
  if (moreBlocks) {
    out.Record(TitleTagTable, values);
    return;
  }
  values.erase(values.begin() + 19, values.begin() + 25);
  out.Record(kImportTitle, values);
}

// ---- Section 2 -------------------------------------------------------------

// The four codes of a rock and soil code set, of which the group's one (1 to
// 4) carries the code.
void AddCodeSet(RecordValues& values, int group, const std::string& code) {
  for (int i = 1; i <= 4; ++i) values.push_back(i == group ? code : std::string());
}

void WriteEngGeoNames(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& a = t.A;
  out.Line(kCoreInfoStartTag);
  for (int r = 1; r <= a.RowLimit() && Numeric(a(r, kGeologyDepthColumn)); ++r) {
    // A layer without its first name (named when read) keeps its boundary,
    // named by its second name: the layer below does not reach up past it.
    // A log's layer without either name (kGeologyNamelessLayerBit, named
    // when read) keeps its boundary with its name empty.
    const bool firstName = !a(r, kGeologyNameColumn).empty();
    if (!firstName && IsBlankText(a(r, kGeologySecondNameColumn)) &&
        !(ReadCellInteger(a(r, kGeologyFlagsColumn)) & kGeologyNamelessLayerBit))
      continue;
    const std::string& name = firstName ? a(r, kGeologyNameColumn) : a(r, kGeologySecondNameColumn);
    std::string code, symbol;
    int group = LookupGeologyNameCode(name, code, symbol);
    int alternation = 1;
    std::string remainder;
    if (group == 0) {
      const std::size_t dot = plat::FindText(name, "・");
      if (dot != std::string::npos && dot >= 2) {
        group = LookupGeologyNameCode(name.substr(0, dot), code, symbol);
        remainder = name.substr(dot + 2);
      }
      const std::size_t alt = plat::FindText(name, "互層");
      if (alt != std::string::npos && alt >= 2) alternation = 2;
    }
    // An alternation's second name follows the first with the texts that
    // join them: the alternation step split "砂岩・泥岩互層" into 砂岩 and 泥岩
    // with "・" before and "互層" after the second, and the name is written
    // whole again, never "砂岩泥岩".
    // Another second name is written as the layer's second rock code where
    // the code list knows it, and follows the first name in the name text
    // with its joining texts whatever the flags say: a code alone would lose
    // the name the log gives (and the joining text).
    const std::string& second = a(r, kGeologySecondNameColumn);
    const auto wholeName = [&] {
      return LayerNameText(name, second, a(r, kGeologyJoinBeforeColumn), a(r, kGeologyJoinAfterColumn));
    };
    std::string nameText = name;
    if (firstName && (ReadCellInteger(a(r, kGeologyFlagsColumn)) & 0x100)) nameText = wholeName();

    std::string code2, symbol2;
    int group2 = 0;
    if (alternation == 2) {
      const std::size_t alt = plat::FindText(remainder, "互層");
      if (alt != std::string::npos && alt >= 2) group2 = LookupGeologyNameCode(remainder.substr(0, alt), code2, symbol2);
    } else if (firstName) {
      group2 = LookupGeologyNameCode(second, code2, symbol2);
      if (nameText == name && !IsBlankText(second)) nameText = wholeName();
    }
    // The symbol an exchange file gives, else the code list's.
    const bool fileSymbol = FromExchangeFile(t) && !a(r, kGeologySymbolColumn).empty();
    RecordValues values{Depth(a(r, kGeologyDepthColumn)), nameText, fileSymbol ? a(r, kGeologySymbolColumn) : symbol,
                        plat::Format("%d", alternation)};
    AddCodeSet(values, group, code);
    if (group2 >= 1) AddCodeSet(values, group2, code2);
    out.Record(EngGeoNameRecord(group2 >= 1, false), values);
  }
}

// ---- Sections 4 to 10 -------------------------------------------------------

// An exchange file's colour record whose name is empty is written with its
// empty name: the interval below it does not grow up to the one above.
void WriteColours(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& a = t.A;
  const bool exchange = FromExchangeFile(t);
  for (int r = 1; r <= a.RowLimit() && Numeric(a(r, kGeologyDepthColumn)); ++r)
    if (!a(r, kGeologyColourColumn).empty() ||
        (exchange && (ReadCellInteger(a(r, kGeologyFlagsColumn)) & kGeologyNamelessColourBit)))
      out.Record(ColorClassTagTable[0], {Depth(a(r, kGeologyDepthColumn)), a(r, kGeologyColourColumn)});
}

// A note on one work-file line: its line breaks as the two characters "\n".
std::string OneLine(const std::string& note) { return TextToStoredNote(note); }

void WriteObservations(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& k = t.K;
  for (int r = 1; r <= k.RowLimit() && Numeric(k(r, kNoteTopColumn)) && Numeric(k(r, kNoteBottomColumn)); ++r)
    out.Record(ObsNotesTagTable[0],
               {Depth(k(r, kNoteTopColumn)), Depth(k(r, kNoteBottomColumn)), OneLine(k(r, kNoteTextColumn))});
}

void WriteObservationFrames(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& k = t.K;
  for (int r = 1; r <= k.RowLimit() && Numeric(k(r, kNoteTopColumn)) && Numeric(k(r, kNoteBottomColumn)); ++r)
    if (ReadCellInteger(k(r, kNoteFrameColumn)) == 1)
      out.Record(DepthValueTagTable[0], {Depth(k(r, kNoteBottomColumn))});
}

// Blows and penetration of a test or interval cell ("50/10"): the penetration
// is ten times the centimetres after "/", else the full length in mm. Each
// is read by itself: a penetration without a blow count ("/30") is kept
// with its blows empty.
void SptValues(const std::string& cell, int fullLength, bool zeroBlowsAsDoubleZero, std::string& blows,
               std::string& penetration) {
  blows.clear();
  penetration.clear();
  bool found = false;
  const std::string cm = After(cell, "/", &found);
  // Each part by the number rule: the blows a whole number, the centimetres
  // any number.
  double blowCount = 0, centimetres = 0;
  const bool hasBlows = HasNumber(ReadNumberText(found ? Before(cell, "/") : cell, &blowCount)) &&
                        std::fabs(blowCount) < INT_MAX;
  const bool hasLength = found && HasNumber(ReadNumberText(cm, &centimetres)) && std::fabs(centimetres) < 1e15;
  if (!hasBlows && !hasLength) return;
  if (hasBlows) {
    const int b = static_cast<int>(blowCount);
    blows = b == 0 && zeroBlowsAsDoubleZero ? "00" : plat::Format("%d", b);
  }
  // Blows alone ("50") were taken over the full length; blows whose
  // penetration the file left empty ("50/") keep it empty.
  if (found && !hasLength) return;
  penetration = plat::Format("%lld", hasLength ? 10LL * static_cast<long long>(centimetres)
                                               : static_cast<long long>(fullLength));
  // Centimetres with a fraction ("30.2999") keep every digit in millimetres.
  if (const std::string mm = found ? ShiftDecimalPoint(cm, 1) : std::string(); !mm.empty()) penetration = mm;
}

void WriteSpt(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& c = t.C;
  // Every test is written, its counts as the reader left them: a test whose
  // count was no count (自沈, named, its text in the remark) or is empty
  // keeps its depth, its other counts and its remark.
  for (int r = 1; r <= c.RowLimit() && Numeric(c(r, kSptDepthColumn)); ++r) {
    RecordValues values{Depth(c(r, kSptDepthColumn))};
    std::string blows, penetration;
    for (int i = 0; i < 3; ++i) {
      SptValues(c(r, 3 + i), 100, true, blows, penetration);
      values.push_back(blows);
      values.push_back(penetration);
    }
    SptValues(c(r, kSptBlowsColumn), 300, false, blows, penetration);
    values.push_back(blows);
    values.push_back(penetration);
    values.push_back(c(r, kSptRemarkColumn));
    out.Record(SptTagTable, values);
  }
}

bool LugeonRow(const TextTable& p, int r) { return Numeric(p(r, 1)) && Numeric(p(r, 2)); }

void WriteLugeon(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& p = t.P;
  for (int r = 1, n = 1; r <= p.RowLimit() && LugeonRow(p, r); ++r, ++n)
    out.Record(LugeonTagTable, {plat::Format("%04d", n), Depth(p(r, kLugeonTopColumn)),
                                Depth(p(r, kLugeonBottomColumn)), "", "", p(r, kLugeonPressureScaleColumn),
                                p(r, kLugeonFlowScaleColumn), Real("%.3f", p(r, 5)), Real("%.2f", p(r, 6)), "",
                                Real("%.2f", p(r, kLugeonValueColumn)), Real("%.3f", p(r, kLugeonCriticalColumn))});
}

void WriteLugeonDetail(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& p = t.P;
  for (int r = 1; r <= p.RowLimit() && LugeonRow(p, r); ++r) {
    // At most 60 (pressure, injection) pairs; the first pair that is no pair
    // of numbers ends the test, whose number is taken even when it yields no
    // record. A last pressure without its injection ("...,1.5,") keeps its
    // place: a record with the injection empty, which the format holds.
    const std::string number = plat::Format("%04d", r);
    const std::vector<std::string> fields = CsvFields(p(r, kLugeonDetailColumn), 120);
    for (std::size_t k = 0; k < fields.size(); k += 2) {
      if (!Numeric(fields[k])) break;
      if (k + 1 == fields.size()) {
        out.Record(LugeonDetailTagTable, {number, Real("%.3f", fields[k]), ""});
        break;
      }
      if (!Numeric(fields[k + 1])) break;
      out.Record(LugeonDetailTagTable, {number, Real("%.3f", fields[k]), Real("%.2f", fields[k + 1])});
    }
  }
}

// ---- Section 11 ------------------------------------------------------------

void DensityConsistencyBlock(WorkFile& out, const std::string& depth, const std::string& density,
                             const std::string& consistency, const std::string& densityState = "",
                             const std::string& consistencyState = "") {
  out.Record(DensityConsistencyTagTable, {depth, density, densityState, consistency, consistencyState});
}

// A class column ("rd3") as its code; a code the file gave stays as it is.
std::string ClassCodeOf(const std::string& cell, std::string (*convert)(const std::string&)) {
  return Numeric(cell) ? cell : convert(cell);
}

void WriteDensityConsistencyRows(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& e = t.e;
  for (int r = 1; r <= e.RowLimit() && Numeric(e(r, kDensityDepthColumn)); ++r)
    DensityConsistencyBlock(out, Depth(e(r, kDensityDepthColumn)), ClassCodeOf(e(r, 2), ConvertDensityColumn),
                            ClassCodeOf(e(r, kConsistencyColumn), ConvertConsistencyColumn), e(r, 4), e(r, 5));
}

// The two lists of the depth relation merged in depth order; entries within
// the tolerance share one block.
void WriteDensityConsistencyFromTests(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  DepthRelation rel;
  const int n = RelateGeologyToSpt(t, DepthRelation::kGeologyRows, rel);
  int i = 1, j = 1;
  while (i <= n || j <= n) {
    if (i <= n && rel.density[i].depth < -9.0) i = n + 1;
    if (j <= n && rel.consistency[j].depth < -9.0) j = n + 1;
    if (i > n && j > n) break;
    if (j > n || (i <= n && rel.density[i].depth < rel.consistency[j].depth - kDepthTolerance)) {
      DensityConsistencyBlock(out, plat::Format("%.2f", rel.density[i].depth), ConvertDensityClass(rel.density[i].cls),
                              "");
      ++i;
    } else if (i > n || rel.density[i].depth > rel.consistency[j].depth + kDepthTolerance) {
      DensityConsistencyBlock(out, plat::Format("%.2f", rel.consistency[j].depth), "",
                              ConvertConsistencyClass(rel.consistency[j].cls));
      ++j;
    } else {
      DensityConsistencyBlock(out, plat::Format("%.2f", rel.density[i].depth), ConvertDensityClass(rel.density[i].cls),
                              ConvertConsistencyClass(rel.consistency[j].cls));
      ++i;
      ++j;
    }
  }
}

// Section 11 in the layout the import found.
void WriteDensityConsistency(WorkFile& out, const ImportSource& source) {
  if (source.densityConsistencyKind == 1) WriteDensityConsistencyRows(out, source);
  if (source.densityConsistencyKind == 2) WriteDensityConsistencyFromTests(out, source);
}

// ---- Sections 13 to 54 -----------------------------------------------------

struct ClassificationColumn {
  int section;
  int column;
};
const ClassificationColumn kClassificationColumns[] = {{13, 3}, {15, 4}, {17, 5}, {19, 6}, {21, 7}, {47, 8}};

void WriteClassificationOf(WorkFile& out, const ExchangeTables& t, int section) {
  const GeologyClassItem* item = FindGeologyClassItem(section);
  int column = 0;
  for (const auto& c : kClassificationColumns)
    if (c.section == section) column = c.column;
  if (!item || !column) return;
  const TextTable& s = t.S;
  for (int r = 1; r <= s.RowLimit() && Numeric(s(r, kClassDepthColumn)); ++r)
    if (!s(r, column).empty()) out.Record(item->format, {Depth(s(r, kClassDepthColumn)), s(r, column)});
}

void WriteClassification(WorkFile& out, const ImportSource& source) {
  WriteClassificationOf(out, source.tables, source.section);
}

void WriteCrushDegree(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const GeologyClassItem* item = FindGeologyClassItem(23);
  const TextTable& v = t.v;
  for (int r = 1; item && r <= v.RowLimit() && Numeric(v(r, 1)); ++r)
    if (!v(r, 3).empty()) out.Record(item->format, {Depth(v(r, 1)), Depth(v(r, 2)), v(r, 3)});
}

void WriteOtherTests(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& g = t.G;
  for (int r = 1; r <= g.RowLimit() && Numeric(g(r, kInSituTopColumn)); ++r)
    if (Numeric(g(r, kInSituBottomColumn)))
      out.Record(MultiSectionTagTable[2], {g(r, kInSituNameColumn), Depth(g(r, kInSituTopColumn)),
                                           Depth(g(r, kInSituBottomColumn)), g(r, kInSituResultColumn)});
}

void WriteSamples(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& e = t.E;
  for (int r = 1; r <= e.RowLimit() && Numeric(e(r, kSampleTopColumn)) && Numeric(e(r, kSampleBottomColumn)); ++r)
    out.Record(SamplingTagTable, {Depth(e(r, kSampleTopColumn)), Depth(e(r, kSampleBottomColumn)),
                                  e(r, kSampleNumberColumn), ConvertSamplingMethodCode(e(r, kSampleMethodColumn)),
                                  e(r, kSampleMethodColumn), e(r, kSampleTestColumn)});
}

void WriteSoilClasses(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& s = t.I;
  for (int r = 1; r <= s.RowLimit() && Numeric(s(r, 1)); ++r)
    if (!s(r, 2).empty()) out.Record(ColorClassTagTable[1], {Depth(s(r, 1)), s(r, 2)});
}

void WriteGeologicAges(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& a = t.N;
  for (int r = 1; r <= a.RowLimit() && Numeric(a(r, kAgeTopColumn)) && Numeric(a(r, kAgeBottomColumn)); ++r)
    out.Record(GeologicAgeTagTable,
               {Depth(a(r, kAgeTopColumn)), Depth(a(r, kAgeBottomColumn)), a(r, kAgeNameColumn), "", "", "", ""});
}

void WriteStrata(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& s = t.n;
  for (int r = 1; r <= s.RowLimit() && Numeric(s(r, 1)) && Numeric(s(r, 2)); ++r)
    out.Record(MultiSectionTagTable[3], {Depth(s(r, 1)), Depth(s(r, 2)), s(r, 3)});
}

// A reading holds a level, or none (no water) on its date: its level
// element stays empty, never a level of 0. A landslide log's reading without
// a level holds one blank there after the post-processing; it is a reading
// like the others, not the end of the table.
bool WaterLevelReading(const TextTable& w, int r) {
  return Numeric(w(r, 1)) || (w(r, 1).find_first_not_of(' ') == std::string::npos && !w(r, 2).empty());
}

// The date of a row as the exchange file writes it, by the one date rule,
// the year from yearField where the date holds none; "" for no date (named
// when read). A log's date that gives no day ("0/0") is none too, never a
// made-up 0000-00-00 (an exchange file's "2002-00-00" holds its year).
std::string RowDateText(const std::string& date, const std::string& yearField, bool fromLog) {
  // An exchange file's period (2004-12, 2004) as its open kept it.
  if (!fromLog && ReadDatePeriod(date)) return date;
  DateValue own, d;
  if (!HasDate(ReadDateText(date, &own))) return std::string();
  if (fromLog && own.month <= 0 && own.day <= 0 && !(own.hasYear && own.year > 0)) return std::string();
  return HasDate(ReadLogDate(date, yearField, &d)) ? ExchangeDateText(d) : std::string();
}

void WriteWaterLevels(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& w = t.W;
  // The date by the one date rule, the year from column 7 when the date
  // holds none; a reading without a date (or whose date was no date, named
  // when read) keeps its date empty, never a made-up 0000-00-00.
  for (int r = 1; r <= w.RowLimit() && WaterLevelReading(w, r); ++r) {
    const std::string date = RowDateText(w(r, kWaterDateColumn), w(r, 7), !FromExchangeFile(t));
    const std::string level = Numeric(w(r, kWaterLevelColumn)) ? Depth(w(r, kWaterLevelColumn)) : std::string();
    out.Record(WaterLevelTagTable, {date, w(r, 9), w(r, 10), level, w(r, kWaterRemarkColumn)});
  }
}

void WriteDrillingProcess(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& j = t.J;
  // An exchange file's drilling record (bit 1 of column 10) whose date was
  // none (named when read) keeps its place with the date empty.
  // A log's drilling day (kDrillingRecordColumn) is written whatever its
  // date holds: a date that was no date was named and emptied when read.
  const bool exchange = FromExchangeFile(t);
  for (int r = 1; r <= j.RowLimit() && Numeric(j(r, kDrillingDepthColumn)); ++r) {
    // The date by the one date rule; the year a file gives is kept (column
    // 12) where the date holds none; a log's "4/12" holds month and day only.
    std::string date = RowDateText(j(r, kDrillingDateColumn), j(r, 12), !exchange);
    const bool dated = !date.empty();
    const bool dateless = exchange ? j(r, kDrillingDateColumn).empty() && (ReadCellInteger(j(r, 10)) & 1)
                                   : j(r, kDrillingRecordColumn) == "1";
    if (!dated && !dateless) continue;
    out.Record(DrillingProcessTagTable,
               {date, Depth(j(r, kDrillingDepthColumn)), j(r, 13)});
  }
}

void WriteHoleDiameters(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& h = t.H;
  for (int r = 1; r <= h.RowLimit() && Numeric(h(r, kHoleDepthColumn)); ++r)
    out.Record(QxTagTable[0],
               {Depth(h(r, kHoleDepthColumn)), h(r, kHoleDiameterColumn),
                ConvertWallProtectionCode(h(r, kHoleProtectionColumn)), h(r, 8), h(r, kHoleProtectionWhyColumn)});
}

// Sections of a lower depth and one value: rows with a depth, skipping those
// whose value cell is empty. page is the index into DepthValueTagTable.
struct DepthValueSection {
  int page;
  int column;
  bool integer;  // "%d" of the integer value (a value that is no number, "-",
                 // as it stands), else the text as it stands
  int flagsColumn;  // the row's bits of the records an exchange file held
  int flag;         // at its depth: such a record is written, its value
                    // perhaps empty, so that no interval grows
  int heldColumn = 0;  // a log's row: the value columns whose number was
                       // refused (bit 1 << column), a record all the same
};

void WriteDepthValuesOf(WorkFile& out, const TextTable& table, int limit, const DepthValueSection& s,
                        bool fromExchangeFile) {
  for (int r = 1; r <= limit && Numeric(table(r, 1)); ++r) {
    const std::string& value = table(r, s.column);
    const bool recordHeld =
        fromExchangeFile ? (ReadCellInteger(table(r, s.flagsColumn)) & s.flag) != 0
                         : s.heldColumn != 0 && ((ReadCellInteger(table(r, s.heldColumn)) >> s.column) & 1) != 0;
    if (!value.empty() || recordHeld)
      out.Record(DepthValueTagTable[s.page],
                 {Depth(table(r, 1)), s.integer && WholeNumber(value) ? Integer(value) : value});
  }
}

void WriteDepthValues(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const bool exchange = FromExchangeFile(t);
  switch (source.section) {
    case 36: WriteDepthValuesOf(out, t.J, t.J.RowLimit(), {1, 3, false, 10, 2}, exchange); break;
    case 38: WriteDepthValuesOf(out, t.J, t.J.RowLimit(), {2, 4, false, 10, 4}, exchange); break;
    case 39: WriteDepthValuesOf(out, t.J, t.J.RowLimit(), {3, 5, false, 10, 8}, exchange); break;
    case 42: WriteDepthValuesOf(out, t.O, t.O.RowLimit(), {4, 2, true, 4, 64, kCoreHeldColumn}, exchange); break;
    case 43: WriteDepthValuesOf(out, t.o, t.o.RowLimit(), {5, 2, true, 4, 64, kCoreHeldColumn}, exchange); break;
    case 44: WriteDepthValuesOf(out, t.o, t.o.RowLimit(), {6, 3, true, 4, 128, kCoreHeldColumn}, exchange); break;
    default: break;
  }
}

void WriteCoreTubes(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& h = t.H;
  for (int r = 1; r <= h.RowLimit() && Numeric(h(r, kHoleDepthColumn)); ++r) {
    const std::string& cell = h(r, kHoleCoreTubeColumn);
    if (cell.empty()) continue;
    bool halfWidth = false;
    After(cell, "/", &halfWidth);
    const char* slash = halfWidth ? "/" : "／";
    out.Record(CoreTubeBitTagTable, {Depth(h(r, kHoleDepthColumn)), Before(cell, slash), After(cell, slash)});
  }
}

void WriteWaterFeed(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& j = t.J;
  for (int r = 1; r <= j.RowLimit() && Numeric(j(r, kDrillingDepthColumn)); ++r) {
    if (j(r, 6).empty() && j(r, kDrillingWaterSupplyColumn).empty() && j(r, 8).empty() &&
        j(r, kDrillingWaterKindColumn).empty())
      continue;
    out.Record(
        QxTagTable[1],
        {Depth(j(r, kDrillingDepthColumn)), WholeNumber(j(r, 6)) ? Real("%.1f", j(r, 6)) : j(r, 6),
         j(r, kDrillingWaterSupplyColumn), j(r, 8), ConvertWaterSupplyCode(j(r, kDrillingWaterKindColumn)), j(r, 14)});
  }
}

void WriteFaultZones(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& v = t.V;
  for (int r = 1; r <= v.RowLimit() && Numeric(v(r, kFaultTopColumn)) && Numeric(v(r, kFaultBottomColumn)); ++r)
    out.Record(FaultZoneTagTable, {Depth(v(r, kFaultTopColumn)), Depth(v(r, kFaultBottomColumn)),
                                   ConvertCrushNatureCode(v(r, kFaultNatureColumn)), "", ""});
}

// Core masses: only a numeric mass is a value of the section.
void WriteCoreMasses(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& m = t.m;
  for (int r = 1; r <= m.RowLimit() && Numeric(m(r, 1)); ++r)
    if (Numeric(m(r, 2))) out.Record(DepthValueTagTable[7], {Depth(m(r, 1)), Real("%.1f", m(r, 2))});
}

void WriteCasing(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& c = t.T;
  for (int r = 1; r <= c.RowLimit() && Numeric(c(r, kCasingDepthColumn)); ++r)
    out.Record(CasingTagTable, {Depth(c(r, kCasingDepthColumn)), ConvertCasingKindCode(c(r, kCasingKindColumn)), ""});
}

void WriteInstruments(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& u = t.U;
  for (int r = 1; r <= u.RowLimit() && Numeric(u(r, 1)) && Numeric(u(r, 2)); ++r)
    out.Record(MultiSectionTagTable[4], {Depth(u(r, 1)), Depth(u(r, 2)), u(r, 3), ""});
}

void WriteTracerLogging(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& r = t.r;
  const std::string method = ConvertLoggingMethodCode(t.Z[kTitleTracerChoice]);
  const std::vector<std::string> times = CsvFields(t.Z[kTitleTracerValues], kTimeStepLimit);
  for (int row = 1; row <= r.RowLimit() && Numeric(r(row, kTracerDepthColumn)); ++row) {
    const std::string depth = Depth(r(row, kTracerDepthColumn));
    RecordValues values{plat::Format("%04d", row), depth, depth, "", "", method, ""};
    values.insert(values.end(), times.begin(), times.end());
    out.Record(GwLoggingTagTable, values);
  }
}

void WriteTracerDetail(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& r = t.r;
  for (int row = 1; row <= r.RowLimit() && Numeric(r(row, kTracerDepthColumn)); ++row) {
    RecordValues values{plat::Format("%04d", row), Depth(r(row, kTracerDepthColumn))};
    for (std::string& value : CsvFields(r(row, kTracerValuesColumn), kTimeStepLimit))
      values.push_back(std::move(value));
    out.Record(TracerDetailTagTable, values);
  }
}

void WriteTracerResults(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& r = t.R;
  for (int row = 1; row <= r.RowLimit() && Numeric(r(row, kTracerTopColumn)) && Numeric(r(row, kTracerBottomColumn));
       ++row)
    out.Record(MultiSectionTagTable[5],
               {Depth(r(row, kTracerTopColumn)), Depth(r(row, kTracerBottomColumn)), r(row, kTracerResultColumn)});
}

// A remark's content: its first 1600 bytes (whole characters, never the CR of
// a line break without its LF), one blank, line breaks as "\n".
std::string RemarkContent(const std::string& text) {
  std::string cut = plat::CutAtCharBoundary(text, kRemarkContentLimit);
  if (cut.size() < text.size() && !cut.empty() && cut.back() == '\r' && text[cut.size()] == '\n') cut.pop_back();
  return OneLine(cut + " ");
}

void WriteRemarks(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& y = t.Y;
  for (int r = 1; r <= y.RowLimit() && Numeric(y(r, 1)) && Numeric(y(r, 2)); ++r)
    out.Record(ObsNotesTagTable[1], {"", Depth(y(r, 1)), Depth(y(r, 2)), RemarkContent(y(r, 3))});
}

// Free information: an exchange file's lines as they were carried, or a
// log's comma-separated item lines; not elements. Each item's field is
// written by the one field rule (QuoteCsvField), so that a value holding a
// comma or a quote reads back whole and shifts no field after it.
void WriteFreeInfo(WorkFile& out, const ImportSource& source) {
  const ExchangeTables& t = source.tables;
  const TextTable& f = t.F;
  out.Line(SectionStartTags[54]);
  out.Bytes() += t.carriedSections[54];
  for (int r = 1; r <= f.RowLimit(); ++r) {
    if (f(r, kFreeFirstColumn).empty()) continue;
    std::string line;
    for (int c = 1; c <= 5; ++c) line += plat::XmlEscape(QuoteCsvField(CleanEnteringText(f(r, c)))) + ",";
    out.Line(line);
  }
  out.Line("</フリー情報>");
}

// The count a test is classed by: the one the log gave where the reader
// moved it to the remark (自沈, 貫入不能), else the test's own.
TestCount ClassedCount(const TextTable& c, int row) {
  const std::string& given = c(row, kSptClassCountColumn);
  return ReadTestCount(given.empty() ? c(row, kSptBlowsColumn) : given);
}

// The middle of a test's interval: its start depth and half the penetration
// the count rule reads (the full 30 cm where the count gives none).
double MidDepth(const TextTable& c, int row, const TestCount& count) {
  return ReadCellNumber(c(row, kSptDepthColumn)) + TestPenetration(count, 30) * 0.01 * 0.5;
}

// Adds a new entry when the class differs from the previous test's in the
// layer, then sets the current entry to this test.
void NoteClass(std::array<DepthClassEntry, DepthRelation::kEntries + 1>& list, int& count, int& previous, double depth,
               int cls) {
  if (cls != previous && count < DepthRelation::kEntries) ++count;
  if (count >= 1) list[count] = {depth, cls};
  previous = cls;
}

}  // namespace import_writers

using namespace import_writers;

int LookupGeologyNameCode(const TextTable& codeTable, const std::string& name, std::string& code,
                          std::string& symbol) {
  code.clear();
  symbol.clear();
  if (name.empty()) return -1;
  int group = 0;
  for (int row = 1; row <= codeTable.RowLimit(); ++row) {
    const std::string& first = codeTable(row, 0);
    if (plat::FindChar(first, '[') != std::string::npos) {
      group = first.size() >= 2 && first[1] >= '0' && first[1] <= '9' ? first[1] - '0' : 0;
    } else if (first == name) {
      code = codeTable(row, 1);
      symbol = codeTable(row, 2);
      return group;
    }
  }
  return 0;
}

int LookupGeologyNameCode(const std::string& name, std::string& code, std::string& symbol) {
  return LookupGeologyNameCode(BoringCodeTable(), name, code, symbol);
}

int RelateGeologyToSpt(const RecordTables& t, int geologyRowLimit, DepthRelation& rel) {
  rel = DepthRelation{};
  const TextTable& c = t.C;
  const TextTable& a = t.A;
  int n = 0;
  while (n < DepthRelation::kEntries && Numeric(c(n + 1, kSptDepthColumn))) ++n;

  const int limit = geologyRowLimit < DepthRelation::kGeologyRows ? geologyRowLimit : DepthRelation::kGeologyRows;
  int lastLayer = 0;
  for (int r = 1; r <= limit && Numeric(a(r, kGeologyDepthColumn)); ++r) {
    if (a(r, kGeologyNameColumn).empty()) continue;
    rel.geologyKind[r] = LayerClassFlag(a(r, kGeologyCodeColumn));
    lastLayer = r;
  }

  int densityCount = 0, consistencyCount = 0;
  double upper = 0.0;
  int next = 1;
  for (int r = 1; r <= lastLayer; ++r) {
    if (a(r, kGeologyNameColumn).empty()) continue;
    const double lower = ReadCellNumber(a(r, kGeologyDepthColumn));
    int first = 0, last = 0;
    // A test is classed by its count as the count rule reads it: a text
    // that is no count (12x, 15(10), 5回) is not counted at all, 自沈 is N 0,
    // and 50/0 or 貫入不能 is past every threshold without an N of its own.
    for (; next <= n; ++next) {
      if (!Numeric(c(next, kSptDepthColumn))) continue;
      const TestCount count = ClassedCount(c, next);
      if (!TestClassN(count, 30)) continue;
      const double m = MidDepth(c, next, count);
      if (m < upper - kDepthTolerance) continue;
      if (m > lower + kDepthTolerance) break;
      if (!first) first = next;
      last = next;
    }
    const int kind = rel.geologyKind[r];
    int previousDensity = -1, previousConsistency = -1;  // no class yet in this layer
    for (int i = first; first >= 1 && i <= last; ++i) {
      const TestCount count = ClassedCount(c, i);
      // The classes every output gives the test; the section's codes count
      // from 1 ("10"), 0 ("00") being no class.
      const std::optional<TestClasses> classes = ClassifyTest(count, 30);
      if (!Numeric(c(i, kSptDepthColumn)) || !classes) continue;
      const double m = MidDepth(c, i, count);
      if (FlagAsksDensity(kind)) NoteClass(rel.density, densityCount, previousDensity, m, classes->density + 1);
      // The hardest class (N over 30, 貫入不能) is written as the code list's
      // last code, 50 (非常に硬い), as the class below it: the list has no code
      // of its own for it.
      if (FlagAsksConsistency(kind))
        NoteClass(rel.consistency, consistencyCount, previousConsistency, m, classes->consistency + 1);
    }
    upper = lower;
  }
  if (densityCount < DepthRelation::kEntries) rel.density[densityCount + 1].depth = -99.9;
  if (consistencyCount < DepthRelation::kEntries) rel.consistency[consistencyCount + 1].depth = -99.9;
  return n;
}

std::string ComposeImportedSection(int section, const ExchangeTables& t, int densityConsistencyKind) {
  // A section an older exchange file holds in the current form is carried
  // as it stands, and only so: the tables' rows of such a section (loading
  // tests as other tests, classifications merged by depth) would repeat or
  // remake it. 工学的地質区分名現場土質名 is carried from 3.00 on only.
  constexpr int kGeologySection = 2;
  const bool fromExchangeFile = FromExchangeFile(t);
  if (IsCarriedSection(section) &&
      (!t.carriedSections[section].empty() || (fromExchangeFile && section != kGeologySection)))
    return t.carriedSections[section];
  WorkFile out(fromExchangeFile ? RecordDigits::KeptAsRead : RecordDigits::Formatted);
  const SectionInfo* info = FindSection(section);
  // A section without a writer gets an empty file.
  if (info && info->importWriter) info->importWriter(out, {t, section, densityConsistencyKind});
  return std::move(out.Bytes());
}

bool WriteImportedSection(int section, const ExchangeTables& tables, int densityConsistencyKind) {
  if (section < 1 || section > INT_MAX / 10) return false;
  return WriteSectionFile(section * 10, ComposeImportedSection(section, tables, densityConsistencyKind));
}

bool WriteImportedSection(int section) {
  return WriteImportedSection(section, BoringTables(), DensityConsistencyKind());
}

}  // namespace borlex
