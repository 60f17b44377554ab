// TextRoom's drop is the least one that frees a box (checked against a plain
// search over every taken box), and SetInLane keeps blocks apart, each at
// its wanted place where it is free and as near it as the others allow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "dravix/draw/text_room.h"

using namespace dravix;

namespace {

bool Meets(const TextBox& a, const TextBox& b, double s) {
  return a.left < b.right + s && b.left < a.right + s && a.bottom < b.top + s && b.bottom < a.top + s;
}

// The least drop found by trying, in steps, every candidate: 0 and just past
// each taken box.
double PlainDrop(const std::vector<TextBox>& taken, const TextBox& box, double s) {
  std::vector<double> candidates{0.0};
  for (const TextBox& t : taken) candidates.push_back(box.top - t.bottom + s + 1e-9);
  std::sort(candidates.begin(), candidates.end());
  for (double dy : candidates) {
    if (dy < 0) continue;
    const TextBox at = box.Lowered(dy);
    if (std::none_of(taken.begin(), taken.end(), [&](const TextBox& t) { return Meets(at, t, s); })) return dy;
  }
  return -1;
}

}  // namespace

TEST(TextRoom, TheDropIsTheLeastThatFreesTheBox) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> x(0, 40), y(0, 60), height(0.5, 4), width(0.5, 12);
  for (int round = 0; round < 50; ++round) {
    TextRoom room;
    std::vector<TextBox> taken;
    TextBox last{0, 0, 0, 0, true};
    for (int i = 0; i < 60; ++i) {
      const double left = x(random), bottom = y(random);
      TextBox box{left, bottom, left + width(random), bottom + height(random), false};
      // Every third box asks again where the last one stood, as wide or wider
      // (the room starts from the last drop then).
      if (i % 3 == 2 && !last.blank) box = {last.left - (i % 2), last.bottom, last.right + 0.5, last.top, false};
      const double drop = room.DropToFree(box);
      ASSERT_NEAR(drop, PlainDrop(taken, box, kTextSpacing), 1e-6) << round << " " << i;
      EXPECT_EQ(room.Free(box), drop == 0.0);
      const TextBox placed = box.Lowered(drop);
      room.Take(placed);
      taken.push_back(placed);
      last = box;
    }
  }
}

TEST(TextRoom, ABlankBoxNeitherMovesNorTakesRoom) {
  TextRoom room;
  room.Take({0, 0, 10, 2, false});
  EXPECT_EQ(room.DropToFree({0, 0, 10, 2, true}), 0.0);
  room.Take({0, -5, 10, -3, true});
  // Lowered past the text it meets, onto where the blank one stands.
  EXPECT_NEAR(room.DropToFree({0, -1, 10, 1, false}), 1.2, 1e-6);
}

TEST(TextRoom, TextsAtOneDepthStackDownwards) {
  TextRoom room;
  for (int i = 0; i < 100; ++i) {
    const TextBox box{0, 10, 5, 12, false};
    const double drop = room.DropToFree(box);
    EXPECT_NEAR(drop, i * 2.2, 1e-6) << i;
    room.Take(box.Lowered(drop));
  }
}

TEST(SetInLane, FreeBlocksStayAndCrowdedOnesMoveApartAroundTheirPlaces) {
  // Three blocks far apart keep their places.
  std::vector<LaneBlock> apart{{50, 2, 0}, {30, 2, 1}, {10, 2, 0}};
  SetInLane(apart, 0.2);
  for (const LaneBlock& b : apart) EXPECT_DOUBLE_EQ(b.placed, b.wanted);
  // Five blocks of 6 wanting places 2 apart: one run, spacing 0.2 apart,
  // centred on what they want (the middle one stays).
  std::vector<LaneBlock> crowded;
  for (int i = 0; i < 5; ++i) crowded.push_back({100.0 - 2.0 * i, 6.0, 0.0});
  std::reverse(crowded.begin(), crowded.end());  // given in any order
  SetInLane(crowded, 0.2);
  std::sort(crowded.begin(), crowded.end(), [](const LaneBlock& a, const LaneBlock& b) { return a.wanted > b.wanted; });
  for (std::size_t i = 0; i + 1 < crowded.size(); ++i)
    EXPECT_NEAR(crowded[i].placed - crowded[i].above - (crowded[i + 1].placed + crowded[i + 1].below), 0.2, 1e-9);
  EXPECT_NEAR(crowded[2].placed, crowded[2].wanted, 1e-9);
  // A run that grows until it reaches the block above joins it.
  std::vector<LaneBlock> joined{{20, 2, 0}, {17, 2, 0}, {16.5, 2, 0}, {16, 2, 0}};
  SetInLane(joined, 0.2);
  for (std::size_t i = 0; i + 1 < joined.size(); ++i)
    EXPECT_GE(joined[i].placed - joined[i].above - joined[i + 1].placed + 1e-9, 0.2) << i;
}

TEST(SetBetweenLines, EachBlockStandsBetweenTwoLinesNearestItsPlace) {
  // Blocks 2 high (1 above and below the anchor), 0.2 apart and 0.2 clear of
  // the lines.
  const struct {
    const char* what;
    std::vector<double> lines;
    std::vector<double> wanted;
    std::vector<double> placed;  // empty: they cannot all be placed
  } cases[] = {
      {"free in their rooms", {100, 90, 80}, {95, 85}, {95, 85}},
      {"pushed off a line", {100, 90, 80}, {90.5, 80.5}, {91.2, 81.2}},
      {"lines in any order", {80, 100, 90}, {95, 85}, {95, 85}},
      {"a room too short goes below", {100, 82, 80, 60}, {80.8}, {78.8}},
      {"a room too short goes above", {100, 82, 80, 60}, {81.4}, {83.2}},
      // Three want one short room: the highest goes above it, the others
      // below, stacked in their order (two above would move them 8.3 in all,
      // this 8.1).
      {"crowded, in order", {100, 82, 80, 60}, {81.2, 80.9, 80.6}, {83.2, 78.8, 76.6}},
      {"no room for both", {100, 97}, {99, 98}, {}},
      {"no room at all", {100}, {99}, {}},
  };
  for (const auto& c : cases) {
    std::vector<LaneBlock> blocks;
    for (double w : c.wanted) blocks.push_back({w, 1.0, 1.0, -1.0});
    const bool placed = SetBetweenLines(blocks, c.lines, 0.2, 0.2);
    ASSERT_EQ(placed, !c.placed.empty()) << c.what;
    for (std::size_t i = 0; i < c.placed.size(); ++i)
      EXPECT_NEAR(blocks[i].placed, c.placed[i], 1e-9) << c.what << " block " << i;
  }
}

TEST(SetBetweenLines, NoBlockMeetsALineOrAnotherAndOrderIsKept) {
  // Random readings of a column: lines at their depths, a block over each
  // wanting the middle of its interval.
  std::mt19937 random(11);
  std::uniform_real_distribution<double> gap(0.2, 6.0);
  for (int round = 0; round < 12; ++round) {
    std::vector<double> lines{200.0};
    std::vector<LaneBlock> blocks;
    for (int i = 0; i < 30; ++i) {
      const double above = lines.back();
      lines.push_back(above - gap(random));
      blocks.push_back({(above + lines.back()) / 2, 0.9, 0.9, 0.0});
    }
    lines.push_back(0.0);
    ASSERT_TRUE(SetBetweenLines(blocks, lines, 0.2, 0.2)) << round;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
      const double top = blocks[i].placed + 0.9, bottom = blocks[i].placed - 0.9;
      for (double line : lines) {
        EXPECT_FALSE(line > bottom - 0.2 + 1e-9 && line < top + 0.2 - 1e-9) << round;
      }
      if (i > 0) {
        EXPECT_LE(top + 0.2, blocks[i - 1].placed - 0.9 + 1e-9) << round << " block " << i;
      }
    }
  }
}

TEST(LeadersKeepApart, NeitherCrossingNorCloserThanAPen) {
  // Two leaders from line ends 0.5 mm apart at x 0 fanning out to texts at
  // x 3; the second's far end decides.
  const struct {
    Leader second;
    bool apart;
  } cases[] = {
      {{0, -0.5, 3, -2.5}, true},     // fanning out: nearest at the start, 0.5
      {{0, -0.4, 3, -2.5}, false},    // 0.4 at the start
      {{0, -0.5, 3, -0.3}, false},    // converging: 0.3 at the far ends
      {{0, -0.5, 3, 0.5}, false},     // crossing
      {{0, -0.5, 0.3, 20.0}, false},  // steep, along the first within a pen
      {{0, 0, 3, -2.0}, false},       // from the same line end
      {{5, 0, 8, 0}, true},           // in line beyond its end, 2 apart
  };
  const Leader first{0, 0, 3, 0};
  for (const auto& c : cases) {
    EXPECT_EQ(LeadersKeepApart({first, c.second}, 0.5), c.apart)
        << c.second.x1 << "," << c.second.y1 << " " << c.second.x2 << "," << c.second.y2;
    EXPECT_EQ(LeadersKeepApart({c.second, first}, 0.5), c.apart);
  }
  EXPECT_TRUE(LeadersKeepApart({}, 0.5));
  EXPECT_TRUE(LeadersKeepApart({first}, 0.5));
}

TEST(LeaderThrough, ALeaderCuttingABoxOrItsCornerRunsThroughIt) {
  // A box from 10,10 to 14,12 shrunk by 0.1 on every side.
  const TextBox box{10, 10, 14, 12, false};
  const struct {
    Leader leader;
    bool through;
  } cases[] = {
      {{8, 11, 16, 11}, true},          // straight across
      {{12, 5, 12, 11}, true},          // ending inside
      {{9, 9.5, 10.5, 10.5}, true},     // across the lower left corner
      {{9, 9.5, 10.05, 10.5}, false},   // within the inset of the corner
      {{9.5, 5, 9.5, 20}, false},       // beside it, upright
      {{8, 12.5, 16, 12.5}, false},     // over it
      {{16, 13, 18, 5}, false},         // right of it, slanting
      {{12, 12.0, 12, 14}, false},      // from its top edge upward
  };
  for (const auto& c : cases)
    EXPECT_EQ(LeaderThrough(c.leader, box, 0.1), c.through)
        << c.leader.x1 << "," << c.leader.y1 << " " << c.leader.x2 << "," << c.leader.y2;
  // A text of blanks takes no room: nothing runs through it.
  EXPECT_FALSE(LeaderThrough({8, 11, 16, 11}, TextBox{10, 10, 14, 12, true}, 0.1));
}

// Like rows share a label only where a row cannot hold its own, and only
// while the label (in the run's holding row, else its tallest) reaches every
// row of the run. Rows as (top, bottom) on a sheet whose reach is 10.
TEST(ShareLikeRows, ARowThatHoldsItsTextKeepsItsOwnLabel) {
  auto rows = [](std::initializer_list<std::pair<double, double>> bands, const char* like, const char* holds) {
    std::vector<dravix::LikeRow> out;
    std::size_t i = 0;
    for (const auto& [top, bottom] : bands) {
      out.push_back({top, bottom, holds[i] == 'h', true, like[i] == 'l'});
      ++i;
    }
    return out;
  };
  using Runs = std::vector<std::vector<std::size_t>>;  // first, last, at of each label
  const struct {
    const char* what;
    std::vector<dravix::LikeRow> rows;
    Runs labels;
  } cases[] = {
      {"holding, thin, holding", rows({{100, 90}, {90, 89}, {89, 80}}, "-ll", "h-h"), {{0, 1, 0}, {2, 2, 2}}},
      {"thin rows over a holding one", rows({{100, 99}, {99, 98}, {98, 80}}, "-ll", "--h"), {{0, 2, 2}}},
      {"a thin row the holder's label does not reach", rows({{100, 99}, {99, 60}}, "-l", "-h"), {{0, 0, 0}, {1, 1, 1}}},
      {"unlike rows", rows({{100, 99}, {99, 98}}, "--", "--"), {{0, 0, 0}, {1, 1, 1}}},
      {"thin rows, each run within reach of its label",
       rows({{100, 96}, {96, 92}, {92, 88}, {88, 84}, {84, 80}}, "-llll", "-----"), {{0, 3, 0}, {4, 4, 4}}},
  };
  for (const auto& c : cases) {
    Runs got;
    for (const dravix::SharedLabel& l : dravix::ShareLikeRows(c.rows, 10.0)) got.push_back({l.first, l.last, l.at});
    EXPECT_EQ(got, c.labels) << c.what;
  }
  // A row that shows nothing parts like rows and has no label.
  std::vector<dravix::LikeRow> parted = rows({{100, 99}, {99, 98}, {98, 97}}, "-ll", "---");
  parted[1].shown = false;
  Runs got;
  for (const dravix::SharedLabel& l : dravix::ShareLikeRows(parted, 10.0)) got.push_back({l.first, l.last, l.at});
  EXPECT_EQ(got, (Runs{{0, 0, 0}, {2, 2, 2}}));
}
