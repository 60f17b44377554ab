#include "borlex/sections/section_table.h"

#include "borlex/import/section_writer.h"
#include "borlex/pages/casing_page.h"
#include "borlex/pages/color_soil_class_page.h"
#include "borlex/pages/core_tube_bit_page.h"
#include "borlex/pages/density_consistency_page.h"
#include "borlex/pages/depth_value_page.h"
#include "borlex/pages/drilling_process_page.h"
#include "borlex/pages/eng_geo_name_page.h"
#include "borlex/pages/geologic_age_page.h"
#include "borlex/pages/geology_class_page.h"
#include "borlex/pages/gw_logging_page.h"
#include "borlex/pages/load_test_page.h"
#include "borlex/pages/lugeon_detail_page.h"
#include "borlex/pages/lugeon_page.h"
#include "borlex/pages/multi_section_page.h"
#include "borlex/pages/obs_notes_page.h"
#include "borlex/pages/permeability_page.h"
#include "borlex/pages/qx_page.h"
#include "borlex/page_runner.h"
#include "borlex/pages/sampling_page.h"
#include "borlex/pages/spt_detail_page.h"
#include "borlex/pages/spt_page.h"
#include "borlex/pages/tracer_detail_page.h"
#include "borlex/pages/water_level_page.h"
#include "borlex/sections/record_formats.h"

namespace borlex {

namespace {

using namespace import_writers;
using C = CountRule;

constexpr const char* kLower = "_下端深度";

// A section with a grid page and the common counting: lines holding "_下端深度".
constexpr SectionInfo Grid(int number, const char* tag, int button, const char* caption, int box,
                           const RecordFormat* format, ImportWriter writer, PageRun page = nullptr) {
  return {number, tag, kLower, C::Lines, button, caption, box, page, 0, format, writer, 0};
}

// A judgement-table section: no page and no count of its own.
constexpr SectionInfo JudgeTable(int number, const char* tag, int judgeSwitch) {
  return {number, tag, kLower, C::Lines, 0, "", -1, nullptr, 0, nullptr, nullptr, judgeSwitch, true};
}

constexpr const RecordFormat* ClassFormat(int item) { return &GeologyClassTagTable[item].format; }

}  // namespace

constexpr std::array<SectionInfo, kSectionCount + 1> SectionTable = {{
    {0, "", "公開フラグ_", C::FilledElements, 1127, "基礎情報", 0, RunHeaderPage, 0, &HeaderFragmentLines, nullptr, 0},
    {1, "<標題情報>", "", C::TitleValues, 1038, "標題情報", 1, RunTitlePage, 0, &TitleTagTable, WriteTitle, 0},
    {2, "<工学的地質区分名現場土質名>", kLower, C::FilledElements, 1039, "地質土質名", 2,
     RunGridPage<CEngGeoNamePageDlg>, 0, &EngGeoNameTagTable, WriteEngGeoNames, 0},
    {3, "xxxxxx", kLower, C::Lines, 0, "", -1, nullptr, 0, nullptr, nullptr, 0},
    Grid(4, "<色調>", 1018, "色調", 3, &ColorClassTagTable[0], WriteColours, RunGridPage<CColorSoilClassDlg>),
    Grid(5, "<観察記事>", 1019, "観察記事", 4, &ObsNotesTagTable[0], WriteObservations,
         RunGridPage<CObsNotesPageDlg>),
    Grid(6, "<観察記事枠線>", 1020, "記事枠線", 5, &DepthValueTagTable[0], WriteObservationFrames,
         RunGridPage<CDepthValuePageDlg>),
    {7, "<標準貫入試験>", "_開始深度", C::Lines, 1021, "標準貫入試験", 6, RunGridPage<CSptPageDlg>, 0, &SptTagTable,
     WriteSpt, 0},
    {8, "<標準貫入試験詳細データ>", "_打撃回数", C::Lines, 1044, "標準貫入詳細", 7, RunGridPage<CSptDetailPageDlg>, 0,
     &SptDetailTagTable, nullptr, 0},
    {9, "<ルジオン試験>", kLower, C::Lines, 1022, "ルジオン", 8, RunGridPage<CLugeonPageDlg>, 10, &LugeonTagTable,
     WriteLugeon, 0},
    {10, "<ルジオン試験詳細データ>", kLower, C::Lines, 0, "", -1, RunGridPage<CLugeonDetailPageDlg>, 0,
     &LugeonDetailTagTable, WriteLugeonDetail, 0},
    Grid(11, "<相対密度稠度>", 1023, "密度稠度", 9, &DensityConsistencyTagTable, WriteDensityConsistency,
         RunGridPage<CDensityConsistencyPageDlg>),
    JudgeTable(12, "<硬軟区分判定表>", 1),
    Grid(13, "<硬軟区分>", 1024, "硬軟", 10, ClassFormat(0), WriteClassification,
         RunGridPage<CGeologyClassPageDlg>),
    JudgeTable(14, "<ボーリングコアの形状区分判定表>", 2),
    Grid(15, "<ボーリングコアの形状区分>", 1025, "コア形状", 11, ClassFormat(1), WriteClassification,
         RunGridPage<CGeologyClassPageDlg>),
    JudgeTable(16, "<割れ目の状態区分判定表>", 4),
    Grid(17, "<割れ目の状態区分>", 1026, "割れ目", 12, ClassFormat(2), WriteClassification,
         RunGridPage<CGeologyClassPageDlg>),
    JudgeTable(18, "<風化の程度区分判定表>", 8),
    Grid(19, "<風化の程度区分>", 1027, "風化", 13, ClassFormat(3), WriteClassification,
         RunGridPage<CGeologyClassPageDlg>),
    JudgeTable(20, "<熱水変質の程度区分判定表>", 16),
    Grid(21, "<熱水変質の程度区分>", 1028, "変質", 14, ClassFormat(4), WriteClassification,
         RunGridPage<CGeologyClassPageDlg>),
    JudgeTable(22, "<破砕度判定表>", 32),
    Grid(23, "<破砕度>", 1045, "破砕度", 44, ClassFormat(6), WriteCrushDegree,
         RunGridPage<CGeologyClassPageDlg>),
    {24, "<孔内載荷試験>", "_試験深度", C::Lines, 1029, "孔内載荷", 15, RunGridPage<CLoadTestPageDlg>, 0,
     &LoadTestTagTable, nullptr, 0},
    Grid(25, "<透水試験>", 1030, "透水試験", 16, &PermeabilityTagTable, nullptr, RunGridPage<CPermeabilityPageDlg>),
    Grid(26, "<P波試験>", 1031, "Ｐ波試験", 17, &MultiSectionTagTable[0], nullptr,
         RunGridPage<CMultiSectionPageDlg>),
    Grid(27, "<S波試験>", 1032, "Ｓ波試験", 18, &MultiSectionTagTable[1], nullptr,
         RunGridPage<CMultiSectionPageDlg>),
    Grid(28, "<その他原位置試験>", 1033, "その他原位置", 19, &MultiSectionTagTable[2], WriteOtherTests,
         RunGridPage<CMultiSectionPageDlg>),
    Grid(29, "<試料採取>", 1035, "試料採取", 20, &SamplingTagTable, WriteSamples, RunGridPage<CSamplingPageDlg>),
    Grid(30, "<地盤材料の工学的分類>", 1036, "工学的分類", 21, &ColorClassTagTable[1], WriteSoilClasses,
         RunGridPage<CColorSoilClassDlg>),
    Grid(31, "<地質時代>", 1037, "地質時代", 22, &GeologicAgeTagTable, WriteGeologicAges, RunGridPage<CGeologicAgeDlg>),
    Grid(32, "<地層岩体区分>", 1043, "地層岩体", 23, &MultiSectionTagTable[3], WriteStrata,
         RunGridPage<CMultiSectionPageDlg>),
    {33, "<孔内水位>", "_孔内水位", C::Lines, 1000, "孔内水位", 24, RunGridPage<CWaterLevelPageDlg>, 0,
     &WaterLevelTagTable, WriteWaterLevels, 0},
    {34, "<削孔工程>", "_削孔深度", C::Lines, 1001, "削孔工程", 25, RunGridPage<CDrillingProcessPageDlg>, 0,
     &DrillingProcessTagTable, WriteDrillingProcess, 0},
    Grid(35, "<孔径孔壁保護>", 1002, "孔径孔壁保護", 26, &QxTagTable[0], WriteHoleDiameters,
         RunGridPage<CQxPageDlg>),
    Grid(36, "<削孔速度>", 1003, "削孔速度", 27, &DepthValueTagTable[1], WriteDepthValues, RunGridPage<CDepthValuePageDlg>),
    Grid(37, "<コアチューブビット>", 1004, "チューブビット", 28, &CoreTubeBitTagTable, WriteCoreTubes,
         RunGridPage<CCoreTubeBitDlg>),
    Grid(38, "<給圧条件>", 1005, "給圧", 29, &DepthValueTagTable[2], WriteDepthValues, RunGridPage<CDepthValuePageDlg>),
    Grid(39, "<回転数>", 1007, "回転数", 30, &DepthValueTagTable[3], WriteDepthValues, RunGridPage<CDepthValuePageDlg>),
    Grid(40, "<送水条件>", 1008, "送水", 31, &QxTagTable[1], WriteWaterFeed, RunGridPage<CQxPageDlg>),
    Grid(41, "<断層破砕帯区分>", 1009, "断層破砕帯", 32, &FaultZoneTagTable, WriteFaultZones,
         RunGridPage<CPermeabilityPageDlg>),
    Grid(42, "<コア採取率>", 1010, "コア採取率", 33, &DepthValueTagTable[4], WriteDepthValues, RunGridPage<CDepthValuePageDlg>),
    Grid(43, "<最大コア長>", 1011, "最大コア長", 34, &DepthValueTagTable[5], WriteDepthValues, RunGridPage<CDepthValuePageDlg>),
    Grid(44, "<RQD>", 1012, "RQD", 35, &DepthValueTagTable[6], WriteDepthValues, RunGridPage<CDepthValuePageDlg>),
    Grid(45, "<コア質量>", 1046, "コア質量", 45, &DepthValueTagTable[7], WriteCoreMasses, RunGridPage<CDepthValuePageDlg>),
    JudgeTable(46, "<岩級区分判定表>", 0),
    Grid(47, "<岩級区分>", 1013, "岩級", 36, ClassFormat(5), WriteClassification,
         RunGridPage<CGeologyClassPageDlg>),
    Grid(48, "<保孔管>", 1014, "保孔管", 37, &CasingTagTable, WriteCasing, RunGridPage<CCasingPageDlg>),
    Grid(49, "<計測機器>", 1015, "計測機器", 38, &MultiSectionTagTable[4], WriteInstruments,
         RunGridPage<CMultiSectionPageDlg>),
    {50, "<トレーサーによる地下水流動層検層>", kLower, C::Lines, 1017, "地下水検層", 39, RunGridPage<CGwLoggingPageDlg>,
     51, &GwLoggingTagTable, WriteTracerLogging, 0},
    {51, "<トレーサーによる地下水流動層検層詳細データ>", "_測定深度", C::Lines, 0, "", 43,
     RunGridPage<CTracerDetailPageDlg>, 0, &TracerDetailTagTable, WriteTracerDetail, 0},
    Grid(52, "<トレーサーによる地下水流動層検層判定結果>", 1040, "地下水判定", 40, &MultiSectionTagTable[5],
         WriteTracerResults, RunGridPage<CMultiSectionPageDlg>),
    Grid(53, "<備考>", 1041, "備考", 41, &ObsNotesTagTable[1], WriteRemarks, RunGridPage<CObsNotesPageDlg>),
    {54, "<フリー情報>", "", C::FreeText, 1042, "フリー情報", 42, RunFreeInfoPage, 0, nullptr, WriteFreeInfo, 0},
}};

const SectionInfo* FindSection(int number) {
  return number >= 0 && number <= kSectionCount ? &SectionTable[number] : nullptr;
}

namespace {
constexpr std::array<const char*, kSectionCount + 3> MakeStartTags() {
  std::array<const char*, kSectionCount + 3> tags{};
  for (const SectionInfo& s : SectionTable) tags[s.number] = s.startTag;
  tags[kSectionCount + 1] = "</コア情報>";
  tags[kSectionCount + 2] = "";
  return tags;
}
}  // namespace

constexpr std::array<const char*, kSectionCount + 3> SectionStartTags = MakeStartTags();

const char* const kCoreInfoStartTag = "<コア情報>";

const int kCountBoxIds[kCountBoxCount] = {1083, 1119, 1120, 1121, 1123, 1126, 1128, 1129, 1130, 1131, 1132, 1133,
                                          1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142, 1152, 1153, 1154,
                                          1155, 1111, 1112, 1115, 1116, 1117, 1118, 1059, 1060, 1160, 1061, 1069,
                                          1070, 1071, 1072, 1063, 1064, 1065, 1066, 1047, 1161, 1162};

}  // namespace borlex
