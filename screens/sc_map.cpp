/*
 * Builds the world map scene, moves it frame by frame and leaves it for a level, a chapter, a
 * tutorial or another screen. Level taps and dialog buttons arrive in doEvent, which only notes
 * one pending action; prePaint steps the strip, the map and the markers first and then runs that
 * action. The map and strip positions are shared by address with the swipers, the markers and the
 * thumbnails, so these have to be finished before the scene's data goes. loadLevel leaves the
 * frontier and the played level in static fields, and the next map scene reads them to choose its
 * selection and then clears them.
 */
#include "screens/sc_map.h"

#include <algorithm>
#include <array>

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "framework/music_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_optionsData.h"
#include "framework/ut_springFx.h"
#include "framework/ut_springFxController.h"
#include "framework/ut_swipper.h"
#include "levels/go_gameDialog.h"
#include "levels/go_levelWait.h"
#include "levels/go_pauseShare.h"
#include "levels/go_userPayItems.h"
#include "levels/sc_level.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_userPayState.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "screens/go_levelMarkers.h"
#include "screens/go_levelThubs.h"
#include "screens/sc_hiScores.h"

namespace qvt {

namespace {

constexpr int MAP_LEVEL = 20;
constexpr float TOGGLE_FROM_RIGHT = 70, TOGGLE_HALF = 35, TOGGLE_CAPTION_SCALE = 0.85f;
// The hidden strip still shows 35 units of its panel. TOGGLE_HALF is the same, so the toggle
// button centred on the panel's top edge stays just inside the view and can bring the strip back.
constexpr float HIDDEN_PANEL_MARGIN = 35, HIDDEN_BAND_MARGIN = 70, FAR_BELOW = 100;
// Shares of the map's height: -0.54 * 1794.18 is about -969 and -0.37 * 1794.18 about -664, so the
// map can be pushed some 305 units further up while the strip covers the bottom of the view.
constexpr float LIMIT_Y_SHOWN = -0.54f, LIMIT_Y_HIDDEN = -0.37f;
constexpr int HUD_DELAY_MS = 150, CORNERS_DELAY_MS = 300;
constexpr int REVIEW_FROM_LEVEL_NUMBER = 7, REVIEW_HOLD_MS = 5000;
constexpr float SELECT_PAN = 0.6f;
constexpr int STORY_NODE_LAST = 23;

// The caller owns the sound. The volume is narrowed to eight bits, so it has to stay within 0 to
// 255.
sfx_simple* newSound(const char* name, int volume) {
  auto* s = new sfx_simple(name);
  s->volume = uint8_t(volume);
  return s;
}

struct storyStart {
  int chapter;
  float baseY;
  const char* scene;
};
// Node 0 the first chapter, 1 to 22 chapters 4 to 25, 23 the last one in the bookshop.
storyStart storyNode(e_levelId node) {
  if (node == 0) return {1, 460, "st01_bookshop"};
  if (node == STORY_NODE_LAST) return {26, 400, "st01_bookshop"};
  // Node 1 gives chapter 4 and node 22 chapter 25. Chapters 2 and 40 are not reached from here:
  // loadLevel_tutorial hands them over.
  return {node + 3, 370, "st_generic"};
}

}  // namespace

// startMs is the zero point of the music delay in prePaint. The back name is written through the
// returned reference, so a screen opened from the map that reads it, as the options do, comes back
// here.
sc_map::sc_map() : startMs(G_gaC->gameMs) { G_scC->getBackToSceneName() = "map"; }

sc_map::~sc_map() = default;

bool sc_map::alive(const go_base* o) const {
  // The order matters: the controller is asked whether the object still exists before its deleted
  // flag is read, because a dialog or button may have been destroyed while this scene still held
  // its pointer.
  return o && G_goC && G_goC->doesObjectStillExists(const_cast<go_base*>(o)) && !o->deleted;
}

bool sc_map::SC_loadLevel_game(e_levelId level) {
  if (!sc_level::SC_setNextLevel(level)) return false;
  G_gaC->loadScene("level");
  return true;
}

// ---- building ---------------------------------------------------------------------------------

void sc_map::makeBackground() {
  go_levelWait::SC_init();
  G_drC->setColClear({0, 0, 0, 255});
  stats = std::make_unique<ut_levelStats>();
  stats->readAllLevelsDataFromFile();

  mapMaterial = new dr_material("img/map/themap.jpg", &dr_material::SC_GLPROGRAM__TEXTURE_BLENDNONE, false);
  atlasMaterial = new dr_material("img/map/bigthubs.png", &dr_material::SC_GLPROGRAM__TEXTURE, false);
  mapPicture = new dr_bitmap(mapAt, MAP_LEVEL, true, MAP_SIZE, mapMaterial, {0, 0}, {1, 1});
  SC_YLIMIT_MARKERSTHUBS = G_drC->viewMaxY - STRIP_HEIGHT;

  // The swiper keeps the address of mapAt, which the markers share, so one position drives both.
  // The limits given here are those of the shown strip; setAreas replaces them when the strip is
  // toggled.
  mapSwipper = std::make_unique<ut_swipper>(&mapAt, vecf2{-MAP_SIZE.x / 2, LIMIT_Y_SHOWN * MAP_SIZE.y}, MAP_SIZE / 2);
  mapSwipper->setZoomLimits(1, 0.5f, 2);
  thubsSwipper = std::make_unique<ut_swipper>(&stripAt, vecf2{0, -99999}, vecf2{0, 99999});
  thubsSwipper->setZoomLimits(1, 1, 1);
  thubsSwipper->xLocked = true;
  thubsSwipper->setYSnapPositions(0, go_levelThubs::SC_THUBTHUB_YDIST, SNAP_POSITIONS);

  markers = new go_levelMarkers(stats.get(), &mapAt, atlasMaterial, -MAP_SIZE / 2);
  markers->init();
  // The thumbnails' frames are pictures of the map's atlas, as their pictures are.
  thubs = new go_levelThubs(stats.get(), &stripAt, atlasMaterial, atlasMaterial, thubsSwipper.get());
  thubs->init();
  makeGui();
  // Set before screenResized, which shifts the map by the difference between the new focus and
  // this one. Here the difference is zero, and the call only sets the areas and places the strip.
  mapFocus = mapAreaMiddle();
  screenResized();
  stripCurve = G_springFx->addSpringFx();
  stripCurve->computeSteps(1, 1, 1, ut_springFx::DEFAULT_MINSPEED_BIG, ut_springFx::DEFAULT_MINDIST, 0);

  // If the level played was the frontier, the selection goes to the present frontier; a replayed
  // older level stays selected. With frontier 30, returning from level 12 selects 12. On a first
  // visit both fields are NONE, hence equal, and the frontier is taken.
  selected = SC_lastLoad_playedLevel == SC_lastLoad_currentLevel ? stats->frontier : SC_lastLoad_playedLevel;
  if (selected == ga_levels::NONE) selected = stats->frontier;
  markers->setSelectedMarker(selected);
  thubs->setSelectedThub(selected);
  moveMap(markers->getLevelMarker(selected));
  mapSwipper->step();
  // The strip snaps to rows of five and shows three, so the row before the selected one goes on
  // top. Map position 37 is in row 7 and snaps to 6, which shows rows 6 to 8; position 3 would
  // give -1 and is held at 0.
  thubsSwipper->slowMoveToYSnap(std::max(ga_levels::SC_getMapPosOfLevel(selected) / 5 - 1, 0), 3);

  SC_sfx_selectLevel = newSound("gui/map_select.ogg", 100);
  SC_sfx_goLevel = newSound("gui/map_go.ogg", 170);
  SC_sfx_thubsSlide = newSound("gui/map_slide.ogg", 220);
}

void sc_map::makeGui() {
  const vecf2 at{G_drC->viewMaxX - TOGGLE_FROM_RIGHT, SC_YLIMIT_MARKERSTHUBS};
  toggleButton = new goGui_button(EV_TOGGLE_THUBS, at, {TOGGLE_HALF, TOGGLE_HALF}, TOGGLE_HALF,
                                  G_langC->getGT(gt_DOWN), {TOGGLE_CAPTION_SCALE, TOGGLE_CAPTION_SCALE},
                                  goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  toggleButton->setCosmeticStates(49, 73, 73);
  toggleButton->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                               ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  toggleButton->setStrSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  toggleButton->setTextSpringDelay(150);
  toggleButton->setTextSpringCharToCharDelay(10);
  toggleButton->showNoSpring();
  hud = new go_userPayItems(vecf2{G_drC->viewMinX, G_drC->viewMinY} + go_userPayItems::SC_BASEPOS_TL, HUD_DELAY_MS);
  using C = dr_controller;
  flowButtons = std::make_unique<ut_flowButtons>(CORNERS_DELAY_MS, EV_BACK, C::CORNER_MAXX_MINY, EV_SHARE, C::CORNER_MINX_MAXY,
                                                 EV_OPTIONS, C::CORNER_MINX_MAXY, EV_ARCHIV, C::CORNER_MINX_MAXY,
                                                 EV_HISCORES);
}

// The strip stands on the view's bottom, and the map follows the middle of the map area above the
// shown strip, where a start places the selected level: what the player scrolled to stays.
void sc_map::screenResized() {
  SC_YLIMIT_MARKERSTHUBS = G_drC->viewMaxY - STRIP_HEIGHT;
  // A strip still sliding in counts as shown, since the input areas take the target state as soon
  // as a slide begins. The strip itself is placed here only when it rests; during a slide
  // stepStrip places it from the new view's edges on the next frame.
  setAreas(stripState == STRIP_SHOWN || stripState == STRIP_SHOWING);
  if (stripState == STRIP_SHOWN) placeStrip(SC_YLIMIT_MARKERSTHUBS, SC_YLIMIT_MARKERSTHUBS);
  else if (stripState == STRIP_HIDDEN)
    placeStrip(G_drC->viewMaxY - HIDDEN_PANEL_MARGIN, G_drC->viewMaxY + HIDDEN_BAND_MARGIN);
  const vecf2 focus = mapAreaMiddle(), by = focus - mapFocus;
  mapFocus = focus;
  if (!mapSwipper) return;
  // The swiper's next step brings the map back inside its limits for the new view.
  mapSwipper->glideTarget += by;
  mapSwipper->position += by;
  mapAt.setPos(mapSwipper->position);
}

// Divides touch input at the strip's top edge. With the strip shown, the map and its markers take
// what lies above and the thumbnails what lies below; with it hidden, the map takes the whole view
// and the strip stops swiping. The map swiper and the markers must get the same area, or markers
// could be tapped under the thumbnails.
void sc_map::setAreas(bool shown) {
  if (!mapSwipper) return;
  const vecf2 vMin{G_drC->viewMinX, G_drC->viewMinY}, vMax{G_drC->viewMaxX, G_drC->viewMaxY};
  const float L = SC_YLIMIT_MARKERSTHUBS;
  const vecf2 mapMax = shown ? vecf2{vMax.x, L} : vMax;
  mapSwipper->setMouseDeviceArea(vMin, mapMax);
  mapSwipper->setMovementLimits({-MAP_SIZE.x / 2, (shown ? LIMIT_Y_SHOWN : LIMIT_Y_HIDDEN) * MAP_SIZE.y}, MAP_SIZE / 2);
  markers->setMouseDeviceArea(vMin, mapMax);
  if (shown) thubsSwipper->setMouseDeviceArea({vMin.x, L}, vMax);
  else thubsSwipper->disableSwipping();
}

void sc_map::placeStrip(float panelTop, float bandCentre) {
  thubs->setYlimit_backPos(panelTop);
  thubs->setFadeBand(bandCentre, G_drC->viewMaxY + FAR_BELOW);
  // The toggle button rides on the panel's top edge, so it moves with each step of a slide.
  if (alive(toggleButton)) toggleButton->setPos({G_drC->viewMaxX - TOGGLE_FROM_RIGHT, panelTop});
}

void sc_map::sceneStart() {
  if (G_gaC->optionsData && G_gaC->optionsData->mapThumbsHidden) {
    // Goes through the same toggle as the button, but hideAtOnce makes it silent and lets the
    // first stepStrip jump straight to the hidden state instead of playing the slide.
    hideAtOnce = true;
    doEvent(EV_TOGGLE_THUBS, 0, nullptr);
  }
  if (SC_lastLoad_currentLevel != ga_levels::NONE && SC_lastLoad_currentLevel != stats->frontier) {
    // The frontier moved on while the level was played: the selection flies to the new one.
    selected = stats->frontier;
    markers->setSelectedMarker(selected);
    thubs->setSelectedThub(selected);
    markers->springMoveSelectedMarkerFromMarkerToSelected(SC_lastLoad_currentLevel);
    // It is the newly reached level that decides: a chapter or tutorial at the frontier, or a game
    // level numbered below 7, brings no review prompt.
    if (ga_levels::SC_getLevelType(selected) == ga_levels::e_levelType_game &&
        ga_levels::SC_getLevelMapDisplayNumber(selected) >= REVIEW_FROM_LEVEL_NUMBER) {
      co_control::SC_plenix_disableFlyrryEndSessionTillMs = G_gaC->realMs + REVIEW_HOLD_MS;
      eng::Services::instance().showReviewPrompt();
    }
  }
  // Cleared once used, so that coming back from the options or another screen does not repeat the
  // flight.
  SC_lastLoad_currentLevel = ga_levels::NONE;
  SC_lastLoad_playedLevel = ga_levels::NONE;
}

// ---- each frame -------------------------------------------------------------------------------

void sc_map::prePaint() {
  // In other states nothing is stepped, and an event noted meanwhile waits in its pending field.
  if (G_gaC->state != ga_controller::ST_RUNNING && G_gaC->state != ga_controller::ST_FADINGIN) return;
  if (!musicStarted && G_gaC->gameMs - startMs > MUSIC_AFTER_MS) {
    musicStarted = true;
    if (G_musicC) G_musicC->playSong(0);
  }
  // The strip comes before the swipers so that new areas and limits hold in the same frame. The
  // elapsed time is added after the step, so a slide's first frame is drawn at time 0.
  stepStrip();
  stripElapsedMs += G_gaC->frameMs;
  mapSwipper->step();
  mapPicture->setDrawSize(MAP_SIZE * mapSwipper->zoom);
  // The markers get the zoom and position the picture has just been given, which keeps them on
  // their places on the map.
  markers->step(mapSwipper->zoom, mapAt.getPos());
  thubsSwipper->step();
  thubs->step();
  // Taken and cleared before it runs, so an action noted while this one is running is kept for the
  // next frame.
  const int action = pendingAction;
  pendingAction = ACT_NONE;
  // While the block counts down, an action is dropped, not postponed. After a toggle sets it to 2,
  // two frames discard their action and the third runs one again.
  if (inputBlock > 0) --inputBlock;
  else runAction(action);
  const e_scEvent share = pendingShare;
  pendingShare = 0;
  if (share == EV_SHARE) {
    // The time-locked dialog makes room before the share dialog opens.
    closeWait();
    go_pauseShare::SC_openShare(go_pauseShare::MODE_MAP);
  } else {
    go_pauseShare::SC_screenEvent(share);
  }
}

void sc_map::runAction(int action) {
  switch (action) {
    case ACT_MARKER: selectLevel(tapped, false); break;
    case ACT_THUB: selectLevel(tapped, true); break;
    case ACT_OPEN_NOW: openNow(); break;
    case ACT_CLOSE_WAIT: closeWait(); break;
    case ACT_CLOSE_NOGEMS:
      if (alive(noGemsDialog)) noGemsDialog->springFinish();
      noGemsDialog = nullptr;
      // The time-locked dialog was covered when the other one opened over it; it has to be
      // uncovered to be usable again.
      if (alive(waitDialog)) waitDialog->setCovered(false);
      break;
    default: break;
  }
}

// There is one slot for a pending action, so a later event in the same frame replaces an earlier
// one. A wait that has run out is treated like the close button: the dialog goes, but the level is
// not started.
void sc_map::doEvent(e_scEvent event, int value, void*) {
  switch (event) {
    case EV_OPEN_NOW: pendingAction = ACT_OPEN_NOW; break;
    case EV_WAIT_CLOSE:
    case EV_WAIT_PASSED: pendingAction = ACT_CLOSE_WAIT; break;
    case EV_NOGEMS_CANCEL: pendingAction = ACT_CLOSE_NOGEMS; break;
    case EV_MARKER: levelTap(value, ACT_MARKER); break;
    case EV_THUB: levelTap(value, ACT_THUB); break;
    case EV_TOGGLE_THUBS: toggleStrip(); break;
    case EV_BACK: G_gaC->loadScene("initMenu"); break;
    case EV_ARCHIV: G_gaC->loadScene("archiv"); break;
    case EV_HISCORES:
      // The hi-scores open on the block of the selected level's mask.
      sc_hiScores::SC_NL_maskId = ga_levels::SC_getLevelMask(selected);
      G_gaC->loadScene("hiScores");
      break;
    case EV_OPTIONS: G_gaC->loadScene("options"); break;
    default:
      if (event == EV_SHARE || go_pauseShare::SC_isScreenEvent(event)) pendingShare = event;
      break;
  }
}

void sc_map::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK) doEvent(EV_BACK, 0, nullptr);
}

// Taps are refused while a dialog or the share window is open or a toggle still blocks input. A
// time-locked frontier opens its dialog at once and notes no action, so it is not selected.
// Without a pay state there is no lock.
void sc_map::levelTap(int mapPos, int action) {
  if (alive(waitDialog) || G_pauseShare || inputBlock > 0) return;
  const e_levelId level = ga_levels::SC_getLevelInMapPos(mapPos);
  if (level == ga_levels::NONE) return;
  tapped = level;
  const ut_userPayState* u = G_gaC->userPayState;
  if (level == stats->frontier && u && u->getMsToAllowCurrentLevel_userDelayed() > 0 && u->get_vip_infinityType() == 3) {
    waitDialog = new go_levelWait(level);
    return;
  }
  pendingAction = action;
}

void sc_map::selectLevel(e_levelId level, bool fromThub) {
  if (SC_sfx_selectLevel)
    SC_sfx_selectLevel->play_pan(sfx_base::SC_getPanFromXScreenPos(G_drC->getGameAreaCoordinatesToScreen(SC_LEVELSELECTORCLICKPOS).x, SELECT_PAN));
  // The second tap on a level starts it. Otherwise the view that was not tapped follows: a
  // thumbnail glides the map to the marker, a marker glides the strip to the row.
  if (level == selected) {
    if (SC_sfx_goLevel) SC_sfx_goLevel->play();
    loadLevel();
    return;
  }
  selected = level;
  const int mapPos = ga_levels::SC_getMapPosOfLevel(level);
  if (fromThub) mapSwipper->slowMoveToPosLimited(getMapSwipperDestPos() - markers->getLevelMarker(level), 1);
  else thubsSwipper->slowMoveToYSnap(std::max(mapPos / 5 - 1, 0), 1);
  markers->setSelectedMarker(level);
  thubs->setSelectedThub(level);
}

// A strip that is sliding out already counts as hidden, so a glide begun during the slide aims at
// the final layout. With viewMaxY 768 the focus is at y 384 when hidden and at (768 - 340) / 2 =
// 214 when shown.
vecf2 sc_map::getMapSwipperDestPos() const {
  const bool hidden = stripState == STRIP_HIDDEN || stripState == STRIP_HIDING;
  return hidden ? vecf2{G_drC->viewMaxX * 0.5f, G_drC->viewMaxY * 0.5f} : mapAreaMiddle();
}

vecf2 sc_map::mapAreaMiddle() const { return {G_drC->viewMaxX * 0.5f, SC_YLIMIT_MARKERSTHUBS * 0.5f}; }

void sc_map::moveMap(const vecf2& p) {
  // With the focus at (512, 214), map point (100, -50) needs the map at (412, 264). The swiper's
  // limits come first, so a point near the map's edge may not reach the focus.
  mapSwipper->setPosLimited(getMapSwipperDestPos() - p);
  mapAt.setPos(mapSwipper->position);
}

void sc_map::moveMapAnimate(const vecf2& p) { mapSwipper->slowMoveToPosLimited(getMapSwipperDestPos() - p, 1); }

// ---- leaving for a level, a chapter or a tutorial -------------------------------------------

void sc_map::loadLevel() {
  // Recorded before anything else, because starting a chapter or tutorial may open the next slot,
  // and sceneStart compares this frontier with the later one.
  SC_lastLoad_currentLevel = stats->frontier;
  SC_lastLoad_playedLevel = selected;
  SC_lastLoad_playedLevel_numStars = ut_levelStats::SC_stars(*stats->getLevelDataFromCache(selected));
  switch (ga_levels::SC_getLevelType(selected)) {
    case ga_levels::e_levelType_story: loadLevel_story(); break;
    case ga_levels::e_levelType_tutorial: loadLevel_tutorial(); break;
    default:
      if (!SC_loadLevel_game(selected)) eng::log("map: level slot %d cannot be played", int(selected));
      break;
  }
}

void sc_map::loadLevel_story() {
  // The last chapter has no slot after it to open, so it counts as closed until now and the call
  // on the right is skipped.
  const bool wasClosed = selected == STORY_NODE_LAST || ut_levelStats::SC_openNextLevelInMap(selected);
  const storyStart s = storyNode(selected);
  if (SC_handOverChapter) SC_handOverChapter(s.chapter, s.baseY, wasClosed);
  if (selected == STORY_NODE_LAST) G_scC->getBackToSceneName() = "credits";
  G_gaC->loadScene(s.scene);
}

void sc_map::loadLevel_tutorial() {
  // The next slot is opened when the tutorial starts, not when it has been played through.
  const bool wasClosed = ut_levelStats::SC_openNextLevelInMap(selected);
  if (selected == ga_levels::FIRST_TUTORIAL) {
    if (SC_handOverChapter) SC_handOverChapter(2, 370, wasClosed);
    G_gaC->loadScene("st_tutorial_ii");
    return;
  }
  if (SC_handOverChapter) SC_handOverChapter(40, 370, wasClosed);
  G_gaC->loadScene("st_generic");
}

// ---- the time-locked level --------------------------------------------------------------------

void sc_map::openNow() {
  // The action runs a frame step after the button was pressed, so the dialog may be gone by now.
  if (!alive(waitDialog)) return;
  ut_userPayState* u = G_gaC->userPayState;
  if (!u) return;
  if (u->diamonds < go_levelWait::OPEN_NOW_DIAMONDS) {
    // Repeated presses must not stack a second message over the first.
    if (alive(noGemsDialog)) return;
    std::array<go_gameDialog::btn, go_gameDialog::NUM_BUTTONS> buttons{};
    buttons[0] = {EV_NOGEMS_CANCEL, go_gameDialog::BTN_TEAL, G_langC->getGT(gt_BTN_CANCEL)};
    noGemsDialog = new go_gameDialog(waitDialog->getPos() + vecf2{0, 10}, 400, 0, true,
                                     G_langC->getGT(gt_LEVELWAIT_NOGEMS_MSG), false, false, buttons);
    waitDialog->setCovered(true);
    if (sc_level::SC_sfx_noEnergy) {
      sc_level::SC_sfx_noEnergy->play();
      sc_level::SC_sfx_noEnergy->playDelayed_pitch(300, 0.8f);
    }
    return;
  }
  u->unblockCurrentLevel_userDelayed();
  u->consumeDiamonds(go_levelWait::OPEN_NOW_DIAMONDS, 1, ut_userPayState::SPENT_UNLOCK_TIMELOCKED);
  if (sc_level::SC_sfx_spendDianmond) {
    sc_level::SC_sfx_spendDianmond->play();
    sc_level::SC_sfx_spendDianmond->playDelayed_pitch(150, 1.2f);
    sc_level::SC_sfx_spendDianmond->playDelayed_pitch(300, 1.5f);
  }
  // Paying only closes the dialog; the player taps the level again to play it.
  closeWait();
}

void sc_map::closeWait() {
  if (alive(waitDialog)) waitDialog->springFinish();
  // Forgotten at once although it may still be springing away, so levelTap accepts taps again
  // without waiting for the end of the effect.
  waitDialog = nullptr;
}

// ---- the thumbnail strip ----------------------------------------------------------------------

void sc_map::toggleStrip() {
  inputBlock = INPUT_BLOCK_FRAMES;
  // A level tap noted in the same frame as the toggle is thrown away. Only the state changes here;
  // stepStrip does the rest on its first step.
  pendingAction = ACT_NONE;
  if (stripState == STRIP_SHOWN || stripState == STRIP_SHOWING) {
    stripState = STRIP_HIDING;
    if (!hideAtOnce && SC_sfx_thubsSlide) SC_sfx_thubsSlide->play();
  } else {
    stripState = STRIP_SHOWING;
    if (SC_sfx_thubsSlide) SC_sfx_thubsSlide->play();
  }
  stripStep = 0;
}

void sc_map::stepStrip() {
  if (stripState != STRIP_HIDING && stripState != STRIP_SHOWING) return;
  const bool hiding = stripState == STRIP_HIDING;
  if (stripStep == 0) {
    setAreas(!hiding);
    if (alive(toggleButton)) {
      toggleButton->setNewCaptionAtBounce(G_langC->getGT(hiding ? gt_UP : gt_DOWN), false);
      toggleButton->startSpringFx(SPRFX_BTN_CAPTION_SWAP, 0);
    }
    // Only the value in memory changes; preSceneEnd writes the file, once, however often the strip
    // was toggled.
    if (G_gaC->optionsData) G_gaC->optionsData->mapThumbsHidden = hiding;
    optionsChanged = true;
    stripStep = 1;
    stripElapsedMs = 0;
  }
  float d = stripCurve->getPos_zoomOn(stripElapsedMs);
  // The end of the curve, or a request to skip it, fixes the strip at its exact end position and
  // makes the state a resting one.
  if (d == ut_springFx::MS_OUT_OF_RANGE || hideAtOnce) {
    d = 1;
    stripState = hiding ? STRIP_HIDDEN : STRIP_SHOWN;
    hideAtOnce = false;
  }
  const float L = SC_YLIMIT_MARKERSTHUBS, T = G_drC->viewMaxY;
  // With viewMaxY 768, the panel runs between 428 and 733 and the fade band between 428 and 838.
  // Halfway through hiding they stand at 580.5 and 633, so the band runs ahead of the panel.
  const float hiddenPanel = T - HIDDEN_PANEL_MARGIN, hiddenBand = T + HIDDEN_BAND_MARGIN;
  if (hiding) placeStrip(L + d * (hiddenPanel - L), L + d * (hiddenBand - L));
  else placeStrip(hiddenPanel + d * (L - hiddenPanel), hiddenBand + d * (L - hiddenBand));
}

// ---- the end ----------------------------------------------------------------------------------

void sc_map::preSceneEnd() {
  if (optionsChanged && G_gaC->optionsData) G_gaC->optionsData->writeToFile();
  if (markers) {
    markers->finish();
    markers->deleteAtFrameEnd();
    markers = nullptr;
  }
  toggleButton = nullptr;  // goes with the scene's buttons
  // The pointers are static and outlive the scene, so they are cleared as well as deleted;
  // selectLevel tests them before playing.
  for (sfx_simple** s : {&SC_sfx_selectLevel, &SC_sfx_goLevel, &SC_sfx_thubsSlide}) {
    delete *s;
    *s = nullptr;
  }
  if (alive(noGemsDialog)) noGemsDialog->deleteASAP();
  noGemsDialog = nullptr;
}

void sc_map::sceneEnd() {
  if (stripCurve && G_springFx) G_springFx->removeSpringFx(stripCurve);
  stripCurve = nullptr;
  // The thumbnails hold raw pointers to the level data and the atlas, so they are finished before
  // either is released below.
  if (thubs) {
    thubs->finish();
    thubs->deleteAtFrameEnd();
    thubs = nullptr;
  }
  if (mapPicture) G_drC->deleteObject(mapPicture);
  mapPicture = nullptr;
  if (stats) stats->clearAllLevelsDataCache();
  stats.reset();
  delete mapMaterial;
  delete atlasMaterial;
  mapMaterial = atlasMaterial = nullptr;
  G_drC->resetColClear();
  flowButtons.reset();
  waitDialog = nullptr;
  go_levelWait::SC_finish();
}

}  // namespace qvt
