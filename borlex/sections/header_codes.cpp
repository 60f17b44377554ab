/*
 * Keeps the code lists of the header and title elements in one static table, built on first use,
 * and answers every lookup from it. HeaderCodeItems scans the table by element name, and the other
 * functions go through it. A value is judged against the code part of each item, which is the text
 * before its first blank. It matches when it is written the same, or, when both are all digits,
 * when they hold the same number.
 */
#include "borlex/sections/header_codes.h"

#include <algorithm>

#include "common/strings.h"

namespace borlex {

const std::vector<HeaderCodeList>& HeaderCodeLists() {
  static const std::vector<HeaderCodeList> lists = {
      {"公開フラグ_コード", {"0 公開不可", "1 公開可"}},
      {"調査目的",
       {"01 道路", "02 鉄道", "03 空港", "04 港湾", "05 下水道", "06 上水道", "07 工業用水", "08 河川", "09 砂防",
        "10 海岸海洋", "11 農業", "12 発送電", "13 都市計画", "14 建築", "15 土地造成", "16 資源開発",
        "17 資源備蓄.廃棄物貯蔵", "19 ダム", "99 その他"}},
      {"調査対象",
       {"01 構造物基礎", "02 舗装路盤（道路・空港）", "03 鉄道路盤", "04 トンネル・地下空洞", "05 橋梁・高架",
        "06 ダム・溜池", "07 地上水路", "08 地下水路", "09 護岸", "10 砂防", "11 掘削・掘削のり面",
        "12 盛土・埋立て盛土のり面", "13 地すべり・斜面崩壊", "14 環境", "15 地盤沈下", "16 地震・耐震",
        "17 水資源調査", "18 地熱温泉調査", "19 資源調査", "20 岩石(土)材料調査", "22 自然斜面", "99 その他"}},
      {"取得方法コード", {"01 測量(GNSS測量含む)", "02 地形図読み取り", "03 GNSSシステム", "09 その他の方法・不明"}},
      {"読取精度コード",
       {"0  整数部まで", "1  1/10秒(約3m)まで　（小数部1桁）", "2  1/100秒(約30cm)まで（小数部2桁）",
        "3  1/1000秒(約3cm)まで（小数部3桁）", "4  1/10000秒(約3mm)まで（小数部4桁）"}},
      {"測地系",
       {"00  日本測地系(旧測地系)", "01  世界測地系(JGD2000)", "02  世界測地系(JGD2011)", "03  世界測地系(JGD2024)"}},
      {"柱状図様式",
       {"11 土質（オールコア）", "12 土質（標準貫入試験）", "21 岩盤", "31 地すべり（オールコア）",
        "32 地すべり（標準貫入試験）", "99 その他"}},
      {"試錐機_方法", {"1  ｹｰｼﾝｸﾞ方式", "2  ｺｱﾁｭｰﾌﾞ方式", "3  両者併用", "9  その他"}},
      {"櫓種類コード", {"1 海上鋼製櫓", "2 海上木製櫓", "3 陸上", "4 台船", "9 その他"}},
  };
  return lists;
}

const std::vector<std::string>& HeaderCodeItems(std::string_view element) {
  // A static empty list lets an element without a list still get a valid reference back.
  static const std::vector<std::string> none;
  for (const HeaderCodeList& list : HeaderCodeLists())
    if (element == list.element) return list.items;
  return none;
}

bool IsHeaderCodeElement(std::string_view element) { return !HeaderCodeItems(element).empty(); }

namespace {
bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A digit string without its leading zeros ("007" gives "7", "00" gives "0").
std::string_view WithoutLeadingZeros(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  return digits;
}
}  // namespace

bool IsListedHeaderCode(std::string_view element, std::string_view value) {
  const std::vector<std::string>& items = HeaderCodeItems(element);
  const std::string code = TrimBlanks(value);
  // When an element has no list or the value is blank, the value is let through rather than
  // refused.
  if (items.empty() || code.empty()) return true;
  for (const std::string& item : items) {
    // The code is cut at the first blank, so "0  整数部まで" gives "0". An item without a blank gives
    // npos, and the whole item is kept.
    const std::string_view listed = std::string_view(item).substr(0, item.find(' '));
    if (code == listed) return true;
    // For example, "1" against "01" strips to "1" on both sides and matches. AllDigits turns down
    // empty and signed text.
    if (AllDigits(code) && AllDigits(listed) && WithoutLeadingZeros(code) == WithoutLeadingZeros(listed)) return true;
  }
  return false;
}

}  // namespace borlex
