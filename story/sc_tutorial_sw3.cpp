/*
 * Lets the player turn t[1] while balls roll in and the highlight follows its state along t[2] to
 * t[4]. The pieces of the board are fetched in makeBackground, presets and pictures follow in
 * sceneStart, and the single act then opens the clicks and starts the ball timer. From there
 * prePaint keeps feeding balls, also after the act has ended.
 */
#include "story/sc_tutorial_sw3.h"

#include <cstdlib>

#include "framework/ga_controller.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "rails/go_railSwitch.h"
#include "rails/go_railSwitch_n3.h"

namespace qvt {

namespace {
using S = ball_specs;
constexpr float CHAPTER_BASE_Y = 460;
constexpr int CHAPTER = 5;
constexpr float SPEED = 0.05f, ENTRY_SPEED = 0.055f;
constexpr int FIRST_ENTRY = 15;
constexpr int KINDS[4] = {S::BALL_RED, S::BALL_YELLOW, S::BALL_GREEN, S::BALL_BLUE};
constexpr int GENERATE_AFTER_MS = 3499, SPREAD_MS = 500;
}  // namespace

sc_tutorial_sw3::sc_tutorial_sw3() : sc_tutorial_sw_base(CHAPTER, CHAPTER_BASE_Y, go_railSwitch_n3::INTERNAL_RAILS_USED) {}

void sc_tutorial_sw3::makeBackground() {
  ut_tutorialBoard::SC_createBalls({KINDS[0], KINDS[1], KINDS[2], KINDS[3]}, SPEED, false);
  board.makeBallPictures();
  G_ballC->collisionsEnabled = false;  // the balls pass through each other
  // The 19, 1 and 5 cover what is fetched below: rails up to index 18, one four-way switch and
  // five three-way ones.
  board.load(LEVEL, go_railSwitch::MODE_PLAY, FIRST_ENTRY + 4, 1, 5);
  for (int i = 0; i < 5; ++i) t[i] = board.n3(size_t(i));
  crossing = board.n4(0);
  for (int i = 0; i < 4; ++i) r[i] = board.rail(size_t(FIRST_ENTRY + i));
  setExits({r[0], r[1], r[2], r[3]}, {});
}

void sc_tutorial_sw3::sceneStart() {
  if (board.ready) {
    init_a_switches();
    create_bmp_switchOrderArrows();
    create_bmp_showSwitchesGlow("tut_switchglow_n3.png", go_railSwitch_n3::SC_drawSize.x);
  }
  sc_tutorial_sw_base::sceneStart();
}

void sc_tutorial_sw3::init_a_switches() {
  setClickable({crossing, t[0], t[1], t[2]}, false);
  for (int i = 3; i <= 4; ++i) {
    t[i]->isSilent = true;
    t[i]->fastMode = true;
    for (int k = 0; k < i - 2; ++k) clickAsScene(t[i]);
  }
}

void sc_tutorial_sw3::tutorialFinished(bool skipped) {
  if (G_ballC && !finished) G_ballC->removeAllBalls(true);
  sc_tutorial_sw_base::tutorialFinished(skipped);
}

void sc_tutorial_sw3::framePrePaint() {
  if (board.ready && t[1]->isSwitching) showSwitches_focusChange(false);
}

void sc_tutorial_sw3::prePaint() {
  sc_tutorial_sw_base::prePaint();
  if (G_gaC->state == ga_controller::ST_RUNNING) generateBalls();
}

void sc_tutorial_sw3::generateBalls() {
  // A negative timer means the act has not begun, so no ball comes.
  if (generatorMs < 0 || !G_ballC) return;
  generatorMs += G_gaC->frameMs;
  if (generatorMs <= GENERATE_AFTER_MS) return;
  if (G_ballC->balls.size() < MAX_BOARD_BALLS) {
    // One draw picks both rail and colour, so yellow, KINDS[1], enters by r[1].
    const int i = int(lrand48() % 4);
    addBall(r[i], KINDS[i], 0.1f, ENTRY_SPEED);
  }
  // The restart at 0 to 499 makes the next wait 3001 to 3500 ms, rounded up to a frame. It happens
  // on a full board too, so a freed place may stay empty for a while.
  generatorMs = int(lrand48() % SPREAD_MS);
}

void sc_tutorial_sw3::stepState() {
  if (state == TUTSW3_01TESTSW3) processState_TUTSW3_01TESTSW3();
  else state = 0;
}

void sc_tutorial_sw3::processState_TUTSW3_01TESTSW3() {
  if (subState == 0) {
    continueOff();
    create_bmp_overSelSwitch(t[2]);
    // Has to be set before the forced focus change below, since mode 0 would stop after the marker
    // and one arrow blink.
    guideMode = 2;
    setClickable({crossing, t[0], t[1]}, true);
    showSwitches_focusChange(true);
    pointFinger(t[1]);
    addBall(r[0], S::BALL_RED, 0.1f, ENTRY_SPEED);
    generatorMs = 0;
    subState = 1;
    return;
  }
  fingerTaps();
  if (!t[1]->isSwitching) return;
  fingerFadeOut();
  continueOn();
  state = 0;
}

}  // namespace qvt
