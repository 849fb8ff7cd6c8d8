/*
 * Plays a scripted stretch of play: startGame readies the ball controller, the flasks and the rail
 * table, then prePaint drops the scripted balls as the controller's clock passes their times.
 * Progress through the script is one counter, nextBall. makeBackground has to run before
 * sceneStart, because startGame takes rails and ball pictures from the loaded board.
 */
#include "story/sc_film.h"

#include "framework/ga_controller.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "levels/ut_levelSpecs.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_rayBall.h"

namespace qvt {

namespace {

constexpr int MODE_FILM = 8;
constexpr int EV_MASK_EMPTY = 3;
constexpr int MAX_BALLS = 4, NUM_PAIRS = 3;
// A flat list: NUM_PAIRS counts pairs, not numbers, so it must stay half the length.
constexpr int TIMER_PAIRS[] = {2, 1000, 3, 2000, 4, 4000};
constexpr float SPEED = 0.05f;
constexpr int FLASK_HITS = 12;

struct scriptBall {
  int atMs;
  int rail;
  int kind;
  float t, speed;
};
// Keep the rows in ascending atMs order: a row waits for the ones above it, whatever its own time
// says.
constexpr scriptBall SCRIPT[sc_film::NUM_BALLS] = {
    {3000, 11, ball_specs::BALL_RED, 0.3f, 0.05f},    {4000, 10, ball_specs::BALL_YELLOW, 0.5f, -0.05f},
    {5000, 2, ball_specs::BALL_RED, 0.6f, 0.05f},     {5500, 8, ball_specs::BALL_YELLOW, 0.5f, -0.05f},
    {6000, 9, ball_specs::BALL_RED, 0.01f, -0.048f},  {6500, 9, ball_specs::BALL_RED, 0.5f, -0.05f},
};

}  // namespace

sc_film::sc_film() = default;

sc_film::~sc_film() = default;

void sc_film::makeBackground() {
  ut_tutorialBoard::SC_createBalls({}, ball_controller::DEFAULT_BALL_SPEED, false);
  board.load(ga_levels::SC_getGameLevelFileName(LEVEL), go_railSwitch::MODE_PLAY_NOMARKS, 12, 0, 0);
}

void sc_film::sceneStart() {
  go_rayBall::SC_objectsCount = 0;
  go_flyBall::SC_objectsCount = 0;
  ut_tutorialBoard::SC_maskNeverAttacks();
  new go_mask(0, go_mask::MODE_LEVEL);
  sceneMode = MODE_FILM;
  startGame();
  running = 1;
}

void sc_film::startGame() {
  sc_level::SC_NL.timersMaxBalls = MAX_BALLS;
  ut_levelSpecs::SC_setTimePairs(sc_level::SC_NL, TIMER_PAIRS, NUM_PAIRS);
  G_ballC->initNextBallTimers(NUM_PAIRS, MAX_BALLS, TIMER_PAIRS);
  for (int k : {ball_specs::BALL_RED, ball_specs::BALL_YELLOW, ball_specs::BALL_BLUE}) G_ballC->addAvailableBall(k);
  G_ballC->initBallGenProb();
  G_ballC->ballSpeed = SPEED;
  board.makeBallPictures();
  G_ballC->setEnabledBonusBalls(false, false, false);
  G_ballC->scLevel_reset();
  G_ballC->disableSpawnBalls();
  new go_flask(go_flask::FLASK_HERO, FLASK_HITS);
  new go_flask(go_flask::FLASK_MASK, FLASK_HITS);
  go_flask::SC_currMaskFlask->springZoomIn();
  go_flask::SC_currHeroFlask->springZoomIn();
  for (int i = 0; i < MAX_RAILS; ++i) rails[i] = board.rail(size_t(i));
}

void sc_film::prePaint() {
  if (G_gaC->state != ga_controller::ST_RUNNING) return;
  if (G_ballC) G_ballC->prePaint();
  processState();
}

void sc_film::processState() {
  if (running == 1) processState_RUNNING();
}

void sc_film::processState_RUNNING() {
  if (!G_ballC) return;
  // nextBall rises inside the loop, so one late pass can place several balls: if the clock goes
  // from 4900 to 5600, rows 2 and 3 both drop. After the last row nextBall is 6 and no index
  // matches.
  for (int i = 0; i < NUM_BALLS; ++i) {
    const scriptBall& s = SCRIPT[i];
    if (i != nextBall || G_ballC->clockMs < s.atMs) continue;
    G_ballC->addBall(rails[s.rail], s.t, s.speed, ball_specs::SC_getBall(s.kind), true);
    nextBall += 1;
  }
}

void sc_film::doEvent(e_scEvent event, int, void*) {
  // nextBall stays as it is, so rows not yet placed still drop in after the clearing.
  if (event == EV_MASK_EMPTY && G_ballC) G_ballC->removeAllBalls(true);
}

void sc_film::preSceneEnd() { board.preSceneEnd(); }

void sc_film::sceneEnd() { board.sceneEnd(); }

}  // namespace qvt
