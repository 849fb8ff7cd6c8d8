/*
 * Alternates text and play: chapter 2, a one-colour game, chapter 3, a two-colour game, chapter
 * 30, then the map. Finishing a chapter picks the next one and sets pendingGame, and framePrePaint
 * starts the game in a later frame. An empty mask flask ends the game and opens the chapter
 * already picked. Beside this, actStep runs a short scene of its own between master and hero, with
 * its own clock.
 */
#include "story/sc_tutorial_ii.h"

#include "framework/box_flurry.h"
#include "framework/ga_controller.h"
#include "levels/ga_levels.h"
#include "levels/sc_level.h"
#include "levels/ut_levelLoad.h"
#include "levels/ut_levelSpecs.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"
#include "story/go_cast.h"
#include "story/go_storyChapter.h"
#include "story/sc_st_generic.h"

namespace qvt {

namespace {
constexpr float CHAPTER_BASE_Y = 380;
constexpr int FIRST_CHAPTER = 2, SECOND_CHAPTER = 3, LAST_CHAPTER = 30;
constexpr float SPEED = 0.05f;
constexpr int MAX_BALLS = 4;
constexpr int TIMER_PAIRS[] = {2, 1000, 3, 2000, 4, 4000};
// Counts pairs, not numbers: the six entries of TIMER_PAIRS make 3.
constexpr int NUM_PAIRS = 3;
constexpr int HERO_HITS = 10000, MASK_HITS = 5;
constexpr int FIRST_BALL_MS = 3000;
constexpr int OTHER_COLOUR_SPAWNS = 5;
constexpr int EV_MASK_EMPTY = 3, EV_MASK_HIT = 5;
}  // namespace

sc_tutorial_ii::sc_tutorial_ii() : sc_tutorial_base(FIRST_CHAPTER, CHAPTER_BASE_Y) {}

void sc_tutorial_ii::makeBackground() {
  // No colours yet: the first game adds red and the second yellow.
  ut_tutorialBoard::SC_createBalls({}, ball_controller::DEFAULT_BALL_SPEED, false);
  board.load(ga_levels::SC_getGameLevelFileName(LEVEL), go_railSwitch::MODE_PLAY_NOMARKS, 1, 0, 0);
  for (gu_railSpline* r : board.loader->spawnRails) G_ballC->addSpawnRail(r->rail);
}

void sc_tutorial_ii::sceneStart() {
  sc_tutorial_base::sceneStart();
  // The rails ignore the mouse while text plays; startGame turns them on.
  if (G_railSplineC) G_railSplineC->deactivateMouseCallbacks();
}

void sc_tutorial_ii::tutorialFinished(bool skipped) {
  // Tested here as well as in the base, because the calls below would otherwise run again during
  // the fade.
  if (finished || G_gaC->state != ga_controller::ST_RUNNING) return;
  if (G_boxFlurry) G_boxFlurry->flurry_tutorial(chapterId, !skipped, NEXTCHAPTER_WASCLOSED);
  if (!skipped && (chapterId == FIRST_CHAPTER || chapterId == SECOND_CHAPTER)) {
    // From here chapterId names the chapter after the coming game: 3 while the one-colour game
    // runs, 30 during the two-colour one.
    chapterId = chapterId == FIRST_CHAPTER ? SECOND_CHAPTER : LAST_CHAPTER;
    // Starting the game deletes the chapter, whose continue press is still being handled here, so
    // it is left to framePrePaint.
    pendingGame = true;
    return;
  }
  sc_tutorial_base::tutorialFinished(skipped);
}

void sc_tutorial_ii::otherEvent(e_scEvent event, int value) {
  switch (event) {
    case EV_MASTERHITSHERO: actStep = 1; break;
    case EV_MASK_EMPTY:
      // startGame clears chapter, so the event passes during a game and is ignored while text is
      // open.
      if (chapter) break;
      if (G_ballC) G_ballC->removeAllBalls(true);
      startTutorialChapter();
      break;
    case EV_MASK_HIT:
      if (value != 0 || !G_ballC) break;
      G_ballC->disableSpawnBalls();
      G_ballC->scLevel_prefinished();
      if (G_railSplineC) G_railSplineC->deactivateMouseCallbacks();
      break;
    default: break;
  }
}

void sc_tutorial_ii::framePrePaint() {
  if (!pendingGame) return;
  pendingGame = false;
  if (chapterId == SECOND_CHAPTER) startGame5SameColor();
  else if (chapterId == LAST_CHAPTER) startGame5TwoColors();
}

// The blow steps before the balls.
void sc_tutorial_ii::prePaint() {
  // The base makes this test inside its own prePaint, too late for the acts, which would otherwise
  // go on while the game is not running.
  if (G_gaC->state == ga_controller::ST_RUNNING) doActs();
  sc_tutorial_base::prePaint();
}

void sc_tutorial_ii::startGame5SameColor() {
  sc_level::SC_NL.timersMaxBalls = MAX_BALLS;
  ut_levelSpecs::SC_setTimePairs(sc_level::SC_NL, TIMER_PAIRS, NUM_PAIRS);
  G_ballC->initNextBallTimers(NUM_PAIRS, MAX_BALLS, TIMER_PAIRS);
  G_ballC->addAvailableBall(ball_specs::BALL_RED);
  // Comes after the colour is added, so that the probabilities take it in.
  G_ballC->initBallGenProb();
  G_ballC->ballSpeed = SPEED;
  board.makeBallPictures();
  G_ballC->setEnabledBonusBalls(false, false, false);
  G_ballC->scLevel_reset();
  G_ballC->enableSpawnBalls(FIRST_BALL_MS);  // after the reset, which sets its own first delay
  if (!go_flask::SC_currHeroFlask) new go_flask(go_flask::FLASK_HERO, HERO_HITS);
  if (!go_flask::SC_currMaskFlask) new go_flask(go_flask::FLASK_MASK, MASK_HITS);
  go_flask::SC_currMaskFlask->springZoomIn();
  startGame();
}

// Red stays available from the first game, so adding yellow makes two colours. The mask's flask is
// filled up to 5 hits again.
void sc_tutorial_ii::startGame5TwoColors() {
  G_ballC->addAvailableBall(ball_specs::BALL_YELLOW);
  G_ballC->initBallGenProb();
  board.remakeBallPictures();
  G_ballC->scLevel_reset();
  G_ballC->otherColorCount = OTHER_COLOUR_SPAWNS;
  if (go_flask::SC_currMaskFlask) go_flask::SC_currMaskFlask->setRemainingHits_showRefill(MASK_HITS);
  if (go_flask::SC_currHeroFlask) go_flask::SC_currHeroFlask->springZoomIn();
  startGame();
}

void sc_tutorial_ii::startGame() {
  if (G_railSplineC) G_railSplineC->activateMouseCallbacks();
  if (chapter) chapter->closeAllAndDelete();
  // A null chapter marks that a game is on: EV_MASK_EMPTY depends on it, and doActs then finds no
  // characters.
  chapter = nullptr;
}

// The master walks up, the blow and the next line come after about 3 s (2000 + 1000 ms), and he
// steps back 1 s later. The continue button is off throughout. Without a master his moves are
// skipped, but the text and button still follow the same timing.
void sc_tutorial_ii::doActs() {
  constexpr int HOLD_MS = 2000, BLOW_MS = 1000, BACK_MS = 1000;
  constexpr float BEFORE_HERO = 150, BACK_AWAY = 400;
  go_cast* master = chapter && chapter->personages[go_cast::MASTER] ? chapter->getPersonage(go_cast::MASTER) : nullptr;
  go_cast* hero = chapter && chapter->personages[go_cast::HERO] ? chapter->getPersonage(go_cast::HERO) : nullptr;
  auto moveMaster = [master](const vecf2& q) {
    if (!master) return;
    master->setExpression(go_cast::UPSET);
    const vecf2 p = master->getBodyPos();
    master->splineSpringMove(p, p, q, q, 1, 0.95f, 1, 0.0008f);
  };
  switch (actStep) {
    case 1:
      continueOff();
      // He stops 150 to the right of the hero at his own height: with the hero at x 200 he goes to
      // 350, and the later retreat takes him to 750.
      if (master && hero) moveMaster({hero->getBodyPos().x + BEFORE_HERO, master->getBodyPos().y});
      actMs = 0;
      actStep = 2;
      break;
    case 2:
      if (actMs < HOLD_MS) break;
      actMs = 0;
      actStep = 3;
      break;
    case 3:
      if (actMs < BLOW_MS) break;
      sc_st_generic::SC_fx_masterHitsHero(hero);
      nextLine();
      actMs = 0;
      actStep = 4;
      break;
    case 4:
      if (actMs < BACK_MS) break;
      if (master) moveMaster(master->getBodyPos() + vecf2{BACK_AWAY, 0});
      continueOn();
      actStep = 0;
      break;
    default: return;
  }
  if (actStep != 0) actMs += G_gaC->frameMs;
}

}  // namespace qvt
