/*
 * Builds and runs the panel shown before a level: the play button, the information text and, in
 * the states with charms, a row of charm icons, the picture of the selected charm and a priced
 * bottom line. The state field steers it all: a press of an offered draw runs getRandomCharmStart,
 * prePaint sweeps a front across the screen, and getRandomCharmFinish fixes the free charm. Later
 * choices go through setSelectedCharm, which switches between the free charm and one paid for with
 * a diamond and rebuilds the bottom line. ut_currCharmState is told of the draw's result, so state
 * and selection must be set in the order used here. The panel ends through springFinish, with
 * effects, or through preSceneEnd, without them.
 */
#include "levels/go_preGame.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_dialog.h"
#include "framework/gui_stringList.h"
#include "framework/go_controller.h"
#include "framework/la_controller.h"
#include "framework/sc_controller.h"
#include "framework/ps_controller.h"
#include "framework/sfx_base.h"
#include "framework/sfx_simple.h"
#include "framework/ut_springFx.h"
#include "framework/go_item_base.h"
#include "levels/sc_level.h"
#include "levels/ut_ballChoosers.h"
#include "levels/ut_flowButtons.h"
#include "play/go_charmPreGame.h"
#include "play/ut_currCharmState.h"
#include "render/dr_controller.h"

namespace qvt {

namespace {

constexpr float PANEL_Y = 270;
// Half sizes around the centre at PANEL_Y: without charms the panel spans y 190 to 350, with them
// 85 to 455, which takes in the play button at 106 and the icon row at 367.
constexpr vecf2 PANEL_HALF_NOCHARMS{330, 80}, PANEL_HALF_CHARMS{480, 185};
constexpr float PLAY_Y_CHARMS = 106;
// Icon i stands at ICONS_X0 + step * i from the screen's centre. With step 81 icon 10 lands at
// +405, with step 90 icon 9 does, so a row that is one icon shorter can keep both ends.
constexpr float ICONS_X0 = -405, ICONS_STEP = 81, ICONS_STEP_VIP = 90, ICONS_Y = 367;
// The information text starts clear of the picture left of it.
constexpr vecf2 INFO_AT_CHARMS{-312, 162}, INFO_AT_NOCHARMS{-317, 255};
// A little higher than the description's line would have it: the price of a charm chosen in place
// of the free one stands under the picture, above the charm row.
constexpr vecf2 PICTURE_AT{-370, 218};
// Right of the longest line of a one-colour charm's description, which starts beside the picture.
constexpr vecf2 CHOOSERS_AT{190, 215};
constexpr float BOTTOM_Y = 468;
constexpr vecf2 BOTTOM_HALF{480, 55};
// The bottom text: its left margin, its top above the panel's centre at full size, the gap before
// the take-back button and the room its diamond takes after it.
constexpr float BOTTOM_TEXT_LEFT_MARGIN = 50, BOTTOM_TEXT_HALF_LINE = 22, BOTTOM_GAP = 10, BOTTOM_DIAMOND_ROOM = 45;
// The one-diamond price (the same short text in every language): its text, the room its icon
// takes after the text, and the icon's place from the text's marker.
constexpr float ONE_DIAMOND_SCALE = 0.8f, ONE_DIAMOND_WIDTH = 100, ONE_DIAMOND_ICON_ROOM = 35;
constexpr float ONE_DIAMOND_ICON_SCALE = 0.55f;
constexpr vecf2 ONE_DIAMOND_ICON_AT{13, 13};
constexpr int LOOK_FREE_ICON = 63;

// The controller is asked about the pointer before it is dereferenced: an object may have been
// deleted at a frame's end while this panel still held its address. Null and objects already
// marked deleted count as gone.
bool alive(go_base* o) { return o && G_goC && G_goC->doesObjectStillExists(o) && !o->deleted; }

float cx() { return sc_level::SC_screenCentre().x; }

// Gives an empty string when there is no language controller, so callers need no check of their
// own.
std::string gt(e_gt id) { return G_langC ? G_langC->getGT(id) : std::string(); }

// A plate without caption, made from a button with event 0. It serves as background for both the
// main and the bottom panel.
goGui_button* panelButton(const vecf2& centre, const vecf2& half) {
  auto* b = new goGui_button(0, centre, half, 50, "", {1, 1}, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(20, 20, 20);
  b->setBtnSpringFx(1.0f, 0.9f, 1.0f, 0.9f);
  b->startSpringFx(SPRFX_BTN_APPEAR, 0);
  return b;
}

goGui_dialog* textBox(const vecf2& at, float width, const std::string& text, float scale, int charMs) {
  auto* d = new goGui_dialog(0, at, width, text, 0, {scale, scale}, goGui_button::SC_guiButtonList,
                             goGui_button::SC_guiStringList_normal, goGui_dialog::LOOK_NONE, 0,
                             goGui_dialog::SC_defaultMargin, goGui_dialog::SC_defaultMargin, 0);
  d->setSpringFx(2.5f, 1.8f, 1.0f, 0.5f);
  d->startSpringFx(SPRFX_DLG_APPEAR, 0);
  // The text object can be absent, so it is tested here and again by the callers that place a
  // diamond beside it.
  if (d->text) d->text->startSpringFx(SPRFX_STR_ZOOMIN, 200, charMs);
  return d;
}

// The volume is narrowed to eight bits, so it must stay within 0 to 255; 256 would become 0.
sfx_simple* newSound(const char* name, int volume) {
  auto* s = new sfx_simple(name);
  s->volume = uint8_t(volume);
  return s;
}

// The three helpers below take the pointer by reference and null it whether or not the object was
// still there. The object finishes its effect by itself, and the caller can store a new one in the
// same field at once.
template <typename T>
void springOut(T*& o) {
  if (alive(o)) o->springFinish(0);
  o = nullptr;
}

void dialogOut(goGui_dialog*& d) {
  if (alive(d)) d->startSpringFx(SPRFX_DLG_DISAPPEAR, 0);
  d = nullptr;
}

void buttonOut(goGui_button*& b) {
  if (alive(b)) b->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
  b = nullptr;
}

}  // namespace

// ---- rules ----------------------------------------------------------------------------------

bool go_preGame::SC_levelOffersCharms(e_levelId id) {
  // Levels are compared by their place on the map and not by id, since the two orders may differ.
  // The comparison is strict: the level at FIRST_TUTORIAL + 1 itself offers no charms.
  return ga_levels::SC_getMapPosOfLevel(id) > ga_levels::SC_getMapPosOfLevel(ga_levels::FIRST_TUTORIAL + 1);
}

bool go_preGame::SC_levelMaskAttacks(e_levelId id) {
  constexpr e_levelId FIRST_ATTACKING = 36;
  // Here the bound is included: level 36 itself already attacks, as do the levels placed after it
  // on the map.
  return ga_levels::SC_getMapPosOfLevel(id) >= ga_levels::SC_getMapPosOfLevel(FIRST_ATTACKING);
}

// Draws one of NUM_ICONS charms. On a level without mask attacks the anti-attack charm would be
// useless, so it is drawn again.
int go_preGame::SC_drawFreeCharm(bool maskAttacks) {
  int c = int(lrand48() % NUM_ICONS);
  if (maskAttacks) return c;
  for (int redraws = 1; c == go_charm::CHARM_ANTIATTACK; ++redraws) {
    c = int(lrand48() % NUM_ICONS);
    // Bounds the loop: the redraw numbered MAX_REDRAWS ends in the joker, whatever it gave.
    if (redraws >= MAX_REDRAWS) return go_charm::CHARM_JOKER;
  }
  return c;
}

// ---- building -------------------------------------------------------------------------------

go_preGame::go_preGame(int s, int charm, e_levelId l) : state(s), level(l) {
  // The sounds are static and made only when not yet there; the destructor frees and nulls them,
  // so the next panel makes new ones.
  if (!SC_sfx_charmBtm) SC_sfx_charmBtm = newSound("gui/charm_select.ogg", 250);
  if (!SC_sfx_charmMagic) SC_sfx_charmMagic = newSound("gui/charm_magic.ogg", 130);
  createGui();
  createCharms();
  activateCallback(GO_CB_PREPAINT);
  // Must exist before the finishing calls below, because selecting a charm shows or hides the
  // choosers.
  ballChoosers = std::make_unique<ut_ballChoosers>(vecf2(cx(), 0) + CHOOSERS_AT);
  if (G_psC) G_psC->enableTopTop();
  if (!withCharms()) return;
  for (go_charmPreGame* icon : icons)
    if (icon) icon->springShow();
  selected = new go_charmPreGame_info(go_charm::CHARM_GETCHARM, vecf2(cx(), 0) + PICTURE_AT, false);
  selected->start();
  if (state == STATE_FREECHARM || state == STATE_FREEJOKER || state == STATE_AD_JOKER) {
    // getRandomCharmFinish overwrites state with the free charm or free joker state, so the
    // incoming one is kept. For an ad joker with another charm drawn earlier, the draw is first
    // restored, which sets freeCharm, and the joker is then selected over it. Passing false keeps
    // the ad offer event from being sent for a restored draw.
    const int kept = state;
    getRandomCharmFinish(charm, false);
    if (kept == STATE_AD_JOKER) setGetFreeCharmFromAdView();
  } else if (state == STATE_VIPCARD) {
    getFreeVipCardCharmFinish(charm);
  }
}

go_preGame::~go_preGame() {
  // Pairs with enableTopTop in the constructor.
  if (G_psC) G_psC->finishTopTop();
  delete SC_sfx_charmBtm;
  delete SC_sfx_charmMagic;
  SC_sfx_charmBtm = SC_sfx_charmMagic = nullptr;
}

// Decides the panel's size and whether the icons exist. The states that the methods below move to
// are all in this list, so the answer found while building still holds after a draw or a paid
// choice.
bool go_preGame::withCharms() const {
  return state == STATE_FREECHARM_OFFERED || state == STATE_FREECHARM || state == STATE_FREEJOKER ||
         state == STATE_VIPCARD || state == STATE_AD_JOKER || state == STATE_CUSTOM_DIAMOND || state == STATE_DRAWING;
}

std::string go_preGame::playCaption() const {
  // Only an offered draw has its own caption; otherwise the level's number on the map is put in
  // place of __NUMBER__.
  if (state == STATE_FREECHARM_OFFERED) return gt(gt_BTN_PREGAMEGUI_GETCHARM);
  return G_langC ? G_langC->getGT(gt_BTN_PREGAMEGUI_PLAY, "__NUMBER__", ga_levels::SC_getLevelMapDisplayNumber(level))
                 : std::string();
}

void go_preGame::createGui() {
  const float x = cx();
  const bool charms = withCharms();
  panel = panelButton({x, PANEL_Y}, charms ? PANEL_HALF_CHARMS : PANEL_HALF_NOCHARMS);
  auto* b = new goGui_button(EV_PLAY, {x, charms ? PLAY_Y_CHARMS : PANEL_Y}, {100, 50}, 50, playCaption(), {1.7f, 1.7f},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(3, 4, 4);
  // The width follows the painted caption, so it can be set only once the button has its text: a
  // caption 240 wide gives a button 340 wide.
  b->setWidth(b->getTextPaintWidth() + 100);
  b->setBtnSpringFx(2.2f, 0.9f, 1.5f, 0.9f);
  b->setStrSpringFx(1.5f, 0.5f, 1.5f, 0.9f);
  b->setTextSpringDelay(400);
  b->setTextSpringCharToCharDelay(50);
  b->startSpringFx(SPRFX_BTN_APPEAR, 0);
  b->setAutoHighight(true);
  playButton = b;
  // Stays empty in the states without charms, and the box is then made with no words.
  std::string info;
  if (state == STATE_VIPCARD) info = gt(gt_PREGAMEGUI_II_BOTTOM_FREEJOKER);
  else if (charms) info = gt(gt_PREGAMEGUI_II_INFO_GETCHARM);
  infoText = textBox(vecf2(x, 0) + (charms ? INFO_AT_CHARMS : INFO_AT_NOCHARMS),
                     go_charmPreGame_info::INFODIALOG_TXTWIDTH_LONG, info, go_charmPreGame_info::INFODIALOG_FONTSZ.x,
                     go_charmPreGame_info::INFODIALOG_CHAR_MSMS);
  flowButtons = std::make_unique<ut_flowButtons>(0, EV_BACK, dr_controller::CORNER_MAXX_MAXY, EV_SHARE,
                                                 dr_controller::CORNER_MINX_MAXY, 0, dr_controller::CORNER_MINX_MAXY, 0,
                                                 dr_controller::CORNER_MINX_MAXY, 0);
}

void go_preGame::createCharms() {
  if (!withCharms()) return;
  const bool vip = state == STATE_VIPCARD;
  // The VIP card row leaves out the last icon. Its slot in icons is not filled, which is why the
  // users of icons test for null.
  const int n = vip ? NUM_ICONS - 1 : NUM_ICONS;
  const float step = vip ? ICONS_STEP_VIP : ICONS_STEP;
  for (int i = 0; i < n; ++i) {
    // The slot number is also the charm's id: the other methods reach an icon as icons[charm].
    auto* icon = new go_charmPreGame(i, {cx() + ICONS_X0 + step * float(i), ICONS_Y}, i);
    icon->start();
    // The common group lets setSelectedCharm mark one icon or, with null, none.
    if (icon->button) icon->button->setBtnGroup(&iconGroup);
    icons[i] = icon;
  }
}

// ---- selecting ------------------------------------------------------------------------------

int go_preGame::getSelectedCharmId() const { return selected ? selected->charm : go_charm::CHARM_NONE; }

int go_preGame::getSelectedBallKind() const {
  // -1 stands for no choosers or none selected.
  return ballChoosers && ballChoosers->getSelectedChooser() ? ballChoosers->getSelectedChooser()->ballKind : -1;
}

void go_preGame::selectBallChooser(int index) {
  if (ballChoosers) ballChoosers->setSelectedChooserAt(index);
}

void go_preGame::showBallChooserFor(int charm) {
  if (!ballChoosers) return;
  // The choosers belong only to charms that need a ball colour; for the others they are hidden,
  // also when the previous charm had shown them.
  if (go_charm::SC_getUsesBallColorChooser(charm)) ballChoosers->springShow();
  else ballChoosers->springHide();
}

// The one way to change the selected charm, for taps and for the code's own choices. It replaces
// the picture, clears the information text, updates the choosers, and moves state between free and
// paid.
void go_preGame::setSelectedCharm(int c) {
  if (!withCharms()) return;
  // Before the draw nothing can be chosen: the request only highlights the message that asks the
  // player to get a charm.
  if (state == STATE_FREECHARM_OFFERED) {
    pfx_highlightChooseCharmMsg();
    return;
  }
  if (c < 0 || c >= go_charm::CHARM_COUNT) return;
  if (selected) selected->springFinish();
  selected = new go_charmPreGame_info(c, vecf2(cx(), 0) + PICTURE_AT, true,
                                      ICONS_Y - go_charmPreGame::SC_BACK_PREGAME_BORDERRADI);
  selected->start();
  if (alive(infoText)) infoText->setMessage("", 0);
  showBallChooserFor(c);
  // This id stands for no charm chosen yet, so no icon stays marked.
  if (c == go_charm::CHARM_GETCHARM) iconGroup.setSelected(nullptr);
  // With free charm 2, choosing 5 makes the choice paid and choosing 2 again makes it free; going
  // from 5 to 7 keeps the paid state and its bottom line. The joker, ad and VIP states are left as
  // they are. The line is rebuilt after state changes because its text and price are read from
  // state.
  if (state == STATE_FREECHARM && c != freeCharm) {
    state = STATE_CUSTOM_DIAMOND;
    bot_makeDialog();
  } else if (state == STATE_CUSTOM_DIAMOND && c == freeCharm) {
    state = STATE_FREECHARM;
    bot_makeDialog();
  }
  // The catcher test comes before icons[c] is read, since c has so far been checked only against
  // CHARM_COUNT. Charms that fail it are selected without a mark or sound.
  if (!go_charm::SC_isInCarmCatcherCharm(c) || !icons[c]) return;
  iconGroup.setSelected(icons[c]->button);
  pfx_charmSelect(icons[c]->place.pos);
  if (SC_sfx_charmBtm) {
    // The icon's place is in game coordinates, while the pan is worked out from the screen's x, so
    // it is converted first.
    const vecf2 screen = G_drC ? G_drC->getGameAreaCoordinatesToScreen(icons[c]->place.pos) : vecf2();
    SC_sfx_charmBtm->play_pan(sfx_base::SC_getPanFromXScreenPos(screen.x, 0.6f));
  }
}

// ---- the free draw --------------------------------------------------------------------------

void go_preGame::getRandomCharmStart() {
  // Accepts one press per offer: both values change right below, so a second press during the
  // sweep does nothing.
  if (state != STATE_FREECHARM_OFFERED || busy != BUSY_IDLE) return;
  state = STATE_DRAWING;
  busy = BUSY_DRAWING;
  animMs = 0;
  // playCaption reads state, which is already STATE_DRAWING, so the button bounces over from the
  // offer to the play caption.
  if (alive(playButton)) {
    playButton->setNewCaptionAtBounce(playCaption(), true);
    playButton->startSpringFx(SPRFX_BTN_CAPTION_BOUNCE, 0);
  }
  for (go_charmPreGame* icon : icons)
    if (icon) icon->disableClicks();
  // The front starts a margin left of the visible edge, so it enters the picture from outside.
  frontX = prevFrontX = (G_drC ? G_drC->viewMinX : 0) - DRAW_FRONT_MARGIN;
  pfx_getCharm_start();
  if (SC_sfx_charmMagic) SC_sfx_charmMagic->play_pitch(1.25f);
}

void go_preGame::prePaint() {
  if (deleted) return;
  if (busy == BUSY_DRAWING) prePaint_GETTINGCHARM();
}

void go_preGame::prePaint_GETTINGCHARM() {
  const int frameMs = G_gaC->frameMs;
  animMs += frameMs;
  // The front crosses the screen from edge to edge in the time it takes to cross the game area
  // and its menu strip at its speed: on a wider screen it runs faster, so the charm is drawn after
  // the same frames and the same particles, and play's draws do not depend on the frame size.
  const float run = (G_drC ? G_drC->getGameAreaAndMenuWidth_gameCoords() : 1122) + 2 * DRAW_FRONT_MARGIN;
  // The time comes from the fixed run, the path below from the real screen edges. At half of
  // drawMs the front is halfway between from and to on a screen of any width.
  const float drawMs = run / DRAW_FRONT_SPEED;
  const float from = (G_drC ? G_drC->viewMinX : 0) - DRAW_FRONT_MARGIN;
  const float to = (G_drC ? G_drC->viewMaxX : 1020) + DRAW_FRONT_MARGIN;
  prevFrontX = frontX;
  frontX = from + (to - from) * float(animMs) / drawMs;
  pfx_getCharm_step();
  pfx_getCharm_stepXFx(frameMs);
  // Ends on the first frame past the time: with drawMs 1000 and frames of 16 ms, frame 62 is at
  // 992 and goes on, frame 63 at 1008 draws the charm.
  if (float(animMs) <= drawMs) return;
  const int c = SC_drawFreeCharm(SC_levelMaskAttacks(level));
  // Clicks come back before the finish, which turns the joker's off again; in the reverse order
  // the joker would stay clickable.
  for (go_charmPreGame* icon : icons)
    if (icon) icon->enableClicks();
  getRandomCharmFinish(c, true);
}

void go_preGame::getRandomCharmFinish(int c, bool postAdOffer) {
  // A charm outside the catcher's set falls back to the joker, so c can index icons below.
  if (!go_charm::SC_isInCarmCatcherCharm(c)) c = go_charm::CHARM_JOKER;
  // freeCharm and state must both be set before setSelectedCharm: it compares the two, and an old
  // freeCharm would turn the drawn charm into a paid choice.
  freeCharm = c;
  state = c == go_charm::CHARM_JOKER ? STATE_FREEJOKER : STATE_FREECHARM;
  busy = BUSY_IDLE;
  ut_currCharmState::SC_setState(state, c);
  setSelectedCharm(c);
  if (SC_sfx_charmBtm) {
    SC_sfx_charmBtm->play_pitch(0.8f);
    SC_sfx_charmBtm->playDelayed_pitch(100, 1.3f);
    SC_sfx_charmBtm->playDelayed_pitch(100, 0.5f);
    SC_sfx_charmBtm->playDelayed_pitch(150, 0.7f);
  }
  // Needed here because setSelectedCharm rebuilds the bottom line only when it switches between
  // free and paid.
  bot_makeDialog();
  if (icons[c] && alive(icons[c]->button)) icons[c]->button->setCosmeticStates(LOOK_FREE_ICON, 25, 26);
  // The joker can't be bought by a tap: its icon loses its clicks, and unless it was drawn its
  // button also shrinks to nothing.
  if (go_charmPreGame* joker = icons[go_charm::CHARM_JOKER]) {
    joker->disableClicks();
    if (alive(joker->button)) joker->button->setHalfSz(c == go_charm::CHARM_JOKER ? vecf2(50, 50) : vecf2(0, 0));
  }
  pfx_getCharm_finish();
  // Sent only after a fresh draw, once the panel is in its final state, so that the scene can
  // offer the joker for an ad.
  if (postAdOffer && G_scC && G_scC->currentScene) G_scC->currentScene->doEvent(sc_level::EV_AD_CHARM_OFFER, 0, this);
}

// state is already STATE_VIPCARD from the constructor and is not changed by the selection, so the
// bottom line is built here. freeCharm is not touched: this charm was not drawn.
void go_preGame::getFreeVipCardCharmFinish(int c) {
  ut_currCharmState::SC_setState(STATE_VIPCARD, c);
  setSelectedCharm(c);
  bot_makeDialog();
}

void go_preGame::setGetFreeCharmFromAdView() {
  // Set before the selection: in STATE_FREECHARM, selecting the joker would count as a choice to
  // be paid for.
  state = STATE_AD_JOKER;
  setSelectedCharm(go_charm::CHARM_JOKER);
  ut_currCharmState::SC_setState(STATE_AD_JOKER, go_charm::CHARM_JOKER);
  // Undoes the zero size that getRandomCharmFinish gives the joker when another charm was drawn.
  if (go_charmPreGame* joker = icons[go_charm::CHARM_JOKER])
    if (alive(joker->button)) joker->button->setHalfSz({50, 50});
  // The charm drawn before loses its look as the free one. The range test covers a panel on which
  // nothing has been drawn.
  if (freeCharm >= 0 && freeCharm < NUM_ICONS && icons[freeCharm] && alive(icons[freeCharm]->button))
    icons[freeCharm]->button->setCosmeticStates(24, 25, 26);
  bot_makeDialog();
}

// Remembers the selected charm before the shared state goes back to an offer without a charm. The
// panel's own state and selection stay as they are.
void go_preGame::resetCurrCharmState() {
  SC_LASTLUCKVIPCARD_SELECTEDCHARM = getSelectedCharmId();
  ut_currCharmState::SC_setState(STATE_FREECHARM_OFFERED, go_charm::CHARM_NONE);
}

float go_preGame::getBottomEdge() const {
  // Gives 468 + 55 = 523 with the bottom panel; otherwise 270 + 185 = 455 with charms and 270 + 80
  // = 350 without.
  return bottomPanel ? BOTTOM_Y + BOTTOM_HALF.y : PANEL_Y + (withCharms() ? PANEL_HALF_CHARMS : PANEL_HALF_NOCHARMS).y;
}

// ---- the bottom panel -----------------------------------------------------------------------

void go_preGame::bot_makeDialog() {
  // Rebuilds the line for the present state. The old parts spring out and their fields are nulled,
  // so parts the new state doesn't need stay null; only the plate behind them is kept.
  dialogOut(bottomText);
  springOut(bottomDiamond);
  buttonOut(takeBackButton);
  dialogOut(oneDiamondText);
  springOut(oneDiamondIcon);
  const float x = cx();
  if (!bottomPanel) bottomPanel = panelButton({x, BOTTOM_Y}, BOTTOM_HALF);
  // The free joker, the ad joker and the VIP card share this text; the two priced states replace
  // it.
  e_gt text = gt_PREGAMEGUI_II_BOTTOM_FREEJOKER;
  if (state == STATE_FREECHARM) text = gt_PREGAMEGUI_II_BOTTOM_CANOTHER;
  if (state == STATE_CUSTOM_DIAMOND) text = gt_PREGAMEGUI_II_BOTTOM_SELECTEDOTHER;
  const bool priced = state == STATE_FREECHARM || state == STATE_CUSTOM_DIAMOND;
  // The right limit moves left for what follows the text. With a free charm it is x + 480 - 50 -
  // 45 = x + 385, which leaves 815 from the left margin at x - 430. With a paid one it starts from
  // the take-back button's left edge.
  float textRight = x + BOTTOM_HALF.x - BOTTOM_TEXT_LEFT_MARGIN;
  if (state == STATE_CUSTOM_DIAMOND) textRight = makeTakeBackButton() - BOTTOM_GAP;
  if (priced) textRight -= BOTTOM_DIAMOND_ROOM;
  // One line in the room left of what follows it: a longer text (another language) shrinks.
  const std::string caption = gt(text);
  const float left = x - BOTTOM_HALF.x + BOTTOM_TEXT_LEFT_MARGIN;
  const float fullScale = go_charmPreGame_info::INFODIALOG_FONTSZ.x;
  float scale = fullScale;
  // Measuring with an unlimited width gives the height of the unwrapped caption, which is the
  // height the fit may use. Without a font the full scale stays.
  if (const gui_stringList* font = goGui_button::SC_guiStringList_normal)
    scale = font->fitScale(caption, fullScale, go_charmPreGame_info::INFODIALOG_MIN_FONTSZ, textRight - left,
                           font->wrappedHeight(caption, fullScale, std::numeric_limits<float>::max()));
  // The offset shrinks with the text to keep its middle in place: the top is at 446 at full scale
  // and at 457 at half. The width of 2000 keeps the box itself from wrapping the line.
  bottomText = textBox({left, BOTTOM_Y - BOTTOM_TEXT_HALF_LINE * scale / fullScale}, 2000, caption, scale, 6);
  if (priced && bottomText->text) {
    // The markers must be computed before one is read; marker 0 is the place in the text where the
    // diamond goes, wherever a language puts it.
    bottomText->text->computePositionMarkers(bottomText->text->text);
    bottomDiamond = new go_itemDiamond(go_itemDiamond::MODE_DIAMOND,
                                       bottomText->text->getPositionMarker(0) + vecf2(22, 14), "", 600, 0.77f, 106);
  }
  if (state == STATE_CUSTOM_DIAMOND) makeOneDiamondPrice();
}

// The price of a charm chosen in place of the free one, centred under the selected charm's
// picture, in the room between it and the charm row.
void go_preGame::makeOneDiamondPrice() {
  const std::string price = gt(gt_1DIAMOND);
  const gui_stringList* font = goGui_button::SC_guiStringList_normal;
  // No font means no measuring, so the price is left out; its fields were nulled by
  // bot_makeDialog.
  if (!font) return;
  const vecf2 picture = vecf2(cx(), 0) + PICTURE_AT;
  // The lower edge of the painted picture: its centre plus half its zoomed height. The price is
  // centred between this and the upper edge of the icons.
  const float top = picture.y + go_charm::SC_BMP_BIGCHARM_FRAMESZ.y * go_charm::SC_PACHINKO_PREGAMEINFO_PAINTZOOM / 2;
  const float middle = (top + ICONS_Y - go_charmPreGame::SC_BACK_PREGAME_BORDERRADI) / 2;
  // The icon's room counts as part of the width, so text and diamond are centred together and not
  // the text alone.
  const float width = font->computePaintWidth(price, font->fontScale({ONE_DIAMOND_SCALE, ONE_DIAMOND_SCALE}).x) +
                      ONE_DIAMOND_ICON_ROOM;
  const float height = font->wrappedHeight(price, ONE_DIAMOND_SCALE, ONE_DIAMOND_WIDTH);
  oneDiamondText = textBox({picture.x - width / 2, middle - height / 2}, ONE_DIAMOND_WIDTH, price, ONE_DIAMOND_SCALE, 6);
  if (!oneDiamondText->text) return;
  oneDiamondText->text->computePositionMarkers(price);
  oneDiamondIcon = new go_itemDiamond(go_itemDiamond::MODE_DIAMOND,
                                      oneDiamondText->text->getPositionMarker(0) + ONE_DIAMOND_ICON_AT, "", 300,
                                      ONE_DIAMOND_ICON_SCALE, 106);
}

// Makes the button and returns its left edge, where the bottom text has to end.
float go_preGame::makeTakeBackButton() {
  const float x = cx();
  auto* b = new goGui_button(EV_TAKE_FREE, {0, 466}, {100, 34}, 34, gt(gt_BTN_CANCEL_REPEATICON), {1, 1},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(1, 2, 2);
  // The button is first made at x 0, as its place depends on the measured caption. The right edge
  // stays at x + 434 for any caption: with w = 100 the button is 168 wide, centred at x + 350, and
  // the left edge returned is x + 266.
  const float w = b->getTextPaintWidth();
  b->setWidth(w + 68);
  b->setPos({x + 400 - w / 2, 466});
  b->setBtnSpringFx(2.2f, 0.9f, 1.5f, 0.9f);
  b->setTextSpringDelay(400);
  b->setTextSpringCharToCharDelay(50);
  b->startSpringFx(SPRFX_BTN_APPEAR, 0);
  takeBackButton = b;
  return x + 400 - w / 2 - b->getWidth() / 2;
}

// Unlike bot_makeDialog this also takes away the plate, after which getBottomEdge gives the main
// panel's edge again.
void go_preGame::bot_springFinish() {
  buttonOut(bottomPanel);
  buttonOut(takeBackButton);
  dialogOut(bottomText);
  springOut(bottomDiamond);
  dialogOut(oneDiamondText);
  springOut(oneDiamondIcon);
}

// ---- small dialogs --------------------------------------------------------------------------

void go_preGame::openSmallDialog(float width, e_gt text,
                                 const std::array<go_gameDialog::btn, go_gameDialog::NUM_BUTTONS>& buttons,
                                 int delayMs) {
  // One small dialog at a time: the open one is sent away before its pointer is replaced.
  dlg_springFinish();
  smallDialog = new go_gameDialog(sc_level::SC_screenCentre(), width, delayMs, true, gt(text), false, false, buttons);
}

void go_preGame::dlg_noMoreEnergyToContinue(bool adAvailable, int delayMs) {
  std::array<go_gameDialog::btn, go_gameDialog::NUM_BUTTONS> b{};
  // The buttons fill the array without gaps, and their indexes are kept for the icons added below.
  // With an ad they are refill 0, ad 1, wait 2; without one, refill 0 and wait 1, and ad is -1.
  int n = 0;
  const int refill = n;
  b[n++] = {EV_REFILL, go_gameDialog::BTN_GOLD, gt(gt_PREGAME_NOENERGYTOPLAY_BTN_REFILL)};
  const int ad = adAvailable ? n : -1;
  if (adAvailable) b[n++] = {EV_AD_ENERGY, go_gameDialog::BTN_GREEN, gt(gt_AD_PREGAMEGETVIEWAD_BTN)};
  const int wait = n;
  b[n++] = {EV_WAIT, go_gameDialog::BTN_TEAL, gt(gt_PREGAME_NOENERGYTOPLAY_BTN_WAIT)};
  openSmallDialog(650, gt_PREGAME_NOENERGYTOPLAY_MSG, b, delayMs);
  // The icons can be added only now, as openSmallDialog creates the dialog they belong to.
  smallDialog->addEnergyAndDiamondToBtn(refill);
  if (ad >= 0) smallDialog->addEnergyToBtn(ad);
  smallDialog->addClockToBtn(wait);
}

void go_preGame::dlg_noGemsToFillEnergy(int delayMs) {
  std::array<go_gameDialog::btn, go_gameDialog::NUM_BUTTONS> b{};
  b[0] = {EV_CANCEL_NOGEMS, go_gameDialog::BTN_TEAL, gt(gt_BTN_CANCEL)};
  openSmallDialog(400, gt_PREGAME_NOENERGYTOPLAY_NOGEMS_MSG, b, delayMs);
}

void go_preGame::dlg_noDiamondsForCustomCharm(int delayMs) {
  std::array<go_gameDialog::btn, go_gameDialog::NUM_BUTTONS> b{};
  b[0] = {EV_CANCEL_NODIAMONDS, go_gameDialog::BTN_TEAL, gt(gt_BTN_CANCEL)};
  openSmallDialog(400, gt_PREGAME_NODIAMONDSFORCUSTOMCHARM, b, delayMs);
}

void go_preGame::dlg_springFinish() {
  // A dialog already on its way out is not started again; the pointer is dropped in either case.
  if (alive(smallDialog) && !smallDialog->deleting) smallDialog->springFinish();
  smallDialog = nullptr;
}

bool go_preGame::hasOpenDialog() const { return alive(smallDialog) && !smallDialog->deleting; }

void go_preGame::dlg_closeIfMouseClickedOutside() {
  if (!hasOpenDialog() || !G_mouseC) return;
  // Both the place of the press and the present place must lie outside, so a drag that begins or
  // ends inside the dialog leaves it open.
  if (!smallDialog->isPointInside(G_mouseC->pressPos) && !smallDialog->isPointInside(G_mouseC->pos)) dlg_springFinish();
}


// ---- leaving --------------------------------------------------------------------------------

void go_preGame::springFinish() {
  // This range test depends on the numeric order of the states. Outside the range the icons go at
  // once instead of springing out.
  const bool sprung = state >= STATE_FREECHARM && state <= STATE_AD_JOKER;
  for (go_charmPreGame*& icon : icons) {
    if (!icon) continue;
    if (sprung) icon->springFinish();
    else icon->finishNow();
    icon = nullptr;
  }
  if (selected) selected->springFinish();
  selected = nullptr;
  // The choosers are told to spring out before their owner is destroyed.
  if (ballChoosers) ballChoosers->springFinish();
  ballChoosers.reset();
  dlg_springFinish();
  buttonOut(panel);
  buttonOut(playButton);
  dialogOut(infoText);
  bot_springFinish();
  if (flowButtons) flowButtons->springFinish();
  // The panel itself goes at the frame's end, while the parts released above finish their effects
  // on their own.
  deleteAtFrameEnd();
}

void go_preGame::layoutParts(gui_layoutParts& parts) const {
  parts.add(panel);
  parts.add(playButton);
}

// The scene is ending, so nothing springs out: the dialog is deleted as soon as possible and the
// choosers are released at once.
void go_preGame::preSceneEnd() {
  if (alive(smallDialog)) smallDialog->deleteASAP();
  smallDialog = nullptr;
  ballChoosers.reset();
  deleteAtFrameEnd();
}

}  // namespace qvt
