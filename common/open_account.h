// One account per open: every reader of an outside file (exchange, management
// and log files, soil-test lists, data sheets) enters here each element, row
// or value it did not place in the model as read, with where it stood. The
// message after the open is built from this account alone, so whether a loss
// is told never depends on which code path met it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borlex {

// The headings of the message: what happened to the entries under them.
inline constexpr const char* kAccountOverLimit = "表に入りきらないため読み込めなかったデータがあります.";
inline constexpr const char* kAccountNoPlace = "現行の形式に入れる所がないため読み込めなかったデータがあります.";
inline constexpr const char* kAccountRepeated =
    "一つの記録に同じ項目が違う値で繰り返されているため、二つ目以降を読み込めなかったデータがあります.";
inline constexpr const char* kAccountNotNumber = "数値として読めない値があるため読み込めなかったデータがあります.";
inline constexpr const char* kAccountNotDate = "日付として読めない値があるため読み込めなかったデータがあります.";
inline constexpr const char* kAccountDateRead =
    "和暦や2桁の年, 全角の数字で書かれた日付を, 西暦の年月日として読み込みました.";
inline constexpr const char* kAccountDateKept = "日付として読めない値があります. 書かれたまま読み込みました.";
inline constexpr const char* kAccountValueMissing = "記録に必要な値がないため読み込めなかったデータがあります.";
inline constexpr const char* kAccountOutOfRange = "深度の順序や範囲が正しくないため読み込めなかったデータがあります.";
inline constexpr const char* kAccountUnitRead = "単位や基準の記号 (m, T.P., GL-) の付いた数値を、その値として読み込みました.";
inline constexpr const char* kAccountFullWidthNumber = "全角の数字や空白を含む数値を、その値として読み込みました.";
inline constexpr const char* kAccountCommentInValue = "値の中のコメントや処理命令を除いて読み込みました.";
inline constexpr const char* kAccountAttribute = "属性に書かれた値は入れる所がないため読み込めなかったデータがあります.";
inline constexpr const char* kAccountBlanksAroundNumber = "数値の前後の改行や空白を除いて、その値として読み込みました.";
inline constexpr const char* kAccountBlanksInNumber = "数値の中に改行や空白があります. 書かれたまま読み込みました.";
inline constexpr const char* kAccountMixedContent = "値の中に書かれた要素は入れる所がないため読み込めなかったデータがあります(値の文字は読み込みました).";
inline constexpr const char* kAccountOutOfOrder =
    "DTDの順序と違う位置にある要素があります. 位置によらず、すべて読み込みました.";
inline constexpr const char* kAccountTagsInFreeText = "文章の中に書かれた要素のタグを除いて、要素の文字はそのまま読み込みました.";

// The heading under which the values of a record left out whole are named:
// its key (a depth) could not be read, so none of them has a place.
inline constexpr const char* kAccountInRecordLeftOut =
    "深度が読めない記録に書かれていたため読み込めなかったデータがあります.";

// After 「ほか N件」: where the whole list is.
inline constexpr const char* kAccountWholeListHint = "　(全件は Ctrl+C でコピーできます)";

struct AccountEntry {
  std::string heading;  // one of the headings above, or a reader's own sentence
  std::string item;     // element path ("<標題情報>/<調査名>") or record kind and field
  int line = 0;         // line of the source, 0 when not known
  int count = 1;
};

class OpenAccount {
 public:
  // Enters count losses or repairs of item under heading. An entry without
  // an item is a sentence of its own (a damaged file, an encoding read
  // otherwise than declared): shown whole, whatever the item lines' cap.
  void Add(std::string_view heading, std::string_view item, int line = 0, int count = 1);
  // Enters a sentence of its own (what the reading of the bytes found, a
  // damaged file), without the line ends it may close with; "" enters nothing.
  void AddSentence(std::string_view text);
  // Enters a record left out whole because its key cannot be read: every
  // value it held, each by its item (the key itself is named by its reader,
  // under what was wrong with it), under kAccountInRecordLeftOut. Every
  // reader leaves a record out through here, so that no value of it is lost
  // without a word.
  void AddRecordLeftOut(const std::vector<std::string>& valueItems, int line = 0);
  // Enters what other holds, after what this holds.
  void Append(const OpenAccount& other);
  bool Empty() const { return entries_.empty(); }
  // Clear also forgets the source.
  void Clear() {
    entries_.clear();
    source_.clear();
  }
  // The file the account is of (a Windows path): the message names it in its
  // first line.
  void SetSource(std::string_view path) { source_ = std::string(path); }
  const std::string& Source() const { return source_; }
  // What was entered, in order: the hook tests check an open by.
  const std::vector<AccountEntry>& Entries() const { return entries_; }
  // How many entries (counts summed) stand under heading.
  int CountUnder(std::string_view heading) const;

  // What was entered, as the message lists it; "" when nothing was.
  // Headings in the order first entered; under each, one line per item with the line it was
  // first met on and its count. At most kShownLines item lines in all (the
  // rest counted as 「ほか N件」, with where the whole list is), so that a
  // damaged file's box still fits the screen; yet every heading shows its
  // first item, so no kind of loss hides behind the count. An item longer
  // than kItemBytes loses the leading parts of its path, never the name it
  // gives (ItemLine).
  std::string Message() const;
  // Every item line, without the cap: what Ctrl+C copies from the box.
  std::string WholeMessage() const;
  // The message after the open: its first line names the source file when
  // one is set, then Message(); "" when nothing was entered.
  std::string ShownMessage() const;
  // The same with WholeMessage().
  std::string WholeShownMessage() const;

  static constexpr std::size_t kShownLines = 20;
  static constexpr std::size_t kItemBytes = 40;
  static constexpr std::size_t kValueBytes = 64;

 private:
  std::string Compose(bool capped) const;
  std::vector<AccountEntry> entries_;
  std::string source_;
};

// An element as every reader names it in the account, in one form: "<name>";
// with its parent, "<parent>/<name>" (an element no version defines, named
// by where it stood), or "<name>" alone when the path would not fit an item
// line. The name is never cut: it is what the item exists to give.
std::string ElementItem(std::string_view parent, std::string_view name);

// An attribute as the account names it: its element's item, the attribute's
// whole name and the value it held ("<調査名>の属性 x=\"1\"").
std::string AttributeItem(std::string_view element, std::string_view key, std::string_view value);

// An item as its line shows it: one longer than OpenAccount::kItemBytes loses
// the leading "<element>/" parts of its path, "…/" in their place, so that
// the name it ends with stays whole ("…/<ボーリング名>の属性 備考"). The name
// itself (an element's or an attribute's) is never cut, however long; only
// a value after it longer than OpenAccount::kValueBytes is cut, at a
// character, "…" marking the cut.
std::string ItemLine(std::string_view item);

// The account of the open in progress, program-wide: an open clears it
// before it reads and shows its message when done.
OpenAccount& CurrentOpenAccount();

// The one message after an open: account's, when it holds anything. The
// account becomes the current one, which the tests read back.
void ShowOpenAccount(const OpenAccount& account = CurrentOpenAccount());

}  // namespace borlex
