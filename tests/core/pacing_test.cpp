// Frame pacing of the game controller under a virtual clock.
#include <gtest/gtest.h>

#include "framework/ga_controller.h"
#include "levels/ga_controller_ii.h"
#include "support/game_fixture.h"

using qvt::ga_controller;

namespace {

class Pacing : public qvt::test::ControllerFixture {};

struct FrameCase {
  int timerMs;     // how far the timer moved during the frame
  bool hiSpeed;
  int frameMs;     // the frame length the controller counts
  int offsetMs;    // the paced clock's lead over the timer afterwards
};

TEST_F(Pacing, FrameLengthIsClampedAndPaced) {
  const FrameCase cases[] = {
      {0, false, 9, 0},     // nothing elapsed: the wait loop counts 9 ms
      {5, false, 9, 0},     // shorter than 9 ms
      {9, false, 9, 0},
      {16, false, 16, 0},
      {60, false, 60, 0},
      {200, false, 60, 0},  // time beyond 60 ms is dropped
      {10, true, 30, 20},   // high speed: at least 30 ms, the paced clock runs 20 ms ahead
      {100, true, 100, 0},  // high speed is not clamped
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "timer " << c.timerMs << (c.hiSpeed ? " high speed" : ""));
    TearDown();
    SetUp();
    frame(0);  // system start: loads the first scene, a fake first frame of 9 ms
    ASSERT_EQ(gc->state, ga_controller::ST_FADINGIN);
    if (c.hiSpeed) gc->setHiSpeedMode();
    const int game0 = gc->gameMs, real0 = gc->realMs, count0 = gc->frameCount;
    frame(c.timerMs);
    EXPECT_EQ(gc->frameMs, c.frameMs);
    EXPECT_EQ(gc->gameMs - game0, c.frameMs);
    EXPECT_EQ(gc->realMs - real0, c.frameMs);
    EXPECT_EQ(gc->frameCount - count0, 1);
    EXPECT_EQ(gc->clockOffsetMs, c.offsetMs);
  }
}

TEST_F(Pacing, FastFramesRunTheClockAheadUntilTheTimerCatchesUp) {
  frame(0);
  const int game0 = gc->gameMs;
  for (int i = 0; i < 10; ++i) frame(3);  // 30 ms of timer, but every frame counts 9
  EXPECT_EQ(gc->gameMs - game0, 90);
  frame(100);  // the paced clock was 60 ms ahead: this frame counts only 40
  EXPECT_EQ(gc->frameMs, 40);
}

TEST_F(Pacing, PauseStopsTheGameClockButNotTheRealClock) {
  frame(0);
  settle();
  gc->pause();
  frame(16);  // the pause takes effect at this frame's pacing
  EXPECT_EQ(gc->pauseState, 1);
  const int game0 = gc->gameMs, real0 = gc->realMs, count0 = gc->frameCount;
  frame(16);
  frame(16);
  EXPECT_EQ(gc->gameMs, game0);
  EXPECT_EQ(gc->frameCount, count0);
  EXPECT_EQ(gc->realMs - real0, 32);

  // A second pause request while paused is ignored; resume only works while paused.
  gc->pause();
  EXPECT_EQ(gc->pauseRequest, 1);
  gc->resume();
  frame(16);
  EXPECT_EQ(gc->pauseState, 0);
  EXPECT_EQ(gc->gameMs - game0, 16);
  gc->resume();
  EXPECT_EQ(gc->pauseRequest, 0);
}

TEST_F(Pacing, SingleFrameAdvanceRunsOneUnpausedFrameOfTheGivenLength) {
  frame(0);
  settle();
  gc->pause();
  frame(16);
  gc->pausedAdvanceOneFrame(40);
  EXPECT_EQ(gc->pauseRequest, 2);
  const int game0 = gc->gameMs;
  frame(16);  // the advance frame
  EXPECT_EQ(gc->pauseState, 2);
  EXPECT_EQ(gc->frameMs, 40);
  EXPECT_EQ(gc->gameMs - game0, 40);
  EXPECT_EQ(gc->pauseRequest, 1);
  frame(16);  // paused again
  EXPECT_EQ(gc->pauseState, 1);
  EXPECT_EQ(gc->gameMs - game0, 40);

  // Not paused: no advance.
  gc->resume();
  frame(16);
  gc->pausedAdvanceOneFrame(40);
  EXPECT_EQ(gc->pauseRequest, 0);
}

TEST_F(Pacing, FixedStepsFollowTheGameClock) {
  frame(0);
  settle();
  for (int i = 0; i < 20; ++i) frame(16);
  // Counted inside the step, before this frame's pacing moved the game clock.
  EXPECT_EQ(gc->fixedStepsDone, (gc->gameMs - gc->frameMs) / gc->fixedStepMs);
  EXPECT_EQ(gc->fixedStepTimeMs, gc->fixedStepsDone * gc->fixedStepMs);
}

TEST_F(Pacing, SceneLoadLeavesHighSpeedMode) {
  frame(0);
  settle();
  gc->setHiSpeedMode();
  gc->loadScene("map");
  settle(16);
  EXPECT_FALSE(gc->hiSpeed);
}

}  // namespace
