/*
 * Times how long Dravix's TextRoom takes to place many texts clear of each other, all starting at
 * one spot. It prints the best and median milliseconds of several runs for each case, and each run
 * builds a fresh room.
 */
#include "bench/text_layout.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench/processes.h"
#include "dravix/draw/text_room.h"

namespace bench {

namespace {

// Milliseconds to place count texts at one depth: all alike, or of three
// widths in turn.
double PlaceAtOneDepth(int count, bool varying) {
  const char* const texts[] = {"12.34", "5.6", "123.456"};
  const double start = NowMs();
  dravix::TextRoom room;
  double lowest = 0;
  for (int i = 0; i < count; ++i) {
    // With varying, the three strings are taken in turn by i % 3; for example, i = 4 takes "5.6".
    const dravix::PlacedText text{10.0, 100.0, 1.8, 0.8, 0, 0, texts[varying ? i % 3 : 0]};
    const dravix::TextBox box = text.Box();
    const double drop = room.DropToFree(box);
    // The box is taken only after it is lowered by its drop, so every later text must also clear
    // this one.
    room.Take(box.Lowered(drop));
    lowest = drop;
  }
  const double end = NowMs();
  if (lowest < 0) std::printf("?");  // keeps the loop from being optimised away
  return end - start;
}

}  // namespace

void PrintTextLayoutTimes(int repeats) {
  std::printf("\ntext layout (TextRoom), ms (best / median of %d runs)\n", repeats);
  std::printf("%-52s %8s %8s\n", "case", "best", "median");
  for (const bool varying : {false, true}) {
    for (int count : {3000, 10000}) {
      std::vector<double> ms;
      // The 10,000-text case runs a quarter as often, but at least once; for example, repeats = 10
      // gives 2 runs.
      const int runs = count > 3000 ? std::max(1, repeats / 4) : repeats;
      for (int i = 0; i < runs; ++i) ms.push_back(PlaceAtOneDepth(count, varying));
      const Pair p = BestAndMedian(ms);
      char label[64];
      std::snprintf(label, sizeof label, "%d texts at one depth%s", count, varying ? ", three widths" : "");
      std::printf("%-52s %8.1f %8.1f\n", label, p.best, p.median);
    }
  }
}

}  // namespace bench
