/*
 * Runs the credits as a column of text lines laid out once and then moved frame by frame.
 * makeBackground builds the lines and the logo; from then on prePaint scrolls them, acts on the
 * stored event, shows or hides the corner buttons and emits particles. The logo trails the last
 * line until it reaches the middle of the view, and the closing message created at that moment
 * doubles as the flag that the logo has stopped. Input handlers only store an event for the next
 * prePaint. At the end preSceneEnd removes texts and logo before sceneEnd deletes the material the
 * logo was made with.
 */
#include "screens/sc_credits.h"

#include <cstdlib>

#include "framework/co_control.h"
#include "framework/ga_controller.h"
#include "framework/gen_mouse_controller.h"
#include "framework/goGui_button.h"
#include "framework/gui_stringList.h"
#include "framework/la_controller.h"
#include "framework/ma_math.h"
#include "framework/music_controller.h"
#include "framework/ps_controller.h"
#include "framework/ps_particle.h"
#include "framework/sc_controller.h"
#include "framework/ut_fnTable.h"
#include "framework/ut_springFx.h"
#include "levels/go_pauseShare.h"
#include "levels/ut_levelStats.h"
#include "levels/ut_sand.h"
#include "platform/engine/node.h"
#include "render/dr_bitmap.h"
#include "render/dr_controller.h"
#include "render/dr_material.h"

namespace qvt {

namespace {

constexpr float BIG_SCALE = 1.0f, SMALL_SCALE = 0.8f, LOGO_SCALE = 0.6f;
constexpr int LOGO_LEVEL = 131;
constexpr int PARTICLE_LIFE_MS = 25000, PARTICLE_FADE_MS = 350;
constexpr ps_ma_uvType PARTICLE_PICTURE = 14;
constexpr uint32_t PARTICLE_COLOURS[2] = {0xff6010ff, 0xffff1060};
constexpr uint32_t NOISE_STEP = 80000;
constexpr int NOISE_JUMP_CHANCE = 4000;

// Worked out from the view bounds on each call, so a changed view gives a new centre, but
// positions already stored from an earlier call do not follow it.
float visibleCentreX() { return (G_drC->viewMinX + G_drC->viewMaxX) / 2; }
float visibleCentreY() { return (G_drC->viewMinY + G_drC->viewMaxY) / 2; }
int now() { return G_gaC->gameMs; }

// The one-letter captions fill their buttons as on the other screens' corner buttons: 1.1 on the
// back button's half size of 37, 1.4 on the share button's 50.
constexpr float BACK_CAPTION_PER_HALF = 1.1f / 37, SHARE_CAPTION_PER_HALF = 1.4f / 50;

// Builds a square button whose half size also serves as its border. Springs and text delays are
// set before the appear effect is started.
goGui_button* cornerButton(e_scEvent event, const vecf2& at, float half, e_gt caption, float captionScale, int look,
                           int lookDown) {
  auto* b = new goGui_button(event, at, {half, half}, half, G_langC->getGT(caption), {captionScale, captionScale},
                             goGui_button::SC_guiButtonList, goGui_button::SC_guiStringList_bold);
  b->setCosmeticStates(look, lookDown, lookDown);
  b->setBtnSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09,
                    ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  b->setStrSpringFx(ut_springFx::SC_spr_freq10_damp09, ut_springFx::SC_spr_freq10_damp09);
  b->setTextSpringDelay(300);
  b->setTextSpringCharToCharDelay(100);
  b->startSpringFx(SPRFX_BTN_APPEAR, 0);
  return b;
}

}  // namespace

// Only the locked state gives the unfinished text; any other state of the last level, won or not,
// counts as finished.
int sc_credits::SC_finalMsgKey(int lastLevelState) {
  return lastLevelState == ut_levelStats::STATE_LOCKED ? gt_CREDITS_FINALMSG_GAMENOTFINISHED
                                                       : gt_CREDITS_FINALMSG_GAMEFINISHED;
}

sc_credits::~sc_credits() = default;

// Seeded by the wall clock in seconds, the one the economy follows: the real time in the window,
// the runner's virtual time headless, so that a replay stays the same game.
void sc_credits::sceneStart() { srand48(long(ut_sand::SC_getUTC() / 1000)); }

void sc_credits::makeBackground() {
  G_drC->setColClear({0, 0, 0, 0});
  // Draws from the generator that sceneStart seeds, so a repeatable particle stream needs the
  // seeding to come first.
  jumpNoise();
  makeText();
  if (G_musicC) G_musicC->playSong(SONG);
}

// The gap goes in before the line and LINE_STEP after it. The first line stands at 900 and leaves
// the cursor at 955; a heading with gap 150 then lands at 1105 and the name below it at 1160.
void sc_credits::addString(gui_stringList* list, const char* text, float scale, float gap) {
  cursor.y += gap;
  // Without a list the text is skipped, but the cursor still advances, so the lines after it keep
  // their places.
  if (list)
    lines.push_back({list->addString(text, cursor, {scale, scale}, gui_stringList::STATE_SHOWN,
                                     gui_stringList::ALIGN_CENTER),
                     list});
  cursor.y += LINE_STEP;
}

void sc_credits::addStringBig(const char* text, float gap) {
  addString(goGui_button::SC_guiStringList_bold, text, BIG_SCALE, gap);
}

void sc_credits::addStringSmall(const char* text, float gap) {
  addString(goGui_button::SC_guiStringList_normal, text, SMALL_SCALE, gap);
}

void sc_credits::makeText() {
  cursor = {visibleCentreX(), START_Y};
  addStringBig("Qelvar, a Dravik Games production");
  addStringSmall("Idea, design, development, levels & production", 150);
  addStringBig("Tomas Ebrel");
  addStringSmall("Graphics", 150);
  for (const char* n : {"Marta Ilvane", "Oskar Perrin", "The Tallow Street Studio"}) addStringBig(n);
  addStringSmall("Music", 75);
  addStringBig("Dario Quensel");
  addStringSmall("English Version", 75);
  addStringBig("Helen Arrowby");
  addStringSmall("Thanks", 75);
  for (const char* n : {"Ana Sorell", "Bruno Katz", "Clara Muir", "Diego Alvar", "Elsa Fenwick", "Felix Orme",
                        "Greta Lindqvist"})
    addStringBig(n);
  addStringSmall("Made with", 75);
  for (const char* n : {"Brightpath 2D", "FMOD", "Plenix Mobile Services", "PNGQUANT", "FFMPEG"}) addStringBig(n);
  addStringSmall("Special thanks", 150);
  addStringBig("Lucia Ebrel");
  addStringSmall("This game is dedicated to", 75);
  addStringBig("Pablo");
  // A starting place only: stepText puts the holder LOGO_BELOW_LAST under the last line on its
  // first run.
  logoHolder.setPos(cursor);
  logoMaterial = new dr_material(LOGO, &dr_material::SC_GLPROGRAM__TEXTURE, false);
  // The logo keeps its picture's proportions, as both sides are the texture size times the same
  // factor: a 500 by 200 texture gives 300 by 120.
  const vecf2 size(float(logoMaterial->getTextureBmpSzX()) * LOGO_SCALE,
                   float(logoMaterial->getTextureBmpSzY()) * LOGO_SCALE);
  logo = new dr_bitmap(logoHolder, LOGO_LEVEL, true, size, logoMaterial, {0, 0}, {1, 1});
}

// Moves by frame time rather than by frame count, so the speed does not depend on the frame rate:
// a 16 ms frame lifts the lines by 1.28 units, a second by 80.
void sc_credits::stepText() {
  const float dy = float(G_gaC->frameMs) * SCROLL_PER_MS;
  for (line& l : lines) l.text->pos.y -= dy;
  // With no lines lastLineY stays at 9999, which keeps the logo far below the view and the closing
  // message from being made.
  if (!lines.empty()) lastLineY = lines.back().text->pos.y;
  // The lines above go on scrolling after this point; only the logo is left where it stopped.
  if (finalMsg) return;
  float logoY = lastLineY + LOGO_BELOW_LAST;
  // The logo may overshoot the middle within a frame, so it is set back to the exact centre.
  // Because makeFinalMsg sets finalMsg, this branch is taken once.
  if (logoY < visibleCentreY()) {
    logoY = visibleCentreY();
    makeFinalMsg();
  }
  logoHolder.setPos(logoHolder.getX(), logoY);
}

// Reads the saved level data into a local object at the moment the logo stops, so the records are
// not kept for the length of the roll. The message then waits FINAL_MSG_DELAY_MS before it zooms
// in.
void sc_credits::makeFinalMsg() {
  ut_levelStats stats;
  stats.readAllLevelsDataFromFile();
  const int key = SC_finalMsgKey(stats.getLevelState(e_levelId(LAST_LEVEL)));
  finalMsg = goGui_button::SC_guiStringList_bold->addString(G_langC->getGT(e_gt(key)), {visibleCentreX(), FINAL_MSG_Y},
                                                            {0.9f, 0.9f}, gui_stringList::STATE_SHOWN,
                                                            gui_stringList::ALIGN_CENTER);
  finalMsg->setSpringFx(2.0f, 0.3f, 1.0f, 0.9f);
  finalMsg->startSpringFx(SPRFX_STR_ZOOMIN, FINAL_MSG_DELAY_MS, 350);
}

void sc_credits::pfx_step() {
  ps_controller* ps = G_psC;
  if (!ps) return;
  const int r = int(lrand48() % 7);
  // Out of seven equal draws, three go to topAdd, two to bottomAdd and one each to topBlend and
  // bottomBlend.
  ps_container* target = r < 3 ? ps->topAdd : r < 5 ? ps->bottomAdd : r == 5 ? ps->topBlend : ps->bottomBlend;
  if (!target) return;
  const int t = now();
  // The static fields describe the next particle and addParticle takes no arguments, so everything
  // has to be filled in before that call. Statics keep their last values, which is why dy and
  // callBack are cleared explicitly.
  ps_particle::SC_nP_optSet = PS_OPT_COLORRAMP | PS_OPT_SPEED | PS_OPT_NOISE;
  ps_opt_base::SC_nP_delete_or_callBack_atMs = t + PARTICLE_LIFE_MS;
  ps_opt_base::SC_nP_uvType = PARTICLE_PICTURE;
  ps_opt_base::SC_nP_halfSize = ma_randomFloat(7, 12);
  ps_opt_base::SC_nP_dy = nullptr;
  ps_opt_base::SC_nP_callBack = nullptr;
  ut_color c(PARTICLE_COLOURS[lrand48() % 2]);
  c.addTurbulence(0.2f);
  c.a = uint8_t(60 + lrand48() % 100);
  ut_color gone = c;
  gone.a = 0;
  // Colour and alpha hold until the last 350 ms of the particle's life: the ramp runs from t +
  // 24650 to t + 25000, and the particle ends just as its alpha reaches zero.
  ps_particle::SC_setColorRamp(c, gone, t + PARTICLE_LIFE_MS - PARTICLE_FADE_MS, t + PARTICLE_LIFE_MS);
  ps_opt_speed::SC_nP_speed = {ma_randomFloat(0.07f, 0.08f), 0};
  ps_opt_noise::SC_nP_functionIncr = {unsigned(3000 + lrand48() % 50), unsigned(3000 + lrand48() % 50)};
  ps_opt_noise::SC_nP_functionPos = {unsigned(noiseOffset[0]), unsigned(noiseOffset[1])};
  ps_opt_noise::SC_nP_scale = {200, 200};
  // Placed where it is seen: its start is moved back by the noise's offset there.
  const vecf2 start{G_drC->viewMinX - ma_randomFloat(200, 350),
                    ma_randomFloat(G_drC->viewMinY + 300, G_drC->viewMaxY - 300)};
  // The noise position and scale must already be set here, since the offset is asked for without
  // arguments.
  ps_opt_base::SC_nP_position = start - *ps_opt_noise::SC_getNP_noiseCoords();
  target->addParticle();
  // The addition is done unsigned so that a growing offset wraps round instead of overflowing a
  // signed int.
  for (int& n : noiseOffset) n = int(unsigned(n) + NOISE_STEP);
  // The draw is made per particle, so with eight particles a frame a jump comes about once in 500
  // frames.
  if (lrand48() % NOISE_JUMP_CHANCE == 0) jumpNoise();
}

// New particles now drift through another stretch of the noise, so the stream changes course.
void sc_credits::jumpNoise() {
  // The draw gives 0 to 8191, so the largest offset is 8191 * 65536 = 536805376, which still fits
  // an int.
  for (int& n : noiseOffset) n = int((lrand48() % 16384) / 2) * 65536;
}

void sc_credits::doEvent(e_scEvent event, int, void*) { pendingEvent = event; }

void sc_credits::keyReleased(int keyCode) {
  if (keyCode == eng::KEY_BACK) pendingEvent = EV_BACK;
}

// Any origin other than the map or the options leads to the title menu. The options case resets
// the static first, so a later visit that does not set it goes back to the title.
void sc_credits::goBack() {
  const int from = SC_NL_calledFrom;
  if (from == FROM_MAP) {
    G_gaC->loadScene("map");
  } else if (from == FROM_OPTIONS) {
    SC_NL_calledFrom = FROM_TITLE;
    G_gaC->loadScene("options");
  } else {
    G_gaC->loadScene("initMenu");
  }
}

void sc_credits::prePaint() {
  // Leaving before pendingEvent is read keeps a press made in another state until the scene runs
  // again.
  if (G_gaC->state != ga_controller::ST_RUNNING && G_gaC->state != ga_controller::ST_FADINGIN) return;
  stepText();
  const e_scEvent e = pendingEvent;
  pendingEvent = 0;
  if (e == EV_BACK) {
    goBack();
  } else if (e == EV_SHARE) {
    hideButtons();
    go_pauseShare::SC_openShare(go_pauseShare::MODE_CREDITS);
  } else {
    go_pauseShare::SC_screenEvent(e);
  }
  // A release makes the buttons only while there are none, so further touches do not extend their
  // time: buttonsShownAtMs is set in showButtons alone.
  if (!backBtn && !G_pauseShare && G_mouseC && G_mouseC->buttonState == co_control::TOUCH_RELEASED) showButtons();
  else if (backBtn && G_gaC->gameMs - buttonsShownAtMs > BUTTONS_SHOWN_MS) hideButtons();
  // At 60 frames a second this asks for 480 particles a second; with a life of 25 s up to about
  // 12000 exist together, so raising either number raises the load.
  for (int i = 0; i < PARTICLES_PER_FRAME; ++i) pfx_step();
}

void sc_credits::showButtons() {
  constexpr float BACK_HALF = 35, SHARE_HALF = 45;
  const auto back = [] { return G_drC->getPosFromCorner({50, 50}, dr_controller::CORNER_MAXX_MINY); };
  // The centres are 15 + 35 + 45 = 95 apart, which leaves a gap of 15 between the two edges. The
  // lambda holds its own copy of back, so it stays valid as a placement after this method returns.
  const auto share = [back] { return back() - vecf2(15 + BACK_HALF + SHARE_HALF, 0); };
  backBtn = cornerButton(EV_BACK, back(), BACK_HALF, gt_CANCEL, BACK_HALF * BACK_CAPTION_PER_HALF, 1, 2);
  backBtn->setPlacement(back);
  shareBtn = cornerButton(EV_SHARE, share(), SHARE_HALF, gt_SHARE, SHARE_HALF * SHARE_CAPTION_PER_HALF, 70, 71);
  shareBtn->setPlacement(share);
  buttonsShownAtMs = G_gaC->gameMs;
}

// Each button is told to animate out and delete itself, and the pointer is dropped at once so that
// prePaint can make a new pair. A button already marked deleted is left alone.
void sc_credits::hideButtons() {
  for (goGui_button** b : {&backBtn, &shareBtn}) {
    if (*b && !(*b)->deleted) (*b)->startSpringFx(SPRFX_BTN_HIDE_DELETE, 0);
    *b = nullptr;
  }
}

void sc_credits::preSceneEnd() {
  // The string lists are shared statics that outlast the scene, so each text has to be taken out
  // of the list it was added to.
  for (line& l : lines) l.list->deleteString(l.text);
  lines.clear();
  if (finalMsg) goGui_button::SC_guiStringList_bold->deleteString(finalMsg);
  finalMsg = nullptr;
  if (logo) G_drC->deleteObject(logo);
  logo = nullptr;
  backBtn = shareBtn = nullptr;
}

// Reports the rolling lines only; the closing message stands still and is not among them.
void sc_credits::layoutParts(gui_layoutParts& parts) const {
  for (const line& l : lines) parts.addScrolling(l.text);
}

void sc_credits::sceneEnd() {
  delete logoMaterial;
  logoMaterial = nullptr;
  G_drC->resetColClear();
}

}  // namespace qvt
