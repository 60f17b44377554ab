// The cells of the record tables that more than one file fills or reads, by
// what they hold. The others are named where they are used.
#pragma once

#include <cstddef>

namespace borlex {

// An inline namespace of their own, so that Dravix can take them all in at
// once (dravix/log_cells.h).
inline namespace table_cells {

// The title table Z (the header record), one cell a line:
constexpr int kTitleSurveyName = 1;         // 調査名
constexpr int kTitleProjectName = 2;        // 事業工事名
constexpr int kTitleSiteAddress = 3;        // 調査位置住所
constexpr int kTitleClientName = 4;         // 発注機関名称
constexpr int kTitleBoringName = 5;         // ボーリング名
constexpr int kTitleStartDate = 6;          // 6..8: year (era), month, day the survey began
constexpr int kTitleEndDate = 9;            // 9..11: the same for its end
constexpr int kTitleElevationCaption = 12;  // the text written before the collar elevation
constexpr int kTitleCollarElevation = 13;   // 孔口標高
constexpr int kTitleLatitudeLine = 14;      // a log's latitude line, "degree,minute,second"
constexpr int kTitleLongitudeLine = 15;     // and its longitude line
constexpr int kTitleChiefEngineer = 16;     // 調査会社_主任技師_氏名
constexpr int kTitleDrillingMachine = 20;   // 試錐機_名称
constexpr int kTitleEngine = 22;            // エンジン_名称
constexpr int kTitlePump = 23;              // ポンプ_名称
constexpr int kTitleHoleAngle = 24;         // 角度
constexpr int kTitleHoleAzimuth = 25;       // 方位
constexpr int kTitleGroundSlope = 26;       // 地盤勾配
constexpr int kTitleSiteCode = 27;          // 調査位置 codes in 8 bytes; a TPJ or GTJ log's boring number
constexpr int kTitleSecondNumber = 28;      // a TPJ or GTJ log's second number ("s_no")
constexpr int kTitleDateLead = 34;          // the first field of a TPJ or GTJ log's date line
constexpr int kTitleDrilledLength = 37;     // 総削孔長, the drawing depth
constexpr int kTitleCompanyName = 39;       // 調査会社_名称
constexpr int kTitleCompanyPhone = 40;      // 調査会社_TEL
constexpr int kTitleGeologyBottom = 45;     // the depth of the last geology layer
constexpr int kTitleSptBottom = 46;         // the end depth of the last standard penetration test
constexpr int kTitleGroupMode = 49;         // the styled log's geology group mode (an integer)
constexpr int kTitleLatitude = 51;          // 51..53: 緯度 degree, minute, second
constexpr int kTitleLongitude = 54;         // 54..56: 経度 degree, minute, second
constexpr int kTitleLogGraphLow = 71;       // the lower limit of the logarithmic graph
constexpr int kTitleLogGraphHigh = 72;      // and its upper limit
constexpr int kTitleTracerValues = 73;      // the tracer-logging values, each followed by ","
constexpr int kTitleSurveyPurpose = 74;     // 調査目的 as an older code
constexpr int kTitleSurveyObject = 75;      // 調査対象 as an older code
constexpr int kTitleTracerChoice = 80;      // the choice marked in a pair sample (0 "自", 1 "汲")
constexpr int kTitleBlockLevelA = 83;       // the styled log's first title-block level
constexpr int kTitleBlockLevelB = 84;       // and its second

// The geology table A: one layer a row.
constexpr int kGeologyDepthColumn = 1;        // 下端深度
constexpr int kGeologyNameColumn = 2;         // 工学的地質区分名現場土質名
constexpr int kGeologySecondNameColumn = 3;   // the second name part
constexpr int kGeologyColourColumn = 4;       // 色調名
constexpr int kGeologyCodeColumn = 5;         // the name's pattern code, "major.minor"
constexpr int kGeologySecondCodeColumn = 6;   // the second name's pattern code
constexpr int kGeologyFlagsColumn = 7;        // flag bits, a decimal integer
constexpr int kGeologySymbolColumn = 8;       // symbol or composed name
constexpr int kGeologyShareColumn = 9;        // the first name's share of the band, in percent
constexpr int kGeologyJoinBeforeColumn = 10;  // the text joined before the second name
constexpr int kGeologyJoinAfterColumn = 11;   // and after it ("互層", ")", "）")
// A flag of column 7: an exchange file's colour record whose name is empty
// stands at the row's depth (its interval keeps its place).
constexpr int kGeologyNamelessColourBit = 512;
// A flag of column 7: a log's layer row without a name (neither part): its
// boundary stands, its name empty (named when read).
constexpr int kGeologyNamelessLayerBit = 1024;
// A flag of column 7: a row a colour row split off the layer below it (its
// colour boundary, no layer boundary): it holds no name of its own, and an
// output that has no colour boundaries apart from its layers writes it with
// the name of its layer (LayerRowOf).
constexpr int kGeologyColourSliceBit = 2048;

// The standard penetration tests C.
constexpr int kSptDepthColumn = 1;      // 開始深度
constexpr int kSptBlowsColumn = 2;      // blows, "/" and penetration in cm
constexpr int kSptFirstTenColumn = 3;   // the first 10 cm in the same form
constexpr int kSptSecondTenColumn = 4;  // the second
constexpr int kSptThirdTenColumn = 5;   // the third
constexpr int kSptBreakColumn = 6;      // "1": the row starts a new line of the plot
constexpr int kSptRemarkColumn = 7;     // 備考
// Where Borlex's reader moved the whole test's count to the remark (自沈,
// 貫入不能, "15(10)"), that count as the log gave it: the test is classed by
// it, as the drawings class the count they keep in column 2.
constexpr int kSptClassCountColumn = 8;

// The sounding rows c.
constexpr int kSoundingDepthColumn = 1;
constexpr int kSoundingValueColumn = 2;    // the measured value (blows, or the load)
constexpr int kSoundingFurtherColumn = 3;  // a further value
constexpr int kSoundingBreakColumn = 4;    // a break flag

// The sample table E: a sample's depths (row 0: those of the test a
// field-test file describes).
constexpr int kSampleTopColumn = 1;
constexpr int kSampleBottomColumn = 2;
constexpr int kSampleNumberColumn = 3;  // 試料番号
constexpr int kSampleMethodColumn = 4;  // 採取方法 (its code)
constexpr int kSampleTestColumn = 5;    // 試験名
constexpr int kSampleFlagsColumn = 6;   // the drawing's flag bits

// The free information F: an item a row.
constexpr int kFreeFirstColumn = 1;

// The other in-situ tests G.
constexpr int kInSituTopColumn = 1;
constexpr int kInSituBottomColumn = 2;
constexpr int kInSituNameColumn = 3;    // 試験名
constexpr int kInSituResultColumn = 4;  // 試験結果
constexpr int kInSituTextColumn = 6;    // the text drawn beside the mark
constexpr int kInSituAlignColumn = 7;   // its vertical alignment
constexpr int kInSituFlagsColumn = 8;   // the drawing's flag bits

// Hole diameter and wall protection H.
constexpr int kHoleDepthColumn = 1;          // 下端深度
constexpr int kHoleDiameterColumn = 2;       // 孔径
constexpr int kHoleProtectionColumn = 3;     // 孔壁保護 ("B1".."B9" or text)
constexpr int kHoleProtectionWhyColumn = 4;  // the reason for the protection
constexpr int kHoleCoreTubeColumn = 6;       // コアチューブ, "/" and ビット

// The drilling records J.
constexpr int kDrillingDepthColumn = 1;
constexpr int kDrillingDateColumn = 2;         // month "/" day
constexpr int kDrillingWaterSupplyColumn = 7;  // 送水量
constexpr int kDrillingWaterKindColumn = 9;    // the water-supply kind code
// "1": the row is a day of a log's drilling process (its drilling record, a
// soil log's hole row), written whatever its date holds; rows the
// post-processing adds for other records' depths are none.
constexpr int kDrillingRecordColumn = 15;

// The observation notes K.
constexpr int kNoteTopColumn = 1;
constexpr int kNoteBottomColumn = 2;
constexpr int kNoteTextColumn = 4;    // the note, lines each ended by CR LF
constexpr int kNoteFrameColumn = 5;   // "1": a frame line at the lower depth

// The geologic ages N.
constexpr int kAgeTopColumn = 1;
constexpr int kAgeBottomColumn = 2;
constexpr int kAgeNameColumn = 3;

// The core tables O (recovery) and o (maximum core length and RQD).
constexpr int kCoreDepthColumn = 1;
constexpr int kCoreValueColumn = 3;  // the value drawn
constexpr int kCoreFlagsColumn = 4;  // flag bits
// Of a log's row, the value columns (bit 1 << column) whose number was
// refused: the record keeps its interval with its value empty.
constexpr int kCoreHeldColumn = 5;

// The Lugeon tests P.
constexpr int kLugeonTopColumn = 1;
constexpr int kLugeonBottomColumn = 2;
constexpr int kLugeonCriticalColumn = 3;       // 限界圧力
constexpr int kLugeonValueColumn = 4;          // ルジオン値
constexpr int kLugeonPressureScaleColumn = 7;  // 圧力最大スケール
constexpr int kLugeonFlowScaleColumn = 8;      // 注入量最大スケール
constexpr int kLugeonFlagsColumn = 9;          // the drawing's flag bits
constexpr int kLugeonDetailColumn = 10;        // the detail values, each followed by ","
constexpr int kLugeonValueListMax = 80;        // detail values kept

// The tracer logging r and its judgement results R.
constexpr int kTracerDepthColumn = 1;
constexpr int kTracerStartColumn = 2;   // "1": a new run starts below the row
constexpr int kTracerValuesColumn = 3;  // the values, each followed by ","
constexpr int kTracerValueListMax = 25;  // values kept
constexpr int kTracerTopColumn = 1;     // R
constexpr int kTracerBottomColumn = 2;  // R
constexpr int kTracerResultColumn = 3;  // R: the judgement

// The classifications S.
constexpr int kClassDepthColumn = 1;
constexpr int kClassRockGradeColumn = 8;  // 岩級区分
constexpr int kClassBitsColumn = 9;       // presence and boundary bits

// The casing T.
constexpr int kCasingDepthColumn = 1;
constexpr int kCasingKindColumn = 2;

// The fault and crush zones V.
constexpr int kFaultTopColumn = 1;
constexpr int kFaultBottomColumn = 2;
constexpr int kFaultNatureColumn = 3;  // the crush nature

// The groundwater levels W (and the second table w, which takes W's rows).
constexpr int kWaterLevelColumn = 1;
constexpr int kWaterDateColumn = 2;    // month "/" day
constexpr int kWaterRemarkColumn = 3;
constexpr int kWaterFlagsColumn = 4;
constexpr int kWaterYearColumn = 7;     // the reading's year where its date has none

// The relative density and consistency e.
constexpr int kDensityDepthColumn = 1;
constexpr int kConsistencyColumn = 3;

}  // namespace table_cells
// The remark's content (record Y, column 3), and the bytes of it that
// Borlex's section writes: a log's remark holding more is named when it is
// read.
constexpr int kRemarkTextColumn = 3;
constexpr std::size_t kRemarkContentLimit = 1600;

}  // namespace borlex
