// Object effects over time: the value each kind sets at the start, in the middle and at the end,
// when it ends itself, what happens to curves it made or borrowed, and how effects and delayed
// deletions go with their owner.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "framework/dy_base.h"
#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/gofx_alphaRamp.h"
#include "framework/gofx_delayedDelete.h"
#include "framework/gofx_drShowHide.h"
#include "framework/gofx_glow.h"
#include "framework/gofx_splineSpringMove.h"
#include "framework/gofx_springZoom.h"
#include "levels/ga_controller_ii.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_line.h"
#include "render/dr_sprite.h"
#include "support/game_fixture.h"

namespace qvt::test {

namespace {

// An owner that hears about its effects' ends.
class Owner : public go_base {
 public:
  // Stores the bare address of an effect that is going away. The tests compare these addresses and
  // never follow them, so entries may outlive the effects.
  void goFxBeingDeleted(gofx_base* e) override { told.push_back(e); }
  std::vector<gofx_base*> told;
};

}  // namespace

// Gives each test an owner and one target for each kind of drawable the effects write to. Time
// moves only when a test calls pass() or frame(), so every value can be checked at an exact
// millisecond.
class Effects : public ControllerFixture {
 public:
  void SetUp() override {
    ControllerFixture::SetUp();
    settle();
    owner = new Owner();
    dr_material* m = dr_line_basic::dr_LINES_MATERIAL_BLEND;
    holder.setPos(300, 300);
    bmp = new dr_bitmapColored(holder, 40, false, {50, 50}, m, {0, 0}, {1, 1}, {255, 255, 255, 255});
    sprite = new dr_sprite_colored(holder, 40, false, {50, 50}, m, &sheet, {255, 255, 255, 255});
    line = new dr_line(40, false, {255, 255, 255, 255}, {0, 0}, {100, 0}, DR_LWF_6, 1.f, 0.5f, m);
  }
  void TearDown() override {
    // Tests that see the owner deleted set it to nullptr, so its existence is checked before it is
    // used.
    if (G_goC->doesObjectStillExists(owner)) owner->deleteAtFrameEnd();
    G_goC->doDeleteAtFrameEnd();
    // The drawables go last. Effects still running point at them, and those effects leave with the
    // owner.
    for (dr_base* d : {static_cast<dr_base*>(bmp), static_cast<dr_base*>(sprite), static_cast<dr_base*>(line)})
      G_drC->deleteObject(d);
    ControllerFixture::TearDown();
  }
  // One effects pass of ms.
  void pass(int ms) {
    // The step takes its elapsed time from the controller, so the time must be set first. Only the
    // effects advance here; frame() is used where deletions at the frame's end matter.
    gc->frameMs = ms;
    G_goC->fx.step();
  }
  // Searches by address without touching the effect, so it may be asked about one that is already
  // deleted. Create no new effect between an end and this question, as it could get the same
  // address.
  bool alive(gofx_base* e) const {
    const auto& v = G_goC->fx.effects;
    return std::find(v.begin(), v.end(), e) != v.end();
  }

  Owner* owner = nullptr;
  dy_base holder;
  ut_dr_spriteCoords sheet{1, DR_SPRITE_BY_ROW, 1};
  dr_bitmapColored* bmp = nullptr;
  dr_sprite_colored* sprite = nullptr;
  dr_line* line = nullptr;
  ut_guiButton quad{{300, 300}, {40, 20}, 1, 10};
};

TEST_F(Effects, EachKindOverTime) {
  struct Sample {
    int ms;
    float value;
  };
  // The effect is built by a function, not stored ready made, because constructing it already
  // starts it and sets the target's first value. All cases share the same targets, so they have to
  // run one after another.
  struct Case {
    const char* name;
    std::function<gofx_base*(Effects&)> make;
    std::function<float(Effects&)> read;
    int stepMs;
    std::vector<Sample> samples;  // at these elapsed times (multiples of stepMs)
    int endMs;                    // the pass in which it ends; 0: it does not end by itself
  };
  const ut_springFx* preset = ut_springFx::SC_spr_freq15_damp09;
  // Alpha rates are milliseconds per unit: at 2, 200 ms gives 100 and 255 is reached at 510, with
  // the end one pass later. The two-cycle pulse waits 100 ms, then each 300 ms cycle ends in the
  // pass beyond it, at 410 and 720. The second cycle therefore starts at 410, and 420 reads 1.1, a
  // tenth of the way up.
  const Case cases[] = {
      {"bitmap alpha up by rate",
       [](Effects& f) { return new gofx_bmpAlphaRamp(f.owner, f.bmp, 0, 255, 2); },
       [](Effects& f) { return float(f.bmp->color.a); },
       2, {{0, 0}, {200, 100}, {510, 255}, {512, 255}}, 512},
      {"line alpha down by rate",
       [](Effects& f) { return new gofx_lineAlphaRamp(f.owner, f.line, 200, 100, 5); },
       [](Effects& f) { return float(f.line->color.a); },
       5, {{0, 200}, {250, 150}, {500, 100}, {505, 100}}, 505},
      {"alpha rate of 0 jumps to the end",
       [](Effects& f) { return new gofx_bmpAlphaRamp(f.owner, f.bmp, 10, 90, 0); },
       [](Effects& f) { return float(f.bmp->color.a); },
       10, {{0, 10}, {10, 90}}, 10},
      {"sprite alpha after a delay",
       [](Effects& f) { return new gofx_spriteAlphaRamp(f.owner, f.sprite, 255, 0, 300, 200); },
       [](Effects& f) { return float(f.sprite->color.a); },
       10, {{0, 255}, {300, 255}, {400, 127}, {500, 0}}, 510},
      {"zoom pulse, two cycles",
       [](Effects& f) { return new gofx_bmpGlow_noAlpha(f.owner, f.bmp, 100, 2, 100, 50, 100, 50, 1.f, 2.f); },
       [](Effects& f) { return f.bmp->zoom; },
       10, {{0, 1}, {100, 1}, {150, 1.5f}, {220, 2}, {300, 1.5f}, {380, 1}, {410, 1}, {420, 1.1f}, {610, 1.5f}, {660, 1}},
       720},
      {"zoom and alpha pulse",
       [](Effects& f) {
         // The reader packs both values into one number: 2127 is zoom 2 with alpha 127, half of
         // 255 cut to a whole number. Halfway down, alpha is 128, which is 255 less 127.
         return new gofx_bmpGlow(f.owner, f.bmp, 0, 1, 100, 0, 100, 0, 1.f, 3.f, 0, 255);
       },
       [](Effects& f) { return float(f.bmp->color.a) + 1000 * f.bmp->zoom; },
       10, {{0, 1000}, {50, 2000 + 127}, {100, 3000 + 255}, {150, 2000 + 128}, {200, 1000}}, 210},
      {"endless line pulse",
       [](Effects& f) { return new gofx_lineGlow(f.owner, f.line, 0, 0, 100, 100, 100, 100, 1.f, 3.f, 50, 250); },
       [](Effects& f) { return f.line->getWidth() + 1000 * f.line->color.a; },
       10, {{0, 50001}, {50, 149002}, {150, 250003}, {250, 150002}, {350, 50001}, {2000, 50001}}, 0},
      {"spring zoom on a shared plain curve",
       [](Effects& f) {
         // The zoom spans 1 to 2, so the expected value is 1 plus the curve's sample. Samples are
         // 5 ms apart, which makes 200 ms sample 40. At the full duration the last sample still
         // counts; the next pass sets exactly 2 and ends the effect.
         return new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap>(f.owner, f.bmp, false, 0, 1.f, 2.f,
                                                                 ut_springFx::SC_spr_freq15_damp09);
       },
       [](Effects& f) { return f.bmp->zoom; },
       5,
       {{0, 1}, {200, 1 + ut_springFx::SC_spr_freq15_damp09->getSample(40)},
        {preset->getDuration(), 1 + preset->getSample(preset->getNumSamples() - 1)},
        {preset->getDuration() + 5, 2}},
       preset->getDuration() + 5},
      {"spring zoom of a GUI button quad, both axes alike",
       [](Effects& f) {
         // The reader returns NAN when the axes differ, and NAN fails any EXPECT_NEAR, so one
         // float checks both axes.
         return new gofx_bmpSpringNoSpeedLimited_zoom<ut_guiButton>(f.owner, &f.quad, false, 0, 1.f, 2.f,
                                                                    ut_springFx::SC_spr_freq15_damp09);
       },
       [](Effects& f) { return f.quad.zoom.x == f.quad.zoom.y ? f.quad.zoom.x : NAN; },
       5,
       {{0, 1}, {200, 1 + ut_springFx::SC_spr_freq15_damp09->getSample(40)},
        {preset->getDuration() + 5, 2}},
       preset->getDuration() + 5},
      {"shown for a while",
       [](Effects& f) { return new gofx_drShowHide(f.owner, f.line, 100); },
       [](Effects& f) { return float(f.line->state); },
       10, {{0, DR_STATE_SHOWN}, {90, DR_STATE_SHOWN}, {100, DR_STATE_HIDDEN}}, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gofx_base* e = c.make(*this);
    // An endless effect is watched for 2000 ms. The line pulse takes 410 ms a cycle in 10 ms
    // passes, so its fifth starts at 1640 and 2000 falls 360 ms into it, within the low hold from
    // 300 to 400.
    const int horizon = c.endMs > 0 ? c.endMs + 3 * c.stepMs : 2000;
    for (int t = 0; t <= horizon; t += c.stepMs) {
      // No pass at 0, so the first samples check what the constructor alone has set.
      if (t > 0) pass(c.stepMs);
      // A sample counts only when its time is hit exactly. One that is no multiple of stepMs, or
      // lies after endMs, is skipped without a failure.
      for (const Sample& s : c.samples)
        if (s.ms == t) EXPECT_NEAR(c.read(*this), s.value, 1e-4) << "at " << t << " ms";
      // The samples are read before this check, so the final value is still compared in the pass
      // that ends the effect. Ending a pass early or late fails here.
      const bool shouldLive = c.endMs == 0 || t < c.endMs;
      ASSERT_EQ(alive(e), shouldLive) << "at " << t << " ms";
      if (!shouldLive) {
        EXPECT_EQ(owner->told.back(), e);
        break;
      }
    }
    // An endless effect has to be removed by hand, or it would keep writing to the line during the
    // next cases.
    if (alive(e)) G_goC->fx.deleteGoFxNow(e);
    EXPECT_EQ(owner->effectCount, 0);
  }
}

TEST_F(Effects, PulseFinishesAtTheEndOfItsCycle) {
  auto* e = new gofx_lineGlow(owner, line, 0, 0, 100, 100, 100, 100, 1.f, 3.f, 50, 250);
  // Cycles end at 410 and 820, so 1050 is 230 ms into the third, on its way down from the peak.
  // Stopping at once would leave the line between its two widths.
  for (int t = 0; t < 1050; t += 10) pass(10);  // into the third cycle
  ASSERT_TRUE(alive(e));
  e->finishAtCycleEnd();
  int t = 1050;
  // The limit turns an effect that never ends into a failed check instead of a hang.
  while (alive(e) && t < 3000) {
    pass(10);
    t += 10;
  }
  // A cycle ends in the step past its 400 ms; the third runs from 820 to its end step at 1230.
  EXPECT_EQ(t, 1230);
  EXPECT_FLOAT_EQ(line->getWidth(), 1.f);
  EXPECT_EQ(line->color.a, 50);
}

TEST_F(Effects, SpringZoomStopsAtFirstReachOrPlaysOutItsCurve) {
  // Its own speed-limited curve: stops at the first time the curve reaches 1.
  auto* own = new gofx_bmpSpringZoom(owner, bmp, true, 50, 0.5f, 1.5f, 2.f, 0.5f, 1.f, -1.f,
                                     ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED);
  EXPECT_FLOAT_EQ(bmp->zoom, 0.5f);
  ASSERT_TRUE(own->ownsCurve);
  // Read while the effect lives: it owns the curve, which must not be used once the effect is
  // gone.
  const int reach = own->curve->getFirstReachMs();
  ASSERT_GT(reach, 0);
  int t = 0;
  while (alive(own) && t < 20000) {
    pass(5);
    t += 5;
    if (t < 50) EXPECT_FLOAT_EQ(bmp->zoom, 0.5f);  // the delay
  }
  // Equality holds because the first reach falls on a multiple of the 5 ms pass, counted from the
  // end of the 50 ms delay.
  EXPECT_EQ(t, 50 + reach);
  EXPECT_FLOAT_EQ(bmp->zoom, 1.5f);

  // A shared curve plays to its end and stays with the controller afterwards.
  ut_springFx_speedLimited* shared = G_springFx->addSpringFxSpeedLimited();
  // The curve has to be computed before an effect plays it.
  shared->computeSteps(3.f, 0.3f, 1.f, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  auto* borrowed = new gofx_bmpSpringZoom(owner, bmp, false, 0, 1.f, 2.f, shared);
  float highest = 0;
  for (t = 0; alive(borrowed) && t < 20000; t += 5) {
    pass(5);
    highest = std::max(highest, bmp->zoom);
  }
  EXPECT_GT(highest, 2.f);  // the spring overshoots
  EXPECT_FLOAT_EQ(bmp->zoom, 2.f);
  EXPECT_NE(shared->getPos_zoomOn(0), ut_springFx::MS_OUT_OF_RANGE);  // still alive (ASan watches)
  G_springFx->removeSpringFx(shared);
}

TEST_F(Effects, SplineMoveEndsOnTheLastControlPoint) {
  ut_springFx_speedLimited* curve = G_springFx->addSpringFxSpeedLimited();
  curve->computeSteps(2.f, 0.9f, 1.f, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED, 0);
  dy_base mover;
  // The four points are evenly spaced along the x axis, so progress can be read from x alone and y
  // has to stay 0.
  auto* e = new gofx_splineSpringMove(owner, mover, {0, 0}, {100, 0}, {200, 0}, {300, 0}, false, curve);
  EXPECT_EQ(mover.getPos(), (vecf2{0, 0}));
  pass(100);
  EXPECT_GT(mover.getX(), 0.f);
  EXPECT_LT(mover.getX(), 300.f);
  EXPECT_FLOAT_EQ(mover.getY(), 0.f);
  int t = 100;
  while (alive(e) && t < 20000) {
    pass(10);
    t += 10;
  }
  EXPECT_EQ(mover.getPos(), (vecf2{300, 0}));

  // Its own two-sided curve starts slowly: the first steps cover less than a straight ramp.
  auto* eased = new gofx_splineSpringMove(owner, mover, {0, 0}, {100, 0}, {200, 0}, {300, 0}, false, true, 2.f,
                                          0.9f, 1.f, -1.f, ut_springFx::DEFAULT_MINDIST,
                                          ut_springFx::DEFAULT_MINSPEED);
  EXPECT_EQ(mover.getPos(), (vecf2{0, 0}));
  pass(20);
  // A straight ramp covers 300 units over the whole duration; if that were 1000 ms, it would be at
  // 6 after 20 ms.
  EXPECT_LT(mover.getX(), 300.f * 20 / float(eased->curve->getDuration()));
  // The test added this curve and so removes it, once the one effect playing it has ended; the
  // eased move has its own.
  G_springFx->removeSpringFx(curve);
}

TEST_F(Effects, EffectsGoWithTheirOwnerAndLeaveTheValueAsItWas) {
  auto* zoom = new gofx_bmpSpringNoSpeedLimited_zoom<dr_bitmap_base>(
      owner, bmp, false, 0, 1.f, 2.f, 2.f, 0.5f, 1.f, ut_springFx::DEFAULT_MINDIST, ut_springFx::DEFAULT_MINSPEED);
  new gofx_drShowHide(owner, line, 10000);
  for (int i = 0; i < 20; ++i) pass(10);
  ASSERT_TRUE(alive(zoom));
  // Taken 200 ms into the zoom, to show later that nothing writes to the bitmap after the owner's
  // deletion is requested.
  const float z = bmp->zoom;
  EXPECT_EQ(owner->effectCount, 2);
  owner->deleteAtFrameEnd();
  EXPECT_TRUE(G_goC->fx.effects.empty());  // at once, before the frame ends
  // The owner can still be read here, since it is only marked for deletion until the frame ends.
  EXPECT_TRUE(owner->told.empty());        // the owner is not told
  pass(10);
  EXPECT_EQ(bmp->zoom, z);
  EXPECT_EQ(line->state, DR_STATE_SHOWN);
}

TEST_F(Effects, DelayedDeleteHandsTheOwnerToADeleter) {
  // The count includes the owner, so one less at the end means that both it and the deleter are
  // gone.
  const size_t objects = G_goC->objects.size();
  new gofx_delayedDelete(owner, 100);
  gc->frameMs = 16;
  int frames = 0;
  while (!G_goC->fx.effects.empty() && frames < 50) {
    frame(16);
    ++frames;
  }
  // Six frames of 16 ms make 96 ms, so an effect that ends in fewer has not waited out its delay.
  ASSERT_GE(frames, 100 / 16);
  // The deleter waits: the owner goes at the end of the third frame after that pass.
  for (int i = 0; i < 2; ++i) {
    frame(16);
    EXPECT_TRUE(G_goC->doesObjectStillExists(owner)) << i;
  }
  frame(16);
  EXPECT_FALSE(G_goC->doesObjectStillExists(owner));
  EXPECT_EQ(G_goC->objects.size(), objects - 1);  // the deleter has gone too
  // Keeps TearDown from asking about a stale address, which a newer object might have taken.
  owner = nullptr;
}

TEST_F(Effects, DeleterFindsAnOwnerDeletedMeanwhileAndGoesAlone) {
  const size_t objects = G_goC->objects.size();
  // With no delay the effect ends in the first frame and leaves its deleter in the object list,
  // hence the count of one more.
  new gofx_delayedDelete(owner, 0);
  frame(16);
  ASSERT_TRUE(G_goC->fx.effects.empty());
  ASSERT_EQ(G_goC->objects.size(), objects + 1);  // the deleter waits
  owner->deleteAtFrameEnd();
  // Removes the owner while the deleter is still waiting, so the deleter has to notice that its
  // target no longer exists.
  G_goC->doDeleteAtFrameEnd();
  owner = nullptr;
  // The deleter acts within three frames of the pass that made it, so four more are enough for it
  // to finish and go.
  for (int i = 0; i < 4; ++i) frame(16);
  EXPECT_EQ(G_goC->objects.size(), objects - 1);
}

}  // namespace qvt::test
