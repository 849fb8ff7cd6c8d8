// The level scene from the start of play to the post-level dialog: flasks, pause, the end of play,
// the final ball bonus and the saved result.
#include <algorithm>

#include "framework/box_flurry.h"
#include "framework/dy_controller.h"
#include "framework/ga_controller.h"
#include "framework/ut_archievementsData.h"
#include "framework/goGui_button.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "framework/ma_math.h"
#include "framework/music_controller.h"
#include "framework/sfx_simple.h"
#include "framework/co_control.h"
#include "levels/go_offerPanel.h"
#include "levels/go_pauseShare.h"
#include "levels/go_postGame.h"
#include "levels/go_postGameStars.h"
#include "levels/go_preGame.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_userPayState.h"
#include "levels/sc_level.h"
#include "platform/log.h"
#include "platform/save_queue.h"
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

// Carries a level from the start of play through the end of play to its saved result, and from
// there to a restart or a bought continue. The energy and diamond checks lead to startGamePlay,
// which builds charm, mask and flasks; an emptied flask then sets mode to won or lost and calls
// endPlay. finishGamePlay works out total and stars, saves them and opens the post-level dialog.
// The mode field ties these steps together: hits count only in MODE_INGAME, and the saving code
// reads the win from mode, so it must not change before the save.
bool sc_level::energyCardHeld() const {
  const ut_userPayState* u = G_gaC->userPayState;
  // Either card frees the start of play from its energy cost. Without a user state no card counts
  // as held.
  return u && (u->vipCardKind[ut_userPayState::CARD_ENERGY] != ut_userPayState::NO_CARD ||
               u->vipCardKind[ut_userPayState::CARD_MASTER] != ut_userPayState::NO_CARD);
}

void sc_level::playRefusalSound() {
  if (!SC_sfx_noEnergy) return;
  SC_sfx_noEnergy->play();
  SC_sfx_noEnergy->playDelayed_pitch(300, 0.8f);
}

void sc_level::playSpendSound() {
  if (!SC_sfx_spendDianmond) return;
  SC_sfx_spendDianmond->play();
  SC_sfx_spendDianmond->playDelayed_pitch(150, 1.2f);
  SC_sfx_spendDianmond->playDelayed_pitch(300, 1.5f);
}

// Play costs an energy point unless an energy or master card is held, and a charm chosen in
// place of the free one a diamond; what is missing opens its dialog instead.
void sc_level::chechUpdateUPS_tryStartGamePlay() {
  // Without a user state nothing is checked or charged and play simply starts.
  ut_userPayState* u = G_gaC->userPayState;
  const bool card = energyCardHeld();
  // Both refusals return before anything is spent: a player with energy but no diamond for the
  // custom charm keeps the energy point, because the diamond check below also comes before
  // consumeEnergy.
  if (u && !card && u->energy <= 0) {
    if (preGameDlg) preGameDlg->dlg_noMoreEnergyToContinue(G_coC && G_coC->plenix_checkAvalableAd_log_cache(), 0);
    deleteTip();
    playRefusalSound();
    return;
  }
  // What the start of play spends and records is saved together, once.
  eng::SaveQueue::Batch levelStart;
  // Only the dialog state for a custom charm costs a diamond; in its other states the start takes
  // energy at most.
  if (u && preGameDlg && preGameDlg->getState() == go_preGame::STATE_CUSTOM_DIAMOND) {
    if (u->diamonds <= 0) {
      preGameDlg->dlg_noDiamondsForCustomCharm(0);
      deleteTip();
      playRefusalSound();
      return;
    }
    u->consumeDiamonds(CUSTOM_CHARM_COST, go_userPayItems::SHOW_SLOW, ut_userPayState::SPENT_CUSTOM_CHARM);
    playSpendSound();
  }
  if (u && !card) {
    if (G_userPayItems) G_userPayItems->disableEnergyUpdatesMs(3000);
    u->consumeEnergy(1, go_userPayItems::SHOW_SLOW);
  }
  if (G_userPayItems) G_userPayItems->springFinish(2000);
  startGamePlay();
}

void sc_level::showEconomyHud() {
  // The HUD is reached through G_userPayItems, so an existing one is kept and no second one is
  // made over it.
  if (G_userPayItems || !G_gaC->userPayState) return;
  // Two rows fit beside the top of the level's dialogs; a third item (a VIP card) goes beside the first.
  constexpr int HUD_ROWS = 2;
  new go_userPayItems(G_drC->getPosFromCorner(go_userPayItems::SC_BASEPOS_TL, dr_controller::CORNER_MINX_MINY), 300,
                      HUD_ROWS);
}

// Play marks the lack of a charm with CHARM_NONE, while the statistics calls get CHARM_NOCHARM for
// it; real charm ids pass unchanged.
int sc_level::charmForAnalytics() const {
  return playCharm == go_charm::CHARM_NONE ? go_charm::CHARM_NOCHARM : playCharm;
}

void sc_level::startCharm() {
  // A charm left from an earlier play is sent away first, and the shared pointer is cleared here
  // because the method may return below without making a new one.
  if (go_charmInGame* old = go_charmInGame::SC_inGameCharm) {
    old->springFinish();
    go_charmInGame::SC_inGameCharm = nullptr;
  }
  playCharm = go_charm::CHARM_NONE;
  int colour = SC_debugCharmColour;
  // The debug charm wins over the dialog's choice. The dialog counts only on levels that offer
  // charms; in the remaining cases playCharm stays CHARM_NONE.
  if (SC_debugCharm != go_charm::CHARM_NONE) {
    playCharm = go_charmInGame::SC_validInGameCharm(SC_debugCharm);
  } else if (preGameDlg && go_preGame::SC_levelOffersCharms(SC_NL.levelId)) {
    playCharm = go_charmInGame::SC_validInGameCharm(preGameDlg->getSelectedCharmId());
    const ball_specs* chosen = ball_specs::SC_getBall(preGameDlg->getSelectedBallKind());
    // The colour of the ball picked in the dialog replaces the debug colour; if the ball kind has
    // no specs, the debug colour stays.
    if (chosen) colour = chosen->color;
    preGameDlg->resetCurrCharmState();
  }
  if (playCharm == go_charm::CHARM_NONE) return;
  // A negative colour means none was chosen, so the first normal ball of the level gives it, or 0
  // if the level has no normal balls. With the default of -1 and a first ball of colour 3, the
  // charm gets 3.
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
  // Must run before preGameDlg is let go below, since the charm and its ball are read from that
  // dialog.
  startCharm();
  charmState = preGameDlg ? preGameDlg->getState() : 0;
  if (preGameDlg) preGameDlg->springFinish();
  preGameDlg = nullptr;
  if (chooseCharmByAdDlg) chooseCharmByAdDlg->springFinish();
  chooseCharmByAdDlg = nullptr;
  deleteTip();
  go_rayBall::SC_objectsCount = 0;
  go_flyBall::SC_objectsCount = 0;
  // A restarted level still has its mask, because restartLevel leaves it in place. The physics
  // world is started afresh only when a new mask is needed.
  if (!go_mask::SC_currMask) {
    // Play's physics does not depend on what the world held before (a loading screen, menus).
    if (!dy_controller::SC_startAfresh()) eng::log("level: play starts in a physics world that still holds bodies");
    new go_mask(ga_levels::SC_getLevelMask(SC_NL.levelId), go_mask::MODE_LEVEL);
  }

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
  G_ballC->scLevel_reset();
  go_railSwitch::SC_switchesClickedThisLevel = 0;
  // These go back to zero together with the click counter above: updateBasicArchievements takes
  // the difference between the counters, so an old value here would distort the first count.
  archSwitchesCounted = archGoodHitsCounted = 0;
  nextBasicArchievementsMs = G_gaC->gameMs + BASIC_ARCHIEVEMENTS_EVERY_MS;
  if (!G_inGameGui) new go_bonusGui(go_bonusGui::MODE_CORNER);

  if (G_musicC) {
    G_musicC->playSong(1);
    G_musicC->fadeDownAndUp(0, 450, 3000, 2000);
  }
  if (SC_sfx_levelStart) SC_sfx_levelStart->playDelayed(300);
  makePauseBtn();
  // Play does not begin in MODE_INGAME: the switches are reset first, and until that mode is
  // reached flaskPreHit ignores hits.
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

// While paused: the pause dialog with its screenshot, resume and end the level.
void sc_level::makePauseDialog() {
  go_pauseShare::SC_takeShot();
  pauseDlg = new go_pauseShare(go_pauseShare::MODE_LEVELPAUSE);
}

void sc_level::closePauseDialog() {
  // The dialog is touched only while G_pauseShare still names the same one. Otherwise the pointer
  // is dropped without being used.
  if (pauseDlg && G_pauseShare == pauseDlg) pauseDlg->springFinish();
  pauseDlg = nullptr;
}

void sc_level::prePaint_inGame() {
  // Counts the achievements about once a minute of game time during play; finishGamePlay counts
  // the remainder.
  if (G_gaC->gameMs >= nextBasicArchievementsMs) {
    updateBasicArchievements();
    nextBasicArchievementsMs = G_gaC->gameMs + BASIC_ARCHIEVEMENTS_EVERY_MS;
  }
  // A pending resume must keep the dialog from being made again: the game is still paused during
  // the delay, while pauseDlg may already be null.
  if (G_gaC->pauseState != 0 && resumeAtRealMs == 0 && !pauseDlg) makePauseDialog();
  // The delay runs on realMs, not on game time, and 0 stands for no resume pending.
  if (resumeAtRealMs != 0 && G_gaC->realMs >= resumeAtRealMs) {
    G_gaC->tryPauseUnpause();
    resumeAtRealMs = 0;
  }
}

// Reacts to the hits a flask has left: a warning at two and one, the end of play at zero, nothing
// at other counts. The hero's flask stands for losing and the mask's for winning, so the hero's
// gets the bad warning and the mask's the good one.
void sc_level::flaskPreHit(int event, int hitsLeft) {
  if (mode != MODE_INGAME) return;
  const bool hero = event == EV_HERO_HIT;
  if (hitsLeft == 1 || hitsLeft == 2) {
    sfx_simple* warning = hero ? sfxPrefinishBad.get() : sfxPrefinishGood.get();
    // The number of warning sounds equals the hits left: with 2 left they play at 0 and 250 ms,
    // with 1 left once at 0 ms.
    for (int i = 0; warning && i < hitsLeft; ++i) warning->playDelayed(i * PREFINISH_WARNING_MS);
    return;
  }
  if (hitsLeft != 0) return;
  dr_backBmp* back = G_drC->getBackBmp();
  if (hero) {
    // Leaving MODE_INGAME here also settles the result: a hit on the other flask afterwards is
    // turned away by the check at the top.
    mode = MODE_LOST;
    if (G_musicC) G_musicC->fadeDownAndUp(0, 450, 5000, 2000);
    if (SC_sfx_levelEnd_bad) SC_sfx_levelEnd_bad->playDelayed(300);
    if (back) back->effect_shock(4, 0, 100, 2000, 100);
  } else {
    mode = MODE_WON;
    if (G_musicC) G_musicC->fadeDownAndUp(0, 450, 9000, 2000);
    if (SC_sfx_levelEnd_good) SC_sfx_levelEnd_good->playDelayed(300);
    // The first ball bonus is due 500 ms after the win, not in the same frame.
    nextFinalBonusMs = G_gaC->gameMs + FINAL_BONUS_EVERY_MS;
    if (back) back->effect_shock(7, 0, 200, 1500, 2000);
  }
  endPlay();
}

// Stops play for a win and a loss alike, but deletes neither flasks nor score, because
// finishGamePlay still needs them for the result.
void sc_level::endPlay() {
  G_goC->gameLevel_playFinished();
  G_ballC->scLevel_prefinished();
  G_railSplineC->deactivateMouseCallbacks();
  playEndMs = G_gaC->gameMs;
  if (pauseButton) pauseButton->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  pauseButton = nullptr;
  flowButtons = std::make_unique<ut_flowButtons>(0, 0, dr_controller::CORNER_MINX_MAXY, EV_SHARE_POSTLEVEL,
                                                 dr_controller::CORNER_MINX_MAXY, 0, dr_controller::CORNER_MINX_MAXY, 0,
                                                 dr_controller::CORNER_MINX_MAXY, 0);
}

// Turns one remaining ball into score per call, in random order. When no ball is found,
// nextFinalBonusMs is left as it was.
void sc_level::try_finalBallBonus() {
  go_ball* ball = G_ballC->try_getRandomAnyBall();
  if (!ball || ball->deleted) return;
  nextFinalBonusMs = G_gaC->gameMs + FINAL_BONUS_EVERY_MS;
  const int type = ball->specs->type;
  // Fire, stone and gasing balls fly to the mask as rainbow balls; other types keep their own
  // specs.
  const bool rainbow = type == ball_specs::TYPE_FIRE || type == ball_specs::TYPE_STONE ||
                       type == ball_specs::TYPE_GASING;
  const vecf2 at = ball->position();
  new go_flyBall(rainbow ? ball_specs::SC_getBall(ball_specs::BALL_RAINBOW) : ball->specs, at, go_mask::SC_currMask, 0);
  const int bonus = SC_finalBallBonus(go_charmInGame::SC_active(go_charm::CHARM_MORESCORE) != nullptr);
  new go_scoreShow(bonus, at, {255, 255, 255, 255}, 0);
  // The bonus goes into the level score, so it is part of the score that finishGamePlay reads and
  // saves.
  if (G_gaC->levelScore) G_gaC->levelScore->setScoreRel(bonus);
  // Taken out of the controller at once, so that the next random pick cannot return the same ball,
  // while the object itself lives until the end of the frame.
  G_ballC->removeBall(ball);
  ball->deleteAtFrameEnd();
}

// With saveStats false the run leaves no record, energy point or star achievements, but its switch
// clicks and good hits still count. The result is computed first, since saveLevelStats uses
// lastTotal and lastStars.
void sc_level::finishGamePlay(bool saveStats, bool offerContinue) {
  if (pauseButton) pauseButton->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  pauseButton = nullptr;
  G_railSplineC->deactivateMouseCallbacks();
  const bool won = mode == MODE_WON;
  go_postGame::result r;
  r.score = G_gaC->levelScore ? G_gaC->levelScore->targetScore : 0;
  r.bonus = heroFlask ? go_score::computePostScoreHeroFlaskHits(heroFlask->remainingHits) : 0;
  r.threeStarsScore = SC_NL.threeStarsScore;
  r.displayNumber = ga_levels::SC_getLevelMapDisplayNumber(SC_NL.levelId);
  lastTotal = r.score + r.bonus;
  lastStars = go_postGameScore::SC_geFinalNumStars(SC_NL.threeStarsScore, lastTotal);
  {
    // The level's end is one save: the energy point a win returns first, then the progress, then
    // the achievements. A kill between two of its files leaves the point without the win at worst,
    // never the achievements of a win not stored; a file that cannot be written saves none of them.
    eng::SaveQueue::Batch levelEnd;
    ut_userPayState* u = G_gaC->userPayState;
    // At the energy cap a win adds nothing.
    if (saveStats && won && u && u->energy < ut_userPayState::ENERGY_CAP) u->addEnergy(1, go_userPayItems::SHOW_SLOW);
    // An unsaved run is never a new best, because saveLevelStats is then not called.
    lastNewBest = saveStats && saveLevelStats();
    updateBasicArchievements();
    if (saveStats) updateStarsArchievements();
  }
  if (flowButtons) flowButtons->springFinish();
  flowButtons.reset();
  postGameDlg = new go_postGame(won ? go_postGame::STATE_WON : go_postGame::STATE_LOST, lastNewBest, r);
  if (!won && offerContinue) buyContinuePanel = new go_postGameBuyContinueGame();
  showEconomyHud();
  mode = MODE_POSTLEVEL;
}

// Advances the achievements by what is new since the last call. With 30 clicks at one call and 42
// at the next, the second call adds 12.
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
  // The two lists are separate, so a run with three stars enters the level in both and one with
  // two stars only in the first.
  if (lastStars >= 2) G_archData->setLevel2Stars(number);
  if (lastStars >= 3) G_archData->setLevel3Stars(number);
  G_archData->saveToFile();
}

bool sc_level::SC_storeRun(ut_levelStats::da_levelData& rec, const runResult& r) {
  // The sum stops at the largest int instead of overflowing, which would make a huge score compare
  // as a low one.
  const int total = ma_addSaturated(r.score, r.bonus);
  // Only a higher total counts: a stored best of 1000 is not replaced by a run of 900 plus 100. A
  // lost run can set a new best as well.
  const bool newBest = ut_levelStats::SC_bestTotal(rec) < total;
  if (newBest) {
    rec.bestScore = r.score;
    rec.bestBonus = r.bonus;
    rec.charm = r.charm;
    rec.playMs = r.playMs;
    rec.longestRun = r.longestRun;
  }
  // Stars are kept apart from the best score, so a weaker run never takes stars away.
  rec.stars = std::max(rec.stars, r.stars);
  // Counters read from the file may stand at the largest int already.
  if (r.won) {
    rec.wins = ma_addSaturated(rec.wins, 1);
  } else {
    rec.losses = ma_addSaturated(rec.losses, 1);
    if (rec.state != ut_levelStats::STATE_COMPLETED) rec.lossesBeforeFirstWin = ma_addSaturated(rec.lossesBeforeFirstWin, 1);
  }
  return newBest;
}

bool sc_level::saveLevelStats() {
  const e_levelId id = SC_NL.levelId;
  // The id indexes the level records, so one outside the catalogue's range is neither read nor
  // saved and gives no new best.
  if (id < 0 || id >= ga_levels::NUM_LEVELS) return false;
  const bool won = mode == MODE_WON;
  // One read and one write: completed, the next level open, stars, score and wins together.
  ut_levelStats stats;
  stats.readAllLevelsDataFromFile();
  // The next level is opened only for a win; a loss does not reach openNextLevel.
  const bool opened = won && stats.openNextLevel(id);
  runResult r;
  r.won = won;
  r.score = G_gaC->levelScore ? G_gaC->levelScore->targetScore : 0;
  // The bonus is recovered from lastTotal, so finishGamePlay must have set it for this run and the
  // level score must not have changed since.
  r.bonus = lastTotal - r.score;
  r.playMs = getPlayElapsedMs();
  r.longestRun = G_ballC ? G_ballC->maxGoodHitsInARow : 0;
  r.stars = lastStars;
  const bool newBest = SC_storeRun(*stats.getLevelDataFromCache(id), r);
  if (G_boxFlurry) {
    // Taken after the run was stored, so the reported facts include it. The total submitted for
    // the mask below does so too.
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

// Unlike restartLevel, this removes the mask as well, so a later start of play builds a new one.
void sc_level::finishGamePlayObjects() {
  finishCharm();
  deleteFlasks();
  deleteBonusPanel();
  if (go_mask::SC_currMask) go_mask::SC_currMask->deleteAtFrameEnd();
  if (G_gaC->levelScore) G_gaC->levelScore->hide();
}

// The ball-bonus panel belongs to play: it goes with the flasks, so that a restarted level's
// pre-level dialog has the corner to itself.
void sc_level::deleteBonusPanel() {
  if (G_inGameGui && !G_inGameGui->deleted) G_inGameGui->deleteAtFrameEnd();
}

void sc_level::deleteFlasks() {
  // The loop runs over the addresses of the members so that they become null at once, although the
  // flasks live until the end of the frame. A second call then does nothing.
  for (go_flask** f : {&heroFlask, &maskFlask}) {
    if (*f) (*f)->deleteAtFrameEnd();
    *f = nullptr;
  }
}

void sc_level::restartLevel() {
  if (postGameDlg) postGameDlg->springFinish();
  postGameDlg = nullptr;
  if (buyContinuePanel) buyContinuePanel->springFinish();
  buyContinuePanel = nullptr;
  finishCharm();
  createPreGameGui();
  deleteFlasks();  // the mask stays for the next run
  deleteBonusPanel();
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
    // Emptied before finishGamePlay, which computes the hero-flask bonus from the remaining hits;
    // the unused hits of an abandoned level earn nothing extra this way.
    heroFlask->setRemainingHits(0);
    heroFlask->shownEnergy = heroFlask->targetEnergy = 0;
  }
  G_goC->gameLevel_playFinished();
  G_ballC->scLevel_prefinished();
  G_railSplineC->deactivateMouseCallbacks();
  mode = MODE_LOST;
  const int score = G_gaC->levelScore ? G_gaC->levelScore->targetScore : 0;
  // Reported here with result 2, because saveLevelStats, which reports 0 for a win and 1 for a
  // loss, is skipped for a level ended from the menu.
  if (G_boxFlurry) G_boxFlurry->flurry_levelFinished(SC_NL.levelId, 2, nullptr, score, charmForAnalytics(), charmState);
  finishGamePlay(false, false);
}

// A lost level goes on for diamonds: the hero's flask gets hits back and play restarts with the
// level's score kept.
void sc_level::try_buyContinuLevel() {
  ut_userPayState* u = G_gaC->userPayState;
  // Exactly 5 diamonds are enough; with 4, or without a user state, the dialog opens and nothing
  // is spent.
  if (!u || u->diamonds < CONTINUE_COST) {
    if (postGameDlg) postGameDlg->dlg_noDiamondsForBuyContinue(0);
    playRefusalSound();
    return;
  }
  u->consumeDiamonds(CONTINUE_COST, go_userPayItems::SHOW_SLOW, ut_userPayState::SPENT_CONTINUE_LEVEL);
  playSpendSound();
  if (G_userPayItems) G_userPayItems->springFinish(2000);
  if (buyContinuePanel) buyContinuePanel->springFinish();
  buyContinuePanel = nullptr;
  // The flask is still the one from the lost run, as finishGamePlay does not delete it. It gets 3
  // hits back, while the mask's flask keeps the hits it had left.
  if (heroFlask) heroFlask->setRemainingHits_showRefill(CONTINUE_HITS);
  if (postGameDlg) postGameDlg->springFinish();
  postGameDlg = nullptr;
  flaskBarEmptied = false;
  G_railSplineC->activateMouseCallbacks();
  G_ballC->removeAllBalls(false);
  G_ballC->scLevel_reset();
  go_railSwitch::SC_switchesClickedThisLevel = 0;
  // The old button went when play ended, so the continued play needs a new one.
  makePauseBtn();
  mode = MODE_RESETSWITCHES;
}

}  // namespace qvt
