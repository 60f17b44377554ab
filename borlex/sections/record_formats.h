// The record formats of the sections' work files, by the tables' names; a
// table of several sections holds one format per page mode or index. The
// pages read and write their work files with them, the import writes the
// sections with them, and the section table names each section's format.
#pragma once

#include "borlex/sections/record_format.h"

namespace borlex {

// Section 0, the header fragment: the XML declaration, the document type, the
// root start tag and the 基礎情報 block; two fields (publication flag code and
// remark).
extern const RecordFormat HeaderFragmentLines;

// Section 1 標題情報, the title block: 62 fields with four local coordinate
// blocks; the mesh codes コード1次 and コード2次 share a line with the next.
extern const RecordFormat TitleTagTable;
constexpr int kTitleFieldCount = 62;
// The control of each field 1..62 (index 0 unused).
extern const int TitleFieldControls[kTitleFieldCount + 1];

// Section 2: one layer with its rock group and three rock and soil code sets
// of four codes each (fields and grid columns 5-8, 9-12, 13-16).
extern const RecordFormat EngGeoNameTagTable;
// The same record with or without its code sets 2 and 3 (set 1 always): the
// values of an omitted set are left out too.
const RecordFormat& EngGeoNameRecord(bool set2, bool set3);

// Index 0 section 4 色調, 1 section 30 地盤材料の工学的分類.
extern const RecordFormat ColorClassTagTable[2];
// Mode 0 section 5 観察記事, 1 section 53 備考.
extern const RecordFormat ObsNotesTagTable[2];
// Index 0 section 6 観察記事枠線 (a depth only), 1 section 36 削孔速度,
// 2 38 給圧条件, 3 39 回転数, 4 42 コア採取率, 5 43 最大コア長, 6 44 RQD,
// 7 45 コア質量.
constexpr int kDepthValuePageCount = 8;
extern const RecordFormat DepthValueTagTable[kDepthValuePageCount];

extern const RecordFormat SptTagTable;                 // section 7
// Section 8: one block per test depth (SptDetailTagTable, the depth in grid
// column 1) holding one blow group per blow (SptBlowTagTable, columns 2 to 5).
extern const RecordFormat SptDetailTagTable;
extern const RecordFormat SptBlowTagTable;
extern const RecordFormat LugeonTagTable;              // section 9
extern const RecordFormat LugeonDetailTagTable;        // section 10
extern const RecordFormat DensityConsistencyTagTable;  // section 11
extern const RecordFormat LoadTestTagTable;            // section 24
extern const RecordFormat PermeabilityTagTable;        // section 25

// The geology classification sections G1 to G5, T1, G6, one record per grid
// row, with the judgement-table section written beside each.
struct GeologyClassItem {
  const char* key;     // "G1", ..., "T1", "G6"
  int sectionCode;     // the section the page edits
  int judgeTableCode;  // the judgement-table section written with it
  RecordFormat format; // depth(s) and the item code, the code last
};
constexpr int kGeologyClassItemCount = 7;
extern const GeologyClassItem GeologyClassTagTable[kGeologyClassItemCount];
// The item of a classification section (13, 15, ... 23, 47), or null.
const GeologyClassItem* FindGeologyClassItem(int section);

// The judgement-table sections the classification page writes beside its
// section, by item index (G1 to G5, T1, G6). G1 to G5: one record per code,
// "<硬軟区分判定表>" with コード, 記号, 区分 and 説明. T1 and G6: the whole
// section is one element ("<岩級区分判定表>") holding the six item names and
// then one "<岩級区分判定表_判定>" record per code with コード, 記号 and six 説明.
constexpr int kJudgeTableItemCount = 5;  // G1 to G5
extern const RecordFormat JudgeTableTagTemplates[kJudgeTableItemCount];
struct ItemJudgeTableFormat {
  const char* name;    // "岩級区分判定表", "破砕度判定表"
  RecordFormat head;   // the table's start tag and its six item-name lines
  RecordFormat row;    // one code
  const char* endTag;  // the table's end tag
};
extern const ItemJudgeTableFormat ItemJudgeTableTagTemplates[2];  // T1, G6

// Modes 0 P波試験 (26), 1 S波試験 (27), 2 その他原位置試験 (28), 3 地層岩体区分
// (32), 4 計測機器 (49), 5 トレーサーによる地下水流動層検層判定結果 (52).
constexpr int kMultiSectionModeCount = 6;
extern const RecordFormat MultiSectionTagTable[kMultiSectionModeCount];

// Section 29: 試験名 repeats once per test of the sample.
extern const RecordFormat SamplingTagTable;
extern const RecordFormat GeologicAgeTagTable;      // section 31
extern const RecordFormat WaterLevelTagTable;       // section 33
extern const RecordFormat DrillingProcessTagTable;  // section 34
// Mode 0 section 35 孔径孔壁保護 (Q2), 1 section 40 送水条件 (Q7).
extern const RecordFormat QxTagTable[2];
extern const RecordFormat CoreTubeBitTagTable;      // section 37
extern const RecordFormat FaultZoneTagTable;        // section 41
extern const RecordFormat CasingTagTable;           // section 48
// Section 50: 測定時間 repeats once per time step.
extern const RecordFormat GwLoggingTagTable;
// Section 51: 比抵抗値 repeats once per time step.
extern const RecordFormat TracerDetailTagTable;

}  // namespace borlex
