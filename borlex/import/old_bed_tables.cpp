/*
 * Holds the constant tables behind the older-file line reader. The start tags map a section tag to
 * the reader state it selects. Each section's field table sends every element name to a row-buffer
 * cell, or marks it as the record's start, its close or skipped. Further tables cover the
 * classification kinds and the title's elements. The reader looks a state up in kSections to get
 * its field table; the classification kinds have no fixed tables, so theirs are built from each
 * kind's name on first use and kept in static storage. Out-of-range kinds fall back to a fixed
 * entry, and unknown states yield nullptr.
 */
#include "borlex/import/old_bed_tables.h"

#include <array>
#include <string>

#include "common/record_tables.h"

namespace borlex {

namespace {

using R = StartRule;

// Each entry pairs a section's start tag with the reader state it selects (1000 + n) and, for
// some, a rule. State 0 (the penetration test's detail data) and 99 are the states the reader's
// state comment calls ignored parts. The two tagless entries carry only the judgement-table and
// class-data rules. No tag here names 1008 or 1024, though kSections still holds field tables for
// them.
constexpr OldBedStartTag kStartTags[] = {
    {"<工学的地質区分名現場土質名>", 1001, 200, 12},
    {"<岩石土区分>", 1002, 200, 12},
    {"<土質岩種区分>", 1003, 200, 12},
    {"<地質区分>", 1004, 200, 12},
    {"<色調>", 1005, 200, 10},
    {"<観察記事>", 1006, 200, 10},
    {"<観察記事枠線>", 1007, 200, 4},
    {"<標準貫入試験>", 1009, 300, 12, R::kSpt},
    {"<標準貫入試験詳細データ>", 0, 1, 1},
    {"<相対密度稠度>", 1012, 200, 10},
    {"<ルジオン試験>", 1010, 30, 12},
    {"<ルジオン試験詳細データ>", 1011, 40, 4},
    {nullptr, 0, 300, 10, R::kJudgementTable},
    {nullptr, 0, 300, 10, R::kClassData},
    {"<破砕度判定表_判定>", 1051, 30, 10, R::kCrushTable},
    {"<破砕度>", 1052, 30, 10, R::kCrushData},
    {"<試料採取>", 1013, 200, 10},
    {"<地盤材料の工学的分類>", 1014, 25, 10},
    {"<地質時代>", 1021, 20, 4},
    {"<地層岩体区分>", 1022, 20, 4},
    {"孔内載荷試験>", 1015, 100, 10},
    {"孔内水平載荷試験>", 1016, 100, 10},
    {"透水試験>", 1017, 1, 10},
    {"<P波試験>", 1018, 1, 10},
    {"<S波試験>", 1019, 1, 10},
    {"<その他原位置試験>", 1020, 100, 10, R::kAfterLoadingTests},
    {"<孔内水位>", 1023, kExchangeWaterLevelRows, 10, R::kWaterLevel},
    {"<削孔工程>", 1025, 200, 6},
    {"<掘削工程>", 1026, 200, 10},
    {"<断層破砕帯区分>", 1027, 20, 4},
    {"<孔径孔壁保護>", 1028, 100, 10},
    {"<コアチューブビット>", 1029, 100, 10},
    {"<削孔速度>", 1030, 200, 4},
    {"<掘進速度>", 1031, 200, 4},
    {"<給圧条件>", 1032, 200, 4},
    {"<回転数>", 1033, 200, 4},
    {"<送水条件>", 1034, 200, 6},
    {"<コア採取率>", 1035, 250, 4},
    {"<最大コア長>", 1036, 250, 4},
    {"<RQD>", 1037, 250, 4},
    {"<コア質量>", 1038, 20, 4},
    {"<保孔管>", 1053, 20, 6},
    {"<計測機器>", 1054, 20, 6},
    {"<トレーサーによる地下水流動層検層>", 1055, 1, 10},
    {"<トレーサーによる地下水流動層検層詳細データ>", 1056, 40, 10},
    {"<トレーサーによる地下水流動層検層判定結果>", 1057, 40, 10},
    {"<備考>", 1058, 20, 6},
    {"<X>", 99, 1, 10},
};

// Index 0 is the empty entry OldBedKind returns for an index outside 1..kOldBedClassKinds. Entries
// 7 to 10 are further names of kinds 2 to 5 with the same states and numbers, so 風化区分 and 風化の程度区分
// both lead to state 1046.
constexpr OldBedClassKind kKinds[kOldBedClassKinds + 1] = {
    {"", 0, 0},
    {"硬軟区分", 1040, 3},
    {"ボーリングコアの形状区分", 1042, 4},
    {"割れ目の状態区分", 1044, 5},
    {"風化の程度区分", 1046, 6},
    {"熱水変質の程度区分", 1048, 7},
    {"岩級区分", 1050, 8},
    {"コア形状区分", 1042, 4},
    {"割れ目区分", 1044, 5},
    {"風化区分", 1046, 6},
    {"変質区分", 1048, 7},
};

// ---- Field tables ----------------------------------------------------------

constexpr OldBedField kEngGeoNames[] = {
    {"工学的地質区分名現場土質名", kRecordStart},
    {"工学的地質区分名現場土質名_下端深度", 1},
    {"工学的地質区分名現場土質名_工学的地質区分名現場土質名", 2},
    {"工学的地質区分名現場土質名_工学的地質区分名現場土質名記号", 8},
    {"工学的地質区分名現場土質名_岩石群", kIgnored},
    {"/工学的地質区分名現場土質名_岩石群", kIgnored},
    {"/工学的地質区分名現場土質名", kRecordClose},
};

// Field numbers are row-buffer cells; kRecordStart begins the record, kRecordClose writes it, and
// kIgnored elements are passed over. Like kEngGeoNames above, the depth fills cell 1, the name
// cell 2 and the symbol cell 8.
constexpr OldBedField kRockSoil[] = {
    {"岩石土区分", kRecordStart},
    {"岩石土区分_下端深度", 1},
    {"岩石土区分_岩石土名", 2},
    {"岩石土区分_岩石土記号", 8},
    {"岩石土区分_岩石群", kIgnored},
    {"/岩石土区分_岩石群", kIgnored},
    {"/岩石土区分", kRecordClose},
};

// Only the first kind and its symbol reach cells 2 and 8; the second kind goes to cell 3, and the
// classification code is passed over.
constexpr OldBedField kSoilRockKind[] = {
    {"土質岩種区分", kRecordStart},
    {"土質岩種区分_下端深度", 1},
    {"土質岩種区分_土質岩種区分1", 2},
    {"土質岩種区分_土質岩種記号1", 8},
    {"土質岩種区分_分類コード1", kIgnored},
    {"土質岩種区分_土質岩種区分2", 3},
    {"/土質岩種区分", kRecordClose},
};

// The geology's depth element is 地質区分_深度 rather than a lower depth; names 1 and 2 take cells 2 and
// 3 while both codes are skipped.
constexpr OldBedField kGeology[] = {
    {"地質区分", kRecordStart},
    {"地質区分_深度", 1},
    {"地質区分_地質名称1", 2},
    {"地質区分_地質コード1", kIgnored},
    {"地質区分_地質名称2", 3},
    {"地質区分_地質コード2", kIgnored},
    {"/地質区分", kRecordClose},
};

constexpr OldBedField kColour[] = {
    {"色調", kRecordStart},
    {"色調_下端深度", 1},
    {"色調_色調名", 2},
    {"/色調", kRecordClose},
};

// The two depths take cells 1 and 2 and the text cell 4, so cell 3 stays as the record start left
// it.
constexpr OldBedField kNote[] = {
    {"観察記事", kRecordStart},
    {"観察記事_上端深度", 1},
    {"観察記事_下端深度", 2},
    {"観察記事_記事", 4},
    {"/観察記事", kRecordClose},
};

// Only a lower depth: a frame record fills cell 1 alone.
constexpr OldBedField kNoteFrame[] = {
    {"観察記事枠線", kRecordStart},
    {"観察記事枠線_下端深度", 1},
    {"/観察記事枠線", kRecordClose},
};

// Millimetre intervals, state 1008, with the same cells as kSptCentimetres below, so either layout
// yields the same row: blows in cells 2, 4 and 6, penetrations in 3, 5 and 7, totals in 8 and 9,
// and the remark in 10.
constexpr OldBedField kSptMillimetres[] = {
    {"標準貫入試験", kRecordStart},
    {"標準貫入試験_開始深度", 1},
    {"標準貫入試験_0_100打撃回数", 2},
    {"標準貫入試験_0_100貫入量", 3},
    {"標準貫入試験_100_200打撃回数", 4},
    {"標準貫入試験_100_200貫入量", 5},
    {"標準貫入試験_200_300打撃回数", 6},
    {"標準貫入試験_200_300貫入量", 7},
    {"標準貫入試験_合計打撃回数", 8},
    {"標準貫入試験_合計貫入量", 9},
    {"標準貫入試験_備考", 10},
    {"/標準貫入試験", kRecordClose},
};

// The centimetre layout, state 1009, which is the state the start-tag table gives 標準貫入試験.
constexpr OldBedField kSptCentimetres[] = {
    {"標準貫入試験", kRecordStart},
    {"標準貫入試験_開始深度", 1},
    {"標準貫入試験_0_10打撃回数", 2},
    {"標準貫入試験_0_10貫入量", 3},
    {"標準貫入試験_10_20打撃回数", 4},
    {"標準貫入試験_10_20貫入量", 5},
    {"標準貫入試験_20_30打撃回数", 6},
    {"標準貫入試験_20_30貫入量", 7},
    {"標準貫入試験_合計打撃回数", 8},
    {"標準貫入試験_合計貫入量", 9},
    {"標準貫入試験_備考", 10},
    {"/標準貫入試験", kRecordClose},
};

// Cells do not follow table order: the test number is listed first yet takes cell 10, and the
// limit pressure, listed last, takes cell 3. The four pressure-control and head-loss elements are
// skipped.
constexpr OldBedField kLugeon[] = {
    {"ルジオン試験", kRecordStart},
    {"ルジオン試験_試験番号", 10},
    {"ルジオン試験_上端深度", 1},
    {"ルジオン試験_下端深度", 2},
    {"ルジオン試験_圧力管理方法コード", kIgnored},
    {"ルジオン試験_圧力管理方法", kIgnored},
    {"ルジオン試験_損失水頭補正値_注水管", kIgnored},
    {"ルジオン試験_損失水頭補正値_パッカー", kIgnored},
    {"ルジオン試験_圧力最大スケール", 7},
    {"ルジオン試験_注入量最大スケール", 8},
    {"ルジオン試験_圧力開始点", 5},
    {"ルジオン試験_注入量開始点", 6},
    {"ルジオン試験_ルジオン値区分", 9},
    {"ルジオン試験_ルジオン値", 4},
    {"ルジオン試験_限界圧力", 3},
    {"/ルジオン試験", kRecordClose},
};

// Both the injection and the effective pressure name cell 1; the test number goes to cell 3.
constexpr OldBedField kLugeonDetail[] = {
    {"ルジオン試験詳細データ", kRecordStart},
    {"ルジオン試験詳細データ_試験番号", 3},
    {"ルジオン試験詳細データ_注入圧力", 1},
    {"ルジオン試験詳細データ_有効圧力", 1},
    {"ルジオン試験詳細データ_注入量", 2},
    {"/ルジオン試験詳細データ", kRecordClose},
};

// The codes take cells 2 and 3 and the states cells 4 and 5, so density and consistency interleave
// in the row.
constexpr OldBedField kDensityConsistency[] = {
    {"相対密度稠度", kRecordStart},
    {"相対密度稠度_下端深度", 1},
    {"相対密度_コード", 2},
    {"相対密度_状態", 4},
    {"相対稠度_コード", 3},
    {"相対稠度_状態", 5},
    {"/相対密度稠度", kRecordClose},
};

constexpr OldBedField kSampling[] = {
    {"試料採取", kRecordStart},
    {"試料採取_上端深度", 1},
    {"試料採取_下端深度", 2},
    {"試料採取_試料番号", 3},
    {"試料採取_採取方法コード", 4},
    {"試料採取_採取方法", 5},
    {"試料採取_試験名", 6},
    {"/試料採取", kRecordClose},
};

constexpr OldBedField kSoilClass[] = {
    {"地盤材料の工学的分類", kRecordStart},
    {"地盤分類_下端深度", 1},
    {"地盤分類_工学的分類記号", 2},
    {"/地盤材料の工学的分類", kRecordClose},
};

// A loading test keeps only its depth (cell 1) and deformation modulus (cell 3); method, pattern
// and both pressures are skipped.
constexpr OldBedField kLoadingTest[] = {
    {"孔内載荷試験", kRecordStart},
    {"孔内載荷試験_試験深度", 1},
    {"孔内載荷試験_試験方法コード", kIgnored},
    {"孔内載荷試験_試験方法", kIgnored},
    {"孔内載荷試験_載荷パターン", kIgnored},
    {"孔内載荷試験_初期圧", kIgnored},
    {"孔内載荷試験_降伏圧", kIgnored},
    {"孔内載荷試験_変形係数", 3},
    {"/孔内載荷試験", kRecordClose},
};

// The same cells as kLoadingTest under the lateral test's element names.
constexpr OldBedField kLateralLoadingTest[] = {
    {"孔内水平載荷試験", kRecordStart},
    {"孔内水平載荷試験_試験深度", 1},
    {"孔内水平載荷試験_試験方法コード", kIgnored},
    {"孔内水平載荷試験_試験方法", kIgnored},
    {"孔内水平載荷試験_載荷パターン", kIgnored},
    {"孔内水平載荷試験_初期圧", kIgnored},
    {"孔内水平載荷試験_降伏圧", kIgnored},
    {"孔内水平載荷試験_変形係数", 3},
    {"/孔内水平載荷試験", kRecordClose},
};

// The test name is listed before the depths but fills cell 3, after them.
constexpr OldBedField kOtherTest[] = {
    {"その他原位置試験", kRecordStart},
    {"その他原位置試験_試験名", 3},
    {"その他原位置試験_上端深度", 1},
    {"その他原位置試験_下端深度", 2},
    {"その他原位置試験_試験結果", 4},
    {"/その他原位置試験", kRecordClose},
};

// Either 地質時代_時代名 or 地質時代_地質時代名 fills cell 3.
constexpr OldBedField kGeologicAge[] = {
    {"地質時代", kRecordStart},
    {"地質時代_上端深度", 1},
    {"地質時代_下端深度", 2},
    {"地質時代_時代名", 3},
    {"地質時代_地質時代名", 3},
    {"/地質時代", kRecordClose},
};

constexpr OldBedField kStratum[] = {
    {"地層岩体区分", kRecordStart},
    {"地層岩体区分_上端深度", 1},
    {"地層岩体区分_下端深度", 2},
    {"地層岩体区分_地層岩体名", 3},
    {"/地層岩体区分", kRecordClose},
};

// Water levels from 4.00 on: 削孔状況 and a remark.
constexpr OldBedField kWaterLevel[] = {
    {"孔内水位", kRecordStart},
    {"孔内水位_測定年月日", 2},
    {"孔内水位_削孔状況コード", 4},
    {"孔内水位_削孔状況", 5},
    {"孔内水位_孔内水位", 1},
    {"孔内水位_水位種別備考", 3},
    {"/孔内水位", kRecordClose},
};

// Water levels before 4.00: 掘削状況 and a kind code.
constexpr OldBedField kWaterLevelWithKind[] = {
    {"孔内水位", kRecordStart},
    {"孔内水位_測定年月日", 2},
    {"孔内水位_掘削状況コード", 4},
    {"孔内水位_掘削状況", 5},
    {"孔内水位_孔内水位", 1},
    {"孔内水位_水位種別コード", 3},
    {"孔内水位_水位種別備考", 6},
    {"/孔内水位", kRecordClose},
};

// Drilling and excavation below share one layout: depth in cell 1, date in cell 2, casing depth in
// cell 3, though the date element is listed first.
constexpr OldBedField kDrilling[] = {
    {"削孔工程", kRecordStart},
    {"削孔工程_測定年月日", 2},
    {"削孔工程_削孔深度", 1},
    {"削孔工程_ケーシング下端深度", 3},
    {"/削孔工程", kRecordClose},
};

constexpr OldBedField kExcavation[] = {
    {"掘削工程", kRecordStart},
    {"掘削工程_測定年月日", 2},
    {"掘削工程_掘進深度", 1},
    {"掘削工程_ケーシング下端深度", 3},
    {"/掘削工程", kRecordClose},
};

constexpr OldBedField kFaultZone[] = {
    {"断層破砕帯区分", kRecordStart},
    {"断層破砕帯区分_上端深度", 1},
    {"断層破砕帯区分_下端深度", 2},
    {"断層破砕帯区分_性状コード", 3},
    {"/断層破砕帯区分", kRecordClose},
};

// The protection method (cell 5) and its reason (cell 4) are stored in the reverse of their listed
// order.
constexpr OldBedField kHoleDiameter[] = {
    {"孔径孔壁保護", kRecordStart},
    {"孔径孔壁保護_下端深度", 1},
    {"孔径孔壁保護_孔径", 2},
    {"孔径孔壁保護_孔壁保護コード", 3},
    {"孔径孔壁保護_孔壁保護方法", 5},
    {"孔径孔壁保護_孔壁保護実施理由", 4},
    {"/孔径孔壁保護", kRecordClose},
};

constexpr OldBedField kCoreTubeBit[] = {
    {"コアチューブビット", kRecordStart},
    {"コアチューブビット_下端深度", 1},
    {"コアチューブビット_コアチューブ名", 2},
    {"コアチューブビット_ビット名", 3},
    {"/コアチューブビット", kRecordClose},
};

// This and the rate, pressure, rotation and core sections below hold one value each: the lower
// depth in cell 1 and the value in cell 2.
constexpr OldBedField kDrillingRate[] = {
    {"削孔速度", kRecordStart},
    {"削孔速度_下端深度", 1},
    {"削孔速度_削孔速度", 2},
    {"/削孔速度", kRecordClose},
};

constexpr OldBedField kAdvanceRate[] = {
    {"掘進速度", kRecordStart},
    {"掘進速度_下端深度", 1},
    {"掘進速度_掘進速度", 2},
    {"/掘進速度", kRecordClose},
};

constexpr OldBedField kFeedPressure[] = {
    {"給圧条件", kRecordStart},
    {"給圧条件_下端深度", 1},
    {"給圧条件_給圧", 2},
    {"/給圧条件", kRecordClose},
};

constexpr OldBedField kRotation[] = {
    {"回転数", kRecordStart},
    {"回転数_下端深度", 1},
    {"回転数_回転数", 2},
    {"/回転数", kRecordClose},
};

// Pressure, supply, drainage, kind code and kind name take cells 2 to 6 in listed order.
constexpr OldBedField kWaterFeed[] = {
    {"送水条件", kRecordStart},
    {"送水条件_下端深度", 1},
    {"送水条件_送水圧", 2},
    {"送水条件_送水量", 3},
    {"送水条件_排水量", 4},
    {"送水条件_送水種類コード", 5},
    {"送水条件_送水種類", 6},
    {"/送水条件", kRecordClose},
};

constexpr OldBedField kCoreRecovery[] = {
    {"コア採取率", kRecordStart},
    {"コア採取率_下端深度", 1},
    {"コア採取率_採取率", 2},
    {"/コア採取率", kRecordClose},
};

constexpr OldBedField kMaxCoreLength[] = {
    {"最大コア長", kRecordStart},
    {"最大コア長_下端深度", 1},
    {"最大コア長_コア長", 2},
    {"/最大コア長", kRecordClose},
};

constexpr OldBedField kRqd[] = {
    {"RQD", kRecordStart},
    {"RQD_下端深度", 1},
    {"RQD_RQD", 2},
    {"/RQD", kRecordClose},
};

constexpr OldBedField kCoreMass[] = {
    {"コア質量", kRecordStart},
    {"コア質量_下端深度", 1},
    {"コア質量_コア質量", 2},
    {"/コア質量", kRecordClose},
};

// Each judgement row pairs a code (cell 1) with its symbol (cell 2), the same shape
// BuildKindFieldTables gives the classification judgement tables.
constexpr OldBedField kCrushJudgement[] = {
    {"破砕度判定表_判定", kRecordStart},
    {"破砕度判定表_コード", 1},
    {"破砕度判定表_記号", 2},
    {"/破砕度判定表_判定", kRecordClose},
};

constexpr OldBedField kCrushDegree[] = {
    {"破砕度", kRecordStart},
    {"破砕度_上端深度", 1},
    {"破砕度_下端深度", 2},
    {"破砕度_破砕度", 3},
    {"/破砕度", kRecordClose},
};

// The remark is skipped; only the depth and kind code reach the row.
constexpr OldBedField kCasing[] = {
    {"保孔管", kRecordStart},
    {"保孔管_下端深度", 1},
    {"保孔管_種別コード", 2},
    {"保孔管_備考", kIgnored},
    {"/保孔管", kRecordClose},
};

constexpr OldBedField kInstrument[] = {
    {"計測機器", kRecordStart},
    {"計測機器_上端深度", 1},
    {"計測機器_下端深度", 2},
    {"計測機器_機器種別", 3},
    {"計測機器_備考", kIgnored},
    {"/計測機器", kRecordClose},
};

// The measuring times repeat within one logging record; they are kept as one
// list, as the log files hold them.
constexpr OldBedField kTracerLogging[] = {
    {"トレーサーによる地下水流動層検層", kRecordStart},
    {"トレーサーによる地下水流動層検層_測定時間", 1, true},
    {"/トレーサーによる地下水流動層検層", kRecordClose},
};

// The resistivities repeat, one per measuring time, within one depth.
constexpr OldBedField kTracerDetail[] = {
    {"トレーサーによる地下水流動層検層詳細データ", kRecordStart},
    {"トレーサーによる地下水流動層検層詳細データ_検層番号", kIgnored},
    {"トレーサーによる地下水流動層検層詳細データ_測定深度", 1},
    {"トレーサーによる地下水流動層検層詳細データ_比抵抗値", 2, true},
    {"/トレーサーによる地下水流動層検層詳細データ", kRecordClose},
};

constexpr OldBedField kTracerResult[] = {
    {"トレーサーによる地下水流動層検層判定結果", kRecordStart},
    {"トレーサーによる地下水流動層検層判定結果_上端深度", 1},
    {"トレーサーによる地下水流動層検層判定結果_下端深度", 2},
    {"トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果", 3},
    {"/トレーサーによる地下水流動層検層判定結果", kRecordClose},
};

// Only the lower depth and the content are kept, in cells 1 and 2; the title and upper depth are
// skipped.
constexpr OldBedField kRemark[] = {
    {"備考", kRecordStart},
    {"備考_タイトル", kIgnored},
    {"備考_上端深度", kIgnored},
    {"備考_下端深度", 1},
    {"備考_備考内容", 2},
    {"/備考", kRecordClose},
};

// Handlers of the geology and colour sections read up to 9 elements of a
// line, those of the penetration tests up to 249, all others the first.
constexpr int kGeologyElements = 9;
constexpr int kSptElements = 249;

// FindOldBedSection looks up a state's field table here; the third number is how many elements of
// a line the section's handler reads, 9 and 249 coming from the constants above.
constexpr OldBedSection kSections[] = {
    {1001, kEngGeoNames, kGeologyElements, true},
    {1002, kRockSoil, kGeologyElements, true},
    {1003, kSoilRockKind, kGeologyElements, true},
    {1004, kGeology, kGeologyElements, true},
    {1005, kColour, kGeologyElements, true},
    {1006, kNote, 1, true},
    {1007, kNoteFrame, 1, true},
    {1008, kSptMillimetres, kSptElements, true},
    {1009, kSptCentimetres, kSptElements, true},
    {1010, kLugeon, 1, false},
    {1011, kLugeonDetail, 1, false},
    {1012, kDensityConsistency, 1, true},
    {1013, kSampling, 1, true},
    {1014, kSoilClass, 1, true},
    {1015, kLoadingTest, 1, true},
    {1016, kLateralLoadingTest, 1, true},
    {1020, kOtherTest, 1, true},
    {1021, kGeologicAge, 1, true},
    {1022, kStratum, 1, true},
    {1023, kWaterLevel, 1, true},
    {1024, kWaterLevelWithKind, 1, true},
    {1025, kDrilling, 1, false},
    {1026, kExcavation, 1, false},
    {1027, kFaultZone, 1, true},
    {1028, kHoleDiameter, 1, false},
    {1029, kCoreTubeBit, 1, false},
    {1030, kDrillingRate, 1, false},
    {1031, kAdvanceRate, 1, false},
    {1032, kFeedPressure, 1, false},
    {1033, kRotation, 1, false},
    {1034, kWaterFeed, 1, false},
    {1035, kCoreRecovery, 1, false},
    {1036, kMaxCoreLength, 1, false},
    {1037, kRqd, 1, false},
    {1038, kCoreMass, 1, false},
    {1051, kCrushJudgement, 1, true},
    {1052, kCrushDegree, 1, true},
    {1053, kCasing, 1, false},
    {1054, kInstrument, 1, false},
    {1055, kTracerLogging, 1, true},
    {1056, kTracerDetail, 1, true},
    {1057, kTracerResult, 1, true},
    {1058, kRemark, 1, false},
};

using T = TitleRule;

constexpr OldBedTitleField kTitle[] = {
    {"事業工事名", 2},
    {"調査名", 1},
    {"ボーリング名", 5},
    {"経度_度", 54},
    {"経度_分", 55},
    {"経度_秒", 56},
    {"緯度_度", 51},
    {"緯度_分", 52},
    {"緯度_秒", 53},
    {"調査位置住所", 3},
    {"コード1次", 27},
    {"コード2次", 58},
    {"コード3次", 59, T::kAppendCodes},
    {"発注機関名称", 4},
    {"調査期間_開始年月日", 6, T::kDateParts},
    {"調査期間_終了年月日", 9, T::kDateParts},
    {"調査会社_名称", 39},
    {"調査会社_TEL", 40},
    {"調査会社_主任技師_氏名", 16},
    {"調査会社_主任技師_地質調査技士登録番号", 76},
    {"調査会社_現場代理人_氏名", 17},
    {"調査会社_現場代理人_地質調査技士登録番号", 77},
    {"調査会社_コア鑑定者_氏名", 18},
    {"調査会社_コア鑑定者_地質調査技士登録番号", 78},
    {"調査会社_ボーリング責任者_氏名", 19},
    {"調査会社_ボーリング責任者_地質調査技士登録番号", 79},
    {"孔口標高", 13},
    {"総削孔長", 37},
    {"柱状図様式", 57},
    {"角度", 24, T::kWithoutZeroFraction},
    {"方位", 25, T::kWithoutZeroFraction},
    {"地盤勾配", 26, T::kWithoutZeroFraction},
    {"試錐機_名称", 20},
    {"エンジン_名称", 22},
    {"ハンマー落下用具_コード", 21, T::kNoValue},
    {"ポンプ_名称", 23},
    // The names of versions before 4.00.
    {"調査会社_主任技師", 16},
    {"調査会社_現場代理人", 17},
    {"調査会社_コア鑑定者", 18},
    {"調査会社_ボーリング責任者", 19},
    {"総掘進長", 37},
    {"掘進角度", 24, T::kWithoutZeroFraction},
    {"掘進方向", 25, T::kWithoutZeroFraction},
};

// The field tables of one classification kind, built from its name; the
// element names stay where they were built.
struct KindFieldTables {
  // Row start, code, symbol, row close, then data start, depth, value and data close, in that
  // order.
  std::array<std::string, 8> names;
  std::array<OldBedField, 4> judgement;
  std::array<OldBedField, 4> data;
};

// For kind 1 (硬軟区分) this gives judgement rows 硬軟区分判定表 with 硬軟区分判定表_コード in cell 1 and 硬軟区分判定表_記号 in
// cell 2, and data records 硬軟区分 with 硬軟区分_下端深度 in cell 1 and 硬軟区分_硬軟区分 in cell 2.
void BuildKindFieldTables(int index, KindFieldTables& k) {
  const std::string n = kKinds[index].name;
  // The rock class table lists its rows as "<岩級区分判定表_判定>" blocks.
  const std::string row = index == kRockClassKind ? n + "判定表_判定" : n + "判定表";
  k.names = {row, n + "判定表_コード", n + "判定表_記号", "/" + row, n, n + "_下端深度", n + "_" + n, "/" + n};
  // The fields are built from k.names, so they refer to it only while k stays where it is;
  // KindTables keeps every k in static storage.
  k.judgement = {{{k.names[0], kRecordStart}, {k.names[1], 1}, {k.names[2], 2}, {k.names[3], kRecordClose}}};
  k.data = {{{k.names[4], kRecordStart}, {k.names[5], 1}, {k.names[6], 2}, {k.names[7], kRecordClose}}};
}

// Builds every kind's tables on the first call, then indexes them. A kind outside
// 1..kOldBedClassKinds gets kind 1's tables rather than an empty set, unlike OldBedKind, which
// falls back to entry 0.
const KindFieldTables& KindTables(int kind) {
  static std::array<KindFieldTables, kOldBedClassKinds + 1> tables;
  // A function-local static initialiser runs once, so the build loop runs once even if several
  // threads make the first call together.
  static const bool built = [] {
    for (int i = 1; i <= kOldBedClassKinds; ++i) BuildKindFieldTables(i, tables[i]);
    return true;
  }();
  (void)built;
  return tables[kind >= 1 && kind <= kOldBedClassKinds ? kind : 1];
}

}  // namespace

std::span<const OldBedStartTag> OldBedStartTags() { return kStartTags; }

const OldBedClassKind& OldBedKind(int index) {
  return kKinds[index >= 1 && index <= kOldBedClassKinds ? index : 0];
}

// Both spans view arrays inside the static tables, so they stay valid for the whole run.
std::span<const OldBedField> OldBedJudgementFields(int kind) { return KindTables(kind).judgement; }
std::span<const OldBedField> OldBedClassDataFields(int kind) { return KindTables(kind).data; }

// A linear search over kSections. States with no field table here (0, 99, 1017 to 1019 and the
// classification kinds' 1040 to 1050) return nullptr.
const OldBedSection* FindOldBedSection(int state) {
  for (const OldBedSection& s : kSections)
    if (s.state == state) return &s;
  return nullptr;
}

std::span<const OldBedTitleField> OldBedTitleFields() { return kTitle; }

}  // namespace borlex
