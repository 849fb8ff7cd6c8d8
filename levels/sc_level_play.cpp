// The level scene from the start of play to the post-level dialog: flasks, pause, the end of play,
// the final ball bonus and the saved result.
#include <algorithm>

#include "framework/box_flurry.h"
#include "framework/ga_controller.h"
#include "framework/ut_archievementsData.h"
#include "framework/goGui_button.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "framework/music_controller.h"
#include "framework/sfx_simple.h"
#include "levels/go_postGamePlaceholder.h"
#include "levels/go_preGamePlaceholder.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_userPayState.h"
#include "levels/sc_level.h"
#include "platform/services/services.h"
#include "play/ball_controller.h"
#include "play/ball_specs.h"
#include "play/go_ball.h"
#include "play/go_bonusGui.h"
#include "play/go_charmInGame.h"
#include "play/go_flask.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_rayBall.h"
#include "play/go_score.h"
#include "play/go_scoreShow.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSplineController.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {
constexpr float PAUSE_DIALOG_DY = 50;
}  // namespace

bool sc_level::payForPlay() {
  ut_userPayState* u = G_gaC->userPayState;
  if (!u) return true;
  const bool cardHeld = u->vipCardKind[ut_userPayState::CARD_ENERGY] != ut_userPayState::NO_CARD ||
                        u->vipCardKind[ut_userPayState::CARD_MASTER] != ut_userPayState::NO_CARD;
  if (!cardHeld && u->energy <= 0) {
    if (SC_sfx_noEnergy) {
      SC_sfx_noEnergy->play();
      SC_sfx_noEnergy->playDelayed_pitch(300, 0.8f);
    }
    return false;
  }
  if (!cardHeld) {
    if (G_userPayItems) G_userPayItems->disableEnergyUpdatesMs(3000);
    u->consumeEnergy(1, go_userPayItems::SHOW_SLOW);
  }
  if (G_userPayItems) G_userPayItems->springFinish(2000);
  return true;
}

void sc_level::showEconomyHud() {
  if (G_userPayItems || !G_gaC->userPayState) return;
  new go_userPayItems(G_drC->getPosFromCorner(go_userPayItems::SC_BASEPOS_TL, dr_controller::CORNER_MINX_MINY), 300);
}

int sc_level::charmForAnalytics() const {
  return playCharm == go_charm::CHARM_NONE ? go_charm::CHARM_NOCHARM : playCharm;
}

void sc_level::startCharm() {
  if (go_charmInGame* old = go_charmInGame::SC_inGameCharm) {
    old->springFinish();
    go_charmInGame::SC_inGameCharm = nullptr;
  }
  playCharm = go_charmInGame::SC_validInGameCharm(SC_pendingCharm);
  if (playCharm == go_charm::CHARM_NONE) return;
  int colour = SC_pendingCharmColour;
  if (colour < 0) colour = G_ballC->normalSpecs.empty() ? 0 : G_ballC->normalSpecs.front()->color;
  auto* charm = new go_charmInGame(playCharm, colour);
  go_charmInGame::SC_inGameCharm = charm;
  charm->start();
}

void sc_level::finishCharm() {
  if (go_charmInGame* c = go_charmInGame::SC_inGameCharm) c->springFinish();
  go_charmInGame::SC_inGameCharm = nullptr;
}

void sc_level::startGamePlay() {
  charmState = preGameDlg ? preGameDlg->getState() : 0;
  if (preGameDlg) preGameDlg->springFinish();
  preGameDlg = nullptr;
  deleteTip();
  go_rayBall::SC_objectsCount = 0;
  go_flyBall::SC_objectsCount = 0;
  if (!go_mask::SC_currMask) new go_mask(ga_levels::SC_getLevelMask(SC_NL.levelId), go_mask::MODE_LEVEL);

  heroFlask = new go_flask(go_flask::FLASK_HERO, SC_NL.userEnergy);
  maskFlask = new go_flask(go_flask::FLASK_MASK, SC_NL.maskEnergy);
  heroFlask->springZoomIn();
  maskFlask->springZoomIn();
  maskFlask->barSpeedHit = 2 * go_flask::SC_EBAR_MOVE_SPEED_MS_HIT;
  flaskBarEmptied = false;

  G_ballC->ballSpeed = SC_NL.ballsSpeed;
  if (go_score* score = G_gaC->levelScore) {
    score->reset();
    score->show();
  }
  G_railSplineC->activateMouseCallbacks();
  G_ballC->removeAllBalls(false);
  startCharm();
  G_ballC->scLevel_reset();
  go_railSwitch::SC_switchesClickedThisLevel = 0;
  archSwitchesCounted = archGoodHitsCounted = 0;
  nextBasicArchievementsMs = G_gaC->gameMs + BASIC_ARCHIEVEMENTS_EVERY_MS;
  if (!G_inGameGui) new go_bonusGui(go_bonusGui::MODE_CORNER);

  if (G_musicC) {
    G_musicC->playSong(1);
    G_musicC->fadeDownAndUp(0, 450, 3000, 2000);
  }
  if (SC_sfx_levelStart) SC_sfx_levelStart->playDelayed(300);
  makePauseBtn();
  mode = MODE_RESETSWITCHES;
}

void sc_level::makePauseBtn() {
  auto* b = new goGui_button(EV_PAUSE, {0, 0}, {30, 30}, 40, "II", {0.9f, 0.9f}, goGui_button::SC_guiButtonList_inGame,
                             goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(39, 40, 41);
  b->setBtnSpringFx(2.0f, 0.7f, 2.0f, 0.5f);
  b->setStrSpringFx(2.5f, 0.15f, 2.0f, 1.3f);
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(150);
  b->startSpringFx(SPRFX_BTN_APPEAR, 3200);
  pauseButton = b;
  screenResized();
}

// While paused: a resume button and one that ends the level.
void sc_level::makePauseDialog() {
  const vecf2 c = SC_screenCentre();
  pauseResumeButton = SC_newButton(EV_RESUME, c - vecf2(0, PAUSE_DIALOG_DY), G_langC->getGT(gt_PLAY), 3, 4, 0);
  pauseEndButton = SC_newButton(EV_END_FROM_PAUSE, c + vecf2(0, PAUSE_DIALOG_DY), G_langC->getGT(gt_BTN_PREGAMEGUI_BACKTOMAP), 1, 2, 100);
}

void sc_level::closePauseDialog() {
  for (goGui_button* b : {pauseResumeButton, pauseEndButton})
    if (b) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  pauseResumeButton = pauseEndButton = nullptr;
}

void sc_level::prePaint_inGame() {
  if (G_gaC->gameMs >= nextBasicArchievementsMs) {
    updateBasicArchievements();
    nextBasicArchievementsMs = G_gaC->gameMs + BASIC_ARCHIEVEMENTS_EVERY_MS;
  }
  if (G_gaC->pauseState != 0 && resumeAtRealMs == 0 && !pauseResumeButton) makePauseDialog();
  if (resumeAtRealMs != 0 && G_gaC->realMs >= resumeAtRealMs) {
    G_gaC->tryPauseUnpause();
    resumeAtRealMs = 0;
  }
}

void sc_level::flaskPreHit(int event, int hitsLeft) {
  if (mode != MODE_INGAME) return;
  const bool hero = event == EV_HERO_HIT;
  if (hitsLeft == 1 || hitsLeft == 2) {
    sfx_simple* warning = hero ? sfxPrefinishBad.get() : sfxPrefinishGood.get();
    for (int i = 0; warning && i < hitsLeft; ++i) warning->playDelayed(i * PREFINISH_WARNING_MS);
    return;
  }
  if (hitsLeft != 0) return;
  dr_backBmp* back = G_drC->getBackBmp();
  if (hero) {
    mode = MODE_LOST;
    if (G_musicC) G_musicC->fadeDownAndUp(0, 450, 5000, 2000);
    if (SC_sfx_levelEnd_bad) SC_sfx_levelEnd_bad->playDelayed(300);
    if (back) back->effect_shock(4, 0, 100, 2000, 100);
  } else {
    mode = MODE_WON;
    if (G_musicC) G_musicC->fadeDownAndUp(0, 450, 9000, 2000);
    if (SC_sfx_levelEnd_good) SC_sfx_levelEnd_good->playDelayed(300);
    nextFinalBonusMs = G_gaC->gameMs + FINAL_BONUS_EVERY_MS;
    if (back) back->effect_shock(7, 0, 200, 1500, 2000);
  }
  endPlay();
}

void sc_level::endPlay() {
  G_goC->gameLevel_playFinished();
  G_ballC->scLevel_prefinished();
  G_railSplineC->deactivateMouseCallbacks();
  playEndMs = G_gaC->gameMs;
  if (pauseButton) pauseButton->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  pauseButton = nullptr;
}

void sc_level::try_finalBallBonus() {
  go_ball* ball = G_ballC->try_getRandomAnyBall();
  if (!ball || ball->deleted) return;
  nextFinalBonusMs = G_gaC->gameMs + FINAL_BONUS_EVERY_MS;
  const int type = ball->specs->type;
  const bool rainbow = type == ball_specs::TYPE_FIRE || type == ball_specs::TYPE_STONE ||
                       type == ball_specs::TYPE_GASING;
  const vecf2 at = ball->position();
  new go_flyBall(rainbow ? ball_specs::SC_getBall(ball_specs::BALL_RAINBOW) : ball->specs, at, go_mask::SC_currMask, 0);
  const int bonus = SC_finalBallBonus(go_charmInGame::SC_active(go_charm::CHARM_MORESCORE) != nullptr);
  new go_scoreShow(bonus, at, {255, 255, 255, 255}, 0);
  if (G_gaC->levelScore) G_gaC->levelScore->setScoreRel(bonus);
  G_ballC->removeBall(ball);
  ball->deleteAtFrameEnd();
}

void sc_level::finishGamePlay(bool saveStats) {
  finishCharm();
  if (pauseButton) pauseButton->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  pauseButton = nullptr;
  G_railSplineC->deactivateMouseCallbacks();
  go_postGamePlaceholder::result r;
  r.level = SC_NL.levelId;
  r.won = mode == MODE_WON;
  r.score = G_gaC->levelScore ? G_gaC->levelScore->targetScore : 0;
  r.bonus = heroFlask ? go_score::computePostScoreHeroFlaskHits(heroFlask->remainingHits) : 0;
  lastTotal = r.score + r.bonus;
  lastStars = r.stars = go_postGamePlaceholder::SC_geFinalNumStars(SC_NL.threeStarsScore, lastTotal);
  lastNewBest = r.newBest = saveStats && saveLevelStats();
  updateBasicArchievements();
  if (saveStats) updateStarsArchievements();
  ut_userPayState* u = G_gaC->userPayState;
  if (saveStats && r.won && u && u->energy < ut_userPayState::ENERGY_CAP) u->addEnergy(1, go_userPayItems::SHOW_SLOW);
  postGameDlg = new go_postGamePlaceholder(r);
  showEconomyHud();
  mode = MODE_POSTLEVEL;
}

void sc_level::updateBasicArchievements() {
  if (!G_archData || !G_ballC) return;
  const int switches = go_railSwitch::SC_switchesClickedThisLevel - archSwitchesCounted;
  const int hits = G_ballC->goodHitsCount - archGoodHitsCounted;
  archSwitchesCounted += switches;
  archGoodHitsCounted += hits;
  for (int ea : {3, 4, 5}) G_archData->multiStepArchievement(ea, switches);
  for (int ea : {6, 7, 8}) G_archData->multiStepArchievement(ea, hits);
}

void sc_level::updateStarsArchievements() {
  const e_levelId id = SC_NL.levelId;
  if (!G_archData || ga_levels::SC_getLevelType(id) != ga_levels::e_levelType_game) return;
  const int number = ga_levels::SC_getLevelMapDisplayNumber(id);
  if (lastStars >= 2) G_archData->setLevel2Stars(number);
  if (lastStars >= 3) G_archData->setLevel3Stars(number);
  G_archData->saveToFile();
}

bool sc_level::SC_storeRun(ut_levelStats::da_levelData& rec, const runResult& r) {
  const int total = r.score + r.bonus;
  const bool newBest = rec.bestScore + rec.bestBonus < total;
  if (newBest) {
    rec.bestScore = r.score;
    rec.bestBonus = r.bonus;
    rec.charm = r.charm;
    rec.playMs = r.playMs;
    rec.longestRun = r.longestRun;
  }
  rec.stars = std::max(rec.stars, r.stars);
  if (r.won) {
    rec.wins += 1;
  } else {
    rec.losses += 1;
    if (rec.state != ut_levelStats::STATE_COMPLETED) rec.lossesBeforeFirstWin += 1;
  }
  return newBest;
}

bool sc_level::saveLevelStats() {
  const e_levelId id = SC_NL.levelId;
  if (id < 0 || id >= ga_levels::NUM_LEVELS) return false;
  const bool won = mode == MODE_WON;
  const bool opened = won && ut_levelStats::SC_openNextLevelInMap(id);
  ut_levelStats stats;
  stats.readAllLevelsDataFromFile();
  runResult r;
  r.won = won;
  r.score = G_gaC->levelScore ? G_gaC->levelScore->targetScore : 0;
  r.bonus = lastTotal - r.score;
  r.playMs = getPlayElapsedMs();
  r.longestRun = G_ballC ? G_ballC->maxGoodHitsInARow : 0;
  r.stars = lastStars;
  const bool newBest = SC_storeRun(*stats.getLevelDataFromCache(id), r);
  if (G_boxFlurry) {
    const box_flurry::levelFacts facts = stats.getFlurryFacts(id);
    if (opened) G_boxFlurry->flurry_levelOpened(id, &facts, charmForAnalytics(), charmState);
    G_boxFlurry->flurry_levelFinished(id, won ? 0 : 1, &facts, lastTotal, charmForAnalytics(), charmState);
  }
  eng::GameServices& services = eng::Services::instance().gameServices;
  if (services.isSignedIn())
    services.submitScore(go_mask::SC_plenix_getGlobalScoresName(SC_NNLL_maskId), stats.getTotalScoreForMask(SC_NNLL_maskId));
  stats.witeAllLevelsDataFromCache();
  return newBest;
}

void sc_level::finishGamePlayObjects() {
  deleteFlasks();
  if (go_mask::SC_currMask) go_mask::SC_currMask->deleteAtFrameEnd();
  if (G_gaC->levelScore) G_gaC->levelScore->hide();
}

void sc_level::deleteFlasks() {
  for (go_flask** f : {&heroFlask, &maskFlask}) {
    if (*f) (*f)->deleteAtFrameEnd();
    *f = nullptr;
  }
}

void sc_level::restartLevel() {
  if (postGameDlg) postGameDlg->springFinish();
  postGameDlg = nullptr;
  createPreGameGui();
  deleteFlasks();  // the mask stays for the next run
  if (go_score* score = G_gaC->levelScore) {
    score->reset();
    score->hide();
  }
  G_ballC->removeAllBalls(false);
}

void sc_level::endFromPauseMenu() {
  G_gaC->tryPauseUnpause();
  closePauseDialog();
  if (heroFlask) {
    heroFlask->setRemainingHits(0);
    heroFlask->shownEnergy = heroFlask->targetEnergy = 0;
  }
  G_goC->gameLevel_playFinished();
  G_ballC->scLevel_prefinished();
  G_railSplineC->deactivateMouseCallbacks();
  mode = MODE_LOST;
  const int score = G_gaC->levelScore ? G_gaC->levelScore->targetScore : 0;
  if (G_boxFlurry) G_boxFlurry->flurry_levelFinished(SC_NL.levelId, 2, nullptr, score, charmForAnalytics(), charmState);
  finishGamePlay(false);
}

}  // namespace qvt
