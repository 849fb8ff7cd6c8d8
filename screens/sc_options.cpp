/*
 * Runs the options screen: language, sound, music, colour-blind mode, game services, and the help,
 * rating, credits and web site menus. Buttons report to doEvent, which keeps the latest event for
 * prePaint to pass to handle. At most one small menu is open at a time; selState names it, and a
 * mouse checkpoint, taken on opening and restored on closing, holds back the buttons beneath.
 * Changes go straight into the shared options data, and preSceneEnd checks and writes it. Signing
 * in to game services ends later, through a callback that is set for the lifetime of the scene.
 */
#include "screens/sc_options.h"

#include <algorithm>

#include "framework/box_flurry.h"
#include "framework/co_control.h"
#include "framework/co_plenix.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_button.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_buttonList.h"
#include "framework/gui_controller.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/music_controller.h"
#include "framework/sc_controller.h"
#include "framework/sfx_controller.h"
#include "framework/sfx_simple.h"
#include "framework/ut_optionsData.h"
#include "framework/ut_springFx.h"
#include "levels/go_gameDialog.h"
#include "levels/sc_level.h"
#include "platform/engine/application.h"
#include "platform/engine/node.h"
#include "platform/log.h"
#include "platform/services/services.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"
#include "render/dr_sdfFont.h"
#include "screens/go_menuChapter.h"
#include "screens/goBtn_opt.h"
#include "screens/goGui_check.h"
#include "screens/goGui_slider.h"
#include "screens/sc_credits.h"

namespace qvt {

namespace {

constexpr uint32_t TEXT_WHITE = 0xffffffff, TEXT_BACK = 0xdd000000;
constexpr float GUI_TEXELS = 1024;
// MENU_ROW is half of MENU_BUTTON_STEP: plates are sized by their half height and buttons are
// spaced by the full step, so the two have to change together.
constexpr float BUTTON_HALF_HEIGHT = 20, BUTTON_MARGIN = 80, MENU_BUTTON_STEP = 105, MENU_ROW = 52.5f;
constexpr vecf2 CAPTION_SCALE{0.9f, 0.9f};
constexpr int LOOK_BUTTON = 1, LOOK_BUTTON_DOWN = 2, LOOK_LAST = 3, LOOK_LAST_DOWN = 4, LOOK_PLATE = 7;
constexpr int SPRING_STEP_MS = 120, MENU_BUTTONS_DELAY_MS = 200, TEXT_SPRING_MS = 300, TEXT_CHAR_MS = 60;
constexpr float PLATE_BORDER = 30;
// The menu character's chapter and how far down the screen it stands.
constexpr int CHAPTER_ID = 70;
constexpr float CHAPTER_BASE_Y = 290;
constexpr float PROMPT_WIDTH = 550;
constexpr int KEEP_ALIVE_MS = co_control::SC_plenix_disableFlyrryEndSessionTillMs_normalMs;
constexpr e_scEvent EV_NOSITE_OK = 145;

// Needs the game controller and its options data to exist, as the reference is taken without a
// test.
ut_optionsData& options() { return *G_gaC->optionsData; }
// Takes a plain int so that key tables can hold 0 in unused places; without a language controller
// each text is empty.
std::string text(int key) { return G_langC ? G_langC->getGT(e_gt(key)) : std::string(); }
eng::GameServices& services() { return eng::Services::instance().gameServices; }

// The springs and delays are set before the effect is started. The caption's delay is counted
// apart from delayMs, which holds back the button as a whole.
void springIn(goGui_button* b, int delayMs) {
  b->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                    ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  b->setStrSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  b->setTextSpringDelay(TEXT_SPRING_MS);
  b->setTextSpringCharToCharDelay(TEXT_CHAR_MS);
  b->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
}

// A text button as wide as its caption plus the margin.
goGui_button* textButton(e_scEvent event, const vecf2& centre, int key, gui_buttonList* buttons,
                         gui_stringList* strings, int delayMs, int look = LOOK_BUTTON, int lookDown = LOOK_BUTTON_DOWN) {
  // The half width of 100 is only provisional: the caption can be measured once the button exists,
  // and then the real width is set. A caption 150 wide gives a button 230 wide.
  auto* b = new goGui_button(event, centre, {100, BUTTON_HALF_HEIGHT}, BUTTON_HALF_HEIGHT, text(key), CAPTION_SCALE,
                             buttons, strings);
  b->setWidth(b->getTextPaintWidth() + BUTTON_MARGIN);
  b->setCosmeticStates(look, lookDown, lookDown);
  springIn(b, delayMs);
  return b;
}

// A menu button keeps within its plate: a caption too wide for it gives up most of its margin
// (down to the rounded ends) and then shrinks, down to 0.6 of its size.
constexpr float PLATE_INSET = 10, MIN_CAPTION_SHRINK = 0.6f;

void fitIntoPlate(goGui_button* b, float plateWidth) {
  if (!b || !b->caption || b->getWidth() <= plateWidth - 2 * PLATE_INSET) return;
  const float margin = 2 * BUTTON_HALF_HEIGHT;
  // For a plate 400 wide the button may take 380 and the caption 340. A caption of 320 only loses
  // margin and ends in a button of 360; one of 400 is scaled by 0.85 to fit exactly; one of 700
  // stops at 0.6, which is 420, and still goes past the plate.
  const float room = plateWidth - 2 * PLATE_INSET - margin;
  const float w = b->getTextPaintWidth();
  if (w > room) {
    b->caption->scale = b->caption->scale * std::max(MIN_CAPTION_SHRINK, room / w);
    // The string has to be prepared again at its new scale before the width is measured for the
    // last line.
    b->caption->prepareString(b->caption->text);
  }
  b->setWidth(b->getTextPaintWidth() + margin);
}

// The button deletes itself when its effect ends, so the caller's pointer is cleared through the
// reference right away and must not be used again. Null is accepted.
void hide(goGui_button*& b, int delayMs) {
  if (b && !b->deleted) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, delayMs);
  b = nullptr;
}

}  // namespace

vecf2 sc_options::SC_guiUV(veci2 p, veci2 offset) {
  // Turns a texel position into texture coordinates: (512, 256) without offset becomes (0.5,
  // 0.25).
  return {float(p.x + offset.x) / GUI_TEXELS, float(p.y + offset.y) / GUI_TEXELS};
}

std::string sc_options::SC_siteUrl(const char* page) {
  const std::string& site = eng::Services::instance().settings.siteAddress;
  // An empty result means that no site is set, and openPage relies on it. The parts are joined
  // without a separator, so the address itself has to end in whatever the page name needs before
  // it.
  if (site.empty()) return {};
  return site + page + PAGE_QUERY;
}

sc_options::sc_options() {
  goGui_checkWithSlider::SC_init();
  // The callback captures this scene, so it may not outlive it; the destructor takes it back, and
  // a sign-in that ends later finds no one to call.
  co_plenixListener::SC_gameData_plenix_finished = [this](bool failed) { gameData_plenix_finished(failed); };
}

sc_options::~sc_options() {
  co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut = false;
  co_plenixListener::SC_gameData_plenix_finished = nullptr;
  goGui_checkWithSlider::SC_finish();
}

void sc_options::makeBackground() {
  // An optional hook, paired with the one at the end of sceneEnd.
  if (go_menuChapter::SC_createDialogsGui) go_menuChapter::SC_createDialogsGui();
  // The lists have to exist before the first button is made. The pane's buttons go into the bottom
  // lists and the menus into the top ones, so that an open menu is painted over the pane. sceneEnd
  // deletes the lists made here.
  SC_btnList_bottom = new gui_buttonList(gui_Controller::GUI_LEVEL_BOTTOM, dr_controller::SC_systemGui_mat);
  SC_btnList_bottom->persistent = true;
  for (gui_stringList** l : {&SC_stringList_bottom_normal, &SC_stringList_bottom_bold}) {
    CSDFFont* font = l == &SC_stringList_bottom_bold ? dr_sdfFont::SC_font_guiBold : dr_sdfFont::SC_font_guiNormal;
    *l = new gui_stringList(gui_Controller::GUI_LEVEL_BOTTOM, font, ut_color(TEXT_WHITE), ut_color(TEXT_BACK));
    (*l)->persistent = true;
  }
  SC_btnList_top = new gui_buttonList(gui_Controller::GUI_LEVEL_TOP, dr_controller::SC_systemGui_mat);
  SC_btnList_top->persistent = true;
  // The menus' captions are painted over their plates.
  if (goGui_button::SC_guiStringList_bold && goGui_button::SC_guiStringList_bold->strings.empty())
    goGui_button::SC_recreate_guiStringList_bold();
  SC_btnList_material = new dr_material("img/system/system_lang.png", &dr_material::SC_GLPROGRAM__TEXTURE, false);
  G_drC->createBackBitmap(dr_backBmp::BMP_FILLSCREEN, "img/map/optionsback.jpg", false);

  // Kept as a function and not as a point, so the button can be given its corner again when the
  // view changes size.
  const auto corner = [] { return G_drC->getPosFromCorner({60, 40}, dr_controller::CORNER_MAXX_MINY); };
  backBtn = textButton(EV_BACK, corner(), gt_CANCEL, SC_btnList_bottom, SC_stringList_bottom_bold, 0);
  backBtn->setPlacement(corner);
  makeLeftPane();
  chapter = go_menuChapter::SC_create(CHAPTER_ID, CHAPTER_BASE_Y);
  // There may be no character; setMessageText then has nowhere to speak and does nothing.
  if (chapter) {
    chapter->showStart();
    chapter->disableContinueButton();
  }
  if (G_musicC) G_musicC->playSong(MENU_SONG);
}

// Lays the pane out downwards from ANCHOR: the language button at 0, effects at 85, music at 160,
// colour-blind mode at 235, game services at 327 and the square buttons at 527. The check boxes
// stand 150 to the right, the others are centred on the anchor's x.
void sc_options::makeLeftPane() {
  const ut_optionsData& o = options();
  int delay = SPRING_STEP_MS;
  vecf2 p = ANCHOR;
  langBtn = textButton(EV_LANGUAGE, p, gt_OPT_BTN_LANGUAGE, SC_btnList_bottom, SC_stringList_bottom_bold, delay);
  p += vecf2(150, 85);
  // The stored volume is clamped to the slider's unit range, as the options may hold a value
  // outside it until preSceneEnd corrects them.
  sfxCheck = new goGui_checkWithSlider(EV_SFX_CHECK, EV_SFX_SLIDER, p, text(gt_OPT_CHECK_SFX), o.sfxOn, SLIDER_WIDTH,
                                       goGui_slider::SC_clampUnit(o.sfxVolume));
  p.y += 75;
  musicCheck = new goGui_checkWithSlider(EV_MUSIC_CHECK, EV_MUSIC_SLIDER, p, text(gt_OPT_CHECK_MUSIC), o.musicOn,
                                         SLIDER_WIDTH, goGui_slider::SC_clampUnit(o.musicVolume));
  p.y += 75;
  colourBlindCheck = new goGui_check(EV_COLOURBLIND_CHECK, p, text(gt_OPT_CHECK_COLOURBLINDMODE), o.colourBlind,
                                     goGui_checkWithSlider::TICK_LEVEL, goGui_checkWithSlider::BOX_LEVEL);
  p = {ANCHOR.x, p.y + 92};
  delay += SPRING_STEP_MS;
  gameServicesBtn = textButton(EV_GAMESERVICES, p,
                               o.boxPlayEnabled ? gt_OPT_BTN_GAMEDATA_ANDROID_ISENABLED : gt_OPT_BTN_GAMEDATA_ANDROID_ISDISABLED,
                               SC_btnList_bottom, SC_stringList_bottom_bold, delay);
  p.y += 200;
  const goBtn_optSq::e_btn squares[4] = {goBtn_optSq::BTN_HELP, goBtn_optSq::BTN_RATE, goBtn_optSq::BTN_CREDITS,
                                         goBtn_optSq::BTN_SITE};
  for (int i = 0; i < 4; ++i) {
    // Four buttons 120 apart, at -180, -60, 60 and 180 from the anchor, appear one after another
    // at 360, 480, 600 and 720 ms.
    squareBtns[i] = new goBtn_optSq(squares[i], goBtn_optSq::STYLE_NORMAL, {p.x - 180 + 120 * i, p.y});
    squareBtns[i]->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                                  ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
    squareBtns[i]->startSpringFx(SPRFX_BTN_APPEAR, 3 * SPRING_STEP_MS + SPRING_STEP_MS * i);
  }
}

// --- small menus -------------------------------------------------------------------------------

// A place of an open menu: the anchor's x, `dy` below the middle of the view.
std::function<vecf2()> sc_options::menuPlace(float dy) {
  // The offset is captured by value because the function outlives this call; the middle of the
  // view is read anew at each call, so an open menu stays centred after a resize.
  return [dy] { return vecf2{ANCHOR.x, sc_level::SC_screenCentre().y + dy}; };
}

// The plate is a button without caption whose event is 0, which prePaint takes as no event.
void sc_options::makeSelBackground(int delayMs, float halfHeight) {
  menuBack = new goGui_button(0, menuPlace(0)(), {MENU_WIDTH / 2, halfHeight}, PLATE_BORDER, "", CAPTION_SCALE,
                              SC_btnList_top, nullptr);
  menuBack->setPlacement(menuPlace(0));
  menuBack->setCosmeticStates(LOOK_PLATE, LOOK_PLATE, LOOK_PLATE);
  menuBack->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                           ut_springFx::SC_spr_freq22_damp09, ut_springFx::SC_spr_freq22_damp09);
  menuBack->startSpringFx(SPRFX_BTN_APPEAR, delayMs);
  // Turns off the touch areas that exist so far, so this has to happen before the menu's own
  // buttons are made. Each such checkpoint needs its restore, in fewButtonsMenu_finish or, if the
  // scene ends first, in preSceneEnd.
  if (G_mouseC) G_mouseC->checkPoint_deactivateAll();
  // Lets prePaint tell the touch that opened the menu from a later one.
  selOpenedAtMs = G_gaC->realMs;
}

void sc_options::fewButtonsMenu_start(int delayMs, e_selState state, int textKey, const e_scEvent events[4],
                                      const int keys[4]) {
  // A menu has up to four buttons; the first event of 0 ends a shorter list.
  int n = 0;
  while (n < 4 && events[n] != 0) ++n;
  // Two buttons give a plate of half height 2.75 * 52.5 = 144.4 with the buttons at -52.5 and 52.5
  // from its middle; four give 249.4 with the outer ones at -157.5 and 157.5.
  makeSelBackground(delayMs, (float(n) + 0.75f) * MENU_ROW);
  selState = state;
  for (int i = 0; i < n; ++i) {
    // Only a fourth button gets the different look, so the cancel button of a two-button menu
    // looks like its neighbour.
    const bool last = i == 3;
    const auto place = menuPlace((float(i) - float(n - 1) / 2) * MENU_BUTTON_STEP);
    menuBtns[i] = textButton(events[i], place(), keys[i], SC_btnList_top, goGui_button::SC_guiStringList_bold,
                             delayMs + MENU_BUTTONS_DELAY_MS, last ? LOOK_LAST : LOOK_BUTTON,
                             last ? LOOK_LAST_DOWN : LOOK_BUTTON_DOWN);
    menuBtns[i]->setPlacement(place);
    fitIntoPlate(menuBtns[i], MENU_WIDTH);
  }
  setMessage(textKey);
}

void sc_options::fewButtonsMenu_finish(e_selState state) {
  // Does nothing unless the named menu is the open one, which keeps the checkpoint from being
  // restored twice.
  if (selState != state || state == SEL_NONE) return;
  hide(menuBack, 150);
  // Closes either kind of menu: the slots the open one did not use are null, and hide passes over
  // them.
  for (int i = 0; i < 4; ++i) hide(menuBtns[i], 60 * i);
  for (int i = 0; i < 2; ++i) {
    goGui_button* flag = langBtns[i];
    hide(flag, 60 * i);
    // hide cleared only the local copy, so the member is cleared here.
    langBtns[i] = nullptr;
  }
  if (G_mouseC) G_mouseC->checkPoint_restore();
  selState = SEL_NONE;
}

// The two flags are not text buttons, so this menu is put together by hand, but it shares the
// plate, the checkpoint and the closing with the others.
void sc_options::languageMenu_start() {
  makeSelBackground(0, 150);
  selState = SEL_LANGUAGE;
  for (int l = 0; l < 2; ++l) {
    const auto place = menuPlace(-50 + 100 * float(l));
    langBtns[l] = new goBtn_optLang(l, place());
    langBtns[l]->setPlacement(place);
    springIn(langBtns[l], MENU_BUTTONS_DELAY_MS + SPRING_STEP_MS * l);
  }
  setMessage(gt_OPT_MSG_SELECT_LANGUAGE);
}

void sc_options::closeMenuAsCancelled() {
  if (selState == SEL_NONE) return;
  fewButtonsMenu_finish(selState);
  setMessage(gt_OPT_MSG_DEFAULT);
}

// --- frame and events --------------------------------------------------------------------------

void sc_options::doEvent(e_scEvent event, int, void*) {
  // Closing this message touches neither the menus nor the scene, so it is done at once; other
  // events wait for prePaint, and a later one replaces one still waiting.
  if (event == EV_NOSITE_OK) {
    if (noSiteDlg) noSiteDlg->springFinish();
    noSiteDlg = nullptr;
    return;
  }
  pendingEvent = event;
}

void sc_options::keyReleased(int keyCode) {
  // Acts like the cancel button of the screen even while a menu is open: the scene is left and
  // preSceneEnd clears up the menu's state.
  if (keyCode == eng::KEY_BACK) pendingEvent = EV_BACK;
}

void sc_options::prePaint() {
  if (G_gaC->state != ga_controller::ST_RUNNING && G_gaC->state != ga_controller::ST_FADINGIN) return;
  const e_scEvent e = pendingEvent;
  pendingEvent = 0;
  // Handled before the test below, so a menu closed by its own button is no longer open when the
  // release of that same touch is looked at.
  if (e != 0) handle(e);
  // A release outside the open menu, of a touch pressed after it opened, cancels it.
  if (selState != SEL_NONE && G_mouseC && G_mouseC->buttonState == co_control::TOUCH_RELEASED &&
      G_mouseC->pressRealMs > selOpenedAtMs && menuBack && !menuBack->isInside(G_mouseC->pos))
    closeMenuAsCancelled();
}

// A menu opens only while none is open. The events that carry out a choice close their menu first
// and act afterwards.
void sc_options::handle(e_scEvent e) {
  ut_optionsData& o = options();
  switch (e) {
    case EV_BACK: {
      const std::string back = G_scC->getBackToSceneName();
      // With no scene to go back to, or with this one named as such, the start menu is loaded, so
      // Back cannot reload the options for ever.
      G_gaC->loadScene(back.empty() || back == "options" ? "initMenu" : back.c_str());
      break;
    }
    case EV_LANGUAGE:
      if (selState == SEL_NONE) languageMenu_start();
      break;
    case EV_LANG_EN:
    case EV_LANG_ES:
      chooseLanguage(e == EV_LANG_EN ? la_controller::e_language_en : la_controller::e_language_es);
      break;
    case EV_SFX_CHECK:
      // Writes the new setting through its reference, so the test that follows already sees it.
      soundChecked(sfxCheck, o.sfxOn, gt_OPT_MSG_SFX_ON, gt_OPT_MSG_SFX_OFF);
      if (o.sfxOn) {
        // The tick's own sound went unheard while effects were off.
        if (goGui_checkWithSlider::SC_sfx_checkOff) goGui_checkWithSlider::SC_sfx_checkOff->play();
      } else if (G_sfxC) {
        // Effects that are still sounding are cut off at the moment they are switched off.
        G_sfxC->stopAllSfx();
      }
      break;
    case EV_SFX_SLIDER:
      volumeMoved(sfxCheck, o.sfxVolume);
      break;
    case EV_MUSIC_CHECK:
      soundChecked(musicCheck, o.musicOn, gt_OPT_MSG_MUSIC_ON, gt_OPT_MSG_MUSIC_OFF);
      break;
    case EV_MUSIC_SLIDER:
      volumeMoved(musicCheck, o.musicVolume);
      break;
    case EV_COLOURBLIND_CHECK:
      o.colourBlind = colourBlindCheck && colourBlindCheck->getIsChecked();
      setMessage(o.colourBlind ? gt_OPT_MSG_COLOURBLIND_ON : gt_OPT_MSG_COLOURBLIND_OFF);
      break;
    case EV_HELP: {
      const e_scEvent ev[4] = {EV_HELP_PRIVACY, EV_HELP_EULA, EV_HELP_FAQ, EV_HELP_CANCEL};
      const int keys[4] = {gt_OPT_BTN_QUESTIONS_PRIVACY, gt_OPT_BTN_QUESTIONS_EULA, gt_OPT_BTN_QUESTIONS_FAQ,
                           gt_BTN_CANCEL};
      if (selState == SEL_NONE) fewButtonsMenu_start(0, SEL_HELP, gt_OPT_MSG_QUESTIONS, ev, keys);
      break;
    }
    case EV_HELP_FAQ:
    case EV_HELP_PRIVACY:
    case EV_HELP_EULA:
      // The menu gives its checkpoint back before a page is tried, since that may put up the
      // message that there is no site.
      fewButtonsMenu_finish(SEL_HELP);
      questions_do(e);
      break;
    case EV_RATE: {
      const e_scEvent ev[4] = {EV_RATE_DO, EV_RATE_CANCEL, 0, 0};
      const int keys[4] = {gt_OPT_BTN_RATETHEGAME, gt_BTN_CANCEL, 0, 0};
      if (selState == SEL_NONE)
        fewButtonsMenu_start(0, SEL_RATE, o.gameRated ? gt_OPT_MSG_RATETHEAPP_DONE : gt_OPT_MSG_RATETHEAPP_NOTDONE,
                             ev, keys);
      break;
    }
    case EV_RATE_DO:
      fewButtonsMenu_finish(SEL_RATE);
      keepSessionAlive();
      eng::Services::instance().showReviewPrompt();
      break;
    case EV_CREDITS: {
      const e_scEvent ev[4] = {EV_CREDITS_DO, EV_CREDITS_CANCEL, 0, 0};
      const int keys[4] = {gt_OPT_BTN_CREDITS, gt_BTN_CANCEL, 0, 0};
      if (selState == SEL_NONE) fewButtonsMenu_start(0, SEL_CREDITS, gt_OPT_MSG_CREDITS, ev, keys);
      break;
    }
    case EV_CREDITS_DO:
      fewButtonsMenu_finish(SEL_CREDITS);
      setMessageText("GAME CREDITS");
      sc_credits::SC_NL_calledFrom = sc_credits::FROM_OPTIONS;
      if (G_boxFlurry) G_boxFlurry->flurry_watchItem(box_flurry::WATCH_CREDITS);
      G_gaC->loadScene("credits");
      break;
    case EV_SITE: {
      const e_scEvent ev[4] = {EV_SITE_DO, EV_SITE_CANCEL, 0, 0};
      const int keys[4] = {gt_OPT_BTN_DRAVIKSITE, gt_BTN_CANCEL, 0, 0};
      if (selState == SEL_NONE) fewButtonsMenu_start(0, SEL_SITE, gt_OPT_MSG_DRAVIKSITE, ev, keys);
      break;
    }
    case EV_SITE_DO:
      fewButtonsMenu_finish(SEL_SITE);
      dravikSite_do();
      break;
    case EV_HELP_CANCEL:
    case EV_RATE_CANCEL:
    case EV_CREDITS_CANCEL:
    case EV_SITE_CANCEL:
      closeMenuAsCancelled();
      break;
    case EV_GAMESERVICES: {
      const e_scEvent ev[4] = {EV_GAMESERVICES_DO, EV_GAMESERVICES_CANCEL, 0, 0};
      // The first button offers the opposite of the present setting.
      const int keys[4] = {o.boxPlayEnabled ? gt_BTN_DISCONNECT : gt_BTN_CONNECT, gt_BTN_CANCEL, 0, 0};
      if (selState == SEL_NONE)
        fewButtonsMenu_start(0, SEL_GAMESERVICES,
                             o.boxPlayEnabled ? gt_OPT_MSG_GAMEDATA_ANDROID_ISENABLED : gt_OPT_MSG_GAMEDATA_ANDROID_ISDISABLED,
                             ev, keys);
      break;
    }
    case EV_GAMESERVICES_DO:
      fewButtonsMenu_finish(SEL_GAMESERVICES);
      gameData_do();
      break;
    case EV_GAMESERVICES_CANCEL:
      fewButtonsMenu_finish(SEL_GAMESERVICES);
      if (!o.boxPlayEnabled) {
        setMessage(gt_OPT_MSG_GAMEDATA_ANDROID_SETDISABLED);
      } else {
        setMessage(gt_OPT_MSG_GAMEDATA_ANDROID_SETENABLED);
        // Declining to disconnect keeps the service on, so a player who is not signed in at that
        // moment is signed in again. This does not count as a request from the pane: the flag set
        // in gameData_do stays as it is.
        if (!services().isSignedIn()) {
          keepSessionAlive();
          services().signIn();
        }
      }
      break;
    case EV_PLENIX_CONNECT:
    case EV_PLENIX_CANCEL:
      SC_plenix_connectToPlenixPlay_doEvent(e);
      break;
    default:
      break;
  }
}

void sc_options::chooseLanguage(int language) {
  // Choosing the current language only closes the menu and says so; the scene is not built again.
  if (G_langC && G_langC->getLanguage() == language) {
    fewButtonsMenu_finish(SEL_LANGUAGE);
    setMessage(gt_OPT_MSG_LANGUAGE_CURRENT);
    return;
  }
  // Both are needed: the option is what preSceneEnd writes, and the controller is what text()
  // reads when the scene is rebuilt. The menu is left open, and preSceneEnd restores its
  // checkpoint.
  options().language = language;
  if (G_langC) G_langC->setLanguage(la_controller::e_language(language));
  // The scene is built again, so that every text is in the new language.
  G_gaC->loadScene("options");
}

// on is the option itself, not a copy. A missing box counts as unticked.
void sc_options::soundChecked(const goGui_checkWithSlider* box, bool& on, int msgOn, int msgOff) {
  on = box && box->getIsChecked();
  setMessage(on ? msgOn : msgOff);
  optionsChanged();
}

void sc_options::volumeMoved(const goGui_checkWithSlider* box, float& volume) {
  // Without a slider the stored volume stays as it was.
  if (box && box->slider) volume = goGui_slider::SC_clampUnit(box->slider->getValue());
  optionsChanged();
}

void sc_options::optionsChanged() {
  // Called for effects as well as music; the music controller is the only one told, and the song
  // is named so that it can go on with this screen's music.
  if (G_musicC) G_musicC->musicOptionsChanged(MENU_SONG);
}

void sc_options::keepSessionAlive() {
  // Called just before the review prompt, a sign-in or the web site is brought up, so the time
  // limit already stands when the player is taken out of the game.
  co_control::SC_plenix_disableFlyrryEndSessionTillMs = G_gaC->gameMs + KEEP_ALIVE_MS;
}

void sc_options::setMessage(int textKey) { setMessageText(text(textKey)); }

void sc_options::setMessageText(const std::string& t) {
  // Until the character has said its first line it has no box to say anything in.
  if (goGui_dialog* box = chapter ? chapter->getSpeakerDialogBox() : nullptr) box->setMessage(t, 0);
}

// --- web pages ---------------------------------------------------------------------------------

bool sc_options::openPage(const char* page) {
  const std::string url = SC_siteUrl(page);
  eng::Application* app = eng::Application::getInstance();
  if (!url.empty() && app) return app->openURL(url);
  if (url.empty()) eng::log("options: the game has no web site set, no page opens");
  // One message at a time: it stays until its OK button clears the pointer or the scene ends.
  if (!noSiteDlg) {
    noSiteDlg = new go_gameDialog(sc_level::SC_screenCentre(), PROMPT_WIDTH, 0, true, text(gt_OPT_MSG_NOSITE), false,
                                  true, {{{EV_NOSITE_OK, go_gameDialog::BTN_TEAL, text(gt_BTN_OK)}, {}, {}, {}}});
  }
  return false;
}

void sc_options::questions_do(e_scEvent e) {
  // Any event other than the questions and privacy ones means the licence, here and in the count
  // below.
  const char* page = e == EV_HELP_FAQ ? PAGE_SUPPORT : e == EV_HELP_PRIVACY ? PAGE_PRIVACY : PAGE_LICENSE;
  openPage(page);
  setMessage(gt_OPT_MSG_DEFAULT);
  if (G_boxFlurry)
    G_boxFlurry->flurry_watchItem(e == EV_HELP_FAQ       ? box_flurry::WATCH_FAQ
                                  : e == EV_HELP_PRIVACY ? box_flurry::WATCH_PRIVACY
                                                         : box_flurry::WATCH_TOS);
}

void sc_options::dravikSite_do() {
  if (G_boxFlurry) G_boxFlurry->flurry_watchItem(box_flurry::WATCH_DRAVIKSITE);
  keepSessionAlive();
  // An empty page name leaves the site's own address followed by the query.
  openPage("");
  setMessage(gt_OPT_MSG_DEFAULT);
}

// --- game services -----------------------------------------------------------------------------

void sc_options::setGameServicesCaption(int textKey) {
  // The new caption waits for the bounce, so callers start that effect afterwards, as the last
  // lines of gameData_do and gameData_plenix_finished do.
  if (gameServicesBtn) gameServicesBtn->setNewCaptionAtBounce(text(textKey), true);
}

// Three cases: an enabled service is switched off and signed out; a disabled one with a player
// already signed in is switched on at once; otherwise a sign-in is started and the caption shows
// that it is connecting. In the last case the option is not changed here, and
// gameData_plenix_finished brings the caption up to date.
void sc_options::gameData_do() {
  ut_optionsData& o = options();
  if (o.boxPlayEnabled) {
    o.boxPlayEnabled = false;
    setMessage(gt_OPT_MSG_GAMEDATA_ANDROID_SETDISABLED);
    setGameServicesCaption(gt_OPT_BTN_GAMEDATA_ANDROID_ISDISABLED);
    if (services().isSignedIn()) services().signOut();
  } else if (services().isSignedIn()) {
    o.boxPlayEnabled = true;
    setMessage(gt_OPT_BTN_GAMEDATA_ANDROID_ISENABLED);
    setGameServicesCaption(gt_OPT_BTN_GAMEDATA_ANDROID_ISENABLED);
  } else {
    // Set before signIn, so the request is already marked whenever the answer comes.
    co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut = true;
    setGameServicesCaption(gt_BTN_CONNECTING);
    keepSessionAlive();
    services().signIn();
  }
  if (gameServicesBtn) gameServicesBtn->startSpringFx(SPRFX_BTN_CAPTION_BOUNCE, 0);
}

void sc_options::gameData_plenix_finished(bool error) {
  const bool enabled = options().boxPlayEnabled;
  // The caption follows the option and not the error flag, so after a failed attempt it shows
  // again what really holds.
  setGameServicesCaption(enabled ? gt_OPT_BTN_GAMEDATA_ANDROID_ISENABLED : gt_OPT_BTN_GAMEDATA_ANDROID_ISDISABLED);
  if (error) setMessage(gt_OPT_MSG_GAMEDATA_ANDROID_CONNERROR);
  else setMessage(enabled ? gt_OPT_MSG_GAMEDATA_ANDROID_SETENABLED : gt_OPT_MSG_GAMEDATA_ANDROID_SETDISABLED);
  if (gameServicesBtn) gameServicesBtn->startSpringFx(SPRFX_BTN_CAPTION_BOUNCE, 0);
}

void sc_options::SC_plenix_connectToPlenixPlay_makeDlg(int delayMs) {
  // The dialog is static and there is only one; asking again while it is open changes nothing.
  if (SC_plenix_connectToPlenixDlg) return;
  SC_plenix_connectToPlenixDlg = new go_gameDialog(
      sc_level::SC_screenCentre(), PROMPT_WIDTH, delayMs, true, text(gt_PLENIX_DLG_CONNECTTOPLAY_ANDROID), false, true,
      {{{EV_PLENIX_CONNECT, go_gameDialog::BTN_TEAL, text(gt_BTN_CONNECT)},
        {EV_PLENIX_CANCEL, go_gameDialog::BTN_GREEN, text(gt_BTN_CANCEL)},
        {},
        {}}});
}

void sc_options::SC_plenix_connectToPlenixPlay_doEvent(e_scEvent event) {
  if (event == EV_PLENIX_CONNECT) {
    // Set here directly, because this static function has no scene whose keepSessionAlive it could
    // call.
    co_control::SC_plenix_disableFlyrryEndSessionTillMs = G_gaC->gameMs + KEEP_ALIVE_MS;
    services().signIn();
  }
  // Either button closes the dialog; an event of any other kind leaves it open.
  if (event != EV_PLENIX_CONNECT && event != EV_PLENIX_CANCEL) return;
  if (SC_plenix_connectToPlenixDlg) SC_plenix_connectToPlenixDlg->springFinish();
  SC_plenix_connectToPlenixDlg = nullptr;
}

void sc_options::SC_plenix_connectToPlenixPlay_preScenEnd() {
  // No frames are left for a closing effect, so the dialog is deleted outright and the static
  // pointer cleared for the next scene.
  if (SC_plenix_connectToPlenixDlg) SC_plenix_connectToPlenixDlg->deleteASAP();
  SC_plenix_connectToPlenixDlg = nullptr;
}

// --- end ---------------------------------------------------------------------------------------

void sc_options::preSceneEnd() {
  co_plenixListener::SC_plenix_scOpcions_requestedPlenixPlaySign_InOut = false;
  ut_optionsData& o = options();
  // Values are put right before they are written: volumes go back into the slider's range, and a
  // language that is neither English nor Spanish becomes the controller's current one, or English
  // without a controller.
  o.sfxVolume = goGui_slider::SC_clampUnit(o.sfxVolume);
  o.musicVolume = goGui_slider::SC_clampUnit(o.musicVolume);
  if (o.language != la_controller::e_language_en && o.language != la_controller::e_language_es)
    o.language = G_langC ? G_langC->getLanguage() : la_controller::e_language_en;
  o.writeToFile();
  // The scene can end with a menu open, by the back key or a change of language. The checkpoint is
  // then restored here, without the hiding effects.
  if (selState != SEL_NONE && G_mouseC) G_mouseC->checkPoint_restore();
  selState = SEL_NONE;
  if (noSiteDlg) noSiteDlg->deleteASAP();
  noSiteDlg = nullptr;
  SC_plenix_connectToPlenixPlay_preScenEnd();
  chapter = nullptr;  // it goes with the scene
  G_drC->deleteBackBitmap();
}

// Takes down what makeBackground set up. The lists go through a helper and the material is deleted
// by hand; its static pointer is cleared because it outlives the scene.
void sc_options::sceneEnd() {
  go_gameDialog::SC_deleteList(SC_btnList_top);
  go_gameDialog::SC_deleteList(SC_btnList_bottom);
  go_gameDialog::SC_deleteList(SC_stringList_bottom_normal);
  go_gameDialog::SC_deleteList(SC_stringList_bottom_bold);
  delete SC_btnList_material;
  SC_btnList_material = nullptr;
  if (go_menuChapter::SC_deleteDialogsGui) go_menuChapter::SC_deleteDialogsGui();
}

}  // namespace qvt
