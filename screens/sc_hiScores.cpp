/*
 * Shows the saved best scores one mask at a time and lets the player page through the masks. The
 * block number and the static mask id are two forms of the same choice: the constructor brings
 * them into line, and nextPrevScoresBlock changes them together before it refreshes the texts, the
 * panels and the mask. Buttons and the back key only store an event, which prePaint takes up once
 * per frame. Positions are kept apart from creation in placeGui, so that first layout and screen
 * resize share one path. The loaded records live in a static that the constructor fills and the
 * destructor clears.
 */
#include "screens/sc_hiScores.h"

#include <cstdio>

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/gen_mouse_controller.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/music_controller.h"
#include "framework/sc_controller.h"
#include "framework/ut_springFx.h"
#include "levels/ga_levels.h"
#include "levels/go_pauseShare.h"
#include "levels/sc_level.h"
#include "platform/engine/node.h"
#include "platform/services/services.h"
#include "play/go_mask.h"
#include "play/ut_mask_eyes.h"
#include "render/dr_controller.h"
#include "render/dr_sg_layer_background.h"
#include "screens/go_hiScorePanels.h"
#include "screens/sc_options.h"

namespace qvt {

namespace {
// The backdrop is this fixed mask and level whichever block is shown, so paging leaves it alone.
constexpr int BACKGROUND_MASK = 13;
constexpr e_levelId BACKGROUND_LEVEL = 26;
constexpr int PANELS_DELAY_MS = 500;
// The mask wakes up after the scene has settled; a released touch holds its gaze a moment.
constexpr int EYES_AWAKE_MS = 1000;
constexpr int RELEASE_GAZE_MS = 800;
constexpr vecf2 TITLE_SCALE{1.0f, 1.0f}, BLOCK_SCALE{0.75f, 0.75f}, TOTAL_SCALE{0.75f, 0.75f};

std::string text(int key) { return G_langC->getGT(e_gt(key)); }

// half.y is also passed as the border. The delay lets the caller bring in a row of buttons one
// after another.
goGui_button* button(e_scEvent event, const vecf2& at, const vecf2& half, const std::string& caption, float captionScale,
                     int look, int lookDown, int delayMs) {
  auto* b = new goGui_button(event, at, half, half.y, caption, {captionScale, captionScale},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(look, lookDown, lookDown);
  b->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setStrSpringFx(2.0f, 0.3f, 1.0f, 0.9f);
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(100);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
  return b;
}

// The text goes into the shared bold list, so whoever calls this must delete it from there;
// preSceneEnd does so for all three texts.
ut_guiString* springText(const std::string& t, const vecf2& at, const vecf2& scale, int align) {
  ut_guiString* s = goGui_button::SC_guiStringList_bold->addString(t, at, scale, gui_stringList::STATE_SHOWN, align);
  s->setSpringFx(1.5f, 0.5f, 1.5f, 0.5f);
  s->startSpringFx(SPRFX_STR_ZOOMIN, 0, 30);
  return s;
}

// Reuses the existing string object, so the position set by placeGui is kept while the new text
// zooms in.
void respring(ut_guiString* s, const std::string& t) {
  if (!s) return;
  s->prepareString(t);
  s->startSpringFx(SPRFX_STR_ZOOMIN, 0, 30);
}
}  // namespace

// Blocks are counted from 1 to NUM_BLOCKS, not from 0: next after 15 is 1, and previous before 1
// is 15.
int sc_hiScores::SC_nextBlock(int n, bool next) {
  if (next) return n >= NUM_BLOCKS ? 1 : n + 1;
  return n <= 1 ? NUM_BLOCKS : n - 1;
}

sc_hiScores::sc_hiScores() {
  blockN = go_mask::SC_getN_mask(SC_NL_maskId);
  // Converting the number back to a mask makes the static id agree with blockN before anything is
  // built from either.
  SC_NL_maskId = go_mask::SC_getMask_N(blockN);
  // Removes a set left by an earlier scene; deleting null does nothing. The new records must be
  // read before makeGui, which prints the block's total from them.
  delete SC_levelStats;
  SC_levelStats = new ut_levelStats();
  SC_levelStats->readAllLevelsDataFromFile();
}

sc_hiScores::~sc_hiScores() {
  if (SC_levelStats) SC_levelStats->clearAllLevelsDataCache();
  delete SC_levelStats;
  // A null pointer makes currentBlockTotalScoreString print 0 instead of reading freed records.
  SC_levelStats = nullptr;
}

void sc_hiScores::makeBackground() {
  // These framing values are static and shared with other backgrounds, so they are saved here,
  // changed for this one bitmap and put back right after it is created.
  const vecf2 disp = dr_sg_layer_background::SC_BACKLAYER_DISP, zoom = dr_sg_layer_background::SC_BACKLAYER_ZOOM;
  const bool rotate = dr_sg_layer_background::SC_BACKLAYER_ROTATE90;
  dr_sg_layer_background::SC_BACKLAYER_DISP = {0.05f, -0.02f};
  dr_sg_layer_background::SC_BACKLAYER_ZOOM = {1.95f, 1.95f};
  dr_sg_layer_background::SC_BACKLAYER_ROTATE90 = true;
  // The name is stored in a static string, so the pointer handed to createBackBitmap does not end
  // with this call.
  sc_level::SC_NL_backItxFile = go_mask::SC_getItxFileName(BACKGROUND_MASK);
  G_drC->createBackBitmap(dr_backBmp::BACK_LEVEL, ga_levels::SC_getGameLevelFileName(BACKGROUND_LEVEL),
                          sc_level::SC_NL_backItxFile.c_str(), true);
  // Later backgrounds are framed the usual way.
  dr_sg_layer_background::SC_BACKLAYER_DISP = disp;
  dr_sg_layer_background::SC_BACKLAYER_ZOOM = zoom;
  dr_sg_layer_background::SC_BACKLAYER_ROTATE90 = rotate;
  makeGui();
  makePanels();
  if (G_musicC) G_musicC->playSong(0);
  if (G_boxFlurry) G_boxFlurry->flurry_watchItem(box_flurry::WATCH_SCORES);
}

std::string sc_hiScores::currentBlockString(int n) const {
  const int m = go_mask::SC_getMask_N(n);
  // The range uses display numbers and includes both ends: a mask whose first level shows as 17
  // and that has 16 levels gives 17-32. Text longer than the buffer is cut off by snprintf.
  const int first = ga_levels::SC_getLevelMapDisplayNumber(ga_levels::SC_getMaskFirstLevel(m));
  char b[128];
  std::snprintf(b, sizeof b, "%d/%d (%s %d-%d)", n, NUM_BLOCKS, text(gt_HISCORES_MSG_LEVELS).c_str(), first,
                first + ga_levels::SC_getMaskNumLevels(m) - 1);
  return b;
}

std::string sc_hiScores::currentBlockTotalScoreString(int n) const {
  const int m = go_mask::SC_getMask_N(n);
  char b[160];
  std::snprintf(b, sizeof b, "%s %s: %d", text(go_mask::getEGT_name_UC(m)).c_str(),
                text(gt_HISCORES_MSG_TOTAL_FORMASK).c_str(), SC_levelStats ? SC_levelStats->getTotalScoreForMask(m) : 0);
  return b;
}

// Everything is created at the origin and moved by placeGui at the end, before this method
// returns.
void sc_hiScores::makeGui() {
  title = springText(text(gt_HISCORES_MSG_BESTSCORES), {}, TITLE_SCALE, gui_stringList::ALIGN_CENTER);
  blockText = springText(currentBlockString(blockN), {}, BLOCK_SCALE, gui_stringList::ALIGN_CENTER);
  prevBtn = button(EV_PREV, {}, {26, 26}, text(gt_LEFT), 0.6f, 65, 66, 0);
  nextBtn = button(EV_NEXT, {}, {26, 26}, text(gt_PLAY), 0.6f, 65, 66, 120);
  totalText = springText(currentBlockTotalScoreString(blockN), {}, TOTAL_SCALE, gui_stringList::ALIGN_RIGHT_MIDDLE);
  globalBtn = button(EV_GLOBAL, {}, {100, 20}, text(gt_BTN_GLOBALHISCORES), 0.8f, 1, 2, 360);
  // The width follows the translated caption and must be set before placeGui, which uses it to
  // place both this button and the share button.
  globalBtn->setWidth(globalBtn->getTextPaintWidth() + 80);
  shareBtn = button(EV_SHARE, {}, {23.5f, 23.5f}, text(gt_SHARE), 0.6f * 1.06f, 70, 71, 480);
  backBtn = button(EV_BACK, {}, {20, 20}, text(gt_CANCEL), 0.6f * 0.9f, 1, 2, 600);
  placeGui();
}

// The title block stands at the top of the view, the total and the buttons by its corners.
void sc_hiScores::placeGui() {
  // Each element is tested for null because a resize can also arrive before makeGui has run or
  // after preSceneEnd has cleared the pointers.
  const float cx = (G_drC->viewMinX + G_drC->viewMaxX) / 2, top = G_drC->viewMinY;
  if (title) title->pos = {cx, top + 56};
  if (blockText) blockText->pos = {cx, top + 104};
  if (prevBtn) prevBtn->setPos({cx - 300, top + 80});
  if (nextBtn) nextBtn->setPos({cx + 300, top + 80});
  if (totalText) totalText->pos = G_drC->getPosFromCorner({30, 40}, dr_controller::CORNER_MAXX_MAXY);
  const vecf2 bl = G_drC->getPosFromCorner({20, 40}, dr_controller::CORNER_MINX_MAXY);
  // Positions are button centres, so half the width is added to bring the left edge to the corner
  // point. With bl.x 20 and width 240 the centre is 140; the share button then stands at 293.5,
  // leaving a gap of 10.
  if (globalBtn) globalBtn->setPos({bl.x + globalBtn->getWidth() / 2, bl.y});
  if (shareBtn) shareBtn->setPos({bl.x + (globalBtn ? globalBtn->getWidth() : 0) + 10 + 23.5f, bl.y});
  if (backBtn) backBtn->setPos(G_drC->getPosFromCorner({40, 40}, dr_controller::CORNER_MAXX_MINY));
}

void sc_hiScores::screenResized() {
  placeGui();
  if (panels) panels->place();
}

void sc_hiScores::makePanels() {
  panels = new go_hiScorePanels(SC_NL_maskId, PANELS_DELAY_MS);
  mask = new go_mask(SC_NL_maskId, go_mask::MODE_HISCORES);
}

void sc_hiScores::doEvent(e_scEvent event, int, void*) { pendingEvent = event; }

void sc_hiScores::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK) pendingEvent = EV_BACK;
}

void sc_hiScores::prePaint() {
  if (G_gaC->state != ga_controller::ST_RUNNING && G_gaC->state != ga_controller::ST_FADINGIN) return;
  const e_scEvent e = pendingEvent;
  // Cleared before the event is handled, so a press acts once and an event stored during the
  // handling waits for the next frame.
  pendingEvent = 0;
  switch (e) {
    case EV_NEXT:
    case EV_PREV:
      nextPrevScoresBlock(e);
      break;
    case EV_SHARE:
      go_pauseShare::SC_openShare(go_pauseShare::MODE_HISCORE);
      break;
    case EV_GLOBAL:
      plenix_showGlobalScores();
      break;
    case EV_BACK: {
      const std::string back = G_scC->getBackToSceneName();
      // A missing return scene, or this scene's own name, would lead nowhere or straight back
      // here, so both fall back to the title menu.
      G_gaC->loadScene(back.empty() || back == "hiScores" ? "initMenu" : back.c_str());
      break;
    }
    // The sign-in dialog is opened through sc_options, so its answers are handed back there.
    case EV_PLENIX_CONNECT:
    case EV_PLENIX_CANCEL:
      sc_options::SC_plenix_connectToPlenixPlay_doEvent(e);
      break;
    // Frames without a press come here too, with event 0.
    default:
      go_pauseShare::SC_screenEvent(e);
      break;
  }
  // The wait is counted for the scene, not for the mask, so a mask brought in later by paging
  // follows the touch without a new delay.
  if (getElapsedMs() > EYES_AWAKE_MS) followTouch();
}

void sc_hiScores::followTouch() {
  // Both the mask and its eyes may be absent, in which case the touch is ignored.
  ut_mask_eyes* eyes = mask ? mask->getEyes() : nullptr;
  if (!eyes || !G_mouseC) return;
  if (G_mouseC->buttonState == co_control::TOUCH_HELD) {
    // lookAt receives only the mode, so the target, and on release the duration, must be in the
    // statics first.
    ut_mask_eyes::SC_nL_pos = G_mouseC->pos;
    eyes->lookAt(ut_mask_eyes::LOOK_POS_GAME_NOW);
  } else if (G_mouseC->buttonState == co_control::TOUCH_RELEASED) {
    ut_mask_eyes::SC_nL_pos = G_mouseC->pos;
    ut_mask_eyes::SC_nL_ms = RELEASE_GAZE_MS;
    eyes->lookAt(ut_mask_eyes::LOOK_POS_GAME_TIMED);
  }
}

void sc_hiScores::nextPrevScoresBlock(e_scEvent e) {
  blockN = SC_nextBlock(blockN, e == EV_NEXT);
  // The static keeps the chosen mask after the scene ends, so the next visit opens on the same
  // block unless another mask is set first.
  SC_NL_maskId = go_mask::SC_getMask_N(blockN);
  respring(blockText, currentBlockString(blockN));
  respring(totalText, currentBlockTotalScoreString(blockN));
  // The old panels are told to finish and the pointer moves on to the new set at once, which
  // starts without the opening delay.
  if (panels) panels->springFinish(0);
  panels = new go_hiScorePanels(SC_NL_maskId, 0);
  // Deletion is put off to the end of the frame, so old and new mask exist side by side until
  // then.
  if (mask && !mask->deleted) mask->deleteAtFrameEnd();
  mask = new go_mask(SC_NL_maskId, go_mask::MODE_HISCORES);
}

// The leaderboard is chosen by the block now on display. A player who is not signed in gets the
// connect dialog instead, and the leaderboard is not opened by itself afterwards within this
// method.
void sc_hiScores::plenix_showGlobalScores() {
  if (G_boxFlurry) G_boxFlurry->flurry_watchItem(box_flurry::WATCH_PLENIX_SCORES);
  eng::GameServices& gs = eng::Services::instance().gameServices;
  if (gs.isSignedIn()) {
    // The deadline is set before the leaderboard is opened, so it already holds when that view
    // comes up.
    co_control::SC_plenix_disableFlyrryEndSessionTillMs =
        G_gaC->gameMs + co_control::SC_plenix_disableFlyrryEndSessionTillMs_normalMs;
    // The same leaderboard the level scene submits the mask's total to.
    gs.showLeaderboard(go_mask::SC_plenix_getGlobalScoresName(go_mask::SC_getMask_N(blockN)));
  } else {
    sc_options::SC_plenix_connectToPlenixPlay_makeDlg(0);
  }
}

void sc_hiScores::preSceneEnd() {
  // Each pointer is cleared along with its string, so a late resize finds nothing to move.
  for (ut_guiString** s : {&title, &blockText, &totalText}) {
    if (*s) goGui_button::SC_guiStringList_bold->deleteString(*s);
    *s = nullptr;
  }
  if (mask && !mask->deleted) mask->deleteAtFrameEnd();
  mask = nullptr;
  panels = nullptr;
  prevBtn = nextBtn = globalBtn = shareBtn = backBtn = nullptr;  // they go with the scene
  sc_options::SC_plenix_connectToPlenixPlay_preScenEnd();
}

void sc_hiScores::sceneEnd() { G_drC->deleteBackBitmap(); }

}  // namespace qvt
