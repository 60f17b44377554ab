#include "borlex/import/old_bed_mapping.h"

#include "common/element_reader.h"
#include "common/format_detect.h"
#include "common/number_text.h"
#include "common/strings.h"
#include "platform/text.h"

namespace borlex {

namespace {

constexpr int k200 = 200;  // 2.00
constexpr int k201 = 201;  // 2.01
constexpr int k210 = 202;  // 2.10
constexpr int k300 = 203;  // 3.00
constexpr int k400 = 204;  // 4.00

using V = ValueChange;

// Renames by the version that made them; an entry holds for every version
// before it. Elements not listed keep their names from 2.00 on.
constexpr OldBedMapping kMappings[] = {
    // 2.10: local coordinates by definition and value, harbour codes dropped,
    // the Lugeon loss corrections dropped, 注入圧力 became 有効圧力.
    {k200, k201, "X座標定義", "座標定義"},
    {k200, k201, "X座標", "座標"},
    {k200, k201, "Y座標定義", "座標定義"},
    {k200, k201, "Y座標", "座標"},
    {k200, k201, "Z座標定義", "座標定義"},
    {k200, k201, "Z座標", "座標"},
    {k200, k201, "建設局", ""},
    {k200, k201, "都道府県", ""},
    {k200, k201, "港名", ""},
    {k200, k201, "調査者", ""},
    {k200, k201, "ルジオン試験_損失水頭補正値_注水管", ""},
    {k200, k201, "ルジオン試験_損失水頭補正値_パッカー", ""},
    {k200, k201, "ルジオン試験詳細データ_注入圧力", "ルジオン試験詳細データ_有効圧力"},

    // 3.00: 土質岩種区分 became 岩石土区分 with rock and soil codes of
    // another list; 地質時代 lost its code. A later file that still holds
    // the older table is read as one of 2.10: its codes named too.
    {k200, k400, "土質岩種区分_下端深度", "工学的地質区分名現場土質名_下端深度"},
    {k200, k400, "土質岩種区分_土質岩種区分1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
     V::kPartOfName},
    {k200, k400, "土質岩種区分_土質岩種記号1", "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {k200, k400, "土質岩種区分_分類コード1", ""},
    {k200, k400, "土質岩種区分_土質岩種区分2", "工学的地質区分名現場土質名_工学的地質区分名現場土質名",
     V::kPartOfName},
    {k200, k400, "土質岩種区分_土質岩種記号2", ""},
    {k200, k400, "土質岩種区分_分類コード2", ""},
    {k200, k400, "地質時代_コード", ""},
    {k200, k400, "地質時代_時代名", "地質時代_地質時代名"},

    // 4.00: the renames its revision notes list.
    {k200, k300, "調査会社_主任技師", "調査会社_主任技師_氏名"},
    {k200, k300, "調査会社_現場代理人", "調査会社_現場代理人_氏名"},
    {k200, k300, "調査会社_コア鑑定者", "調査会社_コア鑑定者_氏名"},
    {k200, k300, "調査会社_ボーリング責任者", "調査会社_ボーリング責任者_氏名"},
    {k200, k300, "総掘進長", "総削孔長"},
    {k200, k300, "掘進角度", "角度"},
    {k200, k300, "掘進方向", "方位"},
    {k200, k300, "ハンマー落下用具_コード", ""},
    {k200, k300, "ハンマー落下用具_名称", ""},
    {k200, k300, "N値記録用具_コード", ""},
    {k200, k300, "N値記録用具_名称", ""},
    {k300, k300, "岩石土区分", "工学的地質区分名現場土質名"},
    {k300, k300, "岩石土区分_岩石群", "工学的地質区分名現場土質名_岩石群"},
    {k300, k300, "岩石土区分_岩石土コード", "工学的地質区分名現場土質名_岩石土コード"},
    {k300, k300, "岩石土区分_下端深度", "工学的地質区分名現場土質名_下端深度"},
    {k300, k300, "岩石土区分_岩石土名", "工学的地質区分名現場土質名_工学的地質区分名現場土質名"},
    {k300, k300, "岩石土区分_岩石土記号", "工学的地質区分名現場土質名_工学的地質区分名現場土質名記号"},
    {k300, k300, "岩石土区分_岩石群コード", "工学的地質区分名現場土質名_岩石群コード"},
    {k300, k300, "岩石土区分_岩相", "工学的地質区分名現場土質名_岩相"},
    {k300, k300, "岩石土区分_岩石", "工学的地質区分名現場土質名_岩石"},
    {k300, k300, "岩石土区分_変成岩岩相", "工学的地質区分名現場土質名_変成岩岩相"},
    {k300, k300, "岩石土区分_変成岩岩石", "工学的地質区分名現場土質名_変成岩岩石"},
    {k200, k300, "標準貫入試験_0_10打撃回数", "標準貫入試験_0_100打撃回数"},
    {k200, k300, "標準貫入試験_0_10貫入量", "標準貫入試験_0_100貫入量", V::kCentimetresToMillimetres},
    {k200, k300, "標準貫入試験_10_20打撃回数", "標準貫入試験_100_200打撃回数"},
    {k200, k300, "標準貫入試験_10_20貫入量", "標準貫入試験_100_200貫入量", V::kCentimetresToMillimetres},
    {k200, k300, "標準貫入試験_20_30打撃回数", "標準貫入試験_200_300打撃回数"},
    {k200, k300, "標準貫入試験_20_30貫入量", "標準貫入試験_200_300貫入量", V::kCentimetresToMillimetres},
    {k200, k300, "標準貫入試験_合計貫入量", "標準貫入試験_合計貫入量", V::kCentimetresToMillimetres},
    {k200, k300, "コア形状区分", "ボーリングコアの形状区分"},
    {k200, k300, "割れ目区分", "割れ目の状態区分"},
    {k200, k300, "風化区分", "風化の程度区分"},
    {k200, k300, "変質区分", "熱水変質の程度区分"},
    {k200, k300, "コア形状区分判定表", "ボーリングコアの形状区分判定表"},
    {k200, k300, "割れ目区分判定表", "割れ目の状態区分判定表"},
    {k200, k300, "風化区分判定表", "風化の程度区分判定表"},
    {k200, k300, "変質区分判定表", "熱水変質の程度区分判定表"},
    {k200, k300, "コア形状区分判定表_コード", "ボーリングコアの形状区分判定表_コード"},
    {k200, k300, "コア形状区分判定表_記号", "ボーリングコアの形状区分判定表_記号"},
    {k200, k300, "コア形状区分判定表_区分", "ボーリングコアの形状区分判定表_区分"},
    {k200, k300, "コア形状区分判定表_説明", "ボーリングコアの形状区分判定表_説明"},
    {k200, k300, "コア形状区分_下端深度", "ボーリングコアの形状区分_下端深度"},
    {k200, k300, "コア形状区分_コア形状区分", "ボーリングコアの形状区分_ボーリングコアの形状区分"},
    {k200, k300, "割れ目区分判定表_コード", "割れ目の状態区分判定表_コード"},
    {k200, k300, "割れ目区分判定表_記号", "割れ目の状態区分判定表_記号"},
    {k200, k300, "割れ目区分判定表_区分", "割れ目の状態区分判定表_区分"},
    {k200, k300, "割れ目区分判定表_説明", "割れ目の状態区分判定表_説明"},
    {k200, k300, "割れ目区分_下端深度", "割れ目の状態区分_下端深度"},
    {k200, k300, "割れ目区分_割れ目区分", "割れ目の状態区分_割れ目の状態区分"},
    {k200, k300, "風化区分判定表_コード", "風化の程度区分判定表_コード"},
    {k200, k300, "風化区分判定表_記号", "風化の程度区分判定表_記号"},
    {k200, k300, "風化区分判定表_区分", "風化の程度区分判定表_区分"},
    {k200, k300, "風化区分判定表_説明", "風化の程度区分判定表_説明"},
    {k200, k300, "風化区分_下端深度", "風化の程度区分_下端深度"},
    {k200, k300, "風化区分_風化区分", "風化の程度区分_風化の程度区分"},
    {k200, k300, "変質区分判定表_コード", "熱水変質の程度区分判定表_コード"},
    {k200, k300, "変質区分判定表_記号", "熱水変質の程度区分判定表_記号"},
    {k200, k300, "変質区分判定表_区分", "熱水変質の程度区分判定表_区分"},
    {k200, k300, "変質区分判定表_説明", "熱水変質の程度区分判定表_説明"},
    {k200, k300, "変質区分_下端深度", "熱水変質の程度区分_下端深度"},
    {k200, k300, "変質区分_変質区分", "熱水変質の程度区分_熱水変質の程度区分"},
    {k200, k300, "孔内水平載荷試験", "孔内載荷試験"},
    {k200, k300, "孔内水平載荷試験_試験深度", "孔内載荷試験_試験深度"},
    {k200, k300, "孔内水平載荷試験_試験方法コード", "孔内載荷試験_試験方法コード"},
    {k200, k300, "孔内水平載荷試験_試験方法", "孔内載荷試験_試験方法"},
    {k200, k300, "孔内水平載荷試験_載荷パターン", "孔内載荷試験_載荷パターン"},
    {k200, k300, "孔内水平載荷試験_初期圧", "孔内載荷試験_初期圧"},
    {k200, k300, "孔内水平載荷試験_降伏圧", "孔内載荷試験_降伏圧"},
    {k200, k300, "孔内水平載荷試験_変形係数", "孔内載荷試験_変形係数"},
    {k200, k300, "孔内水平載荷試験_割線弾性係数", "孔内載荷試験_割線弾性係数"},
    {k200, k300, "孔内水平載荷試験_接線弾性係数", "孔内載荷試験_接線弾性係数"},
    {k200, k300, "孔内水位_掘削状況コード", "孔内水位_削孔状況コード"},
    {k200, k300, "孔内水位_掘削状況", "孔内水位_削孔状況"},
    // The kind code is carried as its kind's text where the file gives no
    // remark (the reader names a code the text does not hold whole).
    {k200, k300, "孔内水位_水位種別コード", "孔内水位_水位種別備考"},
    {k200, k300, "掘削工程_測定年月日", "削孔工程_測定年月日"},
    {k200, k300, "掘削工程_掘進深度", "削孔工程_削孔深度"},
    {k200, k300, "掘削工程_ケーシング下端深度", "削孔工程_ケーシング下端深度"},
    {k200, k300, "掘進速度_下端深度", "削孔速度_下端深度"},
    {k200, k300, "掘進速度_掘進速度", "削孔速度_削孔速度"},
    {k200, k300, "地下水検層試験", "トレーサーによる地下水流動層検層"},
    {k200, k300, "地下水検層試験詳細データ", "トレーサーによる地下水流動層検層詳細データ"},
    {k200, k300, "地下水検層試験判定結果", "トレーサーによる地下水流動層検層判定結果"},
    {k200, k300, "地下水検層試験_試験番号", "トレーサーによる地下水流動層検層_検層番号"},
    {k200, k300, "地下水検層試験_上端深度", "トレーサーによる地下水流動層検層_上端深度"},
    {k200, k300, "地下水検層試験_下端深度", "トレーサーによる地下水流動層検層_下端深度"},
    {k200, k300, "地下水検層試験_掘削深度", "トレーサーによる地下水流動層検層_削孔深度"},
    {k200, k300, "地下水検層試験_孔内水位", "トレーサーによる地下水流動層検層_孔内水位"},
    {k200, k300, "地下水検層試験_試験方法コード", "トレーサーによる地下水流動層検層_検層方法コード"},
    {k200, k300, "地下水検層試験_電解質溶液濃度", "トレーサーによる地下水流動層検層_電解質溶液濃度"},
    {k200, k300, "地下水検層試験_測定時間", "トレーサーによる地下水流動層検層_測定時間"},
    {k200, k300, "地下水検層試験詳細データ_試験番号", "トレーサーによる地下水流動層検層詳細データ_検層番号"},
    {k200, k300, "地下水検層試験詳細データ_測定深度", "トレーサーによる地下水流動層検層詳細データ_測定深度"},
    {k200, k300, "地下水検層試験詳細データ_比抵抗値", "トレーサーによる地下水流動層検層詳細データ_比抵抗値"},
    {k200, k300, "地下水検層試験判定結果_上端深度", "トレーサーによる地下水流動層検層判定結果_上端深度"},
    {k200, k300, "地下水検層試験判定結果_下端深度", "トレーサーによる地下水流動層検層判定結果_下端深度"},
    {k200, k300, "地下水検層試験判定結果_地下水検層結果",
     "トレーサーによる地下水流動層検層判定結果_地下水流動層検層結果"},

    {k200, k300, "相対密度_コード", "相対密度_コード", V::kClassInTens},
    {k200, k300, "相対稠度_コード", "相対稠度_コード", V::kClassInTens},

    // Every version: a water level below the surface is written as a level.
    {k200, k400, "孔内水位_孔内水位", "孔内水位_孔内水位", V::kNegated},
};

}  // namespace

std::span<const OldBedMapping> OldBedMappings() { return kMappings; }

namespace {

// The codes of the current density and consistency lists.
bool IsCurrentClassCode(const std::string& value) {
  for (const char* code : {"00", "10", "20", "30", "40", "50", "99"})
    if (value == code) return true;
  return false;
}

}  // namespace

std::string ChangedValue(ValueChange change, const std::string& value, bool* unmapped) {
  if (unmapped) *unmapped = false;
  double n = 0;
  const NumberRead read = ReadNumberText(value, &n);
  if (change == ValueChange::kClassInTens) {
    // A class is read as the number it spells, whatever the spelling (1,
    // 01, +1, 1.0, 1E0, full-width digits), then mapped; what is no class
    // of the older list stays as typed, and unless it is a code of the
    // current list already, the caller names it.
    if (read == NumberRead::Empty) return value;
    if (HasNumber(read) && n >= 0 && n <= 5 && n == static_cast<int>(n))
      return plat::Format("%02d", static_cast<int>(n) * 10);
    if (unmapped) *unmapped = !IsCurrentClassCode(value);
    return value;
  }
  // Only what the number rule reads as a number is converted: "2,50" is
  // never converted by its first digits; it stays as typed.
  if (change == ValueChange::kNone || !HasNumber(read)) return value;
  switch (change) {
    case ValueChange::kCentimetresToMillimetres: {
      // Every digit kept: the point moves.
      const std::string mm = ShiftDecimalPoint(NormalizeNumberText(value), 1);
      return mm.empty() ? plat::Format("%g", n * 10) : mm;
    }
    case ValueChange::kNegated: return plat::Format("%.2f", 0.0 - n + 0.0);
    case ValueChange::kClassInTens:
    case ValueChange::kNone:
    case ValueChange::kPartOfName: break;
  }
  return value;
}

const OldBedMapping* FindOldBedMapping(int formatCode, std::string_view element) {
  // A file of a version the mapping does not name (1.10; the open says its
  // version is unknown) is read as the oldest it does: its elements and
  // units are those of 2.00.
  if (formatCode == kFormatBedOther) formatCode = k200;
  for (const OldBedMapping& m : kMappings)
    if (formatCode >= m.firstCode && formatCode <= m.lastCode && m.element == element) return &m;
  return nullptr;
}

std::string_view CurrentElementOf(int formatCode, std::string_view element) {
  const OldBedMapping* m = FindOldBedMapping(formatCode, element);
  return m ? m->current : element;
}

void CountIfUnplaced(const XmlToken& t, int formatCode, const ReadPlace& place) {
  if (t.kind != XmlToken::Kind::Element) return;
  const OldBedMapping* m = FindOldBedMapping(formatCode, t.name);
  if (m == nullptr || !m->current.empty()) return;
  if (XmlValueText(t.value).find_first_not_of(" \t") == std::string::npos) return;
  place.NoPlace(t.name);
}

}  // namespace borlex
