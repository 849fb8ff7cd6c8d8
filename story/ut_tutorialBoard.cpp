/*
 * Sets up and takes down the board of a scripted scene. The balls live in the global controller
 * G_ballC, while rails and switches are reached through the loader the board owns. SC_createBalls
 * has to run before the picture calls can have an effect, and load before the lookups return
 * anything but null. Two flags remember whether pictures and background were made, so each is
 * released once. preSceneEnd goes before sceneEnd, because it finishes the balls through the
 * controller that sceneEnd deletes.
 */
#include "story/ut_tutorialBoard.h"

#include "framework/music_controller.h"
#include "levels/sc_level.h"
#include "levels/ut_levelLoad.h"
#include "platform/log.h"
#include "play/ball_controller.h"
#include "play/go_bonusGui.h"
#include "play/go_flask.h"
#include "play/go_mask.h"
#include "rails/go_railSwitch_n3.h"
#include "rails/go_railSwitch_n4.h"
#include "rails/gu_railSpline.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {
constexpr int KIND_N4 = 0, KIND_N3 = 1;
constexpr int SONG = 2;
}  // namespace

// A null switch gives -1 as well, since dynamic_cast of a null pointer yields null.
int SC_switchState(const go_railSwitch* s) {
  if (const auto* a = dynamic_cast<const go_railSwitch_n4*>(s)) return a->state;
  if (const auto* b = dynamic_cast<const go_railSwitch_n3*>(s)) return b->state;
  return -1;
}

ut_tutorialBoard::ut_tutorialBoard() = default;

ut_tutorialBoard::~ut_tutorialBoard() = default;

void ut_tutorialBoard::SC_createBalls(std::initializer_list<int> kinds, float speed, bool levelSpeedToo) {
  // The pointer is not kept here: the controller is reached through G_ballC from now on, and
  // sceneEnd deletes it.
  new ball_controller(false);
  for (int k : kinds) G_ballC->addAvailableBall(k);
  G_ballC->initBallGenProb();
  G_ballC->ballSpeed = speed;
  if (levelSpeedToo) sc_level::SC_NL.ballsSpeed = speed;
}

void ut_tutorialBoard::SC_maskNeverAttacks() {
  go_mask::SC_attackRandom_factor = 0;
  go_mask::SC_attackRandom_level = 0;
  go_mask::SC_attackNormal_levelAdd = 0;
  go_mask::SC_attackNormal_maxLevel = 0;
}

void ut_tutorialBoard::makeBallPictures() {
  // Without a controller the flag stays false, so a later call can still make the pictures.
  if (!G_ballC || picturesMade) return;
  G_ballC->makeBallMaterials();
  picturesMade = true;
}

void ut_tutorialBoard::remakeBallPictures() {
  // The flag has to be cleared after this, or makeBallPictures would return at its guard.
  if (G_ballC && picturesMade) G_ballC->clearBallMaterials();
  picturesMade = false;
  makeBallPictures();
}

bool ut_tutorialBoard::load(const char* file, go_railSwitch::e_mode mode, size_t rails, size_t n4s, size_t n3s) {
  go_railSwitch::SC_init();
  go_mask::SC_initSfx(0);
  loader = std::make_unique<ut_levelLoad>(file, mode);
  loader->enableRSwitchesPaint();
  // The counts are minimums: a file with more rails or switches than asked for is ready too.
  ready = loader->rails.size() >= rails && loader->switches[KIND_N4].size() >= n4s &&
          loader->switches[KIND_N3].size() >= n3s;
  if (!ready)
    eng::log("tutorial: level \"%s\" has %zu rails, %zu four-way and %zu three-way switches, the lesson needs %zu, "
             "%zu and %zu: it shows no lesson",
             file, loader->rails.size(), loader->switches[KIND_N4].size(), loader->switches[KIND_N3].size(), rails,
             n4s, n3s);
  // Made even when the level is not ready, so preSceneEnd has a background to release in that case
  // too.
  backMade = G_drC->createBackBitmap(dr_backBmp::BACK_LEVEL, file, go_mask::SC_getItxFileName(0), false,
                                     loader->fileDigest);
  if (G_musicC) G_musicC->playSong(SONG);
  return ready;
}

ut_railSpline* ut_tutorialBoard::rail(size_t i) const {
  return loader && i < loader->rails.size() ? loader->rails[i]->rail : nullptr;
}

go_railSwitch* ut_tutorialBoard::n4(size_t i) const {
  return loader && i < loader->switches[KIND_N4].size() ? loader->switches[KIND_N4][i] : nullptr;
}

go_railSwitch* ut_tutorialBoard::n3(size_t i) const {
  return loader && i < loader->switches[KIND_N3].size() ? loader->switches[KIND_N3][i] : nullptr;
}

size_t ut_tutorialBoard::railCount() const { return loader ? loader->rails.size() : 0; }

void ut_tutorialBoard::preSceneEnd() {
  for (go_base* g : {static_cast<go_base*>(go_flask::SC_currHeroFlask), static_cast<go_base*>(go_flask::SC_currMaskFlask),
                     static_cast<go_base*>(go_mask::SC_currMask), static_cast<go_base*>(G_inGameGui)})
    if (g) g->deleteAtFrameEnd();
  if (G_ballC) G_ballC->finish();
  if (backMade) G_drC->deleteBackBitmap();
  backMade = false;
  if (loader) loader->clearAll();
}

void ut_tutorialBoard::sceneEnd() {
  // Has to come before the delete, since the pictures are cleared through the controller.
  if (G_ballC && picturesMade) G_ballC->clearBallMaterials();
  picturesMade = false;
  delete G_ballC;
  go_railSwitch::SC_finish();
  go_mask::SC_finishSfx();
}

}  // namespace qvt
