// The mask: its body against its outline, where it hangs, hits with their sounds and joint
// softening, attacks and their grace time, the under-mask opacity.
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "framework/dy_angularJoint.h"
#include "framework/sfx_controller.h"
#include "mask_fixture.h"
#include "play/go_maskShapes.h"
#include "render/dr_controller.h"

namespace qvt::test {
namespace {

using Mask = MaskFixture;

// The fixtures' vertices, sorted, against the outline's convex pieces scaled to metres.
TEST_F(Mask, BodyIsTheOutlinePiecesScaledToMetresWithItsOwnMass) {
  // Each round deletes its mask before the next one is made, so SC_currMask must be null at the
  // end of every round.
  for (int m : {0, 8, 13}) {
    SCOPED_TRACE(m);
    auto* mask = new go_mask(m, go_mask::MODE_HISCORES);
    go_maskShape shape;
    go_maskShapes::fill(m, shape);
    const std::vector<ut_maskPoly> pieces = go_maskShapes::physicsPieces(shape);
    // 0.025 is one metre per 40 units. The picture offsets below are in units again, which is why
    // they multiply k by 40.
    const float k = go_mask::E_MASKS_BMPZOOM[size_t(m)] * 0.025f;
    std::vector<std::vector<std::pair<float, float>>> expected, got;
    for (const ut_maskPoly& p : pieces) {
      expected.emplace_back();
      for (const vecf2& v : p) expected.back().push_back({v.x * k, v.y * k});
      // Box2D may reorder a polygon's vertices when it builds the hull, so both sides are sorted
      // before they are compared.
      std::sort(expected.back().begin(), expected.back().end());
    }
    for (b2Fixture* f = mask->getBody()->GetFixtureList(); f; f = f->GetNext()) {
      auto* poly = static_cast<b2PolygonShape*>(f->GetShape());
      got.emplace_back();
      for (int i = 0; i < poly->m_count; ++i) got.back().push_back({poly->m_vertices[i].x, poly->m_vertices[i].y});
      std::sort(got.back().begin(), got.back().end());
      EXPECT_FLOAT_EQ(f->GetRestitution(), 1.0f);
      // The pointer is cast to go_base_dynamic first, as the address of a base part can differ
      // from that of the whole object.
      EXPECT_EQ(f->GetBody()->GetUserData().pointer, reinterpret_cast<uintptr_t>(static_cast<go_base_dynamic*>(mask)));
    }
    ASSERT_EQ(got.size(), expected.size());
    // Fixtures are matched in any order, because Box2D puts each new one at the head of the body's
    // list. The equal counts checked above rule out extra pieces.
    for (const auto& e : expected) {
      const bool found = std::any_of(got.begin(), got.end(), [&](const auto& g) {
        if (g.size() != e.size()) return false;
        for (size_t i = 0; i < g.size(); ++i)
          if (std::fabs(g[i].first - e[i].first) > 1e-4f || std::fabs(g[i].second - e[i].second) > 1e-4f) return false;
        return true;
      });
      EXPECT_TRUE(found);
    }
    // Three different outlines give the same mass and inertia, so these are set for the body and
    // do not follow from the area of its pieces.
    EXPECT_FLOAT_EQ(mask->getBody()->GetMass(), 5.0f);
    EXPECT_NEAR(mask->getBody()->GetInertia(), 2.3f, 1e-5f);
    // The picture's centre sits off the body by the picture centre minus the outline centre.
    const vecf2 cm = go_mask::E_MASKS_CM[size_t(m)];
    EXPECT_NEAR(mask->dyPicture.getX() - mask->getPos().x, (128 - cm.x) * k * 40, 1e-3f);
    EXPECT_NEAR(mask->dyPicture.getY() - mask->getPos().y, (128 - cm.y) * k * 40, 1e-3f);
    mask->deleteAtFrameEnd();
    G_goC->doDeleteAtFrameEnd();
    EXPECT_EQ(go_mask::SC_currMask, nullptr);
  }
}

TEST_F(Mask, StillMasksStandAtTheirPlacesAndALevelMaskHangsAtHome) {
  auto* hiscores = new go_mask(go_mask::MASK_03, go_mask::MODE_HISCORES);
  EXPECT_NEAR(hiscores->getPos().x, 120, 1e-3f);
  EXPECT_NEAR(hiscores->getPos().y, 90, 1e-3f);
  hiscores->deleteAtFrameEnd();
  auto* loading = new go_mask(go_mask::MASK_03, go_mask::MODE_LOADING);
  EXPECT_NEAR(loading->getPos().x, (G_drC->viewMinX + G_drC->viewMaxX) / 2, 1e-3f);
  EXPECT_NEAR(loading->getPos().y, 250, 1e-3f);
  loading->deleteAtFrameEnd();
  G_goC->doDeleteAtFrameEnd();

  auto* mask = new go_mask(go_mask::MASK_02, go_mask::MODE_LEVEL);
  // It starts right of the view and springs home; without its drift it comes to rest there.
  EXPECT_GT(mask->getPos().x, G_drC->viewMaxX);
  mask->kineMover.setPatrolArea({0, 0});
  // 900 frames of 16 ms are 14.4 s for the springs to settle. The mask may still be a unit off
  // because it hangs on spring joints, whereas the home position is computed and checked closely.
  frames(900);
  const vecf2 home = mask->getHome_basePos();
  EXPECT_NEAR(home.y, 250, 1e-3f);
  EXPECT_NEAR(home.x, G_drC->viewMaxX - 0.5f * mask->getHome_patrolArea().x - 30, 1e-3f);
  EXPECT_NEAR(mask->getPos().x, home.x, 1.0f);
  EXPECT_NEAR(mask->getPos().y, home.y, 1.0f);
  EXPECT_NEAR(mask->getBody()->GetAngle(), 0, 0.01f);
}

TEST_F(Mask, AHitSoftensTheJointsByTheFlaskEnergyAndPlaysItsSounds) {
  auto* mask = new go_mask(go_mask::MASK_01, go_mask::MODE_LEVEL);
  // Energy counts up to 0.7 and is capped there, so 0.9 and 0.7 give the same result. At 0.35 the
  // share is one half: 1.0 + 3.8 / 2 = 2.9 Hz for the distance joint and 1.5 + 1.8 / 2 = 2.4 Hz
  // for the angular one.
  struct Case {
    float energy, distHz, angHz;
  } cases[] = {{0.9f, 4.8f, 3.3f}, {0.7f, 4.8f, 3.3f}, {0.35f, 2.9f, 2.4f}, {0.0f, 1.0f, 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.energy);
    maskFlask->targetEnergy = c.energy;
    // The queue is not emptied between cases, so the new sound is counted against the number
    // already waiting.
    const int queued = G_sfxC->getNumDelayedInQueue();
    mask->hit(ball_specs::SC_getBall(ball_specs::BALL_RED));
    EXPECT_NEAR(mask->distJointHz, c.distHz, 1e-4f);
    EXPECT_NEAR(mask->angJoint->GetFrequency(), c.angHz, 1e-4f);
    // The stiffness is the distance joint's spring at that frequency for the mask's mass.
    float stiffness = 0, damping = 0;
    // The kinematic body has no mass, so Box2D uses the mask's 5 alone. The stiffness runs from
    // about 197 at 1 Hz to about 4548 at 4.8 Hz, hence the relative tolerance below.
    b2LinearStiffness(stiffness, damping, c.distHz, 0, mask->getKinematicBody(), mask->getBody());
    EXPECT_NEAR(mask->distJoint->GetStiffness(), stiffness, stiffness * 1e-4f);
    EXPECT_GE(G_sfxC->getNumDelayedInQueue(), queued + 1);  // a bongo after up to 99 ms
  }
}

TEST_F(Mask, GoodHitsInQuickSuccessionGruntFromTheThird) {
  constexpr int R = ball_specs::BALL_RED, RAINBOW = ball_specs::BALL_RAINBOW;
  auto* mask = new go_mask(go_mask::MASK_01, go_mask::MODE_LEVEL);
  // Hits 3 s apart belong to one series and a 5 s gap starts a new one. The rainbow ball would be
  // the third hit of the second series but stays silent, and the red one after it does not grunt
  // either, so the rainbow ball breaks the series.
  struct Step {
    int waitMs;
    int kind;
    bool grunts;
  } steps[] = {{5000, R, false}, {3000, R, false}, {3000, R, true}, {3000, R, true},
               {5000, R, false}, {3000, R, false}, {3000, RAINBOW, false}, {3000, R, false}};
  int n = 0;
  for (const Step& st : steps) {
    SCOPED_TRACE(n++);
    frames(st.waitMs / 20, 20);
    // Cleared after the wait and right before the hit, so that the count below holds this hit's
    // sounds and nothing older.
    G_sfxC->clearDelayedQueue();
    mask->hit(ball_specs::SC_getBall(st.kind));
    // Bongos: one or two; grunts add three.
    const int queued = G_sfxC->getNumDelayedInQueue();
    // Four separates the cases: without grunts there are at most two sounds, with them at least 1
    // + 3.
    EXPECT_EQ(queued >= 4, st.grunts) << queued;
  }
}

TEST_F(Mask, AttacksWaitForTheGraceTimeAndTakeTheirLevel) {
  auto* mask = new go_mask(go_mask::MASK_05, go_mask::MODE_LEVEL);
  // The attack refused after 5 s does not restart the wait: 4 s later, 9 s after the last one that
  // took place, the next goes through. The level is a + 1, but no more than 4, so 5 gives level 4.
  struct Step {
    int waitMs, a;
    const char* logged;  // null: no attack
  } steps[] = {{8100, 5, "unstableBall at level 4"}, {5000, 1, nullptr}, {4000, 0, "unstableBall at level 1"},
               {8100, 2, "unstableBall at level 3"}};
  for (const Step& st : steps) {
    frames(st.waitMs / 20, 20);
    // Opened after the waiting frames, so lines logged by them cannot be taken for the attack's.
    LogCapture log;
    mask->attack(st.a);
    if (st.logged) EXPECT_TRUE(log.contains(st.logged)) << st.logged;
    else EXPECT_TRUE(log.lines().empty());
  }
  auto* first = new go_mask(go_mask::MASK_01, go_mask::MODE_HISCORES);
  // 12 s is well past the grace time, so the silence that follows cannot come from the wait.
  frames(600, 20);
  LogCapture log;
  first->attack(3);  // the first mask has no material
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(Mask, BallsUnderTheMaskShowTheirCopyByDistanceDuringPlay) {
  auto* mask = new go_mask(go_mask::MASK_01, go_mask::MODE_HISCORES);
  const vecf2 c = mask->getPos();
  // Full up to 60 units from the centre and gone at 80, whatever the direction. The offset (40,
  // 60) is 72.1 units away, a little beyond 70, so its 110 lies below 137.
  struct Case {
    vecf2 offset;
    int alpha;
  } cases[] = {{{0, 0}, 255}, {{0, 60}, 255}, {{0, 70}, 137}, {{-70, 0}, 137}, {{0, 80}, 0},
               {{40, 60}, 110}, {{0, 120}, 0}};
  playing();
  for (const Case& k : cases) EXPECT_EQ(mask->getBallUnderAlpha(c + k.offset), k.alpha) << k.offset.x << "," << k.offset.y;
  // The probe stays the current scene but no longer reports mode 3, so even the centre, 255
  // before, gives 0.
  play.mode = 0;
  EXPECT_EQ(mask->getBallUnderAlpha(c), 0);
}

TEST_F(Mask, StaticLookUpsFallBackToTheFirstMask) {
  EXPECT_STREQ(go_mask::SC_getItxFileName(14), "json/back/itx_15_sarimon.json");
  EXPECT_STREQ(go_mask::SC_getItxFileName(15), "json/back/itx_01_train.json");
  EXPECT_STREQ(go_mask::SC_getItxFileName(-1), "json/back/itx_01_train.json");
  EXPECT_STREQ(go_mask::SC_plenix_getGlobalScoresName(9), "qelvar_lead_ma10");
  EXPECT_STREQ(go_mask::SC_plenix_getGlobalScoresName(99), "qelvar_lead_ma01");
  // SC_getMask_N turns a number counted from 1 into an index counted from 0, and SC_getN_mask goes
  // the other way. The file names take the index: 14 is the last one, 15 and -1 fall back to the
  // first.
  EXPECT_EQ(go_mask::SC_getMask_N(15), 14);
  EXPECT_EQ(go_mask::SC_getMask_N(1), 0);
  EXPECT_EQ(go_mask::SC_getN_mask(0), 1);
  EXPECT_EQ(go_mask::SC_getMaaskAttackId(0), 0);
  EXPECT_EQ(go_mask::SC_getMaaskAttackId(7), 7);
  EXPECT_EQ(go_mask::getEGT_name(15), 0);
}

}  // namespace
}  // namespace qvt::test
