/*
 * Plays the good-bomb acts through one shared sequence in lesson(). Waves of coloured balls fill
 * the lanes and are halted, a bomb rolls in, and in all acts but the timeout a partner ball comes
 * towards it. The sequence branches on state where the acts differ. The first act creates the
 * flasks and the lane colours, while later ones reuse both and set the halted balls rolling again,
 * so they depend on the first having run.
 */
#include "story/sc_tut_goodBomb.h"

#include <algorithm>

#include "framework/ga_controller.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_flask.h"
#include "play/go_goodBombBall.h"
#include "play/go_mask.h"
#include "rails/go_railSwitch.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"

namespace qvt {

namespace {
using S = ball_specs;
constexpr float CHAPTER_BASE_Y = 460;
constexpr int CHAPTER = 7;
constexpr float SPEED = 0.16f, BOMB_SPEED = 0.09f, HALT = 0.000001f;
constexpr int SPAWN_RAILS[sc_tut_goodBomb::LANES] = {19, 11, 16, 12, 13};
constexpr int EXIT_RAILS[sc_tut_goodBomb::LANES] = {18, 15, 10, 14, 9};
constexpr int BOMB_RAIL = 17, PARTNER_RAIL = 8;
constexpr int WAVE_MS = 700, HALT_MS = 20, BOMB_MS = 100, PARTNER_MS = 2000;
constexpr float BOMB_DIM_Y = 350;
constexpr int HERO_HITS = 5, MASK_HITS = 105;
constexpr float MASK_BAR_SPEED = 0.0045f;
// How far left of the flasks she keeps her centre: her picture stays clear of them.
constexpr float SHE_CLEAR_OF_FLASKS = 110;
}  // namespace

sc_tut_goodBomb::sc_tut_goodBomb() : sc_tutorial_base(CHAPTER, CHAPTER_BASE_Y) {}

// Steps through the kinds from red to lilac and wraps round: lilac gives red, and so does a kind
// outside that range.
int sc_tut_goodBomb::getNextColor(int kind) {
  return kind >= S::BALL_RED && kind < S::BALL_LILAC ? kind + 1 : S::BALL_RED;
}

void sc_tut_goodBomb::makeBackground() {
  ut_tutorialBoard::SC_createBalls({S::BALL_RED, S::BALL_ORANGE, S::BALL_YELLOW, S::BALL_GREEN, S::BALL_BLUE,
                                    S::BALL_LILAC, S::BALL_RAINBOW, S::BALL_FIRE},
                                   SPEED, true);
  board.makeBallPictures();
  board.load(LEVEL, go_railSwitch::MODE_PLAY, 20, 0, 0);
  for (int i = 0; i < LANES; ++i) {
    spawn[i] = board.rail(size_t(SPAWN_RAILS[i]));
    exits[i] = board.rail(size_t(EXIT_RAILS[i]));
  }
  bombRail = board.rail(BOMB_RAIL);
  partnerRail = board.rail(PARTNER_RAIL);
  // Ends at the first null, so it relies on n4 returning null past the last switch.
  for (size_t i = 0; board.n4(i); ++i) board.n4(i)->isClickable = false;
  // The partner's rail is listed with the exits because its ball starts at the far end and runs
  // backwards.
  setExits({bombRail}, {exits[0], exits[1], exits[2], exits[3], exits[4], partnerRail});
}

int sc_tut_goodBomb::stateOfAct(int event) const {
  const int s = event - FIRST_ACT_EVENT + 1;
  return s >= TUTGOODB_01_GOODHIT && s <= TUTGOODB_04_SUPERBOMB ? s : 0;
}

void sc_tut_goodBomb::stepState() {
  switch (state) {
    case TUTGOODB_01_GOODHIT: processState_TUTGOODB_01_GOODHIT(); break;
    case TUTGOODB_02_BADHIT: processState_TUTGOODB_02_BADHIT(); break;
    case TUTGOODB_03_TIMEOUT: processState_TUTGOODB_03_TIMEOUT(); break;
    case TUTGOODB_04_SUPERBOMB: processState_TUTGOODB_04_SUPERBOMB(); break;
    default: state = 0; break;
  }
}

// Called on repeated passes of the waiting steps, so the check leaves nothing to do once the mode
// is off.
void sc_tut_goodBomb::hiSpeedOff() {
  if (G_gaC->hiSpeed) G_gaC->unsetHiSpeedMode();
}

void sc_tut_goodBomb::setUpCast() {
  auto* hero = new go_flask(go_flask::FLASK_HERO_FIXED_A, HERO_HITS);
  auto* mask = new go_flask(go_flask::FLASK_MASK_FIXED_A, MASK_HITS);
  mask->barSpeedHit = MASK_BAR_SPEED;
  mask->springZoomIn();
  hero->springZoomIn();
  maskToLessonPlace();
  if (!chapter) return;
  // The two step aside to free the board; she stops short of the flasks beside her.
  const float sheMaxX = hero->dyFlask.getPos().x - SHE_CLEAR_OF_FLASKS;
  for (auto [who, dx] : {std::pair{go_cast::HERO, -160.0f}, std::pair{go_cast::SHE, 165.0f}}) {
    if (!chapter->personages[who]) continue;
    go_cast* c = chapter->getPersonage(who);
    const vecf2 p = c->getBodyPos();
    // With the hero flask at x 600 her limit is 490: from 400 she would go to 565 but stops at
    // 490. He has no limit.
    const vecf2 q{who == go_cast::SHE ? std::min(p.x + dx, sheMaxX) : p.x + dx, p.y};
    c->splineSpringMove(p, p, q, q, 1, 0.9f, 1, 0.0001f);
    c->mover.setPatrolArea_forceStep({c->mover.getPatrolAreaX() * 0.3f, c->mover.getPatrolAreaY()});
  }
}

// Sends one ball down each lane, then moves that lane's colour on. The colours outlive the act, so
// the next lesson carries on from them.
void sc_tut_goodBomb::wave() {
  for (int i = 0; i < LANES; ++i) {
    addBall(spawn[i], colors[i], 0.1f, SPEED);
    colors[i] = getNextColor(colors[i]);
  }
  waves += 1;
  stateMs = 0;
  // The clock was just restarted, so the halt is timed from the last wave.
  if (waves >= WAVES) subState = 2;
}

void sc_tut_goodBomb::lesson() {
  switch (subState) {
    case 0:
      continueOff();
      waves = 0;
      bomb = partner = nullptr;
      if (state == TUTGOODB_01_GOODHIT) {
        // The first lesson sets the stage; the later ones roll on the balls it left halted.
        if (!go_flask::SC_currHeroFlask && !go_flask::SC_currMaskFlask) setUpCast();
        for (int i = 0; i < LANES; ++i) colors[i] = S::BALL_RED + i;
        stateMs = 9999;  // the first wave at once
      } else {
        // Gives the balls halted by the act before their rolling speed back before new ones arrive
        // behind them.
        if (G_ballC) G_ballC->allBalls_setSpeedModule(SPEED);
        hiSpeedOff();
        // Starting below zero delays the first wave: from -500 to WAVE_MS takes 1200 ms.
        stateMs = -500;
      }
      subState = 1;
      break;
    case 1:
      if (stateMs >= WAVE_MS) wave();
      break;
    case 2:
      hiSpeedOff();
      if (stateMs < HALT_MS) break;
      // Has to come before the bomb is added, or the bomb would be halted along with the rest.
      if (G_ballC) G_ballC->allBalls_setSpeedModule(HALT);
      stateMs = 0;
      subState = 3;
      break;
    case 3:
      if (stateMs < BOMB_MS || !G_ballC) break;
      bomb = G_ballC->addBombBall(bombRail, 0.1f, BOMB_SPEED, S::SC_getBall(S::BALL_RED));
      if (auto* b = dynamic_cast<go_goodBombBall*>(bomb); b && (state == TUTGOODB_02_BADHIT || state == TUTGOODB_03_TIMEOUT))
        b->smallBlast = true;
      stateMs = 0;
      subState = 4;
      break;
    case 4: {
      if (stateMs < PARTNER_MS) break;
      // The timeout act gets -1 and no partner, but still passes through the same wait.
      const int kind = state == TUTGOODB_01_GOODHIT   ? S::BALL_RED
                       : state == TUTGOODB_02_BADHIT  ? S::BALL_YELLOW
                       : state == TUTGOODB_04_SUPERBOMB ? S::BALL_FIRE
                                                        : -1;
      if (kind >= 0) partner = addBall(partnerRail, kind, 0.9f, -BOMB_SPEED);
      stateMs = 0;
      subState = 5;
      break;
    }
    case 5: {
      hiSpeedOff();
      // A bomb that went on its way (it burst) ends the wait as a meeting would.
      go_ball* b = alive(bomb);
      bool done = false;
      if (state == TUTGOODB_03_TIMEOUT) {
        // The timeout act has no meeting to wait for, so the bomb's height on the board decides.
        // Once past 350 it is halted and its dimming starts.
        done = !b || b->dy.getPos().y > BOMB_DIM_Y;
        if (b && done) {
          b->desiredSpeed = b->targetSpeed = HALT;
          if (auto* g = dynamic_cast<go_goodBombBall*>(b)) g->startDimTime();
        }
      } else if (state == TUTGOODB_04_SUPERBOMB) {
        // Only the partner counts as a meeting here, while the other two acts accept any
        // overlapping ball. A partner that is gone also ends the wait, as the meeting could no
        // longer happen.
        done = !b || !alive(partner) || b->overlapBall == partner;
      } else {
        done = !b || b->overlapBall;
      }
      if (!done) break;
      bomb = partner = nullptr;
      stateMs = 0;
      subState = 6;
      break;
    }
    case 6:
      // The timeout act waits ten times as long, which leaves time after startDimTime before the
      // lesson goes on.
      if (stateMs < (state == TUTGOODB_03_TIMEOUT ? 5000 : 500)) break;
      stateMs = 0;
      // This act has one more line to show, so it takes an extra step of 200 ms before continuing.
      if (state == TUTGOODB_04_SUPERBOMB) {
        nextLine();
        subState = 7;
        break;
      }
      continueOn();
      state = 0;
      break;
    default:
      if (stateMs < 200) break;
      continueOn();
      state = 0;
      break;
  }
}

}  // namespace qvt
