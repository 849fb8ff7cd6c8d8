/*
 * Takes a level from its parameters to the after-level dialog as a scene driven by mode.
 * SC_setNextLevel() fills the static SC_NL beforehand; makeBackground() builds the board from it,
 * or sets refused, and sceneStart() opens the pre-level dialog. Buttons, keys and game objects
 * post through doEvent(), which mostly parks one event in a single slot; prePaint() offers it once
 * a frame to the pause and share handler and then to the handler of the current mode. At the end
 * preSceneEnd() must come before sceneEnd(), which deletes the ball controller the former still
 * uses.
 */
#include "levels/sc_level.h"

#include <algorithm>
#include <limits>

#include "framework/ga_controller.h"
#include "framework/go_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_springFx.h"
#include "framework/co_control.h"
#include "framework/gen_mouse_controller.h"
#include "levels/go_offerPanel.h"
#include "levels/go_pauseShare.h"
#include "levels/go_postGame.h"
#include "levels/go_preGame.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_levelLoad.h"
#include "levels/ut_userPayState.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "play/ball_controller.h"
#include "play/go_flyBall.h"
#include "play/go_mask.h"
#include "play/go_charmPreGame.h"
#include "play/go_mat_base.h"
#include "play/ut_currCharmState.h"
#include "play/go_rayBall.h"
#include "play/ut_mask_eyes.h"
#include "play/go_score.h"
#include "rails/go_railSwitch.h"
#include "rails/gu_railSpline.h"
#include "rails/gu_railSplineController.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

sfx_simple* newSound(const char* name, int volume) {
  auto* s = new sfx_simple(name);
  // The volume is stored in a uint8_t, so it has to stay within 0 to 255. The caller owns the
  // sound.
  s->volume = uint8_t(volume);
  return s;
}

constexpr vecf2 PAUSE_BTN_FROM_CORNER{30, 30};
constexpr float TIP_MAX_WIDTH = 700, TIP_BOTTOM_MARGIN = 10, TIP_PANEL_HALF_WIDTH = 365, TIP_PADDING = 15,
                TIP_SPACE = 8;
constexpr int LOOK_TIP_PANEL = 76;

}  // namespace

sc_level::sc_level() { G_scC->getBackToSceneName() = "level"; }

sc_level::~sc_level() = default;

// ---- statics --------------------------------------------------------------------------------

bool sc_level::SC_setNextLevel(e_levelId id) {
  if (ga_levels::SC_getLevelType(id) != ga_levels::e_levelType_game || id >= ga_levels::NUM_LEVELS) return false;
  const char* file = ga_levels::SC_getGameLevelFileName(id);
  if (!file || std::string(file) == ga_levels::NO_FILE) return false;
  // Nothing is written before this point, so a false return leaves the previous level's parameters
  // untouched. Clearing the edited level makes setLevelParams() use the file that belongs to the
  // id.
  SC_NL = ut_nextLevelParams();
  SC_NL_editedLevel.clear();
  ut_levelSpecs::SC_setLevelSpecs(id, SC_NL);
  SC_NL_backItxFile = go_mask::SC_getItxFileName(ga_levels::SC_getLevelMask(id));
  return true;
}

void sc_level::SC_initPersistentSounds() {
  // Deletes an earlier set first, so a second call does not leak it.
  SC_finishPersistentSounds();
  SC_sfx_spendDianmond = newSound("gui/spend_diamond.ogg", 210);
  SC_sfx_noEnergy = newSound("gui/gui_noenergy.ogg", 220);
  SC_sfx_levelStart = newSound("game/level/GP06_start_01.ogg", 220);
  SC_sfx_levelEnd_good = newSound("game/level/GP06_win_01.ogg", 220);
  SC_sfx_levelEnd_bad = newSound("game/level/GP06_lose_01.ogg", 220);
}

void sc_level::SC_finishPersistentSounds() {
  // Loops over the addresses of the pointers so that each can be nulled too; a repeated call then
  // deletes null, which does nothing.
  for (sfx_simple** s : {&SC_sfx_spendDianmond, &SC_sfx_noEnergy, &SC_sfx_levelStart, &SC_sfx_levelEnd_good,
                         &SC_sfx_levelEnd_bad}) {
    delete *s;
    *s = nullptr;
  }
}

int sc_level::SC_finalBallBonus(bool moreScoreCharm) {
  constexpr float MORESCORE_FACTOR = 1.1f;
  const float base = float(ball_controller::BASE_SCORE);
  return go_score::SC_round25(moreScoreCharm ? base * MORESCORE_FACTOR : base);
}

vecf2 sc_level::SC_screenCentre() {
  if (!G_drC) return {510, 340};
  return {(G_drC->viewMinX + G_drC->viewMaxX) / 2, (G_drC->viewMinY + G_drC->viewMaxY) / 2};
}

std::string sc_level::SC_chapterName(e_levelId id) {
  const int mask = ga_levels::SC_getLevelMask(id);
  // The mask number is added to the first name's text id, so the mask names must stand in the text
  // enum without gaps and in mask order.
  return G_langC ? G_langC->getGT(e_gt(gt_MASKNAME_01_train + mask)) : std::string();
}

goGui_button* sc_level::SC_newButton(e_scEvent event, const vecf2& centre, const std::string& caption, int look,
                                     int pressedLook, int delayMs) {
  constexpr vecf2 CAPTION_SCALE{1.1f, 1.1f};
  constexpr float HALF_HEIGHT = 36, BORDER = 40, MARGIN = 50;
  auto* b = new goGui_button(event, centre, {100, HALF_HEIGHT}, BORDER, caption, CAPTION_SCALE,
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  // The width can be set only now, because the caption must exist before it can be measured. A
  // caption 180 wide gives a button of 180 + 2 * 50 = 280, replacing the width passed above.
  b->setWidth(b->getTextPaintWidth() + 2 * MARGIN);
  b->setCosmeticStates(look, pressedLook, pressedLook);
  b->setBtnSpringFx(2.0f, 0.7f, 2.0f, 0.5f);
  b->setStrSpringFx(2.5f, 0.15f, 2.0f, 1.3f);
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(40);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
  return b;
}

// ---- building the level ---------------------------------------------------------------------

void sc_level::makeBackground() {
  G_drC->setPaintTopParticlesOverTopGui(true);
  SC_NNLL_maskId = ga_levels::SC_getLevelMask(SC_NL.levelId);
  go_mask::SC_initSfx(SC_NNLL_maskId);
  go_railSwitch::SC_init();
  go_charmPreGame_info::SC_init();
  go_mat_base::SC_initMat(SC_NL.attackMaterial);
  if (SC_debugAttackKind != SC_NL.attackMaterial) go_mat_base::SC_initMat(SC_debugAttackKind);
  // The result is not kept here: the code that follows, setLevelParams() first, reaches the
  // controller through G_ballC.
  new ball_controller(true);
  setLevelParams();
  loader = std::make_unique<ut_levelLoad>();
  // An edited level is read from the writable folder, a regular one from the assets.
  const ut_file::e_PATH where = SC_NL_editedLevel.empty() ? ut_file::e_PATH_asset : ut_file::e_PATH_writable;
  if (!loader->loadLevel(levelFileName.c_str(), go_railSwitch::MODE_PLAY, where) || loader->rails.empty()) {
    eng::log("sc_level: level \"%s\" cannot be played, back to the first menu", levelFileName.c_str());
    loader->clearAll();
    // The scene is not left from here. The flag keeps sceneStart() from opening the dialog, and
    // prePaint() goes to the first menu on its first running frame.
    refused = true;
    return;
  }
  if (!G_drC->createBackBitmap(dr_backBmp::BACK_LEVEL, levelFileName.c_str(), backItxFileName.c_str(), false,
                               loader->fileDigest)) {
    eng::log("sc_level: level \"%s\" is too large to draw, back to the first menu", levelFileName.c_str());
    loader->clearAll();
    refused = true;
    return;
  }
  for (gu_railSpline* r : loader->spawnRails) G_ballC->addSpawnRail(r->rail);
  G_ballC->makeBallMaterials();
  loader->enableRSwitchesPaint();
  sfxPrefinishGood.reset(newSound("game/level/prefinish_good.ogg", 220));
  sfxPrefinishBad.reset(newSound("game/level/prefinish_bad.ogg", 220));
}

void sc_level::setLevelParams() {
  for (int kind = 0; kind <= 3; ++kind) G_ballC->addAvailableBall(kind);
  G_ballC->setEnabledBonusBalls(true, true, true);
  // A negative speed means that no level was set. The defaults replace SC_NL as a whole, so this
  // must come before the file name, background and ball kinds are read from it.
  if (SC_NL.ballsSpeed < 0) setDefaultLevelParams();
  const char* file = ga_levels::SC_getGameLevelFileName(SC_NL.levelId);
  // The edited level wins over the id's own file; an id without a file falls back to NO_FILE,
  // never to a null pointer.
  levelFileName = !SC_NL_editedLevel.empty() ? SC_NL_editedLevel : file ? file : ga_levels::NO_FILE;
  backItxFileName = SC_NL_backItxFile;
  // Bounded by the stored count and by the array size, so a count that is too large cannot read
  // past the end.
  for (int i = 0; i < SC_NL.numBallSpecs && i < ut_nextLevelParams::MAX_BALL_SPECS; ++i)
    G_ballC->addAvailableBall(SC_NL.ballSpecs[i]);
  G_ballC->initBallGenProb();
  G_ballC->initNextBallTimers(SC_NL.timersNumPairs, SC_NL.timersMaxBalls, SC_NL.timersPairs);
  G_ballC->ballSpeed = SC_NL.ballsSpeed;
  go_mask::SC_attackNormal_maxLevel = SC_NL.attackNormal_maxLevel;
  go_mask::SC_attackAttackGraceTimeMs = SC_NL.attackAttackGraceTimeMs;
  go_mask::SC_attackRandom_factor = SC_NL.attackRandom_factor;
  go_mask::SC_attackRandom_level = SC_NL.attackRandom_level;
  go_mask::SC_attackNormal_levelAdd = SC_NL.attackNormal_levelAdd;
  go_mask::SC_attackMaterial = SC_NL.attackMaterial;
}

void sc_level::setDefaultLevelParams() {
  static constexpr int COLOURS[] = {10, 13, 15, 14};
  static constexpr int PAIRS[] = {1, 1000, 6, 3000};
  SC_NL = ut_nextLevelParams();
  SC_NL.levelId = ga_levels::FIRST_GAME_LEVEL;
  SC_NL_backItxFile = go_mask::SC_getItxFileName(0);
  // Must equal the length of COLOURS, which is copied in full below.
  SC_NL.numBallSpecs = 4;
  std::copy(std::begin(COLOURS), std::end(COLOURS), SC_NL.ballSpecs);
  // The 2 counts pairs, not integers: PAIRS holds four values.
  ut_levelSpecs::SC_setTimePairs(SC_NL, PAIRS, 2);
  SC_NL.ballsSpeed = 0.05f;
  SC_NL.maskEnergy = SC_NL.userEnergy = 10;
  SC_NL.threeStarsScore = 100000;
  SC_NL.attackRandom_factor = 0;
  SC_NL.attackRandom_level = 1;
  SC_NL.attackNormal_levelAdd = 0;
  SC_NL.attackNormal_maxLevel = 1;
  SC_NL.attackAttackGraceTimeMs = 10000;
}

void sc_level::sceneStart() {
  // A refused level has had its loader cleared, so there is no board to open a dialog over.
  if (refused) return;
  G_railSplineC->deactivateMouseCallbacks();
  createPreGameGui();
}

void sc_level::createPreGameGui() {
  mode = MODE_PRELEVEL;
  pendingCharm = go_charm::CHARM_NONE;
  int state = go_preGame::STATE_CHARMS_DISABLED, charm = go_charm::CHARM_NONE;
  if (go_preGame::SC_levelOffersCharms(SC_NL.levelId)) {
    const ut_userPayState* u = G_gaC->userPayState;
    // Only the luck and master cards give a free choice of charm; an energy card alone leaves the
    // stored offer in force.
    const bool cardHeld = u && (u->vipCardKind[ut_userPayState::CARD_LUCK] != ut_userPayState::NO_CARD ||
                                u->vipCardKind[ut_userPayState::CARD_MASTER] != ut_userPayState::NO_CARD);
    if (cardHeld) {
      state = go_preGame::STATE_VIPCARD;
      charm = go_preGame::SC_LASTLUCKVIPCARD_SELECTEDCHARM;
    } else {
      // Fills state and charm through references; both were preset to the values for a level
      // without charms.
      ut_currCharmState::SC_getState(state, charm);
      // A card's offer kept after the card ran out serves this visit once more.
      if (state == go_preGame::STATE_VIPCARD) ut_currCharmState::SC_clearState();
    }
  }
  // The order counts: placeTip() measures the room between the dialog's corner buttons, so the
  // dialog must exist first. The ad offer comes last because it removes the tip, which would
  // otherwise appear along with it.
  preGameDlg = new go_preGame(state, charm, SC_NL.levelId);
  showEconomyHud();
  showLoadingTip();
  if (preGameDlg->getState() == go_preGame::STATE_FREECHARM) offerCharmByAd();
}

void sc_level::showLoadingTip() {
  if (SC_NL_loadingTip.empty() || !goGui_button::SC_guiStringList_normal) return;
  // Text and panel are created without a place or size; placeTip() works these out, here and again
  // on every resize.
  tipText = goGui_button::SC_guiStringList_normal->addStringMultiLine(SC_NL_loadingTip, {}, {0.8f, 0.8f}, 1,
                                                                      gui_stringList::ALIGN_BOTTOM, TIP_MAX_WIDTH);
  // Cleared once used, so the same tip is not shown again when the dialog is next created.
  SC_NL_loadingTip.clear();
  tipPanel = new goGui_button(0, {}, {}, 30, "", {1, 1}, goGui_button::SC_guiButtonList_bottom,
                              goGui_button::SC_guiStringList_normal);
  tipPanel->setCosmeticStates(LOOK_TIP_PANEL, LOOK_TIP_PANEL, LOOK_TIP_PANEL);
  tipPanel->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                           ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  tipPanel->startSpringFx(SPRFX_BTN_APPEAR, 0);
  placeTip();
}

// The panel stands inside the view, clear of the corner buttons, and the text inside the panel.
void sc_level::placeTip() {
  if (!tipText || !tipPanel) return;
  const float x = SC_screenCentre().x;
  const float free = preGameDlg && preGameDlg->flowButtons ? preGameDlg->flowButtons->freeHalfWidth(x) - TIP_SPACE
                                                           : TIP_PANEL_HALF_WIDTH;
  // With 300 free on each side the panel gets 300 - 8 = 292 as half width and the text 2 * (292 -
  // 15) = 554 as its limit. With ample room they are 365 and 700.
  const float halfWidth = std::min(TIP_PANEL_HALF_WIDTH, free);
  const float panelBottom = G_drC->viewMaxY - TIP_BOTTOM_MARGIN;
  const vecf2 at{x, panelBottom - TIP_PADDING};
  tipText->pos = at;
  tipText->maxWidth = std::min(TIP_MAX_WIDTH, 2 * (halfWidth - TIP_PADDING));
  tipText->prepareString(std::string(tipText->text));
  // Read only after prepareString(), since the new width can change the line count. For a view
  // bottom of 680 and a text 40 high, the text ends at 655 and the panel is centred at 635 with
  // half height 35, so it covers 600 to 670.
  const float h = tipText->totalHeight;
  tipPanel->setPos({x, at.y - h / 2});
  tipPanel->setHalfSz({halfWidth, h / 2 + TIP_PADDING});
}

// The tip goes when something takes its place at the bottom (an offer) or stands over it (a
// dialog taller than the room above it).
void sc_level::deleteTip() {
  // Both pointers are nulled, so calling this with no tip on screen does nothing. The text is
  // removed at once, while the panel deletes itself after its spring.
  if (tipText && goGui_button::SC_guiStringList_normal) goGui_button::SC_guiStringList_normal->deleteString(tipText);
  tipText = nullptr;
  if (tipPanel) tipPanel->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  tipPanel = nullptr;
}

// ---- the end of the scene -------------------------------------------------------------------

void sc_level::preSceneEnd() {
  deleteTip();
  finishGamePlayObjects();
  if (G_ballC) G_ballC->finish();
  G_drC->deleteBackBitmap();
  if (loader) loader->clearAll();
  // Buttons and dialogs delete themselves with the scene (their pre-end hooks).
  for (go_base* d : std::initializer_list<go_base*>{chooseCharmByAdDlg, buyContinuePanel})
    if (d && G_goC->doesObjectStillExists(d) && !d->deleted) d->deleteAtFrameEnd();
  // Only the pointers are dropped here, so that nothing called later in the shutdown reaches a
  // dialog or button that is already gone.
  preGameDlg = nullptr;
  postGameDlg = nullptr;
  chooseCharmByAdDlg = nullptr;
  buyContinuePanel = nullptr;
  pauseDlg = nullptr;
  pauseButton = tipPanel = nullptr;
}

void sc_level::sceneEnd() {
  G_drC->setPaintTopParticlesOverTopGui(false);
  // Needs the live controller, so it comes before the delete.
  if (G_ballC) G_ballC->clearBallMaterials();
  delete G_ballC;
  go_mask::SC_finishSfx();
  go_railSwitch::SC_finish();
  go_charmPreGame_info::SC_finish();
  go_mat_base::SC_finishMat(SC_NL.attackMaterial);
  go_mat_base::SC_finishMat(SC_debugAttackKind);
}

// The eyes are not part of the background picture: hidden while it is made again.
void sc_level::preBackgroundRecreation() {
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->setAlpha(0);
}

void sc_level::postBackgroundRecreation() {
  if (ut_mask_eyes* eyes = go_mask::SC_getCurrEyes()) eyes->setAlpha(255);
}

// What stands by the view's edges takes its place again; the pre-level dialog's corner buttons
// first, as the tip and the offer below the dialog keep clear of them.
void sc_level::screenResized() {
  if (pauseButton) pauseButton->setPos(vecf2(G_drC->viewMinX, G_drC->viewMinY) + PAUSE_BTN_FROM_CORNER);
  if (preGameDlg && preGameDlg->flowButtons) preGameDlg->flowButtons->screenResized();
  placeTip();
  if (chooseCharmByAdDlg) chooseCharmByAdDlg->place(preGameDlg->getBottomEdge(), preGameFreeHalfWidth());
}

void sc_level::keyReleased(int keyCode) {
  // The back key posts the same events as the buttons and so obeys the same single slot. While
  // switches reset, and between the end of play and the after-level dialog, it does nothing.
  if (keyCode != eng::KEY_BACK) return;
  if (mode == MODE_PRELEVEL) doEvent(EV_BACK_PRELEVEL, 0, nullptr);
  else if (mode == MODE_INGAME) doEvent(EV_PAUSE, 0, nullptr);
  else if (mode == MODE_POSTLEVEL) doEvent(EV_BACK_POSTLEVEL, 0, nullptr);
}

void sc_level::leaveTo(const char* scene) {
  // The first destination wins. The flag also stops doEvent(), prePaint() and pausedPrePaint(), so
  // nothing more is handled while the other scene loads.
  if (leaving) return;
  leaving = true;
  G_gaC->loadScene(scene);
}

// ---- events ---------------------------------------------------------------------------------

void sc_level::doEvent(e_scEvent event, int value, void* sender) {
  // 0 marks the empty slot, so it can never be posted as an event.
  if (event == 0 || G_gaC->state != ga_controller::ST_RUNNING || leaving) return;
  // Hits are handled at once, so several in one frame all count. They also empty the slot, which
  // discards an event still waiting there.
  if (event == EV_HERO_HIT || event == EV_MASK_HIT) {
    queuedEvent = 0;
    flaskPreHit(event, value);
    return;
  }
  if (event == EV_AD_CHARM_OFFER) {
    queuedEvent = 0;
    offerCharmByAd();
    return;
  }
  if (queuedEvent != 0) return;  // the one slot is taken: the event is lost
  queuedEvent = event;
  queuedEventArg = value;
}

int sc_level::takeQueued() {
  // Only the event is cleared; queuedEventArg keeps its value until the next post, so a handler
  // must use it in the same pass.
  const int e = queuedEvent;
  queuedEvent = 0;
  return e;
}

// A case that breaks has its event taken at the end. One that returns must take it itself, or the
// event stays queued and is tried again on the next frame.
void sc_level::events_preLevel() {
  if (!preGameDlg) return;
  go_preGame& dlg = *preGameDlg;
  const int arg = queuedEventArg;
  switch (queuedEvent) {
    case EV_PLAY: {
      const int state = dlg.getState();
      // While a draw is on offer, the play button starts the draw instead of the level.
      if (state == go_preGame::STATE_FREECHARM_OFFERED) {
        takeQueued();
        dlg.getRandomCharmStart();
        return;
      }
      const bool plain = state == go_preGame::STATE_CHARMS_DISABLED || state == go_preGame::STATE_FREECHARM ||
                         state == go_preGame::STATE_CUSTOM_DIAMOND;
      const bool free = state == go_preGame::STATE_FREEJOKER || state == go_preGame::STATE_VIPCARD ||
                        state == go_preGame::STATE_AD_JOKER;
      // In the remaining states, such as a draw in progress, the press is dropped.
      if (!plain && !free) break;
      // Play waits for the sounds still queued (a button's click) before it starts.
      if (G_sfxC && G_sfxC->getNumDelayedInQueue() > 0) return;
      takeQueued();
      const int c = dlg.getSelectedCharmId();
      // With a free choice open, the joker and the charm catcher do not count as a choice:
      // sparkles point to the message and the level does not start.
      if (free && (c == go_charm::CHARM_JOKER || c == go_charm::CHARM_CHARMCATCHER)) dlg.pfx_highlightChooseCharmMsg();
      else chechUpdateUPS_tryStartGamePlay();
      return;
    }
    // Only noted here. prePaint_preLevel() runs before this handler in a frame, so the charm is
    // selected on the next one.
    case EV_SELECT_CHARM: pendingCharm = arg; break;
    case EV_CHOOSE_BALL: dlg.selectBallChooser(arg); break;
    case EV_BACK_PRELEVEL:
      takeQueued();
      leaveTo(SC_MAP_SCENE);
      return;
    case EV_TAKE_FREE_CHARM: pendingCharm = dlg.getFreeCharmId(); break;
    case EV_AD_FOR_CHARM:
      // The reward event is handed over with the request, and the charm is given only when that
      // event arrives, not when the ad is asked for.
      if (G_coC) G_coC->plenix_tryPlayAd(EV_AD_FOR_CHARM_REWARD);
      break;
    case EV_AD_FOR_CHARM_REWARD: takeAdCharmReward(); break;
    case EV_REFILL_ENERGY: refillEnergy(); break;
    case EV_WAIT_FOR_ENERGY:
    case EV_CANCEL_NOGEMS: dlg.dlg_springFinish(); break;
    case EV_AD_FOR_ENERGY:
      if (G_coC) G_coC->plenix_tryPlayAd(EV_AD_FOR_ENERGY_REWARD);
      break;
    case EV_AD_FOR_ENERGY_REWARD:
      if (G_gaC->userPayState) G_gaC->userPayState->addEnergy(1, go_userPayItems::SHOW_SLOW);
      if (SC_sfx_spendDianmond) {
        SC_sfx_spendDianmond->play_pitch(1.6f);
        SC_sfx_spendDianmond->playDelayed_pitch(150, 2.0f);
      }
      dlg.dlg_springFinish();
      break;
    case EV_CANCEL_NODIAMONDS_CHARM:
      dlg.dlg_springFinish();
      // Giving up the purchase puts the selection back on the free charm.
      pendingCharm = dlg.getFreeCharmId();
      break;
    default: break;
  }
  takeQueued();
}

// A charm of the player's choice for watching an ad, while the free charm is not the joker.
void sc_level::offerCharmByAd() {
  // This is reached from createPreGameGui() and from an event, so an offer already open blocks a
  // second one. The ad query stands last and is made only when the other conditions hold.
  const bool offer = preGameDlg && preGameDlg->getFreeCharmId() != go_charm::CHARM_JOKER && !chooseCharmByAdDlg &&
                     G_coC && G_coC->plenix_checkAvalableAd_log_cache();
  if (!offer) return;
  chooseCharmByAdDlg = new go_chooseCharmByAd(500, preGameDlg->getBottomEdge(), preGameFreeHalfWidth());
  deleteTip();
}

float sc_level::preGameFreeHalfWidth() const {
  // Without corner buttons nothing limits the width, which the largest float expresses.
  return preGameDlg && preGameDlg->flowButtons ? preGameDlg->flowButtons->freeHalfWidth(SC_screenCentre().x)
                                               : std::numeric_limits<float>::max();
}

void sc_level::takeAdCharmReward() {
  // The reward may arrive after the dialog or the offer has gone; it is then logged and dropped.
  // Nulling the offer below also makes a second reward end here.
  if (!preGameDlg || !chooseCharmByAdDlg) {
    eng::log("sc_level::events_preLevel preGameGui: %d dlg_preGame_freeChooseCharmByAd: %d", preGameDlg ? 1 : 0,
             chooseCharmByAdDlg ? 1 : 0);
    return;
  }
  preGameDlg->setGetFreeCharmFromAdView();
  chooseCharmByAdDlg->springFinish();
  chooseCharmByAdDlg = nullptr;
  if (SC_sfx_spendDianmond) {
    SC_sfx_spendDianmond->play_pitch(1.6f);
    SC_sfx_spendDianmond->playDelayed_pitch(150, 2.0f);
  }
}

void sc_level::refillEnergy() {
  ut_userPayState* u = G_gaC->userPayState;
  // The dialog holds just one small dialog at a time, so the open one is closed before the message
  // about missing diamonds may follow.
  preGameDlg->dlg_springFinish();
  // Checked before anything changes, so a refusal costs nothing. Exactly REFILL_ENERGY_COST
  // diamonds are enough, and a missing economy counts as too few.
  if (!u || u->diamonds < REFILL_ENERGY_COST) {
    preGameDlg->dlg_noGemsToFillEnergy(500);
    deleteTip();
    playRefusalSound();
    return;
  }
  u->addEnergy(REFILL_ENERGY_POINTS, go_userPayItems::SHOW_SLOW);
  u->consumeDiamonds(REFILL_ENERGY_COST, go_userPayItems::SHOW_SLOW, ut_userPayState::SPENT_REFILL_ENERGY);
  playSpendSound();
  if (SC_sfx_spendDianmond) {
    SC_sfx_spendDianmond->playDelayed_pitch(450, 1.6f);
    SC_sfx_spendDianmond->playDelayed_pitch(600, 1.2f);
  }
}

void sc_level::events_inGame() {
  // Taken up front, so an event with no case here is dropped. As this also runs from
  // pausedPrePaint(), each case checks the pause state: pausing needs a running game with no
  // request pending, the other two a paused one.
  switch (takeQueued()) {
    case EV_PAUSE:
      if (G_gaC->pauseState == 0 && G_gaC->pauseRequest == 0) G_gaC->tryPauseUnpause();
      break;
    case EV_RESUME:
      if (G_gaC->pauseState == 0) break;
      // Does not unpause by itself: the dialog closes now and the resume time is set
      // RESUME_DELAY_MS ahead, in real time because the game is paused.
      resumeAtRealMs = G_gaC->realMs + RESUME_DELAY_MS;
      closePauseDialog();
      break;
    case EV_END_FROM_PAUSE:
      if (G_gaC->pauseState != 0) endFromPauseMenu();
      break;
    default: break;
  }
}

void sc_level::events_preFinish() {
  const int e = takeQueued();
  // Only noted, because balls may still be in flight; prePaint() ends the level once they are
  // gone.
  if (e == EV_HERO_BAR_EMPTY || e == EV_MASK_BAR_EMPTY) flaskBarEmptied = true;
}

void sc_level::events_postLevel() {
  switch (takeQueued()) {
    case EV_RESTART: restartLevel(); break;
    case EV_NEXT_LEVEL:
    case EV_BACK_POSTLEVEL: leaveTo(SC_MAP_SCENE); break;
    case EV_CONTINUE: try_buyContinuLevel(); break;
    case EV_CANCEL_NODIAMONDS_CONTINUE:
      if (postGameDlg) postGameDlg->dlg_noDiamondsForBuyContinue_springFinish();
      break;
    default: break;
  }
}

// Share and pause-dialog events, in every mode before the mode's own; true when one was taken.
bool sc_level::events_pauseShare() {
  // Looks at the event without taking it. On false it stays in the slot for the handler of the
  // current mode.
  const int e = queuedEvent;
  if (e == EV_SHARE_PRELEVEL) {
    // During a draw the press is still taken below, so sharing does not open later on its own.
    if (!preGameDlg || !preGameDlg->isDrawing()) go_pauseShare::SC_openShare(go_pauseShare::MODE_PRELEVEL);
  } else if (e == EV_SHARE_POSTLEVEL) {
    go_pauseShare::SC_openShare(go_pauseShare::MODE_POSTLEVEL);
  } else if (e == EV_CLOSE_SHARE) {
    // The same object can show the pause dialog, which this event must not close.
    if (G_pauseShare && G_pauseShare->mode != go_pauseShare::MODE_LEVELPAUSE) G_pauseShare->springFinish();
  } else if (go_pauseShare::SC_isDialogEvent(e)) {
    if (G_pauseShare) G_pauseShare->doEvent(e);
  } else {
    return false;
  }
  takeQueued();
  return true;
}

bool sc_level::releasedThisFrame() const { return G_mouseC && G_mouseC->buttonState == 2; }

void sc_level::prePaint_preLevel() {
  if (!preGameDlg) return;
  if (releasedThisFrame()) {
    // While a draw is on offer, a release anywhere moves the selection back to the draw entry,
    // unless another charm is already waiting to be selected.
    if (preGameDlg->getState() == go_preGame::STATE_FREECHARM_OFFERED &&
        preGameDlg->getSelectedCharmId() != go_charm::CHARM_GETCHARM && pendingCharm == go_charm::CHARM_NONE)
      pendingCharm = go_charm::CHARM_GETCHARM;
    preGameDlg->dlg_closeIfMouseClickedOutside();
  }
  if (pendingCharm == go_charm::CHARM_NONE) return;
  preGameDlg->setSelectedCharm(pendingCharm);
  pendingCharm = go_charm::CHARM_NONE;
}

void sc_level::prePaint_postLevel() {
  if (!postGameDlg || !releasedThisFrame()) return;
  postGameDlg->dlg_closeIfMouseClickedOutside();
  postGameDlg->speedFinishShow();
}

// ---- per frame ------------------------------------------------------------------------------

void sc_level::prePaint() {
  if (G_gaC->state != ga_controller::ST_RUNNING || leaving) return;
  if (refused) {
    leaveTo("initMenu");
    return;
  }
  if (mode != MODE_PRELEVEL && G_ballC) G_ballC->prePaint();
  events_pauseShare();
  switch (mode) {
    case MODE_PRELEVEL:
      prePaint_preLevel();
      events_preLevel();
      break;
    case MODE_RESETSWITCHES: prePaint_resetSwitches(); break;
    case MODE_INGAME:
      prePaint_inGame();
      events_inGame();
      break;
    case MODE_WON:
      // Ends only when the bar is empty, no ball is flying and neither a pause nor a share dialog
      // is open. Until then bonus balls go on at the times set by nextFinalBonusMs.
      if (flaskBarEmptied && go_flyBall::SC_objectsCount == 0 && !G_gaC->pauseState && !G_pauseShare)
        finishGamePlay(true, true);
      else if (G_gaC->gameMs >= nextFinalBonusMs) try_finalBallBonus();
      events_preFinish();
      break;
    case MODE_LOST:
      // The same wait as after a win, but for ray balls, and without bonus balls.
      if (flaskBarEmptied && go_rayBall::SC_objectsCount == 0 && !G_gaC->pauseState && !G_pauseShare)
        finishGamePlay(true, true);
      events_preFinish();
      break;
    case MODE_POSTLEVEL:
      prePaint_postLevel();
      events_postLevel();
      break;
    default: break;
  }
}

void sc_level::pausedPrePaint() {
  if (G_gaC->state != ga_controller::ST_RUNNING || leaving) return;
  // Keeps the dialog's events moving during a pause; without this the resume event would stay in
  // the slot and the game could not go on.
  prePaint_inGame();
  events_pauseShare();
  events_inGame();
}

void sc_level::prePaint_resetSwitches() {
  bool allInPlace = true;
  for (go_railSwitch* s : G_railSplineC->switches) {
    // Called each frame until no switch is out of place. One that is still turning is left alone,
    // so a switch several positions away gets one click per turn, over many frames.
    if (s->getIsAtInitialPosOrCompatible()) continue;
    allInPlace = false;
    if (s->isSwitching) continue;
    // Mutes the automatic clicks; the sound is given back to all switches together once the last
    // is in place.
    s->isSilent = true;
    s->simulateMouseClick();
  }
  if (!allInPlace) return;
  for (go_railSwitch* s : G_railSplineC->switches) s->isSilent = false;
  // Play time starts here, so the time spent turning switches is not counted. With no switches, or
  // none out of place, this is reached on the first call.
  playStartMs = G_gaC->gameMs;
  playEndMs = -1;
  mode = MODE_INGAME;
  G_goC->gameLevel_playStarts();
  if (SC_debugAttackKind != 0 && go_mask::SC_currMask)
    go_mat_base::SC_attack(go_mask::SC_currMask, SC_debugAttackKind, SC_debugAttackLevel);
}

}  // namespace qvt
