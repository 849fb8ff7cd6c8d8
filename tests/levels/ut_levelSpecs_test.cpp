/*
 * Checks the per-level settings that SC_setLevelSpecs writes into a ut_nextLevelParams. Exact
 * values are pinned for chosen levels, then a sweep over the game levels compares each one with
 * the row of its chapter. The remaining tests cover reuse of one params object, ids past the last
 * level, and the two helpers SC_setLevelSpecs_chapter and SC_setTimePairs called directly. Most
 * checks read through specsOf, which starts from a new object, and pairsOf, which makes the timer
 * pairs comparable as a vector.
 */
#include "levels/ut_levelSpecs.h"

#include <gtest/gtest.h>

#include <vector>

namespace qvt {
namespace {

using S = ut_levelSpecs;

// Copies just the pairs in use, two ints each (ball count, then delay), so entries behind
// timersNumPairs can't affect a comparison. Three pairs give six ints; none give an empty vector.
std::vector<int> pairsOf(const ut_nextLevelParams& nl) {
  return std::vector<int>(nl.timersPairs, nl.timersPairs + 2 * nl.timersNumPairs);
}

// Each call fills a new object, so a field the setter leaves alone shows its initial value and not
// that of an earlier level.
ut_nextLevelParams specsOf(e_levelId id) {
  ut_nextLevelParams nl;
  S::SC_setLevelSpecs(id, nl);
  return nl;
}

TEST(LevelSpecs, FirstLevelIsTheGentlest) {
  const ut_nextLevelParams nl = specsOf(26);
  EXPECT_EQ(nl.levelId, 26);
  EXPECT_EQ(nl.numBallSpecs, 2);
  EXPECT_EQ(nl.ballSpecs[0], 10);  // red
  EXPECT_EQ(nl.ballSpecs[1], 12);  // yellow
  EXPECT_FLOAT_EQ(nl.ballsSpeed, 0.043f);
  EXPECT_EQ(pairsOf(nl), (std::vector<int>{3, 1200, 4, 2000, 5, 6000}));
  EXPECT_EQ(nl.timersMaxBalls, 5);
  EXPECT_EQ(nl.maskEnergy, 10);
  EXPECT_EQ(nl.userEnergy, 10);
  EXPECT_EQ(nl.threeStarsScore, 172500);
  EXPECT_EQ(nl.attackNormal_maxLevel, 0);
  EXPECT_EQ(nl.attackAttackGraceTimeMs, 10000);
  EXPECT_EQ(nl.attackRandom_factor, 0);
  EXPECT_EQ(nl.attackRandom_level, 0);
  EXPECT_EQ(nl.attackNormal_levelAdd, 0);
}

// One row of expected values. pairs is flat like timersPairs and must hold at least one full pair,
// because the test reads its next to last element.
struct levelCase {
  e_levelId id;
  int colours;
  float speed;
  std::vector<int> pairs;
  int maskEnergy, threeStars, graceMs;
};

// Levels of different chapters with their published values.
TEST(LevelSpecs, LevelsOfSeveralChapters) {
  const levelCase cases[] = {
      {35, 4, 0.043f, {3, 1200, 4, 2000, 6, 4000}, 22, 184500, 10000},
      {36, 3, 0.045f, {3, 1200, 4, 2000, 6, 3500}, 25, 212500, 45000},
      {45, 4, 0.05f, {3, 1200, 4, 2000, 6, 3000, 7, 4000}, 25, 212500, 45000},
      {88, 7, 0.05f, {3, 1200, 4, 2000, 7, 2500, 8, 3000, 10, 4000}, 35, 232500, 30000},
      {158, 5, 0.064f, {3, 1200, 4, 1700, 6, 2000, 10, 2500}, 45, 252500, 20000},
      {188, 8, 0.062f, {3, 1200, 4, 1700, 6, 1700, 10, 2600, 12, 3500}, 45, 252500, 20000},
      {231, 7, 0.0615f, {3, 1200, 4, 1700, 7, 2250, 10, 3300, 14, 4500}, 50, 312500, 0},
      {240, 8, 0.061f, {3, 1200, 4, 1700, 7, 2300, 10, 3300}, 50, 312500, 0},
  };
  for (const levelCase& c : cases) {
    SCOPED_TRACE(c.id);
    const ut_nextLevelParams nl = specsOf(c.id);
    EXPECT_EQ(nl.numBallSpecs, c.colours);
    EXPECT_FLOAT_EQ(nl.ballsSpeed, c.speed);
    EXPECT_EQ(pairsOf(nl), c.pairs);
    // The next to last int is the ball count of the last pair: for level 35, index 4 of six, which
    // is 6.
    EXPECT_EQ(nl.timersMaxBalls, c.pairs[c.pairs.size() - 2]);
    EXPECT_EQ(nl.maskEnergy, c.maskEnergy);
    EXPECT_EQ(nl.threeStarsScore, c.threeStars);
    EXPECT_EQ(nl.attackAttackGraceTimeMs, c.graceMs);
    EXPECT_EQ(nl.attackNormal_maxLevel, c.id <= 35 ? 0 : 1);
  }
  EXPECT_EQ(specsOf(181).threeStarsScore, 252500);
  EXPECT_EQ(specsOf(196).threeStarsScore, 312500);
  EXPECT_EQ(specsOf(226).attackAttackGraceTimeMs, 0);
  EXPECT_EQ(pairsOf(specsOf(233)), (std::vector<int>{3, 1200, 5, 2500, 8, 3800}));
}

// Limits are inclusive. A threeStars of 0 means the chapter has no single score, and the test
// derives it from the mask energy instead.
struct chapterBounds {
  int coloursMin, coloursMax;
  float speedMin, speedMax;
  int pairsMin, pairsMax, mostMin, mostMax, threeStars;
};

// Every game level stays within its chapter's bounds and the shared timer rules.
TEST(LevelSpecs, EveryLevelWithinItsChapter) {
  // Rows are indexed by what SC_getLevelMask returns, so their order matters. A row too few would
  // still compile and be filled with zeros.
  const chapterBounds bounds[ga_levels::NUM_MASKS] = {
      {2, 4, 0.043f, 0.045f, 3, 3, 5, 6, 0},        {3, 4, 0.045f, 0.05f, 3, 4, 6, 7, 212500},
      {4, 5, 0.05f, 0.058f, 4, 4, 7, 9, 222500},    {3, 6, 0.048f, 0.058f, 3, 4, 6, 9, 228500},
      {4, 7, 0.05f, 0.057f, 4, 5, 8, 10, 232500},   {5, 7, 0.052f, 0.06f, 4, 4, 7, 9, 238500},
      {4, 7, 0.052f, 0.06f, 4, 4, 8, 9, 242500},    {5, 8, 0.053f, 0.06f, 4, 4, 9, 10, 242500},
      {6, 8, 0.054f, 0.061f, 4, 4, 8, 10, 242500},  {4, 8, 0.056f, 0.064f, 4, 4, 8, 10, 252500},
      {4, 7, 0.055f, 0.061f, 4, 4, 8, 10, 252500},  {4, 8, 0.055f, 0.062f, 4, 5, 8, 12, 252500},
      {4, 8, 0.055f, 0.0615f, 4, 4, 8, 10, 312500}, {6, 8, 0.057f, 0.062f, 4, 4, 9, 10, 312500},
      {5, 8, 0.06f, 0.0625f, 3, 5, 8, 14, 312500},
  };
  for (e_levelId id = ga_levels::FIRST_GAME_LEVEL; id < ga_levels::NUM_LEVELS; ++id) {
    SCOPED_TRACE(id);
    const chapterBounds& b = bounds[ga_levels::SC_getLevelMask(id)];
    const ut_nextLevelParams nl = specsOf(id);
    EXPECT_GE(nl.numBallSpecs, b.coloursMin);
    EXPECT_LE(nl.numBallSpecs, b.coloursMax);
    // The small margin keeps a speed that sits exactly on a bound from failing through float
    // rounding.
    EXPECT_GE(nl.ballsSpeed, b.speedMin - 1e-6f);
    EXPECT_LE(nl.ballsSpeed, b.speedMax + 1e-6f);
    EXPECT_GE(nl.timersNumPairs, b.pairsMin);
    EXPECT_LE(nl.timersNumPairs, b.pairsMax);
    EXPECT_GE(nl.timersMaxBalls, b.mostMin);
    EXPECT_LE(nl.timersMaxBalls, b.mostMax);
    EXPECT_EQ(nl.userEnergy, 10);
    // Without a fixed score, each point of mask energy adds 1000: level 35 has energy 22, so
    // 162500 + 22000 = 184500.
    if (b.threeStars > 0)
      EXPECT_EQ(nl.threeStarsScore, b.threeStars);
    else
      EXPECT_EQ(nl.threeStarsScore, 162500 + 1000 * nl.maskEnergy);
    const std::vector<int> p = pairsOf(nl);
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 1200);
    // The second delay is 2000 up to level 144 and again at 151, 2200 at 205, and 1700 elsewhere.
    // Level 233 is exempt below because its second pair is 5, 2500.
    const int secondDelay = id <= 144 || id == 151 ? 2000 : id == 205 ? 2200 : 1700;
    if (id != 233) {
      EXPECT_EQ(p[2], 4);
      EXPECT_EQ(p[3], secondDelay);
    }
    // Steps over the counts only, since delays may repeat: level 188 has 1700 twice.
    for (size_t i = 2; i < p.size(); i += 2) EXPECT_GT(p[i], p[i - 2]) << "ball counts rise";
  }
}

// The map prepares one level after another in the same statics: nothing of an earlier level
// leaks into the next one.
TEST(LevelSpecs, PreparingALevelReplacesTheLastOne) {
  ut_nextLevelParams nl;
  // Level 188 uses more colours and more pairs than 26, so leftovers would show in the counts.
  S::SC_setLevelSpecs(188, nl);
  S::SC_setLevelSpecs(26, nl);
  const ut_nextLevelParams fresh = specsOf(26);
  EXPECT_EQ(nl.numBallSpecs, fresh.numBallSpecs);
  EXPECT_EQ(nl.ballsSpeed, fresh.ballsSpeed);
  EXPECT_EQ(pairsOf(nl), pairsOf(fresh));
  EXPECT_EQ(nl.timersMaxBalls, fresh.timersMaxBalls);
  EXPECT_EQ(nl.maskEnergy, fresh.maskEnergy);
  EXPECT_EQ(nl.threeStarsScore, fresh.threeStarsScore);
  EXPECT_EQ(nl.attackNormal_maxLevel, fresh.attackNormal_maxLevel);
  EXPECT_EQ(nl.attackAttackGraceTimeMs, fresh.attackAttackGraceTimeMs);
}

TEST(LevelSpecs, IdsOutsideTheGameLevels) {
  // Past the catalogue only the id, the colour order and the random attacks are set.
  const ut_nextLevelParams none = specsOf(241);
  EXPECT_EQ(none.levelId, 241);
  EXPECT_EQ(none.ballSpecs[8], 16);
  EXPECT_EQ(none.attackRandom_factor, 0);
  EXPECT_LT(none.ballsSpeed, 0.0f);
  EXPECT_EQ(none.numBallSpecs, 0);
  // A chapter given a level not its own sets its constants and the score, nothing per level.
  ut_nextLevelParams nl = specsOf(26);
  // nl already holds level 26, which makes visible what the chapter call overwrites: the energy
  // goes from 10 to 50 while the two colours and the pairs remain.
  S::SC_setLevelSpecs_chapter(12, 26, nl);
  EXPECT_EQ(nl.maskEnergy, 50);
  EXPECT_EQ(nl.threeStarsScore, 312500);
  EXPECT_EQ(nl.attackAttackGraceTimeMs, 20000);
  EXPECT_EQ(nl.numBallSpecs, 2);
  EXPECT_EQ(pairsOf(nl), pairsOf(specsOf(26)));
}

TEST(LevelSpecs, TimePairsKeepTheLastCountAsMostBalls) {
  ut_nextLevelParams nl;
  const int pairs[] = {1, 1000, 6, 3000};
  // The last argument counts pairs, not ints: 2 for these four values.
  S::SC_setTimePairs(nl, pairs, 2);
  EXPECT_EQ(nl.timersNumPairs, 2);
  EXPECT_EQ(nl.timersMaxBalls, 6);
  EXPECT_EQ(pairsOf(nl), (std::vector<int>{1, 1000, 6, 3000}));
}

}  // namespace
}  // namespace qvt
