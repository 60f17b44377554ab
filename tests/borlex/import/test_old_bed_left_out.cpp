// A record of an older exchange file left out because its depth cannot be
// read is named with every value it held, not by its depth alone.
#include <string>

#include "common/open_account.h"
#include "platform/text.h"
#include "tests/borlex/hub_open_save.h"

using namespace borlex;

class OldBedLeftOutTest : public HubOpenSaveTest {
 protected:
  // The items the last open named under heading, one a line.
  std::string Under(const char* heading) const {
    std::string out;
    for (const AccountEntry& e : openEntries)
      if (e.heading == heading) out += e.item + "\n";
    return out;
  }
};

namespace {

std::string OlderFile(const std::string& version, const std::string& records) {
  return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
         "<!DOCTYPE ボーリング情報 SYSTEM \"BED0" + version.substr(0, 1) + version.substr(2) + ".DTD\">\r\n"
         "<ボーリング情報 DTD_version=\"" + version + "\">\r\n"
         "<標題情報>\r\n</標題情報>\r\n"
         "<コア情報>\r\n"
         "<岩石土区分>\r\n<岩石土区分_下端深度>15.00</岩石土区分_下端深度>\r\n"
         "<岩石土区分_岩石土名>砂</岩石土区分_岩石土名>\r\n</岩石土区分>\r\n" +
         records + "</コア情報>\r\n</ボーリング情報>\r\n";
}

std::string Element(const std::string& name, const std::string& value) {
  return "<" + name + ">" + value + "</" + name + ">\r\n";
}

}  // namespace

// A test whose start depth is no number (or none): its depth is named as
// before, and each of its counts, penetrations and its remark is named
// under the heading of values of a record left out. The test beside it
// stays, silent.
TEST_F(OldBedLeftOutTest, ATestLeftOutForItsDepthNamesEveryValueItHeld) {
  struct Case {
    const char* depth;
    const char* depthHeading;
  } cases[] = {
      {"0x1A", kAccountNotNumber}, {"NaN", kAccountNotNumber}, {"1,008", kAccountNotNumber},
      {"", kAccountValueMissing},
  };
  for (const char* version : {"3.00", "4.00"}) {
    const std::string unit = std::string(version) == "3.00" ? "" : "0";  // 0_10 or 0_100
    const std::string p = "標準貫入試験_";
    const std::string i1 = "0_10" + unit, i2 = "10" + unit + "_20" + unit, i3 = "20" + unit + "_30" + unit;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(version) + " " + c.depth);
      const std::string test = "<標準貫入試験>\r\n" + Element(p + "開始深度", c.depth) +
                               Element(p + i1 + "打撃回数", "3") + Element(p + i1 + "貫入量", "10" + unit) +
                               Element(p + i2 + "打撃回数", "4") + Element(p + i2 + "貫入量", "10" + unit) +
                               Element(p + i3 + "打撃回数", "5") + Element(p + i3 + "貫入量", "10" + unit) +
                               Element(p + "合計打撃回数", "12") + Element(p + "合計貫入量", "30" + unit) +
                               Element(p + "備考", "礫あたる") + "</標準貫入試験>\r\n";
      const std::string kept = "<標準貫入試験>\r\n" + Element(p + "開始深度", "2.00") +
                               Element(p + "合計打撃回数", "7") + Element(p + "合計貫入量", "30" + unit) +
                               "</標準貫入試験>\r\n";
      const std::string saved = OpenAndSave(OlderFile(version, test + kept));
      const std::string named = std::string(c.depth).empty() ? "標準貫入試験\n" : "<" + p + "開始深度>\n";
      EXPECT_EQ(plat::Cp932ToUtf8(Under(c.depthHeading)), plat::Cp932ToUtf8(named));
      EXPECT_EQ(plat::Cp932ToUtf8(Under(kAccountInRecordLeftOut)),
                plat::Cp932ToUtf8("<" + p + i1 + "打撃回数>\n<" + p + i1 + "貫入量>\n<" + p + i2 + "打撃回数>\n<" + p +
                                  i2 + "貫入量>\n<" + p + i3 + "打撃回数>\n<" + p + i3 + "貫入量>\n<" + p +
                                  "合計打撃回数>\n<" + p + "合計貫入量>\n<" + p + "備考>\n"));
      // The test beside it is saved; the one left out is not.
      EXPECT_NE(saved.find("<標準貫入試験_開始深度>2.00</標準貫入試験_開始深度>"), std::string::npos);
      EXPECT_EQ(saved.find("礫あたる"), std::string::npos);
    }
  }
}
