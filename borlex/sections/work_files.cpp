#include "borlex/sections/work_files.h"

#include "common/strings.h"
#include "borlex/options.h"
#include "borlex/sections/record_codec.h"
#include "borlex/sections/record_formats.h"
#include "platform/fs.h"
#include "platform/text.h"
#include "platform/ui/dialog.h"

namespace borlex {

const char* const SectionStartTags[57] = {
    "",
    "<標題情報>",
    "<工学的地質区分名現場土質名>",
    "xxxxxx",
    "<色調>",
    "<観察記事>",
    "<観察記事枠線>",
    "<標準貫入試験>",
    "<標準貫入試験詳細データ>",
    "<ルジオン試験>",
    "<ルジオン試験詳細データ>",
    "<相対密度稠度>",
    "<硬軟区分判定表>",
    "<硬軟区分>",
    "<ボーリングコアの形状区分判定表>",
    "<ボーリングコアの形状区分>",
    "<割れ目の状態区分判定表>",
    "<割れ目の状態区分>",
    "<風化の程度区分判定表>",
    "<風化の程度区分>",
    "<熱水変質の程度区分判定表>",
    "<熱水変質の程度区分>",
    "<破砕度判定表>",
    "<破砕度>",
    "<孔内載荷試験>",
    "<透水試験>",
    "<P波試験>",
    "<S波試験>",
    "<その他原位置試験>",
    "<試料採取>",
    "<地盤材料の工学的分類>",
    "<地質時代>",
    "<地層岩体区分>",
    "<孔内水位>",
    "<削孔工程>",
    "<孔径孔壁保護>",
    "<削孔速度>",
    "<コアチューブビット>",
    "<給圧条件>",
    "<回転数>",
    "<送水条件>",
    "<断層破砕帯区分>",
    "<コア採取率>",
    "<最大コア長>",
    "<RQD>",
    "<コア質量>",
    "<岩級区分判定表>",
    "<岩級区分>",
    "<保孔管>",
    "<計測機器>",
    "<トレーサーによる地下水流動層検層>",
    "<トレーサーによる地下水流動層検層詳細データ>",
    "<トレーサーによる地下水流動層検層判定結果>",
    "<備考>",
    "<フリー情報>",
    "</コア情報>",
    "",
};

const char* const kCoreInfoStartTag = "<コア情報>";

std::string SectionWorkFilePath(int sectionCode) { return DataFolder() + plat::Format("\\Ztmp%d.tmp", sectionCode); }

void ResetSectionFiles() {
  for (int i = 1; i <= kSectionCount; ++i) {
    std::string content;
    if (i == 1) {
      content = "<標題情報>\r\n</標題情報>\r\n";
    } else if (i == 2) {
      // One empty record of the engineering-geology section.
      content = std::string(kCoreInfoStartTag) + "\r\n" +
                ComposeRecord(EngGeoNameTagTable, RecordValues(EngGeoNameTagTable.FieldCount()));
    }
    plat::fs::FileWriter w;
    if (!w.Create(SectionWorkFilePath(i * 10))) continue;
    w.Write(content);
    w.Close();
  }
}

namespace {
// Whether text occurs in line after its first character.
bool ContainsAfterFirst(const std::string& line, const char* text) {
  return !line.empty() && plat::FindText(line, text, 1) != std::string::npos;
}

const char* CountingText(int section) {
  switch (section) {
    case 0: return "公開フラグ_";
    case 7: return "_開始深度";
    case 8: return "_打撃回数";
    case 24: return "_試験深度";
    case 33: return "_孔内水位";
    case 34: return "_削孔深度";
    case 51: return "_測定深度";
    default: return "_下端深度";
  }
}
}  // namespace

int CountSectionRows(int section, ui::Dialog* hub) {
  const char* key = CountingText(section);
  plat::fs::LineReader in;
  if (!in.Open(SectionWorkFilePath(section * 10), plat::fs::LineReader::kBinary)) return 0;
  int count = 0;
  bool lookingForText = true;  // section 54: waiting for a line that holds ">"
  std::string line;
  while (in.ReadString(line, 800)) {
    std::string value = GetElementText(line, ">", "<");
    if (section == 1) {
      if (hub) {
        // Shown as typed: the work file holds the value escaped.
        std::string shown = plat::XmlUnescape(value);
        if (ContainsAfterFirst(line, "調査名")) hub->SetDlgItemText(1050, shown);
        if (ContainsAfterFirst(line, "調査位置住所")) hub->SetDlgItemText(1052, shown);
        if (ContainsAfterFirst(line, "ボーリング名")) hub->SetDlgItemText(1056, shown);
      }
      if (ContainsAfterFirst(line, "/標題情報")) break;
      if (!value.empty()) ++count;
    } else if (section == 0 || section == 2) {
      if (ContainsAfterFirst(line, key) && !value.empty()) ++count;
    } else if (section == 54) {
      // Free text: from the first line holding ">" on, a line counts when it
      // holds text, an empty element starts the search again.
      std::string text = line;
      if (lookingForText) {
        std::size_t gt = plat::FindChar(line, '>');
        if (gt == std::string::npos) continue;
        text = line.substr(gt + 1);
        lookingForText = false;
        if (text.compare(0, 2, "</") == 0) {
          lookingForText = true;
          continue;
        }
      }
      if (!text.empty() && text[0] != '\r' && text[0] != '\n' && text.compare(0, 2, "</") != 0) ++count;
    } else {
      if (ContainsAfterFirst(line, key)) ++count;
    }
  }
  return count;
}

}  // namespace borlex
