// The one account of an exchange file's open: each change a file can bring
// into a value (full-width digits, a second title value, an element nobody
// defined, a comment or a processing instruction inside a value, a field
// holding no number, a UTF-8 mark before a Shift_JIS body) is either read
// into the saved file as the plain file's value or entered in the account by
// element and line, and the message after the open is the account's.
#include <algorithm>
#include <string>
#include <vector>

#include "common/open_account.h"
#include "tests/borlex/hub_open_save.h"
#include "tests/common/source_fixture.h"

using namespace borlex;

namespace {

const std::string kFile = "borlex/import/fixtures/bed/BED0400.XML";

// text with its first occurrence of from replaced by to.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

struct Entry {
  std::string heading, item;
  int line;
};

std::vector<Entry> EntriesOf(const OpenAccount& a) {
  std::vector<Entry> out;
  for (const AccountEntry& e : a.Entries()) out.push_back({e.heading, e.item, e.line});
  return out;
}

bool operator==(const Entry& a, const Entry& b) { return a.heading == b.heading && a.item == b.item && a.line == b.line; }

std::ostream& operator<<(std::ostream& out, const Entry& e) {
  return out << "{" << plat::Cp932ToUtf8(e.heading) << " | " << plat::Cp932ToUtf8(e.item) << " | " << e.line << "}";
}

class BedOpenAccountTest : public HubOpenSaveTest {};

}  // namespace

TEST_F(BedOpenAccountTest, EveryChangeIsReadAsThePlainValueOrEnteredWithItsElementAndLine) {
  const std::string source = ReadSourceFixture(kFile);
  ASSERT_FALSE(source.empty());
  const std::string plain = OpenAndSave(source);
  ASSERT_FALSE(plain.empty());
  // The plain file: the old version said, nothing entered.
  EXPECT_TRUE(CurrentOpenAccount().Empty());
  ASSERT_EQ(said.size(), 1u);
  const std::string depth = "<観察記事_下端深度>1.80</観察記事_下端深度>";
  const std::string name = "<調査名>○○共同溝土質調査(その2)</調査名>";
  struct Case {
    const char* what;
    std::string from, to;  // the source's text replaced
    bool asPlain;          // the saved file is the plain one, byte for byte
    std::vector<Entry> entries;
  } cases[] = {
      {"the first note's depth in full-width digits", depth, "<観察記事_下端深度>１．８０</観察記事_下端深度>", true,
       {{kAccountFullWidthNumber, "<観察記事_下端深度>", 287}}},
      {"a depth with full-width blanks and minus", depth, "<観察記事_下端深度>　１．８０　</観察記事_下端深度>", true,
       {{kAccountFullWidthNumber, "<観察記事_下端深度>", 287}}},
      {"the collar level", "<孔口標高>0.23</孔口標高>", "<孔口標高>０．２３</孔口標高>", true,
       {{kAccountFullWidthNumber, "<孔口標高>", 75}}},
      {"the total length", "<総削孔長>23.00</総削孔長>", "<総削孔長>２３．００</総削孔長>", true,
       {{kAccountFullWidthNumber, "<総削孔長>", 76}}},
      {"a rotation record", "<回転数_下端深度>3.50</回転数_下端深度>\r\n\t\t\t<回転数_回転数>120</回転数_回転数>",
       "<回転数_下端深度>３．５０</回転数_下端深度>\r\n\t\t\t<回転数_回転数>１２０</回転数_回転数>", true,
       {{kAccountFullWidthNumber, "<回転数_下端深度>", 1374}, {kAccountFullWidthNumber, "<回転数_回転数>", 1375}}},
      {"a second survey name", name, name + "<調査名>別の調査</調査名>", true,
       {{kAccountRepeated, "<標題情報>/<調査名>", 15}}},
      {"the same survey name twice", name, name + name, true, {}},
      {"an unknown element in a record", depth, depth + "<未定義の項目>値</未定義の項目>", true,
       {{kAccountNoPlace, "<観察記事>/<未定義の項目>", 287}}},
      {"an unknown element in the title", name, name + "\r\n<未定義の項目>値</未定義の項目>", true,
       {{kAccountNoPlace, "<調査基本情報>/<未定義の項目>", 16}}},
      {"an unknown group with a value", depth, depth + "<未定義の組><未定義の項目>値</未定義の項目></未定義の組>", true,
       {{kAccountNoPlace, "<未定義の組>/<未定義の項目>", 287}}},
      {"a comment inside the survey name", name, "<調査名>○○共同溝<!-- 仮 -->土質調査(その2)</調査名>", true,
       {{kAccountCommentInValue, "<調査名>", 15}}},
      {"an instruction inside a depth", depth, "<観察記事_下端深度>1.<?pi x?>80</観察記事_下端深度>", true,
       {{kAccountCommentInValue, "<観察記事_下端深度>", 287}}},
      // A text the title's level may hold: kept as written.
      {"the collar level holding a text", "<孔口標高>0.23</孔口標高>", "<孔口標高>不明</孔口標高>", false, {}},
      {"a note's depth holding no number", depth, "<観察記事_下端深度>一・八</観察記事_下端深度>", false,
       {{kAccountNotNumber, "<観察記事_下端深度>", 287},
        {kAccountInRecordLeftOut, "<観察記事_上端深度>", 289},
        {kAccountInRecordLeftOut, "<観察記事_記事>", 289}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string saved = OpenAndSave(Replaced(source, c.from, c.to));
    if (c.asPlain) {
      EXPECT_EQ(saved, plain);
    }
    EXPECT_EQ(EntriesOf(CurrentOpenAccount()), c.entries);
    // One message besides the version's, built from the account.
    const std::string message = CurrentOpenAccount().Message();
    ASSERT_EQ(said.size(), message.empty() ? 1u : 2u);
    if (!message.empty()) {
      EXPECT_EQ(said[1], CurrentOpenAccount().ShownMessage());
    }
  }
}

// A field that must hold a number and does not is named, never written as
// 0.00; a record whose depth is no number is named and every later record
// stays. The title's level, which the current version holds as written,
// keeps a text.
TEST_F(BedOpenAccountTest, AFieldHoldingNoNumberIsNamedNeverZeroAndNoLaterRecordIsLost) {
  const std::string source = ReadSourceFixture(kFile);
  const std::string plain = OpenAndSave(source);
  std::string saved = OpenAndSave(Replaced(source, "<孔口標高>0.23</孔口標高>", "<孔口標高>不明</孔口標高>"));
  EXPECT_EQ(Replaced(plain, "<孔口標高>0.23</孔口標高>", "<孔口標高>不明</孔口標高>"), saved);

  saved = OpenAndSave(Replaced(source, "<観察記事_下端深度>1.80</", "<観察記事_下端深度>一・八</"));
  // The note left out is named by its depth, and each of its other values.
  EXPECT_EQ(EntriesOf(CurrentOpenAccount()), (std::vector<Entry>{{kAccountNotNumber, "<観察記事_下端深度>", 287},
                                                                 {kAccountInRecordLeftOut, "<観察記事_上端深度>", 289},
                                                                 {kAccountInRecordLeftOut, "<観察記事_記事>", 289}}));
  // The first note is the only one missing.
  const std::size_t first = plain.find("<観察記事>\r\n");
  const std::size_t second = plain.find("<観察記事>\r\n", first + 1);
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(saved, plain.substr(0, first) + plain.substr(second));
}

// A current-version file keeps its bytes through the split: a full-width
// number in it is read as its value and named, a comment dropped and named.
TEST_F(BedOpenAccountTest, ACurrentFileReadsFullWidthNumbersAndCommentsTheSameWay) {
  const std::string current = OpenAndSave(ReadSourceFixture(kFile));
  ASSERT_NE(current.find("DTD_version=\"5.00\""), std::string::npos);
  EXPECT_EQ(OpenAndSave(current), current);
  EXPECT_TRUE(CurrentOpenAccount().Empty());
  EXPECT_TRUE(said.empty());
  struct Case {
    std::string from, to;
    Entry entry;
  } cases[] = {
      {"<孔口標高>0.23</孔口標高>", "<孔口標高>０．２３</孔口標高>", {kAccountFullWidthNumber, "<孔口標高>", 0}},
      {"<観察記事_下端深度>1.80</", "<観察記事_下端深度>１．８０</", {kAccountFullWidthNumber, "<観察記事_下端深度>", 0}},
      {"<調査名>○○共同溝", "<調査名>○○<!-- c -->共同溝", {kAccountCommentInValue, "<調査名>", 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Cp932ToUtf8(c.to));
    const std::string mutated = Replaced(current, c.from, c.to);
    // The line of the element in the current file.
    const int line = 1 + static_cast<int>(std::count(mutated.begin(), mutated.begin() + mutated.find(c.to), '\n'));
    EXPECT_EQ(OpenAndSave(mutated), current);
    EXPECT_EQ(EntriesOf(CurrentOpenAccount()), (std::vector<Entry>{{c.entry.heading, c.entry.item, line}}));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], CurrentOpenAccount().ShownMessage());
  }
}

// A UTF-8 mark before a Shift_JIS body: the file opens as without it, and the
// mark is named in the one message.
TEST_F(BedOpenAccountTest, AUtf8MarkBeforeAShiftJisFileIsNamedNotGarbled) {
  const std::string source = ReadSourceFixture(kFile);
  const std::string plain = OpenAndSave(source);
  EXPECT_EQ(OpenAndSave("\xEF\xBB\xBF" + source), plain);
  ASSERT_EQ(said.size(), 2u);
  // After the line naming the file.
  EXPECT_EQ(said[1].find("UTF-8 のバイト順マークがありますが、中身は UTF-8 ではありませんでした。"), said[1].find('\n') + 1)
      << plat::Cp932ToUtf8(said[1]);
}
