// A log's title as every output reads it: the survey dates (era and year,
// month, day), the collar elevation and the drilled length. Borlex's import
// and every file and drawing Dravix makes of a log read these cells here,
// so that one log gives one year, one elevation and one depth everywhere.
#pragma once

#include <string>
#include <string_view>

#include "common/date_text.h"
#include "common/number_text.h"
#include "common/record_tables.h"

namespace borlex {

// The title cells that give each survey date's era ("平成", "H"): the start's
// and the end's. A title that gives one era (a TPJ log's date line) gives it
// for both.
inline constexpr int kTitleStartEraCell = 34;
inline constexpr int kTitleEndEraCell = 35;

// The era cell of the date whose cells start at first: the end's where it
// gives one, else the start's.
const std::string& TitleEraCell(const TextTable& z, int first);

// A survey date of a log's title.
struct LogTitleDate {
  // The year: Empty (none given), Plain (a Western year, a bare era year
  // read in the era the title states or, where it states none, by the title's
  // year rule), Repaired (read from another form: full-width digits, 元, an
  // era written in the year cell, an era year past its era's end), NotDate.
  DateRead read = DateRead::Empty;
  int year = 0;             // the Western year, for Plain and Repaired (and its year cell's, for noSuchDay)
  EraYear era;              // the era the date lies in by the calendar, and its year there
  int month = kDatePartEmpty;  // ReadDatePartText of the month cell
  int day = kDatePartEmpty;    // and of the day cell
  std::string typed;        // the era and the year as the title gives them ("平成5")
  // The year, month and day name no day of the calendar (29 February of a
  // year without one, a month 13): the date rule reads no date (NotDate),
  // never another day; where an element can hold the date as typed, it is
  // kept so from year, month and day.
  bool noSuchDay = false;
};

// The date whose year, month and day stand in three cells from first
// (kTitleStartDate or kTitleEndDate), its era in the date's era cell (the
// end's taken from the start's where the end gives none). The era the title
// states is the era read (平成 5 is 1993, 平成 33 is 2021 as the calendar has
// it, 元 and a year 0 are the era's first year); a title that states no era
// has its bare year read by ReadTitleYearText. A year, month and day that
// name no day of the calendar are judged by the date rule (noSuchDay).
LogTitleDate ReadLogTitleDate(const TextTable& z, int first);
LogTitleDate ReadLogTitleDate(std::string_view era, std::string_view year, std::string_view month,
                              std::string_view day);

// A survey date as the title gives it, each part as typed and followed by
// its unit ("平成25年2月29日", "H30年4月x日"): what an output shows or names
// of a date the date rule does not read.
std::string TypedTitleDate(std::string_view era, std::string_view year, std::string_view month,
                           std::string_view day);
std::string TypedTitleDate(const TextTable& z, int first);

// What a title's elevation or depth cell holds, read by the number rule.
struct TitleNumber {
  // Empty, Plain, Repaired (full-width forms, a unit or a prefix read), NotNumber.
  NumberRead read = NumberRead::Empty;
  double value = 0;
  std::string plain;     // the number as typed without its unit or prefix, in ASCII ("6.63")
  bool fullWidth = false;  // full-width digits or marks were turned
  bool unitOrPrefix = false;  // a unit "m" or a prefix ("T.P.", "GL-") was read
};

// The collar elevation: a number, optionally after "T.P." (the datum the
// elevation is given in) and before the unit "m"; full-width forms read.
TitleNumber ReadTitleElevation(std::string_view cell);
// The drilled length: a number, optionally after "GL-" (a depth below the
// ground) and before the unit "m"; full-width forms read.
TitleNumber ReadTitleDepth(std::string_view cell);

// The drilled length as the title gives it (BED's 総削孔長, the styled
// title block's, the least depth the styled log is drawn to), read as
// ReadTitleDepth reads it. Only the title's own cell: the depth line
// (kTitleGeologyBottom), which an editor log's writer sets from its last
// layer, is the depth of the drawing, never a drilled length.
TitleNumber ReadDrilledLength(const TextTable& z);

// One part of a coordinate (degree, minute or second): a number, full-width
// forms read; no unit or prefix.
TitleNumber ReadTitleCoordinatePart(std::string_view cell);

// A coordinate of the title, its three parts from first (kTitleLatitude or
// kTitleLongitude) each read by ReadTitleCoordinatePart.
struct TitleCoordinate {
  TitleNumber degree, minute, second;
  // The part as every output writes or draws it: the number as typed, in
  // ASCII ("35", "12.5"); "" for a part the title does not give or that is
  // no number (never its text as the value).
  static std::string Text(const TitleNumber& n) { return HasNumber(n.read) ? n.plain : std::string(); }
};
TitleCoordinate ReadTitleCoordinate(const TextTable& z, int first);

// The number in format ("%.2f") with every digit the title gave; "" for a
// cell that holds none (empty, or no number: never its text as the value).
std::string TitleNumberText(const TitleNumber& n, const char* format);

// The account words of a title number read from another form: " (6.63m → 6.63)".
std::string TitleNumberNote(std::string_view cell, const TitleNumber& n);

// The title's numbers an output reads by the title reader, each by its cell
// and its name (as the exchange file names it): the collar elevation, the
// drilled length and the six parts of the coordinates. Every output names
// by this table what it cannot read of them.
struct TitleNumberField {
  int cell;
  const char* name;
  TitleNumber (*read)(std::string_view);
};
inline constexpr int kTitleNumberFieldCount = 8;
extern const TitleNumberField kTitleNumberFields[kTitleNumberFieldCount];

}  // namespace borlex
