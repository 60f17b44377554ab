/*
 * Defines the record formats declared in the header. Each table pairs a section's tag name with
 * its ordered lines: Fixed lines are written as they stand, and Field lines carry a value, most
 * with the grid column that shows it and a ValueFormat for depths and pressures. Macros build the
 * repeated blocks (local coordinates, rock and soil code sets, judgement tables), so identical
 * field names differ only by position. EngGeoNameRecord derives shortened section 2 records from
 * the full table, FindGeologyClassItem finds a classification item by section number, and
 * TitleFieldControls runs parallel to the title table's fields.
 */
#include "borlex/sections/record_formats.h"

namespace borlex {

namespace {
// Depths are written as numbers with two decimals, and the blanks around them are dropped, so "
// 1.5 " becomes "1.50".
constexpr ValueFormat kDepth = ValueFormat::Fixed2;
// Used for the lower depths of the multi-section modes: two decimals when the value reads as a
// number, else the text as typed.
constexpr ValueFormat kLowerDepth = ValueFormat::Fixed2IfNumeric;
}  // namespace

// Its name is empty, where the other tables give their section's tag name. Of its eleven lines,
// only the publication flag code and remark take values.
const RecordFormat HeaderFragmentLines{
    "",
    {
        Fixed("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>"),
        Fixed("<!DOCTYPE ボーリング情報 SYSTEM \"BED0500.DTD\">"),
        Fixed("<ボーリング情報 DTD_version=\"5.00\">"),
        Fixed("<基礎情報>"),
        Fixed("<適用規格>JIS A 0205-2019</適用規格>"),
        Fixed("<適用規格>JIS A 0206-2023</適用規格>"),
        Fixed("<公開フラグ>"),
        Field("公開フラグ_コード"),
        Field("公開フラグ_備考"),
        Fixed("</公開フラグ>"),
        Fixed("</基礎情報>"),
    }};

// Expanded four times below, it gives four blocks whose 座標定義 and 座標 fields share names, so they
// are told apart only by position: fields 18 and 19 belong to the first block, 24 and 25 to the
// fourth.
#define LOCAL_COORDINATE Fixed("<ローカル座標>"), Field("座標定義"), Field("座標"), Fixed("</ローカル座標>")

// Title fields carry no grid column, and their order fixes the field numbers 1 to 62 by which
// TitleFieldControls is indexed.
const RecordFormat TitleTagTable{
    "標題情報",
    {
        Fixed("<調査基本情報>"),
        Field("事業工事名"), Field("調査名"), Field("調査目的"), Field("調査対象"), Field("ボーリング名"),
        Field("ボーリング総数"), Field("ボーリング連番"),
        Fixed("</調査基本情報>"),
        Fixed("<経度緯度情報>"),
        Field("経度_度"), Field("経度_分"), Field("経度_秒"), Field("緯度_度"), Field("緯度_分"), Field("緯度_秒"),
        Field("取得方法コード"), Field("取得方法説明"), Field("読取精度コード"), Field("測地系"),
        Fixed("</経度緯度情報>"),
        LOCAL_COORDINATE,
        LOCAL_COORDINATE,
        LOCAL_COORDINATE,
        LOCAL_COORDINATE,
        Fixed("<調査位置>"),
        Field("調査位置住所"), JoinedField("コード1次"), JoinedField("コード2次"), Field("コード3次"),
        Fixed("</調査位置>"),
        Fixed("<発注機関>"),
        Field("発注機関名称"), Field("テクリスコード"),
        Fixed("</発注機関>"),
        Fixed("<調査期間>"),
        Field("調査期間_開始年月日"), Field("調査期間_終了年月日"),
        Fixed("</調査期間>"),
        Fixed("<調査会社>"),
        Field("調査会社_名称"), Field("調査会社_TEL"),
        Field("調査会社_主任技師_氏名"), Field("調査会社_主任技師_地質調査技士登録番号"),
        Field("調査会社_現場代理人_氏名"), Field("調査会社_現場代理人_地質調査技士登録番号"),
        Field("調査会社_コア鑑定者_氏名"), Field("調査会社_コア鑑定者_地質調査技士登録番号"),
        Field("調査会社_ボーリング責任者_氏名"), Field("調査会社_ボーリング責任者_地質調査技士登録番号"),
        Field("調査会社_電子納品管理者_氏名"), Field("調査会社_電子納品管理者_地質情報管理士登録番号"),
        Fixed("</調査会社>"),
        Fixed("<ボーリング基本情報>"),
        Field("孔口標高"), Field("総削孔長"), Field("柱状図様式"), Field("角度"), Field("方位"), Field("地盤勾配"),
        Fixed("</ボーリング基本情報>"),
        Fixed("<試錐機>"),
        Field("試錐機_名称"), Field("試錐機_能力"), Field("試錐機_方法"),
        Fixed("</試錐機>"),
        Fixed("<エンジン>"),
        Field("エンジン_名称"), Field("エンジン_能力"), Field("エンジン_単位"),
        Fixed("</エンジン>"),
        Fixed("<ポンプ>"),
        Field("ポンプ_名称"), Field("ポンプ_能力"), Field("ポンプ_単位"),
        Fixed("</ポンプ>"),
        Fixed("<櫓種類>"),
        Field("櫓種類コード"), Field("櫓種類名称"),
        Fixed("</櫓種類>"),
    }};

#undef LOCAL_COORDINATE

// Index 0 is a filler so that field number k reads entry k directly. The entries follow
// TitleTagTable's Field lines in order, skipping its Fixed lines: 7 + 10 + 8 + 4 + 2 + 2 + 12 + 6
// + 3 + 3 + 3 + 2 = 62. Reordering the title fields needs the same reordering here.
const int TitleFieldControls[kTitleFieldCount + 1] = {
    0,
    1002, 1000, 1026, 1050, 1004, 1074, 1055,              // 1-7 調査基本情報
    1025, 1028, 1030, 1056, 1023, 1024,                    // 8-13 longitude, latitude
    1005, 1146, 1007, 1044,                                // 14-17
    1059, 1060, 1063, 1064, 1065, 1066, 1071, 1072,        // 18-25 local coordinates
    1001, 1035, 1036, 1037,                                // 26-29 調査位置
    1073, 1067,                                            // 30-31 発注機関
    1008, 1011,                                            // 32-33 調査期間
    1057, 1058, 1003, 1039, 1014, 1040, 1015, 1041, 1016, 1042, 1021, 1118,  // 34-45 調査会社
    1051, 1061, 1045, 1052, 1053, 1054,                    // 46-51 ボーリング基本情報
    1062, 1068, 1046,                                      // 52-54 試錐機
    1022, 1029, 1047,                                      // 55-57 エンジン
    1027, 1032, 1048,                                      // 58-60 ポンプ
    1049, 1069,                                            // 61-62 櫓種類
};

// A rock and soil code set: 岩相, 岩石, 変成岩岩相, 変成岩岩石 in grid columns
// c to c + 3.
#define ROCK_SOIL_CODE_SET(c)                                                                            \
  Fixed("<工学的地質区分名現場土質名_岩石土コード>"), Field("工学的地質区分名現場土質名_岩相", c),       \
      Field("工学的地質区分名現場土質名_岩石", c + 1), Field("工学的地質区分名現場土質名_変成岩岩相", c + 2), \
      Field("工学的地質区分名現場土質名_変成岩岩石", c + 3), Fixed("</工学的地質区分名現場土質名_岩石土コード>")

// Fields 1 to 4 take grid columns 1 to 4, and the three code sets continue at 5, 9 and 13 with
// four columns each, so set 3 ends at column 16. Every set opens with the same start tag line, and
// EngGeoNameRecord counts these lines to find sets 2 and 3.
const RecordFormat EngGeoNameTagTable{
    "工学的地質区分名現場土質名",
    {
        Field("工学的地質区分名現場土質名_下端深度", 1),
        Field("工学的地質区分名現場土質名_工学的地質区分名現場土質名", 2),
        Field("工学的地質区分名現場土質名_工学的地質区分名現場土質名記号", 3),
        Fixed("<工学的地質区分名現場土質名_岩石群>"),
        Field("工学的地質区分名現場土質名_岩石群コード", 4),
        ROCK_SOIL_CODE_SET(5),   // set 1
        ROCK_SOIL_CODE_SET(9),   // set 2
        ROCK_SOIL_CODE_SET(13),  // set 3
        Fixed("</工学的地質区分名現場土質名_岩石群>"),
    }};

// Returns the full table when both sets are wanted, and otherwise one of three shortened copies.
// For example, set2 true and set3 false gives the copy that omits the span from the third set's
// start line to the group's end line.
const RecordFormat& EngGeoNameRecord(bool set2, bool set3) {
  const RecordFormat& f = EngGeoNameTagTable;
  const char* setStart = "<工学的地質区分名現場土質名_岩石土コード>";
  // Picks out the second and third of the three identical set start lines, then the group's end
  // line.
  const std::size_t second = f.FindFixedLine(setStart, 2), third = f.FindFixedLine(setStart, 3);
  const std::size_t end = f.FindFixedLine("</工学的地質区分名現場土質名_岩石群>");
  // The copies are function-local statics, built once on the first call and kept, so the returned
  // references stay valid; the positions found on later calls go unused.
  static const RecordFormat kWithoutSet3 = f.Omitting(third, end);
  static const RecordFormat kWithoutSet2 = f.Omitting(second, third);
  static const RecordFormat kSetOneOnly = f.Omitting(second, end);
  if (set2) return set3 ? f : kWithoutSet3;
  return set3 ? kWithoutSet2 : kSetOneOnly;
}

#undef ROCK_SOIL_CODE_SET

// Both give the depth in column 1 with two decimals and the text in column 2 as typed. Index 1's
// fields use the prefix 地盤分類_ instead of the section tag.
const RecordFormat ColorClassTagTable[2] = {
    {"色調", {Field("色調_下端深度", 1, kDepth), Field("色調_色調名", 2)}},
    {"地盤材料の工学的分類", {Field("地盤分類_下端深度", 1, kDepth), Field("地盤分類_工学的分類記号", 2)}},
};

const RecordFormat ObsNotesTagTable[2] = {
    {"観察記事",
     {Field("観察記事_上端深度", 1, kDepth), Field("観察記事_下端深度", 2, kDepth), Field("観察記事_記事", 3)}},
    // The title comes first in the file but last in the grid.
    {"備考",
     {Field("備考_タイトル", 4), Field("備考_上端深度", 1, kDepth), Field("備考_下端深度", 2, kDepth),
      Field("備考_備考内容", 3)}},
};

// Eight pages share one layout: the lower depth in grid column 1 and, except for index 0, the
// value in column 2 as typed. The order must match the header's index list.
const RecordFormat DepthValueTagTable[kDepthValuePageCount] = {
    {"観察記事枠線", {Field("観察記事枠線_下端深度", 1, kDepth)}},
    {"削孔速度", {Field("削孔速度_下端深度", 1, kDepth), Field("削孔速度_削孔速度", 2)}},
    {"給圧条件", {Field("給圧条件_下端深度", 1, kDepth), Field("給圧条件_給圧", 2)}},
    {"回転数", {Field("回転数_下端深度", 1, kDepth), Field("回転数_回転数", 2)}},
    {"コア採取率", {Field("コア採取率_下端深度", 1, kDepth), Field("コア採取率_採取率", 2)}},
    {"最大コア長", {Field("最大コア長_下端深度", 1, kDepth), Field("最大コア長_コア長", 2)}},
    {"RQD", {Field("RQD_下端深度", 1, kDepth), Field("RQD_RQD", 2)}},
    {"コア質量", {Field("コア質量_下端深度", 1, kDepth), Field("コア質量_コア質量", 2)}},
};

// Only the start depth is formatted. Blow counts, penetrations and their totals stay as typed, in
// grid columns 2 to 10 in file order.
const RecordFormat SptTagTable{
    "標準貫入試験",
    {
        Field("標準貫入試験_開始深度", 1, kDepth),
        Field("標準貫入試験_0_100打撃回数", 2),
        Field("標準貫入試験_0_100貫入量", 3),
        Field("標準貫入試験_100_200打撃回数", 4),
        Field("標準貫入試験_100_200貫入量", 5),
        Field("標準貫入試験_200_300打撃回数", 6),
        Field("標準貫入試験_200_300貫入量", 7),
        Field("標準貫入試験_合計打撃回数", 8),
        Field("標準貫入試験_合計貫入量", 9),
        Field("標準貫入試験_備考", 10),
    }};

const RecordFormat SptDetailTagTable{"標準貫入試験詳細データ", {Field("標準貫入試験詳細データ_開始深度", 1, kDepth)}};

// The columns start at 2 because column 1 of the same grid holds the depth from SptDetailTagTable.
const RecordFormat SptBlowTagTable{
    "標準貫入試験詳細データ_打撃",
    {
        Field("標準貫入試験詳細データ_打撃回数", 2),
        Field("標準貫入試験詳細データ_貫入量", 3),
        Field("標準貫入試験詳細データ_累積貫入量", 4),
        Field("標準貫入試験詳細データ_備考", 5),
    }};

// A depth that is not a number stays as typed.
const RecordFormat LugeonTagTable{
    "ルジオン試験",
    {
        Field("ルジオン試験_試験番号", 1),
        Field("ルジオン試験_上端深度", 2, ValueFormat::Fixed2IfNumeric),
        Field("ルジオン試験_下端深度", 3, ValueFormat::Fixed2IfNumeric),
        Field("ルジオン試験_圧力管理方法コード", 4),
        Field("ルジオン試験_圧力管理方法", 5),
        Field("ルジオン試験_圧力最大スケール", 6),
        Field("ルジオン試験_注入量最大スケール", 7),
        Field("ルジオン試験_圧力開始点", 8),
        Field("ルジオン試験_注入量開始点", 9),
        Field("ルジオン試験_ルジオン値区分", 10),
        Field("ルジオン試験_ルジオン値", 11),
        Field("ルジオン試験_限界圧力", 12),
    }};

// Three fields in grid columns 1 to 3, none formatted, so pressures and injection amounts stay as
// typed.
const RecordFormat LugeonDetailTagTable{
    "ルジオン試験詳細データ",
    {
        Field("ルジオン試験詳細データ_試験番号", 1),
        Field("ルジオン試験詳細データ_有効圧力", 2),
        Field("ルジオン試験詳細データ_注入量", 3),
    }};

// The value elements carry the prefixes 相対密度_ and 相対稠度_.
const RecordFormat DensityConsistencyTagTable{
    "相対密度稠度",
    {
        Field("相対密度稠度_下端深度", 1, kDepth),
        Field("相対密度_コード", 2),
        Field("相対密度_状態", 3),
        Field("相対稠度_コード", 4),
        Field("相対稠度_状態", 5),
    }};

// The pressures "%3.1f" of their number, the moduli as typed.
const RecordFormat LoadTestTagTable{
    "孔内載荷試験",
    {
        Field("孔内載荷試験_試験深度", 1, kDepth),
        Field("孔内載荷試験_試験方法コード", 2),
        Field("孔内載荷試験_試験方法", 3),
        Field("孔内載荷試験_載荷パターン", 4),
        Field("孔内載荷試験_初期圧", 5, ValueFormat::Fixed1),
        Field("孔内載荷試験_降伏圧", 6, ValueFormat::Fixed1),
        Field("孔内載荷試験_変形係数", 7),
        Field("孔内載荷試験_割線弾性係数", 8),
        Field("孔内載荷試験_接線弾性係数", 9),
    }};

// In every entry, sectionCode and judgeTableCode are ten times a section number and the judgement
// table is ten below: G1 edits 130 and writes 120. T1 stands before G6, so indexes 5 and 6 are T1
// and G6, as in ItemJudgeTableTagTemplates. Only G6 has an upper depth, which moves its code to
// column 3.
const GeologyClassItem GeologyClassTagTable[kGeologyClassItemCount] = {
    {"G1", 130, 120, {"硬軟区分", {Field("硬軟区分_下端深度", 1, kDepth), Field("硬軟区分_硬軟区分", 2)}}},
    {"G2", 150, 140,
     {"ボーリングコアの形状区分",
      {Field("ボーリングコアの形状区分_下端深度", 1, kDepth),
       Field("ボーリングコアの形状区分_ボーリングコアの形状区分", 2)}}},
    {"G3", 170, 160,
     {"割れ目の状態区分",
      {Field("割れ目の状態区分_下端深度", 1, kDepth), Field("割れ目の状態区分_割れ目の状態区分", 2)}}},
    {"G4", 190, 180,
     {"風化の程度区分", {Field("風化の程度区分_下端深度", 1, kDepth), Field("風化の程度区分_風化の程度区分", 2)}}},
    {"G5", 210, 200,
     {"熱水変質の程度区分",
      {Field("熱水変質の程度区分_下端深度", 1, kDepth), Field("熱水変質の程度区分_熱水変質の程度区分", 2)}}},
    {"T1", 470, 460, {"岩級区分", {Field("岩級区分_下端深度", 1, kDepth), Field("岩級区分_岩級区分", 2)}}},
    {"G6", 230, 220,
     {"破砕度",
      {Field("破砕度_上端深度", 1, kDepth), Field("破砕度_下端深度", 2, kDepth), Field("破砕度_破砕度", 3)}}},
};

// Multiplies by ten to compare with sectionCode, so section 47 matches 470, T1. A number found
// only as a judgement table, such as 12 (120), returns null.
const GeologyClassItem* FindGeologyClassItem(int section) {
  for (const auto& item : GeologyClassTagTable)
    if (item.sectionCode == section * 10) return &item;
  return nullptr;
}

// String literal concatenation builds the names: JUDGE_TABLE("硬軟") gives the record 硬軟区分判定表 with
// 硬軟区分判定表_コード and three more fields, none with a grid column.
#define JUDGE_TABLE(n) \
  {n "区分判定表", \
   {Field(n "区分判定表_コード"), Field(n "区分判定表_記号"), Field(n "区分判定表_区分"), \
    Field(n "区分判定表_説明")}}

// The order follows G1 to G5 of GeologyClassTagTable, so item index i uses entry i.
const RecordFormat JudgeTableTagTemplates[kJudgeTableItemCount] = {
    JUDGE_TABLE("硬軟"),     JUDGE_TABLE("ボーリングコアの形状"), JUDGE_TABLE("割れ目の状態"),
    JUDGE_TABLE("風化の程度"), JUDGE_TABLE("熱水変質の程度"),
};
#undef JUDGE_TABLE

// The six copies share one name and differ only by position.
#define SIX(f) f, f, f, f, f, f
// Each table becomes a nameless head holding the start tag line and six 項目名 fields, a row record
// named with the _判定 suffix holding コード, 記号 and six 説明, and the end tag text written after the
// rows.
#define ITEM_JUDGE_TABLE(t) \
  {t, {"", {Fixed("<" t ">"), SIX(Field(t "_項目名"))}}, \
   {t "_判定", {Field(t "_コード"), Field(t "_記号"), SIX(Field(t "_説明"))}}, "</" t ">"}

// Index 0 is T1 and index 1 is G6, matching GeologyClassTagTable indexes 5 and 6.
const ItemJudgeTableFormat ItemJudgeTableTagTemplates[2] = {
    ITEM_JUDGE_TABLE("岩級区分判定表"),
    ITEM_JUDGE_TABLE("破砕度判定表"),
};
#undef ITEM_JUDGE_TABLE
#undef SIX

// The lower depth of the four-field modes (and of 地層岩体区分 and the tracer
// judgement) is "%.2f" when numeric and else kept as typed; 試験名 stands first
// in the file and third in the grid, and its lower depth is always a number.
const RecordFormat MultiSectionTagTable[kMultiSectionModeCount] = {
    {"P波試験",
     {Field("P波試験_上端深度", 1, kDepth), Field("P波試験_下端深度", 2, kLowerDepth), Field("P波試験_起振方式", 3),
      Field("P波試験_速度", 4)}},
    {"S波試験",
     {Field("S波試験_上端深度", 1, kDepth), Field("S波試験_下端深度", 2, kLowerDepth), Field("S波試験_起振方式", 3),
      Field("S波試験_速度", 4)}},
    {"その他原位置試験",
     {Field("その他原位置試験_試験名", 3), Field("その他原位置試験_上端深度", 1, kDepth),
      Field("その他原位置試験_下端深度", 2, kDepth), Field("その他原位置試験_試験結果", 4)}},
    {"地層岩体区分",
     {Field("地層岩体区分_上端深度", 1, kDepth), Field("地層岩体区分_下端深度", 2, kLowerDepth),
      Field("地層岩体区分_地層岩体名", 3)}},
    {"計測機器",
     {Field("計測機器_上端深度", 1, kDepth), Field("計測機器_下端深度", 2, kLowerDepth), Field("計測機器_機器種別", 3),
      Field("計測機器_備考", 4)}},
    {"トレーサーによる地下水流動層検層判定結果",
     {Field("トレーサーによる地下水流動層検層判定結果_上端深度", 1, kDepth),
      Field("トレーサーによる地下水流動層検層判定結果_下端深度", 2, kLowerDepth),
      Field("トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果", 3)}},
};

// The repeated 試験名 comes last, in grid column 6, after five single fields.
const RecordFormat SamplingTagTable{
    "試料採取",
    {
        Field("試料採取_上端深度", 1, kDepth),
        Field("試料採取_下端深度", 2, kDepth),
        Field("試料採取_試料番号", 3),
        Field("試料採取_採取方法コード", 4),
        Field("試料採取_採取方法", 5),
        RepeatedField("試料採取_試験名", 6),
    }};

const RecordFormat GeologicAgeTagTable{
    "地質時代",
    {
        Field("地質時代_上端深度", 1, kDepth),
        Field("地質時代_下端深度", 2, kDepth),
        Field("地質時代_地質時代名", 3),
        Field("地質時代_形成年代上限", 4),
        Field("地質時代_形成年代下限", 5),
        Field("地質時代_変成年代上限", 6),
        Field("地質時代_変成年代下限", 7),
    }};

// The date carries no format, and every field but none stays as typed.
const RecordFormat WaterLevelTagTable{
    "孔内水位",
    {
        Field("孔内水位_測定年月日", 1),
        Field("孔内水位_削孔状況コード", 2),
        Field("孔内水位_削孔状況", 3),
        Field("孔内水位_孔内水位", 4),  // as typed
        Field("孔内水位_水位種別備考", 5),
    }};

// The file holds date, depth, casing; the grid shows depth, casing, date.
const RecordFormat DrillingProcessTagTable{
    "削孔工程",
    {
        Field("削孔工程_測定年月日", 3),
        Field("削孔工程_削孔深度", 1, kDepth),
        Field("削孔工程_ケーシング下端深度", 2, ValueFormat::Fixed2IfNumeric),
    }};

// In both modes only the lower depth is formatted; the diameter, pressures and amounts stay as
// typed.
const RecordFormat QxTagTable[2] = {
    {"孔径孔壁保護",
     {Field("孔径孔壁保護_下端深度", 1, kDepth), Field("孔径孔壁保護_孔径", 2), Field("孔径孔壁保護_孔壁保護コード", 3),
      Field("孔径孔壁保護_孔壁保護方法", 4), Field("孔径孔壁保護_孔壁保護実施理由", 5)}},
    {"送水条件",
     {Field("送水条件_下端深度", 1, kDepth), Field("送水条件_送水圧", 2), Field("送水条件_送水量", 3),
      Field("送水条件_排水量", 4), Field("送水条件_送水種類コード", 5), Field("送水条件_送水種類", 6)}},
};

const RecordFormat CoreTubeBitTagTable{
    "コアチューブビット",
    {
        Field("コアチューブビット_下端深度", 1, kDepth),
        Field("コアチューブビット_コアチューブ名", 2),
        Field("コアチューブビット_ビット名", 3),
    }};

// Section 25 透水試験; the fault zone section 41 shares its page.
const RecordFormat PermeabilityTagTable{
    "透水試験",
    {
        Field("透水試験_上端深度", 1, kDepth),
        Field("透水試験_下端深度", 2, kDepth),
        Field("透水試験_試験コード", 3),
        Field("透水試験_試験方法", 4),
        Field("透水試験_透水係数", 5),
    }};

const RecordFormat FaultZoneTagTable{
    "断層破砕帯区分",
    {
        Field("断層破砕帯区分_上端深度", 1, kDepth),
        Field("断層破砕帯区分_下端深度", 2, kDepth),
        Field("断層破砕帯区分_性状コード", 3),
        Field("断層破砕帯区分_性状", 4),
        Field("断層破砕帯区分_備考", 5),
    }};

const RecordFormat CasingTagTable{
    "保孔管",
    {
        Field("保孔管_下端深度", 1, kDepth),
        Field("保孔管_種別コード", 2),
        Field("保孔管_備考", 3),
    }};

// The upper and lower depths keep non-numeric text, while 削孔深度 and 孔内水位 carry no format. The
// repeated 測定時間 comes last, at column 8.
const RecordFormat GwLoggingTagTable{
    "トレーサーによる地下水流動層検層",
    {
        Field("トレーサーによる地下水流動層検層_検層番号", 1),
        Field("トレーサーによる地下水流動層検層_上端深度", 2, ValueFormat::Fixed2IfNumeric),
        Field("トレーサーによる地下水流動層検層_下端深度", 3, ValueFormat::Fixed2IfNumeric),
        Field("トレーサーによる地下水流動層検層_削孔深度", 4),
        Field("トレーサーによる地下水流動層検層_孔内水位", 5),
        Field("トレーサーによる地下水流動層検層_検層方法コード", 6),
        Field("トレーサーによる地下水流動層検層_電解質溶液濃度", 7),
        RepeatedField("トレーサーによる地下水流動層検層_測定時間", 8),
    }};

// The measuring depth carries no format, and the repeated 比抵抗値 follows it from column 3.
const RecordFormat TracerDetailTagTable{
    "トレーサーによる地下水流動層検層詳細データ",
    {
        Field("トレーサーによる地下水流動層検層詳細データ_検層番号", 1),
        Field("トレーサーによる地下水流動層検層詳細データ_測定深度", 2),
        RepeatedField("トレーサーによる地下水流動層検層詳細データ_比抵抗値", 3),
    }};

}  // namespace borlex
