#include "dravix/strings.h"

#include "platform/ui/msgbox.h"

namespace dravix {

namespace {
struct Entry {
  int id;
  const char* text;
};

// "\n" is a line break inside a message; trailing blanks (a full-width one
// in 396, 397 and 800) are part of the text.
const Entry kStrings[] = {
    {101, "データ変換Dravixのﾊﾞｰｼﾞｮﾝ情報(&A)"},
    {394, "断面図ファイルを開いてください."},
    {395, "水位表示文字が重なる可能性があります\n文字サイズ ( [設定]ボタン [文字高さ][目盛り･値] ) を 2mmにしますか?"},
    {396, "スウェーデン最大値Nswは 200、 400、800 のどれかにして下さい　"},
    {397, "グラフ最大値が[様式設定]のN値最大値より小です.　"},
    {401, "ファイルが見つかりません.\n( %1 )"},
    {402, "読み込み出来ないファイルです"},
    {403, "変換元ファイルを開いて下さい. データが空です\n変換、保存を中止しますか？"},
    {404, "保存できませんでした."},
    {406, "倍率は1が標準です."},
    {800, "現在の作図項目の内容を保存します.　"},
};
}  // namespace

void RegisterStrings() {
  for (const Entry& e : kStrings) ui::RegisterString(e.id, e.text);
}

}  // namespace dravix
