// The data sheet's DTD check at 保存: a sheet is judged against the public
// DTD it names as the program ships it (data/DTD, whole with its shared
// parts), whatever the target folder holds: its sheet DTD alone, with one of
// the parts, with both, nothing, or a broken copy. A sound real sheet always
// saves; an invalid one is refused with the place, in words.
#include <algorithm>
#include <string>
#include <vector>

#include "borlex/delivery/data_sheet_dlg.h"
#include "borlex/delivery/xml_parser_check.h"
#include "borlex/settings/options.h"
#include "platform/ui/input.h"
#include "tests/borlex/delivery/delivery_dialog_fixture.h"
#include "tests/borlex/delivery/delivery_xml_check.h"
#include "tests/borlex/shipped_masters.h"

using namespace borlex;

namespace {

constexpr int kOpenButton = 1034;

// The layouts of real delivery folders: which DTDs lie beside the sheet.
struct Layout {
  const char* what;
  std::vector<std::string> files;  // names under data/DTD, or "broken:NAME"
};

std::vector<Layout> Layouts(const std::string& sheetDtd, const std::string& part) {
  return {
      {"no DTD", {}},
      {"the sheet's DTD alone", {sheetDtd}},
      {"the sheet's DTD with one shared part", {sheetDtd, part}},
      {"the sheet's DTD with both shared parts", {sheetDtd, "T_IND_04.DTD", "T_GRP_04.DTD"}},
      {"a broken copy of the sheet's DTD", {"broken:" + sheetDtd}},
  };
}

// text with the element that starts with start (up to its end tag) replaced by put.
std::string Replaced(const std::string& text, const std::string& start, const std::string& end,
                     const std::string& put) {
  const std::size_t begin = text.find(start), stop = text.find(end, begin);
  if (begin == std::string::npos || stop == std::string::npos) return {};
  return text.substr(0, begin) + put + text.substr(stop + end.size());
}

// The line (from 1) where text first holds what.
int LineOf(const std::string& text, const std::string& what) {
  const std::size_t at = text.find(what);
  return at == std::string::npos ? 0 : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
}

}  // namespace

class DataSheetDtdTest : public DeliveryDialogFixture {
 protected:
  void SetUp() override {
    DeliveryDialogFixture::SetUp();
    WriteShippedDtds();
  }
  // A new target folder holding layout's DTDs only; its path.
  std::string LayOut(const Layout& layout) {
    const std::string folder = "C:\\out\\" + std::to_string(++folders_);
    plat::fs::MakeFolders(folder);
    for (const std::string& f : layout.files) {
      const bool broken = f.starts_with("broken:");
      const std::string name = broken ? f.substr(7) : f;
      const std::string bytes = broken ? std::string("<!ELEMENT x (y)>\r\n<!ENTITY % p SYSTEM \"T_IND_04.DTD\">\r\n%p;\r\n")
                                       : ReadSourceFixture("../data/DTD/" + name);
      EXPECT_FALSE(bytes.empty()) << name;
      EXPECT_TRUE(plat::fs::WriteWholeFile(folder + "\\" + name, bytes));
    }
    return folder;
  }
  // source opened and saved into folder as name: the bytes written ("" when
  // none) and what the save said.
  std::string OpenAndSave(const std::string& source, const std::string& folder, const std::string& name,
                          std::vector<std::string>& said) {
    EXPECT_TRUE(plat::fs::WriteWholeFile("C:\\in\\" + name, source));
    CDataSheetXmlDlg dlg;
    dlg.Create();
    fe.Reset();
    fe.QueueFile("C:\\in\\" + name);
    ui::ClickControl(kOpenButton);
    EXPECT_TRUE(fe.Messages().empty()) << plat::Cp932ToUtf8(fe.Messages().empty() ? "" : fe.Messages()[0].text);
    fe.Reset();
    fe.QueueFile(folder + "\\" + name);
    ui::ClickControl(ui::IDOK);
    said.clear();
    for (const auto& m : fe.Messages()) said.push_back(m.text);
    std::string bytes;
    if (!plat::fs::ReadWholeFile(folder + "\\" + name, bytes)) bytes.clear();
    if (!dlg.IsEnded()) ui::ClickControl(ui::IDCANCEL);
    return bytes;
  }
  int folders_ = 0;
};

TEST_F(DataSheetDtdTest, ASoundSheetSavesAndAnInvalidOneIsRefusedWhateverLiesBesideIt) {
  const std::string grain = ReadDeliveryFixture("TS001001.XML");        // A1204_04, its graph in T_GRP_04
  const std::string permeability = ReadDeliveryFixture("TS000001.XML");  // B1314_04
  ASSERT_FALSE(grain.empty());
  ASSERT_FALSE(permeability.empty());
  const std::string emptyTest = Replaced(grain, "<試験情報>", "</試験情報>", "<試験情報></試験情報>");
  const std::string emptyGraph =
      Replaced(grain, "<グラフ DTD_version=\"04\">", "</グラフ>", "<グラフ DTD_version=\"04\"></グラフ>");
  ASSERT_FALSE(emptyTest.empty());
  ASSERT_FALSE(emptyGraph.empty());
  const std::string refused = "データシート交換用データが DTD「A1204_04.DTD」に合わないため, 保存しませんでした.\n"
                              "開いたファイル「TS001001.XML」の ";
  struct Sheet {
    const char* what;
    const std::string& source;
    const char* name;
    std::string sheetDtd, part;
    // "" for a sheet that saves; else what the refusal names after its line.
    std::string named;
  } sheets[] = {
      {"a real grain-size sheet", grain, "TS001001.XML", "A1204_04.DTD", "T_GRP_04.DTD", ""},
      {"a real permeability sheet", permeability, "TS000001.XML", "B1314_04.DTD", "T_IND_04.DTD", ""},
      {"an empty 試験情報", emptyTest, "TS001001.XML", "A1204_04.DTD", "T_IND_04.DTD",
       "行目: 要素 <試験情報> の中身が DTD の定めに合いません. 定め: (ふるい分析? , ふるい通過分分析? , 粒径加積曲線)  "
       "ファイル: (なし)"},
      {"an empty グラフ", emptyGraph, "TS001001.XML", "A1204_04.DTD", "T_GRP_04.DTD",
       "行目: 要素 <グラフ> の中身が DTD の定めに合いません. 定め: (グラフ基本情報 , イメージファイル名? , "
       "グラフの位置? , 外枠線の書式? , データ系列* , 軸* , 点* , 線* , 四角形* , 円弧* , 文字*)  ファイル: (なし)"},
  };
  for (const Sheet& sheet : sheets) {
    for (const Layout& layout : Layouts(sheet.sheetDtd, sheet.part)) {
      SCOPED_TRACE(std::string(sheet.what) + ", " + layout.what);
      const std::string folder = LayOut(layout);
      std::vector<std::string> said;
      const std::string written = OpenAndSave(sheet.source, folder, sheet.name, said);
      if (sheet.named.empty()) {
        EXPECT_FALSE(written.empty());
        EXPECT_TRUE(said.empty()) << plat::Cp932ToUtf8(said.empty() ? "" : said[0]);
        EXPECT_TRUE(XmllintAccepts(written, sheet.name, sheet.sheetDtd));
        continue;
      }
      EXPECT_TRUE(written.empty());
      ASSERT_EQ(said.size(), 1u);
      EXPECT_TRUE(said[0].starts_with(refused)) << plat::Cp932ToUtf8(said[0]);
      const std::size_t line = said[0].find("行目: ");
      ASSERT_NE(line, std::string::npos) << plat::Cp932ToUtf8(said[0]);
      EXPECT_EQ(said[0].substr(line), sheet.named) << plat::Cp932ToUtf8(said[0]);
      // The line of the file opened, where the emptied element stands.
      const std::string emptied = sheet.named.substr(sheet.named.find('<'), sheet.named.find('>') - sheet.named.find('<'));
      EXPECT_EQ(said[0].substr(refused.size(), line - refused.size()), std::to_string(LineOf(sheet.source, emptied)));
    }
  }
}

// A refused sheet is named by the file the user opened: its line and the DTD
// it names, though the save would write it converted to the current version
// (more lines, another DTD), which the message then adds as such. A body
// that is no longer the one opened is named by the file being written, and
// said to be that.
TEST_F(DataSheetDtdTest, ARefusalNamesTheLineAndDtdOfTheFileOpened) {
  const std::string older = ReadDeliveryFixture("older/TS001004_03.XML");  // A1204_03, LF line ends
  ASSERT_FALSE(older.empty());
  const std::string emptied = Replaced(older, "<試験情報>", "</試験情報>", "<試験情報></試験情報>");
  ASSERT_FALSE(emptied.empty());
  const int openedLine = LineOf(emptied, "<試験情報>");
  const std::string folder = LayOut({"no DTD", {}});
  std::vector<std::string> said;
  EXPECT_EQ(OpenAndSave(emptied, folder, "TS001004.XML", said), "");
  ASSERT_EQ(said.size(), 1u);
  const std::string what =
      "行目: 要素 <試験情報> の中身が DTD の定めに合いません. 定め: (ふるい分析? , ふるい通過分分析? , 粒径加積曲線)  ファイル: (なし)";
  const std::string head = "データシート交換用データが DTD「A1204_03.DTD」に合わないため, 保存しませんでした.\n"
                           "開いたファイル「TS001004.XML」の " + std::to_string(openedLine) + what;
  EXPECT_TRUE(said[0].starts_with(head)) << plat::Cp932ToUtf8(said[0]);
  // Whether the save would convert it or keep it in its version, no line
  // of other bytes stands alone, and the English of the validator never shows.
  const std::string rest = said[0].substr(std::min(head.size(), said[0].size()));
  EXPECT_TRUE(rest.empty() || (rest.starts_with("\n（DTD「A1204_04.DTD」の形に変えて保存しようとしたファイルでは ") &&
                               rest.ends_with(what + "）")))
      << plat::Cp932ToUtf8(rest);

  // The same refusal where the body is no longer the one opened (a
  // data-sheet program wrote another): the place is in the file being written.
  const std::string sound = ReadDeliveryFixture("TS001001.XML");
  CDataSheetXmlDlg dlg;
  dlg.Create();
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\in\\TS001001.XML", sound));
  fe.Reset();
  fe.QueueFile("C:\\in\\TS001001.XML");
  ui::ClickControl(kOpenButton);
  ASSERT_TRUE(fe.Messages().empty());
  std::string body;
  ASSERT_TRUE(plat::fs::ReadWholeFile(borlex::DataFolder() + "\\A2026\\A1204.tmp", body));
  const std::string emptiedBody = Replaced(body, "<試験情報>", "</試験情報>", "<試験情報></試験情報>");
  ASSERT_FALSE(emptiedBody.empty());
  ASSERT_TRUE(plat::fs::WriteWholeFile(borlex::DataFolder() + "\\A2026\\A1204.tmp", emptiedBody));
  fe.Reset();
  fe.QueueFile(folder + "\\TS001001.XML");
  ui::ClickControl(ui::IDOK);
  ASSERT_EQ(fe.Messages().size(), 1u);
  EXPECT_TRUE(fe.Messages()[0].text.starts_with(
      "データシート交換用データが DTD「A1204_04.DTD」に合わないため, 保存しませんでした.\n保存しようとしたファイルの "))
      << plat::Cp932ToUtf8(fe.Messages()[0].text);
  EXPECT_FALSE(plat::fs::Exists(folder + "\\TS001001.XML"));
  ui::ClickControl(ui::IDCANCEL);
}

// The validator's findings in words of what is wrong, never its English: an
// attribute the DTD fixes given another value (as real sheets carry a graph
// of another version), one a list does not hold, one missing, content in an
// empty element, elements in a text element.
TEST_F(DataSheetDtdTest, EachFindingOfTheValidatorIsSaidInWords) {
  const std::string dtd =
      "<!ELEMENT r (a, b?)>\r\n<!ATTLIST r v CDATA #FIXED \"03\">\r\n<!ELEMENT a (#PCDATA)>\r\n"
      "<!ATTLIST a k (x|y) #REQUIRED>\r\n<!ELEMENT b EMPTY>\r\n<!ELEMENT c (#PCDATA)>\r\n";
  plat::fs::MakeFolders("C:\\dtd");
  ASSERT_TRUE(plat::fs::WriteWholeFile("C:\\dtd\\R.DTD", dtd));
  const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE r SYSTEM \"R.DTD\">\r\n";
  struct Case {
    const char* body;
    const char* said;
  } cases[] = {
      {"<r v=\"02\"><a k=\"x\">t</a></r>", "3行目: 要素 <r> の属性「v」の値が DTD の定める値「03」と違います"},
      {"<r><a k=\"z\">t</a></r>", "3行目: 要素 <a> の属性「k」の値「z」は DTD が定める値のどれでもありません"},
      {"<r><a>t</a></r>", "3行目: 要素 <a> に DTD が求める属性「k」がありません"},
      {"<r><a k=\"x\">t</a><b>x</b></r>", "3行目: 要素 <b> は中身を持たないと定められていますが, 中身があります"},
      {"<r><a k=\"x\"><c/></a></r>", "3行目: 要素 <a> には文字だけが書けますが, 要素が入っています"},
      {"<r>\r\n<a k=\"x\">t</a>\r\n<q/></r>", "5行目: 要素 <q> は DTD で宣言されていません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const borlex::DtdCheck check = borlex::CheckAgainstDtd(head + c.body + "\r\n", {"C:\\dtd"});
    EXPECT_EQ(check.dtd, "R.DTD");
    EXPECT_EQ(check.fault, c.said) << plat::Cp932ToUtf8(check.fault);
  }
}
