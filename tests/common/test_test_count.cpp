// A test's count as the drawings read it: the count rule's counts, the two
// words engineers write, and every other text no count.
#include <gtest/gtest.h>

#include "common/test_count.h"

using borlex::ReadTestCount;
using borlex::TestCountKind;

TEST(ReadTestCount, KindsBlowsPenetrationAndN) {
  const struct {
    const char* text;
    TestCountKind kind;
    int blows;
    const char* millimetres;
    bool hasN, beyond;
    double n;
  } cases[] = {
      {"10/30", TestCountKind::Count, 10, "300", true, false, 10},
      {"7", TestCountKind::Count, 7, "", true, false, 7},
      {"0/45", TestCountKind::Count, 0, "450", true, false, 0},
      {"50/3", TestCountKind::Count, 50, "30", true, false, 500},
      {"50/7.5", TestCountKind::Count, 50, "75", true, false, 200},
      {"５０／７", TestCountKind::Count, 50, "70", true, false, 30.0 / 7 * 50},
      {"50/0", TestCountKind::Count, 50, "0", false, true, 0},
      {"0/0", TestCountKind::Count, 0, "0", false, false, 0},
      {"10/0.001", TestCountKind::Count, 10, "0.01", true, false, 2999.99},
      {"自沈", TestCountKind::SelfSinking, 0, "", false, false, 0},
      {"ロッド自沈", TestCountKind::SelfSinking, 0, "", false, false, 0},
      {"貫入不能", TestCountKind::NoPenetration, 0, "", false, true, 0},
      {"", TestCountKind::Empty, 0, "", false, false, 0},
      {"  ", TestCountKind::Empty, 0, "", false, false, 0},
  };
  for (const auto& c : cases) {
    const borlex::TestCount r = ReadTestCount(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(r.blows, c.blows) << c.text;
    EXPECT_EQ(r.penetrationMillimetres, c.millimetres) << c.text;
    EXPECT_EQ(r.HasN(), c.hasN) << c.text;
    EXPECT_EQ(r.BeyondScale(), c.beyond) << c.text;
    if (c.hasN) {
      EXPECT_NEAR(borlex::TestNValue(r, 30), c.n, 1e-9) << c.text;
    }
  }
  EXPECT_EQ(ReadTestCount("５０／０").plain, "50/0");
}

TEST(ReadTestCount, WhatIsNoCountIsNeverItsFirstDigits) {
  for (const char* text : {"12.5", "15(10)", "5回", "2+1", "10以上", "30cm", "1e1", "-", "12x", "/5", "7/", " 10 20"}) {
    const borlex::TestCount r = ReadTestCount(text);
    EXPECT_EQ(r.kind, TestCountKind::NotCount) << text;
    EXPECT_FALSE(r.HasN()) << text;
    EXPECT_FALSE(r.BeyondScale()) << text;
  }
  EXPECT_EQ(ReadTestCount(" 15(10) ").typed, "15(10)");
}

// One class for one test in every output: the loosest and softest hold N 0
// and 自沈, the densest and hardest 50/0 and 貫入不能; the thresholds at
// their edges (density from N 4, 10, 30, 50; consistency over N 2, 4, 8,
// 15, 30); a text that is no count has no class.
TEST(ClassifyTest, OneClassForOneTest) {
  const struct {
    const char* text;
    int density, consistency;  // -1: no class
  } cases[] = {
      {"0", 0, 0},        {"0/30", 0, 0},     {"0/45", 0, 0},   {"自沈", 0, 0},     {"ロッド自沈", 0, 0},
      {"2", 0, 0},        {"3", 0, 1},        {"4", 1, 1},      {"5", 1, 2},        {"9", 1, 3},
      {"10", 2, 3},       {"16", 2, 4},       {"29", 2, 4},     {"30", 3, 4},       {"31", 3, 5},
      {"50", 4, 5},       {"50/10", 4, 5},    {"50/0", 4, 5},   {"貫入不能", 4, 5}, {"１０／１０", 3, 4},
      {"12x", -1, -1},    {"15(10)", -1, -1}, {"", -1, -1},     {"0/0", -1, -1},
  };
  for (const auto& c : cases) {
    const auto classes = borlex::ClassifyTest(ReadTestCount(c.text), 30);
    if (c.density < 0) {
      EXPECT_FALSE(classes.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(classes.has_value()) << c.text;
    EXPECT_EQ(classes->density, c.density) << c.text;
    EXPECT_EQ(classes->consistency, c.consistency) << c.text;
  }
}

// The scales a layer's tests are classed on, by its pattern code's first
// decimal, read by the number rule: 1 density, 2 consistency, 3 both, any
// other digit and a code that is no number neither.
TEST(LayerClassFlag, TheFirstDecimalOfThePatternCode) {
  const struct {
    const char* code;
    int flag;
    bool density, consistency;
  } cases[] = {
      {"11.1", 1, true, false},  {"21.2", 2, false, true},   {"601.3", 3, true, true},  {"0.2", 2, false, true},
      {"２１．２", 2, false, true}, {" 21.2 ", 2, false, true}, {"21.25", 2, false, true}, {"600", 0, false, false},
      {"1234.5", 5, false, false}, {"", 0, false, false},     {"砂", 0, false, false},    {"21.2x", 0, false, false},
      {"1e999", 0, false, false}, {"+nan", 0, false, false},
  };
  for (const auto& c : cases) {
    const int flag = borlex::LayerClassFlag(c.code);
    EXPECT_EQ(flag, c.flag) << c.code;
    EXPECT_EQ(borlex::FlagAsksDensity(flag), c.density) << c.code;
    EXPECT_EQ(borlex::FlagAsksConsistency(flag), c.consistency) << c.code;
  }
}

TEST(ReadSoundingCount, TheCountRuleAndWholeNumbersWithAPoint) {
  const struct {
    const char* text;
    TestCountKind kind;
    int blows;
    const char* plain;
  } cases[] = {
      {"12", TestCountKind::Count, 12, "12"},
      {"12.0", TestCountKind::Count, 12, "12"},
      {"１２", TestCountKind::Count, 12, "12"},
      {"１２．０", TestCountKind::Count, 12, "12"},
      {" 7. ", TestCountKind::Count, 7, "7"},
      {"50/7", TestCountKind::Count, 50, "50/7"},
      {"0", TestCountKind::Count, 0, "0"},
      {"自沈", TestCountKind::SelfSinking, 0, ""},
      {"", TestCountKind::Empty, 0, ""},
      {"12.5", TestCountKind::NotCount, 0, ""},
      {"-3", TestCountKind::NotCount, 0, ""},
      {"-3.0", TestCountKind::NotCount, 0, ""},
      {"1e1", TestCountKind::NotCount, 0, ""},
      {"1e10", TestCountKind::NotCount, 0, ""},
      {"12x", TestCountKind::NotCount, 0, ""},
      {"12回", TestCountKind::NotCount, 0, ""},
      {"約12", TestCountKind::NotCount, 0, ""},
      {"5+1", TestCountKind::NotCount, 0, ""},
      {"10以上", TestCountKind::NotCount, 0, ""},
      {"1O", TestCountKind::NotCount, 0, ""},
  };
  for (const auto& c : cases) {
    const borlex::TestCount r = borlex::ReadSoundingCount(c.text);
    EXPECT_EQ(r.kind, c.kind) << c.text;
    EXPECT_EQ(r.blows, c.blows) << c.text;
    EXPECT_EQ(r.plain, c.plain) << c.text;
  }
}

TEST(SwedishQuantity, LoadAndHalfTurnsByTheNumberRule) {
  const struct {
    const char* load;
    const char* turns;
    bool read;
    double quantity;
  } cases[] = {
      {"1.00", "12", true, 112},   {"0.75", "", true, 75},      {"1.00", "16.7", true, 116.7},
      {"1.00", "１２", true, 112}, {"１．００", "0", true, 100}, {"1.00", "12x", false, 0},
      {"1.00", "12回", false, 0},  {"1.00", "5+1", false, 0},    {"1.00", "10以上", false, 0},
      {"1.00", "1O", false, 0},    {"1.00", "約12", false, 0},   {"1.0kN", "12", false, 0},
      {"", "12", false, 0},        {"x", "", false, 0},
  };
  for (const auto& c : cases) {
    const std::optional<double> q = borlex::SwedishQuantity(c.load, c.turns);
    EXPECT_EQ(q.has_value(), c.read) << c.load << " " << c.turns;
    if (q && c.read) {
      EXPECT_NEAR(*q, c.quantity, 1e-9) << c.load << " " << c.turns;
    }
  }
}
