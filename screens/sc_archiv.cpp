/*
 * Builds the achievements screen, turns taps into claims, panels and messages, and takes it all
 * down again. makeBackground creates the textures and lists first, then the buttons, the list of
 * signs and the character. Events are not handled where they arise: doEvent stores the latest one
 * and prePaint acts on it in a later frame. Claiming or selecting a sign then refreshes the score
 * board, the arrows' glow and the character's text, which share the star totals read once at the
 * start. preSceneEnd drops the scene's objects, and sceneEnd afterwards deletes the static
 * resources they drew with.
 */
#include "screens/sc_archiv.h"

#include <algorithm>
#include <cstdio>

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/gofx_glow.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/ha_bbox.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_archievementsData.h"
#include "levels/go_pauseShare.h"
#include "levels/go_userPayItems.h"
#include "levels/ut_flowButtons.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_userPayState.h"
#include "platform/engine/node.h"
#include "platform/services/services.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_sdfFont.h"
#include "screens/go_archivs.h"
#include "screens/go_menuChapter.h"
#include "screens/ut_archiv_base.h"
#include "screens/sc_options.h"

namespace qvt {

namespace {

constexpr int ARROW_LOOK = 50, ARROW_LOOK_DOWN = 51;
constexpr vecf2 ARROW_HALF{40, 40};
constexpr vecf2 ARROW_ICON_SZ{56, 56};
constexpr vecf2 ARROW_UP_P0{600, 600}, ARROW_DOWN_P0{700, 600}, ARROW_FRAME{96, 96};
constexpr int ARROW_ICON_LEVEL = 110;
constexpr vecf2 GLOBAL_BTN_FROM_CORNER{20, 40};
constexpr float GLOBAL_BTN_H = 40, GLOBAL_BTN_TEXT_MARGIN = 80;
constexpr float GLOBAL_BTN_TEXT = 0.9f;  // the caption's size, its letters within the button's height
// MIN_FIT is the floor for shrinking the global button's caption. Below it the button grows past
// its room rather than the text getting smaller.
constexpr float CLEAR_GAP = 8, MIN_FIT = 0.6f;
// The menu character's chapters: one when something waits to be claimed, one otherwise.
constexpr int CHAPTER_READY = 81, CHAPTER_IDLE = 80;
constexpr float CHAPTER_BASE_Y = 250;
const ut_color WHITE{255, 255, 255, 255};
const ut_color DIMMED{190, 170, 150, 255};
const ut_color TEXT_BACK{0, 0, 0, 0xdd};

// Clearing the pointer matters for the static resources, which outlive the scene object: a
// repeated call then deletes null, which does nothing.
template <typename T>
void deleteAndClear(T*& p) {
  delete p;
  p = nullptr;
}

}  // namespace

// The order counts: the star totals must be known before makeArchivs writes the score board, and
// the materials and lists must exist before makeGui hands them to the buttons.
void sc_archiv::makeBackground() {
  if (go_menuChapter::SC_createDialogsGui) go_menuChapter::SC_createDialogsGui();
  ut_levelStats stats;
  stats.readAllLevelsDataFromFile();
  stats.getTotalAndOpenedStars(starsTotal, starsGained);
  makeMaterialsAndBack();
  makeGui();
  makeArchivs();
  // The arrows first: the character then greets with its own line, not yet the score.
  updateUpDownBtnsGlowState();
  makeStoryChapter();
  if (G_boxFlurry) G_boxFlurry->flurry_watchItem(box_flurry::WATCH_ARCHIVS);
}

void sc_archiv::makeMaterialsAndBack() {
  using M = dr_material;
  SC_mat_items_ii_a = new M("img/map/architems_ii_a.png", &M::SC_GLPROGRAM__TEXTURE, false);
  SC_mat_items_ii_b = new M("img/map/architems_ii_b.png", &M::SC_GLPROGRAM__TEXTURE, false);
  SC_mat_archivs = new M("img/map/archarchivs.png", &M::SC_GLPROGRAM__TEXTURE, false);
  // Built on the texture of SC_mat_archivs, so that material has to exist first; only the shader
  // program differs.
  SC_mat_archivs_locked = new M(SC_mat_archivs->texture, &M::SC_GLPROGRAM__ARCHIVLOCKED);
  SC_btnList = new gui_buttonList(gui_Controller::GUI_LEVEL_TOP, SC_mat_items_ii_a);
  SC_stringList_bold_bottom = new gui_stringList(gui_Controller::GUI_LEVEL_BOTTOM, dr_sdfFont::SC_font_guiBold, WHITE, TEXT_BACK);
  // The pointer is a static of go_archivs, but this scene makes the list and removes it in
  // sceneEnd. It is set before makeArchivs creates the signs.
  go_archivs::SC_dimmedLabels_bottom =
      new gui_stringList(gui_Controller::GUI_LEVEL_BOTTOM, dr_sdfFont::SC_font_guiBold, DIMMED, TEXT_BACK);
  SC_sfx_unlockArchiv = new sfx_simple("gui/archiv_unlock.ogg");
  SC_sfx_unlockArchiv->volume = 200;
  G_drC->createBackBitmap(dr_backBmp::BMP_FILLSCREEN, "img/map/archivback.jpg", false);
}

goGui_button* sc_archiv::makeArrowButton(e_scEvent event, const vecf2& at, bool up, int delayMs) {
  auto* b = new goGui_button(event, at, ARROW_HALF, ARROW_HALF.x, "", {1, 1}, SC_btnList, goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(ARROW_LOOK, ARROW_LOOK_DOWN, ARROW_LOOK_DOWN);
  vecf2 uv0, uv1;
  // The two arrows are 96 pixel frames side by side in the 1024 sheet: up covers x 600 to 696,
  // down 700 to 796, both y 600 to 696.
  ha_getUvP0UvP1_from_bmpSz_frameSz_frameP0(uv0, uv1, SC_mat_items_ii_a_SZ, ARROW_FRAME, up ? ARROW_UP_P0 : ARROW_DOWN_P0);
  b->makeBmp(ARROW_ICON_LEVEL, ARROW_ICON_SZ, SC_mat_items_ii_a, uv0, uv1);
  b->setBtnSpringFx(1.2f, 0.4f, 1, 0.5f);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
  return b;
}

void sc_archiv::makeGui() {
  upButton = makeArrowButton(EV_UP, UP_BTN_POS, true, 200);
  downButton = makeArrowButton(EV_DOWN, DOWN_BTN_POS, false, 400);
  const std::string caption = G_langC->getGT(gta_BTN_GLOBALARCHIVS_ANDROID);
  gui_stringList* bold = goGui_button::SC_guiStringList_bold;
  // The right edge stays at the corner point; the left edge keeps clear of the signs passing by,
  // the caption shrinking as far as needed on narrow screens.
  globalButton = new goGui_button(EV_GLOBAL, {}, {GLOBAL_BTN_H * 0.5f, GLOBAL_BTN_H * 0.5f},
                                  gui_buttonList::SC_BLUBACK_PAINTRADI, caption, {GLOBAL_BTN_TEXT, GLOBAL_BTN_TEXT},
                                  goGui_button::SC_guiButtonList, bold);
  // The button was created without a position and only 40 units square; its real width, place and
  // caption scale come from here, the same way as after a resize.
  fitGlobalButton();
  globalButton->setBtnSpringFx(1.2f, 0.4f, 1, 0.5f);
  globalButton->setStrSpringFx(2.1f, 0.7f, 2, 1.3f);
  globalButton->startSpringFx(SPRFX_BTN_APPEAR, 500);
  new go_userPayItems(G_drC->getPosFromCorner(go_userPayItems::SC_BASEPOS_TL, dr_controller::CORNER_MINX_MINY), 800);
  flowButtons = new ut_flowButtons(300, EV_BACK, dr_controller::CORNER_MINX_MAXY, EV_SHARE, dr_controller::CORNER_MAXX_MINY,
                                   0, dr_controller::CORNER_MAXX_MINY, 0, dr_controller::CORNER_MAXX_MINY, 0);
  // The shift comes before the offset from the corner is measured below, so that the placement
  // keeps it.
  flowButtons->moveButton(EV_SHARE, {-90, 0});
  if (flowButtons->back) flowButtons->back->keepByCorner(dr_controller::CORNER_MINX_MAXY);
  if (goGui_button* share = flowButtons->share) {
    // The offset is measured once, while the lambda asks for the corner again at each call. That
    // way the button follows a changed view and is tested against the character at its new place.
    const vecf2 fromCorner = share->holder.getPos() - G_drC->getPosFromCorner({0, 0}, dr_controller::CORNER_MAXX_MINY);
    share->setPlacement([share, fromCorner] {
      return clearOfCharacter(G_drC->getPosFromCorner({0, 0}, dr_controller::CORNER_MAXX_MINY) + fromCorner,
                              share->quad ? share->quad->halfSize : vecf2{});
    });
  }
}

// The right edge stays at the corner point; the left edge keeps clear of the signs passing by,
// the caption shrinking as far as needed on narrow screens.
void sc_archiv::fitGlobalButton() {
  if (!globalButton || !globalButton->caption) return;
  gui_stringList* bold = goGui_button::SC_guiStringList_bold;
  const vecf2 corner = G_drC->getPosFromCorner(GLOBAL_BTN_FROM_CORNER, dr_controller::CORNER_MAXX_MAXY);
  const float room = corner.x - (LIST_POS.x + ut_archiv_base::SC_BMP_WOOD_NORMAL_SZ.x * ut_archiv_base::SC_WOOD_PAINTZOOM / 2 + CLEAR_GAP);
  const std::string& caption = globalButton->caption->text;
  // Measured at the full caption size, not at the scale now in use, so repeated resizes don't
  // shrink the text step by step and a wider view lets it grow back.
  const float textW = bold->computePaintWidth(caption, bold->fontScale({GLOBAL_BTN_TEXT, GLOBAL_BTN_TEXT}).x);
  // With a text 200 wide and room for 240, 200 + 80 is too much, so fit is (240 - 80) / 200 = 0.8
  // and the button becomes exactly 240 wide. With room for 180 the result 0.5 is raised to 0.6,
  // and the button is 200 wide.
  const float fit = textW + GLOBAL_BTN_TEXT_MARGIN > room ? std::max(MIN_FIT, (room - GLOBAL_BTN_TEXT_MARGIN) / textW) : 1.0f;
  const float w = textW * fit + GLOBAL_BTN_TEXT_MARGIN;
  globalButton->caption->scale = bold->fontScale(vecf2(fit, fit) * GLOBAL_BTN_TEXT);
  globalButton->caption->prepareString(caption);
  globalButton->setHalfSz({w * 0.5f, GLOBAL_BTN_H * 0.5f});
  // The position is the button's centre, so half the new width is taken off to hold the right edge
  // on the corner point.
  globalButton->setPos(corner - vecf2(w * 0.5f, 0));
}

// The share button moves left off the character when it would stand on it.
vecf2 sc_archiv::clearOfCharacter(vecf2 at, const vecf2& half) {
  // A rectangle overlap test, widened by CLEAR_GAP sideways only. With a half size of 30, a button
  // at (800, 100) reaches x 830, past 797, and moves to x = 805 - 8 - 30 = 767. Its right edge is
  // then exactly 797, which the strict comparison no longer counts as overlap, so a second pass
  // leaves it there.
  const bool onIt = at.x + half.x > CHARACTER_MIN.x - CLEAR_GAP && at.x - half.x < CHARACTER_MAX.x + CLEAR_GAP &&
                    at.y + half.y > CHARACTER_MIN.y && at.y - half.y < CHARACTER_MAX.y;
  if (onIt) at.x = CHARACTER_MIN.x - CLEAR_GAP - half.x;
  return at;
}

// The corner buttons follow the view by themselves; the global button's width and caption
// depend on the room the view leaves it, and the list scrolls within the view.
void sc_archiv::screenResized() {
  fitGlobalButton();
  // The list is null before makeArchivs and after preSceneEnd; fitGlobalButton has a similar check
  // for its button.
  if (list) list->viewChanged();
}

void sc_archiv::makeArchivs() {
  list = new go_archivs(LIST_POS);
  list->init();
  setScoreAchivStrings();
}

void sc_archiv::setScoreAchivStrings() {
  // The number opened is asked for anew at each call, while the stars are those read in
  // makeBackground.
  if (list && G_archData) list->setArchScoreStrings(G_archData->getNumOpened(), starsGained, starsTotal);
}

void sc_archiv::makeStoryChapter() {
  // Decided once, when the scene is built: claiming the last ready achievement later changes the
  // message but not the chapter.
  const bool ready = list && list->getIsAnyReadyToOpen();
  chapter = go_menuChapter::SC_create(ready ? CHAPTER_READY : CHAPTER_IDLE, CHAPTER_BASE_Y);
  if (!chapter) return;
  chapter->showStart();
  chapter->disableContinueButton();
}

goGui_dialog* sc_archiv::characterBox() const { return chapter ? chapter->getSpeakerDialogBox() : nullptr; }

std::string sc_archiv::shownMessage() const {
  const goGui_dialog* box = characterBox();
  if (!box) return "";
  // A message still waiting to be shown wins over the text on display. With neither, the empty
  // pending message is returned.
  return box->pendingMessage.empty() && box->text ? box->text->text : box->pendingMessage;
}

void sc_archiv::showMessage(const std::string& text) {
  // Until the character has said its first line it has no box to say anything in.
  if (goGui_dialog* box = characterBox()) box->setMessage(text, 0);
}

void sc_archiv::updateCurrScoreShow() {
  const int opened = G_archData ? G_archData->getNumOpened() : 0;
  char buf[512];
  // Gives for example "Label 3/45 {{ Label 20/90", with the labels in the player's language. Texts
  // too long for the buffer are cut off, not written past its end.
  std::snprintf(buf, sizeof buf, "%s %d/%d%s%s %d/%d", G_langC->getGT(gta_SCORESTORY_ARCHIVS).c_str(), opened,
                ut_archivCatalog::NUM, SEPARATOR, G_langC->getGT(gta_SCORESTORY_STARS).c_str(), starsGained, starsTotal);
  showMessage(buf);
  setScoreAchivStrings();
}

// fx is the caller's own member, upGlow or downGlow, and tells whether a glow is running, so
// repeated calls with the same state change nothing. Switching on again while an old glow is still
// finishing its cycle starts a new one beside it.
void sc_archiv::glow(goGui_button* b, gofx_bmpGlow_noAlpha*& fx, bool on) {
  if (on && !fx && b && b->icon) fx = new gofx_bmpGlow_noAlpha(b, b->icon, 0, 0, 200, 50, 200, 400, 1, 1.3f);
  if (!on && fx) {
    fx->finishAtCycleEnd();  // it goes by itself then
    fx = nullptr;
  }
}

void sc_archiv::updateUpDownBtnsGlowState() {
  const bool ready = list && list->getIsAnyReadyToOpen();
  // A reward waiting takes precedence over the score in the character's box. Both arrows glow
  // whichever way the ready sign lies.
  if (ready) showMessage(G_langC->getGT(gta_READYTOOPEN));
  else if (characterBox()) updateCurrScoreShow();
  glow(upButton, upGlow, ready);
  glow(downButton, downGlow, ready);
}

void sc_archiv::doEvent(e_scEvent event, int value, void*) {
  // There is one slot, not a queue: a second event before the next prePaint replaces the first.
  pendingEvent = event;
  pendingValue = value;
}

void sc_archiv::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK) doEvent(EV_BACK, 0, nullptr);
}

void sc_archiv::prePaint() {
  // In other states the event is kept, not dropped, and is handled once the scene runs again.
  if (G_gaC->state != ga_controller::ST_RUNNING && G_gaC->state != ga_controller::ST_FADINGIN) return;
  const e_scEvent event = pendingEvent;
  const int value = pendingValue;
  // Cleared before the handling, so that an event posted by a handler survives until the next
  // frame.
  pendingEvent = 0;
  switch (event) {
    case EV_BACK: {
      const std::string back = G_scC->getBackToSceneName();
      // Without a scene to return to, or when that would be this same scene, the way back leads to
      // the main menu instead of reloading the achievements.
      G_gaC->loadScene(back.empty() || back == "archiv" ? "initMenu" : back.c_str());
      break;
    }
    case EV_UP:
      if (list) list->upClicked();
      break;
    case EV_DOWN:
      if (list) list->downClicked();
      break;
    case EV_GLOBAL: plenix_showGlobalArchievements(); break;
    case go_archivs::EV_ARCHIV_CLICKED: archivClicked(value); break;
    case EV_SHARE: go_pauseShare::SC_openShare(go_pauseShare::MODE_ARCHIV); break;
    case sc_options::EV_PLENIX_CONNECT:
    case sc_options::EV_PLENIX_CANCEL: sc_options::SC_plenix_connectToPlenixPlay_doEvent(event); break;
    // Frames without an event also come here, with event 0.
    default: go_pauseShare::SC_screenEvent(event); break;
  }
}

bool sc_archiv::SC_claimReward(ut_archievementsData& archs, ut_userPayState* pay, int ea) {
  // The number is checked first, as getArchivData is only asked for valid ones. Anything but a
  // ready achievement leaves both the diamonds and the achievement untouched.
  if (!ut_archivCatalog::SC_isValid(ea) || archs.getArchivData(ea)->state != ut_archivData::STATE_READY) return false;
  // The diamonds are stored before the claim: a game stopped between the two finds them paid and
  // the achievement still ready (at worst paid once more at the next claim), never claimed unpaid.
  if (pay) pay->addFreeDiamonds(ut_archivCatalog::SC_getNumPriceDiamonds(ea), go_userPayItems::SHOW_SLOW);
  archs.openArchievemnt(ea);
  return true;
}

// A tap on a ready sign only claims it. Otherwise the previous selection is undone first, and then
// the tapped sign closes its panel if that is open, or else tries to open it and becomes the
// selected one.
void sc_archiv::archivClicked(int ea) {
  ut_archiv* s = list ? list->getArchiv(ea) : nullptr;
  if (!s) return;
  if (SC_claimReward(*G_archData, G_gaC->userPayState, ea)) {
    s->showClaimed();
    if (SC_sfx_unlockArchiv) SC_sfx_unlockArchiv->play();
    updateUpDownBtnsGlowState();
    // Needed although the line above may refresh the board too: while another achievement is still
    // ready, updateUpDownBtnsGlowState only shows the ready message and skips the score.
    setScoreAchivStrings();
    return;
  }
  int unselected = -1;
  if (list->selected) {
    unselected = list->selected->ea;
    list->unsetSelectedArchiv();
    // Puts the score back in the character's box in case this tap selects nothing new; a newly
    // selected sign overwrites it below.
    updateCurrScoreShow();
  }
  if (s->isExtensionOpen()) {
    s->closeExtension();
    return;
  }
  // tryOpenExtension stands first so that it runs even for the sign just unselected. That sign may
  // open its panel again, but is neither described nor selected a second time.
  if (!s->tryOpenExtension() || unselected == ea) return;
  showMessage(s->getGT_name() + SEPARATOR + s->getGT_description());
  list->setSelectedArchiv(ea);
}

void sc_archiv::plenix_showGlobalArchievements() {
  if (G_boxFlurry) G_boxFlurry->flurry_watchItem(box_flurry::WATCH_PLENIX_ARCHIVS);
  eng::GameServices& services = eng::Services::instance().gameServices;
  if (services.isSignedIn()) {
    co_control::SC_plenix_disableFlyrryEndSessionTillMs = G_gaC->gameMs + co_control::SC_plenix_disableFlyrryEndSessionTillMs_normalMs;
    services.showAchievements();
  } else {
    sc_options::SC_plenix_connectToPlenixPlay_makeDlg(0);
  }
}

void sc_archiv::preSceneEnd() {
  if (list) {
    list->finish();
    // Deletion waits for the end of the frame, while the pointer is cleared at once, so the null
    // checks elsewhere already treat the list as gone.
    list->deleteAtFrameEnd();
  }
  list = nullptr;
  chapter = nullptr;  // it goes with the scene
  upButton = downButton = globalButton = nullptr;  // they go with the scene
  upGlow = downGlow = nullptr;
  G_drC->deleteBackBitmap();
  sc_options::SC_plenix_connectToPlenixPlay_preScenEnd();
}

void sc_archiv::sceneEnd() {
  deleteAndClear(flowButtons);
  // The lists are removed through the gui controller; without one, their pointers are merely
  // cleared.
  if (G_guiC) {
    G_guiC->deleteElement(SC_stringList_bold_bottom);
    G_guiC->deleteElement(go_archivs::SC_dimmedLabels_bottom);
    G_guiC->deleteElement(SC_btnList);
  }
  SC_stringList_bold_bottom = go_archivs::SC_dimmedLabels_bottom = nullptr;
  SC_btnList = nullptr;
  // The materials go after the button list that was built on one of them, and the locked material
  // goes before SC_mat_archivs, whose texture it was made from.
  for (dr_material** m : {&SC_mat_items_ii_a, &SC_mat_items_ii_b, &SC_mat_archivs_locked, &SC_mat_archivs})
    deleteAndClear(*m);
  deleteAndClear(SC_sfx_unlockArchiv);
  // Counterpart of SC_createDialogsGui in makeBackground; either hook may be unset and is then
  // skipped.
  if (go_menuChapter::SC_deleteDialogsGui) go_menuChapter::SC_deleteDialogsGui();
}

}  // namespace qvt
