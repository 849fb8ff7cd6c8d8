/*
 * Plays an endless round on the rails scene's network. makeBackground creates the ball controller
 * and its materials, and sceneStart then builds the rails, starts ball generation and adds the
 * flasks, so the two have to run in that order. During play prePaint drives the balls, and the
 * flasks report back through doEvent when they run empty. The end undoes this in order: balls off
 * the rails, flasks, rails, then the controllers themselves.
 */
#include "editor/sc_dev_play.h"

#include "editor/sc_dev_rails.h"
#include "framework/ga_controller.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "play/go_score.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_offsetPoly.h"

namespace qvt {

namespace {

// Used for the first filling and for each refill in doEvent, so a round restarts with the same
// number of hits.
constexpr int HERO_HITS = 10, MASK_HITS = 20;
constexpr float BALL_SPEED = 0.07f;
// Up to 3 balls a ball every 1500 ms or so, then up to 5 every 2500 ms.
constexpr int TIMER_PAIRS[] = {3, 1500, 5, 2500};

}  // namespace

sc_dev_play::sc_dev_play() = default;

sc_dev_play::~sc_dev_play() = default;

void sc_dev_play::makeBackground() {
  G_drC->setColClear({24, 30, 46, 255});
  balls = std::make_unique<ball_controller>(true);
  for (int id : {ball_specs::BALL_RAINBOW, ball_specs::BALL_FIRE, ball_specs::BALL_RED, ball_specs::BALL_YELLOW,
                 ball_specs::BALL_BLUE})
    balls->addAvailableBall(id);
  // Follows the loop because the materials are made for the kinds registered so far.
  balls->makeBallMaterials();
}

void sc_dev_play::sceneStart() {
  go_railSwitch::SC_init();
  loader = std::make_unique<ut_levelLoad>();
  loader->levelName = "dev_play";
  loader->build(sc_dev_rails::SC_makeRecords(), go_railSwitch::MODE_PLAY);
  for (gu_railSpline* r : loader->rails) r->drawing->show();
  loader->enableRSwitchesPaint();
  // balls is used here without a test: makeBackground must have run.
  balls->initBallGenProb();
  balls->initNextBallTimers(2, 5, TIMER_PAIRS);
  for (gu_railSpline* r : loader->spawnRails) balls->addSpawnRail(r->rail);
  balls->ballSpeed = BALL_SPEED;
  heroFlask = new go_flask(go_flask::FLASK_HERO, HERO_HITS);
  maskFlask = new go_flask(go_flask::FLASK_MASK, MASK_HITS);
  // The score counter belongs to the game controller and may be absent.
  if (G_gaC->levelScore) G_gaC->levelScore->show();
  playStartMs = G_gaC->gameMs;
  // A static count, so clicks made in an earlier scene would otherwise carry over.
  go_railSwitch::SC_switchesClickedThisLevel = 0;
}

void sc_dev_play::prePaint() {
  if (balls && loader) balls->prePaint();
}

void sc_dev_play::doEvent(e_scEvent event, int, void*) {
  // The refill is what keeps the scene from ending. The pointer tests matter because preSceneEnd
  // clears both flasks while events may still arrive.
  if (event == go_flask::EV_HERO_EMPTY && heroFlask) heroFlask->setRemainingHits_showRefill(HERO_HITS);
  if (event == go_flask::EV_MASK_EMPTY && maskFlask) maskFlask->setRemainingHits_showRefill(MASK_HITS);
}

void sc_dev_play::preSceneEnd() {
  if (balls) balls->finish();  // the balls ride rails that go now
  for (go_flask* f : {heroFlask, maskFlask})
    if (f) f->deleteAtFrameEnd();
  // The flasks live until the frame ends, but nothing here may use them any more.
  heroFlask = maskFlask = nullptr;
  if (loader) loader->clearAll();
}

void sc_dev_play::sceneEnd() {
  balls.reset();
  loader.reset();
  go_railSwitch::SC_finish();
  G_drC->resetColClear();
}

void sc_dev_play::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) G_gaC->loadScene("dev_levels");
}

}  // namespace qvt
