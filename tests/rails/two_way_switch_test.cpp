// The two-way switch: its transition table with the links of every internal rail end, the busy
// check's choice of target, refusals, the replayed tap, chains, geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "framework/sc_controller.h"
#include "play/go_mask.h"
#include "rails_fixture.h"
#include "render/dr_offsetPoly.h"
#include "render/dr_poly.h"

namespace qvt::test {
namespace {

using S = go_railSwitch_n2;

class TwoWaySwitch : public RailsFixture {
 protected:
  // Links as the tables give them: the side each internal rail's prev leads to, and the internal
  // rail each adjacent rail enters.
  static void expectLinks(S* s, const int prevSides[4], int enters0, int enters1) {
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE("internal rail " + std::to_string(i));
      EXPECT_EQ(s->internal[i]->rail->prev, s->adjacent[prevSides[i]]);
      // Pairs (0, 1) and (2, 3) are joined end to end in every state.
      EXPECT_EQ(s->internal[i]->rail->next, s->internal[i ^ 1]->rail);
      EXPECT_TRUE(s->internal[i]->rail->reverseAtEnd);
    }
    EXPECT_EQ(s->adjacent[0]->next, s->internal[enters0]->rail);
    EXPECT_EQ(s->adjacent[1]->next, s->internal[enters1]->rail);
  }
  // Rest geometry: each internal rail begins at the side its prev leads to.
  static void expectRailsBeginAtTheirSides(S* s, const int prevSides[4]) {
    for (int i = 0; i < 4; ++i) {
      const vecf2 side = s->getSidePosition(prevSides[i]);
      const vecf2 begin = s->internal[i]->shape->spline.cp[0];
      EXPECT_NEAR((begin - side).length(), 0, 1e-3) << "internal rail " << i;
    }
  }
  S* toLoopBack(S* s) {
    s->simulateMouseClick();
    runMove(s);
    EXPECT_EQ(s->state, S::ST_LOOPBACK);
    return s;
  }
};

constexpr int THROUGH_PREV[4] = {0, 1, 1, 0};
constexpr int LOOPBACK_PREV[4] = {0, 0, 1, 1};

TEST_F(TwoWaySwitch, TransitionTableWithLinksDuringAndAfterTheMove) {
  struct Case {
    const char* name;
    bool fromLoopBack;
    std::vector<int> occupied;  // internal rails holding a ball when tapped
    S::e_rs_n2_state target;
    int movePrev[4];
    int moveEnters0, moveEnters1;
    S::e_rs_n2_state rest;
  } cases[] = {
      {"through to loop-back", false, {}, S::ST_T_TO_LB, {1, 1, 0, 0}, 3, 1, S::ST_LOOPBACK},
      {"through is never refused", false, {0, 1, 2, 3}, S::ST_T_TO_LB, {1, 1, 0, 0}, 3, 1, S::ST_LOOPBACK},
      {"loop-back, all free", true, {}, S::ST_THROUGH, {0, 1, 1, 0}, 0, 2, S::ST_THROUGH},
      {"loop-back, rail 1 taken", true, {1}, S::ST_LB_TO_T1, {1, 0, 0, 1}, 1, 0, S::ST_THROUGH},
      {"loop-back, rails 0 and 3 taken", true, {0, 3}, S::ST_LB_TO_T2, {0, 1, 0, 1}, 0, 1, S::ST_THROUGH},
      {"loop-back, rails 1 and 2 taken", true, {1, 2}, S::ST_LB_TO_T3, {1, 0, 1, 0}, 1, 0, S::ST_THROUGH},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    S* s = twoWay({500, 300});
    if (c.fromLoopBack) toLoopBack(s);
    for (int r : c.occupied) addBall(s->internal[r]->rail, 0.5f, 0);
    ASSERT_TRUE(s->try_baseSwitchToNextState());
    EXPECT_EQ(s->state, c.target);
    EXPECT_TRUE(s->isSwitching);
    expectLinks(s, c.movePrev, c.moveEnters0, c.moveEnters1);
    // Part-way the internal rails are between their shapes.
    runFrames(s, 5);
    EXPECT_NE(s->ramps[0], nullptr);
    runMove(s);
    EXPECT_FALSE(s->isSwitching);
    EXPECT_EQ(s->state, c.rest);
    const bool through = c.rest == S::ST_THROUGH;
    expectLinks(s, through ? THROUGH_PREV : LOOPBACK_PREV, 0, through ? 1 : 2);
    expectRailsBeginAtTheirSides(s, through ? THROUGH_PREV : LOOPBACK_PREV);
    balls->removeAllBalls(false);
  }
}

TEST_F(TwoWaySwitch, ThroughToLoopBackKeepsTheBallsOfRailZeroAtSideZero) {
  S* s = twoWay({500, 300});
  gu_railSpline* rail0 = s->internal[0];
  gu_railSpline* rail3 = s->internal[3];
  go_ball* b = addBall(rail0->rail, 0.4f, 0);
  const vecf2 before = railPoint(b);
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  // Rail 3 has rail 0's shape at the tap: the ball does not jump.
  EXPECT_EQ(b->rail, rail3->rail);
  EXPECT_NEAR((railPoint(b) - before).length(), 0, 1e-3);
  runMove(s);
  // Rail 3 became the loop's first rail at side 0.
  EXPECT_EQ(s->internal[0], rail3);
  EXPECT_EQ(b->rail->prev, s->adjacent[0]);
}

TEST_F(TwoWaySwitch, ABusyLoopBackRefusesAndGivesItsBallsGrace) {
  for (std::vector<int> taken : {std::vector<int>{0, 1}, std::vector<int>{2, 3}}) {
    S* s = toLoopBack(twoWay({500, 300}));
    for (int r : taken) addBall(s->internal[r]->rail, 0.5f, 0);
    EXPECT_FALSE(s->try_baseSwitchToNextState());
    EXPECT_EQ(s->state, S::ST_LOOPBACK);
    EXPECT_FALSE(s->isSwitching);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(balls->balls[balls->balls.size() - 1 - i]->graceEndMs, G_gaC->gameMs + 4000);
    EXPECT_EQ(s->outline->state, DR_STATE_SHOWN);
    balls->removeAllBalls(false);
  }
}

TEST_F(TwoWaySwitch, ApproachingBallsAreHeldOrKeepTheirEntry) {
  // One ball approaching side 0 while every rail is free: not held, and the move keeps rail 0
  // (the entry of side 0) in place, so target 1 (rails 0 and 2 swing) is not chosen.
  S* s = toLoopBack(twoWay({500, 300}));
  go_ball* near = addBall(s->adjacent[0], 0.9f, 0.1f);
  ASSERT_TRUE(s->try_baseSwitchToNextState());
  EXPECT_FALSE(balls->isBallDelayed(near));
  EXPECT_FALSE(s->freeFlags[0]);
  EXPECT_EQ(s->state, S::ST_THROUGH);
  runMove(s);

  // With a rail taken, an approaching ball is held back, and let go when the move ends.
  S* t = toLoopBack(twoWay({700, 300}));
  addBall(t->internal[3]->rail, 0.5f, 0);
  go_ball* coming = addBall(t->adjacent[1], 0.8f, 0.1f);
  ASSERT_TRUE(t->try_baseSwitchToNextState());
  EXPECT_TRUE(balls->isBallDelayed(coming));
  runMove(t);
  EXPECT_FALSE(balls->isBallDelayed(coming));

  // A ball far away or heading off does not count.
  S* u = toLoopBack(twoWay({300, 300}));
  addBall(u->adjacent[0], 0.1f, 0.1f);
  addBall(u->adjacent[1], 0.95f, -0.1f);
  u->checkIfQuadrantsHaveBalls_delayBalls();
  for (bool f : u->freeFlags) EXPECT_TRUE(f);
}

TEST_F(TwoWaySwitch, GatesRefusalsAndTheReplayedTap) {
  S* s = twoWay({500, 300});
  // Gates that do nothing at all, not even the outline flash.
  s->isClickable = false;
  s->simulateMouseClick();
  s->isClickable = true;
  G_gaC->pauseState = 1;
  s->simulateMouseClick();
  G_gaC->pauseState = 0;
  EXPECT_FALSE(s->isSwitching);
  EXPECT_NE(s->outline->state, DR_STATE_SHOWN);

  // Locked: the busy answer although the switch is free; the locker hears of it.
  auto* locker = new go_switchLocker(s, 30000, 0, {0, 0}, 0);
  objects.push_back(locker);
  s->prelockSwitchByAttack(locker);
  s->lockSwitchByAttack();
  EXPECT_EQ(s->internal[0]->drawing->color, gu_railSpline::RAILCOLOR_INTERNAL_LOCKED);
  s->simulateMouseClick();
  EXPECT_FALSE(s->isSwitching);
  EXPECT_EQ(locker->clicksWhileLocked, 1);
  s->unlockSwitchByAttack(false);
  EXPECT_EQ(s->internal[0]->drawing->color, gu_railSpline::RAILCOLOR_INTERNAL);

  // Taps during a move are remembered once and replayed when it ends.
  const int clicks = go_railSwitch::SC_switchesClickedThisLevel;
  s->simulateMouseClick();
  runFrames(s, 3);
  s->simulateMouseClick();
  s->simulateMouseClick();
  EXPECT_TRUE(s->clickedWhileSwitching);
  EXPECT_EQ(go_railSwitch::SC_switchesClickedThisLevel, clicks + 1);
  for (int i = 0; i < 100 && s->clickedWhileSwitching; ++i) s->prePaint();
  // The replay started the move back to through at once.
  EXPECT_FALSE(s->clickedWhileSwitching);
  EXPECT_TRUE(s->isSwitching);
  EXPECT_EQ(s->state, S::ST_THROUGH);
  EXPECT_EQ(go_railSwitch::SC_switchesClickedThisLevel, clicks + 2);
  runMove(s);
  EXPECT_FALSE(s->isSwitching);

  // Silent switches do not count; fast mode ends in the first frame.
  s->isSilent = true;
  s->fastMode = true;
  s->simulateMouseClick();
  runFrames(s, 1);
  EXPECT_FALSE(s->isSwitching);
  EXPECT_EQ(s->state, S::ST_LOOPBACK);
  EXPECT_EQ(go_railSwitch::SC_switchesClickedThisLevel, clicks + 2);
}

TEST_F(TwoWaySwitch, AChainTriesTheSlaveFirstAndFinishesTogether) {
  // A tap on the slave goes to its root master; both move and finish in one frame.
  S* m = twoWay({300, 300});
  S* sl = twoWay({700, 300});
  m->setMastersClicksTo(sl);
  sl->fastMode = true;  // the slave's move ends first and waits for the master's
  sl->simulateMouseClick();
  EXPECT_TRUE(m->isSwitching);
  EXPECT_TRUE(sl->isSwitching);
  runFrames(sl, 3);
  EXPECT_TRUE(sl->isSwitching);
  EXPECT_EQ(sl->ramps[0], nullptr);
  runMove(m);
  EXPECT_FALSE(sl->isSwitching);
  EXPECT_EQ(m->state, S::ST_LOOPBACK);
  EXPECT_EQ(sl->state, S::ST_LOOPBACK);

  // A busy slave stops the chain; a busy master lets the slave move alone.
  addBall(sl->internal[0]->rail, 0.5f, 0);
  addBall(sl->internal[1]->rail, 0.5f, 0);
  m->simulateMouseClick();
  EXPECT_FALSE(m->isSwitching);
  EXPECT_FALSE(sl->isSwitching);
  balls->removeAllBalls(false);
  addBall(m->internal[2]->rail, 0.5f, 0);
  addBall(m->internal[3]->rail, 0.5f, 0);
  sl->simulateMouseClick();
  EXPECT_FALSE(m->isSwitching);
  EXPECT_TRUE(sl->isSwitching);
}

TEST_F(TwoWaySwitch, GeometryTablesAndSides) {
  // Scaled tables: the sides at +-24 units, the loops grown by 1.2 from their side.
  EXPECT_EQ(S::b_r01_a[0], vecf2(0, -24));
  EXPECT_NEAR(S::b_c00_a[1].y, -11.7644f, 1e-3);
  EXPECT_NEAR(S::b_c00_a[2].x, -8.4802f, 1e-3);
  EXPECT_NEAR(S::b_c00_a[3].y, -4.5130f, 1e-3);
  // Every move path ends where the target shape has the point.
  EXPECT_NEAR((S::m_r01ab_c11ba_a[2][3] - S::b_c11_b[2]).length(), 0, 0.01f);
  EXPECT_NEAR((S::m_c00ab_r01ab_b[1][0] - S::b_c00_b[1]).length(), 0, 0.01f);

  S* s = twoWay({100, 100});
  s->place.setOrient(std::numbers::pi_v<float> / 2);
  s->reInit();
  const vecf2 side1 = s->getSidePosition(1);
  EXPECT_NEAR(side1.x, 76, 1e-3);
  EXPECT_NEAR(side1.y, 100, 1e-3);
  EXPECT_TRUE(s->getIsAtInitialPosOrCompatible());
}

}  // namespace
}  // namespace qvt::test

namespace qvt::test {
namespace {

// Level play, as far as the mask can tell.
class sc_playing : public sc_base {
 public:
  int getSceneType() override { return 0; }
  int getSceneMode() override { return 3; }
};

TEST_F(TwoWaySwitch, CopiesAboveTheMaskFollowItsCover) {
  S* s = twoWay({500, 300});
  sc_playing playing;
  sc_base* scene = G_scC->currentScene;
  G_scC->currentScene = &playing;
  auto* mask = new go_mask(go_mask::MASK_01, go_mask::MODE_HISCORES);
  struct Step {
    vecf2 maskCentre;
    bool copies;
    int alpha;  // of the copies, when they exist
  } steps[] = {{{500, 300}, true, 255}, {{570, 300}, true, 0}, {{700, 300}, false, 0}, {{520, 300}, true, 255}};
  for (const Step& st : steps) {
    mask->dyMask.forcePos(st.maskCentre);
    s->prePaint();
    EXPECT_EQ(s->hasUnderMaskCopies(), st.copies) << st.maskCentre.x;
    if (!st.copies) continue;
    for (int i = 0; i < 4; ++i) ASSERT_NE(s->underMaskPolys[i], nullptr);
    const int a = s->underMaskSprite->color.a;
    if (st.alpha == 255) EXPECT_EQ(a, 255);
    else EXPECT_TRUE(a > 0 && a < 255) << a;
    EXPECT_EQ(s->underMaskPolys[0]->color.a, a);
  }
  mask->deleteAtFrameEnd();
  G_goC->doDeleteAtFrameEnd();
  G_scC->currentScene = scene;
  s->prePaint();
  EXPECT_FALSE(s->hasUnderMaskCopies());
}

TEST_F(TwoWaySwitch, FailedTapFlashesTheBorderOnce) {
  const size_t effects = G_goC->fx.effects.size();
  go_railSwitch::SC_fx_failedClick();  // no switch yet: only the sound
  EXPECT_EQ(G_goC->fx.effects.size(), effects);
  twoWay({500, 300});
  go_railSwitch::SC_fx_failedClick();
  EXPECT_EQ(go_railSwitch::SC_dr_clickShowFailed_poly->state, DR_STATE_SHOWN);
  go_railSwitch::SC_fx_failedClick();
  EXPECT_EQ(G_goC->fx.effects.size(), effects + 1);
}

}  // namespace
}  // namespace qvt::test
