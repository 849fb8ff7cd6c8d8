#include "editor/sc_dev_mask.h"

#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/go_controller.h"
#include "framework/sc_controller.h"
#include "platform/engine/node.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_flask.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_rayBall.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

// The kinds a tap shoots with, in turn.
constexpr int SHOT_KINDS[] = {ball_specs::BALL_RED, ball_specs::BALL_BLUE, ball_specs::BALL_GREEN,
                               ball_specs::BALL_YELLOW, ball_specs::BALL_LILAC};
constexpr int NUM_SHOT_KINDS = sizeof SHOT_KINDS / sizeof SHOT_KINDS[0];

// The mask a key shows: 1 to 9 and 0 for masks 1 to 10, A to E for 11 to 15; -1 for other keys.
int maskForKey(int key) {
  if (key >= eng::keyForDigit(1) && key <= eng::keyForDigit(9)) return key - eng::keyForDigit(1);
  if (key == eng::keyForDigit(0)) return 9;
  if (key >= eng::keyForLetter('a') && key <= eng::keyForLetter('e')) return 10 + key - eng::keyForLetter('a');
  return -1;
}

}  // namespace

sc_dev_mask::sc_dev_mask() { G_scC->getBackToSceneName() = "initMenu"; }

sc_dev_mask::~sc_dev_mask() = default;

void sc_dev_mask::sceneStart() {
  G_drC->setColClear({30, 34, 48, 255});
  balls = new ball_controller(false);
  for (int kind : SHOT_KINDS) balls->addAvailableBall(kind);
  balls->makeBallMaterials();
  maskFlask = new go_flask(go_flask::FLASK_MASK, FLASK_HITS);
  heroFlask = new go_flask(go_flask::FLASK_HERO, FLASK_HITS);
  go_flyBall::SC_init();
  go_rayBall::SC_initSfx();
  showMask(maskId);
}

void sc_dev_mask::sceneEnd() {
  if (mask) mask->deleteAtFrameEnd();
  mask = nullptr;
  balls->finish();
  delete balls;
  balls = nullptr;
  maskFlask->deleteAtFrameEnd();
  heroFlask->deleteAtFrameEnd();
  maskFlask = heroFlask = nullptr;
  go_mask::SC_finishSfx();
  go_flyBall::SC_finish();
  go_rayBall::SC_finishSfx();
}

void sc_dev_mask::showMask(int m) {
  if (mask) mask->deleteAtFrameEnd();
  maskId = m;
  go_mask::SC_initSfx(m);
  mask = new go_mask(m, go_mask::MODE_LEVEL);
  maskFlask->setRemainingHits(FLASK_HITS);
  heroFlask->setRemainingHits(FLASK_HITS);
}

void sc_dev_mask::prePaint() {
  if (!G_mouseC || !mask) return;
  const int button = G_mouseC->buttonState;
  if (button == 1 || button == 3) {
    ut_mask_eyes::SC_nL_pos = G_mouseC->pos;
    if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->lookAt(ut_mask_eyes::LOOK_POS_GAME_20);
  } else if (button == 2) {
    shots += 1;
    ball_specs* a = ball_specs::SC_getBall(SHOT_KINDS[shots % NUM_SHOT_KINDS]);
    ball_specs* b = ball_specs::SC_getBall(SHOT_KINDS[(shots + 1) % NUM_SHOT_KINDS]);
    new go_flyBall(a, G_mouseC->pos, mask, 0);
    new go_rayBall(a, b, G_mouseC->pos + vecf2{-12, 0}, G_mouseC->pos + vecf2{12, 0});
  }
}

void sc_dev_mask::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK || keyCode == eng::KEY_SPACE) {
    G_gaC->loadScene("initMenu");
    return;
  }
  const int m = maskForKey(keyCode);
  if (m >= 0 && G_gaC->state == ga_controller::ST_RUNNING) showMask(m);
}

}  // namespace qvt
