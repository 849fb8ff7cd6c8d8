// Touch hit areas in a running headless game, fed with real touches: in/out, move, button and click
// callbacks, the box rules, checkpoints and the controller's own record of touch 0.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/co_control.h"
#include "framework/dy_base.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/gen_mouse_dyBBox.h"
#include "render/dr_controller.h"
#include "support/game_fixture.h"

using qvt::G_gaC;
using qvt::G_mouseC;
using qvt::vecf2;

namespace {

// A box of half size 50 around its own holder, logging the callbacks it gets.
class RecordingArea : public qvt::gen_mouse_dyBBox {
 public:
  // The base is constructed before the member holder, so it is given only the holder's address
  // here and the position is set in the body. The default mask asks for every kind of callback;
  // the dispatch table shows 8 giving clicks alone, and 5 giving in/out and button.
  explicit RecordingArea(vecf2 at, int mask = 15) : gen_mouse_dyBBox(&holder, 50.0f) {
    holder.setPos(at);
    activateMouseCallback(mask);
  }
  void mouseMove(bool paused, int steps, const qvt::gen_mouse_data& m) override { add("move", steps); }
  void mouseInOut(bool, int steps, const qvt::gen_mouse_data&, qvt::e_mo_inOut io) override {
    add(io == qvt::MO_IN ? "in" : "out", steps);
  }
  // A buttonState of 3 is logged as a press and every other value as a release, so the state must
  // already be updated when the callback comes.
  void mouseButton(bool, int steps, const qvt::gen_mouse_data& m, qvt::e_mo_button) override {
    add(m.buttonState == 3 ? "press" : "release", steps);
  }
  void mouseClick(bool, int steps, const qvt::gen_mouse_data&, qvt::e_mo_button) override { add("click", steps); }

  // Taking the log empties it, so each call returns only what arrived since the last one. Tests
  // that run several frames between calls get them joined in one string.
  std::string takeLog() { return std::exchange(log, ""); }
  qvt::dy_base holder;
  std::string log;

 private:
  // Words are joined by single spaces in the order of arrival, so comparing strings also checks
  // the order of the callbacks. Each callback must also carry the controller's current step count.
  void add(const char* what, int steps) {
    EXPECT_EQ(steps, G_gaC->fixedStepsDone);
    log += log.empty() ? what : std::string(" ") + what;
  }
};

// With the half size of 50 around CENTRE, INSIDE is off by 20 and 10 and so within the box, while
// OUTSIDE is 200 to the right and well clear of it.
const vecf2 CENTRE{500, 300}, INSIDE{520, 310}, OUTSIDE{700, 300};

class HitAreas : public qvt::test::HeadlessFixture {
 protected:
  // The scene has to be chosen before start(), which launches the game with these options.
  void SetUp() override {
    HeadlessFixture::SetUp();
    options.scene = "test1";  // a scene that does nothing with taps
    start();
    settle();
  }
  // Touches are fed in screen coordinates but areas lie in game coordinates, so the helpers below
  // convert every point first.
  vecf2 screen(vecf2 g) { return qvt::G_drC->getGameAreaCoordinatesToScreen(g); }
  void down(vecf2 g, int id = 0) { game->touchDown(screen(g).x, screen(g).y, id); }
  void move(vecf2 g, int id = 0) { game->touchMove(screen(g).x, screen(g).y, id); }
  void up(vecf2 g, int id = 0) { game->touchUp(screen(g).x, screen(g).y, id); }
};

TEST_F(HitAreas, DispatchFollowsThePointerAndThePress) {
  enum Kind { DOWN, MOVE, UP, MOVE_AREA, WAIT };
  struct Action {
    Kind kind;
    vecf2 at;
    bool sameFrame = false;  // the next action comes before the frame runs
  };
  // The expected frames hold one string per frame run, not per action: an action marked sameFrame
  // adds none. The double click has seven actions, three of them sameFrame, hence four strings.
  // They also show that touches queued in one frame are spread out, with each press and release
  // delivered in a frame of its own.
  struct Case {
    const char* name;
    int mask;
    std::vector<Action> actions;  // one frame after each
    std::vector<std::string> frames;
  } cases[] = {
      {"tap inside", 15, {{DOWN, CENTRE}, {UP, CENTRE}}, {"move in press", "move release click"}},
      {"press inside, slide out, release outside", 15,
       {{DOWN, CENTRE}, {MOVE, INSIDE}, {MOVE, OUTSIDE}, {UP, OUTSIDE}},
       {"move in press", "move", "move out", ""}},
      {"press outside, slide in, release inside", 15,
       {{DOWN, OUTSIDE}, {MOVE, INSIDE}, {UP, INSIDE}},
       {"", "move in", "move release"}},
      {"the area moves under a still finger", 15,
       {{DOWN, CENTRE}, {MOVE_AREA, OUTSIDE}, {MOVE, INSIDE}, {MOVE_AREA, INSIDE}, {MOVE, CENTRE}, {UP, CENTRE}},
       {"move in press", "", "move out", "", "move in", "move release click"}},
      {"click only", 8, {{DOWN, CENTRE}, {MOVE, INSIDE}, {UP, INSIDE}}, {"", "", "click"}},
      {"in/out and button only", 5, {{DOWN, CENTRE}, {MOVE, OUTSIDE}, {UP, OUTSIDE}}, {"in press", "out", ""}},
      {"tap in empty space", 15, {{DOWN, OUTSIDE}, {UP, OUTSIDE}}, {"", ""}},
      {"a click within one frame", 15, {{DOWN, CENTRE, true}, {UP, CENTRE}, {WAIT, {}}},
       {"move in press", "move release click"}},
      {"a click within one frame, released outside", 15, {{DOWN, CENTRE, true}, {UP, OUTSIDE}, {WAIT, {}}},
       {"move in press", "out"}},
      {"two clicks within one frame", 15,
       {{DOWN, CENTRE, true}, {UP, CENTRE, true}, {DOWN, INSIDE, true}, {UP, INSIDE}, {WAIT, {}}, {WAIT, {}}, {WAIT, {}}},
       {"move in press", "move release click", "move press", "move release click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingArea area(CENTRE, c.mask);
    std::vector<std::string> got;
    for (const Action& a : c.actions) {
      switch (a.kind) {
        case DOWN: down(a.at); break;
        case MOVE: move(a.at); break;
        case UP: up(a.at); break;
        // The area goes to a place away from all three touch points, or back to CENTRE. Moving it
        // logs nothing by itself: the in or out is expected only with the next touch move.
        case MOVE_AREA: area.holder.setPos(a.at == OUTSIDE ? vecf2(900, 600) : CENTRE); break;
        case WAIT: break;
      }
      // Skipping the frame leaves this touch pending, so the next action joins it before the game
      // runs.
      if (a.sameFrame) continue;
      game->runFrame();
      got.push_back(area.takeLog());
    }
    EXPECT_EQ(got, c.frames);
  }
}

TEST_F(HitAreas, OtherFingersAndEmptySpaceHitNothing) {
  RecordingArea area(CENTRE);
  // Only touch 0 drives the areas; a finger with id 1 right on the box must neither log anything
  // nor set hitAny.
  down(CENTRE, 1);
  game->runFrame();
  up(CENTRE, 1);
  game->runFrame();
  EXPECT_EQ(area.takeLog(), "");
  EXPECT_FALSE(G_mouseC->hitAny);

  down(OUTSIDE);
  game->runFrame();
  EXPECT_FALSE(G_mouseC->hitAny);
  up(OUTSIDE);
  game->runFrame();
  EXPECT_FALSE(G_mouseC->hitAny);
  // hitAny tells of the latest frame only: true for the press, false while the finger is just
  // held, true again for the release.
  down(CENTRE);
  game->runFrame();
  EXPECT_TRUE(G_mouseC->hitAny);
  game->runFrame();  // held, nothing new
  EXPECT_FALSE(G_mouseC->hitAny);
  up(CENTRE);
  game->runFrame();
  EXPECT_TRUE(G_mouseC->hitAny);
}

TEST_F(HitAreas, NeverInsideAndAlwaysInside) {
  // The second area lies away from the touches at CENTRE, so whatever it logs is due to
  // alwaysInside and not to its box.
  RecordingArea never(CENTRE), always(OUTSIDE);
  never.neverInside = true;
  always.alwaysInside = true;
  always.neverInside = true;  // alwaysInside wins
  down(CENTRE);
  game->runFrame();
  up(CENTRE);
  game->runFrame();
  EXPECT_EQ(never.takeLog(), "");
  EXPECT_EQ(always.takeLog(), "move in press move release click");
  always.setMouseSize_halfSize(50);  // a size ends alwaysInside
  EXPECT_FALSE(always.alwaysInside);
}

TEST_F(HitAreas, BoxBoundsAreIncludedAndOffsetsApart) {
  qvt::dy_base h;
  h.setPos(100, 200);
  // The two vectors are offsets from the holder at (100, 200), so the box spans x 90 to 130 and y
  // 180 to 240, with both ends included.
  qvt::gen_mouse_dyBBox box(&h, vecf2(-10, -20), vecf2(30, 40));
  struct {
    vecf2 p;
    bool inside;
  } cases[] = {{{90, 180}, true}, {{130, 240}, true}, {{89.9f, 200}, false}, {{130.1f, 200}, false},
               {{100, 179.9f}, false}, {{100, 240.1f}, false}};
  for (const auto& c : cases) EXPECT_EQ(box.isInside(c.p), c.inside) << c.p.x << "," << c.p.y;
  // A half width of 5 shuts out x = 90, while y = 235 still fits under the old bound of 240 until
  // the height is set as well.
  box.setMouseSize_halfWidth(5);
  EXPECT_FALSE(box.isInside({90, 200}));
  EXPECT_TRUE(box.isInside({100, 235}));  // the height is untouched
  box.setMouseSize_halfHeight(5);
  EXPECT_FALSE(box.isInside({100, 235}));
}

TEST_F(HitAreas, PressPositionsAndTimesAreTrackedAfterTheCallbacks) {
  // Records the controller's pressPos as seen from inside the press callback, which differs from
  // its value after the frame. Releases are left out, so two taps give two entries.
  struct PressWatcher : RecordingArea {
    using RecordingArea::RecordingArea;
    void mouseButton(bool, int, const qvt::gen_mouse_data& m, qvt::e_mo_button) override {
      if (m.buttonState == 3) seenPressPos.push_back(m.pressPos);
    }
    std::vector<vecf2> seenPressPos;
  } area(CENTRE);
  down(CENTRE);
  game->runFrame();
  const vecf2 first = G_mouseC->pressPos;
  EXPECT_NEAR(first.x, CENTRE.x, 2);
  EXPECT_NEAR(first.y, CENTRE.y, 2);
  // The real clock moves on after the step.
  EXPECT_EQ(G_mouseC->pressRealMs, G_gaC->realMs - G_gaC->frameMs);
  up(CENTRE);
  game->runFrame();
  EXPECT_EQ(G_mouseC->releaseRealMs, G_gaC->realMs - G_gaC->frameMs);
  down(INSIDE);
  game->runFrame();
  up(INSIDE);
  game->runFrame();
  ASSERT_EQ(area.seenPressPos.size(), 2u);
  EXPECT_EQ(area.seenPressPos[1], first);  // the press step still sees the previous press
  EXPECT_EQ(G_mouseC->prevPressPos, first);
  // The second press and its release came in consecutive frames, so their times differ by one
  // frame: with 16 ms frames, a release at 1016 means a press at 1000.
  EXPECT_EQ(G_mouseC->pressRealMs, G_mouseC->releaseRealMs - G_gaC->frameMs);
}

TEST_F(HitAreas, NoCallbacksDuringASceneChangeButPositionsAreKept) {
  RecordingArea area(CENTRE);
  // Loading even the same scene starts a change, and the touches follow at once so that their
  // frames fall within it.
  G_gaC->loadScene("test1");
  down(CENTRE);
  game->runFrame();
  up(CENTRE);
  game->runFrame();
  EXPECT_EQ(area.takeLog(), "");
  EXPECT_NEAR(G_mouseC->pressPos.x, CENTRE.x, 2);
  // The release was still recorded: 2 is the state after a release, where a press gives 3.
  EXPECT_EQ(G_mouseC->buttonState, 2);
}

TEST_F(HitAreas, CheckpointsParkTheAreasOfTheLevelBelow) {
  auto below = std::make_unique<RecordingArea>(CENTRE);
  auto gone = std::make_unique<RecordingArea>(CENTRE);
  // Press and release get a frame each, so an active area under CENTRE would log a whole click.
  auto tap = [&] {
    down(CENTRE);
    game->runFrame();
    up(CENTRE);
    game->runFrame();
  };
  // Each checkpoint parks the areas active at that moment, so the areas of the next level must be
  // created after the call. The _ii pair is a second level on top of the first and is restored
  // before it.
  G_mouseC->checkPoint_deactivateAll();
  RecordingArea dialog(CENTRE);
  G_mouseC->checkPoint_deactivateAll_ii();
  RecordingArea overDialog(CENTRE);
  tap();
  EXPECT_EQ(below->takeLog(), "");
  EXPECT_EQ(dialog.takeLog(), "");
  EXPECT_NE(overDialog.takeLog(), "");

  G_mouseC->checkPoint_restore_ii();
  tap();
  EXPECT_EQ(overDialog.takeLog(), "");
  EXPECT_NE(dialog.takeLog(), "");

  gone.reset();  // destroyed while parked: never handed back
  G_mouseC->checkPoint_restore();
  // Only the area below is left: the dialog areas still exist as objects but are no longer active,
  // and the destroyed one did not return.
  EXPECT_EQ(G_mouseC->active.size(), 1u);
  tap();
  EXPECT_EQ(dialog.takeLog(), "");
  EXPECT_EQ(below->takeLog(), "move in press move release click");
}

TEST_F(HitAreas, FinishedAreasLeaveOnce) {
  // The counts are compared with this one, so areas that were already active do not matter.
  const size_t before = G_mouseC->active.size();
  {
    RecordingArea a(CENTRE), b(CENTRE);
    EXPECT_EQ(G_mouseC->active.size(), before + 2);
    a.finishMouse();
    EXPECT_EQ(a.mouseCallbacks, qvt::MO_CB_FINISHED);
    EXPECT_EQ(G_mouseC->active.size(), before + 1);
    down(CENTRE);
    game->runFrame();
    EXPECT_EQ(a.takeLog(), "");
    EXPECT_NE(b.takeLog(), "");
  }
  // One area left through finishMouse and the other through its destructor; destroying the
  // finished one must not remove anything a second time.
  EXPECT_EQ(G_mouseC->active.size(), before);
  up(CENTRE);
  game->runFrame();
}

// An area that closes its own dialog from its click: the areas parked below come back in the
// middle of the walk and the dialog's other area is destroyed.
TEST_F(HitAreas, ACallbackMayRestoreACheckpointAndDestroyAreas) {
  RecordingArea below(CENTRE);
  G_mouseC->checkPoint_deactivateAll();
  auto other = std::make_unique<RecordingArea>(CENTRE);
  struct Closer : RecordingArea {
    using RecordingArea::RecordingArea;
    // Both steps change the set of areas while the controller is still handing out this click, so
    // its walk must cope with entries that vanish and entries that return.
    void mouseClick(bool, int, const qvt::gen_mouse_data&, qvt::e_mo_button) override {
      G_mouseC->checkPoint_restore();
      victim->reset();
    }
    // Points at the test's own unique_ptr, so the reset also nulls the test's variable. It has to
    // be set before the tap, as the click dereferences it.
    std::unique_ptr<RecordingArea>* victim = nullptr;
  } closer(CENTRE);
  closer.victim = &other;
  down(CENTRE);
  game->runFrame();
  up(CENTRE);
  game->runFrame();  // AddressSanitizer watches the rest of the walk
  EXPECT_EQ(other, nullptr);
  // The area below is active again by now but must not receive the click that closed the dialog
  // above it.
  EXPECT_EQ(below.takeLog(), "");
  EXPECT_EQ(G_mouseC->active, std::vector<qvt::gen_mouse*>{&below});
}

// Runs without a game: constructing a controller is enough to make it the global one. Until the
// first touch the state is 4, and positions and times hold -1.
TEST(TouchController, StartsWithoutATouch) {
  qvt::gen_mouse_controller c(qvt::MO_MODE_0);
  EXPECT_EQ(G_mouseC, &c);
  EXPECT_EQ(c.buttonState, 4);
  EXPECT_EQ(c.pos, vecf2(-1, -1));
  EXPECT_EQ(c.pressPos, vecf2(-1, -1));
  EXPECT_EQ(c.pressRealMs, -1);
  EXPECT_EQ(c.pixelX, -1);
  EXPECT_FALSE(c.hitAny);
}

}  // namespace
