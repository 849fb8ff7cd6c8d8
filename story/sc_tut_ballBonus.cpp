/*
 * Runs the ball-bonus chapter as a set of small state machines. stateOfAct turns an act event into
 * a state number, stepState hands the call to the handler for that state, and the longer handlers
 * advance through subState, with stateMs as their clock, until they set state back to 0. Balls are
 * placed on the rails in e[], which are looked up once the board is loaded, so makeBackground has
 * to run before a lesson starts. The lessons share the run counters in G_ballC, and each clears or
 * pins the ones it doesn't teach.
 */
#include "story/sc_tut_ballBonus.h"

#include <cmath>

#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_bonusGui.h"
#include "play/go_flask.h"
#include "play/go_flyBall.h"
#include "play/go_rayBall.h"
#include "rails/go_railSwitch.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt {

namespace {
using S = ball_specs;
constexpr float CHAPTER_BASE_Y = 460;
constexpr int CHAPTER = 6;
// HALT is tiny but not zero, so a halted ball keeps the sign of its speed and its direction can
// still be read from it.
constexpr float SPEED = 0.1f, SLOW = 0.07f, FAST = 0.055f, HALT = 0.000001f;
// Places along a rail, near its start and near its end. Balls put at T_IN get a positive speed and
// balls at T_OUT a negative one, so both move inwards.
constexpr float T_IN = 0.1f, T_OUT = 0.9f;
// Entries E0 to E3 and exits E4 to E7 by their place among the rails.
constexpr int RAILS[8] = {13, 4, 14, 15, 8, 0, 5, 1};
constexpr int E0 = 0, E1 = 1, E3 = 3, E4 = 4, E5 = 5, E6 = 6, E7 = 7;
constexpr int HERO_HITS = 5, MASK_HITS = 40;
constexpr int PANEL_MODE = 1;
constexpr int NO_COLOUR = 999;
constexpr int TAP_MS_AFTER_MOVE = 500;
}  // namespace

sc_tut_ballBonus::sc_tut_ballBonus() : sc_tutorial_base(CHAPTER, CHAPTER_BASE_Y) {}

// The collision radius is static state of go_ball, shared beyond this chapter, so it is reset when
// the chapter goes.
sc_tut_ballBonus::~sc_tut_ballBonus() { go_ball::SC_reset_COLLISION_RADIUS(); }

void sc_tut_ballBonus::makeBackground() {
  ut_tutorialBoard::SC_createBalls({S::BALL_RED, S::BALL_ORANGE, S::BALL_YELLOW, S::BALL_GREEN, S::BALL_BLUE,
                                    S::BALL_LILAC, S::BALL_PINK, S::BALL_WHITE, S::BALL_RAINBOW, S::BALL_FIRE},
                                   SPEED, true);
  board.makeBallPictures();
  board.load(LEVEL, go_railSwitch::MODE_PLAY, 16, 4, 0);
  // Has to follow board.load, since it looks up switches and rails by their index on the board.
  init_topology();
}

void sc_tut_ballBonus::init_topology() {
  for (int i = 0; i < 4; ++i) {
    w[i] = board.n4(size_t(i));
    // The switches start locked. Only the no-moved-switch lesson unlocks them, one at a time.
    if (w[i]) w[i]->isClickable = false;
  }
  for (int i = 0; i < 8; ++i) e[i] = board.rail(size_t(RAILS[i]));
  setExits({e[0], e[1], e[2], e[3]}, {e[4], e[5], e[6], e[7]});
}

// Maps consecutive events to consecutive states: event 214 gives 1, event 223 gives 10, and 224
// would give 11, which is out of range and becomes 0.
int sc_tut_ballBonus::stateOfAct(int event) const {
  const int s = event - FIRST_ACT_EVENT + 1;
  return s >= TUTBALLB_00_SHOWRZEMIN && s <= TUTBALLB_09_FAST_B ? s : 0;
}

void sc_tut_ballBonus::stepState() {
  switch (state) {
    case TUTBALLB_00_SHOWRZEMIN: processState_TUTBALLB_00_SHOWRZEMIN(); break;
    case TUTBALLB_01_SHOWRAINBOWBALL: processState_TUTBALLB_01_SHOWRAINBOWBALL(); break;
    case TUTBALLB_02_SHOWFIREBALL: processState_TUTBALLB_02_SHOWFIREBALL(); break;
    case TUTBALLB_03_SHOWGUI: processState_TUTBALLB_03_SHOWGUI(); break;
    case TUTBALLB_04_INAROW: processState_TUTBALLB_04_INAROW(); break;
    case TUTBALLB_05_SAMECOLOR_A: processState_TUTBALLB_05_SAMECOLOR_A(); break;
    case TUTBALLB_06_SAMECOLOR_B: processState_TUTBALLB_06_SAMECOLOR_B(); break;
    case TUTBALLB_07_NOMOVEDSW: processState_TUTBALLB_07_NOMOVEDSW(); break;
    case TUTBALLB_08_FAST: processState_TUTBALLB_08_FAST(); break;
    case TUTBALLB_09_FAST_B: processState_TUTBALLB_09_FAST_B(); break;
    default: state = 0; break;
  }
}

// Puts two balls of one kind on an entry and an exit with opposite speeds. A lane other than 0
// means the second pair of rails.
void sc_tut_ballBonus::sendPair(int kind, int lane) {
  addBall(e[lane == 0 ? E0 : E1], kind, T_IN, SPEED);
  addBall(e[lane == 0 ? E4 : E5], kind, T_OUT, -SPEED);
}

// Resets the counters before refreshing the panel, so that the panel is updated from the cleared
// runs. Either object may be absent.
void sc_tut_ballBonus::clearRuns() {
  if (G_ballC) G_ballC->reset_lastHitBonus();
  if (G_inGameGui) G_inGameGui->updateBallBonus();
}

void sc_tut_ballBonus::lessonEnd(int lastKind) {
  addBall(e[E3], lastKind, T_IN, SLOW);
  continueOn();
  state = 0;
}

void sc_tut_ballBonus::processState_TUTBALLB_00_SHOWRZEMIN() {
  maskToLessonPlace();
  state = 0;
}

void sc_tut_ballBonus::processState_TUTBALLB_01_SHOWRAINBOWBALL() {
  switch (subState) {
    case 0:
      continueOff();
      // The result of new is dropped: the springZoomIn calls below rely on the constructor having
      // set the static SC_curr pointer.
      if (!go_flask::SC_currHeroFlask) new go_flask(go_flask::FLASK_HERO_FIXED_B, HERO_HITS);
      if (!go_flask::SC_currMaskFlask) new go_flask(go_flask::FLASK_MASK_FIXED_B, MASK_HITS);
      go_flask::SC_currHeroFlask->springZoomIn();
      go_flask::SC_currMaskFlask->springZoomIn();
      addBall(e[E0], S::BALL_RED, T_IN, SPEED);
      addBall(e[E4], S::BALL_RAINBOW, T_OUT, -SPEED);
      subState = 1;
      break;
    case 1:
      // The step before doesn't restart the clock, so these 3000 ms include the time already on
      // it.
      if (stateMs < 3000) break;
      addBall(e[E1], S::BALL_YELLOW, T_IN, SPEED);
      addBall(e[E5], S::BALL_RAINBOW, T_OUT, -SPEED);
      subState = 2;
      break;
    default:
      if (!boardQuiet()) break;
      continueOn();
      state = 0;
      break;
  }
}

void sc_tut_ballBonus::processState_TUTBALLB_02_SHOWFIREBALL() {
  static constexpr int FOLLOWERS[] = {S::BALL_ORANGE, S::BALL_YELLOW, S::BALL_GREEN, S::BALL_BLUE, S::BALL_LILAC};
  // subState doubles as the follower index: 1 sends FOLLOWERS[0] and 5 sends FOLLOWERS[4], then 6
  // falls through to the closing wait. LAST_FOLLOWER must therefore match the length of the table.
  constexpr int EVERY_MS = 1499, LAST_FOLLOWER = 5;
  if (subState == 0) {
    continueOff();
    addBall(e[E4], S::BALL_FIRE, T_OUT, -SLOW);
    addBall(e[E0], S::BALL_RED, T_IN, SPEED);
    stateMs = 0;
    subState = 1;
    return;
  }
  if (subState <= LAST_FOLLOWER) {
    if (stateMs <= EVERY_MS) return;
    addBall(e[E0], FOLLOWERS[subState - 1], T_IN, SPEED);
    if (subState == 1 && chapter && chapter->getPersonageDialogBox(go_cast::ENEMY))
      chapter->closeDialog_persoNoZoom(go_cast::ENEMY);
    stateMs = 0;
    subState += 1;
    return;
  }
  // Doesn't wait for an empty board: up to two balls may remain, but flying balls and ray balls
  // must be gone.
  if (G_ballC && G_ballC->balls.size() <= 2 && go_flyBall::SC_objectsCount == 0 && go_rayBall::SC_objectsCount == 0) {
    continueOn();
    state = 0;
  }
}

void sc_tut_ballBonus::processState_TUTBALLB_03_SHOWGUI() {
  if (G_ballC) G_ballC->reset_lastHitBonus();
  // Made only when there is no panel yet, so playing the act again keeps the existing one.
  if (!G_inGameGui) new go_bonusGui(PANEL_MODE);
  state = 0;
}

// subState is the index of the next pair, so it must enter as 0. The clock restarts with each
// pair, so waits add up: {0, 2500, 3300} sends pairs at about 0, 2500 and 5800 ms. The first
// entry's wait is not read.
void sc_tut_ballBonus::pairLesson(const pairStep* steps, int count, int lastKind) {
  if (subState < count) {
    if (subState > 0 && stateMs < steps[subState].waitMs) return;
    sendPair(steps[subState].kind, steps[subState].lane);
    stateMs = 0;
    subState += 1;
    return;
  }
  if (boardEmpty()) lessonEnd(lastKind);
}

void sc_tut_ballBonus::processState_TUTBALLB_04_INAROW() {
  // Neighbouring pairs differ in kind, so the row grows without a run of one colour. The waits sum
  // to 10000 ms.
  static constexpr pairStep PAIRS[] = {
      {0, S::BALL_RED, 0},    {1000, S::BALL_ORANGE, 1}, {1000, S::BALL_YELLOW, 0}, {1000, S::BALL_GREEN, 1},
      {1000, S::BALL_BLUE, 0}, {1000, S::BALL_LILAC, 1}, {1000, S::BALL_RED, 0},    {1000, S::BALL_ORANGE, 1},
      {1000, S::BALL_YELLOW, 0}, {2000, S::BALL_GREEN, 1},
  };
  // Only the in-a-row run counts here.
  if (G_ballC) {
    // Pinned again on each call, because hits between calls could otherwise build up these other
    // runs.
    G_ballC->lastHitColor = NO_COLOUR;
    G_ballC->noMovedSwitchInARow = -1;
    G_ballC->sameColorInARow = 0;
    G_ballC->fastInARow = 0;
  }
  // pairLesson raises subState in this same call, so the set-up runs once, before the first pair
  // is sent.
  if (subState == 0) {
    continueOff();
    if (G_ballC) G_ballC->removeAllBalls(true);
  }
  pairLesson(PAIRS, int(std::size(PAIRS)), S::BALL_FIRE);
}

void sc_tut_ballBonus::sameColorLesson(const pairStep* steps, int count, int lastKind) {
  // Only the same-colour run and the in-a-row run count here.
  if (G_ballC) {
    G_ballC->noMovedSwitchInARow = -1;
    G_ballC->fastInARow = 0;
  }
  if (subState == 0) {
    continueOff();
    // Drops runs left from earlier play, so the colour run counts from this lesson's own hits.
    clearRuns();
  }
  pairLesson(steps, count, lastKind);
}

void sc_tut_ballBonus::processState_TUTBALLB_05_SAMECOLOR_A() {
  static constexpr pairStep PAIRS[] = {{0, S::BALL_RED, 0}, {2500, S::BALL_RED, 1}, {3300, S::BALL_RED, 0}};
  sameColorLesson(PAIRS, int(std::size(PAIRS)), S::BALL_FIRE);
}

void sc_tut_ballBonus::processState_TUTBALLB_06_SAMECOLOR_B() {
  static constexpr pairStep PAIRS[] = {{0, S::BALL_BLUE, 0}, {2700, S::BALL_BLUE, 1}, {2700, S::BALL_BLUE, 0}};
  sameColorLesson(PAIRS, int(std::size(PAIRS)), S::BALL_RAINBOW);
}

// Polled until the switch reaches one of two accepted states, for example 1 or 4 for w[1]. It then
// locks that switch, so that the player can't turn it away again, and passes the click and the
// finger to the next one. A null switch counts as turned, which keeps the lesson moving.
bool sc_tut_ballBonus::turnedStep(go_railSwitch* now, int a, int bState, go_railSwitch* next) {
  fingerTaps();
  const int st = SC_switchState(now);
  if (now && st != a && st != bState) return false;
  setClickable({now}, false);
  if (next) {
    setClickable({next}, true);
    moveFinger(next, 3, 0.9f, 1, 0.002f);
    stateMs = TAP_MS_AFTER_MOVE;
  }
  return true;
}

void sc_tut_ballBonus::processState_TUTBALLB_07_NOMOVEDSW() {
  // Where each ball stops: below (backwards balls) or above (forwards) this t.
  static constexpr float STOP_AT[6] = {0.61f, 0.6f, 0.575f, 0.54f, 0.52f, 0.59f};
  if (G_ballC) G_ballC->fastInARow = 0;
  switch (subState) {
    case 0:
      continueOff();
      if (G_ballC) G_ballC->removeAllBalls(true);
      clearRuns();
      // The order of b[] matters: STOP_AT and the release step below both go by these indexes.
      b[0] = addBall(e[E4], S::BALL_RED, T_OUT, -SLOW);
      b[1] = addBall(e[E7], S::BALL_RED, T_OUT, -SLOW);
      b[2] = addBall(e[E5], S::BALL_YELLOW, T_OUT, -SLOW);
      b[3] = addBall(e[E0], S::BALL_YELLOW, T_IN, SLOW);
      b[4] = addBall(e[E1], S::BALL_GREEN, T_IN, SLOW);
      b[5] = addBall(e[E6], S::BALL_GREEN, T_OUT, -SLOW);
      subState = 1;
      break;
    case 1: {
      bool allHalted = true, lastHalted = false;
      for (int i = 0; i < 6; ++i) {
        go_ball* ball = alive(b[i]);
        if (!ball) {  // a ball that went holds nothing up
          lastHalted = lastHalted || i == 5;
          continue;
        }
        // Read afresh on each pass, also for balls already halted, so b[3] must still count as
        // forwards after it stops beyond 0.54.
        const bool forwards = ball->desiredSpeed > 0;
        const bool passed = forwards ? ball->t > STOP_AT[i] : ball->t < STOP_AT[i];
        if (passed) {
          // copysign keeps the direction; a plain 0 would read as backwards on the next pass.
          ball->desiredSpeed = ball->targetSpeed = std::copysign(HALT, ball->desiredSpeed);
          if (i == 5) lastHalted = true;
        } else {
          allHalted = false;
        }
      }
      if (lastHalted && allHalted) subState = 2;
      break;
    }
    case 2:
      pointFinger(w[1]);
      setClickable({w[1]}, true);
      subState = 3;
      break;
    case 3:
      if (!turnedStep(w[1], 1, 4, w[3])) break;
      nextLine();
      subState = 4;
      break;
    case 4:
      if (turnedStep(w[3], 1, 4, w[2])) subState = 5;
      break;
    case 5:
      if (!turnedStep(w[2], 2, 5, nullptr)) break;
      fingerFadeOut();
      // Frees the balls together, each in its first direction: only b[3] and b[4] came from
      // entries and go forwards.
      for (int i = 0; i < 6; ++i)
        if (alive(b[i])) b[i]->desiredSpeed = b[i]->targetSpeed = (i == 3 || i == 4) ? SLOW : -SLOW;
      subState = 6;
      break;
    default:
      if (boardEmpty()) lessonEnd(S::BALL_RAINBOW);
      break;
  }
}

void sc_tut_ballBonus::processState_TUTBALLB_08_FAST() {
  struct timedBall {
    int afterMs;  // -1: the first frame with time passed
    int lane;
    int kind;
  };
  // Not in order of time: the two balls marked -1 go first, then those at 1500, 3000, 4500 and
  // 9400 ms.
  static constexpr timedBall BALLS[6] = {
      {1500, E1, S::BALL_RED}, {3000, E1, S::BALL_YELLOW}, {4500, E1, S::BALL_GREEN},
      {-1, E0, S::BALL_RED},   {-1, E5, S::BALL_YELLOW},   {9400, E6, S::BALL_GREEN},
  };
  static constexpr int CLICK_AFTER_MS[3] = {3200, 1500, 1500};
  switch (subState) {
    case 0:
      continueOff();
      if (G_ballC) G_ballC->removeAllBalls(true);
      clearRuns();
      for (go_ball*& ball : b) ball = nullptr;
      made = 0;
      subState = 1;
      break;
    case 1:
      for (int i = 0; i < 6; ++i) {
        const timedBall& t = BALLS[i];
        // The bit in made keeps a ball from being placed twice, since its time condition stays
        // true afterwards.
        if (made & (1 << i) || !(t.afterMs < 0 ? stateMs > 0 : stateMs > t.afterMs)) continue;
        const bool in = t.lane < E4;
        b[i] = addBall(e[t.lane], t.kind, in ? T_IN : T_OUT, in ? FAST : -FAST);
        made |= 1 << i;
      }
      // 0x3f is six set bits, one for each entry of BALLS, so it has to change with the table's
      // size.
      if (made == 0x3f) {
        stateMs = 0;
        subState = 2;
      }
      break;
    case 2:
    case 3:
    case 4:
      // Steps 2, 3 and 4 read entries 0, 1 and 2. The clock restarts after each click, so the
      // clicks come about 3200, 4700 and 6200 ms after the last ball is placed.
      if (stateMs <= CLICK_AFTER_MS[subState - 2]) break;
      clickAsScene(w[1]);
      stateMs = 0;
      subState += 1;
      break;
    default:
      if (boardEmpty()) lessonEnd(S::BALL_FIRE);
      break;
  }
}

void sc_tut_ballBonus::processState_TUTBALLB_09_FAST_B() {
  if (G_inGameGui) G_inGameGui->simulateShowBonus_FAST_INAROW();
  state = 0;
}

}  // namespace qvt
