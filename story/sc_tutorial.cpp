/*
 * Plays the first lesson as a chain of small step machines around one switch and four rails. An
 * act event picks the state, the base class then calls stepState once per running frame, and the
 * chosen step function works through subState, timing itself with stateMs. A step ends by setting
 * state to 0, after moving the text on or giving the continue button back, and the board then
 * waits for the next act. The steps build on one another: switch position, its silence, the
 * collision flag, flasks and ball slots carry over, so the acts have to come in the order of the
 * enum.
 */
#include "story/sc_tutorial.h"

#include <cstdlib>

#include "framework/ga_controller.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_flask.h"
#include "play/go_mask.h"
#include "rails/go_railSwitch.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt {

namespace {
// The boxes speak from below the crossing, clear of its rails and of the balls they talk about.
constexpr float CHAPTER_BASE_Y = 470;
constexpr float SPEED = 0.05f, SPEED_IN = 0.075f, SPEED_PAIR = 0.06f, SPEED_SHOW = 0.068f;
constexpr float T_START = 0.1f, T_END = 0.9f;
// In TU06b a ball past t 0.75 is slowed to almost nothing, short of the 0.9 at which an exit rail
// would remove it.
constexpr float T_REST = 0.75f, REST_SPEED = 0.000001f;
constexpr int CHAPTER = 1;
constexpr int EV_MASK_HIT = 5;
// TU07: the balls of each step (true: from the start of r0, else from the end of r1), its kind
// (0 A, 1 B) and the wait before it.
struct showBall {
  int waitMs;
  bool fromStart;
  // A negative kind sends no ball, so its row is a plain wait.
  int kind;
};
}  // namespace

sc_tutorial::sc_tutorial()
    : sc_tutorial_base(CHAPTER, CHAPTER_BASE_Y), kindA(ball_specs::BALL_ORANGE), kindB(ball_specs::BALL_GREEN) {}

void sc_tutorial::makeBackground() {
  ut_tutorialBoard::SC_createBalls({kindA, kindB}, SPEED, false);
  G_ballC->collisionsEnabled = false;  // until the player has tried the switch
  board.load(LEVEL, go_railSwitch::MODE_PLAY_NOMARKS, 4, 1, 0);
  sw = board.n4(0);
  for (int i = 0; i < 4; ++i) r[i] = board.rail(size_t(i));
  setClickable({sw}, false);
  board.makeBallPictures();
  // Balls sent from the far end of r1 or r2 run backwards, so they can leave below t 0.1 on r0 or
  // r3; those sent from r0 or r3 can leave above t 0.9 on r1 or r2.
  setExits({r[0], r[3]}, {r[1], r[2]});
}

// Event 198 gives state 1 and 207 gives 10; 208 would give 11, past TU07, so it returns 0 and the
// base hands the event to otherEvent. The enum must therefore keep the order of the act events.
int sc_tutorial::stateOfAct(int event) const {
  const int s = event - FIRST_ACT_EVENT + 1;
  return s >= TU01_FIRSTBALL && s <= TU07_SHOWNOFUSION ? s : 0;
}

// TU05c stays in subState 1 with no time limit until this moves it on.
void sc_tutorial::otherEvent(e_scEvent event, int) {
  if (event == EV_MASK_HIT) subState = 2;
}

// chapter needs no test here because doEvent makes this call with a chapter present.
void sc_tutorial::continuePressed(bool lastLine) {
  if (lastLine) {
    // The chapter closes its dialogs during the fade.
    tutorialFinished(false);
    chapter->event_userContinueButton();
    return;
  }
  // While the board is free to play, the press ends the free play instead of the line.
  if (state == TU04_ALLOWFIRSTCHECK) {
    // A press before the free play has begun, or while it is being cleared up, is dropped, since
    // subState is then 0, 2 or 3.
    if (subState == 1) subState = 2;
    return;
  }
  sc_tutorial_base::continuePressed(false);
}

void sc_tutorial::stepState() {
  switch (state) {
    case TU01_FIRSTBALL: processState_TU01_FIRSTBALL(); break;
    case TU02_USERCHANGECROSS: processState_TU02_USERCHANGECROSS(); break;
    case TU03_SECONDBALLAPPEAR: processState_TU03_SECONDBALLAPPEAR(); break;
    case TU04_ALLOWFIRSTCHECK: processState_TU04_ALLOWFIRSTCHECK(); break;
    case TU05a_SHOWANSOMO: processState_TU05a_SHOWANSOMO(); break;
    case TU05b_SHOWMASKEBAR: processState_TU05b_SHOWMASKEBAR(); break;
    case TU05c_TWOBALLSAMECOLOUR: processState_TU05c_TWOBALLSAMECOLOUR(); break;
    case TU06a_SHOWHEROEBAR: processState_TU06a_SHOWHEROEBAR(); break;
    case TU06b_FIRSTSECONDCOLOR: processState_TU06b_FIRSTSECONDCOLOR(); break;
    case TU07_SHOWNOFUSION: processState_TU07_SHOWNOFUSION(); break;
    default: state = 0; break;
  }
}

// The two balls show where the switch leads before it is turned: r0 to r2 and r3 to r1. TU03
// repeats the run after one turn and waits for r1 and r2 the other way round.
void sc_tutorial::processState_TU01_FIRSTBALL() {
  if (subState == 0) {
    continueOff();
    b[0] = addBall(r[0], kindA, T_START, SPEED_IN);
    b[1] = addBall(r[3], kindB, T_START, SPEED_IN);
    subState = 1;
    return;
  }
  // A ball that went before it got there no longer holds the lesson.
  const bool first = !alive(b[0]) || b[0]->rail == r[2], second = !alive(b[1]) || b[1]->rail == r[1];
  if (first && second) {
    continueOn();
    state = 0;
  }
}

// Takes isSwitching as the sign that the player clicked, then locks the switch in the same frame
// so that it turns once. TU03 relies on that single turn, and on the continue button still being
// off, as it does not switch it off itself.
void sc_tutorial::processState_TU02_USERCHANGECROSS() {
  if (subState == 0) {
    continueOff();
    setClickable({sw}, true);
    pointFinger(sw);
    subState = 1;
    return;
  }
  fingerTaps();
  if (!sw->isSwitching) return;
  fingerFadeOut();
  setClickable({sw}, false);
  nextLine();
  state = 0;
}

void sc_tutorial::processState_TU03_SECONDBALLAPPEAR() {
  if (subState == 0) {
    b[2] = addBall(r[0], kindA, T_START, SPEED_IN);
    b[3] = addBall(r[3], kindB, T_START, SPEED_IN);
    subState = 1;
    return;
  }
  const bool first = !alive(b[2]) || b[2]->rail == r[1], second = !alive(b[3]) || b[3]->rail == r[2];
  if (first && second) {
    continueOn();
    state = 0;
  }
}

// Free play has no time limit: balls keep coming until the continue press sets subState to 2. The
// board is then cleared and the switch brought to a known position for the later steps.
void sc_tutorial::processState_TU04_ALLOWFIRSTCHECK() {
  constexpr int NEXT_BALL_MS = 4500, FIRST_WAIT_MS = 3500, SPREAD_MS = 500;
  switch (subState) {
    case 0:
      setClickable({sw}, true);
      fingerFadeIn();
      // Starting the clock at 3500 brings the first ball after about 1000 ms instead of 4500.
      stateMs = FIRST_WAIT_MS;
      subState = 1;
      break;
    case 1:
      if (sw->isSwitching && fingerVisible()) fingerFadeOut();
      if (stateMs >= NEXT_BALL_MS) {
        const int kind = lrand48() % 2 ? kindA : kindB;
        switch (lrand48() % 4) {
          case 0: addBall(r[0], kind, T_START, SPEED_IN); break;
          case 1: addBall(r[1], kind, T_END, -SPEED_IN); break;
          case 2: addBall(r[2], kind, T_END, -SPEED_IN); break;
          default: addBall(r[3], kind, T_START, SPEED_IN); break;
        }
        // A restart between 0 and 499 leaves 4001 to 4500 ms until the next ball, so the beat is
        // uneven.
        stateMs = int(lrand48() % SPREAD_MS);
      }
      break;
    case 2:
      if (G_ballC) G_ballC->removeAllBalls(true);
      if (fingerVisible()) fingerFadeOut();
      // The scene's own clicks that follow are not to be heard; the sound comes back in TU05a.
      sw->isSilent = true;
      subState = 3;
      break;
    default:
      // Repeated each frame until the switch is in state 2 or 5. The switch has to stay clickable
      // meanwhile, so it is locked after this.
      if (!turnSwitchTo(sw, 2, 5)) break;
      if (G_ballC) G_ballC->collisionsEnabled = true;
      sceneMode = 8;
      setClickable({sw}, false);
      // The press that ended the free play did not move the text, so the step does it now.
      if (chapter) chapter->event_userContinueButton();
      state = 0;
      break;
  }
}

// Brings in the mask and flasks in two timed stages: a new line after 4000 ms, the continue button
// 3000 ms later. The tests on the current mask and flasks keep a repeated act from making second
// ones.
void sc_tutorial::processState_TU05a_SHOWANSOMO() {
  constexpr int MASK_SPEAKS_MS = 4000, THEN_MS = 3000;
  constexpr int HERO_HITS = 5, MASK_HITS = 5, MASK_GRACE_MS = 10000;
  switch (subState) {
    case 0:
      continueOff();
      ut_tutorialBoard::SC_maskNeverAttacks();
      go_mask::SC_attackAttackGraceTimeMs = MASK_GRACE_MS;
      if (!go_mask::SC_currMask) new go_mask(0, go_mask::MODE_TUTORIAL);
      maskToLessonPlace();
      if (!go_flask::SC_currHeroFlask) new go_flask(go_flask::FLASK_HERO_FIXED_A, HERO_HITS);
      if (!go_flask::SC_currMaskFlask) new go_flask(go_flask::FLASK_MASK_FIXED_A, MASK_HITS);
      stateMs = 0;
      subState = 1;
      break;
    case 1:
      if (stateMs <= MASK_SPEAKS_MS) break;
      sw->isSilent = false;
      nextLine();
      stateMs = 0;
      subState = 2;
      break;
    default:
      if (stateMs <= THEN_MS) break;
      continueOn();
      state = 0;
      break;
  }
}

void sc_tutorial::processState_TU05b_SHOWMASKEBAR() {
  if (subState == 0) {
    continueOff();
    if (go_flask::SC_currMaskFlask) go_flask::SC_currMaskFlask->springZoomIn();
    stateMs = 0;
    subState = 1;
    return;
  }
  if (stateMs <= 2000) return;
  continueOn();
  // The blinking outlasts this step; TU05c stops it.
  if (go_flask::SC_currMaskFlask) go_flask::SC_currMaskFlask->pfxx_blinkStart();
  state = 0;
}

// Both balls are kindA, and collisions have been on since the end of TU04. The text moves on when
// the mask is hit, not by the clock; the last 300 ms hold the button back briefly after the new
// line.
void sc_tutorial::processState_TU05c_TWOBALLSAMECOLOUR() {
  switch (subState) {
    case 0:
      continueOff();
      b[0] = addBall(r[0], kindA, T_START, SPEED_PAIR);
      b[1] = addBall(r[3], kindA, T_START, SPEED_PAIR);
      if (go_flask::SC_currMaskFlask) go_flask::SC_currMaskFlask->forceBlinkStop();
      stateMs = 0;
      subState = 1;
      break;
    case 1: break;  // until the good hit reaches the mask's flask
    case 2:
      nextLine();
      stateMs = 0;
      subState = 3;
      break;
    default:
      if (stateMs <= 300) break;
      continueOn();
      state = 0;
      break;
  }
}

void sc_tutorial::processState_TU06a_SHOWHEROEBAR() {
  if (subState == 0) {
    continueOff();
    if (chapter && chapter->getPersonageDialogBox(go_cast::ENEMY)) chapter->closeDialog_persoNoZoom(go_cast::ENEMY);
    if (go_flask::SC_currHeroFlask) go_flask::SC_currHeroFlask->springZoomIn();
    stateMs = 0;
    subState = 1;
    return;
  }
  if (stateMs <= 1500) return;
  if (go_flask::SC_currHeroFlask) go_flask::SC_currHeroFlask->pfxx_blinkStart();
  continueOn();
  state = 0;
}

// The two colours have to wait for the player: the balls roll past t 0.75, nearly stop, and get
// their desired speed back once the switch starts to turn.
void sc_tutorial::processState_TU06b_FIRSTSECONDCOLOR() {
  if (subState == 0) {
    continueOff();
    setClickable({sw}, true);
    b[0] = addBall(r[0], kindA, T_START, SPEED);
    b[1] = addBall(r[3], kindB, T_START, SPEED);
    if (go_flask::SC_currHeroFlask) go_flask::SC_currHeroFlask->forceBlinkStop();
    stateMs = 0;
    subState = 1;
    return;
  }
  if (subState == 1) {
    for (int i = 0; i < 2; ++i)
      if (alive(b[i]) && b[i]->t > T_REST) b[i]->targetSpeed = REST_SPEED;
    if (!(sw->isClickable && sw->isSwitching)) return;
    // Locked at once, so a second click cannot undo the turn while the balls pass.
    setClickable({sw}, false);
    nextLine();
    for (int i = 0; i < 2; ++i)
      if (alive(b[i])) b[i]->targetSpeed = b[i]->desiredSpeed;
    stateMs = 0;
    subState = 2;
    return;
  }
  if (stateMs <= 300) return;
  continueOn();
  state = 0;
}

// Lifts the silence for a single click in an otherwise mute show; clickAsScene leaves the switch
// locked.
void sc_tutorial::audibleClick() {
  sw->isSilent = false;
  clickAsScene(sw);
  sw->isSilent = true;
}

void sc_tutorial::processState_TU07_SHOWNOFUSION() {
  // Steps 2 to 11 of the show: the wait, then the ball (kind 0 A, 1 B; from the start of r0 or
  // the end of r1); step 9 clicks the switch first, step 11 only waits.
  static constexpr showBall SHOW[] = {
      {3000, false, 1}, {3000, false, 0}, {500, true, 0}, {2500, false, 1}, {500, true, 0},
      {2500, false, 1}, {500, true, 1},   {3000, true, 0}, {3000, true, 1}, {500, true, -1},
  };
  // Step n reads row n - 2: step 2 takes row 0, step 9 row 7 and step 11 row 9, the last. A new
  // row means raising LAST_STEP, and CLICK_STEP too if it comes before the click.
  constexpr int FIRST_SHOW_STEP = 2, CLICK_STEP = 9, LAST_STEP = 12, LAST_WAIT_MS = 2500;
  auto send = [&](bool fromStart, int kind) {
    const int k = kind == 0 ? kindA : kindB;
    // From the far end the speed must be negative, or the ball would roll away from the switch.
    go_ball* ball = fromStart ? addBall(r[0], k, T_START, SPEED_SHOW) : addBall(r[1], k, T_END, -SPEED_SHOW);
    if (fromStart) b[0] = ball;
  };
  if (subState == 0) {
    continueOff();
    if (G_ballC) G_ballC->removeAllBalls(true);
    sw->isClickable = true;
    sw->isSilent = true;
    stateMs = 0;
    subState = 1;
    return;
  }
  if (subState == 1) {
    if (!turnSwitchTo(sw, 2, 5)) return;
    sw->isClickable = false;
    send(false, 0);
    stateMs = 0;
    subState = FIRST_SHOW_STEP;
    return;
  }
  if (subState < LAST_STEP) {
    const showBall& s = SHOW[subState - FIRST_SHOW_STEP];
    // Each wait counts from the previous row, as the clock restarts there. The ten rows take about
    // 19 s, and the closing wait brings the show to about 21.5 s.
    if (stateMs <= s.waitMs) return;
    if (subState == CLICK_STEP) audibleClick();
    if (s.kind >= 0) send(s.fromStart, s.kind);
    stateMs = 0;
    subState += 1;
    return;
  }
  if (stateMs <= LAST_WAIT_MS) return;
  sw->isSilent = false;
  clickAsScene(sw);
  continueOn();
  state = 0;
}

}  // namespace qvt
