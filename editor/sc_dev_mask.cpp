/*
 * Runs a mask with its eyes, flasks and attacks on a working rail network, without a level around
 * it. sceneStart builds the balls, rails, materials and flasks and then calls showMask, which
 * needs the flasks to exist. From then on prePaint advances the balls and turns the pointer state
 * into looks or shots, and keyReleased swaps the mask or starts attacks on it. Teardown has two
 * stages: preSceneEnd takes the balls off the rails and clears the rails, and sceneEnd frees the
 * objects and the shared materials and sounds.
 */
#include "editor/sc_dev_mask.h"

#include "editor/sc_dev_rails.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/go_controller.h"
#include "framework/sc_controller.h"
#include "levels/ut_levelLoad.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_mat_base.h"
#include "play/go_rayBall.h"
#include "play/ut_mask_eyes.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"
#include "render/dr_offsetPoly.h"

namespace qvt {

namespace {

// The kinds a tap shoots with, in turn.
constexpr int SHOT_KINDS[] = {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_GREEN,
                               ball_specs::BALL_YELLOW, ball_specs::BALL_LILAC};
// Derived from the table, so a kind added there joins the cycle in prePaint; sceneStart registers
// the same table as available balls.
constexpr int NUM_SHOT_KINDS = sizeof SHOT_KINDS / sizeof SHOT_KINDS[0];
constexpr float BALL_SPEED = 0.06f;
// Up to 4 balls a ball every 1200 ms or so, then up to 8 every 2500 ms.
constexpr int TIMER_PAIRS[] = {4, 1200, 8, 2500};

// The mask a key shows: 1 to 9 and 0 for masks 1 to 10, A to E for 11 to 15; -1 for other keys.
int maskForKey(int key) {
  // The result counts from 0: key 3 gives 2 and key C gives 12. Digit 0 needs its own test because
  // it does not follow 9.
  if (key >= eng::keyForDigit(1) && key <= eng::keyForDigit(9)) return key - eng::keyForDigit(1);
  if (key == eng::keyForDigit(0)) return 9;
  if (key >= eng::keyForLetter('a') && key <= eng::keyForLetter('e')) return 10 + key - eng::keyForLetter('a');
  return -1;
}

}  // namespace

sc_dev_mask::sc_dev_mask() { G_scC->getBackToSceneName() = "dev_levels"; }

sc_dev_mask::~sc_dev_mask() = default;

// Counts from F, so F gives 1, H gives 3 and S gives 14. The letters A to E come out below 1 and
// give 0, which keeps the mask keys from starting an attack.
int sc_dev_mask::SC_attackForKey(int key) {
  const int first = eng::keyForLetter('f');
  const int kind = key - first + 1;
  return kind > go_mat_base::MAT_NONE && kind < go_mat_base::MAT_COUNT ? kind : 0;
}

void sc_dev_mask::sceneStart() {
  G_drC->setColClear({30, 34, 48, 255});
  go_railSwitch::SC_init();
  balls = new ball_controller(true);
  // The kinds are registered before makeBallMaterials, which prepares the materials for them.
  for (int kind : SHOT_KINDS) balls->addAvailableBall(kind);
  balls->makeBallMaterials();
  loader = std::make_unique<ut_levelLoad>();
  loader->levelName = "dev_mask";
  // The rails and spawnRails lists used below are filled by this build, so it precedes both loops.
  loader->build(sc_dev_rails::SC_makeRecords(), go_railSwitch::MODE_PLAY);
  for (gu_railSpline* r : loader->rails) r->drawing->show();
  loader->enableRSwitchesPaint();
  balls->initBallGenProb();
  balls->initNextBallTimers(2, 8, TIMER_PAIRS);
  for (gu_railSpline* r : loader->spawnRails) balls->addSpawnRail(r->rail);
  balls->ballSpeed = BALL_SPEED;
  go_mask::SC_attackMaterial = -1;  // each mask attacks with its own material
  // Every material is initialised, not just one mask's, because the attack keys can start any
  // kind; sceneEnd finishes the same range.
  for (int k = go_mat_base::MAT_NONE + 1; k < go_mat_base::MAT_COUNT; ++k) go_mat_base::SC_initMat(k);
  maskFlask = new go_flask(go_flask::FLASK_MASK, FLASK_HITS);
  heroFlask = new go_flask(go_flask::FLASK_HERO, FLASK_HITS);
  go_flyBall::SC_init();
  go_rayBall::SC_initSfx();
  // Comes last, as showMask writes to both flasks without testing them.
  showMask(maskId);
}

void sc_dev_mask::preSceneEnd() {
  if (balls) balls->finish();  // the balls ride rails that go now
  if (loader) loader->clearAll();
}

void sc_dev_mask::sceneEnd() {
  if (mask) mask->deleteAtFrameEnd();
  mask = nullptr;
  delete balls;
  balls = nullptr;
  loader.reset();
  for (int k = go_mat_base::MAT_NONE + 1; k < go_mat_base::MAT_COUNT; ++k) go_mat_base::SC_finishMat(k);
  go_railSwitch::SC_finish();
  maskFlask->deleteAtFrameEnd();
  heroFlask->deleteAtFrameEnd();
  maskFlask = heroFlask = nullptr;
  go_mask::SC_finishSfx();
  go_flyBall::SC_finish();
  go_rayBall::SC_finishSfx();
}

void sc_dev_mask::showMask(int m) {
  // The old mask stays until the frame ends, so code still running in this frame does not meet a
  // freed object.
  if (mask) mask->deleteAtFrameEnd();
  maskId = m;
  go_mask::SC_initSfx(m);
  mask = new go_mask(m, go_mask::MODE_LEVEL);
  maskFlask->setRemainingHits(FLASK_HITS);
  heroFlask->setRemainingHits(FLASK_HITS);
}

void sc_dev_mask::prePaint() {
  if (balls && loader) balls->prePaint();
  if (!G_mouseC || !mask) return;
  const int button = G_mouseC->buttonState;
  // States 1 and 3 steer the eyes and state 2 shoots. The eyes are fetched anew each time, since
  // showMask may have replaced the mask.
  if (button == 1 || button == 3) {
    ut_mask_eyes::SC_nL_pos = G_mouseC->pos;
    if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->lookAt(ut_mask_eyes::LOOK_POS_GAME_20);
  } else if (button == 2) {
    // The count rises before it is used, so the first tap takes entries 1 and 2, blue and green;
    // the fifth takes 5 % 5 = 0 and 6 % 5 = 1, red and blue.
    shots += 1;
    ball_specs* a = ball_specs::SC_getBall(SHOT_KINDS[shots % NUM_SHOT_KINDS]);
    ball_specs* b = ball_specs::SC_getBall(SHOT_KINDS[(shots + 1) % NUM_SHOT_KINDS]);
    new go_flyBall(a, G_mouseC->pos, mask, 0);
    new go_rayBall(a, b, G_mouseC->pos + vecf2{-12, 0}, G_mouseC->pos + vecf2{12, 0});
  }
}

void sc_dev_mask::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) {
    G_gaC->loadScene("dev_levels");
    return;
  }
  // Leaving works in every state, but masks and attacks wait until the scene is running.
  if (G_gaC->state != ga_controller::ST_RUNNING) return;
  const int m = maskForKey(keyCode);
  if (m >= 0) showMask(m);
  if (keyCode == eng::keyForLetter('t')) {
    // Cycles from 1 to MAX_LEVEL without passing 0: with a maximum of 4, level 3 becomes 4 and
    // level 4 becomes 4 % 4 + 1 = 1.
    attackLevel = attackLevel % go_mat_base::MAX_LEVEL + 1;
    eng::log("dev_mask: attacks at level %d", attackLevel);
  }
  if (const int kind = SC_attackForKey(keyCode); kind != 0 && mask) go_mat_base::SC_attack(mask, kind, attackLevel);
}

}  // namespace qvt
