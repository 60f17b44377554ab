/*
 * Returns fixed item lists for combos 1005, 1146, 1007, 1044 and 1050, built anew on each call;
 * any other id gets an empty list.
 */
#include "borlex/delivery/result_list_combos.h"

namespace borlex {

std::vector<std::string> ResultListComboItems(int id) {
  switch (id) {
    case 1005:
      return {"01 測量(GNSS測量含む)", "02 地形図読み取り", "03 GNSSシステム", "09 その他の方法・不明", " "};
    case 1146:
      return {"許容範囲30”", "1/1000地形図を0.1mm単位で読み取り", "RTK-GNSS位置情報サービス"};
    case 1007:
      return {"0  整数部まで", "1  1/10秒(約3m)まで　（小数部1桁）", "2  1/100秒(約30cm)まで（小数部2桁）",
              "3  1/1000秒(約3cm)まで（小数部3桁）", "4  1/10000秒(約3mm)まで（小数部4桁）"};
    case 1044:
      return {"00  日本測地系(旧測地系)", "01  世界測地系(JGD2000)", "02  世界測地系(JGD2011)", "03  世界測地系(JGD2024)"};
    case 1050:
      return {"0 乱れの少ない試料", "1 乱した試料"};
    default:
      return {};
  }
}

}  // namespace borlex
