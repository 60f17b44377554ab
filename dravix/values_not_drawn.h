// What the drawings cannot draw as a value, named in the account of the open:
// a test's count the count rule does not read (its N is not plotted; the text
// stands as typed where a text can), a test without a total whose 10-cm
// counts are read (no N is made up from them), a cone's blows or a Swedish
// sounding's values or a core recovery, core length or RQD the number rule
// does not read (that depth is not plotted), and
// a water reading's date the date rule does not read (its chart date stands
// as typed) or its level the number rule does not read (not plotted, its
// text as typed); a rock class's depth, a fault zone's depths and a water
// level the number rule does not read (no mark or band is placed by them);
// a class row whose depth lies above the row before it (no band to draw); a
// layer whose name finds no pattern is named by the geology column's
// NameLayersWithoutPattern.
#pragma once

#include <string>
#include <vector>

#include "common/record_tables.h"

namespace dravix {

inline constexpr const char* kAccountCountNotPlotted =
    "打撃回数として読めない値があるため, N値を図示しない試験があります(値は書かれたまま描きます).";
inline constexpr const char* kAccountTotalMissing =
    "打撃回数(合計)がないため, N値を図示しない試験があります(10cm毎の打撃回数は読めます).";
inline constexpr const char* kAccountSoundingCountNotPlotted =
    "打撃回数として読めない値があるため, グラフに図示しない深度があります(値は書かれたまま描きます).";
inline constexpr const char* kAccountSoundingValueNotPlotted =
    "数値として読めない値があるため, グラフに図示しない深度があります.";
inline constexpr const char* kAccountDateAsTyped = "日付として読めない値があります. 書かれたまま描きます.";
inline constexpr const char* kAccountDepthNotDrawn = "深度として読めない値があるため, 図示しない記録があります.";
inline constexpr const char* kAccountClassRowAbove = "深度が前の行より浅いため, 図示しない岩級区分があります.";
inline constexpr const char* kAccountTitleValueNotDrawn = "数値として読めない標題の値があります. 図には描きません.";
inline constexpr const char* kAccountReadingWithoutLevel = "水位のない観測があります. 図には描きません.";
inline constexpr const char* kAccountLevelNotPlotted =
    "数値として読めない水位があるため, 水位図に図示しない観測があります(値は書かれたまま描きます).";

// The value a qu graph plots of its cell: a number, or the blows of a count
// ("10/5" plots 10); false for an empty cell and for a text neither rule
// reads (named after the open).
bool QuGraphValue(const std::string& cell, double& value);
// The value a core graph plots of its cell by the number rule, a recovery's
// or an RQD's (percent) with its unit "%" allowed; false for an empty cell
// and for a text the rule does not read (named after the open).
bool CoreGraphValue(const std::string& cell, bool percent, double& value);

// The rows of the class table (1.. while the depth starts like a number) a
// drawing leaves out, by row (index 0 unused): those whose depth lies above
// the row drawn before them have no band, so neither their texts nor their
// boundaries are drawn. A depth the number rule does not read is judged by
// no other row's.
std::vector<bool> ClassRowsRunningBack(const borlex::TextTable& s);

// Enters each such value of t, by record, field, value and depth; boring, when
// given, names the boring of a cross section first. sourceKind is the kind of
// the log t was read from: only the logs whose totals are the sums of their
// intervals have an interval that leaves a test without its N.
void NameValuesNotDrawn(const borlex::RecordTables& t, int sourceKind, const std::string& boring = {});
// For the drawings only (a data file keeps these texts and rows as typed): a
// Lugeon test's, a tracer logging's and a qu graph's values the number rule
// does not read, which their graphs plot no point for, and the class rows
// running back up the hole (ClassRowsRunningBack), named as above, and a
// water reading with its date and no level, which has no mark (by its date).
void NameGraphValuesNotDrawn(const borlex::RecordTables& t, int sourceKind, const std::string& boring = {});
// For the drawings of one log: the title's elevation and coordinate parts
// the title reader does not read, which the header and the title block draw
// as nothing (borlex::kTitleNumberFields); with titleBlock (the styled log)
// also its drilled length, and a survey date the date rule does not read,
// which the block draws as typed. A simplified log tells of a depth it
// cannot read in its own message.
void NameTitleValuesNotDrawn(const borlex::RecordTables& t, bool titleBlock);

}  // namespace dravix
