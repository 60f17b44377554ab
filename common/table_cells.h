// The cells of the record tables that more than one file fills or reads, by
// what they hold. The others are named where they are used.
//
// The title table Z (the header record), one cell a line:
#pragma once

namespace borlex {

constexpr int kTitleSurveyName = 1;        // 調査名
constexpr int kTitleBoringName = 5;        // ボーリング名
constexpr int kTitleStartDate = 6;         // 6..8: year (era), month, day the survey began
constexpr int kTitleEndDate = 9;           // 9..11: the same for its end
constexpr int kTitleCollarElevation = 13;  // 孔口標高
constexpr int kTitleLatitudeLine = 14;     // a log's latitude line, "degree,minute,second"
constexpr int kTitleLongitudeLine = 15;    // and its longitude line
constexpr int kTitleChiefEngineer = 16;    // 調査会社_主任技師_氏名
constexpr int kTitleCompanyName = 39;      // 調査会社_名称
constexpr int kTitleGeologyBottom = 45;    // the depth of the last geology layer
constexpr int kTitleLatitude = 51;         // 51..53: 緯度 degree, minute, second
constexpr int kTitleLongitude = 54;        // 54..56: 経度 degree, minute, second

// The sample table E: a sample's depths (row 0: those of the test a
// field-test file describes).
constexpr int kSampleTopColumn = 1;
constexpr int kSampleBottomColumn = 2;

}  // namespace borlex
