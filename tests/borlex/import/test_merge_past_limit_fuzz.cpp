// Rock and landslide logs with their layer and drilling tables at or near
// their limits and classification colours and water-supply kinds to merge in:
// after the import every colour and every kind is in the row of its depth or
// named in the account of the open, none lost without a word.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "borlex/import/import_dispatch.h"
#include "common/hole_codes.h"
#include "common/open_account.h"
#include "common/record_tables.h"
#include "common/shared_state.h"
#include "platform/text.h"

using namespace borlex;

namespace {

struct Merged {
  std::string depth, value;  // what is to reach the row of depth
};

// Of items, how many a row of table holds: the same depth, value in column.
int Kept(const TextTable& table, int column, const std::vector<Merged>& items) {
  const auto depth = [](const std::string& text) { return std::strtod(text.c_str(), nullptr); };
  int kept = 0;
  for (const Merged& m : items)
    for (int r = 1; r <= table.RowLimit(); ++r)
      if (!table(r, 1).empty() && std::fabs(depth(table(r, 1)) - depth(m.depth)) < 0.0001 && table(r, column) == m.value) {
        ++kept;
        break;
      }
  return kept;
}

int Named(const char* item) {
  int n = 0;
  for (const AccountEntry& e : CurrentOpenAccount().Entries())
    if (e.heading == kAccountOverLimit && e.item == item) n += e.count;
  return n;
}

}  // namespace

TEST(MergePastLimitHunt, EveryColourAndWaterKindIsMergedOrNamed) {
  std::mt19937 rng(85);
  const char* const colours[] = {"灰", "暗灰", "褐", "黄褐", "青灰", ""};
  const char* const kinds[] = {"清水", "泥水", "2", "無水", "界", "9"};
  int colourTotal = 0, colourKept = 0, colourNamed = 0, kindTotal = 0, kindKept = 0, kindNamed = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int code = trial % 2 ? 490 : 480;
    // Layer and drilling depths 0.1 m apart, in any order; merged rows at
    // them (within 0.0001) or between them (at no row's depth).
    const int layers = 170 + static_cast<int>(rng() % 31), drilling = 150 + static_cast<int>(rng() % 51);
    const auto depthsIn = [&](int n) {
      std::vector<std::string> d;
      for (int i = 1; i <= n; ++i) d.push_back(plat::Format("%.2f", 0.1 * i));
      std::shuffle(d.begin(), d.end(), rng);
      return d;
    };
    const auto mergedAt = [&](int rows, int n, const auto& values, std::size_t count) {
      std::vector<Merged> items;
      std::vector<int> used;
      for (int i = 0; i < n; ++i) {
        int at = 1 + static_cast<int>(rng() % (2 * rows + 40));  // odd: between rows, even: at one
        if (std::find(used.begin(), used.end(), at) != used.end()) continue;
        used.push_back(at);
        const std::string depth = at % 2 ? plat::Format("%.2f", 0.05 * at) : plat::Format("%.5f", 0.05 * at + 0.00003);
        const std::string value = values[rng() % count];
        items.push_back({depth, value});
      }
      return items;
    };
    std::string log = code == 480 ? "$$_PGPAWLG5\r\n$$A\r\n" : "$$_BPAWLG1\r\n$$A\r\n";
    for (const std::string& d : depthsIn(layers)) log += d + ",砂岩,,,,,,,,,\r\n";
    const std::vector<Merged> s = mergedAt(layers, static_cast<int>(rng() % 60), colours, std::size(colours));
    log += "$$S\r\n";
    for (const Merged& m : s) log += m.depth + "," + m.value + ",,,,,,,\r\n";
    log += "$$B\r\n";
    for (const std::string& d : depthsIn(drilling)) log += d + ",4/10,,,10,2,30,0.5,20,10,\r\n";
    const std::vector<Merged> h = mergedAt(drilling / 2, static_cast<int>(rng() % 100), kinds, std::size(kinds));
    log += "$$H\r\n";
    for (const Merged& m : h) log += m.depth + ",66,泥水,," + m.value + "\r\n";

    ExchangeTables& t = BoringTables();
    ClearExchangeTables(t);
    CurrentOpenAccount().Clear();
    ImportParseText(code, log);
    ImportPostProcess(code);

    std::vector<Merged> withColour, withKind;
    for (const Merged& m : s)
      if (!m.value.empty()) withColour.push_back(m);
    for (const Merged& m : h) withKind.push_back({m.depth, ConvertToWCode(m.value)});
    const int ck = Kept(t.A, 4, withColour), cn = Named("岩級・コア区分の色調 (上限 200行)");
    const int kk = Kept(t.J, 9, withKind), kn = Named("孔径・孔壁保護の送水 (上限 200行)");
    EXPECT_EQ(ck + cn, static_cast<int>(withColour.size())) << "trial " << trial;
    EXPECT_EQ(kk + kn, static_cast<int>(withKind.size())) << "trial " << trial;
    colourTotal += static_cast<int>(withColour.size());
    colourKept += ck;
    colourNamed += cn;
    kindTotal += static_cast<int>(withKind.size());
    kindKept += kk;
    kindNamed += kn;
  }
  // The hunt's count: every kind of merge met its full table.
  EXPECT_GT(colourNamed, 0);
  EXPECT_GT(kindNamed, 0);
  std::printf("colours %d: %d kept, %d named, %d lost; water kinds %d: %d kept, %d named, %d lost\n", colourTotal,
              colourKept, colourNamed, colourTotal - colourKept - colourNamed, kindTotal, kindKept, kindNamed,
              kindTotal - kindKept - kindNamed);
}
